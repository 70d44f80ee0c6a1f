#pragma once
// The external duct coil's call of the coil library: the argument block of DLLv5 as this
// program fills it per application, the call itself with the ownership of the two result
// texts, and what the result panel and the program-wide coil result are made of.
// No widget, no database: the form hands its field texts and the catalogue row in.

#include <CoilCallState.h>
#include <Records.h>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace kv {

// The coil library's calculation entry, 88 arguments in the library's order. Integers are
// 32-bit, reals doubles, results addresses of the caller's variables. Units: airflow m³/s,
// humidity as a fraction, temperatures °C, pressures Pa, lengths mm, altitude m.
using DLLv5Function = int (*)(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes,
    double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate,
    double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature,
    double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling,
    double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length,
    double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification,
    double* r_AIRFLOWRATE, double* r_AIRVELOCITY, double* r_AIRINLETTEMPERATURE, double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE, double* r_AIROUTLETHUMIDITY, double* r_AIRPRESSUREDROP, double* r_SHF,
    double* r_CONDENSEDWATER, double* r_FLUIDINLETTEMPERATURE, double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING, double* r_FLUIDSUBCOOLING, double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE, double* r_FLUIDVELOCITY, double* r_FLUIDPRESSUREDROP, double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY, double* r_LENGTH, double* r_HEIGHT, double* r_NROWS, double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE, double* r_SECONDARYSURFACE, double* r_VOLUME, double* r_WEIGHT, double* r_AIRPRESSURE,
    double* r_HEADERPRESSUREDROP, double* r_AIRMASSFLOWRATE, double* r_FLUIDMASSFLOWRATE, double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR, double* r_INLETVAPORFRACTION, char** r_CODE, char** r_FLUIDNAME,
    double* r_EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName,
    double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity,
    double userDefinedFluidConductivity, int inverse, int Timeout, double* r_REYNOLDSNUMBER, int* r_WARNINGS,
    double* r_FLUIDSPECIFICHEAT, double* r_FLUIDSPECIFICWEIGHT, double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY, int checkInput);

// Releases a text buffer that the library handed out.
using TextFreeFunction = void (*)(void*);

// The library as this program binds it: the entry and the library's own free function.
struct CoilLibrary {
    DLLv5Function DLLv5 = nullptr;
    TextFreeFunction freeText = nullptr;
};
// The binding the form uses: the coil library's DLLv5 when the program is linked with it;
// tests replace it with a recording double.
CoilLibrary& CoilLibraryBinding();
// The real library (empty when this build has no DLLv5 to bind).
CoilLibrary RealCoilLibrary();

// The program's one instance: the coil call state of the data module's state.
CoilFormState& CoilStateOf(QObject& dataModule);

// --- lists of the form (design texts) ---
// A key's text in the user's language (empty: none, the list keeps its English word).
using ListText = std::function<QString(const QString& key)>;
// "Water" … "Hycool": "Water" in the user's language where `text` has it (txt9930); the
// other fluids are trade names.
QStringList HeatingFluids(const ListText& text = {});
QStringList Refrigerants();       // "R718" … "R32"
QStringList FluidGrades(int fluidItem); // grades of items 6, 7, 8; empty otherwise
QStringList GeometryItems();      // "S22-8", "S22-10", "S30-12"
QStringList TubeItems();        // seven entries, "CR.50" among them
QStringList SixTubeItems();     // the six-entry list without "CR.50"
QStringList FinSpacingItems();
QStringList FinItems();
QStringList HeaderMaterialItems(int mode); // "Cu", "Fe" or the diameter list
QStringList ConnectionItems(int mode);     // inch list or the diameter list
QStringList DesignConnectionItems();       // the inch list as designed
QStringList CircuitItems();       // "Same", "Opp.", "Fixed"
QStringList HeaderConfItems();    // "L", "T"
// "Inlet air" (txt9931, in the user's language where `text` has it), then the two standard
// densities.
QStringList AirItems(const ListText& text = {});

// Fluid code passed for the selected item of the fluid list (0 for no selection).
int FluidCode(int mode, int item);
// The item of the fluid list for a fluid code, -1 when the list has none.
int FluidItem(int mode, int code);
bool IsDirectExpansion(int mode);

// The catalogue row of the batterie table that a coil type choice stores.
struct CatalogueCoil {
    int GEOMETRY = 0, ROWSMAT = 0, FINSPACING = 0, FINMAT = 0, HEADER_MAT = 0, HEADER_TYP = 0, FREETUBES = 0;
    QString ROWS;
    double BA_L = 0, BA_H = 0, CIRCUITS = 0;
};
// Rows of a catalogue ROWS text: its leading whole number ("4DX" 4, "10" 10; 0 when none).
int RowsOfCatalogueText(const QString& rows);
// Stores a catalogue coil's values and clears the special-coil confirmation.
void StoreCatalogueCoil(CoilFormState& s, const CatalogueCoil& row);

