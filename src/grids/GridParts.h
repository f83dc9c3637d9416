#pragma once
// Widgets the grid forms with vertical electrodes share: the maroon range hints, the integer
// counts with their bounds checked on leaving, and the model and touch-voltage buttons.
#include "FormRegistry.h"
#include "Formula.h"
#include "LayerModel.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QFrame;
class QGroupBox;
class TLayerGrid;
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
// The multi-layer grids' model gave ρ1э and ρ2э; else (with `show`) the model's problem or
// that the layers are too thin.
bool checkModel(const layers::Model& m, const QString& pe1, const QString& pe2, bool show);
// A maroon label with its hint.
QLabel* makeRangeLabel(QWidget* parent, const QString& name, const QString& hint);
// An integer count in money green taking any typed number; leaving it empty or outside
// minimum..maximum says "Ошибка. Допустимые значения <what> - min .. max." (or that a value
// is required) and keeps the focus.
QSpinBox* makeCountSpin(QWidget* parent, const QString& name, int value, int minimum, int maximum, const QString& what);
// The count shown, or 0 when its text is no count within its range.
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
// The result row and the calculation panel kept in the form's own EditVS1, btnScore, btnModel,
// btnUpr_dop (a form without one hides the touch-voltage button), PanelRaschet and EditRaschet.
template <class Form>
ResultRow setUpResultRow(Form* form)
{
    const ResultRow r = makeResultRow(form);
    form->EditVS1 = r.result;
    form->btnScore = r.score;
    form->btnModel = r.model;
    if constexpr (requires { form->btnUpr_dop; }) form->btnUpr_dop = r.touch;
    else r.touch->hide();
    return r;
}
template <class Form>
void setUpFormulaPanel(Form* form, const QString& formula, bool kLine)
{
    const FormulaPanel p = makeFormulaPanel(form, formula, kLine);
    form->PanelRaschet = p.frame;
    form->EditRaschet = p.line;
}

// One formula picture of a report: `pieces` drawn from x 10 on the middle line of a formula
// bitmap sized for `first`, then inserted as a paragraph.
void insertFormula(ReportWriter& word, int& counter, const QString& first,
                   const std::function<void(draw::Bitmap& bm, int y, int& x)>& pieces);

// A picture of `head`, the fraction numerator / denominator with their marks, and `tail`: drawn
// on a formula bitmap, or drawn and inserted into a report.
void DrawFractionPicture(draw::Bitmap& bm, const QString& head, const QString& numerator,
                         const FormulaMarks& numeratorMarks, const QString& denominator,
                         const FormulaMarks& denominatorMarks, const QString& tail);
void insertFractionFormula(ReportWriter& word, int& counter, const QString& head, const QString& numerator,
                           const FormulaMarks& numeratorMarks, const QString& denominator,
                           const FormulaMarks& denominatorMarks, const QString& tail);
// The marks of "<before>1/2" with the 1/2 raised.
FormulaMarks rootMarks(const QString& before);
// The marks of "r<i>..." as ρ with the subscript i (ρЭ, ρ1, ...).
FormulaMarks rhoMarks();

// The pair "c = 2*(<perimeter>)/Nв, м;" and "<lead>2*(<numbers>)/<nv> = <c> м.", centred.
void insertSpacingPictures(ReportWriter& word, int& counter, const QString& perimeter, const QString& lead,
                           const QString& numbers, const QString& nv, const QString& c);
// The pair "Тотн. = (Lв+<depth>)/S^1/2;" and the same with the numbers " = <totn>.", centred.
void insertTotnPictures(ReportWriter& word, int& counter, const QString& numerator, const QString& numbers,
                        const QString& s, const QString& totn);

// The texts of R by the relative depth Тотн as the last calculation left them.
struct TotnTexts {
    QString totn, pe, s, lg, nv, lv, r;
};
// The heading of the Тотн range (≤ 0,1 at 4 decimals or not) after `lead`, then R centred,
// typed (the numbers line ending in `end`) or as two pictures; `restartPictures` numbers the
// pair from 1.
void writeTotnResistance(ReportWriter& word, bool pictures, int& counter, const TotnTexts& t, const QString& lead,
                         const QString& end, bool restartPictures = false);

using app::bindDrawers;

}  // namespace grids
