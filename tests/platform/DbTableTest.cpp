#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "Messages.h"
#include "NumText.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct DbTableTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;

    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("t.sqlite")));
        for (const char* sql : {
                 "CREATE TABLE Kivz (Razm TEXT, N INTEGER, Otnosh REAL, K REAL, PRIMARY KEY (Razm, N, Otnosh))",
                 "CREATE UNIQUE INDEX iUniq ON Kivz (K)",
                 "CREATE INDEX iOtnosh ON Kivz (Razm COLLATE NOCASE, Otnosh DESC)",
                 "INSERT INTO Kivz VALUES ('ряд', 2, 1, 0.85), ('ряд', 3, 1, 0.78), ('контур', 4, 1, 0.69), ('Ряд', 2, 2, 0.91)",
                 "CREATE TABLE M (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)",
                 "CREATE TABLE D (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER REFERENCES M (Kod), Val REAL)",
                 "CREATE TABLE E (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Val REAL)",
                 "INSERT INTO M (Name) VALUES ('a'), ('b'), ('c')",
                 "INSERT INTO D (Kod0, Val) VALUES (1, 1.5), (1, 2.5), (2, 3.5)",
                 "CREATE TABLE hist (Name TEXT, KodTip INTEGER, R REAL, Vkl INTEGER)",
                 "INSERT INTO hist VALUES ('x', 37, 4.25, 1), ('y', 37, NULL, 0), ('z', 12, 1, NULL)",
             })
            ASSERT_TRUE(db::exec(sql)) << sql;
    }
    void TearDown() override { db::close(); }
};

QStringList column(DbTable& t, const QString& field)
{
    QStringList out;
    for (t.first(); !t.eof(); t.next()) out << t.asString(field);
    return out;
}

TEST_F(DbTableTest, NavigatesInPrimaryOrder)
{
    DbTable t("TableKivz", "Kivz.DB");
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.objectName(), "TableKivz");
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    // Primary key order (Razm, N, Otnosh), binary text order.
    EXPECT_EQ(column(t, "N"), QStringList({"2", "4", "2", "3"}));
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 4);
    t.prior();
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_FALSE(t.eof());
    t.first();
    t.prior();
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.recNo(), 1);
    t.setRecNo(2);
    EXPECT_EQ(t.asString("Razm"), QString::fromUtf8("контур"));
    t.close();
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(t.value("Razm").isNull());
}

// A file edited by hand or written by another version: a value of the wrong kind reads as it
// stands, so that a load can name it, not as a number of the reader's making.
TEST_F(DbTableTest, AValueOfTheWrongKindReadsAsItStands)
{
    ASSERT_TRUE(db::exec("CREATE TABLE C (Kod INTEGER PRIMARY KEY AUTOINCREMENT, N INTEGER, R REAL)"));
    ASSERT_TRUE(db::exec("INSERT INTO C (N, R) VALUES (3, 2.5), (-5, -5), ('text', 'text'), (2.7, '2,7'), (1e308, 1e308), "
                         "('2,7', 4.0), (4.0, NULL)"));
    DbTable t("C.DB");
    ASSERT_TRUE(t.open());
    EXPECT_EQ(column(t, "N"), QStringList({"3", "-5", "text", "2,7", num::general(1e308), "2,7", "4"}));
    EXPECT_EQ(column(t, "R"), QStringList({"2,5", "-5", "text", "2,7", num::general(1e308), "4", ""}));
}

