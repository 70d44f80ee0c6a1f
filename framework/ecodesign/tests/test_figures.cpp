// The Ecodesign figures at the operating point: bonus, filter correction, limit, SFPint and
// the verdict, with the worked values of the compliance page and the unavailable cases.

#include <EcodesignFigures.h>

#include <gtest/gtest.h>

#include <limits>

using namespace kv::eco;

TEST(EcodesignFigures, EfficiencyBonusHasNoLowerBound)
{
    EXPECT_EQ(WholeText(EfficiencyBonus(78)), "150");
    EXPECT_EQ(WholeText(EfficiencyBonus(73)), "0");
    EXPECT_EQ(WholeText(EfficiencyBonus(72)), "-30");
    EXPECT_EQ(WholeText(EfficiencyBonus(0)), "-2190");
    EXPECT_EQ(WholeText(EfficiencyBonus(86)), "390");
}

struct FilterCase {
    const char *supply, *extract;
    int f;
};
class FilterCorrectionCases : public ::testing::TestWithParam<FilterCase> {};
TEST_P(FilterCorrectionCases, ExactClasses)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(FilterCorrection(QString::fromLatin1(c.supply), QString::fromLatin1(c.extract)), c.f);
}
INSTANTIATE_TEST_SUITE_P(Table, FilterCorrectionCases,
                         ::testing::Values(FilterCase{"F7", "M5", 0}, FilterCase{"F7", "G4", 150},
                                           FilterCase{"G4", "G4", 340}, FilterCase{"M5", "M5", 190},
                                           FilterCase{"G4", "F7", 0}, FilterCase{"f7", "g4", 0},
                                           FilterCase{"", "", 0}, FilterCase{"F9", "F7", 0}));

TEST(EcodesignFigures, LimitBelowAndAboveTwoCubicMetresPerSecond)
{
    EXPECT_DOUBLE_EQ(SfpIntLimit(150, 0, 3600), 1100);
    EXPECT_DOUBLE_EQ(SfpIntLimit(150, 0, 9000), 950);
    // 7200 m³/h still takes the first formula; both give the same value there.
    EXPECT_DOUBLE_EQ(SfpIntLimit(0, 0, 7200), 800);
    EXPECT_DOUBLE_EQ(SfpIntLimit(0, 0, 7201), 800);
    EXPECT_DOUBLE_EQ(SfpIntLimit(-30, 150, 7200), 1100 - 30 - 300 - 150);
    EXPECT_DOUBLE_EQ(SfpIntLimit(100, 340, 1800), 100 + 1100 - 75 - 340);
}

SfpIntInputs workedExample()
{
    SfpIntInputs in;
    in.debitExt = in.debitInt = 1000;
    in.dpExchSupply = in.dpExchExtract = 100;
    in.dpFilterSupply = in.dpFilterExtract = 50;
    in.pExtSupply = in.pExtExtract = 200;
    in.powerSupply = in.powerExtract = 300;
    return in;
}

TEST(EcodesignFigures, SfpIntWorkedExample)
{
    const Figure f = SfpInt(workedExample());
    ASSERT_TRUE(f.ok);
    // η = 1000 × 350 / (300 × 3600) = 0,324 on each side; 2 × 150 / 0,324 = 926.
    EXPECT_EQ(WholeText(f), "926");
    EXPECT_NEAR(f.value, 2 * 150 / (1000.0 * 350 / (300.0 * 3600)), 1e-9);
}

TEST(EcodesignFigures, SfpIntIsUnavailableWithoutAPowerOrAnEfficiency)
{
    SfpIntInputs in = workedExample();
    in.powerExtract = 0;
    EXPECT_FALSE(SfpInt(in).ok);
    EXPECT_EQ(WholeText(SfpInt(in)), "-");
    in = workedExample();
    in.pExtSupply = -150; // no pressure across the supply fan: efficiency 0
    EXPECT_FALSE(SfpInt(in).ok);
    in = workedExample();
    in.debitInt = 0;
    EXPECT_FALSE(SfpInt(in).ok);
}

ComplianceInputs pageInputs(double eta, double sfp, double q)
{
    ComplianceInputs in;
    in.etaT = Figure::of(eta);
    in.sfpInt = Figure::of(sfp);
    in.airflow = Figure::of(q);
    in.filterSupply = QStringLiteral("F7");
    in.filterExtract = QStringLiteral("M5");
    return in;
}

