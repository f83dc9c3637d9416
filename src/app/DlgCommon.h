#pragma once
// What the reference and history dialogs share: the columns of a grid over a shared table
// (which fields, in which order, titles, widths, read-only and button-face columns, pick
// lists), the navigators of the reference dialogs, and the lifetime of the global instances.
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class DbGrid;
class DbTable;
class DbNavigator;
class QColor;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// A data field: an edit that shows one field of a table's current record. Editable fields
// put the record into edit state when typed in and store the text (decimal comma) in it;
// a text that is not a number for a numeric field is refused when the edit is left, and
// before the record is checked or saved. A record refused for its field puts the user in it.
class DbFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbFieldEdit(QWidget* parent = nullptr, const QString& name = {});
    void bind(DbTable* table, const QString& field);
    DbTable* table() const { return table_; }
    QString field() const { return field_; }
    // Read-only, button-face and out of the tab order, as the history dialogs show values.
    void setShowOnly(bool on);

private:
    void showValue();
    // False when the text is no value of the field (told when `report`).
    bool store(bool report);
    QPointer<DbTable> table_;
    QString field_;
    bool showing_ = false;
    bool keysGiven_ = false;  // the field's key filter, once its kind is known
    QMetaObject::Connection connections_[8];
};

namespace dlg {

struct Column {
    Column() = default;
    Column(const QString& f, const QString& t = {}, int w = -1, bool ro = false, bool face = false)
        : field(f), title(t), width(w), readOnly(ro), buttonFace(face)
    {
    }

    QString field;
    QString title;          // empty: the table's display label
    int width = -1;         // pixels; -1: the default
    bool readOnly = false;
    bool buttonFace = false;  // shown on the button-face colour
    QStringList pickList;   // offered in a drop-down list
    int dropDownRows = 0;   // rows of that list (0: the default)
    bool pickOnly = false;  // the list's items only, nothing typed
    bool centered = false;  // centred values
    bool fillsRoom = false;  // as wide as the room the other columns leave (a saved calculation's name)
    // Where they leave less, a column that fills the room keeps this width (or its texts', where
    // less) and the table scrolls sideways: the names give way to the numbers, down to a width
    // they still read by. 0: down to its title.
    int leastWidth = 0;
    bool cutInMiddle = false;  // a text cut shows its end: saved names often differ only there
    bool fitsValues = false;   // as wide as its title and values, no wider (the width is ignored)
    bool operator==(const Column&) const = default;
};

// A column with a title, a width, read-only and button-face flags.
inline Column col(const QString& field, const QString& title = {}, int width = -1, bool readOnly = false,
                  bool buttonFace = false)
{
    return Column(field, title, width, readOnly, buttonFace);
}
// The names of a load dialog's saved calculations beside their R: as wide as the room R leaves.
inline Column nameColumn(const QString& title, int width)
{
    Column c(QStringLiteral("Name"), title, width);
    c.fillsRoom = true;
    c.cutInMiddle = true;
    return c;
}

// Shows only the given columns, in this order, and keeps them so across every re-read of the
// table. Titles are set as the table's display labels (the labels grids show).
void setColumns(DbGrid* grid, const QVector<Column>& columns);
// The columns of a coefficient table: the last one (the coefficient beside its keys) takes the room
// the others leave, never narrower than its values, and the others are as wide as theirs.
QVector<Column> lastTakesRoom(QVector<Column> columns);
// The configured columns of a grid (empty when none were set).
QVector<Column> columns(const DbGrid* grid);
// The visual position of a field's column, -1 when hidden or missing.
int columnOf(const DbGrid* grid, const QString& field);
// A load dialog, as it shows, widened so that its names (its nameColumn) read whole, as far as its
// screen has room; centred where it stood and kept on the screen.
void openWideForNames(QWidget* dialog, DbGrid* grid);
// The same for the names in `column` of a list of another kind; `names`: the width its names ask
// (the names it may come to show), else those it shows now.
void openWideForNames(QWidget* dialog, QTableView* view, int column, int names = -1);
// While a name of the grid's nameColumn reads cut, the captions of `panel` beside it (the
// parameters of the calculation chosen) read in two lines, widest first, as far as that gives the
// names their width; in one line again once the dialog has the room.
void captionsGiveWayToNames(DbGrid* grid, QWidget* panel);

// The reference dialogs' navigator: insert, delete, edit, post and cancel (optionally also
// first, prior, next and last); a delete asks first.
void setupNavigator(DbNavigator* nav, bool withMoves = false);
// The navigator of a saved-calculations list: a delete asks "Удалить расчет «<name>»?".
void askBeforeDeletingCalculation(DbNavigator* nav);

// The list of notes of a box " Примечание ".
QLabel* noteLabel(QWidget* parent, const QStringList& lines);

// A push button with its component name.
QPushButton* button(QWidget* parent, const QString& name, const QString& text);
// A box " Примечание " holding the note lines.
QGroupBox* noteBox(QWidget* parent, const QStringList& lines, const QString& title = QStringLiteral(" Примечание "));
// A grid with its component name.
DbGrid* grid(QWidget* parent, const QString& name, DbTable* table);
// A reference navigator with its component name on a table.
DbNavigator* navigator(QWidget* parent, const QString& name, DbTable* table, bool withMoves = false);

// The colour dialog; tests install a chooser that answers it.
inline std::function<bool(QColor&)> colourChooser;
bool chooseColour(QWidget* parent, QColor& colour);

// Deletes *instance when the data module it works on goes (tests set up the data anew).
void bindToData(QObject* instance);

// Creates the global instance on first use.
template <class T>
T* ensure(T*& instance)
{
    if (!instance) {
        instance = new T();
        QObject::connect(instance, &QObject::destroyed, [&instance] { instance = nullptr; });
        bindToData(instance);
    }
    return instance;
}

// The global instance of a dialog that each caller arranges its own way (captions, columns,
// notes), as it comes to an opening: made anew once it has been shown, where the user left it.
// What the screen's fitting made of it for one caller (its size, the widths its tables were held
// to, labels wrapped, a body moved into a scroll area) holds only for that caller: carried over,
// it opened the dialog at the largest size any earlier caller needed.
template <class T>
T* renew(T*& instance)
{
    if (instance && instance->testAttribute(Qt::WA_WState_ExplicitShowHide) && !instance->isVisible()) {
        const QPoint at = instance->pos();
        delete instance;  // its destruction empties `instance`
        ensure(instance)->move(at);
    }
    return ensure(instance);
}

}  // namespace dlg
