// The formula pictures of the method text of the standard device with fill (record 73): the
// two-layer models' resistivities, rв of an electrode in its fill column, Rв, rг of the
// conductor in its band (by Lг or by La_г), Rг and R.
#include "StanNapNU.h"

#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "StandFormula.h"

#include <functional>

namespace {

// Marks written as "1Y 2S 11P": a 1-based position with Y Symbol, S Sub or P Super.
FormulaMarks stanNapNMarks(const char* spec)
{
    // "2S 5S 6S" puts characters 2, 5 and 6 in Sub; a letter other than Y or P also means Sub. An
    // empty spec gives no marks.
    FormulaMarks m;
    for (const QString& item : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts)) {
        const QChar kind = item.back();
        formula::mark(m, item.chopped(1).toInt(),
                      kind == u'Y' ? QStringLiteral("Symbol") : kind == u'P' ? QStringLiteral("Super") : QStringLiteral("Sub"));
    }
    return m;
}

// The marks count characters of the decoded text, not UTF-8 bytes: in "rВ = " position 2 is the
// Cyrillic В, though it takes two bytes.
standformula::Piece stanNapNText(const char* t, const char* marks = "")
{
    return standformula::text(QString::fromUtf8(t), stanNapNMarks(marks));
}

// Numerator and denominator are counted apart, each from 1.
standformula::Piece stanNapNFrac(const char* top, const char* bottom, const char* topMarks = "", const char* bottomMarks = "")
{
    return standformula::frac(QString::fromUtf8(top), QString::fromUtf8(bottom), stanNapNMarks(topMarks),
                              stanNapNMarks(bottomMarks));
}

}  // namespace

// Shows the terms of stanapn::ElectrodeR in their order, so a change of that formula must be made
// here too. The r of a resistivity is marked Symbol, where that letter is drawn as ρ; the r of a
// resistance is left plain. Editing a text shifts its marks: in "2*П*LВ" the index В is character
// 6.
void TStanNapNF::DrawFormulaRV1(draw::Bitmap& bm)
{
    standformula::drawPieces(bm, {stanNapNText("rВ = ", "2S"), stanNapNFrac("rЭ_В", "2*П*LВ", "1Y 2S 3S 4S", "6S"),
                                  stanNapNText(" * [ Ln"), stanNapNFrac("2*La_в", "Da_в"), stanNapNText(" + 0,5*Ln"),
                                  stanNapNFrac("4*T+La_в", "4*T-La_в"), stanNapNText(" + "),
                                  stanNapNFrac("rН_В", "rЭ_В", "1Y 2S 3S 4S", "1Y 2S 3S 4S"), stanNapNText("*Ln"),
                                  stanNapNFrac("Da_в", "DВ", "", "2S"), stanNapNText(" ], Ом,")});
}

// In "NВ*КИВ" the marks 5 and 6 lower both letters after К, as 2 lowers the one after N.
void TStanNapNF::DrawFormulaRV(draw::Bitmap& bm)
{
    standformula::drawPieces(bm, {stanNapNText("RВ = ", "2S"), stanNapNFrac("rВ", "NВ*КИВ", "2S", "2S 5S 6S"),
                                  stanNapNText(", Ом,")});
}

// Variant 1 puts Lг in the first denominator, any other value La_г, the same choice
// stanapn::ConductorR makes by `formula`. The remaining pieces serve both. The square root is
// written as a power: in the long numerator 11 and 18 are the squares, 17 is the index of T0, and
// 20 to 22 raise "1/2" after the bracket.
void TStanNapNF::DrawFormulaRG1(draw::Bitmap& bm, int variant)
{
    standformula::drawPieces(
        bm, {stanNapNText("rГ = ", "2S"),
             variant == 1 ? stanNapNFrac("rЭ_Г", "2*П*LГ", "1Y 2S 3S 4S", "6S") : stanNapNFrac("rЭ_Г", "2*П*La_г", "1Y 2S 3S 4S"),
             stanNapNText(" * [ Ln"), stanNapNFrac("2*La_г", "Da_г"), stanNapNText(" + Ln"),
             stanNapNFrac("La_г+(La_г2+16*T02)1/2", "4*T0", "11P 17S 18P 20P 21P 22P", "4S"), stanNapNText(" + "),
             stanNapNFrac("rН_Г", "rЭ_Г", "1Y 2S 3S 4S", "1Y 2S 3S 4S"), stanNapNText("*Ln"),
             stanNapNFrac("Da_г", "DГ", "", "2S"), stanNapNText(" ], Ом,")});
}

