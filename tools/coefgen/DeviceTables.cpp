/*
 * Defines the key grids of the device tables and computes the coefficients of each row. Control
 * takes two steps joined by the table's name: deviceTableDef lays out fields, decimals and rows,
 * and deviceTableRow later picks the calculation by the same name and reads the row's keys by
 * position, so the key order in both must agree. The calculations build conductor models whose
 * segment counts double with each level and mostly combine their resistances into a ratio to a
 * single electrode or to a formula. Resistances are taken at a soil resistivity of 1.
 */
#include "DeviceTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Devices.h"

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;
// These two texts are both the row texts of ki_plast and the test in deviceTableRow, where a text
// other than kAlong counts as across.
const std::string kAlong = "вдоль оси";
const std::string kAcross = "поперек оси";

// Key grids: the nodes of the tables' pick lists, and between them further nodes where the
// lookups' linear interpolation would otherwise lose accuracy.
const std::vector<double> kGzL = {5, 7.5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const std::vector<double> kGz1L = {5, 7.5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200};
const std::vector<double> kGzH = {1, 2, 3, 4, 5};
const std::vector<double> kGzP = {0.5, 0.75, 1, 1.5, 2, 3, 5, 7.5, 10};
const std::vector<double> kGz1P = {0.5, 0.75, 1, 1.5, 2, 3, 5, 7.5, 10, 15, 20};
const std::vector<double> kGzT = {0.5, 0.8};

const std::vector<double> kKippL = {15, 25, 50, 75, 100, 150, 200};
const std::vector<double> kKippN = {2, 3, 4, 5, 6, 8, 10, 15, 20};
const std::vector<double> kKippS = {1, 1.5, 2, 2.5, 3, 4, 5, 7.5, 10, 15};

const std::vector<double> kLuchL1 = {1, 2, 3, 5, 7.5, 10, 15, 20, 30, 40, 60, 100};  // layout 1
const std::vector<double> kLuchL = {10, 15, 20, 30, 40};                             // layouts 2 .. 7
const std::vector<double> kLuch1N = {2, 3, 4, 5, 6};
const std::vector<double> kLuch1D = {0.01, 0.02, 0.03, 0.04};
const std::vector<double> kLuch1L = {2.5, 5, 7.5, 10, 15, 20, 30};

const std::vector<double> kLuchAD = {0.00025, 0.0005, 0.001, 0.002, 0.004};
const std::vector<double> kLuchBKey = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.5, 0.8, 1};
const std::vector<double> kLuchBA = {0.5, 1, 2, 4, 8};
const std::vector<double> kLuchPeP = {1, 1.5, 2, 3, 4, 5, 6, 8, 10, 15, 20, 30, 50, 70, 100};
const std::vector<double> kLuchPeH = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 1};

const std::vector<double> kVeskP = {0.5, 0.75, 1, 1.5, 2, 3, 5, 7.5, 10};
// Pairs of rod count and side ratio, kept as pairs because contourCoefficient has sides only for
// these: in each, the perimeter over the rod spacing equals the rod count, as 12 rods give 3s x 3s
// or 4s x 2s.
const std::vector<std::pair<double, double>> kVeskMAB = {{4, 1}, {6, 2}, {8, 1}, {12, 1}, {12, 2}};
const std::vector<double> kVeskH = {0.2, 0.3, 0.4, 0.5, 0.7, 1};
const std::vector<double> kVeskS = {0.5, 0.75, 1, 1.5, 2};

