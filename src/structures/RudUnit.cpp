/*
 * Runs the form for an ore deposit, either a vein with a length and a width or a lens with a
 * diameter, and feeds its fields to the arithmetic in rud. The radio group rdgVid picks the kind,
 * and vein() then steers checks, storage, calculation, fitting and report. A user's edit of L or A
 * first links the other size, then recalculates and refreshes the other size's range. Fitting
 * works on copies instead: FitStart fills them, FitSet changes them, FitCompute evaluates them and
 * FitWriteBack returns them to the fields.
 */
#include "RudUnit.h"

#include "btnFrame.h"
#include "Canvas.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "InputChecks.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "pFrame.h"
#include "RadioGroup.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "TableRoutines.h"
#include "WordReport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

using structures::makeInput;
using structures::makeLabel;

namespace {

// These names are keys as well as captions: the fit offers carry them, and FitSet, SweepColumns
// and the filter in ButtonFrame1btnPodborClick compare against them. Use the constants, not new
// literals.
const QString LName = QStringLiteral("Длина жилы, м");
const QString AName = QStringLiteral("Ширина жилы, м");
const QString DName = QStringLiteral("Диаметр линзы, м");
const QString VeinText = QStringLiteral("рудная жила");
const QString LensText = QStringLiteral("рудная линза");

// The same mask as in rud::cut, so a linked size is shown with the digits it was computed to.
QString oneDecimal(double x) { return num::format(QStringLiteral("0.#"), x); }

// "R = ρ/under[ * Ln L/A] tail"; with `numbers` the values in place of the letters, π written with
// the digits `result` needs.
void drawFormula(draw::Bitmap& bm, bool veinKind, const QStringList* numbers, const QString& tail, const QString& result = {})
{
    DrawFormulaPicture(bm, numbers ? QStringLiteral("R = ") : QStringLiteral("r = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        if (!numbers) {
            FormulaMarks rho;
            // Marks the single letter "r" of the numerator, which the Symbol font turns into ρ.
            formula::mark(rho, 1, QStringLiteral("Symbol"));
            DrawFormulaFraction(bm, y, QStringLiteral("r"), veinKind ? QStringLiteral("2*П*L") : QStringLiteral("П*D"), rho, {}, x);
            if (veinKind) {
                DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
                DrawFraction(bm, y, QStringLiteral("L"), QStringLiteral("A"), x);
            }
        } else {
            // ρ, then L and A or D.
            const QStringList& n = *numbers;
            // The list is {ρ, L, A} for a vein and {ρ, D} for a lens, so n[2] exists in the vein
            // branch alone. With 100, 100 and 2 the picture reads 100/(2*π*100) * Ln 100/2.
            DrawFraction(bm, y, n[0], (veinKind ? QStringLiteral("2*") : QString()) + num::pi(result) + u'*' + n[1], x);
            if (veinKind) {
                DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
                DrawFraction(bm, y, n[1], n[2], x);
            }
        }
        DrawCenteredText(bm, y, tail, x);
    });
}

}  // namespace

