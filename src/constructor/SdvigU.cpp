/*
 * Asks for a distance and a direction along each of two axes and turns each pair into one signed
 * number. One lambda builds both boxes, so they differ only in their texts, names and group
 * pointer. The inherited accept runs CloseQuery first, so after an accepted dialog dX and dY read
 * fields that have passed its checks.
 */
#include "SdvigU.h"

#include "FieldChecks.h"
#include "NumText.h"
#include "RadioGroup.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zu {

TSdvigFrm::TSdvigFrm(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("SdvigFrm"), QStringLiteral("Сдвиг схемы ЗУ."), 811)
{
    auto* l = new QVBoxLayout(this);
    auto axis = [&](const QString& box, const QString& label, const QString& edit, const QString& radio,
                    const QString& caption, const QStringList& items, int index, TRadioGroup*& group) {
        auto* g = new QGroupBox(box, this);
        auto* f = new QFormLayout(g);
        QLineEdit* e = numberEdit(g, edit, QStringLiteral("10"));
        // Dropping the first four characters turns "EditX" into "X", so the spin buttons of that
        // field get names starting with "btnX".
        f->addRow(label, withSpins(e, QStringLiteral("btn") + edit.mid(4), SpinDown::ToZero));
        group = new TRadioGroup(g, radio, caption, items, index, true);
        f->addRow(group);
        l->addWidget(g);
        return e;
    };
    EditX = axis(QStringLiteral(" Ось Х "), QStringLiteral("Сдвиг по оси X, м:"), QStringLiteral("EditX"),
                 QStringLiteral("rdgX"), QStringLiteral(" Направление сдвига по оси Х: "),
                 {QStringLiteral("влево"), QStringLiteral("вправо")}, 1, rdgX);
    EditY = axis(QStringLiteral(" Ось Y "), QStringLiteral("Сдвиг по оси Y, м:"), QStringLiteral("EditY"),
                 QStringLiteral("rdgY"), QStringLiteral(" Направление сдвига по оси Y: "),
                 {QStringLiteral("вверх"), QStringLiteral("вниз")}, 1, rdgY);
    addButtons(l);
}

bool TSdvigFrm::CloseQuery()
{
    // && stops at the first failure: while X is refused, Y is not checked.
    return CheckFloat(EditX, QStringLiteral("сдвига по оси Х"), true) &&
           CheckFloat(EditY, QStringLiteral("сдвига по оси Y"), true);
}

double TSdvigFrm::dX() const
{
    const double v = num::parseOr(EditX->text(), 0);
    // Index 0 is the left choice, so 10 typed there gives -10 and with the right one 10.
    return rdgX->itemIndex() == 0 ? -v : v;
}

double TSdvigFrm::dY() const
{
    const double v = num::parseOr(EditY->text(), 0);
    // Index 0 is upward, which is negative because plan Y grows downward.
    return rdgY->itemIndex() == 0 ? -v : v;
}

}  // namespace zu
