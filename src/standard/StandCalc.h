#pragma once
// Arithmetic of the standard device in homogeneous soil (TStandFrm): one soil for the
// vertical electrodes, another for the conductor. The form, its fitting and its reports call
// it; the layouts and the combination are the shared core's.
#include "StandCore.h"

#include <QString>

namespace standcalc {

struct Inputs {
    double ro0v = 0, kv = 1;  // electrodes' soil
    double lv = 0, dv = 0;    // electrode length and diameter
    double to = 0;            // depth of the device
    double s = 0;             // spacing
    int nv = 0;
    QString layout = stand::Row;
    stand::RowSize size;      // "ряды"
    double ro0g = 0, kg = 1;  // conductor's soil
    double dg = 0;            // conductor diameter
};

struct Result {
    bool ok = false;
    QString message;  // why there is none: a utilisation coefficient's table without the cell
    double t = 0, rov = 0, rv1 = 0, kiv = 0, rv = 0, rog = 0, lg = 0, rg1 = 0, kig = 0, rg = 0, r = 0;
};

// The conditions the device must meet beyond the fields being numbers, in the order of the
// form's checks: the row size, Dв < Lв, To ≥ 0,5 and S/Lв in range; then (after the check of
// the conductor's soil) Dг < Lг, Lг > 4·To and the count of the layout. `lgShown` is the
// conductor length as the form shows it. Empty when all are met.
QString ElectrodeConditionMessage(const Inputs& in);
QString ConductorConditionMessage(const Inputs& in, double lgShown, const stand::Settings& s);
// Both, as a fitting step must meet them.
QString ConditionMessage(const Inputs& in, const stand::Settings& s);
QString DiameterVMessage();
QString DepthMessage();
QString DiameterGMessage();
QString DepthLgMessage();

// rв and rг of the formulas, to 2 decimals.
double ElectrodeR(double rov, double lv, double dv, double t);
double ConductorR(double rog, double lg, double dg, double to);

// The whole calculation (the conditions are the caller's).
Result Compute(const Inputs& in, const stand::Settings& s, const stand::KILookup& ki);

}  // namespace standcalc
