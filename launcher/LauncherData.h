#pragma once
// The launcher's data module: the framework's TDM1 with the launcher profile (no product
// database, only the language among the user settings, no row restriction on the texts,
// the language list limited to languages 1 to 4), plus the two country queries and the
// country texts the menu uses, and the launcher's machine settings.

#include <Src_DM1.h>

#include <QString>
#include <memory>

namespace kv::launcher {

// Machine settings key of the launcher (below "Software\").
inline const QString MachineKey = QStringLiteral("Kalvor Group\\Kalvor Digital Catalog");
inline const QString DefaultApplicationTitle = QStringLiteral("Kalvor Digital Catalog");

ProgramProfile launcherProfile();

// Creates the launcher's TDM1 and runs its start sequence (DataModuleCreate). Messages
// raised during the start go to `onMessage` when given.
std::unique_ptr<TDM1> createLauncherDM(StartEnvironment env = {},
                                       std::function<void(const QString&)> onMessage = {});

// The country queries of the data module and the unit-level country texts.
class LauncherData {
public:
    explicit LauncherData(TDM1& dm);

    TDM1& dm;
    db::Query QryCountry;     // every row of SoftByCountry, ordered by COUNTRY_LOC
    db::Query QryCountryMenu; // the rows with LISTED<>'', the list of the country combo

    QString CountryLCID;
    QString UserLCID;
    QString UserCountryName;

    // "Enable" + product key: a missing value is true, a value that is not a Boolean false.
    bool productEnabled(const QString& productKey);
    // "ApplicationTitle", "SuiteVersion" and "SuiteDate" joined with " - " (empty parts
    // left out); a missing title reads "Kalvor Digital Catalog".
    QString windowCaption();
    // The web design tool's address ("FullCalcURL"), empty when not set.
    QString fullCalcUrl();
};

} // namespace kv::launcher
