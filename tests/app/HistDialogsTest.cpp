#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DlgFixture.h"
#include "HistGlubU.h"
#include "HistSave.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"
#include "OtherCopyWrite.h"
#include "ScreenFit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <utility>
#include <memory>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

namespace {

using hist::Value;

// Another database of the program at `copy` (a copy of this one, as another installation's
// begins): an identity of its own and a calculation of its own, in one commit, then `commits`
// more, which move its change counter away from this one's.
bool histOtherDatabase(const QString& copy, int commits = 0)
{
    bool ok = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "copied");
        other.setDatabaseName(copy);
        ok = other.open();
        QSqlQuery q(other);
        for (const QString& sql : {QStringLiteral("BEGIN"), "UPDATE " + db::identityTable() + " SET Id = 'другая база'",
                                   QStringLiteral("INSERT INTO hist1 (KodTip, Name, L) VALUES (3, 'ЧужаяБаза', 3)"),
                                   QStringLiteral("COMMIT")})
            ok = ok && q.exec(sql);
        for (int i = 0; ok && i < commits; ++i)
            ok = q.exec("INSERT INTO hist1 (KodTip, Name, L) VALUES (5, 'временный', 1)") && q.exec("DELETE FROM hist1 WHERE KodTip = 5");
        q = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase("copied");
    return ok;
}

// Statements of another copy of the program on the open database, each its own commit.
bool histOtherCopyWrites(const QStringList& statements)
{
    bool ok = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "otherCopy");
        other.setDatabaseName(db::path());
        ok = other.open();
        QSqlQuery q(other);
        for (const QString& sql : statements) ok = ok && q.exec(sql);
        q = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase("otherCopy");
    return ok;
}

// `from` copied over `to` as cp does: the same file, its bytes rewritten.
bool histCopyOver(const QString& from, const QString& to)
{
    QFile source(from), target(to);
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           target.write(source.readAll()) == source.size();
}

// The names of the calculations the open database holds, in their order.
QStringList histNames()
{
    QStringList names;
    QSqlQuery q = db::query("SELECT Name FROM hist1 ORDER BY Kod");
    while (q.next()) names << q.value(0).toString();
    return names;
}

struct HistTest : ShippedData {
    DbTable* hist1() const { return DataModule1->TableHist1; }
    int records(int code) { return count("SELECT count(*) FROM hist1 WHERE KodTip = ?", {code}); }
};

TEST_F(HistTest, SavingOverwritesByNameAndCodeWhateverFilterALoadLeft)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Опора 1", {{"L", "2,5"}, {"Grunt", "глина"}, {"R", 12.5}}));
    ASSERT_TRUE(hist::SaveHist1(5, "Опора 1", {{"L", "7"}}));  // another form's code: a record of its own
    hist::FilterHist1(5);  // a load of form 5 leaves hist1 filtered on its code
    EXPECT_EQ(hist1()->recordCount(), 1);

    ASSERT_TRUE(hist::SaveHist1(3, "опора 1", {{"L", "3,25"}, {"Grunt", ""}}));
    EXPECT_EQ(records(3), 1);
    EXPECT_EQ(records(5), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 3").toString(), "опора 1");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 3").toDouble(), 3.25);
    EXPECT_TRUE(db::scalar("SELECT Grunt FROM hist1 WHERE KodTip = 3").isNull());
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 3").toDouble(), 12.5);
    EXPECT_FALSE(hist1()->isActive());  // closed after the save, filter kept for the next load
    EXPECT_TRUE(hist1()->filtered());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(HistTest, AValueTheFieldCannotTakeSavesNothing)
{
    ASSERT_TRUE(hist::SaveHist1(3, "А", {{"L", "1"}}));
    EXPECT_FALSE(hist::SaveHist1(3, "а", {{"L", "два"}}));
    EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{"Ошибка. Расчет не сохранен: некорректное значение \"два\" для поля \"L\"."});
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 3").toDouble(), 1.0);
}

TEST_F(HistTest, LayersAreReplacedInOneTransaction)
{
    const hist::Rows three{{{"Grunt", "глина"}, {"Hi", "1"}}, {{"Grunt", "песок"}, {"Hi", "2"}}, {{"Grunt", "скала"}}};
    ASSERT_TRUE(hist::SaveGlub(2, "Г", {{"L", "10"}}, three, {{{"Grunt", "вода"}}}));
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 2");
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 1);

    // A refused row leaves the old record and rows in place.
    EXPECT_FALSE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "глина"}}, {{"Hi", "x"}}}));
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 10.0);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 1);

    ASSERT_TRUE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "глина"}}}));
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap0"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 0);
}