// Widgets come first, because the row, check and fit declarations below take their pointers at
// once. The lambdas read the fields and the kind later, each time they are called, so they follow
// the current choice.
TRudForm::TRudForm(QWidget* parent)
    : TNaturalForm({QStringLiteral("Рудное месторождение."), QStringLiteral("RudaZhila.bmp"),
                    QStringLiteral("Расчетная формула:   R = p/(2*П*L) * Ln(L/A), Ом"), QStringLiteral("lblFormula"), 52,
                    QStringLiteral("Рудное месторождение 1.")},
                   parent)
{
    setObjectName(QStringLiteral("RudForm"));
    ButtonFrame1->btnLinkParam->setEnabled(true);
    // New widgets get the grid's own widget as parent, the one the base class made for the inputs.
    QWidget* box = inputs_->parentWidget();
    rdgVid = new TRadioGroup(box, QStringLiteral("rdgVid"), QStringLiteral(" Вид рудного месторождения "),
                             {VeinText, LensText}, 0, true);
    // Spans six columns, 0 to 5, since the range labels stand in column 5.
    inputs_->addWidget(rdgVid, 0, 0, 1, 6);
    const auto rangeLabel = [box](const QString& name, const QString& hint) {
        QLabel* l = makeLabel(box, name, QString());
        l->setToolTip(hint);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        l->setPalette(pal);
        // A minimum width keeps the column from collapsing while a range is cleared.
        l->setMinimumWidth(80);
        return l;
    };
    lblL = makeLabel(box, QStringLiteral("lblL"), QStringLiteral("L - длина жилы, м:"));
    EditL = makeInput(box, QStringLiteral("EditL"), QStringLiteral("100"));
    lblRangeL = rangeLabel(QStringLiteral("lblRangeL"),
                           QStringLiteral("Диапазон допустимых значений длины жилы для текущего значения ее ширины"));
    addInputRow(lblL, EditL, lblRangeL,
                {{&SpinButtonL10, "SpinButtonL10", 10}, {&SpinButtonL1, "SpinButtonL1", 1}, {&SpinButtonL01, "SpinButtonL01", 0.1}});
    lblA = makeLabel(box, QStringLiteral("lblA"), QStringLiteral("А - ширина жилы, м:"));
    EditA = makeInput(box, QStringLiteral("EditA"), QStringLiteral("2"));
    lblRangeA = rangeLabel(QStringLiteral("lblRangeA"),
                           QStringLiteral("Диапазон допустимых значений ширины жилы для текущего значения ее длины"));
    addInputRow(lblA, EditA, lblRangeA,
                {{&SpinButtonA10, "SpinButtonA10", 10}, {&SpinButtonA1, "SpinButtonA1", 1}, {&SpinButtonA01, "SpinButtonA01", 0.1}});
    lblD = makeLabel(box, QStringLiteral("lblD"), QStringLiteral("D - диаметр линзы, м:"));
    EditD = makeInput(box, QStringLiteral("EditD"), QStringLiteral("100"));
    addInputRow(lblD, EditD, nullptr,
                {{&SpinButtonD10, "SpinButtonD10", 10}, {&SpinButtonD1, "SpinButtonD1", 1}, {&SpinButtonD01, "SpinButtonD01", 0.1}});
    // The items stand in the order of rud::Condition: index 0 is L > e·A and index 1 is L > A. The
    // check below casts the index through condition(), so a new item needs its place in both.
    rdgCondition = new TRadioGroup(box, QStringLiteral("rdgCondition"), QStringLiteral(" Условие применения формулы "),
                                   {QStringLiteral("L > e*A, где е = 2,71828"), QStringLiteral("L > A ")}, 0);
    // rowCount() is taken after the three input rows were added, which puts the group below them.
    inputs_->addWidget(rdgCondition, inputs_->rowCount(), 0, 1, 6);
    // The form opens with the vein chosen, and rdgVidClick does not run here, so the lens fields
    // are switched off by hand.
    for (QWidget* w : {static_cast<QWidget*>(lblD), static_cast<QWidget*>(EditD), static_cast<QWidget*>(SpinButtonD10),
                       static_cast<QWidget*>(SpinButtonD1), static_cast<QWidget*>(SpinButtonD01)})
        w->setEnabled(false);

    // The skeleton's declarations.
    addRequiredCondition([this] {
        // The fields of the kind not chosen may stay empty.
        return vein() ? !EditL->text().isEmpty() && !EditA->text().isEmpty() : !EditD->text().isEmpty();
    });
    addSoilInputChecks();
    // The sizes of the kind chosen, each held to the largest input as every field the skeleton
    // checks is: "Расчет" says what leaving the field says of its text, a step refuses its
    // number in the same words. A run reads the kind once.
    addCheckWhile([this] { return vein(); }, EditL, Check::PositiveFloat, QStringLiteral("длины жилы"));
    addCheckWhile([this] { return vein(); }, EditA, Check::PositiveFloat, QStringLiteral("ширины жилы"));
    addCheckWhile([this] { return !vein(); }, EditD, Check::PositiveFloat, QStringLiteral("диаметра линзы"));
    addSoilRangeCheck(pFrame);
    // Runs on the values in v rather than on the fields' texts, so a trial value is judged the
    // same way. A lens has no condition on its size and gets an empty refusal.
    addCondition([this](const FormValues& v) {
        if (v.fixed("vein", [this] { return double(vein()); }) == 0) return FormRefusal();
        const auto kind = rud::Condition(int(v.fixed("condition", [this] { return double(condition()); })));
        // Holds is the check behind the range labels too, so a size inside the shown range passes.
        // L = 5 with A = 2 is refused under L > e·A, as 5.4 is not below 5, but passes under L >
        // A.
        return refuseUnless(rud::Holds(kind, v(EditL), v(EditA)), kind == rud::Condition::LOverA
                           ? QStringLiteral("Ошибка. Длина рудной жилы должна быть больше ее ширины.")
                           : QStringLiteral("Ошибка. Длина рудной жилы должна быть больше ее ширины, умноженной на число е."));
    });

    // Stored in the order load restores them: the kind before its sizes.
    addStored(QStringLiteral("Construct"), QStringLiteral("Вид рудного месторождения:"),
              [this] { return QVariant(vein() ? VeinText : LensText); }, [](const QString&) {});
    // Restores the kind that "Construct" stores for reading only. Just the number 1 means a lens;
    // an empty or unreadable text gives a vein. rdgVidClick then enables the fields that belong to
    // the kind.
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(vein() ? 0 : 1); },
              [this](const QString& t) {
                  rdgVid->setItemIndex(num::parseOr(t, 0) == 1 ? 1 : 0);
                  rdgVidClick();
              });
    // An empty QVariant stands for a size of the other kind, so a lens stores no L or A and a vein
    // no D.
    const auto sizeOf = [this](QLineEdit* e, bool ofVein) {
        return [this, e, ofVein] { return vein() == ofVein ? QVariant(e->text()) : QVariant(); };
    };
    // A size is taken only if it fits the kind already restored, which is why "N" must be declared
    // before the sizes.
    const auto setSize = [this](QLineEdit* e, bool ofVein) {
        return [this, e, ofVein](const QString& t) {
            if (vein() != ofVein) return;
            e->setText(t);
            // EditLChange and EditAChange ignore changes made without focus, so the ranges are
            // refreshed here. When L is restored first, A still has its old value; restoring A
            // brings both labels up to date.
            UpdateRangeL();
            UpdateRangeA();
        };
    };
    addStored(QStringLiteral("L"), QStringLiteral("Длина жилы, м:"), sizeOf(EditL, true), setSize(EditL, true));
    addStored(QStringLiteral("D1"), QStringLiteral("Ширина жилы, м:"), sizeOf(EditA, true), setSize(EditA, true));
    addStored(QStringLiteral("D2"), QStringLiteral("Диаметр линзы, м:"), sizeOf(EditD, false), setSize(EditD, false));

    const QString up = QStringLiteral("начальное значение меньше конечного");
    const auto size = [this, up](const QString& name, const QString& column, const QString& legend, QLineEdit* field) {
        const FitOffer o{name, QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("double"),
                         QStringLiteral("1"), QString(), up, 2, column, legend};
        // The host asks for its offers at the start of each run: that tells a sweep from fitting.
        addDynamicFitParam(
            [this, o](bool sweep) {
                // The flag stays set until the next request for offers and is read by FitSet and
                // FitCompute.
                sweeping_ = sweep;
                return o;
            },
            field);
        addFitRangeField(field, 2, name);
    };
    size(LName, QStringLiteral("L, м"), QStringLiteral("L, м - длина жилы, м"), EditL);
    size(AName, QStringLiteral("A, м"), QStringLiteral("A, м - ширина жилы, м"), EditA);
    size(DName, QStringLiteral("D, м"), QStringLiteral("D, м - диаметр линзы, м"), EditD);
    addSoilFitParams();

    // Connected after the initial texts are in place, so filling the form does not start the
    // handlers.
    connect(rdgVid, &TRadioGroup::clicked, this, [this] { rdgVidClick(); });
    connect(rdgCondition, &TRadioGroup::clicked, this, [this] { rdgConditionClick(); });
    connect(EditL, &QLineEdit::textChanged, this, [this] { EditLChange(); });
    connect(EditA, &QLineEdit::textChanged, this, [this] { EditAChange(); });
    // The diameter has no partner size and no range label, so the base class's ordinary binding is
    // enough, while L and A have handlers of their own.
    bindInput(EditD);
    resize(861, 480);
}

