// Saving, loading, copying and pasting the horizontal electrolytic electrodes (the multi-layer
// store under Tip 801 with one layer set, and the form's own buffer), and their fitting: the
// fill, N, S, Da and dL in the fitting dialog; the sweeps of those and of the current layer's
// cells. Every step is the resistance of HakGorCalc on working copies of the inputs, silent
// about a missing coefficient (the step is violated).
#include "HakGorU.h"

#include "DataUnit.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "HakelParts.h"
#include "LayerGrid.h"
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
#include <algorithm>
#include <cmath>

namespace {

// The buffer of the form's unit.
layerstore::Buffer HakGorCopyBuffer;

// These names are the keys under which restoreInputs looks the values up, so a change here has to
// be made there too. Some hold something other than they suggest: DL_g carries the salt-treatment
// coefficient C.
const QStringList HakGorFields = {QStringLiteral("Grunt_nap"), QStringLiteral("Ro0_nap"), QStringLiteral("Kp_nap"),
                                  QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("A"),
                                  QStringLiteral("B"), QStringLiteral("Razm"), QStringLiteral("S"),
                                  QStringLiteral("Nv"), QStringLiteral("DL_v"), QStringLiteral("Da_v"),
                                  QStringLiteral("DL_g"), QStringLiteral("BtnNum"), QStringLiteral("RowSize")};

// The parameter names below serve as identifiers as well as captions. The sweeps and the ranges
// dialog pass them on, and FitSet compares them as whole strings, so a changed letter in one place
// sends the value to the layer cells instead.
const QString HakGorFillRo = hakel::FillRoName();
const QString HakGorFillK = hakel::FillKName(hakgor::FillWords());
const QString HakGorWhose = QStringLiteral("горизонтальных электродов");
// Built from HakGorWhose, so it must stay below it: constants in one source file are initialised
// from top to bottom.
const twomodelfit::CountNames HakGorCounts = twomodelfit::countNames(HakGorWhose);
const QString HakGorS = QStringLiteral("Расстояние между горизонтальными электродами, м");
const QString HakGorDa = QStringLiteral("Диаметр наполнителя горизонтального электрода, м");
// The difference dL has three names, a general one and one for each formula. Both formulas vary
// the same input, so FitSet accepts the three alike.
const QString HakGorDl = QStringLiteral("Разность полудлин наполнителя и электрода, м");
const QString HakGorDl1 = QStringLiteral("Разность полудлин наполнителя и электрода, м (формула 1)");
const QString HakGorDl2 = QStringLiteral("Разность полудлин наполнителя и электрода, м (формула 2)");

// Text that is not in the list gives index -1, which clears the selection instead of keeping the
// previous entry.
void hakGorSelect(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

QString hakGorAllSizesText(const QString& param, const QString& field)
{
    return QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все конструкции и "
                          "размеры заземлителей панели выбора конструкции заземлителя.")
        .arg(param, field);
}

}  // namespace

// --- the store and the buffer -------------------------------------------------------------------------

layerstore::Inputs THakGorF::storedInputs() const
{
    // The common fields are reused: L holds the electrode's depth and T the conductor's depth. The
    // electrode's own length is not stored as such, since it comes back with the product code.
    // restoreInputs reads the two in the same sense.
    layerstore::Inputs in;
    in.construct = cmbShifrElektrod->currentText();
    in.L = EditGlub->text();
    in.T = EditTo->text();
    in.listMode = frmSech1->GetListMode();
    in.rows = LayerGrid1->rows();
    in.extra = hakel::StoredFields(
        {pFrameNap, frmSech1, ComboRazm, cmbRazmerRyad, EditRasE, Edit_dL, EditDa, EditC, SpinNe->text(), QStringLiteral("BtnNum")});
    return in;
}

void THakGorF::ButtonFrame1btnSaveClick()
{
    // Saving needs a result that matches the present fields and then valid inputs; failing either
    // leaves the store untouched. Copying asks for the inputs alone, because no resistance goes
    // into the buffer.
    if (!ResultOnCurrentData()) return;
    if (!CheckInputs(true)) return;
    layerstore::saveAsked(hakgor::Tip, QStringLiteral("Заземляющее устройство 1."), storedInputs(), EditVS1->text());
}

