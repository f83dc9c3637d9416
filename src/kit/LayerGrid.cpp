/*
 * Edits a table of soil layers and supplies its values to parameter fitting and to the resistivity
 * field of the installation. The table widget is the only store of the layers: rows are read as
 * LayerRow, changed and written back as text, with row numbers counted from 1 and one blank row
 * standing for an empty table. The button handlers end in finish(), which passes the action to
 * afterAction; computed results come back through showModel(). The layerfit functions don't touch
 * the table: they work on a LayerRows list, a FitHost or the field that opens the sweep menu.
 */
#include "LayerGrid.h"

#include "CalcForm.h"
#include "DataUnit.h"
#include "Database.h"
#include "EUFrame.h"
#include "FocusStyle.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "StoredNumber.h"
#include "NumText.h"
#include "PUnit.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using layers::LayerRow;
using layers::LayerRows;

namespace {

// Column order is shared by the header titles, LayerRow::cells() and the literal indexes below: 0
// soil, 1 р0i, 2 Кпi, 3 рi, 4 Нi, then Li and the link mark.
constexpr int Columns = 7;
constexpr int ColLi = 5, ColLink = 6;
const QColor InputGreen(192, 220, 192);

// Cells filled by column (the values fitting can vary in green), text 2 px from the left and
// 3 px from the top, the current cell navy with white text, ringed in white while the table has
// the focus.
class LayerCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The delegate must be created with the table as its parent; with another parent the cast
        // gives null and no cell is drawn as current.
        const auto* view = qobject_cast<const QTableWidget*>(parent());
        // True for the current cell even when the keyboard focus is elsewhere, so the chosen layer
        // stays visible while a button is used; only the ring below asks for State_HasFocus.
        const bool focused = view && view->currentIndex() == index;
        const int c = index.column();
        QColor fill = (c == 1 || c == 2 || c == 4) ? InputGreen : QColor(Qt::white);
        QColor ink(Qt::black);
        if (focused) {
            fill = QColor(0, 0, 128);
            ink = Qt::white;
        }
        p->save();
        p->fillRect(option.rect, fill);
        p->setPen(ink);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(2, 3, -1, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        if (focused || (option.state & QStyle::State_Selected)) {
            p->setPen(QPen(ink, 1, Qt::DotLine));
            // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, hence
            // the -1 to stay inside the cell.
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        if (focused && (option.state & QStyle::State_HasFocus)) DrawFocusRing(p, option.rect, option.palette, ink);
        p->restore();
    }
};

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& glyph, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

// Without a focus policy Tab passes the field by, since it only shows a computed value.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setToolTip(hint);
    e->setMaximumWidth(70);
    return e;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    return l;
}

}  // namespace

