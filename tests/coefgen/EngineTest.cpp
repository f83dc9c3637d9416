// The spreading engine against closed forms in homogeneous soil, and its symmetry reduction
// against the full model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Electrodes.h"
#include "Kernel.h"
#include "RingSolver.h"
#include "WireSolver.h"
#include "WireTestSupport.h"

using namespace coefgen;

namespace {

double relDiff(double a, double b) { return std::fabs(a / b - 1); }

TEST(Engine, RodFromTheSurfaceMatchesTheThinRodFormula) {
  // rho/(2 pi L) (ln(4L/a) - 1)
  for (double L : {2.0, 3.0, 10.0}) {
    const double a = 0.008, rho = 100;
    const double R = solve(rodModel(0, L, 2 * a, 16), Soil::homogeneous(rho)).resistance;
    EXPECT_LT(relDiff(R, rho / (2 * kPi * L) * (std::log(4 * L / a) - 1)), 0.01) << L;
  }
}

TEST(Engine, BuriedHorizontalWireMatchesDwight) {
  // Wire of length 2l at depth s/2: rho/(4 pi l) [ln(4l/a) + ln(4l/s) - 2 + s/2l - s^2/16l^2 + s^4/512l^4]
  const double l = 10, a = 0.01, s = 1.4, rho = 1;
  const double ref = rho / (4 * kPi * l) *
                     (std::log(4 * l / a) + std::log(4 * l / s) - 2 + s / (2 * l) - s * s / (16 * l * l) +
                      std::pow(s, 4) / (512 * std::pow(l, 4)));
  const double R = solve(wireModel(s / 2, 2 * l, 2 * a, 32), Soil::homogeneous(rho)).resistance;
  EXPECT_LT(relDiff(R, ref), 0.01);
}

TEST(Engine, BuriedRingMatchesDwight) {
  // Ring of diameter D from wire of diameter d at depth s/2: rho/(2 pi^2 D) [ln(8D/d) + ln(4D/s)]
  const double D = 20, d = 0.02, s = 1.0;
  ArraySpec ring;
  ring.layout = Layout::Contour;
  ring.count = 48;
  ring.spacing = D * std::sin(kPi / ring.count);  // polygon inscribed in the ring
  ring.top = s / 2;
  ring.wireDiameter = d;
  ring.rods = false;
  ring.wire = true;
  const double R = solve(arrayModel(ring, 4, 4), Soil::homogeneous(1)).resistance;
  const double ref = 1 / (2 * kPi * kPi * D) * (std::log(8 * D / d) + std::log(4 * D / s));
  EXPECT_LT(relDiff(R, ref), 0.01);
}

TEST(Engine, MutualResistanceOfDistantRodsTendsToPointSources) {
  // Two rods in parallel: R2 = (R1 + Rm)/2, and Rm -> rho/(2 pi s) far apart.
  const double rho = 1, L = 3, D = 0.016;
  const double R1 = solve(rodModel(0.7, L, D, 8), Soil::homogeneous(rho)).resistance;
  for (double s : {60.0, 200.0}) {
    ArraySpec two;
    two.count = 2;
    two.spacing = s;
    two.rodLength = L;
    two.rodDiameter = D;
    const double R2 = solve(arrayModel(two, 8, 2), Soil::homogeneous(rho)).resistance;
    EXPECT_LT(relDiff(2 * R2 - R1, rho / (2 * kPi * s)), 0.01) << s;
  }
}

TEST(Engine, ParallelClosedFormAgreesWithQuadrature) {
  // A tiny tilt sends the pair through the quadrature branch.
  const Segment r{{0, 0, 1}, {0, 0, 2}, 0.01};
  const Segment p{{0.5, 0, 1.3}, {0.5, 0, 2.6}, 0.01};
  const Segment q{{0.5, 0, 1.3}, {0.5 + 1e-7, 0, 2.6}, 0.01};
  EXPECT_NEAR(meanInverseDistance(r, p, 0.01), meanInverseDistance(r, q, 0.01), 1e-6);
}

WireModel unfolded(const WireModel& m) {
  WireModel full;
  for (const Conductor& c : m.conductors) {
    full.conductors.push_back(c);
    for (const PlaneMap& g : m.symmetry) {
      const Segment s = g.apply(c.axis);
      bool seen = false;
      for (const Conductor& o : full.conductors) {
        const double d1 = norm(o.axis.a - s.a) + norm(o.axis.b - s.b);
        const double d2 = norm(o.axis.a - s.b) + norm(o.axis.b - s.a);
        seen = seen || std::min(d1, d2) < 1e-9;
      }
      if (!seen) full.conductors.push_back({s, c.pieces});
    }
  }
  return full;
}

TEST(Engine, SymmetryReductionEqualsTheFullModel) {
  for (Layout layout : {Layout::Row, Layout::Contour}) {
    for (int n : {5, 6}) {
      ArraySpec s;
      s.layout = layout;
      s.count = n;
      s.wire = true;
      const WireModel part = arrayModel(s, 4, 4);
      const double reduced = solve(part, Soil::twoLayer(3, 1, 2.0)).resistance;
      const double full = solve(unfolded(part), Soil::twoLayer(3, 1, 2.0)).resistance;
      EXPECT_LT(relDiff(reduced, full), 1e-9) << int(layout) << " " << n;
    }
  }
}

TEST(Engine, CylinderBoundaryElementsMatchTheDiscAndTheThinRod) {
  // A thin disc deep in the ground: rho/(8a).
  EXPECT_LT(relDiff(cylinderShapeFactor(1e4, 1e-4, 2.0).values[0] / (2 * kPi * 1e-4), 1.0 / 8), 0.01);
  // A thin rod from the surface: the thin-wire engine.
  const double wire = solve(rodModel(0, 1, 0.002, 32), Soil::homogeneous(1)).resistance;
  EXPECT_LT(relDiff(cylinderShapeFactor(0, 1, 0.002).values[0], 2 * kPi * wire), 0.01);
}

TEST(Engine, RefinementStopsBelowTheTolerance) {
  const Refined r = refine([](int level) {
    return std::vector<double>{solve(rodModel(0.7, 5, 0.016, 8 << level), Soil::homogeneous(1)).resistance};
  });
  EXPECT_LT(r.change, 0.002);
  EXPECT_GE(r.level, 1);
}

}  // namespace
