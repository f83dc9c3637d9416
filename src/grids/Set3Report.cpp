// The lattice's formula picture, its two reports and its scheme.
#include "Set3_Unt.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "HorGridParts.h"
#include "NumText.h"
#include "SechFrame.h"
#include "Set3Calc.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// "R = ρ/(2*П*L) * [ Ln L²/(To*D) + m ]" with the given texts; `plain` draws the numbers' line.
void drawSet3R(draw::Bitmap& bm, const QString& ro, const QString& under, const QString& l2, const QString& td,
               const QString& tail, bool plain)
{
    // Starts with a generous width of 1000, because the final width is known only once the pieces
    // are drawn; x carries the pen position from piece to piece and the last line trims to it. The
    // height leaves room for a fraction's two text lines around the middle y.
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, QStringLiteral("R = ")) + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    if (plain) {
        DrawFraction(bm, y, ro, under, x);
    } else {
        FormulaMarks rho;
        // The letter r in the Symbol font appears as ρ. The numbers' line has digits there, so it
        // takes the unmarked fraction instead.
        formula::mark(rho, 1, QStringLiteral("Symbol"));
        DrawFormulaFraction(bm, y, ro, under, rho, {}, x);
    }
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    FormulaMarks square;
    // Raises the last character of l2, so callers must end that text with the exponent: "L2" for
    // the formula, or the shown length with a 2 appended.
    formula::mark(square, int(l2.size()), QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, l2, td, square, {}, x);
    DrawCenteredText(bm, y, tail, x);
    bm.setSize(x + 10, bm.height());
}

// The conductor-length lines of a type: the formula and its numbers, with blanks round "*"
// in the text report.
struct Set3LengthLines {
    QString formula, numbers;
};

Set3LengthLines set3LengthLines(int type, const QString& b, const QString& a, const QString& l, bool pictures)
{
    // The same line counts as in set3::Sizes, and they must stay equal or the printed sum will not
    // match L. Type 4 has 2 lines along and 4 across: b = 6 and a = 2 give 2*6 + 4*2 = 20.
    const int nb = set3::CellsAcross(type) + 1, na = set3::CellsAlong(type) + 1;
    const QString times = pictures ? QStringLiteral("*") : QStringLiteral(" * ");
    const QString kb = QString::number(nb), ka = QString::number(na);
    return {QStringLiteral("L = ") + kb + times + QStringLiteral("b + ") + ka + times + QStringLiteral("a, м;"),
            QStringLiteral("L = ") + kb + times + b + QStringLiteral(" + ") + ka + times + a + QStringLiteral(" = ") + l
                + QStringLiteral(" м.")};
}

}  // namespace

void TSet3_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    // The font has to be set first, since drawSet3R measures the text height at once to size the
    // bitmap.
    SetFormulaFont(bm);
    drawSet3R(bm, QStringLiteral("r"), QStringLiteral("2*П*L"), QStringLiteral("L2"), QStringLiteral("To*D"),
              QStringLiteral(" + m ], Ом,"), false);
}

QString TSet3_Frm::ReportHeading() const
{
    return QStringLiteral("Контурный заземлитель в виде горизонтальной прямоугольной решетки из прутков, размещенной на "
                          "глубине.");
}

// Each type has its own picture, so type 2 asks for Setka3_2.bmp.
void TSet3_Frm::WriteReportPictures(ReportWriter& word) { WordInsertPicture(QStringLiteral("Setka3_%1.bmp").arg(type_), word); }

