/*
 * Calculates, fits and reports a vertical rod driven from the surface into soil of two layers.
 * uvert2::ComputeR splits the rod at the layer boundary, replaces both resistivities by one
 * equivalent value and applies the formula for homogeneous soil. Compute feeds it from the fields
 * and shows the parts, while FitCompute feeds it from the fit members and keeps the parts there.
 * The report and the calculation line read the shown values back, so they need a finished
 * calculation.
 */
#include "UVert2Un.h"

#include "Canvas.h"
#include "UVertUn.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "UVert2Calc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace {

const QString Caption = QStringLiteral("Вертикальный заземлитель у поверхности двухслойной земли.");

}  // namespace

TUVert2Fm::TUVert2Fm(QWidget* parent)
    : TRod2Form({Caption, QStringLiteral("UVert2.bmp"), QStringLiteral("L - длина заземлителя, м:"),
                 QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * Ln(4*L/D), Ом"), QStringLiteral("Label3"),
                 QStringLiteral("Label5"), QStringLiteral("PanelRaschet"),
                 {QStringLiteral("L >> D "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                  QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                  QStringLiteral("рэ = L / (L1/p1 + L2/p2), Ом м")},
                 39, QStringLiteral("Вертикальный заземлитель у поверхности двухслойной земли 1.")},
                parent)
{
    setObjectName(QStringLiteral("UVert2Fm"));
    // The label is found by its base name first and renamed after, so the order matters. The
    // pointer is used without a test: GroupBox1 must hold a label of this name, which is why the
    // list of conditions above needs its fourth entry.
    Label6 = GroupBox1->findChild<QLabel*>(QStringLiteral("lblCondition4"));
    Label6->setObjectName(QStringLiteral("Label6"));
    addDerivedRows(QStringLiteral("L1 - длина части заземлителя в верхнем слое, м:"),
                   QStringLiteral("L2 - длина части заземлителя в нижнем слое, м:"));

    addRod2Checks(nullptr);

    AddSurfaceRodSiblings(*this, QStringLiteral("TUVert2Fm"));
    finishRod2(QStringLiteral("Размер стержня, м:"), QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("20"));
    resize(860, 526);
}

// Traced with design resistivities 100 and 50, L = 5, H = 2 and D = 0,05: L1 = 2 and L2 = 3, the
// equivalent resistivity is 5/(2/100 + 3/50) = 62,5, and R = ln(4*5/0,05) * 62,5/(2*π*5) = 11,92
// Ohm.
bool TUVert2Fm::Compute()
{
    const double ro01 = pFrame->GetRo0(), ro02 = pFrame1->GetRo0();
    const double k1 = num::parseOr(pFrame->EditPKV->text(), 0), k2 = num::parseOr(pFrame1->EditPKV->text(), 0);
    const double d = diameter();
    const double l = num::parseOr(EditDlina->text(), 0), h = num::parseOr(EditH->text(), 0);
    uvert2::Parts p;
    const double r = uvert2::ComputeR(ro01, k1, ro02, k2, d, l, h, p);
    showResult(r, p.l1, p.l2, p.roE, d);
    return true;
}

void TUVert2Fm::ShowCalculationLine(double d)
{
    // The equivalent resistivity comes from writtenPekv(), as it does in the report, so both lines
    // quote the same text.
    EditRaschet->setText(uvert2::CalculationLine(writtenPekv(), EditDlina->text(), d, EditVS1->text()));
}

FitStep TUVert2Fm::FitCompute()
{
    // The design resistivities follow every step, also one without a result.
    fitSoil_.ro1 = num::roundVisible(fitSoil_.k1 * fitSoil_.ro01, 5);
    fitSoil_.ro2 = num::roundVisible(fitSoil_.k2 * fitSoil_.ro02, 5);
    // Tested before ComputeR, which divides by the diameter and takes a logarithm. The negated
    // form refuses NaN too, since a comparison with NaN is false.
    if (!(fitL_ > fitD_)) return FitStep::violated();
    uvert2::Parts p;
    // Has to run before the next check, because p.ro1 and p.ro2 are filled in by this call.
    const double r = uvert2::ComputeR(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, fitD_, fitL_, fitH_, p);
    // Ranges typed into the fitting dialog may reach a zero resistivity or a negative
    // thickness: such a step has no resistance, it is not a success.
    if (!(p.ro1 > 0 && p.ro2 > 0 && fitH_ >= 0)) return FitStep::violated();
    // The parts are stored for an accepted step alone; a violated one returns earlier and leaves
    // the values of the step before.
    fitL1_ = p.l1;
    fitL2_ = p.l2;
    fitPekv_ = p.roE;
    return FitStep::result(r);
}

void TUVert2Fm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawSurfaceRodR(bm, QStringLiteral("rЭ"), roEMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"),
                    QStringLiteral("D"), QStringLiteral(", Ом,"));
}

