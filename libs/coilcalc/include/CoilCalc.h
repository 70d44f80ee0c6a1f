/*
 * CoilCalc: finned-tube coil library (heating and cooling coils with heat carriers,
 * condensers and evaporators with refrigerants).
 *
 * Conventions of every export:
 * - temperatures in degC; lengths and heights crossing the interface in mm unless stated;
 *   SI units otherwise (W, Pa, m3/s, kg/s); relative humidity as a fraction.
 * - Texts handed out by the library are 500-byte zero-terminated buffers from
 *   CoilCalcTaskMemAlloc; the caller owns them and releases them with CoilCalcTaskMemFree.
 * - Every text the library writes or reads uses "." as decimal point, whatever the
 *   process locale.
 * - Property and table routines never range-check: an unknown key gives 0 (or the empty
 *   text) and a fit is evaluated wherever it is asked.
 */
#ifndef COILCALC_H
#define COILCALC_H

#include <stddef.h>

#if defined(COILCALC_BUILDING)
#define COILCALC_API __attribute__((visibility("default")))
#else
#define COILCALC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- task allocator ------------------------------------------------------------------- */

/* Allocates size bytes (zeroed); NULL on failure. */
COILCALC_API void* CoilCalcTaskMemAlloc(size_t size);
/* Releases a buffer of CoilCalcTaskMemAlloc (or any text the library returned); NULL is ignored. */
COILCALC_API void CoilCalcTaskMemFree(void* buffer);


/* ---- version -------------------------------------------------------------------------- */

/* Stores a new buffer holding "1.3.68" (zero-filled to 500 bytes) at *text and returns text;
 * returns NULL and leaves *text untouched when no buffer can be obtained. */
COILCALC_API char** Version(char** text);

/* ---- heat-carrier fluids -------------------------------------------------------------- */

/* Properties of heat carrier `fluid` (1 water, 2 ethylene glycol, 3 propylene glycol,
 * 4 Pekasol 50, 5 Pekasol L, 6 Glykosol, 7 Tyfoxit, 8 Tyfoxit F, 9 Hycool, 10 user-defined,
 * 11 ethanol, 12 Kilfrost) at temperature t (degC). fluidSpecification: concentration in %
 * (2-6, 11, 12) or grade 0..4 (7-9). Outputs: density kg/m3, specific heat J/(kg K),
 * conductivity W/(m K), viscosity Pa s, freezing point degC, Prandtl number.
 * user*: in for fluid 10 (must not be NULL then), else out (copies) when not NULL.
 * An unknown fluid leaves outputs 1-5 untouched. Always returns 0.0. */
COILCALC_API double FHCProperties(int fluid, double fluidSpecification, double t, double* density,
                                  double* specificHeat, double* conductivity, double* viscosity,
                                  double* freezingPoint, double* prandtl, double* userSpecificHeat,
                                  double* userDensity, double* userViscosity, double* userConductivity);

/* Display name of a heat carrier in a new text buffer ("Water", "Etylen Glycol  30%", ...);
 * empty text for an unknown fluid or grade; NULL when no buffer can be obtained. */
COILCALC_API char* GetFluidName(int fluid, double fluidSpecification);

/* ---- refrigerants --------------------------------------------------------------------- */

/* Temperature glide (K) of refrigerant 1..29 at saturation temperature t (degC) into *glide;
 * 0 for pure fluids and azeotropes; *glide untouched for an unknown index. Returns 0.0. */
COILCALC_API double GLD(int refrigerant, double tLiquid, double t, int oilType, double oilFraction,
                        double* glide);
/* Refrigerant name ("R134a", "407F", ...) in a new text buffer; empty text for 15 and unknown
 * indices; NULL when no buffer can be obtained. */
COILCALC_API char* GetRefrigerantName(int refrigerant);

/* ---- geometries, codes ---------------------------------------------------------------- */

/* Geometry index of a catalogue name (exact, case-sensitive), 0 when none matches. */
COILCALC_API int GetGeometryCodeFromString(const char* name);
/* Tube step of a geometry in mm, 0 for an unknown geometry. */
COILCALC_API double GetTubeStep(int geometry);

/* Coil code text in a new buffer, NULL when no buffer can be obtained; empty text for a mode
 * outside 1..4. height and length in mm, freeFinSpacing in mm. */
