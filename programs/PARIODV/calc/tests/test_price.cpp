#include "ParioPrice.h"

#include <gtest/gtest.h>

using namespace pario;
using kv::PrixRow;

namespace {

QVector<PrixRow> catalogue()
{
    QVector<PrixRow> rows;
    auto add = [&](const char* type, int nd, const char* code, double prix, std::optional<double> kg = std::nullopt) {
        PrixRow r;
        r.typeHR = type;
        r.nodessin = nd;
        r.codeId = code;
        r.libelle = QStringLiteral("L%1").arg(code);
        r.prix = prix;
        r.poids = kg;
        r.delaiMin = "4";
        rows.push_back(r);
    };
    add("450 R", 10, "123456", 2000, 110.25);
    add("450 R", 10, "123457", 100, 4.5);
    add("450 R", 80, "800001", 300);
    add("ALL", 20, "200001", 150, 12);
    add("300T L", 16, "160001", 2500, 90);
    add("300T L", 10, "100001", 2000, 80);
    add("600 GT R", 101, "610001", 900);
    add("600 GT R", 101, "610002", 50);
    add("ALL", 144, "144001", 400);
    add("ALL", 144, "144002", 40);
    add("ALL", 100001, "990001", 70);
    return rows;
}

kv::PriceSettings euro() { return kv::PriceSettings{}; }

} // namespace

TEST(ParioPrice, BaseUnitKitCasingWeightAndCode)
{
    UnitChoices c;
    c.fanControlItem = 1;
    c.casing = true;
    BarCodeInputs b;
    b.langueID = 2;
    const UnitPrice u = Prix(catalogue(), "450 R", c, euro(), b);
    ASSERT_EQ(u.grid.lines.size(), 4);
    EXPECT_EQ(u.grid.lines[0].code, "123456");
    EXPECT_EQ(u.grid.lines[2].code, "800001"); // the fan-control kit
    EXPECT_EQ(u.grid.lines[3].code, "200001"); // the casing ("ALL")
    EXPECT_EQ(u.grid.totalText, "2550,00");
    EXPECT_EQ(u.poidsUnite, "114,8"); // base-unit rows only
    EXPECT_EQ(u.codeQC, "12345600020201010210000"); // the kit chosen: part 3 is "0"
}

TEST(ParioPrice, TModelsPriceTheirHeaterDrawingAndGtHasNoKit)
{
    UnitChoices c;
    c.preheatItem = c.postheatItem = 1;
    c.fanControlItem = 1;
    const UnitPrice u = Prix(catalogue(), "300T L", c, euro(), {});
    ASSERT_EQ(u.grid.lines.size(), 1);
    EXPECT_EQ(u.grid.lines[0].code, "160001");
    EXPECT_EQ(u.poidsUnite, "90,0");
    const UnitPrice g = Prix(catalogue(), "600 GT R", c, euro(), {});
    EXPECT_TRUE(g.grid.lines.isEmpty());
    EXPECT_EQ(g.codeQC, QString()); // no base article code
    EXPECT_EQ(kv::GridCells(g.grid, kGridMinimumRows).size(), 7);
}

TEST(ParioPrice, CoilSectionLinesWithDescriptionsAndTheValveKit)
{
    const BaTexts t{"coil", "valves", "Heating (4r)"};
    const kv::PriceGrid g = PrixBA(catalogue(), "600 GT R", CoilChoices{1, 1}, euro(), t);
    ASSERT_EQ(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].text, "L610001 (coil)"); // the group's caption in brackets, not glued to the label
    EXPECT_EQ(g.lines[1].text, "L610002 (Heating (4r))");
    EXPECT_EQ(g.lines[2].code, "144001"); // drawing 140 + 4
    EXPECT_EQ(g.lines[2].text, "L144001 (valves)");
    EXPECT_EQ(g.lines[3].text, "L144002 ");
    EXPECT_DOUBLE_EQ(g.total, 1390);
    const kv::PriceGrid sat = PrixBA(catalogue(), "600 GT R", CoilChoices{4, 2}, euro(), t);
    ASSERT_EQ(sat.lines.size(), 1);
    EXPECT_EQ(sat.lines[0].code, "990001");
}
