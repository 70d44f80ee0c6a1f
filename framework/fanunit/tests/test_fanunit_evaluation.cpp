#include "FanUnitFixtures.h"

#include <CurveReadOff.h>
#include <FanUnitCertificate.h>
#include <FanUnitState.h>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>

using namespace fut;

namespace {

TECM_fans evalEc(const FanEcmRow& f, const QString& q, const QString& p, const EcTables& t = ecTables())
{
    return EvaluateEc(profile(), {unit("KEV 500 EC", "700001", f.CODEID), f}, t, Duty{q, p});
}

bool unusable(const TECM_fans& r)
{
    return r.m3h_A == "0" && r.NTotFan == "0" && r.watt_A == "0" && r.rpmA == "0" && r.cosphi == "0";
}

} // namespace

TEST(FanUnitProfile, SizeCodeLastMatchWinsAndLsLimit)
{
    const FanUnitProfile p = profile();
    EXPECT_EQ(p.sizeCode("KEV 400 EC"), "7");
    EXPECT_EQ(p.sizeCode("KEV 710 AC"), "11");
    EXPECT_EQ(p.sizeCode("KEV 500 / KEV 600"), "10");
    EXPECT_EQ(p.sizeCode("KEV 450"), "");
    EXPECT_EQ(p.airflowLimitLs(), 1222);
}

TEST(FanUnitEvaluation, InternalPressureDropAndItsZeroAirflow)
{
    EXPECT_NEAR(InternalPressureDrop(0.0005, 1.5, 2000), 0.0005 * std::pow(2000, 1.5), 1e-9);
    EXPECT_DOUBLE_EQ(InternalPressureDrop(0, 1.5, 2000), 0);
    EXPECT_DOUBLE_EQ(InternalPressureDrop(2, 0, 2000), 0);
    EXPECT_DOUBLE_EQ(InternalPressureDrop(3, 2, 0), 3); // airflow 0 taken as 1
}

// The operating point obeys the physics of the system curve, the fan laws and the cube law.
TEST(FanUnitEvaluation, OperatingPointFanLawsAndCubeLaw)
{
    const FanEcmRow f = ecFan("ZE0001");
    const TECM_fans r = evalEc(f, "2000", "150");
    ASSERT_NE(r.NTotFan, "0");
    const double m3hA = num(r.m3h_A), paTot = num(r.pa_tot), m3hC = num(r.m3h_C), paC = num(r.pa_C);
    EXPECT_EQ(r.pdc_int, floatToStrFixed(0.0005 * std::pow(2000, 1.5), 5, 0));
    EXPECT_EQ(paTot, 150 + num(r.pdc_int));
    // C lies on the system curve and on the fan curve (within 0.5 %).
    EXPECT_NEAR(paC, paTot * (m3hC / m3hA) * (m3hC / m3hA), 0.005 * paC);
    EXPECT_NEAR(paC, 600 * (1 - (m3hC / 3000) * (m3hC / 3000)), 0.005 * paC);
    EXPECT_GT(m3hC, m3hA); // the fan at full speed gives more than the duty
    // Speeds by the fan law along the system curve.
    const float nC = ReadOffCurve(r.splineM3HRPMOut, NbrePoints, m3hC);
    EXPECT_EQ(num(r.rpmC), std::trunc(nC));
    EXPECT_EQ(num(r.rpmA), std::trunc(m3hA / m3hC * nC));
    // Power at A by the cube law from C and the motor efficiencies.
    const double ratio = num(r.rpmA) / num(r.rpmC);
    const double want = num(r.watt_C) * ratio * ratio * ratio * num(r.NstatMot_C) / num(r.NstatMot_A);
    EXPECT_NEAR(num(r.watt_A), want, 0.01 * want + 1);
    // Working point A: efficiencies from the duty and the power at A.
    ASSERT_GE(num(r.padispo), 0);
    EXPECT_NEAR(num(r.NstatFan), paTot * m3hA * 100 / (num(r.watt_A) * 3600), 0.05);
    EXPECT_NEAR(num(r.NTotFan), (paTot + num(r.padyn)) * m3hA * 100 / (num(r.watt_A) * 3600), 0.05);
    // Three-phase current.
    EXPECT_NEAR(num(r.amp), num(r.watt_A) / (std::sqrt(3.0) * 400 * num(r.cosphi) * 0.01), 0.01);
    EXPECT_EQ(EcVoltageText(r.TensionAlim), "3 x 400");
    EXPECT_EQ(r.taille, "9");
}

