// The Ecodesign figures at the operating point: bonus, filter correction, limit, SFPint and
// the verdict, with the worked values of the compliance page and the unavailable cases.

#include <EcodesignFigures.h>
#include <KvNumber.h>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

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
TEST_P(FilterCorrectionCases, ExactClassesWithTheValuesOf2018)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(FilterCorrection(QString::fromUtf8(c.supply), QString::fromUtf8(c.extract)), c.f)
        << c.supply << "/" << c.extract;
}
INSTANTIATE_TEST_SUITE_P(Table, FilterCorrectionCases,
                         ::testing::Values(FilterCase{"F7", "M5", 0}, FilterCase{"F7", "G4", 160},
                                           FilterCase{"G4", "G4", 360}, FilterCase{"M5", "M5", 200},
                                           FilterCase{"G4", "F7", 0}, FilterCase{"F9", "F7", 0},
                                           FilterCase{"F7", "F7", 0}, FilterCase{"E11", "M6", 0},
                                           // any other pair, empty and unknown classes among them: 0
                                           FilterCase{"", "", 0}, FilterCase{"F7", "", 0}, FilterCase{"", "G4", 0},
                                           FilterCase{"Kalvor", "Kalvor", 0}, FilterCase{"ePM1 55%", "ePM10 50%", 0},
                                           FilterCase{"f7", "g4", 0}, FilterCase{" F7", "G4", 0},
                                           FilterCase{"G4", "G5", 0}));

TEST(EcodesignFigures, LimitBelowAndAboveTwoCubicMetresPerSecond)
{
    EXPECT_DOUBLE_EQ(SfpIntLimit(150, 0, 3600), 1100);
    EXPECT_DOUBLE_EQ(SfpIntLimit(150, 0, 9000), 950);
    // 7200 m³/h still takes the first formula; both give the same value there.
    EXPECT_DOUBLE_EQ(SfpIntLimit(0, 0, 7200), 800);
    EXPECT_DOUBLE_EQ(SfpIntLimit(0, 0, 7201), 800);
    EXPECT_DOUBLE_EQ(SfpIntLimit(-30, 160, 7200), 1100 - 30 - 300 - 160);
    EXPECT_DOUBLE_EQ(SfpIntLimit(100, 360, 1800), 100 + 1100 - 75 - 360);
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
                      VerdictCase{72, 760, 3600, "920", false},      // below the 73 % minimum
                      VerdictCase{73, 949, 3600, "950", true},       // at the minimum: E 0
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
                      PresetCase{"0", false}, PresetCase{"0,0", false}));

