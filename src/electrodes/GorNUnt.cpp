/*
 * Calculates the resistance of a horizontal electrode of length L at depth T in layered soil,
 * using the equivalent resistivity of a two-layer model that the base form supplies. An edit of T
 * may first move L through the link, then the soil is reduced again and the range labels follow;
 * the report and the calculation line later copy the finished field texts. Fitting works on fitL_
 * and fitTo_ instead of the fields until writeBackInputs stores them. SweepColumns decides whether
 * a sweep is linked, FitSet obeys that flag and writeBackInputs clears it. The rule L > 4T runs
 * through the input check, the fitting range, the link and the formula itself.
 */
#include "GorNUnt.h"

#include "Canvas.h"
#include "DrawSettings.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "GorizCalc.h"
#include "HorizForm.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace gornunt {

// This text is also the key of the depth sweep: the constructor registers it, and FitSet and
// SweepColumns compare names with it, so they must all use this one constant.
const QString DepthParam = QStringLiteral("Глубина заложения, м");

// Marks for drawing "rЭ" as a Greek letter with an index. Only the symbolic formulas need them;
// the one with numbers passes empty marks.
FormulaMarks rhoE() { return formula::greekWithIndex(QStringLiteral("rЭ")); }

QString settingText(const char* field) { return kitdata::paramText(QString::fromLatin1(field)); }

}  // namespace gornunt

// Runs while the base class is still being constructed, so it must not touch widgets or members.
// The braces fill Texts by position: a new entry has to go exactly where the struct declares its
// field.
TLayerModelForm::Texts TGorNFrm::formTexts()
{
    Texts t{QStringLiteral("Горизонтальный заземлитель в многослойной земле (2-слойная модель)."),
            QStringLiteral("GorNto2.bmp"),
            QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * Ln[L*L/(T*D)], Ом"),
            QString(),
            QStringLiteral("(H1э-T)/L"),
            QStringLiteral("(H1э-T)/L - относительная глубина заложения горизонтального заземлителя."),
            QStringLiteral("Горизонтальный заземлитель 1."),
            QStringLiteral("Загрузка горизонтального заземлителя."),
            QStringLiteral("SpinButtonL"),
            {QStringLiteral("L >> D"), QStringLiteral("L >> 4T"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("p1э/p2э = 0,01 .. 100 "),
             QStringLiteral("(H1э-T)/L = 0 .. 1 ")},
            {QStringLiteral(" Наименование - наименование заземлителя."),
             QStringLiteral(" Конструкция - конструкция заземлителя."), QStringLiteral(" Размер - размер заземлителя."),
             QStringLiteral(" L, м - длина заземлителя, м."), QStringLiteral(" Т, м - глубина заложения заземлителя, м."),
             QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
             QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")},
            21,
            501};
    t.electrode = layers::Electrode::Horizontal;
    t.kind = QStringLiteral("горизонтальный");
    t.lengthCaption = QStringLiteral("L - длина горизонтального заземлителя, м");
    return t;
}

// The base constructor has already built the shared widgets, which are only recaptioned here. The
// T row has to be created before the checks, sweeps and labels below, because they all use
// EditGlub.
TGorNFrm::TGorNFrm(QWidget* parent) : TLayerModelForm(formTexts(), parent)
{
    setObjectName(QStringLiteral("GorNFrm"));
    // The model's captions of a horizontal conductor.
    lblH_T_L->setText(QStringLiteral("(Н1э-Т)/L:"));
    lblH_T_L->setToolTip(QStringLiteral("Относительная глубина заложения горизонтального заземлителя"));
    lblPe_Pe2->setToolTip(QStringLiteral("Отношение эквивалентного удельного сопротивления многослойной земли и "
                                         "эквивалентного удельного сопротивления нижнего слоя двухслойной модели земли"));
    Label7->setText(QStringLiteral("pэ - эквивалентное удельное сопротивление земли, Ом м:"));
    // Reserves room for a ratio with four decimals.
    EditPe_Pe2->setMinimumWidth(EditPe_Pe2->fontMetrics().horizontalAdvance(QStringLiteral("0,0000")) + 12);

    QWidget* box = EditDlina->parentWidget();
    const InputRow t = addInputRow(1, QStringLiteral("Label1"), QStringLiteral("T - глубина заложения заземлителя, м:"),
                                   QStringLiteral("EditGlub"), QStringLiteral("0,7"), QStringLiteral("SpinButtonT"));
    // From here on topDepth() and the other T accessors have a field to read; before this
    // assignment they must not be called.
    Label1 = t.label, EditGlub = t.edit, SpinButtonT1 = t.step1, SpinButtonT01 = t.step01, SpinButtonT001 = t.step001;
    lblRangeL->show();
    lblRangeL->setToolTip(QStringLiteral("Диапазон допустимых значений длины заземлителя для текущих значений глубины его "
                                         "заложения и толщины верхнего слоя двухслойной модели земли"));
    lblRangeT = new QLabel(box);
    lblRangeT->setObjectName(QStringLiteral("lblRangeT"));
    lblRangeT->setToolTip(QStringLiteral("Диапазон допустимых значений глубины заложения заземлителя для текущих значений "
                                         "его длины и толщины верхнего слоя двухслойной модели земли"));
    lblRangeT->setStyleSheet(QStringLiteral("color: maroon"));
    // Both labels reserve the width of a long bound, so the layout does not jump as the numbers
    // change.
    for (QLabel* l : {lblRangeL, lblRangeT})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("(T<000,000)")));
    inputs_->addWidget(lblRangeT, 1, 3);

    addRequiredField(EditGlub);
    // A depth at or above the surface has no formula (the logarithm of T·D).
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addDepthCapCheck();
    addSoilCheck();
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Длина горизонтального заземлителя должна быть больше его диаметра."));
    // The bound is strict: at T = 0,7 a length of 2,8 is refused and 2,81 passes. Both values are
    // taken through v and not straight from the fields, so the condition judges whatever set of
    // values it is given.
    addCondition([this](const FormValues& v) {
        return refuseUnless(v(EditDlina) > 4 * topDepthOf(v), QStringLiteral(
                "Ошибка. Длина горизонтального заземлителя должна быть больше глубины заложения более чем в 4 раза."));
    });
    addRatioCheck();

    // L from 4T + 0,1 up to 100 by 1.
    addDynamicFitParam(
        [this](bool) {
            // The offer is built on request, so its start follows the current T: 0,7 gives 4*0,7 +
            // 0,1 = 2,9, just inside L > 4T. The rounding removes binary noise from the shown
            // text.
            return FitOffer{lengthParam(),
                            num::general(num::round(4 * topDepth() + 0.1, 5)),
                            QStringLiteral("100"),
                            QStringLiteral("1"),
                            QStringLiteral("double"),
                            QString(),
                            QString(),
                            QStringLiteral("начальное значение меньше конечного"),
                            2,
                            QStringLiteral("L, м"),
                            QStringLiteral("L, м - длина заземлителя, м")};
        },
        nullptr);  // the length's popup is the layer forms' own
    // Connected only after the row has received its initial "0,7", so that first text does not
    // trigger the handler. The range labels are therefore filled explicitly at the end of the
    // constructor.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    addExtraSweep({EditGlub, gornunt::DepthParam, QStringLiteral("Т - глубина заложения заземлителя, м"),
                   QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м")});

    AddHorizontalSiblings(*this, QStringLiteral("TGorNFrm"), true);
    ShowRangeL();
    UpdateRangeLabelT();
    resize(894, 561);
}

