#include "PictureTexts.h"

#include "NumText.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace karta {

bool PictureTexts::fits(const QRect& box) const
{
    if (box.isEmpty() || !picture_.contains(box)) return false;
    for (const QRect& r : written_)
        if (r.intersects(box)) return false;
    for (const QRect& r : free_)
        if (r.intersects(box)) return false;
    return true;
}

bool PictureTexts::write(QPainter& p, const QRect& box, const QString& text, const QColor& background)
{
    if (!fits(box)) return false;
    if (background.isValid()) p.fillRect(box, background);
    p.drawText(box.left(), box.top() + p.fontMetrics().ascent(), text);
    written_.push_back(box);
    return true;
}

bool PictureTexts::place(const QRect& box, const QString& text, const QFont& font, const QColor& colour,
                         const QColor& background)
{
    if (!fits(box)) return false;
    written_.push_back(box);
    placed_.push_back({box, text, font, colour, background});
    return true;
}

void PictureTexts::writePlaced(QPainter& p)
{
    p.save();
    for (const Placed& t : placed_) {
        p.fillRect(t.box, t.background);
        p.setFont(t.font);
        p.setPen(t.colour);
        p.drawText(t.box.left(), t.box.top() + p.fontMetrics().ascent(), t.text);
    }
    p.restore();
    placed_.clear();
}

QRect textBoxAround(const QFontMetrics& fm, const QString& text, QPoint centre)
{
    const int w = fm.horizontalAdvance(text), h = fm.height();
    return QRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QRect textBoxIn(const QFontMetrics& fm, const QString& text, const QRect& room)
{
    const int w = fm.horizontalAdvance(text), h = fm.height();
    return QRect(room.left() + (room.width() - w) / 2, room.top() + (room.height() - h) / 2, w, h);
}

QStringList labelForms(double value)
{
    if (!std::isfinite(value)) return {};
    QStringList forms{num::computed(value)};
    const auto add = [&forms](const QString& form) {
        if (!forms.contains(form)) forms << form;
    };
    const QString full = forms.first();
    const qsizetype comma = full.indexOf(u',');
    if (comma >= 0 && !full.contains(u'E'))
        for (int d = int(full.size() - comma - 2); d >= 0; --d) add(num::computed(num::round(value, d)));
    // A whole part of five digits and more: its first digits and the power of ten.
    const double magnitude = std::abs(value);
    if (magnitude >= 1e4) {
        const int power = int(std::floor(std::log10(magnitude)));
        for (int digits = 2; digits >= 1; --digits) {
            double mantissa = num::round(value / std::pow(10.0, power), digits - 1);
            int p = power;
            if (std::abs(mantissa) >= 10) {  // 9,96 rounded to 10
                mantissa /= 10;
                ++p;
            }
            add(num::computed(mantissa) + u'E' + QString::number(p));
        }
    }
    return forms;
}

}  // namespace karta
