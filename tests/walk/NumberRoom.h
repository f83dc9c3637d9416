#pragma once
// Whether a number reads whole where a window shows it: a field (an edit, a spin box's edit, a
// combo box) or a table's cell whose number needs more room than it has.
#include <QStringList>

class QWidget;

namespace walk {

// One line to `out` when `w` is a field showing a number that needs more room than it has.
void cutNumber(QWidget* w, QStringList& out);
// One line per cell of `w`, a table, whose number needs more room than its column gives.
void cutNumberCells(QWidget* w, QStringList& out);
// The number fields and cells measured so far (by either).
int numbersMeasured();
void resetNumbersMeasured();

}  // namespace walk
