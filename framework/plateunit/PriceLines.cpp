/*
 * Turns price rows into grid lines in the user's currency and adds up the quotation. Rows are
 * first filtered on the model, then DetailPrix or DetailPrixBA appends the lines of one drawing
 * number after another, each call starting at the index the last one returned. FinishGrid must
 * follow the last line, because GridCells and PrixTotalOffre read the total text it leaves. Totals
 * are added from the formatted texts, so they agree with the figures on screen.
 */
#include "PriceLines.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

QVector<PrixRow> filterRowsImpl(const QVector<PrixRow>& rows, const QString& modele, bool withAll)
{
    QVector<PrixRow> out;
    for (const PrixRow& r : rows)
        if (r.typeHR == modele || (withAll && r.typeHR == QLatin1String("ALL")))
            out.push_back(r);
    return out;
}

// Reads the prices back from their texts, so rounding happens per line: three lines of 10.004 with
// two decimals show 10,00 each and add up to 30, not 30.012. A text that is not a finite number
// adds nothing.
double sumPrices(const QVector<PriceLine>& lines)
{
    double sum = 0.0;
    for (const PriceLine& l : lines) {
        double v = 0.0;
        if (tryStrToFloat(l.price, v) && std::isfinite(v))
            sum += v;
    }
    return sum;
}

void finishGridImpl(PriceGrid& g, const PriceSettings& s)
{
    g.total = sumPrices(g.lines);
    g.totalText = floatToStrPrice(g.total, 8, s.decimales);
    g.currency = s.devise;
}

PriceLine lineOf(const PrixRow& r, const PriceSettings& s)
{
    PriceLine l;
    l.code = r.codeId;
    l.text = r.libelle;
    l.price = LinePrice(r.prix, s);
    l.currency = s.devise;
    l.delai = r.delaiMin;
    l.monte = r.monte;
    return l;
}

} // namespace

QVector<PrixRow> FilterPrixRows(const QVector<PrixRow>& rows, const QString& modele, bool withAll)
{
    return filterRowsImpl(rows, modele, withAll);
}

void FinishGrid(PriceGrid& g, const PriceSettings& s) { finishGridImpl(g, s); }

int GridRowCount(int lines, int minimumRows)
{
    // The extra row is for the total: 5 lines with a minimum of 3 give 6 rows, 2 lines with a
    // minimum of 10 give 10.
    return std::max(minimumRows, std::max(0, lines) + 1);
}

QVector<QStringList> GridCells(const PriceGrid& grid, int minimumRows)
{
    const int rows = GridRowCount(int(grid.lines.size()), minimumRows);
    QVector<QStringList> cells(rows, QStringList(6, QString()));
    for (int i = 0; i < grid.lines.size(); ++i) {
        const PriceLine& l = grid.lines[i];
        cells[i] = QStringList{l.code, l.text, l.price, l.currency, l.delai, l.monte};
    }
    QStringList& t = cells[rows - 1];
    t[1] = QStringLiteral("Total");
    t[2] = grid.totalText;
    t[3] = grid.currency;
    return cells;
}

QString LinePrice(double prix, const PriceSettings& s, bool net)
{
    // With prix 100, taux 1.1, coeff 1 and markup 1.2 the price is 132; a coeffNet of 0.5 makes
    // the net price 66.
    const double v0 = net ? prix * s.taux * s.coeffNet * s.coeff * s.markup : prix * s.taux * s.coeff * s.markup;
    double v = v0;
    if (!std::isfinite(v))
        v = 0.0;
    return floatToStrPrice(v, 8, s.decimales);
}

int DetailPrix(const QVector<PrixRow>& filtered, int nodessin, int nbre, QVector<PriceLine>& lines,
               const PriceSettings& s)
{
    if (nodessin == -1)
        return nbre;
    int k = nbre;
    for (const PrixRow& r : filtered) {
        if (r.nodessin != nodessin)
            continue;
        if (lines.size() <= k)
            lines.resize(k + 1);
        lines[k] = lineOf(r, s);
        ++k;
    }
    return k;
}

