/*
 * Carries the shared behaviour of forms for one horizontal electrode; a derived form supplies
 * formulaR and calls finishHorizontal. The depth mode fixed in the constructor decides which
 * widgets exist: EditGlub is null on the surface, and the range labels exist for a linked depth
 * alone. Interactive work reads the fields, while fitting runs on the copies fitL_, fitD_ and
 * fitT_ and writes them back at the end. The link that keeps L > 4T exists in both worlds, through
 * the edit handlers and through FitSet. Two free functions add the formula picture and the menu of
 * related calculations.
 */
#include "HorizForm.h"

#include "GorizCalc.h"
#include "DrawSettings.h"
#include "FieldChecks.h"
#include "Formula.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "Messages.h"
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
#include <QToolButton>
#include <algorithm>

namespace {

const QColor Maroon(0x80, 0, 0);

// The parent widget owns the label. The palette is copied, changed and set again, so just this
// label turns maroon.
QLabel* rangeLabel(QWidget* parent, const QString& name, const QString& hint)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Maroon);
    l->setPalette(pal);
    // The text follows the other field: room for the widest one it can take.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("( T < 000,000 )")));
    return l;
}

}  // namespace

// Overwrites the kind, the size caption and three length texts of its by-value copy; everything
// else comes through as the caller set it. Whatever the caller put into those five is lost, so set
// them afterwards to differ.
TRodForm::Texts THorizForm::horizontalTexts(Texts texts)
{
    texts.kind = QStringLiteral("горизонтальный");
    texts.sizeCaption = QStringLiteral("Размер заземлителя, м:");
    texts.length.name = QStringLiteral("Длина заземлителя, м");
    texts.length.legend = QStringLiteral("L, м - длина заземлителя, м");
    texts.length.stored = QStringLiteral("Длина заземлителя, м:");
    return texts;
}

