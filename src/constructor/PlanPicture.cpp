#include "PlanPicture.h"

#include "SchemeBase.h"
#include "SectionPieces.h"
#include "WinColor.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace zu {

draw::PlanProject planProjectOf(const ProjectSettings& p)
{
    draw::PlanProject d;
    d.scale = p.scale;
    d.length = p.length;
    d.width = p.width;
    d.gridStep = p.gridStep;
    d.labelEvery = p.labelEvery;
    d.fontName = p.fontName;
    d.fontSize = p.fontSize;
    d.fontColor = wincolor::toColor(p.fontColor, Qt::black);
    return d;
}

namespace {

const QColor kGrey(128, 128, 128);

struct Px {
    int scale;
    int operator()(double m) const { return draw::MetersToPixels(scale, m); }
};

QImage gridOf(const ProjectSettings* p, int width = 0, int height = 0, QImage sheet = {})
{
    draw::Bitmap bm;
    bm.image = std::move(sheet);
    if (p) {
        const draw::PlanProject d = planProjectOf(*p);
        draw::DrawPlanGrid(bm, &d, width, height);
    } else {
        draw::DrawPlanGrid(bm, nullptr, width, height);
    }
    // The sheet is drawn in this format already: handed over, never copied.
    return std::move(bm.image).convertToFormat(QImage::Format_RGB32);
}

void contourPath(QPainter& g, const Px& px, const Contour& c)
{
    if (c.polygon()) {
        QPolygon poly;
        for (const QPointF& k : c.corners)
            poly << QPoint(px(c.left) + px(k.x()), px(c.top) + px(k.y()));
        g.drawPolygon(poly);
    } else {
        g.drawRect(px(c.left), px(c.top), px(c.L) + 1, px(c.S) + 1);
    }
}

void segmentLine(QPainter& g, const Px& px, const Segment& s)
{
    const int x = px(s.left), y = px(s.top), l = px(s.L);
    g.drawLine(x, y, s.along() ? x + l : x, s.along() ? y : y + l);
}

// Contours and conductors in grey (or red when `red` says so), electrodes as circles.
template <typename Red>
void drawDevice(QPainter& g, const Px& px, const Plan& plan, bool withElectrodes, int radius, Red red)
{
    g.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < plan.contours.size(); ++i) {
        g.setPen(QPen(red(Kind::Region, int(i)) ? Qt::red : kGrey, 4));
        contourPath(g, px, plan.contours[i]);
    }
    for (std::size_t i = 0; i < plan.conductors.size(); ++i) {
        g.setPen(QPen(red(Kind::GorProv, int(i)) ? Qt::red : kGrey, 4));
        segmentLine(g, px, plan.conductors[i]);
    }
    if (!withElectrodes)
        return;
    for (std::size_t i = 0; i < plan.electrodes.size(); ++i) {
        const Electrode& e = plan.electrodes[i];
        g.setPen(QPen(kGrey, 1));
        g.setBrush(red(Kind::VertElek, int(i)) ? QColor(Qt::red) : draw::clWindow());
        g.drawEllipse(QPoint(px(e.left), px(e.top)), radius, radius);
    }
}

}  // namespace

QImage DrawProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected, QImage sheet)
{
    QImage img = gridOf(p, 0, 0, std::move(sheet));
    if (!p)
        return img;
    const Px px{p->scale};
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    auto colourOf = [&](const QString& shape) { return !selected.isEmpty() && shape == selected ? QColor(Qt::red) : kGrey; };
    g.setBrush(Qt::NoBrush);
    for (const Contour& c : plan.contours) {
        g.setPen(QPen(colourOf(c.shape), 4));
        contourPath(g, px, c);
    }
    for (const Segment& s : plan.conductors) {
        g.setPen(QPen(colourOf(s.shape), 4));
        segmentLine(g, px, s);
    }
    for (const Electrode& e : plan.electrodes) {
        g.setPen(QPen(kGrey, 1));
        g.setBrush(colourOf(e.shape) == Qt::red ? QColor(Qt::red) : draw::clWindow());
        g.drawEllipse(QPoint(px(e.left), px(e.top)), 5, 5);
    }
    for (const PlanObject& o : plan.objects) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(colourOf(o.shape) == Qt::red ? QColor(Qt::red) : wincolor::toColor(o.color, kGrey));
        const QRect r(px(o.left), px(o.top), px(o.L), px(o.S));
        if (o.forma == kRectForm)
            g.drawRect(r);
        else
            g.drawEllipse(r);
    }
    for (const Segment& s : plan.fences) {
        g.setPen(QPen(colourOf(s.shape), 3));
        g.setBrush(Qt::NoBrush);
        segmentLine(g, px, s);
        g.setPen(QPen(colourOf(s.shape), 1));
        g.setBrush(draw::clWindow());
        for (int k = 0; k * 1.5 <= s.L; ++k) {
            const int d = px(k * 1.5);
            g.drawEllipse(QPoint(px(s.left) + (s.along() ? d : 0), px(s.top) + (s.along() ? 0 : d)), 3, 3);
        }
    }
    return img;
}