COILCALC_API char* GetCoilCode(int geometry, int tubesType, int finType, int rippleEdgeFins, int turboFins,
                               int finSpacing, int headerConfiguration, double freeFinSpacing, double height,
                               double nRows, double length, double nCircuits, int notUsedTubes,
                               const char* headerText, int mode);
/* Largest circuit count worth trying for rows x tubesPerRow (rows >= 1). */
COILCALC_API double GetMaxCCC(double rows, double tubesPerRow);
/* Circuit-type factor: 1 for types 1 and 3, 3 for 2, else 0. */
COILCALC_API double GetX(int circuitsType);

/* ---- external dimensions -------------------------------------------------------------- */
/* All dimensions in mm unless stated. Results: 0 success; -1 coil code not readable or
 * invalid input (also: nCircuits outside 1..55 for an evaporator, the range of the
 * distributor table); -2 a text buffer could not be obtained; 1043 (FromValues_Fast only)
 * geometry outside 1..4; 1002 a dimension is not a finite number (outputs untouched). Text outputs receive new buffers (caller frees them). */

COILCALC_API int CoilGetExternalDimensions_FromValues_NoIndex(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth,
    double* finnedHeight, double* connectionOffset2, double* connectionDistance, double* connectionOffset1,
    double* casingLength, double* endPlateWidth, double* finnedLength, double* connectionLength,
    double* headerSideLength, double* expansionAllowance, double* headerDiameter, double* headerLength,
    double* supportCount, double* headerConnectionDiameter, double* otherConnectionDiameter,
    double* tubeStepMetres);

COILCALC_API int CoilGetExternalDimensions_FromValues(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** coilTypeText,
    double* casingDepth, double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight,
    double* flangeWidth, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter);

COILCALC_API int CoilGetExternalDimensions_FromString(
    const char* code, double fluidInletTemperature, int standardHeader, char** coilTypeText, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth,
    double* finnedHeight, double* connectionOffset2, double* connectionDistance, double* connectionOffset1,
    double* casingLength, double* endPlateWidth, double* finnedLength, double* connectionLength,
    double* headerSideLength, double* expansionAllowance, double* headerDiameter, char** headerText,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter);

COILCALC_API int CoilGetExternalDimensions_FromValues_NoIndex_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth1,
    double* flangeWidth2, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* tubeStepMetres, double* frameProfile, int* adjustedRows);

COILCALC_API int CoilGetExternalDimensions_FromValues_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** coilTypeText,
    double* casingDepth, double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight,
    double* flangeWidth1, double* flangeWidth2, double* finnedHeight, double* connectionOffset2,
    double* connectionDistance, double* connectionOffset1, double* casingLength, double* endPlateWidth,
    double* finnedLength, double* connectionLength, double* headerSideLength, double* expansionAllowance,
    double* headerDiameter, double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* frameProfile, int* adjustedRows);

COILCALC_API int CoilGetExternalDimensions_FromString_Fast(
    const char* code, double fluidInletTemperature, int standardHeader, char** coilTypeText, double* casingDepth,
    double* rearMargin, double* rowSpan, double* frontMargin, double* casingHeight, double* flangeWidth1,
    double* flangeWidth2, double* finnedHeight, double* connectionOffset2, double* connectionDistance,
    double* connectionOffset1, double* casingLength, double* endPlateWidth, double* finnedLength,
    double* connectionLength, double* headerSideLength, double* expansionAllowance, double* headerDiameter,
    char** headerText, double* headerLength, double* supportCount, double* headerConnectionDiameter,
    double* otherConnectionDiameter, double* frameProfile, int* adjustedRows);

/* ---- barometric pressure -------------------------------------------------------------- */

/* Barometric pressure (Pa) at altitude (m above mean sea level, -500..7000); exactly 1022.0
 * when out of range or not a number. Altitudes from 999 998 000 on stand for
 * altitude - 1e9 without the range check. */
COILCALC_API double PressureAMSL(double altitude);

