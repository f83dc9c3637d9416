/*
 * Form for the resistance of a deep rod crossing several soil layers. Any edit of L, T or the
 * layer grid leads to ComputeLayerLengths, which finds how much of the rod lies in each layer and
 * keeps this in lengths_. Compute repeats that step with the last layer adjusted, takes R and Pср
 * from dglub::ComputeR and shows them. With automatic calculation on, edits go straight on to a
 * new result; otherwise the old one is cleared. Saving, loading, copying and pasting all pass
 * through one set of stored inputs.
 */
#include "DGlubUnt.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "RodForm.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "VertNForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Kind number under which this form's calculations are stored. Saving and loading must use the
// same one, or saved entries would not be offered again.
const int Tip = 2;

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& hint = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!hint.isEmpty()) l->setToolTip(hint);
    return l;
}

// Makes a numeric field with its check on leaving already bound, so no input made here can miss
// it.
QLineEdit* input(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* e = MakeInputEdit(parent, name, text);
    BindFloatExitCheck(e);
    return e;
}

}  // namespace

// Builds the widgets, lays them out, then declares to the base form which fields, checks and
// fitting it has. Signals are connected near the end, when every widget the handlers touch exists
// and the default texts are in place.
TDGlubFrm::TDGlubFrm(QWidget* parent) : TDGlubLayerForm(parent)
{
    setObjectName(QStringLiteral("DGlubFrm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Глубинный заземлитель в многослойном грунте."));
    ButtonFrame1->cmbScale->setCurrentIndex(6);

    // Pages: the picture with the conditions, and the table of Pср.
    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral("Условия применения формулы");
    pageTexts.conditions = QStringList{QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                                       QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
    pageTexts.noteTitle = QStringLiteral("Примечание");
    pageTexts.noteName = QStringLiteral("GroupBox4");
    pageTexts.notes = QStringList{QStringLiteral("T/L - отношение глубины заложения заземлителя к его длине."),
                                  QStringLiteral("D/L - отношение расчетного диаметра заземлителя к его длине."),
                                  QStringLiteral("Рср - габаритный коэффициент.")};
    pageTexts.tableTab = QStringLiteral("Коэффициент Рср");
    setUpTablePages(this, pageTexts);
    setUpPsrNavigator();

    // The layers.
    GroupBox3 = new QGroupBox(QStringLiteral("Многослойный грунт"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    makeLayerGrid(GroupBox3, {234, 55, 40, 50, 41, 39, 37});

    frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    // The electrode's inputs and its result.
    auto* inputsBox = new QWidget(this);
    auto* inputs = new QGridLayout(inputsBox);
    inputs->setContentsMargins(0, 0, 0, 0);
    lblDlina = label(inputsBox, QStringLiteral("lblDlina"), QStringLiteral("L - длина заземлителя, м:"));
    EditDlina = input(inputsBox, QStringLiteral("EditDlina"), QStringLiteral("11"));
    makeLengthSpins(inputsBox);
    lblGlub = label(inputsBox, QStringLiteral("lblGlub"), QStringLiteral("T - глубина заложения, м:"));
    EditGlub = input(inputsBox, QStringLiteral("EditGlub"), QStringLiteral("0,7"));
    // T may go down to 0: the electrode then starts at the surface.
    makeDepthSpins(inputsBox, true);
    lblPsr = label(inputsBox, QStringLiteral("lblPsr"), QStringLiteral("Pср - габаритный коэффициент:"));
    makePsrEdit(inputsBox);
    int row = 0;
    // Both inputs share one row pattern: label, field and three spin buttons. The counter comes
    // out as 2, the row where Pср goes without spins.
    for (auto [l, e, s1, s2, s3] : {std::tuple{lblDlina, EditDlina, SpinButtonA1, SpinButtonA01, SpinButtonA001},
                                    {lblGlub, EditGlub, SpinButtonT1, SpinButtonT01, SpinButtonT001}}) {
        inputs->addWidget(l, row, 0);
        inputs->addWidget(e, row, 1);
        inputs->addWidget(s1, row, 2);
        inputs->addWidget(s2, row, 3);
        inputs->addWidget(s3, row, 4);
        ++row;
    }
    inputs->addWidget(lblPsr, row, 0);
    inputs->addWidget(EditPsr, row, 1);
    inputs->setColumnStretch(5, 1);

    QHBoxLayout* resultRow =
        makeResultParts(QStringLiteral("Параметры грунта"), QStringLiteral("многослойного грунта"),
                        QStringLiteral("Расчетная формула:   R = Рср / [2*П*(L1/p1+L2/p2+...+Ln/pn)], Ом"));

    // Layout: the bar; the pages | the layers over construction, inputs and soil parameters;
    // the calculation panel; the installation.
    auto* electrode = new QVBoxLayout;
    electrode->addWidget(inputsBox);
    electrode->addLayout(resultRow);
    electrode->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(frmSech1, 3);
    lower->addLayout(electrode, 3);
    lower->addWidget(GroupBox2, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox3, 1);
    right->addLayout(lower);
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);
    resize(864, 504);

    // The skeleton's declarations.
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("DGlub.bmp"));
    setResult(EditVS1, btnScore);
    addResultField(EditPsr, QStringLiteral("габаритный коэффициент"));
    setSavedCalculation(Tip, QStringLiteral("Глубинный заземлитель 1."));
    // The casts give the list a single element type; without them its combo boxes and line edits
    // would not deduce to one.
    for (QWidget* f : {static_cast<QWidget*>(frmSech1->cmbSech), static_cast<QWidget*>(frmSech1->cmbDiam),
                       static_cast<QWidget*>(EditDlina), static_cast<QWidget*>(EditGlub)})
        addRequiredField(f);
    // No condition on the layers: the grid has no status line, so "Расчет" says what is missing.
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::Depth, QStringLiteral("глубины заложения"));
    // A missing layer value is found by the grid itself, which is also the widget named as the
    // place of the problem.
    addCustomCheck([this](bool show) { return LayerGrid1->checkFilled(show); }, LayerGrid1);
    addDiameterCheck();
    setSpecification(frmSech1, [this] { return num::parseOr(EditDlina->text(), 0); }, 1);
    // Length is the parameter this form adds for fitting, as a rising range from 10 to 100 by 1. R
    // depends on it both directly and through the layers the rod reaches.
    FitOffer l{QStringLiteral("Длина заземлителя, м"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1"),
               QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("100"),
               QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("L, м"),
               QStringLiteral("L, м - длина заземлителя, м")};
    addFitParam(l);
    addSibling(QStringLiteral("popVertNFrm"), QStringLiteral("Вертикальный заземлитель в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TVertNFrm"), RodMethodBook(QStringLiteral("TVertNFrm")));

    // L and T share one handler because the part of the rod in each layer depends on both its top
    // and its length.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    // Grid edits come back through this callback, so the lengths and the result follow a change of
    // layers just as they follow a change of L or T.
    LayerGrid1->afterAction = [this](LayerAction action) { afterLayerAction(action); };
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] { updateAll(); });
    GroupBox2->followAdvice(frmSech1, [this] { enableAdviceButtons(); });
    PopupMenuG = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    for (QWidget* f : {static_cast<QWidget*>(EditDlina), static_cast<QWidget*>(EditGlub),
                       static_cast<QWidget*>(LayerGrid1->StringGrid1)})
        addPopupField(f);
}

