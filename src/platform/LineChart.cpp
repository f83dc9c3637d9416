#include "LineChart.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cmath>

LineChart::LineChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    QChart* c = chart();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(1, 1, 1, 1));
    // Axis numbers with the decimal comma, whatever the system locale.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    c->setLocale(russian);
    c->setLocalizeNumbers(true);
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setBackgroundVisible(true);
    c->legend()->setBrush(QColor(192, 192, 192));  // silver, as the charts always had

    bottom_ = new QCategoryAxis;
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    left_ = new QValueAxis;
    left_->setLabelFormat(QStringLiteral("%.4g"));
    c->addAxis(bottom_, Qt::AlignBottom);
    c->addAxis(left_, Qt::AlignLeft);
    connect(c, &QChart::plotAreaChanged, this, [this] { placeLabels(); });
    rebuildAxes();
}

void LineChart::setTitle(const QString& title) { chart()->setTitle(title); }
void LineChart::setBottomTitle(const QString& title) { bottom_->setTitleText(title); }
void LineChart::setLeftTitle(const QString& title) { left_->setTitleText(title); }
void LineChart::setLegendVisible(bool visible) { chart()->legend()->setVisible(visible); }

void LineChart::setLeftFromZero(bool fromZero)
{
    fromZero_ = fromZero;
    rebuildAxes();
}

void LineChart::setMinLabelSpacing(int pixels)
{
    minLabelSpacing_ = std::max(1, pixels);
    placeLabels();
}

QLineSeries* LineChart::addSeries(const QString& title, const QList<ChartPoint>& points, int penWidth)
{
    if (points.isEmpty()) return nullptr;
    auto* series = new QLineSeries;
    series->setName(title);
    for (int i = 0; i < points.size(); ++i) series->append(i, points[i].value);
    chart()->addSeries(series);
    QPen pen = series->pen();
    pen.setWidth(penWidth);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->attachAxis(bottom_);
    series->attachAxis(left_);
    data_.append(points);
    rebuildAxes();
    return series;
}

void LineChart::removeSeries(QLineSeries* series)
{
    const qsizetype index = chart()->series().indexOf(series);
    if (index < 0) return;
    chart()->removeSeries(series);
    delete series;
    data_.removeAt(index);
    rebuildAxes();
}

void LineChart::removeAllSeries()
{
    chart()->removeAllSeries();
    data_.clear();
    rebuildAxes();
}

int LineChart::seriesCount() const { return int(chart()->series().size()); }

double LineChart::leftMaximum() const { return left_->max(); }

void LineChart::resetZoom()
{
    chart()->zoomReset();
    rebuildAxes();
}

void LineChart::rebuildAxes()
{
    labels_.clear();
    double lo = 0, hi = 0;
    bool any = false;
    for (const QList<ChartPoint>& points : data_) {
        for (int i = 0; i < points.size(); ++i) {
            if (i >= labels_.size()) labels_.append(points[i].label);
            if (!std::isfinite(points[i].value)) continue;
            lo = any ? std::min(lo, points[i].value) : points[i].value;
            hi = any ? std::max(hi, points[i].value) : points[i].value;
            any = true;
        }
    }
    if (fromZero_) lo = std::min(0.0, lo);
    if (!any) hi = 1;
    if (hi <= lo) hi = lo + (lo == 0 ? 1 : std::abs(lo) * 0.1);
    left_->setRange(lo, hi);
    const int n = std::max<int>(1, int(labels_.size()));
    bottom_->setRange(-0.5, n - 0.5);
    placeLabels();
}

void LineChart::placeLabels()
{
    if (placing_) return;  // relabelling can move the plot area, which calls back here
    placing_ = true;
    for (const QString& old : bottom_->categoriesLabels()) bottom_->remove(old);
    if (labels_.isEmpty()) {
        placing_ = false;
        return;
    }
    // Skip labels so that neighbours stay at least minLabelSpacing_ pixels apart and each has
    // room for its whole text (the axis cuts a label wider than its room to "...").
    const QFontMetrics fm(bottom_->labelsFont());
    int widest = 0;
    for (const QString& label : labels_) widest = std::max(widest, fm.horizontalAdvance(label) + 8);
    const double spacing = std::max(minLabelSpacing_, widest);
    const double width = chart()->plotArea().width();
    const double step = width > 0 ? width / labels_.size() : spacing;
    const int every = std::max(1, int(std::ceil(spacing / std::max(1.0, step))));
    QStringList used;
    for (int i = 0; i < labels_.size(); i += every) {
        // The axis needs distinct label texts; repeats get invisible zero-width spaces.
        QString text = labels_[i];
        while (used.contains(text)) text += QChar(0x200B);
        used.append(text);
        bottom_->append(text, i);
    }
    bottom_->setStartValue(-0.5);
    placing_ = false;
}
