#pragma once
// Widgets the grid forms with vertical electrodes share: the maroon range hints, the integer
// counts with their bounds checked on leaving, and the model and touch-voltage buttons.
#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace grids {

// A derived value as an edit shows it: the shortest text, empty when it is no finite number
// (a hostile input such as 1e-308 must not put INF on the form).
QString shownNumber(double x);
// A maroon label with its hint.
QLabel* makeRangeLabel(QWidget* parent, const QString& name, const QString& hint);
// An integer count in money green taking any typed number; leaving it empty or outside
// minimum..maximum says "Ошибка. Допустимые значения <what> - min .. max." (or that a value
// is required) and keeps the focus.
QSpinBox* makeCountSpin(QWidget* parent, const QString& name, int value, int minimum, int maximum, const QString& what);
// The count shown, or 0 when its text is empty.
int countValue(const QSpinBox* spin);
// "Модель..." (btnModel) and "Проверка Uпр.доп..." (btnUpr_dop).
QPushButton* makeModelButton(QWidget* parent);
QPushButton* makeTouchButton(QWidget* parent);

}  // namespace grids
