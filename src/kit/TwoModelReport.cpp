// The report's account of the two models, the utilisation coefficients and the conductor's
// diameter, shared by the forms of vertical elements and a conductor in multi-layer soil.
#include "TwoModelForm.h"

#include "Formula.h"
#include "FormulaLayers.h"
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
    FormulaMarks m;
    for (const auto& [position, kind] : list)
        formula::mark(m, position, kind == 'b'   ? QStringLiteral("Sub")
                                   : kind == 'p' ? QStringLiteral("Super")
                                                 : QStringLiteral("Symbol"));
    return m;
}

const FormulaMarks& sub2()
{
    static const FormulaMarks m = marks({{2, 'b'}});
    return m;
}

void standsFormula(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rВ"), QStringLiteral("NВ*") + utilisation, sub2(), denominator, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void conductorFormula(draw::Bitmap& bm, const QString& tail, const QString& under, const FormulaMarks& underMarks)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"),
                            marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("LГ2"), under, marks({{2, 'b'}, {3, 'p'}}), underMarks, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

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
        const FormulaMarks m = marks({{2, 'b'}, {5, 'b'}});
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), m, m, x);
        DrawCenteredText(bm, y, tail, x);
    });
}


QString thicknessText(const layers::Term& t)
{
    return t.thicknessText.isEmpty() ? num::general(num::round(t.thickness, 3)) : t.thicknessText;
}
QString roText(const layers::Term& t) { return t.roText.isEmpty() ? num::general(t.ro) : t.roText; }
QString markText(layers::Mark m)
{
    return m == layers::Mark::Prime ? QStringLiteral("'") : m == layers::Mark::Double ? QStringLiteral("\"") : QString();
}

// Types ρ with its index, or a plain letter with its index.
void rhoRun(ReportWriter& word, const QString& index)
{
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
               const QVector<layers::Term>& terms, bool weighted, const QString& hValue, const QString& result)
{
    const QString index = e + u'_' + suffix;
    word.alignCenter();
    if (drawn) {
        QStringList thickness, ro, primed, thicknessValues, roValues;
        for (const layers::Term& t : terms) {
            const QString n = QString::number(t.layer);
            thickness << (t.symbol == u'L' ? QStringLiteral("L") + n + u'_' + suffix : QStringLiteral("H") + n);
            ro << QStringLiteral("r") + n + u'_' + suffix;
            primed << (t.mark == layers::Mark::None ? QStringLiteral("false") : QStringLiteral("true"));
            thicknessValues << thicknessText(t);
            roValues << roText(t);
        }
        const QString lhs = QStringLiteral("r") + index;
        if (weighted) {
            WordInsertWeightedFormula(bm, word, lhs, QStringLiteral("Н") + index, thickness, ro, primed, pictures);
            WordInsertWeightedNumbers(bm, word, lhs, hValue, result, thicknessValues, roValues, pictures);
        } else {
            WordInsertHarmonicFormula(bm, word, lhs, QStringLiteral("H") + index, thickness, ro, primed, pictures);
            WordInsertHarmonicNumbers(bm, word, lhs, hValue, result, thicknessValues, roValues, pictures);
        }
        word.alignLeft();
        return;
    }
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
    const QString numbers = layernarration::sumNumbers(terms, weighted);
    WordTypeText(weighted ? QStringLiteral(" = (%1) / %2 = %3 Ом м.\r").arg(numbers, hValue, result)
                          : QStringLiteral(" = %1 / (%2) = %3 Ом м.\r").arg(hValue, numbers, result),
                 word);
    word.alignLeft();
}

void writeUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& spacing,
                      const QString& lengthIndex, const QString& count, const QString& ratio, const QString& value)
{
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
    WordTypeText(QStringLiteral(" = F(%1; %2) = %3.\r").arg(count, ratio, value), word);
    word.alignLeft();
}

}  // namespace twomodelreport

