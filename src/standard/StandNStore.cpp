// Saving, loading, copying and pasting the standard device in multi-layer soil: the multi-layer
// store under the form's Tip with both layer sets, and the buffer of each form.
#include "StandNBase.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

namespace {

// One buffer per form class: the two forms do not paste each other's inputs.
QHash<QString, layerstore::Buffer>& standNBuffers()
{
    // The table is built on the first call and lives until the program ends. The reference lets
    // ButtonFrame1btnCopyClick add to the same table that ButtonFrame1btnPasteClick reads, so all
    // windows with one className share a buffer.
    static QHash<QString, layerstore::Buffer> buffers;
    return buffers;
}

const QStringList& standNExtraFields()
{
    // These are the keys that storedInputs writes into extra and restoreInputs reads back, so a
    // field added to one place has to be added to all three. RowSize is not among them: only the
    // copy buffer carries it.
    static const QStringList fields{QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("A"),
                                    QStringLiteral("B"),          QStringLiteral("Razm"),    QStringLiteral("S"),
                                    QStringLiteral("Nv"),         QStringLiteral("BtnNum1")};
    return fields;
}

}  // namespace

// Gathers the form's present inputs for both saving and copying. Most values are taken as the text
// on the screen, unparsed, so restoreInputs can put the same text back. The electrodes' layers go
// to rows and the conductor's to rows2.
layerstore::Inputs TStandNBase::storedInputs() const
{
    layerstore::Inputs in;
    in.construct = frmSechV->cmbSech->currentText();
    in.razmer = frmSechV->cmbDiam->currentText();
    in.L = EditLv->text();
    in.T = EditGlub->text();
    in.listMode = frmSechV->GetListMode();
    in.modelNto2 = chkNoCreateModel->isChecked();
    in.rows = Layers->rows(TLayerGridPair::V);
    in.rows2 = Layers->rows(TLayerGridPair::G);
    // A and B are filled only for the Rows layout with a valid size and are empty otherwise. The
    // letters are crossed: A holds size.b and B holds size.a. With b = 3 and a = 4 the store gets
    // A "3" and B "4", which restoreInputs joins as "3x4"; the load dialog's headings follow the
    // same crossing.
    const stand::RowSize size = rowSize();
    const bool rows = layout() == stand::Rows && size.valid();
    in.extra = {{QStringLiteral("Construct1"), frmSechG->cmbSech->currentText()},
                {QStringLiteral("Razmer1"), frmSechG->cmbDiam->currentText()},
                {QStringLiteral("A"), rows ? QString::number(size.b) : QString()},
                {QStringLiteral("B"), rows ? QString::number(size.a) : QString()},
                {QStringLiteral("Razm"), layout()},
                {QStringLiteral("S"), EditRasV->text()},
                {QStringLiteral("Nv"), SpinNV->text()},
                {QStringLiteral("BtnNum1"), QString::number(frmSechG->GetListMode())}};
    return in;
}

void TStandNBase::ButtonFrame1btnSaveClick()
{
    // This test comes first: when it declines, nothing is checked or stored. An empty result field
    // does not block saving by itself; the inputs then have to pass CheckInputs.
    if (!ResultOnCurrentData()) return;
    // A result standing passed the checks as it was calculated: checked again, the soil models
    // would be rebuilt over what the calculation showed.
    if (resultField()->text().isEmpty() && !CheckInputs(true)) return;
    layerstore::saveAsked(texts_.code, QStringLiteral("Заземляющее устройство 1."), storedInputs(), EditVS1->text());
}

void TStandNBase::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка стандартного заземляющего устройства.");
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"),
                     QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("L"), QStringLiteral("T"),
                     QStringLiteral("Razm"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S"),
                     QStringLiteral("Nv"), QStringLiteral("BtnNum"), QStringLiteral("BtnNum1"), QStringLiteral("R")};
    // Headings for some of the columns above. Columns A and B are headed b and a, matching the
    // crossed way storedInputs fills them.
    setup.titles = {{QStringLiteral("Construct"), QStringLiteral("Конструкция ВЭ")},
                    {QStringLiteral("Razmer"), QStringLiteral("Размер ВЭ")},
                    {QStringLiteral("L"), QStringLiteral("Lв, м")},
                    {QStringLiteral("A"), QStringLiteral("b, шт.")},
                    {QStringLiteral("B"), QStringLiteral("a, шт.")},
                    {QStringLiteral("BtnNum"), QStringLiteral("N(вэ)")}};
    // Only the variant with tops gives T the heading То; the legend below makes the same choice.
    if (tops()) setup.titles.insert(QStringLiteral("T"), QStringLiteral("То, м"));
    setup.modelSwitch = true;
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" Конструкция ВЭ - конструкция вертикального электрода."),
                    QStringLiteral(" Размер ВЭ - размер вертикального электрода."),
                    QStringLiteral(" Конструкция ГП - конструкция горизонтального проводника."),
                    QStringLiteral(" Размер ГП - размер горизонтального проводника."),
                    QStringLiteral(" Lв, м - длина вертикального электрода, м."),
                    tops() ? QStringLiteral(" То, м - глубина заложения, м.")
                           : QStringLiteral(" Т, м - глубина заложения горизонтального проводника, м."),
                    QStringLiteral(" Размещение - порядок размещения вертикальных электродов."),
                    QStringLiteral(" b, шт. - количество электродов в ряду, шт. (для рядов)."),
                    QStringLiteral(" a, шт. - количество рядов электродов, шт. (для рядов)."),
                    QStringLiteral(" S, м - расстояние между вертикальными электродами, м."),
                    QStringLiteral(" Nв, шт. - количество вертикальных электродов, шт."),
                    QStringLiteral(" N(вэ) - состояние кнопок выбора конструкции вертикального электрода."),
                    QStringLiteral(" N(гп) - состояние кнопок выбора конструкции горизонтального проводника."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    layerstore::setPairLayers(setup, QStringLiteral("вертикального электрода"), QStringLiteral("вертикального электрода"));
    setup.extraFields = standNExtraFields();
    // An empty optional means there is nothing to restore, and the form keeps its present inputs.
    if (const std::optional<layerstore::Inputs> in = layerstore::load(texts_.code, setup)) restoreInputs(*in, {});
}

