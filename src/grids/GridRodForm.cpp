/*
 * Builds the input form for a horizontal grid with vertical electrodes and keeps its derived
 * values in step with the fields. The constructor lays out the widgets through buildPages and
 * buildInputs, and declareSkeleton registers the checks, the saved values and the fitting. A
 * user's edit of the grid passes userEditing, then afterGridEdit links the sizes, refreshes
 * geometry and ranges, and calls AutoStep. The counter programWrite_ marks the form's own writes,
 * so that they do not set off this chain. Compute reads the derived fields back, so
 * UpdateGridGeometry has to run before it.
 */
#include "GridRodForm.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FocusRules.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumShown.h"
#include "NumText.h"
#include "NumberSpin.h"
#include "RadioGroup.h"
#include "RangeHint.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "pFrame.h"
#include "ScreenFit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

// A label that toggles its check box when clicked (lblFormula under chkFormula).
class GridRodClickLabel : public QLabel {
public:
    // The callback is taken by value and moved into the label. It may be empty, since the release
    // handler tests it before calling.
    GridRodClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Only the left button toggles; the base class still handles the release of any button.
        if (e->button() == Qt::LeftButton && onClick_) onClick_();
        QLabel::mouseReleaseEvent(e);
    }

private:
    std::function<void()> onClick_;
};

const QColor gridRodMoneyGreen(0xC0, 0xDC, 0xC0);

// Shows whether a count is the user's to type: green when it is, the button colour when the form
// supplies it. Only the Base role changes, so text and frame keep their colours.
void gridRodSpinColour(QSpinBox* spin, bool typed)
{
    QPalette pal = spin->palette();
    pal.setColor(QPalette::Base, typed ? gridRodMoneyGreen : spin->palette().color(QPalette::Button));
    spin->setPalette(pal);
}

// The conditions of the method: the complex device allows e up to 8 on the surface.
QStringList gridRodConditions(bool surfaceLimit8)
{
    // These lines are for reading only. The limits themselves are applied by
    // gridrod::conditionMessage, which declareSkeleton calls with the same surfaceLimit8 flag, so
    // text and check must be changed together.
    QStringList lines{QStringLiteral("Lг >> Dг "),
                      QStringLiteral("Lв >> Dв"),
                      QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                      QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                      QStringLiteral("Длина сетки: А = а * Nг"),
                      QStringLiteral("Ширина сетки: B = b * Nв"),
                      QStringLiteral("Площадь сетки: S = A * B"),
                      QStringLiteral("e = А / B")};
    // The flag adds one line, making 12 conditions instead of 11, so the two labels that follow
    // are numbered one higher on that device.
    if (surfaceLimit8) lines << QStringLiteral("e = 1 .. 8 (при Т = 0 м)") << QStringLiteral("e = 1 .. 4 (при Т > 0 м)");
    else lines << QStringLiteral("e = 1 .. 4");
    lines << QStringLiteral("Ктs = T / Корень(S)") << QStringLiteral("Ктs = 0 .. 0,167");
    return lines;
}

// Starts with no text, as the ranges are filled in later. The minimum width holds its place in the
// row while it is empty.
QLabel* gridRodRangeLabel(QWidget* parent, const QString& name, const QString& hint)
{
    QLabel* l = MakeLabel(parent, name, QString());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(pal);
    l->setToolTip(hint);
    l->setMinimumWidth(110);
    return l;
}

}  // namespace

