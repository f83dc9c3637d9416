#include "DbTableModel.h"

#include "DbTable.h"
#include "Messages.h"
#include "VisibleText.h"

DbTableModel::DbTableModel(DbTable* table, QObject* parent) : QAbstractTableModel(parent), table_(table)
{
    shownState_ = table->state();
    connect(table, &DbTable::rowsChanged, this, &DbTableModel::reset);
    connect(table, &DbTable::afterOpen, this, &DbTableModel::reset);
    connect(table, &DbTable::stateChanged, this, [this] {
        // An edit starts from the values shown: telling the views would put them back into the
        // cell editor the user is typing in.
        const DbState now = table_->state();
        const bool same = shownState_ == DbState::Browse && now == DbState::Edit;
        shownState_ = now;
        if (!same && rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(table, &DbTable::fieldChanged, this, [this](int field) {
        const int c = columnOfField(field);
        const int r = table_->currentDisplayRow();
        if (c >= 0 && r >= 0) emit dataChanged(index(r, c), index(r, c));
    });
    reset();
}

void DbTableModel::reset()
{
    beginResetModel();
    columns_.clear();
    if (table_)
        for (int i = 0; i < table_->fieldCount(); ++i)
            if (table_->fieldVisible(i)) columns_ << i;
    endResetModel();
}

int DbTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ || !table_->isActive() ? 0 : table_->displayRowCount();
}

int DbTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_.size(); }

QVariant DbTableModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid()) return {};
    const int field = fieldOfColumn(index.column());
    // A text shows what it says: a direction control or another invisible character would make
    // one name read as another ("abc\u202Efdp.exe" as "abcexe.pdf"); edited, it is saved without them.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return VisibleText(table_->displayTextAt(index.row(), field));
    // A computed cell says so: a value typed there would not be the one stored.
    if (role == Qt::ToolTipRole) {
        const QString how = table_->fieldComputed(field);
        if (!how.isEmpty()) return how;
    }
    return {};
}

bool DbTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!table_ || role != Qt::EditRole || !index.isValid()) return false;
    const int field = fieldOfColumn(index.column());
    if (!table_->moveToDisplayRow(index.row())) {
        ++refusedTexts_;  // the record left was refused
        return false;
    }
    const QString text = VisibleText(value.toString());
    // A cell left as it shows is no edit: a cell the user only passed through (Tab, "+")
    // neither starts one nor makes a new record worth saving.
    if (text == VisibleText(table_->displayText(field))) return true;
    if (!table_->edit()) return false;
    if (!table_->setFieldText(field, text)) {
        ++refusedTexts_;
        msg::error(QStringLiteral("\"") + text + QStringLiteral("\" - некорректное значение для поля \"")
                   + table_->displayLabel(field).trimmed() + QStringLiteral("\"."));
        return false;
    }
    return true;
}

QVariant DbTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_ || orientation == Qt::Vertical) return {};
    if (role == Qt::ToolTipRole) {
        const QString how = table_->fieldComputed(fieldOfColumn(section));
        return how.isEmpty() ? QVariant() : QVariant(how);
    }
    if (role != Qt::DisplayRole) return {};
    return table_->displayLabel(fieldOfColumn(section));
}

Qt::ItemFlags DbTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (table_ && index.isValid() && !readOnly_ && !table_->fieldReadOnly(fieldOfColumn(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}
