#pragma once
// The texts of one picture: a text is written only where it lies inside the picture and covers
// neither a text written before it nor an area kept free, so every text shown reads whole; each
// is remembered where it stands. A text may be placed first and written after the lines drawn
// meanwhile, on its own ground, so that no line drawn later crosses it.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QFontMetrics;
class QPainter;

namespace karta {

class PictureTexts {
public:
    explicit PictureTexts(const QSize& picture = {}) : picture_(QPoint(0, 0), picture) {}

    // An area no text may cover (the electrode's outline).
    void keepFree(const QRect& area) { free_.push_back(area); }
    // Whether a text in `box` would lie inside the picture and cover nothing.
    bool fits(const QRect& box) const;
    // Writes the text in `box` with the painter's font and pen, on `background` when that is
    // valid, when it fits; false when it does not.
    bool write(QPainter& p, const QRect& box, const QString& text, const QColor& background = {});
    // Keeps `box` for the text as write() would, to be written by writePlaced() in `font` and
    // `colour` on `background`; false when it does not fit.
    bool place(const QRect& box, const QString& text, const QFont& font, const QColor& colour, const QColor& background);
    // Writes the texts placed and not written yet, over everything drawn before.
    void writePlaced(QPainter& p);

    const std::vector<QRect>& rects() const { return written_; }

private:
    struct Placed {
        QRect box;
        QString text;
        QFont font;
        QColor colour, background;
    };
    QRect picture_;
    std::vector<QRect> written_, free_;
    std::vector<Placed> placed_;
};

// The box of a text centred on a point, and centred in a room.
QRect textBoxAround(const QFontMetrics& fm, const QString& text, QPoint centre);
QRect textBoxIn(const QFontMetrics& fm, const QString& text, const QRect& room);

// A number of the potentials window as its fields write it: the decimal comma, every digit the
// value carries (a potential is rounded to the chosen decimals before), never in scientific
// notation ("424800", "3314,8", "0,00001322"). Empty for a value that is not finite.
QString numberText(double value);

}  // namespace karta
