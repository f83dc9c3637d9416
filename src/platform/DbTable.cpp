/*
 * Keeps the rows of one SQLite table, or of a filtered, master-bound part of it, in memory, and
 * lets views move over them and edit one record at a time. open() reads the fields, then the rows;
 * edit() or insert() sets up buffer_, setFieldValue() changes it and marks the fields set, and
 * post() writes those and reads the rows again. Cursor moves first pass checkBrowseMode(), which
 * posts or cancels an open record. Updates and deletes apply only to a record still as it was
 * read; refuseStale() handles the rest.
 */
#include "DbTable.h"

#include "Database.h"
#include "DbErrors.h"
#include "Messages.h"
#include "NumText.h"
#include "StoredNumber.h"
#include "VisibleText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The first word found in the declared type decides, so the order of the tests matters. INT comes
// before the words for reals, as in SQLite's own affinity rule: "BIGINT" is Integer,
// "DECIMAL(10,2)" is Real, and "VARCHAR(20)" or a column without a type ends as Text.
DbFieldKind kindOf(const QString& declared, bool onlyIntegerKey)
{
    const QString t = declared.toUpper();
    // In SQLite a sole key column declared exactly INTEGER is the rowid under another name, so the
    // database numbers it. A key declared "INT" is no such alias and stays Integer.
    if (onlyIntegerKey && t == u"INTEGER") return DbFieldKind::AutoInc;
    if (t.contains(u"BOOL") || t.contains(u"LOGICAL")) return DbFieldKind::Logical;
    if (t.contains(u"INT")) return DbFieldKind::Integer;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB") || t.contains(u"NUM") || t.contains(u"DEC"))
        return DbFieldKind::Real;
    if (t.contains(u"BLOB")) return DbFieldKind::Blob;
    return DbFieldKind::Text;
}

bool isNumeric(DbFieldKind k)
{
    return k == DbFieldKind::Integer || k == DbFieldKind::AutoInc || k == DbFieldKind::Real || k == DbFieldKind::Logical;
}

// A number typed with the decimal comma (a point is taken too).
bool parseNumber(const QString& text, double& v)
{
    if (num::tryParse(text, v)) return true;
    // The point is turned into a comma only in a text without commas: "2.5" is tried again as
    // "2,5", while "1.234,5" is not rewritten, as its point may not be the decimal one.
    QString s = text;
    if (s.contains(u',')) return false;
    return num::tryParse(s.replace(u'.', u','), v);
}

bool toNumber(const QVariant& v, double& out)
{
    // QVariant's own conversion of a text does not know the decimal comma, so texts go through
    // parseNumber().
    if (v.typeId() == QMetaType::QString) return parseNumber(v.toString(), out);
    bool ok = false;
    out = v.toDouble(&ok);
    return ok;
}

const char* sqlOp(DbCondition::Op op)
{
    switch (op) {
    case DbCondition::Eq: return " = ?";
    case DbCondition::Ne: return " <> ?";
    case DbCondition::Lt: return " < ?";
    case DbCondition::Le: return " <= ?";
    case DbCondition::Gt: return " > ?";
    case DbCondition::Ge: return " >= ?";
    // The two null tests have no placeholder, so selectSql() must bind no value for them; one bind
    // too many would shift or fail the statement.
    case DbCondition::IsNull: return " IS NULL";
    case DbCondition::NotNull: return " IS NOT NULL";
    }
    return " = ?";
}

}  // namespace

// ---------------------------------------------------------------- DbField

QString DbField::fieldName() const { return isValid() ? table_->fieldName(index_) : QString(); }
DbFieldKind DbField::kind() const { return isValid() ? table_->fieldKind(index_) : DbFieldKind::Text; }
QString DbField::displayLabel() const { return isValid() ? table_->displayLabel(index_) : QString(); }
QVariant DbField::value() const
{
    if (!isValid()) return {};
    // With stored_ set the field looks past the edit buffer: during an edit it gives what the row
    // held when it was read, not what was typed since.
    return stored_ ? table_->storedRecordValue(index_) : table_->value(index_);
}
bool DbField::isNull() const { return value().isNull(); }

double DbField::asFloat() const
{
    // Null gives 0 and a number or numeric text its value: "12,5" gives 12.5. Other text gives NaN
    // in a Real or Integer field, so that a sum built on it becomes NaN too instead of looking
    // plausible; in fields of other kinds, and for blank text, the result is 0.
    double v = 0;
    const QVariant x = value();
    if (isValid()) stored::noteRead(table_->tableName(), fieldName());
    if (x.isNull() || toNumber(x, v)) return x.isNull() ? 0.0 : v;
    // A word another application stored where a number belongs is no number of any size: named.
    const QString word = x.toString().trimmed();
    if (word.isEmpty() || (kind() != DbFieldKind::Real && kind() != DbFieldKind::Integer)) return 0.0;
    stored::noteWord(stored::cellMessage(table_->tableName(), table_->currentRowid(), fieldName(), word));
    return std::numeric_limits<double>::quiet_NaN();
}

// The 64-bit value is narrowed to int, so this is for fields whose values fit; asLargeInt() keeps
// the full range.
int DbField::asInteger() const { return int(asLargeInt()); }

qint64 DbField::asLargeInt() const
{
    const QVariant x = value();
    if (x.isNull()) return 0;
    // llround() takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. Numeric text is
    // rounded the same way below, and text that is no number gives 0 here, not the note and NaN of
    // asFloat().
    if (x.typeId() == QMetaType::Double) return qint64(std::llround(x.toDouble()));
    if (x.typeId() == QMetaType::QString) {
        double v = 0;
        return parseNumber(x.toString(), v) ? qint64(std::llround(v)) : 0;
    }
    return x.toLongLong();
}

bool DbField::asBoolean() const
{
    const QVariant x = value();
    if (x.isNull()) return false;
    if (x.typeId() == QMetaType::QString) {
        double v = 0;
        // Numeric text counts by its value, so "0" is false and "2" is true; other text is true as
        // soon as it is not empty.
        return parseNumber(x.toString(), v) ? v != 0 : !x.toString().isEmpty();
    }
    return x.toDouble() != 0;
}

// Gives the value itself, without the display mask that displayText() applies; a logical field is
// the exception and comes in the words the views show.
QString DbField::asString() const
{
    if (!isValid()) return {};
    const QVariant x = value();
    if (x.isNull()) return {};
    double d = 0;
    switch (kind()) {
    case DbFieldKind::Real: return toNumber(x, d) ? num::exact(d) : x.toString();  // a text stays what it says
    case DbFieldKind::Logical: return table_->formatValue(index_, x);
    case DbFieldKind::Integer:
    case DbFieldKind::AutoInc:
        // A text or a fraction stays what it says, not a whole number of its own making.
        if (x.typeId() == QMetaType::LongLong || x.typeId() == QMetaType::Int) return QString::number(x.toLongLong());
        if (!toNumber(x, d)) return x.toString();
        // Up to 2^53, about 9.007e15, a double holds whole numbers exactly, and 9e15 keeps below
        // that. So 5.0 is written "5", while 5.5 or 1e16 goes to num::exact().
        return d == std::trunc(d) && std::abs(d) < 9e15 ? QString::number(qint64(d)) : num::exact(d);
    default: return x.toString();
    }
}

QString DbField::displayText() const { return isValid() ? table_->formatValue(index_, value()) : QString(); }
bool DbField::setValue(const QVariant& v) { return isValid() && table_->setFieldValue(index_, v); }
bool DbField::setAsString(const QString& text) { return isValid() && table_->setFieldText(index_, text); }

// ---------------------------------------------------------------- DbTable: set-up

namespace {

// Every table of the program, for the refresh after an update that other tables followed.
QList<DbTable*>& dbTableLive()
{
    // Static inside the function, so the list exists by the time the first table registers, even a
    // table built during static initialisation.
    static QList<DbTable*> tables;
    return tables;
}

// One follower serves the whole program: post() asks its follows() whether an update concerns it
// and then runs its follow() within the same savepoint.
DbTable::UpdateFollower& dbTableFollower()
{
    static DbTable::UpdateFollower follower;
    return follower;
}

}  // namespace

DbTable::DbTable(const QString& fileName, QObject* parent)
    : QObject(parent), fileName_(fileName), table_(db::tableName(fileName))
{
    dbTableLive().append(this);
}

void DbTable::setUpdateFollower(UpdateFollower follower) { dbTableFollower() = std::move(follower); }

