/*
 * Builds the form of a rod whose top lies at T and runs vert2_2::ComputeR along two paths. Compute
 * reads the fields and shows R with the split and ρэ; FitStart copies T to a member and FitCompute
 * then works on numbers alone, leaving the fields untouched. The calculation line and the report
 * are put together from the displayed texts, so they repeat the digits the user sees.
 * registerVert2_2F binds the class name under which Vert2_2F() later asks for the form.
 */
#include "Vert2_2U.h"

#include "Canvas.h"
#include "DVertUn1.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "Vert2_1U.h"
#include "Vert2_2Calc.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TVert2_2F::TVert2_2F(QWidget* parent)
    : TRod2Form({QStringLiteral("Вертикальный заземлитель в двухслойной земле 3."), QStringLiteral("Vert2_2.bmp"),
                 QStringLiteral("L - длина заземлителя, м:"),
                 QStringLiteral("Расчетная формула:   R = pэ / (2*П*L*L) * [L*Ln(4*L/D) + (L+T)*Ln((L+T) / (L+2*T) ) + "
                                "T*Ln(2*T/(L+2*T)) - 0,307*L], Ом"),
                 QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                 {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                  QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                  QStringLiteral("рэ = L / (L1/p1 + L2/p2), Ом м")},
                 304, QStringLiteral("Вертикальный заземлитель в двухслойной земле 1.")},
                parent)
{
    setObjectName(QStringLiteral("Vert2_2F"));
    EditDlina->setToolTip(QStringLiteral("Общая длина заземлителя, м"));

    // T steps exactly like L: down stops at one step.
    addDepthRowTo(this, QStringLiteral("T - расстояние от поверхности земли, м:"));
    EditGlub->setToolTip(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя, м"));
    addDerivedRows(QStringLiteral("L1 - длина части заземлителя в верхнем слое, м:"),
                   QStringLiteral("L2 - длина части заземлителя в нижнем слое, м:"));
    EditL1->setToolTip(QStringLiteral("Длина части заземлителя в верхнем слое земли, м"));
    EditL2->setToolTip(QStringLiteral("Длина части заземлителя в нижнем слое земли, м"));

    // The derived fields and the advice follow T before the automatic-mode step runs.
    bindTopDepth(EditGlub);

    addRod2Checks(EditGlub);

    AddVerticalRodSiblings(*this, QStringLiteral("TVert2_2F"));

    finishRod2(QStringLiteral("Размер заземлителя, м:"), QStringLiteral("50"), QString(), QString());
    const QString tCaption = QStringLiteral("Расстояние от поверхности земли до заземлителя, м:");
    // The caption and D2 go both to the stored edit and to the history list, so the two calls have
    // to keep using the same pair.
    addStoredEdit(EditGlub, QStringLiteral("D2"), tCaption);
    // Appends to the current list, so the entries already in it stay.
    setHistoryList(historyList() + QStringList{tCaption, QStringLiteral("D2")});
    // The long captions must not squeeze the values.
    for (QLineEdit* e : {EditDlina, EditH, EditGlub, EditL1, EditL2, EditPekv}) e->setMinimumWidth(60);
    resize(860, 585);
}

bool TVert2_2F::topDepth(double& t) const
{
    // The check comes first: when it rejects the text, tryParse does not run and t keeps the
    // caller's value.
    return CheckPositiveFloat(EditGlub, QString(), false) && num::tryParse(EditGlub->text(), t);
}

// Text that cannot be parsed counts as 0 here and the method returns true regardless, so it relies
// on the form's checks having passed. pFrame supplies the upper layer and pFrame1 the lower one,
// in the order in which ComputeR pairs them with L1 and L2.
bool TVert2_2F::Compute()
{
    const double ro01 = pFrame->GetRo0(), ro02 = pFrame1->GetRo0();
    const double k1 = num::parseOr(pFrame->EditPKV->text(), 0), k2 = num::parseOr(pFrame1->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0), h = num::parseOr(EditH->text(), 0);
    const double t = num::parseOr(EditGlub->text(), 0), d = diameter();
    vert2_2::Parts p;
    const double r = vert2_2::ComputeR(ro01, k1, ro02, k2, d, l, h, t, p);
    showResult(r, p.l1, p.l2, p.roE, d);
    return true;
}

void TVert2_2F::ShowCalculationLine(double d)
{
    // R is read from EditVS1, so the result has to be in that field before this runs.
    EditRaschet->setText(
        vert2_2::CalculationLine(writtenPekv(), EditDlina->text(), d, EditGlub->text(), EditVS1->text()));
}

void TVert2_2F::FitStart()
{
    // The base class fills its own working values, and T is added to them. Nothing else in this
    // class writes fitT_, so T stays fixed for the whole run.
    TRod2Form::FitStart();
    fitT_ = num::parseOr(EditGlub->text(), 0);
}

// Both conditions are negated comparisons, so a NaN also counts as violated. At T = 0 the term
// T·ln(2T/(L+2T)) would be 0·(−∞), which is NaN and not 0.
FitStep TVert2_2F::FitCompute()
{
    // Fitting runs without the form's checks: the formula needs T > 0.
    if (!(fitL_ > fitD_) || !(fitT_ > 0)) return FitStep::violated();
    vert2_2::Parts p;
    const double r = vert2_2::ComputeR(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, fitD_, fitL_, fitH_, fitT_, p);
    // The by-products of the step are kept beside R. A violated step returns earlier, so these
    // members then still hold the values of the step before it.
    fitSoil_.ro1 = p.ro1;
    fitSoil_.ro2 = p.ro2;
    fitL1_ = p.l1;
    fitL2_ = p.l2;
    fitPekv_ = p.roE;
    return FitStep::result(r);
}

// Static, so the drawer bound in registerVert2_2F can paint the formula without a form object.
void TVert2_2F::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawTopRodFormula(bm, QStringLiteral("rЭ"), roEMarks(), QStringLiteral(", Ом,"));
}

