/*
 * Builds lists of straight conductors centred on the origin. Lattices and perimeter rods come out
 * as separate lists, and the octant reduction takes the whole device in one list. That device must
 * keep its shape under all eight symmetries of the square, which two rods at opposite corners do
 * not.
 */
#include "Grids.h"

#include <algorithm>
#include <cmath>

#include "Devices.h"

namespace coefgen {

std::vector<Conductor> rectGrid(double b, double a, int nx, int ny, double T, double D, double segment) {
  std::vector<Conductor> out;
  const double sx = b / nx, sy = a / ny, x0 = -b / 2, y0 = -a / 2;
  // Taking off 1e-9 before rounding up keeps a quotient that should be exactly 4 from becoming 5
  // pieces through rounding error.
  const int px = std::max(1, int(std::ceil(sx / segment - 1e-9))), py = std::max(1, int(std::ceil(sy / segment - 1e-9)));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i)
      out.push_back({{{x0 + i * sx, y0 + j * sy, T}, {x0 + (i + 1) * sx, y0 + j * sy, T}, D / 2}, px});
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j < ny; ++j)
      out.push_back({{{x0 + i * sx, y0 + j * sy, T}, {x0 + i * sx, y0 + (j + 1) * sy, T}, D / 2}, py});
  return out;
}

std::vector<Conductor> squareGrid(double side, int m, double T, double D, double segment) {
  return rectGrid(side, side, m, m, T, D, segment);
}

std::vector<Conductor> perimeterRods(double side, int n, double top, double Lv, double Dv, int pieces) {
  std::vector<Conductor> out;
  const double h = side / 2;
  auto rod = [&](double x, double y) { out.push_back({{{x, y, top}, {x, y, top + Lv}, Dv / 2}, pieces}); };
  if (n == 2) {
    rod(h, h);
    rod(-h, -h);
    return out;
  }
  // Walk the perimeter from the corner (-h, -h) anticlockwise.
  const double perimeter = 4 * side, step = perimeter / n;
  for (int k = 0; k < n; ++k) {
    double s = k * step;
    // A rod on a corner belongs to the edge starting there: with side 40 and n = 8 the step is 20,
    // so k = 2 gives s = 40, edge 1, and the rod stands at (h, -h).
    const int edge = std::min(3, int(s / side + 1e-9));
    s -= edge * side;
    switch (edge) {
      case 0: rod(-h + s, -h); break;
      case 1: rod(h, -h + s); break;
      case 2: rod(h - s, h); break;
      default: rod(-h, h - s); break;
    }
  }
  return out;
}

WireModel octantModel(const std::vector<Conductor>& whole) {
  WireModel quarter = quarterModel(whole);
  WireModel m;
  for (const Conductor& c : quarter.conductors) {
    const Vec3 mid = c.axis.mid();
    // The tolerance keeps rods standing on the diagonal itself. Lattice sides meet it only at
    // nodes, so none needs cutting.
    if (mid.y <= mid.x + 1e-9) m.conductors.push_back(c);
  }
  // Two axis mirrors, the half turn, two diagonal mirrors and two quarter turns; the identity is
  // left out.
  m.symmetry = {{-1, 0, 0, 1}, {1, 0, 0, -1}, {-1, 0, 0, -1}, {0, 1, 1, 0},
                {0, -1, -1, 0}, {0, -1, 1, 0}, {0, 1, -1, 0}};
  return m;
}

}  // namespace coefgen
