// Module pressure drops against the figures of the module catalogue's examples.
#include <ComposerPressure.h>
#include <KvNumber.h>

#include <map>

#include <cmath>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::composer;

namespace {
// One composer state with a small catalogue of its own. The tests key the rows by the same string
// they pass to add as sing, while codeid stays "A1" unless given.
struct Row {
    ComposerState s;
    std::map<QString, SingRow> rows; // by code
    int add(const char* sing, const char* code = "A1") {
        // Lines count from 1, so the counter is raised before the slot is written and slot 0 is
        // never filled here. The number returned is the one run takes.
        ++s.NbLignes;
        s.Lignes[size_t(s.NbLignes)].sing = sing;
        s.Lignes[size_t(s.NbLignes)].codeid = code;
        return s.NbLignes;
    }
    PdcOutcome run(int j) {
        return CalculPDC2(s, j, "ORN U3",
                          [this](SingQuery, const QString&, const QString& code) -> std::optional<SingRow> {
                              // The code alone decides the lookup, and an absent one gives
                              // nullopt, which stands for a row the catalogue does not have.
                              auto it = rows.find(code);
                              if (it == rows.end()) return std::nullopt;
                              return it->second;
                          },
                          PdcTexts{"Panel", "Bag"});
    }
};
// Heights, lengths and depths are in millimetres: 592 counts as 0.592 m in the velocities expected
// below.
SingRow sing(float a, float b, float c, int h, int l, int p = 0, int qty = 1) {
    SingRow r;
    r.a = a; r.b = b; r.c = c; r.h = h; r.l = l; r.p = p; r.qty = qty;
    r.dimExt = "700 x 700";
    return r;
}
} // namespace

TEST(ComposerPressure, FilterVelocityAndLaw) {
    Row r;
    r.s.DebitPulsion = "5000";
    r.rows["G4"] = sing(40, 2, 1.5f, 592, 592, 48, 2);
    const int j = r.add("G4");
    ASSERT_EQ(r.run(j), PdcOutcome::Done);
    // Two cells of 592 x 592 give 0.70 m², so 5000 m³/h passes at 1.98 m/s.
    EXPECT_EQ(r.s.Filtres[1].VitesseEU, "1,98");
    EXPECT_EQ(r.s.Filtres[1].DimEU, "592 x 592 x 48 mm");
    EXPECT_EQ(r.s.Filtres[1].TypeEU, "Panel");
    const float v = 5000.0f / (0.592f * 2 * 0.592f * 3600.0f);
    // The law is a × (v / b)^c, here 40 × (1.98 / 2)^1.5, about 39, with the power taken through
    // exp and log.
    EXPECT_EQ(r.s.Lignes[1].pdc, floatToStrFixed(40.0f * std::exp(1.5f * std::log(v / 2.0f)), 6, 0));
}

TEST(ComposerPressure, CarbonFilterRoundCells) {
    Row r;
    r.s.DebitPulsion = "1000";
    // For these round cells h is the diameter and p the length; l stays 0 and does not enter the
    // section.
    r.rows["FCA"] = sing(60, 1, 1, 145, 0, 450, 16);
    ASSERT_EQ(r.run(r.add("FCA")), PdcOutcome::Done);
    const double section = 16 * M_PI * 0.0725 * 0.0725; // ≈ 0,264 m²
    EXPECT_NEAR(section, 0.264, 0.001);
    EXPECT_EQ(r.s.Filtres[1].VitesseEU, floatToStrFixed(1000 / (section * 3600), 5, 2));
    EXPECT_EQ(r.s.Filtres[1].DimEU, "145 (dia.) x 450 (L) mm");
    EXPECT_EQ(r.s.Filtres[1].TypeEU, "CAMCARB 2600");
}

