/*
 * Checks the rules behind the options table on rows built in memory, with neither a form nor a
 * database: the catalogue filter text, the first filling of a row from presets, and the replay of
 * the user's entries on a list filled anew. The rules write into a row or list handed to them, so
 * the tables of cases give each case a fresh row or a copy of the same starting list, and one case
 * cannot influence the next.
 */
#include "OptionRules.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Fields not set here keep the defaults of CatalogueOption. The default price is a readable
// number, so a test about something else does not stop at the price.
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
    // With an empty size both size terms read the same, so only catalogue rows without a size
    // match.
    EXPECT_EQ(CatalogueFilterText("PARIODV", ""), "(PARIODV is not null) and (PARIODV<>'') and ((Taille='') or (Taille=''))");
    // The quote inside the size is doubled, as an SQL text literal needs; a single one would end
    // the literal after the a.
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
    // BRAND.ICO matches brand.ico, so the brand is compared without regard to case; with OTHER.ICO
    // the row is still built but has no quantity. 100004 gets its quantity 1 for each coil here,
    // and the coil decides only the base tick.
    const Case cases[] = {
        {"100001", "", "", 1, false},        {"100002", "", "", 2, true},
        {"100003", "brand.ico", "", 1, false}, {"100003", "OTHER.ICO", "", std::nullopt, false},
        {"100004", "", "HEATING", 1, true},  {"100004", "", "COOLING", 1, false},
        {"100004", "", "CONDENSING", 1, true}, {"999999", "", "HEATING", std::nullopt, false},
    };
    for (const Case& c : cases) {
        OptionRow r;
        // The result tells whether a row was built, not whether a preset matched: 999999 returns
        // true and has no quantity.
        ASSERT_TRUE(FirstFillRow(Opt(c.id), s, "NET", presets, {c.icon, c.coil}, r));
        EXPECT_EQ(r.qty, c.qty) << c.id << " " << c.icon << " " << c.coil;
        EXPECT_EQ(r.base, c.base) << c.id << " " << c.coil;
    }
    // A net option never counts in the base.
    CatalogueOption net = Opt("100002");
    // 100002 is used because its preset asks for the base tick: the quantity 2 still arrives, but
    // the net flag overrules the tick.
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

// The user's entries made again on a list filled anew: in the order made, on the rows the list
// holds, a base tick only where the grid would take it, the post rule after each.
TEST(OptionRules, EntriesMadeAgainOnAListFilledAnew)
{
    using K = OptionEntry::Kind;
    auto row = [](const char* id, std::optional<int> qty, bool base, bool net = false) {
        OptionRow r;
        r.id = QString::fromLatin1(id);
        r.qty = qty;
        r.base = base;
        r.net = net ? QStringLiteral("NET") : QString();
        return r;
    };
    // An entry with nullopt stands for a quantity the user emptied, which is not the same as
    // having no entry for the row.
    auto qty = [](const char* id, std::optional<int> q) { return OptionEntry{K::Quantity, QString::fromLatin1(id), q, false}; };
    auto base = [](const char* id, bool b) { return OptionEntry{K::Base, QString::fromLatin1(id), std::nullopt, b}; };
    const OptionEntry all{K::SelectAll, {}, std::nullopt, false};
    // The presets of the unit as it is now: A preset in the base, B not chosen, N net.
    const QVector<OptionRow> filled = {row("A", 1, true), row("B", std::nullopt, false), row("N", 1, false, true)};
    struct Case {
        const char* name;
        QVector<OptionEntry> entries;
        QVector<OptionRow> expected;
    };
    // Order matters in these cases. A tick needs a quantity at the moment it is made: tick then 2
    // leaves B unticked, 2 then tick leaves it ticked. Emptying A clears its tick, and select all
    // afterwards gives A the quantity 1 again but not the tick.
    const Case cases[] = {
        {"nothing typed: the presets", {}, filled},
        {"a preset's quantity typed over, its base tick kept", {qty("A", 3)},
         {row("A", 3, true), row("B", std::nullopt, false), row("N", 1, false, true)}},
        {"a quantity emptied clears its base tick", {qty("A", std::nullopt)},
         {row("A", std::nullopt, false), row("B", std::nullopt, false), row("N", 1, false, true)}},
        {"a quantity, then its base tick", {qty("B", 2), base("B", true)},
         {row("A", 1, true), row("B", 2, true), row("N", 1, false, true)}},
        {"a base tick before the row had a quantity is not taken", {base("B", true), qty("B", 2)},
         {row("A", 1, true), row("B", 2, false), row("N", 1, false, true)}},
        {"a net row takes no base tick", {base("N", true)}, filled},
        {"the last entry of a row wins", {qty("A", 3), base("A", false), qty("A", 4)},
         {row("A", 4, false), row("B", std::nullopt, false), row("N", 1, false, true)}},
        {"select all after an emptied quantity", {qty("A", std::nullopt), all},
         {row("A", 1, false), row("B", 1, false), row("N", 1, false, true)}},
        {"a quantity emptied after select all", {all, qty("B", std::nullopt)},
         {row("A", 1, true), row("B", std::nullopt, false), row("N", 1, false, true)}},
        {"an article no longer offered is passed over", {qty("X", 5), base("X", true)}, filled},
    };
    for (const Case& c : cases) {
        // ReplayEntries changes the list in place, so it works on a copy and the starting list
        // stays as it is for the next case.
        QVector<OptionRow> rows = filled;
        ReplayEntries(rows, c.entries);
        // Whole lists are compared, so a row added, dropped or moved fails as well as a wrong
        // value.
        EXPECT_TRUE(rows == c.expected) << c.name;
    }
}

} // namespace
