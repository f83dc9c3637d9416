// The wheel changes only the input that has the focus, the focused field stays in view, and
// leaving a field never traps the user (the rules every window of the program has).
#include "FieldChecks.h"
#include "FocusRules.h"
#include "Messages.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// A window whose body scrolls: a field at the top, a combo box, a spin box and a tab bar in
// the middle, and a field at the bottom, far below.
struct ScrolledForm {
    QWidget window;
    QScrollArea* area = new QScrollArea(&window);
    QWidget* body = new QWidget;
    QLineEdit* top = new QLineEdit(body);
    QComboBox* combo = new QComboBox(body);
    QSpinBox* spin = new QSpinBox(body);
    QTabBar* tabs = new QTabBar(body);
    QLineEdit* bottom = new QLineEdit(body);
    ScrolledForm()
    {
        auto* l = new QVBoxLayout(body);
        l->addWidget(top);
        l->addSpacing(300);
        combo->addItems({"0,016", "0,01", "0,02"});
        spin->setValue(5);
        tabs->addTab("Формула R");
        tabs->addTab("Формула rв");
        for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(spin), static_cast<QWidget*>(tabs)}) l->addWidget(w);
        l->addSpacing(600);
        l->addWidget(bottom);
        area->setWidget(body);
        area->setWidgetResizable(true);
        (new QVBoxLayout(&window))->addWidget(area);
        window.resize(300, 250);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        top->setFocus();
    }
    // One turn of the wheel over the middle of `w`, as the window system delivers it.
    void turnWheelOver(QWidget* w, int delta)
    {
        const QPoint at = w->mapTo(&window, w->rect().center());
        QWheelEvent turn(QPointF(at), QPointF(window.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(window.windowHandle(), &turn);
    }
    QString inputs() const
    {
        return combo->currentText() + '|' + spin->text() + '|' + QString::number(tabs->currentIndex());
    }
};

bool inView(const QScrollArea* area, const QWidget* w)
{
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

}  // namespace

TEST(FocusRules, TheWheelOverAnInputWithoutTheFocusScrollsTheBody)
{
    ScrolledForm f;
    for (QWidget* input : {static_cast<QWidget*>(f.combo), static_cast<QWidget*>(f.spin), static_cast<QWidget*>(f.tabs)}) {
        SCOPED_TRACE(input->metaObject()->className());
        for (const int delta : {-120, 120}) {
            const QString before = f.inputs();
            f.area->ensureWidgetVisible(input);
            const int scrolled = f.area->verticalScrollBar()->value();
            f.turnWheelOver(input, delta);
            EXPECT_EQ(f.inputs(), before);
            EXPECT_NE(f.area->verticalScrollBar()->value(), scrolled);  // the body moved instead
            EXPECT_EQ(QApplication::focusWidget(), f.top);              // and the wheel gave no focus
        }
    }
}

TEST(FocusRules, TheFocusedInputTakesTheWheel)
{
    ScrolledForm f;
    f.area->ensureWidgetVisible(f.combo);
    f.combo->setFocus();
    f.turnWheelOver(f.combo, -120);
    EXPECT_EQ(f.combo->currentText(), "0,01");
    f.spin->setFocus();
    f.turnWheelOver(f.spin, 120);
    EXPECT_EQ(f.spin->value(), 6);
}

TEST(FocusRules, TheFocusedFieldComesIntoView)
{
    ScrolledForm f;
    f.bottom->setFocus(Qt::OtherFocusReason);  // a check sends the user to a field below the fold
    EXPECT_TRUE(inView(f.area, f.bottom));
    // Scrolled away by the wheel, the field shows again as soon as the user types.
    f.area->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(inView(f.area, f.bottom));
    QTest::keyClick(f.bottom, Qt::Key_5);
    EXPECT_TRUE(inView(f.area, f.bottom));
    EXPECT_EQ(f.bottom->text(), "5");
    // A check that gives the focus back to the field that has it shows it too.
    f.area->verticalScrollBar()->setValue(0);
    FocusField(f.bottom);
    EXPECT_TRUE(inView(f.area, f.bottom));
}

// Back with its window, the focus leaves the body where the user scrolled it: a layer added
// through the table's "+" far below the focused field, the body jumped back up to the field.
TEST(FocusRules, TheBodyStaysWhereTheUserScrolledItAsItsWindowComesBack)
{
    ScrolledForm f;
    QApplication::processEvents();  // the field brought into view as the window opened
    QScrollBar* down = f.area->verticalScrollBar();
    down->setValue(down->maximum());
    ASSERT_FALSE(inView(f.area, f.top));
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.top);
    EXPECT_EQ(down->value(), down->maximum());
    // A key brings the field back.
    QTest::keyClick(f.top, Qt::Key_5);
    EXPECT_TRUE(inView(f.area, f.top));
}

