/*
 * Runs the form for the foundation field of a building with metal columns: inputs, distance grid,
 * calculation, order text, saved records, fitting and the Word report. A calculation brings the
 * grid to its normal form, derives Zi, Ki and Kп, then computes the field and shows it; the order
 * text and the report read the shown texts, so they must come after the results. Fitting works on
 * number copies of the fields and on a copy of the rows, and writes the inputs back at its end.
 * The formula drawers share their piece lists with the report.
 */
#include "MKFundUt.h"

#include "BuildFundCalc.h"
#include "CountEdit.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "HistSave.h"
#include "HistUntMK.h"
#include "KitData.h"
#include "LayerStore.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "PekvParts.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "TableColumns.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "btnFrame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <numbers>
#include <tuple>

namespace mkfundut {

// Each name serves as a caption and as a key: the constructor registers the parameter and its
// range field under it, and FitSet finds the value to change by comparing with it. Using the
// constants everywhere keeps the three places in step.
const QString PekvParam = QStringLiteral("Эквивалентное удельное сопротивление грунта, Ом м");
const QString P1Param = QStringLiteral("Удельное сопротивление верхних слоев земли, Ом м");
const QString PbParam = QStringLiteral("Удельное сопротивление бетона фундамента, Ом м");
const QString LParam = QStringLiteral("Длина анкерного болта, м");
const QString DbParam = QStringLiteral("Диаметр анкерного болта, м");
const QString DbbParam = QStringLiteral("Диаметр анкерного болта с защитным слоем бетона, м");
const QString NParam = QStringLiteral("Количество фундаментов, шт.");
const QString AParam = QStringLiteral("Длина здания, м");
const QString BParam = QStringLiteral("Ширина здания, м");
const QString SParam = QStringLiteral("Площадь здания, м2");

// Xi, Yi and Zi take numbers; the bolt's number and Ki are the form's.
class DistanceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Returning no editor makes a cell read-only for the user, whatever its item flags say.
        // Columns 1 to 3 are the typed distances; column 0 holds the bolt number and column 4 the
        // derived Ki.
        if (index.column() < 1 || index.column() > 3) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The filter acts on keys while typing. It doesn't prove that the finished text is a
        // number, which is why CheckDistanceGrid parses the cells again.
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) InstallFloatKeyFilter(edit);
        return editor;
    }
};

// A cell that was never written has no item, and it reads the same as an empty one. The grid check
// can therefore treat both as not filled in.
QString cell(const QTableWidget* g, int row, int column)
{
    const QTableWidgetItem* it = g->item(row, column);
    return it ? it->text() : QString();
}

// The one way the program writes to the grid. An item is created on first use, so callers needn't
// care whether the cell exists, and the numbers and Ki are made non-editable at that moment.
void setCell(QTableWidget* g, int row, int column, const QString& text)
{
    // Without the blocker each write would raise itemChanged, whose handler clears Zi and Ki of
    // the row and steps the calculation, so filling in a result would wipe it again. The view
    // still repaints, since that follows the model's own signals.
    const QSignalBlocker quiet(g);  // what the user types is told, not what the program writes
    QTableWidgetItem* it = g->item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        if (column == 0 || column == 4) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        g->setItem(row, column, it);
    }
    it->setText(text);
}

// Types a text and then an index in subscript. Long formulas in the report are chains of such
// calls, where the head of one call carries on after the index of the call before.
void sub(ReportWriter& word, const QString& head, const QString& index)
{
    WordTypeText(head, word);
    WordTypeSubscript(index, word);
}

using pekvparts::rho;

}  // namespace mkfundut

