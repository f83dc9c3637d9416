#pragma once
// The formula pieces the standard-device reports and method pictures share: typing a symbol
// with some characters as subscripts, the marks of a formula text, and a formula picture
// drawn from left to right out of texts and fractions.
#include "Formula.h"
#include "ReportWriter.h"

#include <vector>

namespace standformula {

// Types the text one character at a time, the characters of `subs` as subscript.
void WordTypeWithSubscripts(const QString& text, const QString& subs, ReportWriter& word);

// Marks of a formula text: the characters of `subs` subscript, of `symbols` from the Symbol
// font, of `supers` superscript.
FormulaMarks marksOf(const QString& text, const QString& subs, const QString& symbols = {}, const QString& supers = {});

// One piece of a formula picture: a text, or a fraction of two texts.
struct Piece {
    QString top;
    FormulaMarks topMarks;
    QString bottom;
    FormulaMarks bottomMarks;
    bool fraction = false;
};
Piece text(const QString& t, const FormulaMarks& m = {});
Piece frac(const QString& t, const QString& b, const FormulaMarks& tm = {}, const FormulaMarks& bm = {});

// Times New Roman 12, width 1000, filled; the pen from x 10 on the middle line. The height is
// twice the text height plus 16, or the bitmap's own with `keepHeight`; the width is cut
// `tail` pixels after the pen.
void drawPieces(draw::Bitmap& bm, const std::vector<Piece>& pieces, bool keepHeight = false, int tail = 10);

}  // namespace standformula
