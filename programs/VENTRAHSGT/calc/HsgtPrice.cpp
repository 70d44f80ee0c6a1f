#include "HsgtPrice.h"

#include "HsgtModels.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace hsgt {

namespace {

QVector<PrixRow> filterRows(const QVector<PrixRow>& rows, const QString& modele, bool withAll)
{
    QVector<PrixRow> out;
    for (const PrixRow& r : rows)
        if (r.typeHR == modele || (withAll && r.typeHR == QLatin1String("ALL")))
            out.push_back(r);
    return out;
}

double sumPrices(const QVector<PriceLine>& lines)
{
    double sum = 0.0;
    for (const PriceLine& l : lines) {
        double v = 0.0;
        if (kv::tryStrToFloat(l.price, v) && std::isfinite(v))
            sum += v;
    }
    return sum;
}

void finishGrid(PriceGrid& g, const PriceSettings& s)
{
    g.total = sumPrices(g.lines);
    g.totalText = kv::floatToStrFixed(g.total, 8, s.decimales);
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

int GridRowCount(int lines, int minimumRows)
{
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
    const double v0 = net ? prix * s.taux * s.coeffNet * s.coeff * s.markup : prix * s.taux * s.coeff * s.markup;
    double v = v0;
    if (!std::isfinite(v))
        v = 0.0;
    return kv::floatToStrFixed(v, 8, s.decimales);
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

QString GetBarCode(const BarCodeInputs& in)
{
    if (in.barCodeQCSetting != 1)
        return QString();
    QString lang;
    switch (in.langueDoc) {
    case 2: lang = QStringLiteral("2"); break;
    case 3: lang = QStringLiteral("3"); break;
    case 4: lang = QStringLiteral("4"); break;
    case 5: lang = QStringLiteral("5"); break;
    case 6: lang = QStringLiteral("6"); break;
    case 7: lang = QStringLiteral("7"); break;
    case 8: lang = QStringLiteral("9"); break;
    case 9: lang = QStringLiteral("E"); break;
    default: lang = QStringLiteral("1"); break;
    }
    const QString code = in.firstArticleCode + (in.preheatElectric ? QStringLiteral("5") : QStringLiteral("4"))
        + QStringLiteral("0") + QStringLiteral("00") + QStringLiteral("00") + QStringLiteral("01")
        + QStringLiteral("01") + QStringLiteral("3") + lang + (in.debitLS ? QStringLiteral("2") : QStringLiteral("1"))
        + QStringLiteral("0000");
    return code.size() == 23 ? code : QString();
}

UnitPrice Prix(const QVector<PrixRow>& prix, const QString& modeleHR, bool preheatElectric,
               const PriceSettings& s, BarCodeInputs barCode)
{
    UnitPrice u;
    const QVector<PrixRow> rows = filterRows(prix, modeleHR, false);
    const int d = UnitDrawingNumber(modeleHR);
    int newk = DetailPrix(rows, d, 0, u.grid.lines, s);
    double poids = 0.0;
    for (const PrixRow& r : rows)
        if (r.nodessin == d && r.poids && std::isfinite(*r.poids))
            poids += *r.poids;
    u.poidsUnite = kv::floatToStrFixed(poids, 4, 1);
    if (preheatElectric)
        newk = DetailPrix(rows, PreheaterDrawingNumber(modeleHR), newk, u.grid.lines, s);
    u.grid.lines.resize(newk);
    finishGrid(u.grid, s);
    barCode.firstArticleCode = u.grid.lines.isEmpty() ? QString() : u.grid.lines.first().code;
    barCode.preheatElectric = preheatElectric;
    u.codeQC = GetBarCode(barCode);
    return u;
}

Descriptions GetDescription(BaControl sender, int idx, const BaTexts& t)
{
    Descriptions d;
    switch (sender) {
    case BaControl::Application:
        d.txt1 = t.txt0803;
        d.txt2 = QStringLiteral("(") + t.applicationItemText + QStringLiteral(")");
        break;
    case BaControl::ValveKit:
        if (idx == 1)
            d.txt1 = t.txt0802;
        break;
    case BaControl::Pump:
        d.txt1 = t.txt0878;
        break;
    default:
        break;
    }
    return d;
}

int DetailPrixBA(const QVector<PrixRow>& filtered, BaControl sender, int idx, int nodessin, int nbre,
                 QVector<PriceLine>& lines, const PriceSettings& s, const BaTexts& t)
{
    const Descriptions d = GetDescription(sender, idx, t);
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

PriceGrid PrixBA(const QVector<PrixRow>& prix, const QString& modeleHR, const CoilChoices& c,
                 const PriceSettings& s, const BaTexts& t)
{
    PriceGrid g;
    const QVector<PrixRow> rows = filterRows(prix, modeleHR, true);
    int k = 0;
    k = DetailPrixBA(rows, BaControl::Application, c.applicationItem,
                     CoilDrawingNumber(modeleHR, c.applicationItem), k, g.lines, s, t);
    k = DetailPrixBA(rows, BaControl::LeftSide, 0, -1, k, g.lines, s, t);
    k = DetailPrixBA(rows, BaControl::RightSide, 0, -1, k, g.lines, s, t);
    k = DetailPrixBA(rows, BaControl::Mounting, 0, -1, k, g.lines, s, t);
    k = DetailPrixBA(rows, BaControl::ValveKit, c.valveKitItem,
                     ValveKitDrawingNumber(modeleHR, c.valveKitItem, c.applicationItem), k, g.lines, s, t);
    k = DetailPrixBA(rows, BaControl::Pump, 1, PumpDrawingNumber(c.pumpTicked), k, g.lines, s, t);
    g.lines.resize(k);
    finishGrid(g, s);
    return g;
}

AccessoryLists CalculAccessoires(QVector<MyAccessories>& liste, const QVector<CatalogueLabel>& catalogue,
                                 const PriceSettings& s)
{
    AccessoryLists out;
    for (MyAccessories& e : liste) {
        for (const CatalogueLabel& c : catalogue) {
            if (c.num == e.num) {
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
        if (!kv::tryStrToFloat(e.quantite, q) || !kv::tryStrToFloat(e.prix, p)) {
            out.ok = false;
            const QString bad = kv::tryStrToFloat(e.quantite, q) ? e.prix : e.quantite;
            out.message = QStringLiteral("'%1' is not a valid floating point value").arg(bad);
            a.total.clear();
        } else {
            const double tot = q * p;
            a.total = kv::floatToStrFixed(std::isfinite(tot) ? tot : 0.0, 8, s.decimales);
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
    double t = 0.0;
    if (!unit.totalText.isEmpty() && !kv::tryStrToFloat(unit.totalText, t))
        return false;
    for (const MyAccessories& a : accessoiresBase) {
        if (a.total.isEmpty())
            continue;
        double v = 0.0;
        if (!kv::tryStrToFloat(a.total, v))
            return false;
        t += v;
    }
    total = t;
    return std::isfinite(total);
}

QString OfferTotalText(double total, int decimales)
{
    return kv::floatToStrFixed(std::isfinite(total) ? total : 0.0, 8, decimales);
}

} // namespace hsgt
