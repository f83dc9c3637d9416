/*
 * Computes the resistance of a star of N equal horizontal rays buried at depth T in layered soil,
 * treated as one conductor of length N·l in a two-layer model. An edit of l, T or N links depth
 * and length if asked, runs the base form's reduction and refreshes the total length and range
 * labels; Compute then looks up the utilisation coefficient k and lets the base form calculate.
 * Fitting and sweeps work on shadow values (fitL_, fitTo_, fitN_) through the same resistance
 * function and copy them into the fields at the end. The calculation line and the report are
 * assembled from field texts, so those fields must be filled first.
 */
#include "LuchNUnt.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "Canvas.h"
#include "DrawSettings.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "HorizForm.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "LuchCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "RayForm.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace luchnunt {

// These texts double as keys: FitSet, SweepColumns and extraSweepTarget tell the swept quantity by
// comparing with them. A caption changed in one place but not through the constant would send the
// value to the base class instead.
const QString DepthParam = QStringLiteral("Глубина заложения, м");
const QString CountParam = QStringLiteral("Количество лучей, шт.");

QString capText() { return kitdata::paramText(QStringLiteral("HrasMaxGorLuch")); }
// A parameter that is empty or not a number reads as 0, which aboveCap takes as no limit.
double cap() { return num::parseOr(capText(), 0); }

// The depth is beyond the model's largest calculation depth (no cap: never).
bool aboveCap(double t)
{
    const double c = cap();
    return c > 0 && t > c;
}

}  // namespace luchnunt