/* ---- design and rating solvers -------------------------------------------------------- */
/* Result codes: 0 success; 1 fluid inlet or outlet temperature below the heat carrier's
 * freezing point (modes 1, 2); -500 the last trial was impossible (air outlet beyond the
 * fluid inlet temperature, or no finite required surface; first-rule ratings); 1002 no row
 * and circuit count meets the duty (designs) or the last trial failed (New ratings);
 * 1003 a text buffer could not be obtained (modes 3, 4); 1044 a refrigerant property the coil
 * needs lies outside the range where the library's fit of it holds (modes 3, 4: each fit
 * within 5 % of its reference table, the glide within 0.5 K; the ranges are listed in
 * tools/coilfit/fit_report.txt); 1041 / 1042 capacity below
 * minCapacity / above maxCapacity; -1001 (CoilProject) and 1001 (NewCoilProject) the time
 * limit of slot 1 expired. Results are written with 0, 1041 and 1042 and, from the last
 * trial, with -500, 1002 and the time limit; results the mode does not produce keep the
 * caller's value (as for DLLv5). 1002 also: a refrigerant pressure drop that reaches the
 * absolute saturation pressure, a success whose results would not all be finite (those
 * are written as 0), or a rating with a state no coil can reach (as DLLv5). An argument that is
 * not a finite number is refused with DLLv5's code for it (1026 nRows, 1027 nCircuits ...),
 * nothing written.
 * Every search polls the library's time limit (slot 1); the solvers do not arm it.
 * A design that meets the duty only above maxAllowFluidPressureDrop returns 0 with the
 * counts of the first row count that met it (the condition is kept for the entry point's
 * warnings, not reported through these argument lists).
 * r_NAME receives the result NAME (any result pointer may be NULL). Lengths and heights
 * come in mm and go out in m. Refrigerant coils report _FLUIDFLOWRATE in kg/s and
 * _FLUIDMASSFLOWRATE in kg/h, and the vapour-side and liquid-side temperatures in
 * _FLUIDSUPERHEATING and _FLUIDSUBCOOLING. */

COILCALC_API int CoilVerify_FlowRateUnknown(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int notUsedTubes,  /* 13: unused tubes */
    char* headerText,  /* 14: receives the header text (>= 500 bytes) */
    double airPressure,  /* 15: Pa */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction of surface kept in reserve */
    double notRead18,  /* 18: not read */
    double airFlowRate,  /* 19: m3/s at the properties state */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s (0 = unknown) */
    double tCondensation,  /* 29: degC (evaporator liquid line) */
    double capacity,  /* 30: W (0 = match the surface) */
    double length,  /* 31: mm */
    double height,  /* 32: mm */
    double nRows,  /* 33: rows */
    double nCircuits,  /* 34: circuits */
    int headerConfiguration,  /* 35: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 36: fraction */
    double* r_AIRFLOWRATE,  /* 37: m3/s */
    double* r_AIRVELOCITY,  /* 38: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 39: degC */
    double* r_AIRINLETHUMIDITY,  /* 40: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 41: degC */
    double* r_AIROUTLETHUMIDITY,  /* 42: fraction */
    double* r_AIRPRESSUREDROP,  /* 43: Pa */
    double* r_SHF,  /* 44: - */
    double* r_CONDENSEDWATER,  /* 45: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* r_FLUIDSUPERHEATING,  /* 48: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 49: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* r_FLUIDFLOWRATE,  /* 51: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 52: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 53: Pa */
    double* r_NOMINALCAPACITY,  /* 54: W */
    double* r_MAXCAPACITY,  /* 55: W (design) */
    double* r_LENGTH,  /* 56: m */
    double* r_HEIGHT,  /* 57: m */
    double* r_NROWS,  /* 58: - */
    double* notWritten59,  /* 59: not written */
    double* r_NCIRCUITS,  /* 60: - */
    double* r_PRIMARYSURFACE,  /* 61: m2 */
    double* r_SECONDARYSURFACE,  /* 62: m2 */
    double* r_VOLUME,  /* 63: l */
    double* r_WEIGHT,  /* 64: kg */
    double* r_AIRPRESSURE,  /* 65: Pa */
    double* r_HEADERPRESSUREDROP,  /* 66: Pa */
    double* r_AIRMASSFLOWRATE,  /* 67: kg/s */
    double* r_FLUIDMASSFLOWRATE,  /* 68: kg/s (fluids), kg/h (refrigerants) */
    double* r_INLETWATERONAIR,  /* 69: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 70: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 71: - */
    double* r_INLETVAPORFRACTION,  /* 72: - */
    int notRead73,  /* 73: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 74:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 75:  */
    double* r_FLUIDVISCOSITY,  /* 76:  */
    double* r_FLUIDCONDUCTIVITY,  /* 77:  */
    double minCapacity,  /* 78: W (0 = no bound) */
    double maxCapacity,  /* 79: W (0 = no bound) */
    double propsTemperature,  /* 80: degC */
    double propsHumidity,  /* 81: fraction */
    double* userSpecificHeat,  /* 82: J/(kg K) */
    double* userDensity,  /* 83: kg/m3 */
    double* userViscosity,  /* 84: Pa s */
    double* userConductivity  /* 85: W/(m K) */);

