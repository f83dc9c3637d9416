/*
 * Runs the input form for electrodes laid beside a building foundation: the chosen kind and one or
 * two lengths give the total L, the soil layers are reduced to two, and R follows from L, the
 * depth T and the coefficients Ки and Кф. The combo index is the kind number that steers captions,
 * enabled fields, drawings and report text. TLayerModelForm drives the calculation, fitting,
 * sweeps, storage and report, and calls back into the overrides here. Trial lengths live in
 * fitL1_, fitL2_, fitTo_ and fitL_, which must be set before resistance() is asked for a value.
 */
#include "UglGorNU.h"

#include "Canvas.h"
#include "DrawSettings.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "HorizForm.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UglGorCalc.h"
#include "Ugl_Ki_U.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace uglgornu {

// This text is a key, not just a caption: the sweep offers, the sweep target and the focused range
// hand it out, and FitSet recognises the depth by comparing with it.
const QString DepthParam = QStringLiteral("Глубина заложения, м");

QString settingText(const char* field) { return kitdata::paramText(QString::fromLatin1(field)); }

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The box layout under `root` that holds `w` directly.
QBoxLayout* boxHolding(QLayout* root, QWidget* w)
{
    // A null root is an ordinary case: the recursion passes the layout of each item, and an item
    // holding a widget or a spacer has none. That ends the branch.
    if (!root) return nullptr;
    auto* box = qobject_cast<QBoxLayout*>(root);
    // indexOf gives -1 for a widget the box does not hold itself, so an outer box that contains
    // `w` through a nested layout is passed over and the search goes deeper.
    if (box && box->indexOf(w) >= 0) return box;
    for (int i = 0; i < root->count(); ++i)
        if (QBoxLayout* found = boxHolding(root->itemAt(i)->layout(), w)) return found;
    return nullptr;
}

}  // namespace uglgornu

