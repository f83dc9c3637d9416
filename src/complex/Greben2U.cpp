/*
 * Builds and runs the form that calculates a row of vertical rods joined by a horizontal element
 * in two-layer soil. The constructor creates the soil and section frames, the pages and the input
 * fields, then registers checks, stored fields and fitting parameters with the base form. An edit
 * goes through UpdateDerivedValues, which refreshes the length, the ratios and the range labels.
 * Compute collects the fields with inputs(), passes them to greben2::Calculate and hands the
 * result to showResult. Fitting works on the copy fit_ instead: FitStart fills it, FitSet changes
 * one value, FitCompute calculates, and FitWriteBack returns the values to the fields.
 */
#include "Greben2U.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "StandSiblings.h"
#include "TwoLayerCalc.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace greben2form {

const QString Title = QStringLiteral("Заземляющее устройство представляет собой сложный заземлитель в виде \"гребенки\", у "
                                     "которого вертикальные электроды расположены вдоль отрезка прямой и соединены "
                                     "горизонтальным элементом.");
// These three texts are keys as well as captions: declareFitting registers the parameters under
// them and FitSet compares the incoming name with them for equality. Both sides must go on using
// the same constants, or a swept value would no longer reach fit_.
const QString RodName = QStringLiteral("Длина вертикального электрода, м");
const QString SpacingName = QStringLiteral("Расстояние между вертикальными электродами, м");
const QString CountName = QStringLiteral("Количество вертикальных электродов, шт.");

// A derived value as its field shows it; empty when the inputs are too extreme to give a number.
QString greben2Shown(double v) { return std::isfinite(v) ? num::computed(v) : QString(); }

std::optional<double> greben2Number(const QLineEdit* e)
{
    // The cast is there because the check takes a non-const edit. A text that fails the check
    // comes back as an empty optional, which lets the callers blank whatever depends on it instead
    // of calculating with a made-up number.
    if (!CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false)) return std::nullopt;
    return FieldNumber(e);
}

}  // namespace greben2form

// Creates the edit and its range label, but places neither in the grid. The constructor does that
// later through its row lambda, once the spin buttons of the field exist. The label is returned
// through the range argument and stays without text until the constructor sets one.
QLineEdit* TGreben2F::addInput(const QString& name, const QString& text, QLabel*& range, const QString& rangeName,
                               const QString& hint)
{
    QLineEdit* e = MakeInputEdit(inputsBox_, name, text);
    range = MakeLabel(inputsBox_, rangeName, QString());
    QPalette pal = range->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    range->setPalette(pal);
    range->setToolTip(hint);
    range->setMinimumWidth(100);
    return e;
}

QLineEdit* TGreben2F::addDerived(const QString& name, const QString& text, const QString& labelName, const QString& label,
                                 const QString& rangeName, const QString& range)
{
    QLineEdit* e = addResultRow(name, labelName, label);
    e->setText(text);
    // The range text goes into the row that addResultRow has just appended, found as the last one
    // of the grid. No other row may be added between the two calls, or the text would land beside
    // the wrong field.
    Inputs->addWidget(MakeLabel(inputsBox_, rangeName, range), Inputs->rowCount() - 1, 5);
    return e;
}