COILCALC_API int CoilVerify_FlowRateKnown(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int notUsedTubes,  /* 13: unused tubes */
    char* headerText,  /* 14: receives the header text (>= 500 bytes) */
    double airPressure,  /* 15: Pa */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction of surface kept in reserve */
    double notRead18,  /* 18: not read */
    double airFlowRate,  /* 19: m3/s at the properties state */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s (0 = unknown) */
    double tCondensation,  /* 29: degC (evaporator liquid line) */
    double capacity,  /* 30: W (0 = match the surface) */
    double length,  /* 31: mm */
    double height,  /* 32: mm */
    double nRows,  /* 33: rows */
    double nCircuits,  /* 34: circuits */
    int headerConfiguration,  /* 35: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 36: fraction */
    double* r_AIRFLOWRATE,  /* 37: m3/s */
    double* r_AIRVELOCITY,  /* 38: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 39: degC */
    double* r_AIRINLETHUMIDITY,  /* 40: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 41: degC */
    double* r_AIROUTLETHUMIDITY,  /* 42: fraction */
    double* r_AIRPRESSUREDROP,  /* 43: Pa */
    double* r_SHF,  /* 44: - */
    double* r_CONDENSEDWATER,  /* 45: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* r_FLUIDSUPERHEATING,  /* 48: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 49: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* r_FLUIDFLOWRATE,  /* 51: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 52: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 53: Pa */
    double* r_NOMINALCAPACITY,  /* 54: W */
    double* r_MAXCAPACITY,  /* 55: W (design) */
    double* r_LENGTH,  /* 56: m */
    double* r_HEIGHT,  /* 57: m */
    double* r_NROWS,  /* 58: - */
    double* notWritten59,  /* 59: not written */
    double* r_NCIRCUITS,  /* 60: - */
    double* r_PRIMARYSURFACE,  /* 61: m2 */
    double* r_SECONDARYSURFACE,  /* 62: m2 */
    double* r_VOLUME,  /* 63: l */
    double* r_WEIGHT,  /* 64: kg */
    double* r_AIRPRESSURE,  /* 65: Pa */
    double* r_HEADERPRESSUREDROP,  /* 66: Pa */
    double* r_AIRMASSFLOWRATE,  /* 67: kg/s */
    double* r_FLUIDMASSFLOWRATE,  /* 68: kg/s (fluids), kg/h (refrigerants) */
    double* r_INLETWATERONAIR,  /* 69: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 70: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 71: - */
    double* r_INLETVAPORFRACTION,  /* 72: - */
    int notRead73,  /* 73: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 74:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 75:  */
    double* r_FLUIDVISCOSITY,  /* 76:  */
    double* r_FLUIDCONDUCTIVITY,  /* 77:  */
    double minCapacity,  /* 78: W (0 = no bound) */
    double maxCapacity,  /* 79: W (0 = no bound) */
    double propsTemperature,  /* 80: degC */
    double propsHumidity,  /* 81: fraction */
    double* userSpecificHeat,  /* 82: J/(kg K) */
    double* userDensity,  /* 83: kg/m3 */
    double* userViscosity,  /* 84: Pa s */
    double* userConductivity  /* 85: W/(m K) */);

