/*
 * Computes T, R and the printed formula for a buried rod once the soil is reduced to ρэ.
 */
#include "VertNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace vertn {

namespace {

// Prints and parses the value again, leaving just the digits the mask shows.
double readBack(const QString& mask, double value) { return num::parseOr(num::format(mask, value), 0); }

}  // namespace

QString DiameterMessage() { return QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше его диаметра."); }

// With To = 0,7 and L = 2,254 this gives 1,83, while DepthText shows 1,827.
double DepthT(double to, double l) { return readBack(QStringLiteral("0.##"), to + l / 2); }

// For ρэ = 100, L = 3, D = 0,05 and T = 2,2 the bracket is ln 120 + 0,5·ln(11,8/5,8) ≈ 5,143, so R
// = 27,28.
double ComputeR(double roE, double l, double d, double t)
{
    // 4T − L ≤ 0 (a top at the surface with a tiny rod and T rounded to 0,01) has no value.
    if (!(4 * t - l > 0) || !(l > 0) || !(d > 0)) return std::nan("");
    const double bracket = std::log(2 * l / d) + 0.5 * std::log((4 * t + l) / (4 * t - l));
    return num::round(roE / 2 / std::numbers::pi / l * bracket, 2);
}

QString DepthText(double to, double l) { return num::format(QStringLiteral("0.###"), to + l / 2); }

QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r)
{
    return QStringLiteral("R = ") + roE + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + l
           + QStringLiteral("/") + num::general(d) + QStringLiteral(") + 0,5*Ln((4*") + t + QStringLiteral("+") + l
           + QStringLiteral(") / (4*") + t + QStringLiteral("-") + l + QStringLiteral("))] = ") + r + QStringLiteral(" Ом");
}

}  // namespace vertn
