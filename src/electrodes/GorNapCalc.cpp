/*
 * Computes the resistance of an electrode in a band of fill, tests the fill's radius against the
 * depth and words the calculation as text. It keeps no state and checks no input: resistivities,
 * lengths, diameters and depth must come in positive, since they stand in divisors and logarithms.
 */
#include "GorNapCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace gornap {

double ComputeR(double ro0, double k, double ro0n, double kn, double l, double la, double t, double d, double da,
                bool byLa, double& ro, double& ron)
{
    ro = num::roundVisible(ro0 * k, 5);
    ron = num::roundVisible(ro0n * kn, 5);
    // The choice of formula changes this divisor alone; both logarithms below keep La either way.
    const double x = byLa ? la : l;
    const double bracket = std::log(2 * la / da) + std::log((la + std::sqrt(la * la + 16 * t * t)) / (4 * t))
                           + ron / ro * std::log(da / d);
    return num::round(bracket * ro / (2 * std::numbers::pi * x), 2);
}

// Equality passes: Da = 0.3 with T = 0.15 gives 0.15 on both sides.
bool RadiusFits(double da, double t) { return num::round(da / 2, 3) <= num::round(t, 3); }

QString CalculationLine(const QString& ro, const QString& ron, const QString& x, const QString& la, const QString& da,
                        const QString& t, double d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + x + QStringLiteral(")*[Ln(2*") + la + u'/' + da
           + QStringLiteral(")+Ln((") + la + QStringLiteral("+Корень(") + la + u'*' + la + QStringLiteral("+16*") + t + u'*'
           + t + QStringLiteral("))/(4*") + t + QStringLiteral("))+") + ron + u'/' + ro + QStringLiteral("*Ln(") + da + u'/'
           + num::general(d) + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}

}  // namespace gornap
