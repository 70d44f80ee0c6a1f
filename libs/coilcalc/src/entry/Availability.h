// Internal interface of the manufacturing availability (used by the tests).
#pragma once

#include "CoilCalc.h"

namespace coilcalc::entry {

constexpr int kMet = 300, kToVerify = 200, kNotMet = 100;

// Family index 1..49 of a coil code, 0 when none.
int FamilyOfCode(const char* code);
// Fin-type column of the fin-spacing tables, 0 when the fin type has none.
int FinTypeColumn(int finType);
// Fin spacing (mm) of a fin-spacing code, 0 when the code has no value.
double AvailabilityFinSpacing(int code);
// Fills the six statuses (present, rows, fin, tubes, length, weight) of lines 1..3; returns the
// family index, or -1 for a code of no family.
int EvaluateAvailability(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                         double weight, int statuses[3][6]);
// 1 when a line has no status "not met", else 0.
int AvailabilityResult(const int statuses[3][6]);
// Fills the 18 elements of the exported record (line n, condition k at (n - 1) * 6 + k - 1),
// creating those that are null: status 300, 200 ("to verify") or 100, holds 1 unless the
// status is 100. Returns the family index, or -1 for a code of no family (record untouched).
int FillAvailability(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                     double weight, Availability& record);
// The result of a filled record: 1 when a line has no element with status 100, else 0.
int AvailabilityResult(const Availability& record);

}  // namespace coilcalc::entry
