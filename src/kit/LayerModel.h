#pragma once
// Multi-layer soil reduced to an equivalent two-layer model, in one of two modes:
// - a vertical rod (Electrode::Rod): the upper model layer reaches from the surface to the rod's
//   lower end, the lower one down to the calculation depth Hрасч = K·(To + L);
// - a horizontal conductor (Electrode::Horizontal): Hрасч = K·L + T to 3 decimals, capped by
//   ModelSettings::hMax; the upper model layer ends at the bottom of the soil layer that holds
//   the conductor, or at Hрасч when that comes first. The ray, standard-device and other
//   conductor forms call this mode with their own length (the ray form passes N·l) and cap.
// Plain arithmetic over the layer grid's cell texts: it returns what the form shows, the
// rewritten cells and a record of its steps, so the calculation order and the reports tell the
// same derivation. It shows no message; failures come back as texts.
#include <QString>
#include <QVector>
#include <optional>

namespace layers {

// One row of the layer grid, columns 0 to 6, as texts with the decimal comma.
struct LayerRow {
    QString soil, ro0, k, ro, h, li, link;

    QStringList cells() const;                  // the seven cells in column order
    static LayerRow fromCells(const QStringList& cells);  // missing cells stay empty
    bool operator==(const LayerRow&) const = default;
};
using LayerRows = QVector<LayerRow>;

// The grid holds layers when row 1 has a soil name.
bool hasLayers(const LayerRows& rows);
// Number of layers: 0 for an empty grid, else the row count.
int layerCount(const LayerRows& rows);

// The electrode the model is built for.
enum class Electrode { Rod, Horizontal };

// The settings of the model of one electrode kind (params.db).
struct ModelSettings {
    double kHras = 1.3;     // KHrasVert / KHrasGor
    int incRoFormula = 0;   // IncRoFormula*: 1 weighted resistivities, else conductivities
    int decRoFormula = 1;   // DecRoFormula*
    double hMax = 0;        // horizontal only: the largest Hрасч (HrasMaxGor...); 0 none
    // A grid with vertical electrodes may also take the conductors' depth, To + K·Lг capped
    // (HrasMaxVertSet with KHrasGor and HrasMaxGorSet), when that is deeper.
    bool gridCap = false;
    double kHrasGor = 0, hrasMaxGor = 0;
    bool operator==(const ModelSettings&) const = default;
};
// KHrasVert, IncRoFormulaVert, DecRoFormulaVert of the settings record.
ModelSettings vertSettings();
// The same with the conductors' capped depth rule of the grids with vertical electrodes.
ModelSettings gridVertSettings();
// KHrasGor, IncRoFormulaGor, DecRoFormulaGor and the cap of Hрасч read from `capField`
// (HrasMaxGor for a single conductor, HrasMaxGorLuch for rays).
ModelSettings gorSettings(const QString& capField = QStringLiteral("HrasMaxGor"));

struct ModelInput {
    Electrode electrode = Electrode::Rod;
    LayerRows rows;
    double L = 0;   // rod length; horizontal: the conductor's length
    double To = 0;  // surface to the rod's top (0 for a rod at the surface); horizontal: depth T
    double Lg = 0;  // the grid's conductor length (the capped conductor rule only)
    ModelSettings settings;
    bool noCreateModel = false;   // chkNoCreateModel (rod only)
    bool adjustLastLayer = false; // thicken the last layer to the electrode and to Hрасч
    // The rod at the surface rounds each row's thickness before adding it in the lower walk.
    bool roundRowsFirst = false;
    // Horizontal: a grid of this area (m², with gorSettings("HrasMaxGorSet") and L the grid's
    // conductor length); its relative depth is (H1э − T)/√S to 7 decimals. 0: a conductor.
    double gridArea = 0;
    // Horizontal mode for a box foundation of length L with its base at To: the block runs up
    // from the base through the surface, so column Li holds L in every layer whose top lies at
    // or above the base (the conductor's rule puts L in the one layer that holds it).
    bool block = false;
    // Horizontal: at 0 or below the surface, the minima ρ0 and ρ come from the layer that holds
    // this depth (a conductor beside the electrodes) instead of the one that holds the electrode.
    double minimaDepth = -1;
    // A fitting step that reads only the model's numbers: the texts of the fields, of the
    // minima, of the total and of the steps stay empty and the rows keep their Li cells, unless
    // the last layer was thickened (the run keeps those rows, so they get their texts).
    bool numbersOnly = false;
};

enum class Status { Empty, Insufficient, Sufficient };
enum class Mark { None, Prime, Double };  // nothing, "'" or the double quote character

// One term of a sum of the derivation: thickness/ρ (harmonic) or ρ·thickness (weighted).
struct Term {
    int layer = 0;          // 1-based row number
    QChar symbol = u'H';    // 'H' the layer's thickness (or a part of it), 'L' the rod's part
    Mark mark = Mark::None;
    double thickness = 0;
    QString thicknessText;  // the cell text where the term takes a whole cell, else the number
    double ro = 0;
    QString roText;         // the cell text of ρi
};

// How the model was derived (model mode with sufficient layers only).
// Horizontal: `upper` lists the layers from the surface down to the one that holds the
// conductor, whole ones unmarked, the one cut at Hрасч with Mark::Prime; a single whole term on
// layer 1 is the conductor in layer 1 (H1э = H1, ρ1э = ρ1); `remainder` is always 0.
struct ModelSteps {
    bool inLayer1 = false;        // Hрасч within layer 1: ρ1э = ρ2э = ρ1 (homogeneous)
    QVector<Term> upper;          // the sum of ρ1э = H1э/Σ; one term on layer 1: in layer 1
    bool upperToDepth = false;    // horizontal: H1э reaches Hрасч, no lower model layer
    int boundary = 0;             // b: the row that holds the model boundary (the lower model's first row)
    double remainder = 0;         // the part of row b below H1э (0: b starts at H1э)
    bool lowerInOneLayer = false; // ρ2э = ρb
    bool rising = false;          // ρ rises from row b to b + 1 (the switch is IncRoFormula)
    bool weighted = false;        // switch value 1: weighted resistivities, else conductivities
    QVector<Term> lower;          // the sum of ρ2э, rows with no part below H1э left out

