// The saturated refrigerant tables of tools/coilfit/data (reference values for the tests).
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CoilCalcInternal.h"

namespace coiltest {

using Row = std::map<std::string, double>;

inline const char* RefrigerantTableFile(int index) {
  static const char* const kFiles[30] = {
      "",          "01-R718",    "02-R717",   "03-R744",    "04-R22",   "05-R123",  "06-R134a",  "07-R152a",
      "08-R404A",  "09-R407C",   "10-R410A",  "11-R507A",   "12-R290",  "13-R600A", "14-R1270",  "15-R1234yf",
      "16-R448A",  "17-R449A",   "18-R407F",  "19-R1233zdE", "20-R32",  "21-R455A", "22-R452A",  "23-R245fa",
      "24-R513A",  "25-R1234zeE", "26-R417A", "27-R454A",   "28-R454B", "29-R454C"};
  return index >= 1 && index <= 29 ? kFiles[index] : "";
}

inline std::vector<Row> ReadTable(int index) {
  std::vector<Row> rows;
  std::ifstream in(std::string(COILFIT_DATA_DIR) + "/" + RefrigerantTableFile(index) + ".csv");
  std::string line;
  if (!std::getline(in, line)) return rows;
  std::vector<std::string> cols;
  std::stringstream hs(line);
  for (std::string c; std::getline(hs, c, ',');) cols.push_back(c);
  while (std::getline(in, line)) {
    Row r;
    std::stringstream ls(line);
    size_t i = 0;
    for (std::string c; std::getline(ls, c, ',') && i < cols.size(); ++i) {
      double v = std::nan("");
      if (c != "nan") coilcalc::ParseNumber(c, v);
      r[cols[i]] = v;
    }
    rows.push_back(r);
  }
  return rows;
}

// A column of the table at temperature t (degC), linear between its whole degrees.
inline double TableValue(const std::vector<Row>& table, const std::string& column, double t) {
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    const double t0 = table[i].at("T_C"), t1 = table[i + 1].at("T_C");
    if (t >= t0 && t <= t1) {
      const double f = (t - t0) / (t1 - t0);
      return table[i].at(column) * (1 - f) + table[i + 1].at(column) * f;
    }
  }
  return std::nan("");
}

}  // namespace coiltest
