/*
 * Takes two soil layers, the contour's sizes and the electrode sections from a form, checks them
 * and passes them to kontur2f1::Calculate for the resistance of a closed contour with vertical
 * electrodes. The constructor builds the widgets and registers checks, stored fields, fitted
 * parameters and reactions with the TCalcForm base. Edits go through UpdateDerivedValues, which
 * refills the ratios, the sides and the range labels; the combined range check reads those boxes,
 * so it refreshes them first. Compute gathers the inputs afresh, writes the result and then the
 * calculation order. programWrite_ is shared by these paths and keeps text set by code from
 * starting another update. The А/В list depends on m, so m has to be set before the ratio.
 */
#include "Kontur2U1.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "TwoLayerSoil.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace kontur2f1form {

// Builds the label that shows permitted bounds beside an input. The text may be empty at first,
// because the labels whose bounds depend on other fields are filled later by UpdateRanges.
QLabel* rangeLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    QLabel* l = MakeLabel(parent, name, text);
    l->setToolTip(hint);
    // Room for the widest bounds the labels take, so a longer text is never cut.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("(99,999<=Lв<=999,99)")));
    // palette() returns a const reference, so a copy is changed and set back. Only the text colour
    // differs; the other roles stay as the label had them.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(pal);
    return l;
}

// Wraps a section frame in a captioned box. Adding the frame to the box's layout makes the box its
// parent, so the box then deletes it.
QWidget* sectionBox(QWidget* parent, const QString& caption, TfrmSech* frame)
{
    auto* box = new QGroupBox(caption, parent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(frame);
    return box;
}

// The shortest text of a derived value; empty when the inputs make it no finite number.
QString finiteText(double x) { return std::isfinite(x) ? num::general(x) : QString(); }

}  // namespace kontur2f1form

