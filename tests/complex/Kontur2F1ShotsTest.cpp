/*
 * Saves pictures of the calculated form and its drawings for a person to judge by eye, and skips
 * itself when no folder is named. The form is filled and calculated first, since the grabs and the
 * scheme views show its current state. The formula drawers are called without a form. The checks
 * cover only whether each picture could be written.
 */
#include "ComplexFixture.h"
#include "Kontur2U1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

namespace {

class Kontur2F1Shots : public ComplexFixture<TKontur2F1> {};

}  // namespace

// With TOLMAR_SHOTS naming a folder: the form, its table page, the three scheme views and
// the six formulas of the methods reference as pictures to look at.
TEST_F(Kontur2F1Shots, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    QDir().mkpath(folder);
    setSoil(form->pFrame, "суглинок", "100");
    setSoil(form->pFrame1, "суглинок", "50");
    form->cmbM->setCurrentText("12");
    // setCurrentText does not emit activated, so the signal is sent by hand. The count goes before
    // the ratio because it decides which ratios are offered.
    emit form->cmbM->activated(form->cmbM->currentIndex());
    form->cmbA_B->setCurrentText("2");
    emit form->cmbA_B->activated(form->cmbA_B->currentIndex());
    // With m = 12 and A/B = 2 this gives A = 10 and B = 5 m, within the method's limits.
    type(form->EditS, "2,5");
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Kontur2F1.png"));
    form->PageControl1->setCurrentIndex(3);
    form->PageControl3->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Kontur2F1-tables.png"));
    const std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(views[i].image.save(folder + QStringLiteral("/Kontur2F1-view%1.png").arg(i)));
    int k = 0;
    for (auto* drawer : {&TKontur2F1::DrawFormulaPe_v, &TKontur2F1::DrawFormulaRV, &TKontur2F1::DrawFormulaGV,
                         &TKontur2F1::DrawFormulaRG, &TKontur2F1::DrawFormulaGG, &TKontur2F1::DrawFormulaR}) {
        draw::Bitmap bm(10, 10);
        drawer(bm);
        EXPECT_TRUE(bm.image.save(folder + QStringLiteral("/Kontur2F1-formula%1.png").arg(k++)));
    }
}
