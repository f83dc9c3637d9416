// The project plan drawn on a new sheet and on the sheet of the plan before (the preview's):
// the same picture, pixel for pixel, as the constructor has always drawn it.
#include "PlanPicture.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace zu;

namespace {

QByteArray pictureHash(const QImage& image)
{
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1).toHex();
}

QImage redSheet(QSize size)
{
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(Qt::red);
    return sheet;
}

}  // namespace

TEST(PlanPicture, TheSamePictureOnANewSheetOrOnTheOneBefore)
{
    struct Case {
        double length, width;
        int scale;
        double step;
        QSize size;
        const char* grid;  // the grid's picture as drawn before the plan could reuse a sheet
    };
    const Case cases[] = {
        {50, 50, 500, 5, {380, 380}, "61ca7b0f45de05b166c6f8d6a75a7debd114e74e"},
        {200, 120, 1000, 7.5, {760, 456}, "b81542b8ebee4bd20a77de107fc1147367852e64"},
        {37.3, 81.9, 250, 2.5, {567, 1245}, "0fd469dd00c7183c4d85c6375ed0786c6765eedc"},
        {10000, 30, 1500, 50, {16000, 76}, "3c81e38a9034a8abc09dfcc1d68faaf1d032de18"},  // cut to the largest side
    };
    Plan plan;
    Contour c;
    c.shape = QStringLiteral("K1");
    c.left = 5, c.top = 5, c.L = 20, c.S = 10;
    plan.contours.push_back(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.length) + " x " + std::to_string(k.width));
        ProjectSettings p;
        p.length = k.length, p.width = k.width, p.scale = k.scale, p.gridStep = k.step;
        const QImage grid = DrawProjectPlan(&p, Plan{});
        EXPECT_EQ(grid.size(), k.size);
        EXPECT_EQ(pictureHash(grid), k.grid);
        const QImage device = DrawProjectPlan(&p, plan, c.shape);

        // A sheet as large is drawn over, in its own memory.
        QImage same = redSheet(k.size);
        const uchar* memory = same.constBits();
        const QImage over = DrawProjectPlan(&p, Plan{}, {}, std::move(same));
        EXPECT_EQ(over.constBits(), memory);
        EXPECT_EQ(over, grid);
        EXPECT_EQ(DrawProjectPlan(&p, plan, c.shape, redSheet(k.size)), device);
        // Another size, or a sheet still shown elsewhere, is left for a new one.
        EXPECT_EQ(DrawProjectPlan(&p, plan, c.shape, redSheet({20, 10})), device);
        QImage shared = redSheet(k.size);
        const QImage shown = shared;
        EXPECT_EQ(DrawProjectPlan(&p, plan, c.shape, std::move(shared)), device);
        EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    }
}