// Anything but index 1 counts as a vein, including no selection; condition() treats its own group
// alike and falls back to L > e·A.
bool TRudForm::vein() const { return rdgVid->itemIndex() != 1; }

rud::Condition TRudForm::condition() const
{
    return rdgCondition->itemIndex() == 1 ? rud::Condition::LOverA : rud::Condition::LOverEA;
}

// On false l and a keep their old values. A half-typed or empty field is normal during editing,
// and the callers then simply do no linking.
bool TRudForm::sizes(double& l, double& a) const
{
    if (!CheckPositiveFloat(EditL, QString(), false) || !CheckPositiveFloat(EditA, QString(), false)) return false;
    l = FieldNumber(EditL);
    a = FieldNumber(EditA);
    return true;
}

// The range beside L depends on A, not on L. Without a valid width there is no bound to show, so
// the label is emptied; UpdateRangeA does the same the other way round.
void TRudForm::UpdateRangeL()
{
    if (!CheckPositiveFloat(EditA, QString(), false)) {
        lblRangeL->clear();
        return;
    }
    lblRangeL->setText(rud::RangeTextL(condition(), FieldNumber(EditA)));
}

void TRudForm::UpdateRangeA()
{
    if (!CheckPositiveFloat(EditL, QString(), false)) {
        lblRangeA->clear();
        return;
    }
    lblRangeA->setText(rud::RangeTextA(condition(), FieldNumber(EditL)));
}

