/*
 * Runs the form that calculates, fits, draws, stores and reports a box foundation in multi-layer
 * soil. The base form supplies the length A, the layer grid and the reduction to two layers; this
 * class adds B, C, T and Kр through its overrides. A calculation reads the field texts, while
 * fitting works on the numbers fitL_, fitB_, fitC_ and fitTo_ and returns them to the fields at
 * its end. An edit of B, C or T passes through sizeChanged, which moves the linked sizes,
 * recalculates and refreshes the range labels. Lists of sizes are kept in the order A, B, C, T
 * throughout.
 */
#include "FundNUnt.h"

#include "Canvas.h"
#include "CoefLookup.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "FundNCalc.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace fundnunt {

// These texts are also the keys by which FitSet, the sweep targets and SweepColumns recognise a
// parameter, so all of them must use the same constants.
const QString WidthParam = QStringLiteral("Ширина фундамента, м");
const QString HeightParam = QStringLiteral("Высота фундамента, м");
const QString DepthParam = QStringLiteral("Глубина заложения, м");

QString r5(double v) { return num::general(num::round(v, 5)); }

// Carries a name and headings but no start or end value: addExtraSweepOffers either appends it as
// it stands or copies just its headings to an offer already there. The literals are narrow and
// hold Cyrillic letters, hence fromUtf8.
FitOffer sizeOffer(const QString& name, const char* column, const char* legend)
{
    FitOffer o;
    o.name = name;
    o.table = 2;
    o.column = QString::fromUtf8(column);
    o.legend = QString::fromUtf8(legend);
    return o;
}

}  // namespace fundnunt