TGreben2F::TGreben2F(QWidget* parent) : TKonturForm(parent)
{
    setObjectName(QStringLiteral("Greben2F"));
    setWindowTitle(QStringLiteral("Сложный заземлитель в виде \"гребенки\" в двухслойной земле."));
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnViewSchema), static_cast<QWidget*>(ButtonFrame1->cmbScale),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(true);
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("200"));
    frmEU1 = new TfrmEU(this);
    // The soil pair and both section frames must exist before buildPages runs, since it puts them
    // into its tabs. The two layer frames belong to the pair; pFrame, the upper layer, and
    // pFrame1, the lower one, are shortcuts to them.
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    frmSechG = new TfrmSech(this, QStringLiteral("frmSechG"));
    frmSechV = new TfrmSech(this, QStringLiteral("frmSechV"));
    buildPages();

    EditH = addInput(QStringLiteral("EditH"), QStringLiteral("2,5"), lblRangeH, QStringLiteral("lblRangeH"),
                     QStringLiteral("Ориентировочный диапазон допустимых значений толщины верхнего слоя земли для текущей "
                                    "длины вертикальных электродов"));
    // One field gets up to three buttons, with steps of 1, 0,1 and 0,01. The last two arguments
    // are the bounds for stepping, here 1 to 5 m, the same as in the label's starting text. They
    // do not bind typed text, which is left to the checks registered further down.
    btnH1 = MakeRangeSpin(inputsBox_, QStringLiteral("btnH1"), EditH, 1, 1, 5);
    btnH01 = MakeRangeSpin(inputsBox_, QStringLiteral("btnH01"), EditH, 0.1, 1, 5);
    btnH001 = MakeRangeSpin(inputsBox_, QStringLiteral("btnH001"), EditH, 0.01, 1, 5);
    EditT = addInput(QStringLiteral("EditT"), QStringLiteral("0,5"), lblRangeT, QStringLiteral("lblRangeT"),
                     QStringLiteral("Ориентировочный диапазон допустимых значений глубины заложения заземлителя для "
                                    "текущей длины вертикальных электродов"));
    btnT01 = MakeRangeSpin(inputsBox_, QStringLiteral("btnT01"), EditT, 0.1, 0.5, 0.8);
    btnT001 = MakeRangeSpin(inputsBox_, QStringLiteral("btnT001"), EditT, 0.01, 0.5, 0.8);
    EditLv = addInput(QStringLiteral("EditLv"), QStringLiteral("5"), lblRangeLv, QStringLiteral("lblRangeLv"),
                      QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикальных электродов для "
                                     "текущих значений расстояния между ними, глубины заложения и толщины верхнего слоя"));
    // Lв and the spacing get buttons without fixed bounds, because their permitted ranges depend
    // on the other fields, as the hints of these two fields say.
    btnLv1 = MakeSpin(inputsBox_, QStringLiteral("btnLv1"), EditLv, 1);
    btnLv01 = MakeSpin(inputsBox_, QStringLiteral("btnLv01"), EditLv, 0.1);
    btnLv001 = MakeSpin(inputsBox_, QStringLiteral("btnLv001"), EditLv, 0.01);
    EditA = addInput(QStringLiteral("EditA"), QStringLiteral("5"), lblRangeA, QStringLiteral("lblRangeA"),
                     QStringLiteral("Ориентировочный диапазон допустимых значений расстояния между вертикальными "
                                    "электродами для текущих значений их длины и количества"));
    SpinButton12 = MakeSpin(inputsBox_, QStringLiteral("SpinButton12"), EditA, 1);
    SpinButton13 = MakeSpin(inputsBox_, QStringLiteral("SpinButton13"), EditA, 0.1);
    SpinButton14 = MakeSpin(inputsBox_, QStringLiteral("SpinButton14"), EditA, 0.01);
    EditM = addInput(QStringLiteral("EditM"), QStringLiteral("3"), lblRangeM, QStringLiteral("lblRangeM"),
                     QStringLiteral("Ориентировочный диапазон допустимых значений количества вертикальных электродов для "
                                    "текущего расстояния между ними"));
    btnM1 = MakeRangeSpin(inputsBox_, QStringLiteral("btnM1"), EditM, 1, 2, 14);
    // Starting texts for the labels. UpdateRangeLabels replaces them as soon as the form is
    // activated or an input changes.
    lblRangeH->setText(QStringLiteral("(1<=H<=5)"));
    lblRangeT->setText(QStringLiteral("(0,5<=T<= 0,8)"));
    lblRangeLv->setText(QStringLiteral("(1,25<=Lв<=10)"));
    lblRangeA->setText(QStringLiteral("(5<=a<=20)"));
    lblRangeM->setText(QStringLiteral("(2<=m<=14)"));
    const auto row = [this](const char* labelName, const QString& label, QLineEdit* e, TSpinButton* s1, TSpinButton* s2,
                            TSpinButton* s3, QLabel* range) {
        // Places a label, an edit and up to three buttons in a new row. A null button means that
        // the field has fewer steps. The range label goes into column 5, the same column that
        // addDerived uses, so the ranges line up.
        const int r = AddInputGridRow(Inputs, MakeLabel(inputsBox_, QLatin1String(labelName), label), e, s1, s2, s3);
        Inputs->addWidget(range, r, 5);
    };
    row("Label1", QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), EditH, btnH1, btnH01, btnH001, lblRangeH);
    row("Label2", QStringLiteral("T - глубина заложения заземлителя, м:"), EditT, btnT01, btnT001, nullptr, lblRangeT);
    row("Label3", QStringLiteral("Lв - длина вертикального электрода, м:"), EditLv, btnLv1, btnLv01, btnLv001, lblRangeLv);
    row("Label4", QStringLiteral("a - расстояние между электродами, м:"), EditA, SpinButton12, SpinButton13, SpinButton14,
        lblRangeA);
    row("Label6", QStringLiteral("m - количество электродов, шт.:"), EditM, btnM1, nullptr, nullptr, lblRangeM);
    // These four take fractions and share the float key filter and exit check. The count is left
    // out of the loop, as it needs the integer versions.
    for (QLineEdit* e : {EditH, EditT, EditLv, EditA}) {
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
    }
    InstallIntegerKeyFilter(EditM);
    BindIntegerExitCheck(EditM);

    EditP1_P2 = addDerived(QStringLiteral("EditP1_P2"), QStringLiteral("2,667"), QStringLiteral("Label12"),
                           QStringLiteral("р1 / р2 - отношение р1 к р2:"), QStringLiteral("Label13"), QStringLiteral("(0,5 .. 20)"));
    // The starting texts of the derived fields agree with the starting inputs: 3 rods 5 m apart
    // give L 10, and with Lв 5 the ratios are 2,5 / 5 = 0,5 for H, 0,5 / 5 = 0,1 for T and 5 / 5 =
    // 1 for the spacing. Changing a default input means changing these as well.
    EditL = addDerived(QStringLiteral("EditL"), QStringLiteral("10"), QStringLiteral("Label14"),
                       QStringLiteral("L - длина горизонтального элемента, м:"), QStringLiteral("Label15"),
                       QStringLiteral("(5 .. 200)"));
    EditH_Lv = addDerived(QStringLiteral("EditH_Lv"), QStringLiteral("0,5"), QStringLiteral("Label16"), QStringLiteral("Н/Lв:"),
                          QStringLiteral("Label17"), QStringLiteral("(0,1 .. 1)"));
    EditT_Lv = addDerived(QStringLiteral("EditT_Lv"), QStringLiteral("0,1"), QStringLiteral("Label18"), QStringLiteral("Т/Lв:"),
                          QStringLiteral("Label19"), QStringLiteral("(0,05 .. 0,1)"));
    EditA_Lv = addDerived(QStringLiteral("EditA_Lv"), QStringLiteral("1"), QStringLiteral("Label20"), QStringLiteral("a/Lв:"),
                          QStringLiteral("Label21"), QStringLiteral("(0,5 .. 2)"));
    EditVS1->setText(QStringLiteral("0.00"));
    btnScore->setToolTip(QStringLiteral("Выполнить расчет"));
    layOut(PageControl3, OrderPlace::Beside);
    // The description above the pages on the left.
    auto* left = new QWidget(this);
    // Needs PageControl1 to be in the layout already, so it follows layOut. replaceWidget returns
    // the old layout item, which the caller has to delete; the page widget itself survives and
    // goes into the new left column below.
    delete layout()->replaceWidget(PageControl1, left, Qt::FindChildrenRecursively);
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(0, 0, 0, 0);
    QLabel* help = MakeLabel(left, QStringLiteral("Label5"), QStringLiteral("Справка."));
    QFont bold = help->font();
    bold.setBold(true);
    help->setFont(bold);
    leftBox->addWidget(help);
    leftBox->addWidget(Memo2);
    // The stretch of 1 gives the spare height to the pages, while the help label and the
    // description keep their own.
    leftBox->addWidget(PageControl1, 1);

    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Grebenka.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(kCode, QStringLiteral("Сложный заземлитель в двухслойной земле."));
    // The frames are set up by the form (ApplySectionAdvice), each for the layer of its elements.
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    addSectionFrame(frmSechV, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), nullptr);
    for (TfrmSech* s : {frmSechG, frmSechV}) {
        addRequiredField(s->cmbSech);
        addRequiredField(s->cmbDiam);
    }
    for (QLineEdit* e : {EditH, EditT, EditLv, EditA, EditM}) addRequiredField(e);

    // The checks, in their order.
    soil->addChecks();
    // The second part of each pair is in the genitive case, because it completes the field names
    // put together below, such as "размеров вертикального электрода".
    for (auto [s, of] : {std::pair{frmSechG, QStringLiteral("горизонтального элемента")},
                         {frmSechV, QStringLiteral("вертикального электрода")}}) {
        addCheck(s->cmbSech, Check::Filled, QStringLiteral("конструкции ") + of);
        addCheck(s->cmbDiam, Check::Filled, QStringLiteral("размеров ") + of);
        addCheck(s->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра ") + of);
    }
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения заземлителя"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditA, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    addCheck(EditM, Check::PositiveInteger, QStringLiteral("количества вертикальных электродов"));
    soil->addRangeChecks();
    const auto limitsOf = [this](const FormValues& v) {
        greben2::Limits l;
        // The element's length as the count and the spacing give it (the field shows it after an edit).
        l.lg = v.count(EditM) > 0 && v(EditA) > 0 ? greben2::ShownLength(v.count(EditM), v(EditA)) : v(EditL);
        // The ratio of the layers is taken from its derived field, whereas the three ratios to Lв
        // are worked out again below from the inputs.
        l.ratio = v(EditP1_P2);
        l.h = v(EditH);
        l.t = v(EditT);
        l.m = int(v(EditM));
        // Lв is the divisor of the next three ratios; its check for a positive value is registered
        // ahead of this condition.
        const double lv = v(EditLv);
        l.aLv = num::round(v(EditA) / lv, 3);
        // T/Lв keeps four places where the others keep three, since its range is narrow. T 0,5
        // with Lв 10,1 gives 0,0495, below the 0,05 named on the conditions page; three places
        // would round it up to 0,05 and hide the difference.
        l.tLv = num::round(l.t / lv, 4);
        l.hLv = num::round(l.h / lv, 3);
        return l;
    };
    addCondition(
        [limitsOf](const FormValues& v) {
            // An empty text means that the limits hold; otherwise the text itself is the refusal
            // that the user sees.
            const QString problem = greben2::LimitProblem(limitsOf(v));
            return refuseUnless(problem.isEmpty(), problem);
        },
        // The field the words name: the element's length and the ratios are set by the spacing,
        // the ratio of the layers by the upper one's resistivity.
        [this, limitsOf](const FormValues& v) -> QWidget* {
            int which = -1;
            greben2::LimitProblem(limitsOf(v), &which);
            // The position in this array is the index that LimitProblem reports, in the order of
            // the members of Limits: length, layer ratio, H, T, count, a/Lв, T/Lв, H/Lв. Index 5,
            // for example, is a/Lв and leads to the spacing field. A limit added or moved there
            // needs the same change here.
            QWidget* const fields[] = {EditA, pFrame->EditRo0, EditH, EditT, EditM, EditA, EditT, EditH};
            return which >= 0 ? fields[which] : nullptr;
        });

    // Saved calculations and the buffer, in the order loading restores them.
    addStoredSoil(pFrame);
    // The lower layer needs keys of its own, because the upper one is already stored under the
    // default names; the history list below reads the two sets as Grunt, P, KP and Grunt1, P1,
    // KP1.
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    addStoredSection(frmSechG, QString(), QStringLiteral("N"), QStringLiteral("Construct"), QStringLiteral("Razmer"));
    addStoredSection(frmSechV, QString(), QStringLiteral("S"), QStringLiteral("Construct1"), QStringLiteral("Razmer1"));
    // The keys do not follow the field names: H is stored as D1, the count as Gor, and L holds the
    // rod length Lв and not the element length shown in EditL. They identify values in saved
    // calculations, so renaming one would cut off what is already stored under it.
    addStoredEdit(EditH, QStringLiteral("D1"), QString());
    addStoredEdit(EditT, QStringLiteral("T"), QString());
    addStoredEdit(EditLv, QStringLiteral("L"), QString());
    addStoredEdit(EditA, QStringLiteral("A"), QString());
    addStoredEdit(EditM, QStringLiteral("Gor"), QString());
    // The list alternates a caption and the key of the stored value. The pairs have to stay
    // complete, and each key must match one used by the addStored calls above.
    setHistoryList({QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("Grunt"),
                    QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Тип грунта нижнего слоя:"), QStringLiteral("Grunt1"),
                    QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("P1"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP1"),
                    QStringLiteral("Конструкция горизонтального элемента:"), QStringLiteral("Construct"),
                    QStringLiteral("Размер горизонтального элемента, м:"), QStringLiteral("Razmer"),
                    QStringLiteral("Конструкция вертикального электрода:"), QStringLiteral("Construct1"),
                    QStringLiteral("Размер вертикального электрода, м:"), QStringLiteral("Razmer1"),
                    QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("D1"),
                    QStringLiteral("Глубина заложения заземлителя, м:"), QStringLiteral("T"),
                    QStringLiteral("Длина вертикального электрода, м:"), QStringLiteral("L"),
                    QStringLiteral("Расстояние между вертикальными электродами, м:"), QStringLiteral("A"),
                    QStringLiteral("Количество вертикальных электродов, шт.:"), QStringLiteral("Gor")});
    declareFitting();
    standard::AddStandSiblings(*this, QStringLiteral("TGreben2F"));

    // The derived fields follow every input before the automatic step runs.
    soil->onValueChanged = [this](TFrameP* frame, bool) {
        UpdateDerivedValues();
        // While the form is being activated just the derived fields are refreshed; the section
        // frames are not set up again for each value that arrives.
        if (activating()) return;
        // The horizontal element depends on the upper frame alone. The rods may lie in either
        // layer or cross both, so their frame is set up again whichever layer has changed.
        if (frame == pFrame) InitHorizontalSection();
        InitVerticalSection();
    };
    for (QLineEdit* e : {EditH, EditT, EditLv, EditA, EditM}) {
        // Qt calls slots in the order in which they were connected, so this connection has to stay
        // ahead of bindInput for the derived fields to be current when the base form reacts to the
        // same edit.
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateDerivedValues(); });
        bindInput(e);
    }
    resize(1240, 720);
}

