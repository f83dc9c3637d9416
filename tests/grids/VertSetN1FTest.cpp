/*
 * Checks the other method for a grid with rods in many-layered soil, which multiplies coefficients
 * read from tables. The lookups are tested first, by the number of table rows they read and by
 * their values, then the limits of the method as a plain function over a struct of inputs. The
 * remaining tests use the form: its default geometry, its range labels, the refusal of long rods
 * and the values taken over from the model dialog.
 */
#include "CoefLookup.h"
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "VertSetCalc.h"
#include "VertSetN1U.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class VertSetN1 : public GridFixture<TVertSetN1F> {
protected:
    void setLayers(const layers::LayerRows& rows)
    {
        form->LayerGrid1->setRows(rows);
        form->LayerGrid1->afterAction(LayerAction::Edit);
    }
};

// One uniform layer, 30 m thick, so that the soil itself gives no cause for a refusal.
const layers::LayerRow kLoam30{"суглинок", "100", "1", "100", "30", "", ""};

}  // namespace

TEST_F(VertSetN1, TablesTakeOneTwoFourOrEightRowsAndNameAMissingCell)
{
    struct Case {
        const char* what;
        coef::Result r;
        int rows;
    };
    // The lookups run while this array is built, so they see the full table; the row is deleted
    // further down.
    const Case cases[] = {
        {"dH on a node", coef::InterpolateVertSet1DH(0.01, 2), 1},
        {"dH between two c/Lв", coef::InterpolateVertSet1DH(0.01, 1.5), 2},
        {"dH in a cell", coef::InterpolateVertSet1DH(0.02, 1.5), 4},
        {"d in a cell", coef::InterpolateVertSet1D(0.04685, 1.5, 1.25), 8},
    };
    for (const Case& c : cases) {
        // The values are dereferenced after the loop, so an empty one has to stop the test here.
        ASSERT_TRUE(c.r.value) << c.what;
        // Each argument that lies between two nodes doubles the rows read: none gives 1, one gives
        // 2, two give 4 and three give 8. An argument on a node needs no neighbour.
        EXPECT_EQ(c.r.rows, c.rows) << c.what;
    }
    EXPECT_DOUBLE_EQ(*cases[0].r.value, 0.935);
    EXPECT_DOUBLE_EQ(*cases[1].r.value, 0.943);
    // Pairs over M rounded, the two joins over c/Lв unrounded, the last one rounded.
    EXPECT_DOUBLE_EQ(*cases[3].r.value, 0.699);

    // At c/Lв = 1,5 the lookup needs the nodes on both sides. With the upper one gone it returns
    // no value and names the cell, rather than using the remaining neighbour alone.
    ASSERT_TRUE(db::exec("DELETE FROM vertset1_dH WHERE T_S = 0.01 AND A_Lv = 2"));
    const coef::Result missing = coef::InterpolateVertSet1DH(0.01, 1.5);
    EXPECT_FALSE(missing.value);
    EXPECT_TRUE(missing.problem.startsWith("Ошибка. В таблице коэффициентов \"vertset1_dH.DB\" нет ячейки")) << missing.problem.toStdString();
}

TEST_F(VertSetN1, DefaultGeometryAndRangeLabels)
{
    EXPECT_EQ(form->EditS->text(), "150");
    EXPECT_EQ(form->EditLg->text(), "150");
    // m = Lг/(2·√S) - 1 = 150/(2·12,247) - 1 = 5,124; it need not be whole when the grid is not
    // square.
    EXPECT_EQ(form->EditM->text(), "5,124");
    EXPECT_EQ(form->EditNv->text(), "20");
    EXPECT_EQ(form->EditC->text(), "2,5");
    EXPECT_EQ(form->EditC_Lv->text(), "1");
    EXPECT_EQ(form->EditLv_S->text(), "0,204124");
    EXPECT_EQ(form->EditT_S->text(), "0,05715");
    EXPECT_EQ(form->lblRangeA->text(), "(3 .. 18)");
    EXPECT_EQ(form->lblRangeNv->text(), "(5 .. 20)");
    // These are the limits 4 and 1 of c/Lв at a spacing of 2,5 m: 2,5/4 = 0,625 and 2,5/1 = 2,5.
    EXPECT_EQ(form->lblRangeLv->text(), "(0,625 .. 2,5)");
    EXPECT_EQ(form->lblRangeT->text(), "(0,013 .. 1,224)");  // 0,001·√150 .. 0,1·√150, into the range
    // The default rods of 2,5 m are within c/Lв 1 .. 4; rods of 5 m are refused.
    setLayers({kLoam30});
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    form->EditLv->setText("5");
    form->Calculate(true);
    // last() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(rec.texts().isEmpty());
    EXPECT_TRUE(rec.texts().last().contains("c/Lв должно быть в пределах от 1 до 4")) << rec.texts().join("|").toStdString();
}

