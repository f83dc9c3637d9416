#pragma once
// The keys of every dialog of the program: it opens, every time, with the focus on its list or
// its first field, wherever the focus was left when it closed; Return does its main action (its
// default button; a help button never takes Return), Escape closes it (Qt's own).
class QObject;
class QWidget;

// The field a dialog opens on: the first Tab stop that is no button, no tab bar and no read-only
// line (its list, empty or not; of a choice of radio buttons the chosen one); null when it has none, and the
// dialog opens on its default button (the OK of a note).
QWidget* FirstField(QWidget* window);

// From now on every dialog of the program opens on its first field, unless it puts the focus
// somewhere itself as it shows (on the list of the caller's choice); Qt's own dialogs (message
// boxes, file and colour dialogs, ...) keep their focus. The rule is owned by the application;
// deleting the object returned ends it.
QObject* InstallDialogRules();
