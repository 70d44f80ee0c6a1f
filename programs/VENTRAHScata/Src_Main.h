#pragma once
// TFrm_Main: the configuration form of one VENTRA HS size: fan type, hand, antifreeze,
// post-heating, external coil, climate, pump and pre-filter; the drawing with its zones and
// hints, the price list, weight and quality code of the combination, the external-coil page,
// the options, plan and quotation buttons and the settings menu.

#include "VentraHsRules.h"

#include <CatalogueCoilPanel.h>
#include <CatalogueData.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <map>

namespace kv::zones {
class ZoneHover;
}

namespace ventrahs {

class TFrm_Main : public kv::ProgramForm {
public:
    TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Langue();
    void MAJMenu();
    void wwRadioGroupCombiClick(QObject* sender);
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwRadioGroupFANClick();
    void wwRadioGroupRLClick();
    void CheckRECFANdispo();
    void InitAll();
    void InitNV();
    void Prix();
    void PrixBA() { PanelHSBA->PrixBA(); }
    QString GetBarCode();
    void Image0MouseMove(int x, int y);
    void Panel1MouseMove();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back, keeping the choices
    void BitBtnWithColor5Click(); // plan
    void Menu2Click();            // currency
    void Menu6Click();            // mark-up

    Choices choices() const;
    int drawingNumber() const; // the unit drawing's number in force
    int zone() const { return m_zone; }
    QString pictureShown;      // DESSIN of the picture in Image0

    QWidget* Panel1;
    kv::ui::RadioGroup *wwRadioGroupHV, *wwRadioGroupFAN, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroup8,
        *wwRadioGroup9, *wwRadioGroupClimate, *wwRadioGroupKitCA;
    QCheckBox *wwCheckBoxPompe, *wwCheckBoxPrefiltre;
    QWidget* PanelPrefiltre;
    QLineEdit* EditZoneImage0;
    QWidget* PanelDessin;
    kv::ui::Image* Image0;
    kv::ui::StringGrid* StringGridDetail;
    kv::CatalogueCoilPanel* PanelHSBA;
    kv::zones::ZoneHover* hover; // zone edit and hint timer of the unit drawing
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor5;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6;

    // The quotation form's opening (none yet: the button builds the lists only).
    std::function<void(TFrm_Main&, double total)> openQuotation;
    // The settings forms of the menu (test seam); default: the framework's forms, modal.
    std::function<void(TFrm_Main&, kv::SettingsForm)> openSettings;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    kv::TDM1& m_dm;
    kv::CatalogueData& m_cat;
    int m_zone = 0;
    std::map<QString, QPixmap> m_pictures; // unit drawings by file, loaded once per form
    bool m_closed = false;
    void fillGrid();
    void settings(kv::SettingsForm f);
    QString text(const QString& key);
    void setSilently(kv::ui::RadioGroup* g, int item);
};

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace ventrahs
