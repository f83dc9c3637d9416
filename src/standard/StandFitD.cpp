// Fitting of the standard device in two-layer soil: the parameters offered to the fitting
// dialog, the one-parameter sweeps of the fields' popup and the range dialog. Every step must
// meet the calculation's conditions, or it counts as a violation.
#include "StandUnD.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace {

// The texts are keys as well as captions: offers and range fields carry them and FitSet compares
// against them, so both sides must keep using the same constant.
const QString StandDRo1 = QStringLiteral("Удельное сопротивление верхнего слоя грунта, Ом м");
const QString StandDKv1 = QStringLiteral("Поправочный коэффициент верхнего слоя грунта для вертикальных электродов");
const QString StandDKg1 = QStringLiteral("Поправочный коэффициент верхнего слоя грунта для горизонтального проводника");
const QString StandDRo2 = QStringLiteral("Удельное сопротивление нижнего слоя грунта, Ом м");
const QString StandDKv2 = QStringLiteral("Поправочный коэффициент нижнего слоя грунта для вертикальных электродов");
const QString StandDKg2 = QStringLiteral("Поправочный коэффициент нижнего слоя грунта для горизонтального проводника");
const QString StandDH = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
const QString StandDCount = QStringLiteral("Количество вертикальных электродов, шт.");


const QString StandDDown = QStringLiteral("начальное значение больше конечного");
const QString StandDUp = QStringLiteral("начальное значение меньше конечного");

// Fills an offer from texts, so numbers are written with a decimal comma as in "0,1" and an empty
// text leaves that setting blank. Table 3 makes the type integer; any other table gives double.
FitOffer standDOffer(const QString& name, const QString& begin, const QString& end, const QString& step,
                     const QString& minimum, const QString& maximum, const QString& condition, int table,
                     const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.begin = begin;
    o.end = end;
    o.step = step;
    o.type = table == 3 ? QStringLiteral("integer") : QStringLiteral("double");
    o.minimum = minimum;
    o.maximum = maximum;
    o.recommendation = condition;
    o.table = table;
    o.column = column;
    o.legend = legend;
    return o;
}

// The soil rows: ρ0 over the soil's range, the coefficients from 2 down to 1.
FitOffer standDRo(const QString& name, const QString& column, const QString& legend)
{
    return standDOffer(name, {}, {}, QStringLiteral("1"), {}, {}, StandDDown, 1, column, legend);
}
// The legend is put together from the column and the lower-cased name: column Кпв1 gives "Кпв1 -
// поправочный коэффициент верхнего слоя грунта для вертикальных электродов". The allowed range
// reaches 10, although the proposed run goes from 2 down to 1 in steps of 0,1.
FitOffer standDK(const QString& name, const QString& column)
{
    return standDOffer(name, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("1"),
                       QStringLiteral("10"), StandDDown, 2, column, column + QStringLiteral(" - ") + name.toLower());
}

}  // namespace

