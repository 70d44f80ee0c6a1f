/*
 * Holds what the screens of a quotation show against what its PDF and CSV lists say. The grids are
 * read into shown articles, pdftotext turns the PDF into lines with single blanks, and the
 * comparison then works on the blank-separated tokens of those lines. A document that could not be
 * read carries its error along, and the comparisons return that error as their one finding. Two
 * documents can also be held against each other by their technical figures, without a screen.
 */
#include "ScreenVsDocument.h"

#include "CsvBlanks.h"

#include <Src_DM1.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace kvsuite {

namespace {

// Runs of white space become one blank, which lets the token splitting and the text searches below
// ignore the column padding of pdftotext -layout.
QString flat(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed(); }

// A missing grid or item reads as empty text, just like an empty cell, so callers need no null
// check for it.
QString cell(const QTableWidget* g, int row, int column) {
    const QTableWidgetItem* it = g ? g->item(row, column) : nullptr;
    return it ? it->text().trimmed() : QString();
}

// The decimals a shown price has ("12,50" two), so the expected amount is compared at them.
int decimalsOf(const QString& price) {
    // The point groups thousands and the comma marks the decimals: "1.234,50" has two decimals,
    // "1.234" has none.
    static const QRegularExpression re(QStringLiteral("^-?[0-9.]*[0-9],([0-9]+)"));
    const auto m = re.match(price.trimmed());
    return m.hasMatch() ? int(m.captured(1).size()) : 0;
}

// Anchored at both ends, unlike the pattern in amount(): "12,50" is a number, "12,50/m" is not.
bool isNumber(const QString& token) {
    static const QRegularExpression re(QStringLiteral("^-?[0-9.]*[0-9](,[0-9]+)?$"));
    return re.match(token).hasMatch();
}

// A list that holds just its header gives no lines but sets `exists`, which tells it from a list
// that cannot be opened.
QStringList csvArticleLines(const QString& file, bool* exists) {
    QFile f(file);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists) return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    if (!lines.isEmpty()) lines.removeFirst(); // the header
    return lines;
}

// The codes of the CSV lines with how often each comes.
QMap<QString, int> csvCodes(const QStringList& lines) {
    QMap<QString, int> out;
    // The quantity field is not read: an article of three pieces is expected as three lines.
    for (const QString& l : lines) ++out[l.section(u';', 0, 0).trimmed()];
    return out;
}

QString kindName(ShownArticle::Kind k) {
    switch (k) {
    case ShownArticle::Kind::Unit: return QStringLiteral("price line");
    case ShownArticle::Kind::Base: return QStringLiteral("base accessory");
    case ShownArticle::Kind::Apart: return QStringLiteral("accessory apart");
    }
    return {};
}

// Where an article line of the document is: the code's token, the quantity printed with it
// ("code qty" or "qty x code"; -1 when none) and the first amount in the currency after it.
struct PrintedLine {
    int line = -1;
    int quantity = -1;
    // NaN means that no amount was found, which keeps it apart from a printed 0 and is what the
    // on-request check asks for.
    double amount = std::numeric_limits<double>::quiet_NaN();
    QString text;
};

// One entry for each token that is the code, so a code printed on several lines gives several
// candidates. With the currency EUR, "2 x 911101 Filter 25,00 EUR" gives quantity 2 and amount 25.
// The currency has to stand as a token of its own, right after the number.
QVector<PrintedLine> printedLinesOf(const QStringList& lines, const QString& code, const QString& currency) {
    QVector<PrintedLine> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList t = lines[i].split(u' ', Qt::SkipEmptyParts);
        for (int k = 0; k < t.size(); ++k) {
            // A code may stand in brackets ("(CID : 911101)").
            QStringView bare(t[k]);
            while (bare.startsWith(u'(')) bare = bare.mid(1);
            while (bare.endsWith(u')')) bare.chop(1);
            if (bare != code) continue;
            PrintedLine p;
            p.line = i;
            p.text = lines[i];
            // The "qty x code" form is tried first, so a number that follows the code there is not
            // taken for the quantity. In the "code qty" form a number with a comma is left out,
            // being no count of pieces.
            if (k >= 2 && t[k - 1] == QLatin1String("x") && isNumber(t[k - 2])) p.quantity = t[k - 2].toInt();
            else if (k + 1 < t.size() && isNumber(t[k + 1]) && !t[k + 1].contains(u',')) p.quantity = t[k + 1].toInt();
            for (int j = k + 1; j + 1 < t.size(); ++j)
                if (isNumber(t[j]) && t[j + 1] == currency) {
                    // The search ends at the first amount; further amounts on the same line are
                    // not looked at.
                    p.amount = amount(t[j]);
                    break;
                }
            out.push_back(p);
        }
    }
    return out;
}

