// A soil another writer deleted and then added again (another copy of the program, sqlite3): while
// it is gone "Расчет" names it missing, once it is back the form calculates as before, the form
// that named it missing and the form opened again alike, as a copy started anew does; a row added
// without the use flag ("Использовать") is a soil in use. Put back before the form heard of it, the
// soil is read as stored on every path into the calculation.
#include "Database.h"
#include "FormRegistry.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The other writer: its own connection on the same file.
class ReturningRecordWriter {
public:
    ReturningRecordWriter()
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        d.setDatabaseName(db::path());
        d.open();
    }
    ~ReturningRecordWriter() { QSqlDatabase::removeDatabase(name()); }
    ReturningRecordWriter(const ReturningRecordWriter&) = delete;
    ReturningRecordWriter& operator=(const ReturningRecordWriter&) = delete;
    // Deletes the soil; its row as it was (rowid left out).
    QSqlRecord remove(const QString& soil)
    {
        QSqlDatabase d = QSqlDatabase::database(name(), false);
        QSqlQuery last(QStringLiteral("SELECT max(rowid) FROM P_udel"), d);
        if (last.next()) lastKey_ = std::max(lastKey_, last.value(0).toLongLong());
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT * FROM P_udel WHERE Grunt = ?"));
        q.addBindValue(soil);
        QSqlRecord row;
        if (q.exec() && q.next()) row = q.record();
        q.finish();
        QSqlQuery del(d);
        del.prepare(QStringLiteral("DELETE FROM P_udel WHERE Grunt = ?"));
        del.addBindValue(soil);
        return del.exec() && del.numRowsAffected() > 0 ? row : QSqlRecord();
    }
    // Adds the row again, under a record of its own (a key no row had: sqlite3 gives the last
    // row's deleted key again); `only` its soil's values (as one types an INSERT in sqlite3, the
    // colour and the use flag left out), or all of them.
    bool add(const QSqlRecord& row, bool only = false)
    {
        static const QStringList values{"Grunt", "PMin", "PMax", "PDefault"};
        QStringList fields{QStringLiteral("rowid")}, marks{QStringLiteral("?")};
        QVariantList bound{++lastKey_};
        for (int i = 0; i < row.count(); ++i) {
            if (only && !values.contains(row.fieldName(i), Qt::CaseInsensitive)) continue;
            fields << db::quoted(row.fieldName(i)), marks << QStringLiteral("?"), bound << row.value(i);
        }
        QSqlQuery q(QSqlDatabase::database(name(), false));
        q.prepare(QStringLiteral("INSERT INTO P_udel (%1) VALUES (%2)").arg(fields.join(u','), marks.join(u',')));
        for (const QVariant& v : bound) q.addBindValue(v);
        return q.exec();
    }

private:
    static QString name() { return QStringLiteral("returningRecordWriter"); }
    qint64 lastKey_ = 0;
};

class ReturningRecordWalk : public RegisteredFormWalk {};

TEST_P(ReturningRecordWalk, ASoilAddedBackIsCalculatedWith)
{
    const QList<TSoilFrame*> frames = form->findChildren<TSoilFrame*>();
    if (frames.isEmpty() || frames.front()->ComboGrunt->currentIndex() < 0) GTEST_SKIP() << "no soil chosen in a list";
    activate();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    const QString soil = frames.front()->ComboGrunt->currentText();
    ReturningRecordWriter other;
    const auto missingThenBack = [&](bool reopened, bool valuesOnly) {
        SCOPED_TRACE(reopened ? "the form opened again" : "the same form");
        SCOPED_TRACE(valuesOnly ? "added with its values alone" : "added whole");
        QCoreApplication::processEvents();
        const QSqlRecord row = other.remove(soil);
        ASSERT_FALSE(row.isEmpty()) << soil.toStdString();
        QCoreApplication::processEvents();
        rec.clear();
        form->Calculate(true);
        EXPECT_TRUE(rec.texts().join("|").contains(QStringLiteral("\"%1\" в таблице грунтов не найден").arg(soil)))
            << rec.texts().join("|").toStdString();
        EXPECT_TRUE(form->resultField()->text().isEmpty());
        if (reopened) form->close();
        ASSERT_TRUE(other.add(row, valuesOnly));
        QCoreApplication::processEvents();
        if (reopened) {
            ASSERT_EQ(app::openFormByListText(text), form);
            activate();
        }
        rec.clear();
        form->Calculate(true);
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->resultField()->text(), result);
        EXPECT_EQ(frames.front()->ComboGrunt->currentText(), soil);
    };
    missingThenBack(false, false);
    missingThenBack(true, false);
    missingThenBack(false, true);
}

