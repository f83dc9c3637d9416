#include "Database.h"
#include "SeedFixture.h"
#include "SeedStore.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using seedfixture::writeFile;
using seedfixture::writeSeed;

const char* kSchema = R"(-- soils
CREATE TABLE P_udel (
  Grunt TEXT NOT NULL,  -- name; a "--" inside a string stays: DEFAULT '--'
  PMin REAL,
  PMax REAL,
  Note TEXT DEFAULT '--',
  Vkl INTEGER,
  PRIMARY KEY (Grunt)
);
CREATE TABLE raion (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,
  Raion TEXT
);
CREATE UNIQUE INDEX iRaion ON raion (Raion);
)";

struct SeedStoreTest : ::testing::Test {
    QTemporaryDir dir;
    QString seed() const { return dir.filePath("seed"); }
    QString dbPath() const { return dir.filePath("Data/TolmarZU32.sqlite"); }
    void SetUp() override
    {
        writeSeed(seed(), kSchema,
                  {{"P_udel", "Grunt,PMin,PMax,Note,Vkl\r\n\"Глина, \"\"тяжёлая\"\"\",20.5,60,\"\",1\r\nПесок,,1000,,0\r\n"},
                   {"raion", "Raion\nI\nII\n"}});
    }
    void TearDown() override { db::close(); }
};

TEST(SeedCsv, ParsesQuotingNullsAndLineBreaks)
{
    std::vector<store::CsvRow> rows;
    ASSERT_TRUE(store::parseCsv(QString::fromUtf8("\xEF\xBB\xBF" "a,b,c\n\"x,\"\"y\"\"\",,\"\"\n\"two\nlines\",2,3\n\n"), rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].value(), "a");
    EXPECT_EQ(rows[1][0].value(), "x,\"y\"");
    EXPECT_FALSE(rows[1][1].has_value());   // empty unquoted = NULL
    EXPECT_EQ(rows[1][2].value(), "");      // "" = empty text
    EXPECT_EQ(rows[2][0].value(), "two\nlines");
    QString error;
    EXPECT_FALSE(store::parseCsv("a\n\"open", rows, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SeedSchema, SplitsStatementsAndDropsComments)
{
    const QStringList s = store::splitStatements(
        "-- head\nCREATE TABLE a (x TEXT DEFAULT ';--');\n"
        "CREATE TRIGGER tr AFTER INSERT ON a BEGIN\n  UPDATE a SET x = 1;\nEND;\nCREATE INDEX i ON a (x); -- tail\n");
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], "CREATE TABLE a (x TEXT DEFAULT ';--')");
    EXPECT_TRUE(s[1].startsWith("CREATE TRIGGER") && s[1].endsWith("END"));
    EXPECT_EQ(s[2], "CREATE INDEX i ON a (x)");
}

TEST_F(SeedStoreTest, CreatesTheDatabaseFromTheSeed)
{
    const store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.created);
    EXPECT_TRUE(db::isOpen());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel").toInt(), 2);
    QSqlQuery q = db::query("SELECT Grunt, PMin, typeof(PMin), typeof(Note), Vkl FROM P_udel ORDER BY Grunt");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromUtf8("Глина, \"тяжёлая\""));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 20.5);
    EXPECT_EQ(q.value(2).toString(), "real");
    EXPECT_EQ(q.value(3).toString(), "text");  // "" is an empty text
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(3).toString(), "null");  // NULL, not the default
    EXPECT_EQ(db::scalar("SELECT Kod FROM raion WHERE Raion = 'II'").toInt(), 2);
}

