#pragma once
// The length b and the width a of a rectangular plate, held to a < b < 4a: their rows, their
// limit labels, their check and the link that pulls one side into the bounds of the other.
// Shared by the plate at the surface and the plates on edge.
#include "ShapeForm.h"

namespace plate {

// The rows of b (EditDlina) and a (EditShir) with their fitted rows; `hint` of the limit label.
TShapeForm::Size lengthSize(const QString& hint);
TShapeForm::Size widthSize(const QString& hint);
bool sidesHold(double b, double a);
// The check a < b < 4a with `message`.
void addSidesCheck(TCalcForm& form, QLineEdit* b, QLineEdit* a, const QString& message);
// After side `changed` (0 b, 1 a) moved: the other one into the bounds, rounded to `decimals`;
// a user's change of b lowers a only while b − 0,1 stays above 0.
void linkSides(int changed, double& b, double& a, int decimals, bool user = false);
// "( a < b < 4a )" from a and "( b/4 < a < b )" from b; empty while the source is no positive number.
void showSideRanges(QLineEdit* b, QLineEdit* a, QLabel* rangeB, QLabel* rangeA);
// "Заземляющее устройство представляет собой прямоугольную пластину  длиной b = ... м и шириной a = ... м.\r"
QString description(const QString& b, const QString& a);

}  // namespace plate
