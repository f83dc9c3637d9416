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

const Table& lattice()
{
    static const Table t = titled(Table{QStringLiteral("m"), QStringLiteral("m.DB"), {QStringLiteral("N"), QStringLiteral("Otn")},
                         QStringLiteral("M"), {1, 2}, 2, true, -1, -1, 1, false}, {QStringLiteral("Тип"), QStringLiteral("Отношение"), QStringLiteral("m")});
    return t;
}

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
    if (key != 0) return {};
    return v == 1 ? QStringLiteral("поперек оси") : v == 0 ? QStringLiteral("вдоль оси") : QString();
}
}  // namespace

const Table& kiPlast()
{
    static const Table t = [] {
        Table k{QStringLiteral("ki_plast"), QStringLiteral("ki_plast.db"),
                {QStringLiteral("(case Orient when 'поперек оси' then 1 when 'вдоль оси' then 0 end)"), QStringLiteral("N"),
                 QStringLiteral("S_A")},
                QStringLiteral("KI"), {1, 2, 4}, 3, true, -1};
        k.fixedKeys = 1;  // the orientation selects its rows
        k.titles = {QStringLiteral("Ориентация"), QStringLiteral("n, шт."), QStringLiteral("s/b"), QStringLiteral("k")};
        k.keyText = kiPlastOrientation;
        return k;
    }();
    return t;
}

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
    if (!std::isfinite(x) || x == 0) return x == 0 ? 0 : x;
    char buf[32];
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

// "p1/p2 = 7,5, c/Lв = 2" over the keys from..to-1 (the sought values or a row's keys).
QString coefKeysText(const Table& t, const double* values, int to, bool sought)
{
    QStringList parts;
    for (int k = 0; k < to; ++k)
        parts << coef::keyTitle(t, k) + QStringLiteral(" = ")
                     + (sought && !t.keyText ? num::computed(values[k]) : coefKeyText(t, k, values[k]));
    return parts.join(QStringLiteral(", "));
}

// The bracketing of one lookup: on each key, among the rows that share the nodes chosen on the
// keys before it, the greatest node not above the sought value and the smallest not below it;
// then linear interpolation from the last key outward.
class CoefBracketing {
public:
    CoefBracketing(const Table& t, const MemoryTable& m, const double* inputs, const std::vector<double>& args)
        : t_(t), m_(m), x_(inputs), args_(args), keys_(int(t.keys.size()))
    {
    }

    struct Node {
        double value = 0;
        int steps = 0;  // interpolations that made it
    };

    // The value of the rows [from, to), which share the nodes of the keys before k; none with the
    // message of what is missing in problem().
    std::optional<Node> eval(int k, RowIt from, RowIt to)
    {
        if (k == keys_) return leaf(from, to);
        const double x = x_[k];
        const auto keyBelow = [k](const Row& r, double v) { return r.keys[size_t(k)] < v; };
        const auto keyAbove = [k](double v, const Row& r) { return v < r.keys[size_t(k)]; };
        if (std::isnan(x)) return outside(k);
        const RowIt above = std::lower_bound(from, to, x, keyBelow);  // first node >= x
        const RowIt over = std::upper_bound(from, to, x, keyAbove);   // first node > x
        const bool hasLow = over != from, hasHigh = above != to;
        const auto run = [&](double node) {
            return std::pair{std::lower_bound(from, to, node, keyBelow), std::upper_bound(from, to, node, keyAbove)};
        };
        const auto down = [&](double node) {
            prefix_[size_t(k)] = node;
            const auto [a, b] = run(node);
            return eval(k + 1, a, b);
        };
        if (k < t_.fixedKeys) {
            if (hasHigh && above->keys[size_t(k)] == x) return down(x);
            return outsideOrMissing(k, x);
        }
        if (hasLow && hasHigh) {
            const double lo = (over - 1)->keys[size_t(k)], hi = above->keys[size_t(k)];
            if (lo == hi) return down(lo);
            const std::optional<Node> a = down(lo);
            if (!a) return a;
            const std::optional<Node> b = down(hi);
            if (!b) return b;
            const double va = carried(*a), vb = carried(*b);
            const double tt = (args_[size_t(k)] - lo) / (hi - lo);
            return Node{va - (va - vb) * tt, std::max(a->steps, b->steps) + 1};
        }
        // Rows on one side only. Beyond the table's nodes on this key the value is held at its
        // edge (or is no cell), which these rows may hold; else they do not surround it.
        double min = 0, max = 0;
        tableBounds(k, min, max);
        if (x < min || x > max) {
            if (!t_.holdAtEdges) return outside(k);
            const double edge = x < min ? min : max;
            const double have = hasLow ? (over - 1)->keys[size_t(k)] : above->keys[size_t(k)];
            if (have == edge) return down(edge);
            return unsurrounded(k, from, to, min, max);
        }
        return unsurrounded(k, from, to, min, max);
    }

