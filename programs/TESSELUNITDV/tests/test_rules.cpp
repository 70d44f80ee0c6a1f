// The TESSEL UNIT DV rules as plain functions: versions, codes and drawing numbers, the zones
// and hints of the drawing, the quality-control code and the price lines.

#include <TesselRules.h>

#include <gtest/gtest.h>

using namespace tessel;

// Each row is walked both ways, item to code and code back to item, so the two functions have to
// stay inverse to each other for items 0 to 5. In these rows the second number is the first plus 1
// and the CO2 number the first plus 100, as in 20, 21 and 120 for VARD 1000.
TEST(TesselRules, VersionsCodesAndDrawingNumbers)
{
    struct Case { int item; const char* code; int ral9002, ral7016, co2; };
    const Case cases[] = {{0, "1000", 10, 11, 110},          {1, "1000 VDI", 30, 31, 130},
                          {2, "VARD 1000", 20, 21, 120},     {3, "VARD 1000 VDI", 40, 41, 140},
                          {4, "IFP 1000", 50, 51, 150},      {5, "IFP 1000 VDI", 60, 61, 160}};
    for (const Case& c : cases) {
        EXPECT_EQ(ModeleOfVersion(c.item), c.code);
        EXPECT_EQ(VersionOfModele(c.code), c.item);
        EXPECT_EQ(DrawingNumber(c.code, 0), c.ral9002) << c.code;
        EXPECT_EQ(DrawingNumber(c.code, 1), c.ral7016) << c.code;
        EXPECT_EQ(Co2DrawingNumber(c.code), c.co2) << c.code;
        EXPECT_EQ(SizeCode(c.code), "10");
    }
    // Item 6, one past the last version, gives an empty text, while an unknown or an empty code
    // gives -1 as its drawing number.
    EXPECT_EQ(ModeleOfVersion(6), "");
    EXPECT_EQ(DrawingNumber("450 GT R", 0), -1);
    EXPECT_EQ(Co2DrawingNumber(""), -1);
    EXPECT_EQ(CoilDrawingNumber(0), 2000);
    EXPECT_EQ(CoilDrawingNumber(1), 2000);
    EXPECT_EQ(CoilDrawingNumber(2), 3000);
    EXPECT_EQ(CoilDrawingNumber(3), 3000);
    EXPECT_EQ(VersionItems().value(3), "TESSEL UNIT DV VARD (VDI)");
}

