// Internal C++ interface of the coil library. Not installed; the tests use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CoilCalc.h"

namespace coilcalc {

constexpr double kPi = 3.14159265359;  // the library's own value of pi where its tables use it
constexpr int kTextBufferSize = 500;

// ---- text buffers -------------------------------------------------------------------------
// A new 500-byte zeroed buffer from the library's task allocator, or nullptr.
char* NewTextBuffer();
// A new buffer holding text (truncated to 499 bytes), or nullptr.
char* NewTextBuffer(std::string_view text);

// ---- numbers ------------------------------------------------------------------------------
double CelsiusToKelvin(double t);
double MulDiv(double a, double b, double c);
double RoundDecimals(double x, int n);
double RoundTenDecimals(double x);
int RoundHalfEven(double x);
int FloorInt(double x);
int IsNaN(double x);
// Fixed notation with six decimals, trailing zeros and point removed; "." whatever the locale.
std::string FormatNumber(double x);
// Appends value left-padded with '0' to width digits to the text at target.
void ZeroPaddedNumber(char* target, int value, int width);
// Locale-independent reading of a whole decimal number in text; false when not a number.
bool ParseNumber(std::string_view text, double& value);

// ---- time limit ---------------------------------------------------------------------------
void StartTimeLimit(int slot, double milliseconds);
bool TimeLimitExpired(int slot);
int TimeLimitReached(int slot);
double* GetTimeLimitSlot(int slot);
double ClockMilliseconds();

// Arms slot 1 for the lifetime of the guard and disarms it on exit.
class TimeLimitGuard {
 public:
  explicit TimeLimitGuard(double milliseconds) { StartTimeLimit(1, milliseconds); }
  ~TimeLimitGuard() { StartTimeLimit(1, 0); }
  TimeLimitGuard(const TimeLimitGuard&) = delete;
  TimeLimitGuard& operator=(const TimeLimitGuard&) = delete;
};

// ---- test hooks: the test library's C hooks reach these; the shipped library exports none
// failAfter >= 0: that many further allocations succeed, then every one fails; < 0: never.
void SetAllocFailureAfter(int failAfter);
// Replaces the millisecond clock of the time limit; nullptr restores the steady clock.
void SetClockSource(double (*clockMilliseconds)(void));

// ---- final check of an export -------------------------------------------------------------
// Notes the caller's values of the result variables; Apply sets every result the call wrote
// as a non-finite number to 0 and turns a success (0 or 1001) with such a result into 1002.
class ResultWatch {
 public:
  void Watch(double* p);
  int Apply(int code);