// Text that is not a number reads as 0, a depth for which resistance() gives no result.
double TGorNFrm::topDepth() const { return num::parseOr(EditGlub->text(), 0); }
QWidget* TGorNFrm::topDepthField() const { return EditGlub; }
QString TGorNFrm::topDepthText() const { return EditGlub->text(); }

bool TGorNFrm::topDepthValid() const
{
    // The maximum is looked at only once the text has passed as a number.
    return CheckFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false);
}

double TGorNFrm::resistance(double roE, double l, double d, double t) const
{
    // The negated comparisons also catch NaN arguments, which a plain t <= 0 would let through.
    // The result is then NaN, so a caller has to test for that before showing it.
    if (!(t > 0) || !(d > 0) || !(l > 4 * t)) return std::nan("");
    // For ρ = 100, L = 10, D = 0,02 and T = 0,7 the logarithm of 100/0,014 is about 8,874 and the
    // factor 100/(2π*10) about 1,592, which gives 14,12 Ом.
    return num::round(std::log(l * l / t / d) * (roE / 2 / std::numbers::pi / l), 2);
}

// EditPe and EditVS1 must already show the new results, because the line is put together from
// their texts; only D arrives as a number.
void TGorNFrm::ShowCalculationLine(double d)
{
    const QString l = EditDlina->text();
    EditRaschet->setText(QStringLiteral("R = ") + EditPe->text() + QStringLiteral(" / (2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + l
                         + QStringLiteral(") * Ln[") + l + u'*' + l + QStringLiteral("/ (") + EditGlub->text() + u'*'
                         + num::general(d) + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом"));
}

// --- range labels and the link of L and T ---------------------------------------------------------

void TGorNFrm::ShowRangeL()
{
    // At T = 0,7 the label shows the bound 2,8. It is emptied when T is not a positive number, so
    // no stale bound stays beside a bad input.
    double t = 0;
    lblRangeL->setText(positiveIn(EditGlub, t)
                           ? QStringLiteral("(L>") + num::general(num::round(4 * t, 5)) + u')'
                           : QString());
}

void TGorNFrm::UpdateRangeLabelT() { lblRangeT->setText(depthBoundText(EditDlina)); }

// Here L leads and T follows, the reverse of the link in EditGlubChange. It has to happen before
// the reduction, which depends on both values.
void TGorNFrm::beforeLengthReduction() { linkDepthToLength(EditDlina, EditGlub); }

void TGorNFrm::EditGlubChange()
{
    // textChanged also fires when the program sets the field. Without this exit such a write would
    // start the link and a new reduction in the middle of the operation that made it.
    if (writingByProgram()) return;
    // The link comes first because it may change L; the reduction and both range labels after it
    // must see the final pair.
    linkLengthToDepth(EditDlina, EditGlub);
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    ShowRangeL();
    UpdateRangeLabelT();
    AutoStep();
    updateLayerButtons();
}

void TGorNFrm::ButtonFrame1btnLinkParamClick()
{
    // Switching the link off leaves both values as they are.
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    // The field being edited leads: with the cursor in T the length adapts, otherwise L is treated
    // as just changed and the depth adapts.
    if (HasInputFocus(EditGlub)) {
        EditGlubChange();
        return;
    }
    RunFocused(EditDlina, [this] { lengthChanged(); });
}

// --- fitting -------------------------------------------------------------------------------------

void TGorNFrm::FitSet(const QString& name, double value)
{
    if (name == gornunt::DepthParam) fitTo_ = value;
    else TLayerModelForm::FitSet(name, value);
    // Without a linked sweep the other value stays put, even if the pair breaks L > 4T;
    // resistance() then returns NaN for that step.
    if (!linkedSweep_) return;
    // The link keeps L > 4T at two decimals while a sweep runs.
    if (name == lengthParam()) {
        // An empty result means T can stay as it is.
        if (const auto t = goriz::LinkedDepth(fitL_, fitTo_, 2)) fitTo_ = *t;
    } else if (name == gornunt::DepthParam && 4 * fitTo_ >= fitL_) {
        // With L = 10, T = 2 changes nothing, while T = 3 gives 12 >= 10 and raises L to 12,1.
        // Rounding to two decimals shifts L by at most 0,005, so the added 0,1 keeps it above 4T.
        // L is only ever raised here and does not come back down when a later T is smaller.
        fitL_ = num::round(4 * fitTo_ + 0.1, 2);
    }
}

std::vector<FitHost::SweepColumn> TGorNFrm::SweepColumns(const QString& name)
{
    // A side effect the sweep depends on: the flag must be set before the FitSet calls of its
    // steps. Outside a sweep it becomes false, so ordinary fitting changes just the named value.
    linkedSweep_ = sweeping_ && ButtonFrame1->btnLinkParam->isChecked();
    // A sweep of one value lists the other beside it, since the link may move it. The lambdas read
    // the member when called, so the column shows the value of the current step and not the one at
    // the start.
    if (name == lengthParam())
        return {{QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"), [this] { return num::general(fitTo_); },
                 EditGlub, [this] { return fitTo_; }}};
    if (name == gornunt::DepthParam)
        return {{QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м"), [this] { return num::general(fitL_); },
                 EditDlina, [this] { return fitL_; }}};
    return {};
}

void TGorNFrm::writeBackInputs()
{
    // Ends the linked mode, so that a later FitSet does not move the second value.
    linkedSweep_ = false;
    TLayerModelForm::writeBackInputs();
    // T is written along with the base form's inputs because a linked sweep of L may have changed
    // it. The labels are refreshed by hand, as EditGlubChange leaves early during writes by the
    // program.
    EditGlub->setText(num::general(fitTo_));
    ShowRangeL();
    UpdateRangeLabelT();
}

// --- saved calculations and the buffer -------------------------------------------------------------

void TGorNFrm::restoreTopDepth(const QString& t)
{
    EditGlub->setText(t);
    ShowRangeL();
    UpdateRangeLabelT();
}

layerstore::Buffer& TGorNFrm::inputBuffer()
{
    // One buffer serves all forms of this class and lives until the program ends, so inputs copied
    // in one window can be pasted in another. The reference gives callers the buffer itself.
    static layerstore::Buffer buffer;
    return buffer;
}

// --- scheme, drawer and reports ------------------------------------------------------------------

draw::Bitmap TGorNFrm::DrawScheme(int scale)
{
    const layers::LayerRows rows = gridRows();
    const draw::LayerGrid grid = schemeLayerGrid(rows);
    const double l = num::parseOr(EditDlina->text(), 0), t = topDepth();
    // Only the drawn length is capped; the real l still goes to DrawHorizontalElectrode below.
    const int lx = std::min(draw::MetersToPixels(scale, l), draw::drawSettings().gorZazDlinaMax);
    const int sh = draw::MetersToPixels(scale, num::parseOr(LayerGrid1->EditSH->text(), 0));
    // A scratch bitmap for measuring text in the scheme font, needed because the final width must
    // be known before the real bitmap is created.
    draw::Bitmap probe(200, sh + 40);
    draw::SetSchemeFont(probe);
    const int w = schemeLabelWidth(rows) + 62;
    // With labels 100 pixels wide and an electrode of 200, w is 162 and the width starts at 442.
    // The measuring call then takes the layer dimensions into account.
    int width = w + lx + 80;
    draw::MeasureLayerDimensions(probe, grid, w + lx + 60, 30, scale, width);
    // The soil starts at y = 30, so the extra 40 leaves 10 pixels below it.
    draw::Bitmap bm(width, sh + 40);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    // The soil is painted before the electrode, which would otherwise be covered by the layers.
    draw::DrawLayeredSoil(bm, grid, w + lx + 50, 30, scale);
    draw::DrawHorizontalElectrode(bm, w, 30, 25, 15, 30, scale, t, l, diameter(), true);
    draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                 num::parseOr(EditHe2->text(), 0), 30, scale);
    return bm;
}

void TGorNFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHorizontalRFormula(bm, QStringLiteral("rЭ"), gornunt::rhoE(), QStringLiteral("2*П*L"), QStringLiteral("L2"),
                   QStringLiteral("T*D"), QStringLiteral(", Ом,"));
}