TEST_F(SeedStoreTest, UpgradeAddsAndFillsNewTablesButKeepsTheUsersRowsAndEmptiedTables)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    // The user's edits: a row changed, a row deleted, a row added; raion emptied.
    db::exec("UPDATE P_udel SET PMax = 999 WHERE Grunt = ?", {QString::fromUtf8("Песок")});
    db::exec("DELETE FROM P_udel WHERE Grunt LIKE 'Гл%'");
    db::exec("INSERT INTO P_udel (Grunt) VALUES ('Мой')");
    db::exec("DELETE FROM raion");
    db::exec("DROP INDEX iRaion");
    db::close();

    // A newer seed with one more table.
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE ei (X REAL, Ei REAL);\n",
              {{"ei", "X,Ei\n0.1,-1.8229\n"}});
    const store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(r.created);
    EXPECT_TRUE(r.addedTables.contains("ei"));
    EXPECT_TRUE(r.addedTables.contains("iRaion"));
    EXPECT_EQ(r.filledTables, QStringList({"ei"}));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel").toInt(), 2);
    EXPECT_EQ(db::scalar("SELECT PMax FROM P_udel WHERE Grunt = ?", {QString::fromUtf8("Песок")}).toInt(), 999);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 0);  // as the user left it
    EXPECT_EQ(db::scalar("SELECT count(*) FROM ei").toInt(), 1);

    // A third start changes nothing.
    db::close();
    const store::Result again = store::ensure(dbPath(), seed());
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.addedTables.isEmpty());
    EXPECT_TRUE(again.filledTables.isEmpty());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 0);
}

// A database of an earlier version, which kept no list of the tables it had filled: each of its
// starts filled every empty table, so a table it holds empty was emptied by the user and stays so;
// a table it lacks is new to it and filled.
TEST_F(SeedStoreTest, ADatabaseOfAnEarlierVersionKeepsTheTablesItHoldsAsTheyAre)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::exec("DROP TABLE seeded_tables");
    db::exec("DROP TABLE P_udel");
    db::exec("DELETE FROM raion");
    db::close();
    const store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.filledTables, QStringList({"P_udel"}));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel").toInt(), 2);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 0);
    db::close();
    const store::Result again = store::ensure(dbPath(), seed());
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.filledTables.isEmpty());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 0);
}

// Shipped rows a new table could not take (a fault of the shipped file) leave it empty and off
// the list: the start after the fault is mended fills it.
TEST_F(SeedStoreTest, ANewTableWhoseShippedRowsFailedIsFilledByALaterStart)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE ei (X REAL, Ei REAL);\n", {{"ei", "X,Ei\n0.1,-1.8229,7\n"}});
    store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.filledTables.isEmpty());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM ei").toInt(), 0);
    db::close();
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE ei (X REAL, Ei REAL);\n", {{"ei", "X,Ei\n0.1,-1.8229\n"}});
    r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.filledTables, QStringList({"ei"}));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM ei").toInt(), 1);
}

// A database made before a form's fitting ranges were shipped gets them at the next start;
// the user's edited ranges stay, and a shipped row never doubles a parameter the form has.
TEST_F(SeedStoreTest, RangeTablesGetTheShippedRowsTheyLackAndKeepTheUsers)
{
    const QString schema = QString(kSchema)
                           + "CREATE TABLE parpod0 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, KodTip INTEGER);\n"
                             "CREATE TABLE rparpod1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Param TEXT, "
                             "BValue REAL, EValue REAL, Shag REAL);\n";
    const QString v1 = "Kod,Kod0,Param,BValue,EValue,Shag\n2101,21,\"Размер ячейки, м\",1,5,1\n";
    writeSeed(seed(), schema, {{"parpod0", "Kod,KodTip\n21,21\n"}, {"rparpod1", v1}});
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::exec("UPDATE rparpod1 SET EValue = ? WHERE Kod = ?", {8, 2101});
    db::exec("DELETE FROM raion WHERE Raion = 'II'");
    db::close();

    // The next version ships a form's ranges, and another row for a parameter already there.
    writeSeed(seed(), schema,
              {{"parpod0", "Kod,KodTip\n21,21\n504,504\n"},
               {"rparpod1", v1 + "2199,21,\"Размер ячейки, м\",1,6,1\n50401,504,\"Длина ячейки, м\",1,30,1\n"
                                 "50402,504,\"Ширина ячейки, м\",1,30,1\n"}});
    const store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.toppedUpTables, QStringList({"parpod0", "rparpod1"}));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM parpod0 WHERE KodTip = 504").toInt(), 1);
    QSqlQuery q = db::query("SELECT Kod, EValue FROM rparpod1 ORDER BY Kod");
    QStringList rows;
    while (q.next()) rows << q.value(0).toString() + ":" + q.value(1).toString();
    EXPECT_EQ(rows, QStringList({"2101:8", "50401:30", "50402:30"}));
    // Other tables keep what the user removed.
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 1);

    db::close();
    const store::Result again = store::ensure(dbPath(), seed());
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.toppedUpTables.isEmpty());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM rparpod1").toInt(), 3);
}

