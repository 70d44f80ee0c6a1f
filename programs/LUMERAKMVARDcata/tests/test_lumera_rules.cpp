// LUMERA KM VARD's numbers against the range's rules and its sample tables.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <LumeraProfile.h>
#include <LumeraRules.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace lumera;

namespace {
// Sets three of the choices and leaves the others at their defaults. The three are plain ints, so
// the order frost, orientation, post-heating is easy to mix up. A frost of -1 means that no item
// is chosen.
Choices choices(int frost, int orientation, int post) {
    Choices c;
    c.frost = frost;
    c.orientation = orientation;
    c.postHeating = post;
    return c;
}
} // namespace

TEST(LumeraRules, UnitDrawingNumbers) {
    // The number is the model's base plus offsets. Post-heating 0, 1 and 2 add 1, 7 and 6, and
    // Left adds 50: 6000 + 50 + 6 = 6056.
    EXPECT_EQ(unitDrawingNumber(6000, choices(1, 0, 2)), 6006); // LMKMt12, Right, electric
    EXPECT_EQ(unitDrawingNumber(6000, choices(1, 1, 2)), 6056); // Left
    EXPECT_EQ(unitDrawingNumber(2000, choices(0, 0, 0)), 2001);
    EXPECT_EQ(unitDrawingNumber(8000, choices(1, 1, 1)), 8057);
    EXPECT_EQ(unitDrawingNumber(8000, choices(-1, 1, 1)), 8050); // no frost item: no post-heating offset
}

TEST(LumeraRules, UnitPriceNumbers) {
    // Without fan, prefilter or mounting the offsets are those of the drawing number: 4000 + 50 +
    // 7 = 4057.
    EXPECT_EQ(unitPriceNumber(4000, choices(1, 1, 1)), 4057);
    EXPECT_EQ(unitPriceNumber(4000, choices(1, 0, 0)), 4001);
    Choices all = choices(1, 1, 2);
    all.fan = 1;
    all.prefilter = true;
    all.mounting = 1;
    // 8000 + 50 for Left + 6 for electric post-heating leaves 525 for the other three choices. The
    // next check shows that 400 of it is the fan, so prefilter and mounting together add 125.
    EXPECT_EQ(unitPriceNumber(8000, all), 8581);
    all.frost = -1; // only the fan offset stays
    // Unlike the drawing number, which keeps the 50 for Left without a frost item, the price
    // number drops that offset too.
    EXPECT_EQ(unitPriceNumber(8000, all), 8400);
    Choices c;
    c.pump = true;
    // The pump line is the model's base plus 310. Without a pump the result is -1, which stands
    // for no line and not for a price number.
    EXPECT_EQ(pumpPriceNumber(2000, c), 2310);
    c.pump = false;
    EXPECT_EQ(pumpPriceNumber(2000, c), -1);
    c.climate = 1;
    // Takes no base, because the number is the same for each size. The sample tables hold it as a
    // single row marked 'ALL'.
    EXPECT_EQ(climatePriceNumber(c), 100000);
    c.climate = 0;
    EXPECT_EQ(climatePriceNumber(c), -1);
}

TEST(LumeraRules, QualityCode) {
    Choices c = choices(1, 0, 0);
    BarCodeInputs in{1, "300011", "LMKMt12", 0, false};
    // The literal is split at the fields of the code: article, frost, heating and cooling
    // combination, an eight-character block, pump, a character for the fourth input, one for the
    // last input, and four zeros.
    EXPECT_EQ(qualityCode(c, in), "300011" "0" "0" "00000000" "0" "1" "1" "0000");
    // 6 + 1 + 1 + 8 + 1 + 1 + 1 + 4 = 23 characters.
    EXPECT_EQ(qualityCode(c, in).size(), 23);
    struct Case { int frost, kit, cold, post; bool pump; int mi; bool ls; const char* model; const char* code; };
    // Frost 0 gives "A" and frost 1 gives "0". The second character combines kit, cold and
    // post-heating and goes on to "A" after "9". Pump gives "3", else "0". The fourth input is not
    // printed as it stands: 8 gives "9", 9 gives "E" and 10 gives "1". The last input gives "2"
    // when true, else "1".
    for (Case k : {Case{0, 0, 0, 1, false, 8, false, "LMKMt04", "123456" "A" "2" "02020101" "0" "9" "1" "0000"},
                   Case{1, 0, 1, 2, true, 9, true, "LMKMt05", "123456" "0" "7" "02020101" "3" "E" "2" "0000"},
                   Case{1, 1, 0, 1, false, 7, false, "LMKMt16", "123456" "0" "5" "00000000" "0" "7" "1" "0000"},
                   Case{1, 1, 1, 0, false, 3, true, "LMKMt12", "123456" "0" "9" "00000000" "0" "3" "2" "0000"},
                   Case{1, 1, 1, 2, false, 10, false, "LMKMt12", "123456" "0" "A" "00000000" "0" "1" "1" "0000"}}) {
        Choices x = choices(k.frost, 0, k.post);
        x.fanControl = k.kit;
        x.climate = k.cold;
        x.pump = k.pump;
        EXPECT_EQ(qualityCode(x, {1, "123456", k.model, k.mi, k.ls}), QString(k.code)) << k.code;
    }
    // When a condition fails the result is an empty text and not a shorter code. The article code
    // has to be six characters long, so both the seven-character and the empty one are refused.
    EXPECT_EQ(qualityCode(c, {0, "300011", "LMKMt12", 1, false}), ""); // BarCodeQC off
    EXPECT_EQ(qualityCode(c, {1, "3000115", "LMKMt12", 1, false}), ""); // 7-character code
    EXPECT_EQ(qualityCode(c, {1, "", "LMKMt12", 1, false}), "");
}

