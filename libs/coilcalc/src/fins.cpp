// Fin, coating and spacing data.
#include <cmath>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

// Thickness is in millimetres, since GetFinPatternFactors divides it by 1000, and coating holds a
// kind from 0 to 5, the range GetCoatingData accepts.
struct FinRow { int type; double thickness; int coating; int density; double conductivity; };
const FinRow kFins[] = {
    {1, 0.10, 0, 2660, 236},  {2, 0.11, 0, 2660, 236},  {3, 0.12, 0, 2660, 236},  {4, 0.15, 0, 2660, 236},
    {5, 0.18, 0, 2660, 236},  {6, 0.10, 2, 2660, 236},  {7, 0.12, 2, 2660, 236},  {8, 0.15, 2, 2660, 236},
    {9, 0.10, 1, 2660, 236},  {10, 0.10, 0, 8960, 401}, {11, 0.10, 3, 2660, 236}, {21, 0.12, 0, 2660, 236},
    {22, 0.15, 0, 2660, 236}, {23, 0.18, 0, 2660, 236}, {24, 0.20, 0, 2660, 236}, {25, 0.23, 0, 2660, 236},
    {26, 0.25, 0, 2660, 236}, {27, 0.12, 2, 2660, 236}, {28, 0.20, 2, 2660, 236}, {29, 0.10, 0, 2660, 236},
    {30, 0.15, 2, 2660, 236}, {31, 0.11, 4, 2660, 236}, {32, 0.15, 0, 2680, 138}, {33, 0.15, 1, 2660, 236},
    {38, 0.12, 1, 2660, 236}, {39, 0.12, 1, 2660, 236}, {40, 0.20, 1, 2660, 236}, {41, 0.25, 1, 2660, 236},
    {42, 0.25, 2, 2660, 236}, {43, 0.25, 0, 2680, 138}, {44, 0.25, 5, 7850, 73}};

// Searches linearly because the type codes have gaps (11 jumps to 21, 33 to 38) and so cannot
// serve as indexes. An unknown type still gets usable density and conductivity, but its thickness
// is 0.
FinRow FindFin(int type) {
  for (const auto& r : kFins)
    if (r.type == type) return r;
  return FinRow{type, 0.0, 0, 2660, 236};
}

// For these geometries GetCoatingData ignores the mode and keeps its default factors.
bool DefaultCoatingGroup(int g) {
  return g == 1 || g == 2 || g == 4 || g == 9 || (g >= 23 && g <= 30) || (g >= 51 && g <= 55) ||
         (g >= 60 && g <= 63);
}

}  // namespace

void GetFinMaterialData(int finType, int& coatingKind, int& finDensity, double& finConductivity) {
  const FinRow r = FindFin(finType);
  coatingKind = r.coating;
  finDensity = r.density;
  finConductivity = r.conductivity;
}

double GetFinThickness(int finType) { return FindFin(finType).thickness; }

double GetFinSpacing(int finSpacing, double freeFinSpacing) {
  // Indexed directly by code, so order matters: the last two entries, 16 and 17, break the
  // ascending run. Slot 0 is padding.
  static const double pitches[18] = {0, 1.6, 1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0, 3.2, 3.6, 4.0, 4.2, 5.0, 5.5, 6.0, 1.4, 3.8};
  // Code 21 is outside the table and passes the caller's own spacing through unchecked.
  if (finSpacing == 21) return freeFinSpacing;
  if (finSpacing >= 1 && finSpacing <= 17) return pitches[finSpacing];
  return 0.0;
}

void GetWaveData(int geometryKind, double& count, double& amplitude, double& waveLength) {
  static const double rows[5][3] = {{0, 0, 0}, {5, 0.882, 20}, {9, 0.744, 28}, {7, 1.24, 26}, {11, 0.48, 29}};
  // Any kind outside 0 to 4 falls back to the all-zero row, which GetFinPatternFactors treats as a
  // fin without waves.
  const int k = (geometryKind >= 0 && geometryKind <= 4) ? geometryKind : 0;
  count = rows[k][0];
  amplitude = rows[k][1];
  waveLength = rows[k][2];
}

