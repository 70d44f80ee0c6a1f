#pragma once
// TFrm_Main: the configuration form of one LUMERA KM VARD size: orientation, frost
// protection and post-heating on the page, the other choices off the client area holding
// their values; the drawing and the price list of the combination, the external-coil panel,
// the options, plan and quotation buttons and the settings menu.

#include "LumeraRules.h"

#include <CatalogueDrawingForm.h>

namespace lumera {

class TFrm_Main : public kv::CatalogueDrawingForm {
public:
    TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void Langue() override;
    void wwRadioGroupCombiClick(QObject* sender);
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwRadioGroupFANClick();
    void wwRadioGroupHVClick();
    void wwRadioGroupRLClick();
    void CheckRECFANdispo();
    void Prix() override;
    QString GetBarCode() override;
    void Image0MouseMove();
    void Panel1MouseMove();

    Choices choices() const;
    int drawingNumber() const override; // the unit picture's drawing number in force

    kv::CatalogueCoilPanel* PanelLPBA;

private:
    int presetIndex(const QString& name, int fallback);
};

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace lumera
