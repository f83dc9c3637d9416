/*
 * Models single rods, wires and rod arrays as thin conductors, and repeats a calculation on ever
 * finer segments until its results settle. Each calculation is a function of the level that builds
 * a model, solves it and returns its values; refine drives it and keeps the last level's values.
 * Utilisation coefficients and two-layer ratios are formed only after that, so their reported
 * change is that of the underlying resistances. The array builder emits one symmetric part and the
 * maps for the others.
 */
#include "Electrodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coefgen {

// atLevel must return the same number of values, none of them zero, at each level, because they
// are compared pairwise and relative to the newer one. The finest values are returned as they are,
// without extrapolation. A final change of tol or more tells the caller that maxLevel was reached
// first.
Refined refine(const std::function<std::vector<double>(int)>& atLevel, double tol, int maxLevel) {
  Refined r;
  r.values = atLevel(0);
  // Stays 1 when maxLevel is below 1 and nothing could be compared.
  r.change = 1;
  for (int level = 1; level <= maxLevel; ++level) {
    const std::vector<double> next = atLevel(level);
    double change = 0;
    for (size_t i = 0; i < next.size(); ++i)
      change = std::max(change, std::fabs(next[i] - r.values[i]) / std::fabs(next[i]));
    r.values = next;
    r.change = change;
    r.level = level;
    if (change < tol) break;
  }
  return r;
}

WireModel rodModel(double top, double length, double diameter, int pieces) {
  WireModel m;
  m.conductors.push_back({{{0, 0, top}, {0, 0, top + length}, diameter / 2}, pieces});
  return m;
}

WireModel wireModel(double depth, double length, double diameter, int pieces) {
  WireModel m;
  // Half of the wire and its mirror image.
  m.conductors.push_back({{{0, 0, depth}, {length / 2, 0, depth}, diameter / 2}, std::max(1, pieces / 2)});
  m.symmetry.push_back(PlaneMap::mirrorX());
  return m;
}

WireModel arrayModel(const ArraySpec& s, int rodPieces, int linkPieces) {
  WireModel m;
  const double a = s.rodDiameter / 2, w = s.wireDiameter / 2;
  auto rodAt = [&](double x, double y) {
    m.conductors.push_back({{{x, y, s.top}, {x, y, s.top + s.rodLength}, a}, rodPieces});
  };
  if (s.layout == Layout::Row) {
    // The half x >= 0 and its mirror image.
    m.symmetry.push_back(PlaneMap::mirrorX());
    const int n = s.count;
    for (int i = 0; i < n; ++i) {
      // For n = 4 and spacing 3 the positions are -4.5, -1.5, 1.5 and 4.5, of which two are kept;
      // for odd n the middle rod sits at 0 and is kept too.
      const double x = (i - (n - 1) / 2.0) * s.spacing;
      if (x < -1e-9) continue;
      if (s.rods) rodAt(x, 0);
      // Each kept rod owns the link to its right-hand neighbour, and the last rod has none. With
      // even n the link across x = 0 starts at a dropped rod, so it is added separately below.
      if (s.wire && i + 1 < n) {
        const double x1 = x + s.spacing;
        m.conductors.push_back({{{x, 0, s.top}, {x1, 0, s.top}, w}, linkPieces});
      }
    }
    if (s.wire && n % 2 == 0) {
      // The middle link straddles the mirror plane: keep its half x >= 0.
      m.conductors.push_back({{{0, 0, s.top}, {s.spacing / 2, 0, s.top}, w}, std::max(1, linkPieces / 2)});
    }
  } else {
    const int n = s.count;
    // Circumradius of a regular polygon whose side is the spacing: four rods 3 m apart give R =
    // 2.12.
    const double R = s.spacing / (2 * std::sin(std::numbers::pi / n));
    for (int k = 1; k < n; ++k) m.symmetry.push_back(PlaneMap::rotation(2 * std::numbers::pi * k / n));
    if (s.rods) rodAt(R, 0);
    if (s.wire) {
      // One side, from the kept rod to the next corner; the rotations supply the others.
      const double phi = 2 * std::numbers::pi / n;
      m.conductors.push_back(
          {{{R, 0, s.top}, {R * std::cos(phi), R * std::sin(phi), s.top}, w}, linkPieces});
    }
  }
  return m;
}

