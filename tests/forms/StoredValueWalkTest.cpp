// Every registered form that keeps a whole number (a count, a choice, a switch) in its saved
// calculations, in hist1 or a store of its own, meets a record holding one its field cannot
// take (edited by hand or written by another version) with one message naming the field and
// the stored value, the field left for the user and no result from before; so does every
// form that keeps a real number its checks refuse. The field is named as the form labels it, and
// the message and the field give the stored number as the user types it, the largest and the
// smallest a double holds too.
#include "CalcForm.h"
#include "CountEdit.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "ModalSteps.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "WrittenNumbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSpinBox>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <limits>

namespace {

class StoredValueWalk : public RegisteredFormWalk {};

// A field that takes digits only (a comma typed in is refused).
bool storedWalkTakesDigitsOnly(QLineEdit* e)
{
    if (e->isReadOnly() || !e->isEnabled()) return false;
    const QSignalBlocker quiet(e);
    const QString before = e->text();
    e->setText(QStringLiteral("1"));
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(e, &comma);
    const bool digits = e->text() == QStringLiteral("1");
    e->setText(before);
    return digits;
}

// The count fields the user types in: count edits, spin boxes and the plain fields taking digits only.
QList<QWidget*> storedWalkCountFields(TCalcForm* form)
{
    QList<QWidget*> out;
    for (auto* e : form->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget())
            && storedWalkTakesDigitsOnly(e))
            out << e;
    for (auto* c : form->findChildren<QSpinBox*>())
        if (c->isEnabled()) out << c;
    return out;
}

QString storedWalkText(QWidget* w)
{
    if (auto* spin = qobject_cast<QSpinBox*>(w)) return spin->cleanText();
    return static_cast<QLineEdit*>(w)->text().trimmed();
}

// The texts of the form's count fields.
QStringList storedWalkCountTexts(TCalcForm* form)
{
    QStringList out;
    for (QWidget* w : storedWalkCountFields(form)) out << storedWalkText(w);
    return out;
}

// The hist1 fields that hold a whole number (a count, a choice, a switch), and the count fields
// kept as text, found by the field a probe count shows up in.
QStringList storedWalkHist1Fields(TCalcForm* form)
{
    QStringList out;
    for (const auto& [field, value] : form->storedValues()) {
        const int type = value.typeId();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool) out << field;
    }
    for (QWidget* w : storedWalkCountFields(form)) {
        const QSignalBlocker quiet(w);
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* spin = qobject_cast<QSpinBox*>(w);
        const QString before = edit ? edit->text() : QString();
        const int was = spin ? spin->value() : 0;
        if (edit) edit->setText(QStringLiteral("97"));
        else spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->maximum());
        const QString probe = storedWalkText(w);
        for (const auto& [field, value] : form->storedValues())
            if (value.toString() == probe && !out.contains(field)) out << field;
        if (edit) edit->setText(before);
        else spin->setValue(was);
    }
    return out;
}

// The texts of the form's labels (and of its check boxes, which label themselves) as they
// read, without the colon after them.
QStringList storedWalkLabels(TCalcForm* form)
{
    QStringList out;
    for (const QCheckBox* b : form->findChildren<QCheckBox*>()) out << b->text().remove(u'&').simplified();
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        QString text = l->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        text = text.simplified();
        while (text.endsWith(u':')) text.chop(1);
        out << text.trimmed();
    }
    return out;
}

// A message naming a field («...») names it as the form labels it, not as the load dialog lists it.
void expectNamedAsLabelled(TCalcForm* form, const QString& message, const QString& what)
{
    const qsizetype open = message.indexOf(u'«'), close = message.indexOf(u'»', open);
    if (open < 0 || close < 0) return;
    const QString name = message.mid(open + 1, close - open - 1);
    EXPECT_TRUE(storedWalkLabels(form).contains(name)) << what.toStdString() << ": «" << name.toStdString()
                                                       << "» is no label of the form";
}

// The stores the forms save to: hist1 and the stores of their own.
const char* const storedWalkStores[] = {"hist1", "DGlubNap0", "histmk0", "history"};

// The record named "Проверка" in `table`, by column.
QVariantMap storedWalkRecord(const QString& table)
{
    QVariantMap out;
    QSqlQuery q = db::query("SELECT * FROM " + table + " WHERE Name = 'Проверка'", {});
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i) out[q.record().fieldName(i)] = q.value(i);
    return out;
}

