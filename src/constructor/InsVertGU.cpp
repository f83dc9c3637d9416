/*
 * Runs the dialog that places electrodes along conductors: it reads the fields into input_, lets
 * the free function kont::PlaceElectrodes do the work and keeps the answer in result_ for the
 * preview and the caller. setInput has to come first, as it supplies the conductors, electrodes
 * and snap step that no field holds. Changes to the fields handled here clear the preview, and
 * those that affect the fitting spacings also rebuild their list.
 */
#include "InsVertGU.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kont {

namespace {

// Built without a parent and named, so that it can be handed to the base constructor and found
// again afterwards.
QCheckBox* insVertGUseToAll()
{
    auto* c = new QCheckBox(QStringLiteral("Применить ко всем горизонтальным проводникам проекта"));
    c->setObjectName(QStringLiteral("chkUseToAll"));
    return c;
}

}  // namespace

TInsVertGF::TInsVertGF(QWidget* parent)
    : zu::TPlacementDlg(parent, QStringLiteral("InsVertGF"),
                        QStringLiteral("Расстановка вертикальных электродов по длине горизонтального проводника."), 914,
                        {QStringLiteral(" Расстановка вертикальных электродов "),
                         {QStringLiteral("на концах проводника"), QStringLiteral("с заданным отступом от концов проводника"),
                          QStringLiteral("в центре проводника"), QStringLiteral("по заданному количеству электродов"),
                          QStringLiteral("по заданному расстоянию между электродами"),
                          QStringLiteral("в точках пересечения ветвей проводников")},
                         QStringLiteral("Отступ от концов проводника, м:"), QStringLiteral("0"), zu::SpinDown::ToZero},
                        insVertGUseToAll())
{
    // The check box is created inside the base call, before this member can be set, so it is
    // fetched by its object name.
    chkUseToAll = findChild<QCheckBox*>(QStringLiteral("chkUseToAll"));
    EditVertElekKol = numberEdit(this, QStringLiteral("EditVertElekKol"), QStringLiteral("8"));
    // The same limits as in kont::PlaceElectrodes, which refuses a count outside them.
    addCountRow(EditVertElekKol, 2, kMaxPlaced);

    connect(rdgTip, &TRadioGroup::clicked, this, [this] { rdgTipClick(); });
    // The preview goes at once because it no longer matches the fields; the list is rebuilt only
    // while this dialog is the active window.
    auto refill = [this] {
        ClearPreview();
        if (isActiveWindow())
            FillSpacingList();
    };
    // textEdited reports typing only, whereas the textChanged used for the count also fires when
    // the text is set from code.
    connect(EditL, &QLineEdit::textEdited, this, refill);
    connect(EditVertElekOtstup, &QLineEdit::textEdited, this, refill);
    connect(chkUseToAll, &QCheckBox::clicked, this, refill);
    connect(EditVertElekKol, &QLineEdit::textChanged, this, [this] { ClearPreview(); });
    // No click has happened yet, so the enabled states are set here, once the widgets looked up by
    // name exist.
    rdgTipClick();
}

void TInsVertGF::setInput(const PlacementInput& in, int scale, const zu::PlanPainting& plan, const QImage& top,
                          const QImage& left, const QString& length)
{
    // L, q and toAll in this copy are later overwritten from the fields, and so is the mode at
    // each placement.
    input_ = in;
    setPlan(scale, plan, top, left, length);
}

std::vector<std::pair<QPointF, double>> TInsVertGF::placed() const
{
    // The points carry no length of their own, so each is paired with the one length last read
    // from the field.
    std::vector<std::pair<QPointF, double>> out;
    for (QPointF p : result_.points)
        out.push_back({p, input_.L});
    return out;
}

