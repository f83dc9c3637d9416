// The project plan painted as a window paints it, piece by piece where it comes into view: the
// same picture, pixel for pixel, as the constructor has always drawn it whole.
#include "PlanPicture.h"

#include <QCryptographicHash>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zu;

namespace {

QByteArray pictureHash(const QImage& image)
{
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1).toHex();
}

// The painting painted in pieces of `piece` (odd sizes, so no piece starts on a grid line or a
// dot of its own), as a window scrolled over it paints it.
QImage paintedInPieces(const PlanPainting& p, QSize piece)
{
    QImage img(p.size(), QImage::Format_RGB32);
    img.fill(Qt::red);
    QPainter g(&img);
    for (int y = 0; y < img.height(); y += piece.height())
        for (int x = 0; x < img.width(); x += piece.width())
            p.paint(g, QRect(QPoint(x, y), piece));
    return img;
}

}  // namespace

TEST(PlanPicture, PaintedInPiecesItIsThePictureDrawnWhole)
{
    struct Case {
        double length, width;
        int scale;
        double step;
        QSize size;
        const char* grid;  // the grid's picture as drawn whole, before it was painted in pieces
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
    plan.fences.push_back({0, QStringLiteral("F1"), 1, 2, 30, kAlong});
    plan.electrodes.push_back({0, QStringLiteral("E1"), 5, 5, 3});
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.length) + " x " + std::to_string(k.width));
        ProjectSettings p;
        p.length = k.length, p.width = k.width, p.scale = k.scale, p.gridStep = k.step;
        const QImage grid = DrawProjectPlan(&p, Plan{});
        EXPECT_EQ(grid.size(), k.size);
        EXPECT_EQ(pictureHash(grid), k.grid);
        EXPECT_EQ(paintedInPieces(PaintProjectPlan(&p, Plan{}), {97, 53}), grid);
        const PlanPainting device = PaintProjectPlan(&p, plan, c.shape);
        EXPECT_EQ(paintedInPieces(device, {97, 53}), DrawProjectPlan(&p, plan, c.shape));
        EXPECT_EQ(paintedInPieces(device, {31, 311}), DrawProjectPlan(&p, plan, c.shape));
    }
}
