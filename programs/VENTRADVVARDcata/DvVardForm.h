#pragma once
// TFrm_Main of VENTRA DV VARD: the shared catalogue configuration form laid out for a unit
// with its four connections on the top: the unit drawing `Image0` under the top-view strip
// of nine pictures (the four connection pictures among them), the range's climate and
// silencer choices, the coil-section page with this range's numbers, the remembered
// choices, zones, hints and dimension labels, and the strip click that computes both air
// paths and opens the top view. The rules are DvVardRules' and DvVardCalc's functions.

#include "DvVardImpressions.h"
#include "DvVardRules.h"

#include <CatalogueConfigForm.h>

#include <QLabel>
#include <array>

namespace ventradvvard {

class DvVardForm : public kv::CatalogueConfigForm {
public:
    explicit DvVardForm(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void Langue() override;
    kv::RotaryChoices choices() const override;
    DvVardChoices dvChoices() const;
    // What the documents read besides the shared inputs: the choices and the drawing's files.
    DvVardDocInputs dvDocumentInputs() const;

    void wwRadioGroupCombiClick(QObject* sender) override;
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwCheckBoxSilencieuxClick() { choiceChanged(wwCheckBoxSilencieux); }
    void Prix() override;
    void PrixBA() override;
    void PrixGF() override {}
    QString GetBarCode() override;
    void CheckRECFANdispo() override;
    void InitAll() override;
    void AfficherCacherSingularites() override;
    // The connection handlers: drawing number (kept in the state), dimension labels, the
    // picture of the group's zone, prices; the air-path records are cleared only when the
    // group itself is the sender.
    void sideClick(int side, QObject* sender) override;
    int connectionNumber(int side) const override;
    void ShowGroupDimensionOnScreen() override;
    int unitZoneAt(int x, int y) const override;
    QString unitZoneHintOf(int zone) override;
    // Image0MouseMove: every zone edit to 0, then the zone under the pointer to EditZoneImage0
    // (so the combination handler runs twice while the pointer stays in a zone).
    void Image0MouseMove(int x, int y);
    // Image1gClick (every picture of the strip): both air paths, then the top view; a path
    // that cannot be computed shows its message once and opens nothing.
    void Image1gClick();
    bool airPathsForSideView() override;
    void BitBtnBAClick() override;
    bool ebaOnlyApplication(int bac) const override { return bac == 3 || bac == 4 || bac == 6; }
    int coilCentreDrawing(int bac) const override;
    int sectionSideDrawing(bool filter, bool left, int item) const override;
    int sectionSideWidthOf(int larg) const override;
    void placeSectionDrawing(SectionPage& sp) override;
    bool heater230Allowed() const override;
    // The coil's three-way valve kit (370005) is offered only beside a water coil.
    kv::OptionsProfile optionsProfile() override;

    kv::ui::KvRadioGroup* wwRadioGroupClimate;
    QWidget* PanelSilencieux;
    kv::ui::KvCheckBox* wwCheckBoxSilencieux;
    QWidget *PanelStrip, *PanelHR;
    kv::ui::Image* Image0;                 // the unit drawing (the shared form's Image3)
    std::array<kv::ui::Image*, 9> Strip{}; // Image1g, 2g, 3g, 4g, 5, 4d, 3d, 2d, 1d
    QLabel *LabelWarningAF1, *LabelWarningAF2, *Label1;
    int initAllRuns = 0; // how often the air-path records were cleared
    // The top view's opening; default: the framework's top-detail form, modal.
    std::function<void(DvVardForm&)> openTopDetail;

private:
    QString modelCode() const;
    PriceInputs priceInputs();
    void postHeatingByAntifreeze();
    void coilSectionBox();
    void readSilencer();
    bool m_slipClamps = true, m_metuFrame = true;
};

// The index into Strip of the picture of a connection group (wwRadioGroup3 .. 6).
int stripIndexOfGroup(int group);

} // namespace ventradvvard
