// The reports of the rods in multi-layer soil: the layers, then the reduction to the
// two-layer model told from the step record of the last reduction (each formula once with
// symbols and once with numbers), the table ratio and ρэ. The forms write the rest.
#include "LayerModelForm.h"

#include "FormRegistry.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QLineEdit>

namespace layerreport {

using layers::Mark;
using layers::Term;

// Gives the character typed after a layer's symbol. None leaves the switch and yields an empty
// string, so a caller may append the result without a test, as the harmonic branch of typeTerms
// does.
QString markText(Mark m)
{
    switch (m) {
    case Mark::Prime: return QStringLiteral("'");
    case Mark::Double: return QStringLiteral("\"");
    case Mark::None: break;
    }
    return {};
}

// "H1/ρ1 + L2/ρ2 + ..." (harmonic) or "ρ1*H1 + ρ2*H2' + ..." (weighted), with the number text.
QString typeTerms(const QVector<Term>& terms, bool weighted, ReportWriter& word)
{
    // One pass does two jobs: the symbols go to the document at once, while the matching numbers
    // are collected and returned. The caller must therefore type whatever precedes the sum before
    // the call, and has the numbers only after it. An empty list types nothing and returns an
    // empty string.
    QString numbers;
    bool first = true;
    for (const Term& t : terms) {
        const QString n = QString::number(t.layer);
        if (!first) WordTypeText(QStringLiteral(" + "), word);
        if (weighted) {
            // Weighted term: resistivity first, then thickness, with the mark after the layer
            // number. Layer 2 with symbol H and Prime gives ρ2*H2'.
            typeRho(n, word);
            WordTypeText(QStringLiteral("*") + t.symbol, word);
            WordTypeSubscript(n, word);
            if (t.mark != Mark::None) WordTypeText(markText(t.mark), word);
        } else {
            // Harmonic term: thickness over resistivity. An unmarked layer 3 with symbol L gives
            // L3/ρ3.
            WordTypeText(QString(t.symbol), word);
            WordTypeSubscript(n, word);
            WordTypeText(markText(t.mark) + QStringLiteral("/"), word);
            typeRho(n, word);
        }
        if (!first) numbers += QStringLiteral(" + ");
        // The texts kept in the term are used as they are, and the factors follow the order of the
        // symbols above: 100*2 for ρ1*H1, or 2/100 for H1/ρ1.
        numbers += weighted ? t.roText + QStringLiteral("*") + t.thicknessText
                            : t.thicknessText + QStringLiteral("/") + t.roText;
        first = false;
    }
    return numbers;
}

// "ρ1Э = H1Э / (H1/ρ1 + ...), Ом м;" then the same with the numbers.
void typeHarmonic(const QString& index, const QVector<Term>& terms, const QString& h, const QString& pe, ReportWriter& word)
{
    typeRho(index, word);
    WordTypeText(QStringLiteral(" = H"), word);
    WordTypeSubscript(index, word);
    WordTypeText(QStringLiteral(" / ("), word);
    // This call types the denominator in symbols and hands back the same sum in numbers for the
    // second paragraph, so it has to run between the two bracket texts.
    const QString numbers = typeTerms(terms, false, word);
    WordTypeText(QStringLiteral("), Ом м;\r"), word);
    typeRho(index, word);
    // h and pe arrive as finished text; nothing is worked out here. With h 5, the terms 2/100 and
    // 3/50 and pe 62.5 the line reads 5 / (2/100 + 3/50) = 62.5.
    WordTypeText(QStringLiteral(" = ") + h + QStringLiteral(" / (") + numbers + QStringLiteral(") = ") + pe
                     + QStringLiteral(" Ом м.\r"),
                 word);
}

// Five parallel lists: entry i of each belongs to the same term, so they must grow together.
struct TermLists {
    QStringList thickness, resistivity, primed, thicknessValues, resistivityValues;
};

// Splits the terms into the text lists that the picture formulas take. Layer 2 with symbol H,
// Prime, thickness 1.5 and resistivity 80 adds "H2", "r2", "true", "1.5" and "80".
TermLists listsOf(const QVector<Term>& terms)
{
    TermLists l;
    for (const Term& t : terms) {
        const QString n = QString::number(t.layer);
        l.thickness << QString(t.symbol) + n;
        l.resistivity << QStringLiteral("r") + n;
        // A picture gets just a flag: Prime and Double both become "true". Which of the two marks
        // it was shows in the typed form, through markText.
        l.primed << (t.mark != Mark::None ? QStringLiteral("true") : QStringLiteral("false"));
        l.thicknessValues << t.thicknessText;
        l.resistivityValues << t.roText;
    }
    return l;
}

// Wording for soil that has two real layers, so the indexes are plain 1 and 2. The struct is
// filled by position: heading, upper index, lower index, table sentence, ρэ sentence, depth
// heading. A changed order would compile and put the wrong sentence in the report.
RatioTexts RatioTexts::realLayers(const QString& depthHeading)
{
    return {QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта:\r"),
            QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                           "сопротивления его нижнего слоя (при "),
            QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта:\r"), depthHeading};
}

// Wording for the reduced model, with the indexes 1Э and 2Э. As in realLayers, the table sentence
// stops at an open bracket: writeRatioBlock types the ratio and the depth point after it and then
// closes the bracket.
RatioTexts RatioTexts::model(const QString& depthHeading)
{
    return {QStringLiteral("\rОтношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                           "модели земли:\r"),
            QStringLiteral("1Э"), QStringLiteral("2Э"),
            QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего слоя "
                           "двухслойной модели (при "),
            QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта:\r"), depthHeading};
}

// ρ1/ρ2, the relative depth, ρэ/ρ2 of the table at that point and ρэ = ρэ/ρ2 * ρ2.
RatioValues modelValues(const layers::Model& m, const QString& ratio, const QString& pep2, const QString& pe)
{
    const layers::WrittenResistivities w = layers::writtenResistivities(m, ratio, pe);
    // When the upper model layer takes up the whole calculated depth, ρэ and ρ1э are one quantity,
    // so the text of pe serves for both. A model inside layer 1 is kept out of this case and uses
    // the text from writtenResistivities.
    const bool peIsPe1 = !m.steps.inLayer1 && m.steps.upperToDepth;
    return {peIsPe1 ? pe : w.pe1, w.pe2, ratio, pep2, pe};
}

// Types four statements in a fixed order: the ratio, the relative depth, the table value at that
// point, and ρэ. The two callbacks type into the same document, so the place of their calls is
// their place in the report.
void writeRatioBlock(ReportWriter& word, const RatioTexts& t, const RatioValues& v,
                     const std::function<void()>& relativeDepth, const std::function<void()>& relativeDepthPoint)
{
    WordTypeText(t.heading, word);
    typeRho(t.upper, word);
    WordTypeText(QStringLiteral("/"), word);
    typeRho(t.lower, word);
    // All three values are finished texts: pe1 100, pe2 50 and ratio 2 give 100 / 50 = 2.
    WordTypeText(QStringLiteral(" = ") + v.pe1 + QStringLiteral(" / ") + v.pe2 + QStringLiteral(" = ") + v.ratio
                     + QStringLiteral(".\r"),
                 word);
    WordTypeText(t.depthHeading, word);
    // relativeDepth has to end its own paragraph, because the table sentence starts right after
    // it. relativeDepthPoint must not, because the bracket is closed on the same line.
    relativeDepth();
    WordTypeText(t.tableRatio, word);
    typeRho(t.upper, word);
    WordTypeText(QStringLiteral("/"), word);
    typeRho(t.lower, word);
    WordTypeText(QStringLiteral("=") + v.ratio + QStringLiteral("; "), word);
    relativeDepthPoint();
    WordTypeText(QStringLiteral("):\r"), word);
    typeRho(QStringLiteral("Э"), word);
    WordTypeText(QStringLiteral("/"), word);
    typeRho(t.lower, word);
    WordTypeText(QStringLiteral(" = ") + v.pep2 + QStringLiteral(".\r"), word);
    WordTypeText(t.equivalent, word);
    typeRho(QStringLiteral("Э"), word);
    WordTypeText(QStringLiteral(" = "), word);
    typeRho(QStringLiteral("Э"), word);
    WordTypeText(QStringLiteral("/"), word);
    typeRho(t.lower, word);
    WordTypeText(QStringLiteral(" * "), word);
    typeRho(t.lower, word);
    // The product is shown, not computed: pep2 1.4, pe2 50 and pe 70 are typed as 1.4*50 = 70.
    WordTypeText(QStringLiteral(" = ") + v.pep2 + QStringLiteral("*") + v.pe2 + QStringLiteral(" = ") + v.pe
                     + QStringLiteral(" Ом м.\r"),
                 word);
}

// Writes one harmonic mean, either as typed text or as a pair of pictures. The text form leaves
// the counter alone; the picture form passes it by reference to both inserts, so one counter has
// to be handed through the whole report.
void writeHarmonic(ReportWriter& word, bool pictures, int& counter, const QString& index, const QVector<Term>& terms,
                   const QString& h, const QString& pe)
{
    if (!pictures) {
        typeHarmonic(index, terms, h, pe, word);
        return;
    }
    // One bitmap serves both pictures, first the symbols and then the numbers.
    draw::Bitmap bm = NewFormulaBitmap();
    const TermLists t = listsOf(terms);
    word.alignCenter();
    WordInsertHarmonicFormula(bm, word, QStringLiteral("r") + index, QStringLiteral("H") + index, t.thickness,
                              t.resistivity, t.primed, counter);
    WordInsertHarmonicNumbers(bm, word, QStringLiteral("r") + index, h, pe, t.thicknessValues, t.resistivityValues,
                              counter);
    // Alignment is a state of the writer: without this call the text typed next would stay
    // centred.
    word.alignLeft();
}

// Writes ρ2э by the mean that the reduction used. The choice is read from s.weighted and not made
// again here, so the formula shown agrees with the pe2 passed in.
void writeLowerMean(ReportWriter& word, bool pictures, int& counter, const layers::ModelSteps& s, const QString& he2,
                    const QString& pe2)
{
    if (pictures) {
        draw::Bitmap bm = NewFormulaBitmap();
        const TermLists t = listsOf(s.lower);
        const QString h2 = QStringLiteral("Н2Э");
        word.alignCenter();
        // The two means differ for the same layers: 2 m of 100 Ом м and 3 m of 50 Ом м give (100*2
        // + 50*3) / 5 = 70 when weighted, but 5 / (2/100 + 3/50) = 62.5 when harmonic. The wrong
        // formula would contradict the printed result.
        if (s.weighted) {
            WordInsertWeightedFormula(bm, word, QStringLiteral("r2Э"), h2, t.thickness, t.resistivity, t.primed, counter);
            WordInsertWeightedNumbers(bm, word, QStringLiteral("r2Э"), he2, pe2, t.thicknessValues, t.resistivityValues,
                                      counter);
        } else {
            WordInsertHarmonicFormula(bm, word, QStringLiteral("r2Э"), h2, t.thickness, t.resistivity, t.primed, counter);
            WordInsertHarmonicNumbers(bm, word, QStringLiteral("r2Э"), he2, pe2, t.thicknessValues, t.resistivityValues,
                                      counter);
        }
        word.alignLeft();
    } else if (s.weighted) {
        typeRho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(" = ("), word);
        // The symbols are typed by the call itself; the returned numbers wait for the second
        // paragraph.
        const QString numbers = typeTerms(s.lower, true, word);
        WordTypeText(QStringLiteral(") / H"), word);
        WordTypeSubscript(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(", Ом м;\r"), word);
        typeRho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(" = (") + numbers + QStringLiteral(") / ") + he2 + QStringLiteral(" = ") + pe2
                         + QStringLiteral(" Ом м.\r"),
                     word);
    } else {
        typeHarmonic(QStringLiteral("2Э"), s.lower, he2, pe2, word);
    }
}


