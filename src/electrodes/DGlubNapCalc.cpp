/*
 * Computes the resistance of an electrode in fill in three ways and writes each as a line of text.
 * The numeric functions take parsed values and round R to 2 decimals; the line functions calculate
 * nothing and join texts they are given. In all three formulas the fill adds ρа/(2πL)·ln(Da/D) to
 * the share of the soil.
 */
#include "DGlubNapCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dglubnap {

// T 2.5, L 30 and Da 0.01 give the keys 0.083 and 0.001, the second raised from 0. L must not be
// 0.
PsrKeys KeysOf(double t, double l, double da)
{
    return {num::round(t / l, 3), std::max(num::round(da / l, 3), 0.001)};
}

// The keys are filled in even when the table has no cell; `value` then stays 0 and `problem` says
// why.
Psr InterpolatePsr(double t, double l, double da)
{
    Psr out;
    out.keys = KeysOf(t, l, da);
    const coef::Result res = coef::lookup(coef::psr(), {out.keys.hl, out.keys.dl});
    if (res.value) out.value = *res.value;
    else out.problem = res.problem;
    return out;
}

double FillResistivity(double ro0, double k) { return num::roundVisible(ro0 * k, 5); }

double ResistanceByPsr(const layers::LayerRows& rows, double psr, double roA, double l, double da, double d)
{
    // A layer without a positive resistivity is skipped, which also avoids a division by 0. Li 4
    // and 6 with ρ 100 and 50 give 0.04 + 0.12 = 0.16; with Pср 2, ρа 10, L 10, Da 0.2 and D 0.05,
    // R is 1.989 + 0.221 = 2.21.
    double s = 0;
    for (const layers::LayerRow& row : rows) {
        const double ro = num::parseOr(row.ro, 0);
        if (ro > 0) s += num::parseOr(row.li, 0) / ro;
    }
    if (!(s > 0)) return std::numeric_limits<double>::quiet_NaN();
    const double pi = std::numbers::pi;
    return num::round(std::log(da / d) * (roA / 2 / pi / l) + psr / 2 / pi / s, 2);
}

QString MiddleDepthText(double to, double l) { return num::format(QStringLiteral("0.##"), to + l / 2); }
// dL counts at both ends: L 5 and dL 0.25 make 5.5.
QString FillLengthText(double l, double dl) { return num::format(QStringLiteral("0.###"), l + 2 * dl); }

double ResistanceByFillLength(double ro, double roA, double l, double t, double la, double da, double d)
{
    // Needs 4T above La, else the second logarithm has no finite value; T 3 and La 5.5 leave 6.5.
    const double bracket =
        std::log(2 * la / da) + 0.5 * std::log((4 * t + la) / (4 * t - la)) + roA / ro * std::log(da / d);
    return num::round(bracket * ro / 2 / std::numbers::pi / l, 2);
}

double ResistanceAtSurface(double ro, double roA, double l, double da, double d)
{
    // ρ outside the bracket cancels the ρ under ρа, so the fill's share does not depend on the
    // soil; ρ itself must not be 0.
    return num::round((std::log(4 * l / da) + roA / ro * std::log(da / d)) * (ro / 2 / std::numbers::pi / l), 2);
}

QString LineByPsr(const layers::LayerRows& rows, const QString& psr, const QString& roA, const QString& l,
                  const QString& da, const QString& d, const QString& r)
{
    // SumText brings its own parentheses for several layers, as in (4/100+6/50); the square
    // brackets hold the whole divisor together.
    return QStringLiteral("R = ") + psr + QStringLiteral("/[2*") + num::pi(r) + QStringLiteral("*") + dglub::SumText(rows) + QStringLiteral("] + ") + roA
           + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(")*Ln(") + da + u'/' + d + QStringLiteral(") = ") + r
           + QStringLiteral(" Ом");
}

QString LineByFillLength(const QString& ro, const QString& roA, const QString& l, const QString& t, const QString& la,
                         const QString& da, const QString& d, const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + la + u'/' + da
           + QStringLiteral(") + 0,5*Ln((4*") + t + u'+' + la + QStringLiteral(")/(4*") + t + u'-' + la
           + QStringLiteral(")) + ") + roA + u'/' + ro + QStringLiteral("*Ln(") + da + u'/' + d + QStringLiteral(")] = ") + r
           + QStringLiteral(" Ом");
}

QString LineAtSurface(const QString& ro, const QString& roA, const QString& l, const QString& da, const QString& d,
                      const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(4*") + l + u'/' + da
           + QStringLiteral(")+") + roA + u'/' + ro + QStringLiteral("*Ln(") + da + u'/' + d + QStringLiteral(")] = ") + r
           + QStringLiteral(" Ом");
}

}  // namespace dglubnap
