#pragma once
// The soils of a form scaled by one factor as a user would: a resistivity's text multiplied, and
// the layer tables (two layers given where a grid is empty) edited through the form's own
// toolbar and dialog.
#include "CalcForm.h"
#include "LayerGrid.h"
#include "LayerGridPair.h"
#include "NumText.h"
#include "pFrame.h"
#include "pFrameGV.h"

#include <QLabel>
#include <QList>
#include <functional>
#include <optional>

inline QString resistivityScaled(const QString& text, double factor)
{
    return num::general(num::round(num::parseOr(text, 0) * factor, 10));
}

// The Кп fields of every soil frame with their texts now: multiplying Кп scales the soil's ρ.
inline QList<QPair<QLineEdit*, QString>> soilResistivityInputs(TCalcForm* form)
{
    QList<QPair<QLineEdit*, QString>> inputs;
    for (TSoilFrame* soil : form->findChildren<TSoilFrame*>()) {
        if (soil->EditPKV) inputs.append({soil->EditPKV, soil->EditPKV->text()});
        if (auto* gv = qobject_cast<TFrameP_GV*>(soil)) inputs.append({gv->EditPKG, gv->EditPKG->text()});
    }
    return inputs;
}

// The soil layers of a form, scaled by one factor through its own toolbar and dialog.
class ResistivityLayers {
public:
    explicit ResistivityLayers(TCalcForm* form) : form_(form) {}

    // Whether the form calculates at its defaults, given two layers where it does not without them.
    bool calculates(const std::function<bool()>& calculate)
    {
        if (calculate()) return true;
        give();
        return calculate();
    }

    // Two layers (loam 3 m over sand) wherever a grid is empty.
    void give()
    {
        for (TLayerGridPair* pair : form_->findChildren<TLayerGridPair*>()) {
            if (pair->hasLayers()) continue;
            for (const layers::LayerRow& row : loamOverSand()) {
                layers::LayerRow g = row;
                g.k = QStringLiteral("1,2");
                g.ro = resistivityScaled(g.ro0, 1.2);
                pair->layerDialog = [row, g] { return std::optional(std::pair{row, g}); };
                pair->btnAdd->click();
            }
        }
        for (TLayerGrid* grid : singleGrids()) {
            if (grid->hasLayers()) continue;
            for (const layers::LayerRow& row : loamOverSand()) {
                grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
                grid->btnAddClick();
            }
        }
    }
    bool empty() const
    {
        for (TLayerGridPair* pair : form_->findChildren<TLayerGridPair*>())
            if (!pair->hasLayers()) return true;
        for (TLayerGrid* grid : singleGrids())
            if (!grid->hasLayers()) return true;
        return false;
    }
    // A status line beside an empty grid that the user sees.
    bool statusShown() const
    {
        for (TLayerGrid* grid : form_->findChildren<TLayerGrid*>())
            if (grid->lblPrim && grid->lblPrim->isVisibleTo(grid) && !grid->lblPrim->text().isEmpty()) return true;
        return false;
    }
    // The layers as they stand now, the base of every factor.
    void keep()
    {
        pairs_.clear();
        grids_.clear();
        for (TLayerGridPair* pair : form_->findChildren<TLayerGridPair*>())
            if (pair->hasLayers()) pairs_.append({pair, pair->rows(TLayerGridPair::V), pair->rows(TLayerGridPair::G)});
        for (TLayerGrid* grid : singleGrids())
            if (grid->hasLayers()) grids_.append({grid, grid->rows()});
    }
    // Every layer edited with its Кп multiplied by `factor`.
    void scale(double factor)
    {
        scaleEach([factor](int) { return factor; }, 0);
    }
    // Every layer edited with its Кп multiplied by `factor(n)`, n counting the layers from `first`
    // (a pair's rows for the vertical electrode, then its rows for the horizontal one).
    void scaleEach(const std::function<double(int)>& factor, int first)
    {
        int n = first;
        for (const auto& [pair, v, g] : pairs_) {
            const int vFirst = n, gFirst = n + int(v.size());
            for (int i = 0; i < v.size(); ++i) {
                const auto answer = std::pair{scaledRow(v[i], factor(vFirst + i)), scaledRow(g[i], factor(gFirst + i))};
                pair->setCurrentRow(i + 1);
                pair->layerDialog = [answer] { return std::optional(answer); };
                pair->btnEdit->click();
            }
            n = gFirst + int(g.size());
        }
        for (const auto& [grid, rows] : grids_)
            for (int i = 0; i < rows.size(); ++i) {
                const layers::LayerRow row = scaledRow(rows[i], factor(n++));
                grid->setCurrentRow(i + 1);
                grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
                grid->btnEditClick();
            }
    }

private:
    static QList<layers::LayerRow> loamOverSand()
    {
        return {layers::LayerRow{"суглинок", "100", "1", "100", "3", "", ""},
                layers::LayerRow{"песок", "300", "1", "300", "20", "", ""}};
    }
    static layers::LayerRow scaledRow(layers::LayerRow row, double factor)
    {
        row.k = resistivityScaled(row.k, factor);
        row.ro = num::general(num::round(num::parseOr(row.ro0, 0) * num::parseOr(row.k, 0), 5));
        return row;
    }
    // The grids of their own, not the halves of a pair.
    QList<TLayerGrid*> singleGrids() const
    {
        QList<TLayerGrid*> out;
        for (TLayerGrid* grid : form_->findChildren<TLayerGrid*>())
            if (!isInPair(grid)) out << grid;
        return out;
    }
    static bool isInPair(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<TLayerGridPair*>(p)) return true;
        return false;
    }

    struct PairRows {
        TLayerGridPair* pair;
        layers::LayerRows v, g;
    };
    struct GridRows {
        TLayerGrid* grid;
        layers::LayerRows rows;
    };
    TCalcForm* form_;
    QList<PairRows> pairs_;
    QList<GridRows> grids_;
};