// Builds the form in dependency order: the widgets first, then the declarations that take pointers
// to them, and the signal connections last, so that filling in the starting texts triggers no
// recalculation.
TKontur2F1::TKontur2F1(QWidget* parent) : TCalcForm(parent)
{
    namespace f = kontur2f1form;
    setObjectName(QStringLiteral("Kontur2F1"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Сложный заземлитель в виде \"контура\" в двухслойной земле."));
    ButtonFrame1->btnLinkParam->setEnabled(false);
    frmEU1 = new TfrmEU(this);
    // The soil object creates both layer frames, so it has to exist before they are used. pFrame
    // (upper layer) and pFrame1 (lower layer) are shortcuts to its frames, not separate objects.
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;

    // Left: the description, then the picture, the conditions and the two tables.
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("Memo2"));
    description->setReadOnly(true);
    description->setMaximumHeight(52);
    description->setPlainText(QStringLiteral("Вертикальные электроды по периметру прямоугольника A x B, соединенные "
                                             "горизонтальным проводником (замкнутый контур), в двухслойной земле."));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* picturePage = new QWidget;
    Image1 = MakeLabel(picturePage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 150);
    (new QVBoxLayout(picturePage))->addWidget(Image1, 1);
    PageControl1->addTab(picturePage, QStringLiteral("Изображение"));
    auto* conditions = new QWidget;
    auto* cl = new QVBoxLayout(conditions);
    // The lines are narrow literals with Cyrillic text, hence fromUtf8 below; reading them as
    // Latin-1 would garble them.
    for (const char* line : {"р1 / р2 = 0,5 .. 10", "Н = 1 .. 5 м", "T = 0,5 .. 0,8 м", "m = (4, 6, 8, 12) шт.",
                             "A = 5 .. 200 м", "B = 5 .. 200 м", "Н/Lв = 0,2 .. 1", "s/Lв = 0,5 .. 2", "А/В = (1, 2)",
                             "Для полосы шириной B:  D = 0,5 B", "Для уголка с шириной полки B:  D = 0,95 B"})
        cl->addWidget(new QLabel(QString::fromUtf8(line), conditions));
    cl->addStretch();
    PageControl1->addTab(conditions, QStringLiteral("Условия"));
    // Builds one table tab and hands the grid and navigator back through the reference parameters,
    // so the members are set here. No table is attached yet; ActivateFields does that. The page
    // has no parent until addTab takes it over.
    const auto tablePage = [this](const QString& tab, const QString& grid, const QString& nav, const QStringList& notes,
                                  DbGrid*& g, DbNavigator*& n) {
        auto* page = new QWidget;
        n = new DbNavigator(page);
        n->setObjectName(nav);
        dlg::setupNavigator(n);
        g = new DbGrid(page);
        g->setObjectName(grid);
        g->verticalHeader()->hide();
        auto* note = new QGroupBox(QStringLiteral(" Примечание "), page);
        auto* nl = new QVBoxLayout(note);
        for (const QString& line : notes) {
            auto* l = new QLabel(line, note);
            l->setWordWrap(true);
            nl->addWidget(l);
        }
        auto* lay = new QVBoxLayout(page);
        lay->addWidget(n);
        lay->addWidget(g, 1);
        lay->addWidget(note);
        PageControl1->addTab(page, tab);
    };
    tablePage(QStringLiteral("рэ/р2"), QStringLiteral("DBGrid1"), QStringLiteral("DBNavigator1"),
              {QStringLiteral("L - длина горизонтального элемента; H - толщина верхнего слоя земли; T - глубина заложения."),
               QStringLiteral("рэ/р2 - отношение эквивалентного удельного сопротивления к сопротивлению нижнего слоя.")},
              DBGrid1, DBNavigator1);
    tablePage(QStringLiteral("КИ"), QStringLiteral("DBGrid2"), QStringLiteral("DBNavigator2"),
              {QStringLiteral("m - количество электродов; А/В - отношение длины контура к его ширине; H/Lв, s/Lв - "
                              "отношения толщины верхнего слоя и расстояния между электродами к их длине."),
               QStringLiteral("КИ - коэффициент использования.")},
              DBGrid2, DBNavigator2);

    // The soils and the constructions.
    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    // The soil object's own tab widget is nested here as a page, and the outer tab widget becomes
    // its parent.
    PageControl3->addTab(soil->PageControl2, QStringLiteral("Параметры земли"));
    auto* sections = new QWidget;
    frmSechG = new TfrmSech(sections, QStringLiteral("frmSechG"));
    frmSechV = new TfrmSech(sections, QStringLiteral("frmSechV"));
    auto* sl = new QVBoxLayout(sections);
    sl->setContentsMargins(2, 2, 2, 2);
    sl->addWidget(f::sectionBox(sections, QStringLiteral("Горизонтальные элементы."), frmSechG));
    sl->addWidget(f::sectionBox(sections, QStringLiteral("Вертикальные электроды."), frmSechV));
    sl->addStretch();
    PageControl3->addTab(sections, QStringLiteral("Конструкции"));

    // The inputs with their range labels, then the derived values.
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    // Lays out one input line: label in column 0, field in 1, spin buttons from 2, range label in
    // 5. That leaves room for three spin buttons; a fourth would land in the range label's column.
    const auto row = [box, grid](const QString& labelName, const QString& label, QWidget* field,
                                 std::initializer_list<TSpinButton*> spins, QLabel* range) {
        // The row number is read once, before anything is added, because rowCount() grows with the
        // first widget. An empty QGridLayout already reports one row, so the first line goes into
        // row 1.
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, labelName, label), r, 0);
        grid->addWidget(field, r, 1);
        int c = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, r, c++);
        if (range) grid->addWidget(range, r, 5);
    };
    // The starting texts of the inputs and of the derived boxes have to agree, since the
    // constructor does not calculate: H = 2,5 and Lв = 5 go with H/Lв = 0,5, and s = 5 with s/Lв =
    // 1. Change them together.
    EditH = MakeInputEdit(box, QStringLiteral("EditH"), QStringLiteral("2,5"));
    btnH1 = MakeRangeSpin(box, QStringLiteral("btnH1"), EditH, 1, kontur2f1::HMin, kontur2f1::HMax);
    btnH01 = MakeRangeSpin(box, QStringLiteral("btnH01"), EditH, 0.1, kontur2f1::HMin, kontur2f1::HMax);
    btnH001 = MakeRangeSpin(box, QStringLiteral("btnH001"), EditH, 0.01, kontur2f1::HMin, kontur2f1::HMax);
    // Starts empty because the bounds of H depend on Lв; UpdateRangeH writes the text. The bounds
    // of T are constant, so its label gets a fixed text.
    lblRangeH = f::rangeLabel(box, QStringLiteral("lblRangeH"), QString(),
                              QStringLiteral("Диапазон допустимых значений толщины (мощности) верхнего слоя земли для "
                                             "текущего значения длины вертикальных электродов"));
    row(QStringLiteral("Label1"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), EditH,
        {btnH1, btnH01, btnH001}, lblRangeH);
    EditT = MakeInputEdit(box, QStringLiteral("EditT"), QStringLiteral("0,5"));
    btnT01 = MakeRangeSpin(box, QStringLiteral("btnT01"), EditT, 0.1, kontur2f1::TMin, kontur2f1::TMax);
    btnT001 = MakeRangeSpin(box, QStringLiteral("btnT001"), EditT, 0.01, kontur2f1::TMin, kontur2f1::TMax);
    lblRangeT = f::rangeLabel(box, QStringLiteral("lblRangeT"), QStringLiteral("(0,5 .. 0,8)"));
    row(QStringLiteral("Label2"), QStringLiteral("T - глубина заложения заземлителя, м:"), EditT, {btnT01, btnT001},
        lblRangeT);
    EditLv = MakeInputEdit(box, QStringLiteral("EditLv"), QStringLiteral("5"));
    // Lв and s get spin buttons without fixed limits, unlike H and T: their permitted range moves
    // with the other fields and is shown by the label and tested by the combined check.
    btnLv1 = MakeSpin(box, QStringLiteral("btnLv1"), EditLv, 1);
    btnLv01 = MakeSpin(box, QStringLiteral("btnLv01"), EditLv, 0.1);
    btnLv001 = MakeSpin(box, QStringLiteral("btnLv001"), EditLv, 0.01);
    lblRangeLv = f::rangeLabel(box, QStringLiteral("lblRangeLv"), QString(),
                               QStringLiteral("Диапазон допустимых значений длины вертикальных электродов для текущих "
                                              "значений толщины (мощности) верхнего слоя земли и расстояния между "
                                              "вертикальными электродами"));
    row(QStringLiteral("Label3"), QStringLiteral("Lв - длина вертикального электрода, м:"), EditLv,
        {btnLv1, btnLv01, btnLv001}, lblRangeLv);
    EditS = MakeInputEdit(box, QStringLiteral("EditS"), QStringLiteral("5"));
    SpinButtonA1 = MakeSpin(box, QStringLiteral("SpinButtonA1"), EditS, 1);
    SpinButtonA01 = MakeSpin(box, QStringLiteral("SpinButtonA01"), EditS, 0.1);
    SpinButtonA001 = MakeSpin(box, QStringLiteral("SpinButtonA001"), EditS, 0.01);
    lblRangeS = f::rangeLabel(box, QStringLiteral("lblRangeS"), QString(),
                              QStringLiteral("Диапазон допустимых значений расстояния между вертикальными электродами для "
                                             "текущих значений длины вертикальных электродов, их количества, а также "
                                             "отношения длины контура к его ширине"));
    row(QStringLiteral("Label4"), QStringLiteral("s - расстояние между электродами, м:"), EditS,
        {SpinButtonA1, SpinButtonA01, SpinButtonA001}, lblRangeS);
    cmbM = new QComboBox(box);
    cmbM->setObjectName(QStringLiteral("cmbM"));
    // The first entry, 4, is selected from the start and matches the single ratio 1 put into
    // cmbA_B and the 5 x 5 m sides shown below.
    cmbM->addItems({QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("12")});
    lblRangeM = f::rangeLabel(box, QStringLiteral("lblRangeM"), QString(),
                              QStringLiteral("Диапазон допустимых значений количества вертикальных электродов для текущего "
                                             "значения расстояния между ними"));
    row(QStringLiteral("Label5"), QStringLiteral("m - количество электродов, шт.:"), cmbM, {}, lblRangeM);
    cmbA_B = new QComboBox(box);
    cmbA_B->setObjectName(QStringLiteral("cmbA_B"));
    cmbA_B->addItem(QStringLiteral("1"));
    lblRangeA_B = f::rangeLabel(box, QStringLiteral("lblRangeA_B"), QStringLiteral("(1)"),
                                QStringLiteral("Допустимые значения отношения длины контура к его ширине для текущего "
                                               "количества вертикальных электродов"));
    row(QStringLiteral("Label7"), QStringLiteral("А/В:"), cmbA_B, {}, lblRangeA_B);
    // Adds a line for a calculated value, with the same columns as row() but no spin buttons, and
    // returns the box so that the member can be set in the same statement.
    const auto derived = [box, grid](const QString& name, const QString& labelName, const QString& label,
                                     const QString& text, QLabel* range) {
        QLineEdit* e = MakeResultEdit(box, name, text, 80);
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, labelName, label), r, 0);
        grid->addWidget(e, r, 1);
        if (range) grid->addWidget(range, r, 5);
        return e;
    };
    lblP1_P2 = f::rangeLabel(box, QStringLiteral("lblP1_P2"), QStringLiteral("(0,5 .. 10)"));
    EditP1_P2 = derived(QStringLiteral("EditP1_P2"), QStringLiteral("Label8"), QStringLiteral("р1 / р2 - отношение р1 к р2:"),
                        QStringLiteral("2,667"), lblP1_P2);
    Label12 = f::rangeLabel(box, QStringLiteral("Label12"), QStringLiteral("(5 .. 200)"));
    EditA = derived(QStringLiteral("EditA"), QStringLiteral("Label9"),
                    QStringLiteral("A - длина горизонтального элемента (длина контура), м:"), QStringLiteral("5"), Label12);
    Label36 = f::rangeLabel(box, QStringLiteral("Label36"), QStringLiteral("(5 .. 200)"));
    EditB = derived(QStringLiteral("EditB"), QStringLiteral("Label11"),
                    QStringLiteral("В - длина горизонтального элемента (ширина контура), м:"), QStringLiteral("5"), Label36);
    Label22 = f::rangeLabel(box, QStringLiteral("Label22"), QStringLiteral("(0,5 .. 2)"));
    EditS_Lv = derived(QStringLiteral("EditS_Lv"), QStringLiteral("Label13"), QStringLiteral("s/Lв:"), QStringLiteral("1"),
                       Label22);
    Label6 = f::rangeLabel(box, QStringLiteral("Label6"), QStringLiteral("(0,2 .. 1)"));
    EditH_Lv = derived(QStringLiteral("EditH_Lv"), QStringLiteral("Label14"), QStringLiteral("Н/Lв:"), QStringLiteral("0,5"),
                       Label6);
    // Column 6 holds no widget; it takes the spare width, which keeps the fields and range labels
    // together on the left.
    grid->setColumnStretch(6, 1);

    const ResistanceResult resistance = MakeResistanceResult(this);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    btnScore->setText(QStringLiteral("Выполнить расчет"));
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(Label10);
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();

    auto* PanelRaschet = new QWidget(this);
    PanelRaschet->setObjectName(QStringLiteral("PanelRaschet"));
    Memo1 = new QPlainTextEdit(PanelRaschet);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll
    Memo1->setMinimumHeight(40);
    auto* order = new QVBoxLayout(PanelRaschet);
    order->setContentsMargins(0, 0, 0, 0);
    order->addWidget(MakeLabel(PanelRaschet, QStringLiteral("Label15"), QStringLiteral("Порядок расчета:")));
    order->addWidget(Memo1, 1);
    LetOrderTakeRoom(Memo1);
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);

    auto* left = new QVBoxLayout;
    left->addWidget(description);
    left->addWidget(PageControl1, 1);
    auto* centre = new QVBoxLayout;
    centre->addWidget(PageControl3);
    centre->addWidget(box);
    centre->addLayout(resultRow);
    centre->addStretch();
    auto* middle = new QHBoxLayout;
    // Spare width is shared 4 to 6 between the picture and tables on the left and the inputs on
    // the right.
    middle->addLayout(left, 4);
    middle->addLayout(centre, 6);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(3);
    main->addWidget(ButtonFrame1);
    // The height the window has beyond what its parts need goes to the calculation order.
    main->addLayout(middle);
    main->addWidget(PanelRaschet, 1);
    main->addWidget(frmEU1);
    // On a screen too short for all, the order under the shorter column, beside R.
    addShorterStep(OrderUnderShorterColumn(PanelRaschet, left, centre));

    // The skeleton's declarations.
    soil->declare();
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    addSectionFrame(frmSechV, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Kontur2F1.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(400, QStringLiteral("Сложный заземлитель в двухслойной земле."));
    // Both combo boxes of each section frame are required as well as the plain inputs. cmbA_B is
    // not listed, since setRatioItems selects an entry itself whenever it rebuilds the list.
    for (TfrmSech* s : {frmSechG, frmSechV})
        for (QWidget* w : {static_cast<QWidget*>(s->cmbSech), static_cast<QWidget*>(s->cmbDiam)}) addRequiredField(w);
    for (QWidget* w : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditT), static_cast<QWidget*>(EditLv),
                       static_cast<QWidget*>(EditS), static_cast<QWidget*>(cmbM)})
        addRequiredField(w);

    soil->addChecks();
    // The second half of each pair is a genitive phrase that completes the three message texts
    // below, for example "размеров вертикального электрода".
    for (auto [s, whose] : {std::pair{frmSechG, QStringLiteral("горизонтального элемента")},
                            std::pair{frmSechV, QStringLiteral("вертикального электрода")}}) {
        addCheck(s->cmbSech, Check::Filled, QStringLiteral("конструкции ") + whose);
        addCheck(s->cmbDiam, Check::Filled, QStringLiteral("размеров ") + whose);
        addCheck(s->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра ") + whose);
    }
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения заземлителя"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditS, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    addCheck(cmbM, Check::PositiveFloat, QStringLiteral("количества вертикальных электродов"));
    soil->addRangeChecks();
    // Tests the combined limits that no single field can show, such as s/Lв or H/Lв. An empty
    // problem text means the inputs pass; otherwise the message appears only if show is set, while
    // the result is false in both cases.
    addDerivedCheck([this](bool show) {
        // Violation is given the р1/р2, A and B boxes, so these are refreshed first; otherwise it
        // could judge sides left over from an earlier s or m.
        UpdateDerivedValues();
        const QString problem =
            kontur2f1::Violation(FieldNumber(EditP1_P2), FieldNumber(EditH), FieldNumber(EditT), FieldNumber(EditA),
                                 FieldNumber(EditB), int(num::parseOr(cmbM->currentText(), 0)), FieldNumber(EditLv),
                                 FieldNumber(EditS));
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });

    // Stored in the order load and paste restore them.
    addStoredSoil(pFrame);
    // The lower layer gets explicit field names, which keeps its values apart from the upper
    // layer's, stored under the default names.
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    addStoredSection(frmSechG, QString(), QStringLiteral("N"), QStringLiteral("Construct"), QStringLiteral("Razmer"));
    addStoredSection(frmSechV, QString(), QStringLiteral("S"), QStringLiteral("Construct1"), QStringLiteral("Razmer1"));
    // Returns a reader that looks at the widget when it is called, not when it is registered.
    // Whatever is not a combo box is cast to QLineEdit unchecked, so pass only these two kinds of
    // widget.
    const auto text = [](QWidget* w) {
        return [w] {
            if (auto* c = qobject_cast<QComboBox*>(w)) return QVariant(c->currentText());
            return QVariant(static_cast<QLineEdit*>(w)->text());
        };
    };
    // Restores a line edit under the programWrite guard, so a half-loaded record does not refresh
    // the derived values after each field. The refresh comes once m is restored below.
    const auto edit = [this](QLineEdit* e) {
        return [this, e](const QString& t) { programWrite([e, t] { e->setText(t); }); };
    };
    addStored(QStringLiteral("D1"), QString(), text(EditH), edit(EditH));
    addStored(QStringLiteral("T"), QString(), text(EditT), edit(EditT));
    addStored(QStringLiteral("L"), QString(), text(EditLv), edit(EditLv));
    addStored(QStringLiteral("A"), QString(), text(EditS), edit(EditS));
    // Restored after the line edits and before the ratio: the update that follows may rebuild the
    // А/В list for this m and go back to its first entry, which would lose a ratio restored
    // earlier.
    addStored(QStringLiteral("Gor"), QString(), text(cmbM), [this](const QString& t) {
        // The stored text is parsed and formatted again so that it matches the list's plain
        // numbers. Text that is no number becomes 0, which is not among the entries.
        programWrite([this, t] { TfrmSech::selectText(cmbM, num::general(num::parseOr(t, 0))); });
        UpdateDerivedValues();
    });
    // Needs no programWrite guard: the box is connected through activated, which Qt emits for a
    // user's choice and not for a selection made by code.
    addStored(QStringLiteral("A_B"), QString(), text(cmbA_B), [this](const QString& t) {
        TfrmSech::selectText(cmbA_B, num::general(num::parseOr(t, 0)));
        UpdateDerivedValues();
    });
    // Captions and field names alternate, and each name must be one stored above. A new stored
    // field therefore needs a caption and name here too if the history is to show it.
    setHistoryList(TwoLayerSoil::historyPairsOwnFields()
                   << QStringList{QStringLiteral("Конструкция горизонтального элемента:"), QStringLiteral("Construct"),
                    QStringLiteral("Размер горизонтального элемента, м:"), QStringLiteral("Razmer"),
                    QStringLiteral("Конструкция вертикального электрода:"), QStringLiteral("Construct1"),
                    QStringLiteral("Размер вертикального электрода, м:"), QStringLiteral("Razmer1"),
                    QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("D1"),
                    QStringLiteral("Глубина заложения заземлителя, м:"), QStringLiteral("T"),
                    QStringLiteral("Длина вертикального электрода, м:"), QStringLiteral("L"),
                    QStringLiteral("Расстояние между вертикальными электродами, м:"), QStringLiteral("A"),
                    QStringLiteral("Количество вертикальных электродов, шт.:"), QStringLiteral("Gor"),
                    QStringLiteral("Отношение длины контура к его ширине:"), QStringLiteral("A_B")});

    // Fitting: the soils, H, Lв and s; T, m, the ratio and the sections are not fitted.
    soil->addFitParams();
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0,1"));
    const QString up = QStringLiteral("начальное значение меньше конечного");
    // kontur2f1::LvParam names the parameter here and again in addFitRangeField, which ties the
    // range to EditLv. Both calls need the same name; s below follows the same pattern.
    addFitParam({kontur2f1::LvParam, "5", "10", "0,1", "double", QString(), QString(), up, 2, QStringLiteral("Lв, м"),
                 QStringLiteral("Lв, м - длина вертикального электрода, м")},
                EditLv);
    addFitRangeField(EditLv, 2, kontur2f1::LvParam);
    addFitParam({kontur2f1::SParam, "5", "10", "0,1", "double", QString(), QString(), up, 2, QStringLiteral("s, м"),
                 QStringLiteral("s, м - расстояние между вертикальными электродами, м")},
                EditS);
    addFitRangeField(EditS, 2, kontur2f1::SParam);

    // Similar calculations, in the order of the menu.
    const QString book1987 = QStringLiteral("Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.");
    const QString book1982 = QStringLiteral("Справочник по технике безопасности. М.: Энергоиздат. 1982.");
    // Each sibling gives a menu object name, a caption, the form's class name and the source book.
    // The class name has the same form as the key passed to app::bindForm at the end.
    addSibling(QStringLiteral("popStandFrm"), QStringLiteral("Стандартное заземляющее устройство..."),
               QStringLiteral("TStandFrm"), book1982);
    addSibling(QStringLiteral("popGreben2F"), QStringLiteral("Сложный заземлитель в виде \"гребенки\" в двухслойной земле..."),
               QStringLiteral("TGreben2F"), book1987);
    addSibling(QStringLiteral("popStandFmD"), QStringLiteral("Стандартное заземляющее устройство в двухслойной земле..."),
               QStringLiteral("TStandFmD"), book1982);
    addSibling(QStringLiteral("popStandNFm"),
               QStringLiteral("Стандартное заземляющее устройство в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TStandNFm"), book1982);
    addSibling(QStringLiteral("popStandNFm1"),
               QStringLiteral("Стандартное заземляющее устройство в многослойной земле 1 (2-слойная модель)..."),
               QStringLiteral("TStandNFm1"), book1982);
    addSibling(QStringLiteral("popStanNapNF"),
               QStringLiteral("Стандартное заземляющее устройство в многослойной земле с наполнителем (2-слойная "
                              "модель)..."),
               QStringLiteral("TStanNapNF"), book1982);

    // Reactions: the derived values first, then the skeleton's automatic step.
    soil->onValueChanged = [this](TFrameP* frame, bool) {
        // Comes before the activation test, so the ratio р1/р2 follows the soils even while the
        // form is being activated.
        UpdateDerivedValues();
        // During activation the section frames are set up by ApplySectionAdvice, so they are not
        // set up a second time from here.
        if (activating()) return;
        // The horizontal conductor is advised from the upper layer alone, so a change in the lower
        // one leaves it as it is. The vertical electrodes may stand in either layer and are
        // advised again for both.
        if (frame == pFrame) InitHorizontalSection();
        InitVerticalSection();
    };
    for (QLineEdit* e : {EditH, EditT, EditLv, EditS}) {
        // Connected before bindInput because Qt calls slots in the order of connection: a slot
        // that bindInput attaches to the same signal then finds the derived boxes already up to
        // date.
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!programWrite_) UpdateDerivedValues();
        });
        bindInput(e);
    }
    // activated is used rather than currentIndexChanged, so an index changed by code, as in a
    // restore or a rebuilt ratio list, does not start a calculation.
    connect(cmbM, &QComboBox::activated, this, [this] {
        UpdateDerivedValues();
        AutoStep();
    });
    connect(cmbA_B, &QComboBox::activated, this, [this] {
        UpdateDerivedValues();
        AutoStep();
    });
    resize(1180, 720);
}

