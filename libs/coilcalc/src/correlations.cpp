// Correlations of the coil model: moist air, air side, tube side, condenser zones, the
// wet-coil humidity profile and the mean temperature difference.
#include <algorithm>
#include <cmath>

#include "CoilCalcInternal.h"
#include "CoilModel.h"

namespace coilcalc {

// ---- moist air ------------------------------------------------------------------------------

double AirDrySpecificHeat(double t) {
  return 1000.0 * (1.006156 + 1.01051e-5 * t + 1.72963e-7 * t * t - 2.979734e-10 * t * t * t +
                   5.240699e-13 * t * t * t * t);
}

double AirVapourSpecificHeat(double t) { return 1000.0 * (1.836906 + 0.0002232598 * t + 8.402695e-8 * t * t); }

double SaturationPressure(double t) {
  const double T = t + 273.16;
  const double y = 1.0 / T - (7.9151 - 2.6726 * std::log10(T)) * 0.001 - 0.8625 * T * 1e-6;
  double A, B, C;
  if (t > 0) { A = 9764.805; B = -3177; C = 4.170295; }
  else { A = 176915.4; B = -4320.414; C = 5.797855; }
  return 100000.0 * std::exp((A * y * y + B * y + C) * 2.302585092994045684);  // 10^x
}

double HumidityRatio(double t, double phi, double p) {
  const double ps = SaturationPressure(t);
  if (p < phi * ps) return 1000.0;
  return 18.02 * phi * ps / 28.96 / (p - phi * ps);
}

double AirDensity(double t, double x, double p) {
  return (28.96 * p / 8314.41) / (t + 273.16) * (1.0 + x) / (1.0 + x * 28.96 / 18.02);
}

double AirEnthalpy(double t, double x) { return AirDrySpecificHeat(t) * t + (AirVapourSpecificHeat(t) * t + 2500500.0) * x; }

double AirConductivity(double t) {
  return (24.53453 + 0.07546417 * t - 3.988317e-5 * t * t + 1.524342e-7 * t * t * t - 2.194301e-10 * t * t * t * t) /
         1000.0;
}

double AirViscosity(double t) {
  return (17.06044 + 0.04828736 * t - 4.018442e-5 * t * t + 8.69048e-8 * t * t * t - 1.265626e-10 * t * t * t * t) /
         1e6;
}

double RelativeHumidityFromRatio(double x, double t, double p) {
  return p * x * (28.96 / 18.02) / ((x * 28.96 / 18.02 + 1.0) * SaturationPressure(t));
}

// ---- air side ---------------------------------------------------------------------------------

namespace {
double WaveAngle(int kind) {
  double nw, aw, lambda;
  GetWaveData(kind, nw, aw, lambda);
  return lambda != 0.0 ? std::atan((nw - 1.0) * aw / lambda) : 0.0;
}
}  // namespace

double WavyFinLengthRatio(int kind, double rowPitch) {
  double nw, aw, lambda;
  GetWaveData(kind, nw, aw, lambda);
  if (lambda == 0.0) return 1.0;
  const double sl = rowPitch * 1000.0;
  return (sl - lambda + lambda / std::cos(WaveAngle(kind))) / sl;
}

double FinnedSurfaceArea(double st, double sl, double d, double delta, double s, double tubesPerRow, double rows,
                         double length, int kind) {
  const double r = WavyFinLengthRatio(kind, sl);
  return (2.0 * r * (st * sl - kPi * (d + delta) * (d + delta) / 4.0) + kPi * (d + delta) * (s - delta)) *
         tubesPerRow * rows * length / s;
}

double WavyFinFrictionFactor(int kind, double /*rowPitch0*/, double coatedFin, double finPitch, double /*turbo*/,
                             double wavyExponentFactor) {
  double nw, aw, lambda;
  GetWaveData(kind, nw, aw, lambda);
  if (kind == 0 || lambda == 0.0) return 1.0;
  const double th = WaveAngle(kind);
  const double k1 = 1.0 + 0.3 * std::sin(th) + 0.2 * std::sin(th) * std::sin(th);
  const double k2 = std::pow(nw + 1.0, 0.05);
  const double t = aw / (finPitch * 1000.0 - coatedFin * 1000.0);
  return (std::pow(std::pow(k1 * k2, t), nw) - 1.0) * wavyExponentFactor + 1.0;
}

double AirSidePressureDrop(int mode, double ce, double mu, double w, double df, double dt, double st, double sl,
                           double s, double rho, int arrangement, double N, double surfaceFactor, int kind,
                           double cs, double turboFactor, double wavyExponentFactor) {
  const double sl0 = sl / surfaceFactor;
  const double fw = WavyFinFrictionFactor(kind, sl0, df, s, turboFactor, wavyExponentFactor);
  const double eps = 7.8e-5;
  const double a = st / dt, b = sl0 / dt;
  const double psi = ((st - dt) / st) * ((s - df) / s);
  const double re = w * dt * rho / (psi * mu);
  const double xiLam =
      879.6459430052 * ((std::sqrt(b) - 0.6) * (std::sqrt(b) - 0.6) + 0.75) / (std::pow(a, 1.6) * (4 * a * b - kPi));
  const double fn = (1.0 / N - 0.1) / (a * a);
  double xi;
  const bool inLine = arrangement == 2;
  if (inLine) {
    const double xiT = 0.03 * (a - 1) * (b - 1) +
                       (0.22 + 1.2 * std::pow(1 - 0.94 / b, 0.6) / std::pow(a - 0.85, 1.3)) *
                           std::pow(10.0, 0.47 * (b / a - 1.5));
    xi = xiLam / re + (1 - std::exp(-(re + 1000) / 2000)) * (xiT / std::pow(re, 0.1 * b / a) + fn);
  } else {
    const double xiT = 2.5 + 1.2 / std::pow(a - 0.85, 1.08) + 0.4 * std::pow(b / a - 1, 3) -
                       0.01 * std::pow(a / b - 1, 3);
    xi = xiLam / re + (1 - std::exp(-(re + 200) / 1000)) * (xiT / std::pow(re, 0.25) + fn);
  }
  const double dyn = N * rho * w * w / (2 * psi * psi);
  const double bundle = xi * dyn;
  const double dh = 2 * (st - dt) * (s - df) / ((st - dt) + (s - df));
  const double rech = w * dh * rho / (psi * mu);
  const double aspect = (s - df) / (st - dt);
  const double fLam = (0.84 + 0.66 * std::exp(-aspect / 0.33)) * 64.0 / rech;
  const double fRough = std::pow(2 * std::log10(dh / eps) + 1.14, -2.0);
  double f = 0.03;
  for (int i = 0; i < 15; ++i) {
    const double v = -2 * std::log10(2.51 / (rech * std::sqrt(f)) + eps / (3.71 * dh));
    f = 1.0 / (v * v);
  }
  const double fc = std::max({fLam, fRough, f});
  const double fin = inLine ? (fc * sl0 / dh + 0.25) * dyn * fw : ((2 / std::sqrt(3.0)) * fc * sl0 / dh + 0.25) * dyn * fw;
  double result = bundle + fin;
  if (mode == 2 || mode == 4) result *= std::pow(ce / cs, 0.75);
  return result;
}

namespace {
double FinEfficiency(double h, double phi, double dCoated, double ke, double finCoated, double m) {
  const double hp = (dCoated / 2.0) * (phi - 1.0) * (1.0 + 0.35 * std::log(phi));
  const double mh = std::sqrt(2.0 * h / (ke * finCoated)) * hp;
  return std::tanh(mh) / mh * m;
}
}  // namespace

double AirSideResistance(const AirSideInput& in) {
  const double X = in.coatingThickness;
  const double D = in.collar + 2 * X;
  const double df = in.finThickness + 2 * X;
  const double s = in.finPitch, st = in.tubeStep, sl = in.rowPitch, n = in.effectiveRows;
  const double kf = in.finConductivity, kc = std::max(in.coatingConductivity, 0.01);
  const double ke = df / (in.finThickness / kf + 2 * X / std::cbrt(kf * kf * kc));
  const double Af = 2 * in.wavyLengthRatio * (st * sl - kPi * D * D / 4);
  const double At = Af + kPi * D * (s - df);
  auto surfaceEff = [&](double h, double phi) {
    const double eta = FinEfficiency(h, phi, D, ke, df, in.multiplier);
    return 1.0 - (Af / At) * (1.0 - eta);
  };
  const double pr = in.ce * in.mu / in.k;
  // method 1: bundle correlation
  const double a = st / D, b = sl / D;
  const double psi = (1 - (kPi / 4) / a) * (s - df) / s;
  const double fA = in.inLine ? 1 + 0.7 * (b / a - 0.3) / (std::pow(psi, 1.5) * (b / a + 0.7) * (b / a + 0.7))
                              : 1 + 2.0 / (3.0 * b);
  const double fR = ((n - 1) * fA + 1) / n;
  const double l = kPi * D / 2;
  const double re = in.faceVelocity * l * in.rho / (psi * in.mu);
  const double nuLam = 0.664 * std::sqrt(re) * std::cbrt(pr);
  const double nuTurb = 0.037 * std::pow(re, 0.8) * pr / (1 + 2.443 * std::pow(re, -0.1) * (std::pow(pr, 2.0 / 3.0) - 1));
  const double nu = fR * (0.3 + std::sqrt(nuLam * nuLam + nuTurb * nuTurb));
  const double h1 = nu * in.k / l * in.enhancement;
  const double phi1 = (1.28 * sl / D) * std::sqrt(st / sl - 0.2);
  const double eta1 = surfaceEff(h1, phi1);
  // method 2: finned-bundle power law
  const double wmax = in.faceVelocity * st * s / ((st - D) * (s - df));
  const double red = D * wmax * in.rho / in.mu;
  const double areaRatio = ((st * sl - kPi * D * D / 4) * 2 + kPi * D * (s - df)) / (kPi * D * s);
  double C;
  if (in.inLine) C = n <= 3 ? 0.2 : 0.22;
  else C = n <= 2 ? 0.33 : (n == 3 ? 0.36 : 0.38);
  const double nu2 = C * std::pow(red, 0.6) * std::pow(areaRatio, -0.15) * std::cbrt(pr);
  const double h2 = nu2 * in.k / D * in.enhancement;
  double phi2;
  if (in.inLine) {
    phi2 = st >= sl ? (1.28 * sl / D) * std::sqrt(st / sl - 0.2) : (1.28 * st / D) * std::sqrt(sl / st - 0.2);
  } else {
    const double L = std::sqrt((st / 2) * (st / 2) + sl * sl);
    phi2 = sl >= st / 2 ? (1.27 * st / D) * std::sqrt(L / st - 0.3) : (2.54 * sl / D) * std::sqrt(L / (2 * sl) - 0.3);
  }
  const double eta2 = surfaceEff(h2, phi2);
  return 1.0 / ((h1 * eta1 + h2 * eta2) / 2.0);
}

// ---- tube side ----------------------------------------------------------------------------------

double TubeFrictionFactor(double re, double d, double roughness) {
  double f = 0.03;
  const double relative = (roughness / 3.71) / d;
  for (int i = 0; i < 15; ++i) {
    const double v = -2 * std::log10(2.51 / (re * std::sqrt(f)) + relative);
    f = 1.0 / (v * v);
  }
  return std::max(64.0 / re, f);
}

double TubeSideResistance(double mu, double cp, double k, double re, double d, double length, double wb, double wt,
                          double kt, double lf, double perimeter, double surfaceRatio, int useNusselt, double h) {
  if (useNusselt) {
    const double pr = mu * cp / k;
    const double fg = std::pow(1.82 * std::log10(re) - 1.64, -2.0);
    const double nuG = (re - 1000) * (fg / 8) * pr / (12.7 * std::sqrt(fg / 8) * (std::pow(pr, 2.0 / 3.0) - 1) + 1);
    const double nuLam = std::cbrt(3.66 * 3.66 * 3.66 + 1.61 * 1.61 * 1.61 * re * pr * d / length);
    const double nuDev = 0.664 * std::cbrt(pr) * std::sqrt(re * d / length);
    double nu = std::max(nuLam, nuDev);
    if (nuG > nu) nu = nuG;  // a NaN Gnielinski value (very low Re) never wins
    h = nu * k / d;
  }
  const double w = (3 * wb / 4 + wt / 4) / 1000.0;
  const double mL = RoundTenDecimals(w) == 0 ? 1e-7 : std::sqrt(2 * h / (kt * w)) * w;
  const double eta = std::tanh(mL) / mL;
  const double etaI = 1 - (1 - eta) * lf / perimeter;
  return surfaceRatio / (etaI * h);
}

double TwoPhaseFrictionIntegral(double muL, double muV, double rhoL, double rhoV, double g) {
  const double K = (muL / muV) * std::sqrt(g) /
                   (62 * std::pow(muL, 1.0 / 6.0) * std::pow(9.81, 1.0 / 6.0) * std::cbrt(rhoL) *
                    std::pow(rhoL / rhoV, 0.1));
  double sum = 0;
  for (int i = 0; i < 10; ++i) {
    const double x = 0.05 + 0.1 * i;
    const double xp = std::pow(x, 0.7368421052631579);
    sum += 0.1 * std::pow(xp + xp * K * std::sqrt(1 - x), 2.375);
  }
  return sum;
}

double HeaderPressureDrop(int mode, double v, double di, double rho, double mu, double lh, double vb, double zeta,
                          int chosenIndex) {
  const double re = v * di * rho / mu;
  double dp = zeta * rho * v * v + (lh + 0.15) * 0.316 * std::pow(re, -0.25) / di * rho * v * v + rho * vb * vb;
  if (mode == 3 || mode == 4) {
    dp /= 2;
    if (chosenIndex == 0) dp = zeta * rho * v * v + 0.0474 * std::pow(re, -0.25) / di * rho * v * v / 2;
  }
  return dp;
}

namespace {
double ZoneF(double P, double Q) { return std::max(1 - (Q / P) * std::log(1 / (1 - P)), 1e-300); }
bool Same(double a, double b) { return RoundTenDecimals(a) == RoundTenDecimals(b); }
double LogMean(double a, double b) {
  if (Same(a, b)) return a;
  return (a - b) / std::log(a / b);
}
}  // namespace

CondenserResult CondenserZoneModel(const CondenserInput& in) {
  CondenserResult r;
  const double q1 = (in.tv - in.tc) * in.cpV, q2 = in.latent, q3 = (in.tc - in.glide - in.tl) * in.cpL;
  const double qt = q1 + q2 + q3;
  const double Q1 = in.duty * q1 / qt, Q2 = in.duty * q2 / qt, Q3 = in.duty * q3 / qt;
  r.massFlow = in.duty / qt;
  r.vapourFlow = r.massFlow / in.rhoV;
  r.liquidFlow = r.massFlow / in.rhoL;
  const double t2 = in.tb - (in.tb - in.ta) * q1 / qt, t1 = in.ta + (in.tb - in.ta) * q3 / qt;
  double dT1, dT2, dT3;
  if (!Same(in.tv, in.tc)) {
    const double P = (in.tv - in.tc) / (in.tv - t2), Qp = (in.tb - t2) / (in.tv - t2);
    dT1 = (in.tv - t2) * Qp / std::log(1 / ZoneF(P, Qp));
  } else {
    dT1 = in.tv - t2;
  }
  if (!Same(in.tc, in.tc - in.glide)) {
    const double P = in.glide / (in.tc - t1), Qp = (t2 - t1) / (in.tc - t1);
    dT2 = (in.tc - t1) * Qp / std::log(1 / ZoneF(P, Qp));
  } else {
    dT2 = LogMean(in.tc - t2, in.tc - in.glide - t1);
  }
  const double tcg = in.tc - in.glide;
  if (!Same(tcg, in.tl)) {
    const double P = (tcg - in.tl) / (tcg - in.ta), Qp = (t1 - in.ta) / (tcg - in.ta);
    dT3 = (tcg - in.ta) * Qp / std::log(1 / ZoneF(P, Qp));
  } else {
    dT3 = tcg - in.ta;
  }
  r.meanDifference = (dT1 * q1 + dT2 * q2 + dT3 * q3) / qt;
  const double At = in.tubeArea * in.nCircuits;
  r.vapourVelocity = r.vapourFlow / At;
  r.liquidVelocity = r.liquidFlow / At;
  const double G = r.massFlow / At;
  const double reV = in.rhoV * r.vapourVelocity * in.d / in.muV;
  const double reL = in.rhoL * r.liquidVelocity * in.d / in.muL;
  r.reynolds = reL;
  const double fv = TubeFrictionFactor(reV, in.d, in.roughness), fl = TubeFrictionFactor(reL, in.d, in.roughness);
  const double phi = TwoPhaseFrictionIntegral(in.muL, in.muV, in.rhoL, in.rhoV, G);
  const double R = in.surfaceRatio;
  auto tsr = [&](double mu, double cp, double k, double re, int nusselt, double h) {
    return TubeSideResistance(mu, cp, k, re, in.d, in.length, in.grooveBase, in.grooveTip, in.tubeConductivity,
                              in.flankLength, in.perimeter, R, nusselt, h);
  };
  const double R1 = in.ra + in.rw + tsr(in.muV, in.cpV, in.kV, reV, 1, 0) + R * in.fouling;
  const double R3 = in.ra + in.rw + tsr(in.muL, in.cpL, in.kL, reL, 1, 0) + R * in.fouling;
  const double k3 = in.kL * in.kL * in.kL;
  auto hN = [&](double d) {
    return 0.943 * std::pow(k3 * in.rhoL * in.rhoL * in.latent * 9.81 / (in.muL * in.length), 0.25) * std::pow(d, -0.25);
  };
  auto hT = [&](double d) {
    return 0.003 * std::sqrt(k3 * in.rhoL * in.rhoL * in.length * 9.81 / (in.muL * in.muL * in.muL * in.latent)) *
           std::sqrt(d);
  };
  auto iterate = [&](auto coefficient) {
    double d = 0.1 * dT2;
    double h = coefficient(d);
    for (int i = 0; i < 11; ++i) {
      d = dT2 * (R / h) / (in.ra + in.rw + R / h + R * in.fouling);
      h = coefficient(d);
    }
    return h;
  };
  const double hc = std::max(iterate(hN), iterate(hT));
  const double R2 = in.ra + in.rw + tsr(in.muL, in.cpL, in.kL, reL, 0, hc) + R * in.fouling;
  r.area1 = Q1 * R1 / dT1;
  r.area2 = Q2 * R2 / dT2;
  r.area3 = Q3 * R3 / dT3;
  const double sum = r.area1 + r.area2 + r.area3;
  r.requiredSurface = sum;
  r.overallCoefficient = in.duty / sum / r.meanDifference;
  const double Lc = in.length * in.tubesPerCircuit + (in.tubesPerCircuit - 1) * 0.27 + 0.54;
  const double dp1 = (Lc * fv / in.d) * (r.area1 / sum) * 1.3 * in.rhoV * r.vapourVelocity * r.vapourVelocity / 2;
  const double dp2 = (Lc * fl / in.d) * (r.area2 / sum) * 1.3 * phi * G * G / (2 * in.rhoV) +
                     G * G * (1 / in.rhoL - 1 / in.rhoV);
  const double dp3 = (Lc * fl / in.d) * (r.area3 / sum) * 1.3 * in.rhoL * r.liquidVelocity * r.liquidVelocity / 2;
  r.tubeDrop = dp1 + dp2 + dp3;
  r.shift1 = dp1 / in.slope;
  r.shift2 = dp2 / in.slope;
  r.shift3 = dp3 / in.slope;
  return r;
}

// ---- wet coil -------------------------------------------------------------------------------------

WetProfile WetCoilHumidityProfile(int mode, int pass, double tin, double tout, double tfA, double tfB, double tsat,
                                  double share1, double share2, double R, double p, double xin, double xsOut,
                                  double xsMean, double percentual, double psOut) {
  double Ta[16], Tf[16], Ts[16], xa[16], xs[16], xi[16], xo[16];
  Ta[0] = tin;
  Ta[15] = tout;
  for (int k = 1; k < 15; ++k) Ta[k] = tin - (tin - tout) * k / 15.0;
  Tf[0] = tfA;
  Tf[15] = tfB;
  if (mode == 4) {
    Tf[1] = tfA - (tfA - tsat) / 2;
    Tf[2] = Tf[3] = tsat;
    for (int k = 4; k < 15; ++k) Tf[k] = tsat - (tsat - tfB) * (k - 3) / 12.0;
  } else {
    for (int k = 1; k < 15; ++k) Tf[k] = tfA - (tfA - tfB) * k / 15.0;
  }
  double s1, s2 = 0;
  if (mode == 4) {
    s1 = pass == 0 ? (6.025 * R + 1) / (6.025 * R + 201) : share1;
    s2 = pass == 0 ? (51.025 * R + 1) / (51.025 * R + 201) : share2;
  } else {
    s1 = pass == 0 ? (3.025 * R + 1) / (3.025 * R + 201) : share1;
  }
  for (int k = 0; k < 16; ++k) {
    const double s = (mode == 4 && k < 3) ? s2 : s1;
    Ts[k] = Tf[k] + (Ta[k] - Tf[k]) * s;
  }
  for (int k = 0; k < 15; ++k) xa[k] = HumidityRatio(Ta[k], 1.0, p);
  for (int k = 0; k < 16; ++k) xs[k] = HumidityRatio(Ts[k], 1.0, p);
  for (int k = 0; k < 15; ++k) {
    xi[k] = k == 0 ? xin : xo[k - 1];
    if (xs[k] < xi[k]) xo[k] = xi[k] - (xi[k] - xs[k]) * (Ta[k] - Ta[k + 1]) / (Ta[k] - Ts[k]);
    else xo[k] = xi[k];
    xo[k] = std::min(xo[k], xa[k]);
  }
  xi[15] = xo[15] = xo[14];
  WetProfile w;
  for (int k = 0; k < 16; ++k)
    if (Ts[k] < 0) w.frost += xi[k] - xo[k];
  w.xout = std::min(xo[14], xsOut);
  w.xmid = std::min(xo[7], xsMean);
  if (w.xout < xin) w.xout = xin + (w.xout - xin) * percentual;
  if (pass == 1) {
    w.outletHumidity = xo[14] < xsOut ? p * w.xout * (28.96 / 18.02) / ((w.xout * 28.96 / 18.02 + 1) * psOut) : 1.0;
  }
  return w;
}

// ---- mean temperature difference -------------------------------------------------------------------

double MeanTemperatureDifference(int mode, double A, double B, double C, double D, int inLine, double rows,
                                 double tubesPerCircuit) {
  if (mode != 1 && mode != 2) return 0.0;
  double dtm[13];
  const double dTmax = A - C;
  const double P1 = (A - B) / dTmax, P2 = (D - C) / dTmax;
  const double d1 = A - D, d2 = B - C;
  const bool equalEnds = Same(d1, d2);
  dtm[0] = equalEnds ? d1 : (d1 - d2) / std::log(d1 / d2);
  const double F1 = std::max(1 - (P2 / P1) * std::log(1 / (1 - P1)), 1e-300);
  dtm[1] = dTmax * P2 / std::log(1 / F1);
  const double Y = Same(P1, P2) ? 1 - (P1 / 2) / (P1 - 1)
                                : (std::sqrt((1 - P2) / (1 - P1)) - P2 / P1) / (1 - P2 / P1);
  const double F2 = std::max(1 - std::log(Y) * P2 / P1, 1e-300);
  dtm[2] = dTmax * (P2 / 2) / std::log(1 / F2);
  // Stage values for 3 to 12 stages, computed only where the pass-count rule looks.
  bool known[13] = {true, true, true};
  for (int i = 3; i < 13; ++i) known[i] = false;
  auto stage = [&](int n) {
    if (known[n]) return dtm[n];
    double H[14], Cc[14];
    H[1] = A;
    Cc[1] = D;
    const double c = dtm[0] / ((A - B) - (D - C));
    const double E = 1 - std::exp(-1 / c);
    for (int k = 1; k <= n; ++k) {
      if (equalEnds) {
        H[k + 1] = A - k * (A - B) / n;
        Cc[k + 1] = D - k * (D - C) / n;
      } else {
        const double f = (1 - std::exp(-k / (n * c))) / E;
        H[k + 1] = A - (A - B) * f;
        Cc[k + 1] = D - (D - C) * f;
      }
    }
    const double dTs = H[1] - Cc[2];
    const double p1 = (H[1] - H[2]) / dTs, p2 = (Cc[1] - Cc[2]) / dTs;
    const double Fs = p2 / std::log(1 / std::max(1 - (p2 / p1) * std::log(1 / (1 - p1)), 1e-300));
    double sum = 0;
    for (int k = 1; k <= n; ++k) sum += (H[k] - Cc[k + 1]) * Fs;
    dtm[n] = sum / n;
    known[n] = true;
    return dtm[n];
  };
  auto ratio = [&](int i) { return stage(i) / dtm[0]; };
  // a stage count of 1 to 12 (the table's size), also for a count that is not a number
  auto count = [](double x) { return std::clamp(RoundHalfEven(x + 1e-6), 1, 12); };
  if (mode == 1) {
    const int n1 = count(std::min(rows, 12.0));
    const int n2 = count(std::min(rows / 2, 12.0));
    const int n6 = count(std::min({tubesPerCircuit, rows / 6, 12.0}));
    if (inLine == 1 && rows == tubesPerCircuit) return stage(n1);
    return ratio(n6) >= 1 ? stage(n6) : stage(n2);
  }
  int n = static_cast<int>(std::min({static_cast<double>(FloorInt(tubesPerCircuit)),
                                      static_cast<double>(FloorInt(rows / 2)), 12.0}));
  if (n < 1) n = 1;
  int n3 = n / 3;
  if (n3 < 1) n3 = 1;
  return ratio(n3) > 1 ? stage(n3) : stage(n);
}

}  // namespace coilcalc
