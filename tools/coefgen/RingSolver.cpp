#include "RingSolver.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Quadrature.h"

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A straight piece of the generating line of the surface in the (r, z) half-plane.
struct Panel {
  double r0, z0, r1, z1;
  double rMid() const { return 0.5 * (r0 + r1); }
  double zMid() const { return 0.5 * (z0 + z1); }
  double length() const { return std::hypot(r1 - r0, z1 - z0); }
};

// Nodes clustered towards both ends of [0, 1], where the edges concentrate the current.
std::vector<double> clustered(int n) {
  std::vector<double> t(n + 1);
  for (int i = 0; i <= n; ++i) t[i] = 0.5 * (1 - std::cos(kPi * i / n));
  return t;
}

void addPiece(std::vector<Panel>& out, double r0, double z0, double r1, double z1, int n) {
  const std::vector<double> t = clustered(n);
  for (int i = 0; i < n; ++i) {
    out.push_back({r0 + t[i] * (r1 - r0), z0 + t[i] * (z1 - z0), r0 + t[i + 1] * (r1 - r0),
                   z0 + t[i + 1] * (z1 - z0)});
  }
}

// Integral over the panel (t from 0 to 1) of f, which peaks at the field point (r, z) that
// lies `dist` from the panel's middle: Gauss's rule when far, else adaptive on both sides of
// the panel's point nearest to (r, z).
template <class F>
double overPanel(const Panel& p, double r, double z, double dist, const F& f) {
  const double len = p.length();
  if (dist > 4 * len) {
    const GaussRule& g = gaussLegendre(6);
    double s = 0;
    for (size_t i = 0; i < g.x.size(); ++i) s += g.w[i] * f(0.5 * (1 + g.x[i]));
    return 0.5 * s;
  }
  const double dr = p.r1 - p.r0, dz = p.z1 - p.z0;
  double tc = ((r - p.r0) * dr + (z - p.z0) * dz) / (len * len);
  tc = std::clamp(tc, 0.0, 1.0);
  const double tol = 1e-9;
  double v = 0;
  if (tc > 0) v += integrate(f, 0.0, tc, tol);
  if (tc < 1) v += integrate(f, tc, 1.0, tol);
  return v;
}

// Potential at (r, z) of the panel carrying unit current per unit area, the surface image
// included.
double panelPotential(const Panel& p, double r, double z) {
  const double len = p.length();
  // Offsets taken from the panel's start, so that they keep their precision at depth.
  const double zr = z - p.z0, zi = z + p.z0;
  auto f = [&](double t) {
    const double rs = p.r0 + t * (p.r1 - p.r0), dz = t * (p.z1 - p.z0);
    return 2 * kPi * rs * len * (ringPotentialAt(r, rs, zr - dz) + ringPotentialAt(r, rs, zi + dz));
  };
  return overPanel(p, r, z, std::hypot(r - p.rMid(), z - p.zMid()), f);
}

// Potential at (r, z) in a full space of unit resistivity of the panel carrying unit current
// per unit area.
double panelPotentialFull(const Panel& p, double r, double z) {
  const double len = p.length(), rm = p.rMid(), dzMid = z - p.zMid();
  const double dist = std::hypot(r - rm, dzMid);
  const double area = 2 * kPi * rm * len;
  // Far images of the layer series: the ring at the panel's middle, then a point.
  if (std::fabs(dzMid) > 50 * (len + rm + r)) return area / (4 * kPi * std::sqrt(dzMid * dzMid + r * r + rm * rm));
  if (dist > 20 * len) return area * ringPotentialAt(r, rm, dzMid);
  auto f = [&](double t) {
    const double rs = p.r0 + t * (p.r1 - p.r0), zs = p.z0 + t * (p.z1 - p.z0);
    return 2 * kPi * rs * len * ringPotentialAt(r, rs, z - zs);
  };
  return overPanel(p, r, z, dist, f);
}

}  // namespace

