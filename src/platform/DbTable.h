#pragma once
// A cursor over one table of the database: the current row, browse/edit/insert states,
// post, cancel, delete, locate, filters, index order and master-detail following.
// It keeps the rows of its current selection in memory and re-reads them on open,
// refresh, post, delete and whenever its master moves.
//
//   t->open();
//   for (t->first(); !t->eof(); t->next()) sum += t->asFloat("PMax");
//   if (t->locate("Grunt", name, DbTable::CaseInsensitive)) { t->edit(); t->setFieldValue("PMax", 100.0); t->post(); }
//   t->setFilter({{"KodTip", "37"}}); t->setFiltered(true);
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <vector>

enum class DbState { Inactive, Browse, Edit, Insert };

enum class DbFieldKind { Integer, AutoInc, Real, Text, Logical, Blob };

// One condition of a filter; the conditions of a filter all hold (AND). Values are bound
// as parameters. A text value against a numeric field compares as a number ("37" = 37).
struct DbCondition {
    enum Op { Eq, Ne, Lt, Le, Gt, Ge, IsNull, NotNull };
    QString field;
    QVariant value;
    Op op = Eq;
};
using DbFilter = std::vector<DbCondition>;

// An engine error on post or delete, handed to the error handler before it is shown.
struct DbError {
    QString message;
    bool silent = false;  // set by a handler to show nothing
    // An update found its record no more (another copy of the program or another application
    // deleted it): a handler that knows what the record is may say so in its own words.
    bool recordGone = false;
    // An update found its record changed since it was read (by another copy or application):
    // nothing was written, and the views show the record as stored.
    bool recordChanged = false;
    // What was refused for a record gone or changed: the update, the delete, or the load of the
    // record as read (DbTable::currentAsRead).
    enum class Action { Update, Delete, Load } action = Action::Update;
    // A record changed: what it holds now, in the views' words ("Наименование: …; R, Ом: …"),
    // empty when no field the views show changed.
    QString heldNow = {};
    // A record gone or changed: its fields as the refused action saw them, by field index (the
    // views show the record as stored by the time the handler runs).
    QVector<QVariant> asRead = {};
};

class DbTable;
class QWidget;

// A handle to one field of a table's current record (cheap to copy; never dangles into rows).
class DbField {
public:
    DbField() = default;
    // `stored`: the field as the database holds it, the edit under way left out.
    DbField(DbTable* table, int index, bool stored = false) : table_(table), index_(index), stored_(stored) {}
    bool isValid() const { return table_ && index_ >= 0; }
    int index() const { return index_; }
    QString fieldName() const;
    DbFieldKind kind() const;
    QString displayLabel() const;

    QVariant value() const;
    bool isNull() const;
    double asFloat() const;     // null -> 0
    int asInteger() const;      // null -> 0
    qint64 asLargeInt() const;  // null -> 0
    bool asBoolean() const;     // null -> false
    QString asString() const;   // numbers with the decimal comma; logical as its display values
    QString displayText() const;

    bool setValue(const QVariant& v);
    bool setAsFloat(double v) { return setValue(v); }
    bool setAsInteger(int v) { return setValue(v); }
    bool setAsBoolean(bool v) { return setValue(v); }
    bool setAsString(const QString& text);  // as typed in a grid: "" -> null, decimal comma
    void clear() { setValue(QVariant()); }

private:
    DbTable* table_ = nullptr;
    int index_ = -1;
    bool stored_ = false;
};

class DbTable : public QObject {
    Q_OBJECT
public:
    // `fileName` as in the catalogue ("P_udel.DB"); the SQL table is its name without extension.
    explicit DbTable(const QString& fileName, QObject* parent = nullptr);
    DbTable(const QString& componentName, const QString& fileName, QObject* parent = nullptr);
    ~DbTable() override;

    QString fileName() const { return fileName_; }
    QString tableName() const { return table_; }

    // --- open and close ---
    bool open();  // false when the table cannot be read (lastError())
    void close(); // an edit in progress is cancelled
    bool isActive() const { return state_ != DbState::Inactive; }
    bool active() const { return isActive(); }
    void setActive(bool on) { on ? (void)open() : close(); }
    // Re-reads the rows, stays on the same record when it is still there; false when the rows
    // could not be read (lastError()).
    bool refresh();
    DbState state() const { return state_; }
    bool modified() const { return modified_; }
    QString lastError() const { return lastError_; }
    // The engine's error behind a failed open or read (no error when the cause was not the engine's).
    QSqlError lastReadError() const { return lastSqlError_; }

