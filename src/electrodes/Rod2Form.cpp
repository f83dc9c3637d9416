/*
 * Handles the inputs, fitting, report and drawing of a vertical rod that may cross two soil
 * layers. A changed length, thickness, depth or soil value first splits the rod at the layer
 * boundary and derives ρэ, then decides which layer's resistivity guides the choice of section.
 * The derived fields are shared state: ρэ, the fit's starting values and the report are all read
 * from their text. A fit works on numeric copies of the inputs and writes them back through the
 * same edits, so the usual chain of updates follows.
 */
#include "Rod2Form.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "FormulaLayers.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "TwoLayerCalc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A read-only field that follows the inputs: no tab stop.
QLineEdit* derived(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(60);  // the texts must show whole beside the long captions
    e->setMaximumWidth(90);
    return e;
}

// Serves as a key as well as a caption: finishRod2 offers the parameter under this text and FitSet
// recognises it by comparison, so both must use this constant.
const QString LengthName = QStringLiteral("Длина заземлителя, м");

}  // namespace

// The soils are declared here, two layers of them.
TRod2Form::TRod2Form(Texts texts, QWidget* parent) : TRodForm((texts.ownSoil = false, texts), parent)
{
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    // The rod base's soil frame becomes the upper layer on the first page.
    auto* holder = new QWidget(this);
    // The holder keeps the cell in the layout while pFrame moves into the first page; PageControl2
    // then takes the cell over and the holder can go. replaceWidget hands the old layout item to
    // the caller, hence the deletes; they free the item, not the widget it held.
    delete layout()->replaceWidget(pFrame, holder, Qt::FindChildrenRecursively);
    layers_ = new TwoLayerSoil(this, pFrame);
    PageControl2 = layers_->PageControl2;
    TabSheet3 = layers_->TabSheet3;
    TabSheet4 = layers_->TabSheet4;
    pFrame1 = layers_->pFrame1;
    delete layout()->replaceWidget(holder, PageControl2, Qt::FindChildrenRecursively);
    delete holder;

    QWidget* box = EditDlina->parentWidget();
    Label1 = MakeLabel(box, QStringLiteral("Label1"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"));
    EditH = new QLineEdit(QStringLiteral("3"), box);
    EditH->setObjectName(QStringLiteral("EditH"));
    EditH->setMinimumWidth(60);
    EditH->setMaximumWidth(90);
    EditH->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(EditH);
    BindFloatExitCheck(EditH);
    SpinButton1 = MakeSpin(box, QStringLiteral("SpinButton1"), EditH, 1);
    SpinButton2 = MakeSpin(box, QStringLiteral("SpinButton2"), EditH, 0.1);
    SpinButton3 = MakeSpin(box, QStringLiteral("SpinButton3"), EditH, 0.01);
    addInputRow(Label1, EditH, SpinButton1, SpinButton2, SpinButton3);

    // The derived fields and the advice follow an input before the automatic step runs.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    connect(EditH, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    layers_->onValueChanged = [this](TFrameP*, bool) { inputChanged(); };
    // Stays below the connect of EditH: Qt calls directly connected slots in the order of
    // connection, so a step started through this binding finds the split and ρэ already renewed.
    bindInput(EditH);
    addRequiredField(EditH);

    layers_->declare();
    layers_->addStored();
    addStoredSection(frmSech1, QStringLiteral("Размер стержня, м:"), QStringLiteral("N"), QStringLiteral("Construct1"));
}

void TRod2Form::inputChanged()
{
    UpdateDerivedValues();
    // Activation sets the construction up once after the frames.
    if (!activating()) ApplySectionAdvice();
}

// Must run before any input changes, because the connections made in the constructor lead to
// UpdateDerivedValues, which uses these fields without a null test. The texts given here stand
// only until the first update or result.
void TRod2Form::addDerivedRows(const QString& l1Caption, const QString& l2Caption)
{
    QWidget* box = EditDlina->parentWidget();
    Label9 = MakeLabel(box, QStringLiteral("Label9"), l1Caption);
    EditL1 = derived(box, QStringLiteral("EditL1"), QStringLiteral("3"));
    Label8 = MakeLabel(box, QStringLiteral("Label8"), l2Caption);
    EditL2 = derived(box, QStringLiteral("EditL2"), QStringLiteral("2"));
    Label11 = MakeLabel(box, QStringLiteral("Label11"),
                    QStringLiteral("рэ - эквивалентное удельное сопротивление двухслойной земли, Ом м:"));
    EditPekv = derived(box, QStringLiteral("EditPekv"), QStringLiteral("80"));
    addInputRow(Label9, EditL1);
    addInputRow(Label8, EditL2);
    addInputRow(Label11, EditPekv);
    addDerivedField(EditPekv, QStringLiteral("эквивалентное удельное сопротивление земли"));
}

void TRod2Form::finishRod2(const QString& sizeCaption, const QString& lEnd, const QString& lMinimum,
                           const QString& lMaximum)
{
    finishRod();
    addStoredEdit(EditH, QStringLiteral("A"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    // Captions and database fields alternate in this list, so an entry is added or removed as a
    // pair. The caption of Razmer comes from the derived form.
    setHistoryList(TwoLayerSoil::historyPairs()
                   + QStringList{QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct1"), sizeCaption,
                                 QStringLiteral("Razmer"), QStringLiteral("Толщина верхнего слоя земли, м:"),
                                 QStringLiteral("A"), QStringLiteral("Длина заземлителя, м:"), QStringLiteral("L")});
    layers_->addFitParams();
    addFitParam(FitOffer{LengthName, QStringLiteral("5"), lEnd, QStringLiteral("1"), QStringLiteral("double"), lMinimum,
                         lMaximum, QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("L, м"),
                         QStringLiteral("L, м - длина заземлителя, м")},
                EditDlina);
    addFitRangeField(EditDlina, 2, LengthName);
    // FitSet finds this parameter by the beginning of its name, TwoLayerSoil::thicknessName(), and
    // not by LengthName's kind of exact match.
    layers_->addThicknessParam(EditH, QString(), QString());
}

// Gives a depth field the treatment of the length and thickness: derived values first, advice
// unless the form is activating, binding last. The new depth reaches the split only through
// topDepth, which therefore has to read this field.
void TRod2Form::bindTopDepth(QLineEdit* depth)
{
    connect(depth, &QLineEdit::textChanged, this, [this] {
        UpdateDerivedValues();
        if (!activating()) ApplySectionAdvice();
    });
    bindInput(depth);
    addRequiredField(depth);
}

// A null depth means that the form has no such field, and its check is left out. The comparison of
// length with diameter is declared last, after the checks of the length and the section.
void TRod2Form::addRod2Checks(QLineEdit* depth)
{
    layers_->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    if (depth) addCheck(depth, Check::PositiveDepth, QStringLiteral("расстояния от поверхности земли до заземлителя"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    layers_->addRangeChecks();
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."));
}

// Replaces the derived texts with the split and ρэ of the calculation itself, so the report, which
// reads these fields, matches the R shown beside them.
void TRod2Form::showResult(double r, double l1, double l2, double roE, double d)
{
    EditVS1->setText(num::general(r));
    EditL1->setText(num::general(l1));
    EditL2->setText(num::general(l2));
    EditPekv->setText(num::general(roE));
    ShowCalculationLine(d);
}

// With H = 3, L = 5 and the top at the surface the parts are 3 and 2; for ρ1 = 100 and ρ2 = 50
// this gives ρэ = 5 / (3/100 + 2/50), about 71,4. An input that is not a positive number empties
// what depends on it, so no stale value stays in view.
void TRod2Form::UpdateDerivedValues()
{
    double l = 0, h = 0, t = 0;
    if (PositiveFieldNumber(EditDlina, l) && PositiveFieldNumber(EditH, h) && topDepth(t)) {
        const twolayer::Split s = twolayer::SplitRod(h, t, l);
        EditL1->setText(num::general(s.l1));
        EditL2->setText(num::general(s.l2));
    } else {  // no split of a length or depth that is no number
        EditL1->clear();
        EditL2->clear();
    }
    // The parts are read back from the fields, so ρэ rests on the same digits that the user and
    // the report see. Fields emptied above also empty ρэ, and the test of the sum keeps out a
    // division by zero.
    double ro1 = 0, ro2 = 0, l1 = 0, l2 = 0;
    if (PositiveFieldNumber(pFrame->EditRo, ro1) && PositiveFieldNumber(pFrame1->EditRo, ro2) && PositiveFieldNumber(EditDlina, l) &&
        !EditL1->text().isEmpty() && !EditL2->text().isEmpty() && num::tryParse(EditL1->text(), l1) &&
        num::tryParse(EditL2->text(), l2) && l1 + l2 > 0)  // a rod shorter than 0,5 mm has no parts
        EditPekv->setText(num::general(twolayer::RodEquivalentRo(l, l1, l2, ro1, ro2)));
    else
        EditPekv->clear();
}

// Picks the layer whose resistivity field the section frame will follow: the only layer the rod
// touches or, when it crosses the boundary, the one of lower resistivity.
void TRod2Form::ApplySectionAdvice()
{
    // One flag selects both the field (calculated or plain resistivity) and the wording of the
    // hint below, so the two must go on using the same value.
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    auto edit = [design](TFrameP* f) { return design ? f->EditRo : f->EditRo0; };
    double h = 0, l = 0, t = 0;
    TFrameP* layer = nullptr;
    if (num::tryParse(EditH->text(), h) && num::tryParse(EditDlina->text(), l) && topDepth(t)) {
        // By the split the reports show, so that 1,1 + 2,2 against 3,3 is no crossing.
        const twolayer::Split split = twolayer::SplitRod(h, t, l);
        double upper = 0, lower = 0;
        // The order settles the edge cases: with both parts zero the upper layer wins. For a
        // crossing rod, 100 over 50 picks the lower layer, while equal values stay with the upper
        // one.
        if (split.l2 == 0) layer = pFrame;
        else if (split.l1 == 0) layer = pFrame1;
        else if (num::tryParse(edit(pFrame)->text(), upper) && num::tryParse(edit(pFrame1)->text(), lower))
            layer = upper > lower ? pFrame1 : pFrame;
    }
    // While a value is not a number the previous advice stays; the first one is the upper layer's.
    if (!layer) {
        if (frmSech1->RoEdit) return;
        layer = pFrame;
    }
    const QString which = layer == pFrame ? QStringLiteral("верхнего") : QStringLiteral("нижнего");
    const QString hint = (design ? QStringLiteral("по расчетному удельному сопротивлению ")
                                 : QStringLiteral("по удельному сопротивлению ")) +
                         which + QStringLiteral(" слоя грунта");
    // Comes before InitSection, while the frame still holds the section chosen under the previous
    // advice.
    frmSech1->RememberSection();
    frmSech1->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), hint, edit(layer));
}

void TRod2Form::SyncInstallationRo()
{
    // isVisibleTo asks whether the frame would show once the form does, so the answer also holds
    // while the form itself is hidden, when isVisible would be false.
    layers_->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

// The focused field tells which parameter is to be fitted. H and L also decide the layer in
// ApplySectionAdvice, so without btnAllMat either one is refused with a message; other fields pass
// once the common checks and the soil's preconditions hold.
bool TRod2Form::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    const bool all = frmSech1->btnAllMat->isChecked();
    if (!layers_->fitPreconditions(frmEU1->EditRtreb, all)) return false;
    if (all) return true;
    const QString tail = QStringLiteral("\" необходимо, чтобы были доступны все конструкции и размеры заземлителей панели "
                                        "выбора конструкции заземлителя.");
    if (HasInputFocus(EditH)) {
        msg::error(QStringLiteral("Для подбора параметра \"Н - толщина (мощность) верхнего слоя земли") + tail);
        return false;
    }
    if (HasInputFocus(EditDlina)) {
        msg::error(QStringLiteral("Для подбора параметра \"L - длина заземлителя") + tail);
        return false;
    }
    return true;
}

void TRod2Form::ButtonFrame1btnGruntClick()
{
    layers_->locateShownSoil();
    TCalcForm::ButtonFrame1btnGruntClick();
    // The soils may have changed their ranges and defaults.
    ApplySectionAdvice();
}

// Takes numeric copies for the fit to work on, leaving the edits alone until writeBackInputs. A
// text that is no number counts as 0.
void TRod2Form::FitStart()
{
    TRodForm::FitStart();
    fitSoil_ = layers_->values();
    fitH_ = num::parseOr(EditH->text(), 0);
    fitL1_ = num::parseOr(EditL1->text(), 0);
    fitL2_ = num::parseOr(EditL2->text(), 0);
    fitPekv_ = num::parseOr(EditPekv->text(), 0);
}

// The soil gets the name first and ends the search if it takes it. Only inputs change here:
// fitL1_, fitL2_ and fitPekv_ keep their old values until a step computes them anew.
void TRod2Form::FitSet(const QString& name, double value)
{
    if (TwoLayerSoil::setValue(fitSoil_, name, value)) return;
    if (name == LengthName) fitL_ = value;
    else if (name.startsWith(TwoLayerSoil::thicknessName())) fitH_ = value;
}

void TRod2Form::writeBackInputs()
{
    layers_->writeBack(fitSoil_);
    // A setText that alters the text runs inputChanged, so for a moment the new length is split
    // with the old thickness. An unchanged text sends no signal, which is why the closing update
    // is called explicitly.
    EditDlina->setText(num::general(fitL_));
    EditH->setText(num::general(fitH_));
    // L1, L2 and ρэ of the last step, also of one without a result.
    UpdateDerivedValues();
}

void TRod2Form::DrawFormulaPekv(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormula(bm, QStringLiteral("rЭ"), QStringLiteral("L"), {QStringLiteral("L1"), QStringLiteral("L2")},
                        {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")});
}

QStringList TRod2Form::roEMarks() { return formula::greekWithIndex(QStringLiteral("rЭ")); }

QString TRod2Form::writtenPekv() const { return EditPekv->text(); }

// Text mode writes out the whole fraction even when one part is zero: L = 2, L1 = 2, L2 = 0 with
// 100 and 50 gives 2 / (2/100 + 0/50) = 100. Picture mode has a short form for that case.
void TRod2Form::writeEquivalentRo(ReportWriter& word, bool pictures, int& counter)
{
    // In the Symbol font the Latin r appears as ρ, so the letter and its index are typed in
    // separate calls.
    auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    auto lPart = [&word](const QString& index) {
        WordTypeText(QStringLiteral("L"), word);
        WordTypeSubscript(index, word);
    };
    const QString l = EditDlina->text(), l1 = EditL1->text(), l2 = EditL2->text();
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text(), roE = writtenPekv();
    // An empty field counts as a part of zero length, the same as a layer the rod does not reach.
    const bool upper = num::parseOr(l1, 0) != 0, lower = num::parseOr(l2, 0) != 0;
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли:\r"), word);
    if (!pictures) {
        word.alignCenter();
        rho(QStringLiteral("э"));
        WordTypeText(QStringLiteral(" = L / ("), word);
        lPart(QStringLiteral("1"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" + "), word);
        lPart(QStringLiteral("2"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral("), Ом м;\r"), word);
        rho(QStringLiteral("э"));
        WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" / (") + l1 + u'/' + ro1 + QStringLiteral(" + ") + l2 + u'/' +
                         ro2 + QStringLiteral(") = ") + roE + QStringLiteral(" Ом м.\r"),
                     word);
        word.alignLeft();
    } else if (upper != lower) {
        // Exactly one part is nonzero here, so L / (L/ρ) reduces to the resistivity of that layer
        // and one line of text replaces both pictures.
        rho(QStringLiteral("Э"));
        WordTypeText(QStringLiteral(" = "), word);
        rho(upper ? QStringLiteral("1") : QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = ") + (upper ? ro1 : ro2) + QStringLiteral(" Ом м.\r"), word);
    } else {
        word.alignCenter();
        draw::Bitmap bm = NewFormulaBitmap();
        WordInsertHarmonicFormula(bm, word, QStringLiteral("rЭ"), QStringLiteral("L"), {QStringLiteral("L1"), QStringLiteral("L2")},
                                  {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")},
                                  counter);
        WordInsertHarmonicNumbers(bm, word, QStringLiteral("rЭ"), l, roE, {l1, l2}, {ro1, ro2}, counter);
        word.alignLeft();
    }
}

draw::Bitmap TRod2Form::drawTwoLayerRod(int scale, double top) const
{
    const double l = num::parseOr(EditDlina->text(), 0), h = num::parseOr(EditH->text(), 0);
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    // The bitmap's width depends on the width of texts, so they are measured on a throwaway bitmap
    // first. It needs the same font as the real one, or the measurements would not hold.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    const int w = std::max(draw::textWidth(probe, draw::resistivityLabel(upper)),
                           draw::textWidth(probe, draw::resistivityLabel(lower))) + 37;
    const int b = draw::MetersToPixels(scale, top), d = draw::MetersToPixels(scale, l), g = draw::MetersToPixels(scale, h);
    // Length of the rod under the layer boundary: l = 5, h = 3 and top = 0,5 leave 2,5 m. Zero or
    // less means that the rod ends in the upper layer, and no dimension is drawn.
    const double below = l - h + top;
    const QString belowText = draw::mmText(below);
    // Pixels between the boundary and the rod's end. With b = 10, d = 100 and g = 60 there are 49,
    // so a text 44 pixels wide fits inside the dimension and one of 45 does not.
    const int room = d + b - g - 1;
    const bool fits = draw::textWidth(probe, belowText) + 4 < room;
    // The 25 extra pixels match the shift of the dimension line from w + 70 to w + 95 when its
    // text does not fit. The surface lies at y = 30, so the height leaves 20 pixels below the rod.
    draw::Bitmap bm(w + (fits ? 100 : 125), b + d + 50);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h, w, 30,
                           w + 70, scale);
    draw::DrawVerticalElectrode(bm, w, 30, w + 45, scale, diameter(), top, l);
    if (below > 0) {
        if (fits) draw::DrawVerticalDimension(bm, w, 30 + g, w + 70, 30 + b + d - 1, belowText, false, true);
        else draw::DrawVerticalDimension(bm, w, 30 + g, w + 95, 30 + b + d - 1, belowText, true, true);
    }
    return bm;
}

// A null top means a rod without a depth input; the same test opens that input and fills it, so
// the two stay in step. Values go over as displayed text, and R is whatever EditVS1 shows at that
// moment.
bool TRod2Form::fillTwoLayerPotentials(TKartaFrm& karta, const QString& type, const QString* top)
{
    karta.EditTipZaz->setText(type);
    karta.SetTwoLayerInputs(true, top != nullptr, true);
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditRo2_->setText(pFrame1->EditRo->text());
    karta.EditH_->setText(EditH->text());
    karta.EditL_->setText(EditDlina->text());
    karta.EditD_->setText(frmSech1->designDiameterText());
    if (top) karta.EditTo_->setText(*top);
    karta.EditRz_->setText(EditVS1->text());
    return true;
}
