// Price blocks: the price detail of a grid, the option lists and the price summary.

#include "DocBlocks.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv::doc {

namespace {
QString priceHead(DocPen& p, const PriceView& v)
{
    return p.T(v.showPrixBrut ? QStringLiteral("txt0775") : QStringLiteral("txt0776"));
}

// The gross amounts of the price lines of a grid: its first `nbre` rows (the rows with a code);
// none where one of them is no number (the total is then printed as the grid holds it).
QVector<double> gridLines(const QVector<QStringList>& g, int nbre)
{
    QVector<double> out;
    for (int r = 0; r < nbre && r < g.size(); ++r) {
        double v = 0;
        if (!kv::tryStrToFloat(Cell(g, r, 2), v) || !std::isfinite(v)) return {};
        out << v;
    }
    return out;
}

// The grid's total row (its last) as it prints: the sum of the printed lines above it.
double gridTotal(const QVector<QStringList>& g, int nbre, double factor, int decimales)
{
    return PrintedTotal(DocNum(Cell(g, int(g.size()) - 1, 2)), gridLines(g, nbre), factor, decimales);
}

// Where a text right-aligned at x2 begins, one space before it (layout units): what stands on
// its left ends there, so that a long figure (the largest rate and coefficient) is never
// printed over its caption or designation.
double leftOf(DocPen& p, double x2, const QString& text)
{
    const double perUnit = p.X(1000) / 1000.0;
    return perUnit > 0 ? x2 - p.kit().textWidth(text + QStringLiteral(" ")) / perUnit : x2;
}
} // namespace

double PrintedPrice(double value, int decimales) { return DocNum(FormatPrix(value, decimales)); }

double PrintedTotal(double total, const QVector<double>& lines, double factor, int decimales)
{
    if (!lines.isEmpty()) {
        double gross = 0, printed = 0;
        for (const double l : lines) {
            gross += PrintedPrice(l, decimales);
            printed += PrintedPrice(l * factor, decimales);
        }
        // The lines make up the total when their sum prints as the total does (a gross price
        // typed over the quotation's own is no sum of its lines).
        if (FormatPrix(gross, decimales) == FormatPrix(total, decimales)) return PrintedPrice(printed, decimales);
    }
    return PrintedPrice(total * factor, decimales);
}

QVector<double> QuotedLines(const QVector<QStringList>& grid, const QVector<MyAccessories>& base, qsizetype length)
{
    QVector<double> out = gridLines(grid, CountCodes(grid));
    if (out.isEmpty()) return out;
    const qsizetype len = std::min(base.size(), length);
    for (qsizetype i = 0; i < len; ++i) {
        double t = 0;
        if (base[i].total.isEmpty()) continue;
        if (!kv::tryStrToFloat(base[i].total, t) || !std::isfinite(t)) return {};
        if (t > 0) out << t;
    }
    return out;
}

void PrintDetailPrixPDF(DocContext& ctx, const PriceView& v, const QVector<QStringList>& g, int start, int nbre)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    const bool prices = v.pricesShown();
    const double f = v.coeffRemise;
    p.font(8);
    p.frame(30, S, 450, S + 8 * nbre + v.listFrame);
    p.font(8, true);
    p.text(35, S + 3, p.T(prices ? QStringLiteral("txt0311") : QStringLiteral("txt0771")));
    p.font(8, false, true);
    p.text(35, S + 12, p.T(v.codeHeadingKey));
    p.text(110, S + 12, p.T(QStringLiteral("txt0313")));
    if (prices) p.textRight(400, 445, S + 12, priceHead(p, v));
    p.font(8);
    for (int t = 1; t <= nbre; ++t) {
        const int y = S + 8 * t + 12;
        p.textClipped(35, y, 108, Cell(g, t - 1, 0));
        const QString price = FormatPrix(DocNum(Cell(g, t - 1, 2)) * f, v.decimales) + QStringLiteral(" ") + Cell(g, t - 1, 3);
        // The designation ends a space before its price.
        const double priceLeft = prices ? leftOf(p, 445, price) : 448;
        p.textClipped(110, y, std::min(448.0, priceLeft), Cell(g, t - 1, 1));
        if (prices) p.textRight(400, 445, y, price);
    }
    if (prices && !g.isEmpty()) {
        const int y = S + 8 * nbre + 20;
        const int last = int(g.size()) - 1;
        const QString total = FormatPrix(gridTotal(g, std::min(nbre, last), f, v.decimales), v.decimales) + QStringLiteral(" ") +
                              Cell(g, last, 3);
        p.textRight(300, std::min(400.0, leftOf(p, 445, total)), y, WithColon(p.T(QStringLiteral("txt0314"))));
        p.textRight(400, 445, y, total);
    }
    p.dottedRows(S + 11, 2, nbre + 1);
    p.PosCourante() = p.PosBloc() = S + 8 * nbre + v.listAdvance;
}

