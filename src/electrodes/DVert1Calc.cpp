/*
 * Computes the resistance of a buried vertical rod and spells the same formula out as text, so a
 * change to the terms in Resistance must be repeated in CalculationLine.
 */
#include "DVert1Calc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace dvert1 {

double ComputeR(double ro0, double k, double l, double d, double t, double& ro)
{
    // The rounded ρ is the one used for R, so the result agrees with the ρ handed back to the
    // caller.
    ro = num::roundVisible(ro0 * k, 5);
    return num::round(Resistance(ro, l, d, t), 2);
}

// T is the depth of the rod's top and must be above zero, because T = 0 makes the third term 0·ln
// 0, which is NaN. With ρ = 100, L = 3, D = 0.05 and T = 0.7 the bracket is about 14.08 and R
// about 24.90.
double Resistance(double ro, double l, double d, double t)
{
    const long double L = l, T = t;
    const long double s = L * std::log(4 * L / d) + (L + T) * std::log((L + T) / (L + 2 * T))
                          + T * std::log(2 * T / (L + 2 * T)) - 0.307L * L;
    return static_cast<double>(s * (ro / 2 / std::numbers::pi_v<long double> / L / L));
}

QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral("*") + l
           + QStringLiteral(") * [") + l + QStringLiteral("*Ln(4*") + l + QStringLiteral("/") + num::general(d)
           + QStringLiteral(") + (") + l + QStringLiteral("+") + t + QStringLiteral(")*Ln((") + l + QStringLiteral("+") + t
           + QStringLiteral(")/(") + l + QStringLiteral("+2*") + t + QStringLiteral(")) + ") + t + QStringLiteral("*Ln(2*")
           + t + QStringLiteral("/(") + l + QStringLiteral("+2*") + t + QStringLiteral(")) - 0,307*") + l
           + QStringLiteral("] = ") + r + QStringLiteral(" Ом");
}

}  // namespace dvert1
