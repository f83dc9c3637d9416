#include "Set1Calc.h"

#include "NumText.h"

#include <cmath>

namespace set1 {

Sizes GridSizes(double a, double b, int ng, int nv)
{
    // Sizes too small for their 2 decimals keep their significant digits, never 0.
    return {num::roundVisible(a * b * ng * nv, 2), num::roundVisible(a * ng * (nv + 1) + b * nv * (ng + 1), 2)};
}

double ComputeR(double ro0, double k, double s, double l, double& ro)
{
    ro = num::roundVisible(ro0 * k, 5);
    return num::round(0.444 * ro / std::sqrt(s) + ro / l, 2);
}

QString CalculationLine(const QString& ro, const QString& s, const QString& l, const QString& r)
{
    return QStringLiteral("R = 0,444*") + ro + QStringLiteral(" / Корень(") + s + QStringLiteral(") + ") + ro
           + QStringLiteral(" /") + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом");
}

}  // namespace set1
