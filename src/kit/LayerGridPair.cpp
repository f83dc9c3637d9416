/*
 * Keeps two layer grids in step behind a single toolbar, so one soil can carry two sets of
 * seasonal coefficients. A toolbar click asks for a pair of rows once, replays the same action on
 * the vertical grid and then on the conductor's, refreshes the buttons and hands over to the
 * form's callback. The form returns its reduction through showModel, which fills the grid of that
 * side and the shared total. Row count, current row and button states are read from the vertical
 * grid, so both grids must hold the same number of rows. The syncing_ flag keeps selection signals
 * from echoing between the grids. The rest picks the resistivity that feeds the installation frame
 * and exports rows for drawings.
 */
#include "LayerGridPair.h"

#include "EUFrame.h"
#include "SchemeBase.h"  // the drawings' layer grid
#include "KitData.h"
#include "NumText.h"
#include "PUnit.h"
#include "SechFrame.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using layers::LayerRow;
using layers::LayerRows;

namespace {

// Zero-based cell columns, in the order of the headers set below: 0 soil, 1 ρ0, 2 Кп, 3 ρ, 4 H, 5
// L, 6 link mark. Rows passed to cell and setCell count from 1.
constexpr int GridPairColH = 4, GridPairColLink = 6;

// Takes over the name, caption and hint of an inner button but not its click; the constructor
// connects that to the pair's own slot.
QToolButton* gridPairButton(QWidget* parent, QToolButton* like)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(like->objectName());
    b->setText(like->text());
    b->setToolTip(like->toolTip());
    b->setAutoRaise(true);
    return b;
}

// The inner grid's own toolbar gives way to the pair's; its names are freed for the pair's.
void retireGridToolbar(TLayerGrid* g)
{
    // The inner widgets are hidden rather than deleted: the grid still holds pointers to them, and
    // the pair goes on driving the grid through its click methods.
    g->lblParamSloy->hide();
    for (QToolButton* b : {g->btnAdd, g->btnEdit, g->btnInsert, g->btnDelete, g->btnLink, g->btnIncH, g->btnUp, g->btnDown}) {
        // Without the suffix, a lookup by object name could find the hidden inner button instead
        // of the pair's button of the same name.
        b->setObjectName(b->objectName() + QStringLiteral("_inner"));
        b->hide();
    }
    g->lblSH->hide();
    g->EditSH->hide();
    g->EditSH->setObjectName(QStringLiteral("EditSH_inner"));
}

}  // namespace