// --- derived values and range labels ----------------------------------------------------------

void TKontur2F1::programWrite(const std::function<void()>& write)
{
    // A counter instead of a flag lets guarded writes nest: the inner one brings it from 2 back to
    // 1, and the outer one stays guarded. write runs before the function returns, so its lambdas
    // may capture locals by reference.
    ++programWrite_;
    write();
    --programWrite_;
}

// Tells whether a field holds a usable number above zero; callers ask before dividing by it. The
// const_cast is there because the check takes a non-const pointer, while this method is const.
bool TKontur2F1::positive(const QLineEdit* e) const
{
    return CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false);
}

// Any text but "2" counts as 1, including the empty text of a list with no selection, so callers
// for whom that matters test currentIndex() as well.
int TKontur2F1::ratio() const { return cmbA_B->currentText() == u"2" ? 2 : 1; }

// Fits the А/В list and its range label to the number of electrodes while keeping the user's
// choice where it is still valid. It may change the selected ratio, so call it before ratio().
void TKontur2F1::setRatioItems(int m)
{
    const QStringList items = kontur2f1::RatioItems(m);
    QStringList shown;
    // QComboBox has no call that returns its texts as a list, so they are gathered one by one for
    // the comparison.
    for (int i = 0; i < cmbA_B->count(); ++i) shown << cmbA_B->itemText(i);
    // A ratio chosen for m = 12 stays; the single ratio of the others is rebuilt only when wrong.
    if (m == 12 ? shown.size() == 1 : shown != items) {
        // Reached when the list belongs to another m. For m = 12, a list of one entry was made for
        // a different number; for the others, a differing list was. Going from 12 to 12 with two
        // entries shown skips this, so a chosen ratio 2 survives an edit of s.
        cmbA_B->clear();
        cmbA_B->addItems(items);
        // The earlier choice may not exist in the new list, so the first entry is taken and the
        // box is not left without a selection.
        cmbA_B->setCurrentIndex(0);
    }
    lblRangeA_B->setText(kontur2f1::RatioRangeLabel(m));
}

