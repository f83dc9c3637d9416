/*
 * Adds up the total area, the total length of horizontal elements and the mean spacing of vertical
 * electrodes from three small grids. The constructor builds the three panels in one loop over a
 * description table and stores the widgets in the members through pointers. In each panel the
 * count edit sets the number of rows, and the calculation button validates the grid and fills the
 * result edit. A change of any result refreshes the OK button. The panels don't depend on each
 * other, and the single instance keeps its entries from one run to the next.
 */
#include "SLAUnit.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "TableColumns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace slaunit {

// The cell editors take real numbers in column 1, whole numbers in column 2 of the length and
// spacing grids (real ones in the area grid); column 3 holds the computed products only.
class SlaCellDelegate : public QStyledItemDelegate {
public:
    // countColumn is true for the grids whose second column holds a number of pieces, and false
    // for the area grid, where it holds a width.
    SlaCellDelegate(QObject* parent, bool countColumn) : QStyledItemDelegate(parent), countColumn_(countColumn) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Indices start at 0, so this is the third column. Without an editor the user can't change
        // the products, while slaSetCell can still write them.
        if (index.column() == 2) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (index.column() == 1 && countColumn_) InstallIntegerKeyFilter(editor);
        else InstallFloatKeyFilter(editor);
        return editor;
    }

private:
    bool countColumn_;
};

QTableWidget* slaGrid(QWidget* parent, const QString& name, int columns)
{
    // Starts with one row to agree with the "1" in the count edit, which is set before its signal
    // is connected and so doesn't size the grid.
    auto* g = new QTableWidget(1, columns, parent);
    g->setObjectName(name);
    g->verticalHeader()->hide();
    g->setMinimumHeight(120);
    // "Количество, шт." is wider than a column's default width.
    HoldColumnTitlesWhole(g);
    HoldColumnsInView(g);
    return g;
}

// A cell that was never filled has no item. It reads as an empty string, just like a cell holding
// only spaces, so callers need no null check.
QString slaCell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text().trimmed() : QString();
}

void slaSetCell(QTableWidget* g, int row, int col, const QString& text)
{
    // Creates the item on the first write; setItem hands it over to the table, which deletes it.
    if (!g->item(row, col)) g->setItem(row, col, new QTableWidgetItem);
    g->item(row, col)->setText(text);
}

}  // namespace slaunit

TSLAForm* TSLAForm::instance()
{
    // Created on the first call and never deleted, so that call must come after the QApplication
    // exists.
    static TSLAForm* form = new TSLAForm;
    return form;
}

