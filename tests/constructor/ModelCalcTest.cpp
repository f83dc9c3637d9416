/*
 * Checks the contour geometry helpers and computeModel, which turns a Plan into the figures of a
 * grid model. The geometry cases pass corner lists and rectangles directly; the model cases fill a
 * Plan with the fixture's builders and compare the resulting texts as strings, so rounding and the
 * decimal comma are tested too. The second argument of computeModel decides whether electrodes
 * take part. A refused plan returns ok false with a message saying why.
 */
#include "PlanFixture.h"
#include "SchemeTest.h"
#include "ZuModelCalc.h"

#include <gtest/gtest.h>

using namespace zu;
using namespace zutest;

namespace {
// A 10 × 10 square less a 5 × 5 corner: area 100 − 25 = 75, while the perimeter stays the square's
// 40.
const QPointF kL[] = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
// A 10 × 10 square with a 7 × 4 notch in its right side: area 100 − 28 = 72, perimeter 40 + 2·7 =
// 54.
const QPointF kU[] = {{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 7}, {10, 7}, {10, 10}, {0, 10}};
}  // namespace

TEST(ContourGeometry, AreaAndPerimeterOfRectilinearPolygons)
{
    const std::vector<QPointF> L(std::begin(kL), std::end(kL)), U(std::begin(kU), std::end(kU));
    EXPECT_DOUBLE_EQ(ContourArea(L), 75);
    EXPECT_DOUBLE_EQ(ContourPerimeter(L), 40);
    EXPECT_DOUBLE_EQ(ContourArea(U), 72);
    EXPECT_DOUBLE_EQ(ContourPerimeter(U), 54);
    // The corner order does not matter to the area.
    std::vector<QPointF> reversed(L.rbegin(), L.rend());
    EXPECT_DOUBLE_EQ(ContourArea(reversed), 75);
}

TEST(ContourGeometry, SharedSidesCountOnce)
{
    EXPECT_DOUBLE_EQ(SharedContourLength({rect(0, 0, 10, 10), rect(10, 0, 10, 10)}), 10);
    // The sides on x = 10 overlap from y = 5 to y = 10, so a partly shared side counts by its
    // overlap.
    EXPECT_DOUBLE_EQ(SharedContourLength({rect(0, 0, 10, 10), rect(10, 5, 10, 10)}), 5);
    EXPECT_DOUBLE_EQ(SharedContourLength({rect(0, 0, 10, 10), rect(10, 10, 10, 10)}), 0);  // a corner only
}

TEST(ContourGeometry, PolygonCornersAreStoredAgainstASnappedReference)
{
    const auto s = storeCorners({{3.37, 2}, {10, 2}, {10, 8}, {3.37, 8}}, 0.5);
    EXPECT_DOUBLE_EQ(s.left, 3.5);
    EXPECT_DOUBLE_EQ(s.top, 2);
    // Measured from the unsnapped 3.37 (10 − 3.37), not from 3.5: snapping shifts the whole
    // contour and keeps its width.
    EXPECT_DOUBLE_EQ(s.corners[1].x(), 6.63);
    const auto far = storeCorners({{1200, 5}, {1300, 5}, {1300, 9}}, 1);
    // The reference stops at 1000 and the corners carry the rest: 1000 + 200 = 1200.
    EXPECT_DOUBLE_EQ(far.left, 1000);
    EXPECT_DOUBLE_EQ(far.corners[0].x(), 200);
}