void DbTable::refreshOpenTables(const QStringList& tables)
{
    const QList<DbTable*> live = dbTableLive();  // a refresh may create or delete none, but be safe
    for (DbTable* t : live) {
        // The loop runs over a copy, so a pointer in it may have died during an earlier refresh;
        // it is looked up in the live list before it is used. A table in edit or insert is passed
        // over, because refresh() would post or cancel the record the user is working on.
        if (!dbTableLive().contains(t) || t->state() != DbState::Browse) continue;
        if (tables.contains(t->tableName(), Qt::CaseInsensitive)) t->refresh();
    }
}

DbTable::DbTable(const QString& componentName, const QString& fileName, QObject* parent) : DbTable(fileName, parent)
{
    setObjectName(componentName);
}

DbTable::~DbTable()
{
    dbTableLive().removeOne(this);
    // The master holds its details by QPointer, so a destroyed detail would not dangle there but
    // would stay behind as an empty entry.
    if (master_) master_->details_.removeAll(QPointer<DbTable>(this));
}

QString DbTable::fieldName(int i) const { return i >= 0 && i < fieldCount() ? fields_[i].name : QString(); }

int DbTable::fieldIndex(const QString& name) const
{
    // Case is ignored, as SQLite ignores it in column names. The -1 for an unknown name may be
    // passed on: value(), setFieldValue() and formatValue() check the index.
    for (int i = 0; i < fieldCount(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

DbFieldKind DbTable::fieldKind(int i) const { return i >= 0 && i < fieldCount() ? fields_[i].kind : DbFieldKind::Text; }

// For names that may be missing: unlike fieldByName() it logs nothing, and both hand back a field
// built with index -1 when the name is unknown.
DbField DbTable::findField(const QString& name) { return DbField(this, fieldIndex(name)); }

DbField DbTable::fieldByName(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0) qWarning("%s: field '%s' not found", qUtf8Printable(fileName_), qUtf8Printable(name));
    return DbField(this, i);
}

// Creates the entry when there is none, under the name in lower case. Settings live apart from
// fields_, so they can be given before open() and outlast a close() and a new open().
DbTable::FieldSettings& DbTable::settingsFor(const QString& field) { return settings_[field.toLower()]; }

const DbTable::FieldSettings& DbTable::settingsOf(int i) const
{
    // Asked for every cell a grid shows: by the key the field keeps, not a copy.
    static const FieldSettings none;
    // The shared empty settings let a reference be returned for fields without an entry, and
    // asking adds nothing to settings_.
    if (i < 0 || i >= fieldCount()) return none;
    const auto it = settings_.constFind(fields_[i].key);
    return it == settings_.cend() ? none : *it;
}

void DbTable::setDisplayLabel(const QString& field, const QString& label) { settingsFor(field).label = label; }
void DbTable::setFieldCaption(const QString& field, const QString& caption) { settingsFor(field).caption = caption; }
void DbTable::setDisplayFormat(const QString& field, const QString& mask) { settingsFor(field).format = mask; }
void DbTable::setFieldVisible(const QString& field, bool visible) { settingsFor(field).visible = visible; }
void DbTable::setFieldReadOnly(const QString& field, bool readOnly) { settingsFor(field).readOnly = readOnly; }

void DbTable::setFieldComputed(const QString& field, const QString& how)
{
    FieldSettings& s = settingsFor(field);
    s.computed = how;
    s.readOnly = true;
}

// The words take effect at the next display, but the switch of an Integer field to Logical is made
// in readFields(), so this belongs before open().
void DbTable::setBoolText(const QString& field, const QString& trueText, const QString& falseText, bool emptyIsTrue)
{
    FieldSettings& s = settingsFor(field);
    s.trueText = trueText;
    s.falseText = falseText;
    s.boolText = true;
    s.emptyTrue = emptyIsTrue;
}

QString DbTable::displayLabel(int i) const
{
    const FieldSettings& s = settingsOf(i);
    return s.label.isEmpty() ? fieldName(i) : s.label;
}

bool DbTable::hasDisplayLabel(int i) const { return !settingsOf(i).label.isEmpty(); }

bool DbTable::fieldVisible(int i) const { return settingsOf(i).visible; }

// Views ask this before they offer an editor. setFieldValue() does not test it, so program code
// can still fill a read-only or computed field.
bool DbTable::fieldReadOnly(int i) const { return settingsOf(i).readOnly || fieldKind(i) == DbFieldKind::AutoInc; }

QString DbTable::fieldComputed(int i) const { return settingsOf(i).computed; }

bool DbTable::readFields()
{
    // Cleared before the query, so a failed read leaves no fields of an earlier opening behind.
    fields_.clear();
    QSqlQuery q = db::query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {table_});
    if (!q.isActive()) {  // a locked or damaged file, not a missing table
        lastSqlError_ = q.lastError();
        lastError_ = dberr::readError(lastSqlError_);
        return false;
    }
    std::vector<std::pair<QString, int>> raw;
    std::vector<QString> types;
    while (q.next()) {
        raw.emplace_back(q.value(0).toString(), q.value(2).toInt());
        types.push_back(q.value(1).toString());
    }
    if (raw.empty()) {
        lastSqlError_ = QSqlError();
        lastError_ = QStringLiteral("Ошибка. В базе данных нет таблицы ") + table_ + u'.';
        return false;
    }
    // Needed before the kinds are set: in a key over two INTEGER columns keys is 2, neither column
    // is the rowid, and both stay Integer.
    const int keys = int(std::count_if(raw.begin(), raw.end(), [](const auto& r) { return r.second > 0; }));
    for (size_t i = 0; i < raw.size(); ++i) {
        FieldInfo f;
        f.name = raw[i].first;
        f.key = f.name.toLower();
        f.pk = raw[i].second;
        f.kind = kindOf(types[i], keys == 1 && f.pk > 0);
        fields_.push_back(f);
    }
    // The display settings of a logical field make a 0/1 integer field logical.
    for (FieldInfo& f : fields_)
        if (settings_.value(f.name.toLower()).boolText && f.kind == DbFieldKind::Integer) f.kind = DbFieldKind::Logical;
    return true;
}

// ---------------------------------------------------------------- reading

QStringList DbTable::orderColumns() const
{
    // The first source that yields a column wins: the resolved index, then the fields of
    // setIndexFieldNames(), then the unique key found by readKeyOrder() where the primary key is a
    // mere number, then the primary key itself.
    QStringList cols;
    if (!indexColumns_.isEmpty()) {
        cols = indexColumns_;
    } else {
        for (const QString& f : indexFields_) {
            const int i = fieldIndex(f.trimmed());
            if (i >= 0) cols << db::quoted(fields_[i].name);
        }
    }
    if (cols.isEmpty()) {
        std::vector<const FieldInfo*> keys;
        for (const FieldInfo& f : fields_)
            if (f.pk > 0) keys.push_back(&f);
        // pk is the place of a column within the key, which may differ from its place in the
        // table: with PRIMARY KEY (b, a) the rows are ordered by b first.
        std::sort(keys.begin(), keys.end(), [](auto a, auto b) { return a->pk < b->pk; });
        // A record number is no key of the values: a unique key over them orders the rows.
        const bool numbered = keys.empty() || (keys.size() == 1 && keys.front()->kind == DbFieldKind::AutoInc);
        if (numbered && !keyColumns_.isEmpty()) cols = keyColumns_;
        else
            for (const FieldInfo* f : keys) cols << db::quoted(f->name);
    }
    // The rowid settles ties, so rows with equal keys come in one order at every read;
    // detailNotAsRead() compares rows by position and depends on it.
    cols << QStringLiteral("rowid");
    return cols;
}

QString DbTable::selectSql(QVariantList& binds) const
{
    // Values are added to binds in the order of their placeholders, master links first and filter
    // conditions after them. A condition added to the text must add its value at the same point.
    QStringList names;
    for (const FieldInfo& f : fields_) names << db::quoted(f.name);
    // The rowid is column 0, so field i of fields_ is column i + 1 in loadRows() and in
    // detailNotAsRead().
    QString sql = QStringLiteral("SELECT rowid, ") + names.join(u", ") + QStringLiteral(" FROM ") + db::quoted(table_);
    QStringList where;
    if (master_) {
        for (int k = 0; k < detailFields_.size(); ++k) {
            const int di = fieldIndex(detailFields_[k]);
            const int mi = master_->fieldIndex(masterFields_.value(k));
            if (di < 0 || mi < 0) {
                qWarning("%s: master link %s = %s not found", qUtf8Printable(fileName_),
                         qUtf8Printable(detailFields_[k]), qUtf8Printable(masterFields_.value(k)));
                continue;
            }
            // A master that is closed, empty or inserting has no stored record to own details, so
            // its key counts as null. During an edit of the master value() reads its buffer, so a
            // load then uses the value typed.
            const QVariant v = master_->isActive() && master_->state() != DbState::Insert && !master_->isEmpty()
                                   ? master_->value(mi)
                                   : QVariant();
            if (v.isNull()) {
                where << QStringLiteral("0");  // no master record: no detail rows
            } else {
                where << db::quoted(fields_[di].name) + QStringLiteral(" = ?");
                binds << v;
            }
        }
    }
    if (filtered_) {
        for (const DbCondition& c : filter_) {
            const int i = fieldIndex(c.field);
            // A condition that cannot be applied must not widen the selection, so an unknown field
            // yields no rows rather than all of them.
            if (i < 0) {
                qWarning("%s: filter field '%s' not found", qUtf8Printable(fileName_), qUtf8Printable(c.field));
                where << QStringLiteral("0");
                continue;
            }
            where << db::quoted(fields_[i].name) + QLatin1String(sqlOp(c.op));
            if (c.op != DbCondition::IsNull && c.op != DbCondition::NotNull) binds << c.value;
        }
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + orderColumns().join(u", ");
    return sql;
}

bool DbTable::loadRows()
{
    // Replaces rows_ but leaves cur_, bof_ and eof_ alone and sends no signal. Each caller has to
    // place the cursor in the new rows before anything reads a value, since the old index may lie
    // past their end.
    lastSqlError_ = QSqlError();
    QVariantList binds;
    const QString sql = selectSql(binds);
    QSqlQuery q = db::query(sql, binds);
    // Rows that could not be read (another copy's lock) are no rows gone: the views keep what
    // they showed of the same selection; of another one (a filter, a master record) none.
    if (!q.isActive()) {
        lastSqlError_ = q.lastError();
        lastError_ = dberr::readError(lastSqlError_);
        if (sql != readSql_ || binds != readBinds_) rows_.clear();
        return false;
    }
    // Kept for two later uses: a failed read can tell whether rows_ still belongs to the wanted
    // selection, and detailNotAsRead() runs the same statement again to compare.
    readSql_ = sql;
    readBinds_ = binds;
    // Gathered aside and moved in at the end, so rows_ is never seen half filled.
    std::vector<Row> rows;
    const int n = fieldCount();
    while (q.next()) {
        Row r;
        r.rowid = q.value(0).toLongLong();
        r.values.resize(n);
        for (int i = 0; i < n; ++i) r.values[i] = q.value(i + 1);
        rows.push_back(std::move(r));
    }
    rows_ = std::move(rows);
    return true;
}

bool DbTable::open()
{
    if (isActive()) return true;
    lastError_.clear();
    lastSqlError_ = QSqlError();
    if (!db::isOpen()) {
        lastError_ = QStringLiteral("Database is not open");
        return false;
    }
    if (!readFields()) return false;
    // The key order and the index have to be known before loadRows(), whose ORDER BY is built from
    // them.
    readKeyOrder();
    if (!indexName_.isEmpty()) setIndexName(indexName_);  // resolve now that the database is there
    if (!loadRows()) {
        // The table stays inactive, with no fields, just as after a failed readFields(), and a
        // later open() starts over.
        fields_.clear();
        return false;
    }
    // -1 is the cursor of a table without rows. An opened table stands on its first row with bof_
    // already set, while eof_ is set only if there are no rows.
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    // Set before the signals, so that slots called by rowsChanged() and afterOpen() meet an open
    // table with its cursor placed.
    setState(DbState::Browse);
    emit rowsChanged();
    emit afterOpen();
    scrolled();
    return true;
}

void DbTable::close()
{
    if (!isActive()) return;
    // An open edit is dropped here, not posted; a caller that wants it kept must call post()
    // before close().
    if (state_ == DbState::Edit || state_ == DbState::Insert) cancel();
    rows_.clear();
    readSql_.clear();
    readBinds_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    setState(DbState::Inactive);
    emit rowsChanged();
    emit afterClose();
    // The details find their master inactive in selectSql() and empty themselves.
    for (const auto& d : details_)
        if (d) d->masterChanged();
}

bool DbTable::reselect(qint64 rowid, int fallback)
{
    // Finds the row again by rowid, since its place may have changed, else takes the place given
    // by fallback. After deleting the last of five rows fallback is 4, four rows are left, and the
    // clamp gives 3, the new last row. Callers pass -1 as rowid to go by place alone. Only
    // rowsChanged() is sent here; the callers follow with scrolled().
    const bool read = loadRows();
    cur_ = -1;
    for (int i = 0; i < recordCount(); ++i)
        if (rows_[i].rowid == rowid) cur_ = i;
    if (cur_ < 0 && !rows_.empty()) cur_ = std::clamp(fallback, 0, recordCount() - 1);
    bof_ = cur_ <= 0;
    eof_ = rows_.empty();
    emit rowsChanged();
    return read;
}

bool DbTable::refresh()
{
    if (!isActive()) return false;
    if (!checkBrowseMode()) return false;
    // Taken after checkBrowseMode(), because a post made there reads the rows again and may move
    // cur_.
    const qint64 id = cur_ >= 0 ? rows_[cur_].rowid : -1;
    const bool read = reselect(id, cur_);
    scrolled();
    return read;
}

void DbTable::setState(DbState s)
{
    if (state_ == s) return;
    state_ = s;
    emit stateChanged();
}

void DbTable::scrolled()
{
    // Views hear of the move first, then the details load the rows of the new master record.
    // masterChanged() ends in scrolled() too, so a chain of master and details follows down to its
    // end.
    emit afterScroll();
    for (const auto& d : details_)
        if (d) d->masterChanged();
}

void DbTable::masterChanged()
{
    if (!isActive()) return;
    if (state_ == DbState::Edit || state_ == DbState::Insert) {
        // An edited detail record is posted if it was modified. If that is refused the edit is
        // given up, since the rows under it are about to be replaced by those of the present
        // master record.
        if (!checkBrowseMode()) cancel();
    }
    loadRows();
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    emit rowsChanged();
    scrolled();
}

// ---------------------------------------------------------------- values

QVariant DbTable::value(int i) const
{
    if (i < 0 || i >= fieldCount()) return {};
    // While a record is open every read comes from the buffer, so asString(), asFloat() and
    // displayText() see what was entered and not what the file holds.
    if (state_ == DbState::Edit || state_ == DbState::Insert) return buffer_.value(i);
    if (cur_ < 0 || cur_ >= recordCount()) return {};
    return rows_[cur_].values[i];
}

QVariant DbTable::storedValue(const QString& field) const
{
    const int i = fieldIndex(field);
    // A new record has nothing stored yet, hence null during an insert, although cur_ still points
    // at the row the insert started from.
    if (i < 0 || state_ == DbState::Insert || cur_ < 0 || cur_ >= recordCount()) return {};
    return rows_[cur_].values[i];
}

QVariant DbTable::storedRecordValue(int i) const
{
    // Unlike storedValue(), this does not look at the state: during an insert it still gives the
    // row under the cursor.
    if (i < 0 || i >= fieldCount() || cur_ < 0 || cur_ >= recordCount()) return {};
    return rows_[cur_].values[i];
}

QVariant DbTable::value(const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0) qWarning("%s: field '%s' not found", qUtf8Printable(fileName_), qUtf8Printable(field));
    return value(i);
}

// DbField needs a table it could also write to, hence the cast; only its reading side is used
// here. These shortcuts log no warning for an unknown field, unlike value(field).
double DbTable::asFloat(const QString& field) const { return DbField(const_cast<DbTable*>(this), fieldIndex(field)).asFloat(); }
int DbTable::asInteger(const QString& field) const { return DbField(const_cast<DbTable*>(this), fieldIndex(field)).asInteger(); }
QString DbTable::asString(const QString& field) const { return DbField(const_cast<DbTable*>(this), fieldIndex(field)).asString(); }
bool DbTable::asBoolean(const QString& field) const { return DbField(const_cast<DbTable*>(this), fieldIndex(field)).asBoolean(); }
QString DbTable::displayText(const QString& field) const { return displayText(fieldIndex(field)); }
QString DbTable::displayText(int i) const { return formatValue(i, value(i)); }

QString DbTable::formatValue(int i, const QVariant& v) const
{
    if (i < 0 || i >= fieldCount()) return {};
    const FieldSettings& s = settingsOf(i);
    // Null shows as nothing, except in a logical field set up with emptyIsTrue, which shows its
    // true text.
    if (v.isNull()) return fields_[i].kind == DbFieldKind::Logical && s.boolText && s.emptyTrue ? s.trueText : QString();
    double d = 0;
    switch (fields_[i].kind) {
    case DbFieldKind::Real:
        // A text that is no number is shown as it is stored, so that a wrong word in a number
        // column stays visible.
        if (!toNumber(v, d)) return v.toString();
        return s.format.isEmpty() ? num::exact(d) : num::format(s.format, d);
    case DbFieldKind::Logical: {
        const bool on = toNumber(v, d) ? d != 0 : false;
        if (s.boolText) return on ? s.trueText : s.falseText;
        return on ? QStringLiteral("True") : QStringLiteral("False");
    }
    case DbFieldKind::Integer:
    case DbFieldKind::AutoInc:
        if (!s.format.isEmpty() && toNumber(v, d)) return num::format(s.format, d);
        return v.toString();
    case DbFieldKind::Blob: return QStringLiteral("(BLOB)");
    case DbFieldKind::Text: return v.toString();
    }
    return v.toString();
}

bool DbTable::convert(int i, const QVariant& in, QVariant& out) const
{
    // Null fits each kind of field. When the method returns false, out is left as it was.
    if (in.isNull() || !in.isValid()) {
        out = QVariant();
        return true;
    }
    double d = 0;
    switch (fields_[i].kind) {
    case DbFieldKind::Real:
        // NaN and infinity are refused, so the NaN that asFloat() returns for an unreadable cell
        // cannot be copied into another field.
        if (!toNumber(in, d) || !std::isfinite(d)) return false;
        out = d;
        return true;
    case DbFieldKind::Integer:
    case DbFieldKind::AutoInc:
        // 9.2e18 lies just under the largest qint64, about 9.223e18, so llround() cannot overflow.
        // Fractions are rounded, not refused: 2.5 is stored as 3.
        if (!toNumber(in, d) || !std::isfinite(d) || std::fabs(d) > 9.2e18) return false;
        out = qint64(std::llround(d));
        return true;
    case DbFieldKind::Logical:
        if (in.typeId() == QMetaType::Bool) {
            out = qint64(in.toBool() ? 1 : 0);
            return true;
        }
        // Text is matched without regard to case against the field's own two words, or True and
        // False where none were set, and after that read as a number: "1" or "2,5" gives 1.
        // Anything else is refused.
        if (in.typeId() == QMetaType::QString) {
            const FieldSettings& s = settingsOf(i);
            const QString t = in.toString().trimmed();
            const QString yes = s.boolText ? s.trueText : QStringLiteral("True");
            const QString no = s.boolText ? s.falseText : QStringLiteral("False");
            if (t.compare(yes, Qt::CaseInsensitive) == 0) out = qint64(1);
            else if (t.compare(no, Qt::CaseInsensitive) == 0) out = qint64(0);
            else if (parseNumber(t, d)) out = qint64(d != 0 ? 1 : 0);
            else return false;
            return true;
        }
        if (!toNumber(in, d)) return false;
        out = qint64(d != 0 ? 1 : 0);
        return true;
    case DbFieldKind::Blob: out = in; return true;
    case DbFieldKind::Text: out = in.toString(); return true;
    }
    return false;
}

bool DbTable::setFieldValue(int i, const QVariant& v)
{
    if (i < 0 || i >= fieldCount()) return false;
    if (state_ != DbState::Edit && state_ != DbState::Insert) {
        qWarning("%s: not in edit or insert mode", qUtf8Printable(fileName_));
        return false;
    }
    QVariant out;
    if (!convert(i, v, out)) return false;
    buffer_[i] = out;
    // The counter is not reset between records, so the mark tells both that a field was set and in
    // which order. With marks 5 for one field and 6 for another, post() writes both and
    // lastSetOf() names the second. Setting a field to the value it already has marks it as well.
    changed_[i] = ++setCount_;
    modified_ = true;
    // Sent after the buffer is changed, so a slot that reads the field gets the new value; a slot
    // may also set further fields.
    emit fieldChanged(i);
    return true;
}

qint64 DbTable::currentRowid() const
{
    // 0 stands for no stored record: nothing under the cursor, or a record not yet posted.
    if (state_ == DbState::Insert || cur_ < 0 || cur_ >= recordCount()) return 0;
    return rows_[size_t(cur_)].rowid;
}

QString DbTable::lastSetOf(const QStringList& fields) const
{
    // The first name is the answer when none of the fields was set. The marks are cleared when an
    // edit is cancelled, hence the test of their size below.
    QString last = fields.value(0);
    int at = 0;
    for (const QString& f : fields) {
        const int i = fieldIndex(f);
        if (i >= 0 && i < changed_.size() && changed_[i] > at) {
            at = changed_[i];
            last = f;
        }
    }
    return last;
}

bool DbTable::setFieldValue(const QString& field, const QVariant& v)
{
    const int i = fieldIndex(field);
    if (i < 0) {
        qWarning("%s: field '%s' not found", qUtf8Printable(fileName_), qUtf8Printable(field));
        return false;
    }
    return setFieldValue(i, v);
}

bool DbTable::setFieldText(int i, const QString& text)
{
    if (i < 0 || i >= fieldCount()) return false;
    // Spaces belong to the value only in a Text field. " 12 " in a number field becomes "12", and
    // blanks alone there become null, while a Text field keeps them.
    const QString t = fields_[i].kind == DbFieldKind::Text ? text : text.trimmed();
    if (t.isEmpty()) return setFieldValue(i, QVariant());  // an empty entry is null, as the old tables kept it
    return setFieldValue(i, t);
}

bool DbTable::setFieldText(const QString& field, const QString& text) { return setFieldText(fieldIndex(field), text); }

// ---------------------------------------------------------------- navigation

void DbTable::first()
{
    if (!isActive() || !checkBrowseMode()) return;
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    scrolled();
}

void DbTable::last()
{
    if (!isActive() || !checkBrowseMode()) return;
    // In an empty table this gives -1, the usual mark for no row.
    cur_ = recordCount() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    scrolled();
}

int DbTable::moveBy(int distance)
{
    if (!isActive() || !checkBrowseMode()) return 0;
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    // A step beyond an edge stops at it. On row 3 of rows 0 to 4, moveBy(5) aims at 8, lands on 4,
    // sets eof_ and returns 1.
    const int target = cur_ + distance;
    const int clamped = std::clamp(target, 0, recordCount() - 1);
    const int moved = clamped - cur_;
    cur_ = clamped;
    // Arriving at an edge row does not set the flag, only a step beyond it does: prior() from row
    // 1 lands on 0 with bof_ false, and the next prior() sets it. A loop that runs until eof_
    // therefore still handles the last row.
    bof_ = target < 0 || (distance < 0 && moved == 0 && cur_ == 0);
    eof_ = target > recordCount() - 1;
    if (distance > 0) bof_ = false;
    if (distance < 0) eof_ = false;
    // Without a change of row nothing is sent, which spares the details a reload.
    if (moved != 0) scrolled();
    return moved;
}

void DbTable::next() { moveBy(1); }
void DbTable::prior() { moveBy(-1); }

void DbTable::setRecNo(int recNo)
{
    if (!isActive() || rows_.empty() || !checkBrowseMode()) return;
    // Record numbers count from 1 and are held within the rows: in a table of four rows both 4 and
    // 10 give index 3.
    const int target = std::clamp(recNo - 1, 0, recordCount() - 1);
    if (target == cur_) return;
    cur_ = target;
    bof_ = eof_ = false;
    scrolled();
}

// ---------------------------------------------------------------- editing

bool DbTable::takeOpenEdits()
{
    // A view answering editsWanted() may set fields or post, which leads back here; the flag lets
    // that inner call pass instead of asking the views again.
    if (takingEdits_) return true;
    takingEdits_ = true;
    bool taken = true;
    // taken lives on this stack frame, so the slots must run directly within the emit. A view that
    // cannot hand over its entry sets it to false, and the caller then stops.
    emit editsWanted(&taken);
    takingEdits_ = false;
    return taken;
}

void DbTable::markRefused(const QString& field)
{
    const int i = fieldIndex(field);
    if (i >= 0) emit fieldRefused(i);
}

bool DbTable::enterRecord(QWidget* window)
{
    bool taken = false;
    // The answer stays false unless a view takes up the entry and says so through the pointer.
    emit entryWanted(window, &taken);
    return taken;
}

bool DbTable::checkBrowseMode()
{
    // The order counts. Editors open in the views go first, as their text may be what modifies the
    // record; then the details, while their master record is still current; then the record
    // itself, posted if modified and dropped if not. On false something is still open, and the
    // caller must leave cursor and rows as they are.
    if (!takeOpenEdits()) return false;
    for (const auto& d : details_)
        if (d && (d->state_ == DbState::Edit || d->state_ == DbState::Insert) && !d->checkBrowseMode()) return false;
    if (state_ != DbState::Edit && state_ != DbState::Insert) return true;
    if (modified_) return post();
    cancel();
    return true;
}

bool DbTable::edit()
{
    if (state_ == DbState::Edit || state_ == DbState::Insert) return true;
    if (!isActive()) return false;
    // With no row to edit, an edit becomes the insert of a first record, so the state afterwards
    // may be Insert.
    if (rows_.empty()) return insert();
    if (beforeEdit_ && !beforeEdit_(*this)) return false;
    buffer_ = rows_[cur_].values;
    // buffer_ will change with the entries; read_ keeps the record as it was when the edit began,
    // for the WHERE of post().
    read_ = buffer_;
    changed_ = QVector<int>(fieldCount(), 0);
    modified_ = false;
    setState(DbState::Edit);
    emit afterEdit();
    return true;
}

bool DbTable::startInsert(int position)
{
    if (!isActive()) return false;
    if (!checkBrowseMode()) return false;
    if (beforeInsert_ && !beforeInsert_(*this)) return false;
    // All fields start as null, and cur_ stays on the row it was on, so that cancel() can fall
    // back to it.
    buffer_ = QVector<QVariant>(fieldCount());
    changed_ = QVector<int>(fieldCount(), 0);
    insertPos_ = std::clamp(position, 0, recordCount());
    // The state is set before any value, because setFieldValue() refuses values outside edit and
    // insert.
    setState(DbState::Insert);
    if (master_) {
        for (int k = 0; k < detailFields_.size(); ++k) {
            const int di = fieldIndex(detailFields_[k]);
            const int mi = master_->fieldIndex(masterFields_.value(k));
            // Copies the master's key into the linked fields, so that the new row belongs to the
            // master record it was entered under and shows up when the rows are read again.
            if (di >= 0 && mi >= 0 && master_->isActive() && !master_->isEmpty()) setFieldValue(di, master_->value(mi));
        }
    }
    if (onNewRecord_) onNewRecord_(*this);
    // Only modified_ is reset. The marks in changed_ remain, so the link values and defaults are
    // written once the record is posted.
    modified_ = false;  // defaults alone do not make a record worth posting
    emit rowsChanged();
    emit afterInsert();
    for (const auto& d : details_)
        if (d) d->masterChanged();  // a new master record has no details yet
    return true;
}

// The position only says where views show the new record while it is open; after post() the row
// stands where the ORDER BY puts it.
bool DbTable::insert() { return startInsert(cur_ < 0 ? 0 : cur_); }
bool DbTable::append() { return startInsert(recordCount()); }

bool DbTable::post()
{
    if (!takeOpenEdits()) return false;
    if (state_ != DbState::Edit && state_ != DbState::Insert) {
        lastError_ = QStringLiteral("Dataset not in edit or insert mode");
        return false;
    }
    if (beforePost_ && !beforePost_(*this)) return false;  // vetoed: the record stays in its state

    QStringList cols;
    QVariantList binds;
    for (int i = 0; i < fieldCount(); ++i) {
        // Only the fields set are named. An insert thus leaves the others to the column defaults
        // of the table, and an update does not rewrite them.
        if (!changed_[i]) continue;
        cols << fields_[i].name;
        binds << buffer_[i];
    }
    const bool inserting = state_ == DbState::Insert;
    QSqlQuery q(db::database());
    QString sql;
    if (inserting) {
        QStringList quotedCols, marks;
        for (const QString& c : cols) quotedCols << db::quoted(c), marks << QStringLiteral("?");
        // SQL does not accept an empty column list, so an insert without any value needs a form of
        // its own.
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoted(table_))
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::quoted(table_), quotedCols.join(u", "), marks.join(u", "));
    } else {
        // An edit in which no field was set ends without a statement, and the rows are not read
        // again.
        if (cols.isEmpty()) {  // nothing changed
            setState(DbState::Browse);
            emit afterPost();
            return true;
        }
        QStringList sets;
        for (const QString& c : cols) sets << db::quoted(c) + QStringLiteral(" = ?");
        // Only over the record as this copy read it: another copy's change is never written over.
        QStringList read;
        read << QStringLiteral("rowid = ?");
        // The values follow the placeholders: those of SET first, then the rowid, then the record
        // as read. Two changed fields in a table of five make 2 + 1 + 5 = 8 binds.
        binds << rows_[cur_].rowid;
        for (int i = 0; i < fieldCount(); ++i) {
            // IS and not =, because = with a null on either side is never true, and a record with
            // one empty field could then not be updated.
            read << db::quoted(fields_[i].name) + QStringLiteral(" IS ?");
            binds << read_.value(i);
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(db::quoted(table_), sets.join(u", "), read.join(QStringLiteral(" AND ")));
    }
    // An update that other records follow is written with them in one transaction (a savepoint
    // works inside a transaction of the caller too).
    const UpdateFollower& follower = dbTableFollower();
    const bool followed = !inserting && follower.follows && follower.follow && follower.follows(*this);
    // ROLLBACK TO undoes the work but leaves the savepoint open; the RELEASE after it takes it
    // away, so the transaction does not stay open.
    const auto undo = [](const QString& step) {
        db::exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + step);
        db::exec(QStringLiteral("RELEASE SAVEPOINT ") + step);
    };
    static const QString step = QStringLiteral("dbtable_followed_update");
    if (followed && !db::exec(QStringLiteral("SAVEPOINT ") + step)) {
        lastError_ = db::database().lastError().text();
        return showError(DbError{QStringLiteral("Ошибка. Изменения не сохранены: ") + lastError_});
    }
    db::fileReplaced();  // a file replaced refuses the write
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& v : binds) q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) {
        const QSqlError error = q.lastError();
        if (followed) undo(step);
        return reportError(error, inserting ? int(dberr::Operation::Insert) : int(dberr::Operation::Update), cols);
    }
    // No error and no row touched means that no row has this rowid with the values read.
    // refuseStale() finds out whether the record was changed or deleted.
    if (!inserting && q.numRowsAffected() == 0) {
        if (followed) undo(step);
        return refuseStale(read_, DbError::Action::Update);
    }
    QStringList followers;
    if (followed) {
        // Ends the update statement before the follower runs its own within the savepoint.
        q.finish();
        if (!follower.follow(*this, &followers)) {
            undo(step);
            return false;  // the follower has said why; the record stays in edit
        }
        QString error;
        if (!db::exec(QStringLiteral("RELEASE SAVEPOINT ") + step, {}, &error)) {
            undo(step);
            return showError(DbError{QStringLiteral("Ошибка. Изменения не сохранены: ") + error});
        }
    }

    // For a row just inserted SQLite reports its rowid as the last insert id, by which reselect()
    // finds it wherever the order has placed it.
    const qint64 rowid = inserting ? q.lastInsertId().toLongLong() : rows_[cur_].rowid;
    // Used when the row is not among those read again, for instance because a filter excludes its
    // new values: the cursor then stays near the same place.
    const int fallback = inserting ? insertPos_ : cur_;
    insertPos_ = -1;
    modified_ = false;
    // reselect() sends rowsChanged(), and slots reading values then must get the rows and not the
    // old buffer. So the state changes before it, and stateChanged() goes out once the rows are
    // new.
    state_ = DbState::Browse;  // quietly: the rows are re-read first
    reselect(rowid, fallback);
    emit stateChanged();
    emit afterPost();
    scrolled();
    // Comes last, with this record stored and the table back in Browse; if the list names this
    // table too, it can be refreshed like the others.
    if (!followers.isEmpty()) refreshOpenTables(followers);
    return true;
}

