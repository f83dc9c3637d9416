/*
 * Keeps the two sides of a rectangular plate within one rule, a < b < 4a, when values are checked,
 * when one side moves and when the limits are shown. The size rows come from here too, so that the
 * forms share their names, texts and fitted ranges. The code holds no state; the forms pass in
 * their fields or numbers.
 */
#include "PlateSizes.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"

#include <QLabel>
#include <QLineEdit>

namespace plate {

TShapeForm::Size lengthSize(const QString& hint)
{
    return {QStringLiteral("EditDlina"), QStringLiteral("b - длина пластины, м:"), QStringLiteral("1"),
            QStringLiteral("длины пластины"), QStringLiteral("B"), QStringLiteral("Длина пластины, м:"), QStringLiteral("B"),
            QStringLiteral("lblRangeB"), hint,
            FitOffer{QStringLiteral("Длина пластины, м"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                     QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                     QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("b, м"),
                     QStringLiteral("b, м - длина пластины, м")}};
}

TShapeForm::Size widthSize(const QString& hint)
{
    return {QStringLiteral("EditShir"), QStringLiteral("a - ширина пластины, м:"), QStringLiteral("0,5"),
            QStringLiteral("ширины пластины"), QStringLiteral("A"), QStringLiteral("Ширина пластины, м:"), QStringLiteral("A"),
            QStringLiteral("lblRangeA"), hint,
            FitOffer{QStringLiteral("Ширина пластины, м"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                     QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                     QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("a, м"),
                     QStringLiteral("а, м - ширина пластины, м")}};
}

// Both bounds are strict, and together they allow positive sides only: a < 4a already needs a > 0.
// For a = 0,5 b may lie between 0,5 and 2, both excluded.
bool sidesHold(double b, double a) { return a < b && b < 4 * a; }

void addSidesCheck(TCalcForm& form, QLineEdit* b, QLineEdit* a, const QString& message)
{
    // a < b, then b < 4a, in the one message (sidesHold as two relations a step compares).
    form.addRelation({b, 1, false, 1, a}, message);
    form.addRelation({a, 4, false, 1, b}, message);
}

// Only the side that did not move is changed, and the second test sees what the first one
// corrected. For b = 1 and a = 1,2, a becomes 0,9; for b = 3 and a = 0,5 it becomes 3/4 + 0,1 =
// 0,85.
void linkSides(int changed, double& b, double& a, int decimals, bool user)
{
    if (changed == 0) {
        if (!(b > a) && (!user || b - 0.1 > 0)) a = num::round(b - 0.1, decimals);
        if (!(4 * a > b)) a = num::round(b / 4 + 0.1, decimals);
    } else if (changed == 1) {
        if (!(b > a)) b = num::round(a + 0.1, decimals);
        if (!(4 * a > b)) b = num::round(4 * a - 0.1, decimals);
    }
}

void showSideRanges(QLineEdit* b, QLineEdit* a, QLabel* rangeB, QLabel* rangeA)
{
    // Each label is built from the other side's field: a = 0,5 gives the limits 0,5 and 2 for b, b
    // = 1 gives 0,25 and 1 for a.
    const double av = FieldNumber(a), bv = FieldNumber(b);
    rangeB->setText(ShapeRangeText(CheckPositiveFloat(a, QString(), false),
                                   num::computed(av) + QStringLiteral(" < b < ") + num::computed(4 * av)));
    rangeA->setText(ShapeRangeText(CheckPositiveFloat(b, QString(), false),
                                   num::computed(num::round(bv / 4, 5)) + QStringLiteral(" < a < ") + num::computed(bv)));
}

QString description(const QString& b, const QString& a)
{
    return QStringLiteral("Заземляющее устройство представляет собой прямоугольную пластину  длиной b = ") + b
           + QStringLiteral(" м и шириной a = ") + a + QStringLiteral(" м.\r");
}

}  // namespace plate
