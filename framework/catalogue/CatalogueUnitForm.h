#pragma once
// TFrm_Main of the plate-exchanger catalogues whose unit drawing has no zones: mounting,
// hand, frost protection and post-heating on the page (where the range shows them), fan
// maker, fan control, external coil and condensate pump off the client area holding the
// values activation gives them; the drawing and price list of the combination, its weight and
// quality code, the external-coil page, the options, plan and quotation buttons and the
// settings menu. A range derives from it and gives its numbers: the unit's drawing number,
// the air-path captions, the price-line markers and the quality code; its layout is data.

#include "CatalogueCoilPanel.h"
#include "CatalogueData.h"
#include "CataloguePrices.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <SettingsForms.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <map>

namespace kv {

namespace zones {
class ZoneHover;
}

// The form's choices as item indexes (-1: no item chosen).
struct CatalogueUnitChoices {
    int frost = 2;        // wwRadioGroup1: 0 none, 1 electric pre-heating, 2 airflow modulation, 3 by-pass
    int mounting = 0;     // wwRadioGroupHV: 0 horizontal, 1 vertical
    int hand = 1;         // wwRadioGroupRL: 0 right, 1 left
    int postHeating = 0;  // wwRadioGroup8: 0 none, then the range's heaters (the last one electric)
    int externalCoil = 0; // wwRadioGroup9: 0 none, 1 post-heating, 2 post-cooling, 3 reversible
    int climate = 0;      // wwRadioGroupClimate: 0 mild, 1 cold
    int fanControl = 0;   // wwRadioGroupKitCA: 0 constant airflow, 1 constant torque
    int fan = 0;          // wwRadioGroupFAN: 0 "ZA" (fan type A), 1 "KVG" (type B)
    bool pump = false;      // wwCheckBoxPompe
    bool prefilter = false; // wwCheckBoxPrefiltre
};

// Where the range places its controls; a group at x 1068 or more lies beyond the client area.
struct CatalogueUnitLayout {
    QRect mounting{1068, 20, 170, 65}, hand{20, 35, 170, 65}, frost{390, 35, 210, 125}, postHeating{618, 35, 210, 65},
        climate{20, 657, 170, 65};
    QRect externalCoil{1068, 160, 170, 90}, fan{1068, 260, 170, 60}, fanControl{1068, 90, 170, 60}, pump{1068, 400, 170, 17};
    QRect drawing{240, 175, 539, 330};
    // Label3, Label5, Label4, Label6: the air-path captions.
    std::array<QRect, 4> airPaths{QRect(20, 275, 200, 17), QRect(800, 275, 200, 17), QRect(20, 410, 200, 17),
                                  QRect(800, 410, 200, 17)};
    QRect grid{208, 510, 600, 212};
    QRect quotation{830, 655, 170, 65}, options{830, 582, 170, 65}, back{830, 510, 170, 65}, plan{20, 510, 170, 65};
    // Design captions of the post-heating items and the keys that translate items 1 … n.
    QStringList postHeatingItems{QStringLiteral("Aucun"), QStringLiteral("Electrique")};
    QStringList postHeatingKeys{QStringLiteral("txt0620")};
    // Fan maker: "KVG" (fan type B) is offered with the left hand only and the remembered item
    // is restored; otherwise the fan type stays the first one and the group holds its item 0.
    bool fanMakerByHand = true;
    int handFallback = 1; // the hand a disabled remembered item falls back to
    // The off-page diagnostic labels: Label1 the pointer over the drawing and its zone,
    // Label2 the drawing number and file of the picture last loaded.
    bool drawingDiagnostics = false;
};

class CatalogueUnitForm : public ProgramForm {
public:
    CatalogueUnitForm(TDM1& dm, const CatalogueUnitLayout& layout, QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    // Translates the form (captions of the air paths by mounting and hand included).
    void Langue();
    void MAJMenu();
    void wwRadioGroupCombiClick(QObject* sender);
    // What the form shows and prints, derived from its choices in one order: the unit drawing
    // (with the zone under the pointer) and its price lines, then the coil section's drawing
    // and price lines, shown or not. The change handlers change the choices, then call it.
    void deriveFromChoices();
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
    void Image0MouseMove(int x, int y);
    void Panel1MouseMove();
    void BitBtnWithColor1Click(); // quotation
    void BitBtnWithColor2Click(); // options
    void BitBtnWithColor3Click(); // back, keeping the choices
    void BitBtnWithColor5Click(); // plan
    void Menu2Click();            // currency
    void Menu6Click();            // mark-up

    CatalogueUnitChoices choices() const;
    int drawingNumber() const { return unitNumber(choices()); }
    int modelBase() const;     // the drawing base of the model in force (0 outside the range)
    QString pictureShown;      // DESSIN of the picture in Image0
    int zone() const { return m_zone; }

    QWidget* Panel1;
    ui::RadioGroup *wwRadioGroupHV, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroup8, *wwRadioGroup9, *wwRadioGroupFAN,
        *wwRadioGroupKitCA, *wwRadioGroupClimate;
    QWidget *PanelPompe, *PanelPrefiltre;
    QCheckBox *wwCheckBoxPompe, *wwCheckBoxPrefiltre;
    QLineEdit* EditZoneImage0;
    QWidget* PanelDessin;
    ui::Image* Image0;
    ui::StringGrid* StringGridDetail;
    CatalogueCoilPanel* PanelLPBA;
    zones::ZoneHover* hover; // zone edit and hint timer of the unit drawing
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3, *BitBtnWithColor5;
    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7;
    ui::DBLookupCombo* wwDBLookupCombo1;
    QLabel* Label0; // hidden: measures the menu captions
    QLabel *Label1, *Label2; // diagnostics beyond the client area (layout drawingDiagnostics)
    QLabel *Label3, *Label4, *Label5, *Label6;

    // The quotation form's opening with the total; not set: the lists are built only.
    std::function<void(CatalogueUnitForm&, double total)> openQuotation;
    // The settings forms of the menu (test seam); default: the framework's forms, modal.
    std::function<void(CatalogueUnitForm&, SettingsForm)> openSettings;

protected:
    // The range's numbers.
    virtual int unitNumber(const CatalogueUnitChoices& c) const = 0;
    // The number of the unit's price lines; default: the drawing's.
    virtual int priceNumber(const CatalogueUnitChoices& c) const { return unitNumber(c); }
    // Text keys of Label3, Label5, Label4 and Label6 for the choices.
    virtual std::array<QString, 4> airPathKeys(const CatalogueUnitChoices& c) const = 0;
    // The marker rows of the unit grid ("KW_IN", "KW_OUT", …) and their texts.
    virtual std::vector<LineMarker> unitMarkers() const = 0;
    virtual QString qualityCode(const CatalogueUnitChoices& c, const QString& firstArticle) const = 0;
    // After a hand change (the captions and side options are done, the unit not yet derived):
    // with fanMakerByHand "KVG" offered with the left hand only, the fan maker as a new
    // opening's restore gives it (fanMakerOffered), set without its handlers, its fan type
    // with it.
    virtual void handFanRule();
    // The fan-maker item a restore takes for `wanted`: that item where it is offered, else
    // "ZA", else "KVG" where offered, else "ZA".
    int fanMakerOffered(int wanted) const;

    void closeEvent(QCloseEvent* e) override;
    QString text(const QString& key);
    void setSilently(ui::RadioGroup* g, int item);
    TDM1& m_dm;
    CatalogueData& m_cat;
    const CatalogueUnitLayout m_layout;

private:
    void fillGrid();
    void settings(SettingsForm f);
    int m_zone = 0;
    std::map<QString, QPixmap> m_pictures; // unit drawings by file and language, loaded once per form
    bool m_closed = false;
};

// The remembered choices' places in CatalogueState::MyChoix.
enum CatalogueUnitMemo : int {
    kMemoFrost = 0, kMemoMounting, kMemoPost, kMemoFanControl, kMemoExternalCoil, kMemoApplication, kMemoLeft,
    kMemoRight, kMemoValveKit, kMemoCoilMounting, kMemoHand, kMemoClimate, kMemoFan, kMemoPump, kMemoCoilPump
};

} // namespace kv
