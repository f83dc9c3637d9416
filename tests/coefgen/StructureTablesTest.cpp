// The structures of the third group of tables: the surface field of a solved electrode, the
// touch-voltage grid, the feet on layered ground, the trestle ladder, and the limits and trends
// of the coefficients computed from them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Devices.h"
#include "Electrodes.h"
#include "StructureTables.h"
#include "Structures.h"
#include "WireTestSupport.h"

using namespace coefgen;

namespace {

TEST(Structures, FieldSolutionAgreesWithTheWireSolverAndFallsOffAsAPointSource) {
  const WireModel rod = rodModel(0.5, 5, 0.016, 16);
  for (const Soil& soil : {Soil::homogeneous(1), Soil::twoLayer(4, 1, 2.0), Soil::twoLayer(0.2, 1, 3.0)}) {
    const Field f = solveField(rod, soil);
    EXPECT_NEAR(f.resistance / solve(rod, soil).resistance, 1.0, 1e-9);
    // Far away the rod is a point source at the surface of the lower layer: rho2/(2 pi r).
    EXPECT_NEAR(surfacePotential(f, 300, 0) * 2 * kPi * 300 / soil.rho2, 1.0, 0.01) << soil.rho1;
  }
  // Right above a rod at the surface the potential is below the rod's own but of its order.
  const Field f = solveField(rodModel(0, 5, 0.016, 16), Soil::homogeneous(1));
  EXPECT_LT(surfacePotential(f, 0.05, 0), f.resistance);
  EXPECT_GT(surfacePotential(f, 0.05, 0), 0.5 * f.resistance);
}

TEST(Structures, TouchCoefficientOfTheReferenceGrid) {
  // Homogeneous soil: Kп = M/X^0.45 with the handbook's M = 0.5 at equal layers gives 0.177;
  // the computed grid lies within 0.02 of it (the trend with p1/p2 is checked on the table).
  const double equal = touchGridCoefficient(1, 2).values[0];
  EXPECT_NEAR(equal, 0.5 / std::pow(reference::kTouchX, 0.45), 0.02);
  EXPECT_DOUBLE_EQ(reference::kTouchX, 10.0);
}

TEST(Structures, SurfaceDiscFactorHasTheRightLimits) {
  const double b = reference::kFootRadius;
  for (double p : {0.1, 0.5, 3.0, 10.0}) {
    EXPECT_NEAR(surfaceDiscFactor(b, 1e3, p), 1.0, 1e-4) << p;      // thick upper layer
    EXPECT_NEAR(surfaceDiscFactor(b, 1e-5, p) * p, 1.0, 0.01) << p;  // the lower layer alone
  }
  EXPECT_DOUBLE_EQ(surfaceDiscFactor(b, 0.5, 1.0), 1.0);
  // Far images: 1 + (2 b/(pi H)) sum k^n/n = 1 - (2 b/(pi H)) ln(1 - k).
  const double H = 20, p = 0.25, k = (1 - p) / (1 + p);
  EXPECT_NEAR(surfaceDiscFactor(b, H, p), 1 - 2 * b / (kPi * H) * std::log(1 - k), 1e-5);
}

TEST(Structures, FootExponentGrowsFromZeroTowardsOne) {
  EXPECT_DOUBLE_EQ(footExponent(0), 0.0);
  double last = 0;
  for (double H : {0.05, 0.2, 0.5, 1.0, 2.0}) {
    const double d = footExponent(H);
    EXPECT_GT(d, last) << H;
    EXPECT_LT(d, 1.0) << H;
    last = d;
  }
  EXPECT_GT(last, 0.97);  // at 2 m the feet hardly see the lower layer
}

TEST(Structures, LadderApproachesTheTransmissionLine) {
  struct Case {
    double L, rp, zo;
  };
  for (const Case& c : {Case{0.5, 0.1, 1.5}, Case{3, 0.55, 1.5}, Case{1, 5, 0.5}, Case{0.05, 0.01, 0.75}}) {
    // Dense supports: the continuous line (the end support adds a span's share).
    const double dense = ladderInputResistance(c.L, c.rp, c.zo, 0.01);
    EXPECT_NEAR(dense / lineInputResistance(c.L, c.rp, c.zo), 1.0, 0.01) << c.L << " " << c.rp;
  }
  // A long ladder is its image resistance from a support, sqrt(Zs^2/4 + Zs Rs) - Zs/2 (against
  // sqrt(zo rp) of the line); without longitudinal resistance the supports are simply in
  // parallel (one more support than spans).
  const double zs = 1.5 * 0.024, rs = 0.1 / 0.024;
  EXPECT_NEAR(ladderInputResistance(4.8, 0.1, 1.5, 24), std::sqrt(zs * zs / 4 + zs * rs) - zs / 2, 1e-9);
  EXPECT_NEAR(ladderInputResistance(0.24, 2.5, 1e-9, 24), 2.5 / (0.24 + 0.024), 1e-6);
}

TEST(Foundations, SingleStandFollowsTheRodFormulaWhenThin) {
  // A thin stand is a rod from the surface: R = rho/(2 pi L) (ln(4L/a) - 1), a the equivalent
  // radius (Dwight; within 2 %). Thicker stands are lower.
  const double a = kSquareToRadius * 0.02;
  EXPECT_NEAR(standShapeFactor(0.02).values[0] / ((std::log(4 / a) - 1) / (2 * kPi)), 1.0, 0.02);
  EXPECT_GT(standShapeFactor(0.02).values[0], standShapeFactor(0.2).values[0]);
}

TEST(Foundations, SchemeUtilisationFollowsTheCrowding) {
  const double one = schemeUtilisation(1).values[0], square = schemeUtilisation(2).values[0];
  const double eight = schemeUtilisation(3).values[0], diamond = schemeUtilisation(4).values[0];
  const double five = schemeUtilisation(5).values[0];
  EXPECT_DOUBLE_EQ(one, 1.0);
  // At the form's default spacing of 2 m (0.539 at 3 m would show R 13 % low there).
  EXPECT_NEAR(square, 0.47, 0.005);
  EXPECT_DOUBLE_EQ(schemeSpacing(2), 2.0);
  EXPECT_DOUBLE_EQ(schemeSpacing(4), 2.4);  // plates touching at their corners, not overlapping
  EXPECT_LT(eight, square);    // more foundations on the same spacing
  EXPECT_LT(diamond, square);  // four foundations S/sqrt 2 apart instead of S
  EXPECT_LT(five, square);     // the square and its centre
  EXPECT_GT(eight, 0.25);
  EXPECT_THROW(schemeUtilisation(6), std::invalid_argument);
}

TEST(Foundations, FourStandsShareTheCurrentAsTheirDistanceGrows) {
  // Four stands far apart: a quarter of one, plus the mutual resistances rho/(2 pi d) of the
  // others at d = a, a, a sqrt 2 (each seen as a point at the surface).
  const double c = 0.05, a = 20;
  const double single = standShapeFactor(c).values[0];
  const double mutual = (2 / a + 1 / (a * std::sqrt(2.0))) / (2 * kPi);
  EXPECT_NEAR(fourStandsShapeFactor(a, c).values[0], (single + mutual) / 4, 0.002);
  EXPECT_GT(fourStandsShapeFactor(0.4, c).values[0], fourStandsShapeFactor(2.2, c).values[0]);
}

TEST(Foundations, StandTwoLayerRatioIsOneInEqualLayersAndRisesWithTheUpperLayer) {
  EXPECT_EQ(standTwoLayerRatio(1, 0.95).values[0], 1.0);
  const double low = standTwoLayerRatio(5, 0.5).values[0], high = standTwoLayerRatio(5, 1.25).values[0];
  EXPECT_GT(low, 1.0);
  EXPECT_GT(high, low);
  EXPECT_LT(high, 5.0);  // never more than the upper layer alone
}

TEST(Foundations, StandTwoLayerRatioConvergesNearTheBoundary) {
  // A short stub of the stand below the boundary in a much better lower layer: converged to
  // under 0.5 % (5.40 at ρ1/ρ2 = 50; a stand's axis alone gave 5.02, 7 % low).
  const Refined r = standTwoLayerRatio(50, 0.95);
  EXPECT_LT(r.change, 0.005);
  EXPECT_NEAR(r.values[0], 5.403, 0.01);
  // The stand reaching the boundary (H/Lв = 1) carries the current across its bottom face.
  const Refined at = standTwoLayerRatio(50, 1);
  EXPECT_LT(at.change, 0.005);
  EXPECT_GT(at.values[0], r.values[0]);
}

TEST(Foundations, BlockCoefficientBetweenTheFlatSquareAndTheCube) {
  // A block only 0.001 deep is the square on the surface: R = 2 rho/(0.3668 * 4 pi a), so
  // Kр = rho/(R a) = 2.305. A deeper block spreads better; a narrower one worse.
  auto k = [](double B, double C, int cells) {
    return 1 / solve(quarterModel(blockFaces(1, B, C, cells, reference::kBlockWire)), Soil::homogeneous(1)).resistance;
  };
  EXPECT_NEAR(2 * k(1, 0.001, 16) - k(1, 0.001, 8), 0.3668 * 4 * kPi / 2, 0.05);
  const double slab = blockCoefficient(0.1, 1).values[0], cube = blockCoefficient(1, 1).values[0];
  EXPECT_GT(slab, 2.305);
  EXPECT_GT(cube, slab);
  EXPECT_LT(blockCoefficient(1, 0.5).values[0], cube);
}

}  // namespace