// The four texts go into one arg() call, so a percent sign followed by a digit in a designation is
// not taken for a place marker.
QString shownText(const ShownArticle& a) {
    return QStringLiteral("%1 %2 × %3 \"%4\"").arg(kindName(a.kind), QString::number(a.quantity), a.code, a.text);
}

} // namespace

// Reads the number at the start of the text and ignores what follows: "1.234,50 EUR" gives 1234.5.
// Text that does not start with a number gives NaN, for which callers must test, as comparisons
// with it are false.
double amount(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^-?[0-9.]*[0-9](,[0-9]+)?"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    // The points have to go before the comma becomes one; the other way round "1.234,50" would
    // lose its decimal mark and read 123450.
    const double v = m.captured(0).remove(u'.').replace(u',', u'.').toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

DocumentRules documentRules(kv::TDM1& dm) {
    DocumentRules r;
    // The function keeps a reference to `dm`, which must therefore outlive the rules.
    r.erpCode = [&dm](const QString& c) { return dm.IdM3forCSV(c); };
    r.grossCaption = dm.Text(QStringLiteral("txt0071"));
    r.onRequest = dm.Text(QStringLiteral("txt0714"));
    // Compared for equality with the trimmed price cell in differences(), so the cut must stay the
    // same as the grid's.
    r.onRequestShown = dm.Text(QStringLiteral("txt0715")).left(7);
    return r;
}

QVector<ShownArticle> shownOptions(const QTableWidget* g) {
    QVector<ShownArticle> out;
    for (int r = 0; g && r < g->rowCount(); ++r) {
        const QString qty = cell(g, r, 4);
        // toInt() gives 0 for text that is no whole number, so such a row counts as not chosen
        // too.
        if (qty.isEmpty() || qty.toInt() == 0) continue;
        const QTableWidgetItem* base = g->item(r, 5);
        ShownArticle a;
        a.code = cell(g, r, 0);
        a.text = cell(g, r, 1);
        a.price = cell(g, r, 2);
        a.quantity = qty.toInt();
        // The check box in column 5 decides the kind, and with it the CSV list in which
        // differences() expects the article.
        a.kind = base && base->checkState() == Qt::Checked ? ShownArticle::Kind::Base : ShownArticle::Kind::Apart;
        out.push_back(a);
    }
    return out;
}

QVector<ShownArticle> shownPriceLines(const QTableWidget* g, int codeColumn, int textColumn, int priceColumn) {
    QVector<ShownArticle> out;
    // The loop stops before the last row, so a grid of one row gives no price line.
    for (int r = 0; g && r + 1 < g->rowCount(); ++r) {
        const QString code = cell(g, r, codeColumn);
        if (code.isEmpty()) continue;
        // The quantity is fixed at 1, which makes the expected amount the shown price itself.
        out.push_back({code, 1, cell(g, r, priceColumn), ShownArticle::Kind::Unit, cell(g, r, textColumn)});
    }
    return out;
}

PrintedDocument readDocument(const QString& pdf) {
    PrintedDocument d;
    d.pdf = pdf;
    if (!QFileInfo::exists(pdf)) {
        d.error = QStringLiteral("no document at %1").arg(pdf);
        return d;
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A pdftotext that cannot be started also ends up here, as waitForFinished() then returns
    // false.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        d.error = QStringLiteral("pdftotext could not read %1").arg(pdf);
        return d;
    }
    d.text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& l : d.text.split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts))
        if (const QString f = flat(l); !f.isEmpty()) d.lines << f;
    const QFileInfo fi(pdf);
    // completeBaseName() drops just the last suffix: "offer.v2.pdf" looks for
    // "offer.v2_IdBase.csv".
    const QString stem = fi.path() + u'/' + fi.completeBaseName();
    bool base = false, option = false;
    d.baseCsv = csvArticleLines(stem + QStringLiteral("_IdBase.csv"), &base);
    d.optionCsv = csvArticleLines(stem + QStringLiteral("_IdOption.csv"), &option);
    // The base list alone decides. A missing option list reads as empty and shows up later as
    // missing lines if an accessory apart was chosen.
    d.hasCsv = base;
    return d;
}

