/*
 * An integer line edit that tolerates unfinished text while the user types and enforces its range
 * at two other points. Reading and stepping go through Value and setValue, which clamp silently,
 * while the exit check judges the raw text and reports what is wrong. The arrow icons and the Up
 * and Down keys both end in stepBy.
 */
#include "SpinEdit.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value)
    : QLineEdit(QString::number(value), parent), min_(minValue), max_(maxValue)
{
    setObjectName(name);
    InstallIntegerKeyFilter(this);
    upAction = addAction(style()->standardIcon(QStyle::SP_ArrowUp), QLineEdit::TrailingPosition);
    downAction = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    upAction->setObjectName(name + QStringLiteral("Up"));
    downAction->setObjectName(name + QStringLiteral("Down"));
    connect(upAction, &QAction::triggered, this, [this] { stepBy(1); });
    connect(downAction, &QAction::triggered, this, [this] { stepBy(-1); });
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 56);
    setMaximumWidth(110);
}

bool TSpinEdit::hasValue() const
{
    int v = 0;
    return num::tryParseInt(text(), v);
}

int TSpinEdit::Value() const
{
    int v = 0;
    // Text that is no integer counts as the minimum, so a caller that must tell an empty field
    // from a typed minimum asks hasValue first.
    if (!num::tryParseInt(text(), v)) return min_;
    return std::clamp(v, min_, max_);
}

void TSpinEdit::setValue(int value) { setText(QString::number(std::clamp(value, min_, max_))); }

void TSpinEdit::stepBy(int steps)
{
    if (isReadOnly()) return;
    // The step starts from the clamped value. With a range of 2 .. 20, an empty field stepped up
    // gives 3, and a typed 50 gives 20 stepped up and 19 stepped down.
    setValue(Value() + steps);
}

void TSpinEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        stepBy(e->key() == Qt::Key_Up ? 1 : -1);
        // The key is consumed even when the field is read-only and stepBy did nothing.
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TSpinEdit::bindRangeExit(const QString& what)
{
    what_ = what;
    BindExitHandler(this, [this] { checkOnExit(true); });
}

bool TSpinEdit::checkOnExit(bool show)
{
    QString message;
    int v = 0;
    if (text().isEmpty())
        message = QStringLiteral("Ошибка. Ввод значения обязателен.");
    else if (!num::tryParseInt(text(), v) || v < min_ || v > max_)
        message = QStringLiteral("Ошибка. Допустимые значения %1 - %2 .. %3.").arg(what_).arg(min_).arg(max_);
    if (message.isEmpty()) return true;
    if (show) {
        msg::error(message);
        setFocus();
    }
    return false;
}