TLayerModelForm::Texts TUglGorNF::formTexts()
{
    // The fields are filled by position, so the order of these strings decides where each one
    // appears. The function is called for the base constructor's argument, before any widget of
    // the form exists, and so must not touch one.
    Texts t{
        QStringLiteral("Углубленные заземлители возле фундамента в многослойной земле (2-слойная модель)."),
        QStringLiteral("GorNto2.bmp"),
        QStringLiteral("Расчетная формула:   R = pэ / (2*П*L*Kи*Кф) * Ln[L*L/(T*D)], Ом"),
        QString(),
        QStringLiteral("(H1э-T)/L"),
        QStringLiteral("(H1э-T)/L - относительная глубина заложения углубленного заземлителя."),
        QStringLiteral("Углубленный заземлитель 1."),
        QStringLiteral("Загрузка углубленного заземлителя."),
        QStringLiteral("SpinButtonDl"),
        {QStringLiteral("L = L1 (одиночный луч) "), QStringLiteral("L = 2*L1 (два луча одинаковой длины) "),
         QStringLiteral("L = L1+L2 (два луча различной длины) "), QStringLiteral("L = 4*А (квадратный контур) "),
         QStringLiteral("L = 2*(А+В) (прямоугольный контур) "), QStringLiteral("L = П*D1 (кольцевой заземлитель) "),
         QStringLiteral("Для полосы шириной B:  D = 0,5 B"), QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
         QStringLiteral("p1э/p2э = 0,01 .. 100 "), QStringLiteral("(H1э-T)/L = 0 .. 1 ")},
        {QStringLiteral(" Наименование - наименование заземлителя."),
         QStringLiteral(" Тип заземлителя - тип углубленного заземлителя."),
         QStringLiteral(" Конструкция - конструкция заземлителя."), QStringLiteral(" Размер - размер заземлителя."),
         QStringLiteral(" L1, м - длина луча 1 (длина контура, диаметр кольца), м."),
         QStringLiteral(" L2, м - длина луча 2 (ширина контура), м."),
         QStringLiteral(" Т, м - глубина заложения заземлителя, м."),
         QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
         QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")},
        902,
        902};
    // The horizontal model measures the depth from the electrode down to the layer boundary
    // relative to L, which is why the captions name the total length here.
    t.electrode = layers::Electrode::Horizontal;
    t.kind = QStringLiteral("горизонтальный");
    t.lengthCaption = QStringLiteral("L, м");
    t.lengthName = QStringLiteral("суммарной длины заземлителя");
    return t;
}


TUglGorNF::TUglGorNF(QWidget* parent) : TLayerModelForm(formTexts(), parent)
{
    setObjectName(QStringLiteral("UglGorNF"));
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    lblH_T_L->setText(QStringLiteral("(Н1э-Т)/L:"));
    lblH_T_L->setToolTip(QStringLiteral("Относительная глубина заложения углубленного заземлителя"));
    // L is the kind's total length: shown, not typed, and swept only through the sizes it
    // follows (a sweep of L alone would leave L1 and L2 behind).
    EditDlina->setReadOnly(true);
    EditDlina->setFocusPolicy(Qt::ClickFocus);
    // Under the default policy a right click goes to the edit's own context menu handler instead
    // of being signalled as a custom menu request.
    EditDlina->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Stepping L directly would part it from L1 and L2, so the base form's step buttons for it are
    // taken away.
    for (TSpinButton* s : {SpinButton1, SpinButton01, SpinButton001}) s->hide();
    ButtonFrame1->btnKI->setEnabled(true);
    ButtonFrame1->btnKI->setToolTip(QStringLiteral("Таблицы коэффициентов использования углубленных заземлителей"));

    QWidget* box = EditDlina->parentWidget();
    Label2 = uglgornu::namedLabel(box, QStringLiteral("Label2"), QStringLiteral("Тип заземлителя:"));
    cmbTip = new QComboBox(box);
    cmbTip->setObjectName(QStringLiteral("cmbTip"));
    // Items go in by kind number, which lets type() use the combo index directly. Sorting the list
    // or inserting a heading would shift the formulas, pictures and report texts to other kinds.
    for (int i = 0; i < uglgor::TypeCount; ++i) cmbTip->addItem(uglgor::TypeText(i));
    cmbTip->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbTip->setCurrentIndex(0);

    // The kind's long texts take a row of their own under the layers.
    if (QBoxLayout* right = uglgornu::boxHolding(layout(), GroupBox2)) {
        // The row is put right after GroupBox2 in the box that holds it. The stretch of 1 gives
        // the combo the spare width, while the label keeps its own size.
        auto* kind = new QHBoxLayout;
        kind->addWidget(Label2);
        kind->addWidget(cmbTip, 1);
        right->insertLayout(right->indexOf(GroupBox2) + 1, kind);
    }
    // The sizes take the grid rows 2 to 4; the rows 5 to 7 are filled further down with L, Ки and
    // Кф. A further input row would have to move those.
    const InputRow l1 = addInputRow(2, QStringLiteral("lblL1"), QString(), QStringLiteral("EditL1"), QStringLiteral("5"),
                                    QStringLiteral("SpinButtonL"));
    const InputRow l2 = addInputRow(3, QStringLiteral("lblL2"), QString(), QStringLiteral("EditL2"), QStringLiteral("5"),
                                    QStringLiteral("SpinButtonL2"));
    const InputRow t = addInputRow(4, QStringLiteral("Label1"), QString(), QStringLiteral("EditGlub"),
                                   QStringLiteral("2,5"), QStringLiteral("SpinButtonT"));
    // The rows come back as small bundles of widgets; the members set here are what the other
    // methods work with, so this must precede the connections and the first cmbTipChange.
    lblL1 = l1.label, EditL1 = l1.edit, SpinButtonL1 = l1.step1, SpinButtonL01 = l1.step01, SpinButtonL001 = l1.step001;
    lblL2 = l2.label, EditL2 = l2.edit, SpinButtonL21 = l2.step1, SpinButtonL201 = l2.step01, SpinButtonL2001 = l2.step001;
    Label1 = t.label, EditGlub = t.edit, SpinButtonT1 = t.step1, SpinButtonT01 = t.step01, SpinButtonT001 = t.step001;
    Label1->setText(QStringLiteral("T - глубина заложения заземлителя, м:"));
    lblL2->setText(uglgor::SecondCaption(2));
    // Matches the start state: kind 0 with L1 = 5 has a total of 5.
    EditDlina->setText(QStringLiteral("5"));

    lblKi = uglgornu::namedLabel(this, QStringLiteral("lblKi"), QStringLiteral("Ки:"));
    lblKi->setToolTip(QStringLiteral("Коэффициент использования собственно заземлителя"));
    lblKf = uglgornu::namedLabel(this, QStringLiteral("lblKf"), QStringLiteral("Кф:"));
    lblKf->setToolTip(QStringLiteral("Коэффициент использования, учитывающий взаимное влияние заземлителя и фундамента"));
    EditKi = new QLineEdit(this);
    EditKi->setObjectName(QStringLiteral("EditKi"));
    EditKf = new QLineEdit(this);
    EditKf->setObjectName(QStringLiteral("EditKf"));
    // These are results, so they are read-only. Click focus keeps them out of the tab order but
    // still lets the user select and copy a value.
    for (QLineEdit* e : {EditKi, EditKf}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setMaximumWidth(70);
    }
    EditPe_Pe2->setMinimumWidth(EditPe_Pe2->fontMetrics().horizontalAdvance(QStringLiteral("0,0000")) + 12);
    // L, the kind's total, below the lengths it comes from, and the coefficients under it: the
    // fields in one column.
    inputs_->removeWidget(lblDV);
    inputs_->removeWidget(EditDlina);
    inputs_->addWidget(lblDV, 5, 0);
    inputs_->addWidget(EditDlina, 5, 1);
    inputs_->addWidget(lblKi, 6, 0);
    inputs_->addWidget(EditKi, 6, 1);
    inputs_->addWidget(lblKf, 7, 0);
    inputs_->addWidget(EditKf, 7, 1);

    // The page of the pictures: the kind and its length rule.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    Image2 = uglgornu::namedLabel(page, QStringLiteral("Image2"), QString());
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setMinimumSize(180, 160);
    lblScoreL = uglgornu::namedLabel(page, QStringLiteral("lblScoreL"), QString());
    lblScoreL->setWordWrap(true);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(Image2, 1);
    pageLayout->addWidget(lblScoreL);
    PageControl1->insertTab(0, page, QStringLiteral("Изображения"));
    PageControl1->setCurrentIndex(0);

    addRequiredField(EditL1);
    addRequiredField(EditGlub);
    // The second length counts as filled while its field is disabled. Without that exception an
    // empty L2 would hold up the kinds that have no second length.
    addRequiredCondition([this] { return !EditL2->isEnabled() || !EditL2->text().isEmpty(); });
    // A depth at or above the surface has no formula (the logarithm of T·D).
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addDepthCapCheck();
    addSoilCheck();
    addRatioCheck();

    // One offer is registered for each of the two lengths. The lambda reads the kind when it is
    // called, so names and ranges follow the combo; `second` is captured by value because the loop
    // variable is gone by then.
    for (bool second : {false, true})
        addDynamicFitParam(
            [this, second](bool) {
                const int t = type();
                // An empty offer stands for a length that the current kind does not have.
                if (second && !uglgor::HasSecond(t)) return FitOffer{};
                // For the closed shapes the value is a side or a diameter, and the electrode is
                // several times longer: a square side of 30 already means L = 120, and a ring of
                // diameter 30 about 94.
                const QString end = t == 5 || t == 6 || t == 9 ? QStringLiteral("30") : QStringLiteral("100");
                // The name returned here comes back to FitSet, which must recognise it; change the
                // two together.
                return FitOffer{uglgor::FitParam(t, second),
                                QStringLiteral("3"),
                                end,
                                QStringLiteral("1"),
                                QStringLiteral("double"),
                                QString(),
                                QString(),
                                QStringLiteral("начальное значение меньше конечного"),
                                2,
                                uglgor::SweepColumn(t, second),
                                uglgor::SweepLegend(t, second)};
            },
            nullptr);
    for (QLineEdit* e : {EditL1, EditL2, EditGlub}) addPopupField(e);

    // `activated` is emitted when the user picks an item and not on setCurrentIndex. Code that
    // changes the kind itself therefore has to refresh the dependent widgets, as the constructor
    // and restoreExtraInputs do.
    connect(cmbTip, &QComboBox::activated, this, [this] { cmbTipChange(); });
    connect(EditL1, &QLineEdit::textChanged, this, [this] { EditL1Change(); });
    // Both lengths share one handler because either of them changes the total. textChanged also
    // fires for writes by the program, so the handlers test for that themselves.
    connect(EditL2, &QLineEdit::textChanged, this, [this] { EditL1Change(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });

    addSibling(QStringLiteral("popGorNFrm"),
               QStringLiteral("Горизонтальный заземлитель в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TGorNFrm"),
               QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних "
                              "перенапряжений РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999."));
    addSibling(QStringLiteral("popLuchNFrm"),
               QStringLiteral("Многолучевой заземлитель в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TLuchNFrm"),
               QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних "
                              "перенапряжений РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999."));
    addSibling(QStringLiteral("popGorizFm"), QStringLiteral("Горизонтальный заземлитель в земле..."),
               QStringLiteral("TGorizFm"),
               QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                              "Справочник. М.: Военное издательство. 1988."));
    addSibling(QStringLiteral("popDKolForm"), QStringLiteral("Кольцевой заземлитель в земле..."),
               QStringLiteral("TDKolForm"),
               QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                              "Справочник. М.: Военное издательство. 1988."));
    // In automatic mode every activation recalculates, once.
    setStepOnActivation(true);
    // Fills the captions, picture and length rule that were created empty and sets which fields
    // are enabled. It reaches nearly everything built above, so it has to stay after the widgets
    // and checks.
    cmbTipChange();
    resize(1340, 680);
}

