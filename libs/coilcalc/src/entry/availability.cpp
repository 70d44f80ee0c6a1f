// Manufacturing availability: can a calculated coil be built on one of the three production
// lines? The coil code gives the family; rows, fin spacing, tubes, length and weight are
// checked against each line's limits.
#include <cstring>
#include <new>
#include <string>

#include "Availability.h"
#include "CoilCalcEntry.h"
#include "Entry.h"

namespace coilcalc::entry {
namespace {

struct FinLimit {
  int line, family, column;
  double minimum, maximum;
};

#include "../../data/availability/finspacing.inc"
#include "../../data/availability/line3detail.inc"
#include "../../data/availability/lines.inc"

const char* const kFamilies[49] = {
    "7.27.CU", "7.33.CR", "7.40.CU", "5.28.CU", "5.33.CR", "5.41.CU", "6.28.CU", "6.33.CR", "6.35.CU", "6.35.CR",
    "6.40.CR", "6.50.CU", "A.32.CU", "A.32.CR", "A.50.CU", "A.70.CU", "8.33.CU", "8.40.CR", "8.50.CU", "5.50.CU",
    "5.30.CU", "6.76.CU", "6.63.KU", "1.28.CU", "1.33.CR", "1.35.CU", "1.35.CR", "1.76.CU", "1.63.KU", "C.32.CU",
    "C.32.CR", "C.35.CU", "C.35.CR", "C.50.CU", "C.70.CU", "E.38.CU", "E.38.CR", "H.38.CU", "H.38.CR", "K.32.CU",
    "K.32.CR", "K.35.CU", "K.35.CR", "K.50.CU", "K.70.CU", "K.A0.CU", "5.35.CR", "7.70.CU", "6.60.CU"};

double Cell(int line, int family, int cell) {
  const char* const(*table)[36] = line == 1 ? kLine1 : line == 2 ? kLine2 : kLine3;
  double v = 0;
  if (!ParseNumber(table[family - 1][cell], v)) return 0;
  return v;
}

bool In(double v, double lo, double hi) { return v >= lo && v <= hi; }

int Status(bool met) { return met ? kMet : kNotMet; }

}  // namespace

int FamilyOfCode(const char* code) {
  if (!code) return 0;
  for (int i = 0; i < 49; ++i)
    if (std::strncmp(code, kFamilies[i], std::strlen(kFamilies[i])) == 0) return i + 1;
  return 0;
}

int FinTypeColumn(int finType) {
  switch (finType) {
    case 1: return 1;
    case 2: case 3: case 21: return 2;
    case 4: case 22: return 4;
    case 5: case 23: return 5;
    case 6: return 41;
    case 7: case 27: return 42;
    case 8: case 30: return 44;
    case 9: return 81;
    case 10: return 121;
    case 24: return 6;
    case 25: return 8;
    case 26: return 9;
    case 28: return 46;
    case 29: return 3;
    case 31: return 162;
    case 32: return 204;
    case 33: return 84;
    case 11: return 0;
    default: return finType >= 1 && finType <= 241 ? finType : 0;
  }
}

double AvailabilityFinSpacing(int code) {
  switch (code) {
    case 1: return 1.6;
    case 2: return 1.8;
    case 3: return 2.0;
    case 4: return 2.1;
    case 5: return 2.3;
    case 6: return 2.5;
    case 7: return 2.8;
    case 8: return 3.0;
    case 9: return 3.2;
    case 11: return 4.0;
    case 13: return 5.0;
    case 14: return 5.5;
    case 15: return 6.0;
    case 18: return 7.5;
    case 19: return 8.0;
    case 20: return 8.5;
    case 22: return 9.5;
    case 23: return 10;
    case 24: return 11;
    case 25: return 12;
    default: return 0;
  }
}

int EvaluateAvailability(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                         double weight, int statuses[3][6]) {
  const int family = FamilyOfCode(code);
  if (family == 0) return -1;
  const int column = FinTypeColumn(finType);
  const double spacing = AvailabilityFinSpacing(finSpacing);
  for (int line = 1; line <= 3; ++line) {
    int* s = statuses[line - 1];
    auto c = [&](int cell) { return Cell(line, family, cell); };
    // a line that does not make the family has 0 and 0 as its rows
    const bool present = !(c(1) == 0 && c(2) == 0);
    s[0] = Status(present);
    s[1] = Status(present && In(rows, c(1), c(2)));
    bool finMet = false;
    if (column != 0 && spacing != 0 && present) {
      for (const FinLimit& f : kFinLimits)
        if (f.line == line && f.family == family && f.column == column) {
          finMet = f.maximum != 0 && In(spacing, f.minimum, f.maximum);
          break;
        }
    }
    s[2] = Status(finMet);
    // tubes: single-row coils by cells 9..14, others by cells 3..8 (the same rule on every line)
    const int base = rows < 2 ? 9 : 3;
    if (In(tubes, c(base), c(base + 1))) s[3] = kMet;
    else if (In(tubes, c(base + 2), c(base + 3)) || In(tubes, c(base + 4), c(base + 5))) s[3] = kToVerify;
    else s[3] = kNotMet;
    if (line < 3) {
      s[4] = kMet;
    } else {
      s[4] = Status(present && In(length, c(15), c(16)));
      const double* d = nullptr;
      for (const auto& r : kLine3Detail)
        if (static_cast<int>(r[0]) == family && static_cast<int>(r[1]) == rows) {
          d = r;
          break;
        }
      if (d && s[0] == kMet && s[1] == kMet && s[4] == kMet && s[3] == kMet) {
        auto pairHolds = [&](int k) { return In(tubes, d[k], d[k + 1]) && In(length, d[k + 2], d[k + 3]); };
        auto partial = [&](int k) { return In(tubes, d[k], d[k + 1]) || In(length, d[k + 2], d[k + 3]); };
        if (pairHolds(2) || pairHolds(6) || pairHolds(10)) {
          s[3] = s[4] = kMet;
        } else {
          bool decided = false;
          for (int k : {2, 6, 10}) {
            if (partial(k)) {
              s[3] = Status(In(tubes, d[k], d[k + 1]));
              s[4] = Status(In(length, d[k + 2], d[k + 3]));
              decided = true;
              break;
            }
          }
          if (!decided) s[3] = s[4] = kNotMet;
        }
      }
    }
    if (In(weight, c(21), c(22))) s[5] = kMet;
    else if (In(weight, c(23), c(24))) s[5] = kToVerify;
    else s[5] = kNotMet;
  }
  return family;
}

int FillAvailability(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                     double weight, Availability& record) {
  int statuses[3][6] = {};
  const int family = EvaluateAvailability(code, tubes, rows, length, finType, finSpacing, weight, statuses);
  if (family < 0) return -1;
  for (int line = 0; line < 3; ++line)
    for (int k = 0; k < 6; ++k) {
      AvailabilityElement*& e = record.elements[line * 6 + k];
      if (!e) e = new AvailabilityElement();
      e->status = statuses[line][k];
      e->holds = statuses[line][k] != kNotMet ? 1 : 0;
    }
  return family;
}

int AvailabilityResult(const Availability& record) {
  for (int line = 0; line < 3; ++line) {
    bool fails = false;
    for (int k = 0; k < 6; ++k) {
      const AvailabilityElement* e = record.elements[line * 6 + k];
      fails = fails || !e || e->status == kNotMet;
    }
    if (!fails) return 1;
  }
  return 0;
}

int AvailabilityResult(const int statuses[3][6]) {
  for (int line = 0; line < 3; ++line) {
    bool fails = false;
    for (int k = 0; k < 6; ++k) fails = fails || statuses[line][k] == kNotMet;
    if (!fails) return 1;
  }
  return 0;
}

}  // namespace coilcalc::entry

using namespace coilcalc::entry;

extern "C" int Calculate(const char* code, int tubes, int rows, double length, int finType, int finSpacing,
                         double freeFinSpacing, double weight) {
  FpGuard fp;
  (void)freeFinSpacing;  // a free fin spacing has no table value: the fin check fails
  // the record of the eighteen conditions, released with its elements on return
  Availability record;
  try {
    if (FillAvailability(code, tubes, rows, length, finType, finSpacing, weight, record) < 0) return -1;
  } catch (const std::bad_alloc&) {
    return 0;  // no record, no line known to be able to build the coil
  }
  return AvailabilityResult(record);
}