TLayerModelForm::Texts TLuchNFrm::formTexts()
{
    Texts t{QStringLiteral("Многолучевой заземлитель в многослойной земле (2-слойная модель)."),
            QStringLiteral("LuchNto2.bmp"),
            QStringLiteral("Расчетная формула:   R = [pэ/(2*П*l) * Ln(l*l/(T*D))] / [N*k], Ом"),
            QString(),
            QStringLiteral("(H1э-T)/L"),
            QStringLiteral("(H1э-T)/L - относительная глубина заложения лучевого заземлителя."),
            QStringLiteral("Лучевой заземлитель 1."),
            QStringLiteral("Загрузка лучевого заземлителя."),
            QStringLiteral("SpinButtonL"),
            {QStringLiteral("l >> D"), QStringLiteral("l >> 4T "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("l = 2,5 .. 30 м "),
             QStringLiteral("N = 2 .. 6 шт. "), QStringLiteral("L = N * l "), QStringLiteral("p1э/p2э = 0,01 .. 100 "),
             QStringLiteral("(H1э-T)/L = 0 .. 1 ")},
            {QStringLiteral(" Наименование - наименование лучевого заземлителя."),
             QStringLiteral(" Конструкция - конструкция луча."), QStringLiteral(" Размер - размер луча."),
             QStringLiteral(" L, м - длина луча, м."),
             QStringLiteral(" Т, м - глубина заложения лучевого заземлителя, м."),
             QStringLiteral(" Nл - количество лучей заземлителя, шт."),
             QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
             QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")},
            25,
            505};
    // The remaining texts are set by name after the positional list above. The length limits come
    // from the luch constants, the same ones the range label and the count and length checks use.
    t.electrode = layers::Electrode::Horizontal;
    t.kind = QStringLiteral("горизонтальный");
    t.lengthCaption = QStringLiteral("l - длина луча, м");
    t.lengthName = QStringLiteral("длины луча");
    t.lengthParam = QStringLiteral("Длина луча, м");
    t.lengthMin = luch::StarLMin;
    t.lengthMax = luch::StarLMax;
    return t;
}

// Builds the extra rows (depth, count, total length, k) inside the base form's input grid, then
// registers the checks, the fit parameters and finally the change handlers. The new widgets share
// the parent of EditDlina so that they lie in the same box as the length.
TLuchNFrm::TLuchNFrm(QWidget* parent) : TLayerModelForm(formTexts(), parent)
{
    setObjectName(QStringLiteral("LuchNFrm"));
    lblH_T_L->setText(QStringLiteral("(Н1э-Т)/L:"));
    lblH_T_L->setToolTip(QStringLiteral("Относительная глубина заложения лучевого заземлителя"));
    Label7->setText(QStringLiteral("pэ, Ом м:"));
    EditPe_Pe2->setMinimumWidth(EditPe_Pe2->fontMetrics().horizontalAdvance(QStringLiteral("0,0000")) + 12);

    addCoefficientPage();
    QWidget* box = EditDlina->parentWidget();
    const auto label = [box](const QString& name, const QString& text) {
        auto* l = new QLabel(text, box);
        l->setObjectName(name);
        return l;
    };
    const auto readOnly = [box](const QString& name) {
        auto* e = new QLineEdit(box);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setMaximumWidth(80);
        return e;
    };
    const InputRow t = addInputRow(1, QStringLiteral("Label1"), QStringLiteral("T - глубина заложения, м:"),
                                   QStringLiteral("EditGlub"), QStringLiteral("0,7"), QStringLiteral("SpinButtonT"));
    Label1 = t.label, EditGlub = t.edit, SpinButtonT1 = t.step1, SpinButtonT01 = t.step01, SpinButtonT001 = t.step001;
    lblRangeL->show();
    lblRangeL->setToolTip(QStringLiteral("Диапазон допустимых значений длины луча для текущего значения глубины заложения"));
    lblRangeT = label(QStringLiteral("lblRangeT"), QString());
    lblRangeT->setToolTip(QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения длины луча"));
    lblRangeT->setStyleSheet(QStringLiteral("color: maroon"));
    // Both labels get the width of a long sample text, so the column keeps its width when the
    // range changes from one value to another.
    for (QLabel* l : {lblRangeL, lblRangeT})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("(0,00<l<=30)")));
    inputs_->addWidget(lblRangeT, 1, 3);

    lblN = label(QStringLiteral("lblN"), QStringLiteral("N - количество лучей, шт.:"));
    SpinN = new TCountEdit(box, QStringLiteral("SpinN"), luch::StarNMin, luch::StarNMax, 3, QStringLiteral("лучей"));
    SpinN->setMaximumWidth(80);
    lblRangeN = label(QStringLiteral("lblRangeN"), QStringLiteral("(2 .. 6)"));
    inputs_->addWidget(lblN, 2, 0);
    inputs_->addWidget(SpinN, 2, 1);
    inputs_->addWidget(lblRangeN, 2, 3);
    lblEL = label(QStringLiteral("lblEL"), QStringLiteral("L - суммарная длина лучей, м:"));
    EditEL = readOnly(QStringLiteral("EditEL"));
    EditEL->setText(QStringLiteral("15"));
    inputs_->addWidget(lblEL, 3, 0);
    inputs_->addWidget(EditEL, 3, 1);
    lblKI = label(QStringLiteral("lblKI"), QStringLiteral("k - коэффициент использования:"));
    EditKI = readOnly(QStringLiteral("EditKI"));
    inputs_->addWidget(lblKI, 4, 0);
    inputs_->addWidget(EditKI, 4, 1);
    // The inputs' two extra rows come out of the layer table's height: the form stays within
    // the screen.
    LayerGrid1->StringGrid1->setMinimumHeight(80);

    addRequiredField(EditGlub);
    addRequiredField(SpinN);
    // A depth of 0 has no formula (the logarithm of T·D): refused with the positive check.
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    // An empty count is told by the field's exit check; one that is no count goes on to the
    // range check below.
    addCondition([this](const FormValues&) { return refuseUnless(!SpinN->text().trimmed().isEmpty(), QString()); });
    addCondition([this](const FormValues& v) {
        return refuseUnless(!luchnunt::aboveCap(topDepthOf(v)), [&] {
            return QStringLiteral(
                       "Глубина заложения лучевого заземлителя превышает максимально допустимую расчетную "
                       "глубину двухслойной модели земли (Нрасч.макс. = ")
                   + luchnunt::capText()
                   + QStringLiteral(
                       " м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", панель "
                       "\"Двухслойная модель земли для заземляющих устройств, содержащих только "
                       "горизонтальные проводники\").");
        });
    });
    // Derived checks take a show flag: with false they just answer whether the data is valid, with
    // true they also display the message.
    addDerivedCheck([this](bool show) {
        const QString problem = layers::checkSoil(model_);
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                QStringLiteral("Ошибка. Длина луча должна быть больше диаметра."));
    // Stricter than the plain range when the star lies deep: with T = 0,7 the ray must exceed 2,8
    // m, so 2,5 is refused here although it is within 2,5 .. 30, and 3 passes.
    addCondition([this](const FormValues& v) {
        return refuseUnless(v(EditDlina) > 4 * topDepthOf(v), QStringLiteral("Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза."));
    });
    // The lower bound sits slightly under 2,5 so that a length of 2,5 that carries a small
    // floating-point error is still accepted. FitCompute uses the same figure, and the two should
    // stay equal.
    addCondition([this](const FormValues& v) {
        const double l = v(EditDlina);
        return refuseUnless(l <= luch::StarLMax && l >= 2.49999, QStringLiteral("Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."));
    });
    addCondition([this](const FormValues& v) {
        const int n = v.count(SpinN);
        return refuseUnless(n >= luch::StarNMin && n <= luch::StarNMax, QStringLiteral("Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."));
    });
    // The ratios are checked for the whole conductor N·l, not for one ray. The false argument
    // takes N from the field, since no fit is running on these values.
    addDerivedCheck([this](bool show) {
        const QString problem = layers::checkRatios(model_, topDepth(), modelLength(num::parseOr(EditDlina->text(), 0), false),
                                                    QStringLiteral("лучевого"), 3);
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });

    // Length and count can be fitted; the depth is not registered here and is offered for sweeps
    // alone, by addExtraSweepOffers.
    addFitParam(FitOffer{lengthParam(), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("1"),
                         QStringLiteral("double"), QStringLiteral("2,5"), QStringLiteral("30"),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("l, м"),
                         QStringLiteral("l, м - длина луча, м")});
    addFitParam(FitOffer{luchnunt::CountParam, QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1"),
                         QStringLiteral("integer"), QStringLiteral("2"), QStringLiteral("6"),
                         QStringLiteral("начальное значение меньше конечного"), 3, QStringLiteral("N, шт."),
                         QStringLiteral("N, шт. - количество лучей, шт.")});
    // Both fields carry the layer forms' own popup, the count's added below.
    addFitField(luchnunt::CountParam, SpinN);

    // Connected after the fields have their starting texts, so filling them does not run the
    // handlers on a half-built form. That is why the range labels are filled by explicit calls at
    // the end.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    connect(SpinN, &QLineEdit::textChanged, this, [this] { countChanged(); });
    addPopupField(EditGlub);
    addPopupField(SpinN);

    AddRaySiblings(*this, QStringLiteral("TLuchNFrm"));
    ShowRangeL();
    UpdateDepthRange();
    resize(1100, 600);
}

double TLuchNFrm::topDepth() const { return num::parseOr(EditGlub->text(), 0); }
QWidget* TLuchNFrm::topDepthField() const { return EditGlub; }
QString TLuchNFrm::topDepthText() const { return EditGlub->text(); }

// The count is tested together with the depth because the model length N·l depends on both fields
// being usable. The false arguments keep the checks silent, as this is asked while the user is
// still typing.
bool TLuchNFrm::topDepthValid() const
{
    return CheckPositiveFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false)
           && SpinN->SpinNExit(false);  // a count within its range
}

int TLuchNFrm::rayCount() const { return SpinN->value(); }

// Length of the equivalent single conductor: 3 rays of 5 m give 15 m. During a fit the trial count
// is used, because the field still holds the count from before the run.
double TLuchNFrm::modelLength(double l, bool fitting) const { return (fitting ? fitN_ : rayCount()) * l; }

// The settings are taken under the same parameter name that gives the depth cap, so the reduction
// and the cap check refer to one setting.
void TLuchNFrm::completeModelInput(layers::ModelInput& in) const
{
    in.electrode = layers::Electrode::Horizontal;
    in.settings = layers::gorSettings(QStringLiteral("HrasMaxGorLuch"));
}


// Returns NaN when there is no result. Although const, it leaves the k it used in lastK_ and the
// lookup's message in lastMissing_ for the callers, so these describe the latest call and no
// earlier one.
double TLuchNFrm::resistance(double roE, double l, double d, double t) const
{
    const double n = fitting_ ? fitN_ : rayCount();
    // Both are reset before the first exit; otherwise a refused call would leave the previous
    // call's k or message behind.
    lastK_ = 0;
    lastMissing_.clear();
    // Written as negated comparisons so that a NaN is refused along with zero and negative values.
    if (!(t > 0) || !(d > 0) || !(n > 0)) return std::nan("");
    const coef::Result k = coef::InterpolateKIStar(n, d, l);
    // Set just for a failed lookup. A k that exists but is not positive also gives NaN, yet leaves
    // the message empty.
    if (!k.value) lastMissing_ = k.problem;
    if (!k.value || !(*k.value > 0)) return std::nan("");
    lastK_ = *k.value;
    return luch::ComputeRFromRo(roE, l, d, t, n, lastK_);
}

bool TLuchNFrm::Compute()
{
    // The coefficient is looked up before the base calculation, so a combination of N, D and l
    // without a usable k ends here with its own message and the base class does not start.
    const double l = num::parseOr(EditDlina->text(), 0), d = diameter();
    // No cell of Kiluch1 (or a cell edited to 0): its message and no result.
    const coef::Result k = coef::InterpolateKIStar(rayCount(), d, l);
    if (!k.value) {
        msg::error(k.problem);
        return false;
    }
    if (!(*k.value > 0)) {
        msg::error(QStringLiteral("Ошибка. Значение КИ таблицы \"Kiluch1.DB\" для N = %1, D = %2, l = %3 должно быть "
                                  "больше 0.")
                       .arg(QString::number(rayCount()), num::general(d), num::general(l)));
        return false;
    }
    if (!TLayerModelForm::Compute()) return false;
    // k must be in its field before the next call, which takes it from EditKI and not from a
    // parameter.
    EditKI->setText(num::general(*k.value));
    ShowCalculationLine(d);
    return true;
}

void TLuchNFrm::ClearResultExtra()
{
    TLayerModelForm::ClearResultExtra();
    EditKI->clear();
}

// Puts the current field texts into the formula. With pэ = 100, l = 5, T = 0,7, D = 0,02, N = 3
// and k = 0,8 it shows 100/(2π·5)·Ln(5·5/(0,7·0,02)) divided by 3·0,8, which is about 9,93 Ом. The
// diameter is a parameter because Compute passes the chosen section's and FitWriteBack the fitted
// one.
void TLuchNFrm::ShowCalculationLine(double d)
{
    const QString l = EditDlina->text();
    EditRaschet->setText(QStringLiteral("R = [") + EditPe->text() + QStringLiteral("/(2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + l
                         + QStringLiteral(") * Ln(") + l + u'*' + l + QStringLiteral("/(") + EditGlub->text() + u'*'
                         + num::general(d) + QStringLiteral("))] / [") + SpinN->text() + u'*' + EditKI->text()
                         + QStringLiteral("] = ") + EditVS1->text() + QStringLiteral(" Ом"));
}

// --- L, the range labels and the link of l and T ---------------------------------------------------

void TLuchNFrm::updateTotalLength()
{
    double l = 0, t = 0;
    // The count's check is called silently here. Three rays of 2,5 m show 7,5; if one of the three
    // inputs is unusable, the product below is still formed but not shown.
    const bool valid = positiveIn(EditDlina, l) && positiveIn(EditGlub, t) && SpinN->SpinNExit(false);
    const double total = l * rayCount();
    EditEL->setText(valid && std::isfinite(total) ? num::computed(num::roundVisible(total, 3)) : QString());
    ShowRangeL();
    UpdateDepthRange();
}

void TLuchNFrm::ShowRangeL()
{
    const QString max = num::general(luch::StarLMax);
    double t = 0;
    // Without a usable depth the 4T condition cannot be evaluated, so the label falls back to the
    // plain limits.
    if (!positiveIn(EditGlub, t)) {
        lblRangeL->setText(QStringLiteral("(") + num::general(luch::StarLMin) + QStringLiteral("<=l<=") + max + u')');
        return;
    }
    // T = 0,7 gives 2,8 and the label (2,8<l<=30); a shallow T leaves the method's own minimum in
    // force. Rounding to 5 decimals keeps binary noise of 4·t out of the text.
    const double lower = std::max(luch::StarLMin, num::round(4 * t, 5));
    lblRangeL->setText(QStringLiteral("(") + num::general(lower) + QStringLiteral("<l<=") + max + u')');
}

void TLuchNFrm::UpdateDepthRange() { lblRangeT->setText(depthBoundText(EditDlina)); }

// With the length as the leading value the depth is adapted to it before the model is reduced, so
// the reduction sees the matching pair. EditGlubChange links in the opposite direction.
void TLuchNFrm::beforeLengthReduction() { linkDepthToLength(EditDlina, EditGlub); }

// Here the depth leads and the length follows. Linking comes first because it can change l, then
// the reduction, then the total length and labels from the final values.
void TLuchNFrm::EditGlubChange()
{
    // Changes made while the form itself writes its fields are ignored; otherwise they would start
    // linking and reduction again in the middle of that write.
    if (writingByProgram()) return;
    linkLengthToDepth(EditDlina, EditGlub);
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    updateTotalLength();
    AutoStep();
    updateLayerButtons();
}

// A new count changes the conductor length N·l just as a new l does, so it takes the same route as
// an edit of the length.
void TLuchNFrm::countChanged()
{
    if (writingByProgram()) return;
    lengthChanged();
}

// Switching the link on applies it at once, and the field in use decides the direction: with the
// focus in the depth the length adapts, otherwise the length leads. Switching it off changes no
// value.
void TLuchNFrm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(EditGlub)) {
        EditGlubChange();
        return;
    }
    RunFocused(EditDlina, [this] { lengthChanged(); });
}