// Fills the table pages on the left and the two tabs for soil and constructions. It runs before
// the inputs are made and before layOut, which receives PageControl3 from here.
void TGreben2F::buildPages()
{
    TablePagesTexts texts;
    texts.conditionsTitle = QStringLiteral(" Условия применения формул ");
    texts.conditions = {QStringLiteral("р1 / р2 = 0,5 .. 20"),
                        QStringLiteral("Н = 1 .. 5 м"),
                        QStringLiteral("T = 0,5 .. 0,8 м"),
                        QStringLiteral("m = 2 .. 14 шт."),
                        QStringLiteral("L = 5 .. 200 м"),
                        QStringLiteral("Н/Lв = 0,1 .. 1"),
                        QStringLiteral("Т/Lв = 0,05 .. 0,1"),
                        QStringLiteral("a/Lв = 0,5 .. 2"),
                        QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                        QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
    texts.noteTitle = QStringLiteral(" Примечание ");
    texts.noteName = QStringLiteral("GroupBox2");
    texts.notes = {QStringLiteral("L, м - длина горизонтального элемента."),
                   QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                   QStringLiteral("Н - толщина (мощность) верхнего слоя земли."),
                   QStringLiteral("T, м - глубина заложения."),
                   QStringLiteral("рэ/р2 - отношение р эквивалентного к р нижнего слоя земли.")};
    texts.tableTab = QStringLiteral("Таблица рэ/р2");
    // The pages replace the base's picture page.
    delete PageControl1;
    // The new widgets are handed back in one structure and the form's members are pointed at them
    // here. The constructor's later calls to layOut, replaceWidget and setPicture use these
    // members, so they have to come after this method.
    const TablePages p = buildTablePages(this, texts);
    PageControl1 = p.pages;
    Image1 = p.image;
    TabSheet1 = PageControl1->widget(0);
    GroupBox1 = p.conditions;
    DBGrid1 = p.grid;
    DBNavigator1 = p.navigator;
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigator1->setConfirmDelete(false);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Сложный заземлитель в виде \"гребенки\",  у которого вертикальные электроды  "
                                       "расположены вдоль отрезка прямой и соединены горизонтальным элементом."));
    Memo2->setMaximumHeight(70);

    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    // The page is created without a parent; addTab passes it to the tab widget, which then owns
    // it. Adding soil->PageControl2 to the page's layout makes that widget a child of the page in
    // the same way.
    auto* soilPage = new QWidget;
    soilPage->setObjectName(QStringLiteral("TabSheet5"));
    auto* soilBox = new QVBoxLayout(soilPage);
    soilBox->setContentsMargins(2, 2, 2, 2);
    soilBox->addWidget(soil->PageControl2);
    PageControl3->addTab(soilPage, QStringLiteral("Параметры земли"));
    auto* sectionPage = new QWidget;
    sectionPage->setObjectName(QStringLiteral("TabSheet6"));
    auto* sectionBox = new QVBoxLayout(sectionPage);
    sectionBox->setContentsMargins(2, 2, 2, 2);
    sectionBox->addWidget(MakeLabel(sectionPage, QStringLiteral("Label7"), QStringLiteral("Горизонтальный элемент.")));
    sectionBox->addWidget(frmSechG);
    sectionBox->addWidget(MakeLabel(sectionPage, QStringLiteral("Label8"), QStringLiteral("Вертикальные электроды.")));
    sectionBox->addWidget(frmSechV);
    // The stretch takes up the spare height, so both frames stay at the top of the page.
    sectionBox->addStretch();
    PageControl3->addTab(sectionPage, QStringLiteral("Конструкции"));
}