namespace {
// Whether two values of a field are one value, as the update's "IS" compares them.
bool dbTableSameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    double x = 0, y = 0;
    // Numbers count by value, so an integer 5 and a real 5.0 are the same. If either side is text,
    // the characters decide: "5" and "5,0" differ.
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString && toNumber(a, x) && toNumber(b, y)) return x == y;
    return a.toString() == b.toString();
}
}  // namespace

// Called when the file no longer holds the record, or its details, as they were read. It returns
// false on each path, so callers return its result. cur_ must be on a row. A deleted record being
// updated stays in edit; in the other cases the rows are read again and the views show what the
// file holds.
bool DbTable::refuseStale(const QVector<QVariant>& asRead, DbError::Action action)
{
    // A copy, because callers pass read_ or the values of the current row, and both are cleared or
    // replaced further down.
    const QVector<QVariant> read = asRead;  // the rows are read again below
    const qint64 rowid = rows_[cur_].rowid;
    QStringList names;
    for (const FieldInfo& f : fields_) names << db::quoted(f.name);
    QSqlQuery now = db::query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(u", "), db::quoted(table_)),
                              {rowid});
    if (now.isActive() && !now.next()) {
        // The rows in memory still hold a record that another copy of the program or another
        // application has deleted: nothing was done, which is no success.
        DbError gone{QStringLiteral("Ошибка. ") + recordWords()
                     + QStringLiteral(" не найдена: ее удалила другая копия программы или другое приложение.")
                     + (action == DbError::Action::Update ? QStringLiteral(" Изменения не сохранены.") : QString())};
        gone.recordGone = true;
        gone.action = action;
        gone.asRead = read;
        if (action == DbError::Action::Update) return showError(gone);  // what the user typed stays in view until ✖ (cancel)
        // The record is gone, so the search by rowid is skipped with -1 and the cursor goes to the
        // row now at its place.
        reselect(-1, cur_);  // the list as the file holds it
        emit afterDelete();
        scrolled();
        return showError(gone);
    }
    // Changed since it was read: what it holds now, in the words of the views (the fields they
    // title; the rest they show as they are).
    // A record no view titles (the settings, shown in a dialog of their own) names the fields as
    // that dialog captions them, or by their names.
    bool titled = false;
    for (int i = 0; i < fieldCount() && !titled; ++i) titled = hasDisplayLabel(i);
    QStringList held;
    if (now.isActive())
        for (int i = 0; i < fieldCount(); ++i) {
            const QVariant stored = now.value(i);
            // Lists only what differs from the record as read, and only fields the user can
            // recognise: none that are hidden, and none without a title if the table titles any.
            if ((titled && !hasDisplayLabel(i)) || !fieldVisible(i) || dbTableSameValue(stored, read.value(i))) continue;
            const QString shown = msg::shownValue(VisibleText(formatValue(i, stored)).simplified());
            const QString caption = settingsOf(i).caption;
            held << (caption.isEmpty() ? displayLabel(i) : u'«' + caption + u'»') + QStringLiteral(": ")
                        + (shown.isEmpty() ? QStringLiteral("(пусто)") : shown);
        }
    const QString notDone = action == DbError::Action::Update
                                ? QStringLiteral(". Изменения не сохранены: показана запись, как она сохранена. Повторите "
                                                 "изменение, если оно еще нужно.")
                            : action == DbError::Action::Delete
                                ? QStringLiteral(". Запись не удалена: показана запись, как она сохранена. Удалите ее снова, "
                                                 "если она больше не нужна.")
                                : QStringLiteral(". Запись не загружена: показана запись, как она сохранена. Выберите ее "
                                                 "снова, если она еще нужна.");
    DbError changed{QStringLiteral("Ошибка. ") + recordWords()
                    + QStringLiteral(" изменена другой копией программы или другим приложением после того, как была прочитана")
                    + (held.isEmpty() ? QString() : QStringLiteral(", теперь в ней: ") + held.join(QStringLiteral("; ")))
                    + notDone};
    changed.recordChanged = true;
    changed.action = action;
    changed.heldNow = held.join(QStringLiteral("; "));
    changed.asRead = read;
    // The views show the record as it is now, not the edit made over an older one.
    if (state_ == DbState::Edit || state_ == DbState::Insert) {
        // Views drop their open editors before the buffer is emptied; otherwise a late entry could
        // arrive for a record no longer in edit.
        emit editsDropped();
        buffer_.clear();
        read_.clear();
        changed_.clear();
        modified_ = false;
        setState(DbState::Browse);
    }
    // The same record stays current, now with the values from the file. The message follows last,
    // so the user reads it with those values already on view.
    reselect(rowid, cur_);
    emit afterCancel();
    scrolled();
    return showError(changed);
}

