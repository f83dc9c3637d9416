/*
 * Supplies the colour bands and fonts of the potential drawings and the rules for applying them.
 * Bands and fonts are read from the database afresh on each load, with built-in values when it is
 * closed or the table or query fails. A ratio U/Uз is then matched to a band by index, and the
 * same bounds give the legend its text. The font and ink helpers work on their arguments and need
 * no database.
 */
#include "KartaLevels.h"

#include "Database.h"
#include "NumText.h"
#include "WinColor.h"

#include <QApplication>
#include <QSqlRecord>
#include <cmath>

namespace karta {

std::vector<ColourLevel> defaultColourLevels()
{
    // Ten bands of a tenth each, from blue far away to red at the electrode.
    static const QColor colours[] = {
        QColor(0, 0, 255),   QColor(0, 128, 255), QColor(0, 200, 255), QColor(0, 255, 200), QColor(0, 255, 0),
        QColor(200, 255, 0), QColor(255, 255, 0), QColor(255, 200, 0), QColor(255, 128, 0), QColor(255, 0, 0)};
    std::vector<ColourLevel> levels;
    // Neighbouring bands share the same computed bound, so no ratio falls between them: i = 2 ends
    // at 3 / 10.0 and i = 3 begins there.
    for (int i = 0; i < 10; ++i) {
        ColourLevel l;
        l.minU = i / 10.0;
        l.maxU = (i + 1) / 10.0;
        l.colour = colours[i];
        l.minText = num::general(l.minU);
        l.maxText = num::general(l.maxU);
        levels.push_back(l);
    }
    return levels;
}

std::vector<ColourLevel> loadColourLevels()
{
    if (!db::isOpen() || !db::tableExists(QStringLiteral("u_color"))) return defaultColourLevels();
    QSqlQuery q = db::query(QStringLiteral("SELECT MinU, MaxU, UColor FROM u_color ORDER BY Kod"));
    std::vector<ColourLevel> levels;
    // A failed query falls back to the defaults, but a table that exists and has no rows yields an
    // empty list, with which levelOf finds no band.
    if (!q.isActive()) return defaultColourLevels();
    while (q.next()) {
        ColourLevel l;
        // A level without both bounds classifies nothing (the record checks require them).
        l.minU = q.value(0).isNull() ? NAN : q.value(0).toDouble();
        l.maxU = q.value(1).isNull() ? NAN : q.value(1).toDouble();
        l.colour = wincolor::toColor(q.value(2).toLongLong());
        l.minText = q.value(0).isNull() ? QString() : num::general(l.minU);
        l.maxText = q.value(1).isNull() ? QString() : num::general(l.maxU);
        levels.push_back(l);
    }
    return levels;
}

// Where bands overlap, the earlier one wins, so the table's order counts. With the default bands
// 0.3 gives index 2, while 0 and anything above 1 give -1. A NaN bound or ratio fails both
// comparisons and matches nothing.
int levelOf(const std::vector<ColourLevel>& levels, double ratio)
{
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].minU < ratio && ratio <= levels[i].maxU) return static_cast<int>(i);
    return -1;
}

// For example, the band 0.1 to 0.2 at Uз = 250 V stands for 25 to 50 V. A bound that is not finite
// leaves its side of the dash empty.
QString legendText(const ColourLevel& level, bool volts, double uz, int digits)
{
    if (!volts) return level.minText + QStringLiteral(" - ") + level.maxText;
    if (!(uz > 0) || !std::isfinite(uz)) return {};  // no volts without Uз
    // As the window writes its potentials: to the chosen decimals, never with an exponent.
    const QString mask = digits > 0 ? QStringLiteral("0.") + QString(digits, u'#') : QStringLiteral("0");
    const auto v = [&](double u) { return std::isfinite(u) ? num::plain(num::format(mask, u * uz)) : QString(); };
    return v(level.minU) + QStringLiteral(" - ") + v(level.maxU);
}

KartaFonts loadFonts()
{
    KartaFonts f;
    if (!db::isOpen() || !db::tableExists(QStringLiteral("params"))) return f;
    QSqlQuery q = db::query(QStringLiteral(
        "SELECT PlanFontName, PlanFontSize, KrivFontName, KrivFontSize, KartaFontName, KartaFontSize FROM params LIMIT 1"));
    if (!q.isActive() || !q.next()) return f;
    // Reads a name from `col` and its size from the next column, so the SELECT must keep these
    // pairs together. Each value is taken on its own: an empty name or a size outside 1 to 199
    // keeps the default already in `f`.
    const auto take = [&q](int col, QString& name, int& size) {
        if (!q.value(col).toString().isEmpty()) name = q.value(col).toString();
        bool ok = false;
        const int s = q.value(col + 1).toInt(&ok);
        if (ok && s > 0 && s < 200) size = s;
    };
    take(0, f.planName, f.planSize);
    take(2, f.krivName, f.krivSize);
    take(4, f.kartaName, f.kartaSize);
    return f;
}

QFont drawingFont(const QString& name, int points)
{
    static const QStringList screenFonts{QStringLiteral("Small Fonts"), QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")};
    // Starting from the application's font keeps its family when the name is empty or in the list
    // above.
    QFont font = QApplication::font();
    if (!name.isEmpty() && !screenFonts.contains(name, Qt::CaseInsensitive)) font.setFamily(name);
    font.setPointSize(std::max(8, points));
    return font;
}

QColor textColourOn(const QColor& background)
{
    // The ink of the higher contrast by the colour's relative luminance: brightness by weights
    // alone wrote white on light blue (0, 160, 255), at 2,8 : 1.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Luminance runs from 0 for black to 1 for white, and the 0.05 terms keep the ratios finite.
    // Pure blue has 0.0722, which gives about 2.4 against black and 8.6 against white, so the ink
    // is white; pure red has 0.2126, about 5.3 against 4.0, so it is black. Equal contrasts give
    // black.
    const double l = 0.2126 * linear(background.red()) + 0.7152 * linear(background.green()) + 0.0722 * linear(background.blue());
    const double onBlack = (l + 0.05) / 0.05, onWhite = 1.05 / (l + 0.05);
    return onWhite > onBlack ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace karta
