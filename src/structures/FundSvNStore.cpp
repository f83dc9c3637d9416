// Saving, loading, copying and pasting the stands calculation: the multi-layer store under Tip
// 901 with both layer sets, and the form's own buffer.
#include "FundSvNU.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The buffer of the form's unit: the shared inputs with both layer sets, and the form's own.
layerstore::Buffer FundSvnBuffer;
// Kept outside the form, so it outlives the form it was copied from and serves the next one. Copy
// fills it together with FundSvnBuffer and Paste reads both, so the two must be replaced together.
hist::Values FundSvnBufferExtra;

// A missing field gives an empty text, the same as an empty value. restoreInputs builds on this:
// toInt() makes 0 of it, and for the conductor's tick it is not "0" and so means ticked.
QString fundSvnText(const hist::Values& values, const QString& field)
{
    for (const hist::Value& v : values)
        if (v.field == field) return v.value.toString();
    return {};
}

}  // namespace

// Used by both Save and Copy. rows holds the layers for the stands, rows2 those for the conductor.
// restoreInputs finds the stand by construct alone and takes the height from the catalogue, not
// from razmer.
layerstore::Inputs TFundSvNF::storedInputs() const
{
    layerstore::Inputs in;
    in.construct = catalogue->text(1);
    in.razmer = catalogue->hasRow() ? num::general(catalogue->value(2)) : QString();
    in.L = EditLv->text();
    in.T = EditGlub->text();
    in.listMode = frmSechG->GetListMode();
    in.modelNto2 = chkNoCreateModel->isChecked();
    in.rows = Layers->rows(TLayerGridPair::V);
    in.rows2 = Layers->rows(TLayerGridPair::G);
    return in;
}

// Several field names hold another quantity here: Da_v is Kб, DL_v is Lо, AutoScoreNv the
// conductor's tick, BtnNum the formula for Dв, BtnNum1 the conductor's list mode. restoreInputs
// looks them up by these same names.
hist::Values TFundSvNF::extraValues() const
{
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    // A and B are filled for a valid row size alone, and crosswise: "3x4" puts b = 3 into A and a
    // = 4 into B. Other placements leave both null.
    const bool rows = ComboRazm->currentText() == stand::Rows && size.valid();
    return {{QStringLiteral("Da"), catalogue->hasRow() ? QVariant(catalogue->value(3)) : QVariant()},
            {QStringLiteral("Construct1"), frmSechG->cmbSech->currentText()},
            {QStringLiteral("Razmer1"), frmSechG->cmbDiam->currentText()},
            {QStringLiteral("Da_v"), EditKb->text()},
            {QStringLiteral("DL_v"), EditLo->text()},
            {QStringLiteral("A"), rows ? QVariant(size.b) : QVariant()},
            {QStringLiteral("B"), rows ? QVariant(size.a) : QVariant()},
            {QStringLiteral("Razm"), ComboRazm->currentText()},
            {QStringLiteral("S"), EditRasV->text()},
            {QStringLiteral("Nv"), SpinNV->value()},
            {QStringLiteral("BtnNum"), rdgFormulaDekv->itemIndex()},
            {QStringLiteral("BtnNum1"), frmSechG->GetListMode()},
            {QStringLiteral("AutoScoreNv"), chkUseGorProv->isChecked()}};
}

void TFundSvNF::ButtonFrame1btnSaveClick()
{
    if (!ResultOnCurrentData()) return;
    // A result standing passed the checks as it was calculated: checked again, the soil models
    // would be rebuilt over what the calculation showed.
    if (resultField()->text().isEmpty() && !CheckInputs(true)) return;
    // The resistance may be empty here: inputs without a result are stored once they pass the
    // checks.
    layerstore::saveAsked(fundsvn::Tip, QStringLiteral("Железобетонные фундаменты в многослойной земле 1."), storedInputs(),
                          EditVS1->text(), extraValues());
}

