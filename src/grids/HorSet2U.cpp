/*
 * Builds the form for a horizontal grid in two-layer soil, keeps its fields consistent, calculates
 * the resistance and fits parameters to a required one. The grid can be given by S and L directly
 * or by sides and element counts from which S and L follow; the change handlers keep the two
 * descriptions from contradicting each other. They nest through changed(), which lets one edit
 * cause one refresh and one automatic step. A calculation passes the conditions declared in the
 * constructor and then goes to Compute. Fitting works on the copy fit_, filled by FitStart,
 * altered by FitSet, evaluated by FitCompute and returned to the fields by FitWriteBack. gridOf
 * applies the same rules as the handlers to values that a step gives without typing them.
 */
#include "HorSet2U.h"

#include "CreateZUU.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "HorGridParts.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "RadioGroup.h"
#include "SpinStep.h"
#include "TwoLayerSoil.h"
#include "ZuModelCalc.h"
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
#include <utility>

namespace horset2form {

// The offers made in the constructor carry these texts and FitSet recognises a parameter by
// comparing with the same constants, so they act as keys as well as captions. A text spelled out
// separately in an offer would match no branch of FitSet and its steps would change nothing.
const QString HName = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
const QString AName = QStringLiteral("Длина горизонтальной сетки, м");
const QString BName = QStringLiteral("Ширина горизонтальной сетки, м");
const QString SName = QStringLiteral("Площадь горизонтальной сетки, м2");
const QString NaName = QStringLiteral("Количество элементов сетки длиной a, шт.");
const QString NbName = QStringLiteral("Количество элементов сетки длиной b, шт.");
const QString LName = QStringLiteral("Общая длина элементов сетки, м");
// The direction a range has to run in. H takes either one by the order of the layers; the other
// grid parameters declared here run upwards.
const QString Up = QStringLiteral("начальное значение меньше конечного");
const QString Down = QStringLiteral("начальное значение больше конечного");

// Plain tests for the handlers, which run at each change of a text: no field name is given and the
// last flag is false, unlike the call in SweepParameter that names the value and passes true.
bool positive(QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); }
bool positiveCount(QLineEdit* e) { return CheckPositiveInteger(e, QString(), false); }
// The keys a run reads once whether the sides and the counts are typed.
constexpr char SidesTyped[] = "horset2.sides";
// The key differs from the one for the sides because gridOf asks both questions of the same
// FormValues, and their answers can differ: sides may be typed while the counts are empty.
constexpr char CountsTyped[] = "horset2.counts";

}  // namespace horset2form

