#include "SweepRows.h"

#include "FitEngine.h"
#include "NumText.h"

#include <cmath>
#include <limits>
#include <unistd.h>

namespace fit {

namespace {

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
    if (!r && !refusal.isEmpty()) refusals_.insert(size(), textId(refusal));
    values_.push_back(value);
    rs_.push_back(r ? *r : std::numeric_limits<double>::quiet_NaN());
    for (std::size_t c = 0; c < cells_.size(); ++c) cells_[c].push_back(textId(cells.value(qsizetype(c))));
}

bool SweepRows::violated(qsizetype row) const { return std::isnan(r(row)); }

QString SweepRows::text(qsizetype row, int column) const
{
    if (column == 0) return num::decimal(value(row));
    if (column == resultColumn()) {
        if (!violated(row)) return num::decimal(r(row));
        const QString words = refusal(row);
        return words.isEmpty() ? ViolatedText : sweepRefusalCell(words);
    }
    return texts_[cellId(row, column)];
}

QString SweepRows::refusal(qsizetype row) const
{
    const auto it = refusals_.constFind(row);
    return it == refusals_.cend() ? QString() : texts_[*it];
}

void SweepRows::clear()
{
    refusals_ = {};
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
    const double perRow = double(RowBytes + std::max(0, cellColumns) * CellBytes);
    return std::min<qsizetype>(MaxRows, qsizetype(quarter / perRow));
}

}  // namespace fit
