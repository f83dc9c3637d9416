#pragma once
// The numeric inputs of every form and dialog: key filters, exit checks and the full checks
// with their fixed messages.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QObject;
class QWidget;

// --- key filters --------------------------------------------------------------------------
// Real numbers: digits, the comma, Backspace (8) and Tab (9); a point becomes the decimal
// comma. Any other key beeps and becomes character 0.
void FilterFloatKey(QObject* sender, QChar& key);
// Integers: digits, Backspace and Tab.
void FilterIntegerKey(QObject* sender, QChar& key);

// Event filters that apply the key filters to an edit, a combo box or a spin box as keys
// are typed; an editable combo box's list completes nothing typed into it (call after
// setEditable). Shortcuts with Ctrl (copy, paste, select all) and the navigation keys pass; a
// key with Alt or the Windows key that no shortcut took types nothing.
// A real field also turns the points of pasted text into commas.
void InstallFloatKeyFilter(QWidget* field);
void InstallIntegerKeyFilter(QWidget* field);
// The same for a number that may be below 0 (a temperature): the minus passes too.
void InstallSignedFloatKeyFilter(QWidget* field);
void InstallSignedIntegerKeyFilter(QWidget* field);

// The key filter applied to one key press of `watched`: true when the press is consumed
// (dropped, or typed again as the character the filter made of it). `sign`: the minus passes.
bool FilterKeyPress(QObject* watched, QKeyEvent* key, bool real, bool sign = false);
// Whether the field takes numbers only (a key filter is installed on it), and whole ones.
bool IsNumberField(const QWidget* field);
bool IsIntegerField(const QWidget* field);
// Whether the user can reach the field: shown, or on a page of a tab widget not turned to. A
// field a mode of its form hides is no input.
bool IsWithinReach(const QWidget* field);

// --- exit checks (bound to leaving a field) --------------------------------------------------
// The text must be a number; otherwise "\"<text>\" - некорректное значение для числового
// параметра." and the focus goes back to the field. An empty field passes: the calculation
// names what is missing.
void CheckFloatOnExit(QWidget* sender);
void CheckIntegerOnExit(QWidget* sender);
// Runs the exit check whenever the field loses the focus.
void BindFloatExitCheck(QWidget* field);
void BindIntegerExitCheck(QWidget* field);
// Runs `handler` whenever the user leaves the field within its window (not when another
// window, such as a message box, takes the focus) with something typed in it: an empty field
// is left freely. A field has one exit check: binding another takes the place of the first.
// While one exit check runs no other starts, so the focus it gives back to its field never
// sets off the check of the field the user was going to.
void BindExitHandler(QWidget* field, std::function<void()> handler);
// Whether leaving the field runs an exit check.
bool HasExitCheck(const QWidget* field);
// Runs the field's exit check as leaving the field would (Return in it, before the calculation it
// asks for): true when it said nothing (no check, nothing typed, or the text passed).
bool PassExitCheck(QWidget* field);
// Leaving the field checks nothing (the calculation checks it).
void UnbindExitCheck(QWidget* field);
// Gives `field` the focus as the program moves it (a form opening again on its first field):
// the user did not leave the field that had it, so its exit check does not run.
void FocusWithoutExitCheck(QWidget* field, Qt::FocusReason reason);

// --- typing -------------------------------------------------------------------------------
// The field (an edit, a spin box, an editable combo box) a key that types or deletes a character
// goes into, from its press to its release or the end of its own handling; null otherwise. A
// change it makes is part of an edit the user has not ended: Return, Tab, the arrows, a paste or
// another shortcut, a click and the program's own changes are not typing. Followed once the first number field is made.
QWidget* FieldBeingTyped();
// While a key types into a field: `say` waits for the edit's end and true is returned (false,
// nothing kept, otherwise). The user leaving the field within its window (Tab, a click elsewhere)
// says what the last key's change kept, in place of the field's exit check, and so does Return in
// it, except what `returnSays` (a calculation Return runs itself); the next typing key or a
// change that is no typing (a paste, a spin arrow, the program's) forgets it.
bool HoldUntilEditEnds(std::function<void()> say, bool returnSays = false);

// The largest number a calculation input takes. No length, depth, resistivity, coefficient or
// coordinate of an earthing calculation comes near it, and below it no formula's products
// overflow a double.
constexpr double MaxInputValue = 1e6;

// --- full checks --------------------------------------------------------------------------
// `name` is the field's description in the genitive. With `show` off nothing is said and
// the focus stays where it is (except CheckFilled, which always focuses the field).
bool CheckFilled(QWidget* control, const QString& name, bool show);
bool CheckFloat(QWidget* control, const QString& name, bool show);
bool CheckPositiveFloat(QWidget* control, const QString& name, bool show);
bool CheckPositiveInteger(QWidget* control, const QString& name, bool show);
// The largest number (either sign) the field takes: beyond it the three number checks above
// refuse it as well, with "Значение <name> должно быть не больше <maximum>." when they speak, so
// that a range hint or a value derived from the field through a silent check is empty while the
// calculation would refuse the number. A field has none until it is given one.
void SetFieldMaximum(QWidget* field, double maximum);
// What the number checks above say of `value` in the field (the words of a check from a number:
// a whole number where `integer`, above 0 where `positive`, within the field's maximum); none
// when they take it.
std::optional<QString> FieldNumberRefusal(const QWidget* field, const QString& name, double value, bool positive,
                                          bool integer);
// The same against a maximum read before (FieldMaximum: a run's steps read it once).
std::optional<QString> FieldNumberRefusal(const QString& name, double value, bool positive, bool integer, double maximum);
// The field's maximum, infinity where it has none.
double FieldMaximum(const QWidget* field);
// "Значение <name> должно быть не больше <maximum>."
QString FieldMaximumText(const QString& name, double maximum);
// The positive number in the field as its check takes it (within its maximum), read without a
// word: what a range hint or a value derived from the field reads. False, `v` untouched, for
// anything the check refuses.
bool PositiveFieldNumber(const QWidget* field, double& v);

// --- helpers -------------------------------------------------------------------------------
// "\"<text>\" - некорректное значение для <name>."
QString InvalidValueText(const QString& text, const QString& name);
// The text of an edit, a combo box or a spin box; empty for anything else.
QString FieldText(const QWidget* control);
void SetFieldText(QWidget* control, const QString& text);
// Whether the field is the focus widget of its window (the window need not be active:
// a modal box over it keeps that focus).
bool HasInputFocus(const QWidget* control);
// Focuses the field when it can take the focus, and scrolls it into view.
void FocusField(QWidget* control);
// Shows the field: every tab page on the way to it turned to it, scrolled into view in every
// scroll area around it, and focused.
void ShowField(QWidget* control);
// While one lives, no check shows or focuses the field it names: a check asked for its message
// while the user's focus stays where it is (the step of a sweep).
class FocusHeld {
public:
    FocusHeld();
    ~FocusHeld();
    FocusHeld(const FocusHeld&) = delete;
    FocusHeld& operator=(const FocusHeld&) = delete;
};
// Runs `change` with `field` focused, so that it counts as the user's change of that field,
// then gives the focus back to the widget of the window that had it.
void RunFocused(QWidget* field, const std::function<void()>& change);

// Minus the count of decimals of x as num::computed writes it (0.25 -> -2, 0.1 -> -1, 5 -> 0),
// its exponent counted (1E-10 -> -10, 1,5E-7 -> -8): a sweep from 1E-10 starts at 1E-10, not 0.
int GetRoundDigits(double x);
