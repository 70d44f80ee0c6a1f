/*
 * CoilCalc calculation entry points: the versioned coil calculation DLLv3 ... DLLv10, the
 * single run DLLvBase, the wrappers VBA_DLLv5, FA_DLLv5 and OO_DLLv5, the run-around
 * recovery loop and the manufacturing availability. Included by CoilCalc.h.
 *
 * Argument lists. DLLv5 is the list every product program calls (88 arguments): inputs 1..36,
 * the result addresses 37..73, airProperties, the user-defined liquid, inverse, Timeout and the
 * result addresses 82..87, then checkInput. Every result address must be valid. Results the
 * calculation does not produce keep the caller's value (_FLUIDSUPERHEATING and
 * _FLUIDSUBCOOLING of liquid coils, _FLUIDINLETTEMPERATURE and _FLUIDOUTLETTEMPERATURE of
 * refrigerant coils, _SHF and _CONDENSEDWATER of dry coils, _EVAPORATIONORCONDENSATIONPRESSURE
 * of liquid coils); _MAXCAPACITY is set to 0 before the calculation starts and _WARNINGS to 0
 * at the start of each run. A rating that fails with -500 or 1002, or stops on 1041 / 1042,
 * writes the results of its last trial. No call succeeds with a result that is not a finite
 * number: such a result is written as 0 and the call returns 1002. Nor with a state no coil can
 * reach: an outlet humidity outside 0..1, condensate below 0 or a sensible heat ratio outside
 * 0..1, no air flow, a negative pressure drop or capacity give 1002 (with the trial's results).
 *
 * Inputs that are not finite numbers (NaN, infinite) are refused before anything is
 * calculated, with the input check on or off, by the code of the input check for that argument
 * (1026 nRows, 1027 nCircuits, 1034 airProperties, 1008 length, 1009 height, 1010 airFlowRate,
 * ...); inputs the check has no code for: 1002 maxAllowFluidPressureDrop, 1039 the liquid
 * temperatures, 1044 the refrigerant temperatures, 1021 the user-defined liquid, 1041 / 1042
 * minCapacity / maxCapacity. No result is written then.
 *
 * Circuits: with nRows given and nCircuits 0, circuit types 1 and 2 let the library choose
 * the circuits as the design does for these rows; circuit type 3 (and a negative count, or
 * no count that meets the duty) gives 1027.
 *
 * An evaporator or condenser whose refrigerant pressure drop reaches the absolute saturation
 * pressure has no solution: 1002 (the design search passes over such coils).
 *   DLLv3  = DLLv5 arguments 1..83 (no fluid-property results, no checkInput)
 *   DLLv4  = DLLv5 arguments 1..87 (no checkInput)
 *   DLLv6  = DLLv5 + calculateDryAirPressureDrop, dryAirPressureDrop
 *   DLLv7  = DLLv6 + minCapacity, maxCapacity
 *   DLLv8  = DLLv7 with rippleEdgeFins inserted as argument 7
 *   DLLv9  = DLLv8 + reserved1..3 (not read)
 *   DLLv10 = DLLv9 + checkAvailability, availabilityStatus
 * Each version forwards to the next with neutral values (0, 0.0, scratch results).
 *
 * Calculation kinds (inverse): 1 rating (design when nRows is 0); 2 find the fluid outlet
 * temperature, 3 find the fluid flow, so that the air outlet temperature meets
 * airOutletTemperature to 2 decimals (nCircuits 0: also search the circuit count); 4 find the
 * safety factor for an exact air outlet temperature (_MAXCAPACITY then holds the capacity at
 * the caller's own safety factor; an outlet the coil does not reach: 1046 with the input check); 999 always design.
 *
 * Result codes: 0 success; 1001 time limit expired (results of the last completed run);
 * -1001 time limit expired inside the design search; 1002 no solution; 1003 a result text
 * could not be built; 1004 mode; 1005 airFlowRate and airVelocity both 0; 1006 neither
 * airOutletTemperature nor capacity while nRows or nCircuits is 0; 1007 geometry; 1008 length;
 * 1009 height; 1010 air flow <= 0; 1011 airInletTemperature; 1012 airOutletTemperature;
 * 1013 airInletHumidity; 1015 fluidFlowRate < 0; 1016 capacity < 0; 1017 tubesType;
 * 1018 finSpacing; 1019 freeFinSpacing; 1021 fluid; 1022 amsl; 1023 circuitsType;
 * 1024 foulingFactor; 1025 percentualDehumidification; 1026 nRows; 1027 nCircuits;
 * 1028 headerConfiguration; 1029 fluidSpecification; 1030 headerValue1; 1031 headerValue2;
 * 1032 notUsedTubes; 1033 safetyFactor; 1034 airProperties; 1035 inverse; 1036 nominal above
 * maximum capacity; 1039 fluid temperatures run the wrong way; 1040 air temperatures run the
 * wrong way; 1041 / 1042 capacity cannot be kept within minCapacity / maxCapacity; 1044 a
 * refrigerant property the coil needs (at the saturation, condensing or liquid temperature)
 * lies outside the range where the library's fit of it holds (modes 3, 4); 1045 (input check
 * on) a state no coil runs at: an air face velocity (air flow over length x height, the height
 * in whole tube steps) above 6 m/s, tested right after 1010, or a rating that comes to an air
 * velocity above 6 m/s (by more than 0.1 %), an air pressure drop above 5000 Pa or, on a liquid
 * coil (modes 1, 2), a liquid velocity above 10 m/s or a liquid pressure drop above 1000 kPa
 * (the rating's results are written; the searches of inverse 2, 3 and 4 are judged on the
 * rating they end on); 1046 (input check on, inverse 4) a fixed air outlet temperature the coil
 * does not reach: the safety-factor search only raises the caller's safety factor, so a coil
 * that at that factor heats the air less (cools it less) than airOutletTemperature by more
 * than 0.05 K cannot meet it (the results of that rating are written: _AIROUTLETTEMPERATURE is
 * the outlet the coil reaches at this duty). Without the input check such a call succeeds with
 * that rating, as before.
 * The input check (checkInput not 0) returns the first failing code in its own order.
 *
 * _WARNINGS: bit value 2 = the refrigerant pressure drop is high (condensers above 20 %,
 * evaporators above 40 % of the saturation pressure); bit value 4 = the design search found
 * no coil within maxAllowFluidPressureDrop and returned the first coil that meets the duty.
 *
 * Texts. _CODE and _FLUIDNAME receive new 500-byte buffers (CoilCalcTaskMemAlloc) that the
 * caller owns and releases with CoilCalcTaskMemFree. Set both to NULL before the call: a
 * successful call always delivers both; a failing call delivers them when a run had built
 * them before it failed, and leaves them untouched otherwise.
 *
 * Time limit: each call arms one deadline of Timeout ms for the whole calculation, the nested
 * runs of the circuit search included.
 *
 * Floating point: every export masks all floating-point exceptions while it runs and gives
 * the caller its own floating-point environment back when it returns.
 *
 * 64-bit layout: the text cells that a 32-bit build held in 4 bytes (userDefinedFluidName
 * in the VBA_DLLv5 fluid record, the text arrays of Recovery_v2) are pointer-sized; the
 * VBA_DLLv5 records are packed without padding otherwise. The automation strings of
 * VBA_DLLv5 are library texts (CoilCalcTaskMemAlloc, exactly text length + 1 bytes) that
 * the caller releases with CoilCalcTaskMemFree.
 */
