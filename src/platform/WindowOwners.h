#pragma once
// Who owns each window of the program, given once as it opens, so that Qt and the desktop stack
// the windows and no code raises, lowers or re-ties one in answer to a press or the focus.
//
// A window shown modally (a dialog's exec(), a calculation form) is owned, at each opening, by
// the window it stands on then and is modal to that window and those under it (Qt's window
// modality): a calculation form stands on the main window, a similar calculation on the
// form beside which it opens, so a modal window blocks them all; the help and the report, owned
// by none, stay usable beside any modal window. The desktop keeps every owned window over its
// owner (a modal window over the windows beside its owner too, which it blocks), and every window
// owned by none over the program's window, so that a press on the main window never hides it.
class QObject;
class QWidget;

namespace windowowners {

// From now on every window of the program that shows modally is owned as above, and a press on a
// window a modal window blocks goes to the desktop alone, which gives the keys to the modal window
// it keeps over that window (Qt would ask it to activate the blocked window); a window that closes
// with the keys gives them to the window that opened it (or the modal window over that one).
// Owned by the application; deleting the object returned ends the rule.
QObject* install();

// The program's own window (the main window), which the windows owned by none stand over.
void setProgramWindow(QWidget* window);

// `window` (the help, the report) serves the whole program: a window that opens while it has the
// keys stands on the window below it, not on it; it has no minimise button (the desktop would
// minimise the program with it).
void keepOverProgram(QWidget* window);

// `window` (the help, the report) was opened last from `opener`: as it closes with the keys, they
// go back there, as they go back to the owner of any other window that closes.
void setOpener(QWidget* window, QWidget* opener);

// Whether a modal window keeps the user from `window` just now.
bool blocked(const QWidget* window);

}  // namespace windowowners
