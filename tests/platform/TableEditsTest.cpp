// A record typed into a table stays in edit, ✔ and ✖ offered, when the user leaves the table for
// another field or window; ✔, Return on the table or another row stores it, ✖ gives the stored
// values back. Closing its window stores it, or, refused by the record checks, the user is told
// and stays; a window that its code hides cancels a refused record and says so.
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "Messages.h"
#include "ProgramEnd.h"
#include "ReportWindow.h"
#include "TableEdits.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

const char* const kRefused = "Ошибка. Длина стойки должна быть больше 0.";

// Stands with a check that refuses a length not above 0, as the record checks refuse a record.
struct TableEdits : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;
    std::unique_ptr<DbTable> stands;

    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("t.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE Stand (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Marka TEXT, Dlina REAL)"));
        ASSERT_TRUE(db::exec("INSERT INTO Stand (Marka, Dlina) VALUES ('С30.30', 3), ('С60.30', 6)"));
        stands = std::make_unique<DbTable>("Stand.DB");
        stands->setBeforePost([](DbTable& t) {
            if (t.asFloat("Dlina") > 0) return true;
            msg::error(QString::fromUtf8(kRefused));
            return false;
        });
        ASSERT_TRUE(stands->open());
    }
    void TearDown() override
    {
        stands.reset();
        db::close();
    }
    double storedLength() const { return db::scalar("SELECT Dlina FROM Stand WHERE Kod = 1").toDouble(); }
    bool pending() const { return stands->state() != DbState::Browse; }
};

// A window of the table (a form's or a dialog's) with a field after it, shown and active.
template <class Window>
struct TableWindow {
    Window window;
    DbGrid* grid = new DbGrid(&window);
    DbNavigator* navigator = new DbNavigator(&window);
    QLineEdit* after = new QLineEdit(&window);

    explicit TableWindow(DbTable* t)
    {
        window.setWindowTitle("Стойки");
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(navigator);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setTable(t);
        navigator->setTable(t);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::TabFocusReason);
    }
    // The length of the first stand typed as the user does (F2 opens the cell's editor); the
    // editor left by `commit` (Return keeps the focus in the table, Tab leaves it), or left open
    // (Qt::Key_unknown).
    void typeLength(const char* text, Qt::Key commit = Qt::Key_Return) { typeCell(0, 2, text, commit); }
    void typeCell(int row, int column, const char* text, Qt::Key commit)
    {
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(text));
        if (commit != Qt::Key_unknown) QTest::keyClick(editor, commit);
        QApplication::processEvents();
    }
    QLineEdit* openEditor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    bool inTable() const { return QApplication::focusWidget() == grid; }
};

// How the user saves a typed record: by closing its window, or by ✔ or Return on the table.
struct Leaving {
    const char* how;
    Qt::Key commit;  // what ends the cell's editor: Return stays in the table; none
    bool closes;     // the window closes (and stays open when the record is refused)
    std::function<void(TableWindow<QDialog>&)> leave;
    bool staysInTable = false;  // saved, the user is still in the table
};

const std::vector<Leaving>& leavings()
{
    static const std::vector<Leaving> cases = {
        {"the close button", Qt::Key_Return, true, [](TableWindow<QDialog>& w) { w.window.close(); }},
        {"Escape", Qt::Key_Return, true, [](TableWindow<QDialog>& w) { QTest::keyClick(w.grid, Qt::Key_Escape); }},
        {"the dialog's own button", Qt::Key_Return, true, [](TableWindow<QDialog>& w) { w.window.accept(); }},
        // The cell's editor still open: its text is the record's.
        {"✔, the cell's editor open", Qt::Key_unknown, false,
         [](TableWindow<QDialog>& w) { QTest::mouseClick(w.navigator->button(DbNavigator::Post), Qt::LeftButton); }, true},
        {"the close button, the cell's editor open", Qt::Key_unknown, true, [](TableWindow<QDialog>& w) { w.window.close(); }},
        {"Отмена, the cell's editor open", Qt::Key_unknown, true, [](TableWindow<QDialog>& w) { w.window.reject(); }},
        {"Return on the table", Qt::Key_Return, false, [](TableWindow<QDialog>& w) { QTest::keyClick(w.grid, Qt::Key_Return); },
         true},
    };
    return cases;
}

