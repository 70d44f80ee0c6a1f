/* Test hooks of the coil library. They exist only in the test library (CMake target
 * CoilCalcStatic, linked by the tests and benchmarks); the shipped libCoilCalc.so has none. */
#ifndef COILCALC_TEST_HOOKS_H
#define COILCALC_TEST_HOOKS_H

#ifdef __cplusplus
extern "C" {
#endif

/* failAfter >= 0: that many further allocations succeed, then every one fails;
 * failAfter < 0: allocations never fail (the default). */
void CoilCalcTestSetAllocFailure(int failAfter);
/* Replaces the monotonic millisecond clock of the time limit; NULL restores the steady clock. */
void CoilCalcTestSetClock(double (*clockMilliseconds)(void));

#ifdef __cplusplus
}
#endif

#endif /* COILCALC_TEST_HOOKS_H */
