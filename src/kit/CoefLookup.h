#pragma once
// Lookup of a coefficient table whose rows are the nodes of a grid over one to six keys, as the
// bracketing query selects them: on each key the greatest node not above the input and the
// smallest not below it, over every row of the table (or over the rows of the filter the table
// names), and only a whole cell, every combination of those nodes present, gives a value, by
// linear interpolation from the last key outward. A cell with a row missing has no value, and
// the message names each row it lacks by the grid's titles. An input outside the nodes of a key
// is held at its edge. The rows come from the table's in-memory copy (CoefTable.h), re-read after
// any write to the store; a row whose value its quantity cannot take is no value (named).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace coef {

struct Table {
    QString table;        // SQL table name
    QString caption;      // the table as the messages name it ("vz2land.DB")
    QStringList keys;     // key fields in the order of the query
    QString value;        // value field
    std::vector<int> counts;  // the rows of a whole cell (1, 2, 4, ...: one key bracketed, two, ...)
    int decimals = 3;
    bool roundEveryStep = true;  // false: only the final value is rounded
    double noCell = -1;   // the member's error result
    // A pairing step (0: rows into pairs) whose results stay unrounded when a further step
    // follows; -1: none.
    int unroundedStep = -1;
    // Leading keys compared by equality (a layout number, an orientation).
    int fixedKeys = 0;
    // False: an input beyond the nodes on one side is no cell (not held at the edge).
    bool holdAtEdges = true;
    // The titles the table's grid gives the keys, in the order of `keys`, then the value's; the
    // messages name them so (none: the field names).
    QStringList titles = {};
    // How a key's node reads in a message where it stands for a text (an orientation); empty: as a number.
    QString (*keyText)(int key, double value) = nullptr;
    // True: the fixed keys filter the table first, and the other keys are bracketed among the
    // rows of that filter; false: the brackets range over the whole table and the fixed keys
    // only select the cell's rows among them.
    bool fixedFilter = true;
    // True: a row taken alone is rounded to `decimals` as well (the lattice's m is rounded
    // whatever its rows); false: it is given as stored.
    bool roundRow = false;
};

// The title of key k, of the value; `t` with `titles`.
QString keyTitle(const Table& t, int k);
QString valueTitle(const Table& t);
Table titled(Table t, const QStringList& titles);
// A member as a form's own grid titles it (its messages name the keys so): one lasting
// description per title list, so its table's copy in memory is shared; `t` itself for none.
const Table& retitled(const Table& t, const QStringList& titles);

// Every member of the family the program holds, for the walks over the coefficient tables: the
// kit's own and those each library adds as it registers its forms.
const std::vector<const Table*>& members();
void addMember(const Table& t);

// The members of the family.
const Table& vz2land();     // A over L, H1, P1_P2, D
const Table& vert2land1();  // Pe_P2 over P1_P2, H_T_Lv
const Table& gor2land1();   // Pe_P2 over P1_P2, H_T_Lv of a horizontal conductor
const Table& psr();         // Psr over H_L, D_L
const Table& gz2land();     // A over L, H1, P1_P2, T
const Table& gz2_1land();   // Pe_P2 over L, P1_P2, H, T
// k of parallel strips (Kipp.DB) over Dlina, N, Ras: 1, 2, 4 or 8 rows, each step to 2 decimals.
const Table& kipp();
// The two-layer foundation tables: ρэ/ρ2 and the form coefficients Кф of one stand, four
// stands and four mushroom footings.
const Table& vert2land();     // Pe_P2 over P1_P2, H_Lv
const Table& fund1land2();    // R1 over C_Lv
const Table& fund4land2();    // R1 over A_Lv, C_Lv
const Table& fund4grland2();  // R1 over A2_Lv, A2_A1, C_Lv; eight rows combine their halves unrounded
// m of the rectangular lattice: the type N exact, the side ratio Otn bracketed within it; the
// result to 2 decimals, a ratio on a node too.
const Table& lattice();
// The grids with vertical electrodes: ρэ/ρ2 of the two-layer grid (HorSetVert) and ρэ/ρ2э of the
// multi-layer grid (HorSetVert1, vertset1_Pe), and the coefficients d and dH of method 1. The
// three-key tables combine their eight-row halves unrounded; dH takes 1, 2 or 4 rows.
const Table& horSetVert();   // Pe_P2 over P1_P2, A_Lv, H_T_Lv
const Table& horSetVert1();  // Pe_P2 over P1_P2, A_Lv, H_T_Lv
const Table& vertset1Pe();   // Pe_P2 over P1_P2, A_Lv, H_T_Lv
const Table& vertset1D();    // D over Lv_S, A_Lv, M
const Table& vertset1DH();   // dH over A_Lv, T_S
// KI of plates on edge in a row over the orientation, held as 0 ("вдоль оси") or 1 ("поперек оси"),
// then N and S_A, bracketed over the whole table (both orientations): the orientation only
// selects the cell's rows.
const Table& kiPlast();
// Zo (the input resistance of a trestle) over L, Rp in Z15, Z075 or Z05; null for another name.
const Table* inputResistance(const QString& table);
// Kр of a box foundation (KoefK_a3_a2_a1.db) over C/B and B/A.
const Table& koefKa3a2a1();