// The braces fill Texts by position, and many neighbours are strings, so a swapped pair would
// compile and show up only on screen.
TRodForm::Texts THorizForm::buriedTexts(const QString& caption, const QString& formula, int code)
{
    Texts t{caption,
            QStringLiteral("goriz.bmp"),
            QStringLiteral("L - длина заземлителя, м:"),
            formula,
            QStringLiteral("Label5"),
            QStringLiteral("Label6"),
            QStringLiteral("PanelRaschet"),
            {QStringLiteral("L >> D; L >> 4T "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
            code,
            QStringLiteral("Горизонтальный заземлитель в земле 1.")};
    t.length.begin = QStringLiteral("3");
    t.length.end = QStringLiteral("100");
    // Each entry pairs a spin button's object name with its step in metres.
    t.lengthSpins = {Texts::Spin{QStringLiteral("SpinButtonL1"), 1}, Texts::Spin{QStringLiteral("SpinButtonL01"), 0.1},
                     Texts::Spin{QStringLiteral("SpinButtonL001"), 0.01}};
    return horizontalTexts(t);
}

// With Depth::None nothing is created and the depth pointers stay null, which is why later code
// tests EditGlub before using it.
THorizForm::THorizForm(const Texts& texts, Depth depth, QWidget* parent) : TRodForm(texts, parent), depthMode_(depth)
{
    if (depth != Depth::None) {
        const DepthRow row = addDepthRow(QStringLiteral("T - глубина заложения, м:"));
        Label3 = row.label;
        EditGlub = row.edit;
        SpinButtonT1 = row.s1;
        SpinButtonT01 = row.s01;
        SpinButtonT001 = row.s001;
        addRequiredField(EditGlub);
        if (depth == Depth::Linked) {
            QWidget* box = EditDlina->parentWidget();
            lblRangeL = rangeLabel(box, QStringLiteral("lblRangeL"),
                                   QStringLiteral("Диапазон допустимых значений длины заземлителя для текущего значения "
                                                  "глубины заложения"));
            lblRangeT = rangeLabel(box, QStringLiteral("lblRangeT"),
                                   QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения "
                                                  "длины заземлителя"));
            lblRangeT->setBuddy(EditGlub);
            AddHintBeside(inputs_, EditDlina, lblRangeL, 5);
            inputs_->addWidget(lblRangeT, row.row, 5);
            // The link first, so that the automatic step sees the linked value.
            connect(EditDlina, &QLineEdit::textChanged, this, [this] {
                // When the link rewrites T here, EditGlub's own textChanged refreshes the label
                // beside L, so this handler has just T's label left to update. The two edits can't
                // chase each other, because the handler of the field without focus returns at
                // once.
                EditDlinaChange();
                UpdateRangeLabelT();
            });
            connect(EditGlub, &QLineEdit::textChanged, this, [this] {
                EditGlubChange();
                UpdateRangeLabelL();
            });
        }
        // Linked, L and T step only under the user's hand: the link's own write is no second step.
        if (depth == Depth::Linked) bindUserInput(EditGlub);
        else bindInput(EditGlub);
    }
}

// EditGlub must already exist if the form has a depth. A plain depth is checked for being positive
// but not against L.
void THorizForm::addHorizontalChecks()
{
    addSoilChecks(pFrame);
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    if (EditGlub) addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина горизонтального заземлителя должна быть больше диаметра."));
    if (depthMode_ == Depth::Linked) addLengthOverDepthCheck();
}

// The numbers 1 and 4 are the factors of L and T. Without a depth field L is compared with 0
// instead, so the rule and its wording stay usable for a form that calls this itself.
void THorizForm::addLengthOverDepthCheck()
{
    const QString words = QStringLiteral(
            "Ошибка. Длина горизонтального заземлителя должна быть больше глубины заложения более чем в 4 раза.");
    if (EditGlub) addRelation({EditDlina, 1, false, 4, EditGlub}, words);
    else addRelation(StepRelation::above(EditDlina, "no depth", [] { return 0.0; }), words);
}

// Empty or unreadable fields count as 0, which the formulas can't digest, so this relies on the
// input checks having passed. The ρ given back by formulaR is dropped here, whereas FitCompute
// keeps it in fitRo_.
bool THorizForm::Compute()
{
    const double d = diameter();
    double ro = 0;
    const double r = formulaR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), num::parseOr(EditDlina->text(), 0),
                              d, depth(), ro);
    EditVS1->setText(num::general(r));
    ShowCalculationLine(d);
    return true;
}

// Works on the fit copies without touching the widgets. Validity is tested first, so a trial with
// L <= D, or L <= 4T when linked, is reported as violated and not computed.
FitStep THorizForm::FitCompute()
{
    if (!fitValid()) return FitStep::violated();
    const double r = formulaR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitRo_);
    return FitStep::result(r);
}

// Meant for the end of a derived constructor: the checks, the advice and the stored depth refer to
// fields that must exist by then, and finishRod comes last.
void THorizForm::finishHorizontal(const QString& ownClass)
{
    addHorizontalChecks();
    setInapplicableAdvice(QStringLiteral("Проверьте длину, диаметр и глубину заложения заземлителя."));
    if (EditGlub) addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    if (!ownClass.isEmpty()) AddHorizontalSiblings(*this, ownClass, false);
    finishRod(depthMode_ == Depth::Linked);
}

double THorizForm::depth() const { return EditGlub ? num::parseOr(EditGlub->text(), 0) : 0; }

// The label beside L depends on T, and UpdateRangeLabelT works the other way round: T = 0.7 shows
// 2.8 as the bound for L, and L = 10 shows 2.5 for T.
void THorizForm::UpdateRangeLabelL()
{
    if (!lblRangeL) return;
    double t = 0;
    lblRangeL->setText(PositiveFieldNumber(EditGlub, t) ? goriz::RangeTextL(t) : QString());
}

void THorizForm::UpdateRangeLabelT()
{
    if (!lblRangeT) return;
    double l = 0;
    lblRangeT->setText(PositiveFieldNumber(EditDlina, l) ? goriz::RangeTextT(l) : QString());
}

