#include "VentraZdvProfile.h"

#include "ZdvForm.h"
#include "ZdvRules.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <KvControls.h>
#include <Src_DM1.h>

namespace ventrazdv {

kv::CatalogueProfile ventraZdvCatalogue() {
    kv::CatalogueProfile c;
    c.chartReadoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
    c.chartPosition = QPoint(600, 230); // right of the product picture
    c.programName = QStringLiteral("VENTRAZDVcata");
    c.displayTitle = QStringLiteral("VENTRA DV Catalog");
    c.applicationTitle = QStringLiteral("VENTRA ZDV Catalog");
    c.registryTitle = QStringLiteral("VENTRA ZDV Serie");
    c.productKey = QStringLiteral("VENTRAZDV");
    c.databaseName = QStringLiteral("DatasVENTRAZDVcata");
    c.titleKey = QStringLiteral("txt0525");
    c.firstLanguage = 1;
    c.lastLanguage = 4;
    c.airflowLimit = 7200;
    c.airflowLimitLS = 2000;
    c.supplyFlow = QStringLiteral("PULSION");
    c.firstFanType = QStringLiteral("ZA");
    c.datasheetCompanion = true;
    c.antifreezeDefault = false;
    c.initialValuesInDutyOrder = true;
    c.chartPointSelectsHR = false;
    // The side view, the documents and the configuration form look up the model's supply
    // rows of ZA fans.
    c.startFanType = QStringLiteral("ZA");
    c.startFlux = QStringLiteral("PULSION");
    c.sizeButtons = true;
    c.discontinuedModels = {QStringLiteral("RIRA10"), QStringLiteral("RIRA14")};
    c.discontinuedDate = QDate(2024, 2, 29);
    c.hoverHook = kv::CatalogueProfile::HoverHook::ByGStype;
    // Under the partner brand the base CSV list carries its mounting kit.
    c.csvKitLine = {QStringLiteral("ZOLVAK.ICO"), QStringLiteral("883729"), QStringLiteral("Kit perso ZOLVAK (DV)"),
                    QStringLiteral("1")};
    // The documents' description keys.
    c.docKeys.unitDescription = QStringLiteral("VENTRADV");
    c.docKeys.controlBox = QStringLiteral("CBHRvECO");
    c.docKeys.filter = QStringLiteral("VENTRADV_GF");
    c.docKeys.antifreezeDisabled = QStringLiteral("ANTIFREEZECFDisabled");
    c.docKeys.damper = QStringLiteral("CTm");
    // The unit's own stream names around the schema (hand Right): outdoor-air inlet and
    // exhaust-air outlet on the left, extract-air inlet and supply-air outlet on the right.
    c.docKeys.schemaLabels[0] = QStringLiteral("txt0508");
    c.docKeys.schemaLabels[1] = QStringLiteral("txt0511");
    c.docKeys.schemaLabels[2] = QStringLiteral("txt0509");
    c.docKeys.schemaLabels[3] = QStringLiteral("txt0510");
    for (const SizeRow& s : sizeTable()) {
        kv::CatalogueModel m;
        m.code = s.model;
        m.sizeCode = s.optionsSize;
        m.caption = s.model.right(2);
        m.drawingBase = s.base;
        m.coilBase = s.base + 500;
        m.onChart = s.charted;
        m.layoutGroup = s.small ? QStringLiteral("A") : QStringLiteral("B");
        m.small = s.small;
        m.widthDivisor = s.small ? 4.6964 : 5.2321;
        m.heater230 = true;
        m.fanItem1Code = otherFanMaker(s.model);
        m.bramselCaption = QString::number(s.bramselAirflow);
        m.zolvakCaption = QString::number(s.zolvakAirflow);
        // The coil section's circular ends: 315 mm on RIRA04 and RIRA05, 400 mm on the other
        // small sizes, none on the larger ones.
        if (s.small) m.sectionErDiameter = s.model == QLatin1String("RIRA04") || s.model == QLatin1String("RIRA05") ? 315 : 400;
        c.models.push_back(m);
    }
    return c;
}

kv::ProgramProfile ventraZdvProfile() {
    kv::ProgramProfile p = kv::catalogueProgramProfile(ventraZdvCatalogue());
    kv::installCatalogueStartForm(p);
    // The product picture beside the chart.
    p.startPicture = QStringLiteral("Drawings/VENTRAZDV_unit.wmf");
    p.startForm.unitPicture = QRect(125, 290, 350, 350);
    p.openConfiguration = &openConfiguration;
    return p;
}

void openConfiguration(kv::TDM1& dm, QWidget* startForm) {
    TFrm_Main f(dm, startForm);
    // The drawing frame of every size of the range.
    if (sizeOf(dm.S.ModeleHR)) f.layOutDrawing(4, 0, 140, 15, 128, 5);
    kv::ui::ExecModal(f);
}

FanAvailability CheckRECFANdispo(kv::TDM1& dm, const QString& model, const QString& supply, const QString& extract) {
    return kv::CatalogueData::of(dm).fanMakersAvailable(model, supply, extract);
}

FireBypassRow fireBypassRow(kv::TDM1& dm, const QString& model, const QString& fanType) {
    FireBypassRow r;
    const auto rows = dm.KalvorGroupSession.select(
        dm.profile().databaseName,
        QStringLiteral("SELECT DEBITnom, DEBITmax, CoteA, CoteB, CoteC, CoteD FROM FireBypass "
                       "WHERE (MODELE=:modele) AND (FANtype=:fantype)"),
        {{QStringLiteral("modele"), model}, {QStringLiteral("fantype"), fanType}});
    if (rows.rows.empty()) return r;
    const auto& v = rows.rows.front();
    r.debitNom = v[0].toString();
    r.debitMax = v[1].toString();
    for (int k = 0; k < 4; ++k) r.cotes[size_t(k)] = v[size_t(k + 2)].toString();
    return r;
}

} // namespace ventrazdv
