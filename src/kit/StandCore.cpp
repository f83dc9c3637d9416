/*
 * Holds the shared arithmetic of vertical electrodes joined by a horizontal conductor: permitted
 * counts, row arrangements, conductor length, the spacing-to-length ratio, and the combined
 * resistance. Forms use the limit, label and message functions to guide input, and the couple and
 * follow functions to pull one of spacing and length back into ratio when the other changes. A
 * calculation reduces the soil layers to a model for each part, then combine joins the two
 * resistances using utilisation coefficients. The functions keep no state; settings come in as a
 * Settings value read from the parameters.
 */
#include "StandCore.h"

#include "CoefLookup.h"
#include "Database.h"
#include "KitData.h"
#include "NumText.h"
#include "RangeHint.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace stand {

Settings Settings::fromParams()
{
    Settings s;
    s.allowTwoRyad = kitdata::paramInt(QStringLiteral("AllowTwoRyad")) != 0;
    s.minNvManyRyad = kitdata::paramInt(QStringLiteral("MinNvManyRyad"));
    s.selectKIManyRyad = kitdata::paramText(QStringLiteral("SelectKIManyRyad"));
    return s;
}

// These are the limits that the check, the message and the hints share, and countMessage repeats
// the fixed numbers in its text, so a changed limit has to be changed there too. Only the lower
// limit for rows comes from the settings.
CountRange countLimits(const QString& layout, const Settings& s)
{
    if (layout == Contour) return {4, 300};
    if (layout == Rows) return {s.minNvManyRyad, 300};
    return {2, 100};
}

CountRange tableCountLimits(const QString& layout, const Settings& s)
{
    // Rows take their upper limit from the table entries for a contour; their lower limit is
    // replaced by the setting further down.
    const QString razm = layout == Rows ? Contour : layout;
    CountRange r{2, 20};
    QSqlQuery q = db::query(QStringLiteral("select Max(N), Min(N) from Kivz where Razm=?"), {razm});
    // Max over no matching records still returns one record, holding NULL, so the null test is
    // what keeps the default 2 .. 20 for a layout the table does not know.
    if (q.next() && !q.value(0).isNull()) {
        r.max = q.value(0).toInt();
        r.min = q.value(1).toInt();
    }
    if (layout == Rows) r.min = s.minNvManyRyad;
    return r;
}

bool countAllowed(const QString& layout, int nv, const Settings& s)
{
    const CountRange r = countLimits(layout, s);
    return nv >= r.min && nv <= r.max;
}

QString countMessage(const QString& layout, const Settings& s)
{
    if (layout == Contour)
        return QStringLiteral("Ошибка. Количество вертикальных электродов при размещении их в замкнутом контуре должно "
                              "быть в пределах от 4 до 300.");
    if (layout == Rows)
        return QStringLiteral("Ошибка. Количество вертикальных электродов при их многорядном размещении должно быть в "
                              "пределах от %1 до 300.")
            .arg(s.minNvManyRyad);
    return QStringLiteral(
        "Ошибка. Количество вертикальных электродов при размещении их в ряд должно быть в пределах от 2 до 100.");
}

QString countRangeText(const QString& layout, const Settings& s)
{
    const CountRange r = countLimits(layout, s);
    return QStringLiteral("( %1 .. %2 )").arg(r.min).arg(r.max);
}

QString RowSize::text() const { return QStringLiteral("%1x%2").arg(b).arg(a); }

RowSize parseRowSize(const QString& text)
{
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    if (x < 0) return {};
    bool okB = false, okA = false;
    // The number before the x is b and the one after it is a, so "3x4" gives b = 3 and a = 4. Text
    // such as "3x4x5" fails, as "4x5" is no integer, and all failures return the same default
    // size.
    RowSize r{text.left(x).toInt(&okB), text.mid(x + 1).toInt(&okA)};
    return okB && okA && r.valid() ? r : RowSize{};
}

