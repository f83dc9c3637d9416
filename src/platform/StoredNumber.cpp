/*
 * Reads table cells as numbers and remembers the cells that hold a word instead. number() and
 * numberOr() report the read to the log, parse with read() and pass a word's message to
 * noteWord(), which keeps it in state shared by the whole program. From there WordWatch finds what
 * was met since it began, and takeUntoldWord() hands out the one message still waiting to be
 * shown.
 */
#include "StoredNumber.h"

#include "NumText.h"

#include <deque>
#include <limits>
#include <utility>

namespace stored {

namespace {

CellNamer g_storedNamer;
ReadLog g_storedReadLog;

// The words met, each with the notes it stood for (a fitting reads one cell at every step).
struct StoredWordNote {
    quint64 first = 0, last = 0;
    QString message;
};
// Runs of equal messages, oldest first; `first` and `last` are the values of g_storedWordCount at
// the run's ends. The count never goes back, so a watch needs to remember just one number.
std::deque<StoredWordNote> g_storedWords;
quint64 g_storedWordCount = 0;
QString g_storedUntold;  // see takeUntoldWord()
int g_storedTelling = 0;  // the WordsTold alive

}  // namespace

Value read(const QVariant& value)
{
    Value v;
    if (value.isNull() || !value.isValid()) return v;
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok) v.number = d;
        else v.word = value.toString();
        return v;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return v;
    double d = 0;
    // The grids write the decimal comma; SQL and other applications the point.
    if (num::tryParse(text, d) || (!text.contains(u',') && num::tryParse(QString(text).replace(u'.', u','), d))) v.number = d;
    else v.word = text;
    return v;
}

QString wordMessage(const QString& table, const QString& row, const QString& field, const QString& word)
{
    return QStringLiteral("В таблице %1 %2 значение поля «%3» — «%4» — не число.").arg(table, row, field, word);
}

void setCellNamer(CellNamer namer) { g_storedNamer = std::move(namer); }

QString cellMessage(const QString& sqlTable, qint64 rowid, const QString& field, const QString& word)
{
    std::optional<CellWords> words;
    if (g_storedNamer) words = g_storedNamer(sqlTable, rowid, field);
    // Without a namer, or when it does not know the cell, the message shows the SQL names and the
    // rowid.
    if (!words) words = CellWords{u'«' + sqlTable + u'»', QStringLiteral("в записи %1").arg(rowid), field};
    return wordMessage(words->table, words->row, words->field, word);
}

void setReadLog(ReadLog log) { g_storedReadLog = std::move(log); }

void noteRead(const QString& sqlTable, const QString& field)
{
    if (g_storedReadLog) g_storedReadLog(sqlTable, field);
}

std::optional<double> number(const QVariant& value, const QString& sqlTable, qint64 rowid, const QString& field)
{
    noteRead(sqlTable, field);
    const Value v = read(value);
    if (v.isWord()) noteWord(cellMessage(sqlTable, rowid, field, v.word));
    return v.number;
}

double numberOr(const QVariant& value, const QString& sqlTable, qint64 rowid, const QString& field, double empty)
{
    noteRead(sqlTable, field);
    const Value v = read(value);
    if (!v.isWord()) return v.number.value_or(empty);
    noteWord(cellMessage(sqlTable, rowid, field, v.word));
    // NaN rather than `empty`, so that arithmetic on a word does not pass for a result.
    return std::numeric_limits<double>::quiet_NaN();
}

void noteWord(const QString& message)
{
    // The first word stays until it is taken; later ones do not replace it.
    if (g_storedTelling > 0 && g_storedUntold.isEmpty()) g_storedUntold = message;
    const quint64 at = ++g_storedWordCount;
    // For the messages A, A, B the runs are A 1–2 and B 3–3: a watch begun at 1 reports A, one
    // begun at 2 reports B.
    if (!g_storedWords.empty() && g_storedWords.back().message == message) {
        g_storedWords.back().last = at;
        return;
    }
    g_storedWords.push_back({at, at, message});
    if (g_storedWords.size() > 64) g_storedWords.pop_front();
}

WordsTold::WordsTold() { ++g_storedTelling; }

WordsTold::~WordsTold()
{
    // Nested objects count as one calculation: only the end of the last one drops a word nobody
    // took.
    if (--g_storedTelling == 0) g_storedUntold.clear();
}

std::optional<QString> takeUntoldWord()
{
    if (g_storedUntold.isEmpty()) return std::nullopt;
    return std::exchange(g_storedUntold, QString());
}

WordWatch::WordWatch() : start_(g_storedWordCount) {}

bool WordWatch::met() const { return g_storedWordCount > start_; }

QString WordWatch::message() const
{
    for (const StoredWordNote& n : g_storedWords)
        if (n.last > start_) return n.message;
    return {};
}

}  // namespace stored