// The file refuses a save: the message says why, the record and its layers stay as they were.
TEST_F(HistTest, ASaveTheFileRefusesSaysWhyAndChangesNothing)
{
    const hist::Rows three{{{"Grunt", "глина"}, {"Hi", "1"}}, {{"Grunt", "песок"}, {"Hi", "2"}}, {{"Grunt", "скала"}}};
    auto rows = [] {
        QStringList out;
        QSqlQuery q = db::query("SELECT m.Name, m.L, d.Grunt, d.Hi FROM DGlubNap0 m JOIN DGlubNap1 d ON d.Kod0 = m.Kod "
                                "ORDER BY d.Kod");
        while (q.next()) out << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString() + "|" + q.value(3).toString();
        return out;
    };
    const QString file = QDir::toNativeSeparators(db::path());
    QSqlDatabase other;  // a second copy of the program on the same file
    struct Case {
        const char* what;
        std::function<void()> fault, mend;
        QString name;  // saved under this name
        QString message;
    };
    const Case cases[] = {
        {"read-only", [] { db::exec("PRAGMA query_only = ON"); }, [] { db::exec("PRAGMA query_only = OFF"); }, "г",
         "Ошибка. База данных " + file + " доступна только для чтения. Изменения не сохранены."},
        {"locked",
         [&] {
             db::exec("PRAGMA busy_timeout = 20");
             other = QSqlDatabase::addDatabase("QSQLITE", "other");
             other.setDatabaseName(db::path());
             ASSERT_TRUE(other.open());
             ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
         },
         [&] {
             other.rollback();
             other.close();
             other = QSqlDatabase();
             QSqlDatabase::removeDatabase("other");
         },
         "г", "Ошибка. База данных " + file + " занята другой копией программы или другим приложением. Изменения не сохранены."},
        {"disk full",
         [] { db::exec("PRAGMA max_page_count = " + db::scalar("PRAGMA page_count").toString()); },
         [] { db::exec("PRAGMA max_page_count = 1073741823"); }, QString(5000, QChar(u'г')),
         "Ошибка. Недостаточно места на диске для базы данных " + file + ". Изменения не сохранены."},
    };
    ASSERT_TRUE(hist::SaveGlub(2, "Г", {{"L", "10"}}, three));
    const QStringList before = rows();
    for (const Case& c : cases) {
        boxes.clear();
        c.fault();
        EXPECT_FALSE(hist::SaveGlub(2, c.name, {{"L", "20"}}, {{{"Grunt", "вода"}}})) << c.what;
        c.mend();
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.what << ": " << boxes.texts().join("|").toStdString();
        EXPECT_EQ(boxes.boxes()[0].kind, msg::Kind::Error) << c.what;
        EXPECT_TRUE(boxes.boxes()[0].text.startsWith(c.message)) << c.what << ": " << boxes.boxes()[0].text.toStdString();
        EXPECT_EQ(rows(), before) << c.what;
    }
    boxes.clear();
    EXPECT_TRUE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "вода"}}}));  // mended: the save goes through
    EXPECT_EQ(rows(), QStringList{"г|20|вода|"});
}

// Two copies of the program on one file: the other copy deletes a record this one still holds in
// its rows, or adds one under the name this one saves. A save stores the record whole, its rows
// under it, and never makes a duplicate.
TEST_F(HistTest, TwoCopiesSavingOneNameKeepOneWholeRecord)
{
    struct Case {
        const char* what;
        QString master, detail;
        DbTable* table;
        std::function<bool(const QString& name, const QString& value, int rows)> save;
        QString otherInsert;  // the other copy's record "Д"
    };
    const auto glub = [](const QString& name, const QString& l, int rows) {
        return hist::SaveGlub(2, name, {{"L", l}}, hist::Rows(rows, {{"Grunt", "глина"}}));
    };
    const auto mk = [](const QString& name, const QString& a, int rows) {
        return hist::SaveHistMK(name, {{"A", a}}, hist::Rows(rows, {{"Xi", "1"}}));
    };
    const Case cases[] = {
        {"multi-layer store", "DGlubNap0", "DGlubNap1", DataModule1->tblDGlubNap0, glub,
         "INSERT INTO DGlubNap0 (Tip, Name, L) VALUES (2, 'Д', 5)"},
        {"foundation field", "histmk0", "histmk1", DataModule1->TableHistMK0, mk,
         "INSERT INTO histmk0 (Name, A) VALUES ('Д', 5)"},
    };
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(db::path());
    ASSERT_TRUE(other.open());
    const QString value = "SELECT %1 FROM %2 WHERE Name IN ('Г', 'г')";
    for (const Case& c : cases) {
        const QString field = c.master == "histmk0" ? "A" : "L";
        ASSERT_TRUE(c.table->open()) << c.what;  // this copy holds the rows in memory
        ASSERT_TRUE(c.save("Г", "10", 2)) << c.what;
        const QVariant kod = db::scalar(value.arg("Kod", c.master));
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("DELETE FROM " + c.detail + " WHERE Kod0 = " + kod.toString())) << c.what;
        ASSERT_TRUE(q.exec("DELETE FROM " + c.master + " WHERE Kod = " + kod.toString())) << c.what;

        EXPECT_TRUE(c.save("г", "20", 1)) << c.what;  // saved again: stored anew
        EXPECT_EQ(count(value.arg("count(*)", c.master)), 1) << c.what;
        EXPECT_DOUBLE_EQ(db::scalar(value.arg(field, c.master)).toDouble(), 20.0) << c.what;
        EXPECT_EQ(count("SELECT count(*) FROM " + c.detail + " WHERE Kod0 = ?", {db::scalar(value.arg("Kod", c.master))}), 1)
            << c.what;
        EXPECT_EQ(count("SELECT count(*) FROM " + c.detail + " WHERE Kod0 NOT IN (SELECT Kod FROM " + c.master + ")"), 0)
            << c.what;

        ASSERT_TRUE(q.exec(c.otherInsert)) << c.what;
        EXPECT_TRUE(c.save("д", "30", 1)) << c.what;  // the other copy's record is overwritten
        EXPECT_EQ(count("SELECT count(*) FROM " + c.master + " WHERE Name IN ('Д', 'д')"), 1) << c.what;
        EXPECT_DOUBLE_EQ(db::scalar("SELECT " + field + " FROM " + c.master + " WHERE Name IN ('Д', 'д')").toDouble(), 30.0)
            << c.what;
        EXPECT_TRUE(boxes.texts().isEmpty()) << c.what << ": " << boxes.texts().join("|").toStdString();
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other");
}

