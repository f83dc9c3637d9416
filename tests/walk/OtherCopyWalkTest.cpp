// What another copy of the program saved is never written back over. Two copies on one
// database: this test, and the test program started again as the second copy, which opens the
// same data and saves through its own dialogs. The settings dialog shows what the record holds
// each time it opens, and its "Сохранить" writes what the user changed there, not the rest as
// it stood when this copy read it. Every window of the program that shows a table shows the rows
// the database holds when it opens, and a row the other copy deleted while it was open goes from
// the grid once an edit of it is cancelled (its save refused or not tried).
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "OtherCopyRun.h"
#include "ParPrUnt.h"
#include "ShellWindows.h"
#include "TestEntry.h"
#include "UdelUnit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSet>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using walk::kOtherCopyFolder;
using walk::kOtherCopyStep;
using walk::runOtherCopy;

// The reference table of a catalogue file, as the second copy's grids edit it.
DbTable* otherCopyTable(const QString& fileName)
{
    for (const QVector<DbTable*>& tables : {DataModule1->tables(), DataModule2->tables()})
        for (DbTable* t : tables)
            if (t->fileName().compare(fileName, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

// Deletes the rows of every table detail to `master` (theirs first) under its current record.
void otherCopyDeleteDetails(DbTable* master)
{
    for (const QVector<DbTable*>& tables : {DataModule1->tables(), DataModule2->tables()})
        for (DbTable* t : tables) {
            if (t->master() != master || !(t->isActive() || t->open())) continue;
            while (!t->isEmpty()) {
                t->first();
                otherCopyDeleteDetails(t);
                if (!t->deleteRecord()) return;
            }
        }
}

double settingNow(const char* field)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM params").arg(QLatin1String(field))).toDouble();
}

// The settings dialog of this copy opened as the user opens it.
TParPrFrm* openSettings()
{
    TParPrFrm* f = dlg::ensure(ParPrFrm);
    f->show();
    return f;
}

class OtherCopy : public walk::FormsData {};

// Run only as the second copy: the settings or soils of the folder it is given, saved as the user
// saves them in that copy's dialogs.
TEST(OtherCopyStep, DISABLED_Run)
{
    const QString folder = qEnvironmentVariable(kOtherCopyFolder);
    const QString step = qEnvironmentVariable(kOtherCopyStep);
    if (folder.isEmpty()) GTEST_SKIP() << "the second copy of OtherCopy's cases";
    QString error;
    ASSERT_TRUE(app::openData(folder, &error)) << error.toStdString();
    msg::Recorder boxes;
    if (step.startsWith(QStringLiteral("Кп "))) {
        TParPrFrm* f = openSettings();
        f->edit(QStringLiteral("PK"))->setText(step.mid(3));
        EXPECT_TRUE(f->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
        f->hide();
    } else if (step.startsWith(QStringLiteral("Максимум "))) {
        DbTable* soils = DataModule1->TableUde;
        soils->first();
        ASSERT_TRUE(soils->edit());
        soils->setFieldText(QStringLiteral("PMax"), step.mid(9));
        EXPECT_TRUE(soils->post()) << boxes.texts().join(u'|').toStdString();
    } else if (const QStringList cells = step.split(u'\t'); cells.size() >= 4 && cells[0] == u"Запись") {
        // "Запись <file> <name field> <name> [<new name>]": the record renamed as the user renames
        // it in its grid, or deleted (its details with it, as its dialog deletes them).
        DbTable* t = otherCopyTable(cells[1]);
        ASSERT_TRUE(t && (t->isActive() || t->open())) << cells[1].toStdString();
        ASSERT_TRUE(t->locate(cells[2], cells[3])) << cells[3].toStdString();
        if (cells.size() >= 5) {
            ASSERT_TRUE(t->edit());
            t->setFieldValue(cells[2], cells[4]);
            EXPECT_TRUE(t->post()) << boxes.texts().join(u'|').toStdString();
        } else {
            boxes.setDefaultAnswer(msg::Answer::Yes);
            otherCopyDeleteDetails(t);
            EXPECT_TRUE(t->deleteRecord()) << boxes.texts().join(u'|').toStdString();
        }
    } else if (cells.size() == 6 && cells[0] == u"Значение") {
        // "Значение <file> <key field> <key> <field> <text>": a value of the record typed over in
        // its grid (a detail row under its master's record).
        DbTable* t = otherCopyTable(cells[1]);
        ASSERT_TRUE(t && (t->isActive() || t->open())) << cells[1].toStdString();
        if (DbTable* master = t->master()) {
            const QVariant owner = db::scalar(QStringLiteral("SELECT Kod0 FROM %1 WHERE %2 = ?")
                                                  .arg(db::quoted(t->tableName()), db::quoted(cells[2])),
                                              {cells[3]});
            ASSERT_TRUE(master->locate(QStringLiteral("Kod"), owner)) << owner.toString().toStdString();
        }
        ASSERT_TRUE(t->locate(cells[2], cells[3])) << cells[3].toStdString();
        ASSERT_TRUE(t->edit());
        EXPECT_TRUE(t->setFieldText(cells[4], cells[5])) << cells[5].toStdString();
        EXPECT_TRUE(t->post()) << boxes.texts().join(u'|').toStdString();
    } else if (step.startsWith(QStringLiteral("Удалить "))) {
        DbTable* soils = DataModule1->TableUde;
        ASSERT_TRUE(soils->locate(QStringLiteral("Grunt"), step.mid(8)));
        EXPECT_TRUE(soils->deleteRecord()) << boxes.texts().join(u'|').toStdString();
    }
    app::tearDownData();
}

TEST_F(OtherCopy, SettingsTheOtherCopySavedAreShownAndNeverWrittenBack)
{
    msg::Recorder boxes;
    TParPrFrm* f = openSettings();
    f->edit(QStringLiteral("PK"))->setText(QStringLiteral("1,5"));
    ASSERT_TRUE(f->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    f->hide();

    QString output;
    ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Кп 1,7"), output)) << output.toStdString();
    ASSERT_EQ(settingNow("PK"), 1.7) << "the other copy did not save";
    f = openSettings();
    EXPECT_EQ(f->edit(QStringLiteral("PK"))->text(), QStringLiteral("1,7")) << "the settings show an older record";
    EXPECT_TRUE(f->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(settingNow("PK"), 1.7) << "a save with nothing changed wrote the older value back";

    // Saved in the other copy while this copy's dialog is open: what this copy changed is written,
    // the rest stays as the other copy left it.
    f = openSettings();
    ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Кп 1,9"), output)) << output.toStdString();
    f->edit(QStringLiteral("Rtreb"))->setText(QStringLiteral("7"));
    EXPECT_TRUE(f->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(settingNow("Rtreb"), 7.0);
    EXPECT_EQ(settingNow("PK"), 1.9) << "the save wrote this copy's older Кп over the other copy's";
    EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join(u'|').toStdString();
}

TEST_F(OtherCopy, ASoilTheOtherCopyChangedIsShownAndKeptBesideThisCopysChange)
{
    msg::Recorder boxes;
    DbTable* soils = DataModule1->TableUde;
    soils->first();
    const QString soil = soils->asString(QStringLiteral("Grunt"));
    QString output;
    ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Максимум 4321"), output)) << output.toStdString();
    TUdeForm* f = dlg::ensure(UdeForm);
    f->show();
    soils->first();
    EXPECT_EQ(soils->asString(QStringLiteral("PMax")), QStringLiteral("4321")) << "the soils dialog shows an older row";
    ASSERT_TRUE(soils->edit());
    soils->setFieldText(QStringLiteral("PDefault"), QStringLiteral("50"));
    EXPECT_TRUE(soils->post()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PMax FROM P_udel WHERE Grunt = ?"), {soil}).toDouble(), 4321.0);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PDefault FROM P_udel WHERE Grunt = ?"), {soil}).toDouble(), 50.0);
    f->hide();
}

// The soils dialog open on a soil while the other copy deletes it: an edit of the row is refused
// naming it (what was typed kept in view), and once it is cancelled with ✖, after the refusal or
// without a save tried, the grid shows the soils the database holds.
TEST_F(OtherCopy, ARowTheOtherCopyDeletedLeavesTheGridOnceItsEditIsRefusedOrCancelled)
{
    msg::Recorder boxes;
    TUdeForm* f = dlg::ensure(UdeForm);
    f->show();
    DbTable* soils = DataModule1->TableUde;
    DbGrid* grid = nullptr;
    for (DbGrid* g : f->findChildren<DbGrid*>())
        if (g->table() == soils) grid = g;
    DbNavigator* nav = nullptr;
    for (DbNavigator* n : f->findChildren<DbNavigator*>())
        if (n->table() == soils) nav = n;
    ASSERT_TRUE(grid && nav);
    DbTableModel* model = grid->tableModel();
    const int pDefault = model->columnOfField(soils->fieldIndex(QStringLiteral("PDefault")));
    const int name = model->columnOfField(soils->fieldIndex(QStringLiteral("Grunt")));
    ASSERT_GE(pDefault, 0);
    ASSERT_GE(name, 0);
    // The names the grid shows, and the soils the database holds.
    const auto shown = [&] {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, name).data().toString();
        return names;
    };
    const auto held = [] {
        QStringList names;
        QSqlQuery q = db::query(QStringLiteral("SELECT Grunt FROM P_udel"));
        while (q.next()) names << q.value(0).toString();
        return names;
    };
    struct Way {
        const char* what;
        bool post;  // ✔ then ✖; else ✖ alone
    };
    int walked = 0, left = 0;
    for (const Way way : {Way{"✔ refused, then ✖", true}, Way{"✖", false}}) {
        SCOPED_TRACE(way.what);
        boxes.clear();
        const QString soil = db::scalar(QStringLiteral("SELECT Grunt FROM P_udel ORDER BY rowid LIMIT 1 OFFSET 1")).toString();
        ASSERT_TRUE(soils->locate(QStringLiteral("Grunt"), soil));
        ASSERT_TRUE(model->setData(model->index(soils->currentDisplayRow(), pDefault), QStringLiteral("77")));
        QString output;
        ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Удалить ") + soil, output)) << output.toStdString();
        ASSERT_FALSE(held().contains(soil)) << "the other copy did not delete it";
        ++walked;
        if (way.post) {
            nav->button(DbNavigator::Post)->click();
            const QStringList errors = boxes.texts(msg::Kind::Error);
            ASSERT_EQ(errors.size(), 1) << boxes.texts().join(u'|').toStdString();
            EXPECT_TRUE(errors.front().contains(QStringLiteral("«Тип грунта: ") + soil + QStringLiteral("» не найдена: ее удалила другая копия программы")))
                << errors.front().toStdString();
            EXPECT_EQ(soils->state(), DbState::Edit) << "what the user typed is not kept";
        }
        nav->button(DbNavigator::Cancel)->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown().contains(soil)) << "the row stands in the grid after ✖";
        QStringList a = shown(), b = held();
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << "the grid does not show the soils the database holds";
        left += !shown().contains(soil) && a == b;
    }
    std::printf("rows the other copy deleted: %d, gone from the grid: %d\n", walked, left);
    f->hide();
}

// The two copies on one soil: this copy's soils dialog shows «Принятое» as read, the other
// copy posts 41 there, this copy 42: refused naming the soil and what it holds, the grid showing
// the stored row, the other copy's 41 kept; typed again over it, this copy's change goes through.
TEST_F(OtherCopy, AnEditOfARowTheOtherCopyChangedIsRefusedAndTheGridShowsItAsStored)
{
    msg::Recorder boxes;
    TUdeForm* f = dlg::ensure(UdeForm);
    f->show();
    DbTable* soils = DataModule1->TableUde;
    DbGrid* grid = nullptr;
    for (DbGrid* g : f->findChildren<DbGrid*>())
        if (g->table() == soils) grid = g;
    DbNavigator* nav = nullptr;
    for (DbNavigator* n : f->findChildren<DbNavigator*>())
        if (n->table() == soils) nav = n;
    ASSERT_TRUE(grid && nav);
    DbTableModel* model = grid->tableModel();
    const int pDefault = model->columnOfField(soils->fieldIndex(QStringLiteral("PDefault")));
    ASSERT_GE(pDefault, 0);
    const QString soil = db::scalar(QStringLiteral("SELECT Grunt FROM P_udel WHERE PMin <= 41 AND PMax >= 42 ORDER BY rowid LIMIT 1")).toString();
    ASSERT_FALSE(soil.isEmpty());
    ASSERT_TRUE(soils->locate(QStringLiteral("Grunt"), soil));

    QString output;
    ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Значение\tP_udel.DB\tGrunt\t") + soil + QStringLiteral("\tPDefault\t41"),
                             output))
        << output.toStdString();
    ASSERT_TRUE(model->setData(model->index(soils->currentDisplayRow(), pDefault), QStringLiteral("42")));
    nav->button(DbNavigator::Post)->click();
    const QStringList errors = boxes.texts(msg::Kind::Error);
    ASSERT_EQ(errors.size(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Ошибка. Запись «Тип грунта: ") + soil +
                                          QStringLiteral("» изменена другой копией программы или другим приложением")))
        << errors.front().toStdString();
    EXPECT_TRUE(errors.front().contains(QStringLiteral("Принятое: 41"))) << errors.front().toStdString();
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PDefault FROM P_udel WHERE Grunt = ?"), {soil}).toDouble(), 41.0)
        << "the other copy's change is lost";
    EXPECT_EQ(soils->state(), DbState::Browse);
    EXPECT_EQ(model->index(soils->currentDisplayRow(), pDefault).data().toString(), QStringLiteral("41"))
        << "the grid does not show the row as stored";

    boxes.clear();
    ASSERT_TRUE(model->setData(model->index(soils->currentDisplayRow(), pDefault), QStringLiteral("42")));
    nav->button(DbNavigator::Post)->click();
    EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PDefault FROM P_udel WHERE Grunt = ?"), {soil}).toDouble(), 42.0);
    f->hide();
}

