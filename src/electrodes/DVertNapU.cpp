/*
 * Runs the form for a vertical rod in a column of fill, from input rows and checks to calculation,
 * parameter fitting, report and scheme. The user enters L, To, dL and Da, and the text handlers
 * keep the derived T and La up to date. Compute works from the fields, whereas fitting works on
 * the fit members, which FitStart loads, FitSet changes and writeBackInputs returns to the fields.
 * Both routes end in dvertnap::ComputeR. The report and the calculation line are assembled from
 * the shown texts.
 */
#include "DVertNapU.h"

#include "Canvas.h"
#include "DVertNapCalc.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "SpinStep.h"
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

// dL against To as the check compares them: at 3 decimals.
bool overhangFits(double dl, double to) { return num::round(dl, 3) <= num::round(to, 3); }

// The grey of the shown values that follow the inputs.
void greyOut(QLineEdit* e)
{
    // Works on a copy of the palette and changes just its Base role, so the text colour stays as
    // it was.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(pal);
}

}  // namespace

TDVertNapF::TDVertNapF(QWidget* parent)
    : TNapRodForm({QStringLiteral("Вертикальный заземлитель в земле с наполнителем."), QStringLiteral("DVertNap.bmp"),
                   QStringLiteral("L - длина заземлителя, м:"),
                   QStringLiteral("Расчетная формула:   R = p/(2*П*L) * [Ln(2*La/Da) + 0,5*Ln((4*T+La)/(4*T-La)) + "
                                  "pн/p*Ln(Da/D)], Ом"),
                   QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                   {QStringLiteral("L >> D"), QStringLiteral("Tо >= 0,5 м "), QStringLiteral("Da > D"),
                    QStringLiteral("To >= dL"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                    QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("T = To+L/2"),
                    QStringLiteral("La = L+2*dL")},
                   49, QStringLiteral("Вертикальный заземлитель в земле с наполнителем 1.")},
                  parent)
{
    setObjectName(QStringLiteral("DVertNapF"));
    QWidget* box = EditDlina->parentWidget();
    const DepthRow depth = addDepthRowTo(this, QStringLiteral("Tо - расстояние от поверхности земли, м:"));
    addMinDepthRowsTo(this, depth, QStringLiteral("T - глубина заложения, м:"));
    greyOut(EditT);
    FillSoil::makeOverhangRows(*this, box, EditDlina, QStringLiteral("0,15"));
    greyOut(EditLa);
    addInputRow(Label8, Edit_dL, SpinButton2, SpinButton3);
    addInputRow(Label9, EditLa);
    const int rowDa = addInputRow(lblDa, EditDa, SpinButton5, SpinButton6);
    // The button shares the row of the fill diameter, hence the row number kept from addInputRow.
    inputs_->addWidget(btnParPrNap, rowDa, 4);

    // T and La follow before the automatic-mode step runs.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    // T depends on To as well as on L, so both fields lead to the same handler.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(Edit_dL, &QLineEdit::textChanged, this, [this] { Edit_dLChange(); });
    // Qt calls the slots of a signal in the order they were connected. This loop must therefore
    // stay below the three connections above, or the step would meet the previous T and La.
    for (QLineEdit* e : {EditDlina, EditGlub, Edit_dL}) bindInput(e);
    addRequiredField(EditGlub);
    addRequiredField(Edit_dL);
    setStepOnActivation(true);

    fill_->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::PositiveDepth, QStringLiteral("глубины заложения"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    addCheck(Edit_dL, Check::PositiveFloat, QStringLiteral("разности полудлин"));
    fill_->addRangeChecks();
    addLengthOverDiameterCheck();
    addMinDepthCheck(EditGlub);
    addFillOverRodCheck();
    // Keeps the top of the fill from rising above the ground. It also keeps the formula's 4T − La
    // positive, since that equals 4To + L − 2dL. With To = 0.7, a dL of 0.7004 still passes
    // because it rounds to 0.7, while 0.701 is refused.
    addCondition([this](const FormValues& v) {
        return refuseUnless(overhangFits(v(Edit_dL), v(EditGlub)), QStringLiteral("Ошибка. Разность полудлин наполнителя и заземлителя не должна быть больше "
                                      "расстояния от поверхности земли до верхнего края заземлителя."));
    });

    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина заземлителя, м:"));
    addStoredEdit(EditGlub, QStringLiteral("S"), QStringLiteral("Глубина заложения, м:"));
    // dL has its own setter because La must follow it. Qt sends no textChanged when the restored
    // text equals the present one, so the handler is called explicitly.
    addStored(QStringLiteral("A"), QStringLiteral("Разность полудлин, м:"), [this] { return QVariant(Edit_dL->text()); },
              [this](const QString& t) {
                  Edit_dL->setText(t);
                  Edit_dLChange();
              });
    addStoredEdit(EditDa, QStringLiteral("B"), QStringLiteral("Диаметр наполнителя, м:"));
    setHistoryList(fill_->overhangHistoryPairs());

    addFitParam(lengthOffer(), EditDlina);
    // The name from halfLengthsName() is what FitSet and the range field below identify dL by, so
    // all of them have to use the same function.
    addFitParam({halfLengthsName(), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("0,05"),
                 QStringLiteral("double"), QStringLiteral("0"), QString(),
                 QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("dL, м"),
                 QStringLiteral("dL, м - разность полудлин, м")},
                Edit_dL);
    addFitParam(fillDiameterOffer(), EditDa);
    addFitRangeField(EditDlina, 2, lengthName());
    addFitRangeField(Edit_dL, 2, halfLengthsName());
    addFitRangeField(EditDa, 2, fillDiameterName());

    addSibling(QStringLiteral("popDGlubNapF"), QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 1..."),
               QStringLiteral("TDGlubNapF"));
    addSibling(QStringLiteral("popDGlubNapF1"),
               QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 2..."),
               QStringLiteral("TDGlubNapF1"));
    // The actions are looked up by the names passed to addSibling, so this loop has to follow
    // those calls. A name that isn't found gives null and is skipped.
    for (const char* name : {"popDGlubNapF", "popDGlubNapF1"})
        if (auto* item = ButtonFrame1->PopupMenuScore->findChild<QAction*>(QString::fromLatin1(name))) {
            item->setToolTip(Rd399);
            item->setStatusTip(Rd399);
        }
    resize(862, 561);
}

// Serves changes of both L and To. It refreshes T first and then La, which depends on L too.
void TDVertNapF::EditDlinaChange()
{
    showDepthT(EditGlub, EditT);
    Edit_dLChange();
}

void TDVertNapF::Edit_dLChange() { FillSoil::showFillLength(EditDlina, Edit_dL, EditLa); }

void TDVertNapF::SpinButtonTDownClick(TSpinButton* sender, double step) { stepDepthDown(EditGlub, sender, step); }

bool TDVertNapF::Compute()
{
    const double l = num::parseOr(EditDlina->text(), 0);
    const double t = num::parseOr(EditGlub->text(), 0) + l / 2;
    // La as the form shows it.
    const double la = num::parseOr(EditLa->text(), l + 2 * num::parseOr(Edit_dL->text(), 0));
    double ro = 0, ron = 0;
    const double r = dvertnap::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), l, diameter(), t,
                                        pFrame1->GetRo0(), num::parseOr(pFrame1->EditPKV->text(), 0), la,
                                        num::parseOr(EditDa->text(), 0), ro, ron);
    return showResult(r);
}

