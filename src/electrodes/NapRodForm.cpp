/*
 * Gives the forms of one rod in a column of fill their common half: the fill soil's widgets, the
 * fitted values, the scheme and the formula pieces. A FillSoil helper carries the soil logic, and
 * several overrides just forward to it. Fitting works on copies of the inputs: FitStart takes
 * them, FitSet changes them one at a time, and writeBackInputs puts them into the fields. The
 * formula functions share one pen position x, so they have to be called from left to right.
 */
#include "NapRodForm.h"

#include "EUFrame.h"
#include "Formula.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "PrNapUnt.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UVertNapCalc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The steps depend on each other: fill_ has to exist before its frame and page pointers are copied
// into the public members, which are plain aliases of what the helper made. The base gets a copy
// of the texts with ownSoil cleared, as withOwnSoil runs before the base constructor.
TNapRodForm::TNapRodForm(const Texts& texts, QWidget* parent) : TRodForm(withOwnSoil(texts), parent)
{
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    btnPotencial->hide();
    setInapplicableAdvice(QStringLiteral("Проверьте удельные сопротивления, длину заземлителя и размеры наполнителя."));
    fill_ = new FillSoil(this, pFrame, FillSoil::napWords());
    pFrame1 = fill_->pFrame1;
    PageControl1 = fill_->PageControl1;
    TabSheet3 = fill_->TabSheet3;
    TabSheet4 = fill_->TabSheet4;
    fill_->declare();
    // After declare(): the line's keeping is reset once the frame's own step has run.
    fill_->followSoilChanges(frmSech1, [this] { return activating(); });

    const FillSoil::DiameterRow da = fill_->addDiameterRow(EditDlina->parentWidget(), EditDlina, QStringLiteral("0,25"));
    lblDa = da.lblDa;
    EditDa = da.EditDa;
    SpinButton5 = da.SpinButton5;
    SpinButton6 = da.SpinButton6;
    btnParPrNap = da.btnParPrNap;

    fill_->addStored();
    addStoredSection(frmSech1, QStringLiteral("Размер заземлителя, м:"), QStringLiteral("N"), QStringLiteral("Construct1"));
    fill_->addFitParams();
}

void TNapRodForm::btnParPrNapClick() { btnParPrNap->click(); }

void TNapRodForm::SyncInstallationRo()
{
    // isVisibleTo(this) tells whether the installation frame would show once the form is shown, so
    // the sync gets the right state even while the form itself is still hidden.
    fill_->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

void TNapRodForm::ButtonFrame1btnGruntClick()
{
    fill_->locateShownSoil();
    TRodForm::ButtonFrame1btnGruntClick();
}

void TNapRodForm::ApplySectionAdvice() { fill_->applySectionAdvice(frmSech1); }

void TNapRodForm::ClearResultExtra()
{
    if (!fill_->keepsLine()) EditRaschet->clear();
}

void TNapRodForm::addLengthOverDiameterCheck()
{
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."));
}

// Da above D keeps the quotient in Ln(Da/D) over 1 and so the fill's term positive: 0,25 over 0,05
// gives Ln 5 ≈ 1,61.
void TNapRodForm::addFillOverRodCheck()
{
    addRelation(StepRelation::above(EditDa, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Диаметр грунта-наполнителя должен быть больше диаметра вертикального заземлителя."));
}

bool TNapRodForm::showResult(double r)
{
    EditVS1->setText(num::general(r));
    ShowCalculationLine(diameter());
    return true;
}

// Text that is no number counts as 0 for L and Da. FitSet then changes only these members, so the
// fields keep the user's input until writeBackInputs.
void TNapRodForm::FitStart()
{
    fitSoil_ = fill_->values();
    fitD_ = diameter();
    fitL_ = num::parseOr(EditDlina->text(), 0);
    fitDa_ = num::parseOr(EditDa->text(), 0);
}

// The soil helper is asked first and returns true when the name was one of its own. A name that
// matches nothing here is dropped without a sign, so a derived form has to catch its own
// parameters itself.
void TNapRodForm::FitSet(const QString& name, double value)
{
    if (fill_->setValue(fitSoil_, name, value)) return;
    if (name == lengthName()) fitL_ = value;
    else if (name == fillDiameterName()) fitDa_ = value;
}

void TNapRodForm::writeBackInputs()
{
    fill_->writeBack(fitSoil_);
    EditDlina->setText(num::general(fitL_));
    EditDa->setText(num::general(fitDa_));
}

// The name must be the very string FitSet compares with; both take it from lengthName(), and
// another spelling would leave L unchanged during a fit.
FitOffer TNapRodForm::lengthOffer() const
{
    return {lengthName(),
            QStringLiteral("1"),
            QStringLiteral("20"),
            QStringLiteral("1"),
            QStringLiteral("double"),
            QStringLiteral("0,5"),
            QString(),
            QStringLiteral("начальное значение меньше конечного"),
            2,
            QStringLiteral("L, м"),
            QStringLiteral("L, м - длина заземлителя, м")};
}

FitOffer TNapRodForm::fillDiameterOffer() const
{
    return {fillDiameterName(),
            QStringLiteral("0,2"),
            QStringLiteral("1"),
            QStringLiteral("0,05"),
            QStringLiteral("double"),
            QStringLiteral("0,2"),
            QString(),
            QStringLiteral("начальное значение меньше конечного"),
            2,
            QStringLiteral("Da, м"),
            QStringLiteral("Da, м - диаметр наполнителя, м")};
}

// An empty Da counts as 0, and then the configured minimum decides the width: with 12 px from the
// scale and a minimum of 20 the column is 20 px wide.
int TNapRodForm::fillWidth(int scale) const
{
    return std::max(draw::MetersToPixels(scale, num::parseOr(EditDa->text(), 0)),
                    kitdata::paramInt(QStringLiteral("GraphicDiamNapMin")));
}

void TNapRodForm::drawFillAndRod(draw::Bitmap& bm, int axis, int halfWidth, int scale, double top, double overhang) const
{
    const double l = num::parseOr(EditDlina->text(), 0), d = diameter();
    bool labelInside = false;
    // The fill goes first, so the rod is drawn over it and labelInside is known by then: the rod's
    // dimension stands 25 px beyond the half width if the label is inside, else 50 px. With axis
    // 100 and halfWidth 40 that is 165 or 190.
    draw::DrawVerticalFiller(bm, pFrame1->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame1), axis, 30, scale, d, top,
                             l, num::parseOr(EditDa->text(), 0), overhang, true, labelInside);
    draw::DrawVerticalElectrode(bm, axis, 30, axis + halfWidth + (labelInside ? 25 : 50), scale, d, top, l);
}

int TNapRodForm::beginFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, int& x)
{
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    return y;
}

// The bracket opened by beginFormula is closed by the tail, which therefore has to bring its own
// "]", as in " ], Ом;".
void TNapRodForm::endFormula(draw::Bitmap& bm, int y, const QString& ron, const FormulaMarks& ronMarks, const QString& ro,
                             const FormulaMarks& roMarks, const QString& da, const QString& d, const QString& tail, int& x)
{
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFormulaFraction(bm, y, ron, ro, ronMarks, roMarks, x);
    DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, da, d, x);
    EndRFormula(bm, y, tail, x);
}