// The special-coil panel as the user left it (list indexes and field texts).
struct SpecialCoilPanel {
    int geometry = -1, tubes = -1, finSpacing = -1, fin = -1, headerMaterial = -1, connection = -1, circuits = -1,
        headerConf = -1, air = -1;
    QString freeTubes, maxPressureDrop, foulingFactor, safetyFactor, length, height, rows, circuitsCount;
};
// A list of the special-coil panel has no item chosen.
struct SpecialCoilIncomplete : std::exception {
    const char* what() const noexcept override { return "special coil incomplete"; }
};
// Stores the confirmed panel and sets the confirmation; throws kv::ConvertError when a field
// does not convert and SpecialCoilIncomplete when a list has no choice (nothing is stored).
void StoreSpecialCoil(CoilFormState& s, const SpecialCoilPanel& panel);

// The condition fields read just before a call.
struct CoilConditions {
    int fluidItem = -1;     // fluid list selection
    int gradeIndex = -1;    // grade list selection (items 6 to 8)
    QString concentration;  // Edit3
    QString altitude;       // Edit33
    QString airflowM3h;     // Edit32
    QString tAirIn, hrAirIn, tAirOutFixed; // Edit4, Edit5, Edit95
    QString tFluidIn, tFluidOut;           // Edit6, Edit7
    QString superheating, tCondensation, subcoolingEvap; // Edit8, Edit9, Edit10
    QString hotGas, subcoolingCond;                      // Edit11, Edit12
};
// Reads the conditions into the block for its mode; throws kv::ConvertError (the block then
// stays as it was).
void ReadConditions(ParametresDllv5& p, const CoilConditions& c);

// A duty input that no coil can have, found before the call: the control it was typed in and
// the rule it breaks. The form turns it into a translated message naming the field.
struct DutyProblem {
    enum Rule {
        Range,     // outside lo .. hi
        Above,     // must be higher than the control `other`
        Below,     // must be lower than the control `other`
        Positive,  // must be above 0
        Limit,     // above the largest value hi (the unit's airflow range)
        AboveSum,  // must be higher than lo, the sum of the controls `other` and `second`
        // must be lower than lo: the control `other` less the refrigerant's glide (hi, in K;
        // 0 for a pure refrigerant) and the control `second`
        BelowDifference,
    };
    QString field; // "Edit5" …
    Rule rule = Range;
    double lo = 0, hi = 0;
    QString other;
    QString second;
    // The values the check used for the three controls (a control the form does not show is
    // named by its value and meaning).
    double fieldValue = 0, otherValue = 0, secondValue = 0;
};
// Captions of the refrigerant temperatures a condenser and an evaporator return (°C), on the
// result panel and on the printed coil page.
inline constexpr const char* TxtLiquidOutletTemperature = "txt9567"; // condensing: liquid leaving
inline constexpr const char* TxtVapourInletTemperature = "txt9568";  // condensing: vapour entering
inline constexpr const char* TxtLiquidLineTemperature = "txt9569";   // evaporating: liquid ahead of the valve
inline constexpr const char* TxtVapourOutletTemperature = "txt9570"; // evaporating: vapour leaving

// What a coil runs at; the coil library's input check holds its ratings to the same figures.
inline constexpr double MaxFaceVelocity = 6.0;         // m/s of air over the finned face
inline constexpr double MaxAirPressureDrop = 5000.0;   // Pa
inline constexpr double MaxLiquidVelocity = 10.0;      // m/s in the tubes (heating, cooling)
inline constexpr double MaxLiquidPressureDrop = 1.0e6; // Pa (heating, cooling)
// A direct-expansion coil (condensing, evaporating): its circuits are sized for a drop of a
// few K of saturation temperature; 300 kPa shifts the saturation in the tubes by 5 K (R410A
// condensing at 45 °C) to 12 K (R410A evaporating at 5 °C, R134a condensing at 40 °C), beyond
// which a rating at one evaporating or condensing temperature no longer describes the coil.
// The catalogues' DX coils at up to 2,3 m/s rate below 270 kPa with air from -20 to 30 °C
// against 30 to 60 °C condensing, below 100 kPa with air from 20 to 35 °C against 5 to 15 °C
// evaporating; 40 °C air over R507A evaporating at 0 °C (350 kPa) is refused.
inline constexpr double MaxRefrigerantPressureDrop = 3.0e5; // Pa
// The air a coil form's duty takes (°C), at its inlet and at a fixed outlet: the outdoor air of
// a European winter down to -40 °C, mixed or warmed air up to 60 °C. The coil library takes
// -100 to 120 °C, which no unit's air reaches.
inline constexpr double MinAirTemperature = -40.0;
inline constexpr double MaxAirTemperature = 60.0;