// A missing value (read as empty) or a text that is no Boolean is a conversion error naming
// the text, never a silent false.
TEST(EcodesignFigures, PresetThatIsNoBooleanIsAConversionError)
{
    for (const char* text : {"", " ", "yes", "1.0", "Vrai"}) {
        try {
            PresetBool(QString::fromUtf8(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const kv::ConvertError& e) {
            EXPECT_EQ(e.message(), QString("'%1' is not a valid boolean value").arg(QString::fromUtf8(text)));
        }
    }
}

TEST(EcodesignCompliance, BelowTheMinimumEfficiencyIsNotCompliantWhateverTheSfpInt)
{
    // ηt 72: E = −30 is still printed, the limit stays far above a low SFPint.
    ComplianceFigures f = Compliance(pageInputs(72, 150, 3600));
    EXPECT_EQ(f.bonus, "-30");
    EXPECT_EQ(f.limit, "920");
    ASSERT_TRUE(f.compliant.has_value());
    EXPECT_FALSE(*f.compliant);
    // The printed whole number decides: 72,4 prints 72.
    f = Compliance(pageInputs(72.4, 150, 3600));
    EXPECT_EQ(f.etaT, "72");
    ASSERT_TRUE(f.compliant.has_value());
    EXPECT_FALSE(*f.compliant);
    // No SFPint does not make such a unit compliant either.
    ComplianceInputs in = pageInputs(60, 150, 3600);
    in.sfpInt = Figure::none();
    in.filterExtract = QStringLiteral("Kalvor");
    f = Compliance(in);
    EXPECT_EQ(f.sfpInt, "-");
    EXPECT_EQ(f.filter, "0");
    ASSERT_TRUE(f.compliant.has_value());
    EXPECT_FALSE(*f.compliant);
}

// A filter class that is empty or unknown is "any other pair": F = 0, with its limit and
// verdict (a G4 extract filter with an unknown supply class takes no 160 either).
TEST(EcodesignCompliance, EmptyOrUnknownFilterClassGivesNoCorrection)
{
    for (const char* brand : {"", "Kalvor", "ePM1 55%"}) {
        SCOPED_TRACE(brand);
        ComplianceInputs in = pageInputs(78, 926, 3600);
        in.filterSupply = QString::fromUtf8(brand);
        in.filterExtract = QStringLiteral("G4");
        const ComplianceFigures f = Compliance(in);
        EXPECT_EQ(f.etaT, "78");
        EXPECT_EQ(f.bonus, "150");
        EXPECT_EQ(f.sfpInt, "926");
        EXPECT_EQ(f.filter, "0");
        EXPECT_EQ(f.limit, "1100");
        ASSERT_TRUE(f.compliant.has_value());
        EXPECT_TRUE(*f.compliant);
    }
}

TEST(EcodesignCompliance, LimitWithThe2018CorrectionAroundTwoCubicMetresPerSecond)
{
    // F7 supply, G4 extract: F = 160. At 7200 m³/h: 150 + 1100 − 300 − 160; above it 150 + 800 − 160.
    ComplianceInputs in = pageInputs(78, 790, 7200);
    in.filterExtract = QStringLiteral("G4");
    ComplianceFigures f = Compliance(in);
    EXPECT_EQ(f.filter, "160");
    EXPECT_EQ(f.limit, "790");
    EXPECT_TRUE(f.compliant.value_or(false));
    in.airflow = Figure::of(7201);
    f = Compliance(in);
    EXPECT_EQ(f.limit, "790");
    EXPECT_TRUE(f.compliant.value_or(false));
    in.sfpInt = Figure::of(791);
    EXPECT_FALSE(Compliance(in).compliant.value_or(true));
    // Below 7200 the airflow lowers the limit: 1800 m³/h gives 150 + 1100 − 75 − 360 with G4/G4.
    in = pageInputs(78, 815, 1800);
    in.filterSupply = in.filterExtract = QStringLiteral("G4");
    f = Compliance(in);
    EXPECT_EQ(f.filter, "360");
    EXPECT_EQ(f.limit, "815");
    EXPECT_TRUE(f.compliant.value_or(false));
    // M5/M5: F = 200.
    in.filterSupply = in.filterExtract = QStringLiteral("M5");
    EXPECT_EQ(Compliance(in).limit, "975");
}

TEST(EcodesignCompliance, EfficiencyTextOfTheProgramIsPrintedAndReadAsItStands)
{
    // A routine that gives ηt as a text: 72,9 is below the minimum (E = −3), not the 73 of its
    // whole number.
    ComplianceInputs in = pageInputs(72.9, 500, 3600);
    in.etaTText = QStringLiteral("72,9");
    ComplianceFigures f = Compliance(in);
    EXPECT_EQ(f.etaT, "72,9");
    EXPECT_EQ(f.bonus, "-3");
    EXPECT_EQ(f.limit, "947");
    EXPECT_EQ(f.compliant, std::optional<bool>(false));
    in.etaTText.clear();
    f = Compliance(in);
    EXPECT_EQ(f.etaT, "73");
    EXPECT_EQ(f.bonus, "0");
    EXPECT_EQ(f.compliant, std::optional<bool>(true));
    // Unavailable: "-" whatever the text.
    in.etaT = Figure::none();
    in.etaTText = QStringLiteral("abc");
    EXPECT_EQ(Compliance(in).etaT, "-");
}

// The specific energy consumption of a residential unit, worked by hand from the label's
// reference values: a ducted plate unit of 85 % at 0,25 W/(m³/h), local demand control (0,65),
// variable speed (x 2): fans 8760 × 2,5 × 1,3 × 1,1 × 0,65² × 0,00025 = 3,31; ventilation heat
// 5112 × 9,5 / 0,75 × 0,000344 × (2,2 − 1,3 × 0,65 × 1,1 × 0,15) = 45,90 in the average climate.
struct SecCase {
    const char* what;
    SecInputs in;
    double cold, average, warm;
    const char* energyClass;
};
class SecCases : public ::testing::TestWithParam<SecCase> {};
TEST_P(SecCases, ThreeClimatesAndTheClassOfTheAverageOne)
{
    const SecCase& c = GetParam();
    const SpecificEnergyConsumption sec = SpecificEnergyConsumptionOf(c.in);
    ASSERT_TRUE(sec.cold.ok && sec.average.ok && sec.warm.ok) << c.what;
    EXPECT_NEAR(sec.cold.value, c.cold, 0.01) << c.what;
    EXPECT_NEAR(sec.average.value, c.average, 0.01) << c.what;
    EXPECT_NEAR(sec.warm.value, c.warm, 0.01) << c.what;
    EXPECT_EQ(EnergyClass(sec.average.value), QString::fromLatin1(c.energyClass)) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    EcodesignFigures, SecCases,
    ::testing::Values(SecCase{"plate unit, local demand, variable speed", {0.25, 85.0, 0.65, 2.0, true, true},
                              -77.971, -42.591, -17.447, "A+"},
                      SecCase{"plate unit, manual control, multi-speed", {0.30, 80.0, 1.0, 1.5, true, true},
                              -65.497, -33.239, -9.883, "B"},
                      // Without heat recovery nothing is defrosted and the warm climate costs energy.
                      SecCase{"extract unit, manual control, single speed", {0.25, 0.0, 1.0, 1.0, true, false},
                              -25.724, -9.322, 0.074, "F"}));

TEST(EcodesignFigures, SecFallsWithTheRecoveryAndRisesWithTheFansPower)
{
    const SecInputs base{0.25, 85.0, 0.65, 2.0, true, true};
    SecInputs better = base, hungrier = base;
    better.etaTPercent = 90.0;
    hungrier.spi = 0.40;
    const double sec = SpecificEnergyConsumptionOf(base).average.value;
    EXPECT_LT(SpecificEnergyConsumptionOf(better).average.value, sec);
    EXPECT_GT(SpecificEnergyConsumptionOf(hungrier).average.value, sec);
    // A colder climate saves more heat with the same recovery.
    const SpecificEnergyConsumption s = SpecificEnergyConsumptionOf(base);
    EXPECT_LT(s.cold.value, s.average.value);
    EXPECT_LT(s.average.value, s.warm.value);
}

TEST(EcodesignFigures, SecIsUnavailableForInputsNoUnitHas)
{
    for (const SecInputs& in : {SecInputs{-0.1, 85.0, 0.65, 2.0, true, true}, SecInputs{0.25, 101.0, 0.65, 2.0, true, true},
                                SecInputs{0.25, 85.0, -1.0, 2.0, true, true},
                                SecInputs{std::numeric_limits<double>::quiet_NaN(), 85.0, 0.65, 2.0, true, true}}) {
        const SpecificEnergyConsumption sec = SpecificEnergyConsumptionOf(in);
        EXPECT_FALSE(sec.cold.ok || sec.average.ok || sec.warm.ok) << in.spi << " " << in.etaTPercent << " " << in.ctrl;
    }
}

TEST(EcodesignFigures, EnergyClassBoundsAndDriveExponents)
{
    const std::pair<double, const char*> cases[] = {{-42.01, "A+"}, {-42.0, "A"}, {-34.0, "B"}, {-26.0, "C"}, {-23.0, "D"},
                                                    {-20.0, "E"},   {-10.0, "F"}, {-0.01, "F"}, {0.0, "G"},  {12.0, "G"}};
    for (const auto& [sec, cls] : cases)
        EXPECT_EQ(EnergyClass(sec), QString::fromLatin1(cls)) << sec;
    EXPECT_EQ(DriveExponent(QStringLiteral("txt9080")), std::optional<double>(2.0));
    EXPECT_EQ(DriveExponent(QStringLiteral("TXT9081")), std::optional<double>(1.5));
    EXPECT_EQ(DriveExponent(QStringLiteral("txt0745")), std::nullopt);
    EXPECT_EQ(DriveExponent(QString()), std::nullopt);
}
