/*
 * Builds the widget groups of a calculation form and the layouts that place them, and rearranges
 * the calculation order for a form too tall for its screen. The notes and conditions boxes both
 * get their scrolling panel from MakeReferencePanel, handing it a layout they go on filling after
 * the panel is made. LayOutCalcForm sets the columns side by side and passes them to
 * LayOutFormFrame, which installs the form's main layout. Widgets and layouts end up owned by
 * their Qt parents.
 */
#include "FormPanels.h"

#include "FocusRules.h"
#include "FormWidgets.h"
#include "ScreenFit.h"
#include "ShorterColumn.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScrollArea>

int AddInputGridRow(QGridLayout* grid, QLabel* label, QWidget* field, TSpinButton* s1, TSpinButton* s2,
                    TSpinButton* s3)
{
    // An empty QGridLayout already counts one row, so the first call on a fresh grid fills row 1
    // and later calls go on from there.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    // Buttons are packed from column 2 and a null one leaves no gap: with s1 null and s2 given, s2
    // stands in column 2.
    int col = 2;
    for (TSpinButton* s : {s1, s2, s3})
        if (s) grid->addWidget(s, row, col++);
    return row;
}

void AddHintBeside(QGridLayout* grid, QWidget* field, QLabel* hint, int column)
{
    hint->setBuddy(field);
    int row = 0, col = 0, rows = 0, cols = 0;
    // indexOf finds only an item placed directly in this grid; for a field it does not find, `row`
    // keeps its 0 and the hint goes to the top row.
    const int at = grid->indexOf(field);
    if (at >= 0) grid->getItemPosition(at, &row, &col, &rows, &cols);
    grid->addWidget(hint, row, column);
}

QScrollArea* MakeReferencePanel(QWidget* parent, QLayout* lines)
{
    auto* panel = new QScrollArea(parent);
    panel->setObjectName(QStringLiteral("ReferencePanel"));
    // Made without a parent because setWidget hands it to the scroll area. Its layout is set
    // before that, as QScrollArea requires; widgets added to `lines` later still become its
    // children.
    auto* content = new QWidget;
    content->setLayout(lines);
    lines->setContentsMargins(0, 0, 4, 0);  // a frame's width from the scroll bar it may show
    panel->setWidget(content);
    GiveWayWhenShort(panel, 3 * panel->fontMetrics().lineSpacing());
    MakeReadingArea(panel);  // once it gave way, the keyboard scrolls it as the mouse does
    return panel;
}

QGroupBox* MakeNotesBox(QWidget* parent, const QString& title, const QStringList& lines)
{
    auto* box = new QGroupBox(title, parent);
    auto* notes = new QVBoxLayout;
    QScrollArea* panel = MakeReferencePanel(box, notes);
    (new QVBoxLayout(box))->addWidget(panel);
    for (const QString& line : lines) {
        auto* l = new QLabel(line, panel->widget());
        l->setWordWrap(true);
        notes->addWidget(l);
    }
    return box;
}

QGroupBox* MakeConditionsBox(QWidget* parent, const QStringList& lines)
{
    auto* box = new QGroupBox(QStringLiteral(" Условия применения формулы "), parent);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* column = new QVBoxLayout(box);  // forms add their own lines below the conditions
    auto* conditions = new QGridLayout;
    conditions->setHorizontalSpacing(16);
    QScrollArea* panel = MakeReferencePanel(box, conditions);
    column->addWidget(panel);
    QWidget* content = panel->widget();
    QList<QLabel*> labels;
    for (int n = 0; n < lines.size(); ++n) labels << MakeLabel(content, QStringLiteral("lblCondition%1").arg(n + 1), lines[n]);
    // A long list in one column pushes the results below the fold: its short lines read down two columns,
    // the long ones span both below them.
    constexpr int kOneColumnAtMost = 12;
    if (labels.size() <= kOneColumnAtMost) {
        for (QLabel* l : labels) conditions->addWidget(l, conditions->rowCount(), 0);
        return box;
    }
    // Widths are measured in the box's font and a line is short up to 30 average characters, so
    // the split follows the font and not a fixed pixel width.
    const QFontMetrics metrics(box->font());
    const int shortAtMost = metrics.averageCharWidth() * 30;
    QList<QLabel*> shortLines, longLines;
    for (QLabel* l : labels) (metrics.horizontalAdvance(l->text()) <= shortAtMost ? shortLines : longLines) << l;
    const int perColumn = int(shortLines.size() + 1) / 2;
    for (int n = 0; n < shortLines.size(); ++n) conditions->addWidget(shortLines[n], n % perColumn, n / perColumn);
    for (QLabel* l : longLines) conditions->addWidget(l, conditions->rowCount(), 0, 1, 2);
    return box;
}

