/*
 * Supplies the utilisation coefficients of ray electrodes, their resistance formulas and the texts
 * that show them. The coefficients come from lookups in two table descriptions, each built once
 * and then shared. The formulas keep no state, round to 2 decimals and do not check their
 * arguments, so callers must keep divisors and logarithms positive.
 */
#include "LuchCalc.h"

#include "NumText.h"

#include <array>
#include <cmath>
#include <numbers>

namespace coef {

// The key order N, Diam, Dlina must match the order of values that InterpolateKIStar() passes.
const Table& kiluch1()
{
    static const Table t = titled(Table{QStringLiteral("Kiluch1"), QStringLiteral("Kiluch1.DB"),
                         {QStringLiteral("N"), QStringLiteral("Diam"), QStringLiteral("Dlina")}, QStringLiteral("KI"),
                         {1, 2, 4, 8}, 3, true, -1}, {QStringLiteral("N, шт."), QStringLiteral("D, м"), QStringLiteral("l, м"), QStringLiteral("КИ")});
    return t;
}

const Table& kiluch()
{
    static const Table t = [] {
        Table k{QStringLiteral("Kiluch"), QStringLiteral("Kiluch.DB"), {QStringLiteral("N"), QStringLiteral("Dlina")},
                QStringLiteral("KI"), {1, 2}, 2, true, -1};
        // N is a layout number here, not a quantity, so blending neighbouring layouts would be
        // meaningless.
        k.fixedKeys = 1;
        k.holdAtEdges = false;
        k.titles = {QStringLiteral("Тип"), QStringLiteral("Длина, м"), QStringLiteral("КИ")};
        return k;
    }();
    return t;
}

Result InterpolateKIStar(double n, double d, double l) { return lookup(kiluch1(), {n, d, l}); }

Result InterpolateKILayout(int layout, double l)
{
    Result r = lookup(kiluch(), {double(layout), l});
    // A failed lookup has no value to round and goes back with its problem intact.
    if (r.value) r.value = num::round(*r.value, 2);
    return r;
}

}  // namespace coef

namespace luch {

// For ρ = 100, l = 5, d = 0,01, t = 0,5, n = 3, k = 0,8: ln(25 / 0,005) = 8,517, times 100 /
// 31,416 is 27,11, and divided by 3 and 0,8 gives 11,3.
double ComputeRFromRo(double ro, double l, double d, double t, double n, double k)
{
    return num::round(std::log(l * l / (t * d)) * ro / (2 * std::numbers::pi * l) / n / k, 2);
}

double ComputeR(double ro0, double kp, double l, double d, double t, double n, double k, double& ro)
{
    // The rounded ρ is both returned and used, so R agrees with the ρ shown.
    ro = num::roundVisible(ro0 * kp, 5);
    return ComputeRFromRo(ro, l, d, t, n, k);
}

// For ρ2 = 50, A = 0,2, N = 3, k = 0,8: 10 / 3 / 0,8 = 4,17.
double ComputeR2(double ro2, double a, double n, double k) { return num::round(ro2 * a / n / k, 2); }

// For n = 2 the one term is ln 2, giving 0,69; n = 3 gives 1,54. With n below 2 the sum is empty
// and the result 0.
double FunctionN(int n)
{
    double sum = 0;
    for (int h = 1; h < n; ++h) {
        const double s = std::sin(h * std::numbers::pi / n);
        sum += std::log((1 + s) / s);
    }
    return num::round(sum, 2);
}

double ComputeRSurface(double ro0, double kp, double l, double d, int n, double& ro, double& nn)
{
    ro = num::roundVisible(ro0 * kp, 5);
    nn = FunctionN(n);
    return num::round((std::log(4 * l / d) - 1 + nn) * (ro / std::numbers::pi / l / n), 2);
}

QString CalculationLine(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                        const QString& k, const QString& r)
{
    return QStringLiteral("R = [") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l + u'*' + l
        + QStringLiteral("/(") + t + u'*' + num::general(d) + QStringLiteral("))] / [") + n + u'*' + k + QStringLiteral("] = ")
        + r + QStringLiteral(" Ом");
}

QString CalculationLineLayout(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                              const QString& k, const QString& r)
{
    return QStringLiteral("R = [") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l + u'*' + l
        + QStringLiteral("/ (") + t + u'*' + num::general(d) + QStringLiteral("))] / [") + n + QStringLiteral(" * ") + k
        + QStringLiteral("] = ") + r + QStringLiteral(" Ом");
}

QString CalculationLine2(const QString& a, const QString& ro2, const QString& n, const QString& k, const QString& r)
{
    return QStringLiteral("R = (") + a + u'*' + ro2 + QStringLiteral(") / (") + n + u'*' + k + QStringLiteral(") = ") + r
        + QStringLiteral(" Ом");
}

QString CalculationLineSurface(const QString& ro, const QString& l, const QString& n, double d, const QString& nn,
                               const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (") + num::pi(r) + QStringLiteral("*") + l + u'*' + n + QStringLiteral(") * [Ln(4*") + l + u'/'
        + num::general(d) + QStringLiteral(")-1+") + nn + QStringLiteral("] = ") + r + QStringLiteral(" Ом");
}

// Rounding drops binary noise from the product; t = 0,5 gives "( l > 2 )".
QString RangeTextL(double t) { return QStringLiteral("( l > ") + num::general(num::round(4 * t, 5)) + QStringLiteral(" )"); }

QString RangeTextT(double l) { return QStringLiteral("( T < ") + num::general(num::round(l / 4, 5)) + QStringLiteral(" )"); }

// Layouts count from 1, hence the shift: layout 4 has 6 rays. An unknown layout gives 0, which
// must not reach a divisor.
int LayoutRays(int layout)
{
    static constexpr std::array<int, 7> rays{2, 3, 4, 6, 7, 2, 4};
    return layout >= 1 && layout <= 7 ? rays[size_t(layout - 1)] : 0;
}

// Layout 1 is unbounded; numbers outside 1 .. 7 also give false.
bool LayoutBounded(int layout) { return layout >= 2 && layout <= 7; }

}  // namespace luch