 private:
  struct Cell {
    double* p;
    std::uint64_t before;
  };
  std::vector<Cell> cells_;
};

// ---- tube data ----------------------------------------------------------------------------
struct TubeData {
  double wall = 0;            // m
  double innerDiameter = 0;   // m
  double grooveTopWidth = 0;  // mm
  double grooveBottomWidth = 0;
  double flankTerm = 0;       // mm
  double perimeter = 0;       // mm
  double flowArea = 0;        // mm2
  double hydraulicDiameter = 0;  // mm
  double roughness = 0;       // mm
  double density = 0;         // kg/m3
  double conductivity = 0;    // W/(m K)
};
double GetTubeWall(int tubeType, int geometry);
int GetGrooveKind(int tubeType);
int GetTubeData(double outsideDiameter, int geometry, int tubeType, TubeData& out);

// ---- price data tables --------------------------------------------------------------------
struct PriceItem {
  int item = 0;
  double density = 0;   // kg/dm3
  double diameter = 0;  // mm
  double thickness = 0; // mm
};
PriceItem GetPriceItemData(int item, int& found);
int PriceItemCount();
struct PriceGeometry {
  double tubeDiameter = 0, tubeStep = 0, rowPitch = 0, bendArticle = 0, bendArticle2 = 0, stepCopy = 0,
         widthValue = 0, bendRadius = 0, ringWireRadius = 0;
  int classValue = 0;
  double unit1 = 0, unit2 = 0, labourConstA = 0, labourConstB = 0, labourConstC = 0, labourConstD = 0;
  int lineTubes = 0, lineRows = 0, lineLength = 0;
  double labourConstE = 0, labourConstF = 0, labourConstG = 0, nominalTubeDiameter = 0;
  int pressDivisor = 0;
};
PriceGeometry GetPriceGeometryData(int geometry, int& found);
double GetFinDensity(int finMaterial, int& found);

// ---- heat carriers ------------------------------------------------------------------------
char* FluidNameBuffer(int fluid, double fluidSpecification);

// ---- refrigerants -------------------------------------------------------------------------
struct RefrigerantProps {
  double liquidDensity = 0, liquidSpecificHeat = 0, liquidConductivity = 0, liquidViscosity = 0;
  double vapourDensity = 0, vapourSpecificHeat = 0, vapourConductivity = 0, vapourViscosity = 0;
  double latentHeat = 0, surfaceTension = 0, liquidEnthalpy = 0, liquidEnthalpyAtTL = 0;
  double pressureSlope = 0, glide = 0, liquidPrandtl = 0, vapourPrandtl = 0;
};
double GetFluidProperties(int refrigerant, double tLiquid, double tSaturation, int oilType, double oilFraction,
                          double* liquidDensity, double* liquidSpecificHeat, double* liquidConductivity,
                          double* liquidViscosity, double* vapourDensity, double* vapourSpecificHeat,
                          double* vapourConductivity, double* vapourViscosity, double* latentHeat,
                          double* surfaceTension, double* liquidEnthalpy, double* liquidEnthalpyAtTL,
                          double* pressureSlope, double* glide, double* liquidPrandtl, double* vapourPrandtl);
void GetFluidProperties(int refrigerant, double tLiquid, double tSaturation, RefrigerantProps& p);
double RefrigerantSaturation(double t, int refrigerant);
double StoredSaturationFit(double t, int refrigerant);
char* RefrigerantNameBuffer(int refrigerant);
// 0 defined by the reference sets, 1 fitted to the tables, 2 reused from another refrigerant,
// 3 a reference fit refitted to the tables (it lay more than 5 % off them).
int RefrigerantFitOrigin(int refrigerant, int output);
int RefrigerantFitTerms(int refrigerant, int output);
// The argument range (degC: T, D = T - glide or TL as the output is evaluated) where a fit
// holds within 5 % of its table (the glide within 0.5 K); false for an unknown index or output.
bool RefrigerantFitRange(int refrigerant, int output, double& lo, double& hi);
// True when every property a refrigerant coil needs at saturation temperature t and liquid
// temperature tLiquid lies where its fit holds; `withSlope`: the slope of the saturation
// pressure too (condensers). A coil outside it is refused with kRefrigerantOutOfRange.
bool RefrigerantPropertiesHold(int refrigerant, double tLiquid, double t, bool withSlope);
constexpr int kRefrigerantOutOfRange = 1044;
const char* RefrigerantNameText(int refrigerant);

// ---- geometry -----------------------------------------------------------------------------
struct GeometryData {
  double tubeOutsideDiameter = 0;  // m
  double tubeStep = 0;             // m
  double rowPitch = 0;             // m
  double geometryKind = 0;
  double inLine = 0;
};
void GetGeometryData(int geometry, double& tubeOutsideDiameter, double& tubeStep, double& rowPitch,
                     double& geometryKind, double& inLine);
GeometryData GetGeometryData(int geometry);
char GeometryCodeLetter(int geometry);  // 0 for an unknown geometry
struct HeaderData {
  double outsideDiameter = 0, wallThickness = 0, insideDiameter = 0, density = 0;
  int chosenIndex = 0;
  std::string sizeName;
};
void GetHeaderData(int mode, int geometry, int sizeIndex, int circuits, int material, double tubeSize,
                   int sizeInMetres, double ownTubeWall, int upsizeHeader, double& outsideDiameter,
                   double& wallThickness, double& insideDiameter, char* sizeName, double& density,
                   int& chosenIndex);
HeaderData GetHeaderData(int mode, int geometry, int sizeIndex, int circuits, int material, double tubeSize,
                         int sizeInMetres, double ownTubeWall, int upsizeHeader);
int GetAutoHeaderIndex(int mode, int geometry, int circuits, double tubeSize, double sizeInMetres);
void GetTypeFactors(int headerConfiguration, double& bendShare, double& bendAngle);
double GetPipeMass(int item, double length);
double AddFivePercent(double x);

// ---- fins ---------------------------------------------------------------------------------
void GetFinMaterialData(int finType, int& coatingKind, int& finDensity, double& finConductivity);
double GetFinThickness(int finType);
double GetFinSpacing(int finSpacing, double freeFinSpacing);
void GetFinPatternFactors(int geometryKind, double rowPitch, int finType, int finSpacing, double freeFinSpacing,
                          double& finThickness, double& finPitch, double& wavyHeatTransferFactor,
                          double& wavyLengthRatio, double& wavyExponentTerm);
void GetCoatingData(int geometry, int coatingKind, int turboFins, double airFlowRate, double finPitch, int mode,
                    double& coatingThickness, double& coatingDensity, double& coatingConductivity,
                    double& turboFactor, double& wavyExponentFactor, double& wetFactorCoating,
                    double& finEfficiencyCoating);
double GetFinPackMass(int priceGeometry, int tubeCount, int rowCount, int thicknessCode, int finMaterial);
int CeilTenths(int a, int b);
// Wave table row of a geometry kind (count, amplitude mm, wave length mm).
void GetWaveData(int geometryKind, double& count, double& amplitude, double& waveLength);

// ---- external dimensions: the standard worker; out receives outputs 1..21 and the tube step (m).
int AdjustedRowCount(double tubesForRow, double nRows);
int CalcExternalDimensions(int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
                           double fluidInletTemperature, double length, double tubesForRow, double nRows,
                           double nCircuits, int standardHeader, double* out);

// ---- coil codes ---------------------------------------------------------------------------
// The fields of a coil code, read by one reader for every consumer. Fields with the
// standard widths sit at the fixed positions of the code; wider fields are found by
// their separators.
struct CoilCodeFields {
  char geometryLetter = 0;
  std::string tubeGauge, tubeMaterial, finGauge, finMaterial;
  std::string tubesPerRow, rows, length, finSpacing, circuits, tubes;
  char kind = 0;            // 'W', 'C', 'E' or whatever stands in the kind position
  std::string header;       // everything after ".R "
  std::string tubeField;    // the five characters gauge.material (positions 2..6 of a standard code)
  bool standardWidths = false;
};
// False when the code does not have the layout of the writer.
bool ReadCoilCode(std::string_view code, CoilCodeFields& fields);

}  // namespace coilcalc
