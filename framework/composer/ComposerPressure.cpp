/*
 * Works out air speed and pressure drop for the lines of a composed unit and stores them as
 * formatted text in the composer state. CalculPDC2 handles one line: it looks up the article's
 * row, takes the airflow from AirflowOfLine, derives the speed from the open area and applies a
 * power law. FanDutyOfLine then adds up the stored texts, so the lines must be calculated before a
 * fan is sized. The last MK3 line divides the unit into a supply part and an extract part, and
 * both functions split there.
 */
#include "ComposerPressure.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::composer {

namespace {
bool supply(const ComposerState& s, double& q) { return tryStrToFloat(s.DebitPulsion, q); }

// a × exp(c × ln(v / b)) in single precision; false for v or b not above zero.
bool law(const SingRow& r, float v, float& pdc) {
    // The logarithm needs a positive quotient; written as !(x > 0), the test also rejects NaN.
    // With a = 50, b = 2, c = 2 and v = 3 the drop is 50 × 1.5² = 112.5.
    if (!(v > 0.0f) || !(r.b > 0.0f)) return false;
    pdc = r.a * std::exp(r.c * std::log(v / r.b));
    return std::isfinite(pdc);
}

// Speed in m/s from m³/h and millimetres: 3600 m³/h through 500 x 1000 gives 3600 / 1800 = 2. A
// zero dimension gives speed 0, which law then refuses, so the line fails without a division by
// zero.
float rectangle(float q, int h, int l) {
    const float a = (float(h) / 1000.0f) * (float(l) / 1000.0f) * 3600.0f;
    return a > 0.0f ? q / a : 0.0f;
}

QString g(double x) { return floatToStr(x); }
} // namespace

LineAirflow AirflowOfLine(const ComposerState& s, int j) {
    int lastMk3 = 0;
    for (int i = 1; i <= s.NbLignes; ++i)
        if (s.Lignes[size_t(i)].sing == QLatin1String("MK3")) lastMk3 = i;
    LineAirflow a;
    if (lastMk3 > 0 && j > lastMk3) {
        a.q = s.DebitExtraction;
        a.extract = true;
        a.ok = true;
        return a;
    }
    a.ok = supply(s, a.q);
    return a;
}

