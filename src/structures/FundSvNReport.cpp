// The formula pictures of the stands calculation and its report with formula pictures; the
// report reads the texts the last calculation left in the form.
#include "FundSvNU.h"

#include "EUFrame.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "LayerNarration.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <initializer_list>
#include <utility>

namespace fundsvnreport {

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

// "DВ = (4*с²/П)^1/2" up to the tail; `c` the side as a text, `pi` "П" or "3,14".
void diameterByArea(draw::Bitmap& bm, const QString& c, const QString& pi, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Dв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("DВ = ("), sub2(), x);
        const QString numerator = QStringLiteral("4*") + c + u'2';
        DrawFormulaFraction(bm, y, numerator, pi, marks({{int(numerator.size()), 'p'}}), {}, x);
        DrawCenteredFormulaText(bm, y, QStringLiteral(")1/2"), marks({{2, 'p'}, {3, 'p'}, {4, 'p'}}), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void diameterByPerimeter(draw::Bitmap& bm, const QString& c, const QString& pi, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Dв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("DВ = "), sub2(), x);
        DrawFraction(bm, y, QStringLiteral("4*") + c, pi, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void standFormula(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("Kб*rЭ_В"), QStringLiteral("2*П*LВ"),
                            marks({{2, 'b'}, {4, 's'}, {5, 'b'}, {6, 'b'}, {7, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("4*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2(), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void standsFormula(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rВ"), QStringLiteral("NВ*") + utilisation, sub2(), denominator, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void conductorFormula(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"),
                            marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("LГ2"), QStringLiteral("T*DГ"), marks({{2, 'b'}, {3, 'p'}}),
                            marks({{4, 'b'}}), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void conductorWithStands(draw::Bitmap& bm, const QString& utilisation, const FormulaMarks& denominator,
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

}  // namespace fundsvnreport

using namespace fundsvnreport;

void TFundSvNF::DrawFormulaPe1_v(draw::Bitmap& bm)
{
    DrawHarmonicFormulaK(bm, QStringLiteral("r1Э_В"), QStringLiteral("H1Э_В"), QStringLiteral("_В"));
}
void TFundSvNF::DrawFormulaPe2_vByResistivity(draw::Bitmap& bm)
{
    DrawWeightedFormulaK(bm, QStringLiteral("r2Э_В"), QStringLiteral("H2Э_В"), QStringLiteral("_В"));
}
void TFundSvNF::DrawFormulaPe2_vByConductivity(draw::Bitmap& bm)
{
    DrawHarmonicFormulaK(bm, QStringLiteral("r2Э_В"), QStringLiteral("H2Э_В"), QStringLiteral("_В"));
}
void TFundSvNF::DrawFormulaPe1_g(draw::Bitmap& bm)
{
    DrawHarmonicFormulaK(bm, QStringLiteral("r1Э_Г"), QStringLiteral("H1Э_Г"), QStringLiteral("_Г"));
}
void TFundSvNF::DrawFormulaPe2_gByResistivity(draw::Bitmap& bm)
{
    DrawWeightedFormulaK(bm, QStringLiteral("r2Э_Г"), QStringLiteral("H2Э_Г"), QStringLiteral("_Г"));
}
void TFundSvNF::DrawFormulaPe2_gByConductivity(draw::Bitmap& bm)
{
    DrawHarmonicFormulaK(bm, QStringLiteral("r2Э_Г"), QStringLiteral("H2Э_Г"), QStringLiteral("_Г"));
}
void TFundSvNF::DrawFormulaDstByArea(draw::Bitmap& bm)
{
    diameterByArea(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м,"));
}
void TFundSvNF::DrawFormulaDstByPerimeter(draw::Bitmap& bm)
{
    diameterByPerimeter(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м,"));
}
void TFundSvNF::DrawFormulaRV1(draw::Bitmap& bm) { standFormula(bm, QStringLiteral(", Ом,")); }
void TFundSvNF::DrawFormulaRV(draw::Bitmap& bm)
{
    standsFormula(bm, QStringLiteral("КИВ"), marks({{2, 'b'}, {5, 'b'}, {6, 'b'}}), QStringLiteral(", Ом,"));
}
void TFundSvNF::DrawFormulaRG1(draw::Bitmap& bm) { conductorFormula(bm, QStringLiteral(", Ом,")); }
// Sized by its own probe: drawn alone it still fits its fraction.
void TFundSvNF::DrawFormulaRG(draw::Bitmap& bm)
{
    conductorWithStands(bm, QStringLiteral("КИГ"), marks({{2, 'b'}, {3, 'b'}}), QStringLiteral(", Ом,"));
}
void TFundSvNF::DrawFormulaR(draw::Bitmap& bm) { totalFormula(bm, QStringLiteral(", Ом.")); }

// --- the report with formula pictures ----------------------------------------------------------

// The description, the stands, the conductor and the layers: the same in both reports.
void TFundSvNF::WriteReportHead(ReportWriter& word, const std::function<void()>& advance)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    const QString placement = ComboRazm->currentText();
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    const QString b = QString::number(size.b), a = QString::number(size.a);

    // The device.
    t(withConductor
          ? QStringLiteral("\rСложное заземляющее устройство располагается в многослойной земле и представляет собой "
                           "совокупность железобетонных стоек (свай), соединенных между собой горизонтальным проводником. "
                           "При этом торцы стоек выводятся на поверхность многослойного грунта, а проводник располагается в "
                           "земле.\r")
          : QStringLiteral("\rСложное заземляющее устройство располагается в многослойной земле и представляет собой "
                           "совокупность железобетонных стоек (свай). Торцы стоек выводятся на поверхность многослойного "
                           "грунта. Электрическая связь железобетонных стоек между собой обеспечивается проводниками за "
                           "пределами грунта.\r"));

    // The stands.
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString height = catalogue->hasRow() ? num::general(catalogue->value(2)) : QString();
    t(QStringLiteral("\rПараметры железобетонных стоек:\r"));
    t(QStringLiteral("- марка стойки: %1;\r").arg(catalogue->text(1)));
    t(QStringLiteral("- полная высота стойки: L = %1 м;\r").arg(height));
    t(QStringLiteral("- поперечный размер стойки: с = %1 м;\r").arg(c));
    t(QStringLiteral("- глубина заложения стойки: L"));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 м;\r").arg(lv));
    t(QStringLiteral("- возвышение стойки над землей: Lo = %1 м;\r").arg(EditLo->text()));
    t(QStringLiteral("- количество стоек: N"));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 шт.;\r").arg(nv));
    t(QStringLiteral("- расстояние между железобетонными стойками: s = %1 м;\r").arg(s));
    if (placement == stand::Rows)
        t(QStringLiteral("- порядок размещения стоек: ряды; количество стоек в одном ряду: b = %1 шт.; количество рядов "
                         "стоек: a = %2 шт.\r")
              .arg(b, a));
    else
        t(QStringLiteral("- порядок размещения стоек: %1.\r").arg(placement));
    advance();

    // The conductor.
    const QString depth = EditGlub->text(), lg = EditLg->text();
    if (withConductor) {
        const QString construct = frmSechG->cmbSech->currentText(), sizeText = frmSechG->cmbDiam->currentText();
        const QString width = sizeText.section(u'x', 0, 0);
        t(QStringLiteral("\rПараметры горизонтального проводника:\r- конструкция проводника: ") + construct);
        const auto diameterLine = [&](const QString& before, const QString& value) {
            t(before);
            sub(QStringLiteral("Г"));
            t(value);
        };
        if (construct.contains(QStringLiteral("полосовая")))
            diameterLine(QStringLiteral(" %1 м с шириной полосы В = %2 м, что соответствует диаметру D").arg(sizeText, width),
                         QStringLiteral(" = 0,5*B =%1 м;\r").arg(frmSechG->EditDiam->text()));
        else if (construct == QStringLiteral("сталь угловая"))
            diameterLine(QStringLiteral(" %1 м с шириной полки В = %2 м, что соответствует диаметру D").arg(sizeText, width),
                         QStringLiteral(" = 0,95*B = %1 м;\r").arg(frmSechG->EditDiam->text()));
        else if (construct == QStringLiteral("сталь квадратная"))
            diameterLine(QStringLiteral(" со стороной %1 м, что соответствует диаметру D").arg(sizeText),
                         QStringLiteral(" = %1 м;\r").arg(sizeText));
        else
            diameterLine(QStringLiteral(" диаметром D"), QStringLiteral(" = %1 м;\r").arg(sizeText));
        t(QStringLiteral("- глубина заложения проводника: Т = %1 м;\r").arg(depth));
        t(QStringLiteral("- длина проводника: L"));
        sub(QStringLiteral("Г"));
        if (placement == stand::Row) {
            t(QStringLiteral(" = (N"));
            sub(QStringLiteral("В"));
            t(QStringLiteral(" - 1) * s = (%1 - 1) * %2 = %3 м.\r").arg(nv, s, lg));
        } else if (placement == stand::Contour) {
            t(QStringLiteral(" = N"));
            sub(QStringLiteral("В"));
            t(QStringLiteral(" * s = %1 * %2 = %3 м.\r").arg(nv, s, lg));
        } else {
            t(QStringLiteral(" = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] * %3 = %4 м.\r").arg(b, a, s, lg));
        }
        advance();
    }

    // The layers: the same soil with the stands' and the conductor's coefficients.
    t(QStringLiteral("\rМногослойный грунт в месте расположения заземляющего устройства.\r"));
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
        corrected(v, QStringLiteral("_В"), QStringLiteral("железобетонной стойки"));
        if (withConductor)
            corrected(i < rowsG.size() ? rowsG[i] : v, QStringLiteral("_Г"), QStringLiteral("горизонтального проводника"));
        t(QStringLiteral("- толщина слоя: Н"));
        sub(n);
        t(QStringLiteral(" = %1 м;\r- длина рабочей части железобетонной стойки в слое: L").arg(v.h));
        sub(n + QStringLiteral("_В"));
        t(QStringLiteral(" = %1 м.\r").arg(v.li));
        advance();
    }
    t(QStringLiteral("\r"));

}

namespace fundsvnreport {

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

}  // namespace fundsvnreport

// The two-layer models of the stands and of the conductor, from the reductions' step records.
void TFundSvNF::WriteReportModels(ReportWriter& word, const std::function<void()>& advance, bool drawn)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) { rhoRun(word, index); };
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    const QString lv = EditLv->text();
    const auto g3 = [](double v) { return num::general(num::round(v, 3)); };
    const auto differ = [](QLineEdit* a, QLineEdit* b) { return num::parseOr(a->text(), 0) != num::parseOr(b->text(), 0); };

    // ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model.
    const auto ratios = [&](bool stands, bool real, QLineEdit* pe1, QLineEdit* pe2, QLineEdit* ratio, QLineEdit* he1,
                            QLineEdit* htl, QLineEdit* pep2, QLineEdit* pe) {
        const QString x = stands ? QStringLiteral("В") : QStringLiteral("Г");
        const QString whom = stands ? QStringLiteral("железобетонной стойки") : QStringLiteral("горизонтального проводника");
        const QString i1 = (real ? QStringLiteral("1_") : QStringLiteral("1Э_")) + x;
        const QString i2 = (real ? QStringLiteral("2_") : QStringLiteral("2Э_")) + x;
        const auto ratio12 = [&] {
            rho(i1);
            t(QStringLiteral("/"));
            rho(i2);
        };
        const auto depth = [&](const QString& sep) {
            if (stands) {
                letterRun(word, QStringLiteral("H"), i1);
                letterRun(word, QStringLiteral("/L"), x);
                t(sep);
            } else {
                letterRun(word, QStringLiteral("(H"), i1);
                letterRun(word, QStringLiteral("-T)/L"), x);
                t(sep);
            }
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
        t(QStringLiteral(" = %1*%2 = %3 Ом м.\r\r").arg(pep2->text(), pe2->text(), pe->text()));
    };
    const auto cellRo = [](const layers::LayerRows& rows, int layer) {
        return layer >= 1 && layer <= rows.size() ? rows[layer - 1].ro : QString();
    };

    // The stands.
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    if (modelV_.realLayers) {
        t(QStringLiteral("Двухслойный грунт для железобетонной стойки не приводится к двухслойной модели земли.\r"));
        ratios(true, true, EditPe1_v, EditPe2_v, EditPe1_Pe2_v, EditHe1_v, EditH_T_L_v, EditPe_Pe2_v, EditPe_v);
    } else {
        const layers::ModelSteps& st = modelV_.steps;
        const QString k = num::general(vs.kHras), h = g3(modelV_.hRasch);
        t(QStringLiteral("Приведение многослойного грунта к двухслойной модели для железобетонной стойки.\r"
                         "Расчетная глубина двухслойной модели земли:\rHрасч.в = %1*L").arg(k));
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
            t(QStringLiteral(" = %1 Ом м.\r\r").arg(cellRo(rowsV, 1)));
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
    if (!chkUseGorProv->isChecked()) return;
    const layers::ModelSteps& st = modelG_.steps;
    const QString k = num::general(gs.kHras), hMax = num::general(gs.hMax), h = g3(modelG_.hRasch);
    t(QStringLiteral("Приведение многослойного грунта к двухслойной модели для горизонтального проводника.\r"
                     "Расчетная глубина двухслойной модели земли:\rHрасч.г = %1*L").arg(k));
    sub(QStringLiteral("Г"));
    t(QStringLiteral("+T, м, но не более %1 м;\rHрасч.г = %2*%3+%4 = %5 м.\r")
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
            t(QStringLiteral("Так как Т<H"));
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
void TFundSvNF::WriteReportUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value)
{
    const QString q = num::format(QStringLiteral("0.###"), num::parseOr(EditRasV->text(), 0) / num::parseOr(EditLv->text(), 1));
    const auto eta = [&word, &index] {
        WordTypeSymbol(QStringLiteral("h"), word);
        WordTypeSubscript(index, word);
    };
    WordTypeText(title, word);
    word.alignCenter();
    eta();
    WordTypeText(QStringLiteral(" = F(N"), word);
    WordTypeSubscript(QStringLiteral("В"), word);
    WordTypeText(QStringLiteral("; s/L"), word);
    WordTypeSubscript(QStringLiteral("В"), word);
    WordTypeText(QStringLiteral(");\r"), word);
    eta();
    WordTypeText(QStringLiteral(" = F(%1; %2) = %3.\r").arg(SpinNV->text(), q, value), word);
    word.alignLeft();
}

// The conductor's D in the numbers of rг: the equivalent diameter of a strip or an angle, else
// the size itself.
QString TFundSvNF::reportConductorDiameter() const
{
    const QString construct = frmSechG->cmbSech->currentText();
    return construct.contains(QStringLiteral("полосовая")) || construct.contains(QStringLiteral("угловая"))
               ? frmSechG->EditDiam->text()
               : frmSechG->cmbDiam->currentText();
}

void TFundSvNF::WritePictureReport(ReportWriter& word, const std::function<void()>& advance)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    const auto insert = [&] { WordInsertFormulaBitmap(bm, word, pictures); };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    WriteReportHead(word, advance);
    WriteReportModels(word, advance, true);
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString depth = EditGlub->text(), lg = EditLg->text();

    // The equivalent diameter of a stand.
    t(QStringLiteral("Эквивалентный диаметр железобетонной стойки:\r"));
    word.alignCenter();
    if (rdgFormulaDekv->itemIndex() == 1) {
        diameterByPerimeter(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м;"));
        insert();
        diameterByPerimeter(bm, c, QStringLiteral("3,14"), QStringLiteral(" = %1 м.").arg(EditDst->text()));
    } else {
        diameterByArea(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м;"));
        insert();
        diameterByArea(bm, c, QStringLiteral("3,14"), QStringLiteral(" = %1 м.").arg(EditDst->text()));
    }
    insert();
    word.alignLeft();

    // One stand.
    t(QStringLiteral("Сопротивление одной железобетонной стойки:\r"));
    word.alignCenter();
    standFormula(bm, QStringLiteral(", Ом;"));
    insert();
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        DrawFraction(bm, y, EditKb->text() + u'*' + EditPe_v->text(), QStringLiteral("2*3,14*") + lv, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*") + lv, EditDst->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRV1->text()), x);
    });
    insert();
    word.alignLeft();
    advance();

    // The utilisation coefficients are looked up by the count and s/Lв.
    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования железобетонных стоек:\r"), QStringLiteral("В"),
                           EditKIV->text());

    t(QStringLiteral("Общее сопротивление железобетонных стоек:\r"));
    word.alignCenter();
    standsFormula(bm, QStringLiteral("hВ"), marks({{2, 'b'}, {4, 's'}, {5, 'b'}}), QStringLiteral(", Ом;"));
    insert();
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
        DrawFraction(bm, y, EditRV1->text(), nv + u'*' + EditKIV->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRV->text()), x);
    });
    insert();
    word.alignLeft();
    advance();

    if (withConductor) {
        t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
        word.alignCenter();
        conductorFormula(bm, QStringLiteral(", Ом;"));
        insert();
        const QString d = reportConductorDiameter();
        DrawFormulaPicture(bm, QStringLiteral("rг = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
            DrawFraction(bm, y, EditPe_g->text(), QStringLiteral("2*3,14*") + lg, x);
            DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
            const QString numerator = lg + u'2';
            DrawFormulaFraction(bm, y, numerator, depth + u'*' + d, marks({{int(numerator.size()), 'p'}}), {}, x);
            DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRG1->text()), x);
        });
        insert();
        word.alignLeft();
        WriteReportUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"),
                               QStringLiteral("Г"), EditKIG->text());
        t(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния железобетонных стоек:\r"));
        word.alignCenter();
        conductorWithStands(bm, QStringLiteral("hГ"), marks({{1, 's'}, {2, 'b'}}), QStringLiteral(", Ом;"));
        insert();
        DrawFormulaPicture(bm, QStringLiteral("Rг = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), sub2(), x);
            DrawFraction(bm, y, EditRG1->text(), EditKIG->text(), x);
            DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditRG->text()), x);
        });
        insert();
        word.alignLeft();
        advance();
    }

    t(QStringLiteral("Общее сопротивление заземляющего устройства:\r"));
    word.alignCenter();
    if (withConductor) {
        totalFormula(bm, QStringLiteral(", Ом;"));
        insert();
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFraction(bm, y, EditRV->text() + u'*' + EditRG->text(), EditRV->text() + u'+' + EditRG->text(), x);
            DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(EditVS1->text()), x);
        });
        insert();
    } else {
        t(QStringLiteral("R = R"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(", Ом;\rR = %1 Ом.\r").arg(EditRV->text()));
    }
    word.alignLeft();
}