TEST(FanUnitEvaluation, SinglePhaseOnlyForTheExactSupplyText)
{
    FanEcmRow f = ecFan("ZE0001");
    f.TENSION = "230 V";
    const TECM_fans mono = evalEc(f, "2000", "150");
    EXPECT_NEAR(num(mono.amp), num(mono.watt_A) / (230 * num(mono.cosphi) * 0.01), 0.01);
    EXPECT_EQ(EcVoltageText(f.TENSION), "230");
    f.TENSION = "230V";
    const TECM_fans tri = evalEc(f, "2000", "150");
    EXPECT_NEAR(num(tri.amp), num(tri.watt_A) / (std::sqrt(3.0) * 400 * num(tri.cosphi) * 0.01), 0.01);
    EXPECT_EQ(EcVoltageText(f.TENSION), "3 x 400");
}

// The current takes the power factor as read off the table, not its two-decimal text: with a
// power factor proportional to the power (W / 1000 %), the three-phase current is the same
// for every power, 100000 / (sqrt(3) * 400) A, however the shown power factor is rounded.
TEST(FanUnitEvaluation, CurrentFromThePowerFactorAsReadOff)
{
    EcTables t = ecTables();
    WabsCosPhiRow w;
    w.WABS[0] = "0";
    w.COSPHI[0] = "0";
    w.WABS[1] = "10000";
    w.COSPHI[1] = "10";
    t.cosPhi = w;
    const TECM_fans r = evalEc(ecFan("ZE0001"), "2000", "150", t);
    ASSERT_NE(r.NTotFan, "0");
    ASSERT_GE(num(r.padispo), 0); // working point A
    const double W = num(r.watt_A);
    EXPECT_EQ(r.cosphi, floatToStrFixed(W / 1000, 6, 2));
    ASSERT_NE(std::fmod(W, 10.0), 0.0) << "the shown power factor must be rounded for the case to tell";
    EXPECT_EQ(r.amp, floatToStrFixed(100000 / (std::sqrt(3.0) * 400), 6, 2));
    EXPECT_NE(r.amp, floatToStrFixed(W / (std::sqrt(3.0) * 400 * num(r.cosphi) * 0.01), 6, 2));
}

// Edge cases of the duty point, each on its own fan.
TEST(FanUnitEvaluation, DutyEdgeCases)
{
    Curve shifted;
    shifted.q1 = 500; // first point at 500 m3/h
    const TECM_fans atFirst = evalEc(ecFan("ZE0002", shifted), "500", "100");
    EXPECT_TRUE(unusable(atFirst)) << "the duty airflow must exceed the first fitted point";
    EXPECT_FALSE(unusable(evalEc(ecFan("ZE0002", shifted), "520", "100")));

    // On the fan curve: the pressure the fan gives at 1500 m3/h, less the internal drop.
    const FanEcmRow f = ecFan("ZE0003");
    const TECM_fans probe = evalEc(f, "1500", "1");
    const double pB = num(probe.pa_B), pdc = num(probe.pdc_int);
    const TECM_fans on = evalEc(f, "1500", QString::number(int(pB - pdc)));
    ASSERT_FALSE(unusable(on));
    EXPECT_NEAR(num(on.padispo), 0, 1);

    // Above the curve but inside the 2 % bound: usable, working point B, C at a lower airflow.
    const TECM_fans above = evalEc(f, "1500", QString::number(int(pB - pdc + 5)));
    ASSERT_FALSE(unusable(above));
    EXPECT_LT(num(above.padispo), 0);
    EXPECT_LT(num(above.m3h_C), 1500);
    EXPECT_NEAR(num(above.NTotFan), (num(above.pa_B) + num(above.padyn)) * 1500 * 100 / (num(above.watt_B) * 3600), 0.05);
    // Beyond the bound: unusable.
    EXPECT_TRUE(unusable(evalEc(f, "1500", "700")));
    EXPECT_TRUE(unusable(evalEc(f, "3100", "10")));
    // An airflow of 0 works with 1 m3/h.
    const TECM_fans zero = evalEc(f, "0", "0");
    EXPECT_EQ(zero.pa_tot, floatToStrFixed(1 + 0.0005, 6, 0));
}

