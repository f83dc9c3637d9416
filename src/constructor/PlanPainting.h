#pragma once
// A picture of a plan painted piece by piece: a window paints the part in view when it comes
// into view, so a plan of any size (a contour 100 km long at 1 : 500 spans 760 000 points)
// takes no more memory than the window showing it. The whole is made into an image only for a
// file, a report or a test.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace zu {

class PlanPainting {
public:
    // Paints what lies within the area (plan pixels) with the painter's origin at the plan's.
    using Painter = std::function<void(QPainter&, const QRect& area)>;

    PlanPainting() = default;
    PlanPainting(QSize size, Painter paint);
    QSize size() const { return size_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    bool isNull() const { return !paint_ || size_.isEmpty(); }
    void paint(QPainter& g, const QRect& area) const;
    // This painting with `over` painted over it, as large as the larger of the two.
    PlanPainting under(const PlanPainting& over) const;
    // The whole in one image (transparent where nothing is painted).
    QImage toImage() const;

private:
    QSize size_;
    std::shared_ptr<const Painter> paint_;
};

// A sheet of one colour (a blank preview).
PlanPainting PlainPainting(QSize size, const QColor& colour);

// A painting shown at its size; in a scroll area only the part in view is painted.
class TPaintedImage : public QWidget {
    Q_OBJECT
public:
    explicit TPaintedImage(QWidget* parent = nullptr);
    void setPainting(const PlanPainting& p);
    const PlanPainting& painting() const { return painting_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PlanPainting painting_;
};

}  // namespace zu
