/*
 * Measures how strongly a widget's pixels change between two grabs. shot() clips the widget to
 * what its ancestors leave in sight and stores that part's position in the image offset; compare()
 * uses the offsets to line both pictures up, then rates each changed pixel through contrast() and
 * luminance().
 */
#include "FocusPixels.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace focuspixels {

namespace {

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(QRgb colour)
{
    return 0.2126 * linearChannel(qRed(colour)) + 0.7152 * linearChannel(qGreen(colour)) +
           0.0722 * linearChannel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // Larger over smaller makes the argument order irrelevant, and 0.05 keeps black from dividing
    // by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Change::text() const
{
    if (!inSight) return QStringLiteral("not in sight");
    return QStringLiteral("%1 px changed, contrast %2 : 1").arg(pixels).arg(contrast, 0, 'f', 2);
}

QRect partInSight(const QWidget* w)
{
    QRect shown = w->rect();
    // Each turn moves the rectangle into the parent's coordinates before clipping it there;
    // mapTo() below undoes the sum of those moves.
    for (const QWidget* p = w; !p->isWindow() && !shown.isEmpty(); p = p->parentWidget()) {
        shown.translate(p->pos());
        shown &= p->parentWidget()->rect();
    }
    return shown.isEmpty() ? QRect() : shown.translated(-w->mapTo(w->window(), QPoint(0, 0)));
}

QImage shot(QWidget* w, QRect part)
{
    const QRect shown = part.isEmpty() ? partInSight(w) : part;
    if (shown.isEmpty()) return {};
    QImage image = w->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.setOffset(shown.topLeft());
    return image;
}

Change compare(const QImage& withoutShot, const QImage& withShot)
{
    Change change;
    const QRect common = QRect(withoutShot.offset(), withoutShot.size()) & QRect(withShot.offset(), withShot.size());
    if (withoutShot.isNull() || withShot.isNull() || common.isEmpty()) {
        change.inSight = false;
        return change;
    }
    const QImage without = withoutShot.copy(common.translated(-withoutShot.offset()));
    const QImage with = withShot.copy(common.translated(-withShot.offset()));
    std::vector<double> contrasts;
    for (int y = 0; y < with.height(); ++y) {
        // Reading rows as QRgb relies on the 32-bit format shot() converts to.
        const auto* a = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
            // Starts at the highest possible ratio; a line merely shifted by one pixel finds its
            // own colour beside it and drops to 1.
            double least = 21;
            for (int ny = std::max(0, y - 1); ny <= std::min(with.height() - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(with.width() - 1, x + 1); ++nx)
                    least = std::min(least, focuspixels::contrast(without.pixel(nx, ny), b[x]));
            contrasts.push_back(least);
        }
    }
    change.pixels = int(contrasts.size());
    // With fewer changed pixels the index would run past the end, so contrast stays 1. With 39
    // pixels at 21 and one at 2, the result is 2.
    if (change.pixels >= kFocusLine) {
        std::nth_element(contrasts.begin(), contrasts.begin() + (kFocusLine - 1), contrasts.end(), std::greater<>());
        change.contrast = contrasts[kFocusLine - 1];
    }
    return change;
}

}  // namespace focuspixels
