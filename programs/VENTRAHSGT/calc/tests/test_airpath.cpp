#include "TestPrint.h"
#include "FakeExchanger.h"
#include "HsgtAirPath.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace hsgt;
using hsgt::test::FakeExchanger;

namespace {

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

struct Fixture : ::testing::Test {
    FakeExchanger fake;
    SingRecords recs;
    ExchangerRecords exch;
    QMap<QString, SingRow> rows; // key "model|sing"

    PathInputs inputs(const QString& modele = QStringLiteral("1000 GT L"))
    {
        PathInputs in;
        in.modeleHR = modele;
        in.duty = DutyValues{1000, -20, 90, 900, 22, 40};
        in.frostLimit = 1.0f;
        in.rows = [this](const QString& m, const QString& s) { return rows.value(m + QLatin1Char('|') + s); };
        in.port = fake.port();
        in.hr = HrRow{150, 2100, 62, 500};
        in.patmHPa = 1013;
        return in;
    }
    void set(const QString& modele, const QString& sing, const SingRow& r) { rows[modele + QLatin1Char('|') + sing] = r; }
    // Standard rows of one model: casing 1 m² section, filters, connections, pre-heater 6 kW.
    void standardRows(const QString& m)
    {
        set(m, "INTERNE", law(50, 2, 2, 500, 500)); // 0.25 m²
        SingRow fp = law(40, 1.5, 1.4, 600, 400, 1);
        fp.txt1 = "Cassette";
        fp.txt2 = "ePM1 55%";
        fp.txt3 = "Kalvor";
        fp.dim_ext = "600 x 400 x 48";
        set(m, "FILTREpul", fp);
        SingRow fe = law(30, 1.5, 1.4, 600, 400, 1);
        fe.txt2 = "ePM10 50%";
        set(m, "FILTREext", fe);
        SingRow er;
        er.dia = 250;
        set(m, "ER", er);
        SingRow sr;
        sr.dia = 250;
        set(m, "SR", sr);
        SingRow kw = law(10, 2, 2, 500, 500);
        kw.kw = 6;
        kw.txt1 = "6 kW";
        kw.txt2 = "400 V 3~";
        set(m, "KWin", kw);
    }
    void rate(const PathInputs& in) { CalculGS(in.port, in.hr, in.patmHPa, in.duty, exch); }
};

using AirPath = Fixture;

TEST_F(AirPath, ComponentLawAtOneAndTwoMetresPerSecond)
{
    // S = 1 m²: 3600 m³/h give 1 m/s, 7200 m³/h give 2 m/s.
    set("450 GT L", "INTERNE", law(50, 2, 2, 1000, 1000));
    for (auto [q, v, pdc] : {std::tuple{3600.0, 1.0f, 12.5f}, std::tuple{7200.0, 2.0f, 50.0f}}) {
        PathInputs in = inputs("450 GT L");
        in.duty.debitExt = q;
        AirPaths p(in, recs, exch);
        ASSERT_TRUE(p.CalculSING("450 GT L", "INTERNE", "Air neuf").ok());
        EXPECT_FLOAT_EQ(recs.SingAirNeufINTERNE.Vitesse, v);
        EXPECT_NEAR(recs.SingAirNeufINTERNE.PDC, pdc, 1e-4);
        EXPECT_EQ(recs.SingAirNeufINTERNE.A, "50");
        EXPECT_EQ(recs.SingAirNeufINTERNE.Qty, "1");
        EXPECT_FLOAT_EQ(recs.SingAirNeufINTERNE.debit, float(q));
    }
}

TEST_F(AirPath, FilterFinalPressureDropAllowance)
{
    EXPECT_FLOAT_EQ(FilterAllowance(0.5f), 60.0f);
    EXPECT_FLOAT_EQ(FilterAllowance(0.8f), 60.0f);
    EXPECT_NEAR(FilterAllowance(1.3f), 80.0f, 1e-4);
    EXPECT_FLOAT_EQ(FilterAllowance(1.8f), 100.0f);
    EXPECT_FLOAT_EQ(FilterAllowance(2.0f), 100.0f);

    // Section 2 cells of 0.5 m × 0.5 m = 0.5 m²; v = Q / 1800.
    set("600 GT R", "FILTREpul", law(45, 1, 1, 500, 500, 2));
    struct Case { double q; float v; const char* d; };
    for (const Case& c : {Case{900, 0.5f, "83"}, Case{2340, 1.3f, "139"}, Case{3600, 2.0f, "190"}}) {
        PathInputs in = inputs("600 GT R");
        in.duty.debitExt = c.q;
        AirPaths p(in, recs, exch);
        ASSERT_TRUE(p.CalculSING("600 GT R", "FILTREpul", "Air neuf").ok());
        EXPECT_NEAR(recs.SingFILTREpul.Vitesse, c.v, 1e-6);
        // pdc = 45 × v; D = pdc + allowance, no decimals: 22,5+60, 58,5+80, 90+100
        EXPECT_EQ(recs.SingFILTREpul.D, QString::fromLatin1(c.d)) << c.q;
        EXPECT_EQ(recs.SingFILTREpul.Qty, "2");
    }
}

TEST_F(AirPath, FilterWithEmptyQuantityUsesOneCell)
{
    set("600 GT R", "FILTREext", law(45, 1, 1, 500, 500));
    PathInputs in = inputs("600 GT R");
    in.duty.debitInt = 900; // 0.25 m² → 1 m/s
    AirPaths p(in, recs, exch);
    ASSERT_TRUE(p.CalculSING("600 GT R", "FILTREext", "Air vicie").ok());
    EXPECT_EQ(recs.SingFILTREext.Qty, "1");
    EXPECT_NEAR(recs.SingFILTREext.Vitesse, 1.0f, 1e-6);
    EXPECT_EQ(recs.SingFILTREext.D, "113"); // 45 + 40 × 1 + 28
}

TEST_F(AirPath, SupplyTotalWithoutPreheaterIsCasingFilterExchanger)
{
    const QString m = "1000 GT L";
    standardRows(m);
    PathInputs in = inputs(m);
    rate(in);
    AirPaths p(in, recs, exch);
    const PathTotal t = p.CalculPDCAirNeuf(false);
    ASSERT_TRUE(t.ok()) << t.result.message.toStdString();
    const double expected = double(recs.SingAirNeufINTERNE.PDC) + recs.SingFILTREpul.PDC + 80.0;
    EXPECT_NEAR(t.pdc, expected, 1e-9);
    EXPECT_GT(recs.SingAirNeufINTERNE.PDC, 0.0f);
    EXPECT_TRUE(recs.SingKWin == MySING{});
    EXPECT_EQ(recs.SingAirNeufER.DIA, "250");
    EXPECT_EQ(recs.SingAirNeufER.PDC, 0.0f);
    EXPECT_EQ(recs.SingAirNeufSR.DIA, "250");
    EXPECT_EQ(fake.calls.size(), 1u); // no rating of its own without the pre-heater

    const PathTotal eco = p.CalculPDCAirNeuf(true);
    ASSERT_TRUE(eco.ok());
    EXPECT_NEAR(eco.pdc, expected, 1e-9);
}

TEST_F(AirPath, ExtractTotalAndNoErForTheLargeSizes)
{
    for (const QString m : {"1600 GT R", "2000 GT L", "1300 GT R"}) {
        standardRows(m);
        recs = SingRecords{};
        PathInputs in = inputs(m);
        rate(in);
        AirPaths p(in, recs, exch);
        const PathTotal t = p.CalculPDCAirVicie(false);
        ASSERT_TRUE(t.ok());
        EXPECT_NEAR(t.pdc, double(recs.SingAirVicieINTERNE.PDC) + recs.SingFILTREext.PDC + 75.0, 1e-9);
        const bool large = m.startsWith("1600") || m.startsWith("2000");
        EXPECT_EQ(recs.SingAirVicieER == MySING{}, large) << m.toStdString();
        EXPECT_EQ(recs.SingAirVicieSR.DIA, "250");
        ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
        EXPECT_EQ(recs.SingAirNeufER == MySING{}, large);
    }
}

TEST_F(AirPath, TotalsClearTheirOwnSetOnly)
{
    const QString m = "1000 GT L";
    standardRows(m);
    PathInputs in = inputs(m);
    rate(in);
    recs.SingAU.txt1 = "old";
    recs.SingVK.txt1 = "old";
    recs.SingKWout.txt1 = "kept";
    AirPaths p(in, recs, exch);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_TRUE(recs.SingAU.txt1.isEmpty());
    EXPECT_EQ(recs.SingVK.txt1, "old");
    ASSERT_TRUE(p.CalculPDCAirVicie(false).ok());
    EXPECT_TRUE(recs.SingVK.txt1.isEmpty());
    EXPECT_EQ(recs.SingKWout.txt1, "kept");
}

TEST_F(AirPath, ComponentCodesChooseTheirRecord)
{
    set("450 GT L", "SR", SingRow{});
    set("450 GT L", "MSt", SingRow{});
    AirPaths p(inputs("450 GT L"), recs, exch);
    ASSERT_TRUE(p.CalculSING("450 GT L", "SR", "Air vicie").ok());
    EXPECT_EQ(recs.SingAirVicieSR.sing, "SR");
    ASSERT_TRUE(p.CalculSING("450 GT L", "SR", "other").ok());
    EXPECT_EQ(recs.SingAirNeufSR.sing, "SR");
    ASSERT_TRUE(p.CalculSING("450 GT L", "MSt", "other").ok());
    EXPECT_EQ(recs.SingAirVicieMSt.sing, "MSt");
    // An unknown code (case counts) writes nothing.
    const SingRecords before = recs;
    ASSERT_TRUE(p.CalculSING("450 GT L", "interne", "Air neuf").ok());
    EXPECT_TRUE(recs.SingAirNeufINTERNE == before.SingAirNeufINTERNE);
}

TEST_F(AirPath, DegenerateRowsStopWithoutWriting)
{
    struct Case { SingRow row; double q; CalcStatus st; };
    const Case cases[] = {
        {law(50, 2, 2, 0, 500), 1000, CalcStatus::DivisionByZero},   // empty H
        {law(50, 0, 2, 500, 500), 1000, CalcStatus::DivisionByZero}, // empty b
        {law(50, 2, 2, 500, 500), 0, CalcStatus::DivisionByZero},    // zero airflow
        {law(50, -2, 2, 500, 500), 1000, CalcStatus::InvalidOperation},
    };
    for (const Case& c : cases) {
        set("450 GT L", "INTERNE", c.row);
        recs = SingRecords{};
        recs.SingAirNeufINTERNE.txt1 = "before";
        PathInputs in = inputs("450 GT L");
        in.duty.debitExt = c.q;
        AirPaths p(in, recs, exch);
        const CalcResult r = p.CalculSING("450 GT L", "INTERNE", "Air neuf");
        EXPECT_EQ(r.status, c.st);
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_EQ(recs.SingAirNeufINTERNE.txt1, "before");
        EXPECT_EQ(recs.SingAirNeufINTERNE.PDC, 0.0f);
        rate(in);
        EXPECT_FALSE(p.CalculPDCAirNeuf(false).ok());
    }
}

TEST_F(AirPath, RefusedRatingsGiveNoTotal)
{
    const QString m = "1000 GT L";
    standardRows(m);
    struct Case { double state; bool results; bool accepted; };
    const Case cases[] = {
        {0, true, true},   {12, true, true},  {14, true, true},  {15, true, true},
        {12, false, false}, {1, false, false}, {3, false, false}, {7, false, false},
        {11, false, false}, {100, false, false},
    };
    for (const Case& c : cases) {
        fake.rule = [c](const TGS_INPUT&, TGS_OUTPUT& out) {
            out[0] = c.state;
            if (c.results) {
                out[22] = 90;
                out[35] = 85;
                out[13] = 12;
                out[26] = 3;
            }
        };
        PathInputs in = inputs(m);
        rate(in);
        EXPECT_EQ(RatingAccepted(exch), c.accepted) << c.state;
        AirPaths p(in, recs, exch);
        const PathTotal s = p.CalculPDCAirNeuf(false);
        const PathTotal e = p.CalculPDCAirVicie(true);
        EXPECT_EQ(s.ok(), c.accepted) << c.state;
        EXPECT_EQ(e.ok(), c.accepted) << c.state;
        if (!c.accepted) {
            EXPECT_EQ(s.result.status, CalcStatus::ExchangerRefused);
            // The components are still computed for the detail forms.
            EXPECT_GT(recs.SingFILTREpul.PDC, 0.0f);
        } else {
            EXPECT_NEAR(s.pdc, double(recs.SingAirNeufINTERNE.PDC) + recs.SingFILTREpul.PDC + 90.0, 1e-9);
        }
    }
}

TEST_F(AirPath, AirflowOutsideTheModelRangeIsNotUsed)
{
    const QString m = "1000 GT L";
    standardRows(m);
    PathInputs in = inputs(m);
    rate(in);
    ASSERT_TRUE(RatingAccepted(exch));
    in.duty.debitExt = 2500; // above DEBITMAX: the earlier rating stays in the record but is not used
    rate(in);
    EXPECT_FALSE(exch.calculated);
    EXPECT_EQ(exch.output[22], 80.0);
    AirPaths p(in, recs, exch);
    EXPECT_EQ(p.CalculPDCAirNeuf(false).result.status, CalcStatus::ExchangerRefused);
}

TEST_F(AirPath, OptimiserStartsAtTheMaximumPower)
{
    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 0; out[26] = 30; }; // never stops
    PathInputs in = inputs();
    AirPaths p(in, recs, exch);
    const KWinOptimum o = p.OptimiserKWin(6.0f);
    ASSERT_TRUE(o.result.ok());
    ASSERT_FALSE(fake.calls.empty());
    // 6 kW × 860 / (1000 × 0.29) = 17,79 K above −20 °C
    EXPECT_NEAR(fake.calls.front()[2], -20.0 + 6.0 * 860.0 / 290.0, 1e-4);
    EXPECT_NEAR(fake.calls.back()[2], -20.0, 0.35);
    EXPECT_EQ(o.power, 0.0f);
    // From 6,0 down to 0 in 0,1 kW steps (single precision may add one step just above 0).
    EXPECT_GE(o.steps, 60);
    EXPECT_LE(o.steps, 62);
}

