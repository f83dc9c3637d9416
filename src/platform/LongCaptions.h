#pragma once
// Long captions wrap instead of widening their form past a laptop screen.
class QComboBox;
class QWidget;

// Lets every plain-text label under `root` wider than `maxWidth` pixels wrap onto more lines
// (the button bar's and other windows' labels aside).
void WrapLongCaptions(QWidget* root, int maxWidth = 260);

// Keeps a list box at least as wide as its longest item, so the chosen text shows whole.
void FitComboToItems(QComboBox* combo);
