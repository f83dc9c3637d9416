#include "RecordChecksNames.h"

#include "Database.h"
#include "DbTable.h"
#include "Messages.h"
#include "RecordChecksCommon.h"
#include "SaveName.h"

#include <QSqlQuery>
#include <optional>

namespace recordchecks {

namespace {

// The column a table's records are known by, and the field whose records share the names.
struct NameColumn {
    const char* file;
    const char* field;
    const char* scope = nullptr;
};

// Reference tables: their records are offered, located and cited by these names (a method's
// literature: each book once in the method's list).
constexpr NameColumn kReferenceNames[] = {
    {"raion.db", "Raion"},      {"P_udel.DB", "Grunt"},     {"korgrunt0.db", "Name"},       {"pokrutie0.db", "Vid"},
    {"spr_obj.db", "Name"},     {"HakVert.db", "Name"},     {"HakGoriz.db", "Name"},        {"sv_fund.db", "Marka"},
    {"sb_fund.db", "Marka"},    {"sv_fund1.DB", "Marka"},   {"sb_fund1.DB", "Marka"},       {"sRdopVar.db", "VarName"},
    {"op_VL0.db", "Name", "Kod0"}, {"prim.db", "MenuName"}, {"prim1.db", "BookName", "Kod0"},
};

// The saved calculations, each form's under its own code.
constexpr NameColumn kCalculationNames[] = {
    {"hist1.db", "Name", "KodTip"}, {"DGlubNap0.DB", "Name", "Tip"}, {"histmk0.db", "Name"}, {"history.DB", "Name"},
};

template <size_t N>
const NameColumn* nameColumnOf(const DbTable& t, const NameColumn (&columns)[N])
{
    for (const NameColumn& c : columns)
        if (t.fileName().compare(QLatin1String(c.file), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The name, as stored, of another record holding the record's name; none when the record is
// not new and keeps its name, or has none.
std::optional<QString> otherHolder(const DbTable& t, const NameColumn& c)
{
    const QString field = QString::fromLatin1(c.field);
    const QString name = t.value(field).toString();
    if (name.trimmed().isEmpty()) return std::nullopt;
    if (t.state() == DbState::Edit && savename::sameName(t.storedValue(field).toString(), name)) return std::nullopt;
    // The database as it is now: another copy of the program may have added a record since the
    // rows were read.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(db::quoted(field), db::quoted(t.tableName()));
    QVariantList values;
    if (c.scope) {
        sql += QStringLiteral(" WHERE %1 IS ?").arg(db::quoted(QString::fromLatin1(c.scope)));
        values << t.value(QString::fromLatin1(c.scope));
    }
    QSqlQuery q = db::query(sql + QStringLiteral(" ORDER BY rowid"), values);
    while (q.next())
        if (savename::sameName(q.value(0).toString(), name)) return q.value(0).toString();
    return std::nullopt;
}

// A new or changed name is stored as the lists read it, without spaces at its ends; a name left
// as it was stays as stored (a database written earlier may hold it with spaces). False, the
// user told and put in the name, where nothing but spaces was typed.
bool storeNameTrimmed(DbTable& t, const NameColumn& c)
{
    const QString field = QString::fromLatin1(c.field);
    const QVariant typed = t.value(field);
    const QString text = typed.toString();
    if (typed.isNull() || (t.state() == DbState::Edit && t.storedValue(field).toString() == text)) return true;
    if (savename::hasControlCharacters(text)) {
        t.markRefused(field);  // the user is put in the name
        return refuse(savename::controlCharactersMessage(t.displayLabel(t.fieldIndex(field)).simplified()));
    }
    const QString name = savename::asStored(text);
    if (name == text) return true;
    t.setFieldValue(field, name.isEmpty() ? QVariant() : QVariant(name));
    if (!name.isEmpty()) return true;
    const QString title = t.displayLabel(t.fieldIndex(field)).simplified();
    return refuse(t, QStringLiteral("Ошибка. Заполнение поля \"%1\" обязательно.").arg(title));
}

bool refuseTakenName(DbTable& t, const NameColumn& c, const QString& message)
{
    t.markRefused(QString::fromLatin1(c.field));  // the user is put in the name
    return refuse(message);
}

}  // namespace

bool referenceNameStandsOnce(DbTable& t)
{
    const NameColumn* c = nameColumnOf(t, kReferenceNames);
    if (!c) return true;
    if (!storeNameTrimmed(t, *c)) return false;
    const std::optional<QString> holder = otherHolder(t, *c);
    if (!holder) return true;
    const QString title = t.displayLabel(t.fieldIndex(QString::fromLatin1(c->field))).simplified();
    return refuseTakenName(t, *c,
                           QStringLiteral("Ошибка. Запись «%1» уже есть в таблице. Значение поля \"%2\" не должно "
                                          "повторяться (без учета регистра букв).")
                               .arg(msg::shownValue(savename::asStored(*holder)), title));
}

bool calculationNameStandsOnce(DbTable& t)
{
    const NameColumn* c = nameColumnOf(t, kCalculationNames);
    if (!c) return true;
    if (!storeNameTrimmed(t, *c)) return false;
    const std::optional<QString> holder = otherHolder(t, *c);
    return !holder || refuseTakenName(t, *c, savename::takenMessage(QStringLiteral("Расчет"), *holder));
}

}  // namespace recordchecks
