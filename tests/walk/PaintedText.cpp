/*
 * Reads back the text a widget paints, by rendering it onto a device that has no pixels. The
 * widget is drawn through a paint engine that drops shapes and images and keeps each text run with
 * its position. The collected runs can then be narrowed to a rectangle, such as one cell of an
 * item view, and joined in reading order into a string.
 */
#include "PaintedText.h"

#include <QAbstractItemView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace walk {

namespace {

// A paint engine that keeps the text drawn with it and nothing else.
class TextRecorder : public QPaintEngine {
public:
    // Claims every feature so that QPainter hands the drawing over as it is; emulating a missing
    // one could turn text into paths, which are dropped here.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state carries a valid transform only when this flag is set, so the last one is kept
        // until then.
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    // Everything else is drawn nowhere (the engine's own fallbacks turn one into another).
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    // The point arrives in the painter's coordinates and is stored in the device's: under a
    // translation of (10, 20), text at (3, 12) is kept at (13, 32).
    void drawTextItem(const QPointF& at, const QTextItem& item) override { runs << PaintedRun{transform_.map(at), item.text()}; }
    Type type() const override { return QPaintEngine::User; }

    QList<PaintedRun> runs;

private:
    QTransform transform_;
};

// A surface of the widget's size that paints through the recorder.
class TextSurface : public QPaintDevice {
public:
    explicit TextSurface(QSize size) : size_(size) {}
    ~TextSurface() override = default;
    QPaintEngine* paintEngine() const override { return &recorder; }

    // Mutable because paintEngine() is const yet must return an engine that can be written to.
    mutable TextRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Millimetres at the 96 dpi reported below, 25.4 / 96 in whole numbers: 960 pixels give
        // 254.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
};

}  // namespace

QList<PaintedRun> paintedTexts(QWidget* widget)
{
    TextSurface surface(widget->size());
    widget->render(&surface);
    return surface.recorder.runs;
}

QString paintedCellText(QAbstractItemView* view, const QModelIndex& cell)
{
    // visualRect() is in viewport coordinates, so the viewport is painted, not the view with its
    // frame and headers.
    return textWithin(paintedTexts(view->viewport()), view->visualRect(cell));
}

QString textWithin(const QList<PaintedRun>& runs, const QRect& rect)
{
    QList<PaintedRun> inside;
    for (const PaintedRun& run : runs)
        if (rect.contains(run.at.toPoint())) inside << run;
    // Line by line (a run of another script is a run of its own on the same baseline).
    std::stable_sort(inside.begin(), inside.end(), [](const PaintedRun& a, const PaintedRun& b) {
        // Baselines are compared rounded, so runs at 20.2 and 20.4 share a line and go left to
        // right.
        return qRound(a.at.y()) != qRound(b.at.y()) ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QString text;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        if (i > 0 && qRound(inside[i].at.y()) != qRound(inside[i - 1].at.y())) text += u'\n';
        text += inside[i].text;
    }
    return text;
}

}  // namespace walk
