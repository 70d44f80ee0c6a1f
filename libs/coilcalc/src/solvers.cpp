// Design and rating solvers of the coil library.
#include <cmath>
#include <cstring>

#include "CoilCalcInternal.h"
#include "Solvers.h"

namespace coilcalc {
namespace {

constexpr double kFailedError = 666.0;
// The searches end at the caller's deadline; without one (a solver called directly) these
// bounds end a search that has no answer to converge on, as a failure.
constexpr int kMaxSearchTrials = 20000;
constexpr int kMaxKnownFlowTrials = 2000;

// Everything a rating prepares once per call.
struct Prepared {
  CoilModelInput model;
  double tubesPerRow = 0, effectiveRows = 0, tubesPerCircuit = 0, lengthM = 0, heightM = 0;
  double fluidDensity = 0, fluidSpecificHeat = 0, fluidViscosity = 0, fluidConductivity = 0;
  double vapourSide = 0, liquidSide = 0;  // refrigerant temperatures reported by the solvers
  double wall = 0, tubeStep = 0;
  int inLine = 0;
};

// Refrigerant coils: whether every property the coil needs lies where its fit holds (the
// evaporator's liquid line at the condensing temperature, less its glide and the subcooling).
bool RefrigerantInRange(const CoilArgs& a) {
  if (a.mode == 4) {
    RefrigerantProps cond;
    GetFluidProperties(a.fluid, a.tCondensation, a.tCondensation, cond);
    double lo = 0, hi = 0;
    if (!RefrigerantFitRange(a.fluid, 14, lo, hi) || !(a.tCondensation >= lo && a.tCondensation <= hi)) return false;
    const double liquidT = a.tCondensation - cond.glide - a.fluidSubcooling;
    return RefrigerantPropertiesHold(a.fluid, liquidT, a.tEvaporationOrCondensation, false);
  }
  if (a.mode == 3) return RefrigerantPropertiesHold(a.fluid, a.tEvaporationOrCondensation, a.tEvaporationOrCondensation, true);
  return true;
}

// Returns 0, the result code 1 (freezing) or kRefrigerantOutOfRange.
int Prepare(const CoilArgs& a, CoilResults& r, Prepared& p) {
  if (!RefrigerantInRange(a)) return kRefrigerantOutOfRange;
  CoilModelInput& m = p.model;
  m = CoilModelInput{};
  m.mode = a.mode;
  p.lengthM = a.length / 1000.0;
  const GeometryData g = GetGeometryData(a.geometry);
  int coatingKind = 0, finDensity = 0;
  double finConductivity = 0;
  GetFinMaterialData(a.finType, coatingKind, finDensity, finConductivity);
  double finThickness, finPitch, wavyHeat, wavyLength, wavyTerm;
  GetFinPatternFactors(static_cast<int>(g.geometryKind), g.rowPitch, a.finType, a.finSpacing, a.freeFinSpacing,
                       finThickness, finPitch, wavyHeat, wavyLength, wavyTerm);
  const double stepMm = GetTubeStep(a.geometry);
  p.tubesPerRow = stepMm != 0 ? a.height / stepMm : 0;
  p.effectiveRows = p.tubesPerRow != 0 ? (a.nRows * p.tubesPerRow - a.notUsedTubes) / p.tubesPerRow : 0;
  double bendShare, bendAngle;
  GetTypeFactors(a.headerConfiguration, bendShare, bendAngle);
  double ct = 0, cd = 1000, ck = 0.16, turbo = 1, wexp = 0.2, wet = 0, effc = 1;
  GetCoatingData(a.geometry, coatingKind, a.turboFins, a.airFlowRate, finPitch, a.mode, ct, cd, ck,
                 turbo, wexp, wet, effc);
  const double collar = g.tubeOutsideDiameter * 1.05;
  TubeData t;
  GetTubeData(collar, a.geometry, a.tubesType, t);
  const double factor = SurfaceMatchingFactor(g.tubeStep, g.rowPitch, collar, finThickness, finPitch, p.tubesPerRow,
                                              p.effectiveRows, a.nRows, p.lengthM, static_cast<int>(g.geometryKind));

  m.geometry = a.geometry;
  m.geometryKind = static_cast<int>(g.geometryKind);
  m.inLine = static_cast<int>(g.inLine);
  p.inLine = m.inLine;
  m.nRows = a.nRows;
  m.effectiveRows = p.effectiveRows;
  m.nCircuits = a.nCircuits;
  m.tubesPerRow = p.tubesPerRow;
  m.tubeCount = p.effectiveRows * p.tubesPerRow;
  m.tubesPerCircuit = m.tubeCount / a.nCircuits;
  p.tubesPerCircuit = m.tubesPerCircuit;
  m.length = p.lengthM;
  m.coilHeight = p.tubesPerRow * g.tubeStep;
  p.heightM = m.coilHeight;
  m.coilDepth = p.effectiveRows * g.rowPitch;
  m.casingHeight = m.coilHeight + 0.04 + 0.04;
  m.tubeStep = g.tubeStep;
  p.tubeStep = g.tubeStep;
  m.rowPitch = g.rowPitch * factor;
  m.surfaceFactor = factor;
  m.collarDiameter = collar;
  m.wallThickness = t.wall;
  p.wall = t.wall;
  m.innerDiameter = t.innerDiameter;
  m.innerPerimeter = t.perimeter;
  m.innerArea = t.flowArea;
  m.hydraulicDiameter = t.hydraulicDiameter;
  m.roughness = t.roughness;
  m.grooveBaseWidth = t.grooveTopWidth;
  m.grooveTipWidth = t.grooveBottomWidth;
  m.grooveFlankLength = t.flankTerm;
  m.tubeConductivity = t.conductivity;
  m.tubeDensity = t.density;
  m.finPitch = finPitch;
  m.finThickness = finThickness;
  m.finConductivity = finConductivity;
  m.finDensity = finDensity;
  m.wavyLengthRatio = wavyLength;
  m.enhancement = wavyHeat * turbo;
  m.turboFactor = turbo;
  m.wavyExponentFactor = wexp;
  m.coatingThickness = ct;
  m.coatingConductivity = ck;
  m.coatingDensity = cd;
  m.wetFactorCoating = wet;
  m.finEfficiencyCoating = effc;
  m.headerIndex1 = a.headerValue1;
  m.headerIndex2 = a.headerValue2;
  m.headerMaterial = (a.mode == 1 || a.mode == 2) ? a.headerValue1 : 0;
  m.bendShare = bendShare;
  m.bendAngle = bendAngle;
  m.airPressure = a.airPressure;
  m.airInletTemperature = a.airInletTemperature;
  m.airInletHumidity = a.airInletHumidity;
  m.propsTemperature = a.propsTemperature;
  m.propsHumidity = a.propsHumidity;
  m.airFlowRate = a.airFlowRate;
  m.percentualDehumidification = a.percentualDehumidification;
  m.foulingFactor = a.foulingFactor;

  if (a.mode == 3 || a.mode == 4) {
    RefrigerantProps rp;
    double liquidT;
    if (a.mode == 4) {
      RefrigerantProps cond;
      GetFluidProperties(a.fluid, a.tCondensation, a.tCondensation, cond);
      liquidT = a.tCondensation - cond.glide - a.fluidSubcooling;
    } else {
      liquidT = a.tEvaporationOrCondensation;
    }
    GetFluidProperties(a.fluid, liquidT, a.tEvaporationOrCondensation, rp);
    r.tEvaporationOrCondensation = a.tEvaporationOrCondensation;
    m.saturationTemperature = a.tEvaporationOrCondensation;
    m.rhoL = rp.liquidDensity; m.cpL = rp.liquidSpecificHeat; m.kL = rp.liquidConductivity; m.muL = rp.liquidViscosity;
    m.rhoV = rp.vapourDensity; m.cpV = rp.vapourSpecificHeat; m.kV = rp.vapourConductivity; m.muV = rp.vapourViscosity;
    m.latentHeat = rp.latentHeat;
    m.saturationSlope = rp.pressureSlope;
    m.glide = rp.glide;
    m.liquidEnthalpyAtSaturation = rp.liquidEnthalpy;
    m.liquidEnthalpyAtLiquidLine = rp.liquidEnthalpyAtTL;
    m.surfaceTension = rp.surfaceTension;
    if (a.mode == 3) {
      m.fluidSideInlet = a.tEvaporationOrCondensation + a.fluidSuperheating;
      m.fluidSideOutlet = a.tEvaporationOrCondensation - rp.glide - a.fluidSubcooling;
      p.vapourSide = m.fluidSideInlet;
      p.liquidSide = m.fluidSideOutlet;
    } else {
      m.fluidSideInlet = liquidT;
      m.fluidSideOutlet = a.tEvaporationOrCondensation + a.fluidSuperheating;
      p.vapourSide = m.fluidSideOutlet;
      p.liquidSide = m.fluidSideInlet;
    }
    p.fluidDensity = rp.liquidDensity;
    p.fluidSpecificHeat = rp.liquidSpecificHeat;
    p.fluidViscosity = rp.liquidViscosity;
    p.fluidConductivity = rp.liquidConductivity;
  } else {
    double rho = 0, cp = 0, k = 0, mu = 0, pr = 0;
    // A fluid without a freezing point of its own never trips the check below.
    double freezing = -300.0;
    double ucp = a.userSpecificHeat, urho = a.userDensity, umu = a.userViscosity, uk = a.userConductivity;
    FHCProperties(a.fluid, a.fluidSpecification, (a.fluidInletTemperature + a.fluidOutletTemperature) / 2, &rho, &cp,
                  &k, &mu, &freezing, &pr, &ucp, &urho, &umu, &uk);
    m.rhoL = rho; m.cpL = cp; m.kL = k; m.muL = mu;
    m.fluidSideInlet = a.fluidInletTemperature;
    m.fluidSideOutlet = a.fluidOutletTemperature;
    m.saturationTemperature = 0;
    r.tEvaporationOrCondensation = 0;
    p.fluidDensity = rho;
    p.fluidSpecificHeat = cp;
    p.fluidViscosity = mu;
    p.fluidConductivity = k;
    if (a.fluidInletTemperature < freezing || a.fluidOutletTemperature < freezing) return 1;
  }
  r.airFlowRate = r.airOutletHumidity = r.airPressureDrop = r.fluidPressureDrop = r.weight = 0;
  r.primarySurface = r.secondarySurface = r.nominalCapacity = r.airMassFlowRate = 0;
  r.inletVaporFraction = r.fluidVelocity = 0;
  r.height = p.heightM;
  return 0;
}

struct Trial {
  CoilModelResult res;
  double areq = 0, dtm = 0;
  int code = 0;  // 0 or -500
  bool ok = false;
};

Trial RunTrial(const CoilArgs& a, const Prepared& p, double t, int& evaluations, bool searchOnly) {
  Trial tr;
  const int mode = a.mode;
  if (mode == 1) {
    if (a.fluidInletTemperature < t) { tr.code = -500; return tr; }
    tr.dtm = MeanTemperatureDifference(1, a.fluidInletTemperature, a.fluidOutletTemperature, a.airInletTemperature, t,
                                       p.inLine, p.effectiveRows, p.tubesPerCircuit);
  } else if (mode == 2) {
    if (a.fluidInletTemperature > t) { tr.code = -500; return tr; }
    tr.dtm = MeanTemperatureDifference(2, a.airInletTemperature, t, a.fluidInletTemperature, a.fluidOutletTemperature,
                                       p.inLine, p.effectiveRows, p.tubesPerCircuit);
  }
  CoilModelInput in = p.model;
  in.airOutletTemperature = t;
  in.pass = 0;
  in.searchOnly = searchOnly;
  const double share = EvaluateCoil(in, tr.res);
  ++evaluations;
  if (mode == 2 || mode == 4) {
    in.pass = 1;
    in.firstPassShare = share;
    in.superheatShare = tr.res.superheatShare;
    in.saturationShift = tr.res.saturationShift;
    CoilModelResult second;
    EvaluateCoil(in, second);
    ++evaluations;
    tr.res = second;
  }
  const double keep = 1 - a.safetyFactor;
  if (mode == 3) tr.areq = tr.res.requiredSurface / keep;
  else {
    const double dtm = mode == 4 ? tr.res.meanTemperatureDifference : tr.dtm;
    tr.areq = tr.res.nominalCapacity / dtm / tr.res.overallCoefficient / keep;
  }
  tr.ok = std::isfinite(tr.areq) && std::isfinite(tr.res.nominalCapacity) && !IsNaN(tr.res.secondarySurface);
  return tr;
}

// Writes the results of the last trial.
int Finish(const CoilArgs& a, const Prepared& p, const Trial& tr, double tout, CoilResults& r, char* headerText,
           bool wantHeaderText) {
  const CoilModelResult& m = tr.res;
  r.length = p.lengthM;
  r.height = p.heightM;
  r.airFlowRate = m.airFlowRate;
  r.airVelocity = m.airFlowRate / p.heightM / p.lengthM;
  r.airInletTemperature = a.airInletTemperature;
  r.airInletHumidity = a.airInletHumidity;
  r.airOutletTemperature = tout;
  r.airOutletHumidity = m.airOutletHumidity;
  r.airPressureDrop = m.airPressureDrop;
  r.shf = m.shf;
  r.condensedWater = m.condensedWater;
  r.nRows = a.nRows;
  r.nCircuits = a.nCircuits;
  r.primarySurface = m.primarySurface;
  r.secondarySurface = m.secondarySurface;
  r.weight = m.weight;
  r.airPressure = a.airPressure;
  r.airMassFlowRate = m.airMassFlowRate;
  r.inletWaterOnAir = m.inletWaterOnAir;
  r.outletWaterOnAir = m.outletWaterOnAir;
  r.reynoldsNumber = m.reynoldsNumber;
  r.inletVaporFraction = m.inletVaporFraction;
  r.fluidPressureDrop = m.fluidPressureDrop;
  r.nominalCapacity = m.nominalCapacity;
  r.totalDuty = m.totalDuty;
  r.frostDuty = m.frostDuty;
  r.airSideHeat = m.airSideHeat;
  r.requiredSurface = tr.areq;
  r.fluidVelocity = m.fluidVelocity;
  r.fluidSpecificHeat = p.fluidSpecificHeat;
  r.fluidSpecificWeight = p.fluidDensity;
  r.fluidViscosity = p.fluidViscosity;
  r.fluidConductivity = p.fluidConductivity;
  if (a.mode == 1 || a.mode == 2) {
    r.fluidInletTemperature = a.fluidInletTemperature;
    r.fluidOutletTemperature = a.fluidOutletTemperature;
    r.fluidFlowRate = m.fluidVolumeFlow;
    r.fluidMassFlowRate = p.fluidDensity * m.fluidVolumeFlow;
    r.headerText = m.headerText;
  } else {
    r.fluidSuperheating = p.vapourSide;
    r.fluidSubcooling = p.liquidSide;
    r.fluidFlowRate = m.fluidFlowRate;
    r.fluidMassFlowRate = m.fluidFlowRate * 3600.0;
  }
  r.volume = CoilInternalVolume(a.mode, a.geometry, p.model.collarDiameter, p.wall, p.tubesPerRow, p.lengthM,
                                a.nCircuits, p.tubesPerCircuit, p.heightM, m.header1Outer, p.tubeStep, m.header1Inner,
                                m.header2Inner);
  r.headerPressureDrop = m.headerDrop1 + (a.mode == 3 ? m.headerDrop2 : 0.0);
  if (a.mode == 3 || a.mode == 4) {
    char* b1 = NewTextBuffer();
    char* b2 = b1 ? NewTextBuffer() : nullptr;
    if (!b1 || !b2) {
      CoilCalcTaskMemFree(b1);
      return 1003;
    }
    auto diameter = [&](double outer) {
      double mm = outer * 1000.0;
      if (a.nCircuits == 1) {
        mm /= 1.05;
        if (a.geometry == 2 || a.geometry == 9) mm -= 0.01;
      }
      return mm;
    };
    const bool written = FormatDiameter(b1, diameter(m.header1Outer)) && FormatDiameter(b2, diameter(m.header2Outer));
    const std::string text = a.mode == 3 ? std::string(b1) + "/" + b2 : std::string(b2) + "/" + b1;
    CoilCalcTaskMemFree(b1);
    CoilCalcTaskMemFree(b2);
    if (!written) return 1003;  // a header diameter without a text
    r.headerText = text;
  }
  if (wantHeaderText && headerText) {
    const size_t n = r.headerText.size() < kTextBufferSize - 1 ? r.headerText.size() : kTextBufferSize - 1;
    std::memcpy(headerText, r.headerText.data(), n);
    headerText[n] = 0;
  }
  return 0;
}

// The step rule of the New solvers.
struct NewStepper {
  double step;
  bool divideByFive;
  int period = -1, counter = 0;
  NewStepper(double s, bool five) : step(s), divideByFive(five) {}
  void Reduce() {
    step /= divideByFive ? 5.0 : 2.0;
    divideByFive = !divideByFive;
    period = divideByFive ? 1 : 4;
    counter = 0;
  }
};

}  // namespace

int RateFlowUnknownImpl(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds, char* headerText) {
  if (const int bad = NonFiniteArgumentCode(a)) return bad;
  Prepared p;
  const int prep = Prepare(a, r, p);
  if (prep != 0) return prep;
  const double d = (a.mode == 1 || a.mode == 3) ? 1.0 : -1.0;
  Trial last;
  double tout = a.airInletTemperature;
  // the outlet temperature of the last trial the model evaluated (a trial refused before the
  // model, -500, leaves the previous one's results)
  bool evaluated = false;
  double evaluatedOutlet = 0;
  int code = 0;
  bool capped = false;
  int evaluations = 0;
  auto evaluate = [&](double g, double& error, bool& more) {
    const double t = a.keepAirOutlet ? a.airOutletTemperature : g;
    tout = t;
    last = RunTrial(a, p, t, evaluations, !a.keepAirOutlet);
    if (last.code == 0) {
      evaluated = true;
      evaluatedOutlet = t;
    }
    if (last.code != 0 || !last.ok) {
      error = kFailedError;
      return false;
    }
    if (a.capacity != 0) {
      error = std::fabs(a.capacity - last.res.nominalCapacity);
      more = a.capacity > last.res.nominalCapacity;
    } else {
      error = std::fabs(last.res.secondarySurface - last.areq);
      more = last.res.secondarySurface > last.areq;
    }
    return true;
  };
  if (!newRule) {
    double g = a.airInletTemperature + 0.1 * d, step = 1.0, error = kFailedError;
    int trials = 0;
    while (error > 1e-6 && !TimeLimitReached(1)) {
      if (++trials > kMaxSearchTrials) {
        capped = true;
        break;
      }
      bool more = false;
      const double previous = g;
      if (!evaluate(g, error, more)) {
        g -= d * step;
        step = step / 3.14159265359 * 3;
      } else {
        if (more) g += d * step;
        else {
          g -= d * step;
          step /= 10;
        }
        if (bounds) {
          const double q = last.res.nominalCapacity;
          if (a.minCapacity > 0 && q < a.minCapacity &&
              std::fabs(g - a.airInletTemperature) < std::fabs(previous - a.airInletTemperature)) {
            code = 1041;
            break;
          }
          if (a.maxCapacity > 0 && q > a.maxCapacity &&
              std::fabs(g - a.airInletTemperature) > std::fabs(previous - a.airInletTemperature)) {
            code = 1042;
            break;
          }
        }
      }
      if (step <= 1e-15 || a.keepAirOutlet) break;
    }
  } else {
    NewStepper st(5.0, true);
    double g = a.airInletTemperature + 5 * d, lastMove = 5 * d, error = kFailedError;
    int lastDir = 1;
    int trials = 0;
    while (true) {
      if (++trials > kMaxSearchTrials) {
        capped = true;
        break;
      }
      bool more = false;
      if (!evaluate(g, error, more)) {
        g -= lastMove;
        st.Reduce();
        lastMove = (lastMove >= 0 ? 1.0 : -1.0) * st.step;
        g += lastMove;
      } else {
        if (st.period != -1) ++st.counter;
        const int s = more ? 1 : -1;
        const double old = g;
        if (s == lastDir) {
          if (st.counter == st.period) st.Reduce();
          g += s * d * st.step;
        } else {
          const double full = st.step;
          st.Reduce();
          g += s * d * (full - st.step);
          lastDir = -s;
        }
        lastMove = g - old;
      }
      if (d * a.airInletTemperature >= d * g) {
        g -= lastMove;  // the previous guess
        st.Reduce();
        lastMove = 0;
      }
      if (st.step <= 1e-15 || error <= 1e-6 || TimeLimitReached(1) || a.keepAirOutlet) break;
    }
  }
  r.evaluations = evaluations;
  if (code == 0 && (capped || last.code != 0 || !last.ok)) {
    // The last trial failed. Its results are those of the last trial the model evaluated,
    // with the last trial's outlet temperature. A trial whose required surface is not finite
    // is reported like an impossible outlet temperature (-500) by the first rule.
    Trial shown;
    if (evaluated) shown = RunTrial(a, p, evaluatedOutlet, evaluations, false);
    r.evaluations = evaluations;
    Finish(a, p, shown, tout, r, headerText, true);
    if (newRule) r.height = a.height / 1000.0;
    return newRule ? 1002 : -500;
  }
  // the last trial again, in full, for every result (also when a capacity bound stopped the
  // search: 1041 and 1042 report the coil of that trial)
  if (!a.keepAirOutlet) last = RunTrial(a, p, tout, evaluations, false);
  r.evaluations = evaluations;
  const int finished = Finish(a, p, last, tout, r, headerText, true);
  if (newRule) r.height = a.height / 1000.0;  // the New rating reports the height as given
  if (finished != 0) return finished;
  if (code != 0) return code;  // 1041 or 1042
  // A refrigerant pressure drop that reaches the absolute saturation pressure leaves no
  // pressure for the refrigerant: the coil has no physical solution.
  if ((a.mode == 3 || a.mode == 4) &&
      !(r.fluidPressureDrop < RefrigerantSaturation(a.tEvaporationOrCondensation, a.fluid) * 1000.0))
    return 1002;
  return PhysicallyPossible(r, a.mode) ? 0 : 1002;
}

int RateFlowUnknown(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds) {
  return RateFlowUnknownImpl(a, r, newRule, bounds, nullptr);
}

namespace {

void CarrierProps(const CoilArgs& a, double tout, double& rho, double& cp) {
  double k = 0, mu = 0, fr = 0, pr = 0;
  double ucp = a.userSpecificHeat, urho = a.userDensity, umu = a.userViscosity, uk = a.userConductivity;
  FHCProperties(a.fluid, a.fluidSpecification, (a.fluidInletTemperature + tout) / 2, &rho, &cp, &k, &mu, &fr, &pr, &ucp,
                &urho, &umu, &uk);
}

}  // namespace

int RateFlowKnownImpl(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds, char* headerText) {
  if (const int bad = NonFiniteArgumentCode(a)) return bad;
  if (!RefrigerantInRange(a)) return kRefrigerantOutOfRange;
  const double d = (a.mode == 1 || a.mode == 3) ? 1.0 : -1.0;
  CoilArgs trial = a;
  trial.capacity = a.capacity;
  int code = 0;
  int evaluations = 0;
  if (!newRule) {
    double to = a.fluidInletTemperature - 0.2 * d, step = 1.0, error = kFailedError;
    int trials = 0;
    while (error > 1e-6 && !TimeLimitReached(1)) {
      if (++trials > kMaxKnownFlowTrials) {
        r.evaluations = evaluations;
        return -500;  // no outlet temperature gives the flow: as an impossible outlet
      }
      trial.fluidOutletTemperature = to;
      code = RateFlowUnknownImpl(trial, r, false, false, headerText);
      evaluations += r.evaluations;
      error = code == 0 ? std::fabs(r.fluidFlowRate - a.fluidFlowRate) : kFailedError;
      const double previous = to;
      if (code == 0 && r.fluidFlowRate > a.fluidFlowRate) to -= d * step;
      else {
        to += d * step;
        step /= 10;
      }
      if (bounds && code == 0) {
        const double q = r.nominalCapacity;
        if (a.minCapacity > 0 && q < a.minCapacity &&
            std::fabs(to - a.airInletTemperature) < std::fabs(previous - a.airInletTemperature)) {
          r.evaluations = evaluations;
          return 1041;
        }
        if (a.maxCapacity > 0 && q > a.maxCapacity &&
            std::fabs(to - a.airInletTemperature) > std::fabs(previous - a.airInletTemperature)) {
          r.evaluations = evaluations;
          return 1042;
        }
      }
      if (step <= 1e-15) break;
    }
    r.evaluations = evaluations;
    return code;
  }
  // New rule: rated steps with predicted inner moves.
  NewStepper st(1.0, false);
  double to = a.fluidInletTemperature - d * 1.0;
  double previousRated = to;
  int round = 1, outerDir = 1;
  int trials = 0;
  while (true) {
    if (++trials > kMaxKnownFlowTrials) {
      r.evaluations = evaluations;
      return 1002;  // no outlet temperature gives the flow
    }
    trial.fluidOutletTemperature = to;
    code = RateFlowUnknownImpl(trial, r, true, false, headerText);
    evaluations += r.evaluations;
    if (code != 0 || std::fabs(r.fluidFlowRate - a.fluidFlowRate) <= 1e-6 || TimeLimitReached(1)) break;
    const double rated = to, ratedFlow = r.fluidFlowRate;
    double rho0, cp0;
    CarrierProps(a, rated, rho0, cp0);
    if (round < 100) {
      // Inner loop: move To by the predicted flow, without rating.
      NewStepper in(1.0, false);
      int lastDir = a.fluidFlowRate < ratedFlow ? -1 : 1;
      double x = rated + lastDir * d * in.step;
      while (in.step > 1e-15 && !TimeLimitReached(1)) {
        if (d * x >= d * a.fluidInletTemperature) {
          x -= lastDir * d * in.step;
          in.Reduce();
          x += lastDir * d * in.step;
          continue;
        }
        double rho1, cp1;
        CarrierProps(a, x, rho1, cp1);
        const double predicted =
            ratedFlow * (a.fluidInletTemperature - rated) * rho0 * cp0 / ((a.fluidInletTemperature - x) * rho1 * cp1);
        if (std::fabs(predicted - a.fluidFlowRate) <= 1e-6 && x != rated && x != previousRated) break;
        if (in.period != -1) ++in.counter;
        const int s = a.fluidFlowRate < predicted ? -1 : 1;
        if (s == lastDir) {
          if (in.counter == in.period) in.Reduce();
          x += s * d * in.step;
        } else {
          const double full = in.step;
          in.Reduce();
          x += s * d * (full - in.step);
          lastDir = -s;
        }
      }
      if (round >= 2 && std::fabs(x - rated) > 5.0) round = 99;
      previousRated = rated;
      to = x;
      ++round;
      if (round == 100) {
        st = NewStepper(5.0, true);
        outerDir = lastDir;
      }
    } else {
      // From round 100 on: one move after each rating, by the step rule of the New solvers.
      if (st.period != -1) ++st.counter;
      const int s = a.fluidFlowRate < ratedFlow ? -1 : 1;
      const double old = to;
      if (s == outerDir) {
        if (st.counter == st.period) st.Reduce();
        to += s * d * st.step;
      } else {
        const double full = st.step;
        st.Reduce();
        to += s * d * (full - st.step);
        outerDir = -s;
      }
      if (d * to >= d * a.fluidInletTemperature) {
        to = old;
        st.Reduce();
      }
      previousRated = rated;
      if (st.step <= 1e-15) break;
      ++round;
    }
  }
  r.evaluations = evaluations;
  if (code == 0 && !PhysicallyPossible(r, a.mode)) return 1002;
  return code;
}

int RateFlowKnown(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds) {
  return RateFlowKnownImpl(a, r, newRule, bounds, nullptr);
}

int DesignCoilImpl(const CoilArgs& a, CoilResults& r, bool newRule, DesignInfo* info, char* headerText) {
  if (const int bad = NonFiniteArgumentCode(a)) return bad;
  if (!RefrigerantInRange(a)) return kRefrigerantOutOfRange;
  const double d = (a.mode == 1 || a.mode == 3) ? 1.0 : -1.0;
  const double stepMm = GetTubeStep(a.geometry);
  const double tpr = stepMm != 0 ? a.height / stepMm : 0;
  const bool flowUnknown = a.fluidFlowRate == 0 || a.mode == 3 || a.mode == 4;
  const double x = GetX(a.circuitsType);
  auto rate = [&](CoilArgs& t, CoilResults& out) {
    if (flowUnknown) return RateFlowUnknownImpl(t, out, newRule, false, headerText);
    return RateFlowKnownImpl(t, out, newRule, false, headerText);
  };
  bool met = false, done = false, expired = false;
  double metRows = 0, metCircuits = 0, metCapacity = 0;
  int evaluations = 0;
  CoilResults best;
  // the results of the last trial rating (reported when no count meets the duty)
  CoilResults lastTrial;
  bool rated = false;
  for (int rows = 1; rows <= 24 && !done; ++rows) {
    if (a.nRows != 0 && rows != std::trunc(a.nRows)) continue;
    if (!SimpleRank(rows)) continue;
    const double maxC = a.nCircuits != 0 ? a.nCircuits : GetMaxCCC(rows, tpr);
    double previousCapacity = -1;
    // A given count is tried once (a count too large to step by 1 would never end the loop).
    for (double c = a.nCircuits != 0 ? a.nCircuits : 1; c <= maxC && !done;
         c = a.nCircuits != 0 ? HUGE_VAL : c + 1) {
      if (TimeLimitReached(1)) {
        expired = true;
        done = true;
        break;
      }
      double used = 0;
      const int check = CheckCCC(a.mode, a.fluid, rows, c, x, tpr, (a.mode == 1 || a.mode == 2) ? 1 : 0, &used);
      if (a.nCircuits == 0 && check != 0) continue;
      CoilArgs t = a;
      t.nRows = rows;
      t.nCircuits = c;
      t.notUsedTubes = static_cast<int>(std::lround(rows * tpr - used));
      t.airOutletTemperature = 0;
      t.capacity = 0;  // keepAirOutlet is passed on as given
      CoilResults out;
      const int code = rate(t, out);
      evaluations += out.evaluations;
      if (code == 0 || code == -500 || code == 1002) {
        lastTrial = out;
        lastTrial.nRows = rows;
        lastTrial.nCircuits = c;
        rated = true;
      }
      if (code != 0) continue;
      const bool notEnough = a.capacity == 0 ? d * a.airOutletTemperature > d * out.airOutletTemperature
                                             : a.capacity > out.nominalCapacity;
      if (notEnough) {
        if (a.mode == 1 || a.mode == 2) break;
        if (previousCapacity >= 0 && out.nominalCapacity < previousCapacity) break;
        previousCapacity = out.nominalCapacity;
        continue;
      }
      previousCapacity = out.nominalCapacity;
      if (!met || metRows == rows) {
        if (!met) best = out;
        met = true;
        metRows = rows;
        metCircuits = c;
        metCapacity = out.nominalCapacity;
        best = out;
      }
      if (a.maxAllowFluidPressureDrop >= out.fluidPressureDrop) {
        r = out;
        r.maxCapacity = out.nominalCapacity;
        r.nRows = rows;
        r.nCircuits = c;
        r.evaluations = evaluations;
        if (info) info->pressureDropExceeded = false;
        return 0;
      }
    }
    if (TimeLimitReached(1)) {
      expired = true;
      break;
    }
  }
  if (!met && rated) r = lastTrial;
  r.evaluations = evaluations;
  if (expired) return newRule ? 1001 : -1001;
  if (!met) return 1002;
  r = best;
  r.nRows = metRows;
  r.nCircuits = metCircuits;
  r.maxCapacity = metCapacity;
  r.evaluations = evaluations;
  if (info) info->pressureDropExceeded = true;
  return 0;
}

int DesignCoil(const CoilArgs& a, CoilResults& r, bool newRule, DesignInfo* info) {
  return DesignCoilImpl(a, r, newRule, info, nullptr);
}

int FinalResultCheck(CoilResults& r, int code) {
  double* cells[] = {&r.airFlowRate, &r.airVelocity, &r.airInletTemperature, &r.airInletHumidity,
                     &r.airOutletTemperature, &r.airOutletHumidity, &r.airPressureDrop, &r.shf, &r.condensedWater,
                     &r.fluidInletTemperature, &r.fluidOutletTemperature, &r.fluidSuperheating, &r.fluidSubcooling,
                     &r.tEvaporationOrCondensation, &r.fluidFlowRate, &r.fluidVelocity, &r.fluidPressureDrop,
                     &r.nominalCapacity, &r.maxCapacity, &r.length, &r.height, &r.nRows, &r.nCircuits,
                     &r.primarySurface, &r.secondarySurface, &r.volume, &r.weight, &r.airPressure,
                     &r.headerPressureDrop, &r.airMassFlowRate, &r.fluidMassFlowRate, &r.inletWaterOnAir,
                     &r.outletWaterOnAir, &r.reynoldsNumber, &r.inletVaporFraction, &r.fluidSpecificHeat,
                     &r.fluidSpecificWeight, &r.fluidViscosity, &r.fluidConductivity};
  bool bad = false;
  for (double* c : cells)
    if (!std::isfinite(*c)) {
      *c = 0;
      bad = true;
    }
  return bad && (code == 0 || code == 1001) ? 1002 : code;
}

}  // namespace coilcalc