// Only Summary::Model builds the minimum-resistivity fields, their marks and lblPrim. Methods
// shared by both kinds of grid have to test those pointers before use, as setStatus() and
// showModel() do.
TLayerGrid::TLayerGrid(QWidget* parent, Summary summary, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    lblParamSloy = label(this, QStringLiteral("lblParamSloy"), QStringLiteral("Параметры слоев грунта"));
    btnAdd = toolButton(this, QStringLiteral("btnAdd"), QStringLiteral("+"), QStringLiteral("Добавить слой грунта"));
    btnEdit = toolButton(this, QStringLiteral("btnEdit"), QStringLiteral("✎"),
                         QStringLiteral("Изменить параметры слоя грунта"));
    btnInsert = toolButton(this, QStringLiteral("btnInsert"), QStringLiteral("↳"), QStringLiteral("Вставить слой грунта"));
    btnDelete = toolButton(this, QStringLiteral("btnDelete"), QStringLiteral("−"), QStringLiteral("Удалить слой грунта"));
    btnLink = toolButton(this, QStringLiteral("btnLink"), QStringLiteral("p->p"),
                         QStringLiteral("Выбор слоя грунта для синхронизации изменения удельных сопротивлений грунта "
                                        "и электроустановки"));
    btnIncH = toolButton(this, QStringLiteral("btnIncH"), QStringLiteral("H↓"),
                         QStringLiteral("Расчет толщины последнего слоя грунта"));
    btnUp = toolButton(this, QStringLiteral("btnUp"), QStringLiteral("↑"), QStringLiteral("Переместить на строку вверх"));
    btnDown = toolButton(this, QStringLiteral("btnDown"), QStringLiteral("↓"), QStringLiteral("Переместить на строку вниз"));

    // The table never drops below this one row: hasLayers() reads its first cell to tell an empty
    // table from a filled one.
    StringGrid1 = new QTableWidget(1, Columns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"),
                                            QStringLiteral("Кпi"), QStringLiteral("рi, Ом м"), QStringLiteral("Нi, м"),
                                            QStringLiteral("Li, м"), QStringLiteral("p->p")});
    StringGrid1->verticalHeader()->hide();
    // rowsHeight() multiplies this default height, so giving single rows a height of their own
    // would make its result wrong.
    StringGrid1->verticalHeader()->setDefaultSectionSize(19);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(50);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Reached with Tab: the arrows choose the layer that the buttons act on.
    StringGrid1->setFocusPolicy(Qt::StrongFocus);
    StringGrid1->setItemDelegate(new LayerCellDelegate(StringGrid1));
    // It asks the height of the rows it opens with (no less than its least), not a default one:
    // the room of a window beside a scrolling calculation order goes to the order, not to empty
    // rows; the same height every time it opens.
    StringGrid1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    RingTableWithFocus(StringGrid1);
    // The user fills every column: the table is never narrower than all of them beside the
    // scroll bar that more layers bring.
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        StringGrid1->setMinimumWidth(StringGrid1->horizontalHeader()->length() + 2 * StringGrid1->frameWidth() +
                                     StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1));
    });
    // Runs after the sectionResized connection, so these first widths already set the table's
    // minimum width.
    setColumnWidths({164, 55, 34, 50, 41, 39, 29});
    // Chosen before currentCellChanged is connected, so construction itself emits no
    // currentLayerChanged.
    StringGrid1->setCurrentCell(0, 0);
    connect(StringGrid1->model(), &QAbstractItemModel::rowsInserted, this, &TLayerGrid::holdLayersInView);
    connect(StringGrid1->model(), &QAbstractItemModel::rowsRemoved, this, &TLayerGrid::holdLayersInView);

    lblSH = label(this, QStringLiteral("lblSH"), QStringLiteral("Общая толщина, м:"));
    EditSH = readOnlyEdit(this, QStringLiteral("EditSH"), QStringLiteral("Общая толщина слоев многослойного грунта, м"));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(lblParamSloy);
    bar->addStretch(1);
    for (QToolButton* b : {btnAdd, btnEdit, btnInsert, btnDelete, btnLink, btnIncH, btnUp, btnDown}) bar->addWidget(b);
    box->addLayout(bar);
    box->addWidget(StringGrid1, 1);
    auto* sums = new QGridLayout;
    sums->addWidget(lblSH, 0, 0);
    sums->addWidget(EditSH, 0, 1);
    if (summary == Summary::Model) {
        lblRoMin0Caption = label(this, QStringLiteral("lblRoMin0Caption"), QStringLiteral("p0_мин, Ом м:"));
        EditRoMin0 = readOnlyEdit(this, QStringLiteral("EditRoMin0"),
                                  QStringLiteral("Минимальное удельное сопротивление слоя многослойного грунта по "
                                                 "глубине скважины, Ом м"));
        lblRoMin0 = label(this, QStringLiteral("lblRoMin0"), {});
        lblRoMinCaption = label(this, QStringLiteral("lblRoMinCaption"), QStringLiteral("p_мин, Ом м:"));
        EditRoMin = readOnlyEdit(this, QStringLiteral("EditRoMin"),
                                 QStringLiteral("Минимальное расчетное удельное сопротивление слоя многослойного "
                                                "грунта по глубине скважины, Ом м"));
        lblRoMin = label(this, QStringLiteral("lblRoMin"), {});
        lblPrim = label(this, QStringLiteral("lblPrim"), {});
        lblPrim->setWordWrap(true);
        sums->addWidget(lblRoMin0Caption, 0, 2);
        sums->addWidget(EditRoMin0, 0, 3);
        sums->addWidget(lblRoMin0, 0, 4);
        sums->addWidget(lblRoMinCaption, 0, 5);
        sums->addWidget(EditRoMin, 0, 6);
        sums->addWidget(lblRoMin, 0, 7);
        sums->setColumnStretch(8, 1);
        box->addLayout(sums);
        box->addWidget(lblPrim);
        setStatus(layers::emptyGridText(), false);
    } else {
        sums->setColumnStretch(2, 1);
        box->addLayout(sums);
    }

    connect(btnAdd, &QToolButton::clicked, this, &TLayerGrid::btnAddClick);
    connect(btnEdit, &QToolButton::clicked, this, &TLayerGrid::btnEditClick);
    connect(btnInsert, &QToolButton::clicked, this, &TLayerGrid::btnInsertClick);
    connect(btnDelete, &QToolButton::clicked, this, &TLayerGrid::btnDeleteClick);
    connect(btnUp, &QToolButton::clicked, this, &TLayerGrid::btnUpClick);
    connect(btnDown, &QToolButton::clicked, this, &TLayerGrid::btnDownClick);
    connect(btnLink, &QToolButton::clicked, this, &TLayerGrid::btnLinkClick);
    connect(btnIncH, &QToolButton::clicked, this, &TLayerGrid::btnIncHClick);
    // Fires on a change of column too, so currentLayerChanged can arrive with the same layer still
    // current. The whole viewport is repainted because the delegate colours cells by the current
    // index.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        UpdateButtons();
        StringGrid1->viewport()->update();
        emit currentLayerChanged();
    });
    UpdateButtons();
}

