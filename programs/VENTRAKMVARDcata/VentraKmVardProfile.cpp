/*
 * Builds the program profile of this range in two steps. A catalogue profile is filled with fixed
 * texts and limits plus one model per row of the size table, then the shared catalogue layer turns
 * it into a program profile. That result gets one changed default, the start form and the function
 * that opens the configuration form.
 */
#include "VentraKmVardProfile.h"

#include "KmVardForm.h"

#include <CatalogueStartForm.h>
#include <Src_DM1.h>

namespace ventrakmvard {

kv::CatalogueProfile ventraKmVardCatalogue() {
    kv::CatalogueProfile c;
    c.chartPosition = QPoint(600, 340); // right of the product picture
    c.programName = QStringLiteral("VENTRAKMVARDcata");
    c.applicationTitle = QStringLiteral("VENTRA KM VARD Catalog");
    c.registryTitle = QStringLiteral("VENTRA KM VARD Serie");
    c.productKey = QStringLiteral("VENTRAKMVARD");
    c.databaseName = QStringLiteral("DatasVENTRAKMVARDcata");
    c.titleKey = QStringLiteral("txt0839");
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 3290;
    c.airflowLimitLS = 914;
    c.supplyFlow = QStringLiteral("PULSION");
    c.firstFanType = QStringLiteral("ZA");
    c.datasheetCompanion = true;
    c.antifreezeDefault = false;
    c.initialValuesInDutyOrder = true;
    c.hrFilterRotorType = true;
    c.chartPointSelectsHR = false;
    c.startFanType = QStringLiteral("ZA");
    c.startFlux = QStringLiteral("PULSION");
    c.chartReadoutUnits = true;
    // One model per row, in the table's order.
    for (const SizeRow& s : sizeTable()) {
        kv::CatalogueModel m;
        m.code = s.model;
        m.sizeCode = s.optionsSize;
        // The last two characters of the model: "VTKMt 13" gives "13".
        m.caption = s.model.right(2);
        m.drawingBase = s.base;
        m.coilBase = s.base + 500;
        m.chartRow = s.chartRow;
        // Only a drawing area exactly 306 wide gives group A; other widths give B.
        m.layoutGroup = drawingArea(s.model).width == 306 ? QStringLiteral("A") : QStringLiteral("B");
        m.fanItem1Code = QStringLiteral("KVG");
        m.sectionErDiameter = s.erOnlyCoil ? 250 : 0; // the coil section's round sides, sizes 05 and 08
        m.small = s.smallConnections;
        c.models.push_back(m);
    }
    // These names must match the size table's model texts exactly, space included.
    c.erOnlySideModels = {QStringLiteral("VTKMt 05"), QStringLiteral("VTKMt 08")};
    return c;
}

kv::ProgramProfile ventraKmVardProfile() {
    // The defaults are patched in place: an HRExtraction entry is changed only where an
    // InitialValues section already has one, and none is added.
    kv::ProgramProfile p = kv::catalogueProgramProfile(ventraKmVardCatalogue());
    // The extract humidity this range starts from is 40 % (the start form resets to 50 %).
    for (auto& section : p.settingsDefaults)
        if (section.section.endsWith(QLatin1String("\\InitialValues")))
            for (auto& v : section.values)
                if (v.first == QLatin1String("HRExtraction")) v.second = QStringLiteral("40");
    kv::installCatalogueStartForm(p);
    p.openConfiguration = &openConfiguration;
    return p;
}

void openConfiguration(kv::TDM1& dm, QWidget* startForm) { openKmVardConfiguration(dm, startForm); }

} // namespace ventrakmvard