TEST_F(AirPath, OptimiserStartsBelowTheFiftyDegreePower)
{
    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 0; out[26] = -50; }; // stops at once
    PathInputs in = inputs();
    in.duty.debitExt = 300;
    in.duty.tExt = -10;
    AirPaths p(in, recs, exch);
    const KWinOptimum o = p.OptimiserKWin(12.0f);
    const double p50 = 60.0 * 0.29 * 300.0 / 860.0; // 6,07 kW
    EXPECT_NEAR(o.power, p50 - 0.1, 1e-5);
    EXPECT_EQ(o.steps, 1);
    EXPECT_LT(fake.calls.front()[2], 50.0);
    EXPECT_NEAR(fake.calls.front()[2], 50.0 - 0.1 * 860.0 / 87.0, 1e-3);
}

TEST_F(AirPath, OptimiserStopsWhereTheExhaustReachesTheFrostLimit)
{
    // Exhaust leaving = heated outdoor air + 10 K: r = T + 5 <= 1 once T <= −4 °C,
    // that is P <= 5,395 kW at 1000 m³/h from −20 °C: 6,0 … 5,4 refused, 5,3 chosen.
    fake.rule = [](const TGS_INPUT& in, TGS_OUTPUT& out) { out[0] = 0; out[26] = in[2] + 10; out[13] = in[2] + 20; out[22] = 80; };
    PathInputs in = inputs();
    AirPaths p(in, recs, exch);
    const KWinOptimum o = p.OptimiserKWin(6.0f);
    EXPECT_NEAR(o.power, 5.3f, 1e-4);
    EXPECT_EQ(o.steps, 8);
}