// Builds the widgets first, then declares fields, checks and fit parameters to the base form, then
// connects the signals, and fills the grid last. The order matters: the declarations and
// connections need existing widgets, and the grid needs its row count, which SpinNbChange takes
// from the bolt count.
TMKFundFm::TMKFundFm(QWidget* parent) : TBuildFundForm(parent)
{
    using structures::makeInput;
    using structures::makeLabel;
    using structures::makeOutput;
    setObjectName(QStringLiteral("MKFundFm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Фундаментное поле здания с металлическими колоннами."));
    structures::disablePictureButtons(ButtonFrame1);
    frmEU1 = new TfrmEU(this);

    const auto box = [this](const char* name, const QString& title) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    const auto row = [](QGridLayout* grid, QWidget* parent, const char* label, const QString& text, QWidget* field,
                        std::initializer_list<TSpinButton*> spins = {}) {
        structures::addRow(grid, makeLabel(parent, QString::fromLatin1(label), text), field, spins);
    };

    // The building.
    GroupBox1 = box("GroupBox1", QStringLiteral("Параметры здания"));
    auto* g1 = new QGridLayout(GroupBox1);
    // The sides start empty and aren't among the required fields, while the area is. The form can
    // thus be used with an area alone, and fitting reads an empty side as 0, meaning not given.
    EditA = makeInput(GroupBox1, QStringLiteral("EditA"), QString());
    row(g1, GroupBox1, "Label1", QStringLiteral("а - длина , м:"), EditA,
        {MakeSpin(GroupBox1, QStringLiteral("SpinButtonA10"), EditA, 10), MakeSpin(GroupBox1, QStringLiteral("SpinButtonA1"), EditA, 1),
         MakeSpin(GroupBox1, QStringLiteral("SpinButtonA01"), EditA, 0.1)});
    EditB = makeInput(GroupBox1, QStringLiteral("EditB"), QString());
    row(g1, GroupBox1, "Label2", QStringLiteral("b - ширина , м:"), EditB,
        {MakeSpin(GroupBox1, QStringLiteral("SpinButton7"), EditB, 10), MakeSpin(GroupBox1, QStringLiteral("SpinButton8"), EditB, 1),
         MakeSpin(GroupBox1, QStringLiteral("SpinButton9"), EditB, 0.1)});
    EditS = makeInput(GroupBox1, QStringLiteral("EditS"), QStringLiteral("100"));
    row(g1, GroupBox1, "Label3", QStringLiteral("S - площадь по периметру, м2:"), EditS,
        {MakeSpin(GroupBox1, QStringLiteral("SpinButtonA100"), EditS, 100), MakeSpin(GroupBox1, QStringLiteral("SpinButton1"), EditS, 10),
         MakeSpin(GroupBox1, QStringLiteral("SpinButton2"), EditS, 1), MakeSpin(GroupBox1, QStringLiteral("SpinButton3"), EditS, 0.1)});

    // The soil.
    GroupBox2 = box("GroupBox2", QStringLiteral("Параметры грунта"));
    auto* g2 = new QGridLayout(GroupBox2);
    EditP1 = makeInput(GroupBox2, QStringLiteral("EditP1"), QStringLiteral("80"));
    row(g2, GroupBox2, "Label4", QStringLiteral("p1 - удельное сопротивление верхнего слоя земли, Ом м:"), EditP1,
        {MakeSpin(GroupBox2, QStringLiteral("btnP100"), EditP1, 100), MakeSpin(GroupBox2, QStringLiteral("btnP10"), EditP1, 10),
         MakeSpin(GroupBox2, QStringLiteral("btnP1"), EditP1, 1)});
    EditPekv = makeInput(GroupBox2, QStringLiteral("EditPekv"), QStringLiteral("150"));
    row(g2, GroupBox2, "Label5", QStringLiteral("pэ - эквивалентное удельное сопротивление грунта, Ом м:"), EditPekv,
        {MakeSpin(GroupBox2, QStringLiteral("SpinButton4"), EditPekv, 100), MakeSpin(GroupBox2, QStringLiteral("SpinButton5"), EditPekv, 10),
         MakeSpin(GroupBox2, QStringLiteral("SpinButton6"), EditPekv, 1)});
    btnPekv = structures::makePekvButton(GroupBox2);
    // Row 1 is the row of EditPekv, the second one added to this grid, so the button stands beside
    // the value it serves.
    g2->addWidget(btnPekv, 1, 5);

    // The bolts and the foundations.
    GroupBox3 = box("GroupBox3", QStringLiteral("Параметры анкерного болта"));
    auto* g3 = new QGridLayout(GroupBox3);
    EditL = makeInput(GroupBox3, QStringLiteral("EditL"), QStringLiteral("0,6"));
    row(g3, GroupBox3, "Label6", QStringLiteral("Lб - длина болта, м:"), EditL,
        {MakeSpin(GroupBox3, QStringLiteral("SpinButton14"), EditL, 0.1), MakeSpin(GroupBox3, QStringLiteral("SpinButton15"), EditL, 0.01)});
    EditDb = makeInput(GroupBox3, QStringLiteral("EditDb"), QStringLiteral("0,042"));
    row(g3, GroupBox3, "Label7", QStringLiteral("dб - диаметр болта, м:"), EditDb,
        {MakeSpin(GroupBox3, QStringLiteral("SpinButton16"), EditDb, 0.01),
         MakeSpin(GroupBox3, QStringLiteral("SpinButton17"), EditDb, 0.001)});
    // Two bolts are the least that have a distance between them, so the count starts at 2; the
    // form opens with 8, which matches the default distances entered at the end of this
    // constructor.
    SpinNb = new TCountEdit(GroupBox3, QStringLiteral("SpinNb"), 2, 100, 8, QStringLiteral("болтов"));
    row(g3, GroupBox3, "Label8", QStringLiteral("nб - количество болтов на 1 фундамент, шт.:"), SpinNb);
    GroupBox4 = box("GroupBox4", QStringLiteral("Параметры фундаментов"));
    auto* g4 = new QGridLayout(GroupBox4);
    SpinNf = new TCountEdit(GroupBox4, QStringLiteral("SpinNf"), 1, 1000, 1, QStringLiteral("фундаментов"));
    row(g4, GroupBox4, "Label9", QStringLiteral("N - число фундаментов, шт.:"), SpinNf);
    EditPb = makeInput(GroupBox4, QStringLiteral("EditPb"), QStringLiteral("200"));
    row(g4, GroupBox4, "Label10", QStringLiteral("рб - удельное сопротивление бетона, Ом м:"), EditPb,
        {MakeSpin(GroupBox4, QStringLiteral("SpinButton12"), EditPb, 10), MakeSpin(GroupBox4, QStringLiteral("SpinButton13"), EditPb, 1)});
    EditDbb = makeInput(GroupBox4, QStringLiteral("EditDbb"), QStringLiteral("0,3"));
    auto* dbbLabel = makeLabel(GroupBox4, QStringLiteral("Label11"),
                               QStringLiteral("Dб - диаметр анкерного болта с защитным слоем бетона, м:"));
    structures::addRow(g4, dbbLabel, EditDbb,
                       {MakeSpin(GroupBox4, QStringLiteral("SpinButton10"), EditDbb, 0.1),
                        MakeSpin(GroupBox4, QStringLiteral("SpinButton11"), EditDbb, 0.01)});
    // The room beyond the rows goes after the spin buttons: a caption wrapped to fit is no wider
    // than its lines, and the spin buttons' columns would share it out between them.
    g4->setColumnStretch(4, 1);

    // The distance grid.
    GroupBox5 = box("GroupBox5", QStringLiteral("Коэффициент взаимного влияния болтов Кп"));
    auto* g5 = new QVBoxLayout(GroupBox5);
    // One row is only a placeholder. SpinNbChange gives the grid a row for each bolt except the
    // first, from which the distances are measured.
    StringGrid1 = new QTableWidget(1, 5, GroupBox5);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setItemDelegate(new mkfundut::DistanceDelegate(StringGrid1));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(56);
    g5->addWidget(StringGrid1, 1);
    auto* note = makeLabel(GroupBox5, QStringLiteral("Label12"),
                           QStringLiteral("Xi - расстояние по горизонтали, Yi - расстояние по вертикали, Zi - полное расстояние"));
    note->setWordWrap(true);
    g5->addWidget(note);
    auto* gridButtons = new QHBoxLayout;
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, GroupBox5);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnClear = button("btnClear", QStringLiteral("Очистить"));
    btnTest = button("btnTest", QStringLiteral("Тест"));
    btnScore1 = button("btnScore1", QStringLiteral("Расчет"));
    for (QPushButton* b : {btnClear, btnTest, btnScore1}) gridButtons->addWidget(b);
    g5->addLayout(gridButtons);
    auto* kp = new QHBoxLayout;
    EditKp = makeOutput(GroupBox5, QStringLiteral("EditKp"));
    kp->addWidget(makeLabel(GroupBox5, QStringLiteral("Label13"), QStringLiteral("Кп:")));
    kp->addWidget(EditKp);
    kp->addStretch();
    g5->addLayout(kp);

    // The results.
    GroupBox6 = box("GroupBox6", QStringLiteral("Результаты расчета"));
    auto* g6 = new QGridLayout(GroupBox6);
    // Makes one output row and hands back the field, so the six results below stay in the order in
    // which they are computed: each depends on results above it.
    const auto result = [&](const char* name, const char* label, const QString& text) {
        QLineEdit* e = makeOutput(GroupBox6, QString::fromLatin1(name));
        auto* l = makeLabel(GroupBox6, QString::fromLatin1(label), text);
        structures::addRow(g6, l, e);
        return e;
    };
    EditRb = result("EditRb", "Label14", QStringLiteral("rб - сопротивление одного анкерного болта, Ом:"));
    EditDk = result("EditDk", "Label15", QStringLiteral("Dк - кажущийся диаметр электрода в земле, м:"));
    EditSRb = result("EditSRb", "Label16", QStringLiteral("Rб - сопротивление анкерных болтов, Ом:"));
    EditDekv = result("EditDekv", "Label17", QStringLiteral("Dэ - эквивалентный диаметр анкерного болта, м:"));
    EditC = result("EditC", "Label18", QStringLiteral("C - коэффициент:"));
    EditVS1 = result("EditVS1", "Label19", QStringLiteral("R - сопротивление растеканию, Ом:"));
    QFont bold = EditVS1->font();
    bold.setBold(true);
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(GroupBox6);
    g6->addWidget(btnScore, g6->rowCount(), 0, 1, 2);

    // The calculation order.
    const structures::OrderPanel order =
        structures::makeOrderPanel(this, QStringLiteral("Label20"), QStringLiteral("PanelRaschet"));
    Memo1 = order.memo;
    Memo1->setMinimumHeight(60);
    chkPekv = order.chkPekv;

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addWidget(GroupBox2, 1);
    auto* leftCol = new QVBoxLayout;
    leftCol->addWidget(GroupBox3);
    leftCol->addWidget(GroupBox4);
    leftCol->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(leftCol, 3);
    middle->addWidget(GroupBox5, 2);
    middle->addWidget(GroupBox6, 2);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addLayout(top);
    main->addLayout(middle);
    main->addWidget(order.box, 1);
    main->addWidget(frmEU1);

    // The skeleton's declarations.
    setInstallationFrame(frmEU1);
    setResult(EditVS1, btnScore);
    // The same title is offered in ButtonFrame1btnSaveClick when a name is asked for.
    setSavedCalculation(100, QStringLiteral("Металлические колонны 1."));
    // The fields without which there is nothing to compute. The distances aren't listed here, as
    // the grid has its own check further down.
    for (QWidget* f : std::initializer_list<QWidget*>{EditS, EditPekv, EditP1, EditL, EditDb, EditPb, EditDbb, SpinNb, SpinNf})
        addRequiredField(f);
    // A count can have text and still be 0, so being filled in isn't enough: ComputeField divides
    // by both counts.
    addRequiredCondition([this] { return SpinNb->value() > 0 && SpinNf->value() > 0; });
    addCheck(EditS, Check::PositiveFloat, QStringLiteral("площади фундаментного поля здания"));
    addCheck(EditPekv, Check::PositiveFloat, QStringLiteral("эквивалентного удельного сопротивления грунта"));
    addCheck(EditP1, Check::PositiveFloat, QStringLiteral("удельного сопротивления верхнего слоя земли"));
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("длины анкерного болта"));
    addCheck(EditDb, Check::PositiveFloat, QStringLiteral("диаметра анкерного болта"));
    addCondition([this](const FormValues& v) { return refuseUnless(v.count(SpinNb) > 0 && v.count(SpinNf) > 0, QString()); });
    addCheck(EditPb, Check::PositiveFloat, QStringLiteral("удельного сопротивления бетона фундамента"));
    addCheck(EditDbb, Check::PositiveFloat, QStringLiteral("диаметра анкерного болта с защитным слоем бетона"));
    // The check does more than look: when it passes, it also rewrites the grid into its normal
    // form, so code that runs after the input checks reads rows that hold either Zi alone or Xi
    // and Yi.
    addCustomCheck([this](bool show) { return CheckDistanceGrid(show); }, StringGrid1);
    // Registered after the checks of the fields it divides by. Dк may round to 0 at 4 decimals
    // although every input is positive, and ln(4Lб/Dк) would then have no value; the message tells
    // the user before the calculation starts.
    addCondition([this](const FormValues&) {
        return refuseUnless(mkfund::ComputeDk(fieldInput()) != 0, mkfund::DkZeroText());
    });

    // Fitting: the building's sides while both are given, its area otherwise.
    const QString up = QStringLiteral("начальное значение меньше конечного");
    const QString down = QStringLiteral("начальное значение больше конечного");
    // Fills the parts common to the offers below: two fields left empty, a type of double and the
    // number 2 unless told otherwise. The count of foundations is the one that asks for an integer
    // and the number 3.
    const auto offer = [](const QString& name, const char* b, const char* e, const char* step, const QString& cond,
                          const char* column, const char* legend, const char* type = "double", int table = 2) {
        return FitOffer{name, QString::fromUtf8(b), QString::fromUtf8(e), QString::fromUtf8(step), QString::fromLatin1(type),
                        QString(), QString(), cond, table, QString::fromUtf8(column), QString::fromUtf8(legend)};
    };
    addPekvFitParam(mkfundut::PekvParam);
    // Offered upwards because R falls as p1 grows while pэ is held. Written out, the exponent of
    // Dк is pб/p1·ln(Dб/dб) + ln(4Lб/Dб), so a larger p1 lowers it; with 200, 80, 0,3, 0,042 and
    // 0,6 it is 4,92 + 2,08 = 6,99.
    addFitParam(offer(mkfundut::P1Param, "40", "150", "1", up, "р1, Ом м",
                      "р1, Ом м - удельное сопротивление верхних слоев земли, Ом м"),
                EditP1);
    addFitParam(offer(mkfundut::PbParam, "250", "150", "1", down, "рб, Ом м",
                      "рб, Ом м - удельное сопротивление бетона фундамента, Ом м"),
                EditPb);
    addFitParam(offer(mkfundut::LParam, "0,3", "1,5", "0,1", up, "Lб, м", "Lб, м - длина анкерного болта, м"), EditL);
    addFitParam(offer(mkfundut::DbParam, "0,01", "0,1", "0,01", up, "dб, м", "dб, м - диаметр анкерного болта, м"), EditDb);
    // Offered downwards, which suits a pб above p1: in the exponent of Dк the factor of ln Dб is
    // pб/p1 - 1, for 200 and 80 that is 1,5, so a smaller Dб gives a smaller R.
    addFitParam(offer(mkfundut::DbbParam, "1", "0,1", "0,1", down, "Dб, м",
                      "Dб, м - диаметр анкерного болта с защитным слоем бетона, м"),
                EditDbb);
    addFitParam(offer(mkfundut::NParam, "1", "100", "1", up, "N, шт.", "N, шт. - количество фундаментов, шт.", "integer", 3),
                SpinNf);
    // The number is the one from the parameter's offer, 2 for these and 3 for the count of
    // foundations. A new parameter needs the same number in both calls.
    addFitRangeField(EditP1, 2, mkfundut::P1Param);
    addFitRangeField(EditPb, 2, mkfundut::PbParam);
    addFitRangeField(EditL, 2, mkfundut::LParam);
    addFitRangeField(EditDb, 2, mkfundut::DbParam);
    addFitRangeField(EditDbb, 2, mkfundut::DbbParam);
    addFitRangeField(SpinNf, 3, mkfundut::NParam);
    // The sides and the area are registered through the base form, and their names come back to
    // FitSet like the others.
    addBuildingFitParams(mkfundut::AParam, mkfundut::BParam, mkfundut::SParam);

    addBuildingSiblings(QStringLiteral("popGBFundFm"), QStringLiteral("Железобетонный фундамент здания..."),
                        QStringLiteral("TGBFundFm"));

    // Change handling.
    connectBuildingInputs();
    // The resistivity carried to the installation frame may follow EditP1, so the sync goes with
    // the step. The other fields in the list share the handler for the sake of the step.
    for (QLineEdit* e : {EditP1, EditL, EditDb, EditPb, EditDbb})
        connect(e, &QLineEdit::textChanged, this, [this] {
            AutoStep();
            SyncInstallationRo();
        });
    connect(SpinNf, &QLineEdit::textChanged, this, [this] { AutoStep(); });
    // The grid is resized before the step, because a calculation started by AutoStep reads the
    // rows and must find as many as there are bolts.
    connect(SpinNb, &QLineEdit::textChanged, this, [this] {
        SpinNbChange();
        AutoStep();  // the count and the distances it leaves are inputs of R
    });
    // The distances are inputs of Kп and R: typed into a cell (the program writes its own, Zi and
    // Ki among them, without a word: setCell) or cleared, they leave no result of the old ones,
    // nor a Zi or Ki of the row derived from them.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        DistanceTyped(item->row(), item->column());
        AutoStep();
    });
    // Every Ki is derived from Lб as well.
    connect(EditL, &QLineEdit::textChanged, this, [this] {
        for (int r = 0; r < StringGrid1->rowCount(); ++r) mkfundut::setCell(StringGrid1, r, 4, QString());
    });
    // Clearing goes through setCell and raises no signal, so the step has to be asked for here.
    connect(btnClear, &QPushButton::clicked, this, [this] {
        btnClearClick();
        AutoStep();
    });
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(btnScore1, &QPushButton::clicked, this, [this] { ComputeKp(); });
    // Uses clicked and not toggled, so setting the box from code doesn't start a calculation. The
    // box changes how the order text explains the soil and leaves R alone, so it matters at once
    // only while automatic calculation is on.
    connect(chkPekv, &QCheckBox::clicked, this, [this] {
        if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    });
    // Ticking the box adds the installation paragraph and the conclusion to the order text, which
    // therefore has to be written anew.
    connect(frmEU1->chkInclude, &QCheckBox::clicked, this, [this] {
        if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    });
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("N болта"), QStringLiteral("Xi, м"), QStringLiteral("Yi, м"),
                                            QStringLiteral("Zi, м"), QStringLiteral("Ki")});
    HoldColumnTitlesWhole(StringGrid1);
    HoldColumnsInView(StringGrid1);
    // Gives the grid its rows before the loop below, which stops at the row count: eight bolts
    // make seven rows, numbered 2 to 8.
    SpinNbChange();
    // The default eight bolts stand at the corners and the middles of the sides of a 0,6 m
    // square, bolt 1 at a corner: the form calculates as it opens.
    const QStringList xs{"0,3", "0,6", "0,6", "0,6", "0,3", "0", "0"}, ys{"0", "0", "0,3", "0,6", "0,6", "0,6", "0,3"};
    for (int r = 0; r < StringGrid1->rowCount() && r < xs.size(); ++r) {
        mkfundut::setCell(StringGrid1, r, 1, xs[r]);
        mkfundut::setCell(StringGrid1, r, 2, ys[r]);
    }
    resize(1240, 680);
}

