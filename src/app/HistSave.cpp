#include "HistSave.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbErrors.h"
#include "DlgCommon.h"
#include "HistUnit.h"
#include "Messages.h"
#include "VisibleText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

namespace hist {

namespace {

// "Ошибка. Расчет не сохранен: <cause>." unless the cause is a message that says so itself.
QString notSavedText(QString cause)
{
    const QString error = QStringLiteral("Ошибка.");
    if (cause.startsWith(error)) {
        if (cause.contains(QStringLiteral("не сохранен"))) return cause;
        cause = cause.mid(error.size()).trimmed();
        if (!cause.isEmpty()) cause[0] = cause[0].toLower();
    }
    QString text = QStringLiteral("Ошибка. Расчет не сохранен: ") + cause.trimmed();
    if (!text.endsWith(u'.')) text += u'.';
    return text;
}

// Sets one field of the record being written; the cause of a refusal in `failure`.
bool setStoredField(DbTable* t, const QString& field, const QVariant& value, QString& failure)
{
    if (t->fieldIndex(field) < 0) {
        failure = QStringLiteral("в таблице ") + t->tableName() + QStringLiteral(" нет поля \"") + field + u'"';
        return false;
    }
    const bool ok = value.typeId() == QMetaType::QString ? t->setFieldText(field, value.toString()) : t->setFieldValue(field, value);
    if (!ok)
        failure = QStringLiteral("некорректное значение \"") + value.toString() + QStringLiteral("\" для поля \"") + field + u'"';
    return ok;
}

bool setValues(DbTable* t, const Values& values, QString& failure)
{
    for (const Value& v : values)
        if (!setStoredField(t, v.field, v.value, failure)) return false;
    return true;
}

// The engine's words for a table or field the file lacks (a file of another program or version,
// or one changed while the program ran), in the user's words.
QString histSaveSchemaText(const QString& engine)
{
    static const QRegularExpression noColumn(QStringLiteral(R"(^table (\S+) has no column named (\S+))"));
    static const QRegularExpression noTable(QStringLiteral(R"(^no such table: (\S+))"));
    if (const auto m = noColumn.match(engine); m.hasMatch())
        return QStringLiteral("в таблице ") + m.captured(1) + QStringLiteral(" нет поля \"") + m.captured(2) + u'"';
    if (const auto m = noTable.match(engine); m.hasMatch()) return QStringLiteral("в базе данных нет таблицы ") + m.captured(1);
    return engine;
}

// The engine errors the tables of one save would show each: caught (after the table's own
// translation) to be said once, in the words of the save.
class CaughtErrors {
public:
    explicit CaughtErrors(const QList<DbTable*>& tables)
    {
        for (DbTable* t : tables) {
            if (!t) continue;
            DbTable::ErrorHandler own = t->onPostError();
            kept_.append({t, own});
            t->setOnPostError([this, own](DbTable& table, DbError& e) {
                if (own) own(table, e);
                TranslateDBError(e);
                e.message = histSaveSchemaText(e.message);
                if (!e.silent && first_.isEmpty()) first_ = e.message;
                e.silent = true;
            });
        }
    }
    ~CaughtErrors()
    {
        for (const auto& [t, own] : kept_) t->setOnPostError(own);
    }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;
    QString first() const { return first_; }

private:
    QVector<std::pair<DbTable*, DbTable::ErrorHandler>> kept_;
    QString first_;
};

// The rows of a table as the database holds them now (another copy of the program may have
// changed them); the cause in `failure` when they cannot be read.
bool reread(DbTable* t, QString& failure)
{
    if (t->isActive() ? t->refresh() : t->open()) return true;
    failure = dberr::faultMessage(t->lastReadError());  // a fault of the file: its message with its remedy
    if (failure.isEmpty() && db::isOpen() && !db::tableExists(t->tableName()))
        failure = QStringLiteral("в базе данных нет таблицы ") + t->tableName();
    if (failure.isEmpty()) failure = t->lastError();
    if (failure.isEmpty()) failure = QStringLiteral("таблица ") + t->tableName() + QStringLiteral(" недоступна");
    return false;
}

// Replaces the detail rows of the master's current record.
bool replaceRows(DbTable* detail, const Rows& rows, QString& failure)
{
    if (!detail) {
        if (rows.isEmpty()) return true;
        failure = QStringLiteral("таблица слоев недоступна");
        return false;
    }
    if (!reread(detail, failure)) return false;
    while (!detail->isEmpty()) {
        detail->first();
        if (!detail->deleteRecord()) return false;
    }
    for (const Values& row : rows) {
        if (!detail->append()) return false;
        if (!setValues(detail, row, failure) || !detail->post()) {
            detail->cancel();
            return false;
        }
    }
    return true;
}

struct Store {
    DbTable* table = nullptr;
    QString codeField;  // empty: by name alone
    int code = 0;
    QVector<std::pair<DbTable*, const Rows*>> details;
    bool closeAfter = false;
};

// The record each form opened last, by store and code, on the database open then.
struct OpenedRecord {
    quint64 connection = 0;
    qint64 kod = 0;
};
QHash<QString, OpenedRecord>& openedRecords()
{
    static QHash<QString, OpenedRecord> opened;
    return opened;
}

QString openedKey(const QString& table, int code) { return table.toLower() + u'/' + QString::number(code); }

void noteOpenedKod(const QString& table, int code, const QVariant& kod)
{
    if (kod.isNull() || !kod.isValid()) return;
    openedRecords().insert(openedKey(table, code), {db::dataVersion().connection, kod.toLongLong()});
}

// The Kod and stored name of the record the form opened, while it is in the store under the
// form's code; none otherwise.
std::optional<std::pair<qint64, QString>> openedRecord(const Store& s)
{
    const auto it = openedRecords().constFind(openedKey(s.table->tableName(), s.codeField.isEmpty() ? 0 : s.code));
    if (it == openedRecords().cend() || it->connection != db::dataVersion().connection) return std::nullopt;
    QString sql = QStringLiteral("SELECT Name FROM %1 WHERE Kod = ?").arg(db::quoted(s.table->tableName()));
    QVariantList values{it->kod};
    if (!s.codeField.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(db::quoted(s.codeField));
        values << s.code;
    }
    QSqlQuery q = db::query(sql, values);
    if (!q.next()) return std::nullopt;
    return std::make_pair(it->kod, q.value(0).toString());
}

// The record a save into the store under `typed` overwrites: its Kod and its name as the lists
// show it, read from the database as it is now.
std::optional<savename::Stored> storedRecord(const Store& s, const QString& typed);

bool save(const Store& s, const QString& typedName, const Values& values, savename::Answered* answered)
{
    // A saved calculation is no data a calculation reads: the forms showing results need not follow it.
    const db::UncountedWrites stored;
    const QString name = savename::asStored(typedName);
    DbTable* t = s.table;
    if (!t) {
        msg::error(QStringLiteral("Ошибка. Хранилище расчетов недоступно."));
        return false;
    }
    QList<DbTable*> tables{t};
    for (const auto& d : s.details) tables << d.first;
    CaughtErrors caught(tables);
    QString failure;

    const DbFilter oldFilter = t->filter();
    const bool wasFiltered = t->filtered();
    const bool wasActive = t->isActive();
    bool ok = wasActive || reread(t, failure);
    ok = ok && t->checkBrowseMode();

    db::Transaction tx;
    if (ok && !tx.active()) {
        ok = false;
        failure = dberr::faultMessage(tx.error());  // outside a transaction a record could be half written
        if (failure.isEmpty()) failure = tx.error().text();
    }
    // The record is looked up by name in the database inside the transaction, in the whole
    // table (a filter left by a load must not hide it): rows read earlier may miss a record
    // another copy of the program added, or hold one it deleted.
    if (ok) {
        DbFilter byCode;
        if (!s.codeField.isEmpty()) byCode.push_back({s.codeField, s.code});
        t->setFilter(byCode);
        t->setFiltered(true);
        ok = reread(t, failure);
    }
    // Another copy may have saved under the name since the user answered for it, also in place
    // of the record the question named, under the same name.
    const std::optional<savename::Stored> found = ok ? storedRecord(s, name) : std::nullopt;
    const bool metAnother = ok && answered && !savename::answeredFor(*answered, found);
    ok = ok && !metAnother;
    if (ok) ok = found && t->locate(QStringLiteral("Kod"), found->key) ? t->edit() : t->append();
    ok = ok && setStoredField(t, QStringLiteral("Name"), name, failure);
    if (ok && !s.codeField.isEmpty()) ok = setStoredField(t, s.codeField, s.code, failure);
    ok = ok && setValues(t, values, failure) && t->post();
    for (const auto& [detail, rows] : s.details)
        ok = ok && replaceRows(detail, *rows, failure);
    const QVariant kod = ok ? t->value(QStringLiteral("Kod")) : QVariant();
    if (ok && !tx.commit()) {
        ok = false;
        failure = dberr::faultMessage(tx.error());
        if (failure.isEmpty()) failure = tx.error().text();
    }
    if (!ok) {
        t->cancel();
        tx.rollback();
    }

    t->setFilter(oldFilter);
    if (wasFiltered != t->filtered()) t->setFiltered(wasFiltered);
    t->refresh();  // also after a rollback: the rows are read again
    for (const auto& d : s.details)
        if (d.first && d.first->isActive()) d.first->refresh();
    if (s.closeAfter || !wasActive) t->close();
    else if (kod.isValid()) t->locate(QStringLiteral("Kod"), kod);
    if (ok) noteOpenedKod(t->tableName(), s.codeField.isEmpty() ? 0 : s.code, kod);

    if (!ok && !metAnother) {
        // A refusal the steps met is said once; a step that failed without a cause still says so.
        QString cause = !caught.first().isEmpty() ? caught.first() : failure;
        if (cause.isEmpty()) cause = t->lastError().isEmpty() ? QStringLiteral("запись отклонена") : t->lastError();
        msg::error(notSavedText(cause));
    }
    return ok;
}

void refilter(DbTable* t, const QString& field, int code)
{
    if (!t) return;
    CloseTableIfActive(t);
    t->setFiltered(false);
    t->setFilter({{field, QString::number(code)}});
    t->setFiltered(true);
    OpenTableIfExists(t);
}

Store hist1Store(int kodTip)
{
    Store s;
    s.table = DataModule1 ? DataModule1->TableHist1 : nullptr;
    s.codeField = QStringLiteral("KodTip");
    s.code = kodTip;
    s.closeAfter = true;
    return s;
}

Store glubStore(int tip)
{
    Store s;
    s.table = DataModule1 ? DataModule1->tblDGlubNap0 : nullptr;
    s.codeField = QStringLiteral("Tip");
    s.code = tip;
    return s;
}

Store histMKStore()
{
    Store s;
    s.table = DataModule1 ? DataModule1->TableHistMK0 : nullptr;
    return s;
}

Store historyStore()
{
    Store s;
    s.table = dlg::ensure(HistForm)->HistoryTable;
    return s;
}

// The record a save into the store under `typed` overwrites, its name as the lists show it, read
// from the database as it is now: the record the form opened, where it holds the name; else the
// first that does.
std::optional<savename::Stored> storedRecord(const Store& s, const QString& typed)
{
    if (!s.table) return std::nullopt;
    const QString name = savename::asStored(typed);
    if (const auto opened = openedRecord(s); opened && savename::sameName(opened->second, name))
        return savename::Stored{opened->first, VisibleText(opened->second)};
    QString sql = QStringLiteral("SELECT Kod, Name FROM ") + s.table->tableName();
    QVariantList values;
    if (!s.codeField.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + s.codeField + QStringLiteral(" = ?");
        values << s.code;
    }
    QVector<std::pair<qint64, QString>> records;
    QSqlQuery q = db::query(sql + QStringLiteral(" ORDER BY Kod"), values);
    while (q.next()) records.append({q.value(0).toLongLong(), q.value(1).toString()});
    for (const auto& [kod, stored] : records)
        if (stored.compare(name, Qt::CaseInsensitive) == 0) return savename::Stored{kod, VisibleText(stored)};
    for (const auto& [kod, stored] : records)
        if (savename::sameName(stored, name)) return savename::Stored{kod, VisibleText(stored)};
    return std::nullopt;
}

}  // namespace

bool SaveHist1(int kodTip, const QString& name, const Values& values, savename::Answered* answered)
{
    return save(hist1Store(kodTip), name, values, answered);
}

bool SaveGlub(int tip, const QString& name, const Values& values, const Rows& layers, const Rows& layers2,
              savename::Answered* answered)
{
    Store s = glubStore(tip);
    if (DataModule1) s.details = {{DataModule1->tblDGlubNap1, &layers}, {DataModule1->tblDGlubNap2, &layers2}};
    return save(s, name, values, answered);
}

bool SaveHistMK(const QString& name, const Values& values, const Rows& points, savename::Answered* answered)
{
    Store s = histMKStore();
    if (DataModule1) s.details = {{DataModule1->TableHistMK1, &points}};
    return save(s, name, values, answered);
}

bool SaveHistory(const QString& name, const Values& values, savename::Answered* answered)
{
    return save(historyStore(), name, values, answered);
}

std::optional<savename::Stored> SavedHist1(int kodTip, const QString& name) { return storedRecord(hist1Store(kodTip), name); }
std::optional<savename::Stored> SavedGlub(int tip, const QString& name) { return storedRecord(glubStore(tip), name); }
std::optional<savename::Stored> SavedHistMK(const QString& name) { return storedRecord(histMKStore(), name); }
std::optional<savename::Stored> SavedHistory(const QString& name) { return storedRecord(historyStore(), name); }

std::optional<QString> AskCalculationName(const QString& caption, const QString& prompt, const QString& offered,
                                          const savename::Holder& saved)
{
    return savename::ask(caption, prompt, offered, QStringLiteral("Расчет"), saved);
}

std::optional<QString> AskCalculationName(const QString& caption, const QString& prompt, const QString& offered,
                                          const savename::Holder& saved, const savename::Write& write)
{
    return savename::askAndWrite(caption, prompt, offered, QStringLiteral("Расчет"), saved, write);
}

void NameRecordWhenGone(DbTable* table, const RecordWords& words)
{
    if (!table) return;
    table->setOnPostError([own = table->onPostError(), words](DbTable& t, DbError& e) {
        if (own) own(t, e);
        if (!e.recordGone && !e.recordChanged) return;
        // By the name the user saw: an update's record as read, a delete's or a load's as listed
        // (the list shows the record as stored now).
        const QString name = VisibleText((e.action == DbError::Action::Update ? t.storedValue(QStringLiteral("Name"))
                                                                               : e.asRead.value(t.fieldIndex(QStringLiteral("Name"))))
                                             .toString());
        const QString head = QStringLiteral("Ошибка. ") + words.kind + QStringLiteral(" «") + name + QStringLiteral("» ");
        const QString notDone = e.action == DbError::Action::Update ? QStringLiteral(" Изменения не сохранены.")
                                : e.action == DbError::Action::Load ? u' ' + words.kind + QStringLiteral(" не загружен.")
                                                                    : QString();
        if (e.recordGone) {
            e.message = head + QStringLiteral("не найден: его удалила другая копия программы или другое приложение.") + notDone;
            return;
        }
        if (e.action == DbError::Action::Update) return;  // the views' own words for an edit in the grid
        const QString shown = QStringLiteral(": в списке показан ") + words.listed + QStringLiteral(", как он сохранен. ");
        e.message = head + QStringLiteral("изменен другой копией программы или другим приложением после того, как был прочитан")
                    + (e.heldNow.isEmpty() ? QString() : QStringLiteral(", теперь в нем: ") + e.heldNow) + QStringLiteral(". ")
                    + words.kind
                    + (e.action == DbError::Action::Load
                           ? QStringLiteral(" не загружен") + shown + QStringLiteral("Выберите его снова, если он еще нужен.")
                           : QStringLiteral(" не удален") + shown + QStringLiteral("Удалите его снова, если он больше не нужен."));
    });
}

void NameCalculationWhenGone(DbTable* table) { NameRecordWhenGone(table, {QStringLiteral("Расчет"), QStringLiteral("расчет")}); }

void NoteOpened(DbTable* table, int code)
{
    if (table && table->isActive() && !table->isEmpty() && table->fieldIndex(QStringLiteral("Kod")) >= 0)
        noteOpenedKod(table->tableName(), code, table->value(QStringLiteral("Kod")));
}

bool ReadForLoad(const std::function<void()>& read)
{
    if (const std::optional<db::FaultNote> replaced = db::replacedFault()) {
        msg::error(dberr::faultMessage(replaced->error, false));
        return false;
    }
    const db::FaultWatch reads;
    const unsigned said = msg::saidCount();
    read();
    if (!reads.failed()) return true;
    if (msg::saidCount() == said) msg::error(dberr::faultMessage(reads.fault().error, false));
    return false;
}

bool HoldForLoad(DbTable* table)
{
    if (const std::optional<db::FaultNote> fault = db::holdReads()) {
        msg::error(dberr::faultMessage(fault->error, false));
        return false;
    }
    return !table || table->currentAsRead(DbError::Action::Load);
}

void FilterHist1(int kodTip) { refilter(DataModule1 ? DataModule1->TableHist1 : nullptr, QStringLiteral("KodTip"), kodTip); }

void FilterGlub(int tip) { refilter(DataModule1 ? DataModule1->tblDGlubNap0 : nullptr, QStringLiteral("Tip"), tip); }

}  // namespace hist
