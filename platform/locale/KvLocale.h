#pragma once
// The user's locale and the Windows locale numbers (LCIDs) that the catalogue tables use.

#include <QLocale>
#include <QString>
#include <optional>

namespace kv {

// The user's locale: the system locale unless a test overrides it.
QLocale userLocale();
void setUserLocaleOverride(std::optional<QLocale> locale);

// The LCID of a locale (exact language and territory), 0 when the table has none.
int lcidFromLocale(const QLocale& locale);
// The user's default LCID.
inline int userDefaultLCID() { return lcidFromLocale(userLocale()); }
// The locale of an LCID; nullopt when the table has none.
std::optional<QLocale> localeFromLcid(int lcid);

// Country and language names of an LCID in English ("Belgium", "French");
// "Unknown" when the table has no such LCID.
QString LCIDToCountryName(int lcid);
QString LCIDToLanguage(int lcid);

} // namespace kv
