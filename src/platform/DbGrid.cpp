#include "DbGrid.h"

#include "DbTable.h"
#include "DbTableModel.h"
#include "TableEdits.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QPointer>

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tableedits::install();  // a record typed here is stored when its window closes
}

DbTable* DbGrid::table() const { return model_ ? model_->table() : nullptr; }

void DbGrid::setTable(DbTable* table)
{
    delete model_;
    model_ = new DbTableModel(table, this);
    setModel(model_);
    connect(table, &DbTable::afterScroll, this, &DbGrid::followCursor);
    connect(table, &DbTable::rowsChanged, this, &DbGrid::followCursor);
    connect(table, &DbTable::stateChanged, this, &DbGrid::followCursor);
    connect(table, &DbTable::editsWanted, this, [this](bool* taken) {
        if (!takeOpenEdit()) *taken = false;
    });
    connect(table, &DbTable::editsDropped, this, &DbGrid::dropOpenEdit);
    connect(table, &DbTable::fieldRefused, this, &DbGrid::showRefusedField);
    connect(table, &DbTable::entryWanted, this, [this](QWidget* window, bool* taken) {
        if (!*taken && window == this->window()) *taken = enterCurrentRecord();
    });
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DbGrid::dropOpenEdit);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now, const QModelIndex& before) {
        if (now.isValid()) column_ = now.column();
        if (syncing_ || !now.isValid() || !this->table()) return;
        refusedColumn_ = -1;
        if (now.row() != this->table()->currentDisplayRow() && !this->table()->moveToDisplayRow(now.row())) {
            // The post was refused: stay on the record, in the field the refusal named.
            stayOnRefusedCell(refusedColumn_ >= 0 && before.isValid() ? before.siblingAtColumn(refusedColumn_) : before);
        }
    });
    followCursor();
    emit tableSet();
}

QWidget* DbGrid::openEditor() const
{
    return state() == QAbstractItemView::EditingState ? indexWidget(currentIndex()) : nullptr;
}

bool DbGrid::takeOpenEdit()
{
    QWidget* editor = openEditor();
    if (!editor || !model_) return true;
    const int refusedBefore = model_->refusedTexts();
    // The editor's delegate would hand it over again, and close it, as a refusal's message box
    // takes the focus from it.
    const QPointer<QAbstractItemDelegate> delegate = itemDelegateForIndex(currentIndex());
    if (delegate) editor->removeEventFilter(delegate);
    commitData(editor);
    if (delegate && openEditor() == editor) editor->installEventFilter(delegate);
    if (model_->refusedTexts() != refusedBefore) {
        if (openEditor() == editor) editor->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (openEditor() == editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DbGrid::dropOpenEdit()
{
    if (QWidget* editor = openEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool DbGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event)) return false;
    QWidget* editor = openEditor();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        connect(line, &QLineEdit::textEdited, this, [this, editor] { startEdit(editor); });
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        connect(list, &QComboBox::activated, this, [this, editor] { startEdit(editor); });
        if (list->lineEdit()) connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, editor] { startEdit(editor); });
    }
    return true;
}

void DbGrid::startEdit(QWidget* editor)
{
    DbTable* t = table();
    if (!t || t->state() != DbState::Browse || openEditor() != editor) return;
    if (!t->edit()) closeEditor(editor, QAbstractItemDelegate::NoHint);  // the record's own rule keeps it
}

void DbGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    DbTable* t = table();
    if (hint == QAbstractItemDelegate::RevertModelCache && t && t->state() == DbState::Edit && !t->modified()) t->cancel();
}

void DbGrid::showRefusedField(int field)
{
    DbTable* t = table();
    const int column = model_ ? model_->columnOfField(field) : -1;
    const int row = t ? t->currentDisplayRow() : -1;
    if (column < 0 || isColumnHidden(column) || row < 0 || row >= model_->rowCount()) return;
    refusedColumn_ = column;
    dropOpenEdit();
    syncing_ = true;
    setCurrentIndex(model_->index(row, column));
    syncing_ = false;
    if (isVisible() && window()->isActiveWindow()) setFocus(Qt::OtherFocusReason);
}

