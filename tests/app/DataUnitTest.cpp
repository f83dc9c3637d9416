/*
 * Tests application start-up, table access, error translation and form opening against a small
 * database that the fixture builds in a temporary folder. The fixture only writes the seed; a test
 * calls app::setUpData itself, which fills the global DataModule1 and DataModule2 that the checks
 * then read. Message boxes go to a recorder, so a test compares their texts and clears it when
 * start-up messages would get in the way. TearDown closes the data again, also after a test that
 * has already done so. Two tests stand outside the fixture: one for pure text translation, one for
 * the seed built into the program.
 */
#include "../platform/SeedFixture.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "TestEntry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Twelve tables only, while the modules expect 113, so every start with this schema also exercises
// the missing-table path. Adding or removing a table here changes the expected error count and the
// closing order below.
const char* kSchema = R"(
CREATE TABLE raion (Raion TEXT, V3p REAL);
CREATE TABLE P_udel (Grunt TEXT PRIMARY KEY, PMin REAL, Vkl INTEGER);
CREATE TABLE Kivz (Razm TEXT, N INTEGER, Otnosh REAL, K REAL, PRIMARY KEY (Razm, N, Otnosh));
CREATE UNIQUE INDEX iK ON Kivz (K);
CREATE TABLE m (Kod INTEGER PRIMARY KEY AUTOINCREMENT, N INTEGER, M REAL);
CREATE TABLE sRdopVar (Kod INTEGER PRIMARY KEY AUTOINCREMENT, VarName TEXT);
CREATE TABLE after1_ezn (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, R REAL);
CREATE TABLE params (SourceRdop TEXT);
CREATE TABLE prim (Kod INTEGER PRIMARY KEY AUTOINCREMENT, MenuName TEXT);
CREATE TABLE prim1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, BookName TEXT);
CREATE TABLE pokrutie0 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Vid TEXT);
CREATE INDEX siVid ON pokrutie0 (Vid);
CREATE TABLE pokrutie1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Var TEXT);
CREATE TABLE ei (X REAL, Ei REAL);
)";

// TearDown runs before the members are destroyed, so the database is closed before QTemporaryDir
// removes its folder.
struct DataUnitTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;
    QString seed() const { return dir.filePath("seed"); }

    void SetUp() override
    {
        // The rows carry no Kod; the link between sRdopVar and after1_ezn relies on AUTOINCREMENT
        // numbering them in order: ПУЭ gets 1, РД gets 2. Tables of the schema without rows here
        // start empty.
        seedfixture::writeSeed(seed(), kSchema,
                               {{"m", "N,M\n1,0.5\n2,0.6\n1,0.7\n"},
                                {"sRdopVar", "VarName\nПУЭ\nРД\n"},
                                {"after1_ezn", "Kod0,R\n1,0.5\n2,4\n2,10\n"},
                                {"params", "SourceRdop\nРД\n"},
                                {"pokrutie0", "Vid\nб\nа\n"},
                                {"Kivz", "Razm,N,Otnosh,K\nряд,2,1,0.85\n"}});
    }
    void TearDown() override { app::tearDownData(); }
    QString missing(const QString& file) const
    {
        return QString::fromUtf8("Ошибка. Файл ") + dir.path() + "/Data/" + file + QString::fromUtf8(" не найден.");
    }
};

TEST_F(DataUnitTest, MissingTablesAreReportedInOpeningOrderAndStartGoesOn)
{
    QString error;
    ASSERT_TRUE(app::setUpData(dir.path(), seed(), &error)) << error.toStdString();
    ASSERT_TRUE(DataModule1 && DataModule2);
    EXPECT_EQ(PictureDir, dir.path() + "/Picture/");
    EXPECT_EQ(DataDir, dir.path() + "/Data/");
    EXPECT_EQ(DataModule1->tables().size(), 88);
    EXPECT_EQ(DataModule2->tables().size(), 25);

    const QStringList errors = boxes.texts(msg::Kind::Error);
    // The two modules hold 88 + 25 = 113 tables and the schema creates 12 of them, which leaves
    // 101 messages, one for each absent table.
    EXPECT_EQ(errors.size(), 113 - 12);
    EXPECT_EQ(errors.value(0), missing("KIGZ.DB"));  // raion and P_udel exist
    EXPECT_EQ(errors.value(1), missing("Kipp.DB"));  // Kivz exists
    EXPECT_EQ(errors.last(), missing("spr_obj.db"));  // the last of module 2
    EXPECT_TRUE(DataModule1->TableRaion->isActive());
    EXPECT_FALSE(DataModule1->KIGZTable->isActive());
    EXPECT_EQ(DataModule2->tblEi->objectName(), "tblEi");
}