void TStanNapNF::DrawFormulaRG(draw::Bitmap& bm)
{
    // The height of the picture before it; the width ends at the pen.
    standformula::drawPieces(bm, {stanNapNText("RГ = ", "2S"), stanNapNFrac("rГ", "КИГ", "2S", "2S 3S"), stanNapNText(", Ом,")},
                             true, 0);
}

// Rв and Rг in parallel; the one mark spec serves both halves, as the indices stand at 2 and 5 in
// each.
void TStanNapNF::DrawFormulaR(draw::Bitmap& bm)
{
    standformula::drawPieces(bm, {stanNapNText("R = "), stanNapNFrac("RВ*RГ", "RВ+RГ", "2S 5S", "2S 5S"), stanNapNText(", Ом.")},
                             true);
}

namespace standard {

// Binds every picture to a name the method text can ask for. The model pictures have no method of
// their own here: they are made from the shared weighted and harmonic drawers with this device's
// symbols.
void registerStanNapNFDrawers()
{
    // The closure keeps bare pointers, which is sound only because the arguments are string
    // literals and live as long as the program.
    const auto model = [](bool harmonic, const char* symbol, const char* thickness, const char* suffix) {
        return [=](draw::Bitmap& bm, int) {
            if (harmonic)
                DrawHarmonicFormulaK(bm, QString::fromUtf8(symbol), QString::fromUtf8(thickness), QString::fromUtf8(suffix));
            else
                DrawWeightedFormulaK(bm, QString::fromUtf8(symbol), QString::fromUtf8(thickness), QString::fromUtf8(suffix));
        };
    };
    // Fits a drawer without variants to the common signature by dropping the number.
    const auto plain = [](void (*draw)(draw::Bitmap&)) { return [draw](draw::Bitmap& bm, int) { draw(bm); }; };
    // The first layer's pictures are harmonic; the second layer has one of each kind, weighted by
    // resistivity and harmonic by conductivity. DrawFormulaRG1 is the only entry that passes its
    // variant on.
    const std::pair<const char*, app::FormulaDrawer> drawers[] = {
        {"DrawFormulaPe1_v", model(true, "r1Э_В", "H1Э_В", "_В")},
        {"DrawFormulaPe2_vByResistivity", model(false, "r2Э_В", "H2Э_В", "_В")},
        {"DrawFormulaPe2_vByConductivity", model(true, "r2Э_В", "H2Э_В", "_В")},
        {"DrawFormulaPe1_g", model(true, "r1Э_Г", "H1Э_Г", "_Г")},
        {"DrawFormulaPe2_gByResistivity", model(false, "r2Э_Г", "H2Э_Г", "_Г")},
        {"DrawFormulaPe2_gByConductivity", model(true, "r2Э_Г", "H2Э_Г", "_Г")},
        {"DrawFormulaRV1", plain(&TStanNapNF::DrawFormulaRV1)},
        {"DrawFormulaRV", plain(&TStanNapNF::DrawFormulaRV)},
        {"DrawFormulaRG1", [](draw::Bitmap& bm, int variant) { TStanNapNF::DrawFormulaRG1(bm, variant); }},
        {"DrawFormulaRG", plain(&TStanNapNF::DrawFormulaRG)},
        {"DrawFormulaR", plain(&TStanNapNF::DrawFormulaR)},
    };
    // The key is the form's name, a dot and the entry, e.g. "TStanNapNF.DrawFormulaRV"; renaming
    // an entry breaks its link with the text that asks for it.
    for (const auto& [name, draw] : drawers) app::bindDrawer(QStringLiteral("TStanNapNF.") + QLatin1String(name), draw);
}

}  // namespace standard
