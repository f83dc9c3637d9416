// Saving, loading, copying and pasting the electrolytic electrodes: the multi-layer store under
// Tip 800 with both layer sets, and the form's own buffer.
#include "HakVertU.h"

#include "DataUnit.h"
#include "HakelParts.h"
#include "LayerGrid.h"
#include "LayerGridPair.h"

#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The buffer of the form's unit: every input with both layer sets.
layerstore::Buffer HakVertCopyBuffer;

// The master fields of the form besides the shared ones.
const QStringList HakVertFields = {QStringLiteral("Grunt_nap"), QStringLiteral("Ro0_nap"),  QStringLiteral("Kp_nap"),
                                   QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("A"),
                                   QStringLiteral("B"),          QStringLiteral("Razm"),    QStringLiteral("S"),
                                   QStringLiteral("Nv"),         QStringLiteral("DL_v"),    QStringLiteral("Da_v"),
                                   QStringLiteral("DL_g"),       QStringLiteral("BtnNum1"), QStringLiteral("RowSize")};

// The text must match an item exactly: findText gives -1 for an unknown one, and
// setCurrentIndex(-1) leaves the combo with no choice. Setting the index does not emit activated,
// which the form's handlers listen to, so the caller has to run the change method itself.
void hakVertSelect(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

}  // namespace

// Save and copy both start from this snapshot. It holds the field texts as typed, unparsed, so
// what comes back into the fields is what the user saw. The two layer sets go separately: rows for
// the vertical electrodes, rows2 for the horizontal conductor.
layerstore::Inputs THakVertF::storedInputs() const
{
    layerstore::Inputs in;
    in.construct = cmbShifrElektrod->currentText();
    in.L = EditLv->text();
    in.T = EditGlub->text();
    in.listMode = frmSechG->GetListMode();
    in.modelNto2 = chkNoCreateModel->isChecked();
    in.rows = Layers->rows(TLayerGridPair::V);
    in.rows2 = Layers->rows(TLayerGridPair::G);
    in.extra = hakel::StoredFields(
        {pFrameNap, frmSechG, ComboRazm, cmbRazmerRyad, EditRasV, Edit_dLv, EditDa_v, EditC, SpinNV->text(), QStringLiteral("BtnNum1")});
    return in;
}

void THakVertF::ButtonFrame1btnSaveClick()
{
    // The result must belong to the present inputs before anything is stored; the full check below
    // runs only when the result field is empty.
    if (!ResultOnCurrentData()) return;
    // A result standing passed the checks as it was calculated: checked again, the soil models
    // would be rebuilt over what the calculation showed.
    if (resultField()->text().isEmpty() && !CheckInputs(true)) return;
    layerstore::saveAsked(hakvert::Tip, QStringLiteral("Заземляющее устройство 1."), storedInputs(), EditVS1->text());
}

void THakVertF::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка заземляющего устройства.");
    setup.columns = hakel::StoreColumns(QStringLiteral("BtnNum1"));
    setup.titles = {{QStringLiteral("Kp_nap"), QStringLiteral("Кпн_в")}, {QStringLiteral("Construct"), QStringLiteral("Шифр ВЭ")},
                    {QStringLiteral("Construct1"), QStringLiteral("Конструкция ГП")},
                    {QStringLiteral("Razmer1"), QStringLiteral("Размер ГП")}, {QStringLiteral("L"), QStringLiteral("Lв, м")},
                    {QStringLiteral("T"), QStringLiteral("То, м")}, {QStringLiteral("A"), QStringLiteral("b, шт.")},
                    {QStringLiteral("B"), QStringLiteral("a, шт.")}, {QStringLiteral("DL_g"), QStringLiteral("С")}};
    setup.modelSwitch = true;
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" Тип грунта - тип грунта - наполнителя."),
                    QStringLiteral(" р0н, Ом м - удельное сопротивление грунта - наполнителя, Ом м."),
                    QStringLiteral(" Кпн_в - коэффициент поправки р0 наполнителя для вертикальных электродов."),
                    QStringLiteral(" Шифр ВЭ - шифр вертикального электрода."),
                    QStringLiteral(" Конструкция ГП - конструкция горизонтального проводника."),
                    QStringLiteral(" Размер ГП - размер горизонтального проводника."),
                    QStringLiteral(" Lв, м - длина вертикального электрода, м."),
                    QStringLiteral(" То, м - глубина заложения горизонтального проводника, м."),
                    QStringLiteral(" Размещение - порядок размещения электродов."),
                    QStringLiteral(" b, шт. - количество электродов в ряду, шт. (для рядов)."),
                    QStringLiteral(" a, шт. - количество рядов электродов, шт. (для рядов)."),
                    QStringLiteral(" S, м - расстояние между вертикальными электродами, м."),
                    QStringLiteral(" Nв, шт. - количество вертикальных электродов, шт."),
                    QStringLiteral(" dL_в, м - разность полудлин наполнителя и вертикального электрода, м."),
                    QStringLiteral(" Da_в, м - диаметр наполнителя для вертикального электрода, м."),
                    QStringLiteral(" С - коэффициент солевой обработки."),
                    QStringLiteral(" N(гп) - состояние кнопок выбора конструкции горизонтального проводника."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    layerstore::setPairLayers(setup, QStringLiteral("вертикального электрода"), QStringLiteral("электрода"));
    setup.extraFields = HakVertFields;
    // The form is touched only after the dialog has returned a value: an empty optional leaves all
    // fields as they were.
    const std::optional<layerstore::Inputs> in = layerstore::load(hakvert::Tip, setup);
    if (in) restoreInputs(*in, {});
}

