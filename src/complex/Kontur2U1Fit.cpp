// Fitting and the one-parameter sweeps of the contour of vertical electrodes: the sweep's
// gate, the working set, one combination through the method's limits, and the write-back.
#include "Kontur2U1.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoLayerSoil.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <tuple>

// False stops the sweep or fit. The inputs come first, then the fitting preconditions, then the
// limit on H and Lв, and a failed stage ends the checks.
bool TKontur2F1::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, pFrame->EditRo0, pFrame->EditPKV, pFrame1->EditRo0, pFrame1->EditPKV,
                               frmSechG->btnAllMat->isChecked(), frmSechV->btnAllMat->isChecked()))
        return false;
    if (!frmSechV->btnAllMat->isChecked()) {
        // The parameter meant is the one whose field has the input focus. With the focus in
        // neither H nor Lв, what stays empty and a restricted rod list does not block the sweep.
        const QString what = HasInputFocus(EditH)    ? QStringLiteral("Н - толщина (мощность) верхнего слоя земли")
                             : HasInputFocus(EditLv) ? QStringLiteral("Lв - длина вертикального электрода")
                                                     : QString();
        if (!what.isEmpty()) {
            msg::error(QStringLiteral("Для подбора параметра \"") + what
                       + QStringLiteral("\" необходимо, чтобы были доступны все конструкции и размеры вертикальных "
                                        "электродов заземлителя в панели выбора конструкций."));
            return false;
        }
    }
    return true;
}

void TKontur2F1::FitStart()
{
    // Steps change this copy, so the fields keep their values until FitWriteBack.
    fit_ = inputs();
    fitResult_ = {};
    fitComputed_ = false;
}

void TKontur2F1::FitSet(const QString& name, double value)
{
    // Soil names are tried first. The two zeros are slots this class does not read back, and a
    // name matching nothing leaves the working set as it was.
    TwoLayerSoil::Values v{fit_.ro01, fit_.k1, 0, fit_.ro02, fit_.k2, 0};
    if (TwoLayerSoil::setValue(v, name, value)) {
        fit_.ro01 = v.ro01;
        fit_.k1 = v.k1;
        fit_.ro02 = v.ro02;
        fit_.k2 = v.k2;
    } else if (name.startsWith(kontur2f1::HParam)) {
        fit_.h = value;
    } else if (name == kontur2f1::LvParam) {
        fit_.lv = value;
    } else if (name == kontur2f1::SParam) {
        fit_.s = value;
    }
}

FitStep TKontur2F1::FitCompute()
{
    // Dropped before the first early return: a step refused by the limits leaves the previous
    // step's fitResult_ in place, and only this flag keeps it from being written out.
    fitComputed_ = false;
    double ro1 = 0, ro2 = 0, p1p2 = 0, a = 0, b = 0;
    kontur2f1::Resistivities(fit_, ro1, ro2, p1p2);
    kontur2f1::Sides(fit_.m, fit_.ratio, fit_.s, a, b);
    if (QString violation = kontur2f1::Violation(p1p2, fit_.h, fit_.t, a, b, fit_.m, fit_.lv, fit_.s); !violation.isEmpty())
        return FitStep::refused(std::move(violation));  // in the words "Расчет" says it
    fitResult_ = kontur2f1::Calculate(fit_);
    // A step without a table cell has no R: it never counts as a success, and says which row is missing.
    if (fitResult_.zero) return FitStep::violated(ZeroRefusal(fitResult_.problem));
    // A ratio out of range is recognised by comparing texts, so Calculate has to report it in
    // exactly the words of RatioMessage; otherwise the step would count as a missing table cell.
    if (!fitResult_.ok)
        return fitResult_.problem == kontur2f1::RatioMessage() ? FitStep::refused(fitResult_.problem)
                                                               : FitStep::missing(fitResult_.problem);
    fitComputed_ = true;
    return FitStep::result(fitResult_.r);
}

void TKontur2F1::FitWriteBack(const FitOutcome& outcome)
{
    double ro1 = 0, ro2 = 0, p1p2 = 0;
    // The resistivities come from fit_ and not from fitResult_, which may be empty or belong to an
    // earlier step.
    kontur2f1::Resistivities(fit_, ro1, ro2, p1p2);
    // The fields are written one by one: automatic mode held up, no calculation of a half-written set.
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool automatic = autoScore->isChecked();
    autoScore->setChecked(false);
    for (auto [frame, ro0, k, ro] : {std::tuple{pFrame, fit_.ro01, fit_.k1, ro1}, std::tuple{pFrame1, fit_.ro02, fit_.k2, ro2}}) {
        frame->EditRo0->setText(num::general(ro0));
        frame->EditPKV->setText(num::general(k));
        frame->EditRo->setText(num::general(ro));
    }
    programWrite([this] {
        EditH->setText(num::general(fit_.h));
        EditT->setText(num::general(fit_.t));
        EditLv->setText(num::general(fit_.lv));
        EditS->setText(num::general(fit_.s));
    });
    // The derived fields are brought up to date while automatic mode is still off.
    UpdateDerivedValues();
    autoScore->setChecked(automatic);
    if (outcome.violated || !fitComputed_) {
        ClearResult();
        return;
    }
    EditVS1->setText(num::general(fitResult_.r));
    programWrite([this] { EditP1_P2->setText(num::general(fitResult_.p1p2)); });
    // Last, because the order reads its values back from the fields, R and ρ1/ρ2 among them.
    WriteCalculationOrder();
}