// Registers what can be fitted. The name given to an offer is the one that FitSet matches, so a
// new parameter needs an entry here, a branch in FitSet and a line in FitWriteBack. The depth T
// has no offer, which is why a fitting run keeps it at the value read by FitStart.
void TGreben2F::declareFitting()
{
    namespace f = greben2form;
    soil->addFitParams();
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0,1"));
    const QString up = QStringLiteral("начальное значение меньше конечного");
    addFitParam(FitOffer{f::RodName, QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("0,1"), QStringLiteral("double"),
                         QString(), QString(), up, 2, QStringLiteral("Lв, м"),
                         QStringLiteral("Lв, м - длина вертикального электрода, м")},
                EditLv);
    addFitParam(FitOffer{f::SpacingName, QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("0,1"),
                         QStringLiteral("double"), QString(), QString(), up, 2, QStringLiteral("a, м"),
                         QStringLiteral("a, м - расстояние между вертикальными электродами, м")},
                EditA);
    // The count steps by 1 as an integer, and its bounds 2 and 14 are given a second time after
    // the type; the two lengths leave those places empty.
    addFitParam(FitOffer{f::CountName, QStringLiteral("2"), QStringLiteral("14"), QStringLiteral("1"),
                         QStringLiteral("integer"), QStringLiteral("2"), QStringLiteral("14"), up, 3, QStringLiteral("m, шт."),
                         QStringLiteral("m, шт. - количество вертикальных электродов, шт.")},
                EditM);
    addFitRangeField(EditLv, 2, f::RodName);
    addFitRangeField(EditA, 2, f::SpacingName);
    addFitRangeField(EditM, 3, f::CountName);
}

