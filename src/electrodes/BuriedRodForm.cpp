/*
 * Completes a rod form for homogeneous soil: it binds the depth field, registers the checks and
 * computes R from the typed texts. A derived form supplies the depth conversion and the formula
 * through depthT and rodR, and calls finishBuriedRod once its depth row exists.
 */
#include "BuriedRodForm.h"

#include "InputChecks.h"
#include "NumText.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

TBuriedRodForm::TBuriedRodForm(const Texts& texts, QWidget* parent) : TRodForm(texts, parent)
{
    // These forms check K only before a calculation; like every number field it takes no letter.
    UnbindExitCheck(pFrame->EditPKV);
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
}

// The single fields are checked before the length is compared with the diameter and the depth with
// its minimum, so those two comparisons come after the checks of the numbers they use.
void TBuriedRodForm::finishBuriedRod(const QString& depthName, const QString& negativeText, bool minDepth,
                                     const QString& ownClass)
{
    bindInput(EditGlub);
    addRequiredField(EditGlub);
    setStepOnActivation(true);

    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::PositiveDepth, depthName, negativeText);
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина вертикального стержня должна быть больше диаметра."));
    if (minDepth) addMinDepthCheck(EditGlub);

    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Расстояние от поверхности земли до заземлителя, м:"));
    AddVerticalRodSiblings(*this, ownClass);
    finishRod();
    resize(861, 449);
}

// Text that is not a number counts as 0 here, so the method relies on the checks having passed.
// depthT turns the typed depth into the T of the formula before rodR is called.
bool TBuriedRodForm::Compute()
{
    const double ro0 = pFrame->GetRo0();
    const double k = num::parseOr(pFrame->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0);
    const double t = depthT(l, num::parseOr(EditGlub->text(), 0));
    const double d = diameter();
    double ro = 0;
    EditVS1->setText(num::general(rodR(ro0, k, l, d, t, ro)));
    ShowCalculationLine(d);
    return true;
}
