#pragma once
// What an X desktop is told of how the program's windows stand to one another, beyond what Qt
// tells it: the window it keeps a window over (WM_TRANSIENT_FOR), and when it has taken in what
// it was told. Elsewhere than on an X display, nothing is told and nothing is waited for.
#include <QByteArray>
#include <functional>

class QObject;
class QWidget;

namespace desktopties {

// Has the desktop keep `window` over `owner` (and bring it forward with it), or as a window of its
// own when `owner` is null. Qt takes the tie away as a window shows.
void tie(QWidget* window, QWidget* owner);

// Has the desktop keep a dialog that a window of the program owns over the program as a whole,
// as Qt has a dialog of no owner kept: modal windows kept over an owner go forward with it, above
// the windows kept over them. True when the desktop was told so just now: it then forgets what it
// kept over the dialog until told again.
bool keepOverProgram(QWidget* dialog);

// Runs `then` (unless `context` is gone by then) once the desktop has done with all it was sent
// before: it answers a request for the frame of a window it does not manage. Soon anyway should
// it never answer; at once off an X display.
void afterDesktop(QObject* context, const std::function<void()>& then);

// The window of the program a native event is a mouse button press in; null for another event.
QWidget* pressedWindow(const QByteArray& eventType, void* message);

}  // namespace desktopties