// Recalculates what follows from the inputs: р1/р2, the sides A and B, s/Lв and H/Lв, then the
// range labels. A value whose inputs are missing or not positive is left blank instead of keeping
// an old number.
void TKontur2F1::UpdateDerivedValues()
{
    using kontur2f1form::finiteText;
    // The boxes are filled under the guard, so writes made here cannot call this method again
    // through a textChanged handler.
    programWrite([this] {
        // No ratio of a resistivity that is no number.
        const double p1p2 = positive(pFrame->EditRo) && positive(pFrame1->EditRo)
                                ? num::roundVisible(FieldNumber(pFrame->EditRo) / FieldNumber(pFrame1->EditRo), 3)
                                : std::numeric_limits<double>::quiet_NaN();
        // A quiet NaN stands for "no ratio" when either resistivity is not a positive number;
        // isfinite also catches a quotient that overflows. Both cases clear the box.
        if (std::isfinite(p1p2)) EditP1_P2->setText(num::computed(p1p2));
        else EditP1_P2->clear();
        // An empty or unreadable box gives 0, which the m > 0 test below turns into blank sides.
        const int m = int(num::parseOr(cmbM->currentText(), 0));
        double a = 0, b = 0;
        // Sides is first tried with ratio 1 and spacing 1 just to learn whether it accepts this m;
        // the a and b it yields are overwritten below.
        if (m > 0 && positive(EditS) && kontur2f1::Sides(m, 1, 1, a, b)) {
            setRatioItems(m);
            const double s = FieldNumber(EditS);
            // ratio() is read after setRatioItems, as the rebuild may have changed the selection.
            // With evenly spaced electrodes 2(A + B) = m·s, so m = 12 and s = 5 m give 60 m of
            // conductor: 15 x 15 m at ratio 1 or 20 x 10 m at ratio 2.
            kontur2f1::Sides(m, ratio(), s, a, b);
            // The sides equal to s keep its text as typed.
            EditA->setText(m == 4 ? EditS->text() : finiteText(a));
            // For m = 4 both sides equal s, for m = 6 only B does. A spacing typed as "5,0" is
            // therefore repeated as "5,0" there, while a calculated side goes through finiteText.
            EditB->setText(m == 4 || m == 6 ? EditS->text() : finiteText(b));
        } else {
            // Without a usable s or m there is no contour, so both sides are emptied together.
            EditA->clear();
            EditB->clear();
        }
        // Lв is the divisor of both ratios below, so one test covers them. Each ratio then tests
        // its own numerator, so a bad s blanks s/Lв but leaves H/Lв.
        const bool lv = positive(EditLv);
        EditS_Lv->setText(lv && positive(EditS) ? finiteText(num::roundVisible(FieldNumber(EditS) / FieldNumber(EditLv), 5))
                                                : QString());
        EditH_Lv->setText(lv && positive(EditH) ? finiteText(num::roundVisible(FieldNumber(EditH) / FieldNumber(EditLv), 5))
                                                : QString());
    });
    // Runs after the boxes are filled because the ranges of s and m look at the А/В box, which may
    // just have been rebuilt.
    UpdateRanges();
}

