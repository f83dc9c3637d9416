#pragma once
// Layers for the forms of multi-layer soil, which calculate nothing without them.
#include "LayerGridPair.h"  // with the kit's LayerGrid.h

#include <QWidget>
#include <optional>
#include <utility>

namespace testsupport {

// Gives every empty layer grid of `form` two layers through its Add button, as a user would:
// loam 3 m over sand, deep enough for the forms' default rods. The two grids of a pair take
// them through the pair's own Add, so the form sees each layer come as it does from the user.
inline void giveTwoLayers(QWidget* form)
{
    const layers::LayerRow rows[] = {{"суглинок", "100", "1", "100", "3", "", ""}, {"песок", "300", "1", "300", "20", "", ""}};
    for (TLayerGridPair* pair : form->findChildren<TLayerGridPair*>()) {
        if (pair->hasLayers()) continue;
        for (const layers::LayerRow& row : rows) {
            pair->layerDialog = [row] { return std::optional(std::pair{row, row}); };
            pair->btnAddClick();
        }
    }
    for (TLayerGrid* grid : form->findChildren<TLayerGrid*>()) {
        if (grid->hasLayers()) continue;
        for (const layers::LayerRow& row : rows) {
            grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            grid->btnAddClick();
        }
    }
}

}  // namespace testsupport
