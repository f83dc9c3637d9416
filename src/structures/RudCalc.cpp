#include "RudCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace rud {

double ComputeVein(double ro0, double k, double l, double a, double& ro)
{
    ro = num::round(k * ro0, 5);
    return num::round(ro * std::log(l / a) / (2 * std::numbers::pi * l), 3);
}

double ComputeLens(double ro0, double k, double d, double& ro)
{
    ro = num::round(k * ro0, 5);
    return num::round(ro / (std::numbers::pi * d), 3);
}

double cut(double x) { return num::parseOr(num::format(QStringLiteral("0.#"), x), 0); }

bool Holds(Condition c, double l, double a) { return c == Condition::LOverA ? l > a : cut(E * a) < l; }

bool HoldsExactly(Condition c, double l, double a)
{
    if (!(l > 0) || !(a > 0)) return false;
    return c == Condition::LOverA ? l > a : E * a < l;
}

double LMin(Condition c, double a) { return c == Condition::LOverA ? a : cut(E * a); }

double AMax(Condition c, double l) { return c == Condition::LOverA ? l : cut(l / E); }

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
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*3,14*") + l + QStringLiteral(") * Ln(") + l + u'/' + a
           + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

QString LensLine(const QString& ro, const QString& d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(3,14*") + d + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace rud
