// The reports of the rods in multi-layer soil: the layers, then the reduction to the
// two-layer model told from the step record of the last reduction (each formula once with
// symbols and once with numbers), the table ratio and ρэ. The forms write the rest.
#include "VertNForm.h"

#include "Formula.h"
#include "FormulaLayers.h"
#include "KitData.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using layers::Mark;
using layers::Term;

// Types one resistivity symbol at the current position: the letter r through the symbol helper,
// which gives ρ, and then its index as a subscript. Nothing is typed between the two, so the index
// stays attached to the letter.
void rho(const QString& index, ReportWriter& word)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// Text of the mark that follows a layer index. None falls out of the switch and gives an empty
// string, so a caller may type the result without testing it first.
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
    // The symbols go into the report at once, while the numbers are only collected and returned.
    // One pass builds both, so the numeric line keeps the order and count of the symbolic one. An
    // empty term list types nothing and returns an empty string.
    QString numbers;
    bool first = true;
    for (const Term& t : terms) {
        const QString n = QString::number(t.layer);
        if (!first) WordTypeText(QStringLiteral(" + "), word);
        if (weighted) {
            rho(n, word);
            WordTypeText(QStringLiteral("*") + t.symbol, word);
            WordTypeSubscript(n, word);
            if (t.mark != Mark::None) WordTypeText(markText(t.mark), word);
        } else {
            WordTypeText(QString(t.symbol), word);
            WordTypeSubscript(n, word);
            WordTypeText(markText(t.mark) + QStringLiteral("/"), word);
            rho(n, word);
        }
        if (!first) numbers += QStringLiteral(" + ");
        // For 2 m of 100 Ом м and 3 m of 50 Ом м the returned text is "100*2 + 50*3" when weighted
        // and "2/100 + 3/50" when harmonic. The texts are joined as recorded and nothing is
        // calculated here.
        numbers += weighted ? t.roText + QStringLiteral("*") + t.thicknessText
                            : t.thicknessText + QStringLiteral("/") + t.roText;
        first = false;
    }
    return numbers;
}

// Parallel lists for the formula pictures: the same index in all five lists belongs to one term.
// The first three feed the formula with symbols, the last two the formula with numbers.
struct TermLists {
    QStringList thickness, resistivity, primed, thicknessValues, resistivityValues;
};

// Splits the step record into the lists that the picture writers take, one entry per term in each
// list, so the lists always have equal length.
TermLists listsOf(const QVector<Term>& terms)
{
    TermLists l;
    for (const Term& t : terms) {
        const QString n = QString::number(t.layer);
        l.thickness << QString(t.symbol) + n;
        l.resistivity << QStringLiteral("r") + n;
        // The flag travels as the text "true" or "false" because the list holds strings. Any mark
        // other than None gives "true".
        l.primed << (t.mark != Mark::None ? QStringLiteral("true") : QStringLiteral("false"));
        l.thicknessValues << t.thicknessText;
        l.resistivityValues << t.roText;
    }
    return l;
}

}  // namespace

// Number of progress steps of a report, to be kept in line with the advance() calls.
// writeLayerParagraphs makes one per grid row and writeModelParagraphs makes two, which come out
// of the constant 5. Three layers give 8 steps.
int TVertNForm::ReportSteps() const { return int(gridRows().size()) + 5; }