// Creates the widgets first, then declares checks, stored fields and fit parameters, and connects
// the handlers last. The order matters within the declarations too: later conditions rely on
// earlier ones having held, and the stored fields are restored in the order they are added.
THorSet2F::THorSet2F(QWidget* parent) : TCalcForm(parent)
{
    namespace f = horset2form;
    setObjectName(QStringLiteral("HorSet2F"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Горизонтальная сетка в двухслойной земле."));
    // The list mixes button types, so each pointer is cast to QWidget* to give the braces a single
    // element type.
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnLinkParam),
                       static_cast<QWidget*>(ButtonFrame1->btnKorGrunt), static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    frmEU1 = new TfrmEU(this);
    // The soil object makes the frames of both layers; the form's own pointers below are shortcuts
    // to the same widgets, so they must be taken after it exists and before the checks use them.
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    PageControl2 = soil->PageControl2;

    // Left: the description and the pages of the picture and the method's conditions.
    auto* left = new QVBoxLayout;
    QLabel* info = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Справка."));
    QFont bold = info->font();
    bold.setBold(true);
    info->setFont(bold);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(70);
    Memo2->setPlainText(QStringLiteral(
        "Заземляющее устройство в виде  горизонтальной сетки, размещенной  в верхнем слое двухслойной земли."));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* picturePage = new QWidget;
    Image1 = MakeLabel(picturePage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 150);
    (new QVBoxLayout(picturePage))->addWidget(Image1, 1);
    PageControl1->addTab(picturePage, QStringLiteral("Изображение"));
    auto* conditions = new QWidget;
    auto* c = new QVBoxLayout(conditions);
    // The short lines read down two columns, the long ones below them: the page, and the picture's
    // page as tall as it, no taller than the column beside needs (with the order under it on a
    // short screen, a band stood empty beside the order).
    auto* ranges = new QGridLayout;
    ranges->setHorizontalSpacing(16);
    int at = 0;
    for (const char* line : {"р1/р2 = 0,1 .. 10", "H = 1 .. 4 м", "Т = 0,4 .. 0,8 м", "S = 400 .. 10000 м2", "а/b = 1 .. 2"}) {
        ranges->addWidget(new QLabel(QString::fromUtf8(line), conditions), at % 3, at / 3);
        ++at;
    }
    c->addLayout(ranges);
    for (const char* line : {"При 0,1<=p1/p2<=0,8: Q = 0,6 .. 14", "При 0,8<p1/p2<=5: Q = 4 .. 50", "При 5<p1/p2<=10: Q = 3 .. 100"})
        c->addWidget(new QLabel(QString::fromUtf8(line), conditions));
    GroupBox1 = new QGroupBox(QStringLiteral(" При расчете коэффициента В2 "), conditions);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("использовать формулу:"), GroupBox1));
    // The choice reaches the calculation through negativeE2() as index 0 or 1, and the same index
    // is what gets stored, so the order of the two formulas must stay.
    rdgE2 = new TRadioGroup(GroupBox1, QStringLiteral("rdgE2"), QString(),
                            {QStringLiteral("B2 = C2*(p1/p2)**E2"), QStringLiteral("B2 = C2*(p1/p2)**(-E2)")}, 0);
    g->addWidget(rdgE2);
    c->addWidget(GroupBox1);
    c->addStretch();
    PageControl1->addTab(conditions, QStringLiteral("Условия"));
    left->addWidget(info);
    left->addWidget(Memo2);
    left->addWidget(PageControl1, 1);

    // Right: the soils, the inputs with their spin buttons and ranges, the derived values.
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Spin {
        const char* name;
        double step;
    };
    // Adds one input row: caption, edit and its spin buttons from column 2 on. With inRange the
    // buttons get the limits lo and hi; without it both numbers are ignored, which is why such
    // rows pass 0, 0.
    const auto row = [box, grid](const QString& name, const QString& label, const QString& text,
                                 std::initializer_list<Spin> spins, bool inRange, double lo, double hi) {
        QLineEdit* e = MakeInputEdit(box, name, text);
        // Read once before anything is added, since rowCount() grows with the first widget; the
        // caption, the edit and the buttons would otherwise land in different rows.
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label), r, 0);
        grid->addWidget(e, r, 1);
        int col = 2;
        for (const Spin& s : spins)
            grid->addWidget(inRange ? MakeRangeSpin(box, QLatin1String(s.name), e, s.step, lo, hi)
                                    : MakeSpin(box, QLatin1String(s.name), e, s.step),
                            r, col++);
        return e;
    };
    // Puts a range label beside a field that is already in the grid. The row is looked up from the
    // field itself, so rows can be added or moved without renumbering the labels.
    const auto range = [box, grid](QLineEdit* e, const QString& name, const QString& text, const QString& hint) {
        QLabel* l = grids::makeRangeLabel(box, name, hint);
        l->setText(text);
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(e), &r, &c, &rs, &cs);
        // The rows have at most three spin buttons, in columns 2 to 4, so column 5 is free in each
        // of them and the range labels line up.
        grid->addWidget(l, r, 5);
        return l;
    };
    EditH = row(QStringLiteral("EditH"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), QStringLiteral("3,5"),
                {{"btnH1", 1}, {"btnH01", 0.1}, {"btnH001", 0.01}}, true, 1, 4);
    lblH = range(EditH, QStringLiteral("lblH"), QStringLiteral("(1 .. 4)"),
                 QStringLiteral("Диапазон допустимых значений толщины верхнего слоя земли"));
    EditT = row(QStringLiteral("EditT"), QStringLiteral("Т - глубина заложения сетки, м:"), QStringLiteral("0,5"),
                {{"btnT01", 0.1}, {"btnT001", 0.01}}, true, 0.4, 0.8);
    Label18 = range(EditT, QStringLiteral("Label18"), QStringLiteral("(0,4 .. 0,8)"),
                    QStringLiteral("Диапазон допустимых значений глубины заложения сетки"));
    EditA = row(QStringLiteral("EditA"), QStringLiteral("а - длина горизонтальной сетки, м:"), QStringLiteral("130"),
                {{"btnA10", 10}, {"btnA1", 1}, {"btnA01", 0.1}}, false, 0, 0);
    EditB = row(QStringLiteral("EditB"), QStringLiteral("b - ширина горизонтальной сетки, м:"), QStringLiteral("70"),
                {{"btnB10", 10}, {"btnB1", 1}, {"btnB01", 0.1}}, false, 0, 0);
    EditS = row(QStringLiteral("EditS"), QStringLiteral("S - площадь горизонтальной сетки, м2:"), QStringLiteral("9620"),
                {{"btnS100", 100}, {"btnS10", 10}, {"btnS1", 1}}, true, 400, 10000);
    lblS = range(EditS, QStringLiteral("lblS"), QStringLiteral("(400 .. 10000)"),
                 QStringLiteral("Диапазон допустимых значений площади сетки"));
    EditNa = row(QStringLiteral("EditNa"), QStringLiteral("Nа - количество элементов сетки длиной а, шт.:"), QString(),
                 {{"SpinButton7", 1}}, false, 0, 0);
    EditNb = row(QStringLiteral("EditNb"), QStringLiteral("Nb - количество элементов сетки длиной b, шт.:"), QString(),
                 {{"SpinButton8", 1}}, false, 0, 0);
    EditL = row(QStringLiteral("EditL"), QStringLiteral("L - общая длина элементов сетки, м:"), QStringLiteral("2134"),
                {{"btnL100", 100}, {"btnL10", 10}, {"btnL1", 1}}, false, 0, 0);
    for (QLineEdit* e : {EditNa, EditNb}) InstallIntegerKeyFilter(e);
    for (QLineEdit* e : {EditH, EditT}) BindFloatExitCheck(e);
    // These four may be left empty, because a grid given by S and L has no sides and one given by
    // sides gets S from them. An empty field is therefore let go without a check, while H and T
    // above are checked on leaving in any case.
    for (QLineEdit* e : {EditA, EditB, EditS, EditL})
        BindExitHandler(e, [e] {
            if (!e->text().isEmpty()) CheckFloatOnExit(e);
        });
    for (QLineEdit* e : {EditNa, EditNb})
        BindExitHandler(e, [e] {
            if (!e->text().isEmpty()) CheckIntegerOnExit(e);
        });
    // T is not fitted: the window colour.
    QPalette plain = EditT->palette();
    plain.setColor(QPalette::Base, palette().color(QPalette::Base));
    EditT->setPalette(plain);

    // Adds a row for a value the form works out itself, without spin buttons. The underscore in
    // the caption's name keeps it apart from the range label of the same field, for example lbl_Q
    // and lblQ.
    const auto derived = [box, grid](const QString& name, const QString& label, const QString& text) {
        QLineEdit* e = MakeResultEdit(box, name, text, 80);
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lbl_") + name.mid(4), label), r, 0);
        grid->addWidget(e, r, 1);
        return e;
    };
    EditP1_P2 = derived(QStringLiteral("EditP1_P2"), QStringLiteral("р1 / р2 - отношение р1 к р2:"), QStringLiteral("0,227"));
    lblP1_P2 = range(EditP1_P2, QStringLiteral("lblP1_P2"), QStringLiteral("(0,1 .. 10)"),
                     QStringLiteral("Диапазон допустимых значений отношения удельных сопротивлений слоев земли"));
    EditA_B = derived(QStringLiteral("EditA_B"), QStringLiteral("a/b:"), QStringLiteral("1,757"));
    lblA_B = range(EditA_B, QStringLiteral("lblA_B"), QStringLiteral("(1 .. 2)"),
                   QStringLiteral("Диапазон допустимых значений отношения длины сетки a к ее ширине b"));
    EditQ = derived(QStringLiteral("EditQ"), QStringLiteral("Q:"), QStringLiteral("4,773"));
    EditQ->setToolTip(QStringLiteral("Обобщенный параметр"));
    lblQ = range(EditQ, QStringLiteral("lblQ"), QStringLiteral("(0,6 .. 14)"),
                 QStringLiteral("Диапазон допустимых значений обобщенного параметра"));

    const grids::ResultRow resultRow = grids::setUpResultRow(this);
    btnModel->setToolTip(QStringLiteral("Создание и загрузка модели ЗУ"));

    auto* right = new QVBoxLayout;
    right->addWidget(PageControl2);
    right->addWidget(box);
    right->addLayout(resultRow.row);
    right->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 4);
    middle->addLayout(right, 5);

    PanelRaschet = new QWidget(this);
    PanelRaschet->setObjectName(QStringLiteral("PanelRaschet"));
    auto* panel = new QVBoxLayout(PanelRaschet);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(MakeLabel(PanelRaschet, QStringLiteral("Label5"), QStringLiteral("Порядок расчета:")));
    Memo1 = new QPlainTextEdit(PanelRaschet);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->addWidget(Memo1, 1);
    LetOrderTakeRoom(Memo1);
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);

    LayOutFormFrame(this, ButtonFrame1, middle, {PanelRaschet, frmEU1});
    // On a screen too short for all, the order under the shorter column, beside R.
    addShorterStep(OrderUnderShorterColumn(PanelRaschet, left, right));

    // The skeleton's declarations, checks in their order.
    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("HorSet2.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(300, QStringLiteral("Горизонтальная сетка в двухслойной земле."));
    // The sides and counts are not among the required fields, since S and L alone describe a grid;
    // T is covered by its own check below.
    for (QWidget* w : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditS), static_cast<QWidget*>(EditL)})
        addRequiredField(w);
    soil->addChecks();
    addCheck(EditS, Check::PositiveFloat, QStringLiteral("площади сетки"));
    // A step's side that is no number above 0 empties S, as typing it does.
    addCondition(
        [this](const FormValues& v) {
            return refuseUnless(!gridOf(v).noArea, [] { return msg::sentence(QStringLiteral("Введите значение площади сетки")); });
        },
        EditS);
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("общей длины элементов сетки"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения сетки"));
    soil->addRangeChecks();
    // The ratio and Q shown as the inputs stand, beside the conditions that judge them.
    addDerivedCheck([this](bool) {
        UpdateRatioAndQ();
        return true;
    });
    addCondition(
        [this](const FormValues& v) {
            // ρ1 and ρ2 to 5 decimals, the ratio's terms: one that comes out 0 is no layer to divide by.
            return refuseUnless(horset2::DesignResistivity(v(pFrame->EditRo0), v(pFrame->EditPKV)) > 0
                                    && horset2::DesignResistivity(v(pFrame1->EditRo0), v(pFrame1->EditPKV)) > 0,
                                ZeroRefusal(QStringLiteral("расчетное удельное сопротивление слоя грунта")));
        },
        pFrame->EditPKV);
    // Uses the ratio of the two design resistivities, so it has to come after the condition that
    // neither of them is 0.
    addCondition(
        [this](const FormValues& v) {
            return refuseUnless(horset2::RatioInRange(ratioOf(v)),
                                QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно "
                                               "быть в пределах от 0,1 до 10."));
        },
        pFrame->EditRo0);
    addCondition(
        [this](const FormValues& v) {
            return refuseUnless(horset2::ThicknessInRange(v(EditH)),
                                QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 4 м."));
        },
        EditH);
    addCondition(
        [this](const FormValues& v) {
            return refuseUnless(horset2::DepthInRange(v(EditT)),
                                QStringLiteral("Ошибка. Глубина заложения горизонтальной сетки должна быть в пределах от 0,4 до 0,8 м."));
        },
        EditT);
    // Refuses a side that is not a number above 0 or is beyond what its field takes. The flags ask
    // for a positive number that need not be whole.
    const auto sideRefusal = [](const FormValues& v, QLineEdit* e, double x, const QString& name) {
        return FieldNumberRefusal(name, x, true, false, v.fixedOf(e, 2, [e] { return FieldMaximum(e); }));
    };
    addCondition(
        [this, sideRefusal](const FormValues& v) -> FormRefusal {
            const Grid g = gridOf(v);
            // Without sides there is no a/b to judge, and S and L are checked by themselves.
            if (!g.sides) return std::nullopt;
            // Each side is tested before the ratio, so a side of 0 is refused under its own name
            // and never gets to the comparison of a with b.
            if (FormRefusal r = sideRefusal(v, EditA, g.a, QStringLiteral("длины горизонтальной сетки"))) return r;
            if (FormRefusal r = sideRefusal(v, EditB, g.b, QStringLiteral("ширины горизонтальной сетки"))) return r;
            return refuseUnless(horset2::SidesInRange(g.a, g.b),
                                QStringLiteral("Ошибка. Отношение длины горизонтальной сетки к ее ширине должно быть в "
                                               "пределах от 1 до 2."));
        },
        [this, sideRefusal](const FormValues& v) -> QWidget* {
            const Grid g = gridOf(v);
            return !sideRefusal(v, EditA, g.a, QString()) && sideRefusal(v, EditB, g.b, QString()) ? EditB : EditA;
        });
    addCondition(
        [this](const FormValues& v) {
            // S is taken through gridOf, so when a step changes a side the area of the new sides
            // is judged, not the one standing in the field.
            return refuseUnless(horset2::AreaInRange(gridOf(v).s),
                                QStringLiteral("Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до 10000 м2."));
        },
        EditS);
    addCondition(
        [this](const FormValues& v) {
            const Grid g = gridOf(v);
            // The limits of Q depend on the band the ratio falls into, so one Branch supplies both
            // the test and the numbers in the message. Index 0 means that the ratio belongs to no
            // band and there are no limits to compare with.
            const horset2::Branch b = horset2::BranchOf(ratioOf(v), v(EditH), g.s, g.l);
            return refuseUnless(b.index != 0 && b.q >= b.qMin && b.q <= b.qMax, [&] {
                return QStringLiteral("Ошибка. Обобщенный параметр должен быть в пределах от ") + num::computed(b.qMin)
                       + QStringLiteral(" до ") + num::computed(b.qMax) + QStringLiteral(".");
            });
        },
        EditL);

    // Stored in the order load and paste restore them.
    soil->addStored();
    // Ties an edit to a storage field and its caption. The field names do not follow the symbols
    // on the form: H is kept under L, and L under D2. Swapping them would put saved values into
    // the wrong inputs.
    const auto stored = [this](QLineEdit* e, const char* field, const char* caption) {
        addStoredEdit(e, QLatin1String(field), QString::fromUtf8(caption));
    };
    stored(EditH, "L", "Толщина верхнего слоя земли, м:");
    // Sides go before S and counts before L because restoring runs the change handlers. Writing
    // both sides fills S, and a stored S with the same text then leaves them alone. An S that
    // differs from the area empties the sides and counts.
    stored(EditA, "A", "a - длина сетки, м:");
    stored(EditB, "B", "b - ширина сетки, м:");
    stored(EditS, "S", "Площадь сетки, м2:");
    addStoredCount(EditNa, QStringLiteral("Gor"), QStringLiteral("Количество элементов сетки длиной a, шт.:"));
    addStoredCount(EditNb, QStringLiteral("Vert"), QStringLiteral("Количество элементов сетки длиной b, шт.:"));
    stored(EditL, "D2", "Общая длина элементов сетки, м:");
    // Text other than 1, including an empty one, selects the first formula.
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(rdgE2->itemIndex()); },
              [this](const QString& t) { rdgE2->setItemIndex(t.trimmed() == QLatin1String("1") ? 1 : 0); });
    // Repeats the captions and field names of the stored values above, so a change to one of those
    // has to be made here as well. The formula choice has no caption and is left out.
    QStringList pairs = TwoLayerSoil::historyPairs();
    pairs << QStringLiteral("Толщина верхнего слоя земли, м:") << QStringLiteral("L") << QStringLiteral("a - длина сетки, м:")
          << QStringLiteral("A") << QStringLiteral("b - ширина сетки, м:") << QStringLiteral("B")
          << QStringLiteral("Площадь сетки, м2:") << QStringLiteral("S")
          << QStringLiteral("Количество элементов сетки длиной a, шт.:") << QStringLiteral("Gor")
          << QStringLiteral("Количество элементов сетки длиной b, шт.:") << QStringLiteral("Vert")
          << QStringLiteral("Общая длина элементов сетки, м:") << QStringLiteral("D2");
    setHistoryList(pairs);

    // Fitting: the soils, H by the order of the layers, the sides or S, the counts or L.
    soil->addFitParams();
    // H runs from 4 down to 1 when upperNotBetter() holds and from 1 up to 4 otherwise, in steps
    // of 0.1 and within the same limits. The direction is asked at each offer because it depends
    // on the soils entered at that moment.
    addDynamicFitParam(
        [this](bool sweep) {
            const bool down = soil->upperNotBetter();
            const QString name = sweep ? soil->thicknessSweepName() : f::HName;
            return FitOffer{name, down ? QStringLiteral("4") : QStringLiteral("1"), down ? QStringLiteral("1") : QStringLiteral("4"),
                            QStringLiteral("0,1"), QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("4"),
                            down ? f::Down : f::Up, 2, QStringLiteral("H, м"),
                            QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м") + soil->ratioSuffix()};
        },
        EditH);
    // The name is asked for when needed, as the offer does, so that the range field and the sweep
    // agree on what H is called.
    addFitRangeField(EditH, 2, [this] { return soil->thicknessSweepName(); });
    // The dialog offers a and b with the sides given, S without them; a sweep offers what its field is.
    const auto param = [this](const FitOffer& o, QLineEdit* field, std::function<bool()> offered) {
        addDynamicFitParam([o, offered](bool sweep) { return sweep || offered() ? o : FitOffer{}; }, field);
        addFitRangeField(field, o.table, o.name);
    };
    // Tests for text, not for a valid number, so a mistyped side still counts as given; whether it
    // is usable is left to the checks.
    const auto sides = [this] { return !EditA->text().isEmpty() && !EditB->text().isEmpty(); };
    const auto counts = [this] { return !EditNa->text().isEmpty() && !EditNb->text().isEmpty(); };
    param({f::AName, "20", "100", "1", "double", QString(), QString(), f::Up, 2, "a, м", "a, м - длина горизонтальной сетки, м"},
          EditA, sides);
    param({f::BName, "20", "100", "1", "double", QString(), QString(), f::Up, 2, "b, м", "b, м - ширина горизонтальной сетки, м"},
          EditB, sides);
    // S is the alternative to a and b, hence the opposite test: with both sides filled the dialog
    // offers those, and with either one empty it offers S.
    param({f::SName, "400", "10000", "1", "double", QString(), QString(), f::Up, 2, "S, м2",
           "S, м2 - площадь горизонтальной сетки, м2"},
          EditS, [sides] { return !sides(); });
    param({f::NaName, "5", "50", "1", "integer", QString(), QString(), f::Up, 3, "Na, шт.",
           "Na, шт. - количество элементов сетки длиной a, шт."},
          EditNa, counts);
    param({f::NbName, "5", "50", "1", "integer", QString(), QString(), f::Up, 3, "Nb, шт.",
           "Nb, шт. - количество элементов сетки длиной b, шт."},
          EditNb, counts);
    // L relates to the counts as S does to the sides: it is offered while Na or Nb is empty.
    param({f::LName, "50", "2500", "1", "double", QString(), QString(), f::Up, 2, "L, м", "L, м - общая длина элементов сетки, м"},
          EditL, [counts] { return !counts(); });

    horgrid::AddHorizontalGridSiblings(*this, QStringLiteral("THorSet2F"));

    // The change handlers run on every write, the program's too: load, paste and the model
    // rely on them to keep the grid consistent.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateRatioAndQ(); };
    // T does not enter ComputeR, yet its range condition can allow or forbid a calculation, so a
    // change of T asks for a step just like one of H.
    for (QLineEdit* e : {EditH, EditT})
        connect(e, &QLineEdit::textChanged, this, [this] { changed({}, true); });
    // Either side changes the same pair of results, the area and the ratio, so both share one
    // handler. The counts share theirs for the same reason.
    for (QLineEdit* e : {EditA, EditB}) connect(e, &QLineEdit::textChanged, this, [this] { EditAChange(); });
    for (QLineEdit* e : {EditNa, EditNb}) connect(e, &QLineEdit::textChanged, this, [this] { EditNaChange(); });
    connect(EditS, &QLineEdit::textChanged, this, [this] { EditSChange(); });
    connect(EditL, &QLineEdit::textChanged, this, [this] { EditLChange(); });
    // The formula for B2 affects neither the ratio nor Q, so there is nothing to refresh before
    // the step.
    connect(rdgE2, &TRadioGroup::clicked, this, [this] { AutoStep(); });
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    resize(1000, 700);
}

