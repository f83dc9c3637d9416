// A part that takes the room under the shorter of two columns (a calculation order under the
// layers or under the pictures).
#include "ShorterColumn.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window of `above` px over two columns, the layers (300 px whatever the room) and the pictures
// (100 px at least, 400 where there is room), over `below` px; the order (100 px at least) under
// one of the columns.
struct TwoColumns {
    QWidget window;
    QVBoxLayout* left = new QVBoxLayout;
    QVBoxLayout* right = new QVBoxLayout;
    QPlainTextEdit* order = new QPlainTextEdit(&window);
    TwoColumns(int above, int below)
    {
        auto* main = new QVBoxLayout(&window);
        const auto part = [this](int high) {
            auto* w = new QWidget(&window);
            w->setFixedSize(300, high);
            return w;
        };
        main->addWidget(part(above));
        auto* row = new QHBoxLayout;
        left->addWidget(part(300));
        left->addStretch(1);
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(300, 400));
        picture->setMinimumSize(300, 100);  // scaled down where it must be
        right->addWidget(picture, 1);
        row->addLayout(left);
        row->addLayout(right);
        main->addLayout(row, 1);
        main->addWidget(part(below));
        order->setMinimumHeight(100);
        KeepUnderShorterColumnTakingRoom(order, left, right);
    }
    bool underLeft() const { return left->indexOf(order) >= 0; }
    // The body scrolls in a window `high` px high.
    void scrollIn(int high)
    {
        window.show();
        QApplication::processEvents();
        ScrollWhenTooLarge(&window, QSize(800, high));
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_NE(ScrolledContent(&window), nullptr);
    }
};

}  // namespace

// Under the column that asks less room for what it holds, where the body scrolls too: under the
// pictures, they would take no more room than the order leaves, and a band would stand empty
// under the layers.
TEST(ShorterColumn, TheOrderStandsUnderTheColumnThatAsksLessRoom)
{
    TwoColumns form(50, 200);
    form.window.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.underLeft());
    form.scrollIn(600);
    EXPECT_TRUE(form.underLeft());
}

// Unless it would stand below the view of the body scrolled to its top, and under the other
// column it would not.
TEST(ShorterColumn, TheOrderStandsUnderTheOtherColumnWhereItWouldBeOutOfView)
{
    TwoColumns form(250, 200);
    form.scrollIn(600);
    EXPECT_FALSE(form.underLeft());
    const QWidget* body = ScrolledContent(&form.window);
    EXPECT_LE(form.order->mapTo(body, QPoint(0, form.order->height())).y(), body->parentWidget()->height());
}
