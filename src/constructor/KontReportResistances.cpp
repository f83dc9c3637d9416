// The report's resistances: one electrode per distinct length, the electrodes together, the
// utilisation coefficients, the conductor and the whole device, each as a formula picture and
// the same formula with the numbers the window shows (the conductances, whole inside, with the
// digits each line needs).
#include "KontReport.h"

#include "Formula.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "TwoModelReport.h"
#include "WordReport.h"

#include <cmath>

namespace kont {

namespace {

using twomodelreport::marks;
using twomodelreport::sub2;

// Missing columns become empty text, so a short row leaves a gap in the formula rather than
// reading past the end. c must not be negative.
QString kontResistanceCell(const QStringList& row, int c) { return c < row.size() ? row[c] : QString(); }

// The whole number of an electrode row, NaN where the calculation kept none.
double kontRowValue(const std::vector<double>& values, int row)
{
    // NaN is chosen because it survives addition: one row without a value makes the whole sum NaN,
    // which the caller detects with a single test.
    return row >= 0 && size_t(row) < values.size() ? values[size_t(row)] : std::nan("");
}

// The label of one electrode's resistance: rВ with one length, rВ0 with several.
void kontRodLabel(draw::Bitmap& bm, int y, bool several, int& x)
{
    // Marks count characters from 1, so in "rВ0" positions 2 and 3 are lowered. x is passed by
    // reference, so the next piece can continue after the label.
    if (several)
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ0 = "), marks({{2, 'b'}, {3, 'b'}}), x);
    else
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
}

}  // namespace

// Each quantity is shown first as symbols and then with numbers. The results are the input's ready
// texts; only the sum of conductances and the ratio of spacing to length are worked out here.
// Formulas are centred and titles left-aligned, so each block must set the alignment back.
void WriteKontReportResistances(const KontReportInput& in, const std::vector<KontLength>& lengths, ReportWriter& word,
                                const std::function<void()>& step)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    // All formulas share one bitmap, so each must be inserted before the next is drawn. The
    // callback runs inside this call, which is why it may capture locals by reference.
    const auto picture = [&](const QString& first, const std::function<void(int, int&)>& pieces) {
        DrawFormulaPicture(bm, first, pieces);
        WordInsertFormulaBitmap(bm, word, pictures);
    };
    const bool several = lengths.size() > 1;
    const auto lengthLine = [&](const KontLength& l) {
        word.alignLeft();
        t(QStringLiteral("- длина электрода ") + l.text + QStringLiteral(" м:\r"));
        word.alignCenter();
    };
    // Compares addresses, not values, so l must refer to an element of lengths itself; a copy
    // would never match the last one. Two lengths end in "Ом;" and "Ом.", a single one in "Ом.".
    const auto lengthEnd = [&](const KontLength& l, const QString& unit) {
        return several && &l != &lengths.back() ? unit + u';' : unit + u'.';
    };

