#include "DbGrid.h"

#include "DbTable.h"
#include "DbTableModel.h"
#include "TableEdits.h"

#include <QHeaderView>
#include <QItemSelectionModel>

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tableedits::install();  // a record typed here is stored when the user leaves the table or its window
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
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now, const QModelIndex& before) {
        if (syncing_ || !now.isValid() || !this->table()) return;
        if (now.row() != this->table()->currentDisplayRow() && !this->table()->moveToDisplayRow(now.row()))
            stayOnRefusedCell(before);  // the post was refused: stay on the record
    });
    followCursor();
}

void DbGrid::followCursor()
{
    DbTable* t = table();
    if (!t || !selectionModel()) return;
    const int row = t->currentDisplayRow();
    if (row < 0 || row >= model_->rowCount()) return;
    const int column = std::max(0, currentIndex().column());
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
