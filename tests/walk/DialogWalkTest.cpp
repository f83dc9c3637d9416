// Every dialog of the shell and every dialog the forms reuse, from the keyboard, opened again and
// again: it opens each time with the focus on its list or its first field, wherever the focus
// was left; Return in its first field does its main action (OK, load, save; "Закрыть" where it
// only shows something) and never deletes, opens help or another window, while Return on its
// focused help button opens the help and presses nothing else; Escape closes it. The report
// window opens on its text and Escape closes it.
#include "AllForms.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "FormData.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "ShellWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iostream>
#include <gtest/gtest.h>

namespace {

QString dialogWalkName(const QWidget* w)
{
    return w ? w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')'
             : QStringLiteral("nothing");
}

// A stop of the focus chain that is no field to open on: a command (a button that does something
// when pressed, a tab bar), a read-only line (a value shown, not asked), or a radio button that is
// not the chosen one of its choice (Tab stops at the chosen one).
bool dialogWalkCommand(const QWidget* w)
{
    if (qobject_cast<const QTabBar*>(w)) return true;
    if (auto* shown = qobject_cast<const QLineEdit*>(w); shown && shown->isReadOnly()) return true;
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return false;
    if (!b->isCheckable() || qobject_cast<const QToolButton*>(w) || qobject_cast<const QPushButton*>(w)) return true;
    if (!qobject_cast<const QRadioButton*>(w) || b->isChecked()) return false;
    const QList<QAbstractButton*> choice = b->group() ? b->group()->buttons() : b->parentWidget()->findChildren<QAbstractButton*>();
    return std::any_of(choice.begin(), choice.end(), [](const QAbstractButton* o) { return o->isChecked(); });
}

// The fields of the window in the order Tab reaches them: its Tab stops that are no command.
QList<QWidget*> dialogWalkFields(QWidget* window)
{
    QList<QWidget*> fields;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && !dialogWalkCommand(w))
            fields << w;
    return fields;
}

// The list or field the window must open on: the first one Tab reaches.
QWidget* dialogWalkFirstField(QWidget* window)
{
    const QList<QWidget*> fields = dialogWalkFields(window);
    return fields.isEmpty() ? nullptr : fields[0];
}

// A field the user reads before the first one Tab reaches: one above it in its column.
QWidget* dialogWalkFieldAbove(QWidget* window, QWidget* first)
{
    if (!first) return nullptr;
    const auto place = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    const QRect f = place(first);
    for (QWidget* w : dialogWalkFields(window)) {
        const QRect r = place(w);
        if (r.bottom() < f.top() && r.left() <= f.right() && r.right() >= f.left()) return w;
    }
    return nullptr;
}

QList<QPushButton*> dialogWalkButtons(QWidget* window)
{
    QList<QPushButton*> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->isVisible()) buttons << b;
    return buttons;
}

QPushButton* dialogWalkHelpButton(QWidget* window)
{
    for (QPushButton* b : dialogWalkButtons(window))
        if (b->text().startsWith(QStringLiteral("Справка"))) return b;
    return nullptr;
}

// The main action: OK, else "Сохранить", else "Закрыть" (a window that only shows something);
// the dialogs whose main action is their own command name it here.
QPushButton* dialogWalkMainButton(QWidget* window)
{
    static const QHash<QString, QString> own{
        {QStringLiteral("TPrimForm"), QStringLiteral("btnPreview")},   // the chosen method shown
        {QStringLiteral("TKartaFrm"), QStringLiteral("btnScorePnt")},  // the potentials calculated
        {QStringLiteral("TUpr_dopF"), QStringLiteral("btnScore")},     // the touch voltage calculated
    };
    const QList<QPushButton*> buttons = dialogWalkButtons(window);
    if (const QString name = own.value(QString::fromLatin1(window->metaObject()->className())); !name.isEmpty())
        for (QPushButton* b : buttons)
            if (b->objectName() == name) return b;
    for (const QStringList& texts : {QStringList{QStringLiteral("OK"), QStringLiteral("ОК")}, QStringList{QStringLiteral("Сохранить")},
                                     QStringList{QStringLiteral("Закрыть")}})
        for (QPushButton* b : buttons)
            if (texts.contains(b->text().remove(u'&'))) return b;
    return nullptr;
}

// One saved record in `table`, every field that must hold a value filled: the load dialogs have
// a calculation to load.
void dialogWalkSaveOne(const QString& table)
{
    QStringList fields, marks;
    QVariantList values;
    QSqlQuery info = db::query(QStringLiteral("PRAGMA table_info(%1)").arg(db::quoted(table)));
    while (info.next()) {
        const QString name = info.value(1).toString();
        if (info.value(5).toInt() != 0) continue;  // the key
        fields << db::quoted(name);
        marks << QStringLiteral("?");
        const QString type = info.value(2).toString().toUpper();
        const bool number = type.contains(u"INT") || type.contains(u"REAL") || type.contains(u"FLOAT");
        values << (number ? QVariant(1) : QVariant(QStringLiteral("Подстанция")));
    }
    QString error;
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(db::quoted(table), fields.join(u','), marks.join(u',')),
                         values, &error))
        << table.toStdString() << ": " << error.toStdString();
}

class DialogWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::registerAllForms(); }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        for (const char* table : {"hist1", "history", "histmk0", "DGlubNap0", "podbor0"}) dialogWalkSaveOne(QString::fromLatin1(table));
        for (DbTable* t : {DataModule1->TableHist1, DataModule1->TableHistMK0, DataModule1->tblDGlubNap0})
            if (t) t->refresh();
        // A window Return must not bring up (the colour, font or file dialog of a command) is
        // noted and closed.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == walked) return;
            opened << modal->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        });
        watchdog.start(20);
    }
    void TearDown() override
    {
        watchdog.stop();
        std::cout << "dialog walk: " << dialogs << " dialogs opened " << openings << " times (each twice or more); "
                  << "opened on the first field every time: " << firstFocus << ", Return right every time: " << returns
                  << " of " << returnDialogs << ", closed by Escape: " << escapes << "\n";
        testsupport::FormData::close();
    }

    bool open(QWidget* window)
    {
        ++openings;
        window->show();
        QApplication::processEvents();  // the window hidden before has let the activation go
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return false;
        // On its first field; a window without a field (a note with its OK) on its main button;
        // or on the list its own show chose (the table of a sweep's rows, the caller's parameter).
        QWidget* first = dialogWalkFirstField(window);
        QWidget* focus = window->focusWidget();
        if (!first) first = dialogWalkMainButton(window);
        else if (qobject_cast<QAbstractItemView*>(focus) && focus->window() == window) first = focus;
        EXPECT_EQ(focus, first) << "opened on " << dialogWalkName(focus).toStdString() << " instead of "
                                << dialogWalkName(first).toStdString();
        // The first field Tab reaches is the one the user reads first.
        QWidget* above = dialogWalkFieldAbove(window, dialogWalkFirstField(window));
        EXPECT_FALSE(above) << dialogWalkName(above).toStdString() << " stands above the first field Tab reaches";
        if (focus != first || above) wrongFocus = true;
        return true;
    }

    // Return pressed where the focus is: the main button pressed (when enabled), or the focused
    // help button (`help`: the help opens), nothing else.
    void pressReturn(QWidget* window, const char* where, QPushButton* help = nullptr)
    {
        SCOPED_TRACE(where);
        QPushButton* main = help ? help : dialogWalkMainButton(window);
        EXPECT_TRUE(main) << "no main action";
        QStringList pressed;
        QList<QMetaObject::Connection> spies;
        for (QPushButton* b : dialogWalkButtons(window))
            spies << QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] { pressed << b->text(); });
        HelpWindow::instance().hide();
        boxes.clear();
        opened.clear();
        const QPointer<QWidget> focus = window->focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::qWait(30);
        for (const auto& c : spies) QObject::disconnect(c);
        const QStringList expected = main && main->isEnabled() ? QStringList{main->text()} : QStringList{};
        const bool helpShown = HelpWindow::instance().isVisible();
        QStringList removals;
        for (const QString& t : boxes.texts(msg::Kind::Question))
            if (t.startsWith(QStringLiteral("Удалить"))) removals << t;
        EXPECT_EQ(pressed, expected) << "from " << dialogWalkName(focus).toStdString();
        EXPECT_EQ(helpShown, bool(help)) << (help ? "no help opened" : "help opened");
        EXPECT_TRUE(removals.isEmpty()) << removals.join(u'|').toStdString();
        EXPECT_TRUE(opened.isEmpty()) << "opened " << opened.join(u'|').toStdString();
        if (pressed != expected || helpShown != bool(help) || !removals.isEmpty() || !opened.isEmpty()) wrongReturn = true;
        HelpWindow::instance().hide();
        if (window->isVisible()) window->hide();
    }

    void pressEscape(QWidget* window)
    {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << "Escape left it open";
        if (!window->isVisible()) ++escapes;
        window->hide();
    }

    void walk(QWidget* window)
    {
        const bool dialog = qobject_cast<QDialog*>(window);
        if (!dialog && window != &ReportWindow::instance()) return;  // the main window, help
        SCOPED_TRACE((dialogWalkName(window) + u' ' + window->windowTitle()).toStdString());
        walked = window;
        ++dialogs;
        wrongFocus = wrongReturn = false;
        // The tables its caller opens before it shows the dialog.
        for (DbTable* t : window->findChildren<DbTable*>())
            if (!t->isActive()) t->open();
        // Opened, the focus moved on to its last button, closed by Escape.
        ASSERT_TRUE(open(window));
        const QList<QPushButton*> buttons = dialogWalkButtons(window);
        for (QPushButton* b : buttons)
            if (b->isEnabled()) b->setFocus(Qt::TabFocusReason);
        pressEscape(window);
        if (dialog) {
            // Opened again, Return from its help button, then from its first field.
            ASSERT_TRUE(open(window));
            if (QPushButton* help = dialogWalkHelpButton(window)) {
                help->setFocus(Qt::TabFocusReason);
                pressReturn(window, "Return on the help button", help);
                ASSERT_TRUE(open(window));
            }
            pressReturn(window, "Return in the first field");
            ++returnDialogs;
            if (!wrongReturn) ++returns;
        } else {
            ASSERT_TRUE(open(window));
            window->hide();
        }
        if (!wrongFocus) ++firstFocus;
        walked = nullptr;
    }

    testsupport::FormData data;
    msg::Recorder boxes;
    QTimer watchdog;
    QPointer<QWidget> walked;
    QStringList opened;
    int dialogs = 0, openings = 0, firstFocus = 0, returnDialogs = 0, returns = 0, escapes = 0;
    bool wrongFocus = false, wrongReturn = false;  // of the dialog walked
};

TEST_F(DialogWalk, EveryShellDialog)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
}

}  // namespace