// Evaluated as the argument of the base constructor, before the base exists, so it must not touch
// any member of the form. The first block is filled by position and has to follow the field order
// of Texts; the rest is set by name.
TLayerModelForm::Texts TFundNFrm::formTexts()
{
    Texts t{QStringLiteral("Фундамент у поверхности многослойной земли (2-слойная модель)."),
            QStringLiteral("FundNFm.bmp"),
            QStringLiteral("Расчетная формула:   R = C*pэ / (Kp*A*T), Ом"),
            QString(),
            QStringLiteral("(H1э-T)/A"),
            QStringLiteral("(H1э-T)/A - относительная глубина заложения фундамента."),
            QStringLiteral("Заземляющее устройство 1."),
            QStringLiteral("Загрузка заземляющего устройства."),
            QStringLiteral("SpinButtonA"),
            {QStringLiteral("p1э/p2э = 0,01 .. 100"), QStringLiteral("(H1э-T)/A = 0 .. 1"), QStringLiteral("C/B = 0,1 .. 1"),
             QStringLiteral("B/A = 0,1 .. 1"), QStringLiteral("С >= T")},
            {QStringLiteral(" Наименование - наименование заземляющего устройства."),
             QStringLiteral(" А, м - длина фундамента, м."), QStringLiteral(" В, м - ширина фундамента, м."),
             QStringLiteral(" С, м - высота фундамента, м."), QStringLiteral(" Т, м - глубина заложения фундамента, м."),
             QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")},
            803,
            803};
    t.electrode = layers::Electrode::Horizontal;
    t.kind = QStringLiteral("горизонтальный");
    t.lengthCaption = QStringLiteral("A - длина фундамента, м");
    t.lengthName = QStringLiteral("длины фундамента");
    t.lengthParam = QStringLiteral("Длина фундамента, м");
    t.section = false;
    return t;
}

TFundNFrm::TFundNFrm(QWidget* parent) : TLayerModelForm(formTexts(), parent)
{
    setObjectName(QStringLiteral("FundNFrm"));
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    lblH_T_L->setText(QStringLiteral("(Н1э-Т)/A:"));
    lblH_T_L->setToolTip(QStringLiteral("Относительная глубина заложения фундамента"));
    QWidget* box = EditDlina->parentWidget();
    // The coarse step of 10 for A is put in front of the base form's own spin buttons. This relies
    // on the base having placed their horizontal layout in row 0, column 2 of inputs_.
    SpinButtonA10 = MakeSpin(box, QStringLiteral("SpinButtonA10"), EditDlina, 10);
    if (auto* spins = qobject_cast<QHBoxLayout*>(inputs_->itemAtPosition(0, 2)->layout())) spins->insertWidget(0, SpinButtonA10);
    lblRangeL->show();
    lblRangeL->setToolTip(QStringLiteral("Диапазон допустимых значений длины фундамента для текущего значения его ширины"));
    // Builds one input row: label, edit, spin buttons and range label in columns 0 to 3. The edit,
    // the range label and the buttons come back through the reference parameters, the label as the
    // return value. The starting text is set before any textChanged connection of this class
    // exists, so it starts no recalculation through sizeChanged.
    const auto row = [&](int r, const char* labelName, const QString& caption, const char* editName, const QString& text,
                         std::initializer_list<std::pair<const char*, double>> spinList, const char* rangeName,
                         const QString& hint, QLineEdit*& edit, QLabel*& range, std::vector<TSpinButton*>& made) {
        auto* label = new QLabel(caption, box);
        label->setObjectName(QString::fromLatin1(labelName));
        edit = new QLineEdit(text, box);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setMaximumWidth(80);
        edit->setPalette(EditDlina->palette());
        InstallFloatKeyFilter(edit);
        BindFloatExitCheck(edit);
        auto* spins = new QHBoxLayout;
        for (const auto& [name, step] : spinList) {
            made.push_back(MakeSpin(box, QString::fromLatin1(name), edit, step));
            spins->addWidget(made.back());
        }
        spins->addStretch();
        range = new QLabel(box);
        range->setObjectName(QString::fromLatin1(rangeName));
        range->setToolTip(hint);
        range->setStyleSheet(QStringLiteral("color: maroon"));
        // Reserves room for a typical range, so the column does not collapse while the label is
        // empty.
        range->setMinimumWidth(range->fontMetrics().horizontalAdvance(QStringLiteral("(000,00 .. 000,00)")));
        inputs_->addWidget(label, r, 0);
        inputs_->addWidget(edit, r, 1);
        inputs_->addLayout(spins, r, 2);
        inputs_->addWidget(range, r, 3);
        return label;
    };
    std::vector<TSpinButton*> b, c, t;
    Label1 = row(1, "Label1", QStringLiteral("В - ширина фундамента, м:"), "EditShir", QStringLiteral("10"),
                 {{"SpinButtonB10", 10}, {"SpinButtonB1", 1}, {"SpinButtonB01", 0.1}, {"SpinButtonB001", 0.01}}, "lblRangeB",
                 QStringLiteral("Диапазон допустимых значений ширины фундамента для текущих значений его длины и высоты"),
                 EditShir, lblRangeB, b);
    Label2 = row(2, "Label2", QStringLiteral("С - высота фундамента, м:"), "EditVus", QStringLiteral("5"),
                 {{"SpinButtonC10", 10}, {"SpinButtonC1", 1}, {"SpinButtonC01", 0.1}, {"SpinButtonC001", 0.01}}, "lblRangeC",
                 QStringLiteral("Диапазон допустимых значений высоты фундамента для текущих значений его ширины и глубины "
                                "заложения"),
                 EditVus, lblRangeC, c);
    Label4 = row(3, "Label4", QStringLiteral("T - глубина заложения фундамента, м:"), "EditGlub", QStringLiteral("3"),
                 {{"SpinButtonT1", 1}, {"SpinButtonT01", 0.1}, {"SpinButtonT001", 0.01}}, "lblRangeT",
                 QStringLiteral("Диапазон допустимых значений глубины заложения фундамента для текущего значения его высоты"),
                 EditGlub, lblRangeT, t);
    // The indices follow the order of the spin lists above, coarse to fine. T has no step of 10,
    // so its list begins at 1; reordering a list would silently swap the member pointers.
    SpinButtonB10 = b[0], SpinButtonB1 = b[1], SpinButtonB01 = b[2], SpinButtonB001 = b[3];
    SpinButtonC10 = c[0], SpinButtonC1 = c[1], SpinButtonC01 = c[2], SpinButtonC001 = c[3];
    SpinButtonT1 = t[0], SpinButtonT01 = t[1], SpinButtonT001 = t[2];
    lblK = new QLabel(QStringLiteral("Kр:"), box);
    lblK->setObjectName(QStringLiteral("lblK"));
    EditK = new QLineEdit(box);
    EditK->setObjectName(QStringLiteral("EditK"));
    EditK->setReadOnly(true);
    EditK->setFocusPolicy(Qt::ClickFocus);
    EditK->setMaximumWidth(80);
    inputs_->addWidget(lblK, 4, 0);
    inputs_->addWidget(EditK, 4, 1);
    addResultField(EditK, QStringLiteral("коэффициент Kр"));

    // The page of Kр.
    auto* page3 = new QWidget(PageControl1);
    auto* page3Layout = new QVBoxLayout(page3);
    DBNavigator2 = new DbNavigator(page3);
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    dlg::setupNavigator(DBNavigator2);
    DBGrid2 = new DbGrid(page3);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    page3Layout->addWidget(DBNavigator2);
    page3Layout->addWidget(DBGrid2, 1);
    PageControl1->addTab(page3, QStringLiteral("Коэффициент Кр"));

    // Checks in the form's order after A: B, C, T, the depth bound, the soil, the proportions.
    addRequiredField(EditShir);
    addRequiredField(EditVus);
    addRequiredField(EditGlub);
    addCheck(EditShir, Check::PositiveFloat, QStringLiteral("ширины фундамента"));
    addCheck(EditVus, Check::PositiveFloat, QStringLiteral("высоты фундамента"));
    // R divides by T: a base at the surface is refused as a zero width is.
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения фундамента"));
    // A depth equal to the limit is accepted, a greater one is refused. FitCompute applies the
    // same limit to every fitting step, so the two have to change together.
    addCondition([this](const FormValues& v) {
        return refuseUnless(!(topDepthOf(v) > hrasMax()), [&] {
            return QStringLiteral(
                       "Глубина заложения фундамента превышает максимально допустимую расчетную глубину "
                       "двухслойной модели земли (Нрасч.макс. = ")
                   + kitdata::paramText(QStringLiteral("HrasMaxGor"))
                   + QStringLiteral(
                       " м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", панель "
                       "\"Двухслойная модель земли для заземляющих устройств, содержащих только "
                       "горизонтальные проводники\").");
        });
    });
    // The checks run as a chain and the first problem found is the one reported: soil, resistivity
    // ratio, proportions, relative depth. With show false the verdict is returned without a
    // message. The ratio and H1э are read from fields that the reduction to two layers fills, so
    // the model has to be up to date by then.
    addDerivedCheck([this](bool show) {
        QString problem = layers::checkSoil(model_);
        if (problem.isEmpty()) {
            // Compared at 4 decimals: 0.00996 becomes 0.01 and passes, 0.0099 does not.
            const double p = num::round(num::parseOr(EditPe1_Pe2->text(), 0), 4);
            if (p < num::round(0.01, 4) || p > 100)
                problem = QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                         "двухслойной модели земли p1э/p2э должно быть в пределах от 0,01 до 100.");
        }
        if (problem.isEmpty())
            problem = fundn::CheckProportions(num::parseOr(EditDlina->text(), 0), num::parseOr(EditShir->text(), 0),
                                              num::parseOr(EditVus->text(), 0), topDepth());
        if (problem.isEmpty())
            problem = fundn::CheckRelativeDepth(num::parseOr(EditHe1->text(), 0), topDepth(), num::parseOr(EditDlina->text(), 0));
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });

    // Fitting: A over B .. 10·B, B over C .. 10·C, C from B down to T.
    const auto offer = [this](const QString& name, QLineEdit* from, QLineEdit* to, bool tenfold, bool down) {
        return [this, name, from, to, tenfold, down](bool) {
            const double f = num::parseOr(from->text(), 0), e = num::parseOr(to->text(), 0);
            return FitOffer{name,
                            num::general(f),
                            num::computed(tenfold ? 10 * e : e),
                            QStringLiteral("1"),
                            QStringLiteral("double"),
                            QString(),
                            QString(),
                            down ? QStringLiteral("начальное значение больше конечного")
                                 : QStringLiteral("начальное значение меньше конечного"),
                            2,
                            QString(),
                            QString()};
        };
    };
    addDynamicFitParam(offer(lengthParam(), EditShir, EditShir, true, false), nullptr);
    addDynamicFitParam(offer(fundnunt::WidthParam, EditVus, EditVus, true, false), nullptr);
    addDynamicFitParam(offer(fundnunt::HeightParam, EditShir, EditGlub, false, true), nullptr);
    // Connected after all three rows are built, since sizeChanged reads every size field and
    // writes to the others.
    for (QLineEdit* e : {EditShir, EditVus, EditGlub}) {
        addPopupField(e);
        connect(e, &QLineEdit::textChanged, this, [this, e] { sizeChanged(e); });
    }

    addSibling(QStringLiteral("popGBFundFm"), QStringLiteral("Железобетонный фундамент здания..."),
               QStringLiteral("TGBFundFm"),
               QStringLiteral("Руководство по проектированию заземляющих устройств промышленных установок, 1989 г."));
    addSibling(QStringLiteral("popMKFundFm"), QStringLiteral("Фундаментное поле здания с металлическими колоннами..."),
               QStringLiteral("TMKFundFm"),
               QStringLiteral("Руководство по проектированию заземляющих устройств промышленных установок, 1989 г."));
    // With A = 20 the starting sizes B = 10, C = 5, T = 3 satisfy the proportions: B/A and C/B are
    // both 0.5 and T does not exceed C.
    EditDlina->setText(QStringLiteral("20"));
    UpdateRanges();
    resize(960, 600);
}