TEST(VertSetN1Checks, BoundsOfTheMethodAreInclusive)
{
    // Every condition holds but the one moved.
    const vertset::Method1Values ok{1, 3, 2, 5, 1, 0.25, 0.05, 1, false};
    // The starting values must pass by themselves, or a refusal below could come from another
    // condition than the one moved.
    EXPECT_EQ(vertset::Method1Problem(ok), "");
    struct Case {
        // A pointer to a member lets one table of cases move different fields of the struct.
        double vertset::Method1Values::*field;
        double value;
        const char* message;  // part of it; null: passes
    };
    // A limit itself passes and a value just past it is refused, with the words of that one
    // condition: 0,0625 passes for p1э/p2э, while 0,06249 does not.
    const Case cases[] = {
        {&vertset::Method1Values::p1p2, 0.0625, nullptr}, {&vertset::Method1Values::p1p2, 0.06249, "p1э/p2э"},
        {&vertset::Method1Values::tS, 0.1, nullptr},      {&vertset::Method1Values::tS, 0.10001, "T/Корень(S)"},
        {&vertset::Method1Values::lvS, 0.5, nullptr},     {&vertset::Method1Values::lvS, 0.0312, nullptr},
        {&vertset::Method1Values::lvS, 0.031199, "Lв/Корень(S)"},
        {&vertset::Method1Values::m, 16, nullptr},        {&vertset::Method1Values::m, 16.0001, "число ячеек"},
        {&vertset::Method1Values::cLv, 4, nullptr},       {&vertset::Method1Values::cLv, 0.99999, "c/Lв"},
        {&vertset::Method1Values::a, 30, nullptr},        {&vertset::Method1Values::a, 30.0001, "Длина ячейки"},
        {&vertset::Method1Values::htl, 0.025, nullptr},   {&vertset::Method1Values::htl, 1.00001, "(H1э-T)/Lв"},
    };
    for (const Case& c : cases) {
        // Each case works on a new copy, so the changes do not add up.
        vertset::Method1Values v = ok;
        v.*c.field = c.value;
        const QString problem = vertset::Method1Problem(v);
        if (c.message) EXPECT_TRUE(problem.contains(QString::fromUtf8(c.message))) << c.value << " " << problem.toStdString();
        else EXPECT_EQ(problem, "") << c.value;
    }
}

TEST_F(VertSetN1, ModelCellsAndTheStoreKeepTheConstruction)
{
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditB_->setText("2,5");
        c->EditM_->setText("8");
        c->EditLv_sr_->setText("3");
        c->EditNv_->setText("12");
        c->accept();
    });
    form->btnModelClick();
    EXPECT_EQ(form->EditA->text(), "2,5");
    EXPECT_EQ(form->EditB->text(), "2,5");
    // The counts are cells here, so the dialog's 8 goes in unchanged, without one more for the
    // closing conductor.
    EXPECT_EQ(form->EditNa->text(), "8");
    EXPECT_EQ(form->EditNb->text(), "8");
    // Counting by the outline would give 2·(8+8) = 32 rods, so it is switched off to keep the 12.
    EXPECT_FALSE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->EditNv->text(), "12");
}
