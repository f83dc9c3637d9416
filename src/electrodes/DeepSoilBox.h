#pragma once
// What the deep electrodes in layered soil share around their layer grid: the box " Параметры
// грунта " with the mean and least resistivities along the electrode and their marks, the
// grid's lengths written back, the reaction of the construction advice to the least
// resistivity, the toolbar's common tail and the table of Pср.
#include "DGlubCalc.h"
#include "LayerGrid.h"

#include <QGroupBox>
#include <QList>
#include <functional>

class DbGrid;
class DbNavigator;
class QLabel;
class QLineEdit;
class TfrmSech;

class TDeepSoilBox : public QGroupBox {
    Q_OBJECT
public:
    // `soil` names the soil in the hints ("многослойного грунта", "основного грунта").
    TDeepSoilBox(QWidget* parent, const QString& title, const QString& soil);

    QLineEdit *EditRoSr0, *EditRoSr, *EditRoMin0, *EditRoMin;
    QLabel *lblRoSr0, *lblRoSr, *lblRoMin0, *lblRoMin;

    // The means on a row and the least values under them: two rows, not four, for a form whose
    // box stands under a short column.
    void InTwoRows();

    // The form's members of the same names point at the box's fields.
    template <class Form>
    void adoptInto(Form* form) const
    {
        form->EditRoSr0 = EditRoSr0;
        form->EditRoSr = EditRoSr;
        form->EditRoMin0 = EditRoMin0;
        form->EditRoMin = EditRoMin;
        form->lblRoSr0 = lblRoSr0;
        form->lblRoSr = lblRoSr;
        form->lblRoMin0 = lblRoMin0;
        form->lblRoMin = lblRoMin;
    }

    // The walk's results: Hi and Li into the grid with the total, the means and minima into
    // the box; `clearTotal`: an empty soil has no total either.
    void showLengths(TLayerGrid* grid, const dglub::Lengths& lengths, bool clearTotal);
    // The averages along a length or depth that is no number: none.
    void clearAverages();
    // "*" beside the mean the installation follows while no layer is linked.
    void markSyncAverage(const TLayerGrid* grid);
    // The construction lists follow the least resistivity marked for the advice (ρ only with
    // KorGrunt 1); `enable` then sets the advice buttons.
    void followAdvice(TfrmSech* section, std::function<void()> enable);

private:
    struct Row {
        QLabel* label;
        QLineEdit* edit;
        QLabel* mark;
    };
    void layOutRows(int pairs);
    QList<Row> rows_;
};

namespace deepsoil {

// The toolbar's common tail: the lengths (thickened for IncH), the calculation in automatic
// mode or the cleared result; deleting the only layer also returns to all constructions.
// Returns false for IncH, whose tail is the lengths alone.
struct LayerTail {
    std::function<void(bool adjust)> lengths;
    std::function<void()> calculate, clear;
    bool automatic = false;
};
bool runLayerAction(LayerAction action, const TLayerGrid* grid, TfrmSech* section, const LayerTail& tail);

// Psr.db in the grid and navigator of the coefficient page; `dlTitle` titles D_L.
void showPsrTable(DbGrid* grid, DbNavigator* navigator, const QString& dlTitle);
// The soils table on the current layer's soil (before the soils dialog).
void locateLayerSoil(const TLayerGrid* grid);

}  // namespace deepsoil
