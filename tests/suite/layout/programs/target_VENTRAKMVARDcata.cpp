// What the layout check of VENTRAKMVARDcata sweeps.
#include "Targets.h"
#include <VentraKmVardProfile.h>

kvlayout::Target kvlayout::target_VENTRAKMVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKMVARD");
    t.profile = [] {
        return ventrakmvard::ventraKmVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("ventrakmvard::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
