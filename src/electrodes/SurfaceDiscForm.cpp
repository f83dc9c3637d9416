/*
 * Writes R = ρ/(c·D) out as a calculation line, report lines and formula pictures for a form with
 * the single size D; the factor c comes from the Disc record kept by the constructor. The numeric
 * forms read the texts on show, the result in EditVS1 among them, so they have to be asked for
 * after the result is written.
 */
#include "SurfaceDiscForm.h"

#include "NumText.h"

#include "FormWidgets.h"
#include "KartaFrm.h"
#include "pFrame.h"

#include <QLineEdit>

TSurfaceDiscForm::TSurfaceDiscForm(const Texts& texts, const Disc& disc, QWidget* parent)
    : TShapeForm(texts, parent), disc_(disc)
{
}

QString TSurfaceDiscForm::factorNumbers() const
{
    // The factor brings its own trailing "*", so D can be appended straight after it: "2*" and a D
    // of 0,5 read "2*0,5".
    return QString(disc_.numbers).replace(u'П', num::pi(EditVS1->text()));
}

QString TSurfaceDiscForm::calculationLine() const
{
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (") + factorNumbers() + EditDiam->text()
           + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом");
}

QString TSurfaceDiscForm::reportFormula() const
{
    return QStringLiteral(" / (") + disc_.letters + QStringLiteral("D), Ом;");
}

QString TSurfaceDiscForm::reportNumbers() const
{
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(") + factorNumbers() + EditDiam->text()
           + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.");
}

void TSurfaceDiscForm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    if (!numbers) {
        drawLetterFormula(bm, disc_.letters, QStringLiteral(", Ом;"));
        return;
    }
    int x = 0;
    const int y = BeginRFormula(bm, pFrame->EditRo->text(), {}, factorNumbers() + EditDiam->text(), {}, x);
    EndRFormula(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
}

void TSurfaceDiscForm::drawLetterFormula(draw::Bitmap& bm, const QString& letters, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, QStringLiteral("r"), ShapeRhoMarks(), letters + u'D', {}, x);
    EndRFormula(bm, y, tail, x);
}

std::optional<draw::Bitmap> TSurfaceDiscForm::DrawTopView(int scale)
{
    return discPlan(scale, FieldNumber(EditDiam), disc_.planX);
}

bool TSurfaceDiscForm::FillPotentials(TKartaFrm& karta)
{
    // The three flags leave the rows L, To and Z off; D is the one size handed over.
    fillPotentialBase(karta, disc_.potentialType, false, false, false);
    karta.EditD_->setText(EditDiam->text());
    return true;
}
