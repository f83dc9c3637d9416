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

// The texts of one model's fields as the form shows them.
struct ModelTexts {
    QString he1, he2, pe1, pe2, p1p2, htl, pep2, pe;
};
// The same as the order and the reports write them: ρэ as `pe` (written for the line that takes
// it), ρ2э with the digits of ρэ = ρэ/ρ2э * ρ2э and of the ratio, ρ1э those of the ratio (ρэ's own
// text where the conductor's ρэ is ρ1э), from the model's numbers.
ModelTexts writtenTexts(const layers::Model& m, ModelTexts shown, const QString& pe);

// A model's derivation from its step record: the elements' (rod) or the conductor's, with ρ1э,
// ρ2э and ρэ written as `f` has them.
// `top`: the depth To of elements whose tops lie below the surface (Hрасч.в = K·(Lв + To));
// empty for elements from the surface.
void modelLines(Order& o, const layers::Model& m, const ModelTexts& f, const layers::LayerRows& rows, bool elements,
                const QString& k, const QString& length, const QString& depth, double hMax, const Words& w,
                const QString& top = {});
// ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model, when its layers differ. `modelDepth`:
// the elements' relative depth of a model.
void ratioLines(Order& o, bool elements, bool real, const QString& pe1, const QString& pe2, const QString& ratio,
                const QString& depthLine, const QString& htl, const QString& pep2, const QString& pe, const Words& w,
                const QString& modelDepth = QStringLiteral("H1э_в/Lв"));

// Both models' sections of the order: the elements' (told as two real layers when the model
// says so) and, `withConductor`, an empty line and the conductor's, each with its ratio lines
// when its layers differ. `top` as for modelLines. True when the conductor's ratio lines were
// written.
struct ModelSections {
    const layers::Model* v = nullptr;
    const layers::Model* g = nullptr;
    layers::LayerRows rowsV, rowsG;
    ModelTexts fv, fg;
    QString lv, depth, lg, top;
    bool withConductor = true;
};
bool modelSections(Order& o, const ModelSections& s, const Words& w);

// The order from Kив to Rо: `all` names the elements ("вертикальных электродов"), rг is
// written by the device's formula and its numbers (%1 ρэ_г, %2 Lг, %3 Dг, %4 T, %5 rг, %6 π).
struct SumTexts {
    QString all, rgFormula, rgNumbers;
    QString lv, nv, s, depth, lg, dg, peG;
    QString rv1, kiv, rv, rg1, kig, rg, r;
};
void sumLines(Order& o, const SumTexts& t, bool withConductor);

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
