#include "FanEvaluation.h"

#include "CurveReadOff.h"
#include "FanSteps.h"
#include "FanMessages.h"
#include "KvNumber.h"

#include <cmath>

namespace kv {

namespace {

QString fmt(double value, int precision, int digits)
{
    return floatToStrFixed(value, precision, digits);
}

// Value of a record text (the record holds its numbers as texts); 0 when empty.
double val(const QString& text)
{
    double v = 0.0;
    return tryStrToFloat(text, v) ? v : 0.0;
}

QString intText(double v)
{
    return intToStr(static_cast<long long>(std::trunc(v)));
}

// The air-handling units' fits: the spline with their end conditions.
bool fitCurve(PlotArray& in, int n, PlotArray& out)
{
    return fansteps::FitCurve(in, n, out, NbrePoints, &Spline);
}

template <std::size_t N>
int leadingPoints(const std::array<QString, N>& xs, const std::array<QString, N>& ys, PlotArray& out)
{
    return fansteps::LeadingPoints(xs, ys, out);
}

// Their chart box: 200 x 250 pixels, margins 35 across and 25 up and down.
const fansteps::ChartBox kChartBox{200, 250, MargeHorizontale, MargeVerticale};

} // namespace

float FanEvaluation::IntersectionDroites(float x1, float y1, float x2, float y2,
                                         float x3, float y3, float x4, float y4)
{
    return fansteps::IntersectionDroites(x1, y1, x2, y2, x3, y3, x4, y4);
}

FanEvaluationResult FanEvaluation::RemplirDatas(const FanCatalogue& cat, const FanDuty& duty,
                                                const FanEvaluationOptions& options)
{
    FanEvaluationResult r;
    TZEK_fans& d = r.donnees;
    FanNumbers& nb = r.numbers;
    const FanEcmRow& f = cat.fan;

    // Step 2: the fan row.
    for (int i = 0; i < 15; ++i) {
        d.donnees[i] = f.M3H[i];
        d.donnees[15 + i] = f.PSTAT[i];
        d.donnees[30 + i] = f.RPM[i];
        d.donnees[45 + i] = f.WATT[i];
    }
    d.idventilo = cat.idventilo;
    d.idmapping = f.CODEID;
    d.nom = f.LIBELLE;
    d.moteur = f.MOTEUR;
    d.test = f.TEST;
    d.sect_h = f.SECT_H;
    d.sect_l = f.SECT_L;
    d.ad = f.TYPEAD;
    d.blades = f.BLADES;
    d.plagemin = f.PLAGEMIN;
    d.plagemax = f.PLAGEMAX;
    d.graphmin = f.GRAPHMIN;
    d.graphmax = f.GRAPHMAX;
    const double k = options.twinFans ? 2.0 : 1.0;
    if (options.twinFans) {
        // The chart range of both fans together.
        for (QString* g : {&d.graphmin, &d.graphmax}) {
            double v = 0;
            if (tryStrToFloat(*g, v))
                *g = intText(2.0 * v);
        }
    }
    d.calib_prot = f.CALIB_PROT;
    d.TensionAlim = f.TENSION;

    // Step 1: the external pressure.
    const QString pdcExt = duty.pdcExt.trimmed().isEmpty() ? QStringLiteral("0") : duty.pdcExt;
    d.pa_A = pdcExt;
    MyFan& fan = r.fanDetail;
    fan.id = d.idventilo;
    fan.modelefan = d.nom;
    fan.nbrefan = QStringLiteral("1");
    fan.debitfan = duty.debit;
    fan.PstatIntFan = duty.pdcInt;
    fan.PstatExtFan = pdcExt;

    // Every result of the operating point back to "0", and no figures shown or stored.
    auto fail = [&](const char* key) -> FanEvaluationResult {
        for (QString* s : {&d.m3h_A, &d.pa_A, &d.m3h_B, &d.pa_B, &d.m3h_C, &d.pa_C, &d.watt_A,
                           &d.watt_B, &d.watt_C, &d.cosphi, &d.amp, &d.rpmA, &d.rpmB, &d.rpmC,
                           &d.NstatMot_A, &d.NstatMot_B, &d.NstatFan, &d.NTotFan})
            *s = QStringLiteral("0");
        if (d.padispo.isEmpty())
            d.padispo = QStringLiteral("0");
        r.feasible = false;
        r.failureKey = QString::fromLatin1(key);
        r.display = FanDisplay{};
        const FanNumbers kept{nb.Q, 0, 0, nb.pdcInt, nb.paTot, nb.padyn, nb.xmax, nb.ymax};
        nb = kept;
        r.sound = FanSoundPower{};
        return r;
    };

    double Q = 0, paA = 0, pdcInt = 0;
    if (!tryStrToFloat(duty.debit, Q) || !tryStrToFloat(pdcExt, paA) || !tryStrToFloat(duty.pdcInt, pdcInt))
        return fail(TxtFanInputNotNumber);
    nb.Q = Q;
    nb.pdcInt = pdcInt;

    // Step 3: airflow at A.
    d.m3h_A = Q == 0.0 ? QStringLiteral("1") : duty.debit;
    const double m3hA = val(d.m3h_A);

    // Step 4: pressures.
    d.pdc_int = duty.pdcInt;
    d.pa_tot = paA + pdcInt <= 0.0 ? QStringLiteral("1") : fmt(paA + pdcInt, 8, 0);
    const double paTot = val(d.pa_tot);
    nb.paTot = paTot;

    // Step 5: dynamic pressure at the fan outlet.
    double sectH = 0, sectL = 0;
    if (!tryStrToFloat(f.SECT_H, sectH) || !tryStrToFloat(f.SECT_L, sectL) || !(sectH > 0) || !(sectL > 0))
        return fail(TxtFanCatalogueIncomplete);
    const int outlets = (options.dpDoubleOutlet && d.nom.startsWith(QLatin1String("DP")) ? 2 : 1)
                        * (options.twinFans ? 2 : 1);
    d.padyn = fmt(*fansteps::DynamicPressureOf(m3hA, sectH, sectL, outlets), 5, 0);
    const double padyn = val(d.padyn);
    nb.padyn = padyn;

    // Step 6: the three catalogue curves.
    d.nM3HPA = leadingPoints(f.M3H, f.PSTAT, d.splineM3HPAIn);
    d.nM3HRPM = leadingPoints(f.M3H, f.RPM, d.splineM3HRPMIn);
    d.nM3HW = leadingPoints(f.M3H, f.WATT, d.splineM3HWIn);
    if (options.twinFans) {
        // Both fans together: twice the airflow and the power at the same pressure.
        for (int i = 0; i < d.nM3HPA; ++i)
            d.splineM3HPAIn[i].x *= k;
        for (int i = 0; i < d.nM3HRPM; ++i)
            d.splineM3HRPMIn[i].x *= k;
        for (int i = 0; i < d.nM3HW; ++i) {
            d.splineM3HWIn[i].x *= k;
            d.splineM3HWIn[i].y *= k;
        }
    }
    if (!fitCurve(d.splineM3HPAIn, d.nM3HPA, d.splineM3HPAOut)
        || !fitCurve(d.splineM3HRPMIn, d.nM3HRPM, d.splineM3HRPMOut)
        || !fitCurve(d.splineM3HWIn, d.nM3HW, d.splineM3HWOut))
        return fail(TxtFanCatalogueIncomplete);
    d.nFanOut = NbrePoints;
    const PlotArray& fanOut = d.splineM3HPAOut;

    // Step 7: scale values.
    const fansteps::Bounds bounds = fansteps::CurveBounds(fanOut, NbrePoints, fansteps::BoundRule::Running);
    const float xmax = bounds.xmax, ymax = bounds.ymax;
    nb.xmax = xmax;
    nb.ymax = ymax;

    // Step 8: the working point lies within the fan's curve.
    if (!(m3hA <= xmax && paTot <= ymax && m3hA > fanOut[0].x))
        return fail(TxtFanPointUnreachable);

    // Step 9: reference scale of the chart box.
    const fansteps::Scales scales = fansteps::ChartScales(kChartBox, xmax, ymax);

    // Step 10: system curve through A, up to the top of the reference pressure axis.
    d.nCourbeSyst = fansteps::SystemCurve(m3hA, paTot, ymax, kChartBox, scales, d.courbesystIn, d.courbesystOut,
                                          NbrePoints, &Spline);
    d.nSystOut = NbrePoints;

    // Step 11: crossing C of the system curve and the fan curve; a later system
    // segment with a crossing replaces an earlier one.
    const std::optional<float> X = fansteps::OperatingPoint(d.courbesystOut, fanOut, NbrePoints);
    if (!X)
        return fail(TxtFanPointUnreachable);
    d.m3h_C = fmt(*X, 4, 0);
    d.pa_C = fmt(ReadOffCurve(fanOut, NbrePoints, *X), 4, 0);
    const double m3hC = val(d.m3h_C);

    // Step 13: point B and the available pressure.
    const float pB = ReadOffCurve(fanOut, NbrePoints, m3hA);
    d.padispo = fmt(pB - paTot, 5, 0);
    d.m3h_B = d.m3h_A;
    d.pa_B = fmt(pB, 5, 0);
    const double m3hB = val(d.m3h_B);

    // Steps 14 and 15: speeds at C and A (fan law along the system curve), and at B.
    if (m3hC == 0.0 || m3hB == 0.0)
        return fail(TxtFanPointUnreachable);
    const fansteps::Speeds speeds = fansteps::FanSpeeds(d.splineM3HRPMOut, NbrePoints, m3hA, m3hB, m3hC);
    d.rpmC = intText(speeds.rpmC);
    d.rpmA = intText(speeds.rpmA);
    d.rpmB = intText(speeds.rpmB);
    nb.speedC = speeds.nC;

    // Step 16: powers at C and B.
    d.watt_C = fmt(ReadOffCurve(d.splineM3HWOut, NbrePoints, m3hC), 5, 0);
    d.watt_B = fmt(ReadOffCurve(d.splineM3HWOut, NbrePoints, m3hB), 5, 0);

    // Step 17: motor efficiency against speed.
    if (!cat.motor)
        return fail(TxtFanCatalogueIncomplete);
    PlotArray effOut{};
    int nEffOut = NbrePoints;
    if (options.motorPairsAsListed) {
        // The pairs as they stand: no fit, no sorting.
        nEffOut = leadingPoints(cat.motor->RPM, cat.motor->N, effOut);
        if (nEffOut < 1)
            return fail(TxtFanCatalogueIncomplete);
    } else if (!fansteps::MotorEfficiencyCurve(*cat.motor, effOut, NbrePoints, &Spline)) {
        return fail(TxtFanCatalogueIncomplete);
    }

    // Step 18: motor efficiency at C.
    const double rpmC = val(d.rpmC);
    if (rpmC == 0.0)
        return fail(TxtFanPointUnreachable);
    const float effC = ReadOffCurve(effOut, nEffOut, rpmC);
    if (effC == 0.0f)
        return fail(TxtFanCatalogueIncomplete);
    d.NstatMot_C = fmt(effC, 6, 1);

    // Step 19: power at A from C by the fan laws and the motor efficiencies.
    const double rpmA = val(d.rpmA);
    const float effA = ReadOffCurve(effOut, nEffOut, rpmA);
    if (effA == 0.0f)
        return fail(TxtFanCatalogueIncomplete);
    d.NstatMot_A = fmt(effA, 6, 1);
    {
        const double nA = rpmA == 0.0 ? 1.0 : rpmA;
        const double nCi = rpmC == 0.0 ? 1.0 : rpmC;
        d.watt_A = fmt(fansteps::PowerAtA(val(d.watt_C), nA, nCi, effC, effA), 5, 0);
        if (options.wattAAtLeastOne && val(d.watt_A) == 0.0)
            d.watt_A = QStringLiteral("1");
        if (options.lowPowerCorrection) {
            const double w = val(d.watt_A);
            if (options.modele.contains(QLatin1String("1000")) && w <= 100.0)
                d.watt_A = fmt(w + (7.0 - 0.06 * w), 5, 0);
        }
    }

    // Step 20: motor efficiency at B.
    const double rpmB = val(d.rpmB);
    if (rpmB == 0.0)
        return fail(TxtFanPointUnreachable);
    const float effB = ReadOffCurve(effOut, nEffOut, rpmB);
    d.NstatMot_B = fmt(effB, 6, 1);

    // Step 21: power factor table, read directly.
    PlotArray cosPts{};
    const int nCos = options.unitPowerFactor ? 0 : fansteps::PowerFactorPolyline(cat.cosPhi, cosPts);
    if (!options.unitPowerFactor && nCos < 2)
        return fail(TxtFanCatalogueIncomplete);
    for (int i = 0; i < nCos; ++i)
        cosPts[i].x *= k;

    // Step 22: electrical data at the working point (A when reached, else B).
    const bool atA = val(d.padispo) >= 0.0;
    const double P = val(atA ? d.watt_A : d.watt_B);
    const double Qw = atA ? m3hA : m3hB;
    const double pw = atA ? paTot : val(d.pa_B);
    if (!(P > 0.0))
        return fail(TxtFanCatalogueIncomplete);
    d.cosphi = options.unitPowerFactor ? QStringLiteral("100") : fmt(ReadOffCurve(cosPts, nCos, P), 6, 2);
    const double cosphi = val(d.cosphi);
    if (!(cosphi > 0.0))
        return fail(TxtFanCatalogueIncomplete);
    d.amp = fmt(fansteps::Current(P, cosphi, d.TensionAlim), 6, 2);
    d.NstatFan = fmt(fansteps::Efficiency(pw, Qw, P), 6, 1);
    d.NTotFan = fmt(fansteps::Efficiency(padyn + pw, Qw, P), 6, 1);

    // Step 23: the labels and the working record.
    FanDisplay& ds = r.display;
    ds.debit = d.m3h_A;
    ds.nom = options.twinFans ? QStringLiteral("2 x ") + d.nom : d.nom;
    ds.idventilo = d.idventilo;
    ds.pdcInt = d.pdc_int;
    ds.padyn = d.padyn;
    ds.padispo = d.padispo;
    ds.suffix = atA ? QStringLiteral(" (A)") : QStringLiteral(" (B)");
    ds.rpm = atA ? d.rpmA : d.rpmB;
    ds.watt = atA ? d.watt_A : d.watt_B;
    ds.nstatMot = atA ? d.NstatMot_A : d.NstatMot_B;
    ds.amp = d.amp;
    ds.nTotFan = d.NTotFan;
    if (options.voltageAsCurrent)
        ds.voltage = d.TensionAlim == QLatin1String("230 V") ? QStringLiteral("230") : QStringLiteral("3 x 400");
    else
        ds.voltage = d.TensionAlim == QLatin1String("400 V") ? QStringLiteral("3 x 400") : QStringLiteral("230");
    ds.voltUnit = QStringLiteral("V");
    // A duty airflow of 0 was computed as 1 m3/h: the specific fan power uses that.
    const double sfpFlow = Q == 0.0 ? m3hA : Q;
    ds.sfp = fmt(val(d.watt_A) * 3.6 / sfpFlow, 4, 2);

    fan.id = d.idventilo;
    fan.modelefan = ds.nom;
    fan.debitfan = ds.debit;
    fan.PstatIntFan = ds.pdcInt;
    fan.PstatDispoFan = ds.padispo;
    fan.RPMFan = ds.rpm;
    fan.KWFan = ds.watt;
    fan.AMPFan = ds.amp;
    fan.VoltFan = ds.voltage;

    nb.m3hA = m3hA;
    nb.paA = paA;
    nb.m3hB = m3hB;
    nb.paB = val(d.pa_B);
    nb.padispo = val(d.padispo);
    nb.m3hC = m3hC;
    nb.paC = val(d.pa_C);
    nb.rpmA = rpmA;
    nb.rpmB = rpmB;
    nb.rpmC = rpmC;
    nb.wattA = val(d.watt_A);
    nb.wattB = val(d.watt_B);
    nb.wattC = val(d.watt_C);
    nb.effA = effA;
    nb.effB = effB;
    nb.effC = effC;
    nb.cosphi = cosphi;
    nb.amp = val(d.amp);
    nb.nstatFan = val(d.NstatFan);
    nb.ntotFan = val(d.NTotFan);
    nb.sfp = val(ds.sfp);
    nb.atA = atA;

    r.feasible = true;
    // Step 24: the fan's sound power at the operating point.
    r.sound = CalculSonVentilo(d, cat.ad, options.twinFans ? 2 : 1);
    return r;
}

ExternalPressureCheck FanEvaluation::CheckExternalPressure(const FanCatalogue& cat, const FanDuty& duty,
                                                           const FanEvaluationOptions& options)
{
    ExternalPressureCheck c;
    const QString typed = duty.pdcExt.trimmed().isEmpty() ? QStringLiteral("0") : duty.pdcExt;
    c.valid = tryStrToFloat(typed, c.pressure);
    c.atZero = RemplirDatas(cat, FanDuty{duty.debit, duty.pdcInt, QStringLiteral("0")}, options);
    c.feasibleAtZero = c.atZero.feasible;
    c.available = c.atZero.feasible ? val(c.atZero.donnees.padispo) : 0.0;
    c.tooHigh = c.valid && c.feasibleAtZero && c.pressure > c.available;
    return c;
}

} // namespace kv
