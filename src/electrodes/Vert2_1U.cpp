/*
 * Runs the form for a buried vertical rod that may cross the boundary between two soil layers,
 * building on TRod2Form for what such forms share. Edits of length or depth refresh the derived T;
 * Compute then passes the field values to vert2_1::ComputeR and the result with its parts to
 * showResult. Fitting applies the same arithmetic to the fit members, and the report and the
 * scheme read the fields again. WriteRodSplitParagraph stands outside the class and needs nothing
 * but texts.
 */
#include "Vert2_1U.h"

#include "Canvas.h"
#include "DVertUn.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "Vert2_1Calc.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

void typeIndexed(ReportWriter& word, const QString& letter, const QString& index)
{
    WordTypeText(letter, word);
    WordTypeSubscript(index, word);
}

}  // namespace

void WriteRodSplitParagraph(ReportWriter& word, const QString& depthSymbol, const QString& depth, const QString& h,
                            const QString& l, const QString& l1, const QString& l2)
{
    // The case is chosen from the two displayed lengths, and unreadable text counts as 0. With H =
    // 3, depth 0.5 and L = 5 both parts are 2.5 and the two-layer wording is used, including the
    // subtractions. If both lengths are 0, nothing is written.
    const bool upper = num::parseOr(l1, 0) != 0, lower = num::parseOr(l2, 0) != 0;
    const QString one = QStringLiteral("1"), two = QStringLiteral("2");
    const QString upperPart = QStringLiteral("- длина части заземлителя в верхнем слое: ");
    const QString lowerPart = QStringLiteral("- длина части заземлителя в нижнем слое: ");
    if (upper && lower) {
        WordTypeText(QStringLiteral("Заземлитель располагается в двух слоях земли: \r") + upperPart, word);
        typeIndexed(word, QStringLiteral("L"), one);
        WordTypeText(QStringLiteral(" = H - ") + depthSymbol + QStringLiteral(" = ") + h + QStringLiteral(" - ") + depth
                         + QStringLiteral(" = ") + l1 + QStringLiteral(" м;\r") + lowerPart,
                     word);
        typeIndexed(word, QStringLiteral("L"), two);
        WordTypeText(QStringLiteral(" = L - "), word);
        typeIndexed(word, QStringLiteral("L"), one);
        WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" - ") + l1 + QStringLiteral(" = ") + l2
                         + QStringLiteral(" м.\r"),
                     word);
    } else if (upper) {
        WordTypeText(QStringLiteral("Заземлитель полностью располагается в верхнем слое земли: \r") + upperPart, word);
        typeIndexed(word, QStringLiteral("L"), one);
        WordTypeText(QStringLiteral(" = L = ") + l + QStringLiteral(" м;\r") + lowerPart, word);
        typeIndexed(word, QStringLiteral("L"), two);
        WordTypeText(QStringLiteral(" = 0 м.\r"), word);
    } else if (lower) {
        WordTypeText(QStringLiteral("Заземлитель полностью располагается в нижнем слое земли: \r") + upperPart, word);
        typeIndexed(word, QStringLiteral("L"), one);
        WordTypeText(QStringLiteral(" = 0 м;\r") + lowerPart, word);
        typeIndexed(word, QStringLiteral("L"), two);
        WordTypeText(QStringLiteral(" = L = ") + l + QStringLiteral(" м.\r"), word);
    }
}

