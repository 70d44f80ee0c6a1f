// Internal interface of the design and rating solvers.
#pragma once

#include <initializer_list>
#include <utility>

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

// Results a mode does not produce keep the caller's value: the liquid temperatures belong to
// modes 1 and 2, the refrigerant temperatures (superheating, subcooling fields) to modes 3
// and 4, the sensible heat factor and the condensed water to the wet modes 2 and 4.
inline bool WritesLiquidTemperatures(int mode) { return mode != 3 && mode != 4; }
inline bool WritesRefrigerantTemperatures(int mode) { return mode == 3 || mode == 4; }
inline bool WritesCondensate(int mode) { return mode == 2 || mode == 4; }

// Whether a solver's result code comes with results: success, the capacity bounds, an
// impossible or failed last trial (its results), and the time limit of a design.
inline bool CodeWritesResults(int code) {
  return code == 0 || code == 1041 || code == 1042 || code == -500 || code == 1002 || code == -1001 ||
         code == 1001;
}

// The final check of a solver export: every result that is not finite is set to 0, and a
// success (0 or 1001) with such a result becomes 1002.
int FinalResultCheck(CoilResults& r, int code);

// A value of the list (value, code) in order that is not a finite number gives its code; 0
// when every value is finite. The calculations never run on such a value: a count of rows or
// circuits that is no number would otherwise index the tables of the model.
int FirstNonFinite(std::initializer_list<std::pair<double, int>> values);
// The arguments of a rating or design, each with the code of the entry points' input check
// for that argument (1026 nRows, 1027 nCircuits, 1008 length ...); 0 when all are finite.
int NonFiniteArgumentCode(const CoilArgs& a);
// A result that no coil can have: an outlet humidity outside 0..1, condensate or a sensible
// heat ratio outside 0..1 (cooling, evaporating), or a negative air flow, pressure drop or
// capacity. Such a rating is no success (1002).
bool PhysicallyPossible(const CoilResults& r, int mode);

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