// --- the report with formulas in lines ------------------------------------------------------------

namespace fundsvnreport {

// Types the text with each of `letters` as a subscript.
void typeWithSubscripts(ReportWriter& word, const QString& text, const QString& letters)
{
    QString run;
    for (QChar ch : text) {
        if (!letters.contains(ch)) {
            run += ch;
            continue;
        }
        if (!run.isEmpty()) WordTypeText(run, word);
        run.clear();
        WordTypeSubscript(QString(ch), word);
    }
    if (!run.isEmpty()) WordTypeText(run, word);
}

}  // namespace fundsvnreport

void TFundSvNF::WriteLinearReport(ReportWriter& word, const std::function<void()>& advance)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto sup = [&word](const QString& s) { WordTypeSuperscript(s, word); };
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const auto eta = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("h"), word);
        if (!index.isEmpty()) WordTypeSubscript(index, word);
    };
    const auto letters = [&word](const QString& text, const QString& subscripts) {
        typeWithSubscripts(word, text, subscripts);
    };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    WriteReportHead(word, advance);
    WriteReportModels(word, advance, false);
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString depth = EditGlub->text(), lg = EditLg->text();
    const QString v = QStringLiteral("В"), g = QStringLiteral("Г");

    t(QStringLiteral("Эквивалентный диаметр железобетонной стойки:\r"));
    word.alignCenter();
    if (rdgFormulaDekv->itemIndex() == 1) {
        t(QStringLiteral("D"));
        sub(v);
        t(QStringLiteral(" = 4*c/П, м;\rD"));
        sub(v);
        t(QStringLiteral(" = 4*%1/3,14 = %2 м.\r").arg(c, EditDst->text()));
    } else {
        t(QStringLiteral("D"));
        sub(v);
        t(QStringLiteral(" = (4*c"));
        sup(QStringLiteral("2"));
        t(QStringLiteral("/П)"));
        sup(QStringLiteral("1/2"));
        t(QStringLiteral(", м;\rD"));
        sub(v);
        t(QStringLiteral(" = (4*") + c);
        sup(QStringLiteral("2"));
        t(QStringLiteral("/3,14)"));
        sup(QStringLiteral("1/2"));
        t(QStringLiteral(" = %1 м.\r").arg(EditDst->text()));
    }
    word.alignLeft();
    t(QStringLiteral("Сопротивление одной железобетонной стойки:\r"));
    word.alignCenter();
    letters(QStringLiteral("rВ = Kб*"), QStringLiteral("Вб"));
    rho(QStringLiteral("Э_В"));
    letters(QStringLiteral("/(2*П*LВ) * Ln(4*LВ/DВ), Ом;\r"), v);
    t(QStringLiteral("r"));
    sub(v);
    t(QStringLiteral(" = %1*%2/(2*3,14*%3) * Ln(4*%3/%4) = %5 Ом.\r")
          .arg(EditKb->text(), EditPe_v->text(), lv, EditDst->text(), EditRV1->text()));
    word.alignLeft();
    advance();

    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования железобетонных стоек:\r"), v, EditKIV->text());
    advance();

    t(QStringLiteral("Общее сопротивление железобетонных стоек:\r"));
    word.alignCenter();
    t(QStringLiteral("R"));
    sub(v);
    t(QStringLiteral(" = r"));
    sub(v);
    t(QStringLiteral(" / (N"));
    sub(v);
    t(QStringLiteral(" * "));
    eta(v);
    t(QStringLiteral("), Ом;\rR"));
    sub(v);
    t(QStringLiteral(" = %1 / (%2 * %3) = %4 Ом.\r").arg(EditRV1->text(), nv, EditKIV->text(), EditRV->text()));
    word.alignLeft();
    advance();

    if (withConductor) {
        t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
        word.alignCenter();
        letters(QStringLiteral("rГ = "), g);
        rho(QStringLiteral("Э_Г"));
        letters(QStringLiteral("/(2*П*LГ) * Ln[LГ"), g);
        sup(QStringLiteral("2"));
        letters(QStringLiteral("/(DГ*Т)], Ом;\r"), g);
        const QString d = reportConductorDiameter();
        letters(QStringLiteral("rГ = %1/(2*3,14*%2) * Ln[%2").arg(EditPe_g->text(), lg), g);
        sup(QStringLiteral("2"));
        t(QStringLiteral("/(%1*%2)] = %3 Ом.\r").arg(d, depth, EditRG1->text()));
        word.alignLeft();
        advance();
        WriteReportUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"), g,
                               EditKIG->text());
        advance();
        t(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния железобетонных стоек:\r"));
        word.alignCenter();
        letters(QStringLiteral("RГ = rГ / "), g);
        eta({});
        letters(QStringLiteral("Г, Ом;\r"), g);
        letters(QStringLiteral("RГ = %1 / %2 = %3 Ом.\r").arg(EditRG1->text(), EditKIG->text(), EditRG->text()), g);
        word.alignLeft();
        advance();
    }

    t(QStringLiteral("Общее сопротивление заземляющего устройства:\r"));
    word.alignCenter();
    if (withConductor) {
        letters(QStringLiteral("R = RВ*RГ / (RВ+RГ), Ом;\r"), QStringLiteral("ВГ"));
        t(QStringLiteral("R = %1*%2 / (%1+%2) = %3 Ом.\r").arg(EditRV->text(), EditRG->text(), EditVS1->text()));
    } else {
        letters(QStringLiteral("R = RВ, Ом;\r"), v);
        t(QStringLiteral("R = %1 Ом.\r").arg(EditRV->text()));
    }
    word.alignLeft();
    advance();
}
