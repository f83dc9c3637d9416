// Draws the 16 x 16 pictograms of the calculation lists: a side view of the soil with the
// electrode in it (or a plan view for grids, rays and strips). Usage: icongen <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const QColor kSurface(70, 140, 50);
const QColor kSoil(200, 160, 110);
const QColor kSoilUpper(214, 180, 126);
const QColor kSoilLower(156, 112, 72);
const QColor kSoilMiddle(184, 142, 94);
const QColor kSteel(52, 60, 76);
const QColor kSteelLight(150, 160, 176);
// Alpha 200 of 255 lets about a fifth of what lies beneath show through, so the soil goes before a
// halo and the steel after it.
const QColor kFill(120, 176, 230, 200);
const QColor kConcrete(170, 170, 166);
const QColor kLead(200, 40, 30);

// The number of layers soil() paints; Many is drawn as three bands.
enum class Soil { One, Two, Many };

// Soil below the surface line at y = 5 (the sky stays transparent).
void soil(QPainter& p, Soil kind = Soil::One, int surface = 5)
{
    switch (kind) {
    case Soil::One: p.fillRect(QRectF(0, surface, 16, 16 - surface), kSoil); break;
    case Soil::Two:
        // With the surface at 5, the upper layer fills rows 5 to 9 and the lower one rows 10 to
        // 15.
        p.fillRect(QRectF(0, surface, 16, 5), kSoilUpper);
        p.fillRect(QRectF(0, surface + 5, 16, 16 - surface - 5), kSoilLower);
        break;
    case Soil::Many:
        // With the surface at 5, the bands start at rows 5, 8 and 12. With it at 10, the middle
        // band already reaches the lower edge and no third one shows.
        p.fillRect(QRectF(0, surface, 16, 3), kSoilUpper);
        p.fillRect(QRectF(0, surface + 3, 16, 4), kSoilMiddle);
        p.fillRect(QRectF(0, surface + 7, 16, 16 - surface - 7), kSoilLower);
        break;
    }
    // Painted last, since it covers the top row of the soil.
    p.fillRect(QRectF(0, surface, 16, 1), kSurface);
}

// x is the centre line, top and bottom are edges, and y grows downwards. At x = 8 the default
// width covers columns 7 and 8 exactly.
void rod(QPainter& p, double x, double top, double bottom, double width = 2)
{
    p.fillRect(QRectF(x - width / 2, top, width, bottom - top), kSteel);
}

// y is the centre line: at y = 11 a height of 2 covers rows 10 and 11, while y = 8.5 leaves
// half-covered rows that antialiasing softens.
void bar(QPainter& p, double left, double right, double y, double height = 2)
{
    p.fillRect(QRectF(left, y - height / 2, right - left, height), kSteel);
}