void THakGorF::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка заземляющего устройства.");
    setup.columns = hakel::StoreColumns(QStringLiteral("BtnNum"));
    // The titles give the shared columns this form's meaning: the column L is shown as the depth
    // T, T as To, and DL_g as C. They have to agree with what storedInputs puts into those fields.
    setup.titles = {{QStringLiteral("Construct"), QStringLiteral("Шифр ГЭ")}, {QStringLiteral("Construct1"), QStringLiteral("Конструкция ГП")},
                    {QStringLiteral("Razmer1"), QStringLiteral("Размер ГП")}, {QStringLiteral("L"), QStringLiteral("T, м")},
                    {QStringLiteral("T"), QStringLiteral("То, м")}, {QStringLiteral("A"), QStringLiteral("b, шт.")},
                    {QStringLiteral("B"), QStringLiteral("a, шт.")}, {QStringLiteral("Nv"), QStringLiteral("N, шт.")},
                    {QStringLiteral("DL_v"), QStringLiteral("dL, м")}, {QStringLiteral("Da_v"), QStringLiteral("Da, м")},
                    {QStringLiteral("DL_g"), QStringLiteral("С")}, {QStringLiteral("BtnNum"), QStringLiteral("N(гп)")}};
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" Тип грунта - тип грунта - наполнителя горизонтального электрода."),
                    QStringLiteral(" р0н, Ом м - удельное сопротивление грунта - наполнителя, Ом м."),
                    QStringLiteral(" Кпн - коэффициент поправки р0 грунта - наполнителя."),
                    QStringLiteral(" Шифр ГЭ - шифр горизонтального электрода."),
                    QStringLiteral(" Конструкция ГП - конструкция горизонтального проводника."),
                    QStringLiteral(" Размер ГП - размер горизонтального проводника."),
                    QStringLiteral(" Т, м - глубина заложения горизонтального электрода, м."),
                    QStringLiteral(" То, м - глубина заложения горизонтального проводника, м."),
                    QStringLiteral(" Размещение - порядок размещения электродов."),
                    QStringLiteral(" b, шт. - количество электродов в ряду, шт. (для рядов)."),
                    QStringLiteral(" a, шт. - количество рядов электродов, шт. (для рядов)."),
                    QStringLiteral(" S, м - расстояние между горизонтальными электродами, м."),
                    QStringLiteral(" N, шт. - количество горизонтальных электродов, шт."),
                    QStringLiteral(" dL, м - разность полудлин наполнителя и горизонтального электрода, м."),
                    QStringLiteral(" Da, м - диаметр наполнителя горизонтального электрода, м."),
                    QStringLiteral(" С - коэффициент солевой обработки."),
                    QStringLiteral(" N(гп) - состояние кнопок выбора конструкции горизонтального проводника."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    setup.lengthLegend = QStringLiteral("Li, м - длина горизонтального электрода в слое, м.");
    setup.extraFields = HakGorFields;
    const std::optional<layerstore::Inputs> in = layerstore::load(hakgor::Tip, setup);
    // Without a loaded record the form keeps its present values.
    if (in) restoreInputs(*in);
}

void THakGorF::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    layerstore::Inputs in = storedInputs();
    // The row size is also kept as its exact text, so pasting can find the same list entry without
    // rebuilding it from the two counts.
    in.extra.insert(QStringLiteral("RowSize"), cmbRazmerRyad->currentText());
    // The buffer belongs to the source file and not to the form object, so its contents outlive
    // one form and are shared by others of this class in the running program.
    HakGorCopyBuffer.copy(in);
    ButtonFrame1->btnPaste->setEnabled(true);
}

void THakGorF::ButtonFrame1btnPasteClick()
{
    if (HakGorCopyBuffer.filled()) restoreInputs(HakGorCopyBuffer.paste());
}

