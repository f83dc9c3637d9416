#include "HistSave.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbErrors.h"
#include "DlgCommon.h"
#include "HistUnit.h"
#include "Messages.h"

namespace hist {

namespace {

bool setValues(DbTable* t, const Values& values)
{
    for (const Value& v : values) {
        const bool ok = v.value.typeId() == QMetaType::QString ? t->setFieldText(v.field, v.value.toString())
                                                               : t->setFieldValue(v.field, v.value);
        if (!ok) {
            msg::error(QStringLiteral("\"") + v.value.toString() + QStringLiteral("\" - некорректное значение для поля \"")
                       + v.field + QStringLiteral("\"."));
            t->cancel();
            return false;
        }
    }
    return true;
}

// Replaces the detail rows of the master's current record.
bool replaceRows(DbTable* detail, const Rows& rows)
{
    if (!detail || !detail->isActive()) return rows.isEmpty();
    while (!detail->isEmpty()) {
        detail->first();
        if (!detail->deleteRecord()) return false;
    }
    for (const Values& row : rows) {
        if (!detail->append()) return false;
        if (!setValues(detail, row) || !detail->post()) {
            detail->cancel();
            return false;
        }
    }
    return true;
}

// An error of the transaction itself (the steps report their own through the table).
void reportStoreError(const QSqlError& error)
{
    const QString fault = dberr::faultMessage(error);
    msg::error(fault.isEmpty() ? QStringLiteral("Ошибка. Расчет не сохранен: ") + error.text() + u'.' : fault);
}

struct Store {
    DbTable* table = nullptr;
    QString codeField;  // empty: by name alone
    int code = 0;
    QVector<std::pair<DbTable*, const Rows*>> details;
    bool closeAfter = false;
};

bool save(const Store& s, const QString& name, const Values& values)
{
    DbTable* t = s.table;
    if (!t) {
        msg::error(QStringLiteral("Ошибка. Хранилище расчетов недоступно."));
        return false;
    }
    const DbFilter oldFilter = t->filter();
    const bool wasFiltered = t->filtered();
    const bool wasActive = t->isActive();
    if (!wasActive && !t->open()) {
        msg::error(t->lastError());
        return false;
    }
    if (!t->checkBrowseMode()) return false;
    t->setFiltered(false);  // the whole table: a filter left by a load must not hide the record

    QStringList keys{QStringLiteral("Name")};
    QVariantList keyValues{name};
    if (!s.codeField.isEmpty()) keys << s.codeField, keyValues << s.code;

    db::Transaction tx;
    if (!tx.active()) reportStoreError(tx.error());  // outside a transaction a record could be half written
    bool ok = tx.active() && (t->locate(keys, keyValues, DbTable::CaseInsensitive) ? t->edit() : t->append());
    ok = ok && t->setFieldValue(QStringLiteral("Name"), name);
    if (ok && !s.codeField.isEmpty()) ok = t->setFieldValue(s.codeField, s.code);
    ok = ok && setValues(t, values) && t->post();
    for (const auto& [detail, rows] : s.details)
        ok = ok && replaceRows(detail, *rows);
    const QVariant kod = ok ? t->value(QStringLiteral("Kod")) : QVariant();
    if (ok && !tx.commit()) {
        ok = false;
        reportStoreError(tx.error());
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

}  // namespace

bool SaveHist1(int kodTip, const QString& name, const Values& values)
{
    Store s;
    s.table = DataModule1 ? DataModule1->TableHist1 : nullptr;
    s.codeField = QStringLiteral("KodTip");
    s.code = kodTip;
    s.closeAfter = true;
    return save(s, name, values);
}

bool SaveGlub(int tip, const QString& name, const Values& values, const Rows& layers, const Rows& layers2)
{
    Store s;
    s.table = DataModule1 ? DataModule1->tblDGlubNap0 : nullptr;
    s.codeField = QStringLiteral("Tip");
    s.code = tip;
    if (DataModule1) s.details = {{DataModule1->tblDGlubNap1, &layers}, {DataModule1->tblDGlubNap2, &layers2}};
    return save(s, name, values);
}

bool SaveHistMK(const QString& name, const Values& values, const Rows& points)
{
    Store s;
    s.table = DataModule1 ? DataModule1->TableHistMK0 : nullptr;
    if (DataModule1) s.details = {{DataModule1->TableHistMK1, &points}};
    return save(s, name, values);
}

bool SaveHistory(const QString& name, const Values& values)
{
    Store s;
    s.table = dlg::ensure(HistForm)->HistoryTable;
    return save(s, name, values);
}

void FilterHist1(int kodTip) { refilter(DataModule1 ? DataModule1->TableHist1 : nullptr, QStringLiteral("KodTip"), kodTip); }

void FilterGlub(int tip) { refilter(DataModule1 ? DataModule1->tblDGlubNap0 : nullptr, QStringLiteral("Tip"), tip); }

}  // namespace hist
