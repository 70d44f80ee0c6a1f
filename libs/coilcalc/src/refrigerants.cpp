// Refrigerants: saturated liquid and vapour properties, the catalogue and the saturation
// pressure.
#include <cmath>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

// Selects the formula in Evaluate. The two kDiff values are computed like kPoly and kRational;
// they differ only in GetFluidProperties, where output 9 then has output 11 subtracted from it.
enum Family : unsigned char {
  kZero, kPoly, kExpPoly, kRational, kExpRational, kSqrtPoly, kKelvinExp, kSurfacePower, kReducedSeries,
  kDiffPoly, kDiffRational
};

// One fitted curve. count matters to the polynomial families only; the others read fixed positions
// of c. scale is not applied by kPoly, kDiffPoly or kSurfacePower.
struct RefrigerantFit {
  Family family;
  unsigned char atD;  // evaluated at D = T - glide
  unsigned char count;
  double scale;
  double c[11];
  // Evaluate does not check this range and will extrapolate. RefrigerantPropertiesHold is the
  // check, and it compares against the fit's own argument, which is D for the liquid side.
  double lo, hi;  // the argument range where the fit holds (tools/coilfit)
};

struct RefrigerantSet {
  // Indexed by output number, so out[1] belongs to o1. Output 12 has no evaluation of its own
  // slot: it is fit 11 taken at the liquid temperature.
  RefrigerantFit out[15];
};

#include "refrigerant_sets.inc"

// Every liquid-side fit (outputs 1 to 4 and 11) is a function of the liquid's own temperature
// (tools/coilfit): the saturated liquid of a blend lies one glide below its dew temperature, so
// those fits take D = T - glide for every set, also for the sets whose map marks them at T
// (R404A, R407C and R410A); with no glide D is T. Evaluated at T, the saturated liquid of
// R407C at a 5 degC dew point was the liquid at 5 degC instead of at its -1,2 degC bubble point
// (8,8 kJ/kg more), and an evaporator's refrigerant flow came out about 5 % low.
bool LiquidSide(int output) { return (output >= 1 && output <= 4) || output == 11; }
// The conditional binds more loosely than ||, so this reads (atD or liquid side) ? d : t.
// RefrigerantPropertiesHold uses the same function, which keeps its range check in step with the
// evaluation.
double ArgumentOf(const RefrigerantFit& f, int output, double t, double d) {
  return f.atD || LiquidSide(output) ? d : t;
}

// Horner's scheme with the constant term first. For c = {1, 2, 3} and x = 2, v runs 3, 8, 17,
// which is 1 + 2*2 + 3*4. With n = 0 the result is 0.
double Poly(const double* c, int n, double x) {
  double v = 0;
  for (int i = n - 1; i >= 0; --i) v = v * x + c[i];
  return v;
}

// Uses six coefficients: c[0] to c[2] above the line and c[3] to c[5] below it. The constant 1
// below the line is implied and not stored.
double Rational(const double* c, double t) {
  return (c[0] + c[1] * t + c[2] * t * t) / (1.0 + c[3] * t + c[4] * t * t + c[5] * t * t * t);
}

// Value of one fit at x (T, D or TL in degC).
double Evaluate(const RefrigerantFit& f, double x) {
  // Only the last three families use k. A different offset would shift their values, since it
  // enters each of those formulas directly.
  const double k = x + 273.16;
  switch (f.family) {
    case kZero: return 0.0;
    case kPoly: case kDiffPoly: return Poly(f.c, f.count, x);
    case kExpPoly: return f.scale * std::exp(Poly(f.c, f.count, x));
    case kRational: case kDiffRational: return f.scale * Rational(f.c, x);
    case kExpRational: return f.scale * std::exp(Rational(f.c, x));
    case kSqrtPoly: return f.scale * std::sqrt(Poly(f.c, f.count, x));
    case kKelvinExp: return f.scale * std::exp(f.c[0] / k + f.c[1] + f.c[2] * k + f.c[3] * k * k);
    // The base has to be non-negative: for k above c[1] a fractional exponent gives NaN.
    case kSurfacePower: return f.c[0] * std::pow(1.0 - k / f.c[1], f.c[2]);
    case kReducedSeries: {
      // tau falls to 0 when k reaches c[0]. Beyond that the fractional powers of a negative number
      // are NaN, so the argument must stay at or below that point.
      const double tau = 1.0 - k / f.c[0];
      return f.scale * (f.c[1] + f.c[2] * std::pow(tau, 1.0 / 9.0) + f.c[3] * std::pow(tau, 2.0 / 9.0) +
                        f.c[4] * std::pow(tau, 1.0 / 3.0) + f.c[5] * std::pow(tau, 2.0 / 3.0));
    }
  }
  return 0.0;
}