// With nothing selected the combo index is -1, for instance after loading a kind text that is not
// in the list. The clamp turns that into kind 0, so the callers get a number within the table.
int TUglGorNF::type() const { return std::clamp(cmbTip->currentIndex(), 0, uglgor::TypeCount - 1); }

void TUglGorNF::cmbTipChange()
{
    const int t = type();
    setPicture(Image2, uglgor::TypePicture(t));
    lblScoreL->setText(uglgor::LengthRule(t));
    lblL1->setText(uglgor::FirstCaption(t));
    const bool second = uglgor::HasSecond(t);
    // Kinds without a second length show the ray caption on the disabled row. The ring is the
    // exception and leaves the previous caption standing.
    if (second) lblL2->setText(uglgor::SecondCaption(t));
    else if (t != 9) lblL2->setText(uglgor::SecondCaption(2));
    // The enabled state of EditL2 is more than looks: the required-input test, storing, write-back
    // and the sweep target read it as "this kind has a second length". It must be set before
    // afterUserLength runs.
    for (QWidget* w : std::initializer_list<QWidget*>{lblL2, EditL2, SpinButtonL21, SpinButtonL201, SpinButtonL2001})
        w->setEnabled(second);
    EditDlina->setToolTip(uglgor::LengthHint(t));
    lblDV->setToolTip(uglgor::LengthHint(t));
    // The same lengths give another total under another rule, so L is worked out anew: L1 = 5 is 5
    // for one ray, 10 for two and 20 for a square.
    afterUserLength(true);
}

// Writes L from the length rule of the kind. With L1 = 5 and L2 = 7 two unequal rays give 12 and a
// rectangle gives 24.
void TUglGorNF::ComputeTotalLength()
{
    const int t = type();
    double l1 = 0, l2 = 0;
    // No total of a part that is no number.
    if (!positiveIn(EditL1, l1) || (uglgor::HasSecond(t) && !positiveIn(EditL2, l2))) {
        // An old total beside unreadable lengths would look like a valid one, so the field is
        // emptied. programWrite marks the change as not made by the user.
        programWrite([&] { EditDlina->clear(); });
        return;
    }
    programWrite([&] { EditDlina->setText(uglgor::TotalLengthText(t, l1, l2, EditL1->text())); });
}

// Common path after a change of kind, length or depth. The total has to come first because Compute
// reads L from EditDlina and not from the lengths; the layer reduction, the automatic step and the
// button states follow with L up to date.
void TUglGorNF::afterUserLength(bool total)
{
    if (total) ComputeTotalLength();
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    updateLayerButtons();
}

void TUglGorNF::EditL1Change()
{
    // A write made under programWrite raises the same signal as typing. Without this return it
    // would start a reduction and an automatic step in the middle of the program's own update.
    if (writingByProgram()) return;
    afterUserLength(true);
}

void TUglGorNF::EditGlubChange()
{
    if (writingByProgram()) return;
    // The depth is no part of L, so the total is left as it stands.
    afterUserLength(false);
}

void TUglGorNF::ButtonFrame1btnKIClick()
{
    // The dialog is created on first use and kept in the global pointer, so later clicks open the
    // same object. exec() does not return until it is closed.
    if (!Ugl_Ki_F) Ugl_Ki_F = new TUgl_Ki_F;
    Ugl_Ki_F->exec();
}

void TUglGorNF::ActivateFields()
{
    TLayerModelForm::ActivateFields();
    setPicture(Image2, uglgor::TypePicture(type()));
}

// Unreadable text counts as 0 here, which cannot be told from a typed 0. topDepthValid below is
// the test for whether the number may be used.
double TUglGorNF::topDepth() const { return num::parseOr(EditGlub->text(), 0); }
QWidget* TUglGorNF::topDepthField() const { return EditGlub; }
QString TUglGorNF::topDepthText() const { return EditGlub->text(); }

bool TUglGorNF::topDepthValid() const
{
    return CheckFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false);
}

// Looks the two coefficients up by the text of the kind and the length its table is built on. For
// two equal rays of 5 that length is 5, while `l` is 10. A failed lookup is reported inside the
// result, so callers must test ok() before using ki and kf.
coef::KiKf TUglGorNF::coefficients(double l1, double l2, double l) const
{
    const int t = type();
    return coef::InterpolateKiKf(uglgor::TypeText(t), uglgor::LookupLength(t, l1, l2, l));
}

// Prepares what the base calculation needs and then hands over to it. The coefficients are checked
// here first, so a lookup failure or a zero reaches the user as a message and not as a NaN result.
bool TUglGorNF::Compute()
{
    const double l1 = num::parseOr(EditL1->text(), 0), l2 = num::parseOr(EditL2->text(), 0);
    // resistance() takes the two lengths from these members and not from the fields. Leaving them
    // unset would look the coefficients up for the sizes of an earlier run.
    fitL1_ = l1;
    fitL2_ = l2;
    const coef::KiKf k = coefficients(l1, l2, num::parseOr(EditDlina->text(), 0));
    if (!k.ok()) {
        msg::error(k.problem);
        return false;
    }
    // Ки or Кф interpolated to "0.##" that reads 0: R would divide by it.
    if (k.ki == 0 || k.kf == 0) {
        msg::error(ZeroRefusal(k.ki == 0 ? QStringLiteral("коэффициент использования Ки")
                                         : QStringLiteral("коэффициент использования Кф")));
        return false;
    }
    fitK_ = k;
    // The calculation line and the report take Ки and Кф as text from these fields, so they are
    // filled before the base calculation goes on.
    EditKi->setText(num::general(k.ki));
    EditKf->setText(num::general(k.kf));
    return TLayerModelForm::Compute();
}

