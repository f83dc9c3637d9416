#include "RecordChecksCommon.h"

#include "DataUnit.h"
#include "Database.h"
#include "Messages.h"

namespace recordchecks {

QString fillAllMessage() { return QStringLiteral("Ошибка. Заполнение всех полей обязательно."); }

bool refuse(const QString& message)
{
    msg::error(message);
    return false;
}

bool refuseIn(DbTable& table, const QString& message, const QStringList& named)
{
    if (!named.isEmpty()) table.markRefused(table.lastSetOf(named));
    return refuse(message);
}

namespace {
QString titleOf(const DbTable& table, int field) { return table.displayLabel(field).simplified(); }
// A field the user knows by its title: one the grids show under it (their own title where the
// window gave one, else the field's name).
bool titled(const DbTable& table, int field) { return table.fieldVisible(field); }
}  // namespace

bool refuse(DbTable& table, const QString& message)
{
    for (int i = 0; i < table.fieldCount(); ++i)
        if (titled(table, i) && table.displayText(i).isEmpty() && message.contains(u'"' + titleOf(table, i) + u'"')) {
            table.markRefused(table.fieldName(i));  // the user sees the field behind the message
            return refuse(message);
        }
    return refuse(message);
}

bool refuseBlank(DbTable& table, const QString& message, const QString& field)
{
    const int i = table.fieldIndex(field);
    if (i < 0 || !titled(table, i)) return refuse(message);
    table.markRefused(field);
    return refuse(message + QStringLiteral("\nНе заполнено поле \"") + titleOf(table, i) + QStringLiteral("\"."));
}

bool requireFilled(DbTable& table, const QStringList& skipped, const QString& message)
{
    const QString empty = blankFieldExcept(table, skipped);
    return empty.isEmpty() || refuseBlank(table, message, empty);
}

bool requireFilledIn(DbTable& table, const QStringList& fields, const QString& message)
{
    for (const QString& f : fields)
        if (blank(table, f)) return refuseBlank(table, message, f);
    return true;
}

bool blank(const DbTable& table, const QString& field) { return table.displayText(field).isEmpty(); }

QString blankFieldExcept(const DbTable& table, const QStringList& skipped)
{
    // A field a window titled first: a field it shows under no title of its own may be one it hides.
    QString shown, other;
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (skipped.contains(table.fieldName(i), Qt::CaseInsensitive) || !table.displayText(i).isEmpty()) continue;
        if (titled(table, i) && table.hasDisplayLabel(i)) return table.fieldName(i);
        QString& first = titled(table, i) ? shown : other;
        if (first.isEmpty()) first = table.fieldName(i);
    }
    return shown.isEmpty() ? other : shown;
}

bool anyBlank(const DbTable& table, const QStringList& fields)
{
    for (const QString& f : fields)
        if (blank(table, f)) return true;
    return false;
}

bool blankExcept(const DbTable& table, const QStringList& skipped) { return !blankFieldExcept(table, skipped).isEmpty(); }


bool editing(const DbTable* table)
{
    return table && (table->state() == DbState::Edit || table->state() == DbState::Insert);
}

bool masterEditing(const DbTable& table) { return editing(table.master()); }

double setting(const QString& field)
{
    // While the settings dialog edits the record, its values count; else the record as it is
    // now (another copy of the program may have saved it since the cursor read it).
    DbTable* params = DataModule1 ? DataModule1->tblParams : nullptr;
    if (params && params->isActive() && editing(params))
        return params->fieldIndex(field) >= 0 ? params->asFloat(field) : 0.0;
    if (!db::isOpen() || !db::tableExists(QStringLiteral("params"))) return 0.0;
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM params LIMIT 1").arg(db::quoted(field)));
    return v.isValid() ? v.toDouble() : 0.0;
}

}  // namespace recordchecks