// The order of construction matters. The frames and pages are created first, then the inputs, then
// the derived rows that borrow range labels, and the layout comes last because it places widgets
// made by both build methods.
TGridRodForm::TGridRodForm(const Texts& texts, QWidget* parent) : TCalcForm(parent), texts_(texts)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("200"));

    pFrame = new TFrameP(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    frmSechG = new TfrmSech(PageControl1, QStringLiteral("frmSechG"));
    frmSechV = new TfrmSech(PageControl1, QStringLiteral("frmSechV"));
    PageControl1->addTab(frmSechG, QStringLiteral("Горизонтальная сетка"));
    PageControl1->addTab(frmSechV, QStringLiteral("Вертикальные электроды"));
    frmEU1 = new TfrmEU(this);
    // Creates Memo2 and PageControl2, which the left and right columns add further down.
    buildPages();

    auto* inputsBox = new QWidget(this);
    inputsBox->setObjectName(QStringLiteral("PanelInputs"));
    // Creates lblRangeLv and lblRangeNe among others. Both must exist before the loop below marks
    // them as advisory.
    buildInputs(inputsBox);

    // Derived values and the form's results.
    auto* results = new QWidget(this);
    resultGrid_ = new QGridLayout(results);
    resultGrid_->setContentsMargins(2, 2, 2, 2);
    // Adds one derived value and puts its range label beside it. The label goes to rowCount() - 1,
    // which is the row just added, so nothing else may be added to the grid between the two steps.
    const auto derived = [&](const QString& labelName, const QString& caption, QLineEdit*& edit, const QString& name,
                             const QString& hint, QLabel* range) {
        addResultRow(labelName, caption, edit, name, hint);
        // The ratios e and Ктs pass a null label and leave this column empty.
        if (range) resultGrid_->addWidget(range, resultGrid_->rowCount() - 1, 2);
    };
    lblRangeAA = gridRodRangeLabel(results, QStringLiteral("lblRangeAA"),
                                   QStringLiteral("Ориентировочный диапазон допустимых значений длины сетки"));
    lblRangeBB = gridRodRangeLabel(results, QStringLiteral("lblRangeBB"),
                                   QStringLiteral("Ориентировочный диапазон допустимых значений ширины сетки"));
    lblRangeS = gridRodRangeLabel(results, QStringLiteral("lblRangeS"),
                                  QStringLiteral("Ориентировочный диапазон допустимых значений площади сетки"));
    lblRangeLg = gridRodRangeLabel(
        results, QStringLiteral("lblRangeLg"),
        QStringLiteral("Ориентировочный диапазон допустимых значений длины горизонтальных проводников сетки"));
    // The electrodes' conditions (Lг >= Lв*Nэ, the count by the formula) are the user's to
    // switch on and no check of the method: their hints advise.
    for (QLabel* range : {lblRangeLv, lblRangeLg, lblRangeNe}) MarkAdvisoryRange(range);
    derived(QStringLiteral("lblA"), QStringLiteral("A, м:"), EditA, QStringLiteral("EditA"),
            QStringLiteral("Длина горизонтальной сетки, м"), lblRangeAA);
    derived(QStringLiteral("lblB"), QStringLiteral("B, м:"), EditB, QStringLiteral("EditB"),
            QStringLiteral("Ширина горизонтальной сетки, м"), lblRangeBB);
    derived(QStringLiteral("lblS"), QStringLiteral("S, м2:"), EditS, QStringLiteral("EditS"),
            QStringLiteral("Площадь горизонтальной сетки, м2"), lblRangeS);
    derived(QStringLiteral("lblL"), QStringLiteral("Lг, м:"), EditL, QStringLiteral("EditL"),
            QStringLiteral("Длина проводников горизонтальной сетки, м"), lblRangeLg);
    derived(QStringLiteral("lblE"), QStringLiteral("е:"), EditE, QStringLiteral("EditE"),
            QStringLiteral("Отношение большего размера горизонтальной сетки к ее меньшему размеру"), nullptr);
    derived(QStringLiteral("lblKts"), QStringLiteral("Ктs:"), EditKts, QStringLiteral("EditKts"),
            QStringLiteral("Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади"), nullptr);
    // Column 3 holds no widget. It takes the spare width, so captions, values and ranges stay
    // close together.
    resultGrid_->setColumnStretch(3, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidget(results);
    // Lets the results widget follow the width of the view instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(150);
    MakeReadingArea(scroll);  // the rows below the view read with the keys too
    GrowIntoRoom(scroll);

    auto* lblR = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = lblR->font();
    bold.setBold(true);
    lblR->setFont(bold);
    EditVS1 = MakeResultEdit(this, QStringLiteral("EditVS1"), QStringLiteral("0.00"));
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(this);
    btnUpr_dop = new QPushButton(QStringLiteral("Проверка Uпр.доп..."), this);
    btnUpr_dop->setObjectName(QStringLiteral("btnUpr_dop"));
    btnModel = new QPushButton(QStringLiteral("Модель..."), this);
    btnModel->setObjectName(QStringLiteral("btnModel"));
    btnModel->setToolTip(QStringLiteral("Создание и загрузка модели ЗУ"));
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(lblR);
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btnUpr_dop);
    buttonRow->addWidget(btnModel);
    buttonRow->addStretch();

    auto* orderPanel = new QWidget(this);
    orderPanel->setObjectName(QStringLiteral("PanelRaschet"));
    Memo1 = new QPlainTextEdit(orderPanel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll
    auto* orderLayout = new QVBoxLayout(orderPanel);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    orderLayout->addWidget(MakeLabel(orderPanel, QStringLiteral("Label21"), QStringLiteral("Порядок расчета:")));
    orderLayout->addWidget(Memo1, 1);
    LetOrderTakeRoom(Memo1);

    // The reference text under the inputs, taking the height the column has beyond them: no band
    // left empty there while the results and the order beside are the taller.
    auto* left = new QVBoxLayout;
    left->addWidget(pFrame);
    left->addWidget(PageControl1);
    left->addWidget(inputsBox);
    left->addWidget(MakeLabel(this, QStringLiteral("Label20"), QStringLiteral("Справка.")));
    left->addWidget(Memo2, 1);
    auto* centre = new QVBoxLayout;
    centre->addWidget(scroll, 2);
    centre->addLayout(resultRow);
    centre->addLayout(buttonRow);
    centre->addWidget(orderPanel, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl2, 1);
    auto* middle = new QHBoxLayout;
    // The stretch factors 4, 3 and 3 share the width between inputs, results and pictures at
    // roughly 40, 30 and 30 percent, as far as minimum sizes allow.
    middle->addLayout(left, 4);
    middle->addLayout(centre, 3);
    middle->addLayout(right, 3);
    LayOutFormFrame(this, ButtonFrame1, middle, {frmEU1});

    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    connect(btnUpr_dop, &QPushButton::clicked, this, [this] { btnUpr_dopClick(); });
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);
}

