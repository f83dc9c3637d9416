/*
 * Draws two forms of formula for a value combined from layers: a numerator over a sum of fractions
 * (harmonic) and a sum of products over a denominator (weighted). The outer functions turn lists
 * of symbols or numbers into marked parts, and harmonicLayout or weightedLayout resets the bitmap,
 * draws the parts along a pen and crops the width. The WordInsert functions draw into the same
 * bitmap and then hand it to the report, so its earlier picture is lost. The two K functions set
 * the formula font themselves; the others measure with the font the canvas already has.
 */
#include "FormulaLayers.h"

#include "WordReport.h"

#include <vector>

namespace {

// A text with its own marks. Positions count from 1 within this text, so parts can be put in a row
// without renumbering.
struct Part {
    QString text;
    FormulaMarks marks;
};

struct Fraction {
    Part numerator, denominator;
};

const QString kSub = QStringLiteral("Sub");

QString primedSymbol(const QString& symbol, const QStringList& primed, qsizetype i)
{
    // A missing entry means no prime; an entry other than exactly "false" means one.
    const bool prime = i < primed.size() && primed[i] != QLatin1String("false");
    // The prime goes last and callers build the marks from the symbol without it, so in H1' only
    // position 2 is Sub and the prime is drawn at full size.
    return prime ? symbol + u'\'' : symbol;
}

// A K-layer resistivity such as "r1" + suffix: rho, the index and the suffix subscripted.
FormulaMarks kResistivityMarks(const QString& suffix, bool lastSub = false, int length = 0)
{
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    // The index is taken to be one character: with the suffix Э, r1Э gets Symbol at 1 and Sub at 2
    // and 3.
    formula::markRange(m, 2, 2 + int(suffix.size()), kSub);
    // For a whole product such as r1Э*H1, length is 6 and marks the index of H, while * and H stay
    // plain.
    if (lastSub) formula::mark(m, length, kSub);
    return m;
}

int heightOf(draw::Bitmap& bm, const QString& text) { return draw::textHeight(bm, text); }

// ρX = numerator / (sum of fractions): the harmonic layout. `barExtra` pads the main bar
// for the fractions' own margins.
void harmonicLayout(draw::Bitmap& bm, int h, const Part& result, const Part& numerator, int denominatorWidth,
                    const std::vector<Fraction>& terms, const QStringList& separators, int barExtra, int fractionY,
                    const QString& tail)
{
    // With h = 20 and fraction texts of the same height, the bitmap is 82 high, the main bar lies
    // at 28 and fractionY is 54. The inner numerators then start at 31, 3 below the main bar, and
    // the inner denominators end at 77, 5 above the edge. A change to one of these offsets has to
    // be carried through to the others, including fractionY in the callers.
    const int height = 3 * h + 22;
    ResetFormulaBitmap(bm, 1000, height);
    int pen = 10;
    DrawCenteredFormulaText(bm, h + 8, result.text + QStringLiteral(" = "), result.marks, pen);

    const int numeratorWidth = FormulaTextWidth(bm, numerator.text, numerator.marks);
    const int w = std::max(numeratorWidth, denominatorWidth);
    pen += 3;
    const int numeratorHeight = heightOf(bm, numerator.text);
    // The two halvings by numeratorHeight put the numerator's lower edge about 3 pixels above the
    // main bar: for heights of 20 it starts at 5 and ends at 25, with the bar at 28.
    const int centre = h - numeratorHeight / 2 + 5;
    DrawFormulaText(bm, pen + (w + barExtra) / 2 - numeratorWidth / 2, centre - numeratorHeight / 2, numerator.text,
                    numerator.marks);
    draw::line(bm, pen, h + 8, pen + w + barExtra, h + 8);

    // The pen still stands at the left end of the main bar, since drawing the numerator and the
    // bar did not move it.
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Fraction& f = terms[i];
        DrawFormulaFraction(bm, fractionY, f.numerator.text, f.denominator.text, f.numerator.marks,
                            f.denominator.marks, pen);
        // A separator is read only when another term follows, so the list needs at least one entry
        // fewer than there are terms.
        if (i + 1 < terms.size()) DrawCenteredText(bm, fractionY, separators[int(i)], pen);
    }
    pen += 3;
    DrawCenteredText(bm, h + 8, tail, pen);
    bm.setSize(pen + 10, height);
}