TEST_F(DataUnitTest, InitialFiltersOrdersAndTheNormSource)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    // The filter keeps the rows 0.5 and 0.7, whose N is 1, and hides the row 0.6, whose N is 2.
    EXPECT_EQ(DataModule1->MTable->recordCount(), 2);  // [N]=1
    DataModule1->MTable->setFiltered(false);
    EXPECT_EQ(DataModule1->MTable->recordCount(), 3);
    // The norm source of the settings is current, and its norms follow it.
    EXPECT_EQ(DataModule1->tblRdopVar->asString("VarName"), QString::fromUtf8("РД"));
    // РД has Kod 2, and two rows carry Kod0 = 2 (R 4 and 10). Moving to the first source, ПУЭ with
    // Kod 1, must leave the single row with R 0.5.
    EXPECT_EQ(DataModule1->tblAfter1_ezn->recordCount(), 2);
    DataModule1->tblRdopVar->first();
    EXPECT_EQ(DataModule1->tblAfter1_ezn->recordCount(), 1);
    // pokrutie0 in the order of siVid.
    EXPECT_EQ(DataModule2->tblPokrutie0->asString("Vid"), QString::fromUtf8("а"));
    // Logical display values of the soils.
    EXPECT_EQ(DataModule1->TableUde->fieldKind(DataModule1->TableUde->fieldIndex("Vkl")), DbFieldKind::Logical);
}

TEST_F(DataUnitTest, TablesCloseInOpeningOrderWithDetailsFirst)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    QStringList closed;
    // Connected after the start, so only closings are recorded. Tables that never opened add
    // nothing to the list, which is why twelve names are expected and not 113.
    for (DbTable* t : DataModule1->tables() + DataModule2->tables())
        QObject::connect(t, &DbTable::afterClose, [&closed, t] { closed << t->fileName(); });
    // Called in the body because the lambdas write to the local list, which no longer exists when
    // the fixture's TearDown runs.
    app::tearDownData();
    // The application frees the later module first.
    EXPECT_EQ(closed, QStringList({"ei.db", "pokrutie1.db", "pokrutie0.db", "raion.db", "P_udel.DB", "Kivz.DB", "m.DB",
                                   "sRdopVar.db", "after1_ezn.DB", "params.db", "prim1.db", "prim.db"}));
    EXPECT_FALSE(db::isOpen());
}

// At namespace scope because qInstallMessageHandler takes a plain function pointer, which cannot
// capture a local list.
QStringList dataUnitSaid;
void dataUnitRecord(QtMsgType, const QMessageLogContext&, const QString& text) { dataUnitSaid << text; }

// A file is looked up on the module whose catalogue holds it, whichever it is, without a word; a
// file neither holds is a fault and is said.
TEST_F(DataUnitTest, AFileIsLookedUpOnTheModuleThatHoldsIt)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    dataUnitSaid.clear();
    const QtMessageHandler previous = qInstallMessageHandler(dataUnitRecord);
    EXPECT_EQ(DataTableByFileName("st_krug_cu.DB"), DataModule2->tblSt_Krug_Cu);
    EXPECT_EQ(DataTableByFileName("Koef_M.db"), DataModule1->tblKoefM);
    // A copy taken before the failing lookup, so the silence of the two successful ones can be
    // checked apart from the message of the third.
    const QStringList quiet = dataUnitSaid;
    EXPECT_EQ(DataTableByFileName("st_krug_cu.db"), nullptr);  // file names match exactly
    qInstallMessageHandler(previous);
    EXPECT_EQ(quiet, QStringList());
    EXPECT_EQ(dataUnitSaid, QStringList({"no data module holds the table st_krug_cu.db"}));
    // The file name of an SQL table, for the user's messages.
    EXPECT_EQ(DataFileOfTable("Koef_M"), "Koef_M.db");
    EXPECT_EQ(DataFileOfTable("st_polos_zn"), "st_polos_zn.DB");
    // A name in neither catalogue comes back unchanged.
    EXPECT_EQ(DataFileOfTable("seed_tables"), "seed_tables");
}

