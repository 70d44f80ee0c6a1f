#include "FigureCheck.h"

#include "PdfCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvdoccheck {

int documentLanguage() {
    bool ok = false;
    const int id = qEnvironmentVariableIntValue("KV_DOCCHECK_LANGUAGE", &ok);
    return ok && id >= 1 && id <= 4 ? id : 0;
}

QString sampleText(const QString& key, int language) {
    // key -> the texts of languages 1 to 4, from every TSV of the texts (their header names
    // the language columns: en, fr, nl, de).
    static const QHash<QString, QStringList> texts = [] {
        QHash<QString, QStringList> out;
        QDirIterator files(QStringLiteral(KV_DOCCHECK_TEXTS), {QStringLiteral("*.tsv")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QList<QByteArray> lines = f.readAll().split('\n');
            if (lines.isEmpty()) continue;
            const QStringList head = QString::fromUtf8(lines.front()).trimmed().split(u'\t');
            int column[4];
            const char* names[4] = {"en", "fr", "nl", "de"};
            for (int i = 0; i < 4; ++i) column[i] = int(head.indexOf(QString::fromLatin1(names[i])));
            for (qsizetype n = 1; n < lines.size(); ++n) {
                const QStringList cells = QString::fromUtf8(lines[n]).split(u'\t');
                if (cells.size() < 2 || cells[0].isEmpty()) continue;
                QStringList t;
                for (const int c : column) t << (c >= 0 ? cells.value(c).trimmed() : QString());
                out.insert(cells[0].trimmed(), t);
            }
        }
        return out;
    }();
    return language >= 1 && language <= 4 ? texts.value(key).value(language - 1) : QString();
}

namespace {

// One row of words sharing a baseline, left to right.
struct Row {
    double bottom = 0;
    double height = 0;
    QVector<Word> words;
    QString text() const {
        QStringList t;
        for (const Word& w : words) t << w.text;
        return t.join(u' ');
    }
};

QVector<Row> rowsOf(const Page& page) {
    QVector<Word> level;
    for (const Word& w : page.words)
        if (w.box.width() > 0 && w.box.height() > 0 && (w.text.size() < 2 || w.box.width() >= 0.5 * w.box.height()))
            level.push_back(w);
    std::sort(level.begin(), level.end(), [](const Word& a, const Word& b) { return a.box.bottom() < b.box.bottom(); });
    QVector<Row> rows;
    for (const Word& w : level) {
        if (!rows.isEmpty() && std::abs(rows.back().bottom - w.box.bottom()) < 0.3 * w.box.height()) {
            rows.back().words.push_back(w);
            rows.back().height = std::max(rows.back().height, w.box.height());
        } else {
            rows.push_back({w.box.bottom(), w.box.height(), {w}});
        }
    }
    for (Row& r : rows)
        std::sort(r.words.begin(), r.words.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    return rows;
}

// A figure as the documents write it (decimal comma, thousands full stop): its value and
// how many decimals it prints.
struct Figure {
    double value = 0;
    int decimals = 0;
};
std::optional<Figure> figureOf(const QString& token) {
    static const QRegularExpression re(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,(\\d+))?$"));
    const auto m = re.match(token);
    if (!m.hasMatch()) return std::nullopt;
    QString t = token;
    t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return Figure{v, int(m.captured(4).size())};
}

bool isCurrency(const QString& token) {
    static const QRegularExpression re(QStringLiteral("^[A-Z]{3}$"));
    return re.match(token).hasMatch();
}

bool isArticleCode(const QString& token) {
    static const QRegularExpression re(QStringLiteral("^[(*]?\\d{6}[)*]?$"));
    return re.match(token).hasMatch();
}

QString quoted(const QString& s) { return u'"' + s + u'"'; }

// An entry of a price column: an amount in a currency, or a wording printed instead of a
// price; where its last word ends.
struct PriceEntry {
    double right = 0;
    std::optional<Figure> amount; // none: the on-request wording
    QString currency;
    QString text;
    int firstWord = 0;
};

QStringList wordsOf(const QString& s) { return s.simplified().split(u' ', Qt::SkipEmptyParts); }

// The on-request wordings of the four languages.
const QVector<QStringList>& onRequestWordings() {
    static const QVector<QStringList> w = [] {
        QVector<QStringList> out;
        for (int l = 1; l <= 4; ++l) out << wordsOf(sampleText(QStringLiteral("txt0714"), l));
        return out;
    }();
    return w;
}

// Where in the row the words of `phrase` begin (or -1).
int find(const Row& r, const QStringList& phrase, int from = 0) {
    if (phrase.isEmpty()) return -1;
    for (int i = from; i + phrase.size() <= r.words.size(); ++i) {
        bool all = true;
        for (int k = 0; k < phrase.size() && all; ++k) all = r.words[i + k].text == phrase[k];
        if (all) return i;
    }
    return -1;
}

QVector<PriceEntry> entriesOf(const Row& r) {
    QVector<PriceEntry> out;
    for (int i = 0; i + 1 < r.words.size(); ++i) {
        if (!isCurrency(r.words[i + 1].text)) continue;
        const auto f = figureOf(r.words[i].text);
        if (!f) continue;
        out.push_back({r.words[i + 1].box.right(), f, r.words[i + 1].text, r.words[i].text + u' ' + r.words[i + 1].text, i});
    }
    for (const QStringList& w : onRequestWordings())
        for (int at = find(r, w); at >= 0; at = find(r, w, at + 1))
            out.push_back({r.words[at + w.size() - 1].box.right(), std::nullopt, QString(), w.join(u' '), at});
    return out;
}

QString amountText(double v, int decimals) {
    return QString::number(v, 'f', decimals).replace(u'.', u',');
}

// The words of a caption followed by " :" in every language.
QVector<QStringList> captionsOf(const char* key) {
    QVector<QStringList> out;
    for (int l = 1; l <= 4; ++l)
        if (const QString t = sampleText(QString::fromLatin1(key), l); !t.isEmpty())
            if (const QStringList w = wordsOf(t + QStringLiteral(" :")); !out.contains(w)) out << w;
    return out;
}

// The first amount of a row after `caption` (none where the row has no such caption or amount).
std::optional<PriceEntry> amountAfter(const Row& row, const QStringList& caption) {
    const int at = find(row, caption);
    if (at < 0) return std::nullopt;
    std::optional<PriceEntry> first;
    for (const PriceEntry& e : entriesOf(row))
        if (e.amount && e.firstWord >= at + caption.size() && (!first || e.firstWord < first->firstWord)) first = e;
    return first;
}

// A total row: its amount and the sum of the entries of its column in the rows right above it.
struct TotalRow {
    PriceEntry total;
    double sum = 0;
    int lines = 0;
    int decimals = 0;
};

// The total of row r where it holds the total caption followed by an amount, with the entries
// of its column right above it (an on-request entry adds nothing; the first row without an
// entry in the column ends it); none where no line stands above it.
std::optional<TotalRow> totalAt(const QVector<Row>& rows, int r) {
    static const QVector<QStringList> captions = captionsOf("txt0314");
    for (const QStringList& caption : captions) {
        const std::optional<PriceEntry> total = amountAfter(rows[r], caption);
        if (!total) continue;
        const double slack = std::max(1.5, 0.2 * rows[r].height);
        TotalRow t{*total, 0, 0, total->amount->decimals};
        for (int k = r - 1; k >= 0; --k) {
            std::optional<PriceEntry> in;
            for (const PriceEntry& e : entriesOf(rows[k]))
                if (std::abs(e.right - total->right) <= slack && (!e.amount || e.currency == total->currency)) in = e;
            if (!in) break;
            if (in->amount) {
                t.sum += in->amount->value;
                t.decimals = std::max(t.decimals, in->amount->decimals);
            }
            ++t.lines;
        }
        if (t.lines > 0) return t;
    }
    return std::nullopt;
}

// Totals: each total row against the entries of its column right above it.
void checkTotals(const Page& page, const QVector<Row>& rows, QVector<Violation>& out) {
    for (int r = 0; r < rows.size(); ++r) {
        const std::optional<TotalRow> t = totalAt(rows, r);
        if (!t) continue;
        const double unit = std::pow(10.0, -t->total.amount->decimals);
        if (std::abs(t->sum - t->total.amount->value) > 0.5 * unit - 1e-9)
            out.push_back({page.number, QStringLiteral("the total %1 is not the sum of the %2 prices above it in its column (%3 %4)")
                                            .arg(quoted(t->total.text))
                                            .arg(t->lines)
                                            .arg(amountText(t->sum, t->decimals), t->total.currency)});
    }
}

// The price summary: its gross or net price against the totals of the price lists printed
// before it since the previous summary, in its currency. Each printed line is rounded to the
// price's decimals, so the sum of n discounted lines and the gross discounted as a whole part by
// up to n half units: a price that far from the sum is the whole discounted; one further off is
// a gross price typed over the lines' own (it is no sum of them).
void checkPriceSummaries(const Document& doc, QVector<Violation>& out) {
    static const QVector<QStringList> captions = captionsOf("txt0071") + captionsOf("txt0777");
    QVector<TotalRow> before;
    for (const Page& page : doc.pages) {
        const QVector<Row> rows = rowsOf(page);
        for (int r = 0; r < rows.size(); ++r) {
            if (const std::optional<TotalRow> t = totalAt(rows, r)) {
                before << *t;
                continue;
            }
            for (const QStringList& caption : captions) {
                const std::optional<PriceEntry> price = amountAfter(rows[r], caption);
                if (!price) continue;
                double sum = 0;
                int lines = 0, totals = 0, decimals = price->amount->decimals;
                for (const TotalRow& t : before) {
                    if (t.total.currency != price->currency) continue;
                    sum += t.total.amount->value;
                    lines += t.lines;
                    decimals = std::max(decimals, t.total.amount->decimals);
                    ++totals;
                }
                const double unit = std::pow(10.0, -price->amount->decimals);
                const double off = std::abs(sum - price->amount->value);
                if (totals > 0 && off > 0.5 * unit - 1e-9 && off <= (lines + 1) * 0.5 * unit + 1e-9)
                    out.push_back({page.number, QStringLiteral("the price %1 is not the sum of the %2 totals printed before it (%3 %4)")
                                                    .arg(quoted(caption.join(u' ') + u' ' + price->text))
                                                    .arg(totals)
                                                    .arg(amountText(sum, decimals), price->currency)});
                before.clear();
                break;
            }
        }
    }
}

bool isQuantity(const QString& token) {
    static const QRegularExpression re(QStringLiteral("^[1-9]\\d{0,3}$"));
    return re.match(token).hasMatch();
}

// An accessory line (an article code with its quantity: "372211 2 ..." or "2 x 372211") prints
// no price of 0 or less, and the on-request wording of the document's language. (A price line
// of the unit at 0 is a part its price includes.)
void checkOnRequest(const Page& page, const QVector<Row>& rows, int language, QVector<Violation>& out) {
    const QString wording = sampleText(QStringLiteral("txt0714"), language);
    for (const Row& r : rows) {
        bool article = false;
        for (int i = 0; i < r.words.size(); ++i) {
            if (!isArticleCode(r.words[i].text)) continue;
            const bool after = i + 1 < r.words.size() && isQuantity(r.words[i + 1].text);
            const bool before = i >= 2 && r.words[i - 1].text == QLatin1String("x") && isQuantity(r.words[i - 2].text);
            article = article || after || before;
        }
        if (!article) continue;
        for (const PriceEntry& e : entriesOf(r)) {
            if (e.amount && e.amount->value <= 0)
                out.push_back({page.number, QStringLiteral("the article line %1 prints the price %2, not %3")
                                                .arg(quoted(r.text()), quoted(e.text),
                                                     quoted(language ? wording : onRequestWordings().front().join(u' ')))});
            else if (!e.amount && language && e.text != wording)
                out.push_back({page.number, QStringLiteral("the article line %1 prints %2 where the document's language says %3")
                                                .arg(quoted(r.text()), quoted(e.text), quoted(wording))});
        }
    }
}

// --- quantities printed on two pages -------------------------------------------------------

// A unit a quantity is printed in, with its factor to the quantity's own unit.
struct UnitOf {
    const char* text;
    double factor;
};

// A quantity the documents print beside a label: the label texts that name it (text keys, in
// every language), its units, and what it depends on: a point's airflow and external pressure
// depend on nothing (they are the duty), an internal pressure drop on the airflow, a power, an
// efficiency, an SFP or a sound total on the airflow and the external pressure.
enum class Depends { Nothing, Airflow, Point };
struct Quantity {
    const char* name;
    QStringList keys;
    QVector<UnitOf> units;
    Depends depends;
    // Compared between pages; else it only tells the page's operating point (the Ecodesign
    // sheet's nominal flow and external pressure, which are no duty the other pages print).
    bool compared = true;
    // Tells a page's airflow (kFlowIndex) or external pressure.
    bool airflow = false, external = false;
};

const QVector<UnitOf> kFlow{{"m³/h", 1}, {"m3/h", 1}, {"m³/s", 3600}, {"m3/s", 3600}, {"l/s", 3.6}};
const QVector<UnitOf> kPressure{{"Pa", 1}, {"kPa", 1000}};
const QVector<UnitOf> kPower{{"W", 1}, {"kW", 1000}};
const QVector<UnitOf> kSfp{{"W/(m³/s)", 1}, {"W/m³/s", 1}, {"W/(m3/s)", 1}, {"kW/(m³/s)", 1000}};
const QVector<UnitOf> kPercent{{"%", 1}};
// Sound totals stand beside their spectra, often without a unit ("" takes a bare figure).
const QVector<UnitOf> kSound{{"dB(A)", 1}, {"dBA", 1}, {"dB", 1}, {"", 1}};

const QVector<Quantity>& quantities() {
    static const QVector<Quantity> q{
        {"airflow", {"txt0020", "txt0110"}, kFlow, Depends::Nothing, true, true},
        {"nominal flow rate", {"txt0732"}, kFlow, Depends::Nothing, false, true},
        {"external pressure", {"txt0903", "txt0254", "txt0282"}, kPressure, Depends::Nothing, true, false, true},
        {"nominal external pressure", {"txt0737"}, kPressure, Depends::Nothing, false, false, true},
        // (An air-handling unit's "internal static pressure" holds every component on the air
        // path, heaters and coils too: no internal pressure drop of the Ecodesign sheet.)
        {"internal pressure drop", {"txt0253", "txt0738"}, kPressure, Depends::Airflow},
        {"absorbed power", {"txt0213"}, kPower, Depends::Point},
        {"SFPint", {"txt0734"}, kSfp, Depends::Point},
        {"specific fan power", {"txt0847"}, kSfp, Depends::Point},
        {"static fan efficiency", {"txt0739"}, kPercent, Depends::Point},
        {"total fan efficiency", {"txt0447", "txt0216"}, kPercent, Depends::Point},
        {"total Lw", {"txt0404", "txt0222"}, kSound, Depends::Point},
        {"total LwA", {"txt0406", "txt0224"}, kSound, Depends::Point},
        {"total LpA", {"txt0050", "txt0228"}, kSound, Depends::Point},
    };
    return q;
}

// A figure of a quantity on a page: its value in the quantity's unit and the half of its last
// printed decimal there (the rounding it was printed with).
struct Printed {
    double value = 0;
    double half = 0;
    QString text;
};

// The labels of a quantity in every language, as words, the longest first (so that "Total
// LwA" is not read as "Total Lw").
QVector<QStringList> labelsOf(const Quantity& q) {
    QVector<QStringList> out;
    for (const QString& k : q.keys)
        for (int l = 1; l <= 4; ++l)
            if (const QStringList w = wordsOf(sampleText(k, l)); !w.isEmpty() && !out.contains(w)) out << w;
    std::sort(out.begin(), out.end(), [](const QStringList& a, const QStringList& b) { return a.size() > b.size(); });
    return out;
}

// The unit `text` names among the quantity's units (nullptr when none).
const UnitOf* unitNamed(const Quantity& q, const QString& text) {
    for (const UnitOf& u : q.units)
        if (u.text[0] != '\0' && text == QString::fromUtf8(u.text)) return &u;
    return nullptr;
}

// The last figure of a row right of x, with its word.
std::optional<std::pair<Figure, QString>> lastFigure(const Row& r, double x) {
    for (int i = int(r.words.size()) - 1; i >= 0 && r.words[i].box.left() > x; --i)
        if (const auto f = figureOf(r.words[i].text)) return std::pair{*f, r.words[i].text};
    return std::nullopt;
}

// The figures of quantity `q` on row `k`. A label begins its phrase; after it come its markers in brackets
// ("Airflow (A)") and a ":"; then either the figure with its unit ("1000 m³/h"), or, where the
// label names the unit in brackets ("Nominal flow rate (m³/s)"), a bare figure in the sheet's
// value column: the row's last, or, on a label whose row holds none, those of the rows right
// above and below that hold only a part's name and its figure ("Supply 185").
QVector<Printed> printedOn(const QVector<Row>& rows, int k, const Quantity& q, const QVector<QStringList>& labels) {
    const Row& r = rows[k];
    QVector<Printed> out;
    QVector<bool> taken(r.words.size(), false);
    for (const QStringList& label : labels) {
        for (int at = find(r, label); at >= 0; at = find(r, label, at + 1)) {
            bool free = true;
            for (int j = at; j < at + label.size(); ++j) free = free && !taken[j];
            // A label begins its phrase ("Volumenstrom" in "Maximaler Volumenstrom" is none).
            if (at > 0 && r.words[at].box.left() - r.words[at - 1].box.right() < 0.9 * r.height) free = false;
            if (!free) continue;
            for (int j = at; j < at + label.size(); ++j) taken[j] = true;
            int i = at + label.size();
            // The label's own word goes on ("Total LwA" after "Total Lw" is another label).
            if (i < r.words.size() && r.words[i].box.left() - r.words[i - 1].box.right() < 0.1 * r.height &&
                !r.words[i].text.startsWith(u'('))
                continue;
            const UnitOf* named = nullptr;
            while (i < r.words.size() && r.words[i].text.startsWith(u'(') && r.words[i].text.endsWith(u')')) {
                if (const UnitOf* u = unitNamed(q, r.words[i].text.mid(1, r.words[i].text.size() - 2))) named = u;
                ++i;
            }
            if (i < r.words.size() && r.words[i].text == QLatin1String(":")) ++i;
            if (named) {
                const double labelEnd = r.words[i - 1].box.right();
                auto add = [&](const std::pair<Figure, QString>& f) {
                    out.push_back({f.first.value * named->factor, 0.5 * std::pow(10.0, -f.first.decimals) * named->factor,
                                   f.second + u' ' + QString::fromUtf8(named->text)});
                };
                if (const auto f = lastFigure(r, labelEnd)) {
                    add(*f);
                    continue;
                }
                for (const int n : {k - 1, k + 1}) {
                    if (n < 0 || n >= rows.size() || std::abs(rows[n].bottom - r.bottom) > 1.6 * r.height) continue;
                    if (rows[n].words.isEmpty() || rows[n].words.front().box.left() <= labelEnd) continue;
                    if (const auto f = lastFigure(rows[n], labelEnd)) add(*f);
                }
                continue;
            }
            // One figure, or one a column (supply and extract: "450 450 m³/h"), then the unit.
            QVector<std::pair<Figure, QString>> found;
            for (; i < r.words.size(); ++i) {
                const auto f = figureOf(r.words[i].text);
                if (!f) break;
                found.push_back({*f, r.words[i].text});
            }
            if (found.isEmpty()) continue;
            const QString next = i < r.words.size() ? r.words[i].text : QString();
            for (const UnitOf& u : q.units) {
                const QString unit = QString::fromUtf8(u.text);
                if (!unit.isEmpty() && next != unit) continue;
                if (unit.isEmpty()) found.resize(1); // a bare figure: the first only
                for (const auto& [f, t] : found)
                    out.push_back({f.value * u.factor, 0.5 * std::pow(10.0, -f.decimals) * u.factor,
                                   unit.isEmpty() ? t : t + u' ' + unit});
                break;
            }
        }
    }
    return out;
}

bool agree(const Printed& a, const Printed& b) { return std::abs(a.value - b.value) <= a.half + b.half + 1e-9; }

// The figures of `a` that no figure of `b` agrees with.
QStringList unmatched(const QVector<Printed>& a, const QVector<Printed>& b) {
    QStringList out;
    for (const Printed& x : a)
        if (std::none_of(b.begin(), b.end(), [&](const Printed& y) { return agree(x, y); })) out << quoted(x.text);
    return out;
}

QStringList texts(const QVector<Printed>& v) {
    QStringList out;
    for (const Printed& p : v) out << quoted(p.text);
    return out;
}

// page -> quantity -> the figures printed
using PageFigures = QVector<QVector<QVector<Printed>>>;

PageFigures readFigures(const Document& doc) {
    const QVector<Quantity>& qs = quantities();
    PageFigures figures(doc.pages.size(), QVector<QVector<Printed>>(qs.size()));
    static const QVector<QVector<QStringList>> labels = [] {
        QVector<QVector<QStringList>> out;
        for (const Quantity& q : quantities()) out << labelsOf(q);
        return out;
    }();
    for (int p = 0; p < doc.pages.size(); ++p) {
        const QVector<Row> rows = rowsOf(doc.pages[p]);
        for (int r = 0; r < rows.size(); ++r)
            for (int k = 0; k < qs.size(); ++k) figures[p][k] += printedOn(rows, r, qs[k], labels[k]);
    }
    return figures;
}

void checkAcrossPages(const Document& doc, QVector<Violation>& out) {
    const QVector<Quantity>& qs = quantities();
    const PageFigures figures = readFigures(doc);
    // Whether two pages print one airflow (or external pressure) of their operating points.
    auto share = [&](int a, int b, bool airflow) {
        for (int k = 0; k < qs.size(); ++k)
            for (int j = 0; j < qs.size(); ++j) {
                if ((airflow ? !qs[k].airflow || !qs[j].airflow : !qs[k].external || !qs[j].external)) continue;
                for (const Printed& x : figures[a][k])
                    for (const Printed& y : figures[b][j])
                        if (agree(x, y)) return true;
            }
        return false;
    };
    for (int a = 0; a < doc.pages.size(); ++a)
        for (int b = a + 1; b < doc.pages.size(); ++b) {
            const bool sameFlow = share(a, b, true);
            const bool samePoint = sameFlow && share(a, b, false);
            for (int k = 0; k < qs.size(); ++k) {
                if (!qs[k].compared) continue;
                const QVector<Printed>& fa = figures[a][k];
                const QVector<Printed>& fb = figures[b][k];
                if (fa.isEmpty() || fb.isEmpty()) continue;
                if ((qs[k].depends == Depends::Airflow && !sameFlow) || (qs[k].depends == Depends::Point && !samePoint)) continue;
                // Each figure of the page that prints fewer (one fan of two) is one of the other's;
                // with as many on each, each page's are the other's.
                const bool fault = fa.size() < fb.size()   ? !unmatched(fa, fb).isEmpty()
                                   : fb.size() < fa.size() ? !unmatched(fb, fa).isEmpty()
                                                           : !unmatched(fa, fb).isEmpty() || !unmatched(fb, fa).isEmpty();
                if (!fault) continue;
                out.push_back({doc.pages[b].number,
                               QStringLiteral("the %1 printed on page %2 as %3 is printed here as %4")
                                   .arg(QString::fromLatin1(qs[k].name))
                                   .arg(doc.pages[a].number)
                                   .arg(texts(fa).join(QStringLiteral(", ")), texts(fb).join(QStringLiteral(", ")))});
            }
        }
}

// --- figures named alike on the pages and the data sheet ---------------------------------

// A figure printed after its name: on which page (0: the data sheet), its value, the half of its
// last printed decimal and its text.
struct NamedFigure {
    int page = 0;
    double value = 0;
    double half = 0;
    QString text;
};

QString whereOf(int page) { return page > 0 ? QStringLiteral("page %1").arg(page) : QStringLiteral("the data sheet"); }

// The names of a figure in every language: the sample's texts of `keys` and `more` (the data
// sheets' own captions), as a regular expression's alternatives.
QString namesPattern(const QStringList& keys, const QStringList& more) {
    QStringList names;
    for (const QString& k : keys)
        for (int l = 1; l <= 4; ++l)
            if (const QString t = sampleText(k, l); !t.isEmpty()) names << QRegularExpression::escape(t);
    for (const QString& m : more) names << QRegularExpression::escape(m);
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names.join(u'|');
}

// The figures of each row of `pages` that follow one of the names right away (a ":" between
// them or not: "(Poids: 169,0 kg)", "poids 160 kg") and stand before `unit`; a name that goes on
// ("Poids de l'unité seule") names another figure.
QVector<NamedFigure> namedFigures(const QVector<Page>& pages, const QString& names, const QString& unit, bool onDatasheet) {
    const QRegularExpression re(QStringLiteral("(?:^|[\\s(/])(?:%1) ?:? (\\d{1,3}(?:\\.\\d{3})+(?:,\\d+)?|\\d+(?:,\\d+)?) ?%2(?=$|[\\s).,;])")
                                    .arg(names, QRegularExpression::escape(unit)),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QVector<NamedFigure> out;
    for (const Page& p : pages)
        for (const Row& r : rowsOf(p)) {
            auto it = re.globalMatch(r.text());
            while (it.hasNext()) {
                const auto m = it.next();
                if (const auto f = figureOf(m.captured(1)))
                    out.push_back({onDatasheet ? 0 : p.number, f->value, 0.5 * std::pow(10.0, -f->decimals), m.captured(1) + u' ' + unit});
            }
        }
    return out;
}

// Each figure of a name against the first one printed: one value within their roundings.
void holdToOne(const char* name, const QVector<NamedFigure>& figures, QVector<Violation>& out) {
    QStringList told;
    for (const NamedFigure& f : figures) {
        const NamedFigure& first = figures.front();
        if (std::abs(f.value - first.value) <= f.half + first.half + 1e-9 || told.contains(f.text)) continue;
        told << f.text;
        out.push_back({f.page, QStringLiteral("the %1 printed on %2 as %3 is printed on %4 as %5")
                                   .arg(QString::fromLatin1(name), whereOf(first.page), quoted(first.text), whereOf(f.page), quoted(f.text))});
    }
}

// The article codes of a document's price lines: a row that begins with a six-digit code.
QSet<QString> priceLineCodes(const Document& doc) {
    QSet<QString> out;
    static const QRegularExpression code(QStringLiteral("^\\d{6}$"));
    for (const Page& p : doc.pages)
        for (const Row& r : rowsOf(p))
            if (!r.words.isEmpty() && code.match(r.words.front().text).hasMatch()) out << r.words.front().text;
    return out;
}

void checkNamedFigures(const Document& doc, QVector<Violation>& out) {
    // The data sheets' captions (no text of the programs): every language on one sheet.
    const QStringList weightNames{QStringLiteral("Weight"), QStringLiteral("Poids"), QStringLiteral("Gewicht")};
    const QStringList lengthNames{QStringLiteral("Length"), QStringLiteral("Longueur"), QStringLiteral("Lengte"), QStringLiteral("Länge")};
    const QStringList articleNames{QStringLiteral("Unit article"), QStringLiteral("Article de l'unité"),
                                   QStringLiteral("Artikel van de unit"), QStringLiteral("Geräteartikel")};
    struct Name {
        const char* name;
        QString pattern;
        QString unit;
    };
    const Name named[] = {{"weight", namesPattern({QStringLiteral("txt0023")}, weightNames), QStringLiteral("kg")},
                          {"length", namesPattern({}, lengthNames), QStringLiteral("mm")}};
    for (const Name& n : named) {
        QVector<NamedFigure> all = namedFigures(doc.pages, n.pattern, n.unit, false);
        all += namedFigures(doc.datasheet, n.pattern, n.unit, true);
        if (all.size() > 1) holdToOne(n.name, all, out);
    }
    // An article named on a page (a plan's caption) or on the data sheet is one the price lines list.
    const QSet<QString> codes = priceLineCodes(doc);
    if (!codes.isEmpty()) {
        const QRegularExpression re(QStringLiteral("(?:^|[\\s(/])(?:%1) ?:? (\\d{6})(?=$|[\\s).,;])")
                                        .arg(namesPattern({QStringLiteral("txt9965")}, articleNames)),
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const bool sheet : {false, true})
            for (const Page& p : sheet ? doc.datasheet : doc.pages)
                for (const Row& r : rowsOf(p)) {
                    auto it = re.globalMatch(r.text());
                    while (it.hasNext()) {
                        const QString code = it.next().captured(1);
                        if (!codes.contains(code))
                            out.push_back({sheet ? 0 : p.number, QStringLiteral("%1 names the article %2, which no price line of the document lists (%3)")
                                                                     .arg(whereOf(sheet ? 0 : p.number), quoted(code),
                                                                          QStringList(codes.begin(), codes.end()).join(QStringLiteral(", ")))});
                    }
                }
    }
    // The range's largest airflow ("up to 7100 m³/h") is one on every page, and no more than the
    // largest model of the range's data sheet reaches (its table: an airflow range a model). A
    // program may stop below its largest fan, and a model's own sheet ends below the range.
    const QVector<NamedFigure> upTo = namedFigures(doc.pages, namesPattern({QStringLiteral("txt9970")}, {}), QStringLiteral("m³/h"), false);
    if (upTo.size() > 1) holdToOne("largest airflow", upTo, out);
    if (!upTo.isEmpty() && !doc.datasheet.isEmpty()) {
        static const QRegularExpression range(QStringLiteral("(\\d+) - (\\d+)(?= ?(?:m³/h|\\|))"));
        QVector<double> tops;
        for (const Page& p : doc.datasheet)
            for (const Row& r : rowsOf(p)) {
                auto it = range.globalMatch(r.text());
                while (it.hasNext()) tops << it.next().captured(2).toDouble();
            }
        if (tops.size() > 1) {
            const double top = *std::max_element(tops.begin(), tops.end());
            if (upTo.front().value > top + upTo.front().half)
                out.push_back({upTo.front().page, QStringLiteral("the largest airflow printed as %1 is %2 on the data sheet")
                                                      .arg(quoted(upTo.front().text), QString::number(top) + QStringLiteral(" m³/h"))});
        }
    }
    // A data sheet's table names every dimension of every model ("- x 1350 x 1200" leaves the
    // length out).
    static const QRegularExpression dims(QStringLiteral("^(\\S.*?) \\| .*\\| (\\S+) x (\\S+) x (\\S+)( \\||$)"));
    for (const Page& p : doc.datasheet)
        for (const Row& r : rowsOf(p))
            if (const auto m = dims.match(r.text()); m.hasMatch())
                for (int k = 2; k <= 4; ++k)
                    if (m.captured(k) == QLatin1String("-"))
                        out.push_back({0, QStringLiteral("the data sheet leaves the %1 of %2 out (\"-\")")
                                              .arg(QLatin1String(k == 2 ? "length" : k == 3 ? "width" : "height"), quoted(m.captured(1)))});
}

} // namespace

QStringList figuresRead(const Document& doc) {
    QStringList out;
    const PageFigures figures = readFigures(doc);
    for (int p = 0; p < figures.size(); ++p)
        for (int k = 0; k < figures[p].size(); ++k)
            if (!figures[p][k].isEmpty())
                out << QStringLiteral("page %1: %2: %3")
                           .arg(doc.pages[p].number)
                           .arg(QString::fromLatin1(quantities()[k].name), texts(figures[p][k]).join(QStringLiteral(", ")));
    return out;
}

QVector<Violation> checkFigures(const Document& doc, const FigureRules& rules) {
    QVector<Violation> out;
    for (const Page& p : doc.pages) {
        const QVector<Row> rows = rowsOf(p);
        if (rules.totals) checkTotals(p, rows, out);
        if (rules.onRequest) checkOnRequest(p, rows, rules.language, out);
    }
    if (rules.acrossPages) checkAcrossPages(doc, out);
    if (rules.priceSummary) checkPriceSummaries(doc, out);
    if (rules.namedFigures) checkNamedFigures(doc, out);
    return out;
}

} // namespace kvdoccheck
