/*
 * Tests the placing of vertical electrodes along straight conductors, either the selected one or,
 * with toAll, all the branches together. PlaceElectrodes returns a variant: a Placement with
 * points and a report, or a QString saying why the input is refused. The helpers build an input
 * round one conductor and unwrap the result, and the tests then change only the fields their mode
 * needs. FittingSpacings, which lists the spacings that divide a conductor evenly, is checked on
 * its own.
 */
#include "InsVertGCalc.h"
#include "PlanFixture.h"

#include <gtest/gtest.h>

using namespace kont;
using namespace zutest;

namespace {

// The selected conductor is also the only one in the list. Tests with several branches replace
// in.conductors afterwards.
PlacementInput insVertOn(zu::Segment selected, PlaceMode mode)
{
    PlacementInput in;
    in.mode = mode;
    in.selected = selected;
    in.conductors = {selected};
    in.snap = 0.01;
    return in;
}

Placement insVertPlaced(const PlacementInput& in)
{
    auto r = PlaceElectrodes(in);
    if (auto* refused = std::get_if<QString>(&r)) {
        // A refusal is recorded without ending the test, and an empty placement is returned, so a
        // table of cases runs on to its end.
        ADD_FAILURE() << refused->toStdString();
        return {};
    }
    return std::get<Placement>(r);
}

std::vector<double> insVertXs(const Placement& p)
{
    std::vector<double> xs;
    for (QPointF q : p.points)
        xs.push_back(q.x());
    return xs;
}

}  // namespace

