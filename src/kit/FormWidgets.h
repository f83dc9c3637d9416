#pragma once
// The plain widgets of the calculation forms, made as every form makes them: a label with its
// component name, an input edit in money green that takes numbers, a read-only result edit.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
// Width at most 80, the decimal-number key filter.
QLineEdit* MakeInputEdit(QWidget* parent, const QString& name, const QString& text);
// Read-only, focused only by a click, width at most `width`.
QLineEdit* MakeResultEdit(QWidget* parent, const QString& name, const QString& text, int width = 90);
// The result of a form: the bold label Label10 "Сопротивление, Ом:" and the bold read-only
// EditVS1 with its design text "0.00".
struct ResistanceResult {
    QLabel* label;
    QLineEdit* result;
};
ResistanceResult MakeResistanceResult(QWidget* parent);
// The number in an edit as the form reads it without a message; 0 when there is none.
double FieldNumber(const QLineEdit* edit);
// A partial result (rв, Rг, ρэ …): the field shows it to `decimals` decimals and keeps the number,
// so the calculation order and the reports can write it in full (PartText).
void ShowPart(QLineEdit* edit, double value, int decimals = 2);
// The partial result as the order and the reports write it, num::detailed of the kept number
// while the field still shows what ShowPart wrote; the field's text otherwise.
QString PartText(const QLineEdit* edit);
// The same as an operand of a line whose result is written `result` (num::detailed).
QString PartText(const QLineEdit* edit, const QString& result, int extra = 1);
// The form's "Расчет" button (btnScore) and its "Потенциалы" button (btnPotencial).
QPushButton* MakeScoreButton(QWidget* parent);
QPushButton* MakePotentialButton(QWidget* parent);
// Every tab bar of the window shows its titles whole (no eliding, no scroll buttons): the
// tab widget is never narrower than its titles.
void HoldTabTitlesWhole(QWidget* window);
// Every text box of the window is never lower than four lines of its font.
void HoldTextBoxesReadable(QWidget* window);
