// Heat-carrier fluids: the catalogue, the property interface and the correlations.
#include <cmath>

#include "CoilCalcInternal.h"

namespace coilcalc {
namespace {

// Each correlation fills one of these and FHCProperties copies it out. Density, specific heat and
// conductivity are copied for every known fluid, but viscosity and freezing only when their flag
// is set, so a correlation that sets either value must raise its flag too.
struct Props {
  double density = 0, specificHeat = 0, conductivity = 0, viscosity = 0, freezing = 0;
  bool hasDensity = false, hasViscosity = false, hasFreezing = false;
};

// Horner's scheme: it starts at the highest coefficient and folds down, so c[0] is the constant
// term and n is the number of coefficients, not the degree. With c = {1, 2, 3} and x = 2 the
// running value goes 3, 8, 17.
double Poly(const double* c, int n, double x) {
  double v = 0;
  for (int i = n - 1; i >= 0; --i) v = v * x + c[i];
  return v;
}

// Takes t in degrees Celsius, and at t = 0 each polynomial reduces to its first coefficient. The
// specific heat fit is in kJ/(kg K) and is scaled to J.
void Water(double t, Props& p) {
  static const double rho[6] = {999.8414, 0.06318419, -0.007707984, 4.253974e-5, -1.57917e-7, 2.278746e-10};
  static const double cp[6] = {4.215142, -0.002557406, 5.779793e-5, -5.406659e-7, 2.654426e-9, -4.50626e-12};
  static const double k[6] = {0.569004, 0.001905411, -9.056695e-6, 1.561206e-8, -4.473509e-11, 7.428071e-14};
  static const double mu[6] = {7.467111, -0.03177015, 0.0002155488, -1.122178e-6, 3.572582e-9, -4.929361e-12};
  p.density = Poly(rho, 6, t);
  p.specificHeat = Poly(cp, 6, t) * 1000.0;
  p.conductivity = Poly(k, 6, t);
  // The fit gives the natural logarithm of the viscosity in micropascal seconds. At t = 0,
  // exp(7.467111) is about 1750, which becomes 0.00175 Pa s.
  p.viscosity = std::exp(Poly(mu, 6, t)) / 1000000.0;
  p.freezing = 0.0;
  p.hasViscosity = p.hasFreezing = true;
}

// Nine-term sum in c and T: 1, c, c2, T, T2, cT, c2T, cT2, c2T2.
double Nine(const double* a, double c, double t) {
  // c is the concentration in percent and t stays in Celsius. The coefficients are bound to this
  // term order; at c = 0 only a[0] + a[3] * t + a[4] * t * t remains.
  return a[0] + a[1] * c + a[2] * c * c + a[3] * t + a[4] * t * t + a[5] * c * t + a[6] * c * c * t +
         a[7] * c * t * t + a[8] * c * c * t * t;
}

// Ten-term viscosity sum: 1, c, 1/K, c2, c/K, 1/K2, c3, c2/K, c/K2, 1/K3.
double ViscositySum(const double* a, double c, double t) {
  // Here the temperature enters as the reciprocal of the absolute temperature, so callers pass
  // Celsius and must not convert first. The sum is a logarithm: callers take exp() and multiply by
  // density / 100000.
  const double ik = 1.0 / CelsiusToKelvin(t);
  return a[0] + a[1] * c + a[2] * ik + a[3] * c * c + a[4] * c * ik + a[5] * ik * ik + a[6] * c * c * c +
         a[7] * c * c * ik + a[8] * c * ik * ik + a[9] * ik * ik * ik;
}

// Shared by EthyleneGlycol and by Brine for fluid 6, so a change here moves both fluids.
const double kViscEG[10] = {0.5906602, -0.04557472, -2512.958, -0.0001715033, 33.70089,
                            43161.83, 9.317742e-7, 0.02809996, -3526.974, 1.257717e8};
const double kViscPekasol50[10] = {32.80728, -0.5559462, -15839.9, -0.001383366, 341.5343,
                                   32409.73, 6.8106e-6, 0.06354499, -46273.6, 4.397037e8};
const double kViscPekasolL[10] = {-9.504671, -0.02053372, 5780.894, -0.000274023, 11.75053,
                                  -2234739, -2.47443e-6, 0.1835294, 127.5036, 3.451363e8};

// The sums take concentration in percent and temperature in Celsius. The order inside matters,
// because the viscosity step multiplies by the density stored a few lines earlier.
void EthyleneGlycol(double t, double c, Props& p) {
  static const double rho[9] = {1000.4104, 1.8154971, -0.0042091734, -0.17968095, -0.0026076371,
                                -0.00308998, -1.162589e-6, 9.5996032e-6, -1.3949698e-7};
  static const double cp[9] = {4102.425, -15.79778, -0.043597278, 0.84425728, 0.0026863989,
                               0.072308035, -0.00021730629, -9.7469935e-5, 6.0083362e-7};
  static const double k[9] = {557.45702, -4.8233155, 0.018845744, 2.2081198, -0.010503981,
                              -0.035442716, 0.00017516001, 0.00020105709, -1.1243925e-6};
  p.density = Nine(rho, c, t);
  p.specificHeat = Nine(cp, c, t);
  // The conductivity fit is in mW/(m K): at c = 0 and t = 0 it gives 557.457, stored as 0.557 W/(m
  // K).
  p.conductivity = Nine(k, c, t) / 1000.0;
  // A quartic in concentration alone, so t has no influence on it. At 30 % the terms add up to
  // about -16.5 degrees.
  p.freezing = 2.30912698412699 - 1.03474155474156 * c + 0.0417996286121287 * c * c -
               0.00124158017908018 * c * c * c + 9.99058811558813e-6 * c * c * c * c;
  p.viscosity = std::exp(ViscositySum(kViscEG, c, t)) * p.density / 100000.0;
  p.hasViscosity = p.hasFreezing = true;
}

// Density, specific heat, conductivity and freezing point are continuous in c and use it exactly
// as given. Viscosity is known only at six concentrations and is interpolated between them.
void PropyleneGlycol(double t, double c, Props& p) {
  static const double rho[9] = {1003.4095, 1.2258309, -0.0050934479, -0.21582671, -0.0023630031,
                                -0.0047862504, -1.3649552e-5, -2.8447479e-6, 2.3337514e-7};
  static const double cp[9] = {4116.0486, -6.5625528, -0.13337955, 1.1615723, 0.0015608645,
                               0.047212557, 0.00012971966, -0.00012162297, 1.7856437e-6};
  static const double k[9] = {555.98648, -4.8624532, 0.014488933, 2.2644963, -0.010748135,
                              -0.039404212, 0.00015303737, 0.0001758848, -5.5178187e-7};
  // Row i belongs to a concentration of 10 * (i + 1) percent. The columns multiply 1/K, 1, K and K
  // squared in the exponent evaluated by V.
  static const double col[6][4] = {{12938.397, -101.30754, 0.30008449, -0.00030072501},
                                   {8854.2653, -58.761482, 0.15825182, -0.00014577118},
                                   {9324.2337, -57.042708, 0.13892781, -0.00011364932},
                                   {13958.473, -95.315208, 0.24702128, -0.00021632381},
                                   {13234.922, -88.494778, 0.22979971, -0.00020385961},
                                   {1019.1153, 45.394199, -0.24847341, 0.00035911182}};
  p.density = Nine(rho, c, t);
  p.specificHeat = Nine(cp, c, t);
  p.conductivity = Nine(k, c, t) / 1000.0;
  p.freezing = 7.04 - 1.4925 * c + 0.068208333 * c * c - 0.001775 * c * c * c + 1.3916667e-5 * c * c * c * c;
  const double K = CelsiusToKelvin(t);
  auto V = [&](int i) { return std::exp(col[i][0] / K + col[i][1] + col[i][2] * K + col[i][3] * K * K) * 0.00001; };
  // Outside 10..60 % the viscosity of the nearest band edge is used.
  const double cv = c < 10.0 ? 10.0 : (c > 60.0 ? 60.0 : c);
  // Linear interpolation inside the band that holds cv: 25 % falls in n = 2 and gives the midpoint
  // of V(1) and V(2). A value on a shared edge such as 20 % matches two bands, and both give V(1),
  // so the second pass changes nothing of substance. A NaN concentration matches no band, which
  // leaves hasViscosity false.
  for (int n = 1; n <= 5; ++n) {
    const double lo = 10.0 * n, hi = 10.0 * (n + 1);
    if (lo <= cv && cv <= hi) {
      const double vl = V(n - 1), vu = V(n);
      p.viscosity = vl + (vu - vl) / 10.0 * (cv - lo);
      p.hasViscosity = true;
    }
  }
  p.hasFreezing = true;
}

// Six-term sum: 1, c, T, c2, cT, T2.
double Six(const double* a, double c, double t) {
  // The order differs from Nine: T comes before c squared here, so coefficient tables cannot be
  // moved between the two functions.
  return a[0] + a[1] * c + a[2] * t + a[3] * c * c + a[4] * c * t + a[5] * t * t;
}

// Serves fluids 4, 5 and 6, which share the formulas and differ in their table rows, viscosity
// coefficients and freezing curve.
void Brine(int fluid, double t, double c, Props& p) {
  static const double rho[3][6] = {{999.7441, 3.121963, -0.2859701, -0.001440713, -0.000350007, 8.49084e-5},
                                   {1014.242, 1.057544, -0.316866, -0.005206062, -0.004689945, -0.001567246},
                                   {1005.674, 1.262288, -0.2338155, 0.0003537524, -0.004313932, -0.001636195}};
  static const double cp[3][6] = {{4.632714, -0.02596105, 0.001983307, 0.000109642, 8.21523e-6, 8.36107e-6},
                                  {4.212121, -0.006910401, -0.000487563, -0.000130742, 7.35977e-5, 7.70416e-9},
                                  {4.300538, -0.0208748, -0.0004425638, -1.746772e-5, 9.284068e-5, 3.103313e-6}};
  static const double k[3][6] = {{0.5883617, -0.00167534, 0.001618449, 6.40745e-6, -8.17701e-6, -1.74795e-6},
                                 {0.6172382, -0.006246772, 0.001286044, 2.96992e-5, -2.57468e-5, -1.10059e-7},
                                 {0.8321612, -0.01469629, 0.001182322, 0.0001245548, -2.584262e-5, -5.763003e-7}};
  // Maps fluids 4, 5 and 6 to rows 0, 1 and 2. The index is used directly, so the caller must pass
  // only these three numbers; the switch in FHCProperties ensures that.
  const int i = fluid - 4;
  p.density = Six(rho[i], c, t);
  p.specificHeat = Six(cp[i], c, t) * 1000.0;
  p.conductivity = Six(k[i], c, t);
  // Row 2 borrows the ethylene glycol coefficients. The sum is again a logarithm, and p.density
  // must already be set when the next line uses it.
  const double* L = i == 0 ? kViscPekasol50 : (i == 1 ? kViscPekasolL : kViscEG);
  p.viscosity = std::exp(ViscositySum(L, c, t)) * p.density / 100000.0;
  p.hasViscosity = true;
  if (i == 0) {
    // No published freezing point for this brine: -300 keeps a valid fluid clear of the
    // solvers' freezing check, as for the user-defined fluid.
    p.freezing = -300.0;
  } else if (i == 1) {
    // Quadratic in concentration: 40 % gives -0.347 - 3.598 - 18.106, about -22.1 degrees.
    p.freezing = -0.347 - 0.08995 * c - 0.011316 * c * c;
  } else {
    p.freezing = -2.33 - 0.1681 * c - 0.01065 * c * c;
  }
  p.hasFreezing = true;
}

// Both families share one table: rows 0 to 3 belong to fluid 7 and rows 4 to 8 to fluid 8. The
// columns are density, two for specific heat, two for conductivity, four for viscosity and last
// the freezing point.
void Tyfoxit(int fluid, double t, int g, Props& p) {
  static const double rows[9][10] = {
      {1.108, 0.0023, 3.5011, 0.0007, 0.517, 8.79453, -0.04419094, 0.0001987762, -2266.251, -10},
      {1.158, 0.0022, 3.2521, 0.0007, 0.485, -6.579453, 0.01115732, 2.518266e-5, 1970.678, -20},
      {1.208, 0.0022, 3.0321, 0.0007, 0.455, -36.82199, 0.1216936, -0.0003442062, 10273.81, -40},
      {1.248, 0.0029, 2.8899, 0.0006, 0.429, -21.30671, 0.06408751, -0.0001644396, 6079.919, -55},
      {1.27, 0.001, 2.93, 0.0011, 0.508, -15.35289, 0.04658938, -9.266649e-5, 4336.344, -20},
      {1.292, 0.001, 2.8, 0.0013, 0.485, -13.97144, 0.04132552, -7.857665e-5, 3967.874, -30},
      {1.344, 0.001, 2.68, 0.0011, 0.469, -20.25082, 0.06420994, -0.00015718, 5707.504, -40},
      {1.366, 0.001, 2.6, 0.00128, 0.443, -23.22971, 0.07500431, -0.0001828953, 6541.243, -50},
      {1.402, 0.001, 2.5, 0.0013, 0.434, -27.14321, 0.08869101, -0.000220953, 7641.529, -60}};
  // Highest grade of the family, counted from zero. It has to follow the table: adding a row for
  // fluid 7 also shifts the offset 4 used for fluid 8.
  const int maxGrade = fluid == 7 ? 3 : 4;
  if (g < 0) g = 0;
  if (g > maxGrade) g = maxGrade;  // grades outside the table take the nearest row
  // Fluid 8 with grade 2 reads row 6, whose freezing point is -40.
  const double* r = rows[(fluid == 7 ? 0 : 4) + g];
  // The slope of 0.0004 per degree is common to all grades. Row 2 at 20 degrees gives (1.208 -
  // 0.008) * 1000 = 1200 kg/m3.
  p.density = (r[0] - 0.0004 * t) * 1000.0;
  p.specificHeat = (r[1] * t + r[2]) * 1000.0;
  p.conductivity = r[3] * t + r[4];
  // This fit is a base-10 logarithm of mPa s, unlike the natural logarithms elsewhere. Row 0 at 0
  // degrees gives 8.79453 - 8.29673 = 0.498, so about 3.15 mPa s or 0.00315 Pa s.
  p.viscosity = std::pow(10.0, r[5] + r[6] * t + r[7] * t * t + r[8] / (t + 273.15)) / 1000.0;
  p.freezing = r[9];
  p.hasViscosity = p.hasFreezing = true;
}

// One row per grade, from 0 to 4, in the same order as the names in FluidNameBuffer. Grades
// outside the table take the nearest row.
void Hycool(double t, int g, Props& p) {
  static const double rows[5][9] = {{1202.2, 0.42918, 2.955, 0.001978, 0.5172, 524.75, 142.05, 0.0719, -20},
                                    {1257.5, 0.47535, 2.783, 0.00184, 0.498, 408.17, 123.15, 0.111, -30},
                                    {1304.5, 0.51229, 2.646, 0.00173, 0.4826, 498.13, 130.25, 0.0783, -40},
                                    {1328.7, 0.530754, 2.578, 0.001674, 0.475, 479.09, 126.55, 0.0899, -45},
                                    {1359.0, 0.5523, 2.498, 0.00161, 0.466, 581.12, 129.05, 0.0491, -50}};
  if (g < 0) g = 0;
  if (g > 4) g = 4;
  const double* r = rows[g];
  p.density = r[0] - r[1] * t;
  p.specificHeat = (0.0023 * t + r[2]) * 1000.0;
  p.conductivity = r[3] * t + r[4];
  // The result before the division is in mPa s: grade 0 at 0 degrees gives exp(524.75 / 142.05) *
  // 0.0719, about 2.89, stored as 0.00289 Pa s.
  p.viscosity = std::exp(r[5] / (t + r[6])) * r[7] / 1000.0;
  p.freezing = r[8];
  p.hasViscosity = p.hasFreezing = true;
}

// Polynomial in two centred variables. The term order is irregular (the a2 * b3 term at index 11
// comes before b3 at 12, and a3 * b2 sits at 14), so the sum must not be tidied up without
// rearranging every coefficient table.
double Eighteen(const double* c, double a, double b) {
  const double a2 = a * a, a3 = a2 * a, b2 = b * b, b3 = b2 * b, b4 = b3 * b, b5 = b4 * b;
  return c[0] + c[1] * a + c[2] * a2 + c[3] * a3 + c[4] * b + c[5] * a * b + c[6] * a2 * b + c[7] * a3 * b +
         c[8] * b2 + c[9] * a * b2 + c[10] * a2 * b2 + c[11] * a2 * b3 + c[12] * b3 + c[13] * a * b3 +
         c[14] * a3 * b2 + c[15] * b4 + c[16] * a * b4 + c[17] * b5;
}

// FHCProperties cuts the concentration to a whole percent before calling, so 29.9 is evaluated as
// 29.
void Ethanol(double t, double c, Props& p) {
  static const double rho[18] = {961.9, -0.5222, -0.003281, 1.569e-5, -1.433, -0.01989, 1.87e-4, -9.154e-7, -0.0226,
                                 2.281e-4, -8.581e-8, 4.056e-9, -1.69e-4, 8.594e-6, -9.607e-8, 1.291e-5, -1.59e-7,
                                 -8.318e-8};
  static const double cp[18] = {4204, 2.319, -0.03042, 6.86e-4, -21.02, 0.4927, -0.003072, -5.69e-5, -0.3714,
                                -0.002335, -1.96e-5, 7.461e-7, 0.01743, -2.969e-4, 1.901e-6, -6.292e-5, 5.353e-6,
                                -8.29e-6};
  static const double k[18] = {0.4067, 6.775e-4, 3.105e-7, -2e-8, -0.005008, -2.377e-5, -3.216e-8, 8.362e-11,
                               2.801e-5, 2.669e-7, -3.606e-9, 1.552e-11, -2.009e-8, -6.813e-9, 1.429e-10,
                               -1.506e-9, 1.167e-10, -1.653e-11};
  static const double mu[18] = {1.474, -0.04745, 4.314e-4, -3.023e-6, 0.01565, -4.106e-5, -5.135e-6, 7.004e-8,
                                -8.435e-4, 1.64e-5, -1.091e-7, -1.967e-9, 7.552e-6, -1.118e-7, 1.899e-9, 1.529e-7,
                                -9.481e-10, -4.13e-9};
  static const double fr[18] = {-19.41, -3.668e-4, -4.005e-5, 1.524e-6, -0.954, -1.209e-5, 2.877e-6, -4.394e-8,
                                -0.002648, -3.173e-7, 8.652e-9, -3.717e-10, 3.851e-4, 1.34e-8, -2.091e-9,
                                -2.858e-7, 9.312e-10, -1.67e-7};
  // Centring the inputs makes each first coefficient the value at the centre point, for example a
  // density of 961.9 and a freezing point of -19.41. The offsets belong to the coefficients and
  // cannot be changed alone.
  const double a = t - 8.1578, b = c - 29.2361;
  p.density = Eighteen(rho, a, b);
  p.specificHeat = Eighteen(cp, a, b);
  p.conductivity = Eighteen(k, a, b);
  // The fit is a natural logarithm of mPa s, so the centre value is exp(1.474), about 4.37 mPa s
  // or 0.00437 Pa s.
  p.viscosity = std::exp(Eighteen(mu, a, b)) / 1000.0;
  p.freezing = Eighteen(fr, a, b);
  p.hasViscosity = p.hasFreezing = true;
}

// Two temperature scales are mixed here: density, specific heat and conductivity are fitted in
// kelvin, while the viscosity exponent uses t in Celsius. The freezing point depends on
// concentration alone.
void Kilfrost(double t, double c, Props& p) {
  const double K = CelsiusToKelvin(t);
  const double K2 = K * K, K3 = K2 * K, K4 = K3 * K, c2 = c * c, c3 = c2 * c, c4 = c3 * c;
  p.density = 1070.32217409042 + 0.276405910241938 * K - 0.00128673786268871 * K2 + 2.5904561833508e-8 * K3 +
              0.649562502920162 * c + 0.0888646153744048 * c2 - 0.000725545915059911 * c3;
  p.specificHeat = -3490.8114490509 + 116.2360438 * K - 0.649077065 * K2 + 0.001647492 * K3 - 1.55278e-6 * K4 -
                   105.2302139 * c + 3.33440993 * c2 - 0.06162385 * c3 + 0.000416205 * c4;
  p.conductivity = 0.441506826775367 - 0.001417115 * K + 9.70711e-6 * K2 - 1.2173e-8 * K3 - 0.007389652 * c +
                   0.000187386 * c2 - 1.82845e-6 * c3;
  // M is the viscosity at 0 degrees Celsius, where the exponential is 1; at 30 % it is about
  // 0.00437 Pa s. Q is the rate at which viscosity changes with temperature.
  const double M = 0.018215152 - 0.002076274 * c + 9.64942e-5 * c2 - 1.81663e-6 * c3 + 1.31469e-8 * c4;
  const double Q = -0.042818182 + 0.002745998 * c - 0.000149627 * c2 + 2.85004e-6 * c3 - 1.95804e-8 * c4;
  p.viscosity = M * std::exp(Q * t);
  p.freezing = -1.70416421741538 - 0.113621016 * c - 0.010331606 * c2 + 2.63747e-5 * c3;
  p.hasViscosity = p.hasFreezing = true;
}

// Turns the specification into a row number by dropping the fraction, so 3.9 gives 3. The
// correlations then clamp the result to their own table.
int Grade(double fluidSpecification) {
  const double g = std::trunc(fluidSpecification);
  // The range test comes before the cast because converting a double that does not fit an int is
  // undefined. Written with a negation it also catches NaN, which gives 0; 500 gives 99 and -500
  // gives 0.
  if (!(g > -100.0 && g < 100.0)) return g > 0 ? 99 : 0;
  return static_cast<int>(g);
}

}  // namespace

// An unknown fluid or an unlisted grade leaves the text empty, and a buffer is still requested for
// it.
char* FluidNameBuffer(int fluid, double fluidSpecification) {
  std::string text;
  const std::string c = FormatNumber(fluidSpecification);
  // The position of a name is the grade number, so these lists must stay in step with the rows in
  // Tyfoxit and Hycool.
  static const char* tyfoxit[4] = {"Tyfoxit 1.10", "Tyfoxit 1.15", "Tyfoxit 1.20", "Tyfoxit 1.24"};
  static const char* tyfoxitF[5] = {"Tyfoxit F 20", "Tyfoxit F 30", "Tyfoxit F 40", "Tyfoxit F 50", "Tyfoxit F 60"};
  static const char* hycool[5] = {"Hycool 20", "Hycool 30", "Hycool 40", "Hycool 45", "Hycool 50"};
  // Stricter than Grade(): only an exact whole number counts. A specification of 1.5 yields no
  // name here, although the properties are still calculated with grade 1.
  auto grade = [&](int n) -> int {
    for (int i = 0; i < n; ++i)
      if (fluidSpecification == static_cast<double>(i)) return i;
    return -1;
  };
  switch (fluid) {
    case 1: text = "Water"; break;
    case 2: text = "Etylen Glycol  " + c + "%"; break;
    case 3: text = "Propylen Glycol " + c + "%"; break;
    case 4: text = "Pekasol 50 " + c + "%"; break;
    case 5: text = "Pekasol L " + c + "%"; break;
    case 6: text = "Glykosol " + c + "%"; break;
    case 7: { int g = grade(4); if (g >= 0) text = tyfoxit[g]; break; }
    case 8: { int g = grade(5); if (g >= 0) text = tyfoxitF[g]; break; }
    case 9: { int g = grade(5); if (g >= 0) text = hycool[g]; break; }
    case 10: text = "Other"; break;
    case 11: text = "Ethanol  " + c + "%"; break;
    case 12: text = "Kilfrost"; break;
    default: break;
  }
  return NewTextBuffer(text);
}

}  // namespace coilcalc

