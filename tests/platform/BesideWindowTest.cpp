// Where a window opens beside another: clear of it on the first side with the room, else where it
// covers the least of it, and never beyond the screen's room.
#include "BesideWindow.h"

#include <gtest/gtest.h>

TEST(BesideWindow, ClearOfTheHostWhereASideHasTheRoomElseCoveringTheLeast)
{
    const QRect room(0, 0, 1366, 728);
    const struct {
        const char* what;
        QRect host;
        QSize frame;
        QRect expected;
    } cases[] = {
        {"right of it", {0, 0, 600, 400}, {500, 400}, {600, 0, 500, 400}},
        {"left of a host at the right edge", {766, 0, 600, 400}, {500, 400}, {266, 0, 500, 400}},
        {"below a host as wide as the room", {0, 100, 1366, 300}, {600, 200}, {0, 400, 600, 200}},
        {"above a host at the bottom", {0, 428, 1366, 300}, {600, 300}, {0, 128, 600, 300}},
        {"moved in where it covers the least", {100, 100, 1000, 500}, {800, 600}, {566, 100, 800, 600}},
        {"a host filling the room: on the screen", {0, 0, 1366, 728}, {600, 300}, {766, 0, 600, 300}},
        {"larger than the room: the room", {200, 100, 600, 400}, {2000, 900}, {0, 0, 1366, 728}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = FrameBeside(c.host, c.frame, room);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(room.contains(placed));
    }
}
