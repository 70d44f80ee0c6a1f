// The price tables: sizes, the rows that carry listed figures, the family rules of the
// catalogue's physical columns and the selections built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "price/PriceInternal.h"

using namespace coilcalc;

namespace {

const CatalogueRow& Row(const char* name) {
  const int i = FindCatalogueEntry(name, true);
  EXPECT_GE(i, 0) << name;
  return CatalogueRowAt(i < 0 ? 0 : i);
}

}  // namespace

TEST(PriceTables, SizesAsListed) {
  EXPECT_EQ(CatalogueSize(), 249);
  EXPECT_EQ(ArticleTableSize(), 296);
  EXPECT_EQ(CutAllowanceCount(), 125);
  EXPECT_EQ(ProductionLineCount(), 16);
  EXPECT_EQ(PriceItemCount(), 153);
}

TEST(PriceTables, CatalogueOrderAndUniqueNames) {
  EXPECT_STREQ(CatalogueRowAt(0).name, "M.O.");
  EXPECT_STREQ(CatalogueRowAt(1).name, "7.27.CU");
  EXPECT_STREQ(CatalogueRowAt(13).name, "DISTR.VENT.5.000");
  EXPECT_STREQ(CatalogueRowAt(19).name, "DISTR.VENT.5.003");
  EXPECT_STREQ(CatalogueRowAt(56).name, "DISTR.VENT.5.007");
  EXPECT_STREQ(CatalogueRowAt(79).name, "DISTR.VENT.5.030");
  EXPECT_STREQ(CatalogueRowAt(148).name, "SF.1/8\"G.CONICO");
  EXPECT_STREQ(CatalogueRowAt(248).name, "1.63.KU");
  for (int i = 0; i < CatalogueSize(); ++i)
    EXPECT_EQ(FindCatalogueEntry(CatalogueRowAt(i).name, true), i) << CatalogueRowAt(i).name;
}

TEST(PriceTables, CatalogueListedPrices) {
  struct Case { const char* name; double p[7]; };
  const Case cases[] = {
      {"7.27.CU", {9.61, 10.01, 10.81, 10.81, 11.81, 11.01, 11.01}},
      {"15.AL", {3.14, 3.17, 3.39, 3.39, 3.54, 3.29, 3.29}},
      {"TUBICU.022.090", {7.78, 8.18, 9, 9, 10, 9.2, 9.2}},
      {"LAM.LZ150", {0.9, 0.9, 0.9, 0.9, 0.95, 0.95, 0.95}},
      {"TUBIFE.125.290", {0.94, 0.94, 0.94, 0.94, 0.99, 0.99, 0.99}},
      {"M.O.", {19, 19, 19, 19, 21, 21, 25.4}},
      {"AZOTO", {0.0413, 0.0413, 0.0413, 0.0413, 0.0413, 0.0413, 0.0413}},
      {"LEGASALD.5", {0.0105, 0.0105, 0.0105, 0.0105, 0.0105, 0.0105, 0.0105}},
      {"LEGASALD.7", {0.0105, 0.0105, 0.0105, 0.0105, 0.0105, 0.0105, 0.0105}},
      {"LEGASALD.6", {0.0119, 0.0119, 0.0119, 0.0119, 0.0119, 0.0119, 0.0119}},
      {"LEGASALD.G", {0.0139, 0.0139, 0.0139, 0.0139, 0.0139, 0.0139, 0.0139}},
      {"DISTR.VENT.5.000", {0, 0, 0, 0, 0, 0, 0}},
      {"DISTR.VENT.5.001", {0, 0, 0, 0, 0, 0, 0}},
      {"DISTR.VENT.5.002", {0.36, 0.36, 0.36, 0.36, 0.36, 0.36, 0.36}},
      {"DISTR.VENT.5.030", {19.61, 19.61, 19.61, 19.61, 19.61, 19.61, 19.61}},
  };
  const int years[7] = {2010, 2010, 2010, 2011, 2011, 2011, 2012};
  const int editions[7] = {4, 10, 12, 1, 7, 8, 4};
  for (const auto& c : cases)
    for (int e = 0; e < 7; ++e)
      EXPECT_DOUBLE_EQ(GetCataloguePrice(c.name, true, years[e], editions[e]), c.p[e]) << c.name << " " << e;
  EXPECT_DOUBLE_EQ(GetCataloguePrice("7.27.CU", true, -1, -1), 11.01);
  EXPECT_EQ(GetCataloguePrice("7.27.CU", true, 2011, 4), -1.0);
  EXPECT_EQ(GetCataloguePrice("7.27.CU", true, -1, 4), -1.0);
  EXPECT_DOUBLE_EQ(Row("M.O.").factor, 1.0);
  EXPECT_DOUBLE_EQ(Row("AZOTO").factor, 0.0);
  // distributor prices rise with the outlet count
  for (int o = 3; o <= 30; ++o) {
    char a[32], b[32];
    std::snprintf(a, sizeof a, "DISTR.VENT.5.%03d", o - 1);
    std::snprintf(b, sizeof b, "DISTR.VENT.5.%03d", o);
    EXPECT_LT(Row(a).prices[0], Row(b).prices[0]) << b;
  }
}

