#pragma once
// TFrm_Main: the configuration form of one LUMERA KM VARD size: orientation, frost
// protection and post-heating on the page, the other choices off the client area holding
// their values; the drawing and the price list of the combination, the options and the
// quotation button.

#include "LumeraRules.h"

#include <CatalogueData.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <map>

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
    QString GetBarCode();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back

    Choices choices() const;
    int drawingNumber() const; // the unit picture's drawing number in force
    QString pictureShown;      // DESSIN of the picture in Image0

    kv::ui::RadioGroup *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroup8, *wwRadioGroupHV, *wwRadioGroupKitCA,
        *wwRadioGroup9, *wwRadioGroupFAN, *wwRadioGroupClimate;
    QCheckBox *wwCheckBoxPompe, *wwCheckBoxPrefiltre;
    QLineEdit* EditZoneImage0;
    QWidget* PanelDessin;
    kv::ui::Image* Image0;
    kv::ui::StringGrid* StringGridDetail;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor5;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6;

    // The quotation form's opening (the next step's forms plug in here); default: none.
    std::function<void(TFrm_Main&, double total)> openQuotation;
    // Options form shown by the quotation button (test and program seam); default: framework form.
    std::function<void(TFrm_Main&)> showOptions;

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
};

// Opens the configuration form of the model in force modally (the start form's click).
void openConfiguration(kv::TDM1& dm, QWidget* startForm);

} // namespace lumera
