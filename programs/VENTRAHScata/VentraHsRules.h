#pragma once
// VENTRA HS's own numbers and rules as plain functions of the configuration form's choices:
// drawing and price numbers, the items each size offers, the fan type of the HR rows, the
// quality code, the description texts of the price lines and the drawing zones.

#include <DrawingZones.h>

#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace ventrahs {

// The configuration form's choices as item indexes (-1: no item chosen).
struct Choices {
    int fan = 0;          // wwRadioGroupFAN: 0 ZA, 1 KVG
    int mounting = 0;     // wwRadioGroupHV: 0 horizontal, 1 vertical
    int orientation = 1;  // wwRadioGroupRL: 0 right, 1 left
    int frost = 0;        // wwRadioGroup1: 0 none, 1 electric pre-heating, 2 airflow modulation, 3 by-pass
    int postHeating = 0;  // wwRadioGroup8: 0 none, 1 hot water 2 rows, 2 hot water 4 rows, 3 electric
    int externalCoil = 0; // wwRadioGroup9: 0 none, 1 post-heating, 2 post-cooling, 3 reversible
    int climate = 0;      // wwRadioGroupClimate: 0 mild, 1 cold
    int fanControl = 0;   // wwRadioGroupKitCA: 0 constant airflow, 1 constant torque
    bool pump = false;      // wwCheckBoxPompe
    bool prefilter = false; // wwCheckBoxPrefiltre
};

// The range's twelve sizes with their drawing bases; 0 for a code outside the range.
int drawingBase(const QString& model);
// The five small sizes (VTHS02, VTHS02e, VTHS04, VTHS06, VTHS08).
bool smallModel(const QString& model);

// Unit drawing and price number: base + 400 KVG + 100 vertical + 25 pre-filter + the
// heating code (+ 50 left); without an antifreeze or post-heating item, base + the fan term.
int unitNumber(int base, const Choices& c);
// The heating code of the combination: 1 … 8 right, 51 … 58 left; 0 without an item.
int combinationTerm(const Choices& c);
// Climate line: cold gives 100003 with the by-pass and hot-water post-heating, else 100000;
// mild or none -1.
int climateNumber(const Choices& c);
// Condensate pump line: base + 310 when ticked, else -1.
int pumpNumber(int base, const Choices& c);
// Coil section: application picture and line (base + 201 … 205, 203, 204 for items 0 … 6),
// side parts (left base + 220 + item, right base + 230 + item), valve kit (none -1; the
// kit: base + 250 / 251 / 252 for applications 0 / 1 / 2 and 5, the base for 3, 4, 6;
// EBA control 100001), coil pump base + 311. -1 for an item outside the group.
int coilApplicationNumber(int base, int application);
int coilSideNumber(int base, bool right, int item);
int valveKitNumber(int base, int application, int kit);
int coilPumpNumber(int base, bool ticked);

// FANtype of the HR rows for a fan item: item 0 "ZA" ("EBM" on VTHS02e), item 1 "KVG"
// ("EBM" on VTHS16 and VTHS18); no item keeps `current`.
QString fanTypeHR(const QString& model, int fanItem, const QString& current);

// The hand and fan items a size offers at activation. `fanUnchanged`: the fan items stay as
// the availability check set them (VTHS02e).
struct SizeItems {
    bool right = true, kvg = true, fanUnchanged = false;
};
SizeItems sizeItems(const QString& model);
// The fan items after a hand change: which are enabled and the fan item to choose (-2: keep).
struct FanItems {
    bool za = true, kvg = true, unchanged = false;
    int choose = -2;
};
FanItems fanItemsForHand(const QString& model, int hand, int fanItem);

// Fan availability: item 0 when a supply row of the size's first fan type ("EBM" on VTHS02e,
// else "ZA") reaches the airflow; item 1 when another fan type does, never under the
// ZOLVAK.ICO brand nor on VTHS02, VTHS02e, VTHS04, VTHS11.
QString firstFanType(const QString& model);
bool otherFanTypeOffered(const QString& model, const QString& brandIcon);

// The 23-character quality code, or empty (setting not 1, or another length).
struct BarCodeInputs {
    int barCodeQC = 1;
    QString firstArticle; // column 0 of the unit grid's first row
    QString model;
    int installManualId = 0;
    bool debitLS = false;
};
QString qualityCode(const Choices& c, const BarCodeInputs& in);

// Description texts of a priced control (txt1 and txt2; the others stay empty), in the order
// of the rules, a later match replacing the earlier. `text` translates a key; `coilCaption`
// is the external-coil group's caption and `applicationText` the chosen application's item.
enum class Priced { Other, FanControl, Climate, CoilLeft, CoilApplication, CoilRight, ValveKit, Pump, CoilPump };
struct DescriptionInputs {
    Priced sender = Priced::Other;
    int idx = -1;
    Choices choices;
    QString coilCaption, applicationText;
};
std::array<QString, 4> GetDescription(const DescriptionInputs& in, const std::function<QString(const QString&)>& text);

// Drawing zones: the group of a size ('A' … 'D'), its rectangles for the hand (none for
// group D right), zone 3 only with the electric pre-heater and zone 5 only with a post-heater.
QChar zoneGroup(const QString& model);
kv::zones::ZoneTable zoneTable(const QString& model, int hand, const Choices& c);
// The hint of a zone (¶ a line break); `filterSupply`/`filterExtract` are the filter records' txt2.
QString zoneHint(int zone, const Choices& c, const std::function<QString(const QString&)>& text,
                 const QString& filterSupply, const QString& filterExtract);

// Frames of the configuration form: the unit drawing panel and the coil drawing panel by size.
QRect drawingPanel(const QString& model);
QRect coilDrawingPanel(const QString& model);

} // namespace ventrahs
