#pragma once
// The rules of the rotary-wheel catalogue units' configuration form, as plain functions of
// the choices: drawing numbers and price keys, the article code, the descriptions of the
// price lines, the side-section visibility, the unit picture's zones and the hints, the
// component evaluation and the dimension captions. The form applies them.

#include <AirPaths.h>
#include <Records.h>

#include <QString>
#include <array>
#include <functional>

namespace kv {

struct CatalogueModel;

// Translated text of a key.
using TextOf = std::function<QString(const QString& key)>;

// The form's choices as item indexes (-1: none selected).
struct RotaryChoices {
    int base = 0;          // drawing base of the size
    bool small = false;    // one of the small sizes
    bool heater230 = true; // the 230 V post-heater is offered on this size
    int hand = 0;          // wwRadioGroupRL: 0 Right, 1 Left
    int rotor = 0;         // wwRadioGroupROTOR: 0 PREMIUM, 1 STANDARD
    int fan = 0;           // wwRadioGroupFAN: 0 ZA, 1 the size's other maker
    int postHeating = 0;   // wwRadioGroup8: 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    int antifreeze = 1;    // wwRadioGroup1: 0 none, 1 wheel speed modulation
    int mounting = 0;      // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int duct = 1;          // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 Metu frame
    int smo = 1;           // wwRadioGroupSMO: 0 none, 1 SMO1, 2 SMO2
    int kitCA = 0;         // wwRadioGroupKitCA: 0 constant torque, 1 constant airflow
    int insulation = 0;    // wwRadioGroupT2TB2: 0 T3/TB2, 1 T2/TB2
    bool prefilter = false, kitMontage = false, coilSection = false;
    std::array<int, 4> side{0, 0, 0, 0}; // wwRadioGroup3 (top left), 4 (bottom left), 5 (bottom right), 6 (top right)
    int bal = 0, bar = 0, gfl = 0, gfr = 0; // external coil and filter section sides: 0 None .. 5 ECAc
};
enum RotarySide : int { kSideTL = 0, kSideBL = 1, kSideBR = 2, kSideTR = 3 }; // wwRadioGroup3 .. 6

// Unit drawing number and price key: base + 12 Left + 100 PREMIUM + the fan, pre-filter and
// post-heating offset (6 for fan item 0, + 1 pre-filter, + 0 / 4 / 2 / 32 by post-heating;
// no offset without a fan choice).
int unitNumber(const RotaryChoices& c);
// The side group's item code (70 … 99), with the ECAc case of the two bottom groups.
int sideItemCode(const RotaryChoices& c, int side);
// True when the bottom group takes the ECAc connection of an external section (bottom left
// with hand Left and BAR or GFR at 5; bottom right with hand Right and BAL or GFL at 5).
bool ecacCase(const RotaryChoices& c, int side);
// Drawing number and price key of a side group: base + item code + 20000 / 40000 for items
// 2, 3 and 6 with SMO1 / SMO2 + 100 / 200 / 300 by duct connection; -1 without a selection.
int sideNumber(const RotaryChoices& c, int side);
// Price keys of the other lines (-1: no line).
int insulationKey(const RotaryChoices& c); // 997 + base for T2/TB2
int mountingKitKey(const RotaryChoices& c); // 100000 when ticked
int outdoorKey(const RotaryChoices& c);     // 999 + base outdoors

// External coil and filter sections. Section base of the price keys: the drawing base + 500.
// Centre picture and application key offset of a coil application (items 5, 6 share 2, 3).
int coilApplicationOffset(int item);
// Price keys of the coil section's lines (application, left side, right side, mounting, valve
// kit) and of the filter section's (filter, left side, right side, mounting); -1 and 9999 give
// no line.
std::array<int, 5> coilSectionKeys(int base, int bac, int bal, int bar, int bavex, int bav3v);
std::array<int, 4> filterSectionKeys(int base, int gfl, int gfr, int gfvex);
// Drawing numbers of the section pictures (ZONE 0): the coil centre, the filter centre
// (600 with the filter class on its item 0, else the base) and the sides (550 / 560 + item).
int coilCentreNumber(int base, int bac);
int filterCentreNumber(int base, int gfc);
int sectionSideNumber(int base, bool left, int item);
// Applications 3, 4 and 5 take only the "Kit EBA control" valve kit.
bool coilEbaOnly(int bac);
// Width of a section side picture: LARG / 2.788 on the small sizes, / 3.088 on the others.
int sectionSideWidth(int larg, bool small);
// Post-heating buttons 1 .. 3 after the coil page (enabled) and whether an active
// post-heating choice is reset to none.
struct PostHeatingAfterCoil {
    std::array<bool, 3> enabled{};
    bool reset = false;
};
PostHeatingAfterCoil postHeatingAfterCoil(int bac, bool heater230);
// Preset of a section's sides when it is chosen: "ER" on the small sizes, else "SC" with Slip
// Clamps and "None" with the other duct connections.
int sectionSidePreset(bool small, int duct);

// The side-connection view of side "D" (the two left pictures) or "G" (the two right): its
// three layer names (the unit's side, the upper and the lower connection option) and the
// translation keys of the upper and lower air streams.
struct SideViewLayers {
    std::array<QString, 3> names;
    QString upperKey, lowerKey;
};
// Option code of a connection group item by duct connection; item 7 gives "NONE" ("ECAc"
// with `coupled` on a lower connection).
QString sideOptionCode(int item, int duct, bool coupled);
SideViewLayers sideViewLayers(const RotaryChoices& c, const QString& gd);

// The article code: 23 characters, or empty (BarCodeQC not 1, a part outside its table, a
// first article code that is not 6 characters).
struct BarCodeInputs {
    int barCodeQC = 1;
    QString firstArticle;    // column 0 of the detail grid's first row
    int installManualId = 1;
    bool debitLS = false;
};
QString rotaryBarCode(const RotaryChoices& c, const BarCodeInputs& in);

// Texts and states of the side groups and the section sides (AfficherCacherSingularites).
struct SideStates {
    std::array<QString, 8> itemText;                 // by duct connection, item 7 N or "ECAc"
    std::array<std::array<bool, 8>, 4> enabled{};    // [side][item]
    std::array<bool, 4> item7Shown{};
    std::array<std::array<QString, 8>, 4> texts;     // per side (item 7 of a forced group reads "ECAc")
    std::array<int, 4> forced{-1, -1, -1, -1};       // a selection the group must take (-1: none)
    std::array<bool, 6> sectionLeft{}, sectionRight{}; // BAL/GFL and BAR/GFR items 0 .. 5
};
SideStates sideStates(const RotaryChoices& c, const QString& none);

// Description texts 1 and 2 of a price line (GetDescription) for the control kinds below.
enum class LineControl { Side, Mounting, KitCA, KitMontage, SectionSide, CoilApplication, CoilValveKit, FilterClass, Other };
struct LineTextInputs {
    int duct = 0;
    QString caption;           // the sending group's caption (side groups)
    QString coilCaption, coilItem, filterCaption; // wwCheckBox1, the BAC item, wwCheckBoxGFext
};
std::array<QString, 2> rotaryDescription(LineControl control, int idx, const LineTextInputs& in, const TextOf& T);

// Zone 0 .. 7 of the unit picture at x, y: the last of the zones 1 .. 7 that contains the
// point (inclusive bounds); zone 3 only with the pre-filter, zone 5 only with a post-heater.
int unitZone(int x, int y, const RotaryChoices& c);
// Hint of a side picture or side group button for item `item` of side `side`.
QString sideHint(const RotaryChoices& c, int side, int item, const TextOf& T);
// Hint of a section side button (BAL, BAR, GFL, GFR) and of a servo-motor button.
QString sectionSideHint(int duct, int item, const TextOf& T);
QString servoHint(int item, const TextOf& T);
// Hint of a zone of the unit picture (supply filter, pre-filter and extract filter with the
// filter class of their records).
QString unitZoneHint(int zone, int postHeating, const QString& filterPul, const QString& preFilterPul,
                     const QString& filterExt, const TextOf& T);

// Dimension captions: the unit's length and height, and the option heights ("70 mm" on the
// small sizes; empty when both sides are 0; else "left / right mm").
QString millimetres(double v);
QString optionHeightsCaption(bool small, double h1, double h2, double h4, double h5);

// One component of a rotary unit's air paths on airflow Q: the velocity and drop for the
// dampers, filters and post-heaters (qty openings of H × L), a record for every code of the
// records; the post-heater's power and temperatures from the wheel outlet temperature tin
// (limited to 50 °C). A failure (no row, zero opening or coefficient, no airflow) writes
// nothing and names the model and component.
bool rotaryComputed(const QString& sing);
CalcResult rotaryComponent(const QString& model, const QString& sing, const SingRow& row, float Q, float tin,
                           MySING* record);
// The same with the range's own rule: `computed` whether the code takes a velocity and drop,
// `timesQty` whether the face area counts the openings.
CalcResult rotaryComponent(const QString& model, const QString& sing, const SingRow& row, float Q, float tin,
                           MySING* record, bool computed, bool timesQty);
// Post-heater: outlet temperature and usable power for row power kw on Q from tin.
void heaterOutlet(float kw, float Q, float tin, float& kwOut, float& tout);

} // namespace kv