// The two-layer models of the elements and of the conductor, from the reductions' step records.
void TTwoModelForm::WriteReportModels(ReportWriter& word, const std::function<void()>& advance, bool drawn)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    using namespace twomodelreport;
    const auto rho = [&word](const QString& index) { rhoRun(word, index); };
    const ReportWords& w = reportWords_;
    // The conductor's depth: T, with the index O where the device writes Tо.
    const auto depthT = [&](const QString& text) {
        t(text);
        if (w.depthO) sub(QStringLiteral("O"));
    };
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    const QString lv = EditLv->text();
    const auto g3 = [](double v) { return num::general(num::round(v, 3)); };
    const auto differ = [](QLineEdit* a, QLineEdit* b) { return num::parseOr(a->text(), 0) != num::parseOr(b->text(), 0); };

    // ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model.
    const auto ratios = [&](bool stands, bool real, QLineEdit* pe1, QLineEdit* pe2, QLineEdit* ratio, QLineEdit* he1,
                            QLineEdit* htl, QLineEdit* pep2, QLineEdit* pe) {
        const QString x = stands ? QStringLiteral("В") : QStringLiteral("Г");
        const QString whom = stands ? w.whom : QStringLiteral("горизонтального проводника");
        const QString i1 = (real ? QStringLiteral("1_") : QStringLiteral("1Э_")) + x;
        const QString i2 = (real ? QStringLiteral("2_") : QStringLiteral("2Э_")) + x;
        const auto ratio12 = [&] {
            rho(i1);
            t(QStringLiteral("/"));
            rho(i2);
        };
        const auto depth = [&](const QString& sep) {
            if (stands) {
                letterRun(word, QStringLiteral("H"), real ? w.realDepthIndex : i1);
                letterRun(word, QStringLiteral("/L"), x);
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
        t(QStringLiteral(" = %1 / %2 = %3.\r").arg(pe1->text(), pe2->text(), ratio->text()));
        t(QStringLiteral("Относительная глубина заложения %1:\r").arg(whom));
        depth(stands ? QStringLiteral(" = %1/%2 = %3.\r").arg(he1->text(), lv, htl->text())
                     : QStringLiteral(" = (%1-%2)/%3 = %4.\r").arg(he1->text(), EditGlub->text(), EditLg->text(), htl->text()));
        t(real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного сопротивления его "
                                "нижнего слоя для %1 (при ")
                     .arg(whom)
               : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего слоя двухслойной "
                                "модели для %1 (при ")
                     .arg(whom));
        ratio12();
        t(u'=' + ratio->text() + QStringLiteral("; "));
        depth(u'=' + htl->text() + QStringLiteral("):\r"));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral("/"));
        rho(i2);
        t(QStringLiteral(" = %1.\r").arg(pep2->text()));
        t(real ? QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта для %1:\r").arg(whom)
               : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для %1:\r").arg(whom));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral(" = "));
        rho(QStringLiteral("Э_") + x);
        t(QStringLiteral("/"));
        rho(i2);
        t(QStringLiteral(" * "));
        rho(i2);
        t(QStringLiteral(" = %1*%2 = %3 Ом м.\r").arg(pep2->text(), pe2->text(), pe->text()) + w.blockEnd);
    };
    const auto cellRo = [](const layers::LayerRows& rows, int layer) {
        return layer >= 1 && layer <= rows.size() ? rows[layer - 1].ro : QString();
    };

    // The stands.
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    if (modelV_.realLayers) {
        t(QStringLiteral("Двухслойный грунт для %1 не приводится к двухслойной модели земли.\r").arg(w.whom));
        ratios(true, true, EditPe1_v, EditPe2_v, EditPe1_Pe2_v, EditHe1_v, EditH_T_L_v, EditPe_Pe2_v, EditPe_v);
    } else {
        const layers::ModelSteps& st = modelV_.steps;
        const QString k = num::general(vs.kHras), h = g3(modelV_.hRasch);
        t(QStringLiteral("Приведение многослойного грунта к двухслойной модели для %1.\r"
                         "Расчетная глубина двухслойной модели земли:\rHрасч.в = %2*L").arg(w.whom, k));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = %1*%2 = %3 м.\rТолщина верхнего слоя двухслойной модели земли:\rH").arg(k, lv, h));
        sub(QStringLiteral("1Э_В"));
        t(QStringLiteral(" = L"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = %1 м.\rТолщина нижнего слоя двухслойной модели земли:\rH").arg(EditHe1_v->text()));
        sub(QStringLiteral("2Э_В"));
        t(QStringLiteral(" = Нрасч.в-Н"));
        sub(QStringLiteral("1Э_В"));
        t(QStringLiteral(" = %1-%2 = %3 м.\r").arg(h, EditHe1_v->text(), EditHe2_v->text()));
        if (st.inLayer1) {
            t(QStringLiteral("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью располагается в слое "
                             "грунта № 1):\r"));
            rho(QStringLiteral("Э_В"));
            t(QStringLiteral(" = "));
            rho(QStringLiteral("1_В"));
            t(QStringLiteral(" = %1 Ом м.\r").arg(cellRo(rowsV, 1)) + w.blockEnd);
        } else {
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
                          EditHe1_v->text(), EditPe1_v->text());
            }
            if (st.lowerInOneLayer) {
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
                writeMean(word, bm, pictures, drawn, QStringLiteral("2Э"), QStringLiteral("В"), st.lower, st.weighted,
                          EditHe2_v->text(), EditPe2_v->text());
            }
        }
        if (differ(EditPe1_v, EditPe2_v))
            ratios(true, false, EditPe1_v, EditPe2_v, EditPe1_Pe2_v, EditHe1_v, EditH_T_L_v, EditPe_Pe2_v, EditPe_v);
    }
    advance();
    advance();

    // The conductor.
    if (!conductorInReport()) return;
    const layers::ModelSteps& st = modelG_.steps;
    const QString k = num::general(gs.kHras), hMax = num::general(gs.hMax), h = g3(modelG_.hRasch);
    t(w.conductorLead + QStringLiteral("Приведение многослойного грунта к двухслойной модели для горизонтального проводника.\r"
                                       "Расчетная глубина двухслойной модели земли:\rHрасч.г = %1*L").arg(k));
    sub(QStringLiteral("Г"));
    depthT(QStringLiteral("+T"));
    t(QStringLiteral(", м, но не более %1 м;\rHрасч.г = %2*%3+%4 = %5 м.\r")
          .arg(hMax, k, EditLg->text(), EditGlub->text(), g3(modelG_.hRasch0)));
    if (modelG_.capped()) t(QStringLiteral("Так как Hрасч.г > %1 м, то Нрасч.г = %1 м.\r").arg(hMax));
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
            depthT(QStringLiteral("Так как Т"));
            t(QStringLiteral("<H"));
            sub(QStringLiteral("1"));
            t(QStringLiteral(", то верхний слой двухслойной модели земли полностью располагается в слое № 1 многослойного "
                             "грунта.\rТолщина верхнего слоя двухслойной модели земли:\rH"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = H"));
            sub(QStringLiteral("1"));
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
            for (const layers::Term& term : st.upper) {
                t(numbers.isEmpty() ? QStringLiteral("H") : QStringLiteral("+H"));
                sub(QString::number(term.layer));
                if (term.mark != layers::Mark::None) t(QStringLiteral("'"));
                numbers << thicknessText(term);
            }
            t(QStringLiteral(", м;\rH"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = %1 = %2 м.\rЭквивалентное удельное сопротивление верхнего слоя двухслойной модели:\r")
                  .arg(numbers.join(u'+'), EditHe1_g->text()));
            writeMean(word, bm, pictures, drawn, QStringLiteral("1Э"), QStringLiteral("Г"), st.upper, false,
                      EditHe1_g->text(), EditPe1_g->text());
        }
        if (st.upperToDepth) {
            t(QStringLiteral("Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H"));
            sub(QStringLiteral("1Э_Г"));
            t(drawn ? QStringLiteral(" = Нрасч.г.\r") : QStringLiteral(" = Нрасч.г\r"));
            t(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта совпадает с эквивалентным удельным "
                             "сопротивлением верхнего слоя двухслойной модели:\r"));
            rho(QStringLiteral("Э_Г"));
            t(QStringLiteral(" = "));
            rho(QStringLiteral("1Э_Г"));
            t(QStringLiteral(" = %1 Ом м.\r\r").arg(EditPe1_g->text()));
        } else {
            t(QStringLiteral("Толщина нижнего слоя двухслойной модели земли:\rH"));
            sub(QStringLiteral("2Э_Г"));
            t(QStringLiteral(" = Нрасч.г-Н"));
            sub(QStringLiteral("1Э_Г"));
            t(QStringLiteral(", м;\rH"));
            sub(QStringLiteral("2Э_Г"));
            t(QStringLiteral(" = %1-%2 = %3 м.\r").arg(h, EditHe1_g->text(), EditHe2_g->text()));
            if (st.lowerInOneLayer) {
                const QString p = QString::number(st.boundary);
                t(QStringLiteral("Нижний слой двухслойной модели земли полностью располагается в слое № %1 многослойного "
                                 "грунта.\rЭквивалентное удельное сопротивление нижнего слоя двухслойной модели земли:\r")
                      .arg(p));
                rho(QStringLiteral("2Э_Г"));
                t(QStringLiteral(" = "));
                rho(p + QStringLiteral("_Г"));
                t(QStringLiteral(" = %1 Ом м.\r").arg(EditPe2_g->text()));
            } else {
                t(QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\r"));
                writeMean(word, bm, pictures, drawn, QStringLiteral("2Э"), QStringLiteral("Г"), st.lower, st.weighted,
                          EditHe2_g->text(), EditPe2_g->text());
            }
        }
    }
    if (differ(EditPe1_g, EditPe2_g))
        ratios(false, false, EditPe1_g, EditPe2_g, EditPe1_Pe2_g, EditHe1_g, EditH_T_L_g, EditPe_Pe2_g, EditPe_g);
    advance();
}

