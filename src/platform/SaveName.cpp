#include "SaveName.h"

#include "Messages.h"
#include "VisibleText.h"

namespace savename {

QString replaceQuestion(const QString& kind, const QString& stored)
{
    return QStringLiteral("%1 «%2» уже сохранен. Заменить его?").arg(kind, stored);
}

bool sameName(const QString& a, const QString& b)
{
    return VisibleText(a).compare(VisibleText(b), Qt::CaseInsensitive) == 0;
}

QString takenMessage(const QString& kind, const QString& stored)
{
    return QStringLiteral("Ошибка. %1 «%2» уже сохранен. Введите другое наименование.").arg(kind, VisibleText(stored));
}

std::optional<QString> ask(const QString& caption, const QString& prompt, const QString& offered, const QString& kind,
                           const Holder& holder)
{
    QString name = offered;
    for (;;) {
        if (!msg::input(caption, prompt, name)) return std::nullopt;
        const std::optional<QString> stored = holder ? holder(name) : std::nullopt;
        if (!stored || msg::confirmRemoval(replaceQuestion(kind, *stored))) return name;
    }
}

}  // namespace savename