// A parameter text that cannot be read gives 0, and then every positive depth exceeds the limit.
double TFundNFrm::hrasMax() const { return num::parseOr(kitdata::paramText(QStringLiteral("HrasMaxGor")), 0); }

double TFundNFrm::topDepth() const { return num::parseOr(EditGlub->text(), 0); }
QWidget* TFundNFrm::topDepthField() const { return EditGlub; }
QString TFundNFrm::topDepthText() const { return EditGlub->text(); }

bool TFundNFrm::topDepthValid() const
{
    return CheckFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false);
}

// The electrode kind has to agree with the one set in formTexts; the block flag tells the
// reduction that the conductor is a body with a height.
void TFundNFrm::completeModelInput(layers::ModelInput& in) const
{
    in.electrode = layers::Electrode::Horizontal;
    in.settings = layers::gorSettings();
    in.block = true;
}

// The order is a contract: restoreSizes takes item 0 as A, and restoreExtraInputs takes items 1 to
// 3 as B, C and T.
QStringList TFundNFrm::sizes() const { return {EditDlina->text(), EditShir->text(), EditVus->text(), EditGlub->text()}; }

// --- calculation ------------------------------------------------------------------------------

bool TFundNFrm::Compute()
{
    // The reduction comes first because fundn::Compute works on model_, which must match the sizes
    // and layers now in the fields.
    ReduceToTwoLayerModel(true);
    const double a = num::parseOr(EditDlina->text(), 0), b = num::parseOr(EditShir->text(), 0),
                 c = num::parseOr(EditVus->text(), 0), t = topDepth();
    const fundn::Result res = fundn::Compute(model_, a, b, c, t);
    // Returns before any result field is written.
    if (!res.ok()) {
        // A table without a cell for these proportions gives no result, never R with −1.
        msg::error(res.problem);
        return false;
    }
    EditVS1->setText(num::computed(res.r));
    EditH_T_L->setText(num::computed(res.eq.htl));
    EditPe_Pe2->setText(num::computed(res.eq.pep2));
    EditPe1_Pe2->setText(num::computed(res.eq.p1p2));
    EditPe->setText(num::computed(res.eq.pe));
    EditK->setText(num::computed(res.kr));
    // Must follow the writes above: the line is assembled from the texts of the result fields, not
    // from res.
    ShowCalculationLine(0);
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    return true;
}

// The argument is ignored; everything the line needs is in the fields.
void TFundNFrm::ShowCalculationLine(double)
{
    EditRaschet->setText(fundn::CalcLine(EditVus->text(), EditPe->text(), EditK->text(), EditDlina->text(), EditGlub->text(),
                                         EditVS1->text()));
}

