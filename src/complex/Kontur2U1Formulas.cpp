// The six formulas of the contour of vertical electrodes in the methods reference.
#include "Kontur2U1.h"
#include "Kontur2U1Formulas.h"

#include "Formula.h"
#include "FormulaLayers.h"
#include "TwoLayerRodFormulas.h"

namespace kontur2f1formulas {

// The bitmap 1000 wide and two lines of "R = " + 16 high, cleared; the middle line.
int start(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    // The height is measured from the text, so the font has to be set before this line. The width
    // of 1000 is only working room: the drawing methods cut it down to the pen afterwards.
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, QStringLiteral("R = ")) + 16);
    return bm.height() / 2;
}

// Positions count characters from 1: in "RВ = " the pair {2, "Sub"} lowers the В.
FormulaMarks marks(std::initializer_list<std::pair<int, const char*>> list)
{
    FormulaMarks m;
    for (const auto& [at, kind] : list) formula::mark(m, at, QLatin1String(kind));
    return m;
}

}  // namespace kontur2f1formulas

void TKontur2F1::DrawFormulaPe_v(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormula(bm, QStringLiteral("rЭ_В"), QStringLiteral("LВ"), {QStringLiteral("L1В"), QStringLiteral("L2В")},
                        {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")});
}

// The pen x is passed by reference and moves right with every piece, so the calls must stay in
// reading order. In "2*П*Lв2" the seventh character is the square of Lв, hence the raised mark at
// 7; in "rЭ_В" the r becomes ρ through the Symbol font and characters 2 to 4 are its index.
void TKontur2F1::DrawFormulaRV(draw::Bitmap& bm)
{
    namespace f = kontur2f1formulas;
    const int y = f::start(bm);
    int x = 10;
    DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), f::marks({{2, "Sub"}}), x);
    DrawFormulaFraction(bm, y, QStringLiteral("rЭ_В"), QStringLiteral("2*П*Lв2"),
                        f::marks({{1, "Symbol"}, {2, "Sub"}, {3, "Sub"}, {4, "Sub"}}), f::marks({{7, "Super"}}), x);
    twolayerrod::DrawRodBracket(bm, y, x, QStringLiteral("Lв"), QStringLiteral("T"), QStringLiteral("Dв"));
    DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    // The width can be cut only now, when the pen has passed the last piece; 10 is the right
    // margin.
    bm.setSize(x + 10, bm.height());
}

void TKontur2F1::DrawFormulaGV(draw::Bitmap& bm)
{
    const int y = kontur2f1formulas::start(bm);
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("Gв = "), x);
    DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("Rв"), x);
    DrawCenteredText(bm, y, QStringLiteral(", 1/Ом."), x);
    bm.setSize(x, bm.height());
}

void TKontur2F1::DrawFormulaRG(draw::Bitmap& bm)
{
    namespace f = kontur2f1formulas;
    const int y = f::start(bm);
    int x = 10;
    DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), f::marks({{2, "Sub"}}), x);
    // The empty braces mean a denominator without marks: unlike the rod's formula, this one has
    // the length to the first power.
    DrawFormulaFraction(bm, y, QStringLiteral("rЭ_Г"), QStringLiteral("2*П*L"),
                        f::marks({{1, "Symbol"}, {2, "Sub"}, {3, "Sub"}, {4, "Sub"}}), {}, x);
    twolayerrod::DrawElementBracket(bm, y, x, QStringLiteral("L"), QStringLiteral("Dг*T"), QStringLiteral("2*T"), QStringLiteral("L"));
    DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    bm.setSize(x + 10, bm.height());
}

void TKontur2F1::DrawFormulaGG(draw::Bitmap& bm)
{
    namespace f = kontur2f1formulas;
    const int y = f::start(bm);
    int x = 10;
    DrawCenteredFormulaText(bm, y, QStringLiteral("GГ = "), f::marks({{2, "Sub"}}), x);
    DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("RГ"), {}, f::marks({{2, "Sub"}}), x);
    DrawCenteredText(bm, y, QStringLiteral(", 1/Ом."), x);
    bm.setSize(x, bm.height());
}

// Conductances of parallel elements add up, and a rectangle has two sides A and two sides B, hence
// the factors 2. With Kи = 0.7, m = 4, Gв = 0.0583 and both Gг = 0.0862 the sum is 0.578, and R =
// 1 / 0.4046 = 2.47 Ом.
void TKontur2F1::DrawFormulaR(draw::Bitmap& bm)
{
    const int y = kontur2f1formulas::start(bm);
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("Kи*(m*Gв+2*Gг_a+2*Gг_b)"), x);
    DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    bm.setSize(x, bm.height());
}
