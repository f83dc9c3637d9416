/*
 * Looks up the allowed touch voltage and the coefficients M and d in database tables and derives
 * from them the touch voltage and the limits of resistance and current for a grounding grid.
 * Calculate runs its steps in a fixed order, as later ones use earlier results, and stops at the
 * first failure with a message and no result. The four public lookups share one interpolating
 * routine and differ only in the table description they pass.
 */
#include "TouchCalc.h"

#include "Database.h"
#include "NumText.h"
#include "StoredNumber.h"

#include <QSqlQuery>
#include <cmath>
#include <utility>
#include <vector>

namespace touch {

namespace {

struct Table {
    const char* table;
    const char* value;
    const char* key;
    int decimals;
};

// The rows whose key is the greatest key not above x or the smallest not below it.
std::optional<double> lookup(const Table& t, double x)
{
    const QString table = QString::fromLatin1(t.table), v = QString::fromLatin1(t.value), k = QString::fromLatin1(t.key);
    // Names are this file's constants; the key value is bound.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = (SELECT MAX(%2) FROM %3 WHERE %2 <= ?) "
                                       "OR %2 = (SELECT MIN(%2) FROM %3 WHERE %2 >= ?) ORDER BY %2")
                            .arg(db::quoted(v), db::quoted(k), db::quoted(table));
    // A key or a value stored as a word: the comparisons would pass it over; it is named.
    QSqlQuery words = db::query(QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE typeof(%1) = 'text' OR typeof(%2) = 'text'")
                                    .arg(db::quoted(v), db::quoted(k), db::quoted(table)));
    // A word anywhere in the table can fail the lookup, not only one next to x. The loop does not
    // stop at the first, so numberOr is called for each row found.
    bool word = false;
    while (words.next())
        for (int i : {1, 2})
            if (std::isnan(stored::numberOr(words.value(i), table, words.value(0).toLongLong(), i == 1 ? v : k))) word = true;
    if (word) return std::nullopt;
    QSqlQuery q = db::query(sql, {x, x});
    std::vector<std::pair<double, double>> rows;  // key, value
    while (q.next()) {
        if (q.value(0).isNull() || q.value(1).isNull()) return std::nullopt;
        rows.emplace_back(q.value(1).toDouble(), q.value(0).toDouble());
    }
    // One row means x equals a key or lies outside the table, where MAX or MIN finds nothing; its
    // value is returned unrounded. No row (an empty table) or more than two (a repeated key) gives
    // nothing.
    if (rows.size() == 1) return rows[0].second;
    if (rows.size() != 2) return std::nullopt;
    const auto [k1, y1] = rows[0];
    const auto [k2, y2] = rows[1];
    // Two rows sharing one key would divide by zero; 1.0 takes the second row's value instead.
    // Otherwise keys 2 and 4 with values 0.6 and 0.8 give, for x = 3, a tt of 0.5 and the result
    // 0.6 + 0.1 = 0.7.
    const double tt = k1 == k2 ? 1.0 : (x - k1) / (k2 - k1);
    return num::round(y1 - (y1 - y2) * tt, t.decimals);
}

const Table kUprDop{"Upr_dop", "Upr_dop", "Tv", 2};
const Table kUprDop1{"Upr_dop1", "Upr_dop", "Tv", 2};
const Table kKoefM{"Koef_M", "M", "P1_P2", 3};
const Table kKoefD{"Koef_D", "D", "H", 3};

// A table is named as the dialog's tab "Справочники" titles it, not by its file.
QString notFound(const QString& table, const QString& what, const QString& arg, double x)
{
    return QStringLiteral("Ошибка. В справочнике \"%1\" (вкладка \"Справочники\") не найдено значение %2 для %3 = %4.")
        .arg(table, what, arg, num::general(x));
}

}  // namespace

std::optional<double> LookupUprDop(double tv) { return lookup(kUprDop, tv); }
std::optional<double> LookupUprDop1(double tv) { return lookup(kUprDop1, tv); }
std::optional<double> LookupKoefM(double p1p2) { return lookup(kKoefM, p1p2); }
std::optional<double> LookupKoefD(double h) { return lookup(kKoefD, h); }

// Calculate compares the installation type with this text exactly; any other wording selects
// Upr_dop1.
const QString& GroundedAbove1kV()
{
    static const QString type = QStringLiteral("напряжением выше 1 кВ с заземленной нейтралью");
    return type;
}