void TStandFmD::declareFitting()
{
    addFitParam(standDRo(StandDRo1, QStringLiteral("p1, Ом м"),
                         QStringLiteral("p1, Ом м - удельное сопротивление верхнего слоя грунта, Ом м")),
                FrameP_GV1->EditRo0, FrameP_GV1);
    addFitParam(standDK(StandDKv1, QStringLiteral("Кпв1")), FrameP_GV1->EditPKV);
    addFitParam(standDK(StandDKg1, QStringLiteral("Кпг1")), FrameP_GV1->EditPKG);
    addFitParam(standDRo(StandDRo2, QStringLiteral("p2, Ом м"),
                         QStringLiteral("p2, Ом м - удельное сопротивление нижнего слоя грунта, Ом м")),
                FrameP_GV2->EditRo0, FrameP_GV2);
    addFitParam(standDK(StandDKv2, QStringLiteral("Кпв2")), FrameP_GV2->EditPKV);
    addFitParam(standDK(StandDKg2, QStringLiteral("Кпг2")), FrameP_GV2->EditPKG);
    // Which texts apply depends on the resistivities in the fields at the moment the offer is
    // asked for, so it cannot be fixed once at declaration.
    addDynamicFitParam(
        [this](bool sweep) {
            if (sweep) {
                // The sweep names the layers' order by their measured resistivities.
                const bool upperNotBetter =
                    num::parseOr(FrameP_GV1->EditRo0->text(), 0) >= num::parseOr(FrameP_GV2->EditRo0->text(), 0);
                // Equal resistivities count as p1>=p2, and so do two empty fields, since both are
                // read as 0. The suffix comes after StandDH, which is why FitSet matches the
                // thickness by prefix.
                const QString name = StandDH + (upperNotBetter ? QStringLiteral(" (p1>=p2)") : QStringLiteral(" (p1<p2)"));
                return standDOffer(name, {}, {}, {}, {}, {}, {}, 2, QStringLiteral("H, м"),
                                   QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м")
                                       + (upperNotBetter ? QStringLiteral(" (p1>=p2)") : QStringLiteral(" (p1<p2)")));
            }
            // The dialog's direction follows the conductor's design resistivities.
            const bool down = num::parseOr(FrameP_GV2->EditRoG->text(), 0) <= num::parseOr(FrameP_GV1->EditRoG->text(), 0);
            // With a lower layer that is no worse for the conductor the run goes down from 5 to 1,
            // otherwise up from 1 to 5. Design resistivities of 100 above and 50 below give 5 to
            // 1; 50 above and 100 below give 1 to 5. The step and the bounds are the same both
            // ways.
            return standDOffer(StandDH, down ? QStringLiteral("5") : QStringLiteral("1"),
                               down ? QStringLiteral("1") : QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"),
                               QStringLiteral("5"), down ? StandDDown : StandDUp, 2, QStringLiteral("H, м"), {});
        },
        EditH);
    addFitParam(standDOffer(lengthName(), QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("5"),
                            QStringLiteral("20"), StandDUp, 2, lengthColumn(), lengthLegend()),
                EditDlinaV);
    addDynamicFitParam(
        [this](bool sweep) {
            // A contour starts at 4 rods and runs to 100 with a maximum of 300; the other layouts
            // start at 2 and run to 20 with a maximum of 100.
            const bool contour = layout() == stand::Contour;
            FitOffer o = standDOffer(sweep ? countSweepName() : StandDCount, contour ? QStringLiteral("4") : QStringLiteral("2"),
                                     contour ? QStringLiteral("100") : QStringLiteral("20"), QStringLiteral("1"),
                                     contour ? QStringLiteral("4") : QStringLiteral("2"),
                                     contour ? QStringLiteral("300") : QStringLiteral("100"), StandDUp, 3,
                                     QStringLiteral("Nв, шт."), QStringLiteral("Nв, шт. - количество вертикальных электродов, шт."));
            // No count is fitted for rows: the row size would not follow it.
            if (!sweep && layout() == stand::Rows) o.name.clear();
            // For rows the name is now empty when the dialog asks, which marks the offer for
            // removal in ButtonFrame1btnPodborClick; a sweep keeps its name and is still offered.
            return o;
        },
        SpinNVEdit());
    addFitParam(standDOffer(spacingName(), QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("2,5"),
                            QStringLiteral("100"), StandDUp, 2, spacingColumn(), spacingLegend()),
                EditRasSt);

    addFitRangeField(FrameP_GV1->EditRo0, 1, StandDRo1);
    addFitRangeField(FrameP_GV1->EditPKV, 2, StandDKv1);
    addFitRangeField(FrameP_GV1->EditPKG, 2, StandDKg1);
    addFitRangeField(FrameP_GV2->EditRo0, 1, StandDRo2);
    addFitRangeField(FrameP_GV2->EditPKV, 2, StandDKv2);
    addFitRangeField(FrameP_GV2->EditPKG, 2, StandDKg2);
    // The range field's name is worked out on demand by the same comparison as the sweep's, so
    // both carry the same suffix for the same field values.
    addFitRangeField(EditH, 2, [this] {
        const bool upperNotBetter =
            num::parseOr(FrameP_GV1->EditRo0->text(), 0) >= num::parseOr(FrameP_GV2->EditRo0->text(), 0);
        return StandDH + (upperNotBetter ? QStringLiteral(" (p1>=p2)") : QStringLiteral(" (p1<p2)"));
    });
    addFitRangeField(EditDlinaV, 2, lengthName());
    addFitRangeField(EditRasSt, 2, spacingName());
}

