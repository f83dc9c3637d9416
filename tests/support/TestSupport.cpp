/*
 * Reads and writes whole files for the tests, and polls for modal windows that block whoever opens
 * them. whenShown and onNextModal each start a 10 ms timer and record it in one static list with a
 * shared flag. The tick that finds a window sets the flag, then runs the action; endWindowWaits
 * empties the list and fails the waits whose flag is still false.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace testsupport {

QString sourceDir() { return QStringLiteral(TOLMAR_SOURCE_DIR); }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

namespace {

// `done` is the wait's own: the timer may die with the window it watches before the test ends.
struct WindowWait {
    QPointer<QTimer> timer;
    std::shared_ptr<bool> done;
    std::source_location where;
};

std::vector<WindowWait>& windowWaits()
{
    static std::vector<WindowWait> waits;
    return waits;
}

}  // namespace

void endWindowWaits()
{
    std::vector<WindowWait> waits;
    // Emptied before the waits are judged, so each is reported once and the next test starts with
    // none.
    waits.swap(windowWaits());
    for (const WindowWait& wait : waits) {
        if (*wait.done) continue;
        ADD_FAILURE_AT(wait.where.file_name(), static_cast<int>(wait.where.line()))
            << "a modal window was waited for here and none came";
        // Null when the timer went with its window; deleting null does nothing.
        delete wait.timer;
    }
}

void whenShown(QWidget* dialog, std::function<void()> action, std::source_location where)
{
    auto* timer = new QTimer(dialog);
    auto done = std::make_shared<bool>(false);
    windowWaits().push_back({timer, done, where});
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, action, timer, done] {
        if (!dialog->isVisible()) return;
        *done = true;
        // Stopped before the action, which may run an event loop of its own: a tick there would
        // run it a second time.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(10);
}

void onNextModal(std::function<void()> action, std::source_location where)
{
    // Without a parent the timer outlives any window, so it ends by finding a modal one or in
    // endWindowWaits.
    auto* timer = new QTimer;
    auto done = std::make_shared<bool>(false);
    windowWaits().push_back({timer, done, where});
    QObject::connect(timer, &QTimer::timeout, [timer, action, done] {
        if (!QApplication::activeModalWidget()) return;
        *done = true;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(10);
}

}  // namespace testsupport
