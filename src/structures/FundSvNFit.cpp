// Fitting of the stands calculation: Lв, Nв and S in the fitting dialog, the one-parameter
// sweeps of Lв, S, Nв and the current layer's cells of both grids, with the linked moves of Lв
// and S; every step is the resistance of FundSvNCalc on working copies of the inputs.
#include "FundSvNU.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoModelFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These texts are also the keys of the fitting: SweepFrom offers them and FitSet and SweepColumns
// compare against them, so the same constant has to be used in all three.
const QString FundSvnLvParam = QStringLiteral("Глубина заложения железобетонной стойки, м");
const QString FundSvnSParam = QStringLiteral("Расстояние между железобетонными стойками, м");
const QString FundSvnWhose = QStringLiteral("железобетонных стоек");
// Built from FundSvnWhose, which must stay defined above it because constants in one source file
// are initialised from top to bottom.
const twomodelfit::CountNames FundSvnCounts = twomodelfit::countNames(FundSvnWhose);
const QString FundSvnKvParam = QStringLiteral("Коэффициент поправки слоя грунта для железобетонной стойки");
const QString FundSvnKgParam = QStringLiteral("Коэффициент поправки слоя грунта для горизонтального проводника");

// Tells FitStart that a one-parameter sweep is running; the linked moves of Lв and S apply only
// then.
bool fundSvnSweeping = false;

}  // namespace

// --- the dialog's parameters, the popup and the sweeps ------------------------------------------------

bool TFundSvNF::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!Layers->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    // The column conditions below concern the conductor's grid alone; for another source the
    // general checks are enough.
    if (popupSource_ != Layers->StringGrid_g) return true;
    // A sweep over the conductor's grid requires the full choice of constructions and sizes;
    // without it the message names the parameter and its field and the menu is refused.
    const auto allSizes = [this](const QString& param, const QString& field) {
        if (frmSechG->btnAllMat->isChecked()) return true;
        msg::error(QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все "
                                  "конструкции и размеры заземлителей панели выбора конструкции горизонтального "
                                  "проводника.")
                       .arg(param, field));
        return false;
    };
    switch (Layers->StringGrid_g->currentColumn()) {
    case 1: return allSizes(layerfit::ro0Param(), QStringLiteral("р0і, Ом м"));
    case 2:
        // The full choice is demanded for the correction factor only when KorGrunt is 1; otherwise
        // the short circuit lets the column through.
        return kitdata::paramInt(QStringLiteral("KorGrunt")) != 1 || allSizes(FundSvnKgParam, QStringLiteral("Кпі_г"));
    case 4: return allSizes(layerfit::hParam(), QStringLiteral("Ні, м"));
    default: return false;
    }
}

