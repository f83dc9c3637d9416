#pragma once
// The soil layers of a multi-layer form as the drawings read them: row 0 the header, then the
// layers from the top; column 0 the soil, 1 the measured resistivity, 3 the design
// resistivity, 4 the thickness in metres, all as the form shows them (decimal comma).
#include <QList>
#include <QString>
#include <QStringList>

namespace draw {

struct LayerGrid {
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    // The text of a cell, empty where the grid has none.
    QString cell(int col, int row) const
    {
        if (row < 0 || row >= rows.size() || col < 0 || col >= rows[row].size())
            return {};
        return rows[row][col];
    }
};

}  // namespace draw