const std::vector<double> kPlastN = {2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> kPlastS = {2, 2.5, 3, 3.5, 4};

using Levels = std::function<std::vector<double>(int)>;

// Refinement level at which a model of `unknownsAt0` unknowns at level 0 stays within `cap`.
int capLevel(int level, double unknownsAt0, double cap = 3000) {
  while (level > 1 && unknownsAt0 * (1 << level) > cap) --level;
  // With 200 unknowns at level 0 and a start at level 5, 6400 and 3200 exceed 3000, so level 3
  // with 1600 is returned. The loop stops at level 1 even if that is still above the cap.
  return level;
}

double resistance(const WireModel& m, const Soil& soil = Soil::homogeneous(1)) { return solve(m, soil).resistance; }

// R1/(n Rn), both refined together.
Refined utilisationOf(const Levels& single, const Levels& group, int n, int maxLevel) {
  // Both resistances go through one refinement, so the ratio is formed from the same level of
  // each. With 0.10 for one electrode and 0.04 for a group of four it is 0.10 / (4 · 0.04) =
  // 0.625. The reported change stays that of the resistances.
  Refined r = refine([&](int level) { return std::vector<double>{single(level)[0], group(level)[0]}; }, 0.002, maxLevel);
  r.values = {r.values[0] / (n * r.values[1])};
  return r;
}

Refined kipp(double L, int n, double S) {
  const double T = reference::kStripDepth, D = reference::kStripDiameter;
  auto single = [=](int level) { return std::vector<double>{resistance(wireModel(T, L, D, 8 << level))}; };
  auto group = [=](int level) {
    return std::vector<double>{resistance(quarterModel(parallelStrips(n, L, S, T, D, 8 << level)))};
  };
  // The quarter model keeps half of each strip's 8 pieces and about half the strips: for n = 5
  // that is 4 pieces on 3 strips, 12 unknowns at level 0.
  return utilisationOf(single, group, n, capLevel(std::min(5, maxLevelFor(L, D, 8)), 4.0 * (n + 1) / 2));
}

Refined rayStarUtilisation(int n, double D, double l) {
  const double T = reference::kStripDepth;
  auto single = [=](int level) { return std::vector<double>{resistance(wireModel(T, l, D, 8 << level))}; };
  auto group = [=](int level) { return std::vector<double>{resistance(starModel(rayStar(n, l, T, D, 8 << level), n))}; };
  return utilisationOf(single, group, n, std::min(5, maxLevelFor(l, D, 8)));
}

Refined rayLayoutUtilisation(int layout, double l) {
  const double T = reference::kStripDepth, D = reference::kStripDiameter;
  const int n = rayLayoutCount(layout);
  auto single = [=](int level) { return std::vector<double>{resistance(wireModel(T, l, D, 8 << level))}; };
  auto group = [=](int level) { return std::vector<double>{resistance(plainModel(rayLayout(layout, l, T, D, 8 << level)))}; };
  // The plain model uses no symmetry, so the estimate counts all 8 pieces of each ray, plus one
  // ray to spare.
  return utilisationOf(single, group, n, capLevel(std::min(5, maxLevelFor(l, D, 8)), 8.0 * (n + 1)));
}

Refined inclinedAn(int n) {
  const double L = reference::kInclinedLength, D = reference::kInclinedDiameter;
  Refined r = refine(
      [=](int level) { return std::vector<double>{resistance(starModel(inclinedRods(n, L, D, 8 << level), n))}; }, 0.002,
      std::min(5, maxLevelFor(L, D, 8)));
  // Solves R = (ln(2L/D) + An) / (2πnL) for An. Since a logarithm is subtracted, a small relative
  // error in R can be a larger one in An, while the reported change still refers to R.
  r.values = {2 * kPi * n * L * r.values[0] - std::log(2 * L / D)};
  return r;
}

Refined luchA(double dL, int n) {
  const double L = reference::kLuchRayLength, T = reference::kStripDepth, D = dL * L;
  Refined r = refine([=](int level) { return std::vector<double>{resistance(starModel(rayStar(n, L, T, D, 8 << level), n))}; },
                     0.002, std::min(5, maxLevelFor(L, D, 8)));
  // Multiplying by the ray length makes the coefficient dimensionless, as the resistance was taken
  // at unit resistivity.
  r.values = {r.values[0] * L};
  return r;
}

RayRods luchDevice(double L, double a) {
  RayRods d;
  d.rays = reference::kLuchRays;
  d.rayLength = L;
  d.depth = reference::kStripDepth;
  d.rayDiameter = reference::kStripDiameter;
  d.rodLength = reference::kLuchRodLength;
  d.spacing = a;
  d.rodDiameter = reference::kLuchRodDiameter;
  d.centre = true;
  return d;
}

int rayPiecesFor(const RayRods& d) {
  // The small subtraction keeps a quotient that should be whole, such as 4.0000000001, from being
  // rounded up to one spacing more.
  const int perRay = std::max(1, int(std::ceil(d.rayLength / d.spacing - 1e-9)));
  // Two pieces per rod spacing, but at least 8: a ray of 10 with rods every 1 gets 20 pieces, with
  // rods every 5 it gets 8.
  return std::max(8, 2 * perRay);
}

Refined luchB(double key, double aLv) {
  const double Lv = reference::kLuchRodLength;
  const int n = reference::kLuchRays;
  // The key is Lv / (n·L), inverted here for the ray length: a key of 0.02 gives L = 50·Lv / n.
  // Small keys therefore mean long rays with many rods.
  const RayRods d = luchDevice(Lv / (key * n), aLv * Lv);
  const int rayPieces = rayPiecesFor(d);
  // The rays are cut into the same number of pieces with and without rods, so the ratio compares
  // like meshes.
  auto at = [=](int level) {
    const double withRods = resistance(starModel(rayRods(d, rayPieces << level, 4 << level), n));
    const double rays = resistance(starModel(rayStar(n, d.rayLength, d.depth, d.rayDiameter, rayPieces << level), n));
    return std::vector<double>{withRods, rays};
  };
  // Used only for the size estimate. Where the minimum of 8 pieces applies it yields 4, which may
  // exceed the real number of spacings and so errs towards a lower level.
  const int perRay = rayPieces / 2;
  Refined r = refine(at, 0.002, capLevel(maxLevelFor(Lv, d.rodDiameter, 4), rayPieces + 4.0 * perRay));
  r.values = {r.values[0] / r.values[1]};
  return r;
}

Refined luchPe(double p, double hLv) {
  const RayRods d = luchDevice(reference::kLuchRayLength, reference::kLuchRodLength);
  const int n = d.rays, rayPieces = rayPiecesFor(d);
  // The layer boundary is counted from the depth of the rays, so hLv = 0.5 lies half a rod length
  // below them. In contourCoefficient the same kind of key is counted from the surface.
  const double H = d.depth + hLv * d.rodLength;
  auto model = [=](int level) { return starModel(rayRods(d, rayPieces << level, 4 << level), n); };
  return twoLayerRatio(model, p, H, maxLevelFor(d.rodLength, d.rodDiameter, 4));
}

Refined plateUtilisation(bool along, int n, double sA) {
  using namespace reference;
  // The spacing is a multiple of the plate's length in both orientations.
  const double s = sA * kPlateLength;
  auto row = [=](int count, int level) {
    return resistance(quarterModel(plateRow(count, kPlateLength, kPlateWidth, kPlateCentre, s, along, 4 << level, kPlateWire)));
  };
  // The mesh converges slowly towards the solid plate in each resistance but faster in their
  // ratio, and that at first order in the cell size: the ratio at 8 and 16 cells, extrapolated.
  auto ratio = [=](int level) { return row(1, level) / (n * row(n, level)); };
  // Levels 1 and 2 are the 8 and 16 cells, since the mesh has 4 << level. An error halving with
  // the cell leaves k16 - k8 still to go: 0.80 and 0.78 extrapolate to 0.76.
  const double k8 = ratio(1), k16 = ratio(2);
  // The change is the step between the two unextrapolated ratios, relative to the finer one.
  return {{2 * k16 - k8}, std::fabs(k16 - k8) / k16, 2};
}

}  // namespace

