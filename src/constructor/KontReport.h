#pragma once
// The calculation report of the standard-device constructor, apart from its window: the texts
// the window shows after a model calculation, typed into the report document section by
// section (the scheme pictures, the electrodes, the conductor, the soil layers, the two-layer
// models and the resistances). The report calculates nothing of the model; it only re-derives
// which soil layers make up each model layer, by the same reduction the calculation ran.
#include "KontCalc.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class ReportWriter;

namespace kont {

// A construction frame's texts: cmbSech, cmbDiam and EditDiam.
struct KontReportConstruction {
    QString sech, size, equivalent;
    // D of the number formulas: the equivalent diameter of a strip or an angle, else the size.
    QString formulaDiameter() const;
};

struct KontReportInput {
    QImage scheme;    // the device as drawn
    QImage spacings;  // the same with the model's chains and spacings
    int scale = 100;  // PlanScale, for the length labels
    std::vector<QStringList> rods;  // StrGridVertElek, 14 columns per electrode
    SoilTable soil;                 // StringGridGrunt
    SoilOptions options;            // the reductions' settings, as the calculation took them
    KontReportConstruction v, g;
    QString toV, toG;               // EditTo_v, EditTo_g
    QString lg, nv, lvSr, lgm, a;   // the model totals
    QString rv1, kiv, rv, rg1, kig, rg, r;
    KontValues values;              // the numbers behind them, from the calculation that wrote them
    ConductorTexts cond;            // the conductor's model edits
    bool row = false;               // a row device

    // The inputs and results of a calculation run apart from the window: its totals, depths and
    // settings, the grid, the soil, the conductor's model and the resistances.
    void takeCalculation(const KontCalcInput& c, const KontCalcResult& r);
};

// A text that should be a number and is not ends the report with this message.
struct KontReportError {
    QString message;
};

// One distinct electrode length: its text as the first electrode of that length gives it, the
// number of electrodes, and that first electrode's row. Ascending; lengths equal as numbers
// ("3" and "3,0") are one.
struct KontLength {
    QString text;
    int count = 0;
    int row = 0;
};
std::vector<KontLength> KontLengthCounts(const std::vector<QStringList>& rods);

// Writes the report at the writer's selection; `step` advances the progress bar. Throws
// KontReportError where a text does not convert; what was typed before stays.
void WriteKontReport(const KontReportInput& in, ReportWriter& word, const std::function<void()>& step);

// The scheme with every electrode's length text just right of and above its point.
QImage DrawKontLengthLabels(const QImage& scheme, int scale, const std::vector<QStringList>& rods);

// "x1*N1+x2*N2+...+xN*NN" of the length-by-length sums, with the indexes В1, В2, ВN subscript.
void WriteKontLengthSum(const QString& x, ReportWriter& word);

// The number of a text, or KontReportError.
double kontReportNumber(const QString& text);
// `shown` as an operand of a line whose result is written `result`: the number behind it with
// the digits that line needs (num::detailed), while `shown` is that number to `decimals`; the
// text itself otherwise.
QString kontOperand(const QString& shown, double value, int decimals, const QString& result);

// The sections, in the order the report writes them: the heading to the soil layers (it builds
// and returns the distinct lengths after the scheme picture), the two-layer models, the
// resistances.
std::vector<KontLength> WriteKontReportHead(const KontReportInput& in, ReportWriter& word,
                                            const std::function<void()>& step);
void WriteKontReportModels(const KontReportInput& in, const std::vector<KontLength>& lengths, ReportWriter& word,
                           const std::function<void()>& step);
void WriteKontReportResistances(const KontReportInput& in, const std::vector<KontLength>& lengths, ReportWriter& word,
                                const std::function<void()>& step);

}  // namespace kont
