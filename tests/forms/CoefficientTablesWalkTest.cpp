// Every coefficient table the program looks up, held to its bracketing query: on each key the
// greatest node not above the value and the smallest not below it, over the whole table or the
// rows of the filter the table names, and a value only from a whole cell, every combination of
// those nodes present; otherwise the message names each row of the cell that is missing. The
// shipped tables, an inner row deleted, a row at a new node, a group replaced by two rows, the
// table replaced whole by a complete grid of the user's own and a corner of its cell deleted: each
// outcome is what the query over the store finds.
#include "AllForms.h"
#include "CoefLookup.h"
#include "CoefTable.h"
#include "Database.h"
#include "FormData.h"
#include "NumShown.h"
#include "NumText.h"

#include <QSqlQuery>
#include <cmath>
#include <iostream>
#include <map>
#include <gtest/gtest.h>

namespace coefwalk {

using Row = coef::MemoryTable::Row;
using Probe = std::vector<double>;

struct Outcome {
    std::optional<double> value;
    QString problem;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeAt(const coef::Table& t, const Probe& p)
{
    const coef::Result r = coef::lookup(t, p);
    return {r.value, r.problem};
}

std::string probeText(const Probe& p)
{
    QStringList parts;
    for (double v : p) parts << num::general(v);
    return parts.join(QStringLiteral("; ")).toStdString();
}

// "p1/p2 = 5, c/Lв = 2, (H-Tо)/Lв = 0,95": a row's keys as the messages name them.
QString keysWords(const coef::Table& t, const double* keys)
{
    QStringList parts;
    for (int k = 0; k < t.keys.size(); ++k) {
        QString v = t.keyText ? t.keyText(k, keys[k]) : QString();
        if (v.isEmpty()) v = num::general(keys[k]);
        parts << coef::keyTitle(t, k) + QStringLiteral(" = ") + v;
    }
    return parts.join(QStringLiteral(", "));
}

QString rowWords(const coef::Table& t, const Row& r) { return keysWords(t, r.keys.data()); }

bool sameBefore(const Row& a, const Row& b, int k)
{
    for (int i = 0; i < k; ++i)
        if (a.keys[size_t(i)] != b.keys[size_t(i)]) return false;
    return true;
}

bool integral(const std::vector<double>& nodes)
{
    for (double v : nodes)
        if (v != std::floor(v)) return false;
    return true;
}

// "(N) = ? AND (Diam) = ?": the keys from..to-1 equal to bound values.
QString keysEqual(const coef::Table& t, int from, int to)
{
    QStringList where;
    for (int k = from; k < to; ++k) where << u'(' + t.keys[k] + QStringLiteral(") = ?");
    return where.isEmpty() ? QStringLiteral("1") : where.join(QStringLiteral(" AND "));
}

// The rowid of the table's row with the keys of `r`.
qint64 rowidOf(const coef::Table& t, const Row& r)
{
    QVariantList binds;
    for (int k = 0; k < t.keys.size(); ++k) binds << r.keys[size_t(k)];
    const QVariant id = db::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1").arg(t.table, keysEqual(t, 0, int(t.keys.size()))), binds);
    return id.isValid() ? id.toLongLong() : -1;
}

void removeRow(const coef::Table& t, const Row& r)
{
    EXPECT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t.table), {rowidOf(t, r)}));
}

// A copy of row `rowid` of `source` (the table itself by default) with the key columns and the
// value given (keys by their index, the value at index -1); the new row's rowid.
qint64 insertCopy(const coef::Table& t, qint64 rowid, const std::map<int, double>& set, QString source = {})
{
    if (source.isEmpty()) source = t.table;
    QStringList columns, selected;
    QVariantList binds;
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.table});
    while (q.next()) {
        const QString c = q.value(0).toString();
        if (c.compare(QStringLiteral("Kod"), Qt::CaseInsensitive) == 0) continue;  // a record number of its own
        columns << db::quoted(c);
        int which = -2;
        for (const auto& [k, v] : set)
            if (c.compare(k < 0 ? t.value : t.keys[k], Qt::CaseInsensitive) == 0) which = k;
        if (which == -2) {
            selected << db::quoted(c);
        } else {
            selected << QStringLiteral("?");
            binds << set.at(which);
        }
    }
    binds << rowid;
    const bool ok = db::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE rowid = ?")
                                 .arg(t.table, columns.join(u','), selected.join(u','), source),
                             binds);
    return ok ? db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong() : -1;
}

