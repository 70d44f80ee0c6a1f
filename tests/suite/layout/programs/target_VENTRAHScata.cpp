// What the layout check of VENTRAHScata sweeps.
#include "Targets.h"
#include <Src_DM1.h>
#include <Src_Main.h>
#include <VentraHsRules.h>
#include <VentraHsProfile.h>

kvlayout::Target kvlayout::target_VENTRAHScata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAHS");
    t.profile = [] {
        return ventrahs::ventraHsProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The sizes whose coil section is drawn 600 wide (VTHS10 on) take every side part: their
    // configuration form is swept again, its side parts chosen on the wide drawing.
    t.state = [](QWidget* form) -> QString {
        auto* f = dynamic_cast<ventrahs::TFrm_Main*>(form);
        if (!f) return {};
        return ventrahs::coilDrawingPanel(f->tdm1().S.ModeleHR).width() >= 600 ? QStringLiteral("wide coil section") : QString();
    };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("ventrahs::TFrm_Main Frm_Main"),
                QStringLiteral("ventrahs::TFrm_Main Frm_Main \\[wide coil section\\]"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
