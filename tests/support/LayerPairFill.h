#pragma once
// Layers for the forms that hold the soil twice (TLayerGridPair): each layer given through the
// pair's Add button with the elements' row (Кп 1) and the conductor's with its own Кп.
#include "LayerGridPair.h"
#include "NumText.h"

#include <QStringList>
#include <QToolButton>
#include <deque>
#include <optional>
#include <utility>

namespace testsupport {

class LayerPairFill {
public:
    // The pair's layer dialog answers from the queue, and cancels when it is empty.
    void attachLayers(TLayerGridPair* pair)
    {
        pair_ = pair;
        pair->layerDialog = [this]() -> std::optional<std::pair<layers::LayerRow, layers::LayerRow>> {
            if (answers_.empty()) return std::nullopt;
            auto a = answers_.front();
            answers_.pop_front();
            return a;
        };
    }
    void addLayer(const char* soil, const char* ro0, const char* kg, const char* h)
    {
        const QString ro = QString::fromUtf8(ro0);
        const layers::LayerRow v{QString::fromUtf8(soil), ro, "1", ro, QString::fromUtf8(h), {}, {}};
        layers::LayerRow g = v;
        g.k = QString::fromUtf8(kg);
        g.ro = num::general(num::round(num::parseOr(ro, 0) * num::parseOr(g.k, 0), 5));
        answers_.push_back(std::pair{v, g});
        pair_->btnAdd->click();
    }
    // Column `c` of one side's rows.
    QStringList column(TLayerGridPair::Side side, int c) const
    {
        QStringList out;
        for (const layers::LayerRow& r : pair_->rows(side)) out << r.cells()[c];
        return out;
    }

private:
    TLayerGridPair* pair_ = nullptr;
    std::deque<std::optional<std::pair<layers::LayerRow, layers::LayerRow>>> answers_;
};

}  // namespace testsupport
