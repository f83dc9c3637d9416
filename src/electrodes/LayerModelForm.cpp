/*
 * Builds the dialog shared by electrodes in multi-layer soil and runs its calculation. The
 * constructor lays out the pages, the layer grid, the inputs and the results, then declares the
 * checks and connects the signals. An input change leads to reduceIfValid, which reduces the
 * layers to a two-layer model kept in model_ and shown by applyModel; Compute turns that model
 * into an equivalent resistivity and then a resistance. rod() separates the vertical from the
 * horizontal case throughout, and texts_ carries what differs between the forms. The free
 * functions at the end draw the rod in its layers.
 */
#include "LayerModelForm.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "GorizCalc.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerGrid.h"
#include "LayerModelBox.h"
#include "Messages.h"
#include "NumText.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "ShorterColumn.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "VertNCalc.h"
#include "TwoModelTables.h"

#include <QBoxLayout>
#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Background that marks an editable input; addInputRow takes it over through the palette of
// EditDlina.
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& hint = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!hint.isEmpty()) l->setToolTip(hint);
    return l;
}

QLineEdit* output(QWidget* parent, const QString& name, int width = 70)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // Tab passes over a result field, but a click still focuses it so that its text can be
    // selected and copied.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(width);
    return e;
}

void setCaption(QLabel* l, const layers::Caption& c)
{
    l->setText(c.text);
    l->setToolTip(c.hint);
}

}  // namespace

// The pages and the right-hand side share the spare width 2 to 5, so of 700 spare pixels they take
// about 200 and 500.
void layOutForm(QWidget* owner, QWidget* bar, QWidget* pages, QLayout* right, QWidget* panel, QWidget* installation)
{
    auto* middle = new QHBoxLayout;
    middle->addWidget(pages, 2);
    middle->addLayout(right, 5);
    LayOutFormFrame(owner, bar, middle, {panel, installation});
}

// Builds the conditions page and the first table page and returns pointers to their parts. The
// page widgets are created without a parent; adding them to the tab widget gives them their owner.
TablePages buildTablePages(QWidget* owner, const TablePagesTexts& texts)
{
    TablePages p;
    p.pages = new QTabWidget(owner);
    p.pages->setObjectName(QStringLiteral("PageControl1"));
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    p.image = label(page1, QStringLiteral("Image1"), QString());
    p.image->setAlignment(Qt::AlignCenter);
    p.image->setMinimumSize(180, 200);
    p.conditions = MakeConditionsBox(page1, texts.conditions);
    p.conditions->setTitle(texts.conditionsTitle);
    auto* page1Layout = new QVBoxLayout(page1);
    page1Layout->addWidget(p.image, 1);
    page1Layout->addWidget(p.conditions);
    p.pages->addTab(page1, QStringLiteral("Условия"));

    const TablePage page = addTablePage(p.pages, QStringLiteral("TabSheet2"), QStringLiteral("1"), texts.tableTab,
                                        texts.noteTitle, texts.notes);
    // The note gets an object name only if the form supplies one; otherwise it keeps what
    // MakeNotesBox gave it.
    if (!texts.noteName.isEmpty()) page.note->setObjectName(texts.noteName);
    p.grid = page.grid;
    p.navigator = page.navigator;
    return p;
}

// `number` ends the object names, so "1" gives DBNavigator1 and DBGrid1. A second page needs
// another number to keep its names distinct.
TablePage addTablePage(QTabWidget* pages, const QString& sheet, const QString& number, const QString& tab,
                       const QString& noteTitle, const QStringList& notes)
{
    TablePage p;
    auto* page = new QWidget;
    page->setObjectName(sheet);
    p.navigator = new DbNavigator(page);
    p.navigator->setObjectName(QStringLiteral("DBNavigator") + number);
    p.grid = new DbGrid(page);
    p.grid->setObjectName(QStringLiteral("DBGrid") + number);
    p.grid->verticalHeader()->hide();
    p.note = MakeNotesBox(page, noteTitle, notes);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(p.navigator);
    pageLayout->addWidget(p.grid, 1);
    pageLayout->addWidget(p.note);
    pages->addTab(page, tab);
    return p;
}

