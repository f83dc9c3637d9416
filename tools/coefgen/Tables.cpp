/*
 * Turns a table name into columns and key nodes, computes the values at each node and writes them
 * as comma-separated text. tableDef lays out rows that hold keys only, and computeRow branches on
 * the same name and reads those keys by position, so the order of the axes in one must match the
 * indexing in the other. Eight tables are handled here; other names are passed on to the device,
 * structure, grid and deepened modules. writeTable ties the two together, computing rows on
 * several threads and printing them in definition order. Those threads share the cache in
 * utilisationAt, which a mutex guards.
 */
#include "Tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "Csv.h"
#include "DeviceTables.h"
#include "StructureTables.h"
#include "DeepenedTables.h"
#include "GridTables.h"
#include "Electrodes.h"

namespace coefgen {
namespace {

// Both strings are printed as the row's text and also select the layout: utilisationAt compares
// with kRow and takes any other text as a contour.
const std::string kRow = "ряд";
const std::string kContour = "контур";

// Key grids: every node of the tables' pick lists, and between them further nodes where the
// lookup's linear interpolation would otherwise lose accuracy.
const std::vector<double> kRowCounts = {2, 3, 4, 5, 6, 8, 10, 15, 20, 30, 40, 50, 70, 100};
const std::vector<double> kContourCounts = {4, 5, 6, 8, 10, 15, 20, 30, 40, 60, 100, 150, 200, 300};
const std::vector<double> kSpacingRatios = {0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};

const std::vector<double> kVzD = {0.02, 0.04};
const std::vector<double> kVzL = {5, 7.5, 10, 15, 20};
const std::vector<double> kVzH = {1, 2, 3, 4, 5};
const std::vector<double> kVzP = {0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 7.5, 10};

const std::vector<double> kModelP = {0.01, 0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7, 10, 20, 30, 50, 100};
const std::vector<double> kVertH = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 1, 1.25, 1.5, 2, 3, 4};
const std::vector<double> kGorH = {0, 0.001, 0.002, 0.005, 0.01, 0.02, 0.03, 0.05, 0.075, 0.1, 0.125, 0.2, 0.3, 0.5, 0.75, 1};

const std::vector<double> kPsrH = {0, 0.001, 0.0015, 0.002, 0.003, 0.004, 0.006, 0.009, 0.015, 0.02, 0.04, 0.07,
                                   0.1, 0.2, 0.3, 0.5, 1, 2, 5};
const std::vector<double> kPsrD = {0, 0.001, 0.0015, 0.002, 0.003, 0.004, 0.006, 0.008, 0.01, 0.015, 0.02,
                                   0.03, 0.05, 0.07, 0.1, 0.15, 0.25, 0.5, 0.7, 1, 2, 3};

// Schwarz's coefficients, linear in the side ratio e at three relative depths:
// depth 0: K1 = 1.41 - 0.04 e, K2 = 5.50 + 0.15 e;  depth 0.1: K1 = 1.20 - 0.05 e, K2 = 4.68 + 0.10 e;
// depth 1/6: K1 = 1.13 - 0.05 e, K2 = 4.40 - 0.05 e. Two e rows per depth give the lines exactly.
struct SchwarzRow {
  double hs, e, k1, k2;
};
// For example, depth 0.1 with e = 4 gives K1 = 1.20 - 0.20 = 1.00 and K2 = 4.68 + 0.40 = 5.08.
// Depth 1/6 is keyed as 0.167.
const std::vector<SchwarzRow> kSchwarz = {{0, 1, 1.37, 5.65},    {0, 8, 1.09, 6.70},    {0.1, 1, 1.15, 4.78},
                                          {0.1, 4, 1.00, 5.08},  {0.167, 1, 1.08, 4.35}, {0.167, 4, 0.93, 4.20}};

// Both utilisation tables come from one computation per node.
Utilisation utilisationAt(const std::string& razm, double n, double ratio) {
  static std::mutex lock;
  static std::map<std::tuple<std::string, double, double>, Utilisation> cache;
  const auto key = std::make_tuple(razm, n, ratio);
  {
    // The lock is held for the lookup and again for the store, but not during the computation, so
    // other nodes can proceed meanwhile. Two threads missing the same key both compute it, and the
    // later store replaces the earlier.
    std::lock_guard<std::mutex> g(lock);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  ArraySpec s;
  s.layout = razm == kRow ? Layout::Row : Layout::Contour;
  s.count = int(n);
  s.rodLength = reference::kRodLength;
  s.rodDiameter = reference::kRodDiameter;
  s.spacing = ratio * reference::kRodLength;
  s.top = reference::kTop;
  s.wireDiameter = reference::kWireDiameter;
  const Utilisation u = utilisation(s);
  std::lock_guard<std::mutex> g(lock);
  cache[key] = u;
  return u;
}

// Each refinement level doubles the subdivision: 8, 16, 32 and so on. The 8 given to maxLevelFor
// is the same starting count, so change both together.
Refined rodRatio(double top, double L, double D, double H, double p) {
  auto model = [=](int level) { return rodModel(top, L, D, 8 << level); };
  return twoLayerRatio(model, p, H, maxLevelFor(L, D, 8));
}

// Works as rodRatio does but starts from 16; the cap at level 5 limits the subdivision to 16 << 5
// = 512.
Refined wireRatio(double depth, double L, double D, double H, double p) {
  auto model = [=](int level) { return wireModel(depth, L, D, 16 << level); };
  return twoLayerRatio(model, p, H, std::min(5, maxLevelFor(L, D, 16)));
}

Refined single(double value, double change, int level) { return {{value}, change, level}; }

}  // namespace

// Cartesian product of the axes, grown one axis at a time from a single row without keys. The last
// axis varies fastest: {1, 2} and {5, 7} give (1,5), (1,7), (2,5), (2,7). An empty axis leaves no
// rows.
std::vector<TableRow> grid(std::initializer_list<std::vector<double>> axes) {
  std::vector<TableRow> rows = {{"", {}}};
  for (const std::vector<double>& axis : axes) {
    std::vector<TableRow> next;
    for (const TableRow& r : rows)
      for (double v : axis) {
        TableRow t = r;
        t.keys.push_back(v);
        next.push_back(t);
      }
    rows = next;
  }
  return rows;
}

// Resistance per unit resistivity of a rod whose top lies at To; T is the depth of its middle.
// Since 4T - L equals 4 To + L, the logarithm stays defined for To = 0. With L = 5, D = 0.02, To =
// 0 the result is (6.215 + 0.549) / 31.416 = 0.215.
double buriedRodFormula(double L, double D, double To) {
  const double T = To + L / 2;
  return (std::log(2 * L / D) + 0.5 * std::log((4 * T + L) / (4 * T - L))) / (2 * std::numbers::pi * L);
}

const std::vector<std::string>& tableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Kivz", "KIGZ", "vz2land", "vert_2land1", "gor_2land1", "Psr", "k1", "k2"};
    for (const std::string& d : deviceTableNames()) n.push_back(d);
    for (const std::string& d : structureTableNames()) n.push_back(d);
    for (const std::string& d : gridTableNames()) n.push_back(d);
    n.push_back("ugl_zaz1");
    return n;
  }();
  return names;
}

