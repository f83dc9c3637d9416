/*
 * Does the arithmetic for a grid with rods in two-layer soil, with no state kept between calls.
 * One set of bounds (depth, cell size, rod length, spacing, layer position and relative depth) is
 * used in three ways: GeometryRefusal tests it, the Limit functions solve it for one input at a
 * time, and the Range functions print it as hints. Link chains the Limit functions after an input
 * changes, passing each moved value on to the next. Compute turns the inputs into an equivalent
 * resistivity and a resistance, and expects geometry that has been checked beforehand. A changed
 * bound has to be changed in all three places.
 */
#include "Set6Calc.h"

#include "CoefLookup.h"
#include "GridVertCalc.h"
#include "NumText.h"
#include "RangeHint.h"

#include <cmath>

namespace set6 {

namespace {

double r3(double x) { return num::round(x, 3); }
double r5(double x) { return num::round(x, 5); }
// Raises v to at least m; lowerTo is its counterpart for an upper bound. Where the two are nested,
// the outer call wins if the bounds cross.
double raiseTo(double v, double m) { return v < m ? m : v; }
double lowerTo(double v, double m) { return v > m ? m : v; }
// Whole bounds are taken from the 3-decimal value, so 2,0000001 is 2.
double ceil3(double x) { return std::ceil(r3(x)); }
// The matching floor for upper bounds: 3.9997 becomes 4.000 and then 4, where a plain truncation
// would lose a whole conductor.
double int3(double x) { return std::trunc(r3(x)); }
QString g(double x) { return num::computed(x); }
// The checks compare each value rounded to 4 decimals with its bound.
bool ge4(double v, double bound) { return num::round(v, 4) >= num::round(bound, 4); }
bool le4(double v, double bound) { return num::round(v, 4) <= num::round(bound, 4); }

}  // namespace

// The lower end depends on the method: a ratio of 0.12 is refused for the table, which starts at
// 0.125, but taken for the exponent, which starts at 0.1.
bool RatioTaken(bool table, double ratio) { return ge4(ratio, table ? 0.125 : 0.1) && le4(ratio, 10); }

// The order of the checks decides which message the user sees when several bounds are broken. It
// also protects the divisions: Lв has passed 5 to 20 before c and H-To are divided by it.
QString GeometryRefusal(double to, double cellA, double cellB, double lv, double c, double h, double totn)
{
    if (!(ge4(to, 0.5) && le4(to, 0.8)))
        return QStringLiteral("Ошибка. Глубина заложения горизонтальной сетки То должна быть в пределах от 0,5 до 0,8 м.");
    if (!le4(cellA, 30)) return QStringLiteral("Ошибка. Длина ячейки горизонтальной сетки а не должна превышать 30 м.");
    if (!le4(cellB, 30)) return QStringLiteral("Ошибка. Ширина ячейки горизонтальной сетки b не должна превышать 30 м.");
    if (!(ge4(lv, 5) && le4(lv, 20)))
        return QStringLiteral("Ошибка. Длина вертикального электрода Lв должна быть в пределах от 5 до 20 м.");
    const double cLv = c / lv;
    if (!(ge4(cLv, 1) && le4(cLv, 4)))
        return QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к длине вертикального "
                              "электрода c/Lв должно быть в пределах от 1 до 4.");
    const double htl = (h - to) / lv;
    if (!(ge4(htl, 0.025) && le4(htl, 0.95)))
        return QStringLiteral("Ошибка. Отношение разницы толщины верхнего слоя земли и глубины заложения сетки к длине "
                              "вертикального электрода (H-To)/Lв должно быть в пределах от 0,025 до 0,95.");
    if (!le4(totn, 0.5)) return QStringLiteral("Ошибка. Значение Тотн. должно быть в пределах от 0 до 0,5.");
    return {};
}

// Repeats the working out of the derived values with their display rounding, then asks
// GeometryRefusal. With a = 40, b = 30, Na = 4, Nb = 5, Lв = 10, To = 0.6 and H = 3, the automatic
// count is 14, S = 1200, Тотн = 0.306, both cells are 10, c = 10 and c/Lв = 1, so the inputs are
// taken. v is a copy, so setting nv doesn't reach the caller.
bool GeometryTaken(Values v, bool automaticCount)
{
    // At least two conductors each way keep Na - 1 and Nb - 1 from being zero in the cell sizes
    // below.
    if (!(v.h > 0 && v.to > 0 && v.a > 0 && v.b > 0 && v.lv > 0) || v.na < 2 || v.nb < 2) return false;
    if (automaticCount) v.nv = RodCount(v.na, v.nb);
    if (!(v.nv > 0)) return false;
    const double s = r3(v.a * v.b);
    if (!(s > 0)) return false;
    const double totn = num::round((v.lv + v.to) / std::sqrt(s), 4);
    // Side A is divided by Nb and side B by Na; swapping them would test the wrong cells. The mean
    // spacing c is the perimeter over the rod count.
    return GeometryRefusal(v.to, r3(v.a / (v.nb - 1)), r3(v.b / (v.na - 1)), v.lv, r3(2 * (v.a + v.b) / v.nv), v.h, totn)
        .isEmpty();
}

