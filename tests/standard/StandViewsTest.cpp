// The scheme views, the reports and the formula pictures of the standard device.
#include "Canvas.h"
#include "ReportWindow.h"
#include "SelKontU.h"
#include "StandFixture.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

using StandViews = StandFixture;

namespace {

std::vector<draw::Bitmap> views(TStandFrm* form, bool& cancelled) { return form->drawSchemeViews(200, cancelled); }

}  // namespace

TEST_F(StandViews, RowBreaksItsConductorOnlyWithTwoOrMoreThanThree)
{
    // At 1 : 200 a conductor of 30 m is 570 px, above the 400 px drawn whole.
    bool cancelled = false;
    form->EditDlinaV->setText("5");
    form->EditRasSt->setText("30");
    SetFieldText(form->SpinNV, "2");
    const std::vector<draw::Bitmap> two = views(form, cancelled);
    ASSERT_EQ(two.size(), 3u);
    form->EditRasSt->setText("15");
    SetFieldText(form->SpinNV, "3");
    const std::vector<draw::Bitmap> three = views(form, cancelled);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].width() - two[2].width(), 570 - 400);  // the plans: broken at 400, whole at 570
    // The plan of a row is 85 px high under three electrodes, else 110.
    EXPECT_EQ(two[2].height(), 85);
    EXPECT_EQ(three[2].height(), 110);
}

TEST_F(StandViews, RowsPlanTakesTheGridSize)
{
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    form->cmbRazmerRyad->setCurrentText("4x3");
    bool cancelled = false;
    const std::vector<draw::Bitmap> v = views(form, cancelled);
    ASSERT_EQ(v.size(), 3u);
    // 4 electrodes a row (9 m, 171 px), 3 rows (6 m, 114 px) and the dimensions at + 90 below.
    EXPECT_EQ(v[2].height(), 114 + 140 - 30);
    // The main view is one row, the left view the section across the rows: the row is wider.
    EXPECT_GT(v[0].width(), v[1].width());
}

TEST_F(StandViews, CancelledPickerDrawsNothing)
{
    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    whenShown(picker, [picker] { picker->reject(); });
    bool cancelled = false;
    EXPECT_TRUE(views(form, cancelled).empty());
    EXPECT_TRUE(cancelled);
}

TEST_F(StandViews, ChosenContourDrawsThreeViews)
{
    SetFieldText(form->SpinNV, "6");
    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    whenShown(picker, [picker] {
        for (int k = 0; k * 7 < SelKontList.size(); ++k)
            if (SelKontList[k * 7] == "треугольник") SelKontIndex = k;
        picker->accept();
    });
    bool cancelled = false;
    const std::vector<draw::Bitmap> v = views(form, cancelled);
    ASSERT_FALSE(cancelled);
    ASSERT_EQ(v.size(), 3u);
    for (const draw::Bitmap& bm : v) EXPECT_GT(bm.width(), 50);
}

TEST_F(StandViews, LinearReportWritesTheDeviceInOrder)
{
    form->btnScore->click();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    const QStringList expected{
        "Стандартное заземляющее устройство.",
        "- грунт вертикального электрода: глина; удельное сопротивление ρВ = 40 Ом м.",
        "rВ = 40/(2*3,14*3) * [Ln(2*3/0,016)+1/2*Ln((4*2,2+3)/(4*2,2-3))] = 13,33 Ом.",
        "Они располагаются в ряд.",
        "RВ = 13,33 / (5 * 0,742) = 3,59 Ом.",
        "= (5 - 1) * 3 = 12 м.",
        "R = 3,59*117,44 / (3,59+117,44) = 3,48 Ом.",
    };
    qsizetype at = 0;
    for (const QString& part : expected) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString();
        if (found >= 0) at = found;
    }
    // A strip conductor: the equivalent diameter right after the equals sign.
    EXPECT_TRUE(text.contains(" = 0,5*B =0,02 м.")) << text.toStdString();
}

TEST_F(StandViews, MethodPicturesAreDrawn)
{
    for (auto draw : {&TStandFrm::DrawFormulaRV1, &TStandFrm::DrawFormulaRV, &TStandFrm::DrawFormulaRG1,
                      &TStandFrm::DrawFormulaRG, &TStandFrm::DrawFormulaR}) {
        draw::Bitmap bm(1000, 40);
        draw(bm);
        EXPECT_GT(bm.width(), 60);
        EXPECT_LT(bm.width(), 1000);
    }
}
