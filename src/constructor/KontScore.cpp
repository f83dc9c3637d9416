// "Расчет модели" of the standard-device constructor: the checks of the window's inputs, then
// the arithmetic of KontCalc, whose texts go back into the window.
#include "CreateKontU.h"

#include "FieldChecks.h"
#include "KontCells.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace kont {

// The closing step of a successful calculation: it applies the current selection again, then sets
// the menu, tool, move and layer buttons. The failure path in mnKontScoreProjClick updates just
// the menu and the tool buttons.
void TCreateKontF::refreshAfterCommand()
{
    SelectShape(selected_);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
    UpdateLayerButtons();
}

// Clears the results, checks the inputs, refreshes the model, hands the window's texts to
// computeKont and writes its answer back. A failed check leaves before computeKont runs, while a
// failed calculation still shows what it reached.
void TCreateKontF::mnKontScoreProjClick()
{
    if (!project_) return;
    // Step 1: the model page starts empty.
    for (QLineEdit* e : {EditLg_, EditNv_, EditLv_sr_, EditLgm_, EditA_, EditRv1_, EditKIV_, EditRv_, EditRg1_, EditKIG_,
                         EditRg_, EditR_})
        e->clear();
    // The fields are cleared before this test, so a scheme that fails it doesn't stand beside the
    // resistance of an earlier run.
    if (!TestScheme()) return;

    struct Check {
        QWidget* control;
        bool positive;
        const char* name;
    };
    // The table order is the order of reporting: the loop returns at the first field that fails,
    // so one run names one field.
    const Check checks[] = {
        {frmSechV->cmbSech, false, "конструкции вертикального электрода"},
        {frmSechV->cmbDiam, false, "размеров вертикального электрода"},
        {frmSechV->EditDiam0, true, "диаметра вертикального электрода"},
        {frmSechG->cmbSech, false, "конструкции горизонтального проводника"},
        {frmSechG->cmbDiam, false, "размеров горизонтального проводника"},
        {frmSechG->EditDiam0, true, "диаметра горизонтального проводника"},
        {EditTo_v, true, "глубины заложения вертикального электрода"},
        {EditTo_g, true, "глубины заложения горизонтального проводника"},
    };
    for (const Check& c : checks) {
        // The check runs here with false as its last argument and again with true after ShowField,
        // because the message has to wait until the field is in view.
        const bool valid = c.positive ? CheckPositiveFloat(c.control, QString::fromUtf8(c.name), false)
                                      : !FieldText(c.control).isEmpty();
        if (valid) continue;
        // The field in view before its message, so the message stands beside what it names.
        ShowField(c.control);
        if (c.positive)
            CheckPositiveFloat(c.control, QString::fromUtf8(c.name), true);
        else
            CheckFilled(c.control, QString::fromUtf8(c.name), true);
        return;
    }

    // Lg, Nv, LvSr and A are read further down from fields that were cleared at the start, so the
    // refresh has to come before those reads.
    RefreshModel();
    FillElectrodeGrid();
    KontCalcInput in;
    in.soil = soilTable();
    in.options.adjustLastLayer = chkAutoIncH->isChecked();
    in.options.noCreateModel = chkNoCreateModel->isChecked();
    // The grid keeps one row even without electrodes, so a row counts as an electrode only if its
    // column 2, the length, holds text.
    for (int r = 0; r < StrGridVertElek->rowCount(); ++r) {
        QStringList e;
        for (int c = 0; c < 3; ++c) e << kontCell(StrGridVertElek, r, c);
        if (!e[2].isEmpty()) in.electrodes.push_back(e);
    }
    in.toV = num::parseOr(EditTo_v->text(), 0);
    in.toG = num::parseOr(EditTo_g->text(), 0);
    in.dV = num::parseOr(frmSechV->designDiameterText(), 0);
    in.dG = num::parseOr(frmSechG->designDiameterText(), 0);
    in.Lg = EditLg_->text();
    in.Nv = EditNv_->text();
    in.LvSr = EditLv_sr_->text();
    in.A = EditA_->text();
    in.contour = deviceType() == DeviceType::Contour;
    // A project without stored options calculates with allowALv off.
    const auto options = kont_.options(project_->kod);
    in.allowALv = options && options->allowALv;

    const KontCalcResult r = computeKont(in);

    // What the steps before any failure wrote stays on show.
    if (r.soil != in.soil) setSoilTable(r.soil);
    // An empty result leaves one row in the grid, and the loop below doesn't touch that row.
    StrGridVertElek->setRowCount(std::max<int>(1, int(r.grid.size())));
    for (int row = 0; row < int(r.grid.size()); ++row)
        for (int c = 0; c < 14; ++c) kontSetCell(StrGridVertElek, row, c, r.grid[size_t(row)].value(c));
    EditRoMin0_v->setText(r.roMin0V);
    EditRoMin_v->setText(r.roMinV);
    // The ten texts are paired by index with conductorEdits(), so both lists must change together.
    const QStringList g{r.g.roMin0, r.g.roMin, r.g.he1, r.g.pe1, r.g.he2, r.g.pe2, r.g.pe1Pe2, r.g.hTL, r.g.pePe2, r.g.pe};
    const QList<QLineEdit*> gEdits = conductorEdits();
    // The conductor fields are overwritten only if the calculation got as far as the conductor,
    // which a message or a filled he1 shows. Otherwise they keep their texts.
    if (!r.conductorMessage.isEmpty() || !r.g.he1.isEmpty())
        for (int i = 0; i < gEdits.size(); ++i) gEdits[i]->setText(g[i]);
    const std::pair<QLineEdit*, QString> results[] = {{EditRv1_, r.rv1}, {EditKIV_, r.kiv}, {EditRv_, r.rv},
                                                      {EditRg1_, r.rg1}, {EditKIG_, r.kig}, {EditRg_, r.rg},
                                                      {EditR_, r.r}};
    for (const auto& [edit, text] : results) edit->setText(text);
    values_ = r.values;

    // A conductor message alone doesn't end the run; r.ok() decides that. Both messages can
    // therefore appear, one after the other.
    if (!r.conductorMessage.isEmpty()) msg::error(r.conductorMessage);
    if (!r.ok()) {
        msg::error(r.message);
        switch (r.focus) {
        case CalcFocus::RodCell:
            ShowField(StrGridVertElek);
            StrGridVertElek->setCurrentCell(r.focusRow, r.focusColumn);
            break;
        case CalcFocus::Nv: ShowField(EditNv_); break;
        case CalcFocus::A: ShowField(EditA_); break;
        case CalcFocus::Pe1Pe2G: ShowField(EditPe1_Pe2_g); break;
        case CalcFocus::HTLG: ShowField(EditH_T_L_g); break;
        case CalcFocus::None: break;
        }
        UpdateMenuItems();
        UpdateToolButtons();
        return;
    }
    // The results stand on the model page: the window turns to it.
    PageControl1->setCurrentWidget(TabSheet1);
    refreshAfterCommand();
}

}  // namespace kont
