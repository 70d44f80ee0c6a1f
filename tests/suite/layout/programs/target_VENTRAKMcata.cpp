// What the layout check of VENTRAKMcata sweeps.
#include "Targets.h"
#include <VentraKmProfile.h>

kvlayout::Target kvlayout::target_VENTRAKMcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKM");
    t.profile = [] {
        return ventrakm::ventraKmProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    // The external filter page comes in front only when its tick box is ticked; the box lies
    // below the visible area of its panel, disabled, and nothing enables it, so no state of
    // the program brings that page forward.
    t.closedPages.push_back({QStringLiteral("kv::RotaryCatalogueForm Frm_Main"), QStringLiteral("PanelKMGF"),
                             QStringLiteral("the external filter tick box is hidden or disabled in every state")});
    return t;
}