// The focus test limits the link to typing in this field, so a value set by code doesn't move T.
// Half-typed or non-positive input also leaves T alone. Typing L = 2 with T = 0.7 changes T to
// 0.4.
void THorizForm::EditDlinaChange()
{
    double l = 0, t = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(EditDlina)) return;
    if (!PositiveFieldNumber(EditDlina, l) || !PositiveFieldNumber(EditGlub, t)) return;
    if (const auto linked = goriz::LinkedDepth(l, t)) EditGlub->setText(num::general(*linked));
}

// The mirror case: typing T = 0.8 with L = 3 changes L to 3.3.
void THorizForm::EditGlubChange()
{
    double l = 0, t = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(EditGlub)) return;
    if (!PositiveFieldNumber(EditDlina, l) || !PositiveFieldNumber(EditGlub, t)) return;
    if (const auto linked = goriz::LinkedLength(l, t)) EditDlina->setText(num::general(*linked));
}

// Releasing the button does nothing. EditDlinaChange returns without focus, so it goes through
// RunFocused when the user is elsewhere.
void THorizForm::ButtonFrame1btnLinkParamClick()
{
    if (depthMode_ != Depth::Linked || !ButtonFrame1->btnLinkParam->isChecked()) return;
    // The link as if the focused edit (else L) had just changed, then its one step.
    if (HasInputFocus(EditGlub)) EditGlubChange();
    else RunFocused(EditDlina, [this] { EditDlinaChange(); });
    // Comes after the link so that the step works with the corrected pair of L and T.
    AutoStep();
}

// Safe to call in any depth mode, as both updates return when their label is null.
void THorizForm::ActivateFields()
{
    UpdateRangeLabelL();
    UpdateRangeLabelT();
}

// T is read from the field once here; from now on the fit uses fitT_.
void THorizForm::FitStart()
{
    TRodForm::FitStart();
    fitT_ = depth();
}

// The base goes first because the link needs the new length in fitL_. At L = 2.55 and T = 0.7 the
// depth becomes 0.54. A lowered T stays in fitT_ for the following lengths and isn't raised again
// when L grows.
void THorizForm::FitSet(const QString& name, double value)
{
    TRodForm::FitSet(name, value);
    if (sweepLinked_ && name == lengthName())
        if (const auto linked = goriz::LinkedDepth(fitL_, fitT_, 2)) fitT_ = *linked;
}

// Besides describing the extra T column, this records whether the link is on, and FitSet depends
// on that during the sweep. The lambdas read fitT_ when called, so they give the depth of the
// current step, not of the moment the column was set up.
std::vector<FitHost::SweepColumn> THorizForm::SweepColumns(const QString& name)
{
    if (depthMode_ != Depth::Linked || name != lengthName()) return {};
    sweepLinked_ = ButtonFrame1->btnLinkParam->isChecked();
    return {{QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"), [this] { return num::general(fitT_); },
             EditGlub, [this] { return fitT_; }}};
}

// Both comparisons are strict, so a length equal to the diameter fails.
bool THorizForm::fitValid() const { return fitL_ > fitD_ && (depthMode_ != Depth::Linked || fitL_ > 4 * fitT_); }

void THorizForm::writeBackInputs()
{
    TRodForm::writeBackInputs();
    if (EditGlub) EditGlub->setText(num::general(fitT_));
}

// The flag is cleared before the base writes back, so a FitSet from here on leaves T where it is
// until SweepColumns turns the link on again.
void THorizForm::FitWriteBack(const FitOutcome& outcome)
{
    sweepLinked_ = false;
    TRodForm::FitWriteBack(outcome);
}

double THorizForm::writeHorizParagraphs(ReportWriter& word, const std::function<void()>& advance)
{
    const double d = writeRodParagraphs(word, advance);
    if (EditGlub)
        WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + EditGlub->text() + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    return d;
}

