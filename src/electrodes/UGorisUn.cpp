/*
 * Calculates, shows and reports the resistance of a horizontal electrode lying on the ground
 * surface. formulaR hands the arithmetic to goriz::ComputeRSurface, and the other methods turn the
 * form's fields into a calculation line, formula pictures and report paragraphs. One drawing
 * helper serves both the formula with letters and the one with numbers. ShowCalculationLine and
 * WriteReport read the resistance back from EditVS1, so that field has to hold the current result
 * before they run.
 */
#include "UGorisUn.h"

#include "Canvas.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// R = ro/(under) * Ln (2*l)/d with the given texts.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
           const QString& d, const QString& tail)
{
    // x is the running pen position that the calls below hand on, and y is the centre line they
    // share. The calls therefore have to stay in left-to-right order.
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + l, d, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace

// The texts come from a lambda called on the spot because the base class needs them before this
// constructor's body starts. Depth::None goes with formulaR, which ignores its depth argument.
TUGorizFm::TUGorizFm(QWidget* parent)
    : THorizForm(
          [] {
              Texts t{QStringLiteral("Горизонтальный заземлитель на поверхности земли."),
                      QStringLiteral("ugoriz.bmp"),
                      QStringLiteral("L - длина заземлителя, м:"),
                      QStringLiteral("Расчетная формула:   R = p / (П*L) * Ln(2*L/D), Ом"),
                      QStringLiteral("Label5"),
                      QStringLiteral("Label6"),
                      QStringLiteral("PanelRaschet"),
                      {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B: D = 0,5 B"),
                       QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                      5,
                      QStringLiteral("Горизонтальный заземлитель на поверхности земли 1.")};
              // Has to be set before horizontalTexts(t), which takes the texts as they are at that
              // moment.
              t.length.end = QStringLiteral("50");
              return horizontalTexts(t);
          }(),
          Depth::None, parent)
{
    setObjectName(QStringLiteral("UGorizFm"));
    ButtonFrame1->btnLinkParam->setEnabled(false);
    addSibling(QStringLiteral("popULuchFrm"), QStringLiteral("Многолучевой заземлитель у поверхности земли..."),
               QStringLiteral("TULuchFrm"),
               QStringLiteral("Руководство по проектированию, строительству и эксплуатации заземлений в установках "
                              "проводной связи и радиотрансляционных узлов. Издательство \"Связь\". Москва. 1971."));
    finishHorizontal(QString());
}

// The depth stays unnamed since an electrode on the surface has none. The design resistivity goes
// back through ro beside the returned resistance.
double TUGorizFm::formulaR(double ro0, double k, double l, double d, double /*t*/, double& ro) const
{
    return goriz::ComputeRSurface(ro0, k, l, d, ro);
}

void TUGorizFm::ShowCalculationLine(double d)
{
    EditRaschet->setText(goriz::CalculationLineSurface(pFrame->EditRo->text(), EditDlina->text(), d, EditVS1->text()));
}

void TUGorizFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*L"), QStringLiteral("L"), QStringLiteral("D"),
          QStringLiteral(", Ом,"));
}

void TUGorizFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), r = EditVS1->text();
    // This call writes the opening paragraphs and also returns the diameter, so it has to come
    // before the formula lines that print d.
    const QString d = num::general(writeHorizParagraphs(word, advance));
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (П*L) * Ln(2*L/D), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(2*") + l + u'/' + d
                         + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*L"), QStringLiteral("L"), QStringLiteral("D"),
              QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The bitmap is reused, which works because the letter formula has already been inserted.
        // The marks are empty here because ro is now a number and not the letter that rhoMarks()
        // belongs to.
        drawR(bm, ro, {}, num::pi(r) + QStringLiteral("*") + l, l, d, QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

// The cast gives null when the registry returns null or an object of another class.
TUGorizFm* UGorizFm() { return qobject_cast<TUGorizFm*>(app::formByClass(QStringLiteral("TUGorizFm"))); }

namespace electrodes {

void registerUGorizFm()
{
    app::bindForm(QStringLiteral("TUGorizFm"), [] { return new TUGorizFm; });
    // DrawFormulaR is static, so the formula can be drawn without a form instance; the drawer's
    // int argument is ignored.
    app::bindDrawer(QStringLiteral("TUGorizFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUGorizFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