void TVert2_2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString h = EditH->text(), l = EditDlina->text(), t = EditGlub->text(), roE = writtenPekv(),
                  r = EditVS1->text();
    layers_->writeSoilParagraph(word, h);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м.\rРасстояние от поверхности земли до верхнего края заземлителя: Т = ") + t
                     + QStringLiteral(" м.\r"),
                 word);
    WriteRodSplitParagraph(word, QStringLiteral("T"), t, h, l, EditL1->text(), EditL2->text());
    advance();
    // This paragraph also returns the diameter, which the R formula below needs, so it has to be
    // written before that formula.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    int counter = 0;
    writeEquivalentRo(word, pictures, counter);
    advance();
    WriteTopRodR(word, pictures, counter, QStringLiteral("rЭ"), roEMarks(), QStringLiteral("э"), roE, l,
                 num::general(d), t, r);
    advance();
}

// A depth that cannot be parsed is drawn as T = 0, with the top of the rod at the surface.
draw::Bitmap TVert2_2F::DrawScheme(int scale) { return drawTwoLayerRod(scale, num::parseOr(EditGlub->text(), 0)); }

bool TVert2_2F::FillPotentials(TKartaFrm& karta)
{
    // The helper receives the address of this local, which is valid only until the call returns.
    const QString t = EditGlub->text();
    return fillTwoLayerPotentials(karta, QStringLiteral("Вертикальный заземлитель в двухслойной земле"), &t);
}

// Gives null if the registry returns nothing or a form of another class, as qobject_cast does.
TVert2_2F* Vert2_2F() { return qobject_cast<TVert2_2F*>(app::formByClass(QStringLiteral("TVert2_2F"))); }

namespace electrodes {

void registerVert2_2F()
{
    // The name has to equal the one Vert2_2F() looks up.
    app::bindForm(QStringLiteral("TVert2_2F"), [] { return new TVert2_2F; });
    app::bindDrawer(QStringLiteral("TVert2_2F.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TVert2_2F::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TVert2_2F.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVert2_2F::DrawFormulaR(bm); });
}

}  // namespace electrodes
