#pragma once
// The sweep window's table as a test reads it while the window shows: closing, the window empties
// its table and gives the rows' memory back.
#include "DiagForm.h"

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
#include <QTableView>

namespace testsupport {

struct SweepTable {
    QStringList titles;
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return int(titles.size()); }
    // "" outside the table.
    QString cell(int row, int column) const { return rows.value(row).value(column); }
    QStringList column(int c) const
    {
        QStringList out;
        for (const QStringList& row : rows) out << row.value(c);
        return out;
    }
};

// What the window's table shows now.
inline SweepTable readSweepTable(const TDiagForm* diag)
{
    SweepTable t;
    const QAbstractItemModel* m = diag->StringGrid1->model();
    for (int c = 0; c < m->columnCount(); ++c) t.titles << m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        t.rows << cells;
    }
    return t;
}

}  // namespace testsupport
