/*
 * Types a text with subscripts into a report and, separately, draws a formula picture: marksOf
 * finds the marks, text and frac wrap text and marks into pieces, and drawPieces sets them out
 * along one running pen position.
 */
#include "StandFormula.h"

#include "WordReport.h"

namespace standformula {

void WordTypeWithSubscripts(const QString& text, const QString& subs, ReportWriter& word)
{
    QString run;
    bool runSub = false;
    const auto flush = [&] {
        if (run.isEmpty()) return;
        if (runSub) WordTypeSubscript(run, word);
        else WordTypeText(run, word);
        run.clear();
    };
    for (const QChar c : text) {
        const bool sub = subs.contains(c);
        // A run ends where the style changes, so neighbouring characters of one style go out in a
        // single call.
        if (sub != runSub) flush();
        runSub = sub;
        run += c;
    }
    flush();
}

FormulaMarks marksOf(const QString& text, const QString& subs, const QString& symbols, const QString& supers)
{
    FormulaMarks m;
    // Marks count characters from 1, and a character listed in several sets takes Symbol first,
    // then superscript, then subscript.
    for (int i = 0; i < text.size(); ++i) {
        if (symbols.contains(text[i])) formula::mark(m, i + 1, QStringLiteral("Symbol"));
        else if (supers.contains(text[i])) formula::mark(m, i + 1, QStringLiteral("Super"));
        else if (subs.contains(text[i])) formula::mark(m, i + 1, QStringLiteral("Sub"));
    }
    return m;
}

Piece text(const QString& t, const FormulaMarks& m) { return {t, m, {}, {}, false}; }

Piece frac(const QString& t, const QString& b, const FormulaMarks& tm, const FormulaMarks& bm) { return {t, tm, b, bm, true}; }

void drawPieces(draw::Bitmap& bm, const std::vector<Piece>& pieces, bool keepHeight, int tail)
{
    SetFormulaFont(bm);
    // The height is taken before the bitmap is reset; the width of 1000 is provisional and cut at
    // the end.
    const int height = keepHeight ? bm.height() : 2 * draw::textHeight(bm, QStringLiteral("R = ")) + 16;
    ResetFormulaBitmap(bm, 1000, height);
    const int y = bm.height() / 2;
    int x = 10;
    for (const Piece& p : pieces) {
        if (p.fraction) DrawFormulaFraction(bm, y, p.top, p.bottom, p.topMarks, p.bottomMarks, x);
        else DrawCenteredFormulaText(bm, y, p.top, p.topMarks, x);
    }
    bm.setSize(x + tail, bm.height());
}

}  // namespace standformula
