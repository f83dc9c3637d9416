/*
 * Calculates the box foundation's resistance from an already reduced soil model and checks its
 * sizes. Compute chains two lookups, the equivalent resistivity and then Kр, and stops at the
 * first that fails, leaving its message in problem and r at 0. The Check functions return an empty
 * string for accepted values and are separate: Compute does not call them.
 */
#include "FundNCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

namespace fundn {

double ComputeR(double a, double c, double t, double pe, double kr) { return num::round(((c / t) * pe) / (kr * a), 2); }

QString CalcLine(const QString& c, const QString& pe, const QString& kr, const QString& a, const QString& t,
                 const QString& r)
{
    return QStringLiteral("R = ") + c + u'*' + pe + QStringLiteral(" / (") + kr + u'*' + a + u'*' + t + QStringLiteral(") = ")
           + r + QStringLiteral(" Ом");
}

Result Compute(const layers::Model& m, double a, double b, double c, double t)
{
    Result res;
    res.eq = layers::equivalent(m, t, a, layers::ratioTitles(QStringLiteral("(H1э-T)/A")));
    if (!res.eq.ok()) {
        res.problem = res.eq.problem;
        return res;
    }
    // ρэ as "0.##" writes it: R is formed from the value the field shows.
    res.eq.pe = num::parseOr(num::format(QStringLiteral("0.##"), res.eq.pe), 0);
    const coef::Result kr = coef::InterpolateKoefK(c / b, b / a);
    if (!kr.value) {
        res.problem = kr.problem;
        return res;
    }
    res.kr = *kr.value;
    res.r = ComputeR(a, c, t, res.eq.pe, res.kr);
    return res;
}

QString CheckProportions(double a, double b, double c, double t)
{
    const double ra = num::round(a, 5), rb = num::round(b, 5), rc = num::round(c, 5), rt = num::round(t, 5);
    // Compared as products, so no division by a zero size can occur: A = 20 accepts B = 2 and
    // refuses 1.99, since 19.9 < 20.
    if (num::round(10 * b, 5) < ra || rb > ra)
        return QStringLiteral("Ошибка. Отношение ширины фундамента к его длине B/A должно быть в пределах от 0,1 до 1.");
    if (num::round(10 * c, 5) < rb || rc > rb)
        return QStringLiteral("Ошибка. Отношение высоты фундамента к его ширине C/B должно быть в пределах от 0,1 до 1.");
    if (rt > rc) return QStringLiteral("Ошибка. Глубина заложения фундамента не должна быть больше его высоты.");
    return {};
}

QString CheckRelativeDepth(double he1, double t, double a)
{
    // Going through the text drops noise beyond 5 decimals, so a ratio of -0.000001 counts as 0
    // and passes.
    const double r = num::round(num::parseOr(num::format(QStringLiteral("0.#####"), (he1 - t) / a), 0), 5);
    if (r < 0 || r > 1)
        return QStringLiteral("Ошибка. Относительная глубина заложения фундамента (H1э-T)/А должна быть в пределах от 0 до 1.");
    return {};
}

}  // namespace fundn
