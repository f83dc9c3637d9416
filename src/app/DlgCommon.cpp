#include "DlgCommon.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "CutCellTips.h"
#include "DbTableModel.h"
#include "FieldChecks.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "TableColumns.h"
#include "VisibleText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <limits>

DbFieldEdit::DbFieldEdit(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, [this] { store(false); });
    connect(this, &QLineEdit::editingFinished, this, [this] { store(true); });
}

void DbFieldEdit::bind(DbTable* table, const QString& field)
{
    for (auto& c : connections_) disconnect(c);
    table_ = table;
    field_ = field;
    if (table_) {
        connections_[0] = connect(table_, &DbTable::afterScroll, this, &DbFieldEdit::showValue);
        connections_[1] = connect(table_, &DbTable::rowsChanged, this, &DbFieldEdit::showValue);
        connections_[2] = connect(table_, &DbTable::stateChanged, this, &DbFieldEdit::showValue);
        connections_[3] = connect(table_, &DbTable::fieldChanged, this, &DbFieldEdit::showValue);
        connections_[4] = connect(table_, &DbTable::afterClose, this, &DbFieldEdit::showValue);
        connections_[5] = connect(table_, &DbTable::editsWanted, this, [this](bool* taken) {
            if (!store(true)) *taken = false;
        });
        connections_[6] = connect(table_, &DbTable::fieldRefused, this, [this](int field) {
            if (isVisible() && isEnabled() && table_->fieldIndex(field_) == field) setFocus(Qt::OtherFocusReason);
        });
        connections_[7] = connect(table_, &DbTable::entryWanted, this, [this](QWidget* window, bool* taken) {
            if (*taken || window != this->window() || !isVisible() || !isEnabled() || isReadOnly()) return;
            setFocus(Qt::TabFocusReason);
            selectAll();
            *taken = true;
        });
    }
    showValue();
}

void DbFieldEdit::setShowOnly(bool on)
{
    setReadOnly(on);
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = palette();
    p.setBrush(QPalette::Base, on ? p.brush(QPalette::Button) : QApplication::palette().brush(QPalette::Base));
    setPalette(p);
}

void DbFieldEdit::showValue()
{
    // A field of numbers takes the keys of every number field (the minus too: a temperature),
    // known once its table is open.
    if (!keysGiven_ && table_ && table_->fieldCount() > 0) {
        keysGiven_ = true;
        const DbFieldKind kind = table_->fieldKind(table_->fieldIndex(field_));
        if (kind == DbFieldKind::Real) InstallSignedFloatKeyFilter(this);
        else if (kind == DbFieldKind::Integer) InstallSignedIntegerKeyFilter(this);
    }
    if (showing_) return;
    const QString text = table_ && table_->isActive() && table_->displayRowCount() > 0 ? table_->displayText(field_) : QString();
    if (text == this->text()) return;
    showing_ = true;
    const int pos = cursorPosition();
    setText(text);
    if (hasFocus()) setCursorPosition(std::min(pos, int(text.size())));
    showing_ = false;
    // A value shown to be read is read whole: the field widens to it (a fixed width with it).
    if (isReadOnly() && !text.isEmpty()) {
        const int before = minimumWidth();
        const bool fixed = before > 0 && before == maximumWidth();
        HoldTextsWhole(this, {text});
        const int need = std::max(before, minimumWidth());
        if (fixed) setFixedWidth(need);
        else setMinimumWidth(need);
    }
}

bool DbFieldEdit::store(bool report)
{
    if (showing_ || isReadOnly() || !table_ || !table_->isActive()) return true;
    const QString typed = text();
    if (typed == table_->displayText(field_)) return true;
    showing_ = true;  // the edit state must not put the old value back into the field
    const bool editing = table_->state() != DbState::Browse || table_->edit();
    showing_ = false;
    if (!editing) {
        showValue();  // the edit was refused
        return true;
    }
    showing_ = true;
    const bool ok = table_->setFieldText(field_, typed);
    showing_ = false;
    if (!ok && report) {
        msg::error(QStringLiteral("\"") + typed + QStringLiteral("\" - некорректное значение для поля \"")
                   + table_->displayLabel(table_->fieldIndex(field_)).trimmed() + QStringLiteral("\"."));
        setFocus();
    }
    return ok;
}

