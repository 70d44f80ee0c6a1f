#pragma once
// What a catalogue's quotation adds beside its document: the IRS rows of the model and the
// test whether the IRS article is among the chosen accessories, the CSV article lists, the
// model's datasheet and its copy beside the saved PDF.

#include "CatalogueProfile.h"

#include <OffreCsv.h>
#include <PriceLines.h>
#include <Records.h>

#include <QString>
#include <QUrl>
#include <QVector>
#include <functional>

namespace kv {

class TDM1;

// One IRS row of the shared component table: the article and its dimensions A to D.
struct IrsRow {
    QString IDSING, COTEA, COTEB, COTEC, COTED;
};
// The IRS rows of a model under the catalogue's component key (values bound), in table order.
QVector<IrsRow> irsRows(TDM1& dm, const CatalogueProfile& p, const QString& model);
// True when the article of the model's first IRS row is the id of an entry of the base or the
// option list (every entry compared).
bool CheckIRSinOption(const QVector<IrsRow>& rows, const QVector<MyAccessories>& base,
                      const QVector<MyAccessories>& option);

// What the CSV article lists of a catalogue quotation hold.
struct CatalogueCsvInput {
    PriceGrid detail;               // the unit's price lines
    QVector<MyAccessories> base, option;
    bool externalCoil = false;      // the coil section's lines follow
    PriceGrid coil;                 // the coil section's price lines
};
// Writes FileNamePath + "_IdBase.csv" (unit lines, base accessories one line per unit, the
// kit line, the coil lines) and, with option entries, "_IdOption.csv" (a stale one is
// removed otherwise); the profile's kit line follows the base accessories under its brand. False with the message key and arguments on failure; nothing written
// for a quantity that is no whole number.
bool ExportOffreCSV(TDM1& dm, const CatalogueProfile& p, const CatalogueCsvInput& in, const QString& FileNamePath,
                    OffreCsvError& error);

// The datasheet of a model: the first Documentation row of the catalogue's key for the model
// (or every model) and the language (or every language), model rows and language rows first;
// program folder + "Cata/" + FICHIERPDF. Empty when there is no row.
QString datasheetSource(TDM1& dm, const CatalogueProfile& p, const QString& model, int langueId);
// The same for a program key of the Documentation table ("VENTRAORN").
QString datasheetSource(TDM1& dm, const QString& pgm, const QString& model, int langueId);
// The copy beside a saved PDF: the PDF's path without its extension + "_Datasheet.pdf".
QString datasheetTarget(const QString& pdfFile);

// Copies SourceFile over DestFile through a temporary file, dates it now and opens it with
// `open`. False with a translated message naming the file when the copy cannot be written;
// the destination is then as it was.
bool CopyAndOpenPDF(TDM1& dm, const QString& SourceFile, const QString& DestFile,
                    const std::function<void(const QUrl&)>& open, QString& error);

// The datasheet step after a saved PDF: copies and opens the model's datasheet when its row
// and its file exist (no row or no file: nothing, no message). False with `error` when the
// copy failed.
bool copyModelDatasheet(TDM1& dm, const CatalogueProfile& p, const QString& model, const QString& pdfFile,
                        const std::function<void(const QUrl&)>& open, QString& error);
bool copyModelDatasheet(TDM1& dm, const QString& pgm, const QString& model, const QString& pdfFile,
                        const std::function<void(const QUrl&)>& open, QString& error);

} // namespace kv