TLayerModelForm::TLayerModelForm(const Texts& texts, QWidget* parent) : TCalcForm(parent), texts_(texts)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);

    // Pages on the left: the picture with the conditions, and the table ρэ/ρ2э.
    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pageTexts.conditions = texts.conditions;
    pageTexts.noteTitle = QStringLiteral(" Примечание ");
    pageTexts.notes = QStringList{
        QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                       "модели земли."),
        texts.htlNote,
        QStringLiteral("рэ/р2э - отношение эквивалентного удельного сопротивления многослойной земли и эквивалентного "
                       "удельного сопротивления нижнего слоя двухслойной модели.")};
    pageTexts.tableTab = QStringLiteral("рэ/р2э");
    setUpTablePages(this, pageTexts);
    dlg::setupNavigator(DBNavigator1);

    // The layer box: the grid with its toolbar and summary, then the model fields. The titles
    // show whole in our fonts, and five layers without scrolling while the screen has the room.
    const LayerModelBox layerBox = MakeLayerModelBox(this, {150, 75, 40, 75, 50, 50, 40}, 130);
    SetUpLayerModelBox(this, layerBox);
    for (auto& step : LayerModelBoxShorter(layerBox)) addShorterStep(step);
    const layers::ModelCaptions caps = layers::captions(false);

    frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    // The rod's inputs and results.
    auto* inputsBox = new QWidget(this);
    // Kept as a member because addInputRow adds rows to it later. Row 0 belongs to the length.
    inputs_ = new QGridLayout(inputsBox);
    inputs_->setContentsMargins(0, 0, 0, 0);
    inputs_->setColumnStretch(4, 1);  // the room beyond the range hints: they stand beside their fields
    lblDV = label(inputsBox, QStringLiteral("lblDV"), texts.lengthCaption + u':');
    EditDlina = new QLineEdit(QStringLiteral("5"), inputsBox);
    EditDlina->setObjectName(QStringLiteral("EditDlina"));
    EditDlina->setMaximumWidth(80);
    QPalette pal = EditDlina->palette();
    pal.setColor(QPalette::Base, MoneyGreen);
    EditDlina->setPalette(pal);
    // The key filter acts while typing and the exit check when the field is left; neither replaces
    // the check declared for the calculation, since a program can write the field too.
    InstallFloatKeyFilter(EditDlina);
    BindFloatExitCheck(EditDlina);
    lblRangeL = label(inputsBox, QStringLiteral("lblRangeL"), QStringLiteral("(2<=L<=4)"),
                      QStringLiteral("Диапазон допустимых значений длины вертикального заземлителя для текущих значений "
                                     "толщины верхнего слоя земли и расстояния от поверхности земли до заземлителя"));
    lblRangeL->setStyleSheet(QStringLiteral("color: maroon"));
    // Hidden until applyModel shows it for a rod whose real layers serve as the model.
    lblRangeL->hide();
    inputs_->addWidget(lblDV, 0, 0);
    inputs_->addWidget(EditDlina, 0, 1);
    auto* spins = new QHBoxLayout;
    // Only the stretch goes in now. The spin buttons are made further down and inserted before it.
    spins->addStretch();
    inputs_->addLayout(spins, 0, 2);
    inputs_->addWidget(lblRangeL, 0, 3);

    lblH_T_L = label(this, QStringLiteral("lblH_T_L"), caps.hTL.text, caps.hTL.hint);
    EditH_T_L = output(this, QStringLiteral("EditH_T_L"));
    lblPe_Pe2 = label(this, QStringLiteral("lblPe_Pe2"), caps.pep2.text, caps.pep2.hint);
    EditPe_Pe2 = output(this, QStringLiteral("EditPe_Pe2"));
    Label7 = label(this, QStringLiteral("Label7"), QStringLiteral("pэ, Ом м:"),
                   QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта"));
    EditPe = output(this, QStringLiteral("EditPe"));
    lblSinhrPe = label(this, QStringLiteral("lblSinhrPe"), QString());
    // Only a rod has this choice. The layout, the signal and completeModelInput test the pointer,
    // so it must be null for the horizontal case.
    if (rod()) {
        chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), this);
        chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    }

    Label10 = label(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    EditVS1 = output(this, QStringLiteral("EditVS1"), 110);
    EditVS1->setFont(bold);
    EditVS1->setMinimumWidth(80);
    btnScore = MakeScoreButton(this);
    btnPotencial = MakePotentialButton(this);

    const CalculationPanelParts panel =
        MakeCalculationPanel(this, QStringLiteral("Label3"), texts.formula, QStringLiteral("Label5"));
    PanelRaschet = panel.frame;
    Label3 = panel.formula;
    Label5 = panel.order;
    EditRaschet = panel.line;

    // The model's values (the relative depth, the ratio, ρэ) and R with "Расчет".
    auto* resultsBox = new QWidget(this);
    auto* results = new QGridLayout(resultsBox);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(lblH_T_L, 0, 0);
    results->addWidget(EditH_T_L, 0, 1);
    results->addWidget(lblPe_Pe2, 0, 2);
    results->addWidget(EditPe_Pe2, 0, 3);
    results->addWidget(Label7, 1, 0);
    results->addWidget(EditPe, 1, 1);
    results->addWidget(lblSinhrPe, 1, 2);
    results->addWidget(Label10, 2, 0);
    results->addWidget(EditVS1, 2, 1);
    results->addWidget(btnScore, 2, 2);
    results->addWidget(btnPotencial, 2, 3);
    results->setColumnStretch(4, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2, 1);
    auto* lower = new QHBoxLayout;
    auto* electrodeColumn = new QVBoxLayout;
    electrodeColumn->addWidget(inputsBox);
    if (texts.section) {
        // The results under the construction or under the inputs, whichever is the shorter: no
        // room left empty under the other.
        auto* sectionColumn = new QVBoxLayout;
        sectionColumn->addWidget(frmSech1);
        sectionColumn->addStretch();
        if (chkNoCreateModel) electrodeColumn->addWidget(chkNoCreateModel);
        electrodeColumn->addStretch();
        lower->addLayout(sectionColumn, 1);
        lower->addLayout(electrodeColumn, 1);
        // Under the inputs, the results' fields in the column of theirs: the captions' columns as
        // wide as the wider of the two.
        KeepUnderShorterColumn(resultsBox, sectionColumn, electrodeColumn, [this, results](bool underInputs) {
            // Finds the widest caption in column 0. Empty items, such as hidden labels, are
            // skipped so that they do not widen the column.
            const auto captions = [](const QGridLayout* grid) {
                int widest = 0;
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (QLayoutItem* item = grid->itemAtPosition(row, 0); item && !item->isEmpty())
                        widest = std::max(widest, item->minimumSize().width());
                return widest;
            };
            // Under the inputs both grids get the larger width: captions of 120 and 150 pixels
            // give 150 in each. Beside them, 0 lifts the constraint again.
            const int width = underInputs ? std::max(captions(inputs_), captions(results)) : 0;
            // The width is set only when it differs, so an unchanged arrangement does not start
            // another layout pass.
            for (QGridLayout* grid : {inputs_, results})
                if (grid->columnMinimumWidth(0) != width) grid->setColumnMinimumWidth(0, width);
        });
    } else {
        // Without a construction frame the results stand beside the inputs, not under them: R
        // and "Расчет" in view on a short screen.
        electrodeColumn->addStretch();
        auto* resultColumn = new QVBoxLayout;
        if (chkNoCreateModel) resultColumn->addWidget(chkNoCreateModel);
        resultColumn->addWidget(resultsBox);
        resultColumn->addStretch();
        lower->addWidget(frmSech1, 1);
        lower->addLayout(electrodeColumn, 1);
        lower->addLayout(resultColumn, 1);
    }
    right->addLayout(lower);
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);

    // A positive lengthMax selects buttons bounded by lengthMin and lengthMax; zero or less means
    // steps without these bounds.
    const auto lengthSpin = [&](const QString& suffix, double step) {
        return texts.lengthMax > 0 ? MakeRangeSpin(inputsBox, texts.spinName + suffix, EditDlina, step, texts.lengthMin,
                                                   texts.lengthMax)
                                   : MakeSpin(inputsBox, texts.spinName + suffix, EditDlina, step);
    };
    SpinButton1 = lengthSpin(QStringLiteral("1"), 1);
    SpinButton01 = lengthSpin(QStringLiteral("01"), 0.1);
    SpinButton001 = lengthSpin(QStringLiteral("001"), 0.01);
    // count() - 1 is the place of the trailing stretch, so the buttons land at 0, 1 and 2 and
    // stand in the order 1, 0.1, 0.01.
    for (TSpinButton* s : {SpinButton1, SpinButton01, SpinButton001}) spins->insertWidget(spins->count() - 1, s);

    // The skeleton's declarations.
    if (texts.section) addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), texts.kind, nullptr);
    else frmSech1->hide();
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    addResultField(EditPe, QStringLiteral("эквивалентное удельное сопротивление земли"));
    addResultField(EditPe_Pe2, QStringLiteral("отношение рэ/р2э"));
    if (rod()) setPotentialButton(btnPotencial);
    else btnPotencial->hide();
    setSavedCalculation(texts.tip, texts.defaultName);
    // Without a section the construction lists are hidden, so requiring them would block the
    // calculation for good.
    if (texts.section) {
        addRequiredField(frmSech1->cmbSech);
        addRequiredField(frmSech1->cmbDiam);
    }
    addRequiredField(EditDlina);
    // Layers are not a single field, so their presence is declared as a condition: an empty grid
    // leaves the form incomplete.
    addRequiredCondition([this] { return layers::hasLayers(gridRows()); });
    if (texts.section) addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, texts.lengthName);
    // The lambda captures the form alone and parses the field at each call, so the specification
    // gets the current length; unreadable text counts as 0.
    const auto length = [this] { return num::parseOr(EditDlina->text(), 0); };
    // The empty branch is deliberate in effect: a form without a section declares no
    // specification. A rod passes its frame as the first argument, a horizontal electrode as the
    // fourth.
    if (!texts.section) {
    } else if (rod()) {
        setSpecification(frmSech1, length, 1);
    } else {
        setSpecification(nullptr, {}, 0, frmSech1, length, 1);
    }

    // Connected only after the widgets above exist, because the handler reaches the model fields,
    // the layer grid and both frames.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    if (chkNoCreateModel) connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { afterInputChange(); });
    // Runs after each action of the layer box. Thickening returns early because thickenLastLayer
    // does its own reduction and step; any other action reduces, steps and refreshes the marks and
    // buttons.
    LayerGrid1->afterAction = [this](LayerAction action) {
        if (action == LayerAction::IncH) {
            thickenLastLayer();
            return;
        }
        // With the last layer gone, the construction list goes back to mode 0.
        if (action == LayerAction::Delete && !LayerGrid1->hasLayers() && frmSech1->GetListMode() != 0)
            frmSech1->SetListMode(0);
        reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
        AutoStep();
        showSyncMark();
        if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
        updateLayerButtons();
    };
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] { updateLayerButtons(); });
    for (QLineEdit* e : {LayerGrid1->EditRoMin, LayerGrid1->EditRoMin0})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // The constructions are refilled when a minimum resistivity changes, except when the
            // full list is chosen.
            if (!frmSech1->btnAllMat->isChecked()) frmSech1->FillConstructions();
            enableAdviceButtons();
        });
    // Comes last, as the popup is attached to EditDlina and to the grid inside LayerGrid1.
    buildPopup();
}

