#pragma once
// TFrm_Main: the configuration form of one LUMERA KM VARD size: orientation, frost
// protection and post-heating on the page, the other choices off the client area holding
// their values; the drawing and the price list of the combination, the external-coil panel,
// the options, plan and quotation buttons and the settings menu.

#include "LumeraRules.h"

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

namespace lumera {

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
    void wwRadioGroupHVClick();
    void wwRadioGroupRLClick();
    void CheckRECFANdispo();
    void InitAll();
    void InitNV();
    void Prix();
    void PrixBA() { PanelLPBA->PrixBA(); }
    QString GetBarCode();
    void Image0MouseMove();
    void Panel1MouseMove();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back
    void BitBtnWithColor5Click(); // plan
    void Menu2Click();            // currency
    void Menu6Click();            // mark-up

    Choices choices() const;
    int drawingNumber() const; // the unit picture's drawing number in force
    QString pictureShown;      // DESSIN of the picture in Image0

    QWidget* Panel1;
    kv::ui::KvRadioGroup *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroup8, *wwRadioGroupHV, *wwRadioGroupKitCA,
        *wwRadioGroup9, *wwRadioGroupFAN, *wwRadioGroupClimate;
    QCheckBox *wwCheckBoxPompe, *wwCheckBoxPrefiltre;
    QLineEdit* EditZoneImage0;
    QWidget* PanelDessin;
    kv::ui::Image* Image0;
    kv::ui::StringGrid* StringGridDetail;
    kv::CatalogueCoilPanel* PanelLPBA;
    kv::zones::ZoneHover* hover; // zone edit and hint timer of the unit drawing
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor5;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6;

    // The quotation form's opening; default: the range's quotation forms.
    std::function<void(TFrm_Main&, double total)> openQuotation;
    // Options form shown by the quotation button (test and program seam); default: framework form.
    std::function<void(TFrm_Main&)> showOptions;
    // The settings forms of the menu (test seam); default: the framework's forms, modal.
    std::function<void(TFrm_Main&, kv::SettingsForm)> openSettings;
    // The plan window of the first price line's article code; default: the range's plan viewer.
    std::function<void(TFrm_Main&, const QString& code)> openPlan;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    kv::TDM1& m_dm;
    kv::CatalogueData& m_cat;
    int m_zone = 0;
    std::map<QString, QPixmap> m_pictures; // unit drawings by file, loaded once per form
    bool m_closed = false;
    int presetIndex(const QString& name, int fallback);
    void fillGrid();
    void settings(kv::SettingsForm f);
};

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace lumera
