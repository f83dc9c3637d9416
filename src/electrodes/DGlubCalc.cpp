/*
 * Divides a vertical electrode of length l, with its top at depth t, among horizontal soil layers
 * and computes its resistance from the parts. ComputeLayerLengths writes the part li of each layer
 * into the rows as text; ComputeR and the text functions read it from there, so it has to be
 * filled first. Errors come back as a message in the result.
 */
#include "DGlubCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <QStringList>
#include <cmath>
#include <numbers>
#include <vector>

namespace dglub {

namespace {

double r3(double v) { return num::round(v, 3); }

QString cellProblem(int row, const QString& column)
{
    return QStringLiteral("Ошибка. Значение поля \"%1\" слоя грунта № %2 должно быть числом.").arg(column).arg(row);
}

}  // namespace

// r is the depth of the current layer's top. With layers of 2 m and 5 m, t = 1 and l = 3, the
// first gets 2 - 1 = 1 and the second 4 - 2 = 2. At ρ of 100 and 50 the sum s is 0.01 + 0.04 =
// 0.05 and the mean 3 / 0.05 = 60.
Lengths ComputeLayerLengths(const layers::LayerRows& rows, bool adjustLastLayer, double l, double t, Top top)
{
    if (top == Top::Surface) t = 0;
    Lengths out;
    out.rows = rows;
    out.filled = layers::hasLayers(rows);
    if (!out.filled) return out;
    const int n = int(rows.size());
    std::vector<double> ro0(static_cast<size_t>(n)), ro(static_cast<size_t>(n)), hs(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const layers::LayerRow& row = rows[i];
        if (!num::tryParse(row.ro0, ro0[size_t(i)])) out.problem = cellProblem(i + 1, QStringLiteral("р0i, Ом м"));
        else if (!num::tryParse(row.ro, ro[size_t(i)])) out.problem = cellProblem(i + 1, QStringLiteral("рi, Ом м"));
        else if (!num::tryParse(row.h, hs[size_t(i)])) out.problem = cellProblem(i + 1, QStringLiteral("Нi, м"));
        else if (ro0[size_t(i)] <= 0 || ro[size_t(i)] <= 0)
            out.problem =
                QStringLiteral("Ошибка. Удельное сопротивление слоя грунта № %1 должно быть больше 0.").arg(i + 1);
        if (!out.problem.isEmpty()) return out;
    }

    double r = 0, s0 = 0, s = 0, sh = 0, min0 = 0, min = 0;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        double li = 0;
        double h = hs[size_t(i)];
        // Stretches the layer to the electrode's lower end, both in h, which the lines below go on
        // using, and in the row. A layer starting at 2 m with t = 1 and l = 3 becomes 2 m thick.
        const auto extend = [&] {
            h = r3(t + l - r);
            out.rows[i].h = num::computed(h);
        };
        if (top == Top::Surface) {
            if (r < l) {
                if (adjustLastLayer && last && r + h < l) extend();
                li = l <= r + h ? l - r : h;
            }
        } else if (r + h <= t) {
            // A soil that ends above the electrode: the last layer reaches down to its end.
            if (last) {
                // Done even without adjustLastLayer: the layers all end above the electrode here,
                // so it would otherwise lie in none of them.
                extend();
                li = r3(r + h - t);
            }
        } else if (t + l <= r) {
            li = 0;
        } else {
            if (t >= r && t + l > r + h) {
                if (adjustLastLayer && last) extend();
                li = r3(r + h - t);
            }
            if (t >= r && t + l <= r + h) li = l;
            if (t < r && t + l <= r + h) li = r3(t + l - r);
            if (t < r && t + l > r + h) {
                if (adjustLastLayer && last) extend();
                li = h;
            }
        }
        out.rows[i].li = num::computed(li);
        r += h;
        s0 += li / ro0[size_t(i)];
        s += li / ro[size_t(i)];
        // Adds the texts of the rows, stretched thickness included, so the total agrees with the
        // thicknesses returned.
        sh += num::parseOr(out.rows[i].h, 0);
        // Layers the electrode does not enter have no say in the minimum. Zero can mean "none yet"
        // because resistivities of 0 or less were refused above.
        if (li > 0) {
            if (min0 == 0 || ro0[size_t(i)] < min0) min0 = ro0[size_t(i)];
            if (min == 0 || ro[size_t(i)] < min) min = ro[size_t(i)];
        }
    }
    if (!std::isfinite(r) || !std::isfinite(sh)) {
        // Thicknesses beyond any number: the grid keeps what the user typed.
        out.rows = rows;
        out.problem = layers::tooThickText();
        return out;
    }
    // The means divide L by the sums even when the layers cover only part of it.
    if (s0 > 0) out.roSr0 = num::computed(num::round(l / s0, 2));
    if (s > 0) out.roSr = num::computed(num::round(l / s, 2));
    if (min0 > 0) out.roMin0 = num::computed(min0);
    if (min > 0) out.roMin = num::computed(min);
    out.sh = num::computed(sh);
    return out;
}

Result ComputeR(const layers::LayerRows& rows, double l, double d, double t)
{
    Result res;
    double s = 0;
    for (const layers::LayerRow& row : rows) {
        const double ro = num::parseOr(row.ro, 0);
        // A row without a positive resistivity adds nothing, which also avoids a division by zero.
        if (ro > 0) s += num::parseOr(row.li, 0) / ro;
    }
    // Written as a negation so that a NaN sum is refused too.
    if (!(s > 0)) {
        res.problem = QStringLiteral("Ошибка. Заземлитель не проходит ни через один слой грунта.");
        return res;
    }
    const coef::Result psr = coef::InterpolatePsr(t, l, d);
    if (!psr.value) {
        res.problem = psr.problem;
        res.noCell = true;
        return res;
    }
    res.psr = *psr.value;
    // R = psr / (2π * s): psr = 1 and s = 0.05 give 3.18.
    res.r = num::round(res.psr / 2 / std::numbers::pi / s, 2);
    return res;
}

// Two layers give "(1/100+2/50)"; a single term needs no brackets.
QString SumText(const layers::LayerRows& rows)
{
    QStringList terms;
    for (const layers::LayerRow& row : rows) terms << row.li + QStringLiteral("/") + row.ro;
    const QString sum = terms.join(u'+');
    return terms.size() > 1 ? QStringLiteral("(") + sum + QStringLiteral(")") : sum;
}

QString CalculationLine(const layers::LayerRows& rows, const QString& psr, const QString& r)
{
    return QStringLiteral("R = ") + psr + QStringLiteral("/[2*") + num::pi(r) + QStringLiteral("*") + SumText(rows) + QStringLiteral("] = ") + r
           + QStringLiteral(" Ом");
}

QString DiameterMessage() { return QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."); }

}  // namespace dglub
