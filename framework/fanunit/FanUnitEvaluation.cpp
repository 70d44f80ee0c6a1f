#include "FanUnitEvaluation.h"

#include <CurveReadOff.h>
#include <FanSteps.h>
#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv::fanunit {

namespace {

using fansteps::SplineFn;
const SplineFn kSpline = &natural::Spline;
const fansteps::ChartBox kBox{200, 250, MargeH, MargeV};

// text(p, d): fixed notation, d decimals, at most p significant digits.
QString text(double v, int p, int d)
{
    return floatToStrFixed(v, p, d);
}

// A record text as a number; 0 when empty or not a number (the evaluation's own texts).
double val(const QString& t)
{
    double v = 0;
    return tryStrToFloat(t, v) ? v : 0.0;
}

QString whole(double v)
{
    return intToStr(static_cast<long long>(std::trunc(v)));
}

// A catalogue text that must be a number: missing or not a number marks the unit.
struct Reader {
    bool bad = false;
    double operator()(const QString& t)
    {
        double v = 0;
        if (!tryStrToFloat(t, v)) {
            bad = true;
            return 0;
        }
        return v;
    }
};

bool present(const QString& t) { return !t.trimmed().isEmpty(); }

template <class Row>
void fillRange(const FanUnitProfile& profile, const FanUnitRow& u, FanCandidateBase& r)
{
    r.kev = u.LIBELLE;
    r.taille = profile.sizeCode(u.LIBELLE);
    r.poids = u.POIDS;
    r.delaimin = u.DELAImin;
    r.pv = u.PV;
    r.EBid = u.EB;
    r.codeid = u.CODEID;
}

// Internal pressure drop from the unit's coefficients; a text that does not convert marks the unit.
void fillPdcInt(const FanUnitRow& u, double q, FanCandidateBase& r)
{
    double A = 0, B = 0;
    if (present(u.PDC_A) && present(u.PDC_B)) {
        Reader rd;
        A = rd(u.PDC_A);
        B = rd(u.PDC_B);
        if (rd.bad)
            r.badCatalogueText = true;
    }
    r.pdc_int = text(InternalPressureDrop(A, B, q), 5, 0);
}

// Steps shared by both fan kinds up to point B. Returns feasibility.
template <class Row>
bool toPointB(const FanUnitProfile& profile, FanCandidateBase& r, const Row& f, const Duty& duty,
              bool firstPointRule, fansteps::BoundRule bounds, bool& noCrossing)
{
    noCrossing = false;
    r.m3h_A = duty.airflow.trimmed() == QLatin1String("0") ? QStringLiteral("1") : duty.airflow;
    r.pa_A = duty.pressure.trimmed() == QLatin1String("0") ? QStringLiteral("1") : duty.pressure;
    double m3hA = 0, paA = 0;
    const bool dutyOk = tryStrToFloat(r.m3h_A, m3hA) && tryStrToFloat(r.pa_A, paA);
    r.pa_tot = text(paA + val(r.pdc_int), 6, 0);
    const double paTot = val(r.pa_tot);

    const int nPa = fansteps::LeadingPoints(f.M3H, f.PSTAT, r.splineM3HPAIn);
    const int nRpm = fansteps::LeadingPoints(f.M3H, f.RPM, r.splineM3HRPMIn);
    const int nW = fansteps::LeadingPoints(f.M3H, f.WATT, r.splineM3HWIn);
    if (nPa < 0 || nRpm < 0 || nW < 0)
        r.badCatalogueText = true;
    // The curves are fitted with or without a duty (a list without one shows them alone).
    bool feasible = !r.badCatalogueText;
    feasible = feasible && fansteps::FitCurve(r.splineM3HPAIn, nPa, r.splineM3HPAOut, NbrePoints, kSpline)
               && fansteps::FitCurve(r.splineM3HRPMIn, nRpm, r.splineM3HRPMOut, NbrePoints, kSpline)
               && fansteps::FitCurve(r.splineM3HWIn, nW, r.splineM3HWOut, NbrePoints, kSpline);
    if (!feasible || !dutyOk)
        return false;
    const PlotArray& fan = r.splineM3HPAOut;
    const fansteps::Bounds b = fansteps::CurveBounds(fan, NbrePoints, bounds);
    feasible = m3hA <= b.xmax && paTot <= b.ymax && paTot > 0 && m3hA > 0;
    if (firstPointRule)
        feasible = feasible && m3hA > fan[0].x;
    if (!feasible)
        return false;
    if (profile.systemCurveToBounds) {
        r.nCourbeSyst = fansteps::SystemCurveToBounds(m3hA, paTot, b.xmax, b.ymax, r.courbesystIn, r.courbesystOut,
                                                      NbrePoints, kSpline);
    } else {
        const fansteps::Scales sc = fansteps::ChartScales(kBox, b.xmax, b.ymax);
        r.nCourbeSyst = fansteps::SystemCurve(m3hA, paTot, b.ymax, kBox, sc, r.courbesystIn, r.courbesystOut,
                                              NbrePoints, kSpline);
    }
    const std::optional<float> X = fansteps::OperatingPoint(r.courbesystOut, fan, NbrePoints);
    if (!X) {
        noCrossing = true;
        return false;
    }
    r.m3h_C = text(*X, 4, 0);
    r.pa_C = text(ReadOffCurve(fan, NbrePoints, *X), 4, 0);
    const float pB = ReadOffCurve(fan, NbrePoints, m3hA);
    r.padispo = text(pB - paTot, 5, 0);
    r.m3h_B = r.m3h_A;
    r.pa_B = text(pB, 5, 0);
    return true;
}

// Speeds at C, A and B (step 13). Returns feasibility.
bool speeds(FanCandidateBase& r)
{
    const double m3hC = val(r.m3h_C), m3hA = val(r.m3h_A), m3hB = val(r.m3h_B);
    if (m3hC == 0 || m3hB == 0)
        return false;
    const fansteps::Speeds s = fansteps::FanSpeeds(r.splineM3HRPMOut, NbrePoints, m3hA, m3hB, m3hC);
    r.rpmC = whole(s.rpmC);
    r.rpmA = whole(s.rpmA);
    r.rpmB = whole(s.rpmB);
    return true;
}

void resetCommon(FanCandidateBase& r)
{
    for (QString* s : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_B, &r.cosphi, &r.rpmA,
                       &r.rpmB, &r.rpmC, &r.NstatFan, &r.NTotFan})
        *s = QStringLiteral("0");
    if (r.padispo.isEmpty())
        r.padispo = QStringLiteral("0");
    if (r.padyn.isEmpty())
        r.padyn = QStringLiteral("0");
}

