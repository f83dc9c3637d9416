/*
 * Paints the emblem in layers on a transparent pixmap, from the back to the front: sky, soil and
 * grass, field lines, rod and lead, earth sign, outline. Coordinates are on a 100 by 100 board
 * that the painter scales to the asked size, so the order of the calls decides what covers what.
 */
#include "Emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace app {

QPixmap emblem(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 50 the 2.2 pen of the arcs is 1.1 pixels wide.
    p.scale(size / 100.0, size / 100.0);

    // Sky and ground in a rounded square.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
    p.setClipPath(frame);
    QLinearGradient sky(0, 0, 0, 34);
    sky.setColorAt(0, QColor(214, 232, 250));
    sky.setColorAt(1, QColor(238, 245, 252));
    p.fillRect(QRectF(0, 0, 100, 34), sky);
    QLinearGradient soil(0, 34, 0, 100);
    soil.setColorAt(0, QColor(196, 150, 96));
    soil.setColorAt(1, QColor(140, 96, 56));
    p.fillRect(QRectF(0, 34, 100, 66), soil);
    p.fillRect(QRectF(0, 32, 100, 4), QColor(92, 150, 62));

    // Equipotential lines around the rod.
    p.setPen(QPen(QColor(255, 236, 170, 190), 2.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Lower half-ellipses around (50, 54). For i = 1, rx is 21 and ry 26, so the arc bottoms
        // at 80; for i = 3 it would reach 104 and the frame clips it.
        const double rx = 10 + i * 11, ry = 14 + i * 12;
        p.drawArc(QRectF(50 - rx, 34 - ry + 20, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
    }
    // The rod with its lead.
    p.setPen(QPen(QColor(40, 40, 48), 1.2));
    QLinearGradient steel(46, 0, 54, 0);
    steel.setColorAt(0, QColor(120, 126, 136));
    steel.setColorAt(0.5, QColor(226, 230, 236));
    steel.setColorAt(1, QColor(96, 100, 110));
    p.setBrush(steel);
    p.drawRect(QRectF(46.5, 24, 7, 58));
    QPolygonF tip{{46.5, 82}, {53.5, 82}, {50, 90}};
    p.drawPolygon(tip);
    p.setPen(QPen(QColor(200, 40, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 24), QPointF(50, 12));
    p.drawLine(QPointF(50, 12), QPointF(78, 12));
    // The earth sign.
    p.setPen(QPen(QColor(30, 60, 130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(30, 12));
    p.drawLine(QPointF(15, 18), QPointF(27, 18));
    p.drawLine(QPointF(18, 24), QPointF(24, 24));
    // The outline is centred on the clip path, so clipping would cut off its outer half.
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 70, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    return pm;
}

}  // namespace app
