// C entry points of the design and rating solvers (argument lists of the library's callers).
#include "CoilCalcInternal.h"
#include "Solvers.h"

using namespace coilcalc;

namespace {

void Put(double* p, double v) {
  if (p) *p = v;
}

}  // namespace

extern "C" {

int CoilVerify_FlowRateUnknown(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int notUsedTubes,
    char* headerText,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double notRead18,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double nRows,
    double nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* notWritten59,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_HEADERPRESSUREDROP,
    double* r_AIRMASSFLOWRATE,
    double* r_FLUIDMASSFLOWRATE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead73,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double minCapacity,
    double maxCapacity,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.minCapacity = minCapacity;
  a.maxCapacity = maxCapacity;
  a.notUsedTubes = notUsedTubes;
  a.nRows = nRows;
  a.nCircuits = nCircuits;
  (void)notRead18;
  (void)notWritten59;
  (void)notRead73;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  const int solved = RateFlowUnknownImpl(a, r, false, true, headerText);
  const int code = FinalResultCheck(r, solved);
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_HEADERPRESSUREDROP, r.headerPressureDrop);
  Put(r_AIRMASSFLOWRATE, r.airMassFlowRate);
  Put(r_FLUIDMASSFLOWRATE, r.fluidMassFlowRate);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

int CoilVerify_FlowRateKnown(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int notUsedTubes,
    char* headerText,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double notRead18,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double nRows,
    double nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* notWritten59,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_HEADERPRESSUREDROP,
    double* r_AIRMASSFLOWRATE,
    double* r_FLUIDMASSFLOWRATE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead73,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double minCapacity,
    double maxCapacity,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.minCapacity = minCapacity;
  a.maxCapacity = maxCapacity;
  a.notUsedTubes = notUsedTubes;
  a.nRows = nRows;
  a.nCircuits = nCircuits;
  (void)notRead18;
  (void)notWritten59;
  (void)notRead73;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  const int solved = RateFlowKnownImpl(a, r, false, true, headerText);
  const int code = FinalResultCheck(r, solved);
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_HEADERPRESSUREDROP, r.headerPressureDrop);
  Put(r_AIRMASSFLOWRATE, r.airMassFlowRate);
  Put(r_FLUIDMASSFLOWRATE, r.fluidMassFlowRate);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

int NewCoilVerify_FlowRateUnknown(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int notUsedTubes,
    char* headerText,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double notRead18,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double nRows,
    double nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* notWritten59,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_HEADERPRESSUREDROP,
    double* r_AIRMASSFLOWRATE,
    double* r_FLUIDMASSFLOWRATE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead73,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.notUsedTubes = notUsedTubes;
  a.nRows = nRows;
  a.nCircuits = nCircuits;
  (void)notRead18;
  (void)notWritten59;
  (void)notRead73;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  const int solved = RateFlowUnknownImpl(a, r, true, false, headerText);
  const int code = FinalResultCheck(r, solved);
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_HEADERPRESSUREDROP, r.headerPressureDrop);
  Put(r_AIRMASSFLOWRATE, r.airMassFlowRate);
  Put(r_FLUIDMASSFLOWRATE, r.fluidMassFlowRate);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

int NewCoilVerify_FlowRateKnown(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int notUsedTubes,
    char* headerText,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double notRead18,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double nRows,
    double nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* notWritten59,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_HEADERPRESSUREDROP,
    double* r_AIRMASSFLOWRATE,
    double* r_FLUIDMASSFLOWRATE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead73,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.notUsedTubes = notUsedTubes;
  a.nRows = nRows;
  a.nCircuits = nCircuits;
  (void)notRead18;
  (void)notWritten59;
  (void)notRead73;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  const int solved = RateFlowKnownImpl(a, r, true, false, headerText);
  const int code = FinalResultCheck(r, solved);
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_HEADERPRESSUREDROP, r.headerPressureDrop);
  Put(r_AIRMASSFLOWRATE, r.airMassFlowRate);
  Put(r_FLUIDMASSFLOWRATE, r.fluidMassFlowRate);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

int CoilProject(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int circuitsType,
    int notUsedTubes,
    char* headerText,
    double maxAllowFluidPressureDrop,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double* safetyFactorOut,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double* nRows,
    double* nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* passedOn61,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead72,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double minCapacity,
    double maxCapacity,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.minCapacity = minCapacity;
  a.maxCapacity = maxCapacity;
  a.circuitsType = circuitsType;
  a.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
  a.nRows = nRows ? *nRows : 0;
  a.nCircuits = nCircuits ? *nCircuits : 0;
  (void)notUsedTubes;
  (void)passedOn61;
  (void)notRead72;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  DesignInfo info;
  const int solved = DesignCoilImpl(a, r, false, &info, headerText);
  const int code = FinalResultCheck(r, solved);
  Put(safetyFactorOut, safetyFactor);
  if (code == 0) {
    if (nRows) *nRows = r.nRows;
    if (nCircuits) *nCircuits = r.nCircuits;
  }
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

int NewCoilProject(
    int mode,
    int geometry,
    int tubesType,
    int finSpacing,
    double freeFinSpacing,
    int finType,
    int turboFins,
    int fluid,
    double fluidSpecification,
    int headerValue1,
    int headerValue2,
    int keepAirOutlet,
    int circuitsType,
    int notUsedTubes,
    char* headerText,
    double maxAllowFluidPressureDrop,
    double airPressure,
    double foulingFactor,
    double safetyFactor,
    double* safetyFactorOut,
    double airFlowRate,
    double airInletTemperature,
    double airInletHumidity,
    double airOutletTemperature,
    double fluidInletTemperature,
    double fluidOutletTemperature,
    double fluidSuperheating,
    double fluidSubcooling,
    double tEvaporationOrCondensation,
    double fluidFlowRate,
    double tCondensation,
    double capacity,
    double length,
    double height,
    double* nRows,
    double* nCircuits,
    int headerConfiguration,
    double percentualDehumidification,
    double* r_AIRFLOWRATE,
    double* r_AIRVELOCITY,
    double* r_AIRINLETTEMPERATURE,
    double* r_AIRINLETHUMIDITY,
    double* r_AIROUTLETTEMPERATURE,
    double* r_AIROUTLETHUMIDITY,
    double* r_AIRPRESSUREDROP,
    double* r_SHF,
    double* r_CONDENSEDWATER,
    double* r_FLUIDINLETTEMPERATURE,
    double* r_FLUIDOUTLETTEMPERATURE,
    double* r_FLUIDSUPERHEATING,
    double* r_FLUIDSUBCOOLING,
    double* r_TEVAPORATIONORCONDENSATION,
    double* r_FLUIDFLOWRATE,
    double* r_FLUIDVELOCITY,
    double* r_FLUIDPRESSUREDROP,
    double* r_NOMINALCAPACITY,
    double* r_MAXCAPACITY,
    double* r_LENGTH,
    double* r_HEIGHT,
    double* r_NROWS,
    double* passedOn61,
    double* r_NCIRCUITS,
    double* r_PRIMARYSURFACE,
    double* r_SECONDARYSURFACE,
    double* r_VOLUME,
    double* r_WEIGHT,
    double* r_AIRPRESSURE,
    double* r_INLETWATERONAIR,
    double* r_OUTLETWATERONAIR,
    double* r_REYNOLDSNUMBER,
    double* r_INLETVAPORFRACTION,
    int notRead72,
    double* r_FLUIDSPECIFICHEAT,
    double* r_FLUIDSPECIFICWEIGHT,
    double* r_FLUIDVISCOSITY,
    double* r_FLUIDCONDUCTIVITY,
    double propsTemperature,
    double propsHumidity,
    double* userSpecificHeat,
    double* userDensity,
    double* userViscosity,
    double* userConductivity) {
  CoilArgs a;
  a.mode = mode;
  a.geometry = geometry;
  a.tubesType = tubesType;
  a.finSpacing = finSpacing;
  a.freeFinSpacing = freeFinSpacing;
  a.finType = finType;
  a.turboFins = turboFins;
  a.fluid = fluid;
  a.fluidSpecification = fluidSpecification;
  a.headerValue1 = headerValue1;
  a.headerValue2 = headerValue2;
  a.keepAirOutlet = keepAirOutlet;
  a.airPressure = airPressure;
  a.foulingFactor = foulingFactor;
  a.safetyFactor = safetyFactor;
  a.airFlowRate = airFlowRate;
  a.airInletTemperature = airInletTemperature;
  a.airInletHumidity = airInletHumidity;
  a.airOutletTemperature = airOutletTemperature;
  a.fluidInletTemperature = fluidInletTemperature;
  a.fluidOutletTemperature = fluidOutletTemperature;
  a.fluidSuperheating = fluidSuperheating;
  a.fluidSubcooling = fluidSubcooling;
  a.tEvaporationOrCondensation = tEvaporationOrCondensation;
  a.fluidFlowRate = fluidFlowRate;
  a.tCondensation = tCondensation;
  a.capacity = capacity;
  a.length = length;
  a.height = height;
  a.headerConfiguration = headerConfiguration;
  a.percentualDehumidification = percentualDehumidification;
  a.propsTemperature = propsTemperature;
  a.propsHumidity = propsHumidity;
  a.circuitsType = circuitsType;
  a.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
  a.nRows = nRows ? *nRows : 0;
  a.nCircuits = nCircuits ? *nCircuits : 0;
  (void)notUsedTubes;
  (void)passedOn61;
  (void)notRead72;
  if (userSpecificHeat) a.userSpecificHeat = *userSpecificHeat;
  if (userDensity) a.userDensity = *userDensity;
  if (userViscosity) a.userViscosity = *userViscosity;
  if (userConductivity) a.userConductivity = *userConductivity;
  CoilResults r;
  DesignInfo info;
  const int solved = DesignCoilImpl(a, r, true, &info, headerText);
  const int code = FinalResultCheck(r, solved);
  Put(safetyFactorOut, safetyFactor);
  if (code == 0) {
    if (nRows) *nRows = r.nRows;
    if (nCircuits) *nCircuits = r.nCircuits;
  }
  if (CodeWritesResults(solved)) {
  Put(r_AIRFLOWRATE, r.airFlowRate);
  Put(r_AIRVELOCITY, r.airVelocity);
  Put(r_AIRINLETTEMPERATURE, r.airInletTemperature);
  Put(r_AIRINLETHUMIDITY, r.airInletHumidity);
  Put(r_AIROUTLETTEMPERATURE, r.airOutletTemperature);
  Put(r_AIROUTLETHUMIDITY, r.airOutletHumidity);
  Put(r_AIRPRESSUREDROP, r.airPressureDrop);
  if (WritesCondensate(mode)) {
    Put(r_SHF, r.shf);
    Put(r_CONDENSEDWATER, r.condensedWater);
  }
  if (WritesLiquidTemperatures(mode)) {
    Put(r_FLUIDINLETTEMPERATURE, r.fluidInletTemperature);
    Put(r_FLUIDOUTLETTEMPERATURE, r.fluidOutletTemperature);
  }
  if (WritesRefrigerantTemperatures(mode)) {
    Put(r_FLUIDSUPERHEATING, r.fluidSuperheating);
    Put(r_FLUIDSUBCOOLING, r.fluidSubcooling);
  }
  Put(r_TEVAPORATIONORCONDENSATION, r.tEvaporationOrCondensation);
  Put(r_FLUIDFLOWRATE, r.fluidFlowRate);
  Put(r_FLUIDVELOCITY, r.fluidVelocity);
  Put(r_FLUIDPRESSUREDROP, r.fluidPressureDrop);
  Put(r_NOMINALCAPACITY, r.nominalCapacity);
  Put(r_MAXCAPACITY, r.maxCapacity);
  Put(r_LENGTH, r.length);
  Put(r_HEIGHT, r.height);
  Put(r_NROWS, r.nRows);
  Put(r_NCIRCUITS, r.nCircuits);
  Put(r_PRIMARYSURFACE, r.primarySurface);
  Put(r_SECONDARYSURFACE, r.secondarySurface);
  Put(r_VOLUME, r.volume);
  Put(r_WEIGHT, r.weight);
  Put(r_AIRPRESSURE, r.airPressure);
  Put(r_INLETWATERONAIR, r.inletWaterOnAir);
  Put(r_OUTLETWATERONAIR, r.outletWaterOnAir);
  Put(r_REYNOLDSNUMBER, r.reynoldsNumber);
  Put(r_INLETVAPORFRACTION, r.inletVaporFraction);
  Put(r_FLUIDSPECIFICHEAT, r.fluidSpecificHeat);
  Put(r_FLUIDSPECIFICWEIGHT, r.fluidSpecificWeight);
  Put(r_FLUIDVISCOSITY, r.fluidViscosity);
  Put(r_FLUIDCONDUCTIVITY, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

}  // extern "C"
