#pragma once
// The formula pictures the reports of the forms with vertical elements and a conductor in
// multi-layer soil share: the marks of a formula text, Rв, rг, Rг and R.
#include "Formula.h"
#include "LayerModel.h"

#include <initializer_list>
#include <utility>

class ReportWriter;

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

// A term's thickness as the sum shows it: the cell text where it takes a whole cell.
QString thicknessText(const layers::Term& t);
// ρ with its index; a plain letter with its index.
void rhoRun(ReportWriter& word, const QString& index);
void letterRun(ReportWriter& word, const QString& letter, const QString& index);
// One mean of a model layer from the step record, centred: "ρ = H / (terms)" or
// "ρ = (terms) / H" with its numbers and result, as formula pictures (`drawn`) or as runs.
// `e` "1Э" or "2Э", `suffix` "В" or "Г".
void writeMean(ReportWriter& word, draw::Bitmap& bm, int& pictures, bool drawn, const QString& e, const QString& suffix,
               const QVector<layers::Term>& terms, bool weighted, const QString& hValue, const QString& result);
// A utilisation coefficient under its title, two centred lines: "η<index> = F(NВ; <spacing>/L<lengthIndex>);"
// and "η<index> = F(<count>; <ratio>) = <value>.".
void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& spacing,
                      const QString& lengthIndex, const QString& count, const QString& ratio, const QString& value);

}  // namespace twomodelreport
