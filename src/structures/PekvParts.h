#pragma once
// What the structure forms that reduce ρэ from a two-layer soil share in their calculation
// orders and reports (the trestle over its length, the building foundations over their area):
// the layers and the exponents' coefficients, the closing formula of ρэ, and the formula
// pictures of fractions they draw it with.
#include "Formula.h"

#include <QString>
#include <QStringList>

class ReportWriter;
class TPekvForm;

namespace pekvparts {

// Opens the two-layer ρэ dialog, offering `presets` when they hold texts; on OK keeps the
// dialog's seven texts in `presets` and returns the dialog, null on Cancel.
TPekvForm* runPekvDialog(QStringList& presets);

// The order's heading and the layers' lines with their parameter triples.
void orderLayers(double p1, double p2, double h, QStringList& memo, QStringList& params);

// ρ with a subscript, as a report writes it.
void rho(ReportWriter& word, const QString& index);
// The report's heading, the layers and the coefficients α and β by the layers' ratio, up to
// the heading of the exponents A and B; `sameLine` goes on with "так как" in the paragraph
// of the coefficients' heading.
void writeLayers(ReportWriter& word, double p1, double p2, double h, const QString& alpha, const QString& beta,
                 bool sameLine);
// An exponent A or B as the reports write it: 3 decimals, more where the line of ρэ after it
// (`pekvText`) needs them to give its result from its own numbers.
QString exponentText(double exponent, const QString& pekvText);
// ρэ = ρ1·(1 − e^A) + ρ2·(1 − e^B) with the exponents' values `a` and `b`, centred.
void writeResult(ReportWriter& word, bool pictures, double p1, double p2, const QString& a, const QString& b,
                 const QString& pekvText);

// "1/2" at the end of `text` as a superscript.
FormulaMarks rootMarks(const QString& text);
// "head" fraction "tail" as one formula picture.
void drawFraction(draw::Bitmap& bm, const QString& head, const QString& top, const FormulaMarks& topMarks,
                  const QString& bottom, const FormulaMarks& bottomMarks, const QString& tail);
// The same picture inserted into the report.
void insertFraction(ReportWriter& word, int& counter, const QString& head, const QString& top,
                    const FormulaMarks& topMarks, const QString& bottom, const FormulaMarks& bottomMarks,
                    const QString& tail);
// ρЭ = ρ1·(1 − e^A) + ρ2·(1 − e^B) for the methods reference.
void drawPekvFormula(draw::Bitmap& bm);

}  // namespace pekvparts
