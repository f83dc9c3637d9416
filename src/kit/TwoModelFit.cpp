/*
 * Describes the count of elements as a parameter that fitting and sweeps can vary, with names,
 * limits and table captions that depend on the placement. For a sweep, beginSweep comes first
 * because it empties the offers; countSweep or Sweep::offer then adds to them. Placement in rows
 * is refused in both uses, silently by countOffer and with a message by countSweep.
 */
#include "TwoModelFit.h"

#include "FieldChecks.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "StandCore.h"

namespace twomodelfit {

CountNames countNames(const QString& whose)
{
    const QString name = QStringLiteral("Количество %1, шт.").arg(whose);
    return {name, name + QStringLiteral(" (размещение в ряд)"), name + QStringLiteral(" (размещение по контуру)")};
}

namespace {

QString twoModelFitColumn(const QString& symbol) { return symbol + QStringLiteral(", шт."); }
QString twoModelFitLegend(const QString& symbol, const QString& whose)
{
    return QStringLiteral("%1, шт. - количество %2, шт.").arg(symbol, whose);
}

}  // namespace

FitOffer countOffer(const QString& placement, const QString& whose, const QString& symbol, const QString& condition)
{
    // The empty offer stands for "not available"; any placement other than rows or a single row is
    // treated as a contour below.
    if (placement == stand::Rows) return FitOffer{};
    const bool row = placement == stand::Row;
    return FitOffer{countNames(whose).any, row ? QStringLiteral("2") : QStringLiteral("4"),
                    row ? QStringLiteral("20") : QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("integer"),
                    row ? QStringLiteral("2") : QStringLiteral("4"), row ? QStringLiteral("100") : QStringLiteral("300"),
                    condition, 3, twoModelFitColumn(symbol), twoModelFitLegend(symbol, whose)};
}

bool countSweep(FitHost& host, const QString& placement, const QString& whose, const QString& symbol, QString& name)
{
    // A refusal leaves both `name` and the host's offers as they were.
    if (placement == stand::Rows) {
        msg::error(QStringLiteral("Подбор количества %1 при размещении их в виде рядов не допускается.").arg(whose));
        return false;
    }
    const CountNames names = countNames(whose);
    name = placement == stand::Row ? names.row : names.contour;
    host.offers.push_back(layerfit::sweepOffer(name, 3, twoModelFitColumn(symbol), twoModelFitLegend(symbol, whose)));
    return true;
}

void Sweep::offer(const QString& param, int table, const QString& column, const QString& legend)
{
    // The name is replaced while the offer is appended, so after two calls both are offered and
    // the second one is walked.
    name = param;
    host.offers.push_back(layerfit::sweepOffer(param, table, column, legend));
}

bool beginSweep(Sweep& sweep, QWidget* required)
{
    // Checked before clearing, so a refused sweep keeps the earlier offers.
    if (!CheckPositiveFloat(required, QStringLiteral(" допустимого сопротивления растеканию"), true)) return false;
    sweep.host.offers.clear();
    return true;
}

}  // namespace twomodelfit
