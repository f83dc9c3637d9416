/*
 * Runs the form for a horizontal electrode lying in a band of fill: input, checks, the resistance,
 * fitting sweeps, the report and the scheme. FillSoil supplies the second soil and the fill's
 * rows, while the inherited rod form supplies length, depth and electrode section. Edits of L or
 * dL refresh La first; Compute then reads the fields, writes R and after it the calculation line,
 * which takes its values back from the fields. A sweep works on the fit numbers instead and
 * touches the fields when writeBackInputs puts the values back. The formula chooser steers
 * calculation, sweep names, calculation line and report alike, through byLa().
 */
#include "GorNapUn.h"

#include "Canvas.h"
#include "DVertNapCalc.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "GorNapCalc.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NapRodForm.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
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
#include <algorithm>

namespace gornapun {

// The two texts differ in the divisor alone. They fill the chooser in this order, and byLa()
// depends on it.
const QString FormulaL = QStringLiteral(
    "R = p / (2*П*L) * [Ln(2*La/Da)+Ln((La+Корень(La*La+16*T*T))/(4*T))+рн/р*Ln(Da/D)], Ом");
const QString FormulaLa = QStringLiteral(
    "R = p / (2*П*La) * [Ln(2*La/Da)+Ln((La+Корень(La*La+16*T*T))/(4*T))+рн/р*Ln(Da/D)], Ом");
// This text is also the key of the sweep: the offer, the range field and FitSet must use the same
// constant, or a swept Da would not reach fitDa_.
const QString FillDiameter = QStringLiteral("Диаметр наполнителя, м");

// "La+(La2+16*T2)1/2" with its superscripts at the two "2"s and at "1/2", for the texts la and t.
FormulaMarks rootMarks(const QString& la, const QString& t)
{
    // Positions count from 1. For "La" and "T", a = 2 and b = 1, so the marks fall on 7 and 13
    // (the squares) and on 15, 16 and 17 (the three characters of "1/2"). Any change to the
    // numerator text in drawLogs shifts these offsets.
    const int a = int(la.size()), b = int(t.size());
    FormulaMarks m;
    for (int p : {2 * a + 3, 2 * a + b + 8, 2 * a + b + 10, 2 * a + b + 11, 2 * a + b + 12})
        formula::mark(m, p, QStringLiteral("Super"));
    return m;
}

// " * [ Ln 2La/Da + Ln (La+√(La²+16T²))/(4T)" of the formula pictures, from the pen on.
void drawLogs(draw::Bitmap& bm, int y, const QString& la, const QString& da, const QString& t, int& x)
{
    DrawFraction(bm, y, QStringLiteral("2*") + la, da, x);
    DrawCenteredText(bm, y, QStringLiteral(" + Ln"), x);
    // The numerator here must have exactly the layout rootMarks counts on, with the same la and t
    // passed to both.
    DrawFormulaFraction(bm, y, la + QStringLiteral("+(") + la + QStringLiteral("2+16*") + t + QStringLiteral("2)1/2"),
                        QStringLiteral("4*") + t, rootMarks(la, t), {}, x);
}

// The formula with letters; `under` is the divisor, `tail` what ends it.
void drawLetters(draw::Bitmap& bm, const QString& under, const QString& tail)
{
    // In the Symbol font the letter "r" appears as ρ, so the mark covers the first and sole
    // character of the text.
    FormulaMarks rho;
    formula::mark(rho, 1, QStringLiteral("Symbol"));
    int x = 0;
    const int y = TNapRodForm::beginFormula(bm, QStringLiteral("r"), rho, under, x);
    drawLogs(bm, y, QStringLiteral("La"), QStringLiteral("Da"), QStringLiteral("T"), x);
    TNapRodForm::endFormula(bm, y, QStringLiteral("rН"), formula::greekWithIndex(QStringLiteral("rН")), QStringLiteral("r"),
                            rho, QStringLiteral("Da"), QStringLiteral("D"), tail, x);
}

}  // namespace gornapun