// Resistance for one fitting step: A, T and the resistivity come as arguments, B and C from fitB_
// and fitC_. NaN marks a step without a result. Clearing lastMissing_ first keeps the message of
// an earlier step from being taken for this one's.
double TFundNFrm::resistance(double roE, double l, double, double t) const
{
    // A step whose proportions break the bounds or whose Kр has no table cell is violated (the
    // latter in the lookup's words).
    lastMissing_.clear();
    // T above 0 together with T <= C <= B <= A, which the check tests at 5 decimals, is what keeps
    // the divisors T, B and A off 0 below. The negated comparison also refuses a T that is NaN.
    if (!fundn::CheckProportions(l, fitB_, fitC_, t).isEmpty() || !(t > 0)) return std::nan("");
    const coef::Result kr = coef::InterpolateKoefK(fitC_ / fitB_, fitB_ / l);
    if (!kr.value) {
        lastMissing_ = kr.problem;
        return std::nan("");
    }
    // The override is const, yet writeBackInputs needs the Kр of the fitted step. The cast stores
    // it; a step that fails leaves the value of the last successful one.
    const_cast<TFundNFrm*>(this)->fitKr_ = *kr.value;
    return fundn::ComputeR(l, fitC_, t, roE, *kr.value);
}

void TFundNFrm::ActivateFields()
{
    TLayerModelForm::ActivateFields();
    // The data module may be missing, in which case the page of Kр stays without a table and the
    // rest of the form still works.
    if (DbTable* k = DataModule1 ? DataModule1->tblK_a3_a2_a1 : nullptr) {
        if (!k->isActive()) k->open();
        DBGrid2->setTable(k);
        DBNavigator2->setTable(k);
        // One list serves both columns because C/B and B/A share the span 0.1 to 1. The texts are
        // written with a decimal comma.
        const QStringList ten = QStringLiteral("0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 1").split(u' ');
        dlg::Column cb(QStringLiteral("A3_A2"), QStringLiteral("C/B"));
        cb.pickList = ten;
        dlg::Column ba(QStringLiteral("A2_A1"), QStringLiteral("B/A"));
        ba.pickList = ten;
        dlg::setColumns(DBGrid2, {cb, ba, dlg::Column(QStringLiteral("K"), QStringLiteral("Kр"))});
    }
    UpdateRanges();
}

// --- sizes: the linked rule and the range labels ------------------------------------------------

void TFundNFrm::ShowRangeL()
{
    // The limits of A depend on B alone: B = 10 gives 10 to 100. Without a positive B the label is
    // emptied.
    double b = 0;
    lblRangeL->setText(PositiveFieldNumber(EditShir, b)
                           ? u'(' + fundnunt::r5(b) + QStringLiteral(" .. ") + fundnunt::r5(10 * b) + u')'
                           : QString());
}

// Each size is limited by its neighbours in the chain T <= C <= B <= A and by the tenfold rule.
// For A = 20, B = 10, C = 5, T = 3 the labels show B from max(2, 5) = 5 to min(20, 50) = 20, C
// from max(1, 3) = 3 to 10, and T from 0 to 5. A label is emptied when a size it needs is not a
// positive number.
void TFundNFrm::UpdateRanges()
{
    ShowRangeL();
    double a = 0, b = 0, c = 0, t = 0;
    const bool ha = PositiveFieldNumber(EditDlina, a), hb = PositiveFieldNumber(EditShir, b),
               hc = PositiveFieldNumber(EditVus, c), ht = PositiveFieldNumber(EditGlub, t);
    lblRangeB->setText(ha && hc ? u'(' + fundnunt::r5(std::max(a * 0.1, c)) + QStringLiteral(" .. ")
                                      + fundnunt::r5(std::min(a, 10 * c)) + u')'
                                : QString());
    lblRangeC->setText(hb && ht ? u'(' + fundnunt::r5(std::max(b * 0.1, t)) + QStringLiteral(" .. ") + fundnunt::r5(b) + u')'
                                : QString());
    lblRangeT->setText(hc ? QStringLiteral("(0 .. ") + fundnunt::r5(c) + u')' : QString());
}

void TFundNFrm::sizeChanged(QLineEdit* changed)
{
    // The writes through programWrite below fire textChanged of the other fields and lead back
    // here; this return stops that recursion. It also skips UpdateRanges, which is why
    // restoreSizes and writeBackInputs call it themselves.
    if (writingByProgram()) return;
    // Only the user's own change of a size moves the others and recalculates.
    const bool own = HasInputFocus(changed);
    double a = 0, b = 0, c = 0, t = 0;
    // All four sizes must be positive numbers before any is moved, so a field that is empty or
    // half typed leaves the others alone.
    if (own && ButtonFrame1->btnLinkParam->isChecked() && PositiveFieldNumber(EditDlina, a)
        && PositiveFieldNumber(EditShir, b) && PositiveFieldNumber(EditVus, c) && PositiveFieldNumber(EditGlub, t)) {
        const auto r3 = [](double v) { return num::round(v, 3); };
        // The correction spreads outward from the edited size, each neighbour being fitted to one
        // already corrected; another order could break a pair just fixed. Changing A from 20 to
        // 200 with B = 10, C = 5, T = 3 raises B to 20 and leaves C and T. Changing A to 2 brings
        // B, C and T all down to 2.
        if (changed == EditDlina) {
            if (10 * b < a) b = r3(a / 10);
            if (b > a) b = a;
            if (10 * c < b) c = r3(b / 10);
            if (c > b) c = b;
            if (t > c) t = c;
        } else if (changed == EditShir) {
            if (10 * b < a) a = r3(10 * b);
            if (a < b) a = b;
            if (10 * c < b) c = r3(b / 10);
            if (c > b) c = b;
            if (t > c) t = c;
        } else if (changed == EditVus) {
            if (10 * c < b) b = r3(10 * c);
            if (b < c) b = c;
            if (10 * b < a) a = r3(10 * b);
            if (a < b) a = b;
            if (t > c) t = c;
        } else {
            // T has no lower bound from the other sizes, so an edit of it can only push them up. T
            // = 12 with A = 20, B = 10, C = 5 lifts C and B to 12, while A stays at 20.
            if (t > c) c = t;
            if (10 * c < b) b = r3(10 * c);
            if (b < c) b = c;
            if (10 * b < a) a = r3(10 * b);
            if (a < b) a = b;
        }
        programWrite([&] {
            const std::pair<QLineEdit*, double> all[] = {{EditDlina, a}, {EditShir, b}, {EditVus, c}, {EditGlub, t}};
            // The edited field is left out so that the text being typed is not reformatted under
            // the cursor.
            for (const auto& [edit, v] : all)
                if (edit != changed) edit->setText(num::general(num::round(v, 3)));
        });
    }
    // Runs after the linked sizes are written, so the model is reduced and the step calculated
    // from the corrected set. A change of A skips this block and gets the links and the range
    // labels here.
    if (changed != EditDlina && own) {
        reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
        AutoStep();
        updateLayerButtons();
    }
    UpdateRanges();
}