void TFundSvNF::SweepFrom(QWidget* source, bool withTable)
{
    twomodelfit::Sweep sweep{fitHost(true), {}};
    // From here on an early return leaves nothing to undo, since the sweeping flag is raised only
    // after a parameter has been accepted.
    if (!twomodelfit::beginSweep(sweep, frmEU1->EditRtreb)) return;
    if (source == EditLv) {
        sweep.offer(FundSvnLvParam, 2, QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения железобетонной стойки, м"));
    } else if (source == EditRasV) {
        sweep.offer(FundSvnSParam, 2, QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между железобетонными стойками, м"));
    } else if (source == SpinNV) {
        // The helper puts the chosen parameter name into sweep.name, which RunParameterSweep takes
        // further down; false ends the sweep.
        if (!twomodelfit::countSweep(sweep.host, ComboRazm->currentText(), FundSvnWhose, QStringLiteral("Nв"), sweep.name))
            return;
    } else if (source == Layers->StringGrid_v || source == Layers->StringGrid_g) {
        if (!layerSweepOffers(sweep.host, static_cast<QTableWidget*>(source), FundSvnKvParam, FundSvnKgParam,
                              QStringLiteral("железобетонной стойки"), sweep.name))
            return;
    } else {
        return;  // Lг, Lо and Dв carry the menu but sweep nothing
    }
    // Raised just around the run, so that fitting from the dialog sees it lowered and leaves Lв
    // and S independent.
    fundSvnSweeping = true;
    RunParameterSweep(sweep.host, sweep.name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
    fundSvnSweeping = false;
}

std::vector<FitHost::SweepColumn> TFundSvNF::SweepColumns(const QString& name)
{
    // Each of the two linked parameters shows the other as an extra column. The lambdas read fit_
    // when called, so they give the value of the current step and not that of the start.
    if (name == FundSvnLvParam)
        return {{QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между железобетонными стойками, м"),
                 [this] { return num::general(fit_.in.s); }, EditRasV, [this] { return fit_.in.s; }}};
    if (name == FundSvnSParam)
        return {{QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения железобетонной стойки, м"),
                 [this] { return num::general(fit_.in.lv); }, EditLv, [this] { return fit_.in.lv; }}};
    return {};
}

void TFundSvNF::ButtonFrame1btnParPodborClick()
{
    // A grid counts only while it has the input focus; otherwise -1 stands for no column, and the
    // stands' grid is asked first.
    const auto tableColumn = [](QTableWidget* t) { return HasInputFocus(t) ? t->currentColumn() : -1; };
    const int cv = tableColumn(Layers->StringGrid_v), cg = tableColumn(Layers->StringGrid_g);
    const int column = cv >= 0 ? cv : cg;
    if (column == 1) return ShowFitRangesDialog(FormCode(), 1, layerfit::ro0Param());
    if (column == 2) return ShowFitRangesDialog(FormCode(), 2, cv >= 0 ? FundSvnKvParam : FundSvnKgParam);
    if (column == 4) return ShowFitRangesDialog(FormCode(), 2, layerfit::hParam());
    if (HasInputFocus(SpinNV))
        return ShowFitRangesDialog(FormCode(), 3,
                                   ComboRazm->currentText() == stand::Row ? FundSvnCounts.row : FundSvnCounts.contour);
    // Fields without a special case here are left to the base form.
    TCalcForm::ButtonFrame1btnParPodborClick();
}

// --- the working values -------------------------------------------------------------------------------

void TFundSvNF::FitStart()
{
    // Everything is reset first, so no result or linked state survives from an earlier run. The
    // steps then change this copy, and the form's fields stay as they are until FitWriteBack.
    fit_ = {};
    fit_.in = calcInputs();
    fit_.in.ratio = num::round(fit_.in.s / fit_.in.lv, 5);
    fit_.l = standHeight();
    fit_.lo = num::parseOr(EditLo->text(), 0);
    // One less than the grid's row number, as the index that setLayerCell receives.
    fit_.row = Layers->currentRow() - 1;
    // Linking needs both a running sweep and the pressed link button.
    fit_.linked = fundSvnSweeping && ButtonFrame1->btnLinkParam->isChecked();
}

void TFundSvNF::FitSet(const QString& name, double value)
{
    fundsvn::Inputs& in = fit_.in;
    if (name == FundSvnLvParam) {
        in.lv = value;
        // The full height stays fixed, so a deeper stand rises less above ground: with a height of
        // 5 m, Lв = 1.8 leaves Lo = 3.2.
        fit_.lo = num::round(fit_.l - value, 3);
        if (fit_.linked) in.s = stand::followS(in.lv, in.s);
    } else if (name == FundSvnSParam) {
        in.s = value;
        if (fit_.linked) in.lv = stand::followLv(in.lv, in.s);
    } else if (name == FundSvnCounts.any || name == FundSvnCounts.row || name == FundSvnCounts.contour) {
        // The value arrives as a double; rounding to the nearest avoids losing a stand when it
        // comes as 6.9999.
        in.nv = int(std::lround(value));
    } else {
        // Any name not matched above is taken for a layer cell of one of the two grids.
        setLayerCell(in, fit_.row, name, value, FundSvnKvParam, FundSvnKgParam);
    }
    // Done last, after a linked move may have changed the other value too. For S = 6 and Lв = 3 it
    // is 2; Lв must not be zero.
    in.ratio = num::round(in.s / in.lv, 5);
}

FitStep TFundSvNF::FitCompute()
{
    // The required resistance is passed as 0, so the evaluation here serves for R and the range
    // conditions; fitStep turns them into the step.
    fit_.eval = fundsvn::Evaluate(fit_.in, 0, stand::Settings::fromParams());
    return fitStep(fit_.eval, fit_.in);
}

void TFundSvNF::FitWriteBack(const FitOutcome& outcome)
{
    const fundsvn::Inputs& in = fit_.in;
    // Count, spacing and placement sizes go in before ComputeLg, which therefore works on the
    // fitted values.
    programWrite([&] {
        EditLv->setText(num::general(in.lv));
        EditLo->setText(num::general(fit_.lo));
        EditRasV->setText(num::general(in.s));
        EditGlub->setText(num::general(in.t));
        SpinNV->setValue(in.nv);
        FillRowSizes();
        Layers->setRows(in.rowsV, in.rowsG);
        ComputeLg();
    });
    // A violation counts whether it was reported by the fitting or by the last evaluated step.
    finishWriteBack(outcome.violated || fit_.eval.violated, fit_.eval.result);
}
