#pragma once
// The catalogue programs' part of the framework start form: the model chart built from
// the range's sizes (ShowPanelModel), its legend, and the click that opens the
// configuration form of the size last pointed at while the start form is hidden.

#include "CatalogueData.h"
#include "ModelChart.h"

#include <ProgramProfile.h>

namespace kv {

class TFrm_Menu;

// The start form of a catalogue program: the framework's start form with the duty inputs
// loaded and checked but hidden, the menu row Menu1, Menu3, Menu5, Menu6, Menu4 and the
// model chart.
void installCatalogueStartForm(ProgramProfile& p);

class CatalogueStartForm : public StartFormPart {
public:
    CatalogueStartForm(TFrm_Menu& form, CatalogueData& cat);

    void translated() override;
    void unitsChanged() override { ShowPanelModel(); }

    // Builds the chart: the scale from the largest graphmax of the supply rows, then each
    // size's minimum, maximum and limit; the last size is the model in force afterwards.
    void ShowPanelModel();
    void PanelModelOnClick();

    ModelChart* PanelModel = nullptr;

    // The start-form part factory of a catalogue program's profile.
    static std::function<std::unique_ptr<StartFormPart>(QWidget&, TDM1&)> factory();

private:
    TFrm_Menu& m_form;
    CatalogueData& m_cat;
};

} // namespace kv
