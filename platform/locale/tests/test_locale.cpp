/*
 * Checks the table of locale numbers in both directions, the answers for numbers and locales it
 * lacks, and the override of the user's locale. The override is shared by the whole process, so
 * the test that sets it also clears it.
 */
#include "KvLocale.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(Locale, LcidTableRoundTrips)
{
    struct Case { int lcid; QLocale::Language lang; QLocale::Territory terr; const char* country; };
    // Belgium stands here with two languages and Dutch and French with two territories, so a
    // lookup that compared one half of the pair would fail.
    const Case cases[] = {
        {2060, QLocale::French, QLocale::Belgium, "Belgium"},
        {2067, QLocale::Dutch, QLocale::Belgium, "Belgium"},
        {1036, QLocale::French, QLocale::France, "France"},
        {1043, QLocale::Dutch, QLocale::Netherlands, "Netherlands"},
        {1031, QLocale::German, QLocale::Germany, "Germany"},
        {2057, QLocale::English, QLocale::UnitedKingdom, "United Kingdom"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lcidFromLocale(QLocale(c.lang, c.terr)), c.lcid);
        EXPECT_EQ(LCIDToCountryName(c.lcid).toStdString(), c.country);
        auto loc = localeFromLcid(c.lcid);
        // Must stop the test, as the next line dereferences loc.
        ASSERT_TRUE(loc.has_value());
        EXPECT_EQ(loc->territory(), c.terr);
    }
}

TEST(Locale, UnknownLcidAndLocale)
{
    EXPECT_EQ(LCIDToCountryName(9999), QStringLiteral("Unknown"));
    EXPECT_EQ(LCIDToLanguage(9999), QStringLiteral("Unknown"));
    EXPECT_EQ(lcidFromLocale(QLocale(QLocale::Japanese, QLocale::Japan)), 0);
    // 0 is the "none" answer of lcidFromLocale, so it must not lead back to a locale.
    EXPECT_FALSE(localeFromLcid(0).has_value());
}

TEST(Locale, OverrideTakesPrecedence)
{
    setUserLocaleOverride(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(userDefaultLCID(), 1043);
    // Gives the system locale back to whatever runs next in this process.
    setUserLocaleOverride(std::nullopt);
    EXPECT_EQ(userLocale(), QLocale::system());
}
