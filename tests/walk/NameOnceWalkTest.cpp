// A name stands once. Every reference table with a name column, typed into where the program's
// windows show it (and through its cursor where no window does), every rename in a load list of
// saved calculations and every project created or edited under a name: a name another record
// holds, in another letter case or with spaces at its ends, is refused with a message that names
// that record, and nothing is stored; a new name is stored without spaces at its ends. A database written before names stood once, with two records of one name: each
// line of a list that offers them gives its own record's values.
#include "AllForms.h"
#include "CalcForm.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HistGlubU.h"
#include "HistSave.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"
#include "KontStore.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NumText.h"
#include "OpenUnit.h"
#include "ParPrUnt.h"
#include "PoprUnit.h"
#include "RadioGroup.h"
#include "ProjKonU.h"
#include "ProjUnit.h"
#include "ProjectStore.h"
#include "RUnit.h"
#include "ReferenceFieldRules.h"
#include "ShellWindows.h"
#include "TestSupport.h"
#include "Upr_dopU.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The name column of every reference table that has one; `scope` the field whose records share
// a namespace (the objects of one norm source).
struct NameColumn {
    const char* file;
    const char* field;
    const char* scope = nullptr;
};
const NameColumn kNameColumns[] = {
    {"raion.db", "Raion"},        {"P_udel.DB", "Grunt"},       {"korgrunt0.db", "Name"},   {"pokrutie0.db", "Vid"},
    {"spr_obj.db", "Name"},       {"HakVert.db", "Name"},       {"HakGoriz.db", "Name"},    {"sv_fund.db", "Marka"},
    {"sb_fund.db", "Marka"},      {"sv_fund1.DB", "Marka"},     {"sb_fund1.DB", "Marka"},   {"sRdopVar.db", "VarName"},
    {"op_VL0.db", "Name", "Kod0"}, {"prim.db", "MenuName"},
};

DbTable* nameWalkTable(const QString& file)
{
    for (const QList<DbTable*>& tables : {DataModule1->tables(), DataModule2->tables()})
        for (DbTable* t : tables)
            if (t->fileName() == file) return t;
    return nullptr;
}

// The name in another letter case.
QString otherCase(const QString& name)
{
    const QString upper = name.toUpper();
    return upper != name ? upper : name.toLower();
}

// The ways a name another record holds is typed again: in another letter case, and as it reads
// with spaces at its ends.
QStringList retyped(const QString& name) { return {otherCase(name), u' ' + name + QStringLiteral("  ")}; }

// Records of `table` whose name is exactly `name`.
int nameWalkExact(const QString& table, const QString& field, const QString& name)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(db::quoted(table), db::quoted(field)), {name})
        .toInt();
}

// Records of `table` named `name` in any letter case, spaces at the ends aside (within the scope
// value, when given).
int nameWalkHolders(const QString& table, const QString& field, const QString& name, const char* scope = nullptr,
                    const QVariant& scopeValue = {})
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(db::quoted(field), db::quoted(table));
    QVariantList values;
    if (scope) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(db::quoted(QString::fromLatin1(scope)));
        values << scopeValue;
    }
    int n = 0;
    QSqlQuery q = db::query(sql, values);
    while (q.next()) n += q.value(0).toString().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    return n;
}

// A second record where the table holds one (the shipped norm sources): the first one's copy
// under another name, written behind the program's back.
void nameWalkSecond(DbTable* t, const QString& field)
{
    if (t->recordCount() >= 2) return;
    QStringList columns;
    for (int i = 0; i < t->fieldCount(); ++i)
        if (t->fieldKind(i) != DbFieldKind::AutoInc) columns << db::quoted(t->fieldName(i));
    const QString table = db::quoted(t->tableName());
    db::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 ORDER BY rowid LIMIT 1").arg(table, columns.join(u',')));
    db::exec(QStringLiteral("UPDATE %1 SET %2 = 'Второй' WHERE rowid = (SELECT MAX(rowid) FROM %1)").arg(table, db::quoted(field)));
    t->refresh();
}

struct Counts {
    int tried = 0, refused = 0;
    QStringList where;  // what was walked
};

