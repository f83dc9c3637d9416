/*
 * Turns the fields for one buried vertical rod into R through dvert::ComputeR and presents it as a
 * text line, a scheme and a report. The user enters To, the depth of the top; T = To + L/2 is
 * derived, shown in EditT and used by the formula, so it must be current before R or its texts are
 * produced. Fitting works on copies: FitStart loads fitTo_ and fitT_, FitSet and FitCompute try
 * values, and writeBackInputs returns them to the fields. The free functions that draw and type
 * the formula hold no form state, so other rods can use them.
 */
#include "DVertUn.h"

#include "Canvas.h"
#include "DVertCalc.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// R = ρ/(2·П·L)·[ Ln(2·L/D) + 0,5·Ln((4·T+L)/(4·T−L)) ] with the given texts.
void drawBuriedRodR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                    const QString& l, const QString& d, const QString& t, const QString& tail)
{
    // The pieces share the pen position x and the line y, so they must be drawn in reading order.
    // The square bracket opened here is closed by the tail, which therefore has to begin with "
    // ]".
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + l, d, x);
    DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + t + QStringLiteral("+") + l, QStringLiteral("4*") + t + QStringLiteral("-") + l, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace

void DrawBuriedRodFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& tail)
{
    drawBuriedRodR(bm, ro, roMarks, QStringLiteral("2*П*L"), QStringLiteral("L"), QStringLiteral("D"), QStringLiteral("T"),
                   tail);
}

// The values arrive as ready texts and R is not recalculated, so r must belong to the same ro, l,
// d and t. Here t is the depth of the rod's middle: L = 3 and To = 0,5 give T = 2 and a second
// logarithm of 11/5. With D = 0,05 and ρ = 100 the formula yields about 27,5 Ом.
void WriteBuriedRodR(ReportWriter& word, bool pictures, int& counter, const QString& roSymbol,
                     const FormulaMarks& roMarks, const QString& roIndex, const QString& ro, const QString& l,
                     const QString& d, const QString& t, const QString& r)
{
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        if (!roIndex.isEmpty()) WordTypeSubscript(roIndex, word);
        WordTypeText(QStringLiteral(" / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L)/(4*T-L))], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + l
                         + QStringLiteral("/") + d + QStringLiteral(") + 0,5*Ln((4*") + t + QStringLiteral("+") + l
                         + QStringLiteral(")/(4*") + t + QStringLiteral("-") + l + QStringLiteral("))] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawBuriedRodFormula(bm, roSymbol, roMarks, QStringLiteral(" ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The marks are empty because ρ is a plain number in this line.
        drawBuriedRodR(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l, d, t, QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

TDVertFm::TDVertFm(QWidget* parent)
    : TBuriedRodForm({QStringLiteral("Вертикальный заземлитель в земле."), QStringLiteral("vert.bmp"),
                QStringLiteral("L - длина стержня, м:"),
                QStringLiteral("Расчетная формула:   R = p / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L) / (4*T-L))], Ом"),
                QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                {QStringLiteral("L >> D "), QStringLiteral("Tо >= 0,5 м "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                 QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                4, QStringLiteral("Вертикальный заземлитель в земле 1.")},
               parent)
{
    setObjectName(QStringLiteral("DVertFm"));
    Panel2->setObjectName(QStringLiteral("Panel3"));
    // The depth row comes first because the minimum-depth rows are attached to the DepthRow it
    // returns.
    const DepthRow depth = addDepthRowTo(this, QStringLiteral("Tо - расстояние от поверхности земли, м:"));
    addMinDepthRowsTo(this, depth, QStringLiteral("T - глубина заложения, м:"));

    // T follows L and To before the automatic-mode step runs.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    // Must stay after the two connections: Qt calls the slots of a signal in the order they were
    // connected, so whatever this call adds to the same signals finds T already updated.
    finishBuriedRod(QStringLiteral("глубины заложения"), QStringLiteral("Значение глубины заложения должно быть больше 0."),
                    true, QStringLiteral("TDVertFm"));
}

void TDVertFm::EditDlinaChange()
{
    showDepthT(EditGlub, EditT);
}

void TDVertFm::SpinButtonTDownClick(TSpinButton* sender, double step) { stepDepthDown(EditGlub, sender, step); }

double TDVertFm::rodR(double ro0, double k, double l, double d, double t, double& ro) const
{
    return dvert::ComputeR(ro0, k, l, d, t, ro);
}

// T is read from EditT, not worked out again, so the line shows the T on screen. D comes in as a
// number.
void TDVertFm::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        dvert::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), d, EditT->text(), EditVS1->text()));
}

// The base class runs first because fitL_ is needed for T. Text that is not a number counts as To
// = 0.
void TDVertFm::FitStart()
{
    TRodForm::FitStart();
    fitTo_ = num::parseOr(EditGlub->text(), 0);
    fitT_ = fitL_ / 2 + fitTo_;
}

// Only a new length moves T, and the name must match this text exactly. The base call goes first
// so that fitL_ is already the new one: L = 3,125 with To = 0,5 gives 2,0625, kept as 2,06.
void TDVertFm::FitSet(const QString& name, double value)
{
    TRodForm::FitSet(name, value);
    if (name == QStringLiteral("Длина стержня, м")) fitT_ = num::round(fitL_ / 2 + fitTo_, 2);
}

// To equal to MinDepth passes, while L equal to D does not. The negated comparisons also turn a
// NaN into a violated step, which plain "less than" tests would let through.
FitStep TDVertFm::FitCompute()
{
    if (!(fitL_ > fitD_) || !(fitTo_ >= MinDepth)) return FitStep::violated();
    return FitStep::result(dvert::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitRo_));
}

// T is written last on purpose: a changed To fires textChanged, and EditDlinaChange then refreshes
// EditT, which would otherwise replace the fitted T.
void TDVertFm::writeBackInputs()
{
    TRodForm::writeBackInputs();
    EditGlub->setText(num::general(fitTo_));
    EditT->setText(num::general(fitT_));
}

void TDVertFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawBuriedRodFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral(" ], Ом,"));
}

void TDVertFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), to = EditGlub->text(), t = EditT->text(),
                  r = EditVS1->text();
    const double d = writeRodParagraphs(word, advance);
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя: То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = То+L/2 = ") + to + QStringLiteral("+") + l
                     + QStringLiteral("/2 = ") + t + QStringLiteral(" м.\r"),
                 word);
    // This call is counted in ReportSteps, which is 6 here; change the two together.
    advance();
    int counter = 0;
    WriteBuriedRodR(word, pictures, counter, QStringLiteral("r"), rhoMarks(), QString(), ro, l, num::general(d), t, r);
}

draw::Bitmap TDVertFm::DrawScheme(int scale)
{
    // drawBuriedRod gets only the depth of the top and the length, so the dimension of T is added
    // to its finished picture.
    const double t = num::parseOr(EditT->text(), 0);
    draw::Bitmap bm = drawBuriedRod(scale, num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0));
    draw::DrawVerticalDimension(bm, 80, 30, 50, draw::MetersToPixels(scale, t) + 30, draw::mmText(t), true, true);
    return bm;
}

bool TDVertFm::FillPotentials(TKartaFrm& karta)
{
    return fillBuriedRodPotentials(karta, QStringLiteral("То - расстояние от поверхности земли, м:"), EditGlub->text());
}

// Gives null when the registered form is of another type or there is none.
TDVertFm* DVertFm() { return qobject_cast<TDVertFm*>(app::formByClass(QStringLiteral("TDVertFm"))); }

namespace electrodes {

// The class name here must equal the one DVertFm looks up. The drawer needs no form object, since
// DrawFormulaR is static, and it ignores the integer argument.
void registerDVertFm()
{
    app::bindForm(QStringLiteral("TDVertFm"), [] { return new TDVertFm; });
    app::bindDrawer(QStringLiteral("TDVertFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDVertFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