// Height of the header, the given number of rows and both frame edges. With a header of 24 and a
// frame of 1, two rows need 24 + 2 * 19 + 2 = 64.
int TLayerGrid::rowsHeight(int rows) const
{
    return StringGrid1->horizontalHeader()->sizeHint().height() + rows * StringGrid1->verticalHeader()->defaultSectionSize() +
           2 * StringGrid1->frameWidth();
}

// Can only lower the least height, to that of the present rows but no fewer than two, and returns
// whether it did. An explicit minimum overrides the widget's size hint: if the hint is 75 and two
// rows need 64, the minimum becomes 64. The result is also the new base to which
// holdLayersInView() returns.
bool TLayerGrid::askRowsHeld()
{
    const int need = rowsHeight(std::max(2, StringGrid1->rowCount()));
    if (need >= std::max(StringGrid1->minimumHeight(), StringGrid1->minimumSizeHint().height())) return false;
    StringGrid1->setMinimumHeight(need);
    heldBase_ = need;
    return true;
}

// Raises the least height as layers are added, up to five rows, and drops back to the base as they
// are removed. With a header of 24 and a frame of 1, four rows need 102 and five need 121; eight
// also ask for 121 and scroll.
void TLayerGrid::holdLayersInView()
{
    // A negative base means none is recorded yet. It is taken at the first row change, so a
    // minimum set on the table before then is kept, while one set later is overwritten below.
    if (heldBase_ < 0) heldBase_ = StringGrid1->minimumHeight();
    const int need = rowsHeight(std::min(StringGrid1->rowCount(), 5));
    const bool more = need > std::max(heldBase_, StringGrid1->minimumSizeHint().height());
    StringGrid1->setMinimumHeight(more ? need : heldBase_);
}

void TLayerGrid::setColumnWidths(const QList<int>& widths)
{
    // The given widths, or the title's where the font needs more.
    for (int c = 0; c < widths.size() && c < Columns; ++c)
        StringGrid1->setColumnWidth(c, std::max(widths[c], StringGrid1->horizontalHeader()->sectionSizeHint(c)));
}

// Takes a row counted from 1, while the widget counts from 0. A cell that has no item yet reads as
// empty text, the same as a cleared one.
QString TLayerGrid::cell(int row, int column) const
{
    const QTableWidgetItem* it = StringGrid1->item(row - 1, column);
    return it ? it->text() : QString();
}

// Creates the item on first use, because rows added by setRowCount() come without items.
void TLayerGrid::setCell(int row, int column, const QString& text)
{
    QTableWidgetItem* it = StringGrid1->item(row - 1, column);
    if (!it) {
        it = new QTableWidgetItem;
        StringGrid1->setItem(row - 1, column, it);
    }
    it->setText(text);
}

LayerRow TLayerGrid::row(int r) const
{
    QStringList cells;
    for (int c = 0; c < Columns; ++c) cells << cell(r, c);
    return LayerRow::fromCells(cells);
}

