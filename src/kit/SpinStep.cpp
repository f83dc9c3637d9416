#include "SpinStep.h"

#include "InputChecks.h"
#include "NumText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace spin {
namespace {

bool isZeroText(const QString& t)
{
    return t == u"0" || t == u"0,0" || t == u"0,00" || t == u"0,000";
}

// The positive check without messages: the value when it passes.
bool positive(const QString& text, double& v) { return num::tryParse(text, v) && v > 0; }

QString fmt(double v) { return num::format(QStringLiteral("0.#####"), v); }

}  // namespace

Outcome up(const QString& text, double step)
{
    if (text.isEmpty() || isZeroText(text)) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    return Outcome::set(fmt(v + step));
}

Outcome downPositive(const QString& text, double step)
{
    if (text.isEmpty()) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    if (v > step) return Outcome::set(fmt(v - step));
    return Outcome::keep();
}

Outcome downToZero(const QString& text, double step, bool combo)
{
    if (text == u"0") return Outcome::keep();
    if (text.isEmpty()) return Outcome::set(QStringLiteral("0"));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    const double d = v - step;
    if (combo ? d < 0 : d < -0.00001) return Outcome::keep();
    if (std::fabs(d) < 0.00001) return Outcome::set(QStringLiteral("0"));
    return Outcome::set(fmt(d));
}

Outcome upInRange(const QString& text, double step, double maximum)
{
    if (text.isEmpty() || isZeroText(text)) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    if (num::round(v + step, 3) <= maximum) return up(text, step);
    return Outcome::keep();
}

Outcome downInRange(const QString& text, double step, double minimum)
{
    if (text.isEmpty()) return Outcome::keep();
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    if (num::round(v - step, 3) >= minimum) return downPositive(text, step);
    return Outcome::keep();
}

}  // namespace spin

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
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        box->addWidget(b);
    }
    setFixedSize(15, 20);
    connect(up_, &QToolButton::clicked, this, [this] { clickUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { clickDown(); });
}

void TSpinButton::clickUp()
{
    if (focusControl_) FocusField(focusControl_);
    emit upClick(this);
}

void TSpinButton::clickDown()
{
    if (focusControl_) FocusField(focusControl_);
    emit downClick(this);
}

QString SpinHint(double step) { return QStringLiteral("Изменение значения параметра на ") + num::general(step); }

namespace {

void apply(TSpinButton* sender, const std::function<spin::Outcome(const QString&, bool)>& rule)
{
    QWidget* field = sender ? sender->FocusControl() : nullptr;
    if (!field || !(qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))) return;
    const auto out = rule(FieldText(field), qobject_cast<QComboBox*>(field) != nullptr);
    if (out.kind == spin::Outcome::Set) SetFieldText(field, out.text);
    else if (out.kind == spin::Outcome::Invalid) CheckPositiveFloat(field, QStringLiteral("числового параметра"), true);
}

bool enabledField(TSpinButton* sender) { return sender && sender->FocusControl() && sender->FocusControl()->isEnabled(); }

}  // namespace

void SpinUp(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool) { return spin::up(t, step); }); }
void SpinDownPositive(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool) { return spin::downPositive(t, step); }); }
void SpinDownToZero(TSpinButton* s, double step) { apply(s, [&](const QString& t, bool c) { return spin::downToZero(t, step, c); }); }

void SpinUpInRange(TSpinButton* s, double step, double maximum)
{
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
    b->setToolTip(SpinHint(step));
    QObject::connect(b, &TSpinButton::upClick, b, [step](TSpinButton* s) { SpinUp(s, step); });
    QObject::connect(b, &TSpinButton::downClick, b, [step](TSpinButton* s) { SpinDownPositive(s, step); });
    return b;
}