TableDef tableDef(const std::string& name) {
  TableDef t;
  t.name = name;
  if (name == "Kivz" || name == "KIGZ") {
    t.fields = {"Razm", "N", "Otnosh", "KI"};
    t.decimals = 3;
    // Both names get the same rows, 2 x 14 x 9 = 252, so when both are computed in one process the
    // second finds its nodes in the cache.
    for (const auto& [razm, counts] : {std::pair{kRow, kRowCounts}, std::pair{kContour, kContourCounts}})
      for (double n : counts)
        for (double r : kSpacingRatios) t.rows.push_back({razm, {n, r}});
  } else if (name == "vz2land") {
    t.fields = {"D", "L", "H1", "P1_P2", "A"};
    t.decimals = 5;
    for (double d : kVzD)
      for (double l : kVzL)
        for (double h : kVzH)
          for (double p : kVzP) t.rows.push_back({"", {d, l, h, p}});
  } else if (name == "vert_2land1") {
    t.fields = {"P1_P2", "H_T_Lv", "Pe_P2"};
    t.decimals = 4;
    t.rows = grid({kModelP, kVertH});
  } else if (name == "gor_2land1") {
    t.fields = {"P1_P2", "H_T_Lv", "Pe_P2"};
    t.decimals = 4;
    t.rows = grid({kModelP, kGorH});
  } else if (name == "Psr") {
    t.fields = {"H_L", "D_L", "Psr"};
    t.decimals = 3;
    t.rows = grid({kPsrH, kPsrD});
  } else if (name == "k1" || name == "k2") {
    t.fields = {"H_S", "E", "K"};
    t.decimals = 2;
    for (const SchwarzRow& r : kSchwarz) t.rows.push_back({"", {r.hs, r.e}});
  } else if (gridTableDef(name, t) || deepenedTableDef(name, t)) {
  } else if (!deviceTableDef(name, t) && !structureTableDef(name, t)) {
    // Reached only after the grid, deepened, device and structure definitions have each refused
    // the name, in that order.
    throw std::invalid_argument("unknown table: " + name);
  }
  return t;
}