void TUglGorNF::ClearResultExtra()
{
    // Ки and Кф belong to the result and are cleared with it; otherwise they would stay beside
    // inputs they were not computed for.
    TLayerModelForm::ClearResultExtra();
    EditKi->clear();
    EditKf->clear();
}

double TUglGorNF::resistance(double roE, double l, double d, double t) const
{
    // The coefficients depend on the lengths, so they are interpolated again for each trial
    // instead of being reused from Compute. fitL1_ and fitL2_ must already belong to the same
    // trial as `l`.
    const coef::KiKf k = coefficients(fitL1_, fitL2_, l);
    lastMissing_ = k.problem;
    // NaN stands for "no value at these sizes", and the reason has just been kept in lastMissing_.
    // ComputeR answers with NaN too, for instance when a coefficient is 0.
    if (!k.ok()) return std::nan("");
    return uglgor::ComputeR(roE, l, t, d, k.ki, k.kf);
}

void TUglGorNF::ShowCalculationLine(double d)
{
    // The line is put together from the texts on screen, so it repeats the inputs as typed.
    // EditVS1 must therefore hold R already; `d` is the one number passed in.
    EditRaschet->setText(uglgor::CalculationLine(EditPe->text(), EditDlina->text(), EditKi->text(), EditKf->text(),
                                                 EditGlub->text(), d, EditVS1->text()));
}

// --- fitting -------------------------------------------------------------------------------------

void TUglGorNF::FitStart()
{
    // Fitting varies member copies and leaves the fields alone until writeBackInputs. The base
    // sets up its own part first, then the two lengths join it, so a size that is not being varied
    // keeps its typed value.
    TLayerModelForm::FitStart();
    fitL1_ = num::parseOr(EditL1->text(), 0);
    fitL2_ = num::parseOr(EditL2->text(), 0);
}

// Puts one trial value into the member its name stands for. Both fitting names and sweep names
// arrive here, and they depend on the kind, so the kind must not change during a run.
void TUglGorNF::FitSet(const QString& name, double value)
{
    const int t = type();
    // A new depth leaves the lengths as they are, so this returns before L is rebuilt.
    if (name == uglgornu::DepthParam) {
        fitTo_ = value;
        return;
    }
    if (name == uglgor::FitParam(t, false) || name == uglgor::SweepParam(t, false)) fitL1_ = value;
    else if (name == uglgor::FitParam(t, true) || name == uglgor::SweepParam(t, true)) fitL2_ = value;
    else {
        // Names that are neither the depth nor a length of this form belong to the base class.
        TLayerModelForm::FitSet(name, value);
        return;
    }
    // L goes through the same rounded text that the field would show, so a trial and a typed value
    // give the same R. A ring of diameter 3 is 9.4248 long, and 9.42 is used.
    fitL_ = num::parseOr(uglgor::TotalLengthText(t, fitL1_, fitL2_, num::general(fitL1_)), 0);
}

void TUglGorNF::writeBackInputs()
{
    // Moves the outcome of a fit back into the fields: layers, lengths, depth and total, then the
    // coefficients for them.
    LayerGrid1->setRows(fitRows_);
    EditL1->setText(num::general(fitL1_));
    // For kinds without a second length the disabled field keeps its text, ready for a return to a
    // kind that uses it.
    if (EditL2->isEnabled()) EditL2->setText(num::general(fitL2_));
    EditGlub->setText(num::general(fitTo_));
    EditDlina->setText(num::general(fitL_));
    // Looked up again for the final sizes, since the fields may still show the coefficients from
    // before the fit. If the lookup fails they are left blank rather than stale.
    const coef::KiKf k = coefficients(fitL1_, fitL2_, fitL_);
    EditKi->setText(k.ok() ? num::general(k.ki) : QString());
    EditKf->setText(k.ok() ? num::general(k.kf) : QString());
}

QPair<QString, QString> TUglGorNF::extraSweepTarget(QWidget* source) const
{
    // Gives the sweep name and the caption for a field of this form. The names must be the ones
    // that addExtraSweepOffers lists and FitSet accepts; an empty pair means that the field has no
    // sweep of its own here.
    if (source == EditL1) return {uglgor::SweepParam(type(), false), lblL1->text()};
    if (source == EditL2 && EditL2->isEnabled()) return {uglgor::SweepParam(type(), true), lblL2->text()};
    if (source == EditGlub) return {uglgornu::DepthParam, QStringLiteral("Т - глубина заложения заземлителя, м")};
    return {};
}

bool TUglGorNF::sweepNeedsAllSizes(const QString& name) const
{
    // The rays' lengths are swept whatever constructions the list shows.
    const int t = type();
    if (name == uglgor::SweepParam(t, false) || (uglgor::HasSecond(t) && name == uglgor::SweepParam(t, true))) return false;
    return TLayerModelForm::sweepNeedsAllSizes(name);
}

