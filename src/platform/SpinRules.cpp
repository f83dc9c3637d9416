/*
 * Works out what a click on a spin button does to a field's text without touching the field: each
 * rule takes the text and a step and returns an Outcome, which apply() then carries out. The rules
 * parse through positive(), so an empty or zero text is either dealt with before that call or ends
 * as Invalid. Sums go through stepped(), which takes off the noise of binary fractions.
 */
#include "SpinRules.h"

#include "FieldChecks.h"
#include "NumText.h"

#include <algorithm>
#include <cmath>

namespace spin {
namespace {

bool isZeroText(const QString& t)
{
    return t == u"0" || t == u"0,0" || t == u"0,00" || t == u"0,000";
}

// The positive check without messages: the value when it passes.
bool positive(const QString& text, double& v) { return num::tryParse(text, v) && v > 0; }

// The decimals of the shortest text of `v` (1E-7 has seven).
int spinDecimals(double v) { return -GetRoundDigits(v); }

}  // namespace

double stepped(double value, double step)
{
    const double sum = value + step;
    // The logarithm below needs a finite sum other than 0.
    if (!std::isfinite(sum) || sum == 0) return sum;
    // As many decimals as the value or the step has, as far as a double carries them (17 digits):
    // 0,2 + 0,1 is 0,3, 1,234567 + 1 is 2,234567, 1E-320 + 0,1 is 0,1.
    const int decimals = std::max(spinDecimals(value), spinDecimals(step));
    // Decimals plus the digits before the comma: 1,234567 + 1 needs 6 + 0 + 1 = 7 and is rounded,
    // while 1E-320 + 0,1 needs 320 - 1 + 1 = 320 and stays as summed.
    if (decimals + int(std::floor(std::log10(std::fabs(sum)))) + 1 > 17) return sum;
    return num::round(sum, decimals);
}

// Exact: stepped() keeps every digit the value was typed with.
QString steppedText(double value, double step) { return num::exact(stepped(value, step)); }

Outcome up(const QString& text, double step)
{
    if (text.isEmpty() || isZeroText(text)) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    return Outcome::set(steppedText(v, step));
}

Outcome downPositive(const QString& text, double step)
{
    if (text.isEmpty()) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    // Strictly greater, so the result stays above 0: 1 with a step of 1 is kept.
    if (v > step) return Outcome::set(steppedText(v, -step));
    return Outcome::keep();
}

Outcome downToZero(const QString& text, double step, bool combo)
{
    if (text == u"0") return Outcome::keep();
    if (text.isEmpty()) return Outcome::set(QStringLiteral("0"));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    const double d = stepped(v, -step);
    // A step past zero changes nothing: 0,5 less 1 keeps 0,5. What remains within 0.00001 of zero
    // is written as a plain "0".
    if (combo ? d < 0 : d < -0.00001) return Outcome::keep();
    if (std::fabs(d) < 0.00001) return Outcome::set(QStringLiteral("0"));
    return Outcome::set(num::exact(d));
}

Outcome upInRange(const QString& text, double step, double maximum)
{
    if (text.isEmpty() || isZeroText(text)) return Outcome::set(num::general(step));
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    // Rounded for the comparison only, so that 0,2 + 0,1 still reaches a maximum of 0,3; up()
    // computes the text anew.
    if (num::round(v + step, 3) <= maximum) return up(text, step);
    return Outcome::keep();
}

Outcome downInRange(const QString& text, double step, double minimum)
{
    if (text.isEmpty()) return Outcome::keep();
    double v = 0;
    if (!positive(text, v)) return Outcome::invalid();
    // downPositive() adds its own bound: with a minimum of 0, the value 1 and a step of 1 pass
    // here but are still kept.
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