// Two copies save one name at once: the other copy's record comes between this copy's look-up of
// the name (no record, no question) and its write. The write meets it and asks about it: "Нет"
// asks the name again and keeps the other copy's record, "Да" writes over it; never a second
// record, never one written over unasked. Each store of saved calculations.
TEST_F(HistTest, ARecordAnotherCopySavedUnderTheNameMeanwhileIsAskedAbout)
{
    struct Case {
        const char* what;
        QString table, field;  // the store, the field both copies give a value
        QString otherInsert;   // the other copy's record «Гонка», its field 15
        std::function<bool(const QString& name, savename::Answered& answered)> save;  // this copy's, its field 12
        savename::Holder holder;
    };
    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "12"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"}};
    const Case cases[] = {
        {"homogeneous soil", "hist1", "L", "INSERT INTO hist1 (KodTip, Name, L) VALUES (3, 'Гонка', 15)",
         [](const QString& n, savename::Answered& a) { return hist::SaveHist1(3, n, {{"L", "12"}}, &a); },
         [](const QString& n) { return hist::SavedHist1(3, n); }},
        {"multi-layer store", "DGlubNap0", "L", "INSERT INTO DGlubNap0 (Tip, Name, L) VALUES (2, 'Гонка', 15)",
         [](const QString& n, savename::Answered& a) {
             return hist::SaveGlub(2, n, {{"L", "12"}}, {{{"Grunt", "глина"}}}, {}, &a);
         },
         [](const QString& n) { return hist::SavedGlub(2, n); }},
        {"foundation field", "histmk0", "A", "INSERT INTO histmk0 (Name, A) VALUES ('Гонка', 15)",
         [](const QString& n, savename::Answered& a) { return hist::SaveHistMK(n, {{"A", "12"}}, {{{"Xi", "1"}}}, &a); },
         hist::SavedHistMK},
        {"standard device", "history", "DlinaV",
         "INSERT INTO history (Name, PKV, RoV, DlinaV, GlubV, Razm, RasSt, NV, PKG, RoG, SechV, GruntV, SechG, GruntG) "
         "VALUES ('Гонка', 1, 100, 15, 0.7, 'ряд', 3, 4, 1, 100, 'сталь круглая', 'глина', 'сталь полосовая', 'глина')",
         [&device](const QString& n, savename::Answered& a) { return hist::SaveHistory(n, device, &a); }, hist::SavedHistory},
    };
    for (const msg::Answer answer : {msg::Answer::No, msg::Answer::Yes}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (answer == msg::Answer::Yes ? ", replaced" : ", kept");
            QCoreApplication::processEvents();  // a save of its own: the wait for a lock begins anew
            ASSERT_TRUE(db::exec("DELETE FROM " + c.table)) << what;
            testsupport::OtherCopyWrite other(db::path());
            boxes.clear();
            boxes.queueInput(QStringLiteral("Гонка"));
            boxes.queueAnswer(answer);
            if (answer == msg::Answer::No) boxes.queueInput(std::nullopt);  // the name asked again: Cancel
            bool started = false;
            boxes.whenSaid([&](const msg::Box& b) {
                // The other copy saves once this copy's name is typed, before this copy looks it up.
                if (b.kind == msg::Kind::Input && !std::exchange(started, true)) {
                    EXPECT_TRUE(other.start({c.otherInsert})) << what << ": " << other.error().toStdString();
                }
            });
            const std::optional<QString> saved =
                hist::AskCalculationName(QStringLiteral("Введите наименование."), QStringLiteral("Наименование:"), QString(),
                                         c.holder, c.save);
            EXPECT_TRUE(other.finish()) << "the other copy did not commit: " << other.error().toStdString();
            boxes.whenSaid({});
            EXPECT_EQ(boxes.texts(msg::Kind::Question), QStringList{"Расчет «Гонка» уже сохранен. Заменить его?"}) << what;
            EXPECT_EQ(count("SELECT count(*) FROM " + c.table), 1) << what;
            const double value = db::scalar("SELECT " + c.field + " FROM " + c.table + " WHERE Name = 'Гонка'").toDouble();
            if (answer == msg::Answer::Yes) {
                EXPECT_EQ(saved, std::optional<QString>(QStringLiteral("Гонка"))) << what;
                EXPECT_DOUBLE_EQ(value, 12.0) << what;
            } else {
                EXPECT_FALSE(saved) << what;
                EXPECT_DOUBLE_EQ(value, 15.0) << what;
                EXPECT_EQ(boxes.texts(msg::Kind::Input).size(), 2u) << what;
            }
            EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << what << ": " << boxes.texts().join("|").toStdString();
        }
    }
}

// Another database copied over the program's file while it runs (as cp does, with as many commits
// as the program's own): a save is refused naming the file replaced, before its name is asked, and
// the file keeps what was copied there.
TEST_F(HistTest, ASaveIntoAFileCopiedOverTheDatabaseIsRefusedAndWritesNothing)
{
    for (const int commits : {0, 1}) {  // the other database's own, beyond this one's
        SCOPED_TRACE(commits);
        TearDown();
        ASSERT_TRUE(QDir(dir.filePath("Data")).removeRecursively());
        SetUp();
        boxes.clear();
        const QString file = db::path(), copy = dir.filePath("other.sqlite");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(file, copy));
        ASSERT_TRUE(hist::SaveHist1(3, "ДоЗамены", {{"L", "4"}}));
        ASSERT_TRUE(histOtherDatabase(copy, commits));
        ASSERT_TRUE(histCopyOver(copy, file));
        const QString message = "Ошибка. Файл базы данных " + QDir::toNativeSeparators(file)
                                + " был заменен, пока программа работала. Изменения не сохранены. Перезапустите программу, "
                                  "чтобы работать с новым файлом.";
        boxes.queueInput(QStringLiteral("ПослеЗамены"));
        EXPECT_FALSE(hist::AskCalculationName(QStringLiteral("Введите наименование."), QStringLiteral("Наименование:"), QString(),
                                              [](const QString& n) { return hist::SavedHist1(3, n); },
                                              [](const QString& n, savename::Answered& a) {
                                                  return hist::SaveHist1(3, n, {{"L", "12"}}, &a);
                                              }));
        EXPECT_EQ(boxes.texts(), QStringList{message});
        boxes.clear();
        EXPECT_FALSE(hist::SaveHist1(3, "ПослеЗамены", {{"L", "12"}}));
        EXPECT_EQ(boxes.texts(), QStringList{message});
        app::tearDownData();
        ASSERT_TRUE(db::open(file));
        EXPECT_EQ(histNames(), QStringList{"ЧужаяБаза"});
        db::close();
    }
}

