#pragma once
// The end of the program, however it comes (Выход, the main window's close by its title bar,
// Alt+F4 or the window manager, the session ending, the last window closed): every window that
// may refuse is asked in turn before any window closes, and the first refusal keeps the program
// running with every window as it was, the main window included. Only when every window agreed
// do they let go (a document the user chose not to save is dropped) and the program ends.
#include <functional>

class QObject;

namespace programend {

// A window that may refuse: `ask` asks the user what the window needs before it may go (save a
// document, store a row being typed) and returns false on a refusal; it does nothing the user
// did not agree to that a later refusal would have to undo. `release`, once every window agreed,
// lets the window go. Dropped when `owner` is destroyed. Asked in the order added.
void add(QObject* owner, std::function<bool()> ask, std::function<void()> release = {});

// Asks every window in turn; false at the first refusal, nothing released. True once every
// window agreed and was released. Called again while it asks (a second close), it refuses.
bool askAll();

// The program's end: askAll, and on agreement every event loop told to end with status 0.
// False: the user refused, the program goes on.
bool end();

// The application's Quit (the session's end, the last window closed, a quit() anywhere) and the
// session manager's request to save go through end() (the session's through askAll): a refusal
// cancels them.
void install();

}  // namespace programend
