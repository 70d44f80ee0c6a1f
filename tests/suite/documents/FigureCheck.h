#pragma once
// The figures a document prints, read back from its words (PdfCheck.h) and held to what a
// reader adds up and compares:
//   - totals: a price column's total (the row "Total :") is the sum of the prices printed
//     above it in its column, to the total's last decimal;
//   - on request: an accessory line (a six-digit article code with its quantity) never prints a
//     price of 0 or less (a price line of the unit at 0 is a part its price includes), and the
//     wording it prints instead is the on-request wording of the document's language;
//   - across pages: a quantity printed on two pages of one document (airflow, internal and
//     external pressure, fan power, SFP, efficiency, sound totals) is the same on both within
//     the rounding each page prints it with;
//   - price summary: the price block's price ("Net price :", "Gross price :") is the sum of the
//     totals of the price lists printed before it (the unit's detail and mounted options, or a
//     coil section's detail), as the reader adds them; a price within the rounding of its lines
//     but not their sum is the gross discounted as a whole (a gross price typed over the
//     lines' own is no sum of them and is not held to it);
//   - named figures: a figure printed under one name on two pages, or on a page and the data
//     sheet copied beside the document (the unit's weight, its length, its article), is one
//     value; the range's largest airflow ("up to") is one on every page and no more than the
//     largest model of the range's data sheet reaches; a data sheet names every dimension it
//     has a column for.

#include <QString>
#include <QStringList>
#include <QVector>

namespace kvdoccheck {

struct Document;
struct Page;
struct Violation;

struct FigureRules {
    bool totals = true;
    bool onRequest = true;
    bool acrossPages = true;
    bool priceSummary = true;
    bool namedFigures = true;
    // The document's language (1 English, 2 French, 3 Dutch, 4 German); 0: not known, any of
    // the four wordings is the document's.
    int language = 0;
};

// The language the documents are written in where KV_DOCCHECK_LANGUAGE names one, else 0.
int documentLanguage();

// A text of the sample's texts (data/texts) in a language (1 to 4); empty when it has none.
QString sampleText(const QString& key, int language);

QVector<Violation> checkFigures(const Document& doc, const FigureRules& rules);

// The quantities the check reads on each page, one line a page and quantity ("page 1: airflow:
// \"1000 m³/h\"").
QStringList figuresRead(const Document& doc);

} // namespace kvdoccheck
