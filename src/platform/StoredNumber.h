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
// The same as a double: NaN for a word (noted), `empty` for an empty field.
double numberOr(const QVariant& value, const QString& sqlTable, qint64 rowid, const QString& field, double empty = 0);
// Notes a word met in a read, in the words of its message.
void noteWord(const QString& message);

// Every field read as a number through these reads (and the tables' cursors), for the walks that
// put a word into one: `log` is told each table and field; none by default.
using ReadLog = std::function<void(const QString& sqlTable, const QString& field)>;
void setReadLog(ReadLog log);
void noteRead(const QString& sqlTable, const QString& field);

// While a calculation runs (a WordsTold alive), the next error box after a word was met tells the
// word in place of what the program concluded from the value it did not get (see Messages).
class WordsTold {
public:
    WordsTold();
    ~WordsTold();
    WordsTold(const WordsTold&) = delete;
    WordsTold& operator=(const WordsTold&) = delete;
};
// The word met and not yet told within the calculation under way; taken once.
std::optional<QString> takeUntoldWord();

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