void resetEc(TECM_fans& r)
{
    resetCommon(r);
    for (QString* s : {&r.watt_A, &r.watt_C, &r.amp, &r.NstatMot_A, &r.NstatMot_B, &r.NAerStat_A, &r.NAerTot_A,
                       &r.NAerStat_B, &r.NAerTot_B})
        *s = QStringLiteral("0");
    if (r.NstatMot_C.isEmpty())
        r.NstatMot_C = QStringLiteral("0");
}

void resetAc(ZOR_fans& r)
{
    resetCommon(r);
    r.ecart = QStringLiteral("999999");
    for (QString* s : {&r.amp_B, &r.tension, &r.frequence, &r.poles})
        *s = QStringLiteral("0");
    r.tri = false;
}

// The catalogue texts an AC record carries from its fan row.
void copyAcRow(ZOR_fans& r, const FanAcRow& f)
{
    for (int i = 0; i < 15; ++i) {
        r.donnees[size_t(i)] = f.M3H[size_t(i)];
        r.donnees[size_t(15 + i)] = f.PSTAT[size_t(i)];
        r.donnees[size_t(30 + i)] = f.RPM[size_t(i)];
        r.donnees[size_t(45 + i)] = f.WATT[size_t(i)];
        r.donnees[size_t(60 + i)] = f.AMP[size_t(i)];
    }
    r.id = f.CODEID;
    r.nom = f.LIBELLE;
    r.test = f.TEST;
    r.sect_h = f.SECT_H;
    r.sect_l = f.SECT_L;
    r.ad = f.TYPEAD;
    r.blades = f.BLADES;
    r.BMG = f.BMG;
    r.poles = f.POLES;
    r.tri = f.TRI;
    r.tension = f.TENSION.left(3);
    r.frequence = f.FREQUENCE;
    r.speed = f.SPEED;
    r.capa = f.CONDENS;
    r.pamin = f.PAMIN;
    r.pamax = f.PAMAX;
    r.tmin = f.TMIN;
    r.tmax = f.TMAX;
}

