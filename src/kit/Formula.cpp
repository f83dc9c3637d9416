/*
 * Measures and draws one-line formulas on a bitmap: text whose marks turn single characters into
 * superscripts, subscripts or Greek letters, and fractions built from such texts. Measuring and
 * drawing are separate walks over the same marks, and callers centre and advance by the measured
 * width, so a change of spacing in one has to be made in the other. Pieces are chained through a
 * pen, an x coordinate passed by reference and moved past what was drawn. The canvas font size is
 * shared state: the routines that switch it to 7 put it back to 12.
 */
#include "Formula.h"

#include "NumText.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

enum class MarkKind { None, Super, Sub, Symbol, Other };

// The kind of the first pair at `position`; pairs whose position is not a number are skipped.
MarkKind kindAt(const FormulaMarks& marks, int position)
{
    for (qsizetype i = 0; i + 1 < marks.size(); i += 2) {
        int p = 0;
        if (!num::tryParseInt(marks[i], p) || p != position) continue;
        const QString& k = marks[i + 1];
        if (k == QLatin1String("Super")) return MarkKind::Super;
        if (k == QLatin1String("Sub")) return MarkKind::Sub;
        if (k == QLatin1String("Symbol")) return MarkKind::Symbol;
        return MarkKind::Other;
    }
    return MarkKind::None;
}

void setSize(draw::Bitmap& bm, int size) { bm.canvas.fontSize = size; }

// Text drawn without its background, so touching runs never cut each other.
void out(draw::Bitmap& bm, int x, int y, const QString& text)
{
    const auto brush = bm.canvas.brushStyle;
    bm.canvas.brushStyle = draw::BrushStyle::Clear;
    draw::textOut(bm, x, y, text);
    bm.canvas.brushStyle = brush;
}

}  // namespace

namespace formula {

void mark(FormulaMarks& marks, int position, const QString& kind)
{
    marks << QString::number(position) << kind;
}

FormulaMarks marksAt(std::initializer_list<std::pair<int, const char*>> list)
{
    FormulaMarks m;
    for (const auto& [at, kind] : list) mark(m, at, QString::fromLatin1(kind));
    return m;
}

void markRange(FormulaMarks& marks, int from, int to, const QString& kind)
{
    // With from above to nothing is added, so a one-letter symbol gets no Sub mark from withIndex.
    for (int p = from; p <= to; ++p) mark(marks, p, kind);
}

FormulaMarks marked(int from, int to, const QString& kind)
{
    FormulaMarks m;
    markRange(m, from, to, kind);
    return m;
}

FormulaMarks greekWithIndex(const QString& symbol)
{
    FormulaMarks m;
    mark(m, 1, QStringLiteral("Symbol"));
    markRange(m, 2, int(symbol.size()), QStringLiteral("Sub"));
    return m;
}

FormulaMarks withIndex(const QString& symbol)
{
    FormulaMarks m;
    markRange(m, 2, int(symbol.size()), QStringLiteral("Sub"));
    return m;
}

QChar symbolChar(QChar c)
{
    // The Greek alphabet of the Symbol font on the Latin keys.
    static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    // The tables are indexed by the distance from the first letter: r comes 17 places after a, and
    // lower[17] is ρ. Each holds 26 letters in the order of the Latin alphabet, so dropping one
    // would shift all that follow.
    if (c >= u'a' && c <= u'z') return QChar(lower[c.unicode() - u'a']);
    if (c >= u'A' && c <= u'Z') return QChar(upper[c.unicode() - u'A']);
    if (c == u'р') return QChar(u'ρ');  // the Cyrillic er typed for rho
    return c;
}

QString symbolText(const QString& text)
{
    QString s = text;
    for (QChar& c : s) c = symbolChar(c);
    return s;
}

}  // namespace formula