Utilisation utilisation(ArraySpec spec) {
  const double ratio = spec.spacing / spec.rodLength;
  auto atLevel = [&](int level) {
    const int rodPieces = 4 << level;
    // Makes link segments at most half a rod long at level 0, however wide the spacing: a ratio of
    // 3 gives 6 pieces.
    const int linkPieces = std::max(2, int(std::ceil(2 * ratio))) << level;
    const Soil soil = Soil::homogeneous(1);
    const double r1 = solve(rodModel(spec.top, spec.rodLength, spec.rodDiameter, rodPieces), soil).resistance;
    ArraySpec rods = spec, all = spec, wire = spec;
    // The three variants share geometry and piece counts and differ only in which conductors are
    // present, so their resistances are comparable.
    rods.rods = true, rods.wire = false;
    all.rods = true, all.wire = true;
    wire.rods = false, wire.wire = true;
    const double rN = solve(arrayModel(rods, rodPieces, linkPieces), soil).resistance;
    const double rAll = solve(arrayModel(all, rodPieces, linkPieces), soil).resistance;
    const double rg = solve(arrayModel(wire, rodPieces, linkPieces), soil).resistance;
    return std::vector<double>{r1, rN, rAll, rg};
  };
  // Refined on the four resistances; the rods' segments stay two diameters long or more, and the
  // dense system stays within a few thousand unknowns (large arrays converge early anyway).
  int maxLevel = maxLevelFor(spec.rodLength, spec.rodDiameter, 4);
  // Rods actually modelled: a row keeps half of them, rounded up for the middle one, while a
  // contour keeps a single rod.
  const int partRods = spec.layout == Layout::Row ? (spec.count + 1) / 2 : 1;
  const int linkPieces0 = std::max(2, int(std::ceil(2 * ratio)));
  while (maxLevel > 1 && partRods * ((4 + linkPieces0) << maxLevel) > 6000) --maxLevel;
  const Refined r = refine(atLevel, 0.002, maxLevel);
  const double r1 = r.values[0], rN = r.values[1], rAll = r.values[2], rg = r.values[3];
  // The wire's term is the conductance it adds to the rods, relative to its conductance alone.
  // With three rods and r1 = 30, rN = 12.5, rAll = 10, rg = 20, the results are 30/37.5 = 0.8 and
  // 20 (0.1 - 0.08) = 0.4.
  return {r1 / (spec.count * rN), rg * (1 / rAll - 1 / rN), r.change, r.level};
}

int maxLevelFor(double length, double diameter, int basePieces) {
  // For a 3 m rod of 0.016 m and 4 base pieces, 64 segments of 0.047 m pass the 0.032 m limit and
  // 128 do not, so the result is 4.
  int level = 0;
  while (level < 8 && length / (basePieces << (level + 1)) >= 2 * diameter) ++level;
  // refine needs at least one doubling to have something to compare, even for a stubby conductor.
  return std::max(level, 1);
}

Refined twoLayerRatio(const std::function<WireModel(int)>& model, double rho1OverRho2, double H,
                      int maxLevel) {
  auto atLevel = [&](int level) {
    const WireModel m = model(level);
    const double layered = solve(m, Soil::twoLayer(rho1OverRho2, 1, H)).resistance;
    // The same segments in equal layers: the ratio is exactly 1 when the layers are equal.
    const double equal = solve(m, Soil::twoLayer(1, 1, H)).resistance;
    return std::vector<double>{layered, equal};
  };
  Refined r = refine(atLevel, 0.002, maxLevel);
  // Replaces the two resistances by their ratio.
  r.values = {r.values[0] / r.values[1]};
  return r;
}

Refined cylinderShapeFactor(double top, double length, double diameter) {
  auto atLevel = [&](int level) {
    // refine's default limit of level 6 allows up to 1536 panels.
    const int panels = 24 << level;
    const double R = solveCylinder({top, length, diameter / 2}, panels).resistance;
    return std::vector<double>{2 * std::numbers::pi * length * R};
  };
  return refine(atLevel);
}

}  // namespace coefgen
