// Saved calculations (history.DB), the copy buffer, the reference buttons and the bill of
// materials of the standard device in homogeneous soil.
#include "StandUnt.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "FieldChecks.h"
#include "HistSave.h"
#include "HistUnit.h"
#include "KIUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

namespace {

// The copy buffer of the unit: empty at start, filled by each copy.
std::optional<TStandFrm::Record> StandCopyBuffer;

void restoreSoil(TFrameP* f, const QString& grunt, const QString& ro0, const QString& k)
{
    f->selectSoil(grunt);
    f->ComboGruntChange();
    f->EditRo0->setText(ro0);
    f->EditPKV->setText(k);
}

void restoreSection(TfrmSech* f, int mode, const QString& sech, const QString& size)
{
    f->SetListMode(mode);
    TfrmSech::selectText(f->cmbSech, sech);
    f->cmbSechChange();
    TfrmSech::selectText(f->cmbDiam, size);
    f->cmbDiamChange();
}

}  // namespace

TStandFrm::Record TStandFrm::record() const
{
    Record r;
    r.gruntV = FramePV->ComboGrunt->currentText();
    r.roV = FramePV->EditRo0->text();
    r.pkV = FramePV->EditPKV->text();
    r.modeV = frmSechV->GetListMode();
    r.sechV = frmSechV->cmbSech->currentText();
    r.razmerV = frmSechV->cmbDiam->currentText();
    r.dlinaV = EditDlinaV->text();
    r.glubV = EditGlub->text();
    r.razm = layout();
    r.rowSize = layout() == stand::Rows ? cmbRazmerRyad->currentText() : QString();
    r.rasSt = EditRasSt->text();
    r.nv = SpinNV->text();
    r.gruntG = FramePG->ComboGrunt->currentText();
    r.roG = FramePG->EditRo0->text();
    r.pkG = FramePG->EditPKV->text();
    r.modeG = frmSechG->GetListMode();
    r.sechG = frmSechG->cmbSech->currentText();
    r.razmerG = frmSechG->cmbDiam->currentText();
    return r;
}

TStandFrm::Record TStandFrm::recordOf(DbTable& t)
{
    Record r;
    const auto text = [&t](const char* field) { return t.asString(QString::fromLatin1(field)); };
    r.gruntV = text("GruntV");
    r.roV = text("RoV");
    r.pkV = text("PKV");
    r.modeV = t.value(QStringLiteral("BtnDownV")).toInt();
    r.sechV = text("SechV");
    r.razmerV = text("RazmerV");
    r.dlinaV = text("DlinaV");
    r.glubV = text("GlubV");
    r.razm = text("Razm");
    if (r.razm == stand::Rows) r.rowSize = text("B") + u'x' + text("A");
    r.rasSt = text("RasSt");
    r.nv = text("NV");
    r.gruntG = text("GruntG");
    r.roG = text("RoG");
    r.pkG = text("PKG");
    r.modeG = t.value(QStringLiteral("BtnDownG")).toInt();
    r.sechG = text("SechG");
    r.razmerG = text("RazmerG");
    return r;
}

// Load and paste: the inputs in the order of the form, automatic mode released meanwhile,
// then one calculation with messages.
void TStandFrm::restore(const Record& r)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    ++programWrite_;
    restoreSoil(FramePV, r.gruntV, r.roV, r.pkV);
    restoreSection(frmSechV, r.modeV, r.sechV, r.razmerV);
    EditDlinaV->setText(r.dlinaV);
    EditGlub->setText(r.glubV);
    {
        // The count may lie outside the bounds of the layout shown now: the layout's own
        // bounds follow below.
        const QSignalBlocker quiet(SpinNV);
        SpinNV->setRange(0, 100000);
    }
    SetFieldText(SpinNV, r.nv);
    EditRasSt->setText(r.rasSt);
    --programWrite_;
    TfrmSech::selectText(ComboRazm, r.razm);
    ComboRazmChange();
    if (r.razm == stand::Rows) {
        TfrmSech::selectText(cmbRazmerRyad, r.rowSize);
        cmbRazmerRyadChange();
    }
    ++programWrite_;
    restoreSoil(FramePG, r.gruntG, r.roG, r.pkG);
    restoreSection(frmSechG, r.modeG, r.sechG, r.razmerG);
    --programWrite_;
    ComputeTAndLg();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    Calculate(true);
    autoScore->setChecked(wasDown);
}