// Reads R back from EditVS1, so the result has to be shown before this is called. The diameter
// arrives as a number because the line uses the design diameter, not a field of its own.
void TDVertNapF::ShowCalculationLine(double d)
{
    EditRaschet->setText(dvertnap::CalculationLine(pFrame->EditRo->text(), pFrame1->EditRo->text(), EditDlina->text(),
                                                   EditT->text(), EditLa->text(), EditDa->text(), d, EditVS1->text()));
}

// The base runs first because fitL_ is used here but not set here. T starts unrounded; FitSet
// rounds it once a new length is tried.
void TDVertNapF::FitStart()
{
    TNapRodForm::FitStart();
    fitTo_ = num::parseOr(EditGlub->text(), 0);
    fitDL_ = num::parseOr(Edit_dL->text(), 0);
    fitT_ = fitTo_ + fitL_ / 2;
    fitLa_ = fitL_ + 2 * fitDL_;
}

// The base call comes first so that fitL_ already holds the new length when T and La are derived
// from it. To stays fixed while the length varies, so the middle of the rod moves: L = 3 with To =
// 0.712 gives 2.212, rounded to 2.21.
void TDVertNapF::FitSet(const QString& name, double value)
{
    TNapRodForm::FitSet(name, value);
    if (name == lengthName()) {
        fitT_ = num::round(fitL_ / 2 + fitTo_, 2);
        fitLa_ = fitL_ + 2 * fitDL_;
    } else if (name == halfLengthsName()) {
        fitDL_ = value;
        fitLa_ = fitL_ + 2 * fitDL_;
    }
}