class NameOnceWalk : public walk::FormsData {
protected:
    // One refusal looked for: the boxes `act` brought are one error naming «holder», and the
    // records of the name in the database are still `holders`.
    void expectRefused(const std::string& what, const QString& holder, const std::function<int()>& holders,
                       const std::function<void()>& act)
    {
        SCOPED_TRACE(what);
        ++counts.tried;
        msg::Recorder boxes;
        const int before = holders();
        act();
        const QStringList errors = boxes.texts(msg::Kind::Error);
        const bool named = errors.size() == 1 && errors.front().contains(u'«' + holder + u'»');
        EXPECT_TRUE(named) << "not refused naming «" << holder.toStdString() << "»: " << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(holders(), before) << "the name was stored twice";
        if (named && holders() == before) ++counts.refused;
    }

    // The record at `row` of the window's grid over `t` renamed to the name of the record at row 0,
    // in another letter case, as the user types it; saved with the navigator's ✔.
    void renameInGrid(QWidget* window, DbGrid* grid, const NameColumn& c)
    {
        DbTable* t = grid->table();
        nameWalkSecond(t, QString::fromLatin1(c.field));
        ASSERT_GE(t->recordCount(), 2) << c.file;
        DbTableModel* model = grid->tableModel();
        const int field = t->fieldIndex(QString::fromLatin1(c.field));
        const int column = model->columnOfField(field);
        ASSERT_GE(column, 0) << c.file;
        t->first();
        const QString holder = t->asString(QString::fromLatin1(c.field));
        const QVariant scope = c.scope ? t->value(QString::fromLatin1(c.scope)) : QVariant();
        DbNavigator* nav = nullptr;
        for (DbNavigator* n : window->findChildren<DbNavigator*>())
            if (n->table() == t) nav = n;
        ASSERT_TRUE(nav) << c.file;
        for (const QString& typed : retyped(holder)) {
            expectRefused(window->objectName().toStdString() + ' ' + c.file + " as [" + typed.toStdString() + ']', holder,
                          [&] { return nameWalkHolders(t->tableName(), c.field, holder, c.scope, scope); }, [&] {
                              ASSERT_TRUE(model->setData(model->index(1, column), typed));
                              nav->button(DbNavigator::Post)->click();
                          });
            t->cancel();
        }
        t->first();  // a master back on the record its details were walked on
        counts.where << window->objectName() + u'.' + t->tableName();
    }

    // A data field over the name (the regions dialog): the second record's field typed into.
    void renameInField(QWidget* window, DbFieldEdit* edit, const NameColumn& c)
    {
        DbTable* t = edit->table();
        ASSERT_GE(t->recordCount(), 2) << c.file;
        t->first();
        const QString holder = t->asString(QString::fromLatin1(c.field));
        t->next();
        DbNavigator* nav = nullptr;
        for (DbNavigator* n : window->findChildren<DbNavigator*>())
            if (n->table() == t) nav = n;
        ASSERT_TRUE(nav) << c.file;
        for (const QString& typed : retyped(holder)) {
            t->first();
            t->next();
            expectRefused(window->objectName().toStdString() + ' ' + c.file + " as [" + typed.toStdString() + ']', holder,
                          [&] { return nameWalkHolders(t->tableName(), c.field, holder); }, [&] {
                              edit->setFocus();
                              edit->selectAll();
                              QTest::keyClick(edit, Qt::Key_Delete);
                              QTest::keyClicks(edit, typed);
                              nav->button(DbNavigator::Post)->click();
                          });
            t->cancel();
        }
        counts.where << window->objectName() + u'.' + t->tableName();
    }