// --- derived values and the construction frames ----------------------------------------------------

greben2::RangeFields TGreben2F::rangeFields() const
{
    namespace f = greben2form;
    // A member stays empty when its field does not hold a usable positive number. The range
    // functions thus receive whatever is known while the user is still typing.
    greben2::RangeFields r;
    r.h = f::greben2Number(EditH);
    r.t = f::greben2Number(EditT);
    r.lv = f::greben2Number(EditLv);
    r.a = f::greben2Number(EditA);
    // The count passes the integer check before it is converted, so a text such as 2,5 leaves m
    // empty instead of being cut to 2.
    if (CheckPositiveInteger(EditM, QString(), false)) r.m = int(FieldNumber(EditM));
    return r;
}

// Recalculates all derived fields from the current texts. A field is blanked as soon as one of its
// inputs is unusable, so no value from an earlier input stays on screen. The constructor connects
// it to the inputs and the soil frames; ActivateFields and FitWriteBack call it directly.
void TGreben2F::UpdateDerivedValues()
{
    namespace f = greben2form;
    // The ratio is built from the design resistivities in EditRo and not from the entered values
    // in EditRo0, so the correction coefficients of the layers take part in it.
    const auto ro1 = f::greben2Number(pFrame->EditRo), ro2 = f::greben2Number(pFrame1->EditRo);
    if (ro1 && ro2) EditP1_P2->setText(f::greben2Shown(greben2::ShownRatio(*ro1, *ro2)));
    else EditP1_P2->clear();
    const greben2::RangeFields r = rangeFields();
    // L from a count of electrodes the calculation takes: a whole number above 0.
    EditL->setText(r.m && r.a ? f::greben2Shown(greben2::ShownLength(*r.m, *r.a)) : QString());
    EditA_Lv->setText(r.lv && r.a ? f::greben2Shown(num::roundVisible(*r.a / *r.lv, 3)) : QString());
    EditT_Lv->setText(r.lv && r.t ? f::greben2Shown(num::roundVisible(*r.t / *r.lv, 4)) : QString());
    EditH_Lv->setText(r.lv && r.h ? f::greben2Shown(num::roundVisible(*r.h / *r.lv, 3)) : QString());
    // The range labels are renewed here too, so a caller of this method does not need a second
    // call for them.
    UpdateRangeLabels();
}

