#include "HsgtPrice.h"
#include <CatalogueText.h>

#include "HsgtModels.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace hsgt {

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
    const QVector<PrixRow> rows = kv::FilterPrixRows(prix, modeleHR, false);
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
    kv::FinishGrid(u.grid, s);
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
        d.txt1 = kv::CaptionInLine(t.txt0803);
        d.txt2 = QStringLiteral("(") + t.applicationItemText + QStringLiteral(")");
        break;
    case BaControl::ValveKit:
        if (idx == 1)
            d.txt1 = kv::CaptionInLine(t.txt0802);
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
    return kv::DetailPrixBA(filtered, GetDescription(sender, idx, t), nodessin, nbre, lines, s);
}

PriceGrid PrixBA(const QVector<PrixRow>& prix, const QString& modeleHR, const CoilChoices& c,
                 const PriceSettings& s, const BaTexts& t)
{
    PriceGrid g;
    const QVector<PrixRow> rows = kv::FilterPrixRows(prix, modeleHR, true);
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
    kv::FinishGrid(g, s);
    return g;
}

} // namespace hsgt