void TInsVertGF::rdgTipClick()
{
    const int r = rdgTip->itemIndex();
    // PlaceElectrodes reads the offset for the same three choices, so the two conditions have to
    // change together.
    const bool offset = r == 1 || r == 3 || r == 4;
    for (const char* n : {"lblVertElekOtstup", "EditVertElekOtstup", "btnVertElekOtstup10", "btnVertElekOtstup1",
                          "btnVertElekOtstup01", "btnVertElekOtstup001"})
        findChild<QWidget*>(QLatin1String(n))->setEnabled(offset);
    findChild<QWidget*>(QStringLiteral("lblVertElekKol"))->setEnabled(r == 3);
    findChild<QWidget*>(QStringLiteral("btnVertElekKol1"))->setEnabled(r == 3);
    for (const char* n : {"lblVertElekShag", "cmbVertElekShag", "btnVertElekShag10", "btnVertElekShag1",
                          "btnVertElekShag01", "btnVertElekShag001"})
        findChild<QWidget*>(QLatin1String(n))->setEnabled(r == 4);
    ClearPreview();
}

bool TInsVertGF::readCommon(bool offset)
{
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true))
        return false;
    if (offset && !CheckFloat(EditVertElekOtstup, QStringLiteral("отступа от конца проводника"), true))
        return false;
    // Nothing is stored until the checks have passed. Without the offset q becomes 0, and a bad
    // text in that field does not stop modes that ignore it.
    input_.L = num::parseOr(EditL->text(), 0);
    input_.q = offset ? num::parseOr(EditVertElekOtstup->text(), 0) : 0;
    input_.toAll = chkUseToAll->isChecked();
    return true;
}

void TInsVertGF::FillSpacingList()
{
    const QString shown = cmbVertElekShag->currentText();
    // When a field does not read, the method leaves before clear(), so the old list stays.
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true) ||
        !CheckFloat(EditVertElekOtstup, QStringLiteral("отступа от начала проводника"), true))
        return;
    input_.L = num::parseOr(EditL->text(), 0);
    input_.q = num::parseOr(EditVertElekOtstup->text(), 0);
    input_.toAll = chkUseToAll->isChecked();
    cmbVertElekShag->clear();
    for (double s : FittingSpacings(input_))
        cmbVertElekShag->addItem(num::general(s));
    // The first item added to an empty combo box becomes current, so the user's own entry is put
    // back after the refill.
    cmbVertElekShag->setCurrentText(shown);
}

bool TInsVertGF::PlaceElectrodes()
{
    // Dropped before any check, so a refused attempt does not leave the previous electrodes in
    // result_.
    ClearPreview();
    result_ = {};
    const int r = rdgTip->itemIndex();
    if (!readCommon(r == 1 || r == 3 || r == 4))
        return false;
    // The radio buttons have to keep the order of PlaceMode: the fourth one, index 3, is Count.
    input_.mode = PlaceMode(r);
    if (input_.mode == PlaceMode::Count) {
        // A count that is no whole number is refused below with the count's own message.
        int n = 0;
        input_.N = num::tryParseInt(EditVertElekKol->text(), n) ? n : 0;
    }
    if (input_.mode == PlaceMode::Spacing) {
        if (!CheckPositiveFloat(cmbVertElekShag, QStringLiteral("расстояния между вертикальными электродами"), true))
            return false;
        input_.s = num::parseOr(cmbVertElekShag->currentText(), 0);
    }
    // The qualifier is needed because the member of the same name hides the free function.
    auto out = kont::PlaceElectrodes(input_);
    if (auto* refusal = std::get_if<QString>(&out)) {
        msg::error(*refusal);
        // The focus moves to the field that belongs to the refused mode, with the offset for the
        // rest.
        FocusField(input_.mode == PlaceMode::Spacing ? static_cast<QWidget*>(cmbVertElekShag)
                   : input_.mode == PlaceMode::Count ? static_cast<QWidget*>(EditVertElekKol)
                                                     : static_cast<QWidget*>(EditVertElekOtstup));
        return false;
    }
    result_ = std::get<Placement>(out);
    Memo1->setPlainText(result_.report.join(QLatin1Char('\n')));
    return true;
}

}  // namespace kont