void TGreben2F::UpdateRangeLabels()
{
    const greben2::RangeFields r = rangeFields();
    lblRangeH->setText(greben2::RangeH(r));
    lblRangeT->setText(greben2::RangeT(r));
    lblRangeLv->setText(greben2::RangeLv(r));
    lblRangeA->setText(greben2::RangeA(r));
    lblRangeM->setText(greben2::RangeM(r));
}

void TGreben2F::ActivateFields()
{
    UpdateDerivedValues();
    // Without the data module the form still opens; its grid and navigator then just get no table.
    if (DbTable* t = DataModule1 ? DataModule1->TableGZ2_1land : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        const auto column = [](const char* field, const QString& title, int width, const QStringList& picks) {
            dlg::Column c(QLatin1String(field), title, width);
            c.pickList = picks;
            // The drop-down is as tall as its list, so all values are visible without scrolling.
            // The last column passes an empty list and offers no choices.
            c.dropDownRows = int(picks.size());
            return c;
        };
        dlg::setColumns(DBGrid1, {column("L", QStringLiteral("L, м"), 48,
                                         {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "200"}),
                                  column("P1_P2", QStringLiteral("р1/р2"), 48, {"0,5", "1", "2", "5", "10", "20"}),
                                  column("H", QStringLiteral("H, м"), 44, {"1", "3", "5"}),
                                  column("T", QStringLiteral("T, м"), 44, {"0,5", "0,8"}),
                                  column("Pe_P2", QStringLiteral("pe/p2"), 60, {})});
    }
}

void TGreben2F::InitHorizontalSection()
{
    // The parameter KorGrunt set to 1 selects the design resistivity; with any other value the
    // entered one is used. The hint text and the source field must switch together, as the hint
    // tells the user which number the advice rests on.
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    // Comes before InitSection, while the frame still holds the choice made before it is set up
    // again.
    frmSechG->RememberSection();
    frmSechG->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"),
                          design ? QStringLiteral("по расчетному удельному сопротивлению грунта")
                                 : QStringLiteral("по удельному сопротивлению грунта"),
                          design ? pFrame->EditRo : pFrame->EditRo0);
}

// The rods' layer by the texts of H, Lв and T: the upper one while they stay in it, the lower
// one while they lie wholly below it, else the layer of the smaller resistivity.
void TGreben2F::InitVerticalSection()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    const auto edit = [design](TFrameP* f) { return design ? f->EditRo : f->EditRo0; };
    // The upper layer is the fallback when H, Lв or T cannot be read as a number, for instance
    // while a field is empty during typing.
    TFrameP* layer = pFrame;
    double h = 0, lv = 0, t = 0;
    if (num::tryParse(EditH->text(), h) && num::tryParse(EditLv->text(), lv) && num::tryParse(EditT->text(), t)) {
        // With H 2,5, T 0,5 and Lв 5 the rods reach 5,5 m and cross the boundary, so resistivities
        // of 100 above and 40 below select the lower layer. Equal resistivities keep the upper
        // one. A rod ending exactly at the boundary counts as staying in the upper layer, and H
        // equal to T counts as lying wholly in the lower one.
        if (h <= t) layer = pFrame1;
        else if (t + lv > h) layer = num::parseOr(edit(pFrame)->text(), 0) > num::parseOr(edit(pFrame1)->text(), 0) ? pFrame1 : pFrame;
    }
    const QString hint = (design ? QStringLiteral("по расчетному удельному сопротивлению ")
                                 : QStringLiteral("по удельному сопротивлению "))
                         + (layer == pFrame ? QStringLiteral("верхнего") : QStringLiteral("нижнего"))
                         + QStringLiteral(" слоя грунта");
    frmSechV->RememberSection();
    frmSechV->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), hint, edit(layer));
}

void TGreben2F::ApplySectionAdvice()
{
    InitHorizontalSection();
    InitVerticalSection();
}

// isVisibleTo(this) tells whether the frame would show when the form does, so the answer does not
// depend on the form itself being on screen at that moment.
void TGreben2F::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TGreben2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