bool DbTable::currentAsRead(DbError::Action action)
{
    // Without a stored record under the cursor there is nothing to compare, and the answer is yes.
    if (!isActive() || rows_.empty() || cur_ < 0 || state_ == DbState::Insert) return true;
    const bool writing = action != DbError::Action::Load;
    if (const std::optional<db::FaultNote> replaced = db::replacedFault())
        return showError(DbError{dberr::faultMessage(replaced->error, writing)});
    QStringList names;
    for (const FieldInfo& f : fields_) names << db::quoted(f.name);
    // Set up before the query, so that it spans both the query and the next() that fetches the
    // row.
    const db::FaultWatch reads;
    QSqlQuery now = db::query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(u", "), db::quoted(table_)),
                              {rows_[cur_].rowid});
    const bool found = now.isActive() && now.next();
    // A read that failed must not pass for a deleted record, so it is told apart before found is
    // used.
    if (reads.failed() || !now.isActive()) {
        // Not read: nothing is known of the record; what stopped the read is said.
        const QString fault = dberr::faultMessage(now.lastError(), writing);
        return showError(DbError{fault.isEmpty() ? QStringLiteral("Ошибка. ") + now.lastError().text() : fault});
    }
    bool same = found;
    // Compares with the row in memory, not with the edit buffer. A record not found leaves same
    // false and goes the same way as a changed one.
    for (int i = 0; same && i < fieldCount(); ++i) same = dbTableSameValue(now.value(i), rows_[cur_].values[i]);
    now.finish();
    if (!same) return refuseStale(rows_[cur_].values, action);
    // The details the views showed beside it: rows of a record saved anew go with it.
    if (DbTable* d = detailNotAsRead()) {
        d->refresh();
        // The record's own fields matched above, so the message has no changed values to list; it
        // is refused on account of its detail rows.
        return refuseStale(rows_[cur_].values, action);
    }
    return true;
}

