// The line chart: series with text labels added and removed at run time.
#include "LineChart.h"

#include "NumText.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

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
    // The axis numbers the user reads (0,2 / 0,4 ...) carry the decimal comma.
    QApplication::processEvents();
    QStringList numbers;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            const QString t = text->toPlainText();
            if (!t.isEmpty() && (t[0].isDigit() || t[0] == u'-')) numbers << t;
        }
    EXPECT_TRUE(numbers.filter(QStringLiteral(",")).size() > 0) << numbers.join(' ').toStdString();
    EXPECT_TRUE(numbers.filter(QStringLiteral(".")).isEmpty()) << numbers.join(' ').toStdString();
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

namespace {

// The texts the chart shows that its axes cut to "...".
QStringList lineChartCutTexts(LineChart& chart)
{
    QStringList cut;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible() && text->toPlainText().endsWith("..."))
            cut << text->toPlainText();
    return cut;
}

}  // namespace

TEST(LineChart, LabelsAndTitlesReadWholeAtAnySizeTheChartCanTake)
{
    // Ten thousand points of long labels (a step of a twentieth of a pixel left every label "..."),
    // numbers of 103 digits' magnitude on the left axis, and the titles of eight series; numbers of
    // one digit, narrower than "...", beside a title of three lines ("R, Ом ; H1э, м ;" /
    // "T, м ; Nв, шт. ;..." in a short sweep chart); a left title of a few letters and no legend, as
    // the potentials' diagram has them (a plot as tall as that title left the bottom axis no room:
    // its numbers and title read "..." on a small screen).
    QList<ChartPoint> many, huge, digits, diagram;
    for (int i = 0; i < 10000; ++i) many.append({QStringLiteral("%1,0000000001").arg(i * 100), 1.0 / (i + 1)});
    for (int i = 0; i < 30; ++i) huge.append({QString::number(100 + 10 * i), 2.387e103 / (i + 1)});
    for (int i = 0; i < 5; ++i) digits.append({QString::number(i + 1), 4.0 - i});
    for (int i = 0; i <= 400; ++i) diagram.append({QString::number(i / 10.0).replace(u'.', u','), 2000.0 / (1 + std::abs(i - 200))});
    QStringList titles;
    for (int i = 0; i < 8; ++i) titles << QStringLiteral("Параметр %1, м").arg(i + 1);
    const struct {
        const char* what;
        QList<ChartPoint> points;
        int series;
        const char* leftTitle;
    } cases[] = {{"10000 points", many, 1, nullptr},
                 {"1E103", huge, 1, nullptr},
                 {"eight series", huge.mid(0, 5), 8, nullptr},
                 {"one digit", digits, 6, nullptr},
                 {"a short left title", diagram, 1, "U, В"}};
    for (const auto& c : cases) {
        LineChart chart;
        chart.setBottomTitle(QStringLiteral("S, м2"));
        chart.setLeftTitle(c.leftTitle ? QString::fromUtf8(c.leftTitle) : titles.mid(0, c.series).join(QStringLiteral(" ; ")));
        chart.setLegendVisible(c.leftTitle == nullptr);
        for (int s = 0; s < c.series; ++s) chart.addSeries(titles[s], c.points);
        chart.show();
        QList<qsizetype> labels;
        for (const QSize size : {chart.minimumSize(), QSize(448, 205), QSize(448, 300), QSize(600, 400), QSize(1200, 700)}) {
            chart.resize(size.expandedTo(chart.minimumSize()));
            QApplication::processEvents();
            EXPECT_TRUE(lineChartCutTexts(chart).isEmpty())
                << c.what << " at " << chart.width() << " x " << chart.height() << ": "
                << lineChartCutTexts(chart).join(u'|').toStdString();
            labels << qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first())->count();
        }
        // A wider chart shows more of its labels.
        if (c.points.size() > 100) {
            EXPECT_GT(labels.last(), labels.first()) << c.what;
        }
    }
}

