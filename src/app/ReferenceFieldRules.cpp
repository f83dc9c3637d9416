#include "ReferenceFieldRules.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "NumText.h"
#include "RecordChecksCommon.h"

#include <QSet>
#include <QSqlQuery>

namespace refrules {

const std::vector<FieldBounds>& bounds()
{
    static const std::vector<FieldBounds> list = {
        // The seasonal coefficients multiply a resistivity; the freezing lasts days of a year.
        {"raion.db", "V3p", 0, false, std::nullopt},      {"raion.db", "V3s", 0, false, std::nullopt},
        {"raion.db", "V3m", 0, false, std::nullopt},      {"raion.db", "V5p", 0, false, std::nullopt},
        {"raion.db", "V5s", 0, false, std::nullopt},      {"raion.db", "V5m", 0, false, std::nullopt},
        {"raion.db", "G10p", 0, false, std::nullopt},     {"raion.db", "G10s", 0, false, std::nullopt},
        {"raion.db", "G10m", 0, false, std::nullopt},     {"raion.db", "G50p", 0, false, std::nullopt},
        {"raion.db", "G50s", 0, false, std::nullopt},     {"raion.db", "G50m", 0, false, std::nullopt},
        {"raion.db", "IceWater1", 0, true, 366.0},        {"raion.db", "IceWater2", 0, true, 366.0},
        {"korgrunt0.db", "Pmin", 0, true, std::nullopt},  {"korgrunt0.db", "Pmax", 0, false, std::nullopt},
    };
    return list;
}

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

QString refTitle(const DbTable& t, const QString& field) { return t.displayLabel(t.fieldIndex(field)).simplified(); }

bool refOwn(const DbTable& t, const char* file) { return t.fileName() == QLatin1String(file); }

// The other rows of the table (not the stored row of the current record), with `columns` read.
QSqlQuery refOthers(const DbTable& t, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns) quoted << db::quoted(c);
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

bool rowAccepted(DbTable& t)
{
    using recordchecks::blank;
    for (const FieldBounds& b : bounds()) {
        const QString field = QString::fromLatin1(b.field);
        if (!refOwn(t, b.file) || t.fieldIndex(field) < 0 || blank(t, field)) continue;
        const double v = t.asFloat(field);
        if ((b.lowIncluded ? v >= b.low : v > b.low) && (!b.high || v <= *b.high)) continue;
        return recordchecks::refuseIn(t, QStringLiteral("Ошибка. Значение поля \"%1\" должно быть %2.").arg(refTitle(t, field), boundsText(b)),
                                      {field});
    }
    for (const SizeFields& s : sizes()) {
        if (!refOwn(t, s.file)) continue;
        QStringList columns;
        for (const char* f : s.fields) columns << QString::fromLatin1(f);
        if (recordchecks::anyBlank(t, columns)) continue;
        QSqlQuery q = refOthers(t, columns);
        while (q.next()) {
            bool same = true;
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
        for (int i = 0; i < t.fieldCount() && nameField.isEmpty(); ++i)
            if (t.fieldKind(i) == DbFieldKind::Text && t.fieldVisible(i)) nameField = t.fieldName(i);
        if (!nameField.isEmpty()) columns << nameField;
        QSqlQuery q = refOthers(t, columns);
        while (q.next()) {
            const double otherLo = q.value(1).toDouble(), otherHi = q.value(2).toDouble();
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
    t->setBeforePost([own](DbTable& row) { return (!own || own(row)) && rowAccepted(row); });
}

template <class Module>
void refBindAll(Module* m)
{
    QSet<QString> done;
    const auto once = [&](const char* file) {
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
