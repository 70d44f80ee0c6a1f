/*
 * Adds up the pressure drop of the supply or extract path of a plate-exchanger unit and sizes its
 * electric heaters on the way. A path total clears the recipe's records, runs CalculSING on the
 * requested codes in order, then sums the record drops with the exchanger's own term. The
 * component records and the exchanger records belong to the caller and are changed in place: the
 * pre-heater step rates the exchanger anew, and the post-heater step and the totals read that
 * rating. The order of codes in a recipe therefore matters, with KWin ahead of KWout.
 */
#include "AirPaths.h"

#include <KvNumber.h>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QString kAirNeuf = QStringLiteral("Air neuf");
const QString kAirVicie = QStringLiteral("Air vicie");

// Codes outside this list still get their record filled, but with velocity and drop 0, so they add
// nothing to a total.
bool isComputed(const QString& sing)
{
    static const QStringList codes = {QStringLiteral("CT"), QStringLiteral("AUCT"), QStringLiteral("FILTREext"),
                                      QStringLiteral("FILTREpul"), QStringLiteral("INTERNE"), QStringLiteral("KWin"),
                                      QStringLiteral("KWout")};
    return codes.contains(sing);
}

bool sectionTimesQty(const QString& sing)
{
    // For these codes a quantity of 2 doubles the section and halves the face velocity; for the
    // other computed codes the quantity is recorded but does not enter the velocity.
    return sing == QLatin1String("FILTREext") || sing == QLatin1String("FILTREpul") || sing == QLatin1String("INTERNE");
}

// A single-precision temperature handed on as a text in general format, read back.
double throughText(float t)
{
    return strToFloat(floatToStr(double(t)));
}

} // namespace

QString PathTotalText(const PathTotal& t)
{
    return t.ok() ? floatToStrFixed(t.pdc, 6, 0) : QString();
}

void ClearSingRecord(MySING& s) { s = MySING{}; }

void ResetRecords(SingRecords& r, const std::vector<SingIndex>& which)
{
    for (SingIndex i : which)
        ClearSingRecord(r.records()[size_t(i)]);
}

bool HeatingRise(double kw, double airflowM3h, double& riseK)
{
    if (airflowM3h == 0.0 || !std::isfinite(airflowM3h) || !std::isfinite(kw))
        return false;
    // For example 2.9 kW on 860 m³/h gives 2494 / 249.4 = 10 K.
    riseK = kw * 860.0 / (airflowM3h * 0.29);
    return std::isfinite(riseK);
}

double HeatedAirRelativeHumidity(const ExchangerPort& port, double tOut, double rhOut, double tHeated,
                                 double patmHPa)
{
    DutyValues d;
    d.tExt = tOut;
    d.hrExt = rhOut;
    return PreheatedDuty(port, d, tHeated, patmHPa).hrExt;
}

bool FrostLimitFromSetting(const QString& text, float& limit)
{
    if (text.trimmed().isEmpty()) {
        limit = 1.0f;
        return true;
    }
    double v = 0.0;
    // On failure limit keeps the value the caller had in it.
    if (!tryStrToFloat(text, v) || !std::isfinite(v))
        return false;
    limit = float(v);
    return true;
}

// The two record sets are held by reference and must outlive this object; recipe and inputs are
// its own.
AirPaths::AirPaths(PathRecipe recipe, PathInputs inputs, SingRecords& records, ExchangerRecords& exchanger)
    : m_recipe(std::move(recipe)), m_in(std::move(inputs)), m_rec(records), m_exch(exchanger)
{
}

// Filters, KWin, KWout, AUCT, AU and VK have one record whatever the air. For the others a text
// that is not exactly the supply name selects the extract record, except SR, which falls back to
// supply. An unknown code gives null.
MySING* AirPaths::recordFor(const QString& sing, const QString& air)
{
    const bool supply = air == kAirNeuf;
    if (sing == QLatin1String("INTERNE")) return supply ? &m_rec.SingAirNeufINTERNE : &m_rec.SingAirVicieINTERNE;
    if (sing == QLatin1String("FILTREpul")) return &m_rec.SingFILTREpul;
    if (sing == QLatin1String("FILTREext")) return &m_rec.SingFILTREext;
    if (sing == QLatin1String("KWin")) return &m_rec.SingKWin;
    if (sing == QLatin1String("KWout")) return &m_rec.SingKWout;
    if (sing == QLatin1String("CT")) return supply ? &m_rec.SingAirNeufCT : &m_rec.SingAirVicieCT;
    if (sing == QLatin1String("AUCT")) return &m_rec.SingAUCT;
    if (sing == QLatin1String("ER")) return supply ? &m_rec.SingAirNeufER : &m_rec.SingAirVicieER;
    if (sing == QLatin1String("SR")) return air == kAirVicie ? &m_rec.SingAirVicieSR : &m_rec.SingAirNeufSR;
    if (sing == QLatin1String("AU")) return &m_rec.SingAU;
    if (sing == QLatin1String("VK")) return &m_rec.SingVK;
    if (sing == QLatin1String("MSt")) return supply ? &m_rec.SingAirNeufMSt : &m_rec.SingAirVicieMSt;
    if (sing == QLatin1String("MSb")) return supply ? &m_rec.SingAirNeufMSb : &m_rec.SingAirVicieMSb;
    return nullptr;
}

