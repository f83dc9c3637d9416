#pragma once
// What an X desktop is told of how the program's windows stand to one another, beyond what Qt
// tells it: the window it keeps a window over (WM_TRANSIENT_FOR); and which window of the program
// a press is in. Elsewhere than on an X display, nothing is told.
#include <QByteArray>

class QWidget;

namespace desktopties {

// Has the desktop keep `window` over `owner` (and bring it forward with it), or as a window of its
// own when `owner` is null. Qt takes the tie away as a window of the kind Qt::Window shows.
void tie(QWidget* window, QWidget* owner);

// The window of the program a native event is a mouse button press in; null for another event.
QWidget* pressedWindow(const QByteArray& eventType, void* message);

}  // namespace desktopties
