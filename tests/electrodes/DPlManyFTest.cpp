// The multi-plate electrode and its utilisation coefficients.
#include "CoefLookup.h"
#include "CountEdit.h"
#include "DPlManyU.h"
#include "Database.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "HistUnt1.h"
#include "RadioGroup.h"
#include "ShapeFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace {

class DPlMany : public ShapeFixture<TDPlManyF> {
protected:
    // b, a, D, To, s and n as the program sets them.
    void plates(const QStringList& sizes, const QString& n = "2")
    {
        this->sizes(sizes);
        form->SpinN->setText(n);
    }
    // A coefficient table of a few nodes: N 4 and 6, s/b 2 and 4, along the axis only.
    void smallTable()
    {
        ASSERT_TRUE(db::exec("DELETE FROM ki_plast"));
        for (const auto& [n, sa, ki] : {std::tuple{4, 2.0, 0.6221}, {4, 4.0, 0.752}, {6, 2.0, 0.549}, {6, 4.0, 0.693}})
            ASSERT_TRUE(db::exec("INSERT INTO ki_plast (Orient, N, S_A, KI) VALUES ('вдоль оси', ?, ?, ?)", {n, sa, ki}));
    }
};

const QString Along = "вдоль оси";

}  // namespace

TEST_F(DPlMany, CoefficientFromOneTwoOrFourRows)
{
    smallTable();
    struct Case {
        int n;
        double sb;
        double k;
    };
    // One row unrounded; two rows in N or in s/b; four rows bilinear (3 decimals each step).
    for (const Case& c : {Case{4, 2, 0.6221}, Case{5, 2, 0.586}, Case{4, 3, 0.687}, Case{5, 3, 0.654}}) {
        const coef::Result r = coef::InterpolateKIPlast(Along, c.n, c.sb);
        ASSERT_TRUE(r.value.has_value()) << c.n << " " << c.sb << r.problem.toStdString();
        EXPECT_DOUBLE_EQ(*r.value, c.k) << c.n << " " << c.sb;
    }
    // No rows of the other orientation: no cell, and the message names the table.
    const coef::Result across = coef::InterpolateKIPlast("поперек оси", 4, 2);
    EXPECT_FALSE(across.value.has_value());
    EXPECT_TRUE(across.problem.contains("ki_plast.db")) << across.problem.toStdString();
    // A gap in the grid (no row at N 6, s/b 4) leaves the cell around n 5, s/b 3 open.
    ASSERT_TRUE(db::exec("DELETE FROM ki_plast WHERE N = 6 AND S_A = 4"));
    EXPECT_FALSE(coef::InterpolateKIPlast(Along, 5, 3).value.has_value());
}

TEST_F(DPlMany, ResultAndTheBoundsOfThePlates)
{
    soil("100");
    plates({"1", "1", "1,128", "0,7", "2"});
    ASSERT_FALSE(calc().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(form->EditRaschet->text().startsWith("R = 100/(2*3,1416*1) * [Ln(4*1/1)+1/(4*0,7)] / (2*"))
        << form->EditRaschet->text().toStdString();
    EXPECT_FALSE(form->EditKI->text().isEmpty());
    struct Case {
        QStringList sizes;  // b, a, D, To, s
        QString message;
    };
    const QString four = "Ошибка. Длина пластины не должна быть больше четырехкратного значения её ширины.";
    const QString depth = "Ошибка. Ширина пластины не должна превышать двухкратную глубину её заложения.";
    const QString spacing =
        "Ошибка. Расстояние между пластинами в заземлителе должно быть в пределах от 2 до 4 длин отдельной пластины.";
    for (const Case& c : {Case{{"4,0004", "1", "1,128", "0,7", "10"}, four}, Case{{"4", "1", "1,128", "0,7", "10"}, ""},
                          Case{{"2", "1,4", "1,128", "0,7", "5"}, ""}, Case{{"2", "1,4001", "1,128", "0,7", "5"}, depth},
                          Case{{"1", "1", "1,128", "0,7", "1,999"}, spacing}}) {
        plates(c.sizes);
        calc();
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.sizes.join(" ").toStdString();
    }
    plates({"1", "1", "1,128", "0,7", "2"}, "");
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts().value(0), "Введите значение количества пластин в заземлителе.");
}

// Refused, the calculation leaves nothing of the one before: not k either.
TEST_F(DPlMany, ARefusedCalculationLeavesNoResult)
{
    soil("100");
    plates({"1", "1", "1,128", "0,7", "2"});
    ASSERT_FALSE(calc().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditKI->text(), "0,785");
    plates({"1,01", "1", "1,128", "0,7", "2"});
    calc();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Расстояние между пластинами в заземлителе должно быть в пределах от 2 до 4 "
                                       "длин отдельной пластины."});
    for (const QLineEdit* e : {form->EditKI, form->EditVS1, form->EditRaschet})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
}

