/*
 * Exercises the rules of the plan model: conductors are joined into branches, electrodes are put
 * in order along a path, and the distances between neighbours give the totals. A scheme check
 * names the first rule a plan breaks, with the element to highlight, or returns nothing when the
 * plan passes. Shifting is tested in two steps, first the snapped positions and then the refusal
 * of a shift that leaves the plan. Most plans are built by the small helpers at the top, in whole
 * metres, so that lengths can be added up by hand.
 */
#include "EditorRules.h"
#include "KontModel.h"
#include "PlanFixture.h"

#include <gtest/gtest.h>

using namespace kont;
using namespace zutest;
using zu::Plan;

namespace {

// Fills contours, conductors and electrodes only; a test that needs objects adds them afterwards.
Plan kontPlan(std::vector<zu::Contour> c, std::vector<zu::Segment> g, std::vector<zu::Electrode> v)
{
    Plan p;
    p.contours = std::move(c);
    p.conductors = std::move(g);
    p.electrodes = std::move(v);
    return p;
}

// Electrodes 1 m apart along the top side of a large rectangle.
std::vector<zu::Electrode> kontRow(int n)
{
    // The rods stand at x 0 to n - 1, so even 301 of them end at x 300, well within a side of 1000
    // m, and only their count can break a rule.
    std::vector<zu::Electrode> v;
    for (int i = 0; i < n; ++i)
        v.push_back(rod(i, 0));
    return v;
}

// The T: (0;0)→(20;0) and (10;0)→(10;10) with an electrode at each end and at the joint.
Plan kontTee(double joint = 10)
{
    // joint slides the middle electrode along the bar: at 12 it is still on the conductor but no
    // longer at the junction (10; 0), which breaks the joint rule and not the one about electrodes
    // off the row.
    return kontPlan({}, {along(0, 0, 20), across(10, 0, 10)}, {rod(0, 0), rod(joint, 0), rod(20, 0), rod(10, 10)});
}

}  // namespace

TEST(KontModel, BranchesJoinOnlyAtFreeEnds)
{
    // A closed square drawn out of order: one branch that returns to its start.
    auto loop = BuildBranches({along(0, 0, 10), across(0, 0, 10), along(0, 10, 10), across(10, 0, 10)});
    // Four sides give five points because the start is repeated at the end.
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_EQ(loop[0].size(), 5u);
    EXPECT_EQ(loop[0].front(), loop[0].back());
    // A T junction starts a branch of its own.
    auto tee = BuildBranches(kontTee().conductors);
    // The stem meets the bar at its middle, not at a free end, so the bar stays one piece and is
    // not split at (10; 0).
    ASSERT_EQ(tee.size(), 2u);
    EXPECT_EQ(tee[0], (Path{{0, 0}, {20, 0}}));
    // A conductor joined at the branch's first point goes in front.
    auto front = BuildBranches({along(5, 0, 5), along(0, 0, 5)});
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0], (Path{{0, 0}, {5, 0}, {10, 0}}));
}

TEST(KontModel, ElectrodesInPathOrderCornersOnce)
{
    // The start corner is both the first and the last point of the path, yet its electrode is
    // listed once, at distance 0. The rod at (0; 5) comes last, 25 m along the path.
    const Path square{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
    const auto got = OrderElectrodesAlongPath(square, {rod(0, 5), rod(7, 0), rod(10, 0), rod(2, 0), rod(0, 0)});
    EXPECT_EQ(got, (Path{{0, 0}, {2, 0}, {7, 0}, {10, 0}, {0, 5}}));
}

TEST(KontModel, ContourTotals)
{
    // Four corner electrodes of a 10 × 5 rectangle: the ring closes back to the first.
    auto t = ComputeTotals(kontPlan({rect(0, 0, 10, 5)}, {}, {rod(0, 0), rod(10, 0), rod(10, 5), rod(0, 5, 5)}),
                           DeviceType::Contour);
    // The totals are optional, so the test must stop here before reading through an empty one.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->LgText(), "30");
    EXPECT_EQ(t->NvText(), "4");
    // Three rods of 3 m and one of 5 m: 14/4 = 3,5.
    EXPECT_EQ(t->LvSrText(), "3,5");
    EXPECT_EQ(t->LsvText(), "30");
    // Four electrodes on a closed ring have four spans: 30/4 = 7,5.
    EXPECT_EQ(t->aText(), "7,5");
    // The L-shape's perimeter, and the conductor inside by its length only.
    auto l = ComputeTotals(kontPlan({poly(2, 2, {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}})},
                                    {across(4, 2, 4)}, {rod(2, 2), rod(12, 2), rod(12, 6), rod(2, 10)}),
                           DeviceType::Contour);
    ASSERT_TRUE(l);
    // The perimeter is 10 + 4 + 6 + 4 + 4 + 8 = 36, and the inner conductor adds 4.
    EXPECT_DOUBLE_EQ(l->Lg, 40);
    // Neighbours round a corner are measured straight across it.
    EXPECT_DOUBLE_EQ(l->Lsv, 10 + 4 + std::hypot(10, 4) + 8);
    // Without electrodes there are no distances to average, so no totals are returned.
    EXPECT_FALSE(ComputeTotals(kontPlan({rect(0, 0, 10, 5)}, {}, {}), DeviceType::Contour));
}

