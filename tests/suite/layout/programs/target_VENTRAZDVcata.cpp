// What the layout check of VENTRAZDVcata sweeps.
#include "Targets.h"
#include <VentraZdvProfile.h>

kvlayout::Target kvlayout::target_VENTRAZDVcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAZDV");
    t.profile = [] {
        return ventrazdv::ventraZdvProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("ventrazdv::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    // The external filter page comes in front only when its tick box is ticked; the box is
    // hidden and disabled on the unit page and nothing shows or enables it, so no state of
    // the program brings that page forward.
    t.closedPages.push_back({QStringLiteral("ventrazdv::TFrm_Main Frm_Main"), QStringLiteral("PanelKMGF"),
                             QStringLiteral("the external filter tick box is hidden or disabled in every state")});
    return t;
}