TSLAForm::TSLAForm(QWidget* parent) : QDialog(parent)
{
    using namespace slaunit;
    setObjectName(QStringLiteral("SLAForm"));
    setWindowTitle(QStringLiteral("Параметры сложного комбинированного заземлителя."));
    // Describes one panel. The widget fields are addresses of the form's members, because the
    // widgets themselves are created only in the loop below.
    struct Panel {
        QString caption, countName, countLabel, countWhat, gridName, gridLabel, resultName, resultLabel, score, scoreHint, clear,
            spin;
        int columns;
        QLineEdit** count;
        QTableWidget** grid;
        QLineEdit** result;
        QPushButton **scoreButton, **clearButton;
    };
    // The initializers follow the order of the fields in Panel. The spacing grid has 2 columns,
    // since it shows no product; the other two have 3.
    const Panel panels[] = {
        {" Площадь заземлителя ", "EditKolS", "Количество отдельных участков:",
         "количества отдельных участков заземлителя", "GridS", "Параметры отдельных участков:",
         "EditS", "Общая площадь, м2:", "btnScoreS", "Расчет площади заземлителя", "btnClearS", "btnH1", 3, &EditKolS,
         &GridS, &EditS, &btnScoreS, &btnClearS},
        {" Горизонтальные элементы заземлителя ", "EditKolL", "Количество горизонтальных элементов различной длины:",
         "количества горизонтальных элементов различной длины заземлителя", "GridL",
         "Параметры горизонтальных элементов:", "EditL", "Общая длина, м:", "btnScoreL",
         "Расчет общей длины горизонтальных элементов заземлителя", "btnClearL", "SpinButton1", 3, &EditKolL, &GridL, &EditL,
         &btnScoreL, &btnClearL},
        {" Вертикальные электроды заземлителя ", "EditKolA",
         "Количество различных расстояний между вертикальными электродами:",
         "количества различных расстояний между вертикальными электродами заземлителя", "GridA",
         "Расстояния между вертикальными электродами:", "EditA", "Среднее расстояние, м:", "btnScoreA",
         "Расчет среднего расстояния между вертикальными электродами заземлителя", "btnClearA", "SpinButton2", 2, &EditKolA,
         &GridA, &EditA, &btnScoreA, &btnClearA},
    };
    auto* row = new QHBoxLayout;
    for (const Panel& p : panels) {
        auto* box = new QGroupBox(p.caption, this);
        auto* l = new QVBoxLayout(box);
        l->addWidget(MakeLabel(box, p.countName + QStringLiteral("Label"), p.countLabel));
        *p.count = MakeInputEdit(box, p.countName, QStringLiteral("1"));
        TSpinButton* spin = MakeRangeSpin(box, p.spin, *p.count, 1, 1, 100);
        spin->setToolTip(QStringLiteral("Изменение значения параметра на 1"));
        auto* countRow = new QHBoxLayout;
        countRow->addWidget(*p.count);
        countRow->addWidget(spin);
        countRow->addStretch();
        l->addLayout(countRow);
        l->addWidget(MakeLabel(box, p.gridName + QStringLiteral("Label"), p.gridLabel));
        *p.grid = slaGrid(box, p.gridName, p.columns);
        (*p.grid)->setItemDelegate(new SlaCellDelegate(*p.grid, p.gridName != u"GridS"));
        l->addWidget(*p.grid, 1);
        l->addWidget(MakeLabel(box, p.resultName + QStringLiteral("Label"), p.resultLabel));
        *p.result = MakeResultEdit(box, p.resultName, QString());
        *p.scoreButton = new QPushButton(QStringLiteral("Расчет"), box);
        (*p.scoreButton)->setObjectName(p.score);
        (*p.scoreButton)->setToolTip(p.scoreHint);
        *p.clearButton = new QPushButton(QStringLiteral("Очистить"), box);
        (*p.clearButton)->setObjectName(p.clear);
        (*p.clearButton)->setToolTip(QStringLiteral("Очистка таблицы"));
        auto* resultRow = new QHBoxLayout;
        resultRow->addWidget(*p.result);
        resultRow->addWidget(*p.scoreButton);
        resultRow->addWidget(*p.clearButton);
        l->addLayout(resultRow);
        row->addWidget(box);
        // The lambdas outlive the table of panels, so they capture copies of these pointers and
        // not p.
        QTableWidget* grid = *p.grid;
        QLineEdit* count = *p.count;
        // Follows the typing silently. Text that isn't a positive whole number leaves the rows
        // alone: replacing 3 by 2 through an empty field keeps three rows until the 2 is typed. A
        // smaller count drops the last rows with their contents.
        connect(count, &QLineEdit::textChanged, this, [grid, count] {
            if (CheckPositiveInteger(count, QString(), false)) grid->setRowCount(count->text().trimmed().toInt());
        });
        InstallIntegerKeyFilter(count);
        const QString what = p.countWhat;
        // The message comes only on leaving the field, and the focus then returns to it, so a
        // half-typed count doesn't interrupt the user.
        BindExitHandler(count, [count, what] {
            if (!CheckPositiveInteger(count, what, true)) count->setFocus();
        });
        // UpdateOkButton uses btnOK, which is created after the loop, so no result text may be set
        // before then.
        connect(*p.result, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });
        connect(*p.clearButton, &QPushButton::clicked, this, [this, grid] { Clear(grid); });
    }
    connect(btnScoreS, &QPushButton::clicked, this, [this] { btnScoreSClick(); });
    connect(btnScoreL, &QPushButton::clicked, this, [this] { btnScoreLClick(); });
    connect(btnScoreA, &QPushButton::clicked, this, [this] { btnScoreAClick(); });

    auto* note = new QGroupBox(QStringLiteral(" Примечание "), this);
    auto* nl = new QVBoxLayout(note);
    for (const char* text :
         {"Панель \"Площадь заземлителя\" используется для расчета площади заземлителя, состоящего из нескольких участков "
          "различных размеров.",
          "Панель \"Горизонтальные элементы заземлителя\" используется для расчета общей длины горизонтальных элементов "
          "заземлителя.",
          "Панель \"Вертикальные электроды заземлителя\" используется для расчета среднего расстояния между вертикальными "
          "электродами заземлителя."}) {
        QLabel* label = MakeLabel(note, QString(), QString::fromUtf8(text));
        label->setWordWrap(true);
        nl->addWidget(label);
    }
    row->addWidget(note);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 308, btnHelp);  // F1 too; Return does OK, never opens help
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(btnHelp);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row, 1);
    main->addLayout(buttons);
    // Needs the grids and btnOK, so it stands at the end.
    FormActivate();
}

// If runDialog is set, it takes the place of the modal loop and its answer is returned as the
// user's.
bool TSLAForm::run()
{
    FormActivate();
    if (runDialog) return runDialog(this);
    return exec() == QDialog::Accepted;
}

// Renews the titles and the state of OK only; cells and results from an earlier run stay.
void TSLAForm::FormActivate()
{
    GridS->setHorizontalHeaderLabels({QStringLiteral("Длина, м"), QStringLiteral("Ширина, м"), QStringLiteral("Площадь, м2")});
    GridL->setHorizontalHeaderLabels(
        {QStringLiteral("Длина, м"), QStringLiteral("Количество, шт."), QStringLiteral("Всего, м")});
    GridA->setHorizontalHeaderLabels({QStringLiteral("Расстояние, м"), QStringLiteral("Количество, шт.")});
    UpdateOkButton();
}

