#include "CoefLookup.h"

#include "Database.h"
#include "NumText.h"

#include <QMap>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace coef {

const Table& vz2land()
{
    static const Table t{QStringLiteral("vz2land"), QStringLiteral("vz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("D")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& vert2land1()
{
    static const Table t{QStringLiteral("vert_2land1"), QStringLiteral("vert_2land1.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         false, -1};
    return t;
}

const Table& psr()
{
    static const Table t{QStringLiteral("Psr"), QStringLiteral("Psr.db"), {QStringLiteral("H_L"), QStringLiteral("D_L")},
                         QStringLiteral("Psr"), {1, 2, 4}, 2, false, true, 0};
    return t;
}

const Table& gz2land()
{
    static const Table t{QStringLiteral("gz2land"), QStringLiteral("gz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("T")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& gz2_1land()
{
    static const Table t{QStringLiteral("gz2_1land"), QStringLiteral("gz2_1land.DB"),
                         {QStringLiteral("L"), QStringLiteral("P1_P2"), QStringLiteral("H"), QStringLiteral("T")},
                         QStringLiteral("Pe_P2"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& vert2land()
{
    static const Table t{QStringLiteral("vert_2land"), QStringLiteral("vert_2land.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true, false, -1};
    return t;
}

const Table& fund1land2()
{
    static const Table t{QStringLiteral("fund1_land2"), QStringLiteral("fund1_land2.db"), {QStringLiteral("C_Lv")},
                         QStringLiteral("R1"), {1, 2}, 3, true, false, 0};
    return t;
}

const Table& fund4land2()
{
    static const Table t{QStringLiteral("fund4_land2"), QStringLiteral("fund4_land2.db"),
                         {QStringLiteral("A_Lv"), QStringLiteral("C_Lv")}, QStringLiteral("R1"), {1, 2, 4}, 3, true, false, -1};
    return t;
}

const Table& fund4grland2()
{
    static const Table t{QStringLiteral("fund4gr_land2"), QStringLiteral("fund4gr_land2.db"),
                         {QStringLiteral("A2_Lv"), QStringLiteral("A2_A1"), QStringLiteral("C_Lv")}, QStringLiteral("R1"),
                         {1, 2, 4, 8}, 3, true, false, -1, 1};
    return t;
}

const Table* inputResistance(const QString& table)
{
    static const auto member = [](const char* name) {
        return Table{QLatin1String(name), QLatin1String(name) + QStringLiteral(".db"),
                     {QStringLiteral("L"), QStringLiteral("Rp")}, QStringLiteral("Zo"), {1, 2, 4}, 2, false, true, -1};
    };
    static const Table z15 = member("Z15"), z075 = member("Z075"), z05 = member("Z05");
    for (const Table* t : {&z15, &z075, &z05})
        if (t->table == table) return t;
    return nullptr;
}

namespace {

struct Row {
    double value;
    std::vector<double> keys;
};

// The key as the query compares it: the general format (15 significant digits) read back.
double queryKey(double x) { return num::parseOr(num::general(x), x); }

QString argumentText(const Table& t, const std::vector<double>& args, qsizetype i)
{
    return t.keys[i] + QStringLiteral(" = ") + num::general(args[size_t(i)]);
}

// The keys whose input lies strictly between the table's smallest and largest node but
// found a node on one side only: a row of the cell around it is missing, whatever the count
// of the rows that came back.
std::vector<qsizetype> unbracketedKeys(const Table& t, const std::vector<double>& keys, const std::vector<Row>& rows)
{
    std::vector<qsizetype> missing;
    if (rows.empty()) return missing;
    QStringList bounds;
    for (const QString& f : t.keys) bounds << QStringLiteral("Min(%1),Max(%1)").arg(f);
    QSqlQuery q = db::query(QStringLiteral("select %1 from %2").arg(bounds.join(QLatin1Char(',')), t.table));
    if (!q.next()) return missing;
    for (qsizetype k = 0; k < t.keys.size(); ++k) {
        const double x = keys[size_t(k)];
        if (x <= q.value(int(2 * k)).toDouble() || x >= q.value(int(2 * k + 1)).toDouble()) continue;  // held at an edge
        bool onNode = false, below = false, above = false;
        for (const Row& r : rows) {
            const double v = r.keys[size_t(k)];
            onNode = onNode || v == x;
            below = below || v < x;
            above = above || v > x;
        }
        if (!onNode && !(below && above)) missing.push_back(k);
    }
    return missing;
}

// The keys whose rows in the result do not pair up as a grid cell's do (or those given).
QString problemText(const Table& t, const std::vector<double>& args, const std::vector<Row>& rows,
                    const std::vector<qsizetype>& keys = {})
{
    QStringList named;
    for (qsizetype k : keys) named << argumentText(t, args, k);
    for (qsizetype k = 0; k < t.keys.size() && named.isEmpty(); ++k) {
        QMap<double, int> groups;
        for (const Row& r : rows) ++groups[r.keys[size_t(k)]];
        const QList<int> sizes = groups.values();
        if (!sizes.isEmpty() && std::adjacent_find(sizes.begin(), sizes.end(), std::not_equal_to<>()) != sizes.end())
            named << argumentText(t, args, k);
    }
    if (named.isEmpty())
        for (qsizetype k = 0; k < t.keys.size(); ++k) named << argumentText(t, args, k);
    return QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для %2: значение вне диапазона таблицы.")
        .arg(t.caption, named.join(QStringLiteral(", ")));
}

}  // namespace

Result lookup(const Table& t, const std::vector<double>& args)
{
    Result res;
    const qsizetype k = t.keys.size();
    if (qsizetype(args.size()) != k) return res;

    QStringList where;
    QVariantList bound;
    std::vector<double> keys;
    for (qsizetype i = 0; i < k; ++i) {
        const QString& f = t.keys[i];
        where << QStringLiteral("(%1=(select Max(%1) from %2 where %1<=?) or %1=(select Min(%1) from %2 where %1>=?))")
                     .arg(f, t.table);
        const double x = queryKey(args[size_t(i)]);
        keys.push_back(x);
        bound << x << x;
    }
    const QString sql = QStringLiteral("select %1,%2 from %3 where %4 order by %2")
                            .arg(t.value, t.keys.join(QLatin1Char(',')), t.table, where.join(QStringLiteral(" and ")));
    QSqlQuery q = db::query(sql, bound);
    std::vector<Row> rows;
    while (q.next()) {
        Row r{q.value(0).toDouble(), {}};
        for (qsizetype i = 0; i < k; ++i) r.keys.push_back(q.value(int(i + 1)).toDouble());
        rows.push_back(std::move(r));
    }
    res.rows = int(rows.size());

    const auto fail = [&] {
        res.problem = problemText(t, args, rows);
        return res;
    };
    if (const std::vector<qsizetype> missing = unbracketedKeys(t, keys, rows); !missing.empty()) {
        res.problem = problemText(t, args, rows, missing);
        return res;
    }
    if (std::find(t.counts.begin(), t.counts.end(), res.rows) == t.counts.end()) return fail();
    if (res.rows == 1) {
        res.value = rows[0].value;
        return res;
    }
    const auto roundStep = [&](double v) { return t.roundEveryStep ? num::round(v, t.decimals) : v; };

    // Consecutive rows first, then consecutive pairs, and so on; at each step the key is the
    // last one (in query order) in which the two groups' first rows differ.
    std::vector<double> values;
    std::vector<size_t> heads;
    int step = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        values.push_back(rows[i].value);
        heads.push_back(i);
    }
    while (values.size() > 1) {
        std::vector<double> nextValues;
        std::vector<size_t> nextHeads;
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
            const Row& a = rows[heads[i]];
            const Row& b = rows[heads[i + 1]];
            double tt = 1;
            int differs = 0;
            for (qsizetype key = 0; key < k; ++key) {
                const double ka = a.keys[size_t(key)], kb = b.keys[size_t(key)];
                if (ka != kb) {
                    tt = (args[size_t(key)] - ka) / (kb - ka);
                    ++differs;
                }
            }
            if (differs == 0 && t.samePairIsNoCell) return fail();
            // Two rows of a grid cell's edge differ in one key; more means rows are missing.
            if (differs > 1) return fail();
            const double va = values[i], vb = values[i + 1];
            const double v = va - (va - vb) * tt;
            nextValues.push_back(step == t.unroundedStep && values.size() > 2 ? v : roundStep(v));
            nextHeads.push_back(heads[i]);
        }
        ++step;
        values = std::move(nextValues);
        heads = std::move(nextHeads);
    }
    res.value = t.roundEveryStep ? values[0] : num::round(values[0], t.decimals);
    return res;
}

double lookupValue(const Table& t, const std::vector<double>& args) { return lookup(t, args).value.value_or(t.noCell); }

Result InterpolateCoefA(double d, double l, double h1, double p1p2) { return lookup(vz2land(), {l, h1, p1p2, d}); }

Result InterpolatePeP2(double p1p2, double htl) { return lookup(vert2land1(), {p1p2, htl}); }

Result InterpolateVert2Land(double p1p2, double hLv) { return lookup(vert2land(), {p1p2, hLv}); }

Result InterpolateKf1(double cLv) { return lookup(fund1land2(), {cLv}); }

Result InterpolateKf4(double aLv, double cLv) { return lookup(fund4land2(), {aLv, cLv}); }

Result InterpolateKf4gr(double a2Lv, double a2a1, double cLv) { return lookup(fund4grland2(), {a2Lv, a2a1, cLv}); }

Result InterpolatePsr(double t, double l, double d)
{
    const double hl = num::round(t / l, 3);
    const double dl = std::max(num::round(d / l, 4), 0.001);
    return lookup(psr(), {hl, dl});
}

}  // namespace coef