// The number goes together with a flag that says whether it may be used, so RangeH can tell a
// missing Lв from a real one.
void TKontur2F1::UpdateRangeH() { lblRangeH->setText(kontur2f1::RangeH(positive(EditLv), FieldNumber(EditLv))); }

// Lв is limited both by s, through s/Lв, and by H, through H/Lв. Either may be missing, so each
// has its own flag.
void TKontur2F1::UpdateRangeLv()
{
    lblRangeLv->setText(kontur2f1::RangeLv(lvRange_, positive(EditS), FieldNumber(EditS), positive(EditH), FieldNumber(EditH)));
}

// The bounds of s need Lв, m and the ratio together, since the sides grow with s. If one of them
// is missing the label is emptied, so that bounds for earlier inputs do not stay on screen.
void TKontur2F1::UpdateRangeS()
{
    const int m = int(num::parseOr(cmbM->currentText(), 0));
    lblRangeS->setText(positive(EditLv) && m > 0 && cmbA_B->currentIndex() >= 0
                           ? kontur2f1::RangeS(FieldNumber(EditLv), m, ratio())
                           : QString());
}

// The bounds of m are worked out from s alone; the А/В box merely has to have a selection.
void TKontur2F1::UpdateRangeM()
{
    lblRangeM->setText(positive(EditS) && cmbA_B->currentIndex() >= 0 ? kontur2f1::RangeM(FieldNumber(EditS)) : QString());
}

