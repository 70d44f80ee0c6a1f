// The VENTRA DV VARD calculations on rows and exchangers of the tests: component velocities and
// pressure drops with the fouling allowance, the heaters, the two air paths by hand and
// options, the pre-heater optimiser, the bypass mixing and the airflow optimisers.
#include <DvVardCalc.h>

#include <KvNumber.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace ventradvvard;

namespace {

kv::SingRow sing(double a, double b, double c, int H, int L, std::optional<int> qty = 1, double kw = 0) {
    kv::SingRow r;
    r.a = a;
    r.b = b;
    r.c = c;
    r.d = 7;
    r.H = H;
    r.L = L;
    r.P = 100;
    r.qty = qty;
    r.kw = kw;
    r.txt3 = "ePM1 55%";
    r.cote[0] = "250";
    return r;
}

struct World {
    std::map<QString, kv::SingRow> rows;
    std::vector<std::array<QString, 6>> runs;
    std::function<void(const std::array<QString, 6>&, Exchanger&)> exchanger; // the fake's answer
    CalcInputs in;
    Components rec{};
    Exchanger x;
    DvVardChoices c;
    World() {
        in.model = "VOVAz10";
        in.duty = {4500, -10, 90, 3000, 22, 50};
        in.rows = [this](const QString&, const QString& s) {
            auto it = rows.find(s);
            if (it != rows.end()) return it->second;
            kv::SingRow none;
            none.found = false;
            return none;
        };
        in.run = [this](const std::array<QString, 6>& t, Exchanger& e) {
            runs.push_back(t);
            if (exchanger) exchanger(t, e);
        };
    }
    const kv::MySING& r(const char* code) { return rec[size_t(componentIndex(code))]; }
    kv::CalcResult calc(const char* code, bool supply = true) { return CalculSING(code, supply, c, in, rec, x); }
};

} // namespace

// Velocity, drop and the filters' D with the fouling allowance; the silencer's section
// without qty, a damper's with it; an empty qty counts 1; MS and ER compute nothing.
TEST(DvVardCalc, ComponentDropsAndFoulingAllowance) {
    World w;
    w.rows["FILTREpul"] = sing(30, 2.5, 2, 500, 1000);
    ASSERT_TRUE(w.calc("FILTREpul").ok());
    EXPECT_FLOAT_EQ(w.r("FILTREpul").Vitesse, 2.5f);
    EXPECT_FLOAT_EQ(w.r("FILTREpul").PDC, 30.0f);
    EXPECT_EQ(w.r("FILTREpul").D, "130");
    EXPECT_EQ(w.r("FILTREpul").txt3, "ePM1 55%");
    EXPECT_FLOAT_EQ(w.r("FILTREpul").debit, 4500.0f);
    // Allowance 60 / 80 / 100 Pa at 0,8 / 1,3 / 1,8 m/s (drop a = 10 at b = v, c = 1).
    struct A {
        double v;
        const char* d;
    };
    for (A a : {A{0.8, "70"}, A{1.3, "90"}, A{1.8, "110"}, A{0.5, "70"}}) {
        // Q = v × S × 3600 with S = 0,5 m².
        w.in.duty.debitInt = a.v * 0.5 * 3600;
        w.rows["FILTREext"] = sing(10, a.v, 1, 500, 1000);
        ASSERT_TRUE(w.calc("FILTREext", false).ok());
        EXPECT_EQ(w.r("FILTREext").D, a.d) << a.v;
    }
    // A damper with qty 2 over twice the section; the silencer over H × L alone.
    w.rows["CT2"] = sing(20, 1.25, 2, 500, 1000, 2);
    w.rows["GD"] = sing(20, 1.25, 2, 500, 1000, 2);
    ASSERT_TRUE(w.calc("CT2").ok());
    ASSERT_TRUE(w.calc("GD").ok());
    EXPECT_FLOAT_EQ(w.r("CT2").Vitesse, 1.25f);
    EXPECT_FLOAT_EQ(w.r("CT2").PDC, 20.0f);
    EXPECT_FLOAT_EQ(w.r("GD").Vitesse, 2.5f);
    EXPECT_FLOAT_EQ(w.r("GD").PDC, 80.0f);
    EXPECT_EQ(w.r("GD").D, "7"); // only filters take the allowance
    w.rows["CT4"] = sing(20, 1.25, 2, 500, 1000, std::nullopt);
    ASSERT_TRUE(w.calc("CT4").ok());
    EXPECT_FLOAT_EQ(w.r("CT4").Vitesse, 2.5f);
    EXPECT_EQ(w.r("CT4").Qty, "1");
    // MS3 keeps its texts and dimensions, never a velocity or a drop.
    w.rows["MS3"] = sing(50, 1, 2, 300, 300);
    ASSERT_TRUE(w.calc("MS3").ok());
    EXPECT_EQ(w.r("MS3").Vitesse, 0.0f);
    EXPECT_EQ(w.r("MS3").PDC, 0.0f);
    EXPECT_EQ(w.r("MS3").H, "300");
    EXPECT_EQ(w.r("MS3").CoteA, "250");
    // An MS without a row: empty texts, numbers 0, qty "1".
    ASSERT_TRUE(w.calc("MS1").ok());
    EXPECT_EQ(w.r("MS1").sing, "MS1");
    EXPECT_EQ(w.r("MS1").H, "0");
    EXPECT_EQ(w.r("MS1").Qty, "1");
    // The extract path takes the extract airflow whatever the code.
    w.in.duty.debitInt = 1800;
    ASSERT_TRUE(w.calc("FILTREpul", false).ok());
    EXPECT_FLOAT_EQ(w.r("FILTREpul").debit, 1800.0f);
    EXPECT_FLOAT_EQ(w.r("FILTREpul").Vitesse, 1.0f);
}