TEST_F(TableEdits, SavingStoresTheRecord)
{
    for (const Leaving& c : leavings()) {
        SCOPED_TRACE(c.how);
        TableWindow<QDialog> w(stands.get());
        w.typeLength("5", c.commit);
        c.leave(w);
        QApplication::processEvents();
        EXPECT_FALSE(pending());
        EXPECT_EQ(storedLength(), 5);
        EXPECT_EQ(stands->asFloat("Dlina"), 5);
        EXPECT_EQ(w.window.isVisible(), !c.closes);
        EXPECT_EQ(w.inTable(), c.staysInTable);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        ASSERT_TRUE(db::exec("UPDATE Stand SET Dlina = 3 WHERE Kod = 1"));
        stands->refresh();
    }
}

// Left for another field, another table or another window, a record the user changed stays in
// edit with ✔ and ✖ offered and nothing stored; ✖ gives the stored values back, ✔ stores it. A
// record refused on ✔ says so once and keeps what was typed.
TEST_F(TableEdits, LeavingTheTableKeepsTheRecordInEdit)
{
    ASSERT_TRUE(db::exec("CREATE TABLE Plate (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Shir REAL)"));
    ASSERT_TRUE(db::exec("INSERT INTO Plate (Shir) VALUES (1.2), (1.8)"));
    DbTable plates("Plate.DB");
    ASSERT_TRUE(plates.open());
    struct Way {
        const char* how;
        Qt::Key commit;  // what ends the cell's editor
        std::function<void(TableWindow<QDialog>&, DbGrid& otherTable, QWidget& otherWindow)> leave;
    };
    const Way ways[] = {
        {"Tab in the cell's editor", Qt::Key_Tab, [](TableWindow<QDialog>&, DbGrid&, QWidget&) {}},
        {"Tab in the table", Qt::Key_Return, [](TableWindow<QDialog>& w, DbGrid&, QWidget&) { QTest::keyClick(w.grid, Qt::Key_Tab); }},
        {"a click in another field", Qt::Key_Return,
         [](TableWindow<QDialog>& w, DbGrid&, QWidget&) { w.after->setFocus(Qt::MouseFocusReason); }},
        {"a click in another table, the cell's editor open", Qt::Key_unknown,
         [](TableWindow<QDialog>&, DbGrid& g, QWidget&) {
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 1)).center());
             g.setFocus(Qt::MouseFocusReason);
             EXPECT_EQ(g.table()->recNo(), 2);  // the click counts where it landed
             g.table()->first();
         }},
        {"another window", Qt::Key_Return,
         [](TableWindow<QDialog>&, DbGrid&, QWidget& other) {
             other.activateWindow();
             (void)QTest::qWaitFor([&other] { return other.isActiveWindow(); }, 300);
         }},
    };
    for (const auto& [how, commit, leave] : ways) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(std::string(how) + (save ? ", then ✔" : ", then ✖"));
            QLineEdit otherWindow;
            otherWindow.show();
            TableWindow<QDialog> w(stands.get());
            auto* plateGrid = new DbGrid(&w.window);
            plateGrid->setTable(&plates);
            w.window.layout()->addWidget(plateGrid);
            QApplication::processEvents();
            w.typeLength("5", commit);
            leave(w, *plateGrid, otherWindow);
            QApplication::processEvents();
            EXPECT_EQ(stands->state(), DbState::Edit);
            EXPECT_EQ(stands->asFloat("Dlina"), 5);
            EXPECT_EQ(w.grid->model()->index(0, 2).data().toString(), "5");
            EXPECT_EQ(storedLength(), 3);
            EXPECT_TRUE(w.navigator->button(DbNavigator::Post)->isEnabled());
            EXPECT_TRUE(w.navigator->button(DbNavigator::Cancel)->isEnabled());
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
            QTest::mouseClick(w.navigator->button(save ? DbNavigator::Post : DbNavigator::Cancel), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(pending());
            EXPECT_EQ(storedLength(), save ? 5 : 3);
            EXPECT_EQ(w.grid->model()->index(0, 2).data().toString(), save ? "5" : "3");
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
            ASSERT_TRUE(db::exec("UPDATE Stand SET Dlina = 3 WHERE Kod = 1"));
            stands->refresh();
        }
    }
    TableWindow<QDialog> w(stands.get());
    w.typeLength("0", Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
    QTest::mouseClick(w.navigator->button(DbNavigator::Post), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(kRefused)});
    EXPECT_EQ(stands->state(), DbState::Edit);
    EXPECT_EQ(stands->asFloat("Dlina"), 0);
    EXPECT_EQ(storedLength(), 3);
    stands->cancel();
}