// Goes on after a mismatch, so one call gathers the findings of all checks. An unreadable document
// ends it at once, and missing CSV lists end it before the list checks.
QStringList differences(const ShownQuotation& screen, const PrintedDocument& doc, const DocumentRules& rules) {
    QStringList out;
    if (!doc.error.isEmpty()) return {doc.error};
    const QString currency = screen.currency.trimmed();
    // Searched in the whole text made one line, so a designation wrapped onto a second line is
    // still found.
    if (!screen.designation.isEmpty() && !flat(doc.text).contains(flat(screen.designation)))
        out << QStringLiteral("the document does not name the unit \"%1\"").arg(screen.designation);

    // Each article on a line of its own, with its quantity and amount.
    QStringList shownCodes;
    for (const ShownArticle& a : screen.articles) {
        shownCodes << a.code;
        const double price = amount(a.price);
        const double expected = price * a.quantity;
        // A shown price may be rounded by half its last decimal, and the quantity multiplies that
        // error. "12,50" times 4 expects 50 with a tolerance of 4 × 0.005 = 0.02, so 50,02 passes
        // and 50,03 does not. A slack of zero or more replaces the half decimal, and 1e-9 absorbs
        // floating-point error at the limit.
        const double perUnit = a.slack >= 0 ? a.slack : 0.5 * std::pow(10.0, -decimalsOf(a.price));
        const double tolerance = perUnit * std::max(1, a.quantity) + 1e-9;
        const QVector<PrintedLine> printed = printedLinesOf(doc.lines, a.code, currency);
        if (printed.isEmpty()) {
            out << QStringLiteral("the document does not print the %1").arg(shownText(a));
            continue;
        }
        // An accessory without a price prints the on-request wording, and no amount (a price line
        // of the unit whose price is no number is not compared).
        const bool unit = a.kind == ShownArticle::Kind::Unit;
        // NaN needs a test of its own, because `price <= 0` is false for it.
        const bool onRequest = !unit && (std::isnan(price) || price <= 0);
        if (onRequest && !rules.onRequestShown.isEmpty() && a.price.trimmed() != rules.onRequestShown)
            out << QStringLiteral("the %1 is shown at \"%2\" where the grid shows \"%3\" for an article on request")
                       .arg(shownText(a), a.price, rules.onRequestShown);
        // One printed line has to match in both quantity and amount; the right quantity on one
        // line and the right amount on another do not count.
        bool found = false;
        for (const PrintedLine& p : printed) {
            const bool quantity = unit || p.quantity == a.quantity;
            // An empty wording must fail explicitly, since contains() is true for an empty string.
            const bool sum = onRequest ? std::isnan(p.amount) && !rules.onRequest.isEmpty() && p.text.contains(rules.onRequest)
                                       : (unit && std::isnan(price)) ||
                                             (!std::isnan(p.amount) && std::abs(p.amount - expected) <= tolerance);
            found = found || (quantity && sum);
        }
        if (!found) {
            QStringList seen;
            for (const PrintedLine& p : printed) seen << QStringLiteral("\"%1\"").arg(p.text);
            if (onRequest)
                out << QStringLiteral("the %1 shown at \"%2\" is not printed \"%3\" without an amount: %4")
                           .arg(shownText(a), a.price, rules.onRequest, seen.join(QStringLiteral(", ")));
            else
                out << QStringLiteral("the %1 at %2 %3 (%4 %3 in all) is printed otherwise: %5")
                           .arg(shownText(a), a.price, currency, QString::number(expected, 'f', 2), seen.join(QStringLiteral(", ")));
        }
    }
    // No article line the screen did not show: a code with an amount in the currency after it.
    const QRegularExpression code(QStringLiteral("^") + rules.articleCode + QStringLiteral("$"));
    for (const QString& l : doc.lines) {
        const QStringList t = l.split(u' ', Qt::SkipEmptyParts);
        for (int k = 0; k < t.size(); ++k) {
            // Shown codes are skipped because the loop above has already judged them.
            if (!code.match(t[k]).hasMatch() || shownCodes.contains(t[k])) continue;
            bool priced = false;
            for (int j = k + 1; j + 1 < t.size() && !priced; ++j) priced = isNumber(t[j]) && t[j + 1] == currency;
            // A token that merely looks like a code, with no amount after it, is passed over.
            if (priced) out << QStringLiteral("the document prints article %1 that the screen does not show: \"%2\"").arg(t[k], l);
        }
    }
    // The gross total.
    if (!screen.gross.isEmpty()) {
        const double gross = amount(screen.gross);
        // Half the last shown decimal: a gross of "1.235" accepts 1234,50 to 1235,50.
        const double tolerance = 0.5 * std::pow(10.0, -decimalsOf(screen.gross)) + 1e-9;
        bool found = false;
        for (const QString& l : doc.lines) {
            // With a caption, the amount must stand on the caption's line; without one, any line
            // will do.
            if (!rules.grossCaption.isEmpty() && !l.contains(rules.grossCaption)) continue;
            const QStringList t = l.split(u' ', Qt::SkipEmptyParts);
            for (int j = 0; j + 1 < t.size() && !found; ++j)
                found = isNumber(t[j]) && t[j + 1] == currency && std::abs(amount(t[j]) - gross) <= tolerance;
        }
        if (!found)
            out << QStringLiteral("the document does not print the gross total %1 %2%3")
                       .arg(screen.gross, currency,
                            rules.grossCaption.isEmpty() ? QString() : QStringLiteral(" after \"%1\"").arg(rules.grossCaption));
    }
    // The CSV lists: each article as often as its quantity, in its list, and nothing else.
    if (!doc.hasCsv) {
        // The return comes in either case, as comparing with absent lists would report each
        // article as missing.
        if (rules.csvExpected) out << QStringLiteral("no CSV lists beside %1").arg(doc.pdf);
        return out;
    }
    auto erp = [&rules](const QString& c) { return rules.erpCode ? rules.erpCode(c) : c; };
    QMap<QString, int> base, option;
    // Articles that share an ERP code add up: quantities 2 and 1 expect three lines. Price lines
    // and base accessories share the base list.
    for (const ShownArticle& a : screen.articles) (a.kind == ShownArticle::Kind::Apart ? option : base)[erp(a.code)] += a.quantity;
    for (const auto& [name, expected, lines] :
         {std::tuple{QStringLiteral("_IdBase.csv"), base, doc.baseCsv}, std::tuple{QStringLiteral("_IdOption.csv"), option, doc.optionCsv}}) {
        const QMap<QString, int> written = csvCodes(lines);
        // value() gives 0 for a code that is not in the list, so a missing article is reported as
        // 0 lines.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (written.value(it.key()) != it.value())
                out << QStringLiteral("%1 holds %2 lines of %3, the screen shows %4").arg(name).arg(written.value(it.key())).arg(it.key()).arg(it.value());
        // Looks at unexpected codes alone, so a wrong count is not reported twice.
        for (auto it = written.begin(); it != written.end(); ++it)
            if (!expected.contains(it.key()))
                out << QStringLiteral("%1 holds %2 lines of %3, which the screen does not show").arg(name).arg(it.value()).arg(it.key());
        // Each designation one text, trimmed, as the screen gives it.
        out << csvBlankFindings(name, lines);
    }
    return out;
}

