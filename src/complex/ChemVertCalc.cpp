/*
 * Rounds each design resistivity before the resistance is taken from it, so ComputeR and a direct
 * call of ComputeRFromRo with the same rounded resistivities agree.
 */
#include "ChemVertCalc.h"

#include "NumText.h"

#include <cmath>

namespace chemvert {

// n and l divide, so both must be above zero. The bracket turns positive once 119.907·l exceeds e,
// that is from a length of about 0.023.
double ComputeRFromRo(double n, double l, double ro, double ron)
{
    // 314,7552 is 96·3,2787, kept as the one constant the manufacturer's formula uses.
    return num::round((std::log(314.7552 * l / 2.625) - 1) * ((0.52 * ron + 0.48 * ro) * 0.3 / 1.915 / 3.2787 / l) / n, 2);
}

Outcome ComputeR(double n, double l, double ro0, double kp, double ro0n, double kpn)
{
    Outcome o;
    o.ro = num::roundVisible(ro0 * kp, 5);
    o.ron = num::roundVisible(ro0n * kpn, 5);
    o.r = ComputeRFromRo(n, l, o.ro, o.ron);
    return o;
}

QString CalculationLine(const QString& ron, const QString& ro, const QString& l, const QString& n, const QString& r)
{
    return QStringLiteral("R = 0,3*(0,52*") + ron + QStringLiteral("+0,48*") + ro + QStringLiteral(")/(1,915*3,2787*") + l
           + QStringLiteral(") * [Ln(96*3,2787*") + l + QStringLiteral("/2,625)-1]/") + n + QStringLiteral(" = ") + r
           + QStringLiteral(" Ом");
}

}  // namespace chemvert
