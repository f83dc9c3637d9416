/*
 * Computes the resistance as a product of three table coefficients and ρ2/L, and keeps the
 * geometry within the limits under which those tables apply. The geometry limits are tested in
 * luchVert2Holds alone: LimitProblem turns its answer into a message and the Range functions
 * search with it, so a label and a refusal agree. Link moves dependent inputs towards the limits
 * after a change, while CalcResistance does no limit check of its own and expects L, Lв, N and ρ2
 * above 0. No state is kept between calls.
 */
#include "LuchVert2Calc.h"

#include "CoefRayTables.h"
#include "NumText.h"
#include "RangeHint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>

namespace luchvert2 {

// For L = 10, N = 2, Lв = 5, a = 5, H = 2 and T = 0,7 the table keys are Lв/(N·L) = 0,25, a/Lв = 1
// and (H−T)/Lв = 0,26.
Result CalcResistance(double ro01, double k1, double ro02, double k2, const Geometry& g)
{
    Result res;
    res.ro1 = num::roundVisible(ro01 * k1, 5);
    res.ro2 = num::roundVisible(ro02 * k2, 5);
    const coef::Result a = coef::InterpolateLuchA(num::round(g.d / g.l, 5), g.n);
    // Once a lookup fails the later ones are skipped and stay default results without a value; the
    // loop below runs in the same order, so it reports the message of the lookup that really
    // failed.
    const coef::Result sb = a.value ? coef::InterpolateLuchVertB(num::round(g.lv / (g.n * g.l), 3), num::round(g.a / g.lv, 3))
                                    : coef::Result{};
    const coef::Result pe = sb.value ? coef::InterpolateLuchVertPeP2(num::round(res.ro1 / res.ro2, 3),
                                                                      num::round((g.h - g.t) / g.lv, 3))
                                     : coef::Result{};
    // A table without a cell gives no result (its −1 would make R negative).
    for (const coef::Result* c : {&a, &sb, &pe})
        if (!c->value) {
            res.problem = c->problem;
            return res;
        }
    res.a = *a.value;
    res.sb = *sb.value;
    res.pe = *pe.value;
    res.r = num::round(res.pe * res.a * res.sb * res.ro2 / g.l, 2);
    res.ok = true;
    return res;
}

namespace {

// The limits of the geometry by their place in LimitProblem's order after the ratio: D/L, Lв/(N·L),
// a/Lв, (H−T)/Lв, N and L ≥ a, each ratio rounded as the check reads it.
bool luchVert2Holds(const Geometry& g, int which)
{
    // Value and bounds are rounded alike, so a ratio lying on a limit is not refused for its last
    // binary digits.
    const auto within = [](double x, double low, double high, int decimals) {
        const double v = num::round(x, decimals);
        return v >= num::round(low, decimals) && v <= num::round(high, decimals);
    };
    switch (which) {
    case 0: return within(g.d / g.l, 0.00025, 0.004, 8);
    case 1: return within(g.lv / (g.l * g.n), 0.02, 1, 6);
    case 2: return within(g.a / g.lv, 0.5, 8, 4);
    case 3: return within((g.h - g.t) / g.lv, 0.1, 1, 4);
    case 4: return g.n >= 2 && g.n <= 6;
    default: return num::round(g.l, 4) >= num::round(g.a, 4);
    }
}

}  // namespace

QString LimitProblem(double ratio, const Geometry& g)
{
    if (!(ratio >= 1 && ratio <= 100))
        return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть в "
                              "пределах от 1 до 100.");
    // The order has to match the cases of luchVert2Holds, since the loop uses one index for both.
    static const QString messages[] = {
        QStringLiteral("Ошибка. Отношение диаметра луча к его длине D/L должно быть в пределах от 0,00025 до 0,004."),
        QStringLiteral("Ошибка. Отношение длины вертикального электрода к суммарной длине всех лучей Lв/(N*L) должно "
                       "быть в пределах от 0,02 до 1."),
        QStringLiteral("Ошибка. Отношение расстояния между вертикальными электродами к длине вертикального электрода "
                       "A/Lв должно быть в пределах от 0,5 до 8."),
        QStringLiteral("Ошибка. Отношение разницы толщины верхнего слоя земли и глубины заложения к длине "
                       "вертикального электрода (H-T)/Lв должно быть в пределах от 0,1 до 1."),
        QStringLiteral("Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."),
        QStringLiteral("Ошибка. Длина отдельного луча заземлителя не должна быть меньше расстояния между соседними "
                       "вертикальными электродами.")};
    for (int i = 0; i < 6; ++i)
        if (!luchVert2Holds(g, i)) return messages[i];
    return QString();
}

