#pragma once
// The rod's paragraphs of the calculation order of the complex electrodes in two-layer soil:
// its parts in the layers, ρэ_в, Rв and Gв, each with its triple of MemoParamList; the texts of
// an element's numbers, which the reports write alike.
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

// An element's ρэ, R and G = 1/R as the order and the reports write them: ρэ and R as rounded,
// G, which stays whole, with the digits the device's resistance line needs for R (`deviceR`, as
// shown).
// The element's numbers as its lines write them; pi with the digits its line's result needs (the
// lines wrote 3,14 and worked with π: 166 units of the last digit of Rг apart).
struct ElementTexts {
    QString pe, r, g, pi;
};
ElementTexts WrittenElement(double pe, double r, double g, const QString& deviceR);

void WriteRodOrder(KonturOrder& o, const RodSplit& split, const ElementTexts& rod, const RodOrderTexts& x);

}  // namespace twolayerrod
