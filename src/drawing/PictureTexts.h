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

// A potential written as a label, then in shorter forms for a small room: fewer decimals
// ("19,468", "19,47", "19,5", "19"), and a long whole number by its first digits and its power
// of ten ("21989999999998", "2,2E13", "2E13"). Nothing for a value that is not finite.
QStringList labelForms(double value);

}  // namespace karta
