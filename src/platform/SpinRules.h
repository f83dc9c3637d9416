#pragma once
// The rules of stepping a numeric field with spin buttons, as text-to-text functions, and
// applying a rule's outcome to a field.
#include <QString>

class QWidget;

namespace spin {

// What a rule does with the field's text: set a new text, leave it, or refuse because the
// text fails the positive-number check (the caller then shows that check's message).
struct Outcome {
    enum Kind { Set, Keep, Invalid } kind = Keep;
    QString text;
    static Outcome set(const QString& t) { return {Set, t}; }
    static Outcome keep() { return {Keep, {}}; }
    static Outcome invalid() { return {Invalid, {}}; }
    bool operator==(const Outcome&) const = default;
};

// `value` moved by `step` (below 0 for a step down), rounded to the decimals of the value or of
// the step, whichever has more: the value as the user expects it (0,2 + 0,1 gives 0,3, not
// 0,30000000000000004; 1,234567 + 1 gives 2,234567), and its text as the field shows it.
double stepped(double value, double step);
QString steppedText(double value, double step);

Outcome up(const QString& text, double step);
Outcome downPositive(const QString& text, double step);
// `combo`: the field is a combo box (a value below 0 is refused rather than below −0.00001).
Outcome downToZero(const QString& text, double step, bool combo = false);
Outcome upInRange(const QString& text, double step, double maximum);
Outcome downInRange(const QString& text, double step, double minimum);

// Sets the field's text, or on Invalid shows the positive check's message for the field.
void apply(QWidget* field, const Outcome& outcome);

}  // namespace spin

// "Изменение значения параметра на <step>".
QString SpinHint(double step);