// Leaves the painter without a pen and with the fill brush set. rod() and bar() are not affected,
// as fillRect takes its own colour, but an outline drawn later must set both again.
void halo(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kFill);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Runs from the given point up to y = 1.5 and then 4 pixels to the right: from (8, 4) through (8,
// 1.5) to (12, 1.5).
void lead(QPainter& p, double x, double y)
{
    p.setPen(QPen(kLead, 1));
    p.drawLine(QPointF(x, y), QPointF(x, 1.5));
    p.drawLine(QPointF(x, 1.5), QPointF(x + 4, 1.5));
}

// A plan view: a soil-coloured square with a thin frame.
void plan(QPainter& p)
{
    p.fillRect(QRectF(0.5, 0.5, 15, 15), kSoil);
    p.setPen(QPen(kSurface, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen centred on 0.5 and 15.5 covers exactly the outermost pixels, so the frame
    // stays sharp under antialiasing.
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
}

// Draws cells + 1 lines each way between 2.5 and 13.5. Two cells give lines at 2.5, 8 and 13.5;
// three give 2.5, 6.17, 9.83 and 13.5. cells is a divisor and must be above zero.
void grid(QPainter& p, int cells)
{
    p.setPen(QPen(kSteel, 1));
    const double step = 11.0 / cells;
    for (int i = 0; i <= cells; ++i) {
        const double v = 2.5 + i * step;
        p.drawLine(QPointF(2.5, v), QPointF(13.5, v));
        p.drawLine(QPointF(v, 2.5), QPointF(v, 13.5));
    }
}

// r is the radius. The pen is left switched off, so lines meant to follow a dot need a new setPen.
void dot(QPainter& p, double x, double y, const QColor& c = QColor(20, 24, 30), double r = 1.3)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
}

using Draw = std::function<void(QPainter&)>;

// Built on the first call and kept, so the returned reference stays valid. The key becomes the
// file name, and each function expects a fresh painter on a transparent 16 x 16 image. Later
// shapes cover earlier ones, so the order of calls within an entry matters.
const std::map<QString, Draw>& icons()
{
    static const std::map<QString, Draw> all = {
        {"ilDKol", [](QPainter& p) { soil(p); p.setPen(QPen(kSteel, 1.6)); p.setBrush(Qt::NoBrush);
                                     // An ellipse three times as wide as high, without a brush,
                                     // shows a ring seen at a slant.
                                     p.drawEllipse(QRectF(2, 9, 12, 4)); }},
        {"ilUKol", [](QPainter& p) { soil(p, Soil::One, 8); p.setPen(QPen(kSteel, 1.6)); p.setBrush(Qt::NoBrush);
                                     // The surface is lowered to 8 so that it passes through the
                                     // ring, which spans y 5.5 to 9.5.
                                     p.drawEllipse(QRectF(2, 5.5, 12, 4)); }},
        {"ilDKrugPl", [](QPainter& p) { soil(p); bar(p, 2, 14, 11, 2); }},
        {"ilUKrugPl", [](QPainter& p) { soil(p, Soil::One, 7); bar(p, 2, 14, 6, 2); }},
        {"ilDPrPlast", [](QPainter& p) { soil(p); p.fillRect(QRectF(5, 8, 6, 6), kSteelLight);
                                         // The outline runs half a pixel inside the fill, so its
                                         // one-pixel pen covers exactly the outer pixels of the
                                         // plate.
                                         p.setPen(QPen(kSteel, 1)); p.setBrush(Qt::NoBrush);
                                         p.drawRect(QRectF(5.5, 8.5, 5, 5)); }},
        {"ilDPrPlast2", [](QPainter& p) { soil(p, Soil::Two); p.fillRect(QRectF(5, 7, 6, 7), kSteelLight);
                                          p.setPen(QPen(kSteel, 1)); p.setBrush(Qt::NoBrush);
                                          // The plate spans y 7 to 14 and so crosses the layer
                                          // boundary at 10.
                                          p.drawRect(QRectF(5.5, 7.5, 5, 6)); }},
        {"ilDSfera", [](QPainter& p) { soil(p); QRadialGradient g(QPointF(7, 10), 4);
                                       // The gradient is centred up and to the left of the
                                       // circle's centre (8, 11), which puts the highlight on that
                                       // side.
                                       g.setColorAt(0, kSteelLight); g.setColorAt(1, kSteel);
                                       p.setPen(Qt::NoPen); p.setBrush(g); p.drawEllipse(QPointF(8, 11), 3.5, 3.5); }},
        {"ilUSfera", [](QPainter& p) { soil(p); QRadialGradient g(QPointF(7, 6), 6);
                                       g.setColorAt(0, kSteelLight); g.setColorAt(1, kSteel);
                                       p.setPen(Qt::NoPen); p.setBrush(g);
                                       // Angles are in sixteenths of a degree, counter-clockwise
                                       // from the right. Starting at 180 and spanning 180 gives
                                       // the lower half, with its flat side at y = 5.5, next to
                                       // the surface line.
                                       p.drawChord(QRectF(2.5, 0, 11, 11), 180 * 16, 180 * 16); }},
        {"ilDGoriz2", [](QPainter& p) { soil(p, Soil::Two); bar(p, 2, 14, 8.5, 2); }},
        {"ilGorNap", [](QPainter& p) { soil(p); halo(p, QRectF(1, 8, 14, 6)); bar(p, 2, 14, 11, 2); }},
        {"ilDVert", [](QPainter& p) { soil(p); rod(p, 8, 7.5, 15); }},
        {"ilDVert2", [](QPainter& p) { soil(p, Soil::Two); rod(p, 8, 7, 15); }},
        {"ilDGlub", [](QPainter& p) { soil(p, Soil::Many); rod(p, 8, 6.5, 16); }},
        {"ilUVert", [](QPainter& p) { soil(p); rod(p, 8, 4, 14); lead(p, 8, 4); }},
        {"ilUVert2", [](QPainter& p) { soil(p, Soil::Two); rod(p, 8, 4, 15); lead(p, 8, 4); }},
        {"ilUVertNas", [](QPainter& p) { soil(p); p.fillRect(QRectF(3, 6, 10, 5), QColor(226, 204, 160));
                                         p.setPen(QPen(QColor(170, 130, 80), 1));
                                         // Hatches start at x = 3, 6, 9 and 12 and rise from 11 to
                                         // 6, the height of the filled patch. The rod comes after
                                         // them and stays on top.
                                         for (int x = 3; x < 13; x += 3) p.drawLine(QPointF(x, 11), QPointF(x + 3, 6));
                                         rod(p, 8, 4, 15); lead(p, 8, 4); }},
        {"ilDVertNap", [](QPainter& p) { soil(p); halo(p, QRectF(5, 7, 6, 8.5)); rod(p, 8, 8, 15); }},
        {"ilUVertNap", [](QPainter& p) { soil(p); halo(p, QRectF(5, 6, 6, 9.5)); rod(p, 8, 4, 14.5); lead(p, 8, 4); }},
        {"ilDGlubNas", [](QPainter& p) { soil(p, Soil::Many); halo(p, QRectF(5, 7, 6, 9)); rod(p, 8, 7.5, 16); }},
        {"ilUGlubNas", [](QPainter& p) { soil(p, Soil::Many); halo(p, QRectF(5, 6, 6, 10)); rod(p, 8, 4, 16);
                                         // The lead starts at the top of the rod, one pixel above
                                         // the surface line.
                                         lead(p, 8, 4); }},
        {"ilStand", [](QPainter& p) { soil(p); bar(p, 1.5, 14.5, 7.5, 1.5);
                                      // The rods start at 7, inside the bar, which spans 6.75 to
                                      // 8.25, so no gap shows at the joints.
                                      for (double x : {2.5, 8.0, 13.5}) rod(p, x, 7, 15, 1.6); }},
        {"ilGreben", [](QPainter& p) { soil(p, Soil::Two); bar(p, 1, 15, 7.5, 1.5);
                                       for (double x : {2.0, 6.0, 10.0, 14.0}) rod(p, x, 7, 15, 1.4); }},
        {"ilStandNap", [](QPainter& p) { soil(p, Soil::Many);
                                         // The halos get a loop of their own before the bar; drawn
                                         // after it, they would tint the steel.
                                         for (double x : {3.0, 8.0, 13.0}) halo(p, QRectF(x - 2, 7, 4, 9));
                                         bar(p, 1.5, 14.5, 7.5, 1.5);
                                         for (double x : {3.0, 8.0, 13.0}) rod(p, x, 7, 15, 1.4); }},
        {"ilSet1", [](QPainter& p) { plan(p); grid(p, 3); }},
        {"ilSet2", [](QPainter& p) { plan(p); grid(p, 2);
                                     // The dots sit on the grid crossings: three along the top and
                                     // three along the bottom here, then the two side midpoints.
                                     // The centre stays free.
                                     for (double v : {2.5, 8.0, 13.5}) { dot(p, v, 2.5); dot(p, v, 13.5); }
                                     dot(p, 2.5, 8); dot(p, 13.5, 8); }},
        {"ilSet5", [](QPainter& p) { plan(p); grid(p, 3); p.setPen(QPen(kSteel, 1.8)); p.setBrush(Qt::NoBrush);
                                     p.drawRect(QRectF(2.5, 2.5, 11, 11));
                                     // 6.2 and 9.8 are the inner lines of the three-cell grid,
                                     // rounded. Swapping v and w covers all four sides, 12 places
                                     // in all, with each corner drawn twice.
                                     for (double v : {2.5, 13.5}) for (double w : {2.5, 6.2, 9.8, 13.5}) {
                                         dot(p, v, w, QColor(200, 40, 30), 1.2); dot(p, w, v, QColor(200, 40, 30), 1.2); } }},
        {"ilLuch", [](QPainter& p) { plan(p); p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::RoundCap));
                                     p.drawLine(QPointF(8, 8), QPointF(8, 2)); p.drawLine(QPointF(8, 8), QPointF(2.5, 12));
                                     // The dot goes last to cover the point where the rays meet.
                                     p.drawLine(QPointF(8, 8), QPointF(13.5, 12)); dot(p, 8, 8, kLead, 1.6); }},
        {"ilULuch", [](QPainter& p) { plan(p); p.setPen(QPen(kSteel, 1.3, Qt::SolidLine, Qt::RoundCap));
                                      // Six rays, 60 degrees apart and 6 pixels long: the first
                                      // ends at (14, 8), the second near (11, 13.2), below the
                                      // centre because y grows downwards.
                                      for (int i = 0; i < 6; ++i) { const double a = i * M_PI / 3;
                                          p.drawLine(QPointF(8, 8), QPointF(8 + 6 * std::cos(a), 8 + 6 * std::sin(a))); }
                                      dot(p, 8, 8, kLead, 1.6); }},
        {"ilLuchVert", [](QPainter& p) { plan(p); p.setPen(QPen(kSteel, 1.4, Qt::SolidLine, Qt::RoundCap));
                                         const QPointF ends[] = {{8, 2.5}, {2.5, 12}, {13.5, 12}};
                                         // All rays are drawn before the first dot, because dot()
                                         // switches the pen off; in a shared loop only the first
                                         // ray would show.
                                         for (const QPointF& e : ends) { p.drawLine(QPointF(8, 8), e); }
                                         for (const QPointF& e : ends) dot(p, e.x(), e.y(), QColor(20, 24, 30), 1.6);
                                         dot(p, 8, 8, kLead, 1.4); }},
        {"ilUNakl", [](QPainter& p) { soil(p); p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::FlatCap));
                                      // The three electrodes start at one point on the surface
                                      // line, where the lead is attached too.
                                      p.drawLine(QPointF(8, 5), QPointF(2.5, 14.5)); p.drawLine(QPointF(8, 5), QPointF(8, 15));
                                      p.drawLine(QPointF(8, 5), QPointF(13.5, 14.5)); lead(p, 8, 5); }},
        {"ilPolos", [](QPainter& p) { plan(p); for (double y : {4.0, 8.0, 12.0}) bar(p, 2.5, 13.5, y, 1.6);
                                      // The strip joining the left ends runs from 3.2 to 12.8, the
                                      // outer edges of the first and last bar (4 - 0.8 and 12 +
                                      // 0.8).
                                      p.fillRect(QRectF(2, 3.2, 1.3, 9.6), kSteel); }},
        {"ilDPlMany", [](QPainter& p) { soil(p); for (double x : {2.5, 6.5, 10.5}) {
                                            p.fillRect(QRectF(x, 8, 3, 6), kSteelLight);
                                            // Set again for each plate. Plates are 3 wide at steps
                                            // of 4, which leaves a one-pixel gap between them.
                                            p.setPen(QPen(kSteel, 1)); p.setBrush(Qt::NoBrush);
                                            p.drawRect(QRectF(x + 0.5, 8.5, 2, 5)); }
                                        // The bar covers y 7 to 8 and so touches the top edge of
                                        // the plates.
                                        bar(p, 2.5, 13.5, 7.5, 1); }},
        {"ilChemVert", [](QPainter& p) { soil(p); halo(p, QRectF(4.5, 5.5, 7, 10)); rod(p, 8, 3.5, 15, 2.4);
                                         // The white dots lie in the halo on either side of the
                                         // rod, which takes up x 6.8 to 9.2.
                                         for (const QPointF& d : {QPointF(6, 8), QPointF(10, 10), QPointF(6.2, 12.5), QPointF(10, 14)})
                                             dot(p, d.x(), d.y(), QColor(255, 255, 255), 0.7);
                                         lead(p, 8, 3.5); }},
        {"ilHakGorNap", [](QPainter& p) { soil(p); halo(p, QRectF(1, 8, 14, 6)); bar(p, 2, 14, 11, 2.4);
                                          // With radius 0.7 the dots end at y = 9.7, just above
                                          // the bar, whose top edge is at 9.8.
                                          for (double x : {4.0, 8.0, 12.0}) dot(p, x, 9, QColor(255, 255, 255), 0.7); }},
        {"ilGBFund", [](QPainter& p) { soil(p); p.fillRect(QRectF(6, 1, 4, 5), kConcrete);
                                       // The wide slab overlaps the column above by one pixel and
                                       // meets the shaft below at y = 8, so the three rectangles
                                       // read as one body.
                                       p.fillRect(QRectF(3, 5, 10, 3), kConcrete); p.fillRect(QRectF(6, 8, 4, 7), kConcrete);
                                       p.setPen(QPen(kSteel, 1)); p.drawLine(QPointF(7, 2), QPointF(7, 14.5));
                                       // Both steel lines lie one pixel inside the 4-pixel-wide
                                       // concrete and share the pen set above.
                                       p.drawLine(QPointF(9, 2), QPointF(9, 14.5)); }},
        {"ilGBFund2", [](QPainter& p) { soil(p, Soil::Two); p.fillRect(QRectF(6, 1, 4, 5), kConcrete);
                                        p.fillRect(QRectF(6, 5, 4, 10), kConcrete); p.setPen(QPen(kSteel, 1));
                                        p.drawLine(QPointF(7, 2), QPointF(7, 14.5)); p.drawLine(QPointF(9, 2), QPointF(9, 14.5)); }},
        {"ilGBFundN", [](QPainter& p) { soil(p, Soil::Many); for (double x : {3.0, 11.0}) {
                                            p.fillRect(QRectF(x - 1.5, 3, 3, 12), kConcrete);
                                            // Each line runs along the middle of its 3-pixel-wide
                                            // block and stops half a pixel short of both ends.
                                            p.setPen(QPen(kSteel, 1)); p.drawLine(QPointF(x, 3.5), QPointF(x, 14.5)); }
                                        // Drawn after both blocks, so that the link from centre to
                                        // centre lies over the concrete.
                                        bar(p, 3, 11, 7, 1.2); }},
        {"ilGBFundZd", [](QPainter& p) { soil(p, Soil::One, 9); QPolygonF roof{{1.5, 4.5}, {8, 0.5}, {14.5, 4.5}};
                                         p.setPen(Qt::NoPen); p.setBrush(QColor(190, 70, 50)); p.drawPolygon(roof);
                                         p.fillRect(QRectF(3, 4.5, 10, 4.5), QColor(236, 226, 200));
                                         // The slab starts at the surface, y = 9, and covers the
                                         // green line between x = 2 and 14.
                                         p.fillRect(QRectF(2, 9, 12, 3), kConcrete);
                                         p.setPen(QPen(kSteel, 1)); p.drawLine(QPointF(2.5, 11), QPointF(13.5, 11)); }},
        {"ilMKFund", [](QPainter& p) { soil(p, Soil::One, 9); for (double x : {4.0, 12.0}) {
                                           p.fillRect(QRectF(x - 2.5, 10, 5, 5), kConcrete);
                                           // The column ends at y = 10, right on top of its
                                           // footing, one pixel below the surface line's upper
                                           // edge.
                                           p.fillRect(QRectF(x - 0.8, 1, 1.6, 9), QColor(60, 90, 150));
                                           p.fillRect(QRectF(x - 2, 1, 4, 1), QColor(60, 90, 150)); }
                                       bar(p, 2, 14, 1.5, 1); }},
        {"ilFundNFrm", [](QPainter& p) { soil(p, Soil::Many); p.fillRect(QRectF(2, 3, 12, 6), kConcrete);
                                         // The block spans y 3 to 9 and so stands partly above the
                                         // surface at 5; the frame runs half a pixel inside it.
                                         p.setPen(QPen(kSteel, 1)); p.setBrush(Qt::NoBrush); p.drawRect(QRectF(2.5, 3.5, 11, 5)); }},
        {"ilUglGorNF", [](QPainter& p) { soil(p, Soil::Many); p.fillRect(QRectF(1, 1, 7, 9), kConcrete);
                                         bar(p, 8, 15, 11.5, 1.8); p.setPen(QPen(kSteel, 1));
                                         // A short link from the underside of the block at y = 10
                                         // into the bar, whose top edge is at 10.6.
                                         p.drawLine(QPointF(8.5, 10), QPointF(8.5, 12)); }},
        {"ilEstakada", [](QPainter& p) { soil(p, Soil::One, 12); p.fillRect(QRectF(0.5, 2, 15, 3), QColor(120, 130, 150));
                                         // The piers fill the space from the underside of the deck
                                         // at 5 to the surface at 12, where the footings begin.
                                         for (double x : {3.0, 13.0}) { p.fillRect(QRectF(x - 1, 5, 2, 7), kSteel);
                                             p.fillRect(QRectF(x - 2, 12, 4, 3), kConcrete); } }},
        {"ilRels", [](QPainter& p) { soil(p, Soil::One, 8); for (double x : {2.0, 5.5, 9.0, 12.5})
                                         p.fillRect(QRectF(x, 9, 2, 4), QColor(130, 90, 50));
                                     p.fillRect(QRectF(0, 13, 16, 3), QColor(150, 150, 140));
                                     // The bar spans y 7.4 to 9; the light stripe drawn over it
                                     // leaves steel visible only from 7.4 to 8.
                                     bar(p, 0, 16, 8.2, 1.6); p.fillRect(QRectF(0, 8, 16, 1), QColor(200, 204, 210)); }},
        {"ilRuda", [](QPainter& p) { soil(p); QPainterPath lens; lens.moveTo(2, 11); lens.cubicTo(5, 7, 11, 7, 14, 10);
                                     // The first curve runs along the top to (14, 10) and this one
                                     // returns along the underside to the start, so the path is
                                     // closed for filling.
                                     lens.cubicTo(11, 14, 5, 14, 2, 11); p.setPen(QPen(kSteel, 1)); p.setBrush(QColor(90, 90, 110));
                                     p.drawPath(lens); dot(p, 6, 10.5, QColor(240, 200, 90), 0.8); dot(p, 10, 10, QColor(240, 200, 90), 0.8); }},
        {"ilBak", [](QPainter& p) { soil(p, Soil::Many, 10); QLinearGradient g(3, 0, 13, 0);
                                    // The gradient spans the width of the body, x 3 to 13, with
                                    // the light band at 7.5, which makes the rectangle look like a
                                    // cylinder.
                                    g.setColorAt(0, kSteel); g.setColorAt(0.45, kSteelLight); g.setColorAt(1, kSteel);
                                    p.setPen(Qt::NoPen); p.setBrush(g); p.drawRect(QRectF(3, 3, 10, 9));
                                    // The ellipse is centred on the upper edge of the body at y =
                                    // 3 and hides it, forming the lid.
                                    p.setBrush(kSteelLight); p.drawEllipse(QRectF(3, 1.5, 10, 3)); }},
    };
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication is constructed, as that is when the platform plugin is
    // chosen. The offscreen one needs no display. A value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too and accepts one that exists. If it fails, the first save
    // below reports it.
    QDir().mkpath(dir);
    for (const auto& [name, draw] : icons()) {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels; without this the sky would show garbage.
        image.fill(Qt::transparent);
        // A new painter for each icon, so that no pen or brush carries over from the one before.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // Painting must be finished before the image is saved.
        p.end();
        if (!image.save(dir + u'/' + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            // The first failed save ends the run; icons written earlier stay in the folder.
            return 1;
        }
    }
    std::printf("%d icons\n", int(icons().size()));
    return 0;
}
