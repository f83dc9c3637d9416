#pragma once
// The words of the one result guard, for the calculations that refuse a step of their own
// (an intermediate that rounds to 0 before it is divided by) as the guard refuses a result.
#include <QString>

// "Ошибка. При заданных значениях расчетная формула неприменима: <what>. <advice>"
QString InapplicableSentence(const QString& what, const QString& advice);
