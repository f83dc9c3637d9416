#include "SweepRows.h"

#include "FitEngine.h"
#include "NumText.h"

#include <cmath>
#include <limits>

namespace fit {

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
    if (!r && !refusal.isEmpty()) {
        // The words as a cell says them: without the leading "Ошибка.".
        const QString lead = QStringLiteral("Ошибка. ");
        refusals_.insert(size(), textId(refusal.startsWith(lead) ? refusal.mid(lead.size()) : refusal));
    }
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
        return words.isEmpty() ? ViolatedText : words;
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

}  // namespace fit
