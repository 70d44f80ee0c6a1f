#include "FanUnitQuotation.h"

#include "FanUnitCsv.h"

#include <FanDetailForm.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Language.h>

#include <QLabel>

#include <cmath>

namespace kv::fanunit {

FanUnitDocumentCalls FanUnitSheetDocuments(const FanUnitSheetValues& values)
{
    FanUnitDocumentCalls c;
    c.print = [values](TDM1& dm, bool ac, const quotation::DocumentJob& job, QString& error) {
        return ac ? PrintAcDocument(dm, job, error, values) : PrintEcmDocument(dm, job, error, values);
    };
    c.exportCsv = [](TDM1& dm, bool ac, const QString& fileNamePath, QString& error) {
        return ExportFanUnitCsv(dm, ac, fileNamePath, error);
    };
    return c;
}

FanUnitQuotationHost::FanUnitQuotationHost(TDM1& dm, bool ac, QString modele, QString unit, QString delaimin,
                                           const FanUnitDocumentCalls& calls)
    : m_dm(dm), m_ac(ac), m_modele(std::move(modele)), m_unit(std::move(unit)), m_delaimin(std::move(delaimin)),
      m_calls(calls)
{
}

QString FanUnitQuotationHost::delaiMinLabel() const
{
    return m_unit + QStringLiteral(" : Délai minimum (semaines) : ") + m_delaimin;
}

quotation::QuotationProfile FanUnitQuotationHost::quotationProfile() const
{
    quotation::QuotationProfile p;
    p.captionSuffix = QStringLiteral(" Serie");
    p.companyKey = QStringLiteral("txt0067");
    p.documentKinds = {{QStringLiteral("txt0077"), QStringLiteral("Offre de prix")},
                       {QStringLiteral("txt0078"), QStringLiteral("Fiche technique")}};
    p.languageList = false;
    p.pebBox = false;
    p.graphPanel = false;
    p.lot6Box = !m_ac; // no Ecodesign sheet for AC fans
    p.pdfWithoutArchiveCloses = true;
    p.hideDuringJob = true;
    return p;
}

double FanUnitQuotationHost::grossPrice() const
{
    m_dm.readUserPriceSettings();
    double prix = 0;
    if (!tryStrToFloat(m_dm.settings().readString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("prix"),
                                                  QStringLiteral("0")),
                       prix))
        return 0;
    const TDM1State& s = m_dm.S;
    const double g = prix * s.Coeff * s.Markup * s.Taux;
    return std::isfinite(g) ? g : 0;
}

bool FanUnitQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error)
{
    if (!m_calls.print) {
        error.clear(); // the form reports the document as not drawn
        return false;
    }
    return m_calls.print(m_dm, m_ac, job, error);
}

bool FanUnitQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    if (!m_calls.exportCsv)
        return true;
    return m_calls.exportCsv(m_dm, m_ac, fileNamePath, error);
}

quotation::QuotationUi FanUnitQuotationUi(TDM1& dm)
{
    quotation::QuotationUi ui;
    ui.translationEditor = [&dm](QWidget* owner, int page) { openTranslationEditor(dm, owner, page, true); };
    return ui;
}

void OpenFanUnitQuotation(FanDetailForm& detail, const FanUnitDocumentCalls& calls, const QString& modele)
{
    TDM1& dm = detail.tdm1();
    const FanCandidateBase* r = detail.shownRecord();
    const QLabel* name = detail.L(QStringLiteral("Label19"));
    FanUnitQuotationHost host(dm, detail.ac(), modele.isEmpty() && name ? name->text() : modele, r ? r->kev : QString(),
                              r ? r->delaimin : QString(), calls);
    auto form = quotation::createQuotationForm(dm, host, FanUnitQuotationUi(dm), nullptr);
    form->exec();
}

} // namespace kv::fanunit