bool DbTable::hasOpenDetails() const
{
    for (const QPointer<DbTable>& d : details_)
        if (d && d->isActive() && d->state_ == DbState::Browse) return true;
    return false;
}

DbTable* DbTable::detailNotAsRead()
{
    for (const QPointer<DbTable>& d : details_) {
        if (!d || !d->isActive() || d->state_ != DbState::Browse) continue;
        // The very statement and values of the detail's last load, so the rows come in the same
        // selection and order and can be compared one by one.
        QSqlQuery rows = db::query(d->readSql_, d->readBinds_);
        if (!rows.isActive()) continue;  // told by the load that reads them
        bool same = true;
        size_t n = 0;
        for (; same && rows.next(); ++n) {
            // The bound is tested first, since the file may hold more rows than memory does.
            same = n < d->rows_.size() && rows.value(0).toLongLong() == d->rows_[n].rowid;
            for (int i = 0; same && i < d->fieldCount(); ++i) same = dbTableSameValue(rows.value(i + 1), d->rows_[n].values[i]);
        }
        // The count catches rows missing at the end: with three in memory and two in the file all
        // compared rows match, but n is 2.
        if (same && n == d->rows_.size()) continue;
        return d;
    }
    return nullptr;
}

void DbTable::setReadValue(int field, const QVariant& value)
{
    // Changes only what post() compares with, not what it writes. Outside an edit, or for a field
    // out of range, nothing happens.
    if (state_ == DbState::Edit && field >= 0 && field < read_.size()) read_[field] = value;
}

