// Fitting and the one-parameter sweeps of the grid-and-rod forms, load and paste, the model
// from the device constructor, the touch-voltage check and the bill of materials.
#include "GridRodForm.h"

#include "CreateZUU.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "Upr_dopU.h"
#include "pFrame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// These captions double as keys. declareFitting hands them out as offer names, and
// ButtonFrame1btnPodborClick, FitSet and SweepColumns compare against the same constants, so a
// caption typed as a separate literal could silently stop matching.
const QString gridRodCellLength = QStringLiteral("Длина ячейки, м");
const QString gridRodCellWidth = QStringLiteral("Ширина ячейки, м");
const QString gridRodHorzCells = QStringLiteral("Количество ячеек по горизонтали, шт.");
const QString gridRodVertCells = QStringLiteral("Количество ячеек по вертикали, шт.");
const QString gridRodCoefficient = QStringLiteral("Коэффициент поправки");
const QString gridRodResistivity = QStringLiteral("Удельное сопротивление грунта, Ом м");
const QString gridRodRodLength = QStringLiteral("Длина вертикального электрода, м");
const QString gridRodRodCount = QStringLiteral("Количество вертикальных электродов, шт.");

// Headings and legends shared between declareFitting, where a size is the swept one, and
// SweepColumns, where it moves along with another. T has no offer here and appears only as an
// accompanying column.
const QString gridRodA = QStringLiteral("a, м"), gridRodALegend = QStringLiteral("a, м - длина ячейки, м");
const QString gridRodB = QStringLiteral("b, м"), gridRodBLegend = QStringLiteral("b, м - ширина ячейки, м");
const QString gridRodT = QStringLiteral("T, м"), gridRodTLegend = QStringLiteral("T, м - глубина заложения, м");
const QString gridRodNg = QStringLiteral("Nг, шт."),
              gridRodNgLegend = QStringLiteral("Nг, шт. - количество ячеек по горизонтали, шт.");
const QString gridRodNv = QStringLiteral("Nв, шт."),
              gridRodNvLegend = QStringLiteral("Nв, шт. - количество ячеек по вертикали, шт.");

// The table number also picks the value type: 3 gives an integer, anything else a double. A count
// of cells or electrodes therefore has to be offered with table 3.
FitOffer gridRodOffer(const QString& name, const QString& begin, const QString& end, const QString& step, int table,
                      const QString& minimum, const QString& maximum, const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.begin = begin;
    o.end = end;
    o.step = step;
    o.table = table;
    o.type = table == 3 ? QStringLiteral("integer") : QStringLiteral("double");
    o.minimum = minimum;
    o.maximum = maximum;
    // The three tests joined by || are evaluated before the choice. A range of 2 to 1 gives "start
    // greater than end", 1 to 5 gives "start less than end", and an empty start or table 1 takes
    // the first text without regard to the numbers.
    o.recommendation = begin.isEmpty() || num::parseOr(begin, 0) > num::parseOr(end, 0) || table == 1
                           ? QStringLiteral("начальное значение больше конечного")
                           : QStringLiteral("начальное значение меньше конечного");
    o.column = column;
    o.legend = legend;
    return o;
}

int gridRodWhole(double v) { return std::max(1, int(std::lround(v))); }

}  // namespace

