/*
 * Refreshes the tables behind a window's data controls when the program shows it. An event filter
 * on the window calls reloadTables, which gathers the tables, climbs to their masters and
 * refreshes those.
 */
#include "ReloadOnShow.h"

#include "DbGrid.h"
#include "DbMemo.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"

#include <QEvent>
#include <QList>
#include <QWidget>

namespace dlg {

namespace {

class TableReloader : public QObject {
public:
    explicit TableReloader(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) reloadTables(window_);
        // The event is only observed; the window still has to handle it.
        return false;
    }

private:
    QWidget* window_;
};

void addShownTable(QList<DbTable*>& tables, DbTable* t)
{
    if (t && !tables.contains(t)) tables << t;
}

}  // namespace

void reloadTablesOnShow(QWidget* window)
{
    // The window owns the filter, so both are destroyed together.
    if (window) window->installEventFilter(new TableReloader(window));
}

void reloadTables(QWidget* window)
{
    QList<DbTable*> tables;
    for (DbGrid* g : window->findChildren<DbGrid*>()) addShownTable(tables, g->table());
    for (DbNavigator* n : window->findChildren<DbNavigator*>()) addShownTable(tables, n->table());
    for (DbFieldEdit* e : window->findChildren<DbFieldEdit*>()) addShownTable(tables, e->table());
    for (TDBMemo* m : window->findChildren<TDBMemo*>()) addShownTable(tables, m->table());
    QList<DbTable*> heads;
    for (DbTable* t : std::as_const(tables)) {
        // This pass finishes before any refresh starts, so one open edit leaves all the tables
        // untouched, not just its own.
        if (t->state() == DbState::Edit || t->state() == DbState::Insert) return;
        DbTable* head = t;
        while (head->master()) head = head->master();
        addShownTable(heads, head);
    }
    for (DbTable* head : std::as_const(heads))
        if (head->isActive() && head->state() == DbState::Browse) head->refresh();
}

}  // namespace dlg