    // --- fields (known once the table has been opened) ---
    int fieldCount() const { return int(fields_.size()); }
    QString fieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when there is no such field
    DbFieldKind fieldKind(int i) const;
    DbField fieldByName(const QString& name);   // invalid handle (and a warning) when missing
    DbField findField(const QString& name);     // invalid handle, no warning
    DbField field(int i) { return DbField(this, i); }
    // The field of the current record as stored: a value typed and not yet posted is no value to
    // compute from (while a record is inserted, the record the cursor stood on).
    DbField storedField(int i) { return DbField(this, i, true); }
    DbField operator[](const QString& name) { return fieldByName(name); }

    // Display settings, by field name; they may be given before the table is opened.
    void setDisplayLabel(const QString& field, const QString& label);
    // How a dialog of its own captions a field no grid titles: the name the messages give it.
    void setFieldCaption(const QString& field, const QString& caption);
    void setDisplayFormat(const QString& field, const QString& mask);  // "0.#####" etc.
    // `emptyIsTrue`: an empty value means set (a row another application wrote without the flag)
    // and shows so.
    void setBoolText(const QString& field, const QString& trueText, const QString& falseText, bool emptyIsTrue = false);
    void setFieldVisible(const QString& field, bool visible);
    void setFieldReadOnly(const QString& field, bool readOnly);
    // A field the program computes as the record is saved: read-only in the views, which say
    // how it is computed (`how`) where the user points at it.
    void setFieldComputed(const QString& field, const QString& how);
    QString displayLabel(int i) const;
    bool hasDisplayLabel(int i) const;  // a title of its own, not the field's name
    bool fieldVisible(int i) const;
    bool fieldReadOnly(int i) const;
    QString fieldComputed(int i) const;  // how the program computes it; empty: typed

    // --- the current record ---
    QVariant value(const QString& field) const;
    QVariant value(int i) const;
    // The current record's value as the table read it, before the edit under way changed it
    // (invalid while a new record is inserted).
    QVariant storedValue(const QString& field) const;
    // The current record's value as stored, also while a new record is inserted (invalid without one).
    QVariant storedRecordValue(int i) const;
    // The stored row the current record is (0 while a new record is inserted, or without one).
    qint64 currentRowid() const;
    bool isNull(const QString& field) const { return value(field).isNull(); }
    double asFloat(const QString& field) const;
    int asInteger(const QString& field) const;
    QString asString(const QString& field) const;
    bool asBoolean(const QString& field) const;
    QString displayText(const QString& field) const;
    QString displayText(int i) const;
    // Only in edit or insert state; false (value unchanged) for a missing field or a value
    // that does not fit the field.
    bool setFieldValue(const QString& field, const QVariant& v);
    bool setFieldValue(int i, const QVariant& v);
    bool setFieldText(const QString& field, const QString& text);  // as typed
    bool setFieldText(int i, const QString& text);

    // --- navigation ---
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int recNo() const { return cur_ + 1; }   // 1-based; 0 when empty
    void setRecNo(int recNo);

    // --- editing ---
    bool edit();    // on an empty table: insert
    bool insert();  // a new record before the current one
    bool append();  // a new record at the end
    bool post();
    void cancel();
    bool deleteRecord();
    bool remove() { return deleteRecord(); }
    // Posts a modified record, cancels an unmodified one; false when the post failed.
    bool checkBrowseMode();
    // An update writes its record only as this copy read it: a record another copy of the
    // program or another application changed since is refused, naming what it now holds. A
    // window that showed the record before the edit began (a dialog of fields) says here what
    // it read for a field it writes; by default it is the record as the table read it.
    void setReadValue(int field, const QVariant& value);
    // Whether the current record is still the one the table read, in the file the program opened:
    // its row by its key, with every field as read (the fields the views showed), and, for a
    // master, the rows of its open details. False, the user told and nothing changed, when the
    // file was replaced or cannot be read now, or the record was deleted or changed since (named
    // with what it holds now, the views showing it as stored). `action` is what the caller is
    // about to do with it: a delete asks before its question, a load inside its hold of the file.
    bool currentAsRead(DbError::Action action);
    // How a message names the record when none of its texts does (the one settings record).
    void setRecordName(const QString& words) { recordName_ = words; }
    // The fields that name a record in the messages where neither the table's key nor its texts
    // tell it as the user knows it (a norm by its bounds); by the titles the views give them.
    void setRecordKey(const QStringList& fields) { recordKey_ = fields; }
    // A record check that refuses the record for one field names it: the views put the user
    // in that field of the record.
    void markRefused(const QString& field);
    // Of `fields`, the one the edit under way set last (the one the user typed, for a check over
    // two fields); the first when it set none of them.
    QString lastSetOf(const QStringList& fields) const;
    // The user asked for a record to type (the navigator's "+"): the view of `window` that shows
    // the table takes the keys, in the record's first field. False when no view there took them.
    bool enterRecord(QWidget* window);