void TUglGorNF::addExtraSweepOffers(FitHost& host) const
{
    const int t = type();
    // The first length and the depth are offered for every kind, the second just where the kind
    // has it. Column and legend change with the kind: a square is listed under "А, м" and a ring
    // under "D1, м".
    host.offers.push_back(layerfit::sweepOffer(uglgor::SweepParam(t, false), 2, uglgor::SweepColumn(t, false),
                                               uglgor::SweepLegend(t, false)));
    if (uglgor::HasSecond(t))
        host.offers.push_back(layerfit::sweepOffer(uglgor::SweepParam(t, true), 2, uglgor::SweepColumn(t, true),
                                                   uglgor::SweepLegend(t, true)));
    host.offers.push_back(
        layerfit::sweepOffer(uglgornu::DepthParam, 2, QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м")));
}

QString TUglGorNF::focusedExtraRange() const
{
    if (HasInputFocus(EditL1)) return uglgor::SweepParam(type(), false);
    // No test of the enabled state is needed here, because a disabled widget cannot hold the
    // keyboard focus.
    if (HasInputFocus(EditL2)) return uglgor::SweepParam(type(), true);
    if (HasInputFocus(EditGlub)) return uglgornu::DepthParam;
    return QString();
}

// --- saved calculations and the buffer -------------------------------------------------------------

layerstore::Buffer& TUglGorNF::inputBuffer()
{
    // A function-local static: the forms of this class share one buffer, and it lives until the
    // program ends, so copied inputs outlast the form they came from.
    static layerstore::Buffer buffer;
    return buffer;
}

layerstore::LoadSetup TUglGorNF::loadSetup() const
{
    layerstore::LoadSetup setup = TLayerModelForm::loadSetup();
    // The column names do not say what they hold. L carries the first length, T the second and Da
    // the depth, which is why the titles below rename them. Reading T as the depth would mix up
    // the two values.
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Grunt_nap"), QStringLiteral("Construct"),
                     QStringLiteral("Razmer"), QStringLiteral("L"), QStringLiteral("T"),
                     QStringLiteral("Da"), QStringLiteral("BtnNum"), QStringLiteral("R")};
    setup.titles = {{QStringLiteral("Grunt_nap"), QStringLiteral("Тип заземлителя")},
                    {QStringLiteral("L"), QStringLiteral("L1, м")},
                    {QStringLiteral("T"), QStringLiteral("L2, м")},
                    {QStringLiteral("Da"), QStringLiteral("T, м")}};
    setup.modelSwitch = false;
    setup.withCount = true;
    setup.extraFields = {QStringLiteral("Grunt_nap")};
    return setup;
}

void TUglGorNF::storeExtraInputs(layerstore::Inputs& in) const
{
    // With L1 = 5, L2 = 7 and a depth of 2,5 this stores L = 5, T = 7 and count = 2,5.
    // restoreExtraInputs reads the same slots back, so the two must be changed together.
    in.L = EditL1->text();
    in.T = EditL2->isEnabled() ? EditL2->text() : QString();
    in.count = EditGlub->text();
    // The kind is stored by its text and not by its number, so stored calculations depend on the
    // wording of the list.
    in.extra = {{QStringLiteral("Grunt_nap"), cmbTip->currentText()}};
}

void TUglGorNF::restoreExtraInputs(const layerstore::Inputs& in)
{
    // The kind comes first because captions, the enabled state and the total depend on it.
    // setCurrentIndex does not emit `activated`, so cmbTipChange does not run and the next lines
    // set the widgets themselves, without starting a calculation.
    cmbTip->setCurrentIndex(cmbTip->findText(in.extra.value(QStringLiteral("Grunt_nap"))));
    const int t = type();
    lblL1->setText(uglgor::FirstCaption(t));
    const bool second = uglgor::HasSecond(t);
    if (second) lblL2->setText(uglgor::SecondCaption(t));
    for (QWidget* w : std::initializer_list<QWidget*>{lblL2, EditL2, SpinButtonL21, SpinButtonL201, SpinButtonL2001})
        w->setEnabled(second);
    setPicture(Image2, uglgor::TypePicture(t));
    lblScoreL->setText(uglgor::LengthRule(t));
    EditL1->setText(in.L);
    if (second) EditL2->setText(in.T);
    EditGlub->setText(in.count);
    double l1 = 0, l2 = 0;
    // L is not among the stored inputs and is rebuilt from the lengths. If one of them is not a
    // positive number the field keeps what it had.
    if (positiveIn(EditL1, l1) && (!second || positiveIn(EditL2, l2)))
        EditDlina->setText(uglgor::TotalLengthText(t, l1, l2, EditL1->text()));
}

// --- scheme --------------------------------------------------------------------------------------

namespace uglgornu {

// The drawing's sizes in pixels at one scale: T, L1, the second length P, the layers' total,
// the longer ray, the left margin, the drawn thickness and its half, and the ring's inset W.
struct SchemeSizes {
    int m = 0, o = 0, q = 0, sh = 0, lmax = 0, s = 0, x = 0, h = 0, w = 0;
};

}  // namespace uglgornu

// Converts the inputs to pixels once, so the three views of one scheme agree in their margins and
// positions.
uglgornu::SchemeSizes TUglGorNF::schemeSizes(int scale) const
{
    const int t = type();
    const auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const double l1 = num::parseOr(EditL1->text(), 0);
    uglgornu::SchemeSizes z;
    z.m = px(topDepth());
    z.o = px(l1);
    z.q = px(schemeSecondLength());
    z.sh = px(num::parseOr(LayerGrid1->EditSH->text(), 0));
    // Only the parallel unequal rays lie one behind the other, so for them the longer one sets the
    // width. In the remaining kinds the front view shows L1.
    z.lmax = (t == 2 || t == 4) && z.o < z.q ? z.q : z.o;
    const layers::LayerRows rows = gridRows();
    z.s = rows.isEmpty() ? 0 : schemeLabelWidth(rows) + 62;
    // A conductor a few centimetres thick can shrink to nothing at this scale, so the drawn
    // thickness has a lower limit from the drawing settings.
    z.x = std::max(px(diameter()), draw::drawSettings().diamVertMin);
    z.h = z.x / 2;
    // The square foundation inside the ring has its corners 1 m from it: half its side is (r - 1)
    // * √2 / 2. For D1 = 10 that is 4 * 0.7071 = 2.828, so the inset from the ring's bounding
    // square is 5 - 2.828 = 2.172 m.
    z.w = px(num::round(l1 / 2 - (l1 / 2 - 1) * std::sqrt(2.0) / 2, 3));
    return z;
}

double TUglGorNF::schemeSecondLength() const
{
    const int t = type();
    if (t == 0) return 0;
    // Two equal rays, the square and the ring have no second input, so L1 stands in for it and the
    // drawings can treat these kinds alike.
    return num::parseOr((uglgor::HasSecond(t) ? EditL2 : EditL1)->text(), 0);
}

// The layered section of a view: its width from the layer dimensions at dimX, the ground, the
// layers and, after `draw`, the model strip.
draw::Bitmap TUglGorNF::drawSectionView(int scale, int dimX, int width, int height,
                                        const std::function<void(draw::Bitmap&)>& drawElectrode)
{
    const draw::LayerGrid grid = schemeLayerGrid(gridRows());
    // The final width depends on how much room the dimension texts need, and a bitmap's size has
    // to be known when it is created. A scratch bitmap with the same font is therefore used to
    // measure first.
    draw::Bitmap probe(200, 60);
    draw::SetSchemeFont(probe);
    draw::MeasureLayerDimensions(probe, grid, dimX, 30, scale, width);
    draw::Bitmap bm(width, height);
    draw::SetSchemeFont(bm);
    // The order is that of the layers of paint: soil first, then the electrode over it, then the
    // model strip. The ground line is at y = 30, and the views add their depths to that.
    draw::DrawGroundSurface(bm, 30);
    draw::DrawLayeredSoil(bm, grid, dimX, 30, scale);
    drawElectrode(bm);
    draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                 num::parseOr(EditHe2->text(), 0), 30, scale);
    return bm;
}

