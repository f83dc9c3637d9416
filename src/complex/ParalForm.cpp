/*
 * Builds and runs the part of a parallel-strip form that does not depend on the soil model:
 * fields, coefficient pages, stored values, fitting, report sentences and scheme. A derived form
 * passes its words and bounds to the constructor, creates its soil and installation frames, calls
 * layOut, then registers checks and stored and fitted values through the helpers here. Calculation
 * reads the fields through strips(); fitting works on the copy fitStrips_ and returns to the
 * fields through writeBackStrips. The width drives the diameter: whatever changes cmbDiam in code
 * has to be followed by cmbDiamChange, or D stays at the old width.
 */
#include "ParalForm.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitHooks.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SizeList.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UViewShem.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <algorithm>

namespace complex {

// These three names are keys as well as captions: addStripFitParams offers the rows under them and
// setStripValue finds the field to change by comparing with them. Using the functions on both
// sides keeps the two in step when a wording changes.
QString paralLengthName() { return QStringLiteral("Длина полосы, м"); }
QString paralCountName() { return QStringLiteral("Количество полос, шт."); }
QString paralSpacingName() { return QStringLiteral("Расстояние между полосами, м"); }

// The drop-down gets as many rows as there are picks, so the whole list shows without scrolling;
// an empty list gives 0 rows, as for a coefficient that is typed in. The texts go through fromUtf8
// because the callers pass Cyrillic literals as plain char pointers.
dlg::Column paralTableColumn(const char* field, const char* title, const QStringList& picks)
{
    dlg::Column c(QString::fromUtf8(field), QString::fromUtf8(title), 44);
    c.pickList = picks;
    c.dropDownRows = int(picks.size());
    return c;
}

// L, N and S are the keys of a cell and offer fixed values to pick from, while КИ is the value of
// the cell and has no list.
void setKippColumns(DbGrid* grid)
{
    // The coefficient takes the room the keys leave: about 90 px stood empty right of the columns.
    dlg::setColumns(grid, dlg::lastTakesRoom({paralTableColumn("Dlina", "L, м", {"15", "25", "50", "75", "100", "200"}),
                                              paralTableColumn("N", "N, шт.", {"2", "5", "10", "20"}),
                                              paralTableColumn("Ras", "S, м", {"1", "2,5", "5", "10", "15"}),
                                              paralTableColumn("KI", "КИ", {})}));
}

QStringList kippNotes()
{
    return {QStringLiteral("L, м - длина полосового электрода."), QStringLiteral("N, шт. - количество полосовых электродов."),
            QStringLiteral("S, м - расстояние между полосовыми электродами."), QStringLiteral("КИ - коэффициент использования.")};
}


}  // namespace complex

namespace {

// An input of numbers: the check bound here looks at the text when the field is left, in addition
// to the checks that a form registers for the calculation itself.
QLineEdit* paralInput(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* e = MakeInputEdit(parent, name, text);
    e->setMinimumWidth(60);
    BindFloatExitCheck(e);
    return e;
}

// Hides the moving and refresh buttons, since rows are chosen in the grid itself, and lets a row
// be deleted without a question.
void paralNavigator(DbNavigator* n)
{
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        n->setButtonVisible(b, false);
    n->setConfirmDelete(false);
}

}  // namespace

