/*
 * Draws the bracket parts of two resistance formulas piece by piece on one line of a bitmap. The x
 * passed by reference runs through every call, so the pieces have to be drawn in reading order and
 * the caller can go on from where the bracket ends.
 */
#include "TwoLayerRodFormulas.h"

#include "FormulaLayers.h"

namespace twolayerrod {

void DrawRodBracket(draw::Bitmap& bm, int y, int& x, const QString& lv, const QString& t, const QString& dv)
{
    DrawCenteredText(bm, y, QStringLiteral(" * [ ") + lv + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + lv, dv, x);
    DrawCenteredText(bm, y, QStringLiteral(" + (") + lv + u'+' + t + QStringLiteral(")*Ln"), x);
    DrawFraction(bm, y, lv + u'+' + t, lv + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" + ") + t + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + t, lv + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" - 0,307*") + lv + QStringLiteral(" ]"), x);
}

void DrawElementBracket(draw::Bitmap& bm, int y, int& x, const QString& top, const QString& under, const QString& twoT,
                        const QString& length)
{
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    // The exponent is an ordinary character "2" appended to the base and then marked as
    // superscript. Positions count from 1, so for "L2" the mark covers position 2, which is the
    // string's size.
    const QString squared = top + u'2';
    const int last = int(squared.size());
    DrawFormulaFraction(bm, y, squared, under, formula::marked(last, last, QStringLiteral("Super")), {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFraction(bm, y, twoT, length, x);
    DrawCenteredText(bm, y, QStringLiteral(" - 0,5*("), x);
    DrawFraction(bm, y, twoT, length, x);
    // Position 2 is the exponent that follows the closing parenthesis.
    DrawCenteredFormulaText(bm, y, QStringLiteral(")2 - 0,61 ]"), formula::marked(2, 2, QStringLiteral("Super")), x);
}

}  // namespace twolayerrod
