// The report's account of the two models, the utilisation coefficients and the conductor's
// diameter, shared by the forms of vertical elements and a conductor in multi-layer soil.
#include "TwoModelForm.h"

#include "Formula.h"
#include "FormulaLayers.h"
#include "FormWidgets.h"
#include "LayerNarration.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoModelReport.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <initializer_list>
#include <utility>

namespace twomodelreport {

// Marks written as (position, kind) with 'b' a subscript, 'p' a superscript, 's' the Symbol font.
FormulaMarks marks(std::initializer_list<std::pair<int, char>> list)
{
    // Positions count from 1: {2, 'b'} lowers the second character, the В of "RВ". Any kind other
    // than 'b' and 'p' ends up as Symbol.
    FormulaMarks m;
    for (const auto& [position, kind] : list)
        formula::mark(m, position, kind == 'b'   ? QStringLiteral("Sub")
                                   : kind == 'p' ? QStringLiteral("Super")
                                                 : QStringLiteral("Symbol"));
    return m;
}

// Shared by the many symbols that are one letter with a one-letter index, such as RВ, rГ and NВ.
// The set is built on the first call and handed out by reference.
const FormulaMarks& sub2()
{
    static const FormulaMarks m = marks({{2, 'b'}});
    return m;
}

// `utilisation` is put after "NВ*", but `denominator` marks the joined text, so its positions
// include those three characters: for hВ the h is number 4 and its index number 5.
void standsFormula(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator, const QString& tail)
{
    // The callback draws from left to right, with x carried from piece to piece, so the calls have
    // to stay in reading order.
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rВ"), QStringLiteral("NВ*") + utilisation, sub2(), denominator, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// Draws rг = ρэ_г / (2πLг) * Ln(Lг² / under). The caller supplies what stands below Lг², with
// marks that count from the start of that text.
void conductorFormula(draw::Bitmap& bm, const QString& tail, const QString& under, const FormulaMarks& underMarks)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
        // Mark 1 's' sets the r in the Symbol font, where it shows as ρ; the three characters
        // after it become the index.
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"),
                            marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("LГ2"), under, marks({{2, 'b'}, {3, 'p'}}), underMarks, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// The same layout as conductorFormula with the numbers filled in, so the two pictures can stand
// under each other. The text of π comes from num::pi and depends on rг.
void conductorNumbers(draw::Bitmap& bm, const QString& pe, const QString& lg, const QString& under, const QString& rg1)
{
    DrawFormulaPicture(bm, QStringLiteral("rг = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
        DrawFraction(bm, y, pe, QStringLiteral("2*") + num::pi(rg1) + u'*' + lg, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        // The exponent is appended as an ordinary character and raised by its mark: a length of 12
        // gives the text 122 with position 3 raised, which reads 12².
        const QString numerator = lg + u'2';
        DrawFormulaFraction(bm, y, numerator, under, marks({{int(numerator.size()), 'p'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(rg1), x);
    });
}

// Here `utilisation` is the whole denominator, so unlike in standsFormula its marks count from its
// own first character.
void conductorWithElements(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator,
                         const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Rг = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rГ"), utilisation, sub2(), denominator, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void totalFormula(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        // "RВ*RГ" and "RВ+RГ" carry their indices at the same positions, 2 and 5, so one set of
        // marks serves both halves of the fraction.
        const FormulaMarks m = marks({{2, 'b'}, {5, 'b'}});
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), m, m, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// Pairs each formula picture with a name. ρ1э has a single drawer per model since writeModels
// passes `weighted` as false for the upper layer; ρ2э has two, because its form depends on the
// step record. The table is built once and kept.
const std::vector<NamedDrawer>& layerDrawers()
{
    static const std::vector<NamedDrawer> drawers{
        {"DrawFormulaPe1_v",
         [](draw::Bitmap& bm) { DrawHarmonicFormulaK(bm, QStringLiteral("r1Э_В"), QStringLiteral("H1Э_В"), QStringLiteral("_В")); }},
        {"DrawFormulaPe2_vByResistivity",
         [](draw::Bitmap& bm) { DrawWeightedFormulaK(bm, QStringLiteral("r2Э_В"), QStringLiteral("H2Э_В"), QStringLiteral("_В")); }},
        {"DrawFormulaPe2_vByConductivity",
         [](draw::Bitmap& bm) { DrawHarmonicFormulaK(bm, QStringLiteral("r2Э_В"), QStringLiteral("H2Э_В"), QStringLiteral("_В")); }},
        {"DrawFormulaPe1_g",
         [](draw::Bitmap& bm) { DrawHarmonicFormulaK(bm, QStringLiteral("r1Э_Г"), QStringLiteral("H1Э_Г"), QStringLiteral("_Г")); }},
        {"DrawFormulaPe2_gByResistivity",
         [](draw::Bitmap& bm) { DrawWeightedFormulaK(bm, QStringLiteral("r2Э_Г"), QStringLiteral("H2Э_Г"), QStringLiteral("_Г")); }},
        {"DrawFormulaPe2_gByConductivity",
         [](draw::Bitmap& bm) { DrawHarmonicFormulaK(bm, QStringLiteral("r2Э_Г"), QStringLiteral("H2Э_Г"), QStringLiteral("_Г")); }},
    };
    return drawers;
}

// Cuts the text at each character found in `letters` and types that character as a subscript: "RВ"
// with "В" becomes R and a lowered В. Every occurrence is lowered, so `letters` must not contain
// characters that the plain part also needs.
void typeWithSubscripts(ReportWriter& word, const QString& text, const QString& letters)
{
    QString run;
    for (QChar ch : text) {
        if (!letters.contains(ch)) {
            run += ch;
            continue;
        }
        // The collected run goes out before the subscript to keep the reading order. Neighbouring
        // index letters leave it empty, and then nothing is typed.
        if (!run.isEmpty()) WordTypeText(run, word);
        run.clear();
        WordTypeSubscript(QString(ch), word);
    }
    if (!run.isEmpty()) WordTypeText(run, word);
}

// Prefers the term's ready text and otherwise rounds as twoModelG does, so the summands match
// those of the memo.
QString thicknessText(const layers::Term& t)
{
    return t.thicknessText.isEmpty() ? num::general(num::round(t.thickness, 3)) : t.thicknessText;
}
// Unlike the thickness, a resistivity without a ready text is formatted without rounding.
QString roText(const layers::Term& t) { return t.roText.isEmpty() ? num::general(t.ro) : t.roText; }
// Tells apart two different parts of layers in one formula: one stroke for Prime, two for Double,
// nothing for a whole layer.
QString markText(layers::Mark m)
{
    return m == layers::Mark::Prime ? QStringLiteral("'") : m == layers::Mark::Double ? QStringLiteral("\"") : QString();
}

// Types ρ with its index, or a plain letter with its index.
void rhoRun(ReportWriter& word, const QString& index)
{
    // In the Symbol font the Latin r is shown as ρ.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}
void letterRun(ReportWriter& word, const QString& letter, const QString& index)
{
    WordTypeText(letter, word);
    WordTypeSubscript(index, word);
}

// One mean of a model layer from the step record: "ρ = H / (terms)" or "ρ = (terms) / H", its
// numbers and result, as runs or as formula pictures. `e` "1Э" or "2Э", `suffix` "В" or "Г".
void writeMean(ReportWriter& word, draw::Bitmap& bm, int& pictures, bool drawn, const QString& e, const QString& suffix,
               const QVector<layers::Term>& terms, bool weighted, const QString& hValue, const QString& result,
               bool centred)
{
    // The harmonic mean is H divided by the sum of h/ρ, the weighted one the sum of ρ*h divided by
    // H. For 1 m of 100 and 2 m of 50 they give 3/(1/100+2/50) = 60 and (100*1+50*2)/3 = 66,67.
    // The result is not calculated here but comes in as text.
    const QString index = e + u'_' + suffix;
    // Pictures are centred in every case, typed formulas only on request. Both ways out set the
    // alignment back to left for the text that follows.
    if (drawn || centred) word.alignCenter();
    if (drawn) {
        // Five lists run in parallel, one entry per term in each; the formula and the numbers
        // match only while all five are filled in the same step.
        QStringList thickness, ro, primed, thicknessValues, roValues;
        for (const layers::Term& t : terms) {
            const QString n = QString::number(t.layer);
            // A length L belongs to the elements or the conductor and carries the suffix, as in
            // L2_В; a thickness H belongs to the soil layer and has just its number.
            thickness << (t.symbol == u'L' ? QStringLiteral("L") + n + u'_' + suffix : QStringLiteral("H") + n);
            ro << QStringLiteral("r") + n + u'_' + suffix;
            // The flag travels as text and doesn't tell Prime from Double; any mark makes it true.
            primed << (t.mark == layers::Mark::None ? QStringLiteral("false") : QStringLiteral("true"));
            thicknessValues << thicknessText(t);
            roValues << roText(t);
        }
        const QString lhs = QStringLiteral("r") + index;
        if (weighted) {
            WordInsertWeightedFormula(bm, word, lhs, QStringLiteral("Н") + index, thickness, ro, primed, pictures);
            // The numbers follow their formula as a second picture. `pictures` is handed on by
            // reference, so the count runs on from mean to mean.
            WordInsertWeightedNumbers(bm, word, lhs, hValue, result, thicknessValues, roValues, pictures);
        } else {
            WordInsertHarmonicFormula(bm, word, lhs, QStringLiteral("H") + index, thickness, ro, primed, pictures);
            WordInsertHarmonicNumbers(bm, word, lhs, hValue, result, thicknessValues, roValues, pictures);
        }
        word.alignLeft();
        return;
    }
    // Without pictures the formula is typed run by run, since each index needs a call of its own.
    // The two forms open differently: the weighted sum is the numerator, the harmonic one the
    // denominator after H.
    rhoRun(word, index);
    WordTypeText(weighted ? QStringLiteral(" = (") : QStringLiteral(" = H"), word);
    if (!weighted) {
        WordTypeSubscript(index, word);
        WordTypeText(QStringLiteral(" / ("), word);
    }
    bool first = true;
    for (const layers::Term& t : terms) {
        const QString n = QString::number(t.layer);
        const QString own = t.symbol == u'L' ? n + u'_' + suffix : n;
        if (!first) WordTypeText(QStringLiteral(" + "), word);
        first = false;
        // The stroke belongs to the thickness. In the weighted form it ends the product ρ*h, in
        // the harmonic form it stands between h and the division sign.
        if (weighted) {
            rhoRun(word, n + u'_' + suffix);
            letterRun(word, QStringLiteral("*") + t.symbol, own);
            if (t.mark != layers::Mark::None) WordTypeText(markText(t.mark), word);
        } else {
            letterRun(word, QString(t.symbol), own);
            WordTypeText(markText(t.mark) + u'/', word);
            rhoRun(word, n + u'_' + suffix);
        }
    }
    if (weighted) letterRun(word, QStringLiteral(") / H"), index);
    WordTypeText(weighted ? QStringLiteral(", Ом м;\r") : QStringLiteral("), Ом м;\r"), word);
    rhoRun(word, index);
    // The line of numbers takes its sum from layernarration, with the same terms and form as the
    // symbols above it.
    const QString numbers = layernarration::sumNumbers(terms, weighted);
    WordTypeText(weighted ? QStringLiteral(" = (%1) / %2 = %3 Ом м.\r").arg(numbers, hValue, result)
                          : QStringLiteral(" = %1 / (%2) = %3 Ом м.\r").arg(hValue, numbers, result),
                 word);
    word.alignLeft();
}

void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& spacing,
                      const QString& lengthIndex, const QString& count, const QString& ratio, const QString& value)
{
    // In the Symbol font the Latin h is shown as η. The symbol is typed twice, once for the
    // general form and once for the numbers.
    const auto eta = [&word, &index] {
        WordTypeSymbol(QStringLiteral("h"), word);
        WordTypeSubscript(index, word);
    };
    WordTypeText(title, word);
    word.alignCenter();
    eta();
    WordTypeText(QStringLiteral(" = F(N"), word);
    WordTypeSubscript(QStringLiteral("В"), word);
    WordTypeText(QStringLiteral("; ") + spacing + QStringLiteral("/L"), word);
    WordTypeSubscript(lengthIndex, word);
    WordTypeText(QStringLiteral(");\r"), word);
    eta();
    // `ratio` is the finished quotient of spacing and length, whereas the memo writes out the two
    // values. With 5 elements and a ratio of 1,5 the line begins F(5; 1,5).
    WordTypeText(QStringLiteral(" = F(%1; %2) = %3.\r").arg(count, ratio, value), word);
    word.alignLeft();
}

}  // namespace twomodelreport

namespace twomodelreport {

// Works on a copy, so the caller's words are unchanged. Besides the index of L and the end of the
// coefficient line it turns off the centring of typed means; drawn ones are centred regardless.
ReportWords oneLineWords(ReportWords w)
{
    w.lengthIndex = QStringLiteral("B");
    w.coefficientEnd = QStringLiteral("; ");
    w.centredMeans = false;
    return w;
}

// Writes the elements' model, then the conductor's, in the same sequence: design depth,
// thicknesses, resistivities, ratios. The branches follow the step record as modelLines does, so a
// change to one account has to be made in the other too. `advance` is called twice after the
// elements and once more after the conductor; it must hold a callable, because an empty
// std::function throws.
void writeModels(ReportWriter& word, const ModelReport& in, const ReportWords& w, const std::function<void()>& advance,
                 bool drawn)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) { rhoRun(word, index); };
    // The conductor's depth: T, with the index O where the device writes Tо.
    const auto depthT = [&](const QString& text) {
        t(text);
        if (w.depthO) sub(QStringLiteral("O"));
    };
    // One bitmap is redrawn for each picture of both models, and the count of pictures starts
    // again with every call.
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    const QString lv = in.lv;
    const auto g3 = [](double v) { return num::general(num::round(v, 3)); };
    // The layers differ as the model's fields show them.
    const auto differ = [](const layers::Model& m) { return num::parseOr(m.pe1, 0) != num::parseOr(m.pe2, 0); };

    // ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model.
    const auto ratios = [&](bool stands, bool real, const twomodelorder::ModelTexts& f) {
        const QString x = stands ? QStringLiteral("В") : QStringLiteral("Г");
        const QString whom = stands ? w.whom : QStringLiteral("горизонтального проводника");
        const QString i1 = (real ? QStringLiteral("1_") : QStringLiteral("1Э_")) + x;
        const QString i2 = (real ? QStringLiteral("2_") : QStringLiteral("2Э_")) + x;
        const auto ratio12 = [&] {
            rho(i1);
            t(QStringLiteral("/"));
            rho(i2);
        };
        // Types the relative depth in one of three shapes: (H-Tо)/L for elements below the
        // surface, H/L for elements from the surface, (H-T)/Lг for the conductor. It is used
        // twice, for the depth itself and in the lookup's condition, and `sep` supplies what
        // follows.
        const auto depth = [&](const QString& sep) {
            if (stands && !in.top.isEmpty()) {
                letterRun(word, QStringLiteral("(H"), real ? w.realDepthIndex : i1);
                letterRun(word, QStringLiteral("-T"), QStringLiteral("O"));
                letterRun(word, QStringLiteral(")/L"), w.lengthIndex);
            } else if (stands) {
                letterRun(word, QStringLiteral("H"), real ? w.realDepthIndex : i1);
                letterRun(word, QStringLiteral("/L"), w.lengthIndex);
            } else {
                letterRun(word, QStringLiteral("(H"), i1);
                depthT(QStringLiteral("-T"));
                letterRun(word, QStringLiteral(")/L"), x);
            }
            t(sep);
        };
        t(real ? QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта для %1:\r").arg(whom)
               : QStringLiteral("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли "
                                "для %1:\r")
                     .arg(whom));
        ratio12();
        t(QStringLiteral(" = %1 / %2 = %3.\r").arg(f.pe1, f.pe2, f.p1p2));
        t(QStringLiteral("Относительная глубина заложения %1:\r").arg(whom));
        // The numbers are chosen by the same tests as the symbols in `depth`; a new shape needs a
        // branch in both places.
        depth(stands && in.top.isEmpty() ? QStringLiteral(" = %1/%2 = %3.\r").arg(f.he1, lv, f.htl)
              : stands              ? QStringLiteral(" = (%1-%2)/%3 = %4.\r").arg(f.he1, in.top, lv, f.htl)
                                    : QStringLiteral(" = (%1-%2)/%3 = %4.\r").arg(f.he1, in.depth, in.lg, f.htl));
        t(real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного сопротивления его "
                                "нижнего слоя для %1 (при ")
                     .arg(whom)
               : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего слоя двухслойной "
                                "модели для %1 (при ")
                     .arg(whom));
        ratio12();
        t(u'=' + f.p1p2 + QStringLiteral("; "));
        depth(u'=' + f.htl + QStringLiteral("):\r"));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral("/"));
        rho(i2);
        t(QStringLiteral(" = %1.\r").arg(f.pep2));
        t(real ? QString(QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта для %1").arg(whom)
                         + w.realTitleEnd + u'\r')
               : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для %1:\r").arg(whom));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral(" = "));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral("/"));
        rho(i2);
        t(QStringLiteral(" * "));
        rho(i2);
        // For example a ratio of 1,5 and ρ2э = 100 read 1,5*100 = 150 Ом м. The device's blockEnd
        // is typed in the same run, after the line break.
        t(QStringLiteral(" = %1*%2 = %3 Ом м.\r").arg(f.pep2, f.pe2, f.pe) + w.blockEnd);
    };
    // Takes the layer number as counted in the text, from 1, and gives an empty text outside the
    // rows.
    const auto cellRo = [](const layers::LayerRows& rows, int layer) {
        return layer >= 1 && layer <= rows.size() ? rows[layer - 1].ro : QString();
    };

    // The stands.
    const layers::LayerRows& rowsV = in.rowsV;
    const layers::LayerRows& rowsG = in.rowsG;
    // Both models are bound here, before withConductor is looked at, so `in.g` must be set even
    // for a report without the conductor.
    const layers::Model& modelV = *in.v;
    const layers::Model& modelG = *in.g;
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    // Soil that already has two layers is taken as it is: no depth, no thicknesses and no means,
    // just the ratios with the real layers' symbols.
    if (modelV.realLayers) {
        t(QStringLiteral("Двухслойный грунт для %1 не приводится к двухслойной модели земли.\r").arg(w.whom));
        ratios(true, true, in.fv);
    } else {
        const layers::ModelSteps& st = modelV.steps;
        const QString k = num::general(vs.kHras), h = g3(modelV.hRasch);
        t(QStringLiteral("Приведение многослойного грунта к двухслойной модели для %1.\r"
                         "Расчетная глубина двухслойной модели земли:\rHрасч.в = %2*").arg(w.whom, k));
        // An empty `top` means elements from the surface, with K*Lв; otherwise the depth of their
        // tops is added to the length before multiplying. K = 2, Lв = 3 and To = 0,5 read
        // 2*(3+0,5).
        if (in.top.isEmpty()) {
            letterRun(word, QStringLiteral("L"), QStringLiteral("В"));
            t(QStringLiteral(" = %1*%2 = %3 м.\r").arg(k, lv, h));
        } else {
            letterRun(word, QStringLiteral("(L"), QStringLiteral("В"));
            letterRun(word, QStringLiteral("+T"), QStringLiteral("O"));
            t(QStringLiteral(") = %1*(%2+%3) = %4 м.\r").arg(k, lv, in.top, h));
        }
        // Many runs end with a bare H or L whose index is typed by the next call, so these calls
        // can't be reordered or separated.
        t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"));
        sub(QStringLiteral("1Э_В"));
        t(QStringLiteral(" = L"));
        sub(QStringLiteral("В"));
        // Elements from the surface have H1э = Lв and go straight to the result; the sum is
        // spelled out only when a depth is added.
        if (!in.top.isEmpty()) {
            letterRun(word, QStringLiteral("+T"), QStringLiteral("O"));
            t(QStringLiteral(" = %1+%2").arg(lv, in.top));
        }
        t(QStringLiteral(" = %1 м.\rТолщина нижнего слоя двухслойной модели земли:\rH").arg(in.fv.he1));
        sub(QStringLiteral("2Э_В"));
        t(QStringLiteral(" = Нрасч.в-Н"));
        sub(QStringLiteral("1Э_В"));
        t(QStringLiteral(" = %1-%2 = %3 м.\r").arg(h, in.fv.he1, in.fv.he2));
        // A model within soil layer 1 has one resistivity, ρ1, taken from the first row; the
        // separate upper and lower values are left out.
        if (st.inLayer1) {
            t(QStringLiteral("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью располагается в слое "
                             "грунта № 1):\r"));
            rho(QStringLiteral("Э_В"));
            t(QStringLiteral(" = "));
            rho(QStringLiteral("1_В"));
            t(QStringLiteral(" = %1 Ом м.\r").arg(cellRo(rowsV, 1)) + w.blockEnd);
        } else {
            // If the upper layer stays within soil layer 1, its value is copied from the row and
            // no mean is written.
            if (st.upperInLayer1()) {
                t(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели (верхний слой "
                                 "двухслойной модели полностью располагается в слое грунта № 1):\r"));
                rho(QStringLiteral("1Э_В"));
                t(QStringLiteral(" = "));
                rho(QStringLiteral("1_В"));
                t(QStringLiteral(" = %1 Ом м.\r").arg(cellRo(rowsV, 1)));
            } else {
                t(QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r"));
                writeMean(word, bm, pictures, drawn, QStringLiteral("1Э"), QStringLiteral("В"), st.upper, false,
                          in.fv.he1, in.fv.pe1, w.centredMeans);
            }
            if (st.lowerInOneLayer) {
                // st.boundary is the soil layer's number, counted from 1. It serves as the index
                // in the formula and also picks the row the value comes from.
                const QString p = QString::number(st.boundary);
                t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели (нижний слой "
                                 "двухслойной модели полностью располагается в слое грунта № %1):\r")
                      .arg(p));
                rho(QStringLiteral("2Э_В"));
                t(QStringLiteral(" = "));
                rho(p + QStringLiteral("_В"));
                t(QStringLiteral(" = %1 Ом м.\r").arg(cellRo(rowsV, st.boundary)));
            } else {
                t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"));
                // The lower layer's mean may take either form, so st.weighted is passed on; the
                // upper layer above passes a fixed false.
                writeMean(word, bm, pictures, drawn, QStringLiteral("2Э"), QStringLiteral("В"), st.lower, st.weighted,
                          in.fv.he2, in.fv.pe2, w.centredMeans);
            }
        }
        // This stands outside the branches above, so the model's fields alone decide whether the
        // ratios follow.
        if (differ(modelV)) ratios(true, false, in.fv);
    }
    // The elements' part counts as two steps of progress, whichever branches were taken.
    advance();
    advance();

    // The conductor.
    if (!in.withConductor) return;
    const layers::ModelSteps& st = modelG.steps;
    const QString k = num::general(gs.kHras), hMax = num::general(gs.hMax), h = g3(modelG.hRasch);
    t(w.conductorLead + QStringLiteral("Приведение многослойного грунта к двухслойной модели для горизонтального проводника.\r"
                                       "Расчетная глубина двухслойной модели земли:\rHрасч.г = %1*L").arg(k));
    sub(QStringLiteral("Г"));
    depthT(QStringLiteral("+T"));
    // First the depth as calculated, then, if it passes the limit, a sentence that replaces it.
    // `h`, used further down for H2э, is already the final depth.
    t(QStringLiteral(", м, но не более %1 м;\rHрасч.г = %2*%3+%4 = %5 м.\r")
          .arg(hMax, k, in.lg, in.depth, g3(modelG.hRasch0)));
    if (modelG.capped()) t(QStringLiteral("Так как Hрасч.г > %1 м, то Нрасч.г = %1 м.\r").arg(hMax));
    if (st.inLayer1) {
        t(QStringLiteral("Так как Нрасч.г<=H"));
        sub(QStringLiteral("1"));
        t(QStringLiteral(", то двухслойная модель земли полностью располагается в слое грунта № 1.\r"
                         "Эквивалентное удельное сопротивление грунта:\r"));
        rho(QStringLiteral("Э_Г"));
        t(QStringLiteral(" = "));
        rho(QStringLiteral("1_Г"));
        t(QStringLiteral(" = %1 Ом м.\r\r").arg(cellRo(rowsG, 1)));
    } else {
        if (st.upperInLayer1()) {
            // depthT adds the index O for devices that write Tо, so the sentence names the depth
            // as the formulas do.
            depthT(QStringLiteral("Так как Т"));
            t(QStringLiteral("<H"));
            sub(QStringLiteral("1"));
            t(QStringLiteral(", то верхний слой двухслойной модели земли полностью располагается в слое № 1 многослойного "
                             "грунта.\rТолщина верхнего слоя двухслойной модели земли:\rH"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = H"));
            sub(QStringLiteral("1"));
            // The thickness comes from the conductor's first row; without rows the place stays
            // empty.
            t(QStringLiteral(" = %1 м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели земли:\r")
                  .arg(rowsG.isEmpty() ? QString() : rowsG[0].h));
            rho(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = "));
            rho(QStringLiteral("1_Г"));
            t(QStringLiteral(" = %1 Ом м.\r").arg(cellRo(rowsG, 1)));
        } else {
            t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = "));
            QStringList numbers;
            // `numbers` also tells whether a term is the first: while it is empty no plus sign is
            // typed. The summands collected here are joined for the line of numbers after the
            // loop.
            for (const layers::Term& term : st.upper) {
                t(numbers.isEmpty() ? QStringLiteral("H") : QStringLiteral("+H"));
                sub(QString::number(term.layer));
                // One stroke is typed for any mark here, Double included, unlike in markText.
                if (term.mark != layers::Mark::None) t(QStringLiteral("'"));
                numbers << thicknessText(term);
            }
            t(QStringLiteral(", м;\rH"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = %1 = %2 м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r")
                  .arg(numbers.join(u'+'), in.fg.he1));
            writeMean(word, bm, pictures, drawn, QStringLiteral("1Э"), QStringLiteral("Г"), st.upper, false,
                      in.fg.he1, in.fg.pe1, w.centredMeans);
        }
        // The upper layer takes up the whole design depth, so there is no lower layer: H2э and ρ2э
        // are passed over and ρэ equals ρ1э.
        if (st.upperToDepth) {
            t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H"));
            sub(QStringLiteral("1Э_Г"));
            t(drawn ? QStringLiteral(" = Нрасч.г.\r") : QStringLiteral(" = Нрасч.г\r"));
            t(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта совпадает с эквивалентным удельным "
                             "сопротивлением верхнего слоя двухслойной модели:\r"));
            rho(QStringLiteral("Э_Г"));
            t(QStringLiteral(" = "));
            rho(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = %1 Ом м.\r\r").arg(in.fg.pe1));
        } else {
            t(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\rH"));
            sub(QStringLiteral("2Э_Г"));
            t(QStringLiteral(" = Нрасч.г-Н"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(", м;\rH"));
            sub(QStringLiteral("2Э_Г"));
            // The rounded final depth less H1э; the result is the model's text, not a subtraction
            // made here.
            t(QStringLiteral(" = %1-%2 = %3 м.\r").arg(h, in.fg.he1, in.fg.he2));
            if (st.lowerInOneLayer) {
                const QString p = QString::number(st.boundary);
                t(QStringLiteral("Нижний слой двухслойной модели земли полностью располагается в слое № %1 многослойного "
                                 "грунта.\rЭквивалентное удельное сопротивление нижнего слоя двухслойной модели земли:\r")
                      .arg(p));
                rho(QStringLiteral("2Э_Г"));
                t(QStringLiteral(" = "));
                rho(p + QStringLiteral("_Г"));
                t(QStringLiteral(" = %1 Ом м.\r").arg(in.fg.pe2));
            } else {
                t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"));
                writeMean(word, bm, pictures, drawn, QStringLiteral("2Э"), QStringLiteral("Г"), st.lower, st.weighted,
                          in.fg.he2, in.fg.pe2, w.centredMeans);
            }
        }
    }
    // The device's closing text belongs to the ratios and is typed only after them.
    if (differ(modelG)) {
        ratios(false, false, in.fg);
        t(w.conductorRatiosEnd);
    }
    advance();
}

}  // namespace twomodelreport

// Uses the same modelSections as the memo, so both documents carry the same written digits.
// Whether the conductor appears is decided by conductorInReport().
void TTwoModelForm::WriteReportModels(ReportWriter& word, const std::function<void()>& advance, bool drawn)
{
    twomodelreport::writeModels(word, modelSections(conductorInReport()), reportWords_, advance, drawn);
}

namespace twomodelreport {

void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value,
                      const QString& nv, const QString& s, const QString& lv)
{
    // The quotient has at most three decimals and no trailing zeros: 4,5 over 3 gives 1,5. Text
    // that can't be parsed counts as 0 for the spacing and as 1 for the length.
    const QString q = num::format(QStringLiteral("0.###"), num::parseOr(s, 0) / num::parseOr(lv, 1));
    writeUtilisation(word, title, index, QStringLiteral("s"), QStringLiteral("В"), nv, q, value);
}

void writeConstructionEnding(ReportWriter& word, const TfrmSech* f, const QString& index, bool conductor)
{
    // Finishes a line that the caller has begun with the construction's name. Both the listed size
    // and the text of EditDiam are handed over, together with the ending that closes the line.
    WordTypeConstructionSize(f->cmbSech->currentText(), f->cmbDiam->currentText(), f->EditDiam->text(), index,
                             QStringLiteral(" м;\r"), conductor, word);
}

}  // namespace twomodelreport

// ηв or ηг from the count and s/Lв, as two centred lines under the title.
void TTwoModelForm::WriteReportUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value)
{
    twomodelreport::writeUtilisation(word, title, index, value, SpinNV->text(), EditRasV->text(), EditLv->text());
}

// The conductor's D in the numbers of rг: the equivalent diameter of a strip or an angle, else
// the size itself.
QString TTwoModelForm::reportConductorDiameter() const
{
    // The same words pick out strips and angles in twomodelorder::conductorLines; if the two tests
    // drift apart, the report and the memo show different diameters.
    const QString construct = frmSechG->cmbSech->currentText();
    return construct.contains(QStringLiteral("полосовая")) || construct.contains(QStringLiteral("угловая"))
               ? frmSechG->EditDiam->text()
               : frmSechG->cmbDiam->currentText();
}


void TTwoModelForm::WriteReportConductorConstruction(ReportWriter& word)
{
    // The line is left open, without a break, because writeConstructionEnding continues it with
    // the size.
    WordTypeText(QStringLiteral("Параметры горизонтального проводника:\r- конструкция проводника: ") + frmSechG->cmbSech->currentText(),
                 word);
    twomodelreport::writeConstructionEnding(word, frmSechG, QStringLiteral("Г"), true);
}

namespace twomodelreport {

// Writes one block per row of the elements' table and calls `advance` after each, so the number of
// steps depends on the rows. Unlike the memo's layerLines it gives thickness and working length
// even without the conductor.
void writeLayers(ReportWriter& word, const layers::LayerRows& rowsV, const layers::LayerRows& rowsG, const QString& whom,
                 const std::function<void()>& advance, bool withConductor, const LayerWords& lw)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) { twomodelreport::rhoRun(word, index); };
    for (int i = 0; i < rowsV.size(); ++i) {
        const QString n = QString::number(i + 1);
        const layers::LayerRow& v = rowsV[i];
        t(QStringLiteral("%1-й слой:\r- тип грунта: %2;\r- удельное сопротивление слоя: ").arg(n, v.soil));
        rho(n);
        t(QStringLiteral(" = %1 Ом м;\r").arg(v.ro0));
        // `whom` hides the outer parameter so that one lambda serves the elements and the
        // conductor. `kEnd` closes only the coefficient's line; the other endings are fixed.
        const auto corrected = [&](const layers::LayerRow& r, const QString& index, const QString& whom, const QString& kEnd) {
            // As in the memo, the text "1" means no correction: ρ of the layer is repeated with
            // the new index. Otherwise the product is shown, for example 100*1,5 = 150.
            if (r.k != u"1") {
                t(QStringLiteral("- поправочный коэффициент для %1: %2").arg(whom, r.k) + kEnd + u'\r');
                t(QStringLiteral("- удельное сопротивление слоя для %1 с учетом поправочного коэффициента: ").arg(whom));
                rho(n + index);
                t(QStringLiteral(" = %1*%2 = %3 Ом м;\r").arg(r.ro0, r.k, r.ro));
            } else {
                t(QStringLiteral("- удельное сопротивление слоя для %1: ").arg(whom));
                rho(n + index);
                t(QStringLiteral(" = "));
                rho(n);
                t(QStringLiteral(" = %1 Ом м;\r").arg(r.ro0));
            }
        };
        corrected(v, QStringLiteral("_В"), whom, lw.elementsCoefficientEnd);
        // A missing conductor row is replaced by the elements' row of the same layer.
        if (withConductor)
            corrected(i < rowsG.size() ? rowsG[i] : v, QStringLiteral("_Г"), QStringLiteral("горизонтального проводника"),
                      QStringLiteral(";"));
        t(QStringLiteral("- толщина слоя: Н"));
        sub(n);
        t(QStringLiteral(" = %1 м;\r- длина рабочей части %2 в слое: L").arg(v.h, whom));
        // lengthIndex is appended directly to the layer number, so it has to bring its own
        // underscore.
        sub(n + lw.lengthIndex);
        t(QStringLiteral(" = %1 м.\r").arg(v.li));
        advance();
    }
}

}  // namespace twomodelreport

void TTwoModelForm::WriteReportLayers(ReportWriter& word, const std::function<void()>& advance, bool withConductor)
{
    // The braces fill LayerWords by position: first the end of the coefficient line, then the
    // index of L, which gets its underscore here.
    twomodelreport::writeLayers(word, Layers->rows(TLayerGridPair::V), Layers->rows(TLayerGridPair::G), reportWords_.whom,
                                advance, withConductor,
                                {reportWords_.coefficientEnd, u'_' + reportWords_.lengthIndex});
}

namespace twomodelreport {

// Has the same three cases as conductorLengthLines in the memo. Six elements at 5 m give (6-1)*5 =
// 25 m in a row and 6*5 = 30 m in a contour. `end` closes the line, so the caller decides on the
// punctuation and the break.
void writeConductorLength(ReportWriter& word, const QString& placement, const QString& rowSize, const QString& nv,
                          const QString& s, const QString& lg, const QString& end, const QString& countIndex)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    t(QStringLiteral("- длина проводника: L"));
    sub(QStringLiteral("Г"));
    if (placement == stand::Row) {
        t(QStringLiteral(" = (N"));
        sub(countIndex);
        t(QStringLiteral(" - 1) * s = (%1 - 1) * %2 = %3 м").arg(nv, s, lg) + end);
    } else if (placement == stand::Contour) {
        t(QStringLiteral(" = N"));
        sub(countIndex);
        t(QStringLiteral(" * s = %1 * %2 = %3 м").arg(nv, s, lg) + end);
    } else {
        // The row size is parsed only here, as the other placements don't need it. Two rows of
        // five at 3 m give (5-1)*2 + (2-1)*5 = 13 gaps, or 39 m.
        const stand::RowSize size = stand::parseRowSize(rowSize);
        t(QStringLiteral(" = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] * %3 = %4 м")
              .arg(QString::number(size.b), QString::number(size.a), s, lg) +
          end);
    }
}

}  // namespace twomodelreport

namespace twomodelreport {

// Types two lines, symbols and then numbers, without title or alignment; writeElementsSum adds
// these around it. Each piece ends with the letter whose index follows, hence cuts such as " = r".
void typeElementsSum(ReportWriter& word, const QString& rv1, const QString& nv, const QString& kiv, const QString& rv)
{
    const QString v = QStringLiteral("В");
    letterRun(word, QStringLiteral("R"), v);
    letterRun(word, QStringLiteral(" = r"), v);
    letterRun(word, QStringLiteral(" / (N"), v);
    WordTypeText(QStringLiteral(" * "), word);
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeSubscript(v, word);
    WordTypeText(QStringLiteral("), Ом;\r"), word);
    letterRun(word, QStringLiteral("R"), v);
    WordTypeText(QStringLiteral(" = %1 / (%2 * %3) = %4 Ом.\r").arg(rv1, nv, kiv, rv), word);
}

// Types rг = ρэ/(2πLг) * Ln[Lг²/(Dг*T)] in symbols and in numbers. With ρэ = 100, Lг = 10, Dг =
// 0,02 and T = 0,5 the logarithm is that of 10000, and rг is about 14,66 Ом. `depth` is the value
// and `depthSymbol` the letter; depthO adds an index to the letter.
void typeConductorAlone(ReportWriter& word, const QString& pe, const QString& lg, const QString& d, const QString& depth,
                        const QString& rg1, const QString& depthSymbol, bool depthO)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const QString g = QStringLiteral("Г");
    letterRun(word, QStringLiteral("r"), g);
    t(QStringLiteral(" = "));
    rhoRun(word, QStringLiteral("Э_Г"));
    letterRun(word, QStringLiteral("/(2*П*L"), g);
    letterRun(word, QStringLiteral(") * Ln[L"), g);
    WordTypeSuperscript(QStringLiteral("2"), word);
    letterRun(word, QStringLiteral("/(D"), g);
    t(u'*' + depthSymbol);
    if (depthO) WordTypeSubscript(QStringLiteral("О"), word);
    t(QStringLiteral(")], Ом;\r"));
    letterRun(word, QStringLiteral("r"), g);
    // %2, the length, occurs twice: in the divisor and under the logarithm, where the next call
    // adds its exponent. The run therefore has to end right after it.
    t(QStringLiteral(" = %1/(2*%3*%2) * Ln[%2").arg(pe, lg, num::pi(rg1)));
    WordTypeSuperscript(QStringLiteral("2"), word);
    t(QStringLiteral("/(%1*%2)] = %3 Ом.\r").arg(d, depth, rg1));
}

// The conductor's own resistance divided by its coefficient: rг = 12 and ηг = 0,6 give Rг = 20 Ом.
void typeConductorSum(ReportWriter& word, const QString& rg1, const QString& kig, const QString& rg)
{
    const QString g = QStringLiteral("Г");
    letterRun(word, QStringLiteral("R"), g);
    letterRun(word, QStringLiteral(" = r"), g);
    WordTypeText(QStringLiteral(" / "), word);
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeSubscript(g, word);
    WordTypeText(QStringLiteral(", Ом;\r"), word);
    letterRun(word, QStringLiteral("R"), g);
    WordTypeText(QStringLiteral(" = %1 / %2 = %3 Ом.\r").arg(rg1, kig, rg), word);
}

// The parallel connection of elements and conductor; Rв = 6 and Rг = 3 give 18/9 = 2 Ом. %1 and %2
// are each used twice, in the product and in the sum.
void typeTotal(ReportWriter& word, const QString& rv, const QString& rg, const QString& r)
{
    letterRun(word, QStringLiteral("R = R"), QStringLiteral("В"));
    letterRun(word, QStringLiteral("*R"), QStringLiteral("Г"));
    letterRun(word, QStringLiteral(" / (R"), QStringLiteral("В"));
    letterRun(word, QStringLiteral("+R"), QStringLiteral("Г"));
    WordTypeText(QStringLiteral("), Ом;\r"), word);
    WordTypeText(QStringLiteral("R = %1*%2 / (%1+%2) = %3 Ом.\r").arg(rv, rg, r), word);
}

// The title stays left-aligned, the two formula lines are centred, and the alignment goes back to
// left so that later paragraphs don't inherit the centring. The three functions below follow the
// same pattern.
void writeElementsSum(ReportWriter& word, const QString& all, const QString& rv1, const QString& nv, const QString& kiv,
                      const QString& rv)
{
    WordTypeText(QStringLiteral("Общее сопротивление %1:\r").arg(all), word);
    word.alignCenter();
    typeElementsSum(word, rv1, nv, kiv, rv);
    word.alignLeft();
}

void writeConductorAlone(ReportWriter& word, const QString& pe, const QString& lg, const QString& d, const QString& depth,
                         const QString& rg1, bool depthO)
{
    WordTypeText(QStringLiteral("Сопротивление только горизонтального проводника:\r"), word);
    word.alignCenter();
    typeConductorAlone(word, pe, lg, d, depth, rg1, QStringLiteral("Т"), depthO);
    word.alignLeft();
}

void writeConductorWithElements(ReportWriter& word, const QString& all, const QString& rg1, const QString& kig,
                                const QString& rg)
{
    WordTypeText(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния %1:\r").arg(all), word);
    word.alignCenter();
    typeConductorSum(word, rg1, kig, rg);
    word.alignLeft();
}

void writeTotal(ReportWriter& word, const QString& rv, const QString& rg, const QString& r)
{
    WordTypeText(QStringLiteral("Общее сопротивление заземляющего устройства:\r"), word);
    word.alignCenter();
    typeTotal(word, rv, rg, r);
    word.alignLeft();
}

}  // namespace twomodelreport

// The report's index for the elements' length also serves as the index of their count N.
void TTwoModelForm::WriteReportConductorLength(ReportWriter& word, const QString& end)
{
    twomodelreport::writeConductorLength(word, ComboRazm->currentText(), cmbRazmerRyad->currentText(), SpinNV->text(),
                                         EditRasV->text(), EditLg->text(), end, reportWords_.lengthIndex);
}

// `depth` is the letter for the formula, while the value of the depth is read from EditGlub. No
// title and no alignment are set, and the letter gets no O index.
void TTwoModelForm::WriteLinearConductorFormula(ReportWriter& word, const QString& depth)
{
    twomodelreport::typeConductorAlone(word, partTexts().peg, EditLg->text(), reportConductorDiameter(), EditGlub->text(),
                                       partTexts().rg1, depth, false);
}

// A null `bm` asks for typed formulas. Otherwise the same two lines are drawn as pictures, and
// `pictures` is carried on across the calls.
void TTwoModelForm::WriteReportElementsSum(ReportWriter& word, const QString& all, draw::Bitmap* bm, int& pictures)
{
    if (!bm) {
        twomodelreport::writeElementsSum(word, all, partTexts().rv1, SpinNV->text(), EditKIV->text(), partTexts().rv);
        return;
    }
    WordTypeText(QStringLiteral("Общее сопротивление %1:\r").arg(all), word);
    word.alignCenter();
    // The marks count from the start of "NВ*hВ": index В at 2, h in Symbol at 4, its index at 5.
    twomodelreport::standsFormula(*bm, QStringLiteral("hВ"), twomodelreport::marks({{2, 'b'}, {4, 's'}, {5, 'b'}}),
                                  QStringLiteral(", Ом;"));
    // The symbols have to be inserted before the next drawing, because the numbers are drawn on
    // the same bitmap.
    WordInsertFormulaBitmap(*bm, word, pictures);
    DrawFormulaPicture(*bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(*bm, y, QStringLiteral("RВ = "), twomodelreport::sub2(), x);
        DrawFraction(*bm, y, partTexts().rv1, SpinNV->text() + u'*' + EditKIV->text(), x);
        DrawCenteredText(*bm, y, QStringLiteral(" = %1 Ом.").arg(partTexts().rv), x);
    });
    WordInsertFormulaBitmap(*bm, word, pictures);
    word.alignLeft();
}

// Works like WriteReportElementsSum, with the conductor's coefficient alone as the denominator.
void TTwoModelForm::WriteReportConductorSum(ReportWriter& word, const QString& all, draw::Bitmap* bm, int& pictures)
{
    if (!bm) {
        twomodelreport::writeConductorWithElements(word, all, partTexts().rg1, EditKIG->text(), partTexts().rg);
        return;
    }
    WordTypeText(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния %1:\r").arg(all), word);
    word.alignCenter();
    // The text is just "hГ", so the Symbol mark is at 1 and the index at 2.
    twomodelreport::conductorWithElements(*bm, QStringLiteral("hГ"), twomodelreport::marks({{1, 's'}, {2, 'b'}}),
                                          QStringLiteral(", Ом;"));
    WordInsertFormulaBitmap(*bm, word, pictures);
    DrawFormulaPicture(*bm, QStringLiteral("Rг = "), [&](int y, int& x) {
        DrawCenteredFormulaText(*bm, y, QStringLiteral("RГ = "), twomodelreport::sub2(), x);
        DrawFraction(*bm, y, partTexts().rg1, EditKIG->text(), x);
        DrawCenteredText(*bm, y, QStringLiteral(" = %1 Ом.").arg(partTexts().rg), x);
    });
    WordInsertFormulaBitmap(*bm, word, pictures);
    word.alignLeft();
}

// The result R comes from EditVS1, not from the device parts that supply Rв and Rг.
void TTwoModelForm::WriteReportTotal(ReportWriter& word, draw::Bitmap* bm, int& pictures)
{
    if (!bm) {
        twomodelreport::writeTotal(word, partTexts().rv, partTexts().rg, EditVS1->text());
        return;
    }
    WordTypeText(QStringLiteral("Общее сопротивление заземляющего устройства:\r"), word);
    word.alignCenter();
    twomodelreport::totalFormula(*bm, QStringLiteral(", Ом;"));
    WordInsertFormulaBitmap(*bm, word, pictures);
    DrawFormulaPicture(*bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(*bm, y, QStringLiteral("R = "), x);
        // Numerator and denominator are joined from the shown texts, so the picture reads 6*3 over
        // 6+3 and repeats the digits of the two sums above.
        DrawFraction(*bm, y, partTexts().rv + u'*' + partTexts().rg, partTexts().rv + u'+' + partTexts().rg, x);
        DrawCenteredText(*bm, y, QStringLiteral(" = %1 Ом.").arg(EditVS1->text()), x);
    });
    WordInsertFormulaBitmap(*bm, word, pictures);
    word.alignLeft();
}