#ifndef COILCALC_ENTRY_H
#define COILCALC_ENTRY_H

#include "CoilCalc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- versioned coil calculation --------------------------------------------------------- */

COILCALC_API int DLLv3(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: fin-pattern flag */
    int fluid,  /* 8: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 9: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 10: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 11: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 12: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 13: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 14: Pa, limit of the design search */
    double amsl,  /* 15: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction 0..1 */
    double airFlowRate,  /* 18: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 19: m/s */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC, 0 = not given */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC, 0 = not given */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s, 0 = to be computed */
    double tCondensation,  /* 29: degC */
    double capacity,  /* 30: W, 0 = not given */
    double length,  /* 31: mm, finned length */
    double height,  /* 32: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 33: rows, 0 = design */
    double nCircuits,  /* 34: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 35: 0, 1 or 2 */
    double percentualDehumidification,  /* 36: fraction */
    double* _AIRFLOWRATE,  /* 37: m3/s */
    double* _AIRVELOCITY,  /* 38: m/s */
    double* _AIRINLETTEMPERATURE,  /* 39: degC */
    double* _AIRINLETHUMIDITY,  /* 40: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 41: degC */
    double* _AIROUTLETHUMIDITY,  /* 42: fraction */
    double* _AIRPRESSUREDROP,  /* 43: Pa */
    double* _SHF,  /* 44: fraction */
    double* _CONDENSEDWATER,  /* 45: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDSUPERHEATING,  /* 48: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 49: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* _FLUIDFLOWRATE,  /* 51: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 52: m/s */
    double* _FLUIDPRESSUREDROP,  /* 53: Pa */
    double* _NOMINALCAPACITY,  /* 54: W */
    double* _MAXCAPACITY,  /* 55: W */
    double* _LENGTH,  /* 56: m */
    double* _HEIGHT,  /* 57: m */
    double* _NROWS,  /* 58: rows */
    double* _NCIRCUITS,  /* 59: circuits */
    double* _PRIMARYSURFACE,  /* 60: m2 */
    double* _SECONDARYSURFACE,  /* 61: m2 */
    double* _VOLUME,  /* 62: l (dm3) */
    double* _WEIGHT,  /* 63: kg */
    double* _AIRPRESSURE,  /* 64: Pa */
    double* _HEADERPRESSUREDROP,  /* 65: Pa */
    double* _AIRMASSFLOWRATE,  /* 66: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 67: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 68: kg/kg */
    double* _OUTLETWATERONAIR,  /* 69: kg/kg */
    double* _INLETVAPORFRACTION,  /* 70: fraction */
    char** _CODE,  /* 71: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 72: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 73: kPa (modes 3, 4) */
    double airProperties,  /* 74: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 75: not read */
    double userDefinedFluidSpecificHeat,  /* 76: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 77: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 78: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 79: W/(m K), liquid 10 */
    int inverse,  /* 80: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 81: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 82: - */
    int* _WARNINGS  /* 83: bit set */);

COILCALC_API int DLLv4(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: fin-pattern flag */
    int fluid,  /* 8: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 9: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 10: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 11: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 12: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 13: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 14: Pa, limit of the design search */
    double amsl,  /* 15: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction 0..1 */
    double airFlowRate,  /* 18: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 19: m/s */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC, 0 = not given */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC, 0 = not given */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s, 0 = to be computed */
    double tCondensation,  /* 29: degC */
    double capacity,  /* 30: W, 0 = not given */
    double length,  /* 31: mm, finned length */
    double height,  /* 32: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 33: rows, 0 = design */
    double nCircuits,  /* 34: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 35: 0, 1 or 2 */
    double percentualDehumidification,  /* 36: fraction */
    double* _AIRFLOWRATE,  /* 37: m3/s */
    double* _AIRVELOCITY,  /* 38: m/s */
    double* _AIRINLETTEMPERATURE,  /* 39: degC */
    double* _AIRINLETHUMIDITY,  /* 40: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 41: degC */
    double* _AIROUTLETHUMIDITY,  /* 42: fraction */
    double* _AIRPRESSUREDROP,  /* 43: Pa */
    double* _SHF,  /* 44: fraction */
    double* _CONDENSEDWATER,  /* 45: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDSUPERHEATING,  /* 48: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 49: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* _FLUIDFLOWRATE,  /* 51: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 52: m/s */
    double* _FLUIDPRESSUREDROP,  /* 53: Pa */
    double* _NOMINALCAPACITY,  /* 54: W */
    double* _MAXCAPACITY,  /* 55: W */
    double* _LENGTH,  /* 56: m */
    double* _HEIGHT,  /* 57: m */
    double* _NROWS,  /* 58: rows */
    double* _NCIRCUITS,  /* 59: circuits */
    double* _PRIMARYSURFACE,  /* 60: m2 */
    double* _SECONDARYSURFACE,  /* 61: m2 */
    double* _VOLUME,  /* 62: l (dm3) */
    double* _WEIGHT,  /* 63: kg */
    double* _AIRPRESSURE,  /* 64: Pa */
    double* _HEADERPRESSUREDROP,  /* 65: Pa */
    double* _AIRMASSFLOWRATE,  /* 66: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 67: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 68: kg/kg */
    double* _OUTLETWATERONAIR,  /* 69: kg/kg */
    double* _INLETVAPORFRACTION,  /* 70: fraction */
    char** _CODE,  /* 71: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 72: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 73: kPa (modes 3, 4) */
    double airProperties,  /* 74: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 75: not read */
    double userDefinedFluidSpecificHeat,  /* 76: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 77: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 78: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 79: W/(m K), liquid 10 */
    int inverse,  /* 80: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 81: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 82: - */
    int* _WARNINGS,  /* 83: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 84: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 85: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 86: Pa s */
    double* _FLUIDCONDUCTIVITY  /* 87: W/(m K) */);

