/*
 * Calculates the same kind of device in two-layer soil, where table coefficients replace the
 * logarithmic formulas, and supplies its checks, range labels and fitting corrections. Compute
 * goes from the electrodes to the conductor and then to their combination, stopping at the first
 * table without a value. ConditionMessage is separate and has to be called by whoever needs valid
 * inputs. The Range functions turn the limits on S/Lв and on Lг into label texts, and the Fit
 * functions move one value towards those limits while the others stay fixed. No state is kept
 * between calls.
 */
#include "StandCalcD.h"

#include "NumText.h"

#include <algorithm>
#include <cmath>

namespace standcalcd {

namespace {

// "(lower .. upper)", or "(?)" style "?" when the bounds cross.
QString standDRange(const QString& lower, const QString& upper, bool crossed)
{
    return crossed ? QStringLiteral("?") : QStringLiteral("(") + lower + QStringLiteral(" .. ") + upper + u')';
}

// A row arrangement of n electrodes whose conductor stays within the longest one: a divisor
// d of n with k ≤ d ≤ ⌈n/k⌉.
bool standDRowsFit(int n, double s, bool allowTwo)
{
    const int k = allowTwo ? 2 : 3;
    // Stopping at ⌈n/k⌉ keeps the other side of the grid from falling below k. For n = 12 and k =
    // 3 the candidates are 3 and 4; for n = 7 only 3 is tried, which does not divide it, so no
    // arrangement exists.
    const int last = n / k + (n % k ? 1 : 0);
    for (int d = k; d <= last; ++d) {
        if (n % d != 0) continue;
        const int other = n / d;
        // The bracket counts the grid's segments: 3 by 4 has 3·3 + 4·2 = 17, so S = 5 needs 85 m
        // and fits within 100 m, while S = 6 needs 102 m and does not.
        if (num::round(double(d * (other - 1) + other * (d - 1)) * s, 3) <= LgMax) return true;
    }
    return false;
}

// The grid's sum f = b·(a − 1) + a·(b − 1): Lг = f·S.
int standDGridSum(stand::RowSize size) { return size.b * (size.a - 1) + size.a * (size.b - 1); }

}  // namespace

Lookups Lookups::tables()
{
    Lookups l;
    l.a = [](double d, double len, double h1, double p1p2) { return coef::InterpolateCoefA(d, len, h1, p1p2); };
    // The horizontal electrode's lookup keeps the order of its table: L, H1, ρ1/ρ2, T.
    l.b = [](double len, double h1, double p1p2, double t) { return coef::lookup(coef::gz2land(), {len, h1, p1p2, t}); };
    l.ki = stand::tableLookup();
    return l;
}

double ShownLg(const Inputs& in) { return stand::conductorLength(in.layout, in.nv, in.s, in.size, true); }

Result Compute(const Inputs& in, const stand::Settings& st, const Lookups& lookups)
{
    Result r;
    // One rounded ratio serves both the early electrode lookup and the combination, so the two
    // read the same table cell.
    const double otnosh = in.lv > 0 ? num::round(in.s / in.lv, 5) : 0;
    const QString razm = stand::coefficientLayout(in.layout, st);

    r.rov1 = num::roundVisible(in.ro01 * in.kv1, 5);
    r.rov2 = num::roundVisible(in.ro02 * in.kv2, 5);
    // A zero lower-layer resistivity gives the ratio 0 instead of a division by zero;
    // ConditionMessage refuses such a soil.
    r.ratioV = r.rov2 != 0 ? num::round(r.rov1 / r.rov2, 2) : 0;
    const coef::Result a = lookups.a(in.dv, in.lv, in.h, r.ratioV);
    if (!a.value) {
        r.message = a.problem;
        r.noCell = true;
        return r;
    }
    r.a = *a.value;
    r.rv1 = num::round(r.rov2 * r.a, 2);
    // The electrodes' coefficient is missed before the conductor's table is read.
    if (const coef::Result kiv = lookups.ki(QStringLiteral("kivz"), razm, in.nv, otnosh); !kiv.value || !(*kiv.value > 0)) {
        r.message = coef::refusal(kiv, stand::electrodeCoefficientMessage());
        // `noCell` marks a failed lookup in any table, `utilisation` only one of a utilisation
        // coefficient. Values found before the return stay in the result.
        r.noCell = r.utilisation = true;
        return r;
    }

    r.rog1 = num::roundVisible(in.ro01 * in.kg1, 5);
    r.rog2 = num::roundVisible(in.ro02 * in.kg2, 5);
    r.ratioG = r.rog2 != 0 ? num::round(r.rog1 / r.rog2, 2) : 0;
    r.lg = stand::conductorLength(in.layout, in.nv, in.s, in.size, false);
    const coef::Result b = lookups.b(r.lg, in.h, r.ratioG, in.to);
    if (!b.value) {
        r.message = b.problem;
        r.noCell = true;
        return r;
    }
    r.b = *b.value;
    r.rg1 = num::round(r.rog2 * r.b, 2);

    // The electrodes' coefficient is looked up again in here; the earlier lookup only settled
    // which message comes first.
    const stand::Combination c = stand::combine(r.rv1, r.rg1, in.nv, otnosh, razm, lookups.ki);
    if (!c.ok) {
        r.message = c.message;
        r.noCell = r.utilisation = true;
        return r;
    }
    r.kiv = c.kiv;
    r.rv = c.rv;
    r.kig = c.kig;
    r.rg = c.rg;
    r.r = c.r;
    r.ok = true;
    return r;
}

QString ConditionMessage(const Inputs& in, double lgShown, const stand::Settings& st)
{
    const double rov1 = num::roundVisible(in.ro01 * in.kv1, 5), rov2 = num::roundVisible(in.ro02 * in.kv2, 5);
    const double rog1 = num::roundVisible(in.ro01 * in.kg1, 5), rog2 = num::roundVisible(in.ro02 * in.kg2, 5);
    const auto ratioOk = [](double top, double bottom) {
        if (bottom == 0) return false;
        // Three decimals are stricter than the two Compute uses: a ratio of 10,004 is refused
        // here, though Compute would look it up as 10.
        const double x = num::round(top / bottom, 3);
        return x >= RatioMin && x <= RatioMax;
    };
    if (!ratioOk(rov1, rov2))
        return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли для вертикальных "
                              "электродов должно быть в пределах 0,5 .. 10.");
    if (!ratioOk(rog1, rog2))
        return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли для "
                              "горизонтального проводника должно быть в пределах 0,5 .. 10.");
    if (in.h < HMin || in.h > HMax)
        return QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м.");
    if (in.lv < LvMin || in.lv > LvMax)
        return QStringLiteral("Ошибка. Длина вертикального электрода должна быть в пределах 5 .. 20 м.");
    // Tests the length as shown, which the caller passes in, while Compute works with its own
    // unshown form.
    if (lgShown < LgMin || lgShown > LgMax)
        return QStringLiteral("Ошибка. Длина горизонтального проводника должна быть в пределах 5 .. 100 м.");
    if (in.lv <= 0 || !stand::ratioInRange(in.s / in.lv)) return stand::ratioMessage();
    if (!stand::countAllowed(in.layout, in.nv, st)) return stand::countMessage(in.layout, st);
    return {};
}

