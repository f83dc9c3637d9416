// Every window apart from the calculation forms (the shell's windows and dialogs, the load
// dialogs, the constructors' project parameters with their plan preview, the constructors) keeps
// its frame on the screen as it grows while open: each field the user types in is given the
// largest value it takes (1000000, else the largest power of ten below it the field takes), left
// with Tab, and the window, placed as the program places it, must stand within the screen's
// available area with its frame after every value. "Параметры проекта." grew from 1097 to 1348
// px wide with its plan 200 m long and left its close button beyond the screen's edge.
#include "../forms/RegisteredFormWalk.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "ShellDialogsInstalled.h"
#include "ShellWindows.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The values typed, largest first: the most a number field takes, then less where it refuses.
const QStringList kGrowingValues{QStringLiteral("1000000"), QStringLiteral("100000"), QStringLiteral("10000"),
                                 QStringLiteral("1000"), QStringLiteral("100")};

// Where the window's frame leaves the screen's available area; empty while it is within it.
QString growingOffScreen(const QWidget* window)
{
    const QRect frame = window->geometry() + WindowFrameMargins(window);
    const QRect area = ScreenArea(window);
    if (area.contains(frame)) return {};
    return QStringLiteral("%1x%2 at %3,%4 with its frame, the screen's area %5x%6 at %7,%8")
        .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
        .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
}

class GrowingWindowsWalk : public walk::FormsWalk {
protected:
    // Any window a step opens modally is closed at once.
    void SetUp() override
    {
        walk::FormsWalk::SetUp();
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == visited) return;
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        });
        closer.start(20);
    }
    void TearDown() override
    {
        closer.stop();
        walk::FormsWalk::TearDown();
    }

    void show(QWidget* window)
    {
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window);
        walk::settle(window);
    }

    void walk(QWidget* window)
    {
        visited = window;
        show(window);
        ++windows;
        const std::string name = window->objectName().toStdString();
        const QString opened = growingOffScreen(window);
        EXPECT_TRUE(opened.isEmpty()) << name << " as it opened: " << opened.toStdString();
        for (QWidget* field : typedFieldsOf(window)) {
            const std::string where = name + '/' + walkFieldName(field);
            QLineEdit* edit = qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field) : field->findChild<QLineEdit*>();
            if (!edit) continue;
            const QString before = edit->text();
            ++fields;
            for (const QString& value : kGrowingValues) {
                if (!window->isVisible()) show(window);
                if (!field->isEnabled() || !IsWithinReach(field)) break;
                rec.clear();
                typeIntoField(field, value);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Tab);
                walk::settle(window);
                ++typed;
                const QString off = growingOffScreen(window);
                EXPECT_TRUE(off.isEmpty()) << where << " = " << value.toStdString() << ": " << off.toStdString();
                if (rec.texts().isEmpty()) break;  // the field took it
            }
            rec.clear();
            if (window->isVisible() && field->isEnabled() && IsWithinReach(field)) {
                typeIntoField(field, before);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Tab);
            }
            rec.clear();
        }
        window->hide();
        visited = nullptr;
    }

    msg::Recorder rec;
    QTimer closer;
    QPointer<QWidget> visited;
    testsupport::ShellDialogsInstalled shell;
    int windows = 0, fields = 0, typed = 0;
};

TEST_F(GrowingWindowsWalk, EveryWindowKeepsItsFrameOnTheScreen)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    std::printf("[growing windows] %d windows, %d fields, %d values typed\n", windows, fields, typed);
}

}  // namespace
