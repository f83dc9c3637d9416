#pragma once
// Widgets and checks the structure forms share: labelled input rows, read-only result
// fields and the guard of a shown result.
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TSpinButton;

namespace structures {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);
// An input edit: the form's input colour, real-number key filter and exit check.
QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& text);
// A read-only result edit that is no tab stop.
QLineEdit* makeOutput(QWidget* parent, const QString& name);
// Label, field and spin buttons (those given) in the next row of `grid`; returns the row.
int addRow(QGridLayout* grid, QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins = {});

}  // namespace structures