// Switching the link on applies the rule at once, led by the size that has the focus. When none of
// B, C and T has it, A leads. RunFocused is used for A because sizeChanged moves the other sizes
// only for a field in focus.
void TFundNFrm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    for (QLineEdit* e : {EditShir, EditVus, EditGlub})
        if (HasInputFocus(e)) {
            sizeChanged(e);
            return;
        }
    RunFocused(EditDlina, [this] { lengthChanged(); });
}

// --- fitting -------------------------------------------------------------------------------------

void TFundNFrm::FitStart()
{
    // The base prepares its own fitting values first; B and C are then taken from the fields.
    // Zeroing fitKr_ makes a run without a single successful step end with an empty Kр field, see
    // writeBackInputs.
    TLayerModelForm::FitStart();
    fitB_ = num::parseOr(EditShir->text(), 0);
    fitC_ = num::parseOr(EditVus->text(), 0);
    fitKr_ = 0;
}

// T is kept in the base form's fitTo_, while B and C have members of their own. A name not known
// here, such as the length, goes on to the base.
void TFundNFrm::FitSet(const QString& name, double value)
{
    if (name == fundnunt::WidthParam) fitB_ = value;
    else if (name == fundnunt::HeightParam) fitC_ = value;
    else if (name == fundnunt::DepthParam) fitTo_ = value;
    else TLayerModelForm::FitSet(name, value);
}

FitStep TFundNFrm::FitCompute()
{
    // The calculation refuses a base below the capped depth: so does every step.
    if (fitTo_ > hrasMax()) return FitStep::violated();
    return fitResistance();
}

// Counterpart of FitStart: puts the fitted numbers back into the fields. B, C and T need writing
// here as well as what the base writes, or the form would show a result beside the old sizes.
void TFundNFrm::writeBackInputs()
{
    TLayerModelForm::writeBackInputs();
    EditShir->setText(num::general(fitB_));
    EditVus->setText(num::general(fitC_));
    EditGlub->setText(num::general(fitTo_));
    // 0 means that no step found a Kр, and the field is then emptied rather than showing 0.
    EditK->setText(fitKr_ > 0 ? num::general(fitKr_) : QString());
    UpdateRanges();
}

// An empty pair means that the source is not one of the three added fields.
QPair<QString, QString> TFundNFrm::extraSweepTarget(QWidget* source) const
{
    if (source == EditShir) return {fundnunt::WidthParam, QStringLiteral("В - ширина фундамента, м")};
    if (source == EditVus) return {fundnunt::HeightParam, QStringLiteral("С - высота фундамента, м")};
    if (source == EditGlub) return {fundnunt::DepthParam, QStringLiteral("T - глубина заложения фундамента, м")};
    return {};
}

// Makes sure the host can sweep all four sizes. A size it does not offer yet is appended; one it
// already offers keeps its name and limits and takes just the column heading and legend, so all
// sizes are titled alike.
void TFundNFrm::addExtraSweepOffers(FitHost& host) const
{
    const auto has = [&host](const QString& name) {
        return std::any_of(host.offers.begin(), host.offers.end(), [&](const FitOffer& o) { return o.name == name; });
    };
    const FitOffer sizes[] = {fundnunt::sizeOffer(lengthParam(), "A, м", "A, м - длина фундамента, м"),
                              fundnunt::sizeOffer(fundnunt::WidthParam, "B, м", "B, м - ширина фундамента, м"),
                              fundnunt::sizeOffer(fundnunt::HeightParam, "C, м", "C, м - высота фундамента, м"),
                              fundnunt::sizeOffer(fundnunt::DepthParam, "T, м", "T, м - глубина заложения, м")};
    for (const FitOffer& o : sizes) {
        if (!has(o.name)) {
            host.offers.push_back(o);
            continue;
        }
        for (FitOffer& mine : host.offers)
            if (mine.name == o.name) {
                mine.column = o.column;
                mine.legend = o.legend;
            }
    }
}

QString TFundNFrm::focusedExtraRange() const
{
    if (HasInputFocus(EditShir)) return fundnunt::WidthParam;
    if (HasInputFocus(EditVus)) return fundnunt::HeightParam;
    if (HasInputFocus(EditGlub)) return fundnunt::DepthParam;
    return {};
}

