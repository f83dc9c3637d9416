// The reports, the formula of the methods reference and the scheme of the deep electrode.
#include "DGlubUnt.h"

#include "DGlubDraw.h"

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


// Draws the general case with an open number of layers: two explicit terms, an ellipsis and the
// K-th term. The sum helper returns a closed bracket, so the closing piece is taken off and added
// again after the last term.
void TDGlubFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    QList<dglubdraw::Piece> den =
        dglubdraw::sumPieces(QStringLiteral("2*П*"), {{QStringLiteral("L1"), QStringLiteral("r1")}, {QStringLiteral("L2"), QStringLiteral("r2")}},
                  true);
    den.removeLast();  // ")" after the general term
    den.append({{}, {}, {}, {}, QStringLiteral(" + ... + ")});
    den.append({QStringLiteral("LК"), QStringLiteral("rК"), formula::withIndex(QStringLiteral("LК")),
                formula::greekWithIndex(QStringLiteral("rК")), {}});
    den.append({{}, {}, {}, {}, QStringLiteral(")")});
    dglubdraw::drawDeep(bm, QStringLiteral("Pcp"), den, 21, dglubdraw::plainTail(QStringLiteral(", Ом,")));
}

// Total of progress steps, growing with the grid: three layers give 9.
int TDGlubFrm::ReportSteps() const { return LayerGrid1->rowCount() + 6; }

// Takes L, T, Pср and R as the form shows them and does not recalculate, so the report repeats the
// last result. L must be above 0, since both ratios divide by it. advance is called here and is
// also handed to the layer list.
void TDGlubFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), t = EditGlub->text(), psr = EditPsr->text(), r = EditVS1->text();
    const layers::LayerRows rows = LayerGrid1->rows();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой глубинный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в многослойном грунте.\r"),
                 word);
    writeLayerList(word, rows, QStringLiteral(" м; \r"), advance);
    // Writes the paragraph on the construction and returns the diameter it describes, which D/L
    // below then uses, so the two agree.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    const double lv = num::parseOr(l, 0), tv = num::parseOr(t, 0);
    // Both ratios are rounded to 3 decimals for print. T = 0,7 and L = 11 give 0,064, and D = 0,05
    // gives 0,005.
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
        dglubdraw::typeSymbolicSum(word);
        WordTypeText(QStringLiteral(")], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + psr + QStringLiteral(" / [2*") + num::pi(r) + QStringLiteral("*") + dglub::SumText(rows)
                         + QStringLiteral("] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        // One bitmap serves both pictures: it is drawn in letters, inserted, then drawn over with
        // numbers and inserted again.
        draw::Bitmap bm = NewFormulaBitmap();
        QList<QPair<QString, QString>> symbols, numbers;
        for (int i = 0; i < rows.size(); ++i) {
            // Rows count from 0 but layers are labelled from 1, so row 0 becomes L1 and r1. Both
            // lists grow together, which keeps each number under its symbol in the two pictures.
            const QString n = QString::number(i + 1);
            symbols.append({QStringLiteral("L") + n, QStringLiteral("r") + n});
            numbers.append({rows[i].li, rows[i].ro});
        }
        dglubdraw::drawDeep(bm, QStringLiteral("Pcp"), dglubdraw::sumPieces(QStringLiteral("2*П*"), symbols, true), 6 * int(rows.size()),
                 dglubdraw::plainTail(QStringLiteral(", Ом;")));
        WordInsertFormulaBitmap(bm, word, counter);
        dglubdraw::drawDeep(bm, psr, dglubdraw::sumPieces(QStringLiteral("2*") + num::pi(r) + QStringLiteral("*"), numbers, false), 6 * int(rows.size()),
                 dglubdraw::plainTail(QStringLiteral(" = ") + r + QStringLiteral(" Ом.")));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring begun before the formulas, for the typed and the drawn branch alike, so
    // that later paragraphs start at the left.
    word.alignLeft();
    advance();
}

// Draws from the current inputs without needing a result; a length or depth that does not parse is
// taken as 0.
draw::Bitmap TDGlubFrm::DrawScheme(int scale)
{
    return drawLayeredRod(scale, LayerGrid1->rows(), num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0),
                          diameter());
}
