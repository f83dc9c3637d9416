/*
 * Shows a row of tool buttons for one DbTable and turns clicks into calls on it. Control runs both
 * ways: a click goes through click() to the table, and the table's signals for state, scrolling,
 * rows and fields come back to updateButtons(), which works out afresh what is enabled. The table
 * is held by a QPointer, so one destroyed elsewhere reads as null here. The usage note of the
 * delete question is one function for the whole program, while the confirm flag and a question set
 * instead belong to each bar.
 */
#include "DbNavigator.h"

#include "DbTable.h"
#include "Messages.h"

#include <QHBoxLayout>
#include <QToolButton>

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    struct Def {
        const char* name;
        const char* glyph;
        const char* hint;
    };
    // The rows must stand in the order of the Button enum: the loop below takes the texts and the
    // place in buttons_ by one index.
    static const Def defs[ButtonCount] = {
        {"nbFirst", "|◀", "Первая запись"},          {"nbPrior", "◀", "Предыдущая запись"},
        {"nbNext", "▶", "Следующая запись"},         {"nbLast", "▶|", "Последняя запись"},
        {"nbInsert", "+", "Добавить запись"},        {"nbDelete", "−", "Удалить запись"},
        {"nbEdit", "▲", "Редактировать запись"},     {"nbPost", "✔", "Сохранить изменения"},
        {"nbCancel", "✖", "Отменить изменения"},     {"nbRefresh", "↻", "Обновить данные"},
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromUtf8(defs[b].name));
        button->setText(QString::fromUtf8(defs[b].glyph));
        button->setToolTip(QString::fromUtf8(defs[b].hint));
        button->setStatusTip(button->toolTip());
        button->setMinimumWidth(24);
        // b is captured by value, since the lambda runs long after the loop variable is gone.
        connect(button, &QToolButton::clicked, this, [this, b] { click(Button(b)); });
        layout->addWidget(button);
        buttons_[b] = button;
    }
    layout->addStretch();
    updateButtons();
}

void DbNavigator::setTable(DbTable* table)
{
    // Cuts only the connections from the old table to this bar; left in place, the old table would
    // go on calling updateButtons() here.
    if (table_) disconnect(table_, nullptr, this, nullptr);
    table_ = table;
    if (table_) {
        connect(table_, &DbTable::stateChanged, this, &DbNavigator::updateButtons);
        connect(table_, &DbTable::afterScroll, this, &DbNavigator::updateButtons);
        connect(table_, &DbTable::rowsChanged, this, &DbNavigator::updateButtons);
        connect(table_, &DbTable::fieldChanged, this, &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::setButtonVisible(Button b, bool visible) { buttons_[b]->setVisible(visible); }

namespace {

std::function<QString(const DbTable&)>& dbNavigatorUsageNote()
{
    static std::function<QString(const DbTable&)> note;
    return note;
}

// "Удалить запись?", and who uses the record where others name it.
QString dbNavigatorDeleteQuestion(const DbTable& t)
{
    const QString note = dbNavigatorUsageNote() ? dbNavigatorUsageNote()(t) : QString();
    return QStringLiteral("Удалить запись?") + (note.isEmpty() ? QString() : u' ' + note);
}

}  // namespace

void DbNavigator::setUsageNote(std::function<QString(const DbTable&)> note) { dbNavigatorUsageNote() = std::move(note); }

void DbNavigator::click(Button b)
{
    // Code may call click() directly, so a greyed button is no guarantee that a table is there and
    // open.
    if (!table_ || !table_->isActive()) return;
    switch (b) {
    case First: table_->first(); break;
    case Prior: table_->prior(); break;
    case Next: table_->next(); break;
    case Last: table_->last(); break;
    case Insert:
        // The keys go to the new record's first field, wherever the focus stood: typed after
        // "+", they must not land in another field or table of the window.
        if (table_->insert()) table_->enterRecord(window());
        break;
    case Delete:
        if (table_->isEmpty() && table_->state() != DbState::Insert) break;
        // A row still being inserted is only abandoned; a stored one needs the user's word, asked
        // once the record is known to be the one listed, in the file the program opened.
        if (table_->state() == DbState::Browse && !table_->currentAsRead(DbError::Action::Delete)) break;
        // A record in edit skips the comparison above but still gets the question; deleteRecord()
        // then cancels the edit before it deletes.
        if (confirmDelete_ && table_->state() != DbState::Insert &&
            !msg::confirmRemoval(deleteQuestion_ ? deleteQuestion_(*table_) : dbNavigatorDeleteQuestion(*table_)))
            break;
        table_->deleteRecord();
        break;
    case Edit: table_->edit(); break;
    case Post: table_->post(); break;
    case Cancel: table_->cancel(); break;
    case Refresh: table_->refresh(); break;
    default: break;
    }
    updateButtons();
}

void DbNavigator::updateButtons()
{
    const bool active = table_ && table_->isActive();
    const bool editing = active && (table_->state() == DbState::Edit || table_->state() == DbState::Insert);
    const bool browsing = active && !editing;
    const bool canBack = browsing && !table_->isEmpty() && !table_->bof();
    const bool canForward = browsing && !table_->isEmpty() && !table_->eof();
    buttons_[First]->setEnabled(canBack);
    buttons_[Prior]->setEnabled(canBack);
    buttons_[Next]->setEnabled(canForward);
    buttons_[Last]->setEnabled(canForward);
    buttons_[Insert]->setEnabled(browsing);
    // Delete stays enabled while editing, unlike the moves and Refresh: on a new record it
    // abandons the entry, on a stored one it drops the edit and deletes the row.
    buttons_[Delete]->setEnabled(active && (!table_->isEmpty() || editing));
    buttons_[Edit]->setEnabled(browsing && !table_->isEmpty());
    buttons_[Post]->setEnabled(editing);
    buttons_[Cancel]->setEnabled(editing);
    buttons_[Refresh]->setEnabled(browsing);
}