// Units the catalogue cannot carry are unusable; the others are evaluated as usual.
TEST(FanUnitEvaluation, UnusableCatalogues)
{
    const EcTables t = ecTables();
    struct Case {
        const char* what;
        std::function<void(FanEcmRow&, EcTables&)> spoil;
    };
    const std::vector<Case> cases = {
        {"one complete leading point", [](FanEcmRow& f, EcTables&) { f.PSTAT[1] = ""; }},
        {"no motor row", [](FanEcmRow& f, EcTables&) { f.MOTEUR = "NONE"; }},
        {"no power-factor row", [](FanEcmRow&, EcTables& e) { e.cosPhi.reset(); }},
        {"power factor 0 at the working power",
         [](FanEcmRow&, EcTables& e) { for (auto& s : e.cosPhi->COSPHI) s = "0"; }},
        {"working power 0", [](FanEcmRow& f, EcTables&) { for (auto& s : f.WATT) s = "0"; }},
        {"motor efficiency 0 at C",
         [](FanEcmRow&, EcTables& e) { for (auto& s : e.motors["MOT1"].N) s = "0"; }},
        {"efficiency above 100 %", [](FanEcmRow& f, EcTables&) { for (auto& s : f.WATT) s = "1"; }},
        {"no outlet section", [](FanEcmRow& f, EcTables&) { f.SECT_H = "0"; }},
    };
    for (const Case& k : cases) {
        FanEcmRow f = ecFan("ZE0004");
        EcTables e = t;
        k.spoil(f, e);
        const TECM_fans r = evalEc(f, "2000", "150", e);
        EXPECT_TRUE(unusable(r)) << k.what;
        EXPECT_FALSE(r.badCatalogueText) << k.what;
    }
}

TEST(FanUnitEvaluation, TextThatDoesNotConvertMakesOnlyItsUnitUnusableAndIsNamedOnce)
{
    FanEcmRow bad = ecFan("ZE0005");
    bad.PSTAT[3] = "12x";
    FanEcmRow badRange = ecFan("ZE0006");
    badRange.PLAGEMIN = "abc";
    const FanEcmRow good = ecFan("ZE0007");
    std::vector<UnitInput<FanEcmRow>> units = {{unit("KEV 400 EC", "700010", "ZE0005"), bad},
                                               {unit("KEV 400 EC", "700010", "ZE0005"), bad},
                                               {unit("KEV 500 EC", "700011", "ZE0006"), badRange},
                                               {unit("KEV 600 EC", "700012", "ZE0007"), good}};
    // The message names the units, or with badCatalogueNamesFans their fans.
    for (const bool fans : {false, true}) {
        FanUnitProfile p = profile();
        p.badCatalogueNamesFans = fans;
        const auto e = RemplirDatasEc(p, units, ecTables(), Duty{"2000", "150"}, "A");
        ASSERT_EQ(e.fans.size(), 4u);
        EXPECT_EQ(e.fans[0].codeid, "700012");
        EXPECT_NE(e.fans[0].NTotFan, "0");
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(e.fans[size_t(i)].NTotFan, "0");
        EXPECT_EQ(e.badCatalogueUnits, fans ? QStringList({"ZE0005", "ZE0006"}) : QStringList({"700010", "700011"}));
    }
}

