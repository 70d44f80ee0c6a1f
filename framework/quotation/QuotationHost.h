#pragma once
// What the quotation forms need from the program that opens them. The forms are shared by
// every product program; the program implements this interface with its own price lines,
// product text and printing form. The quotation print state (ShowPrixAvecDetail, ShowPrixBrut,
// CoeffRemise, ChoixFicheTechnique) and ConditionsOffre live in the data module's state
// (TDM1State), which the forms fill and the document pages read.

#include "QuotationProfile.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace kv::quotation {

// One document job: what PrintOffreHRzPDF draws and on which channel.
struct DocumentJob {
    enum class Channel { Printer, Pdf };

    QString choix;          // caption of the chosen document kind, as shown (translated)
    int nochoix = 0;        // 0 quotation, 1 technical sheet, 2 order form
    bool PEB = false;       // add the energy-performance certificate page
    bool LOT6 = false;      // add the Ecodesign (Lot 6) certificate
    bool GRAPHLOT6 = false; // the working-point page with its graph
    bool NS = false;        // add the sound-detail page (the profile's sound-detail box)
    Channel channel = Channel::Pdf;
    QString printerName;    // printer channel: the printer chosen in the printer dialog
    QString fileName;       // PDF channel: the full path of the PDF to write
    bool wantShow = false;  // PDF channel: open the finished PDF in the desktop's viewer
};

class QuotationHost {
public:
    virtual ~QuotationHost() = default;

    // The quotation total of the configured unit (gross price of one unit, in the user's
    // currency); the opening function puts it into the forms' gross-price field.
    virtual double grossPrice() const = 0;
    // The minimum delivery time in weeks of each price line of the configured unit
    // (DELAImin, as texts; column 4 of the price-detail grid).
    virtual QStringList delaiMinCells() const = 0;
    // The CRM form's minimum-delivery label; by default built from delaiMinCells().
    virtual QString delaiMinLabel() const;
    // The product text archived in the CRM column Modele, e.g. "VENTRA HS 450 GT L".
    virtual QString productText() const = 0;

    // Draws the whole document of the configured unit on the job's channel
    // (PrintOffreHRzPDF). On the PDF channel the file is complete when this returns true.
    // False with `error` set when the document could not be drawn, printed or written.
    virtual bool printDocument(const DocumentJob& job, QString& error) = 0;
    // Writes the CSV article lists next to the PDF: fileNamePath + "_IdBase.csv" and, when
    // the second accessory list has entries, fileNamePath + "_IdOption.csv" (ExportOffreCSV;
    // fileNamePath is the PDF path without its extension). False with `error` on failure.
    virtual bool exportCsv(const QString& fileNamePath, QString& error) = 0;

    // After a PDF saved through the save dialog and its CSV lists: the program's further step
    // (a catalogue copies and opens the model's datasheet beside it with `open`). False with
    // `error` when that step failed; the PDF stays saved.
    virtual bool afterPdf(const QString& pdfFile, const std::function<void(const QUrl&)>& open, QString& error)
    {
        (void)pdfFile;
        (void)open;
        (void)error;
        return true;
    }

    // What the program's forms show and how they behave (see QuotationProfile); the default is
    // the forms of VENTRA HS GT.
    virtual QuotationProfile quotationProfile() const { return {}; }
    // Whether the document kind can be chosen now (e.g. a sound page needs a duty point).
    virtual bool documentKindEnabled(int kind) const
    {
        (void)kind;
        return true;
    }
};

} // namespace kv::quotation
