#pragma once
// TFrm_Main of the catalogue units with side connections: the frame every such range shares.
// The three pages (main, external coil section, external filter section), the menu row, the
// language choice, the option groups around the unit drawing (hand, mounting, antifreeze,
// fan maker, post-heating, duct connection, servo-motor, insulation, fan-control kit,
// pre-filter, kit and section boxes, the four connection groups), the drawing of five zone
// pictures with its zone edits and hint timer, the dimension labels, the price grids, the
// section pages with their drawings and return rules, the side-connection view and the
// options, quotation and back buttons. A range derives from it and gives its own rules
// (drawing numbers, prices, article code, zones, remembered choices, captions).

#include "CatalogueData.h"
#include "CatalogueImpressions.h"
#include "RotaryRules.h"

#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvDimension.h>
#include <KvUi.h>
#include <OptionRules.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace kv {

class CatalogueConfigForm : public ProgramForm {
public:
    // antifreezeItems: the design items of wwRadioGroup1.
    CatalogueConfigForm(TDM1& dm, const QStringList& antifreezeItems, QWidget* parent = nullptr);

    // Creation: main page in front, the accessory lists sized to the program's option rows of
    // the size, the kit panel by its preset. A range calls it at the end of its constructor.
    virtual void FormCreate();
    virtual void FormClose() = 0;
    virtual void Langue() = 0;
    void MAJMenu();
    // What the form shows and prints, derived from its choices in one order: the fan type of
    // the fan-maker item, the unit drawing and its price lines (the range's combination step
    // on the form itself), the four connection pictures, then the coil and the filter section
    // (their pictures while ticked, their price lines). Every change handler changes the
    // choices, then calls it; it opens no dialog, brings no page forward and clears no record.
    void deriveFromChoices();
    // A choice of the unit clicked (heating, antifreeze, pre-filter, the coil section box, the
    // rotor, the climate, the coil page's way back): the range's own step for what was clicked
    // (what it enables, presets or clears for that choice), then the same derivation.
    void choiceChanged(QObject* sender);
    // The coil and the filter section's part of it.
    void deriveSections();
    void Menu2Click(); // currency
    void Menu6Click(); // mark-up

    // The choices as the shared rules read them (size, hand, options, connections, ends).
    virtual RotaryChoices choices() const = 0;
    const CatalogueModel* model() const;

    // Combination handler and the range's repricing.
    virtual void wwRadioGroupCombiClick(QObject* sender) = 0;
    virtual void Prix() = 0;
    virtual void PrixBA() = 0;
    virtual void PrixGF() = 0;
    virtual QString GetBarCode() = 0;
    virtual void CheckRECFANdispo() = 0;
    // Resets the air-path records after a connection or heater change.
    virtual void InitAll() {}
    void InitNV();
    // A language chosen in the form's list: the form translated, its price lines and the options
    // chosen built again in it.
    void languageChanged();
    // After the restore of the remembered choices: the remembered side of an external section
    // (MemoConfig bytes 13, 14, 27, 28) where the size offers it; one it does not offer (left
    // on another size) becomes the size's own, as the section's page opens it. A restored
    // coil's application follows the post-heating as its page has it.
    void settleSections();
    void CalculAccessoires();

    // Connection handlers (wwRadioGroup3Click .. wwRadioGroup6Click): the drawing number, the
    // picture of the group's zone with its width, the ECAc support picture, then the unit.
    virtual void sideClick(int side, QObject* sender);
    void wwRadioGroup3Click(QObject* s) { sideClick(kSideTL, s); }
    void wwRadioGroup4Click(QObject* s) { sideClick(kSideBL, s); }
    void wwRadioGroup5Click(QObject* s) { sideClick(kSideBR, s); }
    void wwRadioGroup6Click(QObject* s) { sideClick(kSideTR, s); }
    // Drawing number and price key of a connection group's selection; -1: none.
    virtual int connectionNumber(int side) const { return sideNumber(choices(), side); }
    void wwRadioGroupRLClick();
    void wwRadioGroupVEXClick(QObject* sender);
    void wwRadioGroupFANClick();
    void wwRadioGroupT2TB2Click() { Prix(); }
    void wwCheckBoxPrefiltreClick() { choiceChanged(wwCheckBoxPrefiltre); }
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void wwRadioGroupDUCTChange(QObject* sender);
    virtual void AfficherCacherSingularites();
    // The 230 V post-heater may be offered on this size (and brand).
    virtual bool heater230Allowed() const;

