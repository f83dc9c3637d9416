#pragma once
// How a Tab stop shows the focus on the screen: the stop's own pixels, grabbed without and with
// the focus, compared by the WCAG contrast of each pixel that changed.
#include <QImage>
#include <QString>

class QWidget;

namespace focuspixels {

// A focus indication is at least a short line of pixels: this many changed pixels carry its
// contrast, so that a few smoothed edge pixels or the text cursor alone never pass for it.
constexpr int kFocusLine = 40;
constexpr double kLeastContrast = 3.0;

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(QRgb colour);
// WCAG contrast ratio of two colours, 1 to 21.
double contrast(QRgb a, QRgb b);

struct Change {
    bool sameSize = true;
    int pixels = 0;       // pixels that differ
    double contrast = 1;  // the contrast that kFocusLine of them reach at least (1: fewer changed)
    bool seen() const { return sameSize && contrast >= kLeastContrast; }
    QString text() const;
};

// The widget as it shows itself now (with its children), one pixel per logical pixel.
QImage shot(QWidget* w);
// What changed from `without` to `with`: for every pixel that differs, the contrast between its
// colour before and after; the stop's contrast is the kFocusLine-th highest of them.
Change compare(const QImage& without, const QImage& with);

}  // namespace focuspixels