// Overwrites all seven columns, Li and the link mark included, so a caller that means to keep
// those two must copy them into the layer first.
void TLayerGrid::setRow(int r, const LayerRow& layer)
{
    const QStringList cells = layer.cells();
    for (int c = 0; c < Columns; ++c) setCell(r, c, cells[c]);
}

int TLayerGrid::rowCount() const { return StringGrid1->rowCount(); }

// An empty table gives a list of one blank row, not an empty list; test it with hasLayers() before
// counting layers.
LayerRows TLayerGrid::rows() const
{
    LayerRows out;
    for (int r = 1; r <= rowCount(); ++r) out << row(r);
    return out;
}

// Replaces the whole table but does not go through finish(), so afterAction is not called. The
// current row is kept where it still exists: from row 5, loading three layers leaves row 3
// current.
void TLayerGrid::setRows(const LayerRows& rows)
{
    const int current = currentRow();
    StringGrid1->setRowCount(std::max<int>(1, int(rows.size())));
    // Needed for an empty list: the one row that remains would otherwise keep its old text and
    // still count as a layer.
    ClearLayerGrid();
    for (int r = 1; r <= rows.size(); ++r) setRow(r, rows[r - 1]);
    setCurrentRow(std::min(current, rowCount()));
}

// Differs from rowCount() only in an empty table, where it gives 0 and rowCount() gives 1.
int TLayerGrid::layerCount() const { return hasLayers() ? rowCount() : 0; }
// Decided by the soil name in the first row alone; numbers in a row without a soil name do not
// make a layer.
bool TLayerGrid::hasLayers() const { return !cell(1, 0).isEmpty(); }

// With no current cell the widget reports -1, which becomes row 1, so the result can always be
// passed to row().
int TLayerGrid::currentRow() const { return std::max(0, StringGrid1->currentRow()) + 1; }

// Brings any number into the range of existing rows and keeps the current column, falling back to
// the first when there is none.
void TLayerGrid::setCurrentRow(int row)
{
    StringGrid1->setCurrentCell(std::clamp(row, 1, rowCount()) - 1, std::max(0, StringGrid1->currentColumn()));
}

int TLayerGrid::currentColumn() const { return StringGrid1->currentColumn(); }

// Returns 0 when no layer is marked, which works as false in conditions. If loaded rows carry
// several marks, the topmost counts.
int TLayerGrid::linkedRow() const
{
    for (int r = 1; r <= rowCount(); ++r)
        if (cell(r, ColLink) == QLatin1String("*")) return r;
    return 0;
}

// Works on the advice for a section after either the design or the measured minimum resistivity,
// the design one when KorGrunt is not 0. The asterisk marks the field of the chosen minimum. After
// a visit to the materials the design way is forced and the marks stay as they were. Otherwise the
// grid must have been built with Summary::Model, as the marks exist only there.
void TLayerGrid::AdviseSection(TfrmSech* frame, const QString& kind, bool afterMaterials)
{
    const bool design = afterMaterials || kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    frame->InitLayeredSection(kind, design, EditRoMin, EditRoMin0);
    if (afterMaterials) return;
    lblRoMin->setText(design ? QStringLiteral("*") : QString());
    lblRoMin0->setText(design ? QString() : QStringLiteral("*"));
}

void TLayerGrid::ClearLayerGrid()
{
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 0; c < Columns; ++c) setCell(r, c, {});
}

void TLayerGrid::setStatus(const QString& text, bool sufficient)
{
    // A grid without the model summary has no status line, yet btnDeleteClick() calls this for
    // both kinds.
    if (!lblPrim) return;
    lblPrim->setText(text);
    lblPrim->setStyleSheet(sufficient ? QStringLiteral("color: #008000;") : QStringLiteral("color: #800000;"));
}

// Writes back only the thickness and Li; the other columns stay as entered. The sums and the
// status are refreshed even when the model holds no layers.
void TLayerGrid::showModel(const layers::Model& m)
{
    // The loop stops at the shorter of the two lists, so a model with more rows than the table
    // does not reach past its end.
    if (layers::hasLayers(m.rows))
        for (int r = 1; r <= m.rows.size() && r <= rowCount(); ++r) {
            setCell(r, 4, m.rows[r - 1].h);
            setCell(r, ColLi, m.rows[r - 1].li);
        }
    EditSH->setText(m.sh);
    if (EditRoMin0) EditRoMin0->setText(m.roMin0);
    if (EditRoMin) EditRoMin->setText(m.roMin);
    setStatus(m.statusText, m.sufficient());
}

