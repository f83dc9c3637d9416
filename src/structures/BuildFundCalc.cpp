/*
 * Turns the two layers' resistivities, the upper layer's thickness and an area into ρэ, and ρэ
 * into a foundation's resistance, keeping no state between calls.
 */
#include "BuildFundCalc.h"

#include "NumText.h"

#include <cmath>

namespace buildfund {

Coefficients PekvCoefficients(double ro1, double ro2) { return ro1 > ro2 ? Coefficients{3.6, 0.1} : Coefficients{110, 0.003}; }

double ComputePekv(double ro1, double ro2, double h, double s)
{
    const Coefficients c = PekvCoefficients(ro1, ro2);
    const double root = std::sqrt(s);
    // With ρ1 = 100, ρ2 = 50, H = 2 and S = 400 the exponents are -0.36 and -1, so ρэ is 30.23 +
    // 31.61 = 61.84.
    return (1 - std::exp(-c.a * h / root)) * ro1 + (1 - std::exp(-c.b * root / h)) * ro2;
}

double ExponentA(double ro1, double ro2, double h, double s)
{
    return -PekvCoefficients(ro1, ro2).a * h / std::sqrt(s);
}

double ExponentB(double ro1, double ro2, double h, double s)
{
    return -PekvCoefficients(ro1, ro2).b * std::sqrt(s) / h;
}

QString AreaText(double a, double b) { return num::general(num::round(a * b, 2)); }

}  // namespace buildfund

namespace gbfund {

double ComputeK(double ri, double pekv, double s) { return num::round(ri * 3.27 / (pekv * std::sqrt(s)) + 1, 3); }

double ComputeR(double k, double s, double pekv) { return num::round(0.52 * k * pekv / std::sqrt(s), 2); }

}  // namespace gbfund
