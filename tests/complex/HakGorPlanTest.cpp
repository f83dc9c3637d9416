#include "HakGorPlan.h"

#include <gtest/gtest.h>
#include <tuple>

using hakgorplan::Dimension;
using hakgorplan::Frame;
using hakgorplan::Shape;

namespace {

using Row = std::tuple<bool, int, int, int, int, int, double>;  // vertical, from, to, refs, line, metres

std::vector<Row> hakGorPlanRows(const Frame& f)
{
    std::vector<Row> out;
    for (const Dimension& d : hakgorplan::planDimensions(f))
        out.emplace_back(d.vertical, d.from, d.to, d.refFrom, d.refTo, d.line, d.metres);
    return out;
}

// A plan at (100, 60): spacing 2 m drawn 50 px, side A 150 px, filler half 10, electrode 40, conductor 4.
Frame hakGorPlanFrame(Shape shape, int p, int q, int w, double a, double b, int pb)
{
    Frame f;
    f.shape = shape;
    f.p = p;
    f.q = q;
    f.w = w;
    f.s = 2;
    f.a = a;
    f.b = b;
    f.x0 = 100;
    f.y0 = 60;
    f.sPx = 50;
    f.pa = 150;
    f.pb = pb;
    f.ra = 10;
    f.le = 40;
    f.dg = 4;
    return f;
}

}  // namespace

TEST(HakGorPlan, ARowOfTwoHasOnlyItsLengthAndLongerRowsAddTheSpacing)
{
    Frame f = hakGorPlanFrame(Shape::Row, 2, 0, 0, 2, 0, 0);
    f.pa = 50;
    EXPECT_EQ(hakGorPlanRows(f), (std::vector<Row>{{false, 100, 150, 100, 100, 125, 2}}));
    f.p = 4;
    f.pa = 150;
    f.a = 6;
    EXPECT_EQ(hakGorPlanRows(f), (std::vector<Row>{{false, 100, 150, 100, 100, 125, 2}, {false, 100, 250, 100, 100, 150, 6}}));
}

TEST(HakGorPlan, RowsAndRectangleDimensionTheBottomAndTheRightSide)
{
    // The rectangle's bottom reference stands half the conductor above the horizontal parts' ends.
    EXPECT_EQ(hakGorPlanRows(hakGorPlanFrame(Shape::Rectangle, 4, 3, 0, 6, 4, 100)),
              (std::vector<Row>{{false, 100, 150, 198, 198, 223, 2},
                                {false, 100, 250, 198, 198, 248, 6},
                                {true, 60, 110, 252, 252, 285, 2},
                                {true, 60, 160, 252, 252, 310, 4}}));
    // Two rows: no spacing on the right and B on the first line.
    EXPECT_EQ(hakGorPlanRows(hakGorPlanFrame(Shape::Rows, 4, 2, 0, 6, 2, 50)),
              (std::vector<Row>{{false, 100, 150, 150, 150, 175, 2},
                                {false, 100, 250, 150, 150, 200, 6},
                                {true, 60, 110, 252, 252, 285, 2}}));
}

TEST(HakGorPlan, TheTriangleMeasuresFromTheApex)
{
    // One projected spacing from the apex to the right side's first electrode, then the height to the base.
    EXPECT_EQ(hakGorPlanRows(hakGorPlanFrame(Shape::Triangle, 4, 4, 0, 6, 5.196, 130)),
              (std::vector<Row>{{false, 100, 150, 228, 228, 253, 2},
                                {false, 100, 250, 228, 228, 278, 6},
                                {true, 60, 103, 177, 202, 285, 1.732},
                                {true, 60, 190, 177, 252, 310, 5.196}}));
}

TEST(HakGorPlan, TheTrapeziumMeasuresItsLateralFromTheShortBase)
{
    Frame f = hakGorPlanFrame(Shape::Trapezium, 4, 2, 3, 6, 2, 87);
    f.h = 3.464;
    f.alpha = f.drawnAlpha = 60;
    f.shortBase = 50;
    EXPECT_EQ(hakGorPlanRows(f), (std::vector<Row>{{false, 100, 150, 185, 185, 210, 2},
                                                   {false, 100, 250, 185, 185, 235, 6},
                                                   {true, 60, 103, 202, 227, 285, 1.732},
                                                   {true, 60, 147, 202, 252, 310, 3.464},
                                                   {false, 150, 200, 50, 50, 35, 2}}));
    // Laterals of two electrodes: the height alone, on the first line; a shortened lateral's
    // drawn angle places the points while Sα keeps the true angle.
    f.w = 2;
    EXPECT_EQ(std::get<5>(hakGorPlanRows(f)[2]), 285);
    f.w = 4;
    f.drawnAlpha = 45;
    const Row sa = hakGorPlanRows(f)[2];
    EXPECT_EQ(std::get<2>(sa), 60 + 35);
    EXPECT_EQ(std::get<6>(sa), 1.732);
}