    // Drawing, zones and hints.
    void ImageMouseMove(int picture, int x, int y); // picture 1 .. 5
    void Panel1MouseMove();
    void ImageClick(int picture); // 1, 2 (side "D"), 4, 5 (side "G")
    void ShowHintSurRadioGroup();
    virtual void ShowGroupDimensionOnScreen();
    void AjouterVEX();
    void SupprimerVEX();
    double GetTailleLONG(int nodessin);
    double GetTailleHAUT(int nodessin);
    // The zone of the unit picture under (x, y) and its hint.
    virtual int unitZoneAt(int x, int y) const = 0;
    virtual QString unitZoneHintOf(int zone) = 0;
    // The air-path work before the side view opens; false: stop (a message was shown).
    virtual bool airPathsForSideView() { return true; }
    // After a change of language: the components evaluated before (whose texts the hints and
    // captions show) evaluated again, so that their texts are in the new language.
    virtual void componentsAgain() {}
    // The side view's layers and air-stream keys of side gd.
    virtual SideViewLayers sideViewOf(const QString& gd) const { return sideViewLayers(choices(), gd); }

    // External coil and filter section pages.
    void wwRadioGroupBACClick();
    void wwRadioGroupBACChange();
    void wwRadioGroupBALClick() { sectionSideClick(false, true); }
    void wwRadioGroupBARClick() { sectionSideClick(false, false); }
    void wwRadioGroupBAVEXClick();
    virtual void BitBtnBAClick();
    void AjouterBAVEX() { sectionMarker(false, true); }
    void SupprimerBAVEX() { sectionMarker(false, false); }
    void wwCheckBoxGFextClick();
    void wwCheckBoxGFextMouseDown(Qt::MouseButton button);
    void wwRadioGroupGFCClick();
    void wwRadioGroupGFLClick() { sectionSideClick(true, true); }
    void wwRadioGroupGFRClick() { sectionSideClick(true, false); }
    void wwRadioGroupGFVEXClick();
    void BitBtnGFClick();
    void AjouterGFVEX() { sectionMarker(true, true); }
    void SupprimerGFVEX() { sectionMarker(true, false); }
    QString sectionPictureHint(ui::Image* picture);
    // The coil applications that take only the "Kit EBA control" valve kit.
    virtual bool ebaOnlyApplication(int bac) const { return coilEbaOnly(bac); }
    // The drawing numbers of the coil section's centre (application item) and of a section
    // side (item of the left or right group), and a side picture's width from its LARG.
    virtual int coilCentreDrawing(int bac) const { return coilCentreNumber(choices().base, bac); }
    virtual int sectionSideDrawing(bool filter, bool left, int item) const;
    virtual int sectionSideWidthOf(int larg) const { return sectionSideWidth(larg, choices().small); }
    // The post-heating items after the coil page's OK button.
    virtual PostHeatingAfterCoil postHeatingAfterCoilPage(int bac) const {
        return postHeatingAfterCoil(bac, heater230Allowed());
    }

    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back
    // The options form's program values.
    virtual OptionsProfile optionsProfile();

    // What the documents read of the form: the choices, the fan maker and the unit drawing's
    // pictures with their sizes.
    CatalogueDocInputs documentInputs() const;
    bool sectionPageInFront() const { return m_sectionPage; }
    // Lays the drawing frame out: widths of the outer and option columns, heights of the
    // bottom strip, of the option panels and of the roof strip; the columns follow each other.
    void layOutDrawing(int outerLeft, int outerRight, int optionWidth, int bottom, int optionHeight, int top);
    // The unit height's caption beside the unit, level with it, where the laid-out frame has room.
    void placeHeightCaption();

    // Pages.
    QWidget *Panel1, *PanelHRdBA, *PanelKMGF;
    ui::KvRadioGroup *wwRadioGroupVEX, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroupFAN, *wwRadioGroup8,
        *wwRadioGroupDUCT, *wwRadioGroupSMO, *wwRadioGroupT2TB2, *wwRadioGroupKitCA;
    std::array<ui::KvRadioGroup*, 4> wwRadioGroupSide; // wwRadioGroup3, 4, 5, 6
    ui::KvRadioGroup *wwRadioGroupBAC, *wwRadioGroupBAL, *wwRadioGroupBAR, *wwRadioGroupBAV3V, *wwRadioGroupBAVEX;
    ui::KvRadioGroup *wwRadioGroupGFC, *wwRadioGroupGFL, *wwRadioGroupGFR, *wwRadioGroupGFVEX;
    ui::KvCheckBox *wwCheckBoxPrefiltre, *wwCheckBox1, *wwCheckBoxGFext, *wwCheckBoxKitMontage;
    QWidget *PanelKitMontage, *PanelPrefiltre;
    // The section pages' drawings: panel, marker strip, end columns, pictures and price grid.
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
    std::array<ui::Image*, 9> Image{};         // Image1 .. Image8 (index 0 unused)
    std::array<QLineEdit*, 6> EditZoneImage{}; // EditZoneImage1 .. 5
    std::array<int, 6> ZoneImage{};            // ZoneImage1 .. 5
    std::array<int, 6> NoDessinImage{};        // NoDessinImage1 .. 5
    QTimer* TimerHint;
    QLabel *LabelGroupW, *LabelOptionsH, *Label0, *Label2, *Label3;
    ui::DimensionCaption* LabelGroupH; // turned where the frame leaves no room for it level
    ui::StringGrid* StringGridDetail;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnBA, *BitBtnGF;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;

