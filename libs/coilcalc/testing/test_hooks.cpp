// The C test hooks of the test library.
#include "CoilCalcInternal.h"
#include "CoilCalcTestHooks.h"

extern "C" {

void CoilCalcTestSetAllocFailure(int failAfter) { coilcalc::SetAllocFailureAfter(failAfter); }

void CoilCalcTestSetClock(double (*clockMilliseconds)(void)) { coilcalc::SetClockSource(clockMilliseconds); }

}  // extern "C"
