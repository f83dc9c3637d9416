#pragma once
// Helpers shared by every test executable.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <source_location>

namespace testsupport {

// The repository's root (for the shipped data and pictures).
QString sourceDir();

// The bytes of a file, empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole of the file (a failure fails the test).
void writeFileBytes(const QString& path, const QByteArray& bytes);

// Runs `action` on the modal dialog once it shows (its own loop is running then).
void whenShown(QWidget* dialog, std::function<void()> action,
               std::source_location where = std::source_location::current());
// Runs `action` once any modal dialog is up (its own loop then runs the timer).
void onNextModal(std::function<void()> action, std::source_location where = std::source_location::current());
// At the end of each test (the test main): a wait of the two above that saw no window fails the
// test at its caller's line and is ended, so that nothing of it falls on a later test.
void endWindowWaits();
// Runs `open`, and `action` on the modal window of class `Window` it brings up, while that is
// up; true when one came. Nothing is left waiting after `open`: a window that did not come
// leaves no action to fall on the next one.
template <class Window = QWidget>
bool onModalOf(const std::function<void()>& open, const std::function<void(Window*)>& action)
{
    bool shown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        timer.stop();
        shown = true;
        action(window);
    });
    timer.start(10);
    open();
    return shown;
}

}  // namespace testsupport

// Failures show QString values as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
