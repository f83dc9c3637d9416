#include "KontStore.h"

#include "Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kont {

const QString kTipRow = QStringLiteral("ряд");
const QString kTipContour = QStringLiteral("контур");

const zu::StoreTables& standardTables()
{
    static const zu::StoreTables t{
        QStringLiteral("proj_kont"), QStringLiteral("reg_kont"),   QStringLiteral("reg_kont1"),
        QStringLiteral("obj_kont"),  QStringLiteral("gor_kont"),   QStringLiteral("vert_kont"),
        QStringLiteral("ograd_kont"),
        QStringLiteral("TipZU, To_v, To_g, ConstructV, RazmerV, BtnNumV, ModelNto2, ConstructG, RazmerG, BtnNumG, "
                       "UseGruntNap, Grunt_nap, R0_nap, KPV_nap, KPG_nap, Allow_A_Lv_sr"),
        {{QStringLiteral("land_kont"), QStringLiteral("Grunt, Ro0, KPV, RoV, KPG, RoG, H, RoLink")}}};
    return t;
}

DeviceType deviceTypeOf(const QString& tipZU) { return tipZU == kTipRow ? DeviceType::Row : DeviceType::Contour; }

QString tipOf(DeviceType type) { return type == DeviceType::Row ? kTipRow : kTipContour; }

std::optional<KontStore::Options> KontStore::options(qint64 kod)
{
    QSqlQuery q = db::query(QStringLiteral("SELECT TipZU, Allow_A_Lv_sr FROM proj_kont WHERE Kod = ?"), {kod});
    if (!q.next())
        return std::nullopt;
    return Options{deviceTypeOf(q.value(0).toString()), q.value(1).toInt() != 0};
}

bool KontStore::setOptions(qint64 kod, const Options& o)
{
    QString err;
    return db::exec(QStringLiteral("UPDATE proj_kont SET TipZU = ?, Allow_A_Lv_sr = ? WHERE Kod = ?"),
                    {tipOf(o.type), o.allowALv ? 1 : 0, kod}, &err) ||
           fail(err);
}

std::optional<qint64> KontStore::createProject(const zu::ProjectSettings& p, const Options& o)
{
    db::Transaction t;
    auto kod = zu::ProjectStore::createProject(p);
    if (!kod || !setOptions(*kod, o))
        return std::nullopt;
    if (!t.commit()) {
        fail(db::database().lastError().text());
        return std::nullopt;
    }
    return kod;
}

bool KontStore::convertToRow(qint64 kod)
{
    db::Transaction t;
    QString err;
    for (const char* step : {"DELETE FROM reg_kont1 WHERE Kod0 IN (SELECT Kod FROM reg_kont WHERE Kod0 = ?)",
                             "DELETE FROM reg_kont WHERE Kod0 = ?",
                             "UPDATE proj_kont SET TipZU = 'ряд' WHERE Kod = ?"})
        if (!db::exec(QString::fromUtf8(step), {kod}, &err))
            return fail(err);
    return t.commit() || fail(db::database().lastError().text());
}

QString KontStore::proposedName() { return QStringLiteral("Проект %1").arg(projectCount() + 1); }

}  // namespace kont