// H2э, then ρ1э and ρ2э (or ρэ of a model within layer 1) told from the step record.
void writeModelLayers(ReportWriter& word, bool pictures, int& counter, const layers::Model& m, const layers::LayerRows& rows,
                      const QString& he1, const QString& he2, const QString& pe1, const QString& pe2)
{
    const layers::ModelSteps& s = m.steps;
    WordTypeText(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\rH"), word);
    WordTypeSubscript(QStringLiteral("2Э"), word);
    WordTypeText(QStringLiteral(" = Нрасч.-Н"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    // A calculated depth of 10 with he1 4 is written as 10-4 = 6, where the 6 is he2 as passed in
    // and not a subtraction done here.
    WordTypeText(QStringLiteral(" = ") + num::computed(m.hRasch) + QStringLiteral("-") + he1 + QStringLiteral(" = ") + he2
                     + QStringLiteral(" м.\r"),
                 word);
    // With an empty grid the value stays blank; rows[0] may not be read then.
    const QString ro1 = rows.isEmpty() ? QString() : rows[0].ro;
    // Tested first, because a model inside soil layer 1 has no separate layers to explain: the
    // single line ρэ = ρ1 replaces both parts below.
    if (s.inLayer1) {
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью "
                                    "располагается в слое грунта № 1):\r"),
                     word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(" = ") + ro1 + QStringLiteral(" Ом м.\r"), word);
    } else {
        // The upper model layer.
        if (s.upperInLayer1()) {
            // The upper model layer does not leave soil layer 1, so no mean is needed and ρ1э is
            // the resistivity of the first row.
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели (верхний "
                                        "слой двухслойной модели полностью располагается в слое грунта № 1):\r"),
                         word);
            typeRho(QStringLiteral("1Э"), word);
            WordTypeText(QStringLiteral(" = "), word);
            typeRho(QStringLiteral("1"), word);
            WordTypeText(QStringLiteral(" = ") + ro1 + QStringLiteral(" Ом м.\r"), word);
        } else {
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"), word);
            writeHarmonic(word, pictures, counter, QStringLiteral("1Э"), s.upper, he1, pe1);
        }
        // The lower model layer.
        if (s.lowerInOneLayer) {
            // boundary is a layer number counted from 1, hence rows[b - 1] below: b = 3 reads the
            // third row. A number outside the grid leaves the value blank.
            const int b = s.boundary;
            const QString n = QString::number(b);
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели (нижний слой "
                                        "двухслойной модели полностью располагается в слое грунта № ")
                             + n + QStringLiteral("):\r"),
                         word);
            typeRho(QStringLiteral("2Э"), word);
            WordTypeText(QStringLiteral(" = "), word);
            typeRho(n, word);
            WordTypeText(QStringLiteral(" = ") + (b >= 1 && b <= rows.size() ? rows[b - 1].ro : QString())
                             + QStringLiteral(" Ом м.\r"),
                         word);
        } else {
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"), word);
            writeLowerMean(word, pictures, counter, s, he2, pe2);
        }
    }
}
}  // namespace layerreport

