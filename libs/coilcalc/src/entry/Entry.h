// Internal interface of the calculation entry points: the single run, the driver and the
// floating-point guard shared by the exports.
#pragma once

#include <cfenv>

#include "CoilCalcInternal.h"

namespace coilcalc::entry {

// The inputs of one coil calculation (the DLLv8 list without the result addresses).
struct Inputs {
  int mode = 1, geometry = 0, tubesType = 0, finSpacing = 0;
  double freeFinSpacing = 0;
  int finType = 0, rippleEdgeFins = 0, turboFins = 0, fluid = 1;
  double fluidSpecification = 0;
  int headerValue1 = 1, headerValue2 = -1, circuitsType = 3, notUsedTubes = 0;
  double maxAllowFluidPressureDrop = 0, amsl = 0, foulingFactor = 0, safetyFactor = 0;
  double airFlowRate = 0, airVelocity = 0, airInletTemperature = 0, airInletHumidity = 0, airOutletTemperature = 0;
  double fluidInletTemperature = 0, fluidOutletTemperature = 0, fluidSuperheating = 0, fluidSubcooling = 0,
         tEvaporationOrCondensation = 0, fluidFlowRate = 0, tCondensation = 0, capacity = 0;
  double length = 0, height = 0, nRows = 0, nCircuits = 0;
  int headerConfiguration = 0;
  double percentualDehumidification = 1, airProperties = 0;
  const char* userDefinedFluidName = nullptr;
  double userSpecificHeat = 0, userSpecificWeight = 0, userViscosity = 0, userConductivity = 0;
};

// The result addresses of one calculation (the coil result set). Every pointer is valid;
// code and fluidName may be null (no texts wanted).
struct Outputs {
  double *airFlowRate, *airVelocity, *airInletTemperature, *airInletHumidity, *airOutletTemperature,
      *airOutletHumidity, *airPressureDrop, *shf, *condensedWater, *fluidInletTemperature, *fluidOutletTemperature,
      *fluidSuperheating, *fluidSubcooling, *tEvaporationOrCondensation, *fluidFlowRate, *fluidVelocity,
      *fluidPressureDrop, *nominalCapacity, *maxCapacity, *length, *height, *nRows, *nCircuits, *primarySurface,
      *secondarySurface, *volume, *weight, *airPressure, *headerPressureDrop, *airMassFlowRate, *fluidMassFlowRate,
      *inletWaterOnAir, *outletWaterOnAir, *inletVaporFraction;
  char** code;
  char** fluidName;
  double* evaporationOrCondensationPressure;
  double* reynoldsNumber;
  int* warnings;
  double *fluidSpecificHeat, *fluidSpecificWeight, *fluidViscosity, *fluidConductivity;
};

// Scratch variables for every result of the set (for runs whose results are not wanted).
struct ScratchOutputs {
  double d[48] = {};
  int warnings = 0;
  Outputs out;
  ScratchOutputs();
};

// Watches every double of a result set for the final check of an export.
void WatchOutputs(ResultWatch& watch, const Outputs& out);

// Masks every floating-point exception for the lifetime of the guard and gives the caller's
// environment back on exit.
class FpGuard {
 public:
  FpGuard() { feholdexcept(&env_); }
  ~FpGuard() { fesetenv(&env_); }
  FpGuard(const FpGuard&) = delete;
  FpGuard& operator=(const FpGuard&) = delete;

 private:
  fenv_t env_;
};

// The single calculation run. Texts: *out.code / *out.fluidName must hold null or a text of
// the library; a new text replaces (and frees) the previous one.
int RunBase(Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
            double maxCapacity);

// Signature of the single run used by the driver (replaceable by the tests).
using BaseRunner = int (*)(Inputs& in, const Outputs& out, int inverse, int checkInput, int doNotUseStrings,
                           double minCapacity, double maxCapacity);
// nullptr restores RunBase.
void SetBaseRunner(BaseRunner runner);

// The calculation driver. armTimeLimit: arm slot 1 with timeout for this call (the top-level
// call) and disarm it on return; nested calls share the armed deadline. Texts as RunBase.
int Driver(const Inputs& in, const Outputs& out, int inverse, int timeout, int checkInput, int doNotUseStrings,
           double minCapacity, double maxCapacity, bool armTimeLimit);

// Driver call for an export: texts are built in the library's own slots and handed to the
// caller's variables (when given) at the end.
int DLLv9Internal(const Inputs& in, const Outputs& out, int inverse, int timeout, int checkInput,
                  int doNotUseStrings, double minCapacity, double maxCapacity, bool armTimeLimit = true);

// Input check: 0 or the first failing code.
int CheckCoilInput(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType,
                   double nRows, int circuitsType, double nCircuits, int notUsedTubes, int headerValue1,
                   int headerValue2, int headerConfiguration, double length, double height, double amsl,
                   double airFlowRate, double airVelocity, double airInletTemperature, double airOutletTemperature,
                   double airInletHumidity, int fluid, double fluidSpecification, double fluidInletTemperature,
                   double fluidOutletTemperature, double fluidFlowRate, double capacity, double foulingFactor,
                   double safetyFactor, double percentualDehumidification, double airProperties);

// What a coil runs at, with the input check on: the air face velocity (air flow over the
// finned length by the height, whole tube steps), the air pressure drop and, on a liquid coil,
// the liquid's velocity in the tubes and its pressure drop. Beyond them: 1045.
inline constexpr double kMaxFaceVelocity = 6.0;           // m/s
inline constexpr double kMaxAirPressureDrop = 5000.0;     // Pa
inline constexpr double kMaxLiquidVelocity = 10.0;        // m/s
inline constexpr double kMaxLiquidPressureDrop = 1.0e6;   // Pa
// The air flow (m3/s) over a face of length x height (mm) is faster than kMaxFaceVelocity.
bool FaceVelocityBeyond(double airFlowRate, double length, double height);
// 1045 when the results of a rating lie beyond what a coil runs at, else 0.
int CoilStateCode(const Outputs& out, int mode);

// A fixed air outlet (inverse 4) the rating the search ends on misses by more than this, on the
// side the coil cannot go (heating: colder than the target; cooling: warmer), is not reached:
// 1046 with the input check on.
inline constexpr double kFixedOutletTolerance = 0.05;  // K
bool FixedOutletNotReached(double rated, double target, int mode);

// The code of the first input that is not a finite number (the input check's code of that
// argument, as NonFiniteArgumentCode), 0 when all are finite. Refused whether the input
// check is on or off.
int NonFiniteInputCode(const Inputs& in, double minCapacity, double maxCapacity);

// Whether fluidSpecification is allowed for liquid `fluid` (modes 1, 2).
bool FluidSpecificationAllowed(int fluid, double fluidSpecification);

void PrepareAirInputs(int geometry, double airInletTemperature, double airInletHumidity, double& airFlowRate,
                      double airVelocity, double length, double& height, double airProperties,
                      double& referenceTemperature, double& referenceHumidity);

bool EqualToHundredths(double a, double b);

// Inlet humidity of the preset unit types by air inlet temperature (degC).
double PresetInletHumidity(double t);

}  // namespace coilcalc::entry
