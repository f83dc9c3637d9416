/*
 * Lets the user move names between a sorted list and a four-column grid (name, begin, end, step),
 * put the rows in order, and hands the result out as FitRange values. The grid keeps at least one
 * row, and an unnamed first row stands for an empty choice; adding, deleting, the key filter and
 * the buttons all rely on this. Derived dialogs supply the names, defaults, number types and hints
 * through virtual calls. A show event starts the choice afresh, so the ranges and the target are
 * read after the dialog closes and before it is shown again.
 */
#include "ParamGrid.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamGridKeys.h"
#include "SpinStep.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kHelpContext = 34;

QLabel* label(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent, const QString& hint = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

}  // namespace

TParamGridDialog::TParamGridDialog(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Параметры подбора."));

    EditR = new QLineEdit(QStringLiteral("4"), this);
    EditR->setObjectName(QStringLiteral("EditR"));
    InstallFloatKeyFilter(EditR);
    TSpinButton* btnR1 = MakeSpin(this, QStringLiteral("btnR1"), EditR, 1);
    TSpinButton* btnR01 = MakeSpin(this, QStringLiteral("btnR01"), EditR, 0.1);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(
        QStringLiteral("Вызов диалога \"Предельно допустимые сопротивления заземляющих устройств\""));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSortingEnabled(true);

    // The single row is there from the start and stays blank until the first parameter is added.
    StringGrid1 = new QTableWidget(1, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Параметр"), QStringLiteral("Начало"), QStringLiteral("Конец"), QStringLiteral("Шаг")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The headers and the values whole: "Начало" is wider than its five digits.
    const int widths[] = {315, 45, 40, 36};
    const QFontMetrics header(StringGrid1->horizontalHeader()->font());
    for (int c = 0; c < 4; ++c)
        StringGrid1->setColumnWidth(
            c, std::max(widths[c], header.horizontalAdvance(StringGrid1->horizontalHeaderItem(c)->text()) + 20));
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->installEventFilter(this);
    // The delegate gets a callback rather than a fixed type per row: rows move and are deleted,
    // and rowInteger is answered by the derived dialog, which is not yet built at this point.
    StringGrid1->setItemDelegate(new ParamGridDelegate([this](int row) { return rowInteger(row); }, StringGrid1));

    btnAdd = button(QStringLiteral(">"), QStringLiteral("btnAdd"), this,
                    QStringLiteral("Добавить параметр в таблицу \"Выбранные параметры\""));
    btnDelete = button(QStringLiteral("<"), QStringLiteral("btnDelete"), this,
                       QStringLiteral("Удалить параметр из таблицы \"Выбранные параметры\""));
    btnUp = button(QStringLiteral("↑"), QStringLiteral("btnUp"), this, QStringLiteral("Переместить параметр на строку вверх"));
    btnDown = button(QStringLiteral("↓"), QStringLiteral("btnDown"), this,
                     QStringLiteral("Переместить параметр на строку вниз"));
    lblAllowChar = label({}, this, QStringLiteral("lblAllowChar"));
    lblDiapazon = label({}, this, QStringLiteral("lblDiapazon"));
    lblRecom = label({}, this, QStringLiteral("lblRecom"));
    btnOK = button(QStringLiteral("OK"), QStringLiteral("btnOK"), this);
    btnOK->setDefault(true);  // Return fits, not ">" (the first button)
    btnCancel = button(QStringLiteral("Отмена"), QStringLiteral("btnCancel"), this);
    btnHelp = button(QStringLiteral("Справка..."), QStringLiteral("btnHelp"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("Требуемое значение сопротивления заземляющего устройства:"), this));
    top->addWidget(EditR);
    top->addWidget(btnR1);
    top->addWidget(btnR01);
    top->addWidget(SpeedButton2);
    auto* moves = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnDelete, btnUp, btnDown}) moves->addWidget(b);
    moves->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(label(QStringLiteral("Исходные параметры."), this));
    left->addWidget(ListBox1);
    auto* right = new QVBoxLayout;
    right->addWidget(label(QStringLiteral("Выбранные параметры."), this));
    right->addWidget(StringGrid1);
    lists_ = new QHBoxLayout;
    lists_->addLayout(left, 1);
    lists_->addLayout(moves);
    lists_->addLayout(right, 3);

    auto* note = new QGroupBox(QStringLiteral("Примечание."), this);
    auto* noteLayout = new QVBoxLayout(note);
    for (const char* t : {"Начало - начальное значение параметра.", "Конец - конечное значение параметра.",
                          "Шаг - шаг изменения значения параметра."})
        noteLayout->addWidget(label(QString::fromUtf8(t), note));
    auto* info = new QGroupBox(QStringLiteral("Внимание!"), this);
    auto* infoLayout = new QGridLayout(info);
    infoLayout->addWidget(label(QStringLiteral("Допустимые символы:"), info), 0, 0);
    infoLayout->addWidget(lblAllowChar, 0, 1);
    infoLayout->addWidget(label(QStringLiteral("Допустимые значения:"), info), 1, 0);
    infoLayout->addWidget(lblDiapazon, 1, 1);
    infoLayout->addWidget(label(QStringLiteral("Рекомендация:"), info), 2, 0);
    infoLayout->addWidget(lblRecom, 2, 1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(note);
    panels->addWidget(info, 1);

    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttonRow_->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists_, 1);
    layout->addLayout(panels);
    layout->addLayout(buttonRow_);

    connect(btnAdd, &QPushButton::clicked, this, &TParamGridDialog::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &TParamGridDialog::btnDeleteClick);
    connect(btnUp, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, &TParamGridDialog::reject);
    help::bind(this, kHelpContext, btnHelp);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        // Without a dialog to call the button does nothing, and when the dialog returns no value
        // the entered resistance stays as it is.
        if (!allowedResistanceDialog) return;
        if (const auto rdop = allowedResistanceDialog(this)) EditR->setText(*rdop);
    });
    // The signals are connected once all the widgets exist, since UpdateButtons reads both lists
    // and touches every button it controls.
    connect(EditR, &QLineEdit::textChanged, this, &TParamGridDialog::UpdateButtons);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TParamGridDialog::UpdateButtons);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        refreshInfo();
        UpdateButtons();
    });
    // A click on the cell that is already current does not emit currentCellChanged, so the hints
    // are refreshed from the click as well.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { refreshInfo(); });
}

