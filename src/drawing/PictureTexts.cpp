/*
 * Paints texts on one picture and refuses those that would collide. write() and place() both ask
 * fits() first and then record the box in written_, so a text that is only queued already blocks
 * later ones; writePlaced() paints the queue. The free functions centre a text's box or format a
 * number.
 */
#include "PictureTexts.h"

#include "NumText.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace karta {

bool PictureTexts::fits(const QRect& box) const
{
    // A box of zero width, as an empty text gives, is refused too.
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
    // The boxes stay in written_, so their places remain taken, while a second call paints nothing
    // again.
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
    // A text wider than its room hangs over both sides: 15 in 10 starts at -5 / 2 = -2.
    return QRect(room.left() + (room.width() - w) / 2, room.top() + (room.height() - h) / 2, w, h);
}

QString numberText(double value)
{
    if (!std::isfinite(value)) return {};
    return num::plain(num::computed(value));
}

}  // namespace karta