layers::LayerRows TLayerModelForm::gridRows() const { return LayerGrid1->rows(); }
// The grid counts its rows from 1 and the rows vector from 0: grid row 1 is layer 0.
int TLayerModelForm::currentLayer() const { return LayerGrid1->currentRow() - 1; }

// Adds a further input that looks and filters like the length and goes into the same box. It
// connects no textChanged signal and declares no check, so both are left to the caller, as is a
// row number that is still free.
TLayerModelForm::InputRow TLayerModelForm::addInputRow(int row, const QString& labelName, const QString& caption,
                                                      const QString& editName, const QString& text,
                                                      const QString& spinName)
{
    QWidget* box = EditDlina->parentWidget();
    InputRow r;
    r.label = label(box, labelName, caption);
    r.edit = new QLineEdit(text, box);
    r.edit->setObjectName(editName);
    r.edit->setMaximumWidth(80);
    r.edit->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(r.edit);
    BindFloatExitCheck(r.edit);
    r.step1 = MakeSpin(box, spinName + QStringLiteral("1"), r.edit, 1);
    r.step01 = MakeSpin(box, spinName + QStringLiteral("01"), r.edit, 0.1);
    r.step001 = MakeSpin(box, spinName + QStringLiteral("001"), r.edit, 0.01);
    auto* spins = new QHBoxLayout;
    for (TSpinButton* s : {r.step1, r.step01, r.step001}) spins->addWidget(s);
    spins->addStretch();
    inputs_->addWidget(r.label, row, 0);
    inputs_->addWidget(r.edit, row, 1);
    inputs_->addLayout(spins, row, 2);
    return r;
}

