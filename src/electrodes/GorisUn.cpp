/*
 * Provides the form for a horizontal electrode buried in homogeneous soil. The inherited
 * horizontal form drives it and calls back for the resistance, the calculation line and the
 * report, with the arithmetic left to the goriz functions. The formula's picture comes from one
 * drawing helper, used for the reference and for the report.
 */
#include "GorisUn.h"

#include "Canvas.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLineEdit>

TGorizFm::TGorizFm(QWidget* parent)
    : THorizForm(buriedTexts(QStringLiteral("Горизонтальный заземлитель в земле."),
                                       QStringLiteral("Расчетная формула:   R = p / (2*П*L) * Ln[L*L/(T*D)], Ом"), 6),
                 Depth::Linked, parent)
{
    setObjectName(QStringLiteral("GorizFm"));
    Panel2->setObjectName(QStringLiteral("Panel3"));
    // This ends the set-up and comes after the object names are in place.
    finishHorizontal(QStringLiteral("TGorizFm"));
}

double TGorizFm::formulaR(double ro0, double k, double l, double d, double t, double& ro) const
{
    // ro is an output: goriz::ComputeR receives it by way of this method's own reference
    // parameter.
    return goriz::ComputeR(ro0, k, l, d, t, ro);
}

void TGorizFm::ShowCalculationLine(double d)
{
    // R is read back from EditVS1, so the result has to be in that field before this runs.
    EditRaschet->setText(
        goriz::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), d, EditGlub->text(), EditVS1->text()));
}

void TGorizFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHorizontalRFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L2"), QStringLiteral("T*D"),
          QStringLiteral(", Ом,"));
}

void TGorizFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), r = EditVS1->text();
    // The helper types the opening paragraphs, receives the progress callback and returns D for
    // the formulas below.
    const QString d = num::general(writeHorizParagraphs(word, advance));
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln[L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" /(T*D)], Ом;\r"), word);
        // The length ends this run so that the superscript typed next attaches to it.
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln[") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + d + QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        DrawHorizontalRFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L2"), QStringLiteral("T*D"),
              QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The square is passed as a plain digit at the end, as in "L2" above: a length of 10 goes
        // in as "102".
        DrawHorizontalRFormula(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l + u'2', t + u'*' + d,
              QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Restores left alignment after the centred formulas, whichever branch ran.
    word.alignLeft();
}

TGorizFm* GorizFm() { return qobject_cast<TGorizFm*>(app::formByClass(QStringLiteral("TGorizFm"))); }

namespace electrodes {

void registerGorizFm()
{
    // The class name ties this factory to the lookup in GorizFm(), so both strings must change
    // together.
    app::bindForm(QStringLiteral("TGorizFm"), [] { return new TGorizFm; });
    app::bindDrawer(QStringLiteral("TGorizFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TGorizFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