// The settings: a field the other copy saved since this copy's dialog opened is not written over.
TEST_F(OtherCopy, ASettingTheOtherCopySavedMeanwhileIsNotWrittenOver)
{
    msg::Recorder boxes;
    TParPrFrm* f = openSettings();
    QString output;
    ASSERT_TRUE(runOtherCopy(data.dir.path(), QStringLiteral("Кп 1,9"), output)) << output.toStdString();
    f->edit(QStringLiteral("PK"))->setText(QStringLiteral("2"));
    EXPECT_FALSE(f->btnSaveClick());
    const QStringList errors = boxes.texts(msg::Kind::Error);
    ASSERT_EQ(errors.size(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Ошибка. Запись параметров программы изменена другой копией программы")))
        << errors.front().toStdString();
    // Named as the dialog captions it, the number as its field writes it.
    EXPECT_TRUE(errors.front().contains(QStringLiteral("теперь в ней: «Однородный грунт: коэффициент поправки»: 1,9.")))
        << errors.front().toStdString();
    EXPECT_EQ(settingNow("PK"), 1.9) << "the other copy's Кп is lost";
    EXPECT_EQ(f->edit(QStringLiteral("PK"))->text(), QStringLiteral("1,9")) << "the dialog does not show the record as stored";
    boxes.clear();
    f->edit(QStringLiteral("PK"))->setText(QStringLiteral("2"));
    EXPECT_TRUE(f->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(settingNow("PK"), 2.0);
    f->hide();
}

// Every table of the data modules (reference, coefficient and norm tables, the settings, the saved
// calculations) as another writer changes a record this copy has read: this copy's update of it
// is refused, writes nothing over the change and shows the record as stored.
TEST_F(OtherCopy, EveryTableRefusesAnUpdateOverAChangeItDidNotRead)
{
    msg::Recorder boxes;
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherCopyWriter"));
    other.setDatabaseName(db::path());
    ASSERT_TRUE(other.open());
    int tables = 0, refused = 0;
    for (const QVector<DbTable*>& all : {DataModule1->tables(), DataModule2->tables()})
        for (DbTable* t : all) {
            if (!t->isActive() || t->isEmpty() || t->state() != DbState::Browse) continue;
            t->first();
            // A field the other copy can change: a number or a text, no key.
            int field = -1;
            for (int i = 0; i < t->fieldCount() && field < 0; ++i) {
                const DbFieldKind k = t->fieldKind(i);
                const QString name = t->fieldName(i);
                if ((k == DbFieldKind::Real || k == DbFieldKind::Integer || k == DbFieldKind::Text) &&
                    name.compare(QStringLiteral("Kod"), Qt::CaseInsensitive) != 0 &&
                    name.compare(QStringLiteral("Kod0"), Qt::CaseInsensitive) != 0)
                    field = i;
            }
            if (field < 0) continue;
            const QString column = t->fieldName(field);
            const QVariant was = t->value(field);
            const QVariant theirs = t->fieldKind(field) == DbFieldKind::Text ? QVariant(was.toString() + QStringLiteral("*"))
                                                                             : QVariant(was.toDouble() + 1);
            // The record the cursor stands on, by all it holds.
            QStringList same;
            QVariantList values;
            for (int i = 0; i < t->fieldCount(); ++i) {
                same << db::quoted(t->fieldName(i)) + QStringLiteral(" IS ?");
                values << t->value(i);
            }
            const QVariant rowid = db::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                                                  .arg(db::quoted(t->tableName()), same.join(QStringLiteral(" AND "))),
                                              values);
            if (!rowid.isValid()) continue;
            QSqlQuery change(other);
            change.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(t->tableName()), db::quoted(column)));
            change.addBindValue(theirs);
            change.addBindValue(rowid);
            if (!change.exec() || change.numRowsAffected() != 1) continue;  // a constraint the change breaks
            boxes.clear();
            if (!t->edit()) continue;  // a table that lets no edit begin here (it says why)
            ++tables;
            // This copy writes the record as it read it (the same value typed again).
            EXPECT_TRUE(t->setFieldValue(field, was)) << t->tableName().toStdString();
            const bool posted = t->post();
            const QStringList errors = boxes.texts(msg::Kind::Error);
            const bool told = errors.size() == 1 && errors.front().contains(QStringLiteral("изменена другой копией программы"));
            EXPECT_FALSE(posted) << t->tableName().toStdString();
            EXPECT_TRUE(told) << t->tableName().toStdString() << ": " << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(db::quoted(column), db::quoted(t->tableName())),
                                 {rowid})
                          .toString(),
                      theirs.toString())
                << t->tableName().toStdString() << ": the other copy's change is lost";
            EXPECT_EQ(t->state(), DbState::Browse) << t->tableName().toStdString();
            refused += !posted && told;
            if (t->state() != DbState::Browse) t->cancel();
        }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherCopyWriter"));
    std::printf("tables changed by the other copy: %d, updates over the change refused: %d\n", tables, refused);
    EXPECT_GT(tables, 70);
}

