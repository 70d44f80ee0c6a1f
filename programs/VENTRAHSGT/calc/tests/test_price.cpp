#include "TestPrint.h"
#include "HsgtModels.h"
#include "HsgtPrice.h"

#include <gtest/gtest.h>

using namespace hsgt;

namespace {

PrixRow row(const char* typeHR, int nodessin, const char* code, const char* lib, double prix,
            std::optional<double> poids = std::nullopt)
{
    PrixRow r;
    r.typeHR = QString::fromUtf8(typeHR);
    r.nodessin = nodessin;
    r.codeId = QString::fromUtf8(code);
    r.libelle = QString::fromUtf8(lib);
    r.prix = prix;
    r.delaiMin = "4";
    r.monte = "1";
    r.poids = poids;
    return r;
}

QVector<PrixRow> catalogue()
{
    return {
        row("450 GT L", 20, "510450", "VENTRA HS GT 450 L", 4200.0, 180.0),
        row("450 GT L", 20, "510451", "Control box", 850.5, 6.5),
        row("450 GT L", 25, "510452", "Electric pre-heater 3 kW", 610.0, 9.0),
        row("450 GT R", 10, "510440", "VENTRA HS GT 450 R", 4200.0, 180.0),
        row("450 GT R", 20, "999999", "wrong model", 1.0, 1.0),
        row("1600 GT R", 51, "520160", "Heating coil 2r", 900.0),
        row("1600 GT R", 51, "520161", "Coil frame", 100.0),
        row("1600 GT R", 144, "530144", "Valve kit V3V", 420.0),
        row("ALL", 70, "540070", "Condensate pump", 180.0),
        row("ALL", 9999, "000000", "no kit", 0.0),
    };
}

TEST(Price, UnitLinesWithoutAndWithPreheater)
{
    PriceSettings s;
    s.taux = 1.1;
    s.coeff = 0.9;
    s.markup = 1.25;
    s.devise = "CHF";
    const UnitPrice a = Prix(catalogue(), "450 GT L", false, s, {});
    ASSERT_EQ(a.grid.lines.size(), 2);
    EXPECT_EQ(a.grid.lines[0].code, "510450");
    EXPECT_EQ(a.grid.lines[0].price, "5197,50"); // 4200 × 1,1 × 0,9 × 1,25
    EXPECT_EQ(a.grid.lines[1].price, "1052,49"); // 850,5 × 1,2375 = 1052,49375
    EXPECT_EQ(a.grid.lines[0].currency, "CHF");
    EXPECT_EQ(a.grid.lines[0].delai, "4");
    EXPECT_EQ(a.grid.totalText, "6249,99");
    EXPECT_EQ(a.poidsUnite, "186,5");

    const UnitPrice b = Prix(catalogue(), "450 GT L", true, s, {});
    ASSERT_EQ(b.grid.lines.size(), 3);
    EXPECT_EQ(b.grid.lines[2].code, "510452");
    EXPECT_EQ(b.poidsUnite, "186,5"); // the pre-heater's weight is not the unit's
    EXPECT_EQ(b.grid.totalText, "7004,87"); // 754,875 → 754,88
    EXPECT_EQ(b.codeQC.mid(6, 1), "5");
    EXPECT_EQ(a.codeQC.mid(6, 1), "4");
}

TEST(Price, NoLineGivesZeroTotalAndNoCode)
{
    PriceSettings s;
    s.decimales = 3;
    const UnitPrice u = Prix(catalogue(), "2000 GT L", false, s, {});
    EXPECT_TRUE(u.grid.lines.isEmpty());
    EXPECT_EQ(u.grid.totalText, "0,000");
    EXPECT_TRUE(u.codeQC.isEmpty());
    const auto cells = GridCells(u.grid, kDetailMinimumRows);
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[4][1], "Total");
    EXPECT_EQ(cells[4][2], "0,000");
    EXPECT_EQ(cells[4][3], "EUR");
}

TEST(Price, GridGrowsSoTheTotalNeverCoversALine)
{
    EXPECT_EQ(GridRowCount(0, kDetailMinimumRows), 5);
    EXPECT_EQ(GridRowCount(4, kDetailMinimumRows), 5);
    EXPECT_EQ(GridRowCount(5, kDetailMinimumRows), 6);
    EXPECT_EQ(GridRowCount(6, kCoilMinimumRows), 7);
    EXPECT_EQ(GridRowCount(9, kCoilMinimumRows), 10);
    PriceGrid g;
    for (int i = 0; i < 5; ++i)
        g.lines.push_back(PriceLine{QString::number(i), "x", "1,00", "EUR", "", ""});
    g.totalText = "5,00";
    g.currency = "EUR";
    const auto cells = GridCells(g, kDetailMinimumRows);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[4][0], "4");
    EXPECT_EQ(cells[5][1], "Total");
}

