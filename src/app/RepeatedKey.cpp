/*
 * Rewrites the engine's unique key error so that it names the repeated values and the row that
 * already holds them. The index name in the error gives the key columns, the record gives their
 * values, and a query finds the stored row.
 */
#include "RepeatedKey.h"

#include "Database.h"
#include "DbTable.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The columns of the table's unique index `name` in their order.
QStringList repeatedKeyColumns(const QString& index)
{
    QStringList columns;
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index});
    while (q.next()) columns << q.value(0).toString();
    return columns;
}

QString repeatedKeyTitle(const DbTable& t, int field) { return t.displayLabel(field).simplified(); }

}  // namespace

void NameRepeatedKey(DbTable& t, DbError& error)
{
    static const QString lead = QStringLiteral("Key violation. Index: ");
    // Only this exact beginning is handled; the rest of the message is taken as the index name.
    if (!error.message.startsWith(lead)) return;
    const QStringList columns = repeatedKeyColumns(error.message.mid(lead.size()).trimmed());
    QStringList key, where;
    QVariantList binds;
    for (const QString& c : columns) {
        const int i = t.fieldIndex(c);
        if (i < 0) return;  // a key the record does not show: the engine's words stay
        key << repeatedKeyTitle(t, i) + QStringLiteral(" = ") + t.displayText(i);
        where << db::quoted(c) + QStringLiteral(" = ?");
        binds << t.value(i);
    }
    // The index gave no columns, so the error stays as it came.
    if (key.isEmpty()) return;
    // What the record it repeats holds beside the key.
    QStringList rest;
    QSqlQuery q = db::query(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1").arg(db::quoted(t.tableName()), where.join(QStringLiteral(" AND "))),
                            binds);
    // If no row matches, the message is still rewritten, with the key alone.
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < t.fieldCount(); ++i) {
            // Key columns are already in the message, and hidden ones would mean nothing to the
            // user.
            if (!t.fieldVisible(i) || columns.contains(t.fieldName(i), Qt::CaseInsensitive)) continue;
            const int at = r.indexOf(t.fieldName(i));
            if (at < 0) continue;
            const QString shown = t.formatValue(i, r.value(at));
            if (!shown.isEmpty()) rest << repeatedKeyTitle(t, i) + QStringLiteral(" = ") + shown;
        }
    }
    error.message = QStringLiteral("Нарушение уникального ключа. В таблице уже есть строка %1%2.")
                        .arg(key.join(QStringLiteral(", ")),
                             rest.isEmpty() ? QString() : QStringLiteral(" (") + rest.join(QStringLiteral(", ")) + u')');
    // Marks the key's first column; the check for an empty key above guarantees there is one.
    t.markRefused(columns.first());
}
