/*
 * Runs the dialog that places electrodes around a contour by one of six rules. setInput supplies
 * the contour and its surroundings; the length field then drives the proposed counts and spacings,
 * and PlaceElectrodes checks just the fields its rule uses before it calls placeElectrodes. The
 * outcome stays in result_, from which placed() and the report are made, and a change of rule,
 * length, count or offset clears the preview.
 */
#include "InsVertU.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <tuple>

namespace zu {

TInsVertF::TInsVertF(QWidget* parent)
    : TPlacementDlg(parent, QStringLiteral("InsVertF"),
                    QStringLiteral("Расстановка вертикальных электродов по периметру контура."), 913,
                    {QStringLiteral(" Расстановка вертикальных электродов "),
                     {QStringLiteral("в вершинах контура"), QStringLiteral("с заданным отступом от вершин контура"),
                      QStringLiteral("в центрах сторон контура"), QStringLiteral("по заданному количеству электродов"),
                      QStringLiteral("по заданному расстоянию между электродами"),
                      QStringLiteral("в точках пересечения с горизонтальными проводниками")},
                     QStringLiteral("Отступ от вершин, м:"), QStringLiteral("1"), SpinDown::Positive})
{
    cmbVertElekKol = new QComboBox(this);
    cmbVertElekKol->setObjectName(QStringLiteral("cmbVertElekKol"));
    // Editable, so the list only proposes: a typed count is accepted too if it passes countFault.
    cmbVertElekKol->setEditable(true);
    cmbVertElekKol->setMaxVisibleItems(25);
    // The same limits as in countFault, 4 and 300.
    addCountRow(cmbVertElekKol, 4, 300);

    // Set before the signals are connected, so it does not yet run ClearPreview.
    cmbVertElekKol->setCurrentText(QStringLiteral("4"));
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { ruleClick(); });
    connect(EditL, &QLineEdit::textEdited, this, [this] {
        ClearPreview();
        FillCountAndSpacingLists();
    });
    connect(cmbVertElekKol, &QComboBox::editTextChanged, this, [this] { ClearPreview(); });
    connect(EditVertElekOtstup, &QLineEdit::textChanged, this, [this] { ClearPreview(); });
    // Sets the enabled states for the initial rule, as no click has been made yet.
    ruleClick();
}

void TInsVertF::setInput(const InsVertInput& in, int scale, const PlanPainting& plan, const QImage& top,
                         const QImage& left, const QString& length)
{
    // The perimeter in this copy serves the proposals alone; the placement sums the sides of the
    // contour itself.
    input_ = in;
    setPlan(scale, plan, top, left, length);
}

std::vector<std::pair<QPointF, double>> TInsVertF::placed() const
{
    std::vector<std::pair<QPointF, double>> out;
    for (const InsVertPosition& p : result_.added)
        out.push_back({QPointF(p.x, p.y), p.L});
    return out;
}

void TInsVertF::ruleClick()
{
    const int r = rdgTip->itemIndex();
    // At most one of the three fields is enabled; corners, midpoints and crossings need none of
    // them.
    for (auto [label, field, on] : {std::tuple{"lblVertElekOtstup", static_cast<QWidget*>(EditVertElekOtstup), r == 1},
                                    {"lblVertElekKol", cmbVertElekKol, r == 3},
                                    {"lblVertElekShag", cmbVertElekShag, r == 4}}) {
        findChild<QWidget*>(QLatin1String(label))->setEnabled(on);
        field->setEnabled(on);
    }
    ClearPreview();
}

void TInsVertF::FillCountAndSpacingLists()
{
    // Both texts are saved because clearing and refilling the boxes changes them, and they are put
    // back at the end even if they are not in the new lists.
    const QString kol = cmbVertElekKol->currentText(), shag = cmbVertElekShag->currentText();
    cmbVertElekKol->clear();
    cmbVertElekShag->clear();
    // The lists are already empty here, so an unusable length leaves no proposals. With a
    // perimeter of 40 and snap 1, raising the length from 3 to 6 drops the count 20 and its
    // spacing 2, now below half the length.
    if (CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true)) {
        const double L = num::parseOr(EditL->text(), 0);
        cmbVertElekKol->addItems(proposedCounts(input_.perimeter, input_.snap, L));
        cmbVertElekShag->addItems(proposedSpacings(input_.perimeter, input_.snap, L));
    }
    cmbVertElekKol->setCurrentText(kol);
    cmbVertElekShag->setCurrentText(shag);
}

bool TInsVertF::PlaceElectrodes()
{
    // Cleared before the checks, so a refused attempt shows no earlier placement.
    ClearPreview();
    result_ = {};
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true))
        return false;
    InsVertParams p;
    // The radio buttons have to stand in the order of InsVertRule: index 1 is Offset, index 4 is
    // Spacing.
    p.rule = InsVertRule(rdgTip->itemIndex());
    p.length = num::parseOr(EditL->text(), 0);
    if (p.rule == InsVertRule::Offset) {
        if (!CheckPositiveFloat(EditVertElekOtstup, QStringLiteral("отступа от вершин контура"), true))
            return false;
        p.offset = num::parseOr(EditVertElekOtstup->text(), 0);
    }
    if (p.rule == InsVertRule::Count) {
        int count = 0;
        // Text that is no whole number becomes 0, so it gets the message for counts below 4.
        if (!num::tryParseInt(cmbVertElekKol->currentText(), count))
            count = 0;
        const QString fault = countFault(count);
        if (!fault.isEmpty()) {
            msg::error(fault);
            FocusField(cmbVertElekKol);
            return false;
        }
        p.count = count;
    }
    if (p.rule == InsVertRule::Spacing) {
        if (!CheckPositiveFloat(cmbVertElekShag, QStringLiteral("расстояния между вертикальными электродами"), true))
            return false;
        p.spacing = num::parseOr(cmbVertElekShag->currentText(), 0);
        // A positive spacing can still be finer than the grid: 0.5 with a snap of 1 is refused,
        // while 1 is accepted.
        const QString fault = spacingFault(p.spacing, input_.snap);
        if (!fault.isEmpty()) {
            msg::error(fault);
            FocusField(cmbVertElekShag);
            return false;
        }
    }
    // Called only after the checks, since it divides by the offset and the count without testing
    // them.
    result_ = placeElectrodes(input_, p);
    Memo1->setPlainText(result_.report().join(QLatin1Char('\n')));
    // Also true when every position was already taken; the report then tells of 0 added.
    return true;
}

}  // namespace zu