QImage PlanWithRulers(const ProjectSettings* p, const QImage& plan)
{
    draw::Bitmap top, left;
    const draw::PlanProject d = p ? planProjectOf(*p) : draw::PlanProject{};
    draw::DrawHorizontalRuler(top, p ? &d : nullptr, plan.width());
    draw::DrawVerticalRuler(left, p ? &d : nullptr, plan.height());
    QImage out(std::max(plan.width(), top.width()), std::max(plan.height(), left.height()), QImage::Format_RGB32);
    out.fill(draw::clWindow());
    QPainter g(&out);
    g.drawImage(0, 0, plan);
    g.drawImage(0, 0, top.image);
    g.drawImage(0, 0, left.image);
    return out;
}

QImage DrawDevicePicture(const ProjectSettings& p, const Plan& plan, bool withElectrodes)
{
    QImage img = PlanWithRulers(&p, gridOf(&p));
    QPainter g(&img);
    drawDevice(g, Px{p.scale}, plan, withElectrodes, 4, [](Kind, int) { return false; });
    return img;
}

QImage DrawSchemeError(const ProjectSettings& p, const Plan& plan, const SchemeFault& fault, bool withElectrodes)
{
    QImage img = PlanWithRulers(&p, gridOf(&p));
    QPainter g(&img);
    drawDevice(g, Px{p.scale}, plan, withElectrodes, 5, [&](Kind k, int i) {
        const bool mine = (k == Kind::Region && fault.kind == FaultKind::Kontur) ||
                          (k == Kind::GorProv && fault.kind == FaultKind::GorProv) ||
                          (k == Kind::VertElek && fault.kind == FaultKind::VertElek);
        return mine && (i == fault.first || (k == Kind::Region && i == fault.second));
    });
    return img;
}

int modelPictureSide(double rootS)
{
    int side = int(std::nearbyint(rootS)) + 10;
    if (side % 5 != 0)
        side += 5 - side % 5;
    return side;
}

QImage DrawModelPicture(const ProjectSettings& p, double rootS, int m, double b, double a)
{
    const Px px{p.scale};
    const int side = px(modelPictureSide(rootS));
    QImage img = PlanWithRulers(&p, gridOf(&p, side, side));
    QPainter g(&img);
    const int x0 = px(5), y0 = px(5), w = px(rootS) + 1;
    g.setPen(QPen(kGrey, 4));
    g.setBrush(Qt::NoBrush);
    g.drawRect(x0, y0, w, w);
    for (int k = 1; k < m; ++k) {
        g.drawLine(x0 + k * px(b), y0, x0 + k * px(b), y0 + w);
        g.drawLine(x0, y0 + k * px(b), x0 + w, y0 + k * px(b));
    }
    if (!(a > 0))
        return img;
    g.setPen(QPen(kGrey, 1));
    g.setBrush(draw::clWindow());
    // Sides walked from the bottom-left corner: bottom, right, top, left.
    for (int s = 1; s <= 4; ++s) {
        double metres = 0;
        int offsetPx = 0, count = 0;
        draw::FitElectrodesAlong(s, p.scale, metres, rootS, rootS, a, offsetPx, count);
        for (int i = 0; i < count; ++i) {
            const int along = std::min(offsetPx + px(a * i), w);
            QPoint c;
            switch (s) {
            case 1: c = QPoint(x0 + along, y0 + w); break;
            case 2: c = QPoint(x0 + w, y0 + along); break;
            case 3: c = QPoint(x0 + along, y0); break;
            default: c = QPoint(x0, y0 + along); break;
            }
            g.drawEllipse(c, 4, 4);
        }
    }
    return img;
}

}  // namespace zu
