// Saved calculations (history.DB), the copy buffer, the reference buttons and the bill of
// materials of the standard device in homogeneous soil.
#include "StandUnt.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "FieldChecks.h"
#include "HistSave.h"
#include "HistUnit.h"
#include "KIUnit.h"
#include "KitHooks.h"
#include "LayerStore.h"
#include "NumText.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <optional>

namespace {

// The copy buffer of the unit: empty at start, filled by each copy.
std::optional<TStandFrm::Record> StandCopyBuffer;

// Takes the texts as shown, without turning them into numbers. The resistivity is the one before
// correction, and the coefficient goes beside it. The values fill Side by position, so their order
// here and in the overload below must follow its members.
TStandFrm::Side sideOf(const TFrameP* soil, const TfrmSech* section)
{
    return {soil->ComboGrunt->currentText(), soil->EditRo0->text(),   soil->EditPKV->text(),
            section->cmbSech->currentText(), section->cmbDiam->currentText(), section->GetListMode()};
}

// The fields of one side in history.DB: "GruntV", "RoV", ... with the side's letter.
TStandFrm::Side sideOf(DbTable& t, const QString& letter)
{
    const auto text = [&t, &letter](const char* field) { return t.asString(QString::fromLatin1(field) + letter); };
    return {text("Grunt"), text("Ro"), text("PK"), text("Sech"), text("Razmer"),
            t.value(QStringLiteral("BtnDown") + letter).toInt()};
}

// The counterpart of reading a side from the table: both build the same six column names, such as
// "GruntV" for the rods and "GruntG" for the conductor. A column renamed in one must be renamed in
// the other, or saved values will not come back.
hist::Values sideValues(const TStandFrm::Side& s, const QString& letter)
{
    return {{QStringLiteral("Grunt") + letter, s.grunt},   {QStringLiteral("Ro") + letter, s.ro},
            {QStringLiteral("PK") + letter, s.pk},         {QStringLiteral("BtnDown") + letter, s.mode},
            {QStringLiteral("Sech") + letter, s.sech},     {QStringLiteral("Razmer") + letter, s.razmer}};
}

// The list mode goes first, then the section with its change handler called directly, and the size
// last, once both are settled. "Razmer" and "Razmer1" are names handed to giveStoredSize, not the
// columns "RazmerV" and "RazmerG" of the saved row.
void restoreSide(TStandFrm* form, TFrameP* soil, const QString& soilField, TfrmSech* section, const TStandFrm::Side& s)
{
    form->giveStoredSoil(soil, soilField, s.grunt);
    soil->EditRo0->setText(s.ro);
    soil->EditPKV->setText(s.pk);
    section->SetListMode(s.mode);
    TfrmSech::selectText(section->cmbSech, s.sech);
    section->cmbSechChange();
    form->giveStoredSize(section, section == form->frmSechV ? QStringLiteral("Razmer") : QStringLiteral("Razmer1"),
                         section == form->frmSechV ? QStringLiteral("Размер вертикального электрода, м:")
                                                   : QStringLiteral("Размер горизонтального проводника, м:"),
                         s.razmer);
}

}  // namespace

// The row size stays empty outside the rows layout, so a size left in the hidden choice does not
// reach the buffer or the history.
TStandFrm::Record TStandFrm::record() const
{
    Record r;
    r.v = sideOf(FramePV, frmSechV);
    r.g = sideOf(FramePG, frmSechG);
    r.dlinaV = EditDlinaV->text();
    r.glubV = EditGlub->text();
    r.razm = layout();
    r.rowSize = layout() == stand::Rows ? cmbRazmerRyad->currentText() : QString();
    r.rasSt = EditRasSt->text();
    r.nv = SpinNV->text();
    return r;
}

TStandFrm::Record TStandFrm::recordOf(DbTable& t)
{
    Record r;
    r.v = sideOf(t, QStringLiteral("V"));
    r.g = sideOf(t, QStringLiteral("G"));
    r.dlinaV = t.asString(QStringLiteral("DlinaV"));
    r.glubV = t.asString(QStringLiteral("GlubV"));
    r.razm = t.asString(QStringLiteral("Razm"));
    // The size is stored as two numbers and joined again as rods per row, "x", number of rows: B =
    // 5 and A = 3 give "5x3", the form the size list is searched for.
    if (r.razm == stand::Rows) r.rowSize = t.asString(QStringLiteral("B")) + u'x' + t.asString(QStringLiteral("A"));
    r.rasSt = t.asString(QStringLiteral("RasSt"));
    r.nv = t.asString(QStringLiteral("NV"));
    return r;
}

