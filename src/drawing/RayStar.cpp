/*
 * Turns a star of n equal rays into three bitmaps (main view, view from the left, plan) and shows
 * them in the scheme viewer. Both drawing functions read the settings afresh, get the ray angles
 * in degrees, convert metres to pixels and cap the ray length, marking a capped ray as broken.
 * Each bitmap then gets its font and optional ground first and the rays over them, so that order
 * has to stay. Elevations show a ray by its cosine or sine projection, with a square where a ray
 * points across the picture. The pen colour belongs to the canvas: it is set before each ray and
 * put back to black at the end of a view.
 */
#include "RayStar.h"

#include "DrawSettings.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "UViewShem.h"
#include "WinColor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {

double rayStarRound3(double v) { return std::round(v * 1000) / 1000; }

double rayStarRad(double degrees) { return degrees * std::numbers::pi / 180; }

// Ties go to the even integer in the default rounding mode: 22.5 gives 22 and 67.5 gives 68.
int rayStarRint(double v) { return int(std::nearbyint(v)); }

// Angles are sums of rounded steps, so the special directions are tested with a tolerance rather
// than by equality.
bool rayStarIs(double a, double b) { return std::abs(a - b) < 1e-9; }

}  // namespace

// Colour numbers are 1-based, so c = 1 takes colours[0]. With colouring switched off, or a number
// outside 1 to 12, the pen becomes black.
void SetRayPen(Bitmap& bm, const RaySettings& rs, int c)
{
    bm.canvas.penColor = rs.inColour && c >= 1 && c <= 12 ? rs.colours[size_t(c - 1)] : QColor(Qt::black);
}

// The defaults go in first, so every early return still hands back a full palette. The connection
// is looked up by name and is not opened here.
RaySettings raySettings()
{
    RaySettings rs;
    const QColor defaults[12] = {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkCyan, Qt::darkYellow,
                                 Qt::darkRed, Qt::darkBlue, Qt::green, Qt::darkMagenta, Qt::cyan, Qt::gray};
    std::copy(std::begin(defaults), std::end(defaults), rs.colours.begin());
    if (!QSqlDatabase::contains(QLatin1String(kConnectionName))) return rs;
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(kConnectionName), false);
    if (!db.isOpen()) return rs;
    QString fields = QStringLiteral("GraphicLuchInColor, GraphicGorLuchDlinaMax");
    for (int i = 1; i <= 12; ++i) fields += QStringLiteral(", GraphicLuchColor%1").arg(i);
    QSqlQuery q(db);
    // All columns come from one query, so a single failing column leaves every default in place,
    // not just its own.
    if (!q.exec(QStringLiteral("SELECT %1 FROM params LIMIT 1").arg(fields)) || !q.next()) return rs;
    rs.inColour = q.value(0).toInt() != 0;
    // Zero, negative or NULL keeps the default cap; a cap of 0 would shrink the rays to nothing.
    if (q.value(1).toInt() > 0) rs.lengthMax = q.value(1).toInt();
    for (int i = 0; i < 12; ++i)
        if (!q.value(2 + i).isNull()) rs.colours[size_t(i)] = wincolor::toColor(q.value(2 + i).toLongLong(), rs.colours[size_t(i)]);
    return rs;
}

// Odd counts start half a step from 0, which puts the middle ray at 180: n = 5 gives 36, 108, 180,
// 252, 324. Even counts start at 0. The size limit matters when the step is rounded down: for n =
// 14 it is 25.714, and 14 steps make 359.996, which would pass as a fifteenth ray. Below 1 the
// list is empty.
std::vector<double> BuriedStarAngles(int n)
{
    std::vector<double> a;
    if (n < 1) return a;
    const double step = rayStarRound3(360.0 / n);
    for (double x = n % 2 ? rayStarRound3(360.0 / n / 2) : 0; x < 360 - 1e-9 && int(a.size()) < n; x += step)
        a.push_back(rayStarRound3(x));
    return a;
}

