#include "PriceLines.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(PriceLines, GridRowsLeaveTheTotalRowFree)
{
    for (auto [lines, minimum, rows] : {std::tuple{0, 7, 7}, {6, 7, 7}, {7, 7, 8}, {9, 7, 10}, {3, 5, 5}})
        EXPECT_EQ(GridRowCount(lines, minimum), rows) << lines;
    PriceGrid g;
    g.lines.resize(7);
    g.lines[6].code = "last";
    g.totalText = "10,00";
    const auto cells = GridCells(g, 7);
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells[6][0], "last");
    EXPECT_EQ(cells[7][1], "Total");
}

TEST(PriceLines, LinesOfOneDrawingWithSuffixesAndTotal)
{
    QVector<PrixRow> rows;
    auto row = [&](const char* type, int nd, const char* code, double prix) {
        PrixRow r;
        r.typeHR = type;
        r.nodessin = nd;
        r.codeId = code;
        r.libelle = "L";
        r.prix = prix;
        rows.push_back(r);
    };
    row("A", 10, "100001", 1000);
    row("ALL", 100, "500001", 200);
    row("ALL", 100, "500002", 50);
    row("B", 100, "999999", 1);
    PriceSettings s;
    s.taux = 2;
    s.devise = "CHF";
    const auto f = FilterPrixRows(rows, "A", true);
    EXPECT_EQ(f.size(), 3);
    PriceGrid g;
    int k = DetailPrix(f, 10, 0, g.lines, s);
    k = DetailPrixBA(f, Descriptions{"x", "(y)", ""}, 100, k, g.lines, s);
    EXPECT_EQ(DetailPrix(f, -1, k, g.lines, s), k);
    ASSERT_EQ(k, 3);
    EXPECT_EQ(g.lines[1].text, "L x");
    EXPECT_EQ(g.lines[2].text, "L (y)");
    FinishGrid(g, s);
    EXPECT_DOUBLE_EQ(g.total, 2500);
    EXPECT_EQ(g.totalText, "2500,00");
    EXPECT_EQ(g.currency, "CHF");
    EXPECT_EQ(OfferTotalText(2500.5, 2), "2500,50");
}
