/*
 * Collects a device's part texts, as shown or worked down from R: rv and rg come before rv1 and
 * rg1, and these before pev and peg, as each passes its digits on.
 */
#include "DeviceParts.h"

#include "FormWidgets.h"

#include <QLineEdit>

DeviceParts WrittenDeviceParts(const DevicePartFields& f, const QString& r)
{
    DeviceParts p;
    p.rv = PartText(f.rv, r);
    p.rg = PartText(f.rg, r);
    p.rv1 = PartText(f.rv1, p.rv);
    p.rg1 = PartText(f.rg1, p.rg);
    if (f.pev) p.pev = PartText(f.pev, p.rv1);
    if (f.peg) p.peg = PartText(f.peg, p.rg1);
    return p;
}

DeviceParts ShownDeviceParts(const DevicePartFields& f)
{
    DeviceParts p{f.rv1->text(), f.rv->text(), f.rg1->text(), f.rg->text(), {}, {}};
    if (f.pev) p.pev = f.pev->text();
    if (f.peg) p.peg = f.peg->text();
    return p;
}