double ringPotential(double r, double z, double rs, double zs) { return ringPotentialAt(r, rs, z - zs); }

double ringPotentialAt(double r, double rs, double dz) {
  const double far2 = (r + rs) * (r + rs) + dz * dz;
  const double near2 = (r - rs) * (r - rs) + dz * dz;
  // K(m) by the arithmetic-geometric mean, with k' = sqrt(1 - m) taken from the distances.
  double a = 1, b = std::sqrt(near2 / far2);
  if (b < 1e-9) return (1 / (4 * kPi)) * (2 / kPi) * std::log(4 / std::max(b, 1e-300)) / std::sqrt(far2);
  for (int i = 0; i < 60 && std::fabs(a - b) > 1e-16 * a; ++i) {
    const double an = 0.5 * (a + b);
    b = std::sqrt(a * b);
    a = an;
  }
  const double K = kPi / (2 * a);
  return (1 / (4 * kPi)) * (2 / kPi) * K / std::sqrt(far2);
}

RingResult solveCylinder(const Cylinder& c, int panels) {
  const double a = c.radius, T = c.top, L = c.length;
  std::vector<Panel> ps;
  const int nLat = panels;
  const int nCap = std::max(4, int(std::lround(panels * std::sqrt(a / (a + L)))));
  addPiece(ps, 0, T, a, T, nCap);          // upper face
  addPiece(ps, a, T, a, T + L, nLat);      // lateral surface
  addPiece(ps, a, T + L, 0, T + L, nCap);  // lower face
  const int n = int(ps.size());
  Eigen::MatrixXd M(n, n);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) M(i, k) = panelPotential(ps[k], ps[i].rMid(), ps[i].zMid());
  const Eigen::VectorXd s = M.partialPivLu().solve(Eigen::VectorXd::Ones(n));
  double current = 0;
  for (int k = 0; k < n; ++k) current += s(k) * 2 * kPi * ps[k].rMid() * ps[k].length();
  return {1.0 / current, n};
}

RingResult solveCylinder(const Cylinder& c, int panels, const Soil& soil) {
  const double a = c.radius, T = c.top, L = c.length, H = soil.H;
  std::vector<Panel> ps;
  const int nCap = std::max(4, int(std::lround(panels * std::sqrt(a / (a + L)))));
  addPiece(ps, 0, T, a, T, nCap);
  if (soil.layered() && H > T && H < T + L) {
    const int upper = std::max(4, int(std::lround(panels * (H - T) / L)));
    const int lower = std::max(4, int(std::lround(panels * (T + L - H) / L)));
    addPiece(ps, a, T, a, H, upper);
    addPiece(ps, a, H, a, T + L, lower);
  } else {
    addPiece(ps, a, T, a, T + L, panels);
  }
  addPiece(ps, a, T + L, 0, T + L, nCap);
  const int n = int(ps.size());
  const double extent = std::max(T + L, 2 * a);
  std::vector<Image> series[3][3];
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= 2; ++f) series[s][f] = imageSeries(soil, s, f, extent);
  Eigen::MatrixXd M(n, n);
  for (int i = 0; i < n; ++i) {
    const double r = ps[i].rMid(), z = ps[i].zMid();
    const int field = soil.layerOf(z);
    for (int k = 0; k < n; ++k) {
      double v = 0;
      for (const Image& im : series[soil.layerOf(ps[k].zMid())][field]) {
        const Panel q{ps[k].r0, im.s * ps[k].z0 + im.c, ps[k].r1, im.s * ps[k].z1 + im.c};
        v += im.w * panelPotentialFull(q, r, z);
      }
      M(i, k) = v;
    }
  }
  const Eigen::VectorXd s = M.partialPivLu().solve(Eigen::VectorXd::Ones(n));
  double current = 0;
  for (int k = 0; k < n; ++k) current += s(k) * 2 * kPi * ps[k].rMid() * ps[k].length();
  return {1.0 / current, n};
}

}  // namespace coefgen
