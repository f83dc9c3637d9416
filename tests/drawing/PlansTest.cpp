/*
 * Checks the plan drawings from single rows and conductors up to whole grids, contours and
 * electrolytic layouts. The position helpers (rowPositions, gridAxis, sidePoints) are compared as
 * numbers, the drawings by probing pixels worked out from the origin, the scale and 38 pixels to a
 * metre at 1 : 100. Tests that draw keep a DrawDb alive meanwhile; where a plan is shortened, its
 * third argument is the length in pixels the plan is cut to. Several bitmaps are first filled with
 * a strong colour, so that untouched pixels cannot pass for clWindow.
 */
#include "DrawFixture.h"
#include "ElectrolyticPlans.h"
#include "GridCore.h"
#include "GridPlans.h"
#include "PlanViews.h"
#include "SchemeBase.h"

#include <gtest/gtest.h>

using namespace draw;

TEST(RowPositions, LastElectrodeStandsAtTheRowsEnd)
{
    // The spacing of 500 does not matter here: the second electrode is also the last and goes to
    // the end at 100.
    EXPECT_EQ(rowPositions(100, 2, 500, false, 2), (std::vector<int>{0, 100}));
    EXPECT_EQ(rowPositions(100, 3, 30, false, 2), (std::vector<int>{0, 30, 100}));  // longer gap
    EXPECT_EQ(rowPositions(50, 3, 30, false, 2), (std::vector<int>{0, 30, 50}));    // shorter gap
    // A single electrode counts as the last one, so it stands at the end and not at 0.
    EXPECT_EQ(rowPositions(100, 1, 30, false, 2), (std::vector<int>{100}));
    EXPECT_TRUE(rowPositions(100, 0, 30, false, 2).empty());
}

TEST(RowPositions, BrokenRowKeepsEveryElectrodeClearOfTheMiddle)
{
    // Half 200, g 5: from the start while < 191, then the end, then back while > 209.
    const auto pos = rowPositions(400, 50, 40, true, 5);
    // The order matters to the comparison: the end, 400, comes before the ones walked back from
    // it. Only 10 of the 50 asked for are placed, as 200 would fall in the middle on both walks.
    EXPECT_EQ(pos, (std::vector<int>{0, 40, 80, 120, 160, 400, 360, 320, 280, 240}));
    for (int p : pos)
        EXPECT_TRUE(p + 5 < 200 - 4 || p - 5 > 200 + 4) << p;
    // A zero spacing draws the start and the end once each, without looping.
    EXPECT_EQ(rowPositions(400, 5, 0, true, 5), (std::vector<int>{0, 400}));
    // The count is capped, so an absurd number from the input can neither exhaust memory nor hang
    // the drawing.
    EXPECT_EQ(rowPositions(400, 1000000000, 0, false, 5).size(), size_t(kMaxDrawnItems));
}

TEST(ConductorPlan, RunsUpAtTwoSeventyAndLeftAtOneEighty)
{
    DrawDb db;
    Bitmap bm(300, 300);
    DrawConductorPlan(bm, 150, 150, 270, 100, 100, 0.2, false);
    EXPECT_EQ(bm.pixel(150, 100), clWindow());
    // 0.2 m is 7.6 pixels wide, so the left edge lies 4 pixels from the axis at 150. Angle 270
    // goes up the screen, where y gets smaller, hence y = 200 stays white.
    EXPECT_EQ(bm.pixel(146, 100), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(146, 200), QColor(Qt::white));
    Bitmap left(300, 300);
    DrawConductorPlan(left, 150, 150, 180, 100, 100, 0.2, false);
    EXPECT_GT(darkPixels(left, 100, 140, 101, 160), 1);  // its edges, leftward of X
    EXPECT_EQ(darkPixels(left, 200, 140, 201, 160), 0);
}

TEST(ConductorPlan, BrokenConductorHasItsGapAndMark)
{
    DrawDb db;
    Bitmap bm(400, 100);
    DrawConductorPlan(bm, 50, 50, 0, 200, 100, 0.3, true);
    EXPECT_EQ(bm.pixel(100, 50), clWindow());
    // The conductor is 0.3 m or about 11 pixels wide, so 8 pixels off its axis is outside its
    // body: only the break's marks reach there, on both sides of the gap.
    EXPECT_EQ(bm.pixel(150, 50 - 8), QColor(Qt::white));   // the gap at X + 100
    EXPECT_EQ(bm.pixel(147, 50 - 8), QColor(Qt::black));   // the marks' strokes
    EXPECT_EQ(bm.pixel(152, 50 - 8), QColor(Qt::black));
}