void TSet3_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The report quotes the texts as the form shows them and recalculates nothing, so its figures
    // agree with the screen to the last digit. The fields must therefore hold a finished
    // calculation before this runs.
    const QString ro = pFrame->EditRo->text(), b = EditB->text(), a = EditA->text(), l = EditL->text(), to = EditT->text(),
                  m = EditM->text(), r = EditVS1->text();
    WriteSoilParagraph(word, pFrame);
    // advance is called four times in all, with or without pictures, so the progress does not
    // depend on the mode.
    advance();
    QString text = QStringLiteral("Заземляющее устройство представляет собой прямоугольную решетку длиной b = ") + b
                   + QStringLiteral(" м и шириной а = ") + a + QStringLiteral(" м");
    // Type 1 is a single cell, whose sizes are already b and a; the other types add the cell sizes
    // in brackets.
    if (type_ == 1)
        text += u'.';
    else
        text += QStringLiteral(" (длина ячейки - ") + EditDlina->text() + QStringLiteral(" м, ширина ячейки - ")
                + EditShir->text() + QStringLiteral(" м).");
    WordTypeText(text + u'\r', word);
    WordTypeText(QStringLiteral("Отношение сторон решетки b/a = ") + b + u'/' + a + QStringLiteral(" = ") + EditB_A->text()
                     + QStringLiteral(".\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Суммарная длина проводников решетки:\r"), word);
    word.alignCenter();
    const Set3LengthLines lines = set3LengthLines(type_, b, a, l, pictures);
    WordTypeText(lines.formula + u'\r', word);
    WordTypeText(lines.numbers + u'\r', word);
    word.alignLeft();
    WordTypeText(QStringLiteral("Глубина заложения решетки То = ") + to + QStringLiteral(" м.\r"), word);
    advance();
    // This call both writes the construction paragraph and returns the diameter, so it cannot be
    // moved without moving the paragraph. The text d is then used in either form of the formula
    // below.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    WordTypeText(QStringLiteral("Для b/a = ") + EditB_A->text() + QStringLiteral(" коэффициент m = ") + m + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Сопротивление заземлителя:\r"), word);
    word.alignCenter();
    if (pictures) {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawSet3R(bm, QStringLiteral("r"), QStringLiteral("2*П*L"), QStringLiteral("L2"), QStringLiteral("To*D"),
                  QStringLiteral(" + m ], Ом;"), false);
        WordInsertFormulaBitmap(bm, word, counter);
        // The bitmap is reused: drawSet3R resets it first, and the symbolic formula has already
        // been inserted. The order of these calls is thus the order in the report.
        drawSet3R(bm, ro, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l + u'2', to + u'*' + d,
                  QStringLiteral(" + ") + m + QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."), true);
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        // The line is typed in pieces because ρ and the exponent need their own formatting; only
        // the last piece carries \r, which keeps them in one paragraph.
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("/(2*П*L) * [Ln(L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(To*D)) + m], Ом.\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + to + u'*' + d + QStringLiteral(")) + ") + m + QStringLiteral("] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    }
    // Restores the alignment, so that text typed after the formulas is not centred.
    word.alignLeft();
    advance();
}

namespace {

horgrid::GridScheme set3Scheme(const TSet3_Frm& f, int scale)
{
    horgrid::GridScheme g;
    g.scale = scale;
    g.depth = FieldNumber(f.EditT);
    g.diameter = f.diameter();
    g.cellLength = FieldNumber(f.EditDlina);
    g.cellWidth = FieldNumber(f.EditShir);
    g.length = FieldNumber(f.EditB);
    g.width = FieldNumber(f.EditA);
    // The cell counts are recovered from the displayed sizes rather than from the type. Rounding
    // matters: 0.3 / 0.1 comes out just under 3 in floating point, and truncation would lose a
    // cell. A cell size of 0 or less counts as one cell, which avoids dividing by zero.
    g.along = g.cellLength > 0 ? int(std::lround(g.length / g.cellLength)) : 1;
    g.across = g.cellWidth > 0 ? int(std::lround(g.width / g.cellWidth)) : 1;
    g.soil = f.pFrame->ComboGrunt->currentText();
    g.roText = f.schemeRoText();
    return g;
}

}  // namespace

// Draws the full set of views and keeps just the first, the one that also leads in the viewer
// below.
draw::Bitmap TSet3_Frm::DrawScheme(int scale) { return horgrid::DrawGridViews(set3Scheme(*this, scale))[0]; }

void TSet3_Frm::ButtonFrame1btnViewSchemaClick()
{
    const auto views = horgrid::DrawGridViews(set3Scheme(*this, ButtonFrame1->scale()));
    // The second and third views are passed as pointers into the local views, so they are valid
    // only until this handler returns.
    ShowSchemeViews(views[0], &views[1], &views[2]);
}
