/*
 * Picks the allowed grounding resistance out of the norm tables of the current norm source and
 * writes the justification lines beside it. Justify dispatches on the installation type to the
 * Lookup functions; these search a table through sourceRow or firstRow for the first row whose
 * brackets hold, then turn its fixed value or formula into a number and a printed line. The
 * current row of tblRdopVar is shared state: moving it changes what the lookups and object lists
 * read. Values stored as words travel as NaN and are caught at the end of a lookup by normRead, so
 * a lookup opens its WordWatch before it reads a row.
 */
#include "NormCalc.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "NumText.h"
#include "StoredNumber.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace norms {

const QStringList& InstallationTypes()
{
    // A text's position here equals its value in the enum Type, which Justify switches on; reorder
    // or insert in both together.
    static const QStringList types{
        QStringLiteral("напряжением выше 1 кВ с заземленной нейтралью"),
        QStringLiteral("напряжением выше 1 кВ с изолированной нейтралью"),
        QStringLiteral("напряжением до 1 кВ с заземленной нейтралью и выше 1 кВ с изолированной нейтралью"),
        QStringLiteral("напряжением до 1 кВ и выше с изолированной нейтралью"),
        QStringLiteral("напряжением до 1 кВ с заземленной нейтралью"),
        QStringLiteral("напряжением до 1 кВ с заземленной нейтралью (повторные заземлители)"),
        QStringLiteral("напряжением до 1 кВ с изолированной нейтралью"),
        QStringLiteral("опоры ВЛ и другие заземляемые объекты"),
    };
    return types;
}

std::optional<qint64> CurrentSource()
{
    // Before the data module exists, with the table closed or empty, or on a row without a Kod,
    // there is no source. The Kod check matters because a null would otherwise convert to 0 and be
    // searched for as a real source.
    if (!DataModule1 || !DataModule1->tblRdopVar) return std::nullopt;
    DbTable* t = DataModule1->tblRdopVar;
    if (!t->isActive() || t->isEmpty() || t->isNull(QStringLiteral("Kod"))) return std::nullopt;
    return t->value(QStringLiteral("Kod")).toLongLong();
}

QString CurrentSourceName()
{
    // A source found here also proves that DataModule1 and tblRdopVar exist, which the next line
    // relies on.
    if (!CurrentSource()) return {};
    return DataModule1->tblRdopVar->asString(QStringLiteral("VarName"));
}

std::vector<std::pair<qint64, QString>> ObjectRows()
{
    std::vector<std::pair<qint64, QString>> rows;
    const auto source = CurrentSource();
    if (!source) return rows;
    // Kod order makes the first of two objects with one name the one with the lower Kod, the same
    // one LookupRdopOpVL picks when it is given only a name.
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, Name FROM op_VL0 WHERE Kod0 = ? ORDER BY Kod"), {*source});
    while (q.next()) rows.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    return rows;
}

std::optional<std::pair<qint64, QString>> FollowObject(const QString& name, std::optional<qint64> kod)
{
    const auto rows = ObjectRows();
    if (kod) {
        // The record wins over the name: an object chosen as "A" and since renamed "B" is returned
        // as "B", even if another object is now called "A".
        for (const auto& row : rows)
            if (row.first == *kod) return row;
        // Deleted: no other object in its place, whatever it is called.
        const QVariant now = db::scalar(QStringLiteral("SELECT Name FROM op_VL0 WHERE Kod = ?"), {*kod});
        if (!now.isValid()) return std::nullopt;
        // Of another source than the current one: its namesake there, else the record itself.
        for (const auto& row : rows)
            if (row.second == now.toString()) return row;
        // The pair may carry a Kod outside the current source. LookupRdopOpVL checks the Kod
        // against the source, so it finds no norm for such an object.
        return std::pair{*kod, now.toString()};
    }
    // Without a record the exact name decides, and among namesakes the lowest Kod is taken.
    for (const auto& row : rows)
        if (row.second == name) return row;
    return std::nullopt;
}

QStringList ObjectNames()
{
    QStringList names;
    for (const auto& [kod, name] : ObjectRows()) names << name;
    return names;
}

