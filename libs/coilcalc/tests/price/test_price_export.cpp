// The shared library exports Price by its C name and reads the profile the variable names.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
using PriceFn = double (*)(const char*, short, const char*, int, int, int, char**, double*);
using FreeFn = void (*)(void*);
}  // namespace

TEST(PriceSharedLibrary, ResolvesAndAnswersThroughTheSharedLibrary) {
  const char* path = std::getenv("COILCALC_LIBRARY");
  ASSERT_NE(path, nullptr);
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto price = reinterpret_cast<PriceFn>(dlsym(lib, "Price"));
  auto release = reinterpret_cast<FreeFn>(dlsym(lib, "CoilCalcTaskMemFree"));
  ASSERT_NE(price, nullptr);
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(dlsym(lib, "_ZN8coilcalc9PriceCoilEPKciS1_iiiPPcPdRKNS_12PriceProfileE"), nullptr);

  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "coilprice_export";
  std::filesystem::create_directories(dir);
  const std::string profile = (dir / "profile.txt").string();
  setenv("COILCALC_PRICE_PROFILE", profile.c_str(), 1);
  std::filesystem::remove(profile);

  char* message = nullptr;
  double hours = -7;
  const char code[] = "7.27.CU.15.AL.10.02.0800.25.W.X.X.004.020";
  EXPECT_NEAR(price(code, 1, "LZ150", 1, -1, -1, &message, &hours), 50.56671737435036, 1e-9);
  EXPECT_EQ(message, nullptr);
  EXPECT_NEAR(hours, 1.0018708027110714, 1e-12);

  { std::ofstream(profile) << "method = 1\n"; }
  hours = -7;
  EXPECT_EQ(price(code, 1, "LZ150", 1, -1, -1, &message, &hours), -1.0);
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, "Invalid code");
  EXPECT_EQ(hours, -7.0);
  release(message);

  unsetenv("COILCALC_PRICE_PROFILE");
  std::filesystem::remove_all(dir);
  dlclose(lib);
}
