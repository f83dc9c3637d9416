/*
 * Scales both resistivities by their coefficients, combines two logarithms into a resistance and
 * spells the calculation out.
 */
#include "UVertNapCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace uvertnap {

double ComputeR(double ro0, double k, double l, double d, double ro0n, double kn, double da, double& ro, double& ron)
{
    ro = num::roundVisible(ro0 * k, 5);
    ron = num::roundVisible(ro0n * kn, 5);
    // With ro 100, ron 10, l 3, d 0,05 and da 0,2 this is (4,0943 + 0,1386)·5,3052 = 22,46; equal
    // resistivities reduce the bracket to ln(4L/D).
    return num::round((std::log(4 * l / da) + std::log(da / d) * ron / ro) * (ro / 2 / std::numbers::pi / l), 2);
}

QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& da, double d,
                        const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(4*") + l + u'/' + da
           + QStringLiteral(") + ") + ron + u'/' + ro + QStringLiteral("*Ln(") + da + u'/' + num::general(d)
           + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}


}  // namespace uvertnap
