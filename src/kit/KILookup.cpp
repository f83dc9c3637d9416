// The utilisation-coefficient lookup of the standard devices: a member of the bracketing family
// whose layout selects its rows (CoefLookup.h).
#include "CoefLookup.h"

#include "KitData.h"
#include "NumShown.h"
#include "NumText.h"

#include <cmath>

namespace coef {

namespace {

QString kiLayoutText(int key, double v)
{
    if (key != 0) return {};
    return v == 1 ? QStringLiteral("ряд") : v == 0 ? QStringLiteral("контур") : QString();
}

// KI over the layout (which filters its rows), the count and the ratio, each step to 2 decimals,
// the ratio's step unrounded where the count's follows.
Table kiTable(const char* table)
{
    Table t{QLatin1String(table), QLatin1String(table) + QStringLiteral(".DB"),
            {QStringLiteral("(case Razm when 'ряд' then 1 when 'контур' then 0 end)"), QStringLiteral("N"), QStringLiteral("Otnosh")},
            QStringLiteral("KI"), {1, 2, 4}, 2, true, 0, 0, 1};
    t.titles = {QStringLiteral("Размещение"), QStringLiteral("Количество, шт."), QStringLiteral("Отношение"), QStringLiteral("КИ")};
    t.keyText = kiLayoutText;
    return t;
}

const Table* kiTableOf(const QString& table)
{
    if (table.compare(QLatin1String("kivz"), Qt::CaseInsensitive) == 0) return &kivz();
    if (table.compare(QLatin1String("kigz"), Qt::CaseInsensitive) == 0) return &kigz();
    return nullptr;
}

Result kiLookup(const Table& t, const QString& razm, int n, double otnosh)
{
    const double layout = razm == QStringLiteral("ряд") ? 1 : razm == QStringLiteral("контур") ? 0 : -1;
    if (layout < 0) {
        Result r;
        r.detail = QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для Размещение = %2: размещение может "
                                  "быть \"ряд\" или \"контур\".")
                       .arg(t.caption, razm);
        r.problem = QStringLiteral("Ошибка. ") + r.detail;
        return r;
    }
    // The ratio as the query compares it: its 15 significant digits (a ratio a last bit above a row
    // of the table is that row).
    const double x = std::isfinite(otnosh) ? num::fifteenDigits(otnosh) : otnosh;
    return lookup(t, {layout, double(n), x});
}

}  // namespace

const Table& kivz()
{
    static const Table t = kiTable("Kivz");
    return t;
}

const Table& kigz()
{
    static const Table t = kiTable("KIGZ");
    return t;
}

double InterpolateKI(const QString& table, const QString& razm, int n, double otnosh)
{
    const Table* t = kiTableOf(table);
    return t ? kiLookup(*t, razm, n, otnosh).value.value_or(0) : 0;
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
    const Table* t = kiTableOf(q.table);
    Result r = t ? kiLookup(*t, razm, q.count, q.ratio) : Result{};
    if (r.value && *r.value > 0 && std::isfinite(*r.value) && q.count > 0) return r;
    r.value.reset();
    if (q.count <= 0 || r.detail.isEmpty()) {
        r.detail = QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для Размещение = %2, "
                                  "Количество, шт. = %3, Отношение = %4.")
                       .arg(t ? t->caption : QStringLiteral("Kivz.DB"), razm, QString::number(q.count), num::computed(q.ratio));
        r.problem = QStringLiteral("Ошибка. ") + r.detail;
    }
    r.problem = refusal(r, q.missing);
    return r;
}

}  // namespace coef