// Gives the three sizes other than the swept one, in the order A, B, C, T. The functions read the
// fitting members when they are called, so each row shows the sizes as they stand at that moment;
// the members must still exist then, since the lambdas capture this. An unknown name gives no
// columns.
std::vector<FitHost::SweepColumn> TFundNFrm::SweepColumns(const QString& name)
{
    const FitHost::SweepColumn a{QStringLiteral("A, м"), QStringLiteral("A, м - длина фундамента, м"),
                                 [this] { return num::general(fitL_); }, EditDlina, [this] { return fitL_; }};
    const FitHost::SweepColumn b{QStringLiteral("B, м"), QStringLiteral("B, м - ширина фундамента, м"),
                                 [this] { return num::general(fitB_); }, EditShir, [this] { return fitB_; }};
    const FitHost::SweepColumn c{QStringLiteral("C, м"), QStringLiteral("C, м - высота фундамента, м"),
                                 [this] { return num::general(fitC_); }, EditVus, [this] { return fitC_; }};
    const FitHost::SweepColumn t{QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"),
                                 [this] { return num::general(fitTo_); }, EditGlub, [this] { return fitTo_; }};
    if (name == lengthParam()) return {b, c, t};
    if (name == fundnunt::WidthParam) return {a, c, t};
    if (name == fundnunt::HeightParam) return {a, b, t};
    if (name == fundnunt::DepthParam) return {a, b, c};
    return {};
}

// --- saved calculations and the buffer -------------------------------------------------------------

void TFundNFrm::restoreExtraInputs(const layerstore::Inputs&)
{
    // The sizes come from pendingSizes_ and not from the argument, whose fields have other
    // meanings for this form. restoreSizes has to fill the list before it calls restoreInputs. A
    // list that is too short gives empty texts, as value() returns an empty string past the end.
    EditShir->setText(pendingSizes_.value(1));
    EditVus->setText(pendingSizes_.value(2));
    EditGlub->setText(pendingSizes_.value(3));
}

// Common way back for a loaded and a pasted foundation. A travels in the L field of the store's
// inputs, the other three through pendingSizes_.
void TFundNFrm::restoreSizes(const QStringList& s, const layers::LayerRows& rows)
{
    pendingSizes_ = s;
    layerstore::Inputs in;
    in.rows = rows;
    in.L = s.value(0);
    restoreInputs(in);
    UpdateRanges();
}

layerstore::Buffer& TFundNFrm::inputBuffer()
{
    // Static, so one buffer lives until the program ends and is shared by all instances of this
    // form.
    static layerstore::Buffer buffer;
    return buffer;
}

void TFundNFrm::ButtonFrame1btnSaveClick()
{
    // A result that no longer matches the fields is not stored, nor are inputs that fail the
    // checks.
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    // The store's fields of other electrodes hold the sizes: L = A, T = B, Da = C, A = T.
    layerstore::Inputs in = inputs();
    // For A = 20, B = 10, C = 5, T = 3 the record gets L = 20, T = 10, Da = 5 and A = 3. The load
    // below undoes exactly this exchange, so the two have to be changed together.
    in.L = EditDlina->text();
    in.T = EditShir->text();
    in.count = EditVus->text();
    layerstore::saveAsked(803, QStringLiteral("Заземляющее устройство 1."), in, EditVS1->text(),
                          {{QStringLiteral("A"), EditGlub->text()}});
}

void TFundNFrm::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка заземляющего устройства.");
    setup.columns = {QStringLiteral("Name"), QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("Da"),
                     QStringLiteral("A"), QStringLiteral("R")};
    // The store's columns are retitled with the sizes they really hold here: its T shows as B and
    // its A as T.
    setup.titles = {{QStringLiteral("L"), QStringLiteral("A, м")},
                    {QStringLiteral("T"), QStringLiteral("B, м")},
                    {QStringLiteral("Da"), QStringLiteral("C, м")},
                    {QStringLiteral("A"), QStringLiteral("T, м")}};
    setup.legend = formTexts().loadLegend;
    // C is stored in the count field, so the load has to bring that field back too.
    setup.withCount = true;
    const std::optional<layerstore::Inputs> in = layerstore::load(803, setup);
    if (!in) return;
    // T is not among the returned inputs and is read from the table itself. This relies on the
    // table still standing on the record chosen in load, so nothing that moves it may come in
    // between.
    const QString t = DataModule1->tblDGlubNap0->asString(QStringLiteral("A"));
    restoreSizes({in->L, in->T, in->count, t}, in->rows);
}

void TFundNFrm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    // The texts are copied as typed, and only after the checks pass, so a paste brings back sizes
    // that were accepted together with their layers.
    copySizes_ = sizes();
    copyRows_ = gridRows();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TFundNFrm::ButtonFrame1btnPasteClick()
{
    // sizes() returns four items, so an empty list means that nothing has been copied yet.
    if (copySizes_.isEmpty()) return;
    restoreSizes(copySizes_, copyRows_);
}

// --- scheme, drawer and reports ------------------------------------------------------------------