bool THorSet2F::negativeE2() const { return rdgE2->itemIndex() == 1; }

// Gives the grid as the conditions should see it. S and L come from the fields unless a step gives
// a side or a count; then they are worked out anew, because the fields still hold those of the old
// sides. With a = 100 stepped to 110 and b = 80, S becomes 8800 while the field still shows 8000.
THorSet2F::Grid THorSet2F::gridOf(const FormValues& v) const
{
    namespace f = horset2form;
    // Every input read at every call, in one order, so a step of any of them asks the conditions.
    Grid g{false, false, v(EditA), v(EditB), v(EditS), v(EditL)};
    const double na = v(EditNa), nb = v(EditNb);
    // A step of S or L takes the place of the sides, so they count as absent even when their
    // fields are filled.
    g.sides = v.fixed(f::SidesTyped, [this] { return double(!EditA->text().isEmpty() && !EditB->text().isEmpty()); }) != 0
              && !v.given(EditS) && !v.given(EditL);
    if (!g.sides || !(v.given(EditA) || v.given(EditB) || v.given(EditNa) || v.given(EditNb))) return g;
    const auto positive = [&v](const QLineEdit* e, double x, bool integer) {
        return !FieldNumberRefusal(QString(), x, true, integer, v.fixedOf(e, 2, [e] { return FieldMaximum(e); }));
    };
    // No area can be formed from a bad side. The flag lets the condition on S refuse, instead of
    // the old S passing as if it belonged to this step.
    if (!positive(EditA, g.a, false) || !positive(EditB, g.b, false)) {
        g.noArea = true;
        return g;
    }
    g.s = horset2::Area(g.a, g.b);
    const bool counts =
        v.fixed(f::CountsTyped, [this] { return double(!EditNa->text().isEmpty() && !EditNb->text().isEmpty()); }) != 0;
    // If a count is missing or not a positive whole number, l stays as read from its field. The
    // check for a whole number comes before the casts to int, which would cut off a fraction.
    if (counts && positive(EditNa, na, true) && positive(EditNb, nb, true)) g.l = horset2::Length(int(na), g.a, int(nb), g.b);
    return g;
}

