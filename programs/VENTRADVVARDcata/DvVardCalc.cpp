/*
 * Computes the pressure drops and heater temperatures of the components on a unit's two air paths.
 * recomputePaths gathers the inputs with calcInputs, copies the exchanger values out of the
 * catalogue state, runs the extract path and then the supply path, and writes the exchanger values
 * back. Each path clears its records, turns the choices into an ordered list of codes and calls
 * CalculSING for each one until one fails. The heaters and the optimisers work on one shared
 * Exchanger, so the order of the supply codes matters.
 */
#include "DvVardCalc.h"

#include <CatalogueMixing.h>

#include <CatalogueData.h>
#include <CatalogueRows.h>
#include <KvNumber.h>
#include <RotaryRules.h>
#include <SingRecords.h>

#include <cmath>

namespace ventradvvard {

// A code's position here is the index of its record in Components, so moving a code moves its
// record, and adding one also needs a longer array.
const QStringList& componentCodes() {
    static const QStringList codes = {"CT1",       "CT2",       "CT3",     "CT4",     "MS1",      "MS2",     "MS3",
                                      "MS4",       "ER1",       "ER2",     "ER3",     "ER4",      "preFILTREpul",
                                      "FILTREpul", "FILTREext", "KWin400", "KWin230", "KWout400", "KWout230", "GD"};
    return codes;
}

int componentIndex(const QString& code) { return int(componentCodes().indexOf(code)); }

kv::DutyValues readDuty(const kv::UnitDuty& t, QStringList& bad) {
    // The finite check also turns away a text that converts to infinity or NaN, which would
    // otherwise spread through the airflow and temperature sums. A text that fails is listed once
    // per field, so the list can hold duplicates.
    auto read = [&](const QString& text, double def) {
        double v = 0;
        if (kv::tryStrToFloat(text, v) && std::isfinite(v)) return v;
        bad << text;
        return def;
    };
    kv::DutyValues d;
    d.debitExt = read(t.Edit1, 1000);
    d.tExt = read(t.Edit2, -10);
    d.hrExt = read(t.Edit3, 90);
    d.debitInt = read(t.Edit4, 1000);
    d.tInt = read(t.Edit5, 22);
    d.hrInt = read(t.Edit6, 50);
    return d;
}

namespace {

bool isComputed(const QString& sing) {
    return sing.startsWith(QLatin1String("CT")) || sing == QLatin1String("preFILTREpul") ||
           sing == QLatin1String("FILTREpul") || sing == QLatin1String("FILTREext") ||
           sing.startsWith(QLatin1String("KWin")) || sing.startsWith(QLatin1String("KWout")) ||
           sing == QLatin1String("GD");
}
bool isFilter(const QString& sing) {
    return sing == QLatin1String("preFILTREpul") || sing == QLatin1String("FILTREpul") ||
           sing == QLatin1String("FILTREext");
}

QString text(double v) { return kv::floatToStr(v); }

// The six texts of a run with the supply airflow and temperature (and humidity) given.
std::array<QString, 6> texts(const kv::DutyValues& d, const QString& q, const QString& t, const QString& hr) {
    return {q, t, hr, text(d.debitInt), text(d.tInt), text(d.hrInt)};
}
void run(const CalcInputs& in, const std::array<QString, 6>& t, Exchanger& x) {
    // With no run function set, x.out simply keeps its earlier values, and the callers go on
    // reading them.
    if (in.run) in.run(t, x);
}

kv::CalcResult failed(kv::CalcResult r, const CalcInputs& in, const QString& sing) {
    r.model = in.model;
    r.component = sing;
    return r;
}

} // namespace

kv::CalcResult CalculSING(const QString& sing, bool supply, const DvVardChoices& c, const CalcInputs& in,
                          Components& rec, Exchanger& x) {
    kv::SingRow row;
    if (in.rows) row = in.rows(in.model, sing);
    else row.found = false;
    const int idx = componentIndex(sing);
    if (idx < 0) return {}; // the row was read; no record is kept for another code
    const float Q = float(supply ? in.duty.debitExt : in.duty.debitInt);
    float v = 0.0f, pdc = 0.0f;
    if (isComputed(sing)) {
        const kv::ComponentDrop d = kv::EvaluateComponent(row, Q, sing != QLatin1String("GD"));
        if (!d.result.ok()) return failed(d.result, in, sing);
        v = d.v;
        pdc = d.pdc;
    }
    kv::MySING& r = rec[size_t(idx)];
    // Taken before FillSingRecord writes the record, so that a post-heater whose row has no power
    // can put the three values back.
    const float kwBefore = r.kw, tinBefore = r.Tin, toutBefore = r.Tout;
    kv::FillSingRecord(r, sing, row, Q, v, pdc, isFilter(sing));
    if (sing.startsWith(QLatin1String("KWin"))) {
        const float T = float(in.duty.tExt);
        const float P = OptimiserKWin(float(row.kw.value_or(0.0)), in, x);
        if (P > 0) {
            r.Tin = T;
            // With 2 kW on 1000 m³/h at -10 °C the rise is 860 x 2 / (0.29 x 1000) = 5.9 K, which
            // gives an outlet of about -4.1 °C.
            r.Tout = float(double(T) + 860.0 * double(P) / (0.29 * double(Q)));
            r.kw = P;
        } else {
            r.Tin = r.Tout = T;
            r.kw = 0.0f;
        }
        // The air enters the exchanger pre-heated.
        x.in[10] = double(r.Tout);
        // OptimiserKWin leaves the result of its last trial in x.out, and when it gives up that
        // trial was not at the temperature kept here. This run rates the exchanger at the
        // temperature recorded, which the post-heater then reads.
        run(in, texts(in.duty, text(in.duty.debitExt), text(x.in[10]), text(in.duty.hrExt)), x);
    } else if (sing.startsWith(QLatin1String("KWout"))) {
        const float kw = float(row.kw.value_or(0.0));
        if (kw == 0.0f) {
            r.kw = kwBefore;
            r.Tin = tinBefore;
            r.Tout = toutBefore;
        } else {
            // The starting point is the exchanger's supply outlet, so a pre-heater must have been
            // computed first. The bypass mixture replaces it only when it yields a value;
            // otherwise the outlet stands.
            float tin = float(x.out[27]);
            if (c.antifreeze == kAfBypass && int(in.duty.debitExt) != 0)
                if (const auto mixed = CalculMelangeAirByPassModulant(c, in, x)) tin = *mixed;
            float kwOut = 0, tout = 0;
            kv::heaterOutlet(kw, Q, tin, kwOut, tout);
            r.Tin = tin;
            r.Tout = tout;
            r.kw = kwOut;
        }
    }
    return {};
}

namespace {
// Connection numbers by group: wwRadioGroup4 is 1, 3 is 2, 6 is 3, 5 is 4.
int connectionOf(int group) {
    static constexpr int n[4] = {2, 1, 4, 3};
    return n[group];
}
QStringList connectionCodes(const DvVardChoices& c, int group) {
    const QString n = QString::number(connectionOf(group));
    switch (c.connection[size_t(group)]) {
    case kMSSC: return {"MS" + n};
    case kCTSC: return {"CT" + n};
    case kCTMSSC: return {"CT" + n, "MS" + n};
    case kER: return {"ER" + n};
    default: return {};
    }
}
// Supply connections 2 then 4 (right hand) or 3 then 1 (left); extract the others.
std::array<int, 2> supplyGroups(int hand) { return hand == 1 ? std::array<int, 2>{kGroup6, kGroup4} : std::array<int, 2>{kGroup3, kGroup5}; }
// For a given hand the two functions return opposite pairs, so the paths share no connection
// record: hand 1 gives numbers 3 and 1 to the supply and 2 and 4 to the extract. Clearing one path
// therefore leaves the other's connections alone.
std::array<int, 2> extractGroups(int hand) { return hand == 1 ? std::array<int, 2>{kGroup3, kGroup5} : std::array<int, 2>{kGroup6, kGroup4}; }
QStringList pieces(const char* kind, const std::array<int, 2>& groups) {
    QStringList out;
    for (int g : groups) out << QString::fromLatin1(kind) + QString::number(connectionOf(g));
    return out;
}
void reset(const QStringList& codes, Components& rec) {
    for (const QString& s : codes) {
        const int i = componentIndex(s);
        if (i >= 0) kv::InitSingul(rec[size_t(i)]);
    }
}
// After a failure the records already computed stay filled and the later ones stay as the reset
// left them.
kv::CalcResult path(const QStringList& codes, bool supply, const DvVardChoices& c, const CalcInputs& in,
                    Components& rec, Exchanger& x) {
    for (const QString& s : codes) {
        const kv::CalcResult r = CalculSING(s, supply, c, in, rec, x);
        if (!r.ok()) return r;
    }
    return {};
}
} // namespace

QStringList supplyCodes(const DvVardChoices& c) {
    QStringList out;
    // The pre-heater has to stand before the post-heater, which reads the exchanger outlet that
    // the pre-heater's last run produced. Each heater pair tests one selection, so at most one of
    // the two voltages is added.
    if (c.antifreeze == kAfPre400) out << "KWin400";
    if (c.antifreeze == kAfPre230) out << "KWin230";
    if (c.postHeating == kPhElectric400) out << "KWout400";
    if (c.postHeating == kPhElectric230) out << "KWout230";
    if (c.silencer) out << "GD";
    if (c.prefilter) out << "preFILTREpul";
    out << "FILTREpul";
    for (int g : supplyGroups(c.hand)) out << connectionCodes(c, g);
    return out;
}

QStringList extractCodes(const DvVardChoices& c) {
    QStringList out{"FILTREext"};
    for (int g : extractGroups(c.hand)) out << connectionCodes(c, g);
    return out;
}

// Lists what the path could hold for this hand, not just what is chosen, so a component that has
// been deselected loses its old record too.
QStringList supplyResetCodes(int hand) {
    const auto g = supplyGroups(hand);
    return pieces("CT", g) + QStringList{"preFILTREpul", "FILTREpul"} + pieces("MS", g) + pieces("ER", g) +
           QStringList{"KWin400", "KWin230", "KWout400", "KWout230", "GD"};
}

QStringList extractResetCodes(int hand) {
    const auto g = extractGroups(hand);
    return pieces("CT", g) + QStringList{"FILTREext"} + pieces("MS", g) + pieces("ER", g);
}

void InitSingAirNeuf(int hand, Components& rec) { reset(supplyResetCodes(hand), rec); }
void InitSingAirVicie(int hand, Components& rec) { reset(extractResetCodes(hand), rec); }

kv::CalcResult CalculPDCAirNeuf(const DvVardChoices& c, const CalcInputs& in, Components& rec, Exchanger& x) {
    InitSingAirNeuf(c.hand, rec);
    return path(supplyCodes(c), true, c, in, rec, x);
}

kv::CalcResult CalculPDCAirVicie(const DvVardChoices& c, const CalcInputs& in, Components& rec, Exchanger& x) {
    InitSingAirVicie(c.hand, rec);
    return path(extractCodes(c), false, c, in, rec, x);
}

float OptimiserKWin(float kwMax, const CalcInputs& in, Exchanger& x) {
    const float L = in.frostLimit;
    const double T = in.duty.tExt, Q = in.duty.debitExt;
    if (!(Q > 0)) return 0.0f; // no airflow to heat
    // The loop subtracts 0.1 before its first trial, so adding 0.1 makes that trial kwMax itself.
    // With 25 kW, 1000 m³/h and -10 °C the outlet would be 64 °C, so the start is cut to 60 x 290
    // / 860 = 20.2 kW and the first trial is 20.1.
    float P = T + 860.0 * double(kwMax) / (Q * 0.29) >= 50.0 ? float((50.0 - T) * Q * 0.29 / 860.0) : kwMax + 0.1f;
    float M = 0;
    do {
        P = P - 0.1f;
        const double tp = 860.0 * double(P) / (Q * 0.29) + T;
        run(in, texts(in.duty, text(in.duty.debitExt), text(tp), text(in.duty.hrExt)), x);
        M = float(x.out[39] - 5.0);
    } while (!(M <= L || P <= 0));
    // The search can also end on a trial at or just below zero that meets the limit; CalculSING's
    // test for P > 0 treats that as no heating.
    if (M > L) P = 0;
    return P;
}

std::optional<float> CalculMelangeAirByPassModulant(const DvVardChoices& c, const CalcInputs& in, Exchanger& x) {
    const kv::DutyValues& d = in.duty;
    kv::MixingDuty duty{text(d.debitExt), text(d.tExt), text(d.hrExt), text(d.debitInt), text(d.tInt), text(d.hrInt)};
    duty.supplyAirflow = int(d.debitExt);
    return kv::CalculMelangeAirByPassModulant(
        c.climate, duty,
        [&](const QStringList& t) { run(in, {t.value(0), t.value(1), t.value(2), t.value(3), t.value(4), t.value(5)}, x); },
        x.out);
}

namespace {
int reduce(int Q, const CalcInputs& in, Exchanger& x, const std::function<double(int q)>& limit) {
    // One percent of Q can round to 0, as with Q = 40, and the loop would then never move; the
    // lower bound of 1 keeps it going down.
    int step = int(std::nearbyint(Q * 0.01));
    if (step < 1) step = 1;
    int q = Q;
    double M = 0;
    for (;;) {
        run(in, texts(in.duty, QString::number(q), text(in.duty.tExt), text(in.duty.hrExt)), x);
        M = x.out[39] - 5.0;
        if (M >= limit(q)) break;
        q -= step;
        if (!(q > Q / 2)) break;
    }
    return M < limit(q) ? Q / 2 : q;
}
} // namespace

int OptimiserDebitAirNeuf(int Q, const CalcInputs& in, Exchanger& x) {
    if (in.duty.tExt >= 0) return Q;
    // For Q = 1000 the slope is about 0.006 and the offset about -0.97, so the limit falls from 5
    // °C at full airflow to about 2 °C at 500.
    const double s = -4.0 / (0.33 * Q - Q), i = 5.0 - Q * s;
    return reduce(Q, in, x, [&](int q) { return s * q + i; });
}

int OptimiserBypassModulant(int Q, const CalcInputs& in, Exchanger& x) {
    if (in.duty.tExt >= 0) return Q;
    const double L = in.frostLimit;
    return reduce(Q, in, x, [&](int) { return L; });
}

std::array<double, 8> readSilencerAttenuation(kv::TDM1& dm, const QString& model) {
    static const char* bands[8] = {"HZ63", "HZ125", "HZ250", "HZ500", "HZ1000", "HZ2000", "HZ4000", "HZ8000"};
    std::array<double, 8> a{};
    const kv::db::Rows r = dm.KalvorGroupSession.select(
        dm.profile().databaseName, QStringLiteral("SELECT * FROM \"Silencieux\" WHERE TYPEHR = :model"),
        {{QStringLiteral("model"), model}});
    if (!r.rows.empty())
        for (size_t k = 0; k < a.size(); ++k) a[k] = r.value(0, QString::fromLatin1(bands[k])).toDouble();
    kv::CatalogueData::of(dm).S.SilencerAttenuation = a;
    return a;
}

CalcInputs calcInputs(kv::TDM1& dm, QStringList& bad) {
    CalcInputs in;
    const kv::UnitDuty u = dm.S.unitDuty();
    in.model = u.ModeleHR;
    in.duty = readDuty(u, bad);
    const QString limit = dm.settings().readString(dm.profile().title + QStringLiteral("\\DefaultValues"),
                                                   QStringLiteral("TAntifreeze"), QStringLiteral("1"));
    double frost = 1.0;
    // A blank setting quietly means 1 °C, while a text that is not a finite number is reported.
    // The reset to 1 is needed because the conversion may already have changed frost.
    if (!limit.trimmed().isEmpty() && !(kv::tryStrToFloat(limit, frost) && std::isfinite(frost))) {
        bad << limit;
        frost = 1.0;
    }
    in.frostLimit = float(frost);
    kv::TDM1* d = &dm;
    // Both hooks hold on to the data module, this one by pointer and run through its catalogue
    // data, so the returned inputs must not outlive it.
    in.rows = [d](const QString& modele, const QString& sing) {
        return kv::ReadSingRow(*d->QuerySing1, modele, sing, [d](const QString& t) { return d->CatalogueText(t); });
    };
    // The supply row of the model names its exchanger (read once for the event); the hooks take
    // the texts and compute nothing, so the result keeps what it holds.
    kv::CatalogueData& cat = kv::CatalogueData::of(dm);
    auto& hr = *dm.TblHR1;
    // The selection is set while the table is closed and takes effect on opening. A model with no
    // row counts as not RECUTECH and goes to CalculGS.
    hr.close();
    cat.setHRSelection(cat.S.FANtypeHR, QStringLiteral("PULSION"));
    hr.open();
    const bool recutech = hr.findKey({in.model}) && hr.asString(QStringLiteral("GStype")) == QLatin1String("RECUTECH");
    hr.close();
    in.run = [&cat, recutech](const std::array<QString, 6>&, Exchanger&) {
        if (recutech) cat.CalculRECUTECH();
        else cat.CalculGS();
    };
    return in;
}

kv::CalcResult recomputePaths(kv::TDM1& dm, const DvVardChoices& c, QStringList& bad) {
    const CalcInputs in = calcInputs(dm, bad);
    kv::CatalogueState& st = kv::CatalogueData::of(dm).S;
    Exchanger x;
    // The paths work on this copy, and it is written back even when one of them fails. The run
    // hook ignores the Exchanger it is handed, so a run leaves the copied results as they were.
    x.in = st.RecutechInput;
    x.out = st.RecutechOutput;
    const kv::CalcResult extract = CalculPDCAirVicie(c, in, st.PlateSING, x);
    const kv::CalcResult supply = CalculPDCAirNeuf(c, in, st.PlateSING, x);
    st.RecutechInput = x.in;
    st.RecutechOutput = x.out;
    return extract.ok() ? supply : extract;
}

} // namespace ventradvvard