TLayerGridPair::TLayerGridPair(QWidget* parent, const Texts& texts) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("LayerGridPair"));
    PageControl_VG = new QTabWidget(this);
    PageControl_VG->setObjectName(QStringLiteral("PageControl_VG"));
    LayerGrid_v = new TLayerGrid(PageControl_VG, TLayerGrid::Summary::Model, QStringLiteral("LayerGrid_v"));
    LayerGrid_g = new TLayerGrid(PageControl_VG, TLayerGrid::Summary::Model, QStringLiteral("LayerGrid_g"));
    PageControl_VG->addTab(LayerGrid_v, texts.pageV);
    PageControl_VG->addTab(LayerGrid_g, texts.pageG);

    // Shortcuts to the tables inside the two grids; the grids keep the ownership. The tables get
    // distinct names because both were built by the same class.
    StringGrid_v = LayerGrid_v->StringGrid1;
    StringGrid_g = LayerGrid_g->StringGrid1;
    StringGrid_v->setObjectName(QStringLiteral("StringGrid_v"));
    StringGrid_g->setObjectName(QStringLiteral("StringGrid_g"));
    StringGrid_v->setHorizontalHeaderLabels({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"),
                                             QStringLiteral("Кпi_в"), QStringLiteral("рi_в, Ом м"),
                                             QStringLiteral("Нi, м"), QStringLiteral("Li_в, м"), QStringLiteral("p->p")});
    StringGrid_g->setHorizontalHeaderLabels({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"),
                                             QStringLiteral("Кпi_г"), QStringLiteral("рi_г, Ом м"),
                                             QStringLiteral("Нi, м"), QStringLiteral("Li_г, м"), QStringLiteral("p->p")});
    LayerGrid_v->setColumnWidths({156, 55, 34, 59, 41, 39, 29});
    LayerGrid_g->setColumnWidths({155, 55, 34, 59, 41, 39, 29});
    // Two rows: an empty table is a blank row 1.
    LayerGrid_v->lblPrim->setObjectName(QStringLiteral("lblPrimV"));
    LayerGrid_g->lblPrim->setObjectName(QStringLiteral("lblPrimG"));
    // The stands' page shows no minima.
    for (QWidget* w : std::initializer_list<QWidget*>{LayerGrid_v->lblRoMin0Caption, LayerGrid_v->EditRoMin0,
                                                      LayerGrid_v->lblRoMin0, LayerGrid_v->lblRoMinCaption,
                                                      LayerGrid_v->EditRoMin, LayerGrid_v->lblRoMin}) {
        // Hidden and renamed, not removed, because ShowMinimaV can bring these six widgets back
        // under their _v names.
        w->setObjectName(w->objectName() + QStringLiteral("_inner"));
        w->hide();
    }
    LayerGrid_g->lblRoMin0Caption->setText(QStringLiteral("p0_мин_г, Ом м:"));
    LayerGrid_g->lblRoMinCaption->setText(QStringLiteral("p_мин_г, Ом м:"));
    LayerGrid_g->EditRoMin0->setObjectName(QStringLiteral("EditRoMin0_g"));
    LayerGrid_g->EditRoMin->setObjectName(QStringLiteral("EditRoMin_g"));
    LayerGrid_g->lblRoMin0->setObjectName(QStringLiteral("lblRoMin0_g"));
    LayerGrid_g->lblRoMin->setObjectName(QStringLiteral("lblRoMin_g"));
    retireGridToolbar(LayerGrid_v);
    retireGridToolbar(LayerGrid_g);

    // The inner toolbars are already retired here, so the copied names end in _inner, e.g.
    // "btnAdd_inner" for an inner button named "btnAdd". The loop below strips the suffix and
    // gives the pair's button the plain name.
    btnAdd = gridPairButton(this, LayerGrid_v->btnAdd);
    btnEdit = gridPairButton(this, LayerGrid_v->btnEdit);
    btnInsert = gridPairButton(this, LayerGrid_v->btnInsert);
    btnDelete = gridPairButton(this, LayerGrid_v->btnDelete);
    btnLink = gridPairButton(this, LayerGrid_v->btnLink);
    btnIncH = gridPairButton(this, LayerGrid_v->btnIncH);
    btnUp = gridPairButton(this, LayerGrid_v->btnUp);
    btnDown = gridPairButton(this, LayerGrid_v->btnDown);
    for (QToolButton* b : {btnAdd, btnEdit, btnInsert, btnDelete, btnLink, btnIncH, btnUp, btnDown})
        b->setObjectName(b->objectName().remove(QStringLiteral("_inner")));

    auto* lblSH = new QLabel(QStringLiteral("Общая толщина, м:"), this);
    lblSH->setObjectName(QStringLiteral("lblSH"));
    EditSH = new QLineEdit(this);
    EditSH->setObjectName(QStringLiteral("EditSH"));
    // The total is a result written by showModel and cleared when the last layer is deleted, so
    // the field takes neither typing nor focus.
    EditSH->setReadOnly(true);
    EditSH->setFocusPolicy(Qt::NoFocus);
    EditSH->setMaximumWidth(70);
    EditSH->setToolTip(QStringLiteral("Общая толщина слоев многослойного грунта, м"));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(lblSH);
    bar->addWidget(EditSH);
    bar->addStretch(1);
    for (QToolButton* b : {btnAdd, btnEdit, btnInsert, btnDelete, btnLink, btnIncH, btnUp, btnDown}) bar->addWidget(b);
    box->addLayout(bar);
    box->addWidget(PageControl_VG, 1);

    // Until the first action both grids answer "cancelled", which keeps a grid from opening its
    // own one-coefficient dialog.
    for (TLayerGrid* g : {LayerGrid_v, LayerGrid_g})
        g->layerDialog = [] { return std::optional<LayerRow>(); };  // replaced per action by onBoth
    connect(btnAdd, &QToolButton::clicked, this, &TLayerGridPair::btnAddClick);
    connect(btnEdit, &QToolButton::clicked, this, &TLayerGridPair::btnEditClick);
    connect(btnInsert, &QToolButton::clicked, this, &TLayerGridPair::btnInsertClick);
    connect(btnDelete, &QToolButton::clicked, this, &TLayerGridPair::btnDeleteClick);
    connect(btnUp, &QToolButton::clicked, this, &TLayerGridPair::btnUpClick);
    connect(btnDown, &QToolButton::clicked, this, &TLayerGridPair::btnDownClick);
    connect(btnLink, &QToolButton::clicked, this, &TLayerGridPair::btnLinkClick);
    connect(btnIncH, &QToolButton::clicked, this, &TLayerGridPair::btnIncHClick);
    // One current layer in both grids, whichever page the user clicks on.
    for (TLayerGrid* g : {LayerGrid_v, LayerGrid_g})
        connect(g, &TLayerGrid::currentLayerChanged, this, [this, g] {
            // Moving the other grid's cell below makes that grid signal in turn; the flag stops
            // the echo from coming back here. It is also set during onBoth, when the grids may
            // briefly differ by a row.
            if (syncing_) return;
            syncing_ = true;
            TLayerGrid* other = g == LayerGrid_v ? LayerGrid_g : LayerGrid_v;
            // setRows refills the grids one after the other, so a row of one may not exist in the
            // other yet. The selection is copied only when the counts agree.
            if (other->rowCount() == g->rowCount())
                other->StringGrid1->setCurrentCell(g->StringGrid1->currentRow(), g->StringGrid1->currentColumn());
            syncing_ = false;
            UpdateButtons();
            // Sent once per move, after both selections agree, so a listener reads the same
            // current row from either grid.
            emit currentLayerChanged();
        });
    UpdateButtons();
}

