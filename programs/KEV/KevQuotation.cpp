#include "KevQuotation.h"

#include <FanDetailForm.h>
#include <FanUnitCsv.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_Print_ECM.h>

#include <QCheckBox>
#include <QLabel>

#include <cmath>

namespace kv {

namespace {
KevDocumentCalls fanUnitDocuments()
{
    KevDocumentCalls c;
    c.print = [](TDM1& dm, bool ac, const quotation::DocumentJob& job, QString& error) {
        return ac ? fanunit::PrintAcDocument(dm, job, error) : fanunit::PrintEcmDocument(dm, job, error);
    };
    c.exportCsv = [](TDM1& dm, bool ac, const QString& fileNamePath, QString& error) {
        return fanunit::ExportFanUnitCsv(dm, ac, fileNamePath, error);
    };
    return c;
}
} // namespace

KevDocumentCalls& KevDocuments()
{
    static KevDocumentCalls c = fanUnitDocuments();
    return c;
}

KevQuotationHost::KevQuotationHost(TDM1& dm, bool ac, QString modele, QString kev, QString delaimin)
    : m_dm(dm), m_ac(ac), m_modele(std::move(modele)), m_kev(std::move(kev)), m_delaimin(std::move(delaimin))
{
}

QString KevQuotationHost::delaiMinLabel() const
{
    return m_kev + QStringLiteral(" : Délai minimum (semaines) : ") + m_delaimin;
}

quotation::QuotationProfile KevQuotationHost::quotationProfile() const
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

double KevQuotationHost::grossPrice() const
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

bool KevQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error)
{
    if (!KevDocuments().print) {
        error.clear(); // the form reports the document as not drawn
        return false;
    }
    return KevDocuments().print(m_dm, m_ac, job, error);
}

bool KevQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    if (!KevDocuments().exportCsv)
        return true;
    return KevDocuments().exportCsv(m_dm, m_ac, fileNamePath, error);
}

quotation::QuotationUi KevQuotationUi(TDM1& dm)
{
    quotation::QuotationUi ui;
    ui.translationEditor = [&dm](QWidget* owner, int page) { openTranslationEditor(dm, owner, page, true); };
    return ui;
}

void OpenKevQuotation(fanunit::FanDetailForm& detail)
{
    TDM1& dm = detail.tdm1();
    const fanunit::FanCandidateBase* r = detail.shownRecord();
    const QLabel* modele = detail.L(QStringLiteral("Label19"));
    KevQuotationHost host(dm, detail.ac(), modele ? modele->text() : QString(), r ? r->kev : QString(),
                          r ? r->delaimin : QString());
    auto form = quotation::createQuotationForm(dm, host, KevQuotationUi(dm), nullptr);
    form->exec();
}

} // namespace kv
