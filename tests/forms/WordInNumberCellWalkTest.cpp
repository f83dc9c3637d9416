// A word where a number belongs (sqlite3 writing 'сорок' into a number field of a reference,
// coefficient or norm table): on every registered form, a word put into one number field of each
// table its calculation reads is named by the calculation («В таблице … значение поля «…» —
// «сорок» — не число.»), which shows no result; the number put back, the form calculates as before.
#include "Database.h"
#include "ReferenceCells.h"
#include "RegisteredFormWalk.h"
#include "StoredNumber.h"
#include "ValidCase.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QMap>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The fields a statement of the program reads, as the engine prepares it.
QSet<QString>* g_wordWalkReads = nullptr;
int wordWalkAuthorize(void*, int action, const char* table, const char* field, const char*, const char*)
{
    if (action == SQLITE_READ && g_wordWalkReads && table && field)
        g_wordWalkReads->insert(QString::fromUtf8(table) + u'\t' + QString::fromUtf8(field));
    return SQLITE_OK;
}

class WordInNumberCellWalk : public RegisteredFormWalk {
protected:
    // The number fields of the shipped tables that a calculation of the form reads, one per table,
    // each read as a number (through the reads that name a word); a link between records (Kod,
    // Kod0) is no value of the calculation's. `unnamed`: the tables whose number fields the
    // calculation's statements read where none went through such a read.
    QMap<QString, QString> readFields(QStringList& unnamed)
    {
        sqlite3* handle = *static_cast<sqlite3* const*>(db::database().driver()->handle().constData());
        QSet<QString> reads, numbers;
        // A write of this copy: every in-memory table is read anew.
        db::exec(QStringLiteral("UPDATE params SET Grunt = Grunt"));
        g_wordWalkReads = &reads;
        stored::setReadLog([&numbers](const QString& table, const QString& field) { numbers.insert(table.toLower() + u'\t' + field.toLower()); });
        sqlite3_set_authorizer(handle, wordWalkAuthorize, nullptr);
        {
            const msg::Recorder quiet;
            form->Calculate(true);
        }
        sqlite3_set_authorizer(handle, nullptr, nullptr);
        stored::setReadLog(nullptr);
        g_wordWalkReads = nullptr;
        QMap<QString, QStringList> named;
        QSet<QString> read;
        for (const QString& r : reads) {
            const QString table = r.section(u'\t', 0, 0), field = r.section(u'\t', 1);
            if (!refcells::isShippedReference(table) || field.startsWith(QLatin1String("Kod"), Qt::CaseInsensitive) ||
                !refcells::numberFields(table).contains(field, Qt::CaseInsensitive))
                continue;
            read.insert(table);
            if (numbers.contains(r.toLower())) named[table] << field;
        }
        // One field of each table, another on each form: together the forms put a word into each.
        QMap<QString, QString> fields;
        for (auto it = named.begin(); it != named.end(); ++it) {
            it->sort();
            fields.insert(it.key(), it->at(GetParam() % it->size()));
        }
        for (const QString& table : read)
            if (!fields.contains(table)) unnamed << table;
        return fields;
    }
};

TEST_P(WordInNumberCellWalk, AWordInANumberFieldIsNamedByTheCalculation)
{
    activate();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    QStringList unnamed;
    const QMap<QString, QString> fields = readFields(unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << "numbers read where a word would go unnamed: " << unnamed.join(u' ').toStdString();
    if (fields.isEmpty()) GTEST_SKIP() << "reads no number of a shipped table";
    QStringList walked;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QString table = it.key(), field = it.value();
        SCOPED_TRACE((table + u'.' + field).toStdString());
        // Every row's: whichever the form reads, it meets the word. Where a key stands once in its
        // table, the first row's: such a table is read whole.
        QList<std::pair<qint64, QVariant>> kept;
        QSqlQuery q = db::query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(db::quoted(field), db::quoted(table)));
        while (q.next()) kept.append({q.value(0).toLongLong(), q.value(1)});
        ASSERT_FALSE(kept.isEmpty());
        if (!db::exec(QStringLiteral("UPDATE %1 SET %2 = 'сорок'").arg(db::quoted(table), db::quoted(field)))) {
            ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = 'сорок' WHERE rowid = ?").arg(db::quoted(table), db::quoted(field)),
                                 {kept.front().first}));
        }
        rec.clear();
        form->Calculate(true);
        const QStringList errors = rec.texts(msg::Kind::Error);
        EXPECT_FALSE(errors.isEmpty()) << rec.texts().join("|").toStdString();
        if (!errors.isEmpty()) {
            EXPECT_TRUE(errors.front().startsWith(QStringLiteral("В таблице ")) && errors.front().endsWith(QStringLiteral("— «сорок» — не число.")))
                << errors.join("|").toStdString();
        }
        EXPECT_EQ(errors.size(), 1) << errors.join("|").toStdString();
        EXPECT_TRUE(form->resultField()->text().isEmpty()) << form->resultField()->text().toStdString();
        for (const auto& [rowid, value] : kept)
            ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(table), db::quoted(field)),
                                 {value, rowid}));
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(form->resultField()->text(), result) << rec.texts().join("|").toStdString();
        walked << table + u'.' + field;
    }
    std::printf("[word in a number field] %s: %s\n", text.toStdString().c_str(), walked.join(u' ').toStdString().c_str());
}

// The soil's minimum and default stored as words (sqlite3): the form shows no number for them, and
// "Расчет" names the first in the words of the soils' grid, once, with no result.
TEST(WordInNumberCell, ASoilsWordsAreNamedAndShowNoNumber)
{
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    testsupport::registerAllForms();
    msg::Recorder rec;
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(QStringLiteral("Вертикальный заземлитель у поверхности земли...")));
    ASSERT_TRUE(form);
    formactivation::windowActivated(form);
    auto* soil = form->findChild<TSoilFrame*>();
    ASSERT_TRUE(soil && soil->ComboGrunt->currentText() == QStringLiteral("суглинок"));
    ASSERT_TRUE(db::exec(QStringLiteral("UPDATE P_udel SET PMin = 'сорок', PDefault = 'abc' WHERE Grunt = 'суглинок'")));
    const QString named = QStringLiteral("В таблице грунтов у грунта «суглинок» значение поля «Минимум» — «сорок» — не число.");
    for (const char* how : {"the form open", "the soil chosen again"}) {
        SCOPED_TRACE(how);
        if (std::string(how) != "the form open") {
            soil->ComboGrunt->setCurrentIndex(soil->ComboGrunt->findText(QStringLiteral("суглинок")));
            soil->ComboGruntChange();
            EXPECT_EQ(soil->EditRo0->text(), QString());  // no number of a word
        }
        // "Расчет" is there to say why: ρ0 has no value of a word.
        auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
        ASSERT_TRUE(score);
        EXPECT_TRUE(score->isEnabled());
        rec.clear();
        score->click();
        EXPECT_EQ(rec.texts(), QStringList{named});
        EXPECT_TRUE(form->resultField()->text().isEmpty());
        EXPECT_EQ(soil->lblRMinMax->text(), QString());
    }
    form->close();
    testsupport::FormData::close();
}

INSTANTIATE_TEST_SUITE_P(Registered, WordInNumberCellWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