// ηв or ηг from the count and s/Lв, as two centred lines under the title.
void TTwoModelForm::WriteReportUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value)
{
    const QString q = num::format(QStringLiteral("0.###"), num::parseOr(EditRasV->text(), 0) / num::parseOr(EditLv->text(), 1));
    twomodelreport::writeUtilisation(word, title, index, QStringLiteral("s"), QStringLiteral("В"), SpinNV->text(), q, value);
}

// The conductor's D in the numbers of rг: the equivalent diameter of a strip or an angle, else
// the size itself.
QString TTwoModelForm::reportConductorDiameter() const
{
    const QString construct = frmSechG->cmbSech->currentText();
    return construct.contains(QStringLiteral("полосовая")) || construct.contains(QStringLiteral("угловая"))
               ? frmSechG->EditDiam->text()
               : frmSechG->cmbDiam->currentText();
}


void TTwoModelForm::WriteReportConductorConstruction(ReportWriter& word)
{
    const QString construct = frmSechG->cmbSech->currentText();
    WordTypeText(QStringLiteral("Параметры горизонтального проводника:\r- конструкция проводника: ") + construct, word);
    WordTypeConstructionSize(construct, frmSechG->cmbDiam->currentText(), frmSechG->EditDiam->text(), QStringLiteral("Г"),
                             QStringLiteral(" м;\r"), true, word);
}

