/*
 * Fits the framework's quotation forms to a catalogue: fixed form options, a host that answers the
 * form from the catalogue data, and the call that opens the form. The host reads the price grids
 * from the shared catalogue state at each call, so they must be filled beforehand. printDocument
 * and exportCsv signal failure by returning false with a translated text in error.
 */
#include "CatalogueQuotation.h"

#include <DmRecords.h>
#include <QuotationOpen.h>
#include <Src_Language.h>
#include <Src_DM1.h>

namespace kv {

quotation::QuotationProfile catalogueQuotationProfile() {
    quotation::QuotationProfile p;
    p.captionSuffix = QString();
    p.documentKinds = {{QStringLiteral("txt0512"), QStringLiteral("Offre de prix")},
                       {QStringLiteral("txt0078"), QStringLiteral("Fiche technique")},
                       {QStringLiteral("txt0277"), QStringLiteral("Bon de commande KVG")}};
    p.languageList = true;
    p.pebBox = false;
    p.lot6Box = true;
    p.lot6Visible = false;
    p.lot6Design = false;
    p.graphPanel = true;
    p.printButton = false;
    p.showPrixBrutDefault = false;
    p.pdfWithoutArchiveCloses = true;
    p.crmSaveDialogAsPlainForm = true;
    p.hideDuringJob = true;
    return p;
}

QStringList CatalogueQuotationHost::delaiMinCells() const {
    QStringList out;
    // Lines without a delay still add their entry, so an index here is the line's index in the
    // grid.
    for (const PriceLine& l : m_cat.S.StringGridDetail.lines) out << l.delai;
    return out;
}

QString CatalogueQuotationHost::productText() const {
    const auto& lines = m_cat.S.StringGridDetail.lines;
    return lines.isEmpty() ? QString() : lines.front().text;
}

bool CatalogueQuotationHost::printDocument(const quotation::DocumentJob&, QString& error) {
    error = m_cat.dm().Text(QStringLiteral("txt9700"));
    return false;
}

bool CatalogueQuotationHost::exportCsv(const QString& fileNamePath, QString& error) {
    TDM1& dm = m_cat.dm();
    CatalogueCsvInput in;
    in.detail = m_cat.S.StringGridDetail;
    in.base = AccessoiresBase(dm.S);
    in.option = AccessoiresOption(dm.S);
    // The function is tested before it is called, because calling an empty std::function throws;
    // unset counts as no external coil.
    in.externalCoil = externalCoil && externalCoil();
    in.coil = m_cat.S.StringGridBA;
    OffreCsvError e;
    if (ExportOffreCSV(dm, m_cat.profile(), in, fileNamePath, e)) return true;
    QString m = dm.Text(e.key);
    // arg fills the "%1" inside "%%1" and keeps the first percent sign: i = 0 gives "%1", replaced
    // by args[0], and i = 1 gives "%2", replaced by args[1].
    for (int i = 0; i < e.args.size(); ++i) m.replace(QStringLiteral("%%1").arg(i + 1), e.args[i]);
    error = m;
    return false;
}

bool CatalogueQuotationHost::afterPdf(const QString& pdfFile, const std::function<void(const QUrl&)>& open,
                                      QString& error) {
    TDM1& dm = m_cat.dm();
    return copyModelDatasheet(dm, m_cat.profile(), dm.S.ModeleHR, pdfFile, open, error);
}

quotation::QuotationUi catalogueQuotationUi(TDM1& dm) {
    quotation::QuotationUi ui;
    ui.translationEditor = [&dm](QWidget* owner, int page) { openTranslationEditor(dm, owner, page, true); };
    return ui;
}

void openCatalogueQuotation(TDM1& dm, double total, QWidget* owner, std::function<bool()> externalCoil) {
    // The host lives on this stack frame, so it can serve the form only until openQuotationForm
    // returns.
    CatalogueQuotationHost host(dm, total);
    host.externalCoil = std::move(externalCoil);
    quotation::openQuotationForm(dm, host, catalogueQuotationUi(dm), owner);
}

} // namespace kv