TEST(LumeraRules, ProfileOfTheRange) {
    const kv::CatalogueProfile c = lumeraKmVardCatalogue();
    const kv::ProgramProfile p = lumeraKmVardProfile();
    EXPECT_EQ(p.programName, "LUMERAKMVARDcata");
    EXPECT_EQ(p.applicationTitle(), "LUMERA KM VARD Catalog");
    EXPECT_EQ(p.title, "LUMERA KM VARD Serie");
    EXPECT_EQ(p.productColumn, "LUMERAKMVARD");
    EXPECT_EQ(p.databaseName, "DatasLUMERAKMVARDcata");
    EXPECT_EQ(p.rangeKey, "txt0928");
    EXPECT_TRUE(p.datasheetCompanion);
    EXPECT_FALSE(p.gsCalculation);
    EXPECT_EQ(c.airflowLimit, 3720);
    // The limit in litres per second is derived from the one in cubic metres per hour: 3720 / 3.6
    // = 1033.3, rounded to 1033.
    EXPECT_EQ(c.airflowLimitLS, int(std::lround(3720 / 3.6)));
    // The size is the number after the range's prefix, without its leading zero. It has to match
    // the text in the Taille column of the options, where size 05 is "5". A model with another
    // prefix gives an empty size.
    EXPECT_EQ(c.sizeCode("LMKMt05"), "5");
    EXPECT_EQ(c.sizeCode("LMKMt16"), "16");
    EXPECT_EQ(c.sizeCode("VTHS02"), "");
    EXPECT_EQ(c.customizeKey(), "Kalvor Group\\LUMERA KM VARD Serie\\Customize");
    ASSERT_EQ(c.models.size(), 4u);
    // This base is the 6000 that the drawing numbers of LMKMt12 start from.
    EXPECT_EQ(c.model("LMKMt12")->drawingBase, 6000);
}