// Covers the three spin boxes, whose signals would otherwise reach SpinKolGorChange,
// SpinKolVertChange and EditLvChange.
TGridRodForm::~TGridRodForm()
{
    // Hiding the children on destruction makes a spin edit holding an empty or out-of-range
    // text correct it, and its change handlers must not run on a half-destroyed form.
    for (TGridRodSpin* spin : {SpinKolGor, SpinKolVert, SpinNv}) spin->blockSignals(true);
}

// Hands the new edit back through the reference, which is how the members EditA to EditKts get
// their values. The grid must already sit on a widget, because that widget becomes the parent of
// the row.
void TGridRodForm::addResultRow(const QString& labelName, const QString& caption, QLineEdit*& edit,
                                const QString& name, const QString& hint)
{
    QWidget* owner = resultGrid_->parentWidget();
    // Read before anything is added, so it names the next free row. An empty QGridLayout already
    // reports one row, so the first value lands in row 1 and row 0 stays empty.
    const int row = resultGrid_->rowCount();
    QLabel* l = MakeLabel(owner, labelName, caption);
    l->setToolTip(hint);
    resultGrid_->addWidget(l, row, 0);
    edit = MakeResultEdit(owner, name, QString());
    edit->setToolTip(hint);
    resultGrid_->addWidget(edit, row, 1);
}

// Makes the reference text and the two tabs but places neither Memo2 nor PageControl2; the
// constructor does that. It reads texts_, which is set before the constructor body starts.
void TGridRodForm::buildPages()
{
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Сложный заземлитель из горизонтальной\nсетки и вертикальных электродов, \n"
                                       "расположенных в пределах ее площади."));

    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setUsesScrollButtons(true);
    auto* picturePage = new QWidget(PageControl2);
    picturePage->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = MakeLabel(picturePage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 150);
    // The order of these items is part of the data: the index is what placement() returns, what
    // the gridrod functions receive and what is saved as "Schema". Moving an item would change the
    // meaning of saved calculations.
    rdgAutoScoreNe = new TRadioGroup(picturePage, QStringLiteral("rdgAutoScoreNe"),
                                     QStringLiteral(" Установка вертикальных электродов "),
                                     {QStringLiteral("в узлах по площади сетки"), QStringLiteral("в узлах по периметру сетки"),
                                      QStringLiteral("произвольно по периметру сетки")});
    auto* pictureLayout = new QVBoxLayout(picturePage);
    pictureLayout->addWidget(Image1, 1);
    pictureLayout->addWidget(rdgAutoScoreNe);
    PageControl2->addTab(picturePage, QStringLiteral("Изображение"));

    auto* conditionsPage = new QWidget(PageControl2);
    conditionsPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* group = new QGroupBox(QStringLiteral(" Условия применения формул "), conditionsPage);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* lines = new QVBoxLayout(group);
    const QStringList conditions = gridRodConditions(texts_.surfaceLimit8);
    for (int i = 0; i < conditions.size(); ++i)
        lines->addWidget(MakeLabel(group, QStringLiteral("lblCondition%1").arg(i + 1), conditions[i]));
    chkLg = new QCheckBox(QStringLiteral("Включить условие: Lг >= Lв*Nэ"), group);
    chkLg->setObjectName(QStringLiteral("chkLg"));
    // setChecked does not emit clicked, so the handler connected below does not run for this
    // starting state. ActivateFields calls chkLgClick itself.
    chkLg->setChecked(true);
    chkLg->setToolTip(QStringLiteral("Включить условие: длина горизонтальных проводников сетки должна быть больше либо "
                                     "равна произведению длины вертикальных электродов на их количество"));
    chkFormula = new QCheckBox(QStringLiteral("Включить ограничение количества"), group);
    chkFormula->setObjectName(QStringLiteral("chkFormula"));
    chkFormula->setChecked(true);
    const QString formulaHint = QStringLiteral("Включить ограничение количества вертикальных электродов по формуле "
                                               "расчета общего сопротивления заземляющего устройства");
    chkFormula->setToolTip(formulaHint);
    // Carries on the caption of the check box above as a second line, and a click on it goes to
    // lblFormulaClick. The indent below lines its text up with that caption.
    lblFormula = new GridRodClickLabel(QStringLiteral("электродов по формуле расчета"), group, [this] { lblFormulaClick(); });
    lblFormula->setObjectName(QStringLiteral("lblFormula"));
    lblFormula->setToolTip(formulaHint);
    lblFormula->setIndent(20);
    lines->addWidget(chkLg);
    lines->addWidget(chkFormula);
    lines->addWidget(lblFormula);
    lines->addStretch();
    auto* conditionsLayout = new QVBoxLayout(conditionsPage);
    conditionsLayout->addWidget(group);
    PageControl2->addTab(conditionsPage, QStringLiteral("Условия"));

    connect(chkLg, &QCheckBox::clicked, this, [this] { chkLgClick(); });
    connect(chkFormula, &QCheckBox::clicked, this, [this] { chkFormulaClick(); });
    connect(rdgAutoScoreNe, &TRadioGroup::clicked, this, [this] { rdgAutoScoreNeClick(); });
}