// What the table's bracketing query finds for a probe, asked of the store: on each key the
// greatest node not above the value and the smallest not below it (within the filter the table
// names), the rows of every combination of them, and which of those are missing.
struct QueryCell {
    bool outside = false;   // a key beyond the table where it is not held at the edge
    bool noGroup = false;   // no row has the values of the fixed keys
    int combinations = 0;
    std::vector<std::vector<double>> missing;
};

QueryCell queryCell(const coef::Table& t, const Probe& p)
{
    QueryCell c;
    const int keys = int(t.keys.size()), fixed = t.fixedKeys;
    QVariantList group;
    for (int k = 0; k < fixed; ++k) group << p[size_t(k)];
    if (db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t.table, keysEqual(t, 0, fixed)), group).toInt() == 0) {
        c.noGroup = true;
        return c;
    }
    std::vector<std::vector<double>> nodes(static_cast<size_t>(keys));
    for (int k = 0; k < fixed; ++k) nodes[size_t(k)] = {p[size_t(k)]};
    const QString scope = t.fixedFilter ? keysEqual(t, 0, fixed) : QStringLiteral("1");
    const QVariantList scopeValues = t.fixedFilter ? group : QVariantList();
    for (int k = fixed; k < keys; ++k) {
        const QString key = u'(' + t.keys[k] + u')';
        QVariantList below = scopeValues, above = scopeValues;
        below << p[size_t(k)];
        above << p[size_t(k)];
        const QVariant lo = db::scalar(QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 AND %1 <= ?").arg(key, t.table, scope), below);
        const QVariant hi = db::scalar(QStringLiteral("SELECT min(%1) FROM %2 WHERE %3 AND %1 >= ?").arg(key, t.table, scope), above);
        if ((lo.isNull() || hi.isNull()) && !t.holdAtEdges) {
            c.outside = true;
            return c;
        }
        if (!lo.isNull()) nodes[size_t(k)].push_back(lo.toDouble());
        if (!hi.isNull() && (lo.isNull() || hi.toDouble() != lo.toDouble())) nodes[size_t(k)].push_back(hi.toDouble());
    }
    std::vector<std::vector<double>> combos{{}};
    for (const auto& axis : nodes) {
        std::vector<std::vector<double>> next;
        for (const auto& head : combos)
            for (double v : axis) {
                auto row = head;
                row.push_back(v);
                next.push_back(row);
            }
        combos = next;
    }
    c.combinations = int(combos.size());
    for (const auto& row : combos) {
        QVariantList binds;
        for (double v : row) binds << v;
        if (db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t.table, keysEqual(t, 0, keys)), binds).toInt() == 0)
            c.missing.push_back(row);
    }
    return c;
}

