// The PARIO DV air paths with a fake exchanger: filters, the outdoor and large sizes, the
// heaters, the Ecodesign totals and the humidity of pre-heated air.
#include "ParioPaths.h"

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

using namespace kv;

namespace {

double saturationHPa(double t) { return 6.112 * std::exp(17.62 * t / (243.12 + t)); }
double humidityRatio(double t, double rh, double p)
{
    const double pv = rh / 100.0 * saturationHPa(t);
    return 621.98 * pv / (p - pv);
}
double relativeHumidity(double t, double x, double p) { return 100.0 * (x * p / (621.98 + x)) / saturationHPa(t); }

SingRow law(double a, double b, double c, int H, int L, std::optional<int> qty = std::nullopt)
{
    SingRow r;
    r.a = a;
    r.b = b;
    r.c = c;
    r.H = H;
    r.L = L;
    r.qty = qty;
    return r;
}

struct ParioPaths : ::testing::Test {
    SingRecords recs;
    ExchangerRecords exch;
    QMap<QString, SingRow> rows; // "model|sing"
    std::vector<TGS_INPUT> calls;
    // exhaust leaving = extract − 0.8 × (extract − outdoor); supply leaving the reverse
    double recovery = 0.8;

    PathInputs inputs(const QString& m)
    {
        PathInputs in;
        in.modeleHR = m;
        in.duty = DutyValues{1000, -10, 90, 1000, 22, 50};
        in.rows = [this](const QString& mm, const QString& s) {
            const QString k = mm + "|" + s;
            if (rows.contains(k))
                return rows.value(k);
            SingRow none;
            none.found = false;
            return none;
        };
        in.port.calculate = [this](const TGS_INPUT& i, TGS_OUTPUT& o) {
            calls.push_back(i);
            o.fill(0);
            for (int k = 0; k < 9; ++k)
                o[k + 1] = i[k];
            o[13] = i[2] + recovery * (i[5] - i[2]);
            o[26] = i[5] - recovery * (i[5] - i[2]);
            o[22] = 80;
            o[35] = 75;
        };
        in.port.humidityRatio = humidityRatio;
        in.port.relativeHumidity = relativeHumidity;
        in.hr = HrPlate{150, 1050, 45, 500};
        return in;
    }
    void standard(const QString& m)
    {
        rows[m + "|INTERNE"] = law(20, 1, 2, 500, 500);  // 1000 m³/h: 1,111 m/s
        rows[m + "|FILTREpul"] = law(40, 1.5, 1.4, 600, 400);
        rows[m + "|FILTREext"] = law(30, 1.5, 1.4, 600, 400);
        for (const char* s : {"ER", "SR", "AU", "VK"}) {
            SingRow r;
            r.dia = 200;
            rows[m + "|" + s] = r;
        }
        SingRow kwin = law(10, 2, 2, 500, 500);
        kwin.kw = 3;
        rows[m + "|KWin"] = kwin;
        SingRow kwout = law(8, 2, 2, 500, 500);
        kwout.kw = 1;
        rows[m + "|KWout"] = kwout;
    }
    AirPaths paths(const PathInputs& in) { return AirPaths(pario::PathRecipe(), in, recs, exch); }
    void rate(const PathInputs& in) { CalculGS(in.port, in.hr, in.patmHPa, in.duty, exch); }
};

TEST_F(ParioPaths, FilterAllowanceAndRecordedFinalPressureDrop)
{
    EXPECT_FLOAT_EQ(FilterAllowance(0.8f), 60.0f);
    EXPECT_NEAR(FilterAllowance(1.3f), 80.0f, 1e-4);
    EXPECT_FLOAT_EQ(FilterAllowance(1.8f), 100.0f);
    // 2700 m³/h through 0,5 m²: 1,5 m/s; pdc = 43,6 Pa; allowance 88; D "132".
    rows["450 R|FILTREpul"] = law(43.6, 1.5, 1, 500, 1000);
    PathInputs in = inputs("450 R");
    in.duty.debitExt = 2700;
    AirPaths p = paths(in);
    ASSERT_TRUE(p.CalculSING("450 R", "FILTREpul", "Air neuf").ok());
    EXPECT_NEAR(recs.SingFILTREpul.Vitesse, 1.5f, 1e-6);
    EXPECT_NEAR(recs.SingFILTREpul.PDC, 43.6f, 1e-4);
    EXPECT_EQ(recs.SingFILTREpul.D, "132");
    // Two cells of the same size halve the velocity.
    rows["450 R|FILTREpul"] = law(43.6, 1.5, 1, 500, 1000, 2);
    ASSERT_TRUE(p.CalculSING("450 R", "FILTREpul", "Air neuf").ok());
    EXPECT_NEAR(recs.SingFILTREpul.Vitesse, 0.75f, 1e-6);
    EXPECT_EQ(recs.SingFILTREpul.Qty, "2");
}

TEST_F(ParioPaths, OutdoorUnitHoldsAuAndVkAndNoSupplyEr)
{
    const QString m = "450 GT R OUT";
    standard(m);
    PathInputs in = inputs(m);
    rate(in);
    AirPaths p = paths(in);
    const PathTotal s = p.CalculPDCAirNeuf(false);
    const PathTotal e = p.CalculPDCAirVicie(false);
    ASSERT_TRUE(s.ok() && e.ok());
    EXPECT_EQ(recs.SingAU.sing, "AU");
    EXPECT_TRUE(recs.SingAirNeufER == MySING{});
    EXPECT_EQ(recs.SingVK.sing, "VK");
    EXPECT_EQ(recs.SingAirVicieER.sing, "ER");
    EXPECT_TRUE(recs.SingAirVicieSR == MySING{});
    EXPECT_EQ(recs.SingAirNeufSR.sing, "SR");
    EXPECT_NEAR(s.pdc, double(recs.SingFILTREpul.PDC) + 80 + recs.SingAirNeufINTERNE.PDC, 1e-4);
    EXPECT_NEAR(e.pdc, double(recs.SingFILTREext.PDC) + 75 + recs.SingAirVicieINTERNE.PDC, 1e-4);
}

TEST_F(ParioPaths, LargestSizeHasNoEr)
{
    const QString m = "1000 GT L";
    standard(m);
    PathInputs in = inputs(m);
    rate(in);
    recs.SingAirNeufER.txt1 = "old";
    AirPaths p = paths(in);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    ASSERT_TRUE(p.CalculPDCAirVicie(false).ok());
    EXPECT_TRUE(recs.SingAirNeufER == MySING{});
    EXPECT_TRUE(recs.SingAirVicieER == MySING{});
    EXPECT_EQ(recs.SingAirVicieSR.sing, "SR");
}

TEST_F(ParioPaths, PostHeaterWithoutPowerAndCappedAtFifty)
{
    const QString m = "300T R";
    standard(m);
    PathInputs in = inputs(m);
    in.postheatElectric = true;
    rate(in);
    rows[m + "|KWout"].kw = 0;
    AirPaths p = paths(in);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_EQ(recs.SingKWout.sing, "KWout");
    EXPECT_GT(recs.SingKWout.PDC, 0.0f);
    EXPECT_EQ(recs.SingKWout.kw, 0.0f);
    EXPECT_EQ(recs.SingKWout.Tin, 0.0f);
    EXPECT_EQ(recs.SingKWout.Tout, 0.0f);

    // 1 kW on 1000 m³/h: +2,97 K after the exchanger's 15,6 °C.
    rows[m + "|KWout"].kw = 1;
    const PathTotal t = p.CalculPDCAirNeuf(false);
    ASSERT_TRUE(t.ok());
    EXPECT_NEAR(recs.SingKWout.Tin, 15.6f, 1e-4);
    EXPECT_NEAR(recs.SingKWout.Tout, 15.6 + 860.0 / 290.0, 1e-3);
    EXPECT_FLOAT_EQ(recs.SingKWout.kw, 1.0f);
    // its pressure drop is in the supply total
    EXPECT_NEAR(t.pdc, double(recs.SingKWout.PDC) + recs.SingFILTREpul.PDC + 80 + recs.SingAirNeufINTERNE.PDC, 1e-4);
    // the Ecodesign total keeps filter, exchanger and casing only
    EXPECT_NEAR(p.CalculPDCAirNeuf(true).pdc, double(recs.SingFILTREpul.PDC) + 80 + recs.SingAirNeufINTERNE.PDC, 1e-4);

    rows[m + "|KWout"].kw = 20; // would heat far above 50 °C
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_FLOAT_EQ(recs.SingKWout.Tout, 50.0f);
    EXPECT_NEAR(recs.SingKWout.kw, (50 - 15.6) * 0.29 * 1000 / 860, 1e-4);
    // the reset of the supply path clears the post-heater when it is no longer chosen
    p.inputs().postheatElectric = false;
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_TRUE(recs.SingKWout == MySING{});
}

TEST_F(ParioPaths, PreHeaterNotNeededKeepsTheOutdoorAir)
{
    const QString m = "400T L";
    standard(m);
    PathInputs in = inputs(m);
    in.duty.tExt = 10; // exhaust 22 − 0,8 × 12 = 12,4 °C, less 5 K: 7,4 > 1 at every power
    in.preheatElectric = true;
    rate(in);
    AirPaths p = paths(in);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_EQ(recs.SingKWin.kw, 0.0f);
    EXPECT_FLOAT_EQ(recs.SingKWin.Tin, 10.0f);
    EXPECT_FLOAT_EQ(recs.SingKWin.Tout, 10.0f);
    EXPECT_DOUBLE_EQ(exch.input[2], 10.0); // rated again at the plain outdoor temperature
    EXPECT_NEAR(exch.input[3], 90.0, 1e-9);
}

TEST_F(ParioPaths, PreHeaterAtFullPowerAndTheHeatedAirKeepsItsMoisture)
{
    const QString m = "300T L";
    standard(m);
    PathInputs in = inputs(m);
    in.duty.tExt = -20;    // exhaust at full power 3 kW (+8,9 K): 22 − 0,8 × 33,1 = −4,5; −9,5 ≤ 1
    in.preheatElectric = true;
    rate(in);
    AirPaths p = paths(in);
    calls.clear();
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_FLOAT_EQ(recs.SingKWin.kw, 3.0f);   // the first power tried is the installed one
    EXPECT_EQ(calls.size(), 2u);               // one optimiser step, then the rating of the heated air
    const double tHeated = -20 + 3.0 * 860 / 290;
    EXPECT_NEAR(recs.SingKWin.Tout, tHeated, 1e-4);
    EXPECT_NEAR(exch.input[2], tHeated, 1e-4);
    // same humidity ratio, so a lower relative humidity than the outdoor 90 %
    EXPECT_NEAR(humidityRatio(exch.input[2], exch.input[3], 1013), humidityRatio(-20, 90, 1013), 1e-6);
    EXPECT_LT(exch.input[3], 90.0);
}

TEST_F(ParioPaths, OptimiserReturnsTheFirstPowerAtWhichTheExhaustFails)
{
    const QString m = "300T R";
    standard(m);
    PathInputs in = inputs(m);
    in.duty.tExt = -20;
    recovery = 0.5; // exhaust = 22 − 0,5 × (22 − T): 1 + 5 at T = −10
    AirPaths p = paths(in);
    const KWinOptimum o = p.OptimiserKWin(6.0f); // powers 6; 5,9; … rated until the exhaust − 5 ≤ 1
    ASSERT_TRUE(o.result.ok());
    const double T = -20 + double(o.power) * 860 / 290;
    EXPECT_LE(22 - 0.5 * (22 - T) - 5, 1.0 + 1e-4);
    const double Tabove = -20 + double(o.power + 0.1f) * 860 / 290;
    EXPECT_GT(22 - 0.5 * (22 - Tabove) - 5, 1.0);
}

TEST_F(ParioPaths, RefusedStepsNeitherStopNorSelect)
{
    const QString m = "300T R";
    standard(m);
    PathInputs in = inputs(m);
    in.duty.tExt = -20;
    int n = 0;
    auto base = in.port.calculate;
    in.port.calculate = [&](const TGS_INPUT& i, TGS_OUTPUT& o) {
        base(i, o);
        if (n++ < 3) {
            o.fill(0); // a refused rating: an input rule broken, no results
            o[0] = 1;
        }
    };
    AirPaths p = paths(in);
    const KWinOptimum o = p.OptimiserKWin(3.0f);
    EXPECT_EQ(o.steps, 4);
    EXPECT_NEAR(o.power, 2.7f, 1e-4);
}

TEST_F(ParioPaths, FailuresNameModelAndComponentAndWriteNoTotal)
{
    const QString m = "600 GT R";
    standard(m);
    PathInputs in = inputs(m);
    rate(in);
    for (auto [sing, row] : {std::pair{"INTERNE", law(20, 1, 2, 0, 500)}, {"INTERNE", law(20, 0, 2, 500, 500)},
                             {"FILTREpul", law(20, 1, 2, 500, 500, 0)}, {"FILTREpul", law(20, 1, 2, -500, 500)}}) {
        standard(m);
        rows[m + "|" + sing] = row;
        AirPaths p = paths(in);
        const PathTotal t = p.CalculPDCAirNeuf(false);
        ASSERT_FALSE(t.ok()) << sing;
        EXPECT_EQ(t.result.component, sing);
        EXPECT_EQ(pario::PathFailureMessage(t.result, "%1 / %2", "x"), m + " / " + sing);
    }
    standard(m);
    rows.remove(m + "|FILTREext"); // no row
    AirPaths p = paths(in);
    EXPECT_FALSE(p.CalculPDCAirVicie(false).ok());
    PathInputs zero = in;
    zero.duty.debitExt = 0;
    standard(m);
    AirPaths pz = paths(zero);
    EXPECT_FALSE(pz.CalculPDCAirNeuf(false).ok());
}

TEST_F(ParioPaths, RecipeIsThisProgramsOwn)
{
    const PathRecipe& r = pario::PathRecipe();
    EXPECT_EQ(r.productKey, "PARIODV");
    EXPECT_EQ(r.frostLimitSection, "PARIO DV Serie\\DefaultValues");
    EXPECT_EQ(r.supplyReset.size(), 11u);
    EXPECT_EQ(r.extractReset.size(), 8u);
    PathInputs in;
    in.modeleHR = "450 BE L";
    in.preheatElectric = in.postheatElectric = true;
    EXPECT_EQ(r.supply(in), (QStringList{"INTERNE", "KWin", "KWout", "ER", "FILTREpul", "SR"}));
    EXPECT_EQ(r.extract(in), (QStringList{"INTERNE", "ER", "FILTREext", "SR"}));
}

} // namespace