// --- inputs ----------------------------------------------------------------------------------------

void TMKFundFm::SyncInstallationRo()
{
    // A kit setting chooses which resistivity the installation frame follows: the equivalent one
    // of the ground when it is nonzero, otherwise that of the upper layer. The caption passed
    // along names the same choice, so both must be changed together.
    if (kitdata::paramInt(QStringLiteral("SinhrSloy")) != 0)
        frmEU1->SyncRoText(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), EditPekv->text(),
                           QStringLiteral("эквивалентному удельному сопротивлению грунта"));
    else
        frmEU1->SyncRoText(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), EditP1->text(),
                           QStringLiteral("удельному сопротивлению верхнего слоя земли"));
}

// Takes p1 from the layers just worked out. The setText raises textChanged, so the step and the
// installation sync follow by themselves.
void TMKFundFm::layersDerived() { EditP1->setText(num::general(soil.p1)); }

// Fits the grid to the number of bolts. The first bolt is the origin of the distances and has no
// row, hence n - 1 rows, with row r standing for bolt r + 2.
void TMKFundFm::SpinNbChange()
{
    // While the user retypes the count the field is briefly empty. Leaving the grid alone then
    // keeps the distances already entered.
    if (SpinNb->text().isEmpty()) return;
    // A count beyond the edit's range takes its bound, as the arrows do.
    const int n = std::min(SpinNb->value(), SpinNb->MaxValue());
    // With one bolt there is nothing to measure. The grid keeps one blank row without a number,
    // and whatever it held is cleared.
    if (n <= 1) {
        StringGrid1->setRowCount(1);
        for (int c = 0; c < 5; ++c) mkfundut::setCell(StringGrid1, 0, c, QString());
    } else {
        // Rows are dropped and added at the end. Going from 8 bolts to 5 loses the distances of
        // bolts 6 to 8, and going back to 8 gives three empty rows, which the check refuses until
        // they are filled.
        StringGrid1->setRowCount(n - 1);
        for (int r = 0; r < n - 1; ++r) mkfundut::setCell(StringGrid1, r, 0, QString::number(r + 2));
    }
    UpdateButtons();
}

// A snapshot of the four value columns as text. The bolt number is left out, as it follows from
// the row, and changes made to the copy reach the grid only through setDistanceRows.
mkfund::DistanceRows TMKFundFm::distanceRows() const
{
    mkfund::DistanceRows rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        rows.append({mkfundut::cell(StringGrid1, r, 1), mkfundut::cell(StringGrid1, r, 2), mkfundut::cell(StringGrid1, r, 3),
                     mkfundut::cell(StringGrid1, r, 4)});
    return rows;
}

// Writes to the rows both sides have, and stops at the shorter. Callers that load a different
// number of rows must set the row count first, as restoreInputs does. Writing is silent, so no
// step is started.
void TMKFundFm::setDistanceRows(const mkfund::DistanceRows& rows)
{
    for (int r = 0; r < rows.size() && r < StringGrid1->rowCount(); ++r) {
        mkfundut::setCell(StringGrid1, r, 1, rows[r].x);
        mkfundut::setCell(StringGrid1, r, 2, rows[r].y);
        mkfundut::setCell(StringGrid1, r, 3, rows[r].z);
        mkfundut::setCell(StringGrid1, r, 4, rows[r].k);
    }
}

// Removes what no longer follows from the typed cell. Say a calculated row holds 0,3, 0,6, 0,67
// and its Ki: typing 0,4 as Yi clears the 0,67 and Ki, whereas typing a new Zi clears Ki alone.
void TMKFundFm::DistanceTyped(int row, int column)
{
    if (column < 1 || column > 3) return;
    mkfundut::setCell(StringGrid1, row, 4, QString());
    // Zi typed is the row's distance; with Xi or Yi typed the calculation derives it again.
    if (column != 3) mkfundut::setCell(StringGrid1, row, 3, QString());
}

// Empties the distances and Ki but leaves column 0, so the rows keep their bolt numbers.
void TMKFundFm::btnClearClick()
{
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 1; c < 5; ++c) mkfundut::setCell(StringGrid1, r, c, QString());
}

// Works on a copy and writes it back only when the whole grid has passed. The check rewrites rows
// as it goes, so a fault in the third row would otherwise leave the first two changed beside an
// error message.
bool TMKFundFm::CheckDistanceGrid(bool show)
{
    mkfund::DistanceRows rows = distanceRows();
    const mkfund::GridProblem p = mkfund::CheckDistanceGrid(rows);
    if (!p.ok()) {
        if (show) {
            // The column number of the fault can be used directly: the bolt number is column 0, so
            // Xi, Yi and Zi are 1, 2 and 3 in the grid too. Focus is returned after the message,
            // once its window has closed.
            StringGrid1->setCurrentCell(p.row, p.column);
            msg::error(p.message);
            StringGrid1->setFocus();
        }
        // With show false the answer is given without a word, as fitting needs when it writes its
        // values back.
        return false;
    }
    setDistanceRows(rows);
    return true;
}

// A fault is reported inside the check itself, so only the good outcome has to be told here.
void TMKFundFm::btnTestClick()
{
    if (CheckDistanceGrid()) msg::information(QStringLiteral("Ошибок не найдено."));
}

// What Kп needs before it can be computed: a bolt length and a grid in order. The length comes
// first, as every Ki depends on it. Fitting calls this too, because its steps use the rows without
// checking them.
bool TMKFundFm::KpReady(bool show)
{
    if (EditL->text().isEmpty()) {
        if (show) {
            msg::error(QStringLiteral("Введите длину анкерного болта."));
            EditL->setFocus();
        }
        return false;
    }
    return CheckDistanceGrid(show);
}

// Computes Kп alone, for the grid's own button, and also as the first stage of a full calculation.
// The result is false when the inputs weren't ready, and then neither Kп nor the grid is written.
bool TMKFundFm::ComputeKp(bool show)
{
    if (!KpReady(show)) return false;
    // Read after KpReady, since the check may have moved a lone Xi or Yi into Zi. Rows read before
    // it would be in the old form.
    mkfund::DistanceRows rows = distanceRows();
    EditKp->setText(mkfund::ComputeKp(rows, num::parseOr(EditL->text(), 0)));
    // Brings the Zi of rows with two coordinates and the Ki of all rows to the grid. The order
    // text and the report read them from there.
    setDistanceRows(rows);
    return true;
}

// --- calculation ---------------------------------------------------------------------------------------

mkfund::FieldInput TMKFundFm::fieldInput() const
{
    // Collects the numbers for one calculation from the fields as they stand. Fitting starts from
    // the same collection and then overrides the values it varies.
    mkfund::FieldInput in;
    in.nb = SpinNb->value();
    in.n = SpinNf->value();
    in.pekv = FieldNumber(EditPekv);
    in.l = FieldNumber(EditL);
    in.pb = FieldNumber(EditPb);
    in.db = FieldNumber(EditDb);
    in.dbb = FieldNumber(EditDbb);
    in.p1 = FieldNumber(EditP1);
    in.s = FieldNumber(EditS);
    // An empty Kп counts as 1, whose logarithm is 0, so the mutual influence term vanishes. The
    // check of Dк runs before Kп exists and isn't affected, as Dк doesn't depend on it.
    in.kp = num::parseOr(EditKp->text(), 1);
    return in;
}

void TMKFundFm::showField(const mkfund::Field& f)
{
    // The texts written here are the source for the order text and the report, so this must run
    // before either.
    EditRb->setText(num::computed(f.rb));
    EditDk->setText(num::computed(f.dk));
    EditSRb->setText(num::computed(f.srb));
    EditDekv->setText(num::computed(f.dekv));
    EditC->setText(num::computed(f.c));
    EditVS1->setText(num::computed(f.r));
}

// Kп comes first because fieldInput reads it back from EditKp. With the default data Dк is 0,0022,
// Rб 36,91, Dэ 0,42 and C 3,809, and R is about 57,1 ohm.
bool TMKFundFm::Compute()
{
    if (!ComputeKp()) return false;
    const mkfund::Field f = mkfund::ComputeField(fieldInput());
    // ln(8Lб/Dэ) has no value for a Dэ rounded to 0.
    if (f.dekv == 0) {
        msg::error(mkfund::DekvZeroText());
        return false;
    }
    showField(f);
    // Follows showField because it quotes the result fields.
    WriteCalculationOrder();
    return true;
}

void TMKFundFm::ClearResultExtra()
{
    // EditVS1 isn't in the list, being the field named to the base form by setResult. Zi and Ki
    // stay in the grid here; they go when a distance or the bolt length changes.
    for (QLineEdit* e : {EditKp, EditRb, EditDk, EditSRb, EditDekv, EditC}) e->clear();
    Memo1->clear();
}

void TMKFundFm::ActivateFields()
{
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("N болта"), QStringLiteral("Xi, м"), QStringLiteral("Yi, м"),
                                            QStringLiteral("Zi, м"), QStringLiteral("Ki")});
    // Brings the rows into line with the count once more, and keeps the distances when the count
    // hasn't changed.
    SpinNbChange();
    // The equivalent resistivity is worked out for an area, so its button is of use only when one
    // is given.
    btnPekv->setEnabled(!EditS->text().isEmpty());
}