// The physical columns follow the family rules of the catalogue.
TEST(PriceTables, CatalogueFamilyRules) {
  for (int i = 0; i < CatalogueSize(); ++i) {
    const CatalogueRow& r = CatalogueRowAt(i);
    const std::string n = r.name;
    SCOPED_TRACE(n);
    for (double p : r.prices) EXPECT_GE(p, 0.0);
    const auto dot1 = n.find('.');
    if (n.size() == 7 && dot1 == 1 && n[4] == '.') {  // coil tube g.tt.mm
      const std::string m = n.substr(5);
      const double rho = (m == "KU") ? 8.91 : (m == "2A" || m == "4A") ? 7.93 : (m == "AL") ? 2.73 : 8.93;
      EXPECT_DOUBLE_EQ(r.density, rho);
      const double f = (n == "5.28.CU" || n == "5.41.CU" || n == "5.50.CU") ? 1.09 : (n == "6.60.AL" ? 1.2 : 1.02);
      EXPECT_DOUBLE_EQ(r.factor, f);
    } else if (n.size() == 5 && n[2] == '.' && std::isdigit(static_cast<unsigned char>(n[0]))) {  // fin strip
      const std::string m = n.substr(3);
      const double rho = (m == "CU" || m == "CS") ? 8.93 : (m == "2A" || m == "4A") ? 7.93 : 2.73;
      EXPECT_DOUBLE_EQ(r.density, rho);
      EXPECT_DOUBLE_EQ(r.factor, 1.06);
      EXPECT_DOUBLE_EQ(r.diameter, 0.0);
      EXPECT_DOUBLE_EQ(r.thickness, std::stoi(n.substr(0, 2)) / 100.0);
    } else if (n.rfind("TUBICU.", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.density, 8.93);
      const std::map<std::string, std::pair<double, double>> exceptions = {
          {"TUBICU.005.075", {5, 0.75}},     {"TUBICU.006.100", {6, 1.0}},   {"TUBICU.008.041", {7.94, 0.41}},
          {"TUBICU.010.050", {9.53, 0.5}}, {"TUBICU.013.050", {12.7, 0.5}}};
      const auto e = exceptions.find(n);
      if (e != exceptions.end()) {
        EXPECT_DOUBLE_EQ(r.diameter, e->second.first);
        EXPECT_DOUBLE_EQ(r.thickness, e->second.second);
        EXPECT_DOUBLE_EQ(r.factor, 1.02);
      } else {
        EXPECT_DOUBLE_EQ(r.diameter, std::stoi(n.substr(7, 3)));
        EXPECT_DOUBLE_EQ(r.thickness, std::stoi(n.substr(11, 3)) / 100.0);
        EXPECT_DOUBLE_EQ(r.factor, 1.1);
      }
    } else if (n.rfind("TUBIFE.", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.density, 7.9);
      EXPECT_DOUBLE_EQ(r.diameter, std::stoi(n.substr(7, 3)) / 100.0);
      EXPECT_DOUBLE_EQ(r.thickness, n == "TUBIFE.075.235" ? 3.25 : std::stoi(n.substr(11, 3)) / 100.0);
      EXPECT_DOUBLE_EQ(r.factor, 1.1);
    } else if (n.rfind("LAM.", 0) == 0) {
      const size_t d = n.find_first_of("0123456789", 4);
      std::string mat = n.substr(4, d - 4);
      std::string digits = n.substr(d);
      if (mat == "AISI") {  // AISI304.150: the grade belongs to the material
        mat = n.substr(4, 7);
        digits = n.substr(12);
      }
      EXPECT_DOUBLE_EQ(r.thickness, std::stoi(digits) / 100.0);
      const double rho = mat == "ALMG" ? 2.73 : (mat == "OT" || mat == "CU") ? 8.93 : 7.9;
      EXPECT_DOUBLE_EQ(r.density, rho);
      EXPECT_DOUBLE_EQ(r.factor, mat == "LZ" ? 1.2 : 1.3);
    } else if (n.rfind("LEGASALD.", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.factor, 1.02);
    } else if (n.rfind("DISTR.VENT.5.", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.factor, 1.0);
    }
  }
  EXPECT_DOUBLE_EQ(Row("CAPCU.005.075").diameter, 5);
  EXPECT_DOUBLE_EQ(Row("CAPCU.006.100").thickness, 1.0);
  EXPECT_DOUBLE_EQ(Row("LAM.AISI316.150").thickness, 1.5);
  EXPECT_DOUBLE_EQ(Row("LAM.LZ060").thickness, 0.6);
}