TEST(FocusRules, ABodyMovedIntoItsScrollAreaKeepsTheFocus)
{
    QWidget window;
    auto* l = new QVBoxLayout(&window);
    QList<QLineEdit*> fields;
    for (int i = 0; i < 30; ++i) l->addWidget(fields.emplace_back(new QLineEdit(&window)));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fields[0]->setFocus();
    ScrollWhenTooLarge(&window, QSize(400, 200));
    ASSERT_NE(ScrolledContent(&window), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
}

namespace {

// A table of 3 x 3 editable cells on the first page of a tab widget, and a field after it: Tab
// goes from the tab bar to the table and on to the field.
struct TableForm {
    QWidget window;
    QTabWidget* pages = new QTabWidget(&window);
    QTableWidget* table = new QTableWidget(3, 3);
    QLineEdit* after = new QLineEdit(&window);
    TableForm()
    {
        pages->addTab(table, "Таблица");
        pages->addTab(new QLineEdit, "Поле");
        auto* l = new QVBoxLayout(&window);
        l->addWidget(pages);
        l->addWidget(after);
        QWidget::setTabOrder(pages, table);
        QWidget::setTabOrder(table, after);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        table->setCurrentCell(1, 1);
        table->setFocus(Qt::TabFocusReason);
    }
};

// Tab, and Shift+Tab as the X server gives it (Backtab without a text), to the focused widget.
void pressTab(bool forward)
{
    if (forward) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
}

}  // namespace

// Tab and Shift+Tab leave a table for the next field and the one before, from the table and from
// the editor of a cell (whose value is kept); the arrows move between the cells; Ctrl+Tab goes on
// to the tab widget around, as in Qt's item views.
TEST(FocusRules, TabLeavesATable)
{
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        TableForm f;
        QWidget* next = forward ? static_cast<QWidget*>(f.after) : f.pages->tabBar();
        pressTab(forward);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(f.table->currentRow(), 1);
        EXPECT_EQ(f.table->currentColumn(), 1);
        // Back into the table, on the cell it left; the arrows move in it.
        pressTab(!forward);
        EXPECT_EQ(QApplication::focusWidget(), f.table);
        QTest::keyClick(f.table, Qt::Key_Right);
        QTest::keyClick(f.table, Qt::Key_Down);
        EXPECT_EQ(f.table->currentRow(), 2);
        EXPECT_EQ(f.table->currentColumn(), 2);
        // A value typed into a cell is kept when Tab leaves its editor.
        QTest::keyClick(f.table, Qt::Key_7);
        ASSERT_NE(QApplication::focusWidget(), f.table);  // the editor
        pressTab(forward);
        EXPECT_EQ(QApplication::focusWidget(), next);
        ASSERT_TRUE(f.table->item(2, 2));
        EXPECT_EQ(f.table->item(2, 2)->text(), "7");
        EXPECT_EQ(f.table->currentRow(), 2);
        EXPECT_EQ(f.table->currentColumn(), 2);
    }
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "Ctrl+Tab in an editor" : "Ctrl+Tab");
        TableForm f;
        if (editing) QTest::keyClick(f.table, Qt::Key_4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(f.pages->currentIndex(), 1);
        EXPECT_EQ(f.table->currentRow(), 1);
        EXPECT_EQ(f.table->currentColumn(), 1);
        if (editing) {
            ASSERT_TRUE(f.table->item(1, 1));
            EXPECT_EQ(f.table->item(1, 1)->text(), "4");
        }
    }
}