void TMKFundFm::WriteCalculationOrder()
{
    QStringList m;
    // Refilled from nothing at each writing; otherwise the entries of an earlier calculation would
    // stay in front of the new ones.
    MemoParamList.clear();
    // The list is flat, with three entries for each value: name, symbol and value. A reader walks
    // it in threes, so an entry must never be added singly.
    const auto param = [](const QString& name, const QString& symbol, const QString& value) {
        MemoParamList << name << symbol << value;
    };
    // Writes a line of the order and its entry in the list together, so a value can't appear in
    // one and be missed in the other.
    const auto line = [&](const QString& text, const QString& name, const QString& symbol, const QString& value) {
        m << text;
        param(name, symbol, value);
    };
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    // The installation paragraph opens the text and its conclusion closes it, both under the same
    // box, so the one doesn't appear without the other.
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, m);
    const QString s = EditS->text(), l = EditL->text(), p1 = EditP1->text(), pb = EditPb->text(), n = SpinNf->text(),
                  nb = SpinNb->text();
    line(QStringLiteral("Площадь производственного здания с металлическими колоннами: S = ") + s + QStringLiteral(" кв. м."),
         QStringLiteral("Площадь производственного здания с металлическими колоннами"), QStringLiteral("S"), s);
    // With the box ticked the soil object writes how the resistivity came about, in place of the
    // two plain lines with p1 and pэ.
    if (chkPekv->isChecked()) {
        soil.orderLines(s, EditPekv->text(), m, MemoParamList, true);
    } else {
        line(QStringLiteral("Удельное сопротивление верхнего слоя земли: p1 = ") + p1 + QStringLiteral(" Ом м."),
             QStringLiteral("Удельное сопротивление верхнего слоя земли"), QStringLiteral("p1"), p1);
        line(QStringLiteral("Удельное эквивалентное сопротивление грунта: pэ = ") + EditPekv->text() + QStringLiteral(" Ом м."),
             QStringLiteral("Удельное эквивалентное сопротивление грунта"), QStringLiteral("pэ"), EditPekv->text());
    }
    line(QStringLiteral("Число железобетонных фундаментов (металлических колонн): N = ") + n + QStringLiteral(" шт."),
         QStringLiteral("Число железобетонных фундаментов (металлических колонн)"), QStringLiteral("N"), n);
    line(QStringLiteral("Удельное сопротивление бетона фундамента: pб = ") + pb + QStringLiteral(" Ом м."),
         QStringLiteral("Удельное сопротивление бетона фундамента"), QStringLiteral("pб"), pb);
    line(QStringLiteral("Количество анкерных болтов на каждый железобетонный фундамент: nб = ") + nb + QStringLiteral(" шт."),
         QStringLiteral("Количество анкерных болтов на каждый железобетонный фундамент"), QStringLiteral("nб"), nb);
    line(QStringLiteral("Длина анкерного болта: Lб = ") + l + QStringLiteral(" м."), QStringLiteral("Длина анкерного болта"),
         QStringLiteral("Lб"), l);
    line(QStringLiteral("Диаметр анкерного болта: dб = ") + EditDb->text() + QStringLiteral(" м."),
         QStringLiteral("Диаметр анкерного болта"), QStringLiteral("dб"), EditDb->text());
    line(QStringLiteral("Диаметр анкерного болта вместе с наименьшим защитным слоем бетона: Dб = ") + EditDbb->text()
             + QStringLiteral(" м."),
         QStringLiteral("Диаметр анкерного болта вместе с наименьшим защитным слоем бетона"), QStringLiteral("Dб"),
         EditDbb->text());
    m << QStringLiteral("Расстояния между анкерными болтами (Xi - по горизонтали от 1-го болта до i-го, ");
    m << QStringLiteral("Yi - по вертикали от 1-го болта до i-го, Ri - полное расстояние от 1-го болта до i-го):");
    // The rows are read from the grid after the calculation, so Zi and Ki are filled in. What the
    // grid calls Zi the text calls Ri.
    const mkfund::DistanceRows rows = distanceRows();
    QStringList ks;
    for (int r = 0; r < rows.size(); ++r) {
        const QString i = mkfundut::cell(StringGrid1, r, 0);
        const QString end = r == rows.size() - 1 ? QStringLiteral(" м.") : QStringLiteral(" м;");
        QString text;
        // Xi and Yi appear only in rows that were given by two coordinates. A row given by one
        // distance has it in Zi and shows Ri alone.
        if (!rows[r].x.isEmpty()) text += u'X' + i + QStringLiteral(" = ") + rows[r].x + QStringLiteral(" м; ");
        if (!rows[r].y.isEmpty()) text += u'Y' + i + QStringLiteral(" = ") + rows[r].y + QStringLiteral(" м; ");
        if (!rows[r].z.isEmpty()) text += u'R' + i + QStringLiteral(" = ") + rows[r].z + end;
        m << text;
        // Gathered here for the product line further down, where they are joined as K2*K3 and so
        // on in row order.
        ks << rows[r].k;
    }
    m << QStringLiteral("Определить сопротивление фундаментного поля при условии, что заземлителями являются анкерные болты, ");
    m << QStringLiteral("несоединенные с арматурой фундаментов.") << QString();
    const QString db = EditDb->text(), dbb = EditDbb->text(), rb = EditRb->text(), dk = EditDk->text(),
                  srb = EditSRb->text(), dekv = EditDekv->text(), kp = EditKp->text();
    m << QStringLiteral("Сопротивление одного анкерного болта:")
      << QStringLiteral("rб = pб/2/П/Lб*Ln(4*Lб/dб) - pб/2/П/Lб*Ln(4*Lб/Dб) + p1/2/П/Lб*Ln(4*Lб/Dб), Ом;");
    // One arg call with several values fills the places in a single pass, so a substituted text
    // isn't searched for places again. %1 is pб, %2 Lб, %5 p1 and %7 the value of π, which is
    // asked for by the result it stands beside.
    line(QStringLiteral("rб = %1/2/%7/%2*Ln(4*%2/%3) - %1/2/%7/%2*Ln(4*%2/%4) + %5/2/%7/%2*Ln(4*%2/%4) = %6 Ом.")
             .arg(pb, l, db, dbb, p1, rb, num::pi(rb)),
         QStringLiteral("Сопротивление одного анкерного болта"), QStringLiteral("rб"), rb);
    m << QString() << QStringLiteral("Кажущийся диаметр электрода в земле с p1:")
      << QStringLiteral("Dк = 4*Lб/e**(2*П*Lб*rб/p1), м;");
    line(QStringLiteral("Dк = 4*%1/e**(2*%5*%1*%2/%3) = %4 м.").arg(l, rb, p1, dk, num::pi(dk)),
         QStringLiteral("Кажущийся диаметр электрода в земле с p1"), QStringLiteral("Dк"), dk);
    m << QString() << QStringLiteral("Коэффициент Kп, учитывающий взаимное влияние анкерных болтов:")
      << QStringLiteral("Kп = K2*K3* .. *Ki,")
      << QStringLiteral("где Ki -  коэффициент, учитывающий взаимное влияние 1-го и i-го болтов:")
      << QStringLiteral("Ki = [Корень(Ri*Ri+Lб*Lб)+Lб] / [Корень(Ri*Ri+Lб*Lб)-Lб];");
    // The same distance and length are used twice within the line. A distance of 0,3 and a bolt of
    // 0,6 read K2 = [Корень(0,3*0,3+0,6*0,6)+0,6] / [Корень(0,3*0,3+0,6*0,6)-0,6] = 17,94.
    for (int r = 0; r < rows.size(); ++r)
        m << QStringLiteral("K%1 = [Корень(%2*%2+%3*%3)+%3] / [Корень(%2*%2+%3*%3)-%3] = %4;")
                 .arg(mkfundut::cell(StringGrid1, r, 0), rows[r].z, l, rows[r].k);
    // Kп was formed from these rounded texts and not from the exact factors, so the written
    // product leads a reader to the written result.
    line(QStringLiteral("Kп = ") + ks.join(u'*') + QStringLiteral(" = ") + kp + u'.',
         QStringLiteral("Коэффициент Kп, учитывающий взаимное влияние анкерных болтов"), QStringLiteral("Kп"), kp);
    m << QString() << QStringLiteral("Суммарное сопротивление анкерных болтов:")
      << QStringLiteral("Rб = 1/nб*[p1/2/П/Lб*Ln(4*Lб/Dк) + p1/4/П/Lб*Ln(Kп)], Ом;");
    line(QStringLiteral("Rб = 1/%1*[%2/2/%7/%3*Ln(4*%3/%4) + %2/4/%7/%3*Ln(%5)] = %6 Ом.").arg(nb, p1, l, dk, kp, srb, num::pi(srb)),
         QStringLiteral("Суммарное сопротивление анкерных болтов"), QStringLiteral("Rб"), srb);
    m << QString() << QStringLiteral("Эквивалентный диаметр анкерного болта:")
      << QStringLiteral("Dэ = 4*Lб/e**[2*П*Lб*Rб/p1], м;");
    line(QStringLiteral("Dэ = 4*%1/e**[2*%5*%1*%2/%3] = %4 м.").arg(l, srb, p1, dekv, num::pi(dekv)),
         QStringLiteral("Эквивалентный диаметр анкерного болта"), QStringLiteral("Dэ"), dekv);
    m << QString() << QStringLiteral("Коэффициент C:")
      << QStringLiteral("C = Корень(S)/2/П/Lб/N*[Ln(8*Lб/Dэ) - 1 + 2*1,37*Lб/Корень(S)*(Корень(N)-1)*(Корень(N)-1)];");
    line(QStringLiteral("C = Корень(%1)/2/%6/%2/%3*[Ln(8*%2/%4) - 1 + 2*1,37*%2/Корень(%1)*(Корень(%3)-1)*(Корень(%3)-1)] "
                        "= %5.")
             .arg(s, l, n, dekv, EditC->text(), num::pi(EditC->text())),
         QStringLiteral("Коэффициент C"), QStringLiteral("C"), EditC->text());
    m << QString() << QStringLiteral("Сопротивление растеканию фундаментного поля здания:")
      << QStringLiteral("Rр = C*pэ/Корень(S), Ом;");
    line(QStringLiteral("Rр = %1*%2/Корень(%3) = %4 Ом.").arg(EditC->text(), EditPekv->text(), s, EditVS1->text()),
         QStringLiteral("Сопротивление растеканию фундаментного поля здания"), QStringLiteral("Rр"), EditVS1->text());
    // Comes last because it needs the finished R, which it reads as a number from the result
    // field.
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(eu, ReportObjectName(), QStringLiteral("Rр"), FieldNumber(EditVS1), m);
    Memo1->setPlainText(m.join(u'\n'));
}

// --- saved calculations and the copy buffer ---------------------------------------------------------

QStringList TMKFundFm::inputTexts() const
{
    // The order of this list is a contract: restoreInputs hands the texts out by position, saving
    // pairs the first nine with their column names, and loading builds the same order from the
    // record. A new input has to be added in all four places.
    return {EditA->text(),  EditB->text(),  EditS->text(),   EditPekv->text(), EditP1->text(), EditPb->text(),
            EditL->text(),  EditDb->text(), EditDbb->text(), SpinNb->text(),   SpinNf->text()};
}

// Used for loading and for pasting alike. Automatic calculation is switched off while the fields
// are filled one by one; otherwise each setText could start a calculation on a mixture of old and
// new values.
void TMKFundFm::restoreInputs(const QStringList& t, const mkfund::DistanceRows& rows)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    beginStoredLoad();
    int i = 0;
    // The area comes after the two sides, so its stored text is written last and stands even if a
    // change of a side set another. A list that is too short gives empty texts and not an access
    // beyond its end.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{EditA, EditB, EditS, EditPekv, EditP1, EditPb, EditL, EditDb, EditDbb})
        e->setText(t.value(i++));
    // The counts go in through giveStored with their captions and a way to read the value back,
    // and the outcome is asked for by storedTaken below. Each lambda keeps its own copy of the
    // field pointer.
    for (const auto& [count, field, caption] :
         {std::tuple{SpinNb, "Nb", "nб - количество болтов на 1 фундамент, шт.:"},
          std::tuple{SpinNf, "Nf", "N - число фундаментов, шт.:"}})
        giveStored(QString::fromLatin1(field), QString::fromUtf8(caption), t.value(i++),
                   [c = count](const QString& text) { c->setText(text); }, [c = count] { return QVariant(c->value()); });
    // The number of rows follows the stored points here. The grid has at least one row, even when
    // the record holds none.
    StringGrid1->setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < StringGrid1->rowCount(); ++r) mkfundut::setCell(StringGrid1, r, 0, QString::number(r + 2));
    // Old distances are cleared before the new ones are written, since setDistanceRows touches
    // only the rows it is given.
    btnClearClick();
    setDistanceRows(rows);
    // One calculation, made when the inputs are complete, brings back Zi, Ki, Kп and the results,
    // none of which are taken from the store.
    if (storedTaken()) Calculate(true);
    // Restored last, so the user's choice survives whether or not the calculation ran.
    autoScore->setChecked(wasDown);
}

