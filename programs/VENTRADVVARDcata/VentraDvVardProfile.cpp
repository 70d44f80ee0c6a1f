#include "VentraDvVardProfile.h"

#include "DvVardForm.h"

#include <CatalogueStartForm.h>
#include <Src_DM1.h>

namespace ventradvvard {

kv::CatalogueProfile ventraDvVardCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.chartPosition = QPoint(600, 310); // right of the product picture
    c.programName = QStringLiteral("VENTRADVVARDcata");
    c.applicationTitle = QStringLiteral("VENTRA DV VARD Catalog");
    c.registryTitle = QStringLiteral("VENTRA DV VARD Serie");
    c.productKey = QStringLiteral("VENTRADVVARD");
    c.databaseName = QStringLiteral("DatasVENTRADVVARDcata");
    c.titleKey = QStringLiteral("txt0661");
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 3660;
    c.airflowLimitLS = 1017;
    c.supplyFlow = QStringLiteral("PULSION");
    c.firstFanType = QStringLiteral("ZA");
    c.datasheetCompanion = true;
    c.antifreezeDefault = true; // the optimisers read DefaultValues TAntifreeze
    c.initialValuesInDutyOrder = true;
    c.chartPointSelectsHR = false;
    c.startFanType = QStringLiteral("ZA");
    c.startFlux = QStringLiteral("PULSION");
    c.sizeButtons = true;
    c.firstFanTypeHintModels = {QStringLiteral("RADOd18")};
    c.docKeys.unitDescription = QStringLiteral("VENTRADVVARD");
    c.docKeys.controlBox = QStringLiteral("CBHRvECO");
    c.docKeys.filter = QStringLiteral("VENTRADVVARD_GF");
    c.docKeys.antifreezeDisabled = QStringLiteral("ANTIFREEZECFDisabled");
    c.docKeys.damper = QStringLiteral("CTm");
    for (const SizeRow& s : sizeTable()) {
        kv::CatalogueModel m;
        m.code = s.model;
        m.sizeCode = s.optionsSize;
        m.caption = s.model.right(2);
        m.drawingBase = s.base;
        m.coilBase = s.base + 800;
        m.layoutGroup = s.compactDrawing ? QStringLiteral("A") : QStringLiteral("B");
        m.small = s.small;
        // The coil section's ER ends: Ø 250 mm on ZURUv05, 315 mm on the other small sizes.
        if (s.small) m.sectionErDiameter = s.model == QLatin1String("ZURUv05") ? 250 : 315;
        m.fanItem1Code = QStringLiteral("KVG");
        m.bramselCaption = QString::number(s.bramselAirflow);
        m.zolvakCaption = QString::number(s.zolvakAirflow);
        c.models.push_back(m);
    }
    return c;
}

kv::TopViewRule topViewRule() {
    kv::TopViewRule r;
    r.rightPrefix = QStringLiteral("DVVARDR");
    r.leftPrefix = QStringLiteral("DVVARDL");
    r.casingGroup = {{"ZURUv05", "05"}, {"RORIr08", "05"}, {"VOVAz10", "10"},
                     {"VOZId12", "12"}, {"REZAz14", "12"}, {"RADOd18", "12"}};
    r.letters = QStringLiteral("ABCDEFGHI");
    return r;
}

kv::ProgramProfile ventraDvVardProfile() {
    kv::ProgramProfile p = kv::catalogueProgramProfile(ventraDvVardCatalogue());
    kv::installCatalogueStartForm(p);
    // At start the installation-manual language is the one of the user's language row (or of
    // the row the translations table stands on when that language is missing).
    auto forms = p.createStartForms;
    p.createStartForms = [forms](kv::TDM1& dm) {
        if (dm.TblTraductions && dm.TblTraductions->active())
            dm.S.InstallManualId = dm.TblTraductions->value(QStringLiteral("INSTALLMANUALID")).toInt();
        if (forms) forms(dm);
    };
    p.openConfiguration = &openConfiguration;
    return p;
}

// The start form is hidden and shown again around this call; the form sizes its drawing area
// for the model.
void openConfiguration(kv::TDM1& dm, QWidget* startForm) {
    DvVardForm f(dm, startForm);
    kv::ui::ExecModal(f);
}

} // namespace ventradvvard
