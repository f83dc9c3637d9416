#pragma once
// The walks over the registered forms start each form from a case it calculates: its
// defaults, else two layers of soil and the inputs its method needs.
#include "CalcForm.h"
#include "LayerFill.h"
#include "Messages.h"

#include <QHash>
#include <QLineEdit>
#include <QTableWidget>

namespace testsupport {

// The foundation field needs the distances from its first bolt to the others; a count of
// bolts of 1 or less empties them, so they come back with every restored field.
inline void fillBoltDistances(TCalcForm* form)
{
    if (!form->inherits("TMKFundFm")) return;
    if (auto* g = form->findChild<QTableWidget*>(QStringLiteral("StringGrid1")))
        for (int r = 0; r < g->rowCount(); ++r) g->setItem(r, 3, new QTableWidgetItem(QString::number(r + 1)));
}

// Calculates with messages into `rec` (cleared first); true when R is shown.
inline bool calculatesShowingR(TCalcForm* form, msg::Recorder& rec)
{
    rec.clear();
    form->Calculate(true);
    return form->resultField() && !form->resultField()->text().isEmpty();
}

// The defaults, or layers and the inputs of the form's method; true when R is shown.
inline bool giveValidCase(TCalcForm* form, msg::Recorder& rec)
{
    if (calculatesShowingR(form, rec)) return true;
    giveTwoLayers(form);
    // Forms whose defaults break a condition of their method (as specified) get inputs that
    // hold it.
    static const QHash<QString, QList<QPair<QString, QString>>> validInputs{
        {QStringLiteral("TVertSetF"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TVertSetN1F"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TGorSetN1F"), {{QStringLiteral("EditA"), QStringLiteral("5")}, {QStringLiteral("EditB"), QStringLiteral("5")}}}};
    for (const auto& [name, value] : validInputs.value(QLatin1String(form->metaObject()->className())))
        if (auto* e = form->findChild<QLineEdit*>(name)) e->setText(value);
    fillBoltDistances(form);
    return calculatesShowingR(form, rec);
}

}  // namespace testsupport