void TMKFundFm::ButtonFrame1btnSaveClick()
{
    // A record holds R beside its inputs, so it is saved only when the shown result belongs to the
    // present data and the inputs pass their checks.
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    const QStringList t = inputTexts();
    hist::Values values;
    // Column names for the first nine entries of inputTexts, in the same order. The two counts
    // that end that list are added separately as numbers.
    const char* fields[] = {"A", "B", "S", "Pe", "P1", "Pb", "L", "Db", "Dbb"};
    for (int i = 0; i < 9; ++i) values.append({QString::fromLatin1(fields[i]), t[i]});
    values.append({QStringLiteral("Nb"), SpinNb->value()});
    values.append({QStringLiteral("Nf"), SpinNf->value()});
    values.append({QStringLiteral("R"), EditVS1->text()});
    hist::Rows points;
    // Ki isn't stored, as it can be derived again from the distances and the bolt length.
    for (const mkfund::DistanceRow& r : distanceRows())
        points.append({{QStringLiteral("Xi"), r.x}, {QStringLiteral("Yi"), r.y}, {QStringLiteral("Zi"), r.z}});
    layerstore::askName(QStringLiteral("Металлические колонны 1."), hist::SavedHistMK,
                        [&](const QString& name, savename::Answered& answered) {
                            return hist::SaveHistMK(name, values, points, &answered);
                        });
}

void TMKFundFm::ButtonFrame1btnLoadClick()
{
    // When nothing was loaded the form stays as it is.
    if (!hist::LoadHistMK()) return;
    DbTable* head = DataModule1->TableHistMK0;
    DbTable* points = DataModule1->TableHistMK1;
    QStringList t;
    // Must give the order of inputTexts, counts at the end, because restoreInputs knows the texts
    // by position alone.
    for (const char* f : {"A", "B", "S", "Pe", "P1", "Pb", "L", "Db", "Dbb", "Nb", "Nf"})
        t << head->asString(QString::fromLatin1(f));
    mkfund::DistanceRows rows;
    // One stored point makes one grid row, in table order. The empty fourth part is Ki, which the
    // calculation fills in.
    for (points->first(); !points->eof(); points->next())
        rows.append({points->asString(QStringLiteral("Xi")), points->asString(QStringLiteral("Yi")),
                     points->asString(QStringLiteral("Zi")), QString()});
    restoreInputs(t, rows);
}

void TMKFundFm::ButtonFrame1btnCopyClick()
{
    // Only inputs that pass are copied, so a paste can be expected to calculate.
    if (!CheckInputs(true)) return;
    copyBuffer_ = inputTexts();
    copyRows_ = distanceRows();
    // The buffer carries inputs only. A Ki taken along would be written to the grid as if it had
    // been derived there.
    for (mkfund::DistanceRow& r : copyRows_) r.k.clear();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TMKFundFm::ButtonFrame1btnPasteClick()
{
    // Nothing has been copied yet.
    if (copyBuffer_.isEmpty()) return;
    restoreInputs(copyBuffer_, copyRows_);
}

// --- fitting -------------------------------------------------------------------------------------------

void TMKFundFm::ButtonFrame1btnPodborClick()
{
    // The steps of a fit use a copy of the rows and don't check them, so a fault in the grid has
    // to stop the fit here. The check also leaves the rows in the normal form that ComputeKp
    // expects.
    if (!KpReady()) return;
    TCalcForm::ButtonFrame1btnPodborClick();
}

void TMKFundFm::FitStart()
{
    // Starts from the same numbers as an ordinary calculation. From now on the steps change only
    // the copies.
    fit_ = fieldInput();
    // An empty side becomes 0, which later means that the side isn't given and the area stands on
    // its own.
    fitA_ = num::parseOr(EditA->text(), 0);
    fitB_ = num::parseOr(EditB->text(), 0);
    fit_.s = num::parseOr(EditS->text(), 0);
    fitRows_ = distanceRows();
    // The two flags tell different things: fitInvalid_ describes the latest step, while fitDone_
    // says that at least one step got as far as a result.
    fitInvalid_ = false;
    fitDone_ = false;
}

void TMKFundFm::FitSet(const QString& name, double value)
{
    if (name == mkfundut::PekvParam) fit_.pekv = value;
    else if (name == mkfundut::P1Param) fit_.p1 = value;
    else if (name == mkfundut::PbParam) fit_.pb = value;
    else if (name == mkfundut::LParam) fit_.l = value;
    else if (name == mkfundut::DbParam) fit_.db = value;
    else if (name == mkfundut::DbbParam) fit_.dbb = value;
    else if (name == mkfundut::NParam) fit_.n = int(std::nearbyint(value));
    else if (name == mkfundut::AParam) fitA_ = value;
    else if (name == mkfundut::BParam) fitB_ = value;
    else if (name == mkfundut::SParam) fit_.s = value;
}

// One trial of a fit: derives S and Kп for the tried values, refuses what has no R and computes
// the field otherwise. The tests stand in the order of the formulas, so no stage is reached with a
// value it would divide by or take the logarithm of wrongly.
FitStep TMKFundFm::FitCompute()
{
    // S as the form shows it for a and b, so the written-back answer computes the same R.
    if (fitA_ > 0 && fitB_ > 0) fit_.s = num::parseOr(buildfund::AreaText(fitA_, fitB_), 0);
    // Kп belongs to the Lб tried.
    mkfund::DistanceRows rows = fitRows_;
    fit_.kp = num::parseOr(mkfund::ComputeKp(rows, fit_.l), 1);
    // Written as a negated comparison so that a value which isn't a number is caught along with
    // zero and negative ones.
    fitInvalid_ = !(fit_.s > 0) || !(fit_.l > 0) || !(fit_.p1 > 0) || fit_.n < 1;
    if (fitInvalid_) return FitStep::violated();  // the checks say it in their words
    // What "Расчет" says of the diameters the step derives.
    fitInvalid_ = mkfund::ComputeDk(fit_) <= 0;
    if (fitInvalid_) return FitStep::refused(mkfund::DkZeroText());
    fitField_ = mkfund::ComputeField(fit_);
    // The field is computed before its Dэ can be tested. When Dэ is 0 the other members of
    // fitField_ have no meaning, and fitInvalid_ keeps FitWriteBack from showing them.
    fitInvalid_ = fitField_.dekv <= 0;
    if (fitInvalid_) return FitStep::refused(mkfund::DekvZeroText());
    fitDone_ = true;
    return FitStep::result(fitField_.r);
}

void TMKFundFm::FitWriteBack(const FitOutcome& outcome)
{
    // Sides that weren't given stay empty on the form and aren't turned into zeros.
    if (fitA_ != 0) EditA->setText(num::general(fitA_));
    if (fitB_ != 0) EditB->setText(num::general(fitB_));
    // Written after the sides. With both sides given, it uses the same text that FitCompute
    // parsed, so the area on the form is the one R was computed with.
    if (fit_.s != 0) EditS->setText(fitA_ > 0 && fitB_ > 0 ? buildfund::AreaText(fitA_, fitB_) : num::general(fit_.s));
    EditPekv->setText(num::general(fit_.pekv));
    EditP1->setText(num::general(fit_.p1));
    EditPb->setText(num::general(fit_.pb));
    EditL->setText(num::general(fit_.l));
    EditDb->setText(num::general(fit_.db));
    EditDbb->setText(num::general(fit_.dbb));
    SpinNf->setText(QString::number(fit_.n));
    // In each of these cases fitField_ holds no result for the values just written. The inputs
    // stay for the user to see, and the result is cleared.
    if (outcome.violated || fitInvalid_ || !fitDone_) {
        ClearResult();
        return;
    }
    // Needed because writing Lб has emptied the Ki cells. It fills Kп, Zi and Ki for the fitted
    // length without messages, and must precede the order text, which quotes them.
    ComputeKp(false);
    showField(fitField_);
    WriteCalculationOrder();
}

namespace mkfundut {

// "1/2" (and any further characters) from position `from` to the end as a superscript.
FormulaMarks superFrom(const QString& text, int from)
{
    // Positions count from 1 and the last one is included. For the area 100 the text is 1001/2,
    // and marking from 4 raises the last three characters, giving 100 to the power 1/2.
    FormulaMarks m;
    formula::markRange(m, from, int(text.size()), QStringLiteral("Super"));
    return m;
}

// A piece of a formula picture: a fraction, or a text with its marks.
struct Piece {
    // A piece is a fraction as soon as its top or bottom has text, and its text member is then not
    // drawn.
    QString top, bottom;
    FormulaMarks topMarks, bottomMarks;
    QString text;
    FormulaMarks textMarks;
};

// Leaves the text part empty, which together with a filled top or bottom makes drawPieces take the
// piece as a fraction.
Piece frac(const QString& top, const FormulaMarks& tm, const QString& bottom, const FormulaMarks& bm)
{
    return {top, bottom, tm, bm, {}, {}};
}

// Leaves top and bottom empty, so the piece is drawn as running text on the main line.
Piece text(const QString& t, const FormulaMarks& m = {}) { return {{}, {}, {}, {}, t, m}; }

// Lays out the head and then the pieces from left to right on one line. Each drawing call moves x
// past what it drew, so the order of the list is the order on paper.
void drawPieces(draw::Bitmap& bm, const QString& head, const FormulaMarks& headMarks, const QVector<Piece>& pieces)
{
    DrawFormulaPicture(bm, QStringLiteral("r = "), [&](int y, int& x) {
        // Plain and marked texts take different drawing calls; the marked one is used only where a
        // character has to be lowered, raised or set in the Symbol font.
        if (headMarks.isEmpty()) DrawCenteredText(bm, y, head, x);
        else DrawCenteredFormulaText(bm, y, head, headMarks, x);
        for (const Piece& p : pieces) {
            if (!p.top.isEmpty() || !p.bottom.isEmpty()) DrawFormulaFraction(bm, y, p.top, p.bottom, p.topMarks, p.bottomMarks, x);
            else if (p.textMarks.isEmpty()) DrawCenteredText(bm, y, p.text, x);
            else DrawCenteredFormulaText(bm, y, p.text, p.textMarks, x);
        }
    });
}

const FormulaMarks& rhoMarks()
{
    // For names of two characters such as rБ, r1 and rЭ: the first becomes ρ and the second its
    // index. A longer index would need marks of its own. Built once and shared.
    static const FormulaMarks m = formula::marksAt({{1, "Symbol"}, {2, "Sub"}});
    return m;
}

const FormulaMarks& rootMarks()
{
    // For S1/2, where characters 2 to 4 are raised. It fits a base of one character only; areas
    // given as numbers use superFrom.
    static const FormulaMarks m = formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}});
    return m;
}