void THakVertF::ButtonFrame1btnCopyClick()
{
    // Copying needs inputs that pass the checks but, unlike saving, no result on current data.
    if (!CheckInputs(true)) return;
    layerstore::Inputs in = storedInputs();
    // The row size as shown ("3x4").
    in.extra.insert(QStringLiteral("RowSize"), cmbRazmerRyad->currentText());
    // The buffer lives at file level, not in the form, so its content outlasts this window and can
    // be pasted into one opened later.
    HakVertCopyBuffer.copy(in);
    ButtonFrame1->btnPaste->setEnabled(true);
}

void THakVertF::ButtonFrame1btnPasteClick()
{
    if (HakVertCopyBuffer.filled()) restoreInputs(HakVertCopyBuffer.paste(), {});
}

// Load and paste both end here. The order carries the logic: layers and fill, the product, the
// count before the placement, the spacing, the reductions, then the conductor and one calculation
// at the end. The second parameter is unnamed because nothing here reads it; both callers pass an
// empty set.
void THakVertF::restoreInputs(const layerstore::Inputs& in, const hist::Values&)
{
    // A name that was not stored gives an empty text, which the row size and the list mode below
    // rely on.
    const auto text = [&in](const char* field) { return in.extra.value(QString::fromLatin1(field)); };
    // Automatic calculation is switched off while the fields are half old and half new; the user's
    // setting is put back after the final Calculate.
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    beginStoredLoad();
    // Inside programWrite the textChanged handlers return at once, so each dependent step has to
    // be called by name in this block.
    programWrite([&] {
        // Inputs that carry only one layer set use it for both kinds of electrode.
        Layers->setRows(in.rows, in.rows2.isEmpty() ? in.rows : in.rows2);
        chkNoCreateModel->setChecked(in.modelNto2);
        hakel::RestoreFill(this, pFrameNap, in.extra);
        // The code gives the material, Dв and Lв; a code gone from the table is named.
        const hakel::StoredCode code = hakel::StoredCodeOf(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakVert : nullptr,
                                                           {EditMaterialElektrod, EditDv, EditLv}, &missingCode_,
                                                           [this] { cmbShifrElektrodChange(); });
        giveStored(QStringLiteral("Construct"), QStringLiteral("Шифр электрода:"), in.construct, code.set, code.get, code.takes);
        EditC->setText(text("DL_g"));
        EditGlub->setText(in.T);
        // Nв before the placement, so the placement's row sizes are those of the saved count.
        const stand::CountRange all = stand::countLimits(text("Razm"), stand::Settings::fromParams());
        // The range is opened up to 300 before the count goes in, since a spin box clamps to its
        // range: with an upper limit of 100 still set for a row, a stored contour of 250 would
        // turn into 100.
        SpinNV->setRange(std::min(2, all.min), 300);
        giveStored(QStringLiteral("Nv"), QStringLiteral("Nв - количество электродов, шт.:"), text("Nv"),
                   [this](const QString& t) { SpinNV->setText(t); }, [this] { return QVariant(SpinNV->value()); });
        EditRasV->setText(text("S"));
        hakVertSelect(ComboRazm, text("Razm"));
        // Called by hand because selecting by program emits no activated signal; it must precede
        // the row size, which is looked up in the list belonging to this placement.
        ComboRazmChange();
        // A copy carries the size as shown. Without it the text is put together from the two
        // numbers: A = 3 and B = 4 give "3x4", three electrodes in a row and four rows.
        QString size = text("RowSize");
        if (size.isEmpty()) size = text("A") + u'x' + text("B");
        if (ComboRazm->currentText() == stand::Rows) {
            hakVertSelect(cmbRazmerRyad, size);
            cmbRazmerRyadChange();
        }
        Edit_dLv->setText(text("DL_v"));
        EditDa_v->setText(text("Da_v"));
        if (missingCode_.isEmpty()) {
            // Lг is renewed between the reductions, so the horizontal set is reduced with the
            // restored length already in its field.
            ReduceToTwoLayerModelV(true);
            ComputeLg();
            ReduceToTwoLayerModelG(true);
        } else {
            // No product, no length to reduce for: the layers' notes name the product (they said
            // "Длина заземлителя должна быть больше 0.").
            reduceBoth(true);
            // The notes are set after reduceBoth so that they replace whatever it wrote there.
            for (TLayerGrid* g : {Layers->LayerGrid_v, Layers->LayerGrid_g}) g->setStatus(hakel::MissingCodeText(missingCode_), false);
        }
        // An empty or non-numeric text converts to 0, and the clamp keeps a number outside the
        // three modes usable: 7 becomes 2. Mode, section and size then follow in that order, from
        // the general to the particular.
        frmSechG->SetListMode(std::clamp(text("BtnNum1").toInt(), 0, 2));
        TfrmSech::selectText(frmSechG->cmbSech, text("Construct1"));
        frmSechG->cmbSechChange();
        giveStoredSize(frmSechG, QStringLiteral("Razmer1"), QStringLiteral("Размер горизонтального проводника, м:"),
                       text("Razmer1"));
        // The handler of the size combo would do this after a user's choice; here the size came
        // from the program, so the length is computed again.
        ComputeLg();
    });
    // Runs outside programWrite and only once all fields are in place; if the stored values were
    // not all taken, no calculation is started.
    if (storedTaken()) Calculate(true);
    ButtonFrame1->btnAutoScore->setChecked(automatic);
    showRanges();
    ShowLinkMarks();
    updateAllButtons();
}
