/*
 * Calculates the resistance of parallel horizontal strips buried in two-layer soil and also fits
 * their parameters. The constructor adds a second soil frame, the layer thickness, the ratio ρ1/ρ2
 * and the coefficient A to what TParalForm provides, then registers the checks, stored fields and
 * fit parameters. An ordinary calculation goes from the fields through Compute to the result
 * edits. Fitting works on copies instead: FitStart takes them, FitSet changes them, FitCompute
 * evaluates them and FitWriteBack puts them on the form. The report and the calculation line are
 * built from the texts of the edits, so these must be filled first.
 */
#include "ParalUn2.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "KartaFrm.h"
#include "LuchCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// The texts are built in a free function because the base class takes them in the initializer
// list, before any member of TParalFm2 exists.
TParalForm::ParalTexts paralFm2Texts()
{
    TParalForm::ParalTexts t;
    t.title = QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле.");
    t.objectName = QStringLiteral("ParalFm2");
    t.formula = QStringLiteral("Расчетная формула:   R = (A*p2) / (N*k), Ом");
    t.depthCaption = QStringLiteral("To - глубина заложения полос, м:");
    t.widthCaption = QStringLiteral("В - ширина полосы электрода, м:");
    t.diameterCaption = QStringLiteral("D - расчетный диаметр электрода, м:");
    // The limits are shared constants, but the ranges beside them are plain text. A changed limit
    // also needs the range labels, the conditions and the refusal messages in the constructor
    // changed.
    t.lMax = paral::LMax2;
    t.tMin = paral::TMin2;
    t.lengthRange = QStringLiteral("(15 .. 100)");
    t.depthRange = QStringLiteral("(0,5 .. 0,8)");
    t.conditions = {QStringLiteral("р1 / р2 = 0,5 .. 10"), QStringLiteral("Н = 1 .. 5 м"), QStringLiteral("B = 0,02 .. 0,04 м"),
                    QStringLiteral("L = 15 .. 100 м"), QStringLiteral("To = 0,5 .. 0,8 м"), QStringLiteral("N = 2 .. 20 шт."),
                    QStringLiteral("S = 1 .. 15 м")};
    // Tabs, notes and the list returned by pageTables keep one order: the table of A first, the
    // table of k second.
    t.tableTabs = {QStringLiteral("   А"), QStringLiteral("   Ки")};
    t.tableNotes = {{QStringLiteral("L, м - длина полосового электрода."),
                     QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                     QStringLiteral("Н, м - толщина (мощность) верхнего слоя земли."), QStringLiteral("To, м - глубина заложения."),
                     QStringLiteral("А - значение коэффициента А.")},
                    complex::kippNotes()};
    return t;
}

}  // namespace

