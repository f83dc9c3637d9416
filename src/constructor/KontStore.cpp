/*
 * Reads and writes the device-specific part of a project: its type and a/Lв flag, the window's
 * panel values and its soil layers. The grounding store's base class works on the tables named by
 * standardTables(), and the methods here add SQL of their own on proj_kont, land_kont and the
 * contour tables. Rows are found by the project's Kod, which the dependent tables hold in Kod0.
 * Empty texts and NULL fields stand for each other, through kontFieldText on reading and
 * kontRealOf on writing. Writers that take several statements run them in one transaction and
 * return early, before the commit, when a statement fails.
 */
#include "KontStore.h"

#include "Database.h"
#include "NumText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kont {

// The same word is spelled out inside the UPDATE of convertToRow, so a change here has to be made
// there too.
const QString kTipRow = QStringLiteral("ряд");
const QString kTipContour = QStringLiteral("контур");

const zu::StoreTables& standardTables()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the store that is constructed with it.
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
    // A NULL flag converts to 0 and reads as not allowed; a NULL TipZU becomes an empty text and
    // so a contour device.
    return Options{deviceTypeOf(q.value(0).toString()), q.value(1).toInt() != 0};
}

bool KontStore::setOptions(qint64 kod, const Options& o)
{
    QString err;
    // fail runs only when exec returned false, and its result is then what the caller gets.
    return db::exec(QStringLiteral("UPDATE proj_kont SET TipZU = ?, Allow_A_Lv_sr = ? WHERE Kod = ?"),
                    {tipOf(o.type), o.allowALv ? 1 : 0, kod}, &err) ||
           fail(err);
}

std::optional<qint64> KontStore::createProject(const zu::ProjectSettings& p, const Options& o, bool nameOnce)
{
    db::Transaction t;
    if (!t.active()) {
        fail(t.error().text());
        return std::nullopt;
    }
    // The row has to exist before setOptions can update it, and the Kod it needs comes from the
    // insert. Leaving on a failure skips the commit below, so a project is not reported as created
    // without its options.
    auto kod = insertProject(p, nameOnce);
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
    // The order matters: the corners in reg_kont1 are found through their parents in reg_kont.
    // With the parents deleted first, the inner SELECT would find nothing and the corners would
    // stay behind.
    for (const char* step : {"DELETE FROM reg_kont1 WHERE Kod0 IN (SELECT Kod FROM reg_kont WHERE Kod0 = ?)",
                             "DELETE FROM reg_kont WHERE Kod0 = ?",
                             "UPDATE proj_kont SET TipZU = 'ряд' WHERE Kod = ?"})
        if (!db::exec(QString::fromUtf8(step), {kod}, &err))
            return fail(err);
    return t.commit() || fail(db::database().lastError().text());
}

namespace {

// A field's text as the window shows it; a number with the decimal comma.
QString kontFieldText(const QVariant& v)
{
    // Tested first because a NULL converts to the number 0, and an empty field would then show as
    // "0".
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return num::exact(v.toDouble());
    return v.toString();
}

// A text into a real field: empty or not a number leaves the field empty.
QVariant kontRealOf(const QString& text)
{
    double v = 0;
    // The invalid QVariant is bound as NULL, which keeps an empty field distinct from an entered
    // 0.
    return num::tryParse(text, v) ? QVariant(v) : QVariant();
}

// The order is that of the SELECT in layers() and of the texts in a layer row; setLayers pairs
// names and values by position alone.
const char* const kKontLayerFields[] = {"Grunt", "Ro0", "KPV", "RoV", "KPG", "RoG", "H"};

}  // namespace

std::optional<KontStore::Panel> KontStore::panel(qint64 kod)
{
    QSqlQuery q = db::query(QStringLiteral("SELECT To_v, To_g, ModelNto2, ConstructV, RazmerV, BtnNumV, ConstructG, "
                                           "RazmerG, BtnNumG, UseGruntNap, Grunt_nap, R0_nap, KPV_nap, KPG_nap "
                                           "FROM proj_kont WHERE Kod = ?"),
                            {kod});
    if (!q.next())
        return std::nullopt;
    Panel p;
    // The indexes follow the column order of the SELECT above, so a column added in its middle
    // shifts those after it.
    p.toV = kontFieldText(q.value(0));
    p.toG = kontFieldText(q.value(1));
    p.modelNto2 = q.value(2).toInt() != 0;
    p.constructV = q.value(3).toString();
    p.razmerV = q.value(4).toString();
    // A NULL leaves the optional empty, so "not stored yet" is not mistaken for list mode 0.
    if (!q.value(5).isNull()) p.btnNumV = q.value(5).toInt();
    p.constructG = q.value(6).toString();
    p.razmerG = q.value(7).toString();
    if (!q.value(8).isNull()) p.btnNumG = q.value(8).toInt();
    p.useGruntNap = q.value(9).toInt() != 0;
    p.gruntNap = q.value(10).toString();
    p.r0Nap = kontFieldText(q.value(11));
    p.kpvNap = kontFieldText(q.value(12));
    p.kpgNap = kontFieldText(q.value(13));
    return p;
}

