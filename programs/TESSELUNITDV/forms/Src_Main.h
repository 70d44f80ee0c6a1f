#pragma once
// TFrm_Main: the TESSEL UNIT DV configuration form: the version, colour and fan-control
// choices, the unit drawing with its zones, the two air paths, the price lines, the offer,
// options, plan and new buttons, and the coil-section page (never shown: its button stays
// hidden).

#include <AirPaths.h>
#include <KvControls.h>
#include <KvUi.h>
#include <PlateUnitSeams.h>
#include <PlateUnitState.h>
#include <PlateUnitMainForm.h>
#include <TesselRules.h>
#include <ZoneHover.h>

#include <QHash>
#include <QLineEdit>
#include <QToolButton>
#include <optional>

namespace tessel {

using kv::ui::RadioGroup;
using KvStringGrid = kv::ui::StringGrid;
using KvImage = kv::ui::Image;

class TFrm_Main : public kv::PlateUnitMainForm {
public:
    explicit TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void Langue();
    void wwRadioGroupVARDClick(QObject* sender); // also colour and fan control
    void EditZoneImage0Change();
    void Image0MouseMove(int x, int y);
    void Image0Click();
    void wwRadioGroup1Click(QObject* sender); // pre- and post-heating
    double CalculPDCAirNeuf(bool PourLOT6);
    double CalculPDCAirVicie(bool PourLOT6);
    void Prix();
    void PrixBA();
    QString GetBarCode();
    void BitBtnWithColor1Click(); // offer
    void BitBtnWithColor3Click(); // new
    void BitBtnWithColor4Click(); // plan
    void SpeedButtonBAClick();
    void SpeedButtonBAMouseDown(Qt::MouseButton button);
    void wwRadioGroupBACClick(QObject* sender);
    void wwRadioGroupBALClick(QObject* sender);
    void wwRadioGroupBARClick(QObject* sender);
    void wwRadioGroupBAVEXClick(QObject* sender);

    bool pathOk(bool supply) const { return supply ? m_supplyOk : m_extractOk; }
    QString drawingFile() const { return m_drawingFile; } // the unit drawing shown
    QString coilPictureFile() const { return m_coilFile; }
    QString lastOpened() const { return m_lastOpened; }   // the detail form of the last click

    QLabel* Label1;
    QWidget *Panel1, *PanelDessin;
    KvImage* Image0;
    QLineEdit* EditZoneImage0;
    RadioGroup *wwRadioGroupVARD, *wwRadioGroupColor, *wwRadioGroupKitCO2, *wwRadioGroup1, *wwRadioGroup8;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor4;
    kv::ui::SpeedButton* SpeedButtonBA;
    KvStringGrid* StringGridDetail;
    QWidget *PanelHRyBA, *PanelDessinHRyBA; // the coil-section page and its pictures' panel

protected:
    void closing() override; // the coil records
    void translate() override { Langue(); }
    void pathsAgain() override
    {
        CalculPDCAirNeuf(false);
        CalculPDCAirVicie(false);
    }
    void pricesChanged() override { Prix(); }

private:
    void buildControls();
    void rateAndPrice(); // the heater handler without clearing the confirmations
    void loadDrawing(int nodessin, int zone);
    kv::PathTotal path(bool supply, bool PourLOT6);
    void openFanForm(int tag);
    QString& Modele() { return m_dm.S.ModeleHR; }

    kv::zones::ZoneHover* m_hover = nullptr;
    bool m_supplyOk = false, m_extractOk = false;
    QString m_drawingFile, m_coilFile, m_lastOpened;
};

// The start form's click: the configuration form of the unit, modally, then released.
void OpenConfiguration(kv::TDM1& dm, QWidget* startForm);

// Text keys of the form's own messages.
inline constexpr const char* TxtComponentFailed = kv::TxtPathComponentFailed; // %1 model, %2 component
inline constexpr const char* TxtExchangerRefused = kv::TxtPathExchangerRefused;
using kv::TxtPlanNoArticle;

} // namespace tessel