void DbGrid::followCursor()
{
    DbTable* t = table();
    if (!t || !selectionModel()) return;
    const int row = t->currentDisplayRow();
    if (row < 0 || row >= model_->rowCount()) return;
    // The rows read anew (a save, a refresh) leave the user in the column they were in.
    const int column = std::max(0, currentIndex().isValid() ? currentIndex().column() : column_);
    if (currentIndex().row() == row) return;
    syncing_ = true;
    setCurrentIndex(model_->index(row, std::min(column, std::max(0, model_->columnCount() - 1))));
    syncing_ = false;
}

void DbGrid::stayOnRefusedCell(const QModelIndex& cell)
{
    if (!cell.isValid() || cell.row() != table()->currentDisplayRow()) {
        followCursor();
        return;
    }
    syncing_ = true;
    setCurrentIndex(cell);
    syncing_ = false;
    // The key or click that asked for the other row selects it once this returns: the refused
    // cell is then chosen again, so that it is the one cell shown chosen.
    QMetaObject::invokeMethod(
        this,
        [this, kept = QPersistentModelIndex(cell)] {
            if (!kept.isValid() || currentIndex() != kept || !selectionModel()) return;
            selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
        },
        Qt::QueuedConnection);
}

void DbGrid::keyPressEvent(QKeyEvent* event)
{
    DbTable* t = table();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && t && !openEditor() && (t->state() == DbState::Insert || (t->state() == DbState::Edit && t->modified()))) {
        t->checkBrowseMode();  // refused: the check has said why, the user stays
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DbGrid::keyInRecord(const QKeyEvent* key)
{
    // A stored row changed in a cell is left by Tab, as every table is (the row stays in edit).
    DbTable* t = table();
    if (!t || t->state() != DbState::Insert || !model_) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.row() != t->currentDisplayRow()) return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() == Qt::Key_Tab || back) {
        const int next = cellBeside(at.column(), back ? -1 : 1);
        if (next < 0) return false;  // the row is left: the table with it
        if (!takeOpenEdit()) return true;  // a text no field takes: told, the user stays in its cell
        openCell(next);
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || !openEditor() || cellBeside(at.column(), 1) >= 0) return false;
    // Return in the last cell saves the row, as ✔ does; refused, the check has said why and put
    // the user in the cell it names. (In a stored row Return ends the cell's edit, and Return on
    // the table saves.)
    if (!takeOpenEdit()) return true;
    if (isVisible()) setFocus(Qt::OtherFocusReason);
    t->checkBrowseMode();
    return true;
}

bool DbGrid::enterCurrentRecord()
{
    DbTable* t = table();
    if (!t || !model_ || !isVisible() || t->currentDisplayRow() < 0) return false;
    const int first = cellBeside(-1, 1);
    if (first < 0) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    dropOpenEdit();
    openCell(first);
    return true;
}

bool DbGrid::cellOpens(const QModelIndex& index) const
{
    if (!index.isValid() || isColumnHidden(index.column()) || !(model_->flags(index) & Qt::ItemIsEditable)) return false;
    // A column's own delegate may keep its cells from being edited (it gives no editor).
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    if (!delegate) return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QWidget* editor = delegate->createEditor(viewport(), option, index);
    if (!editor) return false;
    delete editor;
    return true;
}

int DbGrid::cellBeside(int column, int direction) const
{
    DbTable* t = table();
    const int row = t ? t->currentDisplayRow() : -1;
    if (row < 0 || row >= model_->rowCount()) return -1;
    const QHeaderView* header = horizontalHeader();
    const int count = model_->columnCount();
    int visual = column < 0 ? (direction > 0 ? -1 : count) : header->visualIndex(column);
    for (visual += direction; visual >= 0 && visual < count; visual += direction) {
        const int logical = header->logicalIndex(visual);
        if (cellOpens(model_->index(row, logical))) return logical;
    }
    return -1;
}

void DbGrid::openCell(int column)
{
    const QModelIndex index = model_->index(table()->currentDisplayRow(), column);
    setCurrentIndex(index);
    scrollTo(index);
    setFocus(Qt::OtherFocusReason);
    edit(index);
}

void DbGrid::setHeightWanted(int height)
{
    heightWanted_ = height;
    setMinimumHeight(height);
    updateGeometry();
}

QSize DbGrid::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    if (heightWanted_ > 0) hint.setHeight(heightWanted_);
    return hint;
}
