/*
 * An application-wide event filter saves a window's geometry under its object name at each hide
 * and reads it back at its first show. It only observes: the events go on to their windows.
 */
#include "WindowMemory.h"

#include "ScreenFit.h"
#include "UserSettings.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace windowmemory {
namespace {

// Set on the window object itself, so one created anew under the same name is restored again.
const char* const kRestored = "windowMemoryRestored";

// Windows with the same object name share one entry, and the last one hidden wins.
QString keyOf(const QWidget* w) { return QStringLiteral("windows/") + w->objectName(); }

// The program's own windows: named, of a class of ours (Qt's classes begin with Q).
bool remembered(const QWidget* w, const QWidget* except)
{
    if (!IsPlacedWindow(w) || w == except || w->objectName().isEmpty()) return false;
    return w->metaObject()->className()[0] != 'Q';
}

class Memory : public QObject {
public:
    Memory(QObject* parent, QWidget* except) : QObject(parent), except_(except) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !remembered(w, except_)) return false;
        UserSettings settings;
        if (event->type() == QEvent::Show) {
            if (w->property(kRestored).toBool()) return false;
            // Marked even when nothing is stored, so later showings of this object keep the place
            // it has.
            w->setProperty(kRestored, true);
            const QByteArray geometry = settings.value(keyOf(w)).toByteArray();
            if (!geometry.isEmpty()) w->restoreGeometry(geometry);
        } else {
            settings.setValue(keyOf(w), w->saveGeometry());
        }
        return false;
    }

private:
    QPointer<QWidget> except_;
};

}  // namespace

QObject* install(QWidget* except)
{
    auto* memory = new Memory(qApp, except);
    qApp->installEventFilter(memory);
    return memory;
}

}  // namespace windowmemory
