// Grids, grids with perimeter rods and lattices behind the third group of tables: their models,
// the fast solve used for their two-layer ratios, and the physics of the coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Devices.h"
#include "GridSolver.h"
#include "GridTables.h"
#include "Grids.h"
#include "WireTestSupport.h"

using namespace coefgen;

namespace {

double totalLength(const std::vector<Conductor>& cs) {
  double l = 0;
  for (const Conductor& c : cs) l += c.axis.length();
  return l;
}

TEST(Grids, LatticeTypesHaveTheirCellsAndConductorLength) {
  // L as the lattice form computes it from its length b and width a (here b = 12, a = 6).
  const double L[] = {0, 2 * 12 + 2 * 6, 2 * 12 + 3 * 6, 3 * 12 + 3 * 6, 2 * 12 + 4 * 6, 4 * 12 + 4 * 6};
  for (int type = 1; type <= 5; ++type) EXPECT_NEAR(totalLength(lattice(type, 2, 6, 0.7, 0.02, 1)), L[type], 1e-9) << type;
  EXPECT_THROW(lattice(6, 2, 6, 0.7, 0.02, 1), std::invalid_argument);
  // A square grid of m cells a side has L/sqrt(S) = 2 (m + 1), the density key of the grid table.
  for (int m : {1, 2, 4, 8, 16}) EXPECT_NEAR(totalLength(squareGrid(40, m, 0.7, 0.02, 5)) / 40, 2.0 * (m + 1), 1e-9) << m;
}

TEST(Grids, PerimeterRodsAreEvenlySpacedRoundThePerimeter) {
  for (int n : {4, 8, 16, 32, 128}) {
    const std::vector<Conductor> rods = perimeterRods(40, n, 0.7, 5, 0.016, 2);
    ASSERT_EQ(rods.size(), size_t(n));
    double nearest = 1e9;
    for (size_t i = 0; i < rods.size(); ++i) {
      const Vec3 p = rods[i].axis.a;
      EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 20, 1e-9) << n;  // on the perimeter
      EXPECT_NEAR(rods[i].axis.length(), 5, 1e-12);
      for (size_t j = 0; j < i; ++j) nearest = std::min(nearest, norm(p - rods[j].axis.a));
    }
    EXPECT_NEAR(nearest, 160.0 / n, 1e-9) << n;
  }
  const std::vector<Conductor> two = perimeterRods(40, 2, 0, 5, 0.016, 2);
  EXPECT_NEAR(norm(two[0].axis.a - two[1].axis.a), 40 * std::sqrt(2.0), 1e-9);
}

TEST(Grids, OctantModelEqualsTheWholeGrid) {
  // Odd and even cell counts (lines on the axes or straddling them), rods on and off the axes,
  // and a rod crossing the layer boundary.
  const Soil layered = Soil::twoLayer(4, 1, 2.0);
  for (int m : {2, 3}) {
    std::vector<Conductor> all = squareGrid(12, m, 0.7, 0.02, 2);
    for (const Conductor& c : perimeterRods(12, 8, 0.7, 3, 0.016, 3)) all.push_back(c);
    for (const Soil& soil : {Soil::homogeneous(1), layered}) {
      const double whole = resistance(plainModel(all), soil);
      EXPECT_NEAR(resistance(octantModel(all), soil) / whole, 1.0, 2e-3) << m;
      EXPECT_NEAR(solveFast(octantModel(all), soil).resistance / solveFast(plainModel(all), soil).resistance,
                  1.0, 1e-9)
          << m;
    }
  }
}

TEST(Grids, FastSolveAgreesWithTheEngine) {
  // Same segments, same soil: the two-point rule for crossing pairs (worst where they meet at a
  // joint) moves the resistance by under 0.3 % and the two-layer ratio by under 0.03 %, in thin
  // and thick upper layers, both directions of the contrast, rods crossing the boundary.
  struct Case {
    int rods;
    double p, H;
  };
  std::vector<Conductor> all = squareGrid(12, 2, 0.7, 0.02, 0.75);
  const std::vector<Conductor> grid = all;
  for (const Conductor& r : perimeterRods(12, 8, 0.7, 3, 0.016, 8)) all.push_back(r);
  for (const Case& c : {Case{0, 8, 1.0}, Case{0, 0.125, 1.0}, Case{0, 4, 6}, Case{8, 0.1, 1.5}, Case{8, 10, 3}}) {
    const WireModel m = octantModel(c.rods ? all : grid);
    const Soil soil = Soil::twoLayer(c.p, 1, c.H), equal = Soil::twoLayer(1, 1, c.H);
    const double fast = solveFast(m, soil).resistance, engine = resistance(m, soil);
    EXPECT_NEAR(fast / engine, 1.0, 3e-3) << c.p << " " << c.H << " " << c.rods;
    EXPECT_NEAR((fast / solveFast(m, equal).resistance) / (engine / resistance(m, equal)), 1.0, 3e-4)
        << c.p << " " << c.H << " " << c.rods;
  }
}