void TLuchNFrm::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(SpinN)) ShowFitRangesDialog(FormCode(), 3, luchnunt::CountParam);
    else TLayerModelForm::ButtonFrame1btnParPodborClick();
}

// --- fitting -------------------------------------------------------------------------------------

void TLuchNFrm::FitStart()
{
    // The trial count starts from the field, so a run that varies another quantity keeps the
    // entered N and not the one of an earlier run. From fitting_ = true on, resistance() takes
    // fitN_.
    TLayerModelForm::FitStart();
    fitN_ = rayCount();
    fitK_ = 0;
    fitting_ = true;
}

// Receives one trial value and routes it by name; names not handled here go to the base class. In
// a linked sweep the partner value is corrected straight afterwards, so FitCompute meets a pair
// that agrees with the link.
void TLuchNFrm::FitSet(const QString& name, double value)
{
    if (name == luchnunt::DepthParam) fitTo_ = value;
    else if (name == luchnunt::CountParam) fitN_ = std::round(value);
    else TLayerModelForm::FitSet(name, value);
    if (!linkedSweep_) return;
    // The link keeps l > 4T at two decimals while a sweep runs.
    if (name == lengthParam()) {
        // An empty answer from LinkedDepth leaves the depth as it was.
        if (const auto t = goriz::LinkedDepth(fitL_, fitTo_, 2)) fitTo_ = *t;
    } else if (name == luchnunt::DepthParam && 4 * fitTo_ >= fitL_) {
        // The length is raised just past the limit: T = 0,7 with l = 2,5 gives 2,8 + 0,1 = 2,9.
        // For T = 7,5 it would become 30,1, which is over the 30 m limit, and FitCompute then
        // reports the step as violated.
        fitL_ = num::round(4 * fitTo_ + 0.1, 2);
    }
}

