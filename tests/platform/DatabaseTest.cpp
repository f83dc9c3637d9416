#include "Database.h"

#include <QFile>
#include <QSqlError>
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

}  // namespace