// Moving needs at least two layers and a neighbour on that side: with three layers and row 1
// current only btnDown is enabled. btnAdd stays enabled because it is the way out of an empty
// table.
void TLayerGrid::UpdateButtons()
{
    const bool any = hasLayers();
    for (QToolButton* b : {btnEdit, btnDelete, btnInsert, btnLink, btnIncH}) b->setEnabled(any);
    const bool several = layerCount() > 1;
    btnUp->setEnabled(several && currentRow() > 1);
    btnDown->setEnabled(several && currentRow() < rowCount());
    btnAdd->setEnabled(true);
}

// Gives the entered layer, or nullopt on cancel. An installed layerDialog function replaces the
// window entirely. The window's result leaves li and link unset, so each caller decides whether to
// clear them or carry them over.
std::optional<LayerRow> TLayerGrid::showLayerDialog()
{
    if (layerDialog) return layerDialog();
    TPForm* f = PForm();
    if (f->exec() != QDialog::Accepted) return std::nullopt;
    LayerRow l;
    l.soil = f->pFrame1->ComboGrunt->currentText();
    l.ro0 = f->pFrame1->EditRo0->text();
    l.k = f->pFrame1->EditPKV->text();
    l.ro = f->pFrame1->EditRo->text();
    l.h = f->EditH->text();
    return l;
}

// Must come last in a handler: afterAction has to find the rows and the current row in their final
// state.
void TLayerGrid::finish(LayerAction action)
{
    UpdateButtons();
    StringGrid1->viewport()->update();
    if (afterAction) afterAction(action);
}

void TLayerGrid::btnAddClick()
{
    const auto layer = showLayerDialog();
    if (!layer) return;
    // The blank row of an empty table is filled rather than followed by a second one, so the first
    // layer lands in row 1. The check has to precede setRow(), which makes hasLayers() true.
    if (hasLayers()) StringGrid1->setRowCount(rowCount() + 1);
    LayerRow l = *layer;
    l.li.clear();
    l.link.clear();
    setRow(rowCount(), l);
    setCurrentRow(rowCount());
    finish(LayerAction::Add);
}

void TLayerGrid::btnEditClick()
{
    if (!hasLayers()) return;
    const int r = currentRow();
    const LayerRow old = row(r);
    // The old values go into the shared Layer before the dialog opens, since showLayerDialog()
    // takes no arguments.
    Layer.edit = true;
    Layer.soil = old.soil;
    Layer.ro0 = old.ro0;
    Layer.k = old.k;
    Layer.h = old.h;
    const auto layer = showLayerDialog();
    if (!layer) return;
    LayerRow l = *layer;
    // The dialog does not return Li or the link mark; without this copy, editing the linked layer
    // would silently unlink it.
    l.li = old.li;
    l.link = old.link;
    setRow(r, l);
    finish(LayerAction::Edit);
}

void TLayerGrid::btnInsertClick()
{
    if (!hasLayers()) return;
    const int r = currentRow();
    const auto layer = showLayerDialog();
    if (!layer) return;
    StringGrid1->setRowCount(rowCount() + 1);
    // Copies from the bottom up so that no row is overwritten before it has moved. With A, B, C
    // and row 2 current, row 4 takes C, row 3 takes B, and the new layer goes into row 2. A link
    // mark moves down with its layer.
    for (int i = rowCount(); i > r; --i) setRow(i, row(i - 1));
    LayerRow l = *layer;
    l.li.clear();
    l.link.clear();
    setRow(r, l);
    setCurrentRow(r);
    finish(LayerAction::Insert);
}

void TLayerGrid::btnDeleteClick()
{
    if (!hasLayers()) return;
    if (rowCount() == 1) {
        // The only row is blanked, not removed, which is what makes the table count as empty.
        setRow(1, {});
        setStatus(layers::emptyGridText(), false);
    } else {
        const int r = currentRow();
        // Shifts the later rows up, top first, then drops the duplicate last row. Deleting row 2
        // of A, B, C leaves A, C with row 2 current; deleting row 3 moves the choice to row 2. The
        // mark of a deleted linked layer goes with it, so linkedRow() then gives 0.
        for (int i = r; i < rowCount(); ++i) setRow(i, row(i + 1));
        StringGrid1->setRowCount(rowCount() - 1);
        setCurrentRow(std::min(r, rowCount()));
    }
    finish(LayerAction::Delete);
}