void TFundSvNF::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка заземляющего устройства.");
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"), QStringLiteral("Da"),
                     QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("L"), QStringLiteral("DL_v"),
                     QStringLiteral("T"), QStringLiteral("Razm"), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("S"), QStringLiteral("Nv"), QStringLiteral("Da_v"), QStringLiteral("BtnNum"),
                     QStringLiteral("BtnNum1"), QStringLiteral("R")};
    // The titles put this form's meaning over the stored names, so Da_v is shown as Кб, A as b and
    // B as a.
    setup.titles = {{QStringLiteral("Construct"), QStringLiteral("Марка")}, {QStringLiteral("Razmer"), QStringLiteral("L, м")},
                    {QStringLiteral("Da"), QStringLiteral("с, м")},        {QStringLiteral("L"), QStringLiteral("Lв, м")},
                    {QStringLiteral("DL_v"), QStringLiteral("Lo, м")},     {QStringLiteral("A"), QStringLiteral("b, шт.")},
                    {QStringLiteral("B"), QStringLiteral("a, шт.")},       {QStringLiteral("Da_v"), QStringLiteral("Кб")},
                    {QStringLiteral("BtnNum"), QStringLiteral("N(Dв)")}};
    setup.modelSwitch = true;
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" Марка - марка железобетонной стойки."),
                    QStringLiteral(" L, м - полная высота стойки, м."),
                    QStringLiteral(" с, м - поперечный размер стойки, м."),
                    QStringLiteral(" Конструкция ГП - конструкция горизонтального проводника."),
                    QStringLiteral(" Размер ГП - размер горизонтального проводника."),
                    QStringLiteral(" Lв, м - глубина заложения железобетонной стойки, м."),
                    QStringLiteral(" Lо, м - возвышение железобетонной стойки над землей, м."),
                    QStringLiteral(" Т, м - глубина заложения горизонтального проводника, м."),
                    QStringLiteral(" Размещение - порядок размещения железобетонных стоек."),
                    QStringLiteral(" b, шт. - количество стоек в ряду, шт. (для рядов)."),
                    QStringLiteral(" a, шт. - количество рядов стоек, шт. (для рядов)."),
                    QStringLiteral(" S, м - расстояние между железобетонными стойками, м."),
                    QStringLiteral(" Nв, шт. - количество железобетонных стоек, шт."),
                    QStringLiteral(" N(Dв) - состояние кнопок выбора формулы расчета Dв."),
                    QStringLiteral(" N(гп) - состояние кнопок выбора конструкции горизонтального проводника."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    layerstore::setPairLayers(setup, QStringLiteral("железобетонной стойки"), QStringLiteral("железобетонной стойки"));
    const std::optional<layerstore::Inputs> in = layerstore::load(fundsvn::Tip, setup);
    // Without a loaded record the form stays as it was.
    if (!in) return;
    hist::Values extra;
    // The form's own fields come from the table's current row after load() has returned, so
    // nothing may move the table in between. With no open table or no rows extra stays empty, and
    // restoreInputs works with empty texts.
    DbTable* t = DataModule1 ? DataModule1->tblDGlubNap0 : nullptr;
    if (t && t->isActive() && !t->isEmpty())
        for (const char* f : {"Construct1", "Razmer1", "Da_v", "DL_v", "A", "B", "Razm", "S", "Nv", "BtnNum", "BtnNum1",
                              "AutoScoreNv"}) {
            const QString field = QString::fromLatin1(f);
            extra.append({field, field == u"AutoScoreNv" ? QVariant(t->asInteger(field) != 0 ? QStringLiteral("1")
                                                                                              : QStringLiteral("0"))
                                                         : QVariant(t->asString(field))});
        }
    restoreInputs(*in, extra);
}

void TFundSvNF::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    FundSvnBuffer.copy(storedInputs());
    FundSvnBufferExtra.clear();
    for (const hist::Value& v : extraValues()) {
        QVariant value = v.value;
        // A bool turned to text gives "true" or "false", and restoreInputs compares with "0": an
        // unticked conductor would come back ticked.
        if (v.field == u"AutoScoreNv") value = v.value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        FundSvnBufferExtra.append({v.field, value.toString()});
    }
    // The row size as typed ("3x4"), whatever the fields A and B hold.
    FundSvnBufferExtra.append({QStringLiteral("RowSize"), cmbRazmerRyad->currentText()});
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TFundSvNF::ButtonFrame1btnPasteClick()
{
    if (FundSvnBuffer.filled()) restoreInputs(FundSvnBuffer.paste(), FundSvnBufferExtra);
}

