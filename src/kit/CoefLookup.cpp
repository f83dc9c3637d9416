#include "CoefLookup.h"

#include "CoefTable.h"
#include "NumText.h"

#include <QMap>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace coef {

const Table& vz2land()
{
    static const Table t{QStringLiteral("vz2land"), QStringLiteral("vz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("D")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& vert2land1()
{
    static const Table t{QStringLiteral("vert_2land1"), QStringLiteral("vert_2land1.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         false, -1};
    return t;
}

const Table& gor2land1()
{
    static const Table t{QStringLiteral("gor_2land1"), QStringLiteral("gor_2land1.DB"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         false, -1};
    return t;
}

const Table& psr()
{
    static const Table t{QStringLiteral("Psr"), QStringLiteral("Psr.db"), {QStringLiteral("H_L"), QStringLiteral("D_L")},
                         QStringLiteral("Psr"), {1, 2, 4}, 2, false, true, 0};
    return t;
}

const Table& gz2land()
{
    static const Table t{QStringLiteral("gz2land"), QStringLiteral("gz2land.DB"),
                         {QStringLiteral("L"), QStringLiteral("H1"), QStringLiteral("P1_P2"), QStringLiteral("T")},
                         QStringLiteral("A"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& gz2_1land()
{
    static const Table t{QStringLiteral("gz2_1land"), QStringLiteral("gz2_1land.DB"),
                         {QStringLiteral("L"), QStringLiteral("P1_P2"), QStringLiteral("H"), QStringLiteral("T")},
                         QStringLiteral("Pe_P2"), {1, 2, 4, 8, 16}, 3, true, false, -1};
    return t;
}

const Table& vert2land()
{
    static const Table t{QStringLiteral("vert_2land"), QStringLiteral("vert_2land.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true, false, -1};
    return t;
}

const Table& fund1land2()
{
    static const Table t{QStringLiteral("fund1_land2"), QStringLiteral("fund1_land2.db"), {QStringLiteral("C_Lv")},
                         QStringLiteral("R1"), {1, 2}, 3, true, false, 0};
    return t;
}

const Table& fund4land2()
{
    static const Table t{QStringLiteral("fund4_land2"), QStringLiteral("fund4_land2.db"),
                         {QStringLiteral("A_Lv"), QStringLiteral("C_Lv")}, QStringLiteral("R1"), {1, 2, 4}, 3, true, false, -1};
    return t;
}

const Table& fund4grland2()
{
    static const Table t{QStringLiteral("fund4gr_land2"), QStringLiteral("fund4gr_land2.db"),
                         {QStringLiteral("A2_Lv"), QStringLiteral("A2_A1"), QStringLiteral("C_Lv")}, QStringLiteral("R1"),
                         {1, 2, 4, 8}, 3, true, false, -1, 1};
    return t;
}

const Table& lattice()
{
    static const Table t{QStringLiteral("m"), QStringLiteral("m.DB"), {QStringLiteral("N"), QStringLiteral("Otn")},
                         QStringLiteral("M"), {1, 2}, 2, true, false, -1, -1, 1, false};
    return t;
}

const Table& k1()
{
    static const Table t{QStringLiteral("k1"), QStringLiteral("k1.db"), {QStringLiteral("H_S"), QStringLiteral("E")},
                         QStringLiteral("K"), {2}, 2, true, false, -1};
    return t;
}

const Table& k2()
{
    static const Table t{QStringLiteral("k2"), QStringLiteral("k2.DB"), {QStringLiteral("H_S"), QStringLiteral("E")},
                         QStringLiteral("K"), {2}, 2, true, false, -1};
    return t;
}

const Table& kiPlast()
{
    static const Table t{QStringLiteral("ki_plast"), QStringLiteral("ki_plast.db"),
                         {QStringLiteral("N"), QStringLiteral("S_A"), QStringLiteral("(Orient = 'поперек оси')")},
                         QStringLiteral("KI"), {1, 2, 4}, 3, true, false, -1};
    return t;
}

const Table* inputResistance(const QString& table)
{
    static const auto member = [](const char* name) {
        return Table{QLatin1String(name), QLatin1String(name) + QStringLiteral(".db"),
                     {QStringLiteral("L"), QStringLiteral("Rp")}, QStringLiteral("Zo"), {1, 2, 4}, 2, false, true, -1};
    };
    static const Table z15 = member("Z15"), z075 = member("Z075"), z05 = member("Z05");
    for (const Table* t : {&z15, &z075, &z05})
        if (t->table == table) return t;
    return nullptr;
}

namespace {

using Row = MemoryTable::Row;
using Rows = std::vector<const Row*>;

// The key as the query compared it: its 15 significant digits read back, without the text in
// between.
double queryKey(double x)
{
    if (!std::isfinite(x) || x == 0) return x == 0 ? 0 : x;
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    double v = x;
    std::from_chars(buf, end, v);
    return v;
}

QString argumentText(const Table& t, const std::vector<double>& args, qsizetype i)
{
    return t.keys[i] + QStringLiteral(" = ") + num::computed(args[size_t(i)]);
}

// The keys whose input lies strictly between the table's smallest and largest node but
// found a node on one side only: a row of the cell around it is missing, whatever the count
// of the rows that came back.
std::vector<qsizetype> unbracketedKeys(const Table& t, const MemoryTable& m, const std::vector<double>& keys,
                                       const Rows& rows)
{
    std::vector<qsizetype> missing;
    if (rows.empty()) return missing;
    for (qsizetype k = 0; k < t.keys.size(); ++k) {
        const double x = keys[size_t(k)];
        double min = 0, max = 0;
        m.bounds(int(k), min, max);
        if (x <= min || x >= max) continue;  // held at an edge
        bool onNode = false, below = false, above = false;
        for (const Row* r : rows) {
            const double v = r->keys[size_t(k)];
            onNode = onNode || v == x;
            below = below || v < x;
            above = above || v > x;
        }
        if (!onNode && !(below && above)) missing.push_back(k);
    }
    return missing;
}

// The keys whose rows in the result do not pair up as a grid cell's do (or those given).
QString problemText(const Table& t, const std::vector<double>& args, const Rows& rows,
                    const std::vector<qsizetype>& keys = {})
{
    QStringList named;
    for (qsizetype k : keys) named << argumentText(t, args, k);
    for (qsizetype k = 0; k < t.keys.size() && named.isEmpty(); ++k) {
        QMap<double, int> groups;
        for (const Row* r : rows) ++groups[r->keys[size_t(k)]];
        const QList<int> sizes = groups.values();
        if (!sizes.isEmpty() && std::adjacent_find(sizes.begin(), sizes.end(), std::not_equal_to<>()) != sizes.end())
            named << argumentText(t, args, k);
    }
    if (named.isEmpty())
        for (qsizetype k = 0; k < t.keys.size(); ++k) named << argumentText(t, args, k);
    return QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для %2: значение вне диапазона таблицы.")
        .arg(t.caption, named.join(QStringLiteral(", ")));
}

}  // namespace

Result lookup(const Table& t, const std::vector<double>& args)
{
    Result res;
    const qsizetype k = t.keys.size();
    if (qsizetype(args.size()) != k || k > MemoryTable::MaxKeys) return res;

    std::array<double, MemoryTable::MaxKeys> inputs{};
    for (qsizetype i = 0; i < k; ++i) inputs[size_t(i)] = queryKey(args[size_t(i)]);
    const std::vector<double> keys(inputs.begin(), inputs.begin() + k);
    const MemoryTable& m = MemoryTable::of(t);
    // One buffer per thread: a fitting run looks up many times without allocating.
    thread_local Rows rows;
    thread_local std::vector<int> oneSided;
    m.cellRows(inputs.data(), rows, t.fixedKeys, t.holdAtEdges ? nullptr : &oneSided);
    res.rows = int(rows.size());
    if (!t.holdAtEdges && !oneSided.empty()) {
        // The keys that select the group are named with the ones beyond its nodes.
        std::vector<qsizetype> named;
        for (int f = 0; f < t.fixedKeys; ++f) named.push_back(f);
        named.insert(named.end(), oneSided.begin(), oneSided.end());
        res.problem = problemText(t, args, rows, named);
        return res;
    }

    const auto fail = [&] {
        res.problem = problemText(t, args, rows);
        return res;
    };
    if (const std::vector<qsizetype> missing = unbracketedKeys(t, m, keys, rows); t.holdAtEdges && !missing.empty()) {
        res.problem = problemText(t, args, rows, missing);
        return res;
    }
    if (std::find(t.counts.begin(), t.counts.end(), res.rows) == t.counts.end()) return fail();
    if (res.rows == 1) {
        res.value = rows[0]->value;
        return res;
    }
    const auto roundStep = [&](double v) { return t.roundEveryStep ? num::round(v, t.decimals) : v; };

    // Consecutive rows first, then consecutive pairs, and so on; at each step the key is the
    // last one (in query order) in which the two groups' first rows differ.
    std::array<double, 64> values{};
    std::array<size_t, 64> heads{};
    size_t n = std::min<size_t>(rows.size(), values.size());
    int step = 0;
    for (size_t i = 0; i < n; ++i) {
        values[i] = rows[i]->value;
        heads[i] = i;
    }
    while (n > 1) {
        size_t next = 0;
        for (size_t i = 0; i + 1 < n; i += 2) {
            const Row& a = *rows[heads[i]];
            const Row& b = *rows[heads[i + 1]];
            double tt = 1;
            int differs = 0;
            for (qsizetype key = 0; key < k; ++key) {
                const double ka = a.keys[size_t(key)], kb = b.keys[size_t(key)];
                if (ka != kb) {
                    tt = (args[size_t(key)] - ka) / (kb - ka);
                    ++differs;
                }
            }
            if (differs == 0 && t.samePairIsNoCell) return fail();
            // Two rows of a grid cell's edge differ in one key; more means rows are missing.
            if (differs > 1) return fail();
            const double va = values[i], vb = values[i + 1];
            const double v = va - (va - vb) * tt;
            values[next] = step == t.unroundedStep && n > 2 ? v : roundStep(v);
            heads[next] = heads[i];
            ++next;
        }
        ++step;
        n = next;
    }
    res.value = t.roundEveryStep ? values[0] : num::round(values[0], t.decimals);
    return res;
}

double lookupValue(const Table& t, const std::vector<double>& args) { return lookup(t, args).value.value_or(t.noCell); }

Result InterpolateCoefA(double d, double l, double h1, double p1p2) { return lookup(vz2land(), {l, h1, p1p2, d}); }

Result InterpolatePeP2(double p1p2, double htl) { return lookup(vert2land1(), {p1p2, htl}); }

Result InterpolateGorPeP2(double p1p2, double htl) { return lookup(gor2land1(), {p1p2, htl}); }

const Table& koefKa3a2a1()
{
    static const Table t{QStringLiteral("KoefK_a3_a2_a1"), QStringLiteral("KoefK_a3_a2_a1.db"),
                         {QStringLiteral("A3_A2"), QStringLiteral("A2_A1")}, QStringLiteral("K"), {1, 2, 4}, 3, true,
                         false, -1};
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
    const Table& t = kiPlast();
    const bool across = orient == QStringLiteral("поперек оси");
    const double key = across ? 1 : 0;
    double min = 0, max = 0;
    Result res;
    // An orientation without rows would be held at the other one's edge: no cell.
    const bool known = across || orient == QStringLiteral("вдоль оси");
    if (known && MemoryTable::of(t).bounds(2, min, max) && (key == min || key == max)) res = lookup(t, {double(n), sb, key});
    if (!res.value)
        res.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для N = %2, S_A = %3, Orient = %4: "
                                     "значение вне диапазона таблицы.")
                          .arg(t.caption, QString::number(n), num::general(sb), orient);
    return res;
}

Result InterpolatePsr(double t, double l, double d)
{
    const double hl = num::round(t / l, 3);
    const double dl = std::max(num::round(d / l, 4), 0.001);
    return lookup(psr(), {hl, dl});
}

}  // namespace coef

namespace coef {

Result InterpolateK(const Table& t, double kts, double e)
{
    Result res;
    const MemoryTable& m = MemoryTable::of(t);
    const double key = queryKey(kts);
    const std::vector<double>& nodes = m.nodes(0);
    // The greatest H_S not above Kтs and the smallest not below it.
    const auto upper = std::lower_bound(nodes.begin(), nodes.end(), key);
    const bool onNode = upper != nodes.end() && *upper == key;
    const bool hasLow = onNode || upper != nodes.begin();
    const bool hasHigh = upper != nodes.end();
    const auto noCell = [&](double h) {
        res.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для H_S = %2, E = %3: "
                                     "значение вне диапазона таблицы.")
                          .arg(t.caption, num::general(h), num::general(e));
        return res;
    };
    if (!hasLow || !hasHigh) return noCell(kts);
    const double hLow = onNode ? *upper : *(upper - 1);
    const double hHigh = *upper;
    // The value of the two e rows of one H_S, or none.
    const auto pairValue = [&](double h) -> std::optional<double> {
        const MemoryTable::Row* pair[2] = {nullptr, nullptr};
        int n = 0;
        for (const MemoryTable::Row& r : m.rows())
            if (r.keys[0] == h) {
                if (n < 2) pair[n] = &r;
                ++n;
            }
        if (n != 2) return std::nullopt;
        const double e1 = pair[0]->keys[1], e2 = pair[1]->keys[1], k1 = pair[0]->value, k2 = pair[1]->value;
        if (e1 == e2) return k1;
        return num::round(k1 - (k1 - k2) * (e - e1) / (e2 - e1), t.decimals);
    };
    const std::optional<double> kLow = pairValue(hLow);
    if (!kLow) return noCell(hLow);
    const std::optional<double> kHigh = pairValue(hHigh);
    if (!kHigh) return noCell(hHigh);
    res.rows = hLow == hHigh ? 2 : 4;
    res.value = hLow == hHigh ? *kLow : num::round(*kLow - (*kLow - *kHigh) * (kts - hLow) / (hHigh - hLow), t.decimals);
    return res;
}

}  // namespace coef