// A computed component that cannot be computed writes no record and names the model and
// component; a code outside the twenty changes nothing.
TEST(DvVardCalc, FailuresWriteNoRecord) {
    World w;
    w.rows["FILTREpul"] = sing(30, 2.5, 2, 500, 1000);
    ASSERT_TRUE(w.calc("FILTREpul").ok());
    const kv::MySING before = w.r("FILTREpul");
    struct F {
        const char* what;
        kv::SingRow row;
        double q;
    };
    kv::SingRow missing;
    missing.found = false;
    for (const F& f : {F{"no row", missing, 4500}, F{"H 0", sing(30, 2.5, 2, 0, 1000), 4500},
                       F{"b 0", sing(30, 0, 2, 500, 1000), 4500}, F{"airflow 0", sing(30, 2.5, 2, 500, 1000), 0},
                       F{"negative L", sing(30, 2.5, 2, 500, -1000), 4500}}) {
        w.rows["FILTREpul"] = f.row;
        w.in.duty.debitExt = f.q;
        const kv::CalcResult r = w.calc("FILTREpul");
        EXPECT_FALSE(r.ok()) << f.what;
        EXPECT_EQ(r.model, "VOVAz10") << f.what;
        EXPECT_EQ(r.component, "FILTREpul") << f.what;
        EXPECT_FALSE(r.message.isEmpty()) << f.what;
        EXPECT_EQ(w.r("FILTREpul"), before) << f.what;
    }
    const Components all = w.rec;
    EXPECT_TRUE(w.calc("XX9").ok());
    EXPECT_EQ(w.rec, all);
}

// Post-heaters from the exchanger's supply outlet (0 °C here), held to 50 °C; a row without
// power leaves the record's heater figures as they were.
TEST(DvVardCalc, PostHeaterOutletAndFiftyDegreeLimit) {
    World w;
    w.rows["KWout230"] = sing(5, 2, 2, 400, 400, 1, 12);
    w.in.duty.debitExt = 1000;
    ASSERT_TRUE(w.calc("KWout230").ok());
    EXPECT_NEAR(w.r("KWout230").Tout, 860.0 * 12 / (0.29 * 1000), 1e-3); // 35,6 °C
    EXPECT_NEAR(w.r("KWout230").Tout, 35.6, 0.05);
    EXPECT_FLOAT_EQ(w.r("KWout230").kw, 12.0f);
    EXPECT_EQ(w.r("KWout230").Tin, 0.0f);
    w.in.duty.debitExt = 500;
    ASSERT_TRUE(w.calc("KWout230").ok());
    EXPECT_EQ(w.r("KWout230").Tout, 50.0f);
    EXPECT_NEAR(w.r("KWout230").kw, 50 * 0.29 * 500 / 860.0, 1e-4); // 8,43 kW
    EXPECT_NEAR(w.r("KWout230").kw, 8.43, 0.005);
    // The exchanger outlet is the inlet.
    w.x.out[27] = 12;
    w.in.duty.debitExt = 1000;
    ASSERT_TRUE(w.calc("KWout230").ok());
    EXPECT_NEAR(w.r("KWout230").Tout, 12 + 860.0 * 12 / 290, 1e-3);
    EXPECT_EQ(w.r("KWout230").Tin, 12.0f);
    // No power in the row: the earlier heater figures stay.
    w.rows["KWout230"] = sing(5, 2, 2, 400, 400, 1, 0);
    ASSERT_TRUE(w.calc("KWout230").ok());
    EXPECT_FLOAT_EQ(w.r("KWout230").kw, 12.0f);
    EXPECT_EQ(w.r("KWout230").Tin, 12.0f);
    // Behind the modulating bypass the mixture is the inlet (fake exchanger: 10 °C, 1013 hPa).
    w.rows["KWout400"] = sing(5, 2, 2, 400, 400, 1, 6);
    w.c.antifreeze = kAfBypass;
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) {
        e.out[1] = 101325;
        e.out[27] = 10;
    };
    ASSERT_TRUE(w.calc("KWout400").ok());
    EXPECT_NEAR(w.r("KWout400").Tin, -0.366, 0.01);
}

