/*
 * Builds pictures of a plan as layers: the project's grid, in some pictures with rulers over its
 * edges, and above it the elements, the chosen ones in red. Positions go from metres to pixels
 * through Px at the project's scale, so the layers line up. The drawing functions run later, when
 * a window needs a part painted, and so hold copies of the plan and settings instead of
 * references. An image comes from running a painting once over its whole size.
 */
#include "PlanPicture.h"

#include "ShapePictures.h"

#include "SchemeBase.h"
#include "SectionPieces.h"
#include "WinColor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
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

const QColor kPlanGrey(128, 128, 128);

struct Px {
    int scale;
    int operator()(double m) const { return draw::MetersToPixels(scale, m); }
};

// An empty result stands for no project; callers pass it on to the draw functions as a null
// pointer.
std::optional<draw::PlanProject> sheetOf(const ProjectSettings* p)
{
    return p ? std::optional<draw::PlanProject>(planProjectOf(*p)) : std::nullopt;
}

// The project's sheet with its grid, `width` by `height` (0: the plan's own).
PlanPainting gridOf(const ProjectSettings* p, int width = 0, int height = 0)
{
    const auto d = sheetOf(p);
    const QSize size = draw::PlanGridSize(d ? &*d : nullptr, width, height);
    // d is held by value, so the pointer handed to PaintPlanGrid points into the closure's own
    // copy and does not depend on p still existing.
    return PlanPainting(size, [d, size](QPainter& g, const QRect& area) {
        draw::PaintPlanGrid(g, d ? &*d : nullptr, size, area);
    });
}

void contourPath(QPainter& g, const Px& px, const Contour& c)
{
    if (c.polygon()) {
        QPolygon poly;
        // Corners are relative to the contour's left and top. Offset and corner are converted
        // separately, and contourExtent does the same, so the extent matches the drawn outline to
        // the pixel.
        for (const QPointF& k : c.corners)
            poly << QPoint(px(c.left) + px(k.x()), px(c.top) + px(k.y()));
        g.drawPolygon(poly);
    } else {
        g.drawRect(px(c.left), px(c.top), px(c.L) + 1, px(c.S) + 1);
    }
}

QRect contourExtent(const Px& px, const Contour& c)
{
    if (!c.polygon())
        return QRect(px(c.left), px(c.top), px(c.L) + 1, px(c.S) + 1);
    QPolygon poly;
    for (const QPointF& k : c.corners)
        poly << QPoint(px(c.left) + px(k.x()), px(c.top) + px(k.y()));
    return poly.boundingRect();
}

QLine segmentLineOf(const Px& px, const Segment& s)
{
    // A segment lies along one axis: it runs right from its left and top when along() holds,
    // otherwise down.
    const int x = px(s.left), y = px(s.top), l = px(s.L);
    return QLine(x, y, s.along() ? x + l : x, s.along() ? y : y + l);
}

void segmentLine(QPainter& g, const Px& px, const Segment& s)
{
    const QLine l = segmentLineOf(px, s);
    // A length too short for one pixel leaves both ends equal, and a point mark takes the place of
    // the line. It borrows the pen's colour, so the pen must be set before the call.
    if (l.p1() == l.p2())
        DrawPointMark(g, l.p1(), g.pen().color());
    else
        g.drawLine(l);
}

