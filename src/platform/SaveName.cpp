#include "SaveName.h"

#include "Messages.h"
#include "VisibleText.h"

#include <QRegularExpression>
#include <algorithm>

namespace savename {

QString replaceQuestion(const QString& kind, const QString& stored)
{
    return QStringLiteral("%1 «%2» уже сохранен. Заменить его?").arg(kind, asStored(stored));
}

QString asStored(const QString& name) { return VisibleText(name).trimmed(); }

bool sameName(const QString& a, const QString& b)
{
    return asStored(a).compare(asStored(b), Qt::CaseInsensitive) == 0;
}

QString takenMessage(const QString& kind, const QString& stored)
{
    return QStringLiteral("Ошибка. %1 «%2» уже сохранен. Введите другое наименование.").arg(kind, asStored(stored));
}

bool hasControlCharacters(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString controlCharactersMessage(const QString& title)
{
    return QStringLiteral("Ошибка. Значение поля \"%1\" не должно содержать перевод строки, табуляцию или другие "
                          "управляющие символы. Введите его в одну строку.")
        .arg(title);
}

std::optional<QString> ask(const QString& caption, const QString& prompt, const QString& offered, const QString& kind,
                           const Holder& holder)
{
    QString name = offered;
    for (;;) {
        if (!msg::input(caption, prompt, name)) return std::nullopt;
        if (hasControlCharacters(name)) {
            msg::error(controlCharactersMessage(prompt.trimmed().remove(QRegularExpression(QStringLiteral("[:.]+$")))));
            continue;
        }
        const QString typed = asStored(name);
        const std::optional<QString> stored = holder ? holder(typed) : std::nullopt;
        if (!stored || msg::confirmRemoval(replaceQuestion(kind, *stored))) return typed;
    }
}

}  // namespace savename
