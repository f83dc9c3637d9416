#pragma once
// Spreading resistance of a solid vertical cylinder of any proportions under an insulating
// surface, in homogeneous or two-layer soil: boundary elements of ring sources on its lateral
// surface and both end faces (the problem is axisymmetric, the layer images too).
#include "Soil.h"

namespace coefgen {

struct Cylinder {
  double top = 0;     // depth of the upper face, m
  double length = 1;  // m
  double radius = 0.01;
};

struct RingResult {
  double resistance = 0;  // Ohm for rho = 1 Ohm m
  int unknowns = 0;
};

// `panels` is the count on the lateral surface; the end faces get a share by their size.
RingResult solveCylinder(const Cylinder& c, int panels);
// The same in the given soil (Ohm for its resistivities). The lateral surface is cut at the
// layer boundary, each part's panels clustered towards its ends, so that a short part in one
// layer is resolved; the same panels for any resistivities of the layers.
RingResult solveCylinder(const Cylinder& c, int panels, const Soil& soil);

// Potential at (r, z) of a ring of radius rs at depth zs carrying a unit current in a full
// space of unit resistivity: (1/4pi)(2/pi) K(m) / sqrt((r+rs)^2 + (z-zs)^2).
double ringPotential(double r, double z, double rs, double zs);
// The same with the depth difference z - zs given directly.
double ringPotentialAt(double r, double rs, double dz);

}  // namespace coefgen
