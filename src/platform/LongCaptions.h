#pragma once
// List boxes that show their chosen text whole.
class QComboBox;

// Keeps a list box at least as wide as its longest item, so the chosen text shows whole.
void FitComboToItems(QComboBox* combo);