QStringList rowSizes(int nv, const Settings& s)
{
    QStringList sizes;
    if (nv < s.minNvManyRyad || nv <= 0) return sizes;
    const int m = s.allowTwoRyad ? 2 : 3;
    // This is nv / m rounded up; a larger b would leave fewer than m in the other direction. For
    // nv = 12 and m = 3 it is 4 and the list is 3x4, 4x3; with two rows allowed it is 6 and the
    // list is 2x6, 3x4, 4x3, 6x2.
    const int last = nv / m + (nv % m ? 1 : 0);
    for (int b = m; b <= last; ++b)
        if (nv % b == 0 && nv / b >= m) sizes << RowSize{b, nv / b}.text();
    return sizes;
}

QString rowSizeMessage()
{
    return QStringLiteral("Ошибка. Заданное количество вертикальных электродов не может быть размещено в виде рядов.");
}

double conductorLength(const QString& layout, int nv, double s, RowSize size, bool rounded)
{
    // A spacing too small for the 3 decimals keeps a length above 0 (num::roundVisible).
    if (layout == Rows) {
        if (!size.valid()) return 0;
        // The conductor runs along every line of the grid in both directions. A 3x4 grid has 2 * 4
        // + 3 * 3 = 17 spans, so a spacing of 2 gives 34. This length is rounded whatever the
        // rounded argument says.
        return num::roundVisible(s * double((size.b - 1) * size.a + (size.a - 1) * size.b), 3);
    }
    // A closed contour has as many spans as electrodes, an open row one fewer: 10 electrodes 3
    // apart give 30 or 27.
    const double lg = layout == Contour ? double(nv) * s : double(nv - 1) * s;
    return rounded ? num::roundVisible(lg, 3) : lg;
}

QString conductorLengthText(const QString& layout, const QString& nvText, const QString& sText, RowSize size)
{
    double s = 0;
    int nv = 0;
    // Unreadable input or a spacing not above 0 gives an empty text, not a message, so this can be
    // called while the user is still typing.
    if (!num::tryParse(sText, s) || !(s > 0) || !num::tryParseInt(nvText, nv)) return {};
    const double lg = conductorLength(layout, nv, s, size, true);
    return std::isfinite(lg) ? num::computed(lg) : QString();
}

bool ratioInRange(double ratio)
{
    // A ratio typed as exactly 0,49999 or 6,00001 is refused whatever the division's last bit.
    const double r = num::round(ratio, 10);
    return r > 0.49999 && r < 6.00001;
}

QString ratioMessage()
{
    return QStringLiteral(
        "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в пределах от 0,5 до 6.");
}

// The ratio S/Lв is checked within 0,49999 .. 6,00001, bounds excluded: each bound of the hints
// is the last value of 5 decimals the check takes.
QString rangeLvText(double s)
{
    // A longer electrode lowers the ratio, so the lower bound is sought from s / 6 and the upper
    // from 2 * s. For s = 3 the search starts at 0.5 and 6.
    const auto takes = [s](double lv) { return ratioInRange(s / lv); };
    return QStringLiteral("( ") + num::computed(rangehint::leastTaken(s / 6, 5, takes)) + QStringLiteral(" .. ")
           + num::computed(rangehint::greatestTaken(2 * s, 5, takes)) + QStringLiteral(" )");
}

QString rangeSText(double lv)
{
    const auto takes = [lv](double s) { return ratioInRange(s / lv); };
    return QStringLiteral("( ") + num::computed(rangehint::leastTaken(0.5 * lv, 5, takes)) + QStringLiteral(" .. ")
           + num::computed(rangehint::greatestTaken(6 * lv, 5, takes)) + QStringLiteral(" )");
}

QString rangeLabel(double lo, double hi)
{
    // Crossed bounds mean that no value fits, and the label shows a question mark instead of a
    // reversed range.
    if (lo > hi) return QStringLiteral("?");
    return u'(' + num::computed(lo) + QStringLiteral(" .. ") + num::computed(hi) + u')';
}