    // A new record that repeats the first record's values under `name`, posted through the table's cursor.
    static void appendCopy(DbTable* t, const QVariantList& values, const char* field, const QString& name)
    {
        ASSERT_TRUE(t->append());
        for (int i = 0; i < t->fieldCount(); ++i)
            if (t->fieldKind(i) != DbFieldKind::AutoInc) t->setFieldValue(i, values[i]);
        t->setFieldValue(QString::fromLatin1(field), name);
        // A range no other row's may overlap moves above them all.
        for (const refrules::RangeFields& r : refrules::ranges()) {
            if (t->fileName() != QLatin1String(r.file)) continue;
            const double top = db::scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(db::quoted(QString::fromLatin1(r.to)),
                                                                                   db::quoted(t->tableName())))
                                   .toDouble();
            t->setFieldValue(QString::fromLatin1(r.from), top);
            t->setFieldValue(QString::fromLatin1(r.to), top + 1);
        }
        t->post();
    }

    // A new record under the first record's name, retyped, is refused; so is one under its name
    // where a database written earlier holds it with spaces at its ends. A new name typed with
    // spaces at its ends is stored without them.
    void insertThroughCursor(const NameColumn& c)
    {
        DbTable* t = nameWalkTable(QString::fromLatin1(c.file));
        ASSERT_TRUE(t && t->isActive()) << c.file;
        t->refresh();
        ASSERT_FALSE(t->isEmpty()) << c.file;
        t->first();
        QVariantList values;
        for (int i = 0; i < t->fieldCount(); ++i) values << t->value(i);
        const QString holder = t->asString(QString::fromLatin1(c.field));
        const QVariant scope = c.scope ? t->value(QString::fromLatin1(c.scope)) : QVariant();
        const auto holders = [&] { return nameWalkHolders(t->tableName(), c.field, holder, c.scope, scope); };
        for (const QString& typed : retyped(holder)) {
            expectRefused(std::string("new record of ") + c.file + " as [" + typed.toStdString() + ']', holder, holders,
                          [&] { appendCopy(t, values, c.field, typed); });
            t->cancel();
        }

        const QString field = QString::fromLatin1(c.field);
        const QString fresh = QStringLiteral("Новая запись");
        {
            SCOPED_TRACE(std::string("a new name with spaces at its ends in ") + c.file);
            msg::Recorder boxes;
            appendCopy(t, values, c.field, QStringLiteral("  ") + fresh + u' ');
            EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(nameWalkExact(t->tableName(), field, fresh), 1) << "not stored without its spaces";
            t->cancel();
            // Gone again, its details' master back on the first record.
            db::exec(QStringLiteral("DELETE FROM %1 WHERE TRIM(%2) = ?").arg(db::quoted(t->tableName()), db::quoted(field)), {fresh});
            t->refresh();
            t->first();
        }

        const QVariant kod = db::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                            .arg(db::quoted(t->tableName()), db::quoted(field)),
                                        {holder});
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(t->tableName()), db::quoted(field)),
                             {holder + u' ', kod}));
        t->refresh();
        expectRefused(std::string("new record of ") + c.file + " beside [" + holder.toStdString() + " ]", holder, holders,
                      [&] { appendCopy(t, values, c.field, holder); });
        t->cancel();
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(t->tableName()), db::quoted(field)),
                             {holder, kod}));
        t->refresh();
    }

    Counts counts;
};

TEST_F(NameOnceWalk, AReferenceNameUsedInAnotherLetterCaseIsRefusedNamingItsRecord)
{
    QSet<QString> typed;
    walk::eachShellWindow({}, [&](QWidget* window) {
        for (const NameColumn& c : kNameColumns) {
            for (DbGrid* grid : window->findChildren<DbGrid*>()) {
                DbTable* t = grid->table();
                if (grid->window() != window || !t || t->fileName() != QLatin1String(c.file) || !t->isActive()) continue;
                if (grid->tableModel()->columnOfField(t->fieldIndex(QString::fromLatin1(c.field))) < 0) continue;
                renameInGrid(window, grid, c);
                typed << QString::fromLatin1(c.file);
            }
            for (DbFieldEdit* edit : window->findChildren<DbFieldEdit*>()) {
                DbTable* t = edit->table();
                if (edit->window() != window || !t || t->fileName() != QLatin1String(c.file) || edit->isReadOnly()
                    || edit->field().compare(QString::fromLatin1(c.field), Qt::CaseInsensitive) != 0)
                    continue;
                renameInField(window, edit, c);
                typed << QString::fromLatin1(c.file);
            }
        }
    });
    for (const NameColumn& c : kNameColumns) insertThroughCursor(c);
    std::printf("reference names: %d refused of %d tried; typed in windows: %s\n", counts.refused, counts.tried,
                qPrintable(counts.where.join(QStringLiteral(", "))));
    for (const char* file : {"raion.db", "P_udel.DB", "korgrunt0.db", "pokrutie0.db", "sRdopVar.db", "op_VL0.db", "prim.db"})
        EXPECT_TRUE(typed.contains(QString::fromLatin1(file))) << "no window typed into " << file;
}

