#pragma once
// The constructors' plan sheet with its dotted coordinate grid, the two rulers, and the
// conversion of mouse positions to metres with snapping.
#include "Canvas.h"

class QLabel;
class QPainter;
class QRect;
class QSize;

namespace draw {

// What the sheet and the rulers read of the open project's record.
struct PlanProject {
    int scale = 500;          // PlanScale, n of 1 : n
    double length = 50;       // PlanDlina, along x, m
    double width = 50;        // PlanShir, along y, m
    double gridStep = 5;      // PlanShagGrid, m
    int labelEvery = 1;       // PlanLabelGrid
    QString fontName = QStringLiteral("MS Sans Serif");
    int fontSize = 8;
    QColor fontColor = Qt::black;
};

// `project` null: no project open, the defaults hold. Width or height 0: from the project.
void DrawPlanGrid(Bitmap& bm, const PlanProject* project, int width, int height);
void ShowPlanGrid(QLabel* image, const PlanProject* project);
// The sheet's size as DrawPlanGrid makes it: width or height 0 from the project.
QSize PlanGridSize(const PlanProject* project, int width, int height);
// The part of the sheet of `size` within `area`, point for point as DrawPlanGrid draws it, so
// that a window paints only what it shows of a plan of any size.
void PaintPlanGrid(QPainter& g, const PlanProject* project, QSize size, const QRect& area);
void DrawVerticalRuler(Bitmap& bm, const PlanProject* project, int height);
void ShowVerticalRuler(QLabel* image, const PlanProject* project);
void DrawHorizontalRuler(Bitmap& bm, const PlanProject* project, int width);
void ShowHorizontalRuler(QLabel* image, const PlanProject* project);

// X with its fractional part snapped to the nearest multiple of the step, halves upward.
double SnapToStep(double x, double step);
double PixelsToMetersSnapped(int pixels, int scale, bool snap, double step);

}  // namespace draw