namespace {

const QString kNotFound = QStringLiteral("расчетное значение сопротивления растеканию не найдено в таблице настройки.");

// One norm row, by field name. A number stored as a word is NaN, named (stored::number).
struct Row {
    // A copy of the record, so the row stays usable after the query that read it has gone.
    QSqlRecord rec;
    QString table;
    QVariant operator[](const char* field) const { return rec.value(QString::fromLatin1(field)); }
    double num(const char* field) const
    {
        // Table, Kod and field go along so that a word found in place of a number can be reported
        // with where it stands.
        return stored::numberOr((*this)[field], table, rec.value(QStringLiteral("Kod")).toLongLong(), QString::fromLatin1(field));
    }
    // Only null counts as not filled; a stored 0 is a value and selects the fixed-value branch
    // where R is tested.
    bool filled(const char* field) const { return !(*this)[field].isNull(); }
    // The stored value as the grid shows it.
    QString text(const char* field) const
    {
        const QVariant v = (*this)[field];
        if (v.isNull()) return {};
        // A word is printed as it stands. This path does not go through num(), so showing a value
        // does not by itself mark it as a word.
        if (v.typeId() == QMetaType::QString) return v.toString();
        return num::exact(v.toDouble());
    }
};

bool inBracket(double x, const Row& r, const char* low, const char* high)
{
    // The low end is excluded and the high end included, so adjoining brackets do not overlap:
    // with 0 to 100 and 100 to 500, 100 falls in the first and 100.5 in the second. A null high
    // end leaves the bracket open upwards. NaN fails either comparison, so a row with a word for a
    // bound is passed over.
    return r.num(low) < x && (!r.filled(high) || x <= r.num(high));
}

// The first row of `table` (rows of master `kod0`, in table order) that passes `test`.
std::optional<Row> firstRow(const QString& table, qint64 kod0, const std::function<bool(const Row&)>& test)
{
    // The table name is one of this file's constants, never outside input.
    QSqlQuery q = db::query(QStringLiteral("SELECT * FROM ") + db::quoted(table) + QStringLiteral(" WHERE Kod0 = ? ORDER BY Kod"),
                            {kod0});
    while (q.next()) {
        // Where brackets overlap, the row with the lowest Kod wins, as the query's order decides.
        Row row{q.record(), table};
        if (test(row)) return row;
    }
    return std::nullopt;
}

// The norm as read, or none (its line naming it) where a value it was found by or made of is
// stored as a word.
template <typename T>
std::optional<T> normRead(const stored::WordWatch& words, std::optional<T> norm, QStringList* lines)
{
    // Checked after the search has run. A row passed over for its NaN bound may have been the
    // right one, so even a norm found in a later row is dropped once a word was met.
    if (!words.met()) return norm;
    if (lines) lines->append(words.message());
    return std::nullopt;
}

std::optional<Row> sourceRow(const QString& table, const std::function<bool(const Row&)>& test)
{
    // With no current source the caller sees the same empty result as with no matching row, and
    // prints the same line.
    const auto source = CurrentSource();
    if (!source) return std::nullopt;
    return firstRow(table, *source, test);
}

QString g(double v) { return num::general(v); }

QString condition(const Row& r, bool withP, bool withS, bool withU)
{
    // A field the table does not have reads as an invalid value; the three flags keep it out of
    // the text.
    return BuildConditionText(r["Pmin"], r["Pmax"], r["Smin"], r["Smax"], r["Ulin"], withP, withS, withU);
}

void add(QStringList* lines, const QString& line)
{
    if (lines) lines->append(line);
}

// Fixed R or K·р, rounded to 2 decimals, with its line.
double fixedOrFactor(const Row& r, double p, const QString& c, QStringList* lines)
{
    // A filled R takes precedence, and K is not read at all then.
    if (r.filled("R")) {
        add(lines, c + "R <= " + r.text("R") + " Ом.");
        return num::round(r.num("R"), 2);
    }
    // Rounded before printing, so the line and the returned value agree: K 0.02 and p 250.4 give
    // 5.008, printed and returned as 5.01.
    const double v = num::round(r.num("K") * p, 2);
    add(lines, c + "R <= " + r.text("K") + "*p = " + r.text("K") + "*" + g(p) + " = " + g(v) + " Ом.");
    return v;
}

// K·р/Iзо (P set) or K/Iзо, but not more than R.
std::optional<double> isolated(const QString& table, const QString& heading, double izo, double p, QStringList* lines)
{
    add(lines, heading);
    // A zero or negative current is refused before the search, since it is the divisor below.
    const auto r = izo > 0 ? sourceRow(table, [p](const Row& r) { return inBracket(p, r, "Pmin", "Pmax"); })
                           : std::nullopt;
    if (!r) {
        add(lines, kNotFound);
        return std::nullopt;
    }
    // P is a switch, not a factor: any value but 0 puts p into the numerator.
    const bool withP = r->num("P") != 0;
    const double x = num::round(withP ? r->num("K") * p / izo : r->num("K") / izo, 2);
    const QString c = condition(*r, true, false, false);
    const QString tail = " = " + g(x) + " Ом (но не более " + r->text("R") + " Ом).";
    if (withP)
        add(lines, c + "R <= " + r->text("K") + "*p/Iзо = " + r->text("K") + "*" + g(p) + "/" + g(izo) + tail);
    else
        add(lines, c + "R <= " + r->text("K") + "/Iзо = " + r->text("K") + "/" + g(izo) + tail);
    // The cap is compared with the unrounded quotient, as stored.
    const double exact = withP ? r->num("K") * p / izo : r->num("K") / izo;
    // With K 250, P 0 and R 10, a current of 40 gives 6.25, which stands, while 20 gives 12.5 and
    // the cap 10 is returned. The printed line keeps the quotient and names the cap beside it.
    if (r->filled("R") && exact > r->num("R")) return r->num("R");
    return x;
}

bool sameText(const QVariant& stored, const QString& wanted)
{
    // A null matches nothing, not even an empty wanted text, which its conversion to a string
    // would otherwise equal.
    return !stored.isNull() && stored.toString() == wanted;
}

}  // namespace