std::vector<double> SurfaceStarAngles(int n)
{
    std::vector<double> a;
    if (n < 1) return a;
    const double v = rayStarRound3(360.0 / n);
    double u = 0;
    if (n % 2) {
        u = rayStarRound3(360.0 / n / 2);
        // With a fractional start the first angle is counted back from 180, so that the middle ray
        // meets the later test for 180. For n = 7 the step is 51.429 and the start 180 - 3 *
        // 51.429 = 25.713, where plain halving would give 25.714 and a middle ray at 180.001.
        if (u != std::floor(u)) u = rayStarRound3(180 - (n / 2) * v);
    }
    for (int k = 0; k < n; ++k) {
        a.push_back(u);
        u = rayStarRound3(u + v);
    }
    return a;
}

// Picks the colour by the rounded angle, so a ray keeps its colour in whichever view asks for it.
// The count matters only at 60 degrees: six rays already use colour 2 for the ray at 0, so 60
// takes 3, while three rays have none at 0 and 60 takes 2. Angles not listed get colour 1.
int StarRayColour(double angle, int n)
{
    const int a = rayStarRint(angle);
    switch (a) {
    case 180: return 1;
    case 0: case 36: return 2;
    case 60: return n == 3 ? 2 : 3;
    case 90: case 108: return 3;
    case 120: case 252: case 270: return 4;
    case 240: case 324: return 5;
    case 300: return 6;
    default: return 1;
    }
}

void DrawRayEndSquare(Bitmap& bm, int x, int y, int side)
{
    // The side is rounded down to an even number so the square is centred on (x, y): 7 becomes 6,
    // reaching 3 pixels each way.
    const int s = side / 2 * 2, h = s / 2;
    const BrushStyle brush = bm.canvas.brushStyle;
    bm.canvas.brushStyle = BrushStyle::Clear;
    bm.canvas.penWidth = 2;
    rectangle(bm, x - h, y - h, x + h, y + h);
    // The brush returns to the caller's style, but the pen width is left at 1 whatever it was
    // before.
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = brush;
}

