/*
 * Turns layered soil into a finite list of weighted images, so that a potential becomes a plain
 * sum. The body's extent sets how many orders are kept, and the layers of source and field point
 * choose which of four series is built.
 */
#include "Soil.h"

#include <cmath>

namespace coefgen {

int seriesOrder(const Soil& soil, double extent, double relTail) {
  const double k = std::fabs(soil.k());
  if (!soil.layered() || k == 0) return 0;
  // Terms fall as |k|^n / (2 n H); the tail after n is bounded by a geometric sum.
  const double target = relTail / extent;
  for (int n = 1; n < 10000000; ++n) {
    const double d = 2.0 * n * soil.H - 2.0 * extent;
    // The bound holds only once the images clear the body: with H = 2 and extent 3, n = 1 gives d
    // = -2 and is passed over, while n = 2 gives d = 2.
    if (d <= 0) continue;
    const double tail = std::pow(k, n + 1) / ((1 - k) * d);
    if (tail < target) return n;
  }
  return 10000000;
}

std::vector<Image> imageSeries(const Soil& soil, int srcLayer, int fieldLayer, double extent,
                               double relTail) {
  std::vector<Image> out;
  const double k = soil.k();
  const double H = soil.H;
  if (!soil.layered() || k == 0) {
    const double rho = srcLayer == 1 ? soil.rho1 : soil.rho2;
    out.push_back({rho, 1, 0, 0});
    out.push_back({rho, -1, 0, 0});
    return out;
  }
  const int N = seriesOrder(soil, extent, relTail);
  if (srcLayer == 1 && fieldLayer == 1) {
    const double r = soil.rho1;
    out.push_back({r, 1, 0, 0});
    out.push_back({r, -1, 0, 0});
    double kn = 1;
    for (int n = 1; n <= N; ++n) {
      // k keeps its sign here, so weights alternate over a better conducting lower layer: rho1 = 3
      // and rho2 = 1 give k = -0.5 and weights -1.5, 0.75.
      kn *= k;
      const double c = 2.0 * n * H;
      out.push_back({r * kn, 1, c, n});
      out.push_back({r * kn, 1, -c, n});
      out.push_back({r * kn, -1, c, n});
      out.push_back({r * kn, -1, -c, n});
    }
  } else if (srcLayer == 1 && fieldLayer == 2) {
    const double r = soil.rho1 * (1 + k);
    double kn = 1;
    for (int n = 0; n <= N; ++n) {
      const double c = 2.0 * n * H;
      out.push_back({r * kn, 1, -c, n});
      out.push_back({r * kn, -1, -c, n});
      kn *= k;
    }
  } else if (srcLayer == 2 && fieldLayer == 1) {
    // Equals rho1 (1 + k) of the opposite case, 1.5 for resistivities 3 and 1, so swapping source
    // and field point leaves the potential unchanged.
    const double r = soil.rho2 * (1 - k);
    double kn = 1;
    for (int n = 0; n <= N; ++n) {
      const double c = 2.0 * n * H;
      out.push_back({r * kn, 1, c, n});
      out.push_back({r * kn, -1, -c, n});
      kn *= k;
    }
  } else {
    const double r = soil.rho2;
    out.push_back({r, 1, 0, 0});
    // Reflection at the boundary seen from below, hence the minus sign; the surface image is the n
    // = 0 term of the loop.
    out.push_back({-r * k, -1, 2 * H, 0});
    double kn = 1;
    for (int n = 0; n <= N; ++n) {
      out.push_back({r * (1 - k * k) * kn, -1, -2.0 * n * H, n});
      kn *= k;
    }
  }
  return out;
}

}  // namespace coefgen