void TGreben2F::ButtonFrame1btnMaterialClick()
{
    // The dialog serves the horizontal element when the focus is in one of its four fields, and
    // the rods in all other cases, including when neither frame has the focus.
    const bool element = HasInputFocus(frmSechG->cmbSech) || HasInputFocus(frmSechG->cmbDiam)
                         || HasInputFocus(frmSechG->EditDiam0) || HasInputFocus(frmSechG->EditDiam);
    TfrmSech* f = element ? frmSechG : frmSechV;
    // Both texts are copied before the dialog opens, because the frame is set up again afterwards
    // and the selection has to be restored from these copies.
    const QString construct = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    if (kithooks::materialsDialog) kithooks::materialsDialog(construct, size);
    if (element) InitHorizontalSection();
    else InitVerticalSection();
    // The construction is restored first and its change handler run, and only then is the size
    // looked up, since sizes belong to a construction. If the construction can no longer be found,
    // the selection left by the set-up stands.
    if (TfrmSech::selectText(f->cmbSech, construct)) {
        f->cmbSechChange();
        if (TfrmSech::selectText(f->cmbDiam, size)) f->cmbDiamChange();
    }
    UpdateButtons();
}

// Gives 0 when the frame's diameter text is not a number. This and elementDiameter feed both the
// calculation and the scheme, so the two work with the same design diameters.
double TGreben2F::rodDiameter() const { return num::parseOr(frmSechV->designDiameterText(), 0); }

double TGreben2F::elementDiameter() const { return num::parseOr(frmSechG->designDiameterText(), 0); }

// --- the calculation --------------------------------------------------------------------------------

greben2::Inputs TGreben2F::inputs() const
{
    // Reads the fields as they stand, without checking them. The resistivities are the entered
    // ones with their coefficients alongside; the design values are worked out by the calculation,
    // which returns them as ro1 and ro2.
    greben2::Inputs in;
    in.ro01 = pFrame->GetRo0();
    in.k1 = FieldNumber(pFrame->EditPKV);
    in.ro02 = pFrame1->GetRo0();
    in.k2 = FieldNumber(pFrame1->EditPKV);
    in.h = FieldNumber(EditH);
    in.t = FieldNumber(EditT);
    in.lv = FieldNumber(EditLv);
    in.a = FieldNumber(EditA);
    in.m = FieldNumber(EditM);
    in.dv = rodDiameter();
    in.dg = elementDiameter();
    return in;
}

// Returns false after showing a message, and in that case writes no new resistance. The design
// resistivities are tested first, because the ratio shown next has no meaning when one of them is
// 0.
bool TGreben2F::Compute()
{
    const greben2::Result r = greben2::Calculate(inputs(), lookup);
    // A coefficient so small that a design resistivity rounds to 0 passes the checks.
    if (!(r.ro1 > 0 && r.ro2 > 0)) {
        msg::error(ZeroRefusal(QStringLiteral("расчетное удельное сопротивление слоя грунта")));
        return false;
    }
    // Written before the outcome is tested, so the user sees the ratio that the calculation worked
    // with even when it ends in a refusal.
    EditP1_P2->setText(num::general(r.ratio));
    if (!r.ok()) {
        // With the zero flag set, problem names just the quantity that came out as 0, and
        // ZeroRefusal builds the sentence around it. Otherwise problem is already the whole
        // message.
        msg::error(r.zero ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    showResult(r);
    return true;
}

// Shared by Compute and FitWriteBack. The ratio is set again here because the fitting path has
// just run UpdateDerivedValues, which puts its own figure into that field. The calculation order
// is written last, when the result fields are filled.
void TGreben2F::showResult(const greben2::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditP1_P2->setText(num::general(r.ratio));
    WriteCalculationOrder();
}

void TGreben2F::ButtonFrame1btnSpecifikationClick()
{
    // The rods are listed with their length and count, the horizontal element as one piece of the
    // length in EditL. A count that cannot be read becomes 0.
    frmSechV->ShowSpecification(windowTitle(), frmSechV, FieldNumber(EditLv), int(num::parseOr(EditM->text(), 0)), frmSechG,
                                FieldNumber(EditL), 1);
}

// --- fitting -----------------------------------------------------------------------------------------

bool TGreben2F::PopupMenu1Popup()
{
    // Returning false keeps the fitting menu from going on. The general input checks run first, so
    // the later tests deal with fields that have already passed them.
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, pFrame->EditRo0, pFrame->EditPKV, pFrame1->EditRo0, pFrame1->EditPKV,
                               frmSechG->btnAllMat->isChecked(), frmSechV->btnAllMat->isChecked()))
        return false;
    // With all rod constructions and sizes available nothing more has to be tested. Without them,
    // fitting H or Lв is refused below; both are among the values InitVerticalSection reads to
    // choose the rods' layer.
    if (frmSechV->btnAllMat->isChecked()) return true;
    // The text starts with a quotation mark because it closes the field name that the two messages
    // below open.
    const QString tail = QStringLiteral("\" необходимо, чтобы были доступны все конструкции и размеры вертикальных "
                                        "электродов заземлителя в панели выбора конструкций.");
    if (HasInputFocus(EditH)) {
        msg::error(QStringLiteral("Для подбора параметра \"Н - толщина (мощность) верхнего слоя земли") + tail);
        return false;
    }
    if (HasInputFocus(EditLv)) {
        msg::error(QStringLiteral("Для подбора параметра \"Lв - длина вертикального электрода") + tail);
        return false;
    }
    return true;
}