// Both sets should have the same number of rows: with different counts the selection is no longer
// mirrored and the last thickness is no longer evened out. The buttons come last because they
// depend on the new contents.
void TLayerGridPair::setRows(const LayerRows& v, const LayerRows& g)
{
    LayerGrid_v->setRows(v);
    LayerGrid_g->setRows(g);
    UpdateButtons();
}

void TLayerGridPair::setCurrentRow(int row)
{
    LayerGrid_v->setCurrentRow(row);
    LayerGrid_g->setCurrentRow(row);
}

// Page 1 is the conductor's; any other index, including -1 for no page, counts as the vertical
// side.
TLayerGridPair::Side TLayerGridPair::activeSide() const { return PageControl_VG->currentIndex() == 1 ? G : V; }

std::optional<TLayerGridPair::Side> TLayerGridPair::focusedSide() const
{
    if (StringGrid_v->hasFocus()) return V;
    if (StringGrid_g->hasFocus()) return G;
    return std::nullopt;
}

void TLayerGridPair::showModel(Side side, const layers::Model& m)
{
    grid(side)->showModel(m);
    // One field serves both sides, so the total shown is that of the side reduced last.
    EditSH->setText(m.sh);
    // An empty grid still has one blank row, so the row counts could match at 1; the hasLayers
    // test keeps a thickness from being written into that blank row.
    if (m.thickenedTo && layers::hasLayers(m.rows)) {
        TLayerGrid* other = grid(side == V ? G : V);
        if (other->rowCount() == int(m.rows.size())) other->setCell(other->rowCount(), GridPairColH, *m.thickenedTo);
    }
}

// Compares the thicknesses as numbers but copies the cell text unchanged: with "2" in the vertical
// grid and "3.5" in the conductor's, the vertical cell becomes "3.5". Equal values, or a cell that
// does not parse as a number, leave both grids as they are. Li and the total are not recalculated
// here.
void TLayerGridPair::equaliseLastThickness()
{
    if (!hasLayers() || LayerGrid_v->rowCount() != LayerGrid_g->rowCount()) return;
    const int last = LayerGrid_v->rowCount();
    const QString hv = LayerGrid_v->cell(last, GridPairColH), hg = LayerGrid_g->cell(last, GridPairColH);
    double v = 0, g = 0;
    if (!num::tryParse(hv, v) || !num::tryParse(hg, g)) return;
    if (v > g) LayerGrid_g->setCell(last, GridPairColH, hv);
    else if (g > v) LayerGrid_v->setCell(last, GridPairColH, hg);
}

