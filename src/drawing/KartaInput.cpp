/*
 * Turns the text of a numeric field into a checked number and steps that number up or down. Both
 * public checks go through one routine that settles on at most one message, and the spin functions
 * read the field through the positive check before they write a new text back. Nothing is
 * remembered between calls: the field's own text is the state, so each click starts from what
 * stands there.
 */
#include "KartaInput.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinRules.h"

#include <cmath>

namespace karta {
namespace {

// The first failing test picks the message, so the order matters: the later tests use the number
// that tryParse has filled in. `value` is written on success alone, and a caller keeps its old
// number after a refusal.
bool checkNumber(QLineEdit* edit, const QString& name, bool report, bool positive, double* value)
{
    const QString text = edit->text();
    double v = 0;
    QString message;
    if (text.isEmpty()) message = msg::sentence(QStringLiteral("Введите значение ") + name);
    else if (!num::tryParse(text, v)) message = msg::sentence(QStringLiteral("\"%1\" - некорректное значение для %2").arg(text, name));
    else if (positive && !(v > 0)) message = QStringLiteral("Значение %1 должно быть больше 0.").arg(name);
    // What the user types is held to the largest input, as in every form: a point 1E308 m away
    // would never be reached by the search for its equipotential. The form's own values pass.
    else if (!edit->isReadOnly() && std::abs(v) > MaxInputValue) message = FieldMaximumText(name, MaxInputValue);
    if (message.isEmpty()) {
        if (value) *value = v;
        return true;
    }
    if (report) {
        msg::error(message);
        if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
    }
    return false;
}

}  // namespace

bool checkFloat(QLineEdit* edit, const QString& name, bool report, double* value)
{
    return checkNumber(edit, name, report, false, value);
}

bool checkPositiveFloat(QLineEdit* edit, const QString& name, bool report, double* value)
{
    return checkNumber(edit, name, report, true, value);
}

void installFloatFilter(QLineEdit* edit)
{
    InstallFloatKeyFilter(edit);
    BindExitHandler(edit, [edit] {
        // A read-only field is filled by the program, so leaving it raises no message.
        if (!edit->isReadOnly()) CheckFloatOnExit(edit);
    });
}

void spinUp(QLineEdit* edit, double step)
{
    const QString t = edit->text();
    // Empty and zero texts are caught here because the positive check below would refuse them; the
    // step itself becomes the value.
    if (t.isEmpty() || t == u"0" || t == u"0,0" || t == u"0,00" || t == u"0,000") {
        edit->setText(num::general(step));
        return;
    }
    double v = 0;
    if (checkPositiveFloat(edit, QStringLiteral("числового параметра"), true, &v)) edit->setText(spin::steppedText(v, step));
}

void spinDownPositive(QLineEdit* edit, double step)
{
    if (edit->text().isEmpty()) {
        edit->setText(num::general(step));
        return;
    }
    double v = 0;
    // Strictly greater: with a step of 0,5 the value 0,5 stays, since stepping would reach zero.
    if (checkPositiveFloat(edit, QStringLiteral("числового параметра"), true, &v) && v > step)
        edit->setText(spin::steppedText(v, -step));
}

void spinDownToZero(QLineEdit* edit, double step)
{
    const QString t = edit->text();
    // Zero is the floor, and the positive check would answer it with a message.
    if (t == u"0") return;
    if (t.isEmpty()) {
        edit->setText(QStringLiteral("0"));
        return;
    }
    double v = 0;
    if (!checkPositiveFloat(edit, QStringLiteral("числового параметра"), true, &v)) return;
    const double d = spin::stepped(v, -step);
    // A result clearly below zero leaves the field as it was, while one within 0.00001 of zero
    // counts as rounding residue and is written as a plain "0".
    if (d < -0.00001) return;
    edit->setText(std::abs(d) < 0.00001 ? QStringLiteral("0") : num::general(d));
}

std::vector<QToolButton*> makeSpinButtons(QLineEdit* edit, const std::vector<SpinStep>& steps, QWidget* parent)
{
    std::vector<QToolButton*> buttons;
    int n = 0;
    for (const SpinStep& s : steps) {
        ++n;
        const QString hint = QStringLiteral("Изменение значения параметра на %1").arg(num::general(s.step));
        auto* up = new QToolButton(parent);
        up->setObjectName(edit->objectName() + QStringLiteral("Up%1").arg(n));
        up->setArrowType(Qt::UpArrow);
        up->setToolTip(hint);
        // Without focus of its own the button leaves the cursor in the field when clicked.
        up->setFocusPolicy(Qt::NoFocus);
        auto* down = new QToolButton(parent);
        down->setObjectName(edit->objectName() + QStringLiteral("Down%1").arg(n));
        down->setArrowType(Qt::DownArrow);
        down->setToolTip(hint);
        down->setFocusPolicy(Qt::NoFocus);
        // The step is captured by copy because the list may be gone by the time of a click; with
        // the field as context, the connection ends when the field is destroyed.
        QObject::connect(up, &QToolButton::clicked, edit, [edit, s] { spinUp(edit, s.step); });
        QObject::connect(down, &QToolButton::clicked, edit, [edit, s] {
            if (s.down == SpinDown::ToZero) spinDownToZero(edit, s.step);
            else spinDownPositive(edit, s.step);
        });
        buttons.push_back(up);
        buttons.push_back(down);
    }
    return buttons;
}

}  // namespace karta
