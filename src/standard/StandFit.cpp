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
const QString LengthV = QStringLiteral("Длина вертикального электрода, м");
const QString Distance = QStringLiteral("Расстояние между вертикальными электродами, м");
const QString CountV = QStringLiteral("Количество вертикальных электродов, шт.");
const QString CountRow = QStringLiteral("Количество вертикальных электродов, шт. (размещение в ряд)");
const QString CountContour = QStringLiteral("Количество вертикальных электродов, шт. (размещение по контуру)");
const QString KG = QStringLiteral("Поправочный коэффициент грунта горизонтального проводника");
const QString RoG = QStringLiteral("Удельное сопротивление грунта горизонтального проводника, Ом м");

const QString LvColumn = QStringLiteral("Lв, м");
const QString LvLegend = QStringLiteral("Lв, м - длина вертикального электрода, м");
const QString SColumn = QStringLiteral("S, м");
const QString SLegend = QStringLiteral("S, м - расстояние между вертикальными электродами, м");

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

QString TStandFrm::countParamName(bool sweep) const
{
    if (!sweep) return CountV;
    return layout() == stand::Contour ? CountContour : CountRow;
}

void TStandFrm::declareFitting()
{
    addFitParam(offer(KV, 2, QStringLiteral("Кпв"), QStringLiteral("Кпв - поправочный коэффициент грунта вертикальных электродов")),
                FramePV->EditPKV);
    addFitParam(offer(RoV, 1, QStringLiteral("pв, Ом м"),
                      QStringLiteral("pв, Ом м - удельное сопротивление грунта вертикальных электродов, Ом м")),
                FramePV->EditRo0, FramePV);
    addFitParam(offer(LengthV, 2, LvColumn, LvLegend), EditDlinaV);
    addFitParam(offer(Distance, 2, SColumn, SLegend), EditRasSt);
    addDynamicFitParam(
        [this](bool sweep) {
            return offer(countParamName(sweep), 3, QStringLiteral("Nв, шт."),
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
    addFitRangeField(EditDlinaV, 2, LengthV);
    addFitRangeField(EditRasSt, 2, Distance);
    addFitRangeField(FramePG->EditPKV, 2, KG);
    addFitRangeField(FramePG->EditRo0, 1, RoG);
}

void TStandFrm::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(SpinNV)) {
        if (layout() == stand::Rows) ShowFitRangesDialog(kFitCode, 1, QString());
        else ShowFitRangesDialog(kFitCode, 3, countParamName(true));
        return;
    }
    TCalcForm::ButtonFrame1btnParPodborClick();
}

bool TStandFrm::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, FramePV->EditRo0, FramePV->EditPKV, FramePG->EditRo0,
                                 FramePG->EditPKV, frmSechV->btnAllMat->isChecked(), frmSechG->btnAllMat->isChecked());
}

void TStandFrm::SweepParameter(QLineEdit* field, bool withTable)
{
    if (field == SpinNVEdit() && layout() == stand::Rows) {
        if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
        msg::error(QStringLiteral("Подбор количества вертикальных электродов при их многорядном размещении не допускается."));
        return;
    }
    sweptName_ = field == EditDlinaV ? LengthV : field == EditRasSt ? Distance : QString();
    TCalcForm::SweepParameter(field, withTable);
    sweptName_.clear();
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
    fit_ = readInputs();
    fitResult_ = {};
    fitViolated_ = false;
    ShowKIMessages = false;
}

void TStandFrm::FitSet(const QString& name, double value)
{
    const bool linked = ButtonFrame1->btnLinkParam->isChecked() && !sweptName_.isEmpty();
    if (name == KV) fit_.kv = value;
    else if (name == RoV) fit_.ro0v = value;
    else if (name == KG) fit_.kg = value;
    else if (name == RoG) fit_.ro0g = value;
    else if (name == CountV || name == CountRow || name == CountContour) fit_.nv = int(std::lround(value));
    else if (name == LengthV) {
        fit_.lv = value;
        if (linked) fit_.s = stand::followS(fit_.lv, fit_.s);
    } else if (name == Distance) {
        fit_.s = value;
        if (linked) fit_.lv = stand::followLv(fit_.lv, fit_.s);
    }
}

FitStep TStandFrm::FitCompute()
{
    fitViolated_ = true;
    if (!standcalc::ConditionMessage(fit_, settings_).isEmpty()) return FitStep::violated();
    const standcalc::Result r = standcalc::Compute(fit_, settings_, stand::tableLookup());
    if (!r.ok || !std::isfinite(r.r) || r.r <= 0) return FitStep::violated();
    fitResult_ = r;
    fitViolated_ = false;
    return FitStep::result(r.r);
}

void TStandFrm::FitWriteBack(const FitOutcome& outcome)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    ++programWrite_;
    FramePV->EditRo0->setText(num::general(fit_.ro0v));
    FramePV->EditPKV->setText(num::general(fit_.kv));
    EditDlinaV->setText(num::general(fit_.lv));
    EditRasSt->setText(num::general(fit_.s));
    SetFieldText(SpinNV, QString::number(fit_.nv));
    FramePG->EditRo0->setText(num::general(fit_.ro0g));
    FramePG->EditPKV->setText(num::general(fit_.kg));
    --programWrite_;
    ComputeTAndLg();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    if (outcome.violated || fitViolated_) {
        ClearResult();
    } else {
        writeResults(fitResult_);
        FillCalcOrder();
    }
    autoScore->setChecked(wasDown);
    ShowKIMessages = true;
    UpdateButtons();
}

std::vector<FitHost::SweepColumn> TStandFrm::SweepColumns(const QString& name)
{
    if (name == LengthV) return {{SColumn, SLegend, [this] { return num::general(fit_.s); }}};
    if (name == Distance) return {{LvColumn, LvLegend, [this] { return num::general(fit_.lv); }}};
    return {};
}