// The shipped seed's range tables carry the columns the top-up tells rows apart by: a
// database lacking a form's ranges gets them back whole.
TEST_F(SeedStoreTest, TheShippedRangesOfAFormComeBackToADatabaseThatLacksThem)
{
    ASSERT_TRUE(store::ensure(dbPath(), ":/seed").ok);
    const auto rangesOf504 = [] {
        return db::scalar("SELECT (SELECT count(*) FROM parpod0 WHERE KodTip = 504) + (SELECT count(*) FROM sparpod1 "
                          "WHERE Kod0 = 504) + (SELECT count(*) FROM rparpod1 WHERE Kod0 = 504) + (SELECT count(*) "
                          "FROM iparpod1 WHERE Kod0 = 504)")
            .toInt();
    };
    const int shipped = rangesOf504();
    ASSERT_GT(shipped, 4);
    for (const char* table : {"sparpod1", "rparpod1", "iparpod1"})
        db::exec(QStringLiteral("DELETE FROM %1 WHERE Kod0 = ?").arg(QLatin1String(table)), {504});
    db::exec("DELETE FROM parpod0 WHERE KodTip = ?", {504});
    ASSERT_EQ(rangesOf504(), 0);
    db::close();

    const store::Result r = store::ensure(dbPath(), ":/seed");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(rangesOf504(), shipped);
    EXPECT_EQ(r.toppedUpTables, QStringList({"iparpod1", "parpod0", "rparpod1", "sparpod1"}));
}

TEST_F(SeedStoreTest, AnIndexTheUsersRowsForbidIsSkippedNotFatal)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::exec("DROP INDEX iRaion");
    db::exec("INSERT INTO raion (Raion) VALUES ('I')");
    db::close();
    const store::Result r = store::ensure(dbPath(), seed());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 3);
}

TEST_F(SeedStoreTest, BadPlacesAndFilesGiveRussianMessages)
{
    struct Case {
        const char* what;
        std::function<QString()> prepare;  // returns the database path
        const char* expected;
    };
    const Case cases[] = {
        {"folder under a file",
         [&] {
             writeFile(dir.filePath("plain"), "x");
             return dir.filePath("plain/Data/TolmarZU32.sqlite");
         },
         "Не удалось создать папку данных"},
        {"not a database",
         [&] {
             writeFile(dir.filePath("D2/TolmarZU32.sqlite"), QString(2000, 'z'));
             return dir.filePath("D2/TolmarZU32.sqlite");
         },
         "не является базой данных программы"},
        {"broken seed",
         [&] {
             writeFile(seed() + "/csv/raion.csv", "Raion,Nope\nI,1\n");
             return dir.filePath("D3/TolmarZU32.sqlite");
         },
         "Не удалось создать базу данных"},
    };
    for (const Case& c : cases) {
        const QString path = c.prepare();
        const store::Result r = store::ensure(path, seed());
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.expected))) << c.what << ": " << r.error.toStdString();
        EXPECT_FALSE(db::isOpen()) << c.what;
    }
    // A failed creation leaves no half-made file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("D3/TolmarZU32.sqlite")));
    // The folder to check is one that is there, whether beside the program or the user's own.
    const store::Result r = store::ensure(dir.filePath("plain/Data/TolmarZU32.sqlite"), seed());
    EXPECT_TRUE(r.error.endsWith(QString::fromUtf8("Проверьте права доступа к папке ") + QDir::toNativeSeparators(dir.path()) + "."))
        << r.error.toStdString();
}

