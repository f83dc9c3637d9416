#pragma once
// Pictures of a whole project: the plan with every element for the dialogs' previews, the
// scheme fault, the device beside its model.
#include "PlanSheet.h"
#include "SchemeTest.h"
#include "ZuPlan.h"

#include <QImage>

namespace zu {

draw::PlanProject planProjectOf(const ProjectSettings& p);

// The grid of the project (defaults without one) with every element drawn in grey; the
// element named `selected` in red (the "Edit" look; empty for "Add"). `sheet` is a picture no
// longer wanted (the plan shown before): one as large is drawn over, any other freed first.
QImage DrawProjectPlan(const ProjectSettings* p, const Plan& plan, const QString& selected = {}, QImage sheet = {});

// The plan with its two rulers at the top and left edges.
QImage PlanWithRulers(const ProjectSettings* p, const QImage& plan);

// The device with its rulers: contours and conductors, electrodes in the electrode mode.
QImage DrawDevicePicture(const ProjectSettings& p, const Plan& plan, bool withElectrodes);
// The device with the faulty elements of the scheme test in red.
QImage DrawSchemeError(const ProjectSettings& p, const Plan& plan, const SchemeFault& fault, bool withElectrodes);
// The equivalent grid: a square of side rootS with m cells, 5 m from the plan's origin, and
// electrodes every a metres round it when a > 0.
QImage DrawModelPicture(const ProjectSettings& p, double rootS, int m, double b, double a);
// The side of the model picture in metres: Round(rootS) + 10 raised to a multiple of 5.
int modelPictureSide(double rootS);

}  // namespace zu
