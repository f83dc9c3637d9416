/*
 * Calculates and presents the resistance of one vertical rod from the depth T of its top, using
 * dvert1::ComputeR for both the form and the fitting. The entered depth is T itself, so there is
 * no derived field to keep current, and fitting a new length leaves fitT_ alone. FitStart copies T
 * from the field, FitCompute tests and calculates, and writeBackInputs returns it. The formula is
 * built in one helper that takes its texts as arguments, which lets the same layout serve the
 * symbols and the numbers; the report picks either typed text or two such pictures.
 */
#include "DVertUn1.h"

#include "Canvas.h"
#include "DVert1Calc.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "InputChecks.h"
#include "KartaFrm.h"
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

// Positions count from 1: in "2*П*L2" the raised 2 is the sixth character, hence superAt(6).
FormulaMarks superAt(int position)
{
    FormulaMarks m;
    formula::mark(m, position, QStringLiteral("Super"));
    return m;
}

// A superscript "2" right after the text before it (no blank, unlike WordTypeSuperscript).
void typeSquare(ReportWriter& word)
{
    // Collapsing to the end puts the insertion point behind the 2, so the rest of the formula
    // follows it.
    word.setFontSize(10);
    word.setSuperscript(true);
    word.insertText(QStringLiteral("2"));
    word.collapseToEnd();
}

// R = ρ/(2·П·L²)·[ L·Ln(4·L/D) + (L+T)·Ln((L+T)/(L+2·T)) + T·Ln(2·T/(L+2·T)) − 0,307·L ] with the given texts.
void drawTopRodR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                 const FormulaMarks& underMarks, const QString& l, const QString& d, const QString& t, const QString& tail)
{
    // The pieces are drawn in reading order because each one starts where x stands. The closing
    // bracket is drawn here, so the tail must not bring its own, unlike the tail of the buried
    // rod's formula in DVertUn.cpp.
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, underMarks, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ ") + l + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + l, d, x);
    DrawCenteredText(bm, y, QStringLiteral(" + (") + l + QStringLiteral("+") + t + QStringLiteral(")*Ln"), x);
    DrawFraction(bm, y, l + QStringLiteral("+") + t, l + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" + ") + t + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + t, l + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" - 0,307*") + l + QStringLiteral(" ]"), x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace

void DrawTopRodFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& tail)
{
    drawTopRodR(bm, ro, roMarks, QStringLiteral("2*П*L2"), superAt(6), QStringLiteral("L"), QStringLiteral("D"),
                QStringLiteral("T"), tail);
}

