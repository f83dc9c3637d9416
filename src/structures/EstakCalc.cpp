#include "EstakCalc.h"

#include "CoefLookup.h"
#include "CoefTable.h"
#include "NumText.h"

#include <cmath>

namespace estak {

QString ZoText(int kind, int pipes)
{
    if (kind == 1) return QStringLiteral("0,5");
    if (pipes <= 0) return QString();
    if (pipes <= 2) return QStringLiteral("1,5");
    if (pipes <= 4) return QStringLiteral("0,75");
    return QStringLiteral("0,5");
}

QString TableOf(const QString& zo)
{
    if (zo == QStringLiteral("1,5")) return QStringLiteral("Z15");
    if (zo == QStringLiteral("0,75")) return QStringLiteral("Z075");
    if (zo == QStringLiteral("0,5")) return QStringLiteral("Z05");
    return QString();
}

double ComputeRo(double pekv, double d, double t) { return num::round(d >= t ? 0.3 * pekv / d : pekv / t, 2); }

double ComputeRp(double ro, double a, double pekv) { return num::round((ro * a + 1.5 * pekv) * 0.001, 2); }

QString RoText(double ro) { return num::computed(ro); }

QString RpText(double rp) { return num::computed(rp); }

InputResistance LookupInputResistance(const QString& table, double l, double rp)
{
    InputResistance res;
    res.message = QStringLiteral("Ошибка. Значение Rвх для L = %1 км и Rп = %2 Ом км в таблице не определено.")
                      .arg(num::general(l), RpText(rp));
    const coef::Table* member = coef::inputResistance(table);
    if (!member) return res;
    // Inside the table's range a missing row is named after the message, as the lookup names it;
    // a value stored as a word is named instead.
    const coef::Result cell = coef::lookup(*member, {l, rp});
    if (cell.word) {
        res.message = cell.problem;
        return res;
    }
    // The bounds as the copy the lookup read holds them (taken after it: a lookup may read the
    // table anew and let the earlier copy go).
    const coef::MemoryTable& rows = coef::MemoryTable::of(*member);
    double lMin = 0, lMax = 0, rpMin = 0, rpMax = 0;
    if (!rows.bounds(0, lMin, lMax) || !rows.bounds(1, rpMin, rpMax)) {
        res.message = coef::refusal(cell, res.message);
        return res;
    }
    if (rp > rpMax) res.rpOutside = 1, res.rpBound = rpMax;
    else if (rp < rpMin) res.rpOutside = -1, res.rpBound = rpMin;
    if (l > lMax || l < lMin || res.rpOutside != 0) return res;
    res.value = cell.value;
    if (!cell.value) res.message = coef::refusal(cell, res.message);
    return res;
}

QString RpOutsideAdvice(const InputResistance& r, const QString& pekv, const QString& a)
{
    if (r.rpOutside == 0) return {};
    // Rп is in proportion to ρэ and grows with a: the user sees what to move, and which way.
    const bool below = r.rpOutside < 0;
    return QStringLiteral("Rп = (Ro * a + 1,5 * pэ) * 0,001 %1 значения таблицы %2 Ом км: %3 эквивалентное удельное "
                          "сопротивление грунта pэ = %4 Ом м или расстояние между соседними опорами a = %5 м.")
        .arg(below ? QStringLiteral("меньше наименьшего") : QStringLiteral("больше наибольшего"), num::general(r.rpBound),
             below ? QStringLiteral("увеличьте") : QStringLiteral("уменьшите"), pekv, a);
}

Coefficients PekvCoefficients(double ro1, double ro2)
{
    return ro1 > ro2 ? Coefficients{6.2, 0.057} : Coefficients{350, 0.001};
}

double ComputePekv(double ro1, double ro2, double h, double l)
{
    const Coefficients c = PekvCoefficients(ro1, ro2);
    return ro1 * (1 - std::exp(-c.alpha * h / (1000 * l))) + ro2 * (1 - std::exp(-c.beta * 1000 * l / h));
}

}  // namespace estak