TVert2_1F::TVert2_1F(QWidget* parent)
    : TRod2Form({QStringLiteral("Вертикальный заземлитель в двухслойной земле 2."), QStringLiteral("Vert2_1.bmp"),
                 QStringLiteral("L - длина заземлителя, м:"),
                 QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L) / (4*T-L))], Ом"),
                 QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                 {QStringLiteral("L >> D "), QStringLiteral("To >= 0,5"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                  QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                  QStringLiteral("рэ = L / (L1/p1 + L2/p2), Ом м")},
                 40, QStringLiteral("Вертикальный заземлитель в двухслойной земле 1.")},
                parent)
{
    setObjectName(QStringLiteral("Vert2_1F"));
    EditDlina->setToolTip(QStringLiteral("Общая длина заземлителя, м"));
    // The label is looked up by object name in the conditions box; if no child has that name, the
    // tooltip is simply left out.
    if (auto* range = GroupBox1->findChild<QLabel*>(QStringLiteral("lblCondition2")))
        range->setToolTip(QStringLiteral("Диапазон допустимых значений глубины заложения"));

    // The row is kept because the minimum-depth rows added next are attached to it.
    const DepthRow depth =
        addDepthRowTo(this, QStringLiteral("Tо - расстояние от поверхности земли до верхнего края заземлителя, м:"));
    addMinDepthRowsTo(this, depth, QStringLiteral("T - глубина заложения заземлителя, м:"));
    addDerivedRows(QStringLiteral("L1 - длина части заземлителя в верхнем слое земли, м:"),
                   QStringLiteral("L2 - длина части заземлителя в нижнем слое земли, м:"));

    // The derived fields and the advice follow To before the automatic-mode step runs.
    bindTopDepth(EditGlub);
    setStepOnActivation(true);

    addRod2Checks(EditGlub);
    addMinDepthCheck(EditGlub);

    AddVerticalRodSiblings(*this, QStringLiteral("TVert2_1F"));

    finishRod2(QStringLiteral("Размер стержня, м:"), QStringLiteral("50"), QString(), QString());
    const QString toCaption = QStringLiteral("Расстояние от поверхности земли до заземлителя, м:");
    // The key D2 holds the depth of the rod's top here, whereas TVert2Fm stores its diameter under
    // the same key.
    addStoredEdit(EditGlub, QStringLiteral("D2"), toCaption);
    // The pair is appended to the current list; setting a new one would drop the pairs already in
    // it. The caption and key must be those of the stored field above.
    setHistoryList(historyList() + QStringList{toCaption, QStringLiteral("D2")});
    // The long captions must not squeeze the values.
    for (QLineEdit* e : {EditDlina, EditH, EditGlub, EditT, EditL1, EditL2, EditPekv}) e->setMinimumWidth(60);
    resize(860, 585);
}

// Returns false when the field holds no positive number, so the caller must test the result before
// using t.
bool TVert2_1F::topDepth(double& t) const { return PositiveFieldNumber(EditGlub, t); }

void TVert2_1F::UpdateDerivedValues()
{
    double l = 0, to = 0;
    // T needs both length and depth: L = 5 and To = 0.7 give 5 / 2 + 0.7 = 3.2. If either is
    // missing or not positive, the field is cleared so that no T from earlier inputs remains.
    if (PositiveFieldNumber(EditDlina, l) && PositiveFieldNumber(EditGlub, to)) EditT->setText(num::general(vert2_1::Depth(to, l)));
    else EditT->clear();
    TRod2Form::UpdateDerivedValues();
}

void TVert2_1F::SpinButtonTDownClick(TSpinButton* sender, double step) { stepDepthDown(EditGlub, sender, step); }

bool TVert2_1F::Compute()
{
    const double ro01 = pFrame->GetRo0(), ro02 = pFrame1->GetRo0();
    const double k1 = num::parseOr(pFrame->EditPKV->text(), 0), k2 = num::parseOr(pFrame1->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0), h = num::parseOr(EditH->text(), 0);
    const double to = num::parseOr(EditGlub->text(), 0), d = diameter();
    vert2_1::Parts p;
    const double r = vert2_1::ComputeR(ro01, k1, ro02, k2, h, to, l, d, p);
    // T is not handed over although ComputeR returns it: EditT already shows it, computed by the
    // same Depth function. The diameter is passed along for the calculation line.
    showResult(r, p.l1, p.l2, p.roE, d);
    // There is no table lookup here that could come back empty, so this method has no failing
    // path.
    return true;
}

void TVert2_1F::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        vert2_1::CalculationLine(writtenPekv(), EditDlina->text(), d, EditT->text(), EditVS1->text()));
}

void TVert2_1F::FitStart()
{
    TRod2Form::FitStart();
    // To and T are added to what the base copies. FitCompute reads the first and replaces the
    // second with the depth belonging to the step.
    fitTo_ = num::parseOr(EditGlub->text(), 0);
    fitT_ = num::parseOr(EditT->text(), 0);
}

FitStep TVert2_1F::FitCompute()
{
    // Fitting runs without the form's checks: a top above 0,5 m is no result either.
    if (!(fitL_ > fitD_) || !(fitTo_ >= MinDepth)) return FitStep::violated();
    vert2_1::Parts p;
    const double r = vert2_1::ComputeR(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, fitH_, fitTo_, fitL_,
                                       fitD_, p);
    // All parts of the step are stored together, so that the values shown after fitting belong to
    // one and the same calculation.
    fitSoil_.ro1 = p.ro1;
    fitSoil_.ro2 = p.ro2;
    fitL1_ = p.l1;
    fitL2_ = p.l2;
    fitT_ = p.t;
    fitPekv_ = p.roE;
    return FitStep::result(r);
}

void TVert2_1F::writeBackInputs()
{
    TRod2Form::writeBackInputs();
    // T is derived and not an input, but it has to follow the fitted length and depth, so it is
    // written back with them.
    EditT->setText(num::general(fitT_));
}

