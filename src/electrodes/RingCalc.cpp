/*
 * Supplies ring electrode forms with a diameter input and its fitting offer, a refusal condition,
 * a report sentence and the conductor length. It keeps no state: callers pass in their own texts
 * and test.
 */
#include "RingCalc.h"

#include "Messages.h"
#include "NumText.h"

#include <numbers>

namespace ring {

TShapeForm::Size diameterSize(const QString& spin, const QString& field, const QString& value, const QString& range,
                              const QString& rangeHint)
{
    return {QStringLiteral("EditDiam"), QStringLiteral("D - диаметр кольца, м:"), value, QStringLiteral("диаметра кольца"), field,
            QStringLiteral("Диаметр кольца, м:"), spin, range, rangeHint,
            FitOffer{QStringLiteral("Диаметр кольца, м"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                     QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                     QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("D, м"),
                     QStringLiteral("D, м - диаметр кольца, м")}};
}

void addDiameterCheck(TCalcForm& form, const std::function<bool()>& holds)
{
    // The test is captured by value and runs whenever the condition is evaluated, so whatever it
    // refers to must live as long as the form. The form values passed in are not used.
    form.addCondition([holds](const FormValues&) {
        return refuseUnless(holds(), QStringLiteral("Ошибка. Большой диаметр кольцевого заземлителя должен быть больше малого."));
    });
}

QString description(const QString& bigD)
{
    return QStringLiteral("Заземляющее устройство представляет собой кольцевой заземлитель с диаметром кольца D = ") + bigD
           + QStringLiteral(" м.\r");
}

// For example, D = 2 gives 6,283 m.
double conductorLength(double bigD) { return num::round(std::numbers::pi * bigD, 3); }

}  // namespace ring