// Pre-heaters: the optimised power, the outlet and the exchanger run at the heated air.
TEST(DvVardCalc, PreHeaterTakesTheOptimisedPowerAndRatesTheExchanger) {
    World w;
    w.rows["KWin400"] = sing(5, 2, 2, 400, 400, 1, 6);
    w.in.duty = {1000, -10, 90, 1000, 22, 50};
    ASSERT_TRUE(w.calc("KWin400").ok());
    // The empty exchanger: the margin is -5, below the limit at once; 6 kW less nothing.
    EXPECT_NEAR(w.r("KWin400").kw, 6.0, 1e-5);
    EXPECT_EQ(w.r("KWin400").Tin, -10.0f);
    EXPECT_NEAR(w.r("KWin400").Tout, -10 + 860.0 * 6 / 290, 1e-3);
    EXPECT_NEAR(w.x.in[10], w.r("KWin400").Tout, 1e-4);
    ASSERT_EQ(w.runs.size(), 2u); // one optimiser step, then the rating at the heated air
    EXPECT_EQ(w.runs[1][1], kv::floatToStr(w.x.in[10]));
    // An exchanger that keeps the exhaust warm needs no pre-heating: kw 0, Tin = Tout = T.
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) { e.out[39] = 30; };
    ASSERT_TRUE(w.calc("KWin400").ok());
    EXPECT_EQ(w.r("KWin400").kw, 0.0f);
    EXPECT_EQ(w.r("KWin400").Tin, -10.0f);
    EXPECT_EQ(w.r("KWin400").Tout, -10.0f);
}

TEST(DvVardCalc, OptimiserKWinSteps) {
    World w;
    w.in.duty = {1000, -20, 90, 1000, 22, 50};
    // Pmax 0: start 0,1, first step 0.
    EXPECT_EQ(OptimiserKWin(0, w.in, w.x), 0.0f);
    // Full power would give 69 °C: start at the 50 °C power, 23,60 kW, first trial 0,1 below.
    w.runs.clear();
    const float p = OptimiserKWin(30, w.in, w.x);
    ASSERT_EQ(w.runs.size(), 1u);
    const double start = 70.0 * 1000 * 0.29 / 860;
    EXPECT_NEAR(start, 23.60, 0.005);
    EXPECT_NEAR(p, start - 0.1, 1e-4);
    EXPECT_NEAR(kv::strToFloat(w.runs[0][1]), 860.0 * (start - 0.1) / 290 - 20, 1e-3);
    // An exhaust that cools as the power drops: the first power at which it is no more than
    // 5 K above the limit.
    w.runs.clear();
    w.exchanger = [](const std::array<QString, 6>& t, Exchanger& e) { e.out[39] = 6 + kv::strToFloat(t[1]) / 10; };
    const float q = OptimiserKWin(10, w.in, w.x);
    // M = 1 + Tp / 10 <= 1 when Tp <= 0: P <= 20 × 290 / 860 = 6,74 kW.
    EXPECT_LE(q, 20 * 0.29 * 1000 / 860 + 1e-4);
    EXPECT_GT(q, 20 * 0.29 * 1000 / 860 - 0.1);
    // Never reached: 0.
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) { e.out[39] = 40; };
    EXPECT_EQ(OptimiserKWin(3, w.in, w.x), 0.0f);
}

