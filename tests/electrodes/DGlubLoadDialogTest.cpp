// The load dialog of the multi-layer forms reads whole as it opens over saved calculations: its
// notes without sideways scrolling, the saved names not cut short.
#include "DGlubUnt.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "SechFrame.h"
#include "VertFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using DGlubLoadDialog = VertFixture<TDGlubFrm>;

TEST_F(DGlubLoadDialog, NotesAndSavedNamesReadWhole)
{
    form->LayerGrid1->setRows({{"Глина", "50", "1,5", "75", "2", "", ""}, {"Песок", "200", "1", "200", "20", "", ""}});
    TfrmSech::selectText(form->frmSech1->cmbSech, "сталь круглая");
    form->frmSech1->cmbSechChange();
    form->EditGlub->setText("0,7");
    form->EditDlina->setText("11");
    form->EditDlinaChange();
    form->btnScore->click();
    const QString name = QStringLiteral("Глубинный заземлитель в многослойном грунте.");
    rec.queueInput(name);
    form->ButtonFrame1btnSaveClick();
    bool seen = false;
    whenShown(dlg::ensure(HistGlubF), [&] {
        THistGlubF* d = HistGlubF;
        QApplication::processEvents();
        seen = true;
        for (QListWidget* notes : {d->lstPrim0, d->lstPrim1}) {
            EXPECT_GT(notes->count(), 0);
            EXPECT_EQ(notes->horizontalScrollBar()->maximum(), 0) << notes->objectName().toStdString();
        }
        DbGrid* grid = d->DBGrid1;
        const int logical = grid->tableModel()->columnOfField(grid->table()->fieldIndex(QStringLiteral("Name")));
        EXPECT_GE(grid->columnWidth(logical), grid->fontMetrics().horizontalAdvance(name)) << "the saved name is cut";
        d->btnCancel->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(seen);
}
