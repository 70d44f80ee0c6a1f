#pragma once
// The VENTRA KM VARD rules as plain functions of the choices: the size table, the drawing
// numbers of the unit and of the four top connections (which are also the price keys), the
// unit and coil-section price grids, the QC code and the description texts of the price lines.

#include <AirPaths.h>
#include <CataloguePrices.h>
#include <PriceLines.h>
#include <RotaryRules.h>
#include <RotorModel.h>

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace ventrakmvard {

using kv::TextOf;

// One size: model code, options size (column Taille), unit base, shown on the chart, one of
// the small sizes of the connection groups (05, 08, 10), one of the ER-only coil sizes (05, 08).
struct SizeRow {
    QString model;
    QString optionsSize;
    int base = 0;
    bool chartRow = true;
    bool smallConnections = false;
    bool erOnlyCoil = false;
};
const std::vector<SizeRow>& sizeTable(); // in chart order
const SizeRow* sizeOf(const QString& model); // nullptr outside the table
int sizeBase(const QString& model);          // 0 outside the table
int coilBase(const QString& model);          // size base + 500; 500 outside the table

// The configuration form's drawing area for a model: sizes 05 and 08 the small frame.
struct DrawingArea {
    int left = 0, top = 0, width = 0, height = 0; // PanelDessin
    int panelHR = 0;                              // PanelHR height
    int optionsWidth = 0;                         // PanelOptionsL / PanelOptionsR width
};
DrawingArea drawingArea(const QString& model);
// The coil page's drawing frame (PanelDessinHRdBA) by size: 500 × 212 for 05 and 08, 600 × 212
// for 10, 12 and 13, 600 × 262 for 14 and 16.
QRect coilDrawingArea(const QString& model);

// The four top-connection groups wwRadioGroup3 .. wwRadioGroup6.
enum Group : int { kGroup3 = 0, kGroup4 = 1, kGroup5 = 2, kGroup6 = 3 };
enum Connection : int { kSC = 0, kMSSC = 1, kCTSC = 2, kCTMSSC = 3, kER = 4 };

// The configuration form's choices (item indexes, -1 none; check states).
struct KmVardChoices {
    int hand = 0;          // wwRadioGroupRL: 0 Right, 1 Left
    int antifreeze = 1;    // wwRadioGroup1: 0 none, 1 wheel-speed modulation
    int rotor = 0;         // wwRadioGroupROTOR: 0 PREMIUM, 1 STANDARD
    int fan = 0;           // wwRadioGroupFAN: 0 ZA, 1 KVG
    int postHeating = 0;   // wwRadioGroup8: 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    bool prefilter = false;  // wwCheckBoxPrefiltre
    bool kitMontage = false; // wwCheckBoxKitMontage
    bool coilSection = false; // wwCheckBox1
    int duct = 1;          // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 Metu frame
    int smo = 1;           // wwRadioGroupSMO: 0 None, 1 SMO1, 2 SMO2
    int insulation = 0;    // wwRadioGroupT2TB2: 0 T3/TB2, 1 T2/TB2
    int kitCA = 0;         // wwRadioGroupKitCA: 0 constant torque, 1 constant airflow kit
    std::array<int, 4> connection{0, 0, 0, 0}; // wwRadioGroup3 .. 6
    // External coil section.
    int coilApplication = 0; // wwRadioGroupBAC, seven items
    int bal = 0, bar = 0;    // wwRadioGroupBAL / BAR: 0 None, 1 MS, 2 MS30, 3 SC, 4 ER
    int coilMounting = 0;    // wwRadioGroupBAVEX: 0 inside, 1 outside
    int valveKit = 0;        // wwRadioGroupBAV3V: 0 none, 1 V3V with servo-motor and EBA kit, 2 EBA control kit
};

// The streams the form captions the four connection groups with, by hand (0 Right, 1 Left),
// in the groups' places around the unit picture: top left, top right, bottom left, bottom
// right (wwRadioGroup4, 5, 3, 6).
std::array<QString, 4> streamCornerKeys(int hand);

// Unit drawing number and price key: base + 12 Left + 100 PREMIUM + the fan, pre-filter and
// post-heater code (ZA 6 / 10 / 8 / 38, KVG 0 / 4 / 2 / 32, + 1 with the pre-filter); -1
// without a fan or post-heater choice.
int unitNumber(const KmVardChoices& c, int base);
// Item code of a connection group (group 3: 70 72 73 71 79, 4: 60 66 61 65 69, 5: 80 82 81 83
// 89, 6: 90 94 91 93 99); -1 without a selection.
int connectionCode(int group, int item);
// Drawing number and price key of a connection: base + item code + 100 / 200 / 300 by duct
// connection + 20000 / 40000 with SMO1 / SMO2 on the damper items 2 and 3; -1 without a selection.
int connectionNumber(const KmVardChoices& c, int group, int base);
int insulationKey(const KmVardChoices& c, int base); // 997 + base for T2/TB2, else -1
int mountingKitKey(const KmVardChoices& c);          // 10000 when ticked, else -1

// Coil-section price keys: application (coil base + 0, 1, 2, 3, 4, 2, 3), left side (+ 50 +
// item), right side (+ 60 + item), mounting (-1), valve kit (9999 none; coil base + 10 + 1 / 4
// / 3 / 2 for applications 0 / 1 / 2 / 5, + 10 alone for 3, 4, 6; 100001 for the EBA kit).
int coilApplicationKey(int item, int coilBase);
int coilSideKey(int item, bool left, int coilBase);
int valveKitKey(const KmVardChoices& c, int coilBase);
// The mixing box's texts on the coil-section page by size: its height (left) and width (top):
// 468 / 468 (05), 368 / 828 (08), 568 / 568 (10, 12, 13), 568 / 828 (14, 16); empty outside.
std::pair<QString, QString> mixingBoxDimensions(const QString& model);

// Items of the connection groups by duct connection: none, MS, CT, CT/MS, ER (Standard), SC,
// MS/SC, CT/SC, CT/MS/SC, ER (Slip Clamps), none, MS30, CT, CT/MS30, ER (Metu frame).
std::array<QString, 5> connectionItems(int duct, const QString& none);
// Availability (AfficherCacherSingularites): the connection groups' items (small sizes only ER,
// the others all but ER) and the coil side groups' items (sizes 05, 08 only ER; else Standard
// None and MS, Slip Clamps SC, Metu frame None and MS30).
struct Availability {
    std::array<bool, 5> connection{};
    std::array<bool, 5> coilSide{};
};
Availability availability(const QString& model, int duct);
// The connection item a group opens with on a first opening: ER on the small sizes, else 0.
int defaultConnection(const QString& model);
// Hand change: the groups 3, 4, 5, 6 take the former items of 5, 6, 3, 4.
std::array<int, 4> mirroredConnections(const std::array<int, 4>& c);

// The 23-character QC code, or empty (BarCodeQC not 1, a first article code that is not 6
// characters, a choice without a piece).
QString kmvardBarCode(const KmVardChoices& c, const kv::BarCodeInputs& in);

// The control of a price line (GetDescription).
enum class Control { Connection, KitCA, KitMontage, CoilSide, CoilApplication, CoilMounting, ValveKit, Other };
struct DescriptionInputs {
    int duct = 1;
    QString caption;            // the sending group's caption (connection groups)
    QString coilCaption, coilItem; // wwCheckBox1's caption and the chosen application's text
};
// Descriptions 1 .. 5 of the lines of `control` on item `idx` (at most 1 and 2 are filled).
std::array<QString, 5> kmvardDescription(Control control, int idx, const DescriptionInputs& in, const TextOf& T);

// What the grids read besides the choices: the model, the settings, the texts, the captions of
// the connection groups (by group), of the post-heater group and its items, of the coil box
// and the coil application items.
struct PriceInputs {
    QString model;
    kv::PriceSettings settings;
    TextOf T;
    std::array<QString, 4> connectionCaptions;
    QString postHeatingCaption;
    std::array<QString, 4> postHeatingItems;
    QString coilCaption;
    std::array<QString, 7> coilItems;
};
// The unit grid (Prix) and the coil grid (PrixBA) with their totals.
kv::PriceGrid kmvardPrix(const QVector<kv::PrixRow>& rows, const KmVardChoices& c, const PriceInputs& in);
kv::PriceGrid kmvardPrixBA(const QVector<kv::PrixRow>& rows, const KmVardChoices& c, const PriceInputs& in);
constexpr int kUnitGridRows = 14, kCoilGridRows = 8;

// The zone of the unit drawing under (x, y): the small (306 × 263, sizes 05 and 08) or the large
// picture (336 × 293) by hand; the last zone 1 .. 7 whose rectangle holds the point, bounds
// inclusive; zone 3 only with the pre-filter, zone 5 only with a post-heater; else 0.
int kmvardUnitZone(int x, int y, const QString& model, int hand, bool prefilter, int postHeating);
// Hints: a connection picture by its group's item, a coil side picture by its item (the
// duct connection's slip-clamp suffix on every item but the coil side's ER).
QString connectionHint(int item, int duct, const TextOf& T);
QString coilSideHint(int item, int duct, const TextOf& T);

// The top-connection view's parts ("Drawings/" files without extension): the frame "TOPR" or
// "TOPL" + "1200" (sizes 05, 08, 10) or "2000" + "CADRE", and the corner parts of the groups 3,
// 4, 5, 6 (tags "BL", "TL", "TR", "BR") + the item's code by duct connection ("NONE", "SC",
// "MS", "MSSC", "MS30", "CT", "CTSC", "CTMS", "CTMSSC", "CTMS30", "ER"); the text keys of the
// air openings at the top left, bottom left, top right and bottom right. A size outside the
// table or an item without a code gives an empty name (an empty layer).
struct TopViewParts {
    QString frame;
    std::array<QString, 4> corner; // by group 3, 4, 5, 6
    std::array<QString, 4> openingKeys; // top left, bottom left, top right, bottom right
};
TopViewParts kmvardTopView(const QString& model, int hand, int duct, const std::array<int, 4>& items);

// The sixteen component records of the two air paths (the state's TopSING, in this order):
// nine of the supply path, six of the extract path and the round connection both share.
enum KmVardSing : int {
    kSingCTtl = 0, kSingCTtr, kSingMSaNeuf, kSingMSpNeuf, kSingPreFILTREpul, kSingFILTREpul, kSingKWout400,
    kSingKWout230, kSingINTERNENeuf, kSingCTbl, kSingCTbr, kSingMSaVicie, kSingMSpVicie, kSingFILTREext,
    kSingINTERNEVicie, kSingER, kKmVardSingCount
};
using SingRecords = std::array<kv::MySING, kKmVardSingCount>;
inline const QString kAirNeuf = QStringLiteral("Air neuf");
inline const QString kAirVicie = QStringLiteral("Air vicie");

// The record a component code evaluated on a path fills; -1: none (AUCT, AUCTp, CTp on the
// supply path, an unknown code).
int kmvardSingIndex(const QString& code, const QString& air);
// The codes that take a face velocity and a pressure drop (the others carry their row only).
bool kmvardComputed(const QString& code);
// CalculSING on a row already read: velocity over the face H × L (no openings count), drop,
// the filters' final drop, the heaters' outlet temperature and power from tin (at most 50 °C);
// a failure (no row, a zero face or reference velocity, no airflow) writes nothing and names
// the model and component.
kv::CalcResult kmvardComponent(const QString& model, const QString& code, const QString& air, const kv::SingRow& row,
                               float Q, float tin, SingRecords& records);
// The component codes each path requests, in order (supply: heater, pre-filter, filter, then
// the two supply connections by hand; extract: filter, then the two extract connections).
QStringList supplyPathCodes(const KmVardChoices& c);
QStringList extractPathCodes(const KmVardChoices& c);
// The records each path clears before it is evaluated (InitSingAirNeuf, InitSingAirVicie).
std::vector<int> supplyPathRecords();
std::vector<int> extractPathRecords();
// The path totals of filled records, Pa (PourLOT6: filter, wheel and internal parts only).
double supplyPathTotal(const SingRecords& r, const kv::TROTOR_OUTPUT& rotor, const QString& nvPdcAir, bool pourLot6);
double extractPathTotal(const SingRecords& r, const kv::TROTOR_OUTPUT& rotor, bool pourLot6);
// One whole path (CalculPDCAirNeuf / CalculPDCAirVicie): clears its records, evaluates its
// codes from `rows` on the path's airflow and sums; stops at the first failing component.
struct PathInputs {
    QString model;
    float supplyAirflow = 0, extractAirflow = 0; // m³/h
    kv::TROTOR_OUTPUT rotor{};
    QString nvPdcAir; // the post-heating coil record's air drop text
    kv::SingRowSource rows;
};
kv::PathTotal kmvardPath(bool supply, const KmVardChoices& c, const PathInputs& in, bool pourLot6, SingRecords& r);

} // namespace ventrakmvard
