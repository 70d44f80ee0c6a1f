// The coil model: one evaluation of a finned-tube coil for a trial air outlet temperature.
#include <algorithm>
#include <cmath>

#include "CoilCalcInternal.h"
#include "CoilModel.h"

namespace coilcalc {
namespace {

// Equality after rounding to ten decimals. It catches nearly equal temperatures, for which the
// logarithmic formulas below would become 0 / 0.
bool Same(double a, double b) { return RoundTenDecimals(a) == RoundTenDecimals(b); }

// Replaces infinity and NaN by a tiny positive number, so later divisions give a huge value and
// not a NaN that would spread through the trial.
double Finite(double x) { return std::isfinite(x) ? x : 1e-300; }

// Logarithmic mean of two temperature differences: 10 and 5 give 5 / ln 2, about 7.21. Equal
// values return that value, which is the limit of the formula. A zero or a change of sign has no
// logarithmic mean and returns the tiny placeholder.
double LogMeanGuarded(double a, double b) {
  if (Same(a, b)) return a;
  if (a == 0 || b == 0 || (a > 0) != (b > 0)) return 1e-300;
  return Finite((a - b) / std::log(a / b));
}

double Floor(double x) { return static_cast<double>(FloorInt(x)); }

}  // namespace

double EvaluateCoil(const CoilModelInput& in, CoilModelResult& out) {
  const int mode = in.mode;
  const bool wet = mode == 2 || mode == 4;
  const double D = in.collarDiameter, delta = in.finThickness, s = in.finPitch, St = in.tubeStep, Sl = in.rowPitch;
  // Undoes the surface factor contained in rowPitch. The plain pitch is needed for header spacing
  // and fin weight.
  const double Sl0 = in.rowPitch / in.surfaceFactor;
  const double p = in.airPressure;

  // 1. surfaces
  const double a = 2 * in.wavyLengthRatio * (St * Sl - kPi * (D + delta) * (D + delta) / 4) +
                   kPi * (D + delta) * (s - delta);
  // a is the air-side area of one tube over one fin pitch; length / s is the number of pitches
  // along the tube.
  out.secondarySurface = a * in.tubeCount * in.length / s;
  // Ratio of outside to inside surface. The resistances of wall, fouling and tube side are
  // multiplied by it, so all of them refer to the outside surface and can simply be added.
  const double R = a / (in.innerPerimeter / 1000.0 * s);
  out.primarySurface = out.secondarySurface / R;

  const double tin = in.airInletTemperature, tout = in.airOutletTemperature;

  // 2. evaporator zones
  double x = 0, q2 = 0, qs = 0, q = 0, tinR = 0, dT2 = 0, dTs = 0;
  if (mode == 4) {
    const double T0 = in.saturationTemperature, Tv = in.fluidSideOutlet, r = in.latentHeat;
    // Vapour fraction entering the evaporator. An enthalpy excess of 40 over a latent heat of 200
    // gives 0.2, so only the remaining 80 % evaporates in the coil.
    x = (in.liquidEnthalpyAtLiquidLine - in.liquidEnthalpyAtSaturation) / r;
    out.inletVaporFraction = x;
    // Pass 0 has no pressure drop yet and assumes 1.5 K. Later passes use the shift supplied in
    // the input, the quantity this function reports as out.saturationShift.
    tinR = (in.pass == 0 ? T0 + 1.5 : T0 + in.saturationShift) - (1 - x) * in.glide;
    q2 = (1 - x) * r;
    qs = (Tv - T0) * in.cpV;
    q = q2 + qs;
    // Air temperature between the two zones, the superheating zone being met first. Cooling from
    // 20 to 10 with a tenth of the duty in superheat gives 19.
    const double tb = tin - (tin - tout) * qs / q;
    dT2 = LogMeanGuarded(tb - T0, tout - tinR);
    if (!Same(tin, tb)) {
      const double P = (tin - tb) / (tin - T0), Q = (Tv - T0) / (tin - T0);
      // The lower limit keeps F positive, so the logarithm on the next line stays defined when the
      // superheat is too large for the air temperature change.
      const double F = std::max(1 - (Q / P) * std::log(1 / (1 - P)), 1e-300);
      dTs = (tin - T0) * Q / std::log(1 / F);
    } else {
      // Without noticeable superheat duty tb equals tin, P would be zero and Q / P undefined, so
      // the full entering difference is used.
      dTs = tin - T0;
    }
    // Mean of the two zones weighted by their duties.
    out.meanTemperatureDifference = (dT2 * q2 + dTs * qs) / q;
  }

  // 3. air properties
  const double tmean = (tin + tout) / 2;
  const double xin = HumidityRatio(tin, in.airInletHumidity, p);
  const double xprops = HumidityRatio(in.propsTemperature, in.propsHumidity, p);
  const double psOut = SaturationPressure(tout);

  // 4. humidity
  double xout = xin, xmid = xin, frost = 0;
  if (!wet) {
    // Dry coils keep their moisture, so only the relative humidity changes. The ratio of molar
    // masses turns humidity ratio into vapour pressure: 0.01 at 101325 Pa gives about 1603 Pa,
    // which is then divided by the saturation pressure at the outlet.
    out.airOutletHumidity = p * xin * (28.96 / 18.02) / ((xin * 28.96 / 18.02 + 1) * psOut);
  } else {
    const double tfA = mode == 2 ? in.fluidSideOutlet : in.fluidSideOutlet;
    const double tfB = mode == 2 ? in.fluidSideInlet : tinR;
    const WetProfile w = WetCoilHumidityProfile(mode, in.pass, tin, tout, tfA, tfB, mode == 4 ? in.saturationTemperature : 0,
                                                in.firstPassShare, in.superheatShare, R, p, xin,
                                                HumidityRatio(tout, 1, p), HumidityRatio(tmean, 1, p),
                                                in.percentualDehumidification, psOut);
    xout = w.xout;
    xmid = w.xmid;
    frost = w.frost;
    if (in.pass == 1) out.airOutletHumidity = w.outletHumidity;
  }

  // 5. air flows and duty
  const double rhoProps = AirDensity(in.propsTemperature, xprops, p);
  // The given volume flow refers to the props conditions, and dividing by 1 + x leaves dry air.
  // One m3/s at 1.2 kg/m3 and x = 0.01 gives 1.188 kg/s. Dry mass is constant through the coil, so
  // all duties are built on it.
  const double m = in.airFlowRate * rhoProps / (1 + xprops);
  out.airMassFlowRate = m;
  // The same dry mass expressed as volume flow at the actual inlet state.
  out.airFlowRate = (1 + xin) * m / AirDensity(tin, xin, p);
  const double rhoMean = AirDensity(tmean, xmid, p);
  const double meanFlow = (1 + xmid) * m / rhoMean;
  double Q = 0, Qt = 0, fw = 1, cs = 0;
  if (!wet) {
    Q = (AirEnthalpy(tout, xin) - AirEnthalpy(tin, xin)) * m;
    Qt = Q;
    if (mode == 1) out.fluidVolumeFlow = Q / (in.fluidSideInlet - in.fluidSideOutlet) / in.rhoL / in.cpL;
    out.condensedWater = 0;
    out.shf = 0;
  } else {
    out.condensedWater = (xin - xout) * m;
    // Enthalpy at the inlet temperature but outlet moisture. It splits the process into a drying
    // step (latent) and a cooling step (sensible) whose sum is the full enthalpy change.
    const double hx = AirEnthalpy(tin, xout);
    const double Qs = (hx - AirEnthalpy(tout, xout)) * m;
    const double Ql = (AirEnthalpy(tin, xin) - hx) * m;
    Q = Qs + Ql;
    const double Qf = m * frost * 333100.0;
    out.frostDuty = Qf;
    // Frost adds to the duty the fluid has to take up but not to the nominal capacity, so Q and Qt
    // differ only when frost forms.
    Qt = Q + Qf;
    out.shf = Qs / Qt;
    const double e = Qs / Q;
    // Correction for wet operation, equal to 1 when all heat is sensible. With e = 0.7 it is 1 +
    // (86.25 + 50.625) / 1000, about 1.137.
    fw = 1 + ((1 - e) * 287.5 + (1 - e) * (1 - e) * 562.5) * 1e-3;
    if (mode == 2) out.fluidVolumeFlow = Qt / (in.fluidSideOutlet - in.fluidSideInlet) / in.rhoL / in.cpL;
    // Heat capacity from the sensible part alone, while ce below includes condensation. The
    // pressure drop call receives both.
    cs = (hx - AirEnthalpy(tout, xout)) / (tin - tout);
  }
  out.nominalCapacity = Q;
  out.totalDuty = Qt;
  out.airSideHeat = std::fabs(AirEnthalpy(tout, xout) - AirEnthalpy(tin, xin)) * m;
  // Divides by the temperature change, so the trial outlet temperature must differ from the inlet.
  const double ce = (AirEnthalpy(tout, xout) - AirEnthalpy(tin, xin)) / (tout - tin);
  const double kAir = AirConductivity(tmean), muAir = AirViscosity(tmean);
  const double faceVelocity = meanFlow / in.coilHeight / in.length;

  // 7. air side (needed by every mode)
  AirSideInput air{};
  air.collar = D;
  air.coatingThickness = in.coatingThickness;
  air.finThickness = delta;
  air.finPitch = s;
  air.tubeStep = St;
  air.rowPitch = Sl;
  air.effectiveRows = in.effectiveRows;
  air.nRows = in.nRows;
  air.faceVelocity = faceVelocity;
  air.rho = rhoMean;
  air.mu = muAir;
  air.k = kAir;
  air.ce = ce;
  air.enhancement = in.enhancement;
  air.wavyLengthRatio = in.wavyLengthRatio;
  air.finConductivity = in.finConductivity;
  air.coatingConductivity = in.coatingConductivity;
  air.inLine = in.inLine;
  {
    // Only the effective rows carry the coating and wet factors; the remaining rows count with 1.
    // A factor of 0.9 on 3 of 4 rows gives 0.675 + 0.25 = 0.925.
    const double n = in.effectiveRows, N = in.nRows, c = in.finEfficiencyCoating;
    if (!wet) air.multiplier = c * n / N + (N - n) / N;
    else {
      // A zero coating factor switches the wet correction off completely, including fw.
      const double g = in.wetFactorCoating == 0 ? 1.0 : fw * in.wetFactorCoating;
      air.multiplier = c * g * n / N + (N - n) / N;
    }
  }
  const double Ra = AirSideResistance(air);

  // 8. wall and fouling
  const double tw = in.wallThickness, X = in.coatingThickness;
  // Equivalent conductivity of wall and coating in series. The lower limit allows a conductivity
  // of 0 for an uncoated tube, where X = 0 then contributes nothing.
  const double kw = (tw + X) / (tw / in.tubeConductivity + X / std::max(in.coatingConductivity, 0.01));
  const double Rw = R * (tw + X) / kw;
  const double Rf = R * in.foulingFactor;

  // 11. air pressure drop
  if (!(mode == 2 && in.pass == 0) && !in.searchOnly) {
    // Coating thickens the fin on both faces and the collar on both sides, hence 2 * X. Search
    // runs skip this, as does pass 0 of mode 2, which returns before the drop matters.
    out.airPressureDrop = AirSidePressureDrop(mode, ce, muAir, faceVelocity, delta + 2 * X, D + 2 * X, St, Sl, s,
                                              rhoMean, in.inLine ? 2 : 1, in.nRows, in.surfaceFactor,
                                              in.geometryKind, wet ? cs : ce, in.turboFactor, in.wavyExponentFactor);
  }

  // 6. tube side and 9. overall coefficient
  const double Lc = in.length * in.tubesPerCircuit + (in.tubesPerCircuit - 1) * 0.27 + 0.54;
  // The length above counts every straight tube, 0.27 m for each link between tubes and 0.54 m
  // once: four 1 m tubes give 5.35 m. Millimetre inputs are converted to metres here.
  const double Af = in.innerArea / 1e6 * in.nCircuits;
  const double Dh = in.hydraulicDiameter / 1000.0;
  const double eps = in.roughness / 1000.0;
  const double lf = in.grooveFlankLength / 1000.0, P = in.innerPerimeter / 1000.0;
  // Binds the tube geometry once. Single-phase calls pass flag 1 with a Reynolds number; the
  // boiling call passes flag 0 with a ready heat transfer coefficient.
  auto tsr = [&](double mu, double cp, double k, double re, int nusselt, double h) {
    return TubeSideResistance(mu, cp, k, re, Dh, in.length, in.grooveBaseWidth, in.grooveTipWidth,
                              in.tubeConductivity, lf, P, R, nusselt, h);
  };
  double dpt = 0, vapourVelocity = 0, liquidVelocity = 0, vapourFlow = 0, liquidFlow = 0;
  if (mode == 1 || mode == 2) {
    const double v = out.fluidVolumeFlow / Af;
    out.fluidVelocity = v;
    const double re = in.rhoL * v * Dh / in.muL;
    out.reynoldsNumber = re;
    if (!in.searchOnly) dpt = (Lc * TubeFrictionFactor(re, Dh, eps) / Dh) * in.rhoL * v * v / 2;
    const double Rt = tsr(in.muL, in.cpL, in.kL, re, 1, 0);
    // Resistances in series, all referred to the outside surface.
    out.overallCoefficient = 1 / (Ra + Rw + Rt + Rf);
    if (mode == 2 && in.pass == 0) return (Rw + Rt + Rf) / (Ra + Rw + Rt + Rf);
  } else if (mode == 4) {
    // Refrigerant mass flow follows from the duty and the heat taken up per kilogram, q, which
    // zone step 2 has set for this mode.
    const double mr = Qt / q;
    out.fluidFlowRate = mr;
    const double G = mr / Af;
    const double phi = TwoPhaseFrictionIntegral(in.muL, in.muV, in.rhoL, in.rhoV, G);
    out.fluidVolumeFlow = mr / in.rhoV;
    vapourFlow = out.fluidVolumeFlow;
    liquidFlow = mr / in.rhoL;
    const double vv = out.fluidVolumeFlow / Af;
    vapourVelocity = vv;
    out.reynoldsNumber = vv * in.rhoV * Dh / in.muV;
    const double f = TubeFrictionFactor(out.reynoldsNumber, Dh, eps);
    // flow boiling
    const double heatFlux = Qt / out.primarySurface;
    // Two boiling coefficients are calculated, hc driven by the flow and hn by the heat flux, and
    // the larger one governs.
    const double C1 = 0.0115 * in.kL * std::pow(in.rhoL, 0.06) /
                      (std::pow(9.81, 0.3) * std::pow(in.rhoV, 0.66) * std::pow(in.muL, 0.575) * std::pow(in.muV, 0.225));
    const double hc = 0.9 * std::pow(1 - x, 0.1) * C1 * std::pow(G, 1.4) / std::sqrt(Dh);
    // Needs a liquid denser than the vapour; the bubble size and velocity below are derived from
    // this length.
    const double lb = std::sqrt(2 * in.surfaceTension / (9.81 * (in.rhoL - in.rhoV)));
    const double db = 0.511 * lb;
    const double ub = 0.56 * std::sqrt(9.81 / db);
    const double C2 = 2.059 * std::pow(in.kL, 0.6) * std::pow(q2, 0.133) * std::pow(eps, 0.133) * std::pow(in.rhoV, 0.133) /
                      (std::pow(9.81, 0.2) * std::pow(in.saturationTemperature + 273.16, 0.4) *
                       std::pow(in.surfaceTension, 0.3) * std::pow(ub, 0.266) * std::pow(db, 0.399) *
                       std::pow(in.rhoL, 0.233));
    const double hn = 0.9 * std::pow(1 - x, 0.1) * C2 * std::pow(G, 0.1) * std::pow(heatFlux, 0.7) / std::sqrt(Dh);
    const double alpha = std::max(hc, hn);
    const double R2 = tsr(in.muL, in.cpL, in.kL, 0, 0, alpha);
    const double Rs = tsr(in.muV, in.cpV, in.kV, out.reynoldsNumber, 1, 0);
    const double U2 = 1 / (Ra + Rw + R2 + Rf), Us = 1 / (Ra + Rw + Rs + Rf);
    out.superheatShare = (Rw + Rs + Rf) / (Ra + Rw + Rs + Rf);
    const double Q2 = Qt * q2 / q, Qs = Qt * qs / q;
    // Surface each zone needs at its own coefficient and temperature difference. The overall
    // coefficient is then worked back from their sum, so that it reproduces the total duty with
    // the mean difference.
    const double A2 = Q2 / U2 / dT2, As = Qs / Us / dTs;
    out.overallCoefficient = Qt / (A2 + As) / out.meanTemperatureDifference;
    // Friction is shared between the zones by surface. The last term is the pressure used to
    // accelerate liquid into vapour, and it belongs to the evaporating zone only.
    const double dP2 = (Lc * f / Dh) * A2 / (A2 + As) * 1.3 * phi * G * G / (2 * in.rhoV) +
                       G * G * (1 / in.rhoV - 1 / in.rhoL);
    const double dPs = (Lc * f / Dh) * As / (A2 + As) * 1.3 * in.rhoV * vv * vv / 2;
    dpt = dP2 + dPs;
    // Turns the pressure drop into a change of saturation temperature.
    out.saturationShift = dP2 / in.saturationSlope;
    if (in.pass == 0) return (Rw + R2 + Rf) / (Ra + Rw + R2 + Rf);
  } else {
    // 10. condenser zones, twice
    CondenserInput c{};
    c.ta = tin; c.tb = tout; c.tv = in.fluidSideInlet; c.tl = in.fluidSideOutlet; c.tc = in.saturationTemperature;
    c.glide = in.glide; c.rhoL = in.rhoL; c.cpL = in.cpL; c.kL = in.kL; c.muL = in.muL; c.rhoV = in.rhoV;
    c.cpV = in.cpV; c.kV = in.kV; c.muV = in.muV; c.latent = in.latentHeat; c.slope = in.saturationSlope;
    c.d = Dh; c.nCircuits = in.nCircuits; c.tubeArea = in.innerArea / 1e6; c.roughness = eps; c.duty = Q;
    c.tubesPerCircuit = in.tubesPerCircuit; c.length = in.length; c.tubeConductivity = in.tubeConductivity;
    c.grooveBase = in.grooveBaseWidth; c.grooveTip = in.grooveTipWidth; c.flankLength = lf; c.perimeter = P;
    c.fouling = in.foulingFactor; c.surfaceRatio = R; c.ra = Ra; c.rw = Rw;
    // The first run only supplies the temperature shifts caused by pressure drop. The second run
    // repeats the calculation with shifted temperatures, and only its results are stored.
    CondenserResult first = CondenserZoneModel(c);
    c.tc = in.saturationTemperature - first.shift1;
    c.tl = in.fluidSideOutlet - (first.shift1 + first.shift2 + first.shift3);
    c.glide = in.glide + first.shift2;
    const CondenserResult cr = CondenserZoneModel(c);
    out.fluidFlowRate = cr.massFlow;
    out.fluidVolumeFlow = cr.vapourFlow;
    vapourFlow = cr.vapourFlow;
    liquidFlow = cr.liquidFlow;
    vapourVelocity = cr.vapourVelocity;
    liquidVelocity = cr.liquidVelocity;
    out.reynoldsNumber = cr.reynolds;
    dpt = cr.tubeDrop;
    out.requiredSurface = cr.requiredSurface;
    out.overallCoefficient = cr.overallCoefficient;
    out.meanTemperatureDifference = cr.meanDifference;
  }
  // A search needs no headers, casing or weight, so those outputs stay untouched on this path.
  if (in.searchOnly) return 0.0;

  // 12. headers
  const int circuits = static_cast<int>(std::trunc(in.nCircuits));
  HeaderData h1, h2;
  if (mode == 3 || mode == 4) {
    // Only the first header is upsized, as the last argument shows. The tube wall is passed
    // because a header of index 0 is the tube itself.
    h1 = GetHeaderData(mode, in.geometry, in.headerIndex1, circuits, 0, D, 1, tw, 1);
    h2 = GetHeaderData(mode, in.geometry, in.headerIndex2, circuits, 0, D, 1, tw, 0);
  } else {
    // Fluid coils use headerIndex2 for both headers, so headerIndex1 has no effect in these modes.
    h1 = GetHeaderData(mode, in.geometry, in.headerIndex2, circuits, in.headerMaterial, D, 1, tw, 0);
    h2 = h1;
    out.headerText = h1.sizeName;
  }
  out.header1Outer = h1.outsideDiameter;
  out.header1Inner = h1.insideDiameter;
  out.header2Outer = h2.outsideDiameter;
  out.header2Inner = h2.insideDiameter;
  const double beta = in.bendAngle / 2 * kPi / 180;
  const double sb = std::sin(beta);
  // Loss coefficient of the header connection. At 90 degrees the second factor is 0.985; a share
  // of 0 keeps all of it, while 0.5 halves it because 0.25 + 0.25 = 0.5.
  const double zeta = (in.bendShare * in.bendShare + (1 - in.bendShare) * (1 - in.bendShare)) *
                      (0.9457 * sb * sb + 2.047 * sb * sb * sb * sb);
  auto area = [](double di) { return kPi * di * di / 4; };
  if (mode == 1 || mode == 2) {
    const double v = out.fluidVolumeFlow / area(h1.insideDiameter);
    out.headerDrop1 = HeaderPressureDrop(mode, v, h1.insideDiameter, in.rhoL, in.muL, in.coilHeight,
                                         out.fluidVelocity, zeta, h1.chosenIndex);
    out.headerDrop2 = 0;
    out.fluidPressureDrop = dpt + out.headerDrop1;
  } else {
    const double v1 = vapourFlow / area(h1.insideDiameter), v2 = liquidFlow / area(h2.insideDiameter);
    out.headerDrop1 = HeaderPressureDrop(mode, v1, h1.insideDiameter, in.rhoV, in.muV, in.coilHeight, vapourVelocity,
                                         zeta, h1.chosenIndex);
    if (mode == 3) {
      out.headerDrop2 = HeaderPressureDrop(mode, v2, h2.insideDiameter, in.rhoL, in.muL, in.coilHeight,
                                           liquidVelocity, zeta, h2.chosenIndex);
      out.fluidPressureDrop = dpt + out.headerDrop1 + out.headerDrop2;
    } else {
      out.headerDrop2 = HeaderPressureDrop(mode, v2, h2.insideDiameter, in.rhoL, in.muL, in.coilHeight, 0.0, zeta,
                                           h2.chosenIndex);
      // The liquid header drop is reported separately in headerDrop2 but is not part of this
      // total.
      out.fluidPressureDrop = dpt + out.headerDrop1;
    }
  }

  // 13. casing dimensions
  const double bend = Floor(3.2 * D * 1000 + 0.9999) / 1000;
  const double kk = (mode == 3 || mode == 4) ? 0.999999 : 0.999;
  // Adding just under 1 before rounding down rounds up to the next centimetre while leaving exact
  // values alone: 0.123 becomes 0.13. The lines around it do the same to the millimetre or
  // centimetre.
  const double ds = Floor((bend + h1.outsideDiameter + D + 0.005) * 100 + kk) / 100;
  const double hs = Floor(std::max(h1.outsideDiameter + 0.02, (in.effectiveRows - 1) * Sl0) * 1000 + 0.9999) / 1000;
  const double Dx = mode == 3 ? std::max(h1.outsideDiameter, h2.outsideDiameter) : h1.outsideDiameter;
  const double dc = Floor(std::max(hs + Dx + 0.003 + 0.02, in.coilDepth + 0.02) * 100 + 0.999) / 100;
  const double lc = in.length + in.tubeEndAllowance + ds;

  // 14. weight
  const double tubes = (D * D - in.innerDiameter * in.innerDiameter) * kPi / 4 * (in.length + 2 * 0.03) *
                       in.tubeCount * in.tubeDensity;
  auto ring = [&](const HeaderData& h) {
    return (h.outsideDiameter * h.outsideDiameter - h.insideDiameter * h.insideDiameter) * kPi / 4;
  };
  double headers = ring(h1) * (in.coilHeight + 0.15) * h1.density;
  // Fluid coils have two equal headers. A condenser adds its second one at full length, an
  // evaporator only a 0.15 m piece.
  if (mode == 1 || mode == 2) headers *= 2;
  else if (mode == 3) headers += ring(h2) * (in.coilHeight + 0.15) * h2.density;
  else headers += ring(h2) * 0.15 * h2.density;
  const double finCount = Floor(in.length / s) - 1;
  const double stp = St * Sl0;
  // The last factor removes the tube holes: it is the share of each tube cell (tube step times
  // plain row pitch) that is left as fin.
  const double fins = in.coilHeight * in.coilDepth * delta * finCount * in.finDensity * (stp - kPi * D * D / 4) / stp;
  // Two plates with the coil face cut out, plus a frame around the coil of the casing depth.
  const double Ac = (in.casingHeight * lc - in.coilHeight * in.length) * 2 + (in.coilHeight + in.length) * 2 * (dc + 0.01);
  const double casing = 0.0015 * 7850 * Ac;
  const double coating = (out.secondarySurface + 2 * Ac + h1.outsideDiameter * kPi * (in.coilHeight + 0.15) * 2) *
                         in.coatingDensity * in.coatingThickness;
  double weight = tubes + headers + fins + casing + coating;
  // One thin tube per circuit, 5 mm outside and 3.5 mm inside, three quarters of the coil height
  // long. CoilInternalVolume counts the same bore and length, so the two must change together.
  if (mode == 4)
    weight += (0.005 * 0.005 - 0.0035 * 0.0035) * kPi / 4 * in.nCircuits * 0.75 * in.coilHeight * h2.density;
  out.weight = weight;
  if (wet) {
    out.inletWaterOnAir = xin;
    out.outletWaterOnAir = xout;
  }
  return 0.0;
}

// Returns litres. Most lengths are handled in millimetres, where dividing cubic millimetres by 1e6
// gives litres; the headers are handled in metres.
double CoilInternalVolume(int mode, int geometry, double collar, double wall, double tubesPerRow, double length,
                          double nCircuits, double tubesPerCircuit, double coilHeight, double header1Outer,
                          double tubeStep, double header1Inner, double header2Inner) {
  // The collar is taken as 5 % larger than the nominal tube, so this recovers the nominal diameter
  // in millimetres.
  const double Dn = collar / 1.05 * 1000;
  const double tw = wall * 1000;
  const double Di = Dn * 1.05 - 2 * tw;
  const double H = coilHeight * 1000;
  const bool metric = geometry == 4 || geometry == 11 || geometry == 12 || (geometry >= 23 && geometry <= 31) ||
                      geometry == 52 || geometry == 54 || geometry == 61 || (geometry >= 64 && geometry <= 66);
  // Size number, in millimetres or sixteenths of an inch depending on the geometry. Below it is
  // only compared with 8, which a 12.7 mm tube reaches since 12.7 * 16 / 25.4 = 8.
  const int n = metric ? static_cast<int>(std::trunc(Dn)) : RoundHalfEven(Dn * 16 / 25.4);
  const double tubes = tubesPerCircuit * nCircuits * kPi * Di * Di / 4 * (length * 1000 + Di) / 1e6;
  // A circuit of n tubes has n - 1 bends, each a half circle across the tube step plus one
  // diameter.
  const double bends = (tubesPerCircuit * nCircuits - nCircuits) * (tubeStep * 1000 * kPi / 2 + Dn) * kPi *
                       (Dn - 3.2 + tw) * (Dn - 3.2 + tw) / 4 / 1e6;
  double stubLength = nCircuits > 1 ? (n == 8 ? header1Outer * 1000 + H / 20 + 40 : 30) * nCircuits : 150 * nCircuits;
  double stubs = stubLength * kPi * (Dn - 3.2 * tw) * (Dn - 3.2 * tw) / 4 / 1e6;
  if (mode != 4) stubs *= 2;
  // With more tubes per row than circuits the header does not span the full height: 500 mm and 5
  // circuits give 400 + 150 = 550 mm, otherwise 650 mm.
  const double hl = tubesPerRow > nCircuits ? H * (nCircuits - 1) / nCircuits + 150 : H + 150;
  const double a1 = kPi * header1Inner * header1Inner / 4;  // m2
  const double v1 = a1 * hl / 1000 * 1000;                  // litres: m2 x m x 1000
  double v2;
  if (mode == 3) v2 = kPi * header2Inner * header2Inner / 4 * hl / 1000 * 1000;
  else if (mode == 4) v2 = kPi * header2Inner * header2Inner / 4 * 0.150 * 1000;
  else v2 = v1;
  double volume = tubes + bends + stubs + v1 + v2;
  // The area is in square metres and H in millimetres, so converting to metres and then to litres
  // cancels out.
  if (mode == 4) volume += 0.0035 * 0.0035 * kPi / 4 * nCircuits * 0.75 * H;
  return volume;
}

}  // namespace coilcalc