TEST(KontModel, RowTotalsPerBranch)
{
    auto t = ComputeTotals(kontTee(), DeviceType::Row);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->LgText(), "30");
    EXPECT_DOUBLE_EQ(t->Lsv, 30);  // 20 along the bar, 10 down the stem
    // The bar has two spans and the stem one, the joint electrode serving both branches: 30/3 =
    // 10. An open row has one span fewer than electrodes on each branch.
    EXPECT_EQ(t->aText(), "10");
    EXPECT_FALSE(ComputeTotals(kontPlan({}, {along(0, 0, 5)}, {rod(0, 0)}), DeviceType::Row));
}

TEST(KontModel, SchemeRules)
{
    struct Case {
        const char* name;
        Plan plan;
        DeviceType type;
        int rule;  // 0 when the scheme passes
        FaultShape shape;
    };
    const auto C = DeviceType::Contour;
    const auto R = DeviceType::Row;
    const auto N = FaultShape::None;
    const auto big = rect(0, 0, 1000, 1000);
    // The counts are tested on both sides of their limits, 4 to 300 on a contour and 2 to 100 in a
    // row. A plan without electrodes also has fewer than 4, but the earlier rule 3 is reported, so
    // the order of the checks matters. Touching at an end is allowed, while sharing a length is
    // not: conductors over 0 to 5 and 4 to 9 overlap by 1 m. Electrodes 0,3 mm apart still count
    // as two points.
    const Case cases[] = {
        {"row without conductor", kontPlan({}, {}, kontRow(2)), R, 1, N},
        {"contour device without contour", kontPlan({}, {along(0, 0, 10)}, kontRow(4)), C, 2, N},
        {"no electrodes", kontPlan({big}, {}, {}), C, 3, N},
        {"4 electrodes", kontPlan({big}, {}, kontRow(4)), C, 0, N},
        {"300 electrodes", kontPlan({big}, {}, kontRow(300)), C, 0, N},
        {"3 electrodes", kontPlan({big}, {}, kontRow(3)), C, 4, N},
        {"301 electrodes", kontPlan({big}, {}, kontRow(301)), C, 4, N},
        {"row of 2", kontPlan({}, {along(0, 0, 1000)}, kontRow(2)), R, 0, N},
        {"row of 100", kontPlan({}, {along(0, 0, 1000)}, kontRow(100)), R, 0, N},
        {"row of 1", kontPlan({}, {along(0, 0, 1000)}, kontRow(1)), R, 5, N},
        {"row of 101", kontPlan({}, {along(0, 0, 1000)}, kontRow(101)), R, 5, N},
        {"loose conductor", kontPlan({big}, {along(10, 10, 5)}, kontRow(4)), C, 6, FaultShape::GorProv},
        {"conductor ending on a side", kontPlan({big}, {across(10, 0, 5)}, kontRow(4)), C, 0, N},
        {"conductor along a side", kontPlan({big}, {along(10, 0, 5)}, kontRow(4)), C, 7, FaultShape::GorProv},
        {"collinear conductors sharing 1 m", kontPlan({}, {along(0, 0, 5), along(4, 0, 5)}, kontRow(2)), R, 7,
         FaultShape::GorProv},
        {"conductors end to end", kontPlan({}, {along(0, 0, 5), along(5, 0, 5)}, kontRow(2)), R, 0, N},
        {"electrode on an inner conductor only",
         kontPlan({rect(0, 0, 10, 10)}, {across(5, 0, 10)}, {rod(0, 0), rod(10, 0), rod(10, 10), rod(5, 5)}), C, 8,
         FaultShape::VertElek},
        {"electrode mid closing side",
         kontPlan({poly(0, 0, {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}})}, {},
                  {rod(0, 0), rod(10, 0), rod(4, 8), rod(0, 3)}),
         C, 0, N},
        {"electrode off the row", kontPlan({}, {along(0, 0, 10)}, {rod(0, 0), rod(5, 1)}), R, 9, FaultShape::VertElek},
        {"one conductor, two electrodes", kontPlan({}, {along(0, 0, 10)}, {rod(0, 0), rod(10, 0)}), R, 0, N},
        {"the T", kontTee(), R, 0, N},
        {"the T without its joint electrode", kontTee(12), R, 11, FaultShape::Vetv},
        {"crossing without electrode at the cross",
         kontPlan({}, {along(0, 5, 10), across(5, 0, 10)}, {rod(0, 5), rod(10, 5), rod(5, 0), rod(5, 10)}), R, 11,
         FaultShape::Vetv},
        {"twin electrodes", kontPlan({big}, {}, {rod(0, 0), rod(1, 0), rod(2, 0), rod(1, 0)}), C, 12,
         FaultShape::VertElek},
        {"near twins are two points", kontPlan({big}, {}, {rod(5.0001, 0), rod(5.0004, 0), rod(1, 0), rod(2, 0)}), C, 0,
         N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = TestScheme(c.plan, c.type);
        // An empty result stands for rule 0, which lets passing and failing schemes share one
        // table.
        EXPECT_EQ(f ? f->rule : 0, c.rule);
        if (f) {
            EXPECT_EQ(f->shape, c.shape);
            EXPECT_FALSE(f->message.isEmpty());
        }
    }
}

