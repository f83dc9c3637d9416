/*
 * Runs small hand-made plans and 4000 random ones through TestScheme, which answers with the fault
 * it found or with nothing. The hand-made plans are rows of a table, each holding a piece of the
 * message it expects. Each random plan goes to both TestScheme and PlainTestScheme, and the two
 * must agree on whether there is a fault, on its message and on the two positions it names.
 * ContoursNested and ElectrodesAtOnePoint are also called directly, to pin which pair they report.
 */
#include "PlanFixture.h"
#include "SchemeTest.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace zu;
using namespace zutest;

namespace {

struct SchemeCase {
    const char* name;
    Plan plan;
    // Second argument of TestScheme. With false, two rods at one point off the contour still pass.
    bool electrodes;
    const char* fault;  // a piece of the message, or nullptr when the scheme passes
};

Plan contours(std::vector<Contour> c, std::vector<Segment> g = {}, std::vector<Electrode> v = {})
{
    Plan p;
    p.contours = std::move(c);
    p.conductors = std::move(g);
    p.electrodes = std::move(v);
    return p;
}

}  // namespace

TEST(SchemeTest, RulesInOrder)
{
    // An L whose notch is the square from (5, 5) to (10, 10). The side from (0, 10) back to (0, 0)
    // is not listed but implied, and the row with a rod at (0, 4) checks that it counts as a side.
    const QPointF L[] = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    // Many rows sit just on one side of a rule. In "same-extent overlap" the squares span x 0 to
    // 10 and 5 to 15 at equal height, so their sides only touch or run along each other and none
    // cross, yet an area 5 wide is shared. Rods at 5 and 5.001 differ in the third decimal and so
    // remain two points.
    const SchemeCase cases[] = {
        {"shared side", contours({rect(0, 0, 10, 10), rect(10, 0, 10, 10)}), false, nullptr},
        {"same-extent overlap", contours({rect(0, 0, 10, 10), rect(5, 0, 10, 10)}), false, "пересечения площадей"},
        {"proper crossing", contours({rect(0, 0, 10, 10), rect(5, 5, 10, 10)}), false, "пересечения площадей"},
        {"strictly inside", contours({rect(0, 0, 20, 20), rect(5, 5, 5, 5)}), false, "полного вхождения"},
        // Touching the left or right side from inside once slipped through both contour rules.
        {"inside touching left", contours({rect(0, 0, 20, 20), rect(0, 5, 5, 5)}), false, "полного вхождения"},
        {"inside touching right", contours({rect(0, 0, 20, 20), rect(15, 5, 5, 5)}), false, "полного вхождения"},
        {"inside touching corner", contours({rect(0, 0, 20, 20), rect(0, 0, 5, 5)}), false, "полного вхождения"},
        {"inside polygon notch", contours({poly(0, 0, {L[0], L[1], L[2], L[3], L[4], L[5]}), rect(0, 5, 5, 5)}),
         false, "полного вхождения"},
        {"polygon beside its notch", contours({poly(0, 0, {L[0], L[1], L[2], L[3], L[4], L[5]}), rect(5, 5, 5, 5)}),
         false, nullptr},
        {"conductor joined to conductor only", contours({rect(0, 0, 10, 10)}, {along(20, 5, 5), across(22, 0, 10)}),
         false, nullptr},
        {"loose conductor", contours({rect(0, 0, 10, 10)}, {along(20, 5, 5)}), false, "соединен хотя бы"},
        {"conductor along a side", contours({rect(0, 0, 10, 10)}, {along(2, 0, 5)}), false, "на сторону контура"},
        {"conductor sharing an end", contours({rect(0, 0, 10, 10)}, {along(10, 5, 5)}), false, nullptr},
        {"conductors end to end", contours({rect(0, 0, 10, 10)}, {along(0, 5, 5), along(5, 5, 5)}), false, nullptr},
        {"conductors from one point", contours({rect(0, 0, 10, 10)}, {along(0, 5, 5), along(0, 5, 8)}), false,
         "другой горизонтальный"},
        {"perpendicular from one point", contours({rect(0, 0, 10, 10)}, {along(2, 5, 5), across(2, 5, 3)}), false,
         nullptr},
        {"no electrodes", contours({rect(0, 0, 10, 10)}), true, "обязательно должна содержать"},
        {"grid mode ignores electrodes", contours({rect(0, 0, 10, 10)}, {}, {rod(50, 50), rod(50, 50)}), false,
         nullptr},
        {"loose electrode", contours({rect(0, 0, 10, 10)}, {}, {rod(5, 5)}), true, "либо с одним из контуров"},
        {"electrode on closing side", contours({poly(0, 0, {L[0], L[1], L[2], L[3], L[4], L[5]})}, {}, {rod(0, 4)}),
         true, nullptr},
        {"electrode on conductor", contours({rect(0, 0, 10, 10)}, {along(0, 5, 10)}, {rod(4, 5)}), true, nullptr},
        {"electrodes 1 mm apart", contours({rect(0, 0, 10, 10)}, {}, {rod(5, 0), rod(5.001, 0)}), true, nullptr},
        {"electrodes at one point", contours({rect(0, 0, 10, 10)}, {}, {rod(5, 0), rod(5, 0)}), true,
         "не должен накладываться на другой вертикальный"},
    };
    for (const auto& c : cases) {
        const auto fault = TestScheme(c.plan, c.electrodes);
        if (!c.fault)
            EXPECT_FALSE(fault) << c.name << ": " << (fault ? fault->message.toStdString() : "");
        else {
            // Has to be an ASSERT: the next line reads the message through the result, which must
            // not be empty.
            ASSERT_TRUE(fault) << c.name;
            EXPECT_TRUE(fault->message.contains(QString::fromUtf8(c.fault))) << c.name << ": " << fault->message.toStdString();
        }
    }
}

