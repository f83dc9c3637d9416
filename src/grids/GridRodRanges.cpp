// The range hints of the grid-and-rod forms and their linked parameters: neither is a check,
// they keep the user within the method's side ratio, depth ratio and electrode conditions.
#include "GridRodForm.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "NumText.h"
#include "NumberSpin.h"
#include "SpinStep.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace {

QString gridRodLength(double v) { return num::format(QStringLiteral("0.###"), v); }
QString gridRodPair(const QString& min, const QString& max) { return u'(' + min + QStringLiteral(" .. ") + max + u')'; }
// A length's bounds to 3 decimals, each rounded into the range, so the bound shown is a value
// the checks take; "?" when nothing is left between them.
QString gridRodLengths(double min, double max)
{
    // The lower bound goes up and the upper goes down, so a narrow range can cross over: 1.2341 to
    // 1.2349 becomes 1.235 and 1.234, and "?" is shown instead of a pair in which neither number
    // lies in the range.
    const double lo = num::roundUp(min, 3), hi = num::roundDown(max, 3);
    return lo > hi ? QStringLiteral("?") : gridRodPair(gridRodLength(lo), gridRodLength(hi));
}

// The bounds of a value the form works out and shows to 2 decimals (A, B, S), written as that
// field writes its values: a value within the bounds is shown within them.
QString gridRodShown(double v) { return num::format(QStringLiteral("0.##"), v); }

}  // namespace

// The check runs first and the text is parsed only once it has passed, so t keeps its old value
// for a refused depth. Callers must test the result before they use t.
bool TGridRodForm::shownDepth(double& t) const
{
    return CheckDepth(EditT, QString(), false, false) && num::tryParse(EditT->text(), t);
}

std::optional<gridrod::Range> TGridRodForm::gridRange(bool length) const
{
    // A side's range comes from the other side (its cell and count) and the depth, as the fields
    // show them now: nothing while one of them is refused.
    double cell = 0, t = 0;
    int n = 0;
    // The pairing is crossed on purpose: the range of the length is worked out from the cell width
    // and the vertical count, the range of the width from the cell length and the horizontal
    // count. Taking a side's own fields would let it set its own limits.
    if (!PositiveFieldNumber(length ? EditShir : EditDlina, cell) || !SpinCount(length ? SpinKolVert : SpinKolGor, n) ||
        !shownDepth(t))
        return std::nullopt;
    // The other side is its cell times its count, so a cell of 5 with 4 cells hands a side of 20
    // to sideRange.
    return gridrod::sideRange(cell * n, t);
}