using layerreport::RatioTexts;
using layerreport::writeRatioBlock;

// One step for each layer of the grid and five more. writeLayerList calls advance once per row and
// the model writers call it twice on every path, so adding or dropping an advance call there
// affects this total.
int TLayerModelForm::ReportSteps() const { return int(gridRows().size()) + 5; }

void TLayerModelForm::writeConductorModel(ReportWriter& word, bool pictures, int& counter,
                                          const std::function<void()>& advance, const QString& depthHeading)
{
    const layers::LayerRows rows = gridRows();
    // Gathers what the shared writer needs. The results are read from the edit fields, so the
    // report repeats what the form shows. The values follow the order of the struct's members, and
    // leadingBreak is not set here.
    layerreport::ConductorModel c{model_,
                                  rows,
                                  layerreport::modelValues(model_, EditPe1_Pe2->text(), EditPe_Pe2->text(), EditPe->text()),
                                  EditHe1->text(),
                                  EditHe2->text(),
                                  depthHeading,
                                  [&] { writeDepthParagraphs(word); },
                                  [&] { writeRelativeDepth(word, false); },
                                  [&] { writeRelativeDepthPoint(word, false); }};
    // The lambdas in c refer to word and to this form, so c may be used during this call but must
    // not be kept after it.
    layerreport::writeConductorModel(word, pictures, counter, advance, c);
}

