#pragma once
// The words of the one guard: "формула неприменима" for a result it refuses, and for a value a
// calculation rounds to its decimals that comes out 0 where a later step would divide by it. Plain
// texts, so the arithmetic of a form or of a constructor can say them as the forms do.
#include <QString>

namespace inapplicable {

// "Ошибка. При заданных значениях расчетная формула неприменима: <what>." and the advice.
QString text(const QString& what, const QString& advice = {});
// What is said of a value that comes out 0 within the decimals it is shown to.
QString zero(const QString& name);
// The advice for a value too small to show: the resistivity and the correction coefficient first,
// then `advice` (what the form itself advises to check).
QString tinyAdvice(const QString& advice = {});
// The whole message for a value named `name` that comes out 0 within its decimals.
QString zeroText(const QString& name, const QString& advice = {});

}  // namespace inapplicable