// A file put in the database's place while the program runs (another database copied or moved
// over it, its change counter the same or its own): the load dialog open on the list it read
// before deletes nothing of it and loads nothing from it, each refused as the file replaced,
// before any question; it does not open again on that file; the file stays as put there.
TEST_F(HistTest, ALoadDialogOverAReplacedFileNamesItAndActsOnNothingItListed)
{
    struct Case {
        bool moved, deleting;
        int commits;  // of the other database's own, beyond this one's
    };
    for (const Case& c : {Case{false, true, 0}, Case{true, true, 0}, Case{false, false, 0}, Case{true, false, 0},
                          Case{false, true, 2}, Case{false, false, 1}}) {
        const bool moved = c.moved, deleting = c.deleting;
        SCOPED_TRACE(std::string(moved ? "moved over it" : "copied over it") + (deleting ? ", delete, OK" : ", OK") + ", "
                     + std::to_string(c.commits));
        TearDown();
        ASSERT_TRUE(QDir(dir.filePath("Data")).removeRecursively());
        SetUp();
        const QString file = db::path(), copy = dir.filePath("other.sqlite");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(file, copy));
        ASSERT_TRUE(hist::SaveHist1(3, "ДоЗамены", {{"L", "4"}}));
        ASSERT_TRUE(histOtherDatabase(copy, c.commits));
        const auto replace = [&] {
            if (moved) {
                ASSERT_TRUE(QFile::remove(file) && QFile::rename(copy, file));
                return;
            }
            ASSERT_TRUE(histCopyOver(copy, file));
        };
        const QString replaced = "Ошибка. Файл базы данных " + QDir::toNativeSeparators(file)
                                 + " был заменен, пока программа работала.";
        const QString restart = " Перезапустите программу, чтобы работать с новым файлом.";
        boxes.clear();
        const bool shown = testsupport::onModalOf<THistFrm1>(
            [] { EXPECT_FALSE(hist::LoadHist1(3, {"L, м:", "L"})); },
            [&](THistFrm1* f) {
                replace();
                if (deleting) f->findChild<QToolButton*>("nbDelete")->click();
                f->btnOK->click();
            });
        EXPECT_TRUE(shown);
        QStringList said{replaced + restart};
        if (deleting) said = QStringList{replaced + " Изменения не сохранены." + restart} + said;
        EXPECT_EQ(boxes.texts(), said);
        boxes.clear();
        const bool again = testsupport::onModalOf<THistFrm1>([] { EXPECT_FALSE(hist::LoadHist1(3, {"L, м:", "L"})); },
                                                             [](THistFrm1* f) { f->reject(); });
        EXPECT_FALSE(again) << "the list of the file replaced was offered again";
        EXPECT_EQ(boxes.texts(), QStringList{replaced + restart});
        app::tearDownData();
        ASSERT_TRUE(db::open(file));
        EXPECT_EQ(histNames(), QStringList{"ЧужаяБаза"});
        db::close();
    }
}

// The question names «Опора 1» (L 4); while it is asked another copy deletes that calculation and
// saves another under the same name (L 9): "Да" writes over nothing, the user is asked about the
// one there now, and only "Да" to that replaces it.
TEST_F(HistTest, AnOverwriteReplacesOnlyTheRecordTheQuestionNamed)
{
    for (const msg::Answer second : {msg::Answer::No, msg::Answer::Yes}) {
        SCOPED_TRACE(second == msg::Answer::Yes ? "replaced" : "kept");
        ASSERT_TRUE(db::exec("DELETE FROM hist1"));
        ASSERT_TRUE(hist::SaveHist1(3, "Опора 1", {{"L", "4"}}));
        boxes.clear();
        boxes.queueInput(QStringLiteral("Опора 1"));
        boxes.queueAnswer(msg::Answer::Yes);
        boxes.queueAnswer(second);
        if (second == msg::Answer::No) boxes.queueInput(std::nullopt);  // the name asked again: Cancel
        bool replaced = false;
        boxes.whenSaid([&](const msg::Box& b) {
            if (b.kind == msg::Kind::Question && !std::exchange(replaced, true)) {
                ASSERT_TRUE(histOtherCopyWrites({"DELETE FROM hist1 WHERE Name = 'Опора 1'",
                                                 "INSERT INTO hist1 (KodTip, Name, L) VALUES (3, 'Опора 1', 9)"}));
            }
        });
        const std::optional<QString> saved = hist::AskCalculationName(
            QStringLiteral("Введите наименование."), QStringLiteral("Наименование:"), QString(),
            [](const QString& n) { return hist::SavedHist1(3, n); },
            [](const QString& n, savename::Answered& a) { return hist::SaveHist1(3, n, {{"L", "12"}}, &a); });
        boxes.whenSaid({});
        EXPECT_EQ(boxes.texts(msg::Kind::Question),
                  QStringList({"Расчет «Опора 1» уже сохранен. Заменить его?", "Расчет «Опора 1» уже сохранен. Заменить его?"}));
        EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(count("SELECT count(*) FROM hist1"), 1);
        EXPECT_EQ(db::scalar("SELECT L FROM hist1").toDouble(), second == msg::Answer::Yes ? 12.0 : 9.0);
        EXPECT_EQ(saved.has_value(), second == msg::Answer::Yes);
    }
}

