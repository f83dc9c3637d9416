#pragma once
// A cell of a list or table whose text its column cuts shows the text whole in its tooltip while
// the mouse rests on it: a saved calculation's name of 499 characters read "Кольцо-..." with no
// way to see the rest.
class QAbstractItemView;

// From now on for the cells of `view` (a tooltip of the model's own follows the text of a cell cut,
// and is left as it is on a cell shown whole).
void ShowCutCellsInTooltips(QAbstractItemView* view);