std::optional<double> LookupRdopAfter1Ezn(double p, QStringList* lines)
{
    // Opened before the search so that it covers the bracket tests as well as the formula.
    const stored::WordWatch words;
    add(lines, QStringLiteral("Электроустановка напряжением выше 1 кВ с заземленной нейтралью:"));
    const auto r = sourceRow(QStringLiteral("after1_ezn"), [p](const Row& r) { return inBracket(p, r, "Pmin", "Pmax"); });
    if (!r) {
        add(lines, kNotFound);
        return normRead<double>(words, std::nullopt, lines);
    }
    return normRead<double>(words, fixedOrFactor(*r, p, condition(*r, true, false, false), lines), lines);
}

std::optional<double> LookupRdopAfter1In(double izo, double p, QStringList* lines)
{
    const stored::WordWatch words;
    // The search runs while the arguments are evaluated, so the watch has seen its reads by the
    // time normRead asks it.
    return normRead<double>(words, isolated(QStringLiteral("after1_in"),
                                            QStringLiteral("Электроустановка напряжением выше 1 кВ с изолированной нейтралью:"), izo, p, lines),
                            lines);
}

std::optional<double> LookupRdopBefaf1In(double izo, double p, QStringList* lines)
{
    const stored::WordWatch words;
    return normRead<double>(words, isolated(QStringLiteral("befaf1_in"),
                                            QStringLiteral("Электроустановка напряжением до 1 кВ и выше с изолированной нейтралью:"), izo, p,
                                            lines),
                            lines);
}

std::optional<double> LookupRdopBefore1Zn(const QString& ulin, double p, QStringList* lines)
{
    const stored::WordWatch words;
    add(lines, QStringLiteral("Электроустановка напряжением до 1 кВ с заземленной нейтралью:"));
    const auto r = sourceRow(QStringLiteral("before1_zn"), [&](const Row& r) {
        // The voltage is compared as text, so the caller must pass it written exactly as the table
        // holds it.
        return inBracket(p, r, "Pmin", "Pmax") && sameText(r["Ulin"], ulin);
    });
    if (!r) {
        add(lines, kNotFound);
        return normRead<double>(words, std::nullopt, lines);
    }
    return normRead<double>(words, fixedOrFactor(*r, p, condition(*r, true, false, true), lines), lines);
}

std::optional<Repeated> LookupRdopPBef1Zn(const QString& ulin, double p, QStringList* lines)
{
    const stored::WordWatch words;
    add(lines, QStringLiteral("Электроустановка напряжением до 1 кВ с заземленной нейтралью (повторные заземлители):"));
    const auto r = sourceRow(QStringLiteral("p_bef1_zn"), [&](const Row& r) {
        return inBracket(p, r, "Pmin", "Pmax") && sameText(r["Ulin"], ulin);
    });
    if (!r) {
        add(lines, kNotFound);
        return normRead<Repeated>(words, std::nullopt, lines);
    }
    const QString c = condition(*r, true, false, true);
    Repeated out;
    // R alone decides for the pair: filled, both limits are fixed (R1 for each, R for all
    // together); null, both are factors of p. With K1 0.3, K 0.1 and p 200 each may have 60 and
    // all together 20.
    if (r->filled("R")) {
        out.each = num::round(r->num("R1"), 2);
        out.total = num::round(r->num("R"), 2);
        add(lines, c + "R <= " + r->text("R1") + " Ом;");
        add(lines, c + "Rобщ. <= " + r->text("R") + " Ом.");
    } else {
        out.each = num::round(r->num("K1") * p, 2);
        out.total = num::round(r->num("K") * p, 2);
        add(lines, c + "R <= " + r->text("K1") + "*p = " + r->text("K1") + "*" + g(p) + " = " + g(out.each) + " Ом;");
        add(lines, c + "Rобщ. <= " + r->text("K") + "*p = " + r->text("K") + "*" + g(p) + " = " + g(out.total) + " Ом.");
    }
    return normRead<Repeated>(words, out, lines);
}

