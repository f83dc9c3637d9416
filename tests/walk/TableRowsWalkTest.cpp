// Every table a window edits through its navigator takes a new row as the user types it: "+",
// every cell typed, the last cell's editor left open, and the row saved at the first try by ✔,
// by Return, by the window's close and by its Отмена or Escape; the database holds it. For ✔ and
// Return the row is typed by the keys alone: after "+" the keys go to the row's first cell, Tab
// goes on to the next with no word between the cells and nothing typed reaching another table,
// and one Return in the last cell saves the row. Left with one required cell empty (passed by
// Tab), the row is refused by a message that names the cell and the user stays in it. No view is
// handed an editor it no longer holds. The walk re-enters a row the table ships with (removed
// behind the window's back first), so that every check and key of the table takes it.
#include "AllForms.h"
#include "CalcForm.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ShellWindows.h"
#include "TableEdits.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>

namespace tablerowswalk {

// The warnings of a view handed an editor that it no longer holds, as they come.
QStringList viewWarnings;
QtMessageHandler previousHandler = nullptr;

void recordViewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("QAbstractItemView::"))) viewWarnings << text;
    if (previousHandler) previousHandler(type, context, text);
}

bool pending(const DbTable* t) { return t && (t->state() == DbState::Edit || t->state() == DbState::Insert); }

// The page of every tab widget around `w` made current.
void bringPages(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) pages->setCurrentWidget(p);
            else stack->setCurrentWidget(p);
        }
}

// The shown grid of `window` over `t`.
DbGrid* gridOver(QWidget* window, const DbTable* t)
{
    for (DbGrid* g : window->findChildren<DbGrid*>())
        if (g->window() == window && g->table() == t && g->isVisible()) return g;
    return nullptr;
}

// A cell of a new row: where it stands, what the user types into it, and how. A window without
// a grid for the table types into its data fields.
struct Cell {
    int column = -1;                // logical, in the grid
    DbFieldEdit* field = nullptr;   // or the data field
    QString title;
    QString text;
    bool line = false;       // a line editor (the kind the last cell is left open in)
    bool blankable = false;  // a line, or a list the user may type into (not one of fixed choices)
};

