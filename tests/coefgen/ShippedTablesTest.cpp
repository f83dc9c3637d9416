// The shipped CSV files against the generator: layout, key grid, physical invariants, and a
// recomputation of sample nodes so that the data can never drift from the method.
// DISABLED_EveryShippedRowMatchesTheEngine recomputes every row (minutes); run it with
// --gtest_also_run_disabled_tests after changing the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Csv.h"
#include "Tables.h"
#include "TestSupport.h"

using namespace coefgen;

namespace {

struct Shipped {
  TableDef def;
  std::vector<std::vector<std::string>> csv;  // header first
};

Shipped load(const std::string& name) {
  const std::string path = testsupport::sourceDir().toStdString() + "/data/csv/" + name + ".csv";
  return {tableDef(name), readCsv(path)};
}

double number(const std::string& s) {
  size_t used = 0;
  const double v = std::stod(s, &used);
  EXPECT_EQ(used, s.size()) << s;
  return v;
}

double valueOf(const Shipped& t, size_t row) { return number(t.csv[row + 1].back()); }

void expectRecomputed(const Shipped& t, size_t row) {
  const double tol = 0.5 * std::pow(10.0, -t.def.decimals) + 1e-12;
  EXPECT_NEAR(valueOf(t, row), tableValue(t.def.name, t.def.rows[row]), tol) << t.def.name << " row " << row + 2;
}

TEST(ShippedTables, EveryFileHasItsFieldsAndTheWholeKeyGrid) {
  for (const std::string& name : tableNames()) {
    const Shipped t = load(name);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << name;
    EXPECT_EQ(t.csv[0], t.def.fields) << name;
    for (size_t r = 0; r < t.def.rows.size(); ++r) {
      const std::vector<std::string>& cells = t.csv[r + 1];
      const TableRow& key = t.def.rows[r];
      ASSERT_EQ(cells.size(), t.def.fields.size()) << name << " row " << r + 2;
      size_t c = 0;
      if (!key.text.empty()) {
        EXPECT_EQ(cells[c++], key.text) << name;
      }
      for (double k : key.keys) EXPECT_EQ(number(cells[c++]), k) << name << " row " << r + 2;
      EXPECT_TRUE(std::isfinite(valueOf(t, r)));
      EXPECT_GT(valueOf(t, r), 0) << name << " row " << r + 2;
    }
  }
}

TEST(ShippedTables, SampleNodesMatchTheEngine) {
  const std::map<std::string, std::vector<size_t>> samples = {
      {"Kivz", {0, 8, 140}},  // rows of 2 at 0.5 and 6, a contour of 5 at 3
      {"KIGZ", {0, 8, 148}},
      {"vz2land", {0, 123, 499}},
      {"vert_2land1", {0, 100, 322}},
      {"gor_2land1", {1, 150, 303}},
      {"Psr", {1, 30, 417}},
      {"k1", {0, 1, 2, 3, 4, 5}},
      {"k2", {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& [name, rows] : samples) {
    const Shipped t = load(name);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << name;
    for (size_t r : rows) {
      ASSERT_LT(r, t.def.rows.size()) << name;
      expectRecomputed(t, r);
    }
  }
}

TEST(ShippedTables, EqualLayersGiveRatioOneAndTheHomogeneousRodFormula) {
  for (const char* name : {"vert_2land1", "gor_2land1"}) {
    const Shipped t = load(name);
    for (size_t r = 0; r < t.def.rows.size(); ++r)
      if (t.def.rows[r].keys[0] == 1) {
        EXPECT_EQ(t.csv[r + 1].back(), "1") << name << " row " << r + 2;
      }
  }
  const Shipped vz = load("vz2land");
  for (size_t r = 0; r < vz.def.rows.size(); ++r) {
    const std::vector<double>& k = vz.def.rows[r].keys;
    if (k[3] == 1) {
      EXPECT_EQ(vz.csv[r + 1].back(), valueText(buriedRodFormula(k[1], k[0], reference::kVz2Top), 5));
    }
  }
}

TEST(ShippedTables, TwoLayerValuesRiseWithTheUpperResistivity) {
  // Rows are ordered by the ratio, then the depth; compare each depth along the ratio.
  for (const char* name : {"vert_2land1", "gor_2land1"}) {
    const Shipped t = load(name);
    std::map<double, double> last;
    for (size_t r = 0; r < t.def.rows.size(); ++r) {
      const double h = t.def.rows[r].keys[1], v = valueOf(t, r);
      if (last.count(h)) {
        EXPECT_GT(v, last[h]) << name << " row " << r + 2;
      }
      last[h] = v;
    }
  }
}

TEST(ShippedTables, UtilisationFallsWithTheCountAndRisesWithTheSpacing) {
  for (const char* name : {"Kivz", "KIGZ"}) {
    const Shipped t = load(name);
    std::map<std::pair<std::string, double>, double> byRatio;   // last value along N
    std::map<std::pair<std::string, double>, double> byCount;   // last value along the ratio
    for (size_t r = 0; r < t.def.rows.size(); ++r) {
      const TableRow& k = t.def.rows[r];
      const double v = valueOf(t, r);
      EXPECT_LT(v, 1) << name;
      auto a = std::make_pair(k.text, k.keys[1]);
      if (byRatio.count(a)) {
        EXPECT_LT(v, byRatio[a]) << name << " row " << r + 2;
      }
      byRatio[a] = v;
      auto b = std::make_pair(k.text, k.keys[0]);
      if (byCount.count(b) && k.keys[1] > 0.5) {
        EXPECT_GT(v, byCount[b]) << name << " row " << r + 2;
      }
      byCount[b] = v;
    }
  }
}

TEST(ShippedTables, DISABLED_EveryShippedRowMatchesTheEngine) {
  for (const std::string& name : tableNames()) {
    const Shipped t = load(name);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << name;
    for (size_t r = 0; r < t.def.rows.size(); ++r) expectRecomputed(t, r);
  }
}

}  // namespace
