/*
 * Turns the entries of a coil selection form into one rating call of the DLLv5 function and turns
 * its results back into display text. A parameter block carries everything: storing a catalogue or
 * special coil fills the coil part, reading the conditions fills the duty part, and the duty check
 * looks at the finished block before the call. The mode must be in the block first, because fluid
 * codes, header offsets and defaults depend on it. The call writes its results into the same
 * block, from which the panel texts and the summary record are formatted. List positions double as
 * library codes, so the order of the item lists is part of the contract.
 */
#include "CoilCall.h"

#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>
#include <cstring>
#include <limits>

#if __has_include(<CoilCalcEntry.h>)
#include <CoilCalc.h>
#include <CoilCalcEntry.h>
// Set only when both library headers are there. Without it RealCoilLibrary assigns no entry
// points, CoilFaceArea takes the height unrounded and RefrigerantGlide returns 0.
#define KV_HAVE_DLLV5 1
#endif

namespace kv {

// ---------------------------------------------------------------------------------------------
// binding

CoilLibrary RealCoilLibrary()
{
    CoilLibrary lib;
#ifdef KV_HAVE_DLLV5
    lib.DLLv5 = &::DLLv5;
    lib.freeText = &::CoilCalcTaskMemFree;
#endif
    return lib;
}

// Hands out a reference to one object built on first use, so a caller that replaces an entry here
// changes it for everybody who fetches the binding afterwards.
CoilLibrary& CoilLibraryBinding()
{
    static CoilLibrary lib = RealCoilLibrary();
    return lib;
}

// A TDM1 carries the coil state itself. Any other QObject gets a hidden child that holds it,
// created on the first call and found again by name on later ones, so repeated calls return the
// same state.
CoilFormState& CoilStateOf(QObject& dataModule)
{
    if (auto* dm = qobject_cast<TDM1*>(&dataModule))
        return dm->state().Coil;
    // The struct has no Q_OBJECT macro, so qobject_cast could not tell it from a plain QObject;
    // the search below therefore uses dynamic_cast. That cast also passes over a child of another
    // type that happens to bear the same name.
    struct Holder : QObject {
        CoilFormState state;
    };
    static const char* const kName = "CoilFormState";
    for (QObject* c : dataModule.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c))
                return h->state;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    // Parenting gives the holder to the data module, which deletes it along with its other
    // children. The returned reference must not be kept longer than the module.
    h->setParent(&dataModule);
    return h->state;
}

// ---------------------------------------------------------------------------------------------
// lists

namespace {
// The English word stands in both when no text function is given and when the function returns
// nothing for the key, so a list entry is never blank for want of a translation.
QString listWord(const ListText& text, const char* key, const char* english)
{
    const QString t = text ? text(QString::fromLatin1(key)) : QString();
    return t.isEmpty() ? QString::fromLatin1(english) : t;
}
} // namespace

// The position decides how an entry is handled: 0 takes no specification, 1 to 5 take a
// concentration whose range ConcentrationRange reads out of the brackets, and 6 to 8 take a grade
// from FluidGrades. Changing a range in the text changes what CheckDuty accepts.
QStringList HeatingFluids(const ListText& text)
{
    return {listWord(text, "txt9930", "Water"),
            QStringLiteral("Ethylen glycol (10-60%)"),
            QStringLiteral("Propylen glycol (10-60%)"),
            QStringLiteral("Pekasol 50 (40-100%)"),
            QStringLiteral("Pekasol L (20-60%)"),
            QStringLiteral("Glycosol N (20-60%)"),
            QStringLiteral("Tyfoxit"),
            QStringLiteral("Tyfoxit F"),
            QStringLiteral("Hycool")};
}

// FluidCode maps these positions to library codes with gaps between them, so an entry added or
// moved here needs the same change there and in the count FluidItem searches.
QStringList Refrigerants()
{
    return {"R718", "R22", "R123", "R134a", "R152a", "R404a", "R407C", "R410A", "R507A", "R32"};
}

// The cases are positions in HeatingFluids. ReadConditions passes the position of the chosen grade
// on counted from 0, so "Tyfoxit 1.15" goes to the library as 1.
QStringList FluidGrades(int fluidItem)
{
    switch (fluidItem) {
    case 6: return {"Tyfoxit 1.10", "Tyfoxit 1.15", "Tyfoxit 1.20", "Tyfoxit 1.24"};
    case 7: return {"Tyfoxit F 20", "Tyfoxit F 30", "Tyfoxit F 40", "Tyfoxit F 50", "Tyfoxit F 60"};
    case 8: return {"Hycool 20", "Hycool 30", "Hycool 40", "Hycool 45", "Hycool 50"};
    default: return {};
    }
}

// For geometry, tubes, fins and fin spacing the code is the position plus one: "S22-10" is stored
// as 2, and itemOf turns 2 back into the text.
QStringList GeometryItems() { return {"S22-8", "S22-10", "S30-12"}; }
QStringList TubeItems() { return {"CU.28", "CU.30", "CU.35", "CU.50", "CR.50", "CR.33", "CX.36"}; }
// Leaving out CR.50 shifts the entries behind it: CR.33 is code 6 in the full list but 5 here. A
// stored tube code can only be read back with the list it was picked from, which is why
// ResultPanelTexts is handed its tube list.
QStringList SixTubeItems() { return {"CU.28", "CU.30", "CU.35", "CU.50", "CR.33", "CX.36"}; }
QStringList FinSpacingItems()
{
    return {"1,6", "1,8", "2,0", "2,1", "2,3", "2,5", "2,8", "3,0", "3,2", "3,6", "4,0", "4,2", "5,0", "5,5", "6,0"};
}
QStringList FinItems()
{
    return {"AL.10", "AL.11", "AL.12", "AL.15", "AL.18", "AP.10", "AP.12", "AP.15", "AI.10", "CU.10", "CS.10"};
}

namespace {
QStringList DiameterItems() { return {"diam.tube", "12", "16", "22", "28", "35", "42", "54", "76", "89", "def"}; }
} // namespace