FitStep TLuchNFrm::FitCompute()
{
    fitEq_ = {};
    // Cleared before the bounds are tested, so a refused step does not keep the k of the step
    // before.
    fitK_ = 0;
    // The method's bounds; a depth above the model's cap is no solution either.
    if (!(fitTo_ > 0) || luchnunt::aboveCap(fitTo_) || !(fitL_ > fitD_) || !(fitL_ > 4 * fitTo_) || fitL_ < 2.49999
        || fitL_ > luch::StarLMax || fitN_ < luch::StarNMin || fitN_ > luch::StarNMax)
        return FitStep::violated();
    const FitStep step = fitResistance();
    // Copied at once because a later call of resistance() overwrites lastK_; FitWriteBack shows
    // this copy.
    fitK_ = lastK_;
    return step;
}

// Returns the form from trial values to its fields. The flags go first, so a resistance calculated
// from here on uses the count in SpinN. The total length is renewed last, when N, T and the base
// class's inputs have been written.
void TLuchNFrm::writeBackInputs()
{
    linkedSweep_ = false;
    fitting_ = false;
    SpinN->setValue(int(fitN_));
    EditGlub->setText(num::general(fitTo_));
    TLayerModelForm::writeBackInputs();
    updateTotalLength();
}

void TLuchNFrm::FitWriteBack(const FitOutcome& outcome)
{
    TLayerModelForm::FitWriteBack(outcome);
    // Cleared here as well as in writeBackInputs, so that resistance() goes back to the field's
    // count even for an outcome that wrote no inputs.
    fitting_ = false;
    // An empty resistance field means there is no result to explain, so neither k nor the
    // calculation line is filled.
    if (EditVS1->text().isEmpty()) return;
    EditKI->setText(num::general(fitK_));
    ShowCalculationLine(fitD_);
}

