// VENTRA KM VARD air paths: one component from its row (face velocity, drop, the filters'
// final drop, the heaters' 50 °C limit, which record a code fills), the codes each path
// requests by hand and connection, the totals and the failure that stops a path.
#include <KmVardRules.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace ventrakmvard;

namespace {
kv::SingRow row(double a, double b, double c, int H, int L, int qty = 1) {
    kv::SingRow r;
    r.a = a;
    r.b = b;
    r.c = c;
    r.H = H;
    r.L = L;
    r.qty = qty;
    r.txt2 = QStringLiteral("F7");
    return r;
}
SingRecords sentinels() {
    SingRecords r{};
    for (auto& s : r) s.sing = QStringLiteral("untouched");
    return r;
}
} // namespace

TEST(KmVardPaths, FilterFinalDropByFaceVelocity) {
    // Face 0,5 × 0,5 m: Q = v × 900 m³/h; drop 50 × v Pa; qty 2 does not enlarge the face.
    struct Case {
        float q;
        float v;
        const char* d;
    } cases[] = {{720, 0.8f, "100"}, {1170, 1.3f, "145"}, {1620, 1.8f, "190"}, {2700, 3.0f, "250"}};
    for (const Case& k : cases) {
        SingRecords r{};
        const auto res = kmvardComponent("VTKMt 13", "FILTREpul", kAirNeuf, row(50, 1, 1, 500, 500, 2), k.q, 0, r);
        ASSERT_TRUE(res.ok()) << k.q;
        const kv::MySING& s = r[kSingFILTREpul];
        EXPECT_NEAR(s.Vitesse, k.v, 1e-5) << k.q;
        EXPECT_NEAR(s.PDC, 50 * k.v, 1e-3) << k.q;
        EXPECT_EQ(s.D, QString::fromLatin1(k.d)) << k.q;
        EXPECT_EQ(s.txt2, "F7");
        EXPECT_FLOAT_EQ(s.debit, k.q);
    }
}

TEST(KmVardPaths, PowerLawDrop) {
    // a × (v / b)^c: 40 × (2 / 1,6)^1,8 at 2 m/s through 0,3 × 0,6 m.
    SingRecords r{};
    const float q = 2.0f * 0.3f * 0.6f * 3600.0f;
    ASSERT_TRUE(kmvardComponent("VTKMt 05", "CTtl", kAirNeuf, row(40, 1.6, 1.8, 300, 600), q, 0, r).ok());
    EXPECT_NEAR(r[kSingCTtl].PDC, 40 * std::pow(2.0 / 1.6, 1.8), 1e-3);
    EXPECT_EQ(r[kSingCTtl].D, "0"); // only the filters get a final drop
}

TEST(KmVardPaths, HeaterLimitedToFiftyDegrees) {
    SingRecords r{};
    kv::SingRow h = row(5, 2, 1.5, 400, 400);
    h.kw = 20.0;
    ASSERT_TRUE(kmvardComponent("VTKMt 16", "KWout400", kAirNeuf, h, 1000, 0, r).ok());
    EXPECT_FLOAT_EQ(r[kSingKWout400].Tout, 50.0f);
    EXPECT_NEAR(r[kSingKWout400].kw, 50 * 0.29 * 1000 / 860.0, 1e-3); // 16,86 kW
    EXPECT_FLOAT_EQ(r[kSingKWout400].Tin, 0.0f);
    // 3 kW at 1000 m³/h stays below the limit: 860 × 3 / 290 = 8,9 °C.
    h.kw = 3.0;
    ASSERT_TRUE(kmvardComponent("VTKMt 16", "KWout230", kAirNeuf, h, 1000, 0, r).ok());
    EXPECT_NEAR(r[kSingKWout230].Tout, 860 * 3 / 290.0, 1e-3);
    EXPECT_FLOAT_EQ(r[kSingKWout230].kw, 3.0f);
    // A row without power leaves power and temperatures at 0.
    h.kw = 0.0;
    ASSERT_TRUE(kmvardComponent("VTKMt 16", "KWout400", kAirNeuf, h, 1000, 0, r).ok());
    EXPECT_EQ(r[kSingKWout400].kw, 0.0f);
    EXPECT_EQ(r[kSingKWout400].Tout, 0.0f);
    EXPECT_GT(r[kSingKWout400].PDC, 0.0f);
}