void DbTable::cancel()
{
    // Sent before the state is tested, so views are told to drop their entries even when the table
    // itself is not in edit or insert.
    emit editsDropped();
    if (state_ != DbState::Edit && state_ != DbState::Insert) return;
    const bool inserting = state_ == DbState::Insert;
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    insertPos_ = -1;
    setState(DbState::Browse);
    // The new record took up a row of its own in the views, which now goes; a cancelled edit
    // leaves the number of rows as it was.
    if (inserting) emit rowsChanged();
    // A record another copy of the program deleted while it was edited goes from the views.
    const bool gone = !inserting && currentRecordGone();
    if (gone) reselect(-1, cur_);
    emit afterCancel();
    // startInsert() emptied the details for the new record, so they have to load those of the row
    // under the cursor again.
    if (inserting || gone) scrolled();
}

bool DbTable::currentRecordGone() const
{
    if (cur_ < 0 || cur_ >= recordCount()) return false;
    QSqlQuery q(db::database());
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(db::quoted(table_)));
    q.addBindValue(rows_[cur_].rowid);
    // Only a query that succeeded and found nothing proves the record gone; after a failed one it
    // is taken to be there still.
    return q.exec() && !q.next();
}

bool DbTable::deleteRecord()
{
    if (!isActive()) return false;
    if (state_ == DbState::Insert) {
        // A new record is not in the file yet, so dropping the entry is all there is to delete.
        cancel();
        return true;
    }
    if (state_ == DbState::Edit) cancel();
    // Tested after cancel(), which reads the rows again when the record is gone and may leave
    // none.
    if (rows_.empty()) return false;
    if (beforeDelete_ && !beforeDelete_(*this)) return false;
    db::fileReplaced();  // a file replaced refuses the write
    // The record and the rows that go with it, in one transaction (a savepoint works inside a
    // transaction of the caller too); the rows the views showed beside it are compared there.
    static const QString step = QStringLiteral("dbtable_delete");
    // The savepoint is needed only where more than the one DELETE must stand or fall together.
    const bool withDetails = bool(deleteDetails_) || hasOpenDetails();
    const auto undo = [] {
        db::exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + step);
        db::exec(QStringLiteral("RELEASE SAVEPOINT ") + step);
    };
    if (withDetails && !db::exec(QStringLiteral("SAVEPOINT ") + step))
        return reportError(db::database().lastError(), int(dberr::Operation::Delete), {});
    QSqlQuery q(db::database());
    // Only the record as this copy read it: one another copy changed since is not deleted unseen.
    QStringList read;
    read << QStringLiteral("rowid = ?");
    for (int i = 0; i < fieldCount(); ++i) read << db::quoted(fields_[i].name) + QStringLiteral(" IS ?");
    // A statement the file refused at its preparing (a file replaced) is told by that error, not
    // by the run of a statement never prepared.
    bool ok = q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(db::quoted(table_), read.join(QStringLiteral(" AND "))));
    if (ok) {
        q.addBindValue(rows_[cur_].rowid);
        // The comparison is with the row in memory. An edit was cancelled above, so read_ plays no
        // part here.
        for (int i = 0; i < fieldCount(); ++i) q.addBindValue(rows_[cur_].values[i]);
        ok = q.exec();
    }
    if (!ok) {
        const QSqlError error = q.lastError();
        if (withDetails) undo();
        return reportError(error, int(dberr::Operation::Delete), {});
    }
    if (q.numRowsAffected() == 0) {
        q.finish();
        if (withDetails) undo();
        return refuseStale(rows_[cur_].values, DbError::Action::Delete);
    }
    q.finish();
    // The DELETE has taken SQLite's write lock, which is held until the savepoint ends, so no
    // other program can change the detail rows between this comparison and their deletion.
    if (withDetails) {
        // Rows another copy saved anew under the record are no rows the user saw: the record stays.
        if (DbTable* d = detailNotAsRead()) {
            undo();
            d->refresh();
            return refuseStale(rows_[cur_].values, DbError::Action::Delete);
        }
        QString error;
        // A refusal by this hook also brings back the record deleted above.
        if (deleteDetails_ && !deleteDetails_(*this, &error)) {
            undo();
            return showError(DbError{QStringLiteral("Ошибка. Запись не удалена: ") + error});
        }
        if (!db::exec(QStringLiteral("RELEASE SAVEPOINT ") + step, {}, &error)) {
            undo();
            return showError(DbError{QStringLiteral("Ошибка. Запись не удалена: ") + error});
        }
    }
    // Goes by place: after deleting row 2 of 0 to 4, the former row 3 is at 2 and becomes current.
    // If the last row went, the new last one does.
    reselect(-1, cur_);
    emit afterDelete();
    scrolled();
    return true;
}

