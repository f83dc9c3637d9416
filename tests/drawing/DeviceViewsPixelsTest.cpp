// The plan and the slanted main view of a device of vertical elements, pixel for pixel, in
// every setting their callers use (plain rods, filler circles, rods from the ground line,
// filled columns with a band, elements from the ground with their dimensions lowered), against
// the checksums of the pictures as they are drawn.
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

struct DevicePixelsShape {
    const char* name;
    StandSides sides;
};

// Every shape at 1 : 200, 3 m and 30 m apart; with `cutLong` the sides longer than 400 px are
// broken as the views break them before the plan.
std::vector<DevicePixelsShape> devicePixelsShapes(bool cutLong)
{
    std::vector<DevicePixelsShape> out;
    const auto contour = [](double s, const char* shape, QStringList intervals) {
        return *standContour(200, s, QString::fromUtf8(shape), intervals);
    };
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
    out.push_back({"row", standRow(200, 3, 5, 12)});
    out.push_back({"row of two", standRow(200, 3, 2, 3)});
    out.push_back({"rows", standRows(200, 3, 3, 4)});
    for (double s : {3.0, 30.0}) {
        const bool cutting = s > 10;
        const auto add = [&](const char* name, StandSides d) { out.push_back({name, cutting && cutLong ? broken(d) : d}); };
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

DeviceView devicePixelsView(bool filler)
{
    DeviceView v;
    v.scale = 200;
    v.dv = 4;
    v.dg = 6;
    v.dvM = 0.016;
    v.dgM = 0.012;
    v.x0 = 70;
    v.planSoil = QStringLiteral("Суглинок");
    v.planRo = QStringLiteral("100");
    v.planColor = soilColor(v.planSoil, Qt::black);
    if (filler) {
        v.ra = 15;
        v.daM = 0.3;
        v.filler = soilColor(QStringLiteral("Бентонит"), Qt::black);
        v.fillerRo = QStringLiteral("5");
    }
    return v;
}

QString devicePixelsSum(const Bitmap& bm) { return testsupport::imageChecksum({bm.image}); }

}  // namespace

TEST(DeviceViewsPixels, PlanOfEveryShapeDrawsAsPinned)
{
    DrawDb db;
    const std::vector<DevicePixelsShape> shapes = devicePixelsShapes(true);
    // Per shape: plain elements, then elements in filler circles.
    const std::vector<const char*> pinned{
        "47b7b6a97933e370", "78a60f6b177b87d5", "6c55e3ce40a1da59", "593d80ca594084f",
        "90f829adf586f091", "6a1a81203996d9d3", "31b7f65712ac9d32", "e3eea99a7c39a0d1",
        "9c51b9b73f5db87f", "6472e1b87e4042cc", "b619a849f928919b", "8c5186d544461ee4",
        "1b9744ca7b2148b0", "78af1a0751d394b6", "cf1349ec8e9f4fe6", "e3331282a434adde",
        "6128d16ba3cb7ff", "38fdc131984eb90d", "e5ef1e0cefedec3b", "2948a55ec6bd078f",
        "698c32d3c322e109", "a724476c50c6f3d8", "e8850b9db007553c", "5efb6acc5de1aae9",
        "33a69a43cb48d0b4", "dea0c9d625327f59", "43fc59e531eb6a88", "d61cf2a0c285cab6",
        "78a193583d6c78be", "3a33f87050f1a7cf", "14cd0563b9de846a", "83584549e2a5d1f3",
        "621b67b3210b6809", "9c1976daf9d44f9a", "3e4a0f39ee912d9", "70d9942d4ec00208",
        "64841d33c2fc451b", "a2e1c70379d34be", "6f4e54d3e4f67b32", "5e920c1b7389dfbe",
        "49b2ee154b91336d", "435520a24d658c32",
    };
    ASSERT_EQ(pinned.size(), 2 * shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        for (bool filler : {false, true}) {
            StandSides d = shapes[i].sides;
            Bitmap bm(10, 10);
            DrawDevicePlan(bm, d, devicePixelsView(filler));
            EXPECT_EQ(devicePixelsSum(bm), QString::fromLatin1(pinned[2 * i + (filler ? 1 : 0)]))
                << shapes[i].name << (filler ? " with filler" : "");
        }
}

TEST(DeviceViewsPixels, SlantedMainViewOfEverySettingDrawsAsPinned)
{
    DrawDb db;
    enum Setting { Elements, PlainRods, FromSurface, FillerFromGround, FilledColumns };
    const auto view = [](Setting setting) {
        DeviceView v = devicePixelsView(setting == FillerFromGround);
        v.lenMax = 400;
        v.toM = 0.7;
        v.lvM = 3;
        v.margin = [](const Bitmap&) { return 90; };
        v.soil = [](Bitmap& bm, int x1, int width) {
            bm = Bitmap(width, 320);
            SetSchemeFont(bm);
            DrawGroundSurface(bm, 30);
            fillRect(bm, x1 - 10, 30, x1, 300, Qt::lightGray);
        };
        v.column = [](Bitmap& bm, int x) { fillRect(bm, x - 5, 30, x + 5, 150, Qt::darkGray); };
        v.plainRods = setting == PlainRods || setting == FromSurface || setting == FilledColumns;
        v.fromSurface = setting == FromSurface;
        if (v.plainRods) v.column = nullptr;
        if (setting == FillerFromGround) {
            v.elementsFromGround = true;
            v.mainDimOffset = 45;
            v.tipDimOffset = 20;
        }
        if (setting == FilledColumns) {
            v.columnPx = 24;
            v.sideMargin = 12;
            v.column = [](Bitmap& bm, int x) { fillRect(bm, x - 12, 30, x + 12, 150, Qt::darkGray); };
            v.band = [](Bitmap& bm, int x, int length) { fillRect(bm, x, 40, x + length, 52, Qt::gray); };
        }
        return v;
    };
    std::vector<DevicePixelsShape> slanted;
    for (const DevicePixelsShape& s : devicePixelsShapes(false))
        if (s.sides.shape == StandShape::Pentagon || s.sides.shape == StandShape::Hexagon) slanted.push_back(s);
    const std::vector<const char*> pinned{
        "ae3afb960d003f5f", "8e3343a52a0e19ef", "4b6c5162983f9c7b", "5500c73dede258a", "b048c54a1893aa5e",
        "1eaccda31b475975", "62d4a798480fc76c", "2cff34fab9b88b31", "43372eb89bf7d41c", "687639bcd76b78a0",
        "bb6d635e760aef4f", "32498bc72aadc4fa", "3da0fea8feebed16", "291b88adaa3aec9a", "949a61db4660825e",
        "4b08e7975529fe03", "b49d0c3d76f5585e", "b1e36b60eeafec00", "d605f5e3bc03c9e1", "230f3a6cfb9ce696",
        "6a27165da27929a6", "9469cb40af77682f", "b6ffd766c93bc09d", "5f076c5c5c93baf9", "980a805195f6e922",
        "1a40047c0867f5ca", "a137bd603d535c7f", "3f696f2367268f6e", "7a5bf46d87da2707", "55149082e2eb55bb",
        "1dd383940e5540d7", "3c61eb332723a2aa", "c41432c15fe16c92", "e0b8365d8f703246", "7392a3aa1969e10e",
        "46289ae651d67ea4", "1c2d4e5e7fecda3d", "202b38aa91ab9595", "2d8a564bbfabca60", "a75fdb05f1ef185d",
    };
    ASSERT_EQ(pinned.size(), 5 * slanted.size());
    for (size_t i = 0; i < slanted.size(); ++i)
        for (Setting setting : {Elements, PlainRods, FromSurface, FillerFromGround, FilledColumns}) {
            StandSides d = slanted[i].sides;  // the main view breaks its sides itself
            DeviceView v = view(setting);
            Bitmap bm(10, 10);
            SetSchemeFont(bm);
            DrawDeviceSlantedMain(bm, d, v);
            EXPECT_EQ(devicePixelsSum(bm), QString::fromLatin1(pinned[5 * i + setting])) << slanted[i].name << " setting " << setting;
        }
}