// Range labels matter for a vein alone; for a lens they are disabled and left as they are.
void TRudForm::ActivateFields()
{
    setPicture(Image1, vein() ? QStringLiteral("RudaZhila.bmp") : QStringLiteral("RudaLinza.bmp"));
    if (vein()) {
        UpdateRangeL();
        UpdateRangeA();
    }
}

// Takes L as given and moves A if the pair breaks the condition: with A = 2, typing L = 5 under L
// > e·A sets A to 1.7. The new text of A raises EditAChange, but A has no focus, so the change
// does not bounce back to L.
void TRudForm::linkFromL()
{
    double l = 0, a = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !sizes(l, a)) return;
    if (const auto next = rud::LinkedA(condition(), l, a)) {
        EditA->setText(oneDecimal(*next));
        // A has changed, so the range of L is out of date; that of A is refreshed by
        // afterUserChange.
        UpdateRangeL();
    }
}

// Mirror of linkFromL: A = 4 with L = 10 gives e·A = 10.9 after the cut, and L becomes 11.
void TRudForm::linkFromA()
{
    double l = 0, a = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !sizes(l, a)) return;
    if (const auto next = rud::LinkedL(condition(), l, a)) {
        EditL->setText(oneDecimal(*next));
        UpdateRangeA();
    }
}

// A change counts as the user's when the edit or one of its spin buttons has the focus; the
// program's own changes (load, paste, linking, fitting) refresh and recalculate themselves.
void TRudForm::EditLChange()
{
    if (!HasInputFocus(EditL)) return;
    // Linking comes before the recalculation, which must see both sizes as they will stay.
    linkFromL();
    afterUserChange(true);
}

void TRudForm::EditAChange()
{
    if (!HasInputFocus(EditA)) return;
    linkFromA();
    afterUserChange(false);
}

void TRudForm::afterUserChange(bool lengthChanged)
{
    AutoStep();
    // The edited size sets the bound for the other one, so the other one's label is the one to
    // refresh.
    if (lengthChanged) UpdateRangeA();
    else UpdateRangeL();
    UpdateButtons();
}

// Applies the link at once when the button is switched on, without waiting for the next edit. With
// the focus on A the length gives way; in any other case the width does.
void TRudForm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked() || !vein()) return;
    if (HasInputFocus(EditA)) {
        linkFromA();
        afterUserChange(false);
        return;
    }
    // L holds the focus during the step, so the change counts as an edit of L. The earlier focus
    // is restored afterwards; focusWidget() may be null, hence the test.
    QWidget* had = focusWidget();
    EditL->setFocus();
    linkFromL();
    afterUserChange(true);
    if (had) had->setFocus();
}

