#pragma once
// The rod's paragraphs of the reports of the complex electrodes in two-layer soil: its parts
// in the layers and its ρэ_в, typed as lines of text or drawn as pictures.
#include "Formula.h"
#include "TwoLayerRodCalc.h"

#include <QString>

class ReportWriter;

namespace twolayerrod {

// The parts of the rod: "Lв₁" in the typed report, "L_В1" in the pictures one. `h`, `t` and
// `lv` are the fields as shown.
void WriteRodSplitReport(ReportWriter& word, const RodSplit& split, bool pictures, const QString& h, const QString& t,
                         const QString& lv);
// ρэ_в (`pe`, as written) under its heading, centred; `symbol` is its name in the pictures.
void WriteRodResistivityReport(ReportWriter& word, draw::Bitmap& bm, int& counter, bool pictures, const QString& symbol,
                               const RodSplit& split, const QString& pe, const QString& lv, const QString& ro1,
                               const QString& ro2);

}  // namespace twolayerrod
