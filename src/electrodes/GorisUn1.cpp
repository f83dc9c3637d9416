/*
 * Puts the resistance formula of one buried horizontal electrode on screen and into the report,
 * while goriz::ComputeR1 does the arithmetic. The two free functions take ready texts instead of
 * reading a form, so another form can pass its own ρ and index. TGorizFm1 supplies those texts
 * from its fields; EditVS1 must already hold the result when the report or the calculation line is
 * made, since both quote it as it stands. The registration at the end makes the form and its
 * drawing reachable by name.
 */
#include "GorisUn1.h"

#include "Canvas.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLineEdit>

// The pieces go strictly left to right, because x carries the pen position from one call to the
// next. For L = 5, D = 0,02 and T = 0,5 the bracket reads Ln(2500) + 0,2 - 0,02 - 0,61, about
// 7,39.
void DrawBuried1Formula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                        const QString& l2, const QString& dt, const QString& t, const QString& l, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    FormulaMarks square;
    // Mark positions count from 1, so the size of l2 points at its last character: 2 in "L2", 3 in
    // "122" for L = 12. l2 must therefore end with its exponent.
    formula::mark(square, int(l2.size()), QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, l2, dt, square, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFraction(bm, y, QStringLiteral("2*") + t, l, x);
    DrawCenteredText(bm, y, QStringLiteral(" - 0,5*("), x);
    DrawFraction(bm, y, QStringLiteral("2*") + t, l, x);
    FormulaMarks squared;
    formula::mark(squared, 2, QStringLiteral("Super"));
    DrawCenteredFormulaText(bm, y, QStringLiteral(")2 - 0,61 ]"), squared, x);
    EndRFormula(bm, y, tail, x);
}

void WriteBuried1R(ReportWriter& word, bool pictures, const FormulaMarks& roMarks, const QString& roIndex,
                   const QString& ro, const QString& l, const QString& d, const QString& t, const QString& r)
{
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        // The letter r in the Symbol font shows as ρ.
        WordTypeSymbol(QStringLiteral("r"), word);
        if (!roIndex.isEmpty()) WordTypeSubscript(roIndex, word);
        WordTypeText(QStringLiteral("/(2*П*L) * [Ln(L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(T*D)) + 2*T/L - 0,5*(2*T/L)"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + d + QStringLiteral(")) + 2*") + t + u'/' + l + QStringLiteral(" - 0,5*(2*")
                         + t + u'/' + l + u')',
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        // Here roIndex only chooses between plain r and the fixed rЭ; its own text appears in the
        // typed variant alone.
        DrawBuried1Formula(bm, roIndex.isEmpty() ? QStringLiteral("r") : QStringLiteral("rЭ"), roMarks,
                           QStringLiteral("2*П*L"), QStringLiteral("L2"), QStringLiteral("D*T"), QStringLiteral("T"),
                           QStringLiteral("L"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // ρ is a number this time, so it gets no marks. The appended 2 is the exponent that
        // DrawBuried1Formula raises.
        DrawBuried1Formula(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l + u'2', d + u'*' + t, t, l,
                           QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

TGorizFm1::TGorizFm1(QWidget* parent)
    : THorizForm(buriedTexts(QStringLiteral("Горизонтальный заземлитель в земле 1."),
                             QStringLiteral("Расчетная формула:   R = p / (2*П*L) * [Ln(L*L/(D*T)) + 2*T/L - 0,5*(2*T/L)*(2*T/L) "
                                            "- 0,61], Ом"),
                             303),
                 Depth::Linked, parent)
{
    setObjectName(QStringLiteral("GorizFm1"));
    // A lookup by object name has to ask for Panel3, although the member is Panel2.
    Panel2->setObjectName(QStringLiteral("Panel3"));
    finishHorizontal(QStringLiteral("TGorizFm1"));
}

double TGorizFm1::formulaR(double ro0, double k, double l, double d, double t, double& ro) const
{
    return goriz::ComputeR1(ro0, k, l, d, t, ro);
}

void TGorizFm1::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        goriz::CalculationLine1(pFrame->EditRo->text(), EditDlina->text(), d, EditGlub->text(), EditVS1->text()));
}

void TGorizFm1::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawBuried1Formula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L2"),
                       QStringLiteral("D*T"), QStringLiteral("T"), QStringLiteral("L"), QStringLiteral(", Ом,"));
}

void TGorizFm1::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), r = EditVS1->text();
    // The shared paragraphs are written first, and the call hands back the diameter that the
    // formula lines need.
    const QString d = num::general(writeHorizParagraphs(word, advance));
    WriteBuried1R(word, pictures, rhoMarks(), QString(), ro, l, d, t, r);
}

// Gives null when the registry returns no form or one of another class.
TGorizFm1* GorizFm1() { return qobject_cast<TGorizFm1*>(app::formByClass(QStringLiteral("TGorizFm1"))); }

namespace electrodes {

void registerGorizFm1()
{
    // The name must stay equal to the one GorizFm1() looks up. The drawer needs no open form,
    // because DrawFormulaR is static.
    app::bindForm(QStringLiteral("TGorizFm1"), [] { return new TGorizFm1; });
    app::bindDrawer(QStringLiteral("TGorizFm1.DrawFormulaR"), [](draw::Bitmap& bm, int) { TGorizFm1::DrawFormulaR(bm); });
}

}  // namespace electrodes