COILCALC_API int NewCoilVerify_FlowRateUnknown(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int notUsedTubes,  /* 13: unused tubes */
    char* headerText,  /* 14: receives the header text (>= 500 bytes) */
    double airPressure,  /* 15: Pa */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction of surface kept in reserve */
    double notRead18,  /* 18: not read */
    double airFlowRate,  /* 19: m3/s at the properties state */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s (0 = unknown) */
    double tCondensation,  /* 29: degC (evaporator liquid line) */
    double capacity,  /* 30: W (0 = match the surface) */
    double length,  /* 31: mm */
    double height,  /* 32: mm */
    double nRows,  /* 33: rows */
    double nCircuits,  /* 34: circuits */
    int headerConfiguration,  /* 35: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 36: fraction */
    double* r_AIRFLOWRATE,  /* 37: m3/s */
    double* r_AIRVELOCITY,  /* 38: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 39: degC */
    double* r_AIRINLETHUMIDITY,  /* 40: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 41: degC */
    double* r_AIROUTLETHUMIDITY,  /* 42: fraction */
    double* r_AIRPRESSUREDROP,  /* 43: Pa */
    double* r_SHF,  /* 44: - */
    double* r_CONDENSEDWATER,  /* 45: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* r_FLUIDSUPERHEATING,  /* 48: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 49: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* r_FLUIDFLOWRATE,  /* 51: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 52: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 53: Pa */
    double* r_NOMINALCAPACITY,  /* 54: W */
    double* r_MAXCAPACITY,  /* 55: W (design) */
    double* r_LENGTH,  /* 56: m */
    double* r_HEIGHT,  /* 57: m */
    double* r_NROWS,  /* 58: - */
    double* notWritten59,  /* 59: not written */
    double* r_NCIRCUITS,  /* 60: - */
    double* r_PRIMARYSURFACE,  /* 61: m2 */
    double* r_SECONDARYSURFACE,  /* 62: m2 */
    double* r_VOLUME,  /* 63: l */
    double* r_WEIGHT,  /* 64: kg */
    double* r_AIRPRESSURE,  /* 65: Pa */
    double* r_HEADERPRESSUREDROP,  /* 66: Pa */
    double* r_AIRMASSFLOWRATE,  /* 67: kg/s */
    double* r_FLUIDMASSFLOWRATE,  /* 68: kg/s (fluids), kg/h (refrigerants) */
    double* r_INLETWATERONAIR,  /* 69: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 70: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 71: - */
    double* r_INLETVAPORFRACTION,  /* 72: - */
    int notRead73,  /* 73: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 74:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 75:  */
    double* r_FLUIDVISCOSITY,  /* 76:  */
    double* r_FLUIDCONDUCTIVITY,  /* 77:  */
    double propsTemperature,  /* 78: degC */
    double propsHumidity,  /* 79: fraction */
    double* userSpecificHeat,  /* 80: J/(kg K) */
    double* userDensity,  /* 81: kg/m3 */
    double* userViscosity,  /* 82: Pa s */
    double* userConductivity  /* 83: W/(m K) */);

COILCALC_API int NewCoilVerify_FlowRateKnown(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int notUsedTubes,  /* 13: unused tubes */
    char* headerText,  /* 14: receives the header text (>= 500 bytes) */
    double airPressure,  /* 15: Pa */
    double foulingFactor,  /* 16: m2 K/W */
    double safetyFactor,  /* 17: fraction of surface kept in reserve */
    double notRead18,  /* 18: not read */
    double airFlowRate,  /* 19: m3/s at the properties state */
    double airInletTemperature,  /* 20: degC */
    double airInletHumidity,  /* 21: fraction */
    double airOutletTemperature,  /* 22: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 23: degC */
    double fluidOutletTemperature,  /* 24: degC */
    double fluidSuperheating,  /* 25: K */
    double fluidSubcooling,  /* 26: K */
    double tEvaporationOrCondensation,  /* 27: degC */
    double fluidFlowRate,  /* 28: m3/s (0 = unknown) */
    double tCondensation,  /* 29: degC (evaporator liquid line) */
    double capacity,  /* 30: W (0 = match the surface) */
    double length,  /* 31: mm */
    double height,  /* 32: mm */
    double nRows,  /* 33: rows */
    double nCircuits,  /* 34: circuits */
    int headerConfiguration,  /* 35: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 36: fraction */
    double* r_AIRFLOWRATE,  /* 37: m3/s */
    double* r_AIRVELOCITY,  /* 38: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 39: degC */
    double* r_AIRINLETHUMIDITY,  /* 40: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 41: degC */
    double* r_AIROUTLETHUMIDITY,  /* 42: fraction */
    double* r_AIRPRESSUREDROP,  /* 43: Pa */
    double* r_SHF,  /* 44: - */
    double* r_CONDENSEDWATER,  /* 45: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 46: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 47: degC */
    double* r_FLUIDSUPERHEATING,  /* 48: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 49: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 50: degC */
    double* r_FLUIDFLOWRATE,  /* 51: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 52: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 53: Pa */
    double* r_NOMINALCAPACITY,  /* 54: W */
    double* r_MAXCAPACITY,  /* 55: W (design) */
    double* r_LENGTH,  /* 56: m */
    double* r_HEIGHT,  /* 57: m */
    double* r_NROWS,  /* 58: - */
    double* notWritten59,  /* 59: not written */
    double* r_NCIRCUITS,  /* 60: - */
    double* r_PRIMARYSURFACE,  /* 61: m2 */
    double* r_SECONDARYSURFACE,  /* 62: m2 */
    double* r_VOLUME,  /* 63: l */
    double* r_WEIGHT,  /* 64: kg */
    double* r_AIRPRESSURE,  /* 65: Pa */
    double* r_HEADERPRESSUREDROP,  /* 66: Pa */
    double* r_AIRMASSFLOWRATE,  /* 67: kg/s */
    double* r_FLUIDMASSFLOWRATE,  /* 68: kg/s (fluids), kg/h (refrigerants) */
    double* r_INLETWATERONAIR,  /* 69: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 70: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 71: - */
    double* r_INLETVAPORFRACTION,  /* 72: - */
    int notRead73,  /* 73: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 74:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 75:  */
    double* r_FLUIDVISCOSITY,  /* 76:  */
    double* r_FLUIDCONDUCTIVITY,  /* 77:  */
    double propsTemperature,  /* 78: degC */
    double propsHumidity,  /* 79: fraction */
    double* userSpecificHeat,  /* 80: J/(kg K) */
    double* userDensity,  /* 81: kg/m3 */
    double* userViscosity,  /* 82: Pa s */
    double* userConductivity  /* 83: W/(m K) */);