// Every window of the shell with a table of its own (no master, no filter): a row the other copy
// deleted before the window opens is not shown when it opens.
TEST_F(OtherCopy, EveryTableWindowShowsTheRowsTheDatabaseHoldsWhenItOpens)
{
    msg::Recorder boxes;
    int windows = 0, stale = 0;
    walk::eachShellWindow({}, [&](QWidget* window) {
        QSet<DbTable*> tables;
        for (DbGrid* grid : window->findChildren<DbGrid*>()) {
            DbTable* t = grid->table();
            if (grid->window() == window && t && t->isActive() && !t->master() && !t->filtered() && !t->isEmpty())
                tables << t;
        }
        if (tables.isEmpty()) return;
        ++windows;
        for (DbTable* t : std::as_const(tables))
            db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT MAX(rowid) FROM %1)").arg(db::quoted(t->tableName())));
        window->show();
        QCoreApplication::processEvents();
        QStringList behind;
        for (DbTable* t : std::as_const(tables)) {
            const int held = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::quoted(t->tableName())).toInt();
            if (t->recordCount() != held) behind << t->tableName();
        }
        EXPECT_TRUE(behind.isEmpty()) << (window->objectName() + u' ' + window->windowTitle()).toStdString()
                                      << " shows rows the database no longer holds: " << behind.join(u',').toStdString();
        stale += !behind.isEmpty();
        window->hide();
    });
    std::printf("table windows: %d, showing older rows when opened: %d\n", windows, stale);
    EXPECT_GT(windows, 0);
}

}  // namespace
