/*
 * Pins the launcher's product table, its criteria filter and two text helpers to fixed
 * expectations. The filter cases compare sets of product keys, so they fix which products match
 * but not their order, while the tile test fixes the count and a few positions. Changing product
 * data therefore means updating these values too.
 */
#include "LauncherProducts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace kv::launcher;

namespace {

std::set<std::string> passing(std::array<int, CriterionCount> items)
{
    std::set<std::string> out;
    for (const auto& p : products())
        if (passesCriteria(p, items)) out.insert(p.key);
    return out;
}

} // namespace

TEST(LauncherProducts, SeventeenTilesInOrder)
{
    // ASSERT ends the test on a wrong count, before the fixed index 6 is read.
    ASSERT_EQ(products().size(), 17u);
    EXPECT_STREQ(products().front().key, "KOIL");
    EXPECT_STREQ(products()[6].key, "VENTRAHSGT");
    EXPECT_STREQ(products()[6].programPath, "VENTRA HS GT Serie/VENTRAHSGT");
    EXPECT_STREQ(products().back().key, "LUMERADVMODA");
    int web = 0;
    for (const auto& p : products()) web += p.web;
    EXPECT_EQ(web, 9);
}

TEST(LauncherProducts, ProfileFilterCases)
{
    // Zero leaves a criterion unset, so all 17 products pass.
    std::array<int, CriterionCount> none{};
    EXPECT_EQ(passing(none).size(), 17u);

    auto items = none;
    items[Application] = 2; // Ventilation
    EXPECT_EQ(passing(items), (std::set<std::string>{"KORDA", "KEV", "RMTKPV"}));
    items[Mounting] = 2; // Exterieur
    // Criteria accumulate in items and combine as AND: Mounting drops RMTKPV, and SupplyDirection
    // below then removes nothing more.
    EXPECT_EQ(passing(items), (std::set<std::string>{"KORDA", "KEV"}));
    items[SupplyDirection] = 1; // Horizontal
    EXPECT_EQ(passing(items), (std::set<std::string>{"KORDA", "KEV"}));

    items = none;
    items[HeatRecovery] = 2; // Rotating (wheel)
    EXPECT_EQ(passing(items), (std::set<std::string>{"VENTRAKM", "VENTRAKMVARD", "LUMERAKMVARD"}));
    items[SupplyDirection] = 2; // Vertical
    EXPECT_EQ(passing(items), (std::set<std::string>{"VENTRAKMVARD", "LUMERAKMVARD"}));

    items = none;
    items[FanType] = -1; // typed text matching no item
    EXPECT_TRUE(passing(items).empty());
}

TEST(LauncherProducts, SuiteFolderRule)
{
    // The last folder goes and the trailing slash stays; the root maps to itself.
    EXPECT_EQ(KVGFolder("/opt/suite/Kalvor Digital Catalog/"), QStringLiteral("/opt/suite/"));
    EXPECT_EQ(KVGFolder("/Launcher/"), QStringLiteral("/"));
    EXPECT_EQ(KVGFolder("/"), QStringLiteral("/"));
}

TEST(LauncherProducts, EnableValues)
{
    struct Case { const char* text; bool value; bool ok; };
    const Case cases[] = {{"True", true, true}, {"FALSE", false, true}, {"1", true, true}, {"0", false, true},
                          {"-2", true, true}, {"yes", false, false}, {"", false, false}};
    for (const auto& c : cases) {
        // Starts true so that the rejected texts pass only if the call itself clears it.
        bool ok = true;
        EXPECT_EQ(settingToBool(QString::fromUtf8(c.text), &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}
