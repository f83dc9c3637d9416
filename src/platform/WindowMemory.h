#pragma once
// Windows open where and as large as the user left them in the last run (QSettings, keyed by
// the window's name); the screen they open on bounds them.
class QObject;
class QWidget;

namespace windowmemory {

// From now on every named window of the program (not Qt's own dialogs and boxes) is restored
// when first shown and remembered when hidden. `except` (the main window) is left alone.
// The watcher installed, owned by the application; deleting it ends the memory.
QObject* install(QWidget* except = nullptr);

}  // namespace windowmemory