// Refused, the record stays as typed with the check's one message, the focus in the table, its
// window open; Escape in the cell's editor, as in any table, only undoes the cell.
TEST_F(TableEdits, ARefusedRecordKeepsTheUserInTheTable)
{
    for (const Leaving& c : leavings()) {
        SCOPED_TRACE(c.how);
        TableWindow<QDialog> w(stands.get());
        w.typeLength("0", c.commit);
        c.leave(w);
        QApplication::processEvents();
        EXPECT_TRUE(pending());
        EXPECT_EQ(stands->asFloat("Dlina"), 0);
        EXPECT_EQ(storedLength(), 3);
        EXPECT_TRUE(w.window.isVisible());
        EXPECT_TRUE(w.inTable()) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(kRefused)});
        boxes.clear();
        stands->cancel();
    }
    TableWindow<QDialog> w(stands.get());
    w.grid->setCurrentIndex(w.grid->model()->index(0, 2));
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_TRUE(w.inTable());
    EXPECT_FALSE(pending());
    EXPECT_TRUE(boxes.boxes().empty());
}

// A text in the open cell editor that is no value of its field stops the save with its message:
// the editor stays open with the text, in focus, and the window with it until the text is put
// right or undone.
TEST_F(TableEdits, AnOpenEditorsTextNoFieldTakesStopsTheSave)
{
    TableWindow<QDialog> w(stands.get());
    w.typeLength("x1", Qt::Key_unknown);
    const QStringList told{"\"x1\" - некорректное значение для поля \"Dlina\"."};
    for (const auto& [how, save] : std::vector<std::pair<const char*, std::function<bool()>>>{
             {"✔", [&w] { QTest::mouseClick(w.navigator->button(DbNavigator::Post), Qt::LeftButton); return true; }},
             {"the close button", [&w] { return !w.window.close(); }},
         }) {
        SCOPED_TRACE(how);
        EXPECT_TRUE(save());
        EXPECT_EQ(boxes.texts(), told);
        ASSERT_TRUE(w.openEditor());
        EXPECT_EQ(w.openEditor()->text(), "x1");
        EXPECT_TRUE(w.window.isVisible());
        EXPECT_EQ(storedLength(), 3);
        boxes.clear();
    }
    QTest::keyClick(w.openEditor(), Qt::Key_Escape);
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(storedLength(), 3);
    EXPECT_TRUE(boxes.boxes().empty());
}

// An open cell editor is never left behind by its view: the rows read again take its text, and
// ✖ drops it (a column with its own delegate, as the reference dialogs give theirs, was handed
// back by the view it had left: "commitData called with an editor that does not belong to this
// view"); the record typed into a new row is gone with it.
QStringList viewWarningsSeen;
void recordViewWarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains("QAbstractItemView")) viewWarningsSeen << text;
}

TEST_F(TableEdits, AnOpenEditorIsNeverLeftBehind)
{
    viewWarningsSeen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordViewWarning);
    TableWindow<QDialog> w(stands.get());
    w.grid->setItemDelegateForColumn(1, new QStyledItemDelegate(w.grid));
    w.grid->setItemDelegateForColumn(2, new QStyledItemDelegate(w.grid));
    w.typeLength("7", Qt::Key_unknown);
    stands->refresh();
    EXPECT_EQ(storedLength(), 7);
    EXPECT_FALSE(w.grid->editorOpen());

    QTest::mouseClick(w.navigator->button(DbNavigator::Insert), Qt::LeftButton);
    w.typeCell(stands->currentDisplayRow(), 1, "S90", Qt::Key_unknown);
    QTest::mouseClick(w.navigator->button(DbNavigator::Cancel), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.grid->editorOpen());
    EXPECT_FALSE(pending());
    EXPECT_EQ(w.grid->model()->rowCount(), 2);
    w.after->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(pending());
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM Stand").toInt(), 2);
    qInstallMessageHandler(previous);
    EXPECT_EQ(viewWarningsSeen, QStringList());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
}

