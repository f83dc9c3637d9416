#include "CoefRayTables.h"
#include "ComplexFixture.h"
#include "CountEdit.h"
#include "Database.h"
#include "EUFrame.h"
#include "NaklUnit.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "btnFrame.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <numbers>

namespace {

class Nakl : public ComplexFixture<TNaklForm> {
protected:
    void SetUp() override
    {
        ComplexFixture<TNaklForm>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        TfrmSech::selectText(form->frmSech1->cmbSech, "сталь круглая");
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, "0,02");
        form->frmSech1->cmbDiamChange();
        form->EditDlina->setText("10");
        form->SpinN->setValue(2);
    }
};

}  // namespace

TEST_F(Nakl, ResistanceAndCalculationLine)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditAn->text(), "1,926");
    // (Ln(2*10/0,02) + 1,926) * 100/(2π*2*10)
    EXPECT_EQ(form->EditVS1->text(), "7,03");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,14*2*10) * [Ln(2*10/0,02)+1,926] = 7,03 Ом");
}

TEST_F(Nakl, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    QDir().mkpath(folder);
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/NaklForm.png"));
    form->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/NaklForm-table.png"));
    for (int n : {2, 3, 4}) {
        form->SpinN->setValue(n);
        const draw::StarViews v = form->DrawSchemeViews(200);
        const QString tag = QString::number(n);
        EXPECT_TRUE(v.main.image.save(folder + "/NaklForm-main" + tag + ".png"));
        EXPECT_TRUE(v.left.image.save(folder + "/NaklForm-left" + tag + ".png"));
        EXPECT_TRUE(v.top.image.save(folder + "/NaklForm-top" + tag + ".png"));
    }
}
