// The single calculation run DLLvBase: air inputs, input check, barometric pressure, design,
// rating, result texts and warnings.
#include <cmath>

#include "CoilCalcEntry.h"
#include "Entry.h"
#include "Solvers.h"

namespace coilcalc::entry {

ScratchOutputs::ScratchOutputs() {
  double** cells[] = {&out.airFlowRate, &out.airVelocity, &out.airInletTemperature, &out.airInletHumidity,
                      &out.airOutletTemperature, &out.airOutletHumidity, &out.airPressureDrop, &out.shf,
                      &out.condensedWater, &out.fluidInletTemperature, &out.fluidOutletTemperature,
                      &out.fluidSuperheating, &out.fluidSubcooling, &out.tEvaporationOrCondensation,
                      &out.fluidFlowRate, &out.fluidVelocity, &out.fluidPressureDrop, &out.nominalCapacity,
                      &out.maxCapacity, &out.length, &out.height, &out.nRows, &out.nCircuits, &out.primarySurface,
                      &out.secondarySurface, &out.volume, &out.weight, &out.airPressure, &out.headerPressureDrop,
                      &out.airMassFlowRate, &out.fluidMassFlowRate, &out.inletWaterOnAir, &out.outletWaterOnAir,
                      &out.inletVaporFraction, &out.evaporationOrCondensationPressure, &out.reynoldsNumber,
                      &out.fluidSpecificHeat, &out.fluidSpecificWeight, &out.fluidViscosity,
                      &out.fluidConductivity};
  int i = 0;
  for (double** c : cells) *c = &d[i++];
  out.code = nullptr;
  out.fluidName = nullptr;
  out.warnings = &warnings;
}

void WatchOutputs(ResultWatch& watch, const Outputs& o) {
  double* cells[] = {o.airFlowRate, o.airVelocity, o.airInletTemperature, o.airInletHumidity,
                     o.airOutletTemperature, o.airOutletHumidity, o.airPressureDrop, o.shf, o.condensedWater,
                     o.fluidInletTemperature, o.fluidOutletTemperature, o.fluidSuperheating, o.fluidSubcooling,
                     o.tEvaporationOrCondensation, o.fluidFlowRate, o.fluidVelocity, o.fluidPressureDrop,
                     o.nominalCapacity, o.maxCapacity, o.length, o.height, o.nRows, o.nCircuits, o.primarySurface,
                     o.secondarySurface, o.volume, o.weight, o.airPressure, o.headerPressureDrop,
                     o.airMassFlowRate, o.fluidMassFlowRate, o.inletWaterOnAir, o.outletWaterOnAir,
                     o.inletVaporFraction, o.evaporationOrCondensationPressure, o.reynoldsNumber,
                     o.fluidSpecificHeat, o.fluidSpecificWeight, o.fluidViscosity, o.fluidConductivity};
  for (double* c : cells) watch.Watch(c);
}

bool EqualToHundredths(double a, double b) { return RoundDecimals(a, 2) == RoundDecimals(b, 2); }

void PrepareAirInputs(int geometry, double airInletTemperature, double airInletHumidity, double& airFlowRate,
                      double airVelocity, double length, double& height, double airProperties,
                      double& referenceTemperature, double& referenceHumidity) {
  if (airProperties == 0) {
    referenceTemperature = airInletTemperature;
    referenceHumidity = airInletHumidity;
  } else if (airProperties == 1) {
    referenceTemperature = 15;
    referenceHumidity = 0;
  } else {
    referenceTemperature = 21;
    referenceHumidity = 0;
  }
  const double step = GetTubeStep(geometry);
  if (step != 0) height = FloorInt(height / step) * step;
  if (airFlowRate == 0) airFlowRate = airVelocity * length * height / 1000000.0;
}

namespace {

bool InList(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

bool Between(double v, double lo, double hi) { return v >= lo && v <= hi; }

bool WholeBetween(double v, double lo, double hi) { return Between(v, lo, hi) && v == std::floor(v); }

bool TubeTypeAllowed(int geometry, int tubesType) {
  switch (geometry) {
    case 1: return InList(tubesType, {1, 5});
    case 2: return InList(tubesType, {2, 3, 4, 5, 17});
    case 3: return InList(tubesType, {3, 4, 8, 18});
    case 4: return tubesType == 7;
    case 11:
    case 12: return (tubesType >= 11 && tubesType <= 16) || tubesType == 18;
    case 20:
    case 21: return InList(tubesType, {3, 4, 8});
    default:
      // the other accepted geometries take every tube type that has a wall on them
      return GetTubeWall(tubesType, geometry) > 0;
  }
}

bool FinSpacingAllowed(int geometry, int finSpacing) {
  if (geometry >= 1 && geometry <= 4) return (finSpacing >= 1 && finSpacing <= 15) || finSpacing == 17;
  if (geometry == 11 || geometry == 12) return finSpacing == 21;
  if (geometry == 20 || geometry == 21) return true;
  return false;
}

}  // namespace

bool FluidSpecificationAllowed(int fluid, double s) {
  switch (fluid) {
    case 1: return s == 0;
    case 2:
    case 3:
    case 11: return Between(s, 10, 60);
    case 4: return Between(s, 40, 100);
    case 5:
    case 6: return Between(s, 20, 60);
    case 7: return s == 0 || s == 1 || s == 2 || s == 3;
    case 8:
    case 9: return WholeBetween(s, 0, 4);
    case 10: return s == 0;
    default: return false;
  }
}

bool FaceVelocityBeyond(double airFlowRate, double length, double height) {
  const double face = length * height * 1e-6;
  return face > 0 && airFlowRate / face > kMaxFaceVelocity * (1 + 1e-9);
}

int CoilStateCode(const Outputs& out, int mode) {
  const bool liquid = mode == 1 || mode == 2;
  // the rating's velocity may differ from the face velocity checked before by its rounding
  if (*out.airVelocity > kMaxFaceVelocity * 1.001) return 1045;
  if (*out.airPressureDrop > kMaxAirPressureDrop) return 1045;
  if (liquid && (*out.fluidVelocity > kMaxLiquidVelocity || *out.fluidPressureDrop > kMaxLiquidPressureDrop))
    return 1045;
  return 0;
}

int CheckCoilInput(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType,
                   double nRows, int circuitsType, double nCircuits, int notUsedTubes, int headerValue1,
                   int headerValue2, int headerConfiguration, double length, double height, double amsl,
                   double airFlowRate, double airVelocity, double airInletTemperature, double airOutletTemperature,
                   double airInletHumidity, int fluid, double fluidSpecification, double fluidInletTemperature,
                   double fluidOutletTemperature, double fluidFlowRate, double capacity, double foulingFactor,
                   double safetyFactor, double percentualDehumidification, double airProperties) {
  (void)finType;
  const bool liquid = mode == 1 || mode == 2;
  const double step = GetTubeStep(geometry);
  if (mode < 1 || mode > 4) return 1004;
  if (!InList(geometry, {1, 2, 3, 4, 9, 11, 12, 16, 17, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 60, 61, 62, 63, 64,
                         65, 66}))
    return 1007;
  if (!TubeTypeAllowed(geometry, tubesType)) return 1017;
  if (!FinSpacingAllowed(geometry, finSpacing)) return 1018;
  if ((finSpacing == 21 && !(freeFinSpacing > 0)) || (finSpacing != 21 && freeFinSpacing != 0)) return 1019;
  if (nRows < 0 || nRows > 24) return 1026;
  if (circuitsType < 1 || circuitsType > 3) return 1023;
  if (notUsedTubes < 0) return 1032;
  {
    const double tubes = step != 0 ? height / step : 0;
    const double usable = tubes * nRows - notUsedTubes;
    bool bad = false;
    if (circuitsType == 3) {
      if (liquid) {
        if (nRows != 0)
          bad = (nRows <= 5 && nCircuits > 0.5 * usable) || (nRows > 5 && nCircuits > 3 * tubes);
      } else {
        bad = nCircuits < 0 || nCircuits > 96;
      }
    } else {
      bad = nCircuits != 0;
    }
    if (bad) return 1027;
  }
  if (liquid ? (headerValue1 != 1 && headerValue1 != 2) : (headerValue1 < 0 || headerValue1 > 10)) return 1030;
  if (liquid ? (headerValue2 < -1 || headerValue2 > 13) : (headerValue2 < 0 || headerValue2 > 10)) return 1031;
  if (headerConfiguration < 0 || headerConfiguration > 2) return 1028;
  if (!(length > 0) || length > 7400) return 1008;
  if (height < step || height > 2400) return 1009;
  if ((amsl < -500 || amsl > 7000) && amsl < 999998000.0) return 1022;
  if (airFlowRate == 0 && airVelocity == 0) return 1005;
  if ((mode == 1 || mode == 3) && airOutletTemperature != 0 && airInletTemperature >= airOutletTemperature)
    return 1040;
  if ((mode == 2 || mode == 4) && airOutletTemperature != 0 && airOutletTemperature >= airInletTemperature)
    return 1040;
  if (airOutletTemperature == 0 && capacity == 0 && (nRows == 0 || nCircuits == 0)) return 1006;
  if (!(airFlowRate > 0)) return 1010;
  if (FaceVelocityBeyond(airFlowRate, length, height)) return 1045;
  if (airInletTemperature < -100 || airInletTemperature > 120) return 1011;
  if (airOutletTemperature < -100 || airOutletTemperature > 120) return 1012;
  if (airInletHumidity < 0 || airInletHumidity > 1) return 1013;
  // Refrigerant coils take every refrigerant with a property set (1 to 29; index 15 has none).
  if (liquid ? (fluid < 1 || fluid > 11) : (fluid < 1 || fluid > 29 || fluid == 15)) return 1021;
  if (liquid ? !FluidSpecificationAllowed(fluid, fluidSpecification) : fluidSpecification != 0) return 1029;
  if (mode == 1 && fluidOutletTemperature != 0 && fluidOutletTemperature >= fluidInletTemperature) return 1039;
  if (mode == 2 && fluidOutletTemperature != 0 && fluidInletTemperature >= fluidOutletTemperature) return 1039;
  if (fluidFlowRate < 0) return 1015;
  if (capacity < 0) return 1016;
  if (foulingFactor < 0) return 1024;
  if (safetyFactor < 0) return 1033;
  if (percentualDehumidification < 0 || percentualDehumidification > 1) return 1025;
  if (airProperties != 0 && airProperties != 1 && airProperties != 2) return 1034;
  return 0;
}

namespace {

CoilArgs ToArgs(const Inputs& in, double airPressure, double refT, double refH, double minCapacity,
                double maxCapacity) {
  CoilArgs a;
  a.mode = in.mode;
  a.geometry = in.geometry;
  a.tubesType = in.tubesType;
  a.finSpacing = in.finSpacing;
  a.freeFinSpacing = in.freeFinSpacing;
  a.finType = in.finType;
  a.turboFins = in.turboFins;
  a.fluid = in.fluid;
  a.fluidSpecification = in.fluidSpecification;
  a.headerValue1 = in.headerValue1;
  a.headerValue2 = in.headerValue2;
  a.notUsedTubes = in.notUsedTubes;
  a.circuitsType = in.circuitsType;
  a.maxAllowFluidPressureDrop = in.maxAllowFluidPressureDrop;
  a.airPressure = airPressure;
  a.foulingFactor = in.foulingFactor;
  a.safetyFactor = in.safetyFactor;
  a.airFlowRate = in.airFlowRate;
  a.airInletTemperature = in.airInletTemperature;
  a.airInletHumidity = in.airInletHumidity;
  a.airOutletTemperature = in.airOutletTemperature;
  a.fluidInletTemperature = in.fluidInletTemperature;
  a.fluidOutletTemperature = in.fluidOutletTemperature;
  a.fluidSuperheating = in.fluidSuperheating;
  a.fluidSubcooling = in.fluidSubcooling;
  a.tEvaporationOrCondensation = in.tEvaporationOrCondensation;
  a.fluidFlowRate = in.fluidFlowRate;
  a.tCondensation = in.tCondensation;
  a.capacity = in.capacity;
  a.length = in.length;
  a.height = in.height;
  a.nRows = in.nRows;
  a.nCircuits = in.nCircuits;
  a.headerConfiguration = in.headerConfiguration;
  a.percentualDehumidification = in.percentualDehumidification;
  a.minCapacity = minCapacity;
  a.maxCapacity = maxCapacity;
  a.propsTemperature = refT;
  a.propsHumidity = refH;
  a.userSpecificHeat = in.userSpecificHeat;
  a.userDensity = in.userSpecificWeight;
  a.userViscosity = in.userViscosity;
  a.userConductivity = in.userConductivity;
  return a;
}

}  // namespace

int NonFiniteInputCode(const Inputs& in, double minCapacity, double maxCapacity) {
  // the inputs the solvers do not take, then those they do (as the solvers check them)
  if (const int code = FirstNonFinite({{in.amsl, 1022}, {in.airVelocity, 1005}, {in.airProperties, 1034}}))
    return code;
  return NonFiniteArgumentCode(ToArgs(in, 101325, in.airInletTemperature, in.airInletHumidity, minCapacity, maxCapacity));
}

namespace {

// The results every solver writes (the design's list); those the mode does not produce keep
// the caller's values.
void PutCommon(const CoilResults& r, const Outputs& o, int mode) {
  *o.airFlowRate = r.airFlowRate;
  *o.airVelocity = r.airVelocity;
  *o.airInletTemperature = r.airInletTemperature;
  *o.airInletHumidity = r.airInletHumidity;
  *o.airOutletTemperature = r.airOutletTemperature;
  *o.airOutletHumidity = r.airOutletHumidity;
  *o.airPressureDrop = r.airPressureDrop;
  if (WritesCondensate(mode)) {
    *o.shf = r.shf;
    *o.condensedWater = r.condensedWater;
  }
  if (WritesLiquidTemperatures(mode)) {
    *o.fluidInletTemperature = r.fluidInletTemperature;
    *o.fluidOutletTemperature = r.fluidOutletTemperature;
  }
  if (WritesRefrigerantTemperatures(mode)) {
    *o.fluidSuperheating = r.fluidSuperheating;
    *o.fluidSubcooling = r.fluidSubcooling;
  }
  *o.tEvaporationOrCondensation = r.tEvaporationOrCondensation;
  *o.fluidFlowRate = r.fluidFlowRate;
  *o.fluidVelocity = r.fluidVelocity;
  *o.fluidPressureDrop = r.fluidPressureDrop;
  *o.nominalCapacity = r.nominalCapacity;
  *o.maxCapacity = r.maxCapacity;
  *o.length = r.length;
  *o.height = r.height;
  *o.nRows = r.nRows;
  *o.nCircuits = r.nCircuits;
  *o.primarySurface = r.primarySurface;
  *o.secondarySurface = r.secondarySurface;
  *o.volume = r.volume;
  *o.weight = r.weight;
  *o.airPressure = r.airPressure;
  *o.inletWaterOnAir = r.inletWaterOnAir;
  *o.outletWaterOnAir = r.outletWaterOnAir;
  *o.reynoldsNumber = r.reynoldsNumber;
  *o.inletVaporFraction = r.inletVaporFraction;
  *o.fluidSpecificHeat = r.fluidSpecificHeat;
  *o.fluidSpecificWeight = r.fluidSpecificWeight;
  *o.fluidViscosity = r.fluidViscosity;
  *o.fluidConductivity = r.fluidConductivity;
}

void PutRating(const CoilResults& r, const Outputs& o, int mode) {
  PutCommon(r, o, mode);
  *o.headerPressureDrop = r.headerPressureDrop;
  *o.airMassFlowRate = r.airMassFlowRate;
  *o.fluidMassFlowRate = r.fluidMassFlowRate;
}

void ReplaceText(char** slot, char* text) {
  if (!slot) {
    CoilCalcTaskMemFree(text);
    return;
  }
  CoilCalcTaskMemFree(*slot);
  *slot = text;
}

}  // namespace

int RunBase(Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
            double maxCapacity) {
  *out.warnings = 0;
  if (const int bad = NonFiniteInputCode(in, minCapacity, maxCapacity)) return bad;
  double refT = 0, refH = 0;
  PrepareAirInputs(in.geometry, in.airInletTemperature, in.airInletHumidity, in.airFlowRate, in.airVelocity,
                   in.length, in.height, in.airProperties, refT, refH);
  if (checkInput != 0) {
    const int code = CheckCoilInput(
        in.mode, in.geometry, in.tubesType, in.finSpacing, in.freeFinSpacing, in.finType, in.nRows, in.circuitsType,
        in.nCircuits, in.notUsedTubes, in.headerValue1, in.headerValue2, in.headerConfiguration, in.length,
        in.height, in.amsl, in.airFlowRate, in.airVelocity, in.airInletTemperature, in.airOutletTemperature,
        in.airInletHumidity, in.fluid, in.fluidSpecification, in.fluidInletTemperature, in.fluidOutletTemperature,
        in.fluidFlowRate, in.capacity, in.foulingFactor, in.safetyFactor, in.percentualDehumidification,
        in.airProperties);
    if (code != 0) return code;
  }
  const double nRows0 = in.nRows, nCircuits0 = in.nCircuits;
  const double airPressure = PressureAMSL(in.amsl);
  *out.airPressure = airPressure;
  if (airPressure == 1022.0) return 1022;

  char headerText[kTextBufferSize] = {};
  int capacityNotGiven = 0;
  if (in.nRows == 0 || inverse == 999) {
    const CoilArgs a = ToArgs(in, airPressure, refT, refH, minCapacity, maxCapacity);
    CoilResults r;
    DesignInfo info;
    const int code = DesignCoilImpl(a, r, false, &info, headerText);
    if (code != 0) {
      if (CodeWritesResults(code)) PutCommon(r, out, in.mode);  // the last trial's
      return code;
    }
    PutCommon(r, out, in.mode);
    in.nRows = *out.nRows;
    in.nCircuits = *out.nCircuits;
    capacityNotGiven = in.capacity == 0 ? 1 : 0;
    if (info.pressureDropExceeded) *out.warnings |= 4;
  } else if (in.nCircuits <= 0) {
    // Rows given without circuits: circuit types 1 and 2 let the library choose them, as the
    // design does for these rows; a fixed circuit type without a count has none to rate.
    if (in.nCircuits < 0 || (in.circuitsType != 1 && in.circuitsType != 2)) return 1027;
    const CoilArgs a = ToArgs(in, airPressure, refT, refH, minCapacity, maxCapacity);
    CoilResults r;
    DesignInfo info;
    const int code = DesignCoilImpl(a, r, false, &info, headerText);
    if (code == 1002) return 1027;
    if (code != 0) return code;
    in.nCircuits = r.nCircuits;
    capacityNotGiven = in.capacity == 0 && in.airOutletTemperature != 0 ? 1 : 0;
    if (info.pressureDropExceeded) *out.warnings |= 4;
  }
  {
    CoilArgs a = ToArgs(in, airPressure, refT, refH, minCapacity, maxCapacity);
    a.keepAirOutlet = capacityNotGiven;
    CoilResults r;
    const bool flowUnknown = in.fluidFlowRate == 0 || in.mode == 3 || in.mode == 4;
    const int code = flowUnknown ? RateFlowUnknownImpl(a, r, false, true, headerText)
                                 : RateFlowKnownImpl(a, r, false, true, headerText);
    if (CodeWritesResults(code)) PutRating(r, out, in.mode);
    if (code != 0) return code;
  }
  if (doNotUseStrings == 0) {
    char* code = GetCoilCode(in.geometry, in.tubesType, in.finType, in.rippleEdgeFins, in.turboFins, in.finSpacing,
                             in.headerConfiguration, in.freeFinSpacing, in.height, in.nRows, in.length,
                             in.nCircuits, in.notUsedTubes, headerText, in.mode);
    if (!code) return 1003;
    ReplaceText(out.code, code);
    char* name = (in.mode == 1 || in.mode == 2) ? GetFluidName(in.fluid, in.fluidSpecification)
                                                : GetRefrigerantName(in.fluid);
    if (!name) return 1003;
    ReplaceText(out.fluidName, name);
  }
  if (in.mode != 1 && in.mode != 2)
    *out.evaporationOrCondensationPressure = RefrigerantSaturation(in.tEvaporationOrCondensation, in.fluid);
  if (in.airProperties != 0) {
    *out.airFlowRate = in.airFlowRate;
    *out.airVelocity = in.airFlowRate / (in.length * in.height * 1e-6);
  }
  in.nRows = nRows0;
  in.nCircuits = nCircuits0;
  if (in.mode == 3 && *out.fluidPressureDrop > 0.2 * *out.evaporationOrCondensationPressure * 1000) *out.warnings |= 2;
  if (in.mode == 4 && *out.fluidPressureDrop > 0.4 * *out.evaporationOrCondensationPressure * 1000) *out.warnings |= 2;
  return *out.nominalCapacity < 0 ? 1002 : 0;
}

}  // namespace coilcalc::entry
