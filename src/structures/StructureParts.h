#pragma once
// Widgets and checks the structure forms share: labelled input rows, read-only result
// fields and the guard of a shown result.
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TButtonFrame;
class TSpinButton;

namespace structures {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);
// An input edit: the form's input colour, real-number key filter and exit check.
QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& text);
// A read-only result edit that is no tab stop.
QLineEdit* makeOutput(QWidget* parent, const QString& name);
// Label, field and spin buttons (those given) in the next row of `grid`; returns the row.
int addRow(QGridLayout* grid, QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins = {});

// The bar of a form with no picture, scheme, material or soil correction: the picture off and
// those buttons disabled.
void disablePictureButtons(TButtonFrame* bar);
// The "..." button btnPekv that opens the two-layer ρэ dialog.
QPushButton* makePekvButton(QWidget* parent);

// The calculation order beside the inputs: the label "Порядок расчета:", Memo1 and chkPekv,
// which includes the ρэ derivation once the dialog has given one.
struct OrderPanel {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QPlainTextEdit* memo = nullptr;
    QCheckBox* chkPekv = nullptr;
};
// `boxName` may be empty: the box then has no name.
OrderPanel makeOrderPanel(QWidget* parent, const QString& labelName, const QString& boxName = {});
// The bar on top, the inputs (top down) left of the order panel (3 : 2), the installation below.
void layOutBesideOrder(QWidget* form, QWidget* bar, std::initializer_list<QWidget*> inputs, QWidget* order,
                       QWidget* installation);

}  // namespace structures
