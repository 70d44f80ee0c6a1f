/*
 * Translates between Windows locale numbers and Qt's pairs of language and territory by scanning
 * one constant table. Lookups by number share find, and each turns its null into its own "not
 * found" answer; the way back compares both halves of the pair. Beside the table stands one
 * process-wide override, which userLocale asks before the system locale. It has no lock, so it
 * must not be changed while another thread reads the locale.
 */
#include "KvLocale.h"

#include <array>

namespace kv {

namespace {

// A number stands for the pair, not for the language: French is 1036 (0x040C) for France and 2060
// (0x080C) for Belgium. Numbers and pairs must both stay unique, because the scans stop at the
// first match; the order of the entries is free.
struct LcidEntry {
    int lcid;
    QLocale::Language language;
    QLocale::Territory territory;
};

// Windows locale numbers of the locales the suite's country table knows.
constexpr std::array<LcidEntry, 34> kLcids{{
    {1030, QLocale::Danish, QLocale::Denmark},
    {1031, QLocale::German, QLocale::Germany},
    {1033, QLocale::English, QLocale::UnitedStates},
    {1034, QLocale::Spanish, QLocale::Spain},
    {1035, QLocale::Finnish, QLocale::Finland},
    {1036, QLocale::French, QLocale::France},
    {1038, QLocale::Hungarian, QLocale::Hungary},
    {1040, QLocale::Italian, QLocale::Italy},
    {1043, QLocale::Dutch, QLocale::Netherlands},
    {1044, QLocale::NorwegianBokmal, QLocale::Norway},
    {1045, QLocale::Polish, QLocale::Poland},
    {1048, QLocale::Romanian, QLocale::Romania},
    {1049, QLocale::Russian, QLocale::Russia},
    {1050, QLocale::Croatian, QLocale::Croatia},
    {1051, QLocale::Slovak, QLocale::Slovakia},
    {1053, QLocale::Swedish, QLocale::Sweden},
    {1055, QLocale::Turkish, QLocale::Turkey},
    {1060, QLocale::Slovenian, QLocale::Slovenia},
    {1029, QLocale::Czech, QLocale::CzechRepublic},
    {1032, QLocale::Greek, QLocale::Greece},
    {2055, QLocale::German, QLocale::Switzerland},
    {2057, QLocale::English, QLocale::UnitedKingdom},
    {2060, QLocale::French, QLocale::Belgium},
    {2067, QLocale::Dutch, QLocale::Belgium},
    {2070, QLocale::Portuguese, QLocale::Portugal},
    {3079, QLocale::German, QLocale::Austria},
    {3081, QLocale::English, QLocale::Australia},
    {3084, QLocale::French, QLocale::Canada},
    {4103, QLocale::German, QLocale::Luxembourg},
    {4105, QLocale::English, QLocale::Canada},
    {4108, QLocale::French, QLocale::Switzerland},
    {5132, QLocale::French, QLocale::Luxembourg},
    {6153, QLocale::English, QLocale::Ireland},
    {1081, QLocale::Hindi, QLocale::India},
}};

// A static inside a function is built at its first use, so the slot is ready even when asked for
// during the start-up of other globals.
std::optional<QLocale>& overrideSlot()
{
    static std::optional<QLocale> slot;
    return slot;
}

// The pointer leads into the constant table, so it stays valid and nobody frees it; null means an
// unknown number.
const LcidEntry* find(int lcid)
{
    for (const auto& e : kLcids)
        if (e.lcid == lcid) return &e;
    return nullptr;
}

} // namespace

// The system locale is asked for at each call and not kept here.
QLocale userLocale() { return overrideSlot() ? *overrideSlot() : QLocale::system(); }

void setUserLocaleOverride(std::optional<QLocale> locale) { overrideSlot() = std::move(locale); }

int lcidFromLocale(const QLocale& locale)
{
    // There is no fall-back to the language alone: French with a territory outside the table, such
    // as Monaco, gives 0.
    for (const auto& e : kLcids)
        if (e.language == locale.language() && e.territory == locale.territory()) return e.lcid;
    return 0;
}

std::optional<QLocale> localeFromLcid(int lcid)
{
    if (const auto* e = find(lcid)) return QLocale(e->language, e->territory);
    return std::nullopt;
}

QString LCIDToCountryName(int lcid)
{
    // Entries that share a territory give the same name: 2060 and 2067 are both "Belgium".
    if (const auto* e = find(lcid)) return QLocale::territoryToString(e->territory);
    return QStringLiteral("Unknown");
}

QString LCIDToLanguage(int lcid)
{
    // The territory is lost here, so 1033 and 2057 both give "English".
    if (const auto* e = find(lcid)) return QLocale::languageToString(e->language);
    return QStringLiteral("Unknown");
}

} // namespace kv