// A record refused for one field puts the user in that field's cell of the record.
TEST_F(TableEdits, ARecordRefusedForAFieldPutsTheUserInItsCell)
{
    stands->setBeforePost([](DbTable& t) {
        if (!t.displayText("Marka").isEmpty()) return true;
        msg::error("Заполнение поля \"Marka\" обязательно.");
        t.markRefused("Marka");
        return false;
    });
    TableWindow<QDialog> w(stands.get());
    QTest::mouseClick(w.navigator->button(DbNavigator::Insert), Qt::LeftButton);
    w.typeCell(stands->currentDisplayRow(), 2, "4", Qt::Key_unknown);
    QTest::mouseClick(w.navigator->button(DbNavigator::Post), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Заполнение поля \"Marka\" обязательно."});
    EXPECT_TRUE(pending());
    EXPECT_EQ(stands->asFloat("Dlina"), 4);
    EXPECT_TRUE(w.inTable());
    EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(stands->currentDisplayRow(), 1));
}

// Another row chosen under a refused record: the user stays on the refused cell, and it is the
// one cell shown chosen (the row the user tried to go to is not highlighted beside it).
TEST_F(TableEdits, ARefusedRowChangeLeavesOnlyTheRefusedCellChosen)
{
    const std::pair<const char*, std::function<void(DbGrid*)>> moves[] = {
        {"Down", [](DbGrid* g) { QTest::keyClick(g, Qt::Key_Down); }},
        {"a click on the next row",
         [](DbGrid* g) {
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
         }},
    };
    for (const auto& [how, move] : moves) {
        SCOPED_TRACE(how);
        TableWindow<QDialog> w(stands.get());
        w.typeLength("0");
        move(w.grid);
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(kRefused)});
        EXPECT_TRUE(w.inTable());
        EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, 2));
        EXPECT_EQ(w.grid->selectionModel()->selectedIndexes(), QModelIndexList{w.grid->model()->index(0, 2)});
        boxes.clear();
        stands->cancel();
    }
}

