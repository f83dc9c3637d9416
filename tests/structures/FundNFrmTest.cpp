// The box foundation in multi-layer soil on the shipped database (KHrasGor 0,2, HrasMaxGor 10).
#include "CoefLookup.h"
#include "Database.h"
#include "EUFrame.h"
#include "FundNCalc.h"
#include "FundNUnt.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "StructureFixture.h"
#include "ReportWindow.h"
#include "btnFrame.h"

#include "Canvas.h"
#include <QTextDocument>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

class FundN : public StructureFixture<TFundNFrm> {
protected:
    void setLayers(std::initializer_list<std::pair<const char*, const char*>> roH)
    {
        TLayerGrid* g = form->LayerGrid1;
        while (g->hasLayers()) {
            g->setCurrentRow(1);
            g->btnDeleteClick();
        }
        for (const auto& [ro, h] : roH) {
            const layers::LayerRow row{QStringLiteral("суглинок"), QString::fromUtf8(ro), QStringLiteral("1"),
                                       QString::fromUtf8(ro), QString::fromUtf8(h), QString(), QString()};
            g->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            g->btnAddClick();
        }
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
};

}  // namespace

TEST_F(FundN, DefaultsWithOneThickLayerTakeKrFromTheShippedTable)
{
    setLayers({{"100", "10"}});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Hрасч = 0,2·20 + 3 = 7 within layer 1: a homogeneous model.
    EXPECT_EQ(form->EditHe1->text(), "7");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "1");
    EXPECT_EQ(form->EditH_T_L->text(), "0,2");
    const double kr = *coef::InterpolateKoefK(0.5, 0.5).value;
    EXPECT_EQ(form->EditK->text(), num::general(kr));
    EXPECT_NE(form->EditK->text(), "0,58");
    const double pe = num::parseOr(form->EditPe->text(), 0);
    EXPECT_EQ(form->EditVS1->text(), num::general(fundn::ComputeR(20, 5, 3, pe, kr)));
    EXPECT_EQ(form->EditRaschet->text(),
              QString("R = 5*%1 / (%2*20*3) = %3 Ом").arg(form->EditPe->text(), form->EditK->text(), form->EditVS1->text()));
    EXPECT_EQ(form->lblRangeL->text(), "(10 .. 100)");
    EXPECT_EQ(form->lblRangeB->text(), "(5 .. 20)");
    EXPECT_EQ(form->lblRangeC->text(), "(3 .. 10)");
    EXPECT_EQ(form->lblRangeT->text(), "(0 .. 5)");
}

TEST_F(FundN, ChecksRefuseInTheirOrder)
{
    setLayers({{"100", "30"}});
    struct Case {
        const char *a, *b, *c, *t, *start;
    };
    for (const Case& k : {Case{"20", "10", "12", "11", "Глубина заложения фундамента превышает"},
                          Case{"20", "25", "5", "3", "Ошибка. Отношение ширины фундамента к его длине"},
                          Case{"20", "10", "11", "3", "Ошибка. Отношение высоты фундамента к его ширине"},
                          Case{"20", "10", "5", "6", "Ошибка. Глубина заложения фундамента не должна быть больше"}}) {
        SCOPED_TRACE(k.start);
        form->EditDlina->setText(k.a);
        form->EditShir->setText(k.b);
        form->EditVus->setText(k.c);
        form->EditGlub->setText(k.t);
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.boxes().size(), 1u);
        EXPECT_TRUE(rec.texts()[0].startsWith(k.start)) << rec.texts()[0].toStdString();
        EXPECT_EQ(form->EditVS1->text(), "");
    }
    // T = 0 names the depth with the kit's message.
    form->EditGlub->setText("0");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.texts().value(0).contains("глубины заложения фундамента"));
}

