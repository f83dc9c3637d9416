/*
 * Calculates the resistance of a grid with vertical electrodes in two-layer soil and tells whether
 * inputs keep the limits of the method. The design resistivities give the ratio x, which picks the
 * formula of Q and the coefficients; these give B1, B2 and the resistance. The refusal text, the
 * yes/no test and the range hints share QBounds and ParameterQ. RangeLabels turns the same limits
 * round, solving them for one field while the others stand.
 */
#include "SlKomb2Calc.h"

#include "NumText.h"
#include "RangeHint.h"

#include <algorithm>
#include <cmath>

namespace slkomb2 {

// x = 2 still belongs to the first range and 2.001 to the second, whose lower bound is ten times
// smaller. A not-a-number x fails the comparisons and gives nullopt.
std::optional<QRange> QBounds(double x)
{
    if (x >= 0.5 && x <= 2) return QRange{0.5, 40};
    if (x > 2 && x <= 10) return QRange{0.05, 40};
    return std::nullopt;
}

double ParameterQ(double x, double h, double t, double s, double l, double lv, double a)
{
    // With Lв = 5, L = 400, a = 5 and S = 400 this is 5*400/(5*20) = 20.
    if (x >= 0.5 && x <= 2) return num::roundVisible(lv * l / (a * std::sqrt(s)), 3);
    // T+Lв-H is the electrode length below the upper layer, for example 0.5+5-3.5 = 2. Within the
    // limits it stays positive: at least 0.4+5-5 = 0.4.
    if (x > 2 && x <= 10) return num::roundVisible((t + lv - h) * l / (a * std::sqrt(s)), 3);
    return 0;
}

Result Calculate(const Inputs& in)
{
    Result r;
    r.ro1 = num::roundVisible(in.k1 * in.ro01, 5);
    r.ro2 = num::roundVisible(in.k2 * in.ro02, 5);
    // x is rounded before it picks a range, so 2.0004 becomes 2 and takes the first formula of Q.
    r.x = num::round(r.ro1 / r.ro2, 3);
    r.q = ParameterQ(r.x, in.h, in.t, in.s, in.l, in.lv, in.a);
    if (r.x <= 1) {
        r.c1 = 0.52, r.e1 = 0.153 + 0.0467 * in.h, r.c2 = 0.149, r.e2 = 0.476 + 0.0415 * in.h;
    } else if (r.x <= 2) {
        r.c1 = 0.52, r.e1 = 0.239 + 0.0693 * in.h, r.c2 = 0.149, r.e2 = 0.338 + 0.0425 * in.h;
    } else {
        r.c1 = 0.575 - 0.015 * in.h, r.e1 = 0.231 + 0.0225 * in.h;
        r.c2 = 0.176 - 0.015 * in.h, r.e2 = 0.2545 + 0.0575 * in.h;
    }
    // At x = 1 both powers are 1, so B1 = 0.52 and B2 = 0.149; with Q = 20, S = 400 and ρ2 = 100
    // the result is 52/(20*20^0.149), about 1.664. Q has to be above 0, since its power is in the
    // divisor.
    r.b1 = r.c1 * std::pow(r.x, r.e1);
    r.b2 = r.c2 * std::pow(r.x, r.e2);
    r.r = num::round(r.ro2 * r.b1 / (std::sqrt(in.s) * std::pow(r.q, r.b2)), 3);
    return r;
}

Quoted QuotedValues(double x, double h, double t, double s, double l, double lv, double a)
{
    Quoted v;
    // The coefficients repeat those of Calculate and have to change together with them, or the
    // quoted numbers no longer lead to the result.
    if (x >= 0.5 && x <= 1) {
        v = {1, 0, 0.52, 0.153 + 0.0467 * h, 0.149, 0.476 + 0.0415 * h};
    } else if (x > 1 && x <= 2) {
        v = {2, 0, 0.52, 0.239 + 0.0693 * h, 0.149, 0.338 + 0.0425 * h};
    } else if (x > 2 && x <= 10) {
        v = {3, 0, 0.575 - 0.015 * h, 0.231 + 0.0225 * h, 0.176 - 0.015 * h, 0.2545 + 0.0575 * h};
    } else {
        return v;
    }
    v.q = ParameterQ(x, h, t, s, l, lv, a);
    v.b1 = v.c1 * std::pow(x, v.e1);
    v.b2 = v.c2 * std::pow(x, v.e2);
    return v;
}

QString ConditionsRefusal(const Inputs& in)
{
    // The first limit broken gives the text. The order also guards the arithmetic: S and Lв are
    // held to at least 400 and 5 before √S and a/Lв are taken.
    const double x = num::round(in.ro01 * in.k1 / (in.ro02 * in.k2), 3);
    if (x < 0.5 || x > 10)
        return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах "
                              "от 0,5 до 10.");
    if (in.h < 1 || in.h > 5)
        return QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м.");
    if (!(in.t >= 0.4 && in.t <= 0.8))
        return QStringLiteral("Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,4 до 0,8 м.");
    if (in.s < 400 || in.s > 10000)
        return QStringLiteral("Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до 10000 м2.");
    if (in.lv < 5 || in.lv > 20) return QStringLiteral("Ошибка. Длина вертикального электрода должна быть в пределах от 5 до 20 м.");
    // Compared after rounding, so 0.4996 becomes 0.5 and passes.
    const double aLv = num::round(in.a / in.lv, 3);
    if (aLv < 0.5 || aLv > 4)
        return QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к их длине должно быть в "
                              "пределах от 0,5 до 4.");
    const double lRoot = num::round(in.l / std::sqrt(in.s), 3);
    if (lRoot < 4 || lRoot > 40)
        return QStringLiteral("Ошибка. Отношение общей длины горизонтальных элементов заземлителя к корню квадратному из его "
                              "площади должно быть в пределах от 4 до 40.");
    const auto q = QBounds(x);
    // A not-a-number x slips past the comparisons above but has no Q bounds. The empty text is
    // then no acceptance: FitCompute reports such a step as violated.
    if (!q) return QString();
    const double qv = ParameterQ(x, in.h, in.t, in.s, in.l, in.lv, in.a);
    if (qv < q->lo || qv > q->hi)
        return QStringLiteral("Ошибка. Обобщенный параметр должен быть в пределах от ") + num::general(q->lo) +
               QStringLiteral(" до ") + num::general(q->hi) + u'.';
    return QString();
}