void PrintOptionsPDF(DocContext& ctx, const PriceView& v, const QVector<MyAccessories>& list, qsizetype length,
                     int start, int nbre, bool base)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    const bool prices = v.pricesShown();
    const double f = v.coeffRemise;
    p.font(8);
    p.frame(30, S, 450, S + 8 * nbre + v.listFrame);
    p.font(8, false, true);
    p.text(35, S + 12, p.T(v.codeHeadingKey));
    p.text(70, S + 12, p.T(QStringLiteral("txt0090")));
    p.text(110, S + 12, p.T(QStringLiteral("txt0313")));
    if (prices) p.textRight(400, 445, S + 12, priceHead(p, v));
    p.font(8, true);
    p.text(35, S + 3, p.T(base ? QStringLiteral("txt0104") : QStringLiteral("txt0315")));
    p.font(8);
    // An article without a price (a total of 0 or less) is on request, never free.
    const QString onRequest = p.T(QStringLiteral("txt0714"));
    for (int i = 0; i < nbre && i < list.size(); ++i) {
        const MyAccessories& a = list[i];
        const int y = S + 8 * i + 20;
        p.text(35, y, a.id);
        p.text(80, y, a.quantite);
        if (!prices || a.total.isEmpty()) {
            p.text(110, y, a.libelle);
            continue;
        }
        const double total = DocNum(a.total);
        const bool net = !base && !a.net.isEmpty();
        QString price = total <= 0 ? onRequest
                                   : FormatPrix(net ? total : total * f, v.decimales) + QStringLiteral(" ") + v.devise;
        if (net) price = QStringLiteral("(") + p.T(QStringLiteral("txt0108")) + QStringLiteral(") ") + price;
        // The designation ends a space before its price.
        p.textClipped(110, y, std::min(448.0, leftOf(p, 445, price)), a.libelle);
        p.textRight(base ? 345 : 355, 445, y, price);
    }
    if (base && prices) {
        // The total of the priced lines, each as it prints.
        double sum = 0;
        const qsizetype len = std::min(list.size(), length);
        for (qsizetype i = 0; i < len; ++i)
            if (!list[i].total.isEmpty())
                if (const double t = DocNum(list[i].total); t > 0) sum += PrintedPrice(t * f, v.decimales);
        const int y = S + 8 * nbre + 20;
        const QString total = FormatPrix(sum, v.decimales) + QStringLiteral(" ") + v.devise;
        p.textRight(250, std::min(400.0, leftOf(p, 445, total)), y, WithColon(p.T(QStringLiteral("txt0314"))));
        p.textRight(345, 445, y, total);
    }
    p.dottedRows(S + 11, 2, nbre + 1);
    p.PosCourante() = p.PosBloc() = S + 8 * nbre + v.listAdvance;
}

namespace {
// Where a value goes beside its caption: at the layout's x, or one space after the caption
// where the caption (in the pen's font) is wider than the room the layout leaves it, as the
// long captions of some languages are ("Validity of the quotation :").
double valueX(DocPen& p, double captionX, const QString& caption, double x)
{
    const double perUnit = p.X(1000) / 1000.0; // device units per layout unit
    if (perUnit <= 0) return x;
    const double end = captionX + (p.kit().textWidth(caption) + p.kit().textWidth(QStringLiteral(" "))) / perUnit;
    return std::max(x, end);
}

// The second row of a price summary at y: with gross prices the discount and the quantity it
// was given for, with net prices the quantity alone (the net price is a unit's, so an order
// printed net still says how many units it is for).
void printQuantityRow(DocPen& p, const DocConditions& c, bool brut, int y)
{
    const QString pieces = c.quantite + QStringLiteral(" ") + p.T(QStringLiteral("txt0091"));
    if (brut) {
        const QString discount = WithColon(p.T(QStringLiteral("txt0072")));
        p.text(35, y, discount);
        p.text(valueX(p, 35, discount, 110), y, c.remise + QStringLiteral(" % (") + pieces + QStringLiteral(")"));
    } else if (!c.quantite.trimmed().isEmpty()) {
        const QString quantity = WithColon(p.T(QStringLiteral("txt0090")));
        p.text(35, y, quantity);
        p.text(valueX(p, 35, quantity, 110), y, pieces);
    }
}
} // namespace

