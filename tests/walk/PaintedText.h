#pragma once
// What a widget paints as text, read from its painting rather than from the model or the widget's
// own text: an item view draws a cell's text cut (elided, or wrapped into lines its row cannot
// show) where the model holds it whole.
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace walk {

// One run of text as painted: where its baseline starts, in the widget's coordinates.
struct PaintedRun {
    QPointF at;
    QString text;
};

// Every run of text the widget (with its children) paints, in the order painted.
QList<PaintedRun> paintedTexts(QWidget* widget);
// The text the view paints in the cell, line by line (joined by '\n'), each line's runs from left
// to right: the runs whose baseline starts within the cell's rectangle (a line wrapped below the
// row's edge does not show).
QString paintedCellText(QAbstractItemView* view, const QModelIndex& cell);
// The same of runs painted once (a view painted once for all its cells in view).
QString textWithin(const QList<PaintedRun>& runs, const QRect& rect);

}  // namespace walk
