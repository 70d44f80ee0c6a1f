// The catalogue estimate: the checks of the code and the inputs, a worked coil priced
// wholly from listed catalogue figures, and the profile's coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "price/PriceInternal.h"

using namespace coilcalc;

namespace {

// Water coil of geometry 4 ("7"): 7.27.CU tubes, 15.AL fins, 10 tubes x 2 rows, 800 mm,
// 2.5 mm fin spacing, 4 circuits over 20 tubes. Every price it needs is a listed one.
const std::string kWaterCode = "7.27.CU.15.AL.10.02.0800.25.W.X.X.004.020";

struct Result {
  double price = 0;
  double hours = -7;  // sentinel: untouched
  std::string message;
  bool messageSet = false;
};

Result Estimate(const std::string& code, int headerMaterial = 1, const char* frame = "LZ150", int qty = 1,
           int year = -1, int edition = -1, const PriceProfile& profile = PriceProfile{}) {
  Result r;
  char* message = nullptr;
  r.price = PriceCoil(code.c_str(), headerMaterial, frame, qty, year, edition, &message, &r.hours, profile);
  if (message) {
    r.messageSet = true;
    r.message = message;
    CoilCalcTaskMemFree(message);
  }
  return r;
}

std::string With(std::string code, size_t position, const std::string& text) {
  code.replace(position, text.size(), text);
  return code;
}

}  // namespace

TEST(CatalogueChecks, EachCheckAndItsMessage) {
  struct Case {
    std::string code;
    int headerMaterial;
    const char* frame;
    int qty;
    const char* message;
  };
  const std::string w = kWaterCode;
  const std::string e = With(w, 28, "E");
  const Case cases[] = {
      {w.substr(0, 40), 1, "LZ150", 1, "Invalid code"},
      {"", 1, "LZ150", 1, "Invalid code"},
      {With(w, 0, "Z"), 1, "LZ150", 1, "Invalid geometry"},
      {With(w, 2, "-1"), 1, "LZ150", 1, "Invalid tube thickness"},
      {With(w, 2, "2x"), 1, "LZ150", 1, "Invalid tube thickness"},
      {With(w, 8, "-5"), 1, "LZ150", 1, "Invalid fin thickness"},
      {With(w, 14, "-1"), 1, "LZ150", 1, "Invalid number of tubes for row"},
      {With(w, 14, " 9"), 1, "LZ150", 1, "Invalid number of tubes for row"},
      {With(w, 14, "00"), 1, "LZ150", 1, "Invalid number of tubes for row"},
      {With(w, 17, "-2"), 1, "LZ150", 1, "Invalid number of rows"},
      {With(w, 17, "00"), 1, "LZ150", 1, "Invalid number of rows"},
      {With(w, 17, "2A"), 1, "LZ150", 1, "Invalid number of rows"},
      {With(w, 20, "-800"), 1, "LZ150", 1, "Invalid coil length"},
      {With(w, 20, "0000"), 1, "LZ150", 1, "Invalid coil length"},
      {With(w, 25, "-2"), 1, "LZ150", 1, "Invalid fin spacing"},
      {With(w, 25, "00"), 1, "LZ150", 1, "Invalid fin spacing"},
      {With(w, 28, "X"), 1, "LZ150", 1, "Invalid coil type"},
      {With(w, 28, "w"), 1, "LZ150", 1, "Invalid coil type"},
      {With(w, 34, "-04"), 1, "LZ150", 1, "Invalid number of circuits"},
      {With(w, 34, "000"), 1, "LZ150", 1, "Invalid number of circuits"},
      {With(w, 38, "-20"), 1, "LZ150", 1, "Invalid number of utilized tubes"},
      {With(w, 34, "011"), 1, "LZ150", 1, "The number of circuits cannot be greater than half of utilized tubes"},
      {With(w, 17, "13"), 1, "LZ150", 1, "nrOfRows is greater than 12. Please contact technical office"},
      {w, 0, "LZ150", 1, "Invalid header material specified"},
      {w, 3, "LZ150", 1, "Invalid header material specified"},
      {e, 2, "LZ150", 1, "Coil type must be cooper for evaporators, condensers and reversibles"},
      {With(w, 28, "C"), 2, "LZ150", 1, "Coil type must be cooper for evaporators, condensers and reversibles"},
      {With(w, 28, "R"), 2, "LZ150", 1, "Coil type must be cooper for evaporators, condensers and reversibles"},
      {w, 1, nullptr, 1, "Frame type not specified"},
      {w, 1, "LZ150", 0, "Quantity must be greater than zero"},
      {w, 1, "LZ150", -3, "Quantity must be greater than zero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " / " + c.message);
    const Result r = Estimate(c.code, c.headerMaterial, c.frame, c.qty);
    EXPECT_EQ(r.price, -1.0);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.hours, -7.0);
  }
}

TEST(CatalogueChecks, LimitsThatPass) {
  for (const std::string& code : {kWaterCode, kWaterCode + " and more", With(kWaterCode, 17, "12"),
                                  With(kWaterCode, 34, "010")}) {
    const Result r = Estimate(code);
    EXPECT_GT(r.price, 0) << code << " " << r.message;
    EXPECT_FALSE(r.messageSet);
  }
  EXPECT_GT(Estimate(kWaterCode, 2).price, 0);  // water coils take steel headers too
  EXPECT_GT(Estimate(kWaterCode, 1, "LZ150", 100000).price, 0);
}

