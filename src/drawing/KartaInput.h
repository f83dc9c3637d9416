#pragma once
// The numeric fields of the potentials window: the input checks with their messages,
// the key filter, the check on leaving a field and the spin buttons.
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QToolButton>
#include <vector>

namespace karta {

// "Введите значение <name>.", "\"<text>\" - некорректное значение для <name>." (and, for the
// positive check, "Значение <name> должно быть больше 0."); a number the user typed beyond
// MaxInputValue, "Значение <name> должно быть не больше 1000000.". With `report` off they say
// nothing.
bool checkFloat(QLineEdit* edit, const QString& name, bool report = true, double* value = nullptr);
bool checkPositiveFloat(QLineEdit* edit, const QString& name, bool report = true, double* value = nullptr);

// The key filter of every real number field (the point typed is the decimal comma); the check on
// leaving reports a text that is no number.
void installFloatFilter(QLineEdit* edit);

enum class SpinDown { Positive, ToZero };
struct SpinStep {
    double step;
    SpinDown down;
};

// A pair of small buttons per step ("<edit>Up<n>" and "<edit>Down<n>", n counting from 1);
// returns them so the caller can lay them out and lock them with their field.
std::vector<QToolButton*> makeSpinButtons(QLineEdit* edit, const std::vector<SpinStep>& steps, QWidget* parent);

// The stepping rules on the field's text.
void spinUp(QLineEdit* edit, double step);
void spinDownPositive(QLineEdit* edit, double step);
void spinDownToZero(QLineEdit* edit, double step);

}  // namespace karta