QStringList technicalFigures(const PrintedDocument& doc) {
    // The unit needs a delimiter or the line's end after it, which keeps "3 modules" from matching
    // as 3 m.
    static const QRegularExpression figure(QStringLiteral(
        "(^|[ (])-?[0-9.]*[0-9](,[0-9]+)? ?(%|Pa|kPa|m³/h|m3/h|l/s|m/s|W|kW|rpm|min-1|1/min|tr/min|A|V|Hz|°C|° C|K|dB|dB\\(A\\)|dBA|kg|g/kg|mm|m)($|[ ),;/])"));
    QStringList out;
    for (const QString& l : doc.lines)
        if (figure.match(l).hasMatch()) out << l;
    return out;
}

QStringList figureDifferences(const PrintedDocument& walked, const PrintedDocument& shortest) {
    if (!walked.error.isEmpty()) return {walked.error};
    if (!shortest.error.isEmpty()) return {shortest.error};
    const QStringList a = technicalFigures(walked), b = technicalFigures(shortest);
    QStringList out;
    // Without this finding, two documents that both lack figures would pass as equal.
    if (a.isEmpty()) out << QStringLiteral("the walked document prints no technical figure");
    QStringList onlyB = b;
    // Each match uses up one copy, so order is ignored but repeats count: a line printed twice
    // here and once there is reported once.
    for (const QString& l : a)
        if (!onlyB.removeOne(l)) out << QStringLiteral("only in the walked document: \"%1\"").arg(l);
    for (const QString& l : onlyB) out << QStringLiteral("only in the document of the shortest road: \"%1\"").arg(l);
    return out;
}

} // namespace kvsuite