// Loading and pasting both end here. The fields are filled first, in an order where later lists
// depend on earlier choices; then come the reduction to two layers, the ranges and at last the
// calculation.
void THakGorF::restoreInputs(const layerstore::Inputs& in)
{
    const auto text = [&in](const char* field) { return in.extra.value(QString::fromLatin1(field)); };
    // Automatic calculation is off while the fields are half filled, and its former state returns
    // after the one explicit calculation. An early return added in between would leave it switched
    // off.
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    beginStoredLoad();
    programWrite([&] {
        LayerGrid1->setRows(in.rows);
        hakel::RestoreFill(this, pFrameNap, in.extra);
        // The code gives the material, D, L and T; a code gone from the table is named.
        const hakel::StoredCode code = hakel::StoredCodeOf(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakGor : nullptr,
                                                           {EditMaterialElektrod, EditDe, EditLe}, &missingCode_,
                                                           [this] { cmbShifrElektrodChange(); });
        giveStored(QStringLiteral("Construct"), QStringLiteral("Шифр электрода:"), in.construct, code.set, code.get, code.takes);
        EditC->setText(text("DL_g"));
        EditGlub->setText(in.L);
        EditTo->setText(in.T);
        // N before the placement, so that the row sizes are those of the saved count.
        SpinNe->setRange(2, 300);
        // A spin box holds only values inside its range, so the wide range has to be set before
        // the stored count. The reader passed along gives back what the box really holds, which
        // may differ from the stored text.
        giveStored(QStringLiteral("Nv"), QStringLiteral("N - количество электродов, шт.:"), text("Nv"),
                   [this](const QString& t) { SetFieldText(SpinNe, t); }, [this] { return QVariant(SpinNe->value()); });
        EditRasE->setText(text("S"));
        // The placement's change handler is run by hand and before the row size is chosen, so the
        // size is looked up in a list made for the stored count and placement.
        hakGorSelect(ComboRazm, text("Razm"));
        ComboRazmChange();
        QString size = text("RowSize");
        // A record without the size text gets it rebuilt from the two counts: A = 3 and B = 4 give
        // "3x4". The separator must match the one in the list's entries, or nothing is selected.
        if (size.isEmpty()) size = text("A") + u'x' + text("B");
        if (ComboRazm->currentText() == stand::Rows) {
            hakGorSelect(cmbRazmerRyad, size);
            cmbRazmerRyadChange();
        }
        Edit_dL->setText(text("DL_v"));
        EditDa->setText(text("Da_v"));
        // Missing or unreadable text becomes 0, and a number out of range goes to the nearest of 0
        // and 2. The mode, the section and its size are set in this order, with the section's
        // handler run before the size is given.
        frmSech1->SetListMode(std::clamp(text("BtnNum").toInt(), 0, 2));
        TfrmSech::selectText(frmSech1->cmbSech, text("Construct1"));
        frmSech1->cmbSechChange();
        giveStoredSize(frmSech1, QStringLiteral("Razmer1"), QStringLiteral("Размер горизонтального проводника, м:"),
                       text("Razmer1"));
        UpdateLaLg();
    });
    // No product, no length to reduce for: the layers' note names the product.
    if (!missingCode_.isEmpty()) LayerGrid1->setStatus(hakel::MissingCodeText(missingCode_), false);
    else if (reductionInputsValid()) ReduceToTwoLayerModel(true);
    // The ranges are refreshed after the reduction was tried, and also when it was skipped, so
    // that they describe the values now in the form.
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
    ShowRangeTo();
    ShowRangeDa();
    // The calculation is skipped when storedTaken reports that a stored value was not accepted, so
    // no resistance appears for inputs that differ from the saved ones.
    if (storedTaken()) Calculate(true);
    ButtonFrame1->btnAutoScore->setChecked(automatic);
    ShowSyncMark();
    updateLayerButtons();
}

// --- the popup, the sweeps and the ranges ---------------------------------------------------------

bool THakGorF::PopupMenu1Popup()
{
    // The checks go from general to particular: valid inputs, the required resistance, a filled
    // layer table, and then the condition of the field under the menu. Returning false at the
    // first failure means one message at a time.
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!LayerGrid1->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    const bool all = frmSech1->btnAllMat->isChecked();
    // Passes silently when the full list of sizes is switched on; otherwise it shows the message
    // naming the parameter and returns false, so the callers can return its value directly.
    const auto allSizes = [all](const QString& param, const QString& field) {
        if (all) return true;
        msg::error(hakGorAllSizesText(param, field));
        return false;
    };
    // Length and depth need the full list of sizes. Fields other than these two and the layer
    // table pass without that condition.
    if (popupSource_ == EditLe)
        return allSizes(QStringLiteral("Длина заземлителя, м"), QStringLiteral("L - длина горизонтального заземлителя, м"));
    if (popupSource_ == EditGlub)
        return allSizes(QStringLiteral("Глубина заложения, м"), QStringLiteral("Т - глубина заложения заземлителя, м"));
    if (popupSource_ != LayerGrid1->StringGrid1) return true;
    switch (LayerGrid1->StringGrid1->currentColumn()) {
    case 1: return allSizes(layerfit::ro0Param(), QStringLiteral("р0і, Ом м"));
    case 2:
        // The || stops at its first part: unless KorGrunt is 1, the coefficient's menu opens with
        // no demand about sizes and no message. With KorGrunt equal to 1 the full list is
        // required.
        return kitdata::paramInt(QStringLiteral("KorGrunt")) != 1 || allSizes(layerfit::kParam(), QStringLiteral("Кпі"));
    case 4: return allSizes(layerfit::hParam(), QStringLiteral("Ні, м"));
    default: return false;
    }
}

