#pragma once
// The calculation order's account of the two models of the forms with vertical elements and a
// conductor in multi-layer soil (TTwoModelForm): each model's depth, layers and sums told from
// the reduction's step record, and the ratio lookups that give ρэ. The memo lines and the
// viewer's triples are written side by side.
#include "LayerModel.h"
#include "StandCore.h"

#include <QStringList>

namespace twomodelorder {

struct Order {
    QStringList lines;
    QStringList params;
    void add(const QString& line) { lines << line; }
    void triple(const QString& name, const QString& symbol, const QString& value) { params << name << symbol << value; }
};

// The device's words: "для железобетонной стойки", "железобетонной стойки", the conductor's depth
// in formulas ("T", "To") and in sentences ("Т", "Тo"), the relative depth of two real layers
// ("H1_в/Lв") and in the lookup's condition.
struct Words {
    QString forV, depthV, t, tSentence, realDepth, realDepthCondition;
};

QString twoModelG(double v);

// A model's derivation from its step record: the elements' (rod) or the conductor's.
void modelLines(Order& o, const layers::Model& m, const layers::LayerRows& rows, bool elements, const QString& k,
                const QString& length, const QString& depth, double hMax, const Words& w);
// ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model, when its layers differ.
void ratioLines(Order& o, bool elements, bool real, const QString& pe1, const QString& pe2, const QString& ratio,
                const QString& depthLine, const QString& htl, const QString& pep2, const QString& pe, const Words& w);

// The conductor's construction and its design diameter Dг (`equivalent` for a strip or an angle).
void conductorLines(Order& o, const QString& construct, const QString& sizeText, const QString& equivalent);
// For "ряды": the elements in one row and the rows (`noun` "электродов", "стоек").
void rowSizeLines(Order& o, const QString& placement, const stand::RowSize& size, const QString& noun);
// Lг from the placement, Nв, s and the row size.
void conductorLengthLines(Order& o, const QString& placement, const stand::RowSize& size, const QString& nv,
                          const QString& s, const QString& lg);
// Each layer: soil, ρ0, the elements' and (with the conductor) the conductor's Кп and ρ, H and
// the elements' length in it.
void layerLines(Order& o, const layers::LayerRows& rowsV, const layers::LayerRows& rowsG, const Words& w, bool withConductor);

}  // namespace twomodelorder