// NoBranch means the line has no pressure calculation; Failed means a missing row or unusable
// numbers. The failing returns come before the line's pdc or pdcmk3 is written, so earlier values
// stay in place.
PdcOutcome CalculPDC2(ComposerState& s, int j, const QString& model, const SingLookup& lookup, const PdcTexts& texts) {
    if (j < 1 || j > kMaxLignes) return PdcOutcome::NoBranch;
    MyPrix& line = s.Lignes[size_t(j)];
    const QString code = line.sing, article = line.codeid;
    const bool filter = code == QLatin1String("G4") || code == QLatin1String("F7") || code == QLatin1String("FCA");
    const bool damper = code == QLatin1String("CT") || code == QLatin1String("MK2") || code == QLatin1String("MK3");
    const bool kw = code == QLatin1String("KW"), gd = code == QLatin1String("GD"), ms = code == QLatin1String("MS");
    if (!filter && !damper && !kw && !gd && !ms) return PdcOutcome::NoBranch;
    const SingQuery which = filter ? SingQuery::Filtre : kw ? SingQuery::KW : SingQuery::Sing;
    // Filters are found by the unit's model and their class, the other kinds by the line's
    // article.
    const std::optional<SingRow> row = lookup(which, filter ? model : article, kw ? QStringLiteral("KW") : code);
    if (!row) return PdcOutcome::Failed;
    const SingRow& r = *row;
    // MS sections only record their dimensions: they need no airflow and leave the line's pressure
    // texts untouched.
    if (ms) {
        MyMS m;
        m.MSid = article;
        m.DimH = floatToStrFixed(r.h, 5, 0);
        m.DimL = floatToStrFixed(r.l, 5, 0);
        m.DimP = floatToStrFixed(r.p, 5, 0);
        s.SectionsMS[size_t(j)] = m;
        return PdcOutcome::Done;
    }
    const LineAirflow air = AirflowOfLine(s, j);
    if (!air.ok) return PdcOutcome::Failed;
    const float q = float(air.q);
    float v = 0, pdc = 0;
    if (code == QLatin1String("FCA")) {
        // Here h is a diameter in millimetres, so dividing by 2000 gives the radius in metres. One
        // piece of 400 at 904.8 m³/h has 0.1257 m² and gives about 2 m/s.
        const float radius = float(r.h) / 2000.0f;
        const float a = float(r.qty) * std::numbers::pi_v<float> * radius * radius * 3600.0f;
        v = a > 0.0f ? q / a : 0.0f;
    } else if (filter) {
        // The pieces share the flow: two of 500 x 500 offer 0.5 m², so 3600 m³/h passes at 2 m/s.
        const float a = (float(r.h) / 1000.0f) * float(r.qty) * (float(r.l) / 1000.0f) * 3600.0f;
        v = a > 0.0f ? q / a : 0.0f;
    } else {
        v = rectangle(q, r.h, r.l);
    }
    if (!law(r, v, pdc)) return PdcOutcome::Failed;
    auto ct = [&](float flow, float vel, float drop) {
        MyCT c;
        c.DimIntCT = g(r.h) + QStringLiteral(" x ") + g(r.l) + QStringLiteral(" mm");
        c.DimExtCT = r.dimExt + QStringLiteral(" mm");
        c.debitCT = floatToStrFixed(flow, 5, 0);
        c.VitesseCT = floatToStrFixed(vel, 5, 2);
        c.PDCCT = floatToStrFixed(drop, 4, 0);
        return c;
    };
    if (filter) {
        MyEU e;
        e.ClasseEU = code;
        e.TypeEU = code == QLatin1String("G4") ? texts.g4 : code == QLatin1String("F7") ? texts.f7 : QStringLiteral("CAMCARB 2600");
        e.MarqueEU = QStringLiteral("Camfil");
        e.DimEU = code == QLatin1String("FCA") ? g(r.h) + QStringLiteral(" (dia.) x ") + g(r.p) + QStringLiteral(" (L) mm")
                                               : g(r.h) + QStringLiteral(" x ") + g(r.l) + QStringLiteral(" x ") + g(r.p) + QStringLiteral(" mm");
        e.qteEU = QString::number(r.qty);
        e.debitEU = floatToStrFixed(q, 5, 0);
        e.VitesseEU = floatToStrFixed(v, 5, 2);
        e.PDCEU = floatToStrFixed(pdc, 4, 0);
        s.Filtres[size_t(j)] = e;
    } else if (code == QLatin1String("MK3")) {
        // Both sides: the supply side with the supply airflow, the extract side with the extract airflow.
        double qs = 0;
        if (!supply(s, qs)) return PdcOutcome::Failed;
        const float vs = rectangle(float(qs), r.h, r.l), ve = rectangle(float(s.DebitExtraction), r.h, r.l);
        float ps = 0, pe = 0;
        // Both sides are computed before either is stored, so an extract airflow of 0 fails the
        // whole line and leaves no half-filled result.
        if (!law(r, vs, ps) || !law(r, ve, pe)) return PdcOutcome::Failed;
        s.Clapets[size_t(j)] = ct(float(qs), vs, ps);
        s.ClapetsMK3[size_t(j)] = ct(float(s.DebitExtraction), ve, pe);
        line.pdc = floatToStrFixed(ps, 6, 0);
        line.pdcmk3 = floatToStrFixed(pe, 6, 0);
        return PdcOutcome::Done;
    } else if (damper) {
        (code == QLatin1String("CT") ? s.Clapets : s.ClapetsMK2)[size_t(j)] = ct(q, v, pdc);
    } else if (gd) {
        MyGD d;
        d.GDQty = QString::number(r.qty);
        d.GDDebit = floatToStrFixed(q, 5, 0);
        d.GDDim = r.dimExt;
        d.GDVitesse = floatToStrFixed(v, 5, 2);
        d.GDPDC = floatToStrFixed(pdc, 4, 0);
        s.SilencieuxGD[size_t(j)] = d;
    } else if (kw) {
        MyKW& k = s.Resistances[size_t(j)];
        // An empty inlet temperature becomes -10 and is kept in the state, so later reads see it
        // too.
        if (k.KWTin.isEmpty()) k.KWTin = QStringLiteral("-10");
        double tin = 0;
        if (!tryStrToFloat(k.KWTin, tin)) return PdcOutcome::Failed;
        k.KWTotal = r.kwText + QStringLiteral(" kW");
        k.KWEtage = r.txt1;
        k.KWAlim = r.txt2;
        k.KWDim = g(r.h) + QStringLiteral(" x ") + g(r.l);
        k.KWID = r.idsing;
        k.KWVitesse = floatToStrFixed(v, 5, 2);
        k.KWPDC = floatToStrFixed(pdc, 4, 0);
        s.TinKW = float(tin);
        // q is above zero here, since law has refused a zero speed. With 10 kW, 1000 m³/h and -10
        // at the inlet: 8600 / 290 - 10 = 19.7.
        const float tout = 860.0f * r.kw / (0.29f * q) + s.TinKW;
        // The outlet is capped at 50 and the power reduced to what reaches it. 30 kW in the same
        // case would give 79, so the texts become "Max.50" and 60 × 290 / 860 = 20.2.
        if (tout >= 50.0f) {
            k.KWTout = QStringLiteral("Max.50");
            k.KWUtil = floatToStrFixed((50.0f - s.TinKW) * 0.29f * q / 860.0f, 4, 1);
        } else {
            k.KWTout = floatToStrFixed(tout, 3, 1);
            k.KWUtil = floatToStrFixed(r.kw, 4, 0);
        }
        s.LigneKW = j;
    }
    (air.extract ? line.pdcmk3 : line.pdc) = floatToStrFixed(pdc, 6, 0);
    return PdcOutcome::Done;
}

FanLineDuty FanDutyOfLine(const ComposerState& s, int j) {
    int mk3 = 0;
    const int n = std::min(s.NbLignes, kMaxLignes);
    for (int k = 1; k <= n; ++k)
        if (s.Lignes[size_t(k)].sing == QLatin1String("MK3")) mk3 = k;
    FanLineDuty d;
    d.afterMk3 = mk3 > 0 && j > mk3;
    d.airflow = d.afterMk3 ? QString::number(s.DebitExtraction) : s.DebitPulsion;
    double sum = 0;
    const int from = d.afterMk3 ? mk3 : 1, to = d.afterMk3 || mk3 == 0 ? n : mk3;
    for (int k = from; k <= to; ++k) {
        const QString& t = d.afterMk3 ? s.Lignes[size_t(k)].pdcmk3 : s.Lignes[size_t(k)].pdc;
        double v = 0;
        // Lines with no drop or an unreadable one add nothing. The texts are already whole
        // numbers, so 40.4 and 30.4 add up to 70, not 71.
        if (!t.isEmpty() && tryStrToFloat(t, v)) sum += v;
    }
    d.pdcInt = floatToStrFixed(sum, 8, 0);
    return d;
}

} // namespace kv::composer