TEST(InsVertGCalc, ModesOnOneConductor)
{
    const zu::Segment bar = along(0, 0, 10);
    struct Case {
        const char* name;
        PlaceMode mode;
        double q;
        int N;
        double s;
        std::vector<double> xs;
    };
    // In these cases q is the offset, N the count and s the spacing; a mode's unused values are
    // just filled in. Offset measures q from both ends, so 6 on a 10 m bar leaves no place and
    // yields an empty result, not a refusal. Count measures q from the start only: 4 electrodes
    // from 1 m stand (10 − 1) / 3 = 3 m apart. Spacing stops at the last whole step, so 3 m ends
    // at 9 and the last metre stays bare.
    const Case cases[] = {
        {"ends", PlaceMode::Ends, 0, 8, 5, {0, 10}},
        {"offset 2", PlaceMode::Offset, 2, 8, 5, {2, 8}},
        {"offset 5 meets in the middle", PlaceMode::Offset, 5, 8, 5, {5}},
        {"offset too long", PlaceMode::Offset, 6, 8, 5, {}},
        {"centre", PlaceMode::Centre, 0, 8, 5, {5}},
        {"4 from 1 m", PlaceMode::Count, 1, 4, 5, {1, 4, 7, 10}},
        {"3 from the start", PlaceMode::Count, 0, 3, 5, {0, 5, 10}},
        {"2, the least the count takes: both ends", PlaceMode::Count, 1, 2, 5, {1, 10}},
        {"every 3 m", PlaceMode::Spacing, 0, 8, 3, {0, 3, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput in = insVertOn(bar, c.mode);
        in.q = c.q;
        in.N = c.N;
        in.s = c.s;
        EXPECT_EQ(insVertXs(insVertPlaced(in)), c.xs);
    }
    // Going the other way along Y.
    PlacementInput down = insVertOn(across(2, 0, 6), PlaceMode::Spacing);
    down.s = 2;
    down.q = 1;
    EXPECT_EQ(insVertPlaced(down).points, (Path{{2, 1}, {2, 3}, {2, 5}}));
}

TEST(InsVertGCalc, ExistingElectrodesAreSkippedAndReported)
{
    PlacementInput in = insVertOn(along(0, 0, 10), PlaceMode::Ends);
    in.electrodes = {{0, 0}};
    const Placement p = insVertPlaced(in);
    EXPECT_EQ(p.points, (Path{{10, 0}}));
    EXPECT_EQ(p.report, (QStringList{"Добавлено вертикальных электродов - 1 шт.", "",
                                     "Проигнорировано добавление вертикальных электродов из-за совпадения их "
                                     "координат с координатами существующих электродов проекта - 1 шт.",
                                     "Координаты электродов - (0; 0)."}));
}

TEST(InsVertGCalc, SharesAcrossBranches)
{
    PlacementInput in = insVertOn(along(0, 0, 10), PlaceMode::Count);
    in.toAll = true;
    in.N = 4;
    in.conductors = {along(0, 0, 10), along(0, 20, 30)};
    // Electrodes are shared by length: of 40 m the branches hold 10 and 30, so 4 electrodes split
    // into 1 and 3. A single one goes to the middle of its branch, while several run from end to
    // end.
    EXPECT_EQ(insVertPlaced(in).points, (Path{{5, 0}, {0, 20}, {15, 20}, {30, 20}}));
    // Equal remainders: the first branch takes the extra electrode.
    in.conductors = {along(0, 0, 10), along(0, 20, 10), along(0, 40, 10)};
    // Each branch is due 4 / 3 electrodes, so each gets one and the fourth is left over.
    EXPECT_EQ(insVertPlaced(in).points, (Path{{0, 0}, {10, 0}, {5, 20}, {5, 40}}));
    // A branch round a corner: the point past the joint lies on the second piece.
    in.conductors = {along(0, 0, 10), across(10, 0, 10)};
    in.N = 3;
    // The two pieces form one branch of 20 m, so three electrodes stand 10 m apart along it and
    // the joint gets one, not two.
    EXPECT_EQ(insVertPlaced(in).points, (Path{{0, 0}, {10, 0}, {10, 10}}));
}

TEST(InsVertGCalc, Crossings)
{
    const zu::Segment bar = along(0, 5, 10), stem = across(5, 5, 10);
    // A crossing counts only inside the selected conductor. The same T joint therefore gives a
    // point when the bar is selected and none when the stem, which merely ends there, is.
    auto at = [](zu::Segment selected, std::vector<zu::Segment> all) {
        PlacementInput in = insVertOn(selected, PlaceMode::Crossings);
        in.conductors = std::move(all);
        return insVertPlaced(in).points;
    };
    EXPECT_EQ(at(bar, {bar, across(5, 0, 10)}), (Path{{5, 5}}));  // "+"
    EXPECT_EQ(at(bar, {bar, stem}), (Path{{5, 5}}));              // T, the bar selected
    EXPECT_TRUE(at(stem, {bar, stem}).empty());                   // T, the stem selected
    EXPECT_TRUE(at(bar, {bar, across(10, 5, 5)}).empty());        // L joint
}

TEST(InsVertGCalc, SpacingsThatFit)
{
    PlacementInput in = insVertOn(along(0, 0, 20), PlaceMode::Spacing);
    in.L = 3;
    in.snap = 0.5;
    // Each spacing is a multiple of 0,5 that goes into 20 m a whole number of times: 10, 8, 5, 4
    // and 2 times.
    EXPECT_EQ(FittingSpacings(in), (std::vector<double>{2, 2.5, 4, 5, 10}));
    // 0,7 m in steps of 0,1: seven steps, which binary division misses.
    in.selected = along(0, 0, 0.7);
    in.L = 0.2;
    in.snap = 0.1;
    const auto fine = FittingSpacings(in);
    ASSERT_FALSE(fine.empty());
    EXPECT_EQ(fine.front(), 0.1);
    // Every branch must take the spacing.
    in.toAll = true;
    in.L = 3;
    in.snap = 0.5;
    in.conductors = {along(0, 0, 20), along(0, 10, 10)};
    // 4 drops out because 10 / 4 = 2,5 is not whole. The selected conductor is still the 0,7 m
    // one, which none of these spacings divides, so with toAll only the listed branches decide.
    EXPECT_EQ(FittingSpacings(in), (std::vector<double>{2, 2.5, 5, 10}));
}

TEST(InsVertGCalc, RefusedInput)
{
    struct Case {
        const char* name;
        PlaceMode mode;
        bool toAll;
        double q;
        int N;
        double s;
        const char* message;
    };
    // Some refusals come from rounding: an offset of 9,9996 leaves 0,0004 m for two gaps, or
    // 0,0002 m each, which is 0 to three decimals. A spacing of 0,01 is valid in itself but would
    // need 1001 electrodes on 10 m.
    const Case cases[] = {
        {"one electrode", PlaceMode::Count, false, 0, 1, 5, "Ошибка. Значение количества вертикальных электродов должно быть не меньше 2."},
        {"too many", PlaceMode::Count, false, 0, 101, 5, "не больше 100"},
        {"step rounds to 0", PlaceMode::Count, false, 9.9996, 3, 5, "слишком мала"},
        {"no usable length", PlaceMode::Count, true, 10, 4, 5, "больше 0"},
        {"spacing 0", PlaceMode::Spacing, false, 0, 8, 0, "больше 0"},
        {"spacing rounds to 0", PlaceMode::Spacing, false, 0, 8, 0.0004, "не меньше 0,001"},
        {"spacing places too many", PlaceMode::Spacing, false, 0, 8, 0.01, "более 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput in = insVertOn(along(0, 0, 10), c.mode);
        in.toAll = c.toAll;
        in.q = c.q;
        in.N = c.N;
        in.s = c.s;
        const auto r = PlaceElectrodes(in);
        // This must stop the test on failure, because std::get throws when the variant holds a
        // Placement.
        ASSERT_TRUE(std::holds_alternative<QString>(r));
        EXPECT_TRUE(std::get<QString>(r).contains(QString::fromUtf8(c.message))) << std::get<QString>(r).toStdString();
    }
}
