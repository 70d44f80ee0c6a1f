// Input rules, size lists, geometry, pressure-drop limits and masses.
#include "MoistAir.h"
#include "SizeTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace kvg;

namespace {

struct Input {
    double v[kInputSize] = {1013, 1000, 0, 80, 1000, 22, 40, 30, 1000};
};

std::uint8_t Validate(const Input& in, int plateType = kStandardPlate)
{
    std::uint8_t state = 0;
    ValidateInput(in.v, plateType, state);
    return state;
}

struct RuleCase {
    const char* name;
    int pos;
    double value;
    int expected;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(ValidateInput, ValidInputLeavesStateUntouched)
{
    std::uint8_t state = 0;
    ValidateInput(Input{}.v, kStandardPlate, state);
    EXPECT_EQ(state, 0);
    state = 42; // callers set it to 0 first; a passing input does not write it
    ValidateInput(Input{}.v, kStandardPlate, state);
    EXPECT_EQ(state, 42);
}

TEST(ValidateInput, EachRuleAndItsBoundaries)
{
    const std::vector<RuleCase> cases = {
        {"Patm 600 passes", kInPatm, 600, 0},
        {"Patm 1100 passes", kInPatm, 1100, 0},
        {"Patm 599.99", kInPatm, 599.99, 1},
        {"Patm 1100.01", kInPatm, 1100.01, 1},
        {"Patm NaN", kInPatm, kNaN, 1},
        {"DebitExt negative", kInDebitExt, -1, 2},
        {"DebitInt negative", kInDebitInt, -0.001, 2},
        {"DebitExt NaN", kInDebitExt, kNaN, 2},
        {"TExt -30 passes", kInTExt, -30, 0},
        {"TExt -30.01", kInTExt, -30.01, 3},
        {"TInt 80 passes", kInTInt, 80, 0},
        {"TInt 80.5", kInTInt, 80.5, 3},
        {"TInt NaN", kInTInt, kNaN, 3},
        {"HRExt 0 passes", kInHRExt, 0, 0},
        {"HRExt 100.1", kInHRExt, 100.1, 4},
        {"HRInt -1", kInHRInt, -1, 4},
        {"DebitExt 2 x DebitInt passes", kInDebitExt, 2000, 0},
        {"DebitExt slightly above 2 x", kInDebitExt, 2000.001, 5},
        {"DebitExt 0.5 x DebitInt passes", kInDebitExt, 500, 0},
        {"DebitExt below 0.5 x", kInDebitExt, 499.99, 5},
        {"DebitInt 0", kInDebitInt, 0, 5},
        {"DebitExt infinite", kInDebitExt, kInf, 5},
        {"GS 62.5", kInGS, 62.5, 6},
        {"GS 40", kInGS, 40, 6},
        {"GS 366 is a K size", kInGS, 366, 6},
        {"GS infinite", kInGS, kInf, 6},
        {"GS NaN", kInGS, kNaN, 6},
        {"LARGEUR 100.0 passes", kInLargeur, 100.0, 0},
        {"LARGEUR 100.5", kInLargeur, 100.5, 7},
        {"LARGEUR 99", kInLargeur, 99, 7},
        {"LARGEUR infinite", kInLargeur, kInf, 7},
        {"LARGEUR beyond 32 bits", kInLargeur, 3e9, 7},
    };
    for (const auto& c : cases) {
        Input in;
        in.v[c.pos] = c.value;
        if (c.pos == kInLargeur && c.value == 100.0) {
            in.v[kInDebitExt] = in.v[kInDebitInt] = 200; // within the capacity of 100 mm
        }
        EXPECT_EQ(Validate(in), c.expected) << c.name;
    }
}

TEST(ValidateInput, FirstFailingRuleDecides)
{
    Input in;
    in.v[kInPatm] = 500;
    in.v[kInDebitExt] = -1;
    in.v[kInGS] = 40;
    EXPECT_EQ(Validate(in), 1);
    in.v[kInPatm] = 1013;
    EXPECT_EQ(Validate(in), 2);
    in.v[kInDebitExt] = 1000;
    in.v[kInTInt] = 90;
    in.v[kInHRExt] = 120;
    EXPECT_EQ(Validate(in), 3);
    in.v[kInTInt] = 20;
    EXPECT_EQ(Validate(in), 4);
    in.v[kInHRExt] = 50;
    EXPECT_EQ(Validate(in), 6);
}

TEST(ValidateInput, SizeListsPerPlateType)
{
    Input in;
    in.v[kInGS] = 366;
    EXPECT_EQ(Validate(in, kKPlate), 0);
    EXPECT_EQ(Validate(in, kStandardPlate), 6);
    in.v[kInGS] = 2062;
    EXPECT_EQ(Validate(in, kStandardPlate), 0);
    EXPECT_EQ(Validate(in, kKPlate), 6);
    in.v[kInGS] = 40;
    EXPECT_EQ(Validate(in, kStandardPlate), 6);
    EXPECT_EQ(Validate(in, kKPlate), 6);

    for (int k : {16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110}) EXPECT_TRUE(IsListedSize(k, 1)) << k;
    for (int k : {18, 25, 5025, 30, 35, 45, 366}) EXPECT_TRUE(IsListedSize(k, 2)) << k;
    for (int k : {16, 62, 80, 95, 110, 2062}) EXPECT_FALSE(IsListedSize(k, 2)) << k;
    for (int k : {366, 5025, 0, 20, 2016}) EXPECT_FALSE(IsListedSize(k, 1)) << k;
}

TEST(ValidateInput, CapacityAtFaceVelocityOfFiveAndAHalf)
{
    // Key 30, width 1000: capacity 1 x 0.163 x 3600 x 5.5 = 3227.4 m³/h of actual flow.
    // At the reference state the actual flow equals the given flow.
    Input in;
    in.v[kInTExt] = in.v[kInTInt] = 20;
    in.v[kInHRExt] = in.v[kInHRInt] = 50;
    in.v[kInPatm] = 1013;
    const double capacity = 1000.0 / 1000.0 * 163.0 / 1000.0 * 3600.0 * 5.5;
    in.v[kInDebitExt] = in.v[kInDebitInt] = capacity * 0.9999;
    EXPECT_EQ(Validate(in), 0);
    in.v[kInDebitInt] = capacity * 1.0001;
    EXPECT_EQ(Validate(in), 11);
    // The extract side is checked too, and the actual flow counts: warm thin air is larger.
    in.v[kInDebitExt] = in.v[kInDebitInt] = capacity * 0.97;
    EXPECT_EQ(Validate(in), 0);
    in.v[kInTInt] = 60;
    EXPECT_EQ(Validate(in), 11);
    // A flow too large to be represented is beyond the capacity, not a fault.
    in.v[kInTInt] = 20;
    in.v[kInLargeur] = 2147483647;
    in.v[kInDebitExt] = in.v[kInDebitInt] = 1.7e308;
    EXPECT_EQ(Validate(in), 11);
}

TEST(PressureDropLimit, TableOfBothPlateTypes)
{
    const int keys1[] = {16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110};
    const int limits1[] = {182, 182, 182, 182, 182, 220, 228, 228, 273, 280, 228, 250, 310, 330};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(PressureDropLimit(keys1[i], kStandardPlate), limits1[i]) << keys1[i];
    const int keys2[] = {18, 25, 30, 35, 45, 366, 5025};
    const int limits2[] = {182, 182, 182, 203, 210, 203, 191};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PressureDropLimit(keys2[i], kKPlate), limits2[i]) << keys2[i];
}

TEST(ExchangerMass, WorkedValues)
{
    EXPECT_NEAR(ExchangerMass(30, 1000, kStandardPlate), 20.407, 0.0005);
    EXPECT_NEAR(ExchangerMass(2062, 1000, kStandardPlate), 126.788, 0.0005);
}

TEST(ExchangerMass, PackFormulaByHand)
{
    // Key 45, K plate, width 700: two packs of 350 mm, ceil(348 / 2.1) = 166 plates each.
    const double m = 350, n = 166;
    const double foil = n * 0.1758 * 0.14 / 1000 * 1380;
    const double pack = foil + 2 * 0.1847 / 1000 * 2700 + (m + 50) * 0.07 / 1e6 * 2700 + (m + 50) * 0.54 / 1e6 * 2700
        + (4 * 449 + 2172) / 100.0 * 3.73 / 1000 + m / 100 * 384 / 1000;
    EXPECT_NEAR(ExchangerMass(45, 700, kKPlate), 2 * pack, 1e-9);
    // Keys above 5000 weigh their foils only.
    EXPECT_NEAR(ExchangerMass(5025, 700, kKPlate), 2 * 166 * 0.0825 * 0.14 / 1000 * 1380, 1e-9);
    // A key without a row still gets the profiles and frames of its packs.
    EXPECT_GT(ExchangerMass(40, 700, kStandardPlate), 0.0);
}

TEST(ExchangerMass, CrossPackByHand)
{
    // k = 390, width 1000, pitch 5: divisor 800, so two packs of 500 mm.
    const double r = 500;
    const double p = std::round((r - 4) / 5.15); // 96.3 -> 96
    const double e = std::pow(0.412, 2) * 2.7;
    const double f = (r + 42) * 0.032 / 1000 * 2.7;
    const double plate = 0.166 * 2.7 * 0.15;
    const double a = 0.39 * 0.39 * 2 * 0.54 + r / 1000 * 4 * 0.15;
    EXPECT_NEAR(CrossPackMass(390, 1000, 5.0), (2 * e + 4 * f + p * plate + a) * 2, 1e-12);
    // k = 600 (divisor 900): two packs of 500 mm, plates (500 - 40) / 14.15 = 32.5 -> 33.
    const double r6 = 500.0;
    const double p6 = std::round((r6 - 40) / 14.15);
    const double e6 = std::pow(0.654, 2) * 2.7 * 1.5;
    const double f6 = (r6 + 41) * 0.048 / 1000 * 2.7 * 1.5;
    const double plate6 = 0.6 * 0.615 * 2.7 * 0.15;
    const double a6 = 0.36 * 2 * 0.4 + r6 / 1000 * 4 * 0.3;
    EXPECT_NEAR(CrossPackMass(600, 1000, 14.0), (2 * e6 + 4 * f6 + p6 * plate6 + a6) * 2, 1e-12);
}

TEST(SizeTables, PackCountStepsAt500)
{
    EXPECT_EQ(PackCount(500), 1);
    EXPECT_EQ(PackCount(501), 2);
    EXPECT_EQ(PackCount(1000), 2);
    EXPECT_EQ(PackCount(1001), 3);
    // The mass and, for keys with a width deduction, the channel steps with the pack count.
    EXPECT_NEAR(ExchangerMass(30, 500, kStandardPlate) * 2, ExchangerMass(30, 1000, kStandardPlate), 1e-9);
    // A second pack at 501 mm brings its own end plates (2 x 0.1108 m² at 2.7 kg/m² per mm) and frame.
    EXPECT_GT(ExchangerMass(30, 501, kStandardPlate) - ExchangerMass(30, 500, kStandardPlate), 2 * 0.1108 * 2.7);
    for (int k : {16, 18, 80, 95, 110, 366, 2062, 2080, 2095, 2110}) {
        const SizeGeometry* g = GeometryOf(k);
        ASSERT_NE(g, nullptr);
        const double perMm = g->channelFraction * g->channelHeight / 1e6;
        EXPECT_NEAR(ChannelSection(k, 500), (500 - g->widthPerPack) * perMm, 1e-12) << k;
        EXPECT_NEAR(ChannelSection(k, 501), (501 - 2 * g->widthPerPack) * perMm, 1e-12) << k;
        EXPECT_GT(g->widthPerPack, 0) << k;
    }
    for (int k : {25, 30, 35, 45, 62, 5025}) EXPECT_NEAR(ChannelSection(k, 501), 501 * GeometryOf(k)->channelFraction * GeometryOf(k)->channelHeight / 1e6, 1e-12) << k;
}

TEST(SizeTables, GeometryRows)
{
    // Key 62 uses a channel height of 534 mm; doubled keys have twice the model face height.
    EXPECT_EQ(GeometryOf(62)->channelHeight, 534);
    EXPECT_NEAR(FaceArea(2062, 1000), 2 * FaceArea(62, 1000), 1e-12);
    EXPECT_EQ(GeometryOf(2062)->capacityHeight, 740);
    EXPECT_NEAR(ChannelSection(2110, 1000), (1000 - 8 * 2) / 1000.0 * 0.9 * 0.957, 1e-12);
    EXPECT_EQ(GeometryOf(40), nullptr);
}