void THakGorF::SweepFrom(QWidget* source, bool withTable)
{
    twomodelfit::Sweep sweep{fitHost(true), {}};
    bool fill = false;
    // BeginSweep can end the sweep here, and it reports through fill that the source was one of
    // the filler's fields. In that case the name is already set and the chain below has nothing to
    // add.
    if (!hakel::BeginSweep(sweep, source, frmEU1->EditRtreb, pFrameNap, hakgor::FillWords(), fill)) return;
    if (fill) {
        // the fill's ρ or Кп
    } else if (source == EditRasE) {
        sweep.offer(HakGorS, 2, QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между горизонтальными электродами, м"));
    } else if (source == EditDa) {
        sweep.offer(HakGorDa, 2, QStringLiteral("Da, м"), QStringLiteral("Da, м - диаметр наполнителя горизонтального электрода, м"));
    } else if (source == Edit_dL) {
        // The offer follows the formula selected now, so the result is listed under the name of
        // the formula that was used.
        sweep.offer(cmbFormula->currentIndex() == 0 ? HakGorDl1 : HakGorDl2, 2, QStringLiteral("dL, м"),
                    QStringLiteral("dL, м - разность полудлин наполнителя и электрода, м"));
    } else if (source == SpinNe) {
        if (!twomodelfit::countSweep(sweep.host, ComboRazm->currentText(), HakGorWhose, QStringLiteral("N"), sweep.name)) return;
    } else if (source == LayerGrid1->StringGrid1) {
        sweep.name = layerfit::paramOfColumn(LayerGrid1->StringGrid1->currentColumn());
        if (sweep.name.isEmpty()) return;
        const int row = LayerGrid1->currentRow();
        if (!layerfit::addSweepOffers(sweep.host, sweep.name, LayerGrid1->row(row).soil)) return;
    } else {
        return;  // the product's fields and Lг carry the menu but sweep nothing
    }
    // FitStart copies this flag into the working state, so it has to be up before the run begins.
    // Left up afterwards, it would impose the sweeps' extra condition on an ordinary fitting.
    sweeping_ = true;
    RunParameterSweep(sweep.host, sweep.name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
    sweeping_ = false;
}

void THakGorF::ButtonFrame1btnParPodborClick()
{
    // The field with the input focus decides which parameter the dialog opens on. Columns 1, 2 and
    // 4 of the layer table have parameters; another column returns from this block with an empty
    // name, just as an unlisted field does at the end.
    if (HasInputFocus(LayerGrid1->StringGrid1)) {
        const int column = LayerGrid1->StringGrid1->currentColumn();
        if (column == 1) return ShowFitRangesDialog(FormCode(), 1, layerfit::ro0Param());
        if (column == 2) return ShowFitRangesDialog(FormCode(), 2, layerfit::kParam());
        if (column == 4) return ShowFitRangesDialog(FormCode(), 2, layerfit::hParam());
        return ShowFitRangesDialog(FormCode(), 1, {});
    }
    if (HasInputFocus(pFrameNap->EditRo0)) return ShowFitRangesDialog(FormCode(), 1, HakGorFillRo);
    if (HasInputFocus(pFrameNap->EditPKV)) return ShowFitRangesDialog(FormCode(), 2, HakGorFillK);
    if (HasInputFocus(EditRasE)) return ShowFitRangesDialog(FormCode(), 2, HakGorS);
    // A row and the other placements have separate names for the count, so they also have separate
    // ranges in the dialog.
    if (HasInputFocus(SpinNe))
        return ShowFitRangesDialog(FormCode(), 3, ComboRazm->currentText() == stand::Row ? HakGorCounts.row : HakGorCounts.contour);
    if (HasInputFocus(EditDa)) return ShowFitRangesDialog(FormCode(), 2, HakGorDa);
    if (HasInputFocus(Edit_dL)) return ShowFitRangesDialog(FormCode(), 2, cmbFormula->currentIndex() == 1 ? HakGorDl2 : HakGorDl1);
    ShowFitRangesDialog(FormCode(), 1, {});
}

// --- the working values -------------------------------------------------------------------------------

void THakGorF::FitStart()
{
    // The whole working state is cleared first, so an evaluation left from an earlier fitting
    // cannot reach FitWriteBack. The steps then work on a copy of the inputs and leave the fields
    // alone until the end.
    fit_ = {};
    fit_.in = calcInputs();
    // The table counts its data rows from 1 and the working rows from 0: a cursor on row 3 gives
    // index 2.
    fit_.row = LayerGrid1->currentRow() - 1;
    // The sweeps hold D < Da besides.
    fit_.sweep = sweeping_;
}

void THakGorF::FitSet(const QString& name, double value)
{
    // Only the working copy changes here. The count is rounded to the nearest whole number, so 7.6
    // becomes 8. A name not listed is taken as a layer parameter and goes to the row remembered by
    // FitStart.
    hakgor::Inputs& in = fit_.in;
    if (name == HakGorFillRo) in.ro0n = value;
    else if (name == HakGorFillK) in.kpn = value;
    else if (name == HakGorS) in.s = value;
    else if (name == HakGorDa) in.da = value;
    else if (name == HakGorDl || name == HakGorDl1 || name == HakGorDl2) in.dl = value;
    else if (name == HakGorCounts.any || name == HakGorCounts.row || name == HakGorCounts.contour) in.n = int(std::lround(value));
    else layerfit::setCell(in.rows, fit_.row, name, value);
}

// Computes one step from the working inputs. The ratio is renewed each time because FitSet may
// have just changed S: 2 over 3 gives 0.66667. The length must not be zero, since it is the
// divisor.
FitStep THakGorF::FitCompute()
{
    // A step takes S/L to 5 decimals, as it tests it.
    fit_.in.ratio = num::round(fit_.in.s / fit_.in.l, 5);
    fit_.eval = hakgor::Evaluate(fit_.in, 0, fit_.sweep);
    // The layers thickened by the step are kept for the next one and for the write-back.
    if (layers::hasLayers(fit_.eval.result.model.rows)) fit_.in.rows = fit_.eval.result.model.rows;
    // A missing coefficient is tested first and reported with its text. After that, a zero
    // resistivity gives a violated step with an explanation, and other broken limits give a
    // violated step without one.
    if (fit_.eval.violated) {
        const hakgor::Result& r = fit_.eval.result;
        if (r.noCell) return FitStep::missing(r.problem);
        return r.zeroPe ? FitStep::violated(ZeroRefusal(r.problem)) : FitStep::violated();
    }
    return FitStep::result(fit_.eval.result.r);
}

// Writes the whole working copy back and not just the fitted value, since a step may also have
// changed the layers. The fields go first, then the model, the ranges and the result.
void THakGorF::FitWriteBack(const FitOutcome& outcome)
{
    const hakgor::Inputs& in = fit_.in;
    programWrite([&] {
        pFrameNap->EditRo0->setText(num::computed(in.ro0n));
        pFrameNap->EditPKV->setText(num::computed(in.kpn));
        pFrameNap->EditPKVChange();
        EditC->setText(num::computed(in.c));
        EditRasE->setText(num::computed(in.s));
        // The count is set before the list of row sizes is refilled, so that the list is built for
        // the fitted number.
        SpinNe->setValue(in.n);
        FillRowSizes();
        Edit_dL->setText(num::computed(in.dl));
        EditDa->setText(num::computed(in.da));
        LayerGrid1->setRows(in.rows);
        UpdateLaLg();
    });
    // Either source is enough to count as violated: the outcome of the whole fitting or the last
    // evaluated step.
    const bool violated = outcome.violated || fit_.eval.violated;
    const hakgor::Result& r = fit_.eval.result;
    // The model is shown even when the fitting ended violated, so the table explains the last
    // step. Without layers in it, the previous model and its fields are kept.
    if (layers::hasLayers(r.model.rows)) {
        model_ = r.model;
        LayerGrid1->showModel(model_);
        EditHe1->setText(model_.he1);
        EditHe2->setText(model_.he2);
        EditPe1->setText(model_.pe1);
        EditPe2->setText(model_.pe2);
        EditPe1_Pe2->setText(model_.pe1Pe2);
        EditH_T_L->setText(model_.hTL);
    }
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
    // A violated end clears the resistance, so a number from a step outside the limits is not
    // taken for a result.
    if (violated) ClearResult();
    else showResult(r);
    // The linked installation resistivity is updated after the model and the result, so it follows
    // the values just written.
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    updateLayerButtons();
}