void AirPaths::rateAt(float tOutdoor)
{
    // The heated air keeps the outdoor humidity ratio (its relative humidity is recomputed).
    const DutyValues d = PreheatedDuty(m_in.port, m_in.duty, throughText(tOutdoor), m_in.patmHPa);
    // A rate function given by the caller has to leave its result in the records m_exch refers to,
    // because the acceptance tests and outputs are read from there.
    if (m_in.rate)
        m_in.rate(d);
    else
        CalculGS(m_in.port, m_in.hr, m_in.patmHPa, d, m_exch);
}

CalcResult AirPaths::CalculSING(const QString& REC, const QString& SING, const QString& air)
{
    const SingRow row = m_in.rows ? m_in.rows(REC, SING) : SingRow{};
    const float kwRow = float(row.kw.value_or(0.0));

    const float Q = float(air == kAirNeuf ? m_in.duty.debitExt : m_in.duty.debitInt);

    // Names the model and component in the failure, which PathFailureMessage needs to choose the
    // component text.
    auto fail = [&](CalcStatus st) {
        CalcResult r = CalcFailure(st);
        r.model = REC;
        r.component = SING;
        return r;
    };
    float v = 0.0f, pdc = 0.0f;
    if (isComputed(SING)) {
        const ComponentDrop d = EvaluateComponent(row, Q, sectionTimesQty(SING));
        // Returning here leaves the record as it was before the call, so a failed component does
        // not get half-filled figures.
        if (!d.result.ok())
            return fail(d.result.status);
        v = d.v;
        pdc = d.pdc;
    }

    MySING* rec = recordFor(SING, air);
    // A code without a record is skipped and counts as success.
    if (!rec)
        return {};
    MySING& s = *rec;
    // This sets Tin and Tout to 0 and kw to the row's value, so the heater steps below must come
    // after it.
    FillSingRecord(s, SING, row, Q, v, pdc, SING == QLatin1String("FILTREpul") || SING == QLatin1String("FILTREext"));

    if (SING == QLatin1String("KWin"))
        return preheaterStep(s, kwRow, Q);
    if (SING == QLatin1String("KWout"))
        return postheaterStep(s, kwRow, Q);
    return {};
}

CalcResult AirPaths::preheaterStep(MySING& s, float kwMax, float q)
{
    const KWinOptimum opt = OptimiserKWin(kwMax);
    if (!opt.result.ok())
        return opt.result;
    const float tx = float(m_in.duty.tExt);
    if (opt.power > 0.0f) {
        double rise = 0.0;
        // The optimiser has already refused zero airflow; this also stops a rise that is not
        // finite.
        if (!HeatingRise(opt.power, q, rise))
            return CalcFailure(CalcStatus::DivisionByZero);
        s.Tin = tx;
        s.Tout = float(double(tx) + rise);
        s.kw = opt.power;
    } else {
        s.Tin = tx;
        s.Tout = tx;
        s.kw = 0.0f;
    }
    // The optimiser leaves the exchanger rated at the last temperature it tried, which need not be
    // the chosen one. Rating again makes the records match s.Tout, also when there is no
    // pre-heating.
    rateAt(s.Tout);
    return {};
}

CalcResult AirPaths::postheaterStep(MySING& s, float kwRow, float q)
{
    // A row without power means no post-heating: Tin and Tout stay 0 and no rating is needed.
    if (kwRow == 0.0f)
        return {};
    if (!RatingAccepted(m_exch))
        return CalcFailure(CalcStatus::ExchangerRefused);
    const float tin = float(m_exch.output[13]);
    if (!std::isfinite(tin))
        return CalcFailure(CalcStatus::ExchangerRefused);
    double rise = 0.0;
    if (!HeatingRise(kwRow, q, rise))
        return CalcFailure(CalcStatus::DivisionByZero);
    s.Tin = tin;
    const double t = double(tin) + rise;
    // The outlet is capped at 50 °C and the power cut to match. With tin 45, 860 m³/h and 2.9 kW,
    // t would be 55, so Tout becomes 50 and kw 5 × 0.29 × 860 / 860 = 1.45.
    if (t >= 50.0) {
        s.Tout = 50.0f;
        s.kw = float((50.0 - double(tin)) * 0.29 * double(q) / 860.0);
    } else {
        s.Tout = float(t);
        s.kw = kwRow;
    }
    return {};
}