// The load lists: a saved calculation renamed to the name of another of its kind, in another
// letter case, is refused; the name of a calculation of another form is taken.
TEST_F(NameOnceWalk, ASavedCalculationRenamedInALoadListKeepsItsOwnName)
{
    // Two calculations of one kind, "Альфа" and "Бета", and "Гамма" of another kind.
    struct Store {
        const char* table;
        const char* code;  // nullptr: one kind
        std::function<QDialog*()> open;
    };
    const QString history = QStringLiteral(
        "INSERT INTO history (Name, PKV, RoV, DlinaV, GlubV, Razm, RasSt, NV, PKG, RoG, SechV, GruntV, SechG, GruntG) "
        "VALUES (?, 1, 100, 3, 0.7, 'ряд', 3, 2, 1, 100, 'сталь круглая', 'глина', 'сталь полосовая', 'глина')");
    const Store stores[] = {
        {"hist1", "KodTip", [] {
             hist::FilterHist1(3);
             return static_cast<QDialog*>(new THistFrm1);
         }},
        {"DGlubNap0", "Tip", [] {
             hist::FilterGlub(2);
             return static_cast<QDialog*>(new THistGlubF);
         }},
        {"histmk0", nullptr, [] { return static_cast<QDialog*>(new THistFrmMK); }},
        {"history", nullptr, [] {
             auto* f = new THistForm;
             f->HistoryTable->open();
             return static_cast<QDialog*>(f);
         }},
    };
    for (const Store& s : stores) {
        SCOPED_TRACE(s.table);
        const QString table = QString::fromLatin1(s.table);
        for (const QString& name : {QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Гамма")}) {
            const bool other = name == u"Гамма";
            bool written = true;
            if (table == u"history") written = other || db::exec(history, {name});
            else if (s.code)
                written = db::exec(QStringLiteral("INSERT INTO %1 (%2, Name, R) VALUES (?, ?, 1)").arg(table, QLatin1String(s.code)),
                                   {other ? (table == u"hist1" ? 4 : 1) : (table == u"hist1" ? 3 : 2), name});
            else if (!other)
                written = db::exec(QStringLiteral("INSERT INTO %1 (Name, R) VALUES (?, 1)").arg(table), {name});
            ASSERT_TRUE(written) << name.toStdString();
        }
        std::unique_ptr<QDialog> dialog(s.open());
        dialog->show();
        DbGrid* grid = dialog->findChild<DbGrid*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(grid);
        DbTable* t = grid->table();
        t->refresh();
        ASSERT_TRUE(t->locate(QStringLiteral("Name"), QStringLiteral("Бета")));
        DbTableModel* model = grid->tableModel();
        const QModelIndex name = model->index(t->currentDisplayRow(), model->columnOfField(t->fieldIndex(QStringLiteral("Name"))));
        DbNavigator* nav = dialog->findChild<DbNavigator*>();
        ASSERT_TRUE(nav);
        const auto alphas = [&] {
            return nameWalkHolders(table, QStringLiteral("Name"), QStringLiteral("Альфа"));
        };
        for (const QString& typed : retyped(QStringLiteral("Альфа"))) {
            expectRefused(std::string(s.table) + " rename to [" + typed.toStdString() + ']', QStringLiteral("Альфа"), alphas, [&] {
                ASSERT_TRUE(model->setData(name, typed));
                nav->button(DbNavigator::Post)->click();
            });
            t->cancel();
        }
        if (s.code) {
            // A name another form's calculation holds is this form's to take.
            msg::Recorder boxes;
            ASSERT_TRUE(model->setData(name, QStringLiteral("гамма")));
            nav->button(DbNavigator::Post)->click();
            EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = 'гамма'").arg(table)).toInt(), 1);
        }
        t->cancel();
        {
            // A new name typed with spaces at its ends is stored without them.
            msg::Recorder boxes;
            ASSERT_TRUE(model->setData(name, QStringLiteral(" Дельта  ")));
            nav->button(DbNavigator::Post)->click();
            EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(nameWalkExact(table, QStringLiteral("Name"), QStringLiteral("Дельта")), 1) << "stored with its spaces";
        }
        dialog->hide();
    }
    std::printf("load lists: %d refused of %d tried\n", counts.refused, counts.tried);
}

// "Создать..." and "Редактировать..." of both constructors: a name another project holds is refused,
// the project's own name in another letter case is taken.
TEST_F(NameOnceWalk, AProjectIsNotCreatedOrRenamedUnderANameAnotherHolds)
{
    const auto walkConstructor = [this](auto form, zu::ProjectStore& store, const QString& table) {
        SCOPED_TRACE(table.toStdString());
        form->show();
        const std::vector<zu::ProjectSettings> projects = store.projects();
        ASSERT_GE(projects.size(), 2u);
        const qint64 second = projects[1].kod;
        const auto named = [&] { return nameWalkHolders(table, QStringLiteral("Name"), QStringLiteral("проект 1")); };
        // The dialog answered with `name`; the check's verdict as the user meets it.
        const auto answer = [&form](const QString& name) {
            form->runDialog = [name](QDialog* d) {
                auto* p = qobject_cast<zu::TProjForm*>(d);
                if (!p) return false;
                p->EditName->setText(name);
                p->setResult(QDialog::Rejected);
                p->accept();
                return p->result() == QDialog::Accepted;
            };
        };
        for (const QString& typed : retyped(QStringLiteral("проект 1"))) {
            answer(typed);
            expectRefused("Создать... [" + typed.toStdString() + ']', QStringLiteral("проект 1"), named,
                          [&] { form->menuItem(QStringLiteral("mnCreateProj"))->trigger(); });
        }
        EXPECT_EQ(store.projectCount(), int(projects.size()));
        form->runDialog = [second](QDialog* d) {
            auto* list = qobject_cast<zu::TOpenForm*>(d);
            for (int row = 0; list && row < list->DBGrid1->rowCount(); ++row) {
                list->DBGrid1->setCurrentCell(row, 0);
                if (list->chosen() == second) return true;
            }
            return false;
        };
        form->menuItem(QStringLiteral("mnOpenProj"))->trigger();
        ASSERT_TRUE(form->openProject() && form->openProject()->kod == second);
        for (const QString& typed : retyped(QStringLiteral("проект 1"))) {
            answer(typed);
            expectRefused("Редактировать... [" + typed.toStdString() + ']', QStringLiteral("проект 1"), named,
                          [&] { form->menuItem(QStringLiteral("mnEditProj"))->trigger(); });
        }
        EXPECT_EQ(store.project(second)->name, QStringLiteral("Проект 2"));
        {
            // A project of its name written behind its back (a database from before names stood
            // once): the project keeps its own name in another letter case all the same.
            ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO %1 (Name) VALUES (?)").arg(table), {QStringLiteral("проект 2")}));
            msg::Recorder boxes;
            answer(QStringLiteral("ПРОЕКТ 2"));
            form->menuItem(QStringLiteral("mnEditProj"))->trigger();
            EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(store.project(second)->name, QStringLiteral("ПРОЕКТ 2")) << "its own name in another case refused";
        }
        {
            // A new project named with spaces at its ends is stored without them.
            msg::Recorder boxes;
            answer(QStringLiteral(" Проект 3  "));
            form->menuItem(QStringLiteral("mnCreateProj"))->trigger();
            EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(nameWalkExact(table, QStringLiteral("Name"), QStringLiteral("Проект 3")), 1) << "stored with its spaces";
        }
        form->hide();
    };
    zu::ProjectSettings p;
    for (const QString& name : {QStringLiteral("проект 1"), QStringLiteral("Проект 2")}) {
        p.name = name;
        ASSERT_TRUE(zu::ProjectStore().createProject(p));
        ASSERT_TRUE(kont::KontStore().createProject(p, {kont::DeviceType::Contour, false}));
    }
    zu::ProjectStore grid;
    kont::KontStore standard;
    {
        auto form = std::make_unique<zu::TCreateZUF>();
        walkConstructor(form.get(), grid, QStringLiteral("project"));
    }
    {
        auto form = std::make_unique<kont::TCreateKontF>();
        walkConstructor(form.get(), standard, QStringLiteral("proj_kont"));
    }
    std::printf("projects: %d refused of %d tried\n", counts.refused, counts.tried);
}

// Two records of one name written before names stood once: each line of a list offering them
// gives its own record.
class TwoOfOneName : public walk::FormsData {
protected:
    // The items of `list` that read `name`, each chosen as the user chooses it, and `shown` read.
    static QStringList eachOf(QComboBox* list, const QString& name, const std::function<QString()>& shown)
    {
        QStringList seen;
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i) != name) continue;
            list->setCurrentIndex(i);
            emit list->activated(i);
            seen << shown();
        }
        return seen;
    }
};

