// The utilisation-coefficient lookup of the standard devices: one layout's rows are read once
// per version of the store and bracketed in memory, as the Max/Min subqueries of the table
// lookup bracket them.
#include "CoefLookup.h"

#include "Database.h"
#include "KitData.h"
#include "NumShown.h"
#include "NumText.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace coef {

namespace {

// The value of the rows bracketing (n, x), sorted by N, then Otnosh.
double kiOfCorners(std::span<const KIRow> rows, int n, double x)
{
    switch (rows.size()) {
    case 1:
        return rows[0].ki;
    case 2: {
        const KIRow &a = rows[0], &b = rows[1];
        double result = 0;
        if (a.otnosh != b.otnosh) result = num::round(a.ki - (a.ki - b.ki) * (x - a.otnosh) / (b.otnosh - a.otnosh), 2);
        if (a.n != b.n) result = num::round(a.ki - (a.ki - b.ki) * double(n - a.n) / double(b.n - a.n), 2);
        return result;
    }
    case 4: {
        if (rows[0].n != rows[1].n || rows[2].n != rows[3].n || rows[0].otnosh != rows[2].otnosh
            || rows[1].otnosh != rows[3].otnosh)
            return 0;
        const double c = (x - rows[0].otnosh) / (rows[1].otnosh - rows[0].otnosh);
        const double k1 = rows[0].ki - (rows[0].ki - rows[1].ki) * c;
        const double k2 = rows[2].ki - (rows[2].ki - rows[3].ki) * c;
        return num::round(k1 - (k1 - k2) * double(n - rows[0].n) / double(rows[2].n - rows[0].n), 2);
    }
    default:
        return 0;
    }
}

bool kiKeyLess(const KIRow& a, const KIRow& b) { return a.n != b.n ? a.n < b.n : a.otnosh < b.otnosh; }

// The ratio as the query compares it: its 15 significant digits (a ratio a last bit above a row
// of the table is that row).
double kiRatio(double otnosh) { return std::isfinite(otnosh) ? num::fifteenDigits(otnosh) : otnosh; }

}  // namespace

double interpolateKI(const std::vector<KIRow>& all, int n, double otnosh)
{
    const double x = kiRatio(otnosh);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double loX = -inf, hiX = inf;
    int loN = std::numeric_limits<int>::min(), hiN = std::numeric_limits<int>::max();
    for (const KIRow& r : all) {
        if (r.otnosh <= x) loX = std::max(loX, r.otnosh);
        if (r.otnosh >= x) hiX = std::min(hiX, r.otnosh);
        if (r.n <= n) loN = std::max(loN, r.n);
        if (r.n >= n) hiN = std::min(hiN, r.n);
    }
    std::vector<KIRow> rows;
    for (const KIRow& r : all)
        if ((r.otnosh == loX || r.otnosh == hiX) && (r.n == loN || r.n == hiN)) rows.push_back(r);
    std::stable_sort(rows.begin(), rows.end(), kiKeyLess);
    return kiOfCorners(rows, n, x);
}

KIIndex indexKI(const std::vector<KIRow>& rows)
{
    KIIndex index;
    // A ratio that is not a number never brackets nor matches.
    for (const KIRow& r : rows)
        if (!std::isnan(r.otnosh)) index.rows.push_back(r);
    std::stable_sort(index.rows.begin(), index.rows.end(), kiKeyLess);
    for (const KIRow& r : index.rows) {
        index.ratios.push_back(r.otnosh);
        index.counts.push_back(r.n);
    }
    std::sort(index.ratios.begin(), index.ratios.end());
    index.ratios.erase(std::unique(index.ratios.begin(), index.ratios.end()), index.ratios.end());
    std::sort(index.counts.begin(), index.counts.end());
    index.counts.erase(std::unique(index.counts.begin(), index.counts.end()), index.counts.end());
    return index;
}