TEST(Grids, HomogeneousGridFollowsTheGuidanceFormula) {
  // R = rho (0.444/sqrt(S) + 1/L): within 5 % of the engine for surface grids of 4 to 16 cells
  // a side; buried at 0.7 m the grid lies 5 to 15 % below it (the formula has no depth term).
  for (int m : {4, 8, 16}) {
    const double formula = 0.444 + 1.0 / (2 * (m + 1));
    EXPECT_NEAR(gridShape(m, reference::kGridDiameter, 0, 0, 0).values[0] / formula, 1.0, 0.05) << m;
    const double buried = gridShape(m, reference::kGridDiameter, reference::kGridDepth, 0, 0).values[0] / formula;
    EXPECT_GT(buried, 0.85) << m;
    EXPECT_LT(buried, 0.95) << m;
  }
  // The rods method's similarity coefficient 0.233 - 0.183 lg(D/sqrt(S)) is that of a square
  // ring on the surface: the same slope in lg(D/sqrt(S)), the level within 4 %.
  const double thin = gridShape(1, 40 * 0.000125, 0, 0, 0).values[0], thick = gridShape(1, 40 * 0.002, 0, 0, 0).values[0];
  EXPECT_NEAR((thin - thick) / std::log10(16.0), 0.183, 0.003);
  EXPECT_NEAR(thin / rodGridSimilarity(0.000125), 1.0, 0.04);
}

TEST(GridTables, CoefficientsBehaveAsTheirMeaning) {
  // Aп falls with denser grids and thicker conductors; dH falls with depth from about 1.
  EXPECT_GT(tableValue("gorset1_A", {"", {0.0005, 2}}), tableValue("gorset1_A", {"", {0.0005, 8}}));
  EXPECT_GT(tableValue("gorset1_A", {"", {0.000125, 4}}), tableValue("gorset1_A", {"", {0.002, 4}}));
  const double dh0 = tableValue("gorset1_dH", {"", {0.001, 4}}), dh1 = tableValue("gorset1_dH", {"", {0.05, 4}});
  // (a thin wire just under the surface already has 6 % less than one lying half in it).
  EXPECT_GT(dh0, 0.9);
  EXPECT_LT(dh0, 1.0);
  EXPECT_LT(dh1, dh0);
  // Rods lower the grid's resistance: d < 1 and longer rods lower it more.
  const double dShort = tableValue("vertset1_d", {"", {0.0625, 2, 4}}), dLong = tableValue("vertset1_d", {"", {0.25, 2, 4}});
  EXPECT_LT(dLong, dShort);
  EXPECT_LT(dShort, 1.0);
  // The lattice coefficient grows with the number of cells at one outline.
  EXPECT_LT(tableValue("m", {"", {1, 1}}), tableValue("m", {"", {3, 1}}));
  EXPECT_LT(tableValue("m", {"", {3, 1}}), tableValue("m", {"", {5, 1}}));
}

TEST(GridTables, TwoLayerRatiosLieBetweenOneAndTheContrast) {
  // With the boundary far below, the grid sees only the upper layer: ratio -> rho1/rho2.
  for (double p : {0.125, 8.0}) EXPECT_NEAR(tableValue("gor_setka", {"", {p, 10, 100}}) / p, 1.0, 0.01) << p;
  // Otherwise strictly between 1 and p, nearer 1 the thinner the upper layer.
  for (double p : {0.25, 4.0}) {
    const double thin = tableValue("gorset1_Pe", {"", {p, 4, 0.005}}), thick = tableValue("gorset1_Pe", {"", {p, 4, 0.1}});
    EXPECT_LT(std::fabs(thin - 1), std::fabs(thick - 1)) << p;
    EXPECT_LT(std::fabs(thick - 1), std::fabs(p - 1)) << p;
    EXPECT_GT((thin - 1) * (p - 1), 0) << p;
  }
  // Rods reaching through a thin upper layer into the lower one: the ratio stays near 1.
  const double rods = tableValue("HorSetVert", {"", {10, 1, 0.025}});
  EXPECT_GT(rods, 1);
  EXPECT_LT(rods, 1.5);
  EXPECT_EQ(tableValue("vertset1_Pe", {"", {1, 2, 0.5}}), 1.0);
}

}  // namespace
