/*
 * Runs the calculation form of one rod in a backfilled pit: input, resistance, fitting, formula
 * pictures, report and scheme. The constructor adds the fill soil and the pit's radius and shape
 * to the rod form and registers checks, stored fields and fit parameters. Compute passes the
 * widgets' numbers to vertnas::ComputeR and shows the result; the calculation line and the report
 * then reuse the shown texts. Fitting works on copies: FitStart takes them, FitSet and FitCompute
 * change and evaluate them, writeBackInputs returns them. The formula is written out separately in
 * drawFormula, WriteReport and vertnas, so a change to it concerns each of them.
 */
#include "VertNasU.h"

#include "btnFrame.h"
#include "Canvas.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "VertNasCalc.h"
#include "WordReport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// Matched to the members of FillSoil::Words by position, so the order must follow that type. The
// soil's name is given in several grammatical forms because it is put into ready sentences, such
// as the genitive after a noun.
FillSoil::Words nasWords()
{
    return {QStringLiteral("Nas_Main"),         QStringLiteral("Nas_Nas"),         QStringLiteral("Насыпной грунт"),
            QStringLiteral("насыпного грунта"), QStringLiteral("насыпной грунт"),  QStringLiteral("Kor_1Sloy_Nas"),
            QStringLiteral("SinhrNas"),         QStringLiteral("pн, Ом м")};
}

const QString Rd399 = QStringLiteral(
    "Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН. РД 153-39.4-039-99. "
    "Разработан АО \"ВНИИСТ\", ТОО \"КоррОлл\" и ОАО \"Гипротрубопровод\". Москва. 1999.");

// (L2+r2)1/2±L with the two 2s and the 1/2 as powers, L and r given as texts.
FormulaMarks rootMarks(const QString& l, const QString& r)
{
    // Positions count from 1. For l = "5" and r = "1,5" (a = 1, b = 3) the text is (52+1,52)1/2+5:
    // the first power is character 3, the second is character 8, and 1/2 takes characters 10 to
    // 12.
    FormulaMarks m;
    const int a = int(l.size()), b = int(r.size());
    formula::mark(m, a + 2, QStringLiteral("Super"));
    formula::mark(m, a + b + 4, QStringLiteral("Super"));
    formula::markRange(m, a + b + 6, a + b + 8, QStringLiteral("Super"));
    return m;
}

QString rootText(const QString& l, const QString& r, QChar sign)
{
    // rootMarks counts characters in exactly this layout, so an added space or bracket here shifts
    // its marks. The sign and the last L lie behind the marked part, which lets one set of marks
    // serve both numerator and denominator.
    return u'(' + l + QStringLiteral("2+") + r + QStringLiteral("2)1/2") + sign + l;
}

// The whole formula on the reset bitmap, cut after the pen. Letters when `numbers` is empty.
struct FormulaTexts {
    // Filled by position in WriteReport. The members share one type, so a changed order still
    // compiles and puts the wrong numbers into the picture.
    QString l, d, ro, ron, r, result;
};

void drawFormula(draw::Bitmap& bm, const FormulaTexts* numbers, const QString& tail)
{
    // Measured before the reset because the new height depends on it: two text lines for the
    // fractions plus 16 pixels.
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    // The pen: each drawing call below starts at x and moves it on, so the calls must stay in
    // reading order.
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    if (!numbers) {
        FormulaMarks rho;
        // The Latin r in the Symbol font shows as ρ.
        formula::mark(rho, 1, QStringLiteral("Symbol"));
        const FormulaMarks rhoN = formula::greekWithIndex(QStringLiteral("rН"));
        DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("2*П*L"), x);
        DrawCenteredText(bm, y, QStringLiteral(" * [ "), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral("rН"), rhoN, x);
        DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*L"), QStringLiteral("D"), x);
        DrawCenteredText(bm, y, QStringLiteral(" + 0,5*("), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral("r"), rho, x);
        DrawCenteredText(bm, y, QStringLiteral("-"), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral("rН"), rhoN, x);
        DrawCenteredText(bm, y, QStringLiteral(")*Ln"), x);
        const FormulaMarks m = rootMarks(QStringLiteral("L"), QStringLiteral("r"));
        DrawFormulaFraction(bm, y, rootText(QStringLiteral("L"), QStringLiteral("r"), u'+'),
                            rootText(QStringLiteral("L"), QStringLiteral("r"), u'-'), m, m, x);
        // The tail ends the letter formula only. The numeric branch ends with its own result and
        // ignores the tail.
        DrawCenteredText(bm, y, tail, x);
    } else {
        const FormulaTexts& n = *numbers;
        // The result's text is needed here as well as at the end, since num::pi takes it to give
        // the text of π.
        DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("2*") + num::pi(n.result) + u'*' + n.l, x);
        DrawCenteredText(bm, y, QStringLiteral(" * [ ") + n.ron + QStringLiteral("*Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*") + n.l, n.d, x);
        DrawCenteredText(bm, y, QStringLiteral(" + 0,5*(") + n.ro + u'-' + n.ron + QStringLiteral(")*Ln"), x);
        const FormulaMarks m = rootMarks(n.l, n.r);
        DrawFormulaFraction(bm, y, rootText(n.l, n.r, u'+'), rootText(n.l, n.r, u'-'), m, m, x);
        DrawCenteredText(bm, y, QStringLiteral(" ] = ") + n.result + QStringLiteral(" Ом."), x);
    }
    // The bitmap was reset 1000 pixels wide; its width becomes the pen position plus a 10-pixel
    // margin, matching the one on the left.
    bm.setSize(x + 10, bm.height());
}

}  // namespace

