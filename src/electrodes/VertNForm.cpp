/*
 * Draws the rod in its layers and fills the potentials window, which gets its soil from the
 * two-layer model fields and not from the grid.
 */
#include "VertNForm.h"

#include "KartaFrm.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"

#include <QLineEdit>

draw::Bitmap TVertNForm::DrawScheme(int scale)
{
    draw::Bitmap bm = drawLayeredRod(scale, gridRows(), topDepth(), num::parseOr(EditDlina->text(), 0), diameter());
    // In real-layer mode the model strip is left out.
    if (!realLayerMode())
        draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                     num::parseOr(EditHe2->text(), 0), 30, scale);
    return bm;
}

bool TVertNForm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(texts_.potentialType);
    karta.SetTwoLayerInputs(true, !atSurface(), true);
    karta.EditRo_->setText(EditPe1->text());
    karta.EditRo2_->setText(EditPe2->text());
    karta.EditH_->setText(EditHe1->text());
    karta.EditL_->setText(EditDlina->text());
    karta.EditD_->setText(frmSech1->designDiameterText());
    // To is filled under the same condition as the flag given to SetTwoLayerInputs, so the two
    // must change together.
    if (!atSurface()) karta.EditTo_->setText(topDepthText());
    karta.EditRz_->setText(EditVS1->text());
    return true;
}