// The ratio is to the same wire in homogeneous soil of the lower layer's resistivity; p is the
// upper resistivity over the lower.
Refined horizontalTwoLayerRatio(double L, double D, double T, double H, double p) {
  auto model = [=](int level) { return wireModel(T, L, D, 16 << level); };
  return twoLayerRatio(model, p, H, std::min(5, maxLevelFor(L, D, 16)));
}

double contourRodFormula(double p, double H, double Lv, double T, double Dv) {
  // L1 is the part of the rod in the upper layer. The clamp covers a boundary above the rod's top,
  // where rhoE becomes 1, and one below its end, where rhoE becomes p.
  const double L1 = std::clamp(H - T, 0.0, Lv), L2 = Lv - L1;
  // The two parts leak current side by side, so their conductances add: with p = 2 and half the
  // rod in each layer, rhoE = 1 / (0.25 + 0.5) = 1.33.
  const double rhoE = Lv / (L1 / p + L2 / 1.0);
  // T must be above zero, as the last logarithm has no finite value at T = 0.
  const double bracket = Lv * std::log(4 * Lv / Dv) + (Lv + T) * std::log((Lv + T) / (Lv + 2 * T)) +
                         T * std::log(2 * T / (Lv + 2 * T)) - 0.307 * Lv;
  return rhoE / (2 * kPi * Lv * Lv) * bracket;
}

