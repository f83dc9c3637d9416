/*
 * Shows the average and minimum soil resistivities along a borehole and carries out the follow-up
 * to changes in the layer grid. Results arrive as ready texts in dglub::Lengths, and showLengths
 * spreads them over the grid and the four read-only fields. Those fields also act as triggers: a
 * changed minimum can make the section refill its constructions, provided its mark label is not
 * empty. The deepsoil functions decide which follow-up steps run after a layer action and connect
 * the database tables with the grids.
 */
#include "DeepSoilBox.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "KitData.h"
#include "SechFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Read-only and without focus, so the user cannot type here, yet setText still emits textChanged,
// on which followAdvice relies.
QLineEdit* deepSoilOutput(QWidget* parent, const QString& name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(70);
    e->setMinimumWidth(64);
    e->setToolTip(hint);
    return e;
}

QLabel* deepSoilMark(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

TDeepSoilBox::TDeepSoilBox(QWidget* parent, const QString& title, const QString& soil) : QGroupBox(title, parent)
{
    setObjectName(QStringLiteral("GroupBox2"));
    const QString along = QStringLiteral(" по глубине скважины, Ом м");
    EditRoSr0 = deepSoilOutput(this, QStringLiteral("EditRoSr0"), QStringLiteral("Среднее удельное сопротивление ") + soil + along);
    EditRoSr = deepSoilOutput(this, QStringLiteral("EditRoSr"),
                              QStringLiteral("Среднее расчетное удельное сопротивление ") + soil + along);
    EditRoMin0 = deepSoilOutput(this, QStringLiteral("EditRoMin0"),
                                QStringLiteral("Минимальное удельное сопротивление ") + soil + along);
    EditRoMin = deepSoilOutput(this, QStringLiteral("EditRoMin"),
                               QStringLiteral("Минимальное расчетное удельное сопротивление ") + soil + along);
    lblRoSr0 = deepSoilMark(this, QStringLiteral("lblRoSr0"));
    lblRoSr = deepSoilMark(this, QStringLiteral("lblRoSr"));
    lblRoMin0 = deepSoilMark(this, QStringLiteral("lblRoMin0"));
    lblRoMin = deepSoilMark(this, QStringLiteral("lblRoMin"));
    for (auto [caption, edit, mark] :
         {std::tuple{"p0_ср, Ом м:", EditRoSr0, lblRoSr0}, {"p_ср, Ом м:", EditRoSr, lblRoSr},
          {"p0_мин, Ом м:", EditRoMin0, lblRoMin0}, {"p_мин, Ом м:", EditRoMin, lblRoMin}})
        rows_.append({new QLabel(QString::fromUtf8(caption), this), edit, mark});
    layOutRows(1);
}

// Each entry takes three columns. With pairs = 2, entry 3 lands in row 1, columns 3 to 5, and
// column 6 takes the spare width. pairs must be at least 1, as it is a divisor. The old layout has
// to go first, because a widget accepts no second one.
void TDeepSoilBox::layOutRows(int pairs)
{
    delete layout();  // the widgets stay
    auto* grid = new QGridLayout(this);
    for (int at = 0; at < rows_.size(); ++at) {
        const int row = at / pairs, column = 3 * (at % pairs);
        grid->addWidget(rows_[at].label, row, column);
        grid->addWidget(rows_[at].edit, row, column + 1);
        grid->addWidget(rows_[at].mark, row, column + 2);
    }
    grid->setColumnStretch(3 * pairs, 1);
}

void TDeepSoilBox::InTwoRows() { layOutRows(2); }

// Three cases: filled without a problem updates rows and total; filled with a problem leaves the
// grid as it was; not filled clears the total only if clearTotal is set. The four resistivities
// are written in each case. Grid rows start at 1, so row 1 takes lengths.rows[0].
void TDeepSoilBox::showLengths(TLayerGrid* grid, const dglub::Lengths& lengths, bool clearTotal)
{
    if (lengths.filled && lengths.problem.isEmpty()) {
        for (int r = 1; r <= lengths.rows.size(); ++r) {
            grid->setCell(r, 4, lengths.rows[r - 1].h);
            grid->setCell(r, 5, lengths.rows[r - 1].li);
        }
        grid->EditSH->setText(lengths.sh);
    }
    if (!lengths.filled && clearTotal) grid->EditSH->clear();
    EditRoSr0->setText(lengths.roSr0);
    EditRoSr->setText(lengths.roSr);
    EditRoMin0->setText(lengths.roMin0);
    EditRoMin->setText(lengths.roMin);
}

// The minimum fields keep their text, so the refill tied to them is not triggered.
void TDeepSoilBox::clearAverages()
{
    EditRoSr0->clear();
    EditRoSr->clear();
}

// Both marks are cleared first, so an earlier star cannot remain beside the new one or after the
// link has moved to a layer.
void TDeepSoilBox::markSyncAverage(const TLayerGrid* grid)
{
    lblRoSr0->clear();
    lblRoSr->clear();
    if (grid->linkedRow() != 0) return;
    (kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0 ? lblRoSr : lblRoSr0)->setText(QStringLiteral("*"));
}

// The section pointer is captured as it is, so the section must outlive these connections. enable
// runs on each change of EditRoMin0, even when nothing is refilled, and must not be an empty
// function, since calling one throws.
void TDeepSoilBox::followAdvice(TfrmSech* section, std::function<void()> enable)
{
    connect(EditRoMin0, &QLineEdit::textChanged, this, [this, section, enable] {
        if (!lblRoMin0->text().isEmpty() && !section->btnAllMat->isChecked()) section->FillConstructions();
        enable();
    });
    connect(EditRoMin, &QLineEdit::textChanged, this, [this, section] {
        if (!lblRoMin->text().isEmpty() && !section->btnAllMat->isChecked()
            && kitdata::paramInt(QStringLiteral("KorGrunt")) == 1)
            section->FillConstructions();
    });
}

namespace deepsoil {

// Returns false only for IncH, which updates lengths and leaves the results alone.
bool runLayerAction(LayerAction action, const TLayerGrid* grid, TfrmSech* section, const LayerTail& tail)
{
    switch (action) {
    case LayerAction::IncH:
        tail.lengths(true);
        return false;
    case LayerAction::Link:
        tail.lengths(false);
        return true;
    case LayerAction::Delete:
        // With the last layer gone there is nothing to calculate, so results are cleared even in
        // automatic mode. If layers remain, deletion is handled like the default actions.
        if (!grid->hasLayers()) {
            if (section->GetListMode() != 0) section->SetListMode(0);
            tail.lengths(false);
            tail.clear();
            return true;
        }
        [[fallthrough]];
    default:
        if (tail.automatic) {
            tail.calculate();
        } else {
            tail.lengths(false);
            tail.clear();
        }
        return true;
    }
}

void showPsrTable(DbGrid* grid, DbNavigator* navigator, const QString& dlTitle)
{
    DbTable* t = DataModule1 ? DataModule1->tblPsr : nullptr;
    if (!t) return;
    if (!t->isActive()) t->open();
    // Labels are set on each call because the table is shared and dlTitle depends on the caller.
    t->setDisplayLabel(QStringLiteral("H_L"), QStringLiteral("T / L"));
    t->setDisplayLabel(QStringLiteral("D_L"), dlTitle);
    t->setDisplayLabel(QStringLiteral("Psr"), QStringLiteral("Pср"));
    grid->setTable(t);
    navigator->setTable(t);
}

void locateLayerSoil(const TLayerGrid* grid)
{
    // Without layers there is no current row to read a soil from. A closed table is skipped, not
    // opened.
    if (!grid->hasLayers()) return;
    if (DbTable* t = DataModule1 ? DataModule1->TableUde : nullptr; t && t->isActive())
        t->locate(QStringLiteral("Grunt"), grid->row(grid->currentRow()).soil);
}

}  // namespace deepsoil
