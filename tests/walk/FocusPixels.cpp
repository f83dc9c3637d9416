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
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Change::text() const
{
    if (!sameSize) return QStringLiteral("its size changed with the focus");
    return QStringLiteral("%1 px changed, contrast %2 : 1").arg(pixels).arg(contrast, 0, 'f', 2);
}

QImage shot(QWidget* w)
{
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

Change compare(const QImage& without, const QImage& with)
{
    Change change;
    if (without.size() != with.size()) {
        change.sameSize = false;
        return change;
    }
    std::vector<double> contrasts;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        for (int x = 0; x < with.width(); ++x)
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) contrasts.push_back(focuspixels::contrast(a[x], b[x]));
    }
    change.pixels = int(contrasts.size());
    if (change.pixels >= kFocusLine) {
        std::nth_element(contrasts.begin(), contrasts.begin() + (kFocusLine - 1), contrasts.end(), std::greater<>());
        change.contrast = contrasts[kFocusLine - 1];
    }
    return change;
}

}  // namespace focuspixels