extern "C" {

// Runs the correlation for the chosen fluid, copies its results to the outputs and derives the
// Prandtl number from them. The return value is 0.0 in every case, so it does not tell a caller
// whether the fluid was known.
double FHCProperties(int fluid, double fluidSpecification, double t, double* density, double* specificHeat,
                     double* conductivity, double* viscosity, double* freezingPoint, double* prandtl,
                     double* userSpecificHeat, double* userDensity, double* userViscosity,
                     double* userConductivity) {
  using namespace coilcalc;
  // Null outputs are redirected to local storage, so the code below can write and read every
  // result without further checks.
  double scratch[6] = {0, 0, 0, 0, 0, 0};
  if (!density) density = &scratch[0];
  if (!specificHeat) specificHeat = &scratch[1];
  if (!conductivity) conductivity = &scratch[2];
  if (!viscosity) viscosity = &scratch[3];
  if (!freezingPoint) freezingPoint = &scratch[4];
  if (!prandtl) prandtl = &scratch[5];

  Props p;
  bool computed = true;
  switch (fluid) {
    case 1: Water(t, p); break;
    case 2: EthyleneGlycol(t, fluidSpecification, p); break;
    case 3: PropyleneGlycol(t, fluidSpecification, p); break;
    case 4: case 5: case 6: Brine(fluid, t, fluidSpecification, p); break;
    // For these fluids the specification is a grade number, for most others a concentration in
    // percent.
    case 7: case 8: Tyfoxit(fluid, t, Grade(fluidSpecification), p); break;
    case 9: Hycool(t, Grade(fluidSpecification), p); break;
    case 11: Ethanol(t, std::trunc(fluidSpecification), p); break;
    case 12: Kilfrost(t, fluidSpecification, p); break;
    case 10:
      // The user-defined fluid: properties come in through the user pointers; without
      // them the fluid has no properties and reads as zeros.
      p.density = userDensity ? *userDensity : 0.0;
      p.specificHeat = userSpecificHeat ? *userSpecificHeat : 0.0;
      p.conductivity = userConductivity ? *userConductivity : 0.0;
      p.viscosity = userViscosity ? *userViscosity : 0.0;
      p.freezing = -300.0;
      p.hasViscosity = p.hasFreezing = true;
      break;
    default: computed = false; break;
  }
  if (computed) {
    *density = p.density;
    *specificHeat = p.specificHeat;
    *conductivity = p.conductivity;
    // Without the flag the caller's own value stays in place, and it is then used for the Prandtl
    // number too.
    if (p.hasViscosity) *viscosity = p.viscosity;
    if (p.hasFreezing) *freezingPoint = p.freezing;
  }
  // The user pointers are inputs for fluid 10 but outputs for every fluid, so callers find them
  // overwritten. This must stay after the switch, which still reads them. For an unknown fluid
  // they receive whatever the outputs already held.
  if (userSpecificHeat) *userSpecificHeat = *specificHeat;
  if (userDensity) *userDensity = *density;
  if (userConductivity) *userConductivity = *conductivity;
  if (userViscosity) *userViscosity = *viscosity;
  *prandtl = MulDiv(*specificHeat, *viscosity, *conductivity);
  return 0.0;
}

char* GetFluidName(int fluid, double fluidSpecification) { return coilcalc::FluidNameBuffer(fluid, fluidSpecification); }

}  // extern "C"
