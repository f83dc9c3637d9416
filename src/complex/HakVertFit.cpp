// Fitting of the electrolytic electrodes: the fill, Nв, S and Da_в in the fitting dialog; the
// one-parameter sweeps of the fill, Tо, S, Nв, Da_в and the current layer's cells of both grids.
// Every step is the resistance of HakVertCalc on working copies of the inputs, silent about a
// missing coefficient (the step is violated).
#include "HakVertU.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "TwoModelFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace {

// These strings are keys as well as captions: SweepFrom and the ranges dialog are given them, and
// FitSet finds the input to change by comparing for equality. A text typed separately in one place
// would fall through to the layer cells.
const QString HakVertFillRo = hakel::FillRoName();
const QString HakVertFillK = hakel::FillKName(hakvert::FillWords());
const QString HakVertWhose = QStringLiteral("вертикальных электродов");
// Must stay below HakVertWhose, because objects at namespace level in one file are initialised in
// the order they are written.
const twomodelfit::CountNames HakVertCounts = twomodelfit::countNames(HakVertWhose);
const QString HakVertS = QStringLiteral("Расстояние между вертикальными электродами, м");
const QString HakVertDa = QStringLiteral("Диаметр наполнителя для вертикального электрода, м");
const QString HakVertT = QStringLiteral("Глубина заложения проводника, м");
const QString HakVertKv = QStringLiteral("Коэффициент поправки слоя грунта для вертикального электрода");
const QString HakVertKg = QStringLiteral("Коэффициент поправки слоя грунта для горизонтального проводника");

QString hakVertAllSizesText(const QString& param, const QString& field)
{
    return QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все конструкции и "
                          "размеры заземлителей панели выбора конструкции горизонтального проводника.")
        .arg(param, field);
}

}  // namespace

// Goes from general to particular: the inputs, the fitting preconditions, the presence of layers,
// then what the clicked field itself needs. The first failure ends it with false.
bool THakVertF::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!Layers->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицы слоев многослойного "
                                  "грунта."));
        return false;
    }
    const auto allSizes = [this](const QString& param, const QString& field) {
        if (frmSechG->btnAllMat->isChecked()) return true;
        msg::error(hakVertAllSizesText(param, field));
        return false;
    };
    // The depth belongs to the conductor, so its fitting asks for all conductor sizes to be
    // available.
    if (popupSource_ == EditGlub) return allSizes(HakVertT, QStringLiteral("То - глубина заложения проводника, м"));
    if (popupSource_ != Layers->StringGrid_v && popupSource_ != Layers->StringGrid_g) return true;
    // The cast below relies on the line above, which has already returned for every source other
    // than the two layer tables.
    const bool g = popupSource_ == Layers->StringGrid_g;
    switch (static_cast<QTableWidget*>(popupSource_)->currentColumn()) {
    case 1: return allSizes(layerfit::ro0Param(), QStringLiteral("р0і, Ом м"));
    case 2:
        // The vertical table's coefficient needs no conductor sizes. The horizontal one needs them
        // only while KorGrunt is 1; by the time allSizes is reached here the button is known to be
        // off, so the call just shows the message and returns false.
        return !g || frmSechG->btnAllMat->isChecked() || kitdata::paramInt(QStringLiteral("KorGrunt")) != 1
               || allSizes(HakVertKg, QStringLiteral("Кпі_г"));
    case 4: return allSizes(layerfit::hParam(), QStringLiteral("Ні, м"));
    default: return false;
    }
}

