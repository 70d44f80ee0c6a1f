// What the layout check of LUMERADVVARDcata sweeps.
#include "Targets.h"
#include <LumeraDvVardProfile.h>

kvlayout::Target kvlayout::target_LUMERADVVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("LUMERADVVARD");
    t.profile = [] {
        return lumeradvvard::lumeraDvVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("lumeradvvard::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    // The external coil page comes in front when an external coil is chosen; its choice lies
    // beyond the client area of the unit page, where the user never reaches it, so no state of
    // the program brings that page forward.
    t.closedPages.push_back({QStringLiteral("lumeradvvard::TFrm_Main Frm_Main"), QStringLiteral("PanelLPBA"),
                             QStringLiteral("the external coil choice lies beyond the client area in every state")});
    return t;
}