struct Result {
    std::optional<double> value;  // none when the rows do not form a whole cell
    int rows = 0;                 // the cell's rows found
    // The message for a missing cell ("Ошибка. " and the detail): the table, the keys sought by
    // their titles and what is missing (each row of the cell not there, a key beyond a table that
    // is not held at its edge), or the row whose value is unusable.
    QString problem;
    QString detail;
    bool word = false;  // a value or key of the table stored as a word: `problem` names it alone
};

// A lookup's refusal in a form's words: the form's own message for a missing coefficient followed
// by the lookup's detail, or the lookup's message where the form has none.
QString refusal(const Result& r, const QString& own = {});

// `args` follow t.keys.
Result lookup(const Table& t, const std::vector<double>& args);

// The member's plain result: the value, or t.noCell.
double lookupValue(const Table& t, const std::vector<double>& args);

// The members with their callers' arguments.
Result InterpolateCoefA(double d, double l, double h1, double p1p2);
Result InterpolatePeP2(double p1p2, double htl);
Result InterpolateGorPeP2(double p1p2, double htl);  // gor_2land1.DB
// k of N parallel strips of length L at the spacing S.
Result InterpolateKIParallel(double l, int n, double s);
// H_L := T/L (3 decimals), D_L := D/L (4 decimals, at least 0.001).
Result InterpolatePsr(double t, double l, double d);
Result InterpolateVert2Land(double p1p2, double hLv);
Result InterpolateKf1(double cLv);
Result InterpolateKf4(double aLv, double cLv);
Result InterpolateKf4gr(double a2Lv, double a2a1, double cLv);
// m of a lattice type for the side ratio b/a.
Result InterpolateM(int type, double ratio);

// Schwarz's coefficients of a grid, K1 (k1.db) and K2 (k2.DB), over the depth ratio Kтs
// (`H_S`) and the side ratio e (`E`): each bracketing H_S has two e rows, linear in e (beyond them
// too), then linear in Kтs, each step to 2 decimals. A bracketing H_S with another number of rows,
// or none on one side, is no cell.
const Table& k1();
const Table& k2();
Result InterpolateK(const Table& t, double kts, double e);
// By name: ρ1/ρ2 (or ρ1э/ρ2э), c/Lв and (H − To)/Lв (or (H1э − T)/Lв); Lв/√S, c/Lв and m;
// T/√S and c/Lв.
Result InterpolateHorSetVert(double p1p2, double cLv, double htLv);
Result InterpolateHorSetVert1(double p1p2, double cLv, double htLv);
Result InterpolateVertSet1Pe(double p1p2, double cLv, double htLv);
Result InterpolateVertSet1D(double lvS, double cLv, double m);
Result InterpolateVertSet1DH(double tS, double cLv);
// The horizontal grids in multi-layer soil: ρэ/ρ2э of the grid (gor_setka) over ρ1э/ρ2э, L/√S
// and (H1э − T)/√S; of variant 1 Aп over D/√S and m, dH over T/√S and m, ρэ/ρ2э over ρ1э/ρ2э, m
// and (H1э − T)/√S. The three-key tables combine their eight-row halves unrounded.
const Table& gorSetka();
const Table& gorset1A();
const Table& gorset1DH();
const Table& gorset1Pe();
Result InterpolateGorSetkaPeP2(double p1p2, double lS, double htS);
Result InterpolateGorSet1Ap(double dS, double m);
Result InterpolateGorSet1DH(double tS, double m);
Result InterpolateGorSet1PeP2(double p1p2, double m, double htS);
// k of n plates at the ratio s/b, oriented "вдоль оси" or "поперек оси" (no cell for another text).
Result InterpolateKIPlast(const QString& orient, int n, double sb);
// Kр of a box foundation of height C, width B and length A, by C/B and B/A.
Result InterpolateKoefK(double cb, double ba);

}  // namespace coef