TEST(TesselRules, ZonesOfBothDrawings)
{
    struct Case { const char* code; int x, y, zone; };
    // The same point is tried on both drawings where their zones differ: (500, 400) is zone 5 on
    // the 1000 but 0 on the IFP 1000. The pair 129 and 130 at height 413 pins the right edge of
    // zone 3, and an unknown code gives 0 even at (400, 300), which is inside zone 8 of both
    // drawings.
    const Case cases[] = {
        {"1000", 400, 300, 8},      {"IFP 1000", 400, 300, 8},   {"1000", 500, 400, 5},
        {"IFP 1000", 500, 400, 0},  {"1000", 100, 395, 7},       {"IFP 1000 VDI", 100, 395, 7},
        {"1000", 63, 390, 3},       {"1000", 129, 413, 3},       {"1000", 130, 413, 0},
        {"VARD 1000", 466, 429, 4}, {"IFP 1000", 366, 429, 4},   {"1000 VDI", 550, 430, 6},
        {"IFP 1000", 500, 430, 6},  {"1000", 150, 250, 9},       {"IFP 1000", 90, 300, 9},
        {"1000", 10, 10, 0},        {"450 GT R", 400, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kv::zones::ZoneAt(ZoneTableOf(c.code), c.x, c.y), c.zone) << c.code << " " << c.x << "," << c.y;
}

TEST(TesselRules, HintsOfTheZones)
{
    // The texts are filled by position, so their order matters: of the two filter classes at the
    // end, the first goes to zone 4 and the second to zone 7.
    HintTexts t{"Extract fan", "Filter", "Exchanger", "Supply fan", "Outdoor air", "Extract air", "Supply air",
                "Exhaust air", "ePM1 55%", "ePM10 50%"};
    EXPECT_EQ(ZoneHint(3, t), "Extract fan (Exhaust air)");
    EXPECT_EQ(ZoneHint(4, t), "Filter (ePM1 55%) - (Outdoor air)");
    EXPECT_EQ(ZoneHint(5, t), "Exchanger");
    EXPECT_EQ(ZoneHint(6, t), "Supply fan (Supply air)");
    EXPECT_EQ(ZoneHint(7, t), "Filter (ePM10 50%) - (Extract air)");
    EXPECT_EQ(ZoneHint(8, t), "Supply air");
    EXPECT_EQ(ZoneHint(9, t), "Extract air");
    for (int z : {0, 1, 2, 10})
        EXPECT_EQ(ZoneHint(z, t), "") << z;
}

TEST(TesselRules, QualityControlCode)
{
    BarCodeInputs in;
    in.firstArticleCode = "713100";
    in.langueID = 3;
    in.debitLS = true;
    in.fanControlItem = 1;
    // The adjacent literals join into one text of 23 characters, split here by field. Language 3
    // appears as 3, and debitLS and fan control item 1 each appear as 2.
    EXPECT_EQ(GetBarCode(in), "713100" "4" "1" "04" "00" "00" "00" "0" "3" "2" "2" "0" "0" "0");
    EXPECT_EQ(GetBarCode(in).size(), 23);
    struct Case { int lang; bool ls; int co2; int post; const char* tail; };
    // Each tail is the 17 digits after the article code. Language 7 comes out as 1, debitLS false
    // as 1, fan control item 0 as 0, and a post-heating item of 0 turns the second digit from 1 to
    // 0.
    for (Case c : {Case{1, false, 0, 1, "41040000000110000"}, Case{6, false, 0, 0, "40040000000610000"},
                   Case{7, true, 1, 1, "41040000000122000"}}) {
        in.langueID = c.lang;
        in.debitLS = c.ls;
        in.fanControlItem = c.co2;
        in.postheatItem = c.post;
        EXPECT_EQ(GetBarCode(in), QStringLiteral("713100") + c.tail) << c.lang;
    }
    in.firstArticleCode = "7131000"; // seven characters
    EXPECT_EQ(GetBarCode(in), "");
    // The six-character code is put back first, so the empty result below can come from the
    // quality-control setting alone.
    in.firstArticleCode = "713100";
    in.barCodeQCSetting = 0;
    EXPECT_EQ(GetBarCode(in), "");
}

namespace {
// A weight given as a number also supplies the weight text; without one, the text passed in stands
// alone, which is how a row gets a weight that is not a number.
kv::PrixRow row(const char* model, int nd, const char* code, double prix, std::optional<double> poids = std::nullopt,
                const char* poidsText = "")
{
    kv::PrixRow r;
    r.typeHR = model;
    r.nodessin = nd;
    r.codeId = code;
    r.libelle = QStringLiteral("Line ") + code;
    r.prix = prix;
    r.poids = poids;
    r.poidsText = poids ? QString::number(*poids) : QString::fromLatin1(poidsText);
    return r;
}
} // namespace

TEST(TesselRules, PriceLinesWeightAndTotal)
{
    // Both selections at 1 mean drawings 21 and 120 for this model. The rows of drawing 21 filed
    // under 1000 and ALL must stay out of the unit's list, and the rate of 2 gives (1100 + 300 +
    // 250) x 2 = 3300.
    const QVector<kv::PrixRow> rows{row("VARD 1000", 20, "711000", 1000, 120), row("VARD 1000", 21, "711100", 1100, 122),
                                    row("VARD 1000", 21, "711110", 300, 126.5), row("VARD 1000", 120, "720000", 250, 1),
                                    row("1000", 21, "999999", 5), row("ALL", 21, "888888", 7)};
    kv::PriceSettings s;
    s.taux = 2.0;
    UnitPrice u = Prix(rows, "VARD 1000", 1, 1, s);
    ASSERT_EQ(u.grid.lines.size(), 3);
    EXPECT_EQ(u.grid.lines[0].code, "711100");
    EXPECT_EQ(u.grid.lines[1].code, "711110");
    EXPECT_EQ(u.grid.lines[2].code, "720000");
    EXPECT_EQ(u.grid.lines[0].price, "2200,00");
    EXPECT_EQ(u.grid.totalText, "3300,00");
    EXPECT_EQ(u.poidsUnite, "126,5"); // the last listed row of the unit's drawing
    u = Prix(rows, "VARD 1000", 0, 0, s);
    ASSERT_EQ(u.grid.lines.size(), 1);
    EXPECT_EQ(u.poidsUnite, "120,0");
    // A weight that does not read as a number is copied as it stands.
    u = Prix({row("1000", 10, "710000", 10, std::nullopt, "n/a")}, "1000", 0, 0, s);
    EXPECT_EQ(u.poidsUnite, "n/a");
    // An unknown code lists nothing.
    EXPECT_TRUE(Prix(rows, "ORN 3", 0, 1, s).grid.lines.isEmpty());
    // The grids: at least five (unit) and seven (coil) rows, always one more than the lines.
    EXPECT_EQ(kv::GridRowCount(3, kDetailGridRows), 5);
    EXPECT_EQ(kv::GridRowCount(5, kDetailGridRows), 6);
    EXPECT_EQ(kv::GridRowCount(6, kCoilGridRows), 7);
    EXPECT_EQ(kv::GridRowCount(7, kCoilGridRows), 8);
}

TEST(TesselRules, CoilSectionLinesOfTheApplication)
{
    // Unlike the unit's list, the coil section's also takes rows filed under ALL: application 1
    // lists drawing 2000, 690 + 240 = 930. The 1000 VDI row shows that the model is matched whole,
    // not by its beginning.
    const QVector<kv::PrixRow> rows{row("1000", 2000, "732000", 690), row("1000", 3000, "733000", 760),
                                    row("ALL", 2000, "740700", 240), row("1000 VDI", 2000, "731000", 1)};
    kv::PriceSettings s;
    kv::PriceGrid g = PrixBA(rows, "1000", 1, s);
    ASSERT_EQ(g.lines.size(), 2);
    EXPECT_EQ(g.lines[0].code, "732000");
    EXPECT_EQ(g.lines[1].code, "740700");
    EXPECT_EQ(g.totalText, "930,00");
    g = PrixBA(rows, "1000", 3, s);
    ASSERT_EQ(g.lines.size(), 1);
    EXPECT_EQ(g.lines[0].code, "733000");
}

TEST(TesselRules, PathRecipeOfBothPaths)
{
    kv::PathInputs in;
    in.modeleHR = "VARD 1000 VDI";
    in.postheatElectric = true;
    EXPECT_EQ(PathRecipe().supply(in), QStringList({"INTERNE", "KWout", "ER", "FILTREpul"}));
    // The inputs carry over from the check above, so the post-heater is switched off as the
    // pre-heater goes on. Either heater takes the same place, between INTERNE and ER.
    in.preheatElectric = true;
    in.postheatElectric = false;
    EXPECT_EQ(PathRecipe().supply(in), QStringList({"INTERNE", "KWin", "ER", "FILTREpul"}));
    EXPECT_EQ(PathRecipe().extract(in), QStringList({"INTERNE", "FILTREext", "SR"}));
    EXPECT_EQ(PathRecipe().productKey, "PARIODV");
    EXPECT_EQ(PathRecipe().frostLimitSection, "TESSEL UNIT DV Serie\\DefaultValues");
}

TEST(TesselRules, OptionsOfTheRange)
{
    const kv::OptionsProfile& p = OptionsProfileOf();
    EXPECT_EQ(p.programColumn, "TESSELUNITDV");
    EXPECT_EQ(p.sizeCode("IFP 1000"), "10");
    // The count is asserted before the presets are indexed, because a failed ASSERT ends the test
    // and a shorter list would otherwise be read past its end.
    ASSERT_EQ(p.presets.size(), 3);
    EXPECT_EQ(p.presets[0].id, "510095");
    EXPECT_EQ(p.presets[1].id, "372146");
    EXPECT_EQ(p.presets[2].id, "372147");
    EXPECT_EQ(p.presets[2].onlyWithBrandIcon, "DAZODEDIROV.ICO");
    for (const kv::OptionPreset& o : p.presets) {
        EXPECT_EQ(o.qty, 1);
        EXPECT_EQ(o.base, kv::OptionPreset::Base::No);
    }
}