Refined computeRow(const std::string& name, const TableRow& row) {
  const std::vector<double>& k = row.keys;
  if (name == "Kivz" || name == "KIGZ") {
    const Utilisation u = utilisationAt(row.text, k[0], k[1]);
    return single(name == "Kivz" ? u.rods : u.wire, u.change, u.level);
  }
  if (name == "vz2land") {
    // A = R/rho2: the form's homogeneous rod formula times the engine's two-layer ratio.
    const double D = k[0], L = k[1], H = k[2], p = k[3];
    // Only the value is scaled by the formula; change and level remain those of the ratio.
    Refined r = rodRatio(reference::kVz2Top, L, D, H, p);
    r.values[0] *= buriedRodFormula(L, D, reference::kVz2Top);
    return r;
  }
  if (name == "vert_2land1") {
    const double L = reference::kVertLength, To = reference::kVertTop;
    // The key is the layer boundary's depth below the rod's top in rod lengths: 0.5 puts it at the
    // middle, 1 at the lower end.
    return rodRatio(To, L, reference::kVertDiameter, To + k[1] * L, k[0]);
  }
  if (name == "gor_2land1") {
    const double L = reference::kGorLength, T = reference::kGorDepth;
    return wireRatio(T, L, reference::kGorDiameter, T + k[1] * L, k[0]);
  }
  if (name == "Psr") {
    // Per unit length: T/L and D/L are the depth and diameter; below the smallest D/L that
    // the lookup passes the value of that D/L stands in.
    return cylinderShapeFactor(k[0], 1.0, std::max(k[1], reference::kPsrMinDL));
  }
  if (name == "k1" || name == "k2") {
    // Exact comparison of doubles works because tableDef copies these keys from the same kSchwarz
    // entries.
    for (const SchwarzRow& r : kSchwarz)
      if (r.hs == k[0] && r.e == k[1]) return single(name == "k1" ? r.k1 : r.k2, 0, 0);
    throw std::invalid_argument("no published coefficient at this node");
  }
  if (isStructureTable(name)) return structureTableRow(name, row);
  if (isGridTable(name)) return gridTableRow(name, row);
  if (isDeepenedTable(name)) return deepenedTableRow(row);
  return deviceTableRow(name, row);
}

std::vector<double> tableValues(const std::string& name, const TableRow& row) {
  std::vector<double> v = computeRow(name, row).values;
  // Cuts surplus values from the end, or pads with zeros, to match the table's value columns.
  v.resize(tableDef(name).valueCount);
  return v;
}

double tableValue(const std::string& name, const TableRow& row) { return tableValues(name, row).back(); }

TableStats writeTable(const std::string& name, std::ostream& out, int threads) {
  const TableDef t = tableDef(name);
  // Sized before the threads start, so each row has its own slot and the writes need no lock.
  std::vector<Refined> computed(t.rows.size());
  // The long rows first (long rows of rods), so that the threads finish together.
  std::vector<size_t> order(t.rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto cost = [&](size_t i) {
    const TableRow& r = t.rows[i];
    // A row of 100 rods at ratio 6 weighs 100 * (4 + 12) = 1600, while contours and other tables
    // weigh 1 and keep their order under the stable sort.
    return r.text == kRow ? r.keys[0] * (4 + 2 * r.keys[1]) : 1.0;
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cost(a) > cost(b); });
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread, whatever the number of threads.
    for (size_t i = next++; i < order.size(); i = next++) computed[order[i]] = computeRow(name, t.rows[order[i]]);
  };
  std::vector<std::thread> pool;
  // The calling thread works too, so only threads - 1 are started; zero or a negative count runs
  // everything here.
  for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(work);
  work();
  for (std::thread& th : pool) th.join();

  for (size_t i = 0; i < t.fields.size(); ++i) out << (i ? "," : "") << t.fields[i];
  out << "\n";
  for (size_t r = 0; r < t.rows.size(); ++r) {
    const TableRow& row = t.rows[r];
    if (!row.text.empty()) out << row.text << ",";
    for (double key : row.keys) out << keyText(key) << ",";
    // Every computed row must hold at least valueCount values, as they are indexed directly.
    for (int v = 0; v < t.valueCount; ++v) out << (v ? "," : "") << valueText(computed[r].values[v], t.decimals);
    out << "\n";
  }
  TableStats stats;
  stats.rows = int(t.rows.size());
  for (const Refined& c : computed) {
    stats.largestChange = std::max(stats.largestChange, c.change);
    stats.deepestLevel = std::max(stats.deepestLevel, c.level);
    // A change of exactly 0.002 already counts as unconverged; the k1 and k2 rows carry a change
    // of 0 and do not count.
    if (c.change >= 0.002) ++stats.unconverged;
  }
  return stats;
}

}  // namespace coefgen
