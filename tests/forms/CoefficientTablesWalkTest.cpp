// Every coefficient table the program looks up, on the shipped data: on each key a lookup
// brackets the value among the rows present, whatever other rows exist. A valid row added at a
// new node of the last key changes no result whose value there lies outside the row's two
// neighbours, and breaks none inside them; a row deleted inside its group gives the value
// interpolated from its neighbours, a group replaced by two rows gives their interpolation, and
// a value beyond a group's rows is named by the grid's title with the range the rows hold.
#include "AllForms.h"
#include "CoefLookup.h"
#include "CoefTable.h"
#include "Database.h"
#include "FormData.h"
#include "NumShown.h"
#include "NumText.h"

#include <QSqlQuery>
#include <QSqlRecord>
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

// "p1/p2 = 5, c/Lв = 2, (H-Tо)/Lв = 0,95": a row as the messages name it.
QString rowWords(const coef::Table& t, const Row& r)
{
    QStringList parts;
    for (int k = 0; k < t.keys.size(); ++k) {
        QString v = t.keyText ? t.keyText(k, r.keys[size_t(k)]) : QString();
        if (v.isEmpty()) v = num::general(r.keys[size_t(k)]);
        parts << coef::keyTitle(t, k) + QStringLiteral(" = ") + v;
    }
    return parts.join(QStringLiteral(", "));
}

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

// The rowid of the table's row `r`.
qint64 rowidOf(const coef::Table& t, const Row& r)
{
    QStringList where;
    QVariantList binds;
    for (int k = 0; k < t.keys.size(); ++k) {
        where << u'(' + t.keys[k] + QStringLiteral(") = ?");
        binds << r.keys[size_t(k)];
    }
    const QVariant id = db::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1").arg(t.table, where.join(QStringLiteral(" AND "))), binds);
    return id.isValid() ? id.toLongLong() : -1;
}

// A copy of row `rowid` with the last key and the value given; the new row's rowid.
qint64 insertBeside(const coef::Table& t, qint64 rowid, double key, double value)
{
    QStringList columns, selected;
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.table});
    while (q.next()) {
        const QString c = q.value(0).toString();
        if (c.compare(QStringLiteral("Kod"), Qt::CaseInsensitive) == 0) continue;  // a record number of its own
        columns << db::quoted(c);
        const bool isKey = c.compare(t.keys.last(), Qt::CaseInsensitive) == 0;
        const bool isValue = c.compare(t.value, Qt::CaseInsensitive) == 0;
        selected << (isKey || isValue ? QStringLiteral("?") : db::quoted(c));
    }
    QVariantList binds;
    q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.table});
    while (q.next()) {
        const QString c = q.value(0).toString();
        if (c.compare(t.keys.last(), Qt::CaseInsensitive) == 0) binds << key;
        else if (c.compare(t.value, Qt::CaseInsensitive) == 0) binds << value;
    }
    binds << rowid;
    const bool ok = db::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rowid = ?")
                                 .arg(t.table, columns.join(u','), selected.join(u',')),
                             binds);
    return ok ? db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong() : -1;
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

// Two rows beside each other on the last key, all other keys equal: (a, b); the first whose
// keys before the last are not all at the table's last node, so that a probe between two
// groups of rows reaches them. None where the last key leaves no room for a valid node between.
std::optional<std::pair<Row, Row>> neighbours(const coef::Table& t, const coef::MemoryTable& m)
{
    const int last = int(t.keys.size()) - 1;
    const bool whole = integral(m.nodes(last));
    std::optional<std::pair<Row, Row>> found;
    const auto& rows = m.rows();
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const Row &a = rows[i], &b = rows[i + 1];
        if (!sameBefore(a, b, last) || (whole && b.keys[size_t(last)] - a.keys[size_t(last)] < 2)) continue;
        if (!found) found = std::pair{a, b};
        bool inner = false;
        for (int k = t.fixedKeys; k < last; ++k) inner = inner || a.keys[size_t(k)] < m.nodes(k).back();
        if (inner) return std::pair{a, b};
    }
    return found;
}