// `text` typed key by key (a letter outside ASCII as the keyboard gives it, with its text).
void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) QTest::keyClick(w, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// `text` typed key by key into whatever has the focus as each key comes (a table given a key
// opens the editor of its cell, which takes the next).
void typeKeys(const QString& text)
{
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        if (ch.unicode() < 0x80) QTest::keyClick(w, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The editor of a cell of the current row opened as the user opens it: F2 on the cell, or the
// double click where the table keeps its keys for itself; the widget with the focus then.
QWidget* openCell(DbGrid* g, int column)
{
    const QModelIndex index = g->model()->index(g->table()->currentDisplayRow(), column);
    g->setFocus(Qt::MouseFocusReason);
    g->setCurrentIndex(index);
    QTest::keyClick(g, Qt::Key_F2);
    if (QApplication::focusWidget() == g) g->edit(index);  // what the double click does
    return QApplication::focusWidget();
}

// The cells the user types into, in the order the grid shows them, with the texts of the row at
// `templateRow`: those whose editor opens (each tried and closed by Escape).
QVector<Cell> gridCells(DbGrid* g, int templateRow)
{
    QVector<Cell> cells;
    QAbstractItemModel* m = g->model();
    for (int visual = 0; visual < m->columnCount(); ++visual) {
        const int column = g->horizontalHeader()->logicalIndex(visual);
        const QModelIndex index = m->index(templateRow, column);
        if (g->isColumnHidden(column) || !(m->flags(index) & Qt::ItemIsEditable)) continue;
        QWidget* editor = openCell(g, column);
        if (!editor || editor == g || !g->isAncestorOf(editor)) continue;
        const bool line = qobject_cast<QLineEdit*>(editor);
        const auto* list = qobject_cast<QComboBox*>(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        cells.append({column, nullptr, m->headerData(column, Qt::Horizontal).toString().simplified(),
                      index.data(Qt::EditRole).toString(), line, line || (list && list->isEditable())});
    }
    return cells;
}

// The data fields of `window` that edit `t`, with the texts of its current record.
QVector<Cell> fieldCells(QWidget* window, DbTable* t)
{
    QVector<Cell> cells;
    for (DbFieldEdit* e : window->findChildren<DbFieldEdit*>())
        if (e->window() == window && e->table() == t && e->isVisibleTo(window) && e->isEnabled() && !e->isReadOnly())
            cells.append({-1, e, t->displayLabel(t->fieldIndex(e->field())).simplified(), e->text(), true, true});
    return cells;
}

// The cell typed into as the user does with the mouse: its editor opened (a line, or a list whose
// item is chosen) and the text typed; the editor stays open until the next cell is opened (the
// focus leaving it ends its edit). A data field is clicked into and typed into, and stays the
// field with the focus. The editor left open, or none.
QWidget* typeCell(DbGrid* g, const Cell& c)
{
    if (c.field) {
        c.field->setFocus(Qt::MouseFocusReason);
        c.field->selectAll();
        if (c.text.isEmpty()) QTest::keyClick(c.field, Qt::Key_Delete);
        else typeText(c.field, c.text);
        return c.field;
    }
    QWidget* editor = openCell(g, c.column);
    EXPECT_TRUE(editor && editor != g && g->isAncestorOf(editor)) << "no editor in " << c.title.toStdString();
    if (!editor || editor == g || !g->isAncestorOf(editor)) return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->selectAll();
        if (c.text.isEmpty()) QTest::keyClick(line, Qt::Key_Delete);
        else typeText(line, c.text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const int item = c.text.isEmpty() ? -1 : list->findText(c.text);
        if (item >= 0) list->setCurrentIndex(item);
        else if (list->isEditable()) list->setEditText(c.text);
    }
    return editor;
}

// `text` given by the keys to the cell or field with the focus: typed, or, in a list of fixed
// choices, its item chosen by Down (a space there would open the list).
void keyIn(const QString& text)
{
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    if (!list || list->isEditable()) {
        typeKeys(text);
        return;
    }
    for (int n = 0; n <= list->count() && list->currentText() != text; ++n) QTest::keyClick(list, Qt::Key_Down);
}

int tableRows(const DbTable* t) { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::quoted(t->tableName())).toInt(); }

QVariantList recordOf(const DbTable* t)
{
    QVariantList values;
    for (int i = 0; i < t->fieldCount(); ++i) values << t->value(i);
    return values;
}

// A record with `values` removed from the database behind the window's back, and the rows read
// again.
bool removeBehind(DbTable* t, const QVariantList& values)
{
    QStringList same;
    for (int i = 0; i < t->fieldCount(); ++i) same << db::quoted(t->fieldName(i)) + QStringLiteral(" IS ?");
    const QString table = db::quoted(t->tableName());
    const bool removed = db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)")
                                      .arg(table, same.join(QStringLiteral(" AND "))),
                                  values);
    t->refresh();
    return removed;
}

// The row saved last (the newest of the table, wherever the cursor went since) removed again.
bool removeSaved(DbTable* t)
{
    const QString table = db::quoted(t->tableName());
    const bool removed = db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT max(rowid) FROM %1)").arg(table));
    t->refresh();
    return removed;
}

struct Counts {
    int windows = 0;
    int tables = 0;
    int tries = 0;      // rows typed and saved one way
    int saved = 0;      // rows saved at the first try
    int keyed = 0;      // of them typed by the keys alone
    int keyedSaved = 0;
    int refused = 0;    // rows refused with the empty cell named, the user in it
    QStringList notWalked;
};

// How a row is saved with its last cell's editor open (`g`: the grid, none for data fields).
struct Saving {
    const char* how;
    bool closes;  // the window goes
    bool byKeys;  // the row typed by the keys alone
    std::function<bool(QWidget* window, DbNavigator* nav, DbGrid* g, QWidget* editor)> save;  // false: not for this window
};

