#include "Set6Calc.h"

#include "CoefLookup.h"
#include "GridVertCalc.h"
#include "NumText.h"

#include <cmath>

namespace set6 {

namespace {

double r3(double x) { return num::round(x, 3); }
double r5(double x) { return num::round(x, 5); }
double raiseTo(double v, double m) { return v < m ? m : v; }
double lowerTo(double v, double m) { return v > m ? m : v; }
// Whole bounds are taken from the 3-decimal value, so 2,0000001 is 2.
double ceil3(double x) { return std::ceil(r3(x)); }
double int3(double x) { return std::trunc(r3(x)); }
QString g(double x) { return num::computed(x); }

}  // namespace

double Exponent(double v, double h, double to, double lv, double cLv)
{
    if (v < 1) return r3(0.19 * (std::log10(4.8 * h / lv) + 1));
    return r3(0.27 * std::log10(cLv) + 0.43 * (h - to) / lv);
}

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

double LimitHByLv(const Values& v)
{
    return lowerTo(raiseTo(v.h, r3(v.to + 0.025 * v.lv)), r3(v.to + 0.95 * v.lv));
}

double LimitToByH(const Values& v)
{
    double to = raiseTo(v.to, r3(v.h - 0.95 * v.lv));
    to = lowerTo(to, r3(v.h - 0.025 * v.lv));
    return lowerTo(raiseTo(to, 0.5), 0.8);
}

double LimitToByTotn(const Values& v)
{
    const double to = lowerTo(v.to, r3(0.5 * std::sqrt(v.a * v.b) - v.lv));
    return lowerTo(raiseTo(to, 0.5), 0.8);
}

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

double LimitLvBySpacing(const Values& v)
{
    double lv = raiseTo(v.lv, r3(2 * (v.a + v.b) / v.nv / 4));
    lv = lowerTo(lv, r5(2 * (v.a + v.b) / v.nv));
    return lowerTo(raiseTo(lv, 5), 20);
}

double LimitAByArea(const Values& v) { return raiseTo(v.a, r3(std::pow((v.lv + v.to) / 0.5, 2) / v.b)); }
double LimitBByArea(const Values& v) { return raiseTo(v.b, r3(std::pow((v.lv + v.to) / 0.5, 2) / v.a)); }

double LimitABySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.a, r3((v.nv * v.lv - 2 * v.b) / 2)), r3((4 * v.nv * v.lv - 2 * v.b) / 2));
}

double LimitBBySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.b, r3((v.nv * v.lv - 2 * v.a) / 2)), r3((4 * v.nv * v.lv - 2 * v.a) / 2));
}

double LimitAByConductors(const Values& v) { return lowerTo(v.a, 30 * (v.nb - 1)); }
double LimitBByConductors(const Values& v) { return lowerTo(v.b, 30 * (v.na - 1)); }

double LimitNaBySpacing(const Values& v)
{
    double na = raiseTo(v.na, ceil3((v.a + v.b) / 4 / v.lv) - v.nb + 2);
    na = lowerTo(na, int3((v.a + v.b) / v.lv) - v.nb + 2);
    na = raiseTo(na, ceil3(v.b / 30) + 1);
    return raiseTo(na, 2);
}

double LimitNbBySpacing(const Values& v)
{
    double nb = raiseTo(v.nb, ceil3((v.a + v.b) / 4 / v.lv - v.na + 2));
    nb = lowerTo(nb, int3((v.a + v.b) / v.lv - v.na + 2));
    return raiseTo(nb, 2);
}

double LimitNaByCell(const Values& v) { return raiseTo(raiseTo(v.na, ceil3(v.b / 30) + 1), 2); }
double LimitNbByCell(const Values& v) { return raiseTo(raiseTo(v.nb, ceil3(v.a / 30) + 1), 2); }

