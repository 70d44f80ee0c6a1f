/*
 * Holds the per-size data of the exchanger and the rules and formulas that read it. ValidateInput
 * screens a record in a fixed order and guarantees a listed key and a usable width to the code
 * that runs after it. The geometry table feeds the capacity rule, the face area and the channel
 * section, while a separate table feeds the mass. A new size key therefore has to be entered in a
 * size list, in the geometry table and, unless its mass is composed from other keys, in the mass
 * table.
 */
#include "SizeTables.h"

#include "MathGuard.h"
#include "MoistAir.h"

#include <array>
#include <cmath>
#include <limits>

namespace kvg {

namespace {

// Each key in these two lists needs a row in kGeometry, because ValidateInput dereferences the
// looked-up row without a null check. 366 and 5025 are accepted for the K plate only.
constexpr std::array<int, 14> kStandardSizes{16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110};
constexpr std::array<int, 7> kKSizes{18, 25, 5025, 30, 35, 45, 366};

struct GeometryRow {
    int key;
    SizeGeometry g;
};

// The 20xx rows double the model height and the channel fraction of their base key (2062: 2 × 347
// mm and 0.9 against 0.45), but have their own capacity height and pack deduction.
constexpr std::array<GeometryRow, 16> kGeometry{{
    {16, {81, 81, 155, 10, 0.45}},
    {18, {93, 93, 172, 10, 0.45}},
    {25, {134, 134, 230, 0, 0.45}},
    {30, {163, 163, 271, 0, 0.45}},
    {35, {193, 193, 312, 0, 0.45}},
    {45, {249, 249, 394, 0, 0.45}},
    {62, {347, 347, 534, 0, 0.45}},
    {80, {447, 447, 674, 5, 0.45}},
    {95, {547, 547, 815, 5, 0.45}},
    {110, {647, 647, 957, 5, 0.45}},
    {366, {178, 178, 366, 10, 0.45}},
    {5025, {134, 134, 230, 0, 0.45}},
    {2062, {740, 2 * 347, 534, 3, 0.9}},
    {2080, {942, 2 * 447, 674, 8, 0.9}},
    {2095, {1144, 2 * 547, 815, 8, 0.9}},
    {2110, {1344, 2 * 647, 957, 8, 0.9}},
}};

struct MassRow {
    int key;
    double foilArea; // m² per plate
    double endPlate; // m²
    double frame;    // mm
};

// The 20xx keys have no row, since ExchangerMass builds them from the rows of 62, 80, 95 and 110.
constexpr std::array<MassRow, 12> kMass{{
    {16, 0.04957, 0.05381, 377},
    {18, 0.05634, 0.06037, 394},
    {25, 0.0825, 0.0895, 333},
    {30, 0.1034, 0.1108, 362},
    {35, 0.1233, 0.1337, 391},
    {45, 0.1758, 0.1847, 449},
    {62, 0.27, 0.2836, 548},
    {80, 0.406, 0.327, 661},
    {95, 0.55, 0.394, 761},
    {110, 0.713, 0.46, 861},
    {366, 0.1025, 0.1025, 366},
    {5025, 0.0825, 0, 0},
}};

bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; } // false for NaN

// The finiteness test is needed because trunc(infinity) equals infinity.
bool IsWholeNumber(double v) { return std::isfinite(v) && std::trunc(v) == v; }

// Actual volume flow of one side above the face capacity of the width (5.5 m/s).
bool AboveCapacity(double patm, double t, double rh, double flow, double width, double capacityHeight)
{
    try {
        const double v = StandardToVolumeFlow(patm, HumidityRatio(t, rh, patm), t, flow);
        // Width 1000 mm and height 249 mm (key 45) give 1.0 × 0.249 × 3600 × 5.5 = 4930.2 m³/h.
        const double capacity = width / 1000.0 * capacityHeight / 1000.0 * 3600.0 * 5.5;
        return v > capacity;
    } catch (const MathError&) {
        return true; // a flow too large to be represented is above any capacity
    }
}

} // namespace

// The comparison is exact, so 62.5 and NaN match nothing, and an unknown plate type accepts no
// key.
bool IsListedSize(double key, int plateType)
{
    if (plateType == kKPlate) {
        for (int k : kKSizes)
            if (key == k) return true;
    } else if (plateType == kStandardPlate) {
        for (int k : kStandardSizes)
            if (key == k) return true;
    }
    return false;
}