// The order matters in places: the fill soil comes first because later steps use fill_ and
// pFrame1, and the radius widgets are made before the checks, stored fields and fit parameters
// that refer to EditRadius.
TVertNasF::TVertNasF(QWidget* parent)
    : TRodForm({QStringLiteral("Вертикальный заземлитель в насыпном грунте."), QStringLiteral("VertNas.bmp"),
                QStringLiteral("L - длина заземлителя, м:"),
                QStringLiteral("Расчетная формула:   R = 1 / (2*П*L) * [pн*Ln(4*L/D) + "
                               "0,5*(р-рн)*Ln((Корень(L*L+r*r)+L)/(Корень(L*L+r*r)-L))], Ом"),
                QStringLiteral("Label3"), QStringLiteral("Label5"), QStringLiteral("PanelRaschet"),
                {QStringLiteral("L >> D "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                 QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                42, QStringLiteral("Вертикальный заземлитель в насыпном грунте 1."), false},
               parent)
{
    setObjectName(QStringLiteral("VertNasF"));
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    btnPotencial->hide();
    setInapplicableAdvice(
        QStringLiteral("Проверьте удельные сопротивления грунтов, длину заземлителя и радиус выемки котлована."));
    fill_ = new FillSoil(this, pFrame, nasWords());
    // Shortcuts to widgets that FillSoil has made. Compute, the report and the scheme use pFrame1
    // without a null test.
    pFrame1 = fill_->pFrame1;
    PageControl1 = fill_->PageControl1;
    TabSheet3 = fill_->TabSheet3;
    TabSheet4 = fill_->TabSheet4;
    // The advice follows either soil, so a value change of either refills the list.
    fill_->onValueChanged = [this](TFrameP*, bool coefficient) {
        // Value changes that come while the form is being activated are ignored.
        if (activating()) return;
        // A changed correction coefficient matters to the advice only with KorGrunt equal to 1,
        // while a changed resistivity refills the list whatever KorGrunt is. With list mode 0
        // neither does.
        const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
        if (frmSech1->GetListMode() != 0 && (!coefficient || design)) frmSech1->FillConstructions();
    };
    fill_->declare();

    // The new widgets get the parent of EditDlina, so they sit in the same box and Qt deletes them
    // with it.
    QWidget* box = EditDlina->parentWidget();
    lblRadius = new QLabel(QStringLiteral("r - радиус выемки котлована, м:"), box);
    lblRadius->setObjectName(QStringLiteral("lblRadius"));
    EditRadius = new QLineEdit(QStringLiteral("1,5"), box);
    EditRadius->setObjectName(QStringLiteral("EditRadius"));
    EditRadius->setMaximumWidth(90);
    EditRadius->setMinimumWidth(60);
    EditDlina->setMinimumWidth(60);
    EditRadius->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(EditRadius);
    BindFloatExitCheck(EditRadius);
    // The three buttons differ in their step: from 1,5 one step up gives 2,5, then 1,6, then 1,51.
    SpinButton1 = MakeSpin(box, QStringLiteral("SpinButton1"), EditRadius, 1);
    SpinButton2 = MakeSpin(box, QStringLiteral("SpinButton2"), EditRadius, 0.1);
    SpinButton3 = MakeSpin(box, QStringLiteral("SpinButton3"), EditRadius, 0.01);
    addInputRow(lblRadius, EditRadius, SpinButton1, SpinButton2, SpinButton3);
    chkFormaEllipse = new QCheckBox(QStringLiteral("Котлован в форме полуэллипса"), box);
    chkFormaEllipse->setObjectName(QStringLiteral("chkFormaEllipse"));
    chkFormaEllipse->setChecked(true);
    // rowCount() is read after the radius row was added, so the box lands in a new row under it.
    // It spans five columns: the label, the edit and the three spin buttons.
    inputs_->addWidget(chkFormaEllipse, inputs_->rowCount(), 0, 1, 5);
    bindInput(EditRadius);
    addRequiredField(EditRadius);

    fill_->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditRadius, Check::PositiveFloat, QStringLiteral("радиуса выемки котлована"));
    fill_->addRangeChecks();
    // The diameter is passed as a function, not a number, because it changes with the chosen
    // construction and must be read when the check runs. FitCompute repeats the same condition on
    // its own values, so the two should be kept alike.
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."));

    fill_->addStored();
    addStoredSection(frmSech1, QStringLiteral("Размер стержня, м:"), QStringLiteral("N"), QStringLiteral("Construct1"));
    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина заземлителя, м:"));
    // The key A is used again for the radius in the history list below; a renamed key has to
    // change in both places.
    addStoredEdit(EditRadius, QStringLiteral("A"), QStringLiteral("Радиус выемки котлована, м:"));
    bindInput(EditDlina);
    setStepOnActivation(true);
    // A flat list of pairs, heading then key, so entries must be added or removed in twos. The
    // heading of the correction coefficient occurs twice, and its key tells the main soil (KP)
    // from the fill (T).
    setHistoryList({QStringLiteral("Тип основного грунта:"), QStringLiteral("Grunt"),
                    QStringLiteral("Удельное сопротивление основного грунта, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Тип насыпного грунта:"), QStringLiteral("Construct"),
                    QStringLiteral("Удельное сопротивление насыпного грунта, Ом м:"), QStringLiteral("D1"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("T"),
                    QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct1"),
                    QStringLiteral("Размер стержня, м:"), QStringLiteral("Razmer"),
                    QStringLiteral("Радиус выемки котлована, м:"), QStringLiteral("A"),
                    QStringLiteral("Длина заземлителя, м:"), QStringLiteral("L")});

    fill_->addFitParams();
    const QString up = QStringLiteral("начальное значение меньше конечного");
    // The parameter's name is also its key: FitSet compares it with lengthName() and radiusName().
    // Taking it from these functions keeps registration and lookup in step.
    addFitParam({lengthName(), QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("double"),
                 QStringLiteral("5"), QStringLiteral("20"), up, 2, QStringLiteral("L, м"),
                 QStringLiteral("L, м - длина заземлителя, м")},
                EditDlina);
    addFitParam({radiusName(), QStringLiteral("0,5"), QStringLiteral("5"), QStringLiteral("0,1"), QStringLiteral("double"),
                 QStringLiteral("0,25"), QStringLiteral("10"), up, 2, QStringLiteral("r, м"),
                 QStringLiteral("r, м - радиус выемки котлована, м")},
                EditRadius);
    addFitRangeField(EditDlina, 2, lengthName());
    addFitRangeField(EditRadius, 2, radiusName());

    addSibling(QStringLiteral("popUVertNapF"), QStringLiteral("Вертикальный заземлитель у поверхности земли с наполнителем..."),
               QStringLiteral("TUVertNapF"));
    addSibling(QStringLiteral("popUGlubNapF"),
               QStringLiteral("Глубинный заземлитель у поверхности многослойного грунта с наполнителем..."),
               QStringLiteral("TUGlubNapF"));
    for (const char* name : {"popUVertNapF", "popUGlubNapF"})
        if (auto* item = ButtonFrame1->PopupMenuScore->findChild<QAction*>(QLatin1String(name))) {
            // findChild gives null when the menu holds no action of that name, and the item is
            // then skipped.
            item->setToolTip(Rd399);
            item->setStatusTip(Rd399);
        }
    resize(861, 464);
}

// Makes no checks itself and relies on those registered in the constructor: ComputeR divides by
// the length and the diameter and takes the logarithm of the radius. For ρ = 100, ρн = 20, L = 5,
// D = 0,05 and r = 1,5 the logarithms are about 5,99 and 3,84, and R is 8,7.
bool TVertNasF::Compute()
{
    // ComputeR must have somewhere to put the corrected resistivities; they are dropped here, as
    // the calculation line takes them from the EditRo fields.
    double ro = 0, ron = 0;
    const double r = vertnas::ComputeR(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), pFrame1->GetRo0(),
                                       FieldNumber(pFrame1->EditPKV), FieldNumber(EditDlina), diameter(), FieldNumber(EditRadius), ro, ron);
    // Must come before ShowCalculationLine, which reads the result back from EditVS1.
    EditVS1->setText(num::general(r));
    ShowCalculationLine(diameter());
    return true;
}

void TVertNasF::ShowCalculationLine(double d)
{
    EditRaschet->setText(vertnas::CalculationLine(pFrame->EditRo->text(), pFrame1->EditRo->text(), EditDlina->text(),
                                                  EditRadius->text(), d, EditVS1->text()));
}

void TVertNasF::SyncInstallationRo()
{
    // isVisibleTo asks whether the frame would show if the form did, so a form not yet on screen
    // does not count as a hidden frame.
    fill_->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

void TVertNasF::ButtonFrame1btnGruntClick()
{
    // Done before the inherited handler, so that the soil on the shown tab is already located when
    // it runs.
    fill_->locateShownSoil();
    TRodForm::ButtonFrame1btnGruntClick();
}

void TVertNasF::ApplySectionAdvice() { fill_->applySectionAdvice(frmSech1); }

bool TVertNasF::PopupMenu1Popup()
{
    // The fill soil's fields are the ones tied to the all-constructions mode here.
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, pFrame1->EditRo0, pFrame1->EditPKV, nullptr, nullptr,
                                 frmSech1->btnAllMat->isChecked(), true);
}

// --- fitting -------------------------------------------------------------------------------

void TVertNasF::FitStart()
{
    // A snapshot of the inputs: from here the trial values live in these members and the widgets
    // stay untouched until writeBackInputs. FitSet has no branch for the diameter.
    fitSoil_ = fill_->values();
    fitD_ = diameter();
    fitL_ = FieldNumber(EditDlina);
    fitR_ = FieldNumber(EditRadius);
}

void TVertNasF::FitSet(const QString& name, double value)
{
    // setValue reports whether the name was one of the soil parameters. A name that matches
    // neither these nor the length or radius changes nothing.
    if (fill_->setValue(fitSoil_, name, value)) return;
    if (name == lengthName()) fitL_ = value;
    else if (name == radiusName()) fitR_ = value;
}

FitStep TVertNasF::FitCompute()
{
    // Trial values bypass the form's checks, so L > D is tested again for each combination. Equal
    // values are refused too, and the negated form also catches NaN.
    if (!(fitL_ > fitD_)) return FitStep::violated();
    // The corrected resistivities are stored in fitSoil_ along with the result, so writeBack
    // receives those of the last computed combination.
    const double r = vertnas::ComputeR(fitSoil_.ro0, fitSoil_.k, fitSoil_.ro0n, fitSoil_.kn, fitL_, fitD_, fitR_,
                                       fitSoil_.ro, fitSoil_.ron);
    return FitStep::result(r);
}

void TVertNasF::writeBackInputs()
{
    fill_->writeBack(fitSoil_);
    EditDlina->setText(num::general(fitL_));
    EditRadius->setText(num::general(fitR_));
}

// --- reports and formula pictures -----------------------------------------------------------

void TVertNasF::DrawFormulaR(draw::Bitmap& bm)
{
    // The font has to be set first, since drawFormula measures the text height to size the bitmap.
    SetFormulaFont(bm);
    drawFormula(bm, nullptr, QStringLiteral(" ], Ом,"));
}

// Writes the formula in letters and then in numbers, either as typed text or as pictures. Nothing
// is recalculated: the numbers are the texts now in the fields, so a calculation must have filled
// them.
void TVertNasF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), ron = pFrame1->EditRo->text(), l = EditDlina->text(),
                  r = EditRadius->text(), result = EditVS1->text();
    // The index is a capital Н with pictures and a small one in typed text, to match how each
    // variant of the formula below writes it.
    fill_->writeSoilParagraph(word, pictures ? QStringLiteral("Н") : QStringLiteral("н"));
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в котловане радиусом r = ") + r
                     + QStringLiteral(" м с насыпным грунтом.\r"),
                 word);
    // This call both writes the construction paragraph and returns the diameter, so its place
    // fixes where the paragraph stands in the report.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        auto rho = [&word](bool fill) {
            WordTypeSymbol(QStringLiteral("r"), word);
            if (fill) WordTypeSubscript(QStringLiteral("н"), word);
        };
        // "((a2+b2)1/2" with the powers raised.
        auto root = [&word](const QString& a, const QString& b) {
            // Opens two brackets and closes one. The caller closes the other after +L or -L, so
            // root followed by "+L)/" gives ((L²+r²)^1/2+L)/.
            WordTypeText(QStringLiteral("((") + a, word);
            WordTypeSuperscript(QStringLiteral("2"), word);
            WordTypeText(u'+' + b, word);
            WordTypeSuperscript(QStringLiteral("2"), word);
            WordTypeText(QStringLiteral(")"), word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
        };
        WordTypeText(QStringLiteral("R = 1 / (2*П*L) * ["), word);
        rho(true);
        WordTypeText(QStringLiteral("*Ln(4*L/D) + 0,5*("), word);
        rho(false);
        WordTypeText(QStringLiteral("-"), word);
        rho(true);
        WordTypeText(QStringLiteral(")*Ln("), word);
        root(QStringLiteral("L"), QStringLiteral("r"));
        WordTypeText(QStringLiteral("+L)/"), word);
        root(QStringLiteral("L"), QStringLiteral("r"));
        WordTypeText(QStringLiteral("-L))], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = 1 / (2*") + num::pi(result) + QStringLiteral("*") + l + QStringLiteral(") * [") + ron + QStringLiteral("*Ln(4*") + l
                         + u'/' + d + QStringLiteral(") + 0,5*(") + ro + u'-' + ron + QStringLiteral(")*Ln("),
                     word);
        root(l, r);
        WordTypeText(u'+' + l + u')' + u'/', word);
        root(l, r);
        WordTypeText(u'-' + l + QStringLiteral("))] = ") + result + QStringLiteral(" Ом.\r"), word);
    } else {
        int counter = 0;
        // One bitmap serves both formulas. drawFormula resets it, so the first picture must be
        // inserted before the second is drawn.
        draw::Bitmap bm = NewFormulaBitmap();
        drawFormula(bm, nullptr, QStringLiteral(" ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        const FormulaTexts numbers{l, d, ro, ron, r, result};
        drawFormula(bm, &numbers, QString());
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring begun for the formula, so that text written after it starts at the left
    // again.
    word.alignLeft();
}

// --- scheme ------------------------------------------------------------------------------------

draw::Bitmap TVertNasF::DrawScheme(int scale)
{
    const double l = FieldNumber(EditDlina), radius = FieldNumber(EditRadius);
    const double dla = kitdata::paramValue(QStringLiteral("Graphic_dLa_Def")).toDouble();
    const int lp = draw::MetersToPixels(scale, l), q = draw::MetersToPixels(scale, dla);
    // A narrow pit is drawn at least GraphicDiamNapMin pixels wide; the dimension line still
    // states the true 2r.
    const int f = std::max(draw::MetersToPixels(scale, 2 * radius), kitdata::paramInt(QStringLiteral("GraphicDiamNapMin")));
    const int h = f / 2, depth = lp + q;
    // A pit whose half-width reaches its depth has no room for straight walls above a round
    // bottom, so it becomes a half-ellipse even with the box unchecked.
    const bool ellipse = h >= depth || chkFormaEllipse->isChecked();
    // Wide pits keep 60 pixels on either side: f = 100 gives width 220 with the axis at 110. Up to
    // 80 pixels the sheet stays 200 wide with the axis at 100.
    int width = f <= 80 ? 200 : f + 120;
    int a = f <= 80 ? 100 : h + 60;

    draw::Bitmap bm(width, depth + 95);
    draw::SetSchemeFont(bm);
    bm.canvas.brushColor = draw::clWindow();
    const QString fillLabel = draw::resistivityLabel(FillSoil::schemeLabel(pFrame1));
    // The label is rendered and turned now because the choice of its place needs its turned size.
    draw::Bitmap turned = draw::renderLabel(bm, fillLabel);
    draw::RotateBitmap90(turned);
    const int wv = turned.width(), hv = turned.height();
    const int tw = draw::textWidth(bm, fillLabel);
    enum class Place { Across, Upright, Outside };
    Place place = Place::Outside;
    // The label goes into the left half of the pit, h pixels wide, beside the rod: level if it
    // fits with room to spare, otherwise upright if the depth allows, otherwise outside.
    if (tw + 2 <= h - 10) place = Place::Across;
    else if (wv <= h - 10 && (ellipse ? lp / 2 >= hv + 10 : lp >= hv + 20)) place = Place::Upright;
    int s = 0;
    // The upright label outside would meet the text of the lower depth dimension. With lp = 100, a
    // dimension text of 40 and a label of 45, 89 is less than 105, so the sheet grows by 20 and
    // the label moves 25 further left.
    if (place == Place::Outside && lp + 29 - draw::textWidth(bm, draw::mmText(dla)) < tw + 60) {
        width += 20;
        a += 10;
        s = 25;
        bm.setSize(width, bm.height());
    }

    // The soil, the pit filled with the fill soil, then the sky and the ground line over the
    // part of the outline above the ground. The pit is filled as it is drawn: a flood fill of
    // a huge pit would take memory in proportion to its area.
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame), 30);
    const QColor fillColour = draw::soilColor(pFrame1->ComboGrunt->currentText(), draw::clWindow());
    bm.canvas.penColor = Qt::black;
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = fillColour;
    if (ellipse) {
        // The ellipse is centred on the ground line at row 30, so its lower half is the pit and
        // the upper half is covered later.
        draw::ellipse(bm, a - h, 30 - depth, a + h, 30 + depth + 1);
    } else {
        // A round bottom of radius h and walls down to its centre.
        const int centre = 30 + depth - h;
        draw::ellipse(bm, a - h, centre - h, a + h, 30 + depth + 1);
        // Covers the upper arc of the circle between the walls. It must follow the ellipse and
        // leave columns a - h and a + h - 1 to the wall lines.
        draw::fillRect(bm, a - h + 1, 31, a + h - 1, centre + 1, fillColour);
        draw::line(bm, a - h, 30, a - h, centre + 1);
        draw::line(bm, a + h - 1, 30, a + h - 1, centre + 1);
    }
    draw::DrawGroundSurface(bm, 30);
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = draw::clWindow();
    draw::DrawHorizontalDimension(bm, a - h, 30, a + h - 1, 30 + depth + 25, draw::mmText(2 * radius), true, true);

    const int labelX = a - f / 4;
    if (place == Place::Across) {
        const draw::Bitmap across = draw::renderLabel(bm, fillLabel);
        const int left = labelX - across.width() / 2;
        draw::copyRect(bm, left, 35, left + across.width(), 35 + across.height(), across, 0, 0, across.width(),
                       across.height());
    } else if (place == Place::Upright) {
        const int left = labelX - wv / 2;
        draw::copyRect(bm, left, 40, left + wv, 40 + hv, turned, 0, 0, wv, hv);
    } else {
        const int right = a - h - s - 11;
        draw::copyRect(bm, right - wv, 40, right, 40 + hv, turned, 0, 0, wv, hv);
        // A leader from the label outside: up along its right side, then across at row 40 into the
        // left half of the pit.
        draw::line(bm, right + 1, 40 + hv, right + 1, 40);
        draw::line(bm, right + 1, 40, labelX, 40);
    }

    draw::DrawVerticalElectrode(bm, a, 30, a + h + 25, scale, diameter(), 0, l);
    // The ends are q pixels apart, from the rod's lower end to the pit's bottom, which is the
    // distance dla written on it.
    draw::DrawVerticalDimension(bm, a, lp + 29, a - h - 10, depth + 29, draw::mmText(dla), true, true);
    return bm;
}

// Null when the lookup yields no object of this class, so callers have to test it.
TVertNasF* VertNasF() { return qobject_cast<TVertNasF*>(app::formByClass(QStringLiteral("TVertNasF"))); }

namespace electrodes {

void registerVertNasF()
{
    app::bindForm(QStringLiteral("TVertNasF"), [] { return new TVertNasF; });
    // DrawFormulaR is static, so the picture can be drawn without an instance of the form. The
    // integer argument is not used.
    app::bindDrawer(QStringLiteral("TVertNasF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVertNasF::DrawFormulaR(bm); });
}

}  // namespace electrodes
