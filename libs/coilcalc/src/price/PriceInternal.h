// Internal C++ interface of the coil price: the export's profile and checks, the catalogue
// estimate and the article-based price. Not installed; the tests use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CoilCalcInternal.h"
#include "CoilCalcPrice.h"

namespace coilcalc {

// ---- result convention --------------------------------------------------------------------
constexpr int kPriceInvalid = -1;   // an input or the code failed a check
constexpr int kPriceNoMemory = -2;  // a buffer could not be obtained
constexpr int kPriceMissing = -3;   // a catalogue element, article or part is missing

// Stores a new text buffer holding text at *message (when message is not null) and returns
// code; returns -2 and stores null when the buffer cannot be obtained.
int SetPriceError(int code, std::string_view text, char** message);

// ---- price profile ------------------------------------------------------------------------
struct PriceProfile {
  int method = 0;       // 1 = article-based price, else the catalogue estimate
  int extraPart = 0;    // 1 = the casing gets one additional sheet part
  int plant = 0;        // 1 = plant 1, else plant 0
  double hourSurcharge = 0;
  double labourFactor = 1;
  double materialFactor = 1;
  double markupFactor = 1;
  double setupHours = 0;
  double orderCharge = 0;
};
// The profile file that applies now: $COILCALC_PRICE_PROFILE when set and not empty, else
// COILCALC_PRICE_PROFILE_FILE beside the module holding the library.
std::string PriceProfilePath();
// Reads the profile text ("name = value" lines, '#' or ';' comments). False with the
// offending line's name (or the line) in error when a line cannot be read.
bool ParsePriceProfile(std::string_view text, PriceProfile& profile, std::string& error);
// Loads the profile file at path. A missing file gives the defaults; an unreadable or
// malformed file gives false with a message text.
bool LoadPriceProfile(const std::string& path, PriceProfile& profile, std::string& error);

// ---- coil code fields ---------------------------------------------------------------------
// Geometry index of the code's first character, 0 for any other character.
int GetCodeGeometry(std::string_view code);
// The decimal number written in code[position, position + width): false when the field is
// cut off or any of its characters is not a digit.
bool ReadCodeNumber(std::string_view code, size_t position, size_t width, int& value);

// ---- catalogue estimate -------------------------------------------------------------------
struct CatalogueRow {
  const char* name;
  double density, diameter, thickness, factor;
  double prices[7];
};
int CatalogueSize();
const CatalogueRow& CatalogueRowAt(int index);
// exact: the first row whose name equals text ignoring case; else the first row whose name
// begins with text (ignoring case). -1 when none matches.
int FindCatalogueEntry(std::string_view text, bool exact);
double GetCatalogueDensity(std::string_view text, bool exact);
double GetCatalogueDiameter(std::string_view text, bool exact);
double GetCatalogueThickness(std::string_view text, bool exact);
double GetCatalogueFactor(std::string_view text, bool exact);
// Edition column 0..6 of (year, edition), -1 for a pair outside the table.
int CatalogueEditionColumn(int year, int edition);
double GetCataloguePrice(std::string_view text, bool exact, int year, int edition);
// Header diameters: copper d1/d2 in mm, steel d1 in inches (d2 = 0).
void GetPriceHeaderSizes(int geometry, int circuits, int headerMaterial, double& d1, double& d2);
double GetRowFactor(int rows, bool waterCoil);
// Catalogue name looked up for a header of that size ("TUBICU.022", "TUBIFE.125").
std::string CatalogueHeaderName(double diameter, int headerMaterial);
// Distributor row name of an evaporator or reversible coil, count = distributors.
std::string CatalogueDistributor(int circuits, int& count);
// Brazing alloy row and length factor by geometry and finned length (mm).
void CatalogueBrazing(int geometry, int length, std::string& alloy, double& lengthFactor);

struct CatalogueInput {
  int geometry = 0;
  double tubeWall = 0;      // mm
  double finThickness = 0;  // mm
  int tubesPerRow = 0, rows = 0, length = 0;
  double finSpacing = 0;    // mm
  char coilType = 'W';
  int circuits = 0, utilizedTubes = 0;
  int headerMaterial = 1;
  std::string tubeName, finName, frameType;
  int qty = 1, year = -1, edition = -1;
};
// Runs the estimate; the price (>= 0) or a negative code with its message. hours receives
// the labour hours per coil only on success.
double CatalogueEstimate(const CatalogueInput& in, const PriceProfile& profile, double* hours, char** message);

// ---- article data -------------------------------------------------------------------------
struct ArticleRecord {
  double article = 0, scrap = 0, list1 = 0, list2 = 0, base = 0;
};
int ArticleTableSize();
// Row index of the table as stored (no first-occurrence rule).
ArticleRecord ArticleTableRow(int index);
ArticleRecord GetArticleData(double article, int& found);
ArticleRecord GetFinStripArticle(int geometry, int finMaterial, int finThickness, int& found);
ArticleRecord GetTubeArticle(int geometry, int tubeMaterial, int tubeWall, int& found);
ArticleRecord GetItemArticle(int item, int& found);
// Also yields the sheet thickness (mm) of the item.
ArticleRecord GetSheetArticle(int item, double& thickness, int& found);
ArticleRecord GetBendArticle(int geometry, int& found);
int GetProductionLine(int geometry, int tubesPerRow, int rows, int length, int& found);
struct CutTriple { double allowance = 0, factor = 0, coefficient = 0; };
struct CutAllowance { CutTriple straight, slot1, other; };
CutAllowance GetCutAllowance(int geometry, int tubeWall, int tubeMaterial, int line, int& found);
int CutAllowanceCount();
int ProductionLineCount();
double GetTubeCutLength(int geometry, int length, double bendPitch, int tubesPerRow, int rows, int tubeWall,
                        int tubeMaterial, int slot);
// Distributor article number by outlet count, 0 above the last band.
double GetDistributorArticleNumber(int geometry, int outlets);

// ---- article-based price: code and parts --------------------------------------------------
enum TubeMaterialCode { kTube2A = 1, kTube4A = 2, kTubeAL = 3, kTubeCF = 4, kTubeCR = 5, kTubeCU = 6, kTubeCX = 7 };

struct HeaderChoice {
  int item = 0;
  int sizeIndex = 0;
  double diameter = 0;       // mm
  double flangeArticle = 0;  // 0 = none
  int kind = 0;              // connection kind
  int extraLeg = 0;
};

struct PriceCode {
  int geometry = 0, tubeWall = 0, tubeMaterial = 0, finThickness = 0, finMaterial = 0;
  int tubesPerRow = 0, rows = 0, length = 0, finSpacing = 0, exchangerType = 0;
  int circuits = 0, utilizedTubes = 0;
  int headerMaterial = 0;
  HeaderChoice headerA, headerB;
  int frameItem = 0;
};

int GetQuantityClass(int qty);
// 1, or -1/-2 with the message of the first failed check.
int ParsePriceCode(int qty, const char* code, int headerMaterial, const char* frameType, PriceCode& out,
                   char** message);

struct AttachedArticle {
  ArticleRecord article;
  int count = 0;
};
struct HeaderRecord {
  int item = 0, kind = 0, quantity = 0;
  double length = 0;
  int brazed = 0;
  int distributor = 0;  // 1 for the distributor's own record
  std::vector<AttachedArticle> attached;  // at most three
};
struct TubeRecord {
  int item = 0, flag = 0, count = 0;
  double length = 0;
};
struct SheetRecord {
  int kind = 0, item = 0, quantity = 0;
  double width = 0, height = 0;
};
struct CoilParts {
  int utilizedTubes = 0;
  int pieces[12] = {};
  std::vector<HeaderRecord> headers;
  std::vector<TubeRecord> tubes;
  std::vector<SheetRecord> sheets;
  double casingA = 0, casingB = 0, casingC = 0;  // casing box dimensions for packing, mm
};
// 1, or a negative code with its message.
int BuildCoilParts(int extraPart, const PriceCode& code, CoilParts& parts, char** message);
// The parts of one header (its record, extra leg, flange, stubs) or of the distributor
// (its record, distributors, capillaries); false when a part cannot be had.
bool AddHeaderPart(int geometry, int circuits, int type, int headerMaterial, double casingHeight,
                   const HeaderChoice& header, CoilParts& parts);
bool AddDistributorPart(int geometry, int circuits, double casingHeight, const HeaderChoice& header,
                        CoilParts& parts);
// Bend pitch (mm) and set-up hours of hairpin slot 0..11.
double GetSlotBendPitch(int slot);
double GetSlotSetupHours(int slot);

// ---- article-based price: material, labour and combination ------------------------------
struct PriceTotals {
  double base = 0, total1 = 0, total2 = 0;
};
// Return bends priced: the pieces of every slot less the circuits.
int GetReturnBendCount(const CoilParts& parts, int circuits);
bool CalcMaterialPrice(const PriceCode& code, const CoilParts& parts, PriceTotals& totals);
bool CalcLabourTime(const PriceCode& code, const CoilParts& parts, double& orderHours, double& pieceHours);
double CombinePrice(int quantityClass, const PriceTotals& totals, double orderHours, double pieceHours, int plant,
                    double hourSurcharge);
double PriceFromArticles(int extraPart, int qty, const char* code, int headerMaterial, const char* frameType,
                         int plant, double hourSurcharge, char** message);

// ---- entry --------------------------------------------------------------------------------
double PriceCoil(const char* code, int headerMaterial, const char* frameType, int qty, int year, int edition,
                 char** message, double* hours, const PriceProfile& profile);

}  // namespace coilcalc
