#include "NameReferences.h"

#include "Database.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "NumText.h"
#include "SaveName.h"

#include <QSet>
#include <QSqlQuery>
#include <vector>

namespace namerefs {

namespace {

enum class HolderKind { Calculation, Project, Settings };

// A column that holds the names of a reference table's records. A column that holds them only
// for some forms' records (the form's code in `scope`) names those forms by their classes; with
// `except`, every form but those. A detail row counts as its master's record (Kod0 = Kod).
struct Holder {
    const char* table;
    const char* column;
    HolderKind kind;
    const char* master = nullptr;
    const char* scope = nullptr;
    QStringList classes = {};
    bool except = false;
    // The column names the record inside its text, "<kind> (<name>)" (the settings' installation
    // type names the supports' norm object so).
    bool bracketed = false;
};

struct Reference {
    const char* table;
    const char* column;
    std::vector<Holder> holders;
    // The record is named by a value of its own (an ERICO electrode by its length): names compare
    // as numbers, and a changed value is another electrode, which the calculations saved with the
    // old one do not follow.
    bool value = false;
};

// The forms whose hist1 record keeps the second soil of their two soil pages in Construct (its
// ρ in D1, its coefficient in T).
const QStringList kSecondSoilInConstruct{
    QStringLiteral("TDPlRebro2F"), QStringLiteral("TGoriz2Fm"),  QStringLiteral("TGoriz2_1Fm"), QStringLiteral("TGorNapFm"),
    QStringLiteral("TVert2Fm"),    QStringLiteral("TVert2_1F"),  QStringLiteral("TVert2_2F"),   QStringLiteral("TUVert2Fm"),
    QStringLiteral("TVertNasF"),   QStringLiteral("TDVertNapF"), QStringLiteral("TUVertNapF"),  QStringLiteral("THorSet2F"),
    QStringLiteral("TKontur2F"),   QStringLiteral("TSlKomb2F"),  QStringLiteral("TChemVertF"),
};

const std::vector<Reference>& nameReferences()
{
    using K = HolderKind;
    static const std::vector<Reference> refs = [] {
        std::vector<Reference> r;
        Reference soils{"P_udel", "Grunt", {}};
        soils.holders = {
            {"hist1", "Grunt", K::Calculation, nullptr, "KodTip", {QStringLiteral("TEstakFm")}, true},  // its Grunt is a type
            {"hist1", "Grunt1", K::Calculation},
            {"hist1", "Construct", K::Calculation, nullptr, "KodTip", kSecondSoilInConstruct},
            {"DGlubNap0", "Grunt_nap", K::Calculation, nullptr, "Tip", {QStringLiteral("TUglGorNF")}, true},  // a type there
            {"DGlubNap1", "Grunt", K::Calculation, "DGlubNap0"},
            {"DGlubNap2", "Grunt", K::Calculation, "DGlubNap0"},
            {"history", "GruntV", K::Calculation},
            {"history", "GruntG", K::Calculation},
            {"proj_kont", "Grunt_nap", K::Project},
            {"land_kont", "Grunt", K::Project, "proj_kont"},
        };
        for (const char* c : {"Grunt", "Grunt_2sloy_Verh", "Grunt_2sloy_Niz", "Grunt_Nap_Main", "Grunt_Nap_Nap", "Grunt_Nas_Main",
                              "Grunt_Nas_Nas", "Grunt_NSloy_Nap", "Grunt_Elektrolit_Nap"})
            soils.holders.push_back({"params", c, K::Settings});
        r.push_back(soils);
        r.push_back({"raion", "Raion", {{"params", "Raion", K::Settings}}});
        r.push_back({"sRdopVar", "VarName", {{"params", "SourceRdop", K::Settings}}});
        r.push_back({"pokrutie0", "Vid", {{"hist1", "Construct", K::Calculation, nullptr, "KodTip", {QStringLiteral("TGBFundFm")}}}});
        r.push_back({"HakVert", "Name", {{"DGlubNap0", "Construct", K::Calculation, nullptr, "Tip", {QStringLiteral("THakVertF")}}}});
        r.push_back({"HakGoriz", "Name", {{"DGlubNap0", "Construct", K::Calculation, nullptr, "Tip", {QStringLiteral("THakGorF")}}}});
        r.push_back({"op_VL0", "Name", {{"params", "TipEU", K::Settings, nullptr, nullptr, {}, false, true}}});
        r.push_back({"ChemVert", "L", {{"hist1", "L", K::Calculation, nullptr, "KodTip", {QStringLiteral("TChemVertF")}}}, true});
        return r;
    }();
    return refs;
}

const Reference* referenceOf(const QString& table)
{
    for (const Reference& r : nameReferences())
        if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

// Whether a held name is the record's name `name`.
bool namesRecord(const Reference& r, const QVariant& held, const QString& name)
{
    if (!r.value) return savename::sameName(held.toString(), name);
    double a = 0, b = 0;
    bool ok = false;
    a = held.toDouble(&ok);
    if (!ok && !num::tryParse(held.toString(), a)) return false;
    b = QVariant(name).toDouble(&ok);
    if (!ok && !num::tryParse(name, b)) return false;
    return a == b;
}

// The saved-calculation codes of the holder's forms.
QVariantList holderCodes(const Holder& h)
{
    QVariantList codes;
    for (const QString& c : h.classes)
        if (const app::CalcForm* f = app::calcFormByClass(c)) {
            if (f->savedCode) codes << f->savedCode;
            if (f->savedCodeAlt) codes << f->savedCodeAlt;
        }
    return codes;
}

// The name a holder's value gives: the value itself, or the text in its last brackets.
QString heldName(const Holder& h, const QString& value)
{
    if (!h.bracketed) return value;
    const qsizetype open = value.lastIndexOf(QStringLiteral(" (")), close = value.lastIndexOf(u')');
    return open >= 0 && close > open ? value.mid(open + 2, close - open - 2) : QString();
}

// The value with the name it gives replaced by `name`.
QString withHeldName(const Holder& h, const QString& value, const QString& name)
{
    if (!h.bracketed) return name;
    const qsizetype open = value.lastIndexOf(QStringLiteral(" ("));
    return value.left(open + 2) + name + u')';
}

// The rows of the holder's table whose column holds `name` (letter case ignored, as the lists
// read it): their rowid and the key of the record they belong to.
struct HolderRow {
    qint64 rowid;
    QVariant record;
    QString value;  // as the column holds it
};
std::vector<HolderRow> holderRows(const Reference& r, const Holder& h, const QString& name)
{
    std::vector<HolderRow> out;
    if (!db::tableExists(QString::fromLatin1(h.table))) return out;
    const QString column = db::quoted(QString::fromLatin1(h.column));
    const bool detail = h.master != nullptr, keyed = h.kind != HolderKind::Settings;
    QString sql = QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE %1 IS NOT NULL")
                      .arg(column, detail ? QStringLiteral("Kod0") : keyed ? QStringLiteral("Kod") : QStringLiteral("rowid"),
                           db::quoted(QString::fromLatin1(h.table)));
    QVariantList binds;
    if (h.scope) {
        const QVariantList codes = holderCodes(h);
        QStringList marks;
        for (qsizetype i = 0; i < codes.size(); ++i) marks << QStringLiteral("?");
        const QString scope = db::quoted(QString::fromLatin1(h.scope));
        if (h.except) {
            if (!codes.isEmpty())
                sql += QStringLiteral(" AND (%1 IS NULL OR %1 NOT IN (%2))").arg(scope, marks.join(u','));
        } else {
            if (codes.isEmpty()) return out;
            sql += QStringLiteral(" AND %1 IN (%2)").arg(scope, marks.join(u','));
        }
        binds = codes;
    }
    QSqlQuery q = db::query(sql, binds);
    while (q.next())
        if (namesRecord(r, h.bracketed ? QVariant(heldName(h, q.value(1).toString())) : q.value(1), name))
            out.push_back({q.value(0).toLongLong(), q.value(2), q.value(1).toString()});
    return out;
}

// How many records of the reference table hold `name`.
int holdersOfName(const Reference& r, const QString& name)
{
    int n = 0;
    QSqlQuery q = db::query(QStringLiteral("SELECT %1 FROM %2")
                                .arg(db::quoted(QString::fromLatin1(r.column)), db::quoted(QString::fromLatin1(r.table))));
    while (q.next())
        if (namesRecord(r, q.value(0), name)) ++n;
    return n;
}

bool followReference(const Reference& r, const QString& oldName, const QString& newName, QStringList* changed)
{
    if (oldName.trimmed().isEmpty() || oldName == newName) return true;
    // Another record still known by the old name serves the records that name it (the renamed
    // one already holds the new name, which may be the old one in other letters).
    if (holdersOfName(r, oldName) > (savename::sameName(oldName, newName) ? 1 : 0)) return true;
    for (const Holder& h : r.holders) {
        const std::vector<HolderRow> rows = holderRows(r, h, oldName);
        for (const HolderRow& row : rows) {
            QString error;
            if (!db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                              .arg(db::quoted(QString::fromLatin1(h.table)), db::quoted(QString::fromLatin1(h.column))),
                          {withHeldName(h, row.value, newName), row.rowid}, &error)) {
                msg::error(QStringLiteral("Ошибка. Записи, использующие наименование «%1», не удалось изменить: %2. "
                                          "Изменения не сохранены.")
                               .arg(oldName, error));
                return false;
            }
        }
        if (!rows.empty() && changed && !changed->contains(QLatin1String(h.table), Qt::CaseInsensitive))
            *changed << QString::fromLatin1(h.table);
    }
    return true;
}

// "1 сохраненный расчет", "3 сохраненных расчета", "5 сохраненных расчетов".
QString countWords(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100, units = n % 10;
    const char* words = many;
    if (units == 1 && tens != 11) words = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) words = few;
    return QString::number(n) + u' ' + QString::fromUtf8(words);
}

}  // namespace

