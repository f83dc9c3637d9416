/*
 * Keeps the limits for the reference tables' fields in three lists and checks a record against
 * them before it is posted. bind adds rowAccepted behind the before-post check of each listed
 * table its module has. rowAccepted goes through bounds, repeated sizes and overlapping ranges in
 * that order and stops at the first refusal. Entries are matched to a table by file name without
 * regard to case, and each list is built once, on first use.
 */
#include "ReferenceFieldRules.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "NumText.h"
#include "RecordChecksCommon.h"

#include <QSet>
#include <QSqlQuery>

namespace refrules {

namespace {
// Above 0: what a calculation divides by, takes a log of or counts with.
void positive(std::vector<FieldBounds>& list, std::initializer_list<const char*> files, std::initializer_list<const char*> fields)
{
    // Pairs every file with every field: the five round-bar files with Diam, Sech and Massa give
    // 15 entries. A pair whose field the table lacks does no harm, as withinBounds skips it.
    for (const char* file : files)
        for (const char* field : fields) list.push_back({file, field, 0, false, std::nullopt});
}
// As positive, but 0 itself is accepted.
void notNegative(std::vector<FieldBounds>& list, std::initializer_list<const char*> files, std::initializer_list<const char*> fields)
{
    for (const char* file : files)
        for (const char* field : fields) list.push_back({file, field, 0, true, std::nullopt});
}
}  // namespace

// The order counts: when several fields of a record are out of bounds, withinBounds names the one
// listed first. A new file needs no other registration, since refBindAll takes the files from
// these lists.
const std::vector<FieldBounds>& bounds()
{
    static const std::vector<FieldBounds> list = [] {
        std::vector<FieldBounds> l;
        // The seasonal coefficients multiply a resistivity; the freezing lasts days of a year.
        positive(l, {"raion.db"}, {"V3p", "V3s", "V3m", "V5p", "V5s", "V5m", "G10p", "G10s", "G10m", "G50p", "G50s", "G50m"});
        // Both ends are included: 0 and 366 pass, 367 is refused.
        l.push_back({"raion.db", "IceWater1", 0, true, 366.0});
        l.push_back({"raion.db", "IceWater2", 0, true, 366.0});
        notNegative(l, {"korgrunt0.db"}, {"Pmin"});
        positive(l, {"korgrunt0.db"}, {"Pmax"});
        // The soil frames take their range from here; a resistivity is divided by and taken a log of.
        l.push_back({"P_udel.DB", "PMin", 0, false, std::nullopt, "Минимум", "минимальное удельное сопротивление грунта"});
        // Sections and masses: the forms calculate with the sizes as stored.
        positive(l, {"st_krug.db", "cu_krug.DB", "st_krug_cu.DB", "st_krug_nzh.DB", "st_krug_zn.DB"}, {"Diam", "Sech", "Massa"});
        positive(l, {"st_kvad.db"}, {"Storona"});
        positive(l, {"st_polos.db", "st_polos_zn.DB", "cu_polos.DB"}, {"Shir", "Tol", "Sech", "Massa"});
        positive(l, {"st_truba.db", "truboprov.DB"}, {"Diam", "Tol"});
        positive(l, {"st_uglov.db"}, {"Shir", "Tol", "Sech"});
        positive(l, {"ChemVert.DB"}, {"L", "Ld"});
        positive(l, {"HakVert.db", "HakGoriz.db"}, {"D", "L", "Massa"});
        positive(l, {"HakGoriz.db"}, {"Lv"});
        // The foundation catalogues, by the titles the forms head their sizes with.
        const auto foundation = [&l](const char* file, const char* field, const char* label, const char* meaning) {
            // The label replaces the grid's title and the meaning follows it in brackets, so a
            // zero Dlina in sv_fund.db reads: Значение поля "h, м" (полная высота фундамента)
            // должно быть больше 0.
            l.push_back({file, field, 0, false, std::nullopt, label, meaning});
        };
        foundation("sv_fund.db", "Dlina", "h, м", "полная высота фундамента");
        foundation("sv_fund.db", "Diam", "c, м", "поперечный размер фундамента");
        foundation("sb_fund.db", "DlinaSt", "h, м", "полная высота фундамента");
        foundation("sb_fund.db", "DiamSt", "c, м", "поперечный размер стержня фундамента");
        foundation("sb_fund.db", "DlinaPl", "а, м", "длина плиты фундамента");
        foundation("sb_fund.db", "ShirPl", "b, м", "ширина плиты фундамента");
        foundation("sb_fund.db", "VusPl", "d, м", "высота плиты фундамента");
        foundation("sv_fund1.DB", "Dlina", "L, м", "полная высота стойки");
        foundation("sv_fund1.DB", "Diam", "с, м", "поперечный размер стойки");
        foundation("sb_fund1.DB", "DlinaSt", "L, м", "полная высота подножника");
        foundation("sb_fund1.DB", "DiamSt", "с, м", "поперечный размер стержня подножника");
        foundation("sb_fund1.DB", "DlinaPl", "с1, м", "длина плиты подножника");
        foundation("sb_fund1.DB", "ShirPl", "c2, м", "ширина плиты подножника");
        foundation("sb_fund1.DB", "VusPl", "d, м", "высота плиты подножника");
        // A resistance or a factor not above 0 gives a norm no installation meets.
        positive(l, {"after1_ezn.DB", "after1_in.DB", "befaf1_in.DB", "before1_zn.DB", "p_bef1_zn.DB", "bef1_in.DB", "op_VL1.db"},
                 {"R", "K"});
        positive(l, {"p_bef1_zn.DB"}, {"R1", "K1"});
        positive(l, {"op_VL1.db"}, {"R0"});
        // A coating's resistance and thickness or layers multiply its resistance per area.
        positive(l, {"pokrutie1.db"}, {"Tol", "Sloev", "Ri"});
        // The settings' tables: a resistivity range's steps advance a sweep, a level's ratios are not negative.
        notNegative(l, {"ro_inc.db"}, {"MinValue"});
        positive(l, {"ro_inc.db"}, {"Inc1", "Inc2", "Inc3"});
        notNegative(l, {"u_color.db"}, {"MinU"});
        // A fitting steps its parameter by these: a step not above 0 never reaches the end.
        positive(l, {"sparpod1.DB", "iparpod1.DB", "rparpod1.DB"}, {"Shag"});
        return l;
    }();
    return list;
}

// cellsWords in ReferenceCells.cpp names a row of these tables by the same fields, so a change
// here alters its messages as well as what counts as a repeated size.
const std::vector<SizeFields>& sizes()
{
    static const std::vector<SizeFields> list = {
        {"st_krug.db", {"Diam"}},       {"st_kvad.db", {"Storona"}},      {"st_polos.db", {"Shir", "Tol"}},
        {"st_truba.db", {"Diam", "Tol"}}, {"st_uglov.db", {"Shir", "Tol"}}, {"truboprov.DB", {"Diam", "Tol"}},
        {"cu_krug.DB", {"Diam"}},       {"st_krug_cu.DB", {"Diam"}},      {"st_krug_nzh.DB", {"Diam"}},
        {"st_krug_zn.DB", {"Diam"}},    {"st_polos_zn.DB", {"Shir", "Tol"}}, {"cu_polos.DB", {"Shir", "Tol"}},
    };
    return list;
}

const std::vector<RangeFields>& ranges()
{
    static const std::vector<RangeFields> list = {{"korgrunt0.db", "Pmin", "Pmax"}};
    return list;
}

QString boundsText(const FieldBounds& b)
{
    QString text = (b.lowIncluded ? QStringLiteral("не меньше ") : QStringLiteral("больше ")) + num::general(b.low);
    if (b.high) text += QStringLiteral(" и не больше ") + num::general(*b.high);
    return text;
}

namespace {

// A grid title may be broken over lines; simplified puts it on one line for the message. The field
// must be one the table has.
QString refTitle(const DbTable& t, const QString& field) { return t.displayLabel(t.fieldIndex(field)).simplified(); }

bool refOwn(const DbTable& t, const char* file) { return t.fileName().compare(QLatin1String(file), Qt::CaseInsensitive) == 0; }

// The other rows of the table (not the stored row of the current record), with `columns` read.
QSqlQuery refOthers(const DbTable& t, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns) quoted << db::quoted(c);
    // IS NOT, unlike <>, stays true when the bound value is null, so a record without a stored row
    // would be compared with every row. The rowid is read first, which puts the requested columns
    // at index 1 and up.
    return db::query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IS NOT ?").arg(quoted.join(u','), db::quoted(t.tableName())),
                     {t.currentRowid()});
}

