#include "StructureTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Devices.h"
#include "Structures.h"

namespace coefgen {
namespace {

// Key grids: the nodes of the tables' pick lists, and between them further nodes where the
// lookups' linear interpolation would otherwise lose accuracy.
const std::vector<double> kMP = {0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> kDH = {0, 0.01, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.75, 1, 1.5, 2};
const std::vector<double> kZL = {0.05, 0.06, 0.07, 0.085, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6,
                                 0.7, 0.85, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5};
const std::vector<double> kZRp = {0.01, 0.015, 0.025, 0.035, 0.05, 0.075, 0.1, 0.15, 0.25, 0.35,
                                  0.5, 0.75, 1, 1.5, 2.5, 3.5, 5, 7.5, 10};

// Foundations: the pick lists and between them further nodes.
const std::vector<double> kVertP = {1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50};
const std::vector<double> kVertH = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 1, 1.1, 1.25};
const std::vector<double> kFund1C = {0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.14, 0.16, 0.18, 0.2};
const std::vector<double> kFund4A = {0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2};
const std::vector<double> kFund4C = {0.02, 0.03, 0.04, 0.05, 0.06, 0.07};
const std::vector<double> kFund4grA2 = {1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6, 2.7};
const std::vector<double> kFund4grA21 = {0.6, 0.8, 1};
const std::vector<double> kFund4grC = {0.08, 0.1, 0.15, 0.2, 0.22};

double zoOf(const std::string& name) { return name == "Z05" ? 0.5 : name == "Z075" ? 0.75 : 1.5; }

}  // namespace

Refined touchGridCoefficient(double p, double H) {
  using namespace reference;
  const Soil soil = Soil::twoLayer(p, 1, H);
  auto at = [=](int level) {
    const auto whole = touchGrid(kTouchSide, kTouchMeshes, kTouchDepth, 0.02, kTouchRodLength, kTouchRodSpacing, 0.016,
                                 2 << level, 4 << level);
    const Field f = solveField(quarterModel(whole), soil);
    return std::vector<double>{touchCoefficient(f, kTouchSide / 2, kTouchStep)};
  };
  return refine(at, 0.002, 3);
}

double footExponent(double H) {
  if (H <= 0) return 0;  // the feet stand on the lower layer
  // Least squares of ln(rho_e/rho2) = d ln p over p evenly spread in ln p.
  double num = 0, den = 0;
  for (int i = -20; i <= 20; ++i) {
    const double lp = std::log(10.0) * i / 20, p = std::exp(lp);
    const double le = lp + std::log(surfaceDiscFactor(reference::kFootRadius, H, p));
    num += lp * le;
    den += lp * lp;
  }
  return num / den;
}

Refined standShapeFactor(double cLv) {
  // R Lв/rho of a prism c x c from the surface to Lв = 1: the cylinder of the equivalent radius.
  Refined r = cylinderShapeFactor(0, 1, 2 * kSquareToRadius * cLv);
  r.values[0] /= 2 * std::numbers::pi;
  return r;
}

namespace {

// A stand as a thin conductor of the equivalent radius, cut so that its segments stay two
// diameters long where they can.
int standPieces(double length, double radius, int level) {
  return std::max(2, std::min(8 << level, int(length / (4 * radius))));
}

std::vector<Conductor> fourStands(double a, double c, double Lv, int level) {
  std::vector<Conductor> out;
  Foundation f;
  f.stem = Lv;
  f.c = c;
  const int pieces = standPieces(Lv, kSquareToRadius * c, level);
  for (double x : {-a / 2, a / 2})
    for (double y : {-a / 2, a / 2}) addFoundation(out, f, x, y, pieces, 0, 0);
  return out;
}

double resistanceOf(const std::vector<Conductor>& whole, const Soil& soil = Soil::homogeneous(1)) {
  return solve(quarterModel(whole), soil).resistance;
}

// The mesh of a plate approaches the solid plate at about first order in the cell size: the
// value at n and 2n cells a side, extrapolated.
Refined meshExtrapolated(const std::function<double(int)>& atCells, int n = 4) {
  const double v1 = atCells(n), v2 = atCells(2 * n);
  return {{2 * v2 - v1}, std::fabs(v2 - v1) / std::fabs(v2), 1};
}

// Foundation layouts of the scheme (positions in units of the spacing, centred).
std::vector<std::pair<double, double>> schemeLayout(int scheme) {
  switch (scheme) {
    case 1: return {{0, 0}};
    case 2: return {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};
    case 3: return {{-1.5, -0.5}, {-0.5, -0.5}, {0.5, -0.5}, {1.5, -0.5}, {-1.5, 0.5}, {-0.5, 0.5}, {0.5, 0.5}, {1.5, 0.5}};
    case 4: return {{-0.5, 0}, {0, -0.5}, {0.5, 0}, {0, 0.5}};
    case 5: return {{-0.5, -0.5}, {0.5, -0.5}, {0, 0}, {-0.5, 0.5}, {0.5, 0.5}};
    default: throw std::invalid_argument("no such foundation scheme");
  }
}

bool near(Vec3 p, Vec3 q) { return std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) < 1e-9; }

// Plates that touch at a corner share the vertical conductor of their edge there: kept once.
std::vector<Conductor> withoutRepeats(const std::vector<Conductor>& all) {
  std::vector<Conductor> out;
  for (const Conductor& c : all) {
    const bool repeated = std::any_of(out.begin(), out.end(), [&](const Conductor& o) {
      return (near(o.axis.a, c.axis.a) && near(o.axis.b, c.axis.b)) || (near(o.axis.a, c.axis.b) && near(o.axis.b, c.axis.a));
    });
    if (!repeated) out.push_back(c);
  }
  return out;
}

Foundation kifundFoundation() {
  using namespace reference;
  Foundation f;
  f.stem = kKifundStem;
  f.c = kKifundStemSide;
  f.plateA = f.plateB = kKifundPlate;
  f.plateHeight = kKifundPlateHeight;
  return f;
}

}  // namespace

