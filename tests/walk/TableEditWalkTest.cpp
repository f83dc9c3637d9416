// Every table of every window keeps a typed value as an edit until the user saves it: a value
// typed into a cell and left by Tab stays in edit, nothing stored, with the navigator's ✔ and ✖
// offered; ✖ gives the stored values back, and ✔ (or Return on a table without a navigator)
// stores the row. A window closed (Escape in a form or a dialog, the close of another window)
// stores what was typed, with no message and no record left in edit; Return in a cell's editor
// ends the edit there (no calculation, no default button). The walk types into each table the
// text its cell shows with a digit after it, and saves the text the cell showed, so the data
// stays as shipped; it counts the tables, and names those that take nothing.
#include "AllForms.h"
#include "CalcForm.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTableModel.h"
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
#include <QToolButton>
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

// A cell of the current row typed into with the text it shows and `more` after it: its editor
// opened by F2 (a line, not a list of fixed choices), the text typed and the editor returned;
// where every cell offers a list, the shown choice made again (what picking it does) and the
// grid returned; none for a table that takes nothing (read only, or a record its own rule keeps
// as it is). `column` and `shown` receive the cell's column and the text it showed.
QWidget* typeShownText(DbGrid* g, const QString& more = {}, int* column = nullptr, QString* shown = nullptr)
{
    QAbstractItemModel* m = g->model();
    const int row = std::max(0, g->currentIndex().row());
    QModelIndex listed;
    for (int visual = 0; visual < m->columnCount(); ++visual) {
        const int c = g->horizontalHeader()->logicalIndex(visual);
        const QModelIndex index = m->index(row, c);
        if (g->isColumnHidden(c) || !(m->flags(index) & Qt::ItemIsEditable)) continue;
        g->setCurrentIndex(index);
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* focus = QApplication::focusWidget();
        if (auto* editor = qobject_cast<QLineEdit*>(focus); editor && g->isAncestorOf(editor)) {
            editor->selectAll();
            if (column) *column = c;
            if (shown) *shown = index.data(Qt::EditRole).toString();
            typeKeys(editor, index.data(Qt::EditRole).toString() + more);
            return editor;
        }
        if (focus && focus != g && g->isAncestorOf(focus)) QTest::keyClick(focus, Qt::Key_Escape);  // a list: closed
        if (!listed.isValid()) listed = index;
    }
    if (!listed.isValid() || !more.isEmpty()) return nullptr;
    g->setCurrentIndex(listed);
    return m->setData(listed, listed.data(Qt::EditRole)) ? g : nullptr;  // a record whose own rule keeps it
}

// The navigator of `g`'s table in its window, or none.
DbNavigator* navigatorOf(DbGrid* g)
{
    for (DbNavigator* n : g->window()->findChildren<DbNavigator*>())
        if (n->table() == g->table() && n->isVisible()) return n;
    return nullptr;
}

struct Counts {
    int kept = 0;      // tables whose row stayed in edit when Tab left them, ✖ and ✔ doing their part
    int closed = 0;    // windows whose record was stored when they closed
    QStringList untyped;  // tables with rows that take nothing typed
};

// What went wrong after the user left `g`'s window, or nothing.
QString leftBehind(const DbGrid* g, const msg::Recorder& boxes)
{
    QStringList wrong;
    if (editPending(g->table())) wrong << QStringLiteral("the record stays in edit");
    if (!boxes.boxes().empty()) wrong << QStringLiteral("a message: ") + boxes.texts().join(u'|');
    return wrong.join(QStringLiteral("; "));
}

// Every table of `window` typed into and left by Tab: the row stays in edit, nothing stored, ✔
// and ✖ offered; ✖ gives the stored text back; typed into again, left, set back to the text it
// showed and saved by ✔, nothing is told. Then one typed into again, kept by Return, and the
// window closed as the user closes it.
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
        const std::string name = gridName(g).toStdString();
        showPages(g);
        g->setFocus(Qt::TabFocusReason);
        int column = -1;
        QString shown;
        QWidget* editor = typeShownText(g, QStringLiteral("1"), &column, &shown);
        if (!editor) {
            counts.untyped << gridName(g);
            boxes.clear();  // the rule that keeps the record said so
            if (editPending(g->table())) g->table()->cancel();
            continue;
        }
        DbTable* t = g->table();
        const int row = g->currentIndex().row();
        const QString was = t->storedValue(t->fieldName(g->tableModel()->fieldOfColumn(column))).toString();
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        DbNavigator* nav = navigatorOf(g);
        bool ok = t->state() == DbState::Edit && t->modified() && boxes.boxes().empty();
        EXPECT_TRUE(ok) << "Tab from " << name << ": state " << int(t->state()) << ", "
                        << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(t->storedValue(t->fieldName(g->tableModel()->fieldOfColumn(column))).toString(), was) << name;
        EXPECT_FALSE(QApplication::focusWidget() && g->isAncestorOf(QApplication::focusWidget())) << "the focus stays in " << name;
        if (nav) {
            EXPECT_TRUE(nav->button(DbNavigator::Post)->isEnabled() && nav->button(DbNavigator::Cancel)->isEnabled()) << name;
            QTest::mouseClick(nav->button(DbNavigator::Cancel), Qt::LeftButton);
        } else {
            t->cancel();
        }
        QApplication::processEvents();
        const QString back = g->model()->index(row, column).data(Qt::EditRole).toString();
        EXPECT_TRUE(!editPending(t) && back == shown) << "✖ in " << name << ": " << back.toStdString();
        ok = ok && !editPending(t) && back == shown;
        boxes.clear();

        // Typed again and left, then the value it held put back and the row saved.
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            line->selectAll();
            typeKeys(line, back + u'1');
            QTest::keyClick(line, Qt::Key_Tab);
        }
        const int field = g->tableModel()->fieldOfColumn(column);
        EXPECT_TRUE(t->modified()) << name;
        t->setFieldValue(field, t->storedValue(t->fieldName(field)));
        if (nav) QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
        else QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(!editPending(t) && boxes.boxes().empty()) << "✔ in " << name << ": " << boxes.texts().join(u'|').toStdString();
        ok = ok && !editPending(t) && boxes.boxes().empty();
        EXPECT_EQ(g->model()->index(row, column).data(Qt::EditRole).toString(), back) << name;
        if (ok) ++counts.kept;
        if (editPending(t)) t->cancel();
        boxes.clear();
        if (!typed) typed = g;
    }
    if (!typed) return;
    showPages(typed);
    typed->setFocus(Qt::TabFocusReason);
    int column = -1;
    QString shown;
    QWidget* editor = typeShownText(typed, QStringLiteral("1"), &column, &shown);
    ASSERT_TRUE(editor);
    {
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
        // The value it held put back: the row is changed, its values as stored.
        DbTable* t = typed->table();
        const int field = typed->tableModel()->fieldOfColumn(column);
        EXPECT_TRUE(t->modified()) << gridName(typed).toStdString();
        t->setFieldValue(field, t->storedValue(t->fieldName(field)));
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
    std::cout << "[ tables   ] " << what << ": " << c.kept << " tables kept the row in edit when Tab left them, " << c.closed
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
    EXPECT_GT(counts.kept, 0);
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
    EXPECT_GT(counts.kept, 0);
}

}  // namespace
