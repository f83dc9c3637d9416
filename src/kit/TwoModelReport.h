#pragma once
// The formula pictures the reports of the forms with vertical elements and a conductor in
// multi-layer soil share: the marks of a formula text, Rв, rг, Rг and R.
#include "Formula.h"
#include "LayerModel.h"
#include "ReportWriter.h"
#include "TwoModelOrder.h"

#include <functional>

class TfrmSech;

#include <initializer_list>
#include <utility>
#include <vector>

namespace twomodelreport {

// Marks written as (position, kind) with 'b' a subscript, 'p' a superscript, 's' the Symbol font.
FormulaMarks marks(std::initializer_list<std::pair<int, char>> list);
// The subscript at position 2.
const FormulaMarks& sub2();
// Rв = rв/(Nв·`utilisation`), then `tail`.
void standsFormula(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator, const QString& tail);
// rг = ρэ_г/(2·П·Lг)·Ln(Lг²/`under`) with the device's denominator ("T*DГ", "DГ*То").
void conductorFormula(draw::Bitmap& bm, const QString& tail, const QString& under, const FormulaMarks& underMarks);
// rг with its numbers: ρэ_г over 2·π·Lг, Lг² over `under` (the device's diameter and depth).
void conductorNumbers(draw::Bitmap& bm, const QString& pe, const QString& lg, const QString& under, const QString& rg1);
// Rг = rг/`utilisation`.
void conductorWithElements(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator,
                           const QString& tail);
// R = Rв·Rг/(Rв + Rг).
void totalFormula(draw::Bitmap& bm, const QString& tail);
// Types the text with each of `letters` as a subscript.
void typeWithSubscripts(ReportWriter& word, const QString& text, const QString& letters);

// The six method pictures of the two models' equivalent resistivities, by drawer name:
// ρ1э_в, ρ2э_в weighted and harmonic, then the same of the conductor (…_г).
using NamedDrawer = std::pair<const char*, void (*)(draw::Bitmap&)>;
const std::vector<NamedDrawer>& layerDrawers();

// The words of the reports' account of the models: the element ("железобетонной стойки"),
// the index of H1 in the relative depth of two real layers ("1_В"), T written Tо (index O),
// the blank line after a model block ("\r"; empty for none) and what opens the conductor's
// model; the index of Lв in the relative depth and the end of the title of ρэ of two real layers.
// The depth To of elements whose tops lie below the surface comes with the models (`top`).
struct ReportWords {
    QString whom;
    QString realDepthIndex = QStringLiteral("1_В");
    bool depthO = false;
    QString blockEnd = QStringLiteral("\r");
    QString conductorLead;
    QString lengthIndex = QStringLiteral("В");
    QString realTitleEnd = QStringLiteral(":");
    // Where a report spells its lines its own way: the end of the elements' coefficient line,
    // what ends the conductor's ratios and whether the typed means are centred.
    QString coefficientEnd = QStringLiteral(";");
    QString conductorRatiosEnd;
    bool centredMeans = true;
};
// The one-line reports' spellings over `w`: Lв, Nв and the working lengths with a Latin B, the
// elements' coefficient line ending "; " and the means typed at the left.
ReportWords oneLineWords(ReportWords w);

// What the reports tell of the two models: the order's account of them (the reductions with
// their step records, the grids and the fields as the form shows them).
using ModelReport = twomodelorder::ModelSections;
// The two-layer models of the elements and (`withConductor`) of the conductor, from the
// reductions' step records; `drawn`: the sums as formula pictures. Two gauge steps for the
// elements, one for the conductor.
void writeModels(ReportWriter& word, const ModelReport& in, const ReportWords& w, const std::function<void()>& advance,
                 bool drawn);
// ηв or ηг from the count and s/Lв ("0.###"), as two centred lines under the title.
void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value,
                      const QString& nv, const QString& s, const QString& lv);