QString RangeLvText(double s)
{
    // S/Lв between 0,5 and 6, solved for Lв, then cut to the table's limits. S = 5 gives 0,833 ..
    // 10, narrowed to 5 .. 10; S = 2 gives an upper bound of 4, below 5, so the label is "?".
    const double lower = std::max(LvMin, num::round(s / 6, 3)), upper = std::min(LvMax, num::round(2 * s, 3));
    return standDRange(num::general(lower), num::general(upper), lower > upper);
}

QString RangeSText(double lv, int nv, const QString& layout, stand::RowSize size)
{
    if (lv <= 0 || nv <= 0) return {};
    double lower = num::round(0.5 * lv, 3), upper = num::round(6 * lv, 3);
    double parts = 0;  // Lг = parts·S
    if (layout == stand::Contour) parts = nv;
    else if (layout == stand::Row) parts = nv > 1 ? nv - 1 : 0;
    else if (layout == stand::Rows) {
        if (!size.valid()) return {};
        parts = standDGridSum(size);
    } else {
        return {};
    }
    // A row of one electrode has no conductor segment, so only the ratio limits S. For a row of 11
    // with Lв = 5, ten segments cut 2,5 .. 30 down to 2,5 .. 10.
    if (parts > 0) {
        lower = std::max(lower, num::round(LgMin / parts, 3));
        upper = std::min(upper, num::round(LgMax / parts, 3));
    }
    return standDRange(num::general(lower), num::general(upper), lower > upper);
}

