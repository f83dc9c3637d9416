/*
 * Computes the resistance of a surface rod from an already reduced resistivity and spells it out;
 * roE 100, l 3 and d 0,05 give 29,08.
 */
#include "UVertNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace uvertn {

double ComputeR(double roE, double l, double d) { return num::round(std::log(4 * l / d) * (roE / 2 / std::numbers::pi / l), 2); }

QString CalculationLine(const QString& roE, const QString& l, double d, const QString& r)
{
    return QStringLiteral("R = ") + roE + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(4*") + l
           + QStringLiteral("/") + num::general(d) + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace uvertn
