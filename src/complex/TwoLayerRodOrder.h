#pragma once
// The rod's paragraphs of the calculation order of the complex electrodes in two-layer soil:
// its parts in the layers, ρэ_в, Rв and Gв, each with its triple of MemoParamList.
#include "KonturArea.h"
#include "TwoLayerRodCalc.h"

#include <QString>

namespace twolayerrod {

struct RodOrderTexts {
    QString h, t, lv;   // the fields as shown
    QString lvQuoted;   // Lв as a rod in one layer and ρэ_в quote it
    QString ro1, ro2;   // ρ1 and ρ2 as shown
    QString dv;         // the rod's diameter as the formula quotes it
};

void WriteRodOrder(KonturOrder& o, const RodSplit& split, double pev, double rv, double gv, const RodOrderTexts& x);

}  // namespace twolayerrod