// Rewrites the four labels whose bounds depend on other inputs. The helpers read the fields
// directly, so call this after the fields have their new values.
void TKontur2F1::UpdateRanges()
{
    UpdateRangeH();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeM();
}

// Connects the two reference tables to their grids and navigators, then brings the derived boxes
// and range labels in line with the inputs.
void TKontur2F1::ActivateFields()
{
    // A null table leaves its grid and navigator unbound. The tables belong to DataModule1, so one
    // that is already active is used as it is and not opened again. The columns are set after the
    // table.
    const auto bind = [](DbGrid* grid, DbNavigator* nav, DbTable* t, const QList<dlg::Column>& columns) {
        if (!t) return;
        if (!t->isActive()) t->open();
        grid->setTable(t);
        nav->setTable(t);
        dlg::setColumns(grid, columns);
    };
    // Describes one grid column. The suggested values come as one string split at spaces, so a
    // value cannot contain a space; a null pointer means no list. With only set, pickOnly is set
    // on the column, as for m and А/В.
    const auto column = [](const char* field, const QString& title, const char* picks, bool only = false) {
        dlg::Column c(QLatin1String(field), title);
        if (picks) c.pickList = QString::fromLatin1(picks).split(u' ');
        c.pickOnly = only;
        return c;
    };
    // Without the data module the grids stay unbound, but the derived values are still refreshed
    // below.
    if (DataModule1) {
        bind(DBGrid1, DBNavigator1, DataModule1->TableGZ2_1land,
             {column("L", QStringLiteral("L, м"), "5 10 20 30 40 50 60 70 80 90 100 200"),
              column("P1_P2", QStringLiteral("р1/р2"), "0,5 1 2 5 10 20"), column("H", QStringLiteral("H, м"), "1 3 5"),
              column("T", QStringLiteral("T, м"), "0,5 0,8"), column("Pe_P2", QStringLiteral("pe/p2"), nullptr)});
        bind(DBGrid2, DBNavigator2, DataModule1->tblKI_Vesk,
             {column("P1_P2", QStringLiteral("р1/р2"), "0,5 1 3 10"), column("M", QStringLiteral("m, шт."), "4 6 8 12", true),
              column("A_B", QStringLiteral("А/В"), "1 2", true), column("H_Lv", QStringLiteral("H/Lв"), "0,2 0,5 1"),
              column("S_Lv", QStringLiteral("s/Lв"), "0,5 1 2"), column("KI", QStringLiteral("КИ"), nullptr)});
    }
    UpdateDerivedValues();
}

