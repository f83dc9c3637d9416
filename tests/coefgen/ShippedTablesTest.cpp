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
#include "DeviceTables.h"
#include "Devices.h"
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
      EXPECT_GT(valueOf(t, r), name == "Koef_D" && r == 0 ? -1e-12 : 0) << name << " row " << r + 2;  // d(H = 0) is 0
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

// The row of a table with the given keys (text key first when the table has one).
size_t rowOf(const TableDef& def, const std::string& text, const std::vector<double>& keys) {
  for (size_t r = 0; r < def.rows.size(); ++r)
    if (def.rows[r].text == text && def.rows[r].keys == keys) return r;
  ADD_FAILURE() << def.name << ": no row with these keys";
  return 0;
}

TEST(ShippedTables, SampleNodesOfTheDeviceTablesMatchTheEngine) {
  // Cheap nodes of every table of the second group, its corners among them.
  struct Sample {
    const char* table;
    std::string text;
    std::vector<double> keys;
  };
  const std::vector<Sample> samples = {
      {"gz2land", "", {5, 1, 0.5, 0.5}},        {"gz2land", "", {30, 3, 2, 0.8}},
      {"gz2_1land", "", {10, 5, 2, 0.5}},       {"gz2_1land", "", {20, 0.5, 1, 0.8}},
      {"Kipp", "", {15, 2, 1}},                 {"Kipp", "", {50, 5, 7.5}},
      {"Kiluch", "", {1, 10}},                  {"Kiluch", "", {5, 40}},
      {"Kiluch1", "", {2, 0.01, 2.5}},          {"Kiluch1", "", {6, 0.04, 30}},
      {"ki_vesk", "", {3, 4, 1, 0.5, 1}},       {"ki_vesk", "", {0.5, 6, 2, 1, 2}},
      {"nakl_elek", "", {2}},                   {"nakl_elek", "", {4}},
      {"Luch_A", "", {0.00025, 2}},             {"Luch_A", "", {0.004, 6}},
      {"LuchVert_B", "", {0.1, 1}},             {"LuchVert_B", "", {1, 8}},
      {"LuchVert_PeP2", "", {2, 0.5}},          {"LuchVert_PeP2", "", {1.5, 1}},
      {"ki_plast", "вдоль оси", {2, 2}},        {"ki_plast", "поперек оси", {3, 4}},
  };
  for (const Sample& s : samples) {
    const Shipped t = load(s.table);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << s.table;
    expectRecomputed(t, rowOf(t.def, s.text, s.keys));
  }
}

