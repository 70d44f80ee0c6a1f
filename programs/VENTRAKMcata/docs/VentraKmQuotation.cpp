#include "VentraKmQuotation.h"

#include "VentraKmImpressions.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <RotaryForm.h>
#include <Src_DM1.h>

namespace ventrakm {

VentraKmQuotationHost::VentraKmQuotationHost(kv::RotaryCatalogueForm& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwCheckBox1->isChecked(); };
}

kv::quotation::QuotationProfile VentraKmQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.captionSuffix = QStringLiteral(" Catalog");
    p.pebBox = true;
    p.pebEveryLanguage = true;
    return p;
}

bool VentraKmQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error) {
    m_form.computeAirPaths();
    // The driver refreshes the quality code before it draws the bar code.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    TFrm_Impressions f(m_cat.dm(), m_form.documentInputs());
    if (job.channel == kv::quotation::DocumentJob::Channel::Printer) {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    } else {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    }
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.PrintOffreVTKMPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
}

void openQuotation(kv::RotaryCatalogueForm& form, double total) {
    VentraKmQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

} // namespace ventrakm
