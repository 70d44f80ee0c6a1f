/*
 * Carries a unit form's choices into a printed quotation. The callback from catalogueUnitQuotation
 * opens the quotation form with a host on the stack, and each document job comes back through
 * printDocument. That reads the controls into a plain CatalogueUnitDocInputs, has the supplied
 * printer build a printing form from it, and runs the job there. Nothing is cached between jobs,
 * so a later job prints the choices as they stand then.
 */
#include "CatalogueUnitQuotation.h"

#include "CatalogueCoilPanel.h"
#include "CatalogueUnitForm.h"

#include <CatalogueQuotation.h>
#include <QuotationOpen.h>
#include <Src_DM1.h>

namespace kv {

void readCoilPanel(CatalogueUnitDocInputs& c, const CatalogueCoilPanel& p, TDM1& dm) {
    c.coilPump = p.wwCheckBoxBAPompe->isChecked();
    c.coilMounting = p.wwRadioGroupBAVEX->itemIndex();
    c.coilApplication = p.wwRadioGroupBAC->itemIndex();
    c.coilLeft = p.wwRadioGroupBAL->itemIndex();
    c.coilRight = p.wwRadioGroupBAR->itemIndex();
    // The section's drawing derived from the choices, not the pictures the page last drew: the
    // page draws only while it is shown.
    const CoilSectionDrawing d = p.drawingOfChoices();
    auto picture = [&dm](const std::optional<CatalogueDrawing>& row, const QRect& place) {
        // With no drawing row the file name is empty, but the width and height of the place are
        // still passed on.
        return CoilPicture{row ? catalogueDrawingFile(dm, row->dessin) : QString(), place.width(), place.height()};
    };
    c.coilPicture = picture(d.coilRow, d.coil);
    c.leftPicture = picture(d.leftRow, d.left);
    c.rightPicture = picture(d.rightRow, d.right);
}

CatalogueUnitDocInputs catalogueUnitDocInputs(CatalogueUnitForm& f) {
    CatalogueUnitDocInputs c;
    c.fan = f.wwRadioGroupFAN->itemIndex();
    c.frost = f.wwRadioGroup1->itemIndex();
    c.climate = f.wwRadioGroupClimate->itemIndex();
    c.postHeating = f.wwRadioGroup8->itemIndex();
    c.externalCoil = f.wwRadioGroup9->itemIndex();
    // The unit's condensate pump has no block in these documents.
    readCoilPanel(c, *f.PanelLPBA, f.tdm1());
    // No exchanger is rated: the mixed air behind the by-pass has no figure.
    return c;
}

bool printCatalogueUnitJob(CatalogueUnitImpressions& f, const quotation::DocumentJob& job, QString& error) {
    if (job.channel == quotation::DocumentJob::Channel::Printer) {
        f.AllBox1.setChannel(PdfKit::Channel::Printer);
        f.AllBox1.setPrinterName(job.printerName);
    } else {
        f.AllBox1.setChannel(PdfKit::Channel::Pdf);
        f.AllBox1.setFileName(job.fileName);
        f.AllBox1.setWantShow(job.wantShow);
    }
    // The handler keeps a reference to `error`, so it must not be called after that string is
    // gone. A later message replaces an earlier one; the return value tells whether the job
    // succeeded.
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.PrintOffreVTHSPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
}

CatalogueUnitQuotationHost::CatalogueUnitQuotationHost(CatalogueUnitForm& form, double total,
                                                       CatalogueUnitPrinter printer)
    : CatalogueQuotationHost(form.tdm1(), total), m_form(form), m_printer(std::move(printer)) {
    // Evaluated when called, not here, so it follows the form; an item index of 0 or -1 means no
    // coil section.
    externalCoil = [this] { return m_form.wwRadioGroup9->itemIndex() > 0; };
}

bool CatalogueUnitQuotationHost::printDocument(const quotation::DocumentJob& job, QString& error) {
    // The driver refreshes the quality code before it draws the bar code.
    m_cat.dm().S.CodeBarreQC = m_form.GetBarCode();
    const std::unique_ptr<CatalogueUnitImpressions> f = m_printer(m_cat.dm(), catalogueUnitDocInputs(m_form));
    return printCatalogueUnitJob(*f, job, error);
}

void openCatalogueUnitQuotation(CatalogueUnitForm& form, double total, const CatalogueUnitPrinter& printer) {
    // The host lives only until openQuotationForm returns, so no callback may reach it afterwards.
    CatalogueUnitQuotationHost host(form, total, printer);
    quotation::openQuotationForm(form.tdm1(), host, kv::catalogueQuotationUi(form.tdm1()), &form);
}

std::function<void(CatalogueUnitForm&, double)> catalogueUnitQuotation(CatalogueUnitDocKeys keys) {
    // The keys are captured by value because the callback outlives this call; each printing form
    // then receives its own copy.
    return [keys](CatalogueUnitForm& f, double total) {
        openCatalogueUnitQuotation(f, total, [keys](TDM1& dm, CatalogueUnitDocInputs in) {
            return std::make_unique<CatalogueUnitImpressions>(dm, std::move(in), keys);
        });
    };
}

} // namespace kv