// Alt (and the Windows key) with a letter types nothing into the editor of a cell, Latin or
// Cyrillic, as in a number field; the letter alone and with Shift types.
TEST(FocusRules, AltWithALetterTypesNothingInACell)
{
    TableForm f;
    QTest::keyClick(f.table, Qt::Key_7);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    const auto type = [editor](const QString& text, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
        QApplication::sendEvent(editor, &press);
    };
    type(QStringLiteral("в"), Qt::AltModifier);
    type(QStringLiteral("d"), Qt::AltModifier);
    type(QStringLiteral("в"), Qt::MetaModifier);
    EXPECT_EQ(editor->text(), "7");
    type(QStringLiteral("в"), Qt::NoModifier);
    type(QStringLiteral("В"), Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), "7вВ");
}

// A table taking the focus shows it on a cell in sight: a current cell in a hidden column (a
// record's key) gives way to the first shown one of its row, the row (the record) stays. An
// empty table has no cell to show it on: Tab and Shift+Tab pass it by.
TEST(FocusRules, TheFocusInATableShowsOnACell)
{
    TableForm f;
    f.after->setFocus(Qt::TabFocusReason);
    f.table->setColumnHidden(0, true);
    f.table->setCurrentCell(2, 0);
    pressTab(false);
    ASSERT_EQ(QApplication::focusWidget(), f.table);
    EXPECT_EQ(f.table->currentRow(), 2);
    EXPECT_EQ(f.table->currentColumn(), 1);
    EXPECT_TRUE(f.table->viewport()->rect().intersects(f.table->visualRect(f.table->currentIndex())));

    f.table->setRowCount(0);
    f.after->setFocus(Qt::TabFocusReason);
    pressTab(false);
    EXPECT_EQ(QApplication::focusWidget(), f.pages->tabBar());
    pressTab(true);
    EXPECT_EQ(QApplication::focusWidget(), f.after);
}

// Shift+Tab goes back the way Tab came, also past a text box the tab order moved (Qt leaves its
// viewport, which hands the focus to it, where the text box stood).
TEST(FocusRules, ShiftTabGoesBackTheWayTabCame)
{
    QWidget window;
    auto* text = new QPlainTextEdit(&window);
    auto* first = new QLineEdit(&window);
    auto* last = new QLineEdit(&window);
    auto* l = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(text), static_cast<QWidget*>(last)}) l->addWidget(w);
    QWidget::setTabOrder(first, text);
    QWidget::setTabOrder(text, last);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> forward, backward;
    for (int i = 0; i < 3; ++i) {
        pressTab(true);
        forward << QApplication::focusWidget();
    }
    EXPECT_EQ(forward, QList<QWidget*>({text, last, first}));  // a text box lets Tab go on
    for (int i = 0; i < 3; ++i) {
        pressTab(false);
        backward << QApplication::focusWidget();
    }
    EXPECT_EQ(backward, QList<QWidget*>({last, text, first}));
}

// Ctrl+Tab to a page with no field leaves the focus on the page's tab, where the tab bar shows it,
// not on the page (which shows nothing); to a page with one, on its field.
TEST(FocusRules, CtrlTabToAPageWithoutAFieldGivesTheFocusToTheTabBar)
{
    TableForm f;
    f.pages->addTab(new QLabel("Рисунок"), "Рисунок");
    QTest::keyClick(f.table, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.pages->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.pages->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.pages->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.pages->tabBar());  // as Qt's tab widget keeps it
}

