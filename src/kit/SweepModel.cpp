#include "SweepModel.h"

#include "FitEngine.h"
#include "NumText.h"
#include "TextAdvances.h"

#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The advances of the characters a number's text is written with; a digit counts as the widest.
struct SweepTextAdvances {
    explicit SweepTextAdvances(const QFontMetricsF& m)
        : comma(m.horizontalAdvance(u',')), minus(m.horizontalAdvance(u'-')), e(m.horizontalAdvance(u'E'))
    {
        for (char16_t c = u'0'; c <= u'9'; ++c) digit = std::max(digit, m.horizontalAdvance(QChar(c)));
    }
    qreal digit = 0, comma, minus, e;
};

// The powers of ten a double holds, 1E-323 .. 1E308, as the nearest doubles.
double sweepPowerOfTen(int e)
{
    static const std::array<double, 632> powers = [] {
        std::array<double, 632> p{};
        for (int i = 0; i < int(p.size()); ++i) p[std::size_t(i)] = std::strtod(("1e" + std::to_string(i - 323)).c_str(), nullptr);
        return p;
    }();
    return powers[std::size_t(std::clamp(e, -323, 308) + 323)];
}

// The power of ten of x's first digit (x > 0, finite).
int sweepDecimalExponent(double x)
{
    int binary = 0;
    std::frexp(x, &binary);
    int e = int(std::floor((binary - 1) * 0.30102999566398119521));
    if (e < 308 && x >= sweepPowerOfTen(e + 1)) ++e;
    else if (e > -323 && x < sweepPowerOfTen(e)) --e;
    return e;
}

// The most a number's text may take as num::decimal writes it: its sign, at most 15 significant
// digits (17 at the ends of the doubles; fewer where the value has only `decimals` decimals, when
// known), the comma, the zeros after it, and the exponent below 1E-15 and from 1E15.
qreal sweepTextBound(double v, int decimals, const SweepTextAdvances& a)
{
    if (v == 0) return a.digit;
    const int e = sweepDecimalExponent(std::fabs(v));
    const bool scientific = e < -15 || e >= 15;
    // The largest and the smallest doubles are written with every digit that reads them back.
    int k = e >= 308 || e < -307 ? 17 : 15;
    if (decimals >= 0 && !scientific) k = std::clamp(e + 1 + decimals, 1, 15);
    qreal width = v < 0 ? a.minus : 0;
    if (scientific) {
        const int exponentDigits = std::abs(e) >= 100 ? 3 : std::abs(e) >= 10 ? 2 : 1;
        width += (k + exponentDigits) * a.digit + (k > 1 ? a.comma : 0) + a.e + (e < 0 ? a.minus : 0);
    } else if (e >= 0) {
        width += std::max(k, e + 1) * a.digit + (k > e + 1 ? a.comma : 0);
    } else {
        width += (-e + k) * a.digit + a.comma;  // "0," and the zeros before the first digit
    }
    return width;
}

}  // namespace

TSweepModel::TSweepModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSweepModel::setRows(const QStringList& titles, fit::SweepRows rows)
{
    beginResetModel();
    titles_ = titles;
    rows_ = std::move(rows);
    endResetModel();
}

void TSweepModel::clear()
{
    beginResetModel();
    titles_.clear();
    rows_.clear();
    endResetModel();
}

int TSweepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::min<qsizetype>(rows_.size(), std::numeric_limits<int>::max()));
}

int TSweepModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(titles_.size()); }

QVariant TSweepModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= rows_.columnCount()) return {};
    // A row refused in words shows them whole as the R cell's tooltip.
    if (role == Qt::ToolTipRole && index.column() == rows_.resultColumn() && rows_.violated(index.row())) {
        const QString words = rows_.refusal(index.row());
        return words.isEmpty() ? QVariant() : QVariant(words);
    }
    if (role != Qt::DisplayRole) return {};
    return rows_.text(index.row(), index.column());
}

QVariant TSweepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return titles_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

int TSweepModel::widestRow(int column, const QFontMetricsF& metrics) const
{
    const int rows = rowCount();
    if (rows == 0 || column < 0 || column >= rows_.columnCount()) return -1;
    int widest = -1;
    qreal most = -1;
    const auto consider = [&](int row, qreal width) {
        if (width > most) {
            most = width;
            widest = row;
        }
    };
    if (column > 0 && column < rows_.resultColumn()) {
        // A form's cells: each distinct text once, by the sum of its characters' advances (a
        // table's text has no kerning that widens it), measured whole where it may be the widest.
        std::vector<bool> seen(rows_.cellTexts().size());
        TextAdvances advances(metrics);
        for (int row = 0; row < rows; ++row) {
            const std::uint32_t id = rows_.cellId(row, column);
            if (seen[id]) continue;
            seen[id] = true;
            const QString& text = rows_.cellTexts()[id];
            const qreal bound = advances.sum(text);
            if (bound > most) consider(row, metrics.horizontalAdvance(text));
        }
        return widest;
    }
    const bool result = column == rows_.resultColumn();
    const SweepTextAdvances advances(metrics);
    bool violatedSeen = false;
    std::vector<bool> refusalsSeen(result ? rows_.refusals().size() : 0);
    TextAdvances wordAdvances(metrics);
    double previous = std::numeric_limits<double>::quiet_NaN();
    // The bound holds for every value of the sign and the decade [from, to) of the last one bounded.
    double from = 1, to = 0;
    bool negative = false;
    qreal bound = 0;
    for (int row = 0; row < rows; ++row) {
        if (result && rows_.violated(row)) {
            // "Нарушение условий" once; the words a row was refused in, each once, measured whole
            // where the sum of their characters' advances may make them the widest.
            const std::optional<std::uint32_t> words = rows_.refusalId(row);
            if (!words) {
                if (!violatedSeen) consider(row, metrics.horizontalAdvance(fit::ViolatedText));
                violatedSeen = true;
            } else if (!refusalsSeen[*words]) {
                refusalsSeen[*words] = true;
                const QString cell = fit::SweepRows::refusalCell(rows_.refusals().text(*words));
                if (wordAdvances.sum(cell) > most) consider(row, metrics.horizontalAdvance(cell));
            }
            continue;
        }
        const double v = result ? rows_.r(row) : rows_.value(row);
        if (v == previous) continue;
        previous = v;
        // The last value may be the range's own end, not rounded to the steps' decimals.
        const bool end = !result && row == rows - 1;
        const double magnitude = std::fabs(v);
        if (end || (v < 0) != negative || !(magnitude >= from && magnitude < to)) {
            bound = sweepTextBound(v, result || end ? -1 : rows_.valueDecimals(), advances);
            negative = v < 0;
            const int e = magnitude > 0 ? sweepDecimalExponent(magnitude) : 0;
            const bool decade = magnitude > 0 && e > -307 && e < 308;  // the ends of the doubles each on its own
            from = decade ? sweepPowerOfTen(e) : 1;
            to = decade ? sweepPowerOfTen(e + 1) : 0;
        }
        if (bound > most) consider(row, metrics.horizontalAdvance(num::decimal(v)));
    }
    return widest;
}