TFundNFrm::SchemeFrame TFundNFrm::schemeFrame(int scale) const
{
    SchemeFrame f;
    f.rows = gridRows();
    const layers::LayerRows& rows = f.rows;
    f.a = num::parseOr(EditDlina->text(), 0);
    f.b = num::parseOr(EditShir->text(), 0);
    f.c = num::parseOr(EditVus->text(), 0);
    f.t = topDepth();
    const int maxLength = draw::drawSettings().gorZazDlinaMax;
    const int tpx = draw::MetersToPixels(scale, f.t);
    f.apx = draw::MetersToPixels(scale, f.a);
    // A side longer than the drawing limit is shortened to it and flagged. With a limit of 400
    // pixels a side of 650 becomes 400 with cutA set, and the plan then draws a break in it.
    f.cutA = f.apx > maxLength;
    if (f.cutA) f.apx = maxLength;
    f.bpx = draw::MetersToPixels(scale, f.b);
    f.cutB = f.bpx > maxLength;
    if (f.cutB) f.bpx = maxLength;
    const int cpx = draw::MetersToPixels(scale, f.c);
    f.shpx = draw::MetersToPixels(scale, num::parseOr(LayerGrid1->EditSH->text(), 0));
    // The block's top 30 pixels below the picture's top edge.
    f.groundY = cpx - tpx + 30;
    // Text width can be measured only against a bitmap that carries the scheme font, hence this
    // small throwaway one. The widest resistivity label plus a margin of 62 pixels gives u, the
    // left edge of the block in every view.
    draw::Bitmap probe(20, 20);
    draw::SetSchemeFont(probe);
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    for (const layers::LayerRow& r : rows)
        f.u = std::max(f.u, draw::textWidth(probe, (design ? r.ro : r.ro0) + QStringLiteral(" Ом м")) + 62);
    // Without layers the soil name and resistivity of the plan keep their defaults; reading
    // rows[0] would fail.
    if (!rows.isEmpty()) {
        f.soil1 = rows[0].soil;
        f.ro01 = rows[0].ro0;
    }
    return f;
}

// Draws the block from one side: the caller passes A for the main view or B for the left one, in
// metres and in pixels. The pixel length may be shortened by schemeFrame, the length in metres is
// not. The picture is made in two passes, because its width is known only after the layer
// dimensions have been measured.
draw::Bitmap TFundNFrm::drawSideView(const SchemeFrame& f, int scale, double length, int lengthPx, int measureOffset)
{
    const draw::LayerGrid grid = schemeLayerGrid(f.rows);
    // A first width from the labels, the block and a margin of 80 pixels; the measuring pass below
    // can change it before the real bitmap is created.
    int width = f.u + lengthPx + 80;
    {
        draw::Bitmap probe(width, f.groundY + f.shpx + 10);
        draw::SetSchemeFont(probe);
        draw::MeasureLayerDimensions(probe, grid, f.u + lengthPx + measureOffset, f.groundY, scale, width);
    }
    draw::Bitmap bm(width, f.groundY + f.shpx + 10);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, f.groundY);
    draw::DrawLayeredSoil(bm, grid, f.u + lengthPx + 50, f.groundY, scale);
    draw::DrawFoundationSection(bm, f.u, f.groundY, 25, 15, 30, scale, f.t, length, f.c, true);
    draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                 num::parseOr(EditHe2->text(), 0), f.groundY, scale);
    return bm;
}

draw::Bitmap TFundNFrm::drawPlan(const SchemeFrame& f)
{
    const int u = f.u, apx = f.apx, bpx = f.bpx;
    // The height includes 30 pixels that are cut off again below. The remaining 90 under and over
    // the outline still hold the horizontal dimension, drawn at 65 + bpx.
    draw::Bitmap bm(u + apx + 60, bpx + 120);
    draw::SetSchemeFont(bm);
    draw::DrawHomogeneousSoil(bm, f.soil1, f.ro01, 0);
    // The bottom margin with the soil's label is cut away: the plan carries no label.
    bm.setSize(bm.width(), bm.height() - 30);
    bm.canvas.penColor = Qt::black;
    bm.canvas.penWidth = 2;
    bm.canvas.penStyle = draw::PenStyle::Solid;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    const int a = apx / 2, b = bpx / 2;
    // Both sides shortened: four rectangles stand around a cross-shaped gap with a break mark at
    // each of its ends. With apx = 400 the left pair ends at u + 198 and the right pair starts at
    // u + 202, a gap of 4 pixels; the gap between top and bottom is equally wide.
    if (f.cutA && f.cutB) {
        draw::rectangle(bm, u, 40, u + a - 2, 38 + b);
        draw::rectangle(bm, u + a + 2, 40, u + apx, 38 + b);
        draw::rectangle(bm, u, 42 + b, u + a - 2, 40 + bpx);
        draw::rectangle(bm, u + a + 2, 42 + b, u + apx, 40 + bpx);
        draw::DrawBreakMark(bm, u + a, 40, 4, draw::BreakKind::Horiz);
        draw::DrawBreakMark(bm, u + a, 40 + bpx, 4, draw::BreakKind::Horiz);
        draw::DrawBreakMark(bm, u, 40 + b, 4, draw::BreakKind::Vert);
        draw::DrawBreakMark(bm, u + apx, 40 + b, 4, draw::BreakKind::Vert);
    } else if (f.cutA) {
        // Only the length is shortened: two rectangles of full height and one break between them.
        draw::rectangle(bm, u, 40, u + a - 2, 40 + bpx);
        draw::rectangle(bm, u + a + 2, 40, u + apx, 40 + bpx);
        draw::DrawBreakMark(bm, u + a, 40 + b, bpx, draw::BreakKind::Horiz);
    } else {
        // A width cut alone cannot pass the checks (B <= A): the outline is then drawn whole.
        draw::rectangle(bm, u, 40, u + apx, 40 + bpx);
    }
    // Back to a thin pen, or the dimension lines would be as thick as the outline.
    bm.canvas.penWidth = 1;
    // The texts come from the sizes in metres, so a shortened outline still carries its real
    // dimensions.
    draw::DrawHorizontalDimension(bm, u - 1, 40 + bpx, u + apx - 1, 65 + bpx, draw::mmText(f.a), true, true);
    draw::DrawVerticalDimension(bm, u, 40, u - 15, 39 + bpx, draw::mmText(f.b), true, true);
    return bm;
}

