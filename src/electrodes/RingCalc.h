#pragma once
// What the two ring forms share: the ring's diameter row, the check d < D, the lines of the
// report and the formula pictures with the exponent 2 of π.
#include "ShapeForm.h"

namespace ring {

// The row of D with its fitted row; `spin` the letter of its buttons, `field` of hist1.db,
// `value` the default.
TShapeForm::Size diameterSize(const QString& spin, const QString& field, const QString& value, const QString& range = {},
                              const QString& rangeHint = {});
void addDiameterCheck(TCalcForm& form, const std::function<bool()>& holds);
// "Заземляющее устройство представляет собой кольцевой заземлитель с диаметром кольца D = ... м.\r"
QString description(const QString& bigD);
// The length of the ring's conductor for the bill of materials: π·D, 3 decimals.
double conductorLength(double bigD);

}  // namespace ring
