#include "SweepRows.h"

#include "FitEngine.h"
#include "NumText.h"

#include <bit>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace fit {

namespace {

// A refused row keeps, where R stands, a quiet NaN whose payload is its words' id + 1 (0: none).
constexpr std::uint64_t sweepQuietNaN = 0x7FF8000000000000ULL, sweepPayload = 0x0007FFFFFFFFFFFFULL;

double sweepRefusedR(std::optional<std::uint32_t> words)
{
    return std::bit_cast<double>(sweepQuietNaN | (words ? std::uint64_t(*words) + 1 : 0));
}

// What a row refused in words shows in its R cell: of a coefficient table's message the table and
// what it lacks ("Kiluch1.DB: нет строки N, шт. = 3, ..."), the row's own value standing beside
// it; other words without the leading "Ошибка." and the final full stop.
QString sweepRefusalCell(const QString& words)
{
    static const QString table = QStringLiteral("В таблице коэффициентов \""), lead = QStringLiteral("Ошибка. ");
    QString cell = words.startsWith(lead) ? words.mid(lead.size()) : words;
    if (const qsizetype at = words.indexOf(table); at >= 0) {
        const qsizetype from = at + table.size(), end = words.indexOf(u'"', from), tail = words.lastIndexOf(QStringLiteral(": "));
        if (end > from && tail > end) cell = words.mid(from, end - from) + words.mid(tail);
    }
    if (cell.endsWith(u'.')) cell.chop(1);
    return cell;
}

}  // namespace

std::uint32_t SweepRows::textId(const QString& text)
{
    auto it = textIds_.constFind(text);
    if (it == textIds_.cend()) {
        it = textIds_.insert(text, std::uint32_t(texts_.size()));
        texts_.push_back(text);
    }
    return *it;
}

void SweepRows::append(double value, const QStringList& cells, std::optional<double> r, const QString& refusal)
{
    values_.push_back(value);
    if (r) {
        rs_.push_back(*r);
    } else {
        // The words take at most WordsBytes a row, beyond a first WordsSlack: a text past that room
        // (a check writing a long text of its own at every step) leaves its row "Нарушение условий".
        const std::size_t room = std::size_t(WordsBytes) * std::size_t(size()) + WordsSlack;
        const std::size_t kept = refusals_.bytes();
        const std::optional<std::uint32_t> words =
            refusal.isEmpty() || kept >= room ? std::nullopt : refusals_.id(refusal, room - kept);
        rs_.push_back(sweepRefusedR(words));
    }
    for (std::size_t c = 0; c < cells_.size(); ++c) cells_[c].push_back(textId(cells.value(qsizetype(c))));
}

bool SweepRows::violated(qsizetype row) const { return std::isnan(r(row)); }

QString SweepRows::text(qsizetype row, int column) const
{
    if (column == 0) return num::decimal(value(row));
    if (column == resultColumn()) {
        if (!violated(row)) return num::decimal(r(row));
        const std::optional<std::uint32_t> words = refusalId(row);
        return words ? refusalCell(refusals_.text(*words)) : ViolatedText;
    }
    return texts_[cellId(row, column)];
}

QString SweepRows::refusalCell(const QString& words) { return sweepRefusalCell(words); }

std::optional<std::uint32_t> SweepRows::refusalId(qsizetype row) const
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(r(row));
    if (!std::isnan(r(row)) || (bits & sweepPayload) == 0) return std::nullopt;
    return std::uint32_t((bits & sweepPayload) - 1);
}

QString SweepRows::refusal(qsizetype row) const
{
    const std::optional<std::uint32_t> words = refusalId(row);
    return words ? refusals_.text(*words) : QString();
}

void SweepRows::clear()
{
    refusals_.clear();
    // Swapped with empty ones: clear() may keep a deque's blocks.
    std::deque<double>().swap(values_);
    std::deque<double>().swap(rs_);
    for (auto& column : cells_) std::deque<std::uint32_t>().swap(column);
    std::vector<QString>().swap(texts_);
    textIds_ = {};
}

qsizetype SweepRows::mostRows(int cellColumns)
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return MaxRows;
    const double quarter = double(pages) * double(pageSize) / 4;
    const double perRow = double(RowBytes + WordsBytes + std::max(0, cellColumns) * CellBytes);
    return std::min<qsizetype>(MaxRows, qsizetype(quarter / perRow));
}

}  // namespace fit