// Closes on Escape: a dialog or a calculation form.
bool escapeCloses(QWidget* window) { return qobject_cast<QDialog*>(window) || qobject_cast<TCalcForm*>(window); }

const std::vector<Saving>& savings()
{
    static const std::vector<Saving> ways = {
        {"✔", false, true,
         [](QWidget*, DbNavigator* nav, DbGrid*, QWidget*) {
             QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
             return true;
         }},
        {"Return", false, true,
         [](QWidget*, DbNavigator*, DbGrid*, QWidget* editor) {
             QTest::keyClick(editor, Qt::Key_Return);  // once, in the last cell (a data field's: the window's main action)
             return true;
         }},
        // A window whose tables edit a copy that only its own save writes drops them as it
        // closes (ParPrUnt's levels): its closing is no saving.
        {"Escape", true, false,
         [](QWidget* window, DbNavigator*, DbGrid* g, QWidget* editor) {
             if (!escapeCloses(window) || tableedits::discardsOnClose(window)) return false;
             if (g) QTest::keyClick(editor, Qt::Key_Return);  // Escape in a cell's editor undoes the cell
             QTest::keyClick(g ? g : editor, Qt::Key_Escape);
             return true;
         }},
        {"the close button", true, false,
         [](QWidget* window, DbNavigator*, DbGrid*, QWidget*) {
             if (tableedits::discardsOnClose(window)) return false;
             window->close();
             return true;
         }},
        {"Отмена", true, false,
         [](QWidget* window, DbNavigator*, DbGrid*, QWidget*) {
             auto* dialog = qobject_cast<QDialog*>(window);
             if (!dialog || tableedits::discardsOnClose(window)) return false;
             dialog->reject();
             return true;
         }},
    };
    return ways;
}

void showWindow(QWidget* window)
{
    if (!window->isVisible()) {
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        formactivation::windowActivated(window);
    }
    QApplication::processEvents();
}

// The focus in an empty cell or data field of the row being inserted whose title `said` names.
bool inNamedEmptyCell(DbGrid* g, const DbTable* t, const QString& said)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* field = qobject_cast<DbFieldEdit*>(focus); field && field->table() == t)
        return field->text().isEmpty() && said.contains(u'"' + t->displayLabel(t->fieldIndex(field->field())).simplified() + u'"');
    if (!g || !focus || (focus != g && !g->isAncestorOf(focus))) return false;
    const QModelIndex at = g->currentIndex();
    const QString title = g->model()->headerData(at.column(), Qt::Horizontal).toString().simplified();
    return at.row() == t->currentDisplayRow() && at.data(Qt::EditRole).toString().isEmpty() && said.contains(u'"' + title + u'"');
}

// Which of `cells` the keys go to: the focus in a cell of the row being typed (its editor, or the
// table on it) or in a data field of the table; -1 for none.
int cellInFocus(DbGrid* g, const DbTable* t, const QVector<Cell>& cells)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return -1;
    if (auto* field = qobject_cast<DbFieldEdit*>(focus)) {
        for (int k = 0; k < cells.size(); ++k)
            if (cells[k].field == field) return k;
        return -1;
    }
    if (!g || (focus != g && !g->isAncestorOf(focus)) || g->currentIndex().row() != t->currentDisplayRow()) return -1;
    for (int k = 0; k < cells.size(); ++k)
        if (cells[k].column == g->currentIndex().column()) return k;
    return -1;
}

QString focusWords()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("nowhere");
    QString words = QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName();
    for (QWidget* p = focus->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_")) return words + QStringLiteral(" in ") + p->objectName();
    return words;
}

// The tables of `window` (its grids' and navigators') but `t` that are being edited: what was
// typed for `t` reached them.
QStringList otherTablesTypedInto(QWidget* window, const DbTable* t)
{
    QStringList typed;
    const auto note = [&](DbTable* other) {
        if (other && other != t && pending(other) && !typed.contains(other->tableName())) typed << other->tableName();
    };
    for (DbGrid* g : window->findChildren<DbGrid*>())
        if (g->window() == window) note(g->table());
    for (DbNavigator* n : window->findChildren<DbNavigator*>())
        if (n->window() == window) note(n->table());
    return typed;
}