void TStandFrm::ButtonFrame1btnSaveClick()
{
    if (!CheckInputs(true)) return;
    QString name = QStringLiteral("Заземляющее устройство 1");
    if (!msg::input(QStringLiteral("Введите наименование заземляющего устройства."),
                    QStringLiteral("Наименование заземляющего устройства:"), name))
        return;
    const Record r = record();
    const stand::RowSize size = stand::parseRowSize(r.rowSize);
    const auto count = [&size, &r](int n) { return r.razm == stand::Rows && size.valid() ? QVariant(n) : QVariant(); };
    hist::SaveHistory(name, {{QStringLiteral("GruntV"), r.gruntV},
                             {QStringLiteral("RoV"), r.roV},
                             {QStringLiteral("PKV"), r.pkV},
                             {QStringLiteral("BtnDownV"), r.modeV},
                             {QStringLiteral("SechV"), r.sechV},
                             {QStringLiteral("RazmerV"), r.razmerV},
                             {QStringLiteral("DlinaV"), r.dlinaV},
                             {QStringLiteral("GlubV"), r.glubV},
                             {QStringLiteral("Razm"), r.razm},
                             {QStringLiteral("RasSt"), r.rasSt},
                             {QStringLiteral("NV"), r.nv},
                             {QStringLiteral("GruntG"), r.gruntG},
                             {QStringLiteral("RoG"), r.roG},
                             {QStringLiteral("PKG"), r.pkG},
                             {QStringLiteral("BtnDownG"), r.modeG},
                             {QStringLiteral("SechG"), r.sechG},
                             {QStringLiteral("RazmerG"), r.razmerG},
                             {QStringLiteral("A"), count(size.a)},
                             {QStringLiteral("B"), count(size.b)},
                             {QStringLiteral("R"), EditR->text()}});
}

void TStandFrm::ButtonFrame1btnLoadClick()
{
    if (!hist::LoadHistory()) {
        if (HistForm) CloseTableIfActive(HistForm->HistoryTable);
        return;
    }
    const Record r = recordOf(*HistForm->HistoryTable);
    CloseTableIfActive(HistForm->HistoryTable);
    restore(r);
}

void TStandFrm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    StandCopyBuffer = record();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TStandFrm::ButtonFrame1btnPasteClick()
{
    if (StandCopyBuffer) restore(*StandCopyBuffer);
}

void TStandFrm::ButtonFrame1btnKIClick() { TKIForm::instance()->exec(); }

void TStandFrm::ButtonFrame1btnSpecifikationClick()
{
    // The lengths the bill reads must be numbers: the input checks say what is missing.
    if (!CheckPositiveFloat(EditDlinaV, QStringLiteral("длины вертикальных электродов"), true)
        || !CheckPositiveFloat(EditRasSt, QStringLiteral("расстояния между вертикальными электродами"), true))
        return;
    int nv = 0;
    if (!num::tryParseInt(SpinNV->text(), nv) || nv <= 0) {
        SpinNVExit();
        return;
    }
    if (layout() == stand::Rows && !rowSize().valid()) {
        msg::error(stand::rowSizeMessage());
        return;
    }
    ComputeTAndLg();
    frmSechV->ShowSpecification(windowTitle(), frmSechV, num::parseOr(EditDlinaV->text(), 0), nv, frmSechG,
                                num::parseOr(EditDlinaG->text(), 0), 1);
}
