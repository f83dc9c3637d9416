#pragma once
// Method texts of the methods reference: plain lines with formula marks. A mark is a whole
// line "{...}"; the text between the braces is a note for the editor and is never shown.
// Texts are stored with "\n" line breaks; any other break ("\r\n", "\r") reads the same.
#include <QString>
#include <QStringList>
#include <vector>

namespace method {

// The text with every line break made "\n".
QString normalizeLineBreaks(const QString& text);

// One item of a method text as it is shown: a text line or a formula mark.
struct Item {
    bool isMark = false;
    QString text;  // the line (for a mark: the whole line, braces included)
};
// The items of a text, one per logical line; a break after the last line adds no empty line.
// A line that holds "{" stands for a mark.
std::vector<Item> items(const QString& text);

// The result of the template check.
struct Check {
    bool ok = true;
    QString message;  // the error text when !ok
    int line = -1;    // 0-based line of the failing mark, -1 when the whole text failed
    int marks = 0;    // well-formed marks counted
};
// Checks a template of the given record number (1..80 count their marks against the
// calculation registry; other numbers only need well-formed marks).
Check checkTemplate(const QString& text, int record);
// "Шаблон методики расчета должен содержать 2 графических формулы" and its kin.
QString marksRequirement(int required);

}  // namespace method