std::optional<double> LookupRdopBef1In(double s, double p, QStringList* lines)
{
    const stored::WordWatch words;
    add(lines, QStringLiteral("Электроустановка напряжением до 1 кВ с изолированной нейтралью:"));
    const auto r = sourceRow(QStringLiteral("bef1_in"), [&](const Row& r) {
        // Both brackets must hold in the same row, so p and S are looked up as a pair.
        return inBracket(p, r, "Pmin", "Pmax") && inBracket(s, r, "Smin", "Smax");
    });
    if (!r) {
        add(lines, kNotFound);
        return normRead<double>(words, std::nullopt, lines);
    }
    return normRead<double>(words, fixedOrFactor(*r, p, condition(*r, true, true, false), lines), lines);
}

std::optional<double> LookupRdopOpVL(const QString& object, double p, QStringList* lines, std::optional<qint64> objectKod)
{
    const stored::WordWatch words;
    // The heading is the name as passed, not the one the record holds now.
    add(lines, object + ":");
    std::optional<Row> r;
    if (const auto source = CurrentSource()) {
        // A given Kod must still belong to the current source; the name is then not consulted, and
        // there is no falling back to it.
        const QVariant kod =
            objectKod ? db::scalar(QStringLiteral("SELECT Kod FROM op_VL0 WHERE Kod0 = ? AND Kod = ?"), {*source, *objectKod})
                      : db::scalar(QStringLiteral("SELECT Kod FROM op_VL0 WHERE Kod0 = ? AND Name = ? ORDER BY Kod LIMIT 1"),
                                   {*source, object});
        // The norm rows hang on the object, not on the source, hence firstRow with the object's
        // Kod instead of sourceRow.
        if (kod.isValid() && !kod.isNull())
            r = firstRow(QStringLiteral("op_VL1"), kod.toLongLong(), [p](const Row& r) { return inBracket(p, r, "Pmin", "Pmax"); });
    }
    if (!r) {
        add(lines, kNotFound);
        return normRead<double>(words, std::nullopt, lines);
    }
    const QString c = condition(*r, true, false, false);
    if (r->filled("R")) {
        add(lines, c + "R <= " + r->text("R") + " Ом.");
        return normRead<double>(words, num::round(r->num("R"), 2), lines);
    }
    // R is tried first, then this line rising from the bracket's low end, and last plain K times
    // p. With R0 10, K 0.005, Pmin 100 and p 500 the result is 10 + 0.005*400 = 12.
    if (r->filled("R0")) {
        const double v = num::round(r->num("R0") + r->num("K") * (p - r->num("Pmin")), 2);
        add(lines, c + "R <= " + r->text("R0") + " + " + r->text("K") + "*(p - " + r->text("Pmin") + ") = " + r->text("R0") +
                       " + " + r->text("K") + "*(" + g(p) + " - " + r->text("Pmin") + ") = " + g(v) + " Ом.");
        return normRead<double>(words, v, lines);
    }
    const double v = num::round(r->num("K") * p, 2);
    add(lines, c + "R <= " + r->text("K") + "*p = " + r->text("K") + "*" + g(p) + " = " + g(v) + " Ом.");
    return normRead<double>(words, v, lines);
}

namespace {

QString bracketText(const QVariant& low, const QVariant& high, const QString& sym, const QString& unit)
{
    const double lo = low.toDouble();
    const QString loText = num::general(lo);
    // A low end of 0 or null is left unsaid: 0 to 100 gives "р<=100 Ом м", 100 to 500 gives
    // "100<р<=500 Ом м", 500 with no high end gives "р>500 Ом м", and 0 with no high end gives
    // nothing.
    if (lo == 0) return high.isNull() ? QString() : sym + "<=" + num::general(high.toDouble()) + unit;
    if (high.isNull()) return sym + ">" + loText + unit;
    return loText + "<" + sym + "<=" + num::general(high.toDouble()) + unit;
}

}  // namespace

QString ResistivityConditionText(const QVariant& pmin, const QVariant& pmax)
{
    return bracketText(pmin, pmax, QStringLiteral("р"), QStringLiteral(" Ом м"));
}

QString PowerConditionText(const QVariant& smin, const QVariant& smax)
{
    return bracketText(smin, smax, QStringLiteral("S"), QStringLiteral(" кВА"));
}

