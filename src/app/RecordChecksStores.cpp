/*
 * Guards inserting, editing, deleting and storing in master and detail tables, and replaces or
 * removes detail rows as a unit. A handler returns true to let the operation go on and the result
 * of refuse to stop it, typically after asking whether the master is being edited or whether
 * detail rows exist. Detail rows are found by a Kod0 equal to the Kod of their master. A handler
 * may be attached to another event than its name says, so the binding functions show what really
 * guards a table.
 */
#include "RecordChecksStores.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "RecordChecks.h"
#include "RecordChecksCommon.h"
#include "RecordChecksNames.h"

#include <QApplication>
#include <QSqlError>
#include <QWidget>
#include <functional>

namespace recordchecks {

namespace {

// The function-local static is created on first use, so it exists whichever caller comes first. It
// is returned by reference because the setter assigns through it.
std::function<bool()>& primTemplateCheck()
{
    static std::function<bool()> check;
    return check;
}

QString finishMasterMessage() { return QStringLiteral("Завершите работу с главной таблицей."); }

QString manualHistoryMessage()
{
    return QStringLiteral("Ошибка. Добавление набора параметров заземляющего устройства в ручном режиме запрещено.");
}

// The detail rows of a record the cursor deletes, in the delete's own transaction: a failure
// keeps both.
bool deleteDetailRows(DbTable& master, std::initializer_list<const char*> details, QString* error)
{
    // The key comes from the current record, so the cursor must still stand on the row being
    // deleted.
    const QVariant kod = master.value(QStringLiteral("Kod"));
    for (const char* d : details) {
        // A table name cannot be a bound parameter, so it goes quoted into the text, while the key
        // is bound.
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE Kod0 = ?").arg(db::quoted(QString::fromLatin1(d)));
        // Stops at the first failure. Rows of the tables before it are already deleted by then,
        // and only a rollback by the caller brings them back.
        if (!db::exec(sql, {kod}, error)) return false;
    }
    return true;
}

}  // namespace

// Kept as a dynamic property of the table. Reading it before it was set gives an empty string, the
// same answer editingForm has for a null table.
void setEditingForm(DbTable* table, const QString& formClass)
{
    if (table) table->setProperty("editingForm", formClass);
}

QString editingForm(const DbTable* table) { return table ? table->property("editingForm").toString() : QString(); }

// An empty function switches the check off, since tblPrimBeforePost tests it before calling.
void setPrimTemplateCheck(std::function<bool()> check) { primTemplateCheck() = std::move(check); }

// Swaps the detail rows for the given ones, or keeps the old ones: delete, append in the given
// order, commit, and roll back on any failure. An early false means that no row was deleted,
// because the table was closed or could not leave its current edit.
bool ReplaceDetailRows(DbTable* detail, const QVector<QVariantMap>& rows)
{
    if (!detail || !detail->isActive() || !detail->checkBrowseMode()) return false;
    db::Transaction transaction;
    bool ok = true;
    detail->first();
    // The count taken at the start limits the loop, so a delete that reports success but leaves
    // its row cannot run forever. first() is called once; after that each round deletes the row
    // under the cursor.
    for (int left = detail->recordCount(); ok && left > 0 && !detail->isEmpty(); --left) ok = detail->deleteRecord();
    // Rows can remain when the count has run out. Appending to them would mix old and new rows, so
    // that counts as a failure.
    ok = ok && detail->isEmpty();
    for (const QVariantMap& row : rows) {
        if (!ok) break;
        ok = detail->append();
        for (auto it = row.cbegin(); ok && it != row.cend(); ++it) ok = detail->setFieldValue(it.key(), it.value());
        ok = ok && detail->post();
        // Drops the half-filled row, so the table is out of its insert before the rollback and
        // refresh.
        if (!ok) detail->cancel();
    }
    if (ok && transaction.active()) ok = transaction.commit();
    if (!ok) {
        transaction.rollback();
        detail->refresh();  // the old rows again
    }
    return ok;
}

// Asks the database and not the detail tables themselves, so the answer does not depend on which
// rows they show at the moment. A table without a current row or without a Kod field counts as
// having none.
bool hasDetailRows(const DbTable& t)
{
    if (t.isEmpty() || t.fieldIndex(QStringLiteral("Kod")) < 0) return false;
    const QVariant kod = t.value(QStringLiteral("Kod"));
    for (const DbTable* d : t.details()) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kod0 = ?").arg(db::quoted(d->tableName()));
        if (db::scalar(sql, {kod}).toLongLong() > 0) return true;
    }
    return false;
}