TEST(ElectrodeRowOffset, ClampsElectrodesBeyondTheConductorEnd)
{
    DrawDb db;
    Bitmap bm(400, 100);
    // Ten electrodes 38 pixels apart would run to 50 + 9 * 38 = 392, but the conductor ends at
    // 150, so those past the end are drawn there.
    DrawElectrodeRowPlanOffset(bm, 50, 60, 50, 50, 0, 100, 10, 100, 1, 0, 0.2, false);
    EXPECT_EQ(bm.pixel(150 - 4, 50), QColor(Qt::black));  // piled at the end, x = 150
    EXPECT_EQ(bm.pixel(250, 50), QColor(Qt::white));
    Bitmap slanted(400, 100);
    DrawElectrodeRowPlanOffset(slanted, 50, 60, 50, 50, 45, 100, 10, 100, 1, 0, 0.2, false);
    EXPECT_EQ(darkPixels(slanted, 0, 0, 400, 100), 0);  // only 0 and 90 draw
}

TEST(GridAxis, ShortenedAxisKeepsWholeCellsAtBothEndsAndEndsAtTheMaximum)
{
    // The 760 pixels are cut to 400: the axis runs from 100 to 500 with the gap in the middle, at
    // 300.
    const GridAxis a = gridAxis(100, 20, 38, 760, true, 400);
    // Whole cells at the start while i·38 < 197: five of them (0 .. 190).
    EXPECT_EQ(a.cut, 5);
    EXPECT_EQ(a.gap, 300);
    EXPECT_EQ(a.first(), 100);
    EXPECT_EQ(a.last(), 500);
    // Six lines from the start (100 to 290) and six from the end (310 to 500), so lines[5] and
    // lines[6] are the neighbours of the gap.
    ASSERT_EQ(a.lines.size(), 12u);
    EXPECT_LT(a.lines[5], a.gap - 3);
    EXPECT_GT(a.lines[6], a.gap + 2);
    // Not asked, or not longer: drawn whole.
    EXPECT_EQ(gridAxis(100, 20, 38, 760, false, 400).lines.size(), 21u);
    // 190 pixels fit into 400, so nothing is cut although it was asked for, and cut is -1. Whoever
    // uses cut as an index must test for that first.
    EXPECT_EQ(gridAxis(100, 5, 38, 190, true, 400).cut, -1);
}

TEST(GridPlan, OneCellGridIsAClosedContourBand)
{
    DrawDb db;
    Bitmap bm(300, 300);
    bm.image.fill(Qt::red);
    DrawGridPlan(bm, 50, 50, 1, 1, QColor(0, 128, 0), 100, 3, 3, 0.2, false, false);
    keepPicture(bm, QStringLiteral("grid-1x1"));
    EXPECT_EQ(bm.pixel(100, 50), clWindow());           // top conductor
    EXPECT_EQ(bm.pixel(50, 100), clWindow());           // left conductor
    // The cell is 3 m or 114 pixels, from 50 to 164, so 107 is its middle.
    EXPECT_EQ(bm.pixel(107, 107), QColor(0, 128, 0));   // the cell
    EXPECT_EQ(bm.pixel(250, 250), QColor(Qt::red));     // nothing outside the device
}

TEST(GridPlan, ShortenedAcrossSpansTheMaximumWithMarksOnTheAlongConductors)
{
    DrawDb db(4, 10, 300);
    Bitmap bm(900, 300);
    bm.image.fill(Qt::red);
    DrawGridPlan(bm, 50, 50, 20, 2, QColor(0, 128, 0), 100, 1, 2, 0.2, true, false);
    keepPicture(bm, QStringLiteral("grid-broken"));
    // Twenty cells of 1 m would take 760 pixels; shortened to 300 they end at 350 and the middle
    // falls at 200, where the cells' colour shows through the conductors.
    EXPECT_EQ(bm.pixel(50 + 300, 50), clWindow());       // the last vertical conductor at X + M
    EXPECT_EQ(bm.pixel(50 + 320, 50), QColor(Qt::red));  // and nothing beyond
    EXPECT_EQ(bm.pixel(50 + 150, 50), QColor(0, 128, 0)); // the gap at X + M div 2
    EXPECT_EQ(bm.pixel(50 + 147, 50), QColor(Qt::black)); // with its marks
    EXPECT_EQ(bm.pixel(50 + 147, 50 + 76), QColor(Qt::black));
    // The lowest of the three along conductors: two cells of 76 pixels below the first.
    EXPECT_EQ(bm.pixel(50 + 150, 50 + 152), QColor(0, 128, 0));
}