// The number of entries in texts.tableTabs decides the kind of form: one table means homogeneous
// soil, two mean two-layer soil. The pages, the hints and the sibling link all follow from it. The
// soil frame and frmEU1 do not exist yet at this point, so nothing is laid out here; the derived
// constructor calls layOut once it has made them.
TParalForm::TParalForm(const ParalTexts& texts, QWidget* parent) : TCalcForm(parent), texts_(texts)
{
    setObjectName(texts.objectName);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.title);
    ButtonFrame1->cmbScale->setCurrentIndex(ButtonFrame1->cmbScale->findText(QStringLiteral("400")));
    for (QWidget* b : {static_cast<QWidget*>(ButtonFrame1->btnLinkParam), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        b->setEnabled(false);

    // The pages: the conditions with the picture, then each coefficient table.
    TablePagesTexts pages;
    pages.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pages.conditions = texts.conditions;
    pages.noteTitle = QStringLiteral("Примечание");
    pages.noteName = QStringLiteral("GroupBox2");
    pages.tableTab = texts.tableTabs.value(0);
    pages.notes = texts.tableNotes.value(0);
    const TablePages first = buildTablePages(this, pages);
    PageControl1 = first.pages;
    Image1 = first.image;
    GroupBox1 = first.conditions;
    DBGrid1 = first.grid;
    DBNavigator1 = first.navigator;
    paralNavigator(DBNavigator1);
    // The second coefficient table is built as a complete set of pages with the same conditions,
    // of which just the table page is kept. Its grid and navigator are renamed afterwards so that
    // they can be told from those of the first set by object name.
    if (texts.tableTabs.size() > 1) {
        TablePagesTexts second = pages;
        second.noteName = QStringLiteral("GroupBox3");
        second.tableTab = texts.tableTabs.value(1);
        second.notes = texts.tableNotes.value(1);
        const TablePages more = buildTablePages(this, second);
        DBGrid2 = more.grid;
        DBNavigator2 = more.navigator;
        DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
        DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
        paralNavigator(DBNavigator2);
        // addTab takes the page over from the temporary tab widget and becomes its parent. This
        // has to come before the delete below, which would otherwise destroy the page together
        // with DBGrid2 and DBNavigator2. What the delete does remove is the duplicate conditions
        // page.
        PageControl1->addTab(more.pages->widget(1), second.tableTab);
        delete more.pages;
    }

    inputs_ = new QWidget(this);
    inputs_->setObjectName(QStringLiteral("PanelInputs"));
    grid_ = new QGridLayout(inputs_);
    cmbDiam = new QComboBox(inputs_);
    cmbDiam->setObjectName(QStringLiteral("cmbDiam"));
    cmbDiam->setMaxVisibleItems(25);
    EditDiam = MakeResultEdit(inputs_, QStringLiteral("EditDiam"), QString());
    EditDiam->setMinimumWidth(60);
    // The starting values lie within the bounds of both soil models: L = 15 is the lower end for
    // each, T = 0,7 is between 0,5 and 0,8 as well as between 0,3 and 0,8, and S = 1 and N = 2 are
    // the lower ends of their ranges.
    EditDlina = paralInput(inputs_, QStringLiteral("EditDlina"), QStringLiteral("15"));
    EditGlub = paralInput(inputs_, QStringLiteral("EditGlub"), QStringLiteral("0,7"));
    EditRas = paralInput(inputs_, QStringLiteral("EditRas"), QStringLiteral("1"));
    SpinKol = new TCountEdit(inputs_, QStringLiteral("SpinKol"), paral::NMin, paral::NMax, 2, QStringLiteral("полос"));
    EditKI = MakeResultEdit(inputs_, QStringLiteral("EditKI"), QString());
    EditKI->setMinimumWidth(60);
    // Several spin buttons work on one field with different steps, 10, 1 and 0,1 for the length.
    // They share the field's bounds; the upper length and the lower depth come from the texts
    // because they differ between the soil models.
    btnL10 = MakeRangeSpin(inputs_, QStringLiteral("btnL10"), EditDlina, 10, paral::LMin, texts.lMax, true);
    btnL1 = MakeRangeSpin(inputs_, QStringLiteral("btnL1"), EditDlina, 1, paral::LMin, texts.lMax, true);
    btnL01 = MakeRangeSpin(inputs_, QStringLiteral("btnL01"), EditDlina, 0.1, paral::LMin, texts.lMax, true);
    btnT01 = MakeRangeSpin(inputs_, QStringLiteral("btnT01"), EditGlub, 0.1, texts.tMin, paral::TMax, true);
    btnT001 = MakeRangeSpin(inputs_, QStringLiteral("btnT001"), EditGlub, 0.01, texts.tMin, paral::TMax, true);
    btnS1 = MakeRangeSpin(inputs_, QStringLiteral("btnS1"), EditRas, 1, paral::SMin, paral::SMax, true);
    btnS01 = MakeRangeSpin(inputs_, QStringLiteral("btnS01"), EditRas, 0.1, paral::SMin, paral::SMax, true);
    const QStringList hints = {QStringLiteral("Изменение значения параметра на 10"),
                               QStringLiteral("Изменение значения параметра на 1"),
                               QStringLiteral("Изменение значения параметра на 0,1"),
                               QStringLiteral("Изменение значения параметра на 0,01")};
    // The number beside a button is an index into hints and has to match the step given above: 0
    // is a step of 10, 1 of 1, 2 of 0,1 and 3 of 0,01. btnT001 steps by 0,01 and therefore takes
    // 3.
    for (auto [b, hint] : {std::pair{btnL10, 0}, {btnL1, 1}, {btnL01, 2}, {btnT01, 2}, {btnT001, 3}, {btnS1, 1}, {btnS01, 2}})
        b->setToolTip(hints[hint]);

    const bool twoLayer = texts.tableTabs.size() > 1;
    lblRangeB = rangeLabel("lblRangeB", QStringLiteral("(0,02 .. 0,04)"),
                           twoLayer ? QStringLiteral("Диапазон допустимых значений ширины полосы заземлителя")
                                    : QStringLiteral("Диапазон допустимых значений ширины полосы"));
    lblRangeL = rangeLabel("lblRangeL", texts.lengthRange,
                           twoLayer ? QStringLiteral("Диапазон допустимых значений длины отдельной полосы заземлителя")
                                    : QStringLiteral("Диапазон допустимых значений длины полосы"));
    lblRangeT = rangeLabel("lblRangeT", texts.depthRange,
                           twoLayer ? QStringLiteral("Диапазон допустимых значений глубины заложения полос заземлителя")
                                    : QStringLiteral("Диапазон допустимых значений глубины заложения"));
    lblRangeN = rangeLabel("lblRangeN", QStringLiteral("(2 .. 20)"),
                           twoLayer ? QStringLiteral("Диапазон допустимых значений количества полос заземлителя")
                                    : QStringLiteral("Диапазон допустимых значений количества полос"));
    lblRangeS = rangeLabel("lblRangeS", QStringLiteral("(1 .. 15)"),
                           twoLayer ? QStringLiteral("Диапазон допустимых значений расстояния между полосами заземлителя")
                                    : QStringLiteral("Диапазон допустимых значений расстояния между полосами"));

    const ResistanceResult result = MakeResistanceResult(this);
    EditVS1 = result.result;
    btnScore = MakeScoreButton(this);
    btnPotencial = new QPushButton(QStringLiteral("Потенциальные кривые заземлителя"), this);
    btnPotencial->setObjectName(QStringLiteral("btnPotencial"));
    const CalculationPanelParts calculation =
        MakeCalculationPanel(this, QStringLiteral("Label5"), texts.formula, QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    EditRaschet = calculation.line;
    Q_UNUSED(result.label);

    setResult(EditVS1, btnScore);
    setPotentialButton(btnPotencial);
    for (QWidget* f : {static_cast<QWidget*>(cmbDiam), static_cast<QWidget*>(EditDlina), static_cast<QWidget*>(EditGlub),
                       static_cast<QWidget*>(SpinKol), static_cast<QWidget*>(EditRas)})
        addRequiredField(f);
    // TCountEdit is a line edit too, so the count is bound like the typed fields. The width is a
    // combo box and gets its own connection below.
    for (QLineEdit* e : {EditDlina, EditGlub, EditRas, static_cast<QLineEdit*>(SpinKol)}) bindInput(e);
    // activated is emitted when the user picks an entry, not when code sets the index. Code that
    // selects a width, such as selectWidth, therefore calls cmbDiamChange itself. D is renewed
    // before AutoStep so that whatever follows reads the diameter of the new width.
    connect(cmbDiam, &QComboBox::activated, this, [this] {
        cmbDiamChange();
        AutoStep();
    });
    // The slack of 1e-12 keeps the end values 0,02 and 0,04 in the list even if the stored number
    // differs from the literal in its last binary digits.
    widths_ = new TSizeList(cmbDiam, QStringLiteral("st_polos"), QStringLiteral("Shir"),
                            [](double b) { return b >= 0.02 - 1e-12 && b <= 0.04 + 1e-12; });
    addSizeList(widths_, QStringLiteral("ширину полосы"));
    connect(widths_, &TSizeList::sizeChanged, this, [this] { cmbDiamChange(); });
    // Each form offers the other soil model: the two-layer form links to TParalFm, the homogeneous
    // one to TParalFm2. The class names are given as text and have to equal those under which the
    // forms are registered.
    addSibling(twoLayer ? QStringLiteral("popParalFm") : QStringLiteral("popParalFm2"),
               twoLayer ? QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды...")
                        : QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле..."),
               twoLayer ? QStringLiteral("TParalFm") : QStringLiteral("TParalFm2"),
               QStringLiteral("Справочник по технике безопасности. М.: Энергоиздат. 1982."));
}

QLabel* TParalForm::rangeLabel(const char* name, const QString& text, const QString& hint)
{
    QLabel* l = MakeLabel(inputs_, QString::fromUtf8(name), text);
    l->setToolTip(hint);
    return l;
}

// Places everything the constructor made but left without a position. frmEU1 has to be set before
// the call, because it is handed on to layOutForm at the end. The soil widget may be null and is
// then left out; the rows in before and coefficients go around the fixed strip rows, with k last.
void TParalForm::layOut(QWidget* soil, const QList<Row>& before, const QList<Row>& coefficients)
{
    int row = 0;
    const auto add = [&](const Row& r) {
        grid_->addWidget(MakeLabel(inputs_, QString::fromUtf8(r.labelName), r.caption), row, 0);
        grid_->addWidget(r.field, row, 1);
        // Spin buttons fill the columns from 2 on and the range label stands in column 5. That
        // leaves room for three buttons, which the length row uses up; a fourth would land in the
        // label's cell.
        int col = 2;
        for (TSpinButton* s : r.spins) grid_->addWidget(s, row, col++);
        if (r.range) grid_->addWidget(r.range, row, 5);
        ++row;
    };
    for (const Row& r : before) add(r);
    add({"Label2", texts_.widthCaption, cmbDiam, lblRangeB, {}});
    add({"Label4", texts_.diameterCaption, EditDiam, nullptr, {}});
    add({"Label3", texts_.depthCaption, EditGlub, lblRangeT, {btnT01, btnT001}});
    add({"Label1", QStringLiteral("L - длина полосы, м:"), EditDlina, lblRangeL, {btnL10, btnL1, btnL01}});
    add({"Label7", QStringLiteral("N - количество полос, шт.:"), SpinKol, lblRangeN, {}});
    add({"Label8", QStringLiteral("S - расстояние между полосами, м:"), EditRas, lblRangeS, {btnS1, btnS01}});
    for (const Row& r : coefficients) add(r);
    add({"Label9", QStringLiteral("k - коэффициент использования:"), EditKI, nullptr, {}});

    auto* resultRow = new QHBoxLayout;
    // The caption of the resistance is fetched by its object name, as the class keeps a pointer to
    // the field but not to the label.
    resultRow->addWidget(findChild<QLabel*>(QStringLiteral("Label10")));
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();
    auto* potentials = new QHBoxLayout;
    potentials->addWidget(btnPotencial);
    potentials->addStretch();
    auto* right = new QVBoxLayout;
    if (soil) right->addWidget(soil);
    right->addWidget(inputs_);
    right->addLayout(resultRow);
    right->addLayout(potentials);
    right->addStretch();
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);
    // The pages are kept at least as wide as all tab captions side by side plus 12 px, so that
    // long captions do not push the tab bar into scrolling.
    PageControl1->setMinimumWidth(std::max(PageControl1->sizeHint().width(), PageControl1->tabBar()->sizeHint().width() + 12));
}

void TParalForm::FillWidths() { widths_->Refill(); }

// D is derived text, not an input: B = 0,04 gives D = 0,02. Without a positive width the field is
// emptied instead of keeping the previous diameter, and strips() then reads D as 0.
void TParalForm::cmbDiamChange()
{
    double b = 0;
    if (num::tryParse(cmbDiam->currentText(), b) && b > 0) EditDiam->setText(num::general(paral::EquivalentDiameter(b)));
    else EditDiam->clear();
}

// The text is parsed and written again by num::general so that the search compares the form in
// which this class writes numbers, not the form in which the value was stored or pasted.
// Unreadable text or a width absent from the list gives index -1, which leaves the box without a
// choice and D empty.
void TParalForm::selectWidth(const QString& text)
{
    double b = 0;
    cmbDiam->setCurrentIndex(num::tryParse(text, b) ? cmbDiam->findText(num::general(b)) : -1);
    cmbDiamChange();
}

// The current width is read before the dialog, since the table may be edited there. Without a
// width the search value is 0. Afterwards the list is refilled first, then D is derived from it,
// and AutoStep comes last because it may depend on both.
void TParalForm::ButtonFrame1btnMaterialClick()
{
    const QString kept = cmbDiam->currentText();
    // The strip table opens on the row of the chosen width.
    if (DbTable* polos = DataModule1 ? DataModule1->TablePolos : nullptr) {
        if (!polos->isActive()) polos->open();
        polos->locate({QStringLiteral("Shir")}, {num::parseOr(kept, 0)});
    }
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("сталь полосовая"), QString());
    FillWidths();  // the width by its record: edited, its value now; gone, named
    cmbDiamChange();
    AutoStep();
}