bool renames(const DbTable& t)
{
    if (t.state() != DbState::Edit) return false;
    const Reference* r = referenceOf(t.tableName());
    if (!r || r->value) return false;
    const QString column = QString::fromLatin1(r->column);
    const QString before = t.storedValue(column).toString();
    return !before.trimmed().isEmpty() && before != t.value(column).toString();
}

bool followRename(DbTable& t, QStringList* changed)
{
    const Reference* r = referenceOf(t.tableName());
    if (!r || r->value) return true;
    const QString column = QString::fromLatin1(r->column);
    return followReference(*r, t.storedValue(column).toString(), t.value(column).toString(), changed);
}

bool followRename(const QString& table, const QString& oldName, const QString& newName, QStringList* changed)
{
    const Reference* r = referenceOf(table);
    return !r || r->value || followReference(*r, oldName, newName, changed);
}

QString usageNote(const QString& table, const QString& name)
{
    const Reference* r = referenceOf(table);
    if (!r || name.trimmed().isEmpty() || holdersOfName(*r, name) > 1) return {};
    QSet<QString> calculations, projects;
    bool settings = false;
    for (const Holder& h : r->holders)
        for (const HolderRow& row : holderRows(*r, h, name)) {
            const QString key = QString::fromLatin1(h.master ? h.master : h.table).toLower() + u':' + row.record.toString();
            switch (h.kind) {
            case HolderKind::Calculation: calculations.insert(key); break;
            case HolderKind::Project: projects.insert(key); break;
            case HolderKind::Settings: settings = true; break;
            }
        }
    QStringList parts;
    if (!calculations.isEmpty())
        parts << countWords(int(calculations.size()), "сохраненный расчет", "сохраненных расчета", "сохраненных расчетов");
    if (!projects.isEmpty()) parts << countWords(int(projects.size()), "проект", "проекта", "проектов");
    if (settings) parts << QStringLiteral("настройки программы");
    return parts.isEmpty() ? QString() : QStringLiteral("Ее используют: ") + parts.join(QStringLiteral(", ")) + u'.';
}

QString usageNote(const DbTable& t)
{
    const Reference* r = referenceOf(t.tableName());
    if (!r || t.state() == DbState::Insert) return {};
    const QString column = QString::fromLatin1(r->column);
    return usageNote(t.tableName(), t.state() == DbState::Edit ? t.storedValue(column).toString() : t.value(column).toString());
}

void install()
{
    DbTable::setUpdateFollower({[](const DbTable& t) { return renames(t); },
                                [](DbTable& t, QStringList* changed) { return followRename(t, changed); }});
    DbNavigator::setUsageNote([](const DbTable& t) { return usageNote(t); });
}

}  // namespace namerefs
