// One DLLv5 call with every argument as a named field (defaults: a water heating coil of
// geometry 2, 1200 x 600 mm, 2 rows, 8 circuits) and its result variables.
#pragma once

#include "CoilCalc.h"

struct Dllv5Call {
  int mode = 1, geometry = 2, tubesType = 2, finSpacing = 6;
  double freeFinSpacing = 0;
  int finType = 3, turboFins = 0, fluid = 1;
  double fluidSpecification = 0;
  int headerValue1 = 1, headerValue2 = -1, circuitsType = 3, notUsedTubes = 0;
  double maxAllowFluidPressureDrop = 50000, amsl = 0, foulingFactor = 0, safetyFactor = 0;
  double airFlowRate = 1.0, airVelocity = 0, airInletTemperature = 0, airInletHumidity = 0.5,
         airOutletTemperature = 0;
  double fluidInletTemperature = 80, fluidOutletTemperature = 60, fluidSuperheating = 0, fluidSubcooling = 0,
         tEvaporationOrCondensation = 0, fluidFlowRate = 0, tCondensation = 0, capacity = 0;
  double length = 1200, height = 600, nRows = 2, nCircuits = 8;
  int headerConfiguration = 0;
  double percentualDehumidification = 1, airProperties = 0;
  const char* userDefinedFluidName = nullptr;
  double userSpecificHeat = 0, userSpecificWeight = 0, userViscosity = 0, userConductivity = 0;
  int inverse = 1, timeout = 5000, checkInput = 1;

  // results (the 43 of the set), preset to a marker so that untouched ones can be seen
  static constexpr double kUntouched = -12345.0;
  double r[34];  // 37..70 except the texts, in list order
  char* code = nullptr;
  char* fluidName = nullptr;
  double evaporationOrCondensationPressure = kUntouched, reynoldsNumber = kUntouched;
  int warnings = -1;
  double props[4];

  enum {
    AIRFLOWRATE, AIRVELOCITY, AIRINLETTEMPERATURE, AIRINLETHUMIDITY, AIROUTLETTEMPERATURE, AIROUTLETHUMIDITY,
    AIRPRESSUREDROP, SHF, CONDENSEDWATER, FLUIDINLETTEMPERATURE, FLUIDOUTLETTEMPERATURE, FLUIDSUPERHEATING,
    FLUIDSUBCOOLING, TEVAPORATIONORCONDENSATION, FLUIDFLOWRATE, FLUIDVELOCITY, FLUIDPRESSUREDROP, NOMINALCAPACITY,
    MAXCAPACITY, LENGTH, HEIGHT, NROWS, NCIRCUITS, PRIMARYSURFACE, SECONDARYSURFACE, VOLUME, WEIGHT, AIRPRESSURE,
    HEADERPRESSUREDROP, AIRMASSFLOWRATE, FLUIDMASSFLOWRATE, INLETWATERONAIR, OUTLETWATERONAIR, INLETVAPORFRACTION
  };

  Dllv5Call() { Reset(); }
  ~Dllv5Call() { FreeTexts(); }
  Dllv5Call(const Dllv5Call&) = delete;
  Dllv5Call& operator=(const Dllv5Call&) = delete;

  void Reset() {
    for (double& x : r) x = kUntouched;
    for (double& x : props) x = kUntouched;
  }
  void FreeTexts() {
    CoilCalcTaskMemFree(code);
    CoilCalcTaskMemFree(fluidName);
    code = fluidName = nullptr;
  }

  int Run() {
    FreeTexts();
    return DLLv5(mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification,
                 headerValue1, headerValue2, circuitsType, notUsedTubes, maxAllowFluidPressureDrop, amsl,
                 foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, airInletHumidity,
                 airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating,
                 fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height,
                 nRows, nCircuits, headerConfiguration, percentualDehumidification, &r[0], &r[1], &r[2], &r[3],
                 &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16],
                 &r[17], &r[18], &r[19], &r[20], &r[21], &r[22], &r[23], &r[24], &r[25], &r[26], &r[27], &r[28],
                 &r[29], &r[30], &r[31], &r[32], &r[33], &code, &fluidName, &evaporationOrCondensationPressure,
                 airProperties, userDefinedFluidName, userSpecificHeat, userSpecificWeight, userViscosity,
                 userConductivity, inverse, timeout, &reynoldsNumber, &warnings, &props[0], &props[1], &props[2],
                 &props[3], checkInput);
  }

  // The same inputs through DLLvBase (its inputs by address: height, airFlowRate, nRows and
  // nCircuits may change).
  int RunBase(int doNotUseStrings = 0, double minCapacity = 0, double maxCapacity = 0, int rippleEdgeFins = 0) {
    FreeTexts();
    return DLLvBase(&mode, &geometry, &tubesType, &finSpacing, &freeFinSpacing, &finType, &rippleEdgeFins,
                    &turboFins, &fluid, &fluidSpecification, &headerValue1, &headerValue2, &circuitsType,
                    &notUsedTubes, &maxAllowFluidPressureDrop, &amsl, &foulingFactor, &safetyFactor, &airFlowRate,
                    &airVelocity, &airInletTemperature, &airInletHumidity, &airOutletTemperature,
                    &fluidInletTemperature, &fluidOutletTemperature, &fluidSuperheating, &fluidSubcooling,
                    &tEvaporationOrCondensation, &fluidFlowRate, &tCondensation, &capacity, &length, &height, &nRows,
                    &nCircuits, &headerConfiguration, &percentualDehumidification, &r[0], &r[1], &r[2], &r[3], &r[4],
                    &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17],
                    &r[18], &r[19], &r[20], &r[21], &r[22], &r[23], &r[24], &r[25], &r[26], &r[27], &r[28], &r[29],
                    &r[30], &r[31], &r[32], &r[33], &code, &fluidName, &evaporationOrCondensationPressure,
                    &airProperties, &userDefinedFluidName, &userSpecificHeat, &userSpecificWeight, &userViscosity,
                    &userConductivity, &reynoldsNumber, &warnings, &props[0], &props[1], &props[2], &props[3],
                    inverse, checkInput, doNotUseStrings, minCapacity, maxCapacity);
  }

  // The chilled-water cooling coil and the refrigerant coils of the coil form.
  void Cooling() {
    mode = 2;
    airInletTemperature = 28;
    airInletHumidity = 0.5;
    fluidInletTemperature = 7;
    fluidOutletTemperature = 12;
    nRows = 4;
    nCircuits = 12;
  }
  void Evaporating() {
    Cooling();
    mode = 4;
    fluid = 6;  // R134a
    fluidOutletTemperature = 0;
    fluidInletTemperature = 0;
    tEvaporationOrCondensation = 5;
    fluidSuperheating = 5;
    fluidSubcooling = 3;
    tCondensation = 45;
    headerValue1 = 10;
    headerValue2 = 10;
  }
};