double schemeSpacing(int scheme) {
  using namespace reference;
  // The form's smallest spacing for a prefabricated foundation of plate a x b: max(a, b), and
  // max(a, 2b) where neighbours stand S/sqrt(2) apart.
  const double a = kKifundPlate, b = kKifundPlate;
  const double smallest = scheme >= 4 ? std::max(a, 2 * b) : std::max(a, b);
  return std::max(kKifundSpacing, smallest);
}

Refined schemeUtilisation(int scheme) {
  const Foundation f = kifundFoundation();
  const auto layout = schemeLayout(scheme);
  const double S = schemeSpacing(scheme);
  const int n = int(layout.size());
  auto ratio = [&](int cells) {
    std::vector<Conductor> one, all;
    addFoundation(one, f, 0, 0, 8, cells, reference::kMeshRadius);
    for (const auto& [i, j] : layout) addFoundation(all, f, i * S, j * S, 8, cells, reference::kMeshRadius);
    return resistanceOf(one) / (n * resistanceOf(withoutRepeats(all)));
  };
  return n == 1 ? Refined{{1.0}, 0, 0} : meshExtrapolated(ratio);
}

Refined fourStandsShapeFactor(double aLv, double cLv) {
  // The exact single stand times the ratio of four to one in the thin-conductor model.
  const double Lv = reference::kFundDepth;
  auto at = [=](int level) {
    std::vector<Conductor> one;
    Foundation f;
    f.stem = Lv;
    f.c = cLv * Lv;
    addFoundation(one, f, 0, 0, standPieces(Lv, kSquareToRadius * f.c, level), 0, 0);
    return std::vector<double>{resistanceOf(fourStands(aLv * Lv, cLv * Lv, Lv, level)) / resistanceOf(one)};
  };
  Refined r = refine(at, 0.002, 3);
  const Refined single = standShapeFactor(cLv);
  r.values[0] *= single.values[0];
  r.change = std::max(r.change, single.change);
  return r;
}

Refined fourFootingsShapeFactor(double a2Lv, double a2a1, double cLv) {
  using namespace reference;
  const double Lv = kFundDepth, d = kFootingPlateHeight * Lv;
  Foundation f;
  f.stem = Lv - d;
  f.c = cLv * Lv;
  f.plateA = f.plateB = kFootingPlate * Lv;
  f.plateHeight = d;
  const double a2 = a2Lv * Lv, a1 = a2 / a2a1;  // a1 along the rows (x), a2 between them (y)
  const int stemPieces = standPieces(f.stem, kSquareToRadius * f.c, 1);
  auto R = [&](int cells) {
    std::vector<Conductor> all;
    for (double x : {-a1 / 2, a1 / 2})
      for (double y : {-a2 / 2, a2 / 2}) addFoundation(all, f, x, y, stemPieces, cells, kMeshRadius);
    return resistanceOf(all) * Lv;
  };
  return meshExtrapolated(R);
}