// The lookup at `p` gives what the query finds: a value from a whole cell, else the message naming
// each row missing (or the key beyond a table not held at its edge). True when a value came.
bool expectAsTheQuery(const coef::Table& t, const Probe& p)
{
    SCOPED_TRACE(probeText(p));
    const QueryCell cell = queryCell(t, p);
    const coef::Result r = coef::lookup(t, p);
    if (cell.outside) {
        EXPECT_FALSE(r.value);
        EXPECT_TRUE(r.problem.contains(QStringLiteral("вне диапазона таблицы"))) << r.problem.toStdString();
        return false;
    }
    if (cell.noGroup) {
        EXPECT_FALSE(r.value);
        return false;
    }
    if (cell.missing.empty()) {
        EXPECT_TRUE(r.value) << r.problem.toStdString();
        return bool(r.value);
    }
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(r.problem.startsWith(QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для ").arg(t.caption)))
        << r.problem.toStdString();
    EXPECT_TRUE(r.problem.contains(cell.missing.size() == 1 ? QStringLiteral(": нет строки ") : QStringLiteral(": нет строк ")))
        << r.problem.toStdString();
    for (const auto& row : cell.missing)
        EXPECT_TRUE(r.problem.contains(keysWords(t, row.data()))) << r.problem.toStdString() << "\n    lacks "
                                                                  << keysWords(t, row.data()).toStdString();
    EXPECT_EQ(r.rows, cell.combinations - int(cell.missing.size()));
    return false;
}

// The probes around row `r` on every key: its node and the middles to the neighbouring nodes
// (the fixed keys at the node alone); on the last key the values `last`.
std::vector<Probe> probesAround(const coef::Table& t, const coef::MemoryTable& m, const Row& r, const std::vector<double>& last)
{
    const int keys = int(t.keys.size());
    std::vector<std::vector<double>> axes(static_cast<size_t>(keys));
    for (int k = 0; k < keys; ++k) {
        if (k == keys - 1) {
            axes[size_t(k)] = last;
            continue;
        }
        const double v = r.keys[size_t(k)];
        axes[size_t(k)] = {v};
        if (k < t.fixedKeys) continue;
        const std::vector<double>& nodes = m.nodes(k);
        const auto at = std::lower_bound(nodes.begin(), nodes.end(), v);
        if (at != nodes.begin()) axes[size_t(k)].push_back((*(at - 1) + v) / 2);
        if (at != nodes.end() && at + 1 != nodes.end()) axes[size_t(k)].push_back((*(at + 1) + v) / 2);
    }
    std::vector<Probe> probes{{}};
    for (const auto& axis : axes) {
        std::vector<Probe> next;
        for (const Probe& p : probes)
            for (double v : axis) {
                Probe q = p;
                q.push_back(v);
                next.push_back(q);
            }
        probes = next;
    }
    return probes;
}

std::map<Probe, Outcome> outcomes(const coef::Table& t, const std::vector<Probe>& probes)
{
    std::map<Probe, Outcome> out;
    for (const Probe& p : probes) out[p] = outcomeAt(t, p);
    return out;
}

// The value of one step between rows a and b of the last key, as the lookup rounds it.
double between(const coef::Table& t, const Row& a, const Row& b, double x)
{
    const int last = int(t.keys.size()) - 1;
    const double tt = (x - a.keys[size_t(last)]) / (b.keys[size_t(last)] - a.keys[size_t(last)]);
    return num::round(a.value - (a.value - b.value) * tt, t.decimals);
}

// A probe at the keys of `r` before the last, the last at x.
Probe probeAt(const coef::Table& t, const Row& r, double x)
{
    Probe p(r.keys.begin(), r.keys.begin() + t.keys.size());
    p.back() = x;
    return p;
}

// Whether node v of the last key stands in another row than `r` that the bracketing of `r`'s
// cells ranges over (the whole table, or the rows of its filter).
bool nodeKeptElsewhere(const coef::Table& t, const std::vector<Row>& rows, const Row& r)
{
    const int last = int(t.keys.size()) - 1;
    for (const Row& o : rows) {
        if (sameBefore(o, r, last + 1)) continue;
        if (t.fixedFilter && !sameBefore(o, r, t.fixedKeys)) continue;
        if (o.keys[size_t(last)] == r.keys[size_t(last)]) return true;
    }
    return false;
}

class CoefficientTablesWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::registerAllForms(); }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
};

// The shipped tables are whole grids: every probe around their rows, on nodes, between them and
// beyond the edges, gives what the query finds, a value.
TEST_F(CoefficientTablesWalk, TheShippedTablesGiveWhatTheQueryFinds)
{
    ASSERT_GE(coef::members().size(), 30u);
    int values = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        ASSERT_FALSE(m.rows().empty()) << "the shipped table is empty";
        const std::vector<Row> rows = m.rows();
        const int last = int(t->keys.size()) - 1;
        for (const Row& r : {rows.front(), rows[rows.size() / 2], rows.back()}) {
            const auto& nodes = m.nodes(last);
            const double v = r.keys[size_t(last)];
            std::vector<double> lastValues{v};
            const auto at = std::lower_bound(nodes.begin(), nodes.end(), v);
            if (at != nodes.begin()) lastValues.push_back((*(at - 1) + v) / 2);
            if (at + 1 != nodes.end()) lastValues.push_back((*(at + 1) + v) / 2);
            if (t->holdAtEdges) lastValues.push_back(nodes.back() + 1);
            for (const Probe& p : probesAround(*t, m, r, lastValues)) values += expectAsTheQuery(*t, p);
        }
    }
    std::cout << "[ tables   ] shipped: " << values << " values as the query finds them" << std::endl;
    EXPECT_GT(values, 300);
}

