/*
 * Computes the resistance of a single horizontal electrode and builds the text lines that show the
 * calculation. The goriz functions take one soil layer: they round ρ0·K, hand it back through an
 * out parameter and use that rounded value in the formula. The goriz2 functions first reduce two
 * layers to rounded resistivities and their ratio, look up a coefficient, and stop early when the
 * table has none. Nothing here checks for zero or negative sizes, so L, D, T and ρ2 must be
 * positive on entry.
 */
#include "GorizCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace goriz {

namespace {

constexpr double Pi = std::numbers::pi;

// Returns the rounded product and also stores it in ro, so the ρ a caller shows is exactly the one
// that entered the formula.
double rho(double ro0, double k, double& ro)
{
    ro = num::roundVisible(ro0 * k, 5);
    return ro;
}

}  // namespace

// With L = 10, D = 0.02 and T = 0.7, g is 0.14 and the logarithm 8.874, giving 8.874 + 0.14 -
// 0.0098 - 0.61 = 8.394.
double Bracket1(double l, double d, double t)
{
    const double g = 2 * t / l;
    return (std::log(l * l / t / d) + g) - g * g * 0.5 - 0.61;
}

double ComputeR(double ro0, double k, double l, double d, double t, double& ro)
{
    return num::round(std::log(l * l / t / d) * (rho(ro0, k, ro) / 2 / Pi / l), 2);
}

double ComputeR1(double ro0, double k, double l, double d, double t, double& ro)
{
    return num::round(Bracket1(l, d, t) * (rho(ro0, k, ro) / 2 / Pi / l), 2);
}

double ComputeRSurface(double ro0, double k, double l, double d, double& ro)
{
    return num::round(std::log(2 * l / d) * rho(ro0, k, ro) / Pi / l, 2);
}

// Mathematically the same as ComputeR, since ln(L²/(T·D)) is twice ln(L/√(T·D)) and the divisor
// here is πL instead of 2πL.
double ComputeRPipe(double ro0, double k, double l, double d, double t, double& ro)
{
    return num::round(std::log(l / std::sqrt(t * d)) * rho(ro0, k, ro) / Pi / l, 2);
}

QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln[") + l + u'*' + l
           + QStringLiteral("/ (") + t + u'*' + num::general(d) + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}

// g is the written form of 2T/L, such as 2*0,7/10, and appears three times, mirroring the terms of
// Bracket1. A change to that formula has to be repeated here by hand.
QString CalculationLine1(const QString& ro, const QString& l, double d, const QString& t, const QString& r)
{
    const QString g = QStringLiteral("2*") + t + u'/' + l;
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(") + l + u'*' + l
           + QStringLiteral("/(") + num::general(d) + u'*' + t + QStringLiteral(")) + ") + g + QStringLiteral(" - 0,5*(") + g
           + QStringLiteral(")*(") + g + QStringLiteral(") - 0,61] = ") + r + QStringLiteral(" Ом");
}

QString CalculationLineSurface(const QString& ro, const QString& l, double d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(2*") + l + u'/'
           + num::general(d) + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

// Takes the depth before the diameter, both as text, so the compiler won't notice if they are
// swapped.
QString CalculationLinePipe(const QString& ro, const QString& l, const QString& t, const QString& d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln[") + l
           + QStringLiteral("/Корень(") + t + u'*' + d + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}

QString RangeTextL(double t) { return QStringLiteral("( L > ") + num::general(num::round(4 * t, 5)) + QStringLiteral(" )"); }

QString RangeTextT(double l) { return QStringLiteral("( T < ") + num::general(num::round(l / 4, 5)) + QStringLiteral(" )"); }

// The 0.1 margin keeps L > 4T strict even after rounding to 2 decimals. L = 2 with T = 0.7 gives
// 0.4; L = 3 gives nothing, as 2.8 < 3 already holds. At L = 0.4 or less no positive depth would
// remain, so T is left alone.
std::optional<double> LinkedDepth(double l, double t, int decimals)
{
    const double c = l / 4 - 0.1;
    if (4 * t >= l && c > 0) return num::round(c, decimals);
    return std::nullopt;
}

// L = 3 with T = 0.8 gives 3.3. Unlike LinkedDepth this needs no lower guard, because a positive T
// yields a positive length.
std::optional<double> LinkedLength(double l, double t)
{
    if (4 * t >= l) return num::round(4 * t + 0.1, 5);
    return std::nullopt;
}

}  // namespace goriz

namespace goriz2 {

// The upper bound has a small tolerance and the lower one has none: 0.80005 passes, 0.49995 does
// not.
bool DepthInRange(double to) { return to >= ToMin && to - ToMax <= 0.0001; }

// The text is chosen by exact equality, so pass the constant RatioMax1 itself; any other limit
// gets the 0,5 .. 10 wording. The strings are static, which keeps the returned reference valid.
const QString& RatioRefusal(double ratioMax)
{
    static const QString ten = QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно "
                                              "быть в пределах 0,5 .. 10.");
    static const QString twenty = QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли "
                                                 "должно быть в пределах 0,5 .. 20.");
    return ratioMax == RatioMax1 ? twenty : ten;
}

coef::Result InterpolateCoefA(double l, double h1, double p1p2, double t)
{
    return coef::lookup(coef::gz2land(), {l, h1, p1p2, t});
}

// H and the ratio change places between the arguments and the table keys, unlike in
// InterpolateCoefA. All four are doubles, so a wrong order would still compile.
coef::Result InterpolatePeP2(double l, double h, double p1p2, double t)
{
    return coef::lookup(coef::gz2_1land(), {l, p1p2, h, t});
}

double Ratio(double ro1, double ro2) { return num::round(ro1 / ro2, 2); }

namespace {

// The ratio is taken from the rounded resistivities, so it can be reproduced from the values in
// the Outcome: 140 and 30 give 4.67.
Outcome layers(double ro01, double k1, double ro02, double k2)
{
    Outcome o;
    o.ro1 = num::roundVisible(ro01 * k1, 5);
    o.ro2 = num::roundVisible(ro02 * k2, 5);
    o.p1p2 = Ratio(o.ro1, o.ro2);
    return o;
}

}  // namespace

Outcome ComputeR(double ro01, double k1, double ro02, double k2, double l, double h, double to)
{
    Outcome o = layers(ro01, k1, ro02, k2);
    const coef::Result a = InterpolateCoefA(l, h, o.p1p2, to);
    // On this exit ρ1, ρ2 and the ratio are already filled in, while coef and r keep their -1 and
    // found() is false.
    if (!a.value) {
        o.problem = a.problem;
        return o;
    }
    o.coef = *a.value;
    o.r = num::round(o.coef * o.ro2, 2);
    return o;
}

Outcome ComputeR1(double ro01, double k1, double ro02, double k2, double d, double l, double h, double t)
{
    Outcome o = layers(ro01, k1, ro02, k2);
    const coef::Result pe = InterpolatePeP2(l, h, o.p1p2, t);
    if (!pe.value) {
        o.problem = pe.problem;
        return o;
    }
    o.coef = *pe.value;
    // The rounded ρэ is what enters the formula. With ρ1 = 100, ρ2 = 50 and a table value of 1.2,
    // ρэ is 60, and L = 10, D = 0.02, T = 0.7 give R = 8.02.
    o.roE = num::roundVisible(o.coef * o.ro2, 2);
    // Uses Bracket1 directly because ρэ is already final; ComputeR1 of goriz would multiply by K
    // and round again.
    o.r = num::round(goriz::Bracket1(l, d, t) * (o.roE / 2 / std::numbers::pi / l), 2);
    return o;
}

}  // namespace goriz2
