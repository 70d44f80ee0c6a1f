// What the layout check of VENTRAKMcata sweeps.
#include "Targets.h"
#include <VentraKmProfile.h>

#include <RotaryForm.h>
#include <Src_DM1.h>

kvlayout::Target kvlayout::target_VENTRAKMcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKM");
    t.profile = [] {
        return ventrakm::ventraKmProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    // The size the configuration form shows: every size the chart offers is looked at (the
    // small VTKM08 fills the frame with its connection columns, the others leave it margins;
    // the sizes without a chart row have no size button shown either, so no user opens them).
    t.mark = [](QWidget* form) -> QString {
        auto* main = dynamic_cast<kv::RotaryCatalogueForm*>(form);
        return main ? main->tdm1().S.ModeleHR : QString();
    };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM08\\)"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM13\\)"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM16\\)"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM18\\)"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM20\\)"),
                QStringLiteral("kv::RotaryCatalogueForm Frm_Main \\(VTKM26\\)"),
                QStringLiteral("kv::TFrm_Menu Frm_Menu"),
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
