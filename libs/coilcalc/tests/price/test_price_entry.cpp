// The Price export: its profile file, the dispatch between the two methods, the message
// buffers and the caller's floating-point environment.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CoilCalcTestHooks.h"
#include "price/PriceInternal.h"

using namespace coilcalc;

namespace {

const char kCatalogueCode[] = "7.27.CU.15.AL.10.02.0800.25.W.X.X.004.020";
const char kArticleCode[] = "5.28.CU.10.AL.12.04.1200.25.W.X.X.006.048.R 1/2\" L";

class PriceExport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("coilprice_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    profile_ = (dir_ / "profile.txt").string();
    std::filesystem::remove(profile_);
    setenv("COILCALC_PRICE_PROFILE", profile_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("COILCALC_PRICE_PROFILE");
    CoilCalcTestSetAllocFailure(-1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void WriteProfile(const std::string& text) {
    std::ofstream out(profile_, std::ios::binary);
    out << text;
  }
  struct Call {
    double price = 0;
    double hours = -7;
    std::string message;
    bool messageSet = false;
  };
  Call Run(const char* code, short headerMaterial = 1, const char* frame = "LZ150", int qty = 1, int year = -1,
           int edition = -1) {
    Call c;
    char* message = nullptr;
    c.price = Price(code, headerMaterial, frame, qty, year, edition, &message, &c.hours);
    if (message) {
      c.messageSet = true;
      c.message = message;
      CoilCalcTaskMemFree(message);
    }
    return c;
  }
  std::filesystem::path dir_;
  std::string profile_;
};

}  // namespace

TEST(PriceProfileText, DefaultsValuesAndErrors) {
  PriceProfile p;
  std::string error;
  ASSERT_TRUE(ParsePriceProfile("", p, error));
  EXPECT_EQ(p.method, 0);
  EXPECT_EQ(p.extraPart, 0);
  EXPECT_EQ(p.plant, 0);
  EXPECT_EQ(p.hourSurcharge, 0);
  EXPECT_EQ(p.labourFactor, 1);
  EXPECT_EQ(p.materialFactor, 1);
  EXPECT_EQ(p.markupFactor, 1);
  EXPECT_EQ(p.setupHours, 0);
  EXPECT_EQ(p.orderCharge, 0);
  ASSERT_TRUE(ParsePriceProfile("# comment\n; other\n\nmethod = 1\r\nEXTRAPART=1\n plant = 1 \nhourSurcharge = 2.5\n"
                                "labourFactor=1.1\nmaterialFactor = 0.9\nmarkupFactor = 1.35\nsetupHours = 0.75\n"
                                "orderCharge = 40",
                                p, error));
  EXPECT_EQ(p.method, 1);
  EXPECT_EQ(p.extraPart, 1);
  EXPECT_EQ(p.plant, 1);
  EXPECT_EQ(p.hourSurcharge, 2.5);
  EXPECT_EQ(p.labourFactor, 1.1);
  EXPECT_EQ(p.materialFactor, 0.9);
  EXPECT_EQ(p.markupFactor, 1.35);
  EXPECT_EQ(p.setupHours, 0.75);
  EXPECT_EQ(p.orderCharge, 40);
  struct Bad { const char* text; const char* name; };
  const Bad bad[] = {{"method = one", "method"}, {"method = 1.5", "method"}, {"labourFactor = 1,1", "labourFactor"},
                     {"markupFactor = nan", "markupFactor"}, {"orderCharge = inf", "orderCharge"},
                     {"setupHours =", "setupHours"}, {"colour = red", "colour"}, {"just words", "just words"}};
  for (const auto& b : bad) {
    PriceProfile q;
    q.method = 7;
    EXPECT_FALSE(ParsePriceProfile(b.text, q, error)) << b.text;
    EXPECT_EQ(error, b.name);
    EXPECT_EQ(q.method, 7);  // untouched
  }
}

TEST(PriceProfileText, NumbersIgnoreTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma-decimal locale here";
  PriceProfile p;
  std::string error;
  EXPECT_TRUE(ParsePriceProfile("markupFactor = 1.25", p, error));
  EXPECT_EQ(p.markupFactor, 1.25);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(PriceExport, MissingProfileGivesTheDefaults) {
  ASSERT_FALSE(std::filesystem::exists(profile_));
  PriceProfile p;
  p.method = 5;
  std::string error;
  ASSERT_TRUE(LoadPriceProfile(profile_, p, error));
  EXPECT_EQ(p.method, 0);
  EXPECT_EQ(p.labourFactor, 1);
  const Call c = Run(kCatalogueCode);
  EXPECT_NEAR(c.price, 50.56671737435036, 1e-9);  // catalogue estimate, factors 1
  EXPECT_NEAR(c.hours, 1.0018708027110714, 1e-12);
  EXPECT_FALSE(c.messageSet);
  EXPECT_EQ(PriceProfilePath(), profile_);
}

TEST_F(PriceExport, ProfileBesideTheLibraryWhenNoVariable) {
  unsetenv("COILCALC_PRICE_PROFILE");
  const std::filesystem::path path(PriceProfilePath());
  EXPECT_EQ(path.filename().string(), COILCALC_PRICE_PROFILE_FILE);
  EXPECT_TRUE(path.is_absolute());
  setenv("COILCALC_PRICE_PROFILE", "", 1);
  EXPECT_EQ(std::filesystem::path(PriceProfilePath()).filename().string(), COILCALC_PRICE_PROFILE_FILE);
}

TEST_F(PriceExport, ProfileCoefficientsReachTheEstimate) {
  WriteProfile("labourFactor = 2\nmaterialFactor = 0.5\nmarkupFactor = 1.25\nsetupHours = 2\norderCharge = 100\n");
  const Call c = Run(kCatalogueCode, 1, "LZ150", 4);
  PriceProfile p;
  p.labourFactor = 2;
  p.materialFactor = 0.5;
  p.markupFactor = 1.25;
  p.setupHours = 2;
  p.orderCharge = 100;
  double hours = 0;
  const double expected = PriceCoil(kCatalogueCode, 1, "LZ150", 4, -1, -1, nullptr, &hours, p);
  EXPECT_EQ(c.price, expected);
  EXPECT_EQ(c.hours, hours);
  EXPECT_GT(c.price, 50.6);
}

TEST_F(PriceExport, ArticleMethodIgnoresYearEditionAndHours) {
  WriteProfile("method = 1\nplant = 1\n");
  const Call a = Run(kArticleCode, 1, "LZ150", 1, -1, -1);
  const Call b = Run(kArticleCode, 1, "LZ150", 1, 1999, 3);
  EXPECT_GT(a.price, 0) << a.message;
  EXPECT_EQ(a.price, b.price);
  EXPECT_EQ(a.hours, -7.0);
  EXPECT_EQ(b.hours, -7.0);
  EXPECT_FALSE(a.messageSet);
  WriteProfile("method = 1\nplant = 0\n");
  EXPECT_NE(Run(kArticleCode).price, a.price);
  // the 41-character catalogue code is too short for the article price
  const Call s = Run(kCatalogueCode);
  EXPECT_EQ(s.price, -1.0);
  EXPECT_EQ(s.message, "Invalid code");
  // the article price refuses reversible coils, which the catalogue prices
  std::string r = kArticleCode;
  r[28] = 'R';
  EXPECT_EQ(Run(r.c_str()).message, "Invalid coil type");
}

TEST_F(PriceExport, BadProfileFailsWithItsMessage) {
  WriteProfile("method = 1\nmarkupFactor = 1,3\n");
  Call c = Run(kCatalogueCode);
  EXPECT_EQ(c.price, -1.0);
  EXPECT_EQ(c.message, "Invalid price profile (markupFactor)");
  EXPECT_EQ(c.hours, -7.0);
  std::filesystem::remove(profile_);
  std::filesystem::create_directory(profile_);  // there, but no file
  c = Run(kCatalogueCode);
  EXPECT_EQ(c.price, -1.0);
  EXPECT_EQ(c.message, "Invalid price profile (" + profile_ + ")");
}

TEST_F(PriceExport, MessagesAndNullArguments) {
  Call c = Run(nullptr);
  EXPECT_EQ(c.price, -1.0);
  EXPECT_EQ(c.message, "Invalid code");
  // no message address: the result alone reports
  EXPECT_EQ(Price("short", 1, "LZ150", 1, -1, -1, nullptr, nullptr), -1.0);
  EXPECT_GT(Price(kCatalogueCode, 1, "LZ150", 1, -1, -1, nullptr, nullptr), 0.0);
  // a message buffer is 500 bytes from the library's allocator, zero-terminated
  char* message = nullptr;
  Price("short", 1, "LZ150", 1, -1, -1, &message, nullptr);
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, "Invalid code");
  EXPECT_EQ(message[499], 0);
  CoilCalcTaskMemFree(message);
  // success leaves the message address untouched
  char sentinel = 0;
  message = &sentinel;
  Price(kCatalogueCode, 1, "LZ150", 1, -1, -1, &message, nullptr);
  EXPECT_EQ(message, &sentinel);
}

TEST_F(PriceExport, NoMessageBuffer) {
  CoilCalcTestSetAllocFailure(0);
  char sentinel = 0;
  char* message = &sentinel;
  double hours = -7;
  EXPECT_EQ(Price("short", 1, "LZ150", 1, -1, -1, &message, &hours), -2.0);
  EXPECT_EQ(message, nullptr);
  EXPECT_EQ(hours, -7.0);
  message = &sentinel;
  WriteProfile("method = 1\n");
  EXPECT_EQ(Price(kArticleCode, 1, "LZ999", 1, -1, -1, &message, &hours), -2.0);
  EXPECT_EQ(message, nullptr);
  CoilCalcTestSetAllocFailure(-1);
}

TEST_F(PriceExport, CallerFloatingPointEnvironmentIsKept) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT);
  const int round = std::fegetround();
  std::fesetround(FE_UPWARD);
  Run(kCatalogueCode);
  Run("short");
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);  // no flag of the price leaks out
  std::fesetround(round);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Codes written by the library's own code writer are priced by both methods.