TEST(KmVardPaths, RecordOfEachCode) {
    struct Case {
        const char* code;
        const char* air;
        int record; // -1: no record changes
    } cases[] = {
        {"MSa", "Air neuf", kSingMSaNeuf}, {"MSa", "Air vicie", kSingMSaVicie}, {"MSp", "Air neuf", kSingMSpNeuf},
        {"MSp", "Air vicie", kSingMSpVicie}, {"ER", "Air neuf", kSingER}, {"ER", "Air vicie", kSingER},
        {"CTp", "Air vicie", kSingCTbl}, {"CTp", "Air neuf", -1}, {"AUCT", "Air neuf", -1}, {"AUCTp", "Air vicie", -1},
        {"INTERNE", "Air vicie", kSingINTERNEVicie}, {"CTbr", "Air vicie", kSingCTbr}, {"XX", "Air neuf", -1},
    };
    for (const Case& k : cases) {
        SingRecords r = sentinels();
        kv::SingRow ms = row(10, 2, 2, 500, 600);
        ms.dia = 250;
        ASSERT_TRUE(kmvardComponent("VTKMt 12", k.code, k.air, ms, 1500, 0, r).ok()) << k.code;
        for (int i = 0; i < kKmVardSingCount; ++i) {
            if (i == k.record) EXPECT_EQ(r[size_t(i)].sing, QString::fromLatin1(k.code)) << k.code << " " << k.air;
            else EXPECT_EQ(r[size_t(i)].sing, "untouched") << k.code << " " << k.air << " record " << i;
        }
    }
    // Mixing sections and the round connection carry their row but no velocity or drop.
    SingRecords r{};
    kv::SingRow er = row(10, 2, 2, 500, 600);
    er.dia = 250;
    ASSERT_TRUE(kmvardComponent("VTKMt 05", "ER", kAirNeuf, er, 900, 0, r).ok());
    EXPECT_EQ(r[kSingER].DIA, "250");
    EXPECT_EQ(r[kSingER].H, "500");
    EXPECT_EQ(r[kSingER].Vitesse, 0.0f);
    EXPECT_EQ(r[kSingER].PDC, 0.0f);
}

TEST(KmVardPaths, FailureWritesNothing) {
    kv::SingRow missing;
    missing.found = false;
    struct Case {
        const char* what;
        kv::SingRow r;
        float q;
    } cases[] = {{"no airflow", row(50, 1, 1, 500, 500), 0.0f},
                 {"no row", missing, 900.0f},
                 {"no height", row(50, 1, 1, 0, 500), 900.0f},
                 {"no reference velocity", row(50, 0, 1, 500, 500), 900.0f}};
    for (const Case& k : cases) {
        SingRecords r = sentinels();
        const kv::CalcResult res = kmvardComponent("VTKMt 08", "FILTREext", kAirVicie, k.r, k.q, 0, r);
        EXPECT_FALSE(res.ok()) << k.what;
        EXPECT_EQ(res.model, "VTKMt 08") << k.what;
        EXPECT_EQ(res.component, "FILTREext") << k.what;
        EXPECT_EQ(r[kSingFILTREext].sing, "untouched") << k.what;
    }
}

TEST(KmVardPaths, CodesByHandAndConnection) {
    KmVardChoices c;
    c.connection = {kCTMSSC, kCTMSSC, kCTMSSC, kCTMSSC};
    c.hand = 0; // right: supply 4 then 5, extract 6 then 3
    EXPECT_EQ(supplyPathCodes(c), QStringList({"FILTREpul", "CTtl", "MSa", "CTtr", "MSp"}));
    EXPECT_EQ(extractPathCodes(c), QStringList({"FILTREext", "CTbr", "MSa", "CTbl", "MSp"}));
    c.hand = 1; // left: supply 5 then 4, extract 3 then 6
    EXPECT_EQ(supplyPathCodes(c), QStringList({"FILTREpul", "CTtr", "MSa", "CTtl", "MSp"}));
    EXPECT_EQ(extractPathCodes(c), QStringList({"FILTREext", "CTbl", "MSa", "CTbr", "MSp"}));
    // Heater, pre-filter, SC (nothing), MS/SC, CT/SC, ER.
    c.hand = 0;
    c.postHeating = 3;
    c.prefilter = true;
    c.connection = {kSC, kMSSC, kCTSC, kER};
    EXPECT_EQ(supplyPathCodes(c), QStringList({"KWout230", "preFILTREpul", "FILTREpul", "MSa", "CTtr"}));
    EXPECT_EQ(extractPathCodes(c), QStringList({"FILTREext", "ER"}));
    c.postHeating = 1; // hot water: no heater record
    EXPECT_EQ(supplyPathCodes(c).first(), "preFILTREpul");
    c.postHeating = 2;
    EXPECT_EQ(supplyPathCodes(c).first(), "KWout400");
}

