#pragma once
// The box of a multi-layer soil: the layer grid with its summary, and under it the two-layer
// model it reduces to (H1э, ρ1э, ρ1э/ρ2э on one row, H2э, ρ2э on the next).
#include <QList>
#include <functional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TLayerGrid;

struct LayerModelBox {
    QGroupBox* GroupBox2 = nullptr;
    TLayerGrid* LayerGrid1 = nullptr;
    QLabel *lblHe1 = nullptr, *lblPe1 = nullptr, *lblHe2 = nullptr, *lblPe2 = nullptr, *lblPe1_Pe2 = nullptr,
           *lblSinhrPe1 = nullptr;
    QLineEdit *EditHe1 = nullptr, *EditPe1 = nullptr, *EditHe2 = nullptr, *EditPe2 = nullptr, *EditPe1_Pe2 = nullptr;
    QGridLayout* model = nullptr;
};

// The box of `owner`, its grid's columns `columnWidths` wide (or as their titles need) and the
// grid `tableLeast` px high at least.
LayerModelBox MakeLayerModelBox(QWidget* owner, const QList<int>& columnWidths, int tableLeast);

// The box's parts as the form's members of the same names.
template <class Form>
void SetUpLayerModelBox(Form* form, const LayerModelBox& b)
{
    form->GroupBox2 = b.GroupBox2;
    form->LayerGrid1 = b.LayerGrid1;
    form->lblHe1 = b.lblHe1;
    form->lblPe1 = b.lblPe1;
    form->lblHe2 = b.lblHe2;
    form->lblPe2 = b.lblPe2;
    form->lblPe1_Pe2 = b.lblPe1_Pe2;
    form->lblSinhrPe1 = b.lblSinhrPe1;
    form->EditHe1 = b.EditHe1;
    form->EditPe1 = b.EditPe1;
    form->EditHe2 = b.EditHe2;
    form->EditPe2 = b.EditPe2;
    form->EditPe1_Pe2 = b.EditPe1_Pe2;
}

// The box's steps, in turn, for a form too tall for its screen (TCalcForm::addShorterStep): the
// model's second row joins the first where the box is wide enough for both; the grid asks for
// the rows it holds, two at least, where it asked for more (it scrolls through more layers).
QList<std::function<bool()>> LayerModelBoxShorter(const LayerModelBox& box);