// Takes ρ1 and ρ2 from ρ0 and Кп as the step gives them, not from the EditRo fields, which show
// the values entered on the form.
double THorSet2F::ratioOf(const FormValues& v) const
{
    return horset2::Ratio(horset2::DesignResistivity(v(pFrame->EditRo0), v(pFrame->EditPKV)),
                          horset2::DesignResistivity(v(pFrame1->EditRo0), v(pFrame1->EditPKV)));
}

// Wraps the handlers so that edits they make to other fields do not each start a calculation. A
// new side writes S and L, whose handlers call this again at a greater depth; they leave a request
// in stepAsked_, and the outermost call acts on it once, when the fields agree. An empty body is
// allowed, for fields that affect no others.
void THorSet2F::changed(const std::function<void()>& body, bool step)
{
    stepAsked_ = stepAsked_ || step;
    ++depth_;
    if (body) body();
    --depth_;
    if (depth_ > 0) return;
    // The request is taken and reset before the work starts, so that a change made during the step
    // leaves a new request instead of having it wiped afterwards.
    if (std::exchange(stepAsked_, false)) {
        UpdateRatioAndQ();
        // While the form is being activated the derived fields are refreshed but no calculation is
        // started.
        if (!activating()) AutoStep();
    }
    UpdateButtons();
}

