/*
 * Calculates the grid's resistance in three stages: geometry gives the relative sizes, the problem
 * functions test them against the method's limits, and compute looks up the coefficients and forms
 * R. The stages do not call each other, so the caller must run the tests and pass the values on.
 * Intermediate values are rounded as displayed, so that R agrees with the figures shown.
 */
#include "GorSetN1Calc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <cmath>

namespace gorsetn1 {

// A square of 30 by 30 m with 10 m cells has L = 240 and √S = 30, so m = 240/60 − 1 = 3. Without a
// positive area, m, dS and tS stay 0.
Geometry geometry(const gorsetform::Grid& g, double d)
{
    const gorsetform::Geometry base = gorsetform::geometry(g);
    Geometry geo;
    geo.s = base.s;
    geo.l = base.l;
    if (!(geo.s > 0)) return geo;
    const double root = std::sqrt(geo.s);
    geo.m = num::round(geo.l / (2 * root) - 1, 3);
    geo.dS = num::round(d / root, 8);
    geo.tS = num::round(g.t / root, 5);
    return geo;
}

Result compute(double pe1, double pe2, double he1, double t, double s, double m, double dS, double tS)
{
    Result res;
    // ρ2э as its field shows it: one that comes out 0 is no layer to divide by.
    if (!(pe2 > 0)) {
        res.zero = QStringLiteral("эквивалентное удельное сопротивление нижнего слоя двухслойной модели р2э");
        return res;
    }
    const double root = std::sqrt(s);
    // Formatted and parsed back to use the displayed digits: 100/30 becomes 3,333.
    res.p1p2 = num::parseOr(num::format(QStringLiteral("0.###"), pe1 / pe2), 0);
    res.hTS = num::parseOr(num::format(QStringLiteral("0.#######"), (he1 - t) / root), 0);
    const coef::Result ap = coef::InterpolateGorSet1Ap(dS, m);
    const coef::Result dh = coef::InterpolateGorSet1DH(tS, m);
    const coef::Result pep2 = coef::InterpolateGorSet1PeP2(res.p1p2, m, res.hTS);
    for (const coef::Result* k : {&ap, &dh, &pep2})
        if (!k->value) {
            // The first failed lookup in the order Aп, dH, ρэ/ρ2э gives the message; r stays 0.
            res.problem = k->problem;
            return res;
        }
    res.ap = *ap.value;
    res.dh = *dh.value;
    res.pep2 = *pep2.value;
    res.pe = num::parseOr(num::format(QStringLiteral("0.##"), res.pep2 * pe2), 0);  // "0.##", read back for R
    res.r = num::round(res.ap * res.dh * res.pe / root, 2);
    return res;
}

namespace {

bool gorSetN1Within(double v, int decimals, double lo, double hi)
{
    // The limits are rounded like the value, so 0,12496 passes as 0,125 while 0,12494 fails as
    // 0,1249.
    const double x = num::round(v, decimals);
    return x >= num::round(lo, decimals) && x <= num::round(hi, decimals);
}

}  // namespace

QString ratioProblem(double p1p2)
{
    if (gorSetN1Within(p1p2, 4, 0.125, 8)) return {};
    return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                          "модели земли p1э/p2э должно быть в пределах от 0,125 до 8.");
}

QString geometryProblem(double a, double b, double m, double dS, double tS)
{
    if (num::round(a, 4) > 30) return QStringLiteral("Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м.");
    if (num::round(b, 4) > 30) return QStringLiteral("Ошибка. Ширина ячейки горизонтальной сетки B не должна превышать 30 м.");
    if (!gorSetN1Within(m, 4, 1, 16))
        return QStringLiteral("Ошибка. Расчетное число ячеек на сторону горизонтальной сетки m должно быть в пределах от 1 "
                              "до 16.");
    if (!gorSetN1Within(dS, 8, 0.000125, 0.002))
        return QStringLiteral("Ошибка. Отношение диаметра проводника горизонтальной сетки к корню квадратному из ее площади "
                              "D/Корень(S) должно быть в пределах от 0,000125 до 0,002.");
    if (!gorSetN1Within(tS, 5, 0.001, 0.2))
        return QStringLiteral("Ошибка. Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади "
                              "T/Корень(S) должно быть в пределах от 0,001 до 0,2.");
    return {};
}

QString depthProblem(double hTS)
{
    // A grid below the upper model layer gives a negative ratio and is refused here.
    if (gorSetN1Within(hTS, 7, 0.005, 0.1)) return {};
    return QStringLiteral("Ошибка. Относительная глубина заложения горизонтальной сетки (H1э-T)/Корень(S) должна быть в "
                          "пределах от 0,005 до 0,1.");
}

}  // namespace gorsetn1