// The load dialog lists «Опора 1»; another copy of the program renames it, deletes it, saves
// another calculation under its name in its place, or changes what it holds, while the list stays
// as read. A delete (before its question, or between the question and the delete) and OK act on
// nothing: each names the calculation the user saw with what is stored now, the list shows it as
// stored, and the other copy's record stays as it left it.
TEST_F(HistTest, ALoadDialogActsOnlyOnTheRecordAsItListedIt)
{
    const QString gone = "Ошибка. Расчет «Опора 1» не найден: его удалила другая копия программы или другое приложение.";
    const QString changed = "Ошибка. Расчет «Опора 1» изменен другой копией программы или другим приложением после того, как "
                            "был прочитан";
    const QString notDeleted = ". Расчет не удален: в списке показан расчет, как он сохранен. Удалите его снова, если он "
                               "больше не нужен.";
    const QString notLoaded = ". Расчет не загружен: в списке показан расчет, как он сохранен. Выберите его снова, если он "
                              "еще нужен.";
    struct Case {
        const char* what;
        QStringList otherCopy;
        QString deleted, loaded;  // what a delete and OK say
        QStringList left;         // the names stored afterwards, with L
    };
    const Case cases[] = {
        {"renamed", {"UPDATE hist1 SET Name = 'Опора 2' WHERE Name = 'Опора 1'"},
         changed + ", теперь в нем: Наименование: Опора 2" + notDeleted, changed + ", теперь в нем: Наименование: Опора 2" + notLoaded,
         {"Опора 2 4"}},
        {"deleted", {"DELETE FROM hist1 WHERE Name = 'Опора 1'"}, gone, gone + " Расчет не загружен.", {}},
        {"saved anew in its place",
         {"DELETE FROM hist1 WHERE Name = 'Опора 1'", "INSERT INTO hist1 (KodTip, Name, L) VALUES (3, 'Опора 1', 9)"}, gone,
         gone + " Расчет не загружен.", {"Опора 1 9"}},
        {"its values changed", {"UPDATE hist1 SET L = 7 WHERE Name = 'Опора 1'"}, changed + notDeleted, changed + notLoaded,
         {"Опора 1 7"}},
    };
    const auto stored = [] {
        QStringList names;
        QSqlQuery q = db::query("SELECT Name, L FROM hist1 ORDER BY Kod");
        while (q.next()) names << q.value(0).toString() + u' ' + q.value(1).toString();
        return names;
    };
    for (const Case& c : cases) {
        for (const char* when : {"before the question", "after the question", "OK"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + when);
            ASSERT_TRUE(db::exec("DELETE FROM hist1"));
            ASSERT_TRUE(hist::SaveHist1(3, "Опора 1", {{"L", "4"}}));
            const std::string step = when;
            boxes.clear();
            if (step == "after the question")
                boxes.whenSaid([&](const msg::Box& b) {
                    if (b.text.startsWith("Удалить расчет")) {
                        ASSERT_TRUE(histOtherCopyWrites(c.otherCopy));
                    }
                });
            QString listed;
            const bool shown = testsupport::onModalOf<THistFrm1>(
                [] { EXPECT_FALSE(hist::LoadHist1(3, {"L, м:", "L"})); },
                [&](THistFrm1* f) {
                    if (step != "after the question") {
                        ASSERT_TRUE(histOtherCopyWrites(c.otherCopy));
                    }
                    if (step == "OK") {
                        f->btnOK->click();
                        return;
                    }
                    f->findChild<QToolButton*>("nbDelete")->click();
                    listed = DataModule1->TableHist1->isEmpty() ? QString() : DataModule1->TableHist1->asString("Name");
                    f->reject();
                });
            boxes.whenSaid(nullptr);
            EXPECT_TRUE(shown);
            const QStringList question = step == "after the question" ? QStringList{"Удалить расчет «Опора 1»?"} : QStringList{};
            EXPECT_EQ(boxes.texts(), question + QStringList{step == "OK" ? c.loaded : c.deleted});
            EXPECT_EQ(stored(), c.left);
            if (step != "OK") {
                EXPECT_EQ(listed, c.left.isEmpty() ? QString() : c.left.front().section(u' ', 0, 1)) << "the list as stored";
            }
        }
    }
}