QString RangeNvText(double s, const QString& layout, stand::RowSize size, const stand::Settings& st, QString* hint)
{
    const QString base = QStringLiteral("Диапазон допустимых значений количества электродов для выбранного типа их размещения");
    if (hint) *hint = base;
    if (s <= 0) return {};
    if (layout == stand::Row || layout == stand::Contour) {
        const bool row = layout == stand::Row;
        // A row has one electrode more than it has gaps, a contour as many. Rounding before ceil
        // and trunc keeps floating-point noise from shifting a whole number by one. A row with S =
        // 3 gives 2,667 and 34,333, hence 3 .. 34.
        const int lower = std::max(row ? 2 : 4, int(std::ceil(num::round(LgMin / s + (row ? 1 : 0), 3))));
        const int upper = std::min(row ? 100 : 300, int(std::trunc(num::round(LgMax / s + (row ? 1 : 0), 3))));
        return standDRange(QString::number(lower), QString::number(upper), lower > upper);
    }
    if (layout != stand::Rows || !size.valid()) return {};
    QStringList counts;
    // Usable counts can have gaps between them: with S = 5 and at least three rows only 9 and 12
    // fit. The label shows just the ends, so the hint lists them all.
    for (int n = std::max(st.minNvManyRyad, 1); n <= 30; ++n)
        if (standDRowsFit(n, s, st.allowTwoRyad)) counts << QString::number(n);
    if (hint) {
        *hint = u' ' + base;
        if (!counts.isEmpty()) *hint += QStringLiteral("\n Доступные значения: ") + counts.join(QStringLiteral(", "));
    }
    if (counts.isEmpty()) return QStringLiteral("?");
    return standDRange(counts.first(), counts.last(), false);
}

namespace {

// S raised to RoundTo(x, −2) when that is greater.
void standDRaise(double& s, double x)
{
    const double r = num::round(x, 2);
    if (r > s) s = r;
}

// S lowered to x: RoundTo(x, −2), and 0,01 less while that still exceeds x at 3 decimals.
void standDLower(double& s, double x)
{
    if (num::round(x, 3) >= s) return;
    s = num::round(x, 2);
    // Rounding may have gone up past the limit: 16,667 becomes 16,67 and is then taken down to
    // 16,66.
    if (num::round(x, 3) < s) s = num::round(s - 0.01, 2);
}

}  // namespace

double FitSToLv(int nv, double lv, double s, const QString& layout)
{
    // Lower limits come first and upper ones last, so when they cross the upper limit wins and the
    // ratio may end up out of range. For "ряды" only the ratio is applied.
    standDRaise(s, 0.5 * lv);
    if (layout == stand::Contour && nv > 0) standDRaise(s, LgMin / nv);
    else if (layout == stand::Row && nv > 1) standDRaise(s, LgMin / (nv - 1));
    standDLower(s, 6 * lv);
    if (layout == stand::Contour && nv > 0) standDLower(s, LgMax / nv);
    else if (layout == stand::Row && nv > 1) standDLower(s, LgMax / (nv - 1));
    return s;
}

double FitLvToS(double s, double lv)
{
    // S/2, not 2·S: the pair keeps S/Lв ≥ 2, narrower than the label's range.
    if (num::round(s / 2, 2) < lv) lv = num::round(s / 2, 2);
    if (num::round(s / 6, 2) > lv) lv = num::round(s / 6, 2);
    // The clamp comes last and outranks the ratio: S = 12 brings Lв = 10 down to 6, but S = 8
    // gives 4, which is raised to 5.
    return std::clamp(lv, LvMin, LvMax);
}

int FitNvToS(double s, int nv, const QString& layout, stand::RowSize size, const stand::Settings& st)
{
    if (s <= 0) return nv;
    if (layout == stand::Row) {
        // Raised first, then lowered, so the longest conductor has the last word. With S = 3 a
        // count of 2 becomes 3 and a count of 50 becomes 34.
        nv = std::max({nv, int(std::ceil(num::round(LgMin / s + 1, 3))), 2});
        nv = std::min({nv, int(std::trunc(num::round(LgMax / s + 1, 3))), 100});
        return nv;
    }
    if (layout == stand::Contour) {
        nv = std::max({nv, int(std::ceil(num::round(LgMin / s, 3))), 4});
        nv = std::min({nv, int(std::trunc(num::round(LgMax / s, 3))), 300});
        return nv;
    }
    nv = std::max(nv, st.minNvManyRyad);
    // The count stays if the grid given already fits, whether or not its size matches `nv`.
    if (size.valid() && num::round(double(standDGridSum(size)) * s, 3) <= LgMax) return nv;
    // Searches downwards for the nearest count that some grid can hold. From 16 with S = 5 and at
    // least three rows, 4 by 4 needs 120 m and 3 by 5 needs 110 m, so the answer is 12 if the
    // minimum allows it. When nothing fits, the count is returned as it stood.
    for (int n = nv - 1; n >= st.minNvManyRyad && n > 0; --n)
        if (standDRowsFit(n, s, st.allowTwoRyad)) return n;
    return nv;
}

}  // namespace standcalcd