const char* const kNames[30] = {"",      "R718",  "R717",  "R744",  "R22",   "R123",  "R134a", "R152a",
                                "R404A", "R407C", "R410A", "R507A", "R290",  "R600A", "R1270", "",
                                "R448A", "R449A", "407F",  "R1233zd(E)", "R32", "R455A", "R452A", "R245fa",
                                "R513A", "R1234ze(E)", "R417A", "R454A", "R454B", "R454C"};

// There is no interpolation, so the result moves in steps. With the R717 table, which starts at
// -59, t = -10.5 rounds up to -10 and reads index 49, 290.71. The clamps keep the index inside the
// table whatever finite degree is asked for.
double Step(const double* table, int first, int last, double t) {
  // the value of the smallest whole degree not below t
  int deg = static_cast<int>(std::ceil(t));
  if (deg < first) deg = first;
  if (deg > last) deg = last;
  return table[deg - first];
}

// One value per whole degree from -59 to 59, hence 119 entries. The first and last degree are
// passed to Step separately and must match the table.
const double kR717[119] = {
    23.37, 24.93, 26.58, 28.32, 30.15, 32.07, 34.1, 36.24, 38.48, 40.84, 43.31, 45.91, 48.64, 51.5, 54.49,
    57.63, 60.91, 64.35, 67.94, 71.69, 75.62, 79.71, 83.99, 88.45, 93.1, 97.95, 103, 108.26, 113.73, 119.43,
    125.35, 131.51, 137.92, 144.57, 151.47, 158.64, 166.08, 173.79, 181.79, 190.08, 198.67, 207.56, 216.77,
    226.3, 236.17, 246.37, 256.91, 267.82, 279.08, 290.71, 302.73, 315.13, 327.93, 341.14, 354.76, 368.8,
    383.27, 398.19, 413.56, 429.38, 445.68, 462.46, 479.72, 497.48, 515.75, 534.53, 553.85, 573.7, 594.09,
    615.05, 636.57, 658.66, 681.35, 704.63, 728.52, 753.03, 778.17, 803.95, 830.38, 857.48, 885.24, 913.69,
    942.83, 972.68, 1003.2, 1034.5, 1066.6, 1099.3, 1132.9, 1167.2, 1202.3, 1238.2, 1274.9, 1312.4, 1350.8,
    1390, 1430, 1470.9, 1512.7, 1555.4, 1599, 1643.5, 1689, 1735.3, 1782.7, 1831, 1880.2, 1930.5, 1981.8,
    2034, 2087.3, 2141.7, 2197.1, 2253.6, 2311.1, 2369.8, 2429.5, 2490.4, 2552.4};
// Whole degrees from -55 to 29, 85 entries.
const double kR744[85] = {
    553.97, 578.05, 602.91, 628.57, 655.04, 682.34, 710.49, 739.49, 769.37, 800.15, 831.84, 864.45, 898,
    932.52, 968.01, 1004.5, 1042, 1080.5, 1120.1, 1160.7, 1202.4, 1245.2, 1289.1, 1334.2, 1380.4, 1427.8,
    1476.3, 1526.1, 1577, 1629.3, 1682.7, 1737.5, 1793.5, 1850.9, 1909.6, 1969.6, 2031, 2093.8, 2158.1,
    2223.7, 2290.8, 2359.3, 2429.4, 2501, 2574, 2648.7, 2724.9, 2802.7, 2882.1, 2963.2, 3045.9, 3130.3,
    3216.4, 3304.2, 3393.8, 3485.1, 3578.3, 3673.3, 3770.1, 3868.8, 3969.5, 4072, 4176.5, 4283.1, 4391.6,
    4502.2, 4614.9, 4729.7, 4846.6, 4965.8, 5087.1, 5210.8, 5336.8, 5465.1, 5595.8, 5729.1, 5864.8, 6003.1,
    6144, 6287.7, 6434.2, 6583.7, 6736.1, 6891.8, 7050.9};
