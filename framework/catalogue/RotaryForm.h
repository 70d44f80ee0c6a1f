#pragma once
// TFrm_Main of the rotary-wheel catalogues: the configuration form of one size with hand,
// mounting, rotor, fan maker, post-heating, antifreeze, the four side sections, duct
// connection, servo-motor, insulation, pre-filter and the external coil check box; the unit
// drawing of five zone pictures with hints, its dimensions, the price lines and article
// code, the component records of both air paths, the options and quotation buttons. The
// range's values come from its catalogue profile; the rules are RotaryRules.

#include "CatalogueData.h"
#include "CatalogueImpressions.h"
#include "RotaryRules.h"

#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <map>

namespace kv {

class RotaryCatalogueForm : public ProgramForm {
public:
    RotaryCatalogueForm(TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Langue();
    void MAJMenu();
    void wwDBLookupCombo1Change();
    void Menu2Click(); // currency
    void Menu6Click(); // mark-up

    // Combination, sides, hand, mounting, rotor, fan maker, insulation, pre-filter.
    void wwRadioGroupCombiClick(QObject* sender);
    void sideClick(int side, QObject* sender); // wwRadioGroup3Click .. wwRadioGroup6Click
    void wwRadioGroup3Click(QObject* s) { sideClick(kSideTL, s); }
    void wwRadioGroup4Click(QObject* s) { sideClick(kSideBL, s); }
    void wwRadioGroup5Click(QObject* s) { sideClick(kSideBR, s); }
    void wwRadioGroup6Click(QObject* s) { sideClick(kSideTR, s); }
    void wwRadioGroupRLClick();
    void wwRadioGroupVEXClick(QObject* sender);
    void wwRadioGroupROTORChange() { CheckFANdispo(); }
    void wwRadioGroupROTORClick();
    void wwRadioGroupFANChange() { CheckRECdispo(); }
    void wwRadioGroupFANClick();
    void wwRadioGroupT2TB2Click() { Prix(); }
    void wwCheckBoxPrefiltreClick() { wwRadioGroupCombiClick(wwCheckBoxPrefiltre); }
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void wwRadioGroupDUCTChange(QObject* sender);
    void CheckRECFANdispo();
    void CheckRECdispo();
    void CheckFANdispo();
    void AfficherCacherSingularites();

    // Prices, article code, descriptions, accessories.
    void Prix();
    QString GetBarCode();
    void CalculAccessoires();
    // Component records of the two air paths; false when a component failed (reported once).
    bool CalculPDCAirNeuf(double& total);
    bool CalculPDCAirVicie(double& total);
    CalcResult CalculSING(const QString& REC, const QString& SING, const QString& air);
    void InitAll();
    void InitNV();

    // Drawing, zones and hints.
    void ImageMouseMove(int picture, int x, int y); // picture 1 .. 5
    void Panel1MouseMove();
    void ImageClick(int picture);                   // 1, 2 (side "D"), 4, 5 (side "G")
    void ShowHintSurRadioGroup();
    void ShowGroupDimensionOnScreen();
    void AjouterVEX();
    void SupprimerVEX();
    double GetTailleLONG(int nodessin);
    double GetTailleHAUT(int nodessin);

    // External coil and filter section pages: pictures, marker, prices and the return.
    void wwRadioGroupBACClick();
    void wwRadioGroupBACChange();
    void wwRadioGroupBALClick() { sectionSideClick(false, true); }
    void wwRadioGroupBARClick() { sectionSideClick(false, false); }
    void wwRadioGroupBAVEXClick();
    void BitBtnBAClick();
    void AjouterBAVEX() { sectionMarker(false, true); }
    void SupprimerBAVEX() { sectionMarker(false, false); }
    void PrixBA();
    void wwCheckBoxGFextClick();
    void wwCheckBoxGFextMouseDown(Qt::MouseButton button);
    void wwRadioGroupGFCClick();
    void wwRadioGroupGFLClick() { sectionSideClick(true, true); }
    void wwRadioGroupGFRClick() { sectionSideClick(true, false); }
    void wwRadioGroupGFVEXClick();
    void BitBtnGFClick();
    void AjouterGFVEX() { sectionMarker(true, true); }
    void SupprimerGFVEX() { sectionMarker(true, false); }
    void PrixGF();
    QString sectionPictureHint(ui::Image* picture);

    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back

    RotaryChoices choices() const;
    // What the documents read of the form: the choices, the fan maker and the unit drawing's
    // pictures with their sizes.
    CatalogueDocInputs documentInputs() const;
    // Both air paths from the current choices, as a side click computes them; a failing
    // component is reported once and false is returned.
    bool computeAirPaths();
    bool sectionPageInFront() const { return m_sectionPage; }
    const CatalogueModel* model() const;

    // Pages.
    QWidget *Panel1, *PanelHRdBA, *PanelKMGF;
    ui::KvRadioGroup *wwRadioGroupVEX, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroupROTOR, *wwRadioGroupFAN,
        *wwRadioGroup8, *wwRadioGroupDUCT, *wwRadioGroupSMO, *wwRadioGroupT2TB2, *wwRadioGroupKitCA;
    std::array<ui::KvRadioGroup*, 4> wwRadioGroupSide; // wwRadioGroup3, 4, 5, 6
    ui::KvRadioGroup *wwRadioGroupBAC, *wwRadioGroupBAL, *wwRadioGroupBAR, *wwRadioGroupBAV3V, *wwRadioGroupBAVEX;
    ui::KvRadioGroup *wwRadioGroupGFC, *wwRadioGroupGFL, *wwRadioGroupGFR, *wwRadioGroupGFVEX;
    ui::KvCheckBox *wwCheckBoxPrefiltre, *wwCheckBox1, *wwCheckBoxGFext, *wwCheckBoxKitMontage;
    QWidget* PanelKitMontage;
    // The section pages' drawings: panel, marker strip, side columns, pictures and price grid.
    struct SectionPage {
        QWidget *drawing, *strip, *left, *centre, *right;
        ui::Image *marker, *pictureL, *pictureC, *pictureR;
        ui::StringGrid* grid;
    };
    SectionPage coilPage{}, filterPage{};
    QWidget *PanelDessinHRdBA, *PanelOptionBALeft, *PanelOptionBARight, *PanelDessinKMGF, *PaneloptionGFLeft,
        *PaneloptionGFRight;
    ui::Image *ImageBAL, *ImageBAC, *ImageBAR, *ImageDessinBAVEX, *ImageGFL, *ImageGFC, *ImageGFR, *ImageDessinGFVEX;
    ui::StringGrid *StringGridBA, *StringGridGF;
    ui::DBLookupCombo* wwDBLookupCombo1;
    QWidget *PanelDessin, *PanelDessinTop, *PanelDessinLeft, *PanelOptionLeft, *PanelDessinHR, *PanelOptionRight,
        *PanelDessinRight, *PanelDessinBottom;
    QWidget *PanelOptionLeftTop, *PanelOptionLeftBottom, *PanelOptionRightTop, *PanelOptionRightBottom;
    std::array<ui::Image*, 9> Image{}; // Image1 .. Image8 (index 0 unused)
    std::array<QLineEdit*, 6> EditZoneImage{}; // EditZoneImage1 .. 5
    std::array<int, 6> ZoneImage{};            // ZoneImage1 .. 5
    std::array<int, 6> NoDessinImage{};        // NoDessinImage1 .. 5
    QTimer* TimerHint;
    QLabel *LabelGroupW, *LabelGroupH, *LabelOptionsH, *Label0, *Label2, *Label3;
    ui::StringGrid* StringGridDetail;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnBA, *BitBtnGF;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;

    // Seams: the side-connection detail form ("D" left, "G" right), the quotation form, the
    // options form and the settings forms; defaults: the framework's forms.
    std::function<void(RotaryCatalogueForm&, const QString& gd)> openSideDetail;
    std::function<void(RotaryCatalogueForm&, double total)> openQuotation;
    std::function<void(RotaryCatalogueForm&)> showOptions;
    std::function<void(RotaryCatalogueForm&, SettingsForm)> openSettings;
    int pictureLoads = 0; // picture files read (each once per form)
    int hoverRedraws = 0; // unit picture redraws caused by a zone change

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TDM1& m_dm;
    CatalogueData& m_cat;
    bool m_closed = false;
    bool m_sectionPage = false;
    std::map<QString, QPixmap> m_pictures;
    QVector<PrixRow> m_prixRows; // the size's price rows, read once per form
    bool m_prixRead = false;
    std::map<int, std::pair<double, double>> m_sizes; // drawing number → summed LONG, HAUT
    bool m_sizesRead = false;
    void readSizes();
    std::map<std::pair<int, int>, std::optional<std::pair<QString, int>>> m_dessins; // (nodessin, zone) → row
    bool loadDrawing(ui::Image* img, int nodessin, int zone, int* larg = nullptr);
    QString T(const char* key);
    void setZones(int picture, int zone);
    void applySideStates();
    void settings(SettingsForm f);
    void fillGrid(const PriceGrid& g);
    int presetIndex(const QString& name, int fallback);
    void showPage(QWidget* page);
    void buildSectionPage(QWidget* page, SectionPage& sp, const char* prefix, int top);
    void sectionSideClick(bool filter, bool left);
    void sectionMarker(bool filter, bool on);
    void placeSectionDrawing(SectionPage& sp);
    // The lines of one price key (DetailPrix, DetailPrixBA, DetailPrixGF).
    void detailLines(PriceGrid& g, LineControl control, int idx, const LineTextInputs& in, int key, bool unitGrid = false);
    void fillSectionGrid(ui::StringGrid* grid, const PriceGrid& g, int minimumRows);
    void ensurePrixRows();
    bool reportFailure(const CalcResult& r);
    bool m_reported = false;
};

// The start form's opening of the configuration form of the size in ModeleHR: the drawing
// frame sized by the size's layout group, shown modally, released.
// `setUp` gives the range's seams to the form before it is shown.
void openRotaryConfiguration(TDM1& dm, QWidget* startForm,
                             const std::function<void(RotaryCatalogueForm&)>& setUp = {});

} // namespace kv
