/*
 * Computes the resistance of the comb, tests a set of inputs against the limits of the method and
 * works out the ranges shown beside the fields. Calculate and QuotedValues fill their results
 * through the same greben2Elements, so both round at the same steps. LimitProblem and the range
 * functions likewise share greben2Holds, which keeps a hint and the check from disagreeing on a
 * bound. Calculate does not test the limits itself; a caller asks LimitProblem for that.
 */
#include "Greben2Calc.h"

#include "GorizCalc.h"
#include "NumText.h"
#include "RangeHint.h"
#include "TwoLayerRodCalc.h"

#include <algorithm>
#include <cmath>

namespace greben2 {

namespace {

QString greben2Caption(double lo, double hi, const QString& middle)
{
    // Negating lo <= hi also catches NaN, so an empty or undefined range shows "?".
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return QStringLiteral("?");
    return u'(' + num::general(lo) + middle + num::general(hi) + u')';
}

double greben2Clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

double r2(double v) { return num::round(v, 2); }

// The rod's and the element's ρэ and resistance to 2 decimals, their conductances whole; false
// with the problem when a lookup has no cell or a resistance rounds to 0 (no conductance).
template <class Values>
bool greben2Elements(Values& v, QString& problem, bool& zero, double ro1, double ro2, double ratio, double h, double t,
                     double lv, double lg, double dv, double dg, const PeP2Lookup& lookup)
{
    // Values is Result or Quoted, filled through the field names they share. Rounded values feed
    // the next step: Rв is taken from the rounded ρэ, and Gв from the rounded Rв.
    const twolayerrod::RodSplit split = twolayerrod::RoundedSplit(h, t, lv);
    v.peV = r2(twolayerrod::RodResistivity(split, lv, ro1, ro2));
    v.rv = r2(twolayerrod::RodResistance(v.peV, lv, t, dv));
    const auto zeroOf = [&](const char* what) {
        problem = QString::fromUtf8(what);
        zero = true;
        return false;
    };
    // A resistance below 0.005 has become 0 by now and its conductance would be a division by
    // zero. The negated test stops NaN as well.
    if (!(v.rv > 0)) return zeroOf("сопротивление вертикального электрода");
    v.gv = twolayerrod::Conductance(v.rv);
    // When the lookup fails the rod's values are already in v, while kt keeps its -1 and the other
    // element values their 0.
    const coef::Result kt = lookup(lg, h, ratio, t);
    if (!kt.value) {
        problem = kt.problem;
        return false;
    }
    v.kt = *kt.value;
    v.peG = r2(v.kt * ro2);
    v.rg = r2(twolayerrod::ElementResistance(v.peG, lg, t, dg));
    if (!(v.rg > 0)) return zeroOf("сопротивление горизонтального элемента");
    v.gg = twolayerrod::Conductance(v.rg);
    return true;
}

}  // namespace

PeP2Lookup tableLookup()
{
    return [](double lg, double h, double ratio, double t) { return goriz2::InterpolatePeP2(lg, h, ratio, t); };
}

Result Calculate(const Inputs& in, const PeP2Lookup& lookup)
{
    Result r;
    r.ro1 = num::roundVisible(in.ro01 * in.k1, 5);
    r.ro2 = num::roundVisible(in.ro02 * in.k2, 5);
    // The ratio comes from the rounded resistivities: 100·1.3 = 130 over 50·1.2 = 60 gives 2.167,
    // and this value serves the table lookup, B1 and B2.
    r.ratio = ShownRatio(r.ro1, r.ro2);
    const twolayerrod::RodSplit split = twolayerrod::RoundedSplit(in.h, in.t, in.lv);
    r.l1 = split.l1;
    r.l2 = split.l2;
    // m rods leave m − 1 gaps: 5 rods at 3 m make an element of 12 m.
    r.lg = num::round((in.m - 1) * in.a, 2);
    if (!greben2Elements(r, r.problem, r.zero, r.ro1, r.ro2, r.ratio, in.h, in.t, in.lv, r.lg, in.dv, in.dg, lookup))
        return r;
    // At equal resistivities both powers are 1, so B1 = 0.88 and B2 = 0.242; with 4 rods Kи =
    // 0.88/4^0.242 = 0.629.
    r.b1 = 0.88 * std::pow(r.ratio, 0.0645);
    r.b2 = 0.242 * std::pow(r.ratio, -0.083);
    r.ki = num::round(r.b1 / std::pow(in.m, r.b2), 3);
    // The rods and the element conduct in parallel, and Kи reduces their sum. With Kи 0.629, 4
    // rods of 0.05 and an element of 0.1 the sum is 0.3 and R = 1/0.1887 = 5.299.
    r.r = num::round(1 / (r.ki * (in.m * r.gv + r.gg)), 3);
    return r;
}

double ShownLength(double m, double a) { return num::roundVisible((m - 1) * a, 3); }

double ShownRatio(double ro1, double ro2) { return num::roundVisible(ro1 / ro2, 3); }

namespace {

// Each limit of the method by its place in LimitProblem's order.
bool greben2Holds(const Limits& l, int which)
{
    // The case numbers are also the indices of the messages and the places returned through
    // `which`, so all three must change together. Strict bounds such as 0.49999 leave a small
    // margin for binary error at the limit itself.
    switch (which) {
    case 0: return l.lg >= 5 && l.lg <= 200;
    case 1: return l.ratio >= 0.5 && l.ratio <= 20;
    case 2: return l.h >= 1 && l.h <= 5;
    case 3: return l.t > 0.49999 && l.t < 0.80001;
    case 4: return l.m >= 2 && l.m <= 14;
    case 5: return l.aLv > 0.49999 && l.aLv <= 2;
    case 6: return l.tLv > 0.04999 && l.tLv < 0.10001;
    default: return l.hLv > 0.09999 && l.hLv <= 1;
    }
}

}  // namespace

QString LimitProblem(const Limits& l, int* which)
{
    static const QString messages[] = {
        QStringLiteral("Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м."),
        QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть "
                       "в пределах от 0,5 до 20."),
        QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м."),
        QStringLiteral("Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,5 до 0,8 м."),
        QStringLiteral("Ошибка. Количество вертикальных электродов должно быть в пределах от 2 до 14 шт."),
        QStringLiteral("Ошибка. Отношение расстояния между вертикальными электродами к их длине a/Lв должно быть "
                       "в пределах от 0,5 до 2."),
        QStringLiteral("Ошибка. Отношение глубины заложения заземлителя к длине вертикальных электродов Т/Lв "
                       "должно быть в пределах от 0,05 до 0,1."),
        QStringLiteral("Ошибка. Отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов "
                       "H/Lв должно быть в пределах от 0,1 до 1.")};
    // Stops at the first broken limit; `which` is left untouched when all eight hold.
    for (int i = 0; i < 8; ++i)
        if (!greben2Holds(l, i)) {
            if (which) *which = i;
            return messages[i];
        }
    return QString();
}

