// The devices of the second group of tables: their symmetric reductions, closed-form limits and
// the physical behaviour of the coefficients computed from them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DeviceTables.h"
#include "Devices.h"
#include "Electrodes.h"
#include "WireTestSupport.h"

using namespace coefgen;

namespace {

TEST(Devices, SymmetricReductionsEqualTheWholeDevice) {
  const Soil layered = Soil::twoLayer(3, 1, 2.0);
  struct Case {
    const char* what;
    std::vector<Conductor> whole;
    WireModel reduced;
  };
  const std::vector<Conductor> strips = parallelStrips(3, 15, 2.5, 0.7, 0.02, 6);
  const std::vector<Conductor> contour = rodContour(7.5, 7.5, 2.5, 5, 0.5, 0.016, 0.02, 4, 2);
  const std::vector<Conductor> odd = rodContour(10, 5, 2.5, 5, 0.5, 0.016, 0.02, 4, 2);
  RayRods d;
  d.rays = 3;
  d.rayLength = 10;
  d.spacing = 4;
  const std::vector<Conductor> rays = rayRods(d, 10, 4);
  const std::vector<Conductor> plates = plateRow(3, 1, 1, 1, 2, false, 2, 0.005);
  const std::vector<Conductor> inclined = inclinedRods(3, 5, 0.02, 4);
  for (const Case& c : {Case{"strips", strips, quarterModel(strips)}, Case{"contour", contour, quarterModel(contour)},
                        Case{"contour 2:1", odd, quarterModel(odd)}, Case{"rays", rays, starModel(rays, 3)},
                        Case{"plates", plates, quarterModel(plates)}, Case{"inclined", inclined, starModel(inclined, 3)}}) {
    const double whole = resistance(plainModel(c.whole), layered);
    EXPECT_NEAR(resistance(c.reduced, layered) / whole, 1.0, 1e-3) << c.what;
  }
}

TEST(Devices, HorizontalWireFormulaAgreesWithTheEngine) {
  for (double L : {5.0, 20.0, 100.0}) {
    const Refined r = refine([&](int level) { return std::vector<double>{resistance(wireModel(0.7, L, 0.02, 16 << level))}; });
    EXPECT_NEAR(r.values[0] / horizontalWireFormula(L, 0.02, 0.7), 1.0, 0.015) << L;
  }
}

TEST(Devices, DistantStripsAndRaysFollowTheirMutualResistance) {
  // Two strips 150 m apart: k = R1/(R1 + Rm) with Rm close to rho/(2 pi S) averaged over the strips.
  const double L = 15, S = 150;
  const double r1 = resistance(wireModel(0.7, L, 0.02, 32));
  const double r2 = resistance(quarterModel(parallelStrips(2, L, S, 0.7, 0.02, 32)));
  const double rm = 2 * r2 - r1;
  EXPECT_NEAR(rm * 2 * kPi * S, 1.0, 0.01);
}

TEST(Devices, UtilisationFallsWithCountAndRisesWithSpacing) {
  const TableRow a = {"", {50, 2, 5}}, b = {"", {50, 10, 5}}, c = {"", {50, 10, 15}};
  const double ka = tableValue("Kipp", a), kb = tableValue("Kipp", b), kc = tableValue("Kipp", c);
  EXPECT_GT(ka, kb);
  EXPECT_GT(kc, kb);
  EXPECT_LT(ka, 1);
  EXPECT_GT(kb, 0.1);
  const double star2 = tableValue("Kiluch1", {"", {2, 0.02, 10}}), star6 = tableValue("Kiluch1", {"", {6, 0.02, 10}});
  EXPECT_GT(star2, star6);
  // Two rays in one line are one conductor of twice the length: k = R(l)/(2 R(2l)).
  const double l = 10;
  const double expected = resistance(wireModel(0.7, l, 0.02, 64)) / (2 * resistance(wireModel(0.7, 2 * l, 0.02, 128)));
  EXPECT_NEAR(tableValue("Kiluch", {"", {1, l}}), expected, 0.003);
}

TEST(Devices, InclinedCoefficientHardlyDependsOnTheDiameter) {
  // An absorbs the rods' mutual resistance; the self term is ln(2L/D). Rods of 0.01 or 0.04 m
  // change it so little that the resistance moves by under 1.5 %, which is why the table has N
  // as its only key.
  for (int n : {2, 4}) {
    auto an = [&](double D) {
      const double R = resistance(starModel(inclinedRods(n, 10, D, 64), n));
      return 2 * kPi * n * 10 * R - std::log(20 / D);
    };
    for (double D : {0.01, 0.04}) {
      EXPECT_NEAR((std::log(20 / D) + an(0.02)) / (std::log(20 / D) + an(D)), 1.0, 0.015) << n << " " << D;
    }
  }
}

TEST(Devices, PlateMeshMatchesTheSquarePlate) {
  // A square plate of side a deep in the ground: capacitance 0.3668 (4 pi eps) a in full space,
  // plus the surface image at twice the depth.
  const double a = 1, depth = 200;
  const double R = resistance(quarterModel(plateRow(1, a, a, depth, 1, true, 8, 0.005)));
  const double expected = 1 / (4 * kPi * 0.3668 * a) + 1 / (4 * kPi * 2 * depth);
  EXPECT_NEAR(R / expected, 1.0, 0.03);
}

TEST(Devices, ContourCoefficientIsTheFormsCorrectionToTheRightResistance) {
  // The rods and sides shield each other: below 1, lower for more rods, higher when spaced
  // wider; in equal layers as in two.
  for (double p : {1.0, 5.0}) {
    const double four = contourCoefficient(p, 4, 1, 0.5, 1).values[0];
    const double twelve = contourCoefficient(p, 12, 1, 0.5, 1).values[0];
    const double wide = contourCoefficient(p, 4, 1, 0.5, 2).values[0];
    EXPECT_LT(four, 1.0) << p;
    EXPECT_GT(twelve, 0.2) << p;
    EXPECT_LT(twelve, four) << p;
    EXPECT_GT(wide, four) << p;
  }
  // The rod formula's series resistivity is exact for equal layers.
  EXPECT_NEAR(contourRodFormula(1, 2.5, 5, 0.5, 0.016), contourRodFormula(1, 10, 5, 0.5, 0.016), 1e-12);
}

}  // namespace
