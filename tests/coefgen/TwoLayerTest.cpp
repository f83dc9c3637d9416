// The two-layer Green's function and the limits of two-layer results.
#include <gtest/gtest.h>

#include <cmath>

#include "Electrodes.h"
#include "RingSolver.h"
#include "Soil.h"
#include "Tables.h"

using namespace coefgen;

namespace {

double potential(const Soil& soil, double z0, double r, double z) {
  double v = 0;
  for (const Image& im : imageSeries(soil, soil.layerOf(z0), soil.layerOf(z), 10)) {
    const double zi = im.s * z0 + im.c;
    v += im.w / std::hypot(r, z - zi);
  }
  return v;
}

TEST(TwoLayer, ImageSeriesIsContinuousAndReciprocal) {
  const Soil soil = Soil::twoLayer(30, 300, 2.0);
  for (double z0 : {0.5, 1.5, 3.0, 6.0}) {
    // Continuous across the boundary.
    const double above = potential(soil, z0, 1.3, soil.H - 1e-9);
    const double below = potential(soil, z0, 1.3, soil.H + 1e-9);
    EXPECT_NEAR(above / below, 1.0, 1e-7) << z0;
    // The flux is continuous too: (dV/dz)/rho matches on both sides.
    const double h = 1e-5;
    const double g1 = (potential(soil, z0, 1.3, soil.H) - potential(soil, z0, 1.3, soil.H - h)) / h / soil.rho1;
    const double g2 = (potential(soil, z0, 1.3, soil.H + h + 1e-9) - potential(soil, z0, 1.3, soil.H + 1e-9)) / h / soil.rho2;
    EXPECT_NEAR(g1, g2, 1e-3 * std::fabs(g1) + 1e-9) << z0;
  }
  // Source and field point swapped give the same potential.
  EXPECT_NEAR(potential(soil, 0.8, 2.0, 5.0), potential(soil, 5.0, 2.0, 0.8), 1e-9);
  // No current crosses the ground surface.
  const double dv = potential(soil, 1.0, 1.0, 1e-6) - potential(soil, 1.0, 1.0, 0.0);
  EXPECT_NEAR(dv, 0.0, 1e-9);
}

TEST(TwoLayer, EqualLayersGiveTheHomogeneousValue) {
  // The boundary at a segment node: the same segments either way.
  const WireModel rod = rodModel(0.5, 4, 0.016, 8);
  const double homogeneous = solve(rod, Soil::homogeneous(70)).resistance;
  const double layered = solve(rod, Soil::twoLayer(70, 70, 2.5)).resistance;
  EXPECT_NEAR(layered / homogeneous, 1.0, 1e-12);
  // And the ratios of the tables are exactly 1.
  auto model = [](int level) { return rodModel(0.7, 5, 0.016, 8 << level); };
  EXPECT_EQ(twoLayerRatio(model, 1.0, 2.2, 3).values[0], 1.0);
}

TEST(TwoLayer, RodInTheLowerLayerTendsToTheLowerResistivityAsTheUpperThins) {
  auto model = [](int level) { return rodModel(0.7, 3, 0.016, 8 << level); };
  double previous = 0;
  for (double H : {0.5, 0.2, 0.05, 0.01}) {
    const double ratio = twoLayerRatio(model, 10, H, 2).values[0];
    EXPECT_GT(ratio, 1.0);
    if (previous > 0) {
      EXPECT_LT(ratio, previous) << H;
    }
    previous = ratio;
  }
  EXPECT_NEAR(previous, 1.0, 0.01);
}

TEST(TwoLayer, ResistanceRisesWithTheUpperResistivity) {
  auto model = [](int level) { return rodModel(0.5, 5, 0.02, 8 << level); };
  double previous = 0;
  for (double p : {0.01, 0.1, 0.5, 1.0, 2.0, 10.0, 100.0}) {
    const double ratio = twoLayerRatio(model, p, 3.0, 3).values[0];
    EXPECT_GT(ratio, previous) << p;
    previous = ratio;
  }
}

TEST(TwoLayer, RodWhollyInTheUpperLayerOfAVeryThickLayerIsHomogeneous) {
  // The lower layer far below: the upper resistivity alone counts.
  auto model = [](int level) { return rodModel(0.7, 5, 0.016, 8 << level); };
  EXPECT_NEAR(twoLayerRatio(model, 4.0, 2000.0, 3).values[0], 4.0, 0.01 * 4.0);
}

TEST(TwoLayer, SolidCylinderAgreesWithTheHomogeneousSolverAndTheThinWireEngine) {
  const Cylinder thin{0.5, 5, 0.01};
  // Equal layers: the homogeneous solver's value, whether or not the boundary cuts the cylinder.
  const double homogeneous = solveCylinder(thin, 48).resistance;
  for (double H : {2.0, 8.0}) {
    EXPECT_NEAR(solveCylinder(thin, 48, Soil::twoLayer(1, 1, H)).resistance / homogeneous, 1.0, 1e-3) << H;
  }
  // A thin cylinder is the thin rod: both contrasts, the boundary across the rod and below it.
  struct Case {
    double p, H;
  };
  auto rod = [](int level) { return rodModel(0.5, 5, 0.02, 8 << level); };
  for (const Case& c : {Case{0.2, 2.5}, Case{5, 2.5}, Case{30, 4.0}, Case{5, 7.0}}) {
    const double wire = twoLayerRatio(rod, c.p, c.H, 3).values[0];
    const double solid = solveCylinder(thin, 96, Soil::twoLayer(c.p, 1, c.H)).resistance /
                         solveCylinder(thin, 96, Soil::twoLayer(1, 1, c.H)).resistance;
    EXPECT_NEAR(solid / wire, 1.0, 0.01) << c.p << " " << c.H;
  }
}

}  // namespace