Limits LimitsOf(const Inputs& in)
{
    Limits l;
    l.lg = ShownLength(in.m, in.a);
    l.ratio = num::round(in.ro01 * in.k1 / in.ro02 / in.k2, 3);
    l.h = in.h;
    l.t = in.t;
    l.m = int(std::lround(in.m));
    l.aLv = num::round(in.a / in.lv, 3);
    // T/Lв keeps 4 decimals and the other two length ratios 3. greben2Takes must round alike, or a
    // hint could offer a value that the check refuses.
    l.tLv = num::round(in.t / in.lv, 4);
    l.hLv = num::round(in.h / in.lv, 3);
    return l;
}

namespace {

// The fields of the range hints, as bits: the limits each one takes part in.
enum : unsigned { FieldH = 1, FieldT = 2, FieldLv = 4, FieldA = 8, FieldM = 16 };

// Whether the limits that concern `field` hold for the fields given, read as the check reads
// them (Lг and the ratios rounded); a limit of a field not given is not asked.
bool greben2Takes(const RangeFields& f, unsigned field)
{
    Limits l;
    // True when the limit does not involve the field or its inputs are missing, so the zeros left
    // in l are not tested. Limit 1, the resistivity ratio, is not asked at all because no field
    // here enters it.
    const auto asked = [&](unsigned fields, bool given, int which) {
        return !(fields & field) || !given || greben2Holds(l, which);
    };
    if (f.m && f.a) l.lg = ShownLength(*f.m, *f.a);
    if (f.h) l.h = *f.h;
    if (f.t) l.t = *f.t;
    if (f.m) l.m = *f.m;
    if (f.a && f.lv) l.aLv = num::round(*f.a / *f.lv, 3);
    if (f.t && f.lv) l.tLv = num::round(*f.t / *f.lv, 4);
    if (f.h && f.lv) l.hLv = num::round(*f.h / *f.lv, 3);
    return asked(FieldM | FieldA, f.m && f.a, 0) && asked(FieldH, bool(f.h), 2) && asked(FieldT, bool(f.t), 3)
           && asked(FieldM, bool(f.m), 4) && asked(FieldA | FieldLv, f.a && f.lv, 5) && asked(FieldT | FieldLv, f.t && f.lv, 6)
           && asked(FieldH | FieldLv, f.h && f.lv, 7);
}

// The range of one length from the bounds of the limits unrounded: the last values of 3 decimals
// the limits take for the other fields (the field's own value, where they take it, within).
QString greben2Span(RangeFields f, std::optional<double> RangeFields::*length, unsigned field, double lo, double hi,
                    const QString& middle)
{
    // Tries x in the chosen field while the others keep their values; the pointer to member lets
    // one function serve H, T, Lв and a.
    const auto takes = [&](double x) {
        RangeFields g = f;
        g.*length = x;
        return greben2Takes(g, field);
    };
    const std::optional<double> own = f.*length && greben2Takes(f, field) ? f.*length : std::nullopt;
    const rangehint::Span r = rangehint::takenSpan(lo, hi, 3, takes, own);
    return greben2Caption(r.lo, r.hi, middle);
}

}  // namespace

