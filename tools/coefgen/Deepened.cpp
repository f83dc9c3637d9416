#include "Deepened.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Devices.h"
#include "Structures.h"

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kRingSides = 32;  // the ring as a polygon (a multiple of 8: vertices on the axes)

// A straight conductor cut where it crosses x = 0 or y = 0, each part in segments of about seg.
void addLine(std::vector<Conductor>& out, Vec3 a, Vec3 b, double radius, double seg) {
  std::vector<double> ts = {0.0, 1.0};
  const Vec3 d = b - a;
  if (std::fabs(d.x) > 1e-12) ts.push_back(-a.x / d.x);
  if (std::fabs(d.y) > 1e-12) ts.push_back(-a.y / d.y);
  std::sort(ts.begin(), ts.end());
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const double t0 = std::max(0.0, ts[i]), t1 = std::min(1.0, ts[i + 1]);
    if (t1 - t0 < 1e-9) continue;
    const Segment s{a + t0 * d, a + t1 * d, radius};
    out.push_back({s, std::max(1, int(std::lround(s.length() / seg)))});
  }
}

int evenCells(double edge, double h) { return std::max(2, 2 * int(std::ceil(edge / h / 2 - 1e-9))); }

}  // namespace

const std::vector<std::string>& deepenedKinds() {
  static const std::vector<std::string> kinds = {
      "Одиночный луч вдоль стороны фундамента здания",
      "Два луча одинаковой длины вдоль сторон фундамента здания (ширина фундамента не более 20 м)",
      "Два луча различной длины вдоль сторон фундамента здания (ширина фундамента не более 20 м)",
      "Два луча одинаковой длины вдоль сторон фундамента здания (ширина фундамента более 20 м)",
      "Два луча различной длины вдоль сторон фундамента здания (ширина фундамента более 20 м)",
      "Квадратный контур вдоль сторон фундамента здания",
      "Прямоугольный контур вдоль сторон фундамента здания",
      "Два луча одинаковой длины в виде прямого угла вдоль сторон фундамента здания",
      "Два луча различной длины в виде прямого угла вдоль сторон фундамента здания",
      "Кольцевой заземлитель вокруг фундамента здания",
  };
  return kinds;
}

DeepenedLayout deepenedLayout(int kind, double x, double seg, double offset) {
  using namespace reference;
  using S = DeepenedLayout::Symmetry;
  const double T = kDeepDepth, r = kDeepDiameter / 2, d = offset, k = kLongerRay;
  DeepenedLayout out;
  auto ray = [&](double x0, double y0, double x1, double y1) { addLine(out.electrode, {x0, y0, T}, {x1, y1, T}, r, seg); };
  auto rectangle = [&](double a, double b) {  // the contour a x b, the box inside it
    ray(-a / 2, -b / 2, a / 2, -b / 2), ray(a / 2, -b / 2, a / 2, b / 2);
    ray(a / 2, b / 2, -a / 2, b / 2), ray(-a / 2, b / 2, -a / 2, -b / 2);
    out.boxA = a - 2 * d, out.boxB = b - 2 * d, out.totalLength = 2 * (a + b), out.symmetry = S::Quarter;
  };
  switch (kind) {
    case 0:
      out.boxA = x, out.boxB = kNarrowWidth, out.totalLength = x, out.symmetry = S::MirrorX;
      ray(-x / 2, -(out.boxB / 2 + d), x / 2, -(out.boxB / 2 + d));
      break;
    case 1:
    case 3: {
      out.boxA = x, out.boxB = kind == 1 ? kNarrowWidth : kWideWidth, out.totalLength = 2 * x, out.symmetry = S::Quarter;
      const double y = out.boxB / 2 + d;
      ray(-x / 2, -y, x / 2, -y), ray(-x / 2, y, x / 2, y);
      break;
    }
    case 2:
    case 4: {  // the shorter ray (the lookup length) opposite the longer one, both centred
      out.boxA = k * x, out.boxB = kind == 2 ? kNarrowWidth : kWideWidth, out.totalLength = (1 + k) * x;
      out.symmetry = S::MirrorX;
      const double y = out.boxB / 2 + d;
      ray(-x / 2, -y, x / 2, -y), ray(-k * x / 2, y, k * x / 2, y);
      break;
    }
    case 5: rectangle(x, x); break;
    case 6: rectangle(k * x, x); break;
    case 7:
    case 8: {  // round the corner: the longer ray along x, the shorter (the lookup length) along y
      const double a = kind == 7 ? x : k * x;
      out.boxA = a, out.boxB = x, out.totalLength = a + x;
      const double cx = -a / 2 - d, cy = -x / 2 - d;
      ray(cx, cy, cx + a, cy), ray(cx, cy, cx, cy + x);
      break;
    }
    case 9: {  // a polygon of the circle's length round a square box, corners d inside it
      const double R = x / (2 * kRingSides * std::sin(kPi / kRingSides));
      for (int i = 0; i < kRingSides; ++i) {
        const double p0 = 2 * kPi * i / kRingSides, p1 = 2 * kPi * (i + 1) / kRingSides;
        ray(R * std::cos(p0), R * std::sin(p0), R * std::cos(p1), R * std::sin(p1));
      }
      out.boxA = out.boxB = std::sqrt(2.0) * (R - d), out.totalLength = x, out.symmetry = S::Quarter;
      break;
    }
    default: throw std::invalid_argument("no such deepened electrode kind");
  }
  if (out.boxA <= 0 || out.boxB <= 0) throw std::invalid_argument("the electrode is too small for its foundation");
  return out;
}