TEST(KmVardPaths, PathTotalsAndLot6) {
    // Every computed code of the fixture drops 10 Pa × v (b 1, c 1) through 0,5 × 0,5 m.
    std::map<QString, int> asked;
    PathInputs in;
    in.model = QStringLiteral("VTKMt 13");
    in.supplyAirflow = 1800; // 2 m/s
    in.extractAirflow = 900; // 1 m/s
    in.rows = [&asked](const QString&, const QString& code) {
        ++asked[code];
        kv::SingRow r = row(10, 1, 1, 500, 500);
        if (code.startsWith("KW")) r.kw = 4.0;
        return r;
    };
    KmVardChoices c;
    c.postHeating = 2;
    c.prefilter = true;
    c.connection = {kCTSC, kCTMSSC, kCTSC, kMSSC}; // supply 4: CTtl + MSa, 5: CTtr; extract 6: MSa, 3: CTbl
    SingRecords r{};
    const kv::PathTotal s = kmvardPath(true, c, in, false, r);
    ASSERT_TRUE(s.ok());
    // KWout400, preFILTREpul, FILTREpul, CTtl, CTtr: five drops of 20 Pa.
    EXPECT_NEAR(s.pdc, 100.0, 1e-3);
    EXPECT_EQ(r[kSingMSaNeuf].sing, "MSa");
    in.nvPdcAir = QStringLiteral("12,5");
    EXPECT_NEAR(kmvardPath(true, c, in, false, r).pdc, 112.5, 1e-3);
    // PourLOT6: the filter and the (empty) wheel and internal parts only; records filled all the same.
    EXPECT_NEAR(kmvardPath(true, c, in, true, r).pdc, 20.0, 1e-3);
    EXPECT_EQ(r[kSingCTtr].sing, "CTtr");
    const kv::PathTotal e = kmvardPath(false, c, in, false, r);
    ASSERT_TRUE(e.ok());
    EXPECT_NEAR(e.pdc, 20.0, 1e-3); // FILTREext and CTbl at 1 m/s
    EXPECT_NEAR(kmvardPath(false, c, in, true, r).pdc, 10.0, 1e-3);
    // A wheel model's drops join the totals (elements 25 and 40).
    in.rotor[25] = 30;
    in.rotor[40] = 7;
    in.nvPdcAir.clear();
    EXPECT_NEAR(kmvardPath(true, c, in, false, r).pdc, 130.0, 1e-3);
    EXPECT_NEAR(kmvardPath(false, c, in, false, r).pdc, 27.0, 1e-3);
    EXPECT_EQ(asked["ER"], 0);
}

TEST(KmVardPaths, SharedRoundConnectionAndStoppedPath) {
    PathInputs in;
    in.model = QStringLiteral("VTKMt 05");
    in.supplyAirflow = 900;
    in.extractAirflow = 900;
    in.rows = [](const QString&, const QString& code) {
        kv::SingRow r = row(10, 1, 1, 500, 500);
        if (code == "ER") r.dia = 250;
        return r;
    };
    KmVardChoices c;
    c.connection = {kER, kSC, kSC, kER}; // extract ER on both groups 3 and 6, none on the supply
    SingRecords r{};
    ASSERT_TRUE(kmvardPath(false, c, in, false, r).ok());
    EXPECT_EQ(r[kSingER].DIA, "250");
    // The supply path clears the shared record and has no ER of its own.
    ASSERT_TRUE(kmvardPath(true, c, in, false, r).ok());
    EXPECT_TRUE(r[kSingER].sing.isEmpty());
    // A failing component stops the path: no total, the records after it are not written.
    in.rows = [](const QString&, const QString& code) {
        if (code == "FILTREpul") return kv::SingRow{.found = false};
        return row(10, 1, 1, 500, 500);
    };
    c.connection = {kSC, kCTSC, kSC, kSC};
    const kv::PathTotal t = kmvardPath(true, c, in, false, r);
    EXPECT_FALSE(t.ok());
    EXPECT_EQ(t.result.component, "FILTREpul");
    EXPECT_TRUE(r[kSingCTtl].sing.isEmpty());
}
