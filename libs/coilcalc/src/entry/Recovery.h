// Internal interface of the run-around recovery loop (used by the tests).
#pragma once

namespace coilcalc::entry {

// Fin type of the loop's coils from the first coil's geometry and fin-spacing code (-1: none).
int RecoveryFinType(int geometry, int finSpacing);
// Finned length (mm) of a coil: the given length, or with the dimension flag the casing length
// less the connection and header allowances of the loop type.
double RecoveryFinnedLength(int geometry, double length, int loopType, int circuits, int dimensionFlag);
// Outside diameter (mm) of the header chosen automatically for a recovery coil.
double RecoveryHeaderDiameter(int geometry, int circuits);
// Reference coils of the start phase: r1 on side 1, r0 on side 0 (-1 when a side has none).
void RecoveryReferenceCoils(const int* sides, int count, int& r1, int& r0);

}  // namespace coilcalc::entry