int DetailPrixBA(const QVector<PrixRow>& filtered, const Descriptions& d, int nodessin, int nbre,
                 QVector<PriceLine>& lines, const PriceSettings& s)
{
    if (nodessin == -1)
        return nbre;
    int k = nbre;
    int n = 0;
    for (const PrixRow& r : filtered) {
        if (r.nodessin != nodessin)
            continue;
        if (lines.size() <= k)
            lines.resize(k + 1);
        PriceLine l = lineOf(r, s);
        // n counts the matching rows of this call only, so the suffixes start again at txt1 for
        // each drawing. From the fourth row on the text is emptied, but the line keeps its code
        // and price and still counts in the total.
        ++n;
        if (n == 1) l.text = r.libelle + QStringLiteral(" ") + d.txt1;
        else if (n == 2) l.text = r.libelle + QStringLiteral(" ") + d.txt2;
        else if (n == 3) l.text = r.libelle + QStringLiteral(" ") + d.txt3;
        else l.text.clear();
        lines[k] = l;
        ++k;
    }
    return k;
}

AccessoryLists CalculAccessoires(QVector<MyAccessories>& liste, const QVector<CatalogueLabel>& catalogue,
                                 const PriceSettings& s)
{
    AccessoryLists out;
    for (MyAccessories& e : liste) {
        for (const CatalogueLabel& c : catalogue) {
            // The catalogue row decides the key: with an id it is compared by id, without one by
            // num. The first match wins, and an entry without a match keeps its old label.
            if (c.id.isEmpty() ? c.num == e.num : c.id == e.id) {
                e.libelle = c.code + QStringLiteral(" ") + c.langue;
                break;
            }
        }
    }
    const int n = int(liste.size());
    out.choisis.resize(n);
    out.base.resize(n);
    out.horsBase.resize(n);
    for (const MyAccessories& e : liste) {
        if (e.quantite.isEmpty())
            continue;
        MyAccessories a = e;
        double q = 0.0, p = 0.0;
        // An unreadable number does not stop the loop: the entry stays among the chosen ones with
        // an empty total, which PrixTotalOffre counts as 0. Callers must therefore check ok;
        // message holds the last failure met.
        if (!tryStrToFloat(e.quantite, q) || !tryStrToFloat(e.prix, p)) {
            out.ok = false;
            const QString bad = tryStrToFloat(e.quantite, q) ? e.prix : e.quantite;
            out.message = QStringLiteral("'%1' is not a valid floating point value").arg(bad);
            a.total.clear();
        } else {
            const double tot = q * p;
            a.total = floatToStrPrice(std::isfinite(tot) ? tot : 0.0, 8, s.decimales);
        }
        out.choisis[out.nChoisis++] = a;
    }
    for (int i = 0; i < out.nChoisis; ++i) {
        const MyAccessories& a = out.choisis[i];
        if (a.base)
            out.base[out.nBase++] = a;
        else
            out.horsBase[out.nHorsBase++] = a;
    }
    return out;
}

bool PrixTotalOffre(const PriceGrid& unit, const QVector<MyAccessories>& accessoiresBase, double& total)
{
    // Summed in a local, so total keeps its old value when a text cannot be read.
    double t = 0.0;
    if (!unit.totalText.isEmpty() && !tryStrToFloat(unit.totalText, t))
        return false;
    for (const MyAccessories& a : accessoiresBase) {
        if (a.total.isEmpty())
            continue;
        double v = 0.0;
        if (!tryStrToFloat(a.total, v))
            return false;
        t += v;
    }
    total = t;
    return std::isfinite(total);
}

QString OfferTotalText(double total, int decimales)
{
    return floatToStrPrice(std::isfinite(total) ? total : 0.0, 8, decimales);
}

} // namespace kv