TEST(PriceTables, CatalogueLookupsExactAndPrefix) {
  EXPECT_EQ(FindCatalogueEntry("7.27.cu", true), 1);  // letter case is ignored
  EXPECT_EQ(FindCatalogueEntry("TUBICU.022", true), -1);
  EXPECT_EQ(FindCatalogueEntry("TUBICU.022", false), FindCatalogueEntry("TUBICU.022.090", true));
  EXPECT_EQ(FindCatalogueEntry("tubife.125", false), 12);
  EXPECT_EQ(FindCatalogueEntry("NOTHING", false), -1);
  EXPECT_EQ(GetCatalogueDensity("NOTHING", true), -1.0);
  EXPECT_EQ(GetCatalogueDiameter("NOTHING", false), -1.0);
  EXPECT_EQ(GetCatalogueThickness("NOTHING", false), -1.0);
  EXPECT_EQ(GetCatalogueFactor("NOTHING", true), -1.0);
  // a prefix takes the first row in table order
  EXPECT_EQ(FindCatalogueEntry("DISTR.VENT.5.00", false), 13);
  // the steel header of 1.25 inch: 31.75 mm
  EXPECT_EQ(CatalogueHeaderName(1.25, 2), "TUBIFE.125");
  EXPECT_DOUBLE_EQ(GetCatalogueDiameter("TUBIFE.125", false) * 25.4, 31.75);
}