bool WithinConditions(const Inputs& in)
{
    const double x = num::round(in.ro01 * in.k1 / (in.ro02 * in.k2), 3);
    const double aLv = num::round(in.a / in.lv, 3), lRoot = num::round(in.l / std::sqrt(in.s), 3);
    const auto q = QBounds(x);
    if (!q) return false;
    const double qv = ParameterQ(x, in.h, in.t, in.s, in.l, in.lv, in.a);
    return in.h >= 1 && in.h <= 5 && in.t >= 0.4 && in.t <= 0.8 && in.s >= 400 && in.s <= 10000 && in.lv >= 5
           && in.lv <= 20 && aLv >= 0.5 && aLv <= 4 && lRoot >= 4 && lRoot <= 40 && qv >= q->lo && qv <= q->hi;
}

namespace {

double slkomb2Round(double v) { return num::round(v, 3); }

// Replaces lo when the Q bound is larger and hi when it is smaller.
void slkomb2Narrow(RangeLabels::Bounds& b, double lo, double hi)
{
    // The result is the overlap of both intervals; where they do not meet, lo is left above hi.
    lo = slkomb2Round(lo), hi = slkomb2Round(hi);
    if (lo > b.lo) b.lo = lo;
    if (hi < b.hi) b.hi = hi;
}

void slkomb2Clamp(RangeLabels::Bounds& b, double lo, double hi)
{
    b.lo = std::clamp(b.lo, lo, hi);
    b.hi = std::clamp(b.hi, lo, hi);
}

// The limits a hint's field takes part in: a/Lв, L/√S and Q, each rounded as the check reads it.
enum : unsigned { UseALv = 1, UseLRoot = 2, UseQ = 4 };

// Whether the limits `which` hold, those the fields given allow to ask.
bool slkomb2Holds(const RangeLabels::Fields& f, unsigned which)
{
    // A limit whose fields are not all given counts as held, so a half-filled form still gets
    // hints.
    if ((which & UseALv) && f.a && f.lv) {
        const double aLv = num::round(*f.a / *f.lv, 3);
        if (aLv < 0.5 || aLv > 4) return false;
    }
    if ((which & UseLRoot) && f.l && f.s) {
        const double lRoot = num::round(*f.l / std::sqrt(*f.s), 3);
        if (lRoot < 4 || lRoot > 40) return false;
    }
    if ((which & UseQ) && f.x && f.t && f.h && f.s && f.l && f.lv && f.a && f.q)
        if (const auto q = QBounds(*f.x)) {
            const double qv = ParameterQ(*f.x, *f.h, *f.t, *f.s, *f.l, *f.lv, *f.a);
            if (qv < q->lo || qv > q->hi) return false;
        }
    return true;
}

// The bounds of the limits unrounded made the last values of 3 decimals the limits take.
void slkomb2Taken(RangeLabels::Bounds& b, const RangeLabels::Fields& f, std::optional<double> RangeLabels::Fields::*field,
                  unsigned which)
{
    // The trial value replaces one field of a copy through the member pointer, so one test serves
    // all six labels.
    const auto takes = [&](double x) {
        RangeLabels::Fields g = f;
        g.*field = x;
        return slkomb2Holds(g, which);
    };
    const std::optional<double> own = f.*field && slkomb2Holds(f, which) ? f.*field : std::nullopt;
    const rangehint::Span r = rangehint::takenSpan(b.lo, b.hi, 3, takes, own);
    b.lo = r.lo;
    b.hi = r.hi;
}

}  // namespace