KWinOptimum AirPaths::OptimiserKWin(float KWmax)
{
    KWinOptimum res;
    const float F = m_in.frostLimit;
    const float tx = float(m_in.duty.tExt);
    const float q = float(m_in.duty.debitExt);
    if (q == 0.0f) {
        res.result = CalcFailure(CalcStatus::DivisionByZero);
        return res;
    }
    if (!std::isfinite(KWmax) || !std::isfinite(tx) || !std::isfinite(q) || !std::isfinite(F)) {
        res.result = CalcFailure(CalcStatus::InvalidOperation);
        return res;
    }
    float P;
    // At 860 m³/h and -10 °C, 2.9 kW reaches 0 °C, so P starts at 3.0 and the first power tried is
    // 2.9. With 29 kW the air would reach 90 °C, so P starts at 17.4 and the first try is 17.3.
    if (double(KWmax) * 860.0 / (double(q) * 0.29) + double(tx) >= 50.0)
        P = float((50.0 - double(tx)) * 0.29 * double(q) / 860.0);
    else
        P = float(double(KWmax) + 0.1);

    // Each step lowers P by 0.1 kW; the bound only matters for powers so large that a step
    // no longer changes the single-precision value.
    const double maxSteps = std::ceil(std::max(0.0, double(P)) / 0.1) + 2.0;
    bool selected = false;
    for (;;) {
        const float before = P;
        P = float(double(P) - 0.1);
        const float T = float(double(P) * 860.0 / (double(q) * 0.29) + double(tx));
        rateAt(T);
        ++res.steps;
        if (RatingAccepted(m_exch)) {
            // With a limit of 1, an exhaust of 6.0 °C selects this power, while 6.1 °C goes on to
            // the next step.
            const float r = float(m_exch.output[26] - 5.0);
            if (r <= F) {
                selected = true;
                break;
            }
        }
        // The test follows the rating, so the first power at or below 0 is still rated once before
        // the search ends.
        if (P <= 0.0f || P == before || res.steps >= maxSteps)
            break;
    }
    // Without a selected step the power is 0, which preheaterStep treats like a negative one: no
    // heating.
    res.power = selected ? P : 0.0f;
    return res;
}

PathTotal AirPaths::path(bool supply, bool PourLOT6)
{
    PathTotal t;
    // Clearing first keeps drops of an earlier call out of the sum when a component is no longer
    // requested.
    ResetRecords(m_rec, supply ? m_recipe.supplyReset : m_recipe.extractReset);
    const QString& m = m_in.modeleHR;
    const QString& air = supply ? kAirNeuf : kAirVicie;
    const auto& components = supply ? m_recipe.supply : m_recipe.extract;
    const QStringList codes = components ? components(m_in) : QStringList{};
    for (const QString& code : codes) {
        t.result = CalculSING(m, code, air);
        if (!t.result.ok())
            return t;
    }
    // The rating may come from a KWin step of this call or from an earlier one; this method does
    // not rate by itself.
    if (!RatingAccepted(m_exch)) {
        t.result = CalcFailure(CalcStatus::ExchangerRefused);
        return t;
    }
    const PathSum& terms = supply ? (PourLOT6 ? m_recipe.supplyLot6 : m_recipe.supplySum)
                                  : (PourLOT6 ? m_recipe.extractLot6 : m_recipe.extractSum);
    const SingArray& r = m_rec.records();
    long double sum = 0.0L;
    for (SingIndex i : terms.before)
        sum += r[size_t(i)].PDC;
    // The term read depends on the path: output 22 for supply, 35 for extract.
    sum += m_exch.output[supply ? 22 : 35];
    for (SingIndex i : terms.after)
        sum += r[size_t(i)].PDC;
    t.pdc = double(sum);
    if (!std::isfinite(t.pdc)) {
        t.result = CalcFailure(CalcStatus::InvalidOperation);
        t.pdc = 0.0;
    }
    return t;
}

PathTotal AirPaths::CalculPDCAirNeuf(bool PourLOT6) { return path(true, PourLOT6); }

PathTotal AirPaths::CalculPDCAirVicie(bool PourLOT6) { return path(false, PourLOT6); }

QString PathFailureMessage(const CalcResult& r, const QString& componentText, const QString& exchangerText)
{
    if (r.ok())
        return {};
    if (r.status == CalcStatus::ExchangerRefused || r.component.isEmpty())
        return exchangerText;
    // The two-argument arg() replaces both places in one pass, so a percent sign in the model code
    // is not taken for a place marker.
    return componentText.arg(r.model, r.component);
}

} // namespace kv