QString BuildConditionText(const QVariant& pmin, const QVariant& pmax, const QVariant& smin, const QVariant& smax,
                           const QVariant& ulin, bool withP, bool withS, bool withU)
{
    QStringList parts;
    if (withP) parts << ResistivityConditionText(pmin, pmax);
    if (withS) parts << PowerConditionText(smin, smax);
    if (withU) parts << QStringLiteral("Uлин=") + ulin.toString() + QStringLiteral(" B");
    // A bracket without bounds yields an empty part, which would leave a stray " и " in the joined
    // text. For 0 to 100 and 380 the result is "при р<=100 Ом м и Uлин=380 B --> ".
    parts.removeAll(QString());
    if (parts.isEmpty()) return {};
    return QStringLiteral("при ") + parts.join(QStringLiteral(" и ")) + QStringLiteral(" --> ");
}

namespace {
QVariant fieldOf(DbTable* t, const char* name)
{
    const QString f = QString::fromLatin1(name);
    // A missing table or field reads as null, so one overload can serve tables with different
    // columns.
    return t && t->fieldIndex(f) >= 0 ? t->value(f) : QVariant();
}
}  // namespace

QString ResistivityConditionText(DbTable* t) { return ResistivityConditionText(fieldOf(t, "Pmin"), fieldOf(t, "Pmax")); }
QString PowerConditionText(DbTable* t) { return PowerConditionText(fieldOf(t, "Smin"), fieldOf(t, "Smax")); }
QString BuildConditionText(DbTable* t, bool withP, bool withS, bool withU)
{
    return BuildConditionText(fieldOf(t, "Pmin"), fieldOf(t, "Pmax"), fieldOf(t, "Smin"), fieldOf(t, "Smax"),
                              fieldOf(t, "Ulin"), withP, withS, withU);
}

std::optional<double> RequiredResistance(double rdop, std::optional<double> rsu)
{
    // With no existing device the new one has to meet the whole norm alone.
    if (!rsu) return rdop;
    // Rдоп·Rсущ would overflow for an Rсущ near the largest double.
    if (*rsu > rdop) return num::round(rdop * (*rsu / (*rsu - rdop)), 2);
    // Reached also when the two are equal, which keeps the division above from a zero divisor. For
    // comparison, an allowed 4 beside an existing 5 requires 4*(5/1) = 20, and 20 parallel to 5 is
    // 4 again.
    return std::nullopt;
}

Justification Justify(const Inputs& in)
{
    Justification j;
    // The second lookup comes as a function so that it runs only after the first has found a norm;
    // otherwise its lines would be appended although it cannot change the outcome.
    auto smaller = [&](std::optional<double> a, const std::function<std::optional<double>()>& second) {
        if (!a) return;
        const auto b = second();
        // Both tables must hold: a norm of one of them alone does not decide.
        if (!b) return;
        // The lower limit satisfies both tables: 10 from one and 4 from the other give 4.
        j.rdop = *a > *b ? *b : *a;
        j.lines << QStringLiteral("Окончательно принимается R <= ") + g(*j.rdop) + QStringLiteral(" Ом.");
    };
    switch (in.type) {
    case After1Ezn: j.rdop = LookupRdopAfter1Ezn(in.p, &j.lines); break;
    case After1In: j.rdop = LookupRdopAfter1In(in.izo, in.p, &j.lines); break;
    case Befaf1InBefore1Zn:
        smaller(LookupRdopBefaf1In(in.izo, in.p, &j.lines), [&] { return LookupRdopBefore1Zn(in.ulin, in.p, &j.lines); });
        break;
    case Befaf1InBef1In:
        smaller(LookupRdopBefaf1In(in.izo, in.p, &j.lines), [&] { return LookupRdopBef1In(in.s, in.p, &j.lines); });
        break;
    case Before1Zn: j.rdop = LookupRdopBefore1Zn(in.ulin, in.p, &j.lines); break;
    case PBef1Zn:
        // The only type that fills total; without a norm both values stay empty.
        if (const auto r = LookupRdopPBef1Zn(in.ulin, in.p, &j.lines)) {
            j.rdop = r->each;
            j.total = r->total;
        }
        break;
    case Bef1In: j.rdop = LookupRdopBef1In(in.s, in.p, &j.lines); break;
    case OpVL: j.rdop = LookupRdopOpVL(in.object, in.p, &j.lines, in.objectKod); break;
    // A type outside the enum, such as the initial -1, gives no value and no lines.
    default: break;
    }
    // The lines are returned even where rdop is empty, and then they say why no norm was found.
    return j;
}

}  // namespace norms