// Draws the star at depth t. The ray at 180 runs from x0 to the centre c; the others start at c.
StarViews DrawBuriedStar(const BuriedStar& s)
{
    const RaySettings rs = raySettings();
    const DrawSettings ds = drawSettings();
    StarViews v;
    const std::vector<double> angles = BuriedStarAngles(s.n);
    int u = MetersToPixels(s.scale, s.l);
    const bool broken = u > rs.lengthMax;
    if (broken) u = rs.lengthMax;
    const int tT = MetersToPixels(s.scale, s.t);
    // A thin electrode would scale to almost nothing, so the settings give the smallest drawn
    // diameter.
    const int tD = std::max(MetersToPixels(s.scale, s.d), ds.diamVertMin);
    const int x0 = s.x0, c = x0 + u, gy = 30, ry = tT + gy;
    const bool odd = s.n % 2;
    const double a0 = angles.empty() ? 0 : angles.front();
    const int proj0 = rayStarRint(std::cos(rayStarRad(a0)) * u);
    // Odd stars have no ray at 0, so the right half is only as wide as the first ray's projection:
    // n = 5 and u = 100 give 81 on the right and 100 on the left.
    const int mainW = odd ? proj0 + u + x0 + s.margin : 2 * u + x0 + s.margin;
    const int height = s.mainHeight > 0 ? s.mainHeight : tT + 110;
    const auto ray = [&](Bitmap& bm, int x, int y, int px, int depthOff, int diamOff, int lenOff, double depth,
                         double real, int colour, bool brk) {
        SetRayPen(bm, rs, colour);
        DrawHorizontalElectrodePx(bm, x, y, px, depthOff, diamOff, lenOff, s.scale, depth, real, s.d, brk);
    };
    const auto square = [&](Bitmap& bm, int x, int y, int colour) {
        SetRayPen(bm, rs, colour);
        DrawRayEndSquare(bm, x, y, tD);
    };
    const auto view = [&](int w, int h, int which) {
        Bitmap bm(w, h);
        SetSchemeFont(bm);
        if (s.ground) s.ground(bm, which);
        return bm;
    };

    // Main view.
    v.main = view(mainW, height, 0);
    ray(v.main, x0, gy, u, 0, 15, 30, s.t, s.l, 1, broken);
    ray(v.main, c, gy, odd ? proj0 : u, 25, 0, 30, s.t, odd ? rayStarRound3(std::cos(rayStarRad(a0)) * s.l) : s.l,
        StarRayColour(a0, s.n), broken);
    const auto projected = [&](double a) {
        ray(v.main, c, gy, rayStarRint(std::cos(rayStarRad(a)) * u), 0, 0, 0, s.t, 0, StarRayColour(a, s.n), broken);
    };
    // These rays are neither the outermost ones nor at 180, so they need drawing separately. The
    // rays below 180 are enough, since the mirrored ones (252 for 108, 240 for 120) have the same
    // cosine.
    if (s.n == 5) projected(108);
    if (s.n == 6) {
        projected(60);
        projected(120);
    }
    for (double a : angles)
        if (a > 0 && a < 180) square(v.main, c + rayStarRint(std::cos(rayStarRad(a)) * u), ry, StarRayColour(a, s.n));
    v.main.canvas.penColor = Qt::black;

    // The half span across: the largest sine projection below 180°.
    int p = 0;
    // The pixel span and the length in metres are taken from the same ray, so the dimension fits
    // the drawing. For n = 5 the ray at 108 wins over 36: with u = 100 and l = 5 that is 95 pixels
    // and 4.755 m.
    double pReal = 0;
    for (double a : angles)
        if (a < 180) {
            const int q = rayStarRint(std::sin(rayStarRad(a)) * u);
            if (q > p) {
                p = q;
                pReal = rayStarRound3(std::sin(rayStarRad(a)) * s.l);
            }
        }
    const bool four = s.n == 4;
    if (s.n == 2) {
        v.left = view(x0 + s.margin, height, 1);
        // Two rays lie along the line of sight, so only the end of the electrode is seen, as wide
        // as its diameter.
        ray(v.left, x0, gy, tD, 25, 15, 0, s.t, s.d, 1, false);
    } else {
        const int half = four ? u : p;
        const double real = four ? s.l : pReal;
        v.left = view(2 * half + x0 + s.margin, height, 1);
        // For 4, 5 and 6 rays this pair matches StarRayColour for the rays on the left and right
        // of this view: 270 and 90, 252 and 108, 240 and 120.
        const int first = four ? 4 : s.n == 3 ? 3 : s.n == 5 ? 4 : 5;
        const int second = four ? 3 : s.n == 3 ? 2 : s.n == 5 ? 3 : 4;
        ray(v.left, x0, gy, half, 0, 15, 30, s.t, real, first, broken);
        ray(v.left, x0 + half, gy, half, 25, 0, 30, s.t, real, second, broken);
        for (double a : angles)
            if (a > 90 && a < 270)
                square(v.left, x0 + half + rayStarRint(std::cos(rayStarRad(a - 90)) * u), ry, StarRayColour(a, s.n));
    }
    v.left.canvas.penColor = Qt::black;

    // Plan.
    const int y = s.n == 2 ? 40 : four ? u + 30 : p + 30;
    const int topH = s.n == 2 ? y + 60 : four ? y + u + 55 : y + p + 55;
    v.top = view(mainW, topH, 2);
    // The ground callback has already run on a bitmap 30 pixels taller than the final plan, so
    // this resize must come after view().
    v.top.setSize(mainW, topH - 30);
    for (double a : angles) {
        SetRayPen(v.top, rs, StarRayColour(a, s.n));
        const int whole = rayStarRint(a);
        if (rayStarIs(a, 180))
            DrawHorizontalElectrodePx(v.top, x0, y, u, 0, 0, 0, s.scale, 0, s.l, s.d, broken);
        else if (whole == 0 || whole == 90 || whole == 270)
            DrawConductorPlan(v.top, c, y, whole, u, s.scale, s.d, broken);
        else
            DrawConductorPlan(v.top, c, y - 2, whole, u, s.scale, s.d, broken);
    }
    v.top.canvas.penColor = Qt::black;
    return v;
}

