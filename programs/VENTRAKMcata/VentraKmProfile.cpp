#include "VentraKmProfile.h"

#include "VentraKmQuotation.h"

#include <CatalogueStartForm.h>
#include <RotaryForm.h>

namespace ventrakm {

kv::CatalogueProfile ventraKmCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.programName = QStringLiteral("VENTRAKMcata");
    c.applicationTitle = QStringLiteral("VENTRA KM Catalog");
    c.registryTitle = QStringLiteral("VENTRA KM Serie");
    c.productKey = QStringLiteral("VENTRAKM");
    c.databaseName = QStringLiteral("DatasVENTRAKMcata");
    c.titleKey = QStringLiteral("txt0716");
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 7200;
    c.airflowLimitLS = 2000;
    c.supplyFlow = QStringLiteral("PULSION");
    c.firstFanType = QStringLiteral("ZA");
    c.datasheetCompanion = true;
    c.antifreezeDefault = false;
    c.initialValuesInDutyOrder = true;
    c.hrFilterRotorType = true;
    c.chartPointSelectsHR = false;
    // The side-detail form and the schema page look for the model's supply rows of ZA fans.
    c.startFanType = QStringLiteral("ZA");
    c.startFlux = QStringLiteral("PULSION");
    c.sizeButtons = true;
    // code, Taille, caption, drawing base, coil base, chart row, layout group, small
    auto m = [](const char* code, const char* size, const char* caption, int base, bool row, const char* group,
                bool small) {
        kv::CatalogueModel x;
        x.code = QString::fromLatin1(code);
        x.sizeCode = QString::fromLatin1(size);
        x.caption = QString::fromLatin1(caption);
        x.drawingBase = base;
        x.coilBase = base + 500;
        x.chartRow = row;
        x.layoutGroup = QString::fromLatin1(group);
        x.small = small;
        x.widthDivisor = small ? 4.6964 : 5.2321;
        const int number = x.caption.toInt();
        x.heater230 = number < 18;
        x.fanItem1Code = number < 18 ? QStringLiteral("KVG") : QStringLiteral("EBM");
        // The ER side of an external section on the small sizes.
        x.sectionErDiameter = !small ? 0 : number == 10 ? 400 : 315;
        return x;
    };
    c.models = {
        m("VTKM05", "5", "05", 1000, false, "A", true),   m("VTKM08", "8", "08", 2000, true, "A", true),
        m("VTKM10", "10", "10", 3000, false, "A", true),  m("VTKM12", "12", "12", 4000, false, "B", false),
        m("VTKM13", "13", "13", 7000, true, "B", false),  m("VTKM14", "14", "14", 5000, false, "B", false),
        m("VTKM16", "16", "16", 6000, true, "B", false),  m("VTKM18", "18", "18", 8000, true, "B", false),
        m("VTKM20", "20", "20", 9000, true, "B", false),  m("VTKM24", "24", "24", 10000, false, "B", false),
        m("VTKM26", "26", "26", 11000, true, "B", false),
    };
    return c;
}

kv::ProgramProfile ventraKmProfile() {
    kv::ProgramProfile p = kv::catalogueProgramProfile(ventraKmCatalogue());
    kv::installCatalogueStartForm(p);
    // The fixed unit picture beside the chart.
    p.startPicture = QStringLiteral("Drawings/VENTRAKM_unit.wmf");
    p.startForm.unitPicture = QRect(40, 330, 300, 200);
    p.openConfiguration = &openConfiguration;
    return p;
}

void openConfiguration(kv::TDM1& dm, QWidget* startForm) {
    kv::openRotaryConfiguration(dm, startForm, [](kv::RotaryCatalogueForm& f) {
        f.openQuotation = [&f](kv::CatalogueConfigForm&, double total) { openQuotation(f, total); };
    });
}

} // namespace ventrakm