void TGorNFrm::writeDepthParagraphs(ReportWriter& word)
{
    writeCappedDepth(word, gornunt::settingText("HrasMaxGor"), EditDlina->text(), EditGlub->text());
}

// The two pieces enclose the symbol of H, giving (H1э-T). relativeDepthNumbers() must keep the
// same shape: with H = 2,5, T = 0,7 and L = 10 it returns "(2,5-0,7)/10", as text and without
// working it out.
QPair<QString, QString> TGorNFrm::relativeDepthAroundH() const { return {QStringLiteral("("), QStringLiteral("-T)")}; }

QString TGorNFrm::relativeDepthNumbers() const
{
    return QStringLiteral("(") + EditHe1->text() + u'-' + EditGlub->text() + QStringLiteral(")/") + EditDlina->text();
}

void TGorNFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), t = EditGlub->text();
    // Passed on to the model section and to both pictures below, so they share one count within
    // this report.
    int counter = 0;  // the report's formula pictures

    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в многослойном грунте.\r"),
                 word);
    // The construction paragraph also yields D, which the numeric formula at the end needs.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + t + QStringLiteral(" м.\r\r"), word);
    writeLayerList(word, gridRows(), QStringLiteral(" м; \r"), advance, false);
    writeConductorModel(word, pictures, counter, advance,
                        QStringLiteral("Относительная глубина заложения горизонтального заземлителя:\r"));

    // The report repeats what the form shows and calculates nothing, so the last calculation must
    // match the current inputs.
    const QString pe = EditPe->text(), r = EditVS1->text(), ds = num::general(d);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln[L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" /(T*D)], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + pe + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln[") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + ds + QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        // One bitmap serves both formulas, so the symbolic one has to be inserted before the
        // numbers are drawn over it.
        draw::Bitmap bm = NewFormulaBitmap();
        DrawHorizontalRFormula(bm, QStringLiteral("rЭ"), gornunt::rhoE(), QStringLiteral("2*П*L"), QStringLiteral("L2"),
                       QStringLiteral("T*D"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The appended 2 is the exponent, as in "L2" above: a length of 10 is passed as "102",
        // meaning 10 squared. The marks are empty because the numerator is now a number and not a
        // Greek letter.
        DrawHorizontalRFormula(bm, pe, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l + u'2', t + u'*' + ds,
                       QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

// Gives null when the lookup finds no form or one of another class, so callers have to check the
// result.
TGorNFrm* GorNFrm() { return qobject_cast<TGorNFrm*>(app::formByClass(QStringLiteral("TGorNFrm"))); }

namespace electrodes {

void registerGorNFrm()
{
    // The class name is the key under which GorNFrm() looks the form up, so both strings must
    // agree. The form is created only when the lambda is called.
    TLayerModelForm::bindFormAndDrawers(QStringLiteral("TGorNFrm"), []() -> QWidget* { return new TGorNFrm; },
                                        &TGorNFrm::DrawFormulaR);
}

}  // namespace electrodes
