#include "DetailTexts.h"

#include <KvNumber.h>

#include <cmath>

namespace kv {

namespace {
double finite(double v) { return std::isfinite(v) ? v : 0.0; }
} // namespace

QString FlowUnitText(bool debitLS) { return debitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"); }

QString LsOfM3hText(const QString& m3h)
{
    int q = 0;
    if (!kv::tryStrToInt(m3h, q))
        return QString();
    return kv::intToStr(kv::roundHalfEven(double(q) / 3.6));
}

FilterDetailTexts FilterDetail(const MySING& f)
{
    FilterDetailTexts t;
    t.classe = f.txt2;
    t.type = f.txt1;
    t.marque = f.txt3;
    t.dimensions = f.Dim_ext;
    t.quantite = f.Qty;
    t.debitM3h = kv::floatToStrFixed(finite(f.debit), 6, 0);
    t.debitLS = LsOfM3hText(t.debitM3h);
    t.vitesse = kv::floatToStrFixed(finite(f.Vitesse), 6, 2);
    t.pdc = kv::floatToStrFixed(finite(f.PDC), 6, 0);
    t.pdcFinale = f.D;
    return t;
}

KWinDetailTexts KWinDetail(const MySING& k)
{
    KWinDetailTexts t;
    t.puissanceTotale = k.txt1;
    t.alimentation = k.txt2;
    t.debitM3h = kv::intToStr(kv::roundHalfEven(finite(k.debit)));
    t.debitLS = LsOfM3hText(t.debitM3h);
    t.vitesse = kv::floatToStrFixed(finite(k.Vitesse), 5, 2);
    t.pdc = kv::floatToStrFixed(finite(k.PDC), 4, 0);
    t.tin = kv::floatToStrFixed(finite(k.Tin), 4, 1);
    t.tout = kv::floatToStrFixed(finite(k.Tout), 4, 1);
    t.kwUtilise = QStringLiteral("( ") + kv::floatToStrFixed(finite(k.kw), 4, 1) + QStringLiteral(" kW )");
    return t;
}

} // namespace kv