TEST(GridPlans, PlacementPutsElectrodesOnAllOrOnThePerimeterNodes)
{
    DrawDb db;
    // An electrode square of half side 7 is white where a cell (or the outside) would be green.
    auto electrodeAt = [](const Bitmap& bm, int x, int y) {
        // Five pixels off the node in both directions is within the electrode's half side of 7,
        // but clear of the conductors, which are only about 2 pixels wide.
        return bm.pixel(x - 5, y - 5) == clWindow();
    };
    Bitmap s(400, 300), p(400, 300);
    DrawGridPlanWithElectrodes(s, 50, 50, 3, 2, QColor(0, 128, 0), 100, 2, 2, 0.05, 0.4,
                               QStringLiteral("S"), false, false);
    DrawGridPlanWithElectrodes(p, 50, 50, 3, 2, QColor(0, 128, 0), 100, 2, 2, 0.05, 0.4,
                               QStringLiteral("P"), false, false);
    keepPicture(s, QStringLiteral("grid-electrodes"));
    int onS = 0, onP = 0;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j) {
            onS += electrodeAt(s, 50 + 76 * i, 50 + 76 * j);
            onP += electrodeAt(p, 50 + 76 * i, 50 + 76 * j);
        }
    // 3 by 2 cells have 4 * 3 = 12 nodes; the perimeter leaves out the 2 inner ones.
    EXPECT_EQ(onS, 12);
    EXPECT_EQ(onP, 10);
}

TEST(GridPlans, FilledGridDrawsBandsCirclesLabelAndDimension)
{
    DrawDb db;
    Bitmap bm(600, 400);
    const QColor filler(192, 192, 255);
    DrawFilledGridPlan(bm, 120, 80, 2, 2, QColor(0, 128, 0), filler, 50, 3, 3, 0, 0.02, 0.3, 0,
                       0.6, QStringLiteral("5"), QStringLiteral("S"), false, false);
    keepPicture(bm, QStringLiteral("grid-filled"));
    const int u = MetersToPixels(50, 3);
    // At 1 : 50 a metre is 76 pixels, so a band of 0.3 m reaches about 11 pixels from the axis: 8
    // is inside it and past the thin conductor.
    EXPECT_EQ(bm.pixel(120 + u / 2, 80 + 8), filler);          // band beside the conductor
    EXPECT_EQ(bm.pixel(120 + u / 2, 80 + u / 2), QColor(0, 128, 0));
    // 14 pixels both ways is outside the bands but about 20 from the node, inside a circle 0.6 m
    // across (radius about 23).
    EXPECT_EQ(bm.pixel(120 + u + 14, 80 + u + 14), filler);    // a quadrant cap of a circle
    EXPECT_GT(darkPixels(bm, 60, 40, 110, 110), 10);           // band dimension at the left
}

TEST(GridPlans, FilledContourAndElectrolyticPlansDraw)
{
    DrawDb db(4, 10, 300);
    const QColor back(0, 128, 0), filler(192, 192, 255);
    Bitmap a(800, 500);
    DrawFilledContourPlan(a, 100, 100, back, filler, 8, 4, 100, 14, 6, 2, 0, 0.02, 0.3, 0, 0.6,
                          QStringLiteral("5"), true, false);
    keepPicture(a, QStringLiteral("contour-filled"));
    // Unshortened, the 14 m side would be 532 pixels long and cover this point.
    EXPECT_EQ(a.pixel(100 + 300 + 50, 100), QColor(Qt::white));  // shortened to 300
    EXPECT_EQ(a.pixel(100 + 50, 100), clWindow());

    Bitmap b(800, 500);
    DrawElectrolyticRectContourPlan(b, 100, 100, back, filler, 5, 3, 100, 8, 4, 2, 0.04, 0.2,
                                    0.4, 1, 0.2, QStringLiteral("5"), true, false, false);
    keepPicture(b, QStringLiteral("electrolytic-contour"));
    // The lower side lies 4 m or 152 pixels down and the strips stand 2 m or 76 pixels apart; 20
    // pixels below the side only a strip can be hit.
    EXPECT_EQ(b.pixel(100 + 76, 100 + 152 + 20), clWindow());  // a strip hanging down

    Bitmap c(800, 500);
    DrawElectrolyticRowsPlan(c, 100, 100, 3, 2, back, filler, 100, 3, 3, 0.04, 0.05, 0.5, 1, 0.2,
                             QStringLiteral("5"), QStringLiteral("S"), true, false, false);
    keepPicture(c, QStringLiteral("electrolytic-rows"));
    // A bed of 0.5 m is 19 pixels wide, so 6 pixels from the axis is in the bed and past the strip
    // of about 2 pixels.
    EXPECT_EQ(c.pixel(100 + 6, 100 + 20), filler);  // a bed beside the strip below a node
}