    // --- search ---
    enum LocateOption { NoOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    // Moves to the first record (of the current selection) whose fields equal the values.
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = NoOptions);
    bool locate(const QString& field, const QVariant& value, LocateOptions options = NoOptions);
    // The result field of the first matching record, without moving; invalid when none.
    QVariant lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& resultField) const;

    // --- filter ---
    void setFilter(const DbFilter& filter);  // takes effect while filtered() is on
    const DbFilter& filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // --- order ---
    // Fields separated by ";" (empty: the primary order: the primary key, or the table's unique
    // key where the primary key is only a record number or there is none).
    void setIndexFieldNames(const QString& fields);
    QString indexFieldNames() const { return indexFields_.join(u';'); }
    // A named index of the schema (empty: the primary order). An unknown name falls back to
    // the primary order.
    void setIndexName(const QString& name);
    QString indexName() const { return indexName_; }

    // --- master-detail ---
    // Shows only the rows whose `detailFields` equal the master's current `masterFields`
    // (";"-separated); follows the master when it scrolls, posts, deletes or refreshes.
    void setMaster(DbTable* master, const QString& detailFields = QStringLiteral("Kod0"),
                   const QString& masterFields = QStringLiteral("Kod"));
    DbTable* master() const { return master_; }
    QList<DbTable*> details() const;

    // --- handlers ---
    using Veto = std::function<bool(DbTable&)>;  // false cancels the operation silently
    using ErrorHandler = std::function<void(DbTable&, DbError&)>;
    using Action = std::function<void(DbTable&)>;
    void setBeforeInsert(Veto h) { beforeInsert_ = std::move(h); }
    void setBeforeEdit(Veto h) { beforeEdit_ = std::move(h); }
    void setBeforePost(Veto h) { beforePost_ = std::move(h); }
    const Veto& beforePost() const { return beforePost_; }
    void setBeforeDelete(Veto h) { beforeDelete_ = std::move(h); }
    // The rows of other tables that go with a deleted record (a saved calculation's layers),
    // deleted after it in one transaction with it; false, with the engine's words in *error,
    // undoes the delete.
    using DetailDelete = std::function<bool(DbTable&, QString* error)>;
    void setDeleteDetails(DetailDelete h) { deleteDetails_ = std::move(h); }
    // Engine errors of post and delete: the handler may rewrite the message (or silence it)
    // before it is shown with msg::error. An update that found its record no more is one too.
    void setOnPostError(ErrorHandler h) { onError_ = std::move(h); }
    const ErrorHandler& onPostError() const { return onError_; }
    // Called on a new record (after the master link fields are set) to give defaults.
    void setOnNewRecord(Action h) { onNewRecord_ = std::move(h); }

    // The records of other tables that follow an update of a record of any table (the holders of
    // a renamed record's name), one for the whole program. `follows` tells whether the update
    // under way (the table in edit state, storedValue() the record as read) has followers;
    // `follow` writes them after the update, in one transaction with it, and names the tables
    // it changed; false: it has told the user, the update is undone and the post fails. The open
    // tables over the changed tables read their rows again once the transaction is done.
    struct UpdateFollower {
        std::function<bool(const DbTable&)> follows;
        std::function<bool(DbTable&, QStringList* changedTables)> follow;
    };
    static void setUpdateFollower(UpdateFollower follower);
    // Every open table over one of `tables` (SQL names, letter case ignored) that is not being
    // edited reads its rows again.
    static void refreshOpenTables(const QStringList& tables);

    // --- rows of the selection for grids (the record being inserted included) ---
    int displayRowCount() const;
    int currentDisplayRow() const;  // -1 when none
    QVariant valueAt(int displayRow, int field) const;
    QString displayTextAt(int displayRow, int field) const;
    // Moves to the record shown at `displayRow` (posting a modified record first).
    bool moveToDisplayRow(int displayRow);

    // The text of a value as this field displays it.
    QString formatValue(int field, const QVariant& v) const;

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void afterInsert();
    void afterEdit();
    void afterPost();
    void afterCancel();
    void afterDelete();
    void stateChanged();
    void fieldChanged(int field);  // a value of the current record was set
    // Before the record is checked, saved or left (a post, a move, an insert, a refresh): a view
    // with a cell editor open hands its text to the record, so that what it shows is what is
    // checked. A view whose text the record refused (the user has been told) sets *taken false.
    void editsWanted(bool* taken);
    void fieldRefused(int field);  // see markRefused
    // See enterRecord: a view of `window` that takes the keys sets *taken (one that finds it set
    // leaves them to the view that did).
    void entryWanted(QWidget* window, bool* taken);
    void editsDropped();           // cancel: the views drop what their open editors hold
    void rowsChanged();            // the selection was re-read or a record added or removed

