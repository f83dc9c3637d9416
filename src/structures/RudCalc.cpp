/*
 * Computes the resistance of a vein or a lens and keeps a vein's length and width in line with the
 * chosen condition. ρ is rounded before use and returned through ro, so the result follows from
 * the ρ that is shown. Holds, the range texts and the linked sizes share the comparison with e·A
 * cut to one decimal, while HoldsExactly takes the raw product.
 */
#include "RudCalc.h"

#include "NumText.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace rud {

// ρ = 100, L = 100 and A = 2 give 100·ln 50/(200π) = 0.623.
double ComputeVein(double ro0, double k, double l, double a, double& ro)
{
    ro = num::roundVisible(k * ro0, 5);
    return num::round(ro * std::log(l / a) / (2 * std::numbers::pi * l), 3);
}

double ComputeLens(double ro0, double k, double d, double& ro)
{
    ro = num::roundVisible(k * ro0, 5);
    return num::round(ro / (std::numbers::pi * d), 3);
}

double cut(double x)
{
    // A sweep of L asks for the cut of the same width at every step.
    thread_local double lastX = std::numeric_limits<double>::quiet_NaN(), lastCut = 0;
    // The initial NaN equals nothing, so the first call computes. -0 equals 0, hence the sign
    // test.
    if (x == lastX && std::signbit(x) == std::signbit(lastX)) return lastCut;
    lastCut = num::parseOr(num::format(QStringLiteral("0.#"), x), 0);
    lastX = x;
    return lastCut;
}

bool Holds(Condition c, double l, double a) { return c == Condition::LOverA ? l > a : cut(E * a) < l; }

bool HoldsExactly(Condition c, double l, double a)
{
    if (!(l > 0) || !(a > 0)) return false;
    return c == Condition::LOverA ? l > a : E * a < l;
}

QString RangeTextL(Condition c, double a)
{
    return QStringLiteral("( L > ") + num::general(c == Condition::LOverA ? a : cut(E * a)) + QStringLiteral(" )");
}

QString RangeTextA(Condition c, double l)
{
    if (c == Condition::LOverA) return QStringLiteral("( A < ") + num::general(l) + QStringLiteral(" )");
    // e·A cut to one decimal stays below L while e·A stays below the last such decimal + 0,05.
    const double lastBelow = (std::ceil(num::round(10 * l, 9)) - 1) / 10;
    // For L = 100: lastBelow is 99.9, and 99.95/e rounds down to 36.769.
    double a = num::roundDown((lastBelow + 0.05) / E, 3);
    while (a > 0 && !Holds(c, l, a)) a = num::round(a - 0.001, 3);
    return QStringLiteral("( A <= ") + num::general(std::max(a, 0.0)) + QStringLiteral(" )");
}

// With L > e·A, L = 5 and A = 2 fail (5.4 is not below 5), so A becomes cut(1.739) = 1.7.
std::optional<double> LinkedA(Condition c, double l, double a)
{
    if (Holds(c, l, a)) return std::nullopt;
    return c == Condition::LOverA ? cut(l - 0.1) : cut(l / E - 0.1);
}

std::optional<double> LinkedL(Condition c, double l, double a)
{
    if (Holds(c, l, a)) return std::nullopt;
    return c == Condition::LOverA ? cut(a + 0.1) : cut(E * a + 0.1);
}

QString VeinLine(const QString& ro, const QString& l, const QString& a, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l + u'/' + a
           + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

QString LensLine(const QString& ro, const QString& d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(") + num::pi(r) + QStringLiteral("*") + d + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace rud
