#include "LauncherData.h"

#include "LauncherProducts.h"

#include <QStringList>

namespace kv::launcher {

namespace {
// The columns of the country table, in table order.
QString countryColumns()
{
    static const char* product[] = {"KIMO", "TOLMA", "KOIL", "TESSELUNITDV", "KORDA", "KEV", "RMTKPV",
                                    "LUMERADVMODA", "LUMERADVVARD", "LUMERAKMVARD", "VENTRAHS", "VENTRAHSGT",
                                    "VENTRAHSOUT", "VENTRAZDV", "VENTRADV", "VENTRADVGT", "VENTRADVVARD",
                                    "VENTRADVVARDGT", "VENTRAKM", "VENTRAKMVARD", "VENTRAORN", "WERBU",
                                    "PARIODV", "ORN"};
    QStringList cols{QStringLiteral("LCID"), QStringLiteral("COUNTRY_LOC"), QStringLiteral("COUNTRY"),
                     QStringLiteral("LISTED"), QStringLiteral("PAYS")};
    for (const char* c : product) cols << QString::fromLatin1(c);
    return cols.join(QStringLiteral(", "));
}
} // namespace

ProgramProfile launcherProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("KalvorDigitalCatalog");
    p.title = QStringLiteral("Kalvor Digital Catalog");
    p.productColumn = QString(); // the launcher reads every translation row
    p.databaseName = QString();  // and has no product database
    p.languageSettingOnly = true;
    return p;
}

std::unique_ptr<TDM1> createLauncherDM(StartEnvironment env, std::function<void(const QString&)> onMessage)
{
    auto dm = std::make_unique<TDM1>(launcherProfile(), std::move(env));
    if (onMessage) dm->onMessage = std::move(onMessage);
    dm->TblTraductions->setFilter(kv::TDM1::languagesWithTextsFilter(QStringLiteral("(LANGUEID>0 and LANGUEID<5)")));
    dm->TblTraductions->setFiltered(true);
    dm->DataModuleCreate();
    return dm;
}

LauncherData::LauncherData(TDM1& d)
    : dm(d), QryCountry(d.KalvorGroupSession, TDM1::SharedDatabase), QryCountryMenu(d.KalvorGroupSession, TDM1::SharedDatabase)
{
    const QString cols = countryColumns();
    QryCountry.setSql(QStringLiteral("SELECT DISTINCT %1 FROM SoftByCountry ORDER BY COUNTRY_LOC").arg(cols));
    QryCountryMenu.setSql(
        QStringLiteral("SELECT DISTINCT %1 FROM SoftByCountry WHERE LISTED<>'' ORDER BY COUNTRY_LOC").arg(cols));
}

bool LauncherData::productEnabled(const QString& productKey)
{
    const QString name = QStringLiteral("Enable") + productKey;
    if (!dm.settings().machineHasValue(MachineKey, name)) return true;
    bool ok = false;
    const bool on = settingToBool(dm.GetRegistryHKLMValue(MachineKey, name), &ok);
    return ok && on;
}

QString LauncherData::windowCaption()
{
    QString title = DefaultApplicationTitle;
    if (dm.settings().machineHasValue(MachineKey, QStringLiteral("ApplicationTitle")))
        title = dm.GetRegistryHKLMValue(MachineKey, QStringLiteral("ApplicationTitle"));
    QStringList parts;
    for (const QString& p : {title, dm.GetRegistryHKLMValue(MachineKey, QStringLiteral("SuiteVersion")),
                             dm.GetRegistryHKLMValue(MachineKey, QStringLiteral("SuiteDate"))})
        if (!p.isEmpty()) parts << p;
    return parts.join(QStringLiteral(" - "));
}

QString LauncherData::fullCalcUrl()
{
    return dm.GetRegistryHKLMValue(MachineKey, QStringLiteral("FullCalcURL")).trimmed();
}

} // namespace kv::launcher