// The setting is read on each call, so a change takes effect at the next synchronisation without
// any notice to the pair.
TLayerGridPair::Side TLayerGridPair::syncSide()
{
    return kitdata::paramInt(QStringLiteral("SinhrNSloy2SloyZazem")) == 0 ? V : G;
}

std::optional<TLayerGridPair::LinkMark> TLayerGridPair::linkMark() const
{
    const Side side = syncSide();
    // Only the chosen side's grid is asked; a linked layer there overrides the model values, so no
    // star is due.
    if (grid(side)->hasLayers() && grid(side)->linkedRow() > 0) return std::nullopt;
    return LinkMark{side, kitdata::paramInt(QStringLiteral("SinhrNSloy2SloyGrunt")) != 0};
}

void TLayerGridPair::ShowLinkMarks(QLabel* upperV, QLabel* wholeV, QLabel* upperG, QLabel* wholeG) const
{
    // All four marks are cleared first, so a star cannot linger when the side or the setting
    // changes or a layer gets linked. Example: with SinhrNSloy2SloyZazem = 1, SinhrNSloy2SloyGrunt
    // = 0 and no linked layer, the star goes to wholeG.
    for (QLabel* l : {upperV, wholeV, upperG, wholeG}) l->clear();
    const auto mark = linkMark();
    if (!mark) return;
    QLabel* target = mark->side == V ? (mark->upper ? upperV : wholeV) : (mark->upper ? upperG : wholeG);
    target->setText(QStringLiteral("*"));
}

// Both arrays are indexed by Side, so element 0 must belong to the vertical elements and element 1
// to the conductor.
void TLayerGridPair::SyncInstallation(TfrmEU* eu, bool linked, bool shown, const QString (&pe1)[2],
                                      const QString (&pe)[2]) const
{
    if (!eu) return;
    const QString base = QStringLiteral("Удельное сопротивление грунта электроустановки. ");
    // With the link off or the frame hidden, the resistivity and the results stay as they were;
    // only the hint changes.
    if (!linked || !shown) {
        eu->EditP->setToolTip(base + QStringLiteral("Синхронизация отключена."));
        return;
    }
    // A current row without a soil name, such as the blank row of an empty grid, has nothing to
    // offer, so ρ and Rтреб are emptied rather than left stale.
    if (LayerGrid_v->cell(LayerGrid_v->currentRow(), 0).isEmpty()) {
        eu->EditRtreb->clear();
        eu->EditP->clear();
        eu->EditP->setToolTip(base + QStringLiteral("Синхронизация невозможна."));
        return;
    }
    const Side side = syncSide();
    const TLayerGrid* g = grid(side);
    const QString forWhom = side == V ? texts_.forV : texts_.forG;
    // Rows count from 1, so 0 means no linked layer and control falls through to the model values.
    if (const int r = g->linkedRow()) {
        if (kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0) {
            eu->EditP->setText(g->cell(r, 3));
            eu->EditP->setToolTip(base + QChar(13) + QStringLiteral("Синхронизация по расчетному удельному сопротивлению слоя № ")
                                  + QString::number(r) + u' ' + forWhom + u'.');
        } else {
            // The hint names just the layer here: the layer dialog gives both grids the same ρ0,
            // while ρ in the other branch depends on the side's Кп.
            eu->EditP->setText(g->cell(r, 1));
            eu->EditP->setToolTip(base + QChar(13) + QStringLiteral("Синхронизация по удельному сопротивлению слоя № ")
                                  + QString::number(r) + u'.');
        }
    } else if (kitdata::paramInt(QStringLiteral("SinhrNSloy2SloyGrunt")) != 0) {
        eu->EditP->setText(pe1[side]);
        eu->EditP->setToolTip(base + QChar(13)
                              + QStringLiteral("Синхронизация по эквивалентному удельному сопротивлению верхнего слоя "
                                               "двухслойной модели ")
                              + forWhom + u'.');
    } else {
        eu->EditP->setText(pe[side]);
        eu->EditP->setToolTip(base + QChar(13)
                              + QStringLiteral("Синхронизация по эквивалентному удельному сопротивлению многослойного грунта ")
                              + forWhom + u'.');
    }
    // Must follow the branches above, because the calculation reads the ρ just written to EditP.
    QString rdop, rtreb;
    eu->CalcRdopRtreb(eu->EditTip->text(), eu->EditIzo->text(), eu->EditUlin->text(), eu->EditS->text(),
                      eu->EditP->text(), eu->EditRsu->text(), rdop, rtreb);
    eu->EditRtreb->setText(rtreb);
    eu->setRdop(rdop);
}