// Serves both Load and Paste. The order inside matters, as one field limits or fills another: the
// stand before its depth, the placement before the count, both before the row size, the
// conductor's construction before its size. programWrite and the released automatic button keep
// the form from calculating on half-restored inputs.
void TFundSvNF::restoreInputs(const layerstore::Inputs& in, const hist::Values& extra)
{
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    beginStoredLoad();
    programWrite([&] {
        // A record with one set of layers gives it to the stands and the conductor alike.
        Layers->setRows(in.rows, in.rows2.isEmpty() ? in.rows : in.rows2);
        // An empty text gives 0 and a stored 2 is held to 1. The formula is set before the stand
        // is sought, because Dв is computed with it.
        rdgFormulaDekv->setItemIndex(std::clamp(fundSvnText(extra, QStringLiteral("BtnNum")).toInt(), 0, 1));
        // The stand by its mark; gone, the current stand fully in the ground.
        DbTable* stands = catalogue->table();
        // Moving to another stand can run StandChange, which writes the full height into Lв and 0
        // into Lо; the stored depth and elevation are therefore written after this.
        const bool found = stands && stands->isActive() && stands->locate(QStringLiteral("Marka"), in.construct);
        if (catalogue->browsing())
            EditDst->setText(num::general(fundsvn::StandDiameter(catalogue->value(3), rdgFormulaDekv->itemIndex())));
        if (found) {
            EditLv->setText(in.L);
            EditLo->setText(fundSvnText(extra, QStringLiteral("DL_v")));
        } else {
            EditLv->setText(num::general(standHeight()));
            EditLo->setText(QStringLiteral("0"));
        }
        chkUseGorProv->setChecked(fundSvnText(extra, QStringLiteral("AutoScoreNv")) != u"0");
        EditGlub->setText(in.T);
        EditKb->setText(fundSvnText(extra, QStringLiteral("Da_v")));
        // A placement that is not in the list gives index -1, which leaves the combo box without a
        // choice.
        ComboRazm->setCurrentIndex(ComboRazm->findText(fundSvnText(extra, QStringLiteral("Razm"))));
        // The limits depend on the placement: a count of 200 suits a contour (4 to 300) but not a
        // single row (2 to 100), so they are set before the count is given.
        setCountLimits();
        giveStored(QStringLiteral("Nv"), QStringLiteral("Nв - количество стоек, шт.:"), fundSvnText(extra, QStringLiteral("Nv")),
                   [this](const QString& t) { SpinNV->setText(t); }, [this] { return QVariant(SpinNV->value()); });
        EditRasV->setText(fundSvnText(extra, QStringLiteral("S")));
        FillRowSizes();
        QString size = fundSvnText(extra, QStringLiteral("RowSize"));
        // The buffer carries RowSize, a loaded record does not; its size is put together from A
        // and B, 3 and 4 giving "3x4".
        if (size.isEmpty() && ComboRazm->currentText() == stand::Rows)
            size = fundSvnText(extra, QStringLiteral("A")) + u'x' + fundSvnText(extra, QStringLiteral("B"));
        if (ComboRazm->currentText() == stand::Rows) cmbRazmerRyad->setCurrentIndex(cmbRazmerRyad->findText(size));
        // Set before the reductions, as this switch decides whether a two-layer soil is reduced
        // for the stands.
        chkNoCreateModel->setChecked(in.modelNto2);
        ReduceToTwoLayerModelV(true);
        ComputeLg();
        ReduceToTwoLayerModelG(true);
        frmSechG->SetListMode(std::clamp(fundSvnText(extra, QStringLiteral("BtnNum1")).toInt(), 0, 2));
        TfrmSech::selectText(frmSechG->cmbSech, fundSvnText(extra, QStringLiteral("Construct1")));
        // Called by hand so that the size list belongs to the restored construction before Razmer1
        // is given to it.
        frmSechG->cmbSechChange();
        giveStoredSize(frmSechG, QStringLiteral("Razmer1"), QStringLiteral("Размер горизонтального проводника, м:"),
                       fundSvnText(extra, QStringLiteral("Razmer1")));
        ComputeLg();
    });
    ShowRangeLv();
    ShowRangeS();
    ShowRangeNv();
    // The calculation runs if the fields took the stored values, and before the automatic mode is
    // put back.
    if (storedTaken()) Calculate(true);
    ButtonFrame1->btnAutoScore->setChecked(automatic);
    ShowLinkMarks();
    updateAllButtons();
}
