// The plan's coordinate labels read whole, also the last one, on the plan's edge ("40" read
// "4" when half of it fell outside the picture).
#include "KartaFrm.h"

#include "Messages.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Dark pixels (the labels' ink, not the grey grid) within the rectangle.
int karta_ink(const QImage& image, const QRect& where)
{
    int ink = 0;
    const QRect inside = where & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++ink;
    return ink;
}

QImage karta_plan(TKartaFrm& w, const QString& a, const QString& b)
{
    w.EditA_->setText(a);
    w.EditB_->setText(b);
    w.DrawEmptyPlan();
    return w.planImage();
}

}  // namespace

TEST(KartaRuler, TheLabelOfALineOnThePlansEdgeReadsWhole)
{
    msg::Recorder rec;
    auto w = std::make_unique<TKartaFrm>();
    // At 1 : 500 a line every 5 m, 38 px apart: the line of 40 m on the edge of a 40 m zone,
    // inside a 45 m one.
    const QImage edge = karta_plan(*w, QStringLiteral("40"), QStringLiteral("40"));
    const QImage inside = karta_plan(*w, QStringLiteral("45"), QStringLiteral("45"));
    ASSERT_EQ(edge.width(), 8 * 38);
    // Along the top: "40" in the 40 m zone, right of "35", as much ink as inside the 45 m one.
    const int whole = karta_ink(inside, QRect(8 * 38 - 18, 0, 36, 20));
    ASSERT_GT(whole, 0);
    EXPECT_GE(karta_ink(edge, QRect(8 * 38 - 18, 0, 18, 20)), whole * 9 / 10);
    // Down the left side the same.
    const int wholeDown = karta_ink(inside, QRect(0, 8 * 38 - 12, 25, 24));
    ASSERT_GT(wholeDown, 0);
    EXPECT_GE(karta_ink(edge, QRect(0, 8 * 38 - 24, 25, 24)), wholeDown * 9 / 10);
}