void PrintPrixPDF(DocContext& ctx, const PriceView& v, const DocConditions& c, int start, const QVector<double>& lines)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    const bool fiche = v.ficheTechnique;
    const bool c2 = !c.commentaires2.isEmpty();
    const bool c1 = !c.commentaires1.isEmpty();
    int bottom = 0, end = 0, off = 0;
    bool framed = true;
    if (!fiche) {
        if (c2) { bottom = S + v.comment2Bottom; off = 26; }
        else if (c1) { bottom = S + v.comment1Bottom; off = 26; }
        else { bottom = S + 30; }
        end = bottom + v.endGap;
    } else {
        if (c2) { bottom = S + 24; end = bottom + v.ficheEndGap; }
        else if (c1) { bottom = S + 16; end = bottom + v.ficheEndGap; }
        else { framed = false; end = S; }
    }
    p.font(8);
    if (framed) p.frame(30, S, 450, bottom);
    p.font(8, true);
    if (!fiche) {
        const bool brut = v.showPrixBrut;
        const QString price = WithColon(p.T(brut ? QStringLiteral("txt0071") : QStringLiteral("txt0777")));
        const QString payment = WithColon(p.T(QStringLiteral("txt0124")));
        const QString delivery = WithColon(p.T(QStringLiteral("txt0074")));
        const QString validity = WithColon(p.T(QStringLiteral("txt0076")));
        const double validityCaption = v.validityLeft ? 35 : 250;
        p.text(35, S + 4, price);
        printQuantityRow(p, c, brut, S + 12);
        p.text(250, S + 4, payment);
        p.text(250, S + 12, delivery);
        p.text(validityCaption, S + 20, validity);
        p.text(valueX(p, 35, price, 110), S + 4,
               FormatPrix(PrintedTotal(DocNum(c.PB), lines, v.coeffRemise, v.decimales), v.decimales) +
                   QStringLiteral(" ") + c.devise);
        p.textClipped(valueX(p, 250, payment, 340), S + 4, 448, c.paiement);
        p.textClipped(valueX(p, 250, delivery, 340), S + 12, 448, c.delai);
        p.textClipped(valueX(p, validityCaption, validity, v.validityLeft ? 110 : 340), S + 20, v.validityLeft ? 248 : 448,
                      c.validite);
    }
    if (c1 || c2) {
        const QString comments = WithColon(p.T(QStringLiteral("txt0075")));
        p.text(35, S + off + 4, comments);
        const double x = valueX(p, 35, comments, 90);
        // A comment prints its first 90 characters; a longer one says that it was cut.
        auto first90 = [](const QString& t) { return t.size() > 90 ? t.left(89) + QChar(0x2026) : t; };
        p.textClipped(x, S + off + 4, 448, first90(c.commentaires1));
        p.textClipped(x, S + off + 12, 448, first90(c.commentaires2));
    }
    p.font(8);
    p.PosCourante() = p.PosBloc() = end;
}

void PrintHRzBAPrixPDF(DocContext& ctx, const PriceView& v, const DocConditions& c, const QVector<QStringList>& g,
                       int start)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    const bool brut = v.showPrixBrut;
    p.font(8);
    p.frame(30, S, 450, S + 30);
    p.font(8, true);
    const QString price = WithColon(p.T(brut ? QStringLiteral("txt0071") : QStringLiteral("txt0777")));
    const QString payment = WithColon(p.T(QStringLiteral("txt0124")));
    const QString delivery = WithColon(p.T(QStringLiteral("txt0074")));
    const QString validity = WithColon(p.T(QStringLiteral("txt0076")));
    p.text(35, S + 4, price);
    printQuantityRow(p, c, brut, S + 12);
    p.text(250, S + 4, payment);
    p.text(250, S + 12, delivery);
    p.text(250, S + 20, validity);
    const int last = int(g.size()) - 1;
    if (last >= 0)
        p.text(valueX(p, 35, price, 110), S + 4,
               FormatPrix(gridTotal(g, std::min(CountCodes(g), last), v.coeffRemise, v.decimales), v.decimales) +
                   QStringLiteral(" ") + c.devise);
    p.textClipped(valueX(p, 250, payment, 340), S + 4, 448, c.paiement);
    p.textClipped(valueX(p, 250, delivery, 340), S + 12, 448, c.delai);
    p.textClipped(valueX(p, 250, validity, 340), S + 20, 448, c.validite);
    p.font(8);
    p.PosCourante() = p.PosBloc() = S + 34;
}

} // namespace kv::doc