bool KontStore::setPanel(qint64 kod, const Panel& p)
{
    QString err;
    // With the fill soil switched off its four fields are written as NULL whatever texts the panel
    // carries, so switching it off erases the stored values.
    const bool nap = p.useGruntNap;
    return db::exec(QStringLiteral("UPDATE proj_kont SET To_v = ?, To_g = ?, ModelNto2 = ?, ConstructV = ?, RazmerV = ?, "
                                   "BtnNumV = ?, ConstructG = ?, RazmerG = ?, BtnNumG = ?, UseGruntNap = ?, "
                                   "Grunt_nap = ?, R0_nap = ?, KPV_nap = ?, KPG_nap = ? WHERE Kod = ?"),
                    {kontRealOf(p.toV), kontRealOf(p.toG), p.modelNto2 ? 1 : 0, p.constructV, p.razmerV,
                     p.btnNumV ? QVariant(*p.btnNumV) : QVariant(), p.constructG, p.razmerG,
                     p.btnNumG ? QVariant(*p.btnNumG) : QVariant(), nap ? 1 : 0, nap ? QVariant(p.gruntNap) : QVariant(),
                     nap ? kontRealOf(p.r0Nap) : QVariant(), nap ? kontRealOf(p.kpvNap) : QVariant(),
                     nap ? kontRealOf(p.kpgNap) : QVariant(), kod},
                    &err) ||
           fail(err);
}

std::vector<QStringList> KontStore::layers(qint64 kod)
{
    std::vector<QStringList> out;
    QSqlQuery q = db::query(
        QStringLiteral("SELECT Grunt, Ro0, KPV, RoV, KPG, RoG, H FROM land_kont WHERE Kod0 = ? ORDER BY Kod"), {kod});
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 7; ++i)
            row << kontFieldText(q.value(i));
        out.push_back(row);
    }
    return out;
}

bool KontStore::setLayers(qint64 kod, const std::vector<QStringList>& rows)
{
    db::Transaction t;
    QString err;
    std::vector<qint64> kods;
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod FROM land_kont WHERE Kod0 = ? ORDER BY Kod"), {kod});
    while (q.next())
        kods.push_back(q.value(0).toLongLong());
    std::size_t first = 0;
    // With records 11, 12, 13, 14 and two rows, 11 and 12 are deleted and first ends at 2, so the
    // rows rewrite 13 and 14. The loop stops at the latest when first reaches kods.size(), so the
    // unsigned difference cannot wrap.
    for (; kods.size() - first > rows.size(); ++first)
        if (!db::exec(QStringLiteral("DELETE FROM land_kont WHERE Kod = ?"), {kods[first]}, &err))
            return fail(err);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QVariantList v;
        for (int c = 0; c < 7; ++c) {
            // A row with fewer than seven texts is filled up with empty ones, which end as NULL.
            const QString text = c < rows[r].size() ? rows[r][c] : QString();
            v << (c == 0 ? (text.isEmpty() ? QVariant() : QVariant(text)) : kontRealOf(text));
        }
        QString sql;
        // With one record and three rows, row 0 updates that record and rows 1 and 2 are inserted.
        if (first + r < kods.size()) {
            sql = QStringLiteral("UPDATE land_kont SET Kod0 = ?, %1 = ?, %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ?, %7 = ? "
                                 "WHERE Kod = ?");
            // The values must line up with the placeholders: Kod0 first, the seven fields, then
            // the record's Kod for the WHERE.
            v.prepend(kod);
            v << kods[first + r];
        } else {
            sql = QStringLiteral("INSERT INTO land_kont (Kod0, %1, %2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            v.prepend(kod);
        }
        for (const char* f : kKontLayerFields)
            sql = sql.arg(QLatin1String(f));
        if (!db::exec(sql, v, &err))
            return fail(err);
    }
    return t.commit() || fail(db::database().lastError().text());
}

QString KontStore::proposedName() { return QStringLiteral("Проект %1").arg(projectCount() + 1); }

}  // namespace kont
