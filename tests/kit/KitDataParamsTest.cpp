// The settings record is kept between reads: whatever changes it is seen by the next read.
#include "Database.h"
#include "KitData.h"
#include "KitTestDb.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(KitDataParams, AWriteOfTheProgramIsSeenByTheNextRead)
{
    KitTestDb data;
    data.setParam(QStringLiteral("P"), 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(kitdata::paramInt(QStringLiteral("P")), 100);
    ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET P = ?"), {250}));
    EXPECT_EQ(kitdata::paramInt(QStringLiteral("P")), 250);
    EXPECT_EQ(kitdata::paramText(QStringLiteral("P")), QStringLiteral("250"));
}

// Another copy of the program on the same file: seen once the event loop turns (the data of
// one action stays one).
TEST(KitDataParams, AnotherCopysWriteIsSeenByTheNextAction)
{
    KitTestDb data;
    QCoreApplication::processEvents();
    EXPECT_EQ(kitdata::paramText(QStringLiteral("Raion")), QStringLiteral("II"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherCopy"));
        other.setDatabaseName(db::path());
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE params SET Raion = ?")));
        q.addBindValue(QStringLiteral("I"));
        ASSERT_TRUE(q.exec());
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otherCopy"));
    QCoreApplication::processEvents();
    EXPECT_EQ(kitdata::paramText(QStringLiteral("Raion")), QStringLiteral("I"));
}

// A database of its own, built alike but for the value (the same count of rows written, the
// same file version): by a test's fixture under the connection's name, or opened by the program.
TEST(KitDataParams, ANewDatabaseIsReadAnew)
{
    for (const int p : {100, 300}) {
        KitTestDb data;
        data.setParam(QStringLiteral("P"), p);
        EXPECT_EQ(kitdata::paramInt(QStringLiteral("P")), p) << "a fixture's database";
    }
    QTemporaryDir dir;
    for (const int p : {100, 300}) {
        ASSERT_TRUE(db::open(dir.filePath(QStringLiteral("%1.sqlite").arg(p))));
        ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE params (P REAL)")));
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO params VALUES (?)"), {p}));
        EXPECT_EQ(kitdata::paramInt(QStringLiteral("P")), p) << "opened by the program";
    }
    db::close();
    EXPECT_FALSE(kitdata::paramValue(QStringLiteral("P")).isValid()) << "a closed database";
}

}  // namespace