// The other load dialogs, as the homogeneous soil's above: the calculation «Опора 1» listed is
// renamed by another copy, or saved anew with other layers or points under the same values; a
// delete (before its question, or between the question and the delete) and OK act on nothing and
// name it, and the other copy's record stays as it left it.
TEST_F(HistTest, EveryLoadDialogActsOnlyOnTheRecordAsItListedIt)
{
    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "3"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"}};
    struct Dialog {
        const char* what;
        std::function<bool()> save;                  // «Опора 1» with one detail row of 1
        std::function<bool(QString& listed)> load;   // the dialog's load, the step of `listed` on it
        QString table, detail, detailField;          // the master, its rows and their value
    };
    QString step;
    QStringList otherCopy;
    const auto act = [&](QDialog* f, DbTable* t, QString& listed) {
        if (step != "after the question") {
            ASSERT_TRUE(histOtherCopyWrites(otherCopy));
        }
        if (step == "OK") {
            f->findChild<QPushButton*>("btnOK")->click();
            return;
        }
        f->findChild<QToolButton*>("nbDelete")->click();
        listed = t->isEmpty() ? QString() : t->asString("Name");
        f->reject();
    };
    const Dialog dialogs[] = {
        {"standard device", [&] { return hist::SaveHistory("Опора 1", device); },
         [&](QString& listed) {
             return testsupport::onModalOf<THistForm>([] { EXPECT_FALSE(hist::LoadHistory()); },
                                                      [&](THistForm* f) { act(f, f->HistoryTable, listed); });
         },
         "history", "", ""},
        {"foundation field", [] { return hist::SaveHistMK("Опора 1", {{"A", "4"}}, {{{"Xi", "1"}}}); },
         [&](QString& listed) {
             return testsupport::onModalOf<THistFrmMK>([] { EXPECT_FALSE(hist::LoadHistMK()); },
                                                       [&](THistFrmMK* f) { act(f, DataModule1->TableHistMK0, listed); });
         },
         "histmk0", "histmk1", "Xi"},
        {"multi-layer", [] { return hist::SaveGlub(2, "Опора 1", {{"L", "4"}}, {{{"Grunt", "глина"}, {"Hi", "1"}}}); },
         [&](QString& listed) {
             return testsupport::onModalOf<THistGlubF>([] { EXPECT_FALSE(hist::LoadGlub(2, nullptr)); },
                                                       [&](THistGlubF* f) { act(f, DataModule1->tblDGlubNap0, listed); });
         },
         "DGlubNap0", "DGlubNap1", "Hi"},
    };
    for (const Dialog& d : dialogs) {
        const QString stored = d.detail.isEmpty() ? QStringLiteral("SELECT group_concat(Name) FROM %1").arg(d.table)
                                                  : QStringLiteral("SELECT group_concat(Name || ' ' || (SELECT group_concat(printf('%g', %3)) "
                                                                   "FROM %2 WHERE Kod0 = %1.Kod)) FROM %1")
                                                        .arg(d.table, d.detail, d.detailField);
        struct Case {
            const char* what;
            QStringList otherCopy;
            QString left;  // what the store holds afterwards
        };
        std::vector<Case> cases{{"renamed", {"UPDATE " + d.table + " SET Name = 'Опора 2'"}, d.detail.isEmpty() ? "Опора 2" : "Опора 2 1"}};
        if (!d.detail.isEmpty())
            cases.push_back({"saved anew with other rows",
                             {"DELETE FROM " + d.detail,
                              "INSERT INTO " + d.detail + " (Kod0, " + d.detailField + ") SELECT Kod, 5 FROM " + d.table},
                             "Опора 1 5"});
        for (const Case& c : cases) {
            for (const char* when : {"before the question", "after the question", "OK"}) {
                SCOPED_TRACE(std::string(d.what) + ", " + c.what + ", " + when);
                step = QString::fromUtf8(when);
                otherCopy = c.otherCopy;
                for (const QString& t : {d.table, d.detail}) {
                    if (!t.isEmpty()) {
                        ASSERT_TRUE(db::exec("DELETE FROM " + t));
                    }
                }
                ASSERT_TRUE(d.save());
                boxes.clear();
                if (step == "after the question")
                    boxes.whenSaid([&](const msg::Box& b) {
                        if (b.text.startsWith("Удалить расчет")) {
                            ASSERT_TRUE(histOtherCopyWrites(c.otherCopy));
                        }
                    });
                QString listed;
                const bool shown = d.load(listed);
                boxes.whenSaid(nullptr);
                EXPECT_TRUE(shown);
                const QStringList texts = boxes.texts();
                const QStringList question = step == "after the question" ? QStringList{"Удалить расчет «Опора 1»?"} : QStringList{};
                ASSERT_EQ(texts.size(), question.size() + 1) << texts.join("|").toStdString();
                EXPECT_EQ(texts.mid(0, question.size()), question);
                EXPECT_TRUE(texts.back().startsWith("Ошибка. Расчет «Опора 1» изменен другой копией программы"))
                    << texts.back().toStdString();
                EXPECT_TRUE(texts.back().endsWith(step == "OK" ? "Выберите его снова, если он еще нужен."
                                                               : "Удалите его снова, если он больше не нужен."))
                    << texts.back().toStdString();
                EXPECT_EQ(db::scalar(stored).toString(), c.left);
                if (step != "OK") {
                    EXPECT_EQ(listed, c.left.section(u' ', 0, 1)) << "the list as stored";
                }
            }
        }
    }
}

// A store that lacks what a save writes (a file of another program or version): the save says
// so, naming what is missing, and writes nothing.
TEST_F(HistTest, ASaveTheStoreCannotTakeSaysWhatIsMissing)
{
    struct Case {
        const char* change;
        std::function<bool()> save;
        QString message;
    };
    const auto hist1 = [] { return hist::SaveHist1(3, "А", {{"L", "1"}, {"T", "0,5"}}); };
    const auto glub = [] { return hist::SaveGlub(2, "Г", {{"L", "10"}}, {{{"Grunt", "глина"}}}); };
    const Case cases[] = {
        {"ALTER TABLE hist1 DROP COLUMN T", hist1, "Ошибка. Расчет не сохранен: в таблице hist1 нет поля \"T\"."},
        {"ALTER TABLE hist1 DROP COLUMN KodTip", hist1, "Ошибка. Расчет не сохранен: в таблице hist1 нет поля \"KodTip\"."},
        {"DROP TABLE hist1", hist1, "Ошибка. Расчет не сохранен: в базе данных нет таблицы hist1."},
        {"DROP TABLE DGlubNap1", glub, "Ошибка. Расчет не сохранен: в базе данных нет таблицы DGlubNap1."},
    };
    ASSERT_TRUE(db::exec("DROP INDEX hist1_KodTip"));
    for (const Case& c : cases) {
        boxes.clear();
        ASSERT_TRUE(db::exec(c.change)) << c.change;
        EXPECT_FALSE(c.save()) << c.change;
        EXPECT_EQ(boxes.texts(), QStringList{c.message}) << c.change;
    }
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap0"), 0);  // the record went back with its refused layers
}

TEST_F(HistTest, AFileDamagedDuringWorkIsNamedAsDamaged)
{
    ASSERT_TRUE(hist::SaveGlub(2, "Г", {{"L", "10"}}, {{{"Grunt", "глина"}}, {{"Grunt", "песок"}}}));
    const qint64 pageSize = db::scalar("PRAGMA page_size").toLongLong();
    const qint64 root = db::scalar("SELECT rootpage FROM sqlite_master WHERE name = 'DGlubNap1'").toLongLong();
    {
        // A bad sector under the layers; the change counter tells the connection to read again.
        QFile f(db::path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes[(root - 1) * pageSize] = char(~bytes[(root - 1) * pageSize]);
        bytes[27] = char(bytes[27] + 1);
        f.seek(0);
        f.write(bytes);
    }
    EXPECT_FALSE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "вода"}}}));
    const QStringList errors = boxes.texts(msg::Kind::Error);
    ASSERT_FALSE(errors.isEmpty());
    for (const QString& e : errors)
        EXPECT_TRUE(e.startsWith("Ошибка. База данных " + QDir::toNativeSeparators(db::path()) + " повреждена. ")
                    && e.contains("при следующем запуске") && e.contains("\nПодробности: "))
            << e.toStdString();
}