TEST_F(DbTableTest, EditInsertPostCancelDelete)
{
    DbTable t("M.db");
    ASSERT_TRUE(t.open());
    EXPECT_FALSE(t.setFieldValue("Name", "no"));  // browse state
    ASSERT_TRUE(t.edit());
    EXPECT_EQ(t.state(), DbState::Edit);
    ASSERT_TRUE(t.setFieldValue("Name", "a2"));
    t.cancel();
    EXPECT_EQ(t.asString("Name"), "a");
    EXPECT_EQ(db::scalar("SELECT Name FROM M WHERE Kod = 1").toString(), "a");

    t.edit();
    t.fieldByName("Name").setAsString("it's \"new\"");
    ASSERT_TRUE(t.post());
    EXPECT_EQ(t.state(), DbState::Browse);
    EXPECT_EQ(db::scalar("SELECT Name FROM M WHERE Kod = 1").toString(), "it's \"new\"");

    QSignalSpy posted(&t, &DbTable::afterPost);
    ASSERT_TRUE(t.append());
    EXPECT_EQ(t.state(), DbState::Insert);
    EXPECT_TRUE(t.value("Kod").isNull());
    t.setFieldValue("Name", "d");
    ASSERT_TRUE(t.post());
    EXPECT_EQ(posted.count(), 1);
    EXPECT_EQ(t.asInteger("Kod"), 4);  // the key the engine gave, the new record current
    EXPECT_EQ(t.recordCount(), 4);

    // Moving away posts a modified record.
    t.edit();
    t.setFieldValue("Name", "dd");
    t.first();
    EXPECT_EQ(db::scalar("SELECT Name FROM M WHERE Kod = 4").toString(), "dd");

    t.setRecNo(3);
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.asInteger("Kod"), 4);  // the next record becomes current
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(DbTableTest, EditOnAnEmptyTableInserts)
{
    db::exec("DELETE FROM hist");
    DbTable t("hist.db");
    t.open();
    ASSERT_TRUE(t.edit());
    EXPECT_EQ(t.state(), DbState::Insert);
}

