#include "LineChart.h"

#include "NumText.h"
#include "TextAdvances.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

namespace {

// The title's parts (the titles of several series joined by " ; ") in lines of at most `room`
// pixels, each line but the last ending in ";". A title of one part longer than the room goes on
// at its spaces.
QStringList lineChartTitleLines(const QString& title, const QFontMetricsF& fm, double room)
{
    static const QString joint = QStringLiteral(" ; ");
    const QStringList parts = title.split(joint);
    QStringList lines;
    if (parts.size() == 1) {
        for (const QString& word : title.split(u' ', Qt::SkipEmptyParts)) {
            if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + u' ' + word) <= room) lines.last() += u' ' + word;
            else lines << word;
        }
        if (lines.isEmpty()) lines << title;
        return lines;
    }
    for (const QString& part : parts) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + joint + part) <= room) lines.last() += joint + part;
        else lines << part;
    }
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) lines[i] += QStringLiteral(" ;");
    return lines;
}

// The least length along the plot the title needs: its longest part in one line, or a title of
// one part in two lines, split at the space that leaves the longer line shortest.
double lineChartTitleLength(const QString& title, const QFontMetricsF& fm)
{
    const QStringList parts = title.split(QStringLiteral(" ; "));
    double longest = 0;
    for (const QString& part : parts) longest = std::max(longest, fm.horizontalAdvance(part + QStringLiteral(" ;")));
    if (parts.size() != 1) return longest;
    for (qsizetype at = title.indexOf(u' '); at > 0; at = title.indexOf(u' ', at + 1))
        longest = std::min(longest, std::max(fm.horizontalAdvance(title.left(at)), fm.horizontalAdvance(title.mid(at + 1))));
    return longest;
}

// Colours that read apart from each other and against the white plot (the theme's five repeated
// from the sixth series on), then, once every colour is taken, the same colours dashed, dotted and
// dash-dotted, then all of them again with markers at their points.
const QColor lineChartColours[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0x9a, 0x2c),
                                   QColor(0xff, 0x7f, 0x0e), QColor(0x8e, 0x44, 0xad), QColor(0x8c, 0x56, 0x4b),
                                   QColor(0xd6, 0x33, 0x9a), QColor(0x00, 0x00, 0x00)};
const Qt::PenStyle lineChartPenStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
// The legend's line samples: long enough to show a dash, a dot and a dash-dot of the series' pen
// (Qt's own sample, 10 px, showed a dashed line as a solid one).
constexpr double lineChartSampleLength = 36;
constexpr double lineChartLegendPadding = 8;
constexpr int lineChartColourCount = int(std::size(lineChartColours));
constexpr int lineChartStyleCount = lineChartColourCount * int(std::size(lineChartPenStyles));
const char* const lineChartLookProperty = "lineChartLook";

}  // namespace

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
    // The legend is the chart's own, right of the plot: each entry drawn as its series is, dashes
    // and markers included, on a sample long enough to show them.
    c->legend()->hide();
    legend_ = new QGraphicsRectItem(c);
    legend_->setBrush(QColor(192, 192, 192));  // silver, as the charts always had
    legend_->setPen(QPen(QColor(128, 128, 128)));
    legend_->setZValue(10);
    connect(c, &QGraphicsWidget::geometryChanged, this, [this] { placeLegend(); });

    bottom_ = new QCategoryAxis;
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    left_ = new QCategoryAxis;
    left_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(bottom_, Qt::AlignBottom);
    c->addAxis(left_, Qt::AlignLeft);
    leftNumbers_ = left_->labelsFont();  // as the chart's theme gave it
    // A zoom sets the range itself: its ticks are found within it.
    connect(left_, &QValueAxis::rangeChanged, this, [this] {
        if (!ticking_) labelLeft();
    });
    connect(c, &QChart::plotAreaChanged, this, [this] {
        fitLeftTitle();
        placeLabels();
        // Ticks anew only for a height that holds another count of them: a count that changed the
        // plot's height by a pixel or two could otherwise go back and forth.
        if (std::abs(chart()->plotArea().height() - tickedHeight_) >= leftTickRoom() / 2 && roundLeftTicks()) holdLabelsWhole();
    });
    rebuildAxes();
}

void LineChart::setTitle(const QString& title) { chart()->setTitle(title); }
void LineChart::setBottomTitle(const QString& title)
{
    bottom_->setTitleText(title);
    holdLabelsWhole();
}

