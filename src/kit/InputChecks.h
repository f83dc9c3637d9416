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
