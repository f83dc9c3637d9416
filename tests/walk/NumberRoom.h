#pragma once
// Whether a number reads whole where a window shows it: a field (an edit, a spin box's edit, a
// combo box) or a table's cell whose number needs more room than it has, or a chart's axis label.
#include <QStringList>

class QWidget;

namespace walk {

// One line to `out` when `w` is a field showing a number that needs more room than it has.
void cutNumber(QWidget* w, QStringList& out);
// One line per cell of `w`, a table, whose number needs more room than its column gives.
void cutNumberCells(QWidget* w, QStringList& out);
// The same for every text of its cells: a number, or a message standing in place of one.
void cutCellTexts(QWidget* w, QStringList& out);
// One line per label of the axes of `w`, a chart, that does not read whole: cut to "...", left out
// of a text axis, over its neighbour, or beyond the chart's edge.
void cutAxisLabels(QWidget* w, QStringList& out);
// The axis labels measured so far.
int axisLabelsMeasured();
// The number fields and cells measured so far (by either).
int numbersMeasured();
void resetNumbersMeasured();

}  // namespace walk
