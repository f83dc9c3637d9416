/*
 * Computes the equivalent resistivity and the resistance of a contour from its area for three
 * descriptions of the soil: two layers, one resistivity with a coefficient k, and a table of
 * layers. Each Calculate reduces the area to a relative depth or a radius, takes the resistivity
 * from its Pekv and derives the resistance from the rounded values. A run that cannot go on
 * returns before ok or found is set.
 */
#include "KonturCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <cmath>

namespace konturcalc {

QString ZeroPekvName() { return QStringLiteral("эквивалентное удельное сопротивление земли"); }

// ρэ to 2 decimals into `pe`; false with the problem set when that leaves 0.
template <class R>
bool konturRoundedPe(R& r, double whole)
{
    // A value of 0.004 becomes 0 here and is refused, while 0.006 passes as 0.01.
    r.pe = num::round(whole, 2);
    if (r.pe > 0) return true;
    r.problem = ZeroPekvName();
    r.zeroPe = true;
    return false;
}

}  // namespace konturcalc

namespace kontur2 {

double RelativeDepth(double h, double s) { return num::round(h / std::sqrt(s), 5); }

// Needs d above 0, since the logarithm has no value at m = 0. As m lies below 1, the minus makes B
// positive: d = 0.2 with the upper layer greater gives m = 0.523 and B = 0.1295.
double ParameterB(double d, bool upperGreater)
{
    const double m = 1 - std::exp((upperGreater ? -3.7 : -84) * d);
    // Above 0 for any d above 0: never rounded to 0 (1 - e^(-84·0,3) leaves B near 3·10⁻¹²).
    return num::roundVisible(-2.3 * d * std::log10(m), 10);
}

std::optional<double> Pekv(double ro1, double ro2, double h, double s)
{
    // Equal layers need no depth, so this comes before the check of d.
    if (ro1 == ro2) return ro1;
    const double d = RelativeDepth(h, s);
    // A layer thinner than 0,000005·√S: neither lg m nor B/d has a value.
    if (!(d > 0)) return std::nullopt;
    const bool greater = ro1 > ro2;
    const double m = 1 - std::exp((greater ? -3.7 : -84) * d);
    const double b = ParameterB(d, greater);
    // For 200 over 50 with d = 0.2 this is 0.523 * 200 + 0.477 * 50, about 128.41; an area of 100
    // then gives a resistance of 6.68.
    return m * ro1 + (1 - std::exp(-b / d)) * ro2;
}

QString ZeroDepthMessage()
{
    return QStringLiteral("Ошибка. Относительная толщина верхнего слоя земли d = H / S**1/2 при заданных значениях "
                          "равна 0. Увеличьте толщину (мощность) верхнего слоя земли или уменьшите площадь "
                          "заземлителя.");
}

Result Calculate(double ro01, double k1, double ro02, double k2, double h, double s)
{
    Result r;
    // Rounding both products lets the exact comparisons of ro1 and ro2 treat layers that differ
    // only by floating-point noise as equal.
    r.ro1 = num::roundVisible(k1 * ro01, 5);
    r.ro2 = num::roundVisible(k2 * ro02, 5);
    r.d = RelativeDepth(h, s);
    const std::optional<double> pe = Pekv(r.ro1, r.ro2, h, s);
    if (!pe) {
        r.problem = ZeroDepthMessage();
        return r;
    }
    if (r.ro1 != r.ro2) {
        r.b = ParameterB(r.d, r.ro1 > r.ro2);
        if (!konturcalc::konturRoundedPe(r, *pe)) return r;
    } else {
        r.pe = *pe;  // ρ1 itself, not rounded again
    }
    r.r = num::round(0.52 * r.pe / std::sqrt(s), 2);
    r.ok = true;
    return r;
}

}  // namespace kontur2

namespace konturei {

double Radius(double s) { return num::round(0.307 * std::sqrt(s), 3); }

std::optional<double> Pekv(double ro, double k, double r0, QString* problem)
{
    const coef::Result ei = coef::InterpolateEi(-k * r0);
    if (!ei.value) {
        if (problem) *problem = coef::refusal(ei, QStringLiteral("Значение интегральной показательной функции не найдено."));
        return std::nullopt;
    }
    // Ei of a negative argument is negative, so the second term lowers the result: at k * r0 = 1
    // the factor is about 0.368 - 0.219 = 0.149.
    return ro * (std::exp(-k * r0) + k * r0 * *ei.value);
}

Result Calculate(double ro0, double kp, double k, double s)
{
    Result r;
    r.ro = num::roundVisible(kp * ro0, 5);
    r.r0 = Radius(s);
    // An area below 0,0000027 м2: no radius to divide by.
    if (!(r.r0 > 0)) {
        r.problem = konturn::ZeroRadiusMessage();
        return r;
    }
    const std::optional<double> pe = Pekv(r.ro, k, r.r0, &r.problem);
    if (!pe || !konturcalc::konturRoundedPe(r, *pe)) return r;
    r.r = num::round(r.pe / (2 * M_PI * r.r0), 2);
    r.found = true;
    return r;
}

}  // namespace konturei

namespace konturn {

QString LayerN(double h, double r0) { return r0 > 0 ? num::format(QStringLiteral("0.000"), h / r0) : QString(); }

QString ZeroRadiusMessage()
{
    return QStringLiteral("Ошибка. Радиус эквивалентного полусферического заземлителя r0 = 0,307 * S**1/2 при заданной "
                          "площади равен 0. Увеличьте площадь заземлителя.");
}

void FillLayerN(layers::LayerRows& rows, double r0)
{
    if (!layers::hasLayers(rows)) return;
    for (layers::LayerRow& r : rows) r.li = LayerN(num::parseOr(r.h, 0), r0);
}

// Reads the li texts, not h, so FillLayerN must have run. The last layer has no lower bound and
// its li is not used.
std::optional<double> Pekv(const layers::LayerRows& rows)
{
    const int n = layers::layerCount(rows);
    if (n < 2) return std::nullopt;
    const double ron = num::parseOr(rows[n - 1].ro, 0);
    double sum = 0, x = 0;
    for (int i = 0; i < n - 1; ++i) {
        const double ni = num::parseOr(rows[i].li, 0);
        const double next = x + ni;
        // The fraction equals 1/(1 + x) - 1/(1 + next), so all the weights, with the last layer's
        // 1/(1 + x), add up to 1. For 200 over 50 with li = 0.651 the result is about 109.15.
        sum += num::parseOr(rows[i].ro, 0) / ron * ni / ((1 + x) * (1 + next));
        x = next;
    }
    return ron * (sum + 1 / (1 + x));
}

Result Calculate(layers::LayerRows& rows, double s)
{
    Result r;
    r.r0 = konturei::Radius(s);
    // Done before the radius is checked, so that a zero radius blanks the li texts instead of
    // leaving old ones.
    FillLayerN(rows, r.r0);
    // An area below 0,0000027 м2: no thickness can be measured in r0.
    if (!(r.r0 > 0)) {
        r.problem = ZeroRadiusMessage();
        return r;
    }
    const std::optional<double> pe = Pekv(rows);
    if (!pe || !konturcalc::konturRoundedPe(r, *pe)) return r;
    r.r = num::round(r.pe / 2 / M_PI / r.r0, 2);
    r.ok = true;
    return r;
}

}  // namespace konturn
