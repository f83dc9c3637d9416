#pragma once
// Numerical integration on an interval.
#include <cmath>
#include <vector>

namespace coefgen {

// Gauss-Legendre nodes and weights on [-1, 1].
struct GaussRule {
  std::vector<double> x, w;
};
const GaussRule& gaussLegendre(int n);

namespace detail {
// Gauss-Kronrod 7-15 abscissae (positive half) and weights.
inline constexpr double kXgk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                   0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                   0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                   0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
inline constexpr double kWgk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                   0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                   0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                   0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
inline constexpr double kWg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                  0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

template <class F>
double gk15(const F& f, double a, double b, double& err) {
  const double c = 0.5 * (a + b), h = 0.5 * (b - a);
  const double fc = f(c);
  double k = fc * kWgk[7], g = fc * kWg[3];
  for (int j = 0; j < 7; ++j) {
    const double dx = h * kXgk[j];
    const double s = f(c - dx) + f(c + dx);
    k += kWgk[j] * s;
    if (j % 2 == 1) g += kWg[j / 2] * s;
  }
  err = std::fabs((k - g) * h);
  return k * h;
}

template <class F>
double adaptive(const F& f, double a, double b, double whole, double tol, int depth) {
  const double mid = 0.5 * (a + b);
  double e1 = 0, e2 = 0;
  const double left = gk15(f, a, mid, e1), right = gk15(f, mid, b, e2);
  const double sum = left + right;
  if (depth <= 0 || e1 + e2 <= tol || std::fabs(sum - whole) <= 1e-3 * tol) return sum;
  // The tolerance shrinks by sqrt(2) only, so that an end-point singularity (logarithmic
  // kernels) ends after a few dozen levels instead of never.
  const double t = tol * 0.7071067811865476;
  return adaptive(f, a, mid, left, t, depth - 1) + adaptive(f, mid, b, right, t, depth - 1);
}
}  // namespace detail

// Adaptive Gauss-Kronrod: integral of f over [a, b] to a tolerance relative to its size.
template <class F>
double integrate(const F& f, double a, double b, double relTol) {
  double err = 0;
  const double whole = detail::gk15(f, a, b, err);
  const double tol = relTol * std::fabs(whole) + 1e-300;
  if (err <= tol) return whole;
  return detail::adaptive(f, a, b, whole, tol, 30);
}

}  // namespace coefgen
