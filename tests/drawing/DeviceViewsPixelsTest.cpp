// The plan and the slanted main view of a device of vertical elements, pixel for pixel, in
// every setting their callers use (plain rods, filler circles, rods from the ground line,
// filled columns with a band, elements from the ground with their dimensions lowered), against
// the checksums of the pictures as they are drawn (DeviceViewsPixels.txt beside this file).
#include "DeviceViews.h"
#include "DrawFixture.h"
#include "DrawSettings.h"
#include "ImageChecksum.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace draw;

namespace {

// The name becomes part of the key in the checksum file, so a renamed shape no longer finds its
// picture.
struct DevicePixelsShape {
    const char* name;
    StandSides sides;
};

// Every shape at 1 : 200, 3 m and 30 m apart; with `cutLong` the sides longer than 400 px are
// broken as the views break them before the plan.
std::vector<DevicePixelsShape> devicePixelsShapes(bool cutLong)
{
    std::vector<DevicePixelsShape> out;
    // The result is dereferenced without a check, so a shape added here must be one for which
    // standContour gives a value.
    const auto contour = [](double s, const char* shape, QStringList intervals) {
        return *standContour(200, s, QString::fromUtf8(shape), intervals);
    };
    // Works on a copy and returns it. Each length has a flag of its own: 401 becomes 400 with the
    // flag set, while 400 stays whole.
    const auto broken = [](StandSides d) {
        const auto cut = [](int& w, bool& b) {
            if (w > 400) {
                w = 400;
                b = true;
            }
        };
        cut(d.lgPx, d.br);
        cut(d.wa, d.ba);
        cut(d.wb, d.bb);
        cut(d.wc, d.bc);
        cut(d.wd, d.bd);
        return d;
    };
    // The last number is the full length: 5 elements at 3 m have 4 gaps, which make 12 m.
    out.push_back({"row", standRow(200, 3, 5, 12)});
    out.push_back({"row of two", standRow(200, 3, 2, 3)});
    out.push_back({"rows", standRows(200, 3, 3, 4)});
    for (double s : {3.0, 30.0}) {
        // The word "broken" in a name follows the 30 m spacing alone, not cutLong. Both lists
        // therefore use the same names, and the main view gets a "broken" shape with its sides
        // still uncut.
        const bool cutting = s > 10;
        const auto add = [&](const char* name, StandSides d) { out.push_back({name, cutting && cutLong ? broken(d) : d}); };
        // 8 elements have 7 gaps, so the row is 21 m long at 3 m and 210 m at 30 m.
        add(cutting ? "row broken" : "row long", standRow(200, s, 8, 7 * s));
        add(cutting ? "rectangle broken" : "rectangle", contour(s, "прямоугольник", {"3", "2", "0", "0"}));
        add(cutting ? "triangle broken" : "triangle", contour(s, "треугольник", {"3", "0", "0", "0"}));
        add(cutting ? "triangle of two broken" : "triangle of two", contour(s, "треугольник", {"1", "0", "0", "0"}));
        add(cutting ? "trapezium broken" : "trapezium", contour(s, "трапеция", {"4", "2", "2", "0"}));
        add(cutting ? "pentagon broken" : "pentagon", contour(s, "пятиугольник", {"3", "2", "0", "0"}));
        add(cutting ? "pentagon of two broken" : "pentagon of two", contour(s, "пятиугольник", {"1", "1", "0", "0"}));
        add(cutting ? "hexagon broken" : "hexagon", contour(s, "шестиугольник", {"3", "4", "1", "2"}));
        add(cutting ? "hexagon of two broken" : "hexagon of two", contour(s, "шестиугольник", {"1", "3", "2", "2"}));
    }
    return out;
}

// The settings shared by the plan and the main view. Both soil names used here are among those
// DrawDb adds, and each test creates its DrawDb before calling this.
DeviceView devicePixelsView(bool filler)
{
    DeviceView v;
    v.scale = 200, v.x0 = 70;
    v.dv = 4, v.dg = 6, v.dvM = 0.016, v.dgM = 0.012;
    v.planSoil = QStringLiteral("Суглинок"), v.planRo = QStringLiteral("100");
    v.planColor = soilColor(v.planSoil, Qt::black);
    if (filler) {
        v.ra = 15, v.daM = 0.3;
        v.filler = soilColor(QStringLiteral("Бентонит"), Qt::black), v.fillerRo = QStringLiteral("5");
    }
    return v;
}

QString devicePixelsSum(const Bitmap& bm) { return testsupport::imageChecksum({bm.image}); }

}  // namespace