// Connects the pages with the database when the form becomes active. Tables and grids are paired
// by position, so the order of pageTables() has to be the order of the tabs.
void TParalForm::ActivateFields()
{
    FillWidths();
    cmbDiamChange();
    const QList<DbTable*> tables = pageTables();
    const QList<std::pair<DbGrid*, DbNavigator*>> views = {{DBGrid1, DBNavigator1}, {DBGrid2, DBNavigator2}};
    // The loop ends at the shorter of the two lists. A null table, as when there is no data
    // module, or a null grid, as DBGrid2 with a single table, is passed over. A closed table is
    // opened before its grid and navigator are attached.
    for (int i = 0; i < tables.size() && i < views.size(); ++i)
        if (DbTable* t = tables[i]; t && views[i].first) {
            if (!t->isActive()) t->open();
            views[i].first->setTable(t);
            views[i].second->setTable(t);
        }
}

// k and the line with the numbers belong to one result, so they go with it; otherwise they would
// still show a calculation for inputs that have since changed.
void TParalForm::ClearResultExtra()
{
    EditKI->clear();
    EditRaschet->clear();
}

// An empty or unreadable field becomes 0 instead of an error, so the caller has to run the checks
// first or cope with zeros. The scheme below relies on this and guards its loop against a spacing
// of 0.
paral::Strips TParalForm::strips() const
{
    paral::Strips s;
    s.l = num::parseOr(EditDlina->text(), 0);
    s.d = num::parseOr(EditDiam->text(), 0);
    s.t = num::parseOr(EditGlub->text(), 0);
    s.n = SpinKol->value();
    s.s = num::parseOr(EditRas->text(), 0);
    return s;
}

