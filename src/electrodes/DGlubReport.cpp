// The reports, the formula of the methods reference and the scheme of the deep electrode.
#include "DGlubUnt.h"

#include "Canvas.h"
#include "Formula.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "VertNForm.h"
#include "WordReport.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// A piece of the denominator: a small fraction or plain text, drawn on the line y.
struct Piece {
    QString numerator, denominator;
    FormulaMarks numMarks, denMarks;
    QString text;  // plain when the fraction is empty
};

void drawPieces(draw::Bitmap& bm, int y, const QList<Piece>& pieces, int& pen)
{
    for (const Piece& p : pieces) {
        if (p.numerator.isEmpty()) DrawCenteredFormulaText(bm, y, p.text, {}, pen);
        else DrawFormulaFraction(bm, y, p.numerator, p.denominator, p.numMarks, p.denMarks, pen);
    }
}

// "R = " numerator over "2*П*(" L1/ρ1 " + " ... ")" and the tail; the main bar is as long as
// the wider of numerator and denominator plus `extra`.
void drawDeep(draw::Bitmap& bm, const QString& numerator, const QList<Piece>& denominator, int extra,
              const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 3 * h + 22);
    const int y = h + 5;           // the main bar
    const int below = y + h + 5;   // the bars of the small fractions
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    draw::Bitmap probe = bm;
    int denW = 0;
    drawPieces(probe, below, denominator, denW);
    const int numW = draw::textWidth(bm, numerator);
    const int bar = std::max(numW, denW) + extra;
    x += 3;
    draw::line(bm, x, y, x + bar, y);
    DrawFormulaText(bm, x + (bar - numW) / 2, y - h - 3, numerator, {});
    int pen = x + (bar - denW) / 2;
    drawPieces(bm, below, denominator, pen);
    x += bar + 3;
    DrawCenteredText(bm, y, tail, x);
    bm.setSize(x + 10, bm.height());
}

// The denominator of the general formula or of its numbers: head, then one fraction per layer
// joined by " + ", in parentheses for several layers.
QList<Piece> sumPieces(const QString& head, const QList<QPair<QString, QString>>& terms, bool symbols)
{
    QList<Piece> pieces;
    const bool several = terms.size() > 1;
    pieces.append({{}, {}, {}, {}, head + (several ? QStringLiteral("(") : QString())});
    for (int i = 0; i < terms.size(); ++i) {
        if (i > 0) pieces.append({{}, {}, {}, {}, QStringLiteral(" + ")});
        const auto& [num, den] = terms[i];
        pieces.append({num, den, symbols ? formula::withIndex(num) : FormulaMarks{},
                       symbols ? formula::greekWithIndex(den) : FormulaMarks{}, {}});
    }
    if (several) pieces.append({{}, {}, {}, {}, QStringLiteral(")")});
    return pieces;
}

}  // namespace

void TDGlubFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    QList<Piece> den =
        sumPieces(QStringLiteral("2*П*"), {{QStringLiteral("L1"), QStringLiteral("r1")}, {QStringLiteral("L2"), QStringLiteral("r2")}},
                  true);
    den.removeLast();  // ")" after the general term
    den.append({{}, {}, {}, {}, QStringLiteral(" + ... + ")});
    den.append({QStringLiteral("LК"), QStringLiteral("rК"), formula::withIndex(QStringLiteral("LК")),
                formula::greekWithIndex(QStringLiteral("rК")), {}});
    den.append({{}, {}, {}, {}, QStringLiteral(")")});
    drawDeep(bm, QStringLiteral("Pcp"), den,
             21, QStringLiteral(", Ом,"));
}

int TDGlubFrm::ReportSteps() const { return LayerGrid1->rowCount() + 6; }

void TDGlubFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), t = EditGlub->text(), psr = EditPsr->text(), r = EditVS1->text();
    const layers::LayerRows rows = LayerGrid1->rows();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой глубинный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в многослойном грунте.\r"),
                 word);
    writeLayerList(word, rows, QStringLiteral(" м; \r"), advance);
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    const double lv = num::parseOr(l, 0), tv = num::parseOr(t, 0);
    const QString x = num::general(num::round(tv / lv, 3)), y = num::general(num::round(d / lv, 3));
    WordTypeText(QStringLiteral("Глубина заложения заземлителя Т = ") + t + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Отношение T/L = ") + t + QStringLiteral("/") + l + QStringLiteral(" = ") + x
                     + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение D/L = ") + num::general(d) + QStringLiteral("/") + l + QStringLiteral(" = ") + y
                     + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Габаритный коэффициент (при T/L = ") + x + QStringLiteral(" и D/L = ") + y
                     + QStringLiteral("): Pср = ") + psr + QStringLiteral(".\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = Рср / [2*П*("), word);
        for (const char* i : {"1", "2", "n"}) {
            if (*i != '1') WordTypeText(QStringLiteral("+"), word);
            WordTypeText(QStringLiteral("L"), word);
            WordTypeSubscript(QString::fromLatin1(i), word);
            WordTypeText(QStringLiteral("/"), word);
            WordTypeSymbol(QStringLiteral("r"), word);
            WordTypeSubscript(QString::fromLatin1(i), word);
            if (*i == '2') WordTypeText(QStringLiteral("+..."), word);
        }
        WordTypeText(QStringLiteral(")], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + psr + QStringLiteral(" / [2*3,14*") + dglub::SumText(rows)
                         + QStringLiteral("] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        QList<QPair<QString, QString>> symbols, numbers;
        for (int i = 0; i < rows.size(); ++i) {
            const QString n = QString::number(i + 1);
            symbols.append({QStringLiteral("L") + n, QStringLiteral("r") + n});
            numbers.append({rows[i].li, rows[i].ro});
        }
        drawDeep(bm, QStringLiteral("Pcp"), sumPieces(QStringLiteral("2*П*"), symbols, true), 6 * int(rows.size()),
                 QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        drawDeep(bm, psr, sumPieces(QStringLiteral("2*3,14*"), numbers, false), 6 * int(rows.size()),
                 QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

draw::Bitmap TDGlubFrm::DrawScheme(int scale)
{
    return drawLayeredRod(scale, LayerGrid1->rows(), num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0),
                          diameter());
}