TEST_F(TwoOfOneName, EachSoilOfOneNameGivesItsOwnRange)
{
    const QString name = db::scalar(QStringLiteral("SELECT Grunt FROM P_udel WHERE Vkl <> 0 ORDER BY rowid LIMIT 1")).toString();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault, GruntColor, Vkl) "
                                        "VALUES (?, 10, 5000, 250, 0, 1)"),
                         {name}));
    const QString first = QStringLiteral("(%1 - %2)").arg(
        num::general(db::scalar(QStringLiteral("SELECT PMin FROM P_udel WHERE Grunt = ? ORDER BY rowid"), {name}).toDouble()),
        num::general(db::scalar(QStringLiteral("SELECT PMax FROM P_udel WHERE Grunt = ? ORDER BY rowid"), {name}).toDouble()));
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(app::registeredForms().front()));
    ASSERT_TRUE(form);
    formactivation::windowActivated(form);
    auto* soil = form->findChild<TSoilFrame*>();
    ASSERT_TRUE(soil);
    EXPECT_EQ(eachOf(soil->ComboGrunt, name, [soil] { return soil->lblRMinMax->text() + u' ' + soil->EditRo0->text(); }),
              (QStringList{first + u' ' + num::general(db::scalar(QStringLiteral("SELECT PDefault FROM P_udel WHERE Grunt = ? "
                                                                                   "ORDER BY rowid"),
                                                                    {name})
                                                          .toDouble()),
                           QStringLiteral("(10 - 5000) 250")}))
        << "the calculation form's soil list";

    TUpr_dopF* touch = TUpr_dopF::instance();
    touch->chkPodsupka->setChecked(true);
    touch->chkPodsupkaClick();
    const QStringList fills = eachOf(touch->cmbTipPodsupka, name, [touch] { return touch->lblRMinMax->text(); });
    EXPECT_EQ(fills, (QStringList{first, QStringLiteral("(10 - 5000)")})) << "the touch-voltage fill list";
    form->close();
}