// Every series reads apart from every other, in the plot and in the legend: by its colour, then
// its line's style, then its markers (the theme's five colours came round again from the sixth
// series on: of twelve curves three were the same blue). A series removed leaves its look to the
// next one added, never to a double.
TEST(LineChart, EverySeriesToldApart)
{
    LineChart chart;
    chart.setLegendVisible(true);
    const QList<ChartPoint> points{{QStringLiteral("2"), 0.9}, {QStringLiteral("4"), 0.8}};
    const auto look = [](const QLineSeries* s) {
        return QStringLiteral("%1 %2 %3").arg(s->pen().color().name()).arg(int(s->pen().style())).arg(s->pointsVisible());
    };
    const auto looks = [&] {
        QStringList all;
        for (QAbstractSeries* s : chart.chart()->series()) all << look(static_cast<QLineSeries*>(s));
        return all;
    };
    for (const int count : {12, 64}) {
        chart.removeAllSeries();
        for (int i = 0; i < count; ++i) chart.addSeries(QStringLiteral("ряд %1").arg(i), points);
        const QStringList all = looks();
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), count) << all.join(u'|').toStdString();
        // The first curves differ in colour: style comes in only when the colours are used up.
        QSet<QString> colours;
        for (int i = 0; i < 8; ++i) colours << static_cast<QLineSeries*>(chart.chart()->series()[i])->pen().color().name();
        EXPECT_EQ(colours.size(), 8);
    }
    chart.removeAllSeries();
    QList<QLineSeries*> added;
    for (int i = 0; i < 10; ++i) added << chart.addSeries(QStringLiteral("ряд %1").arg(i), points);
    const QString second = look(added[1]);
    chart.removeSeries(added[1]);
    QLineSeries* again = chart.addSeries(QStringLiteral("новый"), points);
    EXPECT_EQ(look(again), second);
    const QStringList all = looks();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << all.join(u'|').toStdString();
    // Every entry of the legend in view at the chart's least size: the twelfth was cut.
    chart.removeAllSeries();
    for (int i = 0; i < 12; ++i) chart.addSeries(QStringLiteral("ряд %1").arg(i), points);
    chart.show();
    chart.resize(chart.minimumSize());
    QApplication::processEvents();
    const QRectF legend = chart.legendRect();
    int entries = 0;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->toPlainText().startsWith(QStringLiteral("ряд "))) {
            ++entries;
            EXPECT_TRUE(legend.contains(text->sceneBoundingRect()))
                << text->toPlainText().toStdString() << " out of the legend at " << chart.width() << " x " << chart.height();
        }
    EXPECT_EQ(entries, 12);
}

// The empty chart writes its axis titles by their axes: the bottom one stood at the chart's top.
TEST(LineChart, EmptyChartsTitlesStandByTheirAxes)
{
    LineChart chart;
    chart.setBottomTitle(QStringLiteral("Количество вертикальных стержней, шт."));
    chart.setLeftTitle(QStringLiteral("КИ"));
    chart.resize(600, 400);
    chart.show();
    for (const bool emptied : {false, true}) {
        if (emptied) {
            chart.addSeries(QStringLiteral("ряд"), {{QStringLiteral("2"), 0.9}});
            chart.removeAllSeries();
        }
        QApplication::processEvents();
        const QRectF plot = chart.chart()->plotArea();
        int found = 0;
        for (QGraphicsItem* item : chart.scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                const QRectF at = text->sceneBoundingRect();
                if (text->toPlainText() == QStringLiteral("Количество вертикальных стержней, шт.")) {
                    ++found;
                    EXPECT_GE(at.top(), plot.bottom()) << "emptied " << emptied << ": at " << at.top();
                }
                if (text->toPlainText() == QStringLiteral("КИ")) {
                    ++found;
                    EXPECT_LE(at.right(), plot.left()) << "emptied " << emptied << ": at " << at.right();
                }
            }
        EXPECT_EQ(found, 2) << "emptied " << emptied;
    }
}

