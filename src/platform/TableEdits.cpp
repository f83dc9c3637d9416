#include "TableEdits.h"

#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "Messages.h"
#include "ProgramEnd.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace tableedits {

namespace {

bool pending(const DbTable* t) { return t && (t->state() == DbState::Edit || t->state() == DbState::Insert); }

// The tables `window` shows in its grids and navigators (not those of the windows it owns).
QList<DbTable*> shownTables(const QWidget* window)
{
    QList<DbTable*> tables;
    const auto add = [&tables](DbTable* t) {
        if (t && !tables.contains(t)) tables << t;
    };
    for (DbGrid* g : window->findChildren<DbGrid*>())
        if (g->window() == window) add(g->table());
    for (DbNavigator* n : window->findChildren<DbNavigator*>())
        if (n->window() == window) add(n->table());
    return tables;
}

// The grid `w` is, or whose cell editor (or a part of one) `w` is.
DbGrid* gridAround(QWidget* w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* g = qobject_cast<DbGrid*>(w)) return g;
    return nullptr;
}

// The grid in front, on its page, its window active, with the focus.
void showGrid(DbGrid* g)
{
    for (QWidget* w = g; !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) pages->setCurrentWidget(w);
        else stack->setCurrentWidget(w);
    }
    QWidget* window = g->window();
    if (!window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
    QWidget* focus = QApplication::focusWidget();
    if (g->isVisible() && focus != g && !g->isAncestorOf(focus)) g->setFocus(Qt::OtherFocusReason);  // an open editor keeps it
}

// The grid of `window` that shows `t` (a shown one first), or none.
DbGrid* gridOf(QWidget* window, const DbTable* t)
{
    DbGrid* found = nullptr;
    for (DbGrid* g : window->findChildren<DbGrid*>())
        if (g->window() == window && g->table() == t && (!found || (g->isVisibleTo(window) && !found->isVisibleTo(window))))
            found = g;
    return found;
}

bool storing = false;  // a record is being stored: the boxes it brings move the focus

const char* const discardsProperty = "tableEditsDiscardOnClose";
bool discards(const QWidget* window) { return window->property(discardsProperty).toBool(); }

// What the tables of a window that discards hold in edit, dropped.
void dropWindowEdits(QWidget* window)
{
    for (DbTable* t : shownTables(window))
        if (pending(t)) t->cancel();
}

// The record posted (a modified one) or left (an unmodified one), through the record checks,
// with what an open cell editor holds.
bool store(DbTable* t)
{
    storing = true;
    const bool stored = t->checkBrowseMode();
    storing = false;
    return stored;
}

QString windowClosedWords(const QWidget* window) { return QStringLiteral("Окно «") + window->windowTitle() + QStringLiteral("» закрыто."); }

// The record of `t` stored; refused, cancelled with a message whose first words are `why`.
void storeOrCancel(DbTable* t, const QString& why)
{
    if (store(t) || !pending(t)) return;
    t->cancel();
    msg::warning(why + QStringLiteral(" Измененная запись таблицы не сохранена: изменения отменены."));
}

class TableEditRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (storing || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusOut:
            if (DbGrid* g = gridAround(w); g && !left_.contains(g)) left_ << g;
            break;
        case QEvent::FocusIn:
            if (w == QApplication::focusWidget() && !left_.isEmpty()) dropUntouched(w);
            break;
        case QEvent::KeyPress:
            // Tab between the cells of a record being typed, Return in its last one.
            if (DbGrid* g = gridAround(w); g && w == QApplication::focusWidget() && g->keyInRecord(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::Close:
            // The close button, a form's Escape and a dialog's accept, reject and Escape alike.
            if (w->isWindow() && !storeWindow(w)) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::Hide:
            if (w->isWindow() && !event->spontaneous()) closedWithEdits(w);
            break;
        default: break;
        }
        return false;
    }

private:
    // The grids the focus went out of, where the focus lands, `now` (in another field or window
    // of the program; not in a list a cell opened, nor in a box or a dialog above the table's
    // window: the focus comes back from there). A record changed there stays in edit, ✔ and ✖
    // offered, until the user saves it, cancels it or moves to another row; one the user only
    // passed into (nothing typed) is left as stored.
    void dropUntouched(QWidget* now)
    {
        if (now->window()->windowType() == Qt::Popup) return;
        const bool above = now->window()->isModal();
        const QList<QPointer<DbGrid>> grids = left_;
        for (const QPointer<DbGrid>& g : grids) {
            if (g && (g == now || g->isAncestorOf(now))) {
                left_.removeAll(g);
                continue;
            }
            if (g && above && now->window() != g->window()) continue;
            left_.removeAll(g);
            DbTable* t = g ? g->table() : nullptr;
            if (!pending(t) || t->modified()) continue;
            // What an open cell editor holds is the record's first: a text typed there is a change.
            if (!g->takeOpenEdit() || t->modified()) continue;
            t->cancel();
        }
    }

    // A window hidden by its own code cannot stay: once it is gone, what it left in edit is
    // stored or cancelled.
    void closedWithEdits(QWidget* window)
    {
        if (discards(window)) return dropWindowEdits(window);
        QList<QPointer<DbTable>> tables;
        for (DbTable* t : shownTables(window))
            if (pending(t)) tables << t;
        if (tables.isEmpty()) return;
        const QString why = windowClosedWords(window);
        QTimer::singleShot(0, this, [tables, why] {
            for (const QPointer<DbTable>& t : tables)
                if (pending(t)) storeOrCancel(t, why);
        });
    }

    QList<QPointer<DbGrid>> left_;
};

QPointer<TableEditRules> rules;

}  // namespace

void install()
{
    if (!qApp) return;
    if (!rules) {
        rules = new TableEditRules(qApp);
        // The program ends only once every row being typed is stored, or the user stays in its table.
        programend::add(rules, storeAll);
    }
    // Installed again it comes first: Tab in a record being typed goes to its next cell before
    // the rule of every window's Tab, which leaves a table, sees it.
    qApp->installEventFilter(rules);
}

void discardOnClose(QWidget* window) { window->setProperty(discardsProperty, true); }
bool discardsOnClose(const QWidget* window) { return discards(window); }

bool storeWindow(QWidget* window)
{
    if (discards(window)) {
        dropWindowEdits(window);
        return true;
    }
    for (DbTable* t : shownTables(window)) {
        if (!pending(t) || store(t)) continue;
        if (DbGrid* g = gridOf(window, t)) {
            showGrid(g);
        } else {
            window->raise();
            window->activateWindow();
        }
        return false;
    }
    return true;
}

bool storeAll()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !storeWindow(window)) return false;
    return true;
}

void storeOrCancelAll()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (discards(window)) dropWindowEdits(window);
    for (QWidget* window : QApplication::topLevelWidgets())
        for (DbTable* t : shownTables(window))
            if (pending(t)) storeOrCancel(t, QStringLiteral("Программа завершает работу."));
}

}  // namespace tableedits
