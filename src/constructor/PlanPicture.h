#pragma once
// Pictures of a whole project: the plan with every element for the dialogs' previews, the
// scheme fault, the device beside its model. Each is a painting (only what a window shows of it
// is painted); the images of the same are for files, reports and tests.
#include "PlanPainting.h"
#include "PlanSheet.h"
#include "SchemeTest.h"
#include "ZuPlan.h"

#include <QImage>

class QPainter;

namespace zu {

draw::PlanProject planProjectOf(const ProjectSettings& p);

// The grid of the project (defaults without one) with every element drawn in grey; the
// element named `selected` in red (the "Edit" look; empty for "Add").
PlanPainting PaintProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected = {});
QImage DrawProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected = {});

// The two rulers of the project's plan (defaults without one), as long as the plan or `length`.
QImage HorizontalRulerOf(const ProjectSettings* p, int length = 0);
QImage VerticalRulerOf(const ProjectSettings* p, int length = 0);

// The plan with its two rulers at the top and left edges.
PlanPainting PaintPlanWithRulers(const ProjectSettings* p, const PlanPainting& plan);

// The device with its rulers: contours and conductors, electrodes in the electrode mode.
PlanPainting PaintDevicePicture(const ProjectSettings& p, const Plan& plan, bool withElectrodes);
// The device with the faulty elements of the scheme test in red, each of them marked so that
// it shows however small it is drawn.
PlanPainting PaintSchemeError(const ProjectSettings& p, const Plan& plan, const SchemeFault& fault, bool withElectrodes);
// The equivalent grid: a square of side rootS with m cells, 5 m from the plan's origin, and
// electrodes every a metres round it when a > 0.
PlanPainting PaintModelPicture(const ProjectSettings& p, double rootS, int m, double b, double a);
// The side of the model picture in metres: Round(rootS) + 10 raised to a multiple of 5.
int modelPictureSide(double rootS);

// A red ring round a faulty element drawn within `extent` (plan pixels) when it is smaller than
// the ring: a conductor of no length is a point on the plan, yet the message names it.
void MarkSmallFault(QPainter& g, const QRect& extent);

// The whole of a painting as an image of the window's colour, for a file or a report.
QImage OpaqueImage(const PlanPainting& p);

}  // namespace zu
