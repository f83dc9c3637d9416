/*
 * Builds the widget rows, order panel and page layout that the structure forms are put together
 * from. The small makers create one named widget; the row functions place such widgets in a grid
 * as label, field and spin buttons, and makePekvRow combines both. Widgets reach the form through
 * pointers or references it passes in, while Qt parents own them. lineUpRows needs finished
 * blocks, because it measures the items already in their grids.
 */
#include "StructureParts.h"

#include "FieldChecks.h"
#include "FormPanels.h"
#include "SpinStep.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace structures {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    // The palette is changed on a copy, so it takes effect only through setPalette below.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    e->setPalette(pal);
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

QLineEdit* makeOutput(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // Tab passes the field by, but a click still focuses it, so the result can be selected and
    // copied.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    return e;
}

int addRow(QGridLayout* grid, QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins)
{
    // An empty QGridLayout already reports one row, so the first row added gets index 1 and row 0
    // stays empty. Callers that add to the row must use the returned index instead of counting.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    int col = 2;
    for (TSpinButton* s : spins) grid->addWidget(s, row, col++);
    return row;
}

int addSpinRow(QGridLayout* grid, QLabel* label, QLineEdit* field, std::initializer_list<SpinOf> spins)
{
    // addRow gets no spin buttons because they do not exist yet: each is made in the loop from the
    // field it steps, stored through the form's own pointer and placed from column 2 on.
    const int row = addRow(grid, label, field);
    int col = 2;
    for (const SpinOf& s : spins) {
        *s.button = MakeSpin(field->parentWidget(), QString::fromLatin1(s.name), field, s.step);
        grid->addWidget(*s.button, row, col++);
    }
    return row;
}

void disablePictureButtons(TButtonFrame* bar)
{
    // Unchecked before it is disabled, as the user could not click it off afterwards.
    bar->btnPicture->setChecked(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{bar->btnPicture, bar->btnMaterial, bar->btnLinkParam, bar->btnKorGrunt,
                                         bar->btnViewSchema, bar->cmbScale, bar->btnSpecifikation})
        w->setEnabled(false);
}

QPushButton* makePekvButton(QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QStringLiteral("btnPekv"));
    b->setToolTip(QStringLiteral("Вызов диалога расчета эквивалентного удельного сопротивления грунта"));
    b->setMaximumWidth(30);
    return b;
}

QWidget* makePekvRow(QWidget* parent, const QString& labelName, const PekvRow& into)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The members of `into` are references, so these assignments fill the form's own pointers.
    into.label = makeLabel(box, labelName, QStringLiteral("pэ - эквивалентное удельное сопротивление грунта, Ом м:"));
    into.edit = makeInput(box, QStringLiteral("EditPekv"), QStringLiteral("100"));
    const int row = addSpinRow(grid, into.label, into.edit,
                               {{&into.p100, "btnP100", 100}, {&into.p10, "btnP10", 10}, {&into.p1, "btnP1", 1}});
    into.button = makePekvButton(box);
    // Label 0, field 1 and three spin buttons 2 to 4 leave column 5 for this button; another spin
    // button would have to move it.
    grid->addWidget(into.button, row, 5);
    return box;
}

void lineUpRows(std::initializer_list<QWidget*> blocks)
{
    // Stays zero when no block is a group box with a layout; otherwise the first such box sets the
    // inset, its frame and title margins plus those of its layout.
    QMargins inset;
    for (QWidget* b : blocks)
        if (auto* box = qobject_cast<QGroupBox*>(b); box && box->layout()) {
            inset = box->contentsMargins() + box->layout()->contentsMargins();
            break;
        }
    QList<QGridLayout*> grids;
    QList<int> widths;
    for (QWidget* b : blocks) {
        auto* grid = qobject_cast<QGridLayout*>(b->layout());
        // A block with no layout, or with one that is not a grid, takes no part in the alignment.
        if (!grid) continue;
        if (!qobject_cast<QGroupBox*>(b)) {
            const QMargins own = grid->contentsMargins();
            grid->setContentsMargins(inset.left(), own.top(), inset.right(), own.bottom());
        }
        grids << grid;
        if (widths.size() < grid->columnCount()) widths.resize(grid->columnCount());
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            // Labels in column 0 are left out since they stretch, and so are items spanning
            // several columns, whose width belongs to no single one.
            if (column > 0 && columns == 1) widths[column] = std::max(widths[column], grid->itemAt(i)->sizeHint().width());
        }
    }
    for (QGridLayout* grid : grids) {
        // A grid of fewer columns takes the others' room in its last: a column it does not fill
        // would have its width but not the spacing before it.
        const int last = grid->columnCount() - 1;
        for (int column = 1; column < last; ++column) grid->setColumnMinimumWidth(column, widths[column]);
        // With widths 20 for column 4 and 30 for column 5 and a spacing of 6, a grid ending at
        // column 4 gets 20 + 6 + 30 = 56 there. horizontalSpacing() can be -1, hence the max with
        // 0.
        int rest = widths[last];
        for (int column = last + 1; column < widths.size(); ++column) rest += std::max(0, grid->horizontalSpacing()) + widths[column];
        grid->setColumnMinimumWidth(last, rest);
        grid->setColumnStretch(0, 1);
        // Each control at the left of its cell, a spin button next to the one before it.
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (column > 0) grid->itemAt(i)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

int addBoldRow(QGridLayout* grid, QLabel* label, QLineEdit* field)
{
    // The label's font is the base for both widgets, so the field takes its family and size too.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    field->setFont(bold);
    return addRow(grid, label, field);
}

OrderPanel makeOrderPanel(QWidget* parent, const QString& labelName, const QString& boxName)
{
    OrderPanel p;
    p.box = new QWidget(parent);
    if (!boxName.isEmpty()) p.box->setObjectName(boxName);
    auto* order = new QVBoxLayout(p.box);
    order->setContentsMargins(0, 0, 0, 0);
    p.label = makeLabel(p.box, labelName, QStringLiteral("Порядок расчета:"));
    p.memo = new QPlainTextEdit(p.box);
    p.memo->setObjectName(QStringLiteral("Memo1"));
    p.memo->setReadOnly(true);
    p.memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll
    p.chkPekv = new QCheckBox(QStringLiteral("Включить порядок расчета р эквивалентного"), p.box);
    p.chkPekv->setObjectName(QStringLiteral("chkPekv"));
    p.chkPekv->setEnabled(false);
    order->addWidget(p.label);
    order->addWidget(p.memo, 1);
    LetOrderTakeRoom(p.memo);
    order->addWidget(p.chkPekv);
    return p;
}

void layOutBesideOrder(QWidget* form, QWidget* bar, std::initializer_list<QWidget*> inputs, QWidget* order,
                       QWidget* installation)
{
    auto* left = new QVBoxLayout;
    for (QWidget* w : inputs) left->addWidget(w);
    // The stretch absorbs spare height, keeping the inputs together at the top.
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addWidget(order, 2);
    LayOutFormFrame(form, bar, middle, {installation});
}

}  // namespace structures