// Shows the ratio and Q as far as the inputs allow. The ratio needs only the two soils; Q also
// needs H, S and L. What can't be worked out is emptied, so no value of earlier inputs stays on
// view.
void THorSet2F::UpdateRatioAndQ()
{
    namespace f = horset2form;
    if (!f::positive(pFrame->EditRo) || !f::positive(pFrame1->EditRo)) {
        EditP1_P2->clear();
        EditQ->clear();
        lblQ->clear();
        return;
    }
    // Upper layer over lower: 100 over 400 gives 0.25, which by the conditions page lies in the
    // band where Q runs from 0.6 to 14.
    const double k = horset2::Ratio(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo));
    EditP1_P2->setText(grids::shownNumber(k));
    if (!f::positive(EditH) || !f::positive(EditS) || !f::positive(EditL)) {
        EditQ->clear();
        lblQ->clear();
        return;
    }
    const horset2::Branch b = horset2::BranchOf(k, FieldNumber(EditH), FieldNumber(EditS), FieldNumber(EditL));
    // A ratio outside every branch has no Q (the calculation names the ratio): not a Q of 0.
    if (b.index == 0) {
        EditQ->clear();
        lblQ->clear();
        return;
    }
    EditQ->setText(grids::shownNumber(b.q));
    lblQ->setText(b.range);
}

