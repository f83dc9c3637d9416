#include "Deepened.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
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

// The nearest of the conductors' axes to p: its distance and its direction.
struct DeepenedNearest {
  double distance = 1e300;
  Vec3 direction;
};
DeepenedNearest deepenedNearest(Vec3 p, const std::vector<Conductor>& conductors) {
  DeepenedNearest best;
  for (const Conductor& c : conductors) {
    const Vec3 d = c.axis.b - c.axis.a;
    const double t = std::clamp(dot(p - c.axis.a, d) / dot(d, d), 0.0, 1.0);
    const double r = norm(p - (c.axis.a + t * d));
    if (r < best.distance) best = {r, (1 / norm(d)) * d};
  }
  return best;
}

// Where the electrode's field stops being that of a long straight conductor: its ends and
// bends (not the cuts at the axes, where two collinear pieces meet).
std::vector<Vec3> deepenedFeatures(const std::vector<Conductor>& conductors) {
  std::vector<Vec3> out;
  for (const Conductor& c : conductors)
    for (Vec3 p : {c.axis.a, c.axis.b}) {
      std::vector<Vec3> dirs;
      for (const Conductor& o : conductors)
        for (Vec3 q : {o.axis.a, o.axis.b})
          if (norm(q - p) < 1e-9) dirs.push_back(o.axis.b - o.axis.a);
      if (dirs.size() != 2 || norm(cross(dirs[0], dirs[1])) > 1e-9 * norm(dirs[0]) * norm(dirs[1])) out.push_back(p);
    }
  return out;
}

// The edges of the cells of a graded mesh, gathered on their axis-parallel lines so that an
// edge of a large cell beside two small ones is laid once, cut at the small cells' node.
class GradedLines {
 public:
  void add(Vec3 a, Vec3 b, double radius) {
    const Vec3 d = b - a;
    const int axis = std::fabs(d.x) > 0 ? 0 : std::fabs(d.y) > 0 ? 1 : 2;
    const double pa[] = {a.x, a.y, a.z}, pb[] = {b.x, b.y, b.z};
    const Key key{axis, std::llround(pa[(axis + 1) % 3] * 1e7), std::llround(pa[(axis + 2) % 3] * 1e7)};
    Line& l = lines_[key];
    l.fixed[0] = pa[(axis + 1) % 3], l.fixed[1] = pa[(axis + 2) % 3];
    l.pieces.push_back({std::min(pa[axis], pb[axis]), std::max(pa[axis], pb[axis]), radius});
  }
  // Each line cut at every node on it; a piece takes the smallest radius of the edges over it.
  std::vector<Conductor> conductors() const {
    std::vector<Conductor> out;
    for (const auto& [key, l] : lines_) {
      std::vector<double> nodes;
      for (const Piece& p : l.pieces) nodes.push_back(p.t0), nodes.push_back(p.t1);
      std::sort(nodes.begin(), nodes.end());
      nodes.erase(std::unique(nodes.begin(), nodes.end(), [](double u, double v) { return v - u < 1e-7; }), nodes.end());
      for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const double t0 = nodes[i], t1 = nodes[i + 1];
        double r = 0;
        for (const Piece& p : l.pieces)
          if (p.t0 < t0 + 1e-7 && p.t1 > t1 - 1e-7) r = r > 0 ? std::min(r, p.radius) : p.radius;
        if (r > 0) out.push_back({{point(key.axis, t0, l), point(key.axis, t1, l), r}, 1});
      }
    }
    return out;
  }

 private:
  struct Key {
    int axis;
    long long c1, c2;
    auto operator<=>(const Key&) const = default;
  };
  struct Piece {
    double t0, t1, radius;
  };
  struct Line {
    double fixed[2] = {0, 0};
    std::vector<Piece> pieces;
  };
  static Vec3 point(int axis, double t, const Line& l) {
    double c[3];
    c[axis] = t, c[(axis + 1) % 3] = l.fixed[0], c[(axis + 2) % 3] = l.fixed[1];
    return {c[0], c[1], c[2]};
  }
  std::map<Key, Line> lines_;
};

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