// Fills a six-column grid: caption, field, three step buttons and range label. The change handlers
// are connected last, after every field has its starting value.
void TGridRodForm::buildInputs(QWidget* box)
{
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(2);
    int row = 0;
    // The references give the members their widgets. The letter builds the object names, so "Lv"
    // produces btnLv1, btnLv01 and btnLv001 for steps of 1, 0,1 and 0,01.
    const auto addEdit = [&](const QString& labelName, const QString& caption, QLineEdit*& edit, const QString& name,
                             const QString& text, const QString& letter, TSpinButton*& s1, TSpinButton*& s01,
                             TSpinButton*& s001, QLabel*& range, const QString& rangeName, const QString& hint) {
        grid->addWidget(MakeLabel(box, labelName, caption), row, 0);
        edit = MakeInputEdit(box, name, text);
        BindFloatExitCheck(edit);
        grid->addWidget(edit, row, 1);
        s1 = MakeSpin(box, QStringLiteral("btn") + letter + u'1', edit, 1);
        s01 = MakeSpin(box, QStringLiteral("btn") + letter + QStringLiteral("01"), edit, 0.1);
        s001 = MakeSpin(box, QStringLiteral("btn") + letter + QStringLiteral("001"), edit, 0.01);
        s1->setToolTip(QStringLiteral("Изменение значения параметра на 1"));
        s01->setToolTip(QStringLiteral("Изменение значения параметра на 0,1"));
        s001->setToolTip(QStringLiteral("Изменение значения параметра на 0,01"));
        grid->addWidget(s1, row, 2);
        grid->addWidget(s01, row, 3);
        grid->addWidget(s001, row, 4);
        range = gridRodRangeLabel(box, rangeName, hint);
        grid->addWidget(range, row, 5);
        // Moves on only when the whole row is filled; addSpin shares this counter, so the calls
        // below set the order of the rows on screen.
        ++row;
    };
    // Counts need no separate step buttons, as a spin box has its own arrows.
    const auto addSpin = [&](const QString& labelName, const QString& caption, TGridRodSpin*& spin, const QString& name,
                             int max, int value, QLabel*& range, const QString& rangeName, const QString& hint) {
        grid->addWidget(MakeLabel(box, labelName, caption), row, 0);
        spin = new TGridRodSpin(box);
        spin->setObjectName(name);
        // The range has to come before the value. A new QSpinBox stops at 99, so a starting value
        // of 100 set first would be cut to 99.
        spin->setRange(1, max);
        spin->setValue(value);
        spin->setMaximumWidth(80);
        gridRodSpinColour(spin, true);
        InstallIntegerKeyFilter(spin);
        grid->addWidget(spin, row, 1);
        range = gridRodRangeLabel(box, rangeName, hint);
        // Spans columns 2 to 5, the place that the three buttons and the range label take in the
        // rows made by addEdit.
        grid->addWidget(range, row, 2, 1, 4);
        ++row;
    };
    addEdit(QStringLiteral("lblDlina"), QStringLiteral("a - длина ячейки, м:"), EditDlina, QStringLiteral("EditDlina"),
            QStringLiteral("3"), QStringLiteral("A"), btnA1, btnA01, btnA001, lblRangeA, QStringLiteral("lblRangeA"),
            QStringLiteral("Ориентировочный диапазон допустимых значений длины ячейки сетки"));
    addEdit(QStringLiteral("lblShir"), QStringLiteral("b - ширина ячейки, м:"), EditShir, QStringLiteral("EditShir"),
            QStringLiteral("2"), QStringLiteral("B"), btnB1, btnB01, btnB001, lblRangeB, QStringLiteral("lblRangeB"),
            QStringLiteral("Ориентировочный диапазон допустимых значений ширины ячейки сетки"));
    addSpin(QStringLiteral("lblKolGor"), QStringLiteral("Nг - ячеек по горизонтали, шт.:"), SpinKolGor,
            QStringLiteral("SpinKolGor"), 100, texts_.ng, lblRangeNg, QStringLiteral("lblRangeNg"),
            QStringLiteral("Ориентировочный диапазон допустимых значений количества ячеек сетки по горизонтали"));
    addSpin(QStringLiteral("lblKolVert"), QStringLiteral("Nв - ячеек по вертикали, шт.:"), SpinKolVert,
            QStringLiteral("SpinKolVert"), 100, texts_.nv, lblRangeNv, QStringLiteral("lblRangeNv"),
            QStringLiteral("Ориентировочный диапазон допустимых значений количества ячеек сетки по вертикали"));
    addEdit(QStringLiteral("lblT"), QStringLiteral("Т - глубина заложения, м:"), EditT, QStringLiteral("EditT"),
            QStringLiteral("0,7"), QStringLiteral("T"), btnT1, btnT01, btnT001, lblRangeT, QStringLiteral("lblRangeT"),
            QStringLiteral("Ориентировочный диапазон допустимых значений глубины заложения сетки"));
    addEdit(QStringLiteral("lblLv"), QStringLiteral("Lв - длина электрода, м:"), EditLv, QStringLiteral("EditLv"),
            QStringLiteral("3"), QStringLiteral("Lv"), btnLv1, btnLv01, btnLv001, lblRangeLv, QStringLiteral("lblRangeLv"),
            QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального электрода"));
    // The 8 is only a starting value. When the electrodes stand in the nodes, UpdateGridGeometry
    // replaces it with their number.
    addSpin(QStringLiteral("lblNv"), QStringLiteral("Nэ - количество электродов, шт.:"), SpinNv, QStringLiteral("SpinNv"),
            gridrod::MaxElectrodes, 8, lblRangeNe, QStringLiteral("lblRangeNe"),
            QStringLiteral("Ориентировочный диапазон допустимых значений количества вертикальных электродов"));
    grid->setColumnStretch(6, 1);
    SetSpinRangeName(SpinKolGor, QStringLiteral("количества ячеек по горизонтали"));
    SetSpinRangeName(SpinKolVert, QStringLiteral("количества ячеек по вертикали"));
    SetSpinRangeName(SpinNv, QStringLiteral("количества вертикальных электродов"));

    // The complex device's depth may reach 0 by its buttons: a down step equal to T gives 0.
    if (texts_.surfaceLimit8)
        for (auto [b, stepValue] : {std::pair{btnT1, 1.0}, std::pair{btnT01, 0.1}, std::pair{btnT001, 0.01}}) {
            // Drops the handlers already attached to the down signal; otherwise both the old and
            // the new one would run on a single click. The up direction is untouched.
            disconnect(b, &TSpinButton::downClick, nullptr, nullptr);
            connect(b, &TSpinButton::downClick, this, [this, stepValue](TSpinButton* s) {
                double t = 0;
                // The replacement applies only when T equals the button's own step. With T at 0,1
                // the 0,1 button writes 0, while with T at 0,7 the same button goes on to
                // SpinDownPositive.
                if (num::tryParse(EditT->text(), t) && t == stepValue) EditT->setText(QStringLiteral("0"));
                else SpinDownPositive(s, stepValue);
            });
        }

    // Connected after the starting values are set, so filling the fields above did not call
    // handlers that touch widgets not yet created.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(EditShir, &QLineEdit::textChanged, this, [this] { EditShirChange(); });
    connect(SpinKolGor, &QSpinBox::textChanged, this, [this] { SpinKolGorChange(); });
    connect(SpinKolVert, &QSpinBox::textChanged, this, [this] { SpinKolVertChange(); });
    connect(EditT, &QLineEdit::textChanged, this, [this] { EditTChange(); });
    connect(EditLv, &QLineEdit::textChanged, this, [this] { EditLvChange(); });
    // The electrode count shares the handler of the electrode length, because neither of them
    // changes the grid's sizes.
    connect(SpinNv, &QSpinBox::textChanged, this, [this] { EditLvChange(); });
    BindExitHandler(SpinKolGor, [this] { SpinKolGorExit(); });
    BindExitHandler(SpinKolVert, [this] { SpinKolVertExit(); });
    BindExitHandler(SpinNv, [this] { SpinNvExit(); });
}

// Registers what the base form needs to know about this one. The order counts twice: checks are
// meant to run in the order they are added, and stored values are restored in theirs.
void TGridRodForm::declareSkeleton()
{
    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), pFrame);
    addSectionFrame(frmSechV, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), pFrame);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Setka5.bmp"));
    setResult(EditVS1, btnScore);
    addResultButton(btnUpr_dop);
    addResultButton(ButtonFrame1->btnSpecifikation);
    // The electrode count is left out because it is not always typed; it gets its own condition
    // below.
    for (QWidget* f : std::initializer_list<QWidget*>{pFrame->ComboGrunt, pFrame->EditRo0, pFrame->EditPKV, EditDlina,
                                                      EditShir, SpinKolGor, SpinKolVert})
        addRequiredField(f);
    // Nэ the user types; the one the nodes give is empty only while a count of cells is refused,
    // which the calculation then names.
    addRequiredCondition([this] { return placement() != gridrod::AlongPerimeter || !SpinNv->text().isEmpty(); });

    // The ordered checks.
    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции заземлителя горизонтальной сетки"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров заземлителя горизонтальной сетки"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра заземлителя горизонтальной сетки"));
    addCheck(frmSechV->cmbSech, Check::Filled, QStringLiteral("конструкции вертикального электрода"));
    addCheck(frmSechV->cmbDiam, Check::Filled, QStringLiteral("размеров вертикального электрода"));
    addCheck(frmSechV->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра вертикального электрода"));
    // A count that is no whole number above 0 or beyond its range refuses without a word: the
    // count's own check names it before the grid's conditions read it.
    const auto countFilled = [](QSpinBox* spin) {
        // The returned function keeps its own copy of the pointer, so it stays usable after this
        // method and countFilled are gone.
        return [spin](const FormValues& v) { return refuseUnless(v(spin) > 0 && !CountRefusal(v, spin), QString()); };
    };
    addCondition(countFilled(SpinKolGor));
    addCondition(countFilled(SpinKolVert));
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины ячейки"));
    addCheck(EditShir, Check::PositiveFloat, QStringLiteral("ширины ячейки"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCondition(countFilled(SpinNv));
    // With surfaceLimit8 a depth of 0 is a legal input, the grid lying on the surface, so the
    // check asks only for a number. Elsewhere the depth must be above 0.
    addCheck(EditT, texts_.surfaceLimit8 ? Check::Float : Check::PositiveFloat, QStringLiteral("глубины заложения сетки"));
    addSoilRangeCheck(pFrame);
    // Reads the inputs through v rather than from the widgets, so it judges whatever set of values
    // the caller supplies.
    addCondition([this](const FormValues& v) {
        const QString m = gridrod::conditionMessage(v(EditDlina), v(EditShir), v.count(SpinKolGor), v.count(SpinKolVert),
                                                    v(EditT), texts_.surfaceLimit8);
        // An empty message means the conditions hold; any other text is itself the reason given
        // for the refusal.
        return refuseUnless(m.isEmpty(), m);
    });
    // All the nodes of a large grid are more electrodes than the method may take.
    addCondition([this](const FormValues& v) {
        // Unlike the counts, the placement is not taken from v but read from the radio group at
        // the moment of the check.
        const QString m = gridrod::countMessage(placement(), v.count(SpinKolGor), v.count(SpinKolVert));
        return refuseUnless(m.isEmpty(), m);
    });

    // Saved calculations and the buffer, in the order load and paste restore them.
    setSavedCalculation(texts_.kodTip, texts_.defaultName);
    addStoredSoil(pFrame);
    // The grid's section is stored under D1, Construct and Razmer, the electrodes' under D2,
    // Construct1 and Razmer1. The history list below uses the same names, so a swap here would
    // show each section under the other's caption.
    addStoredSection(frmSechG, QString(), QStringLiteral("D1"), QStringLiteral("Construct"), QStringLiteral("Razmer"));
    addStoredSection(frmSechV, QString(), QStringLiteral("D2"), QStringLiteral("Construct1"), QStringLiteral("Razmer1"));
    addStoredEdit(EditDlina, QStringLiteral("A"), QString());
    addStoredEdit(EditShir, QStringLiteral("B"), QString());
    // Text that is no number restores as 1, the smallest count, and a fraction is rounded to the
    // nearest whole: 3.6 comes back as 4.
    addStored(QStringLiteral("Gor"), QString(), [this] { return QVariant(SpinKolGor->value()); },
              [this](const QString& t) { SetFieldText(SpinKolGor, QString::number(std::lround(num::parseOr(t, 1)))); });
    addStored(QStringLiteral("Vert"), QString(), [this] { return QVariant(SpinKolVert->value()); },
              [this](const QString& t) { SetFieldText(SpinKolVert, QString::number(std::lround(num::parseOr(t, 1)))); });
    addStoredEdit(EditT, QStringLiteral("T"), QString());
    addStoredEdit(EditLv, QStringLiteral("L"), QString());
    // Stands after the cell counts and before N. The click handler can then derive the node count
    // from the restored cells, and the entry for N can already tell whether the count is the
    // user's. Unreadable text selects item 0.
    addStored(QStringLiteral("Schema"), QString(), [this] { return QVariant(placement()); },
              [this](const QString& t) {
                  rdgAutoScoreNe->setItemIndex(int(std::lround(num::parseOr(t, 0))));
                  rdgAutoScoreNeClick();
              });
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(SpinNv->text()); },
              [this](const QString& t) {
                  // With electrodes in the nodes the saved count is ignored, and the one derived
                  // from the cells stands.
                  if (placement() == gridrod::AlongPerimeter) SetFieldText(SpinNv, t);
              });
    // Pairs of caption and stored name. The names of the fields registered above must match their
    // entries exactly.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"),
                    QStringLiteral("Удельное сопротивление грунта, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Конструкция заземлителя горизонтальной сетки:"), QStringLiteral("Construct"),
                    QStringLiteral("Размеры заземлителя горизонтальной сетки, м:"), QStringLiteral("Razmer"),
                    QStringLiteral("Конструкция вертикального электрода:"), QStringLiteral("Construct1"),
                    QStringLiteral("Размеры вертикального электрода, м:"), QStringLiteral("Razmer1"),
                    QStringLiteral("Длина ячейки, м:"), QStringLiteral("A"), QStringLiteral("Ширина ячейки, м:"),
                    QStringLiteral("B"), QStringLiteral("Количество ячеек по горизонтали, шт.:"), QStringLiteral("Gor"),
                    QStringLiteral("Количество ячеек по вертикали, шт.:"), QStringLiteral("Vert"),
                    QStringLiteral("Глубина заложения сетки, м:"), QStringLiteral("T"),
                    QStringLiteral("Длина вертикального электрода, м:"), QStringLiteral("L"),
                    QStringLiteral("Количество вертикальных электродов, шт.:"), QStringLiteral("N")});

    addSibling(texts_.siblingItem, texts_.sibling, texts_.siblingClass,
               QStringLiteral("Справочник по молниезащите. 2005."));
    // Placed here because the offers need the finished input widgets and frames.
    declareFitting();
    // Brings the count field's colour and enabled state in line with the starting placement, since
    // no click has happened yet.
    rdgAutoScoreNeClick();
}