void GetFinPatternFactors(int geometryKind, double rowPitch, int finType, int finSpacing, double freeFinSpacing,
                          double& finThickness, double& finPitch, double& wavyHeatTransferFactor,
                          double& wavyLengthRatio, double& wavyExponentTerm) {
  const double t = GetFinThickness(finType);
  const double s = GetFinSpacing(finSpacing, freeFinSpacing);
  // The row pitch arrives in metres, while the wave and fin tables are in millimetres.
  const double a = rowPitch * 1000.0;
  double nw, aw, lambda;
  GetWaveData(geometryKind, nw, aw, lambda);
  // Slope angle in degrees; kind 2 gives atan(8 * 0.744 / 28), about 12. The zero test avoids
  // dividing by the wavelength of the all-zero row, for which F becomes 1, both ratios 1 and the
  // exponent term 0.
  const double thetaD = lambda != 0.0 ? std::atan((nw - 1.0) * aw / lambda) * 180.0 / 3.14159265359 : 0.0;
  const double theta = thetaD * 0.017453292519944444;
  const double S = std::sin(theta);
  const double k1 = 0.3 * S + 1.0 + 0.2 * S * S;
  const double k2 = std::pow(nw + 1.0, 0.05);
  const double F = k1 * k2;
  const double e = aw / (s - t);
  wavyHeatTransferFactor = std::pow(F, e);
  // Swaps one wavelength of the row pitch for its longer path along the slope, lambda /
  // cos(theta).
  wavyLengthRatio = (a - lambda + lambda / std::cos(theta)) / a;
  wavyExponentTerm = std::pow(std::pow(F, e), nw) - 1.0;
  finThickness = t / 1000.0;
  finPitch = s / 1000.0;
}

void GetCoatingData(int geometry, int coatingKind, int turboFins, double airFlowRate, double finPitch, int mode,
                    double& coatingThickness, double& coatingDensity, double& coatingConductivity,
                    double& turboFactor, double& wavyExponentFactor, double& wetFactorCoating,
                    double& finEfficiencyCoating) {
  static const double rows[6][4] = {{0, 1000, 0.16, 0},     {0.000005, 1000, 1, 1}, {0.00001, 1000, 1, 0},
                                    {0.000008, 7310, 6, 0}, {0.000005, 1000, 1, 0.9}, {0, 7874, 17, 0}};
  // A kind outside 0 to 5 leaves these four outputs untouched, so the caller must set them
  // beforehand.
  if (coatingKind >= 0 && coatingKind <= 5) {
    coatingThickness = rows[coatingKind][0];
    coatingDensity = rows[coatingKind][1];
    coatingConductivity = rows[coatingKind][2];
    wetFactorCoating = rows[coatingKind][3];
  }
  wavyExponentFactor = 0.2;
  finEfficiencyCoating = 1.0;
  if (!DefaultCoatingGroup(geometry)) {
    if (mode == 1) wavyExponentFactor = 0.055;
    else if (mode == 3) { wavyExponentFactor = -0.09; finEfficiencyCoating = 1.15; }
    else if (mode == 4) { wavyExponentFactor = 0.2; finEfficiencyCoating = 1.15; }
  }
  if (turboFins != 0) {
    // Spacing above 2 mm, from a pitch in metres. A pitch of 0.0025 with an air flow of 1.5 gives
    // f = 0.5 and g = 0.667 / 2 + 1 = 1.33.
    const double f = finPitch * 1000.0 - 2.0;
    const double g = (f + airFlowRate != 0.0) ? 0.6666666666666666 / (f + airFlowRate) + 1.0 : -1.0;
    // Above 2.5 growth turns logarithmic, joining smoothly because log(1) is 0, and is capped at
    // 4. A negative g, including the -1 set for a zero divisor, also yields 4.
    if (g >= 0.0 && g <= 2.5) turboFactor = g;
    else if (g > 2.5) turboFactor = std::fmin(std::log(g - 2.5 + 1.0) + 2.5, 4.0);
    else turboFactor = 4.0;
    // Must come after the mode selection, as it overrides that exponent; finEfficiencyCoating
    // keeps the mode's value.
    wavyExponentFactor = 1.67;
  } else {
    turboFactor = 1.0;
  }
}

// Returns 0 when either the geometry or the material lookup fails. The thickness code counts
// hundredths, so 15 means 0.15.
double GetFinPackMass(int priceGeometry, int tubeCount, int rowCount, int thicknessCode, int finMaterial) {
  int found = 0;
  const PriceGeometry g = GetPriceGeometryData(priceGeometry, found);
  if (!found) return 0.0;
  const double density = GetFinDensity(finMaterial, found);
  if (!found) return 0.0;
  return tubeCount * g.tubeStep * (rowCount * g.rowPitch) * thicknessCode / 100.0 * density / 1000000.0;
}

// Rounds a / b up in tenths, returned as an integer: 7 / 4 gives 17.5, hence 18.
int CeilTenths(int a, int b) {
  const double v = std::ceil(static_cast<double>(a) / static_cast<double>(b) * 10.0);
  // Written as a negated range test so that NaN from 0 / 0 also fails it and returns 0, as
  // infinities do; casting such values to int would be undefined.
  if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
  return static_cast<int>(v);
}

}  // namespace coilcalc
