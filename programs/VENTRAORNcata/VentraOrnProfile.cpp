/*
 * Configures the VENTRA ORN catalogue by taking shared composer defaults and replacing what
 * differs in this edition. The composer profile holds texts, groups, chart sizes and the functions
 * for quotation, print and export; it is built once and shared. The program profile is built from
 * it at each call and then gets its start and unit pictures.
 */
#include "VentraOrnProfile.h"

#include "VentraOrnImpressions.h"

#include <CatalogueOffer.h>
#include <ComposerProgram.h>
#include <ComposerQuotation.h>
#include <Src_DM1.h>

namespace ventraorn {

namespace {
kv::ComposerProfile makeComposer() {
    // Starts from the shared modular-unit profile, so a field not assigned below keeps the value
    // set there.
    kv::ComposerProfile c = kv::composer::ModularUnitProfile(QStringLiteral("VENTRA ORN"));
    c.programColumn = QStringLiteral("VENTRAORN");
    c.databaseName = QStringLiteral("DatasVENTRAORNcata");
    c.rangeKey = QStringLiteral("txt0654");
    c.captionSuffix = QStringLiteral(" Catalog");
    c.replacedText = QStringLiteral("VENTRA ORN");
    c.settingsTitle = QStringLiteral("VENTRA ORN Serie");
    c.groups = {1, 2, 9, 3, 4, 10, 5, 6, 8, 7};
    c.groupCaptions = {QStringLiteral("ZEK / (+)"),       QStringLiteral("ZEK / (-)"),     QStringLiteral("ZEK / (Kw)"),
                       QStringLiteral("KOIL / (+)"),      QStringLiteral("KOIL / (-)"),    QStringLiteral("KOIL / (Kw)"),
                       QStringLiteral("GF / LB / FCA"),   QStringLiteral("MK2 / MK3 / GD"),
                       QStringLiteral("MS / ER / SR / GA"), QStringLiteral("CT / AU / VK / GR")};
    c.groupPanelWidth = 590;
    c.startGroup = 1;
    c.specialShown = true;
    c.descriptionKey = QStringLiteral("VENTRAORN");
    c.chartSizes = {{QStringLiteral("VENTRA ORN U2"), QStringLiteral("U2")}, {QStringLiteral("VENTRA ORN U3"), QStringLiteral("U3")},
                    {QStringLiteral("VENTRA ORN U4"), QStringLiteral("U4")}, {QStringLiteral("VENTRA ORN M4"), QStringLiteral("M4")},
                    {QStringLiteral("VENTRA ORN M8"), QStringLiteral("M8")}, {QStringLiteral("VENTRA ORN P2"), QStringLiteral("P2")}};
    // No module calculation: every marker green and hidden, so print is always ready.
    c.markersCheckModules = false;
    c.markersHidden = true;
    // No airflow is typed in this edition: the 3-way box's extract airflow has no supply to be
    // a share of, and its form is not offered.
    c.extractAirflowForm = false;
    c.openQuotation = &kv::OpenComposerQuotation;
    c.quotation.captionSuffix = QStringLiteral(" Catalog");
    c.printDocument = &PrintVentraOrnDocument;
    c.exportCsv = &ExportVentraOrnCsv;
    // The model is read from the data module when the callback runs, so the datasheet follows the
    // selection at that moment. Failure text travels back through the error reference.
    c.afterPdf = [](kv::TDM1& dm, const QString& pdf, const std::function<void(const QUrl&)>& open, QString& error) {
        return kv::copyModelDatasheet(dm, QStringLiteral("VENTRAORN"), dm.S.ModeleHR, pdf, open, error);
    };
    return c;
}
} // namespace

const kv::ComposerProfile& ventraOrnComposer() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const kv::ComposerProfile c = makeComposer();
    return c;
}

kv::ProgramProfile ventraOrnProfile() {
    // The language condition admits whole-number ids 1 to 4.
    kv::ProgramProfile p = kv::composer::ComposerProgramProfile(
        ventraOrnComposer(),
        {QStringLiteral("VENTRAORNcata"), QStringLiteral("VENTRA ORN Catalog"), false, QStringLiteral("(LANGUEID>0 and LANGUEID<5)")});
    p.startForm.unitPicture = QRect(50, 280, 463, 301);
    p.startPicture = QStringLiteral("Drawings/VentraOrnStart.svg"); // shown from the start
    // The model argument is ignored: each size shows the same drawing, which is also the fallback.
    p.unitPicture = [](const QString&) { return QStringLiteral("VentraOrnStart.svg"); };
    p.unitPictureFallback = QStringLiteral("VentraOrnStart.svg");
    return p;
}

} // namespace ventraorn
