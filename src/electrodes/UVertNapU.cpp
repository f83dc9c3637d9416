/*
 * Runs the form for a surface rod standing in a column of fill: it registers the inputs, computes
 * the resistance, fits it, and draws and reports the result. The natural soil is read from pFrame
 * and the fill from pFrame1, and uvertnap does the arithmetic for both the normal calculation and
 * the fitting. The calculation line is built from field texts, so it has to follow the calculation
 * whose result it shows.
 */
#include "UVertNapU.h"

#include "Canvas.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "UVertNapCalc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

const QString Rd399 =
    QStringLiteral("Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН. РД 153-39.4-039-99");

}  // namespace

TUVertNapF::TUVertNapF(QWidget* parent)
    : TNapRodForm({QStringLiteral("Вертикальный заземлитель у поверхности земли с наполнителем."),
                   QStringLiteral("UVertNap.bmp"), QStringLiteral("L - длина заземлителя, м:"),
                   QStringLiteral("Расчетная формула:   R = p/(2*П*L) * [Ln(4*L/Da) + pн/p*Ln(Da/D)], Ом"),
                   QStringLiteral("Label3"), QStringLiteral("Label5"), QStringLiteral("PanelRaschet"),
                   {QStringLiteral("L >> D"), QStringLiteral("Da > D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                    QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                   50, QStringLiteral("Вертикальный заземлитель у поверхности земли с наполнителем 1.")},
                  parent)
{
    setObjectName(QStringLiteral("UVertNapF"));
    // addInputRow returns the grid row it used, which lets the button join the fill diameter's row
    // without a fixed row number.
    const int row = addInputRow(lblDa, EditDa, SpinButton5, SpinButton6);
    inputs_->addWidget(btnParPrNap, row, 4);

    fill_->addChecks();
    addSectionChecks(frmSech1);
    // L and Da both end up inside logarithms, and L and Da are also divisors there or in the
    // factor before them, so zero or negative values cannot be calculated.
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    fill_->addRangeChecks();
    // These two compare fields with each other: L must exceed D, and Da must exceed D so that
    // ln(Da/D) stays positive. FitCompute repeats both rules for the fitted values, so a change
    // here has to be made there too.
    addLengthOverDiameterCheck();
    addFillOverRodCheck();

    // The keys L and B appear again in the history list below; B stands for the fill diameter
    // there as well, so rename a key in both places.
    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина заземлителя, м:"));
    bindInput(EditDlina);
    setStepOnActivation(true);
    addStoredEdit(EditDa, QStringLiteral("B"), QStringLiteral("Диаметр наполнителя, м:"));
    setHistoryList(fill_->historyPairs()
                   + QStringList{QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct1"),
                                 QStringLiteral("Размер заземлителя, м:"), QStringLiteral("Razmer"),
                                 QStringLiteral("Длина заземлителя, м:"), QStringLiteral("L"),
                                 QStringLiteral("Диаметр наполнителя, м:"), QStringLiteral("B")});

    addFitParam(lengthOffer(), EditDlina);
    addFitParam(fillDiameterOffer(), EditDa);
    addFitRangeField(EditDlina, 2, lengthName());
    addFitRangeField(EditDa, 2, fillDiameterName());

    addSibling(QStringLiteral("popVertNasF"), QStringLiteral("Вертикальный заземлитель в насыпном грунте..."),
               QStringLiteral("TVertNasF"));
    addSibling(QStringLiteral("popUGlubNapF"),
               QStringLiteral("Глубинный заземлитель у поверхности многослойного грунта с наполнителем..."),
               QStringLiteral("TUGlubNapF"));
    // The names must equal those given to addSibling above, since the actions are looked up by
    // object name; a name that is not found is skipped by the null test.
    const QList<QPair<QString, QString>> hints{
        {QStringLiteral("popVertNasF"),
         QStringLiteral("Руководство по проектированию, строительству и эксплуатации заземлений в установках проводной "
                        "связи и радиотрансляционных узлов")},
        {QStringLiteral("popUGlubNapF"), Rd399}};
    for (const auto& [name, hint] : hints)
        if (auto* item = ButtonFrame1->PopupMenuScore->findChild<QAction*>(name)) {
            item->setToolTip(hint);
            item->setStatusTip(hint);
        }
    resize(860, 465);
}

bool TUVertNapF::Compute()
{
    double ro = 0, ron = 0;
    // Text that does not parse becomes 0, and a zero length would divide by zero, so the
    // calculation depends on the input checks registered in the constructor. The locals ro and ron
    // only receive the rounded products; the calculation line reads the frames' EditRo texts
    // instead.
    const double r = uvertnap::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0),
                                        num::parseOr(EditDlina->text(), 0), diameter(), pFrame1->GetRo0(),
                                        num::parseOr(pFrame1->EditPKV->text(), 0), num::parseOr(EditDa->text(), 0), ro, ron);
    return showResult(r);
}

void TUVertNapF::ShowCalculationLine(double d)
{
    EditRaschet->setText(uvertnap::CalculationLine(pFrame->EditRo->text(), pFrame1->EditRo->text(), EditDlina->text(),
                                                   EditDa->text(), d, EditVS1->text()));
}

FitStep TUVertNapF::FitCompute()
{
    // Written as negated comparisons, the tests also turn away NaN, for which every comparison is
    // false. Equality is refused too: D 0,05 with Da 0,05 counts as violated.
    if (!(fitL_ > fitD_) || !(fitD_ < fitDa_)) return FitStep::violated();
    const double r = uvertnap::ComputeR(fitSoil_.ro0, fitSoil_.k, fitL_, fitD_, fitSoil_.ro0n, fitSoil_.kn, fitDa_,
                                        fitSoil_.ro, fitSoil_.ron);
    return FitStep::result(r);
}

namespace {

// The logs of the formula with letters.
void drawLetterLogs(draw::Bitmap& bm, int y, int& x)
{
    // x is a reference, so the caller carries on drawing from where this fraction leaves it.
    DrawFraction(bm, y, QStringLiteral("4*L"), QStringLiteral("Da"), x);
}

}  // namespace

void TUVertNapF::DrawFormulaR(draw::Bitmap& bm)
{
    drawLetterFormulaR(bm, QStringLiteral(" ], Ом,"), drawLetterLogs);
}

void TUVertNapF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), da = EditDa->text();
    writeSoilParagraph(word, pictures, false);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный у поверхности земли в наполнителе диаметром Dа = ") + da
                     + QStringLiteral(" м.\r"),
                 word);
    // The diameter is returned by the paragraph writer, so this call has to come before the
    // resistance section that prints it.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    // The section gets each expression twice, as text and as a drawing routine, first in letters
    // and then in numbers. The lambda refers to the local strings l and da, so it must not be kept
    // beyond this call.
    writeResistanceSection(
        word, pictures, QStringLiteral("Ln(4*L/Da)"), drawLetterLogs, QStringLiteral("Ln(4*") + l + u'/' + da + u')',
        [&](draw::Bitmap& bm, int y, int& x) { DrawFraction(bm, y, QStringLiteral("4*") + l, da, x); }, d);
}

