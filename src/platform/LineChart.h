#pragma once
// A line chart whose bottom axis shows text labels: the points of every series stand at
// equal steps, the i-th point of each series over the i-th label; a point whose value is no
// number (NaN) holds its label's place without being drawn. Series are added and
// removed at run time; the left axis starts at 0 (or follows the data) and ends at or above the
// largest value, ticked at round values written as the fields write numbers (no exponent from
// 1E-15 to below 1E15). Drag a rectangle to zoom; resetZoom() goes back. Every label reads whole: the
// bottom axis shows as many as have the room at the chart's width, the left title takes a line per
// series' title where the plot is short, and the chart is never smaller than its labels need.
#include <QList>
#include <QString>
#include <QtCharts/QChartView>

class QCategoryAxis;
class QFontMetricsF;
class QGraphicsRectItem;
class QLineSeries;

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
    // Every series replaced by these, unzoomed: the axes are ranged before the lines are drawn in
    // them and the legend made once, so a chart of thousands of points is laid out once.
    struct Line {
        QString title;
        QList<ChartPoint> points;
        int penWidth = 2;
    };
    void setSeries(const QList<Line>& lines);
    void removeSeries(QLineSeries* series);
    void removeAllSeries();
    int seriesCount() const;

    // The number each point stands for along the bottom axis (a sweep's parameter), rising or
    // falling: the axis then writes round values at equal steps (1, 2, 2,5 or 5 times a power of
    // ten), each where it falls between the points, all with the step's decimals and no exponent;
    // none (or fewer than two distinct) labels the points by their own texts.
    void setBottomValues(const QList<double>& values);
    // The label text under point i (from the first series that has point i).
    QStringList labels() const { return labels_; }
    double leftMaximum() const;
    // Where the legend stands in the chart's scene; empty when hidden.
    QRectF legendRect() const;
    void resetZoom();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rebuildAxes();
    QLineSeries* attachSeries(const QString& title, const QList<ChartPoint>& points, int penWidth);
    bool roundLeftTicks();
    double leftTickRoom() const;
    QStringList leftLabels() const;
    // The left numbers padded before with spaces to the width of "...", which the axis keeps for
    // them beside its title (narrower ones cut it).
    QStringList paddedLeftLabels(const QFontMetricsF& fm) const;
    void labelLeft();
    void placeLabels();
    void placeLabelsOnce();
    // placeLabelsOnce of a numbered axis; false where its values give no round ticks.
    bool placeRoundLabels(double width);
    void holdLabelsWhole();
    // The width the chart needs for the left axis's numbers in `font` beside its title and a plot.
    double widthFor(const QFont& font) const;
    // The left numbers in the axis's font where the chart's width has the room for them, else in
    // a smaller one down to the least: the chart asks only for the room the least needs.
    void fitLeftNumbers();
    void rebuildLegend();
    void placeLegend();
    void fitLeftTitle();

    QCategoryAxis* bottom_ = nullptr;
    QCategoryAxis* left_ = nullptr;  // its labels are the ticks' texts, at their values
    QGraphicsRectItem* legend_ = nullptr;  // each series' line as drawn, dashes and markers whole
    bool legendVisible_ = true;
    QList<QList<ChartPoint>> data_;  // per series, in the chart's order
    QStringList labels_;
    QList<double> bottomValues_;  // of each point, or none
    QString leftTitle_;
    int titleLinesShown_ = 1;  // the lines the left title takes along the plot's height
    bool fromZero_ = true;
    double dataLo_ = 0, dataHi_ = 1;  // the range the values take
    double tickedHeight_ = 0;         // the plot's height the ticks were counted for
    // The ticks of the left axis: `leftTicks_` of them `leftStep_` apart from `leftFirst_`, or,
    // without a round step, five over the range.
    double leftFirst_ = 0, leftStep_ = 0;
    int leftTicks_ = 0;
    bool leftRound_ = false;
    bool ticking_ = false;
    int minLabelSpacing_ = 30;
    double labelRoom_ = 30;  // the widest label of the bottom axis with its padding, or the spacing
    QFont leftNumbers_;  // the left axis's own font for its numbers
    bool placing_ = false;
    bool placeAgain_ = false;
};
