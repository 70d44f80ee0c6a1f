#include "KmVardQuotation.h"

#include "KmVardForm.h"
#include "KmVardImpressions.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace ventrakmvard {

KmVardQuotationHost::KmVardQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwCheckBox1->isChecked(); };
}

kv::quotation::QuotationProfile KmVardQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.captionSuffix = QStringLiteral(" Catalog");
    p.pebBox = true;
    p.pebEveryLanguage = true; // the assessment sheet stands in for it outside the four languages
    p.printButton = true;      // paper copies, and the CRM form's print-then-archive
    return p;
}

bool KmVardQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error) {
    m_form.computeAirPaths();
    // The driver refreshes the quality code before it draws the bar code.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    TFrm_Impressions f(m_cat.dm(), m_form.choices());
    f.setUpFor(job, error);
    return f.PrintOffreVTKMtPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
}

void openQuotation(TFrm_Main& form, double total) {
    KmVardQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

} // namespace ventrakmvard
