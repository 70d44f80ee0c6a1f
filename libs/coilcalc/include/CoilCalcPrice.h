/*
 * CoilCalc: price of one finned-tube coil from its coil code.
 *
 * Two price methods exist; the price profile chooses between them:
 * - the catalogue estimate (method other than 1): masses and labour hours from the coil's
 *   geometry, priced from the built-in material catalogue in one of its seven editions;
 * - the article-based price (method 1): a bill of numbered articles with scrap and two
 *   plant price lists, a labour-time model and a plant-dependent combination.
 *
 * Price profile: a text file of "name = value" lines ('#' or ';' start a comment line;
 * names ignore letter case; numbers use "." as decimal point, whatever the locale):
 *     method         int     1 = article-based price, any other value = catalogue estimate
 *     extraPart      int     article-based: 1 = the casing gets one additional sheet part
 *     plant          int     article-based: 1 = plant 1, otherwise plant 0
 *     hourSurcharge  double  article-based: amount added per labour hour
 *     labourFactor   double  catalogue: multiplies the labour cost and the hours result
 *     materialFactor double  catalogue: multiplies the material cost
 *     markupFactor   double  catalogue: multiplies labour + material + set-up cost
 *     setupHours     double  catalogue: labour hours per order, spread over the quantity
 *     orderCharge    double  catalogue: amount per order, spread over the quantity
 * The file is the one named by the environment variable COILCALC_PRICE_PROFILE when it is
 * set and not empty, otherwise the file COILCALC_PRICE_PROFILE_FILE in the folder of the
 * CoilCalc library. A missing file (or a name missing from it) gives the defaults: method
 * 0, labourFactor, materialFactor and markupFactor 1, every other field 0. A file that
 * exists but cannot be read, or holds a line that cannot be read, fails the price with -1
 * and "Invalid price profile (...)". The file is read at every call.
 */
#ifndef COILCALC_PRICE_H
#define COILCALC_PRICE_H

#ifndef COILCALC_API
#if defined(COILCALC_BUILDING)
#define COILCALC_API __attribute__((visibility("default")))
#else
#define COILCALC_API
#endif
#endif

#define COILCALC_PRICE_PROFILE_FILE "CoilCalcPrice.profile"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Price of one coil for an order of qty coils.
 *   code           coil code text (see GetCoilCode); the catalogue estimate needs at least
 *                  41 characters, the article-based price at least 45
 *   headerMaterial 1 copper headers, 2 steel headers
 *   frameType      sheet material of the casing frame ("LZ150", "ALMG150", "AISI304.150",
 *                  "AISI316.150", "CU150"; the catalogue prices any "LAM." + frameType row);
 *                  NULL = not given
 *   qty            number of coils in the order (>= 1)
 *   year, edition  catalogue price edition: 2010/4, 2010/10, 2010/12, 2011/1, 2011/7,
 *                  2011/8, 2012/4, or -1/-1 for the latest; not used by the article price
 *   message        receives a new text (release with CoilCalcTaskMemFree) on failure;
 *                  untouched on success; may be NULL
 *   hours          catalogue estimate: receives the labour hours per coil on success;
 *                  untouched otherwise; may be NULL
 * Result: the price of one coil (>= 0, unrounded, currency of the price lists), or
 *   -1 an input, the code or the price profile failed a check (message says which),
 *   -2 a buffer could not be obtained (no message when the message buffer itself failed),
 *   -3 a catalogue element, article or part needed for the price is missing.
 * Every number field of the code must consist of digits only and be above 0.
 * The caller's floating-point environment is left as it was.
 */
COILCALC_API double Price(const char* code, short headerMaterial, const char* frameType, int qty, int year,
                          int edition, char** message, double* hours);

#ifdef __cplusplus
}
#endif

#endif /* COILCALC_PRICE_H */
