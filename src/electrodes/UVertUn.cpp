/*
 * Runs the form for a single surface rod in homogeneous soil, from input checks through
 * calculation and fitting to the report, the scheme and the potential map. Compute writes the
 * result field and then the calculation line, which reads that field back. The report likewise
 * takes its numbers from the fields, so it describes the last calculation shown. DrawSurfaceRodR
 * draws the formula and is also used by the multi-layer form.
 */
#include "UVertUn.h"

#include "Canvas.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "UVertCalc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TUVertFm::TUVertFm(QWidget* parent)
    : TRodForm({QStringLiteral("Вертикальный заземлитель у поверхности земли."), QStringLiteral("UVert.bmp"),
                QStringLiteral("L - длина заземлителя, м:"),
                QStringLiteral("Расчетная формула:   R = p / (2*П*L) * Ln(4*L/D), Ом"), QStringLiteral("Label3"),
                QStringLiteral("Label5"), QStringLiteral("PanelRaschet"),
                {QStringLiteral("L >> D "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                 QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                3, QStringLiteral("Вертикальный заземлитель у поверхности земли 1.")},
               parent)
{
    setObjectName(QStringLiteral("UVertFm"));
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    // The single-field checks of soil, section and length are registered ahead of the comparison
    // of L with D, which makes sense only for valid numbers.
    addSoilChecks(pFrame);
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."));
    AddSurfaceRodSiblings(*this, QStringLiteral("TUVertFm"));
    finishRod();
}

bool TUVertFm::Compute()
{
    const double ro0 = pFrame->GetRo0();
    const double k = num::parseOr(pFrame->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0);
    const double d = diameter();
    double ro = 0;
    // The result must be in EditVS1 before ShowCalculationLine runs, because that method takes the
    // resistance from the field. The rounded resistivity left in ro is not used further here.
    EditVS1->setText(num::general(uvert::ComputeR(ro0, k, l, d, ro)));
    ShowCalculationLine(d);
    return true;
}

void TUVertFm::ShowCalculationLine(double d)
{
    EditRaschet->setText(uvert::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), d, EditVS1->text()));
}

FitStep TUVertFm::FitCompute()
{
    // The negated comparison also refuses NaN and the case L = D. The arithmetic is the same as in
    // Compute, so a fitted value and a typed one give the same resistance.
    if (!(fitL_ > fitD_)) return FitStep::violated();
    return FitStep::result(uvert::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitRo_));
}

// The caller passes finished texts, so one routine serves both letters and numbers: ro over under
// is the first fraction, 4*l over d the second. Marks describe how a symbolic ro is set and stay
// empty for plain digits. Each step moves x to the right, so the calls must keep the order in
// which the formula is read.
void DrawSurfaceRodR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                     const QString& l, const QString& d, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + l, d, x);
    EndRFormula(bm, y, tail, x);
}

void TUVertFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawSurfaceRodR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"), QStringLiteral("D"),
                    QStringLiteral(", Ом,"));
}

void TUVertFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The rod paragraphs come first and also yield the diameter that the numeric formula needs.
    const double d = writeRodParagraphs(word, advance);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), r = EditVS1->text();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln(4*L/D), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(4*") + l
                         + QStringLiteral("/") + num::general(d) + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        DrawSurfaceRodR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"),
                        QStringLiteral("D"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The numbers: "2*π*L" under ρ and "4*L" over D.
        const int h = draw::textHeight(bm, QStringLiteral("R = "));
        // The bitmap is emptied for the second picture only after the first has been inserted. Its
        // height holds two text lines plus 16 pixels for the fractions: a line of 20 gives 56,
        // with the centre at 28. The width of 1000 is provisional.
        ResetFormulaBitmap(bm, 1000, 2 * h + 16);
        const int y = bm.height() / 2;
        int x = 10;
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFraction(bm, y, ro, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, x);
        DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*") + l, num::general(d), x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        // The unused right part is cut off, leaving the same 10-pixel margin as on the left:
        // drawing that ends at x = 420 gives a width of 430.
        bm.setSize(x + 10, bm.height());
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

draw::Bitmap TUVertFm::DrawScheme(int scale)
{
    const double l = num::parseOr(EditDlina->text(), 0);
    const QString roText = schemeRoText();
    // The 60 extra pixels are split around the rod, 30 above the ground line and 30 below the
    // rod's end. At a width of 160 the axis at 80 is central.
    draw::Bitmap bm(160, draw::MetersToPixels(scale, l) + 60);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), roText, 30);
    draw::DrawVerticalElectrode(bm, 80, 30, 120, scale, diameter(), 0, l);
    return bm;
}

bool TUVertFm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(QStringLiteral("Вертикальный заземлитель у поверхности земли"));
    karta.SetHomogeneousInputs(true, false, true);
    // The rod type and the set of inputs are put in place before the base class fills in the rest
    // and decides the return value.
    return TRodForm::FillPotentials(karta);
}

TUVertFm* UVertFm() { return qobject_cast<TUVertFm*>(app::formByClass(QStringLiteral("TUVertFm"))); }

namespace electrodes {

void registerUVertFm()
{
    // The string has to match the one in UVertFm(), which finds the form by this name.
    app::bindForm(QStringLiteral("TUVertFm"), [] { return new TUVertFm; });
    app::bindDrawer(QStringLiteral("TUVertFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUVertFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