TEST(DeviceViewsPixels, PlanOfEveryShapeDrawsAsPinned)
{
    DrawDb db;
    const QMap<QString, QString> pinned = testsupport::pinnedChecksums(QStringLiteral("tests/drawing/DeviceViewsPixels.txt"));
    // The pictures contain text, so another rendering of the font would change the checksums
    // without any change in the drawing. The test is then skipped, not failed.
    if (!testsupport::fontDrawsAsPinned(pinned)) GTEST_SKIP() << "the scheme font draws otherwise on this machine";
    for (const DevicePixelsShape& shape : devicePixelsShapes(true))
        for (bool filler : {false, true}) {
            const QString name = QStringLiteral("plan/%1/%2").arg(QString::fromUtf8(shape.name), QString::fromLatin1(filler ? "with filler" : "plain"));
            // A copy for each picture, so nothing the drawing does to the sides can reach the next
            // one.
            StandSides d = shape.sides;
            Bitmap bm(10, 10);
            DrawDevicePlan(bm, d, devicePixelsView(filler));
            // Tells a missing name from a changed picture: indexing a constant QMap with an
            // unknown key gives an empty string, which would look like a wrong checksum.
            ASSERT_TRUE(pinned.contains(name)) << name.toStdString();
            EXPECT_EQ(devicePixelsSum(bm), pinned[name]) << name.toStdString();
        }
}

TEST(DeviceViewsPixels, SlantedMainViewOfEverySettingDrawsAsPinned)
{
    DrawDb db;
    // The values index settingNames below, so both lists must keep the same order.
    enum Setting { Elements, PlainRods, FromSurface, FillerFromGround, FilledColumns };
    const char* settingNames[] = {"elements", "plain rods", "rods from the ground", "filler from the ground", "filled columns"};
    // Builds the view for one setting. The callbacks stand in for the calling forms with plain
    // filled rectangles, which keeps the pictures dependent on the view's own layout.
    const auto view = [](Setting setting) {
        DeviceView v = devicePixelsView(setting == FillerFromGround);
        v.lenMax = 400;
        v.toM = 0.7;
        v.lvM = 3;
        v.margin = [](const Bitmap&) { return 90; };
        // Replaces the bitmap with one of the width asked for, which drops the font set earlier,
        // so the font is set again. The ground line is at y = 30, where the columns below also
        // begin.
        v.soil = [](Bitmap& bm, int x1, int width) {
            bm = Bitmap(width, 320);
            SetSchemeFont(bm);
            DrawGroundSurface(bm, 30);
            fillRect(bm, x1 - 10, 30, x1, 300, Qt::lightGray);
        };
        v.column = [](Bitmap& bm, int x) { fillRect(bm, x - 5, 30, x + 5, 150, Qt::darkGray); };
        v.plainRods = setting == PlainRods || setting == FromSurface || setting == FilledColumns;
        v.fromSurface = setting == FromSurface;
        // Has to come before the FilledColumns block: that setting also has plainRods on, and gets
        // a column of its own there.
        if (v.plainRods) v.column = nullptr;
        // The only setting drawn with filler, as the first line of this function decides. It
        // lowers the dimensions by 45 and 20 pixels.
        if (setting == FillerFromGround) {
            v.elementsFromGround = true;
            v.mainDimOffset = 45;
            v.tipDimOffset = 20;
        }
        if (setting == FilledColumns) {
            // Matches the column drawn below, which reaches 12 pixels to each side of x.
            v.columnPx = 24;
            v.sideMargin = 12;
            v.column = [](Bitmap& bm, int x) { fillRect(bm, x - 12, 30, x + 12, 150, Qt::darkGray); };
            // Runs across the columns from y = 40 to 52, inside their height of 30 to 150.
            v.band = [](Bitmap& bm, int x, int length) { fillRect(bm, x, 40, x + length, 52, Qt::gray); };
        }
        return v;
    };
    const QMap<QString, QString> pinned = testsupport::pinnedChecksums(QStringLiteral("tests/drawing/DeviceViewsPixels.txt"));
    if (!testsupport::fontDrawsAsPinned(pinned)) GTEST_SKIP() << "the scheme font draws otherwise on this machine";
    for (const DevicePixelsShape& shape : devicePixelsShapes(false)) {
        // Leaves the two pentagons and two hexagons at each spacing: 8 shapes in 5 settings, 40
        // pictures.
        if (shape.sides.shape != StandShape::Pentagon && shape.sides.shape != StandShape::Hexagon) continue;
        for (Setting setting : {Elements, PlainRods, FromSurface, FillerFromGround, FilledColumns}) {
            const QString name = QStringLiteral("main/%1/%2").arg(QString::fromUtf8(shape.name), QString::fromLatin1(settingNames[setting]));
            StandSides d = shape.sides;  // the main view breaks its sides itself
            DeviceView v = view(setting);
            Bitmap bm(10, 10);
            // Covers text measured or drawn before the soil callback puts a new bitmap in place of
            // this one.
            SetSchemeFont(bm);
            DrawDeviceSlantedMain(bm, d, v);
            ASSERT_TRUE(pinned.contains(name)) << name.toStdString();
            EXPECT_EQ(devicePixelsSum(bm), pinned[name]) << name.toStdString();
        }
    }
}
