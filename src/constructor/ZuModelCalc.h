#pragma once
// Reduction of a drawn device to the equivalent square grid: the nine results that the grid
// forms take over after OK.
#include "ZuPlan.h"

#include <QString>

namespace zu {

// The mode texts of the constructor.
extern const QString kModeGrid;          // "GorGrid"
extern const QString kModeGridElectrodes;  // "GorGridVertElek"

// The nine result texts, as the "Проект" page shows them; all empty when there is no model.
struct ModelTexts {
    QString Lg, Nv, LvSr, S, RootS, M, B, Lgm, A;
    bool empty() const { return Lg.isEmpty(); }
};

struct ModelOutcome {
    bool ok = false;
    QString message;  // why there is no model
    ModelTexts texts;
};

// Contours give the area and the perimeter, conductors add their length, shared sides count
// once; electrodes count only with `withElectrodes`.
ModelOutcome computeModel(const Plan& plan, bool withElectrodes);

}  // namespace zu
