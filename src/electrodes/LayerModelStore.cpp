// Saved calculations and the input buffer of the rods in multi-layer soil: the inputs with the
// layers go to the multi-layer store and the form unit's own buffer, and come back with the
// reduction and one calculation (none after a stored value a field cannot take).
#include "LayerModelForm.h"

#include "LayerGrid.h"
#include "Messages.h"
#include "SechFrame.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// Snapshot used by both saving and copying. The checkbox may be absent, which counts as unchecked.
// storeExtraInputs comes last and receives the struct already filled.
layerstore::Inputs TLayerModelForm::inputs() const
{
    layerstore::Inputs in;
    in.construct = frmSech1->cmbSech->currentText();
    in.razmer = frmSech1->cmbDiam->currentText();
    in.L = EditDlina->text();
    in.T = topDepthText();
    in.hasT = !atSurface();
    in.listMode = frmSech1->GetListMode();
    in.modelNto2 = chkNoCreateModel && chkNoCreateModel->isChecked();
    in.rows = gridRows();
    storeExtraInputs(in);
    return in;
}

void TLayerModelForm::restoreInputs(const layerstore::Inputs& in)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    // Automatic calculation is switched off while the fields change one by one, and the button
    // gets its former state back at the end.
    autoScore->setChecked(false);
    beginStoredLoad();
    programWrite([&] {
        LayerGrid1->setRows(in.rows);
        EditDlina->setText(in.L);
        if (!atSurface()) restoreTopDepth(in.T);
        restoreExtraInputs(in);
        if (chkNoCreateModel) chkNoCreateModel->setChecked(in.modelNto2);
    });
    // Runs after the block above, so the new layers are not reduced with an old length or depth.
    ReduceToTwoLayerModel(true);
    if (texts_.section) {
        frmSech1->SetListMode(in.listMode);
        // The change handler is called by hand, and only if the stored text was found in the list;
        // the stored size is given after it.
        if (TfrmSech::selectText(frmSech1->cmbSech, in.construct)) frmSech1->cmbSechChange();
        giveStoredSize(frmSech1, QStringLiteral("Razmer"), QStringLiteral("Размер заземлителя, м:"), in.razmer);
    }
    // If a field refused a stored value, no result is calculated.
    if (storedTaken()) Calculate(true);
    autoScore->setChecked(wasDown);
    showSyncMark();
    updateLayerButtons();
}

void TLayerModelForm::ButtonFrame1btnSaveClick()
{
    // A result for the current inputs is required, because EditVS1 is stored with them. Copying
    // asks for valid inputs alone.
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    layerstore::saveAsked(texts_.tip, texts_.defaultName, inputs(), EditVS1->text());
}

layerstore::LoadSetup TLayerModelForm::loadSetup() const
{
    layerstore::LoadSetup setup;
    setup.caption = texts_.loadCaption;
    // The T column is listed under the same condition that sets hasT in inputs().
    setup.columns = atSurface() ? QStringList{QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"),
                                              QStringLiteral("L"), QStringLiteral("BtnNum"), QStringLiteral("R")}
                                : QStringList{QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"),
                                              QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("BtnNum"),
                                              QStringLiteral("R")};
    setup.modelSwitch = chkNoCreateModel != nullptr;
    setup.legend = texts_.loadLegend;
    return setup;
}

void TLayerModelForm::ButtonFrame1btnLoadClick()
{
    const std::optional<layerstore::Inputs> in = layerstore::load(texts_.tip, loadSetup());
    // An empty optional leaves the form untouched.
    if (in) restoreInputs(*in);
}

void TLayerModelForm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    inputBuffer().copy(inputs());
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TLayerModelForm::ButtonFrame1btnPasteClick()
{
    // Pasting takes the same path as loading, including the reduction and calculation.
    if (inputBuffer().filled()) restoreInputs(inputBuffer().paste());
}