QString lvRangeLabel(double s, std::optional<double> h)
{
    const auto takes = [s](double lv) { return ratioInRange(s / lv); };
    double lo = rangehint::leastTaken(s / 6, 3, takes), hi = rangehint::greatestTaken(2 * s, 3, takes);
    if (h) {
        // A given h narrows the range further to h / 4 .. h / 0.05. With s = 1 and h = 20 the
        // ratio allows at most 2 while h asks for at least 5, so the label becomes a question
        // mark.
        lo = std::max(lo, num::round(*h / 4, 3));
        hi = std::min(hi, num::round(*h / 0.05, 3));
    }
    return rangeLabel(lo, hi);
}

QString sRangeLabel(double lv)
{
    const auto takes = [lv](double s) { return ratioInRange(s / lv); };
    return rangeLabel(rangehint::leastTaken(0.5 * lv, 3, takes), rangehint::greatestTaken(6 * lv, 3, takes));
}

QString countRangeLabel(const QString& layout, const Settings& s)
{
    const CountRange r = countLimits(layout, s);
    return r.min > r.max ? QStringLiteral("?") : QStringLiteral("(%1 .. %2)").arg(r.min).arg(r.max);
}

std::optional<double> coupleS(double lv, double s)
{
    // An empty result means the spacing already fits and the field can stay as typed. For lv = 3,
    // a spacing of 1 becomes 1.5 and one of 20 becomes 18.
    if (0.5 * lv > s) return num::round(0.5 * lv, 2);
    if (s > 6 * lv) return num::round(6 * lv, 2);
    return std::nullopt;
}

std::optional<double> coupleLv(double lv, double s)
{
    double l = lv;
    bool changed = false;
    if (l > 2 * s) {
        l = num::round(2 * s, 2);
        // Rounding to 2 decimals can step over the limit, so the value is moved back by 0.01. For
        // s = 1.003 the limit 2.006 rounds to 2.01 and ends as 2.00. The lower limit below is
        // treated the same way, upwards.
        if (l > 2 * s) l -= 0.01;
        changed = true;
    }
    if (s / 6 > l) {
        l = num::round(s / 6, 2);
        if (l < s / 6) l += 0.01;
        changed = true;
    }
    if (!changed) return std::nullopt;
    // The last rounding removes the binary remainder that adding or subtracting 0.01 can leave.
    return num::round(l, 2);
}

double followS(double lv, double s)
{
    if (0.5 * lv > s) {
        s = num::round(0.5 * lv, 2);
        // Unlike coupleS, this corrects a rounding that falls outside the limit, and it always
        // returns a spacing. For lv = 3.004 and s = 1 the limit 1.502 rounds to 1.5, which is
        // still too small, so the result is 1.51.
        if (0.5 * lv > s) s = num::round(s + 0.01, 2);
    }
    if (6 * lv < s) {
        s = num::round(6 * lv, 2);
        if (6 * lv < s) s = num::round(s - 0.01, 2);
    }
    return s;
}

double followLv(double lv, double s)
{
    if (0.5 * lv > s) {
        lv = num::round(s / 0.5, 2);
        // The length has to stay at or below twice the spacing, so a value rounded up is lowered;
        // in the branch below, one rounded down is raised. For s = 0.8 and lv = 0.1, 0.1333 rounds
        // to 0.13 and ends as 0.14.
        if (0.5 * lv > s) lv = num::round(lv - 0.01, 2);
    }
    if (6 * lv < s) {
        lv = num::round(s / 6, 2);
        if (6 * lv < s) lv = num::round(lv + 0.01, 2);
    }
    return lv;
}

QString coefficientLayout(const QString& layout, const Settings& s)
{
    if (layout != Rows) return layout;
    // Rows have no coefficients under their own name here. The setting chooses the single row, and
    // any other text in it falls back to the contour.
    return s.selectKIManyRyad == Row ? Row : Contour;
}

KILookup tableLookup()
{
    return [](const QString& table, const QString& razm, int n, double ratio) {
        return coef::utilisation({table, razm, n, ratio, {}, {}});
    };
}

QString electrodeCoefficientMessage()
{
    return QStringLiteral("Коэффициент использования вертикальных электродов не найден. Расчет невозможен.");
}