TEST(DvVardCalc, BypassMixing) {
    World w;
    w.in.duty.debitExt = 1001;
    // No pressure in the result (the program's hooks): no mixture, and the duty run at the end.
    EXPECT_FALSE(CalculMelangeAirByPassModulant(w.c, w.in, w.x).has_value());
    ASSERT_EQ(w.runs.size(), 2u);
    EXPECT_EQ(w.runs[0][0], "500");
    EXPECT_EQ(w.runs[0][1], "-10");
    EXPECT_EQ(w.runs[0][2], "15");
    EXPECT_EQ(w.runs[1][0], "1001");
    // 10 °C from the exchanger and -10 °C outdoor air, equal airflows at 101325 Pa.
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) {
        e.out[1] = 101325;
        e.out[27] = 10;
    };
    const auto tm = CalculMelangeAirByPassModulant(w.c, w.in, w.x);
    ASSERT_TRUE(tm.has_value());
    EXPECT_NEAR(*tm, -0.37, 0.005);
    // Cold climate: -20 °C.
    w.runs.clear();
    w.c.climate = 1;
    CalculMelangeAirByPassModulant(w.c, w.in, w.x);
    EXPECT_EQ(w.runs[0][1], "-20");
    // The ratio out of range until 520 m³/h: raised by 10 at a time.
    w.runs.clear();
    w.exchanger = [](const std::array<QString, 6>& t, Exchanger& e) {
        e.out[0] = t[0].toInt() < 520 ? 2 : 0;
        e.out[1] = 101325;
        e.out[27] = 10;
    };
    ASSERT_TRUE(CalculMelangeAirByPassModulant(w.c, w.in, w.x).has_value());
    ASSERT_EQ(w.runs.size(), 4u);
    EXPECT_EQ(w.runs[2][0], "520");
    // Out of range at every airflow: no mixture once q passes the supply airflow.
    w.runs.clear();
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) { e.out[0] = 2; };
    EXPECT_FALSE(CalculMelangeAirByPassModulant(w.c, w.in, w.x).has_value());
    EXPECT_LE(w.runs.size(), 53u);
    // A supply airflow with a fraction: the design runs start from its whole half, the extract
    // side keeps the duty's texts, and the last run is the real duty as it stands.
    w.runs.clear();
    w.in.duty.debitExt = 1001.5;
    w.in.duty.debitInt = 900;
    w.in.duty.tInt = 21.5;
    w.exchanger = [](const std::array<QString, 6>&, Exchanger& e) {
        e.out[0] = 0;
        e.out[1] = 101325;
        e.out[27] = 10;
    };
    ASSERT_TRUE(CalculMelangeAirByPassModulant(w.c, w.in, w.x).has_value());
    ASSERT_EQ(w.runs.size(), 2u);
    EXPECT_EQ(w.runs[0][0], "500");
    EXPECT_EQ(w.runs[0][3], "900");
    EXPECT_EQ(w.runs[0][4], "21,5");
    EXPECT_EQ(w.runs[1][0], "1001,5");
    EXPECT_EQ(w.runs[1][4], "21,5");
}

TEST(DvVardCalc, AirflowOptimisers) {
    World w;
    w.in.duty.tExt = 0;
    EXPECT_EQ(OptimiserDebitAirNeuf(2000, w.in, w.x), 2000);
    EXPECT_EQ(OptimiserBypassModulant(2000, w.in, w.x), 2000);
    EXPECT_TRUE(w.runs.empty()); // from 0 °C nothing is run
    w.in.duty.tExt = -5;
    // The empty exchanger never reaches the line: down to half the airflow in steps of 20.
    EXPECT_EQ(OptimiserDebitAirNeuf(2000, w.in, w.x), 1000);
    EXPECT_EQ(w.runs.size(), 50u);
    EXPECT_EQ(w.runs[1][0], "1980");
    // The line: 5 °C at 2000 m³/h, 1 °C at 660 m³/h; a margin of 0,5 + q / 500 reaches it
    // below about 1492 m³/h: at 1480 m³/h.
    w.runs.clear();
    w.exchanger = [](const std::array<QString, 6>& t, Exchanger& e) { e.out[39] = 5.5 + t[0].toInt() / 500.0; };
    const int q = OptimiserDebitAirNeuf(2000, w.in, w.x);
    const double s = -4.0 / (0.33 * 2000 - 2000), i = 5 - 2000 * s;
    EXPECT_EQ(q, 1480);
    EXPECT_GE(0.5 + q / 500.0, s * q + i);
    EXPECT_LT(0.5 + (q + 20) / 500.0, s * (q + 20) + i);
    // Against the frost limit (1 °C): M = 0,5 + q / 500 >= 1 at once.
    EXPECT_EQ(OptimiserBypassModulant(2000, w.in, w.x), 2000);
    // A small airflow still steps (at least 1 m³/h).
    w.exchanger = {};
    w.x = {};
    EXPECT_EQ(OptimiserDebitAirNeuf(40, w.in, w.x), 20);
}