// Lists the soil layers from the grid texts, one sentence group per row. The products are quoted
// from the row and not recalculated, so the report shows the same figures as the grid.
void TVertNForm::writeLayerParagraphs(ReportWriter& word, const std::function<void()>& advance)
{
    WordTypeText(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства:\r"), word);
    const layers::LayerRows rows = gridRows();
    for (int i = 0; i < rows.size(); ++i) {
        const layers::LayerRow& r = rows[i];
        const QString n = QString::number(i + 1);
        WordTypeText(QStringLiteral("- ") + n + QStringLiteral("-й слой: ") + r.soil + QStringLiteral("; удельное сопротивление "),
                     word);
        rho(n, word);
        WordTypeText(QStringLiteral(" = ") + r.ro0 + QStringLiteral(" Ом м; "), word);
        // The factor is compared as text, so only exactly "1" drops the correction clause. With
        // ro0 = 100, k = 2 and ro = 200 the clause reads "100*2 = 200"; without it the uncorrected
        // value alone is printed.
        if (r.k != QLatin1String("1")) {
            WordTypeText(QStringLiteral("поправочный коэффициент ") + r.k + QStringLiteral("; с учетом поправочного коэффициента "),
                         word);
            rho(n, word);
            WordTypeText(QStringLiteral(" = ") + r.ro0 + QStringLiteral("*") + r.k + QStringLiteral(" = ") + r.ro
                             + QStringLiteral(" Ом м; "),
                         word);
        }
        WordTypeText(QStringLiteral("толщина слоя Н"), word);
        WordTypeSubscript(n, word);
        WordTypeText(QStringLiteral(" = ") + r.h + QStringLiteral(" м; длина рабочей части заземлителя в слое L"), word);
        WordTypeSubscript(n, word);
        // The last layer closes the list with a full stop, the others end with a semicolon. With a
        // single row that row is also the last.
        WordTypeText(QStringLiteral(" = ") + r.li + (i + 1 < rows.size() ? QStringLiteral(" м;\r") : QStringLiteral(" м.\r")),
                     word);
        advance();
    }
    WordTypeText(QStringLiteral("\r"), word);
}

// Tells how ρэ was obtained. Results come from the form's fields and the terms from the record of
// the last reduction, so both must belong to the same inputs when this runs. Each path through the
// method calls advance() exactly twice, which ReportSteps relies on.
void TVertNForm::writeModelParagraphs(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance)
{
    const QString he1 = EditHe1->text(), he2 = EditHe2->text(), pe1 = EditPe1->text(), pe2 = EditPe2->text();
    const QString ratio = EditPe1_Pe2->text(), htl = EditH_T_L->text(), pep2 = EditPe_Pe2->text(), pe = EditPe->text();
    const layers::LayerRows rows = gridRows();

    // With the two real layers kept there is no reduction to describe. The text goes straight to
    // the ratio ρ1/ρ2, the relative depth and ρэ, and the indices are plain 1 and 2 without Э.
    if (realLayerMode()) {
        WordTypeText(QStringLiteral("Двухслойный грунт не приводится к двухслойной модели земли.\r"), word);
        WordTypeText(QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта:\r"), word);
        rho(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" = ") + pe1 + QStringLiteral(" / ") + pe2 + QStringLiteral(" = ") + ratio
                         + QStringLiteral(".\r"),
                     word);
        WordTypeText(QStringLiteral("Относительная глубина заложения вертикального заземлителя:\r"), word);
        writeRelativeDepth(word, true);
        WordTypeText(QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                                    "сопротивления его нижнего слоя (при "),
                     word);
        rho(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("=") + ratio + QStringLiteral("; "), word);
        writeRelativeDepthPoint(word, true);
        WordTypeText(QStringLiteral("):\r"), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" = ") + pep2 + QStringLiteral(".\r"), word);
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта:\r"), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" * "), word);
        rho(QStringLiteral("2"), word);
        // ρэ is the table ratio times the resistivity of the lower layer: a ratio of 1.2 over 50
        // Ом м reads "1.2*50 = 60". All three figures are field texts.
        WordTypeText(QStringLiteral(" = ") + pep2 + QStringLiteral("*") + pe2 + QStringLiteral(" = ") + pe
                         + QStringLiteral(" Ом м.\r"),
                     word);
        // Both steps are made together here, since this path returns before the two calls at the
        // end of the method.
        advance();
        advance();
        return;
    }

    // A reference into the model, not a copy: a new reduction while the report is being written
    // would change the terms under the text.
    const layers::ModelSteps& s = model_.steps;
    WordTypeText(QStringLiteral("Приведение многослойного грунта к двухслойной модели.\r"), word);
    // How Hрасч and H1 are found depends on the rod, so the concrete form writes these lines. They
    // have to come first, because the subtraction below uses both values.
    writeDepthParagraphs(word);
    WordTypeText(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\rH"), word);
    WordTypeSubscript(QStringLiteral("2Э"), word);
    WordTypeText(QStringLiteral(" = Нрасч.-Н"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    // The lower layer takes what the upper one leaves of the calculated depth: with Hрасч = 8 and
    // H1 = 6 it reads "8-6 = 2".
    WordTypeText(QStringLiteral(" = ") + num::general(model_.hRasch) + QStringLiteral("-") + he1 + QStringLiteral(" = ") + he2
                     + QStringLiteral(" м.\r"),
                 word);
    // An empty grid gives an empty text here instead of reading a row that does not exist. The
    // value is ro, the resistivity after the correction factor.
    const QString ro1 = rows.isEmpty() ? QString() : rows[0].ro;
    // The whole model lies in soil layer 1, so ρэ equals ρ1 and no averaging is told for either
    // model layer.
    if (s.inLayer1) {
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью "
                                    "располагается в слое грунта № 1):\r"),
                     word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(" = ") + ro1 + QStringLiteral(" Ом м.\r"), word);
    } else {
        // The upper model layer.
        if (s.upperInLayer1()) {
            // When the upper model layer stays inside soil layer 1 there is a single term, and the
            // averaging formula would only return ρ1.
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели (верхний "
                                        "слой двухслойной модели полностью располагается в слое грунта № 1):\r"),
                         word);
            rho(QStringLiteral("1Э"), word);
            WordTypeText(QStringLiteral(" = "), word);
            rho(QStringLiteral("1"), word);
            WordTypeText(QStringLiteral(" = ") + ro1 + QStringLiteral(" Ом м.\r"), word);
        } else {
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"), word);
            if (pictures) {
                // The bitmap serves both pictures of this block, first the symbols and then the
                // numbers. The counter is passed by reference from the caller, so it is shared
                // with the lower layer's pictures and with the resistance formula after them.
                draw::Bitmap bm = NewFormulaBitmap();
                const TermLists t = listsOf(s.upper);
                word.alignCenter();
                WordInsertHarmonicFormula(bm, word, QStringLiteral("r1Э"), QStringLiteral("H1Э"), t.thickness,
                                          t.resistivity, t.primed, counter);
                WordInsertHarmonicNumbers(bm, word, QStringLiteral("r1Э"), he1, pe1, t.thicknessValues,
                                          t.resistivityValues, counter);
                // Alignment is a state of the writer: without switching back, the paragraphs that
                // follow would stay centred.
                word.alignLeft();
            } else {
                rho(QStringLiteral("1Э"), word);
                WordTypeText(QStringLiteral(" = H"), word);
                WordTypeSubscript(QStringLiteral("1Э"), word);
                WordTypeText(QStringLiteral(" / ("), word);
                // This call types the symbolic sum as a side effect, so it has to stand between
                // the opening and closing brackets. The returned numbers wait for the second line.
                // For 2 m of 100 and 3 m of 50 the result is 5 / (2/100 + 3/50) = 62.5.
                const QString numbers = typeTerms(s.upper, false, word);
                WordTypeText(QStringLiteral("), Ом м;\r"), word);
                rho(QStringLiteral("1Э"), word);
                WordTypeText(QStringLiteral(" = ") + he1 + QStringLiteral(" / (") + numbers + QStringLiteral(") = ") + pe1
                                 + QStringLiteral(" Ом м.\r"),
                             word);
            }
        }
        // The lower model layer.
        if (s.lowerInOneLayer) {
            // The boundary is a layer number counted from 1, as printed in the report, so the grid
            // row is b - 1. A number outside the grid leaves the value blank instead of indexing
            // past the rows.
            const int b = s.boundary;
            const QString n = QString::number(b);
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели (нижний слой "
                                        "двухслойной модели полностью располагается в слое грунта № ")
                             + n + QStringLiteral("):\r"),
                         word);
            rho(QStringLiteral("2Э"), word);
            WordTypeText(QStringLiteral(" = "), word);
            rho(n, word);
            WordTypeText(QStringLiteral(" = ") + (b >= 1 && b <= rows.size() ? rows[b - 1].ro : QString())
                             + QStringLiteral(" Ом м.\r"),
                         word);
        } else {
            WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"), word);
            if (pictures) {
                draw::Bitmap bm = NewFormulaBitmap();
                const TermLists t = listsOf(s.lower);
                const QString h2 = QStringLiteral("Н2Э");
                word.alignCenter();
                // The upper model layer is always averaged harmonically; the lower one follows the
                // method recorded in the steps. For 2 m of 100 and 3 m of 50 the weighted mean is
                // (100*2 + 50*3) / 5 = 70, against 62.5 for the harmonic one, so the formula shown
                // must match the method that was used.
                if (s.weighted) {
                    WordInsertWeightedFormula(bm, word, QStringLiteral("r2Э"), h2, t.thickness, t.resistivity, t.primed,
                                              counter);
                    WordInsertWeightedNumbers(bm, word, QStringLiteral("r2Э"), he2, pe2, t.thicknessValues,
                                              t.resistivityValues, counter);
                } else {
                    WordInsertHarmonicFormula(bm, word, QStringLiteral("r2Э"), h2, t.thickness, t.resistivity, t.primed,
                                              counter);
                    WordInsertHarmonicNumbers(bm, word, QStringLiteral("r2Э"), he2, pe2, t.thicknessValues,
                                              t.resistivityValues, counter);
                }
                word.alignLeft();
            } else {
                rho(QStringLiteral("2Э"), word);
                if (s.weighted) {
                    WordTypeText(QStringLiteral(" = ("), word);
                    // As with the harmonic sum, the symbols are typed during the call, between the
                    // brackets. The division by H2 follows them because the weighted form has the
                    // thickness below the line.
                    const QString numbers = typeTerms(s.lower, true, word);
                    WordTypeText(QStringLiteral(") / H"), word);
                    WordTypeSubscript(QStringLiteral("2Э"), word);
                    WordTypeText(QStringLiteral(", Ом м;\r"), word);
                    rho(QStringLiteral("2Э"), word);
                    WordTypeText(QStringLiteral(" = (") + numbers + QStringLiteral(") / ") + he2 + QStringLiteral(" = ") + pe2
                                     + QStringLiteral(" Ом м.\r"),
                                 word);
                } else {
                    WordTypeText(QStringLiteral(" = H"), word);
                    WordTypeSubscript(QStringLiteral("2Э"), word);
                    WordTypeText(QStringLiteral(" / ("), word);
                    const QString numbers = typeTerms(s.lower, false, word);
                    WordTypeText(QStringLiteral("), Ом м;\r"), word);
                    rho(QStringLiteral("2Э"), word);
                    WordTypeText(QStringLiteral(" = ") + he2 + QStringLiteral(" / (") + numbers + QStringLiteral(") = ") + pe2
                                     + QStringLiteral(" Ом м.\r"),
                                 word);
                }
            }
        }
    }
    // The first of the two steps, reached whichever of the layer cases above was written.
    advance();

    // The ratio block, only when the model's layers differ.
    if (num::parseOr(pe1, 0) != num::parseOr(pe2, 0)) {
        // The condition compares parsed numbers, so different spellings of one value count as
        // equal. Two unreadable fields both become 0 and skip the block as well. With equal layers
        // the ratio is 1 and there is nothing to look up in the table.
        WordTypeText(QStringLiteral("\rОтношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                                    "модели земли:\r"),
                     word);
        rho(QStringLiteral("1Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(" = ") + pe1 + QStringLiteral(" / ") + pe2 + QStringLiteral(" = ") + ratio
                         + QStringLiteral(".\r"),
                     word);
        WordTypeText(QStringLiteral("Относительная глубина заложения вертикального заземлителя:\r"), word);
        // The same helper serves the real-layer text; the flag is true there and false here. The
        // same value must go to writeRelativeDepthPoint below.
        writeRelativeDepth(word, false);
        WordTypeText(QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего слоя "
                                    "двухслойной модели (при "),
                     word);
        rho(QStringLiteral("1Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral("=") + ratio + QStringLiteral("; "), word);
        writeRelativeDepthPoint(word, false);
        WordTypeText(QStringLiteral("):\r"), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(" = ") + pep2 + QStringLiteral(".\r"), word);
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта:\r"), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral(" * "), word);
        rho(QStringLiteral("2Э"), word);
        // For a ratio of 0.8 over 70 Ом м the line reads "0.8*70 = 56". The factors are texts as
        // shown in the fields, so the printed product may differ from them by rounding.
        WordTypeText(QStringLiteral(" = ") + pep2 + QStringLiteral("*") + pe2 + QStringLiteral(" = ") + pe
                         + QStringLiteral(" Ом м.\r"),
                     word);
    }
    // The second step stands outside the condition, so equal layers do not leave the progress one
    // step short.
    advance();
}

// --- the drawers of the methods reference ------------------------------------------------------

void TVertNForm::DrawFormulaPe1(draw::Bitmap& bm)
{
    // The font is set before drawing because the bitmap may arrive without the formula settings.
    // The upper layer has this one formula, the harmonic mean; the lower layer has the two
    // variants below.
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r1Э"), QStringLiteral("H1Э"), QString());
}

void TVertNForm::DrawFormulaPe2ByResistivity(draw::Bitmap& bm)
{
    // The weighted variant for the lower layer, the general form of what the report writes when
    // the steps are marked as weighted.
    SetFormulaFont(bm);
    DrawWeightedFormulaK(bm, QStringLiteral("r2Э"), QStringLiteral("H2Э"), QString());
}

void TVertNForm::DrawFormulaPe2ByConductivity(draw::Bitmap& bm)
{
    // The harmonic variant for the lower layer; it differs from the upper layer's formula only in
    // the index.
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r2Э"), QStringLiteral("H2Э"), QString());
}
