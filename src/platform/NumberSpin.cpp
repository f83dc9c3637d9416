#include "NumberSpin.h"

#include "FieldChecks.h"
#include "Messages.h"

#include <cmath>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace {

const char* const numberSpinWhat = "tolmarSpinRangeName";
const char* const numberSpinEmpty = "tolmarSpinEmptyText";
const char* const numberSpinMin = "tolmarSpinCountMin";
const char* const numberSpinMax = "tolmarSpinCountMax";

int numberSpinMinimum(const QSpinBox* spin)
{
    const QVariant v = spin->property(numberSpinMin);
    return v.isValid() ? v.toInt() : spin->minimum();
}

int numberSpinMaximum(const QSpinBox* spin)
{
    const QVariant v = spin->property(numberSpinMax);
    return v.isValid() ? v.toInt() : spin->maximum();
}

// Digits, with a minus where the range reaches below 0: what the user may type on the way to a count.
bool numberSpinTyped(const QString& text, const QSpinBox* spin)
{
    qsizetype i = 0;
    if (text.startsWith(u'-')) {
        if (spin->minimum() >= 0) return false;
        i = 1;
    }
    for (; i < text.size(); ++i)
        if (!text.at(i).isDigit() || text.at(i).unicode() > 127) return false;
    return true;
}

}  // namespace

TNumberSpin::TNumberSpin(QWidget* parent) : QSpinBox(parent)
{

    // Qt tells a change of the value; a text it cannot take as one (out of the range, nothing) it
    // keeps to itself. Its own slot runs first, inside the same change of the edit's text.
    connect(this, &QSpinBox::textChanged, this, [this](const QString& t) {
        qtTold_ = t;
        qtToldPending_ = true;
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        const bool told = std::exchange(qtToldPending_, false) && qtTold_ == t;
        if (!told) emit textChanged(t);
    });
}

void TNumberSpin::setValue(int v)
{
    const QString before = lineEdit()->text();
    qtToldPending_ = false;
    QSpinBox::setValue(v);
    const bool told = std::exchange(qtToldPending_, false);
    if (!told && lineEdit()->text() != before) emit textChanged(lineEdit()->text());
}

QValidator::State TNumberSpin::validate(QString& input, int& pos) const
{
    if (!numberSpinTyped(input, this)) return QSpinBox::validate(input, pos);
    bool ok = false;
    const int n = input.toInt(&ok);
    return ok && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

namespace {

// The typed whole number, however far beyond the range; false for no whole number.
bool numberSpinWhole(const QSpinBox* spin, const QString& text, long long& n)
{
    if (text.isEmpty() || !numberSpinTyped(text, spin)) return false;
    bool ok = false;
    n = text.toLongLong(&ok);
    return ok;
}

}  // namespace

void TNumberSpin::stepBy(int steps)
{
    QString text = lineEdit()->text();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable) {
        QSpinBox::stepBy(steps);
        return;
    }
    long long n = 0;
    if (numberSpinWhole(this, text, n)) setValue(int(std::clamp<long long>(n + steps, minimum(), maximum())));
}

void TNumberSpin::setCountRange(int minimum, int maximum)
{
    if (this->minimum() == minimum && this->maximum() == maximum) return;
    const QString typed = lineEdit()->text();
    long long n = 0;
    const bool whole = numberSpinWhole(this, typed, n);
    {
        const QSignalBlocker quiet(this);
        setRange(minimum, maximum);
    }
    if (whole) {
        setValue(int(std::clamp<long long>(n, minimum, maximum)));
    } else if (lineEdit()->text() != typed) {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    }
}

QAbstractSpinBox::StepEnabled TNumberSpin::stepEnabled() const
{
    QString text = lineEdit()->text();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable) return QSpinBox::stepEnabled();
    long long n = 0;
    return numberSpinWhole(this, text, n) ? StepUpEnabled | StepDownEnabled : StepNone;
}

void TNumberSpin::focusOutEvent(QFocusEvent* e)
{
    QString text = lineEdit()->text();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable) {
        QSpinBox::focusOutEvent(e);
        return;
    }
    // Left as typed: Qt would put its last value or the nearer bound in its place.
    QCoreApplication::sendEvent(lineEdit(), e);
    QWidget::focusOutEvent(e);  // NOLINT(bugprone-parent-virtual-call): past the spin box's correction
    emit editingFinished();
}

template <typename Handler>
void TNumberSpin::keepingText(Handler handler)
{
    // Qt writes its last value over the text when the box is hidden or shown: a text it holds no
    // value for (nothing, a count out of the range) would come back as a count the user never typed.
    const QString typed = lineEdit()->text();
    handler();
    if (lineEdit()->text() == typed) return;
    const QSignalBlocker quiet(lineEdit());  // as Qt's own write: nothing changed for the form
    lineEdit()->setText(typed);
}

void TNumberSpin::hideEvent(QHideEvent* e)
{
    keepingText([&] { QSpinBox::hideEvent(e); });
}

void TNumberSpin::showEvent(QShowEvent* e)
{
    keepingText([&] { QSpinBox::showEvent(e); });
}

void TNumberSpin::keyPressEvent(QKeyEvent* e)
{
    QString text = lineEdit()->text();
    int pos = 0;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && validate(text, pos) != QValidator::Acceptable) {
        e->ignore();  // the window's Return checks the text as it stands
        return;
    }
    QSpinBox::keyPressEvent(e);
}

void SetSpinRangeName(QSpinBox* spin, const QString& what, const QString& emptyText)
{
    spin->setProperty(numberSpinWhat, what);
    spin->setProperty(numberSpinEmpty, emptyText);
}

void SetSpinCountRange(QSpinBox* spin, int minimum, int maximum)
{
    spin->setProperty(numberSpinMin, minimum);
    spin->setProperty(numberSpinMax, maximum);
}

int SpinCountMinimum(const QSpinBox* spin) { return numberSpinMinimum(spin); }
int SpinCountMaximum(const QSpinBox* spin) { return numberSpinMaximum(spin); }

QString SpinRangeText(const QSpinBox* spin)
{
    const QString what = spin->property(numberSpinWhat).toString();
    return QStringLiteral("Ошибка. Допустимые значения ") + (what.isEmpty() ? QString() : what + u' ')
           + QStringLiteral("- %1 .. %2.").arg(numberSpinMinimum(spin)).arg(numberSpinMaximum(spin));
}

bool SpinCount(const QSpinBox* spin, int& n)
{
    const QString text = spin->cleanText();
    if (!numberSpinTyped(text, spin) || text.isEmpty()) return false;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < numberSpinMinimum(spin) || v > numberSpinMaximum(spin)) return false;
    n = v;
    return true;
}

std::optional<QString> SpinCountRefusal(const QSpinBox* spin, double n)
{
    if (n == std::round(n) && n >= numberSpinMinimum(spin) && n <= numberSpinMaximum(spin)) return std::nullopt;
    return SpinRangeText(spin);
}

bool CheckSpinCount(QSpinBox* spin, bool show)
{
    int n = 0;
    if (SpinCount(spin, n)) return true;
    if (show) {
        const QString empty = spin->property(numberSpinEmpty).toString();
        if (spin->cleanText().trimmed().isEmpty())
            msg::error(empty.isEmpty() ? QStringLiteral("Ошибка. Ввод значения обязателен.") : empty);
        else msg::error(SpinRangeText(spin));
        ShowField(spin);
    }
    return false;
}
