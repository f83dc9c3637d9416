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

// Every step refused shows the words it was refused in, as "Расчет" says them: its cell without
// "Ошибка." and the full stop (of a missing coefficient the table and its rows), the whole message
// as its tooltip; only a step refused without a word reads "Нарушение условий". The rod grid's Lв
// 0,00001 .. 0,00575 read "Нарушение условий" where "Расчет" named the numerator. A check that names
// its number gives every row a text of its own, each read back as it was given, and the widest of
// them found.
TEST(SweepModel, EveryRefusedRowShowsTheWordsItWasRefusedIn)
{
    const QString numerator = QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: числитель формулы "
                                             "общего сопротивления получается не больше нуля. Проверьте исходные данные.");
    const QString missing = QStringLiteral("Коэффициент использования не найден. Расчет невозможен. В таблице коэффициентов "
                                           "\"Kiluch1.DB\" нет ячейки для N, шт. = 3, D, м = 0,02, l, м = 5: нет строки N, шт. = 3, "
                                           "D, м = 0,02, l, м = 5.");
    const auto bound = [](int i) { return QStringLiteral("Ошибка. Длина вертикального электрода должна быть не больше %1 м.").arg(num::general(3.5 + i * 0.001)); };
    fit::SweepRows rows;
    rows.append(0.00001, {}, std::nullopt, numerator);
    rows.append(0.00002, {}, std::nullopt, numerator);
    rows.append(0.00003, {}, std::nullopt);
    rows.append(0.00004, {}, std::nullopt, missing);
    rows.append(0.00005, {}, 12.5);
    for (int i = 0; i < 3000; ++i) rows.append(1 + i, {}, std::nullopt, bound(i));
    rows.append(5000, {}, std::nullopt, numerator);  // a text given before, after others
    TSweepModel m;
    m.setRows({"Lв, м", "R, Ом"}, std::move(rows));
    const auto cell = [&m](int row) { return m.index(row, 1).data().toString(); };
    const auto tip = [&m](int row) { return m.index(row, 1).data(Qt::ToolTipRole).toString(); };
    const QString numeratorCell = QStringLiteral("При заданных значениях расчетная формула неприменима: числитель формулы общего "
                                                 "сопротивления получается не больше нуля. Проверьте исходные данные");
    EXPECT_EQ(cell(0), numeratorCell);
    EXPECT_EQ(tip(0), numerator);
    EXPECT_EQ(cell(1), numeratorCell);
    EXPECT_EQ(cell(2), fit::ViolatedText);
    EXPECT_TRUE(tip(2).isEmpty());
    EXPECT_EQ(cell(3), QStringLiteral("Kiluch1.DB: нет строки N, шт. = 3, D, м = 0,02, l, м = 5"));
    EXPECT_EQ(tip(3), missing);
    EXPECT_EQ(cell(4), "12,5");
    EXPECT_TRUE(tip(4).isEmpty());
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(tip(5 + i), bound(i)) << i;
        ASSERT_EQ(cell(5 + i), bound(i).mid(8).chopped(1)) << i;
    }
    EXPECT_EQ(tip(3005), numerator);
    EXPECT_EQ(m.rows().refusals().size(), 3002u);  // each text once
    const QFontMetricsF metrics(QFont(QStringLiteral("Liberation Sans"), 9));
    const int widest = m.widestRow(1, metrics);
    ASSERT_GE(widest, 0);
    EXPECT_EQ(metrics.horizontalAdvance(cell(widest)), sweepModelWidestByHand(m, 1, metrics)) << cell(widest).toStdString();
}

// The words keep to the room a row is counted (WordsBytes beyond a first WordsSlack) however the
// steps' texts differ: texts each of their own and nothing in common stop being kept once past it,
// their rows then "Нарушение условий"; a text kept before still reads in full.
TEST(SweepModel, RefusalWordsKeepToTheRoomCountedForARow)
{
    fit::SweepRows rows;
    const QString first = QStringLiteral("Ошибка. Глубина заложения должна быть больше 0.");
    rows.append(0, {}, std::nullopt, first);
    const int n = 40000;
    for (int i = 1; i <= n; ++i) {
        // Distinct throughout: no part in common with the text kept whole before it.
        QString text(120, QChar(u'а' + i % 32));
        text += QString::number(i);
        rows.append(i, {}, std::nullopt, text.repeated(1 + i % 3));
    }
    rows.append(n + 1, {}, std::nullopt, first);
    EXPECT_LE(rows.refusals().bytes(), std::size_t(fit::SweepRows::WordsBytes) * std::size_t(rows.size()) + fit::SweepRows::WordsSlack);
    int kept = 0;
    for (qsizetype r = 1; r <= n; ++r) kept += rows.refusalId(r).has_value();
    EXPECT_GT(kept, 1000);
    EXPECT_LT(kept, n);
    EXPECT_EQ(rows.text(n, 1), fit::ViolatedText);
    EXPECT_EQ(rows.refusal(n + 1), first);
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