// Besides naming the columns it decides whether the sweep is linked, so it has to run before the
// trial values are set. A sweep of l also lists T and a sweep of T also lists l, since the link
// may move the partner. The lambdas read the trial values when called, which gives the current
// step, and they need the form to stay alive.
std::vector<FitHost::SweepColumn> TLuchNFrm::SweepColumns(const QString& name)
{
    linkedSweep_ = sweeping_ && ButtonFrame1->btnLinkParam->isChecked();
    if (name == lengthParam())
        return {{QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"), [this] { return num::general(fitTo_); },
                 EditGlub, [this] { return fitTo_; }}};
    if (name == luchnunt::DepthParam)
        return {{QStringLiteral("l, м"), QStringLiteral("l, м - длина луча, м"), [this] { return num::general(fitL_); },
                 EditDlina, [this] { return fitL_; }}};
    return {};
}

// An empty pair means the field has no sweep of its own on this form.
QPair<QString, QString> TLuchNFrm::extraSweepTarget(QWidget* source) const
{
    if (source == EditGlub) return {luchnunt::DepthParam, QStringLiteral("Т - глубина заложения, м")};
    if (source == SpinN) return {luchnunt::CountParam, QStringLiteral("N - количество лучей, шт.")};
    return {};
}

// Makes the depth available for sweeps; its trial values reach fitTo_ through FitSet under the
// same name.
void TLuchNFrm::addExtraSweepOffers(FitHost& host) const
{
    FitOffer o;
    o.name = luchnunt::DepthParam;
    o.table = 2;
    o.column = QStringLiteral("T, м");
    o.legend = QStringLiteral("T, м - глубина заложения, м");
    host.offers.push_back(o);
}

