#pragma once
// The two-layer model's fields beside a layer grid of the forms with two grids (the vertical
// elements' and the conductor's): H1э, ρ1э, H2э, ρ2э, ρ1э/ρ2э, the relative depth, ρэ/ρ2э and
// ρэ, each with its label, and the two marks of the installation's resistivity link. The names
// carry the grid's suffix ("EditPe1_v", "lblSinhrPe_g").
#include "LayerModel.h"

#include <QList>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class TLayerGrid;

struct TModelFields {
    QLabel *lblHe1 = nullptr, *lblPe1 = nullptr, *lblHe2 = nullptr, *lblPe2 = nullptr, *lblPe1_Pe2 = nullptr,
           *lblH_T_L = nullptr, *lblPe_Pe2 = nullptr, *lblPe = nullptr;
    QLineEdit *EditHe1 = nullptr, *EditPe1 = nullptr, *EditHe2 = nullptr, *EditPe2 = nullptr,
              *EditPe1_Pe2 = nullptr, *EditH_T_L = nullptr, *EditPe_Pe2 = nullptr, *EditPe = nullptr;
    QLabel *lblSinhrPe1 = nullptr, *lblSinhrPe = nullptr;
    TLayerGrid* page = nullptr;
    QGridLayout* grid = nullptr;  // the rows they stand in
    int firstRow = 0;

    // Builds the fields beside the grid of `page`, which keeps its height for the layers.
    static TModelFields build(TLayerGrid* page, const QString& suffix);
    // The reduction's fields (all but ρэ/ρ2э, which only the calculation gives).
    void show(const layers::Model& m) const;
    void clear() const;
    // The fields `perRow` pairs a row (2 as built, 3 or 4), in the columns of the grid's sums.
    void arrange(int perRow) const;
    // The least width of the rows with the fields `perRow` pairs a row, each field `field` px
    // wide at least.
    int rowsWidth(int perRow, int field) const;
};

// The steps, in turn, of a form too tall for its screen (TCalcForm::addShorterStep), on the
// pages of one tab widget alike: the fields four pairs a row where the pages are wide enough, or
// three; then the layer tables ask only for the rows they hold.
QList<std::function<bool()>> ModelFieldsShorter(const QList<TModelFields>& pages);
