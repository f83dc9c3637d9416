/*
 * Computes the resistance of a vertical rod inside a column of fill, and formats the fill length
 * and the calculation line.
 */
#include "DVertNapCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace dvertnap {

double ComputeR(double ro0, double k, double l, double d, double t, double ro0n, double kn, double la, double da,
                double& ro, double& ron)
{
    ro = num::roundVisible(ro0 * k, 5);
    ron = num::roundVisible(ro0n * kn, 5);
    // Needs ρ above zero and 4T > La. For ρ = 100, ρн = 10, L = 3, La = 3.3, T = 2.2, Da = 0.2 and
    // D = 0.05 the terms are 3.497 + 0.394 + 0.139, so R = 21.38.
    const double sum =
        std::log(2 * la / da) + 0.5 * std::log((4 * t + la) / (4 * t - la)) + std::log(da / d) * ron / ro;
    return num::round(sum * (ro / 2 / std::numbers::pi / l), 2);
}

// The overhang counts at both ends: L = 3 and dL = 0.15 give 3.3.
QString FillLengthText(double l, double dl) { return num::format(QStringLiteral("0.###"), l + 2 * dl); }

QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& t, const QString& la,
                        const QString& da, double d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + la + u'/' + da
           + QStringLiteral(") + 0,5*Ln((4*") + t + u'+' + la + QStringLiteral(")/(4*") + t + u'-' + la
           + QStringLiteral(")) + ") + ron + u'/' + ro + QStringLiteral("*Ln(") + da + u'/' + num::general(d)
           + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}

}  // namespace dvertnap