// The fence's posts every 1,5 m, those within `area` only: a long fence has a hundred thousand.
void fencePosts(QPainter& g, const Px& px, const Segment& s, const QRect& area)
{
    const QLine line = segmentLineOf(px, s);
    // The margin of 4 covers a post's radius of 3 and its outline, so a post centred just outside
    // the area still gets its visible part painted.
    const QRect reach = QRect(line.p1(), line.p2()).normalized().adjusted(-4, -4, 4, 4);
    if (!reach.intersects(area))
        return;
    // The near and far edges of the area, in pixels from the start of the fence along its
    // direction.
    const int from = s.along() ? area.left() - line.x1() : area.top() - line.y1();
    const int to = s.along() ? area.right() - line.x1() : area.bottom() - line.y1();
    // The first post to try, stepped back by 8 pixels and one more post to allow for rounding. If
    // from - 8 comes to 30 m, 30 / 1.5 = 20 and the walk starts at k = 19. An area that begins
    // before the fence gives a negative from, which is raised to 0.
    int k = std::max(0, int(std::floor(draw::PixelsToMeters(std::max(0, from - 8), px.scale) / 1.5)) - 1);
    // Places depend on k and not on the area, so posts painted in separate pieces join up. A fence
    // of 4 m has posts at 0, 1.5 and 3 m.
    for (; k * 1.5 <= s.L; ++k) {
        const int d = px(k * 1.5);
        if (d > to + 8)
            break;
        g.drawEllipse(QPoint(line.x1() + (s.along() ? d : 0), line.y1() + (s.along() ? 0 : d)), 3, 3);
    }
}

// Contours and conductors in grey (or red when `red` says so), electrodes as circles; the
// red ones marked when they are drawn small.
template <typename Red>
void drawDevice(QPainter& g, const Px& px, const Plan& plan, bool withElectrodes, int radius, Red red)
{
    g.setBrush(Qt::NoBrush);
    // Extents of red elements are gathered here and ringed after everything else, so that no
    // element drawn later covers a ring.
    std::vector<QRect> marked;
    for (std::size_t i = 0; i < plan.contours.size(); ++i) {
        const bool r = red(Kind::Region, int(i));
        g.setPen(QPen(r ? Qt::red : kPlanGrey, 4));
        contourPath(g, px, plan.contours[i]);
        if (r)
            marked.push_back(contourExtent(px, plan.contours[i]));
    }
    for (std::size_t i = 0; i < plan.conductors.size(); ++i) {
        const bool r = red(Kind::GorProv, int(i));
        g.setPen(QPen(r ? Qt::red : kPlanGrey, 4));
        segmentLine(g, px, plan.conductors[i]);
        if (r) {
            const QLine l = segmentLineOf(px, plan.conductors[i]);
            marked.push_back(QRect(l.p1(), l.p2()).normalized());
        }
    }
    if (withElectrodes) {
        for (std::size_t i = 0; i < plan.electrodes.size(); ++i) {
            const Electrode& e = plan.electrodes[i];
            g.setPen(QPen(kPlanGrey, 1));
            // The fill alone shows a red electrode; its outline stays grey. The radius is in
            // pixels and does not shrink with the scale, and electrodes add nothing to the marked
            // list.
            g.setBrush(red(Kind::VertElek, int(i)) ? QColor(Qt::red) : draw::clWindow());
            g.drawEllipse(QPoint(px(e.left), px(e.top)), radius, radius);
        }
    }
    for (const QRect& r : marked)
        MarkSmallFault(g, r);
}

}  // namespace

