/*
 * Reduces a table of soil layers to a two-layer earth model: an upper and a lower thickness, their
 * equivalent resistivities, the ratio of these and the electrode's relative depth. reduce() picks
 * the rod or the horizontal variant; both find the design depth Hрасч, parse the cells, walk the
 * layers from the top, let the last layer grow if asked, and compute the model once the total
 * thickness reaches Hрасч. Later steps read what earlier ones left in the shared Cells and Model,
 * so the order inside each run() matters. A refusal travels as Model::problem, which equivalent()
 * and the check functions look at before any number. Numbers are rounded as their fields print
 * them, and the following steps use the rounded values.
 */
#include "LayerModel.h"

#include "CoefLookup.h"
#include "Inapplicable.h"
#include "InputChecks.h"
#include "KitData.h"
#include "NumShown.h"
#include "NumText.h"

#include <algorithm>

#include <QStringList>
#include <cmath>
#include <vector>

namespace layers {

// The order of the cells here must match the order in which fromCells() reads them, or a row would
// not survive the round trip.
QStringList LayerRow::cells() const { return {soil, ro0, k, ro, h, li, link}; }

LayerRow LayerRow::fromCells(const QStringList& c)
{
    // A short list is accepted: positions past its end become empty strings, so a list of three
    // cells fills soil, ro0 and k and leaves the rest empty.
    const auto at = [&](int i) { return i < c.size() ? c[i] : QString(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

// An empty soil cell in the first row makes the whole table count as empty, whatever the later
// rows hold.
bool hasLayers(const LayerRows& rows) { return !rows.isEmpty() && !rows[0].soil.isEmpty(); }

// When the first row is filled, every row counts, including later ones with an empty soil cell;
// their numbers must then parse in readCells().
int layerCount(const LayerRows& rows) { return hasLayers(rows) ? int(rows.size()) : 0; }

ModelSettings vertSettings()
{
    ModelSettings s;
    double k = 0;
    // Parsing goes through a local, so text that is not a number leaves the default of
    // ModelSettings in place.
    if (num::tryParse(kitdata::paramText(QStringLiteral("KHrasVert")), k)) s.kHras = k;
    s.incRoFormula = kitdata::paramInt(QStringLiteral("IncRoFormulaVert"));
    s.decRoFormula = kitdata::paramInt(QStringLiteral("DecRoFormulaVert"));
    return s;
}

// capField names the parameter that limits Hрасч, which lets callers choose among several caps. A
// cap that cannot be parsed becomes 0, and HorizontalReduction takes 0 as no cap.
ModelSettings gorSettings(const QString& capField)
{
    ModelSettings s;
    s.kHras = num::parseOr(kitdata::paramText(QStringLiteral("KHrasGor")), 0.2);
    s.hMax = num::parseOr(kitdata::paramText(capField), 0);
    s.incRoFormula = kitdata::paramInt(QStringLiteral("IncRoFormulaGor"));
    s.decRoFormula = kitdata::paramInt(QStringLiteral("DecRoFormulaGor"));
    return s;
}

// Takes the rod settings and adds what the rod of a grid needs: with gridCap on, Reduction::run()
// also works out a depth from the horizontal size and takes the larger of the two.
ModelSettings gridVertSettings()
{
    ModelSettings s = vertSettings();
    s.gridCap = kitdata::paramInt(QStringLiteral("HrasMaxVertSet")) != 0;
    num::tryParse(kitdata::paramText(QStringLiteral("KHrasGor")), s.kHrasGor);
    num::tryParse(kitdata::paramText(QStringLiteral("HrasMaxGorSet")), s.hrasMaxGor);
    return s;
}

QString emptyGridText() { return QStringLiteral("Заполните таблицу слоев многослойного грунта"); }
QString sufficientText()
{
    return QStringLiteral("Общая толщина слоев многослойного грунта достаточна для выполнения расчета");
}
QString insufficientText()
{
    return QStringLiteral("Общая толщина слоев многослойного грунта недостаточна для выполнения расчета");
}

namespace {

// Sums of decimal fractions carry binary noise; rounding to 3 decimals keeps it from deciding
// whether a depth reaches a layer boundary.
double r3(double v) { return num::round(v, 3); }
// Comparisons of the reduction: both sides rounded to 3 decimals.
bool lt(double a, double b) { return r3(a) < r3(b); }
bool le(double a, double b) { return r3(a) <= r3(b); }
bool gt(double a, double b) { return r3(a) > r3(b); }

// A value printed with a mask and read back, as the form does through its edits.
double readBack(const char* mask, double v) { return num::parseOr(num::format(QLatin1String(mask), v), 0); }
QString f3(double v) { return num::format(QStringLiteral("0.###"), v); }
double value(const QString& text) { return num::parseOr(text, 0); }

// The masks of n optional decimals the model's fields are shown with.
const QString& layerModelMask(int decimals)
{
    // The number of decimals is the index into this array, so it must lie between 0 and 7. The
    // table is built once, on the first call.
    static const QString masks[] = {QStringLiteral("0"),     QStringLiteral("0.#"),      QStringLiteral("0.##"),
                                    QStringLiteral("0.###"), QStringLiteral("0.####"),   QStringLiteral("0.#####"),
                                    QStringLiteral("0.######"), QStringLiteral("0.#######")};
    return masks[decimals];
}

// The row number is the one-based number shown to the user, so callers pass i + 1.
QString cellProblem(int row, const QString& column)
{
    return QStringLiteral("Ошибка. Значение поля \"%1\" слоя грунта № %2 должно быть числом.").arg(column).arg(row);
}

// The layers as numbers, indexed like the rows. A thickened last layer changes h here, while the
// input rows keep the typed text.
struct Cells {
    std::vector<double> h, ro, ro0, li;
};

// Every layer's ρ0i, ρi and Hi as numbers; the first cell that the model cannot take is named.
QString readCells(const LayerRows& rows, int n, Cells& c)
{
    c.h.resize(size_t(n));
    c.ro.resize(size_t(n));
    c.ro0.resize(size_t(n));
    // The lengths are not read from the table: they start at 0 and the walk over the layers fills
    // them in.
    c.li.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const LayerRow& row = rows[i];
        if (!num::tryParse(row.ro0, c.ro0[size_t(i)])) return cellProblem(i + 1, QStringLiteral("р0i, Ом м"));
        if (!num::tryParse(row.ro, c.ro[size_t(i)])) return cellProblem(i + 1, QStringLiteral("рi, Ом м"));
        if (!num::tryParse(row.h, c.h[size_t(i)])) return cellProblem(i + 1, QStringLiteral("Нi, м"));
        // ρi must be above 0 because every conductance sum divides by it. A thickness of 0 is
        // accepted below, and such a layer adds nothing to the sums.
        if (c.ro[size_t(i)] <= 0)
            return QStringLiteral("Ошибка. Расчетное удельное сопротивление слоя грунта № %1 должно быть больше 0.")
                .arg(i + 1);
        if (c.h[size_t(i)] < 0)
            return QStringLiteral("Ошибка. Толщина слоя грунта № %1 не может быть отрицательной.").arg(i + 1);
    }
    // An empty string means success; the callers test for exactly that.
    return {};
}

// What both modes keep while they walk the grid, and the steps they share.
class ReductionBase {
protected:
    // Works on a copy of the rows in the model, so thickening and the Li cells never alter the
    // caller's input.
    ReductionBase(const ModelInput& in) : in_(in), L(in.L), To(in.To)
    {
        m.rows = in.rows;
        m.numbersOnly = in.numbersOnly;
    }

    // Held by reference, so the input must outlive the reduction; reduce() runs the object within
    // a single call.
    const ModelInput& in_;
    const double L, To;  // To: the rod's top, or the conductor's depth
    int n = 0;
    Cells c;
    Model m;

    // In a numbers-only run the texts of the model's values stay empty and just the numbers are
    // filled, which spares the formatting.
    bool texts() const { return !in_.numbersOnly; }

    // A field shown with n decimals: the number its text reads back as, and the text.
    void setShown(QString& text, double& number, double v, int decimals)
    {
        // The number is rounded even when no text is wanted, so both kinds of run continue with
        // the same value.
        number = num::shown(v, decimals);
        if (texts()) text = num::format(layerModelMask(decimals), v);
    }
    // ρ1э or ρ2э: printed with "0.##", and what follows reads that number back (the inverse of a
    // sum of conductances, rounded as its field shows it). Through the mask itself, where a probe of
    // the number module sees the rounding (num::shown is its unprobed shortcut).
    void setResistivity(QString& text, double& number, double v)
    {
        // Formatting is done in both kinds of run, since the number comes from the text: 92.857 is
        // printed with two decimals and goes on as 92.86.
        const QString shown = num::format(layerModelMask(2), v);
        number = num::parseOr(shown, 0);
        if (texts()) text = shown;
    }
    // ρ1э or ρ2э printed as 0 (layers of next to no resistivity): the ratio would divide by it,
    // so the model refuses in the words of the result guard. True when refused.
    bool refuseZeroResistivity()
    {
        // Written as a negated comparison so that a value that is not a number is refused too.
        // When both resistivities fail, the upper layer is the one named.
        const bool upper = !(m.pe1Value > 0);
        if (!upper && m.pe2Value > 0) return false;
        m.problem = inapplicable::zeroText(
            QStringLiteral("эквивалентное удельное сопротивление %1 слоя двухслойной модели земли")
                .arg(upper ? QStringLiteral("верхнего") : QStringLiteral("нижнего")));
        return true;
    }
    // A field that shows a cell or a fixed text, whose number is known.
    void setText(QString& text, double& number, const QString& shown, double v)
    {
        number = v;
        if (texts()) text = shown;
    }
    void clearRatios()
    {
        // Texts and numbers are cleared together; the checks read the empty texts as "no model",
        // while equivalent() works from the numbers.
        m.pe1.clear();
        m.pe2.clear();
        m.pe.clear();
        m.pe1Pe2.clear();
        m.pe1Value = m.pe2Value = m.peValue = m.pe1Pe2Value = 0;
    }
    // Numbers only: the rows that a thickening makes the run keep get their Li cells.
    void finishRows()
    {
        // With texts on, setLi() has already written the cells. The test on thickenedTo is why
        // this must run after both steps that can grow the last layer.
        if (texts() || !m.thickenedTo) return;
        for (int i = 0; i < n; ++i) m.rows[i].li = num::computed(c.li[size_t(i)]);
    }
    void setLi(int i, double li)
    {
        c.li[size_t(i)] = li;
        if (texts()) m.rows[i].li = num::computed(li);
    }

    // Ends a run with a message. An empty table keeps the status Empty even here, so the checks
    // treat it as a plain empty table just when problem is empty too.
    Model refuse(const QString& problem)
    {
        m.problem = problem;
        m.status = layerCount(in_.rows) > 0 ? Status::Insufficient : Status::Empty;
        m.statusText = problem;
        return m;
    }

    // Row i holds the electrode when li > 0: the minima of ρ0 and ρ take it in.
    void noteMinima(int i, double li)
    {
        // The length serves merely as a yes or no here, so a caller may pass any positive number
        // to have the row counted.
        if (!(li > 0)) return;
        const double ro0 = c.ro0[size_t(i)], ro = c.ro[size_t(i)];
        // A minimum of 0 stands for "none yet", so the first row that holds the electrode sets it.
        // ρ itself is above 0 once readCells() has passed.
        if (m.roMin0Value == 0 || ro0 < m.roMin0Value) m.roMin0Value = ro0;
        if (m.roMinValue == 0 || ro < m.roMinValue) m.roMinValue = ro;
    }
    void showMinima()
    {
        if (!texts()) return;
        if (m.roMin0Value != 0) m.roMin0 = num::computed(m.roMin0Value);
        if (m.roMinValue != 0) m.roMin = num::computed(m.roMinValue);
    }

    // The last layer reaches down to Hрасч.
    void thickenToDepth()
    {
        // Needs at least one layer and the total left by passOverLayers(). If the total already
        // reaches Hрасч, nothing changes.
        if (!in_.adjustLastLayer || !gt(m.hRasch, m.total)) return;
        const int i = n - 1;
        // Adds the missing depth to the last layer: with a last layer of 5 m, a total of 11 m and
        // Hрасч = 14 m it becomes 5 + 14 - 11 = 8 m.
        const double h = r3(c.h[size_t(i)]) + m.hRasch - m.total;
        m.rows[i].h = f3(h);
        c.h[size_t(i)] = num::shown(h, 3);
        m.thickenedTo = m.rows[i].h;
        // Set to Hрасч itself rather than summed again, so the comparison that follows finds the
        // thickness sufficient without a rounding difference.
        m.total = m.hRasch;
    }

    // Records one summand for the written-out calculation. The layer number is one-based, the
    // resistivity text is the one typed, and an empty text argument means that the thickness
    // itself is printed.
    Term term(int i, QChar symbol, Mark mark, double thickness, const QString& text) const
    {
        const QString shown = !texts() ? QString() : text.isEmpty() ? num::computed(thickness) : text;
        return {i + 1, symbol, mark, thickness, shown, c.ro[size_t(i)], in_.rows[i].ro};
    }
};

// The vertical rod: the upper model layer reaches from the surface to the rod's lower end at To +
// L, the lower one from there to Hрасч. Two real layers can be kept as they are instead.
class Reduction : ReductionBase {
public:
    Reduction(const ModelInput& in) : ReductionBase(in) {}

    Model run()
    {
        n = layerCount(in_.rows);
        // Hрасч is computed before the input is checked, so a refused model still carries it.
        m.hRasch = num::shown(in_.settings.kHras * (To + L), 3);
        if (in_.settings.gridCap) {
            double hg = num::shown(To + in_.settings.kHrasGor * in_.Lg, 3);
            m.gridHv = m.hRasch;
            m.gridHg0 = hg;
            // The depth from the grid's size is capped first and then competes with the rod's:
            // with 5.25 m from the rod and 8.5 m capped to 8 m, Hрасч becomes 8 m. gridHg0 keeps
            // the uncapped 8.5.
            if (hg > in_.settings.hrasMaxGor) hg = in_.settings.hrasMaxGor;
            m.gridHg = hg;
            if (hg > m.hRasch) m.hRasch = hg;
        }
        if (!(L > 0)) return refuse(QStringLiteral("Ошибка. Длина заземлителя должна быть больше 0."));
        if (To < 0)
            return refuse(NegativeDepthText());
        if (n > 0) {
            const QString bad = readCells(in_.rows, n, c);
            if (!bad.isEmpty()) return refuse(bad);
        }

        // Step 2: mode and the model's thicknesses.
        m.realLayers = in_.noCreateModel && n == 2 && c.h[0] > To;
        // Real layers need a table of exactly two whose boundary lies below the rod's top. The
        // test on n comes before c.h[0], which does not exist for an empty table.
        if (m.realLayers) {
            setText(m.he1, m.he1Value, in_.rows[0].h, c.h[0]);
            setText(m.he2, m.he2Value, in_.rows[1].h, c.h[1]);
        } else {
            // The model boundary is the rod's lower end. With To = 0.5, L = 3 and Hрасч = 7 both
            // model layers are 3.5 m thick.
            setShown(m.he1, m.he1Value, To + L, 3);
            setShown(m.he2, m.he2Value, m.hRasch - (To + L), 3);
        }

        if (n == 0) {
            m.status = Status::Empty;
            m.statusText = emptyGridText();
            // Without layers the boundary is taken at To + L, so the relative depth comes out as
            // 1.
            setShown(m.hTL, m.hTLValue, (relativeDepthH1(m, To, L) - To) / L, 5);
            return m;
        }
        passOverLayers();
        thickenToDepth();
        finishRows();
        // Very large thicknesses can overflow the sum; without this stop, infinities would run on
        // into the model.
        if (!std::isfinite(m.total)) {
            // Thicknesses beyond any number: the grid keeps what the user typed.
            m.rows = in_.rows;
            m.thickenedTo.reset();
            return refuse(tooThickText());
        }
        if (texts()) m.sh = num::computed(m.total);

        if (!le(m.hRasch, m.total)) {
            m.status = Status::Insufficient;
            m.statusText = insufficientText();
            // The thicknesses and the relative depth are still shown for a table that is too thin,
            // but the resistivities stay empty, which the checks recognise.
            setShown(m.hTL, m.hTLValue, (relativeDepthH1(m, To, L) - To) / L, 5);
            return m;
        }
        m.status = Status::Sufficient;
        m.statusText = sufficientText();
        modelValues();
        // The status stays Sufficient when modelValues() fails, so readers of the model must look
        // at problem first.
        if (!m.problem.isEmpty()) {
            clearRatios();
            m.statusText = m.problem;
        }
        return m;
    }

private:

    // Keeps the number, the cell text and thickenedTo in step; whoever changes the last layer's
    // thickness needs all three.
    void setThickness(int i, double h)
    {
        c.h[size_t(i)] = h;
        m.rows[i].h = num::computed(h);
        m.thickenedTo = m.rows[i].h;
    }

    // Step 3: the rod's length in every layer, the total and the minima; the last layer
    // may grow down to the rod's end.
    void passOverLayers()
    {
        // r is the depth of the current layer's top. With To = 0.5, L = 3 and layers of 2, 4 and 5
        // m, the rod has 2 - 0.5 = 1.5 m in the first, 3.5 - 2 = 1.5 m in the second and 0 in the
        // third.
        double r = 0;
        for (int i = 0; i < n; ++i) {
            double h = r3(c.h[size_t(i)]);
            double li = 0;
            const bool last = i == n - 1;
            const auto thicken = [&] {
                // Grows the last layer just far enough to hold the rod's end: from a top at 2 m
                // and a thickness of 1 m to 3.5 - 2 = 1.5 m. The lambda changes h itself, which
                // the code after it relies on.
                if (in_.adjustLastLayer && last && gt(To + L - r, h)) {
                    h = r3(To + L - r);
                    setThickness(i, h);
                }
            };
            if (lt(To, r + h) && gt(To + L, r)) {
                // The four tests run in turn on the current h.
                if (le(r, To) && gt(To + L, r + h)) {
                    thicken();
                    li = r + h - To;
                }
                if (le(r, To) && le(To + L, r + h)) li = L;
                if (gt(r, To) && le(To + L, r + h)) li = To + L - r;
                if (gt(r, To) && gt(To + L, r + h)) {
                    thicken();
                    li = h;
                }
            } else if (!lt(To, r + h) && in_.adjustLastLayer && last) {
                // The last layer ends at or above the rod's top, so it is stretched over the whole
                // rod and the length in it becomes L. For To = 2, L = 3 and a single layer of 1.5
                // m, h becomes 5 and li = 5 - 2 = 3.
                h = r3(To + L - r);
                setThickness(i, h);
                li = r + h - To;
            }
            li = r3(li);
            setLi(i, li);
            r = r3(r + h);
            // Adds the stored thickness after a possible growth, so the total includes it.
            m.total = r3(m.total + r3(c.h[size_t(i)]));
            noteMinima(i, li);
        }
        showMinima();
    }

    // Step 6.
    void modelValues()
    {
        // modelValues() runs after the table has proved to be non-empty, so the first layer
        // exists.
        const double H1 = c.h[0];
        const auto relativeDepth = [&] { setShown(m.hTL, m.hTLValue, (relativeDepthH1(m, To, L) - To) / L, 5); };
        // Real layers keep their own resistivities and boundary; no sums are formed and no steps
        // are recorded.
        if (m.realLayers) {
            setText(m.pe1, m.pe1Value, in_.rows[0].ro, c.ro[0]);
            setText(m.pe2, m.pe2Value, in_.rows[1].ro, c.ro[1]);
            setText(m.pe, m.peValue, in_.rows[0].ro, c.ro[0]);
            setShown(m.pe1Pe2, m.pe1Pe2Value, c.ro[0] / c.ro[1], 3);
            setShown(m.hTL, m.hTLValue, (H1 - To) / L, 5);
            return;
        }
        // All soil down to Hрасч is the first layer: both model layers take its resistivity and
        // the ratio is exactly 1.
        if (le(m.hRasch, H1)) {
            setText(m.pe1, m.pe1Value, in_.rows[0].ro, c.ro[0]);
            setText(m.pe2, m.pe2Value, in_.rows[0].ro, c.ro[0]);
            setText(m.pe, m.peValue, in_.rows[0].ro, c.ro[0]);
            setText(m.pe1Pe2, m.pe1Pe2Value, QStringLiteral("1"), 1);
            relativeDepth();
            m.steps.inLayer1 = true;
            return;
        }
        // Hрасч at or above the rod's end leaves the lower model layer without thickness.
        if (le(m.hRasch, To + L)) {
            m.problem = QStringLiteral(
                            "Ошибка. Расчетная глубина двухслойной модели земли Hрасч = %1 м должна быть больше "
                            "глубины нижнего конца заземлителя To+L = %2 м. Проверьте коэффициент расчетной "
                            "глубины в настройках программы.")
                            .arg(num::computed(m.hRasch), f3(To + L));
            return;
        }
        double r = 0, rem = 0;
        int b = -1;
        // The upper layer must come first: it hands on the depth reached, the layer where it
        // stopped and what is left of that layer.
        if (!upperLayer(r, rem, b)) return;
        if (!lowerLayer(r, rem, b)) return;
        if (refuseZeroResistivity()) return;
        setShown(m.pe1Pe2, m.pe1Pe2Value, m.pe1Value / m.pe2Value, 3);
        relativeDepth();
    }

    // The upper model layer over [0, H1э]: ρ1э = H1э/Σ.
    bool upperLayer(double& r, double& rem, int& b)
    {
        // Sums thickness over resistivity down to the rod's end. For To = 0.5, L = 3, 2 m of 100
        // and 4 m of 50 Ohm m: 2/100 + 1.5/50 = 0.05, ρ1э = 3.5/0.05 = 70, and 2.5 m of the second
        // layer remain.
        const double he1 = To + L;
        double s = 0;
        for (int i = 0; i < n && b < 0; ++i) {
            const double h = c.h[size_t(i)], ro = c.ro[size_t(i)], li = c.li[size_t(i)];
            if (lt(he1, r + h)) {
                b = i;
                if (le(r, To)) {
                    // This layer also holds the soil above the rod, so the stretch from the
                    // layer's top counts and not the rod's length: 3.5 m rather than 3 m for a top
                    // at 0.
                    s += (he1 - r) / ro;
                    m.steps.upper << term(i, u'H', Mark::Prime, he1 - r, {});
                    rem = num::shown(r + h - he1, 3);
                    r = he1;
                } else {
                    // The layer starts below the rod's top, so its length li from passOverLayers()
                    // is already the stretch from its top to the rod's end.
                    s += li / ro;
                    m.steps.upper << term(i, u'L', Mark::None, li, m.rows[i].li);
                    r += li;
                    rem = num::shown(h - li, 3);
                }
                break;
            }
            s += h / ro;
            m.steps.upper << term(i, u'H', Mark::None, h, m.rows[i].h);
            r += h;
            // The rod ends on this layer's bottom: nothing of it remains, and the lower model
            // layer starts with the next one. Setting b also ends the loop.
            if (!gt(he1, r)) {
                rem = 0;
                b = i + 1;
            }
        }
        // Guards the indexing in lowerLayer(), which needs b to be an existing layer, and the
        // division by the sum.
        if (b < 0 || b >= n || !(s > 0)) {
            m.problem = QStringLiteral(
                "Ошибка. Общая толщина слоев многослойного грунта недостаточна для выполнения расчета.");
            return false;
        }
        setResistivity(m.pe1, m.pe1Value, he1 / s);
        m.steps.boundary = b + 1;
        m.steps.remainder = rem;
        return true;
    }

    // The lower model layer over [H1э, Hрасч].
    bool lowerLayer(double r, double rem, int b)
    {
        ModelSteps& st = m.steps;
        // One layer is enough if the boundary layer is the last, or if it, or the part of it left
        // below the rod, reaches Hрасч. Testing for the last layer first also keeps the access to
        // layer b + 1 below within range.
        st.lowerInOneLayer = b == n - 1 || (rem == 0 && le(m.hRasch, r + c.h[size_t(b)]))
                             || (rem > 0 && le(m.hRasch, r + rem));
        if (st.lowerInOneLayer) {
            setText(m.pe2, m.pe2Value, in_.rows[b].ro, c.ro[size_t(b)]);
            return true;
        }
        // The formula depends on whether resistivity rises or falls from the boundary layer to the
        // next one; deeper layers have no say in it.
        st.rising = gt(c.ro[size_t(b) + 1], c.ro[size_t(b)]);
        st.weighted = (st.rising ? in_.settings.incRoFormula : in_.settings.decRoFormula) == 1;
        double p = 0, s = 0;
        for (int i = b; i < n; ++i) {
            const double h = c.h[size_t(i)];
            // roundRowsFirst affects just the test of whether the layer fits whole; the thickness
            // used in the sum is rounded to 3 decimals either way.
            const double hTest = in_.roundRowsFirst ? r3(h) : h;
            double hi = 0;
            Mark mark = Mark::Double;
            QString text;
            if (i == b && rem != 0) {
                // The first summand is what the upper layer left over, not the layer's full
                // thickness, which would count the part beside the rod twice.
                hi = r3(rem);
            } else if (le(r + hTest, m.hRasch)) {
                hi = r3(h);
                mark = Mark::None;
                text = m.rows[i].h;
            } else {
                // The layer that crosses Hрасч is cut there. The loop does not stop: layers below
                // it get a thickness of 0, add nothing and are not listed.
                hi = num::shown(m.hRasch - r, 3);
            }
            if (st.weighted)
                p += hi * c.ro[size_t(i)];
            else
                s += hi / c.ro[size_t(i)];
            r = r3(r + hi);
            if (hi > 0) st.lower << term(i, u'H', mark, hi, text);
        }
        const double h2 = m.hRasch - L - To;
        // Weighted by thickness or through conductances: 2.5 m of 50 and 1 m of 200 Ohm m over 3.5
        // m give 325/3.5 = 92.86 or 3.5/0.055 = 63.64. modelValues() has made sure that h2 is
        // above 0.
        const double pe2 = st.weighted ? p / h2 : (s > 0 ? h2 / s : 0);
        setResistivity(m.pe2, m.pe2Value, pe2);
        return true;
    }
};

// The horizontal conductor at depth T: Hрасч = K·L + T (capped); the upper model layer ends at
// the bottom of the layer that holds the conductor.
class HorizontalReduction : ReductionBase {
public:
    HorizontalReduction(const ModelInput& in) : ReductionBase(in), T(in.To) { m.electrode = Electrode::Horizontal; }

    Model run()
    {
        n = layerCount(in_.rows);
        m.hRasch0 = num::shown(in_.settings.kHras * L + T, 3);
        // hRasch0 keeps the uncapped depth: K = 0.2, L = 40 and T = 0.5 give 8.5 m, which a cap of
        // 8 m lowers to 8.
        m.hRasch = in_.settings.hMax > 0 && in_.settings.hMax < m.hRasch0 ? in_.settings.hMax : m.hRasch0;
        if (!(L > 0)) return refuse(QStringLiteral("Ошибка. Длина заземлителя должна быть больше 0."));
        if (n == 0) {
            m.status = Status::Empty;
            m.statusText = emptyGridText();
            return m;
        }
        if (const QString bad = readCells(in_.rows, n, c); !bad.isEmpty()) return refuse(bad);
        passOverLayers();
        thickenToDepth();
        finishRows();
        if (!std::isfinite(m.total)) {
            m.rows = in_.rows;
            m.thickenedTo.reset();
            return refuse(tooThickText());
        }
        if (texts()) m.sh = num::computed(m.total);
        if (lt(m.total, m.hRasch)) {
            m.status = Status::Insufficient;
            m.statusText = insufficientText();
            return m;
        }
        m.status = Status::Sufficient;
        m.statusText = sufficientText();
        modelValues();
        if (!m.problem.isEmpty()) {
            m.he1.clear();
            m.he2.clear();
            m.hTL.clear();
            m.he1Value = m.he2Value = m.hTLValue = 0;
            clearRatios();
            m.statusText = m.problem;
        }
        return m;
    }

private:
    const double T;  // the conductor's depth

    // (H1э − T)/L of a conductor, (H1э − T)/√S of a grid.
    void setRelativeDepth(double he1)
    {
        // A grid is told apart by a positive area, and its ratio is kept with 7 decimals instead
        // of 5.
        if (in_.gridArea > 0) setShown(m.hTL, m.hTLValue, (he1 - T) / std::sqrt(in_.gridArea), 7);
        else setShown(m.hTL, m.hTLValue, (he1 - T) / L, 5);
    }

    // The conductor's length in the one layer that holds it; the last layer may grow down to T.
    void passOverLayers()
    {
        double z = 0;
        const double t = r3(T);
        for (int i = 0; i < n; ++i) {
            double h = r3(c.h[size_t(i)]);
            const double bottom = r3(z + h);
            double li = 0;
            // A layer owns its top but not its bottom: with layers of 2 and 4 m, a conductor at
            // exactly 2 m lies in the second, so it is not counted in both.
            if (r3(z) <= t && t < bottom) {
                li = r3(L);
            } else if (t >= bottom && in_.adjustLastLayer && i == n - 1) {
                // The layer is first grown down to the conductor's depth; thickenToDepth() then
                // extends it to Hрасч where that lies deeper.
                h = r3(T - z);
                c.h[size_t(i)] = h;
                m.rows[i].h = num::computed(h);
                m.thickenedTo = m.rows[i].h;
                li = r3(L);
            }
            // Must come before z moves on, since blockLengthIn() expects the layer's top.
            if (in_.block) li = blockLengthIn(z);
            setLi(i, li);
            z = r3(z + h);
            m.total = r3(m.total + c.h[size_t(i)]);
            // A negative minimaDepth takes the minima from the layers that hold the electrode;
            // otherwise the one layer around that depth supplies them. By now z is the layer's
            // bottom, so z - h is its top, and the 1 merely marks the row as counted.
            if (in_.minimaDepth < 0)
                noteMinima(i, li);
            else if (r3(z - h) <= r3(in_.minimaDepth) && r3(in_.minimaDepth) < z)
                noteMinima(i, 1);
        }
        showMinima();
    }

    // The box foundation's length in the layer whose top lies at `top`: the block reaches every
    // layer that starts at or above its base, also one that starts exactly there.
    double blockLengthIn(double top) const { return r3(T) >= r3(top) ? r3(L) : 0; }

    void modelValues()
    {
        if (le(m.hRasch, c.h[0])) {
            m.steps.inLayer1 = true;
            setShown(m.he1, m.he1Value, m.hRasch, 3);
            setText(m.pe1, m.pe1Value, in_.rows[0].ro, c.ro[0]);
            setText(m.pe2, m.pe2Value, in_.rows[0].ro, c.ro[0]);
            setText(m.pe, m.peValue, in_.rows[0].ro, c.ro[0]);
            setText(m.he2, m.he2Value, QStringLiteral("0"), 0);
            setText(m.pe1Pe2, m.pe1Pe2Value, QStringLiteral("1"), 1);
            setRelativeDepth(m.he1Value);
            return;
        }
        // Upper model layer: the layers above the conductor's level, then the one holding it,
        // whole or down to Hрасч.
        double z = 0, sum = 0;
        // k becomes the index of the layer where the lower model layer starts; -1 means that no
        // layer reached below the conductor.
        int k = -1;
        for (int i = 0; i < n; ++i) {
            const double ro = c.ro[size_t(i)], h = r3(c.h[size_t(i)]);
            const QString whole = texts() ? num::computed(h) : QString();
            // With T = 2.5, Hрасч = 10.5 and layers of 2 m at 100, 4 m at 50 and 5 m at 200 Ohm m,
            // the first lies above the conductor and the second holds it: H1э = 6 m and ρ1э =
            // 6/(0.02 + 0.08) = 60.
            if (!lt(T, z + h)) {
                sum += h / ro;
                m.steps.upper << term(i, u'H', Mark::None, h, whole);
                z = r3(z + h);
                continue;
            }
            if (gt(m.hRasch, z + h)) {
                sum += h / ro;
                m.steps.upper << term(i, u'H', Mark::None, h, whole);
                z = r3(z + h);
                k = i + 1;
            } else {
                // Hрасч falls inside the conductor's layer, so the upper model layer ends there
                // and lowerLayer() finds no depth left.
                sum += (m.hRasch - z) / ro;
                m.steps.upper << term(i, u'H', Mark::Prime, m.hRasch - z, {});
                z = r3(m.hRasch);
                k = i;
            }
            break;
        }
        if (k < 0 || !(sum > 0)) {
            m.problem = QStringLiteral(
                "Ошибка. Глубина заложения заземлителя превышает общую толщину слоев многослойного грунта.");
            return;
        }
        const double he1 = z, shownHe1 = num::fifteenDigits(he1);
        setText(m.he1, m.he1Value, texts() ? num::computed(shownHe1) : QString(), shownHe1);
        setResistivity(m.pe1, m.pe1Value, he1 / sum);
        m.steps.boundary = k + 1;
        // Runs before the zero check and the ratio, because it sets ρ2э.
        lowerLayer(he1, k);
        if (refuseZeroResistivity()) return;
        setShown(m.pe1Pe2, m.pe1Pe2Value, m.pe1Value / m.pe2Value, 3);
        setRelativeDepth(m.he1Value);
    }

    void lowerLayer(double he1, int k)
    {
        ModelSteps& st = m.steps;
        // The upper layer already reaches Hрасч: the lower one has no thickness and repeats ρ1э,
        // which makes the ratio 1. Returning here also protects the layer accesses below when k is
        // past the end.
        if (r3(m.hRasch) == r3(he1) || k >= n) {
            st.upperToDepth = true;
            setText(m.he2, m.he2Value, QStringLiteral("0"), 0);
            setText(m.pe2, m.pe2Value, m.pe1, m.pe1Value);
            return;
        }
        // The 2 decimals concern the shown thickness; the resistivity below is computed from the
        // difference itself.
        setShown(m.he2, m.he2Value, m.hRasch - he1, 2);
        st.lowerInOneLayer = k == n - 1 || le(m.hRasch, c.h[size_t(k)] + he1);
        if (st.lowerInOneLayer) {
            setText(m.pe2, m.pe2Value, in_.rows[k].ro, c.ro[size_t(k)]);
            return;
        }
        // The direct comparison differs from the rod's, which rounds both values to 3 decimals.
        // Layer k + 1 exists because the last layer was handled above.
        st.rising = c.ro[size_t(k) + 1] > c.ro[size_t(k)];
        st.weighted = (st.rising ? in_.settings.incRoFormula : in_.settings.decRoFormula) == 1;
        double z = he1, w = 0, sum = 0;
        for (int i = k; i < n; ++i) {
            const double h = c.h[size_t(i)];
            double hi = 0;
            Mark mark = Mark::None;
            QString text;
            if (!lt(m.hRasch, z + h)) {
                hi = h;
                text = m.rows[i].h;  // a thickened last layer as the reduction took it
            } else {
                // Cuts the layer at Hрасч; for layers below that depth the result is 0 and no step
                // is listed.
                hi = num::shown(m.hRasch - z, 3);
                mark = Mark::Double;
            }
            if (st.weighted)
                w += c.ro[size_t(i)] * hi;
            else
                sum += hi / c.ro[size_t(i)];
            z = r3(z + hi);
            if (hi > 0) st.lower << term(i, u'H', mark, hi, text);
        }
        const double h2 = m.hRasch - he1;
        const double pe2 = st.weighted ? w / h2 : (sum > 0 ? h2 / sum : 0);
        setResistivity(m.pe2, m.pe2Value, pe2);
    }
};

}  // namespace

// H1 for the relative depth: the real boundary when two layers are kept, otherwise the rod's lower
// end.
double relativeDepthH1(const Model& m, double To, double L) { return m.realLayers ? m.he1Value : To + L; }

// Any electrode other than Horizontal is reduced as a rod. Each call builds a fresh object, so no
// state passes from one reduction to the next.
Model reduce(const ModelInput& in)
{
    if (in.electrode == Electrode::Horizontal) return HorizontalReduction(in).run();
    return Reduction(in).run();
}

// The two string arguments are ignored. The result holds the model's texts, which are empty after
// a numbers-only run.
WrittenResistivities writtenResistivities(const Model& m, const QString&, const QString&) { return {m.pe1, m.pe2}; }

QStringList ratioTitles(const QString& htl) { return {QStringLiteral("p1э/p2э"), htl, QStringLiteral("рэ/р2э")}; }

Equivalent equivalent(const Model& m, double To, double L, const QStringList& titles)
{
    Equivalent e;
    if (!m.problem.isEmpty()) {
        e.problem = m.problem;
        return e;
    }
    const double pe1 = m.pe1Value, pe2 = m.pe2Value;
    // Checked before the divisions by ρ2э and L.
    if (!m.sufficient() || !(pe2 > 0) || !(L > 0)) {
        e.problem = QStringLiteral(
            "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. Добавьте слои грунта "
            "или увеличьте толщину имеющихся слоев.");
        return e;
    }
    const bool horizontal = m.electrode == Electrode::Horizontal;
    e.p1p2 = num::shown(pe1 / pe2, 3);
    // Rounded to 3 decimals for a conductor and 5 for a rod, and the lookup receives this rounded
    // value.
    e.htl = num::shown((m.he1Value - To) / L, horizontal ? 3 : 5);
    const coef::Result res = coef::lookup(coef::retitled(horizontal ? coef::gor2land1() : coef::vert2land1(), titles), {e.p1p2, e.htl});
    if (!res.value) {
        e.problem = res.problem;
        // Marks a failed lookup, so callers can tell it from a model that could not be built.
        e.noCell = true;
        return e;
    }
    e.pep2 = *res.value;
    e.pe = readBack("0.##", e.pep2 * pe2);  // ρэ printed with "0.##" and read back
    return e;
}

bool withinLimits(double p1p2, double htl)
{
    // Rounding comes first so that values a hair outside the limits still pass: 0.00996 becomes
    // 0.01 and 100.00004 becomes 100.
    const double p = num::round(p1p2, 4), h = num::round(htl, 5);
    return p >= 0.01 && p <= 100 && h >= 0.05 && h <= 4;
}

bool withinLimits(Electrode e, double p1p2, double htl)
{
    // A rod keeps its own depth limits of 0.05 to 4; other electrodes share the range of the
    // resistivity ratio but need a relative depth between 0 and 1.
    if (e == Electrode::Rod) return withinLimits(p1p2, htl);
    const double p = num::round(p1p2, 4), h = num::round(htl, 5);
    return p >= 0.01 && p <= 100 && h >= 0 && h <= 1;
}

// Reads the texts of the model, so it needs one reduced with texts on; after a numbers-only run
// ρ1э and ρ2э look empty. The model's own problem wins over the plain "fill the table" message.
QString checkSoil(const Model& m)
{
    if (m.status == Status::Empty && m.problem.isEmpty()) return QStringLiteral("Заполните таблицу параметров слоев грунта.");
    if (!m.problem.isEmpty()) return m.problem;
    if (m.pe1.isEmpty() || m.pe2.isEmpty())
        return QStringLiteral(
            "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. Добавьте слои грунта "
            "или увеличьте толщину имеющихся слоев.");
    return {};
}

QString checkRatios(const Model& m, double T, double L, const QString& electrode, int htlDecimals)
{
    // Works from the ratio as printed, so the verdict agrees with the number the user sees.
    const double p = num::round(value(m.pe1Pe2), 4);
    if (p < 0.01 || p > 100)
        return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                              "двухслойной модели земли p1э/p2э должно быть в пределах от 0,01 до 100.");
    // The depth is recomputed from the printed H1э and passed through a mask of 3 or 5 decimals
    // before the limits are tested. L must not be 0; a model reduced with such a length already
    // carries a problem.
    const double h = htlDecimals == 3 ? num::round(readBack("0.###", (value(m.he1) - T) / L), 4)
                                      : num::round(readBack("0.#####", (value(m.he1) - T) / L), 5);
    if (h < 0 || h > 1)
        return QStringLiteral("Ошибка. Относительная глубина заложения %1 заземлителя (H1э-T)/L "
                              "должна быть в пределах от 0 до 1.")
            .arg(electrode);
    return {};
}

// Returns the first message that applies, or an empty string. The soil is checked before the
// ratios, because a model without resistivities has no ratio to judge. realLayerMessages changes
// the wording, not the limits.
QString checkModel(const Model& m, double To, double L, bool realLayerMessages)
{
    if (m.electrode == Electrode::Horizontal) {
        const QString soil = checkSoil(m);
        return soil.isEmpty() ? checkRatios(m, To, L) : soil;
    }
    if (m.status == Status::Empty && m.problem.isEmpty()) return QStringLiteral("Заполните таблицу параметров слоев грунта.");
    if (!m.problem.isEmpty()) return m.problem;
    if (m.pe1.isEmpty() || m.pe2.isEmpty())
        return QStringLiteral(
            "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. Добавьте слои грунта "
            "или увеличьте толщину имеющихся слоев.");
    const double p = num::round(value(m.pe1Pe2), 4);
    if (p < 0.01 || p > 100)
        return realLayerMessages
                   ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                    "двухслойного грунта p1/p2 должно быть в пределах от 0,01 до 100.")
                   : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                    "двухслойной модели земли p1э/p2э должно быть в пределах от 0,01 до 100.");
    // Rounded like the limits in withinLimits(): 0.049996 becomes 0.05 and is accepted.
    const double h = num::round(readBack("0.#####", (value(m.he1) - To) / L), 5);
    if (h < 0.05 || h > 4)
        return realLayerMessages
                   ? QStringLiteral("Ошибка. Относительная глубина заложения вертикального заземлителя (H1-Tо)/L "
                                    "должна быть в пределах от 0,05 до 4.")
                   : QStringLiteral("Ошибка. Относительная глубина заложения вертикального заземлителя (H1э-Tо)/L "
                                    "должна быть в пределах от 0,05 до 4.");
    return {};
}