// Refreshes the toolbar, the layer box and the advice buttons together, since a change of layers
// can affect all three.
void TLayerModelForm::updateLayerButtons()
{
    UpdateButtons();
    LayerGrid1->UpdateButtons();
    enableAdviceButtons();
}

void TLayerModelForm::enableAdviceButtons()
{
    // Choosing a construction by soil needs a minimum resistivity, so both buttons wait for that
    // field to be filled.
    const bool minimum = !LayerGrid1->EditRoMin->text().isEmpty();
    frmSech1->btnRecMat->setEnabled(minimum);
    frmSech1->btnDopMat->setEnabled(minimum);
}

// --- the reduction and its fields ------------------------------------------------------------

void TLayerModelForm::ReduceToTwoLayerModel(bool adjustLastLayer)
{
    // Takes everything from the form's current fields, replaces model_ and shows it. Unreadable
    // text in the length becomes 0, so reduceIfValid checks the inputs first; Compute calls this
    // directly.
    layers::ModelInput in;
    in.rows = gridRows();
    in.L = modelLength(num::parseOr(EditDlina->text(), 0), false);
    in.To = topDepth();
    in.adjustLastLayer = adjustLastLayer;
    completeModelInput(in);
    model_ = layers::reduce(in);
    applyModel();
}

