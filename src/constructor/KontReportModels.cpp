// The report's two-layer models: the electrodes' once per distinct length, then the
// conductor's, told from the step records of the reductions the calculation ran.
#include "KontReport.h"

#include "Formula.h"
#include "FormulaLayers.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "TwoModelReport.h"
#include "WordReport.h"

namespace kont {

namespace {

// A row shorter than the asked column gives an empty text instead of reading past its end. Only
// the upper bound is tested, so c must not be negative.
QString kontModelsCell(const QStringList& row, int c) { return c < row.size() ? row[c] : QString(); }

// Bundles the writer with the small pieces the model lines are built from. The text comes out in
// call order, so a formula is a sequence of t, sub and rho calls. It holds a reference, so it must
// not outlive the writer.
struct KontModelsRuns {
    ReportWriter& word;
    void t(const QString& s) const { WordTypeText(s, word); }
    void sub(const QString& s) const { WordTypeSubscript(s, word); }
    void rho(const QString& index) const { twomodelreport::rhoRun(word, index); }
    // "ρa/ρb"
    void ratio(const QString& a, const QString& b) const
    {
        rho(a);
        t(QStringLiteral("/"));
        rho(b);
    }
    // "H2Э_x = Нрасч.<depth>-Н1Э_x, м;" and its numbers, under its title.
    void lowerThickness(const QString& x, const QString& depth, const QString& hRasch, const QString& he1,
                        const QString& he2) const
    {
        // Everything here arrives as finished text: the difference is printed, not computed. With
        // hRasch 8, he1 5 and he2 3 the last line reads "8-5 = 3", so the caller must pass three
        // texts that agree.
        t(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\rH"));
        sub(QStringLiteral("2Э_") + x);
        t(QStringLiteral(" = Нрасч.") + depth + QStringLiteral("-Н"));
        sub(QStringLiteral("1Э_") + x);
        t(QStringLiteral(", м;\rH"));
        sub(QStringLiteral("2Э_") + x);
        t(QStringLiteral(" = ") + hRasch + u'-' + he1 + QStringLiteral(" = ") + he2 + QStringLiteral(" м.\r"));
    }
    // "(H<upper>-TO)/L<length>"
    void depth(const QString& upper, const QString& length) const
    {
        // A subscript needs its own call, which is why one short expression is split into six.
        t(QStringLiteral("(H"));
        sub(upper);
        t(QStringLiteral("-T"));
        sub(QStringLiteral("O"));
        t(QStringLiteral(")/L"));
        sub(length);
    }
};

// The texts of one model's ratio lines.
struct KontRatioTexts {
    // Filled by position in braces, once for the electrodes and once for the conductor. All nine
    // are of one type, so the compiler won't notice two swapped values: keep both lists in step
    // with this order.
    QString pe1, pe2, pe1Pe2, he1, to, length, hTL, pePe2, pe;
};

// ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of a two-layer model. `x` "В" or "Г"; `lengthIndex`
// the subscript of L; `real` two real layers taken as they are.
void kontModelRatios(const KontModelsRuns& w, const KontRatioTexts& v, const QString& x, const QString& lengthIndex,
                     bool real)
{
    // The letter compared is the Cyrillic one; any other text, a Latin look-alike included,
    // selects the conductor's wording.
    const QString whom = x == u"В" ? QStringLiteral("вертикального электрода") : QStringLiteral("горизонтального проводника");
    // Real layers get plain indices such as "1_В"; layers of a reduced model get "1Э_В". The same
    // index serves ρ and the H of the depth expression, so symbols match through the whole block.
    const QString i1 = (real ? QStringLiteral("1_") : QStringLiteral("1Э_")) + x;
    const QString i2 = (real ? QStringLiteral("2_") : QStringLiteral("2Э_")) + x;
    const QString ex = QStringLiteral("Э_") + x;
    w.t(real ? QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта для ") + whom +
                   QStringLiteral(":\r")
             : QStringLiteral("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели "
                              "земли для ") +
                   whom + QStringLiteral(":\r"));
    w.ratio(i1, i2);
    w.t(QStringLiteral(" = ") + v.pe1 + QStringLiteral(" / ") + v.pe2 + QStringLiteral(" = ") + v.pe1Pe2 +
        QStringLiteral(".\rОтносительная глубина заложения ") + whom + QStringLiteral(":\r"));
    w.depth(i1, lengthIndex);
    w.t(QStringLiteral(" = (") + v.he1 + u'-' + v.to + QStringLiteral(")/") + v.length + QStringLiteral(" = ") + v.hTL +
        QStringLiteral(".\r"));
    w.t(real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                              "сопротивления его нижнего слоя для ") +
                   whom + QStringLiteral(" (при ")
             : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего слоя "
                              "двухслойной модели для ") +
                   whom + QStringLiteral(" (при "));
    // The two ratios just found are repeated as the conditions under which ρэ/ρ2 holds. That ratio
    // itself is printed from v.pePe2 without a calculation shown.
    w.ratio(i1, i2);
    w.t(u'=' + v.pe1Pe2 + QStringLiteral("; "));
    w.depth(i1, lengthIndex);
    w.t(u'=' + v.hTL + QStringLiteral("):\r"));
    w.ratio(ex, i2);
    w.t(QStringLiteral(" = ") + v.pePe2 + QStringLiteral(".\r"));
    w.t((real ? QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта для ")
              : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для ")) +
        whom + QStringLiteral(":\r"));
    w.rho(ex);
    w.t(QStringLiteral(" = "));
    w.ratio(ex, i2);
    w.t(QStringLiteral(" * "));
    w.rho(i2);
    // Closes the chain: ρэ/ρ2 times ρ2 gives ρэ. With 1.25 and 80 the line reads "1.25*80 = 100".
    // The product is not checked here, so pe2 has to carry enough digits for the reader to reach
    // pe.
    w.t(QStringLiteral(" = ") + v.pePe2 + u'*' + v.pe2 + QStringLiteral(" = ") + v.pe + QStringLiteral(" Ом м.\r"));
}

// "ρ<model> = ρ<layer> = <value> Ом м."
void kontSameRho(const KontModelsRuns& w, const QString& model, const QString& layer, const QString& value)
{
    // Serves the cases where no averaging is needed, because one resistivity is simply taken over
    // from another layer. The value is repeated as given.
    w.rho(model);
    w.t(QStringLiteral(" = "));
    w.rho(layer);
    w.t(QStringLiteral(" = ") + value + QStringLiteral(" Ом м.\r"));
}

}  // namespace

// Runs each reduction again to get its step record, which picks the wording, while most of the
// numbers printed are the result texts already in the input. Each l.row must be a valid index into
// in.rods. The electrodes come first, then the conductor, and step is called as blocks are
// finished.
void WriteKontReportModels(const KontReportInput& in, const std::vector<KontLength>& lengths, ReportWriter& word,
                           const std::function<void()>& step)
{
    const KontModelsRuns w{word};
    // One bitmap and one picture counter serve all the averaging formulas of both sections.
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    const bool several = lengths.size() > 1;
    // Layers are numbered from 1 as in the report's text, so layerCell(1, 3) reads soil[0], column
    // 3. A layer number outside the table gives an empty text. It reads in.soil, not the copies
    // handed to the reductions.
    const auto layerCell = [&](int layer, int c) {
        return layer >= 1 && layer <= int(in.soil.size()) ? kontModelsCell(in.soil[size_t(layer - 1)], c) : QString();
    };

    // Section 8: the electrodes, by length.
    const double toV = kontReportNumber(in.toV);
    const QString kV = num::general(in.options.vert.kHras);
    for (const KontLength& l : lengths) {
        const QStringList& row = in.rods[size_t(l.row)];
        const auto cell = [&row](int c) { return kontModelsCell(row, c); };
        const double L = kontReportNumber(l.text);
        // Each length works on its own copy of the soil table, so nothing a reduction does to it
        // can reach the next length or the input.
        SoilTable soil = in.soil;
        const layers::Model m = reduceKontRod(soil, L, toV, in.options);
        // ρэ is ρэ/ρ2э times the whole ρ2э: the model's resistivities written with the digits ρэ needs.
        const layers::WrittenResistivities written = layers::writtenResistivities(m, cell(7), cell(10));
        const KontRatioTexts ratios{written.pe1, written.pe2, cell(7), cell(3), in.toV, cell(2), cell(8), cell(9), cell(10)};

        // With two real layers there is nothing to reduce: the ratios are written from the soil as
        // it is, and the thickness and averaging lines below are skipped.
        if (m.realLayers) {
            w.t(several ? QStringLiteral("\rДвухслойный грунт для вертикального электрода длиной ") + l.text +
                              QStringLiteral(" м не приводится к двухслойной модели земли.\r")
                        : QStringLiteral("\rДвухслойный грунт для вертикального электрода не приводится к двухслойной "
                                         "модели земли.\r"));
            kontModelRatios(w, ratios, QStringLiteral("В"), QStringLiteral("B"), true);
            w.t(QStringLiteral("\r"));
            continue;
        }

        // The factor multiplies length and depth together here, unlike for the conductor. With a
        // factor of 1.5, L 5 and TO 0.7 it is 1.5*5.7 = 8.55.
        const QString hRasch = num::format(QStringLiteral("0.###"), in.options.vert.kHras * (L + toV));
        w.t(several ? QStringLiteral("\rПриведение многослойного грунта к двухслойной модели для вертикального электрода "
                                     "длиной ") +
                          l.text + QStringLiteral(" м.\r")
                    : QStringLiteral("\rПриведение многослойного грунта к двухслойной модели для вертикального "
                                     "электрода.\r"));
        w.t(QStringLiteral("Расчетная глубина двухслойной модели земли:\rHрасч.в = ") + kV + QStringLiteral("*(L"));
        w.sub(QStringLiteral("В"));
        w.t(QStringLiteral("+T"));
        w.sub(QStringLiteral("O_В"));
        w.t(QStringLiteral("), м;\rHрасч.в = ") + kV + QStringLiteral("*(") + l.text + u'+' + in.toV +
            QStringLiteral(") = ") + hRasch + QStringLiteral(" м.\rТолщина верхнего слоя двухслойной модели земли:\rH"));
        w.sub(QStringLiteral("1Э_В"));
        w.t(QStringLiteral(" = L"));
        w.sub(QStringLiteral("В"));
        w.t(QStringLiteral("+T"));
        w.sub(QStringLiteral("O_В"));
        w.t(QStringLiteral(", м;\rH"));
        w.sub(QStringLiteral("1Э_В"));
        // The upper layer ends at the electrode's lower end, so its thickness is L plus TO: 5+0.7
        // = 5.7. The sum is taken from the row, and the same cell is then subtracted from the
        // calculated depth.
        w.t(QStringLiteral(" = ") + l.text + u'+' + in.toV + QStringLiteral(" = ") + cell(3) + QStringLiteral(" м.\r"));
        w.lowerThickness(QStringLiteral("В"), QStringLiteral("в"), hRasch, cell(3), cell(5));

        const layers::ModelSteps& st = m.steps;
        // The cases go from simple to general. If the whole model lies in soil layer 1, a single
        // ρэ is stated and neither model layer is described; otherwise the upper and lower layers
        // are each settled on their own, by copying one soil layer or by averaging.
        if (st.inLayer1) {
            w.t(QStringLiteral("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью располагается в "
                               "слое грунта № 1):\r"));
            kontSameRho(w, QStringLiteral("Э_В"), QStringLiteral("1_В"), layerCell(1, 3));
        } else {
            if (st.upperInLayer1()) {
                w.t(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели (верхний слой "
                                   "двухслойной модели полностью располагается в слое грунта № 1):\r"));
                kontSameRho(w, QStringLiteral("1Э_В"), QStringLiteral("1_В"), layerCell(1, 3));
            } else {
                w.t(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"));
                // The upper layer's mean is written with a fixed false where the lower layer's
                // passes st.weighted, so only the lower one follows that flag of the step record.
                twomodelreport::writeMean(word, bm, pictures, true, QStringLiteral("1Э"), QStringLiteral("В"), st.upper,
                                          false, cell(3), cell(4));
            }
            if (st.lowerInOneLayer) {
                // The boundary number is used three ways: in the sentence, as the index of ρ and
                // to fetch the value. A boundary of 3 gives "3_В" and the resistivity in soil[2].
                const QString b = QString::number(st.boundary);
                w.t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели (нижний слой "
                                   "двухслойной модели полностью располагается в слое грунта № ") +
                    b + QStringLiteral("):\r"));
                kontSameRho(w, QStringLiteral("2Э_В"), b + QStringLiteral("_В"), layerCell(st.boundary, 3));
            } else {
                w.t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"));
                twomodelreport::writeMean(word, bm, pictures, true, QStringLiteral("2Э"), QStringLiteral("В"), st.lower,
                                          st.weighted, cell(5), cell(6));
            }
        }
        word.alignLeft();
        step();
        // Equal resistivities mean the model is uniform, so there is no ratio to work through. The
        // texts are compared as numbers, so two spellings of one value count as equal.
        if (kontReportNumber(cell(4)) != kontReportNumber(cell(6))) kontModelRatios(w, ratios, QStringLiteral("В"),
                                                                                    QStringLiteral("B"), false);
        step();
    }

    // Section 9: the conductor.
    const double Lg = kontReportNumber(in.lg), toG = kontReportNumber(in.toG);
    // A fresh copy again, for the same reason as with the electrodes. From here on the shown
    // results come from the named texts in in.cond rather than from row cells.
    SoilTable soil = in.soil;
    const layers::Model m = reduceKontConductor(soil, Lg, toG, in.options);
    const layers::ModelSteps& st = m.steps;
    const ConductorTexts& c = in.cond;
    const QString kG = num::general(in.options.gor.kHras), hMax = num::general(in.options.gor.hMax);
    const QString hu = num::general(m.hRasch);
    w.t(QStringLiteral("\rПриведение многослойного грунта к двухслойной модели для горизонтального проводника.\r"
                       "Расчетная глубина двухслойной модели земли:\rHрасч.г = ") +
        kG + QStringLiteral("*L"));
    w.sub(QStringLiteral("Г"));
    w.t(QStringLiteral("+T"));
    w.sub(QStringLiteral("O_Г"));
    // The factor applies to the length alone and TO is added afterwards: 1.5*20+0.7 = 30.7. This
    // value is worked out here without the limit, so the reader first sees the full sum and then,
    // if it is capped, the line that replaces it by hMax.
    w.t(QStringLiteral(", м, но не более ") + hMax + QStringLiteral(" м;\rHрасч.г = ") + kG + u'*' + in.lg + u'+' + in.toG +
        QStringLiteral(" = ") + num::format(QStringLiteral("0.###"), in.options.gor.kHras * Lg + toG) +
        QStringLiteral(" м.\r"));
    if (m.capped())
        w.t(QStringLiteral("Так как Hрасч.г > ") + hMax + QStringLiteral(" м, то Нрасч.г = ") + hMax + QStringLiteral(" м.\r"));

    // Tells whether a lower model layer is still to be described. It starts false when the model
    // ends inside soil layer 1 and is cleared below when the upper layer alone fills the
    // calculated depth.
    bool lowerLayer = !st.inLayer1;
    if (st.inLayer1) {
        w.t(QStringLiteral("Так как Нрасч.г<=H"));
        w.sub(QStringLiteral("1"));
        w.t(QStringLiteral(", то двухслойная модель земли полностью располагается в слое грунта № 1.\r"
                           "Эквивалентное удельное сопротивление грунта:\r"));
        kontSameRho(w, QStringLiteral("Э_Г"), QStringLiteral("1_Г"), layerCell(1, 5));
        w.t(QStringLiteral("\r"));
    } else if (st.upperInLayer1()) {
        w.t(QStringLiteral("Так как Т"));
        w.sub(QStringLiteral("O_Г"));
        w.t(QStringLiteral("<H"));
        w.sub(QStringLiteral("1"));
        w.t(QStringLiteral(", то верхний слой двухслойной модели земли полностью располагается в слое № 1 многослойного "
                           "грунта.\rТолщина верхнего слоя двухслойной модели земли:\rH"));
        w.sub(QStringLiteral("1Э_Г"));
        w.t(QStringLiteral(" = H"));
        w.sub(QStringLiteral("1"));
        // In this case the upper model layer is soil layer 1 itself, so thickness and resistivity
        // are read straight from its columns 6 and 5. The electrodes read their resistivity from
        // column 3.
        w.t(QStringLiteral(" = ") + layerCell(1, 6) +
            QStringLiteral(" м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели земли:\r"));
        kontSameRho(w, QStringLiteral("1Э_Г"), QStringLiteral("1_Г"), layerCell(1, 5));
    } else {
        w.t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"));
        w.sub(QStringLiteral("1Э_Г"));
        w.t(QStringLiteral(" = "));
        // Symbols are written while the matching numbers are collected for the next line. An empty
        // list marks the first term, so the number must be appended after the "+" is decided.
        // Layers 1 and 2 with the second one marked give H1+H2', then for instance "2+1.5".
        QStringList values;
        for (const layers::Term& term : st.upper) {
            w.t(values.isEmpty() ? QStringLiteral("H") : QStringLiteral("+H"));
            w.sub(QString::number(term.layer));
            if (term.mark != layers::Mark::None) w.t(QStringLiteral("'"));
            values << twomodelreport::thicknessText(term);
        }
        w.t(QStringLiteral(", м;\rH"));
        w.sub(QStringLiteral("1Э_Г"));
        w.t(QStringLiteral(" = ") + values.join(u'+') + QStringLiteral(" = ") + c.he1 +
            QStringLiteral(" м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"));
        twomodelreport::writeMean(word, bm, pictures, true, QStringLiteral("1Э"), QStringLiteral("Г"), st.upper, false,
                                  c.he1, c.pe1);
    }
    // Both sides are rounded to three decimals because he1 comes back from text: "7.333" and
    // 7.33333 must count as equal. Then the lower layer would have zero thickness, so ρэ is the
    // upper layer's value and the lower block is skipped. Models inside soil layer 1 are excluded,
    // having been finished above.
    if (lowerLayer && num::round(kontReportNumber(c.he1), 3) == num::round(m.hRasch, 3)) {
        w.t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H"));
        w.sub(QStringLiteral("1Э_Г"));
        w.t(QStringLiteral(" = Нрасч.г.\rЭквивалентное удельное сопротивление многослойного грунта совпадает с "
                           "эквивалентным удельным сопротивлением верхнего слоя двухслойной модели:\r"));
        kontSameRho(w, QStringLiteral("Э_Г"), QStringLiteral("1Э_Г"), c.pe1);
        w.t(QStringLiteral("\r"));
        lowerLayer = false;
    }
    if (lowerLayer) {
        // Subtracts from m.hRasch, the depth the reduction worked with, and not from the sum
        // printed earlier, which takes no account of the limit.
        w.lowerThickness(QStringLiteral("Г"), QStringLiteral("г"), hu, c.he1, c.he2);
        if (st.lowerInOneLayer) {
            const QString b = QString::number(st.boundary);
            w.t(QStringLiteral("Нижний слой двухслойной модели земли полностью располагается в слое № ") + b +
                QStringLiteral(" многослойного грунта.\rЭквивалентное удельное сопротивление нижнего слоя двухслойной "
                               "модели земли:\r"));
            kontSameRho(w, QStringLiteral("2Э_Г"), b + QStringLiteral("_Г"), c.pe2);
        } else {
            w.t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"));
            twomodelreport::writeMean(word, bm, pictures, true, QStringLiteral("2Э"), QStringLiteral("Г"), st.lower,
                                      st.weighted, c.he2, c.pe2);
        }
    }
    word.alignLeft();
    step();
    // Same rule as for the electrodes: the ratio block is written only when the two resistivities
    // differ as numbers.
    if (kontReportNumber(c.pe2) != kontReportNumber(c.pe1)) {
        const layers::WrittenResistivities written = layers::writtenResistivities(m, c.pe1Pe2, c.pe);
        // The values follow the field order of KontRatioTexts. TO and the length are the input's
        // own texts, and ρ1 and ρ2 are the rewritten ones, so that the closing product leads to
        // c.pe.
        kontModelRatios(w, {written.pe1, written.pe2, c.pe1Pe2, c.he1, in.toG, in.lg, c.hTL, c.pePe2, c.pe}, QStringLiteral("Г"),
                        QStringLiteral("Г"), false);
        w.t(QStringLiteral("\r"));
    }
    step();
}

}  // namespace kont
