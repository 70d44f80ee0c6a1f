// The Ecodesign figures of a configuration at its operating point: the worked values with a
// rating of known results, refused and skipped ratings, fans that cannot be computed, the
// pre-heater's supply drop, and the configuration left as it was.

#include "CoilWorld.h"

#include <HsgtEcodesign.h>

#include <gtest/gtest.h>

using namespace coiltest;
using kv::eco::Figure;

namespace {

// A rating with fixed results: dry efficiency 78 %, drops of 100 Pa on both sides, `state`.
hsgt::ExchangerPort fixedPort(double state = 0, double eta = 78, double dp = 100, bool zeroResults = false)
{
    hsgt::ExchangerPort p;
    p.calculate = [=](const hsgt::TGS_INPUT& in, hsgt::TGS_OUTPUT& out) {
        out.fill(0);
        for (int i = 0; i < 9; ++i) out[size_t(i) + 1] = in[size_t(i)];
        out[0] = state;
        if (zeroResults) return;
        out[13] = 15;
        out[16] = eta;
        out[22] = dp;
        out[26] = 4;
        out[35] = dp;
    };
    return p;
}

hsgt::EcodesignConfig workedConfig(CoilWorld& w)
{
    w.configure(QStringLiteral("1000 GT R"), 1000);
    hsgt::EcodesignConfig c = hsgt::EcodesignConfigOf(*w.dm, w.state, w.job.preChauffage);
    c.port = fixedPort();
    c.sing.SingFILTREpul.PDC = 50;
    c.sing.SingFILTREext.PDC = 50;
    c.sing.SingFILTREpul.txt3 = QStringLiteral("F7");
    c.sing.SingFILTREext.txt3 = QStringLiteral("M5");
    c.debitPulsion = c.debitExtraction = QStringLiteral("1000");
    c.pstatExtPulsion = c.pstatExtExtraction = QStringLiteral("200");
    return c;
}

} // namespace

TEST(HsgtEcodesignFigures, WorkedValuesAtASampleConfiguration)
{
    CoilWorld w;
    const hsgt::EcodesignConfig c = workedConfig(w);
    const Figure eta = hsgt::Get_GS_RendThSec_auPtFct(c, QStringLiteral("1000"), QStringLiteral("1000"));
    ASSERT_TRUE(eta.ok);
    EXPECT_EQ(kv::eco::WholeText(eta), "78");
    EXPECT_EQ(kv::eco::WholeText(hsgt::Get_GS_dPa_auPtFct(c, "1000", "1000", "Pulsion")), "100");
    EXPECT_EQ(kv::eco::WholeText(hsgt::Get_GS_dPa_auPtFct(c, "1000", "1000", "Extraction")), "100");
    EXPECT_FALSE(hsgt::Get_GS_dPa_auPtFct(c, "1000", "1000", "pulsion").ok);
    // 1000 m³/h, drops 100 + 50 Pa, 200 Pa outside, 300 W: SFPint 926.
    std::array<Figure, 3> kw{Figure::none(), Figure::of(300), Figure::of(300)};
    const Figure sfp = hsgt::Get_SFPint_auPtFct(c, QStringLiteral("1000"), QStringLiteral("1000"), kw);
    EXPECT_EQ(kv::eco::WholeText(sfp), "926");
    kw[1] = Figure::none();
    EXPECT_FALSE(hsgt::Get_SFPint_auPtFct(c, QStringLiteral("1000"), QStringLiteral("1000"), kw).ok);

    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(c);
    EXPECT_EQ(f.compliance.etaT, "78");
    EXPECT_EQ(f.compliance.bonus, "150");
    EXPECT_EQ(f.compliance.filter, "0");
    // 150 + 1100 − 1000 × 150 / 3600 − 0 = 1208.
    EXPECT_EQ(f.compliance.limit, "1208");
    ASSERT_TRUE(f.KWSFPLot6[1].ok);
    ASSERT_TRUE(f.KWSFPLot6[2].ok);
    EXPECT_GT(f.KWSFPLot6[2].value, 20);
    ASSERT_TRUE(f.sfpInt.ok);
    EXPECT_EQ(f.compliance.compliant.has_value(), true);
    EXPECT_EQ(*f.compliance.compliant, f.sfpInt.value <= 1208.5);
}

