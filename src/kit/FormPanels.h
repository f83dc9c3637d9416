#pragma once
// The panels a calculation form lays out around its inputs: a row of the inputs grid, the
// conditions box, the calculation panel and the centre column with the result row.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class TSpinButton;

// A row of an inputs grid: label, field and its three spin buttons (may be null); the row.
int AddInputGridRow(QGridLayout* grid, QLabel* label, QWidget* field, TSpinButton* s1 = nullptr,
                    TSpinButton* s2 = nullptr, TSpinButton* s3 = nullptr);
// A range hint ("( L > 2,8 )") on the row of its field in the grid, in `column`: read beside it,
// its field its buddy.
void AddHintBeside(QGridLayout* grid, QWidget* field, QLabel* hint, int column);
// A panel of lines of reference (`lines`, laid out in it): whole while its window has the room,
// giving its height before R, the calculation order and the installation frame where the screen
// is too short for all (GiveWayWhenShort), three lines at least.
QScrollArea* MakeReferencePanel(QWidget* parent, QLayout* lines);
// A group box `title` with the notes `lines`, each a paragraph wrapped to the box's width, in a
// reference panel: whole while the window has the room, giving its height where the screen is
// too short for all (MakeReferencePanel).
QGroupBox* MakeNotesBox(QWidget* parent, const QString& title, const QStringList& lines);
// The box " Условия применения формулы " with its lines lblCondition1, 2, ... in a reference panel.
QGroupBox* MakeConditionsBox(QWidget* parent, const QStringList& lines);
// The calculation panel PanelRaschet: the formula label, the label "Порядок расчета:" and the
// read-only calculation line EditRaschet.
struct CalculationPanelParts {
    QFrame* frame = nullptr;
    QLabel *formula = nullptr, *order = nullptr;
    QLineEdit* line = nullptr;
};
CalculationPanelParts MakeCalculationPanel(QWidget* parent, const QString& formulaName, const QString& formula,
                                           const QString& orderName);
// The text box of the calculation order takes the room the screen gives as its form shows: ten
// lines at least where the window can grow by them, the text of a calculation coming later.
void LetOrderTakeRoom(QPlainTextEdit* order);
// The panel PanelOrder: the caption "Порядок расчета:" (`captionName`) over the calculation
// order's box `order`, which takes the room (LetOrderTakeRoom).
QWidget* MakeOrderPanel(QWidget* parent, const QString& captionName, QPlainTextEdit* order);
// A step of a form too tall for its screen: the row of the calculation order's line (`line`: its
// read-only edit) goes first in its panel, above the formula it works out: the order in view
// before the reference. False where it stands first already.
bool OrderRowFirst(QWidget* line);
// A step of a form too tall for its screen (TCalcForm::addShorterStep): the calculation order's
// panel (its caption and box) leaves its place under the columns for the foot of the shorter of
// `left` and `right`, and takes the room that column has beyond what it holds: R and the
// order's first lines in view together, where a picture stood in room it did not fill.
std::function<bool()> OrderUnderShorterColumn(QWidget* panel, QVBoxLayout* left, QVBoxLayout* right);
// The centre column of a form: the inputs, the result row (its label, the result, calculate
// and potentials) and the conditions.
QVBoxLayout* MakeResultColumn(QWidget* inputs, QLabel* label, QLineEdit* result, QPushButton* score,
                              QPushButton* potentials, QGroupBox* conditions);
// The frame of a calculation form: the bar; the left column, the centre column and the
// picture beside each other (3 : 3 : 2); the calculation panel; the installation.
void LayOutCalcForm(QWidget* form, QWidget* bar, QLayout* left, QLayout* centre, QWidget* picture, QWidget* panel,
                    QWidget* installation);
// The frame of a form top down: the bar, `middle` taking the height, then `below` (the
// calculation panel, the installation, ...).
void LayOutFormFrame(QWidget* form, QWidget* bar, QLayout* middle, std::initializer_list<QWidget*> below);
