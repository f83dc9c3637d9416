// "Экспорт отчета в Microsoft Word...": the window's texts after a model calculation gathered
// for the report, the hourglass and the progress bar around it.
#include "CreateKontU.h"

#include "Formula.h"
#include "KontCells.h"
#include "KontReport.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "ReportWriter.h"
#include "SechFrame.h"
#include "WordReport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

namespace kont {

// Puts the report command into the project menu and on the tool bar, and on a click turns the
// window's state into a report document. reportInput takes a snapshot of pictures, grids and
// edits, so the writing functions work from KontReportInput and not from the widgets; it
// dereferences project_, which the click handler checks first. The cursor and the progress bar are
// put back by a local object's destructor, and a failure message is shown only after that.
void TCreateKontF::buildReportCommand()
{
    // After the model view, in the menu and on the tool bar.
    QAction* report = addCommand(projectMenu_, QStringLiteral("mnWordReport"),
                                 QStringLiteral("Экспорт отчета в Microsoft Word..."), QString(), [this] { mnWordReportClick(); });
    // This list is taken before the removal and still contains the report item, hence the size() -
    // 1 in the test below. For view, other, report the item goes before "other"; with nothing but
    // the report after the view, or no view at all, the null position makes insertAction append
    // it.
    const QList<QAction*> items = projectMenu_->actions();
    const qsizetype view = items.indexOf(menuItem(QStringLiteral("mnViewModel")));
    projectMenu_->removeAction(report);
    projectMenu_->insertAction(view >= 0 && view + 1 < items.size() - 1 ? items[view + 1] : nullptr, report);
    QAction* anchor = nullptr;
    const QList<QAction*> tools = toolBar1_->actions();
    // Stops one short so that tools[i + 1] exists; if the view button is the last one, the anchor
    // stays null.
    for (qsizetype i = 0; i + 1 < tools.size(); ++i)
        if (toolBar1_->widgetForAction(tools[i]) == button(QStringLiteral("btnViewModel"))) anchor = tools[i + 1];
    bindButton(toolBar1_, QStringLiteral("btnWordReport"), QStringLiteral("mnWordReport"), QStringLiteral("W"), anchor);
    button(QStringLiteral("btnWordReport"))->setToolTip(QStringLiteral("Экспорт отчета в Microsoft Word"));
}

KontReportInput TCreateKontF::reportInput() const
{
    KontReportInput in;
    in.scheme = DrawKontDevice(*project_, plan_);
    // Starts from a copy of the finished scheme instead of drawing the device again; painting on
    // the copy detaches it, so in.scheme stays without spacings.
    in.spacings = in.scheme;
    DrawKontSpacings(in.spacings, *project_, plan_, deviceType());
    in.scale = project_->scale;
    for (int r = 0; r < StrGridVertElek->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 14; ++c) row << kontCell(StrGridVertElek, r, c);
        // Rows with no length are left out, so positions in in.rods can differ from the grid's
        // rows; the row kept in a KontLength refers to in.rods.
        if (!row[2].isEmpty()) in.rods.push_back(row);
    }
    in.soil = soilTable();
    in.options.adjustLastLayer = chkAutoIncH->isChecked();
    in.options.noCreateModel = chkNoCreateModel->isChecked();
    // The braces fill sech, size and equivalent by position, in the order they are declared.
    for (auto [to, from] : {std::pair{&in.v, frmSechV}, std::pair{&in.g, frmSechG}})
        *to = {from->cmbSech->currentText(), from->cmbDiam->currentText(), from->EditDiam->text()};
    in.toV = EditTo_v->text();
    in.toG = EditTo_g->text();
    in.lg = EditLg_->text();
    in.nv = EditNv_->text();
    in.lvSr = EditLv_sr_->text();
    in.lgm = EditLgm_->text();
    in.a = EditA_->text();
    in.rv1 = EditRv1_->text();
    in.kiv = EditKIV_->text();
    in.rv = EditRv_->text();
    in.rg1 = EditRg1_->text();
    in.kig = EditKIG_->text();
    in.rg = EditRg_->text();
    in.r = EditR_->text();
    in.values = values_;
    // Filled by position too: the order must follow the fields of ConductorTexts, and two texts
    // swapped would still compile.
    in.cond = {EditRoMin0_g->text(), EditRoMin_g->text(), EditHe1_g->text(),     EditPe1_g->text(),   EditHe2_g->text(),
               EditPe2_g->text(),    EditPe1_Pe2_g->text(), EditH_T_L_g->text(), EditPe_Pe2_g->text(), EditPe_g->text()};
    in.row = deviceType() == DeviceType::Row;
    return in;
}

void TCreateKontF::mnWordReportClick()
{
    // Only a complete result is reported: a calculation that stopped half-way leaves R empty.
    if (!project_ || EditR_->text().isEmpty()) return;
    // Declared outside the block so that the message box opens after the wait cursor has gone.
    QString failure;
    {
        // Its destructor runs on normal exit and when an exception is caught alike, matching the
        // one setOverrideCursor with one restore.
        struct Restore {
            QProgressBar* bar;
            ~Restore()
            {
                bar->setValue(0);
                QApplication::restoreOverrideCursor();
            }
        };
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Restore restore{ProgressBar1};
        ProgressBar1->setRange(0, 19);
        ProgressBar1->setValue(0);
        // Held at the maximum because the number of steps grows with the soil layers.
        const auto step = [this] { ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum())); };
        try {
            const KontReportInput in = reportInput();
            // A named object and not a temporary, so it lives until the end of the try block and
            // spans the whole writing.
            const formula::PrintResolution sharpFormulas;
            ReportWriter word = WordConnectDocument();
            ReportWindow::instance().setSuggestedName(project_->name);  // the file the document is saved to
            WriteKontReport(in, word, step);
        } catch (const KontReportError& e) {
            failure = e.message;
        }
    }
    // What was typed before the failure stays in the document.
    if (!failure.isEmpty()) msg::error(failure);
}

}  // namespace kont
