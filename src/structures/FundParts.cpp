/*
 * Points one grid, navigator and legend at whichever catalogue table is shown and reads its
 * current record by field position. A table has to go through watch() for its moves to be heard,
 * and through show() to become the one that is read. hasRow() stands before each field read, so a
 * missing, closed or empty table gives an empty text or zero instead of a failure.
 */
#include "FundParts.h"

#include "CalcForm.h"
#include "Canvas.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "Formula.h"
#include "btnFrame.h"
#include "ScreenFit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>

namespace fund {

Catalogue::Catalogue(QWidget* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed))
{
    navigator = dlg::navigator(parent, QStringLiteral("DBNavigator2"), nullptr);
    navigator->setConfirmDelete(false);
    grid = dlg::grid(parent, QStringLiteral("DBGrid2"), nullptr);
    grid->verticalHeader()->hide();
    grid->setMinimumHeight(120);
    legend = new QPlainTextEdit(parent);
    legend->setObjectName(QStringLiteral("Memo1"));
    legend->setReadOnly(true);
    legend->setMaximumHeight(110);
    GrowIntoRoom(legend);
}

void Catalogue::giveWayWhenShort()
{
    const int row = grid->verticalHeader()->defaultSectionSize();
    BoxGivesWayWhenShort(grid, grid->horizontalHeader()->sizeHint().height() + 2 * row + 2 * grid->frameWidth());
    BoxGivesWayWhenShort(legend, 4 * legend->fontMetrics().lineSpacing() + 2 * int(legend->document()->documentMargin()) +
                                    2 * legend->frameWidth());
}

void Catalogue::watch(DbTable* table)
{
    if (!table) return;
    const auto moved = [this, table] {
        // Watched tables stay connected after another one is shown, so the comparison with table_
        // drops signals from the tables out of view.
        if (table == table_ && !switching_ && changed_) changed_();
    };
    connect(table, &DbTable::afterScroll, this, moved);
    connect(table, &DbTable::afterPost, this, moved);
}

void Catalogue::show(DbTable* table, const QVector<dlg::Column>& columns, const QString& legendText)
{
    // The flag goes up before table_ changes: a scroll raised while the widgets are rebound would
    // otherwise pass the check in watch() and call changed_ halfway through the switch.
    switching_ = true;
    table_ = table;
    grid->setTable(table);
    navigator->setTable(table);
    switching_ = false;
    if (table) dlg::setColumns(grid, columns);
    legend->setPlainText(legendText);
}

bool Catalogue::hasRow() const { return table_ && table_->isActive() && !table_->isEmpty(); }

bool Catalogue::browsing() const { return hasRow() && table_->state() == DbState::Browse; }

QString Catalogue::text(int position) const
{
    if (!hasRow() || position >= table_->fieldCount()) return {};
    return table_->storedField(position).asString();
}

double Catalogue::value(int position) const
{
    if (!hasRow() || position >= table_->fieldCount()) return 0;
    return table_->storedField(position).asFloat();
}

QString Catalogue::kod() const { return text(0); }

bool Catalogue::locate(const QString& kod) const
{
    // toLongLong() turns an empty or non-numeric key into 0, so such a text searches for Kod 0.
    return table_ && table_->isActive() && table_->locate(QStringLiteral("Kod"), kod.toLongLong());
}

QString VanishedText(bool fromBuffer, const QString& noun, bool feminine)
{
    return (feminine ? QStringLiteral("Сохраненная в ") : QStringLiteral("Сохраненный в "))
           + (fromBuffer ? QStringLiteral("оперативной памяти ") : QStringLiteral("таблице базы данных ")) + noun
           + (feminine ? QStringLiteral(" не найдена") : QStringLiteral(" не найден")) + QStringLiteral(" в справочной таблице.");
}

}  // namespace fund
