#pragma once
// What the two forms of one rod buried in homogeneous soil share on top of the rod base: the
// soil frame's K checked only before a calculation, the depth row of the top, the ordered
// checks, the stored depth, the siblings and the calculation of R from ρ0, K, L, D and T.
#include "RodForm.h"

class TBuriedRodForm : public TRodForm, public RodDepthFields {
    Q_OBJECT
protected:
    TBuriedRodForm(const Texts& texts, QWidget* parent = nullptr);

    // After the form's depth rows: the depth bound as a required input, the checks (the
    // depth named `depthName` in its messages, `negativeText` for a negative one, then D < L,
    // then at least MinDepth when `minDepth`), the stored depth, the siblings of `ownClass`
    // and the rod's result row.
    void finishBuriedRod(const QString& depthName, const QString& negativeText, bool minDepth, const QString& ownClass);

    // The depth T of the formula from L and the depth as typed.
    virtual double depthT(double l, double depth) const = 0;
    // R by the form's formula; ρ = ρ0·K written back.
    virtual double rodR(double ro0, double k, double l, double d, double t, double& ro) const = 0;
    bool Compute() override;
};
