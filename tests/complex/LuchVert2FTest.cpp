#include "CoefRayTables.h"
#include "ComplexFixture.h"
#include "CountEdit.h"
#include "Database.h"
#include "EUFrame.h"
#include "LuchVert2U.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "btnFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>

namespace {

class LuchVert2 : public ComplexFixture<TLuchVert2F> {
protected:
    void SetUp() override
    {
        ComplexFixture<TLuchVert2F>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "глина", "50");
        // Strip 40x4: D = 0,02.
        TfrmSech::selectText(form->frmSech1->cmbSech, "сталь полосовая");
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, "0,04x0,004");
        form->frmSech1->cmbDiamChange();
        for (auto [e, t] : {std::pair{form->EditH, "2"}, {form->EditGlub, "0,7"}, {form->EditDlina, "10"},
                            {form->EditLv, "5"}, {form->EditA, "5"}})
            e->setText(t);
        form->SpinN->setValue(2);
        form->chkCenterVert->setChecked(true);
        form->UpdateRatios();
        form->UpdateRanges();
    }
    QStringList ranges() const
    {
        return {form->lblRangeH->text(), form->lblRangeT->text(), form->lblRangeL->text(),
                form->lblRangeN->text(), form->lblRangeLv->text(), form->lblRangeA->text()};
    }
};

}  // namespace

TEST_F(LuchVert2, RatiosCountAndResistance)
{
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_EQ(form->EditD_L->text(), "0,002");
    EXPECT_EQ(form->EditLv_N_L->text(), "0,25");
    EXPECT_EQ(form->EditA_Lv->text(), "1");
    EXPECT_EQ(form->EditH_T_Lv->text(), "0,26");
    EXPECT_EQ(form->EditNv->text(), "5");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // A of the node (0,002; 2) as stored; Sв between Lв/(N*L) 0,2 and 0,3; ρэ/ρ2 over both keys.
    EXPECT_EQ(form->EditKoefA->text(), "0,7668");
    EXPECT_EQ(form->EditSb->text(), "0,567");
    EXPECT_EQ(form->EditPe_P2->text(), "1,196");
    EXPECT_EQ(form->EditVS1->text(), "2,6");
    EXPECT_EQ(form->EditRaschet->text(), "R = 1,196 * 0,7668 * 0,567 * 50/10 = 2,6 Ом");
    // The centre electrode changes Nв only.
    form->chkCenterVert->setChecked(false);
    EXPECT_EQ(form->EditNv->text(), "4");
    EXPECT_EQ(form->EditVS1->text(), "2,6");
}

TEST_F(LuchVert2, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    QDir().mkpath(folder);
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/LuchVert2F.png"));
    form->PageControl1->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/LuchVert2F-table.png"));
    for (int n : {2, 3, 5}) {
        form->SpinN->setValue(n);
        const draw::StarViews v = form->DrawSchemeViews(200);
        const QString tag = QString::number(n);
        EXPECT_TRUE(v.main.image.save(folder + "/LuchVert2F-main" + tag + ".png"));
        EXPECT_TRUE(v.left.image.save(folder + "/LuchVert2F-left" + tag + ".png"));
        EXPECT_TRUE(v.top.image.save(folder + "/LuchVert2F-top" + tag + ".png"));
    }
}
