/*
 * Computes the velocity and pressure drop of one component from its catalogue row and writes them,
 * with the row's data, into a component record. EvaluateComponent reports bad input as a status
 * instead of letting a division or logarithm go wrong, and FillSingRecord is meant to receive its
 * figures afterwards.
 */
#include "AirPaths.h"

#include <KvNumber.h>

#include <cmath>

namespace kv {

CalcResult CalcFailure(CalcStatus s)
{
    switch (s) {
    case CalcStatus::DivisionByZero: return {s, QStringLiteral("Floating point division by zero"), {}, {}};
    case CalcStatus::InvalidOperation: return {s, QStringLiteral("Invalid floating point operation"), {}, {}};
    case CalcStatus::ExchangerRefused:
        return {s, QStringLiteral("The exchanger could not be rated for this duty"), {}, {}};
    case CalcStatus::Ok: break;
    }
    return {};
}

float FilterAllowance(float v)
{
    if (v <= 0.8f)
        return 60.0f;
    // The line meets both plateaus: 40 × 0.8 + 28 = 60 and 40 × 1.8 + 28 = 100; at 1.0 m/s it
    // gives 68.
    if (v < 1.8f)
        return float(40.0 * double(v) + 28.0);
    return 100.0f;
}

ComponentDrop EvaluateComponent(const SingRow& row, float Q, bool timesQty)
{
    ComponentDrop d;
    const float a = float(row.a.value_or(0.0));
    const float b = float(row.b.value_or(0.0));
    const float c = float(row.c.value_or(0.0));
    // A missing dimension becomes 0 and fails below as a zero section, whereas a missing quantity
    // counts as one piece.
    const int H = row.H.value_or(0), L = row.L.value_or(0), qty = row.qty.value_or(1);
    if (!row.found) {
        d.result = CalcFailure(CalcStatus::DivisionByZero);
        return d;
    }
    double S = (H / 1000.0) * (L / 1000.0);
    if (timesQty)
        S *= qty;
    if (S == 0.0 || b == 0.0f) {
        d.result = CalcFailure(CalcStatus::DivisionByZero);
        return d;
    }
    // With H 500, L 400 and Q 3600 the section is 0.2 m² and v is 5 m/s. With a 10, b 2.5 and c 2
    // the ratio is 2 and the drop 10 × 2² = 40 Pa.
    const double vd = double(Q) / (S * 3600.0);
    const float v = float(vd);
    const double ratio = double(v) / double(b);
    if (ratio == 0.0) {
        d.result = CalcFailure(CalcStatus::DivisionByZero);
        return d;
    }
    // Written as a negation so that a NaN ratio fails here as well as a negative one.
    if (!(ratio > 0.0)) {
        d.result = CalcFailure(CalcStatus::InvalidOperation);
        return d;
    }
    const double p = double(a) * std::exp(double(c) * std::log(ratio));
    if (!std::isfinite(p) || !std::isfinite(vd)) {
        d.result = CalcFailure(CalcStatus::InvalidOperation);
        return d;
    }
    d.v = v;
    d.pdc = float(p);
    return d;
}

void FillSingRecord(MySING& s, const QString& sing, const SingRow& row, float Q, float v, float pdc,
                    bool dirtyFilterD)
{
    const float f = FilterAllowance(v);
    s.sing = sing;
    s.A = row.a ? floatToStr(*row.a) : floatToStr(0.0);
    s.B = row.b ? floatToStr(*row.b) : floatToStr(0.0);
    s.C = row.c ? floatToStr(*row.c) : floatToStr(0.0);
    s.D = row.d ? floatToStr(*row.d) : floatToStr(0.0);
    // Replaces the row's d for filters: a drop of 40 Pa at 1.0 m/s gives 40 + 68, stored as "108".
    if (dirtyFilterD)
        s.D = floatToStrFixed(double(float(double(pdc) + double(f))), 6, 0);
    s.H = intToStr(row.H.value_or(0));
    s.L = intToStr(row.L.value_or(0));
    s.P = intToStr(row.P.value_or(0));
    s.DIA = intToStr(row.dia.value_or(0));
    s.Qty = intToStr(row.qty.value_or(1));
    s.CoteA = row.cote[0]; s.CoteB = row.cote[1]; s.CoteC = row.cote[2]; s.CoteD = row.cote[3];
    s.CoteE = row.cote[4]; s.CoteF = row.cote[5]; s.CoteG = row.cote[6]; s.CoteH = row.cote[7];
    s.Dim_ext = row.dim_ext;
    s.txt1 = row.txt1;
    s.txt2 = row.txt2;
    s.txt3 = row.txt3;
    s.debit = Q;
    s.Vitesse = v;
    s.PDC = pdc;
    s.kw = float(row.kw.value_or(0.0));
    // Zeroed for every component; the heater steps of AirPaths set the temperatures afterwards.
    s.Tin = 0.0f;
    s.Tout = 0.0f;
}

} // namespace kv