TEST(ComposerPressure, HeaterOutletTemperature) {
    struct Case { float kw; const char* tout; const char* util; };
    // 15 kW warms 1000 m³/h by 44.5 K, from -10 to 34.5. At 30 kW the outlet would reach 79, so it
    // is held at 50 and the usable power is what 60 K takes: 15 × 60 / 44.5 = 20.2 kW.
    for (const Case& c : {Case{15, "34,5", "15"}, Case{30, "Max.50", "20,2"}}) {
        Row r;
        r.s.DebitPulsion = "1000";
        SingRow k = sing(10, 2, 2, 500, 600);
        k.kw = c.kw;
        k.kwText = QString::number(c.kw);
        r.rows["KW"] = k;
        ASSERT_EQ(r.run(r.add("KW")), PdcOutcome::Done);
        EXPECT_EQ(r.s.Resistances[1].KWTout, c.tout);
        EXPECT_EQ(r.s.Resistances[1].KWUtil, c.util);
        EXPECT_EQ(r.s.Resistances[1].KWTin, "-10");
        EXPECT_EQ(r.s.LigneKW, 1);
    }
    // A typed inlet temperature survives the next calculation.
    Row r;
    r.s.DebitPulsion = "1000";
    SingRow k = sing(10, 2, 2, 500, 600);
    k.kw = 15;
    r.rows["KW"] = k;
    r.add("KW");
    r.s.Resistances[1].KWTin = "5";
    r.run(1);
    EXPECT_EQ(r.s.Resistances[1].KWTin, "5");
    EXPECT_FLOAT_EQ(r.s.TinKW, 5.0f);
}

TEST(ComposerPressure, ExtractSideAfterTheLastMixingBox) {
    Row r;
    r.s.DebitPulsion = "3000";
    r.s.DebitExtraction = 2400;
    r.rows["CT"] = sing(5, 2, 2, 500, 500);
    r.rows["MK3"] = sing(8, 2, 2, 500, 500);
    r.rows["GD"] = sing(12, 2, 2, 500, 600, 0, 3);
    r.add("CT");
    r.add("MK3");
    r.add("GD");
    r.add("MK3");
    r.add("CT");
    for (int j = 1; j <= 5; ++j) ASSERT_EQ(r.run(j), PdcOutcome::Done) << j;
    EXPECT_FALSE(r.s.Lignes[3].pdc.isEmpty()); // before the last box: supply
    EXPECT_EQ(r.s.Lignes[5].pdc, "");          // after it: extract
    EXPECT_FALSE(r.s.Lignes[5].pdcmk3.isEmpty());
    EXPECT_EQ(r.s.Clapets[5].debitCT, "2400");
    // The last box itself is calculated on both sides: the supply of 3000 goes to Clapets and the
    // extract of 2400 to ClapetsMK3.
    EXPECT_EQ(r.s.Clapets[4].debitCT, "3000");
    EXPECT_EQ(r.s.ClapetsMK3[4].debitCT, "2400");
    // The silencer's baffles do not enter its velocity.
    EXPECT_EQ(r.s.SilencieuxGD[3].GDVitesse, floatToStrFixed(3000.0f / (0.5f * 0.6f * 3600.0f), 5, 2));
    EXPECT_EQ(r.s.SilencieuxGD[3].GDQty, "3");
}

TEST(ComposerPressure, FailuresLeaveTheRecords) {
    struct Case { const char* supply; SingRow row; bool haveRow; };
    const std::vector<Case> cases = {
        {"abc", sing(5, 2, 2, 500, 500), true},  // a supply that is not a number
        {"", sing(5, 2, 2, 500, 500), true},     // empty
        {"0", sing(5, 2, 2, 500, 500), true},    // velocity 0
        {"3000", sing(5, 0, 2, 500, 500), true}, // b 0
        {"3000", sing(5, 2, 2, 0, 500), true},   // section 0
        {"3000", sing(5, 2, 2, 500, 500), false},
    };
    for (const Case& c : cases) {
        Row r;
        r.s.DebitPulsion = c.supply;
        if (c.haveRow) r.rows["CT"] = c.row;
        r.add("CT");
        // An earlier result is planted so that a failed run can be seen to keep it rather than
        // clear it.
        r.s.Lignes[1].pdc = "7";
        EXPECT_EQ(r.run(1), PdcOutcome::Failed) << c.supply;
        EXPECT_EQ(r.s.Lignes[1].pdc, "7");
        EXPECT_TRUE(r.s.Clapets[1].PDCCT.isEmpty());
    }
    Row r;
    // No row is stored for this one either, yet the outcome is NoBranch and not Failed.
    r.add("ER");
    EXPECT_EQ(r.run(1), PdcOutcome::NoBranch);
}