// The drawn length is capped by gorZazDlinaMax, but the true l is still passed to the drawing
// call. With the default offset of 30 the offset and the -30 cancel, so the height is the depth in
// pixels plus 110. A drawn length of 200 gives a width of 285 on the surface and 300 when buried.
draw::Bitmap THorizForm::DrawScheme(int scale)
{
    const double l = num::parseOr(EditDlina->text(), 0), t = depth();
    const int lx = std::min(draw::MetersToPixels(scale, l), draw::drawSettings().gorZazDlinaMax);
    const int offset = schemeLengthOffset(scale);
    draw::Bitmap bm(lx + (depthMode_ == Depth::None ? 85 : 100), draw::MetersToPixels(scale, t) + offset - 30 + 110);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), 30);
    draw::DrawHorizontalElectrode(bm, 50, 30, 25, 15, offset, scale, t, l, diameter(), true);
    return bm;
}

QString THorizForm::potentialType() const
{
    return depthMode_ == Depth::None ? QStringLiteral("Горизонтальный заземлитель на поверхности земли")
                                     : QStringLiteral("Горизонтальный заземлитель в земле");
}

// EditGlub may be read under the buried test because the constructor creates it for every mode
// except None.
bool THorizForm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(potentialType());
    const bool buried = depthMode_ != Depth::None;
    karta.SetHomogeneousInputs(true, buried, buried);
    if (buried) karta.EditTo_->setText(EditGlub->text());
    return TRodForm::FillPotentials(karta);
}

// x runs through the calls as the pen position, so the parts must be drawn from left to right, and
// y from BeginRFormula keeps them on one line.
void DrawHorizontalRFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                            const QString& l2, const QString& td, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    FormulaMarks square;
    // Mark positions count from 1, so the length of the text addresses its last character:
    // position 2 in L2.
    formula::mark(square, int(l2.size()), QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, l2, td, square, {}, x);
    EndRFormula(bm, y, tail, x);
}

// An ownClass that matches no entry hides nothing, and all six items are added.
void AddHorizontalSiblings(TCalcForm& form, const QString& ownClass, bool twoLayerFirst)
{
    struct Item {
        const char *item, *caption, *cls, *hint;
    };
    const char* energoatom = "Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.";
    const Item homogeneous[] = {
        {"popGorizFm", "Горизонтальный заземлитель в земле...", "TGorizFm",
         "Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. Справочник. М.: Военное "
         "издательство. 1988."},
        {"popGorizFm1", "Горизонтальный заземлитель в земле 1...", "TGorizFm1", energoatom}};
    const Item twoLayer[] = {
        {"popGoriz2Fm", "Горизонтальный заземлитель в двухслойной земле...", "TGoriz2Fm",
         "Справочник по технике безопасности. М.: Энергоиздат. 1982."},
        {"popGoriz2_1Fm", "Горизонтальный заземлитель в двухслойной земле 1...", "TGoriz2_1Fm", energoatom},
        {"popGorNFrm", "Горизонтальный заземлитель в многослойной земле (2-слойная модель)...", "TGorNFrm",
         "Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних перенапряжений "
         "РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999."}};
    const Item pipe{"popTruboFm", "Трубопровод в земле...", "TTruboFm",
                    "Справочник по проектированию подстанций 35 - 500 кВ. 1982."};
    std::vector<Item> order;
    if (twoLayerFirst) order.insert(order.end(), std::begin(twoLayer), std::end(twoLayer));
    // The homogeneous group is inserted once, between the two conditional inserts, and the pipe
    // always closes the list. For TGoriz2_1Fm with twoLayerFirst the order is popGoriz2Fm,
    // popGorNFrm, popGorizFm, popGorizFm1, popTruboFm.
    order.insert(order.end(), std::begin(homogeneous), std::end(homogeneous));
    if (!twoLayerFirst) order.insert(order.end(), std::begin(twoLayer), std::end(twoLayer));
    order.push_back(pipe);
    for (const Item& i : order)
        if (QString::fromUtf8(i.cls) != ownClass)
            form.addSibling(QString::fromUtf8(i.item), QString::fromUtf8(i.caption), QString::fromUtf8(i.cls),
                           QString::fromUtf8(i.hint));
}
