// The line chart: series with text labels added and removed at run time.
#include "LineChart.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <gtest/gtest.h>

TEST(LineChart, SeriesLabelsAndAxes)
{
    LineChart chart;
    chart.resize(600, 400);
    chart.show();
    EXPECT_EQ(chart.addSeries(QStringLiteral("пустой"), {}), nullptr);
    QLineSeries* a = chart.addSeries(QStringLiteral("ВС-ряд-1"), {{QStringLiteral("2"), 0.9}, {QStringLiteral("3"), 0.85}});
    QLineSeries* b = chart.addSeries(QStringLiteral("ВС-ряд-2"),
                                     {{QStringLiteral("2"), 0.95}, {QStringLiteral("3"), 0.9}, {QStringLiteral("5"), 7.5}});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.labels(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_GE(chart.leftMaximum(), 7.5);
    EXPECT_EQ(b->pen().width(), 2);
    // The axis numbers the user reads carry the decimal comma.
    QApplication::processEvents();
    QStringList numbers;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            const QString t = text->toPlainText();
            if (!t.isEmpty() && (t[0].isDigit() || t[0] == u'-')) numbers << t;
        }
    EXPECT_TRUE(numbers.filter(QStringLiteral(",")).size() > 0) << numbers.join(' ').toStdString();
    EXPECT_TRUE(numbers.filter(QStringLiteral(".")).isEmpty()) << numbers.join(' ').toStdString();
    chart.removeSeries(b);
    EXPECT_EQ(chart.seriesCount(), 1);
    EXPECT_EQ(chart.labels().size(), 2);
    // Repeated labels are allowed.
    chart.addSeries(QStringLiteral("повтор"), {{QStringLiteral("1"), 1}, {QStringLiteral("1"), 2}, {QStringLiteral("1"), 3}});
    chart.resetZoom();
    chart.removeAllSeries();
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_TRUE(chart.labels().isEmpty());
}

TEST(LineChart, CrowdedLabelsAreThinnedOutNeverCut)
{
    LineChart chart;
    chart.resize(320, 240);
    chart.show();
    QList<ChartPoint> points;
    for (int i = 0; i < 40; ++i) points.append({QStringLiteral("%1,25").arg(100 + i), double(i)});
    chart.addSeries(QStringLiteral("U"), points);
    QApplication::processEvents();
    auto* axis = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    ASSERT_NE(axis, nullptr);
    const QStringList placed = axis->categoriesLabels();
    ASSERT_GE(placed.size(), 2);
    EXPECT_LT(placed.size(), 40);
    const double pixelsPerStep = chart.chart()->plotArea().width() / 40;
    const QFontMetrics fm(axis->labelsFont());
    for (int i = 1; i < placed.size(); ++i) {
        const double room = (axis->endValue(placed[i]) - axis->endValue(placed[i - 1])) * pixelsPerStep;
        EXPECT_GE(room, fm.horizontalAdvance(placed[i])) << placed[i].toStdString();
    }
}
