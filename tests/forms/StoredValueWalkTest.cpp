// Every registered form that keeps a whole number (a count, a choice, a switch) in its saved
// calculations meets a record holding one its field cannot take (edited by hand or written by
// another version) with one message naming the field and the stored value, the field left for
// the user and no result from before.
#include "CalcForm.h"
#include "CountEdit.h"
#include "Database.h"
#include "ModalSteps.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class StoredValueWalk : public RegisteredFormWalk {};

// The texts of the form's count fields.
QStringList storedWalkCountTexts(TCalcForm* form)
{
    QStringList out;
    for (auto* c : form->findChildren<TCountEdit*>()) out << c->text().trimmed();
    for (auto* c : form->findChildren<QSpinBox*>()) out << c->cleanText();
    return out;
}

// The stored inputs that hold a whole number: a count, a choice, a switch.
QVector<std::pair<QString, QVariant>> storedWalkWholeNumbers(TCalcForm* form)
{
    QVector<std::pair<QString, QVariant>> out;
    for (const auto& [field, value] : form->storedValues()) {
        const int type = value.typeId();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool) out.append({field, value});
    }
    return out;
}

TEST_P(StoredValueWalk, AStoredValueTheFieldCannotTakeIsSaidOnce)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const auto wholes = storedWalkWholeNumbers(form);
    if (wholes.isEmpty()) GTEST_SKIP() << "keeps no whole number in hist1";
    form->ButtonFrame1btnCopyClick();  // the valid inputs, pasted back before each load
    const auto valid = storedWalkWholeNumbers(form);
    rec.clear();
    rec.queueInput(QStringLiteral("Проверка"));
    form->ButtonFrame1btnSaveClick();
    const QVariant kod = db::scalar("SELECT Kod FROM hist1 WHERE Name = 'Проверка'");
    if (!kod.isValid()) GTEST_SKIP() << "saves into a store of its own";
    ASSERT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    ASSERT_TRUE(db::exec("DELETE FROM hist1 WHERE KodTip = (SELECT KodTip FROM hist1 WHERE Kod = ?) AND Kod <> ?", {kod, kod}));

    // Each value once, the fields taking turns (a form with one whole number gets all four).
    const std::pair<QString, QString> bad[] = {
        {"-5", "-5"}, {"text", "text"}, {"1e308", num::general(1e308)}, {"2,7", "2,7"}};
    for (size_t i = 0; i < std::size(bad); ++i) {
        const qsizetype k = qsizetype(i) % wholes.size();
        const QString field = wholes[k].first;
        const auto& [stored, shown] = bad[i];
        const QVariant saved = db::scalar("SELECT " + field + " FROM hist1 WHERE Kod = ?", {kod});
        ASSERT_TRUE(db::exec("UPDATE hist1 SET " + field + " = ? WHERE Kod = ?", {stored, kod}));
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
        EXPECT_FALSE(testsupport::showsResult(form)) << what.toStdString();
        // A count field shows what was stored or nothing, not the count from before nor one of
        // its own making (a choice keeps one of its items: the message tells which was refused).
        if (countsBefore.contains(valid.value(k).second.toString())) {
            const QStringList after = storedWalkCountTexts(form);
            EXPECT_TRUE(after.contains(shown) || after.contains(QString()))
                << what.toStdString() << ": the counts show " << after.join("|").toStdString();
        }
        ASSERT_TRUE(db::exec("UPDATE hist1 SET " + field + " = ? WHERE Kod = ?", {saved, kod}));
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, StoredValueWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