void TStandNBase::ButtonFrame1btnCopyClick()
{
    // The check runs before the buffer is touched, so refused inputs leave an earlier copy in
    // place.
    if (!CheckInputs(true)) return;
    layerstore::Inputs in = storedInputs();
    // The row size as typed ("3x4").
    in.extra.insert(QStringLiteral("RowSize"), cmbRazmerRyad->currentText());
    // The index operator creates the entry at the first copy of this form class; later copies go
    // into the same entry.
    standNBuffers()[texts_.className].copy(in);
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TStandNBase::ButtonFrame1btnPasteClick()
{
    // constFind looks without creating an entry, unlike the index operator used for copying. A
    // class with no entry, or with one that is not filled, leaves the form as it is.
    const auto it = standNBuffers().constFind(texts_.className);
    if (it != standNBuffers().constEnd() && it->filled()) restoreInputs(it->paste(), {});
}

// Puts stored or copied inputs back on the form, in order of dependence: layers, lengths and
// layout, then the electrode count and row size, then the two sections. Each stage fills or limits
// what the next one chooses from, so the stages can't be swapped freely.
void TStandNBase::restoreInputs(const layerstore::Inputs& in, const hist::Values&)
{
    const auto extra = [&in](const char* field) { return in.extra.value(QLatin1String(field)); };
    // Automatic calculation is switched off while the fields are only partly restored, and its
    // earlier state is put back after the one explicit run near the end. A return added in between
    // would leave the button off.
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    beginStoredLoad();
    programWrite([&] {
        // Inputs with a single layer set give the conductor the electrodes' layers.
        Layers->setRows(in.rows, in.rows2.isEmpty() ? in.rows : in.rows2);
        if (tops()) {
            EditLv->setText(in.L);
            EditGlub->setText(in.T);
            writeDepthMiddle();
        } else {
            EditGlub->setText(in.T);
            EditLv->setText(in.L);
        }
        // findText gives -1 for an unknown layout name; max turns that into 0, the first entry.
        ComboRazm->setCurrentIndex(std::max(0, ComboRazm->findText(extra("Razm"))));
    });
    ComboRazmChange();  // the count limits, the row sizes and Lг
    programWrite([&] {
        // This has to follow ComboRazmChange: a spin box holds its value within its limits, so a
        // stored 12 under an old maximum of 10 would become 10. giveStored receives both a way to
        // write the field and a way to read what it kept.
        giveStored(QStringLiteral("Nv"), QStringLiteral("Nв - количество электродов, шт.:"), extra("Nv"),
                   [this](const QString& t) { SetFieldText(SpinNV, t); }, [this] { return QVariant(SpinNV->value()); });
        EditRasV->setText(extra("S"));
        FillRowSizes();
        // Pasted inputs carry the row size as typed; saved ones don't, so it is rebuilt from A and
        // B. FillRowSizes runs first because the size is searched for in the list it fills. A size
        // not in the list gives -1, which leaves no entry selected.
        QString size = extra("RowSize");
        if (size.isEmpty() && layout() == stand::Rows) size = extra("A") + u'x' + extra("B");
        if (layout() == stand::Rows) cmbRazmerRyad->setCurrentIndex(cmbRazmerRyad->findText(size));
        ComputeLg();
        chkNoCreateModel->setChecked(in.modelNto2);
    });
    reduceV(true);
    // A stored mode outside 0 to 2 is moved to the nearest end, so 5 becomes 2.
    frmSechV->SetListMode(std::clamp(in.listMode, 0, 2));
    // The size is offered only when the stored section was found, and after cmbSechChange has
    // dealt with the new section. For an unknown section the stored size is passed over.
    if (TfrmSech::selectText(frmSechV->cmbSech, in.construct)) {
        frmSechV->cmbSechChange();
        giveStoredSize(frmSechV, QStringLiteral("Razmer"), QStringLiteral("Размер вертикального электрода, м:"), in.razmer);
    }
    ComputeLg();
    reduceG(true);
    // A missing or non-numeric BtnNum1 gives 0 from toInt, so the conductor's list then starts in
    // mode 0.
    frmSechG->SetListMode(std::clamp(extra("BtnNum1").toInt(), 0, 2));
    if (TfrmSech::selectText(frmSechG->cmbSech, extra("Construct1"))) {
        frmSechG->cmbSechChange();
        giveStoredSize(frmSechG, QStringLiteral("Razmer1"), QStringLiteral("Размер горизонтального проводника, м:"), extra("Razmer1"));
    }
    // With automatic calculation off, this is the explicit run for the whole restore, and it is
    // skipped when storedTaken says no.
    if (storedTaken()) RunCalculation(true);
    ButtonFrame1->btnAutoScore->setChecked(automatic);
    UpdateRanges();
    ShowSynchronisationMarks();
    UpdateCommands();
}
