// Internal interface of the design and rating solvers.
#pragma once

#include <string>

#include "CoilModel.h"

namespace coilcalc {

struct CoilArgs {
  int mode = 1, geometry = 1, tubesType = 1, finSpacing = 6;
  double freeFinSpacing = 0;
  int finType = 3, turboFins = 0, fluid = 1;
  double fluidSpecification = 0;
  int headerValue1 = 1, headerValue2 = -1, keepAirOutlet = 0, notUsedTubes = 0, circuitsType = 1;
  double maxAllowFluidPressureDrop = 0;
  double airPressure = 101325, foulingFactor = 0, safetyFactor = 0;
  double airFlowRate = 0, airInletTemperature = 0, airInletHumidity = 0, airOutletTemperature = 0;
  double fluidInletTemperature = 0, fluidOutletTemperature = 0, fluidSuperheating = 0, fluidSubcooling = 0,
         tEvaporationOrCondensation = 0, fluidFlowRate = 0, tCondensation = 0;
  double capacity = 0, length = 0, height = 0, nRows = 0, nCircuits = 0;
  int headerConfiguration = 0;
  double percentualDehumidification = 1;
  double minCapacity = 0, maxCapacity = 0, propsTemperature = 0, propsHumidity = 0;
  // user-defined fluid (fluid 10): in, and every fluid's properties out
  double userSpecificHeat = 0, userDensity = 0, userViscosity = 0, userConductivity = 0;
};

struct CoilResults {
  double airFlowRate = 0, airVelocity = 0, airInletTemperature = 0, airInletHumidity = 0, airOutletTemperature = 0,
         airOutletHumidity = 0, airPressureDrop = 0, shf = 0, condensedWater = 0, fluidInletTemperature = 0,
         fluidOutletTemperature = 0, fluidSuperheating = 0, fluidSubcooling = 0, tEvaporationOrCondensation = 0,
         fluidFlowRate = 0, fluidVelocity = 0, fluidPressureDrop = 0, nominalCapacity = 0, maxCapacity = 0,
         length = 0, height = 0, nRows = 0;
  double nCircuits = 0, primarySurface = 0, secondarySurface = 0, volume = 0, weight = 0, airPressure = 0,
         headerPressureDrop = 0, airMassFlowRate = 0, fluidMassFlowRate = 0, inletWaterOnAir = 0,
         outletWaterOnAir = 0;
  double reynoldsNumber = 0, inletVaporFraction = 0;
  double fluidSpecificHeat = 0, fluidSpecificWeight = 0, fluidViscosity = 0, fluidConductivity = 0;
  // model figures kept for checks (not exported)
  double totalDuty = 0, frostDuty = 0, airSideHeat = 0, requiredSurface = 0;
  int evaluations = 0;
  std::string headerText;
};

struct DesignInfo {
  // A design met the duty only above maxAllowFluidPressureDrop: the counts of the first
  // row count that met it are returned with result 0.
  bool pressureDropExceeded = false;
};

// New: the "New" search rule. bounds: apply minCapacity/maxCapacity.
int RateFlowUnknown(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds);
int RateFlowKnown(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds);
// Writes the chosen rows and circuits into r.nRows and r.nCircuits.
int DesignCoil(const CoilArgs& a, CoilResults& r, bool newRule, DesignInfo* info);
// The same with the caller's header text buffer (500 bytes) for the C entry points.
int RateFlowUnknownImpl(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds, char* headerText);
int RateFlowKnownImpl(const CoilArgs& a, CoilResults& r, bool newRule, bool bounds, char* headerText);
int DesignCoilImpl(const CoilArgs& a, CoilResults& r, bool newRule, DesignInfo* info, char* headerText);

}  // namespace coilcalc
