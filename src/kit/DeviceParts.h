#pragma once
// The partial results of a device of elements and a conductor (Rо = Rв*Rг / (Rв+Rг),
// Rв = rв / (Nв*Kив), Rг = rг / Kиг) as its calculation order and reports write them: each with
// the digits of the line it feeds, so every line gives its result from its own numbers.
#include <QString>

class QLineEdit;

struct DevicePartFields {
    const QLineEdit *rv1, *rv, *rg1, *rg;
    const QLineEdit* pev = nullptr;  // ρэ of the elements, where the form shows it
    const QLineEdit* peg = nullptr;  // ρэ of the conductor
};

struct DeviceParts {
    QString rv1, rv, rg1, rg, pev, peg;
};

// Rв and Rг with the digits of R (`r`, as shown), rв and rг those of Rв and Rг, ρэ those of rв
// and rг; a field written since its calculation gives its own text.
DeviceParts WrittenDeviceParts(const DevicePartFields& f, const QString& r);
// The fields' texts: a device whose calculation rounds each part where its formula says so, so
// that every line of its order gives its result from the numbers the fields show.
DeviceParts ShownDeviceParts(const DevicePartFields& f);