void TNapRodForm::drawLetterFormula(draw::Bitmap& bm, const QString& ron, const FormulaMarks& ronMarks, const QString& tail,
                                    LetterLogs logs)
{
    FormulaMarks rho;
    formula::mark(rho, 1, QStringLiteral("Symbol"));
    int x = 0;
    const int y = beginFormula(bm, QStringLiteral("r"), rho, QStringLiteral("2*П*L"), x);
    logs(bm, y, x);
    endFormula(bm, y, ron, ronMarks, QStringLiteral("r"), rho, QStringLiteral("Da"), QStringLiteral("D"), tail, x);
}

void TNapRodForm::drawLetterFormulaR(draw::Bitmap& bm, const QString& tail, LetterLogs logs)
{
    SetFormulaFont(bm);
    FormulaMarks rho;
    // Only the first character is marked as Symbol, where r shows as ρ; the index after it stays
    // in the formula font.
    formula::mark(rho, 1, QStringLiteral("Symbol"));
    drawLetterFormula(bm, QStringLiteral("rа"), rho, tail, logs);
}

void TNapRodForm::typeFillRho(ReportWriter& word)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("н"), word);
}

void TNapRodForm::typeFillFormula(ReportWriter& word, const QString& logs)
{
    WordTypeText(QStringLiteral("R = "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral("/(2*П*L) * [") + logs + QStringLiteral(" + "), word);
    typeFillRho(word);
    WordTypeText(QStringLiteral("/"), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral("*Ln(Da/D)], Ом;\r"), word);
}

// The values are taken as text from the fields, so the report repeats what the form shows instead
// of calculating anew. The typed branch uses the two log strings, the drawn one the two drawing
// functions, so a caller supplies all four.
void TNapRodForm::writeResistanceSection(ReportWriter& word, bool pictures, const QString& letterLogs,
                                         LetterLogs drawLetterLogs, const QString& numberLogs,
                                         const std::function<void(draw::Bitmap& bm, int y, int& x)>& drawNumberLogs,
                                         const QString& d)
{
    const QString ro = pFrame->EditRo->text(), ron = pFrame1->EditRo->text(), l = EditDlina->text(),
                  da = EditDa->text(), r = EditVS1->text();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        typeFillFormula(word, letterLogs);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [")
                         + numberLogs + QStringLiteral(" + ") + ron + u'/' + ro + QStringLiteral("*Ln(") + da + u'/' + d
                         + QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        // One bitmap serves both pictures: the first is inserted into the report before
        // beginFormula resets the bitmap for the numbers.
        draw::Bitmap bm = NewFormulaBitmap();
        drawLetterFormula(bm, QStringLiteral("rН"), formula::greekWithIndex(QStringLiteral("rН")),
                          QStringLiteral(" ], Ом;"), drawLetterLogs);
        WordInsertFormulaBitmap(bm, word, counter);
        int x = 0;
        const int y = beginFormula(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, x);
        drawNumberLogs(bm, y, x);
        endFormula(bm, y, ron, {}, ro, {}, da, d, QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."), x);
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}