// Only top-level windows are searched, by object name; a hidden window of that name does not
// count.
bool dialogVisible(const char* objectName)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName) && w->isVisible()) return true;
    return false;
}

bool TableKorGrunt1BeforeInsert(DbTable& t) { return masterEditing(t) ? refuse(finishMasterMessage()) : true; }
bool TableKorGrunt1BeforeEdit(DbTable& t) { return masterEditing(t) ? refuse(finishMasterMessage()) : true; }
bool tblPokrutie1BeforeEdit(DbTable& t) { return masterEditing(t) ? refuse(finishMasterMessage()) : true; }

// Stricter than the guard of its neighbours: rows below this one block its editing, not only its
// deletion.
bool TableKorGrunt3BeforeEdit(DbTable& t)
{
    if (masterEditing(t)) return refuse(finishMasterMessage());
    if (hasDetailRows(t))
        return refuse(QStringLiteral("До начала редактирования поля \"Конструкция заземлителя\" удалите все записи из "
                                     "подчиненной таблицы размеров заземлителя."));
    return true;
}

namespace {
// True means the delete may go on, so callers return this result directly.
bool refuseWithDetails(const DbTable& t)
{
    if (!hasDetailRows(t)) return true;
    return refuse(QStringLiteral("Удаление записи таблицы невозможно, так как она имеет связанные с ней записи в "
                                 "подчиненных таблицах."));
}
}  // namespace

bool TableKorGrunt1BeforeDelete(DbTable& t)
{
    if (masterEditing(t)) return refuse(finishMasterMessage());
    return refuseWithDetails(t);
}

bool tblPokrutie0BeforeDelete(DbTable& t) { return refuseWithDetails(t); }

// Bound to insert, edit and delete of tblPrim1, as all three wait for the same thing.
bool tblPrim1BeforeInsert(DbTable& t)
{
    if (!masterEditing(t)) return true;
    return refuse(QStringLiteral("Перед выполнением операции завершите работу с таблицей \"Расчеты\", сохранив или "
                                 "отменив в ней изменения (кнопка \"V\" или кнопка \"Х\")."));
}

bool tblPrim1BeforePost(DbTable& t)
{
    // A row without its book would cite an empty line in every list of the method's literature.
    if (blank(t, QStringLiteral("BookName")))
        return refuse(t, QStringLiteral("Ошибка. Заполнение поля \"Наименование литературы\" обязательно."));
    return referenceNameStandsOnce(t);
}

// primTemplateCheck() yields the stored function, whose truth tells whether one is set; the second
// pair of parentheses runs it. With none set, only the name is tested.
bool tblPrimBeforePost(DbTable& t)
{
    // The template check shows its own message; a failure vetoes silently.
    if (primTemplateCheck() && !primTemplateCheck()()) return false;
    return referenceNameStandsOnce(t);
}

// Refuses whatever the state. Together with the delete handler below it keeps the set of rows
// fixed, leaving only their values to be edited.
bool TableSParPod1BeforeInsert(DbTable&)
{
    return refuse(QStringLiteral("Добавление параметров подбора в таблицу запрещено."));
}

bool TableSParPod1BeforeDelete(DbTable&)
{
    return refuse(QStringLiteral("Удаление параметров подбора из таблицы запрещено."));
}