// Carries a change of a side over to S, a/b and L. It asks for no step itself: if the text of S or
// L really changes, their handlers ask for one, and a side typed while the other is still empty
// starts nothing.
void THorSet2F::EditAChange()
{
    namespace f = horset2form;
    changed(
        [this] {
            if (f::positive(EditA) && f::positive(EditB)) {
                const double a = FieldNumber(EditA), b = FieldNumber(EditB);
                EditS->setText(grids::shownNumber(horset2::Area(a, b)));
                EditA_B->setText(grids::shownNumber(num::round(a / b, 3)));
                // Called directly because the counts have not changed but L depends on the sides
                // too. For a = 100, b = 80, Na = 5 and Nb = 6, S is 8000 and L is 500 + 480 = 980.
                EditNaChange();
            } else {
                EditA_B->clear();
                // The sides given, S is theirs: none while one of them is no number.
                if (!EditA->text().isEmpty() && !EditB->text().isEmpty()) EditS->clear();
            }
        },
        false);
}

// Works out L from the sides and counts when the four are usable and otherwise leaves it as it
// stands, so a half-typed count does not destroy a length entered by hand.
void THorSet2F::EditNaChange()
{
    namespace f = horset2form;
    changed(
        [this] {
            if (f::positive(EditA) && f::positive(EditB) && f::positiveCount(EditNa) && f::positiveCount(EditNb))
                EditL->setText(grids::shownNumber(horset2::Length(int(FieldNumber(EditNa)), FieldNumber(EditA),
                                                            int(FieldNumber(EditNb)), FieldNumber(EditB))));
        },
        false);
}

// Decides whether a new S still belongs to the sides. It also runs when EditAChange writes S, and
// then the texts agree and the sides stay.
void THorSet2F::EditSChange()
{
    namespace f = horset2form;
    changed(
        [this] {
            // A single side describes no grid, so it is dropped with its partner. The nested
            // handlers come to rest by themselves, since clearing an empty field emits no change.
            if (EditA->text().isEmpty()) EditB->clear();
            if (EditB->text().isEmpty()) EditA->clear();
            // The comparison is one of texts: S counts as the area of the sides only if written
            // just as num::computed writes it. With sides 100 and 80, typing 8001 gives up the
            // sides. An S that is empty or no number leaves them, so clearing S because of a
            // half-typed side does not erase that side.
            if (f::positive(EditA) && f::positive(EditB) && f::positive(EditS)
                && num::computed(horset2::Area(FieldNumber(EditA), FieldNumber(EditB))) != EditS->text()) {
                // The grid is now given by S and L.
                for (QLineEdit* e : {EditA, EditB, EditNa, EditNb}) e->clear();
            }
        },
        true);
}

// Does for L what EditSChange does for S, with the counts added to the pairs that must be
// complete. An L that differs from the length of the elements also gives up the sides, so the grid
// is from then on described by S and L.
void THorSet2F::EditLChange()
{
    namespace f = horset2form;
    changed(
        [this] {
            if (EditA->text().isEmpty()) EditB->clear();
            if (EditB->text().isEmpty()) EditA->clear();
            if (EditNa->text().isEmpty()) EditNb->clear();
            if (EditNb->text().isEmpty()) EditNa->clear();
            // All four sources and L itself must be usable before they are compared; if one is
            // missing, L was not derived from them and there is nothing to contradict.
            if (f::positiveCount(EditNa) && f::positiveCount(EditNb) && f::positive(EditA) && f::positive(EditB)
                && f::positive(EditL)
                && num::computed(horset2::Length(int(FieldNumber(EditNa)), FieldNumber(EditA), int(FieldNumber(EditNb)),
                                                FieldNumber(EditB)))
                       != EditL->text()) {
                for (QLineEdit* e : {EditNa, EditNb, EditA, EditB}) e->clear();
            }
        },
        true);
}

void THorSet2F::ActivateFields() { UpdateRatioAndQ(); }

// Takes S and L from the fields, since the handlers have already brought them into line with the
// sides and counts. The ratio and Q are rewritten from the outcome, so the form shows the numbers
// the result was found with.
bool THorSet2F::Compute()
{
    const horset2::Outcome o =
        horset2::ComputeR(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), pFrame1->GetRo0(), FieldNumber(pFrame1->EditPKV),
                          FieldNumber(EditH), FieldNumber(EditS), FieldNumber(EditL), negativeE2());
    EditVS1->setText(num::computed(o.r));
    EditP1_P2->setText(num::computed(o.k));
    EditQ->setText(num::computed(o.q));
    BuildCalculationOrder();
    return true;
}