// Gate for computing layer lengths while the user is still typing. L must be positive and within
// the input maximum; T has its own depth check because 0 is allowed there.
bool TDGlubFrm::lengthInputsValid() const
{
    return CheckPositiveFloat(EditDlina, QStringLiteral("длины заземлителя"), false)
           && CheckInputMaximum(EditDlina, QString(), false) && CheckDepth(EditGlub, QString(), false, false);
}

// Both material buttons need a minimum resistivity to work from, so they are enabled by whether
// EditRoMin0 holds text.
void TDGlubFrm::enableAdviceButtons()
{
    const bool minimum = !EditRoMin0->text().isEmpty();
    frmSech1->btnRecMat->setEnabled(minimum);
    frmSech1->btnDopMat->setEnabled(minimum);
}

// --- the layer lengths and the soil parameters -------------------------------------------------

void TDGlubFrm::ComputeLayerLengths(bool adjustLastLayer)
{
    // The flag lets the last layer be adjusted to the rod. Edits of L and T pass false, so a
    // half-typed number does not alter the layers; Compute passes true.
    lengths_ = dglub::ComputeLayerLengths(LayerGrid1->rows(), adjustLastLayer, num::parseOr(EditDlina->text(), 0),
                                          num::parseOr(EditGlub->text(), 0));
    GroupBox2->showLengths(LayerGrid1, lengths_, true);
    // A result belonging to earlier lengths must not stay on screen when the new ones are
    // incomplete.
    if (!lengths_.filled) ClearResult();
    SyncInstallationRo();
}