// The columns of a store of its own that the form's counts go to, found by saving again with
// each count one less or one more; the record is saved back as it was.
QStringList storedWalkOwnColumns(TCalcForm* form, msg::Recorder& rec, const QString& table)
{
    const QVariantMap before = storedWalkRecord(table);
    QStringList out;
    const auto save = [&] {
        rec.queueInput(QStringLiteral("Проверка"));
        form->ButtonFrame1btnSaveClick();
    };
    for (QWidget* w : storedWalkCountFields(form)) {
        const QSignalBlocker quiet(w);
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* spin = qobject_cast<QSpinBox*>(w);
        const QString was = edit ? edit->text() : QString();
        const int wasValue = spin ? spin->value() : 0;
        int v = wasValue;
        if (edit && !num::tryParseInt(was.trimmed(), v)) continue;
        // One less, or one more where one less breaks the form's checks.
        for (const int probe : {v - 1, v + 1}) {
            if (probe < 1 || (spin && (probe < spin->minimum() || probe > spin->maximum()))) continue;
            if (edit) edit->setText(QString::number(probe));
            else spin->setValue(probe);
            save();
            // The column that took the probe (not one derived from it, as an automatic count).
            const QVariantMap after = storedWalkRecord(table);
            bool found = false;
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                if (it.key() != QLatin1String("Kod") && after.value(it.key()) != it.value()
                    && num::general(after.value(it.key()).toDouble()) == QString::number(probe)) {
                    found = true;
                    if (!out.contains(it.key())) out << it.key();
                }
            if (found) break;
        }
        if (edit) edit->setText(was);
        else spin->setValue(wasValue);
    }
    save();
    rec.clear();
    return out;
}

// The open tables of `table` read the record again, as after a restart (a load dialog keeps its
// rows while open).
void storedWalkReread(const QString& table)
{
    QList<DbTable*> tables = DataModule1->findChildren<DbTable*>();
    for (QWidget* w : QApplication::topLevelWidgets()) tables += w->findChildren<DbTable*>();
    for (DbTable* t : tables)
        if (t->isActive() && t->tableName().startsWith(table, Qt::CaseInsensitive)) {
            t->close();
            t->open();
        }
}

TEST_P(StoredValueWalk, AStoredValueTheFieldCannotTakeIsSaidOnce)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    QStringList fields = storedWalkHist1Fields(form);
    const QStringList counts = storedWalkCountTexts(form);
    if (fields.isEmpty() && counts.isEmpty()) GTEST_SKIP() << "keeps no whole number";
    form->ButtonFrame1btnCopyClick();  // the valid inputs, pasted back before each load
    rec.clear();
    rec.queueInput(QStringLiteral("Проверка"));
    form->ButtonFrame1btnSaveClick();
    ASSERT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();

    // The store the record went to; in a store of its own, the columns holding a count the form shows.
    QString table;
    QVariant kod;
    for (const char* store : storedWalkStores) {
        if (!db::scalar(QStringLiteral("SELECT Kod FROM %1 WHERE Name = 'Проверка'").arg(store)).isValid()) continue;
        table = store;
        if (table != "hist1") fields = storedWalkOwnColumns(form, rec, table);
        kod = db::scalar(QStringLiteral("SELECT Kod FROM %1 WHERE Name = 'Проверка'").arg(store));
        break;
    }
    ASSERT_FALSE(table.isEmpty()) << "saved in no store the walk knows";
    if (fields.isEmpty()) GTEST_SKIP() << "keeps no count in " << table.toStdString();
    const QString key = table == "hist1" ? "KodTip" : table == "DGlubNap0" ? "Tip" : QString();
    ASSERT_TRUE(key.isEmpty() ? db::exec("DELETE FROM " + table + " WHERE Kod <> ?", {kod})
                              : db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = (SELECT %2 FROM %1 WHERE Kod = ?) AND Kod <> ?")
                                             .arg(table, key),
                                         {kod, kod}));
    const QStringList valid = [&] {
        QStringList out;
        for (const QString& f : fields)
            out << num::general(db::scalar("SELECT " + f + " FROM " + table + " WHERE Kod = ?", {kod}).toDouble());
        return out;
    }();

    // Each value once, the fields taking turns (a form with one whole number gets all four).
    const std::pair<QString, QString> bad[] = {
        {"-5", "-5"}, {"text", "text"}, {"1e308", num::general(1e308)}, {"2,7", "2,7"}};
    for (size_t i = 0; i < std::size(bad); ++i) {
        const qsizetype k = qsizetype(i) % fields.size();
        const QString field = fields[k];
        const auto& [stored, shown] = bad[i];
        const QVariant saved = db::scalar("SELECT " + field + " FROM " + table + " WHERE Kod = ?", {kod});
        ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + field + " = ? WHERE Kod = ?", {stored, kod}));
        storedWalkReread(table);
        const QString what = field + " = " + stored;

        rec.clear();
        form->ButtonFrame1btnPasteClick();  // the valid inputs and their result before the load
        ASSERT_TRUE(testsupport::showsResult(form)) << what.toStdString() << ": " << rec.texts().join("|").toStdString();
        const QStringList countsBefore = storedWalkCountTexts(form);
        rec.clear();
        loadInDialog(form);
        ASSERT_EQ(rec.boxes().size(), 1u) << what.toStdString() << ": " << rec.texts().join("|").toStdString();
        const QString message = rec.boxes()[0].text;
        EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error) << what.toStdString();
        EXPECT_TRUE(message.contains("\"" + shown + "\"") && (message.contains(" поля ") || message.contains("количества")))
            << what.toStdString() << ": " << message.toStdString();
        expectNamedAsLabelled(form, message, what);
        EXPECT_FALSE(testsupport::showsResult(form)) << what.toStdString();
        // A count field shows what was stored or nothing, not the count from before nor one of
        // its own making (a choice keeps one of its items: the message tells which was refused).
        if (countsBefore.contains(valid.value(k))) {
            const QStringList after = storedWalkCountTexts(form);
            EXPECT_TRUE(after.contains(shown) || after.contains(QString()))
                << what.toStdString() << ": the counts show " << after.join("|").toStdString();
        }
        ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + field + " = ? WHERE Kod = ?", {saved, kod}));
    }
    form->close();
}