QString RefTableTitle(RefTable t)
{
    switch (t) {
    case RefTable::UprDop: return QStringLiteral("Электроустановки напряжением выше 1 кВ с эффективно заземленной нейтралью");
    case RefTable::UprDop1:
        return QStringLiteral("Электроустановки напряжением до 1 кВ с заземленной и изолированной нейтралью и выше 1 кВ "
                              "с изолированной нейтралью");
    case RefTable::KoefM: return QStringLiteral("Коэффициент М");
    case RefTable::KoefD: return QStringLiteral("Коэффициент d");
    }
    return {};
}

// Asks whether a fill is present, not what its value is; H of exactly 2 still uses the
// coefficient.
bool UsesKoefD(const Inputs& in) { return !in.rop && in.h && *in.h <= 2; }

// p1p2 is taken as given, not computed from p1 and p2, so the caller keeps the three in agreement.
// For H = 1, p1 = 100, p2 = 50, p1p2 = 2 and d = 0.5 the result is 50 · 1.414 = 70.7.
double FeetResistivity(const Inputs& in, std::optional<double> d)
{
    if (in.rop) return *in.rop;
    if (!in.h || *in.h > 2 || !d) return in.p1;
    return in.p2 * std::pow(in.p1p2, *d);
}

Outcome Calculate(const Inputs& in)
{
    Outcome out;
    Result r;
    const bool grounded = in.type == GroundedAbove1kV();
    const auto upr = grounded ? LookupUprDop(in.tv) : LookupUprDop1(in.tv);
    if (!upr) {
        out.error = notFound(QStringLiteral("Напряжение прикосновения. ")
                                 + RefTableTitle(grounded ? RefTable::UprDop : RefTable::UprDop1),
                             QStringLiteral("Uпр.доп."), QStringLiteral("Tв"), in.tv);
        return out;
    }
    r.uprDop = *upr;
    const auto m = LookupKoefM(in.p1p2);
    if (!m) {
        out.error = notFound(RefTableTitle(RefTable::KoefM), QStringLiteral("коэффициента М"), QStringLiteral("р1/р2"), in.p1p2);
        return out;
    }
    r.m = *m;
    if (UsesKoefD(in)) {
        r.d = LookupKoefD(*in.h);
        if (!r.d) {
            out.error = notFound(RefTableTitle(RefTable::KoefD), QStringLiteral("коэффициента d"), QStringLiteral("H"), *in.h);
            return out;
        }
    }
    r.rho = FeetResistivity(in, r.d);
    r.rc = num::round(1.42 * r.rho, 3);
    // Uses the unrounded 1.42 · rho, not rc. For rho = 100, rc is 142 and b is 1000 / 1142 =
    // 0.876.
    r.b = num::round(1000.0 / (1000.0 + 1.42 * r.rho), 3);
    r.kp = num::round(r.m * r.b / std::pow(in.lv * in.lg / (in.a * std::sqrt(in.s)), 0.45), 3);
    // The form !(kp > 0) catches NaN as well. Rounding to 3 decimals can turn a small kp into 0,
    // and kp is a divisor below.
    if (!(r.kp > 0) || !std::isfinite(r.kp)) {
        out.error = QStringLiteral("Ошибка. Коэффициент напряжения прикосновения Кп = %1: расчет Uз, Rз.доп., Uпр. и Iз.max невозможен.")
                        .arg(num::general(r.kp));
        return out;
    }
    // Quantities above 0: one its decimals would make 0 keeps its significant digits (Rз.доп. of
    // the largest current is 0,000144 Ом, not 0).
    r.uz = num::roundVisible(r.uprDop / r.kp, 2);
    // Starts from the rounded uz, while izMax divides afresh. With uprDop = 100, kp = 0.092, iz =
    // 1000 and rz = 0.5: uz is 1086.96, rzDop 1.087, upr 46 and izMax 2173.91.
    r.rzDop = num::roundVisible(r.uz / in.iz, 3);
    r.upr = num::roundVisible(r.kp * in.iz * in.rz, 2);
    r.izMax = num::roundVisible(r.uprDop / r.kp / in.rz, 2);
    // A current or a resistance of next to nothing (1E-320) leaves a quotient no number writes.
    const std::pair<double, const char*> shown[] = {{r.rzDop, "допустимое сопротивление заземляющего устройства Rз.доп."},
                                                    {r.upr, "напряжение прикосновения Uпр."},
                                                    {r.izMax, "наибольший допустимый ток Iз.max"}};
    for (const auto& [value, name] : shown)
        if (!std::isfinite(value)) {
            out.error = QStringLiteral("Ошибка. При заданных значениях %1 не выражается конечным числом. Проверьте исходные данные.")
                            .arg(QString::fromUtf8(name));
            return out;
        }
    out.result = r;
    return out;
}

}  // namespace touch
