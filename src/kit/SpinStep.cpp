/*
 * Connects small up and down buttons, and the keys of the field they serve, to the stepping rules
 * in the spin namespace. A click or a key focuses the field and emits a signal; the connected
 * handler reads the field's text, passes it to a rule and applies the outcome to the field. The
 * Make functions wire a button completely, while a button built by hand needs setFocusControl,
 * setStep and its own handlers.
 */
#include "SpinStep.h"

#include "InputChecks.h"
#include "NumText.h"
#include "SpinKeys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TSpinButton::TSpinButton(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (auto* b : {up_, down_}) {
        b->setFixedSize(15, 10);
        // The buttons never take the focus themselves; clickUp and clickDown hand it to the field
        // instead. Auto-repeat makes a held button go on stepping.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        box->addWidget(b);
    }
    setFixedSize(15, 20);
    connect(up_, &QToolButton::clicked, this, [this] { clickUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { clickDown(); });
}

void TSpinButton::setFocusControl(QWidget* w)
{
    focusControl_ = w;
    // The step is passed as a function and not as a number, so it can be read when needed. That is
    // why setStep may follow setFocusControl, as it does in the Make functions.
    spin::bindKeys(w, this, [this] { return step_; }, [this](bool up) { up ? clickUp() : clickDown(); });
}

void TSpinButton::setStep(double step)
{
    step_ = step;
    setToolTip(SpinHint(step));
}

void TSpinButton::clickUp()
{
    // The focus moves before the signal goes out, so the handler changes a field that is already
    // the active one. Keys take this same path.
    if (focusControl_) FocusField(focusControl_);
    emit upClick(this);
}

void TSpinButton::clickDown()
{
    if (focusControl_) FocusField(focusControl_);
    emit downClick(this);
}

namespace {

void apply(TSpinButton* sender, const std::function<spin::Outcome(const QString&, bool)>& rule)
{
    QWidget* field = sender ? sender->FocusControl() : nullptr;
    // Only line edits and combo boxes can be stepped; a missing or different field is ignored
    // without a message.
    if (!field || !(qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))) return;
    // The rule is also told whether the field is a combo box. Among the callers below only
    // SpinDownToZero makes use of that.
    spin::apply(field, rule(FieldText(field), qobject_cast<QComboBox*>(field) != nullptr));
}

bool enabledField(TSpinButton* sender) { return sender && sender->FocusControl() && sender->FocusControl()->isEnabled(); }

}  // namespace

void SpinUp(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool) { return spin::up(t, step); }); }
void SpinDownPositive(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool) { return spin::downPositive(t, step); }); }
void SpinDownToZero(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool c) { return spin::downToZero(t, step, c); }); }

void SpinUpInRange(TSpinButton* s, double step, double maximum)
{
    // The range versions leave a disabled field alone; the plain ones above do not test for it.
    if (enabledField(s)) apply(s, [&](const QString& t, bool) { return spin::upInRange(t, step, maximum); });
}

void SpinDownInRange(TSpinButton* s, double step, double minimum)
{
    if (enabledField(s)) apply(s, [&](const QString& t, bool) { return spin::downInRange(t, step, minimum); });
}

TSpinButton* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step)
{
    auto* b = new TSpinButton(parent, name);
    b->setFocusControl(field);
    b->setStep(step);
    // The handler captures the step by value, so a later setStep changes the hint and step() but
    // not the amount this click adds or subtracts.
    QObject::connect(b, &TSpinButton::upClick, b, [step](TSpinButton* s) { SpinUp(s, step); });
    QObject::connect(b, &TSpinButton::downClick, b, [step](TSpinButton* s) { SpinDownPositive(s, step); });
    return b;
}

TSpinButton* MakeRangeSpin(QWidget* parent, const QString& name, QWidget* field, double step, double minimum,
                           double maximum, bool numbersOnly)
{
    auto* b = new TSpinButton(parent, name);
    b->setFocusControl(field);
    b->setStep(step);
    // Without numbersOnly this lets every click through, and the rule itself deals with text that
    // is no number.
    const auto holdsNumber = [numbersOnly](TSpinButton* s) {
        double v = 0;
        return !numbersOnly || (s->FocusControl() && num::tryParse(FieldText(s->FocusControl()), v));
    };
    QObject::connect(b, &TSpinButton::upClick, b, [step, maximum, holdsNumber](TSpinButton* s) {
        if (holdsNumber(s)) SpinUpInRange(s, step, maximum);
    });
    QObject::connect(b, &TSpinButton::downClick, b, [step, minimum, holdsNumber](TSpinButton* s) {
        if (holdsNumber(s)) SpinDownInRange(s, step, minimum);
    });
    return b;
}
