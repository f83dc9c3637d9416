/*
 * Writes a sum of terms once in symbols and once in numbers, term by term in the same order, so
 * that meanLines can set the formula above its figures. Texts stored in a term win over its
 * numbers, and the result is printed as passed in, not worked out here.
 */
#include "LayerNarration.h"

#include "NumText.h"

namespace layernarration {

namespace {

QString narrationMark(layers::Mark m)
{
    switch (m) {
    case layers::Mark::Prime: return QStringLiteral("'");
    case layers::Mark::Double: return QStringLiteral("\"");
    default: return {};
    }
}

// Without a stored text the thickness is rounded to 3 decimals.
QString narrationThickness(const layers::Term& t)
{
    return t.thicknessText.isEmpty() ? num::general(num::round(t.thickness, 3)) : t.thicknessText;
}

}  // namespace

// The suffix goes on L alone, before the mark; a thickness H stays without it even where its
// resistivity carries one.
QString symbol(const layers::Term& t, const QString& suffix)
{
    const QString n = QString::number(t.layer);
    if (t.symbol == u'L') return QStringLiteral("L") + n + suffix + narrationMark(t.mark);
    return QStringLiteral("H") + n + narrationMark(t.mark);
}

QString sumSymbols(const QVector<layers::Term>& terms, const QString& suffix, bool weighted)
{
    QStringList parts;
    for (const layers::Term& t : terms) {
        const QString ro = QStringLiteral("p") + QString::number(t.layer) + suffix;
        parts << (weighted ? ro + u'*' + symbol(t, suffix) : symbol(t, suffix) + u'/' + ro);
    }
    return parts.join(QStringLiteral(" + "));
}

// The factor order has to match sumSymbols for the two lines to agree. A resistivity without a
// text is written without the rounding a thickness gets.
QString sumNumbers(const QVector<layers::Term>& terms, bool weighted)
{
    QStringList parts;
    for (const layers::Term& t : terms) {
        const QString ro = t.roText.isEmpty() ? num::general(t.ro) : t.roText;
        parts << (weighted ? ro + u'*' + narrationThickness(t) : narrationThickness(t) + u'/' + ro);
    }
    return parts.join(QStringLiteral(" + "));
}

// Harmonic, a thickness of 3 over 2/100 + 1/50 reads 3 / 0.04 = 75; weighted, 50*3 + 30*3 over 6
// reads 240 / 6 = 40. `hValue` should therefore be the total of the terms' thicknesses.
QStringList meanLines(const QString& lhs, const QString& h, const QString& hValue, const QVector<layers::Term>& terms,
                      const QString& suffix, bool weighted, const QString& result)
{
    const QString symbols = sumSymbols(terms, suffix, weighted), numbers = sumNumbers(terms, weighted);
    if (weighted)
        return {lhs + QStringLiteral(" = (") + symbols + QStringLiteral(") / ") + h + QStringLiteral(", Ом м;"),
                lhs + QStringLiteral(" = (") + numbers + QStringLiteral(") / ") + hValue + QStringLiteral(" = ") + result
                    + QStringLiteral(" Ом м.")};
    return {lhs + QStringLiteral(" = ") + h + QStringLiteral(" / (") + symbols + QStringLiteral("), Ом м;"),
            lhs + QStringLiteral(" = ") + hValue + QStringLiteral(" / (") + numbers + QStringLiteral(") = ") + result
                + QStringLiteral(" Ом м.")};
}

}  // namespace layernarration