TEST(PriceTables, ArticleTableFirstOccurrenceAndAbsentRows) {
  int found = -1;
  ArticleRecord a = GetArticleData(2050010002, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.scrap, 6);
  EXPECT_DOUBLE_EQ(a.list1, 7.02471);
  EXPECT_DOUBLE_EQ(a.list2, 7.76847);
  EXPECT_DOUBLE_EQ(a.base, 9.41);
  a = GetArticleData(2050030008, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.list1, 0);
  EXPECT_DOUBLE_EQ(a.list2, 2.94319);
  EXPECT_DOUBLE_EQ(a.base, 3.26);
  a = GetArticleData(1050010007, found);
  EXPECT_DOUBLE_EQ(a.scrap, 2);
  EXPECT_DOUBLE_EQ(a.base, 0.0610642);
  EXPECT_DOUBLE_EQ(a.list1, 0.0393976385);
  EXPECT_DOUBLE_EQ(a.list2, 0.043932232);
  a = GetArticleData(2150220003, found);
  EXPECT_DOUBLE_EQ(a.base, 94);
  EXPECT_DOUBLE_EQ(a.list1, 72.33464);
  EXPECT_DOUBLE_EQ(a.list2, 54.40927);
  a = GetArticleData(2954000001, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.base, 0.14);
  a = GetArticleData(2250120024, found);
  EXPECT_DOUBLE_EQ(a.base, 2.0);
  EXPECT_DOUBLE_EQ(a.list1, 1.40752);
  EXPECT_DOUBLE_EQ(a.list2, 1.26421);
  for (double absent : {2010010093.0, 2152150012.0, 2152150017.0, 2150260004.0, 1.0, 0.0}) {
    GetArticleData(absent, found);
    EXPECT_EQ(found, 0) << absent;
  }
  // a repeated number answers with its first row
  a = GetArticleData(2010010036, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.article, 2010010036);
}

TEST(PriceTables, ArticleTableShape) {
  // 287 filled rows, then 9 empty ones
  for (int i = 0; i < 296; ++i) {
    const ArticleRecord r = ArticleTableRow(i);
    if (i < 287) EXPECT_GT(r.article, 0) << i;
    else EXPECT_EQ(r.article + r.scrap + r.base + r.list1 + r.list2, 0.0) << i;
  }
  // 27 article numbers have no base price in their first row and count as absent
  std::map<double, int> first;
  for (int i = 0; i < 287; ++i) first.emplace(ArticleTableRow(i).article, i);
  int absent = 0, repeated = 0;
  for (const auto& [number, index] : first) {
    int found = -1;
    GetArticleData(number, found);
    const bool priced = ArticleTableRow(index).base != 0;
    EXPECT_EQ(found, priced ? 1 : 0) << number;
    absent += priced ? 0 : 1;
  }
  for (int i = 0; i < 287; ++i) repeated += first.at(ArticleTableRow(i).article) != i ? 1 : 0;
  EXPECT_EQ(absent, 27);
  EXPECT_EQ(repeated, 17);
  EXPECT_EQ(first.size(), 270u);
  for (const auto& [number, index] : first) {
    const ArticleRecord r = ArticleTableRow(index);
    EXPECT_GE(r.scrap, 0);
    EXPECT_GE(r.list1, 0);
    EXPECT_GE(r.list2, 0);
  }
}

TEST(PriceTables, ProductionLinesAndCutAllowances) {
  int found = 0;
  EXPECT_EQ(GetProductionLine(1, 13, 12, 1000, found), 1);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(GetProductionLine(1, 20, 8, 1000, found), 4);  // 14-24 tubes only up to 6 rows
  EXPECT_EQ(GetProductionLine(2, 44, 6, 1400, found), 3);
  EXPECT_EQ(GetProductionLine(2, 3, 10, 300, found), 3);
  EXPECT_EQ(GetProductionLine(2, 50, 10, 2000, found), 4);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(GetProductionLine(11, 10, 4, 1000, found), 4);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(GetProductionLine(1, 99, 4, 1000, found), 4);
  EXPECT_EQ(found, 0);

  CutAllowance a = GetCutAllowance(4, 25, kTubeCU, 1, found);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.straight.allowance, 27);
  EXPECT_DOUBLE_EQ(a.straight.coefficient, 2e-5);
  EXPECT_DOUBLE_EQ(a.slot1.factor, 1.04);
  a = GetCutAllowance(3, 30, kTubeCU, 4, found);  // the one line-4 key among its group
  EXPECT_DOUBLE_EQ(a.other.allowance, 50);
  a = GetCutAllowance(1, 30, kTubeCU, 2, found);  // default of geometry 1, lines 2 and 4
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(a.other.allowance, 45);
  EXPECT_DOUBLE_EQ(a.other.factor, 1.02);
  a = GetCutAllowance(3, 99, kTubeCU, 3, found);
  EXPECT_DOUBLE_EQ(a.straight.coefficient, 5e-6);
  GetCutAllowance(20, 99, kTubeCU, 4, found);
  EXPECT_EQ(found, 0);
}