bool TStandFmD::PopupMenu1Popup() { return CheckInputs(true); }

void TStandFmD::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    std::erase_if(host.offers, [](const FitOffer& o) { return o.name.isEmpty(); });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

void TStandFmD::FitStart()
{
    settings_ = stand::Settings::fromParams();
    fit_ = readInputs();
    fitResult_ = {};
    fitViolated_ = false;
    ShowKIMessages = false;
}

void TStandFmD::FitSet(const QString& name, double value)
{
    // Lв and S have no branch below, so they reach fit_ through setLinked. Thickness and count are
    // matched by prefix, because their sweep names may carry an addition; the count is rounded to
    // the nearest integer.
    if (setLinked(name, value, fit_.lv, fit_.s)) return;
    if (name == StandDRo1) fit_.ro01 = value;
    else if (name == StandDKv1) fit_.kv1 = value;
    else if (name == StandDKg1) fit_.kg1 = value;
    else if (name == StandDRo2) fit_.ro02 = value;
    else if (name == StandDKv2) fit_.kv2 = value;
    else if (name == StandDKg2) fit_.kg2 = value;
    else if (name.startsWith(StandDH)) fit_.h = value;
    else if (name.startsWith(StandDCount)) fit_.nv = int(std::lround(value));
}

FitStep TStandFmD::FitCompute()
{
    fitViolated_ = true;
    // The conditions get Lг in its shown form, rounded by ShownLg, so a step is judged by the
    // value the user would see in the field.
    if (const QString p = standcalcd::ConditionMessage(fit_, standcalcd::ShownLg(fit_), settings_); !p.isEmpty())
        return FitStep::refused(p);
    const standcalcd::Result r = standcalcd::Compute(fit_, settings_, lookups);
    // Kept even when the step fails, while the violation flag is lifted at the very end. A table
    // without the cell is told apart from other refusals: it passes on the lookup's message, and
    // the rest count as plain violations.
    fitResult_ = r;
    if (!r.ok) return r.noCell ? FitStep::missing(r.message) : FitStep::violated();
    if (!std::isfinite(r.r) || r.r <= 0) return FitStep::violated();
    fitViolated_ = false;
    return FitStep::result(r.r);
}

void TStandFmD::FitWriteBack(const FitOutcome& outcome)
{
    finishFit(
        outcome.violated,
        [this] {
            FrameP_GV1->EditRo0->setText(num::general(fit_.ro01));
            FrameP_GV1->EditPKV->setText(num::general(fit_.kv1));
            FrameP_GV1->EditPKG->setText(num::general(fit_.kg1));
            FrameP_GV2->EditRo0->setText(num::general(fit_.ro02));
            FrameP_GV2->EditPKV->setText(num::general(fit_.kv2));
            FrameP_GV2->EditPKG->setText(num::general(fit_.kg2));
            EditH->setText(num::general(fit_.h));
            EditDlinaV->setText(num::general(fit_.lv));
            EditRasSt->setText(num::general(fit_.s));
            {
                const QSignalBlocker quiet(SpinNV);
                // setValue would clamp a count outside the current range: with 2 to 20 set, a
                // fitted 25 would turn into 20. The range is therefore widened to take the count
                // in, with signals blocked for this step; the setValue after it is not blocked.
                SpinNV->setRange(std::min(SpinNV->minimum(), fit_.nv), std::max(SpinNV->maximum(), fit_.nv));
            }
            SpinNV->setValue(fit_.nv);
        },
        // The ratios and Lг as the form writes them for the values written back.
        [this] { ComputeRatiosAndLg(); },
        [this] { writeResults(fitResult_); });
}

std::vector<FitHost::SweepColumn> TStandFmD::SweepColumns(const QString& name)
{
    return linkedColumns(name, [this] { return fit_.lv; }, [this] { return fit_.s; });
}
