#include "Inapplicable.h"

#include "Messages.h"

namespace inapplicable {

QString text(const QString& what, const QString& advice)
{
    QString t = msg::sentence(QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: ") + what);
    if (!advice.isEmpty()) t += u' ' + advice;
    return t;
}

QString zero(const QString& name) { return name + QStringLiteral(" получается равным нулю в пределах точности формы"); }

QString tinyAdvice(const QString& advice)
{
    // A value too small to show comes of a small resistivity or correction coefficient as much as
    // of the sizes (it follows ρ·Кп).
    const QString head = QStringLiteral("Проверьте удельное сопротивление грунта, коэффициент поправки");
    const QString check = QStringLiteral("Проверьте ");
    if (!advice.startsWith(check)) return head + u'.' + (advice.isEmpty() ? QString() : u' ' + advice);
    const QString rest = advice.mid(check.size());
    return head + (rest.contains(QStringLiteral(" и ")) ? QStringLiteral(", ") : QStringLiteral(" и ")) + rest;
}

QString zeroText(const QString& name, const QString& advice) { return text(zero(name), tinyAdvice(advice)); }

}  // namespace inapplicable
