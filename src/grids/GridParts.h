#pragma once
// Widgets the grid forms with vertical electrodes share: the maroon range hints, the integer
// counts with their bounds checked on leaving, and the model and touch-voltage buttons.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QFrame;
class ReportWriter;
namespace draw {
struct Bitmap;
}
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace grids {

// A derived value as an edit shows it: the shortest text, empty when it is no finite number
// (a hostile input such as 1e-308 must not put INF on the form).
QString shownNumber(double x);
// A maroon label with its hint.
QLabel* makeRangeLabel(QWidget* parent, const QString& name, const QString& hint);
// An integer count in money green taking any typed number; leaving it empty or outside
// minimum..maximum says "Ошибка. Допустимые значения <what> - min .. max." (or that a value
// is required) and keeps the focus.
QSpinBox* makeCountSpin(QWidget* parent, const QString& name, int value, int minimum, int maximum, const QString& what);
// The count shown, or 0 when its text is empty.
int countValue(const QSpinBox* spin);
// "Модель..." (btnModel) and "Проверка Uпр.доп..." (btnUpr_dop).
QPushButton* makeModelButton(QWidget* parent);
QPushButton* makeTouchButton(QWidget* parent);

// The result row of the grid forms: "Сопротивление, Ом:" in bold, EditVS1, btnScore, the model
// and the touch-voltage buttons.
struct ResultRow {
    QHBoxLayout* row;
    QLineEdit* result;
    QPushButton *score, *model, *touch;
};
ResultRow makeResultRow(QWidget* parent);
// PanelRaschet: the formula, with `kLine` the line of K of the relative depth, and the
// calculation order EditRaschet.
struct FormulaPanel {
    QFrame* frame;
    QLineEdit* line;
};
FormulaPanel makeFormulaPanel(QWidget* parent, const QString& formula, bool kLine);

// The end of the grid reports: "Сопротивление заземляющего устройства:", the formula typed or
// drawn by `drawer`, and the calculation order as the form shows it.
void writeResistance(ReportWriter& word, bool pictures, const QString& typedFormula,
                     const std::function<void(draw::Bitmap&)>& drawer, const QString& order);

// Binds the formula drawers of the methods reference as "<className>.<name>".
using GridDrawer = void (*)(draw::Bitmap&);
void bindDrawers(const QString& className, std::initializer_list<std::pair<const char*, GridDrawer>> drawers);

}  // namespace grids
