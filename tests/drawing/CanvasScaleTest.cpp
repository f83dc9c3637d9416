/*
 * Draws the same things on a bitmap of scale 1 and on one of scale 4 and compares them in layout
 * pixels, the coordinates both share. Straight shapes must match exactly, a sloped line to within
 * one pixel, and text must keep its measured size while its ink fills the larger image.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

using namespace draw;

namespace {

// Draws the same shapes through every primitive that takes coordinates.
void drawShapes(Bitmap& bm)
{
    bm.canvas.penColor = Qt::black;
    line(bm, 2, 3, 37, 3);
    bm.canvas.penStyle = PenStyle::Dot;
    line(bm, 2, 28, 38, 28);
    bm.canvas.penStyle = PenStyle::Solid;
    bm.canvas.brushColor = Qt::yellow;
    rectangle(bm, 20, 8, 30, 14);
    bm.canvas.penWidth = 2;
    line(bm, 3, 20, 12, 20);
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = Qt::green;
    polygon(bm, {QPoint(32, 16), QPoint(38, 16), QPoint(38, 24), QPoint(32, 24)});
    bm.canvas.brushColor = Qt::red;
    // Columns 0 and 1 are clear of the dotted line, so the fill can pass round its end and reach
    // the background above it.
    floodFillSurface(bm, 1, 35);
    // The source is the bitmap's own image, and the source rectangle is given in layout pixels
    // too: the upper left corner of the yellow rectangle.
    copyRect(bm, 0, 0, 4, 4, bm.image, 20, 8, 24 , 12);
}

}  // namespace

TEST(CanvasScale, APrintBitmapHoldsTheScreenPictureWithEachPixelAsASquare)
{
    Bitmap screen(40, 40), print(40, 40, 4);
    EXPECT_EQ(print.image.size(), QSize(160, 160));
    EXPECT_EQ(print.width(), 40);
    drawShapes(screen);
    drawShapes(print);
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (screen.pixel(x, y) != print.pixel(x, y)) ++differ;
    EXPECT_EQ(differ, 0);

    // A resize keeps the scale; the print image places at the layout size.
    print.setSize(50, 20);
    // 50 x 4 by 20 x 4. The print image divides this by its pixel ratio and comes back to 50 by
    // 20.
    EXPECT_EQ(print.image.size(), QSize(200, 80));
    EXPECT_EQ(print.printImage().deviceIndependentSize(), QSizeF(50, 20));
}

TEST(CanvasScale, ASlopedLineKeepsItsPathOneLayoutPixelWide)
{
    Bitmap screen(40, 40), print(40, 40, 4);
    line(screen, 5, 5, 30, 25);
    line(print, 5, 5, 30, 25);
    const auto ink = [](const Bitmap& bm, int x, int y) { return bm.pixel(x, y) == QColor(Qt::black); };
    // Where the two differ, the screen line passes through a neighbouring pixel.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (ink(screen, x, y) == ink(print, x, y)) continue;
            // A difference is accepted only if some neighbouring pixel is inked in both bitmaps,
            // so the two paths may step at different places but not drift apart.
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || ((dx || dy) && ink(screen, x + dx, y + dy) && ink(print, x + dx, y + dy));
            EXPECT_TRUE(near) << x << "," << y;
        }
    EXPECT_TRUE(ink(print, 5, 5));
    EXPECT_FALSE(ink(print, 30, 25));  // the end point stays out
}

TEST(CanvasScale, TextIsMeasuredAtScreenSizeAndDrawnLarger)
{
    Bitmap screen(200, 40), print(200, 40, 4);
    // Equal widths at both scales keep a layout worked out for the screen valid in print.
    EXPECT_EQ(textWidth(screen, "R = 2,5 Ом"), textWidth(print, "R = 2,5 Ом"));
    textOut(print, 10, 10, "R = 2,5 Ом");
    // Ink within the text's layout box, none outside it.
    const int w = textWidth(print, "R = 2,5 Ом"), h = textHeight(print, "R");
    int inside = 0, outside = 0;
    for (int y = 0; y < print.image.height(); ++y)
        for (int x = 0; x < print.image.width(); ++x) {
            // Counts image pixels, not layout pixels; the pale edges of smoothed letters are taken
            // as paper.
            if (QColor(print.image.pixel(x, y)).lightness() > 128) continue;
            // The text starts at layout 10, which is 40 in the image. The extra 8 on the right
            // allow the last letter to overhang by two layout pixels.
            const bool in = x >= 40 && x < 40 + w * 4 + 8 && y >= 40 && y < 40 + h * 4;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}