TEST(PriceTables, TubeCutLengths) {
  // geometry 12 at 2800 mm with bend pitch 35: (2800 + 20) x 1.06 + 35
  EXPECT_NEAR(GetTubeCutLength(12, 2800, 35, 20, 4, 35, kTubeCU, 2), 3024.2, 1e-9);
  EXPECT_NEAR(GetTubeCutLength(12, 2801, 35, 20, 4, 35, kTubeCU, 2), 2821 * 1.05 + 35, 1e-9);
  EXPECT_NEAR(GetTubeCutLength(11, 1000, 40.54, 20, 4, 35, kTubeCU, 4), 1020 * 1.05 + 45, 1e-9);
  // geometry 1, 28 CU on line 1 (10 tubes, 4 rows, 900 mm)
  EXPECT_NEAR(GetTubeCutLength(1, 900, 25, 10, 4, 28, kTubeCU, 1), 34 + 900 * 1.042 + 2e-6 * 810000, 1e-9);
  EXPECT_NEAR(GetTubeCutLength(1, 900, 0, 10, 4, 28, kTubeCU, 0), 27 + 900 * 1.042 + 2e-6 * 810000, 1e-9);
  // geometry 20 has no default: no cut length
  EXPECT_EQ(GetTubeCutLength(20, 900, 0, 10, 4, 99, kTubeCU, 0), 0.0);
}

TEST(PriceTables, ArticleSelections) {
  int found = 0;
  EXPECT_DOUBLE_EQ(GetFinStripArticle(1, 1, 10, found).article, 2050030014);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(GetFinStripArticle(20, 1, 28, found).article, 0);  // 2050030040 has no price
  EXPECT_EQ(found, 0);
  GetFinStripArticle(9, 2, 12, found);
  EXPECT_EQ(found, 0);
  EXPECT_DOUBLE_EQ(GetTubeArticle(2, kTubeCU, 30, found).article, 2010010052);
  GetTubeArticle(4, kTubeCR, 33, found);
  EXPECT_EQ(found, 0);
  EXPECT_DOUBLE_EQ(GetItemArticle(734012, found).article, 2010090066);
  EXPECT_DOUBLE_EQ(GetItemArticle(820050, found).article, 2010010020);
  GetItemArticle(820035, found);
  EXPECT_EQ(found, 0);
  double thickness = 0;
  EXPECT_DOUBLE_EQ(GetSheetArticle(760016, thickness, found).article, 2100010003);
  EXPECT_DOUBLE_EQ(thickness, 1.5);
  GetSheetArticle(760024, thickness, found);
  EXPECT_EQ(found, 0);
  EXPECT_DOUBLE_EQ(GetBendArticle(1, found).article, 1050010007);
  EXPECT_EQ(found, 1);
  GetBendArticle(5, found);
  EXPECT_EQ(found, 0);
  EXPECT_DOUBLE_EQ(GetDistributorArticleNumber(1, 30), 2250120076);
  EXPECT_DOUBLE_EQ(GetDistributorArticleNumber(1, 47), 2250120086);
  EXPECT_DOUBLE_EQ(GetDistributorArticleNumber(1, 52), 0);
  EXPECT_DOUBLE_EQ(GetDistributorArticleNumber(12, 27), 2250120117);
  EXPECT_DOUBLE_EQ(GetDistributorArticleNumber(12, 46), 0);
}