    bool upperInLayer1() const { return upper.size() == 1 && upper[0].layer == 1; }
};

struct Model {
    Electrode electrode = Electrode::Rod;
    Status status = Status::Empty;
    QString statusText;           // lblPrim
    bool realLayers = false;      // two real layers instead of the model
    double hRasch = 0;            // Hрасч ("0.###" read back; horizontal: after the cap)
    double hRasch0 = 0;           // horizontal: Hрасч before the cap (0 for the rod)
    bool capped() const { return hRasch < hRasch0; }
    // The grid's conductor rule (ModelSettings::gridCap): the rod's depth and the conductors'
    // before and after their cap, of which Hрасч took the larger.
    double gridHv = 0, gridHg0 = 0, gridHg = 0;
    // The form's fields, as texts (empty where the reduction leaves them empty).
    QString he1, he2, pe1, pe2, pe, pe1Pe2, hTL, roMin0, roMin, sh;
    // The same fields as numbers: the texts read back, 0 where a text is empty (set also when
    // the input asks for numbers only).
    double he1Value = 0, he2Value = 0, pe1Value = 0, pe2Value = 0, peValue = 0, pe1Pe2Value = 0, hTLValue = 0;
    double roMin0Value = 0, roMinValue = 0;  // 0: no layer holds the rod
    double total = 0;             // total thickness
    LayerRows rows;               // the grid after the reduction: column Li, perhaps the last H
    std::optional<QString> thickenedTo;  // the last row's new thickness text
    ModelSteps steps;
    // Inputs the model cannot take (a cell that is no number, a zero ρ, Hрасч not below the
    // rod, a conductor below every layer); the model fields are then empty and the
    // calculation refuses with this text.
    QString problem;
    bool numbersOnly = false;  // the input asked for numbers only

