#include "Greben2Calc.h"

#include "GorizCalc.h"
#include "NumText.h"
#include "TwoLayerRodCalc.h"

#include <algorithm>
#include <cmath>

namespace greben2 {

namespace {

QString greben2Caption(double lo, double hi, const QString& middle)
{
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
    const twolayerrod::RodSplit split = twolayerrod::RoundedSplit(h, t, lv);
    v.peV = r2(twolayerrod::RodResistivity(split, lv, ro1, ro2));
    v.rv = r2(twolayerrod::RodResistance(v.peV, lv, t, dv));
    const auto zeroOf = [&](const char* what) {
        problem = QString::fromUtf8(what);
        zero = true;
        return false;
    };
    if (!(v.rv > 0)) return zeroOf("сопротивление вертикального электрода");
    v.gv = twolayerrod::Conductance(v.rv);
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
    r.ratio = ShownRatio(r.ro1, r.ro2);
    const twolayerrod::RodSplit split = twolayerrod::RoundedSplit(in.h, in.t, in.lv);
    r.l1 = split.l1;
    r.l2 = split.l2;
    r.lg = num::round((in.m - 1) * in.a, 2);
    if (!greben2Elements(r, r.problem, r.zero, r.ro1, r.ro2, r.ratio, in.h, in.t, in.lv, r.lg, in.dv, in.dg, lookup))
        return r;
    r.b1 = 0.88 * std::pow(r.ratio, 0.0645);
    r.b2 = 0.242 * std::pow(r.ratio, -0.083);
    r.ki = num::round(r.b1 / std::pow(in.m, r.b2), 3);
    r.r = num::round(1 / (r.ki * (in.m * r.gv + r.gg)), 3);
    return r;
}

double ShownLength(double m, double a) { return num::roundVisible((m - 1) * a, 3); }

double ShownRatio(double ro1, double ro2) { return num::roundVisible(ro1 / ro2, 3); }

QString LimitProblem(const Limits& l, int* which)
{
    const auto broken = [which](int index, const QString& message) {
        if (which) *which = index;
        return message;
    };
    if (!(l.lg >= 5 && l.lg <= 200))
        return broken(0, QStringLiteral("Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м."));
    if (!(l.ratio >= 0.5 && l.ratio <= 20))
        return broken(1, QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть "
                              "в пределах от 0,5 до 20."));
    if (!(l.h >= 1 && l.h <= 5))
        return broken(2, QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м."));
    if (!(l.t > 0.49999 && l.t < 0.80001))
        return broken(3, QStringLiteral("Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,5 до 0,8 м."));
    if (!(l.m >= 2 && l.m <= 14))
        return broken(4, QStringLiteral("Ошибка. Количество вертикальных электродов должно быть в пределах от 2 до 14 шт."));
    if (!(l.aLv > 0.49999 && l.aLv <= 2))
        return broken(5, QStringLiteral("Ошибка. Отношение расстояния между вертикальными электродами к их длине a/Lв должно быть "
                              "в пределах от 0,5 до 2."));
    if (!(l.tLv > 0.04999 && l.tLv < 0.10001))
        return broken(6, QStringLiteral("Ошибка. Отношение глубины заложения заземлителя к длине вертикальных электродов Т/Lв "
                              "должно быть в пределах от 0,05 до 0,1."));
    if (!(l.hLv > 0.09999 && l.hLv <= 1))
        return broken(7, QStringLiteral("Ошибка. Отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов "
                              "H/Lв должно быть в пределах от 0,1 до 1."));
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
    l.tLv = num::round(in.t / in.lv, 4);
    l.hLv = num::round(in.h / in.lv, 3);
    return l;
}

QString RangeH(const RangeFields& f)
{
    double lo = 1, hi = 5;
    if (f.lv) {
        lo = num::round(0.1 * *f.lv, 3);
        hi = *f.lv;
    }
    return greben2Caption(greben2Clamp(lo, 1, 5), greben2Clamp(hi, 1, 5), QStringLiteral("<=H<="));
}

QString RangeT(const RangeFields& f)
{
    double lo = 0.5, hi = 0.8;
    if (f.lv) {
        lo = num::round(0.05 * *f.lv, 3);
        hi = num::round(0.1 * *f.lv, 3);
    }
    return greben2Caption(greben2Clamp(lo, 0.5, 0.8), greben2Clamp(hi, 0.5, 0.8), QStringLiteral("<=T<="));
}

// The spacing gives the bounds; the depth and the thickness only narrow them, so without a
// spacing the label stays empty.
QString RangeLv(const RangeFields& f)
{
    if (!f.a) return QString();
    double lo = num::round(*f.a / 2, 3), hi = num::round(*f.a / 0.5, 3);
    if (f.t) {
        lo = std::max(lo, num::round(*f.t / 0.1, 3));
        hi = std::min(hi, num::round(*f.t / 0.05, 3));
    }
    if (f.h) {
        lo = std::max(lo, *f.h);
        hi = std::min(hi, num::round(*f.h / 0.1, 3));
    }
    return greben2Caption(lo, hi, QStringLiteral("<=Lв<="));
}

// One rod has no element to bound: "?".
QString RangeA(const RangeFields& f)
{
    if (!f.lv || !f.m) return QString();
    if (*f.m < 2) return QStringLiteral("?");
    const double lo = std::max(num::round(0.5 * *f.lv, 3), num::round(5.0 / (*f.m - 1), 3));
    const double hi = std::min(num::round(2 * *f.lv, 3), num::round(200.0 / (*f.m - 1), 3));
    return greben2Caption(lo, hi, QStringLiteral("<=a<="));
}

QString RangeM(const RangeFields& f)
{
    if (!f.a) return QString();
    const int lo = std::max(2, int(std::ceil(5 / *f.a + 1)));
    const int hi = std::min(14, int(std::floor(200 / *f.a)) + 1);
    return greben2Caption(lo, hi, QStringLiteral("<=m<="));
}

Quoted QuotedValues(double ro1, double ro2, double ratio, double h, double t, double lv, double m, double lg, double dv,
                    double dg, const PeP2Lookup& lookup)
{
    Quoted q;
    q.split = twolayerrod::RoundedSplit(h, t, lv);
    bool zero = false;
    if (!greben2Elements(q, q.problem, zero, ro1, ro2, ratio, h, t, lv, lg, dv, dg, lookup)) return q;
    const double b1 = 0.88 * std::pow(ratio, 0.0645), b2 = 0.242 * std::pow(ratio, -0.083);
    q.b1 = num::round(b1, 5);
    q.b2 = num::round(b2, 5);
    // Kи as the calculation takes it, so Rо's line gives the shown R.
    q.ki = num::round(b1 / std::pow(m, b2), 3);
    return q;
}

}  // namespace greben2