bool DbTable::reportError(const QSqlError& error, int op, const QStringList& changed)
{
    db::noteFailure(error, true);
    return showError(DbError{dberr::engineMessage(error, table_, dberr::Operation(op), changed)});
}

// The fields that tell a record apart: those of the table's unique index (a coefficient's
// arguments), else the fields its views title, texts first, as few of them as tell the record
// from every other row read.
QVector<int> DbTable::keyFieldsOfCurrent() const
{
    QVector<int> key;
    // Fields named for this table come first; only if none of them exists are the unique indexes
    // asked.
    for (const QString& field : recordKey_)
        if (const int i = fieldIndex(field); i >= 0) key << i;
    if (!key.isEmpty()) return key;
    // The primary key first (a whole-number one is the rowid, listed as no index).
    QSqlQuery list = db::query(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 "
                                              "ORDER BY origin = 'pk' DESC, seq"),
                               {table_});
    // Stops at the first unique index that gives at least one known field. An index over
    // expressions alone has no column names and is passed over.
    while (key.isEmpty() && list.next()) {
        QSqlQuery info = db::query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {list.value(0)});
        while (info.next())
            if (const int i = fieldIndex(info.value(0).toString()); i >= 0) key << i;
    }
    if (!key.isEmpty()) return key;
    // cur_ must be on a row from here on; recordWords() tests that before it calls.
    const Row& row = rows_[cur_];
    // Texts (names) first, then numbers.
    QVector<int> titled;
    for (const bool texts : {true, false})
        for (int i = 0; i < fieldCount(); ++i)
            if (hasDisplayLabel(i) && fieldVisible(i) && (fields_[i].kind == DbFieldKind::Text) == texts) titled << i;
    // Fields are added until no other row reads the same. If two rows are named A, the name alone
    // does not tell them apart and the next titled field joins it; a row named B needs its name
    // only.
    for (const int i : titled) {
        key << i;
        // The texts shown are compared, not the stored values: two numbers that the mask rounds to
        // one text look alike to the user and count as equal.
        const bool alone = std::none_of(rows_.cbegin(), rows_.cend(), [&](const Row& other) {
            return other.rowid != row.rowid && std::all_of(key.cbegin(), key.cend(), [&](int k) {
                       return formatValue(k, other.values[k]) == formatValue(k, row.values[k]);
                   });
        });
        if (alone) break;
    }
    return key;
}

// The record by its key as the views title it, as the database held it: "Запись «Размещение:
// контур, n: 4, a/L: 1»"; by the first text it shows where its views title nothing. The
// table's name means nothing to the user.
QString DbTable::recordWords() const
{
    if (!recordName_.isEmpty()) return recordName_;
    if (cur_ < 0 || cur_ >= recordCount() || state_ == DbState::Insert) return QStringLiteral("Изменяемая запись");
    QStringList named;
    for (const int i : keyFieldsOfCurrent()) {
        const QString shown = msg::shownValue(VisibleText(formatValue(i, rows_[cur_].values[i])).simplified());
        named << displayLabel(i) + QStringLiteral(": ") + (shown.isEmpty() ? QStringLiteral("(пусто)") : shown);
    }
    if (!named.isEmpty()) return QStringLiteral("Запись «") + named.join(QStringLiteral(", ")) + QStringLiteral("»");
    for (int i = 0; i < fieldCount(); ++i) {
        if (fields_[i].kind != DbFieldKind::Text || !fieldVisible(i)) continue;
        const QString shown = msg::shownValue(VisibleText(rows_[cur_].values[i].toString()).simplified());
        if (!shown.isEmpty()) return QStringLiteral("Запись «") + shown + QStringLiteral("»");
    }
    return QStringLiteral("Изменяемая запись");
}

bool DbTable::showError(DbError e)
{
    // The handler runs before the message is kept and before silent is looked at. The text goes to
    // lastError_ even when nothing is shown, and the result is false on every path, so callers can
    // return it directly.
    if (onError_) onError_(*this, e);
    lastError_ = e.message;
    if (!e.silent) msg::error(e.message);
    return false;
}

// ---------------------------------------------------------------- search

bool DbTable::matches(const Row& row, const QVector<int>& fields, const QVariantList& values, LocateOptions options) const
{
    for (int k = 0; k < fields.size(); ++k) {
        const int i = fields[k];
        const QVariant& have = row.values[i];
        const QVariant want = values.value(k);
        // A null asked for finds only null, and a missing value at the end of the list counts as
        // null. The other way round, an empty cell never matches a given value.
        if (want.isNull() || !want.isValid()) {
            if (!have.isNull()) return false;
            continue;
        }
        if (have.isNull()) return false;
        if (isNumeric(fields_[i].kind)) {
            double a = 0, b = 0;
            QVariant w;
            // The value sought is converted as an entry into the field would be, so in an Integer
            // field both "3" and 2.6 look for 3. One that cannot be converted matches no row.
            if (!toNumber(have, a) || !convert(i, want, w) || !toNumber(w, b) || a != b) return false;
            continue;
        }
        const QString a = have.toString();
        const QString b = want.toString();
        const Qt::CaseSensitivity cs = options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // PartialKey works on texts only and compares beginnings: "Ab" finds "Abc", but not "Cab".
        if (options.testFlag(PartialKey) ? !a.startsWith(b, cs) : a.compare(b, cs) != 0) return false;
    }
    return true;
}