// --- construction advice ------------------------------------------------------------------------

namespace kontur2f1form {

// "по [расчетному ]удельному сопротивлению[ <layer>] грунта" by params.db KorGrunt.
QString adviceText(bool design, const QString& layer)
{
    // The layer name goes in with its own trailing space, so leaving it out does not produce a
    // double space. With design and "нижнего слоя" the text is "по расчетному удельному
    // сопротивлению нижнего слоя грунта".
    return (design ? QStringLiteral("по расчетному удельному сопротивлению ") : QStringLiteral("по удельному сопротивлению "))
           + (layer.isEmpty() ? QString() : layer + u' ') + QStringLiteral("грунта");
}

}  // namespace kontur2f1form

// Sets both section frames to the soil resistivity their advice is based on. During activation
// both follow the upper layer; at other times the vertical electrodes are assigned a layer by
// depth.
void TKontur2F1::ApplySectionAdvice()
{
    if (activating()) {
        // At activation both frames take the upper layer with the general texts.
        const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
        // KorGrunt = 1 takes the design resistivity from EditRo; any other value takes EditRo0.
        // The hint text is made from the same flag, so it names the value actually used.
        QLineEdit* ro = design ? pFrame->EditRo : pFrame->EditRo0;
        const QString hint = kontur2f1form::adviceText(design, QString());
        frmSechG->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), hint, ro);
        frmSechV->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), hint, ro);
        // Returns before the two Init methods, so RememberSection is not called during activation.
        return;
    }
    InitHorizontalSection();
    InitVerticalSection();
}

// Renews the advice for the horizontal conductor from the upper layer.
void TKontur2F1::InitHorizontalSection()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    // Has to precede InitSection, which sets the frame up anew; the section to remember must be
    // taken while it is still there.
    frmSechG->RememberSection();
    frmSechG->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"),
                          kontur2f1form::adviceText(design, QString()), design ? pFrame->EditRo : pFrame->EditRo0);
}

// Renews the advice for the vertical electrodes, choosing the soil layer by where they stand. They
// reach from depth T down to T + Lв, and H is the depth of the boundary between the layers.
void TKontur2F1::InitVerticalSection()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    frmSechV->RememberSection();
    QLineEdit* upper = design ? pFrame->EditRo : pFrame->EditRo0;
    QLineEdit* lower = design ? pFrame1->EditRo : pFrame1->EditRo0;
    // With T = 0,5 and Lв = 5 the electrode spans 0,5 to 5,5 m. H = 0,5 puts it wholly in the
    // lower layer and H = 5,5 wholly in the upper one. H = 2,5 makes it cross, and with 100 Ohm·m
    // above and 40 below the lower layer is taken; equal resistivities keep the upper.
    const double h = FieldNumber(EditH), t = FieldNumber(EditT), lv = FieldNumber(EditLv);
    bool useLower = false;
    if (h <= t) useLower = true;                                           // wholly in the lower layer
    else if (h < lv + t) useLower = FieldNumber(upper) > FieldNumber(lower);  // crossing: the better layer
    // The layer's name and the field passed on below both depend on useLower, so the hint and the
    // number cannot disagree.
    const QString layer = useLower ? QStringLiteral("нижнего слоя") : QStringLiteral("верхнего слоя");
    frmSechV->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"),
                          kontur2f1form::adviceText(design, layer), useLower ? lower : upper);
}

// isVisibleTo(this) asks whether the installation frame would be visible once the form is, so the
// answer is right even before the form itself is on screen.
void TKontur2F1::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TKontur2F1::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// Finds the section frame the user is working in, for the buttons that serve both. The horizontal
// frame is returned when one of its four fields has the focus, and the vertical one in all other
// cases, including no focus at all.
TfrmSech* TKontur2F1::focusedSection() const
{
    for (QWidget* w : {static_cast<QWidget*>(frmSechG->cmbSech), static_cast<QWidget*>(frmSechG->cmbDiam),
                       static_cast<QWidget*>(frmSechG->EditDiam0), static_cast<QWidget*>(frmSechG->EditDiam)})
        if (HasInputFocus(w)) return frmSechG;
    return frmSechV;
}

// Puts back a construction and its size by text, as their positions may differ after the lists are
// refilled. If the construction is gone, the frame keeps what it now shows.
void TKontur2F1::reselect(TfrmSech* frame, const QString& construct, const QString& size)
{
    if (!TfrmSech::selectText(frame->cmbSech, construct)) return;
    // The change handler is called directly after the selection and before the size is looked up,
    // because the size has to be found among those of the restored construction.
    frame->cmbSechChange();
    if (TfrmSech::selectText(frame->cmbDiam, size)) frame->cmbDiamChange();
}

void TKontur2F1::ButtonFrame1btnMaterialClick()
{
    // Determined before the dialog opens, because the dialog takes the focus that this choice
    // depends on.
    TfrmSech* frame = focusedSection();
    // The texts are copied now, since the setup after the dialog may replace both lists. They are
    // what reselect searches for.
    const QString construct = frame->cmbSech->currentText(), size = frame->cmbDiam->currentText();
    if (kithooks::materialsDialog) kithooks::materialsDialog(construct, size);
    // Only the frame that was in use is set up again, so the new materials reach its lists; the
    // other one keeps its selection.
    if (frame == frmSechG) InitHorizontalSection();
    else InitVerticalSection();
    reselect(frame, construct, size);
    UpdateButtons();
}

