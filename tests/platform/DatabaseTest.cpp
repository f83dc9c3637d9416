#include "Database.h"
#include "DbErrors.h"
#include "DbWait.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DatabaseTest : ::testing::Test {
    QTemporaryDir dir;
    void TearDown() override { db::close(); }
};

TEST(DatabaseNames, TableNameIsFileNameWithoutExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"P_udel.DB", "P_udel"}, {"raion.db", "raion"}, {"KoefK_a3_a2_a1.db", "KoefK_a3_a2_a1"}, {"Kivz", "Kivz"}};
    for (const auto& [file, table] : cases) EXPECT_EQ(db::tableName(QString::fromUtf8(file)), QString::fromUtf8(table));
}

TEST_F(DatabaseTest, OpensTheNamedConnectionAndBindsValues)
{
    ASSERT_TRUE(db::open(dir.filePath("a.sqlite")));
    EXPECT_TRUE(QSqlDatabase::database("TolmarZU32").isOpen());
    ASSERT_TRUE(db::exec("CREATE TABLE t (a TEXT, b REAL)"));
    // A value that looks like SQL stays a value.
    const QString nasty = "x'); DROP TABLE t; --";
    ASSERT_TRUE(db::exec("INSERT INTO t VALUES (?, ?)", {nasty, 1.5}));
    EXPECT_EQ(db::scalar("SELECT a FROM t WHERE b = ?", {1.5}).toString(), nasty);
    EXPECT_TRUE(db::tableExists("T"));
    EXPECT_FALSE(db::tableExists("u"));
    QString error;
    EXPECT_FALSE(db::exec("INSERT INTO nowhere VALUES (1)", {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    ASSERT_TRUE(db::open(dir.filePath("a.sqlite")));
    db::exec("CREATE TABLE t (a INTEGER)");
    {
        db::Transaction t;
        db::exec("INSERT INTO t VALUES (1)");
    }
    EXPECT_EQ(db::scalar("SELECT count(*) FROM t").toInt(), 0);
    {
        db::Transaction t;
        db::exec("INSERT INTO t VALUES (1)");
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(db::scalar("SELECT count(*) FROM t").toInt(), 1);
}

TEST_F(DatabaseTest, AFailedCommitKeepsItsOwnErrorNotTheRollbacks)
{
    ASSERT_TRUE(db::open(dir.filePath("a.sqlite")));
    db::exec("CREATE TABLE m (id INTEGER PRIMARY KEY)");
    db::exec("CREATE TABLE d (x INTEGER REFERENCES m (id) DEFERRABLE INITIALLY DEFERRED)");
    {
        db::Transaction t;
        ASSERT_TRUE(db::exec("INSERT INTO d VALUES (5)"));  // checked only at the commit
        EXPECT_FALSE(t.commit());
        EXPECT_TRUE(t.error().databaseText().contains("FOREIGN KEY constraint failed")) << t.error().text().toStdString();
    }
    EXPECT_EQ(db::scalar("SELECT count(*) FROM d").toInt(), 0);
}

TEST_F(DatabaseTest, RefusesAFileThatIsNotADatabase)
{
    QFile f(dir.filePath("text.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    QString error;
    EXPECT_FALSE(db::open(f.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(db::isOpen());
}

// Another copy of the program holds the file's write lock: one action (a turn of the event loop)
// waits for it once, however many statements it runs, and each of them fails; the next action
// waits again. The fault is noted for the callers that must not conclude from a failed read, and
// the next message of the action names the lock, whatever the program concluded.
TEST_F(DatabaseTest, AnActionWaitsForAnotherCopysLockOnceAndTellsIt)
{
    ASSERT_TRUE(db::open(dir.filePath("a.sqlite")));
    ASSERT_TRUE(db::exec("CREATE TABLE t (a INTEGER)"));
    ASSERT_TRUE(db::exec("INSERT INTO t VALUES (1)"));
    const db::DataVersion unlocked = db::dataVersion();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherCopy");
        other.setDatabaseName(db::path());
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        db::setLockWait(300);
        QCoreApplication::processEvents();
        const db::FaultWatch watch;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(db::query("SELECT a FROM t").isActive()) << i;
        EXPECT_GE(clock.elapsed(), 300);
        EXPECT_LT(clock.elapsed(), 1200) << "each statement waited";
        ASSERT_TRUE(watch.failed());
        EXPECT_EQ(dberr::faultOf(watch.fault().error), dberr::Fault::Busy);
        EXPECT_FALSE(watch.fault().writing);
        EXPECT_NE(db::dataVersion(), unlocked) << "what was read under the fault is trusted later";
        {
            msg::Recorder boxes;
            msg::error("Ошибка. Грунт \"суглинок\" в таблице грунтов не найден.");
            msg::error("Второе сообщение.");
            ASSERT_EQ(boxes.texts().size(), 2);
            EXPECT_EQ(boxes.texts()[0], "Ошибка. База данных " + QDir::toNativeSeparators(db::path()) +
                                            " занята другой копией программы или другим приложением. Закройте другую "
                                            "копию программы и повторите действие.");
            EXPECT_EQ(boxes.texts()[1], "Второе сообщение.");
        }
        QCoreApplication::processEvents();
        clock.restart();
        EXPECT_FALSE(db::exec("INSERT INTO t VALUES (2)"));
        EXPECT_GE(clock.elapsed(), 250) << "the next action did not wait";
        other.rollback();
        other.close();
    }
    QSqlDatabase::removeDatabase("otherCopy");
    db::setLockWait(3000);
    QCoreApplication::processEvents();
    const db::FaultWatch watch;
    EXPECT_TRUE(db::exec("INSERT INTO t VALUES (2)"));
    EXPECT_FALSE(watch.failed());
    msg::Recorder boxes;
    msg::error("Ошибка. Грунт не найден.");
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Грунт не найден."}) << "the lock, told once, is told again";
}

// What another connection (another copy of the program) writes moves the version of the data,
// by which the in-memory copies of the tables are read again, once the event loop turns.
TEST_F(DatabaseTest, AnotherConnectionsWriteMovesTheDataVersion)
{
    ASSERT_TRUE(db::open(dir.filePath("a.sqlite")));
    ASSERT_TRUE(db::exec("CREATE TABLE t (a INTEGER)"));
    QCoreApplication::processEvents();
    const db::DataVersion before = db::dataVersion();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherCopy");
        other.setDatabaseName(db::path());
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("INSERT INTO t VALUES (5)"));
        other.close();
    }
    QSqlDatabase::removeDatabase("otherCopy");
    QCoreApplication::processEvents();
    EXPECT_NE(db::dataVersion(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(db::dataVersion(), db::dataVersion());
}

}  // namespace
