#pragma once
// The derivation of a two-layer model told as text, from the reduction's step record: the
// sums of the upper and lower model layers with their marked partial layers (′ the part of a
// layer cut at the conductor's model boundary, ″ the part below an electrode or above Hрасч),
// as a harmonic mean (H/ρ terms) or a thickness-weighted mean (ρ·H terms). The calculation
// orders and the reports of the multi-layer forms write these lines; `suffix` tells the
// element ("_в" the vertical elements, "_г" the conductor, empty for one grid).
#include "LayerModel.h"

#include <QStringList>

namespace layernarration {

// The symbol of one term: "H2", "H3\"" or "L2_в".
QString symbol(const layers::Term& t, const QString& suffix);
// The terms of a sum, symbols and numbers: "H1/p1_в + L2_в/p2_в" and "2/100 + 1/50"
// (harmonic) or "p2_в*H2\" + p3_в*H3\"" and "50*3 + 30*3" (weighted).
QString sumSymbols(const QVector<layers::Term>& terms, const QString& suffix, bool weighted);
QString sumNumbers(const QVector<layers::Term>& terms, bool weighted);
// The two lines of a mean: "<lhs> = <h> / (<terms>), Ом м;" and
// "<lhs> = <hValue> / (<numbers>) = <result> Ом м." (harmonic), or
// "<lhs> = (<terms>) / <h>, Ом м;" and "<lhs> = (<numbers>) / <hValue> = <result> Ом м." (weighted).
QStringList meanLines(const QString& lhs, const QString& h, const QString& hValue, const QVector<layers::Term>& terms,
                      const QString& suffix, bool weighted, const QString& result);

}  // namespace layernarration