TEST_F(HistTest, FoundationFieldAndStandardDeviceSaveByNameAlone)
{
    ASSERT_TRUE(hist::SaveHistMK("Цех", {{"A", "10"}, {"Nb", "4"}}, {{{"Xi", "0,5"}}, {{"Xi", "1"}}}));
    ASSERT_TRUE(hist::SaveHistMK("ЦЕХ", {{"A", "12"}}, {{{"Xi", "2"}}}));
    EXPECT_EQ(count("SELECT count(*) FROM histmk0"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM histmk1"), 1);

    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "3"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"}};
    ASSERT_TRUE(hist::SaveHistory("ТП-1", device));
    ASSERT_TRUE(hist::SaveHistory("тп-1", device));
    EXPECT_EQ(count("SELECT count(*) FROM history"), 1);
}

TEST_F(HistTest, RowsShowTheCallersPairsAndAreHiddenAtClose)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Один", {{"Construct", "сталь круглая"}, {"L", "2,5"}, {"R", 40}}));
    hist::FilterHist1(3);
    THistFrm1 f;
    HistFieldList = QStringList{"Тип грунта:", "Grunt", "Конструкция:", "Construct", "L, м:", "L",
                                "a", "A", "b", "B", "t", "T"};
    f.show();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(f.findChild<QLabel*>(QString("Label%1").arg(i))->isVisible()) << i;
    EXPECT_FALSE(f.findChild<QLabel*>("Label7")->isVisible());
    EXPECT_EQ(f.findChild<QLabel*>("Label2")->text(), "Конструкция:");
    auto* construct = f.findChild<DbFieldEdit*>("DBEdit2");
    EXPECT_EQ(construct->width(), 193);
    EXPECT_EQ(construct->text(), "сталь круглая");
    EXPECT_EQ(f.findChild<DbFieldEdit*>("DBEdit3")->width(), 50);
    EXPECT_EQ(f.findChild<DbFieldEdit*>("DBEdit3")->text(), "2,5");
    EXPECT_TRUE(f.btnOK->isEnabled());
    f.hide();
    EXPECT_TRUE(HistFieldList.isEmpty());

    HistFieldList = QStringList{"x", "L", "y", "T", "z", "A"};
    f.show();
    EXPECT_TRUE(f.findChild<QLabel*>("Label3")->isVisible());
    EXPECT_FALSE(f.findChild<QLabel*>("Label4")->isVisible());
    EXPECT_FALSE(f.findChild<DbFieldEdit*>("DBEdit4")->isVisible());
    f.hide();
}

// Each form arranges the shared dialog its own way: it comes to every opening anew (nothing an
// earlier caller's fitting made of it stays), at the place the user moved it to.
TEST_F(HistTest, ASharedLoadDialogOpensAnewWhereTheUserLeftIt)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Один", {{"L", "2,5"}, {"R", 40}}));
    ASSERT_TRUE(hist::SaveHist1(5, "Два", {{"L", "7"}, {"R", 4}}));
    QPointer<QDialog> first;
    testsupport::onNextModal([&first] {
        first = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        first->move(140, 90);  // by the user
        first->reject();
    });
    EXPECT_FALSE(hist::LoadHist1(3, {"L, м:", "L"}));
    ASSERT_TRUE(first);
    QPoint at;
    testsupport::onNextModal([&at] {
        auto* again = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        at = again->pos();
        EXPECT_EQ(again->findChild<QLabel*>("Label1")->text(), "L, м:");
        again->reject();
    });
    EXPECT_FALSE(hist::LoadHist1(5, {"L, м:", "L"}));
    EXPECT_FALSE(first) << "the dialog of the first caller came again";
    EXPECT_EQ(at, QPoint(140, 90));
}

// Every value beside the saved names reads whole, the names giving way: R 2364,77 read "2364..."
// in its column of 54 px while a long name took the width.
TEST_F(HistTest, ValuesBesideTheNamesReadWhole)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Один", {{"L", "2,5"}, {"R", 2364.77}}));
    ASSERT_TRUE(hist::SaveHist1(3, QString(150, u'Д'), {{"L", "2,5"}, {"R", 1.2345678901234567e15}}));
    QStringList cut;
    int cells = 0;
    testsupport::onNextModal([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QApplication::processEvents();
        for (QTableView* table : dialog->findChildren<QTableView*>()) {
            QAbstractItemModel* model = table->model();
            if (!table->isVisible() || !model) continue;
            for (int c = 0; c < model->columnCount(); ++c) {
                if (table->isColumnHidden(c) || model->headerData(c, Qt::Horizontal).toString().startsWith("Наименование")) continue;
                for (int r = 0; r < model->rowCount(); ++r, ++cells)
                    if (table->sizeHintForIndex(model->index(r, c)).width() > table->columnWidth(c))
                        cut << model->index(r, c).data().toString();
            }
        }
        dialog->reject();
    });
    hist::FilterHist1(3);
    EXPECT_FALSE(hist::LoadHist1(3, {"L, м:", "L"}));
    EXPECT_GE(cells, 2);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
}

