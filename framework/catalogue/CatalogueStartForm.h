#pragma once
// The catalogue programs' part of the framework start form: the model chart built from
// the range's sizes (ShowPanelModel), its legend, and the click that opens the
// configuration form of the size last pointed at while the start form is hidden.

#include "CatalogueData.h"
#include "ModelChart.h"

#include <KvUi.h>
#include <ProgramProfile.h>

#include <memory>
#include <vector>

namespace kv {

class TFrm_Menu;

// The start form of a catalogue program: the framework's start form with the duty inputs
// loaded and checked but hidden, the menu row Menu1, Menu3, Menu5, Menu6, Menu4 and the
// model chart.
void installCatalogueStartForm(ProgramProfile& p);

// The hint of a hidden size button: the largest graph airflows of the size's first fan type
// and of its other fan types (rows of both air directions), in the airflow unit in force.
QString catalogueSizeHint(CatalogueData& cat, const QString& model);

class CatalogueStartForm : public StartFormPart {
public:
    CatalogueStartForm(TFrm_Menu& form, CatalogueData& cat);

    void translated() override;
    void unitsChanged() override { ShowPanelModel(); }
    // The background hides the discontinued notice.
    void backgroundMoved();

    // Builds the chart: the scale from the largest graphmax of the supply rows, then each
    // size's minimum, maximum and limit; the last size is the model in force afterwards.
    void ShowPanelModel();
    void PanelModelOnClick();

    // The hidden size buttons (profile sizeButtons): hint from the largest airflows of the
    // size's first and other fan types, hover selects the size and its HR rows and runs the
    // wheel hook, click opens the size as a chart click does.
    void SpeedButton05MouseEnter(QWidget* sender);
    void SpeedButton05MouseMove(QWidget* sender);
    void SpeedButton05Click() { PanelModelOnClick(); }
    std::vector<ui::SpeedButton*> SizeButtons;
    // The discontinued notice of the hidden size buttons (profile discontinuedModels).
    QLabel* LabelModelDiscontinued = nullptr;
    // The translated yes/no of the Ecodesign compliance at the working point; a catalogue
    // has no working-point figures, so the check has no verdict: no.
    QString CalculLOT6Compliance();

    ModelChart* PanelModel = nullptr;

    // The start-form part factory of a catalogue program's profile.
    static std::function<std::unique_ptr<StartFormPart>(QWidget&, TDM1&)> factory();

private:
    void buildSizeButtons();
    void keepPictureBesideChart();
    QString modelOf(QWidget* sender) const;
    TFrm_Menu& m_form;
    std::unique_ptr<QObject> m_enterFilter;
    CatalogueData& m_cat;
};

} // namespace kv
