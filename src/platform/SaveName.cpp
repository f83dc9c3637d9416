#include "SaveName.h"

#include "Database.h"
#include "DbErrors.h"
#include "Messages.h"
#include "VisibleText.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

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

QString withoutControlCharacters(const QString& name)
{
    QString out;
    bool gap = false;  // a break or tab between two words, which the box showed as a space
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            gap = gap || c.isSpace();
            continue;
        }
        if (gap && !out.isEmpty() && !out.back().isSpace() && !c.isSpace()) out += u' ';
        gap = false;
        out += c;
    }
    return out;
}

namespace {

// The name box and the question, then `write` when given; a record `write` met is asked about.
std::optional<QString> askFor(const QString& caption, const QString& prompt, const QString& offered, const QString& kind,
                              const Holder& holder, const Write* write)
{
    // A file another copy or another application holds is said before the name is asked, once.
    if (const std::optional<db::FaultNote> fault = db::writeFault()) {
        msg::error(dberr::faultMessage(fault->error, true));
        return std::nullopt;
    }
    QString name = offered;
    QString typed;
    std::optional<Stored> met;  // a record the write met: asked about without the name box
    for (;;) {
        std::optional<Stored> stored = std::exchange(met, std::nullopt);
        if (!stored) {
            if (!msg::input(caption, prompt, name)) return std::nullopt;
            if (hasControlCharacters(name)) {
                msg::error(controlCharactersMessage(prompt.trimmed().remove(QRegularExpression(QStringLiteral("[:.]+$")))));
                name = withoutControlCharacters(name);  // asked again with what can be stored
                continue;
            }
            typed = asStored(name);
            stored = holder ? holder(typed) : std::nullopt;
        }
        if (stored && !msg::confirmRemoval(replaceQuestion(kind, stored->name))) continue;
        if (!write) return typed;
        Answered answered{stored, std::nullopt};
        if ((*write)(typed, answered)) return typed;
        if (!answered.met) return std::nullopt;  // the write said why
        met = answered.met;
    }
}

}  // namespace

std::optional<QString> ask(const QString& caption, const QString& prompt, const QString& offered, const QString& kind,
                           const Holder& holder)
{
    return askFor(caption, prompt, offered, kind, holder, nullptr);
}

std::optional<QString> askAndWrite(const QString& caption, const QString& prompt, const QString& offered,
                                   const QString& kind, const Holder& holder, const Write& write)
{
    return askFor(caption, prompt, offered, kind, holder, &write);
}

bool answeredFor(Answered& answered, const std::optional<Stored>& found)
{
    if (!found || found == answered.replaces) return true;
    answered.met = found;
    return false;
}

}  // namespace savename
