#pragma once
// A grid's view of a DbTable: one row per record of the selection (the record being inserted
// included), one column per visible field, titled by the display labels. Edits go through
// the cursor: the first typed value puts the record into edit state; moving to another row
// posts it.
#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

enum class DbState;

class DbTable;

class DbTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DbTableModel(DbTable* table, QObject* parent = nullptr);
    DbTable* table() const { return table_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    // The table field shown in a column (-1 for none).
    int fieldOfColumn(int column) const { return column >= 0 && column < columns_.size() ? columns_[column] : -1; }
    int columnOfField(int field) const { return columns_.indexOf(field); }
    // How many typed texts the table has not taken so far: a text that is no value of its field,
    // or one for another record while the record left was refused (each with its message).
    int refusedTexts() const { return refusedTexts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void reset();  // columns and rows read again from the table

private:
    QPointer<DbTable> table_;
    QVector<int> columns_;
    bool readOnly_ = false;
    int refusedTexts_ = 0;
    DbState shownState_{};  // as the views were last told
};
