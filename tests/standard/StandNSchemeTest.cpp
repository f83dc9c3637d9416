// The scheme of the standard device in multi-layer soil: the three views of both variants, the
// sides seen from the left, the breaks, the model strips and the hand-over to the viewer.
#include "DeviceViews.h"
#include "FieldChecks.h"
#include "FormFixture.h"
#include "LayerGridPair.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SelKontU.h"
#include "StandNUn.h"
#include "StandardForms.h"
#include "UViewShem.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <numbers>

using layers::LayerRow;

namespace {

// The form on the shipped database with the layers a test gives, five rods 3 m long in a row
// 3 m apart; drawn at 1 : 200 unless a test says otherwise.
template <class Form>
class StandNSchemeFixture : public FormFixture<Form, standard::registerForms> {
protected:
    using FormFixture<Form, standard::registerForms>::form;
    void SetUp() override
    {
        FormFixture<Form, standard::registerForms>::SetUp();
        form->Layers->layerDialog = [this]() -> std::optional<std::pair<LayerRow, LayerRow>> {
            if (answers.empty()) return std::nullopt;
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void addLayer(const char* soil, const char* ro, const char* h)
    {
        const LayerRow row{QString::fromUtf8(soil), QString::fromUtf8(ro), "1", QString::fromUtf8(ro), QString::fromUtf8(h), {}, {}};
        answers.push_back(std::pair{row, row});
        form->Layers->btnAdd->click();
    }
    void pickLayout(const QString& layout)
    {
        form->ComboRazm->setCurrentText(layout);
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
    }
    // A row of n rods s apart, the conductor's length following.
    void row(int n, const char* s)
    {
        SetFieldText(form->SpinNV, QString::number(n));
        form->EditRasV->setText(QString::fromUtf8(s));
        form->ComputeLg();
    }
    // The contour picker answers with this configuration: the shape and its interval counts.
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
    std::vector<draw::Bitmap> views(int scale = 200)
    {
        bool cancelled = false;
        std::vector<draw::Bitmap> v = form->drawSchemeViews(scale, cancelled);
        EXPECT_FALSE(cancelled);
        return v;
    }
    std::deque<std::optional<std::pair<LayerRow, LayerRow>>> answers;
};

using StandNScheme = StandNSchemeFixture<TStandNFm>;
using StandN1Scheme = StandNSchemeFixture<TStandNFm1>;

// The x of the white core of the first rod crossing the height y: right of a black outline.
int firstRodCoreAt(const draw::Bitmap& bm, int y)
{
    for (int x = 1; x + 2 < bm.width(); ++x)
        if (bm.pixel(x, y) == QColor(Qt::black) && bm.pixel(x - 1, y) != QColor(Qt::black))
            for (int c = x + 1; c <= x + 2; ++c)
                if (bm.pixel(c, y) == QColor(Qt::white)) return c;
    return -1;
}

}  // namespace

TEST_F(StandNScheme, RowBreaksWithTwoRodsAndNeverWithThree)
{
    addLayer("суглинок", "100", "50");
    // At 1 : 200 a conductor of 30 m is 570 px, above the 400 px drawn whole.
    row(2, "30");
    const std::vector<draw::Bitmap> two = views();
    ASSERT_EQ(two.size(), 3u);
    row(3, "15");
    const std::vector<draw::Bitmap> three = views();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].width() - two[2].width(), 570 - 400);  // the plans: broken at 400, whole at 570
    EXPECT_EQ(three[0].width() - two[0].width(), 570 - 400);  // the main views alike
    // The plan of a row: 40 + 75 (40 + 100 from three rods), less the 30 px of the soil label.
    EXPECT_EQ(two[2].height(), 85);
    EXPECT_EQ(three[2].height(), 110);
}

TEST_F(StandNScheme, RowsPlanAndSidesSeenFromTheFrontAndTheLeft)
{
    addLayer("суглинок", "100", "50");
    SetFieldText(form->SpinNV, "6");
    pickLayout("ряды");
    form->cmbRazmerRyad->setCurrentText("2x3");
    const std::vector<draw::Bitmap> v = views();
    ASSERT_EQ(v.size(), 3u);
    // b = 2 in a row: 40 + Bp + 75 − 30, with Bp the 6 m across the three rows (114 px).
    EXPECT_EQ(v[2].height(), 40 + 114 + 45);
    // The main view shows the row of 3 m, the left view the 6 m across the rows.
    EXPECT_EQ(v[1].width() - v[0].width(), 114 - 57);
}