Refined contourCoefficient(double p, int m, double aB, double hLv, double sLv) {
  using namespace reference;
  const double Lv = kContourRodLength, T = kContourDepth, Dv = kContourRodDiameter, Dg = kStripDiameter;
  const double s = sLv * Lv, H = hLv * Lv;
  // The ratio aB matters only for 12 rods. Comparing it with 1 exactly works because the keys come
  // from the literals in kVeskMAB.
  const double A = m == 4 ? s : m == 6 ? 2 * s : m == 8 ? 2 * s : aB == 1 ? 3 * s : 4 * s;
  const double B = m == 4 || m == 6 ? s : m == 8 ? 2 * s : aB == 1 ? 3 * s : 2 * s;
  // Pieces per gap between rods, about a quarter of a rod long like the rod's own 4 pieces, and
  // never fewer than 2: s = 2·Lv gives 8.
  const int linkPieces = std::max(2, int(std::ceil(4 * s / Lv)));
  // The device in homogeneous soil times its two-layer ratio (same segments), so that equal
  // layers give exactly the homogeneous device whatever the thickness.
  auto model = [=](int level) {
    return quarterModel(rodContour(A, B, s, Lv, T, Dv, Dg, 4 << level, linkPieces << level));
  };
  const int maxLevel = capLevel(maxLevelFor(Lv, Dv, 4), (m / 4.0 + 1) * (4 + linkPieces));
  Refined r = refine([=](int level) { return std::vector<double>{resistance(model(level))}; }, 0.002, maxLevel);
  const Refined ratio = twoLayerRatio(model, p, H, maxLevel);
  r.values[0] *= ratio.values[0];
  // The form's conductances: the rods in their series resistivity, each side in the
  // equivalent resistivity of the horizontal-conductor table.
  const Refined peA = horizontalTwoLayerRatio(A, Dg, T, H, p), peB = horizontalTwoLayerRatio(B, Dg, T, H, p);
  // Conductance of the device as if its parts did not screen each other: m rods and two sides of
  // each length, hence the factors 2.
  const double G = m / contourRodFormula(p, H, Lv, T, Dv) + 2 / (peA.values[0] * horizontalWireFormula(A, Dg, T)) +
                   2 / (peB.values[0] * horizontalWireFormula(B, Dg, T));
  // The coefficient satisfies R = 1 / (Ki·G): with G = 10 and R = 0.16 it is 0.625.
  r.values = {1 / (r.values[0] * G)};
  // The row reports the worst change among its four refinements, and below it the highest level.
  r.change = std::max({r.change, ratio.change, peA.change, peB.change});
  r.level = std::max({r.level, ratio.level, peA.level, peB.level});
  return r;
}

const std::vector<std::string>& deviceTableNames() {
  static const std::vector<std::string> names = {"gz2land", "gz2_1land", "Kipp",     "Kiluch",        "Kiluch1", "ki_vesk",
                                                 "nakl_elek", "Luch_A", "LuchVert_B", "LuchVert_PeP2", "ki_plast"};
  return names;
}

