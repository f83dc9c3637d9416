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

bool blank(const DbTable& table, const QString& field) { return table.displayText(field).isEmpty(); }

bool anyBlank(const DbTable& table, const QStringList& fields)
{
    for (const QString& f : fields)
        if (blank(table, f)) return true;
    return false;
}

bool blankExcept(const DbTable& table, const QStringList& skipped)
{
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (skipped.contains(table.fieldName(i), Qt::CaseInsensitive)) continue;
        if (table.displayText(i).isEmpty()) return true;
    }
    return false;
}

bool blankButKeys(const DbTable& table) { return blankExcept(table, {QStringLiteral("Kod"), QStringLiteral("Kod0")}); }

bool editing(const DbTable* table)
{
    return table && (table->state() == DbState::Edit || table->state() == DbState::Insert);
}

bool masterEditing(const DbTable& table) { return editing(table.master()); }

double setting(const QString& field)
{
    // The settings cursor first: while the settings dialog edits the record, its values count.
    DbTable* params = DataModule1 ? DataModule1->tblParams : nullptr;
    if (params && params->isActive() && (!params->isEmpty() || editing(params)))
        return params->fieldIndex(field) >= 0 ? params->asFloat(field) : 0.0;
    if (!db::isOpen() || !db::tableExists(QStringLiteral("params"))) return 0.0;
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM params LIMIT 1").arg(db::quoted(field)));
    return v.isValid() ? v.toDouble() : 0.0;
}

}  // namespace recordchecks
