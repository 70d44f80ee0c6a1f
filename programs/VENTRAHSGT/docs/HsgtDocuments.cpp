#include "HsgtDocuments.h"

#include "Src_Impressions.h"

#include <QuotationHost.h>

namespace hsgt {

namespace {
void applyChoices(TFrm_Impressions& f, const std::optional<LiveChoices>& live) {
    if (!live) return;
    f.PreChauffage = live->preChauffage;
    f.BAExterne = live->coilChecked;
    f.BAPompe = live->pumpChecked;
}
} // namespace

bool PrintHsgtDocument(kv::TDM1& dm, HsgtState& st, const kv::quotation::DocumentJob& job, QString& error,
                       std::optional<LiveChoices> live) {
    TFrm_Impressions f(dm, st);
    applyChoices(f, live);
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
    const bool ok = f.PrintOffreHRzPDF(job.choix, job.nochoix, job.PEB, job.LOT6, job.GRAPHLOT6);
    if (!ok) error = failure;
    return ok;
}

bool ExportHsgtCsv(kv::TDM1& dm, HsgtState& st, const QString& fileNamePath, QString& error,
                   std::optional<LiveChoices> live) {
    TFrm_Impressions f(dm, st);
    applyChoices(f, live);
    QString failure;
    f.onFailure = [&](const QString& t) { if (failure.isEmpty()) failure = t; };
    const bool ok = f.ExportOffreCSV(fileNamePath);
    if (!ok) error = failure;
    return ok;
}

} // namespace hsgt
