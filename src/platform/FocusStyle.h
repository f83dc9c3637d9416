#pragma once
// The focus drawn where every user sees it: a ring of one strong colour around what has the
// focus, whether a key or the mouse moved it there, with a contrast of at least 3 : 1 against the
// window, the fields and the selection. Without the focus every widget looks as the style draws it.
#include <QColor>
#include <QRect>

class QAbstractItemView;
class QPainter;
class QPalette;

// The colour of the ring: the palette's highlight, darkened (lightened on a dark palette) until it
// stands out from the window and the fields (4.5 : 1) and from the highlight itself (4 : 1, or
// as far as white or black goes).
QColor FocusColour(const QPalette& palette);
// The ring, 2 px wide, just inside `r`, in `colour` (FocusColour where none is given).
void DrawFocusRing(QPainter* p, const QRect& r, const QPalette& palette, const QColor& colour = QColor());

// The table is ringed round its frame while it has the focus, as a field is: a table whose
// current cell is marked in its own colours (the layer tables' navy cell) shows the focus on it
// no more than by its outline. Its frame is two pixels wide, room for the whole ring.
void RingTableWithFocus(QAbstractItemView* table);

// The application's style from now on: its own style with the ring on every widget that has the
// focus (a button, a tool button, a field, a combo box, a check box, a tab, a table's current
// cell, a read-only text).
void InstallFocusStyle();
