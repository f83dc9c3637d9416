#pragma once
// Layers for the forms of multi-layer soil, which calculate nothing without them.
#include "LayerGrid.h"

#include <QWidget>
#include <optional>

namespace testsupport {

// Gives every empty layer grid of `form` two layers through its Add button, as a user would:
// loam 3 m over sand, deep enough for the forms' default rods.
inline void giveTwoLayers(QWidget* form)
{
    for (TLayerGrid* grid : form->findChildren<TLayerGrid*>()) {
        if (grid->hasLayers()) continue;
        for (const layers::LayerRow& row : {layers::LayerRow{"суглинок", "100", "1", "100", "3", "", ""},
                                            layers::LayerRow{"песок", "300", "1", "300", "20", "", ""}}) {
            grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            grid->btnAddClick();
        }
    }
}

}  // namespace testsupport