COILCALC_API int CoilProject(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int circuitsType,  /* 13: circuit type (GetX) */
    int notUsedTubes,  /* 14: not read */
    char* headerText,  /* 15: receives the header text (>= 500 bytes) */
    double maxAllowFluidPressureDrop,  /* 16: Pa */
    double airPressure,  /* 17: Pa */
    double foulingFactor,  /* 18: m2 K/W */
    double safetyFactor,  /* 19: fraction */
    double* safetyFactorOut,  /* 20: receives safetyFactor */
    double airFlowRate,  /* 21: m3/s at the properties state */
    double airInletTemperature,  /* 22: degC */
    double airInletHumidity,  /* 23: fraction */
    double airOutletTemperature,  /* 24: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 25: degC */
    double fluidOutletTemperature,  /* 26: degC */
    double fluidSuperheating,  /* 27: K */
    double fluidSubcooling,  /* 28: K */
    double tEvaporationOrCondensation,  /* 29: degC */
    double fluidFlowRate,  /* 30: m3/s (0 = unknown) */
    double tCondensation,  /* 31: degC (evaporator liquid line) */
    double capacity,  /* 32: W (0 = design by air outlet temperature) */
    double length,  /* 33: mm */
    double height,  /* 34: mm */
    double* nRows,  /* 35: in: 0 = search; out: rows */
    double* nCircuits,  /* 36: in: 0 = search; out: circuits */
    int headerConfiguration,  /* 37: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 38: fraction */
    double* r_AIRFLOWRATE,  /* 39: m3/s */
    double* r_AIRVELOCITY,  /* 40: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 41: degC */
    double* r_AIRINLETHUMIDITY,  /* 42: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 43: degC */
    double* r_AIROUTLETHUMIDITY,  /* 44: fraction */
    double* r_AIRPRESSUREDROP,  /* 45: Pa */
    double* r_SHF,  /* 46: - */
    double* r_CONDENSEDWATER,  /* 47: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 48: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 49: degC */
    double* r_FLUIDSUPERHEATING,  /* 50: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 51: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 52: degC */
    double* r_FLUIDFLOWRATE,  /* 53: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 54: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 55: Pa */
    double* r_NOMINALCAPACITY,  /* 56: W */
    double* r_MAXCAPACITY,  /* 57: W (design) */
    double* r_LENGTH,  /* 58: m */
    double* r_HEIGHT,  /* 59: m */
    double* r_NROWS,  /* 60: - */
    double* passedOn61,  /* 61: not written */
    double* r_NCIRCUITS,  /* 62: - */
    double* r_PRIMARYSURFACE,  /* 63: m2 */
    double* r_SECONDARYSURFACE,  /* 64: m2 */
    double* r_VOLUME,  /* 65: l */
    double* r_WEIGHT,  /* 66: kg */
    double* r_AIRPRESSURE,  /* 67: Pa */
    double* r_INLETWATERONAIR,  /* 68: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 69: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 70: - */
    double* r_INLETVAPORFRACTION,  /* 71: - */
    int notRead72,  /* 72: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 73:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 74:  */
    double* r_FLUIDVISCOSITY,  /* 75:  */
    double* r_FLUIDCONDUCTIVITY,  /* 76:  */
    double minCapacity,  /* 77: W (not used by the design) */
    double maxCapacity,  /* 78: W (not used by the design) */
    double propsTemperature,  /* 79: degC */
    double propsHumidity,  /* 80: fraction */
    double* userSpecificHeat,  /* 81: J/(kg K) */
    double* userDensity,  /* 82: kg/m3 */
    double* userViscosity,  /* 83: Pa s */
    double* userConductivity  /* 84: W/(m K) */);