TEST(TranslateDBError, TheTableOfTheDataModule)
{
    // Matching is case-sensitive, and a text that is not recognised passes through untouched. A
    // key violation that names an index means a unique index; without one it means the primary
    // key.
    const std::pair<const char*, const char*> cases[] = {
        {"Key violation.", "Нарушение первичного ключа."},
        {"Key violation. Index: iOtnosh", "Нарушение уникального ключа."},
        {"Master has detail records. Cannot delete or modify",
         "Запись главной таблицы имеет подчиненные записи в в других таблицах. Ее удаление или изменение запрещено"},
        {"Field value out of lookup table range",
         "Значение поля таблицы выходит за пределы диапазона значений таблицы для просмотра"},
        {"Master record missing", "Нарушение ссылочной целостности связанных таблиц"},
        {"key violation.", "key violation."},
        {"Field 'Grunt' must have a value", "Field 'Grunt' must have a value"},
        {"database is locked", "database is locked"},
    };
    for (const auto& [in, out] : cases) {
        QString m = QString::fromUtf8(in);
        TranslateDBError(m);
        EXPECT_EQ(m, QString::fromUtf8(out)) << in;
    }
}

TEST_F(DataUnitTest, PostErrorsReachTheUserInRussian)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    // Drops the missing-table messages of the start, so that only those of the two posts are
    // compared.
    boxes.clear();
    DbTable* k = DataModule1->KIVZTable;
    k->append();
    k->setFieldValue("Razm", QString::fromUtf8("ряд"));
    k->setFieldValue("N", 3);
    k->setFieldValue("Otnosh", 1);
    k->setFieldValue("K", 0.85);
    // The key (ряд, 3, 1) is new, but K = 0.85 already belongs to the seeded row, so the unique
    // index iK refuses it.
    EXPECT_FALSE(k->post());
    // The refused record stays in Insert and can be corrected. Now K is free, but (ряд, 2, 1) is
    // the seeded row's primary key.
    k->setFieldValue("N", 2);
    k->setFieldValue("K", 0.5);
    EXPECT_FALSE(k->post());
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList({QString::fromUtf8("Нарушение уникального ключа. В таблице уже есть строка K = 0,85 (Razm = ряд, N = 2, "
                                             "Otnosh = 1)."),
                           QString::fromUtf8("Нарушение первичного ключа.")}));
    EXPECT_EQ(k->state(), DbState::Insert);
}

TEST_F(DataUnitTest, HasEmptyFieldLooksAtDisplayTexts)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    DbTable* t = DataModule1->TableUde;
    t->append();
    t->setFieldValue("Grunt", "a");
    t->setFieldValue("PMin", 0.0);
    EXPECT_EQ(t->displayText("Vkl"), "+");  // no use flag: a soil in use, shown so
    t->setFieldValue("Vkl", false);
    EXPECT_EQ(t->displayText("Vkl"), "-");
    // A zero PMin and a false Vkl do not count as empty, since both have a display text; only the
    // cleared Grunt below does.
    EXPECT_FALSE(HasEmptyField(t));
    t->setFieldText("Grunt", "");
    EXPECT_TRUE(HasEmptyField(t));
}

TEST_F(DataUnitTest, FormsOpenByListText)
{
    ASSERT_TRUE(app::setUpData(dir.path(), seed()));
    EXPECT_EQ(app::openFormByListText(QString::fromUtf8("Нет такого расчета...")), nullptr);
    int made = 0;
    app::registerForm("Test form...", [&made] {
        ++made;
        auto* w = new QWidget;
        w->setObjectName("TTestForm");
        return w;
    });
    QWidget* w = app::openFormByListText("Test form...");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // The second opening returns the existing widget without running the factory again, so the
    // counter stays at 1.
    EXPECT_EQ(app::openFormByListText("Test form..."), w);
    EXPECT_EQ(made, 1);
}

TEST(ShippedSeed, BuildsTheDatabase)
{
    if (!QFile::exists(":/seed/schema.sql")) GTEST_SKIP() << "no shipped schema yet";
    QTemporaryDir dir;
    msg::Recorder boxes;
    QString error;
    EXPECT_TRUE(app::setUpData(dir.path(), ":/seed", &error)) << error.toStdString();
    // There is no fixture here to close the data, and it must be closed before the temporary
    // folder goes at the end of the scope.
    app::tearDownData();
}

}  // namespace