void TVert2_1F::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    // The symbol and its marks are the same as those given to WriteBuriedRodR, which keeps the
    // formula on the form and in the report alike.
    DrawBuriedRodFormula(bm, QStringLiteral("rЭ"), roEMarks(), QStringLiteral(" ], Ом,"));
}

void TVert2_1F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString h = EditH->text(), l = EditDlina->text(), to = EditGlub->text(), t = EditT->text(),
                  roE = writtenPekv(), r = EditVS1->text();
    layers_->writeSoilParagraph(word, h);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м.\rРасстояние от поверхности земли до верхнего края заземлителя: То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = L/2 + To = ") + l + QStringLiteral("/2 + ") + to
                     + QStringLiteral(" = ") + t + QStringLiteral(" м.\r"),
                 word);
    // The displayed L1 and L2 are passed on, so the paragraph picks its wording from the same
    // split that the form shows.
    WriteRodSplitParagraph(word, QStringLiteral("To"), to, h, l, EditL1->text(), EditL2->text());
    advance();
    // The construction paragraph also returns the diameter that the resistance formula further
    // down prints, so it has to be written first.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    int counter = 0;
    writeEquivalentRo(word, pictures, counter);
    advance();
    WriteBuriedRodR(word, pictures, counter, QStringLiteral("rЭ"), roEMarks(), QStringLiteral("э"), roE, l,
                    num::general(d), t, r);
    advance();
}

draw::Bitmap TVert2_1F::DrawScheme(int scale)
{
    const double to = num::parseOr(EditGlub->text(), 0), l = num::parseOr(EditDlina->text(), 0);
    const double h = num::parseOr(EditH->text(), 0), t = num::parseOr(EditT->text(), 0);
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    // All three are pixel counts: b for the depth of the top, d for the rod's length and g for the
    // layer boundary. Here d is not the diameter, which is fetched separately when the rod is
    // drawn.
    const int b = draw::MetersToPixels(scale, to), d = draw::MetersToPixels(scale, l), g = draw::MetersToPixels(scale, h);
    const QString tText = draw::mmText(t);
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    // The rod's axis: right of the upper layer's label and of the T dimension.
    const int w = draw::textWidth(probe, draw::resistivityLabel(upper)) + 32 + draw::textHeight(probe, tText) + 25;
    // With To = 0.5, L = 5 and H = 3 this is 2.5 m below the boundary.
    const double below = l - h + to;
    // d + b - g - 1 is exactly the pixel distance between the two ends of the dimension drawn
    // below. If the label does not fit along it, the dimension moves from 70 to 95 pixels off the
    // axis and the bitmap grows by the same 25.
    const bool fits = draw::textWidth(probe, draw::mmText(below)) + 4 < d + b - g - 1;
    draw::Bitmap bm(w + (fits ? 100 : 125), b + d + 50);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h, w,
                           30, w + 70, scale);
    draw::DrawVerticalElectrode(bm, w, 30, w + 45, scale, diameter(), to, l);
    // T reaches from the surface to the middle of the rod, so this dimension ends halfway along
    // it. It stands left of the axis, in the room reserved for it when w was computed.
    draw::DrawVerticalDimension(bm, w, 30, w - 25, 30 + draw::MetersToPixels(scale, t), tText, true, true);
    // At zero or less the rod ends within the upper layer and there is nothing to measure.
    if (below > 0) {
        const QString text = draw::mmText(below);
        if (fits) draw::DrawVerticalDimension(bm, w, 30 + g, w + 70, 30 + b + d - 1, text, false, true);
        else draw::DrawVerticalDimension(bm, w, 30 + g, w + 95, 30 + b + d - 1, text, true, true);
    }
    return bm;
}

bool TVert2_1F::FillPotentials(TKartaFrm& karta)
{
    const QString to = EditGlub->text();
    // The depth is passed by address of a local string, so the pointer is valid only for the
    // duration of the call.
    return fillTwoLayerPotentials(karta, QStringLiteral("Вертикальный заземлитель в двухслойной земле"), &to);
}

// Null when the registry has no form of this class to give.
TVert2_1F* Vert2_1F() { return qobject_cast<TVert2_1F*>(app::formByClass(QStringLiteral("TVert2_1F"))); }

namespace electrodes {

void registerVert2_1F()
{
    app::bindForm(QStringLiteral("TVert2_1F"), [] { return new TVert2_1F; });
    // The two formulas are bound under separate names and drawn by static methods, so neither
    // needs an open form.
    app::bindDrawer(QStringLiteral("TVert2_1F.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TVert2_1F::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TVert2_1F.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVert2_1F::DrawFormulaR(bm); });
}

}  // namespace electrodes
