// A wrapped label keeps the height of its lines as its width changes, both ways: narrowed it
// takes a line more, widened again it gives the line back, so nothing below it stays pushed down.
#include "ScreenFit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(WrappedLabelHeight, AWidenedLabelGivesBackTheLinesItNoLongerNeeds)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(QRect(0, 0, 1366, 728)));
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("р - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия):"),
                             &window);
    label->setWordWrap(true);
    auto* below = new QLineEdit(&window);
    column->addWidget(label);
    column->addWidget(below);
    column->addStretch();
    const int oneLine = label->fontMetrics().horizontalAdvance(label->text()) + 40;
    window.resize(oneLine, 300);
    window.show();
    QApplication::processEvents();
    const int wideTop = below->y();

    window.resize(oneLine / 2, 300);  // two lines
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(label->height(), label->fontMetrics().height() * 3 / 2);
    EXPECT_GT(below->y(), wideTop);

    window.resize(oneLine, 300);  // one line again
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LT(label->minimumHeight(), label->fontMetrics().height() * 3 / 2);
    EXPECT_EQ(below->y(), wideTop);
}
