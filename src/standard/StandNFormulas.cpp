/*
 * Draws the resistance formulas of the device as built-up pictures and makes them available to the
 * form registry by name. Each drawing function assembles text and fraction pieces, marks which
 * characters are indices, powers or symbols, and leaves the layout to standformula::drawPieces.
 * Where the two variants differ, a tops flag selects the wording. registerStandNDrawers joins the
 * form's name to each drawer's, so both forms can use the same drawer names; it has to run before
 * a picture is looked up.
 */
#include "StandNFormulas.h"

#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "StandFormula.h"
#include "TwoModelReport.h"

namespace standnformulas {

using standformula::frac;
using standformula::text;
using twomodelreport::marks;
using twomodelreport::sub2;

void DrawFormulaRV1(draw::Bitmap& bm, bool tops)
{
    // Marks count characters from 1: 's' takes the symbol font, which turns r into rho, and 'b'
    // lowers a character. In "2*П*LВ" the sixth character is the В, so it becomes the index of L.
    // Changing a string means recounting its marks.
    std::vector<standformula::Piece> p{text(QStringLiteral("rВ = "), sub2()),
                                       frac(QStringLiteral("rЭ_В"), QStringLiteral("2*П*LВ"),
                                            marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}}))};
    if (tops) {
        // T in the depth term is the depth of the electrode's middle, not of its top. The bracket
        // opened in this piece is closed by the last one, since the logarithms are separate pieces
        // between them.
        p.push_back(text(QStringLiteral(" * [ Ln")));
        p.push_back(frac(QStringLiteral("2*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2()));
        p.push_back(text(QStringLiteral(" + 0,5*Ln")));
        p.push_back(frac(QStringLiteral("4*T+LВ"), QStringLiteral("4*T-LВ"), marks({{6, 'b'}}), marks({{6, 'b'}})));
        p.push_back(text(QStringLiteral(" ], Ом,")));
    } else {
        p.push_back(text(QStringLiteral(" * Ln")));
        p.push_back(frac(QStringLiteral("4*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2()));
        p.push_back(text(QStringLiteral(", Ом,")));
    }
    standformula::drawPieces(bm, p);
}

void DrawFormulaRV(draw::Bitmap& bm)
{
    // The pictures end in a comma and read on as one sentence; only the total resistance closes
    // with a full stop.
    standformula::drawPieces(bm, {text(QStringLiteral("RВ = "), sub2()),
                                  frac(QStringLiteral("rВ"), QStringLiteral("NВ*КИВ"), sub2(), marks({{2, 'b'}, {5, 'b'}, {6, 'b'}})),
                                  text(QStringLiteral(", Ом,"))});
}

void DrawFormulaRG1(draw::Bitmap& bm, bool tops)
{
    // The denominator and its marks have to be chosen together: "TO*DГ" has indices at 2 and 5,
    // while in "T*DГ" the only index has moved to 4.
    const QString under = tops ? QStringLiteral("TO*DГ") : QStringLiteral("T*DГ");
    const FormulaMarks underMarks = tops ? marks({{2, 'b'}, {5, 'b'}}) : marks({{4, 'b'}});
    standformula::drawPieces(bm, {text(QStringLiteral("rГ = "), sub2()),
                                  frac(QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"),
                                       marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}})),
                                  text(QStringLiteral(" * Ln")),
                                  frac(QStringLiteral("LГ2"), under, marks({{2, 'b'}, {3, 'p'}}), underMarks),
                                  text(QStringLiteral(", Ом,"))});
}

void DrawFormulaRG(draw::Bitmap& bm)
{
    // No margin after the tail, as the method text has always had it.
    standformula::drawPieces(bm,
                             {text(QStringLiteral("RГ = "), sub2()),
                              frac(QStringLiteral("rГ"), QStringLiteral("КИГ"), sub2(), marks({{2, 'b'}, {3, 'b'}})),
                              text(QStringLiteral(", Ом,"))},
                             true, 0);
}

void DrawFormulaR(draw::Bitmap& bm)
{
    // One set of marks fits both halves of the fraction, because "RВ*RГ" and "RВ+RГ" have their
    // indices at the same places, 2 and 5.
    const FormulaMarks m = marks({{2, 'b'}, {5, 'b'}});
    standformula::drawPieces(bm,
                             {text(QStringLiteral("R = ")), frac(QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), m, m),
                              text(QStringLiteral(", Ом."))},
                             true);
}

}  // namespace standnformulas

namespace standard {

void registerStandNDrawers()
{
    using namespace standnformulas;
    // The lambdas capture the loop's flag and the layer drawer by value. They are called long
    // after the loop has ended, so a reference would dangle.
    for (const bool tops : {true, false}) {
        const QString form = tops ? QStringLiteral("TStandNFm.") : QStringLiteral("TStandNFm1.");
        // The models' pictures are the same for both variants, so the shared list is bound twice,
        // once under each form's prefix. The int that the registry passes is ignored by all the
        // drawers bound here.
        for (const auto& [name, draw] : twomodelreport::layerDrawers())
            app::bindDrawer(form + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
        app::bindDrawer(form + QStringLiteral("DrawFormulaRV1"), [tops](draw::Bitmap& bm, int) { DrawFormulaRV1(bm, tops); });
        app::bindDrawer(form + QStringLiteral("DrawFormulaRV"), [](draw::Bitmap& bm, int) { DrawFormulaRV(bm); });
        app::bindDrawer(form + QStringLiteral("DrawFormulaRG1"), [tops](draw::Bitmap& bm, int) { DrawFormulaRG1(bm, tops); });
        app::bindDrawer(form + QStringLiteral("DrawFormulaRG"), [](draw::Bitmap& bm, int) { DrawFormulaRG(bm); });
        app::bindDrawer(form + QStringLiteral("DrawFormulaR"), [](draw::Bitmap& bm, int) { DrawFormulaR(bm); });
    }
}

}  // namespace standard