// The end of "- конструкция …: <construction>": the size, the width of a strip or a flange and
// the design diameter D with its `index` ("В", "Г"); the conductor's strip writes "=<D>".
void writeConstructionEnding(ReportWriter& word, const TfrmSech* f, const QString& index, bool conductor);
// Each layer: soil, ρ0, the elements' and (with the conductor) the conductor's Кп and ρ, H and
// the elements' length in it; a gauge step after each.
// `LayerWords`: the end of the elements' correction line and the index of their working length.
struct LayerWords {
    QString elementsCoefficientEnd = QStringLiteral(";");
    QString lengthIndex = QStringLiteral("_В");
};
void writeLayers(ReportWriter& word, const layers::LayerRows& rowsV, const layers::LayerRows& rowsG, const QString& whom,
                 const std::function<void()>& advance, bool withConductor, const LayerWords& lw = {});
// "- длина проводника: Lг = …" from the placement; `end` closes the line (";\r", ".\r");
// `countIndex` the index of Nв.
void writeConductorLength(ReportWriter& word, const QString& placement, const QString& rowSize, const QString& nv,
                          const QString& s, const QString& lg, const QString& end,
                          const QString& countIndex = QStringLiteral("В"));


// The typed resistances, each a title and two centred lines (the formula, then its numbers):
// Rв = rв/(Nв·ηв) of `all` ("вертикальных электродов"); rг = ρэ_г/(2·П·Lг)·Ln[Lг²/(Dг·T)] with
// the index О of T where `depthO`; Rг = rг/ηг with the elements' influence; R = Rв·Rг/(Rв + Rг).
void writeElementsSum(ReportWriter& word, const QString& all, const QString& rv1, const QString& nv, const QString& kiv,
                      const QString& rv);
void writeConductorAlone(ReportWriter& word, const QString& pe, const QString& lg, const QString& d, const QString& depth,
                         const QString& rg1, bool depthO);
void writeConductorWithElements(ReportWriter& word, const QString& all, const QString& rg1, const QString& kig,
                                const QString& rg);
void writeTotal(ReportWriter& word, const QString& rv, const QString& rg, const QString& r);
// The same formulas without their titles, as typed lines where the caller aligns them; the
// conductor's depth written `depthSymbol` with the index О where `depthO`.
void typeElementsSum(ReportWriter& word, const QString& rv1, const QString& nv, const QString& kiv, const QString& rv);
void typeConductorAlone(ReportWriter& word, const QString& pe, const QString& lg, const QString& d, const QString& depth,
                        const QString& rg1, const QString& depthSymbol, bool depthO);
void typeConductorSum(ReportWriter& word, const QString& rg1, const QString& kig, const QString& rg);
void typeTotal(ReportWriter& word, const QString& rv, const QString& rg, const QString& r);

// A term's thickness as the sum shows it: the cell text where it takes a whole cell.
QString thicknessText(const layers::Term& t);
// ρ with its index; a plain letter with its index.
void rhoRun(ReportWriter& word, const QString& index);
void letterRun(ReportWriter& word, const QString& letter, const QString& index);
// One mean of a model layer from the step record, centred: "ρ = H / (terms)" or
// "ρ = (terms) / H" with its numbers and result, as formula pictures (`drawn`) or as runs.
// `e` "1Э" or "2Э", `suffix` "В" or "Г".
void writeMean(ReportWriter& word, draw::Bitmap& bm, int& pictures, bool drawn, const QString& e, const QString& suffix,
               const QVector<layers::Term>& terms, bool weighted, const QString& hValue, const QString& result,
               bool centred = true);
// A utilisation coefficient under its title, two centred lines: "η<index> = F(NВ; <spacing>/L<lengthIndex>);"
// and "η<index> = F(<count>; <ratio>) = <value>.".
void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& spacing,
                      const QString& lengthIndex, const QString& count, const QString& ratio, const QString& value);

}  // namespace twomodelreport