TEST(KontModel, FaultPointsAtTheElement)
{
    auto f = TestScheme(kontTee(12), DeviceType::Row);
    ASSERT_TRUE(f);
    // The fault carries the whole branch to be highlighted, not the junction point.
    EXPECT_EQ(f->points, (Path{{0, 0}, {20, 0}}));
    EXPECT_EQ(f->message,
              "В точке соединения ветвей рядного заземляющего устройства, имеющих вертикальные электроды, должен "
              "обязательно располагаться вертикальный электрод. Одна из этих ветвей выделена красным цветом.");
    // Two separate rows: the first is cut off from the others.
    auto apart = TestScheme(kontPlan({}, {along(0, 0, 10), along(0, 5, 10)}, {rod(0, 0), rod(0, 5)}), DeviceType::Row);
    // Each row has its own electrode, so the only thing wrong is that the rows do not touch.
    ASSERT_TRUE(apart);
    EXPECT_EQ(apart->rule, 6);
    EXPECT_EQ(apart->index, 0);
    EXPECT_EQ(apart->points, (Path{{0, 0}, {10, 0}}));
}

TEST(KontModel, ShiftSnapsAndStaysOnThePlan)
{
    Plan p = kontPlan({rect(4, 2, 10, 5)}, {along(3.74, 2, 5)}, {rod(4, 2), rod(3.62, 7)});
    p.objects.push_back({0, {}, QStringLiteral("Опора"), 3.4, 7.5, 1, 1, 0, zu::kRectForm, -1});
    // Snap to 0,25: 3,74 → 3,75 and 3,62 → 3,5; the object at step 1 would go to (3; 8).
    auto snapped = zu::schemeMoves(p, 0, 0, 0.25);
    // The moves come in a fixed order that the indexes below rely on: contour, object, conductor,
    // then the two electrodes.
    ASSERT_EQ(snapped.size(), 5u);
    EXPECT_EQ(snapped[0].kind, zu::Kind::Region);
    EXPECT_EQ(snapped[2].left, 3.75);
    EXPECT_EQ(snapped[4].left, 3.5);
    // 7,5 lies halfway between steps and rounds up to 8.
    EXPECT_EQ(zu::schemeMoves(p, 0, 0, 1)[1].top, 8);
    EXPECT_FALSE(zu::ShiftRefusal(snapped));
    // 0,3 m at step 1 rounds back; 0,5 m moves by a whole metre.
    EXPECT_EQ(zu::schemeMoves(p, 0.3, 0, 1)[0].left, 4);
    // 4 + 0,5 = 4,5 rounds up to 5. The start is again 4 because schemeMoves only proposes
    // positions and leaves the plan as it was.
    EXPECT_EQ(zu::schemeMoves(p, 0.5, 0, 1)[0].left, 5);
    // 10 m to the left would carry the contour to x −6.
    EXPECT_TRUE(zu::ShiftRefusal(zu::schemeMoves(p, -10, 0, 1)));
    // The contour's top would go from y 2 to −1.
    EXPECT_TRUE(zu::ShiftRefusal(zu::schemeMoves(p, 0, -3, 1)));
    // The contour lands at (1; 0): a coordinate of exactly 0 is still on the plan.
    EXPECT_FALSE(zu::ShiftRefusal(zu::schemeMoves(p, -3, -2, 1)));
}