// The texts are printed as given, so r must be the result for the same values. For T above 0 both
// later logarithms are negative: L = 3 and T = 1 give Ln(4/5) and Ln(2/5), so these terms lower R.
// With D = 0,05 and ρ = 100 the bracket is about 13,71 and R about 24,2 Ом. The subscript of ρ is
// taken from roIndex when typed and from roMarks in the picture with the symbols.
void WriteTopRodR(ReportWriter& word, bool pictures, int& counter, const QString& roSymbol, const FormulaMarks& roMarks,
                  const QString& roIndex, const QString& ro, const QString& l, const QString& d, const QString& t,
                  const QString& r)
{
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        if (!roIndex.isEmpty()) WordTypeSubscript(roIndex, word);
        WordTypeText(QStringLiteral(" / (2*П*L"), word);
        // The line is typed in parts because the square needs its own formatting; the line with
        // the numbers is split at the same place.
        typeSquare(word);
        WordTypeText(QStringLiteral(") * [L*Ln(4*L/D) + (L+T)*Ln((L+T)/(L+2*T)) + T*Ln(2*T/(L+2*T)) - 0,307*L], Ом;\r"),
                     word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l, word);
        typeSquare(word);
        WordTypeText(QStringLiteral(") * [") + l + QStringLiteral("*Ln(4*") + l + QStringLiteral("/") + d
                         + QStringLiteral(") + (") + l + QStringLiteral("+") + t + QStringLiteral(")*Ln((") + l
                         + QStringLiteral("+") + t + QStringLiteral(")/(") + l + QStringLiteral("+2*") + t
                         + QStringLiteral(")) + ") + t + QStringLiteral("*Ln(2*") + t + QStringLiteral("/(") + l
                         + QStringLiteral("+2*") + t + QStringLiteral(")) - 0,307*") + l + QStringLiteral("] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawTopRodFormula(bm, roSymbol, roMarks, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The square's "2" is the last character, however many digits π takes.
        const QString under = QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral("2");
        // The mark has to follow the length of the text: were π written as 3,14 and L as 3,
        // "2*3,14*32" would have nine characters and the ninth would be raised. Without the mark
        // the length would read as 32.
        drawTopRodR(bm, ro, {}, under, superAt(int(under.size())), l, d, t, QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring begun above, so later paragraphs start at the left.
    word.alignLeft();
}

TDVertFm1::TDVertFm1(QWidget* parent)
    : TBuriedRodForm({QStringLiteral("Вертикальный заземлитель в земле 1."), QStringLiteral("vert1.bmp"),
                QStringLiteral("L - длина стержня, м:"),
                QStringLiteral("Расчетная формула:   R = p / (2*П*L*L) * [L*Ln(4*L/D) + (L+T)*Ln((L+T) / (L+2*T) ) + "
                               "T*Ln(2*T/(L+2*T)) - 0,307*L], Ом"),
                QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                 QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                302, QStringLiteral("Вертикальный заземлитель в земле 1.")},
               parent)
{
    setObjectName(QStringLiteral("DVertFm1"));
    // T steps exactly like L: down stops at one step.
    addDepthRowTo(this, QStringLiteral("T - расстояние от поверхности земли, м:"));
    // No connections that update T are made before this call, because the depth field already
    // holds T and depthT returns it unchanged.
    finishBuriedRod(QStringLiteral("расстояния от поверхности земли"),
                    QStringLiteral("Значение расстояния от поверхности земли должно быть больше 0."), false,
                    QStringLiteral("TDVertFm1"));
}

// ro is an output beside the returned R. FitCompute calls the same function, so a fitted result
// and a calculated one come from the same formula.
double TDVertFm1::rodR(double ro0, double k, double l, double d, double t, double& ro) const
{
    return dvert1::ComputeR(ro0, k, l, d, t, ro);
}

// EditGlub supplies T directly here, whereas the form in DVertUn.cpp takes it from EditT.
void TDVertFm1::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        dvert1::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), d, EditGlub->text(), EditVS1->text()));
}

// A depth that cannot be parsed is taken as 0.
void TDVertFm1::FitStart()
{
    TRodForm::FitStart();
    fitT_ = num::parseOr(EditGlub->text(), 0);
}

// The one condition is L greater than D; equal values or a NaN count as violated. The depth is not
// tested here, so a limit on T would have to be added before the calculation.
FitStep TDVertFm1::FitCompute()
{
    if (!(fitL_ > fitD_)) return FitStep::violated();
    return FitStep::result(dvert1::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitRo_));
}

void TDVertFm1::writeBackInputs()
{
    TRodForm::writeBackInputs();
    EditGlub->setText(num::general(fitT_));
}

void TDVertFm1::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawTopRodFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral(", Ом,"));
}

// The rod paragraphs are written first and also return the D used in the formula. This method
// makes no advance call of its own, and ReportSteps is 5; a step added here changes that number
// too.
void TDVertFm1::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), r = EditVS1->text();
    const double d = writeRodParagraphs(word, advance);
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя: Т = ") + t
                     + QStringLiteral(" м.\r"),
                 word);
    // Starts at 0 for each report and numbers the pictures as they are inserted, so both must go
    // through the same variable.
    int counter = 0;
    WriteTopRodR(word, pictures, counter, QStringLiteral("r"), rhoMarks(), QString(), ro, l, num::general(d), t, r);
}

draw::Bitmap TDVertFm1::DrawScheme(int scale)
{
    // The scheme needs the depth of the top, which is T in this method.
    return drawBuriedRod(scale, num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0));
}

bool TDVertFm1::FillPotentials(TKartaFrm& karta)
{
    return fillBuriedRodPotentials(karta, QStringLiteral("Т - расстояние от поверхности земли, м:"), EditGlub->text());
}

// The cast yields null if the form found is not a TDVertFm1.
TDVertFm1* DVertFm1() { return qobject_cast<TDVertFm1*>(app::formByClass(QStringLiteral("TDVertFm1"))); }

namespace electrodes {

// Both names are lookup keys: the first must match the one used in DVertFm1. The form is built
// only when its factory is called, while the formula can be drawn without a form.
void registerDVertFm1()
{
    app::bindForm(QStringLiteral("TDVertFm1"), [] { return new TDVertFm1; });
    app::bindDrawer(QStringLiteral("TDVertFm1.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDVertFm1::DrawFormulaR(bm); });
}

}  // namespace electrodes