// With nothing selected the index is negative, and the first placement is assumed.
int TGridRodForm::placement() const { return std::max(0, rdgAutoScoreNe->itemIndex()); }

// Text that is no number gives 0 here.
double TGridRodForm::gridDiameter() const { return num::parseOr(frmSechG->designDiameterText(), 0); }
double TGridRodForm::rodDiameter() const { return num::parseOr(frmSechV->designDiameterText(), 0); }

// The mark is a counter because writes nest. Loading raises it to 1, and restoring a node
// placement calls UpdateGridGeometry, whose own write takes it to 2 and back to 1. A plain flag
// would be down at that point, with fields still to restore.
void TGridRodForm::programWrite(QWidget* field, const QString& text)
{
    ++programWrite_;
    SetFieldText(field, text);
    --programWrite_;
}

// Tells a user's edit from one the form makes. When a link changes a partner field, that field
// does not have the focus, so its handler does not link back and the two cannot chase each other.
bool TGridRodForm::userEditing(QWidget* field, std::initializer_list<TSpinButton*> spins) const
{
    if (programWrite_ > 0 || activating()) return false;
    if (HasInputFocus(field)) return true;
    // Clicking a step button can move the focus from the edit to the button or one of its halves,
    // and that still counts as editing the field.
    for (TSpinButton* s : spins)
        if (s->hasFocus() || s->upButton()->hasFocus() || s->downButton()->hasFocus()) return true;
    return false;
}