// Only the program's own database is copied over its last copy and topped up: a sound SQLite
// file that lacks most of its tables, or holds one of them with other columns, is another's.
TEST_F(SeedStoreTest, AFileWithoutTheProgramsTablesAndColumnsIsNotTakenForItsDatabase)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);  // the copy of the program's database
    db::close();
    QFile bak(store::backupPath(dbPath()));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    const QByteArray copy = bak.readAll();
    bak.close();

    struct Case {
        const char* what;
        QStringList sql;  // the file's contents
        const char* finding;
    };
    const Case cases[] = {
        {"no tables at all", {"PRAGMA user_version = 7"}, "в файле нет таблиц программы"},
        {"another program's tables", {"CREATE TABLE notes (id INTEGER, body TEXT)"}, "в файле нет таблиц программы"},
        {"a table of the program's with other columns",
         {"CREATE TABLE P_udel (Grunt TEXT, PMin REAL, PMax REAL, Note TEXT, Vkl INTEGER)",
          "CREATE TABLE raion (Kod INTEGER PRIMARY KEY, Title TEXT)"},
         "в таблицах нет полей raion.Raion"},
    };
    for (const Case& c : cases) {
        QFile::remove(dbPath());
        ASSERT_TRUE(db::open(dbPath()));
        for (const QString& sql : c.sql) ASSERT_TRUE(db::exec(sql)) << c.what;
        db::close();
        const store::Result r = store::ensure(dbPath(), seed());
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.damaged) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.finding))) << c.what << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8("не является базой данных программы"))) << r.error.toStdString();
        EXPECT_FALSE(db::isOpen()) << c.what;
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
        EXPECT_EQ(bak.readAll(), copy) << c.what;  // the last copy not replaced
        bak.close();
    }
}

// Two copies of the program starting at once each write the start's copy under a name of
// their own: one never removes or replaces the other's unfinished file.
TEST_F(SeedStoreTest, TheStartsCopyLeavesAnotherStartsUnfinishedCopyAlone)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    const QString others = store::backupPath(dbPath()) + ".part";
    writeFile(others, "another start's copy, half written");
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    QFile f(others);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "another start's copy, half written");
    EXPECT_EQ(QDir(dir.filePath("Data")).entryList(QDir::Files),
              QStringList({"TolmarZU32.sqlite", "TolmarZU32.sqlite.bak", "TolmarZU32.sqlite.bak.part"}));
    ASSERT_TRUE(db::open(store::backupPath(dbPath())));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 2);
}

TEST_F(SeedStoreTest, ACountThatFailsIsAnErrorNotAnEmptyTableToRefill)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    // A table whose rows cannot be counted (its module is unknown to this engine).
    db::exec("PRAGMA writable_schema = ON");
    ASSERT_TRUE(db::exec("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
                         "('table', 'ei', 'ei', 0, 'CREATE VIRTUAL TABLE ei USING nosuchmodule (X, Ei)')"));
    db::close();
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE IF NOT EXISTS ei (X REAL, Ei REAL);\n", {{"ei", "X,Ei\n0.1,-1.8\n"}});
    const store::Result r = store::ensure(dbPath(), seed());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.damaged);
    EXPECT_TRUE(r.error.startsWith(QString::fromUtf8("Ошибка. Не удалось обновить базу данных "))) << r.error.toStdString();
    // The engine's words come after the message, as its detail.
    EXPECT_TRUE(r.detail.startsWith("\nПодробности: ") && r.detail.contains("nosuchmodule")) << r.detail.toStdString();
    EXPECT_FALSE((r.error + r.detail).contains("rollback")) << r.detail.toStdString();
}