// Whole degrees from -49 to 69, 119 entries.
const double kR290[119] = {
    74, 77.56, 81.25, 85.08, 89.05, 93.16, 97.42, 101.83, 106.4, 111.12, 116, 121.05, 126.27, 131.66, 137.23,
    142.97, 148.9, 155.02, 161.33, 167.83, 174.54, 181.44, 188.56, 195.89, 203.43, 211.19, 219.18, 227.39,
    235.84, 244.52, 253.44, 262.61, 272.03, 281.7, 291.62, 301.81, 312.27, 323, 334, 345.28, 356.85, 368.7,
    380.85, 393.29, 406.04, 419.09, 432.45, 446.13, 460.13, 474.46, 489.11, 504.1, 519.43, 535.1, 551.12,
    567.49, 584.22, 601.31, 618.77, 636.6, 654.81, 673.4, 692.38, 711.75, 731.51, 751.68, 772.25, 793.24,
    814.64, 836.46, 858.71, 881.39, 904.51, 928.07, 952.07, 976.53, 1001.4, 1026.8, 1052.7, 1079, 1105.8,
    1133.1, 1160.8, 1189.1, 1217.9, 1247.2, 1276.9, 1307.2, 1338.1, 1369.4, 1401.3, 1433.7, 1466.7, 1500.2,
    1534.3, 1569, 1604.2, 1640, 1676.3, 1713.3, 1750.9, 1789, 1827.8, 1867.2, 1907.2, 1947.8, 1989.1, 2031,
    2073.5, 2116.8, 2160.6, 2205.2, 2250.4, 2296.3, 2343, 2390.3, 2438.3, 2487.1, 2536.5};

// 5th-degree polynomials in kPa by index (rows 5 and 22 replaced below by refits).
const double kSat5[30][6] = {
    {}, {}, {}, {},
    {498.025564155165, 16.2031308740892, 0.198385750016791, 0.00103323746498226, 1.55073771518158e-6, -6.24762384408217e-10},
    {28.8851375885366, 1.84901515638826, 0.0151736517642438, 0.00044533298118031, -5.53327917042132e-7, 3.00676788273855e-9},
    {292.751978484549, 10.6161146293192, 0.1481556296795, 0.00089845898990225, 1.55201672624522e-6, 5.82415528282804e-9},
    {263.980959283744, 9.48422329426706, 0.131442090460229, 0.000805659623519542, 1.52316130766786e-6, 9.77966985969361e-10},
    {604.396693262654, 19.1842250922334, 0.227484437181827, 0.00115483119657424, 2.76499799316868e-6, 1.37138081102615e-8},
    {461.166102666503, 16.106299220816, 0.214370517112521, 0.00127006557269958, 3.30537000353125e-6, 9.53995008121905e-9},
    {796.956168728939, 25.3250704276181, 0.303162206318259, 0.00159332296314219, 4.31132059930957e-6, 2.10486717767045e-8},
    {628.912082344358, 19.7486933818701, 0.231627631979872, 0.00116388915898365, 2.82688254223541e-6, 1.45368785152256e-8},
    {}, {}, {},
    {315.8030575550378, 10.711870501651788, 0.13838358735054068, 0.0007680682233016261, 1.1402554118534393e-6, 5.824389105601208e-9},
    {515.6506432604415, 17.542300736124215, 0.22807159507580668, 0.0012644969276830596, 1.7546349482188155e-6, 4.0765396868108605e-8},
    {515.6506432604415, 17.542300736124215, 0.22807159507580668, 0.0012644969276830596, 1.7546349482188155e-6, 4.0765396868108605e-8},
    {522.0948322348506, 18.022976737983765, 0.23814399301674363, 0.0013446371007155432, 1.8699599032184322e-6, 4.092922331428476e-8},
    {47.85795588039492, 2.1199080001015407, 0.03752198252691197, 0.0003171883351077409, 1.0260288141874962e-6, -1.324262574589364e-9},
    {812.9992886097477, 26.054030625309494, 0.3172766077595212, 0.001651596137169244, 2.312838140453144e-6, 3.641771436267774e-8},
    {484.11479083811423, 16.28825895762706, 0.21058050703223993, 0.0011706032562807213, 1.744227168701514e-6, 4.585902095403833e-8},
    {739.9473611901752, 23.69713358109696, 0.2889611536546031, 0.0014951756458106754, 1.815018702294758e-6, 5.169822766642225e-8},
    {52.92172487561084, 2.4236031751738993, 0.044718750413609246, 0.00040035840473653266, 1.421551226360057e-6, -2.1076573787730794e-9},
    {324.8070154434114, 11.265919605641239, 0.14901767982271497, 0.000851040766774041, 1.3565608487711792e-6, 5.74866424360721e-9},
    {216.53795606089196, 7.975111310235563, 0.11342549351680405, 0.0007160129056889295, 1.337518390260121e-6, 1.5817364382459443e-9},
    {406.65750315104106, 14.19006274387426, 0.188513119246042, 0.0010612887149867689, 1.368612766505059e-6, 2.1471709965538136e-8},
    {}, {}, {}};

