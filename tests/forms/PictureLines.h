#pragma once
// A formula picture read back as the line it draws: its texts and fraction bars, as recorded with
// its pixels (CanvasVectors.h), laid out again in one line for the printed-arithmetic reader. A
// fraction reads "((numerator)/(denominator))", the characters drawn smaller and higher than
// their line "^{…}", those drawn smaller and lower "_{…}" (an index: no number), so
// «R = ρ/(2·π·L)» with the numbers in reads «R = ((100)/(2*3,1416*10)) = 1,592 Ом.».
#include "CanvasVectors.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace picturelines {

// A run of text, or a fraction read already, where it stands.
struct Piece {
    QRectF box;
    double size = 0;  // the font's size; a fraction takes its line's
    QString text;
};
struct Bar {
    double x1, x2, y;
};
// What a drawing holds beyond texts and bars: another line (a root, a bracket drawn) leaves the
// picture's line unsure, and it is told.
struct Parts {
    std::vector<Piece> pieces;
    std::vector<Bar> bars;
    int otherStrokes = 0;
};

inline void collect(const draw::vec::Drawing& drawing, const QTransform& onto, Parts& parts)
{
    for (const draw::vec::Op& op : drawing.ops) {
        if (const auto* text = std::get_if<draw::vec::Text>(&op)) {
            if (text->text.trimmed().isEmpty()) continue;
            const QFontMetricsF fm(text->font);
            const QRectF box(text->baseline.x(), text->baseline.y() - fm.ascent(), fm.horizontalAdvance(text->text),
                             fm.ascent() + fm.descent());
            const double size = text->font.pointSizeF() > 0 ? text->font.pointSizeF() : text->font.pixelSize();
            parts.pieces.push_back({onto.mapRect(box), size, text->text});
        } else if (const auto* shape = std::get_if<draw::vec::Shape>(&op)) {
            if (!shape->pen.isValid()) continue;  // an area: the background
            const QRectF r = onto.mapRect(shape->path.boundingRect());
            if (r.height() < 0.5 && r.width() >= 2) parts.bars.push_back({r.left(), r.right(), r.center().y()});
            else ++parts.otherStrokes;
        } else if (const auto* placed = std::get_if<draw::vec::Placed>(&op); placed && placed->drawing) {
            collect(*placed->drawing, placed->transform * onto, parts);
        }
    }
}

// The pieces of one line, left to right: those of the line's size as they are, smaller ones above
// its middle raised, below it lowered.
inline QString lineOf(std::vector<Piece> pieces)
{
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.box.left() < b.box.left(); });
    double size = 0;
    for (const Piece& p : pieces) size = std::max(size, p.size);
    std::vector<double> middles;
    for (const Piece& p : pieces)
        if (p.size >= size) middles.push_back(p.box.center().y());
    std::sort(middles.begin(), middles.end());
    const double middle = middles.empty() ? 0 : middles[middles.size() / 2];
    QString out;
    char open = 0;  // '^' or '_' while a raised or lowered run goes on
    for (const Piece& p : pieces) {
        const char kind = p.size >= size ? 0 : p.box.center().y() < middle ? '^' : '_';
        if (kind != open) {
            if (open) out += u'}';
            if (kind) out += QLatin1Char(kind) + QStringLiteral("{");
            open = kind;
        }
        out += p.text;
    }
    if (open) out += u'}';
    return out;
}

// The pieces read as one line, the longest bar first: what stands over it within its length is
// its numerator, what stands under it its denominator.
inline QString read(std::vector<Piece> pieces, std::vector<Bar> bars)
{
    std::sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.x2 - a.x1 > b.x2 - b.x1; });
    while (!bars.empty()) {
        const Bar bar = bars.front();
        bars.erase(bars.begin());
        const auto within = [&bar](double x) { return x >= bar.x1 - 1 && x <= bar.x2 + 1; };
        std::vector<Piece> over, under, rest;
        for (const Piece& p : pieces) {
            if (!within(p.box.center().x())) rest.push_back(p);
            else (p.box.center().y() < bar.y ? over : under).push_back(p);
        }
        std::vector<Bar> overBars, underBars, restBars;
        for (const Bar& b : bars) {
            if (!within((b.x1 + b.x2) / 2)) restBars.push_back(b);
            else (b.y < bar.y ? overBars : underBars).push_back(b);
        }
        double size = 0;
        for (const Piece& p : over) size = std::max(size, p.size);
        for (const Piece& p : under) size = std::max(size, p.size);
        const QString text = QStringLiteral("((") + read(over, overBars) + QStringLiteral(")/(") + read(under, underBars) +
                             QStringLiteral("))");
        const double h = 2;
        rest.push_back({QRectF(bar.x1, bar.y - h / 2, bar.x2 - bar.x1, h), size, text});
        pieces = std::move(rest);
        bars = std::move(restBars);
    }
    return lineOf(std::move(pieces));
}

// The line a formula picture draws; `unsure` counts the strokes it holds that are neither a
// fraction's bar nor the background.
inline QString line(const draw::vec::Drawing& drawing, int* unsure = nullptr)
{
    Parts parts;
    collect(drawing, QTransform(), parts);
    if (unsure) *unsure += parts.otherStrokes;
    return read(std::move(parts.pieces), std::move(parts.bars));
}

}  // namespace picturelines