// With H = 3 and Lв = 10, a ratio below 1 gives 0.19*(log10(1.44)+1) = 0.22. From 1 upwards, with
// To = 0.6 and c/Lв = 1, it gives 0 + 0.43*0.24 = 0.103. At a ratio of exactly 1 the choice
// doesn't matter to the resistivity, since 1 to any power is 1.
double Exponent(double v, double h, double to, double lv, double cLv)
{
    if (v < 1) return r3(0.19 * (std::log10(4.8 * h / lv) + 1));
    return r3(0.27 * std::log10(cLv) + 0.43 * (h - to) / lv);
}

// Stops early with zero or problem set, leaving pe and r at 0, so callers should test ok() first.
// By exponent, layers of 200 and 100 give v = 2; with D = 0.103 the factor is 1.074 and pe =
// 107.4. Lв must be nonzero.
Result Compute(const Inputs& in)
{
    Result res;
    res.ro1 = r5(in.ro01 * in.k1);
    res.ro2 = r5(in.ro02 * in.k2);
    // Rounded quantities that a later step divides by.
    if (!(res.ro1 > 0 && res.ro2 > 0)) {
        res.zero = QStringLiteral("расчетное удельное сопротивление слоя грунта");
        return res;
    }
    if (!(in.s > 0)) {
        res.zero = QStringLiteral("значение площади горизонтальной сетки S");
        return res;
    }
    const double v = r3(res.ro1 / res.ro2);
    const double cLv = r3(in.c / in.lv);
    double pep2 = 0;
    if (in.table) {
        // The lookup takes its three arguments rounded to 3 decimals. If no cell fits, its
        // explanation is passed on in problem.
        const coef::Result c = coef::InterpolateHorSetVert(v, cLv, r3((in.h - in.to) / in.lv));
        if (!c.value) {
            res.problem = c.problem;
            return res;
        }
        pep2 = *c.value;
    } else {
        res.exponent = Exponent(v, in.h, in.to, in.lv, cLv);
        pep2 = std::pow(v, res.exponent);
    }
    res.pep2 = pep2;
    res.pe = r3(pep2 * res.ro2);
    res.r = gridvert::Resistance(res.pe, in.totn, in.s, in.lg, in.nv, in.lv, 3);
    return res;
}

// Solves 0.025 <= (H-To)/Lв <= 0.95 for H: To = 0.6 and Lв = 10 allow 0.85 to 10.1.
double LimitHByLv(const Values& v)
{
    return lowerTo(raiseTo(v.h, r3(v.to + 0.025 * v.lv)), r3(v.to + 0.95 * v.lv));
}

// The same condition solved for To, with the fixed range 0.5 to 0.8 applied last so that it wins.
// The layer condition may therefore still be broken afterwards, and Link follows with LimitLvByH
// to settle it.
double LimitToByH(const Values& v)
{
    double to = raiseTo(v.to, r3(v.h - 0.95 * v.lv));
    to = lowerTo(to, r3(v.h - 0.025 * v.lv));
    return lowerTo(raiseTo(to, 0.5), 0.8);
}

// From (Lв+To)/sqrt(A*B) <= 0.5: a 21 by 21 grid with Lв = 10 allows To up to 10.5 - 10 = 0.5.
double LimitToByTotn(const Values& v)
{
    const double to = lowerTo(v.to, r3(0.5 * std::sqrt(v.a * v.b) - v.lv));
    return lowerTo(raiseTo(to, 0.5), 0.8);
}

// The layer condition solved for Lв, then held within 5 to 20. H-To = 2.4 gives 2.526 to 96, so
// there the fixed range decides.
double LimitLvByH(const Values& v)
{
    double lv = raiseTo(v.lv, r3((v.h - v.to) / 0.95));
    lv = lowerTo(lv, r3((v.h - v.to) / 0.025));
    return lowerTo(raiseTo(lv, 5), 20);
}

double LimitLvByTotn(const Values& v)
{
    const double lv = lowerTo(v.lv, r3(0.5 * std::sqrt(v.a * v.b) - v.to));
    return lowerTo(raiseTo(lv, 5), 20);
}