// Called near the end of declareSkeleton, when the edits and frames it hands over already exist.
// For counts it passes the spin box's inner edit, the same pointer that SweepParameter compares
// with SpinNv->edit().
void TGridRodForm::declareFitting()
{
    const QString one = QStringLiteral("1"), five = QStringLiteral("5"), tenth = QStringLiteral("0,1");
    addFitParam(gridRodOffer(gridRodCellLength, one, five, one, 2, tenth, {}, gridRodA, gridRodALegend), EditDlina);
    addFitParam(gridRodOffer(gridRodCellWidth, one, five, one, 2, tenth, {}, gridRodB, gridRodBLegend), EditShir);
    addFitParam(gridRodOffer(gridRodHorzCells, one, five, one, 3, one, {}, gridRodNg, gridRodNgLegend), SpinKolGor->edit());
    addFitParam(gridRodOffer(gridRodVertCells, one, five, one, 3, one, {}, gridRodNv, gridRodNvLegend), SpinKolVert->edit());
    // The one offer here with both limits, 1 to 10. Its start lies above its end, so the suggested
    // run goes from 2 down to 1 by 0,1.
    addFitParam(gridRodOffer(gridRodCoefficient, QStringLiteral("2"), one, tenth, 2, one, QStringLiteral("10"),
                             QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки")),
                pFrame->EditPKV);
    addFitParam(gridRodOffer(gridRodResistivity, {}, {}, one, 1, {}, {}, QStringLiteral("p, Ом м"),
                             QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")),
                pFrame->EditRo0, pFrame);
    addFitParam(gridRodOffer(gridRodRodLength, one, five, one, 2, tenth, {}, QStringLiteral("Lв, м"),
                             QStringLiteral("Lв, м - длина вертикального электрода, м")),
                EditLv);
    // Declared whatever the placement is. The offer is taken out in ButtonFrame1btnPodborClick,
    // and a sweep is turned away in SweepParameter, when the nodes decide the count.
    addFitParam(gridRodOffer(gridRodRodCount, one, QStringLiteral("100"), one, 3, one, {}, QStringLiteral("N, шт."),
                             QStringLiteral("N, шт. - количество вертикальных электродов, шт.")),
                SpinNv->edit());

    // The number given for each field repeats the table number of its offer above: 3 for the
    // counts, 1 for the resistivity, 2 for the rest. Change both together.
    addFitRangeField(EditDlina, 2, gridRodCellLength);
    addFitRangeField(EditShir, 2, gridRodCellWidth);
    addFitRangeField(SpinKolGor, 3, gridRodHorzCells);
    addFitRangeField(SpinKolVert, 3, gridRodVertCells);
    addFitRangeField(pFrame->EditPKV, 2, gridRodCoefficient);
    addFitRangeField(pFrame->EditRo0, 1, gridRodResistivity);
    addFitRangeField(EditLv, 2, gridRodRodLength);
    addFitRangeField(SpinNv, 3, gridRodRodCount);
}

void TGridRodForm::ButtonFrame1btnPodborClick()
{
    // The offers are trimmed in a local copy of the host, so the electrode count is offered again
    // once the placement changes back.
    FitHost host = fitHost();
    // The count follows the grid unless the electrodes stand anywhere along the perimeter.
    if (placement() != gridrod::AlongPerimeter)
        std::erase_if(host.offers, [](const FitOffer& o) { return o.name == gridRodRodCount; });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

// Stops at the first refusal, so the fitting preconditions are judged only for inputs that have
// already passed CheckInputs.
bool TGridRodForm::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, pFrame->EditRo0, pFrame->EditPKV, nullptr, nullptr,
                                 frmSechV->btnAllMat->isChecked(), frmSechG->btnAllMat->isChecked());
}

void TGridRodForm::SweepParameter(QLineEdit* field, bool withTable)
{
    // With electrodes in the nodes, FitCompute replaces the count at each step, so sweeping it
    // would change nothing.
    if (field == SpinNv->edit() && placement() != gridrod::AlongPerimeter) return;
    // A marker for the time of the base call: FitSet tests whether it is empty, not what it says.
    // Left set, it would make a later fitting move the linked sizes too.
    sweptName_ = QStringLiteral("sweep");
    TCalcForm::SweepParameter(field, withTable);
    sweptName_.clear();
}

// Copies the fields into fit_, and the steps then work on that copy until FitWriteBack puts it
// into the form. The placement is not copied; FitCompute reads it from the form.
void TGridRodForm::FitStart()
{
    fit_ = {};
    fit_.ro0 = pFrame->GetRo0();
    fit_.kp = FieldNumber(pFrame->EditPKV);
    fit_.a = FieldNumber(EditDlina);
    fit_.b = FieldNumber(EditShir);
    fit_.t = FieldNumber(EditT);
    fit_.lv = FieldNumber(EditLv);
    fit_.dg = gridDiameter();
    fit_.dv = rodDiameter();
    fit_.ng = SpinKolGor->value();
    fit_.nv = SpinKolVert->value();
    fit_.ne = SpinNv->value();
    fitViolated_ = false;
}

void TGridRodForm::FitSet(const QString& name, double value)
{
    // Linked sizes follow only in a sweep with the link button down. Otherwise the named value
    // alone changes here.
    const bool linked = !sweptName_.isEmpty() && ButtonFrame1->btnLinkParam->isChecked();
    FitValues& f = fit_;
    if (name == gridRodResistivity) f.ro0 = value;
    else if (name == gridRodCoefficient) f.kp = value;
    else if (name == gridRodRodLength) f.lv = value;
    else if (name == gridRodRodCount) f.ne = gridRodWhole(value);
    else if (name == gridRodCellLength) {
        f.a = value;
        if (linked) gridrod::fitCellWidthToRatio(f.b, f.t, f.nv, f.ng, f.a);
    } else if (name == gridRodCellWidth) {
        f.b = value;
        if (linked) gridrod::fitCellLengthToRatio(f.a, f.t, f.nv, f.ng, f.b);
    } else if (name == gridRodHorzCells) {
        f.ng = gridRodWhole(value);
        if (linked) gridrod::fitVertCellsToRatio(f.ng, f.nv, f.t, f.b, f.a);
    } else if (name == gridRodVertCells) {
        f.nv = gridRodWhole(value);
        if (linked) gridrod::fitHorzCellsToRatio(f.nv, f.ng, f.t, f.b, f.a);
    } else {
        // An unknown name leaves fit_ as it was.
        return;
    }
    // The named count is already at least 1 from gridRodWhole, but its partner may have just been
    // recomputed, so both are held at 1 before the depth uses them.
    f.ng = std::max(1, f.ng);
    f.nv = std::max(1, f.nv);
    // The depth comes last because it is fitted to the cell sizes and counts as they stand after
    // the linking above.
    if (linked && (name == gridRodCellLength || name == gridRodCellWidth || name == gridRodHorzCells ||
                   name == gridRodVertCells))
        gridrod::fitDepthToArea(f.t, f.nv, f.ng, f.b, f.a);
}

// An empty message leaves the verdict to the resistance itself. A text that already starts with
// "Ошибка." is passed on unchanged, and any other is worded by InapplicableText.
QString TGridRodForm::FormulaRefusal(const QString& message, double r) const
{
    if (message.isEmpty()) return ResistanceRefusal(r);
    return message.startsWith(QStringLiteral("Ошибка.")) ? message : InapplicableText(message);
}

FitStep TGridRodForm::FitCompute()
{
    FitValues& f = fit_;
    // Assumed violated until a valid resistance is found, so both early refusals below leave the
    // mark set for FitWriteBack.
    fitViolated_ = true;
    // A node count overrides whatever FitSet or FitStart stored. When nodeCount gives nothing
    // above 0, the count in fit_ stands.
    if (const int n = gridrod::nodeCount(placement(), f.ng, f.nv); n > 0) f.ne = n;
    // As "Расчет" reads them from the fields: the step's R is the one it gives for these inputs.
    f.g = gridrod::shownGeometry(f.a, f.b, f.ng, f.nv, f.t).g;
    // The checks' own conditions: a step that passes here passes them after the write-back.
    if (const QString count = gridrod::countMessage(placement(), f.ng, f.nv); !count.isEmpty())
        return FitStep::refused(count);
    if (const QString condition = gridrod::conditionMessage(f.a, f.b, f.ng, f.nv, f.t, texts_.surfaceLimit8);
        !condition.isEmpty())
        return FitStep::refused(condition);
    const FitStep step = StepResistance(f);
    if (step.valid) fitViolated_ = false;
    return step;
}

void TGridRodForm::FitWriteBack(const FitOutcome& outcome)
{
    // Automatic calculation is switched off while the fields are written one after another, since
    // a half-written set mixes old and new inputs. The earlier state comes back at the end.
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    const FitValues& f = fit_;
    programWrite(pFrame->EditRo0, num::general(f.ro0));
    programWrite(pFrame->EditPKV, num::general(f.kp));
    programWrite(EditDlina, num::general(f.a));
    programWrite(EditShir, num::general(f.b));
    programWrite(SpinKolGor, QString::number(f.ng));
    programWrite(SpinKolVert, QString::number(f.nv));
    programWrite(EditT, num::general(f.t));
    programWrite(EditLv, num::general(f.lv));
    // fit_.ne may hold more than the limit after a step refused for its count, because FitCompute
    // stores the node count before checking it.
    programWrite(SpinNv, QString::number(std::min(f.ne, gridrod::MaxElectrodes)));
    // The grid's derived values as "Расчет" writes them for these inputs, with their own decimals.
    UpdateGridGeometry();
    // Either mark is enough to clear the result: the one from the outcome or the one left by the
    // last FitCompute.
    if (outcome.violated || fitViolated_) {
        ClearResult();
    } else {
        ShowStepResults();
        UpdateRangeLabels();
        WriteCalculationOrder();
    }
    autoScore->setChecked(wasDown);
    UpdateButtons();
}

std::vector<FitHost::SweepColumn> TGridRodForm::SweepColumns(const QString& name)
{
    // These helpers return functions that read fit_ when called, not when the columns are made, so
    // one column list shows the values of whichever step is current. They hold this and must not
    // outlive the form.
    const auto number = [this](double FitValues::*v) { return [this, v] { return num::general(fit_.*v); }; };
    const auto count = [this](int FitValues::*v) { return [this, v] { return QString::number(fit_.*v); }; };
    const auto value = [this](auto FitValues::*v) { return [this, v] { return double(fit_.*v); }; };
    const FitHost::SweepColumn t{gridRodT, gridRodTLegend, number(&FitValues::t), EditT, value(&FitValues::t)};
    if (name == gridRodCellLength) return {{gridRodB, gridRodBLegend, number(&FitValues::b), EditShir, value(&FitValues::b)}, t};
    if (name == gridRodCellWidth) return {{gridRodA, gridRodALegend, number(&FitValues::a), EditDlina, value(&FitValues::a)}, t};
    if (name == gridRodHorzCells)
        return {{gridRodNv, gridRodNvLegend, count(&FitValues::nv), SpinKolVert->edit(), value(&FitValues::nv)}, t};
    if (name == gridRodVertCells)
        return {{gridRodNg, gridRodNgLegend, count(&FitValues::ng), SpinKolGor->edit(), value(&FitValues::ng)}, t};
    // The resistivity, the coefficient and the electrode's length and count move no other size, so
    // they add no columns.
    return {};
}

// --- load and paste recompute the grid themselves ---------------------------------------------

void TGridRodForm::ButtonFrame1btnLoadClick()
{
    // While the counter is raised, the fields' change handlers return at once, so restoring the
    // fields one by one neither links sizes nor starts a calculation from them. The geometry and
    // ranges are refreshed once afterwards.
    ++programWrite_;
    TCalcForm::ButtonFrame1btnLoadClick();
    --programWrite_;
    UpdateGridGeometry();
    UpdateRangeLabels();
}

void TGridRodForm::ButtonFrame1btnPasteClick()
{
    ++programWrite_;
    TCalcForm::ButtonFrame1btnPasteClick();
    --programWrite_;
    UpdateGridGeometry();
    UpdateRangeLabels();
}

// --- the model, the touch voltage, the bill of materials ---------------------------------------

void TGridRodForm::btnModelClick()
{
    const std::optional<zu::ModelTexts> model =
        modelSource ? modelSource() : zu::ShowCreateZU(zu::kModeGridElectrodes);
    // Without a model the form is left exactly as it was.
    if (!model) return;
    // The equivalent square grid: cells of b × b, m of them on each side.
    programWrite(EditDlina, model->B);
    programWrite(EditShir, model->B);
    programWrite(SpinKolGor, model->M);
    programWrite(SpinKolVert, model->M);
    if (texts_.modelArea) {
        programWrite(EditS, model->S);
        programWrite(EditL, model->Lgm);
    }
    programWrite(EditLv, model->LvSr);
    // The placement has to change before the model's electrode count is written. With electrodes
    // in the nodes, the UpdateGridGeometry call below would replace that count by the number of
    // nodes.
    rdgAutoScoreNe->setItemIndex(gridrod::AlongPerimeter);
    rdgAutoScoreNeClick();
    programWrite(SpinNv, model->Nv);
    UpdateGridGeometry();
    UpdateRangeLabels();
    Calculate(true);
}

void TGridRodForm::btnUpr_dopClick()
{
    TUpr_dopF* dialog = TUpr_dopF::instance();
    int ng = SpinKolGor->value(), nv = SpinKolVert->value(), ne = SpinNv->value();
    const double spacing = gridrod::electrodeSpacing(placement(), FieldNumber(EditDlina), FieldNumber(EditShir), ng, nv,
                                                     FieldNumber(EditL), ne);
    dialog->MemoTipElectro->setPlainText(frmEU1->EditTip->text());
    dialog->EditH_->clear();
    dialog->EditP1_->setText(pFrame->EditRo->text());
    // Both resistivities get the same text, which is why their ratio on the next line is fixed at
    // 1.
    dialog->EditP2_->setText(pFrame->EditRo->text());
    dialog->EditP1_P2_->setText(QStringLiteral("1"));
    dialog->EditLg_->setText(EditL->text());
    dialog->EditLv_->setText(EditLv->text());
    dialog->EditC_->setText(num::format(QStringLiteral("0.###"), spacing));
    dialog->EditS_->setText(EditS->text());
    dialog->EditRz->setText(EditVS1->text());
    dialog->exec();
}

void TGridRodForm::ButtonFrame1btnSpecifikationClick()
{
    // The electrodes are listed as a length times a count, while the grid is one piece whose
    // length is already the total of its conductors.
    frmSechV->ShowSpecification(windowTitle(), frmSechV, FieldNumber(EditLv), SpinNv->value(), frmSechG,
                                FieldNumber(EditL), 1);
}
