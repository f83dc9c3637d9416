// Fitting of the standard device in homogeneous soil: the older dialog TParamFrm over seven
// parameters, the one-parameter sweeps of the fields' popup and the range dialog. Every step
// must meet the form's own conditions, or it counts as a violation.
#include "StandUnt.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamUnt.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace {

const QString KV = QStringLiteral("Поправочный коэффициент грунта вертикальных электродов");
const QString RoV = QStringLiteral("Удельное сопротивление грунта вертикальных электродов, Ом м");
const QString CountV = QStringLiteral("Количество вертикальных электродов, шт.");
const QString KG = QStringLiteral("Поправочный коэффициент грунта горизонтального проводника");
const QString RoG = QStringLiteral("Удельное сопротивление грунта горизонтального проводника, Ом м");


// Builds an offer without begin, end or step: those stay at FitOffer's own defaults. Table 3 makes
// the parameter an integer and any other table number a double, so the count is the one integer
// among the offers below.
FitOffer offer(const QString& name, int table, const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.table = table;
    o.type = table == 3 ? QStringLiteral("integer") : QStringLiteral("double");
    o.column = column;
    o.legend = legend;
    return o;
}

}  // namespace

void TStandFrm::declareFitting()
{
    addFitParam(offer(KV, 2, QStringLiteral("Кпв"), QStringLiteral("Кпв - поправочный коэффициент грунта вертикальных электродов")),
                FramePV->EditPKV);
    addFitParam(offer(RoV, 1, QStringLiteral("pв, Ом м"),
                      QStringLiteral("pв, Ом м - удельное сопротивление грунта вертикальных электродов, Ом м")),
                FramePV->EditRo0, FramePV);
    addFitParam(offer(lengthName(), 2, lengthColumn(), lengthLegend()), EditDlinaV);
    addFitParam(offer(spacingName(), 2, spacingColumn(), spacingLegend()), EditRasSt);
    // The count's offer is built on request, because a sweep uses countSweepName() and the dialog
    // the plain CountV. FitSet finds the count by prefix, so a sweep name has to begin with CountV
    // or its values would be dropped.
    addDynamicFitParam(
        [this](bool sweep) {
            return offer(sweep ? countSweepName() : CountV, 3, QStringLiteral("Nв, шт."),
                         QStringLiteral("Nв, шт. - количество вертикальных электродов, шт."));
        },
        SpinNVEdit());
    addFitParam(offer(KG, 2, QStringLiteral("Кпг"), QStringLiteral("Кпг - поправочный коэффициент грунта горизонтального проводника")),
                FramePG->EditPKV);
    addFitParam(offer(RoG, 1, QStringLiteral("pг, Ом м"),
                      QStringLiteral("pг, Ом м - удельное сопротивление грунта горизонтального проводника, Ом м")),
                FramePG->EditRo0, FramePG);

    addFitRangeField(FramePV->EditPKV, 2, KV);
    addFitRangeField(FramePV->EditRo0, 1, RoV);
    addFitRangeField(EditDlinaV, 2, lengthName());
    addFitRangeField(EditRasSt, 2, spacingName());
    addFitRangeField(FramePG->EditPKV, 2, KG);
    addFitRangeField(FramePG->EditRo0, 1, RoG);
}

bool TStandFrm::PopupMenu1Popup()
{
    // The general input check runs first; the preconditions of fitting are looked at when it
    // passes, and false from either refuses the popup.
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, FramePV->EditRo0, FramePV->EditPKV, FramePG->EditRo0,
                                 FramePG->EditPKV, frmSechV->btnAllMat->isChecked(), frmSechG->btnAllMat->isChecked());
}

void TStandFrm::ButtonFrame1btnPodborClick()
{
    // The inputs must be numbers: the dialog's defaults and the loop start from them.
    for (QWidget* f : std::initializer_list<QWidget*>{FramePV->EditPKV, FramePV->EditRo0, EditDlinaV, EditGlub, EditRasSt,
                                                      FramePG->EditPKV, FramePG->EditRo0})
        if (!CheckPositiveFloat(f, QStringLiteral("числового параметра"), true)) return;
    int nv = 0;
    if (!num::tryParseInt(SpinNV->text(), nv)) {
        SpinNVExit();
        return;
    }
    // The limits and the layout are copied into members before fitHost() and the dialog run, so
    // each click works with the current soil frames and not with an earlier state.
    FitRoVMax = FramePV->GetRoMax();
    FitRoVMin = FramePV->GetRoMin();
    FitRoGMax = FramePG->GetRoMax();
    FitRoGMin = FramePG->GetRoMin();
    FitNvMin = nvMin_;
    FitNvMax = nvMax_;
    FitRazm = layout();
    FitHost host = fitHost();
    RunParameterFitting(host, *ParamFrm(), frmEU1->EditRtreb->text());
}

void TStandFrm::FitStart()
{
    settings_ = stand::Settings::fromParams();
    // Steps work on fit_, a copy of the fields, so the form keeps the user's values until
    // FitWriteBack. The empty result and the cleared flag keep an earlier run from showing
    // through.
    fit_ = readInputs();
    fitResult_ = {};
    fitViolated_ = false;
    ShowKIMessages = false;
}

void TStandFrm::FitSet(const QString& name, double value)
{
    // setLinked gets the first look, with Lв and S of the working copy; true means the name is
    // dealt with. Otherwise the name is compared with the constants the offers were declared
    // under, and a name matching none changes nothing. The count is rounded to the nearest
    // integer, so 7.6 becomes 8.
    if (setLinked(name, value, fit_.lv, fit_.s)) return;
    if (name == KV) fit_.kv = value;
    else if (name == RoV) fit_.ro0v = value;
    else if (name == KG) fit_.kg = value;
    else if (name == RoG) fit_.ro0g = value;
    else if (name.startsWith(CountV)) fit_.nv = int(std::lround(value));
}

FitStep TStandFrm::FitCompute()
{
    // The step counts as violated until it has passed the conditions, the lookups and the check of
    // R, so each early return below leaves the flag set.
    fitViolated_ = true;
    if (const QString p = standcalc::ConditionMessage(fit_, settings_); !p.isEmpty()) return FitStep::refused(p);
    const standcalc::Result r = standcalc::Compute(fit_, settings_, stand::tableLookup());
    if (!r.ok) return FitStep::missing(r.message);
    if (!std::isfinite(r.r) || r.r <= 0) return FitStep::violated();
    // Stored for accepted steps alone, so after a refused step fitResult_ still holds the last
    // accepted result, or the empty one from FitStart.
    fitResult_ = r;
    fitViolated_ = false;
    return FitStep::result(r.r);
}

void TStandFrm::FitWriteBack(const FitOutcome& outcome)
{
    // finishFit receives the violation flag and three callbacks: the inputs from fit_, the derived
    // fields, and the results from fitResult_.
    finishFit(
        outcome.violated,
        [this] {
            FramePV->EditRo0->setText(num::general(fit_.ro0v));
            FramePV->EditPKV->setText(num::general(fit_.kv));
            EditDlinaV->setText(num::general(fit_.lv));
            EditRasSt->setText(num::general(fit_.s));
            SetFieldText(SpinNV, QString::number(fit_.nv));
            FramePG->EditRo0->setText(num::general(fit_.ro0g));
            FramePG->EditPKV->setText(num::general(fit_.kg));
        },
        [this] { ComputeTAndLg(); }, [this] { writeResults(fitResult_); });
}

std::vector<FitHost::SweepColumn> TStandFrm::SweepColumns(const QString& name)
{
    return linkedColumns(name, [this] { return fit_.lv; }, [this] { return fit_.s; });
}