const SizeGeometry* GeometryOf(int key)
{
    for (const auto& row : kGeometry)
        if (row.key == key) return &row.g;
    return nullptr;
}

// A pack is at most 500 mm wide: 500 gives 1 pack, 501 gives 2 and 1700 gives 4.
double PackCount(double width) { return std::ceil(width / 500.0); }

// A 500 mm pack gives 498 / 2.1 = 237.1, rounded up to 238 plates.
double PlatesPerPack(double packWidth) { return std::ceil((packWidth - 2.0) / 2.1); }

double FaceArea(int key, int width)
{
    const SizeGeometry* g = GeometryOf(key);
    const double h = g ? g->modelHeight : 0.0;
    return width / 1000.0 * h / 1000.0;
}

double ChannelSection(int key, int width)
{
    const SizeGeometry* g = GeometryOf(key);
    if (!g) return 0.0;
    // The deduction applies once per pack. Key 80 at 1000 mm has 2 packs, so 990 mm remain and the
    // section is 0.99 × 0.45 × 0.674 = 0.300 m².
    const double channelWidth = width - g->widthPerPack * PackCount(width);
    return channelWidth / 1000.0 * g->channelFraction * g->channelHeight / 1000.0;
}

void ValidateInput(const double* in, int plateType, std::uint8_t& state)
{
    const double patm = in[kInPatm];
    const double debitExt = in[kInDebitExt];
    const double debitInt = in[kInDebitInt];
    if (!InRange(patm, 600.0, 1100.0)) {
        state = kStatePressure;
        return;
    }
    // The negated form sends NaN to this state too; a plain "< 0" would let it through.
    if (!(debitExt >= 0.0) || !(debitInt >= 0.0)) {
        state = kStateNegativeFlow;
        return;
    }
    if (!InRange(in[kInTExt], -30.0, 80.0) || !InRange(in[kInTInt], -30.0, 80.0)) {
        state = kStateTemperature;
        return;
    }
    if (!InRange(in[kInHRExt], 0.0, 100.0) || !InRange(in[kInHRInt], 0.0, 100.0)) {
        state = kStateHumidity;
        return;
    }
    // The zero test must come first to keep the division from running. Zero flow on side 1 gives a
    // ratio of 0 and ends in the same state.
    if (debitInt == 0.0 || !InRange(debitExt / debitInt, 0.5, 2.0)) {
        state = kStateFlowRatio;
        return;
    }
    const double gs = in[kInGS];
    if (!IsWholeNumber(gs) || !IsListedSize(gs, plateType)) {
        state = kStateSize;
        return;
    }
    // The model holds the width as a 32-bit whole number.
    const double width = in[kInLargeur];
    // The upper bound protects the cast to a 32-bit width in RateExchanger.
    if (!IsWholeNumber(width) || !(width >= 100.0) || width > std::numeric_limits<std::int32_t>::max()) {
        state = kStateWidth;
        return;
    }
    // The size rule above has to run first: a listed key has a geometry row, so the pointer is not
    // null here.
    const double h = GeometryOf(static_cast<int>(gs))->capacityHeight;
    if (AboveCapacity(patm, in[kInTExt], in[kInHRExt], debitExt, width, h)
        || AboveCapacity(patm, in[kInTInt], in[kInHRInt], debitInt, width, h)) {
        state = kStateCapacity;
        return;
    }
}

// Takes a base limit per key, scales it for the K plate, then raises it to a minimum. Standard key
// 30 goes from 130 to 182; K key 5025 goes from 120 to 168 and then to 191.
int PressureDropLimit(int key, int plateType)
{
    double limit;
    switch (key) {
    case 30: limit = 130; break;
    case 35: limit = 145; break;
    case 366: limit = 145; break;
    case 45: limit = 150; break;
    case 62: limit = 170; break;
    case 2030: limit = 170; break;
    case 80: limit = 200; break;
    case 95: limit = 260; break;
    case 110: limit = 280; break;
    case 2035: limit = 185; break;
    case 2045: limit = 190; break;
    case 2062: limit = 220; break;
    case 2080: limit = 250; break;
    case 2095: limit = 310; break;
    case 2110: limit = 330; break;
    default: limit = 120; break;
    }
    if (plateType == kKPlate) limit = roundHalfEven(limit * 1.4);
    double minimum = 0;
    switch (key) {
    case 16: case 18: case 25: case 30: case 35: case 45:
    case 2016: case 2018: case 2025: case 2030: case 2035: case 2045:
        minimum = 182; break;
    case 62: case 80: case 2062: case 2080: minimum = 228; break;
    case 95: case 110: case 2095: case 2110: minimum = 273; break;
    case 5025: minimum = 191; break;
    default: break;
    }
    if (limit < minimum) limit = minimum;
    // Has to follow the minimum step: standard key 45 would otherwise end at 182, while the K
    // plate keeps 150 × 1.4 = 210.
    if (plateType == kStandardPlate && key == 45) limit = 220;
    return static_cast<int>(limit);
}