void TUVert2Fm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), l1 = EditL1->text(), l2 = EditL2->text(), r = EditVS1->text();
    // Types L with its index as a subscript. That takes two calls, so the sentences below are
    // broken up around it.
    auto lPart = [&word](const QString& index) {
        WordTypeText(QStringLiteral("L"), word);
        WordTypeSubscript(index, word);
    };
    layers_->writeSoilParagraph(word, EditH->text());
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l +
                     QStringLiteral(" м.\r"),
                 word);
    // The shown parts decide the wording. L = 5 and H = 2 give parts 2 and 3, so both layers are
    // described. L = 2 and H = 2 give 2 and 0, which counts as wholly in the upper layer although
    // the rod reaches the boundary. With H = 0 the upper part is 0 and neither text is written.
    const bool upper = num::parseOr(l1, 0) != 0, lower = num::parseOr(l2, 0) != 0;
    if (upper && lower) {
        WordTypeText(QStringLiteral("Заземлитель располагается в двух слоях земли:\r- длина части заземлителя в верхнем слое: "),
                     word);
        lPart(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = H = ") + l1 + QStringLiteral(" м;\r- длина части заземлителя в нижнем слое: "), word);
        lPart(QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = L - "), word);
        lPart(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" - ") + l1 + QStringLiteral(" = ") + l2 + QStringLiteral(" м.\r"),
                     word);
    } else if (upper) {
        WordTypeText(QStringLiteral("Заземлитель полностью располагается в верхнем слое земли:\r"
                                    "- длина части заземлителя в верхнем слое: "),
                     word);
        lPart(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = L = ") + l1 + QStringLiteral(" м;\r- длина части заземлителя в нижнем слое: "), word);
        lPart(QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = 0 м.\r"), word);
    }
    // Writes the construction paragraph here and returns the diameter for the numeric formula
    // below.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    const QString dText = num::general(d);
    advance();
    // One counter runs through the equivalent resistivity section and the two pictures after it,
    // so it must not be restarted between them.
    int counter = 0;
    writeEquivalentRo(word, pictures, counter);
    const QString roE = writtenPekv();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("э"), word);
        // The letter formula is typed in pieces because ρ needs the symbol call and its index the
        // subscript call; the numeric line below is plain text and goes in one piece.
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln(4*L/D), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + roE + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(4*") + l + u'/' +
                         dText + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawSurfaceRodR(bm, QStringLiteral("rЭ"), roEMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"),
                        QStringLiteral("D"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // Reuses the bitmap once the letter formula is in the report. The marks are empty because
        // roE is a number here, without the letter and index that roEMarks() is meant for.
        DrawSurfaceRodR(bm, roE, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l, dText,
                        QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

draw::Bitmap TUVert2Fm::DrawScheme(int scale) { return drawTwoLayerRod(scale, 0); }

bool TUVert2Fm::FillPotentials(TKartaFrm& karta)
{
    return fillTwoLayerPotentials(karta, QStringLiteral("Вертикальный заземлитель у поверхности двухслойной земли"), nullptr);
}

// The name has to match the one bound below; the cast gives null for a null pointer or an object
// of another class.
TUVert2Fm* UVert2Fm() { return qobject_cast<TUVert2Fm*>(app::formByClass(QStringLiteral("TUVert2Fm"))); }

namespace electrodes {

void registerUVert2Fm()
{
    app::bindForm(QStringLiteral("TUVert2Fm"), [] { return new TUVert2Fm; });
    // Two formulas are bound for this form, the equivalent resistivity and the resistance, each
    // under the class name followed by the method name.
    app::bindDrawer(QStringLiteral("TUVert2Fm.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TUVert2Fm::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TUVert2Fm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUVert2Fm::DrawFormulaR(bm); });
}

}  // namespace electrodes