COILCALC_API int DLLv5(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: fin-pattern flag */
    int fluid,  /* 8: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 9: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 10: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 11: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 12: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 13: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 14: Pa, limit of the design search */
    double amsl,  /* 15: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction 0..1 */
    double airFlowRate,  /* 18: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 19: m/s */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC, 0 = not given */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC, 0 = not given */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s, 0 = to be computed */
    double tCondensation,  /* 29: degC */
    double capacity,  /* 30: W, 0 = not given */
    double length,  /* 31: mm, finned length */
    double height,  /* 32: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 33: rows, 0 = design */
    double nCircuits,  /* 34: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 35: 0, 1 or 2 */
    double percentualDehumidification,  /* 36: fraction */
    double* _AIRFLOWRATE,  /* 37: m3/s */
    double* _AIRVELOCITY,  /* 38: m/s */
    double* _AIRINLETTEMPERATURE,  /* 39: degC */
    double* _AIRINLETHUMIDITY,  /* 40: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 41: degC */
    double* _AIROUTLETHUMIDITY,  /* 42: fraction */
    double* _AIRPRESSUREDROP,  /* 43: Pa */
    double* _SHF,  /* 44: fraction */
    double* _CONDENSEDWATER,  /* 45: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDSUPERHEATING,  /* 48: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 49: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* _FLUIDFLOWRATE,  /* 51: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 52: m/s */
    double* _FLUIDPRESSUREDROP,  /* 53: Pa */
    double* _NOMINALCAPACITY,  /* 54: W */
    double* _MAXCAPACITY,  /* 55: W */
    double* _LENGTH,  /* 56: m */
    double* _HEIGHT,  /* 57: m */
    double* _NROWS,  /* 58: rows */
    double* _NCIRCUITS,  /* 59: circuits */
    double* _PRIMARYSURFACE,  /* 60: m2 */
    double* _SECONDARYSURFACE,  /* 61: m2 */
    double* _VOLUME,  /* 62: l (dm3) */
    double* _WEIGHT,  /* 63: kg */
    double* _AIRPRESSURE,  /* 64: Pa */
    double* _HEADERPRESSUREDROP,  /* 65: Pa */
    double* _AIRMASSFLOWRATE,  /* 66: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 67: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 68: kg/kg */
    double* _OUTLETWATERONAIR,  /* 69: kg/kg */
    double* _INLETVAPORFRACTION,  /* 70: fraction */
    char** _CODE,  /* 71: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 72: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 73: kPa (modes 3, 4) */
    double airProperties,  /* 74: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 75: not read */
    double userDefinedFluidSpecificHeat,  /* 76: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 77: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 78: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 79: W/(m K), liquid 10 */
    int inverse,  /* 80: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 81: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 82: - */
    int* _WARNINGS,  /* 83: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 84: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 85: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 86: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 87: W/(m K) */
    int checkInput  /* 88: not 0 = run the input check first */);

COILCALC_API int DLLv6(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: fin-pattern flag */
    int fluid,  /* 8: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 9: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 10: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 11: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 12: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 13: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 14: Pa, limit of the design search */
    double amsl,  /* 15: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction 0..1 */
    double airFlowRate,  /* 18: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 19: m/s */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC, 0 = not given */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC, 0 = not given */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s, 0 = to be computed */
    double tCondensation,  /* 29: degC */
    double capacity,  /* 30: W, 0 = not given */
    double length,  /* 31: mm, finned length */
    double height,  /* 32: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 33: rows, 0 = design */
    double nCircuits,  /* 34: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 35: 0, 1 or 2 */
    double percentualDehumidification,  /* 36: fraction */
    double* _AIRFLOWRATE,  /* 37: m3/s */
    double* _AIRVELOCITY,  /* 38: m/s */
    double* _AIRINLETTEMPERATURE,  /* 39: degC */
    double* _AIRINLETHUMIDITY,  /* 40: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 41: degC */
    double* _AIROUTLETHUMIDITY,  /* 42: fraction */
    double* _AIRPRESSUREDROP,  /* 43: Pa */
    double* _SHF,  /* 44: fraction */
    double* _CONDENSEDWATER,  /* 45: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDSUPERHEATING,  /* 48: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 49: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* _FLUIDFLOWRATE,  /* 51: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 52: m/s */
    double* _FLUIDPRESSUREDROP,  /* 53: Pa */
    double* _NOMINALCAPACITY,  /* 54: W */
    double* _MAXCAPACITY,  /* 55: W */
    double* _LENGTH,  /* 56: m */
    double* _HEIGHT,  /* 57: m */
    double* _NROWS,  /* 58: rows */
    double* _NCIRCUITS,  /* 59: circuits */
    double* _PRIMARYSURFACE,  /* 60: m2 */
    double* _SECONDARYSURFACE,  /* 61: m2 */
    double* _VOLUME,  /* 62: l (dm3) */
    double* _WEIGHT,  /* 63: kg */
    double* _AIRPRESSURE,  /* 64: Pa */
    double* _HEADERPRESSUREDROP,  /* 65: Pa */
    double* _AIRMASSFLOWRATE,  /* 66: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 67: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 68: kg/kg */
    double* _OUTLETWATERONAIR,  /* 69: kg/kg */
    double* _INLETVAPORFRACTION,  /* 70: fraction */
    char** _CODE,  /* 71: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 72: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 73: kPa (modes 3, 4) */
    double airProperties,  /* 74: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 75: not read */
    double userDefinedFluidSpecificHeat,  /* 76: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 77: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 78: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 79: W/(m K), liquid 10 */
    int inverse,  /* 80: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 81: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 82: - */
    int* _WARNINGS,  /* 83: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 84: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 85: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 86: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 87: W/(m K) */
    int checkInput,  /* 88: not 0 = run the input check first */
    int calculateDryAirPressureDrop,  /* 89: not 0 = also rate the coil dry */
    double* dryAirPressureDrop  /* 90: Pa, -1 when the dry run fails */);

