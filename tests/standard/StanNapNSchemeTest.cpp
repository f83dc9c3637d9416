// The scheme of the standard device with fill: the fill columns round the rods and the band's
// cross-section in the sections, for the row and the contours.
#include "DeviceViews.h"
#include "SchemeBase.h"
#include "SelKontU.h"
#include "SoilSections.h"
#include "StanNapNU.h"
#include "StandNFixture.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <numbers>

namespace {

class StanNapNScheme : public StandNFixture<TStanNapNF> {
protected:
    std::vector<draw::Bitmap> views()
    {
        bool cancelled = false;
        std::vector<draw::Bitmap> v = form->drawSchemeViews(200, cancelled);
        EXPECT_FALSE(cancelled);
        return v;
    }
    void pickContour(const QStringList& configuration)
    {
        pickLayout("контур");
        TSelKontF* picker = SelKontF();
        whenShown(picker, [picker, configuration] {
            SelKontList = configuration + QStringList{"", ""};
            SelKontIndex = 0;
            picker->accept();
        });
    }
    QColor fillColour() const
    {
        draw::Bitmap b(2, 2);
        draw::fillerBrush(b, form->pFrameNap->ComboGrunt->currentText());
        return b.canvas.brushColor;
    }
    // The x of the runs of the fill's colour along the height y.
    std::vector<int> fillRuns(const draw::Bitmap& bm, int y) const
    {
        std::vector<int> runs;
        const QColor c = fillColour();
        for (int x = 0; x < bm.width(); ++x)
            if (bm.pixel(x, y) == c && (x == 0 || bm.pixel(x - 1, y) != c)) runs.push_back(x);
        return runs;
    }
};

}  // namespace

TEST_F(StanNapNScheme, RodsStandInFillColumnsAndTheBandIsSeenEndOn)
{
    addLayer("суглинок", "100", "50");
    ASSERT_NE(fillColour(), QColor(Qt::white));
    // At 1 : 200 To is 13 px and Lв 57 px; the columns are the smallest drawn fill, 10 px wide.
    const int middle = 30 + 13 + 28;
    std::vector<draw::Bitmap> v = views();
    ASSERT_EQ(v.size(), 3u);
    // Five rods, each splitting its column in two.
    EXPECT_EQ(fillRuns(v[0], middle).size(), 10u);
    // From the left: one column round the rod, and the band's circle at the conductor's depth.
    EXPECT_EQ(fillRuns(v[1], middle).size(), 2u);
    EXPECT_FALSE(fillRuns(v[1], 30 + 13 + 3).empty());
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS"))
        for (int i = 0; i < 2; ++i) v[i].image.save(QStringLiteral("/tmp/stannapn-scheme%1.png").arg(i));

    // The contours: the main view's columns, the rods behind the front side among them.
    for (const QStringList& shape : {QStringList{"прямоугольник", "2", "1", "0", "0"}, QStringList{"треугольник", "2", "0", "0", "0"},
                                     QStringList{"пятиугольник", "2", "1", "0", "0"}, QStringList{"шестиугольник", "2", "1", "1", "1"}}) {
        pickContour(shape);
        v = views();
        ASSERT_EQ(v.size(), 3u) << shape.join(' ').toStdString();
        EXPECT_GE(fillRuns(v[0], middle).size(), 3u) << shape.join(' ').toStdString();
    }
}

TEST_F(StanNapNScheme, PlanLaysTheFillUnderTheConductorsAndRods)
{
    addLayer("суглинок", "100", "50");
    // A row: the conductor line 50 px below the fill's margin (half the 10 px circle), the
    // band along it; two rods need only the length dimension.
    SetFieldText(form->SpinNV, "2");
    form->ComputeLg();
    std::vector<draw::Bitmap> v = views();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2].height(), 55 + 5 + 75 - 30);
    EXPECT_FALSE(fillRuns(v[2], 55 + 3).empty());
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) v[2].image.save("/tmp/stannapn-plan-row.png");
    // The rows and the rectangle: the fill under the grid and the contour.
    SetFieldText(form->SpinNV, "6");
    pickLayout("ряды");
    form->cmbRazmerRyad->setCurrentText("2x3");
    v = views();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FALSE(fillRuns(v[2], 55 + 3).empty());
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) v[2].image.save("/tmp/stannapn-plan-rows.png");
    pickContour({"прямоугольник", "2", "1", "0", "0"});
    v = views();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FALSE(fillRuns(v[2], 55 + 3).empty());
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) v[2].image.save("/tmp/stannapn-plan-rect.png");
}

TEST_F(StanNapNScheme, SlantedContoursLayTheBandRoundTheContour)
{
    addLayer("суглинок", "100", "50");
    // The band runs along a side far longer than a fill circle, stays inside its outlines
    // (the corner and most of the plan keep the soil) and is broken by no corner.
    for (const QStringList& shape : {QStringList{"треугольник", "2", "0", "0", "0"}, QStringList{"трапеция", "3", "1", "2", "0"},
                                     QStringList{"пятиугольник", "2", "1", "0", "0"},
                                     QStringList{"шестиугольник", "2", "2", "1", "1"}}) {
        const std::string name = shape.first().toStdString();
        pickContour(shape);
        std::vector<draw::Bitmap> v = views();
        ASSERT_EQ(v.size(), 3u) << name;
        const draw::Bitmap& plan = v[2];
        const QColor c = fillColour();
        int longest = 0, filled = 0;
        for (int y = 0; y < plan.height(); ++y)
            for (int x = 0, run = 0; x < plan.width(); ++x) {
                run = plan.pixel(x, y) == c ? run + 1 : 0;
                filled += run > 0;
                longest = std::max(longest, run);
            }
        EXPECT_GT(longest, 60) << name;
        EXPECT_LT(filled, plan.width() * plan.height() / 5) << name;
        EXPECT_NE(plan.pixel(1, 1), c) << name;
        if (qEnvironmentVariableIsSet("TOLMAR_SHOTS"))
            for (int i = 0; i < 3; ++i)
                v[i].image.scaled(v[i].image.size() * 3).save(QStringLiteral("/tmp/stannapn-%1-%2.png").arg(shape.first()).arg(i));
    }
}

TEST_F(StanNapNScheme, FilledColumnsBreakASlantedSideOnlyClearOfHalfAColumn)
{
    // 400 px at most unbroken, 10 px columns: a spacing of 191 px = 200 − 5 − 4 keeps the
    // four-rod side whole, one pixel less breaks it; three rods never break. The soil column
    // stands beyond the fill's margin.
    struct Case {
        int n, sp;
        bool broken;
    };
    for (const Case& c : {Case{4, 191, false}, Case{4, 190, true}, Case{3, 150, false}, Case{2, 450, true}}) {
        draw::StandSides sides;
        sides.shape = draw::StandShape::Pentagon;
        sides.scale = 200;
        sides.s = 3;
        sides.sp = c.sp;
        sides.na = c.n;
        sides.wa = c.sp * (c.n - 1);
        sides.nb = 2;
        sides.wb = 40;
        int soilAt = 0;
        draw::DeviceView view = plainRodsView(soilAt);
        view.columnPx = 10;
        view.sideMargin = 7;
        draw::Bitmap bm(10, 10);
        draw::DrawDeviceSlantedMain(bm, sides, view);
        EXPECT_EQ(sides.ba, c.broken) << c.n << " " << c.sp;
        EXPECT_EQ(soilAt, 100 + sides.wa + int(std::nearbyint(std::cos(std::numbers::pi / 6) * 40)) + 7 + 60) << c.n << " " << c.sp;
    }
}
