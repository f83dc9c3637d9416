#pragma once
// What the drawings read of the program settings and of the soil table, from the one
// database connection of the program. Without the connection or the record the defaults of
// a fresh installation hold, so a drawing never fails for want of them.
#include <QColor>
#include <QString>
#include <QVariant>

namespace draw {

struct DrawSettings {
    int diamVertMin = 4;       // smallest drawn electrode or conductor, pixels
    int diamNapMin = 10;       // smallest drawn filler, pixels
    int gorZazDlinaMax = 400;  // longest horizontal object drawn unbroken, pixels
    int gruntRoUdel = 0;       // soil labels: 0 measured, otherwise design resistivity
    QColor modelColor1 = QColor(255, 255, 192);
    QColor modelColor2 = QColor(192, 255, 192);
};

// The settings record as it is now (read at every call: a saved change shows at once).
DrawSettings drawSettings();

// The colour of a soil in drawings (`GruntColor` of its `P_udel` row), or `fallback` when the
// soil is not there.
QColor soilColor(const QString& soil, const QColor& fallback);
// The colour a stored `GruntColor` draws: a soil stored without one (a row another application
// wrote) in the window colour, as the soils' table stores it when a row is saved there.
QColor storedSoilColor(const QVariant& value);

// The name of the program's database connection.
inline const char* kConnectionName = "TolmarZU32";

}  // namespace draw
