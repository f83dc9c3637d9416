/*
 * Text runs both ways between the memo and one field: the table's signals lead to load(), the
 * widget's textChanged leads to typed(), and a flag for each direction keeps one from setting off
 * the other.
 */
#include "DbMemo.h"

#include "DbTable.h"

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::typed);
}

void TDBMemo::setField(DbTable* table, const QString& field)
{
    // Without this, a memo given a second table would still reload on the first one's signals.
    if (table_) disconnect(table_, nullptr, this, nullptr);
    table_ = table;
    field_ = field;
    if (table_) {
        for (auto signal : {&DbTable::afterScroll, &DbTable::afterCancel, &DbTable::afterPost, &DbTable::afterOpen,
                            &DbTable::afterClose, &DbTable::rowsChanged})
            connect(table_, signal, this, &TDBMemo::load);
        connect(table_, &DbTable::fieldChanged, this, [this] {
            if (!writing_) load();
        });
    }
    load();
}

void TDBMemo::load()
{
    const QString text = table_ && table_->isActive() && !table_->isEmpty() ? table_->asString(field_) : QString();
    // setPlainText moves the cursor to the start and clears the undo history, so equal text is
    // left alone.
    if (text == toPlainText()) return;
    loading_ = true;
    setPlainText(text);
    loading_ = false;
}

void TDBMemo::typed()
{
    if (loading_ || !table_ || !table_->isActive()) return;
    if (table_->state() == DbState::Browse && !table_->edit()) {
        load();
        return;
    }
    writing_ = true;
    table_->setFieldValue(field_, toPlainText());
    writing_ = false;
}
