/*
 * Gives a shape form its diameter and depth rows and holds them to 2T > D through a check with a
 * message, a link that moves the other size, and limit labels. Index 0 of the values is the
 * diameter and index 1 the depth, following the order in which the rows are added.
 */
#include "BuriedDiscForm.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"

#include <QLabel>
#include <QLineEdit>

TBuriedDiscForm::TBuriedDiscForm(const Texts& texts, const Rule& rule, QWidget* parent)
    : TShapeForm(texts, parent), rule_(rule)
{
}

void TBuriedDiscForm::addDiscSizes(const Size& diameter, const Size& depth, const QString& depthMessage)
{
    EditDiam = addSize(diameter);
    EditGlub = addSize(depth);
    lblRangeD = sizes()[0].range;
    lblRangeT = sizes()[1].range;
    finishShape();
    addRelation({EditGlub, 2, false, 1, EditDiam}, depthMessage);
}

bool TBuriedDiscForm::valid(const Values& v) const { return 2 * v.s[1] > v.s[0]; }

void TBuriedDiscForm::linkSizes(int changed, Values& v)
{
    double& d = v.s[0];
    double& t = v.s[1];
    if (changed == 0 && !(2 * t > d)) t = num::round(d / 2 + 0.1, rule_.linkDecimals);
    if (changed == 1 && !(2 * t > d) && 2 * t - 0.1 > 0) d = num::round(2 * t - 0.1, rule_.linkDecimals);
}

void TBuriedDiscForm::sweepLink(int changed, Values& v)
{
    if (changed == 0 && !(2 * v.s[1] > v.s[0])) v.s[1] = num::round(v.s[0] / 2 + 0.1, 2);
}

void TBuriedDiscForm::showRanges()
{
    lblRangeD->setText(ShapeRangeText(CheckPositiveFloat(EditGlub, QString(), false),
                                      QStringLiteral("D < ") + num::computed(2 * FieldNumber(EditGlub))));
    lblRangeT->setText(ShapeRangeText(CheckPositiveFloat(EditDiam, QString(), false),
                                      rule_.depthSymbol + QStringLiteral(" > ")
                                          + num::computed(num::round(FieldNumber(EditDiam) / 2, 5))));
}

// Only a sweep of the diameter carries the depth along; a sweep of the depth has no companion.
std::vector<int> TBuriedDiscForm::sweepSizes(int i) const { return i == 0 ? std::vector<int>{1} : std::vector<int>{}; }

std::optional<draw::Bitmap> TBuriedDiscForm::DrawTopView(int scale)
{
    return discPlan(scale, FieldNumber(EditDiam), rule_.planX);
}