CalculationPanelParts MakeCalculationPanel(QWidget* parent, const QString& formulaName, const QString& formula,
                                      const QString& orderName)
{
    CalculationPanelParts p;
    p.frame = new QFrame(parent);
    p.frame->setObjectName(QStringLiteral("PanelRaschet"));
    p.frame->setFrameShape(QFrame::StyledPanel);
    p.formula = MakeLabel(p.frame, formulaName, formula);
    p.order = MakeLabel(p.frame, orderName, QStringLiteral("Порядок расчета:"));
    p.line = new QLineEdit(p.frame);
    p.line->setObjectName(QStringLiteral("EditRaschet"));
    p.line->setReadOnly(true);
    // Tab passes over the line, while a click still gives it the focus for selecting and copying
    // its text.
    p.line->setFocusPolicy(Qt::ClickFocus);
    auto* grid = new QGridLayout(p.frame);
    grid->addWidget(p.formula, 0, 0, 1, 2);
    grid->addWidget(p.order, 1, 0);
    grid->addWidget(p.line, 1, 1);
    return p;
}

void LetOrderTakeRoom(QPlainTextEdit* order) { GrowIntoRoom(order, 10); }

QWidget* MakeOrderPanel(QWidget* parent, const QString& captionName, QPlainTextEdit* order)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("PanelOrder"));
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(MakeLabel(panel, captionName, QStringLiteral("Порядок расчета:")));
    rows->addWidget(order, 1);
    LetOrderTakeRoom(order);
    return panel;
}

bool OrderRowFirst(QWidget* line)
{
    // The layout of the panel that holds the line's row, and the row's item in it.
    QWidget* panel = line->parentWidget();
    QLayout* rows = panel ? panel->layout() : nullptr;
    if (!rows) return false;
    // Looks one level deep: the item is the line itself or a nested layout that holds it directly.
    const auto holds = [line](QLayoutItem* item) {
        if (item->widget() == line) return true;
        QLayout* l = item->layout();
        return l && l->indexOf(line) >= 0;
    };
    if (auto* column = qobject_cast<QBoxLayout*>(rows); column && column->direction() == QBoxLayout::TopToBottom) {
        for (int i = 1; i < column->count(); ++i)
            if (holds(column->itemAt(i))) {
                // The stretch leaves the box layout with the item taken out, so it is read before
                // takeAt and set again on the inserted row.
                const int stretch = column->stretch(i);
                column->insertItem(0, column->takeAt(i));
                column->setStretch(0, stretch);
                return true;
            }
        return false;
    }
    auto* grid = qobject_cast<QGridLayout*>(rows);
    const int at = grid ? grid->indexOf(line) : -1;
    if (at < 0) return false;
    int lineRow = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(at, &lineRow, &c, &rs, &cs);
    if (lineRow == 0) return false;
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    QList<Placed> placed;
    // QGridLayout has no call to move an item to another row, so the grid is emptied and refilled.
    // The position is read before the item leaves, and takeAt shifts the rest down to index 0.
    // With the line in row 2, rows 0, 1, 2, 3 become 1, 2, 0, 3.
    while (grid->count() > 0) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
        p.item = grid->takeAt(0);
        // The line's row on top, the rows above it one lower.
        p.row = p.row == lineRow ? 0 : p.row < lineRow ? p.row + 1 : p.row;
        placed << p;
    }
    for (const Placed& p : placed) grid->addItem(p.item, p.row, p.column, p.rows, p.columns);
    return true;
}

std::function<bool()> OrderUnderShorterColumn(QWidget* panel, QVBoxLayout* left, QVBoxLayout* right)
{
    // The flag lives in the closure, so the panel moves at the first call and later calls return
    // false. The three pointers are captured bare and must outlive the returned function.
    return [panel, left, right, taken = false]() mutable {
        if (taken) return false;
        taken = true;
        // At the least it asks: the column gives it the room the other leaves.
        for (QAbstractScrollArea* box : panel->findChildren<QAbstractScrollArea*>()) GiveBackGrownRoom(box);
        KeepUnderShorterColumnTakingRoom(panel, left, right);
        return true;
    };
}

QVBoxLayout* MakeResultColumn(QWidget* inputs, QLabel* label, QLineEdit* result, QPushButton* score,
                              QPushButton* potentials, QGroupBox* conditions)
{
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(label);
    resultRow->addWidget(result);
    resultRow->addWidget(score);
    resultRow->addWidget(potentials);
    resultRow->addStretch();
    auto* centre = new QVBoxLayout;
    centre->addWidget(inputs);
    centre->addLayout(resultRow);
    centre->addWidget(conditions);
    centre->addStretch();
    return centre;
}

void LayOutCalcForm(QWidget* form, QWidget* bar, QLayout* left, QLayout* centre, QWidget* picture, QWidget* panel,
                    QWidget* installation)
{
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(centre, 3);
    middle->addWidget(picture, 2);
    LayOutFormFrame(form, bar, middle, {panel, installation});
}

void LayOutFormFrame(QWidget* form, QWidget* bar, QLayout* middle, std::initializer_list<QWidget*> below)
{
    // Given the form as parent, this becomes its layout; a widget takes only one, so a form is
    // framed once.
    auto* main = new QVBoxLayout(form);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(bar);
    main->addLayout(middle, 1);
    for (QWidget* w : below) main->addWidget(w);
}
