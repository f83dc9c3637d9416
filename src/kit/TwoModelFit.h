#pragma once
// The count of elements placed in a row or on a contour as a parameter of fitting and sweeps,
// as the forms of vertical or horizontal elements joined by a conductor share it.
#include "ParamFit.h"

#include <QString>

namespace twomodelfit {

// The count's parameter names: "Количество <whose>, шт." in the fitting dialog, with " (размещение
// в ряд)" or " (размещение по контуру)" in a sweep; `whose` names the elements ("вертикальных
// электродов").
struct CountNames {
    QString any, row, contour;
};
CountNames countNames(const QString& whose);
// The fitting dialog's count: none in rows; 2..20 (2 to 100) in a row, 4..100 (4 to 300) on a
// contour; `symbol` the count's letter ("Nв").
FitOffer countOffer(const QString& placement, const QString& whose, const QString& symbol, const QString& condition);
// The count's sweep under the placement's name (`name`); false, with the message, in rows.
bool countSweep(FitHost& host, const QString& placement, const QString& whose, const QString& symbol, QString& name);

// A sweep's offers and the name of the parameter it walks, as the forms gather them.
struct Sweep {
    FitHost host;
    QString name;
    // `param` offered alone: its range table, its column and legend in the sweep table.
    void offer(const QString& param, int table, const QString& column, const QString& legend);
};
// A sweep begun: false, with the message, without a required resistance in `required`; else
// the host's offers cleared for the sweep's own.
bool beginSweep(Sweep& sweep, QWidget* required);

}  // namespace twomodelfit
