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

// Inside a transaction the record is kept between reads too, while nothing is written and
// nothing rolled back: a rollback to a savepoint, or of the whole, gives the record before.
TEST(KitDataParams, InsideATransactionEachWriteAndRollbackIsSeenByTheNextRead)
{
    KitTestDb data;
    data.setParam(QStringLiteral("P"), 100);
    QCoreApplication::processEvents();
    const auto p = [] { return kitdata::paramInt(QStringLiteral("P")); };
    {
        db::Transaction tx;
        ASSERT_TRUE(tx.active());
        EXPECT_EQ(p(), 100);
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET P = ?"), {200}));
        EXPECT_EQ(p(), 200) << "a write";
        ASSERT_TRUE(db::exec(QStringLiteral("SAVEPOINT step")));
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET P = ?"), {300}));
        EXPECT_EQ(p(), 300) << "a write under a savepoint";
        ASSERT_TRUE(db::exec(QStringLiteral("ROLLBACK TO SAVEPOINT step")));
        EXPECT_EQ(p(), 200) << "a rollback to the savepoint";
        ASSERT_TRUE(db::exec(QStringLiteral("RELEASE SAVEPOINT step")));
        tx.rollback();
        EXPECT_EQ(p(), 100) << "the transaction rolled back";
    }
    {
        db::Transaction first;
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET P = ?"), {500}));
        EXPECT_EQ(p(), 500);
        first.rollback();
        db::Transaction next;  // read first inside the next one
        EXPECT_EQ(p(), 100) << "a transaction rolled back before the next began";
    }
    // A hold for reading, written under and given back in its turn.
    ASSERT_FALSE(db::holdReads());
    ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET P = ?"), {400}));
    EXPECT_EQ(p(), 400);
    ASSERT_TRUE(db::exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(p(), 100) << "the hold rolled back";
    QCoreApplication::processEvents();
    EXPECT_EQ(p(), 100);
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
