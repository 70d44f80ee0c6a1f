#include "LumeraQuotation.h"

#include "LumeraImpressions.h"
#include "Src_Main.h"

#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace lumera {

LumeraQuotationHost::LumeraQuotationHost(TFrm_Main& form, double total)
    : kv::CatalogueQuotationHost(form.tdm1(), total), m_form(form) {
    externalCoil = [this] { return m_form.wwRadioGroup9->itemIndex() > 0; };
}

DocChoices documentChoices(TFrm_Main& f) {
    DocChoices c;
    c.fan = f.wwRadioGroupFAN->itemIndex();
    c.frost = f.wwRadioGroup1->itemIndex();
    c.climate = f.wwRadioGroupClimate->itemIndex();
    c.postHeating = f.wwRadioGroup8->itemIndex();
    c.externalCoil = f.wwRadioGroup9->itemIndex();
    c.coilPump = f.PanelLPBA->wwCheckBoxBAPompe->isChecked();
    c.coilMounting = f.PanelLPBA->wwRadioGroupBAVEX->itemIndex();
    const kv::CatalogueCoilPanel& p = *f.PanelLPBA;
    c.coilApplication = p.wwRadioGroupBAC->itemIndex();
    c.coilLeft = p.wwRadioGroupBAL->itemIndex();
    c.coilRight = p.wwRadioGroupBAR->itemIndex();
    auto picture = [&f](const kv::ui::Image* image, const QString& dessin) {
        return kv::CoilPicture{dessin.isEmpty() ? QString() : kv::catalogueDrawingFile(f.tdm1(), dessin), image->width(),
                               image->height()};
    };
    c.coilPicture = picture(p.ImageBAC, p.pictureBAC);
    c.leftPicture = picture(p.ImageBAL, p.pictureBAL);
    c.rightPicture = picture(p.ImageBAR, p.pictureBAR);
    return c;
}

bool LumeraQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error) {
    // The driver refreshes the quality code before it draws the bar code.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    TFrm_Impressions f(m_cat.dm(), documentChoices(m_form));
    if (job.channel == kv::quotation::DocumentJob::Channel::Printer) {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    } else {
        f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    }
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.PrintOffreVTHSPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
}

void openQuotation(TFrm_Main& form, double total) {
    LumeraQuotationHost host(form, total);
    kv::quotation::openQuotationForm(form.tdm1(), host, {}, &form);
}

} // namespace lumera