// The real numbers the record of `table` keeps (lengths, depths, resistivities, coefficients),
// by column; not the key, the codes, nor the result, which the load calculates again.
QStringList storedWalkRealColumns(const QString& table, const QVariant& kod)
{
    QStringList out;
    QSqlQuery q = db::query("SELECT * FROM " + table + " WHERE Kod = ?", {kod});
    if (!q.next()) return out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        if (q.value(i).typeId() == QMetaType::Double && r.fieldName(i).compare("R", Qt::CaseInsensitive) != 0)
            out << r.fieldName(i);
    return out;
}

// A stored real value the form's checks refuse (a negative length, one beyond any input) is
// said once with the value the user has to find and the field it went to, not only with the
// field's rule; a value the form takes gives its result or no message at all.
TEST_P(StoredValueWalk, AStoredRealValueTheChecksRefuseIsNamed)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    form->ButtonFrame1btnCopyClick();
    rec.clear();
    rec.queueInput(QStringLiteral("Проверка"));
    form->ButtonFrame1btnSaveClick();
    ASSERT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    QString table;
    QVariant kod;
    for (const char* store : storedWalkStores) {
        kod = db::scalar(QStringLiteral("SELECT Kod FROM %1 WHERE Name = 'Проверка'").arg(store));
        if (!kod.isValid()) continue;
        table = store;
        break;
    }
    ASSERT_FALSE(table.isEmpty()) << "saved in no store the walk knows";
    const QStringList columns = storedWalkRealColumns(table, kod);
    if (columns.isEmpty()) GTEST_SKIP() << "keeps no real number in " << table.toStdString();

    // As the user types them: the message and the field give them back so, the largest and the
    // smallest numbers a double holds too ("1,79769313486232E308" was no number, "9,99988867182683E-321"
    // no text the user typed). The extremes of a double are loaded over what the value before left:
    // the way of a refused value is -5's and 1E308's, their text is what they add (1E-320 passes the
    // checks; the calculation may refuse it in its own words).
    const struct {
        double value;
        QString shown;
        bool refused;
    } values[] = {{-5.0, "-5", true},
                  {1e308, "1E308", true},
                  {std::numeric_limits<double>::max(), "1,7976931348623157E308", false},
                  {1e-320, "1E-320", false}};
    for (const QString& column : columns) {
        const QVariant saved = db::scalar("SELECT " + column + " FROM " + table + " WHERE Kod = ?", {kod});
        for (const auto& [bad, shown, refused] : values) {
            const QString what = column + " = " + shown;
            ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + column + " = ? WHERE Kod = ?", {bad, kod}));
            storedWalkReread(table);
            rec.clear();
            if (refused) {
                form->ButtonFrame1btnPasteClick();
                ASSERT_TRUE(testsupport::showsResult(form)) << what.toStdString() << ": " << rec.texts().join("|").toStdString();
                rec.clear();
            }
            loadInDialog(form);
            const QStringList errors = rec.texts(msg::Kind::Error);
            // The field that shows it and the messages write it as stored.
            QStringList written = rec.texts();
            for (const auto& [field, value] : form->storedValues())
                if (field.compare(column, Qt::CaseInsensitive) == 0 && value.typeId() == QMetaType::QString) written << value.toString();
            const QStringList otherwise = testsupport::writtenOtherwise(written.join(u'|'), {shown});
            EXPECT_TRUE(otherwise.isEmpty()) << what.toStdString() << ": " << otherwise.join(u' ').toStdString();
            if (!refused) continue;
            if (errors.isEmpty()) continue;  // taken, or a column the form does not load
            EXPECT_EQ(rec.boxes().size(), 1u) << what.toStdString() << ": " << rec.texts().join("|").toStdString();
            // Said as the stored value of its field; a form's own message may name the value
            // itself (a table that has no row for it) or the reference row the record keys.
            const bool named = errors[0].startsWith("Ошибка. Сохраненное значение \"" + shown + "\" поля ");
            const bool ownWords = !errors[0].startsWith("Ошибка. Сохраненное значение") && errors[0].contains(shown);
            const bool rowGone = errors[0].contains(QRegularExpression(" не найден[а]? в справочной таблице"));
            EXPECT_TRUE(named || ownWords || rowGone) << what.toStdString() << ": " << errors[0].toStdString();
            expectNamedAsLabelled(form, errors[0], what);
            // (A reference row gone leaves the row the form shows, and its result, as the message says.)
            if (!rowGone) {
                EXPECT_FALSE(testsupport::showsResult(form)) << what.toStdString();
            }
        }
        ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + column + " = ? WHERE Kod = ?", {saved, kod}));
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, StoredValueWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