QString RangeH(const RangeFields& f)
{
    // H/Lв from 0.1 to 1 bounds H by the rod length, then the absolute 1 to 5 m cuts it: a rod of
    // 3 m gives 0.3 to 3, clamped to 1 to 3.
    double lo = 1, hi = 5;
    if (f.lv) {
        lo = 0.1 * *f.lv;
        hi = *f.lv;
    }
    return greben2Span(f, &RangeFields::h, FieldH, greben2Clamp(lo, 1, 5), greben2Clamp(hi, 1, 5), QStringLiteral("<=H<="));
}

QString RangeT(const RangeFields& f)
{
    // T/Lв from 0.05 to 0.1 works the same way: a rod of 6 m gives 0.3 to 0.6, clamped to 0.5 to
    // 0.6.
    double lo = 0.5, hi = 0.8;
    if (f.lv) {
        lo = 0.05 * *f.lv;
        hi = 0.1 * *f.lv;
    }
    return greben2Span(f, &RangeFields::t, FieldT, greben2Clamp(lo, 0.5, 0.8), greben2Clamp(hi, 0.5, 0.8),
                       QStringLiteral("<=T<="));
}

// The spacing gives the bounds; the depth and the thickness only narrow them, so without a
// spacing the label stays empty.
QString RangeLv(const RangeFields& f)
{
    if (!f.a) return QString();
    // Lв is the divisor, so the upper limit of a ratio gives the lower bound of the length.
    // Spacing 4 allows 2 to 8; a depth of 0.6 asks for 6 to 12, which leaves 6 to 8.
    double lo = *f.a / 2, hi = *f.a / 0.5;
    if (f.t) {
        lo = std::max(lo, *f.t / 0.1);
        hi = std::min(hi, *f.t / 0.05);
    }
    if (f.h) {
        lo = std::max(lo, *f.h);
        hi = std::min(hi, *f.h / 0.1);
    }
    return greben2Span(f, &RangeFields::lv, FieldLv, lo, hi, QStringLiteral("<=Lв<="));
}

// One rod has no element to bound: "?".
QString RangeA(const RangeFields& f)
{
    if (!f.lv || !f.m) return QString();
    if (*f.m < 2) return QStringLiteral("?");
    // Two limits meet here, a/Lв and the element length (m − 1)·a of 5 to 200 m. With Lв 5 and 2
    // rods the spacing runs from max(2.5, 5) = 5 to min(10, 200) = 10. The return above keeps m −
    // 1 from being zero.
    const double lo = std::max(0.5 * *f.lv, 5.0 / (*f.m - 1));
    const double hi = std::min(2 * *f.lv, 200.0 / (*f.m - 1));
    return greben2Span(f, &RangeFields::a, FieldA, lo, hi, QStringLiteral("<=a<="));
}

QString RangeM(const RangeFields& f)
{
    if (!f.a) return QString();
    // The element length solved for whole m: spacing 3 gives ceil(2.67) = 3 rods at least, since 2
    // would span 3 m, and 67 at most, cut to 14.
    const double lo = std::max(2.0, std::ceil(5 / *f.a + 1)), hi = std::min(14.0, std::floor(200 / *f.a) + 1);
    const auto takes = [&](double m) {
        RangeFields g = f;
        // A tiny spacing makes the bound huge, and converting a double beyond the range of int is
        // undefined, so it is clamped first.
        g.m = int(std::clamp(m, -1e6, 1e6));
        return greben2Takes(g, FieldM);
    };
    // m is an optional int, which greben2Span's pointer to an optional double cannot address, so
    // the same steps are repeated here with 0 decimals.
    const std::optional<double> own = f.m && greben2Takes(f, FieldM) ? std::optional<double>(*f.m) : std::nullopt;
    const rangehint::Span r = rangehint::takenSpan(lo, hi, 0, takes, own);
    return greben2Caption(r.lo, r.hi, QStringLiteral("<=m<="));
}

Quoted QuotedValues(double ro1, double ro2, double ratio, double h, double t, double lv, double m, double lg, double dv,
                    double dg, const PeP2Lookup& lookup)
{
    Quoted q;
    q.split = twolayerrod::RoundedSplit(h, t, lv);
    bool zero = false;
    // The zero flag is dropped here, so a caller learns of a failure from q.problem; B1, B2 and Kи
    // then stay 0.
    if (!greben2Elements(q, q.problem, zero, ro1, ro2, ratio, h, t, lv, lg, dv, dg, lookup)) return q;
    const double b1 = 0.88 * std::pow(ratio, 0.0645), b2 = 0.242 * std::pow(ratio, -0.083);
    q.b1 = num::round(b1, 5);
    q.b2 = num::round(b2, 5);
    // Kи as the calculation takes it, so Rо's line gives the shown R.
    q.ki = num::round(b1 / std::pow(m, b2), 3);
    return q;
}

}  // namespace greben2
