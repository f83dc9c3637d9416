/*
 * Computes the tables for ground grids, with or without rods round the edge, and for small
 * rectangular lattices. gridTableDef sets a table's columns and key nodes, and gridTableRow turns
 * one row's keys back into a geometry and calls the matching calculation. Those calculations halve
 * the segment length per level, with levelCap limiting the size of the system. Shape values come
 * from homogeneous soil of resistivity 1, while two-layer values are ratios from the fast solver.
 * The order of keys in a definition must match the indices used for its rows.
 */
#include "GridTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Devices.h"
#include "GridSolver.h"
#include "Grids.h"

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;
// These devices solve fast enough to refine to 0.1 % rather than the engine's usual 0.2 %.
constexpr double kTolerance = 0.001;

// Key grids: the nodes of the tables' pick lists, and between them further nodes where the
// lookups' linear interpolation would otherwise lose accuracy.
const std::vector<double> kLatticeTypes = {1, 2, 3, 4, 5};
const std::vector<double> kLatticeRatios = {1, 1.5, 2, 3, 4};

const std::vector<double> kP8 = {0.125, 0.25, 0.5, 1, 2, 4, 8};
// A grid of m cells a side has m + 1 lines each way, so L over the side is 2 (m + 1): 8 cells give
// 18. gridTableRow inverts this to recover m.
const std::vector<double> kGorL_S = {4, 6, 10, 18, 34};  // square grids of 1, 2, 4, 8, 16 cells a side
// Distance from the grid down to the layer boundary, relative to the side. All nodes are positive,
// so the boundary stays below the grid.
const std::vector<double> kGorH_T_S = {0.00625, 0.0125, 0.025, 0.05, 0.1, 0.2, 0.4, 1, 2, 5, 10, 20, 50, 100};

const std::vector<double> kSet1D_S = {0.000125, 0.00025, 0.0005, 0.001, 0.002};
const std::vector<double> kSet1M_A = {1, 2, 3, 4, 5, 6, 7, 8, 16};
const std::vector<double> kSet1T_S = {0.001, 0.002, 0.005, 0.01, 0.02, 0.03, 0.04, 0.05, 0.1, 0.2};
const std::vector<double> kSet1M = {1, 2, 4, 8, 16};
const std::vector<double> kSet1H_T_S = {0.005, 0.01, 0.02, 0.04, 0.06, 0.08, 0.1};

const std::vector<double> kP10 = {0.125, 0.25, 0.5, 1, 2, 5, 10};
const std::vector<double> kA_Lv = {1, 2, 4};
const std::vector<double> kHorH_T_Lv = {0.025, 0.05, 0.1, 0.2, 0.4, 0.8, 0.95};
// Adds the node 1 to the list above, where the boundary passes through the lower ends of the rods;
// smaller nodes put it across the rods.
const std::vector<double> kHor1H_T_Lv = {0.025, 0.05, 0.1, 0.2, 0.4, 0.8, 0.95, 1};

const std::vector<double> kVertLv_S = {0.0312, 0.0625, 0.125, 0.25, 0.5};
const std::vector<double> kVertM = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16};
const std::vector<double> kVertT_S = {0.001, 0.005, 0.01, 0.05, 0.1};
const std::vector<double> kVertP = {0.0625, 0.125, 0.25, 0.5, 1, 2, 3, 4, 5, 7, 10};
const std::vector<double> kVertH_T_Lv = {0.025, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 1};

// Counts only the kept part, since symmetric copies share the unknowns of their originals.
int unknowns(const WireModel& m) {
  int n = 0;
  for (const Conductor& c : m.conductors) n += c.pieces;
  return n;
}

// The highest level (at least 1) whose model stays within `cap` unknowns.
int levelCap(const std::function<WireModel(int)>& model, int cap, int top) {
  // Models are built here but not solved. Level 1 is returned even if it exceeds the cap, because
  // a refinement needs two levels to compare; the loop relies on the count growing with the level.
  int level = 1;
  while (level < top && unknowns(model(level + 1)) <= cap) ++level;
  return level;
}

// Segment length of a grid of m cells a side at level 0: a cell side, at most an eighth of
// the side.
double baseSegment(int m) { return reference::kGridSide / std::max(m, 8); }

// The grid with its rods (rods = 0: none), reduced by its symmetry.
WireModel gridModel(int m, double D, double T, int rods, double Lv, double segment) {
  using namespace reference;
  std::vector<Conductor> all = squareGrid(kGridSide, m, T, D, segment);
  if (rods > 0) {
    // Rod segments are no longer than the grid's, and a rod has at least two. The small
    // subtraction avoids an extra piece when the length is an exact multiple.
    const int pieces = std::max(2, int(std::ceil(Lv / segment - 1e-9)));
    for (const Conductor& c : perimeterRods(kGridSide, rods, T, Lv, kGridRodDiameter, pieces)) all.push_back(c);
  }
  // Two rods on the perimeter cannot have the full symmetry of the square, so that case is solved
  // whole. It occurs for Lv/S = 0.5 and a/Lv = 4, where rodCount gives 4/2 = 2.
  return rods == 2 ? plainModel(all) : octantModel(all);
}