QString RangeLabels::caption(const Bounds& b, const QString& middle)
{
    if (b.lo > b.hi || !std::isfinite(b.lo) || !std::isfinite(b.hi)) return QStringLiteral("?");
    return u'(' + num::computed(b.lo) + middle + num::computed(b.hi) + u')';
}

void RangeLabels::update(const Fields& f)
{
    updateH(f);
    updateT(f);
    updateS(f);
    updateL(f);
    updateLv(f);
    updateA(f);
}

void RangeLabels::updateA(const Fields& f)
{
    // Without Lв the earlier bounds stay. Lв = 5 gives 2.5..20. As a is a divisor in Q, the upper
    // bound of Q gives the lower bound of a.
    if (f.lv) a = {slkomb2Round(0.5 * *f.lv), slkomb2Round(4 * *f.lv)};
    if (f.x && f.t && f.h && f.lv && f.l && f.s && f.q)
        if (const auto q = QBounds(*f.x)) {
            const double root = std::sqrt(*f.s);
            const double depth = *f.x <= 2 ? *f.lv : *f.t + *f.lv - *f.h;
            slkomb2Narrow(a, depth * *f.l / (q->hi * root), depth * *f.l / (q->lo * root));
        }
    if (f.lv) slkomb2Taken(a, f, &Fields::a, UseALv | UseQ);
}