namespace layerreport {

// Tells the same reduction as writeModelLayers, but gives the condition behind a case and builds
// up H1э as well. The cases are nested: the whole model in soil layer 1; otherwise an upper layer
// in layer 1 or across several, followed by a lower layer that is absent, lies in one soil layer,
// or needs a mean.
void writeConductorModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance,
                         const ConductorModel& c)
{
    const QString he1 = c.he1, he2 = c.he2, pe1 = c.values.pe1, pe2 = c.values.pe2;
    const layers::LayerRows& rows = c.rows;
    const layers::ModelSteps& s = c.model.steps;
    const QString ro1 = rows.isEmpty() ? QString() : rows[0].ro;
    // Types "ρleft = ρright = value Ом м." The caller supplies the ending, because some statements
    // are followed by another and get one break, while those that close the section get two.
    const auto rhoIs = [&](const QString& left, const QString& right, const QString& value, const QString& end) {
        typeRho(left, word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(right, word);
        WordTypeText(QStringLiteral(" = ") + value + QStringLiteral(" Ом м.") + end, word);
    };
    const auto thickness = [&](const QString& index) {
        WordTypeText(QStringLiteral("H"), word);
        WordTypeSubscript(index, word);
    };

    WordTypeText((c.leadingBreak ? QStringLiteral("\r") : QString()) +
                     QStringLiteral("Приведение многослойного грунта к двухслойной модели.\r"),
                 word);
    c.depthParagraphs();

    if (s.inLayer1) {
        WordTypeText(QStringLiteral("Так как Нрасч.<=H"), word);
        WordTypeSubscript(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(", то двухслойная модель земли полностью располагается в слое грунта № 1.\r"
                                    "Эквивалентное удельное сопротивление грунта:\r"),
                     word);
        rhoIs(QStringLiteral("Э"), QStringLiteral("1"), ro1, QStringLiteral("\r\r"));
    } else {
        // H1э and ρ1э are then the thickness and resistivity of the first soil layer, so neither a
        // sum nor a mean is written.
        if (s.upperInLayer1()) {
            WordTypeText(QStringLiteral("Так как Т<H"), word);
            WordTypeSubscript(QStringLiteral("1"), word);
            WordTypeText(QStringLiteral(", то верхний слой двухслойной модели земли полностью располагается в слое № 1 "
                                        "многослойного грунта.\rТолщина верхнего слоя двухслойной модели земли:\r"),
                         word);
            thickness(QStringLiteral("1Э"));
            WordTypeText(QStringLiteral(" = H"), word);
            WordTypeSubscript(QStringLiteral("1"), word);
            WordTypeText(QStringLiteral(" = ") + (rows.isEmpty() ? QString() : rows[0].h)
                             + QStringLiteral(" м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели "
                                              "земли:\r"),
                         word);
            rhoIs(QStringLiteral("1Э"), QStringLiteral("1"), ro1, QStringLiteral("\r"));
        } else {
            WordTypeText(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\r"), word);
            thickness(QStringLiteral("1Э"));
            WordTypeText(QStringLiteral(" = "), word);
            // Collects the numbers and also marks the first term: while it is empty, H is typed
            // without a plus. Layer 1 with 2 m and layer 2 with 1 m and Prime give H1+H2', then
            // 2+1 = 3, the 3 being he1.
            QStringList sum;
            for (const layers::Term& term : s.upper) {
                WordTypeText(sum.isEmpty() ? QStringLiteral("H") : QStringLiteral("+H"), word);
                WordTypeSubscript(QString::number(term.layer), word);
                if (term.mark == layers::Mark::Prime) WordTypeText(QStringLiteral("'"), word);
                sum << num::computed(term.thickness);
            }
            WordTypeText(QStringLiteral(", м;\r"), word);
            thickness(QStringLiteral("1Э"));
            WordTypeText(QStringLiteral(" = ") + sum.join(u'+') + QStringLiteral(" = ") + he1 + QStringLiteral(" м.\r"), word);
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"), word);
            layerreport::writeHarmonic(word, pictures, counter, QStringLiteral("1Э"), s.upper, he1, pe1);
        }
        // A lower model layer exists only if the upper one ends above the calculated depth.
        // Otherwise H1э equals that depth, nothing is left for H2э, and the else branch states ρэ
        // = ρ1э.
        if (!s.upperToDepth) {
            WordTypeText(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\r"), word);
            thickness(QStringLiteral("2Э"));
            WordTypeText(QStringLiteral(" = Нрасч.-Н"), word);
            WordTypeSubscript(QStringLiteral("1Э"), word);
            WordTypeText(QStringLiteral(", м;\r"), word);
            thickness(QStringLiteral("2Э"));
            WordTypeText(QStringLiteral(" = ") + num::computed(c.model.hRasch) + u'-' + he1 + QStringLiteral(" = ") + he2
                             + QStringLiteral(" м.\r"),
                         word);
            if (s.lowerInOneLayer) {
                const QString k = QString::number(s.boundary);
                WordTypeText(QStringLiteral("Нижний слой двухслойной модели земли полностью располагается в слое № ") + k
                                 + QStringLiteral(" многослойного грунта.\rЭквивалентное удельное сопротивление нижнего "
                                                  "слоя двухслойной модели земли:\r"),
                             word);
                // The value is taken from the written resistivities, whereas writeModelLayers
                // reads it from the grid row for the same case.
                rhoIs(QStringLiteral("2Э"), k, pe2, QStringLiteral("\r"));
            } else {
                WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"), word);
                layerreport::writeLowerMean(word, pictures, counter, s, he2, pe2);
            }
        } else {
            WordTypeText(QStringLiteral("Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H"),
                         word);
            WordTypeSubscript(QStringLiteral("1Э"), word);
            WordTypeText(QStringLiteral(" = Нрасч.\rЭквивалентное удельное сопротивление многослойного грунта совпадает с "
                                        "эквивалентным удельным сопротивлением верхнего слоя двухслойной модели:\r"),
                         word);
            // If c.values came from modelValues, pe1 holds the text of ρэ here, so both sides of
            // the equality show the same digits.
            rhoIs(QStringLiteral("Э"), QStringLiteral("1Э"), pe1, QStringLiteral("\r\r"));
        }
    }
    advance();

    // With equal resistivities the model is uniform and there is no ratio to take to the table, so
    // the block is left out. The texts are compared as numbers, and one that cannot be read counts
    // as 0, so two unreadable texts are equal too.
    if (num::parseOr(c.model.pe1, 0) != num::parseOr(c.model.pe2, 0)) {
        layerreport::writeRatioBlock(word, layerreport::RatioTexts::model(c.depthHeading), c.values, c.relativeDepth,
                                     c.relativeDepthPoint);
        WordTypeText(QStringLiteral("\r"), word);
    }
    // Called whether or not the ratio block was written, which keeps the number of steps the same
    // for any soil.
    advance();

}

}  // namespace layerreport

// In the Symbol font the letter r is shown as ρ. The index may be a layer number or a name such as
// 2Э.
void typeRho(const QString& index, ReportWriter& word)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// Types one paragraph per layer, numbered from 1. The text in more ends every row but the last and
// must bring its own unit and break, as " м;\r" does; the last row ends with a full stop. An empty
// grid leaves the heading alone.
void writeLayerList(ReportWriter& word, const layers::LayerRows& rows, const QString& more,
                    const std::function<void()>& advance, bool lengths, const QString& lengthOf,
                    const QString& heading)
{
    // An empty heading selects the standard one. A heading supplied by the caller has to include
    // its own paragraph break.
    WordTypeText(heading.isEmpty() ? QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства:\r")
                                   : heading,
                 word);
    for (int i = 0; i < rows.size(); ++i) {
        const layers::LayerRow& r = rows[i];
        const QString n = QString::number(i + 1);
        WordTypeText(QStringLiteral("- ") + n + QStringLiteral("-й слой: ") + r.soil + QStringLiteral("; удельное сопротивление "),
                     word);
        typeRho(n, word);
        WordTypeText(QStringLiteral(" = ") + r.ro0 + QStringLiteral(" Ом м; "), word);
        // Compared as text, so exactly "1" skips the part about the factor. For ro0 100, k 1.2 and
        // ro 120 the part adds 100*1.2 = 120.
        if (r.k != QLatin1String("1")) {
            WordTypeText(QStringLiteral("поправочный коэффициент ") + r.k + QStringLiteral("; с учетом поправочного коэффициента "),
                         word);
            typeRho(n, word);
            WordTypeText(QStringLiteral(" = ") + r.ro0 + QStringLiteral("*") + r.k + QStringLiteral(" = ") + r.ro
                             + QStringLiteral(" Ом м; "),
                         word);
        }
        WordTypeText(QStringLiteral("толщина слоя Н"), word);
        WordTypeSubscript(n, word);
        // With lengths the row goes on after the thickness, so the unit of h is typed here and the
        // row ending moves behind li.
        if (lengths) {
            WordTypeText(QStringLiteral(" = ") + r.h + QStringLiteral(" м; длина рабочей части ") + lengthOf
                             + QStringLiteral(" в слое L"),
                         word);
            WordTypeSubscript(n, word);
            WordTypeText(QStringLiteral(" = ") + r.li + (i + 1 < rows.size() ? more : QStringLiteral(" м.\r")), word);
        } else {
            WordTypeText(QStringLiteral(" = ") + r.h + (i + 1 < rows.size() ? more : QStringLiteral(" м.\r")), word);
        }
        advance();
    }
}

void TLayerModelForm::writeLayerParagraphs(ReportWriter& word, const std::function<void()>& advance)
{
    writeLayerList(word, gridRows(), QStringLiteral(" м;\r"), advance);
    WordTypeText(QStringLiteral("\r"), word);
}

// The formulas come from the step record in model_ and the results from the edit fields, so both
// must belong to the same reduction when this is called.
void TLayerModelForm::writeModelParagraphs(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance)
{
    const QString he1 = EditHe1->text(), he2 = EditHe2->text();
    const QString ratio = EditPe1_Pe2->text(), htl = EditH_T_L->text(), pep2 = EditPe_Pe2->text(), pe = EditPe->text();
    const layers::WrittenResistivities written = layers::writtenResistivities(model_, ratio, pe);
    const QString &pe1 = written.pe1, &pe2 = written.pe2;
    const layers::LayerRows rows = gridRows();
    const QString rodDepthHeading = QStringLiteral("Относительная глубина заложения вертикального заземлителя:\r");

    // Real layers are used as they are: no depth or reduction is told, and the true passed to both
    // callbacks gives H the index 1 in place of 1Э.
    if (realLayerMode()) {
        WordTypeText(QStringLiteral("Двухслойный грунт не приводится к двухслойной модели земли.\r"), word);
        writeRatioBlock(word, RatioTexts::realLayers(rodDepthHeading), {pe1, pe2, ratio, pep2, pe},
                        [&] { writeRelativeDepth(word, true); },
                        [&] { writeRelativeDepthPoint(word, true); });
        // Two calls in a row match the two of the longer path below, so both paths take the same
        // number of steps.
        advance();
        advance();
        return;
    }

    WordTypeText(QStringLiteral("Приведение многослойного грунта к двухслойной модели.\r"), word);
    // The depth has to be told first, because writeModelLayers then writes H2э as the calculated
    // depth minus H1э.
    writeDepthParagraphs(word);
    layerreport::writeModelLayers(word, pictures, counter, model_, rows, he1, he2, pe1, pe2);
    advance();

    // The ratio block, only when the model's layers differ as its fields show them.
    if (num::parseOr(EditPe1->text(), 0) != num::parseOr(EditPe2->text(), 0)) {
        // The condition reads the two resistivity fields, while the values typed in the block are
        // those from writtenResistivities.
        writeRatioBlock(word, RatioTexts::model(rodDepthHeading), {pe1, pe2, ratio, pep2, pe},
                        [&] { writeRelativeDepth(word, false); },
                        [&] { writeRelativeDepthPoint(word, false); });
    }
    advance();
}

// --- the drawers of the methods reference ------------------------------------------------------

void TLayerModelForm::DrawFormulaPe1(draw::Bitmap& bm)
{
    // A general formula that uses nothing from a form, so it can be drawn before any calculation.
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r1Э"), QStringLiteral("H1Э"), QString());
}

// Reference formula for the case that writeLowerMean marks as weighted: the sum of resistivity
// times thickness, divided by H2Э.
void TLayerModelForm::DrawFormulaPe2ByResistivity(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawWeightedFormulaK(bm, QStringLiteral("r2Э"), QStringLiteral("H2Э"), QString());
}

// Counterpart for the harmonic case: H2Э divided by the sum of thickness over resistivity.
void TLayerModelForm::DrawFormulaPe2ByConductivity(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r2Э"), QStringLiteral("H2Э"), QString());
}

// Types the formula, its numbers and the value, and ends the paragraph. relativeDepthAroundH gives
// the text on either side of H, because H and its subscript need calls of their own in between.
void TLayerModelForm::writeRelativeDepth(ReportWriter& word, bool real)
{
    const auto [before, after] = relativeDepthAroundH();
    WordTypeText(before + QStringLiteral("H"), word);
    WordTypeSubscript(real ? QStringLiteral("1") : QStringLiteral("1Э"), word);
    WordTypeText(after + u'/' + lengthSymbol() + QStringLiteral(" = ") + relativeDepthNumbers() + QStringLiteral(" = ") + EditH_T_L->text()
                     + QStringLiteral(".\r"),
                 word);
}

// Short form for use inside a sentence: the symbols and the value, without the numbers and without
// a break, since writeRatioBlock still has to close its bracket.
void TLayerModelForm::writeRelativeDepthPoint(ReportWriter& word, bool real)
{
    const auto [before, after] = relativeDepthAroundH();
    WordTypeText(before + QStringLiteral("H"), word);
    WordTypeSubscript(real ? QStringLiteral("1") : QStringLiteral("1Э"), word);
    WordTypeText(after + u'/' + lengthSymbol() + u'=' + EditH_T_L->text(), word);
}

// Registers the form and its drawers under keys made of the class name, a dot and the method name.
// The R drawer is supplied by the caller; the three others are shared and come from
// bindMethodDrawers.
void TLayerModelForm::bindFormAndDrawers(const QString& className, QWidget* (*factory)(), void (*drawR)(draw::Bitmap&))
{
    app::bindForm(className, factory);
    bindMethodDrawers(className);
    // drawR is captured by value because the parameter no longer exists when the drawer is run
    // later.
    app::bindDrawer(className + QStringLiteral(".DrawFormulaR"), [drawR](draw::Bitmap& bm, int) { drawR(bm); });
}

void TLayerModelForm::bindMethodDrawers(const QString& className)
{
    // The lambdas can capture nothing because the drawers are static. The int argument is not
    // used.
    app::bindDrawer(className + QStringLiteral(".DrawFormulaPe1"), [](draw::Bitmap& bm, int) { DrawFormulaPe1(bm); });
    app::bindDrawer(className + QStringLiteral(".DrawFormulaPe2ByResistivity"),
                    [](draw::Bitmap& bm, int) { DrawFormulaPe2ByResistivity(bm); });
    app::bindDrawer(className + QStringLiteral(".DrawFormulaPe2ByConductivity"),
                    [](draw::Bitmap& bm, int) { DrawFormulaPe2ByConductivity(bm); });
}

void TLayerModelForm::writeCappedDepth(ReportWriter& word, const QString& cap, const QString& length, const QString& depth)
{
    layerreport::writeCappedDepth(word, model_, cap, length, depth, lengthSymbol());
}

namespace layerreport {

// Tells the calculated depth as factor * length + T together with its upper limit. The factor
// argument is the name of a parameter, and its text is what gets printed.
void writeCappedDepth(ReportWriter& word, const layers::Model& model, const QString& cap, const QString& length,
                      const QString& depth, const QString& symbol, const QString& factor)
{
    const QString k = kitdata::paramText(factor);
    WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли:\rHрасч. = ") + k
                     + u'*' + symbol + QStringLiteral("+T, м, но не более ") + cap + QStringLiteral(" м;\r"),
                 word);
    // hRasch0 is the depth before the limit, so the sum shown is true: factor 2, length 10 and
    // depth 1 give 2*10+1 = 21. With a cap of 20 the next sentence lowers it to 20.
    WordTypeText(QStringLiteral("Hрасч. = ") + k + u'*' + length + u'+' + depth + QStringLiteral(" = ")
                     + num::computed(model.hRasch0) + QStringLiteral(" м.\r"),
                 word);
    if (model.capped())
        WordTypeText(QStringLiteral("Так как Hрасч.>") + cap + QStringLiteral(" м, то Нрасч.=") + cap + QStringLiteral(" м.\r"),
                     word);
}

}  // namespace layerreport


// Variant without T: the depth is the factor times L, and the whole length L is the thickness of
// the upper model layer. Factor 2 and L 5 give 2*5 = 10 and H1э = 5. No limit is mentioned.
void TLayerModelForm::writeSurfaceDepth(ReportWriter& word)
{
    const QString k = kitdata::paramText(QStringLiteral("KHrasVert")), l = EditDlina->text();
    WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли:\rHрасч. = ") + k + QStringLiteral("*L = ") + k
                     + QStringLiteral("*") + l + QStringLiteral(" = ") + num::computed(model_.hRasch) + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    WordTypeText(QStringLiteral(" = L = ") + EditHe1->text() + QStringLiteral(" м.\r"), word);
}