void LineChart::setLeftTitle(const QString& title)
{
    leftTitle_ = title;
    fitLeftTitle();
    holdLabelsWhole();
}

// The left title stands along the plot's height: where it is longer, it takes a line per part
// that fits (the axis would cut it to "..."), clear of the plot's ends by 8 px each (by 4 a line
// of three parts was cut at a plot of 143 px).
void LineChart::fitLeftTitle()
{
    const QFontMetricsF fm(left_->titleFont());
    const QStringList lines = lineChartTitleLines(leftTitle_, fm, chart()->plotArea().height() - 16);
    QString text = leftTitle_;
    if (lines.size() > 1) {
        QStringList escaped;
        for (const QString& line : lines) escaped << line.toHtmlEscaped();
        text = escaped.join(QStringLiteral("<br>"));
    }
    if (left_->titleText() != text) left_->setTitleText(text);
    // More lines widen the axis: the chart holds the room for them.
    if (const int count = int(lines.size()); count != titleLinesShown_) {
        titleLinesShown_ = count;
        holdLabelsWhole();
    }
}

void LineChart::setLegendVisible(bool visible)
{
    legendVisible_ = visible;
    rebuildLegend();
}

QRectF LineChart::legendRect() const { return legend_->isVisible() ? legend_->sceneBoundingRect() : QRectF(); }

// An entry per series: its line sample (with a marker when the series shows its points) and its
// title, in the legend's font.
void LineChart::rebuildLegend()
{
    qDeleteAll(legend_->childItems());
    const QFont font = chart()->legend()->font();
    const QFontMetricsF fm(font);
    const double row = fm.height() + 8;
    double widest = 0;
    int i = 0;
    for (QAbstractSeries* s : chart()->series()) {
        auto* series = static_cast<QLineSeries*>(s);
        const double y = lineChartLegendPadding + i * row;
        const double mid = y + row / 2;
        QPen pen = series->pen();
        pen.setCapStyle(Qt::FlatCap);
        auto* sample = new QGraphicsLineItem(lineChartLegendPadding, mid, lineChartLegendPadding + lineChartSampleLength, mid, legend_);
        sample->setPen(pen);
        if (series->pointsVisible()) {
            const double r = 3.5, x = lineChartLegendPadding + lineChartSampleLength / 2;
            auto* marker = new QGraphicsEllipseItem(x - r, mid - r, 2 * r, 2 * r, legend_);
            marker->setPen(QPen(pen.color(), 1));
            marker->setBrush(pen.color());
        }
        auto* title = new QGraphicsTextItem(series->name(), legend_);
        title->setFont(font);
        const QRectF box = title->boundingRect();
        title->setPos(lineChartLegendPadding + lineChartSampleLength + 6, mid - box.height() / 2);
        widest = std::max(widest, box.width());
        ++i;
    }
    legend_->setRect(0, 0, 2 * lineChartLegendPadding + lineChartSampleLength + 6 + widest, 2 * lineChartLegendPadding + i * row);
    legend_->setVisible(legendVisible_ && i > 0);
    const int room = legend_->isVisible() ? int(std::ceil(legend_->rect().width())) + 8 : 0;
    chart()->setMargins(QMargins(1, 1, 1 + room, 1));
    placeLegend();
    holdLabelsWhole();
}

// Right of the plot, in the room the chart's margin keeps for it, level with the plot's middle.
void LineChart::placeLegend()
{
    if (!legend_->isVisible()) return;
    const QRectF plot = chart()->plotArea();
    const QRectF box = legend_->rect();
    const double x = chart()->size().width() - chart()->margins().right() + 4;
    const double y = std::max(1.0, plot.center().y() - box.height() / 2);
    legend_->setPos(x, y);
}

void LineChart::setLeftFromZero(bool fromZero)
{
    fromZero_ = fromZero;
    rebuildAxes();
}

void LineChart::setMinLabelSpacing(int pixels)
{
    minLabelSpacing_ = std::max(1, pixels);
    rebuildAxes();
}

QLineSeries* LineChart::addSeries(const QString& title, const QList<ChartPoint>& points, int penWidth)
{
    if (points.isEmpty()) return nullptr;
    data_.append(points);
    QLineSeries* series = attachSeries(title, points, penWidth);
    rebuildAxes();
    rebuildLegend();
    return series;
}

