#pragma once
// Homogeneous or two-layer soil under an insulating ground surface, and the image series of
// its Green's function.
#include <limits>
#include <vector>

namespace coefgen {

struct Soil {
  double rho1 = 1;  // upper layer, Ohm m
  double rho2 = 1;  // lower layer, Ohm m
  double H = std::numeric_limits<double>::infinity();  // upper-layer thickness, m

  static Soil homogeneous(double rho) { return {rho, rho, std::numeric_limits<double>::infinity()}; }
  static Soil twoLayer(double rho1, double rho2, double H) { return {rho1, rho2, H}; }

  bool layered() const { return H < std::numeric_limits<double>::infinity(); }
  // Reflection coefficient k = (rho2 - rho1)/(rho2 + rho1).
  double k() const { return layered() ? (rho2 - rho1) / (rho2 + rho1) : 0.0; }
  // 1 for the upper layer, 2 for the lower one; a point on the boundary counts as upper.
  int layerOf(double z) const { return layered() && z > H ? 2 : 1; }
};

// One image of a point source at depth z0: it sits at depth s*z0 + c and carries the weight w
// (resistivity included), so the potential at a field point is I/(4 pi) * sum w / distance.
struct Image {
  double w;
  int s;
  double c;
  int order;  // n of the series
};

// The images for a source in layer srcLayer seen from a field point in layer fieldLayer,
// truncated so that the omitted tail is below relTail of the total for a body of the given
// extent (m).
std::vector<Image> imageSeries(const Soil& soil, int srcLayer, int fieldLayer, double extent,
                               double relTail = 1e-9);

// The order needed for that tail.
int seriesOrder(const Soil& soil, double extent, double relTail);

}  // namespace coefgen