    int rows() const { return rows_; }
    const QString& problem() const { return problem_; }

    // The final value: a single row as stored, an interpolated one rounded.
    double finalValue(const Node& n) const { return n.steps == 0 ? n.value : num::round(n.value, t_.decimals); }

private:
    std::optional<Node> leaf(RowIt from, RowIt to)
    {
        const auto count = std::distance(from, to);
        rows_ += int(count);
        if (count > 1) {  // a row stored twice (a table imported without its key)
            problem_ = cellWords() + QStringLiteral(": строка %1 в таблице повторяется.").arg(rowText(keys_));
            return std::nullopt;
        }
        const Row& r = *(to - 1);
        if (!r.usable) {
            problem_ = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" в строке %2 значение %3 = %4 неприменимо: %5. "
                                      "Исправьте строку таблицы.")
                           .arg(t_.caption, rowText(keys_), valueTitle(t_),
                                num::general(r.value), m_.valueRule());
            return std::nullopt;
        }
        return Node{r.value, 0};
    }

    // A value that a further step takes: rounded as its step rounds (a row's stays as stored).
    double carried(const Node& n) const
    {
        if (n.steps == 0 || !t_.roundEveryStep || n.steps - 1 == t_.unroundedStep) return n.value;
        return num::round(n.value, t_.decimals);
    }

    // The fixed keys before key k that select its rows.
    int fixedBefore(int k) const { return std::min(k, t_.fixedKeys); }

    // The rows whose fixed keys before key k equal the sought ones.
    std::vector<const Row*> group(int k) const
    {
        std::vector<const Row*> out;
        for (const Row& r : m_.rows()) {
            bool same = true;
            for (int f = 0; f < fixedBefore(k) && same; ++f) same = r.keys[size_t(f)] == x_[f];
            if (same) out.push_back(&r);
        }
        return out;
    }

    // The smallest and the largest node of key k among the rows the fixed keys select.
    void tableBounds(int k, double& min, double& max) const
    {
        if (fixedBefore(k) == 0) {
            m_.bounds(k, min, max);
            return;
        }
        bool any = false;
        for (const Row* r : group(k)) {
            const double v = r->keys[size_t(k)];
            min = any ? std::min(min, v) : v;
            max = any ? std::max(max, v) : v;
            any = true;
        }
    }

    QString cellWords() const
    {
        return QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для %2")
            .arg(t_.caption, coefKeysText(t_, args_.data(), keys_, true));
    }

    // The nodes chosen on the keys before `to`: a row (or the rows) of the table.
    QString rowText(int to) const { return coefKeysText(t_, prefix_.data(), to, false); }

    QString soughtText(int k) const
    {
        return coef::keyTitle(t_, k) + QStringLiteral(" = ")
               + (t_.keyText ? coefKeyText(t_, k, args_[size_t(k)]) : num::computed(args_[size_t(k)]));
    }

    std::optional<Node> outside(int k)
    {
        double min = 0, max = 0;
        tableBounds(k, min, max);
        problem_ = cellWords() + QStringLiteral(": значение %1 вне диапазона таблицы (%2 .. %3).")
                                     .arg(soughtText(k), coefKeyText(t_, k, min), coefKeyText(t_, k, max));
        return std::nullopt;
    }

    std::optional<Node> outsideOrMissing(int k, double x)
    {
        double min = 0, max = 0;
        tableBounds(k, min, max);
        // A choice held as a number (a layout) is missing; a number beyond the table's is outside it.
        const bool named = t_.keyText && !std::isnan(x) && !t_.keyText(k, x).isEmpty();
        if (!named && (x < min || x > max || std::isnan(x))) return outside(k);
        prefix_[size_t(k)] = x;
        problem_ = cellWords() + QStringLiteral(": в таблице нет строк %1.").arg(rowText(k + 1));
        return std::nullopt;
    }

    // The rows [from, to), which share the nodes chosen before key k, hold on it only nodes on
    // one side of the value sought: named with the range they hold (and the table's, where the
    // value is beyond it and held at its edge).
    std::optional<Node> unsurrounded(int k, RowIt from, RowIt to, double min, double max)
    {
        const double lo = from->keys[size_t(k)], hi = (to - 1)->keys[size_t(k)];
        const double x = x_[k];
        const QString title = coef::keyTitle(t_, k);
        const QString held = lo == hi ? QStringLiteral("только %1 = %2").arg(title, coefKeyText(t_, k, lo))
                                      : QStringLiteral("%1 от %2 до %3").arg(title, coefKeyText(t_, k, lo), coefKeyText(t_, k, hi));
        const QString rows = k == 0 ? QStringLiteral("в таблице есть ") : QStringLiteral("для %1 в таблице есть ").arg(rowText(k));
        if (x < min || x > max)
            problem_ = cellWords() + QStringLiteral(": значение %1 вне диапазона таблицы (%2 .. %3) и берется на его границе, но %4%5.")
                                         .arg(soughtText(k), coefKeyText(t_, k, min), coefKeyText(t_, k, max), rows, held);
        else
            problem_ = cellWords() + QStringLiteral(": значение %1 не окружено строками таблицы: %2%3.").arg(soughtText(k), rows, held);
        return std::nullopt;
    }

    const Table& t_;
    const MemoryTable& m_;
    const double* x_;
    const std::vector<double>& args_;
    int keys_;
    std::array<double, MemoryTable::MaxKeys> prefix_{};
    int rows_ = 0;
    QString problem_;
};

}  // namespace