// Keeps the spacing c between Lв and 4*Lв. A perimeter of 140 with 14 rods gives c = 10, so Lв may
// run from 2.5 to 10 before the fixed range of 5 to 20 is applied. nv must be nonzero.
double LimitLvBySpacing(const Values& v)
{
    double lv = raiseTo(v.lv, r3(2 * (v.a + v.b) / v.nv / 4));
    lv = lowerTo(lv, r5(2 * (v.a + v.b) / v.nv));
    return lowerTo(raiseTo(lv, 5), 20);
}

// The least area is ((Lв+To)/0.5)^2: for 10 and 0.6 it is 21.2^2 = 449.44, so with B = 10 side A
// is raised to 44.944. A larger side is left alone.
double LimitAByArea(const Values& v) { return raiseTo(v.a, r3(std::pow((v.lv + v.to) / 0.5, 2) / v.b)); }
double LimitBByArea(const Values& v) { return raiseTo(v.b, r3(std::pow((v.lv + v.to) / 0.5, 2) / v.a)); }

// The perimeter 2*(A+B) must lie between Nв*Lв and 4*Nв*Lв. With 14 rods of 10 m and B = 30, A
// runs from 40 to 250.
double LimitABySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.a, r3((v.nv * v.lv - 2 * v.b) / 2)), r3((4 * v.nv * v.lv - 2 * v.b) / 2));
}

double LimitBBySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.b, r3((v.nv * v.lv - 2 * v.a) / 2)), r3((4 * v.nv * v.lv - 2 * v.a) / 2));
}

// A cell is at most 30 m and Nb conductors make Nb - 1 cells, so Nb = 3 allows A up to 60.
double LimitAByConductors(const Values& v) { return lowerTo(v.a, 30 * (v.nb - 1)); }
double LimitBByConductors(const Values& v) { return lowerTo(v.b, 30 * (v.na - 1)); }

// Uses the automatic count, where the perimeter over the rods equals (A+B)/(Na+Nb-2). With A+B =
// 70, Lв = 10 and Nb = 5 the spacing allows at most 7-5+2 = 4, so 6 becomes 4. The cell rule and
// the minimum of 2 come last and win over the spacing.
double LimitNaBySpacing(const Values& v)
{
    double na = raiseTo(v.na, ceil3((v.a + v.b) / 4 / v.lv) - v.nb + 2);
    na = lowerTo(na, int3((v.a + v.b) / v.lv) - v.nb + 2);
    na = raiseTo(na, ceil3(v.b / 30) + 1);
    return raiseTo(na, 2);
}

// The counterpart for Nb, without the 30 m cell rule, which LimitNbByCell applies.
double LimitNbBySpacing(const Values& v)
{
    double nb = raiseTo(v.nb, ceil3((v.a + v.b) / 4 / v.lv - v.na + 2));
    nb = lowerTo(nb, int3((v.a + v.b) / v.lv - v.na + 2));
    return raiseTo(nb, 2);
}

// B = 70 needs ceil(2.333) = 3 cells, hence 4 conductors.
double LimitNaByCell(const Values& v) { return raiseTo(raiseTo(v.na, ceil3(v.b / 30) + 1), 2); }
double LimitNbByCell(const Values& v) { return raiseTo(raiseTo(v.nb, ceil3(v.a / 30) + 1), 2); }

// A perimeter of 140 and Lв = 10 allow 4 to 14 rods: 3.5 is rounded up and 14 is kept.
double LimitNvBySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.nv, ceil3(2 * (v.a + v.b) / v.lv / 4)), int3(2 * (v.a + v.b) / v.lv));
}

