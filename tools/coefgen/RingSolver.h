#pragma once
// Spreading resistance of a solid vertical cylinder of any proportions in homogeneous soil
// under an insulating surface: boundary elements of ring sources on its lateral surface and
// both end faces (the problem is axisymmetric).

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

// Potential at (r, z) of a ring of radius rs at depth zs carrying a unit current in a full
// space of unit resistivity: (1/4pi)(2/pi) K(m) / sqrt((r+rs)^2 + (z-zs)^2).
double ringPotential(double r, double z, double rs, double zs);
// The same with the depth difference z - zs given directly.
double ringPotentialAt(double r, double rs, double dz);

}  // namespace coefgen