// Runs at each change of L or T. Typing 12 goes through 1 first, so each intermediate text gets
// its own lengths. Invalid input blanks the averages instead of leaving those of the previous
// text.
void TDGlubFrm::EditDlinaChange()
{
    if (lengthInputsValid()) ComputeLayerLengths(false);
    else GroupBox2->clearAverages();
    if (ButtonFrame1->btnAutoScore->isChecked()) {
        Calculate(true);
    } else {
        // Without automatic calculation the coefficient goes together with the result, since both
        // belong to the old L and T.
        EditPsr->clear();
        ClearResult();
    }
    updateAll();
}

// Passes a grid action to the shared handler with three callbacks: compute lengths, calculate and
// clear. Whether L and T are usable is decided once, before the action runs.
void TDGlubFrm::afterLayerAction(LayerAction action)
{
    const bool recompute = lengthInputsValid();
    deepsoil::LayerTail tail;
    tail.lengths = [this, recompute](bool adjust) {
        // An emptied grid is computed even when L or T is invalid, so lengths of deleted layers do
        // not linger.
        if (recompute || !LayerGrid1->hasLayers()) ComputeLayerLengths(adjust);
    };
    tail.calculate = [this] { Calculate(true); };
    tail.clear = [this] { ClearResult(); };
    tail.automatic = ButtonFrame1->btnAutoScore->isChecked();
    if (deepsoil::runLayerAction(action, LayerGrid1, frmSech1, tail)) {
        // An inserted layer can change the soil the installation is linked to, so the link is
        // renewed here if its button is on.
        if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
        MarkSyncAverage();
    }
    updateAll();
}

// --- calculation -------------------------------------------------------------------------------

bool TDGlubFrm::Compute()
{
    const double l = num::parseOr(EditDlina->text(), 0), t = num::parseOr(EditGlub->text(), 0), d = diameter();
    // This may adjust the last layer, so the rows are read from the grid again for ComputeR and
    // not kept from before the call.
    ComputeLayerLengths(true);
    // A problem with the layers ends the calculation with its own message, before the table of Pср
    // is consulted.
    if (!lengths_.problem.isEmpty()) {
        msg::error(lengths_.problem);
        return false;
    }
    const dglub::Result res = dglub::ComputeR(LayerGrid1->rows(), l, d, t);
    if (!res.ok()) {
        // No Psr.db cell: no result, never R = 0.
        msg::error(res.problem);
        EditPsr->clear();
        return false;
    }
    // R and Pср must be in their fields before the line is built, because ShowCalculationLine
    // reads their texts.
    EditVS1->setText(num::general(res.r));
    EditPsr->setText(num::general(res.psr));
    ShowCalculationLine();
    return true;
}

void TDGlubFrm::ShowCalculationLine()
{
    EditRaschet->setText(dglub::CalculationLine(LayerGrid1->rows(), EditPsr->text(), EditVS1->text()));
}

// --- the installation, the marks and the construction advice ------------------------------------

void TDGlubFrm::SyncInstallationRo() { syncToMeanResistivity(QStringLiteral("грунта")); }

// Applies the construction advice. A nonzero KorGrunt puts the asterisk at lblRoMin, zero puts it
// at lblRoMin0, so exactly one of the two is marked.
void TDGlubFrm::ApplySectionAdvice()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    lblRoMin->setText(design ? QStringLiteral("*") : QString());
    lblRoMin0->setText(design ? QString() : QStringLiteral("*"));
    frmSech1->InitLayeredSection(QStringLiteral("вертикальный"), design, EditRoMin, EditRoMin0);
    // Comes last because the buttons depend on the text of EditRoMin0, a field that the advice
    // step above is given.
    enableAdviceButtons();
}

