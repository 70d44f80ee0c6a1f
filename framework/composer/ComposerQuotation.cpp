/*
 * Connects the composer to the shared quotation form. OpenComposerQuotation builds a host around
 * the data module and the total, then runs the form; the form asks the host for texts and prices,
 * and the host reads them from the composer state or passes the call to a hook of the composer
 * profile. State and profile are looked up at the moment of each call, not stored in the host.
 */
#include "ComposerQuotation.h"

#include "ComposerProfile.h"
#include "ComposerRules.h"
#include "ComposerState.h"

#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Language.h>

#include <cmath>

namespace kv {

namespace composer {
QString QuotationProductText(const ComposerState& s, const QString& model) {
    QString t = model;
    for (int j = 1; j <= s.NbLignes && j <= kMaxLignes; ++j) t += s.Lignes[size_t(j)].detail;
    // No airflow typed (the catalogue edition's hidden entry): no airflow clause.
    if (!HasSupplyAirflow(s)) return t;
    return t + QStringLiteral(" - (") + s.DebitPulsion + QStringLiteral(" m³/h)");
}

QStringList DelaiMinCells(const ComposerState& s) {
    QStringList cells;
    for (int j = 1; j <= s.NbLignes && j <= kMaxLignes; ++j) cells << s.Lignes[size_t(j)].delaimin;
    return cells;
}
} // namespace composer

// An infinite or NaN total becomes 0, so grossPrice returns a finite number.
ComposerQuotationHost::ComposerQuotationHost(TDM1& dm, double prixTotal)
    : m_dm(dm), m_total(std::isfinite(prixTotal) ? prixTotal : 0.0) {}

QStringList ComposerQuotationHost::delaiMinCells() const { return composer::DelaiMinCells(ComposerOf(m_dm).S); }

QString ComposerQuotationHost::productText() const {
    return composer::QuotationProductText(ComposerOf(m_dm).S, m_dm.S.ModeleHR);
}

bool ComposerQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error) {
    const ComposerProfile* p = ComposerOf(m_dm).profile;
    if (!p || !p->printDocument) {
        error.clear(); // the form reports the document as not made
        return false;
    }
    return p->printDocument(m_dm, job, error);
}

bool ComposerQuotationHost::exportCsv(const QString& fileNamePath, QString& error) {
    const ComposerProfile* p = ComposerOf(m_dm).profile;
    // Without a hook there is nothing to write, which counts as success; printDocument answers
    // false in the same case.
    if (!p || !p->exportCsv) return true;
    return p->exportCsv(m_dm, fileNamePath, error);
}

bool ComposerQuotationHost::afterPdf(const QString& pdfFile, const std::function<void(const QUrl&)>& open,
                                     QString& error) {
    const ComposerProfile* p = ComposerOf(m_dm).profile;
    if (!p || !p->afterPdf) return true;
    return p->afterPdf(m_dm, pdfFile, open, error);
}

quotation::QuotationProfile ComposerQuotationHost::quotationProfile() const {
    const ComposerProfile* p = ComposerOf(m_dm).profile;
    return p ? p->quotation : quotation::QuotationProfile{};
}

quotation::QuotationUi& ComposerQuotationUi() {
    static quotation::QuotationUi ui;
    return ui;
}

void OpenComposerQuotation(TDM1& dm, QWidget* owner, double prixTotal) {
    ComposerQuotationHost host(dm, prixTotal);
    // A copy, because the editor added below captures dm by reference and must not stay in the
    // static object after this call.
    quotation::QuotationUi ui = ComposerQuotationUi();
    if (!ui.translationEditor) ui.translationEditor = [&dm](QWidget* o, int page) { openTranslationEditor(dm, o, page, true); };
    auto form = quotation::createQuotationForm(dm, host, ui, owner);
    // Runs until the form closes, which keeps the local host and ui alive while the form uses
    // them.
    form->exec();
}

} // namespace kv
