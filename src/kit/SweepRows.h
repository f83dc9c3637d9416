#pragma once
// The rows of a one-parameter sweep's table as plain values: per step the value tried, the cells
// the form shows beside it and R, or, for a step refused, the words it was refused in. A row costs
// two doubles and four bytes per cell of the form (a refused one keeps its words' id where R
// stands); the texts are written only when a row is shown.
#include "SweepWords.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace fit {

class SweepRows {
public:
    // `cellColumns`: the form's cells between the value and R.
    explicit SweepRows(int cellColumns = 0) : cells_(std::size_t(std::max(0, cellColumns))) {}

    // The values are rounded to so many decimals (-1: not known): the widest value text is found
    // without writing every one.
    void setValueDecimals(int decimals) { valueDecimals_ = decimals; }
    int valueDecimals() const { return valueDecimals_; }

    // `cells` beyond the columns are dropped, missing ones are empty. `refusal`: the words a step
    // without R was refused in, as "Расчет" says them; none: "Нарушение условий".
    void append(double value, const QStringList& cells, std::optional<double> r, const QString& refusal = {});

    qsizetype size() const { return qsizetype(values_.size()); }
    bool empty() const { return values_.empty(); }
    int columnCount() const { return 2 + int(cells_.size()); }
    int resultColumn() const { return columnCount() - 1; }

    double value(qsizetype row) const { return values_[std::size_t(row)]; }
    // NaN for a step that breaks the conditions.
    double r(qsizetype row) const { return rs_[std::size_t(row)]; }
    bool violated(qsizetype row) const;
    // Of a form's cell column (1 .. columnCount() - 2): which of its distinct texts the row holds.
    std::uint32_t cellId(qsizetype row, int column) const { return cells_[std::size_t(column - 1)][std::size_t(row)]; }
    const std::vector<QString>& cellTexts() const { return texts_; }

    // The cell as the table shows it: the value and R in decimal notation (num::decimal), for a
    // step without R the words it was refused in (of a missing coefficient the table and its rows;
    // "Нарушение условий" where it has none), a form's cell as the form wrote it.
    QString text(qsizetype row, int column) const;
    // The words a row without R was refused in, whole (its R cell's tooltip); empty for "Нарушение
    // условий".
    QString refusal(qsizetype row) const;
    // Of a row without R: which of the words it was refused in (none: "Нарушение условий").
    std::optional<std::uint32_t> refusalId(qsizetype row) const;
    const SweepWords& refusals() const { return refusals_; }
    // The R cell of a row refused in these words.
    static QString refusalCell(const QString& words);

    // Gives every row's memory back.
    void clear();

    // What a row takes while its table is shown, a little above what bench/SweepTableBench measures
    // (27 bytes a row, 254 with two cells of texts of their own): its value and R with the table's
    // own room for it, the words it was refused in at worst a text of its own in every row (a
    // check naming the value: WordsBytes, beyond a first WordsSlack for the texts kept whole), and
    // each of the form's cells, at worst a text of its own in every row.
    static constexpr qsizetype RowBytes = 32, WordsBytes = 128, CellBytes = 128;
    static constexpr std::size_t WordsSlack = 4 << 20;
    // The most rows a table holds whatever the machine: a sweep with more is refused before it starts.
    static constexpr qsizetype MaxRows = 20'000'000;
    // The most rows a table of so many cells holds here: what a quarter of the machine's memory
    // takes of them, and never more than MaxRows.
    static qsizetype mostRows(int cellColumns);

private:
    std::uint32_t textId(const QString& text);

    std::deque<double> values_, rs_;
    std::vector<std::deque<std::uint32_t>> cells_;
    // A form's cells repeat (an input that stays, a length linked to the one swept): each text once.
    std::vector<QString> texts_;
    QHash<QString, std::uint32_t> textIds_;
    // The words of the rows refused, each text once.
    SweepWords refusals_;
    int valueDecimals_ = -1;
};

}  // namespace fit