// The soils deleted and added back between two steps of the user, before the program heard of it
// (its watch of the file comes after, or not at all): whatever way the user calculates next, it
// reads the soil as it is stored then, whether the form had named it missing meanwhile or not.
TEST_P(ReturningRecordWalk, ASoilPutBackIsReadOnEveryPath)
{
    QStringList soils;
    for (const TSoilFrame* f : form->findChildren<TSoilFrame*>())
        if (f->ComboGrunt->currentIndex() >= 0 && !soils.contains(f->ComboGrunt->currentText())) soils << f->ComboGrunt->currentText();
    if (soils.isEmpty()) GTEST_SKIP() << "no soil chosen in a list";
    activate();
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
    ASSERT_TRUE(score);
    const QList<QWidget*> fields = typedFieldsOf(form);
    const auto editOf = [](QWidget* field) {
        auto* edit = qobject_cast<QLineEdit*>(field);
        return edit ? edit : field->findChild<QLineEdit*>();
    };
    const auto key = [](int k) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key(k));
    };
    ReturningRecordWriter other;
    bool whole = false, typing = false;
    int paths = 0;
    // A path into the calculation, the soils put back before it; `namedMissing`: "Расчет" named
    // them missing between the delete and the put back.
    const auto walk = [&](const std::string& what, bool namedMissing, const std::function<void()>& path) {
        SCOPED_TRACE(what + (namedMissing ? ", named missing first" : ""));
        QList<QSqlRecord> rows;
        for (const QString& soil : soils) {
            rows << other.remove(soil);
            ASSERT_FALSE(rows.constLast().isEmpty()) << soil.toStdString();
        }
        if (namedMissing) {
            rec.clear();
            form->Calculate(true);
            ASSERT_TRUE(rec.texts().join("|").contains(QStringLiteral("в таблице грунтов не найден"))) << rec.texts().join("|").toStdString();
        }
        whole = !whole;
        for (const QSqlRecord& row : rows) ASSERT_TRUE(other.add(row, !whole));
        rec.clear();
        path();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        // A text typed again may move a field it is linked to: R as "Расчет" gives it then.
        const QString shown = form->resultField()->text();
        if (typing) {
            const msg::Recorder quiet;
            form->Calculate(true);
        }
        EXPECT_EQ(shown, typing ? form->resultField()->text() : result);
        EXPECT_FALSE(shown.isEmpty());
        for (const TSoilFrame* f : form->findChildren<TSoilFrame*>())
            EXPECT_TRUE(soils.contains(f->ComboGrunt->currentText())) << f->ComboGrunt->currentText().toStdString();
        ++paths;
        // The next path from the result as it was.
        const msg::Recorder quiet;
        if (form->resultField()->text() != result) form->Calculate(true);
    };
    for (const bool namedMissing : {false, true}) {
        walk("Расчет", namedMissing, [&] { QTest::mouseClick(score, Qt::LeftButton); });
        for (QWidget* field : fields) {
            ShowField(field);
            walk("Return in " + walkFieldName(field) + " clicked into", namedMissing, [&] {
                QTest::mouseClick(editOf(field), Qt::LeftButton);
                key(Qt::Key_Return);
            });
            walk(walkFieldName(field) + " left by Tab, then Расчет", namedMissing, [&] {
                QTest::mouseClick(editOf(field), Qt::LeftButton);
                key(Qt::Key_Tab);
                QTest::mouseClick(score, Qt::LeftButton);
            });
        }
    }
    form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
    typing = true;
    for (const bool namedMissing : {false, true})
        for (QWidget* field : fields) {
            const QString typed = FieldText(field);
            if (typed.isEmpty()) continue;  // nothing to type: no calculation
            walk("automatic mode, " + walkFieldName(field) + " typed again", namedMissing, [&] {
                typeIntoField(field, typed);
                key(Qt::Key_Tab);
            });
        }
    std::printf("[soil put back] %s: %d paths\n", text.toStdString().c_str(), paths);
}

INSTANTIATE_TEST_SUITE_P(Registered, ReturningRecordWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
