#pragma once
// A line chart whose bottom axis shows text labels: the points of every series stand at
// equal steps, the i-th point of each series over the i-th label. Series are added and
// removed at run time; the left axis starts at 0 (or follows the data) and ends at the
// largest value. Drag a rectangle to zoom; resetZoom() goes back.
#include <QList>
#include <QString>
#include <QtCharts/QChartView>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

struct ChartPoint {
    QString label;
    double value = 0;
};

class LineChart : public QChartView {
    Q_OBJECT
public:
    explicit LineChart(QWidget* parent = nullptr);

    void setTitle(const QString& title);  // empty: no title
    void setBottomTitle(const QString& title);
    void setLeftTitle(const QString& title);
    void setLegendVisible(bool visible);
    void setLeftFromZero(bool fromZero);       // default true
    void setMinLabelSpacing(int pixels);       // labels at least this far apart (default 30)

    // A line series of the points; nullptr (and nothing shown) when there are none.
    QLineSeries* addSeries(const QString& title, const QList<ChartPoint>& points, int penWidth = 2);
    void removeSeries(QLineSeries* series);
    void removeAllSeries();
    int seriesCount() const;

    // The label text under point i (from the first series that has point i).
    QStringList labels() const { return labels_; }
    double leftMaximum() const;
    void resetZoom();

private:
    void rebuildAxes();
    void placeLabels();

    QCategoryAxis* bottom_ = nullptr;
    QValueAxis* left_ = nullptr;
    QList<QList<ChartPoint>> data_;  // per series, in the chart's order
    QStringList labels_;
    bool fromZero_ = true;
    int minLabelSpacing_ = 30;
    bool placing_ = false;
};
