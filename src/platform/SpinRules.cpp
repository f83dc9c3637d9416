#include "SpinRules.h"

#include "FieldChecks.h"
#include "NumText.h"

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

void apply(QWidget* field, const Outcome& outcome)
{
    if (outcome.kind == Outcome::Set) SetFieldText(field, outcome.text);
    else if (outcome.kind == Outcome::Invalid) CheckPositiveFloat(field, QStringLiteral("числового параметра"), true);
}

}  // namespace spin

QString SpinHint(double step) { return QStringLiteral("Изменение значения параметра на ") + num::general(step); }