    bool sufficient() const { return status == Status::Sufficient && problem.isEmpty(); }
    // ρ1э and ρ2э are known: their texts are given (numbers only: the model was built).
    bool hasResistivities() const { return numbersOnly ? sufficient() : !pe1.isEmpty() && !pe2.isEmpty(); }
};

// The reduction (the form's ReduceToTwoLayerModel without its widgets).
Model reduce(const ModelInput& in);

// ρ1э and ρ2э as the orders and the reports write them: the texts of the model's fields, the very
// numbers the ratio and ρэ were worked out from (the ratio and ρэ texts do not change them).
struct WrittenResistivities {
    QString pe1, pe2;
};
WrittenResistivities writtenResistivities(const Model& m, const QString& ratio, const QString& pe);

// A rod's H1 of the relative depth (H1 − To)/L: the upper layer's thickness in two real layers,
// else the model's, which ends at the rod's lower end To + L, taken whole (EditHe1 shows it to
// 3 decimals, and from that text the depth would leave 1 by its rounding: 1,00032 for To + L =
// 2,2625, a rod the bound (H1э − To)/L <= 1 refuses).
double relativeDepthH1(const Model& m, double To, double L);

// ρэ from the model: P1_P2, H_T_L, Pe_P2 and ρэ, as the calculation takes them. The rod looks
// up vert_2land1.db with H_T_L to 5 decimals, the horizontal conductor gor_2land1.DB with both
// ratios to 3 decimals (ρэ/ρ2э is looked up also when the model lies in layer 1).
struct Equivalent {
    double p1p2 = 0, htl = 0, pep2 = 0, pe = 0;
    QString problem;  // no table cell (the lookup's message), or the model's own problem
    bool noCell = false;  // the problem is the lookup's
    bool ok() const { return problem.isEmpty(); }
};
// `titles`: the keys and the value of the ratio table as the form's grid titles them (its messages
// name them so); empty: the table's own.
Equivalent equivalent(const Model& m, double To, double L, const QStringList& titles = {});
// The ratio table's columns as the forms of one two-layer model title them: p1э/p2э, the form's
// relative depth `htl` ("(H1э-T)/L"), рэ/р2э.
QStringList ratioTitles(const QString& htl);

// The model's part of the calculation's checks, in order: a layer given, the layers thick
// enough, the model's own problem, ρ1э/ρ2э in [0.01, 100], (H1э − To)/L in [0.05, 4].
// `realLayerMessages`: the texts of two real layers. Empty when the model passes.
QString checkModel(const Model& m, double To, double L, bool realLayerMessages);
// ρ1э/ρ2э and (H1э − To)/L within the limits (a fitting step's condition).
bool withinLimits(double p1p2, double htl);
// The same by electrode: the horizontal conductor's (H1э − T)/L lies in [0, 1].
bool withinLimits(Electrode e, double p1p2, double htl);

// The horizontal conductor's model checks, split where the form checks its geometry between
// them: a layer given, the model's own problem, enough soil ...
QString checkSoil(const Model& m);
// ... then ρ1э/ρ2э in [0.01, 100] and (H1э − T)/L in [0, 1] as the model edits show them.
// `electrode`: the adjective of the message ("горизонтального", "лучевого"); `htlDecimals`: the
// decimals the relative depth is read back with.
QString checkRatios(const Model& m, double T, double L,
                    const QString& electrode = QStringLiteral("горизонтального"), int htlDecimals = 5);

// Captions and hints of the model fields, by mode.
struct Caption {
    QString text, hint;
};
struct ModelCaptions {
    Caption he1, pe1, he2, pe2, pe1Pe2, hTL, pep2;
};
ModelCaptions captions(bool realLayers);

// Thicknesses whose sum is beyond any number.
QString tooThickText();

// Texts of the status line.
QString emptyGridText();        // "Заполните таблицу слоев многослойного грунта"
QString sufficientText();
QString insufficientText();

}  // namespace layers
