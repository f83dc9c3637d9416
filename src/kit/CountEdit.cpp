/*
 * Keeps the count only as the edit's text, which value(), step() and the exit check each parse
 * again. The arrows lead to step(), and leaving the field leads to leave(), which runs SpinNExit()
 * first and corrects the text only after a refusal. setValue() and setRange() don't check the text
 * against the range, so it may lie outside until the next step or exit.
 */
#include "CountEdit.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"

#include <cmath>
#include <QResizeEvent>
#include <algorithm>

TCountEdit::TCountEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value, const QString& noun)
    : QLineEdit(QString::number(value), parent), min_(minValue), max_(maxValue), noun_(noun)
{
    setObjectName(name);
    setMaximumWidth(90);
    InstallIntegerKeyFilter(this);
    arrows_ = new TSpinButton(this, name + QStringLiteral("Arrows"));
    arrows_->setFocusControl(this);
    arrows_->setCursor(Qt::ArrowCursor);
    connect(arrows_, &TSpinButton::upClick, this, [this] { step(1); });
    connect(arrows_, &TSpinButton::downClick, this, [this] { step(-1); });
    BindExitHandler(this, [this] { leave(); });
}

void TCountEdit::leave()
{
    if (SpinNExit(true) || keepOnExit_) return;
    // After the message the field takes the nearer bound; an empty text stays empty. Digits
    // beyond any int are a count above the maximum.
    const QString t = text().trimmed();
    int v = 0;
    // With a range of 2 to 20, "35" becomes 20 and "1" becomes 2; "99999999999" doesn't fit an int
    // and becomes 20 through the digit test.
    if (num::tryParseInt(t, v)) setValue(std::clamp(v, min_, max_));
    else if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) setValue(max_);
}

void TCountEdit::setRange(int minValue, int maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

int TCountEdit::value() const
{
    int v = 0;
    return num::tryParseInt(text().trimmed(), v) ? v : 0;
}

void TCountEdit::step(int delta)
{
    int v = 0;
    // A field that holds no count is left as it is.
    if (!num::tryParseInt(text().trimmed(), v)) return;
    // Clamped after the step, so with a range of 2 to 20 a typed 35 goes to 20 by either arrow.
    setText(QString::number(std::clamp(v + delta, min_, max_)));
}

QString TCountEdit::RangeText() const
{
    return QStringLiteral("Ошибка. Допустимые значения количества %1 - %2 .. %3.").arg(noun_).arg(min_).arg(max_);
}

std::optional<QString> TCountEdit::CountRefusal(double n) const
{
    // The rounding test refuses a fraction such as 3.5, and NaN too, as it equals nothing.
    if (n == std::round(n) && n >= min_ && n <= max_) return std::nullopt;
    return RangeText();
}

bool TCountEdit::SpinNExit(bool show)
{
    QString problem;
    int v = 0;
    if (text().trimmed().isEmpty()) problem = QStringLiteral("Ошибка. Ввод значения обязателен.");
    else if (!num::tryParseInt(text().trimmed(), v) || v < min_ || v > max_) problem = RangeText();
    if (problem.isEmpty()) return true;
    if (show) {
        msg::error(problem);
        FocusField(this);
    }
    return false;
}

void TCountEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    const int w = arrows_->sizeHint().width();
    arrows_->setGeometry(width() - w - 1, 1, w, height() - 2);
    // The right margin keeps the digits from running under the arrows.
    setTextMargins(0, 0, w, 0);
}
