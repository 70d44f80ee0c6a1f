/*
 * Computes the state and the flows of moist air from a few given quantities. Saturation pressure
 * is the base: humidity ratio and relative humidity are derived from it, and enthalpy, dew point
 * and wet bulb build on those. Where a formula has no closed inverse, a search first walks until
 * it brackets the root and then halves the bracket. AirState picks the chain of calls for a given
 * pair of quantities; AirFlows then needs the density, humidity ratio and temperature of that
 * finished state. The functions share no variable data, and faults travel as MathError unless a
 * function catches them itself.
 */
#include "MoistAir.h"

#include "MathGuard.h"

#include <cmath>

namespace kvg {

namespace {

// Bounds of the searches that the formulas leave open. A search that would run past them
// cannot converge in floating point (or would take billions of steps) and is a fault.
constexpr int kMaxDewPointSteps = 100000;   // 0.1 K steps: 10 000 K
constexpr int kMaxWetBulbSteps = 2000;      // 5 K steps: 10 000 K
constexpr int kMaxWetBulbBisections = 2000; // halvings; 60 suffice for any bracket here
constexpr int kMaxFogSteps = 100000;

// Humidity ratio on the line of constant enthalpy h at temperature tau.
double LineHumidity(double h, double tau) { return fdiv(h - 1.007 * tau, 1.86 * tau + 2501.0) * 1000.0; }

// Temperature of air with humidity ratio x and enthalpy h.
double TemperatureOf(double x, double h) { return fdiv(h - 2.501 * x, 1.86 * x / 1000.0 + 1.007); }

// Humidity ratio of air at temperature t with enthalpy h.
double HumidityOf(double t, double h) { return fdiv((h - 1.007 * t) * 1000.0, 1.86 * t + 2501.0); }

// Enthalpy of saturated air at the wet-bulb temperature tw.
double SaturatedEnthalpy(double tw, double p) { return Enthalpy(tw, HumidityRatio(tw, 100.0, p), p); }

} // namespace

// Exponential fits scaled by 611 Pa, the value at 0 °C, and a plain fourth-power law from 250 °C.
// At -10 °C the exponent is about -0.854, which gives about 260 Pa. The fits on either side of 100
// °C both give about 101300 Pa there, so the searches meet no noticeable jump at that limit.
double SaturationPressure(double t)
{
    if (std::isnan(t)) raiseMathError();
    if (t < 0.0) {
        const double a = std::fabs(t);
        const double e = chk(0.0823 * t - 0.0003 * t * t - 8e-7 * a * a * a - 8e-9 * t * t * t * t);
        return chk(611.0 * std::exp(e));
    }
    if (t == 0.0) return 611.0;
    if (t < 100.0) {
        const double e = 0.07257 * t - 2.937e-4 * t * t + 9.81e-7 * t * t * t - 1.901e-9 * t * t * t * t;
        return chk(611.0 * std::exp(e));
    }
    if (t < 250.0) {
        const double e = 0.07142753 * t - 2.600931e-4 * t * t + 6.432223e-7 * t * t * t - 7.410232e-10 * t * t * t * t;
        return chk(611.0 * std::exp(e));
    }
    return chk(t * t * t * t / 1000.0);
}

double HumidityRatio(double t, double rh, double p)
{
    if (!(rh > 0.0)) return 0.0;
    try {
        // The vapour pressure is in Pa while p is in hPa, hence 100 * p in the next line. For 20
        // °C, 50 % and 1013 hPa, pv is about 1168 Pa and the ratio 622 * 1168 / (101300 - 1168),
        // about 7.26 g/kg.
        const double pv = chk(SaturationPressure(t) * rh / 100.0);
        return fdiv(622.0 * pv, 100.0 * p - pv);
    } catch (const MathError&) {
        return 0.0;
    }
}

double RelativeHumidity(double t, double x, double p)
{
    if (!(x > 0.0)) return 0.0;
    try {
        // This is the vapour pressure in Pa times 100, so that dividing by the saturation pressure
        // gives percent.
        const double r = chk(fdiv(x, x + 622.0) * 100.0 * (100.0 * p));
        return fdiv(r, SaturationPressure(t));
    } catch (const MathError&) {
        return 0.0;
    }
}

double DewPointOfVapourPressure(double pv)
{
    // The polynomials in ln(pv) only supply a first estimate. The search below refines it against
    // SaturationPressure, so that the result is the inverse of that function and not of the fit.
    const double l = fln(pv);
    double t0;
    if (l < 6.0)
        t0 = -60.897 + 7.4071 * l + 0.2536 * l * l + 0.0093 * l * l * l + 0.0003 * l * l * l * l;
    else if (l < 11.0)
        t0 = 24.222 - 34.828 * l + 7.8319 * l * l - 0.5886 * l * l * l + 0.0192 * l * l * l * l;
    else if (l < 15.0)
        t0 = 348.01 - 137.45 * l + 19.728 * l * l - 1.178 * l * l * l + 0.0294 * l * l * l * l;
    else
        t0 = fpow(100.0 * pv, 0.25);
    chk(t0);

    try {
        auto residual = [pv](double tt) { return SaturationPressure(tt) - pv; };
        // Saturation pressure rises with temperature, so d is 1 when the estimate is too warm and
        // the walk goes down, and -1 when it goes up. An estimate 0.25 K too warm takes three
        // steps, and the root then lies between t0 and b.
        const double d = SaturationPressure(t0) >= pv ? 1.0 : -1.0;
        double b = t0;
        for (int n = 0; residual(b) * d > 0.0; ++n) {
            if (n >= kMaxDewPointSteps) raiseMathError();
            b -= 0.1 * d;
        }
        double a = t0;
        double m = t0;
        int steps = 0;
        while (std::fabs(b - a) > 1e-6 && steps < 250) {
            m = (a + b) / 2.0;
            ++steps;
            // A sign change between m and b means the root lies there; otherwise it lies between a
            // and m. Either way the new a and b enclose it at half the width.
            if (residual(m) * residual(b) < 0.0) {
                a = b;
                b = m;
            } else {
                b = a;
                a = m;
            }
        }
        // If the steps run out, the first estimate is preferred to an unfinished midpoint. An
        // exact estimate needs no step and returns m, which still equals t0.
        return steps < 250 ? m : t0;
    } catch (const MathError&) {
        return t0;
    }
}

double DewPoint(double x, double p)
{
    // Dry air has no dew point, and a vapour pressure of 0 would fault in the logarithm, so a
    // ratio this close to 0 is replaced by 0.01 g/kg.
    const double xp = std::fabs(x) < 1e-4 ? 0.01 : x;
    return DewPointOfVapourPressure(chk(fdiv(xp, xp + 622.0) * 100.0 * p));
}

double TemperatureAtHumidity(double x, double p, double rh)
{
    const double xp = std::fabs(x) < 1e-4 ? 0.01 : x;
    // Dividing the vapour pressure by rh / 100 gives the saturation pressure at the wanted
    // temperature, whose dew point is that temperature. With 1168 Pa and 50 % this is 2337 Pa, or
    // 20 °C. An rh of 0 faults.
    return DewPointOfVapourPressure(chk(fdiv(100.0, rh) * fdiv(xp, xp + 622.0) * 100.0 * p));
}

double Enthalpy(double t, double x, double p)
{
    double h;
    // Near 1013 hPa the saturation pressure passes the total pressure at about 100 °C.
    // HumidityRatio turns negative beyond that, and the test below would take hot air for fog.
    if (t < 100.0) {
        const double xs = HumidityRatio(t, 100.0, p);
        if (x > xs) {
            // Fog: the water beyond saturation is held as liquid droplets, or as ice below 0 °C.
            if (t >= 0.0)
                h = 1.007 * t + xs / 1000.0 * (2501.0 + 1.86 * t) + (x - xs) / 1000.0 * 4.19 * t;
            else
                h = 1.007 * t + xs / 1000.0 * (2501.0 + 1.86 * t) + (x - xs) / 1000.0 * (2.09 * t - 344.0);
            return chk(h);
        }
    }
    h = 1.007 * t + x / 1000.0 * (2501.0 + 1.86 * t);
    return chk(h);
}

double Density(double t, double x, double p)
{
    const double r = fdiv(1.0 + x / 1000.0, 287.0 + 461.0 * x / 1000.0) * fdiv(100.0 * p, t + 273.15);
    // The last factor scales the gas-law density so that 20 °C, 50 % and 1013 hPa give 1.2 instead
    // of 1.19879.
    return chk(r * 1.2 / 1.19879383);
}

double ReferenceDensity()
{
    try {
        return Density(20.0, HumidityRatio(20.0, 50.0, 1013.0), 1013.0);
    } catch (const MathError&) {
        return 1.1988;
    }
}

double StandardToVolumeFlow(double p, double x, double t, double v)
{
    // The mass flow is the same in both states, so the volume scales with the inverse ratio of the
    // densities. The two conversions take their arguments in different orders, and as all are
    // doubles the compiler will not notice a mix-up.
    return fdiv(chk(ReferenceDensity() * v), Density(t, x, p));
}

double VolumeToStandardFlow(double va, double t, double x, double p)
{
    return fdiv(chk(Density(t, x, p) * va), ReferenceDensity());
}

double IsenthalpicTemperature(double t, double x, double p, double targetRh)
{
    // The negated comparisons also reject NaN. This check stands outside the try block, so its
    // fault reaches the caller.
    if (!(t <= 1000.0) || !(x >= 0.0)) raiseMathError();
    double result = t;
    try {
        if (std::fabs(RelativeHumidity(t, x, p) - targetRh) < 1e-5) return result;
        const double h = Enthalpy(t, x, p);
        if (targetRh == 0.0) return result = fdiv(h, 1.007);

        // Fog: move along the enthalpy line until the air holds no droplets.
        for (int n = 0; RelativeHumidity(t, x, p) > 100.0; ++n) {
            if (n >= kMaxFogSteps) raiseMathError();
            // Each pass removes a tenth of the water and recomputes t at the same enthalpy, so the
            // point moves along the line towards warmer, drier air.
            x = 0.9 * x;
            t = TemperatureOf(x, h);
        }

        const double d = RelativeHumidity(t, x, p) > targetRh ? -1.0 : 1.0;
        auto residual = [&](double tau, double target) {
            return RelativeHumidity(tau, LineHumidity(h, tau), p) - target;
        };
        // Walks in 5 K steps, cooling if the air is too dry for the target and warming if it is
        // too humid, until the target is passed. For 20 °C, 50 % and target 100 it stops at 10 °C;
        // about 20 halvings then narrow those 10 K to 1e-5 K.
        double t1 = t;
        for (int n = 0; residual(t1, targetRh) * d < 0.0; ++n) {
            if (n >= kMaxWetBulbSteps) raiseMathError();
            t1 = chk(t1 - 5.0 * d);
        }
        if (targetRh > 100.0) targetRh = 100.0;

        double t0 = t;
        bool stepped = false;
        for (int n = 0; std::fabs(t1 - t0) > 1e-5; ++n) {
            if (n >= kMaxWetBulbBisections) raiseMathError();
            const double m = (t0 + t1) / 2.0;
            // Stored at every halving, so that a fault further on returns the latest midpoint.
            result = m;
            stepped = true;
            if (residual(m, targetRh) * residual(t1, targetRh) < 0.0) {
                t0 = t1;
                t1 = m;
            } else {
                t1 = t0;
                t0 = m;
            }
        }
        // No halving ran, so the start point already met the target. The fog loop may have moved
        // t, and result would still hold the temperature passed in.
        if (!stepped) result = t0;
        return result;
    } catch (const MathError&) {
        return result;
    }
}

// The given pairs are, by mode: 0 t and rh, 1 t and x, 2 t and h, 3 x and h, 4 rh and h, 5 x and
// rh, 6 t and dew point, 7 t and wet bulb, 8 dew point and h, 9 dew point and wet bulb, 10 dew
// point and rh, 11 wet bulb and rh, 12 wet bulb and x. The order within a case matters, as each
// line reads fields set before it.
void AirState(int mode, AirStateValues& s, double p)
{
    switch (mode) {
    case 0:
        s.x = HumidityRatio(s.t, s.rh, p);
        s.h = Enthalpy(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 1:
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.h = Enthalpy(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 2:
        s.x = HumidityOf(s.t, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 3:
        s.t = TemperatureOf(s.x, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 4:
        // Dry air of enthalpy h has the temperature h / 1.007. The search starts there with x = 0
        // and cools along the enthalpy line until rh is reached.
        s.t = IsenthalpicTemperature(fdiv(s.h, 1.007), 0.0, p, s.rh);
        s.x = HumidityRatio(s.t, s.rh, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 5:
        s.t = TemperatureAtHumidity(s.x, p, s.rh);
        s.h = Enthalpy(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 6:
        s.x = HumidityRatio(s.dewPoint, 100.0, p);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.h = Enthalpy(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 7:
        // The wet bulb lies on the enthalpy line of the air, so the enthalpy of saturated air at
        // that temperature is also the enthalpy at t.
        s.h = SaturatedEnthalpy(s.wetBulb, p);
        s.x = HumidityOf(s.t, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.density = Density(s.t, s.x, p);
        break;
    case 8:
        s.x = HumidityRatio(s.dewPoint, 100.0, p);
        s.t = TemperatureOf(s.x, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 9:
        s.x = HumidityRatio(s.dewPoint, 100.0, p);
        s.h = SaturatedEnthalpy(s.wetBulb, p);
        s.t = TemperatureOf(s.x, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.density = Density(s.t, s.x, p);
        break;
    case 10:
        s.x = HumidityRatio(s.dewPoint, 100.0, p);
        s.t = TemperatureAtHumidity(s.x, p, s.rh);
        s.h = Enthalpy(s.t, s.x, p);
        s.wetBulb = IsenthalpicTemperature(s.t, s.x, p, 100.0);
        s.density = Density(s.t, s.x, p);
        break;
    case 11:
        s.h = SaturatedEnthalpy(s.wetBulb, p);
        s.t = IsenthalpicTemperature(fdiv(s.h, 1.007), 0.0, p, s.rh);
        s.x = HumidityRatio(s.t, s.rh, p);
        s.dewPoint = DewPoint(s.x, p);
        s.density = Density(s.t, s.x, p);
        break;
    case 12:
        s.h = SaturatedEnthalpy(s.wetBulb, p);
        s.t = TemperatureOf(s.x, s.h);
        s.rh = RelativeHumidity(s.t, s.x, p);
        s.dewPoint = DewPoint(s.x, p);
        s.density = Density(s.t, s.x, p);
        break;
    default:
        break;
    }
}

void AirFlows(int mode, AirFlowValues& f, double density, double x, double t, double p)
{
    // Moist mass per kg of dry air. With x = 7.26 g/kg, 1200 kg/h of dry air are about 1208.7 kg/h
    // of moist air, of which 8.7 kg/h are vapour.
    const double e = 1.0 + x / 1000.0;
    switch (mode) {
    case 0:
        f.va = StandardToVolumeFlow(p, x, t, f.v);
        f.mm = chk(density * f.va);
        f.md = fdiv(f.mm, e);
        break;
    case 1:
        f.v = VolumeToStandardFlow(f.va, t, x, p);
        f.mm = chk(density * f.va);
        f.md = fdiv(f.mm, e);
        break;
    case 2:
        f.mm = chk(e * f.md);
        f.va = fdiv(f.mm, density);
        f.v = VolumeToStandardFlow(f.va, t, x, p);
        break;
    case 3:
        f.md = fdiv(f.mm, e);
        f.va = fdiv(f.mm, density);
        f.v = VolumeToStandardFlow(f.va, t, x, p);
        break;
    default:
        break;
    }
    // This needs md, which the cases above set or were given. It also runs for an unknown mode,
    // with md as passed in.
    f.mv = chk(x * f.md / 1000.0);
}

} // namespace kvg
