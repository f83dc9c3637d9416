// Ки and Кф of the deepened electrodes: the rows of each kind read once per version of the
// store, bracketed by length.
#include "CoefLookup.h"

#include "Database.h"
#include "NumText.h"
#include "StoredNumber.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace coef {

// A single pass finds both neighbours, so the rows need no order here; of rows with equal lengths
// the first met is kept.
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
        // Since below->l < x <= above->l, the divisor is positive. With Ки 0.8 at length 2 and 0.7
        // at 4, x = 3 gives t = 0.5 and 0.75; x = 4 gives t = 1 and the upper row's values,
        // rounded.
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

// Loads a kind on its first request and keeps it, even when it has no rows, so the query runs once
// per kind and store version.
KiKf InterpolateKiKf(const QString& kind, double x)
{
    // The rows of a kind, and the message naming a value of them stored as a word.
    struct UglZazRows {
        std::vector<KiKfRow> rows;
        QString word;
    };
    static QHash<QString, UglZazRows> cache;
    static db::DataVersion version;
    static bool read = false;
    const db::DataVersion now = db::dataVersion();
    // The whole cache goes at once, so no kind outlives a change of the store; `read` forces this
    // on the first call, whatever a default version compares equal to.
    if (!read || !(version == now)) {
        cache.clear();
        version = now;
        read = true;
    }
    auto it = cache.find(kind);
    if (it == cache.end()) {
        UglZazRows kindRows;
        if (db::isOpen()) {
            QSqlQuery q = db::query(QStringLiteral("select u1.L,u1.Ki,u1.Kf,u1.rowid from ugl_zaz0 u0, ugl_zaz1 u1 "
                                                   "where u0.Kod=u1.Kod0 and u0.Tip=? order by u1.L"),
                                    {kind});
            while (q.next()) {
                // Made anew for each row, while only the first row's message is kept for the kind.
                const stored::WordWatch words;
                std::optional<double> v[3];
                for (int i = 0; i < 3; ++i)
                    v[i] = stored::number(q.value(i), QStringLiteral("ugl_zaz1"), q.value(3).toLongLong(), q.record().fieldName(i));
                if (words.met() && kindRows.word.isEmpty()) kindRows.word = words.message();
                // A row lacking one of the three numbers is left out whole, so it can't serve as a
                // neighbour.
                if (v[0] && v[1] && v[2]) kindRows.rows.push_back({*v[0], *v[1], *v[2]});
            }
        }
        it = cache.insert(kind, kindRows);
    }
    // One such value refuses the kind at every x, even between good rows. It is noted on each call
    // because the cells themselves are read only while the kind is loaded.
    if (!it->word.isEmpty()) {
        stored::noteWord(it->word);
        KiKf out;
        out.problem = it->word;
        return out;
    }
    return interpolateKiKf(it->rows, kind, x);
}

}  // namespace coef