bool usable(const TECM_fans& r) { return r.NTotFan != QLatin1String("0"); }

} // namespace

QString FanUnitProfile::sizeCode(const QString& unitName) const
{
    QString code;
    for (const auto& [contained, c] : sizeCodes)
        if (unitName.contains(contained))
            code = c;
    return code;
}

std::pair<QString, QString> FanUnitProfile::pdcColumnsOf(const QString& configuration) const
{
    for (const auto& [config, columns] : pdcColumns)
        if (config == configuration)
            return columns;
    return {QStringLiteral("PDC_A"), QStringLiteral("PDC_B")};
}

int FanUnitProfile::outletMultiple(const QString& fanName) const
{
    for (const auto& [prefix, multiple] : outletMultiples)
        if (fanName.startsWith(prefix))
            return multiple;
    return 1;
}

int FanUnitProfile::airflowLimitLs() const
{
    return static_cast<int>(roundHalfEven(airflowLimit / 3.6));
}

QString EcVoltageText(const QString& tensionAlim)
{
    return tensionAlim == QLatin1String("230 V") ? QStringLiteral("230") : QStringLiteral("3 x 400");
}

double InternalPressureDrop(double A, double B, double q)
{
    if (A == 0 || B == 0)
        return 0;
    const double flow = q > 0 ? q : 1.0;
    const double v = A * std::exp(B * std::log(flow));
    return std::isfinite(v) ? v : 0.0;
}

