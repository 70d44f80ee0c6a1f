#include "TestPrint.h"

#include "HsgtModels.h"
#include "HsgtOptions.h"

#include <gtest/gtest.h>

using namespace hsgt;

namespace {

CatalogueOption opt(const char* id, const char* prix = "100", bool net = false, const char* taille = "")
{
    CatalogueOption c;
    static int n = 0;
    c.num = ++n;
    c.id = QString::fromLatin1(id);
    c.code = QStringLiteral("OPT") + c.id;
    c.prix = QString::fromLatin1(prix);
    c.net = net;
    c.monte = 0;
    c.taille = QString::fromLatin1(taille);
    c.programColumn = "X";
    c.langue = "Option text";
    c.url = "https://example.invalid/" + c.id;
    return c;
}

TEST(Options, CatalogueRowsOfTheUnitSize)
{
    const QString size = SizeCode("450 GT L");
    EXPECT_EQ(size, "4");
    EXPECT_EQ(SizeCode("2000 GT R"), "20");
    EXPECT_TRUE(CatalogueRowVisible(opt("1", "1", false, "4"), size));
    EXPECT_TRUE(CatalogueRowVisible(opt("2", "1", false, ""), size));
    EXPECT_FALSE(CatalogueRowVisible(opt("3", "1", false, "6"), size));
    CatalogueOption other = opt("4");
    other.programColumn.clear();
    EXPECT_FALSE(CatalogueRowVisible(other, size));
    EXPECT_EQ(CatalogueFilterText("4"),
              "(VENTRAHSGT is not null) and (VENTRAHSGT<>'') and ((Taille='4') or (Taille=''))");
}

TEST(Options, PreselectionRules)
{
    struct Case { const char* id; const char* icon; const char* app; std::optional<int> qty; bool base; };
    const Case cases[] = {
        {"510045", "", "", 1, false},  {"510098", "", "", 1, false}, {"510099", "", "", 1, false},
        {"510100", "", "", 1, false},  {"510101", "", "", 1, false}, {"372146", "", "", 1, true},
        {"372147", "dazodedirov.ico", "", 1, false}, {"372147", "OTHER.ICO", "", std::nullopt, false},
        {"370005", "", "HEATING", 1, true}, {"370005", "", "CONDENSING", 1, true},
        {"370005", "", "COOLING", 1, false}, {"370005", "", "", 1, false},
        {"999999", "", "", std::nullopt, false},
    };
    PriceSettings s;
    for (const Case& c : cases) {
        OptionRow r;
        ASSERT_TRUE(FirstFillRow(opt(c.id), s, "NET", {QString::fromLatin1(c.icon), QString::fromLatin1(c.app)}, r));
        EXPECT_EQ(r.qty, c.qty) << c.id << " " << c.icon << c.app;
        EXPECT_EQ(r.base, c.base) << c.id << " " << c.icon << c.app;
        EXPECT_EQ(r.id, QString::fromLatin1(c.id));
        EXPECT_EQ(r.langue, "OPT" + QString::fromLatin1(c.id) + " Option text");
        EXPECT_EQ(r.prixdev, "100,00");
        EXPECT_TRUE(r.net.isEmpty());
    }
}

TEST(Options, NetPricedOptionNeverInTheBase)
{
    PriceSettings s;
    s.coeffNet = 0.8;
    s.markup = 1.5;
    OptionRow r;
    ASSERT_TRUE(FirstFillRow(opt("372146", "100", true), s, "Net price", {}, r));
    EXPECT_EQ(r.net, "Net price");
    EXPECT_EQ(r.prixdev, "120,00"); // 100 × 0,8 × 1,5
    EXPECT_EQ(r.qty, 1);
    EXPECT_FALSE(r.base); // pre-selected as base, cleared by the post rule
    r.base = true;        // the user ticks it
    ApplyPostRule(r);
    EXPECT_FALSE(r.base);
    // A tick without quantity is cleared as well.
    OptionRow q;
    q.base = true;
    ApplyPostRule(q);
    EXPECT_FALSE(q.base);
}

TEST(Options, BadCataloguePriceStopsTheRow)
{
    OptionRow r;
    QString err;
    EXPECT_FALSE(FirstFillRow(opt("1", "12.5"), PriceSettings{}, "N", {}, r, &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(Options, RefreshKeepsQuantityAndBase)
{
    OptionRow r;
    ASSERT_TRUE(FirstFillRow(opt("372146"), PriceSettings{}, "N", {}, r));
    r.qty = 3;
    PriceSettings s;
    s.taux = 2;
    CatalogueOption c = opt("372146");
    c.langue = "Autre langue";
    ASSERT_TRUE(RefreshRow(r, c, s, "N", nullptr));
    EXPECT_EQ(r.qty, 3);
    EXPECT_TRUE(r.base);
    EXPECT_EQ(r.prixdev, "200,00");
    EXPECT_EQ(r.langue, c.code + " Autre langue");
}

TEST(Options, SelectAllGivesOneToRowsWithoutQuantity)
{
    QVector<OptionRow> rows(3);
    rows[0].qty = 3;
    rows[1].net = "N";
    rows[1].base = true;
    SelectAll(rows);
    EXPECT_EQ(rows[0].qty, 3);
    EXPECT_EQ(rows[1].qty, 1);
    EXPECT_FALSE(rows[1].base);
    EXPECT_EQ(rows[2].qty, 1);
}

TEST(Options, CopyOnCloseCopiesEachRowOnce)
{
    QVector<OptionRow> rows(2);
    rows[0].id = "510045";
    rows[0].num = 4;
    rows[0].qty = 2;
    rows[0].prixdev = "10,00";
    rows[0].langue = "A text";
    rows[0].monte = 1;
    rows[1].id = "372146";
    rows[1].base = true;
    // A list longer than the table: the last row is not repeated.
    const QVector<MyAccessories> l = CopyOnClose(rows, 4);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].id, "510045");
    EXPECT_EQ(l[0].quantite, "2");
    EXPECT_EQ(l[0].monte, "1");
    EXPECT_EQ(l[0].libelle, "A text");
    EXPECT_EQ(l[1].id, "372146");
    EXPECT_TRUE(l[1].quantite.isEmpty());
    EXPECT_TRUE(l[1].monte.isEmpty());
    EXPECT_TRUE(l[2] == MyAccessories{});
    EXPECT_TRUE(l[3] == MyAccessories{});
    // A shorter list takes the first rows only.
    const QVector<MyAccessories> s = CopyOnClose(rows, 1);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].id, "510045");
}

} // namespace
