#include "DbWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <sqlite3.h>

namespace db {
namespace {

int lockWaitMs = 3000;
bool dbWaitGivenUp = false;   // this action has waited its time: its statements fail at once
bool dbWaitEndPosted = false;
bool dbWaitCursor = false;
QElapsedTimer dbWaitClock;

void dbWaitRestoreCursor()
{
    if (!std::exchange(dbWaitCursor, false)) return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

// Back in the event loop the action is over: the next one waits again.
void dbWaitEndAction()
{
    dbWaitEndPosted = false;
    dbWaitGivenUp = false;
    dbWaitClock.invalidate();
    dbWaitRestoreCursor();
}

int dbWaitOnLock(void*, int count)
{
    if (dbWaitGivenUp) return 0;
    if (!dbWaitClock.isValid()) dbWaitClock.start();  // the action's first wait
    if (count == 0) {
        if (!dbWaitCursor && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            dbWaitCursor = true;
        }
        if (!dbWaitEndPosted && QCoreApplication::instance()) {
            dbWaitEndPosted = true;
            QTimer::singleShot(0, QCoreApplication::instance(), dbWaitEndAction);
        }
    }
    const qint64 waited = dbWaitClock.elapsed();
    if (waited >= lockWaitMs) {
        dbWaitGivenUp = true;
        dbWaitRestoreCursor();  // the message that follows is read with the usual cursor
        return 0;
    }
    QThread::msleep(ulong(std::clamp<qint64>(lockWaitMs - waited, 1, 20)));
    return 1;
}

}  // namespace

void installLockWait(sqlite3* handle)
{
    if (handle) sqlite3_busy_handler(handle, dbWaitOnLock, nullptr);
}

void setLockWait(int ms) { lockWaitMs = std::max(ms, 0); }
int lockWait() { return lockWaitMs; }

}  // namespace db