void LineChart::setSeries(const QList<Line>& lines)
{
    chart()->zoomReset();
    chart()->removeAllSeries();
    data_.clear();
    for (const Line& line : lines)
        if (!line.points.isEmpty()) data_.append(line.points);
    // Each line's geometry follows every change of the axes it is attached to: they are ranged first.
    rebuildAxes();
    for (const Line& line : lines)
        if (!line.points.isEmpty()) attachSeries(line.title, line.points, line.penWidth);
    rebuildLegend();
}

// The series of the points in the chart, in the first look no other series has (a series removed
// leaves its look to the next), on the axes; the points are in data_ already.
QLineSeries* LineChart::attachSeries(const QString& title, const QList<ChartPoint>& points, int penWidth)
{
    auto* series = new QLineSeries;
    series->setName(title);
    QList<QPointF> xy;
    xy.reserve(points.size());
    // A value that is no number holds its label's place without a point.
    for (int i = 0; i < points.size(); ++i)
        if (std::isfinite(points[i].value)) xy.append(QPointF(i, points[i].value));
    series->replace(xy);
    QList<int> taken;
    for (const QAbstractSeries* other : chart()->series()) taken << other->property(lineChartLookProperty).toInt();
    int look = 0;
    while (taken.contains(look)) ++look;
    series->setProperty(lineChartLookProperty, look);
    chart()->addSeries(series);
    QPen pen(lineChartColours[look % lineChartColourCount], penWidth);
    pen.setStyle(lineChartPenStyles[(look % lineChartStyleCount) / lineChartColourCount]);
    series->setPen(pen);
    // A line of one point has no length: its point is drawn.
    series->setPointsVisible(xy.size() == 1 || (look / lineChartStyleCount) % 2 == 1);
    series->attachAxis(bottom_);
    series->attachAxis(left_);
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
    rebuildLegend();
}

void LineChart::removeAllSeries()
{
    chart()->removeAllSeries();
    data_.clear();
    rebuildAxes();
    rebuildLegend();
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
    // The chart takes no range of 1E-12 or less (its axis then showed no number): a smaller span
    // of values, such as R of 1E-319, is shown in one of 1E-11.
    if (!(hi - lo > 1e-11)) hi = lo + 1e-11;
    dataLo_ = lo;
    dataHi_ = hi;
    roundLeftTicks();
    const int n = std::max<int>(1, int(labels_.size()));
    bottom_->setRange(-0.5, n - 0.5);
    // A label is measured whole only where the sum of its characters' advances (no kerning widens
    // a number) may make it the widest: thousands of labels cost a few measures.
    const QFontMetricsF fm(bottom_->labelsFont());
    TextAdvances advances(fm);
    double widest = 0;
    for (const QString& label : labels_) {
        const double bound = 8 + advances.sum(label);
        if (bound > widest) widest = std::max(widest, fm.horizontalAdvance(label) + 8);
    }
    labelRoom_ = std::max<double>(minLabelSpacing_, std::ceil(widest));
    placeLabels();
    holdLabelsWhole();
}

namespace {

// Round ticks over [lo, hi], steps of 1, 2, 2,5 or 5 times a power of ten, at most `most` of them:
// reaching out to the next round values beyond the ends (`outward`), or within the range (a
// zoomed one). False where no round step reaches (a subnormal span, ends beyond the largest double).
bool lineChartRoundTicks(double lo, double hi, int most, bool outward, double& first, double& step, int& count)
{
    const double span = hi - lo;
    if (!std::isfinite(span) || !(span > 0)) return false;
    for (double power = std::pow(10.0, std::floor(std::log10(span / most))); power > 0 && std::isfinite(power); power *= 10)
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double s = m * power;
            if (!std::isfinite(s)) return false;
            const double a = outward ? std::floor(lo / s + 1e-9) : std::ceil(lo / s - 1e-9);
            const double b = outward ? std::ceil(hi / s - 1e-9) : std::floor(hi / s + 1e-9);
            if (!std::isfinite(a * s) || !std::isfinite(b * s)) return false;
            const int n = int(std::lround(b - a)) + 1;
            if (n > most || n < 2) continue;
            first = a;
            step = s;
            count = n;
            return true;
        }
    return false;
}

}  // namespace