TEST(ElectrolyticSides, EndCodesChooseTheStrips)
{
    DrawDb db;
    // Counts the strips drawn for a code: sidePoints gives the places where they may stand, and
    // one counts when the pixel 20 below the side is no longer green.
    auto strips = [](const QString& code, int count) {
        Bitmap bm(400, 200);
        bm.image.fill(Qt::green);
        DrawElectrolyticSidePlan(bm, 50, 50, 200, count, 100, 2, 0.2, 1, 0, code, false);
        int n = 0;
        for (const SidePoint& sp : sidePoints(50, 50, 0, 200, count, 100, 2, false, 4))
            n += bm.pixel(sp.at.x(), 50 + 20) == clWindow();
        return n;
    };
    EXPECT_EQ(strips(QStringLiteral("All"), 2), 2);
    EXPECT_EQ(strips(QStringLiteral("WithoutLast"), 2), 1);
    // With two places both are ends, so nothing is left; with three the middle one remains.
    EXPECT_EQ(strips(QStringLiteral("WithoutFirstLast"), 2), 0);
    EXPECT_EQ(strips(QStringLiteral("Nothing"), 3), 0);
    EXPECT_EQ(strips(QStringLiteral("WithoutFirstLast"), 3), 1);
    EXPECT_EQ(sidePoints(0, 0, 0, 100, 1, 100, 2, false, 4).size(), 1u);
    // A single point stands at the end of the side, as in rowPositions.
    EXPECT_EQ(sidePoints(0, 0, 0, 100, 1, 100, 2, false, 4)[0].at, QPoint(100, 0));
}

TEST(Plans, DegenerateInputDrawsNothingWildAndReturns)
{
    DrawDb db;
    Bitmap bm(300, 300);
    // No count, a single one, a negative and a huge one, mostly with zero sizes and with the
    // shortening on. The calls share one bitmap, as no pixels are compared.
    for (int n : {0, 1, -5, 1000000}) {
        DrawGridPlan(bm, 10, 10, n, n, Qt::green, 100, 0, 0, 0, true, true);
        // At 1 : 1 a cell of 1e6 m is 3.8e9 pixels, more than a 32-bit int holds.
        DrawGridPlanWithElectrodes(bm, 10, 10, n, 1, Qt::green, 1, 1e6, 1, 0, 0, "S", true, true);
        DrawPileGridPlan(bm, 10, 10, n, n, Qt::green, 100, 0, 0, 0, 0, "P", true, true);
        DrawFilledGridPlan(bm, 10, 10, n, 1, Qt::green, Qt::blue, 100, 0, 1, 0, 0, 0, 0, 0, "1",
                           "S", true, true);
        DrawFilledContourPlan(bm, 10, 10, Qt::green, Qt::blue, n, n, 100, 0, 0, 0, 0, 0, 0, 0, 0,
                              "1", true, true);
        DrawElectrodeRowPlan(bm, 10, 10, 30, 100, n, 100, 0, 0, true);
        DrawFillerRowPlan(bm, "x", 10, 10, 0, 100, n, 100, 0, 0, true);
        DrawElectrolyticRowsPlan(bm, 10, 10, n, n, Qt::green, Qt::blue, 100, 0, 0, 0, 0, 0, 0, 0,
                                 "1", "S", true, true, true);
    }
    // Reached only when all the calls came back; a crash or an endless loop is what would fail
    // here.
    SUCCEED();
}
