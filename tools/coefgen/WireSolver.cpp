/*
 * Cuts conductors into straight segments, expands each into its symmetric copies and solves a
 * dense linear system for the currents that bring the segments to unit average potential. solve()
 * runs the steps in order: segmentsOf, orbitsOf, unitPotentialCurrents, then the reciprocal of the
 * summed current. Only base segments are unknowns; their copies enter through the matrix sums.
 * Solutions go through one process-wide cache guarded by a mutex.
 */
#include "WireSolver.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Kernel.h"

namespace coefgen {
namespace {

// The end of one piece and the start of the next come from the same expression, so neighbours meet
// exactly.
void cut(const Segment& s, int pieces, std::vector<Segment>& out) {
  for (int i = 0; i < pieces; ++i) {
    const double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
    out.push_back({s.a + t0 * (s.b - s.a), s.a + t1 * (s.b - s.a), s.radius});
  }
}

// Direction does not matter: a mirror that swaps the ends of a segment yields the same segment.
// The radius is not compared.
bool sameSegment(const Segment& p, const Segment& q) {
  const double tol = 1e-9 * (1 + p.length());
  auto close = [tol](Vec3 u, Vec3 v) { return norm(u - v) < tol; };
  return (close(p.a, q.a) && close(p.b, q.b)) || (close(p.a, q.b) && close(p.b, q.a));
}

std::vector<double> solveCurrents(const std::vector<Segment>& base, const std::vector<std::vector<Segment>>& orbit,
                                  const Soil& soil);

}  // namespace

std::string solutionKey(const std::vector<std::vector<Segment>>& orbit, const Soil& soil) {
  std::string key;
  auto put = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
  put(&soil.rho1, sizeof soil.rho1), put(&soil.rho2, sizeof soil.rho2), put(&soil.H, sizeof soil.H);
  for (const std::vector<Segment>& o : orbit) {
    const size_t copies = o.size();
    // The count marks where an orbit ends; without it, orbits of 1 and 2 segments would give the
    // same bytes as orbits of 2 and 1.
    put(&copies, sizeof copies);
    for (const Segment& s : o) {
      const double v[7] = {s.a.x, s.a.y, s.a.z, s.b.x, s.b.y, s.b.z, s.radius};
      put(v, sizeof v);
    }
  }
  return key;
}

bool SolutionCache::find(const std::string& key, std::vector<double>& out) {
  std::lock_guard<std::mutex> g(lock_);
  for (auto it = recent_.begin(); it != recent_.end(); ++it)
    if (it->first == key) {
      // Relinks the node at the front without copying it, so the back of the list stays the
      // longest unused entry, the one keep() drops.
      recent_.splice(recent_.begin(), recent_, it);
      out = it->second;
      return true;
    }
  return false;
}

void SolutionCache::keep(std::string key, const std::vector<double>& values) {
  std::lock_guard<std::mutex> g(lock_);
  recent_.emplace_front(std::move(key), values);
  if (recent_.size() > kKept) recent_.pop_back();
}

std::vector<Segment> segmentsOf(const WireModel& model, const Soil& soil) {
  std::vector<Segment> out;
  for (const Conductor& c : model.conductors) {
    const Segment& s = c.axis;
    const double z0 = s.a.z, z1 = s.b.z;
    // The comparisons are strict, so a conductor that only touches the boundary stays whole, and
    // z1 - z0 below cannot be zero.
    const bool crosses = soil.layered() && ((z0 < soil.H && z1 > soil.H) || (z1 < soil.H && z0 > soil.H));
    if (!crosses) {
      cut(s, c.pieces, out);
      continue;
    }
    // With z0 = 0.7, z1 = 5.7 and H = 2.7, t is 0.4 and 10 pieces become 4 and 6. Each part keeps
    // at least one piece.
    const double t = (soil.H - z0) / (z1 - z0);
    Vec3 m = s.a + t * (s.b - s.a);
    // Interpolation can miss H by a rounding error; both parts must end on the boundary itself.
    m.z = soil.H;
    cut({s.a, m, s.radius}, std::max(1, int(std::lround(c.pieces * t))), out);
    cut({m, s.b, s.radius}, std::max(1, int(std::lround(c.pieces * (1 - t)))), out);
  }
  return out;
}

std::vector<std::vector<Segment>> orbitsOf(const std::vector<Segment>& base, const std::vector<PlaneMap>& symmetry) {
  std::vector<std::vector<Segment>> orbit(base.size());
  for (size_t j = 0; j < base.size(); ++j) {
    orbit[j].push_back(base[j]);
    for (const PlaneMap& g : symmetry) {
      const Segment s = g.apply(base[j]);
      bool seen = false;
      for (const Segment& o : orbit[j]) seen = seen || sameSegment(o, s);
      // A segment lying in a mirror plane maps onto itself; kept twice, its current would be
      // counted twice.
      if (!seen) orbit[j].push_back(s);
    }
  }
  return orbit;
}

double extentOf(const std::vector<std::vector<Segment>>& orbit) {
  // zmax starts at 0, so the depth counts from the surface, not from the highest conductor.
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300, zmax = 0;
  for (const auto& o : orbit)
    for (const Segment& s : o)
      for (Vec3 p : {s.a, s.b}) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        zmax = std::max(zmax, p.z);
      }
  return std::max({xmax - xmin, ymax - ymin, zmax, 1e-3});
}