// The left axis ticks at round values, steps of 1, 2, 2,5 or 5 times a power of ten, as many as
// the plot's height has room for (the largest value split in four read 0,2432 / 0,4865 / 0,7298).
// A zoomed chart keeps the range the user chose. True when the ticks changed.
bool LineChart::roundLeftTicks()
{
    // Setting the range lays the chart out again, which calls back here: once is enough.
    if (chart()->isZoomed() || ticking_) return false;
    const double height = chart()->plotArea().height();
    tickedHeight_ = height;
    const int most = height > 0 ? std::clamp(int(height / leftTickRoom()) + 1, 3, 11) : 6;
    double first = 0, step = 0, lo = dataLo_, hi = dataHi_;
    int ticks = 5;
    const bool round = lineChartRoundTicks(dataLo_, dataHi_, most, true, first, step, ticks);
    if (round) {
        lo = first * step;
        hi = (first + ticks - 1) * step;
    } else {
        // The data's own range, in four.
        first = lo;
        step = (hi - lo) / 4;
    }
    const bool changed = left_->min() != lo || left_->max() != hi || leftTicks_ != ticks || leftRound_ != round ||
                         leftFirst_ != first || leftStep_ != step;
    leftFirst_ = first;
    leftStep_ = step;
    leftTicks_ = ticks;
    leftRound_ = round;
    if (left_->min() != lo || left_->max() != hi) {
        ticking_ = true;
        left_->setRange(lo, hi);
        ticking_ = false;
    }
    labelLeft();
    return changed;
}

// The room along the plot's height a tick of the left axis takes (in its own font, whatever size
// its numbers are written in).
double LineChart::leftTickRoom() const { return 2.5 * QFontMetricsF(leftNumbers_).height(); }

// The numbers the left axis writes at its ticks, as the fields write numbers: the n-th round tick
// is n steps from 0, so 0 reads "0" and three steps of 0,1 "0,3".
QStringList LineChart::leftLabels() const
{
    QStringList labels;
    for (int k = 0; k < leftTicks_; ++k) {
        const double value = leftRound_ ? (leftFirst_ + k) * leftStep_ : leftFirst_ + k * leftStep_;
        labels << num::decimal(value + 0.0);  // never "-0"
    }
    return labels;
}

QStringList LineChart::paddedLeftLabels(const QFontMetricsF& fm) const
{
    QStringList texts = leftLabels();
    double widest = 0;
    for (const QString& label : texts) widest = std::max(widest, fm.horizontalAdvance(label));
    const double lacking = fm.horizontalAdvance(QStringLiteral("...")) + 2 - widest;
    const QChar space(0xA0);  // a space of its own: the label is rich text
    const QString pad(lacking > 0 ? int(std::ceil(lacking / fm.horizontalAdvance(space))) : 0, space);
    for (QString& text : texts) text.prepend(pad);
    return texts;
}

// The labels stand at their ticks, each a category ending there. The axis cuts its title to "..."
// where its numbers are narrower than "...": it keeps that much room for them beside the title,
// but its own size counts only the numbers' width (ticks 0 / 2 / 4 / 6 cut a title of three
// lines). The numbers are padded to that width with spaces before them. A range the ticks were not
// found for (a zoom) gets round ticks of its own within it.
void LineChart::labelLeft()
{
    const auto tickAt = [this](int k) { return leftRound_ ? (leftFirst_ + k) * leftStep_ : leftFirst_ + k * leftStep_; };
    const bool ticked = leftTicks_ >= 2 && tickAt(0) == left_->min() && tickAt(leftTicks_ - 1) == left_->max();
    if (chart()->isZoomed() || !ticked) {
        const double height = chart()->plotArea().height();
        const int most = height > 0 ? std::clamp(int(height / leftTickRoom()) + 1, 3, 11) : 6;
        double first = 0, step = 0;
        int ticks = 0;
        if (lineChartRoundTicks(left_->min(), left_->max(), most, false, first, step, ticks)) {
            leftFirst_ = first;
            leftStep_ = step;
            leftTicks_ = ticks;
            leftRound_ = true;
        } else {
            leftFirst_ = left_->min();
            leftStep_ = (left_->max() - left_->min()) / 4;
            leftTicks_ = 5;
            leftRound_ = false;
        }
    }
    const QStringList texts = paddedLeftLabels(QFontMetricsF(left_->labelsFont()));
    QStringList labels;
    QList<double> at;
    for (int k = 0; k < texts.size(); ++k) {
        // The axis needs distinct label texts; repeats get invisible zero-width spaces.
        QString text = texts[k];
        while (labels.contains(text)) text += QChar(0x200B);
        labels << text;
        at << tickAt(k);
    }
    QList<double> standing;
    for (const QString& label : left_->categoriesLabels()) standing << left_->endValue(label);
    if (left_->categoriesLabels() == labels && standing == at) return;
    const bool was = ticking_;
    ticking_ = true;  // the axis may range itself again as its categories change
    const double lo = left_->min(), hi = left_->max();
    for (const QString& old : left_->categoriesLabels()) left_->remove(old);
    left_->setStartValue(at.isEmpty() ? lo : at.first() - std::abs(leftStep_));
    for (int k = 0; k < labels.size(); ++k) left_->append(labels[k], at[k]);
    if (left_->min() != lo || left_->max() != hi) left_->setRange(lo, hi);
    ticking_ = was;
}