TEST(PriceCodes, WrittenByTheCodeWriter) {
  struct Case { int geometry, tubesType, finType, spacing, config; double height, rows, length, circuits; const char* header; int mode; };
  const Case cases[] = {
      {1, 1, 1, 6, 0, 300, 4, 1200, 6, "1/2", 1},     // water, 1/2" headers
      {1, 1, 1, 6, 0, 300, 4, 1200, 6, "12/16", 4},   // evaporator
      {1, 1, 1, 6, 1, 300, 4, 1200, 6, "16/12", 3},   // condenser, extra legs
      {2, 1, 4, 3, 0, 400, 6, 1500, 8, "1", 2},       // cooling water coil
  };
  for (const auto& c : cases) {
    char* code = GetCoilCode(c.geometry, c.tubesType, c.finType, 0, 0, c.spacing, c.config, 0, c.height, c.rows,
                             c.length, c.circuits, 0, c.header, c.mode);
    ASSERT_NE(code, nullptr);
    SCOPED_TRACE(code);
    PriceProfile catalogue, articles;
    articles.method = 1;
    char* message = nullptr;
    double hours = -7;
    const double a = PriceCoil(code, 1, "LZ150", 3, -1, -1, &message, &hours, catalogue);
    EXPECT_GT(a, 0) << (message ? message : "");
    EXPECT_GT(hours, 0);
    CoilCalcTaskMemFree(message);
    message = nullptr;
    const double b = PriceCoil(code, 1, "LZ150", 3, -1, -1, &message, &hours, articles);
    EXPECT_GT(b, 0) << (message ? message : "");
    CoilCalcTaskMemFree(message);
    CoilCalcTaskMemFree(code);
  }
}
