// Deepened electrodes round a foundation: the ten kinds' geometry, the foundation's mesh, the
// symmetry reductions, the coefficients' limits, and the shipped ugl_zaz0/ugl_zaz1 files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Csv.h"
#include "Deepened.h"
#include "DeepenedTables.h"
#include "Devices.h"
#include "Structures.h"
#include "Tables.h"
#include "TestSupport.h"

using namespace coefgen;

namespace {

using Sym = DeepenedLayout::Symmetry;

// Horizontal distance from (x, y) to the rectangle A x B centred at the origin (0 inside).
double outside(double x, double y, double A, double B) {
  return std::hypot(std::max(0.0, std::fabs(x) - A / 2), std::max(0.0, std::fabs(y) - B / 2));
}

TEST(Deepened, EveryKindHasTheFormsLengthAndFollowsTheFoundationAtItsDistance) {
  // L of the form by kind at the lookup length x: L1, 2 L1, L1 + L2 (L2 = 2 L1), 4 A,
  // 2 (A + B) (B = 2 A), 2 L1, L1 + L2, and the ring's own length.
  const double factor[] = {1, 2, 3, 2, 3, 4, 6, 2, 3, 1};
  for (int kind = 0; kind < 10; ++kind)
    for (double x : {15.0, 40.0}) {
      const DeepenedLayout l = deepenedLayout(kind, x, 0.5);
      double length = 0, nearest = 1e300, farthest = 0, ringMin = 1e300, ringMax = 0;
      for (const Conductor& c : l.electrode) {
        length += c.axis.length();
        for (Vec3 p : {c.axis.a, c.axis.b}) {
          EXPECT_DOUBLE_EQ(p.z, reference::kDeepDepth) << kind;
          const double d = outside(p.x, p.y, l.boxA, l.boxB);
          nearest = std::min(nearest, d);
          farthest = std::max(farthest, d);
          ringMin = std::min(ringMin, std::hypot(p.x, p.y)), ringMax = std::max(ringMax, std::hypot(p.x, p.y));
        }
      }
      EXPECT_NEAR(length, factor[kind] * x, 1e-9 * x) << kind;
      EXPECT_NEAR(l.totalLength, factor[kind] * x, 1e-9 * x) << kind;
      EXPECT_NEAR(nearest, reference::kDeepOffset, 1e-9) << kind;
      if (kind == 9) {  // the ring's vertices on one circle round the centre of the box
        EXPECT_NEAR(ringMax - ringMin, 0, 1e-9);
      } else {  // along the sides: nowhere farther out than round a corner of the box
        EXPECT_LT(farthest, reference::kDeepOffset * std::sqrt(2.0) + 1e-9) << kind;
      }
    }
  EXPECT_THROW(deepenedLayout(10, 10, 1), std::invalid_argument);
  EXPECT_THROW(deepenedLayout(5, 2, 1), std::invalid_argument);  // no room for the foundation
}

TEST(Deepened, GradedMeshCoversTheFacesOnceFineBesideTheElectrodeAndCoarseAwayFromIt) {
  const DeepenedLayout l = deepenedLayout(0, 20, 1);
  const double depth = reference::kFoundDepth;
  for (int level : {0, 1}) {
    const std::vector<Conductor> mesh = gradedFoundationMesh(l.boxA, l.boxB, depth, l.electrode, 8, level);
    const double growth = std::ldexp(reference::kDeepGrowth, -level);
    double finest = 1e300, coarsest = 0, bottomEdge = 0, corner = 0, acrossBeside = 0, alongBeside = 0;
    for (size_t i = 0; i < mesh.size(); ++i) {
      const Segment& s = mesh[i].axis;
      const double len = s.length();
      finest = std::min(finest, len), coarsest = std::max(coarsest, len);
      EXPECT_LE(s.radius, reference::kGradedWire * len + 1e-12) << i;
      // The bottom's edge beside the electrode and a vertical corner are laid whole, once.
      if (std::fabs(s.a.y + l.boxB / 2) < 1e-9 && std::fabs(s.b.y + l.boxB / 2) < 1e-9 &&
          std::fabs(s.a.z - depth) < 1e-9 && std::fabs(s.b.z - depth) < 1e-9)
        bottomEdge += len;
      if (std::fabs(s.a.x - l.boxA / 2) < 1e-9 && std::fabs(s.b.x - l.boxA / 2) < 1e-9 &&
          std::fabs(s.a.y - l.boxB / 2) < 1e-9 && std::fabs(s.b.y - l.boxB / 2) < 1e-9)
        corner += len;
      // Beside the middle of the ray (the wall's lowest half metre, within 1.5 m of the ray):
      // short across, longer along it.
      if (std::fabs(s.mid().y + l.boxB / 2) < 1e-9 && std::fabs(s.mid().x) < 3 && s.mid().z > depth - 0.5) {
        if (std::fabs(s.b.x - s.a.x) > 0) alongBeside = std::max(alongBeside, len);
        else acrossBeside = std::max(acrossBeside, len);
      }
      // No two conductors overlap.
      for (size_t j = i + 1; j < mesh.size(); ++j) {
        const Segment& o = mesh[j].axis;
        const Vec3 d = s.b - s.a;
        if (norm(cross(d, o.b - o.a)) > 1e-9 * len || norm(cross(d, o.a - s.a)) > 1e-9 * len) continue;
        const double t0 = dot(o.a - s.a, d) / (len * len), t1 = dot(o.b - s.a, d) / (len * len);
        EXPECT_LE(std::min(1.0, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1)), 1e-9) << i << " " << j;
      }
    }
    EXPECT_NEAR(bottomEdge, l.boxA, 1e-9);
    EXPECT_NEAR(corner, depth, 1e-9);
    EXPECT_LE(acrossBeside, growth * 1.5) << level;
    EXPECT_GT(alongBeside, 2 * acrossBeside) << level;
    EXPECT_LT(finest, 1.2 * growth);
    EXPECT_GT(coarsest, 4 * growth);
  }
}

