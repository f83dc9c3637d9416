#pragma once
// A grid over a DbTable: shows its model, follows the cursor's current record and moves the
// cursor when the user picks another row (posting a modified record first). A record typed in
// it stays in edit until ✔, Return on the grid or another row; it is stored as well when its
// window closes (TableEdits). What an
// open cell editor holds is the record's before anything checks, saves or leaves it, and a
// record refused for one field puts the user in that field's cell. A new record is typed by the
// keys alone: "+" opens its first cell, Tab and Shift+Tab go from cell to cell of its row (it is
// checked when the user leaves the row or saves it, never between its own cells), and Return in
// its last cell saves it.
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
    // The text of the open cell editor handed to the record and the editor closed; false when
    // the record refused the text (the user has been told): the editor stays open, in focus.
    bool takeOpenEdit();
    bool editorOpen() const { return openEditor() != nullptr; }
    using QTableView::edit;
    // A key `key` in the grid or its cell editor while a new record is typed in it: Tab and
    // Shift+Tab to the next or the previous cell of the row that opens (past the row's last or
    // first cell they are left to leave the table, the record checked as the table is left);
    // Return in the editor of the row's last cell saves it through the record checks. True when
    // the key was taken.
    bool keyInRecord(const QKeyEvent* key);

signals:
    // A table was bound: columns titled before it (the window built first) take it now.
    void tableSet();

protected:
    // Return on the table (no cell editor open) saves a record typed and not yet saved, through
    // the record checks; with none, it goes on to the window (its default button).
    void keyPressEvent(QKeyEvent* event) override;
    // The record goes into edit as the user types into a cell's editor (the navigator then
    // offers to save and cancel it); a record that refuses the edit closes the editor.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Escape in a cell's editor undoes the cell: a record with nothing else changed is as stored.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QWidget* openEditor() const;
    // The grid's current cell moved to the first cell of the current record that opens an editor,
    // the editor open with the focus; false when the grid is not shown.
    bool enterCurrentRecord();
    // The column of the cell of the current record beside `column` in `direction` (1 the next on
    // the screen, -1 the one before) that opens an editor; -1 when none.
    int cellBeside(int column, int direction) const;
    bool cellOpens(const QModelIndex& index) const;
    void openCell(int column);
    // The open editor closed, its text dropped (the edit cancelled, or the rows read anew: the
    // view would let go of it without its delegate knowing, which then hands it back).
    void dropOpenEdit();
    void showRefusedField(int field);
    void startEdit(QWidget* editor);
    void followCursor();
    // Back on the cell the user left for a row whose move the record checks refused.
    void stayOnRefusedCell(const QModelIndex& cell);
    DbTableModel* model_ = nullptr;
    bool syncing_ = false;
    int refusedColumn_ = -1;  // the column of the field a refusal named during a row change
    int column_ = 0;          // the column of the current cell, kept while the rows are read anew
    int heightWanted_ = 0;
};