TEST(ModelCalc, SquareContourWithAndWithoutCrossConductor)
{
    Plan p;
    p.contours = {rect(0, 0, 10, 10)};
    auto r = computeModel(p, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.texts.S, "100");
    EXPECT_EQ(r.texts.Lg, "40");
    EXPECT_EQ(r.texts.RootS, "10");
    EXPECT_EQ(r.texts.M, "1");
    EXPECT_EQ(r.texts.Lgm, "40");
    EXPECT_EQ(r.texts.B, "10");
    EXPECT_TRUE(r.texts.Nv.isEmpty() && r.texts.LvSr.isEmpty() && r.texts.A.isEmpty());

    p.conductors = {along(0, 5, 10)};
    p.objects = {PlanObject{}};
    p.fences = {along(0, 20, 30)};
    r = computeModel(p, false);
    // The contour's 40 plus the conductor's 10; the fence's 30 is not counted.
    EXPECT_EQ(r.texts.Lg, "50");
    EXPECT_EQ(r.texts.M, "2");  // 1,5 goes to the even 2
    // Lgm follows from the rounded m: 2·10·(2 + 1) = 60, no longer equal to Lg.
    EXPECT_EQ(r.texts.Lgm, "60");
    EXPECT_EQ(r.texts.B, "5");
}

TEST(ModelCalc, CellCountTiesGoToEven)
{
    // Lг / (2·10) − 1 = 2,5 and 3,5 on a 10 × 10 contour.
    for (auto [extra, m] : {std::pair{30.0, "2"}, std::pair{50.0, "4"}}) {
        // 2,5 is the telling case: rounding halves up would give 3, whereas 3,5 gives 4 under both
        // rules.
        Plan p;
        p.contours = {rect(0, 0, 10, 10)};
        p.conductors = {along(0, 5, extra)};
        EXPECT_EQ(computeModel(p, false).texts.M, m) << extra;
    }
}

TEST(ModelCalc, SharedSideAndElectrodes)
{
    Plan p;
    p.contours = {rect(0, 0, 10, 10), rect(10, 0, 10, 10)};
    // Two perimeters of 40 less the common side of 10, counted once.
    EXPECT_EQ(computeModel(p, false).texts.Lg, "70");

    Plan q;
    q.contours = {rect(0, 0, 10, 10)};
    q.electrodes = {rod(0, 0), rod(10, 0), rod(10, 10), rod(0, 10), rod(5, 0, 5), rod(5, 10, 5)};
    const auto r = computeModel(q, true);
    EXPECT_EQ(r.texts.Nv, "6");
    // Four rods of the default 3 and two of 5: 22/6. The spacing below is 4·10/6.
    EXPECT_EQ(r.texts.LvSr, "3,667");
    EXPECT_EQ(r.texts.A, "6,67");
}

TEST(ModelCalc, ContoursOnOneAnotherGiveNoModel)
{
    Plan p;
    p.contours = {rect(0, 0, 10, 10), rect(0, 0, 10, 10)};
    const auto r = computeModel(p, false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_TRUE(r.message.contains("накладываются")) << r.message.toStdString();
}

// The cell b and the spacing a to 0,01 м, which the grid forms divide by: a plan whose cell or
// spacing comes out 0 gives no model, in words that name it.
TEST(ModelCalc, CellOrSpacingThatRoundsToZeroGivesNoModel)
{
    Plan p;
    p.contours = {rect(0, 0, 0.1, 0.1)};
    p.conductors = {along(0, 0.05, 1000)};  // m = 1000,4/0,2 − 1 = 5001: b = 0,1/5001
    auto r = computeModel(p, false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_TRUE(r.message.contains("неприменима: значение размера ячейки модели b = Корень(S)/m = 0,1/5001 получается равным нулю")) << r.message.toStdString();

    Plan q;
    // No conductor here: m = 0,4/0,2 − 1 = 1 and b = 0,1, so the cell passes and the spacing alone
    // causes the refusal.
    q.contours = {rect(0, 0, 0.1, 0.1)};
    for (int i = 0; i < 81; ++i) q.electrodes.push_back(rod(0, 0));  // a = 0,4/81 = 0,0049
    r = computeModel(q, true);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("a = 4*Корень(S)/Nв = 4*0,1/81 получается равным нулю")) << r.message.toStdString();
    // Without electrodes the spacing is none of the model's.
    EXPECT_TRUE(computeModel(q, false).ok);
}