QString keyTitle(const Table& t, int k)
{
    return k < t.titles.size() && !t.titles[k].isEmpty() ? t.titles[k] : t.keys.value(k);
}

QString valueTitle(const Table& t)
{
    const qsizetype k = t.keys.size();
    return k < t.titles.size() && !t.titles[k].isEmpty() ? t.titles[k] : t.value;
}

Table titled(Table t, const QStringList& titles)
{
    t.titles = titles;
    return t;
}

Result lookup(const Table& t, const std::vector<double>& args)
{
    Result res;
    const qsizetype k = t.keys.size();
    if (qsizetype(args.size()) != k || k > MemoryTable::MaxKeys) return res;

    std::array<double, MemoryTable::MaxKeys> inputs{};
    for (qsizetype i = 0; i < k; ++i) inputs[size_t(i)] = queryKey(args[size_t(i)]);
    const MemoryTable& m = MemoryTable::of(t);
    if (!m.word().isEmpty()) {
        res.problem = m.word();
        return res;
    }
    if (m.rows().empty()) {
        res.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для %2: таблица пуста.")
                          .arg(t.caption, coefKeysText(t, args.data(), int(k), true));
        return res;
    }
    CoefBracketing cell(t, m, inputs.data(), args);
    const std::optional<CoefBracketing::Node> node = cell.eval(0, m.rows().begin(), m.rows().end());
    res.rows = cell.rows();
    if (!node) {
        res.problem = cell.problem();
        return res;
    }
    res.value = cell.finalValue(*node);
    return res;
}

namespace {
std::vector<const Table*>& coefMemberList()
{
    static std::vector<const Table*> list;
    return list;
}
}  // namespace