QString conductorCoefficientMessage()
{
    return QStringLiteral("Коэффициент использования горизонтального электрода не найден. Расчет невозможен.");
}

double parallelResistance(double rv, double rg)
{
    // Both parts 0 within their decimals: no division, R 0, which the guard refuses.
    return rv + rg == 0 ? 0 : num::round(rv * rg / (rv + rg), 2);
}

Combination combine(double rv1, double rg1, int nv, double ratio, const QString& razm, const KILookup& ki)
{
    Combination c;
    const coef::Result kiv = ki(QStringLiteral("kivz"), razm, nv, ratio);
    // The coefficient and the count are both divisors below, so a missing coefficient, one not
    // above 0, or a count not above 0 ends the calculation here with a message.
    if (!kiv.value || !(*kiv.value > 0) || nv <= 0) {
        c.message = coef::refusal(kiv, electrodeCoefficientMessage());
        return c;
    }
    c.kiv = *kiv.value;
    // For rv1 = 60, nv = 4 and a coefficient of 0.75 this gives 20. With rg1 = 12 and a
    // coefficient of 0.4 the conductor gives 30, and the two in parallel 20 * 30 / 50 = 12. Each
    // stage works on the rounded result of the one before.
    c.rv = num::round(rv1 / nv / c.kiv, 2);
    const coef::Result kig = ki(QStringLiteral("kigz"), razm, nv, ratio);
    if (!kig.value || !(*kig.value > 0)) {
        // On this refusal kiv and rv are already filled in, so a caller has to look at ok before
        // it uses the numbers.
        c.message = coef::refusal(kig, conductorCoefficientMessage());
        return c;
    }
    c.kig = *kig.value;
    c.rg = num::round(rg1 / c.kig, 2);
    c.r = parallelResistance(c.rv, c.rg);
    c.ok = true;
    return c;
}

coef::Result utilisationOf(const QString& table, const QString& placement, int nv, double ratio, const QString& rowsAs,
                           const KIOverride& given)
{
    if (!given) return coef::utilisation({table, placement, nv, ratio, rowsAs, {}});
    coef::Result r;
    // The override receives the layout already resolved from placement and rowsAs, whereas the
    // table lookup above is given both and resolves them itself.
    r.value = given(table, coef::utilisationLayout(placement, rowsAs), nv, ratio);
    return r;
}

layers::Model reduceVertical(const layers::LayerRows& rows, double l, double top, const layers::ModelSettings& settings,
                             bool noCreateModel, bool adjust, bool numbersOnly)
{
    layers::ModelInput m;
    m.electrode = layers::Electrode::Rod;
    m.rows = rows;
    m.L = l;
    m.To = top;
    m.settings = settings;
    // Only the vertical electrode passes this flag on; reduceConductor leaves it at the default of
    // ModelInput.
    m.noCreateModel = noCreateModel;
    m.adjustLastLayer = adjust;
    m.numbersOnly = numbersOnly;
    return layers::reduce(m);
}

layers::Model reduceConductor(const layers::LayerRows& rows, double lg, double t, const layers::ModelSettings& settings,
                              bool adjust, bool numbersOnly)
{
    layers::ModelInput m;
    m.electrode = layers::Electrode::Horizontal;
    m.rows = rows;
    m.L = lg;
    m.To = t;
    m.settings = settings;
    m.adjustLastLayer = adjust;
    m.numbersOnly = numbersOnly;
    return layers::reduce(m);
}

QString modelProblem(const layers::Model& m, const QString& forWhom)
{
    // A problem reported by the reduction itself comes before the general message about thickness.
    // An empty return means the model has its resistivities and the calculation can go on.
    if (!m.problem.isEmpty()) return m.problem;
    if (m.hasResistivities()) return {};
    return QStringLiteral("Общая толщина слоев многослойного грунта недостаточна для построения двухслойной модели "
                          "земли %1 заземляющего устройства. Добавьте слои грунта или увеличьте толщину имеющихся "
                          "слоев.")
        .arg(forWhom);
}

}  // namespace stand