int FormulaTextWidth(draw::Bitmap& bm, const QString& text, const FormulaMarks& marks)
{
    // Plain text is measured at the size the canvas has now; 12 is not set first.
    if (marks.isEmpty()) return draw::textWidth(bm, text);
    int width = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QString ch = text.mid(i, 1);
        switch (kindAt(marks, i + 1)) {
        case MarkKind::Super:
        case MarkKind::Sub:
            setSize(bm, 7);
            // The 2 pixels are the room DrawFormulaText leaves around a small character: in r1Э
            // marked by greekWithIndex, the 1 and the Э add 4 pixels to the glyph widths.
            width += draw::textWidth(bm, ch) + 2;
            break;
        case MarkKind::Symbol:
            setSize(bm, 12);
            width += draw::textWidth(bm, formula::symbolText(ch));
            break;
        // No width for an unknown kind, because DrawFormulaText does not draw such a character
        // either.
        case MarkKind::Other: break;
        case MarkKind::None:
            setSize(bm, 12);
            width += draw::textWidth(bm, ch);
            break;
        }
    }
    setSize(bm, 12);
    return width;
}

int MaxTextWidth(draw::Bitmap& bm, const QString& text1, const QString& text2)
{
    return std::max(draw::textWidth(bm, text1), draw::textWidth(bm, text2));
}

int MaxFormulaTextWidth(draw::Bitmap& bm, const QString& text1, const QString& text2, const FormulaMarks& marks1,
                        const FormulaMarks& marks2)
{
    return std::max(FormulaTextWidth(bm, text1, marks1), FormulaTextWidth(bm, text2, marks2));
}

void DrawFormulaText(draw::Bitmap& bm, int x, int y, const QString& text, const FormulaMarks& marks)
{
    if (marks.isEmpty()) {
        out(bm, x, y, text);
        return;
    }
    // The 1-based position of the first character not yet handled. For ab12 with only position 3
    // marked Sub, ab is drawn at size 12, then 1 at size 7, from becomes 4, and the remaining 2 is
    // drawn after the loop.
    int from = 1;
    for (qsizetype i = 0; i + 1 < marks.size(); i += 2) {
        int position = 0;
        // A mark before from (a duplicate or one out of order) or past the end of the text is
        // skipped, so no character is drawn twice.
        if (!num::tryParseInt(marks[i], position) || position < from || position > text.size()) continue;
        if (from < position) {
            const QString run = text.mid(from - 1, position - from);
            setSize(bm, 12);
            out(bm, x, y, run);
            x += draw::textWidth(bm, run);
        }
        const QString ch = text.mid(position - 1, 1);
        const QString& kind = marks[i + 1];
        if (kind == QLatin1String("Super") || kind == QLatin1String("Sub")) {
            setSize(bm, 7);
            out(bm, x + 1, kind == QLatin1String("Super") ? y - 2 : y + 7, ch);
            x += draw::textWidth(bm, ch) + 2;
        } else if (kind == QLatin1String("Symbol")) {
            setSize(bm, 12);
            const QString greek = formula::symbolText(ch);
            out(bm, x, y, greek);
            x += draw::textWidth(bm, greek);
        }
        from = position + 1;
    }
    // Restored even when no text is left, because callers go on measuring with this size.
    setSize(bm, 12);
    if (from <= text.size()) out(bm, x, y, text.mid(from - 1));
}

void DrawCenteredText(draw::Bitmap& bm, int y, const QString& text, int& pen)
{
    out(bm, pen, y - draw::textHeight(bm, text) / 2, text);
    pen += draw::textWidth(bm, text);
}

void DrawCenteredFormulaText(draw::Bitmap& bm, int y, const QString& text, const FormulaMarks& marks, int& pen)
{
    const int top = y - draw::textHeight(bm, text) / 2;
    DrawFormulaText(bm, pen, top, text, marks);
    // DrawFormulaText moves only its own copy of x, so the pen is advanced here by the measured
    // width.
    pen += FormulaTextWidth(bm, text, marks);
}

