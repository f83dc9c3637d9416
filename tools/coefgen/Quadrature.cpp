/*
 * Computes Gauss-Legendre rules on first request and keeps them for the life of the program, with
 * one lock guarding both lookup and computation.
 */
#include "Quadrature.h"

#include <map>
#include <mutex>
#include <numbers>

namespace coefgen {

const GaussRule& gaussLegendre(int n) {
  static std::mutex lock;
  static std::map<int, GaussRule> rules;
  std::lock_guard<std::mutex> guard(lock);
  auto it = rules.find(n);
  if (it != rules.end()) return it->second;
  GaussRule r;
  r.x.resize(n);
  r.w.resize(n);
  for (int i = 0; i < n; ++i) {
    // Newton on the Legendre polynomial from the Chebyshev guess.
    double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double dp = 0;
    for (int it2 = 0; it2 < 100; ++it2) {
      double p0 = 1, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2.0 * k - 1) * x * p1 - (k - 1.0) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      const double pn = n == 1 ? x : p1;
      const double pm = n == 1 ? 1 : p0;
      // The derivative follows from the polynomials of orders n and n - 1; the roots lie strictly
      // inside (-1, 1), so the divisor does not vanish there.
      dp = n * (x * pn - pm) / (x * x - 1);
      const double dx = pn / dp;
      x -= dx;
      if (std::fabs(dx) < 1e-16) break;
    }
    r.x[i] = x;
    r.w[i] = 2.0 / ((1 - x * x) * dp * dp);
  }
  // Map elements never move, so references handed out earlier survive later insertions.
  return rules.emplace(n, std::move(r)).first->second;
}

}  // namespace coefgen
