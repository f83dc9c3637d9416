#include "ComplexFixture.h"
#include "Database.h"
#include "KonturEiU.h"
#include "KonturKI.h"
#include "NumText.h"

namespace {

// Any form gives the shipped database; the lookup needs no more.
class KonturKI : public ComplexFixture<TKonturEiF> {};

}  // namespace

TEST_F(KonturKI, NodesAndBracketsWithinTheLayout)
{
    // Equal layers (ratio 1) on the nodes: the one row of that cell.
    coef::Result r = kontur2f1::InterpolateKI(1, 4, 1, 0.5, 1);
    ASSERT_TRUE(r.value.has_value()) << r.problem.toStdString();
    EXPECT_EQ(r.rows, 1);
    EXPECT_DOUBLE_EQ(*r.value, 0.488);
    // Between two ratios: linear, to 3 decimals.
    const double at075 = db::scalar("SELECT KI FROM ki_vesk WHERE P1_P2 = 0.75 AND M = 4 AND A_B = 1 AND H_Lv = 0.5 AND S_Lv = 1")
                             .toDouble();
    r = kontur2f1::InterpolateKI(0.6, 4, 1, 0.5, 1);
    ASSERT_TRUE(r.value.has_value());
    EXPECT_EQ(r.rows, 2);
    EXPECT_DOUBLE_EQ(*r.value, num::round(0.411 + (at075 - 0.411) * 0.4, 3));
    // Three keys between nodes: eight rows.
    EXPECT_EQ(kontur2f1::InterpolateKI(0.6, 12, 2, 0.45, 0.9).rows, 8);
}

TEST_F(KonturKI, MissingRowIsNoCell)
{
    ASSERT_TRUE(db::exec("DELETE FROM ki_vesk WHERE P1_P2 = 0.75 AND M = 4 AND A_B = 1 AND H_Lv = 0.5 AND S_Lv = 1"));
    const coef::Result r = kontur2f1::InterpolateKI(0.6, 4, 1, 0.5, 1);
    EXPECT_FALSE(r.value.has_value());
    EXPECT_TRUE(r.problem.startsWith("Ошибка. В таблице коэффициентов \"ki_vesk.DB\" нет ячейки")) << r.problem.toStdString();
    // A layout the table does not hold (m = 6 with A/B = 1) is no cell either.
    EXPECT_FALSE(kontur2f1::InterpolateKI(1, 6, 1, 0.5, 1).value.has_value());
}
