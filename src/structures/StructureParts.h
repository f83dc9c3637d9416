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
// A spin button of an input row: where the form keeps it, its name and its step.
struct SpinOf {
    TSpinButton** button;
    const char* name;
    double step;
};
// Label, field and its spin buttons (made beside the field) in the next row of `grid`; returns the row.
int addSpinRow(QGridLayout* grid, QLabel* label, QLineEdit* field, std::initializer_list<SpinOf> spins);

// The bar of a form with no picture, scheme, material or soil correction: the picture off and
// those buttons disabled.
void disablePictureButtons(TButtonFrame* bar);
// The "..." button btnPekv that opens the two-layer ρэ dialog.
QPushButton* makePekvButton(QWidget* parent);
// Where a form keeps the widgets of its ρэ row.
struct PekvRow {
    QLabel*& label;
    QLineEdit*& edit;
    TSpinButton *&p100, *&p10, *&p1;
    QPushButton*& button;
};
// The row of ρэ on a box of its own, returned: its label (named `labelName`), EditPekv with
// 100, the spin buttons btnP100, btnP10 and btnP1 and the "..." button.
QWidget* makePekvRow(QWidget* parent, const QString& labelName, const PekvRow& into);
// The rows (label | field | spin buttons | button) of blocks stacked in one column line up, as
// the rows of one grid would: each column after the labels as wide in every block, the labels
// taking what room is left, every control at the left of its cell, and a block that is no group
// box set in by as much as the rows of the group box among them are.
void lineUpRows(std::initializer_list<QWidget*> blocks);
// The result's label and field in bold in the next row of `grid`; returns the row.
int addBoldRow(QGridLayout* grid, QLabel* label, QLineEdit* field);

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
