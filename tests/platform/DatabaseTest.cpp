#include "Database.h"
#include "DbErrors.h"
#include "DbTable.h"
#include "DbWait.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct DatabaseTest : ::testing::Test {
    QTemporaryDir dir;
    void TearDown() override
    {
        db::close();
        db::takeUntoldFault();  // a fault no box told goes with its test, not into the next one's first box
    }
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

namespace {

// The program's file «a.sqlite» with this copy's record «ДоЗамены» and another database beside it
// that began as the same file and got its identity and a commit of its own («ЧужаяБаза»,
// «ДоЗамены» gone): both files have one commit more than their common start, the same change
// counter, unless the other has 2 × `otherCommits` more.
struct ReplacedFile : DatabaseTest {
    QString file, other;
    int otherCommits = 0;
    void SetUp() override
    {
        file = dir.filePath("a.sqlite");
        other = dir.filePath("other.sqlite");
        ASSERT_TRUE(db::open(file));
        ASSERT_TRUE(db::exec("CREATE TABLE t (name TEXT)"));
        db::close();
        ASSERT_TRUE(QFile::copy(file, other));
        const auto ownCommit = [](const char* name) {
            db::Transaction t;
            ASSERT_TRUE(db::giveIdentity());
            ASSERT_TRUE(db::exec("INSERT INTO t VALUES (?)", {QString::fromUtf8(name)}));
            ASSERT_TRUE(t.commit());
        };
        ASSERT_TRUE(db::open(other));
        ownCommit("ЧужаяБаза");
        for (int i = 0; i < otherCommits; ++i) {  // a commit that changes nothing moves no change counter
            ASSERT_TRUE(db::exec("INSERT INTO t VALUES ('временная')"));
            ASSERT_TRUE(db::exec("DELETE FROM t WHERE name = 'временная'"));
        }
        db::close();
        ASSERT_TRUE(db::open(file));
        ownCommit("ДоЗамены");
    }
    static QStringList namesIn(const QString& path)
    {
        QStringList names;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "reading");
            d.setDatabaseName(path);
            d.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (d.open()) {
                QSqlQuery q(d);
                q.exec("SELECT name FROM t ORDER BY rowid");
                while (q.next()) names << q.value(0).toString();
                d.close();
            }
        }
        QSqlDatabase::removeDatabase("reading");
        return names;
    }
};

// A file put in the database's place while the program runs (copied over it, moved over it,
// deleted) is never written: every write, whatever its path, is refused as the file replaced,
// and the file stays as it was put there.
TEST_F(ReplacedFile, AFileReplacedUnderTheConnectionIsNeverWrittenOver)
{
    struct Case {
        const char* what;
        std::function<void(ReplacedFile&)> replace;
        QStringList left;  // what the path holds afterwards
        QString words;     // the message's
        int otherCommits = 0;
    };
    const auto copyOver = [](ReplacedFile& t) {
        QFile from(t.other), to(t.file);  // as cp does: the same file, its bytes rewritten
        ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(to.write(from.readAll()), from.size());
    };
    const QString replaced = " был заменен, пока программа работала. Изменения не сохранены. Перезапустите программу, "
                             "чтобы работать с новым файлом.";
    const Case cases[] = {
        {"copied over it", copyOver, {"ЧужаяБаза"}, replaced},
        // SQLite reads such a file anew, as after another connection's commits.
        {"copied over it, with change counters of its own", copyOver, {"ЧужаяБаза"}, replaced, 1},
        {"copied over it, with change counters of its own", copyOver, {"ЧужаяБаза"}, replaced, 3},
        {"moved over it", [](ReplacedFile& t) { ASSERT_EQ(::rename(QFile::encodeName(t.other), QFile::encodeName(t.file)), 0); },
         {"ЧужаяБаза"}, replaced},
        {"deleted", [](ReplacedFile& t) { ASSERT_TRUE(QFile::remove(t.file)); }, {},
         " был удален или перемещен, пока программа работала. Изменения не сохранены. Перезапустите программу."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.otherCommits));
        db::close();
        QFile::remove(file);
        QFile::remove(other);
        otherCommits = c.otherCommits;
        SetUp();
        c.replace(*this);
        const QString message = "Ошибка. Файл базы данных " + QDir::toNativeSeparators(file) + c.words;
        // A statement, a transaction, and the check before a save: each refused, said as the file replaced.
        QSqlQuery q = db::query("INSERT INTO t VALUES ('ПослеЗамены')");
        EXPECT_FALSE(q.isActive());
        EXPECT_EQ(dberr::faultMessage(q.lastError()), message);
        {
            db::Transaction t;
            EXPECT_FALSE(t.active());
            EXPECT_EQ(dberr::faultMessage(t.error()), message);
        }
        const std::optional<db::FaultNote> fault = db::writeFault();
        ASSERT_TRUE(fault);
        EXPECT_EQ(dberr::faultMessage(fault->error), message);
        EXPECT_TRUE(db::fileReplaced());
        if (!c.left.isEmpty()) {  // a table's cursor, as the grids and dialogs post: refused, said so
            msg::Recorder boxes;
            DbTable table("t.db");
            ASSERT_TRUE(table.open()) << table.lastError().toStdString();
            ASSERT_TRUE(table.append() && table.setFieldValue("name", "ПослеЗамены"));
            EXPECT_FALSE(table.post());
            table.cancel();
            EXPECT_EQ(boxes.texts(), QStringList{message});
        }
        db::close();
        EXPECT_EQ(namesIn(file), c.left);
        if (!c.left.isEmpty()) {
            ASSERT_TRUE(db::open(file));  // opened again: the file put there is the database
            EXPECT_TRUE(db::exec("INSERT INTO t VALUES ('ПослеЗамены')"));
            db::close();
            EXPECT_EQ(namesIn(file), QStringList({"ЧужаяБаза", "ПослеЗамены"}));
        }
    }
}

// SQLite's own commits change the file, this connection's and another's: never taken for a file
// replaced.
TEST_F(ReplacedFile, CommitsOfThisAndOtherConnectionsAreNoReplacement)
{
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "second");
    d.setDatabaseName(file);
    ASSERT_TRUE(d.open());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(QSqlQuery(d).exec(QStringLiteral("INSERT INTO t VALUES ('другая %1')").arg(i)));
        EXPECT_TRUE(db::exec("INSERT INTO t VALUES (?)", {QStringLiteral("эта %1").arg(i)}));
        db::Transaction t;
        ASSERT_TRUE(t.active());
        EXPECT_TRUE(db::exec("INSERT INTO t VALUES ('в транзакции')"));
        EXPECT_TRUE(t.commit());
        EXPECT_FALSE(db::fileReplaced());
        EXPECT_FALSE(db::writeFault());
    }
    d.close();
    d = QSqlDatabase();
    QSqlDatabase::removeDatabase("second");
    EXPECT_EQ(db::scalar("SELECT count(*) FROM t").toInt(), 10);
}

}  // namespace