TEST(Deepened, SymmetryReductionsGiveTheWholeModelsResistance) {
  // Electrode and foundation together, reduced as the coefficients are computed, against the
  // whole; covers both mirrors, conductors on the axes and the cut rays.
  const Soil soil = Soil::homogeneous(1);
  // Farther out than the reference (coarser cells) to keep the whole model small.
  for (int kind : {0, 2, 5, 9}) {
    const DeepenedLayout l = deepenedLayout(kind, kind == 9 ? 40 : 15, 2, 3);
    std::vector<Conductor> all = gradedFoundationMesh(l.boxA, l.boxB, reference::kFoundDepth, l.electrode, 8, 0);
    all.insert(all.end(), l.electrode.begin(), l.electrode.end());
    ASSERT_NE(l.symmetry, Sym::None) << kind;
    const double reduced = solve(deepenedModel(all, l.symmetry), soil).resistance;
    EXPECT_NEAR(reduced / solve(plainModel(all), soil).resistance, 1.0, 1e-6) << kind;
  }
}

TEST(Deepened, ElectrodeUtilisationIsOneForTheRayAndFollowsTheScreeningOfTheParts) {
  EXPECT_EQ(electrodeUtilisation(0, 20).values[0], 1.0);
  // Connected shapes: their parts screen each other.
  for (int kind : {5, 6, 7, 9}) {
    const double ki = electrodeUtilisation(kind, 15).values[0];
    EXPECT_LT(ki, 1.0) << kind;
    EXPECT_GT(ki, 0.5) << kind;
  }
  // Two rays on opposite sides screen each other less the farther apart they are: 32 m (the
  // wide foundation) against 14 m (the narrow one). Short rays far apart do better than one
  // straight electrode of their total length (the logarithm of the shorter rays is smaller).
  const double wide = electrodeUtilisation(3, 10).values[0], narrow = electrodeUtilisation(1, 10).values[0];
  EXPECT_GT(wide, narrow);
  EXPECT_GT(wide, 1.0);
  EXPECT_LT(electrodeUtilisation(1, 100).values[0], 1.0);
}

TEST(Deepened, FoundationUtilisationIsBelowOneAndFallsAsTheElectrodeNearsTheFoundation) {
  double last = 1;
  for (double offset : {2.0, 1.0, 0.5}) {
    const double kf = foundationUtilisation(5, 10, 0, offset);
    EXPECT_LT(kf, last) << offset;
    EXPECT_GT(kf, 0.0) << offset;
    last = kf;
  }
  // Far from the foundation the electrode keeps nearly all its current.
  EXPECT_GT(foundationUtilisation(0, 10, 0, 200), 0.95);
}