COILCALC_API int DLLv7(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: fin-pattern flag */
    int fluid,  /* 8: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 9: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 10: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 11: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 12: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 13: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 14: Pa, limit of the design search */
    double amsl,  /* 15: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction 0..1 */
    double airFlowRate,  /* 18: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 19: m/s */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC, 0 = not given */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC, 0 = not given */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s, 0 = to be computed */
    double tCondensation,  /* 29: degC */
    double capacity,  /* 30: W, 0 = not given */
    double length,  /* 31: mm, finned length */
    double height,  /* 32: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 33: rows, 0 = design */
    double nCircuits,  /* 34: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 35: 0, 1 or 2 */
    double percentualDehumidification,  /* 36: fraction */
    double* _AIRFLOWRATE,  /* 37: m3/s */
    double* _AIRVELOCITY,  /* 38: m/s */
    double* _AIRINLETTEMPERATURE,  /* 39: degC */
    double* _AIRINLETHUMIDITY,  /* 40: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 41: degC */
    double* _AIROUTLETHUMIDITY,  /* 42: fraction */
    double* _AIRPRESSUREDROP,  /* 43: Pa */
    double* _SHF,  /* 44: fraction */
    double* _CONDENSEDWATER,  /* 45: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDSUPERHEATING,  /* 48: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 49: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* _FLUIDFLOWRATE,  /* 51: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 52: m/s */
    double* _FLUIDPRESSUREDROP,  /* 53: Pa */
    double* _NOMINALCAPACITY,  /* 54: W */
    double* _MAXCAPACITY,  /* 55: W */
    double* _LENGTH,  /* 56: m */
    double* _HEIGHT,  /* 57: m */
    double* _NROWS,  /* 58: rows */
    double* _NCIRCUITS,  /* 59: circuits */
    double* _PRIMARYSURFACE,  /* 60: m2 */
    double* _SECONDARYSURFACE,  /* 61: m2 */
    double* _VOLUME,  /* 62: l (dm3) */
    double* _WEIGHT,  /* 63: kg */
    double* _AIRPRESSURE,  /* 64: Pa */
    double* _HEADERPRESSUREDROP,  /* 65: Pa */
    double* _AIRMASSFLOWRATE,  /* 66: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 67: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 68: kg/kg */
    double* _OUTLETWATERONAIR,  /* 69: kg/kg */
    double* _INLETVAPORFRACTION,  /* 70: fraction */
    char** _CODE,  /* 71: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 72: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 73: kPa (modes 3, 4) */
    double airProperties,  /* 74: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 75: not read */
    double userDefinedFluidSpecificHeat,  /* 76: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 77: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 78: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 79: W/(m K), liquid 10 */
    int inverse,  /* 80: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 81: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 82: - */
    int* _WARNINGS,  /* 83: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 84: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 85: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 86: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 87: W/(m K) */
    int checkInput,  /* 88: not 0 = run the input check first */
    int calculateDryAirPressureDrop,  /* 89: not 0 = also rate the coil dry */
    double* dryAirPressureDrop,  /* 90: Pa, -1 when the dry run fails */
    double minCapacity,  /* 91: W, 0 = no bound */
    double maxCapacity  /* 92: W, 0 = no bound */);

COILCALC_API int DLLv8(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int rippleEdgeFins,  /* 7: second fin-pattern flag */
    int turboFins,  /* 8: fin-pattern flag */
    int fluid,  /* 9: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 10: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 11: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 12: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 13: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 14: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 15: Pa, limit of the design search */
    double amsl,  /* 16: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 17: m2 K/W */
    double safetyFactor,  /* 18: fraction 0..1 */
    double airFlowRate,  /* 19: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 20: m/s */
    double airInletTemperature,  /* 21: degC */
    double airInletHumidity,  /* 22: fraction */
    double airOutletTemperature,  /* 23: degC, 0 = not given */
    double fluidInletTemperature,  /* 24: degC */
    double fluidOutletTemperature,  /* 25: degC, 0 = not given */
    double fluidSuperheating,  /* 26: K */
    double fluidSubcooling,  /* 27: K */
    double tEvaporationOrCondensation,  /* 28: degC */
    double fluidFlowRate,  /* 29: m3/s, 0 = to be computed */
    double tCondensation,  /* 30: degC */
    double capacity,  /* 31: W, 0 = not given */
    double length,  /* 32: mm, finned length */
    double height,  /* 33: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 34: rows, 0 = design */
    double nCircuits,  /* 35: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 36: 0, 1 or 2 */
    double percentualDehumidification,  /* 37: fraction */
    double* _AIRFLOWRATE,  /* 38: m3/s */
    double* _AIRVELOCITY,  /* 39: m/s */
    double* _AIRINLETTEMPERATURE,  /* 40: degC */
    double* _AIRINLETHUMIDITY,  /* 41: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 42: degC */
    double* _AIROUTLETHUMIDITY,  /* 43: fraction */
    double* _AIRPRESSUREDROP,  /* 44: Pa */
    double* _SHF,  /* 45: fraction */
    double* _CONDENSEDWATER,  /* 46: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 48: degC */
    double* _FLUIDSUPERHEATING,  /* 49: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 50: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 51: degC */
    double* _FLUIDFLOWRATE,  /* 52: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 53: m/s */
    double* _FLUIDPRESSUREDROP,  /* 54: Pa */
    double* _NOMINALCAPACITY,  /* 55: W */
    double* _MAXCAPACITY,  /* 56: W */
    double* _LENGTH,  /* 57: m */
    double* _HEIGHT,  /* 58: m */
    double* _NROWS,  /* 59: rows */
    double* _NCIRCUITS,  /* 60: circuits */
    double* _PRIMARYSURFACE,  /* 61: m2 */
    double* _SECONDARYSURFACE,  /* 62: m2 */
    double* _VOLUME,  /* 63: l (dm3) */
    double* _WEIGHT,  /* 64: kg */
    double* _AIRPRESSURE,  /* 65: Pa */
    double* _HEADERPRESSUREDROP,  /* 66: Pa */
    double* _AIRMASSFLOWRATE,  /* 67: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 68: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 69: kg/kg */
    double* _OUTLETWATERONAIR,  /* 70: kg/kg */
    double* _INLETVAPORFRACTION,  /* 71: fraction */
    char** _CODE,  /* 72: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 73: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 74: kPa (modes 3, 4) */
    double airProperties,  /* 75: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 76: not read */
    double userDefinedFluidSpecificHeat,  /* 77: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 78: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 79: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 80: W/(m K), liquid 10 */
    int inverse,  /* 81: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 82: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 83: - */
    int* _WARNINGS,  /* 84: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 85: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 86: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 87: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 88: W/(m K) */
    int checkInput,  /* 89: not 0 = run the input check first */
    int calculateDryAirPressureDrop,  /* 90: not 0 = also rate the coil dry */
    double* dryAirPressureDrop,  /* 91: Pa, -1 when the dry run fails */
    double minCapacity,  /* 92: W, 0 = no bound */
    double maxCapacity  /* 93: W, 0 = no bound */);