void TLayerModelForm::completeModelInput(layers::ModelInput& in) const
{
    // The horizontal case returns early, as the two rod options below do not apply to it. A rod
    // leaves in.electrode at its initial value.
    if (!rod()) {
        in.electrode = layers::Electrode::Horizontal;
        in.settings = layers::gorSettings();
        return;
    }
    in.settings = layers::vertSettings();
    in.noCreateModel = chkNoCreateModel && chkNoCreateModel->isChecked();
    in.roundRowsFirst = roundRowsFirst();
}

void TLayerModelForm::applyModel()
{
    if (rod()) {
        // For a rod the captions depend on whether the fields show real layers or an equivalent
        // model, so they are renewed with each reduction.
        const layers::ModelCaptions caps = layers::captions(model_.realLayers);
        setCaption(lblHe1, caps.he1);
        setCaption(lblPe1, caps.pe1);
        setCaption(lblHe2, caps.he2);
        setCaption(lblPe2, caps.pe2);
        setCaption(lblPe1_Pe2, caps.pe1Pe2);
        setCaption(lblH_T_L, caps.hTL);
        setCaption(lblPe_Pe2, caps.pep2);
    }
    EditHe1->setText(model_.he1);
    EditHe2->setText(model_.he2);
    EditPe1->setText(model_.pe1);
    EditPe2->setText(model_.pe2);
    EditPe1_Pe2->setText(model_.pe1Pe2);
    EditH_T_L->setText(model_.hTL);
    // ρэ stands here only where the model gives it without the table (one layer, real layers).
    if (!model_.sufficient()) EditPe->clear();
    else if (!model_.pe.isEmpty()) EditPe->setText(model_.pe);
    LayerGrid1->showModel(model_);
    if (model_.status == layers::Status::Empty) ClearResult();
    // Must precede ShowRangeL, which gives no text to a hidden label.
    if (rod()) lblRangeL->setVisible(model_.realLayers);
    ShowRangeL();
    afterReduction();
    // Comes after the fields are filled, because it passes the texts of EditPe1 and EditPe on.
    SyncInstallationRo();
}

void TLayerModelForm::ShowRangeL()
{
    double h1 = 0;
    const bool inputs = num::tryParse(EditHe1->text(), h1) && h1 > 0 && rangeDepthValid();
    // isHidden asks only whether the label itself was hidden, so the text is also prepared before
    // the window is first shown, when isVisible would still be false.
    if (lblRangeL->isHidden() || !inputs) {
        lblRangeL->clear();
        return;
    }
    const double to = topDepth();
    // Solves 0.05 <= (h1 - T)/L <= 4 for L. With h1 = 2 and T = 0.5 the limits are 1.5/4 = 0.375
    // and 1.5/0.05 = 30.
    const double lmin = num::round((h1 - to) / 4, 5), lmax = num::round((h1 - to) / 0.05, 5);
    // With the top of the rod below the first layer the difference is negative and the limits
    // swap: h1 = 1 and T = 2 give -0.25 and -20, shown as "?".
    lblRangeL->setText(lmin > lmax ? QStringLiteral("?")
                                   : QStringLiteral("(") + num::computed(lmin) + QStringLiteral("<=L<=")
                                         + num::computed(lmax) + QStringLiteral(" )"));
}