// What the keys left in `t` and the window's other tables undone.
void cancelTyped(QWidget* window, DbTable* t)
{
    for (DbGrid* g : window->findChildren<DbGrid*>())
        if (g->window() == window && pending(g->table())) g->table()->cancel();
    for (DbNavigator* n : window->findChildren<DbNavigator*>())
        if (n->window() == window && pending(n->table())) n->table()->cancel();
    if (pending(t)) t->cancel();
}

// The new row typed by the keys alone, as a user without the mouse types it: "+" clicked, then,
// into whatever has the focus, the text of the cell it is in and Tab to the next, until every
// cell has had its text; the last cell's editor stays open. `empty` (an index of `cells`): a cell
// passed by Tab with nothing typed. The widget with the focus at the end, or none, `lost` saying
// where the keys went instead or what was said between the cells.
QWidget* typeRowByKeys(QWidget* window, DbNavigator* nav, DbGrid* g, const QVector<Cell>& cells, int empty,
                       msg::Recorder& boxes, QString& lost)
{
    DbTable* t = nav->table();
    showWindow(window);
    bringPages(nav);
    QTest::mouseClick(nav->button(DbNavigator::Insert), Qt::LeftButton);
    if (t->state() != DbState::Insert) {
        lost = QStringLiteral("\"+\" added no row: ") + boxes.texts().join(u'|');
        return nullptr;
    }
    QVector<bool> typed(cells.size(), false);
    QString before = QStringLiteral("after \"+\"");
    for (int n = 0; n < cells.size(); ++n) {
        const int k = cellInFocus(g, t, cells);
        if (k < 0 || typed[k]) {
            lost = before + QStringLiteral(" the keys go to ") + (k < 0 ? focusWords() : u'"' + cells[k].title + QStringLiteral("\" again"));
            return nullptr;
        }
        typed[k] = true;
        if (k != empty) keyIn(cells[k].text);
        if (n + 1 < cells.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        before = QStringLiteral("after Tab in \"") + cells[k].title + u'"';
        if (!boxes.boxes().empty()) {
            lost = QStringLiteral("typing \"") + cells[k].title + QStringLiteral("\" and Tab brought: ") + boxes.texts().join(u'|');
            return nullptr;
        }
    }
    if (const QStringList others = otherTablesTypedInto(window, t); !others.isEmpty()) {
        lost = QStringLiteral("the keys reached ") + others.join(QStringLiteral(", "));
        return nullptr;
    }
    return QApplication::focusWidget();
}

// A detail table's master back on the record the shipped row belongs to (a window shown again
// may have moved it): the row re-entered goes under its own master, not the first one.
void followShippedMaster(QWidget* window, DbTable* t, const QVariantList& shipped)
{
    DbTable* master = t->master();
    const int link = t->fieldIndex(QStringLiteral("Kod0"));
    if (!master || link < 0 || master->fieldIndex(QStringLiteral("Kod")) < 0) return;
    showWindow(window);
    if (master->value(QStringLiteral("Kod")) != shipped.value(link)) master->locate(QStringLiteral("Kod"), shipped.value(link));
}

// The table of `nav` in `window` walked: a row re-entered and saved each way, then refused with
// a required cell left empty.
void walkTable(QWidget* window, DbNavigator* nav, msg::Recorder& boxes, Counts& counts)
{
    DbTable* t = nav->table();
    DbGrid* g = gridOver(window, t);
    const QString name = window->objectName() + u'.' + t->tableName();
    if (t->isEmpty()) {
        counts.notWalked << name + QStringLiteral(" (no rows)");
        return;
    }
    SCOPED_TRACE(name.toStdString());
    if (g) t->moveToDisplayRow(std::max(0, t->currentDisplayRow()));
    QVector<Cell> cells = g ? gridCells(g, t->currentDisplayRow()) : fieldCells(window, t);
    if (cells.isEmpty()) {
        counts.notWalked << name + QStringLiteral(" (no cell typed in)");
        return;
    }
    ++counts.tables;
    const QVector<Cell> keyCells = cells;  // as the table shows them
    const QVariantList shipped = recordOf(t);
    // The last cell typed is the last that opens a line: its editor stays open.
    for (int k = int(cells.size()) - 1; k >= 0; --k)
        if (cells[k].line) {
            cells.append(cells.takeAt(k));
            break;
        }
    const int rowsBefore = tableRows(t);
    ASSERT_TRUE(removeBehind(t, shipped));
    ASSERT_EQ(tableRows(t), rowsBefore - 1);

    // "+", the row typed in whole, the last editor open; `empty` left blank. The editor.
    const auto typeRow = [&](const Cell* empty) -> QWidget* {
        showWindow(window);
        bringPages(nav);
        if (g) g->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(nav->button(DbNavigator::Insert), Qt::LeftButton);
        if (t->state() != DbState::Insert) return nullptr;
        QWidget* editor = nullptr;
        for (int k = 0; k < cells.size(); ++k) {
            Cell c = cells[k];
            if (&cells[k] == empty) c.text.clear();
            editor = typeCell(g, c);
        }
        return editor ? editor : g;
    };

    for (const Saving& s : savings()) {
        SCOPED_TRACE(window->objectName().toStdString() + ' ' + t->tableName().toStdString() + " by " + s.how
                     + (s.byKeys ? ", typed by the keys alone" : ""));
        boxes.clear();
        followShippedMaster(window, t, shipped);
        QString lost;
        QWidget* editor = s.byKeys ? typeRowByKeys(window, nav, g, keyCells, -1, boxes, lost) : typeRow(nullptr);
        if (s.byKeys) ++counts.keyed;
        if (!editor && s.byKeys) {
            ++counts.tries;
            ADD_FAILURE() << lost.toStdString();
            cancelTyped(window, t);
            boxes.clear();
            continue;
        }
        ASSERT_EQ(t->state(), DbState::Insert) << boxes.texts().join(u'|').toStdString();
        if (!s.save(window, nav, g, editor)) {
            t->cancel();
            continue;
        }
        QApplication::processEvents();
        ++counts.tries;
        const bool saved = !pending(t) && tableRows(t) == rowsBefore && boxes.boxes().empty();
        EXPECT_TRUE(saved) << "state " << int(t->state()) << ", rows " << tableRows(t) << " of " << rowsBefore
                           << ", said: " << boxes.texts().join(u'|').toStdString();
        if (saved) ++counts.saved;
        if (saved && s.byKeys) ++counts.keyedSaved;
        if (saved && s.closes) {
            EXPECT_FALSE(window->isVisible()) << "the window stays";
        }
        if (pending(t)) t->cancel();
        if (window->isVisible() && s.closes) window->hide();
        if (tableRows(t) == rowsBefore) {
            ASSERT_TRUE(removeSaved(t));
        }
        boxes.clear();
    }

    // One required cell passed by Tab with nothing typed: refused by a message naming it, the
    // user in it (or in another empty cell it names, one of two to fill).
    bool refused = false;
    for (int k = 0; k < keyCells.size(); ++k) {
        const Cell& c = keyCells[k];
        if (c.text.isEmpty()) continue;
        SCOPED_TRACE("empty " + c.title.toStdString());
        boxes.clear();
        followShippedMaster(window, t, shipped);
        QString lost;
        if (!typeRowByKeys(window, nav, g, keyCells, k, boxes, lost)) {
            ADD_FAILURE() << lost.toStdString();
            cancelTyped(window, t);
            refused = true;  // tried, and failed above
            break;
        }
        QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
        QApplication::processEvents();
        if (!pending(t)) {  // not required: the row saved without it
            if (tableRows(t) == rowsBefore) {
                ASSERT_TRUE(removeSaved(t));
            }
            continue;
        }
        refused = true;
        const QString said = boxes.texts().join(u'|');
        EXPECT_EQ(boxes.boxes().size(), 1u) << said.toStdString();
        EXPECT_TRUE(said.contains(u'"' + c.title + u'"')) << "does not name \"" << c.title.toStdString() << "\": " << said.toStdString();
        const bool inCell = inNamedEmptyCell(g, t, said);
        EXPECT_TRUE(inCell) << "the user is not in the cell; the focus in "
                            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        if (inCell && said.contains(u'"' + c.title + u'"')) ++counts.refused;
        t->cancel();
        break;
    }
    if (!refused) counts.notWalked << name + QStringLiteral(" (no required text cell)");
    boxes.clear();
    // The shipped row back as it was.
    QStringList fields, marks;
    for (int i = 0; i < t->fieldCount(); ++i) fields << db::quoted(t->fieldName(i)), marks << QStringLiteral("?");
    EXPECT_TRUE(db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(db::quoted(t->tableName()), fields.join(u','), marks.join(u',')),
                         shipped));
    t->refresh();
}

