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

// Where no side has the room: the side with the most, narrowed towards the least size, never over
// the host's title bar or the control that asked (but where nothing else is left: the title bar
// kept clear longest), covering the least of the host it can.
TEST(BesideWindow, WithoutRoomOnTheSideWithTheMostClearOfTheTitleAndTheControlUsed)
{
    const struct {
        const char* what;
        QRect room;
        QRect host;
        QRect used;
        QRect expected;
        bool usedClear;
    } cases[] = {
        // A maximised window: its title bar at the top, "Справка..." at the foot on the right.
        {"maximised at 1024 x 600", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {910, 560, 100, 30}, {424, 24, 600, 536}, true},
        {"maximised at 1920 x 1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1800, 1040, 100, 30}, {1320, 24, 600, 650}, true},
        {"the control in its way on the right", {0, 0, 1280, 720}, {0, 0, 1280, 720}, {700, 300, 40, 30}, {0, 24, 600, 650}, true},
        // Room on the left more than on the right: there, level with the host just under its title bar.
        {"a window more to the right", {0, 0, 1920, 1080}, {300, 100, 1400, 900}, {1580, 960, 100, 30}, {0, 124, 600, 650}, true},
        {"a wide window at the top: below it", {0, 0, 1280, 720}, {0, 0, 1280, 500}, {1160, 460, 100, 30}, {0, 320, 900, 400}, true},
        {"no room beside a control across the window", {0, 0, 800, 480}, {0, 0, 800, 480}, {0, 200, 800, 30}, {200, 24, 600, 456}, false},
    };
    const QSize frame(900, 650), least(600, 400);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect title(c.host.left(), c.host.top(), c.host.width(), 24);
        const QRect placed = FrameBeside(c.host, frame, c.room, {least, {title, c.used}});
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.room.contains(placed));
        EXPECT_FALSE(placed.intersects(title));
        EXPECT_NE(placed.intersects(c.used), c.usedClear);
        EXPECT_GE(placed.width(), least.width());
        EXPECT_GE(placed.height(), least.height());
    }
}

// Beside a dialog as tall as the screen: clear of its buttons (OK, Отмена, Справка...) too, where
// the side's room allows; where nothing keeps them clear with the control that asked, the
// buttons are given up first, never the title bar.
TEST(BesideWindow, ClearOfADialogsButtonsWhereTheRoomAllowsGivenUpBeforeTheControlUsed)
{
    const QRect room(0, 0, 1366, 768), host(320, 0, 726, 735);
    const QRect title(320, 0, 726, 20), buttons(474, 695, 559, 22);
    const struct {
        const char* what;
        QRect used;
        QRect expected;
        bool buttonsClear;
    } cases[] = {
        {"between the title bar and the buttons", {330, 100, 80, 30}, {766, 20, 600, 584}, true},
        {"the control used across the dialog", {320, 300, 726, 30}, {766, 330, 600, 438}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = FrameBeside(host, {634, 584}, room, {{600, 400}, {title, c.used, buttons}});
        EXPECT_EQ(placed, c.expected);
        EXPECT_FALSE(placed.intersects(title));
        EXPECT_FALSE(placed.intersects(c.used));
        EXPECT_NE(placed.intersects(buttons), c.buttonsClear);
    }
}

// Anywhere on the screen clear of what it must not cover (a dialog's title bar and its buttons):
// over the least of the host, at the size asked where that covers no more of it, down to the least
// size otherwise; none where no part of the room has the room for the least.
TEST(BesideWindow, ClearOfTheButtonsWhereverTheScreenHasAPlace)
{
    const QRect room(0, 0, 1024, 600);
    // The range editor as openbox put it at 1024 x 600: its title bar, the ▲ ✔ ✖ of its three
    // tables and «Закрыть» over «Справка...» at its right; x 0–786 holds only its cells.
    const QRect editor(130, 0, 762, 600);
    const QList<QRect> editorButtons{{130, 0, 762, 20}, {787, 59, 81, 21}, {787, 211, 81, 21}, {787, 363, 81, 21}, {787, 500, 81, 66}};
    const struct {
        const char* what;
        QRect host;
        QSize frame, least;
        QList<QRect> keepClear;
        QRect expected;  // the best; null: none
    } cases[] = {
        {"over the cells left of the buttons, at its least", editor, {634, 496}, {632, 433}, editorButtons, {0, 20, 632, 433}},
        {"no smaller than its least", editor, {900, 496}, {800, 433}, editorButtons, {}},
        {"at its size beside the host where it covers none of it", {300, 100, 500, 400}, {300, 450}, {200, 300},
         {{300, 100, 500, 20}, {700, 380, 90, 100}}, {0, 100, 300, 450}},
        {"beside the host, its top level with the host's", {0, 150, 700, 300}, {600, 500}, {300, 100},
         {{0, 150, 700, 20}, {600, 400, 90, 40}}, {700, 100, 324, 500}},
        {"buttons across the whole room", {100, 100, 800, 400}, {600, 400}, {500, 340},
         {{100, 100, 800, 20}, {0, 250, 1024, 20}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QRect> placed = FramesClearOf(c.host, c.frame, c.least, room, c.keepClear);
        ASSERT_EQ(placed.isEmpty(), c.expected.isNull());
        if (placed.isEmpty()) continue;
        EXPECT_EQ(placed.first(), c.expected);
        for (const QRect& p : placed) {
            EXPECT_TRUE(room.contains(p));
            EXPECT_GE(p.width(), std::min(c.least.width(), c.frame.width()));
            EXPECT_GE(p.height(), std::min(c.least.height(), c.frame.height()));
            EXPECT_LE(p.width(), c.frame.width());
            EXPECT_LE(p.height(), c.frame.height());
            for (const QRect& k : c.keepClear) EXPECT_FALSE(p.intersects(k)) << p.x() << "," << p.y();
        }
    }
}
