#pragma once
// TFrm_Main of the VENTRA ZDV catalogue: the shared catalogue configuration form with the
// range's antifreeze choices, climate, fire bypass and the rules of ZdvRules (combination,
// drawing numbers, prices, article code, zones, hints, remembered choices, captions).

#include "ZdvRules.h"

#include <CatalogueConfigForm.h>

namespace ventrazdv {

class TFrm_Main : public kv::CatalogueConfigForm {
public:
    explicit TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void Langue() override;
    kv::RotaryChoices choices() const override;
    ZdvChoices zdvChoices() const;

    void wwRadioGroupCombiClick(QObject* sender) override;
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwCheckBoxFireBPClick() { Prix(); }
    void Prix() override;
    void PrixBA() override;
    void PrixGF() override;
    QString GetBarCode() override;
    void CheckRECFANdispo() override;
    int connectionNumber(int side) const override;
    bool heater230Allowed() const override;
    int unitZoneAt(int x, int y) const override;
    QString unitZoneHintOf(int zone) override;
    bool airPathsForSideView() override;
    void ShowGroupDimensionOnScreen() override;
    kv::SideViewLayers sideViewOf(const QString& gd) const override;
    bool ebaOnlyApplication(int bac) const override { return ebaOnly(bac); }
    kv::PostHeatingAfterCoil postHeatingAfterCoilPage(int bac) const override;
    kv::OptionsProfile optionsProfile() override;

    kv::ui::KvRadioGroup* wwRadioGroupClimate;
    QWidget* PanelFireBP;
    kv::ui::KvCheckBox* wwCheckBoxFireBP;

private:
    QString modelCode() const;
    PriceInputs priceInputs();
    // Machine presets of the duct items, read at creation.
    bool m_slipClamps = true, m_metuFrame = true;
};

} // namespace ventrazdv