TECM_fans EvaluateEc(const FanUnitProfile& profile, const UnitInput<FanEcmRow>& in, const EcTables& tables,
                     const Duty& duty)
{
    TECM_fans r;
    fillRange<FanEcmRow>(profile, in.unit, r);
    const double q = val(duty.airflow);
    fillPdcInt(in.unit, q, r);
    bool feasible = in.fan.has_value();
    if (in.fan) {
        const FanEcmRow& f = *in.fan;
        for (int i = 0; i < 15; ++i) {
            r.donnees[size_t(i)] = f.M3H[size_t(i)];
            r.donnees[size_t(15 + i)] = f.PSTAT[size_t(i)];
            r.donnees[size_t(30 + i)] = f.RPM[size_t(i)];
            r.donnees[size_t(45 + i)] = f.WATT[size_t(i)];
            r.donnees[size_t(60 + i)] = f.AMP[size_t(i)];
        }
        r.id = f.CODEID;
        r.nom = f.LIBELLE;
        r.moteur = f.MOTEUR;
        r.tension = f.TENSION.left(3);
        r.frequence = f.FREQUENCE;
        r.pamin = f.PAMIN;
        r.pamax = f.PAMAX;
        r.tmin = f.TMIN;
        r.tmoy = f.TMOY;
        r.tmax = f.TMAX;
        r.motor = f.MOTOR;
        r.ipclass = f.IPCLASS;
        r.thclass = f.THCLASS;
        r.conformity = f.CONFORMITY;
        r.amin = f.AMIN;
        r.amoy = f.AMOY;
        r.amax = f.AMAX;
        r.wmin = f.WMIN;
        r.wmoy = f.WMOY;
        r.wmax = f.WMAX;
        r.test = f.TEST;
        r.sect_h = f.SECT_H;
        r.sect_l = f.SECT_L;
        r.ad = f.TYPEAD;
        r.blades = f.BLADES;
        r.BMG = f.BMG;
        r.plagemin = f.PLAGEMIN;
        r.plagemax = f.PLAGEMAX;
        r.graphmin = f.GRAPHMIN;
        r.graphmax = f.GRAPHMAX;
        r.calib_prot = f.CALIB_PROT;
        r.TensionAlim = f.TENSION;

        // Dynamic pressure at the outlet (the duty airflow as in m3h_A).
        // No outlet section: no dynamic pressure, the fan is unusable (not a text fault).
        Reader rd;
        const double sectH = present(f.SECT_H) ? rd(f.SECT_H) : 0, sectL = present(f.SECT_L) ? rd(f.SECT_L) : 0;
        const double m3hA = duty.airflow.trimmed() == QLatin1String("0") ? 1.0 : val(duty.airflow);
        const auto pd = rd.bad ? std::nullopt
                               : fansteps::DynamicPressureOf(m3hA, sectH, sectL, profile.outletMultiple(f.LIBELLE));
        if (rd.bad)
            r.badCatalogueText = true;
        r.padyn = pd ? text(*pd, 5, 0) : QStringLiteral("0");
        feasible = pd.has_value();
        bool noCrossing = false;
        feasible = toPointB(profile, r, f, duty, true, profile.ecBounds, noCrossing) && feasible;
        // The current curve, when the catalogue has one (carried for the detail form).
        const int nAmp = fansteps::LeadingPoints(f.M3H, f.AMP, r.splineM3HAIn);
        if (nAmp < 0)
            r.badCatalogueText = true;
        else if (nAmp >= 2)
            fansteps::FitCurve(r.splineM3HAIn, nAmp, r.splineM3HAOut, NbrePoints, kSpline);
        feasible = feasible && speeds(r);
        // Powers on the curve at C and B.
        double wattC = 0, wattB = 0;
        if (feasible) {
            r.watt_C = text(ReadOffCurve(r.splineM3HWOut, NbrePoints, val(r.m3h_C)), 5, 0);
            r.watt_B = text(ReadOffCurve(r.splineM3HWOut, NbrePoints, val(r.m3h_B)), 5, 0);
            wattC = val(r.watt_C);
            wattB = val(r.watt_B);
        }
        // Motor efficiency against speed.
        PlotArray effOut{};
        if (feasible) {
            const auto m = tables.motors.find(r.moteur);
            feasible = m != tables.motors.end();
            if (feasible)
                feasible = fansteps::MotorEfficiencyCurve(m->second, effOut, NbrePoints, kSpline, &r.badCatalogueText);
        }
        const double rpmA = val(r.rpmA), rpmB = val(r.rpmB), rpmC = val(r.rpmC);
        float effC = 0, effA = 0;
        if (feasible) {
            effC = ReadOffCurve(effOut, NbrePoints, rpmC);
            effA = ReadOffCurve(effOut, NbrePoints, rpmA);
            // A motor efficiency of 0 or above 100 % gives no power figure.
            feasible = rpmC != 0 && effC > 0 && effC <= 100 && effA > 0 && effA <= 100;
        }
        if (feasible) {
            r.NstatMot_C = text(effC, 6, 1);
            r.NstatMot_A = text(effA, 6, 1);
            r.watt_A = text(fansteps::PowerAtA(wattC, rpmA, rpmC, effC, effA), 5, 0);
            if (r.watt_A == QLatin1String("0"))
                r.watt_A = QStringLiteral("1");
            feasible = rpmB != 0;
        }
        if (feasible)
            r.NstatMot_B = text(ReadOffCurve(effOut, NbrePoints, rpmB), 6, 1);
        // Power factor and current at the working point: A when the fan reaches the duty, else B.
        if (feasible) {
            PlotArray cosPts{};
            const int nCos = tables.cosPhi ? fansteps::PowerFactorPolyline(*tables.cosPhi, cosPts) : 0;
            if (nCos < 0)
                r.badCatalogueText = true;
            const bool atA = val(r.padispo) >= 0;
            const double W = atA ? val(r.watt_A) : wattB;
            const double cos = nCos >= 2 ? ReadOffCurve(cosPts, nCos, W) : 0.0;
            r.cosphi = text(cos, 6, 2);
            // A power factor shown as "0,00" leaves no usable point; the current takes the
            // power factor as read off, not its rounded text.
            feasible = W > 0 && cos > 0 && val(r.cosphi) > 0;
            if (feasible) {
                r.amp = text(fansteps::Current(W, cos, r.TensionAlim), 6, 2);
                const double p = atA ? val(r.pa_tot) : val(r.pa_B);
                const double qq = atA ? val(r.m3h_A) : val(r.m3h_B);
                const double nStat = fansteps::Efficiency(p, qq, W);
                const double nTot = fansteps::Efficiency(val(r.padyn) + p, qq, W);
                r.NstatFan = text(nStat, 6, 1);
                r.NTotFan = text(nTot, 6, 1);
                // An efficiency above 100 % is no physical operating point.
                feasible = nTot > 0 && nTot <= 100 && nStat <= 100;
                // The impeller alone: the fan's efficiency over the motor's at that point.
                const double etaM = val(atA ? r.NstatMot_A : r.NstatMot_B);
                feasible = feasible && etaM > 0;
                if (feasible) {
                    (atA ? r.NAerStat_A : r.NAerStat_B) = text(val(r.NstatFan) / (etaM / 100), 6, 1);
                    (atA ? r.NAerTot_A : r.NAerTot_B) = text(val(r.NTotFan) / (etaM / 100), 6, 1);
                }
            }
        }
        if (r.badCatalogueText)
            feasible = false;
    }
    if (!feasible)
        resetEc(r);
    return r;
}