void LineChart::placeLabels()
{
    // Relabelling can move the plot area, which calls back here: the labels are placed again for it.
    if (placing_) {
        placeAgain_ = true;
        return;
    }
    placing_ = true;
    for (int round = 0; round < 3; ++round) {
        placeAgain_ = false;
        placeLabelsOnce();
        if (!placeAgain_) break;
    }
    placing_ = false;
}

void LineChart::placeLabelsOnce()
{
    for (const QString& old : bottom_->categoriesLabels()) bottom_->remove(old);
    if (labels_.isEmpty()) {
        // An axis without a label is never laid out, and its title stood at the chart's top: an
        // empty label keeps it under the plot.
        bottom_->append(QString(QChar(0x200B)), 0);
        bottom_->setStartValue(-0.5);
        return;
    }
    // The axis shares the plot's width among its labels and one more, and cuts a label wider than
    // its share to "...": as many labels as have the room for the widest, spread evenly over the
    // points, however many points there are.
    const double width = chart()->plotArea().width();
    if (placeRoundLabels(width)) return;
    const int fit = std::max(1, int(width / labelRoom_) - 1);
    const int every = std::max(1, int(std::ceil(double(labels_.size()) / fit)));
    QStringList used;
    for (int i = 0; i < labels_.size(); i += every) {
        // The axis needs distinct label texts; repeats get invisible zero-width spaces.
        QString text = labels_[i];
        while (used.contains(text)) text += QChar(0x200B);
        used.append(text);
        bottom_->append(text, i);
    }
    bottom_->setStartValue(-0.5);
}

void LineChart::setBottomValues(const QList<double>& values)
{
    bottomValues_ = values;
    placeLabels();
}

bool LineChart::placeRoundLabels(double width)
{
    const QList<double>& v = bottomValues_;
    if (v.size() != labels_.size() || v.size() < 2 || !std::isfinite(v.first()) || !std::isfinite(v.last()) ||
        v.first() == v.last())
        return false;
    const bool rising = v.last() > v.first();
    const double lo = std::min(v.first(), v.last()), hi = std::max(v.first(), v.last());
    const QFontMetricsF fm(bottom_->labelsFont());
    // As many round values as have the room for the widest of them, fewer while they do not.
    int most = std::max(2, int(width / std::max<double>(minLabelSpacing_, 1)));
    double first = 0, step = 0;
    int count = 0;
    QStringList texts;
    for (int round = 0; round < 8; ++round) {
        if (!lineChartRoundTicks(lo, hi, most, false, first, step, count)) return false;
        int decimals = 0;
        for (double scaled = step; decimals < 15 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled);
             scaled *= 10)
            ++decimals;
        const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
        texts.clear();
        double widest = 0;
        for (int k = 0; k < count; ++k) {
            texts << num::format(mask, (first + k) * step + 0.0);
            widest = std::max(widest, fm.horizontalAdvance(texts.last()) + 8);
        }
        const int fit = std::max(2, int(width / std::max<double>(minLabelSpacing_, std::ceil(widest))) - 1);
        if (count <= fit) break;
        most = std::min(most - 1, fit);
        if (most < 2) return false;
    }
    // Each value where it falls between the two points it lies between.
    QList<std::pair<double, QString>> placed;
    for (int k = 0; k < count; ++k) {
        const double value = (first + k) * step;
        const auto beyond = [rising, value](double x) { return rising ? x >= value : x <= value; };
        const qsizetype after = std::find_if(v.cbegin(), v.cend(), beyond) - v.cbegin();
        if (after >= v.size()) continue;
        double at = double(after);
        if (after > 0 && v[after] != v[after - 1]) at = double(after - 1) + (value - v[after - 1]) / (v[after] - v[after - 1]);
        placed.append({at, texts[k]});
    }
    if (placed.size() < 2) return false;
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double previous = -1;
    for (const auto& [at, text] : placed) {
        if (at <= previous) continue;  // the axis takes rising places
        bottom_->append(text, at);
        previous = at;
    }
    bottom_->setStartValue(-0.5);
    return true;
}