void THorSet2F::ClearResultExtra() { Memo1->clear(); }

bool THorSet2F::ButtonFrame1btnMemoClick()
{
    // Built anew before it is shown, so the text follows the fields as they are now.
    BuildCalculationOrder();
    ShowMemoLines(Memo1);
    return true;
}

void THorSet2F::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisible()); }

void THorSet2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// Takes over a square grid from the model dialog. If it is left without a result, the form stays
// untouched.
void THorSet2F::btnModelClick()
{
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGrid);
    if (!m) return;
    // A square split into M cells along a side has M + 1 elements in each direction: M = 4 gives
    // 5. Text that can't be read counts as 0 cells, which gives 1.
    const QString cells = QString::number(int(num::parseOr(m->M, 0)) + 1);
    EditL->setText(m->Lgm);
    EditS->setText(m->S);
    // Writing the second side recalculates S from both, and writing the second count does the same
    // for L, so the values put in first are replaced by those of the sides and counts and the grid
    // ends up consistent.
    EditA->setText(m->RootS);
    EditB->setText(m->RootS);
    EditNa->setText(cells);
    EditNb->setText(cells);
    UpdateRatioAndQ();
    Calculate(true);
}

// --- fitting ----------------------------------------------------------------------------------

// Both layers' ρ0 and Кп are fitted; there is no construction to restrict.
bool THorSet2F::PopupMenu1Popup() { return CheckInputs(true) && soil->fitPreconditions(frmEU1->EditRtreb, true); }

// Refuses a sweep whose parameter could not affect the result, then hands over to the base class.
// FitCompute derives S only from two sides, and L only from two sides and two counts, so a swept
// value without its partners would leave R the same at each step.
void THorSet2F::SweepParameter(QLineEdit* field, bool withTable)
{
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    const auto need = [](const QString& text) {
        msg::error(text);
        return false;
    };
    const QString before = QStringLiteral("Ошибка. Перед подбором параметра \"");
    const QString sides = QStringLiteral("\"а - длина горизонтальной сетки, м\", \"b - ширина горизонтальной сетки, м\" и ");
    if (field == EditA && EditB->text().isEmpty()) {
        need(before + QStringLiteral("Длина горизонтальной сетки, м\" (поле \"а - длина горизонтальной сетки, м\") заполните "
                                     "поле \"b - ширина горизонтальной сетки, м\"."));
        return;
    }
    if (field == EditB && EditA->text().isEmpty()) {
        need(before + QStringLiteral("Ширина горизонтальной сетки, м\" (поле \"b - ширина горизонтальной сетки, м\") заполните "
                                     "поле \"а - длина горизонтальной сетки, м\"."));
        return;
    }
    // A count acts through L, which needs both sides and the other count as well.
    if (field == EditNa && (EditA->text().isEmpty() || EditB->text().isEmpty() || EditNb->text().isEmpty())) {
        need(before + QStringLiteral("Количество элементов сетки длиной a, шт.\" (поле \"Nа - количество элементов сетки длиной "
                                     "a, шт.\") заполните поля ")
             + sides + QStringLiteral("\"Nb - количество элементов сетки длиной b, шт.\"."));
        return;
    }
    if (field == EditNb && (EditA->text().isEmpty() || EditB->text().isEmpty() || EditNa->text().isEmpty())) {
        need(before + QStringLiteral("Количество элементов сетки длиной b, шт.\" (поле \"Nb - количество элементов сетки длиной "
                                     "b, шт.\") заполните поля ")
             + sides + QStringLiteral("\"Na - количество элементов сетки длиной a, шт.\"."));
        return;
    }
    // The swept S (or L) gives the grid in place of a and b (Na and Nb): the run works as if
    // they were empty, and only a value written back empties them.
    givesWay_ = field == EditS ? QList<QLineEdit*>{EditA, EditB}
                : field == EditL ? QList<QLineEdit*>{EditNa, EditNb}
                                 : QList<QLineEdit*>{};
    TCalcForm::SweepParameter(field, withTable);
    // The list holds for this one run. Left filled, it would make the write-back of a later fit
    // empty fields that the fit did not replace.
    givesWay_.clear();
}

// Copies the form into fit_, so the steps of a fit run on numbers and don't touch the fields until
// FitWriteBack.
void THorSet2F::FitStart()
{
    const TwoLayerSoil::Values s = soil->values();
    fit_ = {};
    fit_.ro01 = pFrame->GetRo0();
    fit_.k1 = s.k1;
    fit_.ro02 = pFrame1->GetRo0();
    fit_.k2 = s.k2;
    fit_.ro1 = s.ro1;
    fit_.ro2 = s.ro2;
    fit_.k = FieldNumber(EditP1_P2);
    fit_.q = FieldNumber(EditQ);
    fit_.h = FieldNumber(EditH);
    fit_.a = FieldNumber(EditA);
    fit_.b = FieldNumber(EditB);
    fit_.s = FieldNumber(EditS);
    fit_.na = FieldNumber(EditNa);
    fit_.nb = FieldNumber(EditNb);
    fit_.l = FieldNumber(EditL);
}