TEST_F(TwoOfOneName, EachRegionOfOneNameGivesItsOwnCoefficient)
{
    const QString name = db::scalar(QStringLiteral("SELECT Raion FROM raion ORDER BY rowid LIMIT 1")).toString();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO raion (Raion, V3p, V3s, V3m, V5p, V5s, V5m, G10p, G10s, G10m, "
                                        "G50p, G50s, G50m) VALUES (?, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, "
                                        "7.5, 7.5)"),
                         {name}));
    TPoprForm* popr = PoprForm();
    popr->rdgKrit->setItemIndex(0);  // by climatic region, whatever an earlier case left
    popr->rdgKritClick();
    popr->show();
    const QStringList k = eachOf(popr->ComboRaion, name, [popr] { return popr->EditPKV->text(); });
    ASSERT_EQ(k.size(), 2);
    EXPECT_NE(k[0], QStringLiteral("7,5"));
    EXPECT_EQ(k[1], QStringLiteral("7,5")) << "the second region of the name gave the first one's coefficient";
    popr->hide();
}

TEST_F(TwoOfOneName, EachGroundedObjectOfOneNameGivesItsOwnNorm)
{
    const qint64 source = *norms::CurrentSource();
    const QString name = db::scalar(QStringLiteral("SELECT Name FROM op_VL0 WHERE Kod0 = ? ORDER BY Kod"), {source}).toString();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO op_VL0 (Kod0, Name) VALUES (?, ?)"), {source, name}));
    const qint64 copy = db::scalar(QStringLiteral("SELECT MAX(Kod) FROM op_VL0")).toLongLong();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO op_VL1 (Kod0, Pmin, R, Prim) VALUES (?, 0, 77, '')"), {copy}));
    TRForm* norms = TRForm::instance();
    norms->Prepare({norms::InstallationTypes().at(norms::OpVL), name, {}, {}, {}, QStringLiteral("100"), {}});
    norms->show();
    const QStringList rdop = eachOf(norms->cmbObj, name, [norms] {
        norms->Button1Click();
        return norms->EditRdop_->text();
    });
    ASSERT_EQ(rdop.size(), 2);
    EXPECT_NE(rdop[0], QStringLiteral("77"));
    EXPECT_EQ(rdop[1], QStringLiteral("77")) << "the second object of the name gave the first one's norm";
    norms->hide();
}

