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
  const int result = DLLv5(
      c->mode, g->geometry, g->tubesType, g->finSpacing, g->freeFinSpacing, g->finType, g->turboFins, c->fluid,
      c->fluidSpecification, g->headerValue1, g->headerValue2, g->circuitsType, g->notUsedTubes,
      c->maxAllowFluidPressureDrop, c->amsl, c->foulingFactor, c->safetyFactor, a->airFlowRate, a->airVelocity,
      a->airInletTemperature, a->airInletHumidity, a->airOutletTemperature, f->fluidInletTemperature,
      f->fluidOutletTemperature, f->fluidSuperheating, f->fluidSubcooling, f->tEvaporationOrCondensation,
      f->fluidFlowRate, f->tCondensation, c->capacity, g->length, g->height, g->nRows, g->nCircuits,
      g->headerConfiguration, c->percentualDehumidification, &a->_AIRFLOWRATE, &a->_AIRVELOCITY,
      &a->_AIRINLETTEMPERATURE, &a->_AIRINLETHUMIDITY, &a->_AIROUTLETTEMPERATURE, &a->_AIROUTLETHUMIDITY,
      &a->_AIRPRESSUREDROP, &c->_SHF, &a->_CONDENSEDWATER, &f->_FLUIDINLETTEMPERATURE, &f->_FLUIDOUTLETTEMPERATURE,
      &f->_FLUIDSUPERHEATING, &f->_FLUIDSUBCOOLING, &f->_TEVAPORATIONORCONDENSATION, &f->_FLUIDFLOWRATE,
      &f->_FLUIDVELOCITY, &f->_FLUIDPRESSUREDROP, &c->_NOMINALCAPACITY, &c->_MAXCAPACITY, &g->_LENGTH, &g->_HEIGHT,
      &g->_NROWS, &g->_NCIRCUITS, &g->_PRIMARYSURFACE, &g->_SECONDARYSURFACE, &g->_VOLUME, &g->_WEIGHT,
      &a->_AIRPRESSURE, &a->_HEADERPRESSUREDROP, &a->_AIRMASSFLOWRATE, &f->_FLUIDMASSFLOWRATE, &a->_INLETWATERONAIR,
      &a->_OUTLETWATERONAIR, &f->_INLETVAPORFRACTION, &cells[0], &cells[1], &f->_EVAPORATIONORCONDENSATIONPRESSURE,
      c->airProperties, f->userDefinedFluidName, f->userDefinedFluidSpecificHeat, f->userDefinedFluidSpecificWeight,
      f->userDefinedFluidViscosity, f->userDefinedFluidConductivity, c->inverse, c->Timeout, &f->_REYNOLDSNUMBER,
      &c->_WARNINGS, &f->_FLUIDSPECIFICHEAT, &f->_FLUIDSPECIFICWEIGHT, &f->_FLUIDVISCOSITY, &f->_FLUIDCONDUCTIVITY,
      c->checkInput);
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