// The order inside each case matters, because every step reads what earlier steps have moved. For
// H = 0.7, To = 0.6 and Lв = 10, To first drops to 0.5, and then Lв drops to 0.2/0.025 = 8, which
// brings the ratio to exactly 0.025. With the automatic count Nв is not adjusted here.
Values Link(Input changed, Values v, bool automaticCount)
{
    switch (changed) {
    case Input::H:
        v.to = r3(LimitToByH(v));
        v.lv = r3(LimitLvByH(v));
        break;
    case Input::To:
        v.h = LimitHByLv(v);
        v.a = LimitAByArea(v);
        v.b = LimitBByArea(v);
        v.lv = LimitLvByH(v);
        v.lv = LimitLvByTotn(v);
        break;
    case Input::A:
    case Input::B:
        v.to = LimitToByTotn(v);
        // The side the user changed keeps its value and the other one gives way, first to the area
        // and then to the spacing.
        if (changed == Input::A) {
            v.b = LimitBByArea(v);
            v.b = LimitBBySpacing(v);
        } else {
            v.a = LimitAByArea(v);
            v.a = LimitABySpacing(v);
        }
        v.na = LimitNaByCell(v);
        v.na = LimitNaBySpacing(v);
        if (changed == Input::A) v.nb = LimitNbByCell(v);
        v.nb = LimitNbBySpacing(v);
        v.lv = LimitLvBySpacing(v);
        v.lv = LimitLvByTotn(v);
        if (!automaticCount) v.nv = LimitNvBySpacing(v);
        break;
    case Input::Lv:
        v.h = LimitHByLv(v);
        v.to = LimitToByH(v);
        v.to = LimitToByTotn(v);
        v.a = LimitAByArea(v);
        v.a = LimitABySpacing(v);
        v.b = LimitBByArea(v);
        v.b = LimitBBySpacing(v);
        v.na = LimitNaBySpacing(v);
        v.nb = LimitNbBySpacing(v);
        if (!automaticCount) v.nv = LimitNvBySpacing(v);
        break;
    case Input::Na:
        v.b = LimitBByConductors(v);
        v.nb = LimitNbBySpacing(v);
        break;
    case Input::Nb:
        v.a = LimitAByConductors(v);
        v.na = LimitNaBySpacing(v);
        break;
    // Sides follow the rod length. For 40 rods on 40 by 30, c = 3.5 pulls Lв down but the fixed
    // range holds it at 5; A then grows to (200-60)/2 = 70 and B can stay at 30.
    case Input::Nv:
        v.lv = LimitLvBySpacing(v);
        v.a = r3(LimitABySpacing(v));
        v.b = r3(LimitBBySpacing(v));
        break;
    }
    return v;
}


namespace {

QString set6Interval(double lo, double hi, const QString& symbol, const QString& tail, int compareDecimals = 5)
{
    // Crossed bounds mean no value fits. They are compared at compareDecimals, so a difference
    // below that precision still prints as an interval.
    if (num::round(hi, compareDecimals) < num::round(lo, compareDecimals)) return QStringLiteral("?");
    return u'(' + g(r5(lo)) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + g(r5(hi)) + tail;
}

}  // namespace

namespace {

// The bounds of one input the checks take for the others as they stand: from the bounds of the
// method's conditions unrounded, the last values of `decimals` decimals GeometryTaken takes.
struct Set6Span {
    double lo = 0, hi = 0;
};
Set6Span set6Span(const Values& v, bool automaticCount, double Values::*input, double lo, double hi, int decimals = 5)
{
    // Each candidate goes through the real check with the other inputs unchanged, so a hint can't
    // promise a value that the check would refuse.
    const auto takes = [&](double x) {
        Values w = v;
        w.*input = x;
        return GeometryTaken(w, automaticCount);
    };
    // The present value is offered as a known accepted point just when the whole geometry passes.
    const std::optional<double> taken = GeometryTaken(v, automaticCount) ? std::optional<double>(v.*input) : std::nullopt;
    const rangehint::Span r = rangehint::takenSpan(lo, hi, decimals, takes, taken);
    return {r.lo, r.hi};
}

}  // namespace

QString RangeH(const Values& v, bool automaticCount)
{
    const Set6Span h = set6Span(v, automaticCount, &Values::h, v.to + 0.025 * v.lv, v.to + 0.95 * v.lv);
    return u'(' + g(h.lo) + QStringLiteral("<=H<=") + g(h.hi) + QStringLiteral(" )");
}

// Both estimates are held within 0.5 to 0.8 before the search, and the ends are compared at 3
// decimals.
QString RangeTo(const Values& v, bool automaticCount)
{
    const double lo = lowerTo(raiseTo(v.h - 0.95 * v.lv, 0.5), 0.8);
    double hi = lowerTo(0.5 * std::sqrt(v.a * v.b) - v.lv, v.h - 0.025 * v.lv);
    hi = lowerTo(raiseTo(hi, 0.5), 0.8);
    const Set6Span to = set6Span(v, automaticCount, &Values::to, lo, hi);
    return set6Interval(to.lo, to.hi, QStringLiteral("To"), QStringLiteral(")"), 3);
}

