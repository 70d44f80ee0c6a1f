// The shared library exports every entry point by its C name.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>

TEST(Exports, NamesResolveInTheSharedLibrary) {
  const char* path = std::getenv("COILCALC_LIBRARY");
  ASSERT_NE(path, nullptr);
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  const char* names[] = {"CoilCalcTaskMemAlloc", "CoilCalcTaskMemFree", "Version", "FHCProperties", "GetFluidName",
                         "GLD", "GetRefrigerantName", "GetGeometryCodeFromString", "GetTubeStep", "GetCoilCode",
                         "GetMaxCCC", "GetX", "CoilGetExternalDimensions_FromString",
                         "CoilGetExternalDimensions_FromValues", "CoilGetExternalDimensions_FromValues_NoIndex",
                         "CoilGetExternalDimensions_FromString_Fast", "CoilGetExternalDimensions_FromValues_Fast",
                         "CoilGetExternalDimensions_FromValues_NoIndex_Fast", "PressureAMSL",
                         "CoilProject", "CoilVerify_FlowRateKnown", "CoilVerify_FlowRateUnknown", "NewCoilProject",
                         "NewCoilVerify_FlowRateKnown", "NewCoilVerify_FlowRateUnknown", "CheckCCC",
                         "CheckCCCRecovery", "MaxRank", "SimpleRank", "FormatDiameter",
                         "_ZN12AvailabilityC1Ev", "_ZN12AvailabilityD1Ev", "_ZN19AvailabilityElementC1Ev"};
  for (const char* n : names) EXPECT_NE(dlsym(lib, n), nullptr) << n;
  // internal routines stay hidden
  EXPECT_EQ(dlsym(lib, "_ZN8coilcalc13RoundHalfEvenEd"), nullptr);
  // the test hooks belong to the test library only
  EXPECT_EQ(dlsym(lib, "CoilCalcTestSetAllocFailure"), nullptr);
  EXPECT_EQ(dlsym(lib, "CoilCalcTestSetClock"), nullptr);
  using Fn = double (*)(double);
  auto p = reinterpret_cast<Fn>(dlsym(lib, "PressureAMSL"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p(0), 101325.0);
  dlclose(lib);
}
