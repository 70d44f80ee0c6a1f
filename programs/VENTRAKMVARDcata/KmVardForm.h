#pragma once
// TFrm_Main of VENTRA KM VARD: the configuration form of one size with hand, frost protection,
// wheel, fans, post-heater, pre-filter, kit, duct connection, servo-motor, insulation, the four
// top connections and the external-coil box; the unit drawing and the four connection
// pictures, the price lines with their total and the QC code, the options, quotation and back
// buttons. The rules are KmVardRules.

#include "KmVardRules.h"

#include <CatalogueData.h>
#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace ventrakmvard {

class TFrm_Main : public kv::ProgramForm {
public:
    TFrm_Main(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Langue();
    void MAJMenu();
    void AfficherCacherSingularites();
    void wwRadioGroupRLClick();
    void connectionClick(int group, QObject* sender); // wwRadioGroup3Click .. wwRadioGroup6Click
    void wwRadioGroupCombiClick(QObject* sender);
    void wwRadioGroupROTORClick();
    void wwRadioGroupFANClick();
    void wwRadioGroupDUCTChange();
    void CheckRECFANdispo();
    void CheckRECdispo();
    void CheckFANdispo();
    void InitAll();
    void InitNV();
    void Prix();
    QString GetBarCode();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back
    void Menu2Click();            // currency
    void Menu6Click();            // mark-up

    KmVardChoices choices() const;
    PriceInputs priceInputs();
    int unitDrawingNumber() const { return m_unitNumber; }
    int connectionDrawingNumber(int group) const { return m_connectionNumber[size_t(group)]; }
    QString pictureShown(int image) const { return m_shown[size_t(image)]; } // DESSIN in Image1 .. 5

    QWidget* Panel1;
    kv::ui::KvRadioGroup *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroupROTOR, *wwRadioGroupFAN, *wwRadioGroup8,
        *wwRadioGroupDUCT, *wwRadioGroupSMO, *wwRadioGroupT2TB2, *wwRadioGroupKitCA;
    std::array<kv::ui::KvRadioGroup*, 4> wwRadioGroupConn{}; // wwRadioGroup3 .. wwRadioGroup6
    QCheckBox *wwCheckBoxPrefiltre, *wwCheckBoxKitMontage, *wwCheckBox1;
    QWidget *PanelKitMontage, *PanelDessin, *PanelOptions, *PanelOptionsL, *PanelOptionsR, *PanelHR;
    std::array<kv::ui::Image*, 6> Image{}; // Image1 .. Image5 (index 0 unused)
    std::array<QLineEdit*, 6> EditZoneImage{};
    kv::ui::StringGrid* StringGridDetail;
    QLabel *Label1, *Label2;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;

    // Seams: the quotation form (the quotation forms come with the documents), the options
    // form and the settings forms; defaults: nothing, the framework's forms.
    std::function<void(TFrm_Main&, double total)> openQuotation;
    std::function<void(TFrm_Main&)> showOptions;
    std::function<void(TFrm_Main&, kv::SettingsForm)> openSettings;
    int pictureLoads = 0; // picture files read (each once per form)

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    kv::TDM1& m_dm;
    kv::CatalogueData& m_cat;
    bool m_closed = false;
    std::array<int, 6> m_zone{};
    int m_unitNumber = -1;
    std::array<int, 4> m_connectionNumber{-1, -1, -1, -1};
    std::array<QString, 6> m_shown;
    std::map<QString, QPixmap> m_pictures;
    std::optional<QVector<kv::PrixRow>> m_prixRows; // the size's price rows, read once per form
    void loadDrawing(int image, int nodessin);
    void settings(kv::SettingsForm f);
    bool fanAvailable(bool firstType, const QString& rotor);
};

// Opens the configuration form of the model in force modally (the start form's click), with
// the drawing frame of the size.
void openKmVardConfiguration(kv::TDM1& dm, QWidget* startForm,
                             const std::function<void(TFrm_Main&)>& setUp = {});

} // namespace ventrakmvard