// Two cursors on one table, as two copies of the program keep it: a record one deleted is no
// longer there for the other's update, which is refused with a message, not posted as a success.
TEST_F(DbTableTest, AnUpdateOfARecordDeletedElsewhereIsRefused)
{
    DbTable mine("M.db"), other("M.db");
    ASSERT_TRUE(mine.open());
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(other.locate("Name", "c"));
    ASSERT_TRUE(other.deleteRecord());

    ASSERT_TRUE(mine.locate("Name", "c"));  // still in its rows
    ASSERT_TRUE(mine.edit());
    ASSERT_TRUE(mine.setFieldValue("Name", "c2"));
    QSignalSpy posted(&mine, &DbTable::afterPost);
    EXPECT_FALSE(mine.post());
    EXPECT_EQ(posted.count(), 0);
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Ошибка. Запись «c» не найдена: ее удалила другая копия программы или другое приложение. "
                          "Изменения не сохранены."});
    EXPECT_EQ(mine.state(), DbState::Edit);  // what the user typed is kept
    EXPECT_EQ(mine.asString("Name"), "c2");
    EXPECT_EQ(db::scalar("SELECT count(*) FROM M WHERE Name IN ('c', 'c2')").toInt(), 0);

    // Cancelled, the rows are the ones the database holds: the record is gone from them.
    mine.cancel();
    EXPECT_EQ(mine.state(), DbState::Browse);
    EXPECT_EQ(mine.recordCount(), db::scalar("SELECT count(*) FROM M").toInt());
    EXPECT_FALSE(mine.locate("Name", "c"));

    // The same edit of a record that is still there goes through.
    ASSERT_TRUE(mine.locate("Name", "a"));
    ASSERT_TRUE(mine.edit());
    ASSERT_TRUE(mine.setFieldValue("Name", "a"));  // even an unchanged value is an update of one row
    EXPECT_TRUE(mine.post());
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// The refusal of an update over another copy's change names the record by every field of its key
// as the views title them: the table's unique key, or as few titled fields as tell it from the
// other rows ("ряд" begins two rows of the coefficients, 37 two of the calculations).
TEST_F(DbTableTest, ARecordChangedElsewhereIsNamedByItsKey)
{
    struct Case {
        const char *file, *locateField, *locateValue, *changed, *named;
    };
    const Case cases[] = {
        {"Kivz.db", "K", "0.78", "K", "Запись «Размещение: ряд, n: 3, a/L: 1»"},
        {"hist.db", "Name", "y", "Vkl", "Запись «Код: 37, R: (пусто)»"},
        {"hist.db", "Name", "z", "Vkl", "Запись «Код: 12»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        boxes.clear();
        DbTable mine(c.file), other(c.file);
        for (const auto& [field, title] : {std::pair{"Razm", "Размещение"}, {"N", "n"}, {"Otnosh", "a/L"}, {"KodTip", "Код"}, {"R", "R"}})
            mine.setDisplayLabel(field, title);
        ASSERT_TRUE(mine.open() && other.open());
        ASSERT_TRUE(mine.locate(c.locateField, QString::fromUtf8(c.locateValue).toDouble() != 0 ? QVariant(QString::fromUtf8(c.locateValue).toDouble()) : QVariant(c.locateValue)));
        ASSERT_TRUE(other.locate(c.locateField, mine.value(c.locateField)));
        ASSERT_TRUE(other.edit() && other.setFieldValue(c.changed, 7) && other.post());
        ASSERT_TRUE(mine.edit() && mine.setFieldValue(c.changed, 8));
        EXPECT_FALSE(mine.post());
        ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
        EXPECT_TRUE(boxes.texts(msg::Kind::Error)[0].startsWith(QStringLiteral("Ошибка. ") + QString::fromUtf8(c.named) + u' '))
            << boxes.texts(msg::Kind::Error)[0].toStdString();
    }
}

// Two cursors on one table, as two copies of the program keep it: an update of a record the
// other changed since it was read is refused naming the record and what it holds now, whichever
// field either changed, and the cursor then shows the record as stored; the other's change stays.
// A dialog that read a field before the edit began (the settings) is held to what it read.
TEST_F(DbTableTest, AnUpdateOfARecordChangedElsewhereIsRefusedAndShowsItAsStored)
{
    struct Case {
        const char* what;
        const char *theirs, *mine;  // the field each copy changes
    };
    const Case cases[] = {{"one field", "R", "R"}, {"another field", "KodTip", "R"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::exec("UPDATE hist SET R = 4.25, KodTip = 37 WHERE Name = 'x'");
        boxes.clear();
        DbTable mine("hist.db"), other("hist.db");
        mine.setDisplayLabel("Name", "Наименование");
        mine.setDisplayLabel("R", "Сопротивление");
        mine.setDisplayLabel("KodTip", "Код");
        ASSERT_TRUE(mine.open());
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(mine.locate("Name", "x"));
        ASSERT_TRUE(other.locate("Name", "x"));
        ASSERT_TRUE(other.edit());
        ASSERT_TRUE(other.setFieldValue(c.theirs, 41));
        ASSERT_TRUE(other.post());

        ASSERT_TRUE(mine.edit());
        ASSERT_TRUE(mine.setFieldValue(c.mine, 42));
        QSignalSpy posted(&mine, &DbTable::afterPost);
        EXPECT_FALSE(mine.post());
        EXPECT_EQ(posted.count(), 0);
        const QString held = QString::fromLatin1(c.theirs) == "R" ? "Сопротивление: 41" : "Код: 41";
        EXPECT_EQ(boxes.texts(msg::Kind::Error),
                  QStringList{"Ошибка. Запись «Наименование: x» изменена другой копией программы или другим приложением после того, как "
                              "была прочитана, теперь в ней: " + held + ". Изменения не сохранены: показана запись, как она "
                              "сохранена. Повторите изменение, если оно еще нужно."});
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT %1 FROM hist WHERE Name = 'x'").arg(c.theirs)).toInt(), 41)
            << "the other copy's change is lost";
        EXPECT_EQ(mine.state(), DbState::Browse);
        EXPECT_EQ(mine.asString("Name"), "x");
        EXPECT_EQ(mine.asInteger(c.theirs), 41) << "the cursor does not show the record as stored";

        // Now that it shows what is stored, the change goes through.
        ASSERT_TRUE(mine.edit());
        ASSERT_TRUE(mine.setFieldValue(c.mine, 42));
        EXPECT_TRUE(mine.post());
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT %1 FROM hist WHERE Name = 'x'").arg(c.mine)).toInt(), 42);
    }

    // A dialog that showed R before the other copy changed it: its R is refused, though the
    // cursor read the record again for the edit.
    boxes.clear();
    DbTable settings("hist.db");
    settings.setRecordName("Запись параметров");
    ASSERT_TRUE(settings.open());
    ASSERT_TRUE(settings.locate("Name", "x"));
    const QVariant shown = settings.value("R");
    db::exec("UPDATE hist SET R = 7 WHERE Name = 'x'");
    ASSERT_TRUE(settings.refresh());
    ASSERT_TRUE(settings.edit());
    settings.setReadValue(settings.fieldIndex("R"), shown);
    ASSERT_TRUE(settings.setFieldValue("R", 8));
    EXPECT_FALSE(settings.post());
    ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
    EXPECT_TRUE(boxes.texts(msg::Kind::Error).front().startsWith("Ошибка. Запись параметров изменена другой копией программы"))
        << boxes.texts().join("|").toStdString();
    EXPECT_EQ(db::scalar("SELECT R FROM hist WHERE Name = 'x'").toInt(), 7);
}

TEST_F(DbTableTest, LocateAndLookup)
{
    DbTable t("Kivz.DB");
    t.open();
    struct Case {
        QStringList fields;
        QVariantList values;
        DbTable::LocateOptions options;
        bool found;
        double k;
    };
    const Case cases[] = {
        {{"Razm", "N"}, {QString::fromUtf8("ряд"), 3}, DbTable::NoOptions, true, 0.78},
        {{"Razm", "Otnosh"}, {QString::fromUtf8("РЯД"), "2"}, DbTable::CaseInsensitive, true, 0.91},
        {{"Razm"}, {QString::fromUtf8("РЯД")}, DbTable::NoOptions, false, 0},
        {{"Razm"}, {QString::fromUtf8("кон")}, DbTable::PartialKey, true, 0.69},
        {{"Otnosh", "N"}, {"1,0", 4}, DbTable::NoOptions, true, 0.69},  // a number as typed
        {{"K"}, {"' OR 1=1 --"}, DbTable::NoOptions, false, 0},
        {{"Nope"}, {1}, DbTable::NoOptions, false, 0},
    };
    for (const Case& c : cases) {
        t.first();
        EXPECT_EQ(t.locate(c.fields, c.values, c.options), c.found) << c.fields.join(",").toStdString();
        if (c.found) {
            EXPECT_DOUBLE_EQ(t.asFloat("K"), c.k);
        }
    }
    t.first();
    EXPECT_DOUBLE_EQ(t.lookup({"Razm", "N"}, {QString::fromUtf8("контур"), 4}, "K").toDouble(), 0.69);
    EXPECT_EQ(t.recNo(), 1);  // lookup does not move
}

TEST_F(DbTableTest, FiltersBindTheirValues)
{
    DbTable t("hist.db");
    t.setFilter({{"KodTip", "37"}});
    t.setFiltered(true);
    ASSERT_TRUE(t.open());
    EXPECT_EQ(column(t, "Name"), QStringList({"x", "y"}));
    // Quotes and SQL in a value only fail to match.
    t.setFilter({{"Name", "x' OR '1'='1"}});
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist").toInt(), 3);
    t.setFilter({{"KodTip", 37}, {"R", QVariant(), DbCondition::IsNull}});
    EXPECT_EQ(column(t, "Name"), QStringList({"y"}));
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 3);
    t.setFilter({{"NoSuchField", 1}});
    t.setFiltered(true);
    EXPECT_EQ(t.recordCount(), 0);
}

TEST_F(DbTableTest, IndexOrder)
{
    DbTable t("Kivz.DB");
    t.open();
    t.setIndexName("iOtnosh");  // Razm (NOCASE folds Latin letters only), then Otnosh descending
    db::exec("UPDATE Kivz SET Otnosh = 3 WHERE K = 0.78");
    t.refresh();
    EXPECT_EQ(column(t, "K"), QStringList({"0,91", "0,69", "0,78", "0,85"}));
    t.setIndexFieldNames("K");
    EXPECT_EQ(column(t, "K"), QStringList({"0,69", "0,78", "0,85", "0,91"}));
    t.setIndexName("NoSuchIndex");  // falls back to the primary order
    EXPECT_EQ(column(t, "K"), QStringList({"0,91", "0,69", "0,85", "0,78"}));
    DbTable other("M.db");
    other.setIndexName("iOtnosh");  // an index of another table is not ours
    other.open();
    EXPECT_EQ(column(other, "Kod"), QStringList({"1", "2", "3"}));
    // An index name shared by several tables is stored per table as "<table>_<name>".
    ASSERT_TRUE(db::exec("CREATE INDEX M_iName ON M (Name DESC)"));
    other.setIndexName("iName");
    EXPECT_EQ(column(other, "Kod"), QStringList({"3", "2", "1"}));
}

// A table keyed by a unique index over its values (a coefficient table) lists its rows in the
// order of that key, a record number aside: a row added stands beside its neighbours, after it is
// saved and when the table is read again.
TEST_F(DbTableTest, AKeyedTableListsItsRowsInKeyOrder)
{
    for (const char* sql : {"CREATE TABLE Coef (Kod INTEGER PRIMARY KEY AUTOINCREMENT, P REAL, H REAL, V REAL)",
                            "CREATE UNIQUE INDEX Coef_key ON Coef (P, H)",
                            "CREATE TABLE Plain (P REAL, H REAL, V REAL)", "CREATE UNIQUE INDEX Plain_key ON Plain (P, H)"})
        ASSERT_TRUE(db::exec(sql)) << sql;
    for (const char* table : {"Coef", "Plain"}) {
        SCOPED_TRACE(table);
        for (const char* row : {"(5, 0.4, 1)", "(1, 0.2, 2)", "(5, 0.2, 3)", "(1, 0.4, 4)"})
            ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO %1 (P, H, V) VALUES ").arg(table) + row));
        DbTable t(QString::fromLatin1(table) + ".DB");
        ASSERT_TRUE(t.open());
        EXPECT_EQ(column(t, "V"), QStringList({"2", "4", "3", "1"}));
        t.last();
        ASSERT_TRUE(t.append());
        t.setFieldValue("P", 1);
        t.setFieldValue("H", 0.3);
        t.setFieldValue("V", 9);
        ASSERT_TRUE(t.post());
        EXPECT_EQ(t.asString("V"), "9");
        EXPECT_EQ(t.recNo(), 2);
        EXPECT_EQ(column(t, "V"), QStringList({"2", "9", "4", "3", "1"}));
        DbTable again(QString::fromLatin1(table) + ".DB");
        ASSERT_TRUE(again.open());
        EXPECT_EQ(column(again, "V"), QStringList({"2", "9", "4", "3", "1"}));
    }
}

TEST_F(DbTableTest, HandlersVetoSilently)
{
    DbTable t("M.db");
    t.open();
    int calls = 0;
    t.setBeforePost([&](DbTable& x) {
        ++calls;
        return x.asString("Name") != "bad";
    });
    t.setBeforeDelete([](DbTable& x) { return x.asInteger("Kod") != 1; });
    t.setBeforeInsert([](DbTable& x) { return x.recordCount() < 3; });
    t.setBeforeEdit([](DbTable& x) { return x.asInteger("Kod") != 3; });

    t.edit();
    t.setFieldValue("Name", "bad");
    EXPECT_FALSE(t.post());
    EXPECT_EQ(t.state(), DbState::Edit);  // stays for the user to correct
    t.setFieldValue("Name", "good");
    EXPECT_TRUE(t.post());
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(t.deleteRecord());
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_FALSE(t.insert());
    EXPECT_EQ(t.state(), DbState::Browse);
    t.last();
    EXPECT_FALSE(t.edit());
    EXPECT_EQ(t.state(), DbState::Browse);
    EXPECT_TRUE(boxes.boxes().empty());  // no message from the cursor itself
}

TEST_F(DbTableTest, DetailFollowsItsMaster)
{
    DbTable m("M.db"), d("D.db");
    d.setMaster(&m);
    m.open();
    d.open();
    EXPECT_EQ(column(d, "Val"), QStringList({"1,5", "2,5"}));
    m.next();
    EXPECT_EQ(column(d, "Val"), QStringList({"3,5"}));
    m.next();
    EXPECT_TRUE(d.isEmpty());
    // A new detail record takes the master's key.
    d.append();
    EXPECT_EQ(d.asInteger("Kod0"), 3);
    d.setFieldValue("Val", 9.0);
    // Moving the master posts the detail first.
    m.first();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM D WHERE Kod0 = 3").toInt(), 1);
    EXPECT_EQ(d.recordCount(), 2);
    // A master being inserted has no details yet.
    m.append();
    EXPECT_TRUE(d.isEmpty());
    m.cancel();
    EXPECT_EQ(d.recordCount(), 2);
    // Chains follow too.
    DbTable e("E.db");
    e.setMaster(&d);
    db::exec("INSERT INTO E (Kod0, Val) VALUES (2, 7)");
    e.open();
    EXPECT_TRUE(e.isEmpty());
    d.next();
    EXPECT_EQ(column(e, "Val"), QStringList({"7"}));
    m.last();
    EXPECT_TRUE(e.isEmpty());
}

TEST_F(DbTableTest, EngineErrorsInTheOldEnginesWords)
{
    DbTable k("Kivz.DB");
    QStringList seen;
    k.setOnPostError([&](DbTable&, DbError& e) { seen << e.message; });
    k.open();
    k.append();
    k.setFieldValue("Razm", QString::fromUtf8("ряд"));
    k.setFieldValue("N", 2);
    k.setFieldValue("Otnosh", 1.0);
    k.setFieldValue("K", 0.5);
    EXPECT_FALSE(k.post());
    EXPECT_EQ(k.state(), DbState::Insert);  // the record stays for correction
    k.setFieldValue("N", 9);
    k.setFieldValue("K", 0.85);
    EXPECT_FALSE(k.post());
    EXPECT_EQ(seen, QStringList({"Key violation.", "Key violation. Index: iUniq"}));
    EXPECT_EQ(boxes.texts(msg::Kind::Error), seen);
    k.cancel();

    // A handler may rewrite or silence the message.
    boxes.clear();
    DbTable m("M.db"), d("D.db");
    d.setMaster(&m);
    m.setOnPostError([](DbTable&, DbError& e) { e.message = "[" + e.message + "]"; });
    d.setOnPostError([](DbTable&, DbError& e) { e.silent = e.message == "Master record missing"; });
    m.open();
    d.open();
    EXPECT_FALSE(m.deleteRecord());
    EXPECT_EQ(boxes.texts(), QStringList({"[Master has detail records. Cannot delete or modify]"}));
    d.edit();
    d.setFieldValue("Kod0", 99);
    EXPECT_FALSE(d.post());
    EXPECT_EQ(d.lastError(), "Master record missing");
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST_F(DbTableTest, DisplayTextAndTypedValues)
{
    DbTable t("hist.db");
    t.setBoolText("Vkl", "+", "-");
    t.setDisplayFormat("R", "0.#");
    t.setDisplayLabel("R", "R, Ом");
    t.open();
    EXPECT_EQ(t.displayText("R"), "4,3");  // the mask: halves away from zero
    EXPECT_EQ(t.asString("R"), "4,25");
    EXPECT_EQ(t.displayText("Vkl"), "+");
    EXPECT_EQ(t.displayLabel(t.fieldIndex("R")), QString::fromUtf8("R, Ом"));
    t.next();
    EXPECT_EQ(t.displayText("R"), "");
    EXPECT_EQ(t.displayText("Vkl"), "-");
    t.next();
    EXPECT_EQ(t.displayText("Vkl"), "");
    t.edit();
    EXPECT_TRUE(t.setFieldText("R", "12,5"));
    EXPECT_DOUBLE_EQ(t.asFloat("R"), 12.5);
    EXPECT_TRUE(t.setFieldText("R", "0.5"));
    EXPECT_DOUBLE_EQ(t.asFloat("R"), 0.5);
    EXPECT_FALSE(t.setFieldText("R", "abc"));
    EXPECT_DOUBLE_EQ(t.asFloat("R"), 0.5);
    EXPECT_FALSE(t.setFieldText("KodTip", "1,5x"));
    EXPECT_TRUE(t.setFieldText("Vkl", "+"));
    EXPECT_TRUE(t.asBoolean("Vkl"));
    EXPECT_TRUE(t.setFieldText("Name", ""));
    EXPECT_TRUE(t.isNull("Name"));
    ASSERT_TRUE(t.post());
    EXPECT_EQ(db::scalar("SELECT typeof(R) || Vkl FROM hist WHERE KodTip = 12").toString(), "real1");
}

TEST_F(DbTableTest, GridModelAndNavigator)
{
    DbTable t("M.db");
    t.setDisplayLabel("Name", QString::fromUtf8("Имя"));
    t.open();
    DbGrid grid;
    grid.setTable(&t);
    DbTableModel* model = grid.tableModel();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Имя"));
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);  // the engine's key
    ASSERT_TRUE(model->setData(model->index(1, 1), "bb"));
    EXPECT_EQ(t.state(), DbState::Edit);
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "bb");
    grid.setCurrentIndex(model->index(2, 1));  // leaving the row posts it
    EXPECT_EQ(t.state(), DbState::Browse);
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(db::scalar("SELECT Name FROM M WHERE Kod = 2").toString(), "bb");

    DbNavigator nav;
    nav.setObjectName("DBNavigator1");
    nav.setTable(&t);
    auto* post = nav.findChild<QToolButton*>("nbPost");
    ASSERT_TRUE(post);
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(post->toolTip(), QString::fromUtf8("Сохранить изменения"));
    nav.click(DbNavigator::Insert);
    EXPECT_EQ(model->rowCount(), 4);  // the new record shows in the grid
    EXPECT_TRUE(post->isEnabled());
    nav.click(DbNavigator::Cancel);
    EXPECT_EQ(model->rowCount(), 3);
    boxes.queueAnswer(msg::Answer::No);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(t.recordCount(), 3);
    boxes.queueAnswer(msg::Answer::Yes);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(boxes.texts(msg::Kind::Question), QStringList({QString::fromUtf8("Удалить запись?"), QString::fromUtf8("Удалить запись?")}));
}

}  // namespace
