/*
 * Interpolates coefficients from stored tables and, where a table gives no value, words the
 * reason. Each accessor describes one table in a static Table; lookup() rounds the arguments to
 * comparable keys, takes the rows from MemoryTable::of and lets a CoefCell bracket the keys,
 * collect the corner rows and interpolate. The outcome travels in a Result, whose refusal text
 * refusal() can join to a caller's own wording. InterpolateK works apart from CoefCell: it
 * brackets the first key itself and extrapolates along the second. The binary searches need rows
 * and nodes in ascending order, and the member list and retitled() tell tables apart by address.
 */
#include "CoefLookup.h"

#include "CoefTable.h"
#include "NumText.h"

#include <QMap>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace coef {

// The description is built on the first call and the same object is returned from then on, so its
// address can serve as the table's identity. Four keys allow cells of up to 2 * 2 * 2 * 2 = 16
// rows.
const Table& vz2land()
{
    static const Table t = titled(Table{QStringLiteral("vz2land"), QStringLiteral("vz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("D")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, -1}, {QStringLiteral("L, м"), QStringLiteral("H, м"), QStringLiteral("р1/р2"), QStringLiteral("D, м"), QStringLiteral("A")});
    return t;
}

const Table& vert2land1()
{
    static const Table t = titled(Table{QStringLiteral("vert_2land1"), QStringLiteral("vert_2land1.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         -1}, {QStringLiteral("p1э/p2э"), QStringLiteral("(H1э-To)/L"), QStringLiteral("рэ/р2э")});
    return t;
}

const Table& gor2land1()
{
    static const Table t = titled(Table{QStringLiteral("gor_2land1"), QStringLiteral("gor_2land1.DB"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         -1}, {QStringLiteral("p1э/p2э"), QStringLiteral("(H1э-T)/L"), QStringLiteral("рэ/р2э")});
    return t;
}

// Ratios that come through InterpolatePsr are already rounded, H_L to 3 decimals and D_L to 4, and
// D_L is at least 0.001.
const Table& psr()
{
    static const Table t = titled(Table{QStringLiteral("Psr"), QStringLiteral("Psr.db"), {QStringLiteral("H_L"), QStringLiteral("D_L")},
                         QStringLiteral("Psr"), {1, 2, 4}, 2, false, 0}, {QStringLiteral("T / L"), QStringLiteral("D / L"), QStringLiteral("Pср")});
    return t;
}

const Table& gz2land()
{
    static const Table t = titled(Table{QStringLiteral("gz2land"), QStringLiteral("gz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("T")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, -1}, {QStringLiteral("L, м"), QStringLiteral("H, м"), QStringLiteral("р1/р2"), QStringLiteral("To, м"), QStringLiteral("A")});
    return t;
}

const Table& gz2_1land()
{
    static const Table t = titled(Table{QStringLiteral("gz2_1land"), QStringLiteral("gz2_1land.DB"),
                         {QStringLiteral("L"), QStringLiteral("P1_P2"), QStringLiteral("H"), QStringLiteral("T")},
                         QStringLiteral("Pe_P2"), {1, 2, 4, 8, 16}, 3, true, -1}, {QStringLiteral("L, м"), QStringLiteral("р1/р2"), QStringLiteral("H, м"), QStringLiteral("T, м"), QStringLiteral("pe/p2")});
    return t;
}

const Table& vert2land()
{
    static const Table t = titled(Table{QStringLiteral("vert_2land"), QStringLiteral("vert_2land.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("p1/p2"), QStringLiteral("H/Lв"), QStringLiteral("рэ/р2")});
    return t;
}

// A single key gives either the row on its node or the two rows around the sought value.
const Table& fund1land2()
{
    static const Table t = titled(Table{QStringLiteral("fund1_land2"), QStringLiteral("fund1_land2.db"), {QStringLiteral("C_Lv")},
                         QStringLiteral("R1"), {1, 2}, 3, true, 0}, {QStringLiteral("с/Lв"), QStringLiteral("Кф")});
    return t;
}

const Table& fund4land2()
{
    static const Table t = titled(Table{QStringLiteral("fund4_land2"), QStringLiteral("fund4_land2.db"),
                         {QStringLiteral("A_Lv"), QStringLiteral("C_Lv")}, QStringLiteral("R1"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("а/Lв"), QStringLiteral("с/Lв"), QStringLiteral("Кф")});
    return t;
}

const Table& fund4grland2()
{
    static const Table t = titled(Table{QStringLiteral("fund4gr_land2"), QStringLiteral("fund4gr_land2.db"),
                         {QStringLiteral("A2_Lv"), QStringLiteral("A2_A1"), QStringLiteral("C_Lv")}, QStringLiteral("R1"),
                         {1, 2, 4, 8}, 3, true, -1, 1}, {QStringLiteral("а2/Lв"), QStringLiteral("а2/а1"), QStringLiteral("с/Lв"), QStringLiteral("Кф")});
    return t;
}

// The counts stop at 2 although there are two keys: a value comes from one row or from a pair
// along one key, and a cell of four rows is refused.
const Table& lattice()
{
    static const Table t = [] {
        Table m = titled(Table{QStringLiteral("m"), QStringLiteral("m.DB"), {QStringLiteral("N"), QStringLiteral("Otn")},
                               QStringLiteral("M"), {1, 2}, 2, true, -1, -1, 1, false},
                         {QStringLiteral("Тип"), QStringLiteral("Отношение"), QStringLiteral("m")});
        // Makes run() round a row that is hit exactly too; without it such a row would go out as
        // stored.
        m.roundRow = true;
        return m;
    }();
    return t;
}

// InterpolateK does not read the counts; it checks for itself that a node has two e rows. In
// lookup() the list {2} would accept just a cell with one key between nodes and the other on a
// node.
const Table& k1()
{
    static const Table t = titled(Table{QStringLiteral("k1"), QStringLiteral("k1.db"), {QStringLiteral("H_S"), QStringLiteral("E")},
                         QStringLiteral("K"), {2}, 2, true, -1}, {QStringLiteral("Ктs"), QStringLiteral("e"), QStringLiteral("К1")});
    return t;
}

const Table& k2()
{
    static const Table t = titled(Table{QStringLiteral("k2"), QStringLiteral("k2.DB"), {QStringLiteral("H_S"), QStringLiteral("E")},
                         QStringLiteral("K"), {2}, 2, true, -1}, {QStringLiteral("Ктs"), QStringLiteral("e"), QStringLiteral("К2")});
    return t;
}

namespace {
QString kiPlastOrientation(int key, double v)
{
    // An empty string tells coefKeyText to print the number instead, so N and S_A, as well as an
    // orientation that is neither 0 nor 1, appear as numbers.
    if (key != 0) return {};
    return v == 1 ? QStringLiteral("поперек оси") : v == 0 ? QStringLiteral("вдоль оси") : QString();
}
}  // namespace

const Table& kiPlast()
{
    static const Table t = [] {
        // The first key is an SQL expression, not a column name: it turns the stored orientation
        // into 1 or 0, and into null for other text. InterpolateKIPlast passes the same two
        // numbers, so both places have to change together. With the orientation fixed, two keys
        // are left to bracket, hence at most 4 rows.
        Table k{QStringLiteral("ki_plast"), QStringLiteral("ki_plast.db"),
                {QStringLiteral("(case Orient when 'поперек оси' then 1 when 'вдоль оси' then 0 end)"), QStringLiteral("N"),
                 QStringLiteral("S_A")},
                QStringLiteral("KI"), {1, 2, 4}, 3, true, -1};
        // The orientation selects the cell's rows; N and S_A are bracketed over both orientations.
        k.fixedKeys = 1;
        // Nodes may therefore come from the other orientation. If n = 4 is stored for one
        // orientation only, a lookup of n = 4 in the other still picks node 4, finds no row there
        // and is refused with the missing row named, rather than interpolated between its
        // neighbours.
        k.fixedFilter = false;
        k.titles = {QStringLiteral("Ориентация"), QStringLiteral("n, шт."), QStringLiteral("s/b"), QStringLiteral("k")};
        k.keyText = kiPlastOrientation;
        return k;
    }();
    return t;
}

// Returns null for a name outside the three, so a caller has to test the pointer before using it.
// The comparison is case-sensitive. The pointers lead to statics and stay valid.
const Table* inputResistance(const QString& table)
{
    static const auto member = [](const char* name) {
        return titled(Table{QLatin1String(name), QLatin1String(name) + QStringLiteral(".db"),
                            {QStringLiteral("L"), QStringLiteral("Rp")}, QStringLiteral("Zo"), {1, 2, 4}, 2, false, -1},
                      {QStringLiteral("L, км"), QStringLiteral("Rпер., Ом км"), QStringLiteral("Zвх., Ом")});
    };
    static const Table z15 = member("Z15"), z075 = member("Z075"), z05 = member("Z05");
    for (const Table* t : {&z15, &z075, &z05})
        if (t->table == table) return t;
    return nullptr;
}

namespace {

using Row = MemoryTable::Row;
using RowIt = std::vector<Row>::const_iterator;

// The key as the query compared it: its 15 significant digits read back, without the text in
// between.
double queryKey(double x)
{
    // Infinities and NaN pass through unchanged for the later checks to handle, and a negative
    // zero becomes a plain 0.
    if (!std::isfinite(x) || x == 0) return x == 0 ? 0 : x;
    char buf[32];
    // One digit before the point and 14 after it make 15 significant digits. A computed 0.1 + 0.2
    // = 0.30000000000000004 becomes 0.3 and so meets a stored node 0.3 exactly, instead of falling
    // just above it and bracketing with the next node.
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    double v = x;
    std::from_chars(buf, end, v);
    return v;
}

// A value of key k as a message names it.
QString coefKeyText(const Table& t, int k, double v)
{
    if (t.keyText) {
        const QString text = t.keyText(k, v);
        if (!text.isEmpty()) return text;
    }
    return num::general(v);
}

// "p1/p2 = 7,5, c/Lв = 2" over the keys before `to` (the sought values or a row's keys).
QString coefKeysText(const Table& t, const double* values, int to, bool sought)
{
    QStringList parts;
    // Stopping at `to` lets noGroup() name the fixed keys alone, while the other callers pass the
    // full number of keys.
    for (int k = 0; k < to; ++k)
        parts << coef::keyTitle(t, k) + QStringLiteral(" = ")
                     + (sought && !t.keyText ? num::computed(values[k]) : coefKeyText(t, k, values[k]));
    return parts.join(QStringLiteral(", "));
}

// Rows compared on their first n keys with the values v.
bool coefRowBelow(const Row& r, const double* v, int n)
{
    // The first key that differs decides: with n = 2 the row (1, 9) lies below (2, 0). Rows that
    // agree on all n keys are neither below nor above, and n = 0 makes all rows equal. A NaN in v
    // compares false both ways and would pass as equal, so run() and bracket() turn it away
    // beforehand.
    for (int k = 0; k < n; ++k) {
        if (r.keys[size_t(k)] < v[k]) return true;
        if (v[k] < r.keys[size_t(k)]) return false;
    }
    return false;
}
bool coefRowAbove(const Row& r, const double* v, int n)
{
    for (int k = 0; k < n; ++k) {
        if (v[k] < r.keys[size_t(k)]) return true;
        if (r.keys[size_t(k)] < v[k]) return false;
    }
    return false;
}

// The rows of [from, to) whose first n keys equal v.
std::pair<RowIt, RowIt> coefRowsAt(RowIt from, RowIt to, const double* v, int n)
{
    // Both searches need [from, to) sorted by the first n keys in key order. The second starts at
    // a, since no equal row can lie before it. An empty pair means that no row matches.
    const RowIt a = std::lower_bound(from, to, v, [n](const Row& r, const double* x) { return coefRowBelow(r, x, n); });
    const RowIt b = std::upper_bound(a, to, v, [n](const double* x, const Row& r) { return coefRowAbove(r, x, n); });
    return {a, b};
}

// One lookup as the bracketing query makes it: on each key the greatest node not above the
// sought value and the smallest not below it, over the whole table or over the rows of its filter;
// the cell is every combination of those nodes, and only a whole cell gives a value, interpolated
// from the last key outward.
class CoefCell {
public:
    // The cell keeps references to the table, the rows and the arguments and a bare pointer to the
    // inputs, so all of them must outlive it. The inputs are the rounded keys, used to find nodes;
    // args are the unrounded values, used for the interpolation fraction and in messages.
    CoefCell(const Table& t, const MemoryTable& m, const double* inputs, const std::vector<double>& args)
        : t_(t), m_(m), x_(inputs), args_(args), keys_(int(t.keys.size())), fixed_(std::min(t.fixedKeys, keys_))
    {
    }

    struct Node {
        double value = 0;
        int steps = 0;  // interpolations that made it
    };

    std::optional<double> run()
    {
        const auto& rows = m_.rows();
        // This has to come before the search for the group, where a NaN would count as equal to
        // any key and select rows it does not belong to.
        for (int k = 0; k < fixed_; ++k)
            if (std::isnan(x_[k])) return outside(k, rows.begin(), rows.end());
        // The rows the fixed keys select: where they filter, the brackets are taken among them.
        const auto [groupFrom, groupTo] = coefRowsAt(rows.begin(), rows.end(), x_, fixed_);
        // With no fixed keys the group is the entire table, which lookup() has already found not
        // to be empty, so this applies to fixed keys alone.
        if (groupFrom == groupTo) return noGroup();
        const RowIt from = t_.fixedFilter ? groupFrom : rows.begin(), to = t_.fixedFilter ? groupTo : rows.end();
        // Equal low and high nodes mark a key as not bracketed: bracketed() does not count it and
        // eval() steps over it.
        for (int k = 0; k < fixed_; ++k) lo_[size_t(k)] = hi_[size_t(k)] = x_[k];
        for (int k = fixed_; k < keys_; ++k)
            if (!bracket(k, from, to)) return std::nullopt;
        // Every combination of the nodes, the last key changing first, as the query orders them.
        std::vector<const Row*> cell;
        QStringList missing;
        std::array<double, MemoryTable::MaxKeys> at{};
        const int combos = 1 << bracketed();
        for (int c = 0; c < combos; ++c) {
            // The first bracketed key takes the highest bit of c. Two bracketed keys give (lo,
            // lo), (lo, hi), (hi, lo), (hi, hi) for c = 0 to 3, which is the order in which eval()
            // consumes the rows; changing one without the other would mix up the corners.
            int bit = bracketed();
            for (int k = 0; k < keys_; ++k) {
                if (lo_[size_t(k)] == hi_[size_t(k)]) {
                    at[size_t(k)] = lo_[size_t(k)];
                    continue;
                }
                --bit;
                at[size_t(k)] = (c >> bit) & 1 ? hi_[size_t(k)] : lo_[size_t(k)];
            }
            // The search stays inside the group even when the nodes came from the whole table, as
            // each combination starts with the fixed values.
            const auto [a, b] = coefRowsAt(groupFrom, groupTo, at.data(), keys_);
            rows_ += int(std::distance(a, b));
            if (a == b) {
                // The loop goes on after a gap so that the message can name all missing rows at
                // once. A repeated or unusable row met on the way ends the lookup immediately with
                // its own message.
                missing << coefKeysText(t_, at.data(), keys_, false);
                continue;
            }
            if (std::distance(a, b) > 1) {  // a row stored twice (a table imported without its key)
                detail_ = cellWords() + QStringLiteral(": строка %1 в таблице повторяется.").arg(coefKeysText(t_, at.data(), keys_, false));
                return std::nullopt;
            }
            if (!a->usable) {
                detail_ = QStringLiteral("В таблице коэффициентов \"%1\" в строке %2 значение %3 = %4 неприменимо: %5. "
                                         "Исправьте строку таблицы.")
                              .arg(t_.caption, coefKeysText(t_, at.data(), keys_, false), valueTitle(t_),
                                   num::general(a->value), m_.valueRule());
                return std::nullopt;
            }
            cell.push_back(&*a);
        }
        if (!missing.isEmpty()) {
            detail_ = cellWords() + (missing.size() == 1 ? QStringLiteral(": нет строки ") : QStringLiteral(": нет строк "))
                      + missing.join(QStringLiteral("; ")) + u'.';
            return std::nullopt;
        }
        // The cell is complete at this point, with 2 to the power of bracketed() rows. A table may
        // still exclude some sizes, which is how lattice() turns down four rows.
        if (std::find(t_.counts.begin(), t_.counts.end(), int(cell.size())) == t_.counts.end()) {
            detail_ = cellWords() + QStringLiteral(": ячейка из %1 строк, а таблица дает значение по %2 строкам.")
                                        .arg(cell.size())
                                        .arg(countsText());
            return std::nullopt;
        }
        // pos is the one cursor through the cell for the entire recursion and has to start at 0.
        std::size_t pos = 0;
        const Node n = eval(0, cell, pos);
        // An exact hit has taken no interpolation step and keeps its stored value unless roundRow
        // is set. An interpolated value is rounded here whatever roundEveryStep and unroundedStep
        // say.
        return n.steps == 0 && !t_.roundRow ? n.value : num::round(n.value, t_.decimals);
    }

    int rows() const { return rows_; }
    const QString& detail() const { return detail_; }

private:
    int bracketed() const
    {
        int n = 0;
        for (int k = 0; k < keys_; ++k) n += lo_[size_t(k)] != hi_[size_t(k)];
        return n;
    }

    // The nodes of key k around the sought value among the rows [from, to) (the whole table's
    // nodes where no filter narrows it); beyond them the edge holds, or the value is outside.
    bool bracket(int k, RowIt from, RowIt to)
    {
        const double x = x_[k];
        if (std::isnan(x)) return outside(k, from, to), false;
        bool below = false, above = false;
        double lo = 0, hi = 0;
        // Without a filter the sorted node list of the whole table serves, and from and to matter
        // only for the message. A value on a node gets that node from both searches, so lo equals
        // hi and no interpolation follows along this key.
        if (!t_.fixedFilter || fixed_ == 0) {
            const std::vector<double>& n = m_.nodes(k);
            const auto up = std::lower_bound(n.begin(), n.end(), x);  // first node >= x
            if ((above = up != n.end())) hi = *up;
            const auto over = std::upper_bound(n.begin(), n.end(), x);  // first node > x
            if ((below = over != n.begin())) lo = *(over - 1);
        } else {
            // Within a group the rows are sorted by the next key first, so later keys do not rise
            // steadily from row to row; the scan therefore looks at each row rather than searching
            // by halves.
            for (RowIt r = from; r != to; ++r) {
                const double v = r->keys[size_t(k)];
                if (v <= x && (!below || v > lo)) lo = v, below = true;
                if (v >= x && (!above || v < hi)) hi = v, above = true;
            }
        }
        // Past an edge just one side was found. With holdAtEdges both nodes become that edge, so
        // for nodes ending at 10 a sought 12 takes the values of 10 and nothing is extrapolated.
        // With neither side found there is no edge to hold, and the lookup is refused.
        if (!below || !above) {
            if (!t_.holdAtEdges || (!below && !above)) return outside(k, from, to), false;
            lo = hi = below ? lo : hi;
        }
        lo_[size_t(k)] = lo;
        hi_[size_t(k)] = hi;
        return true;
    }

    // The value of the cell's rows from `pos` on, over the keys from k: pairs along the last key
    // bracketed, then pairs of pairs, and so on.
    Node eval(int k, const std::vector<const Row*>& cell, std::size_t& pos) const
    {
        if (k == keys_) return Node{cell[pos++]->value, 0};
        const double lo = lo_[size_t(k)], hi = hi_[size_t(k)];
        if (lo == hi) return eval(k + 1, cell, pos);
        // a has to be evaluated before b, because each call moves pos on and the rows of the low
        // node come first. Separate declarators keep that order; two arguments of one call would
        // not guarantee it.
        const Node a = eval(k + 1, cell, pos), b = eval(k + 1, cell, pos);
        const double va = carried(a), vb = carried(b);
        // lo and hi differ here, so the divisor is not zero. With nodes 1 and 2, the argument 1.5
        // and the values 0.8 and 0.6, tt is 0.5 and the result is 0.8 - 0.2 * 0.5 = 0.7.
        const double tt = (args_[size_t(k)] - lo) / (hi - lo);
        return Node{va - (va - vb) * tt, std::max(a.steps, b.steps) + 1};
    }

    // A value that a further step takes: rounded as its step rounds (a row's stays as stored).
    double carried(const Node& n) const
    {
        // Steps are counted from 1 but unroundedStep from 0. With unroundedStep = 1 and three
        // bracketed keys, the four values of the first step are rounded, the two of the second are
        // passed on in full, and run() rounds the last one.
        if (n.steps == 0 || !t_.roundEveryStep || n.steps - 1 == t_.unroundedStep) return n.value;
        return num::round(n.value, t_.decimals);
    }

    QString countsText() const
    {
        QStringList c;
        for (int n : t_.counts) c << QString::number(n);
        return c.size() < 2 ? c.join(QString()) : c.mid(0, c.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" или ") + c.last();
    }

    QString cellWords() const
    {
        return QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для %2").arg(t_.caption, coefKeysText(t_, args_.data(), keys_, true));
    }

    QString soughtText(int k) const
    {
        return coef::keyTitle(t_, k) + QStringLiteral(" = ")
               + (t_.keyText ? coefKeyText(t_, k, args_[size_t(k)]) : num::computed(args_[size_t(k)]));
    }

    // A value of key k beyond the nodes of the rows [from, to) where the table is not held at its
    // edge (or no number at all).
    std::nullopt_t outside(int k, RowIt from, RowIt to)
    {
        // The rows need not be in order of key k, so the limits come from a full pass. An empty
        // range leaves both at 0.
        double min = 0, max = 0;
        bool any = false;
        for (RowIt r = from; r != to; ++r) {
            const double v = r->keys[size_t(k)];
            min = any ? std::min(min, v) : v;
            max = any ? std::max(max, v) : v;
            any = true;
        }
        detail_ = cellWords() + QStringLiteral(": значение %1 вне диапазона таблицы (%2 .. %3).")
                                    .arg(soughtText(k), coefKeyText(t_, k, min), coefKeyText(t_, k, max));
        return std::nullopt;
    }

    // No row has the fixed keys' values: a choice held as a number (a layout) has no rows; a
    // number beyond the table's is outside it.
    std::nullopt_t noGroup()
    {
        const auto& rows = m_.rows();
        for (int k = 0; k < fixed_; ++k) {
            // Lengthening the prefix by one key at a time finds the first fixed key whose value
            // has no rows. Only that key is examined, as the break shows.
            const auto [a, b] = coefRowsAt(rows.begin(), rows.end(), x_, k + 1);
            if (a != b) continue;
            const auto [from, to] = coefRowsAt(rows.begin(), rows.end(), x_, k);
            double min = 0, max = 0;
            m_.bounds(k, min, max);
            // A value that keyText can name is a choice, for which a numeric range would say
            // nothing, so it gets the general message below.
            const bool named = t_.keyText && !t_.keyText(k, x_[k]).isEmpty();
            if (!named && k == 0 && (x_[k] < min || x_[k] > max)) return outside(k, from, to);
            break;
        }
        detail_ = cellWords() + QStringLiteral(": в таблице нет строк %1.").arg(coefKeysText(t_, x_, fixed_, false));
        return std::nullopt;
    }

    const Table& t_;
    const MemoryTable& m_;
    const double* x_;
    const std::vector<double>& args_;
    int keys_, fixed_;
    std::array<double, MemoryTable::MaxKeys> lo_{}, hi_{};
    int rows_ = 0;
    QString detail_;
};

}  // namespace

QString keyTitle(const Table& t, int k)
{
    // A missing or empty title falls back to the key's own name in the table description.
    return k < t.titles.size() && !t.titles[k].isEmpty() ? t.titles[k] : t.keys.value(k);
}

QString valueTitle(const Table& t)
{
    // The value's title stands right after those of the keys, at index keys.size().
    const qsizetype k = t.keys.size();
    return k < t.titles.size() && !t.titles[k].isEmpty() ? t.titles[k] : t.value;
}

Table titled(Table t, const QStringList& titles)
{
    t.titles = titles;
    return t;
}

const Table& retitled(const Table& t, const QStringList& titles)
{
    if (titles.isEmpty() || titles == t.titles) return t;
    static std::map<std::pair<const Table*, QStringList>, std::unique_ptr<Table>> made;
    // Copies are kept per table and title list and are not erased, so a returned reference stays
    // valid and the same request gets the same object. Holding them by pointer keeps their
    // addresses fixed as the map grows.
    std::unique_ptr<Table>& copy = made[{&t, titles}];
    if (!copy) copy = std::make_unique<Table>(titled(t, titles));
    return *copy;
}

QString refusal(const Result& r, const QString& own)
{
    // The table's own word takes precedence and is returned unchanged, and so is the problem when
    // the caller has no wording. Otherwise the caller's text leads, followed by the detail if
    // there is one.
    if (r.word || own.isEmpty() || r.detail.isEmpty()) return r.word || own.isEmpty() ? r.problem : own;
    return own + u' ' + r.detail;
}

namespace {
Result coefRefused(QString detail, int rows = 0)
{
    Result res;
    res.rows = rows;
    // The problem is put together before the detail is moved from; in the reverse order its text
    // would be lost.
    res.problem = QStringLiteral("Ошибка. ") + detail;
    res.detail = std::move(detail);
    return res;
}
}  // namespace

Result lookup(const Table& t, const std::vector<double>& args)
{
    Result res;
    const qsizetype k = t.keys.size();
    // A wrong number of arguments gives back a Result without a value and without a message set
    // here. The limit on k protects the fixed-size arrays below and in CoefCell.
    if (qsizetype(args.size()) != k || k > MemoryTable::MaxKeys) return res;

    std::array<double, MemoryTable::MaxKeys> inputs{};
    for (qsizetype i = 0; i < k; ++i) inputs[size_t(i)] = queryKey(args[size_t(i)]);
    const MemoryTable& m = MemoryTable::of(t);
    if (!m.word().isEmpty()) {
        res.problem = m.word();
        // The flag makes refusal() show this text as it is, even if the caller has its own
        // wording.
        res.word = true;
        return res;
    }
    if (m.rows().empty())
        return coefRefused(QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для %2: таблица пуста.")
                               .arg(t.caption, coefKeysText(t, args.data(), int(k), true)));
    CoefCell cell(t, m, inputs.data(), args);
    const std::optional<double> value = cell.run();
    // The row count goes along with a refusal too: it is 0 if no bracket was found, and otherwise
    // the number of rows matched before the lookup stopped.
    if (!value) return coefRefused(cell.detail(), cell.rows());
    res.rows = cell.rows();
    res.value = value;
    return res;
}

namespace {
std::vector<const Table*>& coefMemberList()
{
    // A static inside a function exists from its first use, so addMember() may run during static
    // initialisation elsewhere.
    static std::vector<const Table*> list;
    return list;
}
}  // namespace

void addMember(const Table& t)
{
    std::vector<const Table*>& list = coefMemberList();
    // Identity is the address, so adding the same object twice has no effect, while a copy with
    // equal contents counts as another member.
    if (std::find(list.begin(), list.end(), &t) == list.end()) list.push_back(&t);
}

const std::vector<const Table*>& members()
{
    // The initialiser runs once, on the first call. Tables that were added earlier stay ahead of
    // these in the list. It goes through addMember() because calling members() here would re-enter
    // its own initialisation.
    static const bool own = [] {
        for (const Table* t : {&vz2land(), &vert2land1(), &gor2land1(), &psr(), &gz2land(), &gz2_1land(), &kipp(),
                               &vert2land(), &fund1land2(), &fund4land2(), &fund4grland2(), &lattice(), &horSetVert(),
                               &horSetVert1(), &vertset1Pe(), &vertset1D(), &vertset1DH(), &kiPlast(), &koefKa3a2a1(),
                               &gorSetka(), &gorset1A(), &gorset1DH(), &gorset1Pe(), &ei(), &kiVesk(), &kivz(), &kigz()})
            addMember(*t);
        // The result is dereferenced unchecked, so these names must match the ones
        // inputResistance() builds.
        for (const char* z : {"Z15", "Z075", "Z05"}) addMember(*inputResistance(QLatin1String(z)));
        return true;
    }();
    (void)own;
    return coefMemberList();
}

// Folds a refusal into the table's noCell number; a caller that needs the reason has to use
// lookup().
double lookupValue(const Table& t, const std::vector<double>& args) { return lookup(t, args).value.value_or(t.noCell); }

// d is the first parameter but the last key of the table.
Result InterpolateCoefA(double d, double l, double h1, double p1p2) { return lookup(vz2land(), {l, h1, p1p2, d}); }

Result InterpolatePeP2(double p1p2, double htl) { return lookup(vert2land1(), {p1p2, htl}); }

Result InterpolateGorPeP2(double p1p2, double htl) { return lookup(gor2land1(), {p1p2, htl}); }

const Table& koefKa3a2a1()
{
    static const Table t = titled(Table{QStringLiteral("KoefK_a3_a2_a1"), QStringLiteral("KoefK_a3_a2_a1.db"),
                         {QStringLiteral("A3_A2"), QStringLiteral("A2_A1")}, QStringLiteral("K"), {1, 2, 4}, 3, true,
                         -1}, {QStringLiteral("C/B"), QStringLiteral("B/A"), QStringLiteral("Kр")});
    return t;
}

Result InterpolateKoefK(double cb, double ba) { return lookup(koefKa3a2a1(), {cb, ba}); }

Result InterpolateVert2Land(double p1p2, double hLv) { return lookup(vert2land(), {p1p2, hLv}); }

Result InterpolateKf1(double cLv) { return lookup(fund1land2(), {cLv}); }

Result InterpolateKf4(double aLv, double cLv) { return lookup(fund4land2(), {aLv, cLv}); }

Result InterpolateKf4gr(double a2Lv, double a2a1, double cLv) { return lookup(fund4grland2(), {a2Lv, a2a1, cLv}); }

Result InterpolateM(int type, double ratio) { return lookup(lattice(), {double(type), ratio}); }

Result InterpolateKIPlast(const QString& orient, int n, double sb)
{
    // Only the two exact spellings are accepted. Any other text is refused before the rows are
    // consulted, since mapping it to 0 would silently mean "вдоль оси".
    const bool across = orient == QStringLiteral("поперек оси");
    if (across || orient == QStringLiteral("вдоль оси")) return lookup(kiPlast(), {across ? 1.0 : 0.0, double(n), sb});
    return coefRefused(QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для Ориентация = %2, n, шт. = %3, "
                                      "s/b = %4: ориентация может быть \"вдоль оси\" или \"поперек оси\".")
                           .arg(kiPlast().caption, orient, QString::number(n), num::general(sb)));
}

Result InterpolatePsr(double t, double l, double d)
{
    // Rounding comes first, so nearby inputs share one key: t = 0.7 and l = 3 give 0.233.
    const double hl = num::round(t / l, 3);
    // Small ratios are lifted to 0.001: d = 0.012 and l = 50 give 0.00024, rounded to 0.0002 and
    // then raised to 0.001.
    const double dl = std::max(num::round(d / l, 4), 0.001);
    return lookup(psr(), {hl, dl});
}

}  // namespace coef

namespace coef {

Result InterpolateK(const Table& t, double kts, double e)
{
    Result res;
    const MemoryTable& m = MemoryTable::of(t);
    if (!m.word().isEmpty()) {
        res.problem = m.word();
        res.word = true;
        return res;
    }
    const double key = queryKey(kts);
    const std::vector<double>& nodes = m.nodes(0);
    // The greatest H_S not above Kтs and the smallest not below it.
    const auto upper = std::lower_bound(nodes.begin(), nodes.end(), key);
    // Nodes are matched with the rounded key. On a node both neighbours are the same, and the
    // first node has no lower neighbour unless it is hit exactly.
    const bool onNode = upper != nodes.end() && *upper == key;
    const bool hasLow = onNode || upper != nodes.begin();
    const bool hasHigh = upper != nodes.end();
    // A depth ratio beyond the rows, or one whose rows are not the pair of e rows it must have.
    const auto noCell = [&](double h, qsizetype count) {
        const QString sought = keyTitle(t, 0) + QStringLiteral(" = ") + num::general(kts) + QStringLiteral(", ") + keyTitle(t, 1)
                               + QStringLiteral(" = ") + num::general(e);
        const QString why = count < 0
                                ? QStringLiteral("значение %1 = %2 вне диапазона таблицы (%3 .. %4)")
                                      .arg(keyTitle(t, 0), num::general(kts), num::general(nodes.empty() ? 0 : nodes.front()),
                                           num::general(nodes.empty() ? 0 : nodes.back()))
                                : QStringLiteral("для %1 = %2 в таблице должно быть ровно две строки (два значения %3), а их %4")
                                      .arg(keyTitle(t, 0), num::general(h), keyTitle(t, 1), QString::number(count));
        res = coefRefused(QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки для %2: %3.").arg(t.caption, sought, why));
        return res;
    };
    // Must precede the lines below, which read *upper and *(upper - 1). An empty node list and a
    // NaN also end here, as neither has a low neighbour.
    if (!hasLow || !hasHigh) return noCell(kts, -1);
    const double hLow = onNode ? *upper : *(upper - 1);
    const double hHigh = *upper;
    // The value of one H_S from its two e rows, linear in e (extrapolated beyond them); none where
    // it has another number of rows.
    qsizetype count = 0;
    // Leaves the number of rows found in count for noCell, so each result has to be checked before
    // the next call replaces it.
    const auto pairValue = [&](double h) -> std::optional<double> {
        std::vector<const MemoryTable::Row*> at;
        for (const MemoryTable::Row& r : m.rows())
            if (r.keys[0] == h) at.push_back(&r);  // sorted by E
        count = qsizetype(at.size());
        if (at.size() != 2) return std::nullopt;
        const double e1 = at[0]->keys[1], e2 = at[1]->keys[1], k1 = at[0]->value, k2 = at[1]->value;
        // Two rows with the same e would divide by zero below; the first one's value is taken.
        if (e1 == e2) return k1;
        // With 0.9 at e = 1 and 0.7 at e = 3, a sought e = 2 gives 0.8, and e = 4 gives 0.9 - 0.2
        // * 3 / 2 = 0.6.
        return num::round(k1 - (k1 - k2) * (e - e1) / (e2 - e1), t.decimals);
    };
    const std::optional<double> kLow = pairValue(hLow);
    if (!kLow) return noCell(hLow, count);
    const std::optional<double> kHigh = pairValue(hHigh);
    if (!kHigh) return noCell(hHigh, count);
    res.rows = hLow == hHigh ? 2 : 4;
    // The step along the first key starts from the two values already rounded and is rounded
    // again. On a node it is skipped, as hHigh - hLow would be zero.
    res.value = hLow == hHigh ? *kLow : num::round(*kLow - (*kLow - *kHigh) * (kts - hLow) / (hHigh - hLow), t.decimals);
    return res;
}

}  // namespace coef
