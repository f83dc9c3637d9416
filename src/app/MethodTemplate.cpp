/*
 * Splits method texts into lines and formula marks for display, and checks a template before it is
 * accepted. Both paths first normalize the line breaks, so line numbers and end-of-line tests do
 * not depend on how the text was typed. The check looks at the form of each mark, then compares
 * their number with what the registered calculation expects.
 */
#include "MethodTemplate.h"

#include "FormRegistry.h"

namespace method {

QString normalizeLineBreaks(const QString& text)
{
    QString out = text;
    // The pair must go first: replacing lone "\r" first would turn "a\r\nb" into "a\n\nb", with an
    // extra empty line.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

std::vector<Item> items(const QString& text)
{
    std::vector<Item> out;
    const QString t = normalizeLineBreaks(text);
    // Splitting an empty text would give one empty line, not none.
    if (t.isEmpty()) return out;
    QStringList lines = t.split(u'\n');
    // "a\nb\n" splits into "a", "b" and ""; only that last piece is dropped, so "a\n\n" still
    // keeps one empty line.
    if (t.endsWith(u'\n')) lines.removeLast();
    for (const QString& line : lines) out.push_back({line.contains(u'{'), line});
    return out;
}

QString marksRequirement(int required)
{
    if (required == 0) return QStringLiteral("Шаблон методики расчета не должен содержать графических формул");
    // Russian plural forms: 1 and 21 take the first noun, 2 to 4 and 22 the second, and the rest
    // the third. The mod100 tests send 11 to 14 to the third, so 12 is not treated like 2.
    const int mod10 = required % 10, mod100 = required % 100;
    QString noun;
    if (mod10 == 1 && mod100 != 11)
        noun = QStringLiteral("графическую формулу");
    else if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
        noun = QStringLiteral("графических формулы");
    else
        noun = QStringLiteral("графических формул");
    return QStringLiteral("Шаблон методики расчета должен содержать %1 %2").arg(required).arg(noun);
}

// Stops at the first bad line, so marks then counts only those above it.
Check checkTemplate(const QString& text, int record)
{
    Check c;
    if (text.isEmpty()) {
        c.ok = false;
        c.message = QStringLiteral("Заполнение шаблона методики расчета обязательно.");
        return c;
    }
    const QStringList lines = normalizeLineBreaks(text).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Only the first brace of each kind is looked at: "{a}b}" fails because its first "}" is
        // not the last character, while "{}" passes as a mark.
        const int open = line.indexOf(u'{');
        const int close = line.indexOf(u'}');
        QString error;
        if (open >= 0) {
            if (open != 0)
                error = QStringLiteral("Открывающаяся фигурная скобка \"{\", обозначающая начало графической формулы, "
                                       "должна быть первым символом строки.");
            else if (close < 0)
                error = QStringLiteral("Отсутствует закрывающаяся фигурная скобка \"}\", обозначающая окончание "
                                       "графической формулы.");
            else if (close != line.size() - 1)
                error = QStringLiteral("Закрывающаяся фигурная скобка \"}\", обозначающая окончание графической "
                                       "формулы, должна быть последним символом строки.");
            else
                ++c.marks;
        } else if (close >= 0) {
            error = QStringLiteral("Отсутствует открывающаяся фигурная скобка \"(\", обозначающая начало "
                                   "графической формулы.");
        }
        if (!error.isEmpty()) {
            c.ok = false;
            c.message = error;
            c.line = i;
            return c;
        }
    }
    // A record without a registered form skips the count. A wrong count concerns the whole text,
    // so line stays -1.
    if (const app::CalcForm* form = app::calcFormByRecord(record)) {
        const int required = form->markCount();
        if (c.marks != required) {
            c.ok = false;
            c.message = marksRequirement(required) + QStringLiteral(" (найдено графических формул - ") +
                        QString::number(c.marks) + QStringLiteral(").");
        }
    }
    return c;
}

}  // namespace method