// ρX = (sum of terms) / denominator: the weighted layout. Terms and separators alternate.
void weightedLayout(draw::Bitmap& bm, int h, const Part& result, const std::vector<Part>& row, const Part& denominator,
                    const QString& tail)
{
    const int height = 2 * h + 16;
    ResetFormulaBitmap(bm, 1000, height);
    const int m = height / 2;
    int pen = 10;
    DrawCenteredFormulaText(bm, m, result.text + QStringLiteral(" = "), result.marks, pen);
    // The length of the bar is known only after the row has been drawn, so its start is kept and
    // the line comes after the loop.
    const int barStart = pen;
    pen += 3;
    for (const Part& item : row)
        DrawCenteredFormulaText(bm, m - 3 - heightOf(bm, item.text) / 2, item.text, item.marks, pen);
    draw::line(bm, barStart, m, pen, m);
    const int w = FormulaTextWidth(bm, denominator.text, denominator.marks);
    // Centred under the bar: with the bar from 50 to 250 and a denominator 40 wide, it starts at
    // 50 + 100 - 20 = 130.
    DrawFormulaText(bm, barStart + (pen - barStart) / 2 - w / 2, m + 3, denominator.text, denominator.marks);
    pen += 3;
    DrawCenteredText(bm, m, tail, pen);
    bm.setSize(pen + 10, height);
}


void harmonicSymbols(draw::Bitmap& bm, const QString& resultSymbol, const QString& numeratorSymbol,
                     const QStringList& thickness, const QStringList& resistivity, const QStringList& primed,
                     const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    // Layers are paired by index up to the shorter list; surplus entries of the longer one are
    // ignored.
    const qsizetype n = std::min(thickness.size(), resistivity.size());
    std::vector<Fraction> terms;
    int sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        sum += std::max(FormulaTextWidth(bm, thickness[i], formula::withIndex(thickness[i])),
                        draw::textWidth(bm, resistivity[i]));
        if (i > 0) sum += draw::textWidth(bm, QStringLiteral("+"));
        terms.push_back({{primedSymbol(thickness[i], primed, i), formula::withIndex(thickness[i])},
                         {resistivity[i], formula::greekWithIndex(resistivity[i])}});
    }
    // Without a pair there is no first thickness to measure, so h stands in for its height.
    const int fractionY = (n > 0 ? draw::textHeight(bm, thickness[0]) : h) + h + 14;
    const Part result{resultSymbol, formula::greekWithIndex(resultSymbol)};
    // The extra 6 * n is the 3-pixel margin that fraction adds on both sides of each term, 18
    // pixels for three terms. The separator list has n entries, of which the last is not read.
    harmonicLayout(bm, h, result, {numeratorSymbol, formula::withIndex(numeratorSymbol)}, sum, terms,
                   QStringList(int(n), QStringLiteral("+")), int(6 * n), fractionY, tail);
}

void weightedSymbols(draw::Bitmap& bm, const QString& resultSymbol, const QString& denominatorSymbol,
                     const QStringList& thickness, const QStringList& resistivity, const QStringList& primed,
                     const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    std::vector<Part> row;
    const qsizetype n = std::min(thickness.size(), resistivity.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Symbols and signs are separate parts, so the marks of each symbol can count from 1. Two
        // layers give seven parts: three for the first, and a plus sign with three more for the
        // second.
        if (i > 0) row.push_back({QStringLiteral("+"), {}});
        row.push_back({resistivity[i], formula::greekWithIndex(resistivity[i])});
        row.push_back({QStringLiteral("*"), {}});
        row.push_back({primedSymbol(thickness[i], primed, i), formula::withIndex(thickness[i])});
    }
    weightedLayout(bm, h, {resultSymbol, formula::greekWithIndex(resultSymbol)}, row,
                   {denominatorSymbol, formula::withIndex(denominatorSymbol)}, tail);
}

// One entry for each gap between the four terms. The last one carries the dots and stands before
// the K term, so the indices read 1 + 2 + 3 + ... + K.
const QStringList kKSeparators{QStringLiteral(" + "), QStringLiteral(" + "), QStringLiteral(" + ... + ")};
const QStringList kKIndices{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("K")};

}  // namespace

void DrawHarmonicFormula(draw::Bitmap& bm, const QString& resultSymbol, const QString& numeratorSymbol,
                         const QStringList& thicknessSymbols, const QStringList& resistivitySymbols,
                         const QStringList& primed)
{
    harmonicSymbols(bm, resultSymbol, numeratorSymbol, thicknessSymbols, resistivitySymbols, primed,
                    QStringLiteral(", Ом м,"));
}

void WordInsertHarmonicFormula(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& numeratorSymbol, const QStringList& thicknessSymbols,
                               const QStringList& resistivitySymbols, const QStringList& primed, int& pictureCounter)
{
    // The same picture as DrawHarmonicFormula draws, but with a semicolon in the tail. It has to
    // be complete before the bitmap is passed on to the report.
    harmonicSymbols(bm, resultSymbol, numeratorSymbol, thicknessSymbols, resistivitySymbols, primed,
                    QStringLiteral(", Ом м;"));
    WordInsertFormulaBitmap(bm, word, pictureCounter);
}