// Reads the fields anew at each call and either writes or clears the hint of each group, so a
// bound worked out from a number that is now refused does not stay on the form. The hints that
// belong to chkLg and chkFormula are touched only while their box is checked.
void TGridRodForm::UpdateRangeLabels()
{
    // The grid's sides first: the counts and cells take their bounds.
    const std::optional<gridrod::Range> sideRanges[2] = {gridRange(true), gridRange(false)};
    QLabel* sides[2] = {lblRangeAA, lblRangeBB};
    for (int i = 0; i < 2; ++i) {
        // The condition tests whether the optional holds a range, not the range itself: no range
        // clears the label, while an empty one, with its minimum above its maximum, shows "?".
        if (const auto& r = sideRanges[i])
            sides[i]->setText(r->min > r->max ? QStringLiteral("?") : gridRodPair(gridRodShown(r->min), gridRodShown(r->max)));
        else sides[i]->clear();
    }
    double a = 0, b = 0, t = 0, lv = 0, lg = 0;
    int ng = 0, nv = 0, ne = 0;
    const bool aOk = PositiveFieldNumber(EditDlina, a), bOk = PositiveFieldNumber(EditShir, b);
    const bool ngOk = SpinCount(SpinKolGor, ng), nvOk = SpinCount(SpinKolVert, nv);
    const bool tOk = shownDepth(t);
    const bool neOk = SpinCount(SpinNv, ne);
    const bool lvOk = PositiveFieldNumber(EditLv, lv), lgOk = PositiveFieldNumber(EditL, lg);
    double shownA = 0, shownB = 0;
    QLabel* counts[2] = {lblRangeNg, lblRangeNv};
    // shownA and shownB serve the test alone; their values are not used below. A count gets its
    // hint only when the side shown on the form is accepted as well as the cell.
    const bool countOk[2] = {PositiveFieldNumber(EditA, shownA) && aOk, PositiveFieldNumber(EditB, shownB) && bOk};
    const double cells[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        if (!countOk[i] || !sideRanges[i]) {
            counts[i]->clear();
            continue;
        }
        const gridrod::Range n = gridrod::countRange(*sideRanges[i], cells[i]);
        counts[i]->setText(n.min > n.max ? QStringLiteral("?") : gridRodPair(num::general(n.min), num::general(n.max)));
    }
    // The cell's bounds are the side's bounds shared among its cells: a side of 10 to 25 with 4
    // cells gives 2.5 to 6.25.
    if (ngOk && sideRanges[0]) lblRangeA->setText(gridRodLengths(sideRanges[0]->min / ng, sideRanges[0]->max / ng));
    else lblRangeA->clear();
    if (nvOk && sideRanges[1]) lblRangeB->setText(gridRodLengths(sideRanges[1]->min / nv, sideRanges[1]->max / nv));
    else lblRangeB->clear();
    // The deepest burial is the square root of the grid's area times MaxKts. It is rounded down,
    // since rounding up would show a depth past the limit. With cells of 5 by 5, 4 one way and 4
    // the other, the root is 20.
    if (aOk && bOk && ngOk && nvOk)
        lblRangeT->setText(QStringLiteral("(... ") + gridRodLength(num::roundDown(std::sqrt(a * ng * b * nv) * gridrod::MaxKts, 3)) + u')');
    else lblRangeT->clear();
    // The depth condition turned round: from t ≤ √S · MaxKts follows S ≥ (t / MaxKts)², a lower
    // bound that needs the depth alone.
    if (tOk)
        lblRangeS->setText(u'(' + gridRodShown((t / gridrod::MaxKts) * (t / gridrod::MaxKts)) + QStringLiteral(" ...)"));
    else lblRangeS->clear();

    // Both hints come from one relation, that the number in EditL is at least the number in EditLv
    // times the electrode count. With 3 and 10 the first hint starts at 30; with 30 and 10 the
    // second ends at 3.
    if (chkLg->isChecked()) {
        if (lvOk && neOk) lblRangeLg->setText(u'(' + gridRodLength(lv * ne) + QStringLiteral(" ...)"));
        else lblRangeLg->clear();
        if (lgOk && neOk) lblRangeLv->setText(QStringLiteral("(... ") + gridRodLength(lg / ne) + u')');
        else lblRangeLv->clear();
    }
    if (chkLg->isChecked() || chkFormula->isChecked()) {
        // Zero stands for "no limit from the lengths". 100 over 3 gives 33 electrodes, the
        // fraction being dropped because a part of an electrode cannot be placed.
        int n = chkLg->isChecked() && lgOk && lvOk ? int(std::trunc(lg / lv)) : 0;
        // The formula's limit replaces n when there is none yet or when it is the smaller: 33 and
        // 20 leave 20.
        if (chkFormula->isChecked())
            if (const std::optional<int> m = MaxElectrodesByFormula(); m && (n == 0 || *m < n)) n = *m;
        // A limit below 1 or above MaxElectrodes is not shown, which also covers the zero left
        // when neither source gave a number.
        if (n >= 1 && n <= gridrod::MaxElectrodes) lblRangeNe->setText(QStringLiteral("(... %1)").arg(n));
        else lblRangeNe->clear();
    }
}

// The hint of the electrode count serves two check boxes, so its visibility depends on both, here
// and in chkFormulaClick. The refresh is needed after showing: UpdateRangeLabels skips these
// labels while the box is off, so their text may be out of date.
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

// QCheckBox::setChecked does not emit clicked, so the handler is called here to bring the hint up
// to date.
void TGridRodForm::lblFormulaClick()
{
    chkFormula->setChecked(!chkFormula->isChecked());
    chkFormulaClick();
}

// --- linked parameters ------------------------------------------------------------------------

bool TGridRodForm::inputsOfLinks(double& a, double& b, int& ng, int& nv, double& t) const
{
    // A refused number moves no other.
    return PositiveFieldNumber(EditDlina, a) && PositiveFieldNumber(EditShir, b) && SpinCount(SpinKolGor, ng) &&
           SpinCount(SpinKolVert, nv) && shownDepth(t);
}

// The geometry goes first because the range hints read the fields as they stand, EditA and EditB
// among them. When no link moved a value there is nothing to refresh.
void TGridRodForm::afterLinks(bool changed)
{
    if (!changed) return;
    UpdateGridGeometry();
    UpdateRangeLabels();
}

// The cell length just entered is kept and the other values give way. Both fits work on local
// copies and the fields are written afterwards, so the inputs are not reread halfway through.
void TGridRodForm::LinkOnCellLength()
{
    double a = 0, b = 0, t = 0;
    int ng = 0, nv = 0;
    if (!inputsOfLinks(a, b, ng, nv, t)) return;
    const bool width = gridrod::fitCellWidthToRatio(b, t, nv, ng, a);
    // The depth is fitted after the width because it depends on the area, which must already
    // include the new width. The other handlers keep the same order: ratio, then depth.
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

// Keeps the horizontal count and moves the vertical one; LinkOnVertCells does the reverse. Cell
// sizes stay as entered, so the ratio is met through the counts alone.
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

// Here the depth is the value that stays and the grid gives way. One result covers the whole fit,
// so both cells and both counts are written together whichever of them changed.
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

// Switching the link on applies it at once, as if the cell length had just been edited; switching
// it off leaves the values alone. When the cell length lacks the focus, the same step goes through
// RunFocused on that field.
void TGridRodForm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(EditDlina)) {
        afterGridEdit(&TGridRodForm::LinkOnCellLength);
        return;
    }
    RunFocused(EditDlina, [this] { afterGridEdit(&TGridRodForm::LinkOnCellLength); });
}