double lookupKI(const KIIndex& index, int n, double otnosh)
{
    const double x = kiRatio(otnosh);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double loX = -inf, hiX = inf;
    if (!std::isnan(x)) {
        const auto& xs = index.ratios;
        if (auto above = std::upper_bound(xs.begin(), xs.end(), x); above != xs.begin()) loX = *(above - 1);
        if (auto at = std::lower_bound(xs.begin(), xs.end(), x); at != xs.end()) hiX = *at;
    }
    int loN = std::numeric_limits<int>::min(), hiN = std::numeric_limits<int>::max();
    const auto& ns = index.counts;
    if (auto above = std::upper_bound(ns.begin(), ns.end(), n); above != ns.begin()) loN = *(above - 1);
    if (auto at = std::lower_bound(ns.begin(), ns.end(), n); at != ns.end()) hiN = *at;

    // The rows of the corners in key order, as the pass over all rows would sort them.
    KIRow corners[4];
    int count = 0;
    for (int cn : {loN, hiN}) {
        for (double cx : {loX, hiX}) {
            const auto [from, to] = std::equal_range(index.rows.begin(), index.rows.end(), KIRow{cn, cx, 0}, kiKeyLess);
            for (auto it = from; it != to; ++it) {
                if (count < 4) corners[count] = *it;
                ++count;
            }
            if (hiX == loX) break;
        }
        if (hiN == loN) break;
    }
    if (count > 4) return 0;
    return kiOfCorners(std::span<const KIRow>(corners, size_t(count)), n, x);
}

namespace {

// The rows of one layout as the query gives them, indexed, per table; dropped when the store
// changes.
const KIIndex& kiLayoutRows(int table, const QString& sqlTable, const QString& razm)
{
    static QHash<QString, KIIndex> cache[2];
    static db::DataVersion version;
    static bool read = false;
    const db::DataVersion now = db::dataVersion();
    if (!read || !(version == now)) {
        for (auto& c : cache) c.clear();
        version = now;
        read = true;
    }
    auto it = cache[table].find(razm);
    if (it == cache[table].end()) {
        std::vector<KIRow> rows;
        if (db::isOpen()) {
            QSqlQuery q = db::query(QStringLiteral("select N,Otnosh,KI from %1 where Razm=?").arg(sqlTable), {razm});
            while (q.next()) rows.push_back({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble()});
        }
        it = cache[table].insert(razm, indexKI(rows));
    }
    return *it;
}

}  // namespace

double InterpolateKI(const QString& table, const QString& razm, int n, double otnosh)
{
    static const QString kivz = QStringLiteral("Kivz"), kigz = QStringLiteral("KIGZ");
    if (table.compare(QLatin1String("kivz"), Qt::CaseInsensitive) == 0)
        return lookupKI(kiLayoutRows(0, kivz, razm), n, otnosh);
    if (table.compare(QLatin1String("kigz"), Qt::CaseInsensitive) == 0)
        return lookupKI(kiLayoutRows(1, kigz, razm), n, otnosh);
    return 0;
}

QString utilisationLayout(const QString& placement, const QString& rowsAs)
{
    if (placement != QStringLiteral("ряды")) return placement;
    return rowsAs == QStringLiteral("ряд") ? rowsAs : QStringLiteral("контур");
}

Result utilisation(const KIQuery& q)
{
    const QString rowsAs = q.placement == QStringLiteral("ряды") && q.rowsAs.isEmpty()
                               ? kitdata::paramText(QStringLiteral("SelectKIManyRyad"))
                               : q.rowsAs;
    const QString razm = utilisationLayout(q.placement, rowsAs);
    Result r;
    const double ki = q.count > 0 ? InterpolateKI(q.table, razm, q.count, q.ratio) : 0;
    if (ki > 0 && std::isfinite(ki)) {
        r.value = ki;
        return r;
    }
    const QString caption = q.table.compare(QLatin1String("kigz"), Qt::CaseInsensitive) == 0 ? QStringLiteral("KIGZ.DB")
                                                                                             : QStringLiteral("Kivz.DB");
    r.problem = !q.missing.isEmpty()
                    ? q.missing
                    : QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для Razm = %2, N = %3, "
                                     "Otnosh = %4: значение вне диапазона таблицы.")
                          .arg(caption, razm, QString::number(q.count), num::computed(q.ratio));
    return r;
}

}  // namespace coef