QString TParamGridDialog::cell(int row, int column) const
{
    // Cells have no item until something is written to them, and clearContents deletes the items
    // again; such a cell reads as empty text.
    const QTableWidgetItem* item = StringGrid1->item(row, column);
    return item ? item->text() : QString();
}

void TParamGridDialog::setCell(int row, int column, const QString& text)
{
    QTableWidgetItem* item = StringGrid1->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The table takes ownership of the new item.
        StringGrid1->setItem(row, column, item);
    }
    item->setText(text);
}

void TParamGridDialog::selectCell(int row, int column)
{
    StringGrid1->setCurrentCell(row, column);
    StringGrid1->setFocus();
}

void TParamGridDialog::showEvent(QShowEvent* event)
{
    // The rows of an earlier opening are dropped before the dialog appears, while the text of
    // EditR is kept.
    resetChoice();
    QDialog::showEvent(event);
}

void TParamGridDialog::fillList(const QStringList& names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
    // Both lists show the longest name whole.
    int longest = 0;
    for (const QString& n : names) longest = std::max(longest, ListBox1->fontMetrics().horizontalAdvance(n));
    // Room besides the text: the frame on both sides, a vertical scroll bar and a small margin.
    const int slack = 2 * ListBox1->frameWidth() + ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    ListBox1->setMinimumWidth(longest + slack);
    // The name column only grows: after a longest name of 400 pixels it is 412 wide and stays so
    // when a later list has shorter names.
    StringGrid1->setColumnWidth(0, std::max(StringGrid1->columnWidth(0), longest + 12));
    int grid = 2 * StringGrid1->frameWidth() + StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The last column stretches over the room the grid has: its own need counts, not its width,
    // or the dialog grows at every opening.
    const QHeaderView* header = StringGrid1->horizontalHeader();
    const int last = StringGrid1->columnCount() - 1;
    for (int c = 0; c < last; ++c) grid += StringGrid1->columnWidth(c);
    if (last >= 0) grid += header->stretchLastSection() ? header->sectionSizeHint(last) : StringGrid1->columnWidth(last);
    StringGrid1->setMinimumWidth(grid);
    // Row -1 leaves an empty list without a current item, which is what disables btnAdd.
    ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
}