COILCALC_API int NewCoilProject(
    int mode,  /* 1: 1 heating fluid, 2 cooling fluid, 3 condenser, 4 evaporator */
    int geometry,  /* 2: geometry index */
    int tubesType,  /* 3: tube type */
    int finSpacing,  /* 4: fin-spacing code (21 = freeFinSpacing) */
    double freeFinSpacing,  /* 5: mm */
    int finType,  /* 6: fin type */
    int turboFins,  /* 7: 0/1 */
    int fluid,  /* 8: heat carrier 1..12 (modes 1, 2) or refrigerant 1..29 (modes 3, 4) */
    double fluidSpecification,  /* 9: concentration % or grade */
    int headerValue1,  /* 10: fluid coils: header material (1 copper); refrigerant: vapour header size (-1/10 automatic) */
    int headerValue2,  /* 11: header size index (-1 automatic) */
    int keepAirOutlet,  /* 12: 1: one evaluation at airOutletTemperature */
    int circuitsType,  /* 13: circuit type (GetX) */
    int notUsedTubes,  /* 14: not read */
    char* headerText,  /* 15: receives the header text (>= 500 bytes) */
    double maxAllowFluidPressureDrop,  /* 16: Pa */
    double airPressure,  /* 17: Pa */
    double foulingFactor,  /* 18: m2 K/W */
    double safetyFactor,  /* 19: fraction */
    double* safetyFactorOut,  /* 20: receives safetyFactor */
    double airFlowRate,  /* 21: m3/s at the properties state */
    double airInletTemperature,  /* 22: degC */
    double airInletHumidity,  /* 23: fraction */
    double airOutletTemperature,  /* 24: degC (design target or keepAirOutlet) */
    double fluidInletTemperature,  /* 25: degC */
    double fluidOutletTemperature,  /* 26: degC */
    double fluidSuperheating,  /* 27: K */
    double fluidSubcooling,  /* 28: K */
    double tEvaporationOrCondensation,  /* 29: degC */
    double fluidFlowRate,  /* 30: m3/s (0 = unknown) */
    double tCondensation,  /* 31: degC (evaporator liquid line) */
    double capacity,  /* 32: W (0 = design by air outlet temperature) */
    double length,  /* 33: mm */
    double height,  /* 34: mm */
    double* nRows,  /* 35: in: 0 = search; out: rows */
    double* nCircuits,  /* 36: in: 0 = search; out: circuits */
    int headerConfiguration,  /* 37: 0 L, 1 T, 2 1/3 */
    double percentualDehumidification,  /* 38: fraction */
    double* r_AIRFLOWRATE,  /* 39: m3/s */
    double* r_AIRVELOCITY,  /* 40: m/s */
    double* r_AIRINLETTEMPERATURE,  /* 41: degC */
    double* r_AIRINLETHUMIDITY,  /* 42: fraction */
    double* r_AIROUTLETTEMPERATURE,  /* 43: degC */
    double* r_AIROUTLETHUMIDITY,  /* 44: fraction */
    double* r_AIRPRESSUREDROP,  /* 45: Pa */
    double* r_SHF,  /* 46: - */
    double* r_CONDENSEDWATER,  /* 47: kg/s */
    double* r_FLUIDINLETTEMPERATURE,  /* 48: degC */
    double* r_FLUIDOUTLETTEMPERATURE,  /* 49: degC */
    double* r_FLUIDSUPERHEATING,  /* 50: degC (vapour side) */
    double* r_FLUIDSUBCOOLING,  /* 51: degC (liquid side) */
    double* r_TEVAPORATIONORCONDENSATION,  /* 52: degC */
    double* r_FLUIDFLOWRATE,  /* 53: m3/s (fluids), kg/s (refrigerants) */
    double* r_FLUIDVELOCITY,  /* 54: m/s */
    double* r_FLUIDPRESSUREDROP,  /* 55: Pa */
    double* r_NOMINALCAPACITY,  /* 56: W */
    double* r_MAXCAPACITY,  /* 57: W (design) */
    double* r_LENGTH,  /* 58: m */
    double* r_HEIGHT,  /* 59: m */
    double* r_NROWS,  /* 60: - */
    double* passedOn61,  /* 61: not written */
    double* r_NCIRCUITS,  /* 62: - */
    double* r_PRIMARYSURFACE,  /* 63: m2 */
    double* r_SECONDARYSURFACE,  /* 64: m2 */
    double* r_VOLUME,  /* 65: l */
    double* r_WEIGHT,  /* 66: kg */
    double* r_AIRPRESSURE,  /* 67: Pa */
    double* r_INLETWATERONAIR,  /* 68: kg/kg */
    double* r_OUTLETWATERONAIR,  /* 69: kg/kg */
    double* r_REYNOLDSNUMBER,  /* 70: - */
    double* r_INLETVAPORFRACTION,  /* 71: - */
    int notRead72,  /* 72: not read */
    double* r_FLUIDSPECIFICHEAT,  /* 73:  */
    double* r_FLUIDSPECIFICWEIGHT,  /* 74:  */
    double* r_FLUIDVISCOSITY,  /* 75:  */
    double* r_FLUIDCONDUCTIVITY,  /* 76:  */
    double propsTemperature,  /* 77: degC */
    double propsHumidity,  /* 78: fraction */
    double* userSpecificHeat,  /* 79: J/(kg K) */
    double* userDensity,  /* 80: kg/m3 */
    double* userViscosity,  /* 81: Pa s */
    double* userConductivity  /* 82: W/(m K) */);