Segment mapped(const Segment& s, const Image& im) {
  Segment r = s;
  r.a.z = im.s * s.a.z + im.c;
  r.b.z = im.s * s.b.z + im.c;
  return r;
}

std::vector<double> unitPotentialCurrents(const std::vector<Segment>& base,
                                          const std::vector<std::vector<Segment>>& orbit, const Soil& soil) {
  static SolutionCache cache;
  // The base needs no place in the key, since each orbit starts with its base segment.
  std::string key = solutionKey(orbit, soil);
  std::vector<double> x;
  if (cache.find(key, x)) return x;
  // The cache is not locked while solving, so other threads can go on; two that miss the same key
  // both solve it.
  x = solveCurrents(base, orbit, soil);
  cache.keep(std::move(key), x);
  return x;
}

namespace {

std::vector<double> solveCurrents(const std::vector<Segment>& base, const std::vector<std::vector<Segment>>& orbit,
                                  const Soil& soil) {
  const int n = int(base.size());
  const double extent = extentOf(orbit);

  // Image series per (source layer, field layer).
  std::vector<Image> series[3][3];
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= 2; ++f) series[s][f] = imageSeries(soil, s, f, extent);

  Eigen::MatrixXd A(n, n);
  for (int i = 0; i < n; ++i) {
    const Segment& r = base[i];
    // The midpoint decides the layer, as an end may lie on the boundary after a split.
    const int fl = soil.layerOf(r.mid().z);
    for (int j = 0; j < n; ++j) {
      double v = 0;
      for (const Segment& src : orbit[j]) {
        const int sl = soil.layerOf(src.mid().z);
        const double a = std::max(r.radius, src.radius);
        for (const Image& im : series[sl][fl]) v += im.w * meanInverseDistance(r, mapped(src, im), a);
      }
      // A(i, j) is the average potential on segment i for unit current in segment j and in each of
      // its copies.
      A(i, j) = v / (4 * std::numbers::pi);
    }
  }
  const Eigen::VectorXd x = A.partialPivLu().solve(Eigen::VectorXd::Ones(n));
  return std::vector<double>(x.data(), x.data() + n);
}

}  // namespace

WireResult solve(const WireModel& model, const Soil& soil) {
  const std::vector<Segment> base = segmentsOf(model, soil);
  const int n = int(base.size());
  const std::vector<std::vector<Segment>> orbit = orbitsOf(base, model.symmetry);
  const std::vector<double> x = unitPotentialCurrents(base, orbit, soil);
  double current = 0;
  // For example, orbits of 1 and 4 copies with currents 2 and 0.5 sum to 4, a resistance of 0.25.
  for (int j = 0; j < n; ++j) current += double(orbit[j].size()) * x[j];
  return {1.0 / current, n};
}

}  // namespace coefgen
