/*
 * Supplies the deep-electrode form for fill that reaches the ground surface: its texts, checks,
 * resistance, formula pictures and report lines. resistance() works on parsed numbers, while
 * calculationLine() and writeReportFormulas() read the form's fields back as text, so they need
 * those fields filled first. One routine, uglubNapDraw, draws the formula for both the window and
 * the report. The form and its static drawers are registered under string names, and the form is
 * looked up again by the same name.
 */
#include "UGlubNapU.h"

#include "DGlubNapCalc.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLineEdit>

namespace {

// Runs in the constructor's initialiser list, before the base form exists, so it is a free
// function and can use no member.
TGlubNapForm::Texts uglubNapTexts()
{
    TGlubNapForm::Texts t;
    t.objectName = QStringLiteral("UGlubNapF");
    t.caption = QStringLiteral("Глубинный заземлитель у поверхности многослойного грунта с наполнителем.");
    t.picture = QStringLiteral("UGlubNap.bmp");
    t.formula = QStringLiteral("Расчетная формула:   R = р/(2*П*L) * [Ln(4*L/Da)+pа/p*Ln(Da/D)], Ом");
    t.defaultName = QStringLiteral("Глубинный заземлитель 1.");
    // The last condition is a harmonic mean weighted by thickness: 2 m at 100 Ом м over 8 m at 400
    // gives 10 / (0.02 + 0.02) = 250, not the arithmetic 340.
    t.conditions = QStringList{QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                               QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                               QStringLiteral("p = L / (L1/p1+L2/p2+...+Ln/pn)")};
    t.tip = 3;
    t.code = 108;
    t.help = 111;
    t.psrCaption = QStringLiteral("р - среднее удельное сопротивление грунта по глубине скважины, Ом м:");
    return t;
}

// R = ρ/(2*П*L) * [ Ln(4L/Da) + ρa/ρ*Ln(Da/D) ] in letters or numbers.
void uglubNapDraw(draw::Bitmap& bm, const QString& ro, const QString& twoPiL, const QString& l4, const QString& da,
                  const QString& roA, const QString& d, const QString& end, bool letters, bool subscriptA)
{
    // The height is measured before the reset because it sets the new size: two text lines for a
    // fraction, plus 16 pixels.
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    const FormulaMarks rho = letters ? formula::greekWithIndex(QStringLiteral("r")) : FormulaMarks{};
    // Only letters get Greek marks; numbers are drawn plain. The report asks for the marks with
    // the index, the window for those of the bare letter, though both pass the text "ra".
    const FormulaMarks rhoA = !letters ? FormulaMarks{}
                              : subscriptA ? formula::greekWithIndex(QStringLiteral("ra"))
                                           : formula::greekWithIndex(QStringLiteral("r"));
    // Each call below draws at x and moves it on, so the calls must stay in reading order.
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, ro, twoPiL, rho, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    DrawFraction(bm, y, l4, da, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFormulaFraction(bm, y, roA, ro, rhoA, rho, x);
    DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, da, d, x);
    DrawCenteredText(bm, y, end, x);
    // Cuts the wide working bitmap down to what was drawn, leaving the same 10 pixel margin as on
    // the left.
    bm.setSize(x + 10, bm.height());
}

}  // namespace

TUGlubNapF::TUGlubNapF(QWidget* parent) : TGlubNapForm(uglubNapTexts(), parent)
{
    // Da is a divisor in one logarithm and the numerator of the other, so zero or a negative value
    // would have no result.
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    addTailChecks();
    addStandardFitting();
    addGuideSibling(QStringLiteral("popUVertNapF"), QStringLiteral("Вертикальный заземлитель у поверхности земли с наполнителем..."),
                    QStringLiteral("TUVertNapF"));
    addSibling(QStringLiteral("popVertNasF"), QStringLiteral("Вертикальный заземлитель в насыпном грунте..."),
               QStringLiteral("TVertNasF"),
               QStringLiteral("Руководство по проектированию, строительству и эксплуатации заземлений в установках проводной "
                              "связи и радиотрансляционных узлов"));
}

TGlubNapForm::Outcome TUGlubNapF::resistance(const Values& v, const dglub::Lengths& lengths) const
{
    Outcome out;
    // Fills out.psr, which the next step reads; on failure the outcome goes back without a
    // resistance computed here.
    if (!meanResistivity(lengths, out)) return out;
    // By the displayed formula, ρ = 100, ρа = 20, L = 10, Da = 0.2 and D = 0.05 give 100/62.83 *
    // (ln 200 + 0.2*ln 4) = 1.592 * 5.576, about 8.87 Ом. With ρа = ρ the diameter Da cancels out.
    out.r = dglubnap::ResistanceAtSurface(out.psr, dglubnap::FillResistivity(v.ro0a, v.ka), v.l, v.da, v.d);
    return out;
}

// The diameter comes in as a number and is formatted here; the rest is taken as the fields show
// it.
QString TUGlubNapF::calculationLine(double d) const
{
    return dglubnap::LineAtSurface(EditRoSr->text(), pFrame->EditRo->text(), EditDlina->text(), EditDa->text(),
                                   num::general(d), EditVS1->text());
}

void TUGlubNapF::DrawFormulaPekv(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r"), QStringLiteral("L"), QString());
}

void TUGlubNapF::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    uglubNapDraw(bm, QStringLiteral("r"), QStringLiteral("2*П*L"), QStringLiteral("4*L"), QStringLiteral("Da"),
                 QStringLiteral("ra"), QStringLiteral("D"), QStringLiteral(" ], Ом,"), true, false);
}

void TUGlubNapF::writeReportFormulas(ReportWriter& word, bool pictures)
{
    const QString ro = EditRoSr->text(), roA = pFrame->EditRo->text(), l = EditDlina->text(), da = EditDa->text(),
                  d = num::general(diameter()), r = EditVS1->text();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("/(2*П*L) * [Ln(4*L/Da)+"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("a"), word);
        WordTypeText(QStringLiteral("/"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("*Ln(Da/D)], Ом;\r"), word);
        // The same helper as in calculationLine(), so both word the numbers alike.
        WordTypeText(dglubnap::LineAtSurface(ro, roA, l, da, d, r) + QStringLiteral(".\r"), word);
        return;
    }
    draw::Bitmap bm = NewFormulaBitmap();
    uglubNapDraw(bm, QStringLiteral("r"), QStringLiteral("2*П*L"), QStringLiteral("4*L"), QStringLiteral("Da"),
                 QStringLiteral("ra"), QStringLiteral("D"), QStringLiteral(" ], Ом;"), true, true);
    // Must be inserted before the next draw, which resets and reuses this bitmap.
    WordInsertFormulaBitmap(bm, word, reportCounter_);
    uglubNapDraw(bm, ro, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, QStringLiteral("4*") + l, da, roA, d,
                 QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."), false, false);
    WordInsertFormulaBitmap(bm, word, reportCounter_);
}

// Null when the lookup yields no form or one of another class, so callers must test it.
TUGlubNapF* UGlubNapF() { return qobject_cast<TUGlubNapF*>(app::formByClass(QStringLiteral("TUGlubNapF"))); }

namespace electrodes {

void registerUGlubNapF()
{
    // This key must match the one UGlubNapF() looks up; the form is created without a parent, and
    // only when the factory is called.
    app::bindForm(QStringLiteral("TUGlubNapF"), [] { return new TUGlubNapF; });
    app::bindDrawer(QStringLiteral("TUGlubNapF.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TUGlubNapF::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TUGlubNapF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUGlubNapF::DrawFormulaR(bm); });
}

}  // namespace electrodes