// Draws the star lying on the surface, with depth 0. Colours follow the ray's index here, not its
// angle, and rays past the twelfth take colour 1.
StarViews DrawSurfaceStar(const SurfaceStar& s)
{
    const RaySettings rs = raySettings();
    const DrawSettings ds = drawSettings();
    StarViews v;
    const std::vector<double> a = SurfaceStarAngles(s.n);
    int lp = MetersToPixels(s.scale, s.l);
    const bool broken = lp > rs.lengthMax;
    if (broken) lp = rs.lengthMax;
    const int dp = std::max(MetersToPixels(s.scale, s.d), ds.diamVertMin);
    const int x0 = 50, xj = x0 + lp, gy = 30;
    const bool even = s.n % 2 == 0;
    const double u = a.empty() ? 0 : a.front();
    const int width = even ? 2 * lp + 110 : rayStarRint(std::cos(rayStarRad(u)) * lp) + lp + 110;
    const auto colour = [&](Bitmap& bm, size_t k) { SetRayPen(bm, rs, k < 12 ? int(k) + 1 : 1); };
    const auto view = [&](int w, int h, int which) {
        Bitmap bm(w, h);
        SetSchemeFont(bm);
        if (s.ground) s.ground(bm, which);
        return bm;
    };
    const auto ray = [&](Bitmap& bm, size_t k, int x, int px, int lenOff, int diamOff, double real, bool brk) {
        colour(bm, k);
        DrawHorizontalElectrodePx(bm, x, gy, px, 0, diamOff, lenOff, s.scale, 0, real, s.d, brk);
    };
    const auto cosPx = [&](double deg) { return rayStarRint(std::cos(rayStarRad(deg)) * lp); };

    // Front view.
    v.main = view(width, 110, 0);
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] >= 0 && a[k] < 90) {
            if (a[k] == 0) ray(v.main, k, xj, lp, 30, 0, s.l, broken);
            else ray(v.main, k, xj, cosPx(a[k]), 0, 0, s.l, broken);
        }
    // All rays of this view share one line, so the later stroke covers the earlier. Going down
    // from 180 towards 90 draws the longest projection first and leaves the shorter ones visible
    // on top; the loop above does the same from 0 upwards.
    for (size_t k = a.size(); k-- > 0;)
        if (a[k] > 90 && a[k] <= 180) {
            if (rayStarIs(a[k], 180)) ray(v.main, k, x0, lp, 30, 0, s.l, broken);
            else ray(v.main, k, xj, cosPx(rayStarRint(a[k])), 0, 0, s.l, broken);
        }
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] > 0 && a[k] < 180) {
            colour(v.main, k);
            DrawRayEndSquare(v.main, xj + cosPx(a[k]), gy, dp);
        }
    v.main.canvas.penColor = Qt::black;

    // Side view.
    int j = 0;
    // A multiple of four has a ray at 90, so the half span is the full ray length; otherwise it is
    // the largest sine projection below 180.
    if (s.n % 4 == 0) j = lp;
    else
        for (double x : a)
            if (x < 180) j = std::max(j, rayStarRint(std::sin(rayStarRad(x)) * lp));
    const int xs = x0 + j;
    v.left = view(s.n == 2 ? 110 : 2 * j + 110, 110, 1);
    if (s.n == 2) {
        colour(v.left, 1);
        DrawHorizontalElectrodePx(v.left, x0, gy, dp, 30, 15, 0, s.scale, 0, s.d, s.d, false);
    } else {
        // Starts at the last ray not beyond 90, since it may be the longest on this side. For n =
        // 3 it is the ray at 60, the only one below 180, and without it the right half would stay
        // empty.
        size_t from = 0;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] <= 90) from = k;
        for (size_t k = from; k < a.size(); ++k)
            if (a[k] < 180) {
                if (rayStarIs(a[k], 90)) ray(v.left, k, x0 + lp, lp, 30, 0, s.l, broken);
                else ray(v.left, k, xs, cosPx(a[k] - 90), 0, 0, s.l, broken);
            }
        // The left half needs the same care around 270. If no ray lies exactly there, the first
        // one beyond it is drawn too: n = 3 has only the ray at 300 on this side. With a ray at
        // 270 the full length is already shown.
        bool at270 = false;
        size_t beyond = a.size();
        for (size_t k = 0; k < a.size(); ++k) {
            if (rayStarIs(a[k], 270)) at270 = true;
            if (a[k] > 270 && beyond == a.size()) beyond = k;
        }
        for (size_t k = a.size(); k-- > 0;) {
            const bool inRange = a[k] > 180 && a[k] <= 270;
            if (!inRange && !(k == beyond && !at270)) continue;
            // The ray at 270 is drawn from the left edge to the centre with a positive length; the
            // others start at the centre with a negative one.
            if (rayStarIs(a[k], 270)) ray(v.left, k, x0, lp, 30, 0, s.l, broken);
            else ray(v.left, k, xs, -cosPx(270 - rayStarRint(a[k])), 0, 0, s.l, broken);
        }
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] > 90 && a[k] < 270) {
                colour(v.left, k);
                DrawRayEndSquare(v.left, xs + cosPx(a[k] - 90), gy, dp);
            }
    }
    v.left.canvas.penColor = Qt::black;

    // Plan.
    const int y = s.n == 2 ? 40 : s.n % 4 ? j + 30 : lp + 30;
    const int h = s.n == 2 ? y + 60 : s.n % 4 ? y + j + 55 : y + lp + 55;
    v.top = view(width, h, 2);
    v.top.setSize(width, h - 30);
    for (size_t k = 0; k < a.size(); ++k) {
        colour(v.top, k);
        const int whole = rayStarRint(a[k]);
        // The ray at 180 is drawn as a horizontal electrode from x0 to the centre, so it depends
        // on the angle list hitting 180 within the tolerance.
        if (rayStarIs(a[k], 180)) DrawHorizontalElectrodePx(v.top, x0, y, lp, 0, 0, 0, s.scale, 0, s.l, s.d, broken);
        else if (rayStarIs(a[k], 0) || rayStarIs(a[k], 90) || rayStarIs(a[k], 270))
            DrawConductorPlan(v.top, xj, y, whole, lp, s.scale, s.d, broken);
        else DrawConductorPlan(v.top, xj, y - 2, whole, lp, s.scale, s.d, broken);
    }
    v.top.canvas.penColor = Qt::black;
    return v;
}

// The viewer is a single shared instance, so each call replaces the former pictures and texts.
// They are all set before exec(), which shows the window.
void ShowSchemeViews(const StarViews& views, const QString& caption, const QString& scaleText)
{
    TViewShemF& viewer = TViewShemF::instance();
    viewer.setView(viewer.ImageMainVid, views.main);
    viewer.setView(viewer.ImageVidSleva, views.left);
    viewer.setView(viewer.ImageVidSverhu, views.top);
    viewer.MemoTip->setPlainText(caption);
    viewer.lblScale->setText(QStringLiteral("1 : ") + scaleText);
    viewer.exec();
}

}  // namespace draw