double LimitNvBySpacing(const Values& v)
{
    return lowerTo(raiseTo(v.nv, ceil3(2 * (v.a + v.b) / v.lv / 4)), int3(2 * (v.a + v.b) / v.lv));
}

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
    if (num::round(hi, compareDecimals) < num::round(lo, compareDecimals)) return QStringLiteral("?");
    return u'(' + g(r5(lo)) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + g(r5(hi)) + tail;
}

}  // namespace

QString RangeH(double to, double lv)
{
    return u'(' + g(r5(to + 0.025 * lv)) + QStringLiteral("<=H<=") + g(r5(to + 0.95 * lv)) + QStringLiteral(" )");
}

QString RangeTo(double h, double a, double b, double lv)
{
    const double lo = lowerTo(raiseTo(h - 0.95 * lv, 0.5), 0.8);
    double hi = lowerTo(0.5 * std::sqrt(a * b) - lv, h - 0.025 * lv);
    hi = lowerTo(raiseTo(hi, 0.5), 0.8);
    return set6Interval(lo, hi, QStringLiteral("To"), QStringLiteral(")"), 3);
}

QString RangeLv(double h, double to, double a, double b, double nv)
{
    double lo = raiseTo(5, (h - to) / 0.95);
    double hi = lowerTo(lowerTo(20, 0.5 * std::sqrt(a * b) - to), (h - to) / 0.025);
    if (nv > 0) {
        lo = raiseTo(lo, 2 * (a + b) / nv / 4);
        hi = lowerTo(hi, 2 * (a + b) / nv);
    }
    return set6Interval(lo, hi, QStringLiteral("Lв"), QStringLiteral(" )"));
}

QString RangeS(double lv, double to) { return QStringLiteral("(S>=") + g(r5(std::pow((lv + to) / 0.5, 2))) + u')'; }

QString RangeA(double lv, double to, double b, double nb, double nv)
{
    double lo = std::pow((lv + to) / 0.5, 2) / b;
    double hi = 30 * (nb - 1);
    if (nv > 0) {
        lo = raiseTo(lo, (nv * lv - 2 * b) / 2);
        hi = lowerTo((4 * nv * lv - 2 * b) / 2, hi);
    }
    return set6Interval(lo, hi, QStringLiteral("A"), QStringLiteral(")"));
}

QString RangeB(double lv, double to, double a, double na, double nv) { return RangeA(lv, to, a, na, nv).replace(QStringLiteral("<=A<="), QStringLiteral("<=B<=")); }

namespace {

// The count of conductors along one side: `across` the side its cells divide (B for Na),
// `other` the other count; the upper bound only with the automatic count.
QString set6CountRange(double across, double a, double b, double other, double lv, bool automaticCount, const QString& symbol)
{
    double lo = ceil3(across / 30) + 1;
    lo = raiseTo(lo, ceil3((a + b) / 4 / lv) - other + 2);
    lo = raiseTo(lo, 2);
    // An electrode of next to no length asks for more conductors than any number holds.
    if (!std::isfinite(lo)) return QStringLiteral("?");
    if (!automaticCount) return u'(' + symbol + QStringLiteral(">=") + g(lo) + u')';
    const double hi = std::trunc(r5((a + b) / lv)) - other + 2;
    if (lo > hi) return QStringLiteral("?");
    return u'(' + g(lo) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + g(hi) + u')';
}

}  // namespace

QString RangeNa(double a, double b, double nb, double lv, bool automaticCount)
{
    return set6CountRange(b, a, b, nb, lv, automaticCount, QStringLiteral("Na"));
}

QString RangeNb(double a, double b, double na, double lv, bool automaticCount)
{
    return set6CountRange(a, a, b, na, lv, automaticCount, QStringLiteral("Nb"));
}

QString RangeNv(double a, double b, double lv)
{
    const double lo = std::ceil(r5(2 * (a + b) / lv / 4)), hi = std::trunc(r5(2 * (a + b) / lv));
    if (!std::isfinite(lo) || lo > hi) return QStringLiteral("?");
    return u'(' + g(lo) + QStringLiteral("<=Nв<=") + g(hi) + QStringLiteral(" )");
}

}  // namespace set6
