// The calculation line of the horizontal electrolytic electrodes and the pictures of r and R in
// the methods reference.
#include "HakGorU.h"
#include "NumText.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace hakgororder {

// Marks from (position, kind) pairs: 'p' superscript, 'b' subscript, 's' the Symbol font.
FormulaMarks marks(std::initializer_list<std::pair<int, char>> list)
{
    FormulaMarks m;
    // Positions count from 1. A kind other than 'p' or 'b' becomes Symbol, so a mistyped letter
    // changes the font without any error.
    for (const auto& [at, kind] : list)
        formula::mark(m, at, kind == 'p' ? QStringLiteral("Super") : kind == 'b' ? QStringLiteral("Sub") : QStringLiteral("Symbol"));
    return m;
}

// r = C*ρэ/(2*П*L or La) * [Ln(2*La/Da) + Ln((La+(La²+16*T²)^½)/(4*T)) + ρн/ρэ*Ln(Da/D)] and the tail.
void electrodeFormula(draw::Bitmap& bm, bool byLa, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("r = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("r = "), x);
        // In "C*rЭ" the marks hit characters 3 and 4: the r, which the Symbol font shows as ρ, and
        // its subscript. A changed string needs its marks recounted.
        DrawFormulaFraction(bm, y, QStringLiteral("C*rЭ"), byLa ? QStringLiteral("2*П*La") : QStringLiteral("2*П*L"),
                            marks({{3, 's'}, {4, 'b'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
        DrawFraction(bm, y, QStringLiteral("2*La"), QStringLiteral("Da"), x);
        DrawCenteredText(bm, y, QStringLiteral(" + Ln"), x);
        // The superscripts are the two squares at 7 and 13 and the exponent 1/2 at 15 to 17.
        DrawFormulaFraction(bm, y, QStringLiteral("La+(La2+16*T2)1/2"), QStringLiteral("4*T"),
                            marks({{7, 'p'}, {13, 'p'}, {15, 'p'}, {16, 'p'}, {17, 'p'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rН"), QStringLiteral("rЭ"), marks({{1, 's'}, {2, 'b'}}),
                            marks({{1, 's'}, {2, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
        DrawFraction(bm, y, QStringLiteral("Da"), QStringLiteral("D"), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// The same numerator with values in place of La and T, whose lengths vary, so the marks are
// computed from them. "La" and "T" (a = 2, n = 1) would give 7, 13, 15, 16 and 17, as in the
// lettered formula; two three-character values give 9, 17, 19, 20 and 21.
QPair<QString, FormulaMarks> rootNumerator(const QString& la, const QString& t)
{
    const int a = int(la.size()), n = int(t.size());
    return {la + QStringLiteral("+(") + la + QStringLiteral("2+16*") + t + QStringLiteral("2)1/2"),
            marks({{2 * a + 3, 'p'}, {2 * a + n + 8, 'p'}, {2 * a + n + 10, 'p'}, {2 * a + n + 11, 'p'}, {2 * a + n + 12, 'p'}})};
}

void totalFormula(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFraction(bm, y, QStringLiteral("r"), QStringLiteral("N*Ки"), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

}  // namespace hakgororder

// The line is assembled from field texts and computes nothing, so r, Ки and R must already stand
// in their fields when it is called.
void THakGorF::ShowCalculationLine()
{
    const QString c = EditC->text(), pe = PartText(EditPe), la = EditLa->text(), da = EditDa->text(), t = EditGlub->text();
    // Index 0 of the list divides by L; the logarithms below keep La in both cases.
    const QString x = cmbFormula->currentIndex() == 0 ? EditLe->text() : la;
    // The field holds plain text without superscripts, so squares are spelled as products and the
    // root as a word.
    EditRaschet->setText(QStringLiteral("R = ") + c + u'*' + pe + QStringLiteral(" / (2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + x + QStringLiteral(") * [Ln(2*") +
                         la + u'/' + da + QStringLiteral(")+Ln((") + la + QStringLiteral("+Корень(") + la + u'*' + la +
                         QStringLiteral("+16*") + t + u'*' + t + QStringLiteral("))/(4*") + t + QStringLiteral("))+") +
                         pFrameNap->EditRo->text() + u'/' + pe + QStringLiteral("*Ln(") + da + u'/' + EditDe->text() +
                         QStringLiteral(")] / (") + SpinNe->text() + u'*' + EditKi->text() + QStringLiteral(") = ") +
                         EditVS1->text() + QStringLiteral(" Ом"));
}

// Variant 1 is the formula with L and other values give La. This numbering differs from the index
// of cmbFormula, where 0 means L.
void THakGorF::DrawFormulaRe1(draw::Bitmap& bm, int variant)
{
    hakgororder::electrodeFormula(bm, variant != 1, QStringLiteral(" ], Ом,"));
}

void THakGorF::DrawFormulaR(draw::Bitmap& bm) { hakgororder::totalFormula(bm, QStringLiteral(", Ом,")); }
