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

/* Test hooks. failAfter >= 0: that many further allocations succeed, then every one fails;
 * failAfter < 0: allocations never fail (the default). */
COILCALC_API void CoilCalcTestSetAllocFailure(int failAfter);
/* Replaces the monotonic millisecond clock of the time limit; NULL restores the steady clock. */
COILCALC_API void CoilCalcTestSetClock(double (*clockMilliseconds)(void));

/* ---- version -------------------------------------------------------------------------- */

/* Stores a new buffer holding "1.3.68" (zero-filled to 500 bytes) at *text and returns text;
 * returns NULL and leaves *text untouched when no buffer can be obtained. */
COILCALC_API char** Version(char** text);

/* ---- heat-carrier fluids -------------------------------------------------------------- */

/* Properties of heat carrier `fluid` (1 water, 2 ethylene glycol, 3 propylene glycol,
 * 4 Pekasol 50, 5 Pekasol L, 6 Glykosol, 7 Tyfoxit, 8 Tyfoxit F, 9 Hycool, 10 user-defined,
 * 11 ethanol, 12 Kilfrost) at temperature t (degC). specification: concentration in %
 * (2-6, 11, 12) or grade 0..4 (7-9). Outputs: density kg/m3, specific heat J/(kg K),
 * conductivity W/(m K), viscosity Pa s, freezing point degC, Prandtl number.
 * user*: in for fluid 10 (must not be NULL then), else out (copies) when not NULL.
 * An unknown fluid leaves outputs 1-5 untouched. Always returns 0.0. */
COILCALC_API double FHCProperties(int fluid, double specification, double t, double* density,
                                  double* specificHeat, double* conductivity, double* viscosity,
                                  double* freezingPoint, double* prandtl, double* userSpecificHeat,
                                  double* userDensity, double* userViscosity, double* userConductivity);

/* Display name of a heat carrier in a new text buffer ("Water", "Etylen Glycol  30%", ...);
 * empty text for an unknown fluid or grade; NULL when no buffer can be obtained. */
COILCALC_API char* GetFluidName(int fluid, double specification);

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
 * geometry outside 1..4. Text outputs receive new buffers (caller frees them). */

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

#ifdef __cplusplus
}
#endif

#endif /* COILCALC_H */