// Same course as the materials button: note the frame and its selection, run the dialog, refill,
// then put the selection back.
void TKontur2F1::ButtonFrame1btnKorGruntClick()
{
    TfrmSech* frame = focusedSection();
    const QString construct = frame->cmbSech->currentText(), size = frame->cmbDiam->currentText();
    // Called before the dialog is opened, while the frame still shows the section it was asked
    // about.
    frame->LocateKorGrunt();
    if (kithooks::corrosivityDialog) kithooks::corrosivityDialog();
    // In list mode 0 the constructions are not refilled, so reselect then works on the existing
    // list.
    if (frame->GetListMode() != 0) frame->FillConstructions();
    reselect(frame, construct, size);
    UpdateButtons();
}

QString TKontur2F1::closeVetoName() const
{
    return QStringLiteral("Сложный заземлитель в виде \"контура\" в двухслойной земле");
}

QString TKontur2F1::ReportHeading() const
{
    return QStringLiteral("Сложный заземлитель в виде \"контура\" в двухслойной земле.");
}

// --- calculation ----------------------------------------------------------------------------------

kontur2f1::Input TKontur2F1::inputs() const
{
    kontur2f1::Input in;
    // The resistivity and its coefficient are passed separately for each layer, from EditRo0 and
    // EditPKV, not as the value in EditRo. The calculation thus has both factors at hand.
    in.ro01 = FieldNumber(pFrame->EditRo0);
    in.k1 = FieldNumber(pFrame->EditPKV);
    in.ro02 = FieldNumber(pFrame1->EditRo0);
    in.k2 = FieldNumber(pFrame1->EditPKV);
    // The diameter comes as text from the section frame; text that is no number becomes 0 and is
    // left for Calculate to judge.
    in.dg = num::parseOr(frmSechG->designDiameterText(), 0);
    in.dv = num::parseOr(frmSechV->designDiameterText(), 0);
    in.h = FieldNumber(EditH);
    in.t = FieldNumber(EditT);
    in.lv = FieldNumber(EditLv);
    in.s = FieldNumber(EditS);
    in.m = int(num::parseOr(cmbM->currentText(), 0));
    in.ratio = ratio();
    return in;
}

// Runs the calculation and shows it. On a refusal it reports the problem and returns false without
// touching the result box or the calculation order.
bool TKontur2F1::Compute()
{
    const kontur2f1::Result r = kontur2f1::Calculate(inputs());
    if (!r.ok) {
        // When r.zero is set, problem is not shown as it stands but is passed to ZeroRefusal,
        // which supplies the message.
        msg::error(r.zero ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    EditVS1->setText(num::general(r.r));
    // Replaces the rounded р1/р2 in the box with the ratio the calculation used. The write is
    // guarded, like the other writes to derived boxes.
    programWrite([this, &r] { EditP1_P2->setText(num::general(r.p1p2)); });
    // Written after the result box, so the order is produced once the calculation has succeeded
    // and its result is on the form.
    WriteCalculationOrder();
    return true;
}

// The calculation order describes one particular result, so it is emptied along with it.
void TKontur2F1::ClearResultExtra() { Memo1->clear(); }

bool TKontur2F1::ButtonFrame1btnMemoClick()
{
    // The order is written anew before it is shown, so the lines belong to the present inputs even
    // if Memo1 was empty.
    WriteCalculationOrder();
    ShowMemoLines(Memo1);
    return true;
}

// --- bill of materials and registration -------------------------------------------------------------

void TKontur2F1::ButtonFrame1btnSpecifikationClick()
{
    // The electrode count comes from m, and the conductor length is the perimeter of the contour.
    // With m = 4 and s = 5 the sides are 5 x 5 m, which gives 2·5 + 2·5 = 20 m of conductor and
    // four electrodes of length Lв.
    const int m = int(num::parseOr(cmbM->currentText(), 0));
    const double length = 2 * FieldNumber(EditA) + 2 * FieldNumber(EditB);
    frmSechV->ShowSpecification(windowTitle(), frmSechV, FieldNumber(EditLv), m, frmSechG, length, 1);
}

namespace complex {

// Makes the form and its formula pictures available by name. It has to run before anything looks
// up "TKontur2F1".
void registerKontur2F1()
{
    // The cast makes the lambda return QWidget*. The form is created without a parent, so whoever
    // asks for it takes over its lifetime.
    app::bindForm(QStringLiteral("TKontur2F1"), [] { return static_cast<QWidget*>(new TKontur2F1); });
    // The text is the lookup name and must match what the caller asks for, so renaming a method
    // does not change the key by itself. Each is registered with the class name in front, for
    // example "TKontur2F1.DrawFormulaR".
    const std::pair<const char*, void (*)(draw::Bitmap&)> drawers[] = {
        {"DrawFormulaPe_v", &TKontur2F1::DrawFormulaPe_v}, {"DrawFormulaRV", &TKontur2F1::DrawFormulaRV},
        {"DrawFormulaGV", &TKontur2F1::DrawFormulaGV},     {"DrawFormulaRG", &TKontur2F1::DrawFormulaRG},
        {"DrawFormulaGG", &TKontur2F1::DrawFormulaGG},     {"DrawFormulaR", &TKontur2F1::DrawFormulaR}};
    // fn is copied into the lambda with its own initializer because C++17 does not allow a
    // structured binding to be captured directly. The copy also outlives the local table. The
    // drawers have no use for the int argument, so it is dropped.
    for (const auto& [name, fn] : drawers)
        app::bindDrawer(QStringLiteral("TKontur2F1.") + QLatin1String(name), [fn = fn](draw::Bitmap& bm, int) { fn(bm); });
}

}  // namespace complex
