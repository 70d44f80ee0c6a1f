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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* notWritten59,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pHeaderpressuredrop,
    double* pAirmassflowrate,
    double* pFluidmassflowrate,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead73,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = RateFlowUnknownImpl(a, r, false, true, headerText);
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pHeaderpressuredrop, r.headerPressureDrop);
  Put(pAirmassflowrate, r.airMassFlowRate);
  Put(pFluidmassflowrate, r.fluidMassFlowRate);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* notWritten59,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pHeaderpressuredrop,
    double* pAirmassflowrate,
    double* pFluidmassflowrate,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead73,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = RateFlowKnownImpl(a, r, false, true, headerText);
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pHeaderpressuredrop, r.headerPressureDrop);
  Put(pAirmassflowrate, r.airMassFlowRate);
  Put(pFluidmassflowrate, r.fluidMassFlowRate);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* notWritten59,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pHeaderpressuredrop,
    double* pAirmassflowrate,
    double* pFluidmassflowrate,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead73,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = RateFlowUnknownImpl(a, r, true, false, headerText);
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pHeaderpressuredrop, r.headerPressureDrop);
  Put(pAirmassflowrate, r.airMassFlowRate);
  Put(pFluidmassflowrate, r.fluidMassFlowRate);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* notWritten59,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pHeaderpressuredrop,
    double* pAirmassflowrate,
    double* pFluidmassflowrate,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead73,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = RateFlowKnownImpl(a, r, true, false, headerText);
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pHeaderpressuredrop, r.headerPressureDrop);
  Put(pAirmassflowrate, r.airMassFlowRate);
  Put(pFluidmassflowrate, r.fluidMassFlowRate);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* passedOn61,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead72,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = DesignCoilImpl(a, r, false, &info, headerText);
  Put(safetyFactorOut, safetyFactor);
  if (code == 0) {
    if (nRows) *nRows = r.nRows;
    if (nCircuits) *nCircuits = r.nCircuits;
  }
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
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
    double* pAirflowrate,
    double* pAirvelocity,
    double* pAirinlettemperature,
    double* pAirinlethumidity,
    double* pAiroutlettemperature,
    double* pAiroutlethumidity,
    double* pAirpressuredrop,
    double* pShf,
    double* pCondensedwater,
    double* pFluidinlettemperature,
    double* pFluidoutlettemperature,
    double* pFluidsuperheating,
    double* pFluidsubcooling,
    double* pTevaporationorcondensation,
    double* pFluidflowrate,
    double* pFluidvelocity,
    double* pFluidpressuredrop,
    double* pNominalcapacity,
    double* pMaxcapacity,
    double* pLength,
    double* pHeight,
    double* pNrows,
    double* passedOn61,
    double* pNcircuits,
    double* pPrimarysurface,
    double* pSecondarysurface,
    double* pVolume,
    double* pWeight,
    double* pAirpressure,
    double* pInletwateronair,
    double* pOutletwateronair,
    double* pReynoldsnumber,
    double* pInletvaporfraction,
    int notRead72,
    double* pFluidspecificheat,
    double* pFluidspecificweight,
    double* pFluidviscosity,
    double* pFluidconductivity,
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
  const int code = DesignCoilImpl(a, r, true, &info, headerText);
  Put(safetyFactorOut, safetyFactor);
  if (code == 0) {
    if (nRows) *nRows = r.nRows;
    if (nCircuits) *nCircuits = r.nCircuits;
  }
  if (code == 0 || code == 1041 || code == 1042) {
  Put(pAirflowrate, r.airFlowRate);
  Put(pAirvelocity, r.airVelocity);
  Put(pAirinlettemperature, r.airInletTemperature);
  Put(pAirinlethumidity, r.airInletHumidity);
  Put(pAiroutlettemperature, r.airOutletTemperature);
  Put(pAiroutlethumidity, r.airOutletHumidity);
  Put(pAirpressuredrop, r.airPressureDrop);
  Put(pShf, r.shf);
  Put(pCondensedwater, r.condensedWater);
  Put(pFluidinlettemperature, r.fluidInletTemperature);
  Put(pFluidoutlettemperature, r.fluidOutletTemperature);
  Put(pFluidsuperheating, r.fluidSuperheating);
  Put(pFluidsubcooling, r.fluidSubcooling);
  Put(pTevaporationorcondensation, r.tEvaporationOrCondensation);
  Put(pFluidflowrate, r.fluidFlowRate);
  Put(pFluidvelocity, r.fluidVelocity);
  Put(pFluidpressuredrop, r.fluidPressureDrop);
  Put(pNominalcapacity, r.nominalCapacity);
  Put(pMaxcapacity, r.maxCapacity);
  Put(pLength, r.length);
  Put(pHeight, r.height);
  Put(pNrows, r.nRows);
  Put(pNcircuits, r.nCircuits);
  Put(pPrimarysurface, r.primarySurface);
  Put(pSecondarysurface, r.secondarySurface);
  Put(pVolume, r.volume);
  Put(pWeight, r.weight);
  Put(pAirpressure, r.airPressure);
  Put(pInletwateronair, r.inletWaterOnAir);
  Put(pOutletwateronair, r.outletWaterOnAir);
  Put(pReynoldsnumber, r.reynoldsNumber);
  Put(pInletvaporfraction, r.inletVaporFraction);
  Put(pFluidspecificheat, r.fluidSpecificHeat);
  Put(pFluidspecificweight, r.fluidSpecificWeight);
  Put(pFluidviscosity, r.fluidViscosity);
  Put(pFluidconductivity, r.fluidConductivity);
  Put(userSpecificHeat, r.fluidSpecificHeat);
  Put(userDensity, r.fluidSpecificWeight);
  Put(userViscosity, r.fluidViscosity);
  Put(userConductivity, r.fluidConductivity);
  }
  return code;
}

}  // extern "C"