ZOR_fans EvaluateAc(const FanUnitProfile& profile, const UnitInput<FanAcRow>& in, const Duty& duty)
{
    ZOR_fans r;
    fillRange<FanAcRow>(profile, in.unit, r);
    fillPdcInt(in.unit, val(duty.airflow), r);
    bool feasible = in.fan.has_value();
    bool noCrossing = false;
    if (in.fan) {
        const FanAcRow& f = *in.fan;
        copyAcRow(r, f);
        const int nA = fansteps::LeadingPoints(f.M3H, f.AMP, r.splineM3HAIn);
        if (nA < 0 || !f.TRIknown)
            r.badCatalogueText = true;
        feasible = toPointB(profile, r, f, duty, false, profile.acBounds, noCrossing);
        feasible = feasible && fansteps::FitCurve(r.splineM3HAIn, nA, r.splineM3HAOut, NbrePoints, kSpline);
        // Dynamic pressure after point B.
        if (feasible) {
            double h = 0, l = 0;
            const bool ok = present(f.SECT_H) && present(f.SECT_L) && tryStrToFloat(f.SECT_H, h)
                            && tryStrToFloat(f.SECT_L, l);
            const auto pd = ok ? fansteps::DynamicPressure(val(r.m3h_A), h, l, f.LIBELLE.startsWith(QLatin1String("DP")))
                               : std::nullopt;
            r.padyn = pd ? text(*pd, 5, 0) : QStringLiteral("0");
            feasible = pd.has_value();
        } else {
            r.padyn = QStringLiteral("0");
        }
        feasible = feasible && speeds(r);
        if (feasible) {
            const double m3hB = val(r.m3h_B);
            r.watt_B = text(ReadOffCurve(r.splineM3HWOut, NbrePoints, m3hB), 5, 0);
            r.amp_B = text(ReadOffCurve(r.splineM3HAOut, NbrePoints, m3hB), 5, 2);
            const double W = val(r.watt_B);
            feasible = r.watt_B != QLatin1String("0") && W > 0;
            if (feasible) {
                const double pB = val(r.pa_B);
                const double nStat = fansteps::Efficiency(pB, m3hB, W);
                const double nTot = fansteps::Efficiency(pB + val(r.padyn), m3hB, W);
                r.NstatFan = text(nStat, 6, 1);
                r.NTotFan = text(nTot, 6, 1);
                feasible = nTot <= 100 && nStat <= 100;
            }
        }
        if (feasible) {
            const double dq = val(r.m3h_C) - val(r.m3h_A), dp = val(r.pa_C) - val(r.pa_tot);
            r.ecart = text(std::sqrt(dq * dq + dp * dp), 6, 1);
        }
        if (r.badCatalogueText)
            feasible = false;
    }
    if (!feasible)
        resetAc(r);
    return r;
}