TEST_F(AirPath, RefusedStepsNeitherStopNorSelect)
{
    // Ratings above −4 °C are refused (airflow above capacity); below they stop at once.
    fake.rule = [](const TGS_INPUT& in, TGS_OUTPUT& out) {
        if (in[2] > -4.0) { out[0] = 11; return; }
        out[0] = 0;
        out[26] = -10;
    };
    PathInputs in = inputs();
    AirPaths p(in, recs, exch);
    const KWinOptimum o = p.OptimiserKWin(6.0f);
    EXPECT_NEAR(o.power, 5.3f, 1e-4);

    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 3; };
    AirPaths q(in, recs, exch);
    EXPECT_EQ(q.OptimiserKWin(6.0f).power, 0.0f);
}

TEST_F(AirPath, PreheaterStepFillsTemperaturesAndRatesHeatedAir)
{
    const QString m = "1000 GT L";
    standardRows(m);
    fake.rule = [](const TGS_INPUT& in, TGS_OUTPUT& out) { out[0] = 0; out[26] = in[2] + 10; out[13] = in[2] + 20; out[22] = 80; out[35] = 70; };
    PathInputs in = inputs(m);
    in.preheatElectric = true;
    rate(in);
    fake.calls.clear();
    AirPaths p(in, recs, exch);
    const PathTotal t = p.CalculPDCAirNeuf(false);
    ASSERT_TRUE(t.ok());
    const MySING& k = recs.SingKWin;
    EXPECT_NEAR(k.kw, 5.3f, 1e-4);
    EXPECT_FLOAT_EQ(k.Tin, -20.0f);
    EXPECT_NEAR(k.Tout, -20.0 + 5.3 * 860.0 / 290.0, 1e-3);
    EXPECT_EQ(k.txt1, "6 kW");
    EXPECT_GT(k.PDC, 0.0f);
    ASSERT_EQ(fake.calls.size(), 9u); // 8 optimiser steps and the final rating
    const TGS_INPUT& last = fake.calls.back();
    EXPECT_NEAR(last[2], k.Tout, 1e-5);
    // The heated air keeps the outdoor humidity ratio.
    const double x = test::humidityRatio(-20, 90, 1013);
    EXPECT_NEAR(last[3], test::relativeHumidity(last[2], x, 1013), 1e-9);
    EXPECT_LT(last[3], 30.0);
    EXPECT_NEAR(test::humidityRatio(last[2], last[3], 1013), x, 1e-9);
    EXPECT_NEAR(t.pdc, double(recs.SingAirNeufINTERNE.PDC) + k.PDC + recs.SingFILTREpul.PDC + 80.0, 1e-9);
    // The extract total after it makes no rating and keeps the records.
    const size_t n = fake.calls.size();
    ASSERT_TRUE(p.CalculPDCAirVicie(false).ok());
    EXPECT_EQ(fake.calls.size(), n);
}

