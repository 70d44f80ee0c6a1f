#pragma once
// TFrm_Main of VENTRA KM VARD: the configuration form of one size with hand, frost protection,
// wheel, fans, post-heater, pre-filter, kit, duct connection, servo-motor, insulation, the four
// top connections and the external-coil box; the unit drawing and the four connection
// pictures, the price lines with their total and the QC code, the options, quotation and back
// buttons. The rules are KmVardRules.

#include "KmVardRules.h"

#include <CatalogueCoilPanel.h>
#include <CatalogueData.h>
#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>
#include <TopDetailForm.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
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
    // External coil: the box's switch (wwRadioGroupCombiClick with the box as sender), the
    // applications allowed with the post-heater, the right button on the box, the page's
    // return rule and its prices.
    void coilSwitch();
    void coilApplicationsByPostHeating();
    // The sides the coil page opens with on this size (ER where it offers only ER, else by the
    // duct connection).
    int coilSideOfSize() const;
    // After a restore: a coil page choice the size does not offer becomes the size's own.
    void settleCoilPage();
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void BitBtnBAClick();
    void PrixBA();
    // The unit's length and height and the top connections' height under and beside the
    // drawing (the prix rows' LONG and HAUT sums of the drawings shown).
    void ShowGroupDimensionOnScreen();
    // Hints of the connection groups' and the servo-motor's items.
    void ShowHintSurRadioGroup();
    void InitAll();
    void InitNV();
    void Prix();
    QString GetBarCode();
    // Component records of the two air paths (the state's TopSING). CalculSING fills the
    // record of one code; a path clears its records, evaluates its components and sums (a
    // failing component: no total).
    kv::CalcResult CalculSING(const QString& REC, const QString& SING, const QString& air);
    kv::PathTotal CalculPDCAirNeuf(bool PourLOT6);
    kv::PathTotal CalculPDCAirVicie(bool PourLOT6);
    void InitSingAirNeuf();
    void InitSingAirVicie();
    // Both paths, extract first, under the wait cursor (a connection picture's click); a
    // failing component gives one message naming the model and the component, and false.
    bool computeAirPaths();
    // Zones and hints: a connection picture (1, 2, 4, 5) highlights itself and hints its
    // group's component; the unit drawing (3) finds the zone under the pointer; the page's
    // background returns every picture to zone 0.
    void ImageMouseMove(int image, int x, int y);
    void Image3MouseMove(int x, int y);
    void Panel1MouseMove();
    // A connection picture's click: both air paths, then the top-connection view.
    void ImageClick(int image);
    int zoneOf(int image) const { return m_zone[size_t(image)]; }
    QString hintOf(int image) const { return Image[size_t(image)]->toolTip(); }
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
    QCheckBox *wwCheckBoxPrefiltre, *wwCheckBoxKitMontage;
    kv::ui::KvCheckBox* wwCheckBox1;
    // The external-coil page (the catalogues' coil panel with this range's numbers and rules).
    kv::CatalogueCoilPanel* PanelHRdBA;
    QPushButton* BitBtnBA;
    QWidget *PanelKitMontage, *PanelDessin, *PanelOptions, *PanelOptionsL, *PanelOptionsR, *PanelHR;
    std::array<kv::ui::Image*, 6> Image{}; // Image1 .. Image5 (index 0 unused)
    std::array<QLineEdit*, 6> EditZoneImage{};
    kv::ui::StringGrid* StringGridDetail;
    kv::ui::DBLookupCombo* wwDBLookupCombo1; // the language list
    QLabel *Label1, *Label2, *LabelGroupW, *LabelGroupH, *LabelOptionsH;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;

    // Seams: the quotation form, the options form and the settings forms; defaults: the
    // catalogue's quotation forms, the framework's forms.
    std::function<void(TFrm_Main&, double total)> openQuotation;
    std::function<void(TFrm_Main&)> showOptions;
    std::function<void(TFrm_Main&, kv::SettingsForm)> openSettings;
    // The top-connection view after a connection picture's click; default: the catalogue's
    // top view with this range's parts (TFrm_detail_Top), modal.
    std::function<void(TFrm_Main&)> openTopView;
    kv::TopViewInputs topViewInputs() const;
    QTimer* TimerHint;
    int redraws = 0; // picture redraws (zone changes included)
    int pictureLoads = 0; // pictures rendered (each file once per form and size)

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
    std::optional<QVector<kv::PrixRow>> m_prixRows; // the size's price rows, read once per form and language
    int m_prixLanguage = -1;                         // the language of their texts
    const QVector<kv::PrixRow>& prixRows();
    void coilBackRule(int application);
    void loadDrawing(int image, int nodessin);
    std::optional<std::map<int, std::pair<double, double>>> m_sizes; // LONG, HAUT by drawing number
    double haut(int nodessin);
    void setZones(const std::array<int, 6>& zones); // writes the zone edits (a changed one redraws)
    kv::TextOf textOf();
    void settings(kv::SettingsForm f);
    PathInputs pathInputs();
    kv::SingRow singRow(const QString& REC, const QString& SING);
    kv::PathTotal path(bool supply, bool PourLOT6);
};

// The top view of this range: the parts of kmvardTopView stacked bottom left, top left, frame,
// top right, bottom right, each stretched over the 700 × 430 panel, the corner captions 350
// wide and centred, the dimensions A to K.
kv::TopViewRule kmvardTopViewRule();

// Opens the configuration form of the model in force modally (the start form's click), with
// the drawing frame of the size.
void openKmVardConfiguration(kv::TDM1& dm, QWidget* startForm,
                             const std::function<void(TFrm_Main&)>& setUp = {});

} // namespace ventrakmvard