namespace {

// A stable sort of large records: the order is found on their positions, then each record
// is moved once.
template <class Record, class Less>
void stableRank(std::vector<Record>& v, Less less)
{
    std::vector<size_t> order(v.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(v[a], v[b]); });
    std::vector<Record> out;
    out.reserve(v.size());
    for (size_t i : order)
        out.push_back(std::move(v[i]));
    v = std::move(out);
}

// The code a message names: the unit's, or the fan's for a fan without a unit row; with
// the profile's badCatalogueNamesFans the fan's, or the unit's for a unit without a fan row.
const QString& codeOf(const FanUnitProfile& profile, const FanCandidateBase& r)
{
    if (profile.badCatalogueNamesFans)
        return r.id.isEmpty() ? r.codeid : r.id;
    return r.codeid.isEmpty() ? r.id : r.codeid;
}

void noteBad(const FanUnitProfile& profile, QStringList& codes, const FanCandidateBase& r)
{
    if (!codes.contains(codeOf(profile, r)))
        codes << codeOf(profile, r);
}

template <class Record>
void collectBad(const FanUnitProfile& profile, Evaluation<Record>& e)
{
    for (const Record& r : e.fans)
        if (r.badCatalogueText)
            noteBad(profile, e.badCatalogueUnits, r);
}

} // namespace

Evaluation<TECM_fans> RemplirDatasEc(const FanUnitProfile& profile, const std::vector<UnitInput<FanEcmRow>>& units,
                                     const EcTables& tables, const Duty& duty, const QString& accesBMG)
{
    Evaluation<TECM_fans> e;
    e.fans.reserve(units.size());
    for (const auto& u : units)
        e.fans.push_back(EvaluateEc(profile, u, tables, duty));
    collectBad(profile, e);
    for (TECM_fans& r : e.fans) {
        bool drop = r.BMG == QLatin1String("X");
        if (accesBMG == QLatin1String("A"))
            drop = drop || r.BMG == QLatin1String("B") || r.BMG == QLatin1String("C");
        if (!drop && usable(r) && profile.airflowRangeFilter) {
            // The fan's airflow range, ends included; a range text that does not convert drops the unit.
            double lo = 0, hi = 0;
            const double q = val(r.m3h_A);
            if (!tryStrToFloat(r.plagemin, lo) || !tryStrToFloat(r.plagemax, hi)) {
                drop = true;
                noteBad(profile, e.badCatalogueUnits, r);
            } else {
                drop = q < lo || q > hi;
            }
        }
        if (accesBMG == QLatin1String("B"))
            drop = drop || r.BMG == QLatin1String("C");
        if (drop)
            resetEc(r);
    }
    stableRank(e.fans, [](const TECM_fans& a, const TECM_fans& b) { return val(a.NTotFan) > val(b.NTotFan); });
    return e;
}