void MarkSmallFault(QPainter& g, const QRect& extent)
{
    constexpr int kRing = 8;  // the ring's radius, pixels
    // The ring is 16 pixels across, and reaching that in one direction is enough to go without it:
    // 20 by 3 gets no ring, 5 by 3 does.
    if (extent.width() >= 2 * kRing || extent.height() >= 2 * kRing)
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(Qt::red, 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(extent.center(), kRing, kRing);
    g.restore();
}

PlanPainting PaintProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected)
{
    const PlanPainting grid = gridOf(p);
    // Without a project there is no scale to place the elements by, so the grid alone is the
    // result.
    if (!p)
        return grid;
    const Px px{p->scale};
    // This layer has the grid's size, so whatever lies beyond the sheet is cut off. The plan is
    // copied, so the caller may pass a temporary.
    return grid.under(PlanPainting(grid.size(), [px, plan, selected](QPainter& g, const QRect& area) {
        g.setRenderHint(QPainter::Antialiasing, false);
        auto colourOf = [&](const QString& shape) {
            // The test for an empty selection keeps elements without a shape name from turning red
            // when nothing is selected.
            return !selected.isEmpty() && shape == selected ? QColor(Qt::red) : kPlanGrey;
        };
        g.setBrush(Qt::NoBrush);
        // The order of the loops is the stacking order: electrodes cover the contours and
        // conductors they stand on, and fences come out on top.
        for (const Contour& c : plan.contours) {
            g.setPen(QPen(colourOf(c.shape), 4));
            contourPath(g, px, c);
        }
        for (const Segment& s : plan.conductors) {
            g.setPen(QPen(colourOf(s.shape), 4));
            segmentLine(g, px, s);
        }
        for (const Electrode& e : plan.electrodes) {
            g.setPen(QPen(kPlanGrey, 1));
            g.setBrush(colourOf(e.shape) == Qt::red ? QColor(Qt::red) : draw::clWindow());
            g.drawEllipse(QPoint(px(e.left), px(e.top)), 5, 5);
        }
        for (const PlanObject& o : plan.objects) {
            g.setPen(QPen(Qt::black, 1));
            g.setBrush(colourOf(o.shape) == Qt::red ? QColor(Qt::red) : wincolor::toColor(o.color, kPlanGrey));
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
            // Posts follow the finished line, because their window-coloured fill has to hide it
            // inside each circle.
            g.setPen(QPen(colourOf(s.shape), 1));
            g.setBrush(draw::clWindow());
            fencePosts(g, px, s, area);
        }
    }));
}

QImage OpaqueImage(const PlanPainting& p)
{
    if (p.isNull())
        return {};
    // This format holds no transparency, so the background must be filled before painting. An
    // image that cannot be allocated comes back null.
    QImage img(p.size(), QImage::Format_RGB32);
    if (img.isNull())
        return {};
    img.fill(draw::clWindow());
    QPainter g(&img);
    p.paint(g, img.rect());
    return img;
}

QImage DrawProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected)
{
    return OpaqueImage(PaintProjectPlan(p, plan, selected));
}

QImage HorizontalRulerOf(const ProjectSettings* p, int length)
{
    const auto d = sheetOf(p);
    draw::Bitmap bm;
    draw::DrawHorizontalRuler(bm, d ? &*d : nullptr, length);
    return bm.image;
}

QImage VerticalRulerOf(const ProjectSettings* p, int length)
{
    const auto d = sheetOf(p);
    draw::Bitmap bm;
    draw::DrawVerticalRuler(bm, d ? &*d : nullptr, length);
    return bm.image;
}

PlanPainting PaintPlanWithRulers(const ProjectSettings* p, const PlanPainting& plan)
{
    // The rulers are drawn once here and kept as images, so a repaint only copies them.
    const QImage top = HorizontalRulerOf(p, plan.width()), left = VerticalRulerOf(p, plan.height());
    const QSize size(std::max(plan.width(), top.width()), std::max(plan.height(), left.height()));
    return PlanPainting(size, [plan, top, left](QPainter& g, const QRect& area) {
        g.fillRect(area, draw::clWindow());
        plan.paint(g, area);
        // The rulers lie over the plan's edges, not beside it, so the plan keeps its origin and
        // layers added later need no offset. The left one is drawn last and takes the shared
        // corner.
        g.drawImage(0, 0, top);
        g.drawImage(0, 0, left);
    });
}

namespace {
template <typename Red>
PlanPainting deviceOver(const ProjectSettings& p, const Plan& plan, bool withElectrodes, int radius, Red red)
{
    const PlanPainting sheet = PaintPlanWithRulers(&p, gridOf(&p));
    const Px px{p.scale};
    // The area goes unused: each repaint draws all the elements, and the clip set by paint() cuts
    // them to the part in view.
    return sheet.under(PlanPainting(sheet.size(), [px, plan, withElectrodes, radius, red](QPainter& g, const QRect&) {
        drawDevice(g, px, plan, withElectrodes, radius, red);
    }));
}
}  // namespace

