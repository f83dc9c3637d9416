#pragma once
// Cell texts of the constructor's string grids: an empty text where a cell has no item yet.
#include <QTableWidget>

namespace kont {

inline QString kontCell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

inline void kontSetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

}  // namespace kont