TEST_F(TwoOfOneName, EachCoatingOfOneNameGivesItsOwnVariants)
{
    const QString name = db::scalar(QStringLiteral("SELECT Vid FROM pokrutie0 ORDER BY Kod LIMIT 1")).toString();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO pokrutie0 (Vid) VALUES (?)"), {name}));
    const qint64 copy = db::scalar(QStringLiteral("SELECT MAX(Kod) FROM pokrutie0")).toLongLong();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO pokrutie1 (Kod0, Tol, Var, Ri, Sreda) VALUES (?, 9.75, 1, 1, "
                                        "'слабоагрессивная')"),
                         {copy}));
    DataModule2->tblPokrutie0->refresh();
    auto* form = app::openFormByListText(app::calcFormByClass(QStringLiteral("TGBFundFm"))->listText());
    ASSERT_TRUE(form);
    formactivation::windowActivated(form);
    auto* kinds = form->findChild<QComboBox*>(QStringLiteral("cmbVid"));
    auto* thickness = form->findChild<QComboBox*>(QStringLiteral("cmbTol"));
    ASSERT_TRUE(kinds && thickness);
    const QStringList tol = eachOf(kinds, name, [thickness] {
        QStringList items;
        for (int i = 0; i < thickness->count(); ++i) items << thickness->itemText(i);
        return items.join(u';');
    });
    ASSERT_EQ(tol.size(), 2);
    EXPECT_NE(tol[0], QStringLiteral("9,75"));
    EXPECT_EQ(tol[1], QStringLiteral("9,75")) << "the second coating of the name gave the first one's variants";
    form->close();
}

// The settings' norm sources: the source chosen of two of one name is the one the norms use.
TEST_F(TwoOfOneName, TheNormSourceChosenIsTheOneTheNormsUse)
{
    const QString name = db::scalar(QStringLiteral("SELECT VarName FROM sRdopVar ORDER BY Kod LIMIT 1")).toString();
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO sRdopVar (VarName) VALUES (?)"), {name}));
    const qint64 copy = db::scalar(QStringLiteral("SELECT MAX(Kod) FROM sRdopVar")).toLongLong();
    DataModule1->tblRdopVar->refresh();
    TParPrFrm* settings = dlg::ensure(ParPrFrm);
    settings->show();
    int second = -1;
    for (int i = 0; i < settings->cmbSourceRdop->count(); ++i)
        if (settings->cmbSourceRdop->itemText(i) == name) second = i;
    ASSERT_GT(second, 0);
    settings->cmbSourceRdop->setCurrentIndex(second);
    msg::Recorder boxes;
    EXPECT_TRUE(settings->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(norms::CurrentSource().value_or(0), copy) << "the norms follow the first source of the name";
    settings->hide();
}

}  // namespace
