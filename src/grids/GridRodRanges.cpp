// The range hints of the grid-and-rod forms and their linked parameters: neither is a check,
// they keep the user within the method's side ratio, depth ratio and electrode conditions.
#include "GridRodForm.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "SpinStep.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace {

bool gridRodPositive(const QLineEdit* e, double& v) { return num::tryParse(e->text(), v) && v > 0; }
bool gridRodCount(const QSpinBox* s, int& n) { return num::tryParseInt(s->text(), n) && n >= 1; }
QString gridRodLength(double v) { return num::format(QStringLiteral("0.###"), v); }
QString gridRodPair(const QString& min, const QString& max) { return u'(' + min + QStringLiteral(" .. ") + max + u')'; }
// A length's bounds to 3 decimals, each rounded into the range, so the bound shown is a value
// the checks take; "?" when nothing is left between them.
QString gridRodLengths(double min, double max)
{
    const double lo = num::roundUp(min, 3), hi = num::roundDown(max, 3);
    return lo > hi ? QStringLiteral("?") : gridRodPair(gridRodLength(lo), gridRodLength(hi));
}

}  // namespace

std::optional<gridrod::Range> TGridRodForm::gridRange(bool length) const
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return std::nullopt;
    return gridrod::sideRange(length ? b * nv : a * ng, t);
}

void TGridRodForm::UpdateRangeLabels()
{
    // The grid's sides first: the counts and cells take their bounds.
    gridrod::Range* kept = keptRanges_;  // the last bounds of A and B, kept when the inputs lack
    QLabel* sides[2] = {lblRangeAA, lblRangeBB};
    for (int i = 0; i < 2; ++i) {
        if (const auto r = gridRange(i == 0)) {
            kept[i] = *r;
            sides[i]->setText(r->min > r->max ? QStringLiteral("?") : gridRodLengths(r->min, r->max));
        } else {
            sides[i]->clear();
        }
    }
    double a = 0, b = 0, t = 0, lv = 0, lg = 0;
    int ng = 0, nv = 0, ne = 0;
    const bool aOk = gridRodPositive(EditDlina, a), bOk = gridRodPositive(EditShir, b);
    const bool ngOk = gridRodCount(SpinKolGor, ng), nvOk = gridRodCount(SpinKolVert, nv);
    const bool tOk = num::tryParse(EditT->text(), t);
    const bool neOk = gridRodCount(SpinNv, ne);
    const bool lvOk = gridRodPositive(EditLv, lv), lgOk = gridRodPositive(EditL, lg);
    double shownA = 0, shownB = 0;
    QLabel* counts[2] = {lblRangeNg, lblRangeNv};
    const bool countOk[2] = {gridRodPositive(EditA, shownA) && aOk, gridRodPositive(EditB, shownB) && bOk};
    const double cells[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        if (!countOk[i]) {
            counts[i]->clear();
            continue;
        }
        const gridrod::Range n = gridrod::countRange(kept[i], cells[i]);
        counts[i]->setText(n.min > n.max ? QStringLiteral("?") : gridRodPair(num::general(n.min), num::general(n.max)));
    }
    if (ngOk) lblRangeA->setText(gridRodLengths(kept[0].min / ng, kept[0].max / ng));
    else lblRangeA->clear();
    if (nvOk) lblRangeB->setText(gridRodLengths(kept[1].min / nv, kept[1].max / nv));
    else lblRangeB->clear();
    if (aOk && bOk && ngOk && nvOk)
        lblRangeT->setText(QStringLiteral("(... ") + gridRodLength(num::roundDown(std::sqrt(a * ng * b * nv) * gridrod::MaxKts, 3)) + u')');
    else lblRangeT->clear();
    if (tOk)
        lblRangeS->setText(u'(' + gridRodLength(num::roundUp((t / gridrod::MaxKts) * (t / gridrod::MaxKts), 3)) + QStringLiteral(" ...)"));
    else lblRangeS->clear();

    if (chkLg->isChecked()) {
        if (lvOk && neOk) lblRangeLg->setText(u'(' + gridRodLength(lv * ne) + QStringLiteral(" ...)"));
        else lblRangeLg->clear();
        if (lgOk && neOk) lblRangeLv->setText(QStringLiteral("(... ") + gridRodLength(lg / ne) + u')');
        else lblRangeLv->clear();
    }
    if (chkLg->isChecked() || chkFormula->isChecked()) {
        int n = chkLg->isChecked() && lgOk && lvOk ? int(std::trunc(lg / lv)) : 0;
        if (chkFormula->isChecked())
            if (const std::optional<int> m = MaxElectrodesByFormula(); m && (n == 0 || *m < n)) n = *m;
        if (n >= 1 && n <= gridrod::MaxElectrodes) lblRangeNe->setText(QStringLiteral("(... %1)").arg(n));
        else lblRangeNe->clear();
    }
}