// A stored row by its fields' titles and values.
QString refRowWords(const DbTable& t, const QSqlQuery& q, const QStringList& columns)
{
    QStringList parts;
    for (int i = 0; i < columns.size(); ++i)
        parts << refTitle(t, columns[i]) + QStringLiteral(" = ") + t.formatValue(t.fieldIndex(columns[i]), q.value(i + 1));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

bool withinBounds(DbTable& t)
{
    for (const FieldBounds& b : bounds()) {
        const QString field = QString::fromLatin1(b.field);
        // A blank field passes: the bounds speak only of a value that is there.
        if (!refOwn(t, b.file) || t.fieldIndex(field) < 0 || recordchecks::blank(t, field)) continue;
        const double v = t.asFloat(field);
        // Tests for acceptance, so whatever falls through is refused. With low 0 not included, 0
        // fails and 0.1 passes; without a high value there is no upper limit.
        if ((b.lowIncluded ? v >= b.low : v > b.low) && (!b.high || v <= *b.high)) continue;
        const QString title = b.label ? QString::fromUtf8(b.label) : refTitle(t, field);
        const QString meaning = b.meaning ? QStringLiteral(" (%1)").arg(QString::fromUtf8(b.meaning)) : QString();
        return recordchecks::refuseIn(t, QStringLiteral("Ошибка. Значение поля \"%1\"%2 должно быть %3.").arg(title, meaning, boundsText(b)),
                                      {field});
    }
    return true;
}

bool rowAccepted(DbTable& t)
{
    // Comes first because the size comparison below relies on it: a size that gets there is above
    // 0.
    if (!withinBounds(t)) return false;
    for (const SizeFields& s : sizes()) {
        if (!refOwn(t, s.file)) continue;
        QStringList columns;
        for (const char* f : s.fields) columns << QString::fromLatin1(f);
        // A size with a blank dimension is not complete and cannot repeat another.
        if (recordchecks::anyBlank(t, columns)) continue;
        QSqlQuery q = refOthers(t, columns);
        while (q.next()) {
            bool same = true;
            // The comparison is exact, so 40 and 40.0 are the same size while 40 and 40.01 are
            // two. A blank in the other row reads as 0 and cannot match, since each size field
            // listed has a bound above 0.
            for (int i = 0; i < columns.size() && same; ++i) same = q.value(i + 1).toDouble() == t.asFloat(columns[i]);
            if (!same) continue;
            return recordchecks::refuseIn(
                t, QStringLiteral("Ошибка. Размер %1 в таблице уже есть: повторять его нельзя.").arg(refRowWords(t, q, columns)), columns);
        }
    }
    for (const RangeFields& r : ranges()) {
        const QString from = QString::fromLatin1(r.from), to = QString::fromLatin1(r.to);
        if (!refOwn(t, r.file) || recordchecks::anyBlank(t, {from, to})) continue;
        const double lo = t.asFloat(from), hi = t.asFloat(to);
        if (!(lo < hi)) continue;  // the table's own check says it
        // The row it overlaps is named by its first text.
        QStringList columns{from, to};
        QString nameField;
        // Takes the first visible text field. If the table has none, the query has no fourth
        // column and the message leaves the name out.
        for (int i = 0; i < t.fieldCount() && nameField.isEmpty(); ++i)
            if (t.fieldKind(i) == DbFieldKind::Text && t.fieldVisible(i)) nameField = t.fieldName(i);
        if (!nameField.isEmpty()) columns << nameField;
        QSqlQuery q = refOthers(t, columns);
        while (q.next()) {
            const double otherLo = q.value(1).toDouble(), otherHi = q.value(2).toDouble();
            // Both comparisons are strict, so ranges may touch. Against a stored 50..100, the
            // range 20..50 passes because 50 < 50 is false, while 40..60 is refused because 40 <
            // 100 and 50 < 60.
            if (!(lo < otherHi && otherLo < hi)) continue;
            const QString name = nameField.isEmpty() ? QString() : QStringLiteral(" «") + q.value(3).toString() + QStringLiteral("»");
            return recordchecks::refuseIn(t, QStringLiteral("Ошибка. Диапазон %1 .. %2 перекрывает диапазон %3 .. %4 строки%5: "
                                                            "диапазоны не должны перекрываться. Измените значения полей \"%6\" и \"%7\".")
                                                 .arg(num::general(lo), num::general(hi), num::general(otherLo), num::general(otherHi),
                                                      name, refTitle(t, from), refTitle(t, to)),
                                          {from, to});
        }
    }
    return true;
}

namespace {
template <class Module>
void refBindTo(Module* m, const char* file)
{
    DbTable* t = m->tableByFileName(QString::fromLatin1(file));
    if (!t) return;
    const DbTable::Veto own = t->beforePost();
    // The earlier check runs first, so its message wins and rowAccepted sees the record as that
    // check leaves it. A word check from bindWordChecks stays ahead of rowAccepted whichever of
    // the two is bound first.
    t->setBeforePost([own](DbTable& row) { return (!own || own(row)) && rowAccepted(row); });
}

template <class Module>
void refBindAll(Module* m)
{
    // A file has many entries, raion.db alone 14 bounds, and each call of refBindTo wraps the
    // check once more. The set keeps it to one. It compares exact spelling, so a file must be
    // written the same way in all three lists.
    QSet<QString> done;
    const auto once = [&](const char* file) {
        // The lists serve both data modules; a file this module does not have in its catalogue is
        // passed over.
        if (m->catalogueFile(QString::fromLatin1(file)) && !done.contains(QLatin1String(file))) {
            done.insert(QLatin1String(file));
            refBindTo(m, file);
        }
    };
    for (const FieldBounds& b : bounds()) once(b.file);
    for (const SizeFields& s : sizes()) once(s.file);
    for (const RangeFields& r : ranges()) once(r.file);
}
}  // namespace

void bind(TDataModule1* m) { refBindAll(m); }
void bind(TDataModule2* m) { refBindAll(m); }

}  // namespace refrules