void TSLAForm::UpdateOkButton()
{
    // One filled result is enough. The test looks at the text alone, so OK doesn't depend on the
    // grids being recalculated after an edit.
    btnOK->setEnabled(!EditS->text().isEmpty() || !EditL->text().isEmpty() || !EditA->text().isEmpty());
}

// Goes over the first two columns three times: for empty cells, for text that isn't a number, and
// for values not above 0. If the first row holds "abc" and the second is empty, the empty cell is
// reported first. The computed third column isn't tested.
bool TSLAForm::ValidateGrid(QTableWidget* grid)
{
    using slaunit::slaCell;
    // The cell is made current before the message, so the user sees which one is meant; the focus
    // returns to the grid once the message is closed.
    const auto fail = [grid](int row, int col, const QString& text) {
        grid->setCurrentCell(row, col);
        msg::error(text);
        grid->setFocus();
        return false;
    };
    // Every cell is tested for emptiness before any is converted.
    for (int pass = 0; pass < 3; ++pass)
        for (int col = 0; col < 2; ++col)
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QString text = slaCell(grid, row, col);
                double v = 0;
                if (pass == 0 && text.isEmpty())
                    return fail(row, col, QStringLiteral("Заполнение ячеек 1-го и 2-го столбцов обязательно."));
                if (pass == 1 && !num::tryParse(text, v))
                    return fail(row, col, QStringLiteral("Ошибочное значение для числового параметра."));
                if (pass == 2 && num::parseOr(text, 0) <= 0)
                    return fail(row, col, QStringLiteral("В ячейке должно быть значение больше 0."));
            }
    return true;
}

// Expects a grid that ValidateGrid has passed, since unreadable cells would count as 0 here.
QString TSLAForm::productSum(QTableWidget* grid)
{
    using namespace slaunit;
    double sum = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Each product is rounded to its displayed form, and that text is what gets summed, so the
        // total agrees with the column. Three rows of 0.333 × 1 show 0.33 each and add up to 0.99,
        // whereas the unrounded sum would round to 1.
        const QString shown =
            num::format(QStringLiteral("0.##"), num::parseOr(slaCell(grid, row, 0), 0) * num::parseOr(slaCell(grid, row, 1), 0));
        slaSetCell(grid, row, 2, shown);
        sum += num::parseOr(shown, 0);
    }
    return num::general(sum);
}

void TSLAForm::btnScoreSClick()
{
    // Taken before validation, which may move the current cell. It is restored only on success, so
    // after a refusal the faulty cell stays current.
    const int row = GridS->currentRow(), col = GridS->currentColumn();
    if (!ValidateGrid(GridS)) return;
    const QString sum = productSum(GridS);
    GridS->setCurrentCell(row, col);
    EditS->setText(sum);
}

// Works like btnScoreSClick, with a number of pieces as the second factor: 5 m × 4 and 10 m × 2
// give 20 + 20 = 40 m.
void TSLAForm::btnScoreLClick()
{
    const int row = GridL->currentRow(), col = GridL->currentColumn();
    if (!ValidateGrid(GridL)) return;
    const QString sum = productSum(GridL);
    GridL->setCurrentCell(row, col);
    EditL->setText(sum);
}

// The mean is weighted by the number of spacings: 5 m three times and 10 m once give (15 + 10) / 4
// = 6.25 m. The grid has no product column, so nothing is written back to it.
void TSLAForm::btnScoreAClick()
{
    using slaunit::slaCell;
    if (!ValidateGrid(GridA)) return;
    double total = 0, count = 0;
    for (int row = 0; row < GridA->rowCount(); ++row) {
        // Validation accepts fractions, so the count is cut to a whole number here: 2.7 counts as
        // 2, both in the product and in the divisor.
        const double n = std::trunc(num::parseOr(slaCell(GridA, row, 1), 0));
        total += num::round(num::parseOr(slaCell(GridA, row, 0), 0) * n, 2);
        count += n;
    }
    EditA->setText(num::format(QStringLiteral("0.##"), total / count));
}

// Resets one panel and leaves the other two as they are. The column titles survive, because
// clearContents removes only the cells.
void TSLAForm::Clear(QTableWidget* grid)
{
    grid->clearContents();
    grid->setRowCount(1);
    // The grid identifies its panel, and any grid other than GridS and GridL is taken for the
    // spacing one. A further panel would need its own case in both lines.
    QLineEdit* count = grid == GridS ? EditKolS : grid == GridL ? EditKolL : EditKolA;
    QLineEdit* result = grid == GridS ? EditS : grid == GridL ? EditL : EditA;
    count->setText(QStringLiteral("1"));
    // Emptying the result also triggers UpdateOkButton, which disables OK if the other two results
    // are empty.
    result->clear();
}
