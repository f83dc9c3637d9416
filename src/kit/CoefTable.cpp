#include "CoefTable.h"

#include "CoefLookup.h"
#include "CoefValueRules.h"
#include "Database.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>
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
    // SQLite orders the rows (as the lookup query did); a row with a key that is null or not a
    // number matches no input and is left out, as the comparisons of the query left it out.
    QSqlQuery q = db::query(QStringLiteral("select %1,%2 from %3 order by %2").arg(t.value, keys, t.table));
    const coefrules::ValueRule* rule = coefrules::ruleOf(t.table, t.value);
    if (rule) valueRule_ = coefrules::ruleText(*rule);
    while (q.next()) {
        Row r;
        r.value = q.value(0).toDouble();
        r.usable = !rule || coefrules::accepts(*rule, r.value);
        bool complete = true;
        for (int k = 0; k < keyCount_; ++k) {
            const QVariant v = q.value(k + 1);
            bool ok = !v.isNull();
            if (ok) r.keys[size_t(k)] = v.toDouble(&ok);
            complete = complete && ok && std::isfinite(r.keys[size_t(k)]);
        }
        if (!complete) continue;
        rows_.push_back(r);
        for (int k = 0; k < keyCount_; ++k) nodes_[size_t(k)].push_back(r.keys[size_t(k)]);
    }
    index();
}

void MemoryTable::index()
{
    // By the keys as numbers (the store orders a key stored as text after every number).
    const int n = keyCount_;
    std::stable_sort(rows_.begin(), rows_.end(), [n](const Row& a, const Row& b) {
        return std::lexicographical_compare(a.keys.begin(), a.keys.begin() + n, b.keys.begin(), b.keys.begin() + n);
    });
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

}  // namespace coef
