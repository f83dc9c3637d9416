#pragma once
// The navigator bar of a table: first, prior, next, last, insert, delete, edit, post, cancel
// and refresh, each a tool button with a Russian hint, enabled by the table's state.
// The buttons are named nbFirst ... nbRefresh; the bar's own name is given by its owner.
#include <QPointer>
#include <QWidget>
#include <functional>

class DbTable;
class QToolButton;

class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DbNavigator(QWidget* parent = nullptr);
    void setTable(DbTable* table);
    DbTable* table() const { return table_; }
    QToolButton* button(Button b) const { return buttons_[b]; }
    void setButtonVisible(Button b, bool visible);
    // Asks "Удалить запись?" (default No) before a delete (on by default).
    void setConfirmDelete(bool on) { confirmDelete_ = on; }
    // The question asked instead, built from the current record (on confirms).
    void setDeleteQuestion(std::function<QString(DbTable&)> question)
    {
        deleteQuestion_ = std::move(question);
        confirmDelete_ = true;
    }
    // Runs the button's action (as a click does).
    void click(Button b);
    // What "Удалить запись?" adds about the records that use the record (their count and
    // where they are: "Ее используют: ..."), one for the whole program; empty: nothing.
    static void setUsageNote(std::function<QString(const DbTable&)> note);

private:
    void updateButtons();
    QPointer<DbTable> table_;
    QToolButton* buttons_[ButtonCount] = {};
    bool confirmDelete_ = true;
    std::function<QString(DbTable&)> deleteQuestion_;
};
