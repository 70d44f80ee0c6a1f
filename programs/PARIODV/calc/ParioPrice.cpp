#include "ParioPrice.h"

#include <KvNumber.h>

#include <cmath>

namespace pario {

using kv::PriceGrid;
using kv::PrixRow;

UnitPrice Prix(const QVector<PrixRow>& prix, const QString& modele, const UnitChoices& c,
               const kv::PriceSettings& s, BarCodeInputs barCode)
{
    UnitPrice u;
    const QVector<PrixRow> rows = kv::FilterPrixRows(prix, modele, true);
    const int d = UnitDrawingNumber(modele, c.preheatItem, c.postheatItem);
    int k = kv::DetailPrix(rows, d, 0, u.grid.lines, s);
    double poids = 0.0;
    for (const PrixRow& r : rows)
        if (r.nodessin == d && r.poids && std::isfinite(*r.poids))
            poids += *r.poids;
    u.poidsUnite = kv::floatToStrFixed(poids, 4, 1);
    if (c.fanControlItem == 1 && !HasGT(modele))
        k = kv::DetailPrix(rows, kFanKitDrawing, k, u.grid.lines, s);
    if (c.casing)
        k = kv::DetailPrix(rows, kCasingDrawing, k, u.grid.lines, s);
    u.grid.lines.resize(k);
    kv::FinishGrid(u.grid, s);
    barCode.modele = modele;
    barCode.fanControlItem = c.fanControlItem;
    barCode.firstArticleCode = u.grid.lines.isEmpty() ? QString() : u.grid.lines.first().code;
    u.codeQC = GetBarCode(barCode);
    return u;
}

PriceGrid PrixBA(const QVector<PrixRow>& prix, const QString& modele, const CoilChoices& c,
                 const kv::PriceSettings& s, const BaTexts& t)
{
    PriceGrid g;
    const QVector<PrixRow> rows = kv::FilterPrixRows(prix, modele, true);
    auto suffixes = [&](BaControl ctl, int idx) {
        const Suffixes x = GetDescription(ctl, idx, t);
        return kv::Descriptions{x.txt1, x.txt2, x.txt3};
    };
    int k = kv::DetailPrixBA(rows, suffixes(BaControl::Application, c.applicationItem),
                             CoilDrawingNumber(c.applicationItem), 0, g.lines, s);
    k = kv::DetailPrixBA(rows, suffixes(BaControl::ValveKit, c.valveKitItem),
                         ValveKitDrawingNumber(modele, c.valveKitItem, c.applicationItem), k, g.lines, s);
    g.lines.resize(k);
    kv::FinishGrid(g, s);
    return g;
}

} // namespace pario
