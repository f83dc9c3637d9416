#pragma once
// Formula pictures of the grid-and-rod forms: pieces drawn left to right on the formula
// bitmap (texts with marks, fractions, the two-storey fraction of the complex device's R).
#include "Canvas.h"
#include "Formula.h"
#include "ReportWriter.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace gridrodtext {

struct Piece {
    enum Kind { Text, Fraction, TwoStorey } kind = Text;
    QString top, bottom;
    FormulaMarks topMarks, bottomMarks;
    // The two-storey fraction: the numerator's small fraction (top/bottom) and the run after
    // it; the denominator's run before, the same small fraction and its run after.
    QString numAfter, denBefore, denAfter;
    FormulaMarks numAfterMarks, denBeforeMarks, denAfterMarks;
};

// Marks of the 1-based positions, all of one kind ("Sub", "Super", "Symbol").
FormulaMarks marks(std::initializer_list<int> positions, const QString& kind);
// Marks of two kinds, merged in the order of the positions.
FormulaMarks merged(const FormulaMarks& a, const FormulaMarks& b);
// The three characters after the first `offset` characters raised ("<S>1/2").
FormulaMarks raisedAfter(int offset, int count = 3);

Piece text(const QString& t, const FormulaMarks& m = {});
Piece frac(const QString& top, const QString& bottom, const FormulaMarks& tm = {}, const FormulaMarks& bm = {});

Piece twoStorey(const QString& top, const QString& bottom, const QString& numAfter, const FormulaMarks& numAfterMarks,
                const QString& denBefore, const FormulaMarks& denBeforeMarks, const QString& denAfter,
                const FormulaMarks& denAfterMarks);

// Width 1000, height 2·(height of `first`) + 16 (or `height` when given), the pen from x 10
// on the middle line, the width cut to the pen + 10.
void drawPieces(draw::Bitmap& bm, const std::vector<Piece>& pieces, const QString& first, int height = 0);

// Runs typed into the report one after another: 't' body text, 'b' lowered, 'p' raised,
// 's' the Symbol font.
struct Run {
    char kind;
    QString text;
};
void typeRuns(ReportWriter& word, std::initializer_list<Run> runs);

}  // namespace gridrodtext