// The field names of the record do not follow the letters of the form: D1 holds the width B, not
// the diameter, and A holds the spacing S. The diameter is not stored, because selectWidth derives
// it again on loading. The count is read as a number and cut to a whole one, so a stored text that
// cannot be read becomes 0.
void TParalForm::addStoredStrips()
{
    addStored(QStringLiteral("D1"), QStringLiteral("Ширина полосы, м:"), [this] { return QVariant(cmbDiam->currentText()); },
              [this](const QString& t) { selectWidth(t); });
    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина полосы, м:"));
    addStored(QStringLiteral("N"), QStringLiteral("Количество полос, шт.:"), [this] { return QVariant(SpinKol->value()); },
              [this](const QString& t) { SpinKol->setText(QString::number(int(num::parseOr(t, 0)))); });
    addStoredEdit(EditRas, QStringLiteral("A"), QStringLiteral("Расстояние между полосами, м:"));
}

// A flat list of a caption followed by its field name. The field names have to be those used in
// addStoredStrips, so the two change together.
QStringList TParalForm::stripHistoryPairs()
{
    return {QStringLiteral("Ширина полосы, м:"), QStringLiteral("D1"), QStringLiteral("Глубина заложения, м:"),
            QStringLiteral("T"), QStringLiteral("Длина полосы, м:"), QStringLiteral("L"),
            QStringLiteral("Количество полос, шт.:"), QStringLiteral("N"), QStringLiteral("Расстояние между полосами, м:"),
            QStringLiteral("A")};
}

// Offers L, N and S for fitting as rising ranges; their message therefore asks for a start below
// the end. The upper length comes from the texts, while the bounds of N and S are written out as
// text and have to agree with NMin, NMax, SMin and SMax. The width and the depth are not offered.
void TParalForm::addStripFitParams()
{
    const QString lMax = num::general(texts_.lMax);
    addFitParam(FitOffer{complex::paralLengthName(), QStringLiteral("15"), lMax, QStringLiteral("1"), QStringLiteral("double"),
                         QStringLiteral("15"), lMax, QStringLiteral("начальное значение меньше конечного"), 2,
                         QStringLiteral("L, м"), QStringLiteral("L, м - длина полосы, м")},
                EditDlina);
    addFitRangeField(EditDlina, 2, complex::paralLengthName());
    addFitParam(FitOffer{complex::paralCountName(), QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("1"),
                         QStringLiteral("integer"), QStringLiteral("2"), QStringLiteral("20"),
                         QStringLiteral("начальное значение меньше конечного"), 3, QStringLiteral("N, шт."),
                         QStringLiteral("N, шт. - количество полос, шт.")},
                SpinKol);
    addFitRangeField(SpinKol, 3, complex::paralCountName());
    addFitParam(FitOffer{complex::paralSpacingName(), QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("1"),
                         QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("15"),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("S, м"),
                         QStringLiteral("S, м - расстояние между полосами, м")},
                EditRas);
    addFitRangeField(EditRas, 2, complex::paralSpacingName());
}

void TParalForm::addLengthCheck() { addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины полосы")); }

void TParalForm::addDepthCheck() { addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения")); }

void TParalForm::addSpacingCheck() { addCheck(EditRas, Check::PositiveFloat, QStringLiteral("расстояния между полосами")); }

// An empty or zero count is refused with an empty message, in contrast to the range checks, which
// carry their own text.
void TParalForm::addCountFilled()
{
    addCondition([this](const FormValues& v) { return refuseUnless(v.count(SpinKol) > 0 && !SpinKol->text().trimmed().isEmpty(), QString()); });
}

// The test is moved into the condition and lives on after this call. A test passed in may
// therefore capture this or values, but not references to locals of its caller.
void TParalForm::addRangeCheck(std::function<bool(const FormValues&)> ok, const QString& message)
{
    addCondition([ok = std::move(ok), message](const FormValues& v) { return refuseUnless(ok(v), message); });
}

// depthFirst settles whether the depth or the length is registered first, with the count and the
// spacing after both. The ends of the ranges belong to them: L = 15 passes. The depth goes through
// DepthInRange, which also admits a deviation of 0,00001 at its ends, so it is not written as a
// plain comparison like the others.
void TParalForm::addStripRangeChecks(const QString& lengthMessage, const QString& depthMessage, bool depthFirst)
{
    const auto depth = [this, depthMessage] {
        addRangeCheck([this](const FormValues& v) { return paral::DepthInRange(v(EditGlub), texts_.tMin); }, depthMessage);
    };
    if (depthFirst) depth();
    addRangeCheck([this](const FormValues& v) {
        const double l = v(EditDlina);
        return l >= paral::LMin && l <= texts_.lMax;
    }, lengthMessage);
    if (!depthFirst) depth();
    addRangeCheck([this](const FormValues& v) { return v.count(SpinKol) >= paral::NMin && v.count(SpinKol) <= paral::NMax; },
                  QStringLiteral("Ошибка. Количество полос должно быть в пределах 2 .. 20 шт."));
    addRangeCheck([this](const FormValues& v) {
        const double s = v(EditRas);
        return s >= paral::SMin && s <= paral::SMax;
    }, QStringLiteral("Ошибка. Расстояние между полосами должно быть в пределах 1 .. 15 м."));
}

// Changes the working copy and leaves the fields alone. The return value false tells the derived
// form that the name is not one of the strips' and is its own to handle. The count is rounded, not
// cut: a value that steps have brought to 4,9999999 has to become 5, not 4.
bool TParalForm::setStripValue(const QString& name, double value)
{
    if (name == complex::paralLengthName()) fitStrips_.l = value;
    else if (name == complex::paralCountName()) fitStrips_.n = int(std::lround(value));
    else if (name == complex::paralSpacingName()) fitStrips_.s = value;
    else return false;
    return true;
}

// Just the three values that setStripValue can change are written. Width, diameter and depth were
// copied from the fields at the start of fitting and are still the same there.
void TParalForm::writeBackStrips()
{
    EditDlina->setText(num::general(fitStrips_.l));
    SpinKol->setValue(fitStrips_.n);
    EditRas->setText(num::general(fitStrips_.s));
}

// The numbers are taken as the fields show them, so the report carries the same digits as the
// form. The \r at the end of each text closes the paragraph; the caller adds its own sentences
// after these.
void TParalForm::writeStripSentences(ReportWriter& word, bool twoLayer)
{
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой горизонтальные полосовые электроды длиной L = ")
                     + EditDlina->text() + QStringLiteral(" м, которые уложены параллельно на расстоянии S = ") + EditRas->text()
                     + QStringLiteral(" м друг от друга.\r"),
                 word);
    WordTypeText(QStringLiteral("Конструкция электрода - сталь полосовая шириной В = ") + cmbDiam->currentText()
                     + QStringLiteral(" м, что соответствует D = 0,5*B = ") + EditDiam->text() + QStringLiteral(" м.\r"),
                 word);
    WordTypeText((twoLayer ? QStringLiteral("Глубина заложения полосового электрода: То = ")
                           : QStringLiteral("Глубина заложения полосового электрода Т = "))
                     + EditGlub->text() + QStringLiteral(" м.\r"),
                 word);
    WordTypeText((twoLayer ? QStringLiteral("Количество полосовых электродов: N = ")
                           : QStringLiteral("Количество полосовых электродов N = "))
                     + SpinKol->text() + QStringLiteral(" шт.\r"),
                 word);
}

// The rows for the count and the spacing are switched on here because a group of strips needs
// them. The resistance is passed as shown, so it has to be calculated before this call for the
// window to receive one.
void TParalForm::fillStripPotentials(TKartaFrm& karta)
{
    karta.lblN->setText(QStringLiteral("N - количество полос, шт.:"));
    karta.lblS->setText(QStringLiteral("S - расстояние между полосами, м:"));
    for (QWidget* w : {static_cast<QWidget*>(karta.lblN), static_cast<QWidget*>(karta.EditN_),
                       static_cast<QWidget*>(karta.lblS), static_cast<QWidget*>(karta.EditS_)})
        w->setEnabled(true);
    karta.EditL_->setText(EditDlina->text());
    karta.EditD_->setText(EditDiam->text());
    karta.EditTo_->setText(EditGlub->text());
    karta.EditN_->setText(SpinKol->text());
    karta.EditS_->setText(EditRas->text());
    karta.EditRz_->setText(EditVS1->text());
}

// --- the scheme ----------------------------------------------------------------------------------

TParalForm::Views TParalForm::DrawSchemeViews(int scale)
{
    const paral::Strips s = strips();
    const auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const int maxPx = draw::drawSettings().gorZazDlinaMax;
    // The distance from the first strip to the last, one spacing fewer than there are strips: 3
    // strips at 2,5 m span 5 m. Rounding to 3 decimals keeps the binary remainder of the product
    // out of the dimension text.
    const double w = num::round((s.n - 1) * s.s, 3);
    int lp = px(s.l), wp = px(w);
    const int sp = px(s.s);
    // Whether a view is broken has to be settled before the next lines cut lp and wp to the
    // maximum; after that the comparison would never be true.
    const bool breakL = lp > maxPx, breakW = wp > maxPx;
    lp = std::min(lp, maxPx);
    wp = std::min(wp, maxPx);
    // A real strip may come out at less than a pixel at a small scale, so the width used for
    // offsets has a lower limit taken from the settings.
    const int stripW = std::max(px(s.d), draw::drawSettings().diamVertMin);
    const int x0 = schemeMargin();
    const bool two = twoLayerScheme();
    // The room on the right is for the vertical dimensions of the plan. Two strips need one of
    // them, 25 px out; more strips need a second one at 50 px, hence 75 instead of 50. The
    // two-layer scheme takes 75 for any count.
    const int width = x0 + lp + (!two && s.n == 2 ? 50 : 75);
    const int height = schemeSectionHeight(scale);

    Views v;
    // Along one strip.
    v.main = draw::Bitmap(width, height);
    draw::SetSchemeFont(v.main);
    drawSchemeSoil(v.main, 0, scale);
    draw::DrawHorizontalElectrode(v.main, x0, 30, 25, 15, 30, scale, s.t, s.l, s.d, true);
    // Across the strips: the joining conductor.
    v.left = draw::Bitmap(x0 + wp + (two ? 75 : 60), height);
    draw::SetSchemeFont(v.left);
    drawSchemeSoil(v.left, 1, scale);
    draw::DrawHorizontalElectrode(v.left, x0, 30, 25, 15, 30, scale, s.t, w, s.d, true);
    // The plan.
    v.top = draw::Bitmap(width, wp + 115);
    draw::SetSchemeFont(v.top);
    drawSchemeSoil(v.top, 2, scale);
    v.top.setSize(width, wp + 85);
    draw::DrawConductorPlan(v.top, x0, 40, 90, wp, scale, s.d, breakW);
    const int half = stripW / 2;
    // Each strip starts half a width left of x0, so that its end reaches over the joining
    // conductor, which runs down the plan from y = 40.
    const auto strip = [&](int y) { draw::DrawConductorPlan(v.top, x0 - half, y, 0, lp, scale, s.d, breakL); };
    if (!breakW) {
        // The last strip is placed by the whole span, not by steps, because sp is held in whole
        // pixels and its error adds up. With a true spacing of 4,4 px kept as 4, eleven strips
        // would end at 40 px instead of 44 and miss the end of the conductor.
        for (int i = 0; i < s.n - 1; ++i) strip(40 + i * sp);
        strip(40 + wp);
    } else if (sp > 0) {
        // In a broken plan the strips are set from both ends towards the middle, which lies at 40
        // + wp / 2, and stop half a strip width plus 2 px short of it to leave the break free. For
        // wp = 200 and half = 2 the limits are 136 and 144 around 140. The number of strips drawn
        // then need not be N. The test for sp > 0 above matters: with a step of 0 these loops
        // would not end.
        for (int y = 40; y < wp / 2 - half + 38; y += sp) strip(y);
        for (int y = 40 + wp; y > wp / 2 + half + 42; y -= sp) strip(y);
    }
    const int right = x0 + lp - half;
    draw::DrawHorizontalDimension(v.top, x0 - half - 1, 40 + wp + half, right - 1, 65 + wp + half, draw::mmText(s.l), true,
                                  true);
    // The spacing gets its own dimension from three strips on; with two it equals the span, which
    // the next line shows. That line moves out from 25 to 50 px when the spacing already occupies
    // the inner place.
    if (s.n > 2) draw::DrawVerticalDimension(v.top, right, 39, right + 25, 39 + sp, draw::mmText(s.s), true, true);
    draw::DrawVerticalDimension(v.top, right, 39, right + (s.n < 3 ? 25 : 50), 39 + wp, draw::mmText(w), true, true);
    return v;
}

// All three views are built here although one is returned, so the main view is the same picture as
// in the viewer.
draw::Bitmap TParalForm::DrawScheme(int scale) { return DrawSchemeViews(scale).main; }

void TParalForm::ButtonFrame1btnViewSchemaClick()
{
    const Views v = DrawSchemeViews(ButtonFrame1->scale());
    ShowSchemeViews(v.main, &v.left, &v.top);
}