// Rods round the perimeter at the spacing c = (c/Lv) Lv.
int rodCount(double aLv, double Lv) { return int(std::lround(4 * reference::kGridSide / (aLv * Lv))); }

// Resistance at depth T1 over that at T0, with everything else equal. Both are refined together on
// identical piece counts, so the level is set by whichever settles later, and the side length
// cancels in the quotient.
Refined shapeRatio(int m, double D, double T0, double T1, int rods, double Lv) {
  auto at = [=](double T, int level) { return gridModel(m, D, T, rods, Lv, baseSegment(m) / (1 << level)); };
  const int top = levelCap([&](int level) { return at(T1, level); }, 1500, 5);
  Refined r = refine(
      [&](int level) {
        return std::vector<double>{solve(at(T0, level), Soil::homogeneous(1)).resistance,
                                   solve(at(T1, level), Soil::homogeneous(1)).resistance};
      },
      kTolerance, top);
  r.values = {r.values[1] / r.values[0]};
  return r;
}

}  // namespace

// Falls linearly with the logarithm of the relative diameter, which must be positive: 0.01 gives
// 0.599 and 0.001 gives 0.782.
double rodGridSimilarity(double dS) { return 0.233 - 0.183 * std::log10(dS); }

Refined gridShape(int m, double D, double T, int rods, double Lv) {
  auto model = [=](int level) { return gridModel(m, D, T, rods, Lv, baseSegment(m) / (1 << level)); };
  Refined r = refine([&](int level) { return std::vector<double>{solve(model(level), Soil::homogeneous(1)).resistance}; },
                     kTolerance, levelCap(model, 1500, 5));
  // Resistance times side, at resistivity 1, is a dimensionless shape value. A constant factor
  // leaves the relative change in r.change valid.
  r.values[0] *= reference::kGridSide;
  return r;
}

// p is the upper resistivity over the lower one, and H is the depth of the boundary from the
// surface, not from the grid; callers add the grid's depth first.
Refined gridRatio(int m, int rods, double p, double H) {
  using namespace reference;
  // Each level halves the segments: a grid of 4 cells starts at an eighth of the side and reaches
  // a 32nd at level 2.
  auto model = [=](int level) {
    return gridModel(m, kGridDiameter, kGridDepth, rods, kGridRodLength, baseSegment(m) / (1 << level));
  };
  return fastTwoLayerRatio(model, p, H, levelCap(model, 1200, 4));
}

std::vector<Conductor> lattice(int type, double ratio, double a, double T, double D, double segment) {
  // Cells along and across for each type; row 0 is padding because types start at 1. The range
  // check below has to come before the table is indexed.
  static const int cells[6][2] = {{0, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 3}};
  if (type < 1 || type > 5) throw std::invalid_argument("no lattice type " + std::to_string(type));
  return rectGrid(ratio * a, a, cells[type][0], cells[type][1], T, D, segment);
}

Refined latticeM(int type, double ratio) {
  using namespace reference;
  const double a = kLatticeWidth, T = kLatticeDepth, D = kLatticeDiameter;
  double L = 0;
  // Total conductor length, taken from the whole lattice before quarterModel drops three quarters
  // of it.
  for (const Conductor& c : lattice(type, ratio, a, T, D, 1)) L += c.axis.length();
  auto model = [=](int level) { return quarterModel(lattice(type, ratio, a, T, D, 0.5 / (1 << level))); };
  Refined r = refine([&](int level) { return std::vector<double>{solve(model(level), Soil::homogeneous(1)).resistance}; },
                     kTolerance, levelCap(model, 1500, 3));
  // Solves R = (ln(L^2/(T D)) + M)/(2 pi L) for M. r.change still refers to R; subtracting the
  // logarithm means that the relative change of M can be different.
  r.values[0] = 2 * kPi * L * r.values[0] - std::log(L * L / (T * D));
  return r;
}

// A name added here also needs a branch in gridTableDef and in gridTableRow.
const std::vector<std::string>& gridTableNames() {
  static const std::vector<std::string> names = {"m",          "gorset1_A",  "gorset1_dH",  "vertset1_d", "vertset1_dH",
                                                 "gor_setka",  "gorset1_Pe", "HorSetVert", "HorSetVert1", "vertset1_Pe"};
  return names;
}

bool isGridTable(const std::string& name) {
  const std::vector<std::string>& n = gridTableNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

// The last field is the computed value and the fields before it are the keys, in the order of the
// node lists. An unknown name leaves t untouched.
bool gridTableDef(const std::string& name, TableDef& t) {
  if (name == "m") {
    t.fields = {"N", "Otn", "M"};
    t.decimals = 2;
    t.rows = grid({kLatticeTypes, kLatticeRatios});
  } else if (name == "gorset1_A") {
    t.fields = {"D_S", "M", "A"};
    t.decimals = 3;
    t.rows = grid({kSet1D_S, kSet1M_A});
  } else if (name == "gorset1_dH") {
    t.fields = {"T_S", "M", "DH"};
    t.decimals = 3;
    t.rows = grid({kSet1T_S, kSet1M});
  } else if (name == "vertset1_d") {
    t.fields = {"Lv_S", "A_Lv", "M", "D"};
    t.decimals = 3;
    t.rows = grid({kVertLv_S, kA_Lv, kVertM});
  } else if (name == "vertset1_dH") {
    t.fields = {"T_S", "A_Lv", "DH"};
    t.decimals = 3;
    t.rows = grid({kVertT_S, kA_Lv});
  } else if (name == "gor_setka") {
    t.fields = {"P1_P2", "L_S", "H_T_S", "Pe_P2"};
    t.decimals = 3;
    t.rows = grid({kP8, kGorL_S, kGorH_T_S});
  } else if (name == "gorset1_Pe") {
    t.fields = {"P1_P2", "M", "H_T_S", "Pe_P2"};
    t.decimals = 3;
    t.rows = grid({kP8, kSet1M, kSet1H_T_S});
  } else if (name == "HorSetVert") {
    t.fields = {"P1_P2", "A_Lv", "H_T_Lv", "Pe_P2"};
    t.decimals = 3;
    t.rows = grid({kP10, kA_Lv, kHorH_T_Lv});
  } else if (name == "HorSetVert1") {
    // Same columns as the table above; only the extra boundary node differs.
    t.fields = {"P1_P2", "A_Lv", "H_T_Lv", "Pe_P2"};
    t.decimals = 3;
    t.rows = grid({kP10, kA_Lv, kHor1H_T_Lv});
  } else if (name == "vertset1_Pe") {
    t.fields = {"P1_P2", "A_Lv", "H_T_Lv", "Pe_P2"};
    t.decimals = 3;
    t.rows = grid({kVertP, kA_Lv, kVertH_T_Lv});
  } else {
    return false;
  }
  return true;
}

Refined gridTableRow(const std::string& name, const TableRow& row) {
  using namespace reference;
  const std::vector<double>& k = row.keys;
  const double side = kGridSide, T = kGridDepth;
  // The key is stored as a double but holds a whole number, so the conversion loses nothing.
  if (name == "m") return latticeM(int(k[0]), k[1]);
  // The key is the diameter relative to the side; the grid lies on the surface without rods.
  if (name == "gorset1_A") return gridShape(int(k[1]), k[0] * side, 0, 0, 0);
  // Effect of burial alone: resistance at the given depth over resistance at the surface.
  if (name == "gorset1_dH") return shapeRatio(int(k[1]), kGridDiameter, 0, k[0] * side, 0, 0);
  if (name == "vertset1_d") {
    // d = R sqrt(S)/(Aп rho) of the grid with its rods on the surface.
    const double Lv = k[0] * side;
    // The rod length scales with the side, so the side cancels in the count: Lv/S = 0.125 and a/Lv
    // = 2 give 4/0.25 = 16 rods. For 0.0312 and 1 the quotient 128.2 is rounded to 128.
    Refined r = gridShape(int(k[2]), kGridDiameter, 0, rodCount(k[1], Lv), Lv);
    // Divides out the part that depends on the diameter, leaving the factor for the rods and the
    // mesh.
    r.values[0] /= rodGridSimilarity(kGridDiameter / side);
    return r;
  }
  if (name == "vertset1_dH")
    return shapeRatio(kGridRodCells, kGridDiameter, 0, k[0] * side, rodCount(k[1], kGridRodLength), kGridRodLength);
  // Turns the length key back into cells a side, 18/2 - 1 = 8, and the relative distance into a
  // boundary depth by adding the grid's own depth.
  if (name == "gor_setka") return gridRatio(int(std::lround(k[1] / 2 - 1)), 0, k[0], T + k[2] * side);
  if (name == "gorset1_Pe") return gridRatio(int(k[1]), 0, k[0], T + k[2] * side);
  // These three tables share one calculation and differ only in their key nodes. The distance here
  // is relative to the rod length, not the side.
  if (name == "HorSetVert" || name == "HorSetVert1" || name == "vertset1_Pe")
    return gridRatio(kGridRodCells, rodCount(k[1], kGridRodLength), k[0], T + k[2] * kGridRodLength);
  throw std::invalid_argument("unknown table: " + name);
}

}  // namespace coefgen