void THakVertF::SweepFrom(QWidget* source, bool withTable)
{
    twomodelfit::Sweep sweep{fitHost(true), {}};
    bool fill = false;
    // BeginSweep handles the fill's fields itself and reports that through fill, which is why fill
    // is tested before any other source.
    if (!hakel::BeginSweep(sweep, source, frmEU1->EditRtreb, pFrameNap, hakvert::FillWords(), fill)) return;
    if (fill) {
        // the fill's ρ or Кп
    } else if (source == EditGlub) {
        sweep.offer(HakVertT, 2, QStringLiteral("Tо, м"), QStringLiteral("Tо, м - глубина заложения проводника, м"));
    } else if (source == EditRasV) {
        sweep.offer(HakVertS, 2, QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между вертикальными электродами, м"));
    } else if (source == EditDa_v) {
        sweep.offer(HakVertDa, 2, QStringLiteral("Da_в, м"), QStringLiteral("Da_в, м - диаметр наполнителя для вертикального электрода, м"));
    } else if (source == SpinNV) {
        // The name of the count depends on the placement chosen, so it is settled by countSweep;
        // on false the sweep does not run.
        if (!twomodelfit::countSweep(sweep.host, ComboRazm->currentText(), HakVertWhose, QStringLiteral("Nв"), sweep.name)) return;
    } else if (source == Layers->StringGrid_v || source == Layers->StringGrid_g) {
        if (!layerSweepOffers(sweep.host, static_cast<QTableWidget*>(source), HakVertKv, HakVertKg,
                              QStringLiteral("вертикального электрода"), sweep.name))
            return;
    } else {
        return;  // the code's fields and Lг carry the menu but sweep nothing
    }
    RunParameterSweep(sweep.host, sweep.name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
}

void THakVertF::ButtonFrame1btnParPodborClick()
{
    // Gives -1 for a table without the input focus, so cv and cg tell which table is meant. A
    // focused table with no current cell also gives -1 and is treated as not focused.
    const auto tableColumn = [](QTableWidget* t) { return HasInputFocus(t) ? t->currentColumn() : -1; };
    const int cv = tableColumn(Layers->StringGrid_v), cg = tableColumn(Layers->StringGrid_g);
    const int column = cv >= 0 ? cv : cg;
    if (cv >= 0 || cg >= 0) {
        if (column == 1) return ShowFitRangesDialog(FormCode(), 1, layerfit::ro0Param());
        if (column == 2) return ShowFitRangesDialog(FormCode(), 2, cv >= 0 ? HakVertKv : HakVertKg);
        if (column == 4) return ShowFitRangesDialog(FormCode(), 2, layerfit::hParam());
        // Columns with nothing to fit still open the dialog, with an empty parameter name.
        return ShowFitRangesDialog(FormCode(), 1, {});
    }
    if (HasInputFocus(pFrameNap->EditRo0)) return ShowFitRangesDialog(FormCode(), 1, HakVertFillRo);
    if (HasInputFocus(pFrameNap->EditPKV)) return ShowFitRangesDialog(FormCode(), 2, HakVertFillK);
    if (HasInputFocus(EditGlub)) return ShowFitRangesDialog(FormCode(), 2, HakVertT);
    if (HasInputFocus(EditRasV)) return ShowFitRangesDialog(FormCode(), 2, HakVertS);
    if (HasInputFocus(EditDa_v)) return ShowFitRangesDialog(FormCode(), 2, HakVertDa);
    // Any placement other than a single row takes the contour name; FitSet accepts both, and the
    // general one too.
    if (HasInputFocus(SpinNV))
        return ShowFitRangesDialog(FormCode(), 3, ComboRazm->currentText() == stand::Row ? HakVertCounts.row : HakVertCounts.contour);
    ShowFitRangesDialog(FormCode(), 1, {});
}

// --- the working values -------------------------------------------------------------------------------

void THakVertF::FitStart()
{
    // Clears the working copy first, so no evaluation from an earlier fitting remains. From here
    // on the steps change fit_.in and leave the fields alone until FitWriteBack.
    fit_ = {};
    fit_.in = calcInputs();
    fit_.in.ratio = num::round(fit_.in.s / fit_.in.lv, 5);
    // The table's first layer is row 1, under the heading, while the layer lists count from 0:
    // current row 3 becomes index 2.
    fit_.row = Layers->currentRow() - 1;
}

void THakVertF::FitSet(const QString& name, double value)
{
    hakvert::Inputs& in = fit_.in;
    // Exactly one input changes per call. The count arrives as a double and is rounded to the
    // nearest integer, so 3.9999999 becomes 4 where a plain cast would give 3. A name that matches
    // none of the constants is taken as a cell of the layer in fit_.row.
    if (name == HakVertFillRo) in.ro0n = value;
    else if (name == HakVertFillK) in.kpn = value;
    else if (name == HakVertS) in.s = value;
    else if (name == HakVertDa) in.da = value;
    else if (name == HakVertT) in.t = value;
    else if (name == HakVertCounts.any || name == HakVertCounts.row || name == HakVertCounts.contour) in.nv = int(std::lround(value));
    else setLayerCell(in, fit_.row, name, value, HakVertKv, HakVertKg);
    // Recomputed after every change so that the ratio cannot lag behind S: with Lв 3, moving S
    // from 6.6 to 9 takes it from 2.2 to 3.
    in.ratio = num::round(in.s / in.lv, 5);
}

FitStep THakVertF::FitCompute()
{
    // Evaluate receives 0 as the required resistance, so its own success test says nothing about
    // the value in EditRtreb. The evaluation is kept in fit_ because FitWriteBack shows the result
    // of the last step.
    fit_.eval = hakvert::Evaluate(fit_.in, 0, stand::Settings::fromParams());
    return fitStep(fit_.eval, fit_.in);
}

void THakVertF::FitWriteBack(const FitOutcome& outcome)
{
    const hakvert::Inputs& in = fit_.in;
    // All the working values are written, not just the fitted ones; those no step touched return
    // as FitStart read them. Order matters: FillRowSizes runs once the new count is set, and
    // ComputeLg comes last, when S, the count and the row sizes are in place.
    programWrite([&] {
        pFrameNap->EditRo0->setText(num::general(in.ro0n));
        pFrameNap->EditPKV->setText(num::general(in.kpn));
        pFrameNap->EditPKVChange();
        EditC->setText(num::general(in.c));
        EditGlub->setText(num::general(in.t));
        EditRasV->setText(num::general(in.s));
        SpinNV->setValue(in.nv);
        FillRowSizes();
        EditDa_v->setText(num::general(in.da));
        Layers->setRows(in.rowsV, in.rowsG);
        ComputeLg();
    });
    // Either source is enough to mark the result violated: the outcome of the whole fitting or the
    // last step computed.
    finishWriteBack(outcome.violated || fit_.eval.violated, fit_.eval.result);
}