TEST_F(AirPath, PreheaterNotNeeded)
{
    const QString m = "1000 GT L";
    standardRows(m);
    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 0; out[26] = 20; out[22] = 80; };
    PathInputs in = inputs(m);
    in.preheatElectric = true;
    AirPaths p(in, recs, exch);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_EQ(recs.SingKWin.kw, 0.0f);
    EXPECT_FLOAT_EQ(recs.SingKWin.Tin, -20.0f);
    EXPECT_FLOAT_EQ(recs.SingKWin.Tout, -20.0f);
    EXPECT_NEAR(fake.calls.back()[3], 90.0, 1e-9); // unheated: humidity unchanged
}

TEST_F(AirPath, PostHeaterCapsAtFiftyDegrees)
{
    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 0; out[13] = 15; out[22] = 80; };
    PathInputs in = inputs("450 GT L");
    rate(in);
    for (auto [kw, tout, kwOut] : {std::tuple{2.0f, 15.0f + 2.0f * 860.0f / 290.0f, 2.0f},
                                   std::tuple{20.0f, 50.0f, float(35.0 * 0.29 * 1000.0 / 860.0)}}) {
        SingRow r = law(10, 2, 2, 500, 500);
        r.kw = kw;
        set("450 GT L", "KWout", r);
        AirPaths p(in, recs, exch);
        ASSERT_TRUE(p.CalculSING("450 GT L", "KWout", "Air neuf").ok());
        EXPECT_FLOAT_EQ(recs.SingKWout.Tin, 15.0f);
        EXPECT_NEAR(recs.SingKWout.Tout, tout, 1e-4);
        EXPECT_NEAR(recs.SingKWout.kw, kwOut, 1e-4);
    }
    // Without an accepted rating the post-heater has no inlet state.
    fake.rule = [](const TGS_INPUT&, TGS_OUTPUT& out) { out[0] = 12; };
    rate(in);
    AirPaths p(in, recs, exch);
    EXPECT_EQ(p.CalculSING("450 GT L", "KWout", "Air neuf").status, CalcStatus::ExchangerRefused);
    EXPECT_EQ(recs.SingKWout.Tin, 0.0f);
    EXPECT_EQ(recs.SingKWout.Tout, 0.0f);
}

TEST(AirPathSettings, FrostLimitAndPatm)
{
    float f = 0;
    EXPECT_TRUE(FrostLimitFromSetting("", f));
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(FrostLimitFromSetting("-2,5", f));
    EXPECT_EQ(f, -2.5f);
    EXPECT_FALSE(FrostLimitFromSetting("2.5", f));
    double p = 0;
    EXPECT_TRUE(PatmFromSetting("", p));
    EXPECT_EQ(p, 1013.0);
    EXPECT_TRUE(PatmFromSetting("950", p));
    EXPECT_EQ(p, 950.0);
    EXPECT_FALSE(PatmFromSetting("abc", p));
}

} // namespace