COILCALC_API int DLLv9(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int rippleEdgeFins,  /* 7: second fin-pattern flag */
    int turboFins,  /* 8: fin-pattern flag */
    int fluid,  /* 9: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 10: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 11: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 12: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 13: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 14: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 15: Pa, limit of the design search */
    double amsl,  /* 16: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 17: m2 K/W */
    double safetyFactor,  /* 18: fraction 0..1 */
    double airFlowRate,  /* 19: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 20: m/s */
    double airInletTemperature,  /* 21: degC */
    double airInletHumidity,  /* 22: fraction */
    double airOutletTemperature,  /* 23: degC, 0 = not given */
    double fluidInletTemperature,  /* 24: degC */
    double fluidOutletTemperature,  /* 25: degC, 0 = not given */
    double fluidSuperheating,  /* 26: K */
    double fluidSubcooling,  /* 27: K */
    double tEvaporationOrCondensation,  /* 28: degC */
    double fluidFlowRate,  /* 29: m3/s, 0 = to be computed */
    double tCondensation,  /* 30: degC */
    double capacity,  /* 31: W, 0 = not given */
    double length,  /* 32: mm, finned length */
    double height,  /* 33: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 34: rows, 0 = design */
    double nCircuits,  /* 35: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 36: 0, 1 or 2 */
    double percentualDehumidification,  /* 37: fraction */
    double* _AIRFLOWRATE,  /* 38: m3/s */
    double* _AIRVELOCITY,  /* 39: m/s */
    double* _AIRINLETTEMPERATURE,  /* 40: degC */
    double* _AIRINLETHUMIDITY,  /* 41: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 42: degC */
    double* _AIROUTLETHUMIDITY,  /* 43: fraction */
    double* _AIRPRESSUREDROP,  /* 44: Pa */
    double* _SHF,  /* 45: fraction */
    double* _CONDENSEDWATER,  /* 46: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 48: degC */
    double* _FLUIDSUPERHEATING,  /* 49: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 50: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 51: degC */
    double* _FLUIDFLOWRATE,  /* 52: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 53: m/s */
    double* _FLUIDPRESSUREDROP,  /* 54: Pa */
    double* _NOMINALCAPACITY,  /* 55: W */
    double* _MAXCAPACITY,  /* 56: W */
    double* _LENGTH,  /* 57: m */
    double* _HEIGHT,  /* 58: m */
    double* _NROWS,  /* 59: rows */
    double* _NCIRCUITS,  /* 60: circuits */
    double* _PRIMARYSURFACE,  /* 61: m2 */
    double* _SECONDARYSURFACE,  /* 62: m2 */
    double* _VOLUME,  /* 63: l (dm3) */
    double* _WEIGHT,  /* 64: kg */
    double* _AIRPRESSURE,  /* 65: Pa */
    double* _HEADERPRESSUREDROP,  /* 66: Pa */
    double* _AIRMASSFLOWRATE,  /* 67: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 68: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 69: kg/kg */
    double* _OUTLETWATERONAIR,  /* 70: kg/kg */
    double* _INLETVAPORFRACTION,  /* 71: fraction */
    char** _CODE,  /* 72: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 73: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 74: kPa (modes 3, 4) */
    double airProperties,  /* 75: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 76: not read */
    double userDefinedFluidSpecificHeat,  /* 77: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 78: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 79: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 80: W/(m K), liquid 10 */
    int inverse,  /* 81: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 82: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 83: - */
    int* _WARNINGS,  /* 84: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 85: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 86: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 87: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 88: W/(m K) */
    int checkInput,  /* 89: not 0 = run the input check first */
    int calculateDryAirPressureDrop,  /* 90: not 0 = also rate the coil dry */
    double* dryAirPressureDrop,  /* 91: Pa, -1 when the dry run fails */
    double minCapacity,  /* 92: W, 0 = no bound */
    double maxCapacity,  /* 93: W, 0 = no bound */
    int reserved1,  /* 94: not read */
    int reserved2,  /* 95: not read */
    int reserved3  /* 96: not read */);