// The feasibility limit on the total pressure: 1.02 times the largest pressure of the fitted
// curve (KEV's candidates, KORDA's AC candidates) or the running bound (KORDA's EC and
// RMTKPV's candidates). A curve that rises by less than 2 % over its first points leaves the
// running bound at 1.02 times a point before its top, so a duty between the two bounds is a
// candidate (worked at full speed, point B) by the one rule and none by the other.
TEST(FanUnitEvaluation, PressureBoundByTheProfilesRule)
{
    const double ps[15] = {596, 596.5, 597, 597.5, 598, 599, 599.5, 600, 560, 500, 420, 330, 230, 120, 10};
    FanEcmRow ec = ecFan("ZE0020");
    FanAcRow ac = acFan("ZA0020");
    for (int i = 0; i < 15; ++i)
        ec.PSTAT[size_t(i)] = ac.PSTAT[size_t(i)] = c(ps[i]);
    const TECM_fans probe = evalEc(ec, "500", "100");
    ASSERT_NE(probe.NTotFan, "0");
    const fansteps::Bounds largest = fansteps::CurveBounds(probe.splineM3HPAOut, NbrePoints, fansteps::BoundRule::Largest);
    const fansteps::Bounds running = fansteps::CurveBounds(probe.splineM3HPAOut, NbrePoints, fansteps::BoundRule::Running);
    ASSERT_LT(running.ymax + 2, largest.ymax);
    const double mid = 0.5 * (running.ymax + largest.ymax);
    const QString pressure = c(std::round(mid - num(probe.pdc_int)));
    for (const auto rule : {fansteps::BoundRule::Largest, fansteps::BoundRule::Running}) {
        const bool kept = rule == fansteps::BoundRule::Largest;
        FanUnitProfile p = profile();
        p.ecBounds = p.acBounds = rule;
        const TECM_fans e = EvaluateEc(p, {unit("KEV 500 EC", "700020", ec.CODEID), ec}, ecTables(), Duty{"500", pressure});
        EXPECT_EQ(e.NTotFan != "0", kept) << e.pa_tot.toStdString();
        if (kept) {
            EXPECT_LT(num(e.padispo), 0);
        } // beyond the fan's top: point B
        const ZOR_fans a = EvaluateAc(p, {unit("KEV 500 AC", "700021", ac.CODEID, "AC"), ac}, Duty{"500", pressure});
        EXPECT_EQ(a.NTotFan != "0", kept) << a.pa_tot.toStdString();
    }
}

// The bounds of a fitted curve: evenly rising airflows give 1.02 times the last by both
// rules; airflows less than 2 % apart leave the running bound below 1.02 times the largest;
// in l/s every rising airflow raises the running bound.
TEST(FanUnitEvaluation, CurveBoundsRules)
{
    PlotArray even{}, dense{};
    for (int i = 0; i < NbrePoints; ++i) {
        even[size_t(i)] = PlotPoint{3000.0 * i / (NbrePoints - 1), 600.0 - 10 * i};
        dense[size_t(i)] = PlotPoint{850 + 150.0 * i / (NbrePoints - 1), 600.0 - 10 * i};
    }
    using R = fansteps::BoundRule;
    EXPECT_FLOAT_EQ(fansteps::CurveBounds(even, NbrePoints, R::Running).xmax, 3060.0f);
    EXPECT_FLOAT_EQ(fansteps::CurveBounds(even, NbrePoints, R::Largest).xmax, 3060.0f);
    EXPECT_FLOAT_EQ(fansteps::CurveBounds(even, NbrePoints, R::Running).ymax, 612.0f);
    EXPECT_FLOAT_EQ(fansteps::CurveBounds(dense, NbrePoints, R::Largest).xmax, 1020.0f);
    const float r = fansteps::CurveBounds(dense, NbrePoints, R::Running).xmax;
    EXPECT_GT(r, 1000.0f);
    EXPECT_LT(r, 1010.0f);
    EXPECT_NEAR(fansteps::CurveBounds(dense, NbrePoints, R::Running, 3.6).xmax, 1.02 * 1000 / 3.6, 0.01);
    EXPECT_NEAR(fansteps::CurveBounds(dense, NbrePoints, R::Largest, 3.6).xmax, 1.02 * 1000 / 3.6, 0.01);
    EXPECT_FLOAT_EQ(fansteps::CurveBounds(PlotArray{}, NbrePoints, R::Largest).xmax, 0.0f);
}

