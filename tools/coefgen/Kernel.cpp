#include "Kernel.h"

#include <algorithm>
#include <cmath>

#include "Quadrature.h"

namespace coefgen {
namespace {

// asinh(x) - asinh(y) without cancellation when both are large and of one sign.
double asinhDiff(double x, double y) {
  if (x < 0 && y < 0) return asinhDiff(-y, -x);
  if (x > 1 && y > 1) return std::log((x + std::hypot(x, 1.0)) / (y + std::hypot(y, 1.0)));
  return std::asinh(x) - std::asinh(y);
}

// Primitive of the parallel kernel: G'' = 1/sqrt(u^2 + d^2).
double G(double u, double d) { return u * std::asinh(u / d) - std::hypot(u, d); }

}  // namespace

SourceAxis::SourceAxis(const Segment& src) : a(src.a) {
  const Vec3 d = src.b - src.a;
  l = norm(d);
  u = (1.0 / l) * d;
}

double SourceAxis::potential(Vec3 p, double radius) const {
  const Vec3 w = p - a;
  const double t = dot(w, u);
  const double perp2 = std::max(0.0, dot(w, w) - t * t);
  const double re = std::sqrt(perp2 + radius * radius);
  return asinhDiff((l - t) / re, -t / re);
}

double segmentPotential(Vec3 p, const Segment& src, double a) { return SourceAxis(src).potential(p, a); }

double meanInverseDistance(const Segment& recv, const Segment& src, double a) {
  const Vec3 d1 = recv.b - recv.a, d2 = src.b - src.a;
  const double l1 = norm(d1), l2 = norm(d2);
  const Vec3 c = src.mid() - recv.mid();
  const double dist = norm(c);
  // Far apart: the point pair is exact to better than 1e-6.
  if (dist > 300.0 * (l1 + l2)) return 1.0 / std::sqrt(dist * dist + a * a);

  const Vec3 u1 = (1.0 / l1) * d1, u2 = (1.0 / l2) * d2;
  const double sinAngle = norm(cross(u1, u2));
  if (sinAngle < 1e-12) {
    // Parallel lines: closed form in the axial offsets and the lateral distance.
    const Vec3 w = src.a - recv.a;
    const double along = dot(w, u1);
    const double lat2 = std::max(0.0, dot(w, w) - along * along);
    const double de = std::sqrt(lat2 + a * a);
    const double s = dot(u1, u2) > 0 ? 1.0 : -1.0;
    const double A1 = 0, B1 = l1;
    const double A2 = std::min(along, along + s * l2), B2 = std::max(along, along + s * l2);
    const double v = G(B1 - A2, de) - G(A1 - A2, de) - G(B1 - B2, de) + G(A1 - B2, de);
    return v / (l1 * l2);
  }
  // General position: adaptive quadrature along the receiver of the exact segment potential.
  const SourceAxis axis(src);
  auto f = [&](double t) { return axis.potential(recv.a + t * d1, a); };
  return integrate(f, 0.0, 1.0, 1e-9) / l2;
}

}  // namespace coefgen