COILCALC_API int DLLv10(
    int mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type (allowed per geometry) */
    int finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int finType,  /* 6: fin type */
    int rippleEdgeFins,  /* 7: second fin-pattern flag */
    int turboFins,  /* 8: fin-pattern flag */
    int fluid,  /* 9: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double fluidSpecification,  /* 10: % or grade; 0 for water, user liquid, refrigerants */
    int headerValue1,  /* 11: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int headerValue2,  /* 12: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int circuitsType,  /* 13: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int notUsedTubes,  /* 14: tubes left out of the circuits */
    double maxAllowFluidPressureDrop,  /* 15: Pa, limit of the design search */
    double amsl,  /* 16: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double foulingFactor,  /* 17: m2 K/W */
    double safetyFactor,  /* 18: fraction 0..1 */
    double airFlowRate,  /* 19: m3/s; 0 = airVelocity x face area */
    double airVelocity,  /* 20: m/s */
    double airInletTemperature,  /* 21: degC */
    double airInletHumidity,  /* 22: fraction */
    double airOutletTemperature,  /* 23: degC, 0 = not given */
    double fluidInletTemperature,  /* 24: degC */
    double fluidOutletTemperature,  /* 25: degC, 0 = not given */
    double fluidSuperheating,  /* 26: K */
    double fluidSubcooling,  /* 27: K */
    double tEvaporationOrCondensation,  /* 28: degC */
    double fluidFlowRate,  /* 29: m3/s, 0 = to be computed */
    double tCondensation,  /* 30: degC */
    double capacity,  /* 31: W, 0 = not given */
    double length,  /* 32: mm, finned length */
    double height,  /* 33: mm, finned height (whole tube steps, rounded down) */
    double nRows,  /* 34: rows, 0 = design */
    double nCircuits,  /* 35: circuits, 0 = to be chosen */
    int headerConfiguration,  /* 36: 0, 1 or 2 */
    double percentualDehumidification,  /* 37: fraction */
    double* _AIRFLOWRATE,  /* 38: m3/s */
    double* _AIRVELOCITY,  /* 39: m/s */
    double* _AIRINLETTEMPERATURE,  /* 40: degC */
    double* _AIRINLETHUMIDITY,  /* 41: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 42: degC */
    double* _AIROUTLETHUMIDITY,  /* 43: fraction */
    double* _AIRPRESSUREDROP,  /* 44: Pa */
    double* _SHF,  /* 45: fraction */
    double* _CONDENSEDWATER,  /* 46: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 48: degC */
    double* _FLUIDSUPERHEATING,  /* 49: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 50: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 51: degC */
    double* _FLUIDFLOWRATE,  /* 52: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 53: m/s */
    double* _FLUIDPRESSUREDROP,  /* 54: Pa */
    double* _NOMINALCAPACITY,  /* 55: W */
    double* _MAXCAPACITY,  /* 56: W */
    double* _LENGTH,  /* 57: m */
    double* _HEIGHT,  /* 58: m */
    double* _NROWS,  /* 59: rows */
    double* _NCIRCUITS,  /* 60: circuits */
    double* _PRIMARYSURFACE,  /* 61: m2 */
    double* _SECONDARYSURFACE,  /* 62: m2 */
    double* _VOLUME,  /* 63: l (dm3) */
    double* _WEIGHT,  /* 64: kg */
    double* _AIRPRESSURE,  /* 65: Pa */
    double* _HEADERPRESSUREDROP,  /* 66: Pa */
    double* _AIRMASSFLOWRATE,  /* 67: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 68: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 69: kg/kg */
    double* _OUTLETWATERONAIR,  /* 70: kg/kg */
    double* _INLETVAPORFRACTION,  /* 71: fraction */
    char** _CODE,  /* 72: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 73: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 74: kPa (modes 3, 4) */
    double airProperties,  /* 75: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char* userDefinedFluidName,  /* 76: not read */
    double userDefinedFluidSpecificHeat,  /* 77: J/(kg K), liquid 10 */
    double userDefinedFluidSpecificWeight,  /* 78: kg/m3, liquid 10 */
    double userDefinedFluidViscosity,  /* 79: Pa s, liquid 10 */
    double userDefinedFluidConductivity,  /* 80: W/(m K), liquid 10 */
    int inverse,  /* 81: calculation kind 1, 2, 3, 4 or 999 */
    int Timeout,  /* 82: ms, <= 0 = none */
    double* _REYNOLDSNUMBER,  /* 83: - */
    int* _WARNINGS,  /* 84: bit set */
    double* _FLUIDSPECIFICHEAT,  /* 85: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 86: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 87: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 88: W/(m K) */
    int checkInput,  /* 89: not 0 = run the input check first */
    int calculateDryAirPressureDrop,  /* 90: not 0 = also rate the coil dry */
    double* dryAirPressureDrop,  /* 91: Pa, -1 when the dry run fails */
    double minCapacity,  /* 92: W, 0 = no bound */
    double maxCapacity,  /* 93: W, 0 = no bound */
    int reserved1,  /* 94: not read */
    int reserved2,  /* 95: not read */
    int reserved3,  /* 96: not read */
    int checkAvailability,  /* 97: not 0 = run Calculate after a successful calculation */
    int* availabilityStatus  /* 98: result of Calculate */);

COILCALC_API int DLLvBase(
    int* mode,  /* 1: 1 heating on a liquid, 2 cooling on a liquid, 3 condensing, 4 evaporating */
    int* geometry,  /* 2: geometry index */
    int* tubesType,  /* 3: tube type (allowed per geometry) */
    int* finSpacing,  /* 4: fin-spacing code 1..17; 21 = freeFinSpacing */
    double* freeFinSpacing,  /* 5: mm, > 0 with code 21, else 0 */
    int* finType,  /* 6: fin type */
    int* rippleEdgeFins,  /* 7: second fin-pattern flag */
    int* turboFins,  /* 8: fin-pattern flag */
    int* fluid,  /* 9: modes 1, 2: liquid 1..11 (10 = user-defined), modes 3, 4: refrigerant */
    double* fluidSpecification,  /* 10: % or grade; 0 for water, user liquid, refrigerants */
    int* headerValue1,  /* 11: modes 1, 2: header material 1 copper, 2 steel; modes 3, 4: 0..10 */
    int* headerValue2,  /* 12: header size index; -1 and 13 (modes 1, 2) / 10 (modes 3, 4) = automatic */
    int* circuitsType,  /* 13: 1, 2: circuits chosen by the library; 3: nCircuits fixed */
    int* notUsedTubes,  /* 14: tubes left out of the circuits */
    double* maxAllowFluidPressureDrop,  /* 15: Pa, limit of the design search */
    double* amsl,  /* 16: m, -500..7000; >= 999 998 000 stands for 1e9 + altitude */
    double* foulingFactor,  /* 17: m2 K/W */
    double* safetyFactor,  /* 18: fraction 0..1 */
    double* airFlowRate,  /* 19: m3/s; 0 = airVelocity x face area */
    double* airVelocity,  /* 20: m/s */
    double* airInletTemperature,  /* 21: degC */
    double* airInletHumidity,  /* 22: fraction */
    double* airOutletTemperature,  /* 23: degC, 0 = not given */
    double* fluidInletTemperature,  /* 24: degC */
    double* fluidOutletTemperature,  /* 25: degC, 0 = not given */
    double* fluidSuperheating,  /* 26: K */
    double* fluidSubcooling,  /* 27: K */
    double* tEvaporationOrCondensation,  /* 28: degC */
    double* fluidFlowRate,  /* 29: m3/s, 0 = to be computed */
    double* tCondensation,  /* 30: degC */
    double* capacity,  /* 31: W, 0 = not given */
    double* length,  /* 32: mm, finned length */
    double* height,  /* 33: mm, finned height (whole tube steps, rounded down) */
    double* nRows,  /* 34: rows, 0 = design */
    double* nCircuits,  /* 35: circuits, 0 = to be chosen */
    int* headerConfiguration,  /* 36: 0, 1 or 2 */
    double* percentualDehumidification,  /* 37: fraction */
    double* _AIRFLOWRATE,  /* 38: m3/s */
    double* _AIRVELOCITY,  /* 39: m/s */
    double* _AIRINLETTEMPERATURE,  /* 40: degC */
    double* _AIRINLETHUMIDITY,  /* 41: fraction */
    double* _AIROUTLETTEMPERATURE,  /* 42: degC */
    double* _AIROUTLETHUMIDITY,  /* 43: fraction */
    double* _AIRPRESSUREDROP,  /* 44: Pa */
    double* _SHF,  /* 45: fraction */
    double* _CONDENSEDWATER,  /* 46: kg/s */
    double* _FLUIDINLETTEMPERATURE,  /* 47: degC */
    double* _FLUIDOUTLETTEMPERATURE,  /* 48: degC */
    double* _FLUIDSUPERHEATING,  /* 49: K (refrigerants: vapour-side temperature, degC) */
    double* _FLUIDSUBCOOLING,  /* 50: K (refrigerants: liquid-side temperature, degC) */
    double* _TEVAPORATIONORCONDENSATION,  /* 51: degC */
    double* _FLUIDFLOWRATE,  /* 52: m3/s (refrigerants kg/s) */
    double* _FLUIDVELOCITY,  /* 53: m/s */
    double* _FLUIDPRESSUREDROP,  /* 54: Pa */
    double* _NOMINALCAPACITY,  /* 55: W */
    double* _MAXCAPACITY,  /* 56: W */
    double* _LENGTH,  /* 57: m */
    double* _HEIGHT,  /* 58: m */
    double* _NROWS,  /* 59: rows */
    double* _NCIRCUITS,  /* 60: circuits */
    double* _PRIMARYSURFACE,  /* 61: m2 */
    double* _SECONDARYSURFACE,  /* 62: m2 */
    double* _VOLUME,  /* 63: l (dm3) */
    double* _WEIGHT,  /* 64: kg */
    double* _AIRPRESSURE,  /* 65: Pa */
    double* _HEADERPRESSUREDROP,  /* 66: Pa */
    double* _AIRMASSFLOWRATE,  /* 67: kg/s */
    double* _FLUIDMASSFLOWRATE,  /* 68: kg/s (refrigerants kg/h) */
    double* _INLETWATERONAIR,  /* 69: kg/kg */
    double* _OUTLETWATERONAIR,  /* 70: kg/kg */
    double* _INLETVAPORFRACTION,  /* 71: fraction */
    char** _CODE,  /* 72: coil code text (new buffer, caller frees) */
    char** _FLUIDNAME,  /* 73: liquid or refrigerant name (new buffer, caller frees) */
    double* _EVAPORATIONORCONDENSATIONPRESSURE,  /* 74: kPa (modes 3, 4) */
    double* airProperties,  /* 75: 0 inlet air, 1 dry air 15 degC, 2 dry air 21 degC */
    const char** userDefinedFluidName,  /* 76: not read */
    double* userDefinedFluidSpecificHeat,  /* 77: J/(kg K), liquid 10 */
    double* userDefinedFluidSpecificWeight,  /* 78: kg/m3, liquid 10 */
    double* userDefinedFluidViscosity,  /* 79: Pa s, liquid 10 */
    double* userDefinedFluidConductivity,  /* 80: W/(m K), liquid 10 */
    double* _REYNOLDSNUMBER,  /* 81: - */
    int* _WARNINGS,  /* 82: bit value 2 refrigerant pressure drop high, 4 design above maxAllowFluidPressureDrop */
    double* _FLUIDSPECIFICHEAT,  /* 83: J/(kg K) */
    double* _FLUIDSPECIFICWEIGHT,  /* 84: kg/m3 */
    double* _FLUIDVISCOSITY,  /* 85: Pa s */
    double* _FLUIDCONDUCTIVITY,  /* 86: W/(m K) */
    int inverse,  /* 87: 999 = always design */
    int checkInput,  /* 88: not 0 = input check */
    int doNotUseStrings,  /* 89: not 0 = build no texts */
    double minCapacity,  /* 90: W, 0 = no bound */
    double maxCapacity  /* 91: W, 0 = no bound */);