namespace {

void fraction(draw::Bitmap& bm, int y, const QString& numerator, const QString& denominator, int numW, int denW,
              const FormulaMarks& numMarks, const FormulaMarks& denMarks, int& pen)
{
    const int numH = draw::textHeight(bm, numerator);
    // A 3-pixel margin on each side makes a fraction move the pen by its wider part plus 6. With
    // the pen at 10, a numerator 20 wide and a denominator 50 wide, the bar runs from 13 to 63,
    // the numerator starts at 13 + 25 - 10 = 28 and the pen ends at 66.
    pen += 3;
    if (numW < denW) {
        draw::line(bm, pen, y, pen + denW, y);
        DrawFormulaText(bm, pen + denW / 2 - numW / 2, y - numH - 3, numerator, numMarks);
        DrawFormulaText(bm, pen, y + 3, denominator, denMarks);
        pen += denW;
    } else {
        draw::line(bm, pen, y, pen + numW, y);
        DrawFormulaText(bm, pen, y - numH - 3, numerator, numMarks);
        DrawFormulaText(bm, pen + numW / 2 - denW / 2, y + 3, denominator, denMarks);
        pen += numW;
    }
    pen += 3;
}

}  // namespace

void DrawFraction(draw::Bitmap& bm, int y, const QString& numerator, const QString& denominator, int& pen)
{
    fraction(bm, y, numerator, denominator, draw::textWidth(bm, numerator), draw::textWidth(bm, denominator), {}, {},
             pen);
}

void DrawFormulaFraction(draw::Bitmap& bm, int y, const QString& numerator, const QString& denominator,
                         const FormulaMarks& numeratorMarks, const FormulaMarks& denominatorMarks, int& pen)
{
    fraction(bm, y, numerator, denominator, FormulaTextWidth(bm, numerator, numeratorMarks),
             FormulaTextWidth(bm, denominator, denominatorMarks), numeratorMarks, denominatorMarks, pen);
}

void SetFormulaFont(draw::Bitmap& bm)
{
    bm.canvas.fontName = kTimes;
    bm.canvas.fontSize = 12;
    bm.canvas.fontBold = false;
}

namespace {
int printDepth = 0;  // nested report runs
}  // namespace

// A count and not a flag, so the end of an inner run does not switch print resolution off for the
// outer one.
formula::PrintResolution::PrintResolution() { ++printDepth; }
formula::PrintResolution::~PrintResolution() { --printDepth; }

draw::Bitmap NewFormulaBitmap(int width, int height)
{
    // The count is read only here, at creation; a bitmap made before a PrintResolution began is
    // not changed by it.
    draw::Bitmap bm(width, height, printDepth > 0 ? formula::kPrintScale : 1);
    bm.keepsCanvas = true;
    SetFormulaFont(bm);
    return bm;
}

void DrawFormulaPicture(draw::Bitmap& bm, const QString& first, const std::function<void(int y, int& x)>& pieces)
{
    SetFormulaFont(bm);
    // The font has to be set before this, since the height is measured with it: a text height of
    // 20 gives 56 and a middle line at 28. The 1000 pixels are working room, because the final
    // width is known only once the pen has passed the pieces.
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, first) + 16);
    int x = 10;
    pieces(bm.height() / 2, x);
    bm.setSize(x + 10, bm.height());
}

void ResetFormulaBitmap(draw::Bitmap& bm, int width, int height)
{
    // All of it is filled anew (in the brush colour, as a new bitmap): the old picture is not
    // carried over first.
    bm.renew(width, height);
}

int BeginRFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                  const FormulaMarks& underMarks, int& x)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    // Unlike DrawFormulaPicture, this does not set the font, so the canvas must hold it already.
    // With the middle line at h + 8, parts of height h and the 3-pixel gaps leave 5 pixels free
    // above and below the fraction.
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, ro, under, roMarks, underMarks, x);
    return y;
}

// Takes the y and x that BeginRFormula gave out; further pieces may be drawn in between if x is
// moved past them.
void EndRFormula(draw::Bitmap& bm, int y, const QString& tail, int x)
{
    DrawCenteredText(bm, y, tail, x);
    bm.setSize(x + 10, bm.height());
}
