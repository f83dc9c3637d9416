/*
 * Checks the distance grid, derives Kп from it and computes the resistance of the foundation
 * field. CheckDistanceGrid must pass before ComputeKp, whose text the caller parses into
 * FieldInput::kp for ComputeField. The formulas run in long double, but each stage is rounded
 * before the next one reads it, so the shown figures can be followed by hand.
 */
#include "MKFundCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace mkfund {

namespace {

const QString MKFundNotNumber = QStringLiteral("Ошибочное значение для числового параметра.");
const QString MKFundNonZero = QStringLiteral("В ячейке должно быть ненулевое значение.");

QString& mkFundCell(DistanceRow& r, int column) { return column == 1 ? r.x : column == 2 ? r.y : r.z; }

double mkFundValue(const QString& text) { return num::parseOr(text, 0); }

// rб of one bolt in its sleeve, to 2 decimals: Dк is formed from the rounded value.
double mkFundBolt(const FieldInput& in)
{
    const long double pi = std::numbers::pi_v<long double>, l = in.l;
    const long double rb = in.pb / (2 * pi * l) * std::log(4 * l / in.db) - in.pb / (2 * pi * l) * std::log(4 * l / in.dbb)
                           + in.p1 / (2 * pi * l) * std::log(4 * l / in.dbb);
    return num::round(double(rb), 2);
}

// Solves r = p1/(2πl)·ln(4l/D) for D. With l 0,6, p1 80 and r 148,43 the exponent is 6,99 and D is
// 0,0022; a larger exponent soon rounds to 0.
double mkFundDiameter(double l, double r, double p1, int decimals)
{
    const long double pi = std::numbers::pi_v<long double>;
    return num::round(double(4 * (long double)l / std::exp(2 * pi * l * r / p1)), decimals);
}

}  // namespace

GridProblem CheckDistanceGrid(DistanceRows& rows)
{
    // Goes column by column, so a bad number in Xi of a late row is reported before one in Yi of
    // the first row.
    for (int column = 1; column <= 3; ++column)
        for (int i = 0; i < rows.size(); ++i) {
            const QString& t = mkFundCell(rows[i], column);
            double v = 0;
            if (!t.isEmpty() && !num::tryParse(t, v)) return {i, column, MKFundNotNumber};
        }
    // Earlier rows may already be rewritten when this loop returns a fault, so the caller should
    // take the rows over only after a clean pass.
    for (int i = 0; i < rows.size(); ++i) {
        DistanceRow& r = rows[i];
        const bool x = !r.x.isEmpty(), y = !r.y.isEmpty(), z = !r.z.isEmpty();
        if (!x && !y && !z)
            return {i, 1,
                    QStringLiteral("Заполнение хотя бы одной из ячеек строки в столбцах 2 .. 4 (Xi, Yi, Zi) обязательно.")};
        if (!x && !y) {
            // A distance of 0 would make root equal l in ComputeKp and the divisor of Ki zero.
            if (mkFundValue(r.z) == 0) return {i, 3, MKFundNonZero};
        } else if (x && !y) {
            if (mkFundValue(r.x) == 0) return {i, 1, MKFundNonZero};
            r.z = r.x;
            r.x.clear();
        } else if (!x && y) {
            if (mkFundValue(r.y) == 0) return {i, 2, MKFundNonZero};
            r.z = r.y;
            r.y.clear();
        } else {
            if (mkFundValue(r.x) == 0 && mkFundValue(r.y) == 0)
                return {i, 1, QStringLiteral("В одной из ячеек строки в столбцах X, Y должно быть ненулевое значение.")};
            r.z.clear();
        }
    }
    return {};
}

QString ComputeKp(DistanceRows& rows, double l)
{
    const QString mask = QStringLiteral("0.##");
    double kp = 1;
    for (DistanceRow& r : rows) {
        if (!r.x.isEmpty() && !r.y.isEmpty()) r.z = num::format(mask, std::hypot(mkFundValue(r.x), mkFundValue(r.y)));
        // For z 0,3 and l 0,6 root is 0,6708 and Ki is 1,2708/0,0708, shown as 17,94.
        const double z = mkFundValue(r.z), root = std::sqrt(z * z + l * l);
        r.k = num::format(mask, (root + l) / (root - l));
        kp *= mkFundValue(r.k);
    }
    return num::format(mask, kp);
}

double ComputeDk(const FieldInput& in) { return mkFundDiameter(in.l, mkFundBolt(in), in.p1, 4); }

Field ComputeField(const FieldInput& in)
{
    const long double pi = std::numbers::pi_v<long double>, l = in.l, root = std::sqrt((long double)in.s);
    Field f;
    f.rb = mkFundBolt(in);
    f.dk = mkFundDiameter(in.l, f.rb, in.p1, 4);
    // Needs dk above 0, which ComputeDk lets the caller test beforehand.
    f.srb = num::round(
        double((in.p1 / (2 * pi * l) * std::log(4 * l / f.dk) + in.p1 / (4 * pi * l) * std::log((long double)in.kp)) / in.nb),
        2);
    f.dekv = mkFundDiameter(in.l, f.srb, in.p1, 2);
    const long double n = in.n, rootN = std::sqrt(n) - 1;
    // 2.74 is 2·1,37. For one foundation rootN is 0 and the last term drops out.
    f.c = num::round(double(root / (2 * pi * l * n) * (std::log(8 * l / f.dekv) - 1 + 2.74L * l / root * rootN * rootN)), 3);
    f.r = num::round(double(f.c * in.pekv / root), 2);
    return f;
}

QString DkZeroText()
{
    return QStringLiteral(
        "Ошибка. Для данного набора параметров кажущийся диаметр электрода в земле Dк равен 0. Расчет невозможен.");
}

QString DekvZeroText()
{
    return QStringLiteral(
        "Ошибка. Для данного набора параметров эквивалентный диаметр анкерного болта Dэ равен 0. Расчет невозможен.");
}

}  // namespace mkfund