struct RatingCase {
    const char* name;
    double state;
    bool zero;
    bool accepted;
};
class RatingCases : public ::testing::TestWithParam<RatingCase> {};
TEST_P(RatingCases, RefusedRatingsPrintDashesAndNoVerdict)
{
    const RatingCase& rc = GetParam();
    CoilWorld w;
    hsgt::EcodesignConfig c = workedConfig(w);
    c.port = fixedPort(rc.state, 78, 100, rc.zero);
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(c);
    EXPECT_EQ(f.etaT.ok, rc.accepted) << rc.name;
    EXPECT_EQ(f.dpSupply.ok, rc.accepted) << rc.name;
    if (rc.accepted) {
        EXPECT_EQ(f.compliance.etaT, "78");
        return;
    }
    EXPECT_EQ(f.compliance.etaT, "-");
    EXPECT_EQ(f.compliance.bonus, "-");
    EXPECT_EQ(f.compliance.sfpInt, "-");
    EXPECT_EQ(f.compliance.limit, "-");
    EXPECT_EQ(f.compliance.etaMin, "73");
    EXPECT_FALSE(f.compliance.compliant.has_value());
    // The fan runs under a refused 20 °C rating have no operating point either.
    EXPECT_FALSE(f.KWSFPLot6[1].ok);
    EXPECT_FALSE(f.KWSFPLot6[2].ok);
}
INSTANTIATE_TEST_SUITE_P(States, RatingCases,
                         ::testing::Values(RatingCase{"ok", 0, false, true}, RatingCase{"rule1", 1, false, false},
                                           RatingCase{"rule7", 7, false, false}, RatingCase{"rule11", 11, false, false},
                                           RatingCase{"model", 100, false, false},
                                           RatingCase{"above1.7", 12, true, false},
                                           RatingCase{"within1.7", 12, false, true},
                                           RatingCase{"warning14", 14, false, true}));

TEST(HsgtEcodesignFigures, AirflowOutsideTheModelsRangeIsNotRated)
{
    CoilWorld w;
    hsgt::EcodesignConfig c = workedConfig(w);
    int calls = 0;
    c.port = fixedPort();
    auto inner = c.port.calculate;
    c.port.calculate = [&](const hsgt::TGS_INPUT& i, hsgt::TGS_OUTPUT& o) { ++calls; inner(i, o); };
    // 1000 GT R: 400 .. 1200 m³/h, bounds included.
    EXPECT_TRUE(hsgt::Get_GS_RendThSec_auPtFct(c, "1200", "400").ok);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hsgt::Get_GS_RendThSec_auPtFct(c, "1201", "1000").ok);
    EXPECT_FALSE(hsgt::Get_GS_dPa_auPtFct(c, "1000", "399", "Extraction").ok);
    EXPECT_EQ(calls, 1);
    c.debitPulsion = QStringLiteral("1300");
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(c);
    EXPECT_EQ(f.compliance.etaT, "-");
    EXPECT_EQ(f.compliance.bonus, "-");
    EXPECT_EQ(f.compliance.sfpInt, "-");
    EXPECT_FALSE(f.compliance.compliant.has_value());
    // No text of a figure is a number that was not computed.
    EXPECT_NE(f.compliance.bonus, "-2190");
}

TEST(HsgtEcodesignFigures, FanThatCannotReachThePointGivesNoSfpInt)
{
    CoilWorld w;
    hsgt::EcodesignConfig c = workedConfig(w);
    c.pdcExtP = QStringLiteral("9000");
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(c);
    EXPECT_TRUE(f.KWSFPLot6[1].ok);
    EXPECT_FALSE(f.KWSFPLot6[2].ok);
    EXPECT_EQ(f.compliance.sfpInt, "-");
    EXPECT_EQ(f.compliance.etaT, "78");
    EXPECT_FALSE(f.compliance.compliant.has_value());
}