namespace {
// The sizes the left axis may write its numbers in: its own, and half a point smaller each, down
// to seven tenths of it.
double lineChartLeastNumbers(double own) { return own - 0.5 * std::floor(own * 0.3 / 0.5 + 1e-9); }
}  // namespace

double LineChart::widthFor(const QFont& font) const
{
    const QFontMetricsF numbers(font);
    double widest = 0;
    for (const QString& label : paddedLeftLabels(numbers)) widest = std::max(widest, numbers.horizontalAdvance(label));
    // The left title turned on its side, in as many lines as its longest part leaves it, or as it
    // takes along the plot's height.
    const QFontMetricsF titles(left_->titleFont());
    const double longestPart = lineChartTitleLength(leftTitle_, titles);
    const qsizetype titleLines = std::max<qsizetype>(lineChartTitleLines(leftTitle_, titles, longestPart).size(), titleLinesShown_);
    const double leftAxis = widest + titleLines * titles.height() + 24;
    const double plot = std::max(2 * labelRoom_, QFontMetricsF(bottom_->titleFont()).horizontalAdvance(bottom_->titleText()) + 8);
    const double beside = chart()->margins().left() + chart()->margins().right() + 2 * frameWidth() + 8;
    return std::max(leftAxis / 0.4, leftAxis + plot) + beside;
}

void LineChart::fitLeftNumbers()
{
    QFont font = leftNumbers_;
    const double own = leftNumbers_.pointSizeF();
    if (own > 0)
        for (double size = own; size >= lineChartLeastNumbers(own) - 1e-9; size -= 0.5) {
            font.setPointSizeF(size);
            if (widthFor(font) <= width()) break;
        }
    if (left_->labelsFont() != font) {
        left_->setLabelsFont(font);
        labelLeft();  // padded for the font
    }
}

void LineChart::resizeEvent(QResizeEvent* e)
{
    QChartView::resizeEvent(e);
    fitLeftNumbers();
}

// The chart is never narrower than its axes need to show their labels and titles whole: the left
// axis gets at most 40 % of the width beside the legend (further, its labels are cut to "..."),
// its numbers in their least size where the chart has no more room, and the plot holds two labels
// of the bottom axis and its title, and stands as tall as the left title and as the bottom axis.
void LineChart::holdLabelsWhole()
{
    QFont least = leftNumbers_;
    if (least.pointSizeF() > 0) least.setPointSizeF(lineChartLeastNumbers(least.pointSizeF()));
    setMinimumWidth(int(std::ceil(widthFor(least))));
    fitLeftNumbers();
    const QFontMetricsF titles(left_->titleFont());
    const double longestPart = lineChartTitleLength(leftTitle_, titles);
    // The left title stands along the plot's height: the plot as tall as it, under the bottom axis.
    const double leftTitle = longestPart + 20;  // as fitLeftTitle leaves it room
    const double bottomAxis = QFontMetricsF(bottom_->labelsFont()).height() + QFontMetricsF(bottom_->titleFont()).height() + 32;
    const double above = chart()->title().isEmpty() ? 0 : QFontMetricsF(chart()->titleFont()).height() + 8;
    // The bottom axis gets no more height than the plot has: a plot as short as a left title of a
    // few letters ("U, В") left its numbers and title cut to "...".
    const double plotAndAxes = std::max(leftTitle, bottomAxis) + bottomAxis + above;
    // The legend beside the plot shows every series' entry.
    const double entries = legend_->isVisible() ? legend_->rect().height() + 2 : 0;
    setMinimumHeight(int(std::ceil(std::max(plotAndAxes, entries) + chart()->margins().top() + chart()->margins().bottom() +
                                   2 * frameWidth() + 8)));
}