namespace dlg {

namespace {

// The columns of a grid, kept as a child of the grid.
class ColumnSet : public QObject {
public:
    explicit ColumnSet(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("dlgColumnSet")); }
    QVector<Column> columns;
    QPointer<QAbstractItemModel> watched;  // the model whose resets re-apply the columns
    bool pending = false;                  // given before the grid had a table
};

ColumnSet* columnSet(const DbGrid* grid)
{
    return static_cast<ColumnSet*>(grid->findChild<QObject*>(QStringLiteral("dlgColumnSet"), Qt::FindDirectChildrenOnly));
}

// The look and the editor of one column.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(const Column& c, QObject* parent) : QStyledItemDelegate(parent), column_(c) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (column_.readOnly) return nullptr;
        if (column_.pickList.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setEditable(!column_.pickOnly);
        // A value typed is the value stored: "1" must not become the list's "10".
        if (combo->isEditable()) combo->setCompleter(nullptr);
        combo->addItems(column_.pickList);
        if (column_.dropDownRows > 0) combo->setMaxVisibleItems(column_.dropDownRows);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::EditRole).toString();
            const int i = combo->findText(text);
            if (combo->isEditable()) combo->setEditText(text);
            // A cell with none of the list's items shows none (not the first, which leaving the
            // cell would store).
            if (i >= 0 || !combo->isEditable()) combo->setCurrentIndex(i);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = combo->isEditable() ? combo->currentText() : combo->currentText();
            if (text != index.data(Qt::EditRole).toString()) model->setData(index, text);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (column_.buttonFace) option->backgroundBrush = option->palette.brush(QPalette::Button);
        if (column_.centered) option->displayAlignment = Qt::AlignCenter;
        // In one line, cut in its middle: a text the table wraps into lines its row cannot show
        // is cut at the end of the last line shown, whatever the mode (names alike but for their
        // end read the same).
        if (column_.cutInMiddle) {
            option->textElideMode = Qt::ElideMiddle;
            option->features &= ~QStyleOptionViewItem::WrapText;
        }
    }

public:
    const Column& column() const { return column_; }

private:
    Column column_;
};

void apply(DbGrid* grid)
{
    DbTable* table = grid->table();
    DbTableModel* model = grid->tableModel();
    if (!table || !model) return;
    ColumnSet* set = columnSet(grid);
    if (!set) return;
    const QVector<Column> cols = set->columns;
    QHeaderView* header = grid->horizontalHeader();
    // The look of each column shown (a column the program computes reads as one: on the button
    // face, like the stored results), by its place in the model.
    QHash<int, Column> looks;
    for (const Column& col : cols) {
        const int field = table->fieldIndex(col.field);
        const int logical = field < 0 ? -1 : model->columnOfField(field);
        if (logical < 0) continue;
        Column shown = col;
        if (!table->fieldComputed(field).isEmpty()) shown.readOnly = shown.buttonFace = true;
        looks.insert(logical, shown);
    }
    // The header keeps its sections over a re-read of the table while their count stays: what is
    // already as it must be is left so (a column shown is not hidden first, its look not made again).
    for (int c = 0; c < model->columnCount(); ++c) {
        const auto look = looks.constFind(c);
        if (look == looks.cend()) header->setSectionHidden(c, true);
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        GiveWayDownTo(grid, c, -1);
        if (auto* old = grid->itemDelegateForColumn(c)) {
            if (auto* kept = dynamic_cast<ColumnDelegate*>(old); kept && look != looks.cend() && kept->column() == *look) continue;
            grid->setItemDelegateForColumn(c, nullptr);
            old->deleteLater();
        }
    }
    // A list of saved calculations: its names take the room the others leave.
    const bool names = std::any_of(cols.begin(), cols.end(), [](const Column& c) { return c.fillsRoom; });
    int visual = 0;
    for (const Column& col : cols) {
        const int field = table->fieldIndex(col.field);
        const int logical = field < 0 ? -1 : model->columnOfField(field);
        if (logical < 0) continue;
        header->setSectionHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
        if (!grid->itemDelegateForColumn(logical)) grid->setItemDelegateForColumn(logical, new ColumnDelegate(looks.value(logical), grid));
        // The designed width, never narrower than the column's title; a column beside the names
        // (R and the like) as wide as its values too: the names give way, never a number.
        // Measuring the values lays out the text of every row shown: only for a column that uses it.
        const bool byValues = names || col.fitsValues;
        const int values = byValues ? static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(logical) : 0;
        const int title = header->sectionSizeHint(logical);
        int width = std::max(col.width > 0 ? col.width : header->sectionSize(logical), title);
        if (names && !col.fillsRoom) width = std::max(width, values);
        if (col.fitsValues) width = std::max(title, values);
        header->resizeSection(logical, width);
        if (col.fillsRoom) GiveWayDownTo(grid, logical, std::min(col.leastWidth, std::max(values, 0)));
    }
}

}  // namespace