namespace coilcalc {

int FirstNonFinite(std::initializer_list<std::pair<double, int>> values) {
  for (const auto& [value, code] : values)
    if (!std::isfinite(value)) return code;
  return 0;
}

int NonFiniteArgumentCode(const CoilArgs& a) {
  return FirstNonFinite({{a.freeFinSpacing, 1019},
                         {a.fluidSpecification, 1029},
                         {a.maxAllowFluidPressureDrop, 1002},
                         {a.airPressure, 1022},
                         {a.foulingFactor, 1024},
                         {a.safetyFactor, 1033},
                         {a.airFlowRate, 1010},
                         {a.airInletTemperature, 1011},
                         {a.airInletHumidity, 1013},
                         {a.airOutletTemperature, 1012},
                         {a.fluidInletTemperature, 1039},
                         {a.fluidOutletTemperature, 1039},
                         {a.fluidSuperheating, 1044},
                         {a.fluidSubcooling, 1044},
                         {a.tEvaporationOrCondensation, 1044},
                         {a.fluidFlowRate, 1015},
                         {a.tCondensation, 1044},
                         {a.capacity, 1016},
                         {a.length, 1008},
                         {a.height, 1009},
                         {a.nRows, 1026},
                         {a.nCircuits, 1027},
                         {a.percentualDehumidification, 1025},
                         {a.minCapacity, 1041},
                         {a.maxCapacity, 1042},
                         {a.propsTemperature, 1011},
                         {a.propsHumidity, 1013},
                         {a.userSpecificHeat, 1021},
                         {a.userDensity, 1021},
                         {a.userViscosity, 1021},
                         {a.userConductivity, 1021}});
}

bool PhysicallyPossible(const CoilResults& r, int mode) {
  // The model's own rounding stays well inside this margin.
  constexpr double kMargin = 1e-9;
  if (!(r.airOutletHumidity >= 0 && r.airOutletHumidity <= 1 + kMargin)) return false;
  if (WritesCondensate(mode)) {
    if (!(r.condensedWater >= 0)) return false;
    if (!(r.shf >= 0 && r.shf <= 1 + kMargin)) return false;
  }
  return r.airFlowRate > 0 && r.airPressureDrop >= 0 && r.fluidPressureDrop >= 0 && r.nominalCapacity >= 0;
}

}  // namespace coilcalc
