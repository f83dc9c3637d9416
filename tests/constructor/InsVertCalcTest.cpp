/*
 * Tests the placing of vertical electrodes along a closed contour, first as plain calculation and
 * then through the dialog that previews it. The calculation tests feed an InsVertInput and a rule
 * to placeElectrodes and compare the points as one string, so their order counts as well as their
 * positions. The dialog tests hand over the same rectangle with a plan, choose a rule, press the
 * preview button and read the marks or the recorded message.
 */
#include "InsVertCalc.h"
#include "InsVertU.h"
#include "Messages.h"
#include "RadioGroup.h"
#include "NumText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zu;

namespace {

// The 30 × 20 m rectangle at (5; 5), snap step 1 m.
InsVertInput rectangle()
{
    InsVertInput in;
    in.contour = {{5, 5}, {35, 5}, {35, 25}, {5, 25}};
    // Set by hand and must agree with the contour: 2 · (30 + 20) = 100.
    in.perimeter = 100;
    in.snap = 1;
    return in;
}

QString points(const InsVertOutcome& r)
{
    QStringList out;
    for (const auto& p : r.added)
        out << QStringLiteral("(%1; %2)").arg(num::general(p.x), num::general(p.y));
    return out.join(' ');
}

}  // namespace

TEST(InsVert, ProposedCountsAndSpacings)
{
    // The two lists answer each other on a perimeter of 100 m: 10, 20, 25 and 50 electrodes stand
    // 10, 5, 4 and 2 m apart.
    EXPECT_EQ(proposedCounts(100, 1, 3), QStringList({"10", "20", "25", "50"}));
    EXPECT_EQ(proposedSpacings(100, 1, 3), QStringList({"2", "4", "5", "10"}));
}

TEST(InsVert, RulesOnTheRectangle)
{
    // The parameters are positional: after the rule and the 3 come the offset, the count and the
    // spacing. A count of 10 on 100 m is a spacing of 10 m, so those two cases expect the same
    // points. In the last case the offsets from both ends of a 20 m side meet at its middle and
    // give one electrode, not two.
    struct Case {
        InsVertParams p;
        const char* expected;
    } cases[] = {
        {{InsVertRule::Corners}, "(5; 5) (35; 5) (35; 25) (5; 25)"},
        {{InsVertRule::Offset, 3, 1}, "(6; 5) (34; 5) (35; 6) (35; 24) (34; 25) (6; 25) (5; 6) (5; 24)"},
        {{InsVertRule::Midpoints}, "(20; 5) (35; 15) (20; 25) (5; 15)"},
        {{InsVertRule::Count, 3, 1, 10},
         "(5; 5) (15; 5) (25; 5) (35; 5) (35; 15) (35; 25) (25; 25) (15; 25) (5; 25) (5; 15)"},
        {{InsVertRule::Spacing, 3, 1, 4, 10},
         "(5; 5) (15; 5) (25; 5) (35; 5) (35; 15) (35; 25) (25; 25) (15; 25) (5; 25) (5; 15)"},
        {{InsVertRule::Offset, 3, 10}, "(15; 5) (25; 5) (35; 15) (25; 25) (15; 25) (5; 15)"},  // 20 m sides: one each
    };
    for (const auto& c : cases)
        EXPECT_EQ(points(placeElectrodes(rectangle(), c.p)), c.expected);

    InsVertInput in = rectangle();
    // A line at x = 20 running from y = 0 to 30 cuts only the two sides along X, at y = 5 and y =
    // 25.
    in.conductors = {QLineF(20, 0, 20, 30)};
    EXPECT_EQ(points(placeElectrodes(in, {InsVertRule::Crossings})), "(20; 5) (20; 25)");
}

TEST(InsVert, TakenPositionsAreRefusedAndReported)
{
    InsVertInput in = rectangle();
    in.electrodes = {{5, 5}};
    const auto r = placeElectrodes(in, {InsVertRule::Corners});
    EXPECT_EQ(r.added.size(), 3u);
    EXPECT_EQ(r.refused, 1);
    const QStringList report = r.report();
    EXPECT_EQ(report[0], "Добавлено вертикальных электродов - 3 шт.");
    EXPECT_EQ(report.last(), "Координаты электродов - (5; 5).");
}

