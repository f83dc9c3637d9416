/*
 * Computes the tank's equivalent sizes and resistance, and spells the calculation out as text from
 * strings that are already formatted.
 */
#include "UBakNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace ubakn {

// Sides of 1 and 1 give 2·√(1/π) = 1.128, rounded to 1.13; EquivalentSide(1.13) leads back to 1.
double EquivalentDiameter(double a, double b) { return num::round(2 * std::sqrt(a * b / std::numbers::pi), 2); }

double EquivalentSide(double d) { return num::round(std::sqrt(std::numbers::pi * d * d / 4), 2); }

double ComputeR(double roE, double d, double l)
{
    // Negated comparisons also catch a NaN size, which `d <= 0` would let through.
    if (!(d > 0) || !(l > 0)) return std::nan("");
    const double x = 4 * l / d;
    return num::round(4 * roE / (d * (8 + 3.63 * std::pow(x, 0.75) + 0.757 * x - 0.265 * std::pow(x, 1.25))), 2);
}

QString CalculationLine(const QString& roE, const QString& d, const QString& l, const QString& r)
{
    const QString x = QStringLiteral("(4*") + l + u'/' + d + u')';
    return QStringLiteral("R = 4*") + roE + QStringLiteral(" / [") + d + QStringLiteral("*(8+3,63*") + x
           + QStringLiteral("**0,75 + 0,757*") + x + QStringLiteral(" - 0,265*") + x + QStringLiteral("**1,25)] = ") + r
           + QStringLiteral(" Ом");
}

}  // namespace ubakn
