#pragma once
// Alt-letter keys for menus built without them: each title and item that has no '&' of its
// own takes the first letter not yet taken among its neighbours, preferring the starts of
// words, so every command of a menu bar is reachable from the keyboard.
class QKeySequence;
class QMenu;
class QMenuBar;
class QObject;

namespace menukeys {

// Titles of the bar and, recursively, the items of each menu.
void assign(QMenuBar* bar);
// The items of one menu and of its submenus.
void assign(QMenu* menu);

// From now on every menu bar and menu of the program, popups included, gives its items their
// keys as they are added or renamed: an item's own '&' holds, and a key given before yields to
// an own key added later. The rule is owned by the application; deleting the object returned
// ends it.
QObject* install();

// `keys` open the bar's `menu` as its own Alt-letter does: on a Latin keyboard layout Alt+Ф
// never arrives, so "&Файл" also takes Alt+F.
void addLatinKey(QMenuBar* bar, QMenu* menu, const QKeySequence& keys);

}  // namespace menukeys
