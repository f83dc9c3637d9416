// A row typed with the key of another row, in every table a window edits: the refusal names the
// key's fields by the grid's titles and the row it repeats, and the user is put in the key's
// first cell.
#include "CalcForm.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ShellWindows.h"

#include <QApplication>
#include <QSqlQuery>
#include <iostream>
#include <gtest/gtest.h>

namespace {

// The first column of the table's unique key (not its primary key), and the primary key's columns.
QString repeatedKeyFirst(const QString& table, QStringList& primary)
{
    // SQLite reports pk as 0 for a column outside the primary key and as its position from 1
    // inside it, so a compound key yields several names.
    QSqlQuery pk = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"), {table});
    while (pk.next()) primary << pk.value(0).toString();
    QSqlQuery list = db::query(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 AND origin <> 'pk'"), {table});
    // Only the first index listed is used; a table without one gives an empty name, which makes
    // the caller skip the grid.
    if (!list.next()) return {};
    // Ordering by seqno puts the key's leading column in the first row.
    QSqlQuery info = db::query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {list.value(0).toString()});
    return info.next() ? info.value(0).toString() : QString();
}

struct RepeatSeen {
    // Files of tables whose refusal was right, and full descriptions of the refusals that were
    // not.
    QStringList named, wrong;
};

// Appends a copy of each editable grid's current row, tries to post it and sorts the refusal into
// seen. The table is left without the added row, so the next grid starts clean.
void repeatKeys(QWidget* window, msg::Recorder& rec, RepeatSeen& seen)
{
    for (DbGrid* g : window->findChildren<DbGrid*>()) {
        DbTable* t = g->table();
        // findChildren searches the whole object tree, so grids belonging to another window are
        // dropped here.
        if (g->window() != window || !t || !t->isActive() || t->isEmpty() || !g->isEnabled() || g->tableModel()->readOnly())
            continue;
        QStringList primary;
        const QString first = repeatedKeyFirst(t->tableName(), primary);
        const int column = first.isEmpty() ? -1 : g->tableModel()->columnOfField(t->fieldIndex(first));
        // The user cannot be put in a hidden cell, so such a key is passed over.
        if (column < 0 || g->isColumnHidden(column)) continue;
        QVariantList row;
        // Taken before append, which makes the new row the current one.
        for (int i = 0; i < t->fieldCount(); ++i) row << t->value(i);
        rec.clear();
        if (!t->append()) continue;
        // Primary key fields keep what append gave them, so the clash falls on the other unique
        // key and not on the primary one.
        for (int i = 0; i < t->fieldCount(); ++i)
            if (!primary.contains(t->fieldName(i), Qt::CaseInsensitive)) t->setFieldValue(i, row[i]);
        // Starting from the last column shows that the refusal itself moved the cursor to the key.
        g->setCurrentIndex(g->model()->index(t->currentDisplayRow(), g->model()->columnCount() - 1));
        const bool posted = t->post();
        const QString said = rec.texts().value(0);
        const QString where = window->objectName() + u'.' + g->objectName() + QStringLiteral(" (") + t->fileName() + u')';
        // A row that posts, or is refused with another message, goes into neither list.
        if (!posted && said.startsWith(QStringLiteral("Нарушение уникального ключа"))) {
            const QString title = g->model()->headerData(column, Qt::Horizontal).toString().simplified();
            if (!said.contains(QStringLiteral("В таблице уже есть строка ") + title + QStringLiteral(" = ")))
                seen.wrong << where + QStringLiteral(": ") + said;
            else if (g->currentIndex().column() != column)
                seen.wrong << where + QStringLiteral(": the cursor in column %1, the key's first is %2").arg(g->currentIndex().column()).arg(column);
            else
                seen.named << t->fileName();
        }
        // A refused row is still being edited and must be dropped before moving on.
        if (t->state() != DbState::Browse) t->cancel();
        // An accepted copy is removed again, so later windows do not meet it.
        if (posted) t->deleteRecord();
    }
}

class RepeatedKeyWalk : public walk::FormsData {};

TEST_F(RepeatedKeyWalk, ARepeatedKeyIsNamedAndTheCursorStandsInItsFirstCell)
{
    msg::Recorder rec;
    RepeatSeen seen;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        QApplication::processEvents();
        repeatKeys(form, rec, seen);
        form->close();
    }
    walk::eachShellWindow({}, [&](QWidget* window) { repeatKeys(window, rec, seen); });
    // Several windows can edit the same table, so the count is taken over distinct files.
    seen.named.removeDuplicates();
    std::cout << "[ keys     ] " << seen.named.size() << " tables name a repeated key" << std::endl;
    // These three must turn up, otherwise a walk that tried no grid at all would pass.
    for (const char* file : {"Kivz.DB", "Kiluch1.DB", "HorSetVert.DB"})
        EXPECT_TRUE(seen.named.contains(QString::fromLatin1(file))) << file << ": " << seen.named.join(u' ').toStdString();
    EXPECT_TRUE(seen.wrong.isEmpty()) << seen.wrong.join(u'\n').toStdString();
}

}  // namespace