void TLayerGridPair::SyncInstallationFrom(TfrmEU* eu, bool linkRo, QLineEdit* pe1V, QLineEdit* peV, QLineEdit* pe1G,
                                          QLineEdit* peG) const
{
    // The four fields are read before the frame is checked, so they must exist even when `eu` is
    // null. A null frame is passed on as not shown, and SyncInstallation then returns at once.
    const QString pe1[2] = {pe1V->text(), pe1G->text()}, pe[2] = {peV->text(), peG->text()};
    SyncInstallation(eu, linkRo, eu && eu->isVisible(), pe1, pe);
}

// Undoes the hiding done in the constructor and swaps the _inner names for _v ones, matching the
// _g names of the other grid. A repeated call changes nothing more.
void TLayerGridPair::ShowMinimaV()
{
    TLayerGrid* g = LayerGrid_v;
    g->lblRoMin0Caption->setText(QStringLiteral("p0_мин_в, Ом м:"));
    g->lblRoMinCaption->setText(QStringLiteral("p_мин_в, Ом м:"));
    g->EditRoMin0->setObjectName(QStringLiteral("EditRoMin0_v"));
    g->EditRoMin->setObjectName(QStringLiteral("EditRoMin_v"));
    g->lblRoMin0->setObjectName(QStringLiteral("lblRoMin0_v"));
    g->lblRoMin->setObjectName(QStringLiteral("lblRoMin_v"));
    for (QWidget* w : std::initializer_list<QWidget*>{g->lblRoMin0Caption, g->EditRoMin0, g->lblRoMin0,
                                                      g->lblRoMinCaption, g->EditRoMin, g->lblRoMin})
        w->show();
}

void TLayerGridPair::InitSectionAdvice(Side side, TfrmSech* frame, const QString& kind) const
{
    grid(side)->AdviseSection(frame, kind);
}

// Must be called after a change of rows or of the current row. With three layers and row 1
// current, Down is enabled and Up is not; on row 3 it is the reverse. Add stays available because
// an empty grid needs it.
void TLayerGridPair::UpdateButtons()
{
    const bool any = hasLayers();
    for (QToolButton* b : {btnEdit, btnDelete, btnInsert, btnLink, btnIncH}) b->setEnabled(any);
    const bool several = LayerGrid_v->layerCount() > 1;
    btnUp->setEnabled(several && currentRow() > 1);
    btnDown->setEnabled(several && currentRow() < LayerGrid_v->rowCount());
    btnAdd->setEnabled(true);
}

std::optional<std::pair<LayerRow, LayerRow>> TLayerGridPair::showDialog(bool edit)
{
    // LayerGV is shared state that btnEditClick leaves with `edit` set. Clearing the flag makes a
    // new layer start from the defaults; with newLayerOnDefaults false, the values of the last
    // Edit remain. This happens before the replaceable dialog is called, so that one sees the same
    // flag.
    if (!edit && newLayerOnDefaults) LayerGV.edit = false;
    if (layerDialog) return layerDialog();
    TPGVForm* f = PGVForm();
    if (f->exec() != QDialog::Accepted) return std::nullopt;
    const TFrameP_GV* p = f->FrameP_GV1;
    // Positional order: soil, ρ0, Кп, ρ, H, then Li and the link mark, both left empty. The
    // conductor's row is a copy that differs in Кп and ρ alone.
    LayerRow v{p->ComboGrunt->currentText(), p->EditRo0->text(), p->EditPKV->text(), p->EditRoV->text(),
               f->EditH->text(), {}, {}};
    LayerRow g = v;
    g.k = p->EditPKG->text();
    g.ro = p->EditRoG->text();
    return std::pair{v, g};
}

// Each grid's click method asks its layerDialog for a row, so planting the answers first lets one
// dialog serve both grids. The rows are captured by value because the functions stay in the grids
// after this call. Actions that need no row pass the empty defaults.
void TLayerGridPair::onBoth(const std::function<void(TLayerGrid*)>& act, const LayerRow& v, const LayerRow& g)
{
    syncing_ = true;
    LayerGrid_v->layerDialog = [v] { return std::optional<LayerRow>(v); };
    LayerGrid_g->layerDialog = [g] { return std::optional<LayerRow>(g); };
    act(LayerGrid_v);
    act(LayerGrid_g);
    // Selection signals sent during the action were swallowed, so callers go on to finish, which
    // refreshes the buttons.
    syncing_ = false;
}

