#pragma once
// A grid over a DbTable: shows its model, follows the cursor's current record and moves the
// cursor when the user picks another row (posting a modified record first). A record typed in
// it is stored as well when the focus leaves the grid or its window closes (TableEdits).
#include <QTableView>

class DbTable;
class DbTableModel;

class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);
    void setTable(DbTable* table);
    DbTable* table() const;
    DbTableModel* tableModel() const { return model_; }
    // The height the grid asks for, beyond which it takes what its place gives: a table's rows
    // asked for more than what stands beside it and made the window's body scroll. 0: Qt's own.
    void setHeightWanted(int height);
    QSize sizeHint() const override;

private:
    void followCursor();
    // Back on the cell the user left for a row whose move the record checks refused.
    void stayOnRefusedCell(const QModelIndex& cell);
    DbTableModel* model_ = nullptr;
    bool syncing_ = false;
    int heightWanted_ = 0;
};
