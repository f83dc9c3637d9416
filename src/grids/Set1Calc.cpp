/*
 * Computes area, conductor length and resistance of a rectangular grid, rounding at each stage so
 * that later steps use the shown figures.
 */
#include "Set1Calc.h"

#include "NumText.h"

#include <cmath>

namespace set1 {

Sizes GridSizes(double a, double b, int ng, int nv)
{
    // Nв + 1 lines run along and Nг + 1 across: 3 × 2 m cells, 4 by 3, give S = 72 and L = 48 + 30
    // = 78.
    return {num::round(a * b * ng * nv, 2), num::round(a * ng * (nv + 1) + b * nv * (ng + 1), 2)};
}

QString ZeroSize(const Sizes& s)
{
    if (s.s == 0) return QStringLiteral("значение площади сетки S");
    if (s.l == 0) return QStringLiteral("значение длины горизонтальных электродов сетки L");
    return {};
}

double ComputeR(double ro0, double k, double s, double l, double& ro)
{
    ro = num::round(ro0 * k, 5);
    return num::round(0.444 * ro / std::sqrt(s) + ro / l, 2);
}

QString CalculationLine(const QString& ro, const QString& s, const QString& l, const QString& r)
{
    return QStringLiteral("R = 0,444*") + ro + QStringLiteral(" / Корень(") + s + QStringLiteral(") + ") + ro
           + QStringLiteral(" /") + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом");
}

}  // namespace set1