void TParamGridDialog::clearInfo()
{
    lblAllowChar->clear();
    lblDiapazon->clear();
    lblRecom->clear();
}

void TParamGridDialog::resetChoice()
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    StringGrid1->setCurrentCell(0, 0);
    fillList(offeredNames());
    // If cell 0, 0 was current before, no change signal arrives, so the hints and buttons are
    // updated explicitly. UpdateButtons comes last because it reads the refilled list and the
    // emptied grid.
    clearInfo();
    UpdateButtons();
}

void TParamGridDialog::UpdateButtons()
{
    const int row = StringGrid1->currentRow();
    const int last = StringGrid1->rowCount() - 1;
    btnAdd->setEnabled(ListBox1->currentItem() != nullptr);
    // Parameters fill row 0 first and are then appended, so a named first row is enough to know
    // that something can be deleted.
    btnDelete->setEnabled(rowNamed(0));
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row < last);
    // This asks only for a chosen parameter and some text in EditR; whether the text is a number
    // is checked when the dialog is accepted.
    btnOK->setEnabled(rowNamed(0) && !EditR->text().isEmpty());
}

void TParamGridDialog::btnAddClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    // Copied out because the list item is deleted further down, while the name is still needed for
    // the grid.
    const QString name = item->text();
    int row = 0;
    // The first parameter takes the blank row; later ones are appended. With one named row
    // rowCount is 1, so the second parameter goes to row 1.
    if (rowNamed(0)) {
        row = StringGrid1->rowCount();
        StringGrid1->insertRow(row);
    }
    const QStringList defaults = defaultsOf(name);
    setCell(row, 0, name);
    // value() yields an empty string past the end of the list, so a parameter without defaults
    // gets blank cells.
    for (int c = 1; c <= 3; ++c) setCell(row, c, defaults.value(c - 1));
    const int index = ListBox1->currentRow();
    // takeItem hands the item over to the caller, hence the delete. With the name gone from the
    // list, the same parameter cannot be added twice.
    delete ListBox1->takeItem(index);
    // The selection stays at the same position, so repeated clicks add one name after another.
    // Taking index 3 of four items selects 2, the new last one; taking the only item gives -1, no
    // selection.
    ListBox1->setCurrentRow(std::min(index, ListBox1->count() - 1));
    StringGrid1->setCurrentCell(row, 0);
    // For the first parameter cell 0, 0 may already be current, and then setCurrentCell emits
    // nothing; the direct calls cover that case.
    refreshInfo();
    UpdateButtons();
}

void TParamGridDialog::btnDeleteClick()
{
    if (!rowNamed(0)) return;
    // With no current cell the row is -1, and the first row is deleted instead.
    const int row = std::max(0, StringGrid1->currentRow());
    const QString name = cell(row, 0);
    if (!name.isEmpty()) {
        ListBox1->addItem(name);
        // The list sorts itself, so the returned name may land anywhere and is found again by its
        // text.
        ListBox1->setCurrentItem(ListBox1->findItems(name, Qt::MatchExactly).value(0));
    }
    // The last remaining row is blanked, not removed, which keeps the one row that btnAddClick
    // writes the next first parameter into.
    if (StringGrid1->rowCount() >= 2) {
        StringGrid1->removeRow(row);
    } else {
        for (int c = 0; c < 4; ++c) setCell(row, c, {});
    }
    // The cursor goes to the row that moved up, or to the new last one: deleting row 2 of three
    // leaves two rows and selects row 1.
    StringGrid1->setCurrentCell(std::min(row, StringGrid1->rowCount() - 1), 0);
    refreshInfo();
    UpdateButtons();
}