/* ---- circuit checks, ranks, diameter text ----------------------------------------------- */

/* 0 when circuits can be circuited from rows x tubesPerRow with the connection factor of
 * GetX (1, 2 even and 3, 4 odd tubes per circuit), else -1; *usedTubes always written. */
COILCALC_API int CheckCCC(int mode, int fluid, double rows, double circuits, double connection, double tubesPerRow,
                          int allowFiveSeven, double* usedTubes);
/* The same check with the heat-recovery table. */
COILCALC_API int CheckCCCRecovery(int mode, double rows, double circuits, double connection, double tubesPerRow,
                                  int allowFiveSeven, double* usedTubes);
/* 24, the largest row count of the design search. */
COILCALC_API int MaxRank(void);
/* 1 for the row counts the design search tries (1-6, 8, 10, 12, 16, 20, 24), else 0. */
COILCALC_API int SimpleRank(int rows);
/* Writes value (mm) with at most two decimals into buffer (>= 32 bytes), "." as point, and
 * returns 1; a value that is not a finite number below 1e15 in size has no text: the buffer
 * receives an empty text and the result is 0. */
COILCALC_API int FormatDiameter(char* buffer, double value);

#ifdef __cplusplus
}  /* extern "C" */

/* ---- availability records (C++ types) ------------------------------------------------- */

/* One availability condition: holds 1 when it holds; status 300 when it holds, else 100. */
class COILCALC_API AvailabilityElement {
 public:
  AvailabilityElement();
  unsigned char holds = 0;
  int status = 0;
};

/* 18 conditions, six per production line (line n, condition k at (n - 1) * 6 + k - 1).
 * The pointers start null; the record owns its elements and deletes those set. */
class COILCALC_API Availability {
 public:
  Availability();
  ~Availability();
  Availability(const Availability&) = delete;
  Availability& operator=(const Availability&) = delete;
  AvailabilityElement* elements[18] = {};
};

extern "C" {
#endif

#ifdef __cplusplus
}
#endif

/* The coil price export. */
#include "CoilCalcPrice.h"

#endif /* COILCALC_H */
#include "CoilCalcEntry.h"
