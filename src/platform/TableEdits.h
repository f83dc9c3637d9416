#pragma once
// A record typed into a table stays in edit, the navigator's ✔ and ✖ offered, until the user
// saves it (✔, Return on the table), cancels it (✖) or moves to another row: leaving the table for
// another field or window stores nothing, and a record the user only passed into (nothing typed)
// is left as stored. When its window closes (the close button, a form's Escape, a dialog's buttons
// and Escape: each sends its window a close event) the record is stored through the record checks;
// where they refuse it they have told the user why, and the user stays: the focus goes back to the
// table and the window stays open. A window that its own code hides cannot stay: there the edit is
// cancelled and the user told. No edit is pending once its window has closed, and none is lost
// when the program ends.
class DbTable;
class QWidget;

namespace tableedits {

// From now on, in every window (every grid installs it again, so that it sees the keys before the
// application's other rules; the application owns it). Tab and Return in a record being typed go
// to its grid first (DbGrid::keyInRecord).
void install();

// `window` edits a copy of its data that only its own save writes (a settings dialog with
// "Сохранить" and "Отмена"): however it closes, what its tables hold in edit is dropped, never
// stored, and nothing asks the user about it.
void discardOnClose(QWidget* window);
bool discardsOnClose(const QWidget* window);

// Stores the edits pending in the tables `window` shows (its grids and navigators). False when
// one was refused: the user has been told, the window is in front with the focus in that table.
// A window that discards on close drops them instead.
bool storeWindow(QWidget* window);

// Stores every edit pending in the program, window by window, before it ends; false as above
// at the first one refused.
bool storeAll();

// The last word at the end: every edit still pending is stored, or cancelled with a message
// when its record is refused (no window is left to stay in).
void storeOrCancelAll();

}  // namespace tableedits
