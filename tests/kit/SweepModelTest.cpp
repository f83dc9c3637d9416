// The sweep's table over rows of plain values: the texts it shows, and the widest of a column
// found without writing every text.
#include "FitEngine.h"
#include "NumText.h"
#include "SweepModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <random>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The widest text of the column, each one written and measured.
qreal sweepModelWidestByHand(const TSweepModel& m, int column, const QFontMetricsF& metrics)
{
    qreal most = 0;
    for (int r = 0; r < m.rowCount(); ++r) most = std::max(most, metrics.horizontalAdvance(m.index(r, column).data().toString()));
    return most;
}

}  // namespace

TEST(SweepModel, ShowsTheValueTheFormsCellsAndROrTheViolation)
{
    fit::SweepRows rows(2);
    rows.append(0.1 + 0.2, {"5", "0,7"}, 28.6312345678901234);
    rows.append(1e-5, {"5", "Нет"}, std::nullopt);
    rows.append(-1e20, {"6"}, 0);
    TSweepModel m;
    m.setRows({"L, м", "A, м", "To, м", "R, Ом"}, std::move(rows));
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), "R, Ом");
    const QStringList expected[] = {{"0,3", "5", "0,7", "28,6312345678901"},
                                    {"0,00001", "5", "Нет", fit::ViolatedText},
                                    {"-1E20", "6", "", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m.index(r, c).data().toString(), expected[r][c]) << r << ", " << c;
    EXPECT_TRUE(m.rows().violated(1));
    EXPECT_EQ(m.rows().cellTexts().size(), 5u);  // "5" once

    m.clear();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.columnCount(), 0);
}

// Against every text written and measured, in a proportional, a monospaced and a serif font:
// random signs and decades (exponents of one and two digits, either sign), short exact values
// among long ones, the range's own end with more decimals than its steps, texts of a form's cell;
// the same with the ends of the doubles (subnormals, the largest) among them; and a few rows that
// each need one part of a text's bound.
TEST(SweepModel, TheWidestTextOfAColumnIsFoundWithoutWritingEveryOne)
{
    const double ends[] = {5e-324, -1.5e-300, std::numeric_limits<double>::max(), 1e15, 9.99999999999999e14, 1e-4, 0};
    const QString cells[] = {"0,7", "12", "ширина", "1,25", "0,70", "-3"};
    const auto randomRows = [&](bool withEnds, bool exponents) {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(0, 1);
        // Values rise through the decades and R falls through them (from 1E17 down, with
        // `exponents` on from 1E-5, so that its widest text has an exponent), each decade's first
        // row positive: the widest text of a column comes after narrower ones that set the width to beat.
        const int count = 4000;
        fit::SweepRows rows(1);
        rows.setValueDecimals(3);
        for (int i = 0; i < count; ++i) {
            const double sign = i % 4 == 3 ? -1 : 1;
            const double value = num::round(sign * std::pow(10.0, -3 + 9.0 * i / count + 0.1 * unit(random)), 3);
            const double exponent = 17 - 14.0 * i / count;
            const double decade = exponents ? (exponent < 10 ? exponent - 15 : exponent) : 2 * exponent - 17;
            std::optional<double> r = sign * std::pow(10.0, decade + 0.1 * unit(random));
            if (const double kind = unit(random); kind < 0.3) r = num::round(*r, 2);
            else if (kind < 0.35 && withEnds) r = ends[i % std::size(ends)];
            else if (kind < 0.4) r.reset();
            rows.append(value, {cells[i % std::size(cells)]}, r);
        }
        // The range's own end, with more decimals than its steps: the widest value with the ends.
        rows.append(withEnds ? -987654.1234567 : 1.0123456, {"0,7"}, 2.5);
        return rows;
    };
    // A number after one of the other sign in its decade; R of 15 digits before one of 15 digits
    // after "0,".
    fit::SweepRows signs(1);
    signs.setValueDecimals(3);
    signs.append(5.125, {"1"}, 2.25);
    signs.append(-5.125, {"1"}, -2.25);
    signs.append(6, {"1"}, 123.456789012345);
    signs.append(7, {"1"}, 0.123456789012345);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    const QFont fonts[] = {QFont(QStringLiteral("Liberation Sans"), 9), mono, QFont(QStringLiteral("DejaVu Serif"), 13)};
    const std::pair<const char*, fit::SweepRows> tables[] = {
        {"random", randomRows(false, false)},
        {"random, the widest with an exponent", randomRows(false, true)},
        {"random with the ends", randomRows(true, true)},
        {"signs", signs}};
    for (const auto& [what, rows] : tables) {
        TSweepModel m;
        m.setRows({"x", "A", "R"}, rows);
        for (const QFont& font : fonts) {
            const QFontMetricsF metrics(font);
            for (int c = 0; c < 3; ++c) {
                const int row = m.widestRow(c, metrics);
                ASSERT_GE(row, 0);
                EXPECT_EQ(metrics.horizontalAdvance(m.index(row, c).data().toString()), sweepModelWidestByHand(m, c, metrics))
                    << what << ", " << font.family().toStdString() << ", column " << c << ": "
                    << m.index(row, c).data().toString().toStdString();
            }
        }
    }
}