TEST(EcodesignCompliance, WorkedExampleIsCompliant)
{
    const ComplianceFigures f = Compliance(pageInputs(78, 926, 3600));
    EXPECT_EQ(f.etaT, "78");
    EXPECT_EQ(f.etaMin, "73");
    EXPECT_EQ(f.bonus, "150");
    EXPECT_EQ(f.filter, "0");
    EXPECT_EQ(f.sfpInt, "926");
    EXPECT_EQ(f.limit, "1100");
    ASSERT_TRUE(f.compliant.has_value());
    EXPECT_TRUE(*f.compliant);
    EXPECT_EQ(Compliance(pageInputs(78, 926, 9000)).limit, "950");
}

struct VerdictCase {
    double eta, sfp, q;
    const char* limit;
    bool compliant;
};
class VerdictCases : public ::testing::TestWithParam<VerdictCase> {};
TEST_P(VerdictCases, OnTheWholeNumbers)
{
    const VerdictCase& c = GetParam();
    const ComplianceFigures f = Compliance(pageInputs(c.eta, c.sfp, c.q));
    EXPECT_EQ(f.limit, QString::fromLatin1(c.limit));
    ASSERT_TRUE(f.compliant.has_value());
    EXPECT_EQ(*f.compliant, c.compliant);
}
INSTANTIATE_TEST_SUITE_P(
    Table, VerdictCases,
    ::testing::Values(VerdictCase{78, 1100, 3600, "1100", true},     // equal to the limit
                      VerdictCase{78, 1100.4, 3600, "1100", true},   // rounds to the limit
                      VerdictCase{78, 1100.5, 3600, "1100", false},  // rounds above it
                      VerdictCase{78, 951, 9000, "950", false},
                      VerdictCase{72, 760, 3600, "920", true},       // negative bonus lowers the limit
                      VerdictCase{86.4, 1300, 3600, "1340", true},   // ηt printed 86: E 390
                      VerdictCase{78.5, 1131, 3600, "1130", false})); // ηt printed 79: E 180

TEST(EcodesignCompliance, MissingEfficiencyPrintsDashesAndNoVerdict)
{
    ComplianceInputs in = pageInputs(78, 926, 3600);
    in.etaT = Figure::none();
    const ComplianceFigures f = Compliance(in);
    EXPECT_EQ(f.etaT, "-");
    EXPECT_EQ(f.bonus, "-");
    EXPECT_EQ(f.limit, "-");
    EXPECT_EQ(f.sfpInt, "926");
    EXPECT_EQ(f.filter, "0");
    EXPECT_FALSE(f.compliant.has_value());
}

TEST(EcodesignCompliance, MissingSfpIntPrintsDashAndNoVerdict)
{
    ComplianceInputs in = pageInputs(78, 926, 3600);
    in.sfpInt = Figure::none();
    const ComplianceFigures f = Compliance(in);
    EXPECT_EQ(f.sfpInt, "-");
    EXPECT_EQ(f.limit, "1100");
    EXPECT_FALSE(f.compliant.has_value());
    in = pageInputs(78, 926, 3600);
    in.airflow = Figure::none();
    EXPECT_EQ(Compliance(in).limit, "-");
    EXPECT_FALSE(Compliance(in).compliant.has_value());
}

TEST(EcodesignFigures, NonFiniteValuesAreUnavailable)
{
    EXPECT_FALSE(Figure::of(std::numeric_limits<double>::infinity()).ok);
    EXPECT_FALSE(Figure::of(std::numeric_limits<double>::quiet_NaN()).ok);
    EXPECT_TRUE(Figure::of(0).ok);
}

struct PresetCase {
    const char* text;
    bool value;
};
class PresetCases : public ::testing::TestWithParam<PresetCase> {};
TEST_P(PresetCases, ReadAsBoolean)
{
    EXPECT_EQ(PresetBool(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(
    Table, PresetCases,
    ::testing::Values(PresetCase{"True", true}, PresetCase{"TRUE", true}, PresetCase{"true", true},
                      PresetCase{" True ", true}, PresetCase{"False", false}, PresetCase{"fAlSe", false},
                      PresetCase{"1", true}, PresetCase{"-1", true}, PresetCase{"2,5", true},
                      PresetCase{"0", false}, PresetCase{"0,0", false}, PresetCase{"", false},
                      PresetCase{"yes", false}, PresetCase{"1.0", false}, PresetCase{"Vrai", false}));