PlanPainting PaintDevicePicture(const ProjectSettings& p, const Plan& plan, bool withElectrodes)
{
    return deviceOver(p, plan, withElectrodes, 4, [](Kind, int) { return false; });
}

PlanPainting PaintSchemeError(const ProjectSettings& p, const Plan& plan, const SchemeFault& fault, bool withElectrodes)
{
    return deviceOver(p, plan, withElectrodes, 5, [fault](Kind k, int i) {
        const bool mine = (k == Kind::Region && fault.kind == FaultKind::Kontur) ||
                          (k == Kind::GorProv && fault.kind == FaultKind::GorProv) ||
                          (k == Kind::VertElek && fault.kind == FaultKind::VertElek);
        // The second index counts for contours only. With first = 2 and second = 5, a contour
        // fault reddens contours 2 and 5, while a conductor fault reddens conductor 2 alone.
        return mine && (i == fault.first || (k == Kind::Region && i == fault.second));
    });
}

int modelPictureSide(double rootS)
{
    // For rootS = 31.6 this is 32 + 10 = 42, which the next step raises to 45; for 30 it is 40 and
    // stays. An exact half goes to the even number in the default rounding mode, so 22.5 gives 22
    // + 10 = 32 and then 35.
    int side = int(std::nearbyint(rootS)) + 10;
    if (side % 5 != 0)
        side += 5 - side % 5;
    return side;
}

PlanPainting PaintModelPicture(const ProjectSettings& p, double rootS, int m, double b, double a)
{
    const Px px{p.scale};
    const int side = px(modelPictureSide(rootS));
    const PlanPainting sheet = PaintPlanWithRulers(&p, gridOf(&p, side, side));
    return sheet.under(PlanPainting(sheet.size(), [px, rootS, m, b, a](QPainter& g, const QRect& area) {
        // The square starts 5 m in, half of the 10 m that modelPictureSide adds, which leaves a
        // margin on every side.
        const int x0 = px(5), y0 = px(5), w = px(rootS) + 1;
        g.setPen(QPen(kPlanGrey, 4));
        g.setBrush(Qt::NoBrush);
        g.drawRect(x0, y0, w, w);
        // m cells need m - 1 inner lines each way: m = 4 draws them at 1, 2 and 3 steps. The step
        // is converted once and multiplied, so the cells are equal in pixels.
        for (int k = 1; k < m; ++k) {
            g.drawLine(x0 + k * px(b), y0, x0 + k * px(b), y0 + w);
            g.drawLine(x0, y0 + k * px(b), x0 + w, y0 + k * px(b));
        }
        // Written as a negation so that a NaN also leaves the electrodes out.
        if (!(a > 0))
            return;
        g.setPen(QPen(kPlanGrey, 1));
        g.setBrush(draw::clWindow());
        const QRect reach = area.adjusted(-5, -5, 5, 5);
        // Sides walked from the bottom-left corner: bottom, right, top, left.
        for (int s = 1; s <= 4; ++s) {
            double metres = 0;
            int offsetPx = 0, count = 0;
            draw::FitElectrodesAlong(s, px.scale, metres, rootS, rootS, a, offsetPx, count);
            for (int i = 0; i < count; ++i) {
                // Rounding can carry the last electrode past the end of the side; the limit puts
                // it on the corner: with w = 101, a sum of 102 becomes 101.
                const int along = std::min(offsetPx + px(a * i), w);
                QPoint c;
                // The distance runs from the left on horizontal sides and from the top on vertical
                // ones.
                switch (s) {
                case 1: c = QPoint(x0 + along, y0 + w); break;
                case 2: c = QPoint(x0 + w, y0 + along); break;
                case 3: c = QPoint(x0 + along, y0); break;
                default: c = QPoint(x0, y0 + along); break;
                }
                if (reach.contains(c))
                    g.drawEllipse(c, 4, 4);
            }
        }
    }));
}

}  // namespace zu