// Unlike the tube and fin lists, the position is stored as it is, counted from 0. The eleven inch
// sizes take 0 to 10, the two NW sizes 11 and 12, and "NO (auto)" 13.
QStringList DesignConnectionItems()
{
    const QString in = QStringLiteral("\"");
    QStringList l;
    for (const char* s : {"5/16", "3/8", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4"})
        l << QString::fromLatin1(s) + in;
    l << QStringLiteral("NW125") << QStringLiteral("NW150") << QStringLiteral("NO (auto)");
    return l;
}
// In the direct expansion modes this field holds a diameter instead of a material.
// StoreSpecialCoil follows the same split: a diameter is stored from 0, a material from 1, so "Cu"
// becomes 1.
QStringList HeaderMaterialItems(int mode)
{
    return IsDirectExpansion(mode) ? DiameterItems() : QStringList{QStringLiteral("Cu"), QStringLiteral("Fe")};
}
QStringList ConnectionItems(int mode) { return IsDirectExpansion(mode) ? DiameterItems() : DesignConnectionItems(); }
// Stored as position plus one, which makes "Fixed" code 3, the value StoreCatalogueCoil sets.
QStringList CircuitItems() { return {"Same", "Opp.", "Fixed"}; }
QStringList HeaderConfItems() { return {"L", "T"}; }
QStringList AirItems(const ListText& text)
{
    return {listWord(text, "txt9931", "Inlet air"), QStringLiteral("Air std, density=1,225"), QStringLiteral("Air std, density=1,2")};
}

// Modes 3 and 4 are the ones BuildBatterie names CONDENSING and EVAPORATING. They run on a
// refrigerant with a single phase change temperature, while the other modes have a liquid with an
// inlet and an outlet.
bool IsDirectExpansion(int mode) { return mode == 3 || mode == 4; }

// The same code means different fluids in the two groups of modes: 4 is item 3 of the heating
// fluids but item 1 of the refrigerants (R22). Codes for refrigerants run 1, then 4 to 11, then
// 20. Zero means that no fluid is chosen or the position lies outside the list.
int FluidCode(int mode, int item)
{
    if (item < 0)
        return 0;
    if (!IsDirectExpansion(mode))
        return item <= 8 ? item + 1 : 0;
    if (item == 0)
        return 1;
    if (item <= 8)
        return item + 3;
    return item == 9 ? 20 : 0;
}

// Searches FluidCode instead of repeating its arithmetic, so the two directions cannot drift
// apart. Code 0 gives -1, since no valid position maps to it.
int FluidItem(int mode, int code)
{
    const int n = IsDirectExpansion(mode) ? 10 : 9;
    for (int i = 0; i < n; ++i)
        if (FluidCode(mode, i) == code)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// storing coils

namespace {
bool emptyOrDash(const QString& t) { return t.isEmpty() || t == QLatin1String("-"); }
// A field's number; a text beyond the range of a double is refused like one that is no number.
double number(const QString& t)
{
    const double v = kv::strToFloat(t);
    if (!std::isfinite(v))
        throw kv::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return v;
}
// With dashToo a lone dash counts as an empty field. Without it the dash is passed on to be
// converted like other text.
double numberOr(const QString& t, double fallback, bool dashToo)
{
    if (t.isEmpty() || (dashToo && t == QLatin1String("-")))
        return fallback;
    return number(t);
}
} // namespace

// Reads just the leading digits, so "4R" gives 4 and a text without leading digits gives 0. The
// limit on n stops the loop once four significant digits are read ("12345" gives 1234), which
// keeps the sum far from overflow.
int RowsOfCatalogueText(const QString& rows)
{
    const QString t = rows.trimmed();
    int n = 0, i = 0;
    while (i < t.size() && t[i].isDigit() && n < 1000)
        n = n * 10 + t[i++].digitValue();
    return n;
}

// Catalogue rows already hold library codes, so they are copied without the plus one that list
// positions need. Mode, fluid and the air and fluid temperatures are left as they stand.
void StoreCatalogueCoil(CoilFormState& s, const CatalogueCoil& row)
{
    ParametresDllv5& p = s.params;
    p.geometry = row.GEOMETRY;
    p.tubesType = row.ROWSMAT;
    p.finSpacing = row.FINSPACING;
    p.freeFinSpacing = 0;
    p.finType = row.FINMAT;
    p.turboFins = 0;
    p.headerValue1 = row.HEADER_MAT;
    p.headerValue2 = row.HEADER_TYP;
    p.circuitsType = 3;
    p.notUsedTubes = row.FREETUBES;
    p.maxAllowFluidPressureDrop = 35000;
    p.foulingFactor = 0;
    p.safetyFactor = 0;
    p.airVelocity = 0;
    p.capacity = 0;
    p.length = row.BA_L;
    p.height = row.BA_H;
    p.nRows = RowsOfCatalogueText(row.ROWS);
    p.nCircuits = row.CIRCUITS;
    p.headerConfiguration = 0;
    p.percentualDehumidification = 1;
    p.airProperties = 0;
    p.inverse = 1;
    p.checkInput = 0;
    // The flag tells a coil entered in the special panel from one out of the catalogue, so picking
    // a catalogue row has to withdraw it.
    s.specialCoilConfirmed = false;
}

void StoreSpecialCoil(CoilFormState& s, const SpecialCoilPanel& panel)
{
    // All changes go to a copy that is stored at the end. When an entry is missing or a number
    // does not convert, the exception leaves the former coil and its flag untouched.
    ParametresDllv5 p = s.params;
    // A position of -1 means nothing is selected. The air list is left out on purpose of this
    // test, since a missing choice there falls back to entry 0 below.
    for (int idx : {panel.geometry, panel.tubes, panel.finSpacing, panel.fin, panel.headerMaterial, panel.connection,
                    panel.circuits, panel.headerConf})
        if (idx < 0)
            throw SpecialCoilIncomplete();
    p.geometry = panel.geometry + 1;
    p.tubesType = panel.tubes + 1;
    p.finSpacing = panel.finSpacing + 1;
    p.freeFinSpacing = 0;
    p.finType = panel.fin + 1;
    // The offset depends on the mode already in the block, so the mode has to be set before the
    // coil is stored. Switching between the two groups afterwards would give the stored value
    // another meaning.
    p.headerValue1 = IsDirectExpansion(p.mode) ? panel.headerMaterial : panel.headerMaterial + 1;
    p.headerValue2 = panel.connection;
    p.circuitsType = panel.circuits + 1;
    p.notUsedTubes = kv::strToInt(panel.freeTubes);
    p.maxAllowFluidPressureDrop = number(panel.maxPressureDrop);
    p.foulingFactor = number(panel.foulingFactor);
    p.safetyFactor = number(panel.safetyFactor);
    p.length = number(panel.length);
    p.height = number(panel.height);
    p.nRows = number(panel.rows);
    p.nCircuits = number(panel.circuitsCount);
    p.headerConfiguration = panel.headerConf;
    p.airProperties = panel.air < 0 ? 0 : panel.air;
    p.percentualDehumidification = 1;
    s.params = p;
    s.specialCoilConfirmed = true;
}

// ---------------------------------------------------------------------------------------------
// conditions


void ReadConditions(ParametresDllv5& block, const CoilConditions& c)
{
    // Works on a copy for the same reason as StoreSpecialCoil: a field that does not convert
    // throws, and the caller's block keeps its former duty as a whole.
    ParametresDllv5 p = block;
    const int mode = p.mode;
    const bool dx = IsDirectExpansion(mode);
    // The fluid and its concentration or grade as the lists stand now.
    p.fluid = FluidCode(mode, c.fluidItem);
    // Three kinds of specification share this field: 0 for water, refrigerants and no selection, a
    // percentage for items 1 to 5, a grade position for items 6 to 8. Ethylen glycol with "30"
    // typed gives fluid 2 and specification 30. An unselected grade is refused here because -1
    // would otherwise reach the library.
    if (dx || c.fluidItem <= 0)
        p.fluidSpecification = 0;
    else if (c.fluidItem <= 5)
        p.fluidSpecification = number(c.concentration);
    else if (c.gradeIndex >= 0)
        p.fluidSpecification = c.gradeIndex;
    else
        throw kv::ConvertError(QStringLiteral("'' is not a valid grade"));

    p.amsl = numberOr(c.altitude, 0, true);
    // Typed in m³/h, stored in m³/s: 7200 becomes 2. An empty field becomes 0, which is not an
    // error here but is caught by CheckDuty as an airflow that must be positive.
    p.airFlowRate = numberOr(c.airflowM3h, 0, false) / 3600.0;
    p.airInletTemperature = numberOr(c.tAirIn, 0, true);
    // Typed in percent, stored as a fraction: 50 becomes 0.5.
    p.airInletHumidity = numberOr(c.hrAirIn, 0, false) / 100.0;
    // A fixed air outlet temperature changes the kind of calculation, and inverse records which
    // one applies. CheckDuty tests the outlet temperature only when inverse is 4, so the two must
    // be set together. Refrigerant modes ignore the field.
    if (!dx && !emptyOrDash(c.tAirOutFixed)) {
        p.airOutletTemperature = number(c.tAirOutFixed);
        p.inverse = 4;
    } else {
        p.airOutletTemperature = 0;
        p.inverse = 1;
    }
    if (!dx) {
        p.fluidInletTemperature = numberOr(c.tFluidIn, 0, true);
        // Without an outlet temperature a usual spread is assumed: in mode 1 an inlet of 80 gives
        // an outlet of 60, otherwise an inlet of 7 gives 14. The assumed value goes through the
        // same checks as a typed one.
        if (emptyOrDash(c.tFluidOut))
            p.fluidOutletTemperature = mode == 1 ? p.fluidInletTemperature - 20 : p.fluidInletTemperature + 7;
        else
            p.fluidOutletTemperature = number(c.tFluidOut);
    } else {
        p.fluidInletTemperature = 0;
        p.fluidOutletTemperature = 0;
    }
    // Cleared first so that nothing from an earlier refrigerant duty stays in the block when the
    // mode has changed.
    p.fluidSuperheating = 0;
    p.fluidSubcooling = 0;
    p.tEvaporationOrCondensation = 0;
    p.tCondensation = 0;
    // The hot gas field travels in the superheating parameter, and the field used for the fluid
    // inlet in the liquid modes supplies the condensing temperature here. Empty fields give 55, 2
    // and 40.
    if (mode == 3) {
        p.fluidSuperheating = numberOr(c.hotGas, 55, false);
        p.fluidSubcooling = numberOr(c.subcoolingCond, 2, false);
        p.tEvaporationOrCondensation = numberOr(c.tFluidIn, 40, false);
    } else if (mode == 4) {
        p.fluidSuperheating = numberOr(c.superheating, 5, false);
        p.fluidSubcooling = numberOr(c.subcoolingEvap, 3, false);
        p.tEvaporationOrCondensation = numberOr(c.tFluidIn, 5, false);
        // The one value here without a default: an empty field goes straight to the conversion,
        // because no condensing temperature can be assumed for an evaporator.
        p.tCondensation = number(c.tCondensation);
    }
    p.fluidFlowRate = 0;
    // Replaces whatever air choice was stored with the coil, so the duty is rated with entry 0 of
    // AirItems, the inlet air.
    p.airProperties = 0;
    p.Timeout = 5000;
    // The library checks its own ranges too; a refused input is never rated.
    p.checkInput = 1;
    block = p;
}

// ---------------------------------------------------------------------------------------------
// checks before the call

namespace {
// The ranges of the duty: the altitude the library's input check takes, the air a unit's
// coil meets (narrower than the library's).
constexpr double kAltitudeLo = -500, kAltitudeHi = 7000;
constexpr double kAirLo = MinAirTemperature, kAirHi = MaxAirTemperature;
} // namespace

// Length and height are in millimetres and the area in square metres: 600 by 500 gives 0.3. With a
// tube step of 25 a height of 510 counts as 500; the tiny addend keeps an exact multiple from
// losing a whole step to rounding. A missing dimension, or a height below one step, gives 0.
double CoilFaceArea(const ParametresDllv5& p)
{
    double height = p.height;
#ifdef KV_HAVE_DLLV5
    // the library rates the height in whole tube steps, rounded down
    if (const double step = ::GetTubeStep(p.geometry); step > 0)
        height = std::floor(height / step + 1e-9) * step;
#endif
    return p.length > 0 && height > 0 ? p.length * height * 1e-6 : 0;
}

double RefrigerantGlide(int fluid, double t)
{
    double glide = 0;
#ifdef KV_HAVE_DLLV5
    ::GLD(fluid, t, t, 0, 0, &glide);
#else
    (void)fluid;
    (void)t;
#endif
    // A fluid without glide, a negative value and a result that is not a number all count as no
    // glide, so the caller can subtract the value without testing it.
    if (!std::isfinite(glide) || !(glide > 0))
        return 0;
    // Rounded up to hundredths, so 0.123 becomes 0.13 and the liquid temperature CheckDuty derives
    // errs on the cold side. The small deduction keeps a value that is already whole hundredths
    // from being pushed up by one through rounding noise.
    return std::ceil(glide * 100.0 - 1e-6) / 100.0;
}

// Square metres times m/s times 3600 gives m³/h. The result is 0 when the coil has no usable area,
// which CheckDuty takes as no limit from the face.
double FaceAirflowLimit(const ParametresDllv5& p) { return CoilFaceArea(p) * MaxFaceVelocity * 3600.0; }

// Rounds down, so the figure in the message is itself within the limit. A limit of 5401.5 m³/h is
// shown as 5401; a limit of 1000 m³/h starts at 277 l/s.
long long AirflowLimitShown(double limitM3h, bool ls)
{
    if (!(limitM3h > 0))
        return 0;
    const long long m3h = (long long)std::floor(limitM3h + 1e-6);
    if (!ls)
        return m3h;
    long long l = (long long)std::floor(limitM3h / 3.6 + 1e-6);
    // The l/s figure is converted back the way the form does it, and lowered until it no longer
    // exceeds the m³/h figure. Otherwise a user who types the shown limit could land above it.
    while (l > 0 && kv::m3hFromLs(double(l)) > m3h)
        --l;
    return l;
}

// Returns the first limit exceeded, with the value found and the limit. The comparisons are
// written as "not within", so a value that is not a number counts as beyond too. Refrigerant modes
// have their own pressure drop limit and no test of the fluid velocity.
std::optional<BeyondCoil> ResultBeyondCoil(const ParametresDllv5& p)
{
    using B = BeyondCoil;
    // the rating's velocity may differ from the face velocity the form checked by its rounding
    if (!(p.r_AIRVELOCITY <= MaxFaceVelocity * 1.001))
        return B{B::AirVelocity, p.r_AIRVELOCITY, MaxFaceVelocity};
    if (!(p.r_AIRPRESSUREDROP <= MaxAirPressureDrop))
        return B{B::AirPressureDrop, p.r_AIRPRESSUREDROP, MaxAirPressureDrop};
    if (!IsDirectExpansion(p.mode)) {
        if (!(p.r_FLUIDVELOCITY <= MaxLiquidVelocity))
            return B{B::LiquidVelocity, p.r_FLUIDVELOCITY, MaxLiquidVelocity};
        if (!(p.r_FLUIDPRESSUREDROP <= MaxLiquidPressureDrop))
            return B{B::LiquidPressureDrop, p.r_FLUIDPRESSUREDROP, MaxLiquidPressureDrop};
    } else if (!(p.r_FLUIDPRESSUREDROP <= MaxRefrigerantPressureDrop)) {
        return B{B::RefrigerantPressureDrop, p.r_FLUIDPRESSUREDROP, MaxRefrigerantPressureDrop};
    }
    return std::nullopt;
}

// Takes the numbers between the last opening bracket, the dash and the percent sign: "Pekasol L
// (20-60%)" gives 20 and 60. "Water" has no bracket and gives false. The bounds may be overwritten
// even then, so use them only after true.
bool ConcentrationRange(const QString& fluidEntry, double& lo, double& hi)
{
    const int open = fluidEntry.lastIndexOf(u'(');
    const int dash = fluidEntry.indexOf(u'-', open + 1);
    const int percent = fluidEntry.indexOf(u'%', dash + 1);
    if (open < 0 || dash < 0 || percent < 0)
        return false;
    bool a = false, b = false;
    lo = fluidEntry.mid(open + 1, dash - open - 1).trimmed().toDouble(&a);
    hi = fluidEntry.mid(dash + 1, percent - dash - 1).trimmed().toDouble(&b);
    return a && b && lo <= hi;
}

// Returns the first problem in a fixed order, or nothing when the duty can be rated. Later tests
// build on earlier ones: the temperature comparisons assume an air inlet already found in range.
// The block must have been filled by ReadConditions from the same conditions, with the coil stored
// before.
std::optional<DutyProblem> CheckDuty(const ParametresDllv5& p, const CoilConditions& c, const QString& fluidEntry,
                                     const QString& airflowField, double maxAirflowM3h)
{
    using R = DutyProblem;
    // Written as a negated "inside" so that a value that is not a number is reported as outside
    // instead of slipping through.
    auto outside = [](double v, double lo, double hi) { return !(v >= lo && v <= hi); };
    const bool dx = IsDirectExpansion(p.mode);
    const bool heats = p.mode == 1 || p.mode == 3;
    const QString air = QStringLiteral("Edit4"), fluidIn = QStringLiteral("Edit6");
    if (outside(p.amsl, kAltitudeLo, kAltitudeHi))
        return R{QStringLiteral("Edit33"), R::Range, kAltitudeLo, kAltitudeHi, {}, {}};
    double lo = 0, hi = 0;
    if (!dx && c.fluidItem >= 1 && c.fluidItem <= 5 && ConcentrationRange(fluidEntry, lo, hi) &&
        outside(p.fluidSpecification, lo, hi))
        return R{QStringLiteral("Edit3"), R::Range, lo, hi, {}, {}};
    // The airflow as typed (the field takes hundredths): the way through the library's m³/s
    // and back leaves a trace above some whole figures (7203 / 3600 × 3600 is 7203.000000000001),
    // which the limit, a whole figure, would refuse.
    const double m3h = std::round(p.airFlowRate * 3600.0 * 100.0) / 100.0;
    if (!(m3h > 0))
        return R{airflowField, R::Positive, 0, 0, {}, {}};
    // The coil's face takes so much air (and the unit's limit, when the variant has one);
    // compared in the unit the user types in, with the limit as the message shows it.
    double limit = FaceAirflowLimit(p);
    // The smaller of the two limits counts: a face limit of 5400 with a unit limit of 5000 gives
    // 5000. If the face gives none, the unit's limit stands alone; if both are missing, the
    // airflow has no upper bound here.
    if (maxAirflowM3h > 0 && (!(limit > 0) || maxAirflowM3h < limit))
        limit = maxAirflowM3h;
    // The name of the field tells which unit the user types in, so the caller has to pass the
    // field that is really in use.
    const bool ls = airflowField == QLatin1String("Edit32LS");
    if (limit > 0 && (ls ? double(kv::lsFromM3h(m3h)) > double(AirflowLimitShown(limit, true))
                         : m3h > double(AirflowLimitShown(limit, false))))
        return R{airflowField, R::Limit, 0, limit, {}, {}};
    if (outside(p.airInletTemperature, kAirLo, kAirHi))
        return R{air, R::Range, kAirLo, kAirHi, {}, {}};
    // The value is tested as a fraction, but the range is reported as 0 to 100 because the field
    // shows percent.
    if (outside(p.airInletHumidity, 0, 1))
        return R{QStringLiteral("Edit5"), R::Range, 0, 100, {}, {}};
    // The fluid gives heat to the air when it heats it and takes heat from it when it cools it:
    // its inlet and outlet lie on the far side of the air inlet, the outlet between them.
    const R::Rule beyondAir = heats ? R::Above : R::Below;
    if (!dx) {
        if (heats ? !(p.fluidInletTemperature > p.airInletTemperature) : !(p.fluidInletTemperature < p.airInletTemperature))
            return R{fluidIn, beyondAir, 0, 0, air, {}};
        // With air at 20 and a heating fluid entering at 80, the outlet must lie between 20 and
        // 80. The assumed outlet can fail as well: an inlet of 35 gives 15, which is below the
        // inlet but not above the air, so the second test reports it.
        const QString fluidOut = QStringLiteral("Edit7");
        if (heats ? !(p.fluidOutletTemperature < p.fluidInletTemperature)
                  : !(p.fluidOutletTemperature > p.fluidInletTemperature))
            return R{fluidOut, heats ? R::Below : R::Above, 0, 0, fluidIn, {}};
        if (heats ? !(p.fluidOutletTemperature > p.airInletTemperature)
                  : !(p.fluidOutletTemperature < p.airInletTemperature))
            return R{fluidOut, beyondAir, 0, 0, air, {}};
        // The air can at best approach the fluid's inlet temperature. Air heated from 20 by a
        // fluid at 80 must therefore have a fixed outlet above 20 and below 80, with both ends
        // excluded.
        if (p.inverse == 4) {
            const QString out = QStringLiteral("Edit95");
            if (outside(p.airOutletTemperature, kAirLo, kAirHi))
                return R{out, R::Range, kAirLo, kAirHi, {}, {}};
            if (heats ? !(p.airOutletTemperature > p.airInletTemperature)
                      : !(p.airOutletTemperature < p.airInletTemperature))
                return R{out, beyondAir, 0, 0, air, {}};
            if (heats ? !(p.airOutletTemperature < p.fluidInletTemperature)
                      : !(p.airOutletTemperature > p.fluidInletTemperature))
                return R{out, heats ? R::Below : R::Above, 0, 0, fluidIn, {}};
        }
    } else {
        if (heats ? !(p.tEvaporationOrCondensation > p.airInletTemperature)
                  : !(p.tEvaporationOrCondensation < p.airInletTemperature))
            return R{fluidIn, beyondAir, 0, 0, air, {}};
        // The evaporated refrigerant leaves superheated, at the evaporating temperature plus the
        // superheat: only air warmer than that can heat it so far.
        const double refrigerantOut = p.tEvaporationOrCondensation + p.fluidSuperheating;
        // Evaporating at 5 with a superheat of 5 makes 10: air at 10 is refused and air at 10.1
        // passes. The small margin makes equality a refusal even when the sum carries a rounding
        // trace.
        if (p.mode == 4 && !(p.airInletTemperature > refrigerantOut + 1e-9)) {
            // The record carries the sum and the numbers behind it along with both field names, so
            // a message can show how the bound came about.
            R r{air, R::AboveSum, refrigerantOut, 0, fluidIn, QStringLiteral("Edit8")};
            r.fieldValue = p.airInletTemperature;
            r.otherValue = p.tEvaporationOrCondensation;
            r.secondValue = p.fluidSuperheating;
            return r;
        }
        if (p.mode == 4 && !(p.tCondensation > p.tEvaporationOrCondensation)) {
            R r{QStringLiteral("Edit9"), R::Above, 0, 0, fluidIn, {}};
            r.fieldValue = p.tCondensation;
            r.otherValue = p.tEvaporationOrCondensation;
            return r;
        }
        // The condensed refrigerant leaves as liquid at the condensing temperature less the
        // glide of a blend (its bubble point) and less the subcooling: only air colder than that
        // can cool it so far.
        if (p.mode == 3) {
            // Condensing at 40 with a glide of 0.5 and a subcooling of 2 leaves liquid at 37.5:
            // air at 37 passes, air at 37.5 is refused. The glide comes from the library and not
            // from a field, so it is reported in the place a range uses for its upper bound.
            const double glide = RefrigerantGlide(p.fluid, p.tEvaporationOrCondensation);
            const double liquidOut = p.tEvaporationOrCondensation - glide - p.fluidSubcooling;
            if (!(p.airInletTemperature < liquidOut - 1e-9)) {
                R r{air, R::BelowDifference, liquidOut, glide, fluidIn, QStringLiteral("Edit12")};
                r.fieldValue = p.airInletTemperature;
                r.otherValue = p.tEvaporationOrCondensation;
                r.secondValue = p.fluidSubcooling;
                return r;
            }
        }
    }
    return std::nullopt;
}

// Leads a refusal code back to the input field it concerns, using the same field names as
// CheckDuty. The airflow field is passed in because its name depends on the unit in use. An empty
// string means that no single field can be pointed at.
QString FieldOfLibraryCode(int code, int mode, const QString& airflowField)
{
    switch (code) {
    case 1: return QString::fromLatin1(mode == 1 ? "Edit7" : "Edit6"); // the colder end below freezing
    case 1005:
    case 1010:
    case 1045: return airflowField;
    case 1008: return QStringLiteral("Edit45");
    case 1009: return QStringLiteral("Edit46");
    case 1011: return QStringLiteral("Edit4");
    case 1012:
    case 1040:
    case 1046: return QStringLiteral("Edit95");
    case 1013: return QStringLiteral("Edit5");
    case 1022: return QStringLiteral("Edit33");
    case 1024: return QStringLiteral("Edit43");
    case 1026: return QStringLiteral("Edit47");
    case 1027: return QStringLiteral("Edit48");
    case 1029: return QStringLiteral("Edit3");
    case 1032: return QStringLiteral("Edit41");
    case 1033: return QStringLiteral("Edit44");
    case 1039: return QStringLiteral("Edit7");
    case 1044: return QStringLiteral("Edit6");
    case -500: return IsDirectExpansion(mode) ? QStringLiteral("Edit4") : QString();
    default: return QString();
    }
}

// ---------------------------------------------------------------------------------------------
// call

namespace {
// Copies at most 500 characters, then gives the memory back through the library's own function,
// since the library allocated it. Clearing the slot keeps the block from holding a freed pointer
// and makes a second call harmless. A null slot gives an empty text.
QString takeText(const CoilLibrary& lib, char*& slot)
{
    QString s;
    if (slot) {
        s = QString::fromLatin1(slot, int(strnlen(slot, 500)));
        if (lib.freeText)
            lib.freeText(slot);
        slot = nullptr;
    }
    return s;
}

// Covers the results that ResultPanelTexts and BuildBatterie format. A result newly shown there
// has to be added here too, or an infinite value could reach the screen. Results that are not
// shown, such as r_MAXCAPACITY, are not tested.
bool shownResultsFinite(const ParametresDllv5& p)
{
    for (double v : {p.r_AIRFLOWRATE, p.r_AIRVELOCITY, p.r_AIRINLETTEMPERATURE, p.r_AIRINLETHUMIDITY,
                     p.r_AIROUTLETTEMPERATURE, p.r_AIROUTLETHUMIDITY, p.r_AIRPRESSUREDROP, p.r_SHF,
                     p.r_CONDENSEDWATER, p.r_FLUIDINLETTEMPERATURE, p.r_FLUIDOUTLETTEMPERATURE, p.r_FLUIDSUPERHEATING,
                     p.r_FLUIDSUBCOOLING, p.r_TEVAPORATIONORCONDENSATION, p.r_FLUIDFLOWRATE, p.r_FLUIDVELOCITY,
                     p.r_FLUIDPRESSUREDROP, p.r_NOMINALCAPACITY, p.r_NROWS, p.r_NCIRCUITS, p.r_PRIMARYSURFACE,
                     p.r_SECONDARYSURFACE, p.r_VOLUME, p.r_WEIGHT, p.r_AIRPRESSURE, p.r_FLUIDMASSFLOWRATE,
                     p.r_EVAPORATIONORCONDENSATIONPRESSURE})
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

CallOutcome CallDllv5(const CoilLibrary& lib, ParametresDllv5& p)
{
    CallOutcome out;
    // Cleared before the call so that takeText afterwards frees only what this call returned, not
    // a pointer left in the block.
    p.r_CODE = nullptr;
    p.r_FLUIDNAME = nullptr;
    // The results a refusal of the library names are marked, so that a refusal before the
    // rating (which writes none) is told from one of a rating's results.
    double* const judged[] = {&p.r_AIRVELOCITY, &p.r_AIRPRESSUREDROP, &p.r_FLUIDVELOCITY, &p.r_FLUIDPRESSUREDROP};
    double before[4];
    for (int i = 0; i < 4; ++i) {
        // The former values are kept because the marks must not remain in the block: a refused
        // input should leave the previous results readable.
        before[i] = *judged[i];
        *judged[i] = std::numeric_limits<double>::quiet_NaN();
    }
    auto unmark = [&] {
        for (int i = 0; i < 4; ++i)
            if (std::isnan(*judged[i]))
                *judged[i] = before[i];
    };
    // A missing entry point is reported like a call that threw, after the marks are taken back, so
    // callers have a single failure path for both.
    if (!lib.DLLv5) {
        unmark();
        out.exception = true;
        return out;
    }
    try {
        // The arguments are matched by position, and long runs of them share a type, so two
        // swapped ones would compile without complaint. Inputs go by value, results by address.
        out.code = lib.DLLv5(
            p.mode, p.geometry, p.tubesType, p.finSpacing, p.freeFinSpacing, p.finType, p.turboFins, p.fluid,
            p.fluidSpecification, p.headerValue1, p.headerValue2, p.circuitsType, p.notUsedTubes,
            p.maxAllowFluidPressureDrop, p.amsl, p.foulingFactor, p.safetyFactor, p.airFlowRate, p.airVelocity,
            p.airInletTemperature, p.airInletHumidity, p.airOutletTemperature, p.fluidInletTemperature,
            p.fluidOutletTemperature, p.fluidSuperheating, p.fluidSubcooling, p.tEvaporationOrCondensation,
            p.fluidFlowRate, p.tCondensation, p.capacity, p.length, p.height, p.nRows, p.nCircuits,
            p.headerConfiguration, p.percentualDehumidification, &p.r_AIRFLOWRATE, &p.r_AIRVELOCITY,
            &p.r_AIRINLETTEMPERATURE, &p.r_AIRINLETHUMIDITY, &p.r_AIROUTLETTEMPERATURE, &p.r_AIROUTLETHUMIDITY,
            &p.r_AIRPRESSUREDROP, &p.r_SHF, &p.r_CONDENSEDWATER, &p.r_FLUIDINLETTEMPERATURE,
            &p.r_FLUIDOUTLETTEMPERATURE, &p.r_FLUIDSUPERHEATING, &p.r_FLUIDSUBCOOLING,
            &p.r_TEVAPORATIONORCONDENSATION, &p.r_FLUIDFLOWRATE, &p.r_FLUIDVELOCITY, &p.r_FLUIDPRESSUREDROP,
            &p.r_NOMINALCAPACITY, &p.r_MAXCAPACITY, &p.r_LENGTH, &p.r_HEIGHT, &p.r_NROWS, &p.r_NCIRCUITS,
            &p.r_PRIMARYSURFACE, &p.r_SECONDARYSURFACE, &p.r_VOLUME, &p.r_WEIGHT, &p.r_AIRPRESSURE,
            &p.r_HEADERPRESSUREDROP, &p.r_AIRMASSFLOWRATE, &p.r_FLUIDMASSFLOWRATE, &p.r_INLETWATERONAIR,
            &p.r_OUTLETWATERONAIR, &p.r_INLETVAPORFRACTION, &p.r_CODE, &p.r_FLUIDNAME,
            &p.r_EVAPORATIONORCONDENSATIONPRESSURE, p.airProperties, p.userDefinedFluidName,
            p.userDefinedFluidSpecificHeat, p.userDefinedFluidSpecificWeight, p.userDefinedFluidViscosity,
            p.userDefinedFluidConductivity, p.inverse, p.Timeout, &p.r_REYNOLDSNUMBER, &p.r_WARNINGS,
            &p.r_FLUIDSPECIFICHEAT, &p.r_FLUIDSPECIFICWEIGHT, &p.r_FLUIDVISCOSITY, &p.r_FLUIDCONDUCTIVITY,
            p.checkInput);
    } catch (...) {
        out.exception = true;
    }
    // Both texts are fetched even after a refusal or an exception, because this is also what frees
    // them.
    const QString code = takeText(lib, p.r_CODE);
    const QString name = takeText(lib, p.r_FLUIDNAME);
    // Has to be read before the marks are removed; afterwards an old velocity could not be told
    // from a new one.
    const bool rated = !std::isnan(p.r_AIRVELOCITY);
    unmark(); // what the library did not write keeps the values it had
    // Tested only on reported success, since after a refusal the block may hold former values that
    // say nothing about this call.
    if (out.code == 0 && !out.exception && !shownResultsFinite(p))
        out.notFinite = true;
    // No result beyond what a coil runs at is shown: a success with one is refused, and the
    // library's refusal of one says which.
    if (!out.exception && !out.notFinite && (out.code == 0 || (out.code == 1045 && rated)))
        out.beyond = ResultBeyondCoil(p);
    if (out.ok()) {
        out.codeText = code;
        out.fluidName = name;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// results

namespace {
QString fx(double v, int p, int d) { return kv::floatToStrFixed(v, p, d); }
// Undoes the plus one of the stored codes: value 2 gives the second entry. Zero or a code past the
// end gives an empty text.
QString itemOf(const QStringList& l, int value) { return value >= 1 && value <= l.size() ? l[value - 1] : QString(); }
} // namespace

// Builds one text per label name. Labels that do not apply to the mode get no entry at all, so
// whoever fills the panel must clear those missing from the map, or texts of an earlier mode would
// stay.
QMap<QString, QString> ResultPanelTexts(const ParametresDllv5& p, const QString& label90Text, const QString& fluidName,
                                        const QStringList& tubes, const QStringList& airItems)
{
    QMap<QString, QString> t;
    const bool dx = IsDirectExpansion(p.mode);
    const bool wet = p.mode == 2 || p.mode == 4;
    t["Label52b"] = itemOf(GeometryItems(), p.geometry);
    t["Label53b"] = fx(p.height, 8, 0);
    t["Label54b"] = fx(p.length, 8, 0);
    t["Label55b"] = itemOf(tubes, p.tubesType);
    t["Label56b"] = itemOf(FinItems(), p.finType);
    t["Label57b"] = itemOf(FinSpacingItems(), p.finSpacing);
    t["Label58b"] = fx(p.r_NROWS, 8, 0);
    t["Label59b"] = fx(p.r_NCIRCUITS, 8, 0);
    t["Label60b"] = fx(p.r_WEIGHT, 8, 2);
    t["Label61b"] = fx(p.r_PRIMARYSURFACE, 8, 2);
    t["Label62b"] = fx(p.r_SECONDARYSURFACE, 8, 2);
    t["Label63b"] = fx(p.r_VOLUME, 8, 2);
    t["Label65b"] = fx(p.amsl, 6, 0);
    t["Label66b"] = fx(p.r_AIRPRESSURE, 8, 0);
    t["Label67b"] = fx(p.safetyFactor * 100, 8, 0);
    t["Label68b"] = fx(p.foulingFactor, 8, 6);
    const int air = int(p.airProperties);
    t["Label70b"] = air >= 0 && air < airItems.size() ? airItems[air] : QString();
    t["Label90b"] = label90Text;
    t["Label72b"] = fx(p.r_NOMINALCAPACITY / 1000, 8, 2);
    // Dividing watts by 1.163 gives kcal/h: 1163 W is 1000 kcal/h, next to 1.163 kW in the label
    // above.
    t["Label72d"] = fx(p.r_NOMINALCAPACITY / 1.163, 8, 0);
    // Only the cooling and evaporating modes can take moisture out of the air, so only they show
    // the sensible part. With a ratio of 0.8 and a capacity of 10000 W that is 8 kW.
    if (wet) {
        t["Label73b"] = fx(p.r_SHF * p.r_NOMINALCAPACITY / 1000, 8, 2);
        t["Label73d"] = fx(p.r_SHF * p.r_NOMINALCAPACITY / 1.163, 8, 0);
        t["Label80b"] = fx(p.r_SHF * 100, 8, 2);
        t["Label81b"] = fx(p.r_CONDENSEDWATER * 1000, 8, 2);
    }
    // The l/s figure is derived from the rounded m³/h text, not from the raw result, so the two
    // labels agree with each other. If that text is no whole number, the l/s label stays empty.
    const QString m3h = fx(p.r_AIRFLOWRATE * 3600, 8, 0);
    t["Label75b"] = m3h;
    int whole = 0;
    t["Label75bLS"] = kv::tryStrToInt(m3h, whole) ? kv::intToStr(kv::lsFromM3h(whole)) : QString();
    t["Label76b"] = fx(p.r_AIRVELOCITY, 8, 2);
    t["Label77b"] = fx(p.r_AIRINLETTEMPERATURE, 8, 1) + " / " + fx(p.r_AIROUTLETTEMPERATURE, 8, 1);
    t["Label78b"] = fx(p.r_AIRINLETHUMIDITY * 100, 8, 1) + " / " + fx(p.r_AIROUTLETHUMIDITY * 100, 8, 1);
    t["Label79b"] = fx(p.r_AIRPRESSUREDROP, 8, 0);
    t["Label83b"] = fluidName;
    if (!dx) {
        // From m³/s to litres per hour: 0.0005 becomes 1800. Refrigerants are shown by mass
        // instead, as their volume changes with the phase.
        t["Label84b"] = fx(p.r_FLUIDFLOWRATE * 3600000, 8, 0);
        t["Label84c"] = QStringLiteral("l/h");
        t["Label86b"] = fx(p.r_FLUIDINLETTEMPERATURE, 8, 1) + " / " + fx(p.r_FLUIDOUTLETTEMPERATURE, 8, 1);
        t["Label87b"] = fx(p.r_FLUIDVELOCITY, 8, 1);
    } else {
        t["Label84b"] = fx(p.r_FLUIDMASSFLOWRATE, 8, 2);
        t["Label84c"] = QStringLiteral("kg/h");
        t["Label86b"] = fx(p.r_TEVAPORATIONORCONDENSATION, 8, 1);
        t["Label87b"] = fx(p.r_FLUIDSUBCOOLING, 8, 1);
        t["Label88b"] = fx(p.r_FLUIDSUPERHEATING, 8, 1);
        t["Label89b"] = fx(p.r_EVAPORATIONORCONDENSATIONPRESSURE, 8, 2);
    }
    t["Label85b"] = fx(p.r_FLUIDPRESSUREDROP / 1000, 8, 2);
    return t;
}

// Collects the rating as ready text, with the same scaling and decimals as the panel. Unlike the
// panel it fills every field in every mode, so the sensible capacity and the liquid temperatures
// are also written where the panel leaves them out.
Mybatterie BuildBatterie(const ParametresDllv5& p, const QString& lookupText, const QString& codeText,
                         const QString& fluidName, const QString& concentrationText, const QString& connectionText)
{
    static const char* const apps[] = {"HEATING", "COOLING", "CONDENSING", "EVAPORATING"};
    Mybatterie b;
    b.NVAltitude = fx(p.amsl, 6, 0);
    b.NVAirDebit = fx(p.r_AIRFLOWRATE * 3600, 8, 0);
    // The range test guards the array access; a mode outside 1 to 4 gives an empty application.
    b.NVapplication = p.mode >= 1 && p.mode <= 4 ? QString::fromLatin1(apps[p.mode - 1]) : QString();
    b.NVmodele = lookupText;
    b.NVLibelle = codeText;
    b.NVfluide = fluidName;
    b.NVrangs = fx(p.r_NROWS, 8, 0);
    b.NVcircuits = fx(p.r_NCIRCUITS, 8, 0);
    b.NVPuissanceTotal = fx(p.r_NOMINALCAPACITY / 1000, 8, 2);
    b.NVPuissanceSensible = fx(p.r_SHF * p.r_NOMINALCAPACITY / 1000, 8, 2);
    b.NVTAirIn = fx(p.r_AIRINLETTEMPERATURE, 8, 1);
    b.NVTAirOut = fx(p.r_AIROUTLETTEMPERATURE, 8, 1);
    b.NVHRIn = fx(p.r_AIRINLETHUMIDITY * 100, 8, 1);
    b.NVHROut = fx(p.r_AIROUTLETHUMIDITY * 100, 8, 1);
    b.NVVitesseAir = fx(p.r_AIRVELOCITY, 8, 2);
    b.NVPDCAir = fx(p.r_AIRPRESSUREDROP, 8, 0);
    b.NVEauTIn = fx(p.r_FLUIDINLETTEMPERATURE, 8, 1);
    b.NVEauTOut = fx(p.r_FLUIDOUTLETTEMPERATURE, 8, 1);
    // The number comes without its unit: kg/h for refrigerants, l/h for liquids. A reader of the
    // record has to tell them apart by NVapplication.
    b.NVEauDebit = IsDirectExpansion(p.mode) ? fx(p.r_FLUIDMASSFLOWRATE, 8, 2) : fx(p.r_FLUIDFLOWRATE * 3600000, 8, 0);
    b.NVGlycol = concentrationText.isEmpty() ? QStringLiteral("0") : concentrationText;
    b.NVPDCEau = fx(p.r_FLUIDPRESSUREDROP / 1000, 8, 2);
    b.NVEvapCondTemp = fx(p.r_TEVAPORATIONORCONDENSATION, 8, 1);
    b.NVRaccordement = connectionText;
    b.NVLiquideVolume = fx(p.r_VOLUME, 8, 2);
    return b;
}

} // namespace kv