// Load and paste: the inputs in the order of the form, automatic mode released meanwhile,
// then one calculation with messages (none after a stored count the field cannot take).
void TStandFrm::restore(const Record& r)
{
    // The button's state is kept and put back at the very end, after the one calculation below.
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    beginStoredLoad();
    // The counter marks the fields as written by the program. Every increment here needs its
    // decrement; it is lowered around the layout's handlers and raised again for the conductor's
    // side.
    ++programWrite_;
    restoreSide(this, FramePV, QStringLiteral("GruntV"), frmSechV, r.v);
    EditDlinaV->setText(r.dlinaV);
    EditGlub->setText(r.glubV);
    {
        // The count may lie outside the bounds of the layout shown now: the layout's own
        // bounds follow below.
        const QSignalBlocker quiet(SpinNV);
        SpinNV->setRange(0, 100000);
    }
    // The helper gets a way to write the count and a way to read it back, so what the field really
    // took can be held against the stored text.
    giveStored(QStringLiteral("NV"), QStringLiteral("Nв - количество электродов, шт.:"), r.nv,
               [this](const QString& t) { SetFieldText(SpinNV, t); }, [this] { return QVariant(SpinNV->value()); });
    EditRasSt->setText(r.rasSt);
    --programWrite_;
    // The layout comes before the row size, which is chosen only for rows, and the handlers are
    // called directly after each selection.
    TfrmSech::selectText(ComboRazm, r.razm);
    ComboRazmChange();
    if (r.razm == stand::Rows) {
        TfrmSech::selectText(cmbRazmerRyad, r.rowSize);
        cmbRazmerRyadChange();
    }
    ++programWrite_;
    restoreSide(this, FramePG, QStringLiteral("GruntG"), frmSechG, r.g);
    --programWrite_;
    // The length and the ranges are brought in line with the restored inputs before anything is
    // calculated; this also replaces the wide range given to the count above.
    ComputeTAndLg();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    if (storedTaken()) Calculate(true);
    autoScore->setChecked(wasDown);
}

void TStandFrm::ButtonFrame1btnSaveClick()
{
    // Saving needs both a result that belongs to the present inputs and inputs that pass the
    // check, because R is stored with them.
    if (!ResultOnCurrentData()) return;
    if (!CheckInputs(true)) return;
    const Record r = record();
    const stand::RowSize size = stand::parseRowSize(r.rowSize);
    // Gives an empty value for A and B unless the layout is rows with a readable size.
    const auto count = [&size, &r](int n) { return r.razm == stand::Rows && size.valid() ? QVariant(n) : QVariant(); };
    hist::Values values = sideValues(r.v, QStringLiteral("V"));
    values += {{QStringLiteral("DlinaV"), r.dlinaV}, {QStringLiteral("GlubV"), r.glubV}, {QStringLiteral("Razm"), r.razm},
               {QStringLiteral("RasSt"), r.rasSt},   {QStringLiteral("NV"), r.nv}};
    values += sideValues(r.g, QStringLiteral("G"));
    // R is kept for the saved row only: recordOf does not read it, and restore calculates it anew.
    values += {{QStringLiteral("A"), count(size.a)}, {QStringLiteral("B"), count(size.b)}, {QStringLiteral("R"), EditR->text()}};
    // The callback refers to the local `values`, so it can be used only while this method is
    // running.
    layerstore::askName(QStringLiteral("Заземляющее устройство 1"), hist::SavedHistory,
                        [&values](const QString& name, savename::Answered& answered) {
                            return hist::SaveHistory(name, values, &answered);
                        });
}

void TStandFrm::ButtonFrame1btnLoadClick()
{
    // The table is closed on this path too, but the form may not exist, hence the test.
    if (!hist::LoadHistory()) {
        if (HistForm) CloseTableIfActive(HistForm->HistoryTable);
        return;
    }
    // The record is copied out before the table closes, and restore works from the copy alone.
    const Record r = recordOf(*HistForm->HistoryTable);
    CloseTableIfActive(HistForm->HistoryTable);
    restore(r);
}

void TStandFrm::ButtonFrame1btnCopyClick()
{
    // Copying asks only for valid inputs; unlike saving it needs no result, as pasting calculates
    // again. The buffer belongs to the unit, so all forms of this class share it.
    if (!CheckInputs(true)) return;
    StandCopyBuffer = record();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TStandFrm::ButtonFrame1btnPasteClick()
{
    // An empty buffer makes this do nothing. Pasting leaves the buffer filled, so it can be
    // repeated.
    if (StandCopyBuffer) restore(*StandCopyBuffer);
}

void TStandFrm::ButtonFrame1btnGruntClick()
{
    // The reference opens on the soil of the page shown: the conductor's on the second.
    (PageControl1->currentIndex() == 1 ? FramePG : FramePV)->LocateSoil();
    TCalcForm::ButtonFrame1btnGruntClick();
}

void TStandFrm::ButtonFrame1btnMaterialClick()
{
    // The materials of the construction on the page shown: the conductor's on the second.
    materialsOf(PageControl3->currentIndex() == 1 ? frmSechG : frmSechV);
}

void TStandFrm::ButtonFrame1btnSpecifikationClick()
{
    showStandSpecification(frmSechV, frmSechG, QStringLiteral("длины вертикальных электродов"), [this] { ComputeTAndLg(); });
}