namespace coef {

// Utilisation coefficients of the standard devices (Kivz.DB "kivz", KIGZ.DB "kigz"): the layout
// (Razm, "ряд" held as 1, "контур" as 0) filters its rows, the count and the ratio S/Lв are
// bracketed among them, the ratio first, each step to 2 decimals (the ratio's unrounded where the
// count's follows). Outside the keys the edge rows hold. 0 where there is no cell, and for a
// table that is not one of the two.
const Table& kivz();
const Table& kigz();
double InterpolateKI(const QString& table, const QString& razm, int n, double otnosh);

// The one utilisation lookup of the devices of vertical elements joined by a conductor, by
// named arguments. "ряды" reads the rows of "ряд" or "контур" (`rowsAs`, by default the
// settings' SelectKIManyRyad) with the total count. No cell: no value, and `problem` holds
// `missing` followed by the lookup's detail when the caller gives its own message, else the
// lookup's message (refusal()).
struct KIQuery {
    QString table;       // "kivz" (vertical elements) or "kigz" (the conductor)
    QString placement;   // "ряд", "контур" or "ряды"
    int count = 0;       // number of vertical elements
    double ratio = 0;    // spacing over length, S/Lв
    QString rowsAs;      // the rows "ряды" reads; empty: SelectKIManyRyad of params.db
    QString missing;     // the caller's message for a missing coefficient
};
Result utilisation(const KIQuery& q);
// The layout whose rows a placement reads ("ряды" → `rowsAs`, "ряд" when it says so, else "контур").
QString utilisationLayout(const QString& placement, const QString& rowsAs);

}  // namespace coef

namespace coef {

// Ки and Кф of a deepened electrode near a foundation (ugl_zaz1.DB under its kind in
// ugl_zaz0.db) at the length x: the greatest stored length strictly below x and the smallest
// not below it. Two rows interpolate linearly, each value to "0.##"; one row (x at or below
// the smallest length, or beyond the largest) gives its values as stored. No row is no cell.
struct KiKfRow {
    double l = 0, ki = 0, kf = 0;
};
struct KiKf {
    double ki = 0, kf = 0;
    QString problem;  // the message for a kind or length without rows
    bool ok() const { return problem.isEmpty(); }
};
// Over the rows of one kind, sorted by L; `kind` names the kind in the message.
KiKf interpolateKiKf(const std::vector<KiKfRow>& rows, const QString& kind, double x);
// Over the store's copy of the two tables.
KiKf InterpolateKiKf(const QString& kind, double x);

}  // namespace coef

namespace coef {

// The exponential integral Ei of ei.db over its negative argument X: linear between the two
// rows that bracket x, to 6 decimals; an argument beyond the rows is no cell.
const Table& ei();
Result InterpolateEi(double x);

}  // namespace coef

namespace coef {

// Kи of the contour of vertical electrodes (ki_vesk.DB): ρ1/ρ2, H/Lв and s/Lв bracketed over the
// whole table, m and A/B matched exactly among the cell's rows, each step to 3 decimals.
const Table& kiVesk();  // KI over M, A_B, P1_P2, H_Lv, S_Lv

}  // namespace coef
