#pragma once
// The colour levels of the potential maps (the settings table u_color) and the fonts of the
// potential drawings (the settings record). Without the table or the record the values of
// a fresh installation hold, so the maps never fail for want of them.
#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

namespace karta {

struct ColourLevel {
    double minU = 0;   // bounds of the ratio U/Uз
    double maxU = 0;
    QColor colour;
    QString minText;   // the bounds as their fields' texts
    QString maxText;
};

// The levels in the table's order (by key); the default levels when the table is missing.
std::vector<ColourLevel> loadColourLevels();
std::vector<ColourLevel> defaultColourLevels();

// The first level that holds the ratio (lower bound open, upper bound closed, on both maps,
// so the electrode's own ratio 1 falls into the level that ends at 1); -1 for none.
int levelOf(const std::vector<ColourLevel>& levels, double ratio);

// The legend text of a level: the field texts, or the bounds times Uз in volts to the decimals the
// potentials are written with (nothing while Uз is unknown).
QString legendText(const ColourLevel& level, bool volts, double uz, int digits);

struct KartaFonts {
    QString planName = QStringLiteral("MS Sans Serif");
    int planSize = 8;
    QString krivName = QStringLiteral("Small Fonts");
    int krivSize = 6;
    QString kartaName = QStringLiteral("Small Fonts");
    int kartaSize = 6;
};
KartaFonts loadFonts();

// The font a potential drawing writes its numbers in: the settings' font, where it is one of
// the old desktop's screen fonts ("Small Fonts", "MS Sans Serif") the program's own, and never
// smaller than 8 points, which stays readable.
QFont drawingFont(const QString& name, int points);
// Black or white, whichever reads better on the colour.
QColor textColourOn(const QColor& background);

}  // namespace karta
