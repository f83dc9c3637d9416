/*
 * Reads the drawing settings record and the soil colours through the program's named connection,
 * which must already be open because nothing here opens it. Without a connection or a row, callers
 * get the struct's defaults or their own fallback, and no error is reported.
 */
#include "DrawSettings.h"

#include "WinColor.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace draw {

namespace {

bool openDatabase(QSqlDatabase& db)
{
    // The contains() test keeps Qt from warning about an unknown name, and `false` in the lookup
    // below keeps it from opening a closed connection.
    if (!QSqlDatabase::contains(QLatin1String(kConnectionName)))
        return false;
    db = QSqlDatabase::database(QLatin1String(kConnectionName), false);
    return db.isValid() && db.isOpen();
}

// Non-numeric text, zero and negative values all give the fallback: a stored -3 with fallback 4
// gives 4.
int positiveOr(const QVariant& v, int fallback)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

}  // namespace

DrawSettings drawSettings()
{
    DrawSettings s;
    QSqlDatabase db;
    if (!openDatabase(db))
        return s;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT GraphicDiamVertMin, GraphicDiamNapMin, "
                               "GraphicGorZazDlinaMax, GraphicGruntRoUdel, GraphicModelColor1, "
                               "GraphicModelColor2 FROM params LIMIT 1"))
        || !q.next())
        return s;
    s.diamVertMin = positiveOr(q.value(0), s.diamVertMin);
    s.diamNapMin = positiveOr(q.value(1), s.diamNapMin);
    s.gorZazDlinaMax = positiveOr(q.value(2), s.gorZazDlinaMax);
    s.gruntRoUdel = q.value(3).toInt();
    // Only NULL keeps the default colour. A stored 0 is passed on as a colour, so positiveOr would
    // not do here.
    if (!q.value(4).isNull())
        s.modelColor1 = wincolor::toColor(q.value(4).toLongLong(), s.modelColor1);
    if (!q.value(5).isNull())
        s.modelColor2 = wincolor::toColor(q.value(5).toLongLong(), s.modelColor2);
    return s;
}

QColor soilColor(const QString& soil, const QColor& fallback)
{
    QSqlDatabase db;
    if (!openDatabase(db))
        return fallback;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GruntColor FROM P_udel WHERE Grunt = ?"));
    q.addBindValue(soil);
    if (!q.exec() || !q.next())
        return fallback;
    // `fallback` is for a soil that is not in the table; a soil found without a colour takes the
    // window colour.
    return storedSoilColor(q.value(0));
}

QColor storedSoilColor(const QVariant& value)
{
    const QColor window = wincolor::toColor(wincolor::clWindow);
    bool number = false;
    const qint64 v = value.toLongLong(&number);
    return value.isNull() || !number ? window : wincolor::toColor(v, window);
}

}  // namespace draw