TParalFm2::TParalFm2(QWidget* parent) : TParalForm(paralFm2Texts(), parent)
{
    using complex::paralTableColumn;
    dlg::setColumns(DBGrid1,
                    dlg::lastTakesRoom({paralTableColumn("L", "L, м", {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}),
                                        paralTableColumn("P1_P2", "р1/р2", {"0,5", "1", "2", "5", "10"}),
                                        paralTableColumn("H1", "H, м", {"1", "3", "5"}), paralTableColumn("T", "To, м", {"0,5", "0,8"}),
                                        paralTableColumn("A", "A", {})}));
    complex::setKippColumns(DBGrid2);
    EditGlub->setText(QStringLiteral("0,7"));

    // soil holds both frames; pFrame (upper layer) and pFrame1 (lower layer) are only aliases for
    // them.
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    // The callback writes to EditP1_P2, so that edit must exist before a frame value first
    // changes.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateRatio(); };
    frmEU1 = new TfrmEU(this);

    QWidget* box = EditDlina->parentWidget();
    EditH = MakeInputEdit(box, QStringLiteral("EditH"), QStringLiteral("3"));
    EditH->setMinimumWidth(60);
    BindFloatExitCheck(EditH);
    // The three buttons act on the same EditH within 1 .. 5 and differ only in their step.
    btnH1 = MakeRangeSpin(box, QStringLiteral("btnH1"), EditH, 1, 1, 5, true);
    btnH01 = MakeRangeSpin(box, QStringLiteral("btnH01"), EditH, 0.1, 1, 5, true);
    btnH001 = MakeRangeSpin(box, QStringLiteral("btnH001"), EditH, 0.01, 1, 5, true);
    btnH1->setToolTip(QStringLiteral("Изменение значения параметра на 1"));
    btnH01->setToolTip(QStringLiteral("Изменение значения параметра на 0,1"));
    btnH001->setToolTip(QStringLiteral("Изменение значения параметра на 0,01"));
    // The ratio is a result field because it follows from the two soil frames and is not typed in.
    EditP1_P2 = MakeResultEdit(box, QStringLiteral("EditP1_P2"), QStringLiteral("1"));
    EditP1_P2->setMinimumWidth(60);
    EditA = MakeResultEdit(box, QStringLiteral("EditA"), QString());
    EditA->setMinimumWidth(60);
    lblRangeP1_P2 = rangeLabel("lblRangeP1_P2", QStringLiteral("(0,5 .. 10)"),
                               QStringLiteral("Диапазон допустимых значений отношения удельных сопротивлений верхнего и нижнего слоев земли"));
    lblRangeH = rangeLabel("lblRangeH", QStringLiteral("(1 .. 5)"),
                           QStringLiteral("Диапазон допустимых значений толщины (мощности) верхнего слоя земли"));
    layOut(soil->PageControl2,
           {{"Label11", QStringLiteral("р1 / р2 - отношение удельных сопротивлений р1 к р2:"), EditP1_P2, lblRangeP1_P2, {}},
            {"Label12", QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), EditH, lblRangeH,
             {btnH1, btnH01, btnH001}}},
           {{"Label13", QStringLiteral("А - табличный коэффициент:"), EditA, nullptr, {}}});

    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("ParalFm2.bmp"));
    setSavedCalculation(703, QStringLiteral("Параллельные горизонтальные полосовые электроды 1."));
    addRequiredField(EditH);
    bindInput(EditH);

    // Checks that a field holds a positive number are registered ahead of the range checks, which
    // compare the same fields as numbers.
    soil->addChecks();
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addLengthCheck();
    addCheck(EditDiam, Check::PositiveFloat, QStringLiteral("расчетного диаметра электрода"));
    addDepthCheck();
    addSpacingCheck();
    addCountFilled();
    soil->addRangeChecks();
    // The check reads the ratio as shown, rounded to 3 decimals. With 49.96 over 100 the quotient
    // 0.4996 is shown as 0.5 and so meets a lower limit of 0.5. FitCompute tests a ratio rounded
    // the same way.
    addRangeCheck([this](const FormValues& v) {
        const double ratio = v(EditP1_P2);
        return ratio >= goriz2::RatioMin && ratio <= goriz2::RatioMax;
    }, goriz2::RatioRefusal());
    addRangeCheck([this](const FormValues& v) {
        const double h = v(EditH);
        return h >= goriz2::HMin && h <= goriz2::HMax;
    }, QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."));
    addStripRangeChecks(QStringLiteral("Ошибка. Длина полосы должна быть в пределах 15 .. 100 м."),
                        QStringLiteral("Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8 м."), true);

    // The names given to the stored fields (Grunt1, P1, KP1, D2) appear again in the history list
    // below. Renaming one here means renaming it there too.
    addStoredSoil(pFrame);
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    addStoredEdit(EditH, QStringLiteral("D2"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    addStoredStrips();
    // The list is flat and alternates a caption with a stored name, so entries must be added or
    // removed in pairs; a single missing string would shift all that follow.
    setHistoryList(QStringList{QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("Grunt"),
                               QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("P"),
                               QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                               QStringLiteral("Тип грунта нижнего слоя:"), QStringLiteral("Grunt1"),
                               QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("P1"),
                               QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP1"),
                               QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("D2")}
                   + stripHistoryPairs());

    // The fit limits of the thickness are given as text and repeat the 1 .. 5 of the spin buttons
    // and the range message.
    soil->addFitParams();
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"));
    addStripFitParams();
    setInapplicableAdvice(QStringLiteral("Проверьте удельные сопротивления слоев и размеры полос."));
    FillWidths();
    cmbDiamChange();
    resize(900, 640);
}

QList<DbTable*> TParalFm2::pageTables() const
{
    // Without the data module there are no tables to show, so the list is empty.
    if (!DataModule1) return {};
    return {DataModule1->TableGZ2land, DataModule1->KippTable};
}

void TParalFm2::ActivateFields()
{
    // The base goes first, so that the ratio is worked out from the frames in the state it leaves
    // them.
    TParalForm::ActivateFields();
    UpdateRatio();
}

// Only the display is refreshed here: Compute takes the resistivities from soil, while the range
// check and the report read this text.
void TParalFm2::UpdateRatio() { EditP1_P2->setText(soil->ratioText(3)); }

// Takes the resistivities and their correction factors straight from the soil frames and lets
// ComputeR2 do the table lookups. The fit uses ComputeR2FromRo instead, because its copies already
// hold a single ρ for each layer.
bool TParalFm2::Compute()
{
    const TwoLayerSoil::Values v = soil->values();
    const paral::Outcome o = paral::ComputeR2(v.ro01, v.k1, v.ro02, v.k2, FieldNumber(EditH), strips());
    // On failure the result edits are left untouched here, and false tells the caller that there
    // is no result.
    if (!o.ok()) {
        msg::error(o.problem);
        return false;
    }
    EditA->setText(num::general(o.a));
    EditKI->setText(num::general(o.k));
    EditVS1->setText(num::general(o.r));
    // The line is assembled from the edits, so it has to come after the three assignments above.
    ShowCalculationLine();
    return true;
}

// EditA belongs to this class, so it is cleared here next to the base's own results; otherwise an
// old A would stay beside an empty resistance.
void TParalFm2::ClearResultExtra()
{
    TParalForm::ClearResultExtra();
    EditA->clear();
}

// Passes A, ρ2, N, k and R in the order of the formula. ρ2 comes from pFrame1 because R =
// A·ρ2/(N·k) uses the lower layer: A = 2, ρ2 = 50, N = 4 and k = 0.5 give 100 / 2 = 50 Ohm.
void TParalFm2::ShowCalculationLine()
{
    EditRaschet->setText(
        luch::CalculationLine2(EditA->text(), pFrame1->EditRo->text(), SpinKol->text(), EditKI->text(), EditVS1->text()));
}

// isVisibleTo(this) tells whether the frame would be seen if the form were shown, so the answer
// stays right while the form itself is hidden.
void TParalFm2::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TParalFm2::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// Copies the inputs once, so that the steps of the fit change these copies and not the form.
void TParalFm2::FitStart()
{
    fitSoil_ = soil->values();
    fitH_ = FieldNumber(EditH);
    fitStrips_ = strips();
    // Rounded to the 3 decimals the form shows: 100 over 30 becomes 3.333. A non-positive ρ2 gives
    // 0, which avoids the division and lies outside the allowed 0,5 .. 10.
    fitRatio_ = fitSoil_.ro2 > 0 ? num::round(fitSoil_.ro1 / fitSoil_.ro2, 3) : 0;
    fitResult_ = {};
}

// Soil values are offered first, together with the ratio, which has to stay in step with them. A
// name that soil does not accept is the thickness if it has that prefix, and otherwise a strip
// parameter.
void TParalFm2::FitSet(const QString& name, double value)
{
    if (TwoLayerSoil::setValueWithRatio(fitSoil_, name, value, fitRatio_)) return;
    if (name.startsWith(TwoLayerSoil::thicknessName())) fitH_ = value;
    else setStripValue(name, value);
}

// Tells the outcomes apart in a fixed order: ratio out of range, conditions not met, no table
// value, result. The range test is a negated "inside the range", so a NaN ratio is refused as
// well.
FitStep TParalFm2::FitCompute()
{
    fitResult_ = {};
    // Marks the step as failed until the calculation replaces it. The early returns below leave it
    // so, and FitWriteBack then clears the result instead of showing a value from an earlier step.
    fitResult_.problem = QStringLiteral("-");
    // The ratio of the layers the step derives, which the check reads as the form shows it.
    if (!(fitRatio_ >= goriz2::RatioMin && fitRatio_ <= goriz2::RatioMax)) return FitStep::refused(goriz2::RatioRefusal());
    if (!paral::Applicable2(fitH_, fitRatio_, fitStrips_)) return FitStep::violated();
    fitResult_ = paral::ComputeR2FromRo(fitSoil_.ro1, fitSoil_.ro2, fitH_, fitStrips_);
    // A step without a table cell is never a success: refused in the calculation's words.
    if (!fitResult_.ok()) return FitStep::missing(fitResult_.problem);
    return FitStep::result(fitResult_.r);
}

// The fitted inputs are written in every case; the results follow only if the last step succeeded.
void TParalFm2::FitWriteBack(const FitOutcome& outcome)
{
    soil->writeBack(fitSoil_);
    EditH->setText(num::general(fitH_));
    writeBackStrips();
    // Written after the soil values, so that the fitted ratio stands even if writing those
    // refreshed this field through onValueChanged.
    EditP1_P2->setText(num::general(fitRatio_));
    if (outcome.violated || !fitResult_.ok()) {
        ClearResult();
        return;
    }
    EditA->setText(num::general(fitResult_.a));
    EditKI->setText(num::general(fitResult_.k));
    EditVS1->setText(num::general(fitResult_.r));
    ShowCalculationLine();
}

void TParalFm2::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // Everything is taken as shown on the form and nothing is recalculated, so the report repeats
    // the displayed rounding.
    const QString h = EditH->text(), to = EditGlub->text(), l = EditDlina->text(), n = SpinKol->text(), s = EditRas->text(),
                  k = EditKI->text(), ratio = EditP1_P2->text();
    soil->writeSoilParagraph(word, h);
    advance();
    soil->writeRatioParagraph(word, ratio);
    writeStripSentences(word, true);
    soil->writeTableA(word, l, ratio, h, to, EditA->text());
    WordTypeText(QStringLiteral("Коэффициент использования электродов:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("Ки = F(L; N; S);\r"), word);
    WordTypeText(QStringLiteral("Ки = F(") + l + QStringLiteral("; ") + n + QStringLiteral("; ") + s + QStringLiteral(") = ") + k
                     + QStringLiteral(".\r"),
                 word);
    // The centring set for the formulas stays in force until changed, and the next sentence must
    // start at the left.
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    soil->writeAOverNK(word, pictures, EditA->text(), n, k, EditVS1->text());
    word.alignLeft();
    advance();
}

// Static, so the picture can be drawn through the registry without creating the form. The parts
// share x by reference and are drawn from left to right.
void TParalFm2::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFraction(bm, y, QStringLiteral("Rп"), QStringLiteral("N*Ки"), x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

bool TParalFm2::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле"));
    karta.SetTwoLayerInputs(true, true, true);
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditRo2_->setText(pFrame1->EditRo->text());
    karta.EditH_->setText(EditH->text());
    fillStripPotentials(karta);
    return true;
}

// The left margin must hold the wider of the two resistivity labels. The small bitmap serves only
// for measuring and needs the scheme font, since the widths depend on it. Labels of 80 and 95
// pixels give 95 + 57 = 152.
int TParalFm2::schemeMargin() const
{
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    return std::max(draw::textWidth(probe, draw::resistivityLabel(TwoLayerSoil::schemeLabel(pFrame))),
                    draw::textWidth(probe, draw::resistivityLabel(TwoLayerSoil::schemeLabel(pFrame1))))
           + 57;
}

// The section reaches below whichever lies deeper, the layer boundary or the strips. In pixels,
// strips at 35 and a boundary at 150 give 240; with both at 60 the second branch applies and gives
// 170.
int TParalFm2::schemeSectionHeight(int scale) const
{
    const int tp = draw::MetersToPixels(scale, FieldNumber(EditGlub)), hp = draw::MetersToPixels(scale, FieldNumber(EditH));
    return tp < hp ? hp + 90 : tp + 110;
}

void TParalFm2::drawSchemeSoil(draw::Bitmap& bm, int view, int scale)
{
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    const QString upperSoil = pFrame->ComboGrunt->currentText(), lowerSoil = pFrame1->ComboGrunt->currentText();
    const double h = FieldNumber(EditH);
    if (view == 2) {
        // This view shows one soil, that of the layer holding the strips. A depth equal to the
        // thickness counts as the upper layer, and so does any pair within the allowed ranges,
        // such as 0.7 and 3. The lower layer appears only for inputs outside them.
        const bool below = FieldNumber(EditGlub) > h;
        draw::DrawHomogeneousSoil(bm, below ? lowerSoil : upperSoil, below ? lower : upper, 0);
        return;
    }
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, upperSoil, upper, lowerSoil, lower, h, schemeMargin(), 30, bm.width() - 30, scale);
}

// The result is null if the registry returns no form or one of another class.
TParalFm2* ParalFm2() { return qobject_cast<TParalFm2*>(app::formByClass(QStringLiteral("TParalFm2"))); }

namespace complex {

void registerParalFm2()
{
    // The string is the key that ParalFm2() looks up, so the two must stay equal. The lambda
    // defers the creation of the form until the registry calls it.
    app::bindForm(QStringLiteral("TParalFm2"), [] { return new TParalFm2; });
    app::bindDrawer(QStringLiteral("TParalFm2.DrawFormulaR"), [](draw::Bitmap& bm, int) { TParalFm2::DrawFormulaR(bm); });
}

}  // namespace complex