FitStep TDVertNapF::FitCompute()
{
    // Repeats the form's limits for each trial, since trial values never pass through the fields.
    // The comparisons are written as negations, so a NaN in the first three counts as a violation
    // too.
    if (!(fitL_ > fitD_) || !(fitTo_ >= MinDepth) || !(fitD_ < fitDa_) || !overhangFits(fitDL_, fitTo_))
        return FitStep::violated();
    // ρ and ρн are stored in fitSoil_, which writeBackInputs later passes to fill_.
    const double r = dvertnap::ComputeR(fitSoil_.ro0, fitSoil_.k, fitL_, fitD_, fitT_, fitSoil_.ro0n, fitSoil_.kn, fitLa_,
                                        fitDa_, fitSoil_.ro, fitSoil_.ron);
    return FitStep::result(r);
}

// T is written after L and To because changing those can trigger EditDlinaChange, which puts its
// own T in the field. La isn't copied from fitLa_ but derived again from the L and dL just
// written, hence the closing call to Edit_dLChange.
void TDVertNapF::writeBackInputs()
{
    fill_->writeBack(fitSoil_);
    EditDlina->setText(num::general(fitL_));
    EditGlub->setText(num::general(fitTo_));
    EditT->setText(num::general(fitT_));
    Edit_dL->setText(num::general(fitDL_));
    Edit_dLChange();
    EditDa->setText(num::general(fitDa_));
}

std::vector<FitHost::SweepColumn> TDVertNapF::SweepColumns(const QString& name)
{
    // A sweep of the length lists the depth of the top beside it.
    if (name != lengthName()) return {};
    // The lambdas read fitTo_ when they are called, not now, so the form must outlive the returned
    // columns.
    return {{QStringLiteral("To, м"), QStringLiteral("Tо, м - расстояние от поверхности земли до заземлителя, м"),
             [this] { return num::general(fitTo_); }, EditGlub, [this] { return fitTo_; }}};
}

namespace {

// The logs of the formula with letters.
void drawLetterLogs(draw::Bitmap& bm, int y, int& x)
{
    // No "Ln" is drawn before the first fraction, so the caller has to supply it. x is the running
    // position handed from one call to the next.
    DrawFraction(bm, y, QStringLiteral("2*La"), QStringLiteral("Da"), x);
    DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*T+La"), QStringLiteral("4*T-La"), x);
}

}  // namespace

void TDVertNapF::DrawFormulaR(draw::Bitmap& bm)
{
    drawLetterFormulaR(bm, QStringLiteral(" ], Ом;"), drawLetterLogs);
}

