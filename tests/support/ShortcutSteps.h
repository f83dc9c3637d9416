#pragma once
// Pressing a command's shortcut as a user does, without running the command: whether the keys
// reach the action in its window.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Whether `keys` pressed in `window` (made the active window) reach `action` as its shortcut. The
// shortcut is caught on its way, so the command does not run.
inline bool shortcutReaches(QWidget* window, QAction* action, const QKeySequence& keys)
{
    struct Catch : QObject {
        bool reached = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Shortcut) return false;
            reached = true;
            return true;
        }
    } caught;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    action->installEventFilter(&caught);
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(target, keys[i].key(), keys[i].keyboardModifiers());
    action->removeEventFilter(&caught);
    return caught.reached;
}

}  // namespace testsupport