// A row deleted inside its group: where its node stays in other rows the brackets range over,
// every cell around it names it, never its neighbours' interpolation; where no other row keeps
// the node (a filter of one key), the neighbours bracket the value.
TEST_F(CoefficientTablesWalk, AnInnerRowDeletedIsNamed)
{
    int named = 0, bridged = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const std::vector<Row> rows = coef::MemoryTable::of(*t).rows();  // a copy: read anew after each write
        const int last = int(t->keys.size()) - 1;
        std::optional<Row> inner, low, high;
        // An inner row of a group whose keys before the last are not all at their first nodes.
        for (size_t i = 1; i + 1 < rows.size() && !inner; ++i)
            if (sameBefore(rows[i - 1], rows[i], last) && sameBefore(rows[i], rows[i + 1], last) && (i > rows.size() / 3 || last == 0)) {
                inner = rows[i];
                low = rows[i - 1];
                high = rows[i + 1];
            }
        if (!inner) {
            std::cout << "[ tables   ] " << t->caption.toStdString() << ": no inner row" << std::endl;
            continue;
        }
        db::Transaction undo;
        const double lo = low->keys[size_t(last)], hi = high->keys[size_t(last)], at = inner->keys[size_t(last)];
        const std::vector<Probe> probes = probesAround(*t, coef::MemoryTable::of(*t), *inner, {lo, (lo + at) / 2, at, (at + hi) / 2, hi});
        const auto kept = outcomes(*t, probes);
        removeRow(*t, *inner);
        for (const Probe& p : probes) {
            expectAsTheQuery(*t, p);
            if (p[size_t(last)] <= lo || p[size_t(last)] >= hi) {
                EXPECT_EQ(outcomeAt(*t, p), kept.at(p)) << probeText(p);
            }
        }
        const coef::Result beside = coef::lookup(*t, probeAt(*t, *inner, (lo + at) / 2));
        if (nodeKeptElsewhere(*t, rows, *inner)) {
            EXPECT_FALSE(beside.value);
            EXPECT_TRUE(beside.problem.contains(QStringLiteral("нет строки ") + rowWords(*t, *inner) + u'.')) << beside.problem.toStdString();
            ++named;
        } else {
            EXPECT_EQ(beside.value, between(*t, *low, *high, (lo + at) / 2)) << beside.problem.toStdString();
            ++bridged;
        }
    }
    std::cout << "[ tables   ] inner rows deleted: " << named << " named, " << bridged << " bridged in a filter of one key" << std::endl;
    EXPECT_GT(named, 20);
}

// A valid row at a new node of the last key: cells beyond its two neighbours do not change; the
// cells between them ask every row of the bracket for the new node, so where other rows lack it
// they are named, and the row's own group interpolates with it.
TEST_F(CoefficientTablesWalk, ARowAtANewNodeAsksTheOtherRowsForIt)
{
    int asked = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        const std::vector<Row> rows = m.rows();
        const int last = int(t->keys.size()) - 1;
        const bool whole = integral(m.nodes(last));
        std::optional<std::pair<Row, Row>> pair;
        for (size_t i = rows.size() / 3; i + 1 < rows.size() && !pair; ++i)
            if (sameBefore(rows[i], rows[i + 1], last) && (!whole || rows[i + 1].keys[size_t(last)] - rows[i].keys[size_t(last)] >= 2))
                pair = std::pair{rows[i], rows[i + 1]};
        if (!pair) continue;
        const auto [a, b] = *pair;
        const double lo = a.keys[size_t(last)], hi = b.keys[size_t(last)];
        const double node = whole ? std::floor((lo + hi) / 2) : num::fifteenDigits(lo + 0.37 * (hi - lo));
        const std::vector<Probe> probes =
            probesAround(*t, m, a, {(lo + node) / 2, node, (node + hi) / 2, lo - (hi - lo) / 4, hi + (hi - lo) / 4});
        const auto before = outcomes(*t, probes);
        db::Transaction undo;
        ASSERT_GT(insertCopy(*t, rowidOf(*t, a), {{last, node}, {-1, (a.value + b.value) / 2}}), 0);
        for (const Probe& p : probes) {
            expectAsTheQuery(*t, p);
            const double x = p[size_t(last)];
            if (x < lo || x > hi) {
                EXPECT_EQ(outcomeAt(*t, p), before.at(p)) << probeText(p);
            }
        }
        // In the row's own group, the other keys on its nodes, the new node interpolates.
        Row added = a;
        added.keys[size_t(last)] = node;
        added.value = (a.value + b.value) / 2;
        EXPECT_EQ(coef::lookup(*t, probeAt(*t, a, (lo + node) / 2)).value, between(*t, a, added, (lo + node) / 2));
        // Another group's cell across the new node asks that group for it.
        const bool other = std::any_of(probes.begin(), probes.end(), [&](const Probe& p) {
            if (std::equal(p.begin(), p.begin() + last, a.keys.begin()) || !(p[size_t(last)] > lo && p[size_t(last)] < hi)) return false;
            const QueryCell c = queryCell(*t, p);
            return std::any_of(c.missing.begin(), c.missing.end(), [&](const std::vector<double>& row) { return row.back() == node; });
        });
        asked += other;
    }
    std::cout << "[ tables   ] rows at a new node asked of other groups: " << asked << std::endl;
    EXPECT_GT(asked, 20);
}

