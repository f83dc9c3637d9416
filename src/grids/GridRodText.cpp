/*
 * Builds formula pictures out of small pieces and types marked runs into the report. The helpers
 * fill Piece values and lists of marks, which callers put in a vector and hand to drawPieces. That
 * function draws them from left to right around one middle line, each piece moving the shared pen
 * x on for the next. Marks are a flat list in which a position is followed by its kind, and
 * positions count from 1.
 */
#include "GridRodText.h"

#include "WordReport.h"

#include <algorithm>

namespace gridrodtext {

FormulaMarks marks(std::initializer_list<int> positions, const QString& kind)
{
    FormulaMarks m;
    for (int p : positions) formula::mark(m, p, kind);
    return m;
}

// The flat lists are unpacked into pairs, sorted by position and packed again: marks at 2 and 6
// merged with one at 4 give 2, 4, 6.
FormulaMarks merged(const FormulaMarks& a, const FormulaMarks& b)
{
    struct Mark {
        int position;
        QString kind;
    };
    std::vector<Mark> all;
    for (const FormulaMarks* m : {&a, &b})
        for (qsizetype i = 0; i + 1 < m->size(); i += 2) all.push_back({m->at(i).toInt(), m->at(i + 1)});
    // The sort is stable, so where both lists mark the same position the mark from a stays ahead
    // of the one from b.
    std::stable_sort(all.begin(), all.end(), [](const Mark& x, const Mark& y) { return x.position < y.position; });
    FormulaMarks out;
    for (const Mark& k : all) formula::mark(out, k.position, k.kind);
    return out;
}

FormulaMarks raisedAfter(int offset, int count)
{
    FormulaMarks m;
    // Positions start at 1, so the first raised character is offset + 1: offset 5 and count 3
    // raise characters 6 to 8.
    formula::markRange(m, offset + 1, offset + count, QStringLiteral("Super"));
    return m;
}

Piece text(const QString& t, const FormulaMarks& m)
{
    Piece p;
    p.top = t;
    p.topMarks = m;
    return p;
}

Piece frac(const QString& top, const QString& bottom, const FormulaMarks& tm, const FormulaMarks& bm)
{
    Piece p;
    p.kind = Piece::Fraction;
    p.top = top;
    p.bottom = bottom;
    p.topMarks = tm;
    p.bottomMarks = bm;
    return p;
}

// The small fraction is given once and drawn twice, in the numerator and in the denominator. It
// takes no marks of its own.
Piece twoStorey(const QString& top, const QString& bottom, const QString& numAfter, const FormulaMarks& numAfterMarks,
                const QString& denBefore, const FormulaMarks& denBeforeMarks, const QString& denAfter,
                const FormulaMarks& denAfterMarks)
{
    Piece p;
    p.kind = Piece::TwoStorey;
    p.top = top;
    p.bottom = bottom;
    p.numAfter = numAfter;
    p.numAfterMarks = numAfterMarks;
    p.denBefore = denBefore;
    p.denBeforeMarks = denBeforeMarks;
    p.denAfter = denAfter;
    p.denAfterMarks = denAfterMarks;
    return p;
}

void typeRuns(ReportWriter& word, std::initializer_list<Run> runs)
{
    for (const Run& r : runs) {
        switch (r.kind) {
        case 'b': WordTypeSubscript(r.text, word); break;
        case 'p': WordTypeSuperscript(r.text, word); break;
        case 's': WordTypeSymbol(r.text, word); break;
        // Body text is the default, so an unknown letter is typed as plain text and not dropped.
        default: WordTypeText(r.text, word);
        }
    }
}

namespace {

// Measures both storeys first, since the bar must span the wider one and the narrower is centred
// on it. Widths of 60 and 90 give a bar of 102, with the numerator starting 21 pixels in and the
// denominator 6.
void gridRodTextTwoStorey(draw::Bitmap& bm, int y, const Piece& p, int& pen)
{
    const int inner = MaxTextWidth(bm, p.top, p.bottom);
    const int numW = inner + FormulaTextWidth(bm, p.numAfter, p.numAfterMarks);
    const int denW = FormulaTextWidth(bm, p.denBefore, p.denBeforeMarks) + inner +
                     FormulaTextWidth(bm, p.denAfter, p.denAfterMarks);
    const int w = std::max(numW, denW);
    pen += 3;
    const int x = pen;
    draw::line(bm, x, y, x + w + 12, y);
    int xn = x + (w + 12) / 2 - numW / 2;
    // The upper storey is raised by the height of its own lower text plus 6, so that this text
    // clears the main bar; yd mirrors this below.
    const int yn = y - draw::textHeight(bm, p.bottom) - 6;
    DrawFraction(bm, yn, p.top, p.bottom, xn);
    DrawCenteredFormulaText(bm, yn, p.numAfter, p.numAfterMarks, xn);
    int xd = x + (w + 12) / 2 - denW / 2;
    const int yd = y + draw::textHeight(bm, p.top) + 6;
    DrawCenteredFormulaText(bm, yd, p.denBefore, p.denBeforeMarks, xd);
    DrawFraction(bm, yd, p.top, p.bottom, xd);
    DrawCenteredFormulaText(bm, yd, p.denAfter, p.denAfterMarks, xd);
    pen = x + w + 12;
}

}  // namespace

void drawPieces(draw::Bitmap& bm, const std::vector<Piece>& pieces, const QString& first, int height)
{
    SetFormulaFont(bm);
    // The font is set beforehand because the default height is measured with it: a text 20 high
    // gives 56. The width of 1000 is provisional and is cut to the pen at the end.
    ResetFormulaBitmap(bm, 1000, height > 0 ? height : 2 * draw::textHeight(bm, first) + 16);
    const int y = bm.height() / 2;
    int x = 10;
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Text: DrawCenteredFormulaText(bm, y, p.top, p.topMarks, x); break;
        case Piece::Fraction: DrawFormulaFraction(bm, y, p.top, p.bottom, p.topMarks, p.bottomMarks, x); break;
        case Piece::TwoStorey: gridRodTextTwoStorey(bm, y, p, x); break;
        }
    }
    bm.setSize(x + 10, bm.height());
}

}  // namespace gridrodtext