TEST_F(CoefficientTablesWalk, ARowAddedAtANewNodeChangesOnlyTheCellsItStandsIn)
{
    ASSERT_GE(coef::members().size(), 30u);
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        const coef::MemoryTable& m = coef::MemoryTable::of(*t);
        ASSERT_FALSE(m.rows().empty()) << "the shipped table is empty";
        const auto pair = neighbours(*t, m);
        if (!pair) {
            std::cout << "[ tables   ] " << t->caption.toStdString() << ": no room for a node between two rows" << std::endl;
            continue;
        }
        const auto [a, b] = *pair;
        const int last = int(t->keys.size()) - 1;
        const double lo = a.keys[size_t(last)], hi = b.keys[size_t(last)];
        const double node = integral(m.nodes(last)) ? std::floor((lo + hi) / 2) : lo + 0.37 * (hi - lo);
        std::vector<double> lastValues{lo, (lo + node) / 2, node, (node + hi) / 2, hi};
        const auto& nodes = m.nodes(last);
        if (const auto at = std::upper_bound(nodes.begin(), nodes.end(), hi); at != nodes.end()) lastValues.push_back((hi + *at) / 2);
        if (const auto at = std::lower_bound(nodes.begin(), nodes.end(), lo); at != nodes.begin()) lastValues.push_back((lo + *(at - 1)) / 2);
        const std::vector<Probe> probes = probesAround(*t, m, a, lastValues);
        const auto before = outcomes(*t, probes);
        const qint64 added = insertBeside(*t, rowidOf(*t, a), node, (a.value + b.value) / 2);
        ASSERT_GT(added, 0);
        const auto after = outcomes(*t, probes);
        int inside = 0;
        for (const Probe& p : probes) {
            SCOPED_TRACE(probeText(p));
            const Outcome &was = before.at(p), &now = after.at(p);
            if (p[size_t(last)] > lo && p[size_t(last)] < hi) {
                ++inside;
                if (was.value) {
                    EXPECT_TRUE(now.value) << now.problem.toStdString();
                }
            } else {
                EXPECT_EQ(now, was) << now.problem.toStdString() << " | " << was.problem.toStdString();
            }
        }
        EXPECT_GT(inside, 0);
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t->table), {added}));
        EXPECT_EQ(outcomes(*t, probes), before);
    }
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

TEST_F(CoefficientTablesWalk, ARowDeletedIsBridgedAndAValueBeyondTheRowsIsNamed)
{
    int edges = 0, inners = 0;
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        // A copy: the table's memory is read anew after each write below.
        const std::vector<Row> rows = coef::MemoryTable::of(*t).rows();
        const int last = int(t->keys.size()) - 1;
        // The edge: the last row of a group at the last node of its table (the rows its fixed keys
        // select), that node kept by another group; an inner row: one between two of its group.
        std::optional<Row> edge, before, inner, innerLow, innerHigh;
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row& r = rows[i];
            if (!sameBefore(rows[i - 1], r, last)) continue;
            if (!edge && last > t->fixedKeys) {
                double top = r.keys[size_t(last)];
                int atTop = 0;
                for (const Row& o : rows)
                    if (sameBefore(o, r, t->fixedKeys)) top = std::max(top, o.keys[size_t(last)]);
                for (const Row& o : rows) atTop += sameBefore(o, r, t->fixedKeys) && o.keys[size_t(last)] == top;
                if (r.keys[size_t(last)] == top && atTop > 1) {
                    edge = r;
                    before = rows[i - 1];
                }
            }
            if (!inner && i + 1 < rows.size() && sameBefore(r, rows[i + 1], last)) {
                inner = r;
                innerLow = rows[i - 1];
                innerHigh = rows[i + 1];
            }
        }
        const auto remove = [&](const Row& r) {
            EXPECT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t->table), {rowidOf(*t, r)}));
        };
        if (edge) {
            db::Transaction undo;
            const double lo = before->keys[size_t(last)], top = edge->keys[size_t(last)];
            const Probe inside = probeAt(*t, *edge, (lo + top) / 2), beyond = probeAt(*t, *edge, top + (top - lo));
            EXPECT_TRUE(coef::lookup(*t, inside).value);
            remove(*edge);
            const QString title = coef::keyTitle(*t, last);
            const coef::Result r = coef::lookup(*t, inside);
            EXPECT_FALSE(r.value);
            EXPECT_TRUE(r.problem.contains(u'"' + t->caption + u'"') && r.problem.contains(QStringLiteral("значение ") + title + " = ")
                        && r.problem.contains(QStringLiteral("не окружено строками таблицы"))
                        && r.problem.endsWith(u' ' + num::general(lo) + u'.'))
                << r.problem.toStdString();
            const coef::Result past = coef::lookup(*t, beyond);
            EXPECT_FALSE(past.value);
            EXPECT_TRUE(past.problem.contains(QStringLiteral("вне диапазона таблицы"))) << past.problem.toStdString();
            ++edges;
        }
        EXPECT_TRUE(edge || inner) << "no row to delete";
        if (!inner) continue;  // two nodes a group on the last key: every row is an edge
        db::Transaction undo;
        const double lo = innerLow->keys[size_t(last)], hi = innerHigh->keys[size_t(last)], at = inner->keys[size_t(last)];
        const std::vector<Probe> probes = probesAround(*t, coef::MemoryTable::of(*t), *inner, {lo, (lo + at) / 2, at, (at + hi) / 2, hi});
        const auto kept = outcomes(*t, probes);
        remove(*inner);
        for (const Probe& p : probes) {
            SCOPED_TRACE(probeText(p));
            const Outcome now = outcomeAt(*t, p);
            const double x = p[size_t(last)];
            if (!(x > lo && x < hi)) {
                EXPECT_EQ(now, kept.at(p)) << now.problem.toStdString();
            } else if (std::equal(p.begin(), p.begin() + last, inner->keys.begin())) {
                EXPECT_EQ(now.value, between(*t, *innerLow, *innerHigh, x)) << now.problem.toStdString();
            } else if (kept.at(p).value) {
                EXPECT_TRUE(now.value) << now.problem.toStdString();
            }
        }
        ++inners;
    }
    std::cout << "[ tables   ] rows deleted: " << edges << " at an edge, " << inners << " inside" << std::endl;
    EXPECT_GT(inners, 20);
}