// Every legend entry shows its series' line as drawn, on a sample long enough for its dashes: a
// 10 px sample showed a dashed line as a solid one ("ВС-ряд-0,5" and "ГЗ-ряд-2" read alike).
TEST(LineChart, LegendSamplesShowTheirSeriesDashOrMarker)
{
    LineChart chart;
    chart.setLegendVisible(true);
    const QList<ChartPoint> points{{QStringLiteral("2"), 0.9}, {QStringLiteral("4"), 0.8}};
    // Looks 0, 8, 16, 24 and 32: one colour solid, dashed, dotted, dash-dotted, with markers.
    for (int i = 0; i < 33; ++i) chart.addSeries(QStringLiteral("ряд %1").arg(i), points);
    chart.show();
    chart.resize(chart.minimumSize().expandedTo(QSize(700, 400)));
    QApplication::processEvents();
    const QImage shot = chart.grab().toImage();
    const QRectF legend = chart.legendRect();
    ASSERT_FALSE(legend.isEmpty());
    const QColor silver(192, 192, 192);
    // The runs of ink along the sample's middle line, from the legend's left edge to its title.
    const auto sampleRuns = [&](const QString& title, int& inked) {
        for (QGraphicsItem* item : chart.scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->toPlainText() == title) {
                const QRectF at = text->sceneBoundingRect();
                const int y = int(at.center().y());
                QList<int> runs;
                bool in = false;
                inked = 0;
                for (int x = int(legend.left()) + 2; x < int(at.left()); ++x) {
                    const QColor c = shot.pixelColor(chart.mapFromScene(QPointF(x, y)));
                    const bool ink = std::abs(c.red() - silver.red()) + std::abs(c.green() - silver.green()) +
                                         std::abs(c.blue() - silver.blue()) > 90;
                    inked += ink;
                    if (ink && !in) runs << 0;
                    if (ink) ++runs.last();
                    in = ink;
                }
                return runs;
            }
        ADD_FAILURE() << "no legend entry " << title.toStdString();
        return QList<int>();
    };
    int inked = 0;
    const QList<int> solid = sampleRuns(QStringLiteral("ряд 0"), inked);
    ASSERT_EQ(solid.size(), 1);
    EXPECT_GE(solid.first(), 30) << "a sample too short to show a dash";
    for (const int look : {8, 16, 24}) {
        const QList<int> runs = sampleRuns(QStringLiteral("ряд %1").arg(look), inked);
        EXPECT_GE(runs.size(), 3) << "look " << look << ": its dashes not shown";
    }
    const int dashDots = int(sampleRuns(QStringLiteral("ряд 24"), inked).size());
    EXPECT_NE(int(sampleRuns(QStringLiteral("ряд 8"), inked).size()), int(sampleRuns(QStringLiteral("ряд 16"), inked).size()));
    EXPECT_GT(dashDots, 3) << "dash-dot reads as a dash";
    // The marker of a series that shows its points: ink above and below the line in the middle.
    int markerInk = 0;
    sampleRuns(QStringLiteral("ряд 32"), markerInk);
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->toPlainText() == QStringLiteral("ряд 32")) {
            const QRectF at = text->sceneBoundingRect();
            const QPoint middle = chart.mapFromScene(QPointF((legend.left() + at.left()) / 2, at.center().y() - 3));
            const QColor c = shot.pixelColor(middle);
            EXPECT_NE(c, silver) << "no marker";
        }
}

namespace {

// The numbers the left axis shows, from the bottom up, each with the height it stands at.
QList<std::pair<double, double>> lineChartLeftNumbers(LineChart& chart)
{
    QList<std::pair<double, double>> found;  // -y, value
    const QRectF plot = chart.chart()->plotArea();
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            const QRectF at = text->sceneBoundingRect();
            if (at.right() > plot.left() + 1) continue;
            bool ok = false;
            const double v = QString(text->toPlainText()).replace(u',', u'.').toDouble(&ok);
            if (ok) found.append({-at.center().y(), v});
        }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

// The left axis ticks at round values, steps of 1, 2, 2,5 or 5 times a power of ten: the largest
// value split in four read "0,2432 / 0,4865 / 0,7298 / 0,973" and a sweep's "1,712 / 3,425 / 5,137".
// A taller plot takes as many or more of them, never closer than two lines of its numbers. Values where no
// round step reaches (the largest double) keep the data's range.
TEST(LineChart, LeftAxisTicksAtRoundValues)
{
    const struct {
        const char* what;
        QList<double> values;
        bool fromZero;
        bool round;
    } cases[] = {{"coefficients", {0.973, 0.95, 0.91}, true, true},
                 {"sweep", {6.849, 5.2, 3.1}, true, true},
                 {"following the data", {4.237, 4.61, 5.137}, false, true},
                 {"below zero", {-3.2, 4.1}, true, true},
                 {"large", {2.387e103, 1.1e103}, true, true},
                 {"largest double", {1.7976931348623157e308, 1e308}, true, false},
                 {"one value", {0.37}, false, true}};
    for (const auto& c : cases) {
        LineChart chart;
        chart.setLeftFromZero(c.fromZero);
        QList<ChartPoint> points;
        for (const double v : c.values) points.append({QString::number(points.size() + 1), v});
        chart.addSeries(QStringLiteral("ряд"), points);
        chart.show();
        qsizetype shorter = 0;
        for (const int height : {300, 900}) {
            chart.resize(600, height);
            QApplication::processEvents();
            const QList<std::pair<double, double>> found = lineChartLeftNumbers(chart);
            QList<double> ticks;
            std::string shown = c.what + std::string(" at ") + std::to_string(height) + ": ";
            for (const auto& [y, v] : found) {
                ticks << v;
                shown += QString::number(v).toStdString() + " ";
            }
            ASSERT_GE(ticks.size(), 3) << shown;
            for (const double v : c.values) {
                EXPECT_LE(ticks.first(), v) << shown;
                EXPECT_GE(ticks.last(), v) << shown;
            }
            const double lineHeight = QFontMetricsF(chart.chart()->axes(Qt::Vertical).first()->labelsFont()).height();
            for (qsizetype i = 1; i < found.size(); ++i) EXPECT_GE(found[i].first - found[i - 1].first, 2 * lineHeight) << shown;
            if (height == 300) {
                shorter = ticks.size();
            } else {
                EXPECT_GE(ticks.size(), shorter) << shown;
            }
            if (!c.round) continue;
            const double step = ticks[1] - ticks[0];
            const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            const double mantissa = step / power;
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 2.5) < 1e-6 ||
                        std::abs(mantissa - 5) < 1e-6)
                << shown;
            for (const double t : ticks) EXPECT_NEAR(t / step, std::round(t / step), 1e-6) << shown;
            if (c.fromZero) {
                EXPECT_TRUE(ticks.contains(0.0)) << shown;
            }
        }
    }
}


