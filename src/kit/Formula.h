#pragma once
// Formulas with fraction bars, sub- and superscripts and Greek letters, drawn on a bitmap
// whose canvas font is Times New Roman 12. The routines change the size while they draw and
// leave it at 12.
#include "Canvas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

// The marks of a formula text: pairs of a 1-based character position (as a decimal text)
// and its kind "Super", "Sub" or "Symbol", in increasing order of position. Empty: plain.
using FormulaMarks = QStringList;

namespace formula {

// Appends the pair (position, kind).
void mark(FormulaMarks& marks, int position, const QString& kind);
// The pairs given, in their order: marksAt({{1, "Symbol"}, {2, "Sub"}}).
FormulaMarks marksAt(std::initializer_list<std::pair<int, const char*>> list);
// Marks positions from..to (1-based, inclusive) with one kind.
void markRange(FormulaMarks& marks, int from, int to, const QString& kind);
// The usual marks of a symbol such as "r1Э": position 1 "Symbol", 2 to the end "Sub".
FormulaMarks greekWithIndex(const QString& symbol);
// Positions from..to (1-based, inclusive) of one kind, as the marks of a formula text.
FormulaMarks marked(int from, int to, const QString& kind);
// Positions 2 to the end "Sub" (a thickness such as "H1Э").
FormulaMarks withIndex(const QString& symbol);

// The Greek letter that the Symbol font draws for a Latin letter ("r" -> "ρ", "p" -> "π");
// other characters stay as they are.
QChar symbolChar(QChar c);
QString symbolText(const QString& text);

}  // namespace formula

int FormulaTextWidth(draw::Bitmap& bm, const QString& text, const FormulaMarks& marks);
int MaxTextWidth(draw::Bitmap& bm, const QString& text1, const QString& text2);
int MaxFormulaTextWidth(draw::Bitmap& bm, const QString& text1, const QString& text2, const FormulaMarks& marks1,
                        const FormulaMarks& marks2);
// Draws the marked text with its top left corner at (x, y).
void DrawFormulaText(draw::Bitmap& bm, int x, int y, const QString& text, const FormulaMarks& marks);
// Plain text at the pen with its vertical middle on y; advances the pen by its width.
void DrawCenteredText(draw::Bitmap& bm, int y, const QString& text, int& pen);
void DrawCenteredFormulaText(draw::Bitmap& bm, int y, const QString& text, const FormulaMarks& marks, int& pen);
// A fraction with its bar on y; the narrower part is centred over or under the wider one.
void DrawFraction(draw::Bitmap& bm, int y, const QString& numerator, const QString& denominator, int& pen);
void DrawFormulaFraction(draw::Bitmap& bm, int y, const QString& numerator, const QString& denominator,
                         const FormulaMarks& numeratorMarks, const FormulaMarks& denominatorMarks, int& pen);

// A bitmap ready for a formula: Times New Roman 12 regular, white; at print resolution while
// a report is written.
draw::Bitmap NewFormulaBitmap(int width = 1000, int height = 40);

namespace formula {

// Image pixels per layout pixel of the formula pictures of a report: 4 × 96 = 384 dpi.
constexpr int kPrintScale = 4;

// While one lives, new formula bitmaps are drawn at print resolution (the report's lifetime).
class PrintResolution {
public:
    PrintResolution();
    ~PrintResolution();
    PrintResolution(const PrintResolution&) = delete;
    PrintResolution& operator=(const PrintResolution&) = delete;
};

}  // namespace formula
// A one-line formula picture: the formula font, the height of two lines of `first` + 16, the
// pieces drawn from x 10 on the middle line, the width cut 10 pixels after them.
void DrawFormulaPicture(draw::Bitmap& bm, const QString& first, const std::function<void(int y, int& x)>& pieces);
// Sets Times New Roman 12 regular on the canvas.
void SetFormulaFont(draw::Bitmap& bm);
// Resizes and fills with the brush.
void ResetFormulaBitmap(draw::Bitmap& bm, int width, int height);

// "R = ro/under" on the reset formula bitmap (returns the middle line y, the pen after it in
// x), and the tail with the bitmap cut after the pen.
int BeginRFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                  const FormulaMarks& underMarks, int& x);
void EndRFormula(draw::Bitmap& bm, int y, const QString& tail, int x);
