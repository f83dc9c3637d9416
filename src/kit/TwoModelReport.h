#pragma once
// The formula pictures the reports of the forms with vertical elements and a conductor in
// multi-layer soil share: the marks of a formula text, Rв, rг, Rг and R.
#include "Formula.h"

class ReportWriter;

#include <initializer_list>
#include <utility>

namespace twomodelreport {

// Marks written as (position, kind) with 'b' a subscript, 'p' a superscript, 's' the Symbol font.
FormulaMarks marks(std::initializer_list<std::pair<int, char>> list);
// The subscript at position 2.
const FormulaMarks& sub2();
// Rв = rв/(Nв·`utilisation`), then `tail`.
void standsFormula(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator, const QString& tail);
// rг = ρэ_г/(2·П·Lг)·Ln(Lг²/`under`) with the device's denominator ("T*DГ", "DГ*То").
void conductorFormula(draw::Bitmap& bm, const QString& tail, const QString& under, const FormulaMarks& underMarks);
// Rг = rг/`utilisation`.
void conductorWithElements(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator,
                           const QString& tail);
// R = Rв·Rг/(Rв + Rг).
void totalFormula(draw::Bitmap& bm, const QString& tail);
// Types the text with each of `letters` as a subscript.
void typeWithSubscripts(ReportWriter& word, const QString& text, const QString& letters);

}  // namespace twomodelreport
