/*
 * Takes a plan's horizontal conductors through the steps that turn them into front and side
 * sections. A farther segment is cut by a nearer one, the visible remains become break points, and
 * such points feed the dimension chain and the drawn bar. Geometry is compared as exact
 * coordinates, drawing by the bitmap's height and a few pixels, so a changed line spacing or
 * offset fails here too.
 */
#include "KontConductorView.h"
#include "PlanFixture.h"
#include "SchemeBase.h"

#include <gtest/gtest.h>

using namespace kont;
using zutest::across;
using zutest::along;
using zutest::poly;
using zutest::rect;

namespace {

// b is the farther segment being cut and a the nearer one; left lists what remains in order along
// b, because the vectors are compared element by element.
struct SubtractCase {
    const char* name;
    KontSeg b, a;
    KontSegs left;
};

TEST(KontConductorSections, SubtractLeavesWhatTheNearerPieceDoesNotCover)
{
    const KontSeg b{2, 0, 8, 0};
    // Only the coordinate along b counts: a covering segment at y 1 or 3 still hides it.
    // Remainders of 0,4 mm at the ends are dropped. A perpendicular a leaves nothing of b, so only
    // parallel pieces may be subtracted where b has to survive.
    const SubtractCase cases[] = {
        {"after", b, {9, 1, 12, 1}, {b}},
        {"ends at the start", b, {0, 0, 2, 0}, {b}},
        {"covers", b, {1, 3, 9, 3}, {}},
        {"covers to the millimetre", b, {2.0004, 0, 7.9996, 0}, {}},
        {"over the end", b, {5, 0, 9, 0}, {{2, 0, 5, 0}}},
        {"over the start", b, {0, 0, 5, 0}, {{5, 0, 8, 0}}},
        {"inside", b, {4, 0, 6, 0}, {{2, 0, 4, 0}, {6, 0, 8, 0}}},
        {"along y, inside", {3, 0, 3, 6}, {7, 2, 7, 4}, {{3, 0, 3, 2}, {3, 4, 3, 6}}},
        {"across each other", b, {5, 0, 5, 4}, {}},
    };
    for (const SubtractCase& c : cases) {
        KontSegs out;
        SubtractSegment(out, c.b, c.a);
        EXPECT_EQ(out, c.left) << c.name;
    }
}

// chain is bar with the endOn points sorted in; e is measured from origin.
struct SectionCase {
    const char* name;
    zu::Plan plan;
    bool front;
    std::vector<double> bar, chain, endOn;
    double origin, e;
};

zu::Plan kontViewPlan(std::vector<zu::Contour> contours, std::vector<zu::Segment> conductors)
{
    zu::Plan p;
    p.contours = std::move(contours);
    p.conductors = std::move(conductors);
    return p;
}

TEST(KontConductorSections, SectionsKeepTheNearestPartsAndTheirBreaks)
{
    const zu::Plan ring = kontViewPlan({rect(0, 0, 10, 6)}, {});
    const zu::Plan twoRows = kontViewPlan({}, {along(0, 2, 4), along(2, 5, 6)});
    const zu::Plan gap = kontViewPlan({}, {along(0, 0, 4), along(6, 0, 4)});
    const zu::Plan branches = kontViewPlan({}, {across(3, 0, 5), across(7, 1, 4)});
    // A slanting side shows in neither section.
    const zu::Plan slanted = kontViewPlan({poly(0, 0, {{0, 0}, {4, 0}, {6, 3}, {0, 3}})}, {});
    // The larger y is nearer in the front section, the smaller x in the side one. across(5, 0, 3)
    // reaches y 3, past the row at y 2, and shows end on at 5; stopping at y 2 it does not. Where
    // no piece runs along the section, origin 7 and e 0,02 come from SectionOf's last two
    // arguments.
    const SectionCase cases[] = {
        {"ring, front", ring, true, {0, 10}, {0, 10}, {}, 0, 10},
        {"ring, side", ring, false, {0, 6}, {0, 6}, {}, 0, 6},
        {"nearer row hides", twoRows, true, {0, 2, 8}, {0, 2, 8}, {}, 0, 8},
        {"gap in one row", gap, true, {0, 4, 6, 10}, {0, 4, 6, 10}, {}, 0, 10},
        {"end on in front", kontViewPlan({}, {along(0, 2, 10), across(5, 0, 3)}), true, {0, 10}, {0, 5, 10}, {5}, 0, 10},
        {"end on, ends on the piece", kontViewPlan({}, {along(0, 2, 10), across(5, 0, 2)}), true, {0, 10}, {0, 10}, {}, 0, 10},
        {"end on beside the pieces", kontViewPlan({}, {along(0, 2, 10), across(12, 0, 3)}), true, {0, 10}, {0, 10}, {}, 0, 10},
        {"side, end on in front", kontViewPlan({}, {across(4, 0, 6), along(2, 1, 5)}), false, {0, 6}, {0, 1, 6}, {1}, 0, 6},
        {"side, end on behind", kontViewPlan({}, {across(4, 0, 6), along(5, 1, 5)}), false, {0, 6}, {0, 6}, {}, 0, 6},
        {"no piece: the current conductor", branches, true, {}, {}, {}, 7, 0.02},
        {"branches from the side", branches, false, {0, 5}, {0, 5}, {}, 0, 5},
        {"slanted, front", slanted, true, {0, 6}, {0, 6}, {}, 0, 6},
        {"slanted, side", slanted, false, {0, 3}, {0, 3}, {}, 0, 3},
    };
    for (const SectionCase& c : cases) {
        const KontSection s = SectionOf(c.plan, c.front, {7, 1}, 0.02);
        EXPECT_EQ(s.bar, c.bar) << c.name;
        EXPECT_EQ(s.chain, c.chain) << c.name;
        EXPECT_EQ(s.endOn, c.endOn) << c.name;
        EXPECT_EQ(s.origin, c.origin) << c.name;
        EXPECT_EQ(s.e, c.e) << c.name;
    }
    // The nearest piece comes first and whole; of the farther row, 0 to 4, only 0 to 2 stays
    // visible.
    EXPECT_EQ(VisiblePieces(FrontSegments(twoRows)), (KontSegs{{2, 5, 8, 5}, {0, 2, 2, 2}}));
}

TEST(KontConductorSections, ChainStepsDownFromTheRightWhereLabelsDoNotFit)
{
    struct {
        const char* name;
        std::vector<double> points;
        int lines;  // the lowest line used, overall included
    } cases[] = {
        {"one segment", {0, 10}, 1},
        {"all fit, overall below", {0, 2, 8}, 2},
        {"short ones step down", {0, 0.1, 0.2, 0.3, 10}, 5},
        {"a short one between long ones flips", {0, 0.1, 5, 5.1, 10}, 3},
    };
    for (const auto& c : cases) {
        draw::Bitmap bm(400, 20);
        // Whether a label fits depends on its width, so the font has to be set before drawing.
        draw::SetSchemeFont(bm);
        DrawDimensionChain(bm, 20, 30, c.points, 0, 200, 10);
        EXPECT_EQ(bm.height(), 30 + 10 + 25 * c.lines + 10) << c.name;
    }
}

TEST(KontConductorSections, BarRunsFromTheFirstBreakToTheLastWithTicksBetween)
{
    draw::Bitmap bm(400, 100);
    draw::SetSchemeFont(bm);
    // 1 : 100, 38 px a metre: the bar 10 px thick from 50 to 354 at y 30 + 19, a tick at 2 m.
    DrawProjectedConductor(bm, 50, 30, {0, 2, 8}, 0.25, 8, 0.5, 100, 0, 0);
    // The depth 0,5 m gives 19 px, the bar's middle; half of its 0,25 m is about 5 px, where the
    // outline is probed below.
    const int ya = 30 + 19;
    auto dark = [&](int x, int y) { return bm.pixel(x, y).lightness() < 128; };
    EXPECT_TRUE(dark(50 + 76, ya));
    // Between the ticks the middle is light: the bar is an outline, not a filled strip.
    EXPECT_FALSE(dark(50 + 150, ya));
    EXPECT_TRUE(dark(200, ya - 5));  // the outline
    EXPECT_FALSE(dark(200, ya - 9));
    EXPECT_FALSE(dark(357, ya));
    EXPECT_FALSE(dark(46, ya));
}

}  // namespace