void setColumns(DbGrid* grid, const QVector<Column>& columns)
{
    DbTable* table = grid->table();
    if (!table) {
        // Kept for the table the window binds later; a grid switched between tables keeps
        // only what its window gives for each.
        ColumnSet* set = columnSet(grid);
        if (!set) set = new ColumnSet(grid);
        set->columns = columns;
        if (!set->pending)
            QObject::connect(grid, &DbGrid::tableSet, set, [grid, set] {
                if (!set->pending) return;
                set->pending = false;
                setColumns(grid, set->columns);
            });
        set->pending = true;
        return;
    }
    for (const Column& c : columns)
        if (!c.title.isEmpty()) table->setDisplayLabel(c.field, c.title);
    ColumnSet* set = columnSet(grid);
    if (!set) set = new ColumnSet(grid);
    set->columns = columns;
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    if (set->watched != grid->tableModel()) {
        set->watched = grid->tableModel();
        QObject::connect(grid->tableModel(), &QAbstractItemModel::modelReset, grid, [grid] { apply(grid); });
    }
    apply(grid);
    ShowCutCellsInTooltips(grid);
    if (auto* model = grid->tableModel(); model && model->columnCount() > 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
}

QVector<Column> lastTakesRoom(QVector<Column> columns)
{
    if (!columns.isEmpty()) {
        columns.last().fillsRoom = true;
        columns.last().leastWidth = std::numeric_limits<int>::max();  // its values, whatever they are
    }
    return columns;
}

QVector<Column> columns(const DbGrid* grid)
{
    const ColumnSet* set = columnSet(grid);
    return set ? set->columns : QVector<Column>();
}

int columnOf(const DbGrid* grid, const QString& field)
{
    DbTable* table = grid->table();
    if (!table || !grid->tableModel()) return -1;
    const int f = table->fieldIndex(field);
    const int logical = f < 0 ? -1 : grid->tableModel()->columnOfField(f);
    if (logical < 0 || grid->horizontalHeader()->isSectionHidden(logical)) return -1;
    return grid->horizontalHeader()->visualIndex(logical);
}

namespace {

// The model column of the grid's names (its nameColumn); -1 when it has none.
int namesColumnOf(const DbGrid* grid)
{
    DbTable* table = grid->table();
    if (!table || !grid->tableModel()) return -1;
    int column = -1;
    for (const Column& c : columns(grid))
        if (c.fillsRoom && table->fieldIndex(c.field) >= 0) column = grid->tableModel()->columnOfField(table->fieldIndex(c.field));
    return column;
}

// The width the names of the column ask to read whole, and the title above them.
int namesWidth(const QTableView* grid, int column)
{
    const QAbstractItemView* view = grid;  // the table's own is protected
    return std::max(view->sizeHintForColumn(column), grid->horizontalHeader()->sectionSizeHint(column));
}

}  // namespace

void openWideForNames(QWidget* dialog, DbGrid* grid) { openWideForNames(dialog, grid, namesColumnOf(grid)); }

void openWideForNames(QWidget* dialog, QTableView* grid, int column, int namesAsked)
{
    if (column < 0 || !grid->model() || grid->isColumnHidden(column)) return;
    QHeaderView* header = grid->horizontalHeader();
    const int names = namesAsked >= 0 ? std::max(namesAsked, header->sectionSizeHint(column)) : namesWidth(grid, column);
    // The names beside the other columns, the row titles, the frame and a scroll bar.
    const int counted = GivesWayDownTo(grid, column);
    const int need = ColumnsWidth(grid) - (counted >= 0 ? counted : header->sectionSizeHint(column)) + names;
    // By its frame as the desktop draws it, as the program places its windows.
    const QMargins margins = WindowFrameMargins(dialog);
    const QRect frame = dialog->geometry() + margins;
    const int opened = dialog->width(), most = std::max(opened, ScreenRoom(dialog).width());
    // The layout may give the grid a little less than the dialog gains: measured again.
    for (int round = 0; round < 3; ++round) {
        if (QLayout* layout = dialog->layout()) layout->activate();
        const int wide = std::min(dialog->width() + need - grid->width(), most);
        if (wide <= dialog->width()) break;
        dialog->resize(wide, dialog->height());
    }
    if (dialog->width() == opened) return;
    // Grown to both sides, as the dialog was centred, and kept on the screen with its frame.
    const int grown = dialog->width() - opened;
    const QRect target(frame.topLeft() - QPoint(grown / 2, 0), frame.size() + QSize(grown, 0));
    dialog->setGeometry(FrameInside(target, ScreenArea(dialog)) - margins);
}

namespace {

const char* const kCaptionLine = "captionOneLineWidths";  // its own widths while it read in one line

// The least width at which the caption reads in two lines, its words kept whole; 0 for one word.
int twoLineWidth(const QLabel* caption)
{
    const QString text = caption->text();
    const QFontMetrics metrics(caption->font());
    int least = 0;
    for (qsizetype space = text.indexOf(u' '); space > 0; space = text.indexOf(u' ', space + 1)) {
        const int wider = std::max(metrics.horizontalAdvance(text.left(space)), metrics.horizontalAdvance(text.mid(space + 1)));
        if (least == 0 || wider < least) least = wider;
    }
    return least;
}

// The width a caption asks of its column: its line, or its two lines'.
int captionWidth(const QLabel* caption)
{
    return caption->property(kCaptionLine).isValid() ? caption->minimumWidth() : caption->sizeHint().width();
}

// Gives the panel's captions two lines while the names beside them read cut.
class CaptionsGiveWay : public QObject {
public:
    CaptionsGiveWay(DbGrid* grid, QWidget* panel) : QObject(panel), grid_(grid), panel_(panel)
    {
        grid->viewport()->installEventFilter(this);
        panel->window()->installEventFilter(this);
        if (QAbstractItemModel* model = grid->model()) {
            connect(model, &QAbstractItemModel::modelReset, this, &CaptionsGiveWay::later);
            connect(model, &QAbstractItemModel::rowsInserted, this, &CaptionsGiveWay::later);
            connect(model, &QAbstractItemModel::dataChanged, this, &CaptionsGiveWay::later);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == panel_->window() && event->type() == QEvent::Hide) {
            for (QLabel* caption : panel_->findChildren<QLabel*>()) oneLine(caption);
            width_ = need_ = 0;
        } else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            later();
        }
        return false;
    }

private:
    // Once for all the changes of one turn of the events (a fill resizes every column).
    void later()
    {
        if (due_) return;
        due_ = true;
        QTimer::singleShot(0, this, [this] {
            due_ = false;
            fit();
        });
    }

    // How much wider the names ask than their column can be beside the others.
    int namesShort(int column) const
    {
        int others = 0;
        for (int c = 0; c < grid_->model()->columnCount(); ++c)
            if (c != column && !grid_->isColumnHidden(c)) others += grid_->columnWidth(c);
        return namesWidth(grid_, column) - (grid_->viewport()->width() - others);
    }

    void settle() const
    {
        for (QWidget* w = panel_; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (QLayout* l = w->layout()) {
                l->invalidate();
                l->activate();
            }
    }

    QLabel* widestCaption() const
    {
        QLabel* widest = nullptr;
        for (QLabel* caption : panel_->findChildren<QLabel*>())
            if (caption->isVisibleTo(panel_) && (!widest || captionWidth(caption) > captionWidth(widest))) widest = caption;
        return widest;
    }

    static bool twoLines(QLabel* caption)
    {
        const int width = twoLineWidth(caption);
        if (width == 0 || caption->property(kCaptionLine).isValid()) return false;
        caption->setProperty(kCaptionLine, QSize(caption->minimumWidth(), caption->maximumWidth()));
        caption->setWordWrap(true);
        caption->setFixedWidth(width + 2);  // the rounding of the text's run beside the words' sum
        return true;
    }

    static void oneLine(QLabel* caption)
    {
        const QVariant widths = caption->property(kCaptionLine);
        if (!widths.isValid()) return;
        caption->setProperty(kCaptionLine, QVariant());
        caption->setWordWrap(false);
        caption->setMinimumWidth(widths.toSize().width());
        caption->setMaximumWidth(widths.toSize().height());
    }

    void fit()
    {
        if (!grid_) return;
        const int column = namesColumnOf(grid_);
        QWidget* dialog = panel_->window();
        if (column < 0 || !dialog->isVisible() || grid_->isColumnHidden(column)) return;
        // Back to one line, the narrowest first, where the dialog has grown or the names shrunk
        // since: as far as the names stay whole.
        const int need = namesWidth(grid_, column);
        if (dialog->width() > width_ || need < need_) {
            QList<QLabel*> wrapped;
            for (QLabel* caption : panel_->findChildren<QLabel*>())
                if (caption->property(kCaptionLine).isValid()) wrapped << caption;
            std::sort(wrapped.begin(), wrapped.end(), [](const QLabel* a, const QLabel* b) { return captionWidth(a) < captionWidth(b); });
            for (QLabel* caption : wrapped) {
                oneLine(caption);
                settle();
                if (namesShort(column) > 0) {
                    twoLines(caption);
                    settle();
                    break;
                }
            }
        }
        // The widest caption in two lines, while the names are cut and it sets the panel's width.
        while (namesShort(column) > 0) {
            QLabel* widest = widestCaption();
            if (!widest || !twoLines(widest)) break;
            settle();
        }
        HoldWrappedLabelsWhole(dialog);
        width_ = dialog->width();
        need_ = need;
    }

    QPointer<DbGrid> grid_;  // a sibling of the panel, which may go first
    QWidget* panel_;  // the parent
    int width_ = 0, need_ = 0;  // the dialog's width and the names' at the last fitting
    bool due_ = false;
};

}  // namespace

void captionsGiveWayToNames(DbGrid* grid, QWidget* panel) { new CaptionsGiveWay(grid, panel); }

void setupNavigator(DbNavigator* nav, bool withMoves)
{
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last})
        nav->setButtonVisible(b, withMoves);
    nav->setButtonVisible(DbNavigator::Refresh, false);
}