// Rows for refrigerants 27, 28 and 29 in that order. These give 1000 times the unit of kSat5,
// which RefrigerantSaturation divides out.
const double kSat6[3][7] = {
    {546476.406931896, 18139.3003861005, 230.265142072094, 1.2658420009052, 0.0017807437840105, 1.95394847378738e-5, 3.84765801084846e-7},
    {729299.276238628, 23381.1632183021, 284.733938259757, 1.48918260111964, 0.00235388639713818, 2.20027189976046e-5, 3.1638578770754e-7},
    {453536.114951573, 15276.4266142397, 197.379202272612, 1.11381172950928, 0.00174640046028429, 1.45340607886624e-5, 2.84546854406945e-7}};

// Coefficients for the logarithm of the pressure, used below 220; kWaterHigh takes over from 220
// on. Large terms of opposite sign nearly cancel in the sum, so shortening the digits would spoil
// the result.
const double kWaterLow[13] = {-15048.8609906686, 1204.81349358312, -43.9477140127754, 0.965986386584942,
                              -0.0142502078922339, 0.000148644144151985, -1.12426715926843e-6,
                              6.21292382318022e-9, -2.48987862890975e-11, 7.05760591150271e-14,
                              -1.34317008636626e-16, 1.5411412026366e-19, -8.06284500894456e-23};
const double kWaterHigh[13] = {1162224.1630258, -51026.0294405969, 1025.00004918215, -12.4570682883537,
                               0.102012209055947, -0.000593011563329442, 2.5091987708862e-6,
                               -7.78654140524361e-9, 1.75877216007561e-11, -2.81993102421522e-14,
                               3.04646241093696e-17, -1.9910974821163e-20, 5.95378397180395e-24};

}  // namespace

// The steps depend on each other: the glide gives D, the loop fills outputs 1 to 8, 10, 11 and 13,
// and outputs 9, 15 and 16 are then built from those. The return value is 0.0 in every case, also
// for an unknown refrigerant, so it says nothing about success.
double GetFluidProperties(int refrigerant, double tLiquid, double t, int /*oilType*/, double /*oilFraction*/,
                          double* o1, double* o2, double* o3, double* o4, double* o5, double* o6, double* o7,
                          double* o8, double* o9, double* o10, double* o11, double* o12, double* o13,
                          double* o14, double* o15, double* o16) {
  double scratch[17] = {};
  double* out[17] = {nullptr, o1, o2, o3, o4, o5, o6, o7, o8, o9, o10, o11, o12, o13, o14, o15, o16};
  // Outputs the caller does not want are pointed at scratch, because later steps read them back.
  // Output 9 may need output 11, and outputs 15 and 16 need three others each.
  for (int i = 1; i <= 16; ++i)
    if (!out[i]) out[i] = &scratch[i];
  // For a number outside 1 to 29, outputs 1 to 14 keep what the caller put there, and outputs 15
  // and 16 are computed from those values.
  if (refrigerant >= 1 && refrigerant <= 29) {
    const RefrigerantSet& s = kRefrigerantSets[refrigerant - 1];
    // The glide is evaluated at t itself, since D is not known until the glide is.
    const double glide = Evaluate(s.out[14], t);
    *out[14] = glide;
    const double d = t - glide;
    auto at = [&](int o) { return ArgumentOf(s.out[o], o, t, d); };
    // Outputs 9, 12 and 14 are left out: 14 is already set, 12 needs tLiquid as its argument, and
    // 9 may need output 11 from this loop.
    for (int o : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13}) *out[o] = Evaluate(s.out[o], at(o));
    *out[12] = Evaluate(s.out[11], tLiquid);
    const RefrigerantFit& lat = s.out[9];
    // For the kDiff families the fit gives latent heat plus liquid enthalpy. The two parts are
    // taken at different temperatures: the fit at t, the liquid enthalpy at D.
    if (lat.family == kDiffPoly || lat.family == kDiffRational) *out[9] = Evaluate(lat, t) - *out[11];
    else *out[9] = Evaluate(lat, t);
  }
  *out[15] = MulDiv(*out[2], *out[4], *out[3]);
  *out[16] = MulDiv(*out[6], *out[8], *out[7]);
  return 0.0;
}

