// Internal interface of the coil model, its correlations and the solvers.
#pragma once

#include <string>

namespace coilcalc {

// ---- moist air ------------------------------------------------------------------------------
double AirDrySpecificHeat(double t);
double AirVapourSpecificHeat(double t);
double SaturationPressure(double t);                              // Pa
double HumidityRatio(double t, double relativeHumidity, double p);  // kg/kg dry air, 1000 when saturated above p
double AirDensity(double t, double x, double p);
double AirEnthalpy(double t, double x);                           // J/kg dry air
double AirConductivity(double t);
double AirViscosity(double t);
double RelativeHumidityFromRatio(double x, double t, double p);

// ---- air side ---------------------------------------------------------------------------------
double WavyFinLengthRatio(int kind, double rowPitch);
double FinnedSurfaceArea(double tubeStep, double rowPitch, double collar, double finThickness, double finPitch,
                         double tubesPerRow, double rows, double length, int kind);
double WavyFinFrictionFactor(int kind, double rowPitch0, double coatedFin, double finPitch, double turboFactor,
                             double wavyExponentFactor);
double AirSidePressureDrop(int mode, double ce, double mu, double w, double coatedFin, double coatedTube,
                           double tubeStep, double rowPitch, double finPitch, double rho, int arrangement,
                           double nRows, double surfaceFactor, int kind, double cs, double turboFactor,
                           double wavyExponentFactor);
struct AirSideInput {
  double collar, coatingThickness, finThickness, finPitch, tubeStep, rowPitch, effectiveRows, nRows, faceVelocity;
  double rho, mu, k, ce, enhancement, wavyLengthRatio, finConductivity, coatingConductivity;
  double multiplier;  // fin-efficiency multiplier M
  int inLine;
};
double AirSideResistance(const AirSideInput& in);

// ---- tube side --------------------------------------------------------------------------------
double TubeFrictionFactor(double re, double d, double roughness);
double TubeSideResistance(double mu, double cp, double k, double re, double d, double length, double grooveBase,
                          double grooveTip, double tubeConductivity, double flankLength, double perimeter,
                          double surfaceRatio, int useNusselt, double h);
double TwoPhaseFrictionIntegral(double muL, double muV, double rhoL, double rhoV, double g);
double HeaderPressureDrop(int mode, double v, double di, double rho, double mu, double headerLength,
                          double branchVelocity, double zeta, int chosenIndex);

struct CondenserInput {
  double ta, tb, tv, tl, tc, glide;
  double rhoL, cpL, kL, muL, rhoV, cpV, kV, muV, latent, slope;
  double d, nCircuits, tubeArea, roughness, duty, tubesPerCircuit, length, tubeConductivity;
  double grooveBase, grooveTip, flankLength, perimeter, fouling, surfaceRatio, ra, rw;
};
struct CondenserResult {
  double massFlow = 0, vapourFlow = 0, liquidFlow = 0, vapourVelocity = 0, liquidVelocity = 0, reynolds = 0;
  double area1 = 0, area2 = 0, area3 = 0, requiredSurface = 0, overallCoefficient = 0, meanDifference = 0;
  double tubeDrop = 0, shift1 = 0, shift2 = 0, shift3 = 0;
};
CondenserResult CondenserZoneModel(const CondenserInput& in);

// ---- wet coil and mean temperature difference --------------------------------------------------
struct WetProfile {
  double frost = 0, xout = 0, xmid = 0, outletHumidity = 0;
};
WetProfile WetCoilHumidityProfile(int mode, int pass, double tin, double tout, double tfA, double tfB, double tsat,
                                  double share1, double share2, double surfaceRatio, double p, double xin,
                                  double xsOut, double xsMean, double percentualDehumidification, double psOut);
double MeanTemperatureDifference(int mode, double a, double b, double c, double d, int inLine, double rows,
                                 double tubesPerCircuit);

// ---- coil model ---------------------------------------------------------------------------------
struct CoilModelInput {
  int mode = 1, pass = 0;
  // Search trials need only duty, surfaces, coefficients and flows: the air pressure drop,
  // the fluid-coil tube drop, headers and weight are left out (the final trial is evaluated
  // in full with the same inputs).
  bool searchOnly = false;
  double firstPassShare = 0, superheatShare = 0, saturationShift = 0;
  double airPressure = 101325, airInletTemperature = 0, airInletHumidity = 0, airOutletTemperature = 0;
  double propsTemperature = 0, propsHumidity = 0, airFlowRate = 0, percentualDehumidification = 1;
  double fluidSideInlet = 0, fluidSideOutlet = 0, saturationTemperature = 0;
  double rhoL = 0, cpL = 0, kL = 0, muL = 0, rhoV = 0, cpV = 0, kV = 0, muV = 0;
  double latentHeat = 0, saturationSlope = 0, glide = 0, liquidEnthalpyAtSaturation = 0,
         liquidEnthalpyAtLiquidLine = 0, surfaceTension = 0, foulingFactor = 0;
  int geometry = 0, geometryKind = 0, inLine = 0;
  double nRows = 0, effectiveRows = 0, nCircuits = 0, tubesPerCircuit = 0, tubeCount = 0, tubesPerRow = 0;
  double length = 0, coilHeight = 0, coilDepth = 0, casingHeight = 0, tubeStep = 0, rowPitch = 0,
         surfaceFactor = 1, collarDiameter = 0;
  double wallThickness = 0, innerDiameter = 0, innerPerimeter = 0, innerArea = 0, hydraulicDiameter = 0,
         roughness = 0, grooveBaseWidth = 0, grooveTipWidth = 0, grooveFlankLength = 0, tubeConductivity = 0,
         tubeDensity = 0, tubeEndAllowance = 0.03;
  double finPitch = 0, finThickness = 0, finConductivity = 0, finDensity = 0, wavyLengthRatio = 1,
         enhancement = 1, turboFactor = 1, wavyExponentFactor = 0.2;
  double coatingThickness = 0, coatingConductivity = 0, coatingDensity = 0, wetFactorCoating = 0,
         finEfficiencyCoating = 1;
  int headerIndex1 = -1, headerIndex2 = -1, headerMaterial = 0;
  double bendShare = 0, bendAngle = 90, casingDensity = 7850;
};

struct CoilModelResult {
  double secondarySurface = 0, primarySurface = 0, airFlowRate = 0, airMassFlowRate = 0, nominalCapacity = 0;
  double totalDuty = 0, frostDuty = 0;
  double condensedWater = 0, shf = 0, airOutletHumidity = 0, inletWaterOnAir = 0, outletWaterOnAir = 0;
  double inletVaporFraction = 0, fluidFlowRate = 0, fluidVolumeFlow = 0, fluidVelocity = 0, reynoldsNumber = 0;
  double airPressureDrop = 0, fluidPressureDrop = 0, headerDrop1 = 0, headerDrop2 = 0;
  double overallCoefficient = 0, meanTemperatureDifference = 0, requiredSurface = 0;
  double superheatShare = 0, saturationShift = 0;
  double header1Outer = 0, header1Inner = 0, header2Outer = 0, header2Inner = 0;
  double weight = 0;
  double airSideHeat = 0;  // dry-air mass flow x enthalpy change, W (for checks)
  std::string headerText;
};

double EvaluateCoil(const CoilModelInput& in, CoilModelResult& out);
double CoilInternalVolume(int mode, int geometry, double collarDiameter, double wallThickness, double tubesPerRow,
                          double length, double nCircuits, double tubesPerCircuit, double coilHeight,
                          double header1Outer, double tubeStep, double header1Inner, double header2Inner);

// ---- availability helpers ----------------------------------------------------------------------
double SurfaceMatchingFactor(double tubeStep, double rowPitch, double collar, double finThickness, double finPitch,
                             double tubesPerRow, double effectiveRows, double nRows, double length,
                             int geometryKind);
// The diameter text of FormatDiameter; false (and an empty text) when the value has none.
bool FormatDiameterText(double value, std::string& text);
std::string FormatDiameterText(double value);

// ---- coil-code field readers (price routine); all read through ReadCoilCode ------------------
char* CodeSubstring(const char* code, int position, int count);  // 100-byte heap text (free), or nullptr
int CodeIntAt(const char* code, int position, int count);          // -1 when not readable
char CodeCharAt(const char* code, int position);                   // 255 when not readable
char CodeKindLetter(const char* code);
int CodeTubeGauge(const char* code);
double CodeTubeWall(const char* code);
double CodeFinThickness(const char* code);
int CodeFinThicknessCode(const char* code);
int CodeTubesPerRow(const char* code);
int CodeRows(const char* code);
int CodeLength(const char* code);
double CodeFinSpacing(const char* code);
int CodeFinSpacingCode(const char* code);
int CodeCircuits(const char* code);
int CodeTubeCount(const char* code);
unsigned char CodeGeometry(const char* code);

}  // namespace coilcalc