// Exchanges whole rows, so Li and the link mark travel with the layer. The copy of the first row
// is needed because the next line overwrites it.
void TLayerGrid::swapRows(int a, int b)
{
    const LayerRow ra = row(a);
    setRow(a, row(b));
    setRow(b, ra);
}

void TLayerGrid::btnUpClick()
{
    const int r = currentRow();
    if (r <= 1 || layerCount() < 2) return;
    swapRows(r, r - 1);
    // The choice follows the moved layer, so repeated clicks carry it further. currentLayerChanged
    // is emitted here, before afterAction runs.
    setCurrentRow(r - 1);
    finish(LayerAction::Up);
}

void TLayerGrid::btnDownClick()
{
    const int r = currentRow();
    if (r >= rowCount() || layerCount() < 2) return;
    swapRows(r, r + 1);
    setCurrentRow(r + 1);
    finish(LayerAction::Down);
}

// Works as a switch: clicking the marked layer unlinks it, clicking another moves the mark there.
// The old state is read before the loop wipes every mark, which keeps it to one layer at most.
void TLayerGrid::btnLinkClick()
{
    if (!hasLayers()) return;
    const int r = currentRow();
    const bool marked = cell(r, ColLink) == QLatin1String("*");
    for (int i = 1; i <= rowCount(); ++i) setCell(i, ColLink, {});
    if (!marked) setCell(r, ColLink, QStringLiteral("*"));
    finish(LayerAction::Link);
}

// Changes nothing in the table itself; the thickness is left to whoever handles LayerAction::IncH
// in afterAction.
void TLayerGrid::btnIncHClick()
{
    if (!hasLayers()) return;
    finish(LayerAction::IncH);
}

// Fills the installation's soil resistivity from the linked layer or, when none is marked, from
// the given fallback, and tells the source in the tooltip. When synchronization is off only the
// tooltip changes and the entered value stays.
void TLayerGrid::SyncInstallation(TfrmEU* eu, bool linked, bool shown, const QString& fallback,
                                  const QString& fallbackLine) const
{
    const QString base = QStringLiteral("Удельное сопротивление грунта электроустановки. ");
    if (!eu) return;
    if (!linked || !shown) {
        eu->EditP->setToolTip(base + QStringLiteral("Синхронизация отключена."));
        return;
    }
    // The soil name of the current row decides here, not that of the linked one; without it both
    // the resistivity and the required resistance are emptied.
    if (cell(currentRow(), 0).isEmpty()) {
        eu->EditRtreb->clear();
        eu->EditP->clear();
        eu->EditP->setToolTip(base + QStringLiteral("Синхронизация невозможна."));
        return;
    }
    if (const int r = linkedRow()) {
        // SinhrUdel chooses between the two resistivities of the layer. For a layer with р0i 100,
        // Кпi 1.4 and рi 140, a nonzero switch gives 140 and zero gives 100.
        const bool design = kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0;
        eu->EditP->setText(cell(r, design ? 3 : 1));
        eu->EditP->setToolTip(base + QChar(13)
                              + (design ? QStringLiteral("Синхронизация по расчетному удельному сопротивлению слоя № ")
                                        : QStringLiteral("Синхронизация по удельному сопротивлению слоя № "))
                              + QString::number(r) + u'.');
    } else {
        eu->EditP->setText(fallback);
        eu->EditP->setToolTip(base + QChar(13) + fallbackLine);
    }
    QString rdop, rtreb;
    // Has to follow the assignments above, because the calculation reads the new resistivity back
    // from EditP.
    eu->CalcRdopRtreb(eu->EditTip->text(), eu->EditIzo->text(), eu->EditUlin->text(), eu->EditS->text(),
                      eu->EditP->text(), eu->EditRsu->text(), rdop, rtreb);
    eu->EditRtreb->setText(rtreb);
    eu->setRdop(rdop);
}