TEST_F(SeedStoreTest, AnUpgradeBeginsWithACopyOfTheCheckedFile)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    EXPECT_FALSE(QFile::exists(store::backupPath(dbPath())));  // a new file has nothing to keep
    db::exec("DELETE FROM raion WHERE Raion = 'II'");
    db::close();
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE ei (X REAL, Ei REAL);\n", {{"ei", "X,Ei\n0.1,-1.8229\n"}});
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);  // adds ei
    db::close();
    ASSERT_TRUE(db::open(store::backupPath(dbPath())));
    EXPECT_FALSE(db::tableExists("ei"));  // as it was before the upgrade
    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel").toInt(), 2);
}

// A journal left behind by a database that is gone belongs to no file: it must not be rolled
// into the copy restored in its place.
TEST_F(SeedStoreTest, ARestoredCopyDoesNotInheritTheJournalOfTheMissingFile)
{
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    QFile::remove(dbPath());
    writeFile(dbPath() + "-journal", "a journal of the file that was here");
    const QString keptAs = store::damagedPath(dbPath());
    QString error;
    ASSERT_TRUE(store::restoreBackup(dbPath(), keptAs, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dbPath() + "-journal"));
    EXPECT_TRUE(QFile::exists(keptAs + "-journal"));
    EXPECT_TRUE(QFile::exists(dbPath()));
}

// The identity of a file as a connection of its own reads it; empty when it has none.
QString seedStoreIdentityOf(const QString& path)
{
    QString id;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "identity");
        d.setDatabaseName(path);
        d.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(d);
        if (d.open() && q.exec("SELECT Id FROM " + db::identityTable()) && q.next()) id = q.value(0).toString();
        q = QSqlQuery();
        d.close();
    }
    QSqlDatabase::removeDatabase("identity");
    return id;
}

// The database's identity is made once and kept by what the program does to its file: the start's
// copy, an upgrade, a copy put back; a database of an earlier version gets one. Another
// connection's commits never make the file opened another one, whether it had its identity from
// this start or before.
TEST_F(SeedStoreTest, TheDatabaseKeepsOneIdentityThroughItsStartsAndCopies)
{
    const auto anotherConnectionCommits = [this] {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "another");
            d.setDatabaseName(dbPath());
            ASSERT_TRUE(d.open());
            ASSERT_TRUE(QSqlQuery(d).exec("INSERT INTO raion (Raion) VALUES ('III')"));
            d.close();
        }
        QSqlDatabase::removeDatabase("another");
        EXPECT_FALSE(db::fileReplaced());
        EXPECT_TRUE(db::exec("DELETE FROM raion WHERE Raion = 'III'"));
    };
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    anotherConnectionCommits();
    db::close();
    const QString first = seedStoreIdentityOf(dbPath());
    ASSERT_FALSE(first.isEmpty());
    writeSeed(seed(), QString(kSchema) + "CREATE TABLE ei (X REAL, Ei REAL);\n", {{"ei", "X,Ei\n0.1,-1.8229\n"}});
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);  // upgraded, the copy made
    db::close();
    EXPECT_EQ(seedStoreIdentityOf(dbPath()), first);
    EXPECT_EQ(seedStoreIdentityOf(store::backupPath(dbPath())), first);

    ASSERT_TRUE(db::open(dbPath()));  // as an earlier version left it
    ASSERT_TRUE(db::exec("DROP TABLE " + db::identityTable()));
    db::close();
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    anotherConnectionCommits();
    db::close();
    const QString given = seedStoreIdentityOf(dbPath());
    EXPECT_FALSE(given.isEmpty());
    EXPECT_NE(given, first);
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    db::close();
    EXPECT_EQ(seedStoreIdentityOf(dbPath()), given);

    QString error;
    ASSERT_TRUE(store::restoreBackup(dbPath(), store::damagedPath(dbPath()), &error)) << error.toStdString();
    ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
    anotherConnectionCommits();
    db::close();
    EXPECT_EQ(seedStoreIdentityOf(dbPath()), given);
}

TEST_F(SeedStoreTest, NumbersMustUseADecimalPoint)
{
    writeFile(seed() + "/csv/P_udel.csv", "Grunt,PMin\nA,\"1,5\"\n");
    const store::Result r = store::ensure(dbPath(), seed());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("PMin"));
}

}  // namespace