// Swaps the texts of the current row with its neighbour, delta -1 being up and 1 down. The row
// order matters beyond the display, because ranges() keeps it and the first row is the outermost
// loop of the search.
void TParamGridDialog::moveRow(int delta)
{
    const int row = StringGrid1->currentRow();
    const int other = row + delta;
    if (row < 0 || other < 0 || other >= StringGrid1->rowCount()) return;
    for (int c = 0; c < 4; ++c) {
        const QString a = cell(row, c);
        setCell(row, c, cell(other, c));
        setCell(other, c, a);
    }
    // The selection follows the moved parameter and keeps its column, so further clicks go on
    // moving the same one.
    StringGrid1->setCurrentCell(other, StringGrid1->currentColumn());
    UpdateButtons();
}

bool TParamGridDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as the arrows, and Ctrl combinations go on to the table
        // untouched.
        if (key->text().isEmpty() || key->modifiers() & Qt::ControlModifier) return false;  // navigation
        if (!rowNamed(0)) {
            msg::error(QStringLiteral("Добавьте параметр."));
            return true;
        }
        // Names are not typed over: the derived dialog finds defaults, type and limits by the
        // exact name, and btnDeleteClick returns that text to the list. Returning true swallows
        // the key before the table can open an editor.
        if (StringGrid1->currentColumn() == 0) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

long long TParamGridDialog::CountCombinations() const { return fit::countCombinations(ranges()); }

// One range per named row, in grid order. Text that does not parse becomes 0 here without a
// message, so callers who need real numbers have checkNumbers run first, as TParam1Fm::accept
// does.
std::vector<FitRange> TParamGridDialog::ranges() const
{
    std::vector<FitRange> out;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        if (!rowNamed(row)) continue;
        out.push_back({cell(row, 0), num::parseOr(cell(row, 1), 0), num::parseOr(cell(row, 2), 0),
                       num::parseOr(cell(row, 3), 0)});
    }
    return out;
}

double TParamGridDialog::target() const { return num::parseOr(EditR->text(), 0); }

// Finds the first bad entry, puts the cursor on it and reports it. The required resistance comes
// first, then the grid.
bool TParamGridDialog::checkNumbers()
{
    const auto numberError = [](const QString& text) {
        return QStringLiteral("Ошибка. \"%1\" - недопустимое числовое значение.").arg(text);
    };
    double value = 0;
    if (!num::tryParse(EditR->text(), value)) {
        EditR->setFocus();
        msg::error(numberError(EditR->text()));
        return false;
    }
    const int rows = StringGrid1->rowCount();
    // The grid is read column by column, all begins before all ends and steps: with bad cells at
    // row 0, column 3 and row 1, column 1, the second one is reported.
    for (int c = 1; c <= 3; ++c) {
        for (int row = 0; row < rows; ++row) {
            const QString text = cell(row, c);
            if (!num::tryParse(text, value)) {
                selectCell(row, c);
                msg::error(numberError(text));
                return false;
            }
            // Zero is refused along with negative values, for begin, end and step alike.
            if (value <= 0) {
                selectCell(row, c);
                msg::error(QStringLiteral("Ошибка. Допускаются значения больше 0."));
                return false;
            }
        }
    }
    return true;
}

bool TParamGridDialog::checkSteps()
{
    // A step that the rounding swallows would never end the loop.
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        if (!rowNamed(row)) continue;
        const FitRange range{cell(row, 0), num::parseOr(cell(row, 1), 0), num::parseOr(cell(row, 2), 0),
                             num::parseOr(cell(row, 3), 0)};
        // Each row is checked as a list of its own, so that a problem can be tied to its row and
        // the cursor placed on that row's step. RunParameterFitting checks the whole set once more
        // after the dialog closes.
        const QString problem = fit::checkRanges({range});
        if (problem.isEmpty()) continue;
        selectCell(row, 3);
        msg::error(problem);
        return false;
    }
    return true;
}
