#pragma once
// The arithmetic of the standard-device constructor's soil panel and model calculation, apart
// from its widgets: the layer table reduced to a two-layer model per electrode and one for the
// conductor, the equivalent resistivities, the utilisation coefficients and the resistances.
// Everything comes back as the texts the window shows, since later steps read them back.
#include "LayerModel.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace kont {

// The layer table StringGridGrunt: soil, ρ0, Кп_в, ρ_в, Кп_г, ρ_г, H per layer; no layers is
// one row of empty cells.
using SoilTable = std::vector<QStringList>;

// The grid's rows in the reduction's layout for the electrodes (ρ_в) or the conductor (ρ_г).
layers::LayerRows kontLayerRows(const SoilTable& soil, bool conductor);
bool kontHasLayers(const SoilTable& soil);
// The sum of the layers' thicknesses H as the field «Общая толщина» shows it; empty while the
// table has no layers or a thickness is no number.
QString kontThicknessSum(const SoilTable& soil);

struct SoilOptions {
    bool adjustLastLayer = false;  // chkAutoIncH
    bool noCreateModel = false;    // chkNoCreateModel
    layers::ModelSettings vert = layers::vertSettings();
    layers::ModelSettings gor = layers::gorSettings();
};

// One electrode's model; a thickened last layer is written back into `soil`.
layers::Model reduceKontRod(SoilTable& soil, double L, double To, const SoilOptions& o);
// The conductor's model for the total length Lг at the depth To.
layers::Model reduceKontConductor(SoilTable& soil, double Lg, double To, const SoilOptions& o);

// Columns 3 to 8 (and 10 where the reduction gives ρэ) of an electrode row from its model;
// columns 4, 6, 7, 8 stay empty when the soil does not suffice.
void putRodModel(QStringList& row, const layers::Model& m);

// The conductor's ten model texts in the order of its edits.
struct ConductorTexts {
    QString roMin0, roMin, he1, pe1, he2, pe2, pe1Pe2, hTL, pePe2, pe;
};
ConductorTexts conductorTexts(const layers::Model& m);

// Where the calculation sends the user after a failure.
enum class CalcFocus { None, RodCell, Nv, A, Pe1Pe2G, HTLG };

struct KontCalcInput {
    SoilTable soil;
    SoilOptions options;
    std::vector<QStringList> electrodes;  // X, Y, L texts
    double toV = 0, toG = 0;              // depths of the electrodes' tops and of the conductor
    double dV = 0, dG = 0;                // design diameters
    QString Lg, Nv, LvSr, A;              // the model totals' texts
    bool contour = true;                  // contour or row device
    bool allowALv = false;                // Allow_A_Lv_sr: any a/Lв
};

// The numbers behind the texts a calculation shows that are no texts of them: the conductances
// gв,r = 1/rв,r, whole where their cells show 5 decimals (at high ρ those decimals cut their
// digits, and rв = 1/Σgв,r is rounded from the whole sum). Every resistance is its text.
struct KontValues {
    std::vector<double> rodG;  // per electrode row (NaN: none)
};

struct KontCalcResult {
    SoilTable soil;                       // the table after any thickening
    std::vector<QStringList> grid;        // 14 columns per electrode
    QStringList lengths;                  // distinct electrode lengths, by their texts
    QString roMin0V, roMinV;
    ConductorTexts g;
    bool conductorBuilt = false;          // the conductor's reduction passed
    QString conductorMessage;             // why it did not: shown, the calculation goes on
    QString rv1, kiv, rv, rg1, kig, rg, r;
    KontValues values;                    // the numbers behind those texts
    QString message;                      // the failure's error text, empty after success
    CalcFocus focus = CalcFocus::None;
    int focusRow = -1, focusColumn = -1;  // CalcFocus::RodCell
    bool ok() const { return message.isEmpty(); }
};

// Steps 5 to 21 of the calculation: the model totals and inputs are checked by the caller.
KontCalcResult computeKont(const KontCalcInput& in);

// The resistance of one rod of length L in soil of ρэ, its middle at the depth t, diameter d.
double kontRodResistance(double pe, double L, double t, double d);

}  // namespace kont
