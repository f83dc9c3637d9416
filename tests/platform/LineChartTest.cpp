// The line chart: series with text labels added and removed at run time.
#include "LineChart.h"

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