void TDGlubFrm::ActivateFields()
{
    MarkSyncAverage();
    updateAll();
    deepsoil::showPsrTable(DBGrid1, DBNavigator1, QStringLiteral("D / L"));
}

void TDGlubFrm::ButtonFrame1btnGruntClick()
{
    // Looks up the soil of the layer before the dialog opens, so the list can start at it. The
    // dialog is an optional hook and is tested before the call.
    deepsoil::locateLayerSoil(LayerGrid1);
    if (kithooks::soilsDialog) kithooks::soilsDialog();
    updateAll();
}

void TDGlubFrm::ButtonFrame1btnMaterialClick()
{
    TCalcForm::ButtonFrame1btnMaterialClick();
    updateAll();
}

// --- saved calculations and the input buffer ----------------------------------------------------

void TDGlubFrm::restore(const layerstore::Inputs& in)
{
    // The callback holds the inputs by reference, so it has to finish before restore returns.
    restoreInputs(in, [this, &in] {
        EditDlina->setText(in.L);
        EditGlub->setText(in.T);
        // Computed explicitly, as textChanged is not emitted when the stored text equals the
        // current one. It also covers the moment when the new L stood beside the old T.
        if (lengthInputsValid()) ComputeLayerLengths(false);
        else GroupBox2->clearAverages();
    });
}

void TDGlubFrm::ButtonFrame1btnSaveClick()
{
    // Saves a result together with the inputs it came from: it stops if the inputs changed since
    // the calculation or fail their checks.
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    layerstore::saveAsked(Tip, QStringLiteral("Глубинный заземлитель 1."), storedInputs(), EditVS1->text());
}

void TDGlubFrm::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка глубинного заземлителя.");
    setup.columns = QStringList{QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"),
                                QStringLiteral("L"),    QStringLiteral("T"),         QStringLiteral("BtnNum"),
                                QStringLiteral("R")};
    // The columns, the legend and this switch describe the load dialog for this kind of
    // calculation; L and T are the dimensions it lists.
    setup.modelSwitch = false;
    setup.legend = QStringList{QStringLiteral(" Наименование - наименование заземлителя."),
                               QStringLiteral(" Конструкция - конструкция заземлителя."),
                               QStringLiteral(" Размер - размер заземлителя."),
                               QStringLiteral(" L, м - длина заземлителя, м."),
                               QStringLiteral(" Т, м - глубина заложения заземлителя, м."),
                               QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
                               QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")};
    const auto in = layerstore::load(Tip, setup);
    // When the dialog returns nothing, the form keeps its current inputs and result.
    if (in) restore(*in);
}

namespace {
// The input buffer of the form's unit, alive for the whole run.
layerstore::Buffer& buffer()
{
    // Created at the first call and shared by all instances of the form, so inputs copied in one
    // can be pasted in another.
    static layerstore::Buffer b;
    return b;
}
}  // namespace

void TDGlubFrm::ButtonFrame1btnCopyClick()
{
    // Inputs that fail the checks are not copied, so the earlier content of the buffer survives.
    // Paste is enabled after a copy has been stored.
    if (!CheckInputs(true)) return;
    buffer().copy(storedInputs());
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TDGlubFrm::ButtonFrame1btnPasteClick()
{
    // Guards the paste for an empty buffer, whatever the state of the button.
    if (!buffer().filled()) return;
    restore(buffer().paste());
}

// Returns null if the registry gives no form of this class.
TDGlubFrm* DGlubFrm() { return qobject_cast<TDGlubFrm*>(app::formByClass(QStringLiteral("TDGlubFrm"))); }

namespace electrodes {

// Makes the form and its formula drawer available by name. The form name has to equal the one
// DGlubFrm asks for, and the drawer needs no form instance because DrawFormulaR is static.
void registerDGlubFrm()
{
    app::bindForm(QStringLiteral("TDGlubFrm"), [] { return new TDGlubFrm; });
    app::bindDrawer(QStringLiteral("TDGlubFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDGlubFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes
