// The soil and construction panel of the standard-device constructor: the layer table with its
// commands, the depths and constructions, and the soil refresh that keeps the two-layer models
// and the status line in step with every change.
#include "CreateKontU.h"

#include "FieldChecks.h"
#include "KontCells.h"
#include "KitData.h"
#include "NumText.h"
#include "PUnit.h"
#include "ScreenFit.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "pFrameGV.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace kont {

namespace {

// Adds one read-only result row to the form. If mark is given, the caller gets back a label placed
// beside the field, which initSections later fills with a star or leaves blank.
QLineEdit* kontPanelEdit(QWidget* parent, QFormLayout* form, const char* name, const QString& caption, QLabel** mark = nullptr)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setMaximumWidth(90);
    if (!mark) {
        form->addRow(caption, e);
        return e;
    }
    // The label takes its object name from the field by dropping four characters: EditRoMin0_v
    // gives lblRoMin0_v. A name passed with a mark must therefore begin with a four-letter prefix
    // such as Edit.
    auto* row = new QHBoxLayout;
    row->addWidget(e);
    *mark = new QLabel(parent);
    (*mark)->setObjectName(QStringLiteral("lbl") + QLatin1String(name).mid(4));
    row->addWidget(*mark);
    row->addStretch();
    form->addRow(caption, row);
    return e;
}

// Sets text and colour together. Code that calls setText on the label directly keeps the colour of
// the last status.
void kontPanelStatus(QLabel* l, const QString& text, bool good)
{
    l->setText(text);
    l->setStyleSheet(good ? QStringLiteral("color: green") : QStringLiteral("color: maroon"));
}

}  // namespace

void TCreateKontF::buildSoilButtons(QWidget* parent, QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Параметры слоев."), parent));
    row->addSpacing(6);
    // Creates a button, connects it and appends it to the row at once, so the order of the calls
    // below is the order on screen. UpdateLayerButtons decides later which of them are enabled.
    auto button = [&](const char* name, const QString& glyph, const QString& hint, void (TCreateKontF::*slot)()) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(glyph);
        b->setToolTip(hint);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    btnAdd = button("btnAdd", QStringLiteral("+"), QStringLiteral("Добавить слой грунта"), &TCreateKontF::btnAddClick);
    btnEdit = button("btnEdit", QStringLiteral("…"), QStringLiteral("Изменить параметры слоя грунта"),
                     &TCreateKontF::btnEditClick);
    btnInsert = button("btnInsert", QStringLiteral("⇥"), QStringLiteral("Вставить слой грунта"),
                       &TCreateKontF::btnInsertClick);
    btnDelete = button("btnDelete", QStringLiteral("−"), QStringLiteral("Удалить слой грунта"),
                       &TCreateKontF::btnDeleteClick);
    btnIncH = button("btnIncH", QStringLiteral("H"), QStringLiteral("Расчет толщины последнего слоя грунта"),
                     &TCreateKontF::btnIncHClick);
    btnUp = button("btnUp", QStringLiteral("↑"), QStringLiteral("Переместить на строку вверх"), &TCreateKontF::btnUpClick);
    btnDown = button("btnDown", QStringLiteral("↓"), QStringLiteral("Переместить на строку вниз"),
                     &TCreateKontF::btnDownClick);
    row->addStretch();
    layout->addLayout(row);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Общая толщина, м:"), parent));
    EditSH = new QLineEdit(parent);
    EditSH->setObjectName(QStringLiteral("EditSH"));
    EditSH->setReadOnly(true);
    EditSH->setMaximumWidth(70);
    total->addWidget(EditSH);
    total->addStretch();
    layout->addLayout(total);
}

// Builds the vertical and the horizontal group, each with an input page and a page of calculated
// values, then connects the signals that need both groups. StrGridVertElek must exist before this
// call.
void TCreateKontF::buildRodPages(QWidget* tab)
{
    // Both groups keep their full height; the page scrolls when the window is low.
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* v = new QVBoxLayout(page);
    // Whole where the screen has the room; the window grows for it (it scrolled in a window that
    // could have been 338 px taller).
    GiveWayWhenShort(scroll, 8 * scroll->fontMetrics().lineSpacing());
    // The groups' frames suffice on the left; on the right a margin keeps them off the scroll bar.
    v->setContentsMargins(0, v->contentsMargins().top(), 4, v->contentsMargins().bottom());
    // Makes a depth field with three spin buttons that step by 1, 0.1 and 0.01; spins must hold
    // three object names in that order.
    auto depth = [&](QWidget* parent, QFormLayout* f, const char* name, const QString& caption, const QStringList& spins) {
        auto* row = new QHBoxLayout;
        auto* e = new QLineEdit(QStringLiteral("0,7"), parent);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(80);
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
        row->addWidget(e);
        const double steps[] = {1, 0.1, 0.01};
        for (int i = 0; i < 3; ++i) row->addWidget(MakeSpin(parent, spins[i], e, steps[i]));
        row->addStretch();
        auto* l = new QLabel(caption, parent);
        l->setWordWrap(true);
        f->addRow(l);
        f->addRow(row);
        // Connected after the field got its 0,7, so the default value doesn't start a soil refresh
        // while the rest of the panel is still being built.
        connect(e, &QLineEdit::textChanged, this, [this] { afterSoilInput(chkAutoIncH->isChecked()); });
        return e;
    };
    // The common answer to a changed construction. The grid is refilled before the soil refresh,
    // which reads the electrode lengths from it. The connections below copy this lambda, so it
    // outlives the method.
    auto sectionChanged = [this](bool withGrid) {
        if (withGrid) FillElectrodeGrid();
        RefreshModel();
        RefreshSoilModel(chkAutoIncH->isChecked());
        UpdateMenuItems();
        UpdateToolButtons();
    };

    // Vertical electrodes.
    auto* vert = new QGroupBox(QStringLiteral(" Вертикальные электроды "), page);
    auto* vv = new QVBoxLayout(vert);
    PageControlV = new QTabWidget(vert);
    PageControlV->setObjectName(QStringLiteral("PageControlV"));
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* f5 = new QFormLayout(TabSheet5);
    EditTo_v = depth(TabSheet5, f5,
                     "EditTo_v", QStringLiteral("То_в - расстояние от поверхности земли до верхнего края электродов, м:"),
                     {"SpinButton1", "SpinButton2", "SpinButton3"});
    f5->addRow(new QLabel(QStringLiteral("Конструкция вертикального электрода"), TabSheet5));
    frmSechV = new TfrmSech(TabSheet5, QStringLiteral("frmSechV"));
    frmSechV->NarrowLayout();  // the pane is narrow
    f5->addRow(frmSechV);
    chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), TabSheet5);
    chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    chkNoCreateModel->setToolTip(
        QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли для вертикальных электродов"));
    f5->addRow(chkNoCreateModel);
    PageControlV->addTab(TabSheet5, QStringLiteral(" Исходные данные "));
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* v6 = new QVBoxLayout(TabSheet6);
    v6->addWidget(new QLabel(QStringLiteral("Параметры вертикальных электродов."), TabSheet6));
    // The grid isn't created here, only placed on this page.
    v6->addWidget(StrGridVertElek, 1);
    StrGridVertElek->setParent(TabSheet6);
    auto* f6 = new QFormLayout;
    EditRoMin0_v = kontPanelEdit(TabSheet6, f6, "EditRoMin0_v", QStringLiteral("p0_мин_в, Ом м:"), &lblRoMin0_v);
    EditRoMin_v = kontPanelEdit(TabSheet6, f6, "EditRoMin_v", QStringLiteral("p_мин_в, Ом м:"), &lblRoMin_v);
    v6->addLayout(f6);
    PageControlV->addTab(TabSheet6, QStringLiteral(" Расчетные данные "));
    vv->addWidget(PageControlV);
    v->addWidget(vert);

    // Horizontal conductor.
    auto* gor = new QGroupBox(QStringLiteral(" Горизонтальный проводник "), page);
    auto* gv = new QVBoxLayout(gor);
    PageControlG = new QTabWidget(gor);
    PageControlG->setObjectName(QStringLiteral("PageControlG"));
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    auto* f7 = new QFormLayout(TabSheet7);
    EditTo_g = depth(TabSheet7, f7, "EditTo_g", QStringLiteral("То_г - глубина заложения горизонтального проводника, м:"),
                     {"btnTo1", "btnTo01", "btnTo001"});
    f7->addRow(new QLabel(QStringLiteral("Конструкция горизонтального проводника"), TabSheet7));
    frmSechG = new TfrmSech(TabSheet7, QStringLiteral("frmSechG"));
    frmSechG->NarrowLayout();
    f7->addRow(frmSechG);
    PageControlG->addTab(TabSheet7, QStringLiteral(" Исходные данные "));
    TabSheet8 = new QWidget;
    TabSheet8->setObjectName(QStringLiteral("TabSheet8"));
    auto* f8 = new QFormLayout(TabSheet8);
    f8->addRow(new QLabel(QStringLiteral("Параметры горизонтального проводника"), TabSheet8));
    EditRoMin0_g = kontPanelEdit(TabSheet8, f8, "EditRoMin0_g", QStringLiteral("p0_мин_г, Ом м:"), &lblRoMin0_g);
    EditRoMin_g = kontPanelEdit(TabSheet8, f8, "EditRoMin_g", QStringLiteral("p_мин_г, Ом м:"), &lblRoMin_g);
    EditHe1_g = kontPanelEdit(TabSheet8, f8, "EditHe1_g", QStringLiteral("Н1э_г, м:"));
    EditPe1_g = kontPanelEdit(TabSheet8, f8, "EditPe1_g", QStringLiteral("p1э_г, Ом м:"));
    EditHe2_g = kontPanelEdit(TabSheet8, f8, "EditHe2_g", QStringLiteral("Н2э_г, м:"));
    EditPe2_g = kontPanelEdit(TabSheet8, f8, "EditPe2_g", QStringLiteral("р2э_г, Ом м:"));
    EditPe1_Pe2_g = kontPanelEdit(TabSheet8, f8, "EditPe1_Pe2_g", QStringLiteral("p1э_г/р2э_г:"));
    EditH_T_L_g = kontPanelEdit(TabSheet8, f8, "EditH_T_L_g", QStringLiteral("(Н1э_г-То)/Lг:"));
    EditPe_Pe2_g = kontPanelEdit(TabSheet8, f8, "EditPe_Pe2_g", QStringLiteral("pэ_г/р2э_г:"));
    EditPe_g = kontPanelEdit(TabSheet8, f8, "EditPe_g", QStringLiteral("pэ_г, Ом м:"));
    PageControlG->addTab(TabSheet8, QStringLiteral(" Расчетные данные "));
    gv->addWidget(PageControlG);
    v->addWidget(gor);
    v->addStretch();
    // The construction frames keep their rows however tall the page.
    for (TfrmSech* f : {frmSechV, frmSechG}) f->setMinimumHeight(f->sizeHint().height());

    // Only the vertical frame asks for a refill of the grid, since its rows are vertical
    // electrodes.
    for (auto [frame, grid] : {std::pair{frmSechV, true}, std::pair{frmSechG, false}}) {
        // A plain copy for the lambdas: before C++20 a structured binding can't be captured.
        const bool withGrid = grid;
        connect(frame->cmbSech, &QComboBox::currentIndexChanged, this, [sectionChanged, withGrid] { sectionChanged(withGrid); });
        connect(frame->cmbDiam, &QComboBox::currentIndexChanged, this, [sectionChanged, withGrid] { sectionChanged(withGrid); });
    }
    // A new minimum refills the recommended constructions (not while all are listed).
    auto refill = [](TfrmSech* frame, QLineEdit* ro0) {
        // An empty p0 minimum means that no model stands, so the list of constructions is left as
        // it is. With btnAllMat checked the whole list is already shown and a new minimum doesn't
        // change it.
        if (!ro0->text().isEmpty() && !frame->btnAllMat->isChecked()) frame->FillConstructions();
    };
    // Either minimum starts the refill, but the test for emptiness looks at p0 alone. textChanged
    // comes only with a different text, so a refresh that yields the same minimum doesn't refill
    // the list.
    for (QLineEdit* e : {EditRoMin0_v, EditRoMin_v})
        connect(e, &QLineEdit::textChanged, this, [this, refill] { refill(frmSechV, EditRoMin0_v); });
    for (QLineEdit* e : {EditRoMin0_g, EditRoMin_g})
        connect(e, &QLineEdit::textChanged, this, [this, refill] { refill(frmSechG, EditRoMin0_g); });
    // The switch matters only with two real layers and a first layer below the electrodes' tops.
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] {
        // Column 6 of the first row is its thickness. With tops at 0,7 m a first layer of 2 m
        // passes and the models are rebuilt; one of 0,5 m ends here. A depth that can't be read
        // ends here too.
        const SoilTable t = soilTable();
        double to = 0;
        if (t.size() != 2 || !kontHasLayers(t) || !num::tryParse(EditTo_v->text(), to) ||
            !(num::parseOr(t[0].value(6), 0) > to))
            return;
        RefreshModel();
        RefreshSoilModel(chkAutoIncH->isChecked());
        UpdateMenuItems();
        UpdateToolButtons();
        UpdateLayerButtons();
    });
}

// Ties each construction frame to its own pair of minima and puts a star beside the one in use:
// p_мин when KorGrunt is not zero, p0_мин when it is zero. It needs the frames and labels of
// buildRodPages.
void TCreateKontF::initSections()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    frmSechV->InitLayeredSection(QStringLiteral("вертикальный"), design, EditRoMin_v, EditRoMin0_v);
    frmSechG->InitLayeredSection(QStringLiteral("горизонтальный"), design, EditRoMin_g, EditRoMin0_g);
    const QString star = QStringLiteral("*");
    lblRoMin_v->setText(design ? star : QString());
    lblRoMin0_v->setText(design ? QString() : star);
    lblRoMin_g->setText(design ? star : QString());
    lblRoMin0_g->setText(design ? QString() : star);
}

// --- the layer table ---------------------------------------------------------------------------
SoilTable TCreateKontF::soilTable() const
{
    // Copies the grid as texts, seven columns to a row. A table without layers still comes back as
    // one blank row, so callers ask kontHasLayers or look at a cell instead of relying on the
    // size.
    SoilTable t;
    for (int r = 0; r < StringGridGrunt->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 7; ++c) row << kontCell(StringGridGrunt, r, c);
        t.push_back(row);
    }
    return t;
}

// The counterpart of soilTable(): writes the rows into the grid. An empty list leaves one blank
// row, which the commands below count on when they use t.back() or t[0].
void TCreateKontF::setSoilTable(const SoilTable& rows)
{
    const int current = StringGridGrunt->currentRow();
    StringGridGrunt->setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < StringGridGrunt->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            kontSetCell(StringGridGrunt, r, c, r < int(rows.size()) ? rows[size_t(r)].value(c) : QString());
    // Changing the row count can move the current row, so it is set again, in column 0, provided
    // that the row still exists.
    if (current >= 0 && current < StringGridGrunt->rowCount()) StringGridGrunt->setCurrentCell(current, 0);
}

namespace {

// Runs the layer form and returns its fields in the column order of the soil table: soil, p0,
// vertical coefficient and resistivity, horizontal coefficient and resistivity, thickness. It
// returns nullopt when run gives false, and the callers then change nothing. A layerDialog that is
// set takes its place.
std::optional<QStringList> kontShowLayerDialog(const std::function<bool(QDialog*)>& run)
{
    TPGVForm* f = PGVForm();
    if (!run(f)) return std::nullopt;
    const TFrameP_GV* p = f->FrameP_GV1;
    return QStringList{p->ComboGrunt->currentText(), p->EditRo0->text(), p->EditPKV->text(), p->EditRoV->text(),
                       p->EditPKG->text(),           p->EditRoG->text(), f->EditH->text()};
}

}  // namespace

// Brings everything that depends on the soil up to date. The grid and the model come before
// RefreshSoilModel, which reads the electrode lengths and EditLg_, and the buttons come last so
// that they see the finished state. autoIncH lets the last layer's thickness be adjusted.
void TCreateKontF::afterSoilInput(bool autoIncH)
{
    FillElectrodeGrid();
    RefreshModel();
    RefreshSoilModel(autoIncH);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateLayerButtons();
}

void TCreateKontF::btnAddClick()
{
    // A layer belongs to a project: without one it would be gone at the next opening.
    if (!project_) return;
    const auto layer = layerDialog ? layerDialog() : kontShowLayerDialog([this](QDialog* d) { return run(d); });
    if (!layer) return;
    SoilTable t = soilTable();
    // The blank row of an empty table is replaced, not followed: the first layer leaves one row,
    // while a table of two layers grows to three and the new layer gets index 2.
    if (kontHasLayers(t)) t.push_back({});
    t.back() = *layer;
    setSoilTable(t);
    StringGridGrunt->setCurrentCell(int(t.size()) - 1, 0);
    afterSoilInput(false);
}

void TCreateKontF::btnEditClick()
{
    SoilTable t = soilTable();
    // currentRow() is -1 when no cell is current; the first layer is then meant.
    const int r = std::max(0, StringGridGrunt->currentRow());
    if (!kontHasLayers(t) || r >= int(t.size())) return;
    // LayerGV carries the row's present values to the dialog. The resistivities in columns 3 and 5
    // are not passed on; the row takes them from the dialog's answer.
    LayerGV.edit = true;
    LayerGV.soil = t[size_t(r)][0];
    LayerGV.ro0 = t[size_t(r)][1];
    LayerGV.kv = t[size_t(r)][2];
    LayerGV.kg = t[size_t(r)][4];
    LayerGV.h = t[size_t(r)][6];
    const auto layer = layerDialog ? layerDialog() : kontShowLayerDialog([this](QDialog* d) { return run(d); });
    if (!layer) return;
    t[size_t(r)] = *layer;
    setSoilTable(t);
    afterSoilInput(false);
}

void TCreateKontF::btnInsertClick()
{
    SoilTable t = soilTable();
    const int r = std::max(0, StringGridGrunt->currentRow());
    if (!kontHasLayers(t)) return;
    const auto layer = layerDialog ? layerDialog() : kontShowLayerDialog([this](QDialog* d) { return run(d); });
    if (!layer) return;
    // The new layer goes above the current one. With three layers and r = 1 it becomes row 1, and
    // the old rows 1 and 2 become 2 and 3.
    t.insert(t.begin() + std::min<int>(r, int(t.size())), *layer);
    setSoilTable(t);
    StringGridGrunt->setCurrentCell(r, 0);
    afterSoilInput(false);
}

void TCreateKontF::btnDeleteClick()
{
    SoilTable t = soilTable();
    const int r = std::max(0, StringGridGrunt->currentRow());
    // The last remaining row is blanked instead of erased, because the table keeps one row. If its
    // soil is already empty there is nothing to delete and no refresh.
    if (t.size() == 1) {
        if (t[0].value(0).isEmpty()) return;
        t[0] = QStringList(7, QString());
        lblPrim->setText(layers::emptyGridText());
    } else {
        t.erase(t.begin() + std::min<int>(r, int(t.size()) - 1));
    }
    setSoilTable(t);
    // The layer that moved up into the gap becomes current, or the new last one: after deleting
    // row 2 of three, min(2, 1) selects row 1.
    StringGridGrunt->setCurrentCell(std::min<int>(r, int(t.size()) - 1), 0);
    afterSoilInput(false);
}

void TCreateKontF::btnUpClick()
{
    SoilTable t = soilTable();
    const int r = StringGridGrunt->currentRow();
    // Covers both the first row, which has nothing above it, and -1 for no current row. The
    // selection goes with the moved layer, so repeated clicks carry it further up.
    if (r > 0 && r < int(t.size())) {
        std::swap(t[size_t(r)], t[size_t(r) - 1]);
        setSoilTable(t);
        StringGridGrunt->setCurrentCell(r - 1, 0);
    }
    afterSoilInput(false);
}

void TCreateKontF::btnDownClick()
{
    SoilTable t = soilTable();
    const int r = StringGridGrunt->currentRow();
    // The last row has no neighbour below: with three layers r = 1 swaps with row 2, while r = 2
    // changes nothing. The refresh below runs in both cases.
    if (r >= 0 && r + 1 < int(t.size())) {
        std::swap(t[size_t(r)], t[size_t(r) + 1]);
        setSoilTable(t);
        StringGridGrunt->setCurrentCell(r + 1, 0);
    }
    afterSoilInput(false);
}

// The one layer button that passes true. Adding, editing, inserting, deleting and moving pass
// false and so leave the last thickness as entered.
void TCreateKontF::btnIncHClick() { afterSoilInput(true); }

void TCreateKontF::UpdateLayerButtons()
{
    const bool filled = !kontCell(StringGridGrunt, 0, 0).isEmpty();
    // Both numbers count the heading row, so the first layer has r = 1, and n >= 3 means at least
    // two layers. With three layers n is 4: up is enabled for r = 2 and 3, down for r = 1 and 2.
    const int n = StringGridGrunt->rowCount() + 1;  // with the heading row
    const int r = StringGridGrunt->currentRow() + 1;
    for (QToolButton* b : {btnEdit, btnDelete, btnInsert, btnIncH}) b->setEnabled(filled);
    btnUp->setEnabled(n >= 3 && r > 1);
    btnDown->setEnabled(n >= 3 && r >= 1 && r < n - 1);
    btnAdd->setEnabled(project_.has_value());
}

// --- the soil refresh --------------------------------------------------------------------------
QList<QLineEdit*> TCreateKontF::conductorEdits() const
{
    // The order is a contract: RefreshSoilModel and mnKontScoreProjClick fill these fields by
    // index from lists of ten texts.
    return {EditRoMin0_g, EditRoMin_g, EditHe1_g, EditPe1_g, EditHe2_g, EditPe2_g, EditPe1_Pe2_g, EditH_T_L_g,
            EditPe_Pe2_g, EditPe_g};
}

// EditRoMin0_g comes first in the list, so by the time the other minimum is cleared the refill
// handler already finds p0 empty and leaves the constructions alone.
void TCreateKontF::ClearConductorSoilModel()
{
    for (QLineEdit* e : conductorEdits()) e->clear();
}

// Reduces the soil to a two-layer model for each electrode and for the conductor, and shows the
// minima, the total thickness and the status. It ends early when the table has no layers, or when
// the plan has no elements and only the total can be given.
void TCreateKontF::RefreshSoilModel(bool autoIncH)
{
    SoilTable t = soilTable();
    // The first row's vertical coefficient decides whether there are layers; a row without it
    // counts as an empty table.
    if (t.empty() || t[0].value(2).isEmpty()) {
        kontPanelStatus(lblPrim, layers::emptyGridText(), false);
        // Columns 0 to 2 describe the electrode and stay; the columns from 3 on hold the model,
        // which falls away with the soil.
        for (int r = 0; r < StrGridVertElek->rowCount(); ++r)
            for (int c = 3; c < StrGridVertElek->columnCount(); ++c) kontSetCell(StrGridVertElek, r, c, {});
        // p0 is cleared before p, so the second signal finds p0 empty and doesn't refill the
        // constructions.
        EditRoMin0_v->clear();
        EditRoMin_v->clear();
        EditSH->clear();  // no layers, no total: «10» stood on from the project before
        ClearConductorSoilModel();
        RefreshModel();
        return;
    }
    // The sum as soon as the table has layers, elements on the plan or not; the models below
    // give it again with a thickened last layer.
    EditSH->setText(kontThicknessSum(t));
    if (plan_.electrodes.empty() && plan_.contours.empty() && plan_.conductors.empty()) {
        lblPrim->setText({});
        return;
    }
    // The status starts as sufficient, and thin can only turn it to insufficient. One thin model
    // is therefore enough, and a later good one doesn't turn it back.
    kontPanelStatus(lblPrim, layers::sufficientText(), true);
    SoilOptions o;
    o.adjustLastLayer = autoIncH;
    o.noCreateModel = chkNoCreateModel->isChecked();
    auto thin = [this](const layers::Model& m) {
        if (m.status == layers::Status::Insufficient) kontPanelStatus(lblPrim, layers::insufficientText(), false);
    };

    double roMin0 = 0, roMin = 0;
    QString sh;
    // Without a readable depth, or without a length in the first row, no electrode is reduced.
    // Both minima then stay 0 and their fields are emptied below.
    if (CheckFloat(EditTo_v, QStringLiteral("глубины заложения"), false) &&
        !kontCell(StrGridVertElek, 0, 2).isEmpty()) {
        const double to = num::parseOr(EditTo_v->text(), 0);
        for (int r = 0; r < StrGridVertElek->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 14; ++c) row << kontCell(StrGridVertElek, r, c);
            const layers::Model m = reduceKontRod(t, num::parseOr(row[2], 0), to, o);
            putRodModel(row, m);
            for (int c = 3; c < 14; ++c) kontSetCell(StrGridVertElek, r, c, row[c]);
            // Keeps the smallest positive value, with 0 standing for none yet. Values of 120, 0
            // and 80 give 120, then still 120, then 80; without the test for > 0 a model with no
            // value would reset the minimum.
            if (m.roMin0Value > 0 && (roMin0 == 0 || m.roMin0Value < roMin0)) roMin0 = m.roMin0Value;
            if (m.roMinValue > 0 && (roMin == 0 || m.roMinValue < roMin)) roMin = m.roMinValue;
            // The last total that is not empty wins, so the conductor's total, when there is one,
            // replaces that of the electrodes.
            if (!m.sh.isEmpty()) sh = m.sh;
            thin(m);
        }
    }
    // No minimum gives an empty field and not a zero, because the refill handler tells a missing
    // model by the empty text.
    EditRoMin0_v->setText(roMin0 > 0 ? num::general(roMin0) : QString());
    EditRoMin_v->setText(roMin > 0 ? num::general(roMin) : QString());

    // The length must be positive, but the depth need only be a number. If either fails, the
    // fields are cleared so that no values of an earlier conductor remain.
    if (CheckPositiveFloat(EditLg_, QStringLiteral("длины горизонтального проводника"), false) &&
        CheckFloat(EditTo_g, QStringLiteral("глубины заложения"), false)) {
        const layers::Model m =
            reduceKontConductor(t, num::parseOr(EditLg_->text(), 0), num::parseOr(EditTo_g->text(), 0), o);
        const ConductorTexts g = conductorTexts(m);
        const QStringList texts{g.roMin0, g.roMin, g.he1, g.pe1, g.he2, g.pe2, g.pe1Pe2, g.hTL, g.pePe2, g.pe};
        const QList<QLineEdit*> edits = conductorEdits();
        for (int i = 0; i < edits.size(); ++i) edits[i]->setText(texts[i]);
        if (!m.sh.isEmpty()) sh = m.sh;
        thin(m);
    } else {
        ClearConductorSoilModel();
    }
    if (!sh.isEmpty()) EditSH->setText(sh);
    // Writes the table back only if the reductions changed it, for example by an adjusted last
    // layer. Otherwise the grid isn't touched.
    if (t != soilTable()) setSoilTable(t);
}

}  // namespace kont
