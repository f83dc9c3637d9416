// Every table of every window is left as the user leaves it: a value typed into a cell of a
// table is stored when Tab leaves the table, and when the window closes (Escape in a form or a
// dialog, the close of another window), with no message and no record left in edit; Return in a
// cell's editor ends the edit there (no calculation, no default button). The walk
// types into each table the text its cell shows, so the data stays as shipped; it counts the
// tables, and names those that take nothing.
#include "AllForms.h"
#include "CalcForm.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "FormData.h"
#include "FormsWalkFixture.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "Messages.h"
#include "ShellWindows.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <gtest/gtest.h>

namespace tableeditwalk {

bool editPending(const DbTable* t) { return t && (t->state() == DbState::Edit || t->state() == DbState::Insert); }

QString gridName(const DbGrid* g) { return g->window()->objectName() + u'.' + g->objectName(); }

// The page of every tab widget around `w` made current: the table in view, as the user brings it.
void showPages(QWidget* w)
{
    for (QWidget* p = w; !p->isWindow(); p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) pages->setCurrentWidget(p);
}

// The shown grids of `window` over an open table with rows (a grid its window hides is no table
// of the window as it stands).
QList<DbGrid*> gridsOf(QWidget* window)
{
    QList<DbGrid*> grids;
    for (DbGrid* g : window->findChildren<DbGrid*>()) {
        if (g->window() != window || !g->table() || !g->table()->isActive() || !g->model() || g->model()->rowCount() == 0)
            continue;
        showPages(g);
        if (g->isVisible() && g->isEnabled()) grids << g;
    }
    return grids;
}

// `text` typed key by key (a letter outside ASCII as the keyboard gives it, with its text).
void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) QTest::keyClick(w, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A cell of the current row typed into with the text it shows: its editor opened by F2 (a line,
// not a list of fixed choices), the text typed and the editor returned; where every cell offers
// a list, the shown choice made again (what picking it does) and the grid returned; none for a
// table that takes nothing (read only, or a record its own rule keeps as it is).
QWidget* typeShownText(DbGrid* g)
{
    QAbstractItemModel* m = g->model();
    const int row = std::max(0, g->currentIndex().row());
    QModelIndex listed;
    for (int visual = 0; visual < m->columnCount(); ++visual) {
        const int column = g->horizontalHeader()->logicalIndex(visual);
        const QModelIndex index = m->index(row, column);
        if (g->isColumnHidden(column) || !(m->flags(index) & Qt::ItemIsEditable)) continue;
        g->setCurrentIndex(index);
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* focus = QApplication::focusWidget();
        if (auto* editor = qobject_cast<QLineEdit*>(focus); editor && g->isAncestorOf(editor)) {
            editor->selectAll();
            typeKeys(editor, index.data(Qt::EditRole).toString());
            return editor;
        }
        if (focus && focus != g && g->isAncestorOf(focus)) QTest::keyClick(focus, Qt::Key_Escape);  // a list: closed
        if (!listed.isValid()) listed = index;
    }
    if (!listed.isValid()) return nullptr;
    g->setCurrentIndex(listed);
    return m->setData(listed, listed.data(Qt::EditRole)) ? g : nullptr;  // a record whose own rule keeps it
}

struct Counts {
    int left = 0;      // tables whose record was stored when Tab left them
    int closed = 0;    // windows whose record was stored when they closed
    QStringList untyped;  // tables with rows that take nothing
};

// What went wrong after the user left `g`, or nothing.
QString leftBehind(const DbGrid* g, const msg::Recorder& boxes)
{
    QStringList wrong;
    if (editPending(g->table())) wrong << QStringLiteral("the record stays in edit");
    if (!boxes.boxes().empty()) wrong << QStringLiteral("a message: ") + boxes.texts().join(u'|');
    return wrong.join(QStringLiteral("; "));
}

// Every table of `window` typed into and left by Tab; then one typed into again, kept by Return,
// and the window closed as the user closes it.
void walkTables(QWidget* window, msg::Recorder& boxes, Counts& counts)
{
    SCOPED_TRACE((window->objectName() + u' ' + window->windowTitle()).toStdString());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    formactivation::windowActivated(window);
    QApplication::processEvents();
    boxes.clear();
    DbGrid* typed = nullptr;
    for (DbGrid* g : gridsOf(window)) {
        showPages(g);
        g->setFocus(Qt::TabFocusReason);
        QWidget* editor = typeShownText(g);
        if (!editor) {
            counts.untyped << gridName(g);
            boxes.clear();  // the rule that keeps the record said so
            continue;
        }
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        const QString wrong = leftBehind(g, boxes);
        EXPECT_EQ(wrong, QString()) << "Tab from " << gridName(g).toStdString();
        EXPECT_FALSE(QApplication::focusWidget() && g->isAncestorOf(QApplication::focusWidget()))
            << "the focus stays in " << gridName(g).toStdString();
        if (wrong.isEmpty()) ++counts.left;
        if (editPending(g->table())) g->table()->cancel();
        boxes.clear();
        if (!typed) typed = g;
    }
    if (!typed) return;
    showPages(typed);
    typed->setFocus(Qt::TabFocusReason);
    QWidget* editor = typeShownText(typed);
    ASSERT_TRUE(editor);
    if (editor != typed) {
        // Return ends the cell's edit and nothing else: no calculation, no default button.
        auto* form = qobject_cast<TCalcForm*>(window);
        if (form && form->resultField()) form->resultField()->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts().join(u'|'), QString()) << "Return in a cell of " << gridName(typed).toStdString();
        EXPECT_TRUE(!form || !form->resultField() || form->resultField()->text().isEmpty())
            << "Return in a cell of " << gridName(typed).toStdString() << " calculated";
        EXPECT_TRUE(window->isVisible() && QApplication::focusWidget() == typed)
            << "Return in a cell of " << gridName(typed).toStdString() << " left the table";
        boxes.clear();
    }
    if (qobject_cast<QDialog*>(window) || qobject_cast<TCalcForm*>(window)) QTest::keyClick(typed, Qt::Key_Escape);
    else window->close();
    QApplication::processEvents();
    const QString wrong = leftBehind(typed, boxes);
    EXPECT_EQ(wrong, QString()) << "closing with " << gridName(typed).toStdString();
    EXPECT_FALSE(window->isVisible()) << "not closed";
    if (wrong.isEmpty() && !window->isVisible()) ++counts.closed;
    if (editPending(typed->table())) typed->table()->cancel();
    boxes.clear();
}

void report(const char* what, const Counts& c)
{
    std::cout << "[ tables   ] " << what << ": " << c.left << " tables stored when Tab left them, " << c.closed
              << " windows stored on closing; nothing typed in " << c.untyped.join(QStringLiteral(", ")).toStdString()
              << std::endl;
}

}  // namespace tableeditwalk

namespace {

class TableEditWalk : public walk::FormsData {
protected:
    msg::Recorder boxes;
    tableeditwalk::Counts counts;
};

TEST_F(TableEditWalk, EveryFormsTables)
{
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        tableeditwalk::walkTables(form, boxes, counts);
        form->close();
    }
    tableeditwalk::report("forms", counts);
    EXPECT_GT(counts.left, 0);
}

TEST_F(TableEditWalk, EveryShellWindowsTables)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) {
        tableeditwalk::walkTables(window, boxes, counts);
        window->hide();
    });
    walk::eachConstructor([this](QWidget* window) {
        tableeditwalk::walkTables(window, boxes, counts);
        window->hide();
    });
    tableeditwalk::report("shell windows and constructors", counts);
    EXPECT_GT(counts.left, 0);
}

}  // namespace