TEST_F(FundN, LinkedWidthMovesTheLengthAndALoadMovesNothing)
{
    setLayers({{"100", "30"}});
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditShir, "25");
    EXPECT_EQ(form->EditDlina->text(), "25");
    EXPECT_EQ(form->EditVus->text(), "5");
    type(form->EditVus, "1");
    EXPECT_EQ(form->EditShir->text(), "10");
    EXPECT_EQ(form->EditGlub->text(), "1");
    // A new length moves the width into B/A >= 0,1.
    type(form->EditDlina, "120");
    EXPECT_EQ(form->EditShir->text(), "12");
    EXPECT_EQ(form->EditVus->text(), "1,2");
    type(form->EditDlina, "25");
    EXPECT_EQ(form->EditShir->text(), "12");
    form->EditShir->setText("10");  // the program's write moves nothing
    EXPECT_EQ(form->EditDlina->text(), "25");

    // The store keeps the sizes in the fields of other electrodes and gives them back.
    form->EditVus->setText("5");
    form->EditGlub->setText("3");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    rec.queueInput(QString("Корпус 1"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Tip = 803").toDouble(), 25);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT T FROM DGlubNap0 WHERE Tip = 803").toDouble(), 10);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Da FROM DGlubNap0 WHERE Tip = 803").toDouble(), 5);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Tip = 803").toDouble(), 3);
    form->EditShir->setText("30");
    onNextModal([] {
        auto* dlg = qobject_cast<THistGlubF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditDlina->text(), "25");
    EXPECT_EQ(form->EditShir->text(), "10");
    EXPECT_EQ(form->EditGlub->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), r);
    // Copy and paste bring the same back.
    form->ButtonFrame1btnCopyClick();
    form->EditVus->setText("4");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditVus->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(FundN, SweepOfTheLengthAgreesWithTheFormAndKeepsTheDepthBound)
{
    setLayers({{"100", "30"}});
    form->btnScore->click();
    const double r0 = num::parseOr(form->EditVS1->text(), 0);
    ASSERT_GT(r0, 0);
    form->frmEU1->EditRtreb->setText(num::general(num::round(r0 * 0.8, 2)));
    form->SweepFrom(form->EditDlina, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString a = form->EditDlina->text(), r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(num::parseOr(r, 999), r0 * 0.8 + 0.00001);
    form->btnScore->click();
    EXPECT_EQ(form->EditDlina->text(), a);
    EXPECT_EQ(form->EditVS1->text(), r);

    // A base below HrasMaxGor (10) is a violated step, never a result.
    form->EditDlina->setText("60");
    form->EditShir->setText("30");
    form->EditVus->setText("12");
    FitHost host = form->fitHost(true);
    for (auto [t, valid] : {std::pair{9.9, true}, {10.1, false}}) {
        host.start();
        host.setValue("Глубина заложения, м", t);
        EXPECT_EQ(host.compute().valid, valid) << t;
    }
}

TEST_F(FundN, ReportsTellTheBlockAndTheSchemeDrawsIt)
{
    setLayers({{"100", "2"}, {"50", "30"}});
    form->frmEU1->EditRtreb->setText("1");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    // Hрасч 7: the block reaches both layers; the base lies in layer 2.
    EXPECT_EQ(form->LayerGrid1->cell(1, 5), "20");
    EXPECT_EQ(form->LayerGrid1->cell(2, 5), "20");
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        EXPECT_TRUE(text.startsWith("Фундамент у поверхности многослойного грунта.")) << text.toStdString();
        EXPECT_TRUE(text.contains("- глубина заложения фундамента: T = 3 м."));
        EXPECT_TRUE(text.contains(": Kр = " + form->EditK->text() + "."));
        EXPECT_EQ(text.contains(form->EditRaschet->text()), !pictures);
        EXPECT_TRUE(text.contains("фундамент нельзя использовать"));
    }
    const draw::Bitmap scheme = form->DrawScheme(form->ButtonFrame1->scale());
    EXPECT_GT(scheme.width(), 100);
    EXPECT_GT(scheme.height(), 100);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(FundN, ScreenshotWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    setLayers({{"100", "2"}, {"50", "30"}});
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/FundNFrm.png"));
    const draw::Bitmap scheme = form->DrawScheme(form->ButtonFrame1->scale());
    EXPECT_TRUE(scheme.image.save(folder + "/FundNFrm-scheme.png"));
}