// Writes the soil, the device, the two depths and then the resistance, using the texts on the form
// so that the report agrees with the screen.
void TDVertNapF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), to = EditGlub->text(), t = EditT->text(), la = EditLa->text(),
                  da = EditDa->text();
    writeSoilParagraph(word, pictures, true);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в наполнителе длиной La = ") + la
                     + QStringLiteral(" м и диаметром Dа = ") + da + QStringLiteral(" м.\r"),
                 word);
    // This call both writes the rod's construction and returns the design diameter, which the
    // resistance section at the end needs.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя: То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    // Shows how T was obtained: L = 3 and To = 0,7 read as "3/2 + 0,7 = 2,2".
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + l + QStringLiteral("/2 + ") + to
                     + QStringLiteral(" = ") + t + QStringLiteral(" м.\r"),
                 word);
    // The logarithms are passed in four forms: letters as text and as a drawing, then numbers as
    // text and as a drawing. A change to the formula must reach all four.
    writeResistanceSection(
        word, pictures, QStringLiteral("Ln(2*La/Da) + 0,5*Ln((4*T+La)/(4*T-La))"), drawLetterLogs,
        QStringLiteral("Ln(2*") + la + u'/' + da + QStringLiteral(") + 0,5*Ln((4*") + t + u'+' + la
            + QStringLiteral(")/(4*") + t + u'-' + la + QStringLiteral("))"),
        [&](draw::Bitmap& bm, int y, int& x) {
            DrawFraction(bm, y, QStringLiteral("2*") + la, da, x);
            DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
            DrawFraction(bm, y, QStringLiteral("4*") + t + u'+' + la, QStringLiteral("4*") + t + u'-' + la, x);
        },
        d);
}

draw::Bitmap TDVertNapF::DrawScheme(int scale)
{
    const double l = num::parseOr(EditDlina->text(), 0), to = num::parseOr(EditGlub->text(), 0),
                 dl = num::parseOr(Edit_dL->text(), 0), t = num::parseOr(EditT->text(), 0);
    const int w = fillWidth(scale);
    // Below 61 pixels the bitmap keeps a fixed width of 200 with the axis at 100. From there on it
    // grows with the fill, and the two cases meet smoothly: w = 61 gives a width of 201 and an
    // axis still at 100.
    const bool narrow = w < 61;
    const int axis = narrow ? 100 : w / 2 + 70;
    // The fill ends To + L + dL below the surface. Of the extra 90 pixels, 30 lie above the ground
    // line and about 60 remain under the fill.
    draw::Bitmap bm(narrow ? 200 : w + 140, draw::MetersToPixels(scale, to) + draw::MetersToPixels(scale, l)
                                                + draw::MetersToPixels(scale, dl) + 90);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), FillSoil::schemeLabel(pFrame), 30);
    // T is measured from the ground line at 30, so the same 30 is added to its lower end. The
    // dimension stands 35 pixels to the left of the fill's edge.
    draw::DrawVerticalDimension(bm, axis, 30, axis - w / 2 - 35, draw::MetersToPixels(scale, t) + 30, draw::mmText(t),
                                true, true);
    drawFillAndRod(bm, axis, w / 2, scale, to, dl);
    return bm;
}

// Yields null if the form found isn't a TDVertNapF, so callers must check the result.
TDVertNapF* DVertNapF() { return qobject_cast<TDVertNapF*>(app::formByClass(QStringLiteral("TDVertNapF"))); }

namespace electrodes {

void registerDVertNapF()
{
    app::bindForm(QStringLiteral("TDVertNapF"), [] { return new TDVertNapF; });
    // The index is ignored because this form has a single formula to draw.
    app::bindDrawer(QStringLiteral("TDVertNapF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDVertNapF::DrawFormulaR(bm); });
}

}  // namespace electrodes