void addMember(const Table& t)
{
    std::vector<const Table*>& list = coefMemberList();
    if (std::find(list.begin(), list.end(), &t) == list.end()) list.push_back(&t);
}

const std::vector<const Table*>& members()
{
    static const bool own = [] {
        for (const Table* t : {&vz2land(), &vert2land1(), &gor2land1(), &psr(), &gz2land(), &gz2_1land(), &kipp(),
                               &vert2land(), &fund1land2(), &fund4land2(), &fund4grland2(), &lattice(), &horSetVert(),
                               &horSetVert1(), &vertset1Pe(), &vertset1D(), &vertset1DH(), &kiPlast(), &koefKa3a2a1(),
                               &gorSetka(), &gorset1A(), &gorset1DH(), &gorset1Pe(), &ei(), &kiVesk(), &kivz(), &kigz()})
            addMember(*t);
        for (const char* z : {"Z15", "Z075", "Z05"}) addMember(*inputResistance(QLatin1String(z)));
        return true;
    }();
    (void)own;
    return coefMemberList();
}

double lookupValue(const Table& t, const std::vector<double>& args) { return lookup(t, args).value.value_or(t.noCell); }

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
    const bool across = orient == QStringLiteral("поперек оси");
    if (across || orient == QStringLiteral("вдоль оси")) return lookup(kiPlast(), {across ? 1.0 : 0.0, double(n), sb});
    Result res;
    res.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для Ориентация = %2, n, шт. = %3, "
                                 "s/b = %4: ориентация может быть \"вдоль оси\" или \"поперек оси\".")
                      .arg(kiPlast().caption, orient, QString::number(n), num::general(sb));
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
    if (!m.word().isEmpty()) {
        res.problem = m.word();
        return res;
    }
    const double key = queryKey(kts);
    const std::vector<double>& nodes = m.nodes(0);
    // The greatest H_S not above Kтs and the smallest not below it.
    const auto upper = std::lower_bound(nodes.begin(), nodes.end(), key);
    const bool onNode = upper != nodes.end() && *upper == key;
    const bool hasLow = onNode || upper != nodes.begin();
    const bool hasHigh = upper != nodes.end();
    // A depth ratio beyond the rows, or a row of it without its pair of e rows.
    const auto noCell = [&](double h) {
        const QString sought = keyTitle(t, 0) + QStringLiteral(" = ") + num::general(kts) + QStringLiteral(", ") + keyTitle(t, 1)
                               + QStringLiteral(" = ") + num::general(e);
        const QString why = h == kts && (!hasLow || !hasHigh)
                                ? QStringLiteral("значение %1 = %2 вне диапазона таблицы (%3 .. %4)")
                                      .arg(keyTitle(t, 0), num::general(kts), num::general(nodes.empty() ? 0 : nodes.front()),
                                           num::general(nodes.empty() ? 0 : nodes.back()))
                                : QStringLiteral("для %1 = %2 в таблице должно быть не менее двух строк (значений %3)")
                                      .arg(keyTitle(t, 0), num::general(h), keyTitle(t, 1));
        res.problem = QStringLiteral("Ошибка. В таблице коэффициентов \"%1\" нет ячейки для %2: %3.").arg(t.caption, sought, why);
        return res;
    };
    if (!hasLow || !hasHigh) return noCell(kts);
    const double hLow = onNode ? *upper : *(upper - 1);
    const double hHigh = *upper;
    // The value of one H_S from its two e rows that bracket e (the two at the edge beyond them:
    // extrapolated), or none where it has fewer rows.
    const auto pairValue = [&](double h) -> std::optional<double> {
        std::vector<const MemoryTable::Row*> at;
        for (const MemoryTable::Row& r : m.rows())
            if (r.keys[0] == h) at.push_back(&r);  // sorted by E
        if (at.size() < 2) return std::nullopt;
        size_t i = 0;
        while (i + 2 < at.size() && at[i + 1]->keys[1] <= e) ++i;
        const double e1 = at[i]->keys[1], e2 = at[i + 1]->keys[1], k1 = at[i]->value, k2 = at[i + 1]->value;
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