// Each pair is a field's caption and its hint. The pairs are matched to ModelCaptions by position,
// so both branches must list them in the same order: upper thickness and resistivity, lower
// thickness and resistivity, ratio, relative depth, ρэ/ρ2э.
ModelCaptions captions(bool realLayers)
{
    const QString depthHint = QStringLiteral("Относительная глубина заложения вертикального заземлителя");
    if (realLayers)
        return {{QStringLiteral("Н1, м:"), QStringLiteral("Толщина верхнего слоя двухслойного грунта, м")},
                {QStringLiteral("p1, Ом м:"),
                 QStringLiteral("Удельное сопротивление верхнего слоя двухслойного грунта, Ом м")},
                {QStringLiteral("Н2, м:"), QStringLiteral("Толщина нижнего слоя двухслойного грунта, м")},
                {QStringLiteral("p2, Ом м:"),
                 QStringLiteral("Удельное сопротивление нижнего слоя двухслойного грунта, Ом м")},
                {QStringLiteral("p1/р2:"),
                 QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта")},
                {QStringLiteral("(Н1-То)/L:"), depthHint},
                {QStringLiteral("pэ/р2:"),
                 QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                                "сопротивления его нижнего слоя")}};
    return {{QStringLiteral("Н1э, м:"), QStringLiteral("Толщина верхнего слоя двухслойной модели земли, м")},
            {QStringLiteral("p1э, Ом м:"),
             QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели земли, Ом м")},
            {QStringLiteral("Н2э, м:"), QStringLiteral("Толщина нижнего слоя двухслойной модели земли, м")},
            {QStringLiteral("р2э, Ом м:"),
             QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели земли, Ом м")},
            {QStringLiteral("p1э/р2э:"),
             QStringLiteral(
                 "Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли")},
            {QStringLiteral("(Н1э-То)/L:"), depthHint},
            {QStringLiteral("pэ/р2э:"),
             QStringLiteral("Отношение эквивалентного удельного сопротивления многослойного грунта и эквивалентного "
                            "удельного сопротивления нижнего слоя двухслойной модели земли")}};
}

// Used by both reductions when the summed thickness is no longer a finite number.
QString tooThickText() { return QStringLiteral("Ошибка. Общая толщина слоев грунта слишком велика."); }

}  // namespace layers
