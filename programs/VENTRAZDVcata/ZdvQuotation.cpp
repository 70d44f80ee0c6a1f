/*
 * Connects the quotation forms to the open configuration form, which the host keeps by reference
 * and reads again at each print, so the document follows the choices of that moment.
 */
#include "ZdvQuotation.h"

#include "ZdvForm.h"
#include "ZdvImpressions.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace ventrazdv {

VentraZdvQuotationHost::VentraZdvQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    // Asked at call time, so a later tick counts.
    externalCoil = [this] { return m_form.wwCheckBox1->isChecked(); };
}

kv::quotation::QuotationProfile VentraZdvQuotationHost::quotationProfile() const {
    kv::quotation::QuotationProfile p = kv::catalogueQuotationProfile();
    p.pebBox = true;
    p.pebEveryLanguage = true;
    p.pebOffForPartnerBrand = true;
    return p;
}

bool VentraZdvQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error) {
    // The code goes into the session before the document object exists, so drawing finds the one
    // for the present choices.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    TFrm_Impressions f(m_cat.dm(), m_form.documentInputs(), m_form.zdvChoices());
    f.setUpFor(job, error);
    return f.PrintOffreVTDVPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
}

void openZdvQuotation(TFrm_Main& form, double total) {
    VentraZdvQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

} // namespace ventrazdv
