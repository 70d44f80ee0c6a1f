#include "VentraHsProfile.h"

#include "Src_Main.h"
#include "VentraHsRules.h"

#include <CatalogueStartForm.h>

namespace ventrahs {

kv::CatalogueProfile ventraHsCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.programName = QStringLiteral("VENTRAHScata");
    c.applicationTitle = QStringLiteral("VENTRA HS Catalog");
    c.registryTitle = QStringLiteral("VENTRA HS Serie");
    c.productKey = QStringLiteral("VENTRAHS");
    c.databaseName = QStringLiteral("DatasVENTRAHScata");
    c.titleKey = QStringLiteral("txt0643");
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 3720;
    c.airflowLimitLS = 1033;
    c.supplyFlow = QStringLiteral("PULSION");
    c.firstFanType = QStringLiteral("ZA");
    c.datasheetCompanion = true;
    c.hrFilterOrientation = true;
    // Pointing at a bar only makes its size the model in force; the HR rows are selected by
    // the configuration form.
    c.chartPointSelectsHR = false;
    c.erOnlySideModels = {QStringLiteral("VTHS02"), QStringLiteral("VTHS02e"), QStringLiteral("VTHS04"),
                          QStringLiteral("VTHS06"), QStringLiteral("VTHS08")};
    struct Row {
        const char *code, *size, *caption;
        bool shown;
    };
    // The chart walks the sizes in this order; four rows stay hidden.
    static const Row rows[] = {
        {"VTHS02e", "2e", "02 E supp", false}, {"VTHS02", "2", "02", true},   {"VTHS04", "4", "04", true},
        {"VTHS06", "6", "06", true},           {"VTHS08", "8", "08", true},   {"VTHS10", "10", "10", true},
        {"VTHS11", "11", "11", true},          {"VTHS12", "12", "12", false}, {"VTHS13", "13", "13", false},
        {"VTHS14", "14", "14", true},          {"VTHS16", "16", "16", false}, {"VTHS18", "18", "18", true},
    };
    for (const Row& r : rows) {
        kv::CatalogueModel m;
        m.code = QString::fromLatin1(r.code);
        m.sizeCode = QString::fromLatin1(r.size);
        m.caption = QString::fromLatin1(r.caption);
        m.drawingBase = drawingBase(m.code);
        m.coilBase = m.drawingBase; // the coil section's numbers lie above the unit's
        m.chartRow = r.shown;
        m.layoutGroup = QString(zoneGroup(m.code));
        m.small = smallModel(m.code);
        m.fanItem1Code = fanTypeHR(m.code, 1, QString());
        m.twoRowCoil = m.code != QLatin1String("VTHS14") && m.code != QLatin1String("VTHS16") &&
                       m.code != QLatin1String("VTHS18");
        c.models.push_back(m);
    }
    return c;
}

kv::ProgramProfile ventraHsProfile() {
    kv::ProgramProfile p = kv::catalogueProgramProfile(ventraHsCatalogue());
    kv::installCatalogueStartForm(p);
    p.hiddenDutyInputs = false; // the user types the duty on this start form
    p.dutyInputs = true;
    p.openConfiguration = &openConfiguration;
    return p;
}

} // namespace ventrahs