void DrawHarmonicFormulaK(draw::Bitmap& bm, const QString& resultSymbol, const QString& numeratorSymbol,
                          const QString& suffix)
{
    SetFormulaFont(bm);
    // Measured only after SetFormulaFont, because the vertical distances of the layout are derived
    // from h.
    const int h = draw::textHeight(bm, QStringLiteral("r = "));
    std::vector<Fraction> terms;
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const Part thickness{QStringLiteral("H") + kKIndices[i], {QStringLiteral("2"), kSub}};
        const Part resistivity{QStringLiteral("r") + kKIndices[i] + suffix, kResistivityMarks(suffix)};
        // Each term counts with its wider part, as fraction will advance the pen, and both widths
        // are measured with the marks that are used for drawing.
        sum += MaxFormulaTextWidth(bm, thickness.text, resistivity.text, thickness.marks, resistivity.marks);
        if (i < 3) sum += draw::textWidth(bm, kKSeparators[i]);
        terms.push_back({thickness, resistivity});
    }
    const int fractionY = draw::textHeight(bm, QStringLiteral("H1")) + h + 14;
    // The 27 pixels equal the margins of four fractions, 4 * 6 = 24, plus the 3 that
    // harmonicLayout adds before the tail. When the sum is wider than the numerator, the tail
    // therefore starts right at the end of the main bar.
    harmonicLayout(bm, h, {resultSymbol, formula::greekWithIndex(resultSymbol)},
                   {numeratorSymbol, formula::withIndex(numeratorSymbol)}, sum, terms, kKSeparators, 27, fractionY,
                   QStringLiteral(", Ом м,"));
}

void DrawWeightedFormulaK(draw::Bitmap& bm, const QString& resultSymbol, const QString& denominatorSymbol,
                          const QString& suffix)
{
    SetFormulaFont(bm);
    const int h = draw::textHeight(bm, QStringLiteral("r = "));
    std::vector<Part> row;
    for (int i = 0; i < 4; ++i) {
        // The separator belongs to the gap before term i, hence i - 1; the first term has none.
        if (i > 0) row.push_back({kKSeparators[i - 1], {}});
        const QString term = QStringLiteral("r") + kKIndices[i] + suffix + QStringLiteral("*H") + kKIndices[i];
        // Here a whole product is one part, unlike in weightedSymbols, so the index of H needs the
        // additional mark at the end of the term.
        row.push_back({term, kResistivityMarks(suffix, true, int(term.size()))});
    }
    weightedLayout(bm, h, {resultSymbol, formula::greekWithIndex(resultSymbol)}, row,
                   {denominatorSymbol, formula::withIndex(denominatorSymbol)}, QStringLiteral(", Ом м,"));
}

void WordInsertHarmonicNumbers(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& numeratorValue, const QString& resultValue,
                               const QStringList& thicknessValues, const QStringList& resistivityValues,
                               int& pictureCounter)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    const qsizetype n = std::min(thicknessValues.size(), resistivityValues.size());
    std::vector<Fraction> terms;
    int sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        sum += MaxTextWidth(bm, thicknessValues[i], resistivityValues[i]);
        if (i > 0) sum += draw::textWidth(bm, QStringLiteral("+"));
        // Numbers carry empty marks and are drawn plain; only the result symbol in front keeps its
        // Greek letter and index.
        terms.push_back({{thicknessValues[i], {}}, {resistivityValues[i], {}}});
    }
    const int fractionY = (n > 0 ? draw::textHeight(bm, thicknessValues[0]) : h) + h + 14;
    harmonicLayout(bm, h, {resultSymbol, formula::greekWithIndex(resultSymbol)}, {numeratorValue, {}}, sum, terms,
                   QStringList(int(n), QStringLiteral("+")), int(6 * n), fractionY,
                   QStringLiteral(" = ") + resultValue + QStringLiteral(" Ом м."));
    WordInsertFormulaBitmap(bm, word, pictureCounter);
}

void WordInsertWeightedFormula(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& denominatorSymbol, const QStringList& thicknessSymbols,
                               const QStringList& resistivitySymbols, const QStringList& primed, int& pictureCounter)
{
    weightedSymbols(bm, resultSymbol, denominatorSymbol, thicknessSymbols, resistivitySymbols, primed,
                    QStringLiteral(", Ом м;"));
    WordInsertFormulaBitmap(bm, word, pictureCounter);
}

void WordInsertWeightedNumbers(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& denominatorValue, const QString& resultValue,
                               const QStringList& thicknessValues, const QStringList& resistivityValues,
                               int& pictureCounter)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    std::vector<Part> row;
    const qsizetype n = std::min(thicknessValues.size(), resistivityValues.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0) row.push_back({QStringLiteral("+"), {}});
        // Resistivity comes first: 100 with a thickness of 2 gives the single part 100*2, which
        // can stay in one piece because nothing in it is marked.
        row.push_back({resistivityValues[i] + u'*' + thicknessValues[i], {}});
    }
    weightedLayout(bm, h, {resultSymbol, formula::greekWithIndex(resultSymbol)}, row, {denominatorValue, {}},
                   QStringLiteral(" = ") + resultValue + QStringLiteral(" Ом м."));
    WordInsertFormulaBitmap(bm, word, pictureCounter);
}