TEST_F(DPlMany, LinkedAndDerivedSizes)
{
    soil("100");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    plates({"1", "1", "1,128", "0,7", "2"});
    type(form->EditB, "5");
    EXPECT_EQ(form->EditA->text(), "1,25");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditS->text(), "10");
    EXPECT_EQ(form->EditDiam->text(), "2,821");
    plates({"1", "1", "1,128", "0,7", "2"});
    type(form->EditGlub, "0,4");
    EXPECT_EQ(form->EditA->text(), "0,8");
    EXPECT_EQ(form->EditB->text(), "0,8");
    EXPECT_EQ(form->EditDiam->text(), "0,903");
    EXPECT_EQ(form->EditS->text(), "2");
    // Without the link a diameter only gives the sides of the square of its area.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    form->rdgForma->setItemIndex(1);
    form->rdgFormaClick();
    type(form->EditDiam, "2");
    EXPECT_EQ(form->EditB->text(), "1,772");
    EXPECT_EQ(form->EditA->text(), "1,772");
    EXPECT_EQ(form->EditS->text(), "2");
}

// A round plate is calculated as the square of its area even when D was set while the plate
// was rectangular and the sides still show other values.
TEST_F(DPlMany, RoundPlateUsesTheSquareOfItsDiameter)
{
    soil("100");
    plates({"1,772", "1,772", "2", "1", "5"});
    const QString square = calc();
    ASSERT_FALSE(square.isEmpty()) << rec.texts().join("|").toStdString();
    plates({"1", "1", "2", "1", "5"});
    form->rdgForma->setItemIndex(1);
    form->rdgFormaClick();
    EXPECT_EQ(calc(), square);
    EXPECT_TRUE(form->EditRaschet->text().contains("[Ln(4*1,772/1,772)")) << form->EditRaschet->text().toStdString();
}

TEST_F(DPlMany, MissingCoefficientGivesNoResult)
{
    soil("100");
    smallTable();
    plates({"1", "1", "1,128", "0,7", "2"}, "4");
    ASSERT_FALSE(calc().isEmpty());
    form->rdgOrient->setItemIndex(1);
    form->rdgOrientClick();
    EXPECT_EQ(calc(), "");
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("ki_plast.db"));
    // Fitting never takes such a step for a success.
    form->frmEU1->EditRtreb->setText("1000");
    rec.clear();
    fitInDialog(form, "Количество пластин, шт.");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(DPlMany, SaveAndLoadKeepTheChoices)
{
    soil("100");
    plates({"1", "1", "1,128", "0,7", "3"}, "3");
    form->rdgOrient->setItemIndex(1);
    form->rdgOrientClick();
    form->rdgForma->setItemIndex(1);
    form->rdgFormaClick();
    ASSERT_FALSE(calc().isEmpty()) << rec.texts().join("|").toStdString();
    rec.queueInput(QString("Ряд пластин"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Razmer FROM hist1 WHERE KodTip = 401").toString(), "поперек оси сложного заземлителя");
    form->rdgOrient->setItemIndex(0);
    form->rdgForma->setItemIndex(0);
    plates({"2", "1", "1,128", "0,7", "5"}, "4");
    loadInDialog(form);
    EXPECT_EQ(form->rdgOrient->itemIndex(), 1);
    EXPECT_EQ(form->rdgForma->itemIndex(), 1);
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditS->text(), "3");
    EXPECT_FALSE(form->EditB->isEnabled());
}

TEST_F(DPlMany, ThreeViewsFollowTheOrientation)
{
    soil("100");
    plates({"1", "1", "1,128", "0,7", "2"});
    ASSERT_FALSE(calc().isEmpty());
    // 1 : 100: b 38, s 76, To 27 pixels; along the axis the main view holds both plates.
    const draw::Bitmap along = form->DrawScheme(100);
    EXPECT_EQ(along.width(), 76 + 38 + 97);
    EXPECT_EQ(along.height(), 30 + 27 + 38 + 80);
    EXPECT_EQ(form->DrawLeftView(100)->width(), 97);
    EXPECT_EQ(form->DrawTopView(100)->height(), 90);
    form->rdgOrient->setItemIndex(1);
    form->rdgOrientClick();
    EXPECT_EQ(form->DrawScheme(100).width(), 76 + 97);
    EXPECT_EQ(form->DrawLeftView(100)->width(), 38 + 97);
    EXPECT_EQ(form->DrawTopView(100)->height(), 38 + 90);
}

TEST_F(DPlMany, TwoShallowPlatesAlongTheAxisCarryTheirSpacingAboveTheGround)
{
    soil("100");
    plates({"0,8", "0,2", "1", "0,1", "2"});
    ASSERT_FALSE(calc().isEmpty());
    // 1 : 100: b 30, s 76, To 4 pixels: the spacing line lies at y 20, in the sky between the centres.
    const draw::Bitmap bm = form->DrawScheme(100);
    int ink = 0;
    for (int x = 37 + 15 + 3; x < 37 + 76 + 15 - 3; ++x) ink += bm.pixel(x, 20) == QColor(Qt::black);
    EXPECT_GT(ink, 60);
}

TEST_F(DPlMany, TheOrientationOfACoefficientRowIsChosenNeverTyped)
{
    DbGrid* grid = form->DBGrid1;
    const int logical = grid->horizontalHeader()->logicalIndex(dlg::columnOf(grid, "Orient"));
    std::unique_ptr<QWidget> editor(grid->itemDelegateForColumn(logical)->createEditor(
        grid->viewport(), QStyleOptionViewItem(), grid->model()->index(0, logical)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(combo);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "поперек оси");
}

