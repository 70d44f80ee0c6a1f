#include "OptionRules.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

CatalogueOption Opt(const char* id, const char* prix = "100")
{
    CatalogueOption c;
    c.id = QString::fromLatin1(id);
    c.code = QStringLiteral("C") + c.id;
    c.prix = QString::fromLatin1(prix);
    c.programColumn = QStringLiteral("1");
    c.langue = QStringLiteral("Option");
    return c;
}

TEST(OptionRules, FilterTextNamesTheProgramColumnAndTheSize)
{
    EXPECT_EQ(CatalogueFilterText("PARIODV", "12"),
              "(PARIODV is not null) and (PARIODV<>'') and ((Taille='12') or (Taille=''))");
    EXPECT_EQ(CatalogueFilterText("PARIODV", ""), "(PARIODV is not null) and (PARIODV<>'') and ((Taille='') or (Taille=''))");
    EXPECT_EQ(CatalogueFilterText("X", "a'b"), "(X is not null) and (X<>'') and ((Taille='a''b') or (Taille=''))");
}

// Presets are data: quantity, base rule and an optional brand; the first matching id decides.
TEST(OptionRules, PresetsOfAFirstFilling)
{
    using B = OptionPreset::Base;
    const QVector<OptionPreset> presets = {
        {"100001", 1, B::No, {}},
        {"100002", 2, B::Yes, {}},
        {"100003", 1, B::No, "BRAND.ICO"},
        {"100004", 1, B::WhenCoilHeatsOrCondenses, {}},
    };
    PriceSettings s;
    struct Case { const char* id; const char* icon; const char* coil; std::optional<int> qty; bool base; };
    const Case cases[] = {
        {"100001", "", "", 1, false},        {"100002", "", "", 2, true},
        {"100003", "brand.ico", "", 1, false}, {"100003", "OTHER.ICO", "", std::nullopt, false},
        {"100004", "", "HEATING", 1, true},  {"100004", "", "COOLING", 1, false},
        {"100004", "", "CONDENSING", 1, true}, {"999999", "", "HEATING", std::nullopt, false},
    };
    for (const Case& c : cases) {
        OptionRow r;
        ASSERT_TRUE(FirstFillRow(Opt(c.id), s, "NET", presets, {c.icon, c.coil}, r));
        EXPECT_EQ(r.qty, c.qty) << c.id << " " << c.icon << " " << c.coil;
        EXPECT_EQ(r.base, c.base) << c.id << " " << c.coil;
    }
    // A net option never counts in the base.
    CatalogueOption net = Opt("100002");
    net.net = true;
    OptionRow r;
    ASSERT_TRUE(FirstFillRow(net, s, "NET", presets, {}, r));
    EXPECT_EQ(r.qty, 2);
    EXPECT_FALSE(r.base);
    EXPECT_EQ(r.net, "NET");
    // A price that is no number builds no row.
    QString err;
    EXPECT_FALSE(FirstFillRow(Opt("100001", "abc"), s, "NET", presets, {}, r, &err));
    EXPECT_FALSE(err.isEmpty());
}

} // namespace
