#pragma once
// The numeric fields of the shell's norm and touch-voltage dialogs: the real-number key
// filter, the exit and positive checks with their fixed messages, and spin-button steps.
// They follow the calculation forms' routines, which live above this library.
#include <QString>
#include <QWidget>

class DbGrid;
class QToolButton;

namespace dlg {

// The text of an edit or a combo box; empty for anything else.
QString FieldText(const QWidget* control);
void SetFieldText(QWidget* control, const QString& text);

// Digits, the comma, Backspace and Tab pass; any other typed character beeps and is dropped.
void InstallFloatKeyFilter(QWidget* field);
// On leaving the field (within its window) a text that is not a number gives
// "\"<text>\" - некорректное значение для числового параметра." and the focus goes back.
void BindFloatExitCheck(QWidget* field);

// "Введите значение <name>.", "\"<text>\" - некорректное значение для <name>." and
// "Значение <name> должно быть больше 0.", in that order; with `show` off nothing is said.
bool CheckPositiveFloat(QWidget* control, const QString& name, bool show);

// In the columns of these fields nothing can be typed: of the keys only Tab and the
// navigation keys pass (the value is chosen from the column's pick list).
void BlockTyping(DbGrid* grid, const QStringList& fields);

// A pair of small up/down buttons that steps one field.
class SpinPair : public QWidget {
    Q_OBJECT
public:
    SpinPair(QWidget* parent, const QString& name, QWidget* field, double step);
    QWidget* field() const { return field_; }
    double step() const { return step_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    void clickUp();
    void clickDown();

signals:
    void upClick(dlg::SpinPair* sender);
    void downClick(dlg::SpinPair* sender);

private:
    QWidget* field_;
    double step_;
    QToolButton* up_;
    QToolButton* down_;
};

// "Изменение значения параметра на <step>".
QString SpinHint(double step);
// Empty or a zero text becomes the step; a positive value goes up by the step ("0.#####").
void SpinUp(QWidget* field, double step);
// Empty becomes the step; a positive value above the step goes down by it, else stays.
void SpinDownPositive(QWidget* field, double step);
// A pair bound to SpinUp / SpinDownPositive of its field.
SpinPair* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step);

}  // namespace dlg
