#include "PlanFixture.h"
#include "SchemeTest.h"

#include <gtest/gtest.h>

using namespace zu;
using namespace zutest;

namespace {

struct SchemeCase {
    const char* name;
    Plan plan;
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
    const QPointF L[] = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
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
            ASSERT_TRUE(fault) << c.name;
            EXPECT_TRUE(fault->message.contains(QString::fromUtf8(c.fault))) << c.name << ": " << fault->message.toStdString();
        }
    }
}

TEST(SchemeTest, NestedPairNamesBothContours)
{
    const auto p = ContoursNested({rect(30, 30, 5, 5), rect(0, 0, 20, 20), rect(0, 5, 5, 5)});
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, std::make_pair(1, 2));
}