// Puts one stepped value into fit_. The soil parameters are tried first; setValue reports whether
// the name was one of them, and only then are the four soil inputs copied back. The resistivities
// ro1 and ro2 are not copied because FitCompute takes them from the outcome.
void THorSet2F::FitSet(const QString& name, double value)
{
    namespace f = horset2form;
    TwoLayerSoil::Values s{fit_.ro01, fit_.k1, fit_.ro1, fit_.ro02, fit_.k2, fit_.ro2};
    if (TwoLayerSoil::setValue(s, name, value)) {
        fit_.ro01 = s.ro01;
        fit_.k1 = s.k1;
        fit_.ro02 = s.ro02;
        fit_.k2 = s.k2;
    } else if (name.startsWith(f::HName)) {
        fit_.h = value;
    } else if (name == f::AName) {
        fit_.a = value;
    } else if (name == f::BName) {
        fit_.b = value;
    } else if (name == f::SName) {
        // A step's S (or L) gives the grid in place of the sides (the counts), as typing it does.
        fit_.s = value;
        // Zero sides tell FitCompute to keep this S instead of deriving one from a and b.
        fit_.a = fit_.b = 0;
    } else if (name == f::NaName) {
        // A step may arrive slightly off a whole number, and the later cast to int cuts downwards:
        // 12.9999999 would become 12 elements instead of 13.
        fit_.na = std::round(value);
    } else if (name == f::NbName) {
        fit_.nb = std::round(value);
    } else if (name == f::LName) {
        fit_.l = value;
        fit_.na = fit_.nb = 0;
    }
}

// Evaluates one step on fit_. S and L are derived first, as the range checks and Q need them, then
// the limits are checked, and R is calculated last. A step outside the limits is reported as
// violated, without a message box, and the fit decides what to do with it.
FitStep THorSet2F::FitCompute()
{
    FitState& v = fit_;
    v.k = horset2::Ratio(v.ro01 * v.k1, v.ro02 * v.k2);
    // Stays 0 when there are no sides, and the check below then skips the ratio. With a = 100 and
    // b = 40 it is 2.5 and the step is violated.
    double ab = 0;
    if (v.a > 0 && v.b > 0) {
        v.s = v.a * v.b;
        ab = num::round(v.a / v.b, 3);
    }
    if (v.a > 0 && v.b > 0 && v.na > 0 && v.nb > 0) v.l = v.a * v.na + v.b * v.nb;
    if (!horset2::ThicknessInRange(v.h) || !horset2::RatioInRange(v.k) || (ab != 0 && (ab < 1 || ab > 2))
        || !horset2::AreaInRange(v.s) || v.l <= 0)
        return FitStep::violated();
    const horset2::Branch b = horset2::BranchOf(v.k, v.h, v.s, v.l);
    // Kept before the limits are judged, so a step that is refused for its Q still leaves that Q
    // in fit_ for the write-back.
    v.q = b.q;
    if (b.index == 0 || b.q < b.qMin || b.q > b.qMax) return FitStep::violated();
    const horset2::Outcome o = horset2::ComputeR(v.ro01, v.k1, v.ro02, v.k2, v.h, v.s, v.l, negativeE2());
    if (o.zeroResistivity())
        return FitStep::violated(ZeroRefusal(QStringLiteral("расчетное удельное сопротивление слоя грунта")));
    v.ro1 = o.ro1;
    v.ro2 = o.ro2;
    v.k = o.k;
    v.q = o.q;
    return FitStep::result(o.r);
}

// Everything is written with automatic mode released; the handlers refresh the derived fields
// and clear the result, which is written last.
void THorSet2F::FitWriteBack(const FitOutcome& outcome)
{
    // Released because each write below sets off the handlers, and with automatic mode on they
    // could calculate from a half-written grid.
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    const FitState v = fit_;
    // The fields the swept S or L replaces are emptied first. Otherwise writing the new S would
    // find old sides that contradict it, and its handler would clear the counts along with them.
    for (QLineEdit* e : givesWay_) e->clear();
    soil->writeBack(v.ro01, v.k1, v.ro02, v.k2);
    EditP1_P2->setText(num::computed(v.k));
    EditH->setText(num::computed(v.h));
    // A zero is not written: sides or counts that FitSet set to 0 stay as empty fields, which is
    // how the form marks them as not given.
    const auto put = [](QLineEdit* e, double x) {
        if (x != 0) e->setText(num::computed(x));
    };
    put(EditA, v.a);
    put(EditB, v.b);
    // S and L as the sides and counts give them, so the handlers keep the grid.
    put(EditS, v.a > 0 && v.b > 0 ? horset2::Area(v.a, v.b) : v.s);
    // Counts go after the sides and before L, so that L, written last, meets the length its
    // handler works out from them and the grid is kept.
    put(EditNa, v.na);
    put(EditNb, v.nb);
    put(EditL, v.a > 0 && v.b > 0 && v.na > 0 && v.nb > 0 ? horset2::Length(int(v.na), v.a, int(v.nb), v.b) : v.l);
    EditQ->setText(num::computed(v.q));
    autoScore->setChecked(wasDown);
    // Without an acceptable step there is no resistance to show. The inputs stay as written and
    // the result is cleared.
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    EditVS1->setText(num::computed(outcome.r));
    BuildCalculationOrder();
    // The result is written outside changed(), so the buttons are brought up to date here.
    UpdateButtons();
}

namespace grids {

// Makes the form and its formula drawers available by name. Both are bound under the same form
// name, so the two texts must stay equal, and each drawer's key must match the name it is asked
// for by.
void registerHorSet2F()
{
    app::bindForm(QStringLiteral("THorSet2F"), [] { return new THorSet2F; });
    grids::bindDrawers(QStringLiteral("THorSet2F"),
                       {{"DrawFormulaQLowRatio", &THorSet2F::DrawFormulaQLowRatio},
                        {"DrawFormulaQMidRatio", &THorSet2F::DrawFormulaQMidRatio},
                        {"DrawFormulaQHighRatio", &THorSet2F::DrawFormulaQHighRatio},
                        {"DrawFormulaB1", &THorSet2F::DrawFormulaB1},
                        {"DrawFormulaB2", &THorSet2F::DrawFormulaB2},
                        {"DrawFormulaR", &THorSet2F::DrawFormulaR}});
}

}  // namespace grids