/* ---- wrappers -------------------------------------------------------------------------- */

#pragma pack(push, 1)
typedef struct CoilCalcGeometryRecord {
  int geometry, tubesType, finSpacing;
  double freeFinSpacing;
  int finType, turboFins, headerValue1, headerValue2, circuitsType, notUsedTubes;
  double length, height, nRows, nCircuits;
  int headerConfiguration;
  double _LENGTH, _HEIGHT, _NROWS, _NCIRCUITS, _PRIMARYSURFACE, _SECONDARYSURFACE, _VOLUME, _WEIGHT;
} CoilCalcGeometryRecord;

typedef struct CoilCalcCalculationRecord {
  int mode, fluid;
  double fluidSpecification, maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, capacity,
      percentualDehumidification, airProperties;
  int inverse, Timeout, checkInput;
  double _SHF, _NOMINALCAPACITY, _MAXCAPACITY;
  int _WARNINGS;
} CoilCalcCalculationRecord;

typedef struct CoilCalcAirRecord {
  double airFlowRate, airVelocity, airInletTemperature, airInletHumidity, airOutletTemperature;
  double _AIRFLOWRATE, _AIRVELOCITY, _AIRINLETTEMPERATURE, _AIRINLETHUMIDITY, _AIROUTLETTEMPERATURE,
      _AIROUTLETHUMIDITY, _AIRPRESSUREDROP, _CONDENSEDWATER, _AIRPRESSURE, _HEADERPRESSUREDROP, _AIRMASSFLOWRATE,
      _INLETWATERONAIR, _OUTLETWATERONAIR;
} CoilCalcAirRecord;

typedef struct CoilCalcFluidRecord {
  double fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling,
      tEvaporationOrCondensation, fluidFlowRate, tCondensation;
  const char* userDefinedFluidName; /* pointer-sized (4 bytes in 32-bit builds) */
  double userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity,
      userDefinedFluidConductivity;
  double _FLUIDINLETTEMPERATURE, _FLUIDOUTLETTEMPERATURE, _FLUIDSUPERHEATING, _FLUIDSUBCOOLING,
      _TEVAPORATIONORCONDENSATION, _FLUIDFLOWRATE, _FLUIDVELOCITY, _FLUIDPRESSUREDROP, _FLUIDMASSFLOWRATE,
      _EVAPORATIONORCONDENSATIONPRESSURE, _FLUIDSPECIFICHEAT, _FLUIDSPECIFICWEIGHT, _FLUIDVISCOSITY,
      _FLUIDCONDUCTIVITY, _REYNOLDSNUMBER, _INLETVAPORFRACTION;
} CoilCalcFluidRecord;
#pragma pack(pop)

/* DLLv5 with its inputs and results in four records. codeText and fluidNameText receive new
 * library texts (caller frees them with CoilCalcTaskMemFree) when the calculation built them;
 * otherwise they are left untouched. Returns the code of DLLv5 (1003 when no text cell could
 * be obtained). */