Evaluation<ZOR_fans> RemplirDatasAc(const FanUnitProfile& profile, const std::vector<UnitInput<FanAcRow>>& units,
                                    const Duty& duty, const AcFilters& filters, const QString& accesBMG)
{
    Evaluation<ZOR_fans> e;
    e.fans.reserve(units.size());
    for (const auto& u : units)
        e.fans.push_back(EvaluateAc(profile, u, duty));
    collectBad(profile, e);
    using S = AcFilters::Supply;
    for (ZOR_fans& r : e.fans) {
        bool drop = filters.poles != 0 && r.poles != QString::number(filters.poles);
        if (filters.supply == S::SinglePhase)
            drop = drop || r.tri;
        else if (filters.supply == S::ThreePhase230)
            drop = drop || !(r.tri && r.tension == QLatin1String("230"));
        else if (filters.supply == S::ThreePhase400)
            drop = drop || !(r.tri && r.tension == QLatin1String("400"));
        drop = drop || r.BMG == QLatin1String("X");
        if (accesBMG == QLatin1String("A"))
            drop = drop || r.BMG == QLatin1String("B") || r.BMG == QLatin1String("C");
        else if (accesBMG == QLatin1String("B"))
            drop = drop || r.BMG == QLatin1String("C");
        if (drop)
            resetAc(r);
    }
    stableRank(e.fans, [](const ZOR_fans& a, const ZOR_fans& b) { return val(a.ecart) < val(b.ecart); });
    return e;
}

QString LimitAirflow(const PlotArray& fan, const QString& limit)
{
    double P = 0;
    if (!tryStrToFloat(limit, P))
        return QString();
    if (P == 0)
        return text(fan[size_t(NbrePoints - 1)].x, 8, 0);
    const std::optional<double> q = ReadOffCurveAt(fan, NbrePoints, P, true);
    return q ? text(*q, 8, 0) : QString();
}