// The insert is refused only while the named dialog is on screen; with it closed or hidden the row
// is accepted.
bool TableHist1BeforeInsert(DbTable&) { return dialogVisible("HistFrm1") ? refuse(manualHistoryMessage()) : true; }
bool TableHistMK0BeforeInsert(DbTable&) { return dialogVisible("HistFrmMK") ? refuse(manualHistoryMessage()) : true; }

bool TableHistMK0DeleteDetails(DbTable& t, QString* error) { return deleteDetailRows(t, {"histmk1"}, error); }
bool tblDGlubNap0DeleteDetails(DbTable& t, QString* error) { return deleteDetailRows(t, {"DGlubNap1", "DGlubNap2"}, error); }

void bindStoreChecks(TDataModule1* m)
{
    const QList<DbTable*> norms = {m->tblAfter1_ezn, m->tblAfter1_in, m->tblBefaf1_in, m->tblBefore1_zn,
                                   m->tblP_bef1_zn,  m->tblBef1_in,   m->tblOp_VL0,    m->tblOp_VL1};
    for (DbTable* t : {m->TableKorGrunt1, m->TableKorGrunt2, m->TableKorGrunt3, m->TableKorGrunt4})
        t->setBeforeInsert(TableKorGrunt1BeforeInsert);
    // One handler serves both events, because its answer depends only on whether the master is
    // being edited.
    for (DbTable* t : norms) {
        t->setBeforeInsert(TableKorGrunt1BeforeInsert);
        t->setBeforeEdit(TableKorGrunt1BeforeInsert);
    }
    // TableKorGrunt3 is left out because the next statement gives it its own handler, which makes
    // the same test of the master and adds one on detail rows.
    for (DbTable* t : {m->TableKorGrunt1, m->TableKorGrunt2, m->TableKorGrunt4}) t->setBeforeEdit(TableKorGrunt1BeforeEdit);
    m->TableKorGrunt3->setBeforeEdit(TableKorGrunt3BeforeEdit);
    for (DbTable* t : {m->TableKorGrunt0, m->TableKorGrunt1, m->TableKorGrunt2, m->TableKorGrunt3, m->tblRdopVar,
                       m->tblOp_VL0})
        t->setBeforeDelete(TableKorGrunt1BeforeDelete);

    for (DbTable* t : {m->TableSParPod1, m->TableIParPod1, m->TableRParPod1}) {
        t->setBeforeInsert(TableSParPod1BeforeInsert);
        t->setBeforeDelete(TableSParPod1BeforeDelete);
    }
    m->tblPrim1->setBeforeInsert(tblPrim1BeforeInsert);
    m->tblPrim1->setBeforeEdit(tblPrim1BeforeInsert);
    m->tblPrim1->setBeforeDelete(tblPrim1BeforeInsert);
    m->tblPrim1->setBeforePost(tblPrim1BeforePost);
    m->tblPrim->setBeforePost(tblPrimBeforePost);

    m->TableHist1->setBeforeInsert(TableHist1BeforeInsert);
    for (DbTable* t : {m->TableHist1, m->tblDGlubNap0, m->TableHistMK0}) t->setBeforePost(calculationNameStandsOnce);
    m->TableHistMK0->setBeforeInsert(TableHistMK0BeforeInsert);
    // Deletion here takes the detail rows along, whereas the tables bound to
    // TableKorGrunt1BeforeDelete refuse it while such rows exist.
    m->TableHistMK0->setDeleteDetails(TableHistMK0DeleteDetails);
    m->tblDGlubNap0->setDeleteDetails(tblDGlubNap0DeleteDetails);
}

void bindStoreChecks(TDataModule2* m)
{
    // Insert and edit wait for the master here too, and a master row cannot be deleted while it
    // has detail rows.
    m->tblPokrutie1->setBeforeInsert(tblPokrutie1BeforeEdit);
    m->tblPokrutie1->setBeforeEdit(tblPokrutie1BeforeEdit);
    m->tblPokrutie0->setBeforeDelete(tblPokrutie0BeforeDelete);
}

}  // namespace recordchecks
