#pragma once
// How a Tab stop shows the focus on the screen: the stop's own pixels in sight, grabbed without
// and with the focus, compared by the WCAG contrast of each pixel that changed against what stood
// there and beside it before: a mark the user sees is new ink, not a line that was already drawn
// (a dotted outline turned solid).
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
    bool inSight = true;  // some of the stop in sight in both pictures
    int pixels = 0;       // pixels that differ
    double contrast = 1;  // the contrast that kFocusLine of them reach at least as new ink (1: fewer changed)
    bool seen() const { return inSight && contrast >= kLeastContrast; }
    QString text() const;
};

// The part of the widget within every widget around it up to its window, in its own
// coordinates; empty when none of it is.
QRect partInSight(const QWidget* w);
// The part of the widget in sight, or `part`
// of it, as it shows itself now, with its children, one pixel per logical pixel, its offset()
// where the part lies in the widget; null when none of it is in sight.
QImage shot(QWidget* w, QRect part = QRect());
// The part of the widget that `like` shows, as it shows itself now (the stop without the focus
// where the user saw it with the focus, though a body has scrolled since).
inline QImage shotAs(QWidget* w, const QImage& like) { return shot(w, QRect(like.offset(), like.size())); }
// What changed from `without` to `with` in the part of the stop that both show: for every pixel that differs, the least contrast between its colour
// after and the colours before at it and at the eight pixels around it; the stop's contrast is
// the kFocusLine-th highest of them.
Change compare(const QImage& without, const QImage& with);

}  // namespace focuspixels