// --- derived values ---------------------------------------------------------------------------

void TGridRodForm::UpdateGridGeometry()
{
    // Reads the grid's fields and rewrites the six derived ones, as well as the electrode count
    // when the nodes decide it. It may be called at any time, as incomplete or unusable input ends
    // in empty derived fields rather than an error.
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    // Counts the form takes, within their ranges: none derived from Nг 0 or 101.
    const bool counts = SpinCount(SpinKolGor, ng) && SpinCount(SpinKolVert, nv);
    // The electrodes in the nodes follow the cells alone, and are none while a count is none.
    if (placement() != gridrod::AlongPerimeter) {
        // The counter is raised by hand because the text is emptied directly, not through
        // programWrite. Without it EditLvChange would run and call this method again.
        if (!counts) {
            ++programWrite_;
            SpinNv->edit()->clear();
            --programWrite_;
        } else if (const int n = gridrod::nodeCount(placement(), ng, nv); n > 0) {
            // Capped so that the field stays within its range. The excess is still reported,
            // because countMessage works from the cells and not from this field.
            programWrite(SpinNv, QString::number(std::min(n, gridrod::MaxElectrodes)));
        }
    }
    // The tests stop at the first failure, so b or t may stay 0; they are used below only when ok
    // is true. The depth needs only to be a number here, as its limits belong to the checks.
    const bool ok = counts && num::tryParse(EditDlina->text(), a) && a > 0 && num::tryParse(EditShir->text(), b) && b > 0 &&
                    num::tryParse(EditT->text(), t);
    const gridrod::Geometry g = ok ? gridrod::geometry(a, b, ng, nv, t) : gridrod::Geometry{};
    // Extreme sizes overflow a ratio or the area: nothing is shown that is no number.
    const bool finite = std::isfinite(g.A) && std::isfinite(g.B) && std::isfinite(g.S) && std::isfinite(g.Lg) &&
                        std::isfinite(g.e) && std::isfinite(g.Kts);
    // All six fields are cleared together, so no old value is left standing beside new inputs.
    if (!ok || !finite) {
        for (QLineEdit* e : {EditA, EditB, EditS, EditL, EditE, EditKts}) e->clear();
        return;
    }
    // These texts are more than display: Compute reads S, Lг, e and Ктs back from the fields.
    // FitCompute takes its geometry from shownGeometry as well, so both work from the same
    // numbers.
    const gridrod::ShownGeometry shown = gridrod::shownGeometry(a, b, ng, nv, t);
    EditA->setText(shown.A);
    EditB->setText(shown.B);
    EditS->setText(shown.S);
    EditL->setText(shown.Lg);
    EditE->setText(shown.e);
    EditKts->setText(shown.Kts);
}

