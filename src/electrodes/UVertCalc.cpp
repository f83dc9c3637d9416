#include "UVertCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace uvert {

double ComputeR(double ro0, double k, double l, double d, double& ro)
{
    ro = num::roundVisible(ro0 * k, 5);
    // A resistance above 0 is never shown as 0 (Кп 1E-320 gives about 2,3E-319 Ом).
    return num::roundVisible(std::log(4 * l / d) * (ro / 2 / std::numbers::pi / l), 2);
}

QString CalculationLine(const QString& ro, const QString& l, double d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * ln(4*") + l
           + QStringLiteral("/") + num::general(d) + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace uvert