Refined standTwoLayerRatio(double p, double hLv) {
  // The solid cylinder of the equivalent radius, end faces included: the thin conductor cannot
  // resolve the short part of the stand below a boundary near its bottom, the panels can.
  const double Lv = reference::kFundDepth;
  const Cylinder stand{0, Lv, kSquareToRadius * reference::kVertLandSide * Lv};
  auto at = [=](int level) {
    const int panels = 24 << level;
    return std::vector<double>{solveCylinder(stand, panels, Soil::twoLayer(p, 1, hLv * Lv)).resistance,
                               // The same panels in equal layers: exactly 1 when the layers are equal.
                               solveCylinder(stand, panels, Soil::twoLayer(1, 1, hLv * Lv)).resistance};
  };
  Refined r = refine(at, 0.002, 4);
  r.values = {r.values[0] / r.values[1]};
  return r;
}

Refined blockCoefficient(double cb, double ba) {
  // Kр = C rho/(R A T) with the block's top at the surface (T = C), A = 1.
  const double A = 1, B = ba * A, C = cb * B;
  auto k = [=](int cells) { return 1 / (resistanceOf(blockFaces(A, B, C, cells, reference::kBlockWire)) * A); };
  return meshExtrapolated(k, 8);
}

const std::vector<std::string>& structureTableNames() {
  static const std::vector<std::string> names = {"Koef_M",      "Koef_D",      "Z05",         "Z075",
                                                 "Z15",         "kifund",      "vert_2land",  "fund1_land2",
                                                 "fund4_land2", "fund4gr_land2", "KoefK_a3_a2_a1"};
  return names;
}

bool isStructureTable(const std::string& name) {
  const auto& n = structureTableNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

bool structureTableDef(const std::string& name, TableDef& t) {
  if (name == "Koef_M") {
    t.fields = {"P1_P2", "M"};
    t.decimals = 3;
    t.rows = grid({kMP});
  } else if (name == "Koef_D") {
    t.fields = {"H", "D"};
    t.decimals = 3;
    t.rows = grid({kDH});
  } else if (name == "Z05" || name == "Z075" || name == "Z15") {
    t.fields = {"L", "Rp", "Zo"};
    t.decimals = 4;
    t.rows = grid({kZL, kZRp});
  } else if (name == "kifund") {
    t.fields = {"Schema", "KI"};
    t.decimals = 3;
    t.rows = grid({{1, 2, 3, 4, 5}});
  } else if (name == "vert_2land") {
    t.fields = {"P1_P2", "H_Lv", "Pe_P2"};
    t.decimals = 4;
    t.rows = grid({kVertP, kVertH});
  } else if (name == "fund1_land2") {
    t.fields = {"C_Lv", "R1"};
    t.decimals = 4;
    t.rows = grid({kFund1C});
  } else if (name == "fund4_land2") {
    t.fields = {"A_Lv", "C_Lv", "R1"};
    t.decimals = 4;
    t.rows = grid({kFund4A, kFund4C});
  } else if (name == "fund4gr_land2") {
    t.fields = {"A2_Lv", "A2_A1", "C_Lv", "R1"};
    t.decimals = 4;
    t.rows = grid({kFund4grA2, kFund4grA21, kFund4grC});
  } else if (name == "KoefK_a3_a2_a1") {
    t.fields = {"A3_A2", "A2_A1", "K"};
    t.decimals = 3;
    const std::vector<double> tenths = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
    t.rows = grid({tenths, tenths});
  } else {
    return false;
  }
  return true;
}

Refined structureTableRow(const std::string& name, const TableRow& row) {
  const std::vector<double>& k = row.keys;
  if (name == "Koef_M") {
    Refined r = touchGridCoefficient(k[0], reference::kTouchLayer);
    r.values[0] *= std::pow(reference::kTouchX, 0.45);
    return r;
  }
  if (name == "Koef_D") return {{footExponent(k[0])}, 0, 0};
  if (name == "Z05" || name == "Z075" || name == "Z15")
    return {{ladderInputResistance(k[0], k[1], zoOf(name), reference::kSupportSpacing)}, 0, 0};
  if (name == "kifund") return schemeUtilisation(int(k[0]));
  if (name == "vert_2land") return standTwoLayerRatio(k[0], k[1]);
  if (name == "fund1_land2") return standShapeFactor(k[0]);
  if (name == "fund4_land2") return fourStandsShapeFactor(k[0], k[1]);
  if (name == "fund4gr_land2") return fourFootingsShapeFactor(k[0], k[1], k[2]);
  if (name == "KoefK_a3_a2_a1") return blockCoefficient(k[0], k[1]);
  throw std::invalid_argument("unknown table: " + name);
}

}  // namespace coefgen
