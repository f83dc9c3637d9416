/*
 * Binds the grid and the navigator to one ratio table of the data module, opened on demand; `rod`
 * picks both the table and the relative depths offered for it, so the two choices must change
 * together.
 */
#include "TwoModelTables.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"

namespace twomodeltables {

namespace {

// A key column offering the points of the table's grid.
dlg::Column twoModelTablesKey(const QString& field, const QString& title, const QString& points)
{
    dlg::Column c(field, title);
    // Blanks part the points because the comma is their decimal sign: "0,01 0,05" gives the
    // entries 0,01 and 0,05.
    c.pickList = points.split(u' ');
    return c;
}

}  // namespace

void showRatioTable(DbGrid* grid, DbNavigator* navigator, bool rod, const QString& htl)
{
    // Without the data module the function returns early, and the grid and navigator keep what
    // they had.
    DbTable* t = DataModule1 ? (rod ? DataModule1->tblVertLand2_1 : DataModule1->tblGorLand2_1) : nullptr;
    if (!t) return;
    if (!t->isActive()) t->open();
    grid->setTable(t);
    navigator->setTable(t);
    const QStringList titles = layers::ratioTitles(htl);
    dlg::setColumns(grid, {twoModelTablesKey(QStringLiteral("P1_P2"), titles[0],
                                             QStringLiteral("0,01 0,05 0,1 0,2 0,3 0,5 1 2 3 5 10 30 50 100")),
                           twoModelTablesKey(QStringLiteral("H_T_Lv"), titles[1],
                                             rod ? QStringLiteral("0,05 0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,95 1 1,25 2 4")
                                                 : QStringLiteral("0 0,01 0,03 0,05 0,1 0,125 0,5 1")),
                           dlg::Column(QStringLiteral("Pe_P2"), titles[2])});
}

}  // namespace twomodeltables