    // Section 10: one electrode.
    const QString dV = in.v.formulaDiameter();
    t(QStringLiteral("Сопротивление отдельного вертикального электрода:\r"));
    word.alignCenter();
    picture(QStringLiteral("rВ = "), [&](int y, int& x) {
        kontRodLabel(bm, y, several, x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ_В"), QStringLiteral("2*П*LВ"),
                            marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("2*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2(), x);
        DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
        // One set of marks fits both parts of the fraction, because "4*TВ+LВ" and "4*TВ-LВ" have
        // their subscripts at the same positions, 4 and 7.
        const FormulaMarks tl = marks({{4, 'b'}, {7, 'b'}});
        DrawFormulaFraction(bm, y, QStringLiteral("4*TВ+LВ"), QStringLiteral("4*TВ-LВ"), tl, tl, x);
        DrawCenteredText(bm, y, QStringLiteral(" ], Ом;"), x);
    });
    for (const KontLength& l : lengths) {
        // One row stands for all electrodes of its length. The cells used are 2 for the length, 10
        // for ρэ, 11 for T and 12 for the result.
        const QStringList& row = in.rods[size_t(l.row)];
        const auto cell = [&row](int c) { return kontResistanceCell(row, c); };
        if (several) lengthLine(l);
        const QString pe = cell(10);
        picture(QStringLiteral("rВ = "), [&](int y, int& x) {
            kontRodLabel(bm, y, several, x);
            // num::pi receives the result's text, so the way π is written can depend on the number
            // this line has to lead to.
            DrawFraction(bm, y, pe, QStringLiteral("2*") + num::pi(cell(12)) + u'*' + cell(2), x);
            DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
            DrawFraction(bm, y, QStringLiteral("2*") + cell(2), dV, x);
            DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
            // With T 3.2 and L 5 this is (12.8+5)/(12.8-5) = 17.8/7.8. The logarithm needs 4*T
            // greater than L.
            DrawFraction(bm, y, QStringLiteral("4*") + cell(11) + u'+' + cell(2), QStringLiteral("4*") + cell(11) + u'-' + cell(2),
                         x);
            DrawCenteredText(bm, y, QStringLiteral(" ] = ") + cell(12) + lengthEnd(l, QStringLiteral(" Ом")), x);
        });
    }
    word.alignLeft();
    step();

    // Section 11: the conductances, several lengths only.
    if (several) {
        t(QStringLiteral("Проводимость отдельного вертикального электрода:\r"));
        word.alignCenter();
        picture(QStringLiteral("jВ = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("jВ = "), sub2(), x);
            DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("rВ0"), {}, marks({{2, 'b'}, {3, 'b'}}), x);
            DrawCenteredText(bm, y, QStringLiteral(", 1/Ом;"), x);
        });
        for (const KontLength& l : lengths) {
            const QStringList& row = in.rods[size_t(l.row)];
            lengthLine(l);
            picture(QStringLiteral("jВ = "), [&](int y, int& x) {
                DrawCenteredFormulaText(bm, y, QStringLiteral("jВ = "), sub2(), x);
                DrawFraction(bm, y, QStringLiteral("1"), kontResistanceCell(row, 12), x);
                DrawCenteredText(bm, y, QStringLiteral(" = ") + kontResistanceCell(row, 13) + lengthEnd(l, QStringLiteral(" 1/Ом")),
                                 x);
            });
        }
        word.alignLeft();
        step();

        t(QStringLiteral("Общая проводимость вертикальных электродов:\r"));
        word.alignCenter();
        t(QStringLiteral("J"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = "));
        WriteKontLengthSum(QStringLiteral("j"), word);
        t(QStringLiteral(", 1/Ом;\rJ"));
        sub(QStringLiteral("В"));
        // J of the whole conductances (what rв came from; their shown 5 decimals would cut the
        // digits of a small one), else of the shown ones. An operand a line needs more digits of
        // than its cell shows is written with them.
        double J = 0, shownJ = 0;
        for (const KontLength& l : lengths) {
            const QString g = kontResistanceCell(in.rods[size_t(l.row)], 13);
            J += kontRowValue(in.values.rodG, l.row) * l.count;
            // The fallback sum rounds each product to five decimals before adding, so it agrees
            // with the shown figures: 0.01234*4 = 0.04936.
            shownJ += num::round(kontReportNumber(g) * l.count, 5);
        }
        // A single missing conductance makes J NaN, and then the shown sum replaces it entirely;
        // the two sums are never mixed.
        if (!std::isfinite(J)) J = shownJ;
        const QString jText = num::general(num::round(J, 5));
        QStringList products;
        for (const KontLength& l : lengths) {
            const QString g = kontResistanceCell(in.rods[size_t(l.row)], 13);
            // The products are built in a second pass because kontOperand needs the finished jText
            // to judge how many digits of g the line requires.
            products << kontOperand(g, kontRowValue(in.values.rodG, l.row), 5, jText) + u'*' + QString::number(l.count);
        }
        t(QStringLiteral(" = ") + products.join(u'+') + QStringLiteral(" = ") + jText + QStringLiteral(" 1/Ом.\r"));
        word.alignLeft();
        step();

        t(QStringLiteral("Общее сопротивление вертикальных электродов (без учета коэффициента использования):\r"));
        word.alignCenter();
        picture(QStringLiteral("rВ = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
            DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("JВ"), {}, sub2(), x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        picture(QStringLiteral("rВ = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
            // J goes in next to its rounded text so that 1/J can be written with enough digits to
            // arrive at in.rv1.
            DrawFraction(bm, y, QStringLiteral("1"), kontOperand(jText, J, 5, in.rv1), x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + in.rv1 + QStringLiteral(" Ом."), x);
        });
        word.alignLeft();
        step();
    }

    // Section 12.
    const QString aLv =
        num::format(QStringLiteral("0.###"), kontReportNumber(in.a) / kontReportNumber(in.lvSr));
    const QString lengthIndex = several ? QStringLiteral("В_СР") : QStringLiteral("В");
    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования вертикальных электродов:\r"),
                                     QStringLiteral("В"), QStringLiteral("a"), lengthIndex, in.nv, aLv, in.kiv);
    step();

    // Section 13.
    t(QStringLiteral("Общее сопротивление вертикальных электродов (с учетом коэффициента использования):\r"));
    word.alignCenter();
    // Several lengths divide the combined resistance from section 11 by the coefficient. With one
    // length no such total was written, so one electrode's resistance is divided by the count
    // times the coefficient. Ten equal electrodes of 30 and a coefficient of 0.6 give 5 either
    // way: 3/0.6 or 30/(10*0.6).
    if (several) {
        picture(QStringLiteral("Rв = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
            DrawFormulaFraction(bm, y, QStringLiteral("rВ"), QStringLiteral("hВ"), sub2(), marks({{1, 's'}, {2, 'b'}}), x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        picture(QStringLiteral("Rв = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
            DrawFraction(bm, y, in.rv1, in.kiv, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + in.rv + QStringLiteral(" Ом."), x);
        });
        step();
    } else {
        twomodelreport::standsFormula(bm, QStringLiteral("hВ"), marks({{2, 'b'}, {4, 's'}, {5, 'b'}}),
                                      QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, pictures);
        picture(QStringLiteral("Rв = "), [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), sub2(), x);
            // With one distinct length the first row speaks for all of them. An empty table gives
            // an empty numerator instead of a read from nothing.
            DrawFraction(bm, y, kontResistanceCell(in.rods.empty() ? QStringList() : in.rods.front(), 12),
                         in.nv + u'*' + in.kiv, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + in.rv + QStringLiteral(" Ом."), x);
        });
        step();
        step();
        step();
    }
    word.alignLeft();

    // Section 14.
    const QString dG = in.g.formulaDiameter();
    t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
    word.alignCenter();
    // The underscore counts as a character too: in "TO_Г*DГ" the subscripts are at 2, 3, 4 and 7.
    twomodelreport::conductorFormula(bm, QStringLiteral(", Ом;"), QStringLiteral("TO_Г*DГ"),
                                     marks({{2, 'b'}, {3, 'b'}, {4, 'b'}, {7, 'b'}}));
    WordInsertFormulaBitmap(bm, word, pictures);
    picture(QStringLiteral("rГ = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rГ = "), sub2(), x);
        DrawFraction(bm, y, in.cond.pe, QStringLiteral("2*") + num::pi(in.rg1) + u'*' + in.lg, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        // The square of the length: its "2" raised right after the length's text.
        DrawFormulaFraction(bm, y, in.lg + u'2', in.toG + u'*' + dG, marks({{int(in.lg.size()) + 1, 'p'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + in.rg1 + QStringLiteral(" Ом."), x);
    });
    word.alignLeft();
    step();

    // Section 15.
    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"),
                                     QStringLiteral("Г"), QStringLiteral("a"), lengthIndex, in.nv, aLv, in.kig);
    step();

    // Section 16: the symbolic picture keeps no margin on the right.
    word.alignLeft();
    t(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:\r"));
    word.alignCenter();
    twomodelreport::conductorWithElements(bm, QStringLiteral("hГ"), marks({{1, 's'}, {2, 'b'}}), QStringLiteral(", Ом;"));
    // The trim has to come after drawing and before insertion, since it changes the very bitmap
    // that is put into the document.
    bm.setSize(bm.width() - 10, bm.height());
    WordInsertFormulaBitmap(bm, word, pictures);
    picture(QStringLiteral("Rг = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), sub2(), x);
        // Dividing by the coefficient raises the resistance when it is below 1: 12/0.6 = 20.
        DrawFraction(bm, y, in.rg1, in.kig, x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + in.rg + QStringLiteral(" Ом."), x);
    });
    step();
    word.alignLeft();

    // Section 17.
    t(QStringLiteral("Общее сопротивление заземляющего устройства:\r"));
    word.alignCenter();
    twomodelreport::totalFormula(bm, QStringLiteral(", Ом;"));
    WordInsertFormulaBitmap(bm, word, pictures);
    picture(QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        // Electrodes and conductor act in parallel, so the total is product over sum: 5 and 20
        // give 100/25 = 4. The total is below either of the two.
        DrawFraction(bm, y, in.rv + u'*' + in.rg, in.rv + u'+' + in.rg, x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + in.r + QStringLiteral(" Ом."), x);
    });
    word.alignLeft();
    step();
}

}  // namespace kont