// Also called when a stored calculation is loaded, so it must work without a click. It swaps the
// enabled fields, picture and formula before AutoStep, so a recalculation meets the form already
// in its new state.
void TRudForm::rdgVidClick()
{
    const bool v = vein();
    for (QWidget* w : {static_cast<QWidget*>(rdgCondition), static_cast<QWidget*>(lblL), static_cast<QWidget*>(EditL),
                       static_cast<QWidget*>(lblRangeL), static_cast<QWidget*>(lblA), static_cast<QWidget*>(EditA),
                       static_cast<QWidget*>(lblRangeA), static_cast<QWidget*>(SpinButtonL10),
                       static_cast<QWidget*>(SpinButtonL1), static_cast<QWidget*>(SpinButtonL01),
                       static_cast<QWidget*>(SpinButtonA10), static_cast<QWidget*>(SpinButtonA1),
                       static_cast<QWidget*>(SpinButtonA01)})
        w->setEnabled(v);
    for (QWidget* w : {static_cast<QWidget*>(lblD), static_cast<QWidget*>(EditD), static_cast<QWidget*>(SpinButtonD10),
                       static_cast<QWidget*>(SpinButtonD1), static_cast<QWidget*>(SpinButtonD01)})
        w->setEnabled(!v);
    setPicture(Image1, v ? QStringLiteral("RudaZhila.bmp") : QStringLiteral("RudaLinza.bmp"));
    // setPicture names the file for the base class; loading it here changes the image at once.
    LoadPictureFile(Image1, pictureFile());
    lblFormula->setText(v ? QStringLiteral("Расчетная формула:   R = p/(2*П*L) * Ln(L/A), Ом")
                          : QStringLiteral("Расчетная формула:   R = p/(П*D), Ом"));
    AutoStep();
}

// A pair that suited L > A may break L > e·A, so the sizes are linked first: L = 5 and A = 2 turn
// into 5 and 1.7 if linking is on. Both ranges depend on the condition and are renewed together.
void TRudForm::rdgConditionClick()
{
    linkFromL();
    AutoStep();
    UpdateRangeL();
    UpdateRangeA();
    UpdateButtons();
}

// Relies on the declared checks for sizes above 0 and reports success without testing again. The
// result must be in EditVS1 before FillCalcOrder, which reads it from there.
bool TRudForm::Compute()
{
    double ro = 0;
    const double r = vein() ? rud::ComputeVein(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), FieldNumber(EditL), FieldNumber(EditA), ro)
                            : rud::ComputeLens(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), FieldNumber(EditD), ro);
    EditVS1->setText(num::general(r));
    FillCalcOrder();
    return true;
}

// Built from the texts of the fields, not from numbers, so the line repeats the digits the user
// sees.
void TRudForm::FillCalcOrder()
{
    const QString ro = pFrame->EditRo->text(), r = EditVS1->text();
    EditRaschet->setText(vein() ? rud::VeinLine(ro, EditL->text(), EditA->text(), r) : rud::LensLine(ro, EditD->text(), r));
}

// --- fitting ----------------------------------------------------------------------------------

void TRudForm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    const QStringList other = vein() ? QStringList{DName} : QStringList{LName, AName};
    // Sizes of the kind not in use would have no effect on R, so their offers are dropped; the
    // soil's two parameters remain for either kind.
    std::erase_if(host.offers, [&other](const FitOffer& o) { return other.contains(o.name); });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

// The base copies the soil. The sizes of both kinds are copied, though a run uses those of one.
void TRudForm::FitStart()
{
    TNaturalForm::FitStart();
    fitL_ = FieldNumber(EditL);
    fitA_ = FieldNumber(EditA);
    fitD_ = FieldNumber(EditD);
}

// Linked values carry over from step to step. In a sweep with A = 4, L = 10 brings the width down
// to 3.6, and at L = 11 it stays 3.6, because the condition holds again and LinkedA then returns
// nothing.
void TRudForm::FitSet(const QString& name, double value)
{
    if (setSoilValue(name, value)) return;
    if (name == DName) fitD_ = value;
    if (name != LName && name != AName) return;
    (name == LName ? fitL_ : fitA_) = value;
    // A sweep keeps the sizes linked as the edits do; multi-parameter fitting does not.
    if (!sweeping_ || !ButtonFrame1->btnLinkParam->isChecked()) return;
    if (name == LName) {
        if (const auto a = rud::LinkedA(condition(), fitL_, fitA_)) fitA_ = *a;
    } else if (const auto l = rud::LinkedL(condition(), fitL_, fitA_)) {
        fitL_ = *l;
    }
}

FitStep TRudForm::FitCompute()
{
    double r = 0;
    if (vein()) {
        // On the exact product: the chosen condition in a sweep, L > e·A in multi-parameter fitting
        // whatever is chosen; a linked width of 0 or less fails it too.
        if (!rud::HoldsExactly(sweeping_ ? condition() : rud::Condition::LOverEA, fitL_, fitA_))
            return FitStep::violated();
        // Also stores the ρ of this step in fitRo_, which writeBackSoil later shows.
        r = rud::ComputeVein(fitRo0_, fitK_, fitL_, fitA_, fitRo_);
    } else {
        // Written as a negation so that NaN is turned away along with 0 and negative diameters.
        if (!(fitD_ > 0)) return FitStep::violated();
        r = rud::ComputeLens(fitRo0_, fitK_, fitD_, fitRo_);
    }
    return FitStep::result(r);
}

