// The parts of the calculation order the forms of TTwoModelForm write alike: the two models'
// derivations and the sums from the utilisation coefficients to Rо.
#include "TwoModelForm.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoModelOrder.h"
#include "WordReportParagraphs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

// The six fields go in by position, so their order here decides which text lands in rv1, rv, rg1,
// rg, pev and peg.
DeviceParts TTwoModelForm::partTexts() const
{
    return ShownDeviceParts({EditRV1, EditRV, EditRG1, EditRG, EditPe_v, EditPe_g});
}

// The result points at modelV_ and modelG_, so it must not outlive the form. `top` stays empty,
// which selects the formulas for elements that start at the surface.
twomodelorder::ModelSections TTwoModelForm::modelSections(bool withConductor) const
{
    // One reading of the shown parts serves both models: pev becomes ρэ in the elements' texts,
    // peg in the conductor's.
    const DeviceParts parts = partTexts();
    twomodelorder::ModelSections s;
    s.v = &modelV_;
    s.g = &modelG_;
    s.rowsV = Layers->rows(TLayerGridPair::V);
    s.rowsG = Layers->rows(TLayerGridPair::G);
    // The eighth initializer is empty because it is ρэ, which writtenTexts overwrites with its
    // last argument.
    s.fv = twomodelorder::writtenTexts(modelV_,
                                       {EditHe1_v->text(), EditHe2_v->text(), EditPe1_v->text(), EditPe2_v->text(),
                                        EditPe1_Pe2_v->text(), EditH_T_L_v->text(), EditPe_Pe2_v->text(), {}},
                                       parts.pev);
    s.fg = twomodelorder::writtenTexts(modelG_,
                                       {EditHe1_g->text(), EditHe2_g->text(), EditPe1_g->text(), EditPe2_g->text(),
                                        EditPe1_Pe2_g->text(), EditH_T_L_g->text(), EditPe_Pe2_g->text(), {}},
                                       parts.peg);
    s.lv = EditLv->text();
    s.depth = EditGlub->text();
    s.lg = EditLg->text();
    s.withConductor = withConductor;
    return s;
}

void TTwoModelForm::WriteOrderModels(twomodelorder::Order& o, const twomodelorder::Words& w, bool withConductor) const
{
    twomodelorder::modelSections(o, modelSections(withConductor), w);
}

// Finishes the order. The memo and MemoParamList are replaced by what `o` holds at the end, so the
// model sections have to be in the same `o` before this runs.
void TTwoModelForm::WriteOrderSums(twomodelorder::Order& o, const OrderSumWords& w, bool withConductor)
{
    const QString r = EditVS1->text();
    const DeviceParts p = partTexts();
    twomodelorder::sumLines(o,
                            {w.all, w.rgFormula, w.rgNumbers, EditLv->text(), SpinNV->text(), EditRasV->text(),
                             EditGlub->text(), EditLg->text(), frmSechG->designDiameterText(), p.peg, p.rv1,
                             EditKIV->text(), p.rv, p.rg1, EditKIG->text(), p.rg, r},
                            withConductor);
    // The conclusion works on o.lines, so it has to come before the memo is filled from them. An
    // Rо that can't be parsed is passed on as 0.
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"),
                            num::parseOr(r, 0), o.lines);
    Memo1->setPlainText(o.lines.join(u'\n'));
    MemoParamList = o.params;
}