TEST(Deepened, FoundationUtilisationConvergesAtFirstOrderWithTheGradedMesh) {
  // The ring of the form's default (15 m): each level halves every cell, the steps halve, so
  // two levels extrapolate to the solid faces and the table's pair agrees with the next pair.
  const double k0 = foundationUtilisation(9, 15, 0), k1 = foundationUtilisation(9, 15, 1), k2 = foundationUtilisation(9, 15, 2);
  EXPECT_GT(k1, k0);  // the coarser mesh's thicker wires reach out towards the electrode
  EXPECT_GT(k2, k1);
  EXPECT_NEAR((k2 - k1) / (k1 - k0), 0.5, 0.1);
  EXPECT_NEAR((2 * k2 - k1) / (2 * k1 - k0), 1.0, 0.002);
  EXPECT_NEAR(deepenedCoefficients(9, 15).values[1], 2 * k1 - k0, 1e-12);
}

// ------------------------------------------------------------------ shipped files

std::vector<std::vector<std::string>> shipped(const std::string& name) {
  return readCsv(testsupport::sourceDir().toStdString() + "/data/csv/" + name + ".csv");
}

size_t characters(const std::string& s) {
  return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST(DeepenedTables, KindsAreTheFormsTextsInItsOrder) {
  const auto rows = shipped("ugl_zaz0");
  ASSERT_EQ(rows.size(), deepenedKinds().size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Kod", "Tip"}));
  for (size_t i = 0; i < deepenedKinds().size(); ++i) {
    EXPECT_EQ(rows[i + 1], (std::vector<std::string>{std::to_string(i + 1), deepenedKinds()[i]}));
    EXPECT_LE(characters(deepenedKinds()[i]), 100u);  // Tip is text(100)
  }
}

TEST(DeepenedTables, EveryKindHasItsLengthsAndBothCoefficientsAreUtilisations) {
  const auto rows = shipped("ugl_zaz1");
  const TableDef def = tableDef("ugl_zaz1");
  ASSERT_EQ(rows.size(), def.rows.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Kod", "Kod0", "L", "Ki", "Kf"}));
  for (int kind = 0; kind < 10; ++kind) {
    std::vector<double> lengths;
    for (size_t r = 1; r < rows.size(); ++r)
      if (std::stod(rows[r][1]) == kind + 1) lengths.push_back(std::stod(rows[r][2]));
    EXPECT_EQ(lengths, deepenedLengths(kind)) << kind;
  }
  for (size_t r = 1; r < rows.size(); ++r) {
    EXPECT_EQ(std::stoi(rows[r][0]), int(r));
    // Both are utilisation coefficients: Ки exactly 1 for the single ray and below 1 for the
    // connected shapes (contours, rays round a corner, ring); Кф below 1.
    const double ki = std::stod(rows[r][3]), kf = std::stod(rows[r][4]);
    const int kind = std::stoi(rows[r][1]);
    EXPECT_GT(kf, 0.0) << "row " << r + 1;
    EXPECT_LT(kf, 1.0) << "row " << r + 1;
    EXPECT_GT(ki, 0.5) << "row " << r + 1;
    EXPECT_LT(ki, 1.2) << "row " << r + 1;
    if (kind == 1) {
      EXPECT_EQ(rows[r][3], "1") << "row " << r + 1;
    }
    if (kind >= 6) {
      EXPECT_LT(ki, 1.0) << "row " << r + 1;
    }
    // A longer electrode beside a larger foundation keeps less of its current: a converged
    // mesh gives no step back up between neighbouring lengths.
    if (r > 1 && rows[r - 1][1] == rows[r][1]) {
      EXPECT_LT(kf, std::stod(rows[r - 1][4])) << "row " << r + 1;
    }
  }
}

TEST(DeepenedTables, SampleRowsMatchTheEngine) {
  const auto rows = shipped("ugl_zaz1");
  const TableDef def = tableDef("ugl_zaz1");
  ASSERT_EQ(rows.size(), def.rows.size() + 1);
  for (size_t r : {size_t(11), size_t(44), size_t(99)}) {  // kinds 1, 4, 9 at their shortest
    const std::vector<double> v = tableValues("ugl_zaz1", def.rows[r]);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(std::stod(rows[r + 1][3]), v[0], 0.5e-3 + 1e-12) << "row " << r + 2;
    EXPECT_NEAR(std::stod(rows[r + 1][4]), v[1], 0.5e-3 + 1e-12) << "row " << r + 2;
    EXPECT_EQ(tableValue("ugl_zaz1", def.rows[r]), v[1]);  // the last field's value
  }
}

}  // namespace