// --- change handlers --------------------------------------------------------------------------

void TGridRodForm::afterGridEdit(void (TGridRodForm::*link)())
{
    // Linking comes first because it may change other sizes. Geometry, ranges and the automatic
    // step then work from the final set.
    if (ButtonFrame1->btnLinkParam->isChecked()) (this->*link)();
    UpdateGridGeometry();
    UpdateRangeLabels();
    AutoStep();
}

void TGridRodForm::EditDlinaChange()
{
    // The step buttons are named because the focus may be on them and not in the edit when the
    // value changes.
    if (userEditing(EditDlina, {btnA1, btnA01, btnA001})) afterGridEdit(&TGridRodForm::LinkOnCellLength);
}

void TGridRodForm::EditShirChange()
{
    if (userEditing(EditShir, {btnB1, btnB01, btnB001})) afterGridEdit(&TGridRodForm::LinkOnCellWidth);
}

void TGridRodForm::SpinKolGorChange()
{
    // The list is empty because the cell counts have no separate step buttons, so the focus of the
    // spin box itself decides.
    if (userEditing(SpinKolGor, {})) afterGridEdit(&TGridRodForm::LinkOnHorzCells);
}

void TGridRodForm::SpinKolVertChange()
{
    if (userEditing(SpinKolVert, {})) afterGridEdit(&TGridRodForm::LinkOnVertCells);
}