void askBeforeDeletingCalculation(DbNavigator* nav)
{
    nav->setDeleteQuestion([](DbTable& t) {
        return QStringLiteral("Удалить расчет «%1»?").arg(VisibleText(t.asString(QStringLiteral("Name"))));
    });
}

QLabel* noteLabel(QWidget* parent, const QStringList& lines)
{
    auto* label = new QLabel(lines.join(u'\n'), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QGroupBox* noteBox(QWidget* parent, const QStringList& lines, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    l->addWidget(noteLabel(box, lines));
    return box;
}

DbGrid* grid(QWidget* parent, const QString& name, DbTable* table)
{
    auto* g = new DbGrid(parent);
    g->setObjectName(name);
    if (table) g->setTable(table);
    return g;
}

DbNavigator* navigator(QWidget* parent, const QString& name, DbTable* table, bool withMoves)
{
    auto* n = new DbNavigator(parent);
    n->setObjectName(name);
    setupNavigator(n, withMoves);
    if (table) n->setTable(table);
    return n;
}

bool chooseColour(QWidget* parent, QColor& colour)
{
    if (colourChooser) return colourChooser(colour);
    const QColor c = QColorDialog::getColor(colour, parent);
    if (!c.isValid()) return false;
    colour = c;
    return true;
}

void bindToData(QObject* instance)
{
    if (DataModule1) QObject::connect(DataModule1, &QObject::destroyed, instance, [instance] { delete instance; });
}

}  // namespace dlg
