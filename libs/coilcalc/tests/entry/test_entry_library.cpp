// The entry points are exported by their plain names from the shared library.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>

// Loads the library named by COILCALC_LIBRARY, looks up each entry point with dlsym, and calls one
// through its pointer to show that the symbol is usable.
TEST(EntryExports, NamesResolveInTheSharedLibrary) {
  const char* path = std::getenv("COILCALC_LIBRARY");
  // Stops here because dlopen with a null path opens the test program itself, not the library.
  ASSERT_NE(path, nullptr);
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  const char* names[] = {"DLLv3",    "DLLv4",     "DLLv5",       "DLLv6",      "DLLv7",
                         "DLLv8",    "DLLv9",     "DLLv10",      "DLLvBase",   "VBA_DLLv5",
                         "FA_DLLv5", "OO_DLLv5",  "Recovery",    "Recovery_v2", "RecoveryCallToCoilCalc",
                         "RecoveryExternalDimensions", "Calculate"};
  for (const char* n : names) EXPECT_NE(dlsym(lib, n), nullptr) << n;
  using Oo = int (*)(double*, double*);
  auto oo = reinterpret_cast<Oo>(dlsym(lib, "OO_DLLv5"));
  ASSERT_NE(oo, nullptr);
  double a = 0, b = 0;
  EXPECT_EQ(oo(&a, &b), 1);
  EXPECT_EQ(b, 2.0);
  dlclose(lib);
}
