#include "KoilQuotation.h"

#include "Src_Impressions.h"

#include <KvControls.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>
#include <Src_Language.h>

#include <QLineEdit>

#include <cmath>

namespace koil {

KoilQuotationHost::KoilQuotationHost(kv::TDM1& dm) : m_dm(dm) {}

double KoilQuotationHost::grossPrice() const
{
    const kv::CalculatedCoil& c = m_dm.state().Coil.calculated;
    if (!c.valid || c.special) return 0;
    const auto& s = m_dm.state();
    const double g = c.pv * s.Coeff * s.Markup * s.Taux;
    return std::isfinite(g) ? g : 0;
}

QStringList KoilQuotationHost::delaiMinCells() const { return {m_dm.state().Coil.calculated.delaiMin}; }

QString KoilQuotationHost::delaiMinLabel() const
{
    static const QString fixed = QStringLiteral(" : Délai minimum (semaines) : ");
    const kv::CalculatedCoil& c = m_dm.state().Coil.calculated;
    if (!c.valid || c.special) return fixed;
    return c.type + fixed + c.delaiMin;
}

bool KoilQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error)
{
    TFrm_Impressions f(m_dm);
    QString failure;
    f.onFailure = [&](const QString& t) { if (failure.isEmpty()) failure = t; };
    if (job.channel == kv::quotation::DocumentJob::Channel::Pdf) {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    } else {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    }
    const bool ok = f.PrintOffrePDF(job.choix, job.nochoix);
    if (!ok) error = failure;
    return ok;
}

bool KoilQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    TFrm_Impressions f(m_dm);
    QString failure;
    f.onFailure = [&](const QString& t) { if (failure.isEmpty()) failure = t; };
    const bool ok = f.ExportOffreCSV(fileNamePath);
    if (!ok) error = failure;
    return ok;
}

kv::quotation::QuotationProfile KoilQuotationHost::quotationProfile() const
{
    kv::quotation::QuotationProfile p;
    p.captionSuffix = QStringLiteral(" Serie");
    p.companyKey = QStringLiteral("txt0067");
    p.referenceKey = QStringLiteral("txt0186");
    p.documentKinds = {{QStringLiteral("txt0077"), QStringLiteral("Offre de prix")},
                       {QStringLiteral("txt0078"), QStringLiteral("Fiche technique")}};
    p.languageList = false;
    p.pebBox = false;
    p.graphPanel = false;
    p.lot6Box = false;
    p.detailGroup = false;
    p.pdfWithoutArchiveCloses = true;
    p.hideDuringJob = true;
    return p;
}

kv::quotation::QuotationUi KoilQuotationUi(kv::TDM1& dm)
{
    kv::quotation::QuotationUi ui;
    ui.message = [](QWidget* owner, const QString& text) { kv::ui::ShowMessage(owner, text); };
    ui.translationEditor = [&dm](QWidget* owner, int page) { kv::openTranslationEditor(dm, owner, page, true); };
    return ui;
}

void OpenKoilQuotation(QWidget* owner, kv::TDM1& dm, const QString& price, bool /*crm*/)
{
    KoilQuotationHost host(dm);
    // The form reads CrmSQL "LinkedWithCRMKVG" itself (and falls back to the plain form when
    // the CRM cannot be reached).
    auto form = kv::quotation::createQuotationForm(dm, host, KoilQuotationUi(dm), owner);
    form->Edit5->setText(price);
    form->exec();
}

} // namespace koil