TEST(ShippedTables, EqualLayersGiveRatioOneAndTheHomogeneousRodFormula) {
  for (const char* name : {"vert_2land1", "gor_2land1", "LuchVert_PeP2"}) {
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
  // The horizontal conductor: A at equal layers is the conductor formula of the sibling form.
  const Shipped gz = load("gz2land");
  for (size_t r = 0; r < gz.def.rows.size(); ++r) {
    const std::vector<double>& k = gz.def.rows[r].keys;
    if (k[2] == 1) {
      EXPECT_EQ(gz.csv[r + 1].back(), valueText(horizontalWireFormula(k[0], reference::kStripDiameter, k[3]), 5));
    }
  }
  const Shipped gz1 = load("gz2_1land");
  for (size_t r = 0; r < gz1.def.rows.size(); ++r)
    if (gz1.def.rows[r].keys[1] == 1) {
      EXPECT_EQ(gz1.csv[r + 1].back(), "1") << "gz2_1land row " << r + 2;
    }
}

TEST(ShippedTables, ContourCoefficientIgnoresTheLayerThicknessInEqualLayers) {
  // At p1/p2 = 1 neither the device nor the form's conductances see the boundary.
  const Shipped t = load("ki_vesk");
  std::map<std::vector<double>, std::string> first;
  for (size_t r = 0; r < t.def.rows.size(); ++r) {
    const std::vector<double>& k = t.def.rows[r].keys;
    if (k[0] != 1) continue;
    const std::vector<double> others = {k[1], k[2], k[4]};
    if (first.count(others)) {
      EXPECT_EQ(t.csv[r + 1].back(), first[others]) << "ki_vesk row " << r + 2;
    } else {
      first[others] = t.csv[r + 1].back();
    }
  }
  EXPECT_EQ(first.size(), 25u);
}

TEST(ShippedTables, HorizontalTwoLayerValuesRiseWithTheUpperResistivity) {
  // Along the ratio at fixed other keys: gz2land's ratio is its third key, gz2_1land's second.
  for (const auto& [name, pKey] : {std::pair{"gz2land", 2}, std::pair{"gz2_1land", 1}}) {
    const Shipped t = load(name);
    std::map<std::vector<double>, double> last;
    for (size_t r = 0; r < t.def.rows.size(); ++r) {
      std::vector<double> others = t.def.rows[r].keys;
      others.erase(others.begin() + pKey);
      const double v = valueOf(t, r);
      if (last.count(others)) {
        EXPECT_GT(v, last[others]) << name << " row " << r + 2;
      }
      last[others] = v;
    }
  }
}

TEST(ShippedTables, TwoLayerValuesRiseWithTheUpperResistivity) {
  // Rows are ordered by the ratio, then the depth; compare each depth along the ratio.
  for (const char* name : {"vert_2land1", "gor_2land1", "LuchVert_PeP2"}) {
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

// Third group: grids, grids with rods, lattices.
TEST(ShippedTables, SampleNodesOfTheGridTablesMatchTheEngine) {
  struct Sample {
    const char* table;
    std::vector<double> keys;
  };
  const std::vector<Sample> samples = {
      {"m", {1, 1}},                   {"m", {5, 4}},
      {"gorset1_A", {0.0005, 1}},      {"gorset1_A", {0.002, 16}},
      {"gorset1_dH", {0.001, 1}},      {"gorset1_dH", {0.2, 16}},
      {"vertset1_d", {0.5, 4, 1}},     {"vertset1_d", {0.0312, 1, 3}},
      {"vertset1_dH", {0.001, 1}},     {"vertset1_dH", {0.1, 4}},
      {"gor_setka", {0.125, 4, 0.1}},  {"gor_setka", {8, 10, 100}},
      {"gorset1_Pe", {2, 1, 0.005}},   {"gorset1_Pe", {0.5, 2, 0.1}},
      {"HorSetVert", {5, 4, 0.95}},    {"HorSetVert1", {0.25, 2, 1}},
      {"vertset1_Pe", {0.0625, 4, 0.5}},
  };
  for (const Sample& s : samples) {
    const Shipped t = load(s.table);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << s.table;
    expectRecomputed(t, rowOf(t.def, "", s.keys));
  }
}

TEST(ShippedTables, GridRatiosAreOneAtEqualLayersAndRiseWithTheUpperResistivity) {
  // The ratio is the first key of each table; compare rows that differ only in it.
  for (const char* name : {"gor_setka", "gorset1_Pe", "HorSetVert", "HorSetVert1", "vertset1_Pe"}) {
    const Shipped t = load(name);
    std::map<std::vector<double>, double> last;
    for (size_t r = 0; r < t.def.rows.size(); ++r) {
      const std::vector<double> others(t.def.rows[r].keys.begin() + 1, t.def.rows[r].keys.end());
      const double v = valueOf(t, r);
      if (t.def.rows[r].keys[0] == 1) {
        EXPECT_EQ(t.csv[r + 1].back(), "1") << name << " row " << r + 2;
      }
      if (last.count(others)) {
        EXPECT_GT(v, last[others]) << name << " row " << r + 2;
      }
      last[others] = v;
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


// Third group: touch voltage, trestles, foundations.
TEST(ShippedTables, SampleNodesOfTheStructureTablesMatchTheEngine) {
  struct Sample {
    const char* table;
    std::vector<double> keys;
  };
  const std::vector<Sample> samples = {
      {"Koef_M", {1}},         {"Koef_M", {0.5}},       {"Koef_D", {0}},         {"Koef_D", {0.5}},       {"Koef_D", {2}},
      {"Z05", {0.05, 0.01}},   {"Z075", {1, 0.5}},      {"Z15", {5, 10}},
      {"kifund", {2}},         {"kifund", {5}},         {"fund1_land2", {0.02}}, {"fund1_land2", {0.2}},
      {"fund4_land2", {0.4, 0.07}},  {"fund4_land2", {2.2, 0.02}},
      {"fund4gr_land2", {1.2, 0.6, 0.08}},  {"vert_2land", {1, 0.2}},  {"vert_2land", {5, 0.95}},
      {"KoefK_a3_a2_a1", {0.1, 0.1}},
  };
  for (const Sample& s : samples) {
    const Shipped t = load(s.table);
    ASSERT_EQ(t.csv.size(), t.def.rows.size() + 1) << s.table;
    expectRecomputed(t, rowOf(t.def, "", s.keys));
  }
}

TEST(ShippedTables, StructureValuesFollowTheirKeys) {
  // M rises with p1/p2, d with the layer thickness (from 0 at H = 0 to nearly 1 at 2 m).
  for (const char* name : {"Koef_M", "Koef_D"}) {
    const Shipped t = load(name);
    for (size_t r = 1; r < t.def.rows.size(); ++r) EXPECT_GT(valueOf(t, r), valueOf(t, r - 1)) << name << " row " << r + 2;
  }
  // Foundations: Кф falls as the foundation grows or spreads (every key of its tables); ρэ/ρ2 is
  // 1 at equal layers and rises with the upper layer's resistivity.
  for (const char* name : {"fund1_land2", "fund4_land2", "fund4gr_land2"}) {
    const Shipped t = load(name);
    for (size_t r = 0; r < t.def.rows.size(); ++r)
      for (size_t q = 0; q < r; ++q) {
        const std::vector<double>&a = t.def.rows[q].keys, &b = t.def.rows[r].keys;
        size_t differ = 0, at = 0;
        for (size_t i = 0; i < a.size(); ++i)
          if (a[i] != b[i]) ++differ, at = i;
        // a2/a1 up means a1 down: the footings in a row come closer.
        const bool closer = std::string(name) == "fund4gr_land2" && at == 1;
        if (differ == 1 && !closer) {
          EXPECT_LT(valueOf(t, r), valueOf(t, q)) << name << " row " << r + 2;
        }
        if (differ == 1 && closer) {
          EXPECT_GT(valueOf(t, r), valueOf(t, q)) << name << " row " << r + 2;
        }
      }
  }
  // Kр of the box rises with its height and its width (rows by C/B, then B/A).
  const Shipped kr = load("KoefK_a3_a2_a1");
  for (size_t r = 0; r < kr.def.rows.size(); ++r) {
    if (r % 10 > 0) {
      EXPECT_GT(valueOf(kr, r), valueOf(kr, r - 1)) << "KoefK_a3_a2_a1 row " << r + 2;
    }
    if (r >= 10) {
      EXPECT_GT(valueOf(kr, r), valueOf(kr, r - 10)) << "KoefK_a3_a2_a1 row " << r + 2;
    }
  }
  const Shipped vl = load("vert_2land");
  std::map<double, double> lastByH;
  for (size_t r = 0; r < vl.def.rows.size(); ++r) {
    const std::vector<double>& k = vl.def.rows[r].keys;
    if (k[0] == 1) {
      EXPECT_EQ(vl.csv[r + 1].back(), "1") << "vert_2land row " << r + 2;
    }
    if (lastByH.count(k[1])) {
      EXPECT_GT(valueOf(vl, r), lastByH[k[1]]) << "vert_2land row " << r + 2;
    }
    lastByH[k[1]] = valueOf(vl, r);
  }
  // The input resistance falls with the length (until the line is long), rises with Rп and with
  // the longitudinal resistance.
  const Shipped z05 = load("Z05"), z075 = load("Z075"), z15 = load("Z15");
  std::map<double, double> lastByRp;
  for (size_t r = 0; r < z15.def.rows.size(); ++r) {
    const std::vector<double>& k = z15.def.rows[r].keys;
    const double v = valueOf(z15, r);
    EXPECT_LT(valueOf(z05, r), valueOf(z075, r) + 1e-4) << "row " << r + 2;
    EXPECT_LT(valueOf(z075, r), v + 1e-4) << "row " << r + 2;
    if (r > 0 && z15.def.rows[r - 1].keys[0] == k[0]) {
      EXPECT_GT(v, valueOf(z15, r - 1)) << "row " << r + 2;
    }
    if (lastByRp.count(k[1])) {
      EXPECT_LE(v, lastByRp[k[1]]) << "row " << r + 2;  // equal once the line is long
    }
    lastByRp[k[1]] = v;
  }
}

}  // namespace
