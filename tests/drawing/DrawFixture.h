#pragma once
// A private database under the program's connection name holding the soil table and the
// settings record the drawings read; removed again when the fixture ends.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include "Canvas.h"

class DrawDb {
public:
    DrawDb(int vertMin = 4, int napMin = 10, int maxLen = 400, int roUdel = 0)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("TolmarZU32"));
            db.setDatabaseName(QStringLiteral(":memory:"));
            db.open();
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE P_udel (Grunt TEXT, PMin REAL, PMax REAL, "
                                  "PDefault REAL, GruntColor INTEGER, Vkl INTEGER)"));
            q.exec(QStringLiteral("CREATE TABLE params (GraphicDiamVertMin INTEGER, "
                                  "GraphicDiamNapMin INTEGER, GraphicGorZazDlinaMax INTEGER, "
                                  "GraphicGruntRoUdel INTEGER, GraphicModelColor1 INTEGER, "
                                  "GraphicModelColor2 INTEGER)"));
            q.prepare(QStringLiteral("INSERT INTO params VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v : {QVariant(vertMin), QVariant(napMin), QVariant(maxLen),
                                      QVariant(roUdel), QVariant(0x80FFFF), QVariant(0xC0FFC0)})
                q.addBindValue(v);
            q.exec();
        }
        addSoil(QStringLiteral("Суглинок"), 0x4080C0);   // RGB(192, 128, 64)
        addSoil(QStringLiteral("Песок"), 0x80FFFF);      // RGB(255, 255, 128)
        addSoil(QStringLiteral("Глина"), 0x408040);      // RGB(64, 128, 64)
        addSoil(QStringLiteral("Бентонит"), 0xFFC0C0);   // RGB(192, 192, 255)
    }
    ~DrawDb() { QSqlDatabase::removeDatabase(QStringLiteral("TolmarZU32")); }

    void addSoil(const QString& name, qint64 colour)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("TolmarZU32")));
        q.prepare(QStringLiteral("INSERT INTO P_udel (Grunt, GruntColor, Vkl) VALUES (?, ?, 1)"));
        q.addBindValue(name);
        q.addBindValue(colour);
        q.exec();
    }
};

// Dark pixels (text, lines) inside a rectangle, right and bottom edges excluded.
inline int darkPixels(const draw::Bitmap& bm, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (bm.pixel(x, y).isValid() && bm.pixel(x, y).lightness() < 100)
                ++n;
    return n;
}

// Saves a picture for a look by eye when TOLMAR_DRAW_OUT names a folder.
inline void keepPicture(const draw::Bitmap& bm, const QString& name)
{
    const QByteArray dir = qgetenv("TOLMAR_DRAW_OUT");
    if (!dir.isEmpty())
        bm.image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}