// The fields take the last fitted values even when the run failed. In that case, or when nothing
// was evaluated, the result is cleared, since the old figure would not belong to the new sizes.
void TRudForm::FitWriteBack(const FitOutcome& outcome)
{
    writeBackSoil();
    if (vein()) {
        EditL->setText(num::general(fitL_));
        EditA->setText(num::general(fitA_));
        UpdateRangeL();
        UpdateRangeA();
    } else {
        EditD->setText(num::general(fitD_));
    }
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    // Comes after the sizes and the soil because FillCalcOrder reads their texts.
    EditVS1->setText(num::general(outcome.r));
    FillCalcOrder();
}

// Adds a column for the size that linking may change while the other one is swept. The lambdas
// read the fit members when called, so each row shows the value of its own step. Sweeps of other
// parameters need no such column.
std::vector<FitHost::SweepColumn> TRudForm::SweepColumns(const QString& name)
{
    if (name == LName)
        return {{QStringLiteral("A, м"), QStringLiteral("A, м - ширина жилы, м"), [this] { return num::general(fitA_); }, EditA,
                 [this] { return fitA_; }}};
    if (name == AName)
        return {{QStringLiteral("L, м"), QStringLiteral("L, м - длина жилы, м"), [this] { return num::general(fitL_); }, EditL,
                 [this] { return fitL_; }}};
    return {};
}

// --- reports and formula pictures -----------------------------------------------------------

void TRudForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    WriteSoilParagraph(word, pFrame);
    advance();
    const bool v = vein();
    const QString ro = pFrame->EditRo->text(), r = EditVS1->text(), l = EditL->text(), a = EditA->text(),
                  d = EditD->text();
    WordTypeText(QStringLiteral("Рудное месторождение промышленного масштаба представляет собой естественное "
                                "заземляющее устройство в виде ")
                     + (v ? QStringLiteral("рудной жилы длиной L = ") + l + QStringLiteral(" м и шириной A = ") + a
                                + QStringLiteral(" м.\r")
                          : QStringLiteral("рудной линзы диаметром D = ") + d + QStringLiteral(" м.\r")),
                 word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию естественного заземлителя:\r"), word);
    word.alignCenter();
    // Text and pictures give the same two lines, the formula in letters and then with numbers. The
    // text branch reuses the line builders of the form's order field.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(v ? QStringLiteral("/(2*П*L) * Ln(L/A), Ом;\r") : QStringLiteral("/(П*D), Ом;\r"), word);
        WordTypeText((v ? rud::VeinLine(ro, l, a, r) : rud::LensLine(ro, d, r)) + QStringLiteral(".\r"), word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawFormula(bm, v, nullptr, QStringLiteral(", Ом;"));
        // The picture is inserted before the bitmap is drawn on again for the second formula, and
        // both insertions share one counter.
        WordInsertFormulaBitmap(bm, word, counter);
        const QStringList numbers = v ? QStringList{ro, l, a} : QStringList{ro, d};
        drawFormula(bm, v, &numbers, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), r);
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

void TRudForm::DrawFormulaRZhila(draw::Bitmap& bm) { drawFormula(bm, true, nullptr, QStringLiteral(", Ом,")); }

void TRudForm::DrawFormulaRLinza(draw::Bitmap& bm) { drawFormula(bm, false, nullptr, QStringLiteral(", Ом,")); }

// Null if no form comes back or it has another type, so callers must test the result. The class
// name has to match the one bound in registerRudForm.
TRudForm* RudForm() { return qobject_cast<TRudForm*>(app::formByClass(QStringLiteral("TRudForm"))); }

namespace structures {

// Binds a factory and does not create the form yet. The drawer names are strings looked up at run
// time, so renaming a method means deciding about its string too.
void registerRudForm()
{
    app::bindForm(QStringLiteral("TRudForm"), [] { return new TRudForm; });
    app::bindDrawers(QStringLiteral("TRudForm"), {{"DrawFormulaRZhila", &TRudForm::DrawFormulaRZhila},
                                                  {"DrawFormulaRLinza", &TRudForm::DrawFormulaRLinza}});
}

}  // namespace structures
