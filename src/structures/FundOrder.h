#pragma once
// The calculation order of the reinforced-concrete foundation form: its lines and the
// triples (name, symbol, value) of the calculation-order viewer, from the texts on the form.
#include "FundCalc.h"

#include <QStringList>

struct InstallationTexts;

namespace fund {

struct OrderTexts {
    Kind kind = Kind::Prefab;
    bool byPerimeter = false;
    bool kIsOne = true;
    QString soil, ro0, k, ro;
    QString marka, h, c, a, b, d, l;
    QString dst, rst, dpl, rpl, rf, n, ki, r;
};

// `eu` is null when the installation does not enter the order.
void WriteOrder(const OrderTexts& t, const InstallationTexts* eu, QStringList& lines, QStringList& params);

}  // namespace fund
