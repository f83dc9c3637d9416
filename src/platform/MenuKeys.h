#pragma once
// Alt-letter keys for menus built without them: each title and item that has no '&' of its
// own takes the first letter not yet taken among its neighbours, preferring the starts of
// words, so every command of a menu bar is reachable from the keyboard.
class QMenu;
class QMenuBar;

namespace menukeys {

// Titles of the bar and, recursively, the items of each menu.
void assign(QMenuBar* bar);
// The items of one menu and of its submenus.
void assign(QMenu* menu);

}  // namespace menukeys