draw::Bitmap TFundNFrm::DrawScheme(int scale)
{
    const SchemeFrame f = schemeFrame(scale);
    // The main view measures the layer dimensions 10 pixels further right than it draws them.
    return drawSideView(f, scale, f.a, f.apx, 60);
}

void TFundNFrm::ButtonFrame1btnViewSchemaClick()
{
    const int scale = ButtonFrame1->scale();
    const SchemeFrame f = schemeFrame(scale);
    // DrawScheme takes its own frame from the same fields and scale, so it matches the one used
    // for the other two views.
    const draw::Bitmap main = DrawScheme(scale);
    const draw::Bitmap left = drawSideView(f, scale, f.b, f.bpx, 50);
    const draw::Bitmap top = drawPlan(f);
    ShowSchemeViews(main, &left, &top);
}

void TFundNFrm::DrawFormulaR(draw::Bitmap& bm) { drawFormulaR(bm, QStringLiteral(", Ом.")); }

// Draws the formula with a chosen ending, so the form and the report can punctuate it differently.
void TFundNFrm::drawFormulaR(draw::Bitmap& bm, const QString& tail)
{
    FormulaMarks m;
    // The marks count characters of the numerator C*rЭ from 1: the third, r, is set in the Symbol
    // font, where it appears as ρ, and the fourth, Э, becomes its subscript. Editing the numerator
    // means moving the marks.
    formula::mark(m, 3, QStringLiteral("Symbol"));
    formula::mark(m, 4, QStringLiteral("Sub"));
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("C*rЭ"), QStringLiteral("Kр*A*T"), m, {}, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void TFundNFrm::writeDepthParagraphs(ReportWriter& word)
{
    writeCappedDepth(word, kitdata::paramText(QStringLiteral("HrasMaxGor")), EditDlina->text(), EditGlub->text());
}

QPair<QString, QString> TFundNFrm::relativeDepthAroundH() const { return {QStringLiteral("("), QStringLiteral("-T)")}; }

QString TFundNFrm::relativeDepthNumbers() const
{
    // H1э = 4, T = 3 and A = 20 give (4-3)/20, in the same order as the symbolic form above.
    return QStringLiteral("(") + EditHe1->text() + u'-' + EditGlub->text() + QStringLiteral(")/") + EditDlina->text();
}

// Writes the report from the texts in the fields, so its numbers are the ones the user sees and
// the calculation must have succeeded before. The order is sizes, layers, two-layer model, Kр,
// resistance, with advance called along the way to move the progress on. The counter runs through
// all inserted formula pictures and so is shared with writeConductorModel.
void TFundNFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString a = EditDlina->text(), b = EditShir->text(), c = EditVus->text(), t = EditGlub->text();
    int counter = 0;
    WordTypeText(QStringLiteral("\rЕстественный заземлитель представляет собой фундамент в виде параллелепипеда длиной А = ")
                     + a + QStringLiteral(" м, шириной В = ") + b + QStringLiteral(" м и высотой С = ") + c
                     + QStringLiteral(" м. Фундамент расположен у поверхности многослойного грунта.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения фундамента: Т = ") + t + QStringLiteral(" м.\r\r"), word);
    advance();
    writeLayerList(word, gridRows(), QStringLiteral(" м; \r"), advance, false,
                   QStringLiteral("заземлителя"),
                   pictures ? QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства:\r")
                            : QStringLiteral("Многослойный грунт в месте расположения заземлителя:\r"));
    writeConductorModel(word, pictures, counter, advance, QStringLiteral("Относительная глубина заложения заземлителя:\r"));

    // Kр from the proportions the form shows.
    const double av = num::parseOr(a, 0), bv = num::parseOr(b, 0), cv = num::parseOr(c, 0);
    WordTypeText(QStringLiteral("Коэффициент Kр:\r"), word);
    word.alignCenter();
    // The ratios are printed to 3 decimals, though Kр was looked up by the unrounded ones. C = 5,
    // B = 10, A = 20 show 0.5 for both. The arguments are parted by a semicolon because a comma
    // may be the decimal sign.
    WordTypeText(QStringLiteral("Kр = F(C/B; B/A);\rKр = F(") + num::format(QStringLiteral("0.###"), cv / bv) + QStringLiteral("; ")
                     + num::format(QStringLiteral("0.###"), bv / av) + QStringLiteral(") = ") + EditK->text() + QStringLiteral(".\r"),
                 word);
    word.alignLeft();
    advance();

    const QString pe = EditPe->text(), r = EditVS1->text(), kr = EditK->text();
    WordTypeText(QStringLiteral("Сопротивление растеканию фундамента:\r"), word);
    word.alignCenter();
    // The text version types the formula and then the same calculation line as the form shows. The
    // picture version inserts two bitmaps, first the symbols and then the numbers in the same
    // fraction.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = C*"), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (Kр*A*T), Ом;\r"), word);
        WordTypeText(fundn::CalcLine(c, pe, kr, a, t, r) + QStringLiteral(".\r"), word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        drawFormulaR(bm, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFraction(bm, y, c + u'*' + pe, kr + u'*' + a + u'*' + t, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

// The cast gives null when there is no such form, so callers have to test the result.
TFundNFrm* FundNFrm() { return qobject_cast<TFundNFrm*>(app::formByClass(QStringLiteral("TFundNFrm"))); }

namespace structures {

// The class name must be the one FundNFrm() searches for. The lambda states its return type so
// that the new form is handed over as a plain QWidget pointer.
void registerFundNFrm()
{
    TLayerModelForm::bindFormAndDrawers(QStringLiteral("TFundNFrm"), []() -> QWidget* { return new TFundNFrm; },
                                        &TFundNFrm::DrawFormulaR);
}

}  // namespace structures
