#pragma once
// Which commands of the standard-device constructor are enabled, apart from its widgets.
#include "KontModel.h"
#include "ZuPlan.h"

#include <QHash>
#include <QString>
#include <optional>

namespace kont {

struct KontEditorState {
    int P = 0;                              // projects
    int C = 0, O = 0, G = 0, V = 0;         // contours, objects, conductors, electrodes
    std::optional<zu::Kind> selection;
    DeviceType type = DeviceType::Contour;
    bool firstLayerNamed = false;           // the first soil layer has its soil
    bool aFilled = false;                   // EditA_ holds the mean spacing
    bool materialsFilled = false;           // EditNv_, EditLv_sr_ and EditLg_ all hold values
    bool resultComplete = false;            // EditR_ holds the device's resistance
};

// Enabled state by object name: the main menu items (mn...) and the tool buttons (btn...).
QHash<QString, bool> kontMenuEnabling(const KontEditorState& s);
QHash<QString, bool> kontToolEnabling(const KontEditorState& s);

}  // namespace kont