int DbTable::findRow(const QVector<int>& fields, const QVariantList& values, LocateOptions options) const
{
    for (int r = 0; r < recordCount(); ++r)
        if (matches(rows_[r], fields, values, options)) return r;
    return -1;
}

bool DbTable::locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    // Open edits are settled before the search, so the search runs over stored rows; if the record
    // cannot be posted, nothing is searched.
    if (!isActive() || !checkBrowseMode()) return false;
    QVector<int> idx;
    for (const QString& f : fields) {
        const int i = fieldIndex(f);
        if (i < 0) {
            qWarning("%s: locate field '%s' not found", qUtf8Printable(fileName_), qUtf8Printable(f));
            return false;
        }
        idx << i;
    }
    const int r = findRow(idx, values, options);
    // A search without a hit leaves the cursor where it stands and sends no signal.
    if (r < 0) return false;
    cur_ = r;
    // The cursor is on a found row, so neither flag is set, even if that row is the first or the
    // last.
    bof_ = eof_ = false;
    scrolled();
    return true;
}

bool DbTable::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    return locate(QStringList{field}, QVariantList{value}, options);
}

QVariant DbTable::lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& resultField) const
{
    QVector<int> idx;
    for (const QString& f : keyFields) {
        const int i = fieldIndex(f);
        if (i < 0) return {};
        idx << i;
    }
    const int result = fieldIndex(resultField);
    // Moves no cursor and settles no edit, so it can be asked at any time. It sees only the rows
    // loaded under the present filter and master, and a record in edit is found by its stored
    // values.
    const int r = result < 0 ? -1 : findRow(idx, keyValues, NoOptions);
    return r < 0 ? QVariant() : rows_[r].values[result];
}

// ---------------------------------------------------------------- filter, order, master

void DbTable::setFilter(const DbFilter& filter)
{
    filter_ = filter;
    // While filtering is off the new filter is only kept; setFiltered(true) applies it.
    if (isActive() && filtered_) refresh();
}

void DbTable::setFiltered(bool on)
{
    if (filtered_ == on) return;
    filtered_ = on;
    if (isActive()) {
        // The record stays current if it is still in the new selection; otherwise the cursor goes
        // to the first row.
        reselect(cur_ >= 0 ? rows_[cur_].rowid : -1, 0);
        scrolled();
    }
}

void DbTable::setIndexFieldNames(const QString& fields)
{
    // The field list and the index name exclude each other: each setter clears what the other one
    // set, so the later call decides the order.
    indexFields_ = fields.split(u';', Qt::SkipEmptyParts);
    indexName_.clear();
    indexColumns_.clear();
    if (isActive()) refresh();
}

namespace {

// The columns of the index `stored` of `table`, each with " COLLATE NOCASE" / " DESC" as the
// index orders it; empty when the table carries no such index or it orders by an expression.
QStringList dbTableIndexColumns(const QString& table, const QString& stored)
{
    const bool ours = db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                                "AND name = ? COLLATE NOCASE AND tbl_name = ? COLLATE NOCASE"),
                                 {stored, table})
                          .toInt() > 0;
    QStringList cols;
    // key = 1 leaves out the extra columns, such as the rowid, that SQLite lists after the index's
    // own. An index on name COLLATE NOCASE and year DESC gives these two entries, with the names
    // quoted.
    QSqlQuery q = db::query(QStringLiteral("SELECT name, \"desc\", coll FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno"),
                            {stored});
    while (ours && q.next()) {
        if (q.value(0).isNull()) return {};  // an expression: not an order we can name
        QString col = db::quoted(q.value(0).toString());
        if (q.value(2).toString().compare(QStringLiteral("NOCASE"), Qt::CaseInsensitive) == 0)
            col += QStringLiteral(" COLLATE NOCASE");
        if (q.value(1).toInt() == 1) col += QStringLiteral(" DESC");
        cols << col;
    }
    return cols;
}

}  // namespace

void DbTable::setIndexName(const QString& name)
{
    indexName_ = name;
    indexFields_.clear();
    indexColumns_.clear();
    // Before the database is open the name is only remembered; open() calls this method again to
    // find the columns.
    if (!name.isEmpty() && db::isOpen()) {
        // Only an index of this table counts. Index names are global in SQLite, so an index
        // that several tables carry under one name is stored as "<table>_<name>".
        indexColumns_ = dbTableIndexColumns(table_, name);
        // For a table Parts and the name ByName, an index ByName is looked for first, then
        // Parts_ByName.
        if (indexColumns_.isEmpty()) indexColumns_ = dbTableIndexColumns(table_, table_ + u'_' + name);
        if (indexColumns_.isEmpty())
            qWarning("%s: index '%s' not found, primary order used", qUtf8Printable(fileName_), qUtf8Printable(name));
    }
    if (isActive()) refresh();
}

void DbTable::readKeyOrder()
{
    // A table keyed by a unique index (a coefficient table over its arguments) lists its rows in
    // the order of that key, so a row added stands beside its neighbours (orderColumns).
    keyColumns_.clear();
    // The index of the primary key is left out because orderColumns() has that key from fields_,
    // and a partial index because it does not cover all rows.
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 AND partial = 0 "
                                           "AND origin <> 'pk' ORDER BY seq DESC"),
                            {table_});
    // The names are read to the end first, as the loop below runs further queries for each of
    // them.
    QStringList names;
    while (q.next()) names << q.value(0).toString();
    for (const QString& n : names) {
        keyColumns_ = dbTableIndexColumns(table_, n);
        if (!keyColumns_.isEmpty()) return;
    }
}

void DbTable::setMaster(DbTable* master, const QString& detailFields, const QString& masterFields)
{
    // Leaves the old master's list before it joins the new one, so setting the same master again
    // makes no second entry. With a null master the table stands alone, and selectSql() adds no
    // link condition.
    if (master_) master_->details_.removeAll(QPointer<DbTable>(this));
    master_ = master;
    // The two lists pair up by position: "A;B" with "X;Y" ties A to X and B to Y.
    detailFields_ = detailFields.split(u';', Qt::SkipEmptyParts);
    masterFields_ = masterFields.split(u';', Qt::SkipEmptyParts);
    if (master_) master_->details_ << QPointer<DbTable>(this);
    if (isActive()) masterChanged();
}

QList<DbTable*> DbTable::details() const
{
    QList<DbTable*> out;
    for (const auto& d : details_)
        if (d) out << d.data();
    return out;
}

// ---------------------------------------------------------------- rows for grids

int DbTable::displayRowCount() const { return recordCount() + (state_ == DbState::Insert ? 1 : 0); }

int DbTable::currentDisplayRow() const
{
    if (state_ == DbState::Insert) return insertPos_;
    return cur_;
}

QVariant DbTable::valueAt(int displayRow, int field) const
{
    if (field < 0 || field >= fieldCount()) return {};
    int r = displayRow;
    if (state_ == DbState::Insert) {
        if (displayRow == insertPos_) return buffer_.value(field);
        // Rows below the new record are shown one place further down. With insertPos_ 2, display
        // row 1 is rows_[1], row 2 is the buffer and row 3 is rows_[2].
        if (displayRow > insertPos_) --r;
    } else if (state_ == DbState::Edit && displayRow == cur_) {
        return buffer_.value(field);
    }
    if (r < 0 || r >= recordCount()) return {};
    return rows_[r].values[field];
}

QString DbTable::displayTextAt(int displayRow, int field) const { return formatValue(field, valueAt(displayRow, field)); }

bool DbTable::moveToDisplayRow(int displayRow)
{
    // A click on the current row must not end its edit, so this returns before checkBrowseMode().
    if (displayRow == currentDisplayRow()) return true;
    int r = displayRow;
    if (state_ == DbState::Insert && displayRow > insertPos_) --r;
    if (!checkBrowseMode()) return false;
    if (r < 0 || r >= recordCount()) return false;
    // Display rows count from 0, setRecNo() from 1.
    setRecNo(r + 1);
    return true;
}
