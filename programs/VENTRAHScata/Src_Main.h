#pragma once
// TFrm_Main: the configuration form of one VENTRA HS size: fan type, hand, antifreeze,
// post-heating, external coil, climate, pump and pre-filter; the drawing with its zones and
// hints, the price list, weight and quality code of the combination, the external-coil page,
// the options, plan and quotation buttons and the settings menu.

#include "VentraHsRules.h"

#include <CatalogueDrawingForm.h>

namespace ventrahs {

class TFrm_Main : public kv::CatalogueDrawingForm {
public:
    TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void Langue() override;
    // The four air-stream labels, placed by the hand chosen.
    void airStreamLabels();
    void wwRadioGroupCombiClick(QObject* sender);
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwRadioGroupFANClick();
    void wwRadioGroupRLClick();
    void CheckRECFANdispo();
    void InitNV() override;
    void Prix() override;
    QString GetBarCode() override;
    void Image0MouseMove(int x, int y);
    void Panel1MouseMove();
    void BitBtnWithColor5Click() override; // plan

    Choices choices() const;
    int drawingNumber() const override; // the unit drawing's number in force

    QWidget* PanelPrefiltre;
    kv::CatalogueCoilPanel* PanelHSBA;
};

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace ventrahs