TEST(HsgtEcodesignFigures, TextsThatAreNotNumbersGiveNoFigure)
{
    CoilWorld w;
    hsgt::EcodesignConfig c = workedConfig(w);
    c.patm = QStringLiteral("1013.25");
    EXPECT_FALSE(hsgt::Get_GS_RendThSec_auPtFct(c, "1000", "1000").ok);
    c = workedConfig(w);
    c.patm.clear(); // empty: 1013 hPa
    EXPECT_TRUE(hsgt::Get_GS_RendThSec_auPtFct(c, "1000", "1000").ok);
    c.duty[0] = QStringLiteral("1000,5"); // the start form's airflow must be a whole number
    const auto kw = hsgt::CalculKWSFP_intLot6(c);
    EXPECT_FALSE(kw[1].ok);
    EXPECT_FALSE(kw[2].ok);
    c = workedConfig(w);
    c.debitPulsion.clear(); // the supply fan was never chosen
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(c);
    EXPECT_EQ(f.compliance.etaT, "-");
    EXPECT_EQ(f.compliance.limit, "-");
}

TEST(HsgtEcodesignFigures, PreheaterSupplyDropComesFromTheDesignRating)
{
    CoilWorld w;
    hsgt::EcodesignConfig c = workedConfig(w);
    // Supply drop 100 Pa at the Ecodesign 20 °C rating, 160 Pa at any other outdoor temperature.
    c.port.calculate = [](const hsgt::TGS_INPUT& in, hsgt::TGS_OUTPUT& out) {
        out.fill(0);
        for (int i = 0; i < 9; ++i) out[size_t(i) + 1] = in[size_t(i)];
        out[13] = 15;
        out[16] = 78;
        out[22] = in[2] == 20.0 ? 100 : 160;
        out[26] = 4;
        out[35] = 90;
    };
    std::array<Figure, 3> without{}, with{};
    c.preChauffage = 0;
    hsgt::CalculKWSFP_intLot6(c, &without);
    c.preChauffage = 1;
    hsgt::CalculKWSFP_intLot6(c, &with);
    ASSERT_TRUE(without[2].ok);
    ASSERT_TRUE(with[2].ok);
    ASSERT_TRUE(with[1].ok);
    // The extract side always sees the 20 °C rating; the supply side with the pre-heater the
    // rating at the design conditions with the heated outdoor air.
    EXPECT_DOUBLE_EQ(with[1].value, without[1].value);
    EXPECT_NEAR(with[2].value - without[2].value, 60.0, 1e-3);
}

TEST(HsgtEcodesignFigures, PrintingLeavesTheConfigurationAsItWas)
{
    CoilWorld w;
    w.configure(QStringLiteral("1000 GT R"), 1000);
    const kv::TDM1State before = w.S();
    const hsgt::EcodesignFigures f = hsgt::CalculEcodesignAuPtFct(hsgt::EcodesignConfigOf(*w.dm, w.state, w.job.preChauffage));
    // With the exchanger library: real figures.
    ASSERT_TRUE(f.etaT.ok);
    EXPECT_GT(f.etaT.value, 60);
    EXPECT_LT(f.etaT.value, 100);
    ASSERT_TRUE(f.sfpInt.ok);
    EXPECT_GT(f.sfpInt.value, 100);
    EXPECT_LT(f.sfpInt.value, 5000);
    EXPECT_TRUE(f.compliance.compliant.has_value());
    const kv::TDM1State& after = w.S();
    EXPECT_EQ(after.GSIn, before.GSIn);
    EXPECT_EQ(after.GSOut, before.GSOut);
    EXPECT_EQ(after.GSOutNotCalculated, before.GSOutNotCalculated);
    for (size_t i = 0; i < before.MySING.size(); ++i) {
        EXPECT_EQ(after.MySING[i].PDC, before.MySING[i].PDC) << i;
        EXPECT_EQ(after.MySING[i].sing, before.MySING[i].sing) << i;
    }
    for (size_t i = 0; i < before.MyFan.size(); ++i) EXPECT_TRUE(after.MyFan[i] == before.MyFan[i]) << i;
    EXPECT_EQ(after.MyPDCExt.PDCExtP, before.MyPDCExt.PDCExtP);
}
