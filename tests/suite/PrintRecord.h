#pragma once
// A print as the customer receives it, kept whole for a comparison with another print of the
// same choices: every text line of the PDF page by page, both CSV lists beside it, and every
// page as a picture (50 dpi, grey). What differs from one print of the same choices to the
// next by nature is masked: the header's date (in the text and on the pictures) and the
// header's logo band (the company and brand logos and the title above the customer box).
//
//   const kvsuite::PrintRecord walked = kvsuite::recordPrint(pdf);
//   const kvsuite::PrintRecord anew = kvsuite::recordPrint(referencePdf);
//   for (const QString& d : kvsuite::printDifferences(walked, anew)) w.fail(d);
//
// A record holds everything in memory: the files may be removed after it is taken, and a
// record kept as the reference of later prints (a cache of references by road).

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kvsuite {

struct PrintRecord {
    QString pdf;   // the document it was read from
    QString error; // the PDF, its text or its pictures could not be read
    // The text of each page as pdftotext -layout gives it, a line a line, runs of white space
    // made one, empty lines left out; a date written as the header writes it (dd/MM/yyyy, or
    // d/MM/yyyy in the version line) reads "<date>".
    QVector<QStringList> pageLines;
    bool hasCsv = false;            // "_IdBase.csv" is beside the PDF
    QStringList baseCsv, optionCsv; // the lists' lines, their header line included
    QVector<QImage> pages;          // each page at 50 dpi in grey (Format_Grayscale8), masked
    QVector<QVector<QRect>> masked; // the boxes masked on each page (pixels)
    bool ok() const { return error.isEmpty(); }
    int pageCount() const { return int(pageLines.size()); }
};

// Reads the print at `pdf` (and the CSV lists beside it: "<stem>_IdBase.csv",
// "<stem>_IdOption.csv"): pdftotext for the lines, pdftotext -bbox for where the dates stand,
// pdftoppm -gray -r 50 for the pages.
PrintRecord recordPrint(const QString& pdf);

// Every difference of `print` from `reference`, one a line, each naming where it lies: the
// number of pages, "page 2 line 14: "…" / anew "…"", "_IdBase.csv line 3: …", "page 3
// picture: 412 pixels differ within x 40..180, y 300..352 (of 413 × 585)". Empty when both
// are the same. A picture differs where more than a handful of its pixels differ by more than
// a few grey levels, at the pixel and on the mean of its neighbourhood (the rendering of a
// scaled picture moves a stray pixel, and the words of a drawing their anti-aliased edges by a
// fraction of a pixel, from one drawing to the next). `referenceName` names the reference in the lines ("anew").
QStringList printDifferences(const PrintRecord& print, const PrintRecord& reference,
                             const QString& referenceName = QStringLiteral("anew"));

// Writes the pages of both records that differ as pictures to `folder` (created when missing),
// "<name>-page<N>-print.png" and "<name>-page<N>-reference.png", for a look at a failure;
// the paths written.
QStringList keepDifferingPages(const PrintRecord& print, const PrintRecord& reference, const QString& folder,
                               const QString& name);

} // namespace kvsuite
