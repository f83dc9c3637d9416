#pragma once
// What a number field of a reference, coefficient or norm table holds as stored: another
// application (sqlite3) may have written a word there. Such a value is no number of any size: it
// is named where it is read, by the table, the row and the field as the grids title them, and a
// calculation that read it refuses in those words.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace stored {

struct Value {
    std::optional<double> number;  // none for an empty field or a word
    QString word;                  // the text that stands where a number belongs
    bool isWord() const { return !word.isEmpty(); }
};
// A number, a text the number-text module reads (with a comma or a point), nothing, or a word.
Value read(const QVariant& value);

// «В таблице <table> <row> значение поля «<field>» — «<word>» — не число.»
QString wordMessage(const QString& table, const QString& row, const QString& field, const QString& word);

// How the data modules name a cell of their tables: the table ("грунтов"), the row ("у грунта
// «суглинок»") and the field ("Минимум"); nullopt leaves the table's and the field's own names.
struct CellWords {
    QString table, row, field;
};
using CellNamer = std::function<std::optional<CellWords>(const QString& sqlTable, qint64 rowid, const QString& field)>;
void setCellNamer(CellNamer namer);
QString cellMessage(const QString& sqlTable, qint64 rowid, const QString& field, const QString& word);

// The number of the cell, read for a calculation or a view: a word gives none and is noted.
std::optional<double> number(const QVariant& value, const QString& sqlTable, qint64 rowid, const QString& field);
// Notes a word met in a read, in the words of its message.
void noteWord(const QString& message);

// Whether a word was met since the watch began (a calculation under way), and the first one's message.
class WordWatch {
public:
    WordWatch();
    bool met() const;
    QString message() const;

private:
    quint64 start_;
};

}  // namespace stored
