#pragma once
// Average potential of a uniform line current: the building block of the method.
#include "Geometry.h"

namespace coefgen {

// Integral of 1/sqrt(r^2 + a^2) along the segment src, at the point p (r is the distance from
// p to the points of the axis). The "reduced kernel": a is the radius at which the potential of
// a thin conductor is taken on its own surface.
double segmentPotential(Vec3 p, const Segment& src, double a);

// The same, the source's axis taken apart once for the many points of a quadrature.
struct SourceAxis {
  Vec3 a, u;
  double l = 0;
  explicit SourceAxis(const Segment& src);
  double potential(Vec3 p, double radius) const;  // segmentPotential(p, src, radius)
};

// (1/(l1 l2)) * double integral of 1/sqrt(r^2 + a^2) over the axes of recv and src: the
// potential averaged over recv per unit current density on src, in units of 1/m, times l2.
// Exact for parallel segments, adaptive quadrature otherwise, point pair when far apart.
double meanInverseDistance(const Segment& recv, const Segment& src, double a);

}  // namespace coefgen