namespace uglgornu {

void foundationBlock(draw::Bitmap& bm, int x1, int y1, int x2, int y2)
{
    // The pen width and the grey fill stay set on the canvas after the call, so callers have to
    // choose their own brush before drawing anything else filled.
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = QColor(0xC0, 0xC0, 0xC0);
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    draw::rectangle(bm, x1, y1, x2, y2);
}

}  // namespace uglgornu

draw::Bitmap TUglGorNF::DrawScheme(int scale)
{
    const int t = type();
    const uglgornu::SchemeSizes z = schemeSizes(scale);
    const double T = topDepth(), l1 = num::parseOr(EditL1->text(), 0), p = schemeSecondLength(), d = diameter();
    // The far ray shows in the front view just when it is longer than the near one and sticks out
    // behind it.
    const bool longer = (t == 2 || t == 4) && z.o < z.q;
    int height = 30 + z.sh + 10;
    // The longer ray brings a second dimension below the first, so the picture may have to be
    // taller than the layers alone require.
    if (longer) height = std::max(height, 30 + z.m + 65);
    const int px1 = draw::MetersToPixels(scale, 1);
    return drawSectionView(scale, z.s + z.lmax + 60, z.s + z.lmax + 80, height, [&](draw::Bitmap& bm) {
        // The far ray is drawn first, so that the foundation and then the near ray cover it.
        if (longer) draw::DrawHorizontalElectrode(bm, z.s, 30, 25, 15, 55, scale, T, p, d, false);
        // The foundation reaches from 5 pixels above the ground line to 5 pixels below the
        // electrode's depth, and 1 m in from each end, or by the ring's inset.
        if (t == 9) uglgornu::foundationBlock(bm, z.s + z.w, 25, z.s + z.o - z.w, 30 + z.m + 5);
        else uglgornu::foundationBlock(bm, z.s + px1, 25, z.s + z.lmax - px1, 30 + z.m + 5);
        if (longer) draw::DrawHorizontalElectrode(bm, z.s, 30, 0, 0, 30, scale, T, l1, d, false);
        else draw::DrawHorizontalElectrode(bm, z.s, 30, 25, 15, 30, scale, T, l1, d, false);
    });
}

draw::Bitmap TUglGorNF::drawLeftView(int scale)
{
    const int t = type();
    const uglgornu::SchemeSizes z = schemeSizes(scale);
    const auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const double T = topDepth(), d = diameter();
    // Seen from the side, the rectangle and the unequal right angle show their second length. For
    // the other kinds drawn lengthwise L1 is the visible side.
    const double side = t == 6 || t == 8 ? schemeSecondLength() : num::parseOr(EditL1->text(), 0);
    int dimX = 0, f1 = 0, f2 = 0;
    std::vector<int> sections;
    // A single ray runs away from the viewer and shows its end: the foundation is drawn 10 m wide
    // and the ray 1 m beyond it, at 11 m.
    if (t == 0) {
        dimX = px(10) + z.s + px(1) + 60;
        f1 = z.s;
        f2 = z.s + px(10);
        sections = {z.s + px(11)};
    } else if (t <= 4) {
        // The inputs give no foundation width, so 10 m stands for "not more than 20" and 20 m for
        // "more than 20". The rays lie 1 m outside: for 10 m the foundation spans 1 to 11 and the
        // rays are at 0 and 12.
        const int wide = t <= 2 ? 10 : 20;
        dimX = px(wide) + z.s + px(2) + 60;
        f1 = z.s + px(1);
        f2 = z.s + px(wide + 1);
        sections = {z.s, z.s + px(wide + 2)};
    } else {
        const int span = t == 5 || t == 9 ? z.o : z.q;
        dimX = z.s + span + 60;
        f1 = t == 9 ? z.s + z.w : z.s + px(1);
        f2 = t == 9 ? z.s + z.o - z.w : z.s + span - px(1);
    }
    return drawSectionView(scale, dimX, dimX + 20, 30 + z.sh + 10, [&](draw::Bitmap& bm) {
        uglgornu::foundationBlock(bm, f1, 25, f2, 30 + z.m + 5);
        // No end-on sections means that a side of the electrode faces the viewer and is drawn
        // along its length.
        if (sections.empty()) {
            draw::DrawHorizontalElectrode(bm, z.s, 30, 25, 15, 30, scale, T, side, d, false);
            return;
        }
        bm.canvas.penWidth = 2;
        bm.canvas.brushColor = QColor(Qt::white);
        for (int x : sections) draw::rectangle(bm, x - z.h, 30 + z.m - z.h, x + z.h, 30 + z.m + z.h);
        bm.canvas.penWidth = 1;
        const QString label = draw::mmText(T);
        // The depth is dimensioned at the outer edge of the last section, and for two rays also at
        // the left of the first, so the dimensions stay clear of the foundation between them.
        const int right = sections.back() + z.h;
        draw::DrawVerticalDimension(bm, right, 30, right + 25, 30 + z.m - 1, label, true, true);
        if (sections.size() > 1) {
            const int left = sections.front() - z.h;
            draw::DrawVerticalDimension(bm, left, 30, left - 15, 30 + z.m - 1, label, true, true);
        }
    });
}