// Some branches assign the rows and others append to them, so t should arrive without rows. An
// unknown name returns false and leaves t untouched.
bool deviceTableDef(const std::string& name, TableDef& t) {
  if (name == "gz2land") {
    t.fields = {"L", "H1", "P1_P2", "T", "A"};
    t.decimals = 5;
    t.rows = grid({kGzL, kGzH, kGzP, kGzT});
  } else if (name == "gz2_1land") {
    t.fields = {"L", "P1_P2", "H", "T", "Pe_P2"};
    t.decimals = 4;
    t.rows = grid({kGz1L, kGz1P, kGzH, kGzT});
  } else if (name == "Kipp") {
    t.fields = {"Dlina", "N", "Ras", "KI"};
    t.decimals = 3;
    t.rows = grid({kKippL, kKippN, kKippS});
  } else if (name == "Kiluch") {
    t.fields = {"N", "Dlina", "KI"};
    t.decimals = 3;
    for (int layout = 1; layout <= 7; ++layout)
      for (double l : layout == 1 ? kLuchL1 : kLuchL) t.rows.push_back({"", {double(layout), l}});
  } else if (name == "Kiluch1") {
    t.fields = {"N", "Diam", "Dlina", "KI"};
    t.decimals = 3;
    t.rows = grid({kLuch1N, kLuch1D, kLuch1L});
  } else if (name == "ki_vesk") {
    t.fields = {"P1_P2", "M", "A_B", "H_Lv", "S_Lv", "KI"};
    t.decimals = 3;
    for (double p : kVeskP)
      for (const auto& [m, ab] : kVeskMAB)
        for (double h : kVeskH)
          for (double s : kVeskS) t.rows.push_back({"", {p, m, ab, h, s}});
  } else if (name == "nakl_elek") {
    t.fields = {"N", "An"};
    t.decimals = 3;
    t.rows = grid({{2, 3, 4}});
  } else if (name == "Luch_A") {
    t.fields = {"D_L", "N", "A"};
    t.decimals = 4;
    t.rows = grid({kLuchAD, kLuch1N});
  } else if (name == "LuchVert_B") {
    t.fields = {"Lv_N_L", "A_Lv", "B"};
    t.decimals = 4;
    t.rows = grid({kLuchBKey, kLuchBA});
  } else if (name == "LuchVert_PeP2") {
    t.fields = {"P1_P2", "H_t_Lv", "Pe_P2"};
    t.decimals = 4;
    t.rows = grid({kLuchPeP, kLuchPeH});
  } else if (name == "ki_plast") {
    t.fields = {"Orient", "N", "S_A", "KI"};
    t.decimals = 3;
    // The orientation travels as the row's text, so N is key 0 and the spacing key 1.
    for (const std::string& o : {kAlong, kAcross})
      for (double n : kPlastN)
        for (double s : kPlastS) t.rows.push_back({o, {n, s}});
  } else {
    return false;
  }
  return true;
}

Refined deviceTableRow(const std::string& name, const TableRow& row) {
  const std::vector<double>& k = row.keys;
  const double D = reference::kStripDiameter;
  if (name == "gz2land") {
    // A = R/rho2: the horizontal-conductor formula times the engine's two-layer ratio.
    Refined r = horizontalTwoLayerRatio(k[0], D, k[3], k[1], k[2]);
    r.values[0] *= horizontalWireFormula(k[0], D, k[3]);
    return r;
  }
  // Here the resistivity ratio is key 1 and the layer thickness key 2, the reverse of gz2land.
  if (name == "gz2_1land") return horizontalTwoLayerRatio(k[0], D, k[3], k[2], k[1]);
  if (name == "Kipp") return kipp(k[0], int(k[1]), k[2]);
  if (name == "Kiluch") return rayLayoutUtilisation(int(k[0]), k[1]);
  if (name == "Kiluch1") return rayStarUtilisation(int(k[0]), k[1], k[2]);
  if (name == "ki_vesk") return contourCoefficient(k[0], int(k[1]), k[2], k[3], k[4]);
  if (name == "nakl_elek") return inclinedAn(int(k[0]));
  if (name == "Luch_A") return luchA(k[0], int(k[1]));
  if (name == "LuchVert_B") return luchB(k[0], k[1]);
  if (name == "LuchVert_PeP2") return luchPe(k[0], k[1]);
  if (name == "ki_plast") return plateUtilisation(row.text == kAlong, int(k[0]), k[1]);
  throw std::invalid_argument("unknown table: " + name);
}

}  // namespace coefgen