// Access classes, the airflow range and the ranking with its ties.
TEST(FanUnitEvaluation, FiltersAndStableRanking)
{
    auto units = [] {
        Curve strong;
        strong.p0 = 800;
        strong.eta = 0.6;
        std::vector<UnitInput<FanEcmRow>> u;
        auto add = [&](const QString& code, const QString& bmg, const Curve& k = {}) {
            FanEcmRow f = ecFan(code, k);
            f.BMG = bmg;
            u.push_back({unit("KEV 500 EC", "7000" + code.right(2), code), f});
        };
        add("ZE0010", "A");
        add("ZE0011", "B");
        add("ZE0012", "C");
        add("ZE0013", "X");
        add("ZE0014", "A", strong);
        add("ZE0015", "A"); // the same fan as ZE0010: equal efficiency
        return u;
    }();
    auto kept = [&](const QString& acces) {
        QStringList ids;
        for (const TECM_fans& r : RemplirDatasEc(profile(), units, ecTables(), Duty{"2000", "150"}, acces).fans)
            if (r.NTotFan != "0")
                ids << r.id;
        return ids;
    };
    EXPECT_EQ(kept("A"), QStringList({"ZE0014", "ZE0010", "ZE0015"}));
    EXPECT_EQ(kept("B"), QStringList({"ZE0014", "ZE0010", "ZE0011", "ZE0015"}));
    EXPECT_EQ(kept("C"), QStringList({"ZE0014", "ZE0010", "ZE0011", "ZE0012", "ZE0015"}));
    EXPECT_EQ(kept("Z"), kept("C"));

    // The airflow range includes its ends.
    units[0].fan->PLAGEMIN = "2000";
    units[5].fan->PLAGEMAX = "1999";
    EXPECT_EQ(kept("A"), QStringList({"ZE0014", "ZE0010"}));
    const auto all = RemplirDatasEc(profile(), units, ecTables(), Duty{"2000", "150"}, "A");
    EXPECT_EQ(all.fans.size(), units.size());
    EXPECT_EQ(all.fans.back().m3h_A, "0"); // dropped records sort last, in table order
}

TEST(FanUnitEvaluation, AcPointBFiguresFiltersAndDistance)
{
    Curve other;
    other.p0 = 700;
    std::vector<UnitInput<FanAcRow>> units = {
        {unit("KEV 400 AC", "710001", "ZA0001", "AC"), acFan("ZA0001", {}, "4", true, "400 V")},
        {unit("KEV 500 AC", "710002", "ZA0002", "AC"), acFan("ZA0002", other, "2", true, "230 V")},
        {unit("KEV 600 AC", "710003", "ZA0003", "AC"), acFan("ZA0003", {}, "6", false, "230 V")},
        {unit("KEV 710 AC", "710004", "ZA0004", "AC"), acFan("ZA0004", {}, "4", true, "400 V")},
    };
    const Duty duty{"2000", "150"};
    auto ids = [&](const AcFilters& f) {
        QStringList out;
        for (const ZOR_fans& r : RemplirDatasAc(profile(), units, duty, f, "A").fans)
            if (r.ecart != "999999")
                out << r.id;
        return out;
    };
    const auto e = RemplirDatasAc(profile(), units, duty, {}, "A");
    const ZOR_fans& best = e.fans[0];
    ASSERT_NE(best.ecart, "999999");
    const double dq = num(best.m3h_C) - num(best.m3h_A), dp = num(best.pa_C) - num(best.pa_tot);
    EXPECT_EQ(best.ecart, floatToStrFixed(std::sqrt(dq * dq + dp * dp), 6, 1));
    EXPECT_NEAR(num(best.NTotFan), (num(best.pa_B) + num(best.padyn)) * 2000 * 100 / (num(best.watt_B) * 3600), 0.05);
    EXPECT_NEAR(num(best.amp_B), ReadOffCurve(best.splineM3HAOut, NbrePoints, 2000), 0.006);
    EXPECT_EQ(best.tension, "400");
    // Equal distances keep the table order (units 1 and 4 share their fan curve).
    EXPECT_EQ(ids({}), QStringList({"ZA0001", "ZA0003", "ZA0004", "ZA0002"}));
    EXPECT_EQ(ids({4, AcFilters::Supply::All}), QStringList({"ZA0001", "ZA0004"}));
    EXPECT_EQ(ids({0, AcFilters::Supply::ThreePhase400}), QStringList({"ZA0001", "ZA0004"}));
    EXPECT_EQ(ids({0, AcFilters::Supply::ThreePhase230}), QStringList({"ZA0002"}));
    EXPECT_EQ(ids({0, AcFilters::Supply::SinglePhase}), QStringList({"ZA0003"}));

    // A power at B of 0, a missing outlet section: unusable, distance 999999, table order.
    units[0].fan->WATT.fill("0");
    units[3].fan->SECT_L = "";
    const auto spoiled = RemplirDatasAc(profile(), units, duty, {}, "A");
    EXPECT_EQ(spoiled.fans[2].id, "ZA0001");
    EXPECT_EQ(spoiled.fans[3].id, "ZA0004");
    EXPECT_EQ(spoiled.fans[3].ecart, "999999");
    EXPECT_EQ(spoiled.fans[3].poles, "0");
    EXPECT_FALSE(spoiled.fans[3].tri);
}

