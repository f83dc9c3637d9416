#pragma once
// A case every registered calculation form calculates: its defaults, or, where they need more,
// two layers of soil and the few inputs that hold its method's conditions. The walks over the
// registered forms start each form from it.
#include "CalcForm.h"
#include "LayerGridPair.h"  // brings the kit's LayerGrid.h where drawing's comes first in the path
#include "LayerFill.h"
#include "Messages.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QTableWidget>

namespace testsupport {

// The foundation field needs the distances from its first bolt to the others; a count of bolts
// of 1 or less empties them, so they come back with every restored field.
inline void fillBoltDistances(TCalcForm* form)
{
    if (!form->inherits("TMKFundFm")) return;
    if (auto* g = form->findChild<QTableWidget*>(QStringLiteral("StringGrid1")))
        for (int r = 0; r < g->rowCount(); ++r) g->setItem(r, 3, new QTableWidgetItem(QString::number(r + 1)));
}

inline bool showsResult(TCalcForm* form) { return form->resultField() && !form->resultField()->text().isEmpty(); }

// Two layers of soil and the inputs of the form's method where its defaults break a condition.
inline void giveValidInputs(TCalcForm* form)
{
    giveTwoLayers(form);
    static const QHash<QString, QList<QPair<QString, QString>>> validInputs{
        {QStringLiteral("TVertSetF"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TVertSetN1F"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TGorSetN1F"), {{QStringLiteral("EditA"), QStringLiteral("5")}, {QStringLiteral("EditB"), QStringLiteral("5")}}}};
    for (const auto& [name, value] : validInputs.value(QLatin1String(form->metaObject()->className())))
        if (auto* e = form->findChild<QLineEdit*>(name)) e->setText(value);
    fillBoltDistances(form);
}

// Calculates the form, with layers and valid inputs where its defaults give no result; true when
// a result shows.
inline bool calculateValidCase(TCalcForm* form)
{
    form->Calculate(true);
    if (showsResult(form)) return true;
    giveValidInputs(form);
    form->Calculate(true);
    return showsResult(form);
}

// Calculates with messages into `rec` (cleared first); true when R is shown.
inline bool calculatesShowingR(TCalcForm* form, msg::Recorder& rec)
{
    rec.clear();
    form->Calculate(true);
    return showsResult(form);
}

// As calculateValidCase, with the messages of the last calculation in `rec`.
inline bool giveValidCase(TCalcForm* form, msg::Recorder& rec)
{
    if (calculatesShowingR(form, rec)) return true;
    giveValidInputs(form);
    return calculatesShowingR(form, rec);
}

}  // namespace testsupport
