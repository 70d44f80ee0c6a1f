// Other faces of DLLv5: the record form for macro callers, the preset unit types and a test entry.
#include <cstring>

#include "CoilCalcEntry.h"
#include "Entry.h"

using namespace coilcalc::entry;

namespace {

// A library text of exactly the text's length (the counterpart of an automation string).
char* CopyText(const char* text) {
  const size_t n = std::strlen(text);
  char* s = static_cast<char*>(CoilCalcTaskMemAlloc(n + 1));
  if (s) std::memcpy(s, text, n + 1);
  return s;
}

struct Preset {
  int finSpacing, finType, headerValue2, notUsedTubes;
  double length, height, nRows, nCircuits;
  int headerConfiguration;
};

const Preset kPresets[14] = {
    {7, 1, 2, 2, 400, 400, 1, 3, 1},  {6, 1, 2, 4, 400, 400, 2, 3, 0},  {1, 1, 2, 4, 400, 400, 2, 3, 0},
    {2, 1, 3, 2, 500, 500, 1, 4, 0},  {3, 1, 3, 4, 500, 500, 2, 6, 0},  {1, 1, 3, 6, 500, 500, 3, 7, 0},
    {2, 1, 3, 2, 500, 500, 1, 4, 0},  {3, 1, 3, 4, 500, 500, 2, 6, 0},  {2, 1, 3, 0, 500, 500, 3, 8, 1},
    {2, 1, 3, 4, 1036, 500, 2, 9, 0}, {12, 8, 3, 4, 500, 500, 3, 7, 0}, {6, 1, 2, 4, 400, 400, 2, 5, 0},
    {3, 1, 3, 4, 500, 550, 1, 4, 0},  {3, 1, 3, 4, 500, 550, 2, 6, 0},
};

}  // namespace

namespace coilcalc::entry {

double PresetInletHumidity(double t) {
  static const double bands[][2] = {{43, 0.20}, {40, 0.25}, {38, 0.30}, {35, 0.35}, {32, 0.40},
                                    {30, 0.45}, {27, 0.50}, {24, 0.55}, {22, 0.60}, {19, 0.65},
                                    {16, 0.70}, {14, 0.75}, {11, 0.80}, {8, 0.85},  {6, 0.90}};
  for (const auto& b : bands)
    if (t >= b[0]) return b[1];
  return 0.94;
}

}  // namespace coilcalc::entry

