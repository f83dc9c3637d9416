#pragma once
// A memo over one text field of a table's current record: it shows the field, and the first
// typed change puts the record into edit state (a vetoed edit restores the text).
#include <QPlainTextEdit>
#include <QPointer>

class DbTable;

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void setField(DbTable* table, const QString& field);
    DbTable* table() const { return table_; }

private:
    void load();
    void typed();

    QPointer<DbTable> table_;
    QString field_;
    bool loading_ = false;
    bool writing_ = false;
};