// Every choice of the configuration form finds its picture and its price lines.
TEST(LumeraRules, SampleTablesHoldEveryDrawingAndPriceNumber) {
    kvtest::RunTree t(true, "LUMERA KM VARD Catalog", "DatasLUMERAKMVARDcata");
    // The databases have to exist before DataModuleCreate runs, since the data module works on the
    // files of this tree.
    t.buildSampleDatabases();
    // Declared before `dm`, so the profile outlives the data module built on it.
    kv::ProgramProfile p = lumeraKmVardProfile();
    kv::TDM1 dm(p, kv::StartEnvironment{t.programDir, t.appData});
    p.attachDataModule(dm);
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.createdOk());
    // Gives the first column of the first row as a number, and 0 when the query returns no row at
    // all.
    auto count = [&](const QString& sql, const QVariantMap& params) {
        auto r = dm.KalvorGroupSession.select("DatasLUMERAKMVARDcata", sql, params);
        return r.rows.empty() ? 0 : r.rows[0][0].toInt();
    };
    for (const kv::CatalogueModel& m : lumeraKmVardCatalogue().models) {
        // Two fans, two prefilters, two mountings, two orientations and three post-heatings make
        // 48 combinations for each model.
        for (int fan : {0, 1})
            for (int pf : {0, 1})
                for (int vert : {0, 1})
                    for (int rl : {0, 1})
                        for (int post : {0, 1, 2}) {
                            // Frost is fixed at 1, because without a frost item the price number
                            // would lose most of its offsets and the loops would test the same few
                            // rows again and again.
                            Choices c = choices(1, rl, post);
                            c.fan = fan;
                            c.prefilter = pf;
                            c.mounting = vert;
                            const int n = unitPriceNumber(m.drawingBase, c);
                            // A price row counts when it belongs to this model or is shared by the
                            // sizes as 'ALL'. More than one row per number is allowed.
                            EXPECT_GE(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=:n AND (TYPEHR=:m OR TYPEHR='ALL')",
                                            {{"n", n}, {"m", m.code}}), 1) << n;
                            auto r = dm.KalvorGroupSession.select("DatasLUMERAKMVARDcata",
                                "SELECT CODEID FROM prix WHERE NODESSIN=:n ORDER BY rowid", {{"n", n}});
                            // The first row in table order has to carry a six-character article
                            // code, the length for which qualityCode gives a code.
                            EXPECT_EQ(r.rows[0][0].toString().size(), 6);
                            const int d = unitDrawingNumber(m.drawingBase, c);
                            auto pic = dm.KalvorGroupSession.select("DatasLUMERAKMVARDcata",
                                "SELECT DESSIN FROM dessins WHERE NODESSIN=:n AND ZONE=0", {{"n", d}});
                            // Exactly one picture per number. This is an ASSERT because the next
                            // line reads row 0.
                            ASSERT_EQ(pic.rows.size(), 1u) << d;
                            EXPECT_TRUE(QFile::exists(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERAKMVARDcata/"
                                                      + pic.rows[0][0].toString() + ".svg"));
                        }
        Choices c;
        c.pump = true;
        // The pump row has to name the model itself; a shared 'ALL' row would not be counted here.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=:n AND TYPEHR=:m",
                        {{"n", pumpPriceNumber(m.drawingBase, c)}, {"m", m.code}}), 1);
        // The coil section: a picture for every coil and side part number, a priced row with
        // its length and weight for each but the sides at "None" (a picture of no width),
        // the coil pump's line; none of its numbers is one of the size's unit numbers.
        ASSERT_GT(m.coilBase, 0) << m.code.toStdString();
        EXPECT_GT(m.coilScale, 0);
        // The five coil numbers are joined below by 220 to 224 and 230 to 234 for the two sides,
        // 15 offsets in total.
        std::vector<int> numbers{201, 202, 203, 204, 205};
        for (int side : {220, 230})
            for (int item = 0; item < 5; ++item) numbers.push_back(side + item);
        for (int off : numbers) {
            const int n = m.coilBase + off;
            auto pic = dm.KalvorGroupSession.select("DatasLUMERAKMVARDcata",
                "SELECT DESSIN, LARG FROM dessins WHERE NODESSIN=:n AND ZONE=0", {{"n", n}});
            ASSERT_EQ(pic.rows.size(), 1u) << n;
            EXPECT_TRUE(QFile::exists(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERAKMVARDcata/"
                                      + pic.rows[0][0].toString() + ".svg")) << n;
            // Item 0 of each side is "None". It needs a picture row of width 0 so that the drawing
            // finds one, but must have no priced row. The width check works both ways: a width of
            // 0 on another item fails too.
            const bool none = off == 220 || off == 230;
            EXPECT_EQ(pic.rows[0][1].toInt() == 0, none) << n;
            EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=:n AND TYPEHR=:m AND PRIX>0 AND POIDS>0 AND LONG>0",
                            {{"n", n}, {"m", m.code}}), none ? 0 : 1) << n;
            // No row of another model may use the number, and 'ALL' rows count as foreign here as
            // well.
            EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=:n AND TYPEHR<>:m", {{"n", n}, {"m", m.code}}), 0) << n;
        }
        // The coil pump is checked apart from the list above, because its row needs only a price,
        // not a weight or a length.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=:n AND TYPEHR=:m AND PRIX>0",
                        {{"n", m.coilBase + 311}, {"m", m.code}}), 1);
        // The thousand numbers from coilBase upwards belong to one model: a row of another model
        // or an 'ALL' row in that band would fail.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN>=:lo AND NODESSIN<:hi AND TYPEHR<>:m",
                        {{"lo", m.coilBase}, {"hi", m.coilBase + 1000}, {"m", m.code}}), 0);
    }
    // The same number that climatePriceNumber returns when cooling is chosen.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prix WHERE NODESSIN=100000 AND TYPEHR='ALL'", {}), 1);
    // The heater rows: their marker alone (the line prints the heater's caption instead).
    EXPECT_GE(count("SELECT COUNT(*) FROM prix WHERE LIBELLE='IBA'", {}), 1);
    EXPECT_GE(count("SELECT COUNT(*) FROM prix WHERE LIBELLE='KW_OUT'", {}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM options", {}), 0);
    // The range's options in the shared list: per size and for every size.
    auto opts = dm.KalvorGroupSession.select("DatasKalvorGroup",
        "SELECT COUNT(*) FROM listeoptions00 WHERE (LUMERAKMVARD is not null) and (LUMERAKMVARD<>'') and "
        "((Taille=:t) or (Taille=''))", {{"t", "5"}});
    // "5" is what sizeCode gives for LMKMt05. Rows with an empty Taille apply to each size, so the
    // five are the size's own options plus the common ones.
    EXPECT_EQ(opts.rows[0][0].toInt(), 5);
}

int main(int argc, char** argv) {
    // A core application is enough, as these tests create no widgets.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