ZOR_fans EvaluateAcAtC(const FanUnitProfile& profile, const UnitInput<FanAcRow>& in, const AcMotors& motors,
                       const Duty& duty)
{
    ZOR_fans r;
    if (!in.fan)
        return r;
    const FanAcRow& f = *in.fan;
    copyAcRow(r, f);
    r.motorid = f.MOTORID;
    r.motor = f.MOTOR;
    r.ipclass = f.IPCLASS;
    r.thclass = f.THCLASS;
    r.conformity = f.CONFORMITY;
    r.esb = f.ESB;
    r.amin = f.AMIN;
    r.amax = f.AMAX;
    r.wmin = f.WMIN;
    r.wmax = f.WMAX;
    for (QString* z : {&r.padynA, &r.padynC, &r.watt_C, &r.amp_C, &r.NstatMot_C, &r.NAerStat_C, &r.NAerTot_C,
                       &r.padispo, &r.padyn})
        *z = QStringLiteral("0");

    const bool withDuty = !duty.airflow.isEmpty() && !duty.pressure.isEmpty();
    bool noCrossing = false;
    bool valid = toPointB(profile, r, f, duty, false, profile.acBounds, noCrossing);
    const int nA = fansteps::LeadingPoints(f.M3H, f.AMP, r.splineM3HAIn);
    if (nA < 0)
        r.badCatalogueText = true;
    else
        fansteps::FitCurve(r.splineM3HAIn, nA, r.splineM3HAOut, NbrePoints, kSpline);
    // Dynamic pressure at an airflow; no outlet section: none.
    double h = 0, l = 0;
    const bool section = present(f.SECT_H) && present(f.SECT_L);
    if (section && (!tryStrToFloat(f.SECT_H, h) || !tryStrToFloat(f.SECT_L, l)))
        r.badCatalogueText = true;
    const int multiple = profile.outletMultiple(f.LIBELLE);
    auto padynAt = [&](double q) { return section ? fansteps::DynamicPressureOf(q, h, l, multiple) : std::nullopt; };
    if (valid) {
        const auto pd = padynAt(val(r.m3h_A));
        valid = pd.has_value();
        if (valid)
            r.padynA = text(*pd, 5, 0);
    }
    valid = valid && speeds(r);
    const double qB = val(r.m3h_B), qC = val(r.m3h_C);
    if (valid) {
        r.watt_B = text(ReadOffCurve(r.splineM3HWOut, NbrePoints, qB), 5, 0);
        r.watt_C = text(ReadOffCurve(r.splineM3HWOut, NbrePoints, qC), 5, 0);
        r.amp_B = text(ReadOffCurve(r.splineM3HAOut, NbrePoints, qB), 5, 2);
        r.amp_C = text(ReadOffCurve(r.splineM3HAOut, NbrePoints, qC), 5, 2);
        const auto pd = padynAt(qC);
        valid = pd.has_value();
        if (valid)
            r.padynC = text(*pd, 5, 0);
    }
    // The motor's efficiency at the speed of C (its row MOTORID + SPEED).
    if (valid) {
        const auto m = motors.find(r.motorid + r.speed);
        PlotArray eff{};
        valid = m != motors.end() && fansteps::MotorEfficiencyCurve(m->second, eff, NbrePoints, kSpline, &r.badCatalogueText);
        const double rpmC = val(r.rpmC);
        const float etaC = valid ? ReadOffCurve(eff, NbrePoints, rpmC) : 0.0f;
        valid = valid && rpmC != 0 && etaC > 0 && etaC <= 100;
        if (valid)
            r.NstatMot_C = text(etaC, 6, 1);
    }
    // Efficiencies at C; a power of 0 gives none, above 100 % is no operating point.
    if (valid) {
        const double W = val(r.watt_C), pC = val(r.pa_C), etaM = val(r.NstatMot_C);
        valid = W > 0 && etaM > 0;
        if (valid) {
            r.NstatFan = text(fansteps::Efficiency(pC, qC, W), 6, 1);
            r.NTotFan = text(fansteps::Efficiency(pC + val(r.padynC), qC, W), 6, 1);
            r.NAerStat_C = text(val(r.NstatFan) / (etaM / 100), 6, 1);
            r.NAerTot_C = text(val(r.NTotFan) / (etaM / 100), 6, 1);
            valid = val(r.NTotFan) <= 100 && val(r.NstatFan) <= 100 && val(r.NAerTot_C) <= 100;
        }
    }
    if (valid) {
        const double dq = qC - val(r.m3h_A), dp = val(r.pa_C) - val(r.pa_A);
        r.ecart = text(std::sqrt(dq * dq + dp * dp), 6, 1);
    }
    // The limits' airflows, with or without a duty.
    r.m3hTmin = LimitAirflow(r.splineM3HPAOut, r.pamin);
    r.m3hTmax = LimitAirflow(r.splineM3HPAOut, r.pamax);
    if (r.badCatalogueText)
        valid = false;
    if (!valid) {
        for (QString* z : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_B, &r.cosphi, &r.amp_B,
                           &r.rpmA, &r.rpmB, &r.rpmC, &r.poles, &r.NstatFan, &r.NTotFan})
            *z = QStringLiteral("0");
        r.ecart = QStringLiteral("999999");
        if (!withDuty)
            for (QString* z : {&r.padynA, &r.padynC, &r.watt_C, &r.amp_C, &r.NstatMot_C, &r.NAerStat_C, &r.NAerTot_C})
                *z = QStringLiteral("0");
    }
    return r;
}

Evaluation<ZOR_fans> RemplirDatasAcFans(const FanUnitProfile& profile, const std::vector<UnitInput<FanAcRow>>& fans,
                                        const AcMotors& motors, const Duty& duty)
{
    Evaluation<ZOR_fans> e;
    e.fans.reserve(fans.size());
    for (const auto& f : fans)
        e.fans.push_back(EvaluateAcAtC(profile, f, motors, duty));
    collectBad(profile, e);
    if (!duty.airflow.isEmpty() && !duty.pressure.isEmpty())
        stableRank(e.fans, [](const ZOR_fans& a, const ZOR_fans& b) { return val(a.ecart) < val(b.ecart); });
    return e;
}

} // namespace kv::fanunit