// The count leaves the section alone.
bool TLuchNFrm::sweepNeedsAllSizes(const QString& name) const
{
    return name != luchnunt::CountParam && TLayerModelForm::sweepNeedsAllSizes(name);
}

QString TLuchNFrm::focusedExtraRange() const { return HasInputFocus(EditGlub) ? luchnunt::DepthParam : QString(); }

// --- saved calculations and the buffer -------------------------------------------------------------

void TLuchNFrm::restoreTopDepth(const QString& t) { EditGlub->setText(t); }

void TLuchNFrm::storeExtraInputs(layerstore::Inputs& in) const { in.count = SpinN->text(); }

// Stored inputs without a count leave the present number of rays as it is. The key Da is the one
// loadSetup uses for the count's column.
void TLuchNFrm::restoreExtraInputs(const layerstore::Inputs& in)
{
    if (!in.count.isEmpty())
        giveStored(QStringLiteral("Da"), lblN->text(), in.count, [this](const QString& t) { SpinN->setText(t); },
                   [this] { return QVariant(SpinN->value()); });
}

layerstore::LoadSetup TLuchNFrm::loadSetup() const
{
    layerstore::LoadSetup setup = TLayerModelForm::loadSetup();
    // The count column goes directly after the depth. If there were no column T, indexOf would
    // give -1 and the count would become the first column.
    setup.columns.insert(setup.columns.indexOf(QStringLiteral("T")) + 1, QStringLiteral("Da"));
    setup.titles.insert(QStringLiteral("Da"), QStringLiteral("Nл, шт."));
    setup.withCount = true;
    return setup;
}

layerstore::Buffer& TLuchNFrm::inputBuffer()
{
    // One buffer shared by all instances of this form and kept until the program ends, so copied
    // inputs outlive the window they came from.
    static layerstore::Buffer buffer;
    return buffer;
}

// --- reports -------------------------------------------------------------------------------------

void TLuchNFrm::writeDepthParagraphs(ReportWriter& word)
{
    writeCappedDepth(word, luchnunt::capText(), EditEL->text(), EditGlub->text());
}

QPair<QString, QString> TLuchNFrm::relativeDepthAroundH() const { return {QStringLiteral("("), QStringLiteral("-T)")}; }

// The numerator and denominator as typed in the report: H1э = 2, T = 0,7 and L = 15 give
// (2-0,7)/15. The divisor is the total length of the rays, not that of one ray.
QString TLuchNFrm::relativeDepthNumbers() const
{
    return QStringLiteral("(") + EditHe1->text() + u'-' + EditGlub->text() + QStringLiteral(")/") + EditEL->text();
}

