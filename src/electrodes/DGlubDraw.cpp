/*
 * Lays out "R = " with a fraction whose denominator is itself a row of small fractions, then hands
 * the pen to a tail that the form supplies. sumPieces builds the denominator as a list of pieces
 * and drawDeep measures and draws it, each drawing call moving a shared pen to the right.
 * typeSymbolicSum stands apart: it types such a sum into a report as text.
 */
#include "DGlubDraw.h"

#include "WordReport.h"

#include <algorithm>

namespace dglubdraw {

namespace {

void drawPieces(draw::Bitmap& bm, int y, const QList<Piece>& pieces, int& pen)
{
    for (const Piece& p : pieces) {
        if (p.numerator.isEmpty()) DrawCenteredFormulaText(bm, y, p.text, {}, pen);
        else DrawFormulaFraction(bm, y, p.numerator, p.denominator, p.numMarks, p.denMarks, pen);
    }
}

}  // namespace

Tail plainTail(const QString& text)
{
    return [text](draw::Bitmap& bm, int y, int& pen) { DrawCenteredText(bm, y, text, pen); };
}

void drawDeep(draw::Bitmap& bm, const QString& numerator, const QList<Piece>& denominator, int extra, const Tail& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 3 * h + 22);
    // With a text height of 16 the main bar lies at 21, the small bars at 42 and the bitmap is 70
    // high.
    const int y = h + 5;           // the main bar
    const int below = y + h + 5;   // the bars of the small fractions
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    // The width of the denominator is known only once the pen has run over it, so it is drawn
    // first on a copy, from 0.
    draw::Bitmap probe = bm;
    int denW = 0;
    drawPieces(probe, below, denominator, denW);
    const int numW = draw::textWidth(bm, numerator);
    // Numerator 30, denominator 100 and extra 21 give a bar of 121; the numerator starts 45 into
    // it, the denominator 10.
    const int bar = std::max(numW, denW) + extra;
    x += 3;
    draw::line(bm, x, y, x + bar, y);
    DrawFormulaText(bm, x + (bar - numW) / 2, y - h - 3, numerator, {});
    int pen = x + (bar - denW) / 2;
    drawPieces(bm, below, denominator, pen);
    x += bar + 3;
    tail(bm, y, x);
    // The tail must have moved x past its own drawing, or the picture would be cut there.
    bm.setSize(x + 10, bm.height());
}

QList<Piece> sumPieces(const QString& head, const QList<QPair<QString, QString>>& terms, bool symbols)
{
    QList<Piece> pieces;
    const bool several = terms.size() > 1;
    pieces.append({{}, {}, {}, {}, head + (several ? QStringLiteral("(") : QString())});
    for (int i = 0; i < terms.size(); ++i) {
        if (i > 0) pieces.append({{}, {}, {}, {}, QStringLiteral(" + ")});
        const auto& [num, den] = terms[i];
        pieces.append({num, den, symbols ? formula::withIndex(num) : FormulaMarks{},
                       symbols ? formula::greekWithIndex(den) : FormulaMarks{}, {}});
    }
    // The closing parenthesis is a piece of its own and the last one; TDGlubNapF::DrawFormulaR
    // relies on that to take it off and go on.
    if (several) pieces.append({{}, {}, {}, {}, QStringLiteral(")")});
    return pieces;
}

void typeSymbolicSum(ReportWriter& word)
{
    for (const char* i : {"1", "2", "n"}) {
        if (*i != '1') WordTypeText(QStringLiteral("+"), word);
        WordTypeText(QStringLiteral("L"), word);
        WordTypeSubscript(QString::fromLatin1(i), word);
        WordTypeText(QStringLiteral("/"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QString::fromLatin1(i), word);
        if (*i == '2') WordTypeText(QStringLiteral("+..."), word);
    }
}

}  // namespace dglubdraw