void TGreben2F::SweepParameter(QLineEdit* field, bool withTable)
{
    // Fitting looks for a permissible resistance, so that field has to hold a positive number
    // before the sweep starts.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    // The class name in front is essential: without it the method would call itself without end
    // instead of running the base form's sweep.
    TKonturForm::SweepParameter(field, withTable);
}

void TGreben2F::FitStart()
{
    // The fields are read once per run. From here on the steps change fit_ alone, and the screen
    // keeps the user's values until FitWriteBack.
    fit_ = inputs();
    // Until a step succeeds there is no result to show, so a write-back before that clears the
    // result field.
    fitOk_ = false;
}

void TGreben2F::FitSet(const QString& name, double value)
{
    namespace f = greben2form;
    // The soil parameters are matched by TwoLayerSoil, which works on its own structure. The two
    // zeros fill members that have no counterpart in fit_, and just the other four are copied
    // back.
    TwoLayerSoil::Values v{fit_.ro01, fit_.k1, 0, fit_.ro02, fit_.k2, 0};
    if (TwoLayerSoil::setValue(v, name, value)) {
        // The thickness is recognised by the beginning of its name, the remaining parameters by
        // the full name. A name that matches nothing leaves fit_ unchanged.
        fit_.ro01 = v.ro01, fit_.k1 = v.k1, fit_.ro02 = v.ro02, fit_.k2 = v.k2;
    } else if (name.startsWith(TwoLayerSoil::thicknessName())) fit_.h = value;
    else if (name == f::RodName) fit_.lv = value;
    else if (name == f::SpacingName) fit_.a = value;
    else if (name == f::CountName) fit_.m = value;
}

// A combination outside the method, or one whose element the table has no cell for, is no
// result: it never counts as a success.
FitStep TGreben2F::FitCompute()
{
    // Cleared before anything else, so that each early return below leaves the step marked as
    // having no result, even if the previous step had one.
    fitOk_ = false;
    // The limits are tested before the calculation, so a combination outside them never reaches
    // the table lookup.
    if (const QString p = greben2::LimitProblem(greben2::LimitsOf(fit_)); !p.isEmpty()) return FitStep::refused(p);
    fitResult_ = greben2::Calculate(fit_, lookup);
    // The zero case has to be tested ahead of ok(); the other way round, it would be reported as a
    // missing table value and not as a violation.
    if (fitResult_.zero) return FitStep::violated(ZeroRefusal(fitResult_.problem));
    if (!fitResult_.ok()) return FitStep::missing(fitResult_.problem);
    fitOk_ = true;
    return FitStep::result(fitResult_.r);
}

void TGreben2F::FitWriteBack(const FitOutcome& outcome)
{
    // Writes the whole of fit_ back, including values that were not swept; those return as they
    // were read by FitStart, though possibly formatted differently.
    soil->writeBack(fit_.ro01, fit_.k1, fit_.ro02, fit_.k2);
    EditH->setText(num::general(fit_.h));
    EditT->setText(num::general(fit_.t));
    EditLv->setText(num::general(fit_.lv));
    EditA->setText(num::general(fit_.a));
    EditM->setText(num::general(fit_.m));
    // Setting the fields one by one lets the derived values pass through mixtures of old and new
    // inputs. This call leaves them in line with the complete set.
    UpdateDerivedValues();
    // fitOk_ and fitResult_ describe the last combination calculated, so they may be shown only
    // while fit_ still holds that same combination. After a violation or a failed step the fitted
    // inputs remain in the fields, but the result is cleared.
    if (outcome.violated || !fitOk_) {
        ClearResult();
        return;
    }
    showResult(fitResult_);
}

namespace complex {

void registerGreben2F()
{
    // Links the form's name to a function that creates it, and the drawing names to member
    // functions. The names are plain strings, so renaming a method leaves its key as it was. The
    // cast makes the lambda return a QWidget pointer, and the new form gets no parent here.
    TKonturForm::bindFormAndDrawers(QStringLiteral("TGreben2F"), [] { return static_cast<QWidget*>(new TGreben2F); },
                                    {{"DrawFormulaPe_v", &TGreben2F::DrawFormulaPe_v},
                                     {"DrawFormulaRV", &TGreben2F::DrawFormulaRV},
                                     {"DrawFormulaGV", &TGreben2F::DrawFormulaGV},
                                     {"DrawFormulaRG", &TGreben2F::DrawFormulaRG},
                                     {"DrawFormulaGG", &TGreben2F::DrawFormulaGG},
                                     {"DrawFormulaB1", &TGreben2F::DrawFormulaB1},
                                     {"DrawFormulaB2", &TGreben2F::DrawFormulaB2},
                                     {"DrawFormulaKI", &TGreben2F::DrawFormulaKI},
                                     {"DrawFormulaR", &TGreben2F::DrawFormulaR}});
}

}  // namespace complex