// Every table of `window` with a navigator that inserts, on every page and for every choice its
// radio buttons make.
void walkWindow(QWidget* window, msg::Recorder& boxes, Counts& counts)
{
    SCOPED_TRACE((window->objectName() + u' ' + window->windowTitle()).toStdString());
    QSet<QString> walked;
    const auto walkShown = [&] {
        for (DbNavigator* nav : window->findChildren<DbNavigator*>()) {
            DbTable* t = nav->table();
            if (nav->window() != window || !t || !t->isActive() || walked.contains(t->tableName())) continue;
            bringPages(nav);
            if (!nav->isVisible() || !nav->button(DbNavigator::Insert)->isVisible()) continue;
            walked << t->tableName();
            walkTable(window, nav, boxes, counts);
            showWindow(window);
        }
    };
    showWindow(window);
    walkShown();
    for (QRadioButton* choice : window->findChildren<QRadioButton*>()) {
        if (choice->window() != window) continue;
        bringPages(choice);
        if (!choice->isVisible() || !choice->isEnabled()) continue;
        choice->click();
        QApplication::processEvents();
        boxes.clear();
        walkShown();
    }
    if (!walked.isEmpty()) ++counts.windows;
    window->hide();
}

void report(const char* what, const Counts& c)
{
    std::cout << "[ rows     ] " << what << ": " << c.windows << " windows, " << c.tables << " tables, " << c.saved << " of "
              << c.tries << " rows saved at the first try (" << c.keyedSaved << " of " << c.keyed
              << " typed by the keys alone), " << c.refused
              << " refused naming the empty cell; not walked: " << c.notWalked.join(QStringLiteral(", ")).toStdString() << std::endl;
}

}  // namespace tablerowswalk

namespace {

class TableRowsWalk : public walk::FormsData {
protected:
    void SetUp() override
    {
        walk::FormsData::SetUp();
        tablerowswalk::viewWarnings.clear();
        tablerowswalk::previousHandler = qInstallMessageHandler(tablerowswalk::recordViewWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(tablerowswalk::previousHandler);
        EXPECT_EQ(tablerowswalk::viewWarnings.join(u'\n').toStdString(), "");
        walk::FormsData::TearDown();
    }
    msg::Recorder boxes;
    tablerowswalk::Counts counts;
};

TEST_F(TableRowsWalk, EveryShellWindow)
{
    walk::eachShellWindow({}, [this](QWidget* window) { tablerowswalk::walkWindow(window, boxes, counts); });
    tablerowswalk::report("shell windows", counts);
    EXPECT_GT(counts.saved, 0);
}

TEST_F(TableRowsWalk, EveryFormAndConstructor)
{
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        tablerowswalk::walkWindow(form, boxes, counts);
        form->close();
    }
    walk::eachConstructor([this](QWidget* window) { tablerowswalk::walkWindow(window, boxes, counts); });
    tablerowswalk::report("forms and constructors", counts);
    EXPECT_GT(counts.saved, 0);
}

}  // namespace