std::vector<Conductor> foundationMesh(double A, double B, double depth, int nx, int ny, int nz, double radius) {
  std::vector<Conductor> out;
  const double ha = A / 2, hb = B / 2;
  auto cell = [&](Vec3 a, Vec3 b) { out.push_back({{a, b, radius}, 1}); };
  auto xAt = [&](int i) { return -ha + A * i / nx; };
  auto yAt = [&](int j) { return -hb + B * j / ny; };
  // The bottom: every grid line, its edge among them.
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i) cell({xAt(i), yAt(j), depth}, {xAt(i + 1), yAt(j), depth});
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j < ny; ++j) cell({xAt(i), yAt(j), depth}, {xAt(i), yAt(j + 1), depth});
  // The sides: rings above the bottom's edge and verticals at its nodes.
  std::vector<std::pair<double, double>> ring;
  for (int i = 0; i < nx; ++i) ring.push_back({xAt(i), -hb});
  for (int j = 0; j < ny; ++j) ring.push_back({ha, yAt(j)});
  for (int i = nx; i > 0; --i) ring.push_back({xAt(i), hb});
  for (int j = ny; j > 0; --j) ring.push_back({-ha, yAt(j)});
  for (size_t n = 0; n < ring.size(); ++n) {
    const auto [x0, y0] = ring[n];
    const auto [x1, y1] = ring[(n + 1) % ring.size()];
    for (int k = 0; k < nz; ++k) {
      const double z0 = depth * k / nz, z1 = depth * (k + 1) / nz;
      cell({x0, y0, z0}, {x0, y0, z1});
      cell({x0, y0, z0}, {x1, y1, z0});
    }
  }
  return out;
}

WireModel deepenedModel(const std::vector<Conductor>& whole, DeepenedLayout::Symmetry s) {
  using S = DeepenedLayout::Symmetry;
  if (s == S::Quarter) return quarterModel(whole);
  if (s == S::None) return plainModel(whole);
  WireModel m;
  for (const Conductor& c : whole)
    if (c.axis.mid().x > -1e-9) m.conductors.push_back(c);
  m.symmetry = {PlaneMap::mirrorX()};
  return m;
}

double foundationUtilisation(int kind, double x, int n, double offset) {
  using namespace reference;
  const Soil soil = Soil::homogeneous(1);
  const DeepenedLayout shape = deepenedLayout(kind, x, 1, offset);
  // The electrode with and without the box on the same segments (half a cell long), the box's
  // faces in cells of about a 1/n of the root of their area.
  const double faces = shape.boxA * shape.boxB + 2 * (shape.boxA + shape.boxB) * kFoundDepth;
  const double h = std::sqrt(faces) / n;
  const DeepenedLayout l = deepenedLayout(kind, x, std::min(h / 2, 1.0), offset);
  const int nx = evenCells(l.boxA, h), ny = evenCells(l.boxB, h);
  const int nz = std::max(1, int(std::lround(kFoundDepth / h)));
  const double radius = kMeshWire * std::min({l.boxA / nx, l.boxB / ny, kFoundDepth / nz});
  std::vector<Conductor> all = foundationMesh(l.boxA, l.boxB, kFoundDepth, nx, ny, nz, radius);
  all.insert(all.end(), l.electrode.begin(), l.electrode.end());
  const double alone = solve(deepenedModel(l.electrode, l.symmetry), soil).resistance;
  // Together, for 1 A: the electrode's share of the current (its segments lie below the box).
  const Field f = solveField(deepenedModel(all, l.symmetry), soil);
  double share = 0;
  for (size_t j = 0; j < f.orbit.size(); ++j)
    if (f.orbit[j][0].mid().z > kFoundDepth + 1e-9) share += double(f.orbit[j].size()) * f.current[j];
  // At one potential V: the electrode's current share·V/R together against V/R alone.
  return share * alone / f.resistance;
}

Refined electrodeUtilisation(int kind, double x) {
  const Soil soil = Soil::homogeneous(1);
  const double total = deepenedLayout(kind, x, 1).totalLength;
  // The straight electrode is the single ray's own layout, so that the ray gives exactly 1;
  // segments halved from 2 m until both resistances settle.
  auto alone = [&](int level) {
    const double seg = 2.0 / (1 << level);
    const DeepenedLayout l = deepenedLayout(kind, x, seg), line = deepenedLayout(0, total, seg);
    return std::vector<double>{solve(deepenedModel(line.electrode, line.symmetry), soil).resistance,
                               solve(deepenedModel(l.electrode, l.symmetry), soil).resistance};
  };
  Refined r = refine(alone, 0.002, 5);
  r.values = {r.values[0] / r.values[1]};
  return r;
}

Refined deepenedCoefficients(int kind, double x) {
  const Refined ki = electrodeUtilisation(kind, x);
  // Кф: extrapolated as if the mesh tended to the solid faces at first order; it converges more
  // slowly, so finer meshes would move Кф down by a few per cent more.
  const double coarse = foundationUtilisation(kind, x, 12), fine = foundationUtilisation(kind, x, 24);
  return {{ki.values[0], 2 * fine - coarse}, std::max(ki.change, std::fabs(fine - coarse) / fine), ki.level};
}

}  // namespace coefgen