TEST(SchemeTest, NestedPairNamesBothContours)
{
    // The contour at position 0 stands clear of the others, so the expected pair can't come from
    // simply naming the first two. Positions count from zero.
    const auto p = ContoursNested({rect(30, 30, 5, 5), rect(0, 0, 20, 20), rect(0, 5, 5, 5)});
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, std::make_pair(1, 2));
}

// The quick test against the rule over every pair, on random plans dense in the cases that
// matter: shared sides, conductors end to end and along one another, electrodes on ends and
// at one point, values equal at 3 decimals only.
TEST(SchemeTest, QuickTestFindsWhatThePairRuleFinds)
{
    // The fixed seed and a plain remainder give the same numbers on each run, so a failing round
    // can be repeated. A standard distribution may give other numbers in another library.
    std::mt19937 rnd(20261214);
    // Gives 0 to n - 1. n must be above zero, since a remainder by zero is undefined.
    auto pick = [&rnd](int n) { return int(rnd() % unsigned(n)); };
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300};
    // Values lie on a grid of half units, so points often coincide: coord(12) gives 0 to 11.5
    // before the small shift.
    auto coord = [&](int cells) {
        if (pick(300) == 0)
            return odd[pick(3)];  // a damaged record
        double v = pick(cells * 2) * 0.5;
        // For example 2.5 becomes 2.5004 or 2.4996, and both round to 2.500.
        if (pick(10) == 0)
            v += pick(2) ? 0.0004 : -0.0004;  // the same point at 3 decimals
        return v;
    };
    const QPointF L[] = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    // Indexed by the number of the fault's kind, which must stay below 5.
    int faults[5] = {};
    for (int round = 0; round < 4000; ++round) {
        Plan p;
        // Tidy contours are 4 by 4 and stand on a grid of step 4, three to a row, so they can
        // share sides but not overlap. Contour 3, for instance, starts at (0, 4). In the other
        // rounds contours fall anywhere, and their faults would hide those of conductors and
        // electrodes.
        const bool tidy = round % 2 == 0;  // contours in cells of their own: the later rules get their turn
        const int nc = pick(5);
        for (int k = 0; k < nc; ++k) {
            const double x = tidy ? 4.0 * (k % 3) : coord(12), y = tidy ? 4.0 * (k / 3) : coord(12);
            if (pick(3) == 0) {
                p.contours.push_back(poly(x, y, {L[0], L[1], L[2], L[3], L[4], L[5]}));
                if (pick(100) == 0)
                    p.contours.back().corners[std::size_t(pick(6))].rx() = odd[pick(3)];
            } else
                p.contours.push_back(rect(x, y, tidy ? 4 : 1 + pick(6), tidy ? 4 : 1 + pick(6)));
        }
        const int ng = pick(12);
        for (int k = 0; k < ng; ++k) {
            // Lengths run from 0.5 to 5 in half units, the grid of the coordinates, so that
            // conductors often meet end to end.
            const double x = coord(12), y = coord(12), l = 0.5 * (1 + pick(10));
            p.conductors.push_back(pick(2) ? along(x, y, l) : across(x, y, l));
        }
        // Points where an electrode touches something: both ends and the middle of each conductor,
        // and the corners of each contour.
        std::vector<QPointF> ends;
        for (const Segment& g : p.conductors)
            ends.insert(ends.end(), {g.start(), g.end(), (g.start() + g.end()) / 2});
        for (const Contour& c : p.contours)
            for (const QPointF& q : absoluteCorners(c))
                ends.push_back(q);
        const int nv = pick(10);
        for (int k = 0; k < nv; ++k) {
            // Three electrodes in four take a collected point, and two may take the same one. The
            // check for an empty list comes first because pick can't be called with 0.
            QPointF q = !ends.empty() && pick(4) ? ends[std::size_t(pick(int(ends.size())))] : QPointF(coord(12), coord(12));
            p.electrodes.push_back(rod(q.x(), q.y()));
        }
        for (bool withElectrodes : {false, true}) {
            const auto quick = TestScheme(p, withElectrodes), plain = PlainTestScheme(p, withElectrodes);
            // Once this holds, a fault in quick means one in plain too, so the lines below may
            // read both.
            ASSERT_EQ(bool(quick), bool(plain)) << "round " << round;
            if (!quick)
                continue;
            // One plan can count twice, once for each electrode setting.
            ++faults[int(quick->kind)];
            ASSERT_EQ(quick->message, plain->message) << "round " << round;
            ASSERT_EQ(quick->first, plain->first) << "round " << round;
            ASSERT_EQ(quick->second, plain->second) << "round " << round;
        }
    }
    // Every rule had its say.
    for (FaultKind k : {FaultKind::Kontur, FaultKind::GorProv, FaultKind::VertElek, FaultKind::NoElectrodes})
        EXPECT_GT(faults[int(k)], 20) << int(k);
}

TEST(SchemeTest, ElectrodesAtOnePointNameTheFirstThatHasATwin)
{
    // A twin found late still names the first electrode of its pair; not a number is no point.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Positions 1 and 2 are the first twins met when reading from left to right, but position 0
    // has its twin at 3 and comes earlier, so (0, 3) is the answer.
    EXPECT_EQ(ElectrodesAtOnePoint({rod(1, 1), rod(2, 2), rod(2, 2), rod(1, 1)}), std::make_pair(0, 3));
    // 0.0 and -0.0 compare equal though their bits differ, so a key made from the raw bits would
    // miss this pair.
    EXPECT_EQ(ElectrodesAtOnePoint({rod(0, 1), rod(-0.0, 1)}), std::make_pair(0, 1));
    EXPECT_FALSE(ElectrodesAtOnePoint({rod(none, 1), rod(none, 1), rod(1, 1)}));
}
