#include "SweepRows.h"

#include "FitEngine.h"
#include "NumText.h"

#include <cmath>
#include <limits>
#include <unistd.h>

namespace fit {

void SweepRows::append(double value, const QStringList& cells, std::optional<double> r)
{
    values_.push_back(value);
    rs_.push_back(r ? *r : std::numeric_limits<double>::quiet_NaN());
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        const QString text = cells.value(qsizetype(c));
        auto it = textIds_.constFind(text);
        if (it == textIds_.cend()) {
            it = textIds_.insert(text, std::uint32_t(texts_.size()));
            texts_.push_back(text);
        }
        cells_[c].push_back(*it);
    }
}

bool SweepRows::violated(qsizetype row) const { return std::isnan(r(row)); }

QString SweepRows::text(qsizetype row, int column) const
{
    if (column == 0) return num::decimal(value(row));
    if (column == resultColumn()) return violated(row) ? ViolatedText : num::decimal(r(row));
    return texts_[cellId(row, column)];
}

void SweepRows::clear()
{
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
