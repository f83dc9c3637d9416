/*
 * Checks the editor's rules on plain values, without a window or a store: which commands are
 * enabled, how groups and clicks become positions, how lengths are grouped and what is selected
 * after a deletion. State goes in as a struct or arguments; only SpeedEntry keeps something
 * between calls, so its clicks must follow a reset().
 */
#include "EditorRules.h"
#include "NumText.h"
#include "PlanSheet.h"

#include <gtest/gtest.h>

using namespace zu;

TEST(EditorRules, EnablingFollowsCountsSelectionAndMode)
{
    EditorState none;
    auto m = menuEnabling(none);
    EXPECT_TRUE(m["mnCreateProj"]);
    EXPECT_FALSE(m["mnOpenProj"] || m["mnAddRegion"] || m["mnTestShema"]);

    EditorState fences;
    fences.P = 1;
    fences.F = 3;
    m = menuEnabling(fences);
    EXPECT_TRUE(m["mnAddRegion"]);
    EXPECT_FALSE(m["mnLinkToGrid"] || m["mnTestShema"] || m["mnScoreProj"]);  // fences do not count

    // Filled by position: a change in the order of EditorState's fields would change the meaning
    // of this line.
    EditorState grid{1, 1, 0, 0, 2, 0, Kind::Region, false, false, false};
    m = menuEnabling(grid);
    auto t = toolEnabling(grid);
    EXPECT_TRUE(m["mnScoreProj"] && m["mnEditRegion"] && m["mnRegionInsVertElek"] && t["btnSendToBackRegion"]);
    EXPECT_FALSE(m["mnAddVertElek"] || m["mnVertElekEqual"] || t["btnEditVertElek"] || t["btnOK"]);
    EXPECT_TRUE(m["mnDeleteVertElekAll"]);  // electrode records count in either mode

    EditorState rods = grid;
    rods.electrodeMode = true;
    rods.V = 0;
    EXPECT_FALSE(menuEnabling(rods)["mnScoreProj"]);
    rods.V = 1;
    rods.selection = Kind::VertElek;
    // btnOK and btnViewModel need a calculated model, shown by these two texts being filled.
    rods.lgFilled = rods.lgmFilled = true;
    t = toolEnabling(rods);
    EXPECT_TRUE(t["btnEditVertElek"] && t["btnOK"] && t["btnViewModel"]);
    EXPECT_FALSE(t["btnEditRegion"]);
}

TEST(EditorRules, MoveButtonsStopBeforeTheOrigin)
{
    // A step of 0,5 from x = 0,3 would end at -0,2, so every move to the left is off, diagonals
    // included. From y = 5 there is room.
    auto e = moveEnabling(true, true, 0.3, 5, 0.5);
    EXPECT_FALSE(e["btnL"] || e["btnLU"] || e["btnLD"]);
    EXPECT_TRUE(e["btnU"] && e["btnR"] && e["btnRD"] && e["btnD"]);
    e = moveEnabling(true, false, 10, 10, 1);
    for (auto it = e.begin(); it != e.end(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
}

TEST(EditorRules, GroupsSnapEveryFurtherMember)
{
    // Shifts count from the first member: 5 + 2,4 = 7,4 gives 7 and 5 + 4,8 = 9,8 gives 10.
    // Counting from the snapped 7 would give 9,4 and so 9.
    const auto g = groupPositions(5, 5, 3, 2.4, 0, 1);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_DOUBLE_EQ(g[1].x(), 7);
    EXPECT_DOUBLE_EQ(g[2].x(), 10);
    EXPECT_DOUBLE_EQ(draw::SnapToStep(10.3, 1), 10);
    EXPECT_DOUBLE_EQ(draw::SnapToStep(7.6, 1), 8);
}

TEST(EditorRules, QuickEntryByClicks)
{
    SpeedEntry s;
    s.reset(true, SpeedWay::TwoClicks, true);
    EXPECT_EQ(s.state(), 1);
    const double x1 = draw::SnapToStep(2.04, 0.1), y1 = draw::SnapToStep(3.1, 0.1);
    const double x2 = draw::SnapToStep(9.96, 0.1), y2 = draw::SnapToStep(5.2, 0.1);
    EXPECT_FALSE(s.click(x1, y1));
    auto e = s.click(x2, y2);
    ASSERT_TRUE(e);
    EXPECT_EQ(num::general(e->left) + ";" + num::general(e->top) + ";" + num::general(e->L), "2;3,1;8");
    EXPECT_EQ(e->orient, kAlong);
    EXPECT_EQ(s.state(), 1);

    s.reset(true, SpeedWay::Chain, true);
    s.click(x1, y1);
    s.click(x2, y2);
    // The chain continues from the conductor's end, not from the click at y = 5,2, so the length
    // is 9 - 3,1 = 5,9. State 4 then awaits the next point.
    e = s.click(x2, 9);  // goes on from (10; 3,1)
    ASSERT_TRUE(e);
    EXPECT_EQ(e->orient, kAcross);
    EXPECT_DOUBLE_EQ(e->top, 3.1);
    EXPECT_DOUBLE_EQ(e->L, 5.9);
    EXPECT_EQ(s.state(), 4);

    s.reset(true, SpeedWay::TwoClicks, true);
    s.click(4, 4);
    // Two clicks on one point still complete an element.
    EXPECT_EQ(s.click(4, 4)->orient, kAlong);  // equal differences count as longitudinal
}

TEST(EditorRules, ElectrodeLengthItems)
{
    std::vector<double> lengths{3, 3, 5, 2.5, 30};
    const auto items = lengthItems(lengths);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text(), "2,5 м (1 шт.)");
    EXPECT_EQ(items[1].text(), "3 м (2 шт.)");
    // The flags match the items by position. The lengths are changed in place, and the indexes of
    // the changed ones are returned.
    const auto changed = applyLengths(lengths, items, {false, true, false, false}, 4);
    EXPECT_EQ(changed, std::vector<int>({0, 1}));
    EXPECT_EQ(lengths, std::vector<double>({4, 4, 5, 2.5, 30}));  // 30 m is not "3 м"
}

TEST(EditorRules, ReselectionOrder)
{
    // The deleted element's own kind comes first, then the others in a fixed order. When all of a
    // kind are gone, that kind is left out.
    EXPECT_EQ(reselectOrder(Kind::GorProv),
              std::vector<Kind>({Kind::GorProv, Kind::Region, Kind::Object, Kind::VertElek, Kind::Ograda}));
    EXPECT_EQ(reselectOrderAfterAll(Kind::VertElek),
              std::vector<Kind>({Kind::Region, Kind::Object, Kind::GorProv, Kind::Ograda}));
}
