#pragma once
// The plan of a grounding device project as the constructor holds it in memory: the plan
// settings and the five kinds of elements, with the geometry every other unit reads.
#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace zu {

enum class Kind { Region, Object, GorProv, VertElek, Ograda };

// "shpRegion", "shpObject", "shpGorProv", "shpVertElek", "shpOgrada".
QString shapePrefix(Kind kind);
// The kind a shape name starts with; none for any other name.
std::optional<Kind> kindOfShape(const QString& shapeName);
QString shapeName(Kind kind, qint64 kod);
// "контур", "объект", "горизонтальный проводник", "вертикальный электрод", "участок ограждения".
QString elementNoun(Kind kind);

extern const QString kAlong;   // "продольный"
extern const QString kAcross;  // "поперечный"
extern const QString kRectForm;     // "прямоугольная"
extern const QString kEllipseForm;  // "эллипсоидная"

struct ProjectSettings {
    qint64 kod = 0;
    QString name;
    QString date;  // ProjDate as stored (ISO)
    QString time;  // ProjTime as stored
    QString memo;
    int scale = 500;
    double length = 50;    // PlanDlina, along X
    double width = 50;     // PlanShir, along Y
    double gridStep = 5;   // PlanShagGrid
    int labelEvery = 1;    // PlanLabelGrid
    double snap = 1;       // PlanShagPriv
    QString fontName = QStringLiteral("MS Sans Serif");
    int fontSize = 8;
    qint64 fontColor = 0;  // colour value 0x00BBGGRR
};

// A contour: a rectangle L × S, or a polygon when it has corners (relative to left, top).
struct Contour {
    qint64 kod = 0;
    QString shape;
    double left = 0, top = 0;
    double L = 0, S = 0;
    std::vector<QPointF> corners;
    bool polygon() const { return !corners.empty(); }
};

struct PlanObject {
    qint64 kod = 0;
    QString shape;
    QString name;
    double left = 0, top = 0, L = 0, S = 0;
    qint64 color = 0;
    QString forma;
    int kodObj = -1;
};

// A horizontal conductor or a fence section.
struct Segment {
    qint64 kod = 0;
    QString shape;
    double left = 0, top = 0, L = 0;
    QString orient;
    bool along() const { return orient == kAlong; }
    QPointF start() const { return {left, top}; }
    QPointF end() const { return along() ? QPointF(left + L, top) : QPointF(left, top + L); }
};

struct Electrode {
    qint64 kod = 0;
    QString shape;
    double left = 0, top = 0, L = 0;
};

struct Plan {
    std::vector<Contour> contours;
    std::vector<PlanObject> objects;
    std::vector<Segment> conductors;
    std::vector<Electrode> electrodes;
    std::vector<Segment> fences;
};

// A contour's corners in plan coordinates, in stored order (a rectangle from its upper left
// corner clockwise on the plan); the first corner is not repeated.
std::vector<QPointF> absoluteCorners(const Contour& c);
// The same closed: the first corner repeated at the end.
std::vector<QPointF> outline(const Contour& c);

// Area of a rectilinear polygon (corners relative or absolute), cutting rectangles off its
// left side; every comparison and product at 3 decimals.
double ContourArea(const std::vector<QPointF>& corners);
// Sum of |dX| + |dY| over the sides, closing side included, each at 3 decimals.
double ContourPerimeter(const std::vector<QPointF>& corners);
// Total length of sides shared by two contours, at 3 decimals.
double SharedContourLength(const std::vector<Contour>& contours);

// Corners typed in plan coordinates stored against a snapped reference corner: the offsets are
// taken from the unsnapped least x and y (at most 1000 m), written with at most 3 decimals.
struct StoredCorners {
    double left = 0, top = 0;
    std::vector<QPointF> corners;
};
StoredCorners storeCorners(const std::vector<QPointF>& absolute, double snap);

// Texts of the element hints: the tooltip lines (joined with a line break) and the status
// line after the bar.
QString contourHint(const Contour& c);
QString objectHint(const PlanObject& o);
QString conductorHint(const Segment& s);
QString fenceHint(const Segment& s);
QString electrodeHint(const Electrode& e);

// RoundTo(x, -3): three decimals, ties to even.
double r3(double x);
// A value through its 15-digit text, as the outlines travel.
double viaText(double x);

}  // namespace zu
