#pragma once
// TFrm_Main of the rotary-wheel catalogues: the shared configuration form frame with the
// wheel group, the wheel and fan availability, the component records of both air paths and
// the range's rules (RotaryRules) for drawing numbers, prices, article code, zones and hints.

#include "CatalogueConfigForm.h"

namespace kv {

class RotaryCatalogueForm : public CatalogueConfigForm {
public:
    RotaryCatalogueForm(TDM1& dm, QWidget* parent = nullptr);

    // The drawing frame by the size's layout group (the sizes of group A have wide option
    // columns and no outer columns).
    void layOutDrawingForSize();

    void FormActivate() override;
    void FormClose() override;
    void Langue() override;
    RotaryChoices choices() const override;

    void wwRadioGroupCombiClick(QObject* sender) override;
    void wwRadioGroupROTORChange() { CheckFANdispo(); }
    void wwRadioGroupROTORClick();
    void wwRadioGroupFANChange() { CheckRECdispo(); }
    void CheckRECFANdispo() override;
    void CheckRECdispo();
    void CheckFANdispo();

    // Prices, article code.
    void Prix() override;
    void PrixBA() override;
    void PrixGF() override;
    QString GetBarCode() override;
    // Component records of the two air paths; false when a component failed (reported once).
    bool CalculPDCAirNeuf(double& total);
    bool CalculPDCAirVicie(double& total);
    CalcResult CalculSING(const QString& REC, const QString& SING, const QString& air);
    void InitAll() override;

    int unitZoneAt(int x, int y) const override;
    QString unitZoneHintOf(int zone) override;
    bool airPathsForSideView() override;
    void componentsAgain() override;
    // Both air paths from the current choices, as a side click computes them; a failing
    // component is reported once and false is returned.
    bool computeAirPaths();

    ui::KvRadioGroup* wwRadioGroupROTOR;

private:
    void fillGrid(const PriceGrid& g);
    // The lines of one price key (DetailPrix, DetailPrixBA, DetailPrixGF).
    void detailLines(PriceGrid& g, LineControl control, int idx, const LineTextInputs& in, int key, bool unitGrid = false);
    bool reportFailure(const CalcResult& r);
    bool m_reported = false;
};

// The start form's opening of the configuration form of the size in ModeleHR: the drawing
// frame sized by the size's layout group, shown modally, released.
// `setUp` gives the range's seams to the form before it is shown.
void openRotaryConfiguration(TDM1& dm, QWidget* startForm,
                             const std::function<void(RotaryCatalogueForm&)>& setUp = {});

} // namespace kv