TEST(Price, QualityControlCode)
{
    BarCodeInputs in;
    in.firstArticleCode = "510450";
    EXPECT_EQ(GetBarCode(in), "510450" "4" "0" "00" "00" "01" "01" "3" "1" "1" "0000");
    EXPECT_EQ(GetBarCode(in).size(), 23);
    struct Case { int lang; char c; };
    for (Case c : {Case{1, '1'}, Case{2, '2'}, Case{7, '7'}, Case{8, '9'}, Case{9, 'E'}, Case{0, '1'}, Case{10, '1'}}) {
        in.langueDoc = c.lang;
        EXPECT_EQ(GetBarCode(in).at(17), QLatin1Char(c.c)) << c.lang;
    }
    in.debitLS = true;
    in.preheatElectric = true;
    EXPECT_EQ(GetBarCode(in).at(18), QLatin1Char('2'));
    EXPECT_EQ(GetBarCode(in).at(6), QLatin1Char('5'));
    in.barCodeQCSetting = 0;
    EXPECT_TRUE(GetBarCode(in).isEmpty());
    in.barCodeQCSetting = 1;
    in.firstArticleCode = "5104501"; // 24 characters
    EXPECT_TRUE(GetBarCode(in).isEmpty());
}

TEST(Price, ValveKitAndCoilDrawingNumbers)
{
    EXPECT_EQ(ValveKitDrawingNumber("1600 GT R", 1, 1), 144);
    EXPECT_EQ(ValveKitDrawingNumber("2000 GT L", 1, 2), 253);
    EXPECT_EQ(ValveKitDrawingNumber("2000 GT L", 1, 4), 250);
    EXPECT_EQ(ValveKitDrawingNumber("450 GT R", 1, 0), 111);
    EXPECT_EQ(ValveKitDrawingNumber("450 GT R", 0, 0), 9999);
    EXPECT_EQ(ValveKitDrawingNumber("450 GT R", 2, 3), 100001);
    EXPECT_EQ(ValveKitDrawingNumber("450 GT X", 1, 0), -1);
    EXPECT_EQ(CoilDrawingNumber("1000 GT R", 2), 52);
    EXPECT_EQ(CoilDrawingNumber("1000 GT L", 4), 63);
    EXPECT_EQ(CoilPictureHeight("1000 GT R"), 182);
    EXPECT_EQ(PumpDrawingNumber(true), 70);
}

TEST(Price, CoilOptionLinesWithDescriptions)
{
    BaTexts t;
    t.txt0803 = "Water coil";
    t.txt0802 = "Valve kit";
    t.txt0878 = "Condensate pump";
    t.applicationItemText = "Heating (4r)";
    CoilChoices c;
    c.applicationItem = 1;
    c.valveKitItem = 1;
    c.pumpTicked = true;
    const PriceGrid g = PrixBA(catalogue(), "1600 GT R", c, PriceSettings{}, t);
    ASSERT_EQ(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].text, "Heating coil 2r (Water coil)");
    EXPECT_EQ(g.lines[1].text, "Coil frame (Heating (4r))");
    EXPECT_EQ(g.lines[2].text, "Valve kit V3V (Valve kit)");
    EXPECT_EQ(g.lines[3].text, "Condensate pump Condensate pump");
    EXPECT_EQ(g.lines[3].code, "540070"); // a row of "ALL"
    EXPECT_EQ(g.totalText, "1600,00");
    // The kit "Aucun" has its own lines; the pump unticked has none.
    c.valveKitItem = 0;
    c.pumpTicked = false;
    const PriceGrid h = PrixBA(catalogue(), "1600 GT R", c, PriceSettings{}, t);
    ASSERT_EQ(h.lines.size(), 3);
    EXPECT_EQ(h.lines[2].text, "no kit "); // an empty description keeps the blank
}

TEST(Price, AccessoriesAndOfferTotal)
{
    QVector<MyAccessories> liste(4);
    liste[0] = MyAccessories{7, "510045", "2", false, "150,50", "", "", "", "0"};
    liste[1] = MyAccessories{8, "372146", "1", true, "99,90", "", "", "", "1"};
    liste[2] = MyAccessories{9, "370005", "", true, "80,00", "", "", "", "0"};
    const QVector<CatalogueLabel> cat = {{7, "ACC-SIL", "Silencer"}, {8, "ACC-ROOF", "Roof"}};
    PriceSettings s;
    const AccessoryLists l = CalculAccessoires(liste, cat, s);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(liste[0].libelle, "ACC-SIL Silencer");
    EXPECT_EQ(l.nChoisis, 2);
    EXPECT_EQ(l.choisis.size(), 4);
    EXPECT_EQ(l.choisis[0].total, "301,00");
    EXPECT_EQ(l.nHorsBase, 1);
    EXPECT_EQ(l.horsBase[0].id, "510045");
    EXPECT_EQ(l.nBase, 1);
    EXPECT_EQ(l.base[0].total, "99,90");
    EXPECT_TRUE(l.base[1] == MyAccessories{});

    PriceGrid unit;
    unit.totalText = "5000,00";
    double total = 0;
    ASSERT_TRUE(PrixTotalOffre(unit, l.base, total));
    EXPECT_DOUBLE_EQ(total, 5099.9); // the option outside the base does not count
    EXPECT_EQ(OfferTotalText(total, 2), "5099,90");

    liste[1].prix = "abc";
    const AccessoryLists bad = CalculAccessoires(liste, cat, s);
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.message.isEmpty());
}

TEST(Price, NetPriceAndDecimals)
{
    PriceSettings s;
    s.taux = 1.1;
    s.coeff = 0.9;
    s.markup = 1.2;
    s.coeffNet = 0.5;
    s.decimales = 2;
    EXPECT_EQ(LinePrice(100, s, true), "59,40");
    EXPECT_EQ(LinePrice(100, s, false), "118,80");
    s.decimales = 0;
    EXPECT_EQ(LinePrice(100, s, false), "119");
}

} // namespace
