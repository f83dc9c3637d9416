#include "CoefTable.h"

#include "CoefLookup.h"
#include "Database.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace coef {

namespace {

struct Entry {
    QString table, value;
    QStringList keys;
    db::DataVersion version;
    std::unique_ptr<MemoryTable> copy;
};

}  // namespace

const MemoryTable& MemoryTable::of(const Table& t)
{
    static std::unordered_map<const Table*, Entry> cache;
    const db::DataVersion now = db::dataVersion();
    Entry& e = cache[&t];
    // A table description edited in place or another one at the same address is read anew.
    if (!e.copy || !(e.version == now) || e.table != t.table || e.value != t.value || e.keys != t.keys) {
        e.table = t.table;
        e.value = t.value;
        e.keys = t.keys;
        e.copy = std::make_unique<MemoryTable>();
        e.copy->load(t);
        e.version = now;
    }
    return *e.copy;
}

void MemoryTable::load(const Table& t)
{
    keyCount_ = int(std::min<qsizetype>(t.keys.size(), MaxKeys));
    if (t.keys.size() > MaxKeys || !db::isOpen()) return;
    const QString keys = t.keys.join(QLatin1Char(','));
    // SQLite orders the rows (as the lookup query did); a key that is null or not a number
    // matches no input and is left out, as the comparisons of the query left it out.
    QSqlQuery q = db::query(QStringLiteral("select %1,%2 from %3 order by %2").arg(t.value, keys, t.table));
    while (q.next()) {
        Row r;
        r.value = q.value(0).toDouble();
        bool complete = true;
        for (int k = 0; k < keyCount_; ++k) {
            const QVariant v = q.value(k + 1);
            bool ok = !v.isNull();
            if (ok) r.keys[size_t(k)] = v.toDouble(&ok);
            if (ok) nodes_[size_t(k)].push_back(r.keys[size_t(k)]);
            complete = complete && ok;
        }
        if (complete) rows_.push_back(r);
    }
    for (int k = 0; k < keyCount_; ++k) {
        auto& n = nodes_[size_t(k)];
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
    }
}

bool MemoryTable::bounds(int k, double& min, double& max) const
{
    const auto& n = nodes_[size_t(k)];
    if (n.empty()) return false;
    min = n.front();
    max = n.back();
    return true;
}

void MemoryTable::cellRows(const double* inputs, std::vector<const Row*>& out, int fixed,
                           std::vector<int>* oneSided) const
{
    out.clear();
    if (oneSided) oneSided->clear();
    fixed = std::clamp(fixed, 0, keyCount_);
    // The rows of the fixed keys' group (all rows without fixed keys), sorted as the table.
    auto groupFrom = rows_.begin(), groupTo = rows_.end();
    if (fixed > 0) {
        const auto prefixLess = [fixed](const Row& a, const Row& b) {
            for (int k = 0; k < fixed; ++k) {
                if (a.keys[size_t(k)] < b.keys[size_t(k)]) return true;
                if (b.keys[size_t(k)] < a.keys[size_t(k)]) return false;
            }
            return false;
        };
        Row probe;
        for (int k = 0; k < fixed; ++k) probe.keys[size_t(k)] = inputs[k];
        std::tie(groupFrom, groupTo) = std::equal_range(rows_.begin(), rows_.end(), probe, prefixLess);
        if (groupFrom == groupTo) return;
    }
    // Per key the one or two bracketing nodes, the lower first.
    std::array<std::array<double, 2>, MaxKeys> choice{};
    std::array<int, MaxKeys> choices{};
    std::vector<double> groupNodes;
    for (int k = 0; k < keyCount_; ++k) {
        const double x = inputs[k];
        if (std::isnan(x)) return;  // the engine binds it as null: no node compares with it
        if (k < fixed) {
            choice[size_t(k)][0] = x;
            choices[size_t(k)] = 1;
            continue;
        }
        const std::vector<double>* nodes = &nodes_[size_t(k)];
        if (fixed > 0) {
            groupNodes.clear();
            for (auto it = groupFrom; it != groupTo; ++it) groupNodes.push_back(it->keys[size_t(k)]);
            std::sort(groupNodes.begin(), groupNodes.end());
            groupNodes.erase(std::unique(groupNodes.begin(), groupNodes.end()), groupNodes.end());
            nodes = &groupNodes;
        }
        const auto& n = *nodes;
        const auto above = std::lower_bound(n.begin(), n.end(), x);  // first node >= x
        const auto over = std::upper_bound(n.begin(), n.end(), x);   // first node > x
        int c = 0;
        if (over != n.begin()) choice[size_t(k)][size_t(c++)] = *(over - 1);  // the greatest <= x
        if (above != n.end() && (c == 0 || *above != choice[size_t(k)][0])) choice[size_t(k)][size_t(c++)] = *above;
        if (c == 0) return;
        if (oneSided && c == 1 && choice[size_t(k)][0] != x) oneSided->push_back(k);
        choices[size_t(k)] = c;
    }
    const auto less = [this](const Row& a, const Row& b) {
        for (int k = 0; k < keyCount_; ++k) {
            if (a.keys[size_t(k)] < b.keys[size_t(k)]) return true;
            if (b.keys[size_t(k)] < a.keys[size_t(k)]) return false;
        }
        return false;
    };
    // Every combination of the nodes in key order (the first key the slowest): the rows come
    // out sorted as the table is.
    std::array<int, MaxKeys> pick{};
    for (;;) {
        Row probe;
        for (int k = 0; k < keyCount_; ++k) probe.keys[size_t(k)] = choice[size_t(k)][size_t(pick[size_t(k)])];
        const auto [from, to] = std::equal_range(rows_.begin(), rows_.end(), probe, less);
        for (auto it = from; it != to; ++it) out.push_back(&*it);
        int k = keyCount_ - 1;
        while (k >= 0 && ++pick[size_t(k)] == choices[size_t(k)]) pick[size_t(k--)] = 0;
        if (k < 0) return;
    }
}

}  // namespace coef