double TLayerModelForm::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

void TLayerModelForm::addModelChecks()
{
    // The check judges model_ as the last reduction left it, but reads the depth and the length
    // afresh. `show` separates a silent test from one that tells the user.
    addDerivedCheck([this](bool show) {
        const QString problem =
            layers::checkModel(model_, topDepth(), num::parseOr(EditDlina->text(), 0), realLayerMode());
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    // A rod or strip must be longer than its conductor is thick; the diameter is read at each
    // test, so a new construction counts at once.
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                vertn::DiameterMessage());
}

void TLayerModelForm::addDepthCapCheck()
{
    addCondition([this](const FormValues& v) {
        // The limit is read at each test, so a change in the program settings takes effect without
        // reopening the form.
        const QString capText = kitdata::paramText(QStringLiteral("HrasMaxGor"));
        const double cap = num::parseOr(capText, 0);
        // A limit that is zero, negative or unreadable switches the check off. With a limit of 3,
        // a depth of 3 passes and 3.5 is refused; the message is built only on refusal.
        return refuseUnless(!(topDepthOf(v) > cap) || cap <= 0, [&] {
            return QStringLiteral(
                       "Глубина заложения заземлителя превышает максимально допустимую расчетную глубину "
                       "двухслойной модели земли (Нрасч.макс. = ")
                   + capText
                   + QStringLiteral(
                       " м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", панель "
                       "\"Двухслойная модель земли для заземляющих устройств, содержащих только "
                       "горизонтальные проводники\").");
        });
    });
}

void TLayerModelForm::addSoilCheck()
{
    addDerivedCheck([this](bool show) {
        const QString problem = layers::checkSoil(model_);
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
}

void TLayerModelForm::addRatioCheck()
{
    addDerivedCheck([this](bool show) {
        // Unlike the check of the soil alone, the ratios also depend on the depth and the length,
        // which are read here at the time of the test.
        const QString problem = layers::checkRatios(model_, topDepth(), num::parseOr(EditDlina->text(), 0));
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
}

// Reduces with the last layer adjusted, looks up the equivalent resistivity and writes R with its
// intermediate values. Any problem shows one message and returns false before a result field is
// written, though the reduction has already refreshed the model fields.
bool TLayerModelForm::Compute()
{
    ReduceToTwoLayerModel(true);
    const double l = num::parseOr(EditDlina->text(), 0), to = topDepth(), d = diameter();
    const double lm = modelLength(l, false);
    // The model's own problem takes precedence; the one from the table lookup is used only if the
    // model has none.
    QString problem = layers::checkModel(model_, to, lm, realLayerMode());
    // The ratio table's keys named as the form's grid titles them.
    const layers::Equivalent eq = layers::equivalent(model_, to, lm, layers::ratioTitles(texts_.htlTitle));
    if (problem.isEmpty()) problem = eq.problem;
    if (!problem.isEmpty()) {
        // No table cell (or a model the thickening changed): no result, never a negative one.
        msg::error(problem);
        return false;
    }
    // The negation also catches NaN, which a plain test for zero or less would let through.
    if (!(eq.pe > 0)) {
        // A value of the table edited to 0 or below: no resistance is shown as valid.
        msg::error(QStringLiteral("Ошибка. Значение рэ/р2э таблицы \"%4\" для p1э/p2э = %1 и %2 = %3 должно "
                                  "быть больше 0.")
                       .arg(num::computed(eq.p1p2), texts_.htlTitle, num::computed(eq.htl),
                            rod() ? QStringLiteral("vert_2land1.db") : QStringLiteral("gor_2land1.DB")));
        return false;
    }
    const double r = resistance(eq.pe, l, d, to);
    EditVS1->setText(num::computed(r));
    // These values replace what applyModel wrote a moment ago, so the fields show the numbers that
    // R was computed from.
    EditH_T_L->setText(num::computed(eq.htl));
    EditPe_Pe2->setText(num::computed(eq.pep2));
    EditPe1_Pe2->setText(num::computed(eq.p1p2));
    EditPe->setText(num::computed(eq.pe));
    ShowCalculationLine(d);
    // applyModel synchronised while EditPe did not yet hold this result, so a linked installation
    // is updated again.
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    return true;
}

void TLayerModelForm::ClearResultExtra() { EditRaschet->clear(); }

// --- input changes ---------------------------------------------------------------------------

bool TLayerModelForm::reductionInputsValid() const
{
    // The checks run silently, hence the empty names. They cover just what a reduction needs, so
    // the model can be shown while other inputs are still incomplete.
    return CheckPositiveFloat(EditDlina, QString(), false) && CheckInputMaximum(EditDlina, QString(), false)
           && topDepthValid();
}

void TLayerModelForm::reduceIfValid(bool adjustLastLayer)
{
    if (reductionInputsValid()) {
        ReduceToTwoLayerModel(adjustLastLayer);
        return;
    }
    // Clears the shown model, so that its values do not stand beside a length or depth they no
    // longer belong to.
    for (QLineEdit* e : {EditHe1, EditHe2, EditPe1, EditPe2, EditPe1_Pe2, EditH_T_L, EditPe}) e->clear();
}

void TLayerModelForm::afterInputChange()
{
    // The last layer is thickened during typing only in automatic mode; otherwise the layers stay
    // as entered.
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    showSyncMark();
    updateLayerButtons();
}

void TLayerModelForm::EditDlinaChange()
{
    // A form that opts in skips changes made inside programWrite, whose caller then has to reduce
    // by itself, as FitWriteBack does.
    if (ignoreProgramWrites() && writingByProgram()) return;
    lengthChanged();
}

// The two hooks let a form act just before and just after the reduction. Their order matters,
// since the second one may rely on the new model.
void TLayerModelForm::lengthChanged()
{
    beforeLengthReduction();
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    afterLengthReduction();
    // Needed for an invalid length: reduceIfValid then only clears the fields, and this call
    // removes the old range along with them.
    ShowRangeL();
    AutoStep();
    updateLayerButtons();
}

void TLayerModelForm::programWrite(const std::function<void()>& write)
{
    // A counter rather than a flag, so that nested writes keep the mark until the outermost one
    // ends.
    ++programWrite_;
    write();
    --programWrite_;
}

bool TLayerModelForm::positiveIn(const QLineEdit* edit, double& v)
{
    // The check takes a non-const pointer, hence the cast. v is meaningful only when the result is
    // true.
    return CheckPositiveFloat(const_cast<QLineEdit*>(edit), QString(), false) && num::tryParse(edit->text(), v);
}

QString TLayerModelForm::depthBoundText(const QLineEdit* length)
{
    double l = 0;
    // The bound is a quarter of the length: L = 5 gives 1.25. An empty or invalid length gives an
    // empty string and so no hint.
    return positiveIn(length, l) ? QStringLiteral("(T<") + num::computed(num::round(l / 4, 5)) + u')' : QString();
}

// Lets the depth follow the length while the user types. Only the focused field drives the other,
// and the write is marked as the program's, so the mirror function below does not answer it and
// the two cannot chase each other.
void TLayerModelForm::linkDepthToLength(QLineEdit* length, QLineEdit* depth)
{
    double l = 0, t = 0;
    if (writingByProgram() || !ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(length)) return;
    if (!positiveIn(length, l) || !positiveIn(depth, t)) return;
    // LinkedDepth may give no value, in which case the depth stays as the user left it.
    if (const auto linked = goriz::LinkedDepth(l, t)) programWrite([&] { depth->setText(num::general(*linked)); });
}

void TLayerModelForm::linkLengthToDepth(QLineEdit* length, QLineEdit* depth)
{
    double l = 0, t = 0;
    if (writingByProgram() || !ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(depth)) return;
    if (!positiveIn(length, l) || !positiveIn(depth, t)) return;
    if (const auto linked = goriz::LinkedLength(l, t)) programWrite([&] { length->setText(num::general(*linked)); });
}

void TLayerModelForm::ButtonFrame1btnAutoScoreClick()
{
    // The button already has its new state here: on reduces with the last layer thickened and then
    // calculates, off reduces the layers without thickening.
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    UpdateButtons();
    updateLayerButtons();
}

void TLayerModelForm::thickenLastLayer()
{
    // Passes true whatever the automatic mode, because the user asked for this thickening
    // directly.
    reduceIfValid(true);
    AutoStep();
    updateLayerButtons();
}

// --- the installation, the marks and the construction advice ------------------------------------

void TLayerModelForm::SyncInstallationRo()
{
    // The reduction can ask for this while no installation frame is set, so the pointer is tested
    // first.
    if (!frmEU1) return;
    LayerGrid1->SyncInstallationToModel(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this),
                                        EditPe1->text(), EditPe->text());
}

void TLayerModelForm::showSyncMark()
{
    LayerGrid1->ShowModelSyncMark(lblSinhrPe1, lblSinhrPe);
}

void TLayerModelForm::ApplySectionAdvice()
{
    // Without a section there is no construction to advise on.
    if (!texts_.section) return;
    LayerGrid1->AdviseSection(frmSech1, texts_.kind, materialAdvice_);
    enableAdviceButtons();
}

void TLayerModelForm::ButtonFrame1btnMaterialClick()
{
    // The flag is up only while the base handler runs, so advice given during that time tells
    // AdviseSection that it came from this button; any other advice passes false.
    materialAdvice_ = true;
    TCalcForm::ButtonFrame1btnMaterialClick();
    materialAdvice_ = false;
}

void TLayerModelForm::ActivateFields()
{
    showSyncMark();
    updateLayerButtons();
    // The table page names its depth as the form does and offers the grid points of the keys.
    twomodeltables::showRatioTable(DBGrid1, DBNavigator1, rod(), texts_.htlTitle);
}

void TLayerModelForm::ButtonFrame1btnGruntClick()
{
    LayerGrid1->showSoilsOnCurrentLayer();
    UpdateButtons();
    updateLayerButtons();
}

// --- scheme and potentials -----------------------------------------------------------------------

draw::LayerGrid schemeLayerGrid(const layers::LayerRows& rows)
{
    draw::LayerGrid grid;
    // The first row holds the titles. The cells() of each layer must keep this order of seven
    // columns.
    grid.rows.append({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"), QStringLiteral("Кпi"),
                      QStringLiteral("рi, Ом м"), QStringLiteral("Нi, м"), QStringLiteral("Li, м"), QStringLiteral("p->p")});
    for (const layers::LayerRow& r : rows) grid.rows.append(r.cells());
    return grid;
}

int schemeLabelWidth(const layers::LayerRows& rows)
{
    // A small bitmap used only for measuring; it needs the scheme font, or the widths would not
    // match the drawing.
    draw::Bitmap probe(200, 40);
    draw::SetSchemeFont(probe);
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    int w = 0;
    for (const layers::LayerRow& r : rows)
        w = std::max(w, draw::textWidth(probe, (design ? r.ro : r.ro0) + QStringLiteral(" Ом м")));
    return w;
}

// Draws in two passes: a probe bitmap finds the width that the layer dimensions need, then the
// real bitmap is made in that size.
draw::Bitmap drawLayeredRod(int scale, const layers::LayerRows& rows, double to, double l, double d)
{
    const draw::LayerGrid grid = schemeLayerGrid(rows);
    double total = 0;
    for (const layers::LayerRow& r : rows) total += num::parseOr(r.h, 0);
    // The picture reaches to the deeper of the layers and the rod's end: layers of 3 m with a rod
    // of 5 m at 0.7 m give 5.7 m. A thickness that is not a number counts as 0.
    const int depthPx = draw::MetersToPixels(scale, std::max(total, to + l));
    draw::Bitmap probe(200, depthPx + 40);
    draw::SetSchemeFont(probe);
    int width = 200;
    draw::MeasureLayerDimensions(probe, grid, 180, 30, scale, width);
    // The surface lies at 30, so the extra 40 pixels leave 10 below the deepest point.
    draw::Bitmap bm(width, depthPx + 40);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawLayeredSoil(bm, grid, 180, 30, scale);
    // The rod is drawn after the soil so that the layers do not cover it.
    draw::DrawVerticalElectrode(bm, 100, 30, 155, scale, d, to, l);
    return bm;
}