    // Seams: the side-connection detail form ("D" left, "G" right), the quotation form, the
    // options form and the settings forms; defaults: the framework's forms.
    std::function<void(CatalogueConfigForm&, const QString& gd)> openSideDetail;
    std::function<void(CatalogueConfigForm&, double total)> openQuotation;
    std::function<void(CatalogueConfigForm&)> showOptions;
    std::function<void(CatalogueConfigForm&, SettingsForm)> openSettings;
    int pictureLoads = 0; // pictures rendered (each file once per form and size)
    int hoverRedraws = 0; // unit picture redraws caused by a zone change

protected:
    void closeEvent(QCloseEvent* e) override;
    // Kit CA: item 0 allows both climates, item 1 only the first (chosen).
    void applyKitCA(ui::KvRadioGroup* climate);
    // The QC code's inputs of the form as it stands (settings, first article, language, unit).
    BarCodeInputs barCodeInputs();
    QString T(const char* key);
    TextOf textOf();
    int presetIndex(const QString& name, int fallback);
    // Shows the drawing of `nodessin` in `img`, rendered at the picture's size; `sized` runs
    // with the drawing's width in millimetres before the render (a side picture takes its
    // width from the drawing, so that it is drawn at the size it is shown).
    bool loadDrawing(ui::Image* img, int nodessin, int zone, int* larg = nullptr,
                     const std::function<void(int larg)>& sized = {});
    void setZones(int picture, int zone);
    void settings(SettingsForm f);
    void showPage(QWidget* page);
    // The steps of ticking or unticking the external coil section box (coil page, coil
    // applications by post-heating, end presets, the end and body handlers).
    void coilSectionBoxClicked();
    // The coil applications allowed with the post-heating of the moment.
    void coilApplicationsByPostHeating();
    void fillSectionGrid(ui::StringGrid* grid, const PriceGrid& g, int minimumRows);
    void ensurePrixRows();
    // Sets an item or a box from code without its handlers.
    static void setIndexQuietly(ui::KvRadioGroup* g, int i);
    static void setCheckedQuietly(ui::KvCheckBox* b, bool on);
    // Restores a group to a remembered item when it is enabled, else to the fallback (change
    // handler only); a box only while it is enabled.
    static void restoreItem(ui::KvRadioGroup* g, int saved, int fallback);
    static void restoreCheck(ui::KvCheckBox* b, int saved);
    // A section side group on `wanted` where that item is offered, else on `preset`, else on
    // its first offered item; set without its handlers.
    static void settleSideQuietly(ui::KvRadioGroup* g, int wanted, int preset);
    // The fan type of the fan-maker item chosen.
    void fanTypeOfChoice();
    // Each section side on its item where the form offers it, else on the one the page opens
    // on for the duct connection (settleSideQuietly).
    void settleSectionSides();
    // Stores the choices every range keeps in the same bytes: 1 to 18 (7 always 0) and 23
    // to 28; a range stores the others.
    void storeCommonChoices(std::array<quint8, 32>& b) const;
    static quint8 memoByte(int index) { return quint8(std::clamp(index, 0, 255)); }

    TDM1& m_dm;
    CatalogueData& m_cat;
    bool m_closed = false;
    QVector<PrixRow> m_prixRows; // the size's price rows, read once per form and language
    bool m_prixRead = false;
    int m_prixLanguage = -1;     // the language of their texts

private:
    bool m_sectionPage = false;
    std::map<QString, QPixmap> m_pictures;
    std::map<int, std::pair<double, double>> m_sizes; // drawing number → summed LONG, HAUT
    bool m_sizesRead = false;
    void readSizes();
    std::map<std::pair<int, int>, std::optional<std::pair<QString, int>>> m_dessins; // (nodessin, zone) → row
    void buildSectionPage(QWidget* page, SectionPage& sp, const char* prefix, int top);
    void sectionMarker(bool filter, bool on);

protected:
    // A section side's pictures and price lines, and the section drawing's place, as the
    // section page shows them (also for a restored section).
    void sectionSideClick(bool filter, bool left);
    virtual void placeSectionDrawing(SectionPage& sp);
};

} // namespace kv