draw::Bitmap TUVertNapF::DrawScheme(int scale)
{
    const double l = num::parseOr(EditDlina->text(), 0);
    const double overhang = kitdata::paramValue(QStringLiteral("Graphic_dLa_Def")).toDouble();
    const int w = fillWidth(scale);
    // The picture is at least 200 pixels wide with the rod's axis in the middle. The two cases
    // join without a jump: a fill of 80 pixels gives width 200 and axis 100, while 81 gives width
    // 201 and axis 100.
    const bool narrow = w < 81;
    const int axis = narrow ? 100 : w / 2 + 60;
    draw::Bitmap bm(narrow ? 200 : w + 120, draw::MetersToPixels(scale, l) + draw::MetersToPixels(scale, overhang) + 90);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame), 30);
    drawFillAndRod(bm, axis, w / 2, scale, 0, overhang);
    return bm;
}

TUVertNapF* UVertNapF() { return qobject_cast<TUVertNapF*>(app::formByClass(QStringLiteral("TUVertNapF"))); }

namespace electrodes {

void registerUVertNapF()
{
    // The form is bound under the same class name that UVertNapF() asks for. The drawer is bound
    // separately and needs no form, since DrawFormulaR is static; its integer argument is ignored.
    app::bindForm(QStringLiteral("TUVertNapF"), [] { return new TUVertNapF; });
    app::bindDrawer(QStringLiteral("TUVertNapF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUVertNapF::DrawFormulaR(bm); });
}

}  // namespace electrodes