draw::Bitmap TUglGorNF::drawPlan(int scale)
{
    const int t = type();
    const uglgornu::SchemeSizes z = schemeSizes(scale);
    const auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const double l1 = num::parseOr(EditL1->text(), 0), p = schemeSecondLength(), d = diameter();
    const int S = z.s, O = z.o, Q = z.q, h = z.h;
    // 40 pixels lie above the electrode. The 70 below include the 30 that are cut off again once
    // the soil has been painted.
    int height = 40 + 70;
    if (t == 0) height += px(10) + px(1);
    else if (t <= 2) height += px(10) + px(2);
    else if (t <= 4) height += px(20) + px(2);
    else if (t == 5 || t == 9) height += O;
    else height += Q;
    draw::Bitmap top(S + z.lmax + 60, height);
    draw::SetSchemeFont(top);
    // The plan shows the soil of the top layer. With no layers entered, value(0) yields a default
    // row instead of reading past the end.
    const layers::LayerRow first = gridRows().value(0);
    draw::DrawHomogeneousSoil(top, first.soil, first.ro0, 0);
    top.setSize(top.width(), top.height() - 30);
    // The soil colour is read back from a painted pixel and later used to refill the inside of a
    // contour. It has to be taken before the electrode and the foundation are drawn.
    const QColor soil = top.pixel(11, 1);
    const QString l1mm = draw::mmText(l1), pmm = draw::mmText(p);
    if (t <= 4) {
        // The same distances as in the left view: 10 or 20 m of foundation plus 1 m on either
        // side.
        const int gap = t <= 2 ? 12 : 22;
        if (t == 0) {
            draw::DrawHorizontalElectrode(top, S, 40 + px(11), 0, 15, 25, scale, 0, l1, d, false);
        } else {
            draw::DrawHorizontalElectrode(top, S, 40, 0, 15, -15, scale, 0, t == 2 || t == 4 ? p : l1, d, false);
            draw::DrawHorizontalElectrode(top, S, 40 + px(gap), 0, 15, 25, scale, 0, l1, d, false);
        }
        const int y1 = t == 0 ? 40 : 40 + px(1), y2 = t == 0 ? 40 + px(10) : t <= 2 ? 40 + px(11) : 40 + px(21);
        // For unequal rays the foundation follows the longer one, less 1 m at each end.
        const int x2 = t == 2 || t == 4 ? S + z.lmax - px(1) : S + O - px(1);
        uglgornu::foundationBlock(top, S + px(1), y1, x2, y2);
        return top;
    }
    const int span = t == 5 || t == 9 ? O : Q;
    top.canvas.penWidth = 2;
    top.canvas.brushStyle = draw::BrushStyle::Solid;
    if (t == 5 || t == 6 || t == 9) {
        top.canvas.brushColor = QColor(Qt::white);
        if (t == 9) draw::ellipse(top, S - h, 40 - h, S + O + h, 40 + O + h);
        else draw::rectangle(top, S - h, 40 - h, S + O + h, 40 + span + h);
        // The contour is made of two filled shapes: a white one reaching half a thickness
        // outwards, then one in the soil colour reaching inwards. What stays white between them is
        // the conductor.
        top.canvas.brushColor = soil;
        if (t == 9) draw::ellipse(top, S + h - 1, 40 + h - 1, S + O - h + 1, 40 + O - h + 1);
        else draw::rectangle(top, S + h - 1, 40 + h - 1, S + O - h + 1, 40 + span - h + 1);
    } else {
        draw::DrawHorizontalElectrode(top, S + h, 40 + span, 0, 0, 25, scale, 0, l1, 0, false);
        // Pen and brush are set again because the electrode drawing uses the same canvas and may
        // have changed them.
        top.canvas.penWidth = 2;
        top.canvas.brushColor = QColor(Qt::white);
        draw::rectangle(top, S - h, 40, S + h, 40 + span - h);
    }
    top.canvas.penWidth = 1;
    // Drawn after the refill of the contour, which would otherwise paint over it.
    if (t == 9) uglgornu::foundationBlock(top, S + z.w, 40 + z.w, S + O - z.w, 40 + O - z.w);
    else uglgornu::foundationBlock(top, S + px(1), 40 + px(1), S + O - px(1), 40 + span - px(1));
    // foundationBlock has left the grey brush on the canvas; the dimensions that follow are drawn
    // with white.
    top.canvas.brushColor = QColor(Qt::white);
    if (t == 5 || t == 6) {
        draw::DrawHorizontalDimension(top, S - h, 40 + span + h, S + O + h - 1, 40 + span + h + 25, l1mm, true, true);
        draw::DrawVerticalDimension(top, S + O + h, 40 - h, S + O + h + 25, 40 + span + h - 1, t == 5 ? l1mm : pmm, true,
                                    true);
    } else if (t == 9) {
        draw::DrawHorizontalDimension(top, S - h, 40 + O / 2, S + O + h - 1, 40 + O + 25, l1mm, true, true);
    } else {
        draw::DrawVerticalDimension(top, S, 39, S - 15, 40 + span - h - 1, t == 7 ? l1mm : pmm, true, true);
    }
    return top;
}

QString TUglGorNF::SchemeTitle() const { return cmbTip->currentText() + u'.'; }

void TUglGorNF::ButtonFrame1btnViewSchemaClick()
{
    const int scale = ButtonFrame1->cmbScale->currentText().toInt();
    // The three views share one scale, so lengths can be compared between them. The side view and
    // the plan are passed as pointers to locals, which are valid for the duration of this call.
    const draw::Bitmap main = DrawScheme(scale), left = drawLeftView(scale), top = drawPlan(scale);
    ShowSchemeViews(main, &left, &top);
}

// --- reports -------------------------------------------------------------------------------------

void TUglGorNF::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHorizontalRFormula(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")),
                           QStringLiteral("2*П*L*Ки*Кф"), QStringLiteral("L2"), QStringLiteral("T*D"),
                           QStringLiteral(", Ом,"));
}

void TUglGorNF::writeDepthParagraphs(ReportWriter& word)
{
    writeCappedDepth(word, uglgornu::settingText("HrasMaxGor"), EditDlina->text(), EditGlub->text());
}

// These two pieces go around the layer thickness and make the numerator (H1э-T).
// relativeDepthNumbers below is the same expression with numbers: 4, 2,5 and 5 read (4-2,5)/5.
QPair<QString, QString> TUglGorNF::relativeDepthAroundH() const { return {QStringLiteral("("), QStringLiteral("-T)")}; }

QString TUglGorNF::relativeDepthNumbers() const
{
    return QStringLiteral("(") + EditHe1->text() + u'-' + EditGlub->text() + QStringLiteral(")/") + EditDlina->text();
}

void TUglGorNF::WriteReportPictures(ReportWriter& word)
{
    WordInsertPicture(pictureFile(), word);
    WordInsertPicture(uglgor::TypePicture(type()), word);
}

namespace uglgornu {

// "L<sub>" with its index.
void typeIndexed(ReportWriter& word, const QString& symbol, const QString& index)
{
    // The symbol may be a whole phrase that ends in the letter to be indexed; just `index` is
    // typed as a subscript.
    WordTypeText(symbol, word);
    WordTypeSubscript(index, word);
}

}  // namespace uglgornu