void TGridRodForm::chkLgClick()
{
    lblRangeLv->setVisible(chkLg->isChecked());
    lblRangeLg->setVisible(chkLg->isChecked());
    lblRangeNe->setVisible(chkLg->isChecked() || chkFormula->isChecked());
    UpdateRangeLabels();
}

void TGridRodForm::chkFormulaClick()
{
    lblRangeNe->setVisible(chkLg->isChecked() || chkFormula->isChecked());
    UpdateRangeLabels();
}

void TGridRodForm::lblFormulaClick()
{
    chkFormula->setChecked(!chkFormula->isChecked());
    chkFormulaClick();
}

// --- linked parameters ------------------------------------------------------------------------

bool TGridRodForm::inputsOfLinks(double& a, double& b, int& ng, int& nv, double& t) const
{
    return num::tryParse(EditDlina->text(), a) && a > 0 && num::tryParse(EditShir->text(), b) && b > 0 &&
           num::tryParseInt(SpinKolGor->text(), ng) && ng > 0 && num::tryParseInt(SpinKolVert->text(), nv) && nv > 0 &&
           num::tryParse(EditT->text(), t);
}

void TGridRodForm::afterLinks(bool changed)
{
    if (!changed) return;
    UpdateGridGeometry();
    UpdateRangeLabels();
}

void TGridRodForm::LinkOnCellLength()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    const bool width = gridrod::fitCellWidthToRatio(b, t, nv, ng, a);
    const bool depth = gridrod::fitDepthToArea(t, nv, ng, b, a);
    if (width) programWrite(EditShir, num::general(b));
    if (depth) programWrite(EditT, num::general(t));
    afterLinks(width || depth);
}

void TGridRodForm::LinkOnCellWidth()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    const bool length = gridrod::fitCellLengthToRatio(a, t, nv, ng, b);
    const bool depth = gridrod::fitDepthToArea(t, nv, ng, b, a);
    if (length) programWrite(EditDlina, num::general(a));
    if (depth) programWrite(EditT, num::general(t));
    afterLinks(length || depth);
}

void TGridRodForm::LinkOnHorzCells()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    const bool cells = gridrod::fitVertCellsToRatio(ng, nv, t, b, a);
    const bool depth = gridrod::fitDepthToArea(t, nv, ng, b, a);
    if (cells) programWrite(SpinKolVert, QString::number(nv));
    if (depth) programWrite(EditT, num::general(t));
    afterLinks(cells || depth);
}

void TGridRodForm::LinkOnVertCells()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    const bool cells = gridrod::fitHorzCellsToRatio(nv, ng, t, b, a);
    const bool depth = gridrod::fitDepthToArea(t, nv, ng, b, a);
    if (cells) programWrite(SpinKolGor, QString::number(ng));
    if (depth) programWrite(EditT, num::general(t));
    afterLinks(cells || depth);
}

void TGridRodForm::LinkOnDepth()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    if (!gridrod::fitGridToDepth(a, b, nv, ng, t)) return;
    programWrite(EditDlina, num::general(a));
    programWrite(EditShir, num::general(b));
    programWrite(SpinKolGor, QString::number(ng));
    programWrite(SpinKolVert, QString::number(nv));
    afterLinks(true);
}

void TGridRodForm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(EditDlina)) {
        afterGridEdit(&TGridRodForm::LinkOnCellLength);
        return;
    }
    RunFocused(EditDlina, [this] { afterGridEdit(&TGridRodForm::LinkOnCellLength); });
}