// The temperature glide (K) of refrigerant code `fluid` condensing at t °C, rounded up to
// 0,01 K, the figure the form names; 0 for a pure refrigerant or azeotrope and without the
// coil library.
double RefrigerantGlide(int fluid, double t);

// The face the air passes (m²): the finned length by the height in whole tube steps of the
// coil's geometry, as the library rates it; 0 without a length or height.
double CoilFaceArea(const ParametresDllv5& p);
// The largest airflow of the coil (m³/h): its face at MaxFaceVelocity; 0 without a face.
double FaceAirflowLimit(const ParametresDllv5& p);
// The largest airflow of a limit (m³/h) in the unit a form shows, as a whole number of that
// unit: the figure its messages name and its checks compare with (in l/s the largest whole
// l/s whose m³/h, rounded as the program converts, stays within the limit).
long long AirflowLimitShown(double limitM3h, bool ls);
// A result of a rating beyond what a coil runs at.
struct BeyondCoil {
    enum Quantity { AirVelocity, AirPressureDrop, LiquidVelocity, LiquidPressureDrop, RefrigerantPressureDrop };
    Quantity quantity = AirVelocity;
    double value = 0, bound = 0; // in m/s or Pa
};
std::optional<BeyondCoil> ResultBeyondCoil(const ParametresDllv5& p);

// The concentration range a fluid list entry shows ("Ethylen glycol (10-60%)": 10, 60); false
// when the entry shows none.
bool ConcentrationRange(const QString& fluidEntry, double& lo, double& hi);
// The duty read into the block (ReadConditions) checked field by field against the ranges the
// library's input check applies and the order the duty needs: altitude, concentration,
// airflow (above 0; within the coil's face limit and maxAirflowM3h when that is above 0,
// compared in the unit of airflowField as AirflowLimitShown rounds it), air inlet and fixed outlet
// temperature, humidity 0..100 %, inlet and outlet of the fluid and of the air in the duty's
// direction, the evaporator's air inlet above its superheated refrigerant and its condensing
// temperature above its evaporating temperature, the condenser's air inlet below its subcooled
// liquid (the condensing temperature less the glide and the subcooling).
// fluidEntry: the fluid list's text; airflowField: the airflow control the user types in.
std::optional<DutyProblem> CheckDuty(const ParametresDllv5& p, const CoilConditions& c, const QString& fluidEntry,
                                     const QString& airflowField, double maxAirflowM3h = 0);
// The control whose value a result code of the library's input check (or of its refusal of a
// fluid temperature) names; empty for a code that names none. A direct-expansion coil's -500
// (no trial outlet could be rated) names the air inlet: the refrigerant's pressure drop shifts
// its saturation in the tubes until the air inlet is too warm for a condenser's liquid or too
// cold for an evaporator's inlet.
QString FieldOfLibraryCode(int code, int mode, const QString& airflowField);

// Outcome of one call.
struct CallOutcome {
    int code = 0;            // the library's result
    bool exception = false;  // the call raised
    bool notFinite = false;  // a result the form shows is not a finite number
    // A result beyond what a coil runs at (a success so refused, or the library's 1045 with
    // its results written).
    std::optional<BeyondCoil> beyond;
    QString codeText, fluidName; // the two texts, copied only on success
    bool ok() const { return !exception && !notFinite && !beyond && code == 0; }
};
// Calls the library with the block: both text slots are set to null first; after the call,
// whatever its result, each text it handed out is copied, released with the library's free
// function and its slot set back to null.
CallOutcome CallDllv5(const CoilLibrary& lib, ParametresDllv5& p);

// The texts of the result panel's value labels by control name (Label52b …).
// label90Text: the "Codeid" line (catalogue designation and CODEID, or the coil code).
// tubes: the tube list whose entry names TUBESTYPE.
// airItems: the air list as the form shows it (AirItems in the user's language).
QMap<QString, QString> ResultPanelTexts(const ParametresDllv5& p, const QString& label90Text, const QString& fluidName,
                                        const QStringList& tubes = TubeItems(), const QStringList& airItems = AirItems());
// The coil result from a successful call.
Mybatterie BuildBatterie(const ParametresDllv5& p, const QString& lookupText, const QString& codeText,
                         const QString& fluidName, const QString& concentrationText, const QString& connectionText);

} // namespace kv