TEST_F(StandNScheme, TrianglePlanIsSizedByItsSideCount)
{
    addLayer("суглинок", "100", "50");
    // Two rods a side: the height 2,598 m (49 px) and 40 + 75 − 30; three: 5,196 m (99 px), + 100.
    pickContour({"треугольник", "1", "0", "0", "0"});
    EXPECT_EQ(views()[2].height(), 49 + 85);
    pickContour({"треугольник", "2", "0", "0", "0"});
    EXPECT_EQ(views()[2].height(), 99 + 110);
}

TEST_F(StandNScheme, PentagonMainViewHeightFollowsTheRodsOnlyBeyondTwoPerSide)
{
    addLayer("суглинок", "100", "50");  // 950 px of soil
    form->EditLv->setText("60");        // rods deeper than the soil: 1140 px
    pickContour({"пятиугольник", "1", "1", "0", "0"});
    const std::vector<draw::Bitmap> small = views();
    ASSERT_EQ(small.size(), 3u);
    EXPECT_EQ(small[0].height(), 30 + 950 + 10);
    pickContour({"пятиугольник", "2", "1", "0", "0"});
    const std::vector<draw::Bitmap> larger = views();
    ASSERT_EQ(larger.size(), 3u);
    // Hanging from the conductor at To: 30 + Top + Lvp − dGp div 2 + 60.
    const int to = draw::MetersToPixels(200, num::parseOr(form->EditGlub->text(), 0));
    EXPECT_EQ(larger[0].height(), 30 + to + 1140 - 2 + 60);
}

TEST_F(StandNScheme, EveryShapeDrawsItsThreeViews)
{
    addLayer("суглинок", "100", "2");
    addLayer("песок", "300", "20");
    SetFieldText(form->SpinNV, "9");
    const QList<QStringList> shapes{{"прямоугольник", "3", "2", "0", "0"}, {"треугольник", "3", "0", "0", "0"},
                                    {"трапеция", "4", "2", "2", "0"},      {"пятиугольник", "3", "2", "0", "0"},
                                    {"шестиугольник", "3", "4", "2", "2"}};
    // At 1 : 1500 a spacing of 0,1 m rounds to 0 px: nothing divides by it.
    for (const char* s : {"3", "0,1"})
        for (const QStringList& shape : shapes)
            for (int scale : {25, 200, 1500}) {
                form->EditRasV->setText(QString::fromUtf8(s));
                pickContour(shape);
                const std::vector<draw::Bitmap> v = views(scale);
                ASSERT_EQ(v.size(), 3u) << shape[0].toStdString();
                for (const draw::Bitmap& bm : v) EXPECT_GT(bm.width(), 60) << shape[0].toStdString() << " 1:" << scale;
            }
}

TEST_F(StandNScheme, CancelledPickerShowsNothing)
{
    addLayer("суглинок", "100", "50");
    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    whenShown(picker, [picker] { picker->reject(); });
    bool cancelled = false;
    EXPECT_TRUE(form->drawSchemeViews(200, cancelled).empty());
    EXPECT_TRUE(cancelled);
}

TEST_F(StandNScheme, TwoRealLayersLeaveOutTheRodsModelStrip)
{
    addLayer("суглинок", "100", "5");
    addLayer("песок", "300", "20");
    const std::vector<draw::Bitmap> model = views();
    form->chkNoCreateModel->click();  // two layers, the upper thicker than To
    ASSERT_TRUE(form->shownModelV().realLayers);
    const std::vector<draw::Bitmap> real = views();
    // Both sections lose the same strip; the plan stays.
    EXPECT_LT(real[0].width(), model[0].width());
    EXPECT_EQ(model[0].width() - real[0].width(), model[1].width() - real[1].width());
    EXPECT_EQ(real[2].width(), model[2].width());
}

TEST_F(StandNScheme, ViewerGetsTheViewsTheCaptionAndTheScale)
{
    addLayer("суглинок", "100", "50");
    form->btnScore->click();
    ASSERT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    form->ButtonFrame1->cmbScale->setCurrentText("1500");
    TViewShemF& viewer = TViewShemF::instance();
    QString scale, caption;
    whenShown(&viewer, [&] {
        scale = viewer.lblScale->text();
        caption = viewer.MemoTip->toPlainText();
        viewer.reject();
    });
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_EQ(scale, "1 : 1500");
    EXPECT_EQ(caption, form->windowTitle());
}

TEST_F(StandN1Scheme, RodsStartAtTheGroundLine)
{
    addLayer("суглинок", "100", "50");
    row(3, "3");
    const std::vector<draw::Bitmap> v = views();
    ASSERT_EQ(v.size(), 3u);
    // The first rod found near its lower end (3 m: 57 px below the ground line) runs up to
    // just under the ground line, in the main view and in the view from the left.
    for (const draw::Bitmap& bm : {v[0], v[1]}) {
        const int x = firstRodCoreAt(bm, 30 + 50);
        ASSERT_GE(x, 0);
        EXPECT_EQ(bm.pixel(x, 32), QColor(Qt::white));
        EXPECT_NE(bm.pixel(x, 30 + 57 + 2), QColor(Qt::white));  // and ends 3 m down
    }
}

