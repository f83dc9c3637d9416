#include "Inapplicable.h"

#include "Messages.h"

QString InapplicableSentence(const QString& what, const QString& advice)
{
    QString text = msg::sentence(QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: ") + what);
    if (!advice.isEmpty()) text += u' ' + advice;
    return text;
}