extern "C" {

int VBA_DLLv5(CoilCalcGeometryRecord* g, CoilCalcCalculationRecord* c, CoilCalcAirRecord* a, CoilCalcFluidRecord* f,
              char** codeText, char** fluidNameText) {
  FpGuard fp;
  char** cells = static_cast<char**>(CoilCalcTaskMemAlloc(2 * sizeof(char*)));
  if (!cells) return 1003;
  cells[0] = nullptr;
  cells[1] = nullptr;
  // the records are packed: the results go to aligned variables first, then into the records
  ScratchOutputs s;
  const Outputs& o = s.out;
  // preset: a result the calculation does not produce keeps the record's value
  *o.length = g->_LENGTH;
  *o.height = g->_HEIGHT;
  *o.nRows = g->_NROWS;
  *o.nCircuits = g->_NCIRCUITS;
  *o.primarySurface = g->_PRIMARYSURFACE;
  *o.secondarySurface = g->_SECONDARYSURFACE;
  *o.volume = g->_VOLUME;
  *o.weight = g->_WEIGHT;
  *o.shf = c->_SHF;
  *o.nominalCapacity = c->_NOMINALCAPACITY;
  *o.maxCapacity = c->_MAXCAPACITY;
  int warnings = c->_WARNINGS;
  *o.airFlowRate = a->_AIRFLOWRATE;
  *o.airVelocity = a->_AIRVELOCITY;
  *o.airInletTemperature = a->_AIRINLETTEMPERATURE;
  *o.airInletHumidity = a->_AIRINLETHUMIDITY;
  *o.airOutletTemperature = a->_AIROUTLETTEMPERATURE;
  *o.airOutletHumidity = a->_AIROUTLETHUMIDITY;
  *o.airPressureDrop = a->_AIRPRESSUREDROP;
  *o.condensedWater = a->_CONDENSEDWATER;
  *o.airPressure = a->_AIRPRESSURE;
  *o.headerPressureDrop = a->_HEADERPRESSUREDROP;
  *o.airMassFlowRate = a->_AIRMASSFLOWRATE;
  *o.inletWaterOnAir = a->_INLETWATERONAIR;
  *o.outletWaterOnAir = a->_OUTLETWATERONAIR;
  *o.fluidInletTemperature = f->_FLUIDINLETTEMPERATURE;
  *o.fluidOutletTemperature = f->_FLUIDOUTLETTEMPERATURE;
  *o.fluidSuperheating = f->_FLUIDSUPERHEATING;
  *o.fluidSubcooling = f->_FLUIDSUBCOOLING;
  *o.tEvaporationOrCondensation = f->_TEVAPORATIONORCONDENSATION;
  *o.fluidFlowRate = f->_FLUIDFLOWRATE;
  *o.fluidVelocity = f->_FLUIDVELOCITY;
  *o.fluidPressureDrop = f->_FLUIDPRESSUREDROP;
  *o.fluidMassFlowRate = f->_FLUIDMASSFLOWRATE;
  *o.evaporationOrCondensationPressure = f->_EVAPORATIONORCONDENSATIONPRESSURE;
  *o.fluidSpecificHeat = f->_FLUIDSPECIFICHEAT;
  *o.fluidSpecificWeight = f->_FLUIDSPECIFICWEIGHT;
  *o.fluidViscosity = f->_FLUIDVISCOSITY;
  *o.fluidConductivity = f->_FLUIDCONDUCTIVITY;
  *o.reynoldsNumber = f->_REYNOLDSNUMBER;
  *o.inletVaporFraction = f->_INLETVAPORFRACTION;
  const int result = DLLv5(
      c->mode, g->geometry, g->tubesType, g->finSpacing, g->freeFinSpacing, g->finType, g->turboFins, c->fluid,
      c->fluidSpecification, g->headerValue1, g->headerValue2, g->circuitsType, g->notUsedTubes,
      c->maxAllowFluidPressureDrop, c->amsl, c->foulingFactor, c->safetyFactor, a->airFlowRate, a->airVelocity,
      a->airInletTemperature, a->airInletHumidity, a->airOutletTemperature, f->fluidInletTemperature,
      f->fluidOutletTemperature, f->fluidSuperheating, f->fluidSubcooling, f->tEvaporationOrCondensation,
      f->fluidFlowRate, f->tCondensation, c->capacity, g->length, g->height, g->nRows, g->nCircuits,
      g->headerConfiguration, c->percentualDehumidification, o.airFlowRate, o.airVelocity, o.airInletTemperature,
      o.airInletHumidity, o.airOutletTemperature, o.airOutletHumidity, o.airPressureDrop, o.shf, o.condensedWater,
      o.fluidInletTemperature, o.fluidOutletTemperature, o.fluidSuperheating, o.fluidSubcooling,
      o.tEvaporationOrCondensation, o.fluidFlowRate, o.fluidVelocity, o.fluidPressureDrop, o.nominalCapacity,
      o.maxCapacity, o.length, o.height, o.nRows, o.nCircuits, o.primarySurface, o.secondarySurface, o.volume,
      o.weight, o.airPressure, o.headerPressureDrop, o.airMassFlowRate, o.fluidMassFlowRate, o.inletWaterOnAir,
      o.outletWaterOnAir, o.inletVaporFraction, &cells[0], &cells[1], o.evaporationOrCondensationPressure,
      c->airProperties, f->userDefinedFluidName, f->userDefinedFluidSpecificHeat, f->userDefinedFluidSpecificWeight,
      f->userDefinedFluidViscosity, f->userDefinedFluidConductivity, c->inverse, c->Timeout, o.reynoldsNumber,
      &warnings, o.fluidSpecificHeat, o.fluidSpecificWeight, o.fluidViscosity, o.fluidConductivity, c->checkInput);
  // every result variable was preset with the record's value, so untouched ones keep it
  g->_LENGTH = *o.length;
  g->_HEIGHT = *o.height;
  g->_NROWS = *o.nRows;
  g->_NCIRCUITS = *o.nCircuits;
  g->_PRIMARYSURFACE = *o.primarySurface;
  g->_SECONDARYSURFACE = *o.secondarySurface;
  g->_VOLUME = *o.volume;
  g->_WEIGHT = *o.weight;
  c->_SHF = *o.shf;
  c->_NOMINALCAPACITY = *o.nominalCapacity;
  c->_MAXCAPACITY = *o.maxCapacity;
  c->_WARNINGS = warnings;
  a->_AIRFLOWRATE = *o.airFlowRate;
  a->_AIRVELOCITY = *o.airVelocity;
  a->_AIRINLETTEMPERATURE = *o.airInletTemperature;
  a->_AIRINLETHUMIDITY = *o.airInletHumidity;
  a->_AIROUTLETTEMPERATURE = *o.airOutletTemperature;
  a->_AIROUTLETHUMIDITY = *o.airOutletHumidity;
  a->_AIRPRESSUREDROP = *o.airPressureDrop;
  a->_CONDENSEDWATER = *o.condensedWater;
  a->_AIRPRESSURE = *o.airPressure;
  a->_HEADERPRESSUREDROP = *o.headerPressureDrop;
  a->_AIRMASSFLOWRATE = *o.airMassFlowRate;
  a->_INLETWATERONAIR = *o.inletWaterOnAir;
  a->_OUTLETWATERONAIR = *o.outletWaterOnAir;
  f->_FLUIDINLETTEMPERATURE = *o.fluidInletTemperature;
  f->_FLUIDOUTLETTEMPERATURE = *o.fluidOutletTemperature;
  f->_FLUIDSUPERHEATING = *o.fluidSuperheating;
  f->_FLUIDSUBCOOLING = *o.fluidSubcooling;
  f->_TEVAPORATIONORCONDENSATION = *o.tEvaporationOrCondensation;
  f->_FLUIDFLOWRATE = *o.fluidFlowRate;
  f->_FLUIDVELOCITY = *o.fluidVelocity;
  f->_FLUIDPRESSUREDROP = *o.fluidPressureDrop;
  f->_FLUIDMASSFLOWRATE = *o.fluidMassFlowRate;
  f->_EVAPORATIONORCONDENSATIONPRESSURE = *o.evaporationOrCondensationPressure;
  f->_FLUIDSPECIFICHEAT = *o.fluidSpecificHeat;
  f->_FLUIDSPECIFICWEIGHT = *o.fluidSpecificWeight;
  f->_FLUIDVISCOSITY = *o.fluidViscosity;
  f->_FLUIDCONDUCTIVITY = *o.fluidConductivity;
  f->_REYNOLDSNUMBER = *o.reynoldsNumber;
  f->_INLETVAPORFRACTION = *o.inletVaporFraction;
  char** targets[2] = {codeText, fluidNameText};
  for (int i = 0; i < 2; ++i) {
    if (!cells[i]) continue;
    if (targets[i]) {
      if (char* copy = CopyText(cells[i])) *targets[i] = copy;
    }
    CoilCalcTaskMemFree(cells[i]);
  }
  CoilCalcTaskMemFree(cells);
  return result;
}

int FA_DLLv5(int unitType, int mode, int fluid, double fluidSpecification, double airFlowRate,
             double airInletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
             double fluidFlowRate, double* _AIROUTLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE,
             double* _FLUIDFLOWRATE, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY) {
  FpGuard fp;
  if (mode != 1 && mode != 2) return 1004;
  if (unitType < 1 || unitType > 14) return 1007;
  const Preset& p = kPresets[unitType - 1];
  ScratchOutputs s;
  const Outputs& o = s.out;
  char* code = nullptr;
  char* name = nullptr;
  int warnings = 0;
  const int result = DLLv5(
      mode, 2, 2, p.finSpacing, 0, p.finType, 0, fluid, fluidSpecification, 1, p.headerValue2, 3, p.notUsedTubes,
      99999999, 50, 0, 0, airFlowRate, 2.5, airInletTemperature, PresetInletHumidity(airInletTemperature), 0,
      fluidInletTemperature, fluidOutletTemperature, 0, 0, 0, fluidFlowRate, 0, 0, p.length, p.height, p.nRows,
      p.nCircuits, p.headerConfiguration, 1.0, o.airFlowRate, o.airVelocity, o.airInletTemperature,
      o.airInletHumidity, _AIROUTLETTEMPERATURE, o.airOutletHumidity, o.airPressureDrop, o.shf, o.condensedWater,
      o.fluidInletTemperature, _FLUIDOUTLETTEMPERATURE, o.fluidSuperheating, o.fluidSubcooling,
      o.tEvaporationOrCondensation, _FLUIDFLOWRATE, o.fluidVelocity, _FLUIDPRESSUREDROP, _NOMINALCAPACITY,
      o.maxCapacity, o.length, o.height, o.nRows, o.nCircuits, o.primarySurface, o.secondarySurface, o.volume,
      o.weight, o.airPressure, o.headerPressureDrop, o.airMassFlowRate, o.fluidMassFlowRate, o.inletWaterOnAir,
      o.outletWaterOnAir, o.inletVaporFraction, &code, &name, o.evaporationOrCondensationPressure, 2, nullptr, 0, 0,
      0, 0, 1, 10000, o.reynoldsNumber, &warnings, o.fluidSpecificHeat, o.fluidSpecificWeight, o.fluidViscosity,
      o.fluidConductivity, 0);
  CoilCalcTaskMemFree(code);
  CoilCalcTaskMemFree(name);
  return result;
}

int OO_DLLv5(double* first, double* second) {
  *second = 2.0;
  *first = 1.0;
  return 1;
}

}  // extern "C"