void TUglGorNF::writeDescription(ReportWriter& word)
{
    const int t = type();
    const QString l1 = EditL1->text(), l2 = EditL2->text(), l = EditDlina->text();
    const QString place = QStringLiteral("многослойном грунте");
    // Used by the parallel rays alone, where the kinds 1 and 2 are the narrow foundation and 3 and
    // 4 the wide one. For other kinds the value has no meaning.
    const QString width = t <= 2 ? QStringLiteral(" (ширина фундамента не более 20 м).")
                                 : QStringLiteral(" (ширина фундамента более 20 м).");
    const auto rays = [&] { return QStringLiteral("Суммарная длина лучей заземлителя: L = "); };
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой "), word);
    // The cases group the kinds as the length rules do and spell the same sums out in words, so a
    // changed rule has to be changed here too. Two rays of 5 end in "2*5 = 10 м".
    switch (t) {
    case 0:
        uglgornu::typeIndexed(word, QStringLiteral("одиночный горизонтальный луч длиной L"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l1 + QStringLiteral(" м, размещенный вдоль стороны фундамента здания в ") + place
                         + QStringLiteral(".\r") + rays(),
                     word);
        uglgornu::typeIndexed(word, QStringLiteral("L"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" м.\r"), word);
        break;
    case 1:
    case 3:
    case 7:
        uglgornu::typeIndexed(word, t == 7 ? QStringLiteral("два горизонтальных луча длиной по L")
                                           : QStringLiteral("два параллельных горизонтальных луча длиной по L"),
                              QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l1
                         + (t == 7 ? QStringLiteral(" м, размещенных в виде прямого угла вдоль сторон фундамента здания в ")
                                         + place + QStringLiteral(".")
                                   : QStringLiteral(" м, размещенных вдоль сторон фундамента здания в ") + place + width)
                         + QStringLiteral("\r") + rays() + QStringLiteral("2*"),
                     word);
        uglgornu::typeIndexed(word, QStringLiteral("L"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = 2*") + l1 + QStringLiteral(" = ") + l + QStringLiteral(" м.\r"), word);
        break;
    case 2:
    case 4:
    case 8:
        uglgornu::typeIndexed(word,
                              t == 8 ? QStringLiteral("два горизонтальных луча соответственно длиной L")
                                     : QStringLiteral("два параллельных горизонтальных луча соответственно длиной L"),
                              QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l1 + QStringLiteral(" м и L"), word);
        WordTypeSubscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" = ") + l2
                         + (t == 8 ? QStringLiteral(" м, размещенных в виде прямого угла вдоль сторон фундамента здания в ")
                                         + place + QStringLiteral(".")
                                   : QStringLiteral(" м, размещенных вдоль сторон фундамента здания в ") + place + width)
                         + QStringLiteral("\r") + rays(),
                     word);
        uglgornu::typeIndexed(word, QStringLiteral("L"), QStringLiteral("1"));
        uglgornu::typeIndexed(word, QStringLiteral("+L"), QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = ") + l1 + u'+' + l2 + QStringLiteral(" = ") + l + QStringLiteral(" м.\r"), word);
        break;
    case 5:
        WordTypeText(QStringLiteral("замкнутый квадратный контур со стороной квадрата А = ") + l1
                         + QStringLiteral(" м, размещенный вдоль сторон фундамента здания в ") + place
                         + QStringLiteral(".\rСуммарная длина заземлителя: L = 4*A = 4*") + l1 + QStringLiteral(" = ") + l
                         + QStringLiteral(" м.\r"),
                     word);
        break;
    case 6:
        WordTypeText(QStringLiteral("замкнутый прямоугольный контур длиной А = ") + l1 + QStringLiteral(" м и шириной В = ")
                         + l2 + QStringLiteral(" м, размещенный вдоль сторон фундамента здания в ") + place
                         + QStringLiteral(".\rСуммарная длина заземлителя: L = 2*(A+B) = 2*(") + l1 + u'+' + l2
                         + QStringLiteral(") = ") + l + QStringLiteral(" м.\r"),
                     word);
        break;
    // type() is clamped to the table, so what is left for this branch is the ring, kind 9.
    default:
        uglgornu::typeIndexed(word, QStringLiteral("кольцевой заземлитель диаметром D"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + l1 + QStringLiteral(" м, размещенный вокруг фундамента здания в ") + place
                         + QStringLiteral(".\rДлина заземлителя: L = П*"),
                     word);
        uglgornu::typeIndexed(word, QStringLiteral("D"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = П*") + l1 + QStringLiteral(" = ") + l + QStringLiteral(" м.\r"), word);
        break;
    }
}

void TUglGorNF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), t = EditGlub->text();
    // Passed on to writeConductorModel and then used for the two pictures of R, so one count runs
    // through the report.
    int counter = 0;  // the report's formula pictures
    writeDescription(word);
    // Writing this paragraph also yields the equivalent diameter, which the formula for R needs at
    // the end.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + t + QStringLiteral(" м.\r\r"), word);
    writeLayerList(word, gridRows(), QStringLiteral(" м; \r"), advance, false);
    writeConductorModel(word, pictures, counter, advance,
                        QStringLiteral("Относительная глубина заложения горизонтального заземлителя:\r"));
    const QString ki = EditKi->text(), kf = EditKf->text();
    WordTypeText(QStringLiteral("Коэффициент использования собственно заземлителя: Ки = ") + ki
                     + QStringLiteral(".\rКоэффициент использования, учитывающий взаимное влияние заземлителя и фундамента: "
                                      "Кф = ")
                     + kf + QStringLiteral(".\r\r"),
                 word);
    advance();

    const QString pe = EditPe->text(), r = EditVS1->text(), ds = num::general(d);
    // The denominator with its numbers, built once so that the typed and the drawn formula cannot
    // differ.
    const QString under = QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l + u'*' + ki + u'*' + kf;
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    // Without pictures the formula is typed with subscripts and superscripts; otherwise the same
    // two lines, symbols and then numbers, are drawn as bitmaps.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (2*П*L*Kи*Кф) * Ln[L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" /(T*D)], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + pe + QStringLiteral("/(") + under + QStringLiteral(") * Ln[") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + ds + QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        SetFormulaFont(bm);
        DrawHorizontalRFormula(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")),
                               QStringLiteral("2*П*L*Kи*Кф"), QStringLiteral("L2"), QStringLiteral("T*D"),
                               QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The bitmap and its font serve again for the numbers. The square of L is given as a
        // trailing 2, where the typed version uses a superscript.
        DrawHorizontalRFormula(bm, pe, {}, under, l + u'2', t + u'*' + ds, QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Restores the alignment, or the text that follows in the report would stay centred.
    word.alignLeft();
}

// The cast gives null if the lookup returns no object or one of another class.
TUglGorNF* UglGorNF() { return qobject_cast<TUglGorNF*>(app::formByClass(QStringLiteral("TUglGorNF"))); }

namespace structures {

void registerUglGorNF()
{
    // The class name must be the one UglGorNF() asks for. The factory creates the form without a
    // parent, and the formula drawer is registered as a plain function, so it cannot depend on a
    // form being open.
    TLayerModelForm::bindFormAndDrawers(QStringLiteral("TUglGorNF"), []() -> QWidget* { return new TUglGorNF; },
                                        &TUglGorNF::DrawFormulaR);
}

}  // namespace structures