// The paths by hand and options: what each computes and resets.
TEST(DvVardCalc, AirPathsByHandAndOptions) {
    World w;
    for (const QString& s : componentCodes()) w.rows[s] = sing(20, 2, 2, 500, 600, 1, s.startsWith("KW") ? 6 : 0);
    w.in.duty = {2000, 5, 60, 2000, 22, 50};
    w.c.hand = 0;
    w.c.connection = {kCTMSSC, kSC, kER, kSC}; // groups 3, 4, 5, 6
    w.c.antifreeze = kAfAirflow;
    w.c.postHeating = kPhWater3r;
    EXPECT_EQ(supplyCodes(w.c), (QStringList{"FILTREpul", "CT2", "MS2", "ER4"}));
    EXPECT_EQ(extractCodes(w.c), (QStringList{"FILTREext"}));
    // Earlier figures in the records the supply path resets (CT4, MS4, ER2) are cleared.
    for (const char* s : {"CT4", "MS4", "ER2", "preFILTREpul"}) w.rec[size_t(componentIndex(s))].PDC = 9;
    w.rec[size_t(componentIndex("CT1"))].PDC = 9; // an extract record stays
    ASSERT_TRUE(CalculPDCAirNeuf(w.c, w.in, w.rec, w.x).ok());
    EXPECT_GT(w.r("CT2").PDC, 0.0f);
    EXPECT_EQ(w.r("MS2").sing, "MS2");
    EXPECT_EQ(w.r("ER4").sing, "ER4");
    for (const char* s : {"CT4", "MS4", "ER2", "preFILTREpul"}) {
        EXPECT_EQ(w.r(s).PDC, 0.0f) << s;
        EXPECT_EQ(w.r(s).sing, "") << s;
    }
    EXPECT_EQ(w.r("CT1").PDC, 9.0f);
    // Left hand, all SC: the filters alone (and what the options call for).
    w.c.hand = 1;
    w.c.connection = {kSC, kSC, kSC, kSC};
    EXPECT_EQ(supplyCodes(w.c), QStringList{"FILTREpul"});
    EXPECT_EQ(extractCodes(w.c), QStringList{"FILTREext"});
    w.c.antifreeze = kAfPre230;
    w.c.postHeating = kPhElectric400;
    w.c.silencer = true;
    w.c.prefilter = true;
    EXPECT_EQ(supplyCodes(w.c), (QStringList{"KWin230", "KWout400", "GD", "preFILTREpul", "FILTREpul"}));
    // Left hand: supply on connections 3 then 1, extract on 2 then 4.
    w.c.connection = {kCTSC, kMSSC, kCTSC, kER};
    EXPECT_EQ(supplyCodes(w.c).mid(5), (QStringList{"ER3", "MS1"}));
    EXPECT_EQ(extractCodes(w.c), (QStringList{"FILTREext", "CT2", "CT4"}));
    EXPECT_EQ(supplyResetCodes(1), (QStringList{"CT3", "CT1", "preFILTREpul", "FILTREpul", "MS3", "MS1", "ER3", "ER1",
                                                 "KWin400", "KWin230", "KWout400", "KWout230", "GD"}));
    EXPECT_EQ(extractResetCodes(0), (QStringList{"CT3", "CT1", "FILTREext", "MS3", "MS1", "ER3", "ER1"}));
    // A failing component stops its path.
    w.rows.erase("GD");
    const kv::CalcResult r = CalculPDCAirNeuf(w.c, w.in, w.rec, w.x);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.component, "GD");
    EXPECT_EQ(w.r("FILTREpul").sing, ""); // not reached
    ASSERT_TRUE(CalculPDCAirVicie(w.c, w.in, w.rec, w.x).ok());
    EXPECT_EQ(w.r("CT2").sing, "CT2");
}

TEST(DvVardCalc, DutyTextsThatAreNotNumbersTakeTheirDefaults) {
    QStringList bad;
    const kv::DutyValues d = readDuty({"VOVAz10", "2000", "abc", "60", "", "21,5", "45"}, bad);
    EXPECT_EQ(d.debitExt, 2000);
    EXPECT_EQ(d.tExt, -10);
    EXPECT_EQ(d.debitInt, 1000);
    EXPECT_EQ(d.tInt, 21.5);
    EXPECT_EQ(bad, (QStringList{"abc", ""}));
}