QVector<Piece> rbSymbols(const QString& tail)
{
    // The three terms are put together from four fractions, two of them used twice: pб/(2πLб) in
    // the first and second term, and 4Lб/Dб in the second and third. The marks sit on the last
    // character of each name, such as 6 in 2*П*LБ.
    const Piece over = frac(QStringLiteral("rБ"), rhoMarks(), QStringLiteral("2*П*LБ"), formula::marksAt({{6, "Sub"}}));
    const Piece over1 =
        frac(QStringLiteral("r1"), rhoMarks(), QStringLiteral("2*П*LБ"), formula::marksAt({{6, "Sub"}}));
    const Piece lnd = frac(QStringLiteral("4*LБ"), formula::marksAt({{4, "Sub"}}), QStringLiteral("dБ"),
                           formula::marksAt({{2, "Sub"}}));
    const Piece lnD = frac(QStringLiteral("4*LБ"), formula::marksAt({{4, "Sub"}}), QStringLiteral("DБ"),
                           formula::marksAt({{2, "Sub"}}));
    return {over, text(QStringLiteral("*Ln")), lnd, text(QStringLiteral(" - ")), over, text(QStringLiteral("*Ln")), lnD,
            text(QStringLiteral(" + ")), over1, text(QStringLiteral("*Ln")), lnD, text(tail)};
}

// DК or DЭ = 4·LБ/e^E with E its exponent's name.
QVector<Piece> diameterSymbols(const QString& e, const QString& tail)
{
    // The marks raise characters 2 and 3, so the name of the exponent must have two characters, as
    // E1 and E2 do. A number in its place needs superFrom.
    return {frac(QStringLiteral("4*LБ"), formula::marksAt({{4, "Sub"}}), QStringLiteral("e") + e,
                 formula::marksAt({{2, "Super"}, {3, "Super"}})),
            text(tail)};
}

QVector<Piece> exponentSymbols(const QString& r, const QString& tail)
{
    // Position 6 is the index of L and position 9 the index of the name passed in, which must
    // therefore have two characters, such as rБ or RБ.
    return {frac(QStringLiteral("2*П*LБ*") + r, formula::marksAt({{6, "Sub"}, {9, "Sub"}}), QStringLiteral("r1"),
                 rhoMarks()),
            text(tail)};
}

QVector<Piece> kiSymbols(const QString& tail)
{
    // One set of marks serves top and bottom, since the two differ only in the sign at position
    // 13. Counting "(Ri2+LБ2)1/2+LБ" from 1, the squares are at 4 and 8, the power 1/2 at 10 to
    // 12, and the indices of L at 7 and 15.
    const FormulaMarks m = formula::marksAt(
        {{4, "Super"}, {7, "Sub"}, {8, "Super"}, {10, "Super"}, {11, "Super"}, {12, "Super"}, {15, "Sub"}});
    return {frac(QStringLiteral("(Ri2+LБ2)1/2+LБ"), m, QStringLiteral("(Ri2+LБ2)1/2-LБ"), m), text(tail)};
}

QVector<Piece> srbSymbols(const QString& tail)
{
    // The square bracket opened by the second piece is closed by the tail, so a caller has to pass
    // the logarithm of Kп with its closing bracket, as in "*Ln(Кп)], Ом;".
    return {frac(QStringLiteral("1"), {}, QStringLiteral("nБ"), formula::marksAt({{2, "Sub"}})),
            text(QStringLiteral("*[")),
            frac(QStringLiteral("r1"), rhoMarks(), QStringLiteral("2*П*LБ"), formula::marksAt({{6, "Sub"}})),
            text(QStringLiteral("*Ln")),
            frac(QStringLiteral("4*LБ"), formula::marksAt({{4, "Sub"}}), QStringLiteral("DК"),
                 formula::marksAt({{2, "Sub"}})),
            text(QStringLiteral(" + ")),
            frac(QStringLiteral("r1"), rhoMarks(), QStringLiteral("4*П*LБ"), formula::marksAt({{6, "Sub"}})),
            text(tail)};
}

QVector<Piece> cSymbols(const QString& tail)
{
    // In the last piece N takes the power 1/2 at positions 4 to 6, and the 2 at position 10 is the
    // square of the whole parenthesis. The tail is appended after the closing bracket, where it
    // doesn't shift the marks.
    return {frac(QStringLiteral("S1/2"), rootMarks(), QStringLiteral("2*П*LБ*N"), formula::marksAt({{6, "Sub"}})),
            text(QStringLiteral(" * [Ln")),
            frac(QStringLiteral("8*LБ"), formula::marksAt({{4, "Sub"}}), QStringLiteral("DЭ"),
                 formula::marksAt({{2, "Sub"}})),
            text(QStringLiteral("-1 + ")),
            frac(QStringLiteral("2*1,37*LБ"), formula::marksAt({{9, "Sub"}}), QStringLiteral("S1/2"), rootMarks()),
            text(QStringLiteral("*(N1/2-1)2]") + tail,
                 formula::marksAt({{4, "Super"}, {5, "Super"}, {6, "Super"}, {10, "Super"}}))};
}

QVector<Piece> rSymbols(const QString& tail)
{
    return {frac(QStringLiteral("rЭ"), rhoMarks(), QStringLiteral("S1/2"), rootMarks()), text(tail)};
}

}  // namespace mkfundut

// --- reports ---------------------------------------------------------------------------------------------

void TMKFundFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using mkfundut::rho;
    using mkfundut::sub;
    // Indices are capitals in the pictures, and the text around them follows so that a symbol
    // looks the same in both. Without pictures the small letters are used.
    const QString b = pictures ? QStringLiteral("Б") : QStringLiteral("б");
    const QString s = EditS->text(), l = EditL->text(), p1 = EditP1->text(), pb = EditPb->text(), db = EditDb->text(),
                  dbb = EditDbb->text(), rb = EditRb->text(), dk = EditDk->text(), srb = EditSRb->text(),
                  dekv = EditDekv->text(), kp = EditKp->text(), n = SpinNf->text(), nb = SpinNb->text();
    // One counter for the whole report: it goes to the soil part as well as to each picture below,
    // so it mustn't be started again in between.
    int counter = 0;
    // Draws a formula into a new bitmap and inserts it at the current place, so pictures stand in
    // the report in the order of these calls.
    const auto picture = [&](const QString& head, const FormulaMarks& headMarks, const QVector<mkfundut::Piece>& pieces) {
        draw::Bitmap bm = NewFormulaBitmap();
        mkfundut::drawPieces(bm, head, headMarks, pieces);
        WordInsertFormulaBitmap(bm, word, counter);
    };
    const FormulaMarks sub2 = formula::marksAt({{2, "Sub"}});
    // Short form for fractions whose top is plain numbers, with marks on the bottom alone if
    // needed. Where the top needs marks, mkfundut::frac is called by its full name.
    const auto frac = [](const QString& top, const QString& bottom, const FormulaMarks& bm = {}) {
        return mkfundut::frac(top, {}, bottom, bm);
    };
    // The exponents of Dк and Dэ aren't kept by the calculation, so the pictures work them out
    // again from the shown texts: 0,6, 148,43 and 80 give 2π·0,6·148,43/80 = 6,99. The division is
    // by the shown p1.
    const auto exponent = [](const QString& l, const QString& r, const QString& p1) {
        return num::format(QStringLiteral("0.##"),
                           2 * std::numbers::pi * num::parseOr(l, 0) * num::parseOr(r, 0) / num::parseOr(p1, 0));
    };
    const auto centre = [&word] { word.alignCenter(); };
    const auto left = [&word] { word.alignLeft(); };
    WordTypeText(QStringLiteral("Площадь производственного здания с металлическими колоннами: S = ") + s + QStringLiteral(" м"),
                 word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r"), word);
    // The same choice as in the order text: either the soil object explains how pэ came about, or
    // the two resistivities are simply stated.
    if (chkPekv->isChecked()) {
        soil.writeReport(word, pictures, counter, s, EditPekv->text(), false);
    } else {
        WordTypeText(QStringLiteral("Удельное сопротивление верхнего слоя земли: "), word);
        rho(word, QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + p1 + QStringLiteral(" Ом м.\r"), word);
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление грунта: "), word);
        rho(word, pictures ? QStringLiteral("Э") : QStringLiteral("э"));
        WordTypeText(QStringLiteral(" = ") + EditPekv->text() + QStringLiteral(" Ом м.\r"), word);
    }
    WordTypeText(QStringLiteral("Число железобетонных фундаментов (металлических колонн): N = ") + n + QStringLiteral(" шт.\r"),
                 word);
    WordTypeText(QStringLiteral("Удельное сопротивление бетона фундамента: "), word);
    rho(word, b);
    WordTypeText(QStringLiteral(" = ") + pb + QStringLiteral(" Ом м.\r"), word);
    sub(word, QStringLiteral("Количество анкерных болтов на каждый железобетонный фундамент: n"), b);
    WordTypeText(QStringLiteral(" = ") + nb + QStringLiteral(" шт.\r"), word);
    sub(word, QStringLiteral("Длина анкерного болта: L"), b);
    WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" м.\r"), word);
    sub(word, QStringLiteral("Диаметр анкерного болта: d"), b);
    WordTypeText(QStringLiteral(" = ") + db + QStringLiteral(" м.\r"), word);
    sub(word, QStringLiteral("Диаметр анкерного болта вместе с наименьшим защитным слоем бетона: D"), b);
    WordTypeText(QStringLiteral(" = ") + dbb + QStringLiteral(" м.\r"), word);
    // Moves the progress on. In the sections below the calls must come out equal in number with
    // and without pictures, even where they stand inside a branch.
    advance();
    // Each call types a stretch of the sentence and then the lowered i, and the next stretch
    // returns to the normal line.
    sub(word, QStringLiteral("Расстояния между анкерными болтами (X"), QStringLiteral("i"));
    sub(word, QStringLiteral(" - по горизонтали от 1-го болта до i-го, Y"), QStringLiteral("i"));
    sub(word, QStringLiteral(" - по вертикали от 1-го болта до i-го, R"), QStringLiteral("i"));
    WordTypeText(QStringLiteral(" - полное расстояние от 1-го болта до i-го):\r"), word);
    const mkfund::DistanceRows rows = distanceRows();
    QStringList ks;
    for (int r = 0; r < rows.size(); ++r) {
        // The bolt number is taken from the grid and not counted from the row, so the indices
        // agree with what the user sees there.
        const QString i = mkfundut::cell(StringGrid1, r, 0);
        if (!rows[r].x.isEmpty()) {
            sub(word, QStringLiteral("X"), i);
            WordTypeText(QStringLiteral(" = ") + rows[r].x + QStringLiteral(" м; "), word);
        }
        if (!rows[r].y.isEmpty()) {
            sub(word, QStringLiteral("Y"), i);
            WordTypeText(QStringLiteral(" = ") + rows[r].y + QStringLiteral(" м; "), word);
        }
        if (!rows[r].z.isEmpty()) {
            sub(word, QStringLiteral("R"), i);
            WordTypeText(QStringLiteral(" = ") + rows[r].z + (r == rows.size() - 1 ? QStringLiteral(" м.") : QStringLiteral(" м;")),
                         word);
        }
        // Ends the paragraph of this row, whichever of the three values it had.
        WordTypeText(QStringLiteral("\r"), word);
        // Collected while going through the rows and used in the product line of Kп further down.
        ks << rows[r].k;
    }
    WordTypeText(QStringLiteral("Определим сопротивление фундаментного поля при условии, что заземлителями являются анкерные "
                                "болты, несоединенные с арматурой фундаментов.\r\r"),
                 word);
    advance();
    // rб
    WordTypeText(QStringLiteral("Сопротивление одного анкерного болта:\r"), word);
    centre();
    if (pictures) {
        // The denominators and numerators that recur in the three terms, made once from the shown
        // numbers: for a bolt of 0,6 four is 4*0,6.
        const QString two = QStringLiteral("2*") + num::pi(rb) + u'*' + l, four = QStringLiteral("4*") + l;
        picture(QStringLiteral("rБ = "), sub2, mkfundut::rbSymbols(QStringLiteral(", Ом;")));
        picture(QStringLiteral("rБ = "), sub2,
                {frac(pb, two), mkfundut::text(QStringLiteral("*Ln")), frac(four, db), mkfundut::text(QStringLiteral(" - ")),
                 frac(pb, two), mkfundut::text(QStringLiteral("*Ln")), frac(four, dbb), mkfundut::text(QStringLiteral(" + ")),
                 frac(p1, two), mkfundut::text(QStringLiteral("*Ln")), frac(four, dbb),
                 mkfundut::text(QStringLiteral(" = ") + rb + QStringLiteral(" Ом."))});
        // Leaves a blank line after the pictures; in the other branch the double break at the end
        // of the last text does it.
        WordTypeText(QStringLiteral("\r"), word);
    } else {
    sub(word, QStringLiteral("r"), b);
    WordTypeText(QStringLiteral(" = "), word);
    rho(word, b);
    sub(word, QStringLiteral("/2/П/L"), b);
    sub(word, QStringLiteral("*Ln(4*L"), b);
    sub(word, QStringLiteral("/d"), b);
    WordTypeText(QStringLiteral(") - "), word);
    rho(word, b);
    sub(word, QStringLiteral("/2/П/L"), b);
    sub(word, QStringLiteral("*Ln(4*L"), b);
    sub(word, QStringLiteral("/D"), b);
    WordTypeText(QStringLiteral(") + "), word);
    rho(word, QStringLiteral("1"));
    sub(word, QStringLiteral("/2/П/L"), b);
    sub(word, QStringLiteral("*Ln(4*L"), b);
    sub(word, QStringLiteral("/D"), b);
    WordTypeText(QStringLiteral("), Ом;\r"), word);
    sub(word, QStringLiteral("r"), b);
    // The same pattern of places as in the order text, without the head, because r and its index
    // have just been typed separately.
    WordTypeText(QStringLiteral(" = %1/2/%7/%2*Ln(4*%2/%3) - %1/2/%7/%2*Ln(4*%2/%4) + %5/2/%7/%2*Ln(4*%2/%4) = %6 Ом.\r\r")
                     .arg(pb, l, db, dbb, p1, rb, num::pi(rb)),
                 word);
    }
    left();
    advance();
    // Dк
    WordTypeText(QStringLiteral("Кажущийся диаметр электрода в земле с "), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral(":\r"), word);
    centre();
    if (pictures) {
        const QString e1 = exponent(l, rb, p1);
        // A long exponent is hard to read when raised, so the pictures name it E1, give its
        // formula, then its value, and put the number into the last picture.
        picture(QStringLiteral("DК = "), sub2, mkfundut::diameterSymbols(QStringLiteral("E1"), QStringLiteral(", м,")));
        picture(QStringLiteral("где E1 = "), formula::marksAt({{6, "Sub"}}),
                mkfundut::exponentSymbols(QStringLiteral("rБ"), QStringLiteral(";")));
        picture(QStringLiteral("E1 = "), sub2,
                {frac(QStringLiteral("2*") + num::pi(e1) + u'*' + l + u'*' + rb, p1), mkfundut::text(QStringLiteral(" = ") + e1 + u';')});
        // Character 1 is e and the rest is the exponent, so the marks start at 2: in e6,99
        // characters 2 to 5 are raised.
        picture(QStringLiteral("DК = "), sub2,
                {frac(QStringLiteral("4*") + l, QStringLiteral("e") + e1, mkfundut::superFrom(QStringLiteral("e") + e1, 2)),
                 mkfundut::text(QStringLiteral(" = ") + dk + QStringLiteral(" м."))});
        WordTypeText(QStringLiteral("\r"), word);
        left();
        advance();
    } else {
    // Without pictures the exponent is written out inside exp(), so E1 isn't introduced.
    sub(word, QStringLiteral("D"), QStringLiteral("к"));
    sub(word, QStringLiteral(" = 4*L"), b);
    sub(word, QStringLiteral("/exp(2*П*L"), b);
    sub(word, QStringLiteral("*r"), b);
    WordTypeText(QStringLiteral("/"), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("), м;\r"), word);
    sub(word, QStringLiteral("D"), QStringLiteral("к"));
    WordTypeText(QStringLiteral(" = 4*%1/exp(2*%5*%1*%2/%3) = %4 м.\r\r").arg(l, rb, p1, dk, num::pi(dk)), word);
    left();
    advance();
    }
    // Kп
    sub(word, QStringLiteral("Коэффициент К"), QStringLiteral("п"));
    WordTypeText(QStringLiteral(", учитывающий взаимное влияние анкерных болтов:\r"), word);
    centre();
    sub(word, QStringLiteral("К"), QStringLiteral("п"));
    sub(word, QStringLiteral(" = К"), QStringLiteral("2"));
    sub(word, QStringLiteral("*К"), QStringLiteral("3"));
    sub(word, QStringLiteral("* .. *К"), QStringLiteral("i"));
    WordTypeText(QStringLiteral(",\r"), word);
    left();
    sub(word, QStringLiteral("где К"), QStringLiteral("i"));
    WordTypeText(QStringLiteral(" -  коэффициент, учитывающий взаимное влияние 1-го и i-го болтов:\r"), word);
    centre();
    // Serves both the general formula and the rows with numbers: the general call passes the
    // letters R and L with an empty value, the others pass the texts of the row and " = " with its
    // Ki. The squares and the power 1/2 are typed as superscripts between the pieces.
    const auto ki = [&](const QString& index, const QString& ri, const QString& li, const QString& value) {
        sub(word, QStringLiteral("К"), index);
        WordTypeText(QStringLiteral(" = [(") + ri, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(u'+' + li, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(u'+' + li + QStringLiteral("] / [(") + ri, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(u'+' + li, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(u'-' + li + u']' + value + QStringLiteral(";\r"), word);
    };
    if (pictures) {
        picture(QStringLiteral("Ki = "), {}, mkfundut::kiSymbols(QStringLiteral(";")));
        for (int r = 0; r < rows.size(); ++r) {
            const QString i = mkfundut::cell(StringGrid1, r, 0), z = rows[r].z;
            const QString top = u'(' + z + QStringLiteral("2+") + l + QStringLiteral("2)1/2+") + l;
            const QString bottom = u'(' + z + QStringLiteral("2+") + l + QStringLiteral("2)1/2-") + l;
            FormulaMarks m;
            // Finds the raised characters in a text whose length varies. For a distance of 0,67
            // and a bolt of 0,6 the top is (0,672+0,62)1/2+0,6: the first square is at 4 + 2 = 6,
            // the second at 6 + 1 + 3 + 1 = 11, and the power 1/2 takes 13 to 15. The bottom
            // differs in one sign, so the same marks fit.
            const int z2 = int(z.size()) + 2, l2 = z2 + 1 + int(l.size()) + 1;
            for (int at : {z2, l2, l2 + 2, l2 + 3, l2 + 4}) formula::mark(m, at, QStringLiteral("Super"));
            FormulaMarks head;
            // Lowers the whole bolt number after K: position 2 for bolt 5, positions 2 and 3 for
            // bolt 10.
            formula::markRange(head, 2, 1 + int(i.size()), QStringLiteral("Sub"));
            picture(u'K' + i + QStringLiteral(" = "), head,
                    {mkfundut::frac(top, m, bottom, m), mkfundut::text(QStringLiteral(" = ") + rows[r].k + u';')});
        }
    } else {
        ki(QStringLiteral("i"), QStringLiteral("R"), QStringLiteral("L"), QString());
        for (int r = 0; r < rows.size(); ++r)
            ki(mkfundut::cell(StringGrid1, r, 0), rows[r].z, l, QStringLiteral(" = ") + rows[r].k);
    }
    // Typed as text in both modes. The product may have as many factors as the grid has rows, and
    // text can run on over several lines.
    sub(word, QStringLiteral("К"), QStringLiteral("п"));
    WordTypeText(QStringLiteral(" = ") + ks.join(u'*') + QStringLiteral(" = ") + kp + QStringLiteral(".\r\r"), word);
    left();
    advance();
    // Rб
    WordTypeText(QStringLiteral("Суммарное сопротивление анкерных болтов:\r"), word);
    centre();
    if (pictures) {
        // The tail closes the bracket that srbSymbols opened before the sum.
        picture(QStringLiteral("RБ = "), sub2, mkfundut::srbSymbols(QStringLiteral("*Ln(Кп)], Ом;")));
        picture(QStringLiteral("RБ = "), sub2,
                {frac(QStringLiteral("1"), nb), mkfundut::text(QStringLiteral("*[")), frac(p1, QStringLiteral("2*") + num::pi(srb) + u'*' + l),
                 mkfundut::text(QStringLiteral("*Ln")), frac(QStringLiteral("4*") + l, dk), mkfundut::text(QStringLiteral(" + ")),
                 frac(p1, QStringLiteral("4*") + num::pi(srb) + u'*' + l),
                 mkfundut::text(QStringLiteral("*Ln(") + kp + QStringLiteral(")] = ") + srb + QStringLiteral(" Ом."))});
        WordTypeText(QStringLiteral("\r"), word);
    } else {
    sub(word, QStringLiteral("R"), b);
    sub(word, QStringLiteral(" = 1/n"), b);
    WordTypeText(QStringLiteral("*["), word);
    rho(word, QStringLiteral("1"));
    sub(word, QStringLiteral("/2/П/L"), b);
    sub(word, QStringLiteral("*Ln(4*L"), b);
    sub(word, QStringLiteral("/D"), QStringLiteral("к"));
    WordTypeText(QStringLiteral(") + "), word);
    rho(word, QStringLiteral("1"));
    sub(word, QStringLiteral("/4/П/L"), b);
    sub(word, QStringLiteral("*Ln(К"), QStringLiteral("п"));
    WordTypeText(QStringLiteral(")], Ом;\r"), word);
    sub(word, QStringLiteral("R"), b);
    WordTypeText(QStringLiteral(" = 1/%1*[%2/2/%7/%3*Ln(4*%3/%4) + %2/4/%7/%3*Ln(%5)] = %6 Ом.\r\r")
                     .arg(nb, p1, l, dk, kp, srb, num::pi(srb)),
                 word);
    }
    left();
    advance();
    // Dэ
    WordTypeText(QStringLiteral("Эквивалентный диаметр анкерного болта:\r"), word);
    centre();
    if (pictures) {
        // The same exponent as for Dк, but with Rб of the bolts together in place of rб of a
        // single one: 36,91 in place of 148,43 gives 1,74 and a much larger diameter.
        const QString e2 = exponent(l, srb, p1);
        picture(QStringLiteral("DЭ = "), sub2, mkfundut::diameterSymbols(QStringLiteral("E2"), QStringLiteral(", м,")));
        picture(QStringLiteral("где E2 = "), formula::marksAt({{6, "Sub"}}),
                mkfundut::exponentSymbols(QStringLiteral("RБ"), QStringLiteral(";")));
        picture(QStringLiteral("E2 = "), sub2,
                {frac(QStringLiteral("2*") + num::pi(e2) + u'*' + l + u'*' + srb, p1), mkfundut::text(QStringLiteral(" = ") + e2 + u';')});
        picture(QStringLiteral("DЭ = "), sub2,
                {frac(QStringLiteral("4*") + l, QStringLiteral("e") + e2, mkfundut::superFrom(QStringLiteral("e") + e2, 2)),
                 mkfundut::text(QStringLiteral(" = ") + dekv + QStringLiteral(" м."))});
        WordTypeText(QStringLiteral("\r"), word);
    } else {
    sub(word, QStringLiteral("D"), QStringLiteral("э"));
    sub(word, QStringLiteral(" = 4*L"), b);
    sub(word, QStringLiteral("/exp(2*П*L"), b);
    sub(word, QStringLiteral("*R"), b);
    WordTypeText(QStringLiteral("/"), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("), м;\r"), word);
    sub(word, QStringLiteral("D"), QStringLiteral("э"));
    WordTypeText(QStringLiteral(" = 4*%1/exp(2*%5*%1*%2/%3) = %4 м.\r\r").arg(l, srb, p1, dekv, num::pi(dekv)), word);
    }
    left();
    advance();
    // C
    WordTypeText(QStringLiteral("Коэффициент С:\r"), word);
    centre();
    if (pictures) {
        const QString sRoot = s + QStringLiteral("1/2"), tail = QStringLiteral("*(") + n + QStringLiteral("1/2-1)2] = ");
        // The marks are measured on the beginning of the tail that ends with the power 1/2: for N
        // = 4 that text is *(41/2, and the marks start at 3 + 1 = 4 and end with it. Measured on
        // the full tail, they would raise the rest of the line too.
        FormulaMarks tailMarks = mkfundut::superFrom(QStringLiteral("*(") + n + QStringLiteral("1/2"), 3 + int(n.size()));
        // indexOf counts from 0 and marks from 1, so adding 2 to the place of the bracket gives
        // the digit after it.
        formula::mark(tailMarks, int(tail.indexOf(QStringLiteral(")2]"))) + 2, QStringLiteral("Super"));  // the square of (N^1/2 - 1)
        picture(QStringLiteral("C = "), {}, mkfundut::cSymbols(QStringLiteral(";")));
        // In the numeric picture S appears twice as a base with its power, above and below a bar,
        // and both use marks that begin just after the digits of S.
        picture(QStringLiteral("C = "), {},
                {mkfundut::frac(sRoot, mkfundut::superFrom(sRoot, int(s.size()) + 1), QStringLiteral("2*") + num::pi(EditC->text()) + u'*' + l + u'*' + n, {}),
                 mkfundut::text(QStringLiteral(" * [Ln")), frac(QStringLiteral("8*") + l, dekv), mkfundut::text(QStringLiteral("-1 + ")),
                 frac(QStringLiteral("2*1,37*") + l, sRoot, mkfundut::superFrom(sRoot, int(s.size()) + 1)),
                 mkfundut::text(tail + EditC->text() + u'.', tailMarks)});
        WordTypeText(QStringLiteral("\r"), word);
    } else {
    WordTypeText(QStringLiteral("C = S"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    sub(word, QStringLiteral("/2/П/L"), b);
    sub(word, QStringLiteral("/N*[Ln(8*L"), b);
    sub(word, QStringLiteral("/D"), QStringLiteral("э"));
    sub(word, QStringLiteral(") - 1 + 2*1,37*L"), b);
    WordTypeText(QStringLiteral("/S"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral("*(N"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral("-1)"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("];\r"), word);
    // With numbers the line is broken at each superscript: the plain text before it, the power,
    // and then the text after it. The places %1 to %5 cover only the middle stretch, between the
    // first power and the second.
    WordTypeText(QStringLiteral("C = ") + s, word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral("/2/%5/%1/%2*[Ln(8*%1/%3) - 1 + 2*1,37*%1/%4").arg(l, n, dekv, s, num::pi(EditC->text())), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral("*(") + n, word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral("-1)"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("] = ") + EditC->text() + QStringLiteral(".\r\r"), word);
    }
    left();
    advance();
    // R
    WordTypeText(QStringLiteral("Сопротивление растеканию фундаментного поля здания:\r"), word);
    centre();
    if (pictures) {
        const QString sRoot = s + QStringLiteral("1/2");
        // The coefficient belongs to the head and not to the fraction, so the picture reads C
        // times pэ over the root of S.
        picture(QStringLiteral("R = C*"), {}, mkfundut::rSymbols(QStringLiteral(", Ом;")));
        picture(QStringLiteral("R = ") + EditC->text() + u'*', {},
                {frac(EditPekv->text(), sRoot, mkfundut::superFrom(sRoot, int(s.size()) + 1)),
                 mkfundut::text(QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."))});
        WordTypeText(QStringLiteral("\r"), word);
        left();
        advance();
        // The picture branch has already set the alignment back and moved the progress, so it
        // leaves here; going on would type the formula a second time as text.
        return;
    }
    WordTypeText(QStringLiteral("R = C*"), word);
    rho(word, pictures ? QStringLiteral("Э") : QStringLiteral("э"));
    WordTypeText(QStringLiteral("/S"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral(", Ом;\r"), word);
    WordTypeText(QStringLiteral("R = ") + EditC->text() + u'*' + EditPekv->text() + u'/' + s, word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    // R is the text of the result field, already rounded, and isn't computed from the line before
    // it.
    WordTypeText(QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом.\r\r"), word);
    left();
    advance();
}

// --- formula drawers of the methods reference ---------------------------------------------------------

void TMKFundFm::DrawFormulaPekv(draw::Bitmap& bm) { pekvparts::drawPekvFormula(bm); }

void TMKFundFm::DrawFormulaA(draw::Bitmap& bm)
{
    // The root of S stands below the bar here, while in the formula for B it is above, which is
    // why that one can't use rootMarks.
    mkfundut::drawPieces(bm, QStringLiteral("A = "), {},
                         {mkfundut::frac(QStringLiteral("-a*h"), {}, QStringLiteral("S1/2"), mkfundut::rootMarks()),
                          mkfundut::text(QStringLiteral(","))});
}

void TMKFundFm::DrawFormulaB(draw::Bitmap& bm)
{
    // In -b*S1/2 the power begins at character 5, after the sign, the letter, the star and S, so
    // it has its own marks.
    mkfundut::drawPieces(
        bm, QStringLiteral("B = "), {},
        {mkfundut::frac(QStringLiteral("-b*S1/2"), formula::marksAt({{5, "Super"}, {6, "Super"}, {7, "Super"}}),
                        QStringLiteral("h"), {}),
         mkfundut::text(QStringLiteral(","))});
}

void TMKFundFm::DrawFormulaRb(draw::Bitmap& bm)
{
    // The drawers from here on take the piece lists used by the report and change the ending
    // alone: a comma or a full stop to suit a running text. A correction to a formula in the list
    // therefore reaches both.
    mkfundut::drawPieces(bm, QStringLiteral("rБ = "), formula::marksAt({{2, "Sub"}}),
                         mkfundut::rbSymbols(QStringLiteral(", Ом,")));
}

void TMKFundFm::DrawFormulaDk(draw::Bitmap& bm)
{
    mkfundut::drawPieces(bm, QStringLiteral("DК = "), formula::marksAt({{2, "Sub"}}),
                         mkfundut::diameterSymbols(QStringLiteral("E1"), QStringLiteral(", м,")));
}

void TMKFundFm::DrawFormulaE1(draw::Bitmap& bm)
{
    // The words before the symbol count as well: in "где E1 = " the index of E is character 6.
    mkfundut::drawPieces(bm, QStringLiteral("где E1 = "), formula::marksAt({{6, "Sub"}}),
                         mkfundut::exponentSymbols(QStringLiteral("rБ"), QStringLiteral(".")));
}

void TMKFundFm::DrawFormulaKi(draw::Bitmap& bm)
{
    // The head goes without marks, so the i of Ki stands on the line here, as in the report's
    // general picture.
    mkfundut::drawPieces(bm, QStringLiteral("Ki = "), {}, mkfundut::kiSymbols(QStringLiteral(",")));
}

void TMKFundFm::DrawFormulaSRb(draw::Bitmap& bm)
{
    // Passes the logarithm of Kп together with the closing bracket, as srbSymbols leaves its
    // bracket open.
    mkfundut::drawPieces(bm, QStringLiteral("RБ = "), formula::marksAt({{2, "Sub"}}),
                         mkfundut::srbSymbols(QStringLiteral("*Ln(Кп)], Ом,")));
}

void TMKFundFm::DrawFormulaDekv(draw::Bitmap& bm)
{
    mkfundut::drawPieces(bm, QStringLiteral("DЭ = "), formula::marksAt({{2, "Sub"}}),
                         mkfundut::diameterSymbols(QStringLiteral("E2"), QStringLiteral(", м,")));
}

void TMKFundFm::DrawFormulaE2(draw::Bitmap& bm)
{
    // Dэ uses the exponent formula of Dк with the capital R for the bolts taken together.
    mkfundut::drawPieces(bm, QStringLiteral("где E2 = "), formula::marksAt({{6, "Sub"}}),
                         mkfundut::exponentSymbols(QStringLiteral("RБ"), QStringLiteral(".")));
}

void TMKFundFm::DrawFormulaC(draw::Bitmap& bm)
{
    mkfundut::drawPieces(bm, QStringLiteral("C = "), {}, mkfundut::cSymbols(QStringLiteral(",")));
}

void TMKFundFm::DrawFormulaR(draw::Bitmap& bm)
{
    // Ends with a full stop, being the last formula of the sequence.
    mkfundut::drawPieces(bm, QStringLiteral("R = C*"), {}, mkfundut::rSymbols(QStringLiteral(", Ом.")));
}

// Gives null if no form of this class is found, since qobject_cast answers null both for a null
// pointer and for an object of another type.
TMKFundFm* MKFundFm() { return qobject_cast<TMKFundFm*>(app::formByClass(QStringLiteral("TMKFundFm"))); }

namespace structures {

void registerMKFundFm()
{
    // Under this class name the factory makes the form, the drawers are looked up and MKFundFm
    // finds it, so the three spellings must agree. The form is created when the factory is called,
    // not at registration.
    app::bindForm(QStringLiteral("TMKFundFm"), [] { return new TMKFundFm; });
    // The drawers are static members, so a formula can be drawn without the form being open. The
    // strings are lookup keys, and renaming a method here doesn't rename its key.
    app::bindDrawers(QStringLiteral("TMKFundFm"), {{"DrawFormulaPekv", &TMKFundFm::DrawFormulaPekv},
                                                   {"DrawFormulaA", &TMKFundFm::DrawFormulaA},
                                                   {"DrawFormulaB", &TMKFundFm::DrawFormulaB},
                                                   {"DrawFormulaRb", &TMKFundFm::DrawFormulaRb},
                                                   {"DrawFormulaDk", &TMKFundFm::DrawFormulaDk},
                                                   {"DrawFormulaE1", &TMKFundFm::DrawFormulaE1},
                                                   {"DrawFormulaKi", &TMKFundFm::DrawFormulaKi},
                                                   {"DrawFormulaSRb", &TMKFundFm::DrawFormulaSRb},
                                                   {"DrawFormulaDekv", &TMKFundFm::DrawFormulaDekv},
                                                   {"DrawFormulaE2", &TMKFundFm::DrawFormulaE2},
                                                   {"DrawFormulaC", &TMKFundFm::DrawFormulaC},
                                                   {"DrawFormulaR", &TMKFundFm::DrawFormulaR}});
}

}  // namespace structures