// Runs once both grids have been changed, so the callback never meets them half done.
void TLayerGridPair::finish(LayerAction action)
{
    UpdateButtons();
    if (afterAction) afterAction(action);
}

void TLayerGridPair::btnAddClick()
{
    // The dialog comes before any change: on Cancel neither grid is touched and the callback does
    // not run.
    const auto layer = showDialog(false);
    if (!layer) return;
    onBoth([](TLayerGrid* g) { g->btnAddClick(); }, layer->first, layer->second);
    finish(LayerAction::Add);
}

void TLayerGridPair::btnEditClick()
{
    if (!hasLayers()) return;
    const int r = currentRow();
    // The presets must be in place before the dialog opens. Кп is read from each grid separately;
    // soil, ρ0 and H come from the vertical grid, since the two share them.
    LayerGV.edit = true;
    LayerGV.soil = LayerGrid_v->cell(r, 0);
    LayerGV.ro0 = LayerGrid_v->cell(r, 1);
    LayerGV.kv = LayerGrid_v->cell(r, 2);
    LayerGV.kg = LayerGrid_g->cell(r, 2);
    LayerGV.h = LayerGrid_v->cell(r, GridPairColH);
    const auto layer = showDialog(true);
    if (!layer) return;
    onBoth([](TLayerGrid* g) { g->btnEditClick(); }, layer->first, layer->second);
    finish(LayerAction::Edit);
}

void TLayerGridPair::btnInsertClick()
{
    if (!hasLayers()) return;
    const auto layer = showDialog(false);
    if (!layer) return;
    onBoth([](TLayerGrid* g) { g->btnInsertClick(); }, layer->first, layer->second);
    finish(LayerAction::Insert);
}

void TLayerGridPair::btnDeleteClick()
{
    if (!hasLayers()) return;
    onBoth([](TLayerGrid* g) { g->btnDeleteClick(); });
    // The total belongs to the pair, not to the grids, so it is emptied here once no layer is
    // left.
    if (!hasLayers()) EditSH->clear();
    finish(LayerAction::Delete);
}

void TLayerGridPair::btnUpClick()
{
    const int r = currentRow();
    // Repeats the condition of the Up button because the method is public and can be called
    // without the button.
    if (r <= 1 || LayerGrid_v->layerCount() < 2) return;
    onBoth([](TLayerGrid* g) { g->btnUpClick(); });
    finish(LayerAction::Up);
}

void TLayerGridPair::btnDownClick()
{
    const int r = currentRow();
    // Rows count from 1, so a current row equal to rowCount is the last one and has nowhere to go.
    if (r >= LayerGrid_v->rowCount() || LayerGrid_v->layerCount() < 2) return;
    onBoth([](TLayerGrid* g) { g->btnDownClick(); });
    finish(LayerAction::Down);
}

void TLayerGridPair::btnLinkClick()
{
    if (!hasLayers()) return;
    // The mark is handled in both grids, so the linked layer is found whichever side syncSide
    // picks.
    onBoth([](TLayerGrid* g) { g->btnLinkClick(); });
    finish(LayerAction::Link);
}

void TLayerGridPair::btnIncHClick()
{
    if (!hasLayers()) return;
    // No cell is changed here, so onBoth is not needed: the callback does the thickening, and
    // showModel can bring the new H into both grids.
    finish(LayerAction::IncH);
}

draw::LayerGrid TLayerGridPair::drawingGrid(Side side) const
{
    draw::LayerGrid out;
    // The header occupies index 0, so layer n sits at index n. Its captions follow the column
    // order of the grids but drop the в/г suffixes, which makes the header the same for either
    // side.
    out.rows.append({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"), QStringLiteral("Кпi"), QStringLiteral("рi, Ом м"),
                     QStringLiteral("Нi, м"), QStringLiteral("Li, м"), QStringLiteral("p->p")});
    for (const layers::LayerRow& r : rows(side)) out.rows.append(r.cells());
    return out;
}