void TTwoModelForm::WriteReportLayers(ReportWriter& word, const std::function<void()>& advance, bool withConductor)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) { twomodelreport::rhoRun(word, index); };
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    for (int i = 0; i < rowsV.size(); ++i) {
        const QString n = QString::number(i + 1);
        const layers::LayerRow& v = rowsV[i];
        t(QStringLiteral("%1-й слой:\r- тип грунта: %2;\r- удельное сопротивление слоя: ").arg(n, v.soil));
        rho(n);
        t(QStringLiteral(" = %1 Ом м;\r").arg(v.ro0));
        const auto corrected = [&](const layers::LayerRow& r, const QString& index, const QString& whom) {
            if (r.k != u"1") {
                t(QStringLiteral("- поправочный коэффициент для %1: %2;\r").arg(whom, r.k));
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
        corrected(v, QStringLiteral("_В"), reportWords_.whom);
        if (withConductor)
            corrected(i < rowsG.size() ? rowsG[i] : v, QStringLiteral("_Г"), QStringLiteral("горизонтального проводника"));
        t(QStringLiteral("- толщина слоя: Н"));
        sub(n);
        t(QStringLiteral(" = %1 м;\r- длина рабочей части %2 в слое: L").arg(v.h, reportWords_.whom));
        sub(n + QStringLiteral("_В"));
        t(QStringLiteral(" = %1 м.\r").arg(v.li));
        advance();
    }
}

void TTwoModelForm::WriteReportConductorLength(ReportWriter& word, const QString& end)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const QString placement = ComboRazm->currentText(), nv = SpinNV->text(), s = EditRasV->text(), lg = EditLg->text();
    t(QStringLiteral("- длина проводника: L"));
    sub(QStringLiteral("Г"));
    if (placement == stand::Row) {
        t(QStringLiteral(" = (N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" - 1) * s = (%1 - 1) * %2 = %3 м").arg(nv, s, lg) + end);
    } else if (placement == stand::Contour) {
        t(QStringLiteral(" = N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" * s = %1 * %2 = %3 м").arg(nv, s, lg) + end);
    } else {
        const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
        t(QStringLiteral(" = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] * %3 = %4 м")
              .arg(QString::number(size.b), QString::number(size.a), s, lg) +
          end);
    }
}

void TTwoModelForm::drawElementsSum(draw::Bitmap& bm) const
{
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), twomodelreport::sub2(), x);
        DrawFraction(bm, y, EditRV1->text(), SpinNV->text() + u'*' + EditKIV->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRV->text()), x);
    });
}

void TTwoModelForm::drawConductorSum(draw::Bitmap& bm) const
{
    DrawFormulaPicture(bm, QStringLiteral("Rг = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), twomodelreport::sub2(), x);
        DrawFraction(bm, y, EditRG1->text(), EditKIG->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRG->text()), x);
    });
}

void TTwoModelForm::drawTotalSum(draw::Bitmap& bm) const
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFraction(bm, y, EditRV->text() + u'*' + EditRG->text(), EditRV->text() + u'+' + EditRG->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditVS1->text()), x);
    });
}