double CrossPackMass(int k, double width, double pitch)
{
    double divisor;
    switch (k) {
    case 200: divisor = 600; break;
    case 300: divisor = 700; break;
    case 390: case 400: case 500: case 750: divisor = 800; break;
    case 1000: divisor = 1000; break;
    default: divisor = 900; break;
    }
    // The width is split into equal packs no wider than the divisor. For k = 390 and 1000 mm that
    // is 2 packs of 500 mm, each with (500 - 4) / 5.15 = 96.3, so 96 plates.
    const double m = std::ceil(width / divisor);
    const double r = width / m;
    const double p = k >= 500 ? roundHalfEven((r - 40.0) / (pitch + 0.15)) : roundHalfEven((r - 4.0) / (pitch + 0.15));
    const double kk = k;
    const double endPlate = k >= 400 ? std::pow((kk + 54.0) / 1000.0, 2) * 2.7 * 1.5
                                     : std::pow((kk + 22.0) / 1000.0, 2) * 2.7;
    const double profile = k >= 400 ? (r + 41.0) * 0.048 / 1000.0 * 2.7 * 1.5 : (r + 42.0) * 0.032 / 1000.0 * 2.7;
    double area;
    if (k == 390) area = 0.166;
    else if (k == 200) area = 0.212 * 0.198;
    else if (k == 300) area = 0.314 * 0.298;
    else area = kk / 1000.0 * (kk + 15.0) / 1000.0;
    const double plate = area * 2.7 * 0.15;
    const double frame = k >= 400 ? std::pow(kk / 1000.0, 2) * 2.0 * 0.4 + r / 1000.0 * 4.0 * 0.3
                                  : std::pow(kk / 1000.0, 2) * 2.0 * 0.54 + r / 1000.0 * 4.0 * 0.15;
    return (2.0 * endPlate + 4.0 * profile + p * plate + frame) * m;
}

// A 20xx key is two exchangers of its base key plus two cross packs and a frame term. The
// recursion is one level deep, because the base keys fall through to the table part.
double ExchangerMass(int key, double width, int plateType)
{
    const double frame = 2.0 * 1.5 * 2.7;
    switch (key) {
    case 2062:
        return 2.0 * ExchangerMass(62, width, plateType) + 2.0 * CrossPackMass(390, width, 5.0) + 0.944 * 0.944 * frame;
    case 2080:
        return 2.0 * ExchangerMass(80, width, plateType) + 2.0 * CrossPackMass(500, width, 14.0) + 1.15 * 1.15 * frame;
    case 2095:
        return 2.0 * ExchangerMass(95, width, plateType) + 2.0 * CrossPackMass(600, width, 14.0) + 1.344 * 1.344 * frame;
    case 2110:
        return 2.0 * ExchangerMass(110, width, plateType) + 2.0 * CrossPackMass(700, width, 14.0) + 1.55 * 1.55 * frame;
    default:
        break;
    }
    MassRow row{key, 0, 0, 0};
    for (const auto& r : kMass)
        if (r.key == key) row = r;
    const double n = PackCount(width);
    const double packWidth = width / n;
    const double plates = PlatesPerPack(packWidth);
    const double foil = plateType == kKPlate ? plates * row.foilArea * 0.14 / 1000.0 * 1380.0
                                             : plates * row.foilArea * 0.1 / 1000.0 * 2700.0;
    // Keys above 5000 count the foil alone; the terms below would still add mass for their zero
    // table entries, through the pack width and the constant 2172.
    if (key > 5000) return n * foil;
    const double pack = foil + 2.0 * row.endPlate / 1000.0 * 2700.0
        + (packWidth + 50.0) * 0.07 / 1000.0 / 1000.0 * 2700.0
        + (packWidth + 50.0) * 0.54 / 1000.0 / 1000.0 * 2700.0
        + (4.0 * row.frame + 2172.0) / 100.0 * 3.73 / 1000.0
        + packWidth / 100.0 * 384.0 / 1000.0;
    return n * pack;
}

} // namespace kvg