// Hands the fields over in the order o1 to o16, so a field moved in this list would silently
// receive another property. The 1 and 0.0 are the oil arguments, which the called overload
// ignores.
void GetFluidProperties(int refrigerant, double tLiquid, double t, RefrigerantProps& p) {
  GetFluidProperties(refrigerant, tLiquid, t, 1, 0.0, &p.liquidDensity, &p.liquidSpecificHeat,
                     &p.liquidConductivity, &p.liquidViscosity, &p.vapourDensity, &p.vapourSpecificHeat,
                     &p.vapourConductivity, &p.vapourViscosity, &p.latentHeat, &p.surfaceTension,
                     &p.liquidEnthalpy, &p.liquidEnthalpyAtTL, &p.pressureSlope, &p.glide, &p.liquidPrandtl,
                     &p.vapourPrandtl);
}

double RefrigerantSaturation(double t, int refrigerant) {
  switch (refrigerant) {
    case 1: {
      const double* c = t < 220.0 ? kWaterLow : kWaterHigh;
      return std::exp(Poly(c, 13, t));
    }
    case 2:
      // A straight line continues the table downwards. It meets the first entry: 21.89 at -60 plus
      // one step of 1.48 is 23.37, the value at -59. Refrigerants 3 and 12 are built the same way.
      if (t <= -60.0) return 21.89 + 1.48 * (t + 60.0);
      if (t <= 59.0) return Step(kR717, -59, 59, t);
      // The upper line also joins the table: 2615.6 at 60 less 63.2 is 2552.4, the last entry.
      // Above 59 the pressure therefore changes smoothly instead of by whole degrees.
      return 2615.6 + 63.2 * (t - 60.0);
    case 3:
      if (t <= -56.0) return 530.65 + 23.32 * (t + 56.0);
      if (t <= 29.0) return Step(kR744, -55, 29, t);
      return 7213.7 + 162.8 * (t - 30.0);
    case 12:
      if (t <= -50.0) return 70.57 + 3.43 * (t + 50.0);
      if (t <= 69.0) return Step(kR290, -49, 69, t);
      return 2586.8 + 50.3 * (t - 70.0);
    // Refits to the reference tables: the stored fits of R123 and R452A lie far off
    // their tables; R600A and R1270 had no fit at all.
    case 5: return Poly(kSaturationFit5, 6, t);
    case 13: return Poly(kSaturationFit13, 6, t);
    case 14: return Poly(kSaturationFit14, 6, t);
    case 22: return Poly(kSaturationFit22, 6, t);
    // Number 28 uses row 1. At t = 0 only the constant term is left, 729299.28, which gives about
    // 729.3 after the division.
    case 27: case 28: case 29: return Poly(kSat6[refrigerant - 27], 7, t) / 1000.0;
    default:
      // Rows written as {} are all zero, so a zero constant term marks a row without a fit. The
      // range test comes first and keeps the index inside the table.
      if (refrigerant >= 4 && refrigerant <= 26 && kSat5[refrigerant][0] != 0.0)
        return Poly(kSat5[refrigerant], 6, t);
      return 0.0;
  }
}

