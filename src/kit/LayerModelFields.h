#pragma once
// The two-layer model's fields beside a layer grid of the forms with two grids (the vertical
// elements' and the conductor's): H1э, ρ1э, H2э, ρ2э, ρ1э/ρ2э, the relative depth, ρэ/ρ2э and
// ρэ, each with its label, and the two marks of the installation's resistivity link. The names
// carry the grid's suffix ("EditPe1_v", "lblSinhrPe_g").
#include "LayerModel.h"

class QLabel;
class QLineEdit;
class TLayerGrid;

struct TModelFields {
    QLabel *lblHe1 = nullptr, *lblPe1 = nullptr, *lblHe2 = nullptr, *lblPe2 = nullptr, *lblPe1_Pe2 = nullptr,
           *lblH_T_L = nullptr, *lblPe_Pe2 = nullptr, *lblPe = nullptr;
    QLineEdit *EditHe1 = nullptr, *EditPe1 = nullptr, *EditHe2 = nullptr, *EditPe2 = nullptr,
              *EditPe1_Pe2 = nullptr, *EditH_T_L = nullptr, *EditPe_Pe2 = nullptr, *EditPe = nullptr;
    QLabel *lblSinhrPe1 = nullptr, *lblSinhrPe = nullptr;

    // Builds the fields beside the grid of `page`, which keeps its height for the layers.
    static TModelFields build(TLayerGrid* page, const QString& suffix);
    // The reduction's fields (all but ρэ/ρ2э, which only the calculation gives).
    void show(const layers::Model& m) const;
    void clear() const;
};