// A new row typed by the keys alone: "+" puts the keys in its first cell wherever the focus
// stood, Tab and Shift+Tab go between its cells with no check (the record is checked when it is
// saved or left), and ✔ or one Return in its last cell saves it whole. A row the user only
// passed into is dropped without a word when the user leaves it.
TEST_F(TableEdits, ANewRowIsTypedByTheKeysAlone)
{
    stands->setBeforePost([](DbTable& t) {
        if (!t.displayText("Marka").isEmpty() && !t.displayText("Dlina").isEmpty()) return true;
        msg::error("Заполнение всех полей обязательно.");
        return false;
    });
    const auto cellInFocus = [](TableWindow<QDialog>& w) {
        QWidget* focus = QApplication::focusWidget();
        const bool inEditor = qobject_cast<QLineEdit*>(focus) && w.grid->isAncestorOf(focus);
        return inEditor ? w.grid->currentIndex().column() : -1;
    };
    const std::pair<const char*, std::function<void(TableWindow<QDialog>&)>> savings[] = {
        {"✔", [](TableWindow<QDialog>& w) { QTest::mouseClick(w.navigator->button(DbNavigator::Post), Qt::LeftButton); }},
        {"Return", [](TableWindow<QDialog>&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    };
    for (const auto& [how, save] : savings) {
        SCOPED_TRACE(how);
        TableWindow<QDialog> w(stands.get());
        w.after->setFocus();
        QTest::mouseClick(w.navigator->button(DbNavigator::Insert), Qt::LeftButton);
        EXPECT_EQ(cellInFocus(w), 1);
        QTest::keyClicks(QApplication::focusWidget(), "S90");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(cellInFocus(w), 2);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        // Back and forth between the cells: what was typed stays, nothing is checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(cellInFocus(w), 1);
        EXPECT_EQ(stands->displayText("Dlina"), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(cellInFocus(w), 2);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        save(w);
        QApplication::processEvents();
        EXPECT_FALSE(pending());
        EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM Stand WHERE Marka = 'S90' AND Dlina = 9").toInt(), 1);
        EXPECT_TRUE(w.grid->hasFocus());
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        ASSERT_TRUE(db::exec("DELETE FROM Stand WHERE Marka = 'S90'"));
        stands->refresh();
    }

    TableWindow<QDialog> w(stands.get());
    QTest::mouseClick(w.navigator->button(DbNavigator::Insert), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Return in a cell before the last only ends its edit; a text no field takes stops Tab there.
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(boxes.texts(), QStringList{"\"x\" - некорректное значение для поля \"Dlina\"."});
    EXPECT_EQ(cellInFocus(w), 2);
    boxes.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(w.grid, Qt::Key_Backtab);
    EXPECT_EQ(cellInFocus(w), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w.grid->hasFocus());
    EXPECT_EQ(stands->state(), DbState::Insert);
    // Left untouched, the new row goes without a word.
    w.after->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(pending());
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM Stand").toInt(), 2);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
}

// A form's window (no dialog) closes through its close event too, whatever closes it.
TEST_F(TableEdits, AFormWindowStoresOnClosing)
{
    TableWindow<QWidget> w(stands.get());
    w.typeLength("0");
    EXPECT_FALSE(w.window.close());
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_TRUE(w.inTable());
    EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(kRefused)});
    boxes.clear();
    w.typeLength("4,5");
    EXPECT_TRUE(w.window.close());
    EXPECT_FALSE(pending());
    EXPECT_EQ(storedLength(), 4.5);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A window that its own code hides cannot stay: a record it left is stored, or cancelled with a
// word that says so; nothing stays pending.
TEST_F(TableEdits, AWindowHiddenByItsCodeLeavesNoEdit)
{
    for (const char* typed : {"7", "0"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(db::exec("UPDATE Stand SET Dlina = 3 WHERE Kod = 1"));
        stands->refresh();
        TableWindow<QDialog> w(stands.get());
        w.typeLength(typed);
        w.window.hide();
        QApplication::processEvents();
        EXPECT_FALSE(pending());
        const bool refused = typed == std::string("0");
        EXPECT_EQ(storedLength(), refused ? 3 : 7);
        const QStringList told{QString::fromUtf8(kRefused),
                               "Окно «Стойки» закрыто. Измененная запись таблицы не сохранена: изменения отменены."};
        EXPECT_EQ(boxes.texts(), refused ? told : QStringList());
        boxes.clear();
    }
}

// At the end of the program: the main window's close stores every record or, refused, the program
// stays with the focus in the table; the last word stores or cancels what is left.
TEST_F(TableEdits, TheProgramEndsWithNoEditLost)
{
    TableWindow<QWidget> w(stands.get());
    w.typeLength("0");
    w.after->setFocus();  // the record stays in edit
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(tableedits::storeAll());
    EXPECT_TRUE(w.inTable());
    EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(kRefused)});
    boxes.clear();
    tableedits::storeOrCancelAll();
    EXPECT_FALSE(pending());
    EXPECT_EQ(storedLength(), 3);
    EXPECT_EQ(boxes.texts(), (QStringList{QString::fromUtf8(kRefused), "Программа завершает работу. Измененная запись "
                                                                          "таблицы не сохранена: изменения отменены."}));
    boxes.clear();
    w.typeLength("8");
    EXPECT_TRUE(tableedits::storeAll());
    EXPECT_EQ(storedLength(), 8);
}

// The program's end asks a row being typed as it asks a report: refused, the user stays in the
// table and the report (whether it was asked first or not) keeps its document; stored, both go on.
TEST_F(TableEdits, TheProgramsEndWaitsForARowBeingTyped)
{
    TableWindow<QWidget> w(stands.get());
    ReportWindow::connectDocument().insertText(QStringLiteral("Отчет о расчете."));
    boxes.setDefaultAnswer(msg::Answer::No);
    w.typeLength("0");
    boxes.clear();
    EXPECT_FALSE(programend::askAll());
    EXPECT_TRUE(boxes.texts().contains(QString::fromUtf8(kRefused))) << boxes.texts().join(u'|').toStdString();
    // The table's window comes back in front (the report's question had taken it).
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.inTable(); }, 30000));
    EXPECT_TRUE(pending());
    EXPECT_TRUE(ReportWindow::instance().hasDocument());
    EXPECT_TRUE(ReportWindow::instance().isVisible());

    w.typeLength("8");
    EXPECT_TRUE(programend::askAll());
    EXPECT_EQ(storedLength(), 8);
    EXPECT_FALSE(ReportWindow::instance().hasDocument());
}

}  // namespace
