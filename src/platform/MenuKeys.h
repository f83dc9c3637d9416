#pragma once
// Alt-letter keys for menus built without them: each title and item that has no '&' of its
// own takes the first letter not yet taken among its neighbours, preferring the starts of
// words, so every command of a menu bar is reachable from the keyboard.
class QKeySequence;
class QMenu;
class QMenuBar;

namespace menukeys {

// Titles of the bar and, recursively, the items of each menu.
void assign(QMenuBar* bar);
// The items of one menu and of its submenus.
void assign(QMenu* menu);

// `keys` open the bar's `menu` as its own Alt-letter does: on a Latin keyboard layout Alt+Ф
// never arrives, so "&Файл" also takes Alt+F.
void addLatinKey(QMenuBar* bar, QMenu* menu, const QKeySequence& keys);

}  // namespace menukeys