TRodForm::Texts TGorNapFm::formTexts()
{
    Texts t{QStringLiteral("Горизонтальный заземлитель в земле с наполнителем."),
                      QStringLiteral("GorNap.bmp"),
                      QStringLiteral("L - длина заземлителя, м:"),
                      QStringLiteral("Расчетная формула:"),
                      QStringLiteral("Label5"),
                      QStringLiteral("Label6"),
                      QStringLiteral("PanelRaschet"),
                      {QStringLiteral("L >> D"), QStringLiteral("L >> 4T"), QStringLiteral("Da > D"),
                       QStringLiteral("T >= Da/2"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                       QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("La = L+2*dL")},
                      48,
                      QStringLiteral("Горизонтальный заземлитель в земле с наполнителем 1.")};
    t.ownSoil = false;
    t.lengthSpins = {Texts::Spin{QStringLiteral("SpinButtonL1"), 1},
                     Texts::Spin{QStringLiteral("SpinButtonL01"), 0.1},
                     Texts::Spin{QStringLiteral("SpinButtonL001"), 0.01}};
    return t;
}

TGorNapFm::TGorNapFm(QWidget* parent) : THorizForm(horizontalTexts(formTexts()), Depth::Linked, parent)
{
    setObjectName(QStringLiteral("GorNapFm"));
    // Potentials are not offered for this electrode: FillPotentials returns false.
    btnPotencial->hide();
    setInapplicableAdvice(QStringLiteral("Проверьте удельные сопротивления, длину заземлителя и размеры наполнителя."));
    fill_ = new FillSoil(this, pFrame, FillSoil::napWords());
    // These members are further names for widgets that fill_ holds, so fill_ has to be built
    // before anything uses pFrame1 or PageControl2.
    pFrame1 = fill_->pFrame1;
    PageControl2 = fill_->PageControl1;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    fill_->declare();
    // activating() is asked at the time of each soil change, not once here, hence the lambda.
    fill_->followSoilChanges(frmSech1, [this] { return activating(); });

    QWidget* box = EditDlina->parentWidget();
    // The overhang fields come from FillOverhangFields, which this form inherits; they have to be
    // ready before the next two rows lay them out.
    FillSoil::makeOverhangRows(*this, box, EditDlina, QStringLiteral("0,25"));
    addInputRow(Label8, Edit_dL, SpinButton2, SpinButton3);
    addInputRow(Label9, EditLa);
    const FillSoil::DiameterRow da = fill_->addDiameterRow(box, EditDlina, QStringLiteral("0,3"));
    lblDa = da.lblDa;
    EditDa = da.EditDa;
    SpinButton5 = da.SpinButton5;
    SpinButton6 = da.SpinButton6;
    btnParPrNap = da.btnParPrNap;
    const int rowDa = addInputRow(lblDa, EditDa, SpinButton5, SpinButton6);
    inputs_->addWidget(btnParPrNap, rowDa, 4);

    // The formula chooser sits under the panel's caption "Расчетная формула:".
    lblFormulaChoice = lblFormula;
    cmbFormula = new QComboBox(PanelRaschet);
    cmbFormula->setObjectName(QStringLiteral("cmbFormula"));
    cmbFormula->addItems({gornapun::FormulaL, gornapun::FormulaLa});
    // La is the starting choice. Setting it from code starts no calculation, because
    // QComboBox::activated, connected below, is emitted for the user's choice and not for
    // setCurrentIndex.
    cmbFormula->setCurrentIndex(1);
    // The formulas are long: the list shows them whole, the closed box takes the room it gets.
    cmbFormula->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFormula->setMinimumContentsLength(40);
    if (auto* grid = qobject_cast<QGridLayout*>(PanelRaschet->layout())) {
        // removeWidget takes the label out of the layout but neither hides nor deletes it, so it
        // can be put back in the first cell beside the chooser.
        grid->removeWidget(lblFormula);
        grid->addWidget(lblFormula, 0, 0);
        grid->addWidget(cmbFormula, 0, 1);
    }
    connect(cmbFormula, &QComboBox::activated, this, [this] { AutoStep(); });

    // La follows L (after the link of L and T) and dL before the automatic-mode step.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { Edit_dLChange(); });
    connect(Edit_dL, &QLineEdit::textChanged, this, [this] { Edit_dLChange(); });
    // Qt calls slots in the order they were connected. Binding after the connection above lets
    // Compute find the La of the new dL in EditLa; the other way round it could read the previous
    // one.
    bindInput(Edit_dL);
    addRequiredField(Edit_dL);

    fill_->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    // With dL required to be positive, La = L + 2·dL is longer than L whenever the checks pass.
    addCheck(Edit_dL, Check::PositiveFloat, QStringLiteral("разности полудлин"));
    fill_->addRangeChecks();
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина горизонтального заземлителя должна быть больше диаметра."));
    addLengthOverDepthCheck();
    addRelation(StepRelation::above(EditDa, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Диаметр грунта-наполнителя должен быть больше диаметра горизонтального заземлителя."));
    // FitCompute repeats this test, and the ones on L, D and Da, on the sweep's own numbers. A
    // changed rule has to be changed in both places.
    addCondition([this](const FormValues& v) {
        return refuseUnless(gornap::RadiusFits(v(EditDa), (EditGlub ? v(EditGlub) : 0.0)), QStringLiteral(
                "Ошибка. Радиус грунта-наполнителя не должен быть больше глубины заложения горизонтального заземлителя."));
    });

    fill_->addStored();
    addStoredSection(frmSech1, QStringLiteral("Размер заземлителя, м:"), QStringLiteral("N"), QStringLiteral("Construct1"));

    const QString up = QStringLiteral("начальное значение меньше конечного");
    const QString down = QStringLiteral("начальное значение больше конечного");
    addFitParam({lengthName(), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("double"),
                 QStringLiteral("0,5"), QString(), up, 2, QStringLiteral("L, м"),
                 QStringLiteral("L, м - длина заземлителя, м")},
                EditDlina);
    fill_->addFitParams();
    // dL runs down from 1 with the divisor L and up from 0,1 with La; the sweep names the formula.
    addDynamicFitParam(
        [this, up, down](bool sweep) {
            // Both directions make R fall along the sweep. With the divisor L a larger dL only
            // lengthens La inside the logarithms and raises R, so dL runs down. With the divisor
            // La the divisor outgrows the logarithms, so dL runs up: for L = 10, dL from 0.1 to 1
            // takes La from 10.2 to 12. The offer is built on request and so follows the chooser.
            const bool la = byLa();
            return FitOffer{halfLengthsName(sweep),
                            la ? QStringLiteral("0,1") : QStringLiteral("1"),
                            la ? QStringLiteral("1") : QStringLiteral("0,1"),
                            QStringLiteral("0,05"),
                            QStringLiteral("double"),
                            QStringLiteral("0"),
                            QString(),
                            la ? up : down,
                            2,
                            QStringLiteral("dL, м"),
                            QStringLiteral("dL, м - разность полудлин, м")};
        },
        Edit_dL);
    addFitParam({gornapun::FillDiameter, QStringLiteral("0,3"), QStringLiteral("1"), QStringLiteral("0,05"),
                 QStringLiteral("double"), QStringLiteral("0,2"), QString(), up, 2, QStringLiteral("Da, м"),
                 QStringLiteral("Da, м - диаметр наполнителя, м")},
                EditDa);
    addFitRangeField(EditDlina, 2, lengthName());
    // The name is fetched by a lambda because it changes with the chosen formula, unlike the fixed
    // names of the fields around it.
    addFitRangeField(Edit_dL, 2, [this] { return halfLengthsName(true); });
    addFitRangeField(EditDa, 2, gornapun::FillDiameter);

    finishRod(true);  // L and T are linked: each steps only under the user's hand
    addStoredEdit(EditGlub, QStringLiteral("S"), QStringLiteral("Глубина заложения, м:"));
    // La is not stored here. Restoring dL through setText fires textChanged, and Edit_dLChange
    // works out La again from L and dL.
    addStored(QStringLiteral("A"), QStringLiteral("Разность полудлин, м:"), [this] { return QVariant(Edit_dL->text()); },
              [this](const QString& t) { Edit_dL->setText(t); });
    addStoredEdit(EditDa, QStringLiteral("B"), QStringLiteral("Диаметр наполнителя, м:"));
    setHistoryList(fill_->overhangHistoryPairs());
    resize(862, 600);
}

// Index 0 is the formula with L, as added in the constructor. DrawFormulaR numbers its formulas
// differently: there 1 means L.
bool TGorNapFm::byLa() const { return cmbFormula->currentIndex() != 0; }

QString TGorNapFm::halfLengthsName(bool sweep) const
{
    // All three names share the beginning up to "м", which FitSet uses to recognise dL whichever
    // formula the sweep was named for.
    if (!sweep) return QStringLiteral("Разность полудлин, м");
    return byLa() ? QStringLiteral("Разность полудлин, м (расчетная формула 2)")
                  : QStringLiteral("Разность полудлин, м (расчетная формула 1)");
}

void TGorNapFm::Edit_dLChange() { FillSoil::showFillLength(EditDlina, Edit_dL, EditLa); }

bool TGorNapFm::Compute()
{
    // The La taken next is the displayed one, with at most 3 decimals: L = 3 and dL = 0.1234 make
    // 3.2468, but 3.247 is shown and used. The sum l + 2·dl serves when the field holds no number.
    const double l = num::parseOr(EditDlina->text(), 0), dl = num::parseOr(Edit_dL->text(), 0);
    // La as the form shows it.
    const double la = num::parseOr(EditLa->text(), l + 2 * dl);
    double ro = 0, ron = 0;
    const double r = gornap::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), pFrame1->GetRo0(),
                                      num::parseOr(pFrame1->EditPKV->text(), 0), l, la, depth(), diameter(),
                                      num::parseOr(EditDa->text(), 0), byLa(), ro, ron);
    // The result must be in EditVS1 before the next call, since ShowCalculationLine reads R from
    // that field.
    EditVS1->setText(num::general(r));
    ShowCalculationLine(diameter());
    return true;
}

void TGorNapFm::ShowCalculationLine(double d)
{
    // X is La or L to match the divisor ComputeR used, while La is passed separately for the
    // logarithms. Everything but D is taken as the text on screen, so the line repeats what the
    // user sees.
    EditRaschet->setText(gornap::CalculationLine(pFrame->EditRo->text(), pFrame1->EditRo->text(),
                                                 byLa() ? EditLa->text() : EditDlina->text(), EditLa->text(),
                                                 EditDa->text(), EditGlub->text(), d, EditVS1->text()));
}

void TGorNapFm::SyncInstallationRo()
{
    // isVisibleTo(this) tells whether the frame would show once the form is shown, so the answer
    // does not turn false merely because the form itself is still hidden.
    fill_->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

void TGorNapFm::ButtonFrame1btnGruntClick()
{
    fill_->locateShownSoil();
    THorizForm::ButtonFrame1btnGruntClick();
}

void TGorNapFm::ApplySectionAdvice() { fill_->applySectionAdvice(frmSech1, QStringLiteral("горизонтальный")); }

void TGorNapFm::ClearResultExtra()
{
    if (!fill_->keepsLine()) EditRaschet->clear();
}

// --- fitting -----------------------------------------------------------------------------------

void TGorNapFm::FitStart()
{
    // The inherited start comes first because fitL_ is needed for fitLa_ at the end. From here on
    // the sweep works on these copies and not on the text fields.
    THorizForm::FitStart();
    fitSoil_ = fill_->values();
    fitDL_ = num::parseOr(Edit_dL->text(), 0);
    fitDa_ = num::parseOr(EditDa->text(), 0);
    fitLa_ = fitL_ + 2 * fitDL_;
}

void TGorNapFm::FitSet(const QString& name, double value)
{
    // The inherited call handles the parameters this form does not name, such as the length, and
    // has to precede the sum for La below.
    THorizForm::FitSet(name, value);
    // A soil parameter leaves La as it is, so nothing further is needed.
    if (fill_->setValue(fitSoil_, name, value)) return;
    if (name.startsWith(QStringLiteral("Разность полудлин, м"))) fitDL_ = value;
    else if (name == gornapun::FillDiameter) fitDa_ = value;
    // Recomputed after a change of either L or dL: L = 3 with dL = 0.25 gives 3.5. The sum is kept
    // unrounded, whereas Compute takes La from its field.
    fitLa_ = fitL_ + 2 * fitDL_;
}

FitStep TGorNapFm::FitCompute()
{
    // Written as negated comparisons, the tests on L also reject NaN, for which every ordering is
    // false. The limits on L are strict: L = 3 with T = 0.75 is refused, as 4T equals 3. D < Da
    // keeps ln(Da/D) positive.
    if (!(fitL_ > fitD_) || !(fitL_ > 4 * fitT_) || !(fitD_ < fitDa_) || !gornap::RadiusFits(fitDa_, fitT_))
        return FitStep::violated();
    // The last two arguments are outputs: the rounded resistivities land in fitSoil_, which
    // writeBackInputs later hands to fill_.
    const double r = gornap::ComputeR(fitSoil_.ro0, fitSoil_.k, fitSoil_.ro0n, fitSoil_.kn, fitL_, fitLa_, fitT_, fitD_,
                                      fitDa_, byLa(), fitSoil_.ro, fitSoil_.ron);
    return FitStep::result(r);
}

void TGorNapFm::writeBackInputs()
{
    fill_->writeBack(fitSoil_);
    EditDlina->setText(num::general(fitL_));
    EditGlub->setText(num::general(fitT_));
    Edit_dL->setText(num::general(fitDL_));
    // setText emits textChanged only when the text differs, so La is refreshed explicitly instead
    // of relying on the signal.
    Edit_dLChange();
    EditDa->setText(num::general(fitDa_));
    UpdateRangeLabelL();
    UpdateRangeLabelT();
}

// --- reports, scheme and the formula drawer --------------------------------------------------------

void TGorNapFm::DrawFormulaR(draw::Bitmap& bm, int index)
{
    SetFormulaFont(bm);
    // Index 1 selects L and every other value La. Callers must not pass the chooser's index, which
    // starts at 0.
    gornapun::drawLetters(bm, index == 1 ? QStringLiteral("2*П*L") : QStringLiteral("2*П*La"), QStringLiteral(" ], Ом,"));
}

void TGorNapFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The report quotes the fields as they stand and calculates nothing, so a current result has
    // to be in the form beforehand.
    const QString ro = pFrame->EditRo->text(), ron = pFrame1->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(),
                  la = EditLa->text(), da = EditDa->text(), r = EditVS1->text();
    const QString x = byLa() ? la : l;
    const QString capital = QStringLiteral("Н"), small = QStringLiteral("н");
    // The picture formula labels the fill's resistivity with a capital index, "rН", so the soil
    // paragraph must use the same capital when pictures are chosen.
    fill_->writeSoilParagraph(word, pictures ? capital : small, pictures ? capital : small);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в наполнителе длиной La = ") + la
                     + QStringLiteral(" м и диаметром Dа = ") + da + QStringLiteral(" м.\r"),
                 word);
    // This call both types the construction paragraph and returns D, so it has to stay at this
    // point of the text; the value is kept for the formulas below.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + t + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    // Without pictures the formula is typed in short runs, because superscripts and Symbol letters
    // each need a call of their own.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText((byLa() ? QStringLiteral(" / (2*П*La)") : QStringLiteral(" / (2*П*L)"))
                         + QStringLiteral(" * [Ln(2*La/Da)+Ln((La+(La"),
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("+16*T"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(")/(4*T))+"), word);
        TNapRodForm::typeFillRho(word);
        WordTypeText(QStringLiteral("/"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("*Ln(Da/D)], Ом;\r"), word);
        // The same formula with numbers in place of letters. num::pi(r) is also what
        // CalculationLine uses, so π is written alike in the report and on the form.
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + x + QStringLiteral(")*[Ln(2*") + la + u'/'
                         + da + QStringLiteral(")+Ln((") + la + QStringLiteral("+(") + la,
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("+16*") + t, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(")/(4*") + t + QStringLiteral("))+") + ron + u'/' + ro + QStringLiteral("*Ln(") + da
                         + u'/' + d + QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        gornapun::drawLetters(bm, byLa() ? QStringLiteral("2*П*La") : QStringLiteral("2*П*L"), QStringLiteral(" ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // px is the pen: the three calls that follow draw one formula from left to right, each
        // going on where the last one stopped, at the common height y. A new formula starts again
        // from 0.
        int px = 0;
        const int y = TNapRodForm::beginFormula(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + x, px);
        gornapun::drawLogs(bm, y, la, da, t, px);
        TNapRodForm::endFormula(bm, y, ron, {}, ro, {}, da, d, QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."), px);
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring set before the formulas, for both branches; otherwise the text after them
    // would be centred too.
    word.alignLeft();
}

draw::Bitmap TGorNapFm::DrawScheme(int scale)
{
    const double l = num::parseOr(EditDlina->text(), 0), t = depth(), dl = num::parseOr(Edit_dL->text(), 0),
                 da = num::parseOr(EditDa->text(), 0), d = diameter();
    // The drawn length is capped, so a long electrode does not widen the picture without limit.
    // The fill's diameter below gets a minimum instead, so that a thin band stays visible.
    const int lx = std::min(draw::MetersToPixels(scale, l), kitdata::paramInt(QStringLiteral("GraphicGorZazDlinaMax")));
    const int dlx = draw::MetersToPixels(scale, dl);
    const int dax =
        std::max(draw::MetersToPixels(scale, da), kitdata::paramInt(QStringLiteral("GraphicDiamNapMin")));
    // The electrode starts at x0 = dlx + 50. For lx = 300 and dlx = 20 the width is 470: 70 before
    // the electrode, 300 for it and 100 after it, which leaves room for the overhang on both
    // sides. The height covers the depth, half the fill and 105 pixels of margin.
    draw::Bitmap bm(lx + 2 * dlx + 130, draw::MetersToPixels(scale, t) + dax / 2 + 105);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame), 30);
    const int x0 = dlx + 50;
    // The fill is drawn before the electrode, so that the electrode lies on top of it.
    draw::DrawHorizontalFiller(bm, pFrame1->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame1), x0, 30, scale, d, t,
                               l, da, dl, 0, true, false);
    draw::DrawHorizontalElectrode(bm, x0, 30, dlx + 25, dlx + 15, dax / 2 + 25, scale, t, l, d, true);
    return bm;
}

// The result is null when the registry returns no form or one of another class.
TGorNapFm* GorNapFm() { return qobject_cast<TGorNapFm*>(app::formByClass(QStringLiteral("TGorNapFm"))); }

namespace electrodes {

void registerGorNapFm()
{
    // This name must equal the one GorNapFm() looks up. The factory builds the form when it is
    // called, not at registration.
    app::bindForm(QStringLiteral("TGorNapFm"), [] { return new TGorNapFm; });
    // The drawer is a static method, so the formula can be drawn without creating the form.
    app::bindDrawer(QStringLiteral("TGorNapFm.DrawFormulaR"),
                    [](draw::Bitmap& bm, int index) { TGorNapFm::DrawFormulaR(bm, index); });
}

}  // namespace electrodes