// L = 10 and a = 4 give 2,5 spacings, so 3 electrodes; a zero, negative or NaN input gives 0.
int RodsPerRay(double l, double a)
{
    if (!(l > 0 && a > 0)) return 0;
    const double k = std::ceil(l / a);
    // The cap comes before the cast, as converting a double beyond int's range is undefined.
    return k > 1e6 ? 1000000 : int(k);
}

int RodCount(double l, double a, int n, bool centre) { return RodsPerRay(l, a) * n + (centre ? 1 : 0); }

namespace {

// Raises x to the bound b (to 3 decimals, a step more when rounding left it below).
void luchVert2Raise(double& x, double b)
{
    // A bound of 1,2344 rounds to 1,234, which is below it, so a smaller x becomes 1,235; the 1e-9
    // ignores binary noise.
    const double r = num::round(b, 3);
    if (r > x) {
        x = r;
        if (b > x + 1e-9) x = num::round(x + 0.001, 3);
    }
}

void luchVert2Lower(double& x, double b)
{
    const double r = num::round(b, 3);
    if (r < x) {
        x = r;
        if (b < x - 1e-9) x = num::round(x - 0.001, 3);
    }
}

// N between Ceil(Lв/L) and Int(Lв/(0,02·L)), then within the spin edit's 2 .. 6.
void luchVert2Count(Geometry& g)
{
    // Lв = 5 and L = 60 give low = 1 and high = 4, so N = 6 drops to 4.
    const double low = std::ceil(g.lv / g.l), high = std::trunc(g.lv / (0.02 * g.l));
    double n = g.n;
    if (low > n) n = low;
    if (high < n) n = high;
    g.n = int(std::clamp(n, 2.0, 6.0));
}

}  // namespace

// The input named by `what` is not moved itself; later steps of a case work with values the
// earlier ones have already moved, so their order decides which input gives way first.
void Link(Geometry& g, Changed what)
{
    switch (what) {
    case Changed::L:
        // N yields before Lв: with L = 60, N = 6 and Lв = 5, N drops to 4 and Lв may stay, as
        // 0,02·4·60 = 4,8.
        luchVert2Count(g);
        luchVert2Raise(g.lv, 0.02 * g.n * g.l);
        luchVert2Lower(g.lv, g.n * g.l);
        luchVert2Lower(g.a, g.l);
        break;
    case Changed::N:
        luchVert2Raise(g.l, g.lv / g.n);
        luchVert2Lower(g.l, g.lv / (0.02 * g.n));
        luchVert2Raise(g.lv, 0.02 * g.n * g.l);
        luchVert2Lower(g.lv, g.n * g.l);
        break;
    case Changed::Lv:
        // H yields first; T then sits within its bounds save for rounding. L is moved with the old
        // N before N is counted anew.
        luchVert2Raise(g.h, g.t + 0.1 * g.lv);
        luchVert2Lower(g.h, g.t + g.lv);
        luchVert2Raise(g.t, g.h - g.lv);
        luchVert2Lower(g.t, g.h - 0.1 * g.lv);
        luchVert2Raise(g.l, g.lv / g.n);
        luchVert2Lower(g.l, g.lv / (0.02 * g.n));
        luchVert2Count(g);
        luchVert2Raise(g.a, g.lv / 2);
        luchVert2Lower(g.a, 8 * g.lv);
        break;
    case Changed::A:
        luchVert2Raise(g.l, g.a);
        luchVert2Raise(g.lv, g.a / 8);
        luchVert2Lower(g.lv, 2 * g.a);
        break;
    case Changed::H:
        luchVert2Raise(g.t, g.h - g.lv);
        luchVert2Lower(g.t, g.h - 0.1 * g.lv);
        luchVert2Raise(g.lv, g.h - g.t);
        luchVert2Lower(g.lv, (g.h - g.t) / 0.1);
        break;
    case Changed::T:
        luchVert2Raise(g.h, g.t + 0.1 * g.lv);
        luchVert2Lower(g.h, g.t + g.lv);
        luchVert2Raise(g.lv, g.h - g.t);
        luchVert2Lower(g.lv, (g.h - g.t) / 0.1);
        break;
    case Changed::D:
        // Without a diameter the rule would move L to 0.
        if (g.d > 0) {
            luchVert2Raise(g.l, g.d / 0.004);
            luchVert2Lower(g.l, g.d / 0.00025);
        }
        break;
    }
}