TEST(InsVert, CountAndSpacingLimits)
{
    // The limits themselves are allowed: 300 electrodes pass and 301 do not, and a spacing equal
    // to the snap step passes.
    EXPECT_TRUE(countFault(3).contains("не меньше 4"));
    EXPECT_TRUE(countFault(301).contains("не больше 300"));
    EXPECT_TRUE(countFault(300).isEmpty());
    EXPECT_TRUE(spacingFault(0.5, 1).contains("шага привязки"));
    EXPECT_TRUE(spacingFault(1, 1).isEmpty());
}

TEST(InsVert, PolygonClosingSideAlongX)
{
    // First side along Y: the closing side runs along X and gets electrodes at the spacing too.
    InsVertInput in;
    in.contour = {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 0}};
    in.snap = 1;
    const auto r = placeElectrodes(in, {InsVertRule::Spacing, 3, 1, 4, 2.5});
    // The sides add up to 10 + 10 + 5 + 5 + 5 + 5 = 40 m, and 40 / 2,5 = 16 electrodes. The one
    // halfway along the closing side falls at x = 2,5, between two snap positions, so either 2 or
    // 3 is accepted below.
    EXPECT_EQ(points(r).count('('), 16);
    EXPECT_TRUE(points(r).contains("(2; 0)") || points(r).contains("(3; 0)")) << points(r).toStdString();
}

TEST(InsVert, ThePreviewShowsEachNewElectrodeWithItsHint)
{
    msg::Recorder boxes;
    TInsVertF dialog;
    InsVertInput in = rectangle();
    in.electrodes = {{5, 5}};  // one corner already taken
    dialog.setInput(in, 500, PlainPainting(QSize(400, 400), Qt::white), QImage(400, 20, QImage::Format_RGB32),
                    QImage(20, 400, QImage::Format_RGB32), "3");
    dialog.rdgTip->setItemIndex(0);
    dialog.findChild<QPushButton*>("btnPreview")->click();
    const QList<PreviewMark> markers = dialog.preview_->marks();
    ASSERT_EQ(markers.size(), 3);
    EXPECT_EQ(markers[0].hint.section('\n', 1, 1), "координаты: Х=35 м, Y=5 м; ");
    // At about 7,6 pixels per metre (35; 5) lies at (266, 38), and the picture's corner is 5
    // pixels up and left of that. This mark comes first because the corner (5; 5) is taken.
    EXPECT_EQ(markers[0].rect.topLeft(), QPoint(266 - 5, 38 - 5));
}

// A count typed is the count: "2" stays "2" beside the list's 20 and 25, and "Просмотр" refuses
// it with its message, placing nothing (it became 20 as it was typed and 20 were placed).
TEST(InsVert, ACountTypedIsNotCompletedFromTheList)
{
    msg::Recorder boxes;
    TInsVertF dialog;
    dialog.setInput(rectangle(), 500, PlainPainting(QSize(400, 400), Qt::white), QImage(400, 20, QImage::Format_RGB32),
                    QImage(20, 400, QImage::Format_RGB32), "3");
    dialog.show();
    dialog.activateWindow();
    // Typed keys and focus need an active window, so the test stops here if the window never
    // becomes one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Without an entry starting with 2 in the list there would be nothing to complete to, and the
    // check below would prove nothing.
    ASSERT_GE(dialog.cmbVertElekKol->findText("20"), 0);
    dialog.rdgTip->setItemIndex(3);
    emit dialog.rdgTip->clicked(3);
    dialog.cmbVertElekKol->setFocus();
    // Selecting the text makes the typed 2 replace what the field holds instead of adding to it.
    dialog.cmbVertElekKol->lineEdit()->selectAll();
    QTest::keyClicks(dialog.cmbVertElekKol, "2");
    EXPECT_EQ(dialog.cmbVertElekKol->currentText(), "2");
    dialog.findChild<QPushButton*>("btnPreview")->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Значение количества вертикальных электродов должно быть не меньше 4."});
    EXPECT_TRUE(dialog.preview_->marks().isEmpty());
}