// A group of rows (those sharing the keys before the last) replaced by two rows of the user's own:
// a table filtered to that group interpolates between them; elsewhere the other groups' nodes
// bracket the value, and the rows of the group at those nodes are named.
TEST_F(CoefficientTablesWalk, AGroupReplacedByTwoRowsInterpolatesOnlyInAFilter)
{
    int interpolated = 0, named = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        const std::vector<Row> rows = m.rows();
        const int last = int(t->keys.size()) - 1;
        const bool whole = integral(m.nodes(last));
        // The first group of at least three rows with room for two new nodes inside it.
        std::vector<Row> group;
        for (size_t i = 0; i < rows.size() && group.size() < 3;) {
            size_t j = i;
            while (j < rows.size() && sameBefore(rows[i], rows[j], last)) ++j;
            const double span = rows[j - 1].keys[size_t(last)] - rows[i].keys[size_t(last)];
            if (j - i >= 3 && (!whole || span >= 4)) group.assign(rows.begin() + long(i), rows.begin() + long(j));
            i = j;
        }
        if (group.empty()) continue;
        const Row &first = group.front(), &end = group.back();
        const double lo = first.keys[size_t(last)], hi = end.keys[size_t(last)];
        Row a = first, b = end;
        a.keys[size_t(last)] = whole ? lo + 1 : num::fifteenDigits(lo + 0.1 * (hi - lo));
        b.keys[size_t(last)] = whole ? hi - 1 : num::fifteenDigits(hi - 0.1 * (hi - lo));
        db::Transaction undo;
        const qint64 from = rowidOf(*t, first);
        for (size_t i = 1; i < group.size(); ++i) removeRow(*t, group[i]);
        ASSERT_GT(insertCopy(*t, from, {{last, a.keys[size_t(last)]}, {-1, a.value}}), 0);
        ASSERT_GT(insertCopy(*t, from, {{last, b.keys[size_t(last)]}, {-1, b.value}}), 0);
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t->table), {from}));
        const double na = a.keys[size_t(last)], nb = b.keys[size_t(last)];
        for (const double x : {na, na + 0.3 * (nb - na), (na + nb) / 2, (lo + na) / 2}) expectAsTheQuery(*t, probeAt(*t, a, x));
        const bool filtered = last == t->fixedKeys && t->fixedFilter;
        const coef::Result mid = coef::lookup(*t, probeAt(*t, a, (na + nb) / 2));
        if (filtered) {
            EXPECT_EQ(mid.value, between(*t, a, b, (na + nb) / 2)) << mid.problem.toStdString();
            ++interpolated;
        } else if (!mid.value) {
            EXPECT_TRUE(mid.problem.contains(QStringLiteral("нет строк")) && mid.problem.contains(keysWords(*t, a.keys.data()).section(u',', 0, last - 1)))
                << mid.problem.toStdString();
            ++named;
        }
        EXPECT_EQ(coef::lookup(*t, probeAt(*t, a, na)).value.has_value(), filtered || queryCell(*t, probeAt(*t, a, na)).missing.empty());
    }
    std::cout << "[ tables   ] groups replaced by two rows: " << interpolated << " interpolated in a filter, " << named
              << " named elsewhere" << std::endl;
    EXPECT_GT(named, 15);
}