std::vector<Conductor> gradedFoundationMesh(double A, double B, double depth, const std::vector<Conductor>& electrode,
                                            double coarsest, int level) {
  const double growth = std::ldexp(reference::kDeepGrowth, -level);
  GradedLines lines;
  // Each face: a corner, its two edges' directions and lengths, and whether the first edge's
  // cell count must be even (the axes cross it).
  struct Face {
    Vec3 corner, u, v;
    double lu, lv;
  };
  const double ha = A / 2, hb = B / 2;
  const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
  const Face faces[] = {{{-ha, -hb, depth}, X, Y, A, B}, {{-ha, -hb, 0}, X, Z, A, depth}, {{-ha, hb, 0}, X, Z, A, depth},
                        {{-ha, -hb, 0}, Y, Z, B, depth}, {{ha, -hb, 0}, Y, Z, B, depth}};
  const double floor = 0.1 * growth;  // never finer, should an electrode touch the box
  const std::vector<Vec3> features = deepenedFeatures(electrode);
  for (const Face& f : faces) {
    auto at = [&](double s, double t) { return f.corner + s * f.u + t * f.v; };
    auto split = [&](auto&& self, double s0, double s1, double t0, double t1) -> void {
      const double ds = s1 - s0, dt = t1 - t0;
      const Vec3 centre = at((s0 + s1) / 2, (t0 + t1) / 2);
      // Beside a straight stretch of the electrode the field barely changes along it: there a
      // cell may be as long as it is far from the stretch's ends and bends, and only its width
      // counts towards its distance.
      const DeepenedNearest near = deepenedNearest(centre, electrode);
      const bool alongU = std::fabs(dot(near.direction, f.u)) > 0.999, alongV = std::fabs(dot(near.direction, f.v)) > 0.999;
      const double dist = std::max(0.0, near.distance - 0.5 * std::hypot(alongU ? 0 : ds, alongV ? 0 : dt));
      double ends = 1e300;
      for (Vec3 p : features) ends = std::min(ends, norm(centre - p));
      ends = std::max(dist, ends - 0.5 * std::hypot(ds, dt));
      const double across = std::max(floor, growth * dist) * (1 + 1e-9), along = std::max(floor, growth * ends) * (1 + 1e-9);
      const bool su = ds > (alongU ? along : across), sv = dt > (alongV ? along : across);
      if (su || sv) {
        const double sm = su ? (s0 + s1) / 2 : s1, tm = sv ? (t0 + t1) / 2 : t1;
        self(self, s0, sm, t0, tm);
        if (su) self(self, sm, s1, t0, tm);
        if (sv) self(self, s0, sm, tm, t1);
        if (su && sv) self(self, sm, s1, tm, t1);
        return;
      }
      const double r = reference::kGradedWire * std::min(ds, dt);
      lines.add(at(s0, t0), at(s1, t0), r), lines.add(at(s0, t1), at(s1, t1), r);
      lines.add(at(s0, t0), at(s0, t1), r), lines.add(at(s1, t0), at(s1, t1), r);
    };
    // The base cells of every level nest in those of level 0.
    const int nu = evenCells(f.lu, coarsest) << level;
    const int nv = (f.v.z > 0 ? std::max(1, int(std::ceil(f.lv / coarsest - 1e-9))) : evenCells(f.lv, coarsest)) << level;
    for (int i = 0; i < nu; ++i)
      for (int j = 0; j < nv; ++j) split(split, f.lu * i / nu, f.lu * (i + 1) / nu, f.lv * j / nv, f.lv * (j + 1) / nv);
  }
  return lines.conductors();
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

double foundationUtilisation(int kind, double x, int level, double offset) {
  using namespace reference;
  const Soil soil = Soil::homogeneous(1);
  // Cells of about `growth` times their distance from the electrode; the electrode's segments
  // as long as the nearest cells are wide, the same segments with and without the box.
  const double growth = std::ldexp(kDeepGrowth, -level);
  const DeepenedLayout l = deepenedLayout(kind, x, growth * offset, offset);
  const double faces = l.boxA * l.boxB + 2 * (l.boxA + l.boxB) * kFoundDepth;
  std::vector<Conductor> all = gradedFoundationMesh(l.boxA, l.boxB, kFoundDepth, l.electrode, std::sqrt(faces) * kDeepCoarsest, level);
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
  // Кф: the graded mesh tends to the solid faces at first order in its cells' size, so two
  // levels extrapolate (test).
  const double coarse = foundationUtilisation(kind, x, 0), fine = foundationUtilisation(kind, x, 1);
  return {{ki.values[0], 2 * fine - coarse}, std::max(ki.change, std::fabs(fine - coarse) / fine), ki.level};
}

}  // namespace coefgen