TEST(FanUnitState, OneSelectionPerDataModule)
{
    QObject dm1, dm2;
    SelectionOf(dm1).TypeFan = "ZEK";
    EXPECT_EQ(SelectionOf(dm1).TypeFan, "ZEK");
    EXPECT_EQ(SelectionOf(dm2).TypeFan, "");
    EXPECT_EQ(&SelectionOf(dm1), &SelectionOf(dm1));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A unit's Ecodesign figures at its nominal point: the candidate's internal drop, power and
// static efficiency with SFPint their quotient, the airflow through the fan's section (both
// outlets of a twin fan), and the ducted casing's sound power, which the test room's term does
// not change and which a fan without sound data does not give.
TEST(FanUnitCertificate, FiguresAtTheNominalPoint)
{
    ADRow ad;
    ad.TYPEAD = "AD-EC";
    ad.RPM = 3000;
    const double q[] = {0, 1000, 2000, 3000, 4000}, eta[] = {30, 52, 60, 55, 40};
    for (int i = 0; i < 5; ++i) {
        ad.M3[size_t(i)] = q[i];
        ad.NSTAT[size_t(i)] = eta[i];
    }
    const struct {
        const char* libelle;
        const char* sectH;
        double velocity; // m/s at 1800 m³/h
    } cases[] = {
        {"EC F1", "300", 1800.0 / 3600 / (0.3 * 0.3)},
        {"DP F1", "300", 1800.0 / 3600 / (2 * 0.3 * 0.3)},
        {"EC F1", "250", 1800.0 / 3600 / (0.25 * 0.3)},
    };
    for (const auto& c : cases) {
        FanEcmRow f = fut::ecFan("F1");
        f.LIBELLE = c.libelle;
        f.SECT_H = c.sectH;
        const UnitInput<FanEcmRow> in{fut::unit("KEV 500 EC", "700001", "F1"), f};
        const Duty duty{"1800", "250"};
        const CertificateFigures e = CertificateFiguresAt(fut::profile(), in, fut::ecTables(), ad, duty);
        ASSERT_TRUE(e.fault.isEmpty()) << e.fault.toStdString();
        const TECM_fans r = EvaluateEc(fut::profile(), in, fut::ecTables(), duty);
        EXPECT_DOUBLE_EQ(e.pdcInt, fut::num(r.pdc_int));
        EXPECT_DOUBLE_EQ(e.watt, fut::num(r.watt_A));
        EXPECT_DOUBLE_EQ(e.etaStatic, fut::num(r.NstatFan));
        EXPECT_NEAR(e.sfpInt, e.pdcInt / (e.etaStatic / 100), 1e-9);
        // The static efficiency is the air power over the input power.
        EXPECT_NEAR(e.etaStatic, (250 + e.pdcInt) * 1800 / 3600 / e.watt * 100, 0.1);
        ASSERT_TRUE(e.outletVelocity);
        EXPECT_NEAR(*e.outletVelocity, c.velocity, 1e-9) << c.libelle << " " << c.sectH;
        ASSERT_TRUE(e.casingSound);
        const CertificateFigures quiet = CertificateFiguresAt(fut::profile(), in, fut::ecTables(), ad, duty, 10.0);
        ASSERT_TRUE(quiet.casingSound);
        EXPECT_NEAR(*quiet.casingSound, *e.casingSound, 0.05);
        EXPECT_GT(*e.casingSound, 40.0);
        EXPECT_LT(*e.casingSound, 90.0);
        EXPECT_FALSE(CertificateFiguresAt(fut::profile(), in, fut::ecTables(), std::nullopt, duty).casingSound);
    }
    // Beyond the fan: no figures.
    const UnitInput<FanEcmRow> in{fut::unit("KEV 500 EC", "700001", "F1"), fut::ecFan("F1")};
    EXPECT_FALSE(CertificateFiguresAt(fut::profile(), in, fut::ecTables(), ad, Duty{"2900", "600"}).fault.isEmpty());
}