TEST(PriceTables, HeaderSizesAndRowFactors) {
  double d1 = 0, d2 = 0;
  GetPriceHeaderSizes(1, 12, 1, d1, d2);
  EXPECT_EQ(d1, 35);
  EXPECT_EQ(d2, 28);
  GetPriceHeaderSizes(1, 100, 1, d1, d2);
  EXPECT_EQ(d1, 76);
  EXPECT_EQ(d2, 67);
  GetPriceHeaderSizes(11, 100, 1, d1, d2);
  EXPECT_EQ(d1, 108);
  GetPriceHeaderSizes(11, 3, 1, d1, d2);
  EXPECT_EQ(d1, 22);
  GetPriceHeaderSizes(11, 4, 1, d1, d2);
  EXPECT_EQ(d1, 28);
  GetPriceHeaderSizes(1, 0, 1, d1, d2);
  EXPECT_EQ(d1, 0);
  EXPECT_EQ(d2, 0);
  GetPriceHeaderSizes(2, 16, 2, d1, d2);
  EXPECT_EQ(d1, 1.25);
  EXPECT_EQ(d2, 0);
  GetPriceHeaderSizes(2, 0, 2, d1, d2);
  EXPECT_EQ(d1, 0.75);
  EXPECT_EQ(CatalogueHeaderName(76, 1), "TUBICU.076");
  EXPECT_EQ(CatalogueHeaderName(67, 1), "TUBICU.066");
  EXPECT_EQ(CatalogueHeaderName(108, 1), "TUBICU.114");
  EXPECT_EQ(CatalogueHeaderName(35, 1), "TUBICU.035");
  EXPECT_EQ(CatalogueHeaderName(0.5, 2), "TUBIFE.050");
  EXPECT_DOUBLE_EQ(GetRowFactor(3, true), 0.9);
  EXPECT_DOUBLE_EQ(GetRowFactor(3, false), 0.84);
  EXPECT_DOUBLE_EQ(GetRowFactor(12, false), 2.28);
}

TEST(PriceTables, DistributorsAndBrazing) {
  int count = 0;
  EXPECT_EQ(CatalogueDistributor(31, count), "DISTR.VENT.5.016");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(CatalogueDistributor(30, count), "DISTR.VENT.5.030");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(CatalogueDistributor(61, count), "DISTR.VENT.5.021");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(CatalogueDistributor(1, count), "DISTR.VENT.5.001");
  std::string alloy;
  double fb = 0;
  CatalogueBrazing(2, 1500, alloy, fb);
  EXPECT_EQ(alloy, "LEGASALD.6");
  EXPECT_DOUBLE_EQ(fb, 1.5);
  CatalogueBrazing(2, 2500, alloy, fb);
  EXPECT_DOUBLE_EQ(fb, 2);
  CatalogueBrazing(9, 1000, alloy, fb);
  EXPECT_DOUBLE_EQ(fb, 1);
  CatalogueBrazing(11, 2500, alloy, fb);
  EXPECT_EQ(alloy, "LEGASALD.B");
  EXPECT_DOUBLE_EQ(fb, 1.5);
  CatalogueBrazing(12, 4000, alloy, fb);
  EXPECT_EQ(alloy, "LEGASALD.A");
  EXPECT_DOUBLE_EQ(fb, 2);
  CatalogueBrazing(3, 500, alloy, fb);
  EXPECT_EQ(alloy, "LEGASALD.8");
  EXPECT_DOUBLE_EQ(fb, 2);
}

TEST(PriceTables, QuantityClasses) {
  const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 5}, {9, 5}, {10, 10}, {19, 10}, {20, 20},
                          {50, 50}, {99, 50}, {100, 100}, {200, 200}, {499, 200}, {500, 500}, {100000, 500}};
  for (const auto& c : cases) EXPECT_EQ(GetQuantityClass(c[0]), c[1]) << c[0];
}
