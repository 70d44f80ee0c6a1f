// The exported coil calculation entry points DLLv3 ... DLLv10 and DLLvBase. Each version
// forwards to the next with neutral values; DLLv10 and DLLv4 enter the driver.
#include <cmath>

#include "CoilCalcEntry.h"
#include "Entry.h"

using namespace coilcalc;
using namespace coilcalc::entry;

extern "C" {

// DLLv3 has no parameters for the four fluid property results that DLLv4 returns, so it supplies
// local doubles for them and drops the values on return. From DLLv4 the call goes straight to the
// driver, so a DLLv3 call does not pass through DLLv5 to DLLv10. The functions have C linkage,
// which rules out overloading by parameter list, so each longer signature needs a name of its own.
// Callers bind to parameter order and types, so an existing signature has to stay as it is.
int DLLv3(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS) {
  // The guard is declared before everything else in the function, so it is destroyed last, after
  // the forwarded call has returned and the other locals are gone. Each entry point opens its own,
  // so guards nest along the chain: a DLLv5 call holds six of them by the time DLLv10 reaches the
  // driver.
  FpGuard fp;
  // These must be real variables, since their addresses go into the Outputs structure that DLLv4
  // builds. They only have to live until the return expression has been evaluated, which the
  // language guarantees for locals of this function.
  double specificHeat = 0, specificWeight = 0, viscosity = 0, conductivity = 0;
  return DLLv4(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, &specificHeat, &specificWeight, &viscosity, &conductivity);
}

// This entry packs its arguments into Inputs and Outputs and calls the driver directly. It does
// the same work as DLLv5 with checkInput 0: that path reaches DLLv10 with no ripple edge fins,
// zero capacity limits, no availability check and no dry run, so the driver gets the same
// arguments. The mapping below is repeated in DLLv10 and, through pointers, in DLLvBase, so a
// field added to either structure has to be considered in all three places.
int DLLv4(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY) {
  FpGuard fp;
  Inputs in;
  Outputs out;
  // Fields are assigned by name, which matters because the parameter list has long runs of int and
  // double: two neighbours swapped in a call would still compile. The names match except for the
  // user-defined fluid, where userDefinedFluidSpecificHeat goes to userSpecificHeat and the
  // weight, viscosity and conductivity follow the same pattern.
  in.mode = mode;
  in.geometry = geometry;
  in.tubesType = tubesType;
  in.finSpacing = finSpacing;
  in.freeFinSpacing = freeFinSpacing;
  in.finType = finType;
  // The signature has no parameter for this field, so it gets a fixed 0. DLLv7 passes the same 0
  // when it forwards to DLLv8, which keeps both routes to the driver in agreement.
  in.rippleEdgeFins = 0;
  in.turboFins = turboFins;
  in.fluid = fluid;
  in.fluidSpecification = fluidSpecification;
  in.headerValue1 = headerValue1;
  in.headerValue2 = headerValue2;
  in.circuitsType = circuitsType;
  in.notUsedTubes = notUsedTubes;
  in.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
  in.amsl = amsl;
  in.foulingFactor = foulingFactor;
  in.safetyFactor = safetyFactor;
  in.airFlowRate = airFlowRate;
  in.airVelocity = airVelocity;
  in.airInletTemperature = airInletTemperature;
  in.airInletHumidity = airInletHumidity;
  in.airOutletTemperature = airOutletTemperature;
  in.fluidInletTemperature = fluidInletTemperature;
  in.fluidOutletTemperature = fluidOutletTemperature;
  in.fluidSuperheating = fluidSuperheating;
  in.fluidSubcooling = fluidSubcooling;
  in.tEvaporationOrCondensation = tEvaporationOrCondensation;
  in.fluidFlowRate = fluidFlowRate;
  in.tCondensation = tCondensation;
  in.capacity = capacity;
  in.length = length;
  in.height = height;
  in.nRows = nRows;
  in.nCircuits = nCircuits;
  in.headerConfiguration = headerConfiguration;
  in.percentualDehumidification = percentualDehumidification;
  in.airProperties = airProperties;
  in.userDefinedFluidName = userDefinedFluidName;
  in.userSpecificHeat = userDefinedFluidSpecificHeat;
  in.userSpecificWeight = userDefinedFluidSpecificWeight;
  in.userViscosity = userDefinedFluidViscosity;
  in.userConductivity = userDefinedFluidConductivity;
  // Outputs holds the caller's pointers, not values, so whatever is written through it lands
  // directly in the caller's variables. Nothing is checked for null here: a null argument is
  // stored as a null field.
  out.airFlowRate = _AIRFLOWRATE;
  out.airVelocity = _AIRVELOCITY;
  out.airInletTemperature = _AIRINLETTEMPERATURE;
  out.airInletHumidity = _AIRINLETHUMIDITY;
  out.airOutletTemperature = _AIROUTLETTEMPERATURE;
  out.airOutletHumidity = _AIROUTLETHUMIDITY;
  out.airPressureDrop = _AIRPRESSUREDROP;
  out.shf = _SHF;
  out.condensedWater = _CONDENSEDWATER;
  out.fluidInletTemperature = _FLUIDINLETTEMPERATURE;
  out.fluidOutletTemperature = _FLUIDOUTLETTEMPERATURE;
  out.fluidSuperheating = _FLUIDSUPERHEATING;
  out.fluidSubcooling = _FLUIDSUBCOOLING;
  out.tEvaporationOrCondensation = _TEVAPORATIONORCONDENSATION;
  out.fluidFlowRate = _FLUIDFLOWRATE;
  out.fluidVelocity = _FLUIDVELOCITY;
  out.fluidPressureDrop = _FLUIDPRESSUREDROP;
  out.nominalCapacity = _NOMINALCAPACITY;
  out.maxCapacity = _MAXCAPACITY;
  out.length = _LENGTH;
  out.height = _HEIGHT;
  out.nRows = _NROWS;
  out.nCircuits = _NCIRCUITS;
  out.primarySurface = _PRIMARYSURFACE;
  out.secondarySurface = _SECONDARYSURFACE;
  out.volume = _VOLUME;
  out.weight = _WEIGHT;
  out.airPressure = _AIRPRESSURE;
  out.headerPressureDrop = _HEADERPRESSUREDROP;
  out.airMassFlowRate = _AIRMASSFLOWRATE;
  out.fluidMassFlowRate = _FLUIDMASSFLOWRATE;
  out.inletWaterOnAir = _INLETWATERONAIR;
  out.outletWaterOnAir = _OUTLETWATERONAIR;
  out.inletVaporFraction = _INLETVAPORFRACTION;
  // The text results are char** fields, so the address of the caller's string pointer is stored
  // and a string can be returned through it. DLLvBase handles these two fields differently, by way
  // of local pointers.
  out.code = _CODE;
  out.fluidName = _FLUIDNAME;
  out.evaporationOrCondensationPressure = _EVAPORATIONORCONDENSATIONPRESSURE;
  out.reynoldsNumber = _REYNOLDSNUMBER;
  out.warnings = _WARNINGS;
  out.fluidSpecificHeat = _FLUIDSPECIFICHEAT;
  out.fluidSpecificWeight = _FLUIDSPECIFICWEIGHT;
  out.fluidViscosity = _FLUIDVISCOSITY;
  out.fluidConductivity = _FLUIDCONDUCTIVITY;
  // WatchOutputs is given the structure as it stands, so it has to come after the pointer
  // assignments above and before the driver call. A pointer assigned later would not be in the
  // structure that the watch is shown.
  ResultWatch watch;
  WatchOutputs(watch, out);
  // one deadline for the whole call
  TimeLimitGuard deadline(Timeout);
  // The driver runs first and its code then passes through watch.Apply, whose return value is what
  // the caller receives; returning the driver's code directly would bypass the watch. The zeros
  // stand for checkInput, the flag that DLLv10 sets to 1 for its dry run, and the two capacity
  // limits. The return value is computed before the locals are destroyed, so the time limit guard
  // is still in force during the run and is released before watch and fp.
  return watch.Apply(DLLv9Internal(in, out, inverse, Timeout, 0, 0, 0, 0, false));
}

// DLLv5 adds checkInput to the DLLv4 signature, but it takes the long route through DLLv6 to
// DLLv10 instead of calling DLLv4, which has nowhere to put that flag. A change in DLLv10
// therefore affects DLLv5 callers, while DLLv3 and DLLv4 callers do not see it.
int DLLv5(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput) {
  FpGuard fp;
  // The dry run is switched off by the 0 passed just before this address, so DLLv10 returns before
  // it would store a dry pressure drop. The variable is still needed, because DLLv10 hands the
  // pointer to its ResultWatch whether or not a dry run was asked for. Starting at 0.0 means it
  // never holds an indeterminate value.
  double dryAirPressureDrop = 0.0;
  return DLLv6(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY, _FLUIDCONDUCTIVITY, checkInput, 0, &dryAirPressureDrop);
}

// DLLv6 exposes the dry air pressure drop request and its result pointer, and passes both on
// untouched until DLLv10 acts on them. The only values it adds are the two trailing 0.0 arguments,
// the minimum and maximum capacity, which are the same limits DLLv4 gives the driver.
int DLLv6(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput, int calculateDryAirPressureDrop, double* dryAirPressureDrop) {
  FpGuard fp;
  return DLLv7(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY, _FLUIDCONDUCTIVITY, checkInput, calculateDryAirPressureDrop, dryAirPressureDrop, 0.0, 0.0);
}

// DLLv7 lets the caller set the capacity limits. Its forwarding call is the one place in the chain
// where the added argument is not at the end: DLLv8 takes rippleEdgeFins between finType and
// turboFins, so a literal 0 sits there. All three are int, so exchanging that 0 with a neighbour
// would compile and silently change the fin description.
int DLLv7(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput, int calculateDryAirPressureDrop, double* dryAirPressureDrop, double minCapacity, double maxCapacity) {
  FpGuard fp;
  return DLLv8(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, 0, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY, _FLUIDCONDUCTIVITY, checkInput, calculateDryAirPressureDrop, dryAirPressureDrop, minCapacity, maxCapacity);
}

// DLLv8 accepts rippleEdgeFins from the caller and forwards it, so this is the earliest version
// through which a value other than 0 can reach the Inputs structure. The three zeros at the end of
// the call fill the reserved parameters of DLLv9, which does not use them.
int DLLv8(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int rippleEdgeFins, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput, int calculateDryAirPressureDrop, double* dryAirPressureDrop, double minCapacity, double maxCapacity) {
  FpGuard fp;
  return DLLv9(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, rippleEdgeFins, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY, _FLUIDCONDUCTIVITY, checkInput, calculateDryAirPressureDrop, dryAirPressureDrop, minCapacity, maxCapacity, 0, 0, 0);
}

// The reserved arguments are accepted to keep the parameter list and are then ignored: the casts
// to void only silence unused parameter warnings, and DLLv10 gets literal zeros in their place, so
// a caller's values stop here. The last two arguments, 0 and nullptr, turn the availability check
// off; either one alone would be enough, as DLLv10 tests both.
int DLLv9(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int rippleEdgeFins, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput, int calculateDryAirPressureDrop, double* dryAirPressureDrop, double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3) {
  FpGuard fp;
  (void)reserved1;
  (void)reserved2;
  (void)reserved3;
  return DLLv10(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, rippleEdgeFins, turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE, _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _SHF, _CONDENSEDWATER, _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING, _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _NOMINALCAPACITY, _MAXCAPACITY, _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE, _FLUIDMASSFLOWRATE, _INLETWATERONAIR, _OUTLETWATERONAIR, _INLETVAPORFRACTION, _CODE, _FLUIDNAME, _EVAPORATIONORCONDENSATIONPRESSURE, airProperties, userDefinedFluidName, userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, userDefinedFluidConductivity, inverse, Timeout, _REYNOLDSNUMBER, _WARNINGS, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY, _FLUIDCONDUCTIVITY, checkInput, calculateDryAirPressureDrop, dryAirPressureDrop, minCapacity, maxCapacity, 0, 0, 0, 0, nullptr);
}

// The full calculation has up to three stages: the main driver run, an optional availability check
// on the resulting coil, and an optional second run with dry air. The later stages start only when
// the main run gives 0, and neither changes the return value, which reports the main run alone.
// DLLv5 to DLLv9 all end up here, so the order of the stages and the conditions between them hold
// for those callers too.
int DLLv10(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int rippleEdgeFins, int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length, double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double airProperties, const char* userDefinedFluidName, double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity, double userDefinedFluidConductivity, int inverse, int Timeout, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int checkInput, int calculateDryAirPressureDrop, double* dryAirPressureDrop, double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3, int checkAvailability, int* availabilityStatus) {
  FpGuard fp;
  (void)reserved1;
  (void)reserved2;
  (void)reserved3;
  // Unlike in DLLv4, the inputs are needed beyond the first driver call: the dry run starts from a
  // copy of this structure. The structure is local and the scalar arguments came in by value, so
  // the caller's own input variables are not changed.
  Inputs in;
  Outputs out;
  in.mode = mode;
  in.geometry = geometry;
  in.tubesType = tubesType;
  in.finSpacing = finSpacing;
  in.freeFinSpacing = freeFinSpacing;
  in.finType = finType;
  // Here the field takes the caller's value. It is the only input that DLLv4 sets to a constant
  // while this function fills it from a parameter; the remaining assignments are the same in both.
  in.rippleEdgeFins = rippleEdgeFins;
  in.turboFins = turboFins;
  in.fluid = fluid;
  in.fluidSpecification = fluidSpecification;
  in.headerValue1 = headerValue1;
  in.headerValue2 = headerValue2;
  in.circuitsType = circuitsType;
  in.notUsedTubes = notUsedTubes;
  in.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
  in.amsl = amsl;
  in.foulingFactor = foulingFactor;
  in.safetyFactor = safetyFactor;
  in.airFlowRate = airFlowRate;
  in.airVelocity = airVelocity;
  in.airInletTemperature = airInletTemperature;
  in.airInletHumidity = airInletHumidity;
  in.airOutletTemperature = airOutletTemperature;
  in.fluidInletTemperature = fluidInletTemperature;
  in.fluidOutletTemperature = fluidOutletTemperature;
  in.fluidSuperheating = fluidSuperheating;
  in.fluidSubcooling = fluidSubcooling;
  in.tEvaporationOrCondensation = tEvaporationOrCondensation;
  in.fluidFlowRate = fluidFlowRate;
  in.tCondensation = tCondensation;
  in.capacity = capacity;
  in.length = length;
  in.height = height;
  in.nRows = nRows;
  in.nCircuits = nCircuits;
  in.headerConfiguration = headerConfiguration;
  in.percentualDehumidification = percentualDehumidification;
  in.airProperties = airProperties;
  in.userDefinedFluidName = userDefinedFluidName;
  in.userSpecificHeat = userDefinedFluidSpecificHeat;
  in.userSpecificWeight = userDefinedFluidSpecificWeight;
  in.userViscosity = userDefinedFluidViscosity;
  in.userConductivity = userDefinedFluidConductivity;
  // The results of the main run go straight to the caller through these pointers. Later stages
  // read some of them back: the availability check uses *_NROWS and *_WEIGHT, and the dry stage
  // uses *_AIRPRESSUREDROP, *_NROWS and *_NCIRCUITS. A caller that asks for those stages must
  // therefore pass valid pointers for them, because they are dereferenced without a test.
  out.airFlowRate = _AIRFLOWRATE;
  out.airVelocity = _AIRVELOCITY;
  out.airInletTemperature = _AIRINLETTEMPERATURE;
  out.airInletHumidity = _AIRINLETHUMIDITY;
  out.airOutletTemperature = _AIROUTLETTEMPERATURE;
  out.airOutletHumidity = _AIROUTLETHUMIDITY;
  out.airPressureDrop = _AIRPRESSUREDROP;
  out.shf = _SHF;
  out.condensedWater = _CONDENSEDWATER;
  out.fluidInletTemperature = _FLUIDINLETTEMPERATURE;
  out.fluidOutletTemperature = _FLUIDOUTLETTEMPERATURE;
  out.fluidSuperheating = _FLUIDSUPERHEATING;
  out.fluidSubcooling = _FLUIDSUBCOOLING;
  out.tEvaporationOrCondensation = _TEVAPORATIONORCONDENSATION;
  out.fluidFlowRate = _FLUIDFLOWRATE;
  out.fluidVelocity = _FLUIDVELOCITY;
  out.fluidPressureDrop = _FLUIDPRESSUREDROP;
  out.nominalCapacity = _NOMINALCAPACITY;
  out.maxCapacity = _MAXCAPACITY;
  out.length = _LENGTH;
  out.height = _HEIGHT;
  out.nRows = _NROWS;
  out.nCircuits = _NCIRCUITS;
  out.primarySurface = _PRIMARYSURFACE;
  out.secondarySurface = _SECONDARYSURFACE;
  out.volume = _VOLUME;
  out.weight = _WEIGHT;
  out.airPressure = _AIRPRESSURE;
  out.headerPressureDrop = _HEADERPRESSUREDROP;
  out.airMassFlowRate = _AIRMASSFLOWRATE;
  out.fluidMassFlowRate = _FLUIDMASSFLOWRATE;
  out.inletWaterOnAir = _INLETWATERONAIR;
  out.outletWaterOnAir = _OUTLETWATERONAIR;
  out.inletVaporFraction = _INLETVAPORFRACTION;
  out.code = _CODE;
  out.fluidName = _FLUIDNAME;
  out.evaporationOrCondensationPressure = _EVAPORATIONORCONDENSATIONPRESSURE;
  out.reynoldsNumber = _REYNOLDSNUMBER;
  out.warnings = _WARNINGS;
  out.fluidSpecificHeat = _FLUIDSPECIFICHEAT;
  out.fluidSpecificWeight = _FLUIDSPECIFICWEIGHT;
  out.fluidViscosity = _FLUIDVISCOSITY;
  out.fluidConductivity = _FLUIDCONDUCTIVITY;
  ResultWatch watch;
  WatchOutputs(watch, out);
  // The dry pressure drop is a separate argument and has no field in Outputs, so WatchOutputs
  // cannot reach it and it is registered by hand. This has to happen before Apply is called on the
  // result of the main run.
  watch.Watch(dryAirPressureDrop);
  // one deadline for the whole call, the dry run included
  TimeLimitGuard deadline(Timeout);
  // The result is kept in a variable because the later stages depend on it and it is also the
  // final return value. The 0 after checkInput marks the main run; the dry run further down passes
  // 1 in that position. The capacity limits go to the driver as received.
  const int result =
      watch.Apply(DLLv9Internal(in, out, inverse, Timeout, checkInput, 0, minCapacity, maxCapacity, false));
  // Three conditions must hold: the main run succeeded, the caller asked for the check, and there
  // is somewhere to store the answer. If one fails, this function leaves *availabilityStatus
  // alone, so a caller should set it beforehand to recognise a check that did not take place. The
  // step comes before the early returns below, so it does not depend on whether a dry run was
  // requested.
  if (result == 0 && checkAvailability != 0 && availabilityStatus) {
    // Dividing by 1000.0 rather than 1000 forces floating point arithmetic. With an integer
    // division, a step of 25 would become 0 and the tube count below would be 0 as well.
    const double stepMetres = GetTubeStep(geometry) / 1000.0;
    // The number of tubes is the coil height divided by the tube step, with the second division by
    // 1000 bringing the height to the same unit as the step. For a step of 25 and a height of 510,
    // stepMetres is 0.025, 510 / 0.025 is 20400, and 20400 / 1000 is 20.4, which the cast cuts to
    // 20 whole tubes. A step of zero gives 0 tubes, since dividing by it would give a value that
    // cannot be converted to int.
    const int tubes = stepMetres != 0 ? static_cast<int>(height / stepMetres / 1000.0) : 0;
    // after a design the coil has the designed rows, not the caller's 0
    *availabilityStatus = Calculate(_CODE && *_CODE ? *_CODE : "", tubes, static_cast<int>(*_NROWS), length,
                                    finType, finSpacing, freeFinSpacing, *_WEIGHT);
  }
  // Without a dry run request, or after a failed main run, the work ends here and this function
  // stores nothing in *dryAirPressureDrop. A failed run must stop here because the next steps
  // build on its pressure drop, rows and circuits.
  if (calculateDryAirPressureDrop == 0 || result != 0) return result;
  // Inlet air with a humidity of exactly 0 is already dry, so the main run has produced the wanted
  // figure and a second run would only repeat it. The comparison is exact: a humidity of 0.1 still
  // goes on to the second run.
  if (airInletHumidity == 0) {
    if (dryAirPressureDrop) *dryAirPressureDrop = *_AIRPRESSUREDROP;
    return result;
  }
  // The dry run works on a copy, so clearing and replacing fields below leaves the inputs of the
  // main run as they were. Fields not mentioned below, such as geometry, fin data, length, height
  // and air flow, keep the values held in that structure.
  Inputs dry = in;
  dry.airInletHumidity = 0;
  // The air outlet temperature is cleared only when inverse is exactly 1; with other values it
  // stays as given. The flag itself is passed to the second run unchanged.
  if (inverse == 1) dry.airOutletTemperature = 0;
  // The capacity requested for the main run is not carried over. The second run is meant to give
  // the pressure drop of a coil that is already determined, and the next two lines fix its size.
  dry.capacity = 0;
  // Rows and circuits come from the results of the main run, so both runs describe the same coil.
  // If the caller passed 0 rows and the main run settled on 4, the dry run gets 4; copying the
  // original 0 would leave the row count open again and could give the pressure drop of another
  // coil.
  dry.nRows = *_NROWS;
  dry.nCircuits = *_NCIRCUITS;
  // The second run needs a place for its results other than the caller's variables, which already
  // hold the answers of the main run. Copying scratch.out copies pointers and not the values
  // behind them, so scratch has to stay in scope until the driver has returned.
  ScratchOutputs scratch;
  Outputs dryOut = scratch.out;
  // Only the air pressure drop of the second run is of interest, so that one field is redirected
  // to a local variable. It starts at 0, and the result code is tested before the value is used,
  // so the initial 0 is not reported as a pressure drop when the run fails.
  double dryDrop = 0;
  dryOut.airPressureDrop = &dryDrop;
  // The code and fluid name were already delivered by the main run. Null pointers here mean the
  // second run has no place to return strings, and this function accordingly has no step that
  // would release a second pair.
  dryOut.code = nullptr;
  dryOut.fluidName = nullptr;
  // The 1 after checkInput is the argument that sets this call apart from the main run. Timeout is
  // passed again, but the guard created before the first call is still alive, so the second run
  // does not start with a fresh allowance.
  const int dryResult = DLLv9Internal(dry, dryOut, inverse, Timeout, checkInput, 1, minCapacity, maxCapacity, false);
  // A failed dry run is reported only through the value -1.0. With dryResult 0 and dryDrop 42.5
  // the caller gets 42.5; with a nonzero dryResult, or a dryDrop that is NaN or infinite, the
  // caller gets -1.0. Callers should test for the negative value before using the number, because
  // the return code does not reveal this failure.
  if (dryAirPressureDrop) *dryAirPressureDrop = dryResult == 0 && std::isfinite(dryDrop) ? dryDrop : -1.0;
  // The main run's code is returned even when the dry run failed, since the caller's other results
  // are complete and belong to the main run.
  return result;
}

// This variant takes its inputs through pointers and calls RunBase instead of DLLv9Internal. Four
// of the inputs, height, airFlowRate, nRows and nCircuits, are also outputs: they are overwritten
// after the run. It has no Timeout parameter and sets up no time limit guard, and it offers
// neither the availability check nor the dry run. A caller that reuses the same variables for
// another calculation must reset those four first if it wants the original values.
int DLLvBase(int* mode, int* geometry, int* tubesType, int* finSpacing, double* freeFinSpacing, int* finType, int* rippleEdgeFins, int* turboFins, int* fluid, double* fluidSpecification, int* headerValue1, int* headerValue2, int* circuitsType, int* notUsedTubes, double* maxAllowFluidPressureDrop, double* amsl, double* foulingFactor, double* safetyFactor, double* airFlowRate, double* airVelocity, double* airInletTemperature, double* airInletHumidity, double* airOutletTemperature, double* fluidInletTemperature, double* fluidOutletTemperature, double* fluidSuperheating, double* fluidSubcooling, double* tEvaporationOrCondensation, double* fluidFlowRate, double* tCondensation, double* capacity, double* length, double* height, double* nRows, double* nCircuits, int* headerConfiguration, double* percentualDehumidification, double* _AIRFLOWRATE, double* _AIRVELOCITY, double* _AIRINLETTEMPERATURE, double* _AIRINLETHUMIDITY, double* _AIROUTLETTEMPERATURE, double* _AIROUTLETHUMIDITY, double* _AIRPRESSUREDROP, double* _SHF, double* _CONDENSEDWATER, double* _FLUIDINLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE, double* _FLUIDSUPERHEATING, double* _FLUIDSUBCOOLING, double* _TEVAPORATIONORCONDENSATION, double* _FLUIDFLOWRATE, double* _FLUIDVELOCITY, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY, double* _MAXCAPACITY, double* _LENGTH, double* _HEIGHT, double* _NROWS, double* _NCIRCUITS, double* _PRIMARYSURFACE, double* _SECONDARYSURFACE, double* _VOLUME, double* _WEIGHT, double* _AIRPRESSURE, double* _HEADERPRESSUREDROP, double* _AIRMASSFLOWRATE, double* _FLUIDMASSFLOWRATE, double* _INLETWATERONAIR, double* _OUTLETWATERONAIR, double* _INLETVAPORFRACTION, char** _CODE, char** _FLUIDNAME, double* _EVAPORATIONORCONDENSATIONPRESSURE, double* airProperties, const char** userDefinedFluidName, double* userDefinedFluidSpecificHeat, double* userDefinedFluidSpecificWeight, double* userDefinedFluidViscosity, double* userDefinedFluidConductivity, double* _REYNOLDSNUMBER, int* _WARNINGS, double* _FLUIDSPECIFICHEAT, double* _FLUIDSPECIFICWEIGHT, double* _FLUIDVISCOSITY, double* _FLUIDCONDUCTIVITY, int inverse, int checkInput, int doNotUseStrings, double minCapacity, double maxCapacity) {
  FpGuard fp;
  Inputs in;
  Outputs out;
  // Every scalar input is dereferenced without a null test, so the caller must supply a valid
  // pointer even for values that do not matter in the chosen mode. All inputs are copied before
  // the run starts, so a caller may use one variable as both input and output without the run
  // reading a half-updated value from it.
  in.mode = *mode;
  in.geometry = *geometry;
  in.tubesType = *tubesType;
  in.finSpacing = *finSpacing;
  in.freeFinSpacing = *freeFinSpacing;
  in.finType = *finType;
  in.rippleEdgeFins = *rippleEdgeFins;
  in.turboFins = *turboFins;
  in.fluid = *fluid;
  in.fluidSpecification = *fluidSpecification;
  in.headerValue1 = *headerValue1;
  in.headerValue2 = *headerValue2;
  in.circuitsType = *circuitsType;
  in.notUsedTubes = *notUsedTubes;
  in.maxAllowFluidPressureDrop = *maxAllowFluidPressureDrop;
  in.amsl = *amsl;
  in.foulingFactor = *foulingFactor;
  in.safetyFactor = *safetyFactor;
  in.airFlowRate = *airFlowRate;
  in.airVelocity = *airVelocity;
  in.airInletTemperature = *airInletTemperature;
  in.airInletHumidity = *airInletHumidity;
  in.airOutletTemperature = *airOutletTemperature;
  in.fluidInletTemperature = *fluidInletTemperature;
  in.fluidOutletTemperature = *fluidOutletTemperature;
  in.fluidSuperheating = *fluidSuperheating;
  in.fluidSubcooling = *fluidSubcooling;
  in.tEvaporationOrCondensation = *tEvaporationOrCondensation;
  in.fluidFlowRate = *fluidFlowRate;
  in.tCondensation = *tCondensation;
  in.capacity = *capacity;
  in.length = *length;
  in.height = *height;
  in.nRows = *nRows;
  in.nCircuits = *nCircuits;
  in.headerConfiguration = *headerConfiguration;
  in.percentualDehumidification = *percentualDehumidification;
  in.airProperties = *airProperties;
  // The fluid name is the one input whose pointer may be null; the field then becomes null, just
  // as if the pointer had led to a null string. Only the pointer to the text is copied, so the
  // caller's string has to stay valid during the run.
  in.userDefinedFluidName = userDefinedFluidName ? *userDefinedFluidName : nullptr;
  in.userSpecificHeat = *userDefinedFluidSpecificHeat;
  in.userSpecificWeight = *userDefinedFluidSpecificWeight;
  in.userViscosity = *userDefinedFluidViscosity;
  in.userConductivity = *userDefinedFluidConductivity;
  // As in the other entries, numeric results are written directly to the caller's variables. The
  // two string fields in this block are replaced further down, before the run.
  out.airFlowRate = _AIRFLOWRATE;
  out.airVelocity = _AIRVELOCITY;
  out.airInletTemperature = _AIRINLETTEMPERATURE;
  out.airInletHumidity = _AIRINLETHUMIDITY;
  out.airOutletTemperature = _AIROUTLETTEMPERATURE;
  out.airOutletHumidity = _AIROUTLETHUMIDITY;
  out.airPressureDrop = _AIRPRESSUREDROP;
  out.shf = _SHF;
  out.condensedWater = _CONDENSEDWATER;
  out.fluidInletTemperature = _FLUIDINLETTEMPERATURE;
  out.fluidOutletTemperature = _FLUIDOUTLETTEMPERATURE;
  out.fluidSuperheating = _FLUIDSUPERHEATING;
  out.fluidSubcooling = _FLUIDSUBCOOLING;
  out.tEvaporationOrCondensation = _TEVAPORATIONORCONDENSATION;
  out.fluidFlowRate = _FLUIDFLOWRATE;
  out.fluidVelocity = _FLUIDVELOCITY;
  out.fluidPressureDrop = _FLUIDPRESSUREDROP;
  out.nominalCapacity = _NOMINALCAPACITY;
  out.maxCapacity = _MAXCAPACITY;
  out.length = _LENGTH;
  out.height = _HEIGHT;
  out.nRows = _NROWS;
  out.nCircuits = _NCIRCUITS;
  out.primarySurface = _PRIMARYSURFACE;
  out.secondarySurface = _SECONDARYSURFACE;
  out.volume = _VOLUME;
  out.weight = _WEIGHT;
  out.airPressure = _AIRPRESSURE;
  out.headerPressureDrop = _HEADERPRESSUREDROP;
  out.airMassFlowRate = _AIRMASSFLOWRATE;
  out.fluidMassFlowRate = _FLUIDMASSFLOWRATE;
  out.inletWaterOnAir = _INLETWATERONAIR;
  out.outletWaterOnAir = _OUTLETWATERONAIR;
  out.inletVaporFraction = _INLETVAPORFRACTION;
  out.code = _CODE;
  out.fluidName = _FLUIDNAME;
  out.evaporationOrCondensationPressure = _EVAPORATIONORCONDENSATIONPRESSURE;
  out.reynoldsNumber = _REYNOLDSNUMBER;
  out.warnings = _WARNINGS;
  out.fluidSpecificHeat = _FLUIDSPECIFICHEAT;
  out.fluidSpecificWeight = _FLUIDSPECIFICWEIGHT;
  out.fluidViscosity = _FLUIDVISCOSITY;
  out.fluidConductivity = _FLUIDCONDUCTIVITY;
  // The run writes its strings to these locals rather than to the caller, so that a string can be
  // released when the caller passed no place for it. Both start as null, which lets the code after
  // the run tell a produced string from none. The redirection must come before WatchOutputs and
  // RunBase, so that both see the same pointers.
  char* code = nullptr;
  char* name = nullptr;
  out.code = &code;
  out.fluidName = &name;
  ResultWatch watch;
  WatchOutputs(watch, out);
  // The raw code is kept apart from the final result because the next line has to know whether the
  // run itself succeeded. The structure is passed by name and its fields are read again
  // afterwards, since the run adjusts some of them.
  const int run = RunBase(in, out, inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity);
  // A successful run with checkInput set is judged once more by CoilStateCode, which looks at the
  // results and the mode, and its value replaces the 0. A failed run keeps its own code, and with
  // checkInput 0 a successful run stays 0. Whichever code is chosen goes through the watch. The
  // write-back that follows happens for every result, so the four variables change on failure too,
  // and it comes after the outputs are written: if nRows and _NROWS point to the same variable,
  // the value from in.nRows remains.
  const int result = watch.Apply(run == 0 && checkInput != 0 ? CoilStateCode(out, in.mode) : run);
  // the run writes the prepared height and air flow and, when a later step fails, the designed counts
  *height = in.height;
  *airFlowRate = in.airFlowRate;
  *nRows = in.nRows;
  *nCircuits = in.nCircuits;
  // A produced string is either handed to the caller, who then has to release it, or freed here
  // when _CODE is null, so it has one owner in both cases. When no string was produced, *_CODE
  // keeps its earlier content; a caller that sets it to null before the call can tell the
  // difference.
  if (code) {
    if (_CODE) *_CODE = code;
    else CoilCalcTaskMemFree(code);
  }
  // The fluid name follows the same ownership rule, decided independently: a caller may ask for
  // one string and pass null for the other, and only the unwanted one is freed. Neither block
  // looks at the result code, so a string produced by a run that later failed is also delivered or
  // released and does not leak.
  if (name) {
    if (_FLUIDNAME) *_FLUIDNAME = name;
    else CoilCalcTaskMemFree(name);
  }
  return result;
}

}  // extern "C"