// A text to read in a scroll area (the method text) is a Tab stop while it has more than it
// shows: the arrows, PageDown, PageUp, End and Home scroll it; a click leaves the focus where it
// was.
TEST(FocusRules, AReadingAreaScrollsWithTheKeys)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* area = new QScrollArea(&window);
    auto* after = new QLineEdit(&window);
    auto* text = new QLabel(QStringList(60, QStringLiteral("Строка методики расчета.")).join(u'\n'));
    area->setWidget(text);
    MakeReadingArea(area);
    auto* l = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(area), static_cast<QWidget*>(after)}) l->addWidget(w);
    window.resize(300, 250);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);
    pressTab(true);
    ASSERT_EQ(QApplication::focusWidget(), area);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(area, Qt::Key_Down);
    const int line = bar->value();
    EXPECT_GT(line, 0);
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), line + bar->singleStep());
    QTest::keyClick(area, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(area, Qt::Key_PageUp);
    EXPECT_LT(bar->value(), bar->maximum());
    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    pressTab(true);
    EXPECT_EQ(QApplication::focusWidget(), after);

    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // All of it in view: nothing to read by the keys, Tab passes by.
    text->setText(QStringLiteral("Одна строка."));
    text->adjustSize();
    QApplication::processEvents();
    pressTab(false);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// Two fields that hold what their exit checks refuse: leaving one for the other says once what
// is wrong and brings the user back, and the focus given back never sets off the other's check.
TEST(ExitChecks, LeavingAWrongFieldForAnotherSaysItOnce)
{
    ScrolledForm f;
    BindFloatExitCheck(f.top);
    BindFloatExitCheck(f.bottom);
    f.top->setText("abc");
    f.bottom->setText("x");
    msg::Recorder rec;
    f.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rec.texts(), QStringList({"\"abc\" - некорректное значение для числового параметра."}));
    EXPECT_EQ(QApplication::focusWidget(), f.top);
    // Mended, it lets the user go.
    f.top->setText("2,5");
    rec.clear();
    f.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_EQ(QApplication::focusWidget(), f.bottom);
}

TEST(ExitChecks, AnEmptyFieldIsLeftFreelyAndAFieldHasOneCheck)
{
    ScrolledForm f;
    int checks = 0;
    BindExitHandler(f.top, [&checks] { ++checks; });
    EXPECT_TRUE(HasExitCheck(f.top));
    EXPECT_FALSE(HasExitCheck(f.bottom));
    f.top->clear();
    f.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(checks, 0);
    // A form's own check takes the place of the plain one the field was made with.
    int own = 0;
    BindExitHandler(f.top, [&own] { ++own; });
    f.top->setText("7");
    f.top->setFocus();
    f.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(own, 1);
}

// What a typed key's change has to say waits for the edit's end, once; a key pressed with no
// release to follow (sent alone, released in another window) holds nothing after its own handling.
TEST(TypedKeys, ABoxWaitsForTheEditsEndAndNoLongerThanTheKey)
{
    ScrolledForm f;
    InstallFloatKeyFilter(f.top);
    QObject::connect(f.top, &QLineEdit::textChanged, f.top, [](const QString& t) { msg::error("Типа " + t + '.'); });
    f.top->setFocus(Qt::TabFocusReason);
    msg::Recorder rec;
    QTest::keyClick(f.top, Qt::Key_1);
    QTest::keyClick(f.top, Qt::Key_4);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(f.top->text(), "14");
    f.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rec.texts(), QStringList{"Типа 14."});

    f.top->setFocus(Qt::TabFocusReason);
    rec.clear();
    QKeyEvent alone(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QCoreApplication::sendEvent(f.top, &alone);
    EXPECT_TRUE(rec.boxes().empty());
    QApplication::processEvents();
    msg::error("Позже.");
    EXPECT_EQ(rec.texts(), QStringList{"Позже."});
}
