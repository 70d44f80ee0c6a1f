#pragma once
// The VENTRA ZDV rules as plain functions of the choices: the size table, the drawing numbers
// (which are also the price keys), the price grids of the unit and of the external coil and
// filter sections, the article code, the description texts, the translated captions and the
// fan-maker availability. The configuration form, the pictures and the documents use them.

#include <CatalogueData.h>
#include <PriceLines.h>
#include <RotaryRules.h>

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace ventrazdv {

using kv::TextOf;

// One size: model code, drawing base, options size (column Taille), small (width divisor
// 4.6964), on the model chart, nominal airflows shown under the two brands.
struct SizeRow {
    QString model;
    int base = 0;
    QString optionsSize;
    bool small = false;
    bool charted = true;
    int bramselAirflow = 0, zolvakAirflow = 0;
};
const std::vector<SizeRow>& sizeTable(); // in chart order
const SizeRow* sizeOf(const QString& model); // nullptr outside the table
// Drawing base of a model; 0 outside the table.
int sizeBase(const QString& model);
// Width divisor of the pictures: 4.6964 for the small sizes, 5.2321 for the others, 5.0 outside.
double widthDivisor(const QString& model);
// Fan maker of item 1 of the fan choice: "EBM" for RIRA18 to RIRA26, "KVG" for the others.
QString otherFanMaker(const QString& model);

// The configuration form's choices: item index of every group (-1: none), state of every box.
// Connection groups in the order wwRadioGroup3 (PAV), 4 (AAF), 5 (PAF), 6 (AAV).
enum ZdvGroup : int { kPAV = 0, kAAF = 1, kPAF = 2, kAAV = 3 };
struct ZdvChoices {
    int hand = 0;        // wwRadioGroupRL: 0 right, 1 left
    int fan = 0;         // wwRadioGroupFAN: 0 ZA, 1 the size's other maker
    int antifreeze = 3;  // wwRadioGroup1: 0 none, 1 electric 400 V, 2 electric 230 V, 3 airflow modulation, 4 bypass
    int postHeating = 0; // wwRadioGroup8: 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    bool prefilter = false; // wwCheckBoxPrefiltre
    int mounting = 0;    // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int duct = 1;        // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 Metu frame
    int smo = 0;         // wwRadioGroupSMO: 0 none, 1 SMO1, 2 SMO2
    int kitCA = 0;       // wwRadioGroupKitCA: 0 constant torque, 1 constant airflow
    int climate = 0;     // wwRadioGroupClimate: 0 mild, 1 cold
    bool fireBypass = false; // wwCheckBoxFireBP
    int insulation = 0;  // wwRadioGroupT2TB2: 0 T3/TB2, 1 T2/TB2
    bool kitMontage = false; // wwCheckBoxKitMontage
    std::array<int, 4> connection{0, 0, 0, 0};
    bool coilSection = false, filterSection = false; // wwCheckBox1, wwCheckBoxGFext
    int coilApplication = 1; // wwRadioGroupBAC: 0 hot 2r .. 6 reversible (dx)
    int bal = 0, bar = 0;    // coil section ends: 0 None, 1 MS, 2 MS30, 3 SC, 4 ER, 5 ECAc
    int coilMounting = 0;    // wwRadioGroupBAVEX
    int valveKit = 0;        // wwRadioGroupBAV3V: 0 none, 1 V3V+SMO+EBA kit, 2 EBA control kit
    int gfl = 0, gfr = 0;    // filter section ends
    int filterMounting = 0;  // wwRadioGroupGFVEX
    int filterBody = 0;      // wwRadioGroupGFC (hidden)
};

// Unit drawing number: base + 12 left + 6 fan item 0 + 100 / 200 electric pre-heater
// + 4 / 2 / 32 post-heater + 1 pre-filter.
int unitNumber(const ZdvChoices& c, int base);
// True when item 7 of AAF / PAF is the ECAc connection of an external section.
bool ecacCase(const ZdvChoices& c, int group);
// Connection code of a group's selected item (60 .. 99); -1 without a selection.
int connectionCode(const ZdvChoices& c, int group);
// Connection drawing number: code + 20000 / 40000 for items 2, 3, 6 with SMO1 / SMO2 + base
// + 100 / 200 / 300 by duct; -1 without a selection.
int connectionNumber(const ZdvChoices& c, int group, int base);
int climateKey(const ZdvChoices& c);               // 100005 cold climate, else -1
int fireBypassKey(const ZdvChoices& c, int base);  // 400 + base (+ 1 left) when ticked, else -1
int insulationKey(const ZdvChoices& c, int base);  // 997 + base for T2/TB2, else -1
int mountingKitKey(const ZdvChoices& c);           // 100000 when ticked, else -1
int outdoorKey(const ZdvChoices& c, int base);     // 999 + base outdoors, else -1
// External sections: section base = base + 500.
int coilBodyNumber(const ZdvChoices& c, int base);
int coilLeftEndNumber(const ZdvChoices& c, int base);  // section base + 50 .. 55
int coilRightEndNumber(const ZdvChoices& c, int base); // section base + 60 .. 65
int sectionMountingKey(int mounting, int base);        // base + 998 outdoors, else -1
int valveKitKey(const ZdvChoices& c, int base);        // 9999 none, section base + 10 (+ 1/4/3/2), 100001
int filterBodyNumber(int base);                        // section base + 100

// Translated captions of the form (Langue): control name -> caption and item texts.
struct GroupTexts {
    QString caption;
    QStringList items;
};
std::map<QString, GroupTexts> zdvCaptions(int hand, const TextOf& T);

// Hints of the item buttons (ShowHintSurRadioGroup): the connection groups ("wwRadioGroup3" ..
// "wwRadioGroup6"), the section end groups and the servo-motor group, item by item.
std::map<QString, QStringList> zdvItemHints(const ZdvChoices& c, const TextOf& T);

// Description texts 1 .. 5 of a price line (GetDescription) for the sending control.
enum class ZdvControl { Connection, SectionEnd, Mounting, KitCA, Climate, FireBypass, KitMontage, CoilApplication,
                        ValveKit, FilterBody, Other };
std::array<QString, 5> zdvDescription(ZdvControl control, int idx, const kv::LineTextInputs& in, const TextOf& T);

// Texts of the heater markers of the unit grid: the post-heating and antifreeze captions with
// the hot-water item and the selected items.
struct MarkerTexts {
    QString postCaption, postHotWater, postSelected, antifreezeCaption, antifreezeSelected;
};
// Lines of one drawing number into `lines` (rows of the model and "ALL" in index order):
// description k + " " + LIBELLE for the first five rows; with markers, a LIBELLE holding "IBA",
// "KW_IN" or "KW_OUT" gets its heater text instead (tested in that order, the last match
// wins), the markers themselves not printed. -1 (and 9999 in a section grid) writes nothing. Returns the number of lines written.
int detailLines(const QVector<kv::PrixRow>& rows, int nodessin, const std::array<QString, 5>& d,
                const MarkerTexts* markers, const kv::PriceSettings& s, QVector<kv::PriceLine>& lines);

// What the grids need besides the choices: the model, the translated texts and the captions
// the form shows (zdvCaptions of its hand; empty: made here from T).
struct PriceInputs {
    QString model;
    kv::PriceSettings settings;
    TextOf T;
    std::map<QString, GroupTexts> captions{};
};
// The unit grid (Prix), the coil section grid (PrixBA) and the filter section grid (PrixGF),
// with their totals (sums of the written line prices).
kv::PriceGrid zdvPrix(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in);
kv::PriceGrid zdvPrixBA(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in);
kv::PriceGrid zdvPrixGF(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in);
// Rows of the grids: the unit grid max(15, lines + 1), the section grids max(8, lines + 1).
constexpr int kUnitGridRows = 15, kSectionGridRows = 8;

// The 23-character article code, or empty (BarCodeQC not 1, a part outside its table, a
// first article code that is not 6 characters).
QString zdvBarCode(const ZdvChoices& c, const kv::BarCodeInputs& in);

// Fan-maker availability (CheckRECFANdispo): the catalogue layer's rule.
using FanAvailability = kv::CatalogueData::FanAvailability;
using kv::availabilityAirflow;
using kv::fanAvailability;

// The choices as the shared catalogue rules read them (connection states, hints, side view).
kv::RotaryChoices sharedChoices(const ZdvChoices& c, const QString& model);

// The 230 V post-heater (and pre-heater) may be offered: not under the ZOLVAK.ICO brand and
// not on RIRA18 to RIRA26.
bool heater230Allowed(const QString& model, const QString& brandIcon);
// Zone set of the unit picture: 1 RIRA04 to RIRA10, 2 RIRA12 to RIRA16, 3 RIRA18, 4 RIRA20 to
// RIRA26; 0 outside the table.
int zoneSet(const QString& model);
// Zone 0 .. 8 of the unit picture at (x, y) pixels: the last zone of the set and hand whose
// rectangle holds the point (bounds inclusive); zone 3 only with the pre-filter, 5 only with
// a post-heater, 8 only with an electric pre-heater.
int unitZone(int x, int y, const ZdvChoices& c, const QString& model);
// Hint of a zone of the unit picture.
QString unitZoneHint(int zone, int postHeating, const TextOf& T);
// The unit length caption: "L mm", or "L - 1680 + 1680 mm" on RIRA20 to RIRA26.
QString unitLengthCaption(const QString& model, double length);
// The side view of side gd ("D" the left pictures, "G" the right): the three layer names and
// the keys of the upper and lower air openings.
kv::SideViewLayers zdvSideView(const ZdvChoices& c, const QString& model, const QString& gd);
// The coil applications that take only the "Kit EBA control" valve kit (refrigerant: 3, 4, 6).
bool ebaOnly(int coilApplication);
// The post-heating items 1 .. 3 after the coil page's OK button and whether a post-heating is
// removed: cooling (2, 4) keeps them, heating (0, 1, 3) removes them, the reversible
// applications (5, 6) remove them only while the coil section box is ticked.
kv::PostHeatingAfterCoil postHeatingAfterCoil(int coilApplication, bool coilSectionTicked, bool heater230);
// Post-heating items after an antifreeze choice (item 1 is never touched): enabled states of
// items 0, 2, 3 and the item to select (-1: none).
struct PostHeatingByAntifreeze {
    bool item0 = true, item2 = true, item3 = true;
    int select = -1;
};
PostHeatingByAntifreeze postHeatingByAntifreeze(int antifreeze, int postHeating, bool heater230);
// Option 370005 goes with the unit when the post-heating is hot water or the external coil
// section's application can heat (0, 1, 3, 5, 6); -1: no external coil section.
bool valveKitWithUnit(int postHeating, int coilApplication);

// The fire-bypass page of the documents. An airflow of the FireBypass row as printed: the
// whole number of m³/h, in l/s ÷ 3.6 to the nearest (halves to even); "-" for an empty text or
// one that is not a whole number, so that the page completes.
QString fireBypassAirflow(const QString& text, bool litresPerSecond);
// The description block from its top y with n1 and n2 kept lines of the two texts (the second
// text and the airflow lines only for a fan type other than "ZA"): the bottom of the texts B,
// the frame's bottom, the two airflow lines and the next position.
struct FireBypassLayout {
    int textBottom = 0, frameBottom = 0, nominalLine = 0, maximumLine = 0, next = 0;
};
FireBypassLayout fireBypassLayout(int y, int n1, int n2, bool za);
// The air-stream keys of the drawing block by hand: left upper, left lower, right upper,
// right lower.
std::array<QString, 4> fireBypassStreams(int hand);

// The electric supply lines of the production block: the number of electric heaters (the
// pre-heater of antifreeze 1 or 2, the post-heater 2 or 3), their voltage ("230" with the
// 230 V pre- or post-heater, else "400") and the suffix of the line that carries them
// (" KWin", " KWout", both for two heaters as " KWin/KWout"; " EV", " EN" and " EV/EN" under
// the ZOLVAK.ICO brand; empty without a heater).
int heaterCount(int antifreeze, int postHeating);
QString heaterVoltage(int antifreeze, int postHeating);
QString heaterSuffix(int antifreeze, int postHeating, const QString& brandIcon);

// The body's drawing number of the documents' weights and lengths: base + 12 left + 6 fan
// item 0 (item 1: 0; another fan item adds neither the pre-filter nor the post-heating)
// + 1 pre-filter + 4 / 2 / 32 post-heater. Unlike the price key it leaves out the pre-heater.
int schemaBodyNumber(const ZdvChoices& c, int base);

// The empty calculation hooks of the form: nothing is calculated, they return 0.
double CalculPDCAirNeuf(bool pourLot6);
double CalculPDCAirVicie(bool pourLot6);
float OptimiserKWin(float kwMax);
int OptimiserDebitAirNeuf(int debitMax);
int OptimiserBypassModulant(int debitMax);
float CalculMelangeAirByPassModulant();

} // namespace ventrazdv