// A group of rows (those sharing the keys before the last) replaced by two rows of the user's
// own: a value between them is their interpolation, one at a row its value, one beside them
// inside the table is named.
TEST_F(CoefficientTablesWalk, AGroupReplacedByTwoRowsGivesTheirInterpolation)
{
    int replaced = 0;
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
        for (size_t i = 1; i < group.size(); ++i)
            ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t->table), {rowidOf(*t, group[i])}));
        ASSERT_GT(insertBeside(*t, from, a.keys[size_t(last)], a.value), 0);
        ASSERT_GT(insertBeside(*t, from, b.keys[size_t(last)], b.value), 0);
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t->table), {from}));
        const double na = a.keys[size_t(last)], nb = b.keys[size_t(last)];
        for (const double x : {na + 0.3 * (nb - na), (na + nb) / 2}) {
            const coef::Result r = coef::lookup(*t, probeAt(*t, a, x));
            EXPECT_EQ(r.value, between(*t, a, b, x)) << num::general(x).toStdString() << ": " << r.problem.toStdString();
        }
        EXPECT_EQ(coef::lookup(*t, probeAt(*t, a, na)).value, a.value);
        // Beside the new rows: inside the table, named; where the group was all the rows its fixed
        // keys select, beyond the table (held at its edge, or named).
        const coef::Result beside = coef::lookup(*t, probeAt(*t, a, (lo + na) / 2));
        const QString range = QStringLiteral("%1 от %2 до %3").arg(coef::keyTitle(*t, last), num::general(na), num::general(nb));
        const QString table = QStringLiteral("(%1 .. %2)").arg(num::general(na), num::general(nb));
        if (last == t->fixedKeys && t->holdAtEdges) {
            EXPECT_EQ(beside.value, a.value) << beside.problem.toStdString();
        } else {
            EXPECT_FALSE(beside.value);
            EXPECT_TRUE(last == t->fixedKeys ? beside.problem.contains(QStringLiteral("вне диапазона таблицы ") + table)
                                             : beside.problem.contains(QStringLiteral("не окружено строками таблицы"))
                                                   && beside.problem.contains(range))
                << beside.problem.toStdString();
        }
        ++replaced;
    }
    std::cout << "[ tables   ] groups replaced by two rows: " << replaced << std::endl;
    EXPECT_GT(replaced, 20);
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
