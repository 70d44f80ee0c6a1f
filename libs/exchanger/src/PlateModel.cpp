/*
 * Rates a counterflow plate exchanger from two inlet air streams. The class chain completes one
 * inlet, then the second, and then runs the model, which finds a dry efficiency, corrects it for
 * condensation and derives outlet states, powers, condensate and pressure drops. Inside the model
 * side 1 is the colder stream; the sides are exchanged on entry if needed and exchanged back
 * before the outlet blocks are completed. Status reports the inlets and Faulted the rating, and a
 * fault leaves the members computed up to then in place.
 */
#include "PlateModel.h"

#include "MathGuard.h"
#include "MoistAir.h"
#include "SizeTables.h"

#include <cmath>
#include <utility>

namespace kvg {

namespace {

// Bound of the outlet walk: 0.05 K steps over 10 000 K. Beyond it the walk cannot end.
constexpr int kMaxWalkSteps = 200000;

// ToState and FromState must cover the same fields: a quantity missing from one of them would be
// lost on the way through AirState.
void ToState(const AirBlock& b, AirStateValues& s)
{
    s.t = b.t;
    s.rh = b.rh;
    s.density = b.density;
    s.h = b.h;
    s.wetBulb = b.wetBulb;
    s.dewPoint = b.dewPoint;
    s.x = b.x;
}

void FromState(const AirStateValues& s, AirBlock& b)
{
    b.t = s.t;
    b.rh = s.rh;
    b.density = s.density;
    b.h = s.h;
    b.wetBulb = s.wetBulb;
    b.dewPoint = s.dewPoint;
    b.x = s.x;
}

// AirState and AirFlows on one block; what was computed stays in the block on a fault.
void FillBlock(AirBlock& b, int stateMode, int flowMode, double p)
{
    AirStateValues s;
    ToState(b, s);
    try {
        AirState(stateMode, s, p);
    } catch (const MathError&) {
        FromState(s, b);
        throw;
    }
    // The state goes back before the flows are calculated, because AirFlows is given the density,
    // x and t of the block. The braces below fill AirFlowValues by position, so they depend on its
    // field order.
    FromState(s, b);
    AirFlowValues f{b.v, b.va, b.md, b.mv, b.mm};
    try {
        AirFlows(flowMode, f, b.density, b.x, b.t, p);
    } catch (const MathError&) {
        b.v = f.v, b.va = f.va, b.md = f.md, b.mv = f.mv, b.mm = f.mm;
        throw;
    }
    b.v = f.v, b.va = f.va, b.md = f.md, b.mv = f.mv, b.mm = f.mm;
}

// Scales a pressure drop from the reference state to the calculation's pressure.
double PressureScale(double p) { return fdiv(Density(20.0, HumidityRatio(20.0, 50.0, p), p), ReferenceDensity()); }

double SizeFactor(int key)
{
    // Of the doubled keys, those from 2062 up share the factor of their single key. Key 2030 takes
    // the default 1.0, while 30 gives 1.08.
    switch (key) {
    case 16: return 1.06;
    case 30: return 1.08;
    case 35: return 1.16;
    case 45: return 1.24;
    case 62: case 2062: return 1.417;
    case 80: case 2080: return 1.6;
    case 95: case 2095: return 1.75;
    case 110: case 2110: return 1.9;
    default: return 1.0;
    }
}

// Free cross-section factor m of the doubled keys' dynamic pressure term; 0 without one.
double DynamicSectionFactor(int key)
{
    switch (key) {
    case 2016: return 0.08;
    case 2018: return 0.092;
    case 2025: return 0.133;
    case 2030: return 0.161;
    case 2035: return 0.19;
    case 2045: return 0.248;
    case 2062: return 0.346;
    case 2080: return 0.446;
    case 2095: return 0.546;
    case 2110: return 0.646;
    default: return 0.0;
    }
}

} // namespace

double CounterflowEffectiveness(double c, double n)
{
    // At equal capacity flows the formula becomes 0 / 0, so c is moved just beside 1. For n = 4
    // the result is then practically the limit n / (1 + n) = 0.8. A c above 1 also works, as
    // numerator and denominator both turn negative.
    if (std::fabs(c - 1.0) <= 0.0001) c = 0.9999;
    const double e = fexp(-n * (1.0 - c));
    return fdiv(1.0 - e, 1.0 - c * e);
}

double CondensationFactor(double rh2, double dewPointExcess)
{
    // At 50 % the dew point must exceed the cold inlet by more than 0.0028 * 50 * 50 = 7 K before
    // there is a gain. An excess of 10 K gives 1 + 3 * 50 * 1.025 / 2400, about 1.064.
    double f = 1.0 + (dewPointExcess - 0.0028 * (100.0 - rh2) * (100.0 - rh2)) * rh2 * (1.15 - 0.0025 * rh2) / 100.0 / 24.0;
    chk(f);
    if (f < 1.0) f = 1.0;
    if (f > 1.25) f = 1.25;
    return f;
}

// Follows the warm air as it cools until its enthalpy has fallen to hTarget. It first moves in
// steps of 1 % on the straight line from the inlet towards saturated air at tc, then in steps of
// 0.05 K down the saturation curve. The result is therefore only as fine as the last step: from 20
// °C towards 0 °C a step on the line is 0.2 K. If the enthalpy is not above the target at the
// start, no step is taken.
double CondensingOutletTemperature(double p, double hTarget, double x, double t, double tc)
{
    bool saturated = t < 100.0 && HumidityRatio(t, 100.0, p) < x;
    double o = 0.0;
    const double xc = HumidityRatio(tc, 100.0, p);
    double T = t;
    double X = x;
    double H = Enthalpy(T, X, p);
    for (int n = 0; H > hTarget; ++n) {
        if (n >= kMaxWalkSteps) raiseMathError();
        if (!saturated) {
            T = t - (t - tc) * o;
            X = x - (x - xc) * o;
            o = o + 0.01;
            if (HumidityRatio(T, 100.0, p) <= X) saturated = true;
        } else {
            T = T - 0.05;
            X = HumidityRatio(T, 100.0, p);
        }
        H = Enthalpy(T, X, p);
    }
    // The last point may hold more water than saturated air. It is then moved at constant enthalpy
    // to the temperature where the relative humidity is 100 %.
    if (saturated && HumidityRatio(T, 100.0, p) <= X) T = IsenthalpicTemperature(T, X, p, 100.0);
    return T;
}

// ---- TDatenI -------------------------------------------------------------------------

bool TDatenI::CalculateInlet(AirBlock& b)
{
    try {
        FillBlock(b, StateMode, FlowMode, Pressure);
        return true;
    } catch (const MathError&) {
        return false;
    }
}

void TDatenI::CalculateExchanger()
{
    // Status is set to 100 beforehand and cleared only on success, so a failed inlet needs no
    // handling of its own.
    Status = 100;
    if (CalculateInlet(In1)) Status = 0;
}

// The qualified name selects this class's version, so a derived override cannot start the model
// before the second inlet is filled.
void TDatenI::UpdateAll() { TDatenI::CalculateExchanger(); }

// ---- TDatenII ------------------------------------------------------------------------

void TDatenII::CalculateExchanger()
{
    TDatenI::CalculateExchanger();
    if (Status != 0) return;
    Status = 100;
    if (CalculateInlet(In2)) Status = 0;
}

void TDatenII::UpdateAll()
{
    TDatenI::UpdateAll();
    if (Status != 0) return;
    Status = 100;
    if (CalculateInlet(In2)) Status = 0;
}

void TDatenII::SwapSides() { std::swap(In1, In2); }

void TDatenII::SwapResults()
{
    // Each result kept per side has to be exchanged here or in the derived override; one left out
    // would end up on the wrong stream whenever side 1 was the warmer one.
    SwapSides();
    std::swap(Out1, Out2);
    std::swap(FaceVelocity1, FaceVelocity2);
    std::swap(ChannelVelocity1, ChannelVelocity2);
    std::swap(PressureDrop1, PressureDrop2);
}

// ---- TDatenREK -----------------------------------------------------------------------

void TDatenREK::UpdateAll()
{
    TDatenII::UpdateAll();
    CalculateExchanger();
}

void TDatenREK::CalculateExchanger()
{
    TDatenII::CalculateExchanger();
    // Cleared on each run, then set by a failed inlet or a fault in the model. The model runs even
    // after a failed inlet and nothing below clears the mark again.
    Faulted = false;
    if (Kind != "GS") return;
    // A failed inlet state leaves zero flows behind: the model cannot rate them.
    if (Status != 0) Faulted = true;
    try {
        CalculateCounterflow();
    } catch (const MathError&) {
        Faulted = true;
    }
}

void TDatenREK::SwapResults()
{
    TDatenII::SwapResults();
    std::swap(DryEfficiency1, DryEfficiency2);
    std::swap(WetEfficiency1, WetEfficiency2);
    std::swap(DryPower1, DryPower2);
    std::swap(Power1, Power2);
    std::swap(Condensate1, Condensate2);
}

void TDatenREK::CalculateCounterflow()
{
    const double p = Pressure;

    // Side 1 is the colder stream throughout the model.
    bool swapped = false;
    // With 22 °C on side 1 and 5 °C on side 2 the sides are exchanged; equal temperatures leave
    // them as they are.
    if (In2.t < In1.t) {
        SwapSides();
        swapped = true;
    }

    // Humidity floor; the colder stream neither gains nor loses water.
    if (std::fabs(In1.x) < 0.0001) In1.x = 0.01;
    if (std::fabs(In2.x) < 0.0001) In2.x = 0.01;
    Out1.x = In1.x;

    const double faceArea = FaceArea(SizeKey, Width);
    const double section = ChannelSection(SizeKey, Width);

    // Flows are in m³/h, hence the 3600. The face velocities are only results, while the
    // efficiency law and the pressure drops use the channel velocities.
    FaceVelocity1 = fdiv(In1.va / 3600.0, faceArea);
    ChannelVelocity1 = fdiv(fdiv(In1.va, section), 3600.0);
    FaceVelocity2 = fdiv(In2.va / 3600.0, faceArea);
    ChannelVelocity2 = fdiv(fdiv(In2.va, section), 3600.0);

    // Heat-capacity flows, W/K.
    const double c1 = chk((1.007 * In1.md + 1.86 * In1.mv) / 3.6);
    const double c2 = chk((1.007 * In2.md + 1.86 * In2.mv) / 3.6);
    // Above 1 when the cold stream has the larger capacity flow. Dividing by 3.6 turns kJ/(h K)
    // into W/K, so 1224 becomes 340.
    const double r = fdiv(c1, c2);

    // Balanced efficiency from the empirical law in the cold side's channel velocity.
    const double w1 = ChannelVelocity1;
    // Efficiency falls as the velocity rises: 0.841 at 1 m/s and about 0.807 at 2 m/s, before the
    // corrections. A velocity of 0 faults in fpow.
    double eta = fpow(w1, -0.06) * 86.0 / 100.0 * 0.978;
    if (PlateType == kStandardPlate) {
        if (SizeKey == 62 || SizeKey == 80 || SizeKey == 2062 || SizeKey == 2080) eta *= 1.055;
        else if (SizeKey == 95 || SizeKey == 2095) eta *= 1.05;
        else if (SizeKey == 110 || SizeKey == 2110) eta *= 1.045;
    }
    if (PlateType == kKPlate) eta *= 1.0375;
    if (SizeKey < 25) eta *= 0.99;
    if (SizeKey == 366) eta *= 0.99;
    // This line and the next assign instead of multiplying, so they discard the corrections above,
    // including the one for kKPlate, and have to come after them.
    if (SizeKey == 16) eta = fpow(w1, -0.066) * 79.0 / 100.0;
    if (SizeKey == 5025) eta = fpow(w1, -0.076) * 88.786 / 100.0;

    // The law holds only while the balanced efficiency stays below 1: at lower channel
    // velocities it would give no positive number of transfer units and efficiencies
    // beyond 100 %. Such a rating is a fault, not a result.
    if (!(eta < 1.0)) raiseMathError();
    // Inverts the balanced case eta = ntu / (1 + ntu): 0.8 gives 1 / (1.25 - 1) = 4, and
    // CounterflowEffectiveness leads back to 0.8 when r is 1.
    const double ntu = fdiv(1.0, fdiv(1.0, eta) - 1.0);

    // Dry rating.
    const double eps1 = chk(100.0 * CounterflowEffectiveness(r, ntu));
    // Both streams exchange the same heat, so the efficiencies are in the ratio of the capacity
    // flows. With eps1 = 80, r = 0.5 and inlets of 0 and 20 °C, the outlets are 16 and 12 °C.
    const double eps2 = chk(eps1 * r);
    const double t1 = In1.t;
    const double t2 = In2.t;
    double t1o = chk(t1 + (t2 - t1) * eps1 / 100.0);
    double t2o = chk(t2 - (t2 - t1) * eps2 / 100.0);

    const double dewPointExcess = chk(DewPoint(In2.x, p) - t1);
    const bool supersaturated = RelativeHumidity(t2o, In2.x, p) > 100.0;
    const double q1Dry = chk((t1o - t1) * c1 / 1000.0);

    const double f = CondensationFactor(In2.rh, dewPointExcess);
    // Nothing in this method clears the flag, so one that is already set on entry also leads into
    // the wet branch.
    if (f - 1.0 >= 0.0001) CondensationFlag = 1;

    double eps1Wet, q1, x2o, eps2Wet;
    if (CondensationFlag || supersaturated) {
        // Condensation on the warm side raises the efficiency of the cold side.
        const double e = eps1 / 100.0;
        // The gain shrinks as the dry efficiency nears 1. For e = 0.8 and f = 1.25, n is 1 + 0.488
        // * 0.25 = 1.122 and 80 % becomes 89.8 %. The cap below holds the wet efficiency at 99 %.
        double n = (1.0 - e * e * e) * (f - 1.0) + 1.0;
        const double cap = fdiv(0.99, e);
        if (n > cap) n = cap;
        if (SizeKey == 366 && 0.99 * n > 1.0) n = 0.99 * n;
        eps1Wet = chk(eps1 * n);
        // Recomputed because the humidity floor may have changed In2.x since the inlet was filled.
        In2.h = Enthalpy(t2, In2.x, p);
        t1o = chk(t1 + (t2 - t1) * eps1Wet / 100.0);
        q1 = chk((t1o - t1) * c1 / 1000.0);
        // kW times 3600 gives kJ/h, and dividing by the dry-air flow gives kJ/kg: 5 kW from 1200
        // kg/h lowers the enthalpy by 15.
        const double h2o = chk(In2.h - fdiv(3600.0 * q1, In2.md));
        t2o = CondensingOutletTemperature(p, h2o, In2.x, t2, t1);
        x2o = fdiv(h2o - 1.007 * t2o, 1.86 * t2o + 2501.0) * 1000.0;
        const double xSat = HumidityRatio(t2o, 100.0, p);
        // Vapour beyond saturation cannot leave with the air, so the excess is counted as
        // condensate further down.
        if (x2o > xSat) x2o = xSat;
        eps2Wet = fdiv((t2 - t2o) * 100.0, t2 - t1);
    } else {
        x2o = In2.x;
        eps1Wet = eps1;
        q1 = q1Dry;
        eps2Wet = eps2;
    }

    Out1.t = t1o;
    Out2.t = t2o;
    Out2.x = x2o;
    DryEfficiency1 = eps1;
    DryEfficiency2 = eps2;
    WetEfficiency1 = eps1Wet;
    WetEfficiency2 = eps2Wet;
    DryPower1 = q1Dry;
    Power1 = q1;
    // Power is positive for the stream that gains heat. After an exchange of sides, side 1 may
    // thus report a negative value.
    DryPower2 = -q1Dry;
    Power2 = -q1;
    Condensate1 = chk((In1.x - Out1.x) * In1.md / 1000.0);
    Condensate2 = chk((In2.x - Out2.x) * In2.md / 1000.0);

    // Pressure drops from the channel velocities.
    const double scale = PressureScale(p);
    auto pressureDrop = [&](double w, double condensate) {
        double dp;
        if (SizeKey == 366) dp = 62.0 * fpow(w, 1.6);
        else if (SizeKey == 5025) dp = 45.0 * fpow(w, 1.4);
        else dp = 30.0 * fpow(w, 1.4);
        // A side that gives off water has a 10 % higher pressure drop.
        if (condensate != 0.0) dp *= 1.1;
        double sf = SizeFactor(SizeKey);
        if (PlateType == kKPlate && SizeKey != 366 && SizeKey != 5025) sf *= 1.4;
        return chk(dp * sf * scale);
    };
    PressureDrop1 = pressureDrop(ChannelVelocity1, Condensate1);
    PressureDrop2 = pressureDrop(ChannelVelocity2, Condensate2);

    // Freezing risk in the corner where the cold inlet meets the warm outlet.
    if (Condensate1 + Condensate2 > 0.0 && (t1 + t2o) / 2.0 < 0.0) FreezingFlag = 1;

    // From here on the members follow the caller's sides, while locals such as t1 and c1 still
    // mean the colder stream.
    if (swapped) SwapResults();

    // Outlet states and flows; side 1 is the supply side again.
    Out1.md = In1.md;
    // Mode 1 starts from the outlet's t and x, and flow mode 2 from the dry-air flow, which passes
    // through unchanged while volume and vapour flow may differ from the inlet.
    FillBlock(Out1, 1, 2, p);
    Out2.md = In2.md;
    FillBlock(Out2, 1, 2, p);

    // The doubled keys add the dynamic pressure of their inlet and outlet sections.
    if (SizeKey > 2000) {
        // A key above 2000 without a table entry, such as 5025, gives 0 and uses the channel
        // section instead.
        const double m = DynamicSectionFactor(SizeKey);
        const double sectionDyn = m != 0.0 ? (Width - 24.0) * m / 1000.0 * 0.35 : section;
        auto dynamic = [&](const AirBlock& in, const AirBlock& out) {
            const double vIn = fdiv(fdiv(in.va / 2.0, sectionDyn), 3600.0);
            const double vOut = fdiv(fdiv(out.va / 2.0, sectionDyn), 3600.0);
            // The mean of the inlet and outlet dynamic pressures, each density * v² / 2; 3 m/s at
            // 1.2 kg/m³ is 5.4 Pa.
            return chk((vIn * vIn * in.density / 2.0 + vOut * vOut * out.density / 2.0) / 2.0 * scale);
        };
        PressureDrop1 = chk(PressureDrop1 + dynamic(In1, Out1));
        PressureDrop2 = chk(PressureDrop2 + dynamic(In2, Out2));
    }
}

// ---- TDatenGS ------------------------------------------------------------------------

void TDatenGS::UpdateAll()
{
    // The base update has already run the calculation once, so the run after it starts from the
    // inlet blocks the first one left.
    TDatenREK::UpdateAll();
    CalculateExchanger();
}

} // namespace kvg