private:
    struct FieldInfo {
        QString name;
        QString key;  // the name in lower case, as the settings are kept by
        DbFieldKind kind = DbFieldKind::Text;
        int pk = 0;
    };
    struct FieldSettings {
        QString label, format, trueText, falseText, computed, caption;
        bool visible = true, readOnly = false, boolText = false, emptyTrue = false;
    };
    struct Row {
        qint64 rowid = 0;
        QVector<QVariant> values;
    };

    bool readFields();
    void readKeyOrder();
    bool loadRows();
    QString selectSql(QVariantList& binds) const;
    QStringList orderColumns() const;
    bool reselect(qint64 rowid, int fallback);  // false when the rows could not be read
    void setState(DbState s);
    void scrolled();  // emits afterScroll and makes the details follow
    void masterChanged();
    bool startInsert(int position);
    bool convert(int i, const QVariant& in, QVariant& out) const;
    bool matches(const Row& row, const QVector<int>& fields, const QVariantList& values, LocateOptions options) const;
    int findRow(const QVector<int>& fields, const QVariantList& values, LocateOptions options) const;
    const FieldSettings& settingsOf(int i) const;
    FieldSettings& settingsFor(const QString& field);
    bool takeOpenEdits();  // editsWanted, once at a time; false when a text was refused
    bool reportError(const QSqlError& error, int op, const QStringList& changed);
    bool showError(DbError e);  // hands the error to the handler, shows it, false
    QString recordWords() const;  // the current record as the user knows it, for a message
    QVector<int> keyFieldsOfCurrent() const;
    bool currentRecordGone() const;  // the database no longer holds the current record
    // After an update or a delete that changed no row, or a load that found the record other than
    // read (`asRead`, the record as the action saw it): the record deleted, or changed since it was
    // read (the views then show it as stored). Always false.
    bool refuseStale(const QVector<QVariant>& asRead, DbError::Action action);
    bool hasOpenDetails() const;  // a detail the views show rows of (open, browsing)
    // The first open detail whose rows the database no longer holds as it read them (another copy
    // saved them anew); null when every one holds them.
    DbTable* detailNotAsRead();

    QString fileName_, table_;
    std::vector<FieldInfo> fields_;
    QHash<QString, FieldSettings> settings_;  // by lower-case field name
    std::vector<Row> rows_;
    QString readSql_;  // the selection rows_ holds
    QVariantList readBinds_;
    int cur_ = -1;
    bool bof_ = true, eof_ = true;
    DbState state_ = DbState::Inactive;
    QVector<QVariant> buffer_;
    QVector<QVariant> read_;  // the record as read when the edit began (setReadValue)
    QVector<int> changed_;  // per field: when the edit under way last set it (0: not set)
    int setCount_ = 0;
    bool modified_ = false;
    int insertPos_ = -1;  // display position of the record being inserted
    bool takingEdits_ = false;
    QString lastError_;
    QSqlError lastSqlError_;
    QString recordName_;
    QStringList recordKey_;

    DbFilter filter_;
    bool filtered_ = false;
    QStringList indexFields_;
    QString indexName_;
    QStringList indexColumns_;  // resolved columns of indexName_, " COLLATE NOCASE" / " DESC" attached
    QStringList keyColumns_;    // the columns of the table's unique key, the same way (the primary order)

    QPointer<DbTable> master_;
    QStringList detailFields_, masterFields_;
    QList<QPointer<DbTable>> details_;

    Veto beforeInsert_, beforeEdit_, beforePost_, beforeDelete_;
    DetailDelete deleteDetails_;
    ErrorHandler onError_;
    Action onNewRecord_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DbTable::LocateOptions)