// The table replaced whole by a complete grid of the user's own, two nodes a key (the value
// 0,1 + 0,08 for each key at its upper node): the middle of the cell is its interpolation, a node
// its stored value; a corner of a cell of two keys or more deleted is refused naming that corner.
TEST_F(CoefficientTablesWalk, ACompleteGridOfTheUsersOwnInterpolatesAndACornerMissingIsNamed)
{
    int grids = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        const Row seed = m.rows().front();
        const int keys = int(t->keys.size()), fixed = t->fixedKeys;
        std::vector<std::pair<double, double>> nodes;  // the two nodes of each key after the fixed ones
        for (int k = fixed; k < keys; ++k) {
            const std::vector<double>& n = m.nodes(k);
            ASSERT_GE(n.size(), 2u);
            nodes.emplace_back(n[0], n[1]);
        }
        db::Transaction undo;
        // The seed row kept aside, the table emptied: the grid's rows are copies of it.
        ASSERT_TRUE(db::exec(QStringLiteral("CREATE TEMP TABLE walkSeed AS SELECT * FROM %1 WHERE rowid = ?").arg(t->table),
                             {rowidOf(*t, seed)}));
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1").arg(t->table)));
        const qint64 from = db::scalar(QStringLiteral("SELECT rowid FROM temp.walkSeed")).toLongLong();
        const int corners = 1 << (keys - fixed);
        for (int c = 0; c < corners; ++c) {
            std::map<int, double> set;
            int up = 0;
            for (int k = fixed; k < keys; ++k) {
                const bool high = (c >> (keys - 1 - k)) & 1;
                up += high;
                set[k] = high ? nodes[size_t(k - fixed)].second : nodes[size_t(k - fixed)].first;
            }
            set[-1] = 0.1 + 0.08 * up;
            ASSERT_GT(insertCopy(*t, from, set, QStringLiteral("temp.walkSeed")), 0);
        }
        ASSERT_TRUE(db::exec(QStringLiteral("DROP TABLE temp.walkSeed")));
        Probe middle(seed.keys.begin(), seed.keys.begin() + keys), corner = middle;
        for (int k = fixed; k < keys; ++k) {
            middle[size_t(k)] = (nodes[size_t(k - fixed)].first + nodes[size_t(k - fixed)].second) / 2;
            corner[size_t(k)] = nodes[size_t(k - fixed)].second;
        }
        const coef::Result r = coef::lookup(*t, middle);
        EXPECT_EQ(r.rows, corners);
        ASSERT_TRUE(r.value) << r.problem.toStdString();
        EXPECT_NEAR(*r.value, 0.1 + 0.04 * (keys - fixed), 1e-12);
        EXPECT_NEAR(coef::lookup(*t, corner).value.value_or(-1), 0.1 + 0.08 * (keys - fixed), 1e-12);
        // The upper corner gone: where two keys or more are bracketed the cell's middle names it (on
        // one key the node itself is gone, and the edge holds or the value is outside).
        QVariantList binds;
        for (double v : corner) binds << v;
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t->table, keysEqual(*t, 0, keys)), binds));
        if (keys - fixed >= 2) {
            const coef::Result gap = coef::lookup(*t, middle);
            EXPECT_FALSE(gap.value);
            EXPECT_EQ(gap.rows, corners - 1);
            EXPECT_TRUE(gap.problem.endsWith(QStringLiteral(": нет строки ") + keysWords(*t, corner.data()) + u'.'))
                << gap.problem.toStdString();
        }
        expectAsTheQuery(*t, middle);
        ++grids;
    }
    EXPECT_GE(grids, 30);
}

// A value its quantity cannot take, stored before the tables were checked or by another program,
// makes no result: the message names the table, the row by the grid's titles and what the value
// can be, not the inputs.
TEST_F(CoefficientTablesWalk, AnUnusableStoredValueIsNamedWithItsRow)
{
    int named = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        if (m.valueRule().isEmpty()) continue;  // a value of any sign (the exponential integral)
        const Row r = m.rows().front();
        const Probe at(r.keys.begin(), r.keys.begin() + t->keys.size());
        ASSERT_TRUE(coef::lookup(*t, at).value);
        const qint64 id = rowidOf(*t, r);
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE rowid = ?").arg(t->table, t->value), {id}));
        const coef::Result res = coef::lookup(*t, at);
        EXPECT_FALSE(res.value);
        const QString wanted = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" в строке %2 значение %3 = 0 неприменимо: ")
                                   .arg(t->caption, rowWords(*t, r), coef::valueTitle(*t));
        EXPECT_TRUE(res.problem.startsWith(wanted)) << res.problem.toStdString() << "\n    wanted: " << wanted.toStdString();
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(t->table, t->value), {r.value, id}));
        EXPECT_TRUE(coef::lookup(*t, at).value);
        ++named;
    }
    EXPECT_GE(named, 30);
}

}  // namespace coefwalk