TEST_F(StandNScheme, RodsHangFromTheConductor)
{
    addLayer("суглинок", "100", "50");
    row(3, "3");
    const std::vector<draw::Bitmap> v = views();
    ASSERT_EQ(v.size(), 3u);
    // Under the ground line there is only soil above the conductor at To.
    for (const draw::Bitmap& bm : {v[0], v[1]}) {
        const int x = firstRodCoreAt(bm, 30 + 50);
        ASSERT_GE(x, 0);
        EXPECT_NE(bm.pixel(x, 32), QColor(Qt::white));
    }
}

// --- the geometry the views share -----------------------------------------------------------------

TEST(StandNSchemeGeometry, BrokenTrapeziumSidesStillMeetBothBases)
{
    struct Case {
        int wa, wb, wh;
    };
    for (const Case c : {Case{400, 200, 300}, Case{400, 100, 400}, Case{400, 396, 50}}) {
        double u = 60;
        int wc = 0;
        draw::trapeziumJoiningSlant(c.wa, c.wb, c.wh, u, wc);
        const double r = u * std::numbers::pi / 180;
        EXPECT_NEAR(wc * std::cos(r), (c.wa - c.wb) / 2, 1) << c.wa << " " << c.wb;
        EXPECT_NEAR(wc * std::sin(r), c.wh, 1) << c.wa << " " << c.wb;
    }
    // Bases less than 2 px apart: the unbroken angle and length stay.
    double u = 75;
    int wc = 123;
    draw::trapeziumJoiningSlant(400, 399, 300, u, wc);
    EXPECT_EQ(u, 75);
    EXPECT_EQ(wc, 123);
}

TEST_F(StandNScheme, SidesSeenFromTheLeft)
{
    // Which side the view from the left cuts, at which spacing, and whether it may break.
    struct Call {
        double l, s;
        int n;
        bool breaking;
    };
    struct Case {
        QString shape;
        QStringList intervals;
        Call expected;
    };
    const QList<Case> cases{
        // Nine rods at 3 m on a triangle: four rods 2,598 m apart over the height 7,794 m.
        {"треугольник", {"3", "0", "0", "0"}, {7.794, 2.598, 4, false}},
        {"прямоугольник", {"3", "2", "0", "0"}, {6, 3, 3, true}},
        {"трапеция", {"4", "2", "2", "0"}, {5.196, 2.598, 3, true}},
    };
    for (const Case& c : cases) {
        std::optional<draw::StandSides> d = draw::standContour(200, 3, c.shape, c.intervals);
        ASSERT_TRUE(d);
        std::vector<Call> calls;
        draw::DeviceView view;
        view.section = [&calls](draw::Bitmap&, double l, double s, int n, bool breaking, int&, bool&) {
            calls.push_back({l, s, n, breaking});
        };
        view.rear = [](draw::Bitmap&, const std::vector<int>&) {};
        draw::Bitmap bm(10, 10);
        draw::DrawDeviceLeftView(bm, *d, view);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_DOUBLE_EQ(calls[0].l, c.expected.l) << c.shape.toStdString();
        EXPECT_DOUBLE_EQ(calls[0].s, c.expected.s) << c.shape.toStdString();
        EXPECT_EQ(calls[0].n, c.expected.n) << c.shape.toStdString();
        EXPECT_EQ(calls[0].breaking, c.expected.breaking) << c.shape.toStdString();
    }
}

TEST_F(StandNScheme, SlantedMainViewOfPlainRodsLeavesNoRoomForElements)
{
    // The soil column stands 60 px beyond the device for rods hanging from the conductor and
    // 85 px for rods from the ground line; plain rods need no element column.
    std::optional<draw::StandSides> d = draw::standContour(200, 3, "пятиугольник", {"1", "1", "0", "0"});
    ASSERT_TRUE(d);
    for (bool surface : {false, true}) {
        draw::StandSides sides = *d;
        int soilAt = 0;
        draw::DeviceView view = plainRodsView(soilAt);
        view.fromSurface = surface;
        draw::Bitmap bm(10, 10);
        draw::DrawDeviceSlantedMain(bm, sides, view);
        const int proj = int(std::nearbyint(std::cos(std::numbers::pi / 6) * sides.wb));
        EXPECT_EQ(soilAt, 100 + sides.wa + proj + (surface ? 85 : 60));
    }
}
