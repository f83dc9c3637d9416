#pragma once
// Shared routines of the numeric inputs of every calculation form.
#include <QString>

// Minus the count of decimals of x in the general format (0.25 -> -2, 0.1 -> -1, 5 -> 0,
// 0.00001 -> 0 since its text has an exponent and no comma).
int GetRoundDigits(double x);