void RangeLabels::updateLv(const Fields& f)
{
    if (f.a) lv = {slkomb2Round(*f.a / 4), slkomb2Round(2 * *f.a)};
    if (f.x && f.t && f.h && f.l && f.s && f.a && f.q) {
        if (const auto q = QBounds(*f.x)) {
            const double base = *f.a * std::sqrt(*f.s) / *f.l;
            // For x > 2, solving the formula of Q for Lв moves H-T to the other side.
            const double shift = *f.x <= 2 ? 0 : -*f.t + *f.h;
            slkomb2Narrow(lv, q->lo * base + shift, q->hi * base + shift);
        }
    }
    if (f.a) slkomb2Taken(lv, f, &Fields::lv, UseALv | UseQ);
    // Clamped last: a = 5 gives 1.25..10 by the ratio, of which 5..10 is left.
    slkomb2Clamp(lv, 5, 20);
}

void RangeLabels::updateL(const Fields& f)
{
    // S = 400 has the root 20 and gives 80..800.
    if (f.s) l = {slkomb2Round(4 * std::sqrt(*f.s)), slkomb2Round(40 * std::sqrt(*f.s))};
    if (f.x && f.t && f.h && f.lv && f.s && f.a && f.q)
        if (const auto q = QBounds(*f.x)) {
            const double depth = *f.x <= 2 ? *f.lv : *f.t + *f.lv - *f.h;
            const double base = *f.a * std::sqrt(*f.s) / depth;
            slkomb2Narrow(l, q->lo * base, q->hi * base);
        }
    if (f.s) slkomb2Taken(l, f, &Fields::l, UseLRoot | UseQ);
}

void RangeLabels::updateS(const Fields& f)
{
    // L = 400 gives 10² = 100 up to 100² = 10000; the clamp at the end lifts the lower bound to
    // 400.
    if (f.l) s = {slkomb2Round(std::pow(*f.l / 40, 2)), slkomb2Round(std::pow(*f.l / 4, 2))};
    if (f.x && f.t && f.h && f.l && f.lv && f.a && f.q) {
        if (const auto q = QBounds(*f.x)) {
            const double depth = *f.x <= 2 ? *f.lv : *f.t + *f.lv - *f.h;
            slkomb2Narrow(s, std::pow(depth * *f.l / (q->hi * *f.a), 2), std::pow(depth * *f.l / (q->lo * *f.a), 2));
        }
    }
    if (f.l) slkomb2Taken(s, f, &Fields::s, UseLRoot | UseQ);
    slkomb2Clamp(s, 400, 10000);
}

void RangeLabels::updateH(const Fields& f)
{
    // H enters Q only for x > 2, so otherwise the plain 1..5 is shown and nothing is kept from the
    // last update. The 40 and 0.05 below repeat QBounds for that range.
    h = {1, 5};
    if (f.x && f.t && f.s && f.l && f.lv && f.a && f.q && *f.x > 2 && *f.x <= 10) {
        const double base = *f.a * std::sqrt(*f.s) / *f.l;
        // Q falls as H grows, so 40 gives the lower bound. T = 0.5, Lв = 5 and base = 0.25 give
        // -4.5 and about 5.49, clamped to 1 and 5.
        h = {slkomb2Round(*f.t + *f.lv - 40 * base), slkomb2Round(*f.t + *f.lv - 0.05 * base)};
        slkomb2Taken(h, f, &Fields::h, UseQ);
    }
    slkomb2Clamp(h, 1, 5);
}

void RangeLabels::updateT(const Fields& f)
{
    t = {0.4, 0.8};
    if (f.x && f.h && f.s && f.l && f.lv && f.a && f.q && *f.x > 2 && *f.x <= 10) {
        const double base = *f.a * std::sqrt(*f.s) / *f.l;
        // Q grows with T, so here 0.05 gives the lower bound, the reverse of updateH.
        t = {slkomb2Round(0.05 * base - *f.lv + *f.h), slkomb2Round(40 * base - *f.lv + *f.h)};
        slkomb2Taken(t, f, &Fields::t, UseQ);
    }
    slkomb2Clamp(t, 0.4, 0.8);
}

}  // namespace slkomb2