// Every figure of this coil is a listed catalogue price: 7.27.CU, 15.AL, TUBICU.022.090
// (the 22/16 band of up to 5 circuits), LAM.LZ150, LEGASALD.7 and M.O.
// Masses (kg): straight tubes 0.869679, fins 1.418550, headers 0.426203, stubs 0.024326,
// bends 0.022099, frame 4.623740; labour 1.0018708 h.
TEST(CatalogueEstimate, WorkedWaterCoilFromListedPrices) {
  Result r = Estimate(kWaterCode, 1, "LZ150", 1, -1, -1);
  EXPECT_NEAR(r.price, 50.56671737435036, 1e-9);
  EXPECT_NEAR(r.hours, 1.0018708027110714, 1e-12);
  const Result latest = Estimate(kWaterCode, 1, "LZ150", 1, 2012, 4);
  EXPECT_EQ(latest.price, r.price);
  r = Estimate(kWaterCode, 1, "LZ150", 1, 2010, 4);
  EXPECT_NEAR(r.price, 41.677844884027415, 1e-9);
  EXPECT_NEAR(r.hours, 1.0018708027110714, 1e-12);
}

TEST(CatalogueEstimate, MissingElementsNameTheFirstLookup) {
  struct Case { std::string code; const char* frame; int year, edition; const char* message; };
  const Case cases[] = {
      {kWaterCode, "LZ150", 2011, 4, "Element not found (7.27.CU)"},
      {kWaterCode, "LZ150", 2012, 5, "Element not found (7.27.CU)"},
      {With(kWaterCode, 0, "5"), "LZ150", -1, -1, "Element not found (5.27.CU)"},
      {With(kWaterCode, 8, "16"), "LZ150", -1, -1, "Element not found (16.AL)"},
      {With(kWaterCode, 11, "XL"), "LZ150", -1, -1, "Element not found (15.XL)"},
      {kWaterCode, "LZ999", -1, -1, "Element not found (LAM.LZ999)"},
      {kWaterCode, "", -1, -1, "Element not found (LAM.)"},
  };
  for (const auto& c : cases) {
    const Result r = Estimate(c.code, 1, c.frame, 1, c.year, c.edition);
    EXPECT_EQ(r.price, -3.0) << c.message;
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.hours, -7.0);
  }
}

TEST(CatalogueEstimate, EveryCoilTypeAndHeaderMaterialGivesAFinitePrice) {
  const std::string g1 = "5.28.CU.10.AL.12.04.1200.25.W.X.X.012.048";  // geometry 1, 12 circuits
  const std::string codes[] = {g1, With(g1, 28, "C"), With(g1, 28, "E"), With(g1, 28, "R"),
                               "5.28.CU.10.AL.40.04.1200.25.C.X.X.031.160",  // 31 circuits: 2 distributors
                               "5.28.CU.10.AL.40.04.1200.25.E.X.X.031.160",
                               "5.28.CU.10.AL.50.04.1200.25.C.X.X.100.200",  // 76/67 headers
                               "A.35.CU.15.AL.20.06.2500.30.E.X.X.040.120",
                               "F.35.CU.15.AL.20.06.2500.30.R.X.X.060.120"};
  for (const auto& code : codes) {
    const Result r = Estimate(code);
    EXPECT_TRUE(std::isfinite(r.price) && r.price > 0) << code << " " << r.price << " " << r.message;
    EXPECT_GT(r.hours, 0) << code;
  }
  const Result copper = Estimate(g1, 1), steel = Estimate(g1, 2);
  EXPECT_GT(steel.price, 0);
  EXPECT_NE(copper.price, steel.price);
}

TEST(CatalogueEstimate, PricesGrowWithTheCoil) {
  const std::string g1 = "5.28.CU.10.AL.12.04.1200.25.W.X.X.012.048";
  const double base = Estimate(g1).price;
  EXPECT_GT(Estimate(With(g1, 20, "2400")).price, base);                           // longer
  EXPECT_GT(Estimate(With(With(g1, 17, "08"), 38, "096")).price, base);            // more rows and tubes
  EXPECT_GT(Estimate(With(g1, 25, "18")).price, base);                             // denser fins
  EXPECT_GT(Estimate(With(g1, 11, "CU")).price, base);                             // copper fins
  EXPECT_GT(Estimate(g1, 1, "AISI304.150").price, Estimate(g1, 1, "LZ150").price);      // stainless frame
}

TEST(CatalogueEstimate, ProfileCoefficients) {
  PriceProfile zero;
  zero.labourFactor = zero.materialFactor = zero.markupFactor = 0;
  Result r = Estimate(kWaterCode, 1, "LZ150", 1, -1, -1, zero);
  EXPECT_EQ(r.price, 0.0);
  EXPECT_EQ(r.hours, 0.0);

  PriceProfile labourOnly, materialOnly, both;
  labourOnly.materialFactor = 0;
  materialOnly.labourFactor = 0;
  const double labour = Estimate(kWaterCode, 1, "LZ150", 1, -1, -1, labourOnly).price;
  const double material = Estimate(kWaterCode, 1, "LZ150", 1, -1, -1, materialOnly).price;
  EXPECT_NEAR(labour, 1.0018708027110714 * 25.4, 1e-9);  // hours x M.O. rate of 2012/4
  EXPECT_NEAR(labour + material, Estimate(kWaterCode, 1, "LZ150", 1, -1, -1, both).price, 1e-9);

  PriceProfile p;
  p.labourFactor = 2;
  p.materialFactor = 0.5;
  p.markupFactor = 1.25;
  p.setupHours = 2;
  p.orderCharge = 100;
  r = Estimate(kWaterCode, 1, "LZ150", 4, -1, -1, p);
  EXPECT_NEAR(r.price, (2 * labour + 0.5 * material + 2 * 25.4 / 4) * 1.25 + 100.0 / 4, 1e-9);
  EXPECT_NEAR(r.hours, 1.0018708027110714 * 2 + 2.0 / 4, 1e-12);
}