void TGridRodForm::EditTChange()
{
    if (userEditing(EditT, {btnT1, btnT01, btnT001})) afterGridEdit(&TGridRodForm::LinkOnDepth);
}

void TGridRodForm::EditLvChange()
{
    // Does not ask for the focus, so a change in either field counts unless the form is writing or
    // being activated. There is nothing to link, as no grid size depends on the electrode's
    // length.
    if (programWrite_ > 0 || activating()) return;
    UpdateGridGeometry();
    UpdateRangeLabels();
    AutoStep();
}

// Runs for a click and is also called directly after setItemIndex, by the model button and by
// restoring, so that the count field matches the new placement.
void TGridRodForm::rdgAutoScoreNeClick()
{
    const bool typed = placement() == gridrod::AlongPerimeter;
    SpinNv->setEnabled(typed);
    gridRodSpinColour(SpinNv, typed);
    // Only a node placement needs a new count. On switching to free placement the last number
    // stays as a starting point for typing.
    if (!typed) UpdateGridGeometry();
    // No automatic step while the form is being activated, when its fields may not all be set.
    if (!activating()) AutoStep();
}

void TGridRodForm::SpinKolGorExit() { CheckSpinCount(SpinKolGor, true); }
void TGridRodForm::SpinKolVertExit() { CheckSpinCount(SpinKolVert, true); }
void TGridRodForm::SpinNvExit() { CheckSpinCount(SpinNv, true); }

// --- activation and calculation -------------------------------------------------------------

void TGridRodForm::ActivateFields()
{
    // Applies the check box's starting state, which has raised no click of its own. The ranges
    // follow the geometry because they are to describe the refreshed values.
    chkLgClick();
    UpdateGridGeometry();
    UpdateRangeLabels();
}

// Removes the intermediate results together with the written order of calculation, so that neither
// outlives the resistance it explains.
void TGridRodForm::ClearResultExtra()
{
    ClearGridRodResults();
    Memo1->clear();
}

bool TGridRodForm::Compute()
{
    // The area, conductor length and both ratios are read from the derived fields below, so those
    // must first match the current inputs.
    UpdateGridGeometry();
    int ne = 0;
    num::tryParseInt(SpinNv->text(), ne);
    // The soil, electrode and depth values come from the inputs, the area, length and ratios from
    // the derived fields. The outcome of ComputeGridRod is returned unchanged.
    return ComputeGridRod(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), gridDiameter(), rodDiameter(),
                          FieldNumber(EditS), FieldNumber(EditL), FieldNumber(EditT), FieldNumber(EditLv), ne,
                          FieldNumber(EditE), FieldNumber(EditKts));
}

bool TGridRodForm::ButtonFrame1btnMemoClick()
{
    // Writes the order afresh before showing it, so the window does not depend on what Memo1 held
    // earlier.
    WriteCalculationOrder();
    ShowMemoLines(Memo1);
    return true;
}
