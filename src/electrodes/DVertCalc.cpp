/*
 * Computes the resistance of a buried vertical rod from the depth of its middle, and formats that
 * depth and the calculation line.
 */
#include "DVertCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace dvert {

double ComputeR(double ro0, double k, double l, double d, double t, double& ro)
{
    ro = num::roundVisible(ro0 * k, 5);
    // Needs 4T > L, which T = To + L/2 gives for any To ≥ 0. With ρ = 100, L = 3, D = 0.05 and T =
    // 2.2 the bracket is 4.787 + 0.355, so R = 27.28.
    const double bracket = std::log(2 * l / d) + 0.5 * std::log((l + 4 * t) / (4 * t - l));
    return num::round(bracket * (ro / 2 / std::numbers::pi / l), 2);
}

QString DepthText(double to, double l) { return num::format(QStringLiteral("0.##"), to + l / 2); }

QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + l
           + QStringLiteral("/") + num::general(d) + QStringLiteral(") + 0,5*Ln((4*") + t + QStringLiteral("+") + l
           + QStringLiteral(") / (4*") + t + QStringLiteral("-") + l + QStringLiteral("))] = ") + r + QStringLiteral(" Ом");
}

}  // namespace dvert