// Writes the report from the texts on the form, so the inputs, EditEL, k and the result must
// already be filled. Within the strings \r ends a Word paragraph.
void TLuchNFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), t = EditGlub->text(), n = SpinN->text(), k = EditKI->text();
    int counter = 0;  // the report's formula pictures
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой многолучевой заземлитель, расположенный в "
                                "многослойном грунте.\r"),
                 word);
    // Writes the paragraph on the conductor and also returns its diameter D, which the formulas at
    // the end need.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
    WordTypeText(QStringLiteral("Длина отдельного луча: l = ") + l + QStringLiteral(" м.\rКоличество лучей заземлителя: N = ")
                     + n + QStringLiteral(" шт.\rОбщая длина лучей: L = N*l = ") + n + u'*' + l + QStringLiteral(" = ")
                     + EditEL->text() + QStringLiteral(" м.\rГлубина заложения заземлителя: Т = ") + t
                     + QStringLiteral(" м.\r\r"),
                 word);
    writeLayerList(word, gridRows(), QStringLiteral(" м; \r"), advance, false);
    writeConductorModel(word, pictures, counter, advance,
                        QStringLiteral("Относительная глубина заложения лучевого заземлителя:\r"));
    WordTypeText(QStringLiteral("Коэффициент использования лучей: Ки = ") + k + QStringLiteral(".\r\r"), word);
    WordTypeText(QStringLiteral("Сопротивление лучевого заземлителя:\r"), word);

    const QString pe = EditPe->text(), r = EditVS1->text(), ds = num::general(d);
    word.alignCenter();
    // Both branches give the general formula first and then the same formula with numbers. The
    // typed one divides by N·Ки separately, the drawn one puts N and Ки into the denominator
    // 2·П·l·N·Ки; the value is the same.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = ["), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/(2*П*l) * Ln(l"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" /(T*D))] / [N*Ки], Ом.\r"), word);
        WordTypeText(QStringLiteral("R = [") + pe + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + ds + QStringLiteral("))] / [") + n + u'*' + k + QStringLiteral("] = ")
                         + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawHorizontalRFormula(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")),
                               QStringLiteral("2*П*l*N*Ки"), QStringLiteral("l2"), QStringLiteral("T*D"),
                               QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        DrawHorizontalRFormula(bm, pe, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l + u'*' + n + u'*' + k, l + u'2', t + u'*' + ds,
                               QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring begun for the formulas, so that later text is not centred as well.
    word.alignLeft();
    advance();
}

// --- scheme and bill of materials ------------------------------------------------------------------

draw::StarViews TLuchNFrm::DrawSchemeViews(int scale)
{
    // Prepares the measurements and the soil painter for the scheme. Widths are worked out before
    // drawing, because the margins depend on the longest label and on the space the layer
    // dimensions take.
    const layers::LayerRows rows = gridRows();
    const draw::LayerGrid grid = schemeLayerGrid(rows);
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    // A small bitmap used for measuring text, never shown. The scheme font is set on it first,
    // since the widths would otherwise belong to another font.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    int w0 = 0;
    QString soil, ro;  // the plan's ground: the first layer that holds rays
    for (const layers::LayerRow& r : rows) {
        const QString text = design ? r.ro : r.ro0;
        // Room for the widest resistivity label plus 62 pixels: a text 100 pixels wide reserves
        // 162.
        w0 = std::max(w0, draw::textWidth(probe, text + QStringLiteral(" Ом м")) + 62);
        if (soil.isEmpty() && !r.li.isEmpty() && r.li != QStringLiteral("0")) {
            soil = r.soil;
            ro = text;
        }
    }

    draw::BuriedStar s;
    s.n = rayCount();
    s.l = num::parseOr(EditDlina->text(), 0);
    s.t = topDepth();
    s.d = diameter();
    s.scale = scale;
    s.x0 = std::max(w0, 50);
    int width = 0;
    // Fills width, which then serves twice: for the margin, where 30 gives 60 and 70 gives 90, and
    // in the painter below to place the layers left of the dimensions.
    draw::MeasureLayerDimensions(probe, grid, 0, 30, scale, width);
    s.margin = std::max(60, width + 20);
    // The picture must reach below both the layer table and the star, so the larger of the two
    // heights counts.
    s.mainHeight = std::max(draw::MetersToPixels(scale, num::parseOr(LayerGrid1->EditSH->text(), 0)) + 40,
                            draw::MetersToPixels(scale, s.t) + 110);
    const QString pe1 = EditPe1->text(), pe2 = EditPe2->text();
    const double he1 = num::parseOr(EditHe1->text(), 0), he2 = num::parseOr(EditHe2->text(), 0);
    // Captures by value, so the painter keeps its own grid, texts and sizes. View 2 is the plan:
    // it shows one soil, that of the first layer holding rays, while the other views show the
    // layers and the two-layer model.
    s.ground = [=](draw::Bitmap& bm, int view) {
        if (view == 2) {
            draw::DrawHomogeneousSoil(bm, soil, ro, 0);
            return;
        }
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, bm.width() - width - 10, 30, scale);
        draw::DrawTwoLayerModelStrip(bm, pe1, pe2, he1, he2, 30, scale);
    };
    return draw::DrawBuriedStar(s);
}

void TLuchNFrm::ButtonFrame1btnViewSchemaClick()
{
    draw::ShowSchemeViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

void TLuchNFrm::ButtonFrame1btnSpecifikationClick()
{
    // The bill gets the length of one ray and the number of rays separately, not the total length.
    frmSech1->ShowSpecification(windowTitle(), nullptr, 0, 0, frmSech1, num::parseOr(EditDlina->text(), 0), rayCount());
}

// Gives null if the registry's form is of another type or there is none, so callers must test the
// result.
TLuchNFrm* LuchNFrm() { return qobject_cast<TLuchNFrm*>(app::formByClass(QStringLiteral("TLuchNFrm"))); }

namespace electrodes {

// The class name is the key here and in LuchNFrm(), and the drawer names begin with it, so they
// have to change together. The two formula drawers use static functions of the ray form and need
// no open window.
void registerLuchNFrm()
{
    app::bindForm(QStringLiteral("TLuchNFrm"), [] { return new TLuchNFrm; });
    TLayerModelForm::bindMethodDrawers(QStringLiteral("TLuchNFrm"));
    app::bindDrawer(QStringLiteral("TLuchNFrm.DrawFormulaR1"),
                    [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR1(bm, QStringLiteral("l"), true); });
    app::bindDrawer(QStringLiteral("TLuchNFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR(bm); });
}

}  // namespace electrodes

// Builds the page without data; ActivateFields attaches the table later. The page is created
// without a parent and passes to the tab widget's ownership at addTab.
void TLuchNFrm::addCoefficientPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    DBNavigator2 = new DbNavigator(page);
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    // Hides the buttons for moving between records and for refreshing; the navigator's other
    // buttons are left as they are.
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator2->setButtonVisible(b, false);
    DBNavigator2->setConfirmDelete(false);
    DBGrid2 = new DbGrid(page);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->verticalHeader()->hide();
    auto* note = new QGroupBox(QStringLiteral("Примечание"), page);
    note->setObjectName(QStringLiteral("GroupBox4"));
    auto* noteLayout = new QVBoxLayout(note);
    for (const char* line : {"N, шт. - количество лучей.", "D, м - диаметр луча.", "l, м - длина луча.",
                             "КИ - коэффициент использования."})
        noteLayout->addWidget(new QLabel(QString::fromUtf8(line), note));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(DBNavigator2);
    layout->addWidget(DBGrid2, 1);
    layout->addWidget(note);
    PageControl1->addTab(page, QStringLiteral(" КИ "));
}

void TLuchNFrm::ActivateFields()
{
    TLayerModelForm::ActivateFields();
    DbTable* t = DataModule1 ? DataModule1->LuchTable1 : nullptr;
    // Without the data module or its table the page simply stays without data and the rest of the
    // form still works.
    if (!t) return;
    if (!t->isActive()) t->open();
    DBGrid2->setTable(t);
    DBNavigator2->setTable(t);
    const auto column = [](const char* field, const char* title, const QStringList& picks) {
        dlg::Column c(QString::fromUtf8(field), QString::fromUtf8(title), 48);
        c.pickList = picks;
        c.dropDownRows = int(picks.size());
        return c;
    };
    dlg::setColumns(DBGrid2, {column("N", "N, шт.", {"2", "3", "4", "5", "6"}),
                              column("Diam", "D, м", {"0,01", "0,02", "0,03", "0,04"}),
                              column("Dlina", "l, м", {"2,5", "5", "10", "15", "30"}), column("KI", "КИ", {})});
}