// The stored 5th-degree fit of an index, as given (for comparisons).
double StoredSaturationFit(double t, int refrigerant) {
  // Skips the refits that RefrigerantSaturation uses, so the two functions differ for 5 and 22.
  // Numbers 12 to 14 give 0 here because their rows are empty.
  if (refrigerant >= 4 && refrigerant <= 26) return Poly(kSat5[refrigerant], 6, t);
  return 0.0;
}

// Returns static text that must not be freed. An unknown number gives an empty text, never null.
const char* RefrigerantNameText(int refrigerant) {
  return (refrigerant >= 1 && refrigerant <= 29) ? kNames[refrigerant] : "";
}

// Makes a new buffer that passes to the caller, unlike RefrigerantNameText. Its allocation can
// fail, as SetPriceError allows for with the same function.
char* RefrigerantNameBuffer(int refrigerant) { return NewTextBuffer(RefrigerantNameText(refrigerant)); }

}  // namespace coilcalc

extern "C" {

double GLD(int refrigerant, double tLiquid, double t, int oilType, double oilFraction, double* glide) {
  double values[16] = {};
  // The old glide is loaded first because an unknown refrigerant leaves output 14 untouched. The
  // caller's value then comes back unchanged instead of turning into 0.
  if (glide) values[13] = *glide;
  const double r = coilcalc::GetFluidProperties(
      refrigerant, tLiquid, t, oilType, oilFraction, &values[0], &values[1], &values[2], &values[3], &values[4],
      &values[5], &values[6], &values[7], &values[8], &values[9], &values[10], &values[11], &values[12],
      &values[13], &values[14], &values[15]);
  if (glide) *glide = values[13];
  return r;
}

char* GetRefrigerantName(int refrigerant) { return coilcalc::RefrigerantNameBuffer(refrigerant); }

}  // extern "C"

namespace coilcalc {

// 0 is the answer for arguments out of range. Output 0 is accepted here and in
// RefrigerantFitTerms, but not in RefrigerantFitRange.
int RefrigerantFitOrigin(int refrigerant, int output) {
  if (refrigerant < 1 || refrigerant > 29 || output < 0 || output > 14) return 0;
  return kFitOrigin[refrigerant - 1][output];
}

// Output 12 is refused because it has no range of its own: it is fit 11 at another temperature, so
// ask for 11. When false is returned, lo and hi are not written.
bool RefrigerantFitRange(int refrigerant, int output, double& lo, double& hi) {
  if (refrigerant < 1 || refrigerant > 29 || output < 1 || output > 14 || output == 12) return false;
  const RefrigerantFit& f = kRefrigerantSets[refrigerant - 1].out[output];
  lo = f.lo;
  hi = f.hi;
  return true;
}

// Tells whether GetFluidProperties would stay inside the fitted ranges for these temperatures. It
// repeats that function's choice of arguments, so a change to one has to be made in the other as
// well.
bool RefrigerantPropertiesHold(int refrigerant, double tLiquid, double t, bool withSlope) {
  if (refrigerant < 1 || refrigerant > 29 || !std::isfinite(t) || !std::isfinite(tLiquid)) return false;
  const RefrigerantSet& s = kRefrigerantSets[refrigerant - 1];
  // Both ends of the range count as inside. A NaN argument fails both comparisons and is reported
  // as outside.
  auto within = [](const RefrigerantFit& f, double x) { return x >= f.lo && x <= f.hi; };
  // Tested before the loop because D is derived from this fit. Outside its range, D and every
  // check made with it would mean nothing.
  if (!within(s.out[14], t)) return false;
  const double d = t - Evaluate(s.out[14], t);
  for (int o : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
    // Output 13 is the pressure slope. A caller that does not use it can pass false and is then
    // not limited by that fit's range.
    if (o == 13 && !withSlope) continue;
    if (!within(s.out[o], ArgumentOf(s.out[o], o, t, d))) return false;
  }
  // the liquid enthalpy at the liquid temperature is output 11's fit at TL
  return within(s.out[11], tLiquid);
}

// Gives the stored count, which is the number of coefficients for the polynomial families.
// Arguments out of range give 0.
int RefrigerantFitTerms(int refrigerant, int output) {
  if (refrigerant < 1 || refrigerant > 29 || output < 0 || output > 14) return 0;
  return kRefrigerantSets[refrigerant - 1].out[output].count;
}

}  // namespace coilcalc