namespace layerfit {

// These three texts are both the names shown to the user and the keys by which the functions below
// tell parameters apart, so comparisons must go through these functions and not through retyped
// text.
const QString& ro0Param()
{
    static const QString s = QStringLiteral("Удельное сопротивление слоя грунта, Ом м");
    return s;
}

const QString& kParam()
{
    static const QString s = QStringLiteral("Коэффициент поправки слоя грунта");
    return s;
}

const QString& hParam()
{
    static const QString s = QStringLiteral("Толщина слоя грунта, м");
    return s;
}

// Covers the same columns that the delegate paints green. Any other column, such as the derived рi
// in column 3, gives an empty name.
QString paramOfColumn(int column)
{
    switch (column) {
    case 1: return ro0Param();
    case 2: return kParam();
    case 4: return hParam();
    default: return {};
    }
}

// The result is the table kind used by the range editor: 1 for resistivity steps, 2 for real
// ranges.
int rangeTable(const QString& param) { return param == ro0Param() ? 1 : 2; }

// False only for the correction coefficient while KorGrunt is not 1.
bool needsAllSizes(const QString& param)
{
    return param != kParam() || kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
}

// Changes one layer of a list during fitting. The row counts from 0 here, unlike in
// TLayerGrid::setCell(), and a row outside the list is ignored.
void setCell(LayerRows& rows, int row, const QString& param, double value)
{
    if (row < 0 || row >= rows.size()) return;
    LayerRow& r = rows[row];
    if (param == ro0Param()) {
        r.ro0 = num::general(value);
        // рi is kept equal to р0i * Кпi whichever factor varies: 100 with a coefficient of 1.4
        // gives 140. A factor that cannot be read counts as 0 and makes рi 0.
        r.ro = num::general(num::round(num::parseOr(r.k, 0) * value, 5));
    } else if (param == kParam()) {
        r.k = num::general(value);
        r.ro = num::general(num::round(num::parseOr(r.ro0, 0) * value, 5));
    } else if (param == hParam()) {
        r.h = num::general(value);
    }
}

FitOffer sweepOffer(const QString& name, int table, const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.table = table;
    o.column = column;
    o.legend = legend;
    return o;
}

// Appends all three offers whatever the parameter is, with the same table numbers as rangeTable().
// Only р0i also needs the soil's limits; if they cannot be read the result is false, though the
// offers are already in the host.
bool addSweepOffers(FitHost& host, const QString& param, const QString& soil)
{
    host.offers.push_back(sweepOffer(ro0Param(), 1, QStringLiteral("p, Ом м"),
                                QStringLiteral("p, Ом м - удельное сопротивление слоя грунта, Ом м")));
    host.offers.push_back(sweepOffer(kParam(), 2, QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки слоя грунта")));
    host.offers.push_back(sweepOffer(hParam(), 2, QStringLiteral("Hi, м"), QStringLiteral("Hi, м - толщина слоя грунта, м")));
    if (param != ro0Param()) return true;
    return addSoilRange(host, soil);
}

bool addSoilRange(FitHost& host, const QString& soil)
{
    // Where several records share the name, the one with the lowest rowid supplies the limits.
    QSqlQuery q = db::query(QStringLiteral("SELECT rowid, PMin, PMax FROM P_udel WHERE Grunt = ? ORDER BY rowid LIMIT 1"), {soil});
    if (!q.next()) {
        msg::error(QStringLiteral("Грунт \"%1\" в таблице грунтов не найден.").arg(soil));
        return false;
    }
    // A bound stored as a word is no range: it is named.
    const stored::WordWatch words;
    const std::pair<double, double> range{stored::numberOr(q.value(1), QStringLiteral("P_udel"), q.value(0).toLongLong(), QStringLiteral("PMin")),
                                          stored::numberOr(q.value(2), QStringLiteral("P_udel"), q.value(0).toLongLong(), QStringLiteral("PMax"))};
    if (words.met()) {
        msg::error(words.message());
        return false;
    }
    // Captures the pair by value, so the host keeps these limits even if the soil table is edited
    // afterwards.
    host.soilRange = [range] { return range; };
    return true;
}

QMenu* sweepMenu(QWidget* owner, const std::function<void(bool withTable)>& sweep)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* n1 = menu->addAction(QStringLiteral("Подбор параметра"));
    n1->setObjectName(QStringLiteral("N1"));
    QAction* n2 = menu->addAction(QStringLiteral("Подбор параметра с выводом данных..."));
    n2->setObjectName(QStringLiteral("N2"));
    // Each action holds its own copy of sweep, so the caller's function object may go out of
    // scope; what it captures must still outlive the menu's owner.
    QObject::connect(n1, &QAction::triggered, owner, [sweep] { sweep(false); });
    QObject::connect(n2, &QAction::triggered, owner, [sweep] { sweep(true); });
    return menu;
}

void attachPopup(QWidget* field, QMenu* menu, const std::function<bool(QWidget*)>& gate)
{
    // This policy makes Qt send the request signal instead of opening the field's standard menu.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object of the connection, so the handler is dropped when the menu is
    // destroyed.
    QObject::connect(field, &QWidget::customContextMenuRequested, menu, [field, menu, gate](const QPoint& pos) {
        field->setFocus();
        // The swept field is registered before the gate is asked, so the gate can rely on it; it
        // stays registered even if the gate refuses the menu.
        if (auto* form = qobject_cast<TCalcForm*>(field->window())) form->setSweptField(field);
        if (!gate(field)) return;
        menu->exec(field->mapToGlobal(pos));
    });
}

}  // namespace layerfit

// SinhrNSloy2Sloy picks the fallback value and its explanation together: pe1 for the upper layer
// of the two-layer model, pe for the whole soil. A linked layer still takes precedence inside
// SyncInstallation().
void TLayerGrid::SyncInstallationToModel(TfrmEU* eu, bool linked, bool shown, const QString& pe1, const QString& pe) const
{
    const bool upper = kitdata::paramInt(QStringLiteral("SinhrNSloy2Sloy")) != 0;
    SyncInstallation(eu, linked, shown, upper ? pe1 : pe,
                     upper ? QStringLiteral("Синхронизация по эквивалентному удельному сопротивлению верхнего слоя двухслойной модели.")
                           : QStringLiteral("Синхронизация по эквивалентному удельному сопротивлению многослойного грунта."));
}

void TLayerGrid::ShowModelSyncMark(QLabel* upperMark, QLabel* wholeMark) const
{
    upperMark->clear();
    wholeMark->clear();
    // With a linked layer neither equivalent resistivity is the source, so both marks stay empty.
    if (linkedRow() != 0) return;
    (kitdata::paramInt(QStringLiteral("SinhrNSloy2Sloy")) != 0 ? upperMark : wholeMark)->setText(QStringLiteral("*"));
}

bool TLayerGrid::checkFilled(bool show) const
{
    if (hasLayers()) return true;
    if (show) msg::error(QStringLiteral("Заполните таблицу параметров слоев грунта."));
    return false;
}

// Stops at the first layer whose coefficient is a number not above 0. An empty table passes, as
// checkFilled() reports that case, and so does text that cannot be parsed as a number.
bool TLayerGrid::checkCoefficients(bool show) const
{
    if (!hasLayers()) return true;
    const layers::LayerRows layers = rows();
    for (int i = 0; i < layers.size(); ++i) {
        double k = 0;
        if (!num::tryParse(layers[i].k, k) || k > 0) continue;
        if (show) {
            msg::error(QStringLiteral("Ошибка. Коэффициент поправки слоя грунта № %1 должен быть больше 0.").arg(i + 1));
            // Brings the table into view before selecting the cell. QTabWidget keeps its pages in
            // an inner QStackedWidget, so a page is a widget whose parent is such a stack inside a
            // tab widget. The walk goes on up to the window, which also opens the outer tabs of
            // nested ones.
            for (QWidget* w = StringGrid1; w && w != window(); w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
            // Here i already counts from 0 as the widget does, while the message shows i + 1.
            StringGrid1->setCurrentCell(i, 2);
        }
        return false;
    }
    return true;
}

void TLayerGrid::showSoilsOnCurrentLayer() const
{
    // Places the open soil table on the current layer's soil before the reference is shown. An
    // empty table, or a soil table that is absent or closed, skips only this step.
    if (hasLayers())
        if (DbTable* t = DataModule1 ? DataModule1->TableUde : nullptr; t && t->isActive())
            t->locate(QStringLiteral("Grunt"), row(currentRow()).soil);
    if (kithooks::soilsDialog) kithooks::soilsDialog();
}
