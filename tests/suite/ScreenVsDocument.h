#pragma once
// A written quotation against the screen it was printed from. The walk notes what the forms
// showed (the unit's designation, every article line with its quantity and price, the gross
// total), the document is read back (the PDF's text through pdftotext, the "_IdBase.csv" and
// "_IdOption.csv" lists beside it), and every difference is one line of the answer:
//
//   kvsuite::ShownQuotation shown;
//   shown.designation = unitLabel->text();
//   shown.articles = kvsuite::shownPriceLines(form->StringGridDetail);
//   shown.articles += kvsuite::shownOptions(optionsForm->wwDBGrid1); // as the grid showed it at its close
//   shown.gross = quotation->Edit5->text();
//   shown.currency = quotation->Labeldevise->text();
//   const kvsuite::PrintedDocument doc = kvsuite::readDocument(pdf);
//   for (const QString& d : kvsuite::differences(shown, doc, kvsuite::documentRules(dm))) w.fail(d);
//
// The technical figures of two documents of one configuration (exchanger efficiencies and
// pressure drops, fan point, speed, power...) compare with figureDifferences: the lines that
// print a figure with its unit must be the same in both.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QTableWidget;

namespace kv {
class TDM1;
}

namespace kvsuite {

// One article line of the screen.
struct ShownArticle {
    enum class Kind {
        Unit,  // a price line of the unit (its price grid): printed with its price, once in the base list
        Base,  // an accessory mounted on the unit (ticked as base supply)
        Apart, // an accessory delivered apart
    };
    QString code;
    int quantity = 1;
    QString price; // the unit price as shown ("1.234,56" or "1234,56"; a currency after it is ignored)
    Kind kind = Kind::Unit;
    QString text; // its text on screen, for the messages
    // How far the printed unit price may lie from `price` (a price worked out from one shown in
    // other price settings, whose rounding it carries); below 0: half the last decimal `price`
    // shows.
    double slack = -1;
};

struct ShownQuotation {
    QString designation;            // the unit as the screen names it; empty: not checked
    QVector<ShownArticle> articles; // every article line the quotation carries
    QString gross;                  // the gross total the quotation form showed; empty: not checked
    QString currency;               // the currency code the screen showed
};

// The rows of an options form's grid that have a quantity (columns: code, text, price, net,
// quantity, base tick), as Base or Apart by their tick.
QVector<ShownArticle> shownOptions(const QTableWidget* optionsGrid);
// The price lines of a price grid (code, text, price; the last row, the total, left out), each
// a Unit line of quantity 1. Rows without a code are no article.
QVector<ShownArticle> shownPriceLines(const QTableWidget* priceGrid, int codeColumn = 0, int textColumn = 1,
                                      int priceColumn = 2);

// A quotation as it was written.
struct PrintedDocument {
    QString pdf;
    QString text;      // as pdftotext -layout gives it
    QStringList lines; // its lines, runs of white space made one, trimmed
    bool hasCsv = false;
    QStringList baseCsv, optionCsv; // the lists' article lines (their header left out)
    QString error;                  // the PDF could not be read
};
PrintedDocument readDocument(const QString& pdf);

struct DocumentRules {
    // The code an article has in the CSV lists (the data module's IdM3forCSV); empty: its own.
    std::function<QString(const QString&)> erpCode;
    // The lists must be there (the walk ticked the quotation form's CSV box).
    bool csvExpected = true;
    // What an article code looks like in the document: a printed line with such a code and an
    // amount in the currency is an article line, which must be one the screen showed.
    QString articleCode = QStringLiteral("\\d{6}");
    // The caption of the gross total's line ("Gross price"); empty: any line with the amount
    // and the currency.
    QString grossCaption;
    // What the document prints for an article the screen shows without a price (a price that
    // is not a number or 0 or less), in the document's language: "On request" (txt0714).
    QString onRequest;
    // What the options grid shows in place of the price of an article on request, in the
    // screen's language: "On req." (txt0715, cut to the grid's 7 characters). An accessory the
    // grid shows at 0 or less, or without a price otherwise, is a difference: a customer never
    // reads an article on request as free. Empty: not checked.
    QString onRequestShown;
};

// The rules of a program's quotations as the walks write them (gross prices): its ERP codes,
// the caption of the gross price (txt0071), the on-request wording (txt0714) and the grid's
// on-request word (txt0715).
DocumentRules documentRules(kv::TDM1& dm);

// Every difference between the document and the screen, one line each; empty when they agree:
// the designation printed; each article on a line of its own with its quantity and its amount
// (quantity × price) in the currency, or, shown without a price, with the on-request wording
// and no amount; no article line the screen did not show; the gross
// total; the CSV lists holding each article as many times as its quantity, the unit's lines
// and the base accessories in the base list, the others in the option list, and nothing else.
QStringList differences(const ShownQuotation& screen, const PrintedDocument& doc, const DocumentRules& rules);

// The lines of a document that print a technical figure: a number followed by its unit (%, Pa,
// m³/h, l/s, W, kW, rpm, A, V, °C, dB, kg, ...), in order.
QStringList technicalFigures(const PrintedDocument& doc);
// The differences between the technical figures of a document reached by a walk and those of
// the same configuration reached by the shortest road ("only in the walked document: ...").
QStringList figureDifferences(const PrintedDocument& walked, const PrintedDocument& shortest);

// A number as the documents and forms write it (decimal comma, thousands full stop, a currency
// or unit after it); NaN when the text starts with none.
double amount(const QString& text);

} // namespace kvsuite