QString RangeLv(const Values& v, bool automaticCount)
{
    double lo = raiseTo(5, (v.h - v.to) / 0.95);
    double hi = lowerTo(lowerTo(20, 0.5 * std::sqrt(v.a * v.b) - v.to), (v.h - v.to) / 0.025);
    // Spacing bounds join in when there is a rod count, which also avoids dividing by zero. For 40
    // by 30 with H = 3, To = 0.6 and 14 rods, the estimate runs from 5 to 10, the upper end set by
    // c.
    if (v.nv > 0) {
        lo = raiseTo(lo, 2 * (v.a + v.b) / v.nv / 4);
        hi = lowerTo(hi, 2 * (v.a + v.b) / v.nv);
    }
    const Set6Span lv = set6Span(v, automaticCount, &Values::lv, lo, hi);
    return set6Interval(lv.lo, lv.hi, QStringLiteral("Lв"), QStringLiteral(" )"));
}

// S is worked out to 3 decimals, and Тотн from it checked to 4.
QString RangeS(double lv, double to)
{
    // Starts from the exact least area and looks for the smallest 3-decimal S that passes; x > 0
    // is tested first because x is under a root in a divisor.
    const double s = rangehint::leastTaken(std::pow((lv + to) / 0.5, 2), 3,
                                           [&](double x) { return x > 0 && le4(num::round((lv + to) / std::sqrt(x), 4), 0.5); });
    return QStringLiteral("(S>=") + g(s) + u')';
}

namespace {

// A side of the grid: `side` A (its cells divided by Nb) or B, `other` the other side.
QString set6SideRange(const Values& v, bool automaticCount, double Values::*side, double other, double count,
                      const QString& symbol)
{
    double lo = std::pow((v.lv + v.to) / 0.5, 2) / other;
    double hi = 30 * (count - 1);
    if (v.nv > 0) {
        lo = raiseTo(lo, (v.nv * v.lv - 2 * other) / 2);
        hi = lowerTo((4 * v.nv * v.lv - 2 * other) / 2, hi);
    }
    const Set6Span x = set6Span(v, automaticCount, side, lo, hi);
    return set6Interval(x.lo, x.hi, symbol, QStringLiteral(")"));
}

}  // namespace

QString RangeA(const Values& v, bool automaticCount)
{
    return set6SideRange(v, automaticCount, &Values::a, v.b, v.nb, QStringLiteral("A"));
}

QString RangeB(const Values& v, bool automaticCount)
{
    return set6SideRange(v, automaticCount, &Values::b, v.a, v.na, QStringLiteral("B"));
}

namespace {

// The count of conductors along one side: `count` Na (the cells of B) or Nb, `across` the side
// its cells divide, `other` the other count; the upper bound only with the automatic count.
QString set6CountRange(const Values& v, bool automaticCount, double Values::*count, double across, double other,
                       const QString& symbol)
{
    double lo = ceil3(across / 30) + 1;
    lo = raiseTo(lo, ceil3((v.a + v.b) / 4 / v.lv) - other + 2);
    lo = raiseTo(lo, 2);
    // An electrode of next to no length asks for more conductors than any number holds.
    if (!std::isfinite(lo)) return QStringLiteral("?");
    const double hiEstimate = std::trunc(r5((v.a + v.b) / v.lv)) - other + 2;
    // Without the automatic count the upper end isn't printed, so the lower estimate is passed for
    // both ends. The 0 decimals keep the search on whole conductors.
    const Set6Span n = set6Span(v, automaticCount, count, lo, automaticCount ? hiEstimate : lo, 0);
    if (!automaticCount) return u'(' + symbol + QStringLiteral(">=") + g(n.lo) + u')';
    if (n.lo > n.hi) return QStringLiteral("?");
    return u'(' + g(n.lo) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + g(n.hi) + u')';
}

}  // namespace

QString RangeNa(const Values& v, bool automaticCount)
{
    return set6CountRange(v, automaticCount, &Values::na, v.b, v.nb, QStringLiteral("Na"));
}

QString RangeNb(const Values& v, bool automaticCount)
{
    return set6CountRange(v, automaticCount, &Values::nb, v.a, v.na, QStringLiteral("Nb"));
}

QString RangeNv(const Values& v)
{
    const double lo = std::ceil(r5(2 * (v.a + v.b) / v.lv / 4)), hi = std::trunc(r5(2 * (v.a + v.b) / v.lv));
    if (!std::isfinite(lo) || lo > hi) return QStringLiteral("?");
    // The automatic count is switched off here, because GeometryTaken would otherwise replace each
    // candidate Nв with the count from Na and Nb.
    const Set6Span nv = set6Span(v, false, &Values::nv, lo, hi, 0);
    if (nv.lo > nv.hi) return QStringLiteral("?");
    return u'(' + g(nv.lo) + QStringLiteral("<=Nв<=") + g(nv.hi) + QStringLiteral(" )");
}

}  // namespace set6
