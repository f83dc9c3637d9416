// Utilisation coefficients: physical limits, and the handbook values they are compared with.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Electrodes.h"
#include "Tables.h"

using namespace coefgen;

namespace {

ArraySpec spec(Layout layout, int n, double ratio) {
  ArraySpec s;
  s.layout = layout;
  s.count = n;
  s.rodLength = reference::kRodLength;
  s.rodDiameter = reference::kRodDiameter;
  s.spacing = ratio * s.rodLength;
  s.top = reference::kTop;
  s.wireDiameter = reference::kWireDiameter;
  return s;
}

TEST(Utilisation, TwoDistantRodsFollowTheirMutualResistance) {
  // Кив = R1/(2 R2) = R1/(R1 + Rm), Rm = rho/(2 pi s).
  const ArraySpec s = spec(Layout::Row, 2, 20);
  const double R1 = solve(rodModel(s.top, s.rodLength, s.rodDiameter, 16), Soil::homogeneous(1)).resistance;
  const double expected = R1 / (R1 + 1 / (2 * std::numbers::pi * s.spacing));
  EXPECT_NEAR(utilisation(s).rods, expected, 0.002);
}

TEST(Utilisation, CoefficientsFallWithCountAndRiseWithSpacing) {
  for (Layout layout : {Layout::Row, Layout::Contour}) {
    const int n0 = layout == Layout::Row ? 2 : 4;
    const Utilisation a = utilisation(spec(layout, n0, 1));
    const Utilisation b = utilisation(spec(layout, 10, 1));
    const Utilisation c = utilisation(spec(layout, 10, 3));
    EXPECT_GT(a.rods, b.rods);
    EXPECT_GT(a.wire, b.wire);
    EXPECT_GT(c.rods, b.rods);
    EXPECT_GT(c.wire, b.wire);
    for (const Utilisation& u : {a, b, c}) {
      EXPECT_GT(u.rods, 0);
      EXPECT_LT(u.rods, 1);
      EXPECT_GT(u.wire, 0);
      EXPECT_LT(u.wire, 1);
      EXPECT_LT(u.change, 0.002);
    }
  }
}

// Handbook utilisation coefficients of rods (without the conductor) for a/l = 1, 2, 3. The
// handbook values lie below the computed ones throughout (they are rounded down and meant to be
// on the safe side); the comparison is reported with the data.
struct Published {
  Layout layout;
  int n;
  double ratio;
  double kiv;
};
const Published kPublished[] = {
    {Layout::Row, 2, 1, 0.85},     {Layout::Row, 5, 1, 0.70},     {Layout::Row, 10, 1, 0.59},
    {Layout::Row, 2, 2, 0.91},     {Layout::Row, 5, 2, 0.80},     {Layout::Row, 10, 2, 0.74},
    {Layout::Row, 2, 3, 0.94},     {Layout::Row, 5, 3, 0.86},     {Layout::Row, 10, 3, 0.81},
    {Layout::Contour, 4, 1, 0.69}, {Layout::Contour, 10, 1, 0.55}, {Layout::Contour, 20, 1, 0.47},
    {Layout::Contour, 4, 2, 0.78}, {Layout::Contour, 10, 2, 0.68}, {Layout::Contour, 20, 2, 0.63},
    {Layout::Contour, 4, 3, 0.85}, {Layout::Contour, 10, 3, 0.76}, {Layout::Contour, 20, 3, 0.71},
};

TEST(Utilisation, RodsAgreeWithTheHandbookWithinItsMargin) {
  for (const Published& p : kPublished) {
    const double kiv = utilisation(spec(p.layout, p.n, p.ratio)).rods;
    EXPECT_GE(kiv, p.kiv - 0.01) << int(p.layout) << " " << p.n << " " << p.ratio;
    EXPECT_LE(kiv, p.kiv + 0.08) << int(p.layout) << " " << p.n << " " << p.ratio;
  }
}

}  // namespace
