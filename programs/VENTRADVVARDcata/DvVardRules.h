#pragma once
// The VENTRA DV VARD rules as plain functions of the choices: the size table, the drawing
// numbers of the unit, connection and section lines (which are the price keys), the price
// grids of the unit and of the external coil section, the QC code, the description texts,
// the translated captions, and the two exchanger-record helpers of the data module.

#include <CatalogueLines.h>
#include <PriceLines.h>
#include <RotaryRules.h>

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace ventradvvard {

using kv::TextOf;

// One size: model code, drawing base, options size (column Taille), small size, compact
// drawing area of the configuration form, the nominal airflows shown under the two brands.
struct SizeRow {
    QString model;
    int base = 0;
    QString optionsSize;
    bool small = false;
    bool compactDrawing = false;
    int bramselAirflow = 0, zolvakAirflow = 0;
};
const std::vector<SizeRow>& sizeTable(); // in chart order
const SizeRow* sizeOf(const QString& model); // nullptr outside the table
int sizeBase(const QString& model);          // 0 outside the table
int sectionBase(const QString& model);       // size base + 800
int valveKitBase(const QString& model);      // size base + 910

// The configuration form's drawing area for a model (the compact one for ZURUv05 and RORIr08,
// the larger one for every other model, an unknown one included).
struct DrawingArea {
    int left = 0, width = 0, height = 0; // PanelDessin
    int panelHR = 0;                     // PanelHR height
    std::array<int, 9> widths{};         // Image1g, 2g, 3g, 4g, 5, 4d, 3d, 2d, 1d
};
DrawingArea drawingArea(const QString& model);

// The configuration form's choices: item index of every group (-1: none), state of every box.
enum Antifreeze : int { kAfNone = 0, kAfPre400 = 1, kAfPre230 = 2, kAfAirflow = 3, kAfBypass = 4 };
enum PostHeating : int { kPhNone = 0, kPhWater3r = 1, kPhWater4r = 2, kPhElectric400 = 3, kPhElectric230 = 4 };
enum Connection : int { kSC = 0, kMSSC = 1, kCTSC = 2, kCTMSSC = 3, kER = 4 };
// The four connection groups wwRadioGroup3 .. wwRadioGroup6.
enum Group : int { kGroup3 = 0, kGroup4 = 1, kGroup5 = 2, kGroup6 = 3 };
struct DvVardChoices {
    int hand = 0;            // wwRadioGroupRL: 0 Right, 1 Left
    int fan = 0;             // wwRadioGroupFAN: 0 ZA, 1 KVG
    int antifreeze = kAfAirflow; // wwRadioGroup1
    int postHeating = kPhNone;   // wwRadioGroup8
    bool prefilter = false;  // wwCheckBoxPrefiltre
    bool silencer = false;   // wwCheckBoxSilencieux
    int duct = 1;            // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 Metu frame
    int smo = 1;             // wwRadioGroupSMO: 0 None, 1 SMO1, 2 SMO2
    int kitCA = 0;           // wwRadioGroupKitCA: 0 Couple constant, 1 Débit constant (Kit CA)
    int climate = 0;         // wwRadioGroupClimate: 0 Mild, 1 Cold
    int insulation = 0;      // wwRadioGroupT2TB2: 0 T3/TB2, 1 T2/TB2
    bool kitMontage = false; // wwCheckBoxKitMontage
    std::array<int, 4> connection{0, 0, 0, 0}; // wwRadioGroup3 .. 6
    // External coil section.
    bool coilSection = false; // wwCheckBox1
    int coilApplication = 1;  // wwRadioGroupBAC, seven items
    int bal = 0, bar = 0;     // wwRadioGroupBAL / BAR: 0 None, 1 MS, 2 MS30, 3 SC, 4 ER
    int coilMounting = 0;     // wwRadioGroupBAVEX (hidden, Intérieure)
    int valveKit = 0;         // wwRadioGroupBAV3V: 0 Aucun, 1 Kit V3V+SMO+kit EBA, 2 Kit EBA control
};

// Heating code of the unit line: 0 / 100 / 200 by antifreeze (none or modulation / electric
// pre-heater 400 V / 230 V) + 0, 4, 54, 2, 32 by post-heating; -1 without a selection.
int heatingCode(const DvVardChoices& c);
// Unit drawing number: base + 12 Left + 6 fan item 0 + 300 silencer + heating code + 1
// pre-filter.
int unitNumber(const DvVardChoices& c, int base);
// Connection line of a group: base + 610 (group 3), 600 (4), 620 (5), 630 (6) + item,
// + 20000 / 40000 for "CT/SC" and "CT/MS/SC" with SMO1 / SMO2, + 0 / 50 / 100 by duct;
// -1 without a selection.
int connectionNumber(const DvVardChoices& c, int group, int base);
int climateKey(const DvVardChoices& c);              // 100005 cold climate, else -1
int insulationKey(const DvVardChoices& c, int base); // base + 920 for T2/TB2, else -1
int mountingKitKey(const DvVardChoices& c);          // 100000 when ticked, else -1
// External coil section lines: application (section base + 0, 1, 2, 3, 4, 2, 3), ends (+ 10 /
// + 20 + item), mounting (-1 indoors), valve kit (9999 none; valve-kit base + 4 / 3 / 2 / 0
// by application; 100001 for the EBA control kit).
int coilApplicationNumber(const DvVardChoices& c, int base);
int coilEndNumber(int item, bool left, int base);
int coilMountingKey(const DvVardChoices& c);
int valveKitKey(const DvVardChoices& c, int base);
// A water coil is chosen: a hot-water post-heater, or the external coil section with a water
// application (heating, cooling, reversible water). The coil's three-way valve kit fits only then.
bool waterCoilChosen(const DvVardChoices& c);

// Translated captions of the form (Langue): control name -> caption and item texts.
struct GroupTexts {
    QString caption;
    QStringList items;
};
std::map<QString, GroupTexts> dvvardCaptions(int hand, const TextOf& T);

// The sending control of a price line (GetDescription).
enum class Control { Connection, KitCA, Climate, KitMontage, Silencer, SectionEnd, CoilApplication, CoilMounting,
                     ValveKit, Other };
// What the descriptions read besides the item: the duct connection, the sending group's
// caption, the coil box's caption and the chosen application text.
struct DescriptionInputs {
    int duct = 1;
    QString caption, coilCaption, coilItem;
};
// Descriptions 1 .. 5 of a line of `control` on item `idx` (only 1 and, for the coil
// application, 2 are ever filled).
std::array<QString, 5> dvvardDescription(Control control, int idx, const DescriptionInputs& in, const TextOf& T);

// What the grids need besides the choices: the model, the translated texts, the captions the
// form shows (dvvardCaptions of its hand; empty: made here from T).
struct PriceInputs {
    QString model;
    kv::PriceSettings settings;
    TextOf T;
    std::map<QString, GroupTexts> captions;
};
// The unit grid (Prix) and the coil section grid (PrixBA) with their totals (sums of the
// written line prices).
kv::PriceGrid dvvardPrix(const QVector<kv::PrixRow>& rows, const DvVardChoices& c, const PriceInputs& in);
kv::PriceGrid dvvardPrixBA(const QVector<kv::PrixRow>& rows, const DvVardChoices& c, const PriceInputs& in);
constexpr int kUnitGridRows = 15, kSectionGridRows = 8;

// The 23-character QC code, or empty (BarCodeQC not 1, a first article code that is not 6
// characters, a group without a chosen item).
QString dvvardBarCode(const DvVardChoices& c, const kv::BarCodeInputs& in);

// Zone 0 .. 9 of the unit drawing under (x, y) for the hand and drawing layout (A: the
// compact drawing of ZURUv05 and RORIr08): the rectangles are tried in zone order, bounds
// included, the last that holds the point wins; zone 3 counts only with the pre-filter, 5
// with a post-heater, 8 with an electric pre-heater, 9 (two rectangles) with the silencer.
int dvvardUnitZone(int x, int y, const DvVardChoices& c, bool layoutA);
// The hint of a zone; the filter zones name the class (txt2) of their component records.
QString dvvardZoneHint(int zone, int postHeating, const QString& filterPul, const QString& preFilterPul,
                       const QString& filterExt, const TextOf& T);
// The connection height on the dimension labels: 45 mm on the small sizes, else the largest
// of 35 and the heights of the four connection drawings.
double connectionHeight(bool small, const std::array<double, 4>& heights);
// The enabled end items (None, MS, MS30, SC, ER) of the coil section by size and duct.
std::array<bool, 5> coilEndItems(bool small, int duct);
// The connection items' texts by duct connection (item 0 "none" and the rest).
std::array<QString, 5> connectionItemTexts(int duct, const QString& none);
// The centre picture of the top-view strip.
QString stripCentrePicture(const QString& model);

// Relative humidity (fraction) of air at T °C carrying the humidity ratio `xGkg` (g/kg) at the
// pressure `pHpa` (hPa): (x P / (0,622 + x)) / ps, ps = 10^(7,625 T / (241,6 + T) + 2,7877).
double relativeHumidityAfterHeater(double T, double xGkg, double pHpa);

// GetRelativeHumidityAfterKWin: the same for the humidity ratio (element 11, g/kg) and the
// pressure (element 1, hPa) of the exchanger output record.
double relativeHumidityAfterKWin(double T, const std::array<double, 37>& gsOutput);
// The recovery input record (20 values) from an exchanger input record (9 values): the nine
// values in elements 0 .. 8, the others as they were.
void fillRecutechInWithHrIn(std::array<double, 20>& in, const std::array<double, 9>& hr);

// The recovery output record (56 values) from an exchanger output record (37 values): the
// state translated (-1, 0 → 0; 1 → 17; 2 → 6; 3 → 14; 4 → 10; 5 → 2; 6 → 1; 7 → 3;
// 8 .. 15 → 19; another state leaves element 0 as it was), the pressure × 100, the mapped
// elements, zeros elsewhere.
void fillRecutechOutWithHrOut(std::array<double, 56>& out, const std::array<double, 37>& hr);

} // namespace ventradvvard