// The left axis writes its numbers as the fields write them: no exponent from 1E-15 to below 1E15
// (the potentials' diagram read «3E+06 2E+06 1E+06» at 100 000 A and «3E+09» at 10⁸ A), no «-0» at
// a tick reached from below zero, and a zoomed range ticked within it the same way; beyond, as
// the fields write a number of 104 digits' magnitude.
TEST(LineChart, LeftNumbersWrittenAsTheFieldsWriteThem)
{
    const struct {
        const char* what;
        QList<double> values;
        bool fromZero;
    } cases[] = {{"millions", {3.2e6, 1.1e6, 2.4e6}, true},
                 {"billions", {3.1e9, 2e8}, true},
                 {"tens of trillions", {3.3e13, 1e13}, true},
                 {"ten thousandths", {0.00031, 0.00012}, false},
                 {"about zero", {-0.3, 0.25, 0.3}, false},
                 {"1E103", {2.387e103, 1.1e103}, true}};
    for (const auto& c : cases) {
        LineChart chart;
        chart.setLeftFromZero(c.fromZero);
        QList<ChartPoint> points;
        for (const double v : c.values) points.append({QString::number(points.size() + 1), v});
        chart.addSeries(QStringLiteral("ряд"), points);
        chart.resize(600, 400);
        chart.show();
        QApplication::processEvents();
        for (const bool zoomed : {false, true}) {
            if (zoomed) {
                chart.chart()->zoomIn(chart.chart()->plotArea().adjusted(0, 37, 0, -53));
                QApplication::processEvents();
            }
            const std::string where = std::string(c.what) + (zoomed ? " zoomed" : "");
            const QRectF plot = chart.chart()->plotArea();
            QStringList numbers;
            for (QGraphicsItem* item : chart.scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                    if (text->sceneBoundingRect().right() > plot.left() + 1) continue;
                    const QString t = text->toPlainText().remove(QChar(0xA0)).remove(QChar(0x200B)).trimmed();
                    if (!t.isEmpty()) numbers << t;
                }
            ASSERT_GE(numbers.size(), 2) << where;
            for (const QString& t : numbers) {
                double v = 0;
                ASSERT_TRUE(num::tryParse(t, v)) << where << ": " << t.toStdString();
                EXPECT_EQ(t, num::decimal(v)) << where;
                EXPECT_FALSE(t.startsWith(QStringLiteral("-0")) && v == 0) << where << ": " << t.toStdString();
                if (std::abs(c.values.first()) < 1e15) {
                    EXPECT_FALSE(t.contains(u'E') || t.contains(u'e')) << where << ": " << numbers.join(u' ').toStdString();
                }
            }
        }
    }
}

// A sweep with one row that gives R: its one point drawn (a line of one point drew nothing), in
// its series' colour where the axes put it.
TEST(LineChart, SeriesOfOnePointShowsItsPoint)
{
    LineChart chart;
    QLineSeries* series = chart.addSeries(QStringLiteral("R, Ом"), {{QStringLiteral("2,4"), 12.5}}, 2);
    ASSERT_TRUE(series);
    chart.show();
    chart.resize(700, 400);
    QApplication::processEvents();
    const QImage shot = chart.grab().toImage();
    const QPoint at = chart.mapFromScene(chart.chart()->mapToPosition(QPointF(0, 12.5), series));
    const QColor colour = series->pen().color();
    int inked = 0;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            const QColor c = shot.pixelColor(at + QPoint(dx, dy));
            inked += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60;
        }
    EXPECT_GE(inked, 9) << "the point at " << at.x() << ", " << at.y() << " is not drawn";
}