namespace {

// The range of one input from the bounds of its limits unrounded: the last values of 5 decimals
// (N whole) the limits `which` take for the others as they stand.
Range luchVert2Span(const Geometry& g, std::initializer_list<int> which, double low, double high,
                    const std::function<void(Geometry&, double)>& put, int decimals = 5)
{
    // Tries x on a copy and tests just the limits this input takes part in, so a limit broken
    // elsewhere does not empty the range.
    const auto takes = [&](double x) {
        Geometry v = g;
        put(v, x);
        for (const int w : which)
            if (!luchVert2Holds(v, w)) return false;
        return true;
    };
    const rangehint::Span r = rangehint::takenSpan(low, high, decimals, takes);
    return {r.lo, r.hi};
}

}  // namespace

Range RangeH(const Geometry& g)
{
    return luchVert2Span(g, {3}, g.t + 0.1 * g.lv, g.t + g.lv, [](Geometry& v, double x) { v.h = x; });
}

Range RangeT(const Geometry& g)
{
    // H = 2 and Lв = 5 give 0 .. 1,5, the lower bound −3 being cut at the surface.
    Range r = luchVert2Span(g, {3}, std::max(g.h - g.lv, 0.0), std::max(g.h - 0.1 * g.lv, 0.0),
                            [](Geometry& v, double x) { v.t = x; });
    r.low = std::max(r.low, 0.0);
    r.high = std::max(r.high, 0.0);
    return r;
}

Range RangeL(const Geometry& g)
{
    return luchVert2Span(g, {0, 1, 5}, std::max({g.lv / g.n, g.d / 0.004, g.a}), std::min(g.lv / (0.02 * g.n), g.d / 0.00025),
                         [](Geometry& v, double x) { v.l = x; });
}

Range RangeN(const Geometry& g)
{
    const Range r{std::max(std::ceil(g.lv / g.l), 2.0), std::min(std::trunc(g.lv / (0.02 * g.l)), 6.0)};
    // A zero L makes a bound infinite or NaN; the range goes back as it is and RangeText shows
    // nothing.
    if (!std::isfinite(r.low) || !std::isfinite(r.high)) return r;
    return luchVert2Span(g, {1, 4}, r.low, r.high, [](Geometry& v, double x) { v.n = int(std::clamp(x, -1e6, 1e6)); }, 0);
}

Range RangeLv(const Geometry& g)
{
    const double ht = g.h - g.t;
    // L = 10, N = 2, a = 5 and H−T = 1,3 give max(0,4; 0,625; 1,3) = 1,3 up to min(20; 10; 13) =
    // 10.
    return luchVert2Span(g, {1, 2, 3}, std::max({0.02 * g.n * g.l, g.a / 8, ht}), std::min({g.n * g.l, g.a / 0.5, ht / 0.1}),
                         [](Geometry& v, double x) { v.lv = x; });
}

Range RangeA(const Geometry& g)
{
    return luchVert2Span(g, {2, 5}, g.lv / 2, std::min(8 * g.lv, g.l), [](Geometry& v, double x) { v.a = x; });
}

QString RangeText(const Range& r, const QString& name)
{
    if (!std::isfinite(r.low) || !std::isfinite(r.high)) return QString();
    if (!r.valid()) return QStringLiteral("?");
    return QStringLiteral("( ") + num::general(r.low) + QStringLiteral(" <= ") + name + QStringLiteral(" <= ")
           + num::general(r.high) + QStringLiteral(" )");
}

QString CalculationLine(const QString& pe, const QString& a, const QString& sb, const QString& ro2, const QString& l,
                        const QString& r)
{
    return QStringLiteral("R = ") + pe + QStringLiteral(" * ") + a + QStringLiteral(" * ") + sb + QStringLiteral(" * ") + ro2
           + u'/' + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом");
}

}  // namespace luchvert2