COILCALC_API int VBA_DLLv5(CoilCalcGeometryRecord* geometryRecord, CoilCalcCalculationRecord* calculationRecord,
                           CoilCalcAirRecord* airRecord, CoilCalcFluidRecord* fluidRecord, char** codeText,
                           char** fluidNameText);

/* Rates a liquid coil of preset unit type 1..14 (geometry 2, copper tubes, 2.5 m/s, humidity
 * from the air inlet temperature, time limit 10 000 ms). mode 1 or 2 (else 1004); unit type
 * outside 1..14: 1007. Flows m3/s, temperatures degC, pressure drop Pa, capacity W. */
COILCALC_API int FA_DLLv5(int unitType, int mode, int fluid, double fluidSpecification, double airFlowRate,
                          double airInletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
                          double fluidFlowRate, double* _AIROUTLETTEMPERATURE, double* _FLUIDOUTLETTEMPERATURE,
                          double* _FLUIDFLOWRATE, double* _FLUIDPRESSUREDROP, double* _NOMINALCAPACITY);

/* Test entry: writes 1.0 to *first and 2.0 to *second and returns 1. */
COILCALC_API int OO_DLLv5(double* first, double* second);

/* ---- run-around recovery loop ------------------------------------------------------------ */

/* Number of per-coil result arrays of the recovery loop, and their order: results 37..47
 * (_AIRFLOWRATE .. _FLUIDOUTLETTEMPERATURE) and 51..70 (_FLUIDFLOWRATE .. _INLETVAPORFRACTION)
 * of the DLLv5 list, then _REYNOLDSNUMBER. */
#define COILCALC_RECOVERY_RESULTS 32

/* Rates a run-around loop of coilCount liquid coils (arrays indexed 0 .. coilCount - 1).
 * directionFlag 1: side-1 coils heat their air (mode 1), side-0 coils cool it (mode 2);
 * 0 the other way round. loopType 0: circuits and flow chosen; 1: circuits chosen, flow given;
 * 2: circuits given, flow from the pump pressure; 3: both given. circuits is in/out.
 * dimensionFlag: lengths are casing lengths (else finned lengths), mm; heights mm.
 * perCoilTimeLimit (slot 1) and loopTimeLimit (slot 2) in ms, <= 0 = none.
 * results: COILCALC_RECOVERY_RESULTS arrays of coilCount doubles.
 * codeTexts / fluidNames receive a new array of coilCount text addresses (pointer-sized
 * cells), each a 500-byte text; the caller frees every text and both arrays with
 * CoilCalcTaskMemFree. offendingCoil: index of the coil that failed the input check.
 * Result: 0 converged; 1..22 input check; 98 loop time limit; 99 not converged; 103 zero sums;
 * 104 no memory for the texts; 1002 a side without an admitted circuit count; the coil codes
 * of DLLv5 from the side runs. Recovery is Recovery_v2 with referenceFlow 50. */
COILCALC_API int Recovery_v2(int directionFlag, int coilCount, int loopType, int fluid, double fluidSpecification,
                             double amsl, const int* side, const int* geometry, const int* finSpacing, int* circuits,
                             const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
                             const double* airInletTemperature, const double* airInletHumidity, double loopFlow,
                             int dimensionFlag, const double* length, const double* height, const int* rows,
                             double pumpPressure, double airProperties, const char* userDefinedFluidName,
                             double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                             double userDefinedFluidViscosity, double userDefinedFluidConductivity,
                             int perCoilTimeLimit, int loopTimeLimit, double* const* results, char*** codeTexts,
                             char*** fluidNames, int* offendingCoil, int* warnings, double referenceFlow);
COILCALC_API int Recovery(int directionFlag, int coilCount, int loopType, int fluid, double fluidSpecification,
                          double amsl, const int* side, const int* geometry, const int* finSpacing, int* circuits,
                          const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
                          const double* airInletTemperature, const double* airInletHumidity, double loopFlow,
                          int dimensionFlag, const double* length, const double* height, const int* rows,
                          double pumpPressure, double airProperties, const char* userDefinedFluidName,
                          double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                          double userDefinedFluidViscosity, double userDefinedFluidConductivity,
                          int perCoilTimeLimit, int loopTimeLimit, double* const* results, char*** codeTexts,
                          char*** fluidNames, int* offendingCoil, int* warnings);

/* Calculates every coil of one side of the loop (coils whose side equals `side`), in index
 * order, until the loop time limit (slot 2) has passed. finalPass 0: fast rating at the given
 * loop liquid inlet temperatures and flows (slot 1 armed per coil with perCoilTimeLimit);
 * finalPass 1: full calculation through the driver, texts copied into codeTexts[i] and
 * fluidNames[i] (500-byte buffers of the caller, may be NULL). duplicateOf[i] >= 0: coil i
 * copies the results of that coil. finnedLength, height in mm. Returns 0, 1001 (slot 1
 * expired) or the last non-zero coil code (1 reported as 1002; a fast rating without a
 * positive capacity counts as 1002). */
COILCALC_API int RecoveryCallToCoilCalc(int directionFlag, int side, int coilCount, int finalPass, const int* sides,
                                        const int* geometry, const int* finSpacing, const int* circuits,
                                        const double* foulingFactor, const double* safetyFactor,
                                        const double* airFlowRate, const double* airInletTemperature,
                                        const double* airInletHumidity, const double* finnedLength,
                                        const double* height, const int* rows, const double* fluidInletTemperature,
                                        const double* fluidFlowRate, const int* duplicateOf, int fluid,
                                        double fluidSpecification, double amsl, double airProperties,
                                        double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight,
                                        double userDefinedFluidViscosity, double userDefinedFluidConductivity,
                                        int perCoilTimeLimit, double* const* results, char** codeTexts,
                                        char** fluidNames);

/* Casing dimensions (mm) of a recovery coil of geometry 2, 3 or 20: finned length mm, tubes per
 * row, rows, circuits. Returns 0, or 5 for another geometry (outputs untouched). */
COILCALC_API int RecoveryExternalDimensions(int geometry, double finnedLength, double tubes, double rows,
                                            double circuits, double* length, double* height, double* depth);

/* ---- manufacturing availability ---------------------------------------------------------- */

/* Whether a coil can be built on one of the three production lines: 1 when at least one line
 * meets every condition (a "to verify" status never fails a line), 0 when none does, -1 when
 * the code belongs to no code family. tubes per row, rows, finned length mm, weight kg. */
COILCALC_API int Calculate(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                           double freeFinSpacing, double weight);

#ifdef __cplusplus
}
#endif

#endif /* COILCALC_ENTRY_H */
