// Ки and Кф of the deepened electrodes: the rows of each kind read once per version of the
// store, bracketed by length.
#include "CoefLookup.h"

#include "Database.h"
#include "NumText.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace coef {

KiKf interpolateKiKf(const std::vector<KiKfRow>& rows, const QString& kind, double x)
{
    const KiKfRow* below = nullptr;  // the greatest length strictly below x
    const KiKfRow* above = nullptr;  // the smallest length not below x
    for (const KiKfRow& r : rows) {
        if (r.l < x && (!below || r.l > below->l)) below = &r;
        if (r.l >= x && (!above || r.l < above->l)) above = &r;
    }
    KiKf out;
    if (below && above) {
        const double t = (x - below->l) / (above->l - below->l);
        out.ki = num::parseOr(num::format(QStringLiteral("0.##"), below->ki - (below->ki - above->ki) * t), 0);
        out.kf = num::parseOr(num::format(QStringLiteral("0.##"), below->kf - t * (below->kf - above->kf)), 0);
    } else if (below || above) {
        const KiKfRow* r = below ? below : above;
        out.ki = r->ki;
        out.kf = r->kf;
    } else {
        out.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"ugl_zaz1.DB\" нет коэффициентов Ки и Кф для "
                                     "типа заземлителя \"%1\" и длины %2 м.")
                          .arg(kind, num::general(x));
    }
    return out;
}

KiKf InterpolateKiKf(const QString& kind, double x)
{
    static QHash<QString, std::vector<KiKfRow>> cache;
    static db::DataVersion version;
    static bool read = false;
    const db::DataVersion now = db::dataVersion();
    if (!read || !(version == now)) {
        cache.clear();
        version = now;
        read = true;
    }
    auto it = cache.find(kind);
    if (it == cache.end()) {
        std::vector<KiKfRow> rows;
        if (db::isOpen()) {
            QSqlQuery q = db::query(QStringLiteral("select u1.L,u1.Ki,u1.Kf from ugl_zaz0 u0, ugl_zaz1 u1 "
                                                   "where u0.Kod=u1.Kod0 and u0.Tip=? order by u1.L"),
                                    {kind});
            while (q.next()) {
                bool okL = false, okKi = false, okKf = false;
                const KiKfRow r{q.value(0).toDouble(&okL), q.value(1).toDouble(&okKi), q.value(2).toDouble(&okKf)};
                if (okL && okKi && okKf && !q.value(0).isNull()) rows.push_back(r);
            }
        }
        it = cache.insert(kind, rows);
    }
    return interpolateKiKf(*it, kind, x);
}

}  // namespace coef