// The deep electrode's dialog: the numbers beside the names and in the layer tables read whole
// and R in view, as it opens and at its narrowest, the names and the soils giving way ("9127,…"
// and "2738…" cut with room beside them, R behind a sideways scroll bar and the dialog 1278 px at
// its narrowest while a long name took the width).
TEST_F(HistTest, TheDeepElectrodesNumbersReadWholeAndTheNamesGiveWay)
{
    const hist::Rows layers{{{"Grunt", "суглинок тугопластичный с включениями гравия и гальки"}, {"Ro0", "91,2345"},
                             {"Kp", "1,25"}, {"Ro", "9127,5432"}, {"Hi", "2738,25"}, {"Li", "2,75"}}};
    ASSERT_TRUE(hist::SaveGlub(2, QString(150, u'Г'), {{"L", "10,25"}, {"T", "0,75"}, {"R", 2364.77}}, layers, layers));
    const std::unique_ptr<QObject> placement(KeepWindowsOnScreen());  // its tables held as the program holds them
    QStringList cut, aside;
    int cells = 0, least = 0;
    testsupport::onNextModal([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QApplication::processEvents();
        least = dialog->layout()->totalMinimumSize().width();
        for (const int width : {dialog->width(), least}) {
            dialog->resize(width, dialog->height());
            QApplication::processEvents();
            for (QTableView* table : dialog->findChildren<QTableView*>()) {
                QAbstractItemModel* model = table->model();
                if (!table->isVisible() || !model) continue;
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QString title = model->headerData(c, Qt::Horizontal).toString();
                    if (table->isColumnHidden(c) || title.startsWith("Наименование") || title == "Тип грунта") continue;
                    if (table->columnViewportPosition(c) + table->horizontalScrollBar()->value() + table->columnWidth(c) >
                        table->viewport()->width())
                        aside << QString("%1 at %2 px").arg(title).arg(width);
                    for (int r = 0; r < model->rowCount(); ++r, ++cells)
                        if (table->sizeHintForIndex(model->index(r, c)).width() > table->columnWidth(c))
                            cut << QString("%1: %2 at %3 px").arg(title, model->index(r, c).data().toString()).arg(width);
                }
            }
        }
        dialog->reject();
    });
    EXPECT_FALSE(hist::LoadGlub(2, [](THistGlubF& f) {
        f.ShowColumns({"Name", "Construct", "Razmer", "L", "T", "BtnNum", "R"}, {});
        f.ShowSecondLayers("Параметры слоев", {});
    }));
    EXPECT_GE(cells, 16);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
    EXPECT_TRUE(aside.isEmpty()) << "behind a sideways scroll bar: " << aside.join(" | ").toStdString();
    EXPECT_LE(least, 1000);
}

TEST_F(HistTest, RenameInTheGridAndDeleteTheLastRecord)
{
    ASSERT_TRUE(hist::SaveHist1(7, "Старое", {{"R", 3}}));
    hist::FilterHist1(9);
    EXPECT_TRUE(hist1()->isEmpty());
    {
        THistFrm1 f;
        f.show();
        EXPECT_FALSE(f.btnOK->isEnabled());  // no saved calculation of this form
        f.hide();
    }
    hist::FilterHist1(7);
    THistFrm1 f;
    f.show();
    EXPECT_TRUE(f.btnOK->isEnabled());
    DbTableModel* model = f.DBGrid1->tableModel();
    const int name = model->columnOfField(hist1()->fieldIndex("Name"));
    const int r = model->columnOfField(hist1()->fieldIndex("R"));
    EXPECT_EQ(model->headerData(r, Qt::Horizontal).toString(), "R, Ом");
    EXPECT_EQ(dlg::columnOf(f.DBGrid1, "Kod"), -1);
    EXPECT_FALSE(f.DBGrid1->itemDelegateForColumn(r)->createEditor(&f, {}, model->index(0, r)));
    ASSERT_TRUE(model->setData(model->index(0, name), "Новое"));
    EXPECT_FALSE(f.btnOK->isEnabled());  // not while a rename is being edited
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_TRUE(f.btnOK->isEnabled());
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 7").toString(), "Новое");

    EXPECT_FALSE(f.findChild<QToolButton*>("nbInsert")->isVisible());
    // One click never deletes: the question defaults to No.
    boxes.queueAnswer(msg::Answer::No);
    f.findChild<QToolButton*>("nbDelete")->click();
    EXPECT_EQ(count("SELECT count(*) FROM hist1"), 1);
    f.findChild<QToolButton*>("nbDelete")->click();
    EXPECT_EQ(count("SELECT count(*) FROM hist1"), 0);
    EXPECT_FALSE(f.btnOK->isEnabled());
    EXPECT_EQ(boxes.texts(), QStringList(2, "Удалить расчет «Новое»?"));
}

TEST_F(HistTest, StandardDeviceShowsButtonStatesAndRefusesInsertWhileShown)
{
    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "3"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"},
                              {"BtnDownV", 1}, {"BtnDownG", 2}};
    ASSERT_TRUE(hist::SaveHistory("ТП", device));
    THistForm* f = dlg::ensure(HistForm);
    ASSERT_TRUE(f->HistoryTable->open());
    f->show();
    EXPECT_EQ(f->EditBtnDownV->text(), "рекомендуемые конструкции и размеры");
    EXPECT_EQ(f->EditBtnDownG->text(), "допустимые конструкции и размеры");
    EXPECT_EQ(f->btnOK->text(), "OK");
    EXPECT_TRUE(f->btnOK->isEnabled());
    EXPECT_FALSE(f->HistoryTable->insert());
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Ошибка. Добавление набора параметров заземляющего устройства в ручном режиме запрещено."});
    f->hide();
    EXPECT_EQ(THistForm::ButtonStateText(7, "прежний"), "прежний");
}

TEST_F(HistTest, MultiLayerDialogShowsTheCallersColumnsAndIsRestored)
{
    ASSERT_TRUE(hist::SaveGlub(20, "В", {{"L", "3"}, {"ModelNto2", 1}}, {{{"Grunt", "глина"}}}));
    hist::FilterGlub(20);
    THistGlubF* f = dlg::ensure(HistGlubF);
    f->ShowColumns({"Name", "L", "R"}, {{"L", "Lв, м"}});
    f->ShowSecondLayers("Параметры слоев многослойного грунта для вертикального электрода");
    f->show();
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "Name"), 0);
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "L"), 1);
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "T"), -1);
    EXPECT_TRUE(f->chkModelNto2->isChecked());
    EXPECT_TRUE(f->DBGrid3->isVisible());
    EXPECT_EQ(f->DBGrid2->table()->recordCount(), 1);
    f->hide();
    f->RestoreDesign();
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "T"), 10);
    EXPECT_EQ(DataModule1->tblDGlubNap0->displayLabel(DataModule1->tblDGlubNap0->fieldIndex("L")), "L, м");
    EXPECT_FALSE(f->DBGrid3->isVisibleTo(f));
    EXPECT_EQ(f->DBGrid2->height(), 220);
}

}  // namespace
