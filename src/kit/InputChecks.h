#pragma once
// The numeric inputs of the calculation forms: the shared field checks and the fitting
// preconditions, which read the settings record.
#include "FieldChecks.h"

class QWidget;

// Preconditions of a fitting run or a one-parameter sweep. The soil and coefficient edits
// may be null. `korGrunt` is the settings switch KorGrunt (1: sizes advised by the design
// resistivity); the short form reads it from the settings record.
bool CheckFitPreconditions(QWidget* rtreb, QWidget* soil1, QWidget* coef1, QWidget* soil2,
                           QWidget* coef2, bool allSizes1, bool allSizes2, int korGrunt);
bool CheckFitPreconditions(QWidget* rtreb, QWidget* soil1, QWidget* coef1, QWidget* soil2,
                           QWidget* coef2, bool allSizes1, bool allSizes2);

// The field's number is at most MaxInputValue; otherwise "Значение <name> должно быть не
// больше 1000000." (an unparsable text passes: the field's own check names it).
bool CheckInputMaximum(QWidget* control, const QString& name, bool show);
// "Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным."
QString NegativeDepthText();
// A depth: a number, not negative (`negativeText`, NegativeDepthText when empty), with
// `positive` above 0 as well, and not beyond MaxInputValue.
bool CheckDepth(QWidget* control, const QString& name, bool positive, bool show, const QString& negativeText = {});
