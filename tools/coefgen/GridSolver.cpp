#include "GridSolver.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Kernel.h"

namespace coefgen {
namespace {

// The tail of the image series left out, relative to the whole: far below the 0.2 % the
// tables aim at, and it keeps the series of thin upper layers to a few hundred terms.
constexpr double kRelTail = 1e-7;

struct Source {
  Segment seg;
  Vec3 mid, dir;
  double length, weight;
  SourceAxis axis;
};

struct Receiver {
  Segment seg;
  Vec3 mid, dir, gauss[2];
  double length;
};

// Potential averaged over the receiver of a unit current spread evenly along the source
// (times 4 pi / rho): a point pair when far; the engine's exact mean for parallel segments (a
// single rod or wire and its images) and for near pairs (joints, the first images); else the
// two-point Gauss mean of the exact segment potential, which is smooth there.
double potential(const Receiver& r, const Source& s, double a) {
  const double d = norm(r.mid - s.mid), l = s.length + r.length;
  if (d > 15 * l) return 1.0 / std::sqrt(d * d + a * a);
  if (d < 2 * l || norm(cross(r.dir, s.dir)) < 1e-12) return meanInverseDistance(r.seg, s.seg, a);
  return 0.5 * (s.axis.potential(r.gauss[0], a) + s.axis.potential(r.gauss[1], a)) / s.length;
}

}  // namespace

WireResult solveFast(const WireModel& model, const Soil& soil) {
  const std::vector<Segment> base = segmentsOf(model, soil);
  const int n = int(base.size());
  const std::vector<std::vector<Segment>> orbit = orbitsOf(base, model.symmetry);
  static SolutionCache cache;
  std::string key = solutionKey(orbit, soil);
  std::vector<double> known;
  if (cache.find(key, known)) return {known[0], n};
  const double extent = extentOf(orbit);
  std::vector<Image> series[3][3];
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= 2; ++f) series[s][f] = imageSeries(soil, s, f, extent, kRelTail);

  std::vector<int> fieldLayer(n);
  std::vector<Receiver> recv(n);
  const double g = 0.5 / std::sqrt(3.0);
  for (int i = 0; i < n; ++i) {
    const Segment& s = base[i];
    fieldLayer[i] = soil.layerOf(s.mid().z);
    recv[i] = {s, s.mid(), (1.0 / s.length()) * (s.b - s.a), {s.a + (0.5 - g) * (s.b - s.a), s.a + (0.5 + g) * (s.b - s.a)},
               s.length()};
  }

  Eigen::MatrixXd A(n, n);
  std::vector<Source> sources[3];
  for (int j = 0; j < n; ++j) {
    // Every image of every copy of segment j, once per field layer.
    for (int f = 1; f <= 2; ++f) {
      sources[f].clear();
      for (const Segment& src : orbit[j]) {
        const int sl = soil.layerOf(src.mid().z);
        for (const Image& im : series[sl][f]) {
          Segment r = src;
          r.a.z = im.s * src.a.z + im.c;
          r.b.z = im.s * src.b.z + im.c;
          sources[f].push_back({r, r.mid(), (1.0 / r.length()) * (r.b - r.a), r.length(), im.w, SourceAxis(r)});
        }
      }
    }
    for (int i = 0; i < n; ++i) {
      const double a = std::max(base[i].radius, base[j].radius);
      double v = 0;
      for (const Source& s : sources[fieldLayer[i]]) v += s.weight * potential(recv[i], s, a);
      A(i, j) = v / (4 * std::numbers::pi);
    }
  }
  const Eigen::VectorXd x = A.partialPivLu().solve(Eigen::VectorXd::Ones(n));
  double current = 0;
  for (int j = 0; j < n; ++j) current += double(orbit[j].size()) * x(j);
  cache.keep(std::move(key), {1.0 / current});
  return {1.0 / current, n};
}

Refined fastTwoLayerRatio(const std::function<WireModel(int)>& model, double rho1OverRho2, double H, int maxLevel) {
  auto atLevel = [&](int level) {
    const WireModel m = model(level);
    const double layered = solveFast(m, Soil::twoLayer(rho1OverRho2, 1, H)).resistance;
    const double equal = solveFast(m, Soil::twoLayer(1, 1, H)).resistance;
    return layered / equal;
  };
  // At least two doublings: over a thin upper layer the coarsest segments are far longer than
  // the layer, and the first two levels can agree by chance (1.4280, 1.4283, then 1.4255).
  Refined r;
  r.values = {atLevel(0)};
  r.change = 1;
  for (int level = 1; level <= maxLevel; ++level) {
    const double next = atLevel(level);
    r.change = std::fabs(next - r.values[0]) / std::fabs(next);
    r.values = {next};
    r.level = level;
    if (level >= std::min(2, maxLevel) && r.change < 0.001) break;
  }
  return r;
}

}  // namespace coefgen
